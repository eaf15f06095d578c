// The limit-values page panel VLIMIT: sixteen vertical bars, each in front of its frame, the
// trend graph of the limit states in its own frame, the "Messgrössen" box, the command strip
// and the sample slide. Texts are Windows-1252.
#include "qxm/panels/vlimit.h"

#include "qxm/panels/visu_frame.h"

#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::limitpage {

namespace {

using namespace builder;

constexpr int kFace = kVisuFace;
constexpr int kTransparent = 0x1000000;
const CallbackRef kCm{"cmVLIMIT"};
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, kCm};

const PageStrip kStrip{kCallback, 479, 474};

// Bar k (1-16): an indicator on 0 ... 1000 at 500; the frame's house look, its own place.
ControlSpec barControl(const Globals &g, int k) {
  const int left = barLeft(k - 1);
  const bool wide = k >= 10;
  return {bar(g, k - 1),
          keptName("LIM", k).c_str(),
          CTRL_NUMERIC_BAR,
          keptName("", k).c_str(),
          337,
          left,
          {kCallback,
           {ATTR_LABEL_WIDTH, wide ? 15 : 9},
           {ATTR_TEXT_BGCOLOR, kFace},
           {ATTR_DIG_DISP_LEFT, left - 53},
           {ATTR_LABEL_TOP, 312},
           {ATTR_LABEL_LEFT, wide ? left - 3 : left + 1}}};
}

// Frame k (1-16) behind bar k.
ControlSpec decorationControl(const Globals &g, int k) {
  return stripFrame(decoration(g, k - 1), keptName("DEC", k).c_str(), kCallback, 310, decorationLeft(k - 1), 43, 142);
}

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0, 3}, ATTR_XNAME, ""},          {{0, 3}, ATTR_XAXIS_GAIN, 1.0}, {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
              {{1, 2}, ATTR_YNAME, ""},          {{1}, ATTR_YDIVISIONS, 17},     {{1}, ATTR_YPRECISION, 0},
              {{1}, ATTR_YUSE_LABEL_STRINGS, 1}, {{1, 2}, ATTR_YAXIS_GAIN, 1.0}, {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    s.scaling = trendScaling(0.0, 34.0);
    s.items.push_back({1, " ", 0.0});
    for (int k = 1; k <= 16; ++k)
      s.items.push_back({1, " " + std::to_string(k), 2.0 * k});
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}

} // namespace

PanelSpec describe(const Globals &g) {
  PanelSpec p{"VLIMIT", &visuGraphFrame(), "Logikverkn\xFCpfungen", 172, 118, 520, 770, {}, {}, {}, {}};
  p.head = visuWindowHead("VLIMIT");
  std::vector<ControlSpec> &c = p.controls;
  // DATE is wide enough for a four-digit year.
  c = {kStrip.stamp(g.TIME, "TIME", "Time", 422, 65, 480, 382),
       kStrip.stamp(g.DATE, "DATE", "Date", 296, 78, 479, 256),
       kStrip.button(g.STOP, "STOP", "stopp", 585, 90, true),
       kStrip.button(g.START, "START", "start", 505, 72, false),
       kStrip.button(g.CLOSE, "CLOSE", "schliessen", 680, 80, false),
       {g.SLIDE,
        "SLIDE",
        CTRL_NUMERIC_HSLIDE,
        "",
        504,
        10,
        {kCallback, {998, 501}, {ATTR_LABEL_TOP, 483}, {ATTR_LABEL_LEFT, 42}}},
       stripLed(g.LED, "LED", 473, 12),
       stripTimer(g.TIMER, "TIMER", kCallback, 10, 715),
       stripFrame(g.DECORATION_15, "DECORATION_15", kCallback, 12, 12, 751, 284),
       trendGraph(g.GRAPH, "GRAPH", kCallback, {VAL_INDICATOR, 0x99CCCC, 0xDBDBDB, 21, 21, 267, 714, 0, 96, 252, 740},
                  &graph())};
  for (int k = 16; k >= 1; --k)
    c.push_back(barControl(g, k));
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 12, 15, 13, 14})
    c.push_back(decorationControl(g, k));
  c.push_back({g.MEASVALS,
               "MEASVALS",
               CTRL_SQUARE_CHECK_BOX,
               "Messgr\xF6ssen",
               480,
               62,
               {kCallback,
                {ATTR_LABEL_WIDTH, 65},
                {ATTR_HEIGHT, 13},
                {ATTR_WIDTH, 13},
                {ATTR_LABEL_TOP, 479},
                {ATTR_LABEL_LEFT, 78}}});

  // Front to back: the box, the bars (16 first), the graph in front of its frame, the strip,
  // then the bars' frames (16 first).
  std::vector<std::string> z = {"MEASVALS"};
  for (int k = 16; k >= 1; --k)
    z.push_back("LIM" + std::to_string(k));
  for (const char *name : {"GRAPH", "DECORATION_15", "TIME", "DATE", "SLIDE", "STOP", "START", "CLOSE", "LED", "TIMER"})
    z.push_back(name);
  for (int k = 16; k >= 1; --k)
    z.push_back("DEC" + std::to_string(k));
  placeInZOrder(p, z);
  p.tabOrder = {{"TIME", 0}, {"DATE", 1}, {"STOP", 2}, {"START", 3}, {"CLOSE", 4}, {"SLIDE", 5}, {"LED", 6}};
  return p;
}

int *bar(const Globals &g, int n) {
  int *const bars[16] = {g.LIM1, g.LIM2,  g.LIM3,  g.LIM4,  g.LIM5,  g.LIM6,  g.LIM7,  g.LIM8,
                         g.LIM9, g.LIM10, g.LIM11, g.LIM12, g.LIM13, g.LIM14, g.LIM15, g.LIM16};
  return n >= 0 && n < 16 ? bars[n] : nullptr;
}

int *decoration(const Globals &g, int n) {
  int *const frames[16] = {g.DEC1, g.DEC2,  g.DEC3,  g.DEC4,  g.DEC5,  g.DEC6,  g.DEC7,  g.DEC8,
                           g.DEC9, g.DEC10, g.DEC11, g.DEC12, g.DEC13, g.DEC14, g.DEC15, g.DEC16};
  return n >= 0 && n < 16 ? frames[n] : nullptr;
}

// Every 47 pixels, with the exceptions of the design (bar 3 and the last two of each row).
int barLeft(int n) {
  if (n == 2)
    return 129;
  if (n >= 14)
    return n == 14 ? 692 : 739;
  return 32 + 47 * n;
}

int decorationLeft(int n) {
  if (n >= 14)
    return n == 14 ? 672 : 719;
  return 12 + 47 * n;
}

} // namespace qxm::panels::limitpage
