// The analog outputs page panel VANALOG: the trend graph of the four analog outputs in
// percent, the display-mode ring, one framed group per output (number text, simulation mark,
// trace colour, value and unit), the command strip and the sample slide. Texts are
// Windows-1252.
#include "qxm/panels/vanalog.h"

#include "qxm/panels/makers.h"
#include "qxm/panels/visu_frame.h"

#include <cstring>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::analogpage {
namespace {

using namespace builder;

const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVANALOG"}};

using Named = NamedControl;

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0}, ATTR_XNAME, "Zeit [s]"},
              {{3}, ATTR_XNAME, ""},
              {{0}, 1091, 0},
              {{0, 3}, ATTR_XAXIS_GAIN, 1.0},
              {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
              {{1}, ATTR_YNAME, "Wert [%]"},
              {{2}, ATTR_YNAME, ""},
              {{1, 2}, ATTR_YAXIS_GAIN, 1.0},
              {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    s.scaling = trendScaling(0.0, 100.0);
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}

// One output group: the I/O number and the lefts of its members.
struct Group {
  int io, frame, frameWidth, number, toggle, colour, colourValue, value, unit;
  const char *text;
};
constexpr Group kOstraGroups[4] = {{8, 12, 182, 88, 90, 27, 0x0066FF, 60, 144, "I/O 8"},
                                   {9, 199, 182, 276, 280, 217, 0x009900, 248, 332, "I/O 9"},
                                   {10, 384, 182, 461, 470, 399, 0xAE00AE, 433, 517, "I/O 10"},
                                   {11, 569, 194, 646, 650, 587, 0x666666, 618, 702, "I/O 11"}};
constexpr Group kSornGroups[4] = {{1, 12, 182, 88, 90, 27, 0x0066FF, 60, 144, "I/O 1"},
                                  {2, 199, 182, 276, 280, 217, 0x009900, 248, 332, "I/O 2"},
                                  {3, 384, 182, 461, 470, 399, 0xAE00AE, 433, 517, "I/O 3"},
                                  {4, 569, 182, 646, 650, 587, 0x666666, 618, 702, "I/O 4"}};

// What tells the drivers' panels apart besides the outputs' numbers: widths, the bottom
// strip's places and the simulation switch's label.
struct Look {
  const Group *groups;
  int graphFrameWidth, wideNumberWidth, ringWidth;
  int timeLeft, timeLabelLeft, dateLeft, dateLabelLeft, stopLeft, startLeft, closeLeft, simuLeft, simuLabelLeft;
  int simuLabelWidth; // 0: the platform's label
  // The output values take the numerics' precision and arrows at the build; the Ostra page
  // leaves both to the page, which sets the precision each time it shows a value.
  bool outputPrecision;
};
constexpr Look kOstra{kOstraGroups, 751, 43, 751, 241, 252, 155, 168, 585, 505, 683, 455, 342, 0, false};
constexpr Look kSorn{kSornGroups, 736, 35, 735, 231, 242, 145, 158, 576, 496, 676, 446, 363, 75, true};

// The group of output number n (0: no such output).
const Group *groupOf(const Look &look, int n) {
  for (int k = 0; k < 4; ++k)
    if (look.groups[k].io == n)
      return &look.groups[k];
  return nullptr;
}

ControlSpec text(const Named &c, const char *value, int top, int left, int width) {
  return boldText(c.global, c.name, value, top, left, 14, 18, width, kCallback.value);
}

// Its group frames, TIME and DATE (DATE wide enough for a four-digit year) and buttons.
const PageStrip kStrip{kCallback, 470, 467};

ControlSpec groupControl(const Named &c, const std::string &name, const Look &look) {
  int n = 0;
  const Group *out = nullptr;
  if ((n = nameNumber(name, "DECORATION_")) >= 16) {
    const Group &g = look.groups[n - 16];
    return kStrip.box(c.global, c.name, 332, g.frame, g.frameWidth, 120);
  }
  if ((n = nameNumber(name, "STRNUM")) > 0) {
    const Group &g = look.groups[n - 1];
    return text(c, g.text, 343, g.number, n <= 2 ? 35 : look.wideNumberWidth);
  }
  if ((n = nameNumber(name, "SIMU")) > 0 && (out = groupOf(look, n))) {
    const Group &g = *out;
    return {c.global,
            c.name,
            CTRL_TOGGLE_BUTTON,
            "",
            364,
            g.toggle,
            {kCallback, {ATTR_HEIGHT, 20}, {ATTR_WIDTH, 20}, {ATTR_LABEL_TOP, 343}, {ATTR_LABEL_LEFT, g.toggle - 27}}};
  }
  if ((n = nameNumber(name, "OUT")) > 0 && (out = groupOf(look, n))) {
    const Group &g = *out;
    ControlSpec value{c.global,
                      c.name,
                      CTRL_NUMERIC,
                      "",
                      388,
                      g.value,
                      {kCallback,
                       {ATTR_DATA_TYPE, VAL_FLOAT},
                       {ATTR_WIDTH, 75},
                       {ATTR_LABEL_TOP, 390},
                       {ATTR_LABEL_LEFT, g.value - 22}}};
    if (!look.outputPrecision) {
      value.ops.push_back({ATTR_PRECISION, Omit{}});
      value.ops.push_back({ATTR_SHOW_INCDEC_ARROWS, Omit{}});
    }
    return value;
  }
  if ((n = nameNumber(name, "U")) > 0 && (out = groupOf(look, n)))
    return text(c, "mA", 390, out->unit, 25);
  if ((n = nameNumber(name, "C")) > 0 && (out = groupOf(look, n))) {
    const Group &g = *out;
    return {c.global,
            c.name,
            CTRL_COLOR_NUMERIC,
            "",
            390,
            g.colour,
            {kCallback,
             {ATTR_DFLT_VALUE, g.colourValue},
             {ATTR_HEIGHT, 15},
             {ATTR_WIDTH, 16},
             {ATTR_LABEL_TOP, 373},
             {ATTR_LABEL_LEFT, g.colour}}};
  }
  return {};
}

ControlSpec simuSwitch(const Named &c, const Look &look) {
  ControlSpec s{
      c.global,
      c.name,
      CTRL_BINARY_SWITCH,
      "Simulation",
      469,
      look.simuLeft,
      {kCallback, {ATTR_HEIGHT, 23}, {ATTR_WIDTH, 40}, {ATTR_LABEL_TOP, 472}, {ATTR_LABEL_LEFT, look.simuLabelLeft}}};
  if (look.simuLabelWidth)
    s.ops.insert(s.ops.end(), {{ATTR_LABEL_FONT, "NIDialog"},
                               {ATTR_LABEL_POINT_SIZE, 14},
                               {ATTR_LABEL_BOLD, 1},
                               {ATTR_LABEL_WIDTH, look.simuLabelWidth},
                               {ATTR_LABEL_HEIGHT, 18}});
  return s;
}

ControlSpec describeControl(const Named &c, const Look &look) {
  const std::string name = c.name;
  if (name == "STRINTERF")
    return text(c, "Interface", 468, 45, 63);
  if (name == "DECORATION_15")
    return kStrip.box(c.global, c.name, 7, 12, look.graphFrameWidth, 293);
  if (name == "TIME")
    return kStrip.stamp(c.global, c.name, "Time", look.timeLeft, 65, 455, look.timeLabelLeft);
  if (name == "DATE")
    return kStrip.stamp(c.global, c.name, "Date", look.dateLeft, 78, 454, look.dateLabelLeft);
  if (name == "STOP")
    return kStrip.button(c.global, c.name, "stopp", look.stopLeft, 90, true);
  if (name == "START")
    return kStrip.button(c.global, c.name, "start", look.startLeft, 72, false);
  if (name == "CLOSE")
    return kStrip.button(c.global, c.name, "schliessen", look.closeLeft, 80, false);
  if (name == "LED")
    return stripLed(c.global, c.name, 465, 14);
  if (name == "SLIDE")
    return stripSlide(c.global, c.name, kCallback, 502, 3);
  if (name == "TIMER")
    return stripTimer(c.global, c.name, kCallback, 0, 725);
  if (name == "SIMU")
    return simuSwitch(c, look);
  if (name == "DISPMODE")
    return {c.global,
            c.name,
            CTRL_RING,
            "",
            304,
            12,
            {kCallback,
             {ATTR_DATA_TYPE, VAL_INTEGER},
             {ATTR_TEXT_BGCOLOR, 0xCCFFCC},
             {ATTR_DFLT_INDEX, 1},
             {ATTR_WIDTH, look.ringWidth},
             {ATTR_LABEL_TOP, 283},
             {ATTR_LABEL_LEFT, 12}},
            {{"physikalische Gr\xF6ssen", 0}, {"Eingangsgr\xF6ssen,  Ausgangsgr\xF6ssen", 1}}};
  if (name == "GRAPH")
    return trendGraph(c.global, c.name, kCallback,
                      {VAL_INDICATOR, bits(0x1000000), 0xDBDBDB, 12, 37, 283, 701, -9, 112, 259, 743}, &graph());
  return groupControl(c, name, look);
}

} // namespace

PanelSpec describe(Variant variant, std::span<const NamedControl> controls) {
  const Look &look = variant == Variant::Sorn ? kSorn : kOstra;
  PanelSpec p{"VANALOG", &visuGraphFrame(), "Analogeing\xE4nge / Analogausg\xE4nge", 52, 67, 520, 770, {}, {}, {}, {}};
  p.head = visuWindowHead("VANALOG");
  for (const Named &c : controls)
    p.controls.push_back(describeControl(c, look));
  // Front to back: the outputs' simulation marks, colours and values (the last output first),
  // the strip, the outputs' units and numbers, their frames, the graph and its frame.
  const auto numbered = [&](const char *prefix) {
    std::vector<std::string> names;
    for (int k = 3; k >= 0; --k)
      names.push_back(prefix + std::to_string(look.groups[k].io));
    return names;
  };
  std::vector<std::string> z;
  for (const char *prefix : {"SIMU", "C"})
    for (std::string &n : numbered(prefix))
      z.push_back(std::move(n));
  z.push_back("DISPMODE");
  for (std::string &n : numbered("OUT"))
    z.push_back(std::move(n));
  for (const char *n : {"TIME", "DATE", "SIMU", "STRINTERF", "SLIDE", "STOP", "START"})
    z.push_back(n);
  for (int k = 3; k >= 0; --k) {
    z.push_back("U" + std::to_string(look.groups[k].io));
    z.push_back("STRNUM" + std::to_string(k + 1));
  }
  for (const char *n : {"DECORATION_19", "DECORATION_18", "DECORATION_17", "DECORATION_16", "GRAPH", "DECORATION_15",
                        "LED", "TIMER", "CLOSE"})
    z.push_back(n);
  placeInZOrder(p, z);
  return p;
}

} // namespace qxm::panels::analogpage
