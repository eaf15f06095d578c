// The LED page CLED (the designations of LEDs A, B and C, the twelve functions of LEDs A and
// B in five groups) and the float-register page CFLOAT (the 60 float registers of the Modbus
// image in one list). Reviewed data for the builder engine on the Sorn page frame; texts are
// Windows-1252.
#include "qxm/sorn/panels/cled.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

#include <array>

namespace qxm::sorn {

// Describes two pages as data: describeLed and describeFloat each fill a PanelSpec taken from
// notebookPage, and cledPanel and cfloatPanel hand out the results by reference. The address of a
// global int defined here goes into each control's spec together with the control's name. The LED
// page is largely computed: constants fix the columns, rowTop fixes the function rows, and
// parallel arrays give pointer, name and text for one index. The float page has a single list box,
// which gets no items here.
#define QXM_SORN_CLED_DEFINE(n) int CLED_##n = 0;
// The list macro applies the define to each control name, so one list yields ints such as
// CLED_BA0, all starting at 0. The specs keep their addresses, which is why they are globals and
// not locals of describeLed.
QXM_SORN_CLED_CONTROLS(QXM_SORN_CLED_DEFINE)
#undef QXM_SORN_CLED_DEFINE
#define QXM_SORN_CFLOAT_DEFINE(n) int CFLOAT_##n = 0;
QXM_SORN_CFLOAT_CONTROLS(QXM_SORN_CFLOAT_DEFINE)
#undef QXM_SORN_CFLOAT_DEFINE

namespace {

using namespace builder;

using makers::kWhite;

// Where the LED page's blocks stand (both centred in the outer frame).
constexpr int kDesignationLeft = 200; // the boxes of rows A, B, C
constexpr int kDesignationTop = 44;
// Equal to the height 30 written out for the row boxes in describeLed, so the boxes at 44, 74 and
// 104 touch without a gap. A new pitch needs the same new height.
constexpr int kDesignationPitch = 30;
// With the box width of 500 the centre lies at 390, the same as 200 plus half of 380 for the
// designation boxes. A change of width must move the left edge by half of it.
constexpr int kGroupLeft = 140; // the group boxes of the function rows
constexpr int kFunctionTop = 178;
constexpr int kFunctionPitch = 25;
// The columns follow from this one: A at 260, B at 300, the function texts at 340 and the
// qualifiers at 450.
constexpr int kColumnA = kGroupLeft + 120; // the LED A boxes; B, texts and qualifiers follow
constexpr int kColumnPitch = 40;
constexpr int kQualifierGap = 110;

// A text message 15 high: a heading in bold 12 pt "NIDialog" with the page's callback, a row
// text in the default font.
ControlSpec text(int *g, const char *name, const char *value, int top, int left, int width, const char *callback) {
  // The callback doubles as the style switch: a null one means a row text, whose font and size are
  // left as Omit and whose bold is 0. Giving a row text a callback would therefore also turn it
  // into a heading.
  const bool heading = callback != nullptr;
  return makers::text(g, name, value, top, left, width, 15,
                      {makers::callback(callback), makers::face(heading ? Value{"NIDialog"} : Value{Omit{}},
                                                                heading ? Value{12} : Value{Omit{}}, heading ? 1 : 0)});
}

ControlSpec decoration(int *g, const char *name, int style, int top, int left, int width, int height,
                       const char *callback) {
  return makers::frame(g, name, style, top, left, width, height, makers::callback(callback));
}

ControlSpec field(int *g, const char *name, int top, int left, bool dimmed) {
  // An enabled field leaves ATTR_DIMMED as Omit and does not set it to 0; just the dimmed one
  // carries a value.
  return {g,
          name,
          CTRL_STRING,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCLED"}},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_DIMMED, dimmed ? Value{1} : Value{Omit{}}},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_DFLT_VALUE, ""},
           {ATTR_WIDTH, 300}}};
}

ControlSpec box(int *g, const char *name, int top, int left) {
  // Both state colours are the same white, so the colour does not tell a set box from a clear one.
  return {g,
          name,
          CTRL_SQUARE_CHECK_BOX,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCLED"}},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_ON_COLOR, kWhite},
           {ATTR_OFF_COLOR, kWhite},
           {ATTR_DFLT_VALUE, 0},
           {ATTR_HEIGHT, 15},
           {ATTR_WIDTH, 15}}};
}

// Rows count from 0: row 0 is at 178 and row 11 at 453. The row is not checked against the twelve
// that exist.
int rowTop(int row) { return kFunctionTop + kFunctionPitch * row; }

// The function rows' groups: first row, rows, box height, box, heading and its text.
struct Group {
  int first;
  int rows;
  // Stated by hand and measured from 4 above the first row. For two rows, 48 runs from 174 to 222,
  // and the next group starts at 224.
  int height;
  int *box;
  const char *boxName;
  int *heading;
  const char *headingName;
  const char *headingText;
};

PanelSpec describeLed() {
  static const char *const cm = "cmCLED";
  PanelSpec p = notebookPage("CLED");
  // The assignment replaces the whole list, so it has to come before the push_back calls.
  p.controls = {
      decoration(&CLED_DECORATION_53, "DECORATION_53", CTRL_FRAME_DECORATION, 8, 8, 765, 495, cm),
      text(&CLED_STRLEDS, "STRLEDS", "LED", kDesignationTop - 22, kDesignationLeft + 4, 27, cm),
      text(&CLED_STRDESC, "STRDESC", "Bezeichnung", kDesignationTop - 22, kDesignationLeft + 40, 76, cm),
  };
  // Index n means the same row in all these arrays, 0 for A to 2 for C. A changed order in one of
  // them would pair a control's int with another control's name or text.
  int *const rowBoxes[3] = {&CLED_DECORATION_58, &CLED_DECORATION_59, &CLED_DECORATION_60};
  const char *const rowBoxNames[3] = {"DECORATION_58", "DECORATION_59", "DECORATION_60"};
  int *const letters[3] = {&CLED_STRLEDS_4, &CLED_STRLEDB2, &CLED_STRLEDC2};
  const char *const letterNames[3] = {"STRLEDS_4", "STRLEDB2", "STRLEDC2"};
  const char *const letterTexts[3] = {"A", "B", "C"};
  int *const fields[3] = {&CLED_STRLEDA, &CLED_STRLEDB, &CLED_STRLEDC};
  const char *const fieldNames[3] = {"STRLEDA", "STRLEDB", "STRLEDC"};
  // One loop for each kind keeps the list grouped as boxes, letters, fields. For row B (n = 1) the
  // box is at 74, its letter at 82 and its field at 79.
  for (int n = 0; n < 3; ++n)
    p.controls.push_back(decoration(rowBoxes[n], rowBoxNames[n], CTRL_BOX_DECORATION,
                                    kDesignationTop + kDesignationPitch * n, kDesignationLeft, 380, 30, nullptr));
  for (int n = 0; n < 3; ++n)
    p.controls.push_back(text(letters[n], letterNames[n], letterTexts[n], kDesignationTop + kDesignationPitch * n + 8,
                              kDesignationLeft + 10, 11, cm));
  for (int n = 0; n < 3; ++n)
    p.controls.push_back(
        field(fields[n], fieldNames[n], kDesignationTop + kDesignationPitch * n + 5, kDesignationLeft + 40, n == 2));

  // This gives 148, which is 14 below the end of the last designation box at 134.
  const int headTop = rowTop(0) - 30;
  // The 2 centres a letter 11 wide over a check box 15 wide: 262 to 273 over 260 to 275.
  p.controls.push_back(text(&CLED_STRLEDS_2, "STRLEDS_2", "A", headTop, kColumnA + 2, 11, cm));
  p.controls.push_back(text(&CLED_STRLEDS_3, "STRLEDS_3", "B", headTop, kColumnA + kColumnPitch + 2, 11, cm));
  p.controls.push_back(text(&CLED_STRFUNC, "STRFUNC", "Funktion", headTop, kColumnA + 2 * kColumnPitch, 57, cm));
  // The groups must cover rows 0 to 11 without gap or overlap: each first row is the previous
  // first row plus its number of rows, up to 8 + 4 = 12.
  const Group groups[5] = {
      {0, 2, 48, &CLED_DECORATION, "DECORATION", &CLED_STRUSB, "STRUSB", "USB"},
      {2, 2, 48, &CLED_DECORATION_54, "DECORATION_54", &CLED_STRMODB, "STRMODB", "Modbus"},
      {4, 2, 48, &CLED_DECORATION_55, "DECORATION_55", &CLED_STRSTATE1, "STRSTATE1", "Zustand"},
      {6, 2, 48, &CLED_DECORATION_56, "DECORATION_56", &CLED_STRSTATE2, "STRSTATE2", "Zustand"},
      {8, 4, 111, &CLED_DECORATION_57, "DECORATION_57", &CLED_STRSTATE3, "STRSTATE3", "Zustand"},
  };
  for (const Group &g : groups)
    p.controls.push_back(
        decoration(g.box, g.boxName, CTRL_BOX_DECORATION, rowTop(g.first) - 4, kGroupLeft, 500, g.height, nullptr));
  for (const Group &g : groups)
    p.controls.push_back(text(g.heading, g.headingName, g.headingText, rowTop(g.first), kGroupLeft + 10, 60, cm));

  // The suffix is the row in decimal, so BA10 is row 10. Pointers and names stand in separate
  // arrays and must stay in the same order.
  static const std::array<int *, 12> a = {&CLED_BA0, &CLED_BA1, &CLED_BA2, &CLED_BA3, &CLED_BA4,  &CLED_BA5,
                                          &CLED_BA6, &CLED_BA7, &CLED_BA8, &CLED_BA9, &CLED_BA10, &CLED_BA11};
  static const std::array<int *, 12> b = {&CLED_BB0, &CLED_BB1, &CLED_BB2, &CLED_BB3, &CLED_BB4,  &CLED_BB5,
                                          &CLED_BB6, &CLED_BB7, &CLED_BB8, &CLED_BB9, &CLED_BB10, &CLED_BB11};
  static const std::array<int *, 12> s = {&CLED_SB0, &CLED_SB1, &CLED_SB2, &CLED_SB3, &CLED_SB4,  &CLED_SB5,
                                          &CLED_SB6, &CLED_SB7, &CLED_SB8, &CLED_SB9, &CLED_SB10, &CLED_SB11};
  static const char *const aNames[12] = {"BA0", "BA1", "BA2", "BA3", "BA4",  "BA5",
                                         "BA6", "BA7", "BA8", "BA9", "BA10", "BA11"};
  static const char *const bNames[12] = {"BB0", "BB1", "BB2", "BB3", "BB4",  "BB5",
                                         "BB6", "BB7", "BB8", "BB9", "BB10", "BB11"};
  static const char *const sNames[12] = {"SB0", "SB1", "SB2", "SB3", "SB4",  "SB5",
                                         "SB6", "SB7", "SB8", "SB9", "SB10", "SB11"};
  // These texts repeat, so a row is identified by its group heading and, from row 4 on, by the
  // qualifier beside it.
  static const char *const functions[12] = {"Rx",           "Tx",           "Rx",          "Tx",
                                            "Logikausgang", "Logikausgang", "Relais",      "Relais",
                                            "Pulsausgang",  "Pulsausgang",  "Pulsausgang", "Pulsausgang"};
  for (int i = 0; i < 12; ++i)
    p.controls.push_back(box(a[i], aNames[i], rowTop(i), kColumnA));
  for (int i = 0; i < 12; ++i)
    p.controls.push_back(box(b[i], bNames[i], rowTop(i), kColumnA + kColumnPitch));
  for (int i = 0; i < 12; ++i)
    p.controls.push_back(text(s[i], sNames[i], functions[i], rowTop(i), kColumnA + 2 * kColumnPitch, 90, nullptr));
  // Entry i belongs to row 4 + i, as rows 0 to 3 have no qualifier. Entry 2, for example, lands at
  // rowTop(6) = 328 and makes "Relais" there "Relais 1".
  const struct {
    int *g;
    const char *name;
    const char *text;
  } qualifiers[8] = {{&CLED_S1, "S1", "1"},     {&CLED_S2, "S2", "2"},     {&CLED_S12, "S12", "1"},
                     {&CLED_S22, "S22", "2"},   {&CLED_STRA, "STRA", "A"}, {&CLED_STRB, "STRB", "B"},
                     {&CLED_STRC, "STRC", "C"}, {&CLED_STRD, "STRD", "D"}};
  for (int i = 0; i < 8; ++i)
    p.controls.push_back(text(qualifiers[i].g, qualifiers[i].name, qualifiers[i].text, rowTop(4 + i),
                              kColumnA + 2 * kColumnPitch + kQualifierGap, 11, nullptr));
  return p;
}

PanelSpec describeFloat() {
  static const char *const cm = "cmCFLOAT";
  PanelSpec p = notebookPage("CFLOAT");
  // The list box ends at 483 and 742, inside the frame's 501 and 763. Its item values are unsigned
  // 16-bit.
  p.controls = {
      decoration(&CFLOAT_DECORATION_53, "DECORATION_53", CTRL_FRAME_DECORATION, 13, 13, 750, 488, cm),
      text(&CFLOAT_STRMEASVAL, "STRMEASVAL", "Messgr\xF6ssen", 23, 34, 76, cm),
      {&CFLOAT_MEASTYPES,
       "MEASTYPES",
       CTRL_LIST_BOX,
       "",
       48,
       34,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cm}},
        {ATTR_DATA_TYPE, VAL_UNSIGNED_SHORT_INTEGER},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_TEXT_BGCOLOR, kWhite},
        {ATTR_HEIGHT, 435},
        {ATTR_WIDTH, 708}}},
  };
  return p;
}

} // namespace

const PanelSpec &cledPanel() { return panels::describedOnce<describeLed>(); }
const PanelSpec &cfloatPanel() { return panels::describedOnce<describeFloat>(); }

} // namespace qxm::sorn
