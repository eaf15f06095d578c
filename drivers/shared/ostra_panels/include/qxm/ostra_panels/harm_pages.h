#pragma once
// The harmonics pages' panel pieces that more than one driver shows: the container with a
// values tab and two bar-graph tabs (TIME ... TAB), the bar-graph tab page described once with
// what differs between its voltage and current forms, the graph both carry, and the small
// control shapes these pages are made of. Texts are Windows-1252.
#include "qxm/builder/spec.h"

namespace qxm::ostra {

namespace harmpanel {

builder::Op cbRef(const char *callback);
builder::ControlSpec textMsg(builder::Op cb, int *global, const char *name, const char *text, int top, int left,
                             int width, int pointSize, bool bold, int background = 0x1000000);
struct Label {
  const char *text;
  bool shown;
  int top, left, width, background;
};
// A double numeric without a range.
builder::ControlSpec doubleField(builder::Op cb, int *global, const char *name, int top, int left, int width,
                                 builder::Value precision, int textBackground, const Label &l);
builder::ControlSpec decoration(builder::Op cb, int *global, const char *name, int top, int left, int height,
                                int width);

} // namespace harmpanel

// The controls of one bar-graph page, with what differs between VHARMU and VHARMI.
struct GraphPage {
  const char *panel, *callback;
  int *graph, *letter, *ring, *heading, *frame, *order;
  int *colour[3], *value[3], *distortion[3], *name[3];
  const char *graphName, *letterName, *ringName, *orderName;
  const char *colourName[3], *valueName[3], *distortionName[3], *nameName[3];
  const char *letterText, *headingText;
  const char *colourLabel[3], *phaseText[3];
  int letterTop, letterWidth, headingLeft, colourLabelWidth;
  int distortionLeft[3], nameLeft[3], nameWidth, frameLeft, orderTop, orderLeft;
  // Creation order of ids 5-11: 'c' colour, 'v' value (phase 3 first), 'h' the heading.
  const char *creation;
};
builder::PanelSpec describeGraphPage(const GraphPage &g);

// The container both harmonics pages share: the tab control with three pages, the timer, the
// LED with its caption, the sample's date and time, START, STOP, CLOSE and the sample slide.
// The harmonic-maxima container adds its reset controls after these.
struct HarmContainer {
  const char *name, *callback;
  int top, left, height;
  int *time, *date, *led, *timer, *caption, *stop, *start, *close, *slide, *tab;
  double interval;
  bool ledCallback, captionShown;
  int dateLeft, dateLabelLeft, timeLeft, timeLabelLeft;
  int down; // the bottom strip's offset from the harmonics page's
  int stopLeft, tabWidth, tabHeight;
  const builder::PanelSpec *pages[3];
};

// The panel with the controls above (TIME first, TAB last); z and tab order are the caller's.
builder::PanelSpec describeHarmContainer(const HarmContainer &c);

// The graph both bar-graph pages carry: the order axis 1 ... 51 with the odd orders as its
// labels, the level axis 0 ... 100 %, one cursor.
const builder::GraphSpec &vharmGraphSpec();

} // namespace qxm::ostra
