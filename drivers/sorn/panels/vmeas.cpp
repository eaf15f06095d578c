// The measured-values panel VMEAS of a Sorn device: rows of the shared measured-value panel
// rows (kind, caption, place, what differs from the kind), each with its z position. Texts
// are Windows-1252.
// clang-format off
#include "qxm/sorn/panels/vmeas.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"

#include <algorithm>

namespace qxm::sorn {

#define QXM_SORN_VMEAS_DEFINE(n) int VMEAS_##n = 0;
QXM_SORN_VMEAS_CONTROLS(QXM_SORN_VMEAS_DEFINE)
#undef QXM_SORN_VMEAS_DEFINE

// The canvas picture: a light face with a dark cross where the phasors will stand; the first
// diagram clears it.
const char *const kSornVmeasPicture = "\"5 5 2 1\"\n\"a c #ECE9D8\"\n\"b c #707088\"\n"
                                      "\"aabaa\"\n\"aabaa\"\n\"bbbbb\"\n\"aabaa\"\n\"aabaa\"\n";

namespace {

using namespace builder;
using panels::measpanel::K;

constexpr int kTransparent = 0x1000000;
constexpr int kFace = 0xECE9D8;
constexpr int kVolt = 0xCCFFFF, kAmp = 0xFFCCCC, kPower = 0xFFFFCC, kPowerUnit = 0xE0E0E0;
constexpr const char *kDialog = "NIDialog";
const CallbackRef kCm{"cmVMEAS"};

// The panel's settings per kind beyond the frame's.
std::vector<Op> kindSettings(K k) {
  switch (k) {
  case K::Num: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, 4}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_BGCOLOR, kFace}, {ATTR_TEXT_JUSTIFY, 32}, {ATTR_WIDTH, 65}};
  case K::Str: return {{ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_LABEL_BGCOLOR, 0xFFFFCC}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_DFLT_VALUE, ""}};
  case K::Text: return {{ATTR_TEXT_BGCOLOR, kTransparent}, {ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 14}, {ATTR_TEXT_BOLD, 1}};
  case K::Button: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}, {ATTR_HEIGHT, 25}, {ATTR_WIDTH, 88}};
  case K::Check: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_VISIBLE, 0}, {ATTR_OFF_COLOR, kTransparent}};
  case K::Led: return {{ATTR_CTRL_MODE, 0}, {ATTR_LABEL_VISIBLE, 1}, {OP_DEFAULT, 1}, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 20}};
  case K::Slide: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {998, 486}, {ATTR_DIG_DISP_TOP, 529}, {ATTR_DIG_DISP_LEFT, 53}};
  case K::Timer: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 2.0}};
  case K::Canvas: return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, 0}, {ATTR_LABEL_VISIBLE, 1}, {ATTR_PICT_BGCOLOR, kFace}, {OP_PICTURE, kSornVmeasPicture}};
  case K::Line: return {{ATTR_FRAME_COLOR, 0x808080}};
  case K::SmallBox: return {{ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_WIDTH, 12}, {ATTR_HEIGHT, 13}};
  case K::Frame:
  case K::Deco: return {{ATTR_FRAME_COLOR, kFace}};
  default: return {};
  }
}

struct Row {
  ControlSpec control;
  int z;
};

Row r(int *global, const char *name, K k, const char *label, int top, int left, int z, std::vector<Op> row) {
  static const panels::measpanel::RowMaker make{kindSettings};
  return {make(global, name, k, label, top, left, row), z};
}
// A value field: its colour, and for a labelled one the label's place (top, left).
Row num(int *g, const char *name, const char *label, int top, int left, int z, int colour, int labelTop = 0,
        int labelLeft = 0, std::vector<Op> more = {}) {
  std::vector<Op> ops{{ATTR_TEXT_BGCOLOR, colour}};
  if (colour == kPower)
    ops.push_back({ATTR_LABEL_BGCOLOR, 0x99CCCC});
  if (labelTop)
    ops.insert(ops.end(), {{ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}});
  ops.insert(ops.end(), more.begin(), more.end());
  return r(g, name, K::Num, label, top, left, z, ops);
}
Row unit(int *g, const char *name, int top, int left, int z, int colour, int width = 30) {
  return r(g, name, K::Str, "", top, left, z, {{ATTR_TEXT_BGCOLOR, colour}, {ATTR_WIDTH, width}});
}
// A fixed text: its text, designed size and font (12 bold, 14 bold or the platform's own).
enum class Font { Bold12, Bold14, Plain };
Row text(int *g, const char *name, const char *t, int top, int left, int z, int w, int h, Font f,
         std::vector<Op> more = {}) {
  std::vector<Op> ops{{ATTR_DFLT_VALUE, t}, {ATTR_WIDTH, w}, {ATTR_HEIGHT, h}};
  if (f == Font::Bold12)
    ops.push_back({ATTR_TEXT_POINT_SIZE, 12});
  if (f == Font::Plain)
    ops.insert(ops.end(), {{ATTR_TEXT_FONT, Omit{}}, {ATTR_TEXT_POINT_SIZE, Omit{}}, {ATTR_TEXT_BOLD, Omit{}}});
  ops.insert(ops.end(), more.begin(), more.end());
  return r(g, name, K::Text, "", top, left, z, ops);
}
Row line(int *g, const char *name, int top, int left, int z, int w, int h) {
  return r(g, name, K::Line, "", top, left, z, {{ATTR_WIDTH, w}, {ATTR_HEIGHT, h}});
}
Row dot(int *g, const char *name, int top, int left, int z) { return r(g, name, K::SmallBox, "", top, left, z, {}); }
Row radio(int *g, const char *name, int top, int z) { return r(g, name, K::Check, "", top, 19, z, {}); }
// Date and time of the sample; the date is wider than designed so that a four-digit year shows.
Row stamp(int *g, const char *name, const char *label, int top, int z, int labelTop, int width) {
  return r(g, name, K::Str, label, top, 677, z,
           {{ATTR_WIDTH, width}, {ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, 677}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_FRAME_COLOR, 0xC0C0C0}, {ATTR_LABEL_BGCOLOR, kFace}, {ATTR_TEXT_FONT, Omit{}},
            {ATTR_TEXT_POINT_SIZE, Omit{}}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}});
}

const std::vector<Op> kHidden{{ATTR_VISIBLE, 0}};
const std::vector<Op> kHiddenCm{{ATTR_VISIBLE, 0}, {ATTR_CALLBACK_FUNCTION_POINTER, kCm}};

std::vector<Row> rows() {
  return {
      line(&VMEAS_NEUTRAL, "NEUTRAL", 251, 152, 110, 610, 5),
      line(&VMEAS_LINE3, "LINE3", 130, 152, 112, 610, 5),
      line(&VMEAS_LINE2, "LINE2", 82, 152, 114, 610, 5),
      line(&VMEAS_LINE1, "LINE1", 34, 152, 116, 610, 5),
      text(&VMEAS_STRLF, "STRLF", "LF", 292, 425, 27, 20, 18, Font::Bold14),
      text(&VMEAS_STRQF, "STRQF", "QF", 292, 355, 33, 23, 18, Font::Bold14),
      text(&VMEAS_STRPF, "STRPF", "PF", 292, 281, 66, 22, 18, Font::Bold14),
      text(&VMEAS_STRS, "STRS", "S", 292, 213, 67, 13, 18, Font::Bold14),
      text(&VMEAS_STRQ, "STRQ", "Q", 292, 143, 68, 14, 18, Font::Bold14),
      text(&VMEAS_STRP, "STRP", "P", 292, 71, 69, 13, 18, Font::Bold14),
      text(&VMEAS_SYS, "SYS", "Sys", 347, 16, 35, 29, 18, Font::Bold14),
      text(&VMEAS_L1_2, "L1_2", "L1", 375, 16, 85, 19, 18, Font::Bold14),
      text(&VMEAS_L2_2, "L2_2", "L2", 405, 16, 84, 19, 18, Font::Bold14),
      text(&VMEAS_SKLEMM, "SKLEMM", "Klemmen", 40, 17, 15, 53, 15, Font::Bold12, kHiddenCm),
      text(&VMEAS_SOK, "SOK", "OK", 63, 39, 18, 20, 15, Font::Bold12, kHidden),
      text(&VMEAS_SPERC, "SPERC", "%", 167, 72, 10, 11, 15, Font::Plain, kHidden),
      text(&VMEAS_SNULL, "SNULL", "Nulleiter", 143, 38, 8, 41, 15, Font::Plain, kHiddenCm),
      text(&VMEAS_SVERP, "SVERP", "verpolt", 123, 38, 17, 35, 15, Font::Plain, kHiddenCm),
      text(&VMEAS_SOPEN, "SOPEN", "offen", 83, 38, 14, 27, 15, Font::Plain, kHiddenCm),
      text(&VMEAS_SVERT, "SVERT", "vertauscht", 103, 38, 19, 53, 15, Font::Plain, kHiddenCm),
      text(&VMEAS_L1, "L1", "L1", 26, 128, 115, 17, 15, Font::Bold12, {{ATTR_TEXT_BGCOLOR, kFace}}),
      r(&VMEAS_KLED, "KLED", K::Led, "", 60, 15, 20, {{ATTR_VISIBLE, 0}, {ATTR_DFLT_VALUE, 0}, {ATTR_ON_COLOR, 0xFF0000}, {ATTR_OFF_COLOR, 0x00CC00}}),
      r(&VMEAS_LED, "LED", K::Led, "", 273, 736, 79, {{ATTR_LABEL_VISIBLE, 0}, {ATTR_DFLT_VALUE, 1}, {ATTR_ON_COLOR, 0x00CC00}, {ATTR_OFF_COLOR, 0xC0C0C0}}),
      text(&VMEAS_L2, "L2", "L2", 74, 128, 113, 17, 15, Font::Bold12, {{ATTR_TEXT_BGCOLOR, kFace}}),
      text(&VMEAS_L3, "L3", "L3", 122, 128, 111, 17, 15, Font::Bold12, {{ATTR_TEXT_BGCOLOR, kFace}}),
      text(&VMEAS_N, "N", "N", 243, 133, 109, 12, 15, Font::Bold12, {{ATTR_TEXT_BGCOLOR, kFace}}),
      r(&VMEAS_STOP, "STOP", K::Button, "stopp", 428, 677, 70, {{ATTR_DIMMED, 1}}),
      unit(&VMEAS_ULF, "ULF", 312, 404, 28, kPowerUnit, 66),
      r(&VMEAS_ANSCHL, "ANSCHL", K::Switch, "Anschluss", 208, 17, 21,
        {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, 1}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_LABEL_VISIBLE, 1}, {ATTR_DFLT_VALUE, 0},
         {OP_DEFAULT, 1}, {ATTR_ON_COLOR, 0xCCFFCC}, {ATTR_OFF_COLOR, 0xCCFFCC}, {ATTR_ON_TEXT, "beenden"}, {ATTR_OFF_TEXT, "\xFC""berpr\xFC""fen"},
         {ATTR_WIDTH, 70}, {ATTR_HEIGHT, 25}, {ATTR_LABEL_TOP, 191}, {ATTR_LABEL_LEFT, 22}}),
      r(&VMEAS_RESET, "RESET", K::Button, "Reset", 153, 663, 2, {{ATTR_CMD_BUTTON_COLOR, 0xFF0000}, {ATTR_LABEL_COLOR, 0xFFFFFF}, {ATTR_WIDTH, 100}}),
      r(&VMEAS_CONNERR, "CONNERR", K::Button, "Terminals", 370, 678, 0, {{ATTR_VISIBLE, 0}, {ATTR_DIMMED, 1}}),
      r(&VMEAS_START, "START", K::Button, "start", 400, 677, 71, {}),
      unit(&VMEAS_UQF, "UQF", 312, 334, 34, kPowerUnit, 66),
      r(&VMEAS_CLOSE, "CLOSE", K::Button, "schliessen", 456, 677, 72, {}),
      unit(&VMEAS_UPF, "UPF", 312, 260, 80, kPowerUnit, 66),
      unit(&VMEAS_US, "US", 312, 187, 81, kPowerUnit, 66),
      unit(&VMEAS_UQ, "UQ", 312, 117, 82, kPowerUnit, 66),
      unit(&VMEAS_UP, "UP", 312, 47, 86, kPowerUnit, 66),
      r(&VMEAS_F, "F", K::Str, "F", 263, 281, 7,
        {{ATTR_WIDTH, 65}, {ATTR_LABEL_TOP, 266}, {ATTR_LABEL_LEFT, 264}, {ATTR_LABEL_BOLD, 1}, {ATTR_LABEL_BGCOLOR, kTransparent}, {ATTR_TEXT_BGCOLOR, 0xCCFF99}, {ATTR_DFLT_VALUE, "Hz"}}),
      r(&VMEAS_UF, "UF", K::Str, "", 263, 349, 90, {{ATTR_WIDTH, 30}, {ATTR_TEXT_BGCOLOR, 0xCCFF99}, {ATTR_DFLT_VALUE, "Hz"}}),
      stamp(&VMEAS_TIME, "TIME", "Time", 347, 76, 331, 65),
      unit(&VMEAS_UUNE, "UUNE", 263, 545, 37, kVolt),
      unit(&VMEAS_UIN, "UIN", 242, 667, 75, kAmp),
      unit(&VMEAS_UUMEAN, "UUMEAN", 188, 545, 74, kVolt),
      unit(&VMEAS_UU3N, "UU3N", 158, 419, 101, kVolt),
      stamp(&VMEAS_DATE, "DATE", "Date", 309, 77, 291, 78),
      unit(&VMEAS_UI3, "UI3", 123, 727, 87, kAmp),
      unit(&VMEAS_UI2, "UI2", 75, 727, 88, kAmp),
      unit(&VMEAS_UIMEAN, "UIMEAN", 188, 667, 73, kAmp),
      unit(&VMEAS_UI1, "UI1", 27, 727, 89, kAmp),
      unit(&VMEAS_UU31, "UU31", 50, 499, 93, kVolt),
      unit(&VMEAS_UU23, "UU23", 98, 419, 96, kVolt),
      unit(&VMEAS_UU12, "UU12", 50, 329, 97, kVolt),
      unit(&VMEAS_UU2N, "UU2N", 197, 329, 103, kVolt),
      unit(&VMEAS_UU1N, "UU1N", 158, 239, 104, kVolt),
      line(&VMEAS_LINE1N, "LINE1N", 38, 206, 124, 5, 213),
      dot(&VMEAS_V11, "V11", 30, 203, 108),
      dot(&VMEAS_VN1, "VN1", 247, 203, 107),
      dot(&VMEAS_V21, "V21", 78, 293, 99),
      dot(&VMEAS_V32, "V32", 126, 463, 92),
      dot(&VMEAS_VN2, "VN2", 247, 293, 105),
      line(&VMEAS_LINE3N, "LINE3N", 136, 386, 102, 5, 115),
      dot(&VMEAS_V31, "V31", 126, 383, 95),
      dot(&VMEAS_VN3, "VN3", 247, 383, 100),
      line(&VMEAS_LINE12, "LINE12", 36, 296, 118, 5, 51),
      dot(&VMEAS_V12, "V12", 30, 293, 98),
      line(&VMEAS_LINE23, "LINE23", 86, 386, 122, 5, 51),
      line(&VMEAS_LINE31, "LINE31", 36, 466, 120, 5, 100),
      dot(&VMEAS_V22, "V22", 78, 383, 94),
      dot(&VMEAS_V13, "V13", 30, 463, 91),
      line(&VMEAS_LINE2N, "LINE2N", 87, 296, 106, 5, 164),
      text(&VMEAS_L3_2, "L3_2", "L3", 435, 16, 83, 19, 18, Font::Bold14),
      r(&VMEAS_RAHMEN1_2, "RAHMEN1_2", K::Frame, "", 287, 478, 127, {{ATTR_WIDTH, 195}, {ATTR_HEIGHT, 195}}),
      r(&VMEAS_RAHMEN1_3, "RAHMEN1_3", K::Frame, "", 30, 5, 22, {{ATTR_WIDTH, 120}, {ATTR_HEIGHT, 220}}),
      r(&VMEAS_RAHMEN1, "RAHMEN1", K::Frame, "", 288, 3, 125, {{ATTR_WIDTH, 473}, {ATTR_HEIGHT, 195}}),
      r(&VMEAS_VECTOR, "VECTOR", K::Canvas, "", 292, 483, 126, {{ATTR_WIDTH, 185}, {ATTR_HEIGHT, 185}}),
      num(&VMEAS_Q3, "Q3", "", 434, 118, 47, kPower),
      num(&VMEAS_Q2, "Q2", "", 404, 118, 48, kPower),
      num(&VMEAS_Q1, "Q1", "", 374, 118, 49, kPower),
      num(&VMEAS_Q, "Q", "", 344, 118, 50, kPower),
      num(&VMEAS_LF3, "LF3", "", 435, 406, 23, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_LF2, "LF2", "", 405, 406, 24, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_LF1, "LF1", "", 375, 406, 25, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_LF, "LF", "", 345, 406, 26, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_S3, "S3", "", 433, 190, 43, kPower),
      num(&VMEAS_S2, "S2", "", 403, 190, 44, kPower),
      num(&VMEAS_QF3, "QF3", "", 435, 336, 29, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_QF2, "QF2", "", 405, 336, 30, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_QF1, "QF1", "", 375, 336, 31, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_QF, "QF", "", 345, 336, 32, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_S1, "S1", "", 373, 190, 45, kPower),
      num(&VMEAS_S, "S", "", 343, 190, 46, kPower),
      num(&VMEAS_PF3, "PF3", "", 435, 262, 39, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_PF2, "PF2", "", 405, 262, 40, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_PF1, "PF1", "", 375, 262, 41, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_PF, "PF", "", 345, 262, 42, kPower, 0, 0, {{ATTR_PRECISION, 3}}),
      num(&VMEAS_P3, "P3", "", 434, 48, 51, kPower),
      num(&VMEAS_P2, "P2", "", 404, 48, 52, kPower),
      num(&VMEAS_P1, "P1", "", 374, 48, 53, kPower),
      num(&VMEAS_P, "P", "", 344, 48, 54, kPower),
      num(&VMEAS_UMEAN, "UMEAN", "Um", 188, 474, 63, kVolt, 171, 497),
      num(&VMEAS_U2N, "U2N", "U2N", 198, 262, 64, kVolt, 201, 229),
      num(&VMEAS_UNE, "UNE", "UNE", 263, 482, 36, kVolt, 266, 455),
      num(&VMEAS_U3N, "U3N", "U3N", 159, 352, 65, kVolt, 162, 319),
      num(&VMEAS_U1N, "U1N", "U1N", 159, 172, 123, kVolt, 162, 139),
      num(&VMEAS_U23, "U23", "U23", 99, 352, 121, kVolt, 102, 319),
      num(&VMEAS_U31, "U31", "U31", 51, 432, 119, kVolt, 54, 399),
      num(&VMEAS_IMS, "IMS", "IMS", 188, 600, 55, kAmp, 171, 617),
      num(&VMEAS_IN, "IN", "IN", 243, 600, 56, kAmp, 228, 620),
      num(&VMEAS_I3, "I3", "I3", 123, 520, 57, kAmp, 108, 540),
      num(&VMEAS_I2, "I2", "I2", 75, 520, 58, kAmp, 60, 540),
      num(&VMEAS_I1, "I1", "I1", 27, 520, 59, kAmp, 12, 540),
      num(&VMEAS_BS3, "BS3", "", 123, 660, 3, kAmp),
      num(&VMEAS_BS2, "BS2", "", 75, 660, 4, kAmp),
      num(&VMEAS_BS1, "BS1", "Max", 27, 660, 5, kAmp, 12, 680),
      num(&VMEAS_IB3, "IB3", "IB3", 123, 590, 60, kAmp, 108, 610),
      num(&VMEAS_IB2, "IB2", "IB2", 75, 590, 61, kAmp, 60, 610),
      num(&VMEAS_IB1, "IB1", "IB1", 27, 590, 62, kAmp, 12, 610),
      num(&VMEAS_UNBU, "UNBU", "", 165, 19, 16, kVolt, 0, 0, {{ATTR_VISIBLE, 0}, {ATTR_DATA_TYPE, 3}, {ATTR_PRECISION, 1}, {ATTR_WIDTH, 50}}),
      num(&VMEAS_U12, "U12", "U12", 51, 262, 117, kVolt, 54, 229),
      r(&VMEAS_SLIDE, "SLIDE", K::Slide, "", 488, 21, 38, {{ATTR_WIDTH, 730}, {ATTR_HEIGHT, 11}}),
      radio(&VMEAS_ST4, "ST4", 144, 9),
      radio(&VMEAS_ST3, "ST3", 124, 11),
      radio(&VMEAS_ST2, "ST2", 104, 12),
      radio(&VMEAS_ST1, "ST1", 84, 13),
      r(&VMEAS_DECORATION, "DECORATION", K::Deco, "", 9, 588, 1, {{ATTR_WIDTH, 137}, {ATTR_HEIGHT, 139}}),
      r(&VMEAS_TIMER, "TIMER", K::Timer, "", 326, 553, 78, {{ATTR_WIDTH, 38}, {ATTR_HEIGHT, 38}}),
      text(&VMEAS_STRNETZ, "STRNETZ", "...", 3, 129, 6, 12, 15, Font::Bold12, {{ATTR_TEXT_BOLD, 0}}),
  };
}

PanelSpec describe() {
  PanelSpec p{"VMEAS", &visuMeasFrame(), "Momentanwerte", 82, 96, 503, 769, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VMEAS");
  std::vector<Row> all = rows();
  for (const Row &row : all)
    p.controls.push_back(row.control);
  // The z block runs front to back.
  std::stable_sort(all.begin(), all.end(), [](const Row &a, const Row &b) { return a.z < b.z; });
  for (const Row &row : all)
    p.zOrder.push_back({row.control.name, row.z});
  return p;
}

} // namespace

const PanelSpec &vmeasPanel() { return panels::describedOnce<describe>(); }

int BuildVMEAS(int parent) { return buildPanel(vmeasPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
