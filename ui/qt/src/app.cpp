// Start and end of the view, screenshots, the QXM_SCREENSHOT run and printing a panel.
#include <QApplication>
#include <clocale>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QStyle>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "internal.h"
#include "qxm/ui/qtview.h"

namespace qxm::ui::qt {

namespace {

std::unique_ptr<QApplication> g_app;
std::unique_ptr<qxui::LoopBackend> g_backend;
std::unique_ptr<qxui::DrawingBackend> g_drawing;
detail::View *g_view = nullptr;
int g_mainPanel = 0;
std::string g_screenshotPath;

int firstTopLevelPanel() {
  for (int h : qxui::panelHandles())
    if (const qxui::Panel *p = qxui::findPanel(h); p && !p->parent && p->visible)
      return h;
  return 0;
}

} // namespace

// The panel as the user sees it, with the model's latest state applied.
QImage detail::grabPanel(int panel) {
  detail::flush();
  QWidget *w = detail::shownPanel(panel);
  if (!w)
    return {};
  QCoreApplication::sendPostedEvents();
  return w->grab().toImage();
}

namespace {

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
  // The application takes the desktop's locale for the C library too; numbers stay the C
  // locale's ('.' the decimal point), as every field, table and printout shows and reads them.
  std::setlocale(LC_NUMERIC, "C");
  // One look and one font on every machine: the panels' texts take the room they were laid
  // out for whatever the desktop's theme is.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // The style's own colours too: a desktop theme's palette (a dark one draws rings black
  // under the panels' own text colours) is not the one the panels were coloured for.
  QApplication::setPalette(QApplication::style()->standardPalette());
  QApplication::setFont(detail::uiFont());
  if (!QFontDatabase::hasFamily(detail::fontFamily(std::string())))
    std::fprintf(stderr,
                 "QX-Manager: font family %s is not installed (package fonts-liberation2); texts may not fit "
                 "their controls\n",
                 detail::fontFamily(std::string()).toUtf8().constData());
  InitUserInterface();
  qxui::setClock(nullptr);
  g_backend = detail::makeBackend();
  qxui::setLoopBackend(g_backend.get());
  detail::watchScreens();
  g_view = detail::makeView();
  g_drawing = detail::makeDrawingBackend();
  qxui::setDrawingBackend(g_drawing.get());
  return 0;
}

bool initialised() { return g_view != nullptr; }

void shutdown() {
  if (g_view) {
    detail::destroyView(g_view);
    g_view = nullptr;
  }
  if (g_drawing) {
    qxui::setDrawingBackend(nullptr);
    g_drawing.reset();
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
  const QImage image = detail::grabPanel(panel);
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
