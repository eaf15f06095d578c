// The measured-values panel VMEAS of a Kiv device as data for the builder engine; texts are
// Windows-1252. Rows in creation order (the ids follow from it).
// clang-format off
#include "qxm/kiv/panels/vmeas.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/ui/constants.h"

namespace qxm::kiv {

// In this file the list macro only defines the globals. The creation order comes from the rows in
// describe(), so a new control needs an entry in the list, a row there and a value at the same
// place in kTab.
#define QXM_KIV_VMEAS_DEFINE(n) int VMEAS_##n = 0;
QXM_KIV_VMEAS_CONTROLS(QXM_KIV_VMEAS_DEFINE)
#undef QXM_KIV_VMEAS_DEFINE

namespace {

using namespace builder;
using panels::measpanel::K;

constexpr int kTransparent = 0x1000000;
constexpr const char *kDialog = "NIDialog";
// Held as a CallbackRef, ready to be used as a setting's value in the kind settings and in single
// rows.
const CallbackRef kCm{"cmVMEAS"};
// One background per quantity. A value and the unit box beside it get the same constant, so they
// look like one field; change the colour here and both follow.
constexpr int kVoltageBg = 0xCCFFFF, kCurrentBg = 0xFFCCCC, kPowerBg = 0xFFFFCC, kFreqBg = 0xCCFF99;

// The start picture on the canvas: one pixel in the canvas colour (the canvas stays plain
// until the first sample is drawn).
const char *const kStartPicture = "\"1 1 1 1\"\n\"a c #ECE9D8\"\n\"a\"\n";

// Returns what the controls of one kind have in common, so that a row in describe() states only
// its place and what differs. A row may name a code again to give it another value, as UNBU does
// with ATTR_WIDTH and ATTR_DATA_TYPE.
std::vector<Op> kindSettings(K k) {
  switch (k) {
  // The width of 65 is matched to the table at the lower left, whose columns are 70 to 74 px
  // apart: P starts at 50 and ends at 115, Q starts at 120.
  case K::Num: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, 4}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_WIDTH, 65}};
  // The width of 30 suits the unit boxes, which are the most frequent use; the wider boxes give
  // their own, such as 66 below the table heads. The kind has no callback, so TIME and DATE add it
  // in their rows. They also name font and size again, with Omit{} in place of a value.
  case K::Str: return {{ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_DFLT_VALUE, ""}, {ATTR_WIDTH, 30}};
  // The ground is transparent unless the row gives a colour, as bus() does. The size and the text
  // itself always come from the row.
  case K::Text: return {{ATTR_TEXT_BGCOLOR, kTransparent}};
  // The buttons are stacked 28 px apart (START 394, STOP 422, CLOSE 450), so the height of 25
  // leaves a gap of 3 px.
  case K::Button: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, 25}, {ATTR_WIDTH, 72}};
  // Check boxes start hidden, and so do the texts made by check() beside them. Whoever shows the
  // one must show the other as well.
  case K::Check: return {{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_OFF_COLOR, kTransparent}};
  // The start value and the colours are not set here but in the rows: KLED starts with 0 and LED
  // with 1.
  case K::Led: return {{OP_DEFAULT, 1}, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 20}};
  // The slide lies at top 488, so its height of 11 takes it to 499, just inside the panel height
  // of 503.
  case K::Slide: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_WIDTH, 730}, {ATTR_HEIGHT, 11}};
  // The interval is in seconds.
  case K::Timer: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 2.0}};
  // The background is the same colour as the single pixel of kStartPicture, so the two have to be
  // changed together or the start picture shows as a patch. The canvas is 174 px square and sits 7
  // px inside the top and left edges of the frame RAHMEN1_2 (287, 487).
  case K::Canvas: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_PICT_BGCOLOR, 0xECE9D8}, {ATTR_WIDTH, 174}, {ATTR_HEIGHT, 174}, {OP_PICTURE, kStartPicture}};
  // The rows give the size, because the same kind draws the horizontal bus lines (600 x 5) and the
  // vertical links (5 px wide). Their ends are worked out to meet: LINE1N starts at 33, inside
  // LINE1 (29 to 34), and ends at 33 + 211 = 244, the lower edge of NEUTRAL (239 + 5).
  case K::Line: return {{ATTR_FRAME_COLOR, 0x808080}};
  // These boxes mark where a vertical line meets a bus line. V11 covers 25 to 38, which has the
  // same middle as LINE1 (29 to 34), and all of them are placed 4 px above their bus line. Moving
  // a line means moving its boxes.
  case K::SmallBox: return {{ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_WIDTH, 12}, {ATTR_HEIGHT, 13}};
  // Only the edge colour is common; each frame has its own size in its row.
  case K::Frame: return {{ATTR_FRAME_COLOR, 0xECE9D8}};
  // A kind without a case gets no common settings. That is so for K::Switch, which is why the row
  // of ANSCHL spells out everything, its callback, mode and default included.
  default: return {};
  }
}

// Makes one control from a row's place, kind and own settings; it is given kindSettings to get the
// common part. The short name keeps the rows below readable as a table.
const panels::measpanel::RowMaker c{kindSettings};

// Texts: the column and row heads, the bus names, the check block.
std::vector<Op> head(const char *text, int w) { return {{ATTR_WIDTH, w}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, text}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}; }
// Differs from head() in its larger type and in its face-coloured ground, which takes the place of
// the transparent one of K::Text. The widest name ends at 133 + 23 = 156, just before the bus
// lines start at 160.
std::vector<Op> bus(const char *text, int w) { return {{ATTR_WIDTH, w}, {ATTR_HEIGHT, 22}, {ATTR_DFLT_VALUE, text}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 16}, {ATTR_TEXT_BOLD, 1}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}}; }
// Texts of the check block at the left. They start hidden like the check boxes.
std::vector<Op> check(const char *text, int w, bool callback, bool big = false) {
  std::vector<Op> ops{{ATTR_WIDTH, w}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, text}, {ATTR_VISIBLE, 0}};
  // K::Text has no callback, so a text that reacts to the user has to ask for it: the four texts
  // beside the check boxes and "Klemmen" do, "OK" and "%" do not.
  if (callback)
    ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, kCm});
  // The bold form, used for "Klemmen" and "OK". The other texts keep the control's own font.
  if (big) {
    ops.push_back({ATTR_TEXT_FONT, kDialog});
    ops.push_back({ATTR_TEXT_POINT_SIZE, 12});
    ops.push_back({ATTR_TEXT_BOLD, 1});
  }
  return ops;
}
// The default width repeats the one of K::Str, so the short form fits the units beside the values.
// The boxes below the table heads pass 66, about the width of the 65 px values under them.
std::vector<Op> unit(int bg, int width = 30) { return {{ATTR_WIDTH, width}, {ATTR_TEXT_BGCOLOR, bg}}; }
// A value with its label to the left (3 px lower) or above.
std::vector<Op> value(int bg, int labelTop = 0, int labelLeft = 0) {
  // The background is always set; the label's place follows only when one is given.
  std::vector<Op> ops{{ATTR_TEXT_BGCOLOR, bg}};
  // Zero for both means "no place given". One value other than zero is enough to set both, so a
  // label at the left edge (0) is still possible. The numbers are panel positions, not offsets:
  // U12 at 47, 270 has its label at 50, 237, and I1 at 22, 590 has it above at 5, 610. Moving a
  // value therefore means changing its label numbers too.
  if (labelTop || labelLeft) {
    ops.push_back({ATTR_LABEL_LEFT, labelLeft});
    ops.push_back({ATTR_LABEL_TOP, labelTop});
  }
  return ops;
}
// Settings of a value in the table at the lower left; all its columns share the power colour.
std::vector<Op> table(int precision = 0) {
  std::vector<Op> ops{{ATTR_TEXT_BGCOLOR, kPowerBg}};
  // 0 means that the control's own precision is kept, so this function cannot ask for zero
  // decimals. The PF, QF and LF columns pass 3; P, Q and S pass nothing.
  if (precision)
    ops.push_back({ATTR_PRECISION, precision});
  return ops;
}

// Fills head, controls and tab positions. Unlike the other two panels it sets no z positions.
PanelSpec describe() {
  PanelSpec p{"VMEAS", &kivVisuFrame(), "Momentanwerte", 82, 96, 503, 769, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VMEAS");
  // The place of a row in this list matters twice: it sets the creation order, and it pairs the
  // row with the kTab value of the same index. A row put in the middle moves every later one on by
  // one, so kTab needs its new value at the same place. The numbers after the label are top, then
  // left. Values in a table row are 1 or 2 px apart in top from column to column, so take the
  // numbers from the neighbour in the same column when adding one.
  p.controls = {
      c(&VMEAS_NEUTRAL, "NEUTRAL", K::Line, "", 239, 160, {{ATTR_WIDTH, 600}, {ATTR_HEIGHT, 5}}),
      c(&VMEAS_LINE3, "LINE3", K::Line, "", 129, 160, {{ATTR_WIDTH, 600}, {ATTR_HEIGHT, 5}}),
      c(&VMEAS_LINE2, "LINE2", K::Line, "", 79, 160, {{ATTR_WIDTH, 600}, {ATTR_HEIGHT, 5}}),
      c(&VMEAS_LINE1, "LINE1", K::Line, "", 29, 160, {{ATTR_WIDTH, 600}, {ATTR_HEIGHT, 5}}),
      c(&VMEAS_STRLF, "STRLF", K::Text, "", 292, 427, head("LF", 20)),
      c(&VMEAS_STRQF, "STRQF", K::Text, "", 292, 357, head("QF", 23)),
      c(&VMEAS_STRPF, "STRPF", K::Text, "", 292, 283, head("PF", 22)),
      c(&VMEAS_STRS, "STRS", K::Text, "", 292, 215, head("S", 13)),
      c(&VMEAS_STRQ, "STRQ", K::Text, "", 292, 145, head("Q", 14)),
      c(&VMEAS_STRP, "STRP", K::Text, "", 292, 73, head("P", 13)),
      c(&VMEAS_SYS, "SYS", K::Text, "", 347, 18, head("Sys", 29)),
      c(&VMEAS_L1_2, "L1_2", K::Text, "", 375, 18, head("L1", 19)),
      c(&VMEAS_L2_2, "L2_2", K::Text, "", 405, 18, head("L2", 19)),
      c(&VMEAS_SKLEMM, "SKLEMM", K::Text, "", 40, 17, check("Klemmen", 53, true, true)),
      c(&VMEAS_SOK, "SOK", K::Text, "", 63, 39, check("OK", 20, false, true)),
      c(&VMEAS_SPERC, "SPERC", K::Text, "", 167, 72, check("%", 11, false)),
      c(&VMEAS_SNULL, "SNULL", K::Text, "", 143, 38, check("Nulleiter", 41, true)),
      c(&VMEAS_SVERP, "SVERP", K::Text, "", 123, 38, check("verpolt", 35, true)),
      c(&VMEAS_SOPEN, "SOPEN", K::Text, "", 83, 38, check("offen", 27, true)),
      c(&VMEAS_SVERT, "SVERT", K::Text, "", 103, 38, check("vertauscht", 53, true)),
      c(&VMEAS_L1, "L1", K::Text, "", 21, 133, bus("L1", 23)),
      c(&VMEAS_KLED, "KLED", K::Led, "", 60, 15, {{ATTR_VISIBLE, 0}, {ATTR_DFLT_VALUE, 0}, {ATTR_ON_COLOR, 0xFF0000}, {ATTR_OFF_COLOR, 0x00CC00}}),
      c(&VMEAS_LED, "LED", K::Led, "", 287, 731, {{ATTR_DFLT_VALUE, 1}, {ATTR_ON_COLOR, 0x00CC00}, {ATTR_OFF_COLOR, 0xC0C0C0}}),
      c(&VMEAS_L2, "L2", K::Text, "", 71, 133, bus("L2", 23)),
      c(&VMEAS_L3, "L3", K::Text, "", 121, 133, bus("L3", 23)),
      c(&VMEAS_N, "N", K::Text, "", 231, 138, bus("N", 15)),
      c(&VMEAS_STOP, "STOP", K::Button, "stopp", 422, 687, {{ATTR_DIMMED, 1}}),
      c(&VMEAS_ULF, "ULF", K::Str, "", 312, 406, unit(0xE0E0E0, 66)),
      c(&VMEAS_ANSCHL, "ANSCHL", K::Switch, "Anschluss", 208, 17,
        {{ATTR_WIDTH, 70}, {ATTR_HEIGHT, 25}, {ATTR_LABEL_LEFT, 22}, {ATTR_LABEL_TOP, 191}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 1},
         {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0xCCFFCC}, {ATTR_OFF_COLOR, 0xCCFFCC}, {ATTR_ON_TEXT, "beenden"}, {ATTR_OFF_TEXT, "\xFC""berpr\xFC""fen"}}),
      c(&VMEAS_START, "START", K::Button, "start", 394, 687),
      c(&VMEAS_UQF, "UQF", K::Str, "", 312, 336, unit(0xE0E0E0, 66)),
      c(&VMEAS_CLOSE, "CLOSE", K::Button, "schliessen", 450, 687),
      c(&VMEAS_UPF, "UPF", K::Str, "", 312, 262, unit(0xE0E0E0, 66)),
      c(&VMEAS_US, "US", K::Str, "", 312, 189, unit(0xE0E0E0, 66)),
      c(&VMEAS_UQ, "UQ", K::Str, "", 312, 119, unit(0xE0E0E0, 66)),
      c(&VMEAS_UP, "UP", K::Str, "", 312, 49, unit(0xE0E0E0, 66)),
      c(&VMEAS_F, "F", K::Str, "F", 209, 489, {{ATTR_WIDTH, 65}, {ATTR_LABEL_LEFT, 472}, {ATTR_LABEL_TOP, 212}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_TEXT_BGCOLOR, kFreqBg}, {ATTR_DFLT_VALUE, "Hz"}}),
      c(&VMEAS_UF, "UF", K::Str, "", 208, 557, {{ATTR_WIDTH, 30}, {ATTR_TEXT_BGCOLOR, kFreqBg}, {ATTR_DFLT_VALUE, "Hz"}}),
      c(&VMEAS_TIME, "TIME", K::Str, "Time", 371, 687, {{ATTR_WIDTH, 65}, {ATTR_LABEL_LEFT, 687}, {ATTR_LABEL_TOP, 355}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_FRAME_COLOR, 0xC0C0C0}, {ATTR_TEXT_FONT, Omit{}}, {ATTR_TEXT_POINT_SIZE, Omit{}}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMEAS_UUNE, "UUNE", K::Str, "", 259, 486, unit(kVoltageBg)),
      c(&VMEAS_UU, "UU", K::Str, "", 164, 557, unit(kVoltageBg)),
      c(&VMEAS_UIN, "UIN", K::Str, "", 231, 697, unit(kCurrentBg)),
      c(&VMEAS_UUMEAN, "UUMEAN", K::Str, "", 258, 337, unit(kVoltageBg)),
      c(&VMEAS_UU3N, "UU3N", K::Str, "", 158, 427, unit(kVoltageBg)),
      // A four-digit year needs 78 px in the date field (65 cut it); the time field keeps 65.
      c(&VMEAS_DATE, "DATE", K::Str, "Date", 333, 687, {{ATTR_WIDTH, 78}, {ATTR_LABEL_LEFT, 687}, {ATTR_LABEL_TOP, 315}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_FRAME_COLOR, 0xC0C0C0}, {ATTR_TEXT_FONT, Omit{}}, {ATTR_TEXT_POINT_SIZE, Omit{}}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMEAS_UI, "UI", K::Str, "", 165, 727, unit(kCurrentBg)),
      c(&VMEAS_UI3, "UI3", K::Str, "", 122, 727, unit(kCurrentBg)),
      c(&VMEAS_UI2, "UI2", K::Str, "", 72, 727, unit(kCurrentBg)),
      c(&VMEAS_UIMEAN, "UIMEAN", K::Str, "", 258, 697, unit(kCurrentBg)),
      c(&VMEAS_UI1, "UI1", K::Str, "", 22, 727, unit(kCurrentBg)),
      c(&VMEAS_UU31, "UU31", K::Str, "", 46, 507, unit(kVoltageBg)),
      c(&VMEAS_UU23, "UU23", K::Str, "", 96, 427, unit(kVoltageBg)),
      c(&VMEAS_UU12, "UU12", K::Str, "", 46, 337, unit(kVoltageBg)),
      c(&VMEAS_UU2N, "UU2N", K::Str, "", 198, 337, unit(kVoltageBg)),
      c(&VMEAS_UU1N, "UU1N", K::Str, "", 158, 247, unit(kVoltageBg)),
      c(&VMEAS_LINE1N, "LINE1N", K::Line, "", 33, 214, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 211}}),
      c(&VMEAS_V11, "V11", K::SmallBox, "", 25, 211),
      c(&VMEAS_VN1, "VN1", K::SmallBox, "", 235, 211),
      c(&VMEAS_V21, "V21", K::SmallBox, "", 75, 301),
      c(&VMEAS_V32, "V32", K::SmallBox, "", 125, 471),
      c(&VMEAS_VN2, "VN2", K::SmallBox, "", 235, 301),
      c(&VMEAS_LINE3N, "LINE3N", K::Line, "", 131, 394, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 113}}),
      c(&VMEAS_V31, "V31", K::SmallBox, "", 125, 391),
      c(&VMEAS_VN3, "VN3", K::SmallBox, "", 235, 391),
      c(&VMEAS_LINE12, "LINE12", K::Line, "", 31, 304, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 51}}),
      c(&VMEAS_V12, "V12", K::SmallBox, "", 25, 301),
      c(&VMEAS_LINE23, "LINE23", K::Line, "", 81, 394, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 51}}),
      c(&VMEAS_LINE31, "LINE31", K::Line, "", 31, 474, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 103}}),
      c(&VMEAS_V22, "V22", K::SmallBox, "", 75, 391),
      c(&VMEAS_V13, "V13", K::SmallBox, "", 25, 471),
      c(&VMEAS_LINE2N, "LINE2N", K::Line, "", 82, 304, {{ATTR_WIDTH, 5}, {ATTR_HEIGHT, 162}}),
      c(&VMEAS_L3_2, "L3_2", K::Text, "", 435, 18, head("L3", 19)),
      c(&VMEAS_RAHMEN1_2, "RAHMEN1_2", K::Frame, "", 287, 487, {{ATTR_WIDTH, 189}, {ATTR_HEIGHT, 189}}),
      c(&VMEAS_RAHMEN1_3, "RAHMEN1_3", K::Frame, "", 30, 5, {{ATTR_WIDTH, 120}, {ATTR_HEIGHT, 220}}),
      c(&VMEAS_RAHMEN1, "RAHMEN1", K::Frame, "", 288, 5, {{ATTR_WIDTH, 473}, {ATTR_HEIGHT, 186}}),
      c(&VMEAS_TIMER, "TIMER", K::Timer, "", 326, 562, {{ATTR_WIDTH, 38}, {ATTR_HEIGHT, 38}}),
      c(&VMEAS_VECTOR, "VECTOR", K::Canvas, "", 294, 494),
      c(&VMEAS_Q3, "Q3", K::Num, "", 434, 120, table()),
      c(&VMEAS_Q2, "Q2", K::Num, "", 404, 120, table()),
      c(&VMEAS_Q1, "Q1", K::Num, "", 374, 120, table()),
      c(&VMEAS_Q, "Q", K::Num, "", 344, 120, table()),
      c(&VMEAS_LF3, "LF3", K::Num, "", 435, 408, table(3)),
      c(&VMEAS_LF2, "LF2", K::Num, "", 405, 408, table(3)),
      c(&VMEAS_LF1, "LF1", K::Num, "", 375, 408, table(3)),
      c(&VMEAS_LF, "LF", K::Num, "", 345, 408, table(3)),
      c(&VMEAS_S3, "S3", K::Num, "", 433, 192, table()),
      c(&VMEAS_S2, "S2", K::Num, "", 403, 192, table()),
      c(&VMEAS_QF3, "QF3", K::Num, "", 435, 338, table(3)),
      c(&VMEAS_QF2, "QF2", K::Num, "", 405, 338, table(3)),
      c(&VMEAS_QF1, "QF1", K::Num, "", 375, 338, table(3)),
      c(&VMEAS_QF, "QF", K::Num, "", 345, 338, table(3)),
      c(&VMEAS_S1, "S1", K::Num, "", 373, 192, table()),
      c(&VMEAS_S, "S", K::Num, "", 343, 192, table()),
      c(&VMEAS_PF3, "PF3", K::Num, "", 435, 264, table(3)),
      c(&VMEAS_PF2, "PF2", K::Num, "", 405, 264, table(3)),
      c(&VMEAS_PF1, "PF1", K::Num, "", 375, 264, table(3)),
      c(&VMEAS_PF, "PF", K::Num, "", 345, 264, table(3)),
      c(&VMEAS_P3, "P3", K::Num, "", 434, 50, table()),
      c(&VMEAS_P2, "P2", K::Num, "", 404, 50, table()),
      c(&VMEAS_P1, "P1", K::Num, "", 374, 50, table()),
      c(&VMEAS_P, "P", K::Num, "", 344, 50, table()),
      c(&VMEAS_UMEAN, "UMEAN", K::Num, "Um", 259, 270, value(kVoltageBg, 262, 243)),
      c(&VMEAS_U2N, "U2N", K::Num, "U2N", 199, 270, value(kVoltageBg, 202, 237)),
      c(&VMEAS_UNE, "UNE", K::Num, "UNE", 260, 419, value(kVoltageBg, 263, 386)),
      c(&VMEAS_U, "U", K::Num, "U", 165, 490, value(kVoltageBg, 168, 473)),
      c(&VMEAS_U3N, "U3N", K::Num, "U3N", 159, 360, value(kVoltageBg, 162, 327)),
      c(&VMEAS_U1N, "U1N", K::Num, "U1N", 159, 180, value(kVoltageBg, 162, 147)),
      c(&VMEAS_U23, "U23", K::Num, "U23", 97, 360, value(kVoltageBg, 100, 327)),
      c(&VMEAS_U31, "U31", K::Num, "U31", 47, 440, value(kVoltageBg, 50, 407)),
      c(&VMEAS_IMEAN, "IMEAN", K::Num, "Im", 259, 630, value(kCurrentBg, 262, 607)),
      c(&VMEAS_IN, "IN", K::Num, "IN", 232, 630, value(kCurrentBg, 215, 650)),
      c(&VMEAS_I3, "I3", K::Num, "I3", 122, 590, value(kCurrentBg, 105, 610)),
      c(&VMEAS_I2, "I2", K::Num, "I2", 72, 590, value(kCurrentBg, 55, 610)),
      c(&VMEAS_I, "I", K::Num, "I", 165, 590, value(kCurrentBg, 149, 611)),
      c(&VMEAS_I1, "I1", K::Num, "I1", 22, 590, value(kCurrentBg, 5, 610)),
      c(&VMEAS_IB, "IB", K::Num, "IB", 165, 660, value(kCurrentBg, 148, 680)),
      c(&VMEAS_IB3, "IB3", K::Num, "IB3", 122, 660, value(kCurrentBg, 105, 680)),
      c(&VMEAS_IB2, "IB2", K::Num, "IB2", 72, 660, value(kCurrentBg, 55, 680)),
      c(&VMEAS_IB1, "IB1", K::Num, "IB1", 22, 660, value(kCurrentBg, 5, 680)),
      c(&VMEAS_UNBU, "UNBU", K::Num, "", 165, 19, {{ATTR_WIDTH, 50}, {ATTR_VISIBLE, 0}, {ATTR_DATA_TYPE, 3}, {ATTR_TEXT_BGCOLOR, kVoltageBg}, {ATTR_PRECISION, 1}}),
      c(&VMEAS_U12, "U12", K::Num, "U12", 47, 270, value(kVoltageBg, 50, 237)),
      c(&VMEAS_SLIDE, "SLIDE", K::Slide, "", 488, 21),
      c(&VMEAS_ST4, "ST4", K::Check, "", 144, 19),
      c(&VMEAS_ST3, "ST3", K::Check, "", 124, 19),
      c(&VMEAS_ST2, "ST2", K::Check, "", 104, 19),
      c(&VMEAS_ST1, "ST1", K::Check, "", 84, 19),
  };
  // Tab positions by creation order (ids 2-127).
  constexpr int kTab[] = {109, 111, 113, 115, 20,  26,  63,  64,  65,  66,  28,  84,  83,  8,   11,  3,
                          1,   10,  7,   12,  114, 13,  78,  112, 110, 108, 67,  21,  14,  68,  27,  69,
                          79,  80,  81,  85,  0,   89,  75,  33,  71,  74,  73,  100, 76,  31,  86,  87,
                          72,  88,  92,  95,  96,  102, 103, 125, 107, 106, 98,  91,  104, 101, 94,  99,
                          119, 97,  123, 121, 93,  90,  105, 82,  117, 15,  116, 77,  70,  43,  44,  45,
                          46,  16,  17,  18,  19,  39,  40,  22,  23,  24,  25,  41,  42,  35,  36,  37,
                          38,  47,  48,  49,  50,  59,  60,  32,  61,  62,  124, 122, 120, 51,  52,  53,
                          54,  30,  55,  29,  56,  57,  58,  9,   118, 34,  2,   4,   5,   6};
  // Catches a value lost or added in kTab at compile time. It does not compare with the number of
  // rows, which is known only at run time.
  static_assert(std::size(kTab) == 126);
  // Pairs by index: the first row, NEUTRAL, gets 109, F as the 37th gets 0 and comes first in the
  // tab order, and the last row, ST1, gets 6. The loop stops at the shorter of the two, so a row
  // beyond the table would be left without a tab position and without any message. The table holds
  // each position from 0 to 125 once; a new control has to keep that free of doubles.
  for (std::size_t n = 0; n < p.controls.size() && n < std::size(kTab); ++n)
    p.tabOrder.push_back({p.controls[n].name, kTab[n]});
  return p;
}

} // namespace

QXM_KIV_PANEL(vmeasPanel, BuildVMEAS, describe)

} // namespace qxm::kiv
