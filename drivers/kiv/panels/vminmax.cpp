// The min/max panel VMINMAX of a Kiv device as data for the builder engine; texts are
// Windows-1252. Rows in creation order (the ids follow from it).
// clang-format off
#include "qxm/kiv/panels/vminmax.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/ui/constants.h"

#include <variant>

namespace qxm::kiv {

// Turns a name n of the list into an int VMINMAX_n that starts at 0. The variables stand outside
// the unnamed namespace, so they have external linkage and can be read from other sources; the
// rows in describe() hand out their addresses.
#define QXM_KIV_VMINMAX_DEFINE(n) int VMINMAX_##n = 0;
// Here the list supplies definitions only. Its order plays no part, as the rows below are written
// out in an order of their own. A row whose name is missing from the list does not compile, since
// its variable does not exist. A listed name without a row does compile, and nothing in this file
// then gives its variable a value other than 0.
QXM_KIV_VMINMAX_CONTROLS(QXM_KIV_VMINMAX_DEFINE)
#undef QXM_KIV_VMINMAX_DEFINE

namespace {

using namespace builder;
using panels::measpanel::K;

// One above the largest 24-bit colour, 0xFFFFFF, so it cannot be mistaken for a red-green-blue
// value. It serves as the background of texts and labels that let the surface behind them show
// through, such as the words max. and Min. beside the values.
constexpr int kTransparent = 0x1000000;
// A kind or row that leaves out the font attribute does not get this font from anywhere in this
// file: the texts MAX1 to MIN3, for example, carry no font, size or bold setting at all.
constexpr const char *kDialog = "NIDialog";
// A CallbackRef and not a bare string, so that as the value of an Op it stays distinct from plain
// text such as a default value. The Num, Stamp, Str, Text, Button, Slide and Timer kinds carry it;
// single rows put Omit{} in its place.
const CallbackRef kCm{"cmVMINMAX"};
// One background per quantity, shared by the values and their unit box: kV with the voltages, kA
// with the currents, Hz with the frequency. A change here therefore keeps values and unit alike.
// Power and power factor values use a plain 0xFFFFFF in their rows and are not reached by these
// constants.
constexpr int kVoltageBg = 0xCCFFFF, kCurrentBg = 0xFFCCCC, kFreqBg = 0xCCFF33;

// Gives the settings that the rows of one kind have in common, as a fresh list on each call. A row
// may name the same attribute again with another value: RESET asks for a width of 116 where its
// kind says 72. Widths here are in designed pixels, like those in the rows, because the stretching
// in describe() comes afterwards.
std::vector<Op> kindSettings(K k) {
  switch (k) {
  // Numbers show one digit after the point. Width and background are left to the rows because they
  // differ by quantity: 45 px for voltages and powers, 50 px for currents, frequency and power
  // factors, which the stretch turns into 53 and 59. A new Num row has to bring both along, as it
  // gets neither from its kind.
  case K::Num: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, 4}, {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_PRECISION, 1}};
  // The date and time of an extreme: its placeholder until the panel is cleared.
  case K::Stamp: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_FRAME_COLOR, 0xC0C0C0}, {ATTR_TEXT_BGCOLOR, 0xFFCC66}, {ATTR_WIDTH, 50}};
  // Serves two uses: DATE and TIME, which keep the callback, and the unit boxes kV, kA and Hz,
  // which put Omit{} in its place. The two groups differ in width and colours, so the kind gives
  // the callback alone and the rows state the rest.
  case K::Str: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}};
  // A row brings its wording as ATTR_DFLT_VALUE, while its label argument stays empty. Size is set
  // by hand for each wording: the height is 18 for the 14-point texts and 15 for the smaller ones,
  // and a longer word needs a larger ATTR_WIDTH in its row.
  case K::Text: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}};
  // START and CLOSE take this as it stands and STOP only adds its dimmed state, so the three match
  // in size. Stretched, the width of 72 becomes 84 and the lefts 530, 610 and 690 become 620, 714
  // and 808. That leaves 10 px between them and ends the last one at 892, inside the 900 of the
  // panel.
  case K::Button: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 1}, {ATTR_HEIGHT, 25}, {ATTR_WIDTH, 72}};
  // The kind names no callback, unlike the buttons. The on and the off colour are both white, so
  // the colour does not tell the state. The rows place each label by hand, 16 px to the right of
  // the box and 1 px higher. For FRES the box is at 708 and the label at 724; both move in the
  // stretch, to 829 and 847.
  case K::Check: return {{ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_BGCOLOR, 0xECE9D8}, {ATTR_ON_COLOR, 0xFFFFFF}, {ATTR_OFF_COLOR, 0xFFFFFF}};
  case K::Led:
    // ATTR_DFLT_VALUE stands ahead of OP_DEFAULT, and that order should be kept, since a default
    // can be applied only once it has been set. The width of 24 becomes 28 while the height stays
    // 24, because the stretch works on horizontal measures alone.
    return {{ATTR_DFLT_VALUE, 1}, {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0x00CC00}, {ATTR_OFF_COLOR, 0xC0C0C0}, {ATTR_HEIGHT, 24}, {ATTR_WIDTH, 24}, {ATTR_LABEL_VISIBLE, 0}};
  // With its left at 27 and a width of 730 it nearly fills the designed 769. Stretched it starts
  // at 32, is 854 wide and ends at 886, still inside the panel. Judge a new width against the
  // designed width, not the shown one.
  case K::Slide: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_WIDTH, 730}, {ATTR_HEIGHT, 11}};
  // The interval is in seconds and is written 10.0, a double, which is the type ATTR_INTERVAL has
  // in the CVI user interface library; with a plain 10 the Op would hold an int.
  case K::Timer: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 10.0}, {ATTR_WIDTH, 38}, {ATTR_HEIGHT, 38}};
  // Sizes differ from frame to frame and are set in the rows. The two PFRES_1PH frames replace the
  // colour by 0xFFFFCC, which is also the background of the In and Out texts inside them, so those
  // colours have to be changed together.
  case K::Frame: return {{ATTR_FRAME_COLOR, 0xECE9D8}};
  // A kind without a case gets an empty list, so its rows have to state everything themselves.
  // Because of this default the compiler does not warn about a kind left out above; look through
  // the switch when a row uses a new one.
  default: return {};
  }
}

// Built from kindSettings, so that function has to stand above it. Objects at namespace scope are
// initialised within one source file in the order of their definitions; kCm, which kindSettings
// reads, is therefore ready before this one and should stay above it.
const panels::measpanel::RowMaker c{kindSettings};

// The panel was designed 769 pixels wide; it is shown 900 wide, every place and width
// stretched alike.
constexpr int kDesignedWidth = 769, kDesignWidth = 900;
// Scales by 900 / 769 in whole numbers and rounds to the nearest by adding half the divisor, 384,
// before dividing. For 45 that is 40500 + 384 = 40884, and divided by 769 it gives 53; 50 gives
// 59, 0 stays 0 and 769 becomes 900. The multiplication has to come first, as 900 / 769 alone is 1
// in int. A negative x would be cut towards zero instead of rounded; the places and widths in the
// rows are not negative.
int widened(int x) { return (x * kDesignWidth + kDesignedWidth / 2) / kDesignedWidth; }

// Works in steps that build on each other: the head, the controls at their designed places, the
// stretch, then the order from front to back taken from the finished controls. The names in the
// result are pointers to string literals, which stay valid for the whole run. Nothing is kept
// between calls, so each call starts again from the designed numbers and stretches them once.
PanelSpec describe() {
  // kDesignWidth is already the stretched width and goes in as it is; widened() would make 1053 of
  // it. The height of 503 has no part in the stretch, so tops and heights in the rows can be read
  // directly against it: the slide at 484 with a height of 11 ends at 495.
  PanelSpec p{"VMINMAX", &kivVisuFrame(), "Minimum / Maximum Werte", 72, 99, 503, kDesignWidth, {}, {}, {}, {}};
  // Used as it comes from the shared measpanel code. The meters panel starts from the same
  // function and then replaces some of the values, so a change in head() reaches both panels.
  p.head = panels::measpanel::head("VMINMAX");
  // A row gives the address of its id variable, the control name, the kind, a label, top, left and
  // its own settings. Horizontal numbers count in the designed 769 px, not in the 900 shown: a
  // control written at 171 appears at 200. The name string matters beyond its row, since the
  // frames and RESET are named again further down; rename them in both places.
  p.controls = {
      c(&VMINMAX_RESET, "RESET", K::Button, "Reset durchf\xFC""hren", 448, 392, {{ATTR_WIDTH, 116}, {ATTR_HEIGHT, 31}, {ATTR_CMD_BUTTON_COLOR, 0xFF3300}, {ATTR_LABEL_COLOR, 0xFFFFFF}}),
      c(&VMINMAX_STRMX1_3, "STRMX1_3", K::Text, "", 273, 458, {{ATTR_WIDTH, 35}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "max."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRMX1_2, "STRMX1_2", K::Text, "", 273, 308, {{ATTR_WIDTH, 35}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "max."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRMX1, "STRMX1", K::Text, "", 273, 158, {{ATTR_WIDTH, 35}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "max."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRMAX, "STRMAX", K::Text, "", 8, 644, {{ATTR_WIDTH, 88}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "Maximalwert"}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRI, "STRI", K::Text, "", 8, 544, {{ATTR_WIDTH, 43}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "Strom"}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_L1_5, "L1_5", K::Text, "", 457, 37, {{ATTR_WIDTH, 63}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "Interface"}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_STRU, "STRU", K::Text, "", 8, 35, {{ATTR_WIDTH, 89}, {ATTR_HEIGHT, 18}, {ATTR_DFLT_VALUE, "Spannungen"}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_LED, "LED", K::Led, "", 452, 7, {}),
      c(&VMINMAX_TIME, "TIME", K::Str, "Time", 452, 306, {{ATTR_WIDTH, 72}, {ATTR_LABEL_LEFT, 306}, {ATTR_LABEL_TOP, 437}, {ATTR_LABEL_WIDTH, 26}, {ATTR_LABEL_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_FRAME_COLOR, 0xC0C0C0}}),
      c(&VMINMAX_STOP, "STOP", K::Button, "stopp", 452, 610, {{ATTR_DIMMED, 1}}),
      c(&VMINMAX_START, "START", K::Button, "start", 452, 530, {}),
      c(&VMINMAX_DATE, "DATE", K::Str, "Date", 452, 220, {{ATTR_WIDTH, 72}, {ATTR_LABEL_LEFT, 220}, {ATTR_LABEL_TOP, 436}, {ATTR_LABEL_WIDTH, 26}, {ATTR_LABEL_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_FRAME_COLOR, 0xC0C0C0}}),
      c(&VMINMAX_CLOSE, "CLOSE", K::Button, "schliessen", 452, 690, {}),
      c(&VMINMAX_UMINT, "UMINT", K::Stamp, "", 231, 296, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_UMAXT, "UMAXT", K::Stamp, "", 211, 296, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_UMIND, "UMIND", K::Stamp, "", 231, 246, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_UMAXD, "UMAXD", K::Stamp, "", 211, 246, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_UNEMAXT, "UNEMAXT", K::Stamp, "", 211, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_UNEMAXD, "UNEMAXD", K::Stamp, "", 211, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U3NMINT, "U3NMINT", K::Stamp, "", 159, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U3NMAXT, "U3NMAXT", K::Stamp, "", 139, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U3NMIND, "U3NMIND", K::Stamp, "", 159, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U3NMAXD, "U3NMAXD", K::Stamp, "", 139, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U1NMINT, "U1NMINT", K::Stamp, "", 159, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U2NMINT, "U2NMINT", K::Stamp, "", 159, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U2NMAXT, "U2NMAXT", K::Stamp, "", 139, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U2NMIND, "U2NMIND", K::Stamp, "", 159, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U2NMAXD, "U2NMAXD", K::Stamp, "", 139, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U1NMIND, "U1NMIND", K::Stamp, "", 159, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_PFMINCOT, "PFMINCOT", K::Stamp, "", 366, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PFMINCIT, "PFMINCIT", K::Stamp, "", 347, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PFMINCOD, "PFMINCOD", K::Stamp, "", 366, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_PFMINCID, "PFMINCID", K::Stamp, "", 347, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_PFMINIOT, "PFMINIOT", K::Stamp, "", 319, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_S3MAXT, "S3MAXT", K::Stamp, "", 368, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_S2MAXT, "S2MAXT", K::Stamp, "", 346, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PFMINIIT, "PFMINIIT", K::Stamp, "", 300, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PFMINIOD, "PFMINIOD", K::Stamp, "", 319, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_S1MAXT, "S1MAXT", K::Stamp, "", 324, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_SMAXT, "SMAXT", K::Stamp, "", 297, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PFMINIID, "PFMINIID", K::Stamp, "", 300, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_S3MAXD, "S3MAXD", K::Stamp, "", 368, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_S2MAXD, "S2MAXD", K::Stamp, "", 346, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_Q3MAXT, "Q3MAXT", K::Stamp, "", 368, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_S1MAXD, "S1MAXD", K::Stamp, "", 324, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_SMAXD, "SMAXD", K::Stamp, "", 297, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_Q3MAXD, "Q3MAXD", K::Stamp, "", 368, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_P3MAXT, "P3MAXT", K::Stamp, "", 368, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_P2MAXT, "P2MAXT", K::Stamp, "", 346, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_Q2MAXT, "Q2MAXT", K::Stamp, "", 346, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_Q1MAXT, "Q1MAXT", K::Stamp, "", 324, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_QMAXT, "QMAXT", K::Stamp, "", 297, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_SLIDE, "SLIDE", K::Slide, "", 484, 27, {}),
      c(&VMINMAX_P1MAXT, "P1MAXT", K::Stamp, "", 324, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_PMAXT, "PMAXT", K::Stamp, "", 297, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U1NMAXT, "U1NMAXT", K::Stamp, "", 139, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_Q2MAXD, "Q2MAXD", K::Stamp, "", 346, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_Q1MAXD, "Q1MAXD", K::Stamp, "", 324, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U23MINT, "U23MINT", K::Stamp, "", 93, 298, {{ATTR_DFLT_VALUE, "13:45:02"}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_U23MAXT, "U23MAXT", K::Stamp, "", 73, 298, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_QMAXD, "QMAXD", K::Stamp, "", 297, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_P3MAXD, "P3MAXD", K::Stamp, "", 368, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U31MINT, "U31MINT", K::Stamp, "", 93, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_P2MAXD, "P2MAXD", K::Stamp, "", 346, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_P1MAXD, "P1MAXD", K::Stamp, "", 324, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_PMAXD, "PMAXD", K::Stamp, "", 297, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_FMINT, "FMINT", K::Stamp, "", 234, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_FMAXT, "FMAXT", K::Stamp, "", 213, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U1NMAXD, "U1NMAXD", K::Stamp, "", 139, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U23MIND, "U23MIND", K::Stamp, "", 93, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U23MAXD, "U23MAXD", K::Stamp, "", 73, 248, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_BS3T, "BS3T", K::Stamp, "", 178, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_BST, "BST", K::Stamp, "", 120, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_BS2T, "BS2T", K::Stamp, "", 159, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_BS1T, "BS1T", K::Stamp, "", 140, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_INMAXT, "INMAXT", K::Stamp, "", 93, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_I3MAXT, "I3MAXT", K::Stamp, "", 74, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_I2MAXT, "I2MAXT", K::Stamp, "", 54, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_I1MAXT, "I1MAXT", K::Stamp, "", 34, 655, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U31MIND, "U31MIND", K::Stamp, "", 93, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_FMIND, "FMIND", K::Stamp, "", 234, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_FMAXD, "FMAXD", K::Stamp, "", 213, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U12MINT, "U12MINT", K::Stamp, "", 93, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U12MAXT, "U12MAXT", K::Stamp, "", 73, 142, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_U31MAXT, "U31MAXT", K::Stamp, "", 73, 451, {{ATTR_DFLT_VALUE, "13:45:02"}}),
      c(&VMINMAX_BSD, "BSD", K::Stamp, "", 120, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_BS3D, "BS3D", K::Stamp, "", 178, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_BS2D, "BS2D", K::Stamp, "", 159, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_BS1D, "BS1D", K::Stamp, "", 140, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_INMAXD, "INMAXD", K::Stamp, "", 93, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_I3MAXD, "I3MAXD", K::Stamp, "", 74, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_I2MAXD, "I2MAXD", K::Stamp, "", 54, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_I1MAXD, "I1MAXD", K::Stamp, "", 34, 602, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U31MAXD, "U31MAXD", K::Stamp, "", 73, 400, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_U12MIND, "U12MIND", K::Stamp, "", 93, 92, {{ATTR_DFLT_VALUE, "27.08.05"}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_U12MAXD, "U12MAXD", K::Stamp, "", 73, 92, {{ATTR_DFLT_VALUE, "27.08.05"}}),
      c(&VMINMAX_UI1_2, "UI1_2", K::Str, "", 211, 711, {{ATTR_WIDTH, 30}, {ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_DFLT_VALUE, "Hz"}, {ATTR_TEXT_BGCOLOR, kFreqBg}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_UI, "UI", K::Str, "", 35, 711, {{ATTR_WIDTH, 30}, {ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_DFLT_VALUE, "kA"}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_UU, "UU", K::Str, "", 18, 170, {{ATTR_WIDTH, 30}, {ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_DFLT_VALUE, "kV"}, {ATTR_TEXT_BGCOLOR, kVoltageBg}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFRESMIN, "PFRESMIN", K::Check, "Reset", 404, 593, {{ATTR_LABEL_LEFT, 609}, {ATTR_LABEL_TOP, 403}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_TIMER, "TIMER", K::Timer, "", 13, 418, {}),
      c(&VMINMAX_SRESMAX, "SRESMAX", K::Check, "Reset", 403, 398, {{ATTR_LABEL_LEFT, 414}, {ATTR_LABEL_TOP, 402}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_FRES, "FRES", K::Check, "Reset", 237, 708, {{ATTR_LABEL_LEFT, 724}, {ATTR_LABEL_TOP, 236}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_IAVGRESMAX, "IAVGRESMAX", K::Check, "Reset", 153, 708, {{ATTR_LABEL_LEFT, 724}, {ATTR_LABEL_TOP, 152}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_IRESMAX, "IRESMAX", K::Check, "Reset", 66, 708, {{ATTR_LABEL_LEFT, 724}, {ATTR_LABEL_TOP, 65}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_FTXT, "FTXT", K::Text, "", 225, 512, {{ATTR_WIDTH, 10}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "F"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_U23TXT, "U23TXT", K::Text, "", 57, 211, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U23"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_QRESMAX, "QRESMAX", K::Check, "Reset", 403, 241, {{ATTR_LABEL_LEFT, 257}, {ATTR_LABEL_TOP, 402}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_U31TXT, "U31TXT", K::Text, "", 57, 364, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U31"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_URESMAX, "URESMAX", K::Check, "Max.", 214, 459, {{ATTR_LABEL_LEFT, 475}, {ATTR_LABEL_TOP, 213}, {ATTR_LABEL_WIDTH, 30}}),
      c(&VMINMAX_FFRES, "FFRES", K::Frame, "", 204, 510, {{ATTR_WIDTH, 255}, {ATTR_HEIGHT, 54}}),
      c(&VMINMAX_PFRES_1PH_3, "PFRES_1PH_3", K::Frame, "", 343, 520, {{ATTR_WIDTH, 225}, {ATTR_HEIGHT, 50}, {ATTR_FRAME_COLOR, 0xFFFFCC}}),
      c(&VMINMAX_PFRES_1PH_2, "PFRES_1PH_2", K::Frame, "", 295, 520, {{ATTR_WIDTH, 225}, {ATTR_HEIGHT, 50}, {ATTR_FRAME_COLOR, 0xFFFFCC}}),
      c(&VMINMAX_PRESMAX, "PRESMAX", K::Check, "Reset", 403, 86, {{ATTR_LABEL_LEFT, 102}, {ATTR_LABEL_TOP, 402}, {ATTR_LABEL_WIDTH, 36}, {ATTR_LABEL_COLOR, 0xFF0000}, {ATTR_LABEL_POINT_SIZE, 12}}),
      c(&VMINMAX_URESMIN, "URESMIN", K::Check, "Min.", 231, 459, {{ATTR_LABEL_LEFT, 475}, {ATTR_LABEL_TOP, 230}, {ATTR_LABEL_WIDTH, 27}}),
      c(&VMINMAX_U12TXT, "U12TXT", K::Text, "", 57, 52, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U12"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_TEXTMSG, "TEXTMSG", K::Text, "", 221, 420, {{ATTR_WIDTH, 36}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Reset"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}, {ATTR_TEXT_COLOR, 0xFF0000}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_U1NTXT, "U1NTXT", K::Text, "", 124, 53, {{ATTR_WIDTH, 28}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U1N"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_SRES2_5, "SRES2_5", K::Frame, "", 54, 348, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_6, "SRES2_6", K::Frame, "", 54, 194, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_13, "SRES2_13", K::Frame, "", 186, 194, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_7, "SRES2_7", K::Frame, "", 54, 40, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_4, "SRES2_4", K::Frame, "", 120, 348, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_12, "SRES2_12", K::Frame, "", 267, 510, {{ATTR_WIDTH, 242}, {ATTR_HEIGHT, 160}}),
      c(&VMINMAX_SRES2_11, "SRES2_11", K::Frame, "", 267, 348, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 160}}),
      c(&VMINMAX_SRES2_10, "SRES2_10", K::Frame, "", 267, 194, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 160}}),
      c(&VMINMAX_SRES2_9, "SRES2_9", K::Frame, "", 267, 40, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 160}}),
      c(&VMINMAX_UTXT, "UTXT", K::Text, "", 193, 205, {{ATTR_WIDTH, 12}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_SRES2_8, "SRES2_8", K::Frame, "", 186, 40, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_3, "SRES2_3", K::Frame, "", 120, 194, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_SRES2_2, "SRES2_2", K::Frame, "", 120, 40, {{ATTR_WIDTH, 155}, {ATTR_HEIGHT, 65}}),
      c(&VMINMAX_UPF, "UPF", K::Text, "", 277, 552, {{ATTR_WIDTH, 41}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "PFMIN"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_US, "US", K::Text, "", 273, 384, {{ATTR_WIDTH, 42}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "S[kVA]"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_UQ, "UQ", K::Text, "", 273, 243, {{ATTR_WIDTH, 43}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Q[kVA]"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRS, "STRS", K::Text, "", 273, 355, {{ATTR_WIDTH, 11}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "S"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRQ, "STRQ", K::Text, "", 273, 204, {{ATTR_WIDTH, 12}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Q"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_STRP, "STRP", K::Text, "", 273, 46, {{ATTR_WIDTH, 11}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "P"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_UP, "UP", K::Text, "", 273, 96, {{ATTR_WIDTH, 38}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "P[kW]"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_UNETXT, "UNETXT", K::Text, "", 193, 51, {{ATTR_WIDTH, 29}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "UNE"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_U2NTXT, "U2NTXT", K::Text, "", 123, 210, {{ATTR_WIDTH, 28}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U2N"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_U3NTXT, "U3NTXT", K::Text, "", 123, 363, {{ATTR_WIDTH, 28}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "U3N"}, {ATTR_TEXT_BGCOLOR, 0xECE9D8}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}}),
      c(&VMINMAX_IRES2, "IRES2", K::Frame, "", 3, 510, {{ATTR_WIDTH, 255}, {ATTR_HEIGHT, 200}}),
      c(&VMINMAX_TXT1_2, "TXT1_2", K::Text, "", 357, 709, {{ATTR_WIDTH, 28}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "cap."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFOUT_2, "PFOUT_2", K::Text, "", 369, 525, {{ATTR_WIDTH, 20}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Out"}, {ATTR_TEXT_BGCOLOR, 0xFFFFCC}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_BOLD, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFOUT, "PFOUT", K::Text, "", 320, 525, {{ATTR_WIDTH, 20}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Out"}, {ATTR_TEXT_BGCOLOR, 0xFFFFCC}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_BOLD, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFINC_2, "PFINC_2", K::Text, "", 350, 525, {{ATTR_WIDTH, 12}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "In"}, {ATTR_TEXT_BGCOLOR, 0xFFFFCC}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_BOLD, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_TXT1, "TXT1", K::Text, "", 314, 711, {{ATTR_WIDTH, 24}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "ind."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFINC, "PFINC", K::Text, "", 299, 525, {{ATTR_WIDTH, 12}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "In"}, {ATTR_TEXT_BGCOLOR, 0xFFFFCC}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_BOLD, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PRES2, "PRES2", K::Frame, "", 260, 6, {{ATTR_WIDTH, 757}, {ATTR_HEIGHT, 174}}),
      c(&VMINMAX_URES4, "URES4", K::Frame, "", 3, 6, {{ATTR_WIDTH, 501}, {ATTR_HEIGHT, 255}}),
      c(&VMINMAX_U3NMIN, "U3NMIN", K::Num, "", 159, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U3NMAX, "U3NMAX", K::Num, "", 139, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_UMIN, "UMIN", K::Num, "", 230, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_PFMINCO, "PFMINCO", K::Num, "", 365, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFMINCI, "PFMINCI", K::Num, "", 346, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFMINIO, "PFMINIO", K::Num, "", 318, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_PFMINII, "PFMINII", K::Num, "", 299, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
      c(&VMINMAX_S3MAX, "S3MAX", K::Num, "", 366, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_S2MAX, "S2MAX", K::Num, "", 346, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_S1MAX, "S1MAX", K::Num, "", 324, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_SMAX, "SMAX", K::Num, "", 296, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_Q3MAX, "Q3MAX", K::Num, "", 366, 200, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_Q2MAX, "Q2MAX", K::Num, "", 346, 200, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_Q1MAX, "Q1MAX", K::Num, "", 324, 200, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_QMAX, "QMAX", K::Num, "", 296, 200, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}}),
      c(&VMINMAX_P3MAX, "P3MAX", K::Num, "L3", 366, 45, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 12}, {ATTR_LABEL_TOP, 370}, {ATTR_LABEL_WIDTH, 17}}),
      c(&VMINMAX_P2MAX, "P2MAX", K::Num, "L2", 346, 45, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 12}, {ATTR_LABEL_TOP, 350}, {ATTR_LABEL_WIDTH, 17}}),
      c(&VMINMAX_P1MAX, "P1MAX", K::Num, "L1", 324, 45, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 12}, {ATTR_LABEL_TOP, 328}, {ATTR_LABEL_WIDTH, 17}}),
      c(&VMINMAX_PMAX, "PMAX", K::Num, "Sy", 296, 45, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 12}, {ATTR_LABEL_TOP, 300}, {ATTR_LABEL_WIDTH, 17}}),
      c(&VMINMAX_UMAX, "UMAX", K::Num, "", 210, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U2NMIN, "U2NMIN", K::Num, "", 159, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_UNEMAX, "UNEMAX", K::Num, "", 210, 42, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U2NMAX, "U2NMAX", K::Num, "", 139, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_FMIN, "FMIN", K::Num, "Min.", 233, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kFreqBg}, {ATTR_LABEL_LEFT, 524}, {ATTR_LABEL_TOP, 236}, {ATTR_LABEL_WIDTH, 23}}),
      c(&VMINMAX_FMAX, "FMAX", K::Num, "Max.", 213, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kFreqBg}, {ATTR_LABEL_LEFT, 524}, {ATTR_LABEL_TOP, 216}, {ATTR_LABEL_WIDTH, 26}}),
      c(&VMINMAX_U1NMIN, "U1NMIN", K::Num, "", 159, 42, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U1NMAX, "U1NMAX", K::Num, "", 139, 42, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U31MIN, "U31MIN", K::Num, "", 92, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U31MAX, "U31MAX", K::Num, "", 72, 352, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U23MIN, "U23MIN", K::Num, "", 92, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U23MAX, "U23MAX", K::Num, "", 72, 202, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_U12MIN, "U12MIN", K::Num, "", 92, 42, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_BS3, "BS3", K::Num, "IB3", 180, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 183}, {ATTR_LABEL_WIDTH, 22}}),
      c(&VMINMAX_BS2, "BS2", K::Num, "IB2", 160, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 163}, {ATTR_LABEL_WIDTH, 22}}),
      c(&VMINMAX_BS1, "BS1", K::Num, "IB1", 140, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 143}, {ATTR_LABEL_WIDTH, 22}}),
      c(&VMINMAX_BS, "BS", K::Num, "IB", 120, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 123}, {ATTR_LABEL_WIDTH, 15}}),
      c(&VMINMAX_INMAX, "INMAX", K::Num, "IN", 93, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 96}, {ATTR_LABEL_WIDTH, 16}}),
      c(&VMINMAX_I3MAX, "I3MAX", K::Num, "I3", 73, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 76}, {ATTR_LABEL_WIDTH, 14}}),
      c(&VMINMAX_I2MAX, "I2MAX", K::Num, "I2", 53, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 56}, {ATTR_LABEL_WIDTH, 14}}),
      c(&VMINMAX_I1MAX, "I1MAX", K::Num, "I1", 33, 550, {{ATTR_WIDTH, 50}, {ATTR_TEXT_BGCOLOR, kCurrentBg}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_LEFT, 514}, {ATTR_LABEL_TOP, 36}, {ATTR_LABEL_WIDTH, 14}}),
      c(&VMINMAX_U12MAX, "U12MAX", K::Num, "", 72, 42, {{ATTR_WIDTH, 45}, {ATTR_TEXT_BGCOLOR, kVoltageBg}}),
      c(&VMINMAX_MAX1, "MAX1", K::Text, "", 76, 9, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Max."}, {ATTR_TEXT_BGCOLOR, kTransparent}}),
      c(&VMINMAX_MAX2, "MAX2", K::Text, "", 143, 9, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Max."}, {ATTR_TEXT_BGCOLOR, kTransparent}}),
      c(&VMINMAX_MAX3, "MAX3", K::Text, "", 214, 9, {{ATTR_WIDTH, 26}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Max."}, {ATTR_TEXT_BGCOLOR, kTransparent}}),
      c(&VMINMAX_MIN1, "MIN1", K::Text, "", 96, 9, {{ATTR_WIDTH, 23}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Min."}, {ATTR_TEXT_BGCOLOR, kTransparent}}),
      c(&VMINMAX_MIN2, "MIN2", K::Text, "", 163, 9, {{ATTR_WIDTH, 23}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Min."}, {ATTR_TEXT_BGCOLOR, kTransparent}}),
      c(&VMINMAX_MIN3, "MIN3", K::Text, "", 232, 9, {{ATTR_WIDTH, 23}, {ATTR_HEIGHT, 15}, {ATTR_DFLT_VALUE, "Min."}, {ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}}}),
  };
  // The layout as designed was too narrow for its own values: "419.00" and "15:46:40" lost
  // their last digit. Every place and width across the panel is stretched by the same factor,
  // so the columns keep their order and their gaps.
  for (ControlSpec &s : p.controls) {
    // left is a field of the spec and not an Op, so it is handled apart from the widths. s is a
    // reference, which makes the change land in p.controls itself. The top stays as it is. The
    // loop must run just once over the fresh rows, as a second pass would turn the 53 of a 45 px
    // value into 62.
    s.left = widened(s.left);
    // Labels have to move with their controls: for P3MAX the value goes from 45 to 53, its label
    // from 12 to 14 and the label width from 17 to 20, so the two stay apart. get_if<int> gives a
    // null pointer when the Op holds another type, such as Omit{}, and that entry is left alone. A
    // further attribute that measures across the panel would have to be added to this test, or it
    // would keep its designed size.
    for (Op &op : s.ops)
      if (op.code == ATTR_WIDTH || op.code == ATTR_LABEL_LEFT || op.code == ATTR_LABEL_WIDTH)
        if (int *v = std::get_if<int>(&op.value))
          *v = widened(*v);
  }
  // Every control in front of the frames, inner frames in front of the outer ones.
  std::vector<const char *> z;
  // Takes the controls that are not frames in the order of the rows, so RESET, the first row,
  // comes out at position 0. The test looks at the style, not at names, so a new control of
  // another style needs no entry here.
  for (const ControlSpec &s : p.controls)
    if (s.style != CTRL_FRAME_DECORATION)
      z.push_back(s.name);
  // The order follows the nesting. PFRES_1PH_3 spans 520 to 745 in designed pixels, inside
  // SRES2_12 from 510 to 752, which is inside PRES2 from 6 to 763; the smaller one has to come
  // first or the larger would lie over it. All eighteen frame rows are named. A new frame must be
  // added by hand at its place, as the loop above passes it by and it would get no position.
  for (const char *f : {"PFRES_1PH_3", "PFRES_1PH_2", "SRES2_5", "SRES2_6", "SRES2_13", "SRES2_7", "SRES2_4",
                        "SRES2_12", "SRES2_11", "SRES2_10", "SRES2_9", "SRES2_8", "SRES2_3", "SRES2_2", "FFRES",
                        "IRES2", "PRES2", "URES4"})
    z.push_back(f);
  // The position is the number of entries already in the list, read before push_back adds the new
  // one, which gives 0, 1, 2 and so on without gaps. Smaller numbers lie further in front, so the
  // frames, appended to z last, end up behind everything else.
  for (const char *n : z)
    p.zOrder.push_back({n, static_cast<int>(p.zOrder.size())});
  // RESET alone is given a place in the tab order, the first; nothing is stated here for the other
  // controls.
  p.tabOrder = {{"RESET", 0}};
  return p;
}

} // namespace

// Has to stand after describe(), which it names, and outside the unnamed namespace, so that what
// it defines is not confined to this file. describe() itself lies inside that namespace, which
// lets both panels use the same function name without a clash at link time.
QXM_KIV_PANEL(vminmaxPanel, BuildVMINMAX, describe)

} // namespace qxm::kiv
