// The mean-values panel VMEAN of a Sorn device: sixteen rows that repeat one shape, made
// from the row number, three column headers on their boxes, and the strip below the table.
// Texts are Windows-1252.
#include "qxm/sorn/panels/vmean.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/ui/constants.h"

#include <array>
#include <limits>
#include <map>
#include <string>

namespace qxm::sorn {

#define QXM_SORN_VMEAN_DEFINE(n) int VMEAN_##n = 0;
QXM_SORN_VMEAN_CONTROLS(QXM_SORN_VMEAN_DEFINE)
#undef QXM_SORN_VMEAN_DEFINE

namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kTransparent = 0x1000000;
constexpr double kInf = std::numeric_limits<double>::infinity();
const CallbackRef kCm{"cmVMEAN"};

struct Named {
  const char *name;
  int *global;
};
#define QXM_SORN_VMEAN_NAMED(n) {#n, &VMEAN_##n},
const Named kControls[] = {QXM_SORN_VMEAN_CONTROLS(QXM_SORN_VMEAN_NAMED)};
#undef QXM_SORN_VMEAN_NAMED

int *globalOf(const std::string &name) {
  for (const Named &n : kControls)
    if (name == n.name)
      return n.global;
  return nullptr;
}

int rowTop(int n) { return 68 + 20 * (n - 1); }

// A static text sized to its text, 15 high.
ControlSpec text(const char *name, const char *t, int top, int left, bool dialog12) {
  std::vector<Op> ops{{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DFLT_VALUE, t}, {OP_DEFAULT, 1}};
  if (dialog12)
    ops.insert(ops.begin() + 1, {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}});
  return {globalOf(name), name, CTRL_TEXT_MSG, "", top, left, ops};
}

ControlSpec value(const char *name, int top, int left, int colour) {
  return {globalOf(name),
          name,
          CTRL_NUMERIC,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, 3},
           {ATTR_TEXT_BGCOLOR, colour},
           {ATTR_MAX_VALUE, kInf},
           {ATTR_MIN_VALUE, -kInf},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_PRECISION, Omit{}},
           {ATTR_LABEL_VISIBLE, 0},
           {ATTR_WIDTH, 70}}};
}

ControlSpec box(const char *name, int style, int top, int left, int width, int height, int colour) {
  return {
      globalOf(name),
      name,
      style,
      "",
      top,
      left,
      {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_FRAME_COLOR, colour}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

// Date and time of the sample; the date is wider than designed so that a four-digit year shows.
ControlSpec stamp(const char *name, const char *label, int left, int labelLeft, int width) {
  return {globalOf(name),
          name,
          CTRL_STRING,
          label,
          460,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, 0xC0C0C0},
           {ATTR_LABEL_BGCOLOR, kTransparent},
           {ATTR_TEXT_FONT, Omit{}},
           {ATTR_TEXT_POINT_SIZE, Omit{}},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_DFLT_VALUE, ""},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, 463},
           {ATTR_LABEL_LEFT, labelLeft},
           {ATTR_LABEL_WIDTH, 36}}};
}

ControlSpec button(const char *name, const char *label, int left, int width, bool dimmed) {
  ControlSpec c{globalOf(name),
                name,
                CTRL_SQUARE_COMMAND_BUTTON,
                label,
                459,
                left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_WIDTH, width}}};
  if (dimmed)
    c.ops.insert(c.ops.begin() + 1, Op{ATTR_DIMMED, 1});
  return c;
}

// Every control by its name, then put into creation order.
std::map<std::string, ControlSpec> described() {
  std::map<std::string, ControlSpec> m;
  const auto add = [&](ControlSpec c) { m.emplace(c.name, std::move(c)); };
  static std::array<std::string, 5 * kVmeanRows> names;
  static std::array<std::string, kVmeanRows> numbers;
  for (int n = 1; n <= kVmeanRows; ++n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    const std::string s = std::to_string(n);
    names[5 * i] = "INDEX" + s;
    names[5 * i + 1] = "M" + s;
    names[5 * i + 2] = "TREND" + s;
    names[5 * i + 3] = "LAST" + s;
    names[5 * i + 4] = "U" + s;
    numbers[i] = s;
    const int top = rowTop(n);
    add(text(names[5 * i].c_str(), numbers[i].c_str(), top, 34, true));
    add(text(names[5 * i + 1].c_str(), " ..", top, 61, false));
    add(value(names[5 * i + 2].c_str(), top, 267, 0xFFFFCC));
    add(value(names[5 * i + 3].c_str(), top, 386, 0xFFFFFF));
    add(text(names[5 * i + 4].c_str(), " ..", top, 471, false));
  }
  add(text("STRMEAS", "Messgr\xF6sse", 32, 42, true));
  add(text("STRTREND", "Trend", 32, 267, true));
  add(text("STRLAST", "Mittelwert", 32, 386, true));
  add(box("DECORATION_16", CTRL_FRAME_DECORATION, 12, 13, 750, 401, kFace));
  add(box("DECORATION_12", CTRL_BOX_DECORATION, 26, 22, 241, 370, 0xFFFF99));
  add(box("DECORATION_9", CTRL_BOX_DECORATION, 26, 262, 120, 370, kFace));
  add(box("DECORATION_15", CTRL_BOX_DECORATION, 26, 381, 81, 370, kFace));
  add(box("DECORATION_17", CTRL_BOX_DECORATION, 26, 461, 81, 370, kFace));
  add({&VMEAN_LED, "LED", CTRL_ROUND_LED, "", 459, 4, {{ATTR_LABEL_TOP, 443}, {ATTR_LABEL_LEFT, 4}}});
  add(stamp("DATE", "Date", 201, 163, 78));
  add(stamp("TIME", "Time", 329, 291, 65));
  add(button("START", "start", 507, 72, false));
  add(button("STOP", "stopp", 587, 90, true));
  add(button("CLOSE", "schliessen", 684, 80, false));
  add({&VMEAN_SLIDE,
       "SLIDE",
       CTRL_NUMERIC_HSLIDE,
       "",
       501,
       20,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
        {998, 486},
        {ATTR_DIG_DISP_TOP, 485},
        {ATTR_DIG_DISP_LEFT, 20},
        {ATTR_LABEL_VISIBLE, 0}}});
  add({&VMEAN_TIMER,
       "TIMER",
       CTRL_TIMER,
       "",
       481,
       16,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_INTERVAL, 10.0}, {ATTR_LABEL_TOP, 468}, {ATTR_LABEL_LEFT, 11}}});
  return m;
}

PanelSpec describe() {
  PanelSpec p{"VMEAN", &visuGraphFrame(), "Mittelwerte", 79, 21, 520, 770, {}, {}, {}, {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "VMEAN"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"visuCallb"}},
      {ATTR_FRAME_COLOR, 0xD4D0C8, When::Child},
      {ATTR_SCROLL_BAR_COLOR, 0xD4D0C8},
      {ATTR_BACKCOLOR, kFace},
      {ATTR_TITLEBAR_VISIBLE, 0},
      {ATTR_TITLEBAR_THICKNESS, 21, When::Child},
      {ATTR_TITLE_BACKCOLOR, 0xFFCC66, When::Child},
      {ATTR_TITLE_FONT, "VAL_DIALOG_FONT", When::Child},
      {ATTR_TITLE_POINT_SIZE, 14, When::Child},
      {ATTR_TITLE_BOLD, 1, When::Child},
  };
  std::map<std::string, ControlSpec> m = described();
  for (const Named &n : kControls)
    p.controls.push_back(m.at(n.name));
  p.tabOrder = {{"SLIDE", 0}, {"STOP", 1}, {"START", 2}, {"CLOSE", 3}};
  // The boxes lie behind the rows and headers they frame (several rows are made before them).
  int z = 0;
  for (const ControlSpec &c : p.controls)
    if (c.style != CTRL_BOX_DECORATION && c.style != CTRL_FRAME_DECORATION)
      p.zOrder.push_back({c.name, z++});
  for (const ControlSpec &c : p.controls)
    if (c.style == CTRL_BOX_DECORATION)
      p.zOrder.push_back({c.name, z++});
  p.zOrder.push_back({"DECORATION_16", z});
  return p;
}

} // namespace

VmeanRow vmeanRow(int n) {
  const std::string s = std::to_string(n);
  return {globalOf("INDEX" + s), globalOf("M" + s), globalOf("TREND" + s), globalOf("LAST" + s), globalOf("U" + s)};
}

const PanelSpec &vmeanPanel() { return panels::describedOnce<describe>(); }

int BuildVMEAN(int parent) { return buildPanel(vmeanPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
