// The analog output control panel CANOUT. The captions are design texts that the control
// replaces by language words; texts are Windows-1252.
#include "qxm/panels/canout.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"

#include <string_view>

namespace qxm::panels::anoutpanel {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
const Op kCm{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCANOUT"}};
const Op kNoCm{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0}, ATTR_XNAME, ""}, {{1}, ATTR_YNAME, ""}};
    s.scaling = {{0, VAL_AUTOSCALE, 0.0, 100.0}, {1, VAL_AUTOSCALE, 0.0, 100.0}};
    return s;
  }();
  return g;
}

ControlSpec text(const char *name, const char *value, int top, int left, int width, int height, bool callback) {
  return textMessage(nullptr, name, "", top, left,
                     {.callback = (callback ? kCm : kNoCm).value,
                      .background = VAL_TRANSPARENT,
                      .value = value,
                      .height = height,
                      .width = width,
                      .sizeToText = 1});
}

ControlSpec heading(const char *name, const char *value, int top, int left, int width) {
  ControlSpec c = text(name, value, top, left, width, 15, true);
  c.ops.push_back({ATTR_TEXT_BOLD, 1});
  return c;
}

// A float numeric without range of its own; its label sits left of the box.
ControlSpec number(const char *name, const char *label, int top, int left, int width, double value, int labelGap = 24) {
  return {nullptr,
          name,
          CTRL_NUMERIC,
          label,
          top,
          left,
          {kCm,
           {ATTR_DATA_TYPE, VAL_FLOAT},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_PRECISION, 2},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_DFLT_VALUE, value},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, top + 2},
           {ATTR_LABEL_LEFT, left - labelGap}}};
}

ControlSpec check(const char *name, const char *label, int top, int left, bool hidden = false) {
  ControlSpec c{nullptr,
                name,
                CTRL_SQUARE_CHECK_BOX,
                label,
                top,
                left,
                {kCm,
                 {ATTR_DATA_TYPE, VAL_INTEGER},
                 {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                 {ATTR_DFLT_VALUE, 0},
                 {ATTR_HEIGHT, 13},
                 {ATTR_WIDTH, 13},
                 {ATTR_LABEL_TOP, top - 1},
                 {ATTR_LABEL_LEFT, left + 17}}};
  if (hidden)
    c.ops.insert(c.ops.begin() + 1, Op{ATTR_VISIBLE, 0});
  return c;
}

ControlSpec frame(const char *name, int style, int top, int left, int width, int height, bool callback) {
  return decoration(nullptr, name, style, top, left,
                    {.callback = (callback ? kCm : kNoCm).value, .colour = kFace, .height = height, .width = width});
}

ControlSpec ring(const char *name, int top, int left, int width, std::vector<ListItem> items) {
  return {nullptr,
          name,
          CTRL_RING,
          "",
          top,
          left,
          {kCm, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, width}},
          std::move(items)};
}

// A range extension selector: a ring (Ostra) or a horizontal ring slide 120 x 14 (Sorn).
ControlSpec limit(bool slide, const char *name, int top, std::vector<ListItem> items) {
  ControlSpec c = ring(name, top, 577, 120, std::move(items));
  if (slide) {
    // The five limits are named under the slide, in small type to fit its 120 pixels.
    c.style = CTRL_RING_HSLIDE;
    c.ops.push_back({ATTR_TEXT_POINT_SIZE, 7});
    c.ops.push_back({ATTR_HEIGHT, 14});
  }
  return c;
}

} // namespace

PanelSpec describe(Variant variant, std::span<const NamedControl> controls) {
  const bool sorn = variant == Variant::Sorn;
  PanelSpec p{"CANOUT", &visuGraphFrame(), "Analog Output", 24, 3, 241, 762, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CANOUT"}, {ATTR_BACKCOLOR, kFace}, {ATTR_TITLEBAR_VISIBLE, 0}};
  const std::vector<ControlSpec> made = {
      heading("STRANOUT", "Analogausgang", 10, 60, 77),
      heading("STRMEAS", "Messgr\xF6sse", 11, 427, 59),
      {nullptr,
       "GRAPH",
       CTRL_GRAPH,
       "",
       39,
       13,
       {kCm,
        {ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_GRID_COLOR, 0xDBDBDB},
        {ATTR_PLOT_BGCOLOR, 0xFFFFFF},
        {ATTR_HEIGHT, 164},
        {ATTR_WIDTH, 240}},
       {},
       nullptr,
       {},
       &graph()},
      ring("MEAS", 26, 430, 316, {{"---", 0}}),
      check("INV", "invertiert", sorn ? 212 : 210, 157),
      // Ostra: beside the other two on their line, this control edits the square curve too.
      // Sorn: hidden under the inverse box; a square law comes from the device or a file only.
      sorn ? check("QUAD", "quadratisch", 210, 157, true) : check("QUAD", "quadratisch", 210, 262),
      check("LIN", "linear", 210, 49),
      number("Y2", "Y2", 173, 282, 75, 0.0),
      number("Y1", "Y1", 150, 282, 75, 0.0),
      {nullptr,
       "FILT",
       CTRL_NUMERIC,
       "ms",
       52,
       569,
       {kCm,
        {ATTR_DATA_TYPE, VAL_UNSIGNED_INTEGER},
        {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
        {ATTR_MAX_VALUE, 4294967295.0},
        {ATTR_MIN_VALUE, 0},
        {ATTR_INCR_VALUE, 1},
        {ATTR_PRECISION, 0},
        {ATTR_DFLT_VALUE, 0},
        {ATTR_WIDTH, 99},
        {ATTR_LABEL_TOP, 54},
        {ATTR_LABEL_LEFT, 672}}},
      number("GAIN", "Gain", 207, 642, 75, 100.0, 44),
      number("OFFS", "Offset", 184, 642, 75, 0.0, 44),
      number("Y0", "Y0", 126, 282, 75, 0.0),
      number("X2", "X2", 95, 282, 75, 0.0),
      number("X1", "X1", 72, 282, 75, 0.0),
      frame("DECORATION_20", CTRL_FRAME_DECORATION, 179, 567, 190, 54, false),
      frame("DECORATION_19", CTRL_FRAME_DECORATION, 84, 567, 190, 88, false),
      number("X0", "X0", 48, 282, 75, 0.0),
      frame("DECORATION_11", CTRL_BOX_DECORATION, 0, 0, 762, 241, true),
      frame("DECORATION_14", CTRL_FRAME_DECORATION, 122, 252, 155, 80, false),
      frame("DECORATION", CTRL_FRAME_DECORATION, 45, 252, 155, 80, false),
      heading("STRTRIM", "Trimmung", 172, 426, 49),
      heading("STRLIMIT", "Begrenzung", 83, 427, 60),
      heading("STRTAB", "Tabelle", 27, 256, 38),
      heading("STRFILT", "Einstellzeit", 56, 427, 52),
      text("UNITY", "mA", 151, 361, 18, 15, false),
      text("LIMUNIT2", "mA", sorn ? 124 : 138, 699, 40, 18, false),
      text("UNITX", "V", 75, 361, 10, 15, false),
      text("LIMUNIT1", "mA", sorn ? 84 : 98, 699, 40, 18, false),
      limit(sorn, "HILIM", sorn ? 132 : 136, {{"20", 0}, {"21", 1}, {"22", 2}, {"23", 3}, {"24", 4}}),
      text("TXTIO", "I/O 8", 10, 10, 28, 15, true),
      limit(sorn, "LOLIM", sorn ? 90 : 96, {{"-4", 0}, {"-3", 1}, {"-2", 2}, {"-1", 3}, {"0", 4}}),
  };
  placeNamed(p, made, controls);
  // The frames lie behind everything else, the whole panel's frame last.
  for (const ControlSpec &c : p.controls)
    if (std::string_view(c.name).substr(0, 10) != "DECORATION")
      p.zOrder.push_back({c.name, static_cast<int>(p.zOrder.size())});
  for (const char *name : {"DECORATION_20", "DECORATION_19", "DECORATION_14", "DECORATION", "DECORATION_11"})
    p.zOrder.push_back({name, static_cast<int>(p.zOrder.size())});
  return p;
}

} // namespace qxm::panels::anoutpanel
