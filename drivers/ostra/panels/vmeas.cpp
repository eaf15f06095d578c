// The instantaneous-values panel VMEAS: network sketch with the voltages and currents, the
// power table, the phasor canvas, the terminal check and the command strip. Reviewed data
// for the builder engine; texts are Windows-1252. The rows keep the columns they were laid
// out in.
// clang-format off
#include "qxm/ostra/panels/vmeas.h"

#include "visu_frame.h"

#include <limits>

#include "qxm/panels/meas_rows.h"
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

// Builds a constant description of one operator panel and hands it to the shared builder; nothing
// here draws or measures. Settings common to a kind of control come from one switch, a small row
// helper joins them with the row's own settings, and the assembled table is published through an
// accessor that the exported build function passes on with the parent handle. Rows refer to their
// controls by the address of a global int, so those globals are the state shared with code
// outside. QXM_OSTRA_PANEL has to be defined before control_globals.inc, because an include is
// plain text and sees just the macros set above it.
#define QXM_OSTRA_PANEL VMEAS
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;

// The canvas picture drawn during the build: one pixel in the canvas colour.
const char *const kVmeasPicture = "\"1 1 1 1\"\n\"a c #ECE9D8\"\n\"a\"\n";

namespace {

using namespace builder;
using measpanel::K;

using namespace makers::colours;
// Both the number kinds (642) and the text and string kinds (682) use this one name, so changing
// it here changes them together. It points to a string literal, which lives as long as the
// program, so settings may keep the bare pointer.
constexpr const char *kDialog = "NIDialog";
// One callback reference serves the whole panel. A control is tied to it only if 513 appears in
// its kind or in its row: buttons, checks, numbers, slide, timer and canvas get it from the kind,
// while strings and texts need it in the row, as TIME, DATE and SOPEN have it.
const CallbackRef kCm{"cmVMEAS"};

// The panel's settings per kind beyond the frame's.
std::vector<Op> kindSettings(K k) {
  // Each call returns a fresh vector, so the caller can combine it with a row without touching
  // what other rows of the same kind receive. A value belongs here when the kind shares it;
  // anything that differs per control goes into the row.
  switch (k) {
  case K::Num:
    // Power-table rows such as P1 take colour 0xFFFFCC for 690 from here. The sketch fields bring
    // their own 690, and it equals that of the string beside them: U12 and UU12 both use 0xCCFFFF,
    // I1 and UI1 both 0xFFCCCC. Change such a pair together. The PF, QF and LF rows add 735 with
    // 3, which this kind leaves unset.
    return {{513, kCm}, {710, 4}, {642, kDialog}, {647, 1}, {672, 10}, {674, 0x99CCCC}, {690, 0xFFFFCC},
            {533, 65}, {700, 32}};
  // There is no 690 here, so each string row must supply it. TIME and DATE pass Omit{} for 682 and
  // 686, the two entries this kind fills with kDialog and 14; keep those markers when editing the
  // two rows.
  case K::Str: return {{550, 0xD4D0C8}, {672, 9}, {674, 0xFFFFCC}, {682, kDialog}, {686, 14}, {732, ""}};
  // Texts get a transparent 690 unless the row names a colour, which just L1, L2, L3 and N do. The
  // wording itself comes from 732 in the row, since the label argument is empty for all texts.
  case K::Text: return {{690, kTransparent}};
  // The four button rows repeat 540 as 25 and 533 as 88, so a change to either number has to be
  // made in those rows as well. The callback is not repeated there and comes from this entry
  // alone.
  case K::Button: return {{513, kCm}, {880, 0xCCFFCC}, {540, 25}, {533, 88}};
  // The four checks of the terminal group get 530 as 0 from here. Their texts, SPERC, KLED, UNBU
  // and the CONNERR button carry the same pair in their rows, so a control added to that group
  // needs it too. Check and text belong together by position: ST1 at top 84 goes with SOPEN at 83,
  // ST2 with SVERT, ST3 with SVERP and ST4 with SNULL.
  case K::Check: return {{530, 0}, {513, kCm}, {672, 9}, {921, kTransparent}};
  // Colours are left to the rows because the two lamps use 920 and 921 differently: 0x00CC00 is
  // the 921 value of KLED but the 920 value of LED. A shared pair here would suit only one of
  // them. They also differ in 732, which is 0 for KLED and 1 for LED.
  case K::Led: return {{620, 0}, {673, 15}, {649, 1}, {OP_DEFAULT, 1}, {540, 20}, {533, 20}};
  // SLIDE is the one row of this kind. Its row repeats 513 but not 998, 970 or 971, so those three
  // have no other source.
  case K::Slide: return {{513, kCm}, {998, 486}, {970, 529}, {971, 53}};
  // The value is written 2.0 and not 2 so that the setting carries a double; an int literal would
  // give it another type.
  case K::Timer: return {{513, kCm}, {1270, 2.0}};
  case K::Canvas:
    // The canvas colour stands in two places, as 0xECE9D8 for 1291 and as #ECE9D8 inside the
    // picture text, and the two must be changed together. The picture is a pointer to a constant
    // string, so it stays valid after this function returns.
    return {{513, kCm}, {672, 9}, {673, 15}, {674, 0x99CCCC}, {649, 1}, {1291, 0xECE9D8},
            {OP_PICTURE, kVmeasPicture}};
  // Each line row supplies its own 533 and 540, and one of the two is 5 every time: 600 and 5 for
  // LINE1, 5 and 51 for LINE12. That is why neither is set here.
  case K::Line: return {{550, 0x808080}};
  // The junction boxes repeat 12 and 13 in their rows, so a new measure must be entered there as
  // well as here.
  case K::SmallBox: return {{550, 0xD4D0C8}, {533, 12}, {540, 13}};
  // Frames and the decoration share one result by falling through to the same return; a setting
  // added there reaches both kinds. The colour matches the canvas colour used above.
  case K::Frame:
  case K::Deco: return {{550, 0xECE9D8}};
  // K::Switch lands here, so ANSCHL must state everything it needs in its own row, callback and
  // colours included. A kind newly added to K also ends here without a compiler warning about a
  // missing case, and its controls would then get no kind settings.
  default: return {};
  }
}

// Turns one table row into a ControlSpec. The global is taken by address, so a row can be
// described before any panel exists and whatever value the int holds then does not matter. Top
// comes before left, and both are plain ints, so the compiler will not notice if they are swapped.
ControlSpec c(int *global, const char *name, K k, const char *label, int top, int left, std::vector<Op> row) {
  // The members are filled by position and must follow the order in ControlSpec. Kind settings go
  // first and the row's second, and both may name the same setting: for UNBU the kind gives 533 as
  // 65 and 710 as 4, the row gives 50 and 3. The two arguments therefore must not be exchanged.
  return {global, name, measpanel::styleOf(k), label, top, left, measpanel::merged(kindSettings(k), row)};
}

PanelSpec describe() {
  // The frame is held by address, so the object behind visuMeasFrame() has to outlive this
  // description. The trailing empty braces leave members blank; head, controls and zOrder are then
  // assigned by name.
  PanelSpec p{"VMEAS", &visuMeasFrame(), "Momentanwerte", 82, 96, 503, 769, {}, {}, {}, {}};
  p.head = measpanel::head("VMEAS");
  // When moving a power-table number, shift 670 and 671 along with it: they stay at left minus 44
  // and top plus 3, so P1 at top 374, left 48 has 671 as 377 and 670 as 4. In the ANSCHL row the
  // literals are split after \xFC because a hex escape swallows all hex digits that follow;
  // unsplit, the b and e of the next letters would become part of the character code.
  p.controls = {
      c(&VMEAS_NEUTRAL, "NEUTRAL", K::Line, "", 251, 160, {{533, 600}, {540, 5}}),
      c(&VMEAS_LINE3, "LINE3", K::Line, "", 125, 160, {{533, 600}, {540, 5}}),
      c(&VMEAS_LINE2, "LINE2", K::Line, "", 77, 160, {{533, 600}, {540, 5}}),
      c(&VMEAS_LINE1, "LINE1", K::Line, "", 29, 160, {{533, 600}, {540, 5}}),
      c(&VMEAS_STRLF, "STRLF", K::Text, "", 292, 425, {{533, 20}, {540, 18}, {732, "LF"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_STRQF, "STRQF", K::Text, "", 292, 355, {{533, 23}, {540, 18}, {732, "QF"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_STRPF, "STRPF", K::Text, "", 292, 281, {{533, 22}, {540, 18}, {732, "PF"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_STRS, "STRS", K::Text, "", 292, 213, {{533, 13}, {540, 18}, {732, "S"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_STRQ, "STRQ", K::Text, "", 292, 143, {{533, 14}, {540, 18}, {732, "Q"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_STRP, "STRP", K::Text, "", 292, 71, {{533, 13}, {540, 18}, {732, "P"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_SYS, "SYS", K::Text, "", 347, 16, {{533, 29}, {540, 18}, {732, "Sys"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_L1_2, "L1_2", K::Text, "", 375, 16, {{533, 19}, {540, 18}, {732, "L1"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_L2_2, "L2_2", K::Text, "", 405, 16, {{533, 19}, {540, 18}, {732, "L2"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_SKLEMM, "SKLEMM", K::Text, "", 40, 17, {{533, 53}, {540, 15}, {732, "Klemmen"}, {530, 0}, {513, kCm}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMEAS_SOK, "SOK", K::Text, "", 63, 39, {{533, 20}, {540, 15}, {732, "OK"}, {530, 0}, {682, kDialog}, {686, 12}, {687, 1}}),
      c(&VMEAS_SPERC, "SPERC", K::Text, "", 167, 72, {{533, 11}, {540, 15}, {732, "%"}, {530, 0}}),
      c(&VMEAS_SNULL, "SNULL", K::Text, "", 143, 38, {{533, 41}, {540, 15}, {732, "Nulleiter"}, {530, 0}, {513, kCm}}),
      c(&VMEAS_SVERP, "SVERP", K::Text, "", 123, 38, {{533, 35}, {540, 15}, {732, "verpolt"}, {530, 0}, {513, kCm}}),
      c(&VMEAS_SOPEN, "SOPEN", K::Text, "", 83, 38, {{533, 27}, {540, 15}, {732, "offen"}, {530, 0}, {513, kCm}}),
      c(&VMEAS_SVERT, "SVERT", K::Text, "", 103, 38, {{533, 53}, {540, 15}, {732, "vertauscht"}, {530, 0}, {513, kCm}}),
      c(&VMEAS_L1, "L1", K::Text, "", 21, 133, {{533, 23}, {540, 22}, {732, "L1"}, {682, kDialog}, {686, 16}, {687, 1}, {690, 0xECE9D8}}),
      c(&VMEAS_KLED, "KLED", K::Led, "", 60, 15, {{533, 20}, {540, 20}, {670, -42}, {671, 63}, {530, 0}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {674, kTransparent}, {732, 0}, {920, 0xFF0000}, {921, 0x00CC00}}),
      c(&VMEAS_LED, "LED", K::Led, "", 283, 736, {{533, 20}, {540, 20}, {670, 713}, {671, 267}, {672, 9}, {673, 18}, {674, 0xFFFFCC}, {649, 0}, {732, 1}, {920, 0x00CC00}, {921, 0xC0C0C0}}),
      c(&VMEAS_L2, "L2", K::Text, "", 69, 133, {{533, 23}, {540, 22}, {732, "L2"}, {682, kDialog}, {686, 16}, {687, 1}, {690, 0xECE9D8}}),
      c(&VMEAS_L3, "L3", K::Text, "", 117, 133, {{533, 23}, {540, 22}, {732, "L3"}, {682, kDialog}, {686, 16}, {687, 1}, {690, 0xECE9D8}}),
      c(&VMEAS_N, "N", K::Text, "", 243, 138, {{533, 15}, {540, 22}, {732, "N"}, {682, kDialog}, {686, 16}, {687, 1}, {690, 0xECE9D8}}),
      c(&VMEAS_STOP, "STOP", K::Button, "stopp", 428, 677, {{533, 88}, {540, 25}, {500, 1}}),
      c(&VMEAS_ULF, "ULF", K::Str, "", 312, 404, {{533, 66}, {670, 384}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_ANSCHL, "ANSCHL", K::Switch, "Anschluss", 208, 17, {{533, 70}, {540, 25}, {670, 22}, {671, 191}, {513, kCm}, {620, 1}, {642, kDialog}, {646, 12}, {647, 1}, {672, 60}, {673, 15}, {674, kTransparent}, {649, 1}, {732, 0}, {OP_DEFAULT, 1}, {920, 0xCCFFCC}, {921, 0xCCFFCC}, {940, "beenden"}, {941, "\xFC""berpr\xFC""fen"}}),
      c(&VMEAS_START, "START", K::Button, "start", 400, 677, {{533, 88}, {540, 25}}),
      c(&VMEAS_CONNERR, "CONNERR", K::Button, "Terminals", 370, 677, {{533, 88}, {540, 25}, {530, 0}, {500, 1}}),
      c(&VMEAS_UQF, "UQF", K::Str, "", 312, 334, {{533, 66}, {670, 314}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_CLOSE, "CLOSE", K::Button, "schliessen", 456, 677, {{533, 88}, {540, 25}}),
      c(&VMEAS_UPF, "UPF", K::Str, "", 312, 260, {{533, 66}, {670, 240}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_US, "US", K::Str, "", 312, 187, {{533, 66}, {670, 167}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_UQ, "UQ", K::Str, "", 312, 117, {{533, 66}, {670, 97}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_UP, "UP", K::Str, "", 312, 47, {{533, 66}, {670, 27}, {671, 315}, {642, kDialog}, {646, 12}, {647, 1}, {672, 10}, {690, 0xE0E0E0}}),
      c(&VMEAS_F, "F", K::Str, "F", 263, 281, {{533, 65}, {670, 264}, {671, 266}, {642, kDialog}, {647, 1}, {672, 10}, {674, kTransparent}, {690, 0xCCFF99}, {732, "Hz"}}),
      c(&VMEAS_UF, "UF", K::Str, "", 263, 349, {{533, 30}, {670, 322}, {671, 266}, {690, 0xCCFF99}, {732, "Hz"}}),
      c(&VMEAS_TIME, "TIME", K::Str, "Time", 347, 677, {{533, 65}, {670, 677}, {671, 331}, {513, kCm}, {550, 0xC0C0C0}, {672, 26}, {674, 0xECE9D8}, {682, Omit{}}, {686, Omit{}}, {690, 0xFFFFFF}}),
      c(&VMEAS_UUNE, "UUNE", K::Str, "", 263, 575, {{533, 30}, {670, 548}, {671, 266}, {690, 0xCCFFFF}}),
      c(&VMEAS_UIN, "UIN", K::Str, "", 242, 697, {{533, 30}, {670, 670}, {671, 245}, {690, 0xFFCCCC}}),
      c(&VMEAS_UDEV_UMAX, "UDEV_UMAX", K::Str, "", 204, 575, {{533, 30}, {670, 548}, {671, 207}, {690, 0xCCFFFF}}),
      c(&VMEAS_UUMEAN, "UUMEAN", K::Str, "", 163, 575, {{533, 30}, {670, 548}, {671, 166}, {690, 0xCCFFFF}}),
      c(&VMEAS_UU3N, "UU3N", K::Str, "", 153, 427, {{533, 30}, {670, 400}, {671, 156}, {690, 0xCCFFFF}}),
      c(&VMEAS_DATE, "DATE", K::Str, "Date", 309, 677, {{533, 78}, {670, 677}, {671, 291}, {513, kCm}, {550, 0xC0C0C0}, {672, 26}, {674, 0xECE9D8}, {682, Omit{}}, {686, Omit{}}, {690, 0xFFFFFF}}),
      c(&VMEAS_UI3, "UI3", K::Str, "", 118, 727, {{533, 30}, {670, 700}, {671, 121}, {690, 0xFFCCCC}}),
      c(&VMEAS_UI2, "UI2", K::Str, "", 70, 727, {{533, 30}, {670, 700}, {671, 73}, {690, 0xFFCCCC}}),
      c(&VMEAS_UDEV_IMAX, "UDEV_IMAX", K::Str, "", 204, 697, {{533, 30}, {670, 670}, {671, 207}, {690, 0xFFCCCC}}),
      c(&VMEAS_UIMEAN, "UIMEAN", K::Str, "", 163, 697, {{533, 30}, {670, 670}, {671, 166}, {690, 0xFFCCCC}}),
      c(&VMEAS_UI1, "UI1", K::Str, "", 22, 727, {{533, 30}, {670, 700}, {671, 25}, {690, 0xFFCCCC}}),
      c(&VMEAS_UU31, "UU31", K::Str, "", 45, 507, {{533, 30}, {670, 480}, {671, 48}, {690, 0xCCFFFF}}),
      c(&VMEAS_UU23, "UU23", K::Str, "", 93, 427, {{533, 30}, {670, 400}, {671, 96}, {690, 0xCCFFFF}}),
      c(&VMEAS_UU12, "UU12", K::Str, "", 45, 337, {{533, 30}, {670, 310}, {671, 48}, {690, 0xCCFFFF}}),
      c(&VMEAS_UU2N, "UU2N", K::Str, "", 192, 337, {{533, 30}, {670, 310}, {671, 195}, {690, 0xCCFFFF}}),
      c(&VMEAS_UU1N, "UU1N", K::Str, "", 153, 247, {{533, 30}, {670, 220}, {671, 156}, {690, 0xCCFFFF}}),
      c(&VMEAS_LINE1N, "LINE1N", K::Line, "", 33, 214, {{533, 5}, {540, 218}}),
      c(&VMEAS_V11, "V11", K::SmallBox, "", 25, 211, {{533, 12}, {540, 13}}),
      c(&VMEAS_VN1, "VN1", K::SmallBox, "", 247, 211, {{533, 12}, {540, 13}}),
      c(&VMEAS_V21, "V21", K::SmallBox, "", 73, 301, {{533, 12}, {540, 13}}),
      c(&VMEAS_V32, "V32", K::SmallBox, "", 121, 471, {{533, 12}, {540, 13}}),
      c(&VMEAS_VN2, "VN2", K::SmallBox, "", 247, 301, {{533, 12}, {540, 13}}),
      c(&VMEAS_LINE3N, "LINE3N", K::Line, "", 131, 394, {{533, 5}, {540, 120}}),
      c(&VMEAS_V31, "V31", K::SmallBox, "", 121, 391, {{533, 12}, {540, 13}}),
      c(&VMEAS_VN3, "VN3", K::SmallBox, "", 247, 391, {{533, 12}, {540, 13}}),
      c(&VMEAS_LINE12, "LINE12", K::Line, "", 31, 304, {{533, 5}, {540, 51}}),
      c(&VMEAS_V12, "V12", K::SmallBox, "", 25, 301, {{533, 12}, {540, 13}}),
      c(&VMEAS_LINE23, "LINE23", K::Line, "", 81, 394, {{533, 5}, {540, 51}}),
      c(&VMEAS_LINE31, "LINE31", K::Line, "", 31, 474, {{533, 5}, {540, 100}}),
      c(&VMEAS_V22, "V22", K::SmallBox, "", 73, 391, {{533, 12}, {540, 13}}),
      c(&VMEAS_V13, "V13", K::SmallBox, "", 25, 471, {{533, 12}, {540, 13}}),
      c(&VMEAS_LINE2N, "LINE2N", K::Line, "", 82, 304, {{533, 5}, {540, 169}}),
      c(&VMEAS_L3_2, "L3_2", K::Text, "", 435, 16, {{533, 19}, {540, 18}, {732, "L3"}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_RAHMEN1_2, "RAHMEN1_2", K::Frame, "", 287, 478, {{533, 195}, {540, 195}}),
      c(&VMEAS_RAHMEN1_3, "RAHMEN1_3", K::Frame, "", 30, 5, {{533, 120}, {540, 220}}),
      c(&VMEAS_RAHMEN1, "RAHMEN1", K::Frame, "", 288, 3, {{533, 473}, {540, 195}}),
      c(&VMEAS_VECTOR, "VECTOR", K::Canvas, "", 292, 483, {{533, 185}, {540, 185}, {670, 231}, {671, -58}, {513, kCm}}),
      c(&VMEAS_Q3, "Q3", K::Num, "", 434, 118, {{533, 65}, {670, 74}, {671, 437}}),
      c(&VMEAS_Q2, "Q2", K::Num, "", 404, 118, {{533, 65}, {670, 74}, {671, 407}}),
      c(&VMEAS_Q1, "Q1", K::Num, "", 374, 118, {{533, 65}, {670, 74}, {671, 377}}),
      c(&VMEAS_Q, "Q", K::Num, "", 344, 118, {{533, 65}, {670, 74}, {671, 347}}),
      c(&VMEAS_LF3, "LF3", K::Num, "", 435, 406, {{533, 65}, {670, 362}, {671, 438}, {735, 3}}),
      c(&VMEAS_LF2, "LF2", K::Num, "", 405, 406, {{533, 65}, {670, 362}, {671, 408}, {735, 3}}),
      c(&VMEAS_LF1, "LF1", K::Num, "", 375, 406, {{533, 65}, {670, 362}, {671, 378}, {735, 3}}),
      c(&VMEAS_LF, "LF", K::Num, "", 345, 406, {{533, 65}, {670, 362}, {671, 348}, {735, 3}}),
      c(&VMEAS_S3, "S3", K::Num, "", 433, 190, {{533, 65}, {670, 146}, {671, 436}}),
      c(&VMEAS_S2, "S2", K::Num, "", 403, 190, {{533, 65}, {670, 146}, {671, 406}}),
      c(&VMEAS_QF3, "QF3", K::Num, "", 435, 336, {{533, 65}, {670, 292}, {671, 438}, {735, 3}}),
      c(&VMEAS_QF2, "QF2", K::Num, "", 405, 336, {{533, 65}, {670, 292}, {671, 408}, {735, 3}}),
      c(&VMEAS_QF1, "QF1", K::Num, "", 375, 336, {{533, 65}, {670, 292}, {671, 378}, {735, 3}}),
      c(&VMEAS_QF, "QF", K::Num, "", 345, 336, {{533, 65}, {670, 292}, {671, 348}, {735, 3}}),
      c(&VMEAS_S1, "S1", K::Num, "", 373, 190, {{533, 65}, {670, 146}, {671, 376}}),
      c(&VMEAS_S, "S", K::Num, "", 343, 190, {{533, 65}, {670, 146}, {671, 346}}),
      c(&VMEAS_PF3, "PF3", K::Num, "", 435, 262, {{533, 65}, {670, 218}, {671, 438}, {735, 3}}),
      c(&VMEAS_PF2, "PF2", K::Num, "", 405, 262, {{533, 65}, {670, 218}, {671, 408}, {735, 3}}),
      c(&VMEAS_PF1, "PF1", K::Num, "", 375, 262, {{533, 65}, {670, 218}, {671, 378}, {735, 3}}),
      c(&VMEAS_PF, "PF", K::Num, "", 345, 262, {{533, 65}, {670, 218}, {671, 348}, {735, 3}}),
      c(&VMEAS_P3, "P3", K::Num, "", 434, 48, {{533, 65}, {670, 4}, {671, 437}}),
      c(&VMEAS_P2, "P2", K::Num, "", 404, 48, {{533, 65}, {670, 4}, {671, 407}}),
      c(&VMEAS_P1, "P1", K::Num, "", 374, 48, {{533, 65}, {670, 4}, {671, 377}}),
      c(&VMEAS_DEV_UMAX, "DEV_UMAX", K::Num, "DEV_UMAX", 204, 512, {{533, 65}, {670, 522}, {671, 187}, {672, 70}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_P, "P", K::Num, "", 344, 48, {{533, 65}, {670, 4}, {671, 347}}),
      c(&VMEAS_UMEAN, "UMEAN", K::Num, "Um", 163, 512, {{533, 65}, {670, 535}, {671, 146}, {672, 21}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_U2N, "U2N", K::Num, "U2N", 193, 270, {{533, 65}, {670, 237}, {671, 196}, {672, 28}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_UNE, "UNE", K::Num, "UNE", 263, 512, {{533, 65}, {670, 485}, {671, 266}, {672, 29}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_U3N, "U3N", K::Num, "U3N", 154, 360, {{533, 65}, {670, 327}, {671, 157}, {672, 28}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_U1N, "U1N", K::Num, "U1N", 154, 180, {{533, 65}, {670, 147}, {671, 157}, {672, 28}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_U23, "U23", K::Num, "U23", 94, 360, {{533, 65}, {670, 327}, {671, 97}, {672, 26}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_DEV_IMAX, "DEV_IMAX", K::Num, "DEV_IMAX", 204, 630, {{533, 65}, {670, 640}, {671, 188}, {672, 65}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_U31, "U31", K::Num, "U31", 46, 440, {{533, 65}, {670, 407}, {671, 49}, {672, 26}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_IMEAN, "IMEAN", K::Num, "Im", 163, 630, {{533, 65}, {670, 657}, {671, 146}, {672, 16}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_IN, "IN", K::Num, "IN", 243, 630, {{533, 65}, {670, 650}, {671, 228}, {672, 16}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_I3, "I3", K::Num, "I3", 118, 590, {{533, 65}, {670, 610}, {671, 103}, {672, 14}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_I2, "I2", K::Num, "I2", 70, 590, {{533, 65}, {670, 610}, {671, 55}, {672, 14}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_I1, "I1", K::Num, "I1", 22, 590, {{533, 65}, {670, 610}, {671, 7}, {672, 14}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_IB3, "IB3", K::Num, "IB3", 118, 660, {{533, 65}, {670, 680}, {671, 103}, {672, 22}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_IB2, "IB2", K::Num, "IB2", 70, 660, {{533, 65}, {670, 680}, {671, 55}, {672, 22}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_IB1, "IB1", K::Num, "IB1", 22, 660, {{533, 65}, {670, 680}, {671, 7}, {672, 22}, {674, 0xECE9D8}, {690, 0xFFCCCC}}),
      c(&VMEAS_UNBU, "UNBU", K::Num, "", 165, 19, {{533, 50}, {670, -14}, {671, 168}, {530, 0}, {710, 3}, {674, 0xECE9D8}, {690, 0xCCFFFF}, {735, 1}}),
      c(&VMEAS_U12, "U12", K::Num, "U12", 46, 270, {{533, 65}, {670, 237}, {671, 49}, {672, 26}, {674, 0xECE9D8}, {690, 0xCCFFFF}}),
      c(&VMEAS_SLIDE, "SLIDE", K::Slide, "", 488, 21, {{533, 730}, {540, 11}, {670, 53}, {671, 467}, {513, kCm}}),
      c(&VMEAS_ST4, "ST4", K::Check, "", 144, 19, {{533, 13}, {540, 13}, {670, 35}, {671, 143}}),
      c(&VMEAS_ST3, "ST3", K::Check, "", 124, 19, {{533, 13}, {540, 13}, {670, 35}, {671, 123}}),
      c(&VMEAS_ST2, "ST2", K::Check, "", 104, 19, {{533, 13}, {540, 13}, {670, 35}, {671, 103}}),
      c(&VMEAS_ST1, "ST1", K::Check, "", 84, 19, {{533, 13}, {540, 13}, {670, 35}, {671, 83}}),
      c(&VMEAS_STRNETZ, "STRNETZ", K::Text, "", 3, 172, {{533, 15}, {540, 18}, {732, "..."}, {682, kDialog}, {686, 14}, {687, 1}}),
      c(&VMEAS_DECORATION, "DECORATION", K::Deco, "", 144, 503, {{533, 235}, {540, 85}}),
      c(&VMEAS_TIMER, "TIMER", K::Timer, "", 326, 553, {{533, 38}, {540, 38}, {670, 548}, {671, 313}, {513, kCm}}),
  };
  // z-plane positions 0, 1, 2, ... in this order.
  p.zOrder = measpanel::zOrder({
      "CONNERR", "STRNETZ", "DECORATION", "DEV_IMAX", "UDEV_IMAX", "DEV_UMAX", "UDEV_UMAX", "F", "SNULL",
      "ST4", "SPERC", "ST3", "ST2", "ST1", "SOPEN", "SKLEMM", "UNBU", "SVERP", "SOK", "SVERT", "KLED",
      "ANSCHL", "RAHMEN1_3", "LF3", "LF2", "LF1", "LF", "STRLF", "ULF", "QF3", "QF2", "QF1", "QF", "STRQF",
      "UQF", "SYS", "UNE", "UUNE", "SLIDE", "PF3", "PF2", "PF1", "PF", "S3", "S2", "S1", "S", "Q3", "Q2", "Q1",
      "Q", "P3", "P2", "P1", "P", "IMEAN", "IN", "I3", "I2", "I1", "IB3", "IB2", "IB1", "UMEAN", "U2N", "U3N",
      "STRPF", "STRS", "STRQ", "STRP", "STOP", "START", "CLOSE", "UIMEAN", "UUMEAN", "UIN", "TIME", "DATE",
      "TIMER", "LED", "UPF", "US", "UQ", "L3_2", "L2_2", "L1_2", "UP", "UI3", "UI2", "UI1", "UF", "V13", "V32",
      "UU31", "V22", "V31", "UU23", "UU12", "V12", "V21", "VN3", "UU3N", "LINE3N", "UU2N", "UU1N", "VN2",
      "LINE2N", "VN1", "V11", "N", "NEUTRAL", "L3", "LINE3", "L2", "LINE2", "L1", "LINE1", "U12", "LINE12",
      "U31", "LINE31", "U23", "LINE23", "U1N", "LINE1N", "RAHMEN1", "VECTOR", "RAHMEN1_2"});
  // By now each control name in the table also stands once in the z-order list. The two are linked
  // by text alone, so adding, renaming or removing a control means editing both, and the compiler
  // will not report a mismatch. The sequences differ on purpose of content: NEUTRAL opens the
  // table but comes late in the list, where CONNERR has position 0 and RAHMEN1_2 the last.
  return p;
}

} // namespace

// The result is a reference, so the description must be stored beyond this call, which
// describedOnce takes care of. Returning describe() directly would leave the caller with a
// reference to a destroyed temporary. The function is passed as a template argument, which ties
// the stored object to this panel's describe.
const PanelSpec &vmeasPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

// Sits outside the namespace, hence the fully qualified names. The parent handle is passed through
// unchecked and the builder's int result is returned as it is, so callers must deal with any
// failure value themselves.
int BuildVMEAS(int parent) { return qxm::ostra::makers::build(qxm::ostra::vmeasPanel(), parent); }
