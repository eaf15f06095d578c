// The meters panel VMETERS of a Kiv device as data for the builder engine; texts are
// Windows-1252. The eighteen meter rows are one shape per column placed by a row table; the
// controls are then put in their creation order (the ids follow from it).
#include "qxm/kiv/panels/vmeters.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ostra_panels/meas_rows.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <map>
#include <string>

namespace qxm::kiv {

#define QXM_KIV_VMETERS_DEFINE(n) int VMETERS_##n = 0;
QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_DEFINE)
#undef QXM_KIV_VMETERS_DEFINE

namespace {

using namespace builder;
using ostra::measpanel::K;

constexpr int kTransparent = 0x1000000;
constexpr int kFace = 0xECE9D8;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlue = 0x0000FF;
constexpr int kRightJustified = 1;
constexpr const char *kDialog = "NIDialog";
const CallbackRef kCm{"cmVMETERS"};

// The rows: stem of the control names, title, the I/O rows named by their slot and channel.
struct Row {
  const char *stem;
  const char *title;
  bool io;
};
// clang-format off
const Row kRows[18] = {
    {"PIN", "Wirkenergie, Bezug", false},      {"POUT", "Wirkenergie, Abgabe", false},
    {"QIND", "Blindenergie, induktiv", false}, {"QCAP", "Blindenergie, kapazitiv", false},
    {"QIN", "Blindenergie, Bezug", false},     {"QOUT", "Blindenergie, Abgabe", false},
    {"11", "1", true}, {"12", "2", true}, {"13", "3", true}, {"21", "4", true},  {"22", "5", true},  {"23", "6", true},
    {"31", "7", true}, {"32", "8", true}, {"33", "9", true}, {"41", "10", true}, {"42", "11", true}, {"43", "12", true},
};
// clang-format on

std::vector<Op> kindSettings(K k) {
  switch (k) {
  case K::Button:
    return {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_LABEL_FONT, kDialog}, {ATTR_LABEL_POINT_SIZE, 12},
            {ATTR_LABEL_BOLD, 1}};
  case K::Led: return {{ATTR_ON_COLOR, 0xFF0000}, {ATTR_OFF_COLOR, 0xC0C0C0}, {ATTR_LABEL_VISIBLE, 0}};
  // The decoration boxes show only by their edges: outlines in the panel's colour.
  case K::Frame: return {{ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_INDICATOR}};
  default: return {};
  }
}

ControlSpec c(K k, const char *label, int top, int left, std::vector<Op> row) {
  return {nullptr, nullptr, ostra::measpanel::styleOf(k), label, top, left,
          ostra::measpanel::merged(kindSettings(k), row)};
}

// The columns of a meter row.
ControlSpec title(const char *text, int top) {
  return c(K::Text, "", top, 11,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
            {ATTR_CTRL_MODE, VAL_INDICATOR},
            {ATTR_TEXT_FONT, kDialog},
            {ATTR_TEXT_POINT_SIZE, 12},
            {ATTR_TEXT_BGCOLOR, kTransparent},
            {ATTR_DFLT_VALUE, text},
            {OP_DEFAULT, 1},
            {ATTR_HEIGHT, 15},
            {ATTR_SIZE_TO_TEXT, 1}});
}

ControlSpec value(int top, int left) {
  return c(K::Num, "", top, left,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
            {ATTR_DATA_TYPE, VAL_DOUBLE},
            {ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_FRAME_COLOR, 0xFFCC66},
            {ATTR_TEXT_FONT, kDialog},
            {ATTR_TEXT_POINT_SIZE, 12},
            {ATTR_TEXT_BGCOLOR, kWhite},
            {ATTR_TEXT_JUSTIFY, kRightJustified},
            {ATTR_MAX_VALUE, std::numeric_limits<double>::infinity()},
            {ATTR_MIN_VALUE, 0.0},
            {ATTR_INCR_VALUE, 1.0},
            {ATTR_DFLT_VALUE, 0.0},
            {OP_DEFAULT, 1},
            {ATTR_FORMAT, VAL_FLOAT_FORMAT_PLAIN},
            {ATTR_SHOW_INCDEC_ARROWS, 0},
            {ATTR_CHECK_RANGE, 1},
            {ATTR_LABEL_VISIBLE, 0},
            {ATTR_WIDTH, 118}});
}

ControlSpec unit(int top, int left) {
  return c(K::Str, "", top, left,
           {{ATTR_CTRL_MODE, VAL_INDICATOR},
            {ATTR_FRAME_COLOR, 0xD4D0C8},
            {ATTR_TEXT_FONT, kDialog},
            {ATTR_TEXT_POINT_SIZE, 12},
            {ATTR_TEXT_BGCOLOR, kWhite},
            {ATTR_TEXT_JUSTIFY, kRightJustified},
            {ATTR_DFLT_VALUE, ""},
            {OP_DEFAULT, 1},
            {ATTR_LABEL_VISIBLE, 0},
            {ATTR_WIDTH, 51}});
}

// Set boxes are green when clear, reset boxes red; both white when ticked.
ControlSpec box(int top, int left, int offColour) {
  return c(K::Check, "", top + 4, left,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
            {ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_ON_COLOR, kWhite},
            {ATTR_OFF_COLOR, offColour},
            {ATTR_DFLT_VALUE, 0},
            {OP_DEFAULT, 1},
            {ATTR_LABEL_VISIBLE, 0},
            {ATTR_HEIGHT, 13},
            {ATTR_WIDTH, 13}});
}

ControlSpec heading(const char *text, int top, int left, int width, int height, int size, int colour,
                    int background, bool callback) {
  std::vector<Op> ops = {{ATTR_CTRL_MODE, VAL_INDICATOR},
                         {ATTR_TEXT_COLOR, colour},
                         {ATTR_TEXT_FONT, kDialog},
                         {ATTR_TEXT_POINT_SIZE, size},
                         {ATTR_TEXT_BOLD, 1},
                         {ATTR_TEXT_BGCOLOR, background},
                         {ATTR_DFLT_VALUE, text},
                         {OP_DEFAULT, 1},
                         {ATTR_HEIGHT, height},
                         {ATTR_WIDTH, width}};
  if (callback)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, kCm});
  // The tariff names are replaced by words of the user's language: they grow to their text.
  if (background == kTransparent)
    ops.push_back({ATTR_SIZE_TO_TEXT, 1});
  return c(K::Text, "", top, left, ops);
}

ControlSpec button(const char *label, int top, int left, int width, int height, int colour, int size,
                   std::vector<Op> more = {}) {
  std::vector<Op> ops = {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_CMD_BUTTON_COLOR, colour}, {ATTR_LABEL_POINT_SIZE, size},
                         {ATTR_WIDTH, width},       {ATTR_HEIGHT, height}};
  ops.insert(ops.end(), more.begin(), more.end());
  return c(K::Button, label, top, left, ops);
}

ControlSpec led(int top, int left, int size, bool lit, int onColour, bool callback) {
  std::vector<Op> ops = {{ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_ON_COLOR, onColour}, {ATTR_DFLT_VALUE, lit ? 1 : 0},
                         {OP_DEFAULT, 1},                  {ATTR_WIDTH, size},        {ATTR_HEIGHT, size}};
  if (callback)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, kCm});
  return c(K::Led, "", top, left, ops);
}

// Date and time: a box with its caption left of it.
ControlSpec stamp(const char *label, int top, int left, int labelTop, int labelLeft) {
  return c(K::Str, label, top, left,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
            {ATTR_CTRL_MODE, VAL_INDICATOR},
            {ATTR_FRAME_COLOR, 0xC0C0C0},
            {ATTR_TEXT_BGCOLOR, kWhite},
            {ATTR_TEXT_JUSTIFY, 2},
            {ATTR_LABEL_BGCOLOR, kFace},
            {ATTR_DFLT_VALUE, ""},
            {OP_DEFAULT, 1},
            // Four-digit years need more than the designed 65 px.
            {ATTR_WIDTH, 78},
            {ATTR_LABEL_TOP, labelTop},
            {ATTR_LABEL_LEFT, labelLeft}});
}

ControlSpec frame(int top, int left, int height, int width) {
  return c(K::Frame, "", top, left, {{ATTR_HEIGHT, height}, {ATTR_WIDTH, width}});
}

std::map<std::string, ControlSpec> made() {
  std::map<std::string, ControlSpec> m;
  for (int r = 0; r < 18; ++r) {
    const Row &row = kRows[r];
    const int top = 5 + 20 * r;
    const std::string s = row.stem, e = row.io ? "E" + s : s;
    m.emplace(row.io ? "IO" + s : s, title(row.title, top));
    m.emplace(e + "HT", value(top, 181));
    m.emplace("U" + e + "HT", unit(top, 304));
    m.emplace(e + "LT", value(top, 365));
    m.emplace("U" + e + "LT", unit(top, 488));
    m.emplace("S" + e, box(top, 572, 0xCCFF33));
    m.emplace("R" + e, box(top, 664, 0xFFCCCC));
  }
  m.emplace("LED", led(413, 7, 20, true, 0x00CC00, false));
  m.emplace("TOGGLETARIFF", button("Tarifumschaltung", 411, 33, 143, 26, 0xFFCC99, 14, {{ATTR_DIMMED, 1}}));
  m.emplace("LEDHT", led(416, 188, 15, false, 0xFF0000, true));
  m.emplace("STRHT", heading("Hochtarif", 415, 215, 65, 18, 14, kBlue, kTransparent, true));
  m.emplace("LEDLT", led(416, 373, 15, false, 0xFF0000, true));
  m.emplace("STRLT", heading("Niedertarif", 415, 394, 76, 18, 14, kBlue, kTransparent, true));
  m.emplace("METERSET", button("__Set", 415, 552, 56, 23, 0xCCFF66, 12));
  m.emplace("METERRESET", button("__Reset", 415, 626, 93, 23, 0xFF3333, 12, {{ATTR_LABEL_COLOR, kWhite}}));
  m.emplace("START", button("start", 447, 451, 72, 25, 0xCCFFCC, 12));
  m.emplace("STOP", button("stopp", 447, 541, 72, 25, 0xCCFFCC, 12, {{ATTR_DIMMED, 1}}));
  m.emplace("CLOSE", button("schliessen", 447, 621, 72, 25, 0xCCFFCC, 12));
  m.emplace("DATE", stamp("Date", 450, 218, 452, 178));
  m.emplace("TIME", stamp("Time", 450, 344, 453, 304));
  m.emplace("SLIDE", c(K::Slide, "", 492, 10,
                       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                        {ATTR_CTRL_MODE, VAL_HOT},
                        {ATTR_DATA_TYPE, VAL_INTEGER},
                        {ATTR_MIN_VALUE, 0},
                        {ATTR_MAX_VALUE, 10},
                        {ATTR_INCR_VALUE, 1},
                        {ATTR_PRECISION, 0},
                        {ATTR_DFLT_VALUE, 0},
                        {OP_DEFAULT, 1},
                        {ATTR_LABEL_VISIBLE, 0},
                        {ATTR_WIDTH, 730},
                        {ATTR_HEIGHT, 11}}));
  m.emplace("TIMER", c(K::Timer, "", 12, 706,
                       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 2.0}, {ATTR_ENABLED, 0}}));
  m.emplace("TEXTMSG_7", heading("Low tariff", 578, 388, 78, 22, 16, kBlue, 0xE0E0E0, false));
  // clang-format off
  const struct { const char *name; int top, left, height, width; } frames[] = {
      {"DECORATION_15", 124, 617, 280, 110}, {"DECORATION_17", 410, 617, 35, 110}, {"DECORATION_8", 3, 617, 123, 110},
      {"DECORATION_19", 409, 365, 35, 180},  {"DECORATION_14", 3, 365, 123, 180},  {"DECORATION_20", 409, 182, 35, 180},
      {"DECORATION_11", 124, 365, 280, 180}, {"DECORATION_13", 3, 182, 123, 180},  {"DECORATION_10", 124, 182, 280, 180},
      {"DECORATION_21", 409, 5, 35, 177},    {"DECORATION_12", 3, 5, 123, 177},    {"DECORATION_16", 124, 545, 280, 70},
      {"DECORATION_9", 124, 5, 280, 177},    {"DECORATION_18", 410, 545, 35, 70},  {"DECORATION_7", 3, 545, 123, 70},
  };
  // clang-format on
  for (const auto &f : frames)
    m.emplace(f.name, frame(f.top, f.left, f.height, f.width));
  return m;
}

PanelSpec describe() {
  PanelSpec p{"VMETERS", &kivVisuSizeFrame(), "Z\xE4hler", 64, 221, 520, 770, {}, {}, {}, {}};
  p.head = ostra::measpanel::head("VMETERS");
  // Contents scale down to 300 x 400 at least.
  for (HeadOp &h : p.head) {
    if (h.code == ATTR_FRAME_COLOR)
      h.value = 0xC0C0C0;
    if (h.code == ATTR_MIN_HEIGHT_FOR_SCALING)
      h.value = 400;
    if (h.code == ATTR_MIN_WIDTH_FOR_SCALING)
      h.value = 300;
  }
  std::map<std::string, ControlSpec> m = made();
  const struct {
    int *global;
    const char *name;
  } order[] = {
#define QXM_KIV_VMETERS_ORDER(n) {&VMETERS_##n, #n},
      QXM_KIV_VMETERS_CONTROLS(QXM_KIV_VMETERS_ORDER)
#undef QXM_KIV_VMETERS_ORDER
  };
  for (const auto &o : order) {
    ControlSpec s = m.at(o.name);
    s.global = o.global;
    s.name = o.name;
    p.controls.push_back(std::move(s));
  }
  // Every control in front of the decoration boxes.
  for (const ControlSpec &s : p.controls)
    if (s.style != CTRL_FRAME_DECORATION)
      p.zOrder.push_back({s.name, static_cast<int>(p.zOrder.size())});
  for (const ControlSpec &s : p.controls)
    if (s.style == CTRL_FRAME_DECORATION)
      p.zOrder.push_back({s.name, static_cast<int>(p.zOrder.size())});
  return p;
}

} // namespace

const PanelSpec &vmetersPanel() {
  static const PanelSpec p = describe();
  return p;
}

int BuildVMETERS(int parent) { return buildPanel(vmetersPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
