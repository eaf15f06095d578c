// The harmonics pages' shared panel pieces (moved here from the Ostra driver unchanged).
#include "qxm/panels/harm_pages.h"

#include <limits>
#include <string>

#include "qxm/builder/profiles.h"
#include "qxm/panels/makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kFace = 0xECE9D8;
// One above the largest 24-bit colour 0xFFFFFF, so it cannot collide with a real colour value.
constexpr int kTransparent = 0x1000000;
constexpr const char *kDialog = "NIDialog";
} // namespace

namespace harmpanel {

Op cbRef(const char *callback) { return {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}}; }

// Gives the empty page with its head; callers add the controls and may append to the head, as
// describeGraphPage does with its scaling settings. The title colour and frame thickness are set
// just when the panel is a child.
PanelSpec tabPagePanel(const char *panel, int width) {
  PanelSpec p{panel, &visuMeanFrame(), "", 3, 12, 420, width, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, panel},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_SCROLL_BAR_COLOR, kFace},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
            {ATTR_FRAME_THICKNESS, 0, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0}};
  return p;
}

// A pointSize of 0 means the control keeps its default font: font, size and weight are then left
// out together, and bold has no effect. The height follows from the size, 18 for 14 point and 15
// for anything else, so another large size would need its own height.
ControlSpec textMsg(Op cb, int *global, const char *name, const char *text, int top, int left, int width, int pointSize,
                    bool bold, int background) {
  std::vector<Op> ops = {cb, {ATTR_CTRL_MODE, VAL_INDICATOR}};
  if (pointSize > 0)
    ops.insert(ops.end(),
               {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, pointSize}, {ATTR_TEXT_BOLD, bold ? 1 : 0}});
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, background},
                         {ATTR_DFLT_VALUE, text},
                         {OP_DEFAULT, 1},
                         {ATTR_HEIGHT, pointSize == 14 ? 18 : 15},
                         {ATTR_WIDTH, width},
                         {ATTR_SIZE_TO_TEXT, 1}});
  return {global, name, CTRL_TEXT_MSG, "", top, left, std::move(ops)};
}

// A double numeric without a range.
ControlSpec doubleField(Op cb, int *global, const char *name, int top, int left, int width, Value precision,
                        int textBackground, const Label &l) {
  // The precision is a Value so that a caller can pass Omit and leave it unset, as the cursor
  // readouts do. The label's top and left are panel coordinates, and its settings are written even
  // when it is hidden.
  return {global,
          name,
          CTRL_NUMERIC,
          l.text,
          top,
          left,
          {cb,
           {ATTR_DATA_TYPE, VAL_DOUBLE},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, l.width},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, l.background},
           {ATTR_TEXT_BGCOLOR, textBackground},
           {ATTR_MAX_VALUE, kInf},
           {ATTR_MIN_VALUE, -kInf},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_PRECISION, precision},
           {ATTR_DFLT_VALUE, 0.0},
           {OP_DEFAULT, 1},
           {ATTR_SHOW_INCDEC_ARROWS, 0},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, l.top},
           {ATTR_LABEL_LEFT, l.left},
           {ATTR_LABEL_VISIBLE, l.shown ? 1 : 0}}};
}

ControlSpec decoration(Op cb, int *global, const char *name, int top, int left, int height, int width) {
  return {global,
          name,
          CTRL_FRAME_DECORATION,
          "",
          top,
          left,
          {cb, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, height}, {ATTR_WIDTH, width}}};
}

// Creates the controls in the sequence given by order, taking the details from whichever of the
// three lists has an entry of the same name. Numerics are looked up first, then texts, then
// decorations. A name found in none of them creates no control but still receives a plane below.
void addGroupedControls(PanelSpec &p, Op cb, const GroupControl *order, int count, const std::vector<GroupNum> &nums,
                        const std::vector<GroupText> &texts, const std::vector<GroupDeco> &decos) {
  for (int k = 0; k < count; ++k) {
    const GroupControl &n = order[k];
    // A std::string makes the comparisons below compare the characters; two plain char pointers
    // would compare addresses.
    const std::string name = n.name;
    // Once set, it keeps a name from being created again as a text or decoration. The loop over
    // the numerics does not test it, so names must be unique within nums.
    bool done = false;
    for (const GroupNum &m : nums)
      if (name == m.name) {
        const bool empty = *m.label == '\0';
        // The label stands right of the field: for a field at left 100 and width 75 it starts at
        // 180, 5 past the edge at 175. An empty label gets the panel colour as background, any
        // other is transparent.
        p.controls.push_back(
            doubleField(cb, n.global, n.name, m.top, m.left, 75, 3, 0xFFFFFF,
                        {m.label, true, m.top + 2, m.left + 80, m.labelWidth, empty ? kFace : kTransparent}));
        done = true;
      }
    for (const GroupText &t : texts)
      if (!done && name == t.name) {
        p.controls.push_back(textMsg(cb, n.global, n.name, t.text, t.top, t.left, t.width, t.size, t.bold));
        done = true;
      }
    for (const GroupDeco &d : decos)
      if (!done && name == d.name) {
        p.controls.push_back(decoration(cb, n.global, n.name, d.top, d.left, d.height, d.width));
        done = true;
      }
  }
  // The plane is the position in order, so the sequence of creation and the z order are one and
  // the same list here.
  for (int k = 0; k < count; ++k)
    p.zOrder.push_back({order[k].name, k});
}

} // namespace harmpanel

namespace {

using namespace harmpanel;

constexpr int kReadoutTop[3] = {223, 262, 302};
// Indexed like kReadoutTop and always 2 below it, so that a colour field lines up with the readout
// of the same index. Move the two arrays together, and the label tops with them.
constexpr int kColourTop[3] = {225, 264, 304};
constexpr int kColourLabelTop[3] = {208, 248, 287};
constexpr int kColour[3] = {0xFF0000, 0x33FF33, 0x0066FF};

// Stands at left 720, just right of the readout with the same index, which ends at 671 + 45 = 716.
ControlSpec colour(const GraphPage &g, int n) {
  return {g.colour[n],
          g.colourName[n],
          CTRL_COLOR_NUMERIC,
          g.colourLabel[n],
          kColourTop[n],
          720,
          {cbRef(g.callback),
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, g.colourLabelWidth},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kTransparent},
           {ATTR_DFLT_VALUE, kColour[n]},
           {OP_DEFAULT, 1},
           {ATTR_HEIGHT, 15},
           {ATTR_WIDTH, 16},
           {ATTR_LABEL_TOP, kColourLabelTop[n]},
           {ATTR_LABEL_LEFT, 720},
           {ATTR_LABEL_VISIBLE, 1}}};
}

ControlSpec readout(const GraphPage &g, int n) {
  // The label is empty and hidden, and the precision is left out with Omit.
  return doubleField(cbRef(g.callback), g.value[n], g.valueName[n], kReadoutTop[n], 671, 45, Omit{}, kTransparent,
                     {"", false, kReadoutTop[n] + 3, 671 - 36, 10, kTransparent});
}

// Both constants are at namespace scope because the panel spec stores their addresses; locals of
// describeHarmContainer would be gone when the spec is used.
const Centring kCentred = Centring::Both;
const int kScalingStaysOn = -1;

ControlSpec button(const HarmContainer &h, int *global, const char *name, const char *label, int left, int width,
                   bool dimmed) {
  // Adding h.down moves the whole lower row for a taller container: with a down of 20 the buttons
  // stand at 486.
  return hotButton(global, name, cbRef(h.callback), label, 466 + h.down, left, width, dimmed);
}

ControlSpec stamp(const HarmContainer &h, int *global, const char *name, const char *label, int left, int width,
                  int labelTop, int labelLeft) {
  // Top and label top both get h.down here, so callers pass the unshifted label top, such as 470;
  // adding it there as well would shift the label twice.
  return hotStamp(global, name, cbRef(h.callback), label, {468 + h.down, left, width, labelTop + h.down, labelLeft},
                  {.labelColour = kTransparent});
}

} // namespace

// The order of the push_back calls is the order of creation, which is kept apart from the z order
// set at the end. Part of it is steered by g.creation, so pages with the same controls can create
// them in different sequences.
PanelSpec describeGraphPage(const GraphPage &g) {
  const Op cb = cbRef(g.callback);
  PanelSpec p = tabPagePanel(g.panel, 751);
  p.head.insert(p.head.end(), {{ATTR_MIN_HEIGHT_FOR_SCALING, 0}, {ATTR_MIN_WIDTH_FOR_SCALING, 0}});
  ControlSpec graph{g.graph,
                    g.graphName,
                    CTRL_GRAPH,
                    "",
                    13,
                    20,
                    {cb,
                     {ATTR_CTRL_MODE, VAL_HOT},
                     {ATTR_GRID_COLOR, 0xDBDBDB},
                     {ATTR_PLOT_BGCOLOR, 0xFFFFCC},
                     {ATTR_LABEL_WIDTH, 9},
                     {ATTR_LABEL_HEIGHT, 15},
                     {ATTR_LABEL_BGCOLOR, kFace},
                     {ATTR_HEIGHT, 369},
                     // The plot area ends short of the cursor readouts at 671 (690 ran under them).
                     {ATTR_WIDTH, 665},
                     {ATTR_LABEL_TOP, 13 - 21},
                     {ATTR_LABEL_LEFT, 20 + 148},
                     {ATTR_LABEL_VISIBLE, 1}}};
  // All graph pages point to the same static spec, so a change to its axes or cursor shows on each
  // of them.
  graph.graph = &vharmGraphSpec();
  // The value of an entry is the percentage itself, and Auto uses 0, which none of the percentages
  // takes. The ring starts at 687, just past the graph's right edge at 20 + 665 = 685.
  ControlSpec ring{g.ring,
                   g.ringName,
                   CTRL_RING,
                   "",
                   354,
                   687,
                   {cb,
                    {ATTR_DATA_TYPE, VAL_INTEGER},
                    {ATTR_FRAME_COLOR, kFace},
                    {ATTR_CTRL_MODE, VAL_HOT},
                    {ATTR_LABEL_WIDTH, 9},
                    {ATTR_LABEL_HEIGHT, 15},
                    {ATTR_LABEL_BGCOLOR, kFace},
                    {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                    {ATTR_WIDTH, 52},
                    {ATTR_LABEL_TOP, 354 - 21},
                    {ATTR_LABEL_LEFT, 687 - 23},
                    {ATTR_LABEL_VISIBLE, 1}},
                   {{"Auto", 0}, {"2 %", 2}, {"5 %", 5}, {"10 %", 10}, {"20 %", 20}, {"50 %", 50}, {"100 %", 100}}};
  std::vector<ControlSpec> &c = p.controls;
  c.push_back(std::move(graph));
  c.push_back(textMsg(cb, g.letter, g.letterName, g.letterText, g.letterTop, 10, g.letterWidth, 14, true));
  c.push_back(std::move(ring));
  // Both counters run downwards, so the first colour and the first readout created are those with
  // index 2.
  int colours = 2, values = 2;
  // An h creates the heading, a c the next colour field and any other character the next readout.
  // The string hcccvvv gives the heading, colours 2, 1, 0 and then readouts 2, 1, 0. There must be
  // one h and three of each other kind: a fourth would use index -1, and a missing one would leave
  // a name in the z list without its control.
  for (const char *k = g.creation; *k; ++k) {
    if (*k == 'h')
      c.push_back(textMsg(cb, g.heading, "L1_5", g.headingText, 386, g.headingLeft, 35, 14, true));
    else if (*k == 'c')
      c.push_back(colour(g, colours--));
    else
      c.push_back(readout(g, values--));
  }
  // Created from index 2 down, whereas the phase names after them go up from 0. The percent sign
  // starts 80 right of the field's left edge, 5 past its width of 75.
  for (int n = 2; n >= 0; --n)
    c.push_back(doubleField(cb, g.distortion[n], g.distortionName[n], 386, g.distortionLeft[n], 75, 3, 0xFFFFFF,
                            {"%", true, 388, g.distortionLeft[n] + 80, 11, kTransparent}));
  for (int n = 0; n < 3; ++n)
    c.push_back(textMsg(cb, g.name[n], g.nameName[n], g.phaseText[n], 390, g.nameLeft[n], g.nameWidth, 0, false));
  c.push_back(decoration(cb, g.frame, "DECORATION_9", 382, g.frameLeft, 30, 625));
  c.push_back(textMsg(cb, g.order, g.orderName, "...", g.orderTop, g.orderLeft, 12, 0, false, kFace));
  // Names all 18 controls of the page, the graph and its frame last. The bound of the loop below
  // is written out, so it has to change with the number of names.
  const char *z[] = {g.orderName,         "L1_5",          g.nameName[2],       g.distortionName[2], g.nameName[1],
                     g.distortionName[1], g.nameName[0],   g.distortionName[0], g.valueName[2],      g.valueName[1],
                     g.valueName[0],      g.colourName[2], g.colourName[1],     g.colourName[0],     g.ringName,
                     g.letterName,        g.graphName,     "DECORATION_9"};
  for (int k = 0; k < 18; ++k)
    p.zOrder.push_back({z[k], k});
  p.tabOrder = {{g.graphName, 0}};
  return p;
}

// Describes the window around the three tab pages. The lower row of controls is shifted by h.down,
// while the tab stays at 12 and 10 and takes its size from h. No z order is set here;
// describeHarmFrame adds one.
PanelSpec describeHarmContainer(const HarmContainer &h) {
  const Op cm = cbRef(h.callback);
  const int d = h.down;
  PanelSpec p{h.name, &visuMeanFrame(), "Maximalwerte Oberschwingungen", h.top, h.left, h.height, 770, {}, {}, {}, {}};
  p.head = visuWindowHead(h.name, {.titleColour = 0xFF3333, .minHeight = 400, .minWidth = 300});
  const auto tabPage = [](const PanelSpec *spec, const char *title) { return containerTabPage(spec, title, true); };
  // STOP is created dimmed, START and CLOSE are not. The LED starts switched on with its label
  // hidden, and without h.ledCallback its callback entry is an Omit. The caption is hidden when
  // captionShown is false and otherwise left at its default visibility. The tab holds pointers to
  // the three page specs, which must outlive this description.
  p.controls = {
      stamp(h, h.time, "TIME", "Time", h.timeLeft, 65, 470, h.timeLabelLeft),
      stamp(h, h.date, "DATE", "Date", h.dateLeft, 78, 468, h.dateLabelLeft),
      {h.led,
       "LED",
       CTRL_ROUND_LED,
       "",
       467 + d,
       58,
       {h.ledCallback ? cm : Op{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}},
        {ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_LABEL_COLOR, 0xFF0000},
        {ATTR_LABEL_FONT, kDialog},
        {ATTR_LABEL_POINT_SIZE, 14},
        {ATTR_LABEL_BOLD, 1},
        {ATTR_LABEL_WIDTH, 68},
        {ATTR_LABEL_HEIGHT, 20},
        {ATTR_LABEL_BGCOLOR, 0xE0E0E0},
        {ATTR_DFLT_VALUE, 1},
        {OP_DEFAULT, 1},
        {ATTR_ON_COLOR, 0x00CC00},
        {ATTR_OFF_COLOR, 0xC0C0C0},
        {ATTR_HEIGHT, 24},
        {ATTR_WIDTH, 24},
        {ATTR_LABEL_TOP, 447 + d},
        {ATTR_LABEL_LEFT, 39},
        {ATTR_LABEL_VISIBLE, 0}}},
      containerTimer(h.timer, "TIMER", cm, {462 + d, 6, 0xE0E0E0, h.interval, 449 + d, 1}),
      textMessage(h.caption, "L1_5", "", 472 + d, 91,
                  {.visible = h.captionShown ? Value{Omit{}} : Value{0},
                   .mode = VAL_INDICATOR,
                   .font = kDialog,
                   .points = 12,
                   .bold = 1,
                   .background = kTransparent,
                   .value = "Interface",
                   .makeDefault = 1,
                   .height = 15,
                   .width = 54,
                   .sizeToText = 1}),
      button(h, h.stop, "STOP", "stopp", h.stopLeft, 90, true),
      button(h, h.start, "START", "start", 508, 72, false),
      button(h, h.close, "CLOSE", "schliessen", 683, 80, false),
      containerSlide(h.slide, "SLIDE", cm, {501 + d, 17, 730, 480 + d, 49}, false),
      {h.tab,
       "TAB",
       CTRL_TAB,
       "",
       12,
       10,
       {{ATTR_CTRL_MODE, VAL_HOT}, {ATTR_HEIGHT, h.tabHeight}, {ATTR_WIDTH, h.tabWidth}},
       {},
       nullptr,
       {tabPage(h.pages[0], "Momentanwerte"), tabPage(h.pages[1], "Oberwellen U"),
        tabPage(h.pages[2], "Oberwellen I")}},
  };
  p.tabOrder = {{"TIME", 0}, {"DATE", 1}, {"LED", 2}};
  p.centring = &kCentred;
  p.final618 = &kScalingStaysOn;
  return p;
}

// Same window with explicit planes for its ten controls. Entries go by name, so a control added to
// describeHarmContainer needs a plane here too.
PanelSpec describeHarmFrame(const HarmContainer &c) {
  PanelSpec p = describeHarmContainer(c);
  p.zOrder = {{"TIME", 0},  {"DATE", 1},  {"SLIDE", 2}, {"STOP", 3}, {"TAB", 4},
              {"START", 5}, {"CLOSE", 6}, {"L1_5", 7},  {"LED", 8},  {"TIMER", 9}};
  return p;
}

// Built once on the first call and then shared; its static lifetime is what allows graph pages to
// keep its address.
const GraphSpec &vharmGraphSpec() {
  static const GraphSpec g = [] {
    GraphSpec s;
    // The first element lists the axes a setting applies to: 0 and 3 are x axes, 1 and 2 are y
    // axes. The 25 divisions go with the range 1 to 51 below, which makes a division 2 wide and
    // puts the marks on the odd orders.
    s.axes = {{{0, 3}, ATTR_XNAME, ""},       {{0}, ATTR_XDIVISIONS, 25},       {{0}, ATTR_XUSE_LABEL_STRINGS, 1},
              {{0, 3}, ATTR_XAXIS_GAIN, 1.0}, {{0, 3}, ATTR_XAXIS_OFFSET, 0.0}, {{1, 2}, ATTR_YNAME, ""},
              {{1}, ATTR_YPRECISION, 1},      {{1, 2}, ATTR_YAXIS_GAIN, 1.0},   {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    // Axes 3 and 2 appear twice, first with a manual range of 0 to 100 and then as autoscaling.
    // The order matters: reversed, the manual mode would be the last one given.
    s.scaling = {{0, VAL_MANUAL, 1.0, 51.0},  {3, VAL_MANUAL, 0.0, 100.0},    {3, VAL_AUTOSCALE, 0.0, 100.0},
                 {2, VAL_MANUAL, 0.0, 100.0}, {2, VAL_AUTOSCALE, 0.0, 100.0}, {1, VAL_MANUAL, 0.0, 100.0}};
    // One label for each of the 26 division marks: a blank at 1, the 24 odd orders from 3 to 49,
    // and a blank at 51. The blanks keep the two ends of the axis without a number.
    s.items.push_back({0, " ", 1.0});
    for (int k = 3; k <= 49; k += 2)
      s.items.push_back({0, std::to_string(k), double(k)});
    s.items.push_back({0, " ", 51.0});
    s.timeFormats = visuAxisTimeFormats();
    // The cursor starts in the middle of the plot: 26 lies halfway between 1 and 51, and 50
    // halfway between 0 and 100.
    s.cursors = {{{{ATTR_CURSOR_MODE, 0},
                   {ATTR_CURSOR_1201, 24},
                   {ATTR_CURSOR_1202, 1},
                   {ATTR_CURSOR_COLOR, 0x0000FF},
                   {ATTR_CURSOR_1206, 0},
                   {ATTR_CURSOR_1204, 1},
                   {ATTR_CURSOR_1205, 1}},
                  26.0,
                  50.0}};
    return s;
  }();
  return g;
}

} // namespace qxm::panels
