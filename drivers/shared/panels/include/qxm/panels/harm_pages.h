#pragma once
// The harmonics pages' panel pieces that more than one driver shows: the container with a
// values tab and two bar-graph tabs (TIME ... TAB), the bar-graph tab page described once with
// what differs between its voltage and current forms, the graph both carry, and the small
// control shapes these pages are made of. Texts are Windows-1252.
#include "qxm/builder/spec.h"

#include <vector>

namespace qxm::panels {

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

// The panel and settings of a harmonics tab page (the values page and both bar-graph pages);
// the controls are the caller's.
builder::PanelSpec tabPagePanel(const char *panel, int width);

// A values page made of groups of rows: numerics (3 digits, their unit label right of them),
// texts and frames, each named by its constant.
struct GroupText {
  const char *name, *text;
  int top, left, width, size;
  bool bold;
};
struct GroupNum {
  const char *name, *label;
  int top, left, labelWidth;
};
struct GroupDeco {
  const char *name;
  int top, left, height, width;
};
struct GroupControl {
  const char *name;
  int *global;
};
// Appends the controls in the order of the list (front-most first), each from the group entry
// that names it, and gives them their z places in that order.
void addGroupedControls(builder::PanelSpec &p, builder::Op cb, const GroupControl *order, int count,
                        const std::vector<GroupNum> &nums, const std::vector<GroupText> &texts,
                        const std::vector<GroupDeco> &decos);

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

// The voltage and current pages' descriptions over the control-id globals of namespace NS
// (the drivers keep their own globals under the same names).
// clang-format off
#define QXM_HARM_VOLTAGE_PAGE(NS) \
  {"VHARMU", \
  "cmVHARMU", \
  &NS VHARMU_GRAPHU, \
  &NS VHARMU_TEXTMSG_2, \
  &NS VHARMU_URANGE, \
  &NS VHARMU_L1_5, \
  &NS VHARMU_DECORATION_9, \
  &NS VHARMU_HARMU, \
  {&NS VHARMU_CU1, &NS VHARMU_CU2, &NS VHARMU_CU3}, \
  {&NS VHARMU_VU1, &NS VHARMU_VU2, &NS VHARMU_VU3}, \
  {&NS VHARMU_U1, &NS VHARMU_U2, &NS VHARMU_U3}, \
  {&NS VHARMU_STRU1, &NS VHARMU_STRU2, &NS VHARMU_STRU3}, \
  "GRAPHU", \
  "TEXTMSG_2", \
  "URANGE", \
  "HARMU", \
  {"CU1", "CU2", "CU3"}, \
  {"VU1", "VU2", "VU3"}, \
  {"U1", "U2", "U3"}, \
  {"STRU1", "STRU2", "STRU3"}, \
  "U", \
  "THD", \
  {"U1N", "U2N", "U3N"}, \
  {"U1", "U2", "U3"}, \
  34, \
  14, \
  13, \
  25, \
  {122, 332, 532}, \
  {83, 293, 493}, \
  17, \
  67, \
  192, \
  692, \
  "chcvvvc"}
#define QXM_HARM_CURRENT_PAGE(NS) \
  {"VHARMI", \
  "cmVHARMI", \
  &NS VHARMI_GRAPHI, \
  &NS VHARMI_TEXTMSG, \
  &NS VHARMI_IRANGE, \
  &NS VHARMI_L1_5, \
  &NS VHARMI_DECORATION_9, \
  &NS VHARMI_HARMI, \
  {&NS VHARMI_CI1, &NS VHARMI_CI2, &NS VHARMI_CI3}, \
  {&NS VHARMI_VI1, &NS VHARMI_VI2, &NS VHARMI_VI3}, \
  {&NS VHARMI_I1, &NS VHARMI_I2, &NS VHARMI_I3}, \
  {&NS VHARMI_STRI1, &NS VHARMI_STRI2, &NS VHARMI_STRI3}, \
  "GRAPHI", \
  "TEXTMSG", \
  "IRANGE", \
  "HARMI", \
  {"CI1", "CI2", "CI3"}, \
  {"VI1", "VI2", "VI3"}, \
  {"I1", "I2", "I3"}, \
  {"STRI1", "STRI2", "STRI3"}, \
  "I", \
  "TDD", \
  {"I1", "I2", "I3"}, \
  {"I1", "I2", "I3"}, \
  30, \
  7, \
  12, \
  12, \
  {122, 331, 531}, \
  {83, 292, 492}, \
  12, \
  66, \
  194, \
  695, \
  "chvcvcv"}
// clang-format on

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
// The container with the harmonics page's z order (TIME, DATE, SLIDE, ... TIMER).
builder::PanelSpec describeHarmFrame(const HarmContainer &c);

// The harmonics page's container over the globals of namespace NS and the tab-page
// descriptions of namespace PAGES;
// CAPTION: whether the "Interface" caption is shown. DATE is wide enough for a four-digit
// year and ends where it was designed to, short of TIME's label.
// clang-format off
#define QXM_HARM_CONTAINER(NS, PAGES, CAPTION) \
  {"VHARM", \
  "cmVHARM", \
  112, \
  256, \
  519, \
  &NS VHARM_TIME, \
  &NS VHARM_DATE, \
  &NS VHARM_LED, \
  &NS VHARM_TIMER, \
  &NS VHARM_L1_5, \
  &NS VHARM_STOP, \
  &NS VHARM_START, \
  &NS VHARM_CLOSE, \
  &NS VHARM_SLIDE, \
  &NS VHARM_TAB, \
  4.0, \
  false, \
  CAPTION, \
  303, \
  276, \
  431, \
  391, \
  0, \
  586, \
  755, \
  443, \
  {&PAGES vharmValsPanel(), &PAGES vharmUPanel(), &PAGES vharmIPanel()}}
// clang-format on

// The graph both bar-graph pages carry: the order axis 1 ... 51 with the odd orders as its
// labels, the level axis 0 ... 100 %, one cursor.
const builder::GraphSpec &vharmGraphSpec();

} // namespace qxm::panels
