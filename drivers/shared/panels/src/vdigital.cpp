// The digital inputs and outputs page panel VDIGITAL: eleven position groups (simulation
// toggle with its number, direction picture, trace colour, state LED) in five column boxes,
// the trend graph of the states, the command strip and the sample slide. Texts are
// Windows-1252.
#include "qxm/panels/vdigital.h"

#include "qxm/panels/makers.h"
#include "qxm/panels/visu_frame.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::digitalpage {
namespace {

using namespace builder;

constexpr int kFace = kVisuFace;
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVDIGITAL"}};

using Named = NamedControl;

// What tells the drivers' panels apart: the bottom strip's places, the widths of the last
// column box and of the graph's frame, and the simulation switch's label.
struct Look {
  int timeLeft, dateLeft, stopLeft, startLeft, closeLeft, simuLeft, simuLabelLeft;
  int lastBoxWidth, graphFrameWidth;
  int simuLabelSize; // 0: the platform's label, the on and off texts in "NIDialog" 10 pt
};
constexpr Look kOstra{232, 146, 587, 507, 682, 462, 349, 159, 756, 0};
constexpr Look kSorn{252, 166, 575, 495, 670, 442, 329, 140, 737, 14};

const char *keep(std::string s) {
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(std::move(s)));
  return texts.back()->c_str();
}

// A 26 x 26 direction picture: an arrow into a box (input) or out of it (output).
const char *directionPicture(bool output) {
  std::string s = "\"26 26 3 1\"\n\". c None\"\n\"b c #404040\"\n\"a c #0066FF\"\n";
  for (int y = 0; y < 26; ++y) {
    std::string row(26, '.');
    for (int x = 0; x < 26; ++x) {
      const bool box = x >= 14 && x <= 23 && y >= 6 && y <= 19 && (x == 14 || x == 23 || y == 6 || y == 19);
      // The shaft runs from the left edge to the box (input) or from the box to the right.
      const int from = output ? 16 : 1, to = output ? 25 : 13;
      const int tip = output ? 25 : 13;
      const bool shaft = y >= 12 && y <= 13 && x >= from && x <= to;
      const int d = tip - x;
      const bool head = d >= 0 && d <= 4 && (y - 12 <= d + 1) && (12 - y <= d + 1) && std::abs(2 * y - 25) <= 9 - 2 * d;
      if (box)
        row[static_cast<std::size_t>(x)] = 'b';
      if (shaft || head)
        row[static_cast<std::size_t>(x)] = 'a';
    }
    s += "\"" + row + "\"\n";
  }
  return keep(std::move(s));
}

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""},       {{0, 3}, ATTR_XAXIS_GAIN, 1.0},  {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
              {{1, 2}, ATTR_YNAME, ""},       {{1}, ATTR_YPRECISION, 0},       {{1}, ATTR_YUSE_LABEL_STRINGS, 1},
              {{1, 2}, ATTR_YAXIS_GAIN, 1.0}, {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    s.scaling = trendScaling(0.0, 25.0);
    s.items.push_back({1, " ", 0.0});
    for (int n = 1; n <= 11; ++n)
      s.items.push_back({1, "I/O " + std::to_string(n), 2.0 * n});
    s.items.push_back({1, "", 24.0});
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}

// The place of position n (1-11): column box, row, and its trace's first colour.
struct Position {
  int column, row, colour;
};
constexpr Position kPositions[11] = {{0, 0, 0x0066FF}, {0, 1, 0x0066FF}, {0, 2, 0x0066FF}, {1, 0, 0x009900},
                                     {1, 1, 0x009900}, {2, 0, 0xAE00AE}, {2, 1, 0xAE00AE}, {3, 0, 0x666666},
                                     {3, 1, 0x666666}, {4, 0, 0x00FFFF}, {4, 1, 0x00FFFF}};

ControlSpec positionControl(const Named &c, const std::string &name) {
  // The kinds by the prefix of their names, each placed from its position's place.
  const char *const kinds[] = {"OUT", "CO", "C", "DIR", "IO"};
  int kind = 0, n = 0;
  while (kind < 5 && (n = nameNumber(name, kinds[kind])) == 0)
    ++kind;
  if (n == 0)
    return {};
  const Position &p = kPositions[n - 1];
  const int T = 369 + 30 * p.row, L = 20 + 150 * p.column;
  switch (kind) {
  case 0:
    return {c.global,
            c.name,
            CTRL_TOGGLE_BUTTON,
            "",
            T,
            L,
            {kCallback, {ATTR_LABEL_TOP, T - 21}, {ATTR_LABEL_LEFT, L - 27}}};
  case 1:
    return {c.global,
            c.name,
            CTRL_COLOR_NUMERIC,
            "",
            T + 3,
            L + 58,
            {kCallback, {ATTR_DFLT_VALUE, p.colour}, {ATTR_LABEL_TOP, T - 14}, {ATTR_LABEL_LEFT, L + 58}}};
  case 2:
    return {c.global,
            c.name,
            CTRL_TEXT_MSG,
            "",
            T + 3,
            L + 4,
            {{ATTR_DFLT_VALUE, keep(std::to_string(n))}, {ATTR_HEIGHT, 15}, {ATTR_WIDTH, n >= 10 ? 15 : 9}}};
  case 3: {
    static const char *in = directionPicture(false), *out = directionPicture(true);
    return {c.global,
            c.name,
            CTRL_PICTURE_RING_FLIP,
            "",
            T - 4,
            L + 27,
            {kCallback, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_LABEL_TOP, T - 28}, {ATTR_LABEL_LEFT, L + 23}},
            {{"", 0, in}, {"", 1, out}}};
  }
  case 4:
    return {c.global,
            c.name,
            CTRL_RECT_LED,
            "",
            T + 1,
            L + 83,
            {kCallback, {ATTR_LABEL_BGCOLOR, 0x99CCCC}, {ATTR_LABEL_TOP, T - 22}, {ATTR_LABEL_LEFT, L + 63}}};
  }
  return {};
}

ControlSpec caption(const Named &c, const char *text, int left, int width) {
  return boldText(c.global, c.name, text, 341, left, 12, 15, width, kCallback.value);
}

// Its group frames, TIME and DATE (DATE wide enough for a four-digit year) and buttons.
const PageStrip kStrip{kCallback, 479, 474};

ControlSpec simuSwitch(const Named &c, const Look &look) {
  ControlSpec s{c.global,
                c.name,
                CTRL_BINARY_SWITCH,
                "Simulation",
                473,
                look.simuLeft,
                {kCallback, {ATTR_LABEL_TOP, 476}, {ATTR_LABEL_LEFT, look.simuLabelLeft}}};
  if (look.simuLabelSize == 0) {
    s.ops.insert(s.ops.begin() + 1, {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, 10}});
  } else {
    s.ops.insert(s.ops.begin() + 1, {{ATTR_TEXT_FONT, "NIDialog"},
                                     {ATTR_LABEL_FONT, "NIDialog"},
                                     {ATTR_LABEL_POINT_SIZE, look.simuLabelSize},
                                     {ATTR_LABEL_BOLD, 1}});
  }
  return s;
}

ControlSpec describeControl(const Named &c, const Look &look) {
  const std::string name = c.name;
  if (name == "SIO4_2")
    return caption(c, "I/O 10,11", 660, 58);
  if (name == "SIO4")
    return caption(c, "I/O 8,9", 510, 44);
  if (name == "SIO3")
    return caption(c, "I/O 6,7", 360, 44);
  if (name == "SIO2")
    return caption(c, "I/O 4, 5", 210, 48);
  if (name == "SIO1")
    return caption(c, "I/O 1 ... 3", 60, 60);
  if (name == "DIO4_2")
    return kStrip.box(c.global, c.name, 337, 604, look.lastBoxWidth, 125);
  if (name == "DIO4")
    return kStrip.box(c.global, c.name, 337, 454, 140, 125);
  if (name == "DIO3")
    return kStrip.box(c.global, c.name, 337, 305, 140, 125);
  if (name == "DIO2")
    return kStrip.box(c.global, c.name, 337, 156, 140, 125);
  if (name == "DIO1")
    return kStrip.box(c.global, c.name, 337, 7, 140, 125);
  if (name == "DECORATION_15")
    return kStrip.box(c.global, c.name, 4, 7, look.graphFrameWidth, 326);
  if (name == "TIME")
    return kStrip.stamp(c.global, c.name, "Time", look.timeLeft, 65, 464, look.timeLeft + 20);
  if (name == "DATE")
    return kStrip.stamp(c.global, c.name, "Date", look.dateLeft, 78, 463, look.dateLeft + 20);
  if (name == "STOP")
    return kStrip.button(c.global, c.name, "stopp", look.stopLeft, 90, true);
  if (name == "START")
    return kStrip.button(c.global, c.name, "start", look.startLeft, 72, false);
  if (name == "CLOSE")
    return kStrip.button(c.global, c.name, "schliessen", look.closeLeft, 80, false);
  if (name == "SLIDE")
    return stripSlide(c.global, c.name, kCallback, 504, 10);
  if (name == "LED")
    return stripLed(c.global, c.name, 473, 12);
  if (name == "TIMER")
    return stripTimer(c.global, c.name, kCallback, 0, 720);
  if (name == "SIMU")
    return simuSwitch(c, look);
  if (name == "GRAPH")
    return trendGraph(c.global, c.name, kCallback,
                      {VAL_INDICATOR, 0x99CCCC, 0xDBDBDB, 13, 16, 308, 714, -8, 91, 285, 735}, &graph());
  return positionControl(c, name);
}

} // namespace

PanelSpec describe(Variant variant, std::span<const NamedControl> controls) {
  const Look &look = variant == Variant::Sorn ? kSorn : kOstra;
  PanelSpec p{"VDIGITAL", &visuGraphFrame(), "Digitaleing\xE4nge / Digitalausg\xE4nge", 62, 77, 520, 770, {}, {}, {},
              {}};
  p.head = visuWindowHead("VDIGITAL", {.frameColour = kFace});
  for (const Named &c : controls)
    p.controls.push_back(describeControl(c, look));
  const char *z[] = {"DIR11", "DIR10",  "CO11", "CO10", "C11",  "C10",  "IO11", "IO10",  "SIO4_2", "DIR9",
                     "DIR8",  "DIR7",   "DIR6", "DIR5", "DIR4", "DIR3", "DIR2", "DIR1",  "CO9",    "CO8",
                     "CO7",   "CO6",    "CO5",  "CO4",  "CO3",  "CO2",  "CO1",  "C9",    "C8",     "C7",
                     "C6",    "C5",     "C4",   "C3",   "C2",   "C1",   "TIME", "DATE",  "SLIDE",  "STOP",
                     "START", "CLOSE",  "SIMU", "IO9",  "IO8",  "SIO4", "IO7",  "IO6",   "SIO3",   "IO5",
                     "IO4",   "SIO2",   "IO3",  "IO2",  "IO1",  "SIO1", "LED",  "TIMER", "GRAPH",  "DECORATION_15",
                     "OUT11", "OUT10",  "OUT9", "OUT8", "OUT7", "OUT6", "OUT5", "OUT4",  "OUT3",   "OUT2",
                     "OUT1",  "DIO4_2", "DIO4", "DIO3", "DIO2", "DIO1"};
  static_assert(std::size(z) == 76);
  placeInZOrder(p, {std::begin(z), std::end(z)});
  return p;
}

} // namespace qxm::panels::digitalpage
