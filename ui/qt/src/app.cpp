// Start and end of the view, screenshots, the QXM_SCREENSHOT run and printing a panel.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "internal.h"
#include "qxm/sys/paths.h"
#include "qxm/sys/shell.h"
#include "qxm/ui/qtview.h"

namespace qxm::ui::qt {

namespace {

std::unique_ptr<QApplication> g_app;
std::unique_ptr<qxui::LoopBackend> g_backend;
detail::View *g_view = nullptr;
int g_mainPanel = 0;
std::string g_screenshotPath;

int firstTopLevelPanel() {
  for (int h : qxui::panelHandles())
    if (const qxui::Panel *p = qxui::findPanel(h); p && !p->parent && p->visible)
      return h;
  return 0;
}

// The panel as the user sees it, with the model's latest state applied.
QImage grabPanel(int panel) {
  detail::flush();
  QWidget *w = detail::shownPanel(panel);
  if (!w)
    return {};
  QCoreApplication::sendPostedEvents();
  return w->grab().toImage();
}

void screenshotStep2(void *) {
  const int panel = mainPanel();
  const int rc = screenshot(panel, g_screenshotPath);
  if (rc < 0)
    std::fprintf(stderr, "QXM_SCREENSHOT: could not write %s (%s)\n", g_screenshotPath.c_str(), GetUILErrorString(rc));
  QuitUserInterface(0);
}

// Runs in the loop's first pass; the picture is taken in the next one, so that the first
// pass's changes are on screen.
void screenshotStep1(void *) { PostDeferredCall(screenshotStep2, nullptr); }

} // namespace

int initialise(int &argc, char **argv) {
  if (g_app)
    return 0;
  if (!QApplication::instance())
    g_app = std::make_unique<QApplication>(argc, argv);
  InitUserInterface();
  qxui::setClock(nullptr);
  g_backend = detail::makeBackend();
  qxui::setLoopBackend(g_backend.get());
  g_view = detail::makeView();
  return 0;
}

bool initialised() { return g_view != nullptr; }

void shutdown() {
  if (g_view) {
    detail::destroyView(g_view);
    g_view = nullptr;
  }
  if (g_backend) {
    qxui::setLoopBackend(nullptr);
    g_backend.reset();
  }
  g_mainPanel = 0;
  g_app.reset();
}

int mainPanel() {
  if (g_mainPanel && qxui::findPanel(g_mainPanel))
    return g_mainPanel;
  return firstTopLevelPanel();
}

int screenshot(int panel, const std::string &pngPath) {
  if (!g_view)
    return UIENotInitialised;
  if (panel == 0)
    panel = mainPanel();
  if (!qxui::findPanel(panel))
    return UIEInvalidPanel;
  const QImage image = grabPanel(panel);
  if (image.isNull())
    return UIEGeneral;
  return image.save(detail::fileName(pngPath), "PNG") ? 0 : UIEGeneral;
}

int armScreenshotFromEnvironment(int main) {
  const char *path = std::getenv("QXM_SCREENSHOT");
  if (!path || !*path)
    return 0;
  g_mainPanel = main;
  g_screenshotPath = path;
  PostDeferredCall(screenshotStep1, nullptr);
  return 1;
}

int printPanel(int panel, std::string *pdfPath) {
  if (!g_view)
    return UIENotInitialised;
  if (!qxui::findPanel(panel))
    return UIEInvalidPanel;
  const QImage image = grabPanel(panel);
  if (image.isNull())
    return UIEGeneral;
  QPrinter printer(QPrinter::HighResolution);
  QString pdf;
  if (!QPrinterInfo::availablePrinters().isEmpty()) {
    QPrintDialog dialog(&printer, detail::dialogParent());
    if (dialog.exec() != QDialog::Accepted)
      return 0;
  } else {
    // No printer: the page goes to a PDF in the data folder, named after the panel.
    auto folders = sys::createDataFolders();
    if (!folders)
      return UIEGeneral;
    const QString dir = detail::fileName((folders.value().program / "Print").string());
    if (!QDir().mkpath(dir))
      return UIEGeneral;
    std::string name;
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &name);
    if (name.empty())
      name = "PANEL";
    for (char &ch : name)
      if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20)
        ch = '_'; // the name is a file name here, never a path
    pdf = dir + QLatin1Char('/') + detail::decode(name) + QLatin1Char('-') +
          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  QPainter painter;
  if (!painter.begin(&printer))
    return UIEGeneral;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  QSize size = image.size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  if (size.width() > image.width() * printer.resolution() / 96)
    size = image.size() * printer.resolution() / 96; // never larger than on screen
  painter.drawImage(QRect(QPoint(0, 0), size), image);
  painter.end();
  if (!pdf.isEmpty()) {
    const QByteArray bytes = QFile::encodeName(pdf);
    const std::string path(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (pdfPath)
      *pdfPath = path;
    (void)sys::openWithDesktop(path); // the PDF is written even when no opener runs
  }
  return 1;
}

int runPlaceholderWindow(const char *title) {
  if (!QApplication::instance())
    return -1;
  QMainWindow win;
  win.setWindowTitle(QString::fromUtf8(title));
  auto *label = new QLabel(QString::fromUtf8(title), &win);
  label->setAlignment(Qt::AlignCenter);
  win.setCentralWidget(label);
  win.resize(800, 600);
  win.show();
  return QApplication::exec();
}

} // namespace qxm::ui::qt
