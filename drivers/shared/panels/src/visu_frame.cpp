/*
 * Turns names, handle pointers, callbacks and coordinates into plain specs for panel heads,
 * controls, tab pages and graph axes; no function here calls the user interface library. A panel's
 * describe function collects these specs in a PanelSpec, then placeInZOrder derives the stacking
 * from control names, and placeNamed can copy ready-made controls under new handles. Names are
 * carried as bare character pointers, so numbered ones come from keptName, whose storage lasts
 * until the program ends. The sequence of ops within a control matters here: hotButton and
 * containerSlide insert at particular positions.
 */
#include "qxm/panels/visu_frame.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "qxm/builder/engine.h"
#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

// The look supplies three colours and the two minimum sizes; the other values are the same for
// each window built here. Entries marked When::Child carry a condition, the unmarked ones fall
// back to the default of HeadOp, so a new entry needs a decision on which group it belongs to.
std::vector<HeadOp> visuWindowHead(const char *name, const VisuWindowLook &look) {
  return {
      {ATTR_CONSTANT_NAME, name},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"visuCallb"}},
      {ATTR_FRAME_COLOR, look.frameColour, When::Child},
      {ATTR_SCROLL_BAR_COLOR, look.scrollBarColour},
      {ATTR_BACKCOLOR, kVisuFace},
      {ATTR_TITLEBAR_VISIBLE, 0},
      {ATTR_TITLEBAR_THICKNESS, 21, When::Child},
      {ATTR_TITLEBAR_STYLE, 2, When::Child},
      {ATTR_TITLE_BACKCOLOR, look.titleColour, When::Child},
      {ATTR_TITLE_FONT, "VAL_DIALOG_FONT", When::Child},
      {ATTR_TITLE_POINT_SIZE, 14, When::Child},
      {ATTR_TITLE_BOLD, 1, When::Child},
      {ATTR_MIN_HEIGHT_FOR_SCALING, look.minHeight},
      {ATTR_MIN_WIDTH_FOR_SCALING, look.minWidth},
  };
}

// Unlike a window head, this one binds no callback and takes no look: frame, scroll bar,
// background and title share one face colour and the frame has thickness 0, so the page blends
// into its surroundings. The zero minimum sizes set no lower bound for scaling.
std::vector<HeadOp> visuTabPageHead(const char *name) {
  return {{ATTR_CONSTANT_NAME, name},
          {ATTR_CALLBACK_FUNCTION_POINTER, 0},
          {ATTR_FRAME_COLOR, kVisuFace, When::Child},
          {ATTR_SCROLL_BAR_COLOR, kVisuFace},
          {ATTR_BACKCOLOR, kVisuFace},
          {ATTR_TITLEBAR_VISIBLE, 0},
          {ATTR_TITLE_BACKCOLOR, kVisuFace, When::Child},
          {ATTR_FRAME_STYLE, 4, When::Child},
          {ATTR_PANEL_595, 0, When::Child},
          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
          {ATTR_MIN_WIDTH_FOR_SCALING, 0},
          {ATTR_FRAME_THICKNESS, 0, When::Child}};
}

// The callback arrives as a complete op and goes first, so the maker does not need to know the
// panel's callback name. The control's position goes into the spec itself, while width and label
// place become ops. Label coordinates are measured in the same system as top and left, not as
// offsets from the control.
ControlSpec stripStamp(int *global, const char *name, const Op &callback, const char *label, const StripPlace &at) {
  return {global,
          name,
          CTRL_STRING,
          label,
          at.top,
          at.left,
          {callback,
           {ATTR_FRAME_COLOR, 0xC0C0C0},
           {ATTR_LABEL_FONT, Omit{}},
           {ATTR_LABEL_POINT_SIZE, Omit{}},
           {ATTR_LABEL_WIDTH, 26},
           {ATTR_LABEL_BGCOLOR, kVisuFace},
           {ATTR_TEXT_FONT, Omit{}},
           {ATTR_TEXT_POINT_SIZE, Omit{}},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_DFLT_VALUE, ""},
           {ATTR_WIDTH, at.width},
           {ATTR_LABEL_TOP, at.labelTop},
           {ATTR_LABEL_LEFT, at.labelLeft}}};
}

// The parameters run width, then height, but the ops run height, then width. Both are plain
// integers, so a swapped call compiles: 43, 142 means 43 wide and 142 high.
ControlSpec stripFrame(int *global, const char *name, const Op &callback, int top, int left, int width, int height) {
  return {global, name, CTRL_FRAME_DECORATION, "", top, left, {callback, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// The dimming op keeps its slot in the list even when the button is not dimmed; it then holds Omit
// instead of 1. hotButton counts on this fixed layout of callback, dimming, height, width.
ControlSpec stripButton(int *global, const char *name, const Op &callback, const char *label, int top, int left,
                        int width, bool dimmed) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          {callback, {ATTR_DIMMED, dimmed ? Value{1} : Value{Omit{}}}, {ATTR_HEIGHT, 25}, {ATTR_WIDTH, width}}};
}

// Builds a numbered name such as "BUS12" from "BUS" and 12, or just "7" from an empty prefix and
// 7, and keeps it for the life of the program, so its c_str() may be stored in a spec. Each call
// adds a new string, even for a name made before; equal names can therefore have different
// addresses and must be compared by content.
const std::string &keptName(const char *prefix, int n) {
  static std::vector<std::unique_ptr<std::string>> names;
  // The strings are held through pointers because a growing vector moves its elements. A short
  // std::string usually keeps its characters inside the object, so with strings stored directly in
  // the vector, earlier c_str() pointers would dangle after a reallocation.
  names.push_back(std::make_unique<std::string>(std::string(prefix) + std::to_string(n)));
  return *names.back();
}

// The label place is derived from the slide's: 21 higher and 32 to the right. A slide at 504, 10
// gets its label at 483, 42.
ControlSpec stripSlide(int *global, const char *name, const Op &callback, int top, int left) {
  return {global,
          name,
          CTRL_NUMERIC_HSLIDE,
          "",
          top,
          left,
          {callback, {ATTR_LABEL_TOP, top - 21}, {ATTR_LABEL_LEFT, left + 32}, {OP_RAMP, Ramp{0xFF0000, 0, 0}}}};
}

// Takes no callback, unlike the neighbouring makers. Label offsets may lead to negative
// coordinates: an LED at 473, 12 has its label at 457, -11.
ControlSpec stripLed(int *global, const char *name, int top, int left) {
  return {global, name, CTRL_ROUND_LED, "", top, left, {{ATTR_LABEL_TOP, top - 16}, {ATTR_LABEL_LEFT, left - 23}}};
}

ControlSpec stripTimer(int *global, const char *name, const Op &callback, int top, int left) {
  return {global, name, CTRL_TIMER, "", top, left, {callback, {ATTR_LABEL_TOP, top - 13}, {ATTR_LABEL_LEFT, left - 5}}};
}

// Differs from stripStamp in that the field is an indicator, the label colour comes from the look,
// and no font ops are listed.
ControlSpec hotStamp(int *global, const char *name, const Op &callback, const char *label, const StripPlace &at,
                     const HotStampLook &look) {
  ControlSpec c{global,
                name,
                CTRL_STRING,
                label,
                at.top,
                at.left,
                {callback,
                 {ATTR_FRAME_COLOR, 0xC0C0C0},
                 {ATTR_CTRL_MODE, VAL_INDICATOR},
                 {ATTR_LABEL_WIDTH, 26},
                 {ATTR_LABEL_HEIGHT, 15},
                 {ATTR_LABEL_BGCOLOR, look.labelColour},
                 {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                 {ATTR_DFLT_VALUE, ""},
                 {OP_DEFAULT, 1},
                 {ATTR_WIDTH, at.width},
                 {ATTR_LABEL_TOP, at.labelTop},
                 {ATTR_LABEL_LEFT, at.labelLeft},
                 {ATTR_LABEL_VISIBLE, 1}}};
  // The justification is added only on request and at the end; otherwise the op is absent
  // altogether rather than set to some neutral value.
  if (look.centred)
    c.ops.push_back({ATTR_TEXT_JUSTIFY, 32});
  return c;
}

ControlSpec hotButton(int *global, const char *name, const Op &callback, const char *label, int top, int left,
                      int width, bool dimmed) {
  // stripButton delivers the callback at index 0 and the dimming at index 1, dimmed or not, which
  // makes begin() + 2 the right spot below. The result is callback, dimming, seven added ops,
  // height, width. A change to the first two ops there requires a new offset here.
  ControlSpec c = stripButton(global, name, callback, label, top, left, width, dimmed);
  // Between the dimming and the size: the green face that reacts on a click.
  c.ops.insert(c.ops.begin() + 2, {{ATTR_CTRL_MODE, VAL_HOT},
                                   {ATTR_LABEL_FONT, "NIDialog"},
                                   {ATTR_LABEL_POINT_SIZE, 12},
                                   {ATTR_LABEL_BOLD, 1},
                                   {ATTR_DFLT_VALUE, 0},
                                   {OP_DEFAULT, 1},
                                   {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC}});
  return c;
}

// Tab image: a small mark in the layer's picture-text form.
constexpr const char *kTabPicture = "\"8 8 2 1\"\n"
                                    "\"a c None\"\n"
                                    "\"x c #0040E0\"\n"
                                    "\"aaaaaaaa\"\n"
                                    "\"aaaxxaaa\"\n"
                                    "\"aaxxxxaa\"\n"
                                    "\"axxxxxxa\"\n"
                                    "\"axxxxxxa\"\n"
                                    "\"aaxxxxaa\"\n"
                                    "\"aaaxxaaa\"\n"
                                    "\"aaaaaaaa\"\n";

// An unmarked page gets a null picture. In the mark used otherwise, "a" stands for None, so those
// pixels stay transparent around the blue shape.
TabPageSpec containerTabPage(const PanelSpec *page, const char *title, bool marked) {
  return TabPageSpec{page,
                     {{ATTR_BACKCOLOR, kVisuFace}, {ATTR_LABEL_TEXT, title}, {ATTR_LABEL_FONT, "NIDialogMetaFont"}},
                     marked ? kTabPicture : nullptr};
}

// The timer starts disabled, so its interval has no effect until other code enables it. The label
// is placed and sized but hidden.
ControlSpec containerTimer(int *global, const char *name, const Op &callback, const TimerPlace &at) {
  return {global,
          name,
          CTRL_TIMER,
          "",
          at.top,
          at.left,
          {callback,
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_LABEL_WIDTH, 56},
           {ATTR_LABEL_HEIGHT, 18},
           {ATTR_LABEL_BGCOLOR, at.labelColour},
           {ATTR_INTERVAL, at.interval},
           {ATTR_ENABLED, 0},
           {ATTR_HEIGHT, 38},
           {ATTR_WIDTH, 38},
           {ATTR_LABEL_TOP, at.labelTop},
           {ATTR_LABEL_LEFT, at.labelLeft},
           {ATTR_LABEL_VISIBLE, 0}}};
}

// The data type precedes the limits, increment and default because these are given as integers and
// belong to that type. Range 0 to 10 with step 1 gives eleven positions.
ControlSpec containerSlide(int *global, const char *name, const Op &callback, const StripPlace &at, bool shaded) {
  ControlSpec c{global,
                name,
                CTRL_NUMERIC_HSLIDE,
                "",
                at.top,
                at.left,
                {callback,
                 {ATTR_DATA_TYPE, VAL_INTEGER},
                 {ATTR_FRAME_COLOR, kVisuFace},
                 {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_LABEL_WIDTH, 9},
                 {ATTR_LABEL_HEIGHT, 15},
                 {ATTR_LABEL_BGCOLOR, 0x99CCCC},
                 {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                 {ATTR_MAX_VALUE, 10},
                 {ATTR_MIN_VALUE, 0},
                 {ATTR_INCR_VALUE, 1},
                 {ATTR_PRECISION, 0},
                 {ATTR_DFLT_VALUE, 0},
                 {OP_DEFAULT, 1},
                 {ATTR_SHOW_INCDEC_ARROWS, 0},
                 {ATTR_SHOW_DIG_DISP, 0}}};
  // The optional colours go in before the size ops are appended, so the tail of the list is the
  // same with and without shading.
  if (shaded)
    c.ops.insert(c.ops.end(), {{980, kVisuFace}, {ATTR_BAR_FILL_COLOR, 0x707088}});
  // Appended separately for the sake of that order: if these ops stood in the first list, the
  // shading would land behind the ramp.
  c.ops.insert(c.ops.end(), {{ATTR_HEIGHT, 11},
                             {ATTR_WIDTH, at.width},
                             {ATTR_LABEL_TOP, at.labelTop},
                             {ATTR_LABEL_LEFT, at.labelLeft},
                             {ATTR_LABEL_VISIBLE, 1},
                             {OP_RAMP, Ramp{0xFF0000, 0, 0}}});
  return c;
}

// The on and off colours are both white, so the face colour does not tell whether the box is
// ticked. Label size and label place vary per box; the 13 by 13 face is fixed.
ControlSpec visuResetBox(int *global, const char *name, const Op &callback, const BoxPlace &at) {
  return {global,
          name,
          CTRL_CHECK_BOX,
          "",
          at.top,
          at.left,
          {callback,
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_COLOR, 0xFF0000},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, at.labelSize},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_LABEL_WIDTH, 10},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, 0xE0E0E0},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_ON_COLOR, 0xFFFFFF},
           {ATTR_OFF_COLOR, 0xFFFFFF},
           {ATTR_HEIGHT, 13},
           {ATTR_WIDTH, 13},
           {ATTR_LABEL_TOP, at.labelTop},
           {ATTR_LABEL_LEFT, at.labelLeft},
           {ATTR_LABEL_VISIBLE, 1}}};
}

// The empty braces and the nullptr before the last value hold the places of members a graph leaves
// unset. The axis description is passed by address; the graph() functions of the pages return a
// function-local static, which outlives the panel description.
ControlSpec trendGraph(int *global, const char *name, const Op &callback, const GraphLook &look,
                       const GraphSpec *spec) {
  return {global,
          name,
          CTRL_GRAPH,
          "",
          look.top,
          look.left,
          {callback,
           {ATTR_CTRL_MODE, look.mode},
           {ATTR_LABEL_BGCOLOR, look.labelColour},
           {ATTR_GRID_COLOR, look.gridColour},
           {ATTR_PLOT_BGCOLOR, 0xFFFFCC},
           {ATTR_HEIGHT, look.height},
           {ATTR_WIDTH, look.width},
           {ATTR_LABEL_TOP, look.labelTop},
           {ATTR_LABEL_LEFT, look.labelLeft},
           {1158, look.plotTop},
           {1159, look.plotLeft}},
          {},
          nullptr,
          {},
          spec};
}

// Axes 0, 3 and 2 are each listed twice, first manual with 0 to 100 and then autoscale, so
// autoscale is the last word for them. Axis 1 appears once and stays manual, because its fixed
// limits have to fit the label items placed on it.
std::vector<AxisScaling> trendScaling(double yMin, double yMax) {
  return {{0, VAL_MANUAL, 0.0, 100.0},    {0, VAL_AUTOSCALE, 0.0, 100.0}, {3, VAL_MANUAL, 0.0, 100.0},
          {3, VAL_AUTOSCALE, 0.0, 100.0}, {2, VAL_MANUAL, 0.0, 100.0},    {2, VAL_AUTOSCALE, 0.0, 100.0},
          {1, VAL_MANUAL, yMin, yMax}};
}

// Gives the number behind the prefix, or 0 for no match: "BUS12" with "BUS" yields 12, while
// "BUS", "BUS07" and "DECORATION_23" with "DEC" yield 0.
int nameNumber(const std::string &name, const char *prefix) {
  const std::size_t k = std::strlen(prefix);
  // compare copes with names shorter than the prefix, and the length test comes before name[k] is
  // looked at. Demanding a first digit from 1 to 9 keeps 0 free as the no-match result.
  if (name.compare(0, k, prefix) != 0 || name.size() == k || name[k] < '1' || name[k] > '9')
    return 0;
  // Reading stops at the first character that is not a digit, so "BUS12A" also gives 12. A number
  // too large for int throws std::out_of_range.
  return std::stoi(name.substr(k));
}

// The index in frontToBack becomes the z position, 0 being the front. A listed name without a
// control is skipped silently but still uses up its index, and a control that is not listed gets
// no entry. Entries are added to those already in panel.zOrder.
void placeInZOrder(PanelSpec &panel, const std::vector<std::string> &frontToBack) {
  // The null test must come first, since comparing a std::string with a null pointer is undefined.
  // The entry stores the control's own name pointer, not the list's string, which may be gone once
  // the caller returns.
  for (std::size_t i = 0; i < frontToBack.size(); ++i)
    for (const ControlSpec &c : panel.controls)
      if (c.name != nullptr && frontToBack[i] == c.name)
        panel.zOrder.push_back({c.name, static_cast<int>(i)});
}

// Adds controls in the order of the requested names, not in that of made. A name that is not found
// is passed over without a sign. Names in made must not be null, because a string_view is built
// from each one examined.
void placeNamed(builder::PanelSpec &p, const std::vector<builder::ControlSpec> &made,
                std::span<const NamedControl> controls) {
  for (const NamedControl &n : controls)
    for (const builder::ControlSpec &c : made)
      if (std::string_view(c.name) == n.name) {
        // The spec is copied before its handle is replaced, so made stays unchanged and can serve
        // several panels.
        p.controls.push_back(c);
        p.controls.back().global = n.global;
        // The first match wins; a later control of the same name is ignored.
        break;
      }
}

} // namespace qxm::panels
