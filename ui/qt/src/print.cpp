// Printing: a panel as shown, and the drawing surfaces of "print one page" (rendered with
// QPainter into a QImage or onto a QPrinter). Without a printer the page goes to a PDF in
// <data folder>/Print, which is then opened with the desktop's program.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cstring>

#include "internal.h"
#include "qxm/sys/paths.h"
#include "qxm/sys/shell.h"
#include "qxm/ui/qtview.h"

namespace qxm::ui::qt {

namespace detail {

namespace {

bool havePrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// <data folder>/Print/<name>-<yyyymmdd-hhmmss>.pdf, the folder made; empty on failure.
QString pdfPath(std::string name) {
  auto folders = sys::createDataFolders();
  if (!folders)
    return {};
  const QString dir = fileName((folders.value().program / "Print").string());
  if (!QDir().mkpath(dir))
    return {};
  if (name.empty())
    name = "PANEL";
  for (char &ch : name)
    if (ch == '/' || ch == '\\' || static_cast<unsigned char>(ch) < 0x20)
      ch = '_'; // the name is a file name here, never a path
  return dir + QLatin1Char('/') + decode(name) + QLatin1Char('-') +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(".pdf");
}

std::string bytesOf(const QString &path) {
  const QByteArray b = QFile::encodeName(path);
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

void replay(QPainter &p, const qxui::Surface &s) {
  QPen pen(Qt::black, 1);
  QBrush brush(Qt::white);
  QFont font;
  font.setPixelSize(13);
  p.setRenderHint(QPainter::Antialiasing, false);
  auto rect = [](const Rect &r) { return QRect(r.left, r.top, r.width, r.height); };
  for (const qxui::SurfaceOp &op : s.ops) {
    p.setPen(pen);
    p.setBrush(brush);
    p.setFont(font);
    switch (op.kind) {
    case qxui::SurfaceOp::Kind::Pen: pen = QPen(color(op.b), std::max(1, op.a)); break;
    case qxui::SurfaceOp::Kind::Brush:
      brush = op.a == VAL_TRANSPARENT ? QBrush(Qt::NoBrush) : QBrush(color(op.a));
      break;
    case qxui::SurfaceOp::Kind::Font:
      font = QFont();
      if (!op.text.empty())
        font.setFamily(decode(op.text));
      font.setPixelSize(std::max(1, op.a));
      font.setBold(op.b != 0);
      font.setItalic(op.c != 0);
      break;
    case qxui::SurfaceOp::Kind::Line: p.drawLine(op.a, op.b, op.c, op.d); break;
    case qxui::SurfaceOp::Kind::Arc:
      p.drawArc(rect(op.rect), static_cast<int>(op.start * 16), static_cast<int>(op.span * 16));
      break;
    case qxui::SurfaceOp::Kind::Ellipse: p.drawEllipse(rect(op.rect)); break;
    case qxui::SurfaceOp::Kind::Rectangle: p.drawRect(rect(op.rect).adjusted(0, 0, -1, -1)); break;
    case qxui::SurfaceOp::Kind::Polygon: {
      QPolygon poly;
      for (const Point &pt : op.points)
        poly << QPoint(pt.x, pt.y);
      p.drawPolygon(poly);
      break;
    }
    case qxui::SurfaceOp::Kind::Text:
      p.drawText(QRect(op.a, op.b, s.width, s.height), Qt::AlignLeft | Qt::AlignTop, decode(op.text));
      break;
    case qxui::SurfaceOp::Kind::TextInRect: {
      int flags = Qt::AlignTop;
      flags |= (op.flags & VAL_SURFACE_CENTER)  ? Qt::AlignHCenter
               : (op.flags & VAL_SURFACE_RIGHT) ? Qt::AlignRight
                                                : Qt::AlignLeft;
      if (op.flags & VAL_SURFACE_WRAP)
        flags |= Qt::TextWordWrap;
      p.drawText(rect(op.rect), flags, decode(op.text));
      break;
    }
    }
  }
}

class QtDrawing final : public qxui::DrawingBackend {
public:
  void measureText(const std::string &text, const std::string &font, int *width, int *height) override {
    QFont f = qxui::findMetaFont(font) ? namedFont(font) : uiFont();
    if (!qxui::findMetaFont(font))
      f.setFamily(fontFamily(font));
    const QSize size = QFontMetrics(f).size(0, decode(text));
    *width = size.width();
    *height = size.height();
  }

  int render(const qxui::Surface &s, unsigned char *rgb) override {
    QImage image(s.width, s.height, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      replay(p, s);
    }
    const std::size_t row = static_cast<std::size_t>(s.width) * 3;
    for (int y = 0; y < s.height; ++y)
      std::memcpy(rgb + static_cast<std::size_t>(y) * row, image.constScanLine(y), row);
    return 0;
  }

  int printDialog(int ownerPanel, const std::string &documentName, PrintPageInfo *page) override {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdf_.clear();
    printed_.clear();
    if (havePrinter()) {
      QPrintDialog dialog(printer_.get(), panelWindow(ownerPanel));
      if (dialog.exec() != QDialog::Accepted)
        return 0;
    } else {
      pdf_ = pdfPath(documentName);
      if (pdf_.isEmpty())
        return UIEGeneral;
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setResolution(300);
      printer_->setOutputFileName(pdf_);
    }
    const QRect area = printer_->pageLayout().paintRectPixels(printer_->resolution());
    page->width = area.width();
    page->height = area.height();
    page->pxPerMmX = page->pxPerMmY = printer_->resolution() / 25.4;
    return 1;
  }

  int printPage(const qxui::Surface &s, const std::string &documentName) override {
    if (!printer_)
      return UIEGeneral;
    printer_->setDocName(decode(documentName));
    QPainter p;
    if (!p.begin(printer_.get()))
      return UIEGeneral;
    replay(p, s);
    p.end();
    printer_.reset();
    if (!pdf_.isEmpty()) {
      printed_ = bytesOf(pdf_);
      (void)sys::openWithDesktop(printed_);
    }
    return 0;
  }
  std::string printedFile() const override { return printed_; }

  int printPanel(const qxui::PanelPrintRequest &r) override { return detail::printPanel(r, nullptr); }

private:
  std::unique_ptr<QPrinter> printer_;
  QString pdf_;
  std::string printed_;
};

} // namespace

int printPanel(const qxui::PanelPrintRequest &r, std::string *written) {
  if (!initialised())
    return UIENotInitialised;
  if (!qxui::findPanel(r.panel))
    return UIEInvalidPanel;
  const QImage image = grabPanel(r.panel);
  if (image.isNull())
    return UIEGeneral;
  QPrinter printer(QPrinter::HighResolution);
  QString pdf;
  if (!r.fileName.empty()) {
    pdf = fileName(r.fileName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  } else if (havePrinter()) {
    if (r.interactive) {
      QPrintDialog dialog(&printer, panelWindow(r.panel));
      if (dialog.exec() != QDialog::Accepted)
        return 0;
    }
  } else {
    std::string name;
    GetPanelAttribute(r.panel, ATTR_CONSTANT_NAME, &name);
    pdf = pdfPath(name);
    if (pdf.isEmpty())
      return UIEGeneral;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
  }
  QPainter painter;
  if (!painter.begin(&printer))
    return UIEGeneral;
  // The panel at its screen size (96 dpi); with scaling shrunk to the page when larger.
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  QSize size = image.size() * printer.resolution() / 96;
  if (r.scaling && (size.width() > page.width() || size.height() > page.height()))
    size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRect(QPoint(0, 0), size), image);
  painter.end();
  if (!pdf.isEmpty()) {
    const std::string path = bytesOf(pdf);
    if (written)
      *written = path;
    if (r.fileName.empty())
      (void)sys::openWithDesktop(path); // the PDF is there even when no opener runs
  }
  return 1;
}

std::unique_ptr<qxui::DrawingBackend> makeDrawingBackend() { return std::make_unique<QtDrawing>(); }

} // namespace detail

int printPanel(int panel, std::string *pdfPath) {
  qxui::PanelPrintRequest r;
  r.panel = panel;
  return detail::printPanel(r, pdfPath);
}

} // namespace qxm::ui::qt
