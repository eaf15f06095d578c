// The pieces the visualisation windows share: the window and tab-page heads, the TIME/DATE
// stamps and command buttons of the bottom strip, the trend graph and its axis ranges.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "qxm/builder/spec.h"

namespace qxm::panels {

constexpr int kVisuFace = 0xECE9D8;

// A control's constant name with the global that receives its id.
struct NamedControl {
  const char *name;
  int *global;
};

// Appends the controls of `made` named in `controls`, in that order, each bound to its global;
// a name `made` lacks is left out.
void placeNamed(builder::PanelSpec &p, const std::vector<builder::ControlSpec> &made,
                std::span<const NamedControl> controls);

// The head of a visualisation window built inside the main window.
struct VisuWindowLook {
  int frameColour = 0xC0C0C0;
  int titleColour = 0xFFCC66;
  int minHeight = 200;
  int minWidth = 300;
  int scrollBarColour = 0xC0C0C0;
};
std::vector<builder::HeadOp> visuWindowHead(const char *name, const VisuWindowLook &look = {});

// The head of a tab page without a panel callback; its child-only settings are skipped when
// built without a parent.
std::vector<builder::HeadOp> visuTabPageHead(const char *name);

// The place of a control on its panel with its label.
struct StripPlace {
  int top, left, width, labelTop, labelLeft;
};

// A frame around a group of a graph window.
builder::ControlSpec stripFrame(int *global, const char *name, const builder::Op &callback, int top, int left,
                                int width, int height);

// A TIME or DATE stamp of a graph window's strip in the frame's own fonts.
builder::ControlSpec stripStamp(int *global, const char *name, const builder::Op &callback, const char *label,
                                const StripPlace &at);
// A command button of a graph window's strip in the frame's own look.
builder::ControlSpec stripButton(int *global, const char *name, const builder::Op &callback, const char *label, int top,
                                 int left, int width, bool dimmed);

// The strip of a page whose controls share one callback: its stamps at stampTop, its buttons at
// buttonTop, its group frames.
struct PageStrip {
  builder::Op callback;
  int stampTop, buttonTop;

  builder::ControlSpec stamp(int *global, const char *name, const char *label, int left, int width, int labelTop,
                             int labelLeft) const {
    return stripStamp(global, name, callback, label, {stampTop, left, width, labelTop, labelLeft});
  }
  builder::ControlSpec button(int *global, const char *name, const char *label, int left, int width,
                              bool dimmed) const {
    return stripButton(global, name, callback, label, buttonTop, left, width, dimmed);
  }
  builder::ControlSpec box(int *global, const char *name, int top, int left, int width, int height) const {
    return stripFrame(global, name, callback, top, left, width, height);
  }
};

// The name prefix + n, kept as long as the descriptions live (the builder keeps the pointers).
const std::string &keptName(const char *prefix, int n);

// The sample slide (its label above it), the status LED (label set off up left, no callback)
// and the read timer of a graph window's strip.
builder::ControlSpec stripSlide(int *global, const char *name, const builder::Op &callback, int top, int left);
builder::ControlSpec stripLed(int *global, const char *name, int top, int left);
builder::ControlSpec stripTimer(int *global, const char *name, const builder::Op &callback, int top, int left);

// A TIME or DATE stamp of a container's strip: an indicator with its label shown.
struct HotStampLook {
  builder::Value labelColour = kVisuFace;
  bool centred = true; // the text centred in the field
};
builder::ControlSpec hotStamp(int *global, const char *name, const builder::Op &callback, const char *label,
                              const StripPlace &at, const HotStampLook &look = {});
// A green command button of a container's strip, reacting on a click.
builder::ControlSpec hotButton(int *global, const char *name, const builder::Op &callback, const char *label, int top,
                               int left, int width, bool dimmed);

// A tab page of a container: the page under its title, with the small tab mark or without.
builder::TabPageSpec containerTabPage(const builder::PanelSpec *page, const char *title, bool marked);

// The read timer of a container's strip, off until started.
struct TimerPlace {
  int top, left, labelColour;
  double interval;
  int labelTop, labelLeft;
};
builder::ControlSpec containerTimer(int *global, const char *name, const builder::Op &callback, const TimerPlace &at);

// The sample slide of a container's strip (0 ... 10); a shaded one takes the track colours of
// the meter window.
builder::ControlSpec containerSlide(int *global, const char *name, const builder::Op &callback, const StripPlace &at,
                                    bool shaded);

// A reset box, ticked to reset its values; the containers' reset-all box is one too.
struct BoxPlace {
  int top, left, labelSize, labelTop, labelLeft;
};
builder::ControlSpec visuResetBox(int *global, const char *name, const builder::Op &callback, const BoxPlace &at);

// The trend graph of a graph window.
struct GraphLook {
  int mode;
  builder::Value labelColour;
  int gridColour;
  int top, left, height, width, labelTop, labelLeft;
  int plotTop, plotLeft; // codes 1158 and 1159
};
builder::ControlSpec trendGraph(int *global, const char *name, const builder::Op &callback, const GraphLook &look,
                                const builder::GraphSpec *spec);

// The axis ranges of a trend graph: time axes 0 ... 100, the value axis from yMin to yMax.
std::vector<builder::AxisScaling> trendScaling(double yMin, double yMax);

// The number at the end of a control's name after the prefix (its first digit 1-9), 0 for a
// name without one.
int nameNumber(const std::string &name, const char *prefix);

// Gives the panel's controls their z places in the order named (front first), each under the
// control's own name; a name the panel lacks is passed over and its place stays free.
void placeInZOrder(builder::PanelSpec &panel, const std::vector<std::string> &frontToBack);

// A panel's description, made on first use and kept.
template <auto Describe> const builder::PanelSpec &describedOnce() {
  static const builder::PanelSpec p = Describe();
  return p;
}

} // namespace qxm::panels
