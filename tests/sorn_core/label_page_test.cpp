// The connection-label page of a Sorn record: the panel CLABEL as built, the page opened,
// relabelled and drawn, the paper offsets and the font size, the printout on a scripted page
// of 24 pixels per millimetre, Cancel, failing printouts, a failing build and context help.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/core/record.h>
#include <qxm/sorn/pages/clabel.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/clabel.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace bd = qxm::builder;
using K = qxui::SurfaceOp::Kind;

double number(int panel, int control) {
  double v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
int attr(int panel, int control, int code) {
  int v = -1;
  GetCtrlAttribute(panel, control, code, &v);
  return v;
}
std::string text(int panel, int control, int code = 0) {
  std::string s;
  if (code)
    GetCtrlAttribute(panel, control, code, &s);
  else
    GetCtrlVal(panel, control, &s);
  return s;
}
int canvasOps(int panel) { return attr(panel, CLABEL_CANVAS, ATTR_NUM_CANVAS_OPS); }

// A backend whose print dialog answers Print on a small page and whose printer fails, or whose
// rendering fails.
class Failing final : public qxui::DrawingBackend {
public:
  int printResult = -1;
  int renderResult = 0;
  int printed = 0;
  int render(const qxui::Surface &s, unsigned char *rgb) override {
    std::fill(rgb, rgb + static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 3, 0xFF);
    return renderResult;
  }
  int printDialog(int, const std::string &, PrintPageInfo *page) override {
    *page = {2000, 2000, 24, 24};
    return 1;
  }
  int printPage(const qxui::Surface &, const std::string &) override {
    ++printed;
    return printResult;
  }
  int printPanel(const qxui::PanelPrintRequest &) override { return 0; }
};

class LabelPage : public Core {
protected:
  sn::DeviceConfig *rec = nullptr;
  int label = 0;

  void SetUp() override {
    Core::SetUp();
    sn::gdiResetGeometry();
    hostWords().insert({{259, "W259"}, {986, "W986"}, {987, "W987"}, {15, "W15"}, {26, "W26"}, {985, "W985"}});
    rec = &addDevice((1 << 16) | 5);
    rec->p.hw.hwFlags = sn::kHwRs485 | sn::kSornX;
  }
  void TearDown() override {
    qxui::setDrawingBackend(nullptr);
    Core::TearDown();
    sn::gdiResetGeometry();
  }
  void open() {
    ASSERT_EQ(sn::clabelDisplayPanel(*rec), 0);
    label = rec->panel(sn::SLOT_CLABEL);
    ASSERT_GT(label, 0);
  }
  std::vector<std::string> reports() {
    std::vector<std::string> out;
    for (const std::string &c : hostCalls())
      if (c.rfind("ErrorMessage", 0) == 0)
        out.push_back(c);
    return out;
  }
  std::string report(int code) {
    return "ErrorMessage(1," + std::to_string(sn::cdevinfoGetDeviceID(*rec)) + "," +
           std::to_string(sn::utilsGetDevAddr(*rec)) + "," + std::to_string(code) + ")";
  }
  static const qxui::SurfaceOp *first(const qxui::Surface &s, K kind) {
    for (const qxui::SurfaceOp &o : s.ops)
      if (o.kind == kind)
        return &o;
    return nullptr;
  }
};

TEST_F(LabelPage, ThePanelAsBuilt) {
  const bd::PanelSpec &spec = sn::clabelPanel();
  EXPECT_EQ(bd::validate(spec, sn::panelCallbacks()), std::vector<std::string>{});
#define QXM_CHECK_ID(n) EXPECT_EQ(bd::controlId(spec, #n), CLABEL_ID_##n) << #n;
  QXM_SORN_CLABEL_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ(CLABEL_ID_VERTOFFSET, 2);
  EXPECT_EQ(CLABEL_ID_CANVAS, 7);
  EXPECT_EQ(CLABEL_ID_STROFFS, 12);
  const int p = BuildCLABEL(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ(CLABEL_SIZE, 8);
  int visible = -1;
  GetPanelAttribute(p, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Print Label");
  int colour = -1;
  GetPanelAttribute(p, ATTR_BACKCOLOR, &colour);
  EXPECT_EQ(colour, 0xECE9D8);
  PanelCallbackPtr panelCallback = nullptr;
  GetPanelAttribute(p, ATTR_CALLBACK_FUNCTION_POINTER, &panelCallback);
  EXPECT_EQ(panelCallback, &sn::cmLabelPanel);
  for (int id = 2; id <= 12; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    const bool handled = id <= 5 || id == 7 || id == 8;
    EXPECT_EQ(cb == &sn::cmCLABEL, handled) << id;
  }
  for (int offset : {CLABEL_HOROFFSET, CLABEL_VERTOFFSET}) {
    EXPECT_DOUBLE_EQ(number(p, offset), 5.0);
    EXPECT_EQ(text(p, offset, ATTR_LABEL_TEXT), "mm");
  }
  EXPECT_DOUBLE_EQ(number(p, CLABEL_SIZE), 100.0);
  double min = 0, max = 0;
  GetCtrlAttribute(p, CLABEL_SIZE, ATTR_MIN_VALUE, &min);
  GetCtrlAttribute(p, CLABEL_SIZE, ATTR_MAX_VALUE, &max);
  EXPECT_DOUBLE_EQ(min, 50.0);
  EXPECT_DOUBLE_EQ(max, 150.0);
  EXPECT_EQ(attr(p, CLABEL_PRINTGDI, ATTR_CMD_BUTTON_COLOR), 0xCCFFCC);
  EXPECT_EQ(attr(p, CLABEL_OK, ATTR_CMD_BUTTON_COLOR), 0xCCFFCC);
  EXPECT_EQ(attr(p, CLABEL_CANVAS, ATTR_WIDTH), 373);
  EXPECT_GE(canvasOps(p), 1); // the picture
  // The texts in front of the offset frame, the canvas in front of its decoration.
  EXPECT_LT(attr(p, CLABEL_STROFFS, ATTR_ZPLANE_POSITION), attr(p, CLABEL_DECORATION_2, ATTR_ZPLANE_POSITION));
  EXPECT_LT(attr(p, CLABEL_CANVAS, ATTR_ZPLANE_POSITION), attr(p, CLABEL_DECORATION, ATTR_ZPLANE_POSITION));
  DiscardPanel(p);

  // The fit: 533 x 418 as designed, 609 x 491 at 100 % on 1920 x 1200.
  const struct {
    int percent, width, height, wantWidth, wantHeight;
  } fits[] = {{0, 1920, 1200, 533, 418}, {100, 1920, 1200, 609, 491}};
  for (const auto &f : fits) {
    ui.setResolutionAdjustment(f.percent);
    ui.setMonitor(1, 0, 0, f.width, f.height);
    const int q = BuildCLABEL(0);
    ASSERT_GT(q, 0);
    int w = 0, h = 0;
    GetPanelAttribute(q, ATTR_WIDTH, &w);
    GetPanelAttribute(q, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, f.wantWidth) << f.percent;
    EXPECT_EQ(h, f.wantHeight) << f.percent;
    DiscardPanel(q);
  }
}

TEST_F(LabelPage, OpeningShowsTheRecordsLabelInItsLanguage) {
  EXPECT_EQ(sn::clabelIsPanelOpened(), 0);
  open();
  EXPECT_EQ(sn::clabelIsPanelOpened(), 1);
  int visible = 0;
  GetPanelAttribute(label, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  void *data = nullptr;
  GetPanelAttribute(label, ATTR_CALLBACK_DATA, &data);
  EXPECT_EQ(data, rec);
  EXPECT_EQ(attr(label, CLABEL_CANVAS, ATTR_WIDTH), 372);
  EXPECT_EQ(attr(label, CLABEL_CANVAS, ATTR_HEIGHT), 368);
  // One image over the picture: the preview.
  const qxui::Control *canvas = qxui::findControl(label, CLABEL_CANVAS, nullptr);
  ASSERT_NE(canvas, nullptr);
  const auto *ops = canvas->as<qxui::CanvasData>();
  ASSERT_FALSE(ops->ops.empty());
  EXPECT_EQ(ops->ops.back().kind, qxui::CanvasOp::Kind::Bitmap);
  EXPECT_EQ(text(label, CLABEL_STROFFS), "W259");
  EXPECT_EQ(text(label, CLABEL_STRHOR), "W986");
  EXPECT_EQ(text(label, CLABEL_STRVERT), "W987");
  EXPECT_EQ(text(label, CLABEL_OK, ATTR_LABEL_TEXT), "W15");
  EXPECT_EQ(text(label, CLABEL_PRINTGDI, ATTR_LABEL_TEXT), "W26");
  EXPECT_EQ(text(label, CLABEL_SIZE, ATTR_LABEL_TEXT), "W985");
  EXPECT_EQ(text(label, CLABEL_HOROFFSET, ATTR_LABEL_TEXT), "mm");
  std::string title;
  GetPanelAttribute(label, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Print Label");

  // Closing keeps the page; opening again binds it to its record anew and shows it as left.
  SetCtrlVal(label, CLABEL_HOROFFSET, 12.0);
  ui.commit(label, CLABEL_OK);
  EXPECT_EQ(sn::clabelIsPanelOpened(), 0);
  GetPanelAttribute(label, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  SetPanelAttribute(label, ATTR_CALLBACK_DATA, static_cast<void *>(nullptr));
  open();
  EXPECT_EQ(rec->panel(sn::SLOT_CLABEL), label);
  GetPanelAttribute(label, ATTR_CALLBACK_DATA, &data);
  EXPECT_EQ(data, rec);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_HOROFFSET), 12.0);
  // Without its panel's record an event does nothing.
  SetPanelAttribute(label, ATTR_CALLBACK_DATA, static_cast<void *>(nullptr));
  ui.commit(label, CLABEL_OK);
  EXPECT_EQ(sn::clabelIsPanelOpened(), 1);
}

// A backend that keeps the texts of the last preview it rendered.
class Recording final : public qxui::DrawingBackend {
public:
  std::vector<std::string> texts;
  int render(const qxui::Surface &s, unsigned char *rgb) override {
    texts.clear();
    for (const qxui::SurfaceOp &o : s.ops)
      if (o.kind == K::Text || o.kind == K::TextInRect)
        texts.push_back(o.text);
    std::fill(rgb, rgb + static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 3, 0xFF);
    return 0;
  }
  int printDialog(int, const std::string &, PrintPageInfo *) override { return 0; }
  int printPage(const qxui::Surface &, const std::string &) override { return 0; }
  int printPanel(const qxui::PanelPrintRequest &) override { return 0; }
  bool holds(const std::string &piece) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &t) { return t.find(piece) != std::string::npos; });
  }
};

// The label's texts read the same in every language, so a language change while the page is
// open leaves the preview as it is drawn; the next opening draws the same label.
TEST_F(LabelPage, ALanguageChangeLeavesTheLabelAsItIs) {
  Recording backend;
  qxui::setDrawingBackend(&backend);
  rec->p.modbus.deviceAddr = 4;
  rec->p.modbus.baudRate = 19200;
  rec->p.modbus.serialFlags = 0x0090;
  open();
  EXPECT_TRUE(backend.holds("19200Bd; even; 1 stop bits"));
  backend.texts.clear();
  hostWords().insert({{131, "gerade"}, {160, "Stoppbits"}, {2443, "keine"}});
  sn::clabelUpdateLanguage(*rec);
  EXPECT_TRUE(backend.texts.empty()) << "nothing on the label changed";
  ui.commit(label, CLABEL_OK);
  open();
  EXPECT_TRUE(backend.holds("19200Bd; even; 1 stop bits"));
  EXPECT_FALSE(backend.holds("gerade"));
}

// An offset below the crop marks' 5 mm is raised and shown raised; the label's corner then
// lies 5 mm in from the printable area (121 pixels at 24 per millimetre); 5.5 mm stays.
TEST_F(LabelPage, OffsetsBelowFiveMillimetresAreRaised) {
  open();
  ui.setValue(label, CLABEL_HOROFFSET, 3.0);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_HOROFFSET), 5.0);
  ui.setValue(label, CLABEL_VERTOFFSET, 5.5);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_VERTOFFSET), 5.5);
  EXPECT_DOUBLE_EQ(sn::gdiGeometry().HorizontalPrintOffset, 0.0);
  EXPECT_DOUBLE_EQ(sn::gdiGeometry().VerticalPrintOffset, 0.5);
  ui.script().answerPrint(2000, 2000, 24, 24);
  ui.commit(label, CLABEL_PRINTGDI);
  ASSERT_EQ(qxui::printedPages().size(), 1u);
  const qxui::SurfaceOp *mark = first(qxui::printedPages()[0], K::Line);
  ASSERT_NE(mark, nullptr);
  // The first crop dash: 5 pixels in from the corner and one fifth of a mark further.
  EXPECT_EQ(mark->a, 121 + 5 + 24);
  EXPECT_EQ(mark->b, 12 + 121 + 5);
}

// Print with 25 mm both ways on a page of 24 pixels per millimetre: the page is closed before
// the dialog (the menu item usable while it is up) and one page named after the device comes out
// with the label's corner at 25 mm.
TEST_F(LabelPage, PrintingOnePageAtTheEnteredOffsets) {
  open();
  SetCtrlVal(label, CLABEL_HOROFFSET, 25.0);
  SetCtrlVal(label, CLABEL_VERTOFFSET, 25.0);
  std::string dialog;
  int openDuringDialog = -1, visibleDuringDialog = -1;
  ui.setResponder([&](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
    if (kind != "print")
      return false;
    dialog = what;
    openDuringDialog = sn::clabelIsPanelOpened();
    GetPanelAttribute(label, ATTR_VISIBLE, &visibleDuringDialog);
    d.script().answerPrint(2000, 2400, 24, 24);
    return true;
  });
  // The document (the PDF's name) names the device: family, bus address, description.
  std::strcpy(rec->p.texts.description, "Feeder 7\ntransformer ");
  ui.commit(label, CLABEL_PRINTGDI);
  EXPECT_EQ(dialog, "PrintOnePage(\"Sorn 5 Feeder 7 transformer\")");
  EXPECT_EQ(openDuringDialog, 0);
  EXPECT_EQ(visibleDuringDialog, 0);
  EXPECT_TRUE(reports().empty());
  const sn::LabelGeometry &g = sn::gdiGeometry();
  EXPECT_DOUBLE_EQ(g.HorizontalPrintOffset, 20.0);
  EXPECT_DOUBLE_EQ(g.VerticalPrintOffset, 20.0);
  EXPECT_DOUBLE_EQ(g.xScale, 1792.0 / 74);
  EXPECT_DOUBLE_EQ(g.yScale, 1768.0 / 73);
  ASSERT_EQ(qxui::printedPages().size(), 1u);
  const qxui::Surface &page = qxui::printedPages()[0];
  EXPECT_EQ(page.width, 2000);
  const qxui::SurfaceOp *font = first(page, K::Font);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->a, 58);
  const qxui::SurfaceOp *pen = first(page, K::Pen);
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->a, 2);
  // The label's corner at (601, 601): origin 480 plus the 121 pixels of a crop mark; its first
  // dash 5 + 24 pixels in, the upper separator over the label's 1566 pixels less 5 each side.
  const qxui::SurfaceOp *mark = first(page, K::Line);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->a, 601 + 5 + 24);
  EXPECT_EQ(mark->b, 601 + 5);
  bool separator = false;
  for (const qxui::SurfaceOp &o : page.ops)
    separator |= o.kind == K::Line && o.a == 606 && o.c == 601 + 1566 - 5 && o.b == o.d;
  EXPECT_TRUE(separator);
  bool background = false;
  for (const qxui::SurfaceOp &o : page.ops)
    background |= o.kind == K::Rectangle && o.rect.left == 0 && o.rect.top == 0;
  EXPECT_FALSE(background);
}

TEST_F(LabelPage, CancelPrintsAndReportsNothingAndThePageStaysClosed) {
  open();
  ui.script().cancelPrint();
  ui.commit(label, CLABEL_PRINTGDI);
  EXPECT_TRUE(qxui::printedPages().empty());
  EXPECT_TRUE(reports().empty());
  EXPECT_EQ(sn::clabelIsPanelOpened(), 0);
  int visible = -1;
  GetPanelAttribute(label, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
}

// A printer that fails and a page whose drawing fails (a font higher than any surface takes)
// are reported with their codes; nothing counts as printed.
TEST_F(LabelPage, AFailingPrintoutIsReportedWithItsCode) {
  open();
  Failing printer;
  qxui::setDrawingBackend(&printer);
  ui.commit(label, CLABEL_PRINTGDI);
  EXPECT_EQ(printer.printed, 1);
  EXPECT_EQ(reports(), std::vector<std::string>{report(-1)});
  qxui::setDrawingBackend(nullptr);

  hostCalls().clear();
  open();
  ui.script().answerPrint(2000, 2000, 7000, 7000);
  ui.commit(label, CLABEL_PRINTGDI);
  EXPECT_TRUE(qxui::printedPages().empty());
  EXPECT_EQ(reports(), std::vector<std::string>{report(UIEValueOutOfRange)});
}

// The font slide redraws at once, and the next printout takes its size.
TEST_F(LabelPage, TheFontSlideRedrawsAndTheNextPrintoutFollows) {
  open();
  const qxui::CanvasData *canvas = qxui::findControl(label, CLABEL_CANVAS, nullptr)->as<qxui::CanvasData>();
  const auto before = canvas->ops.back().image;
  ui.setValue(label, CLABEL_SIZE, 105.0);
  EXPECT_DOUBLE_EQ(sn::gdiGeometry().FontFactor, 1.05);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_SIZE), 105.0);
  // The new image replaced the old one.
  EXPECT_EQ(std::count_if(canvas->ops.begin(), canvas->ops.end(),
                          [](const qxui::CanvasOp &o) { return o.kind == qxui::CanvasOp::Kind::Bitmap; }),
            1);
  EXPECT_NE(canvas->ops.back().image, before);
  ui.script().answerPrint(2000, 2000, 24, 24);
  ui.commit(label, CLABEL_PRINTGDI);
  ASSERT_EQ(qxui::printedPages().size(), 1u);
  EXPECT_EQ(first(qxui::printedPages()[0], K::Font)->a, 61);

  // A preview that cannot be had leaves the canvas as it was.
  open();
  Failing broken;
  broken.renderResult = -1;
  qxui::setDrawingBackend(&broken);
  const auto kept = canvas->ops.back().image;
  ui.setValue(label, CLABEL_SIZE, 60.0);
  EXPECT_EQ(canvas->ops.back().image, kept);
}

// A size at which a text would leave the label (here "MODBUS" would run into the bus symbol
// above 111 %) comes down to the largest that fits: the slide shows it, the label is drawn
// and printed at it, and a freshly opened page shows the size in use. Below it the size
// stays as set.
TEST_F(LabelPage, ASizeThatDoesNotFitComesDownAndTheSlideSaysSo) {
  open();
  ui.setValue(label, CLABEL_SIZE, 150.0);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_SIZE), 111.0);
  EXPECT_DOUBLE_EQ(sn::gdiGetDrawnFontSize(), 111.0);
  EXPECT_DOUBLE_EQ(sn::gdiGeometry().FontFactor, 1.11);
  ui.setValue(label, CLABEL_SIZE, 90.0);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_SIZE), 90.0);
  ui.setValue(label, CLABEL_SIZE, 140.0);
  EXPECT_DOUBLE_EQ(number(label, CLABEL_SIZE), 111.0);
  ui.script().answerPrint(2000, 2000, 24, 24);
  ui.commit(label, CLABEL_PRINTGDI);
  ASSERT_EQ(qxui::printedPages().size(), 1u);
  // The page's finer pixels round the font a little larger than the preview's: the printout
  // fits its own texts again, within a few percent of the slide.
  const int printed = first(qxui::printedPages()[0], K::Font)->a;
  EXPECT_GE(printed, 61);
  EXPECT_LE(printed, 65);
  // Another device's page, built fresh, shows the size the label is drawn at.
  sn::DeviceConfig &other = addDevice((1 << 16) | 6);
  other.p.hw.hwFlags = sn::kHwRs485 | sn::kSornX;
  ASSERT_EQ(sn::clabelDisplayPanel(other), 0);
  EXPECT_DOUBLE_EQ(number(other.panel(sn::SLOT_CLABEL), CLABEL_SIZE), 111.0);
}

// A printout that went into a PDF (no printer) tells the user where the file lies; one a
// printer took, Cancel and a failure tell nothing of a file.
TEST_F(LabelPage, APdfPrintoutTellsWhereTheFileWent) {
  class ToFile final : public qxui::DrawingBackend {
  public:
    std::string file;
    int answer = 1;
    int render(const qxui::Surface &s, unsigned char *rgb) override {
      std::fill(rgb, rgb + static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 3, 0xFF);
      return 0;
    }
    int printDialog(int, const std::string &, PrintPageInfo *page) override {
      *page = {2000, 2000, 24, 24};
      return answer;
    }
    int printPage(const qxui::Surface &, const std::string &) override { return 0; }
    std::string printedFile() const override { return file; }
    int printPanel(const qxui::PanelPrintRequest &) override { return 0; }
  } backend;
  qxui::setDrawingBackend(&backend);
  hostWords().insert({{2481, "Connection label"}, {2482, "The label was saved as a PDF file:"}});
  const struct {
    const char *what;
    std::string file;
    int answer;
    std::vector<std::string> told;
  } cases[] = {
      {"a PDF",
       "/home/u/.qxm/Print/Scribble Printout-20261229-004000.pdf",
       1,
       {"MessagePopup: Connection label: The label was saved as a PDF file:\n"
        "/home/u/.qxm/Print/Scribble Printout-20261229-004000.pdf"}},
      {"a printer", "", 1, {}},
      {"cancelled", "/stale.pdf", 0, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    backend.file = c.file;
    backend.answer = c.answer;
    open();
    ui.clearLog();
    if (!c.told.empty())
      ui.script().answerMessage();
    ui.commit(label, CLABEL_PRINTGDI);
    std::vector<std::string> told;
    for (const qxui::test::LogEntry &e : ui.log())
      if (e.kind == qxui::test::LogEntry::Kind::Popup)
        told.push_back(e.text);
    EXPECT_EQ(told, c.told);
    EXPECT_TRUE(ui.script().empty());
  }
}

// A font size or paper offset typed far outside or as no number prints a page all the same: an
// offset of no number is raised like one too small, a size of no number keeps the label's, and
// the drawing's pixel arithmetic stays within its integers (the font's height of no number
// overflowed the line pitch in the sanitizer tree; found by the sweep, seed 130003).
TEST_F(LabelPage, ValuesOfNoNumberOrFarOutsidePrintAPage) {
  for (const double typed : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300}) {
    SCOPED_TRACE(typed);
    open();
    for (const int control : {CLABEL_SIZE, CLABEL_HOROFFSET, CLABEL_VERTOFFSET}) {
      ui.setValue(label, control, typed);
      ui.commit(label, control);
    }
    EXPECT_FALSE(std::isnan(sn::gdiGeometry().FontFactor));
    EXPECT_FALSE(std::isnan(number(label, CLABEL_HOROFFSET)));
    EXPECT_FALSE(std::isnan(sn::gdiGeometry().VerticalPrintOffset));
    ui.script().answerPrint(2000, 2000, 24, 24);
    ui.commit(label, CLABEL_PRINTGDI);
    EXPECT_TRUE(ui.script().empty());
    sn::gdiResetGeometry();
  }
}

// A build that fails is reported; nothing is shown and the page counts as closed.
TEST_F(LabelPage, AFailedBuildIsReportedAndLeavesThePageClosed) {
  rec->panel(sn::SLOT_PARENT) = 9999; // no such panel
  EXPECT_EQ(sn::clabelDisplayPanel(*rec), UIEInvalidPanel);
  EXPECT_EQ(rec->panel(sn::SLOT_CLABEL), -1);
  EXPECT_EQ(sn::clabelIsPanelOpened(), 0);
  EXPECT_EQ(reports(), std::vector<std::string>{report(UIEInvalidPanel)});
}

std::vector<int> &helpShown() {
  static std::vector<int> shown;
  return shown;
}

TEST_F(LabelPage, ContextHelpOnTheControlsThatTakeInput) {
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpShown().push_back(id);
    return 0;
  };
  helpShown().clear();
  open();
  for (int c : {CLABEL_CANVAS, CLABEL_STROFFS, CLABEL_SIZE, CLABEL_OK})
    ui.rightClick(label, c);
  ui.advance(0.1);
  EXPECT_EQ(helpShown(), (std::vector<int>{2257, 2257, 2257}));
  EXPECT_EQ(sn::clabelIsPanelOpened(), 1); // the right click on OK was help only
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

} // namespace
} // namespace sorntest
