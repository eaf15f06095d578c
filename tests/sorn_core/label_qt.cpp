// The connection-label page of a read SornX as the Qt view shows it (offscreen, German and
// English words of the language files): the preview really rendered (dark label pixels over the
// white), written to screenshots/ for a look, every caption checked to fit.
#include "screens.h"

#include <qxm/sorn/core/record.h>
#include <qxm/sorn/pages/clabel.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/panels/clabel.h>
#include <qxm/ui/kinddata.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <vector>

namespace sorntest {
namespace {

using LabelScreens = Core;

TEST_F(LabelScreens, ThePreviewOfAReadSornX) {
  sn::SornMeasPars m = sn::cmeasDefaultValues;
  m.netzform = 4;
  m.uPrim = 20000;
  m.uSec = 100;
  m.uSecMax = 120;
  m.iPrim = 1000;
  device().set(4000, &m, sizeof m);
  // Positions 0 and 1 drive 4-20 mA from the voltage and the current; Modbus 19200 Bd even;
  // the LEDs' designations.
  sn::SornAnOutPars a{};
  a.curveFlags = 4;
  a.measType = 0x104; // U12
  const float ux[3] = {0, 10000, 20000}, iy[3] = {4, 12, 20};
  std::memcpy(a.x, ux, sizeof ux);
  std::memcpy(a.y, iy, sizeof iy);
  a.gain = 100;
  device().set(sn::kAnOutRegister, &a, sizeof a);
  a.measType = 0x109; // I1
  const float ix[3] = {0, 500, 1000};
  std::memcpy(a.x, ix, sizeof ix);
  device().set(sn::kAnOutRegister + sn::kAnOutRegisters, &a, sizeof a);
  const sn::ModbusConfig modbus{3, 19200, 0x0090};
  device().set(sn::kModbusRegister, &modbus, sizeof modbus);
  sn::SornLedConfig led{0x0008, 0x0002, {}, {}};
  std::memcpy(led.textA, "Modbus TX", 9);
  std::memcpy(led.textB, "USB TX", 6);
  device().set(sn::kLedRegister, &led, sizeof led);
  int bus = 3;
  for (const bool english : {false, true}) {
    loadWords(english);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++, "Feeder 7\nBay 2");
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::clabelDisplayPanel(r), 0);
    const int label = r.panel(sn::SLOT_CLABEL);
    shot(label, english ? "clabel_en" : "clabel");
    // The image on the canvas: mostly white, with the label's black lines and texts.
    const qxui::CanvasData *canvas = qxui::findControl(label, CLABEL_CANVAS, nullptr)->as<qxui::CanvasData>();
    ASSERT_FALSE(canvas->ops.empty());
    const qxui::ImageRef image = canvas->ops.back().image;
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 372);
    EXPECT_EQ(image->height, 368);
    std::size_t dark = 0;
    for (std::uint32_t px : image->argb)
      dark += (px & 0xFF) < 0x80;
    EXPECT_GT(dark, 2000u);
    EXPECT_LT(dark, image->argb.size() / 4);
    sn::clabelHidePanel(r);
  }
}

// Passes the drawing to the Qt view's backend and keeps a copy of each surface it renders.
class Keep final : public qxui::DrawingBackend {
public:
  explicit Keep(qxui::DrawingBackend *real) : real_(real) {}
  std::vector<qxui::Surface> rendered;
  int render(const qxui::Surface &s, unsigned char *rgb) override {
    rendered.push_back(s);
    return real_->render(s, rgb);
  }
  int printDialog(int o, const std::string &n, PrintPageInfo *p) override { return real_->printDialog(o, n, p); }
  int printPage(const qxui::Surface &s, const std::string &n) override { return real_->printPage(s, n); }
  int printPanel(const qxui::PanelPrintRequest &r) override { return real_->printPanel(r); }
  qxui::DrawingBackend *real() const { return real_; }

private:
  qxui::DrawingBackend *real_;
};

// Every text of a drawn label as the Qt view lays it out (its face at its pixel size), and
// what it must keep clear of, all from the recorded drawing operations and the label's
// geometry: the crop-mark rectangles of the label and of the strip, the two separators, the
// bus symbol (its box and the arrows standing out of it).
struct Drawn {
  struct Text {
    QRect box;
    std::string text;
    int lineHeight;
  };
  std::vector<Text> texts;
  QRect labelCrop, stripCrop, bus;
  std::vector<int> separators;
};
Drawn measure(const qxui::Surface &s, int x, int y) {
  const sn::LabelGeometry &g = sn::gdiGeometry();
  const int w = static_cast<int>(g.LabelWidth * g.xScale), h = static_cast<int>(g.LabelHeight * g.yScale);
  const int m = static_cast<int>(g.MarkerLength * g.xScale);
  const int stripTop = static_cast<int>(y - m + (g.LabelHeight + g.LedGap) * g.yScale) + m;
  Drawn d;
  d.labelCrop = QRect(QPoint(x + 5, y + 5), QPoint(x + w - 5, y + h - 5));
  d.stripCrop = QRect(QPoint(x + 5, stripTop + 5), QPoint(x + static_cast<int>(g.LedWidth * g.xScale) - 5,
                                                          static_cast<int>(stripTop + g.LedHeight * g.yScale - 5)));
  QFont font;
  int rectangles = 0, busLines = -1;
  for (const qxui::SurfaceOp &o : s.ops) {
    using K = qxui::SurfaceOp::Kind;
    if (o.kind == K::Font) {
      font = QFont();
      font.setFamily(QString::fromLatin1(o.text.c_str()));
      font.setPixelSize(std::max(1, o.a));
    } else if (o.kind == K::Text) {
      const QFontMetrics fm(font);
      d.texts.push_back({QRect(o.a, o.b, fm.horizontalAdvance(QString::fromLatin1(o.text.c_str())), fm.height()),
                         o.text, font.pixelSize()});
    } else if (o.kind == K::Rectangle && ++rectangles == 2) {
      d.bus = QRect(o.rect.left, o.rect.top, o.rect.width + 1, o.rect.height + 1);
      busLines = 7; // the bar and the two arrows with their heads
    } else if (o.kind == K::Line) {
      if (busLines > 0) {
        d.bus |= QRect(QPoint(std::min(o.a, o.c), std::min(o.b, o.d)), QPoint(std::max(o.a, o.c), std::max(o.b, o.d)));
        --busLines;
      } else if (o.b == o.d && o.a == x + 5 && o.c == x + w - 5) {
        d.separators.push_back(o.b);
      }
    }
  }
  return d;
}

// Each text's box lies inside its part's crop marks, crosses no separator, stays clear of the
// bus symbol and of every other text (the lines of one text follow each other at the font's
// height, which is less than a line's box: those are one text).
std::vector<std::string> misplaced(const Drawn &d) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < d.texts.size(); ++i) {
    const Drawn::Text &t = d.texts[i];
    const QRect &crop = t.box.top() >= d.stripCrop.top() ? d.stripCrop : d.labelCrop;
    if (!crop.contains(t.box))
      out.push_back("'" + t.text + "' leaves the crop marks");
    for (int sep : d.separators)
      if (t.box.top() <= sep && sep <= t.box.bottom())
        out.push_back("'" + t.text + "' crosses the separator at " + std::to_string(sep));
    if (t.box.intersects(d.bus))
      out.push_back("'" + t.text + "' runs into the bus symbol");
    for (std::size_t j = i + 1; j < d.texts.size(); ++j) {
      const Drawn::Text &u = d.texts[j];
      const bool nextLine = j == i + 1 && u.box.left() == t.box.left() && u.box.top() - t.box.top() == t.lineHeight;
      if (!nextLine && t.box.intersects(u.box))
        out.push_back("'" + t.text + "' runs into '" + u.text + "'");
    }
  }
  return out;
}

// The label of a SornX with long lines (a 20 kV / 1 kA input, analog outputs of U12 and I1,
// Modbus 247 at 115200 Bd) and the longest lines the texts hold: drawn at 100 %, 120 % and
// 150 %, in the preview and on a 300-dpi page, every text measured in the face the view draws
// it with lies inside the cut marks and clear of the bus symbol. A size at which that would
// fail comes down; the preview pictures go to screenshots/ for a look.
TEST_F(LabelScreens, EveryTextStaysInsideTheLabelAtEveryFontSize) {
  Keep keep(qxui::drawingBackend());
  ASSERT_NE(keep.real(), nullptr);
  qxui::setDrawingBackend(&keep);
  const std::string longest(sn::kLabelLineMax, 'W');
  const struct {
    const char *name;
    std::vector<std::string> lines, leds;
  } fixtures[] = {
      {"sornx",
       {"20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~", "U12; 0.0...10.0...20.0kV; 4.0...12.0...20.0mA",
        "I1; 0.0...0.5...1.0kA; 4.0...12.0...20.0mA", "I/O 3", "I/O 4", "I/O 5", "I/O 6",
        "247   115200Bd; even; 2 stop bits"},
       {"Modbus TX", "USB TX", "Feeder 7\nBay 2"}},
      // the same with a parity code the rings do not list
      {"sornx-unlisted",
       {"20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~", "U12; 0.0...10.0...20.0kV; 4.0...12.0...20.0mA",
        "I1; 0.0...0.5...1.0kA; 4.0...12.0...20.0mA", "I/O 3", "I/O 4", "I/O 5", "I/O 6",
        "247   115200Bd; -; 2 stop bits"},
       {"Modbus TX", "USB TX", "Feeder 7\nBay 2"}},
      {"longest",
       {longest, longest, longest, longest, longest, longest, longest, longest},
       {std::string(32, 'W'), std::string(32, 'W'), std::string(47, 'W')}},
  };
  for (const auto &f : fixtures) {
    sn::LabelTexts texts{};
    sn::LedTexts leds{};
    for (std::size_t i = 0; i < f.lines.size(); ++i)
      std::snprintf(texts.line[i], sizeof texts.line[i], "%s", f.lines[i].c_str());
    for (std::size_t i = 0; i < f.leds.size(); ++i)
      std::snprintf(leds.line[i], sizeof leds.line[i], "%s", f.leds[i].c_str());
    const sn::LabelDirections directions{{0, 1, 1, 0, 0, 1, 1}};
    for (const double percent : {100.0, 120.0, 150.0}) {
      SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(percent));
      sn::gdiSetFontSize(percent);
      keep.rendered.clear();
      const sn::PixelBuffer pixels =
          sn::gdiPaintBuffer(372, 368, 372, 368, sn::kLabelFlagRs485, texts, leds, directions);
      ASSERT_NE(pixels, nullptr);
      ASSERT_EQ(keep.rendered.size(), 1u);
      const double drawn = sn::gdiGetDrawnFontSize();
      EXPECT_LE(drawn, percent);
      EXPECT_GE(drawn, sn::kLabelLeastFontPercent);
      const int m = static_cast<int>(sn::gdiGeometry().MarkerLength * sn::gdiGeometry().xScale);
      const Drawn preview = measure(keep.rendered[0], m, m);
      EXPECT_EQ(preview.separators.size(), 2u);
      EXPECT_FALSE(preview.bus.isEmpty());
      EXPECT_GE(preview.texts.size(), 10u);
      EXPECT_EQ(misplaced(preview), std::vector<std::string>{});
      if (std::string(f.name).rfind("sornx", 0) == 0) {
        const QImage image(pixels.get(), 372, 368, 372 * 3, QImage::Format_RGB888);
        const std::string dir = QXM_SCREENSHOT_DIR;
        const std::string language = std::string(f.name) == "sornx" ? "" : "unlisted-";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(image.save(
            QString::fromStdString(dir + "/label-" + language + std::to_string(static_cast<int>(percent)) + ".png")));
      }

      // The same label on a 300-dpi page at the paper offsets of the page's least 5 mm.
      sn::gdiSetFontSize(percent);
      sn::gdiSetPaperOffset(5, 5);
      int page = 0;
      ASSERT_EQ(NewDrawingSurface(2400, 3300, &page), 0);
      const PrintPageInfo info{2400, 3300, 300 / 25.4, 300 / 25.4};
      sn::LabelPage job{sn::kLabelFlagRs485, &texts, &leds, &directions};
      ASSERT_EQ(sn::gdiPrintDocument(page, &info, &job), 0);
      const int pm = static_cast<int>(sn::gdiGeometry().MarkerLength * sn::gdiGeometry().xScale);
      const Drawn printed = measure(*qxui::findSurface(page), pm, pm);
      EXPECT_EQ(misplaced(printed), std::vector<std::string>{});
      DiscardDrawingSurface(page);
    }
  }
  // The realistic label keeps the size asked for at 100 % and comes down above it.
  sn::LabelTexts texts{};
  sn::LedTexts leds{};
  for (std::size_t i = 0; i < fixtures[0].lines.size(); ++i)
    std::snprintf(texts.line[i], sizeof texts.line[i], "%s", fixtures[0].lines[i].c_str());
  const sn::LabelDirections directions{};
  for (const auto &[asked, kept] : {std::pair{100.0, true}, std::pair{150.0, false}}) {
    sn::gdiSetFontSize(asked);
    ASSERT_NE(sn::gdiPaintBuffer(372, 368, 372, 368, sn::kLabelFlagRs485, texts, leds, directions), nullptr);
    EXPECT_EQ(sn::gdiGetDrawnFontSize() == asked, kept) << asked;
  }
  qxui::setDrawingBackend(keep.real());
  sn::gdiResetGeometry();
}

} // namespace
} // namespace sorntest
