// The combination page CMATRIX (527 x 782): the input scaling rows "E1 = factor x (input 1 +
// offset) unit" and "E2 = ..." above the tab control of the two combination outputs. Each
// tab page (360 x 761) reads: quantity n = function and the absolute-value box; the range
// and zoom rows under start and end with the result unit; below, arrows to the Pavib's
// switch and to the analogue output's box with its range. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/cmatrix_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <string>

// One macro serves three lists, the outer page and its two tab pages, because the outer spec
// refers to both inner ones.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CMATRIX_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_CMATRIX1_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_CMATRIX2_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
// Belongs to the outer page, but the second tab also uses it for its switch and its absolute-value
// text.
const CallbackRef kCm{"cmCMATRIX"};
const CallbackRef kCm1{"cmCMATRIX1"};
const CallbackRef kCm2{"cmCMATRIX2"};

using kit::frame;
using kit::text;
// Precision and callback are parameters here because they vary: the scaling factor shows 4
// decimals, the offset 3, and each tab has its own callback.
ControlSpec number(int *g, const char *name, int top, int left, int width, double value, int precision,
                   const CallbackRef &cb, bool dimmed = false) {
  return kit::floatNumber(g, name, top, left, width, value, precision, cb, dimmed);
}
// Measures 90 x 22, and row lays the unit text over the same spot: the button covers 530 to 620,
// the text 534 to 620.
ControlSpec unitButton(int *g, const char *name, int top, int left) {
  return {g, name, CTRL_SQUARE_COMMAND_BUTTON, "V", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_CMD_BUTTON_COLOR, 0xE0E0E0}, {ATTR_HEIGHT, 22}, {ATTR_WIDTH, 90}}};
}

using kit::keep;

// Arrows of 40 x 24 (right) or 24 x 40 (down): a shaft and a head.
const std::string &arrowRight() {
  // The test tells which points belong to the arrow. The shaft is a band around y = 12 up to x =
  // 28; the head starts at x = 26 with a half-height of 14 * 0.7 = 9.8 and narrows to nothing at x
  // = 40. The overlap from 26 to 28 leaves no gap between them. The string is static because arrow
  // hands out its c_str pointer.
  static const std::string s = kit::picture(40, 24, [](double x, double y) {
    return (x < 28 && std::abs(y - 12) < 2) || (x >= 26 && std::abs(y - 12) < (40 - x) * 0.7);
  });
  return s;
}
const std::string &arrowDown() {
  static const std::string s = kit::picture(24, 40, [](double x, double y) {
    return (y > 12 && std::abs(x - 12) < 2) || (y <= 14 && std::abs(x - 12) < y * 0.7);
  });
  return s;
}
// Height and width swap together with the picture, so the control always has the size the picture
// was drawn for: 40 x 24 or 24 x 40.
ControlSpec arrow(int *g, const char *name, int top, int left, bool down) {
  return {g, name, CTRL_PICTURE, "", top, left,
          {{ATTR_HEIGHT, down ? 40 : 24}, {ATTR_WIDTH, down ? 24 : 40},
           {OP_PICTURE, (down ? arrowDown() : arrowRight()).c_str()}}};
}

// One combination output's page; the names carry its number.
struct Page {
  // Filled by position in cmatrix1PageSpec and cmatrix2PageSpec. The members are all int pointers,
  // so the order there has to follow this one exactly; a swap compiles and gives a control another
  // one's id.
  int *frame, *pic2, *sw, *modbus, *num, *pfeil, *out, *oa, *oe, *zoa, *zoe, *decout, *frame9, *unit, *matrix,
      *frame4, *ve, *va, *zoom, *range, *meas11, *outRange, *meas, *eq, *pfeilDown, *pfeilRight, *pic4, *outType,
      *absVal, *absText;
  // prefix becomes the panel's name. n is the suffix of the regular names and also the digit shown
  // after "Ausgang" and "Messgr\xF6sse". The last two names differ in pattern between the pages
  // ("STROUTTYPE1_6" against "STROUTTYPE2"), so they are written out.
  const char *prefix, *n, *meas11Name, *outTypeName;
  const CallbackRef *cm, *swCm; // the page's own callback; the switch's and the absolute-value text's
};

// Both tabs share this layout and differ only in ids, names and callbacks. Names without a suffix,
// such as PICTURE_2 or STREQ1, are the same on both tabs, which works because each tab is a panel
// of its own. The range ends OA and OE are dimmed, the zoom ends ZOA and ZOE below them are not.
std::vector<ControlSpec> pageControls(const Page &p) {
  // On page 2, "ZOA" becomes "ZOA2". keep holds the joined text, since the string built here is
  // gone when the lambda returns.
  auto n = [&](const char *base) { return keep(std::string(base) + p.n); };
  return {
      frame(p.frame, "DECORATION_19", 6, 6, 348, 749, &kCm),
      arrow(p.pic2, "PICTURE_2", 196, 124, true),
      {p.sw, n("SW"), CTRL_HSWITCH, "", 274, 118,
       {{ATTR_CALLBACK_FUNCTION_POINTER, *p.swCm}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 30}, {ATTR_WIDTH, 60}}},
      text(p.modbus, n("STRMODB"), "MODBUS", 280, 30, 80, nullptr, true),
      text(p.num, n("NUM"), p.n, 262, 418, 20, nullptr, true),
      text(p.pfeil, n("STRPFEIL"), "===>", 280, 186, 44, nullptr, true),
      text(p.out, n("STROUT"), "Ausgang ", 262, 306, 110, nullptr, true),
      number(p.oa, n("OA"), 122, 176, 110, 0.0, 3, *p.cm, true),
      number(p.oe, n("OE"), 122, 306, 110, 100.0, 3, *p.cm, true),
      number(p.zoa, n("ZOA"), 156, 176, 110, 0.0, 3, *p.cm),
      number(p.zoe, n("ZOE"), 156, 306, 110, 100.0, 3, *p.cm),
      frame(p.decout, n("DECOUT"), 250, 292, 84, 310),
      frame(p.frame9, "DECORATION_9", 240, 16, 104, 729),
      text(p.unit, n("UNIT"), "mA", 140, 426, 100, nullptr),
      {p.matrix, n("MATRIX"), CTRL_RING, "", 24, 186,
       {{ATTR_CALLBACK_FUNCTION_POINTER, *p.cm}, {ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR}, {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, 300}},
       {{"E1", 1}, {"E2", 2}}},
      frame(p.frame4, "DECORATION_4", 62, 16, 130, 729),
      text(p.ve, n("STRVE"), "Endwert", 98, 306, 120, nullptr, true),
      text(p.va, n("STRVA"), "Anfangswert", 98, 176, 120, nullptr, true),
      text(p.zoom, n("STRZOOM"), "Zoom", 157, 28, 140, nullptr),
      text(p.range, n("RANGE"), "Bereich", 123, 28, 140, nullptr),
      text(p.meas11, p.meas11Name, "Messgr\xF6sse", 72, 28, 260, nullptr, true),
      text(p.outRange, n("STRRANGE"), "4 ... 20mA", 300, 306, 280, nullptr),
      text(p.meas, n("STRMEAS"), "Messgr\xF6sse", 26, 28, 120, nullptr, true),
      text(p.eq, "STREQ1", "=", 26, 166, 14, nullptr, true),
      arrow(p.pfeilDown, keep(std::string("PFEIL") + p.n + "_2"), 200, 430, true),
      arrow(p.pfeilRight, n("PFEIL"), 277, 240, false),
      arrow(p.pic4, "PICTURE_4", 277, 620, false),
      text(p.outType, p.outTypeName, p.n, 26, 150, 14, nullptr, true),
      {p.absVal, n("ABSVAL"), CTRL_SQUARE_CHECK_BOX, "", 27, 520,
       {{ATTR_CALLBACK_FUNCTION_POINTER, *p.cm}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0},
        {ATTR_HEIGHT, 15}, {ATTR_WIDTH, 15}}},
      text(p.absText, n("STRABS"), "Absolutwert", 26, 541, 200, p.swCm),
  };
}

// A combination output's page: the panel its name gives, holding its controls.
PanelSpec pagePanel(const Page &p) {
  // The position is 0, 0 because the page sits inside the tab control, which at 392 x 763 is a
  // little larger than these 360 x 761.
  return PanelSpec{p.prefix, &paviConfigFrame(), "", 0, 0, 360, 761, {{ATTR_BACKCOLOR, kFace}},
                   pageControls(p), {}, {}};
}

} // namespace

const PanelSpec &cmatrix1PageSpec() {
  // The Page is a temporary that dies once the spec is made. What stays behind are the addresses
  // of global ints, string literals and the texts held by keep.
  static const PanelSpec s =
      pagePanel({&CMATRIX1_DECORATION_19, &CMATRIX1_PICTURE_2, &CMATRIX1_SW1, &CMATRIX1_STRMODB1, &CMATRIX1_NUM1,
                 &CMATRIX1_STRPFEIL1, &CMATRIX1_STROUT1, &CMATRIX1_OA1, &CMATRIX1_OE1, &CMATRIX1_ZOA1,
                 &CMATRIX1_ZOE1, &CMATRIX1_DECOUT1, &CMATRIX1_DECORATION_9, &CMATRIX1_UNIT1, &CMATRIX1_MATRIX1,
                 &CMATRIX1_DECORATION_4, &CMATRIX1_STRVE1, &CMATRIX1_STRVA1, &CMATRIX1_STRZOOM1, &CMATRIX1_RANGE1,
                 &CMATRIX1_STRMEAS11, &CMATRIX1_STRRANGE1, &CMATRIX1_STRMEAS1, &CMATRIX1_STREQ1,
                 &CMATRIX1_PFEIL1_2, &CMATRIX1_PFEIL1, &CMATRIX1_PICTURE_4, &CMATRIX1_STROUTTYPE1_6,
                 &CMATRIX1_ABSVAL1, &CMATRIX1_STRABS1,
                 "CMATRIX1", "1", "STRMEAS11", "STROUTTYPE1_6", &kCm1, &kCm1});
  return s;
}

const PanelSpec &cmatrix2PageSpec() {
  // Here the last two callbacks differ: the page's own is kCm2, but the switch and the
  // absolute-value text use the outer page's kCm. On page 1 both are kCm1.
  static const PanelSpec s =
      pagePanel({&CMATRIX2_DECORATION_19, &CMATRIX2_PICTURE_2, &CMATRIX2_SW2, &CMATRIX2_STRMODB2, &CMATRIX2_NUM2,
                 &CMATRIX2_STRPFEIL2, &CMATRIX2_STROUT2, &CMATRIX2_OA2, &CMATRIX2_OE2, &CMATRIX2_ZOA2,
                 &CMATRIX2_ZOE2, &CMATRIX2_DECOUT2, &CMATRIX2_DECORATION_9, &CMATRIX2_UNIT2, &CMATRIX2_MATRIX2,
                 &CMATRIX2_DECORATION_4, &CMATRIX2_STRVE2, &CMATRIX2_STRVA2, &CMATRIX2_STRZOOM2, &CMATRIX2_RANGE2,
                 &CMATRIX2_STRMEAS12, &CMATRIX2_STRRANGE2, &CMATRIX2_STRMEAS2, &CMATRIX2_STREQ1,
                 &CMATRIX2_PFEIL2_2, &CMATRIX2_PFEIL2, &CMATRIX2_PICTURE_4, &CMATRIX2_STROUTTYPE2,
                 &CMATRIX2_ABSVAL2, &CMATRIX2_STRABS2,
                 "CMATRIX2", "2", "STRMEAS12", "STROUTTYPE2", &kCm2, &kCm});
  return s;
}

namespace {

// Stores the address of the panel spec, so it must be given one that lives on, as the static specs
// of the two tab pages do. The tab's caption travels as an attribute.
TabPageSpec page(const PanelSpec &p, const char *label) { return {&p, {{ATTR_LABEL_TEXT, label}}}; }

// One scaling row at top: "En = " factor "x  (" input n "+" offset ")" unit.
struct Row {
  // Filled by position. The member order matches the order in which row returns its controls.
  int *e, *factor, *mul, *input, *num, *plus, *ofs, *close, *unit, *unitText;
  const char *n;
};
// The position of each control in the result is a contract: cmatrixPageSpec picks them by index,
// from 0 for "En = " through 1 for the factor and 6 for the offset to 9 for the unit text.
// Inserting or moving an entry here means renumbering there.
std::vector<ControlSpec> row(const Row &r, int top) {
  auto n = [&](const char *base) { return keep(std::string(base) + r.n); };
  // Static, because the c_str pointer taken from it is put into a spec that outlives the call.
  static const std::string eqs[] = {"E1 = ", "E2 = "};
  const bool one = r.n[0] == '1';
  // Number fields sit on the row's top, texts 2 pixels lower and the button 1 higher: for top 58
  // that is 58, 60 and 57.
  return {
      text(r.e, n("STRE"), eqs[one ? 0 : 1].c_str(), top + 2, 30, 44, &kCm, true),
      number(r.factor, n("FACTOR"), top, 78, 100, 1.0, 4, kCm),
      text(r.mul, n("STRMUL"), "x  (", top + 2, 186, 34, &kCm, true),
      text(r.input, n("STRINPUT"), "Eingang", top + 2, 224, 120, &kCm, true),
      text(r.num, n("STR"), r.n, top + 2, 346, 14, &kCm, true),
      text(r.plus, keep(std::string("STRMUL") + r.n + "_2"), "+", top + 2, 368, 14, &kCm, true),
      number(r.ofs, n("OFS"), top, 388, 100, 0.0, 3, kCm),
      text(r.close, keep(std::string("STRMUL") + r.n + "_3"), ")", top + 2, 494, 12, &kCm, true),
      unitButton(r.unit, n("UNIT"), top - 1, 530),
      text(r.unitText, n("UNITE"), "V", top + 2, 534, 86, &kCm),
  };
}

} // namespace

const PanelSpec &cmatrixPageSpec() {
  static const PanelSpec s = [] {
    static const Row r1{&CMATRIX_STRE1, &CMATRIX_FACTOR1, &CMATRIX_STRMUL1, &CMATRIX_STRINPUT1, &CMATRIX_STR1,
                        &CMATRIX_STRMUL1_2, &CMATRIX_OFS1, &CMATRIX_STRMUL1_3, &CMATRIX_UNIT1, &CMATRIX_UNITE1, "1"};
    static const Row r2{&CMATRIX_STRE2, &CMATRIX_FACTOR2, &CMATRIX_STRMUL2, &CMATRIX_STRINPUT2, &CMATRIX_STR2,
                        &CMATRIX_STRMUL2_2, &CMATRIX_OFS2, &CMATRIX_STRMUL2_3, &CMATRIX_UNIT2, &CMATRIX_UNITE2, "2"};
    // Each row starts 4 pixels below the top of its 30-pixel frame: 58 in the frame at 54, 88 in
    // the one at 84.
    const auto a = row(r1, 58), b = row(r2, 88);
    // In the page's creation order.
    auto at = [](const std::vector<ControlSpec> &v, int i) { return v[static_cast<std::size_t>(i)]; };
    // The two rows are interleaved, so they cannot simply be appended. Each index from 0 to 9 is
    // used once for a and once for b; a control added to row stays off the page until it is listed
    // here too. The index is not range-checked, so it has to stay below the row's length.
    std::vector<ControlSpec> controls = {
        frame(&CMATRIX_DECORATION_3, "DECORATION_3", 6, 6, 515, 770, &kCm),
        {&CMATRIX_CHAN, "CHAN", CTRL_TAB, "", 126, 10, {{ATTR_HEIGHT, 392}, {ATTR_WIDTH, 763}, {OP_TAB_PAGES, 1}},
         {}, nullptr,
         {page(cmatrix1PageSpec(), "Kanal 1"), page(cmatrix2PageSpec(), "Kanal 2")}},
        at(b, 0), at(b, 7), at(a, 7), at(b, 8), at(a, 8), at(b, 5), at(a, 5), at(b, 2), at(a, 2), at(a, 0),
        text(&CMATRIX_STRFACT, "STRFACT", "Eingangsskalierung", 12, 30, 300, &kCm, true),
        at(b, 9), at(a, 9), at(b, 3),
        text(&CMATRIX_STRUNIT, "STRUNIT", "Einheit", 36, 534, 120, &kCm, true),
        text(&CMATRIX_STROFF, "STROFF", "Offset", 36, 392, 96, &kCm, true),
        text(&CMATRIX_STRGAIN, "STRGAIN", "Gain", 36, 82, 96, &kCm, true),
        at(a, 3), at(b, 4), at(a, 4), at(b, 6), at(a, 6), at(b, 1), at(a, 1),
        frame(&CMATRIX_DECORATION_14, "DECORATION_14", 8, 16, 114, 758),
        frame(&CMATRIX_DECORATION_18, "DECORATION_18", 54, 24, 30, 606),
        frame(&CMATRIX_DECORATION_17, "DECORATION_17", 84, 24, 30, 606),
    };
    return PanelSpec{"CMATRIX", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(controls), {}, {}};
  }();
  return s;
}

// Needs a page that is already built: the tab control's id and the switch ids are read from the
// globals, which are still 0 before that.
void cmatrixDressSwitches(int panel) {
  for (int tab = 0; tab < 2; ++tab) {
    int page = -1;
    // A negative result is an error, and that tab is skipped while the other is still handled.
    if (GetPanelHandleFromTabPage(panel, CMATRIX_CHAN, tab, &page) < 0)
      continue;
    // Each switch lives on its tab's panel, not on the outer one, so its id only means something
    // together with the page handle just fetched.
    const int sw = tab == 0 ? CMATRIX1_SW1 : CMATRIX2_SW2;
    SetCtrlAttribute(page, sw, ATTR_OFF_TEXT, "<");
    SetCtrlAttribute(page, sw, ATTR_ON_TEXT, ">");
  }
}

int BuildCMATRIX(int parent) {
  const int panel = builder::buildPanel(cmatrixPageSpec(), parent, paviCallbacks());
  // Only a positive value is a panel handle. Anything else goes back to the caller unchanged,
  // without touching the switches.
  if (panel > 0)
    cmatrixDressSwitches(panel);
  return panel;
}
// Builds the tab page as a panel by itself, with the same spec and id ints as inside CMATRIX. The
// switch texts are not set on this path, because cmatrixDressSwitches reaches its panels through
// the tab control.
int BuildCMATRIX1(int parent) { return builder::buildPanel(cmatrix1PageSpec(), parent, paviCallbacks()); }
int BuildCMATRIX2(int parent) { return builder::buildPanel(cmatrix2PageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
