// The analog I/O panel VANALOG of a Kiv device as data for the builder engine; texts are
// Windows-1252. The controls are made in the creation order of QXM_KIV_VANALOG_CONTROLS; each
// one's place follows from its slot and channel.
#include "qxm/kiv/panels/vanalog.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ostra_panels/meas_rows.h"
#include "qxm/ostra_panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace qxm::kiv {

#define QXM_KIV_VANALOG_DEFINE(n) int VANALOG_##n = 0;
QXM_KIV_VANALOG_CONTROLS(QXM_KIV_VANALOG_DEFINE)
#undef QXM_KIV_VANALOG_DEFINE

namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr const char *kDialog = "NIDialog";
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVANALOG"}};
constexpr int kSlotColour[4] = {0x0066FF, 0x009900, 0xAE00AE, 0x666666};
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Named {
  const char *name;
  int *global;
};
const Named kNames[] = {
#define QXM_KIV_VANALOG_NAMED(n) {#n, &VANALOG_##n},
    QXM_KIV_VANALOG_CONTROLS(QXM_KIV_VANALOG_NAMED)
#undef QXM_KIV_VANALOG_NAMED
};

int boxLeft(int s) { return 10 + 189 * s; }
int rowTop(int c) { return 322 + 40 * c; }

ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, bool bold) {
  return {global,
          name,
          CTRL_TEXT_MSG,
          "",
          top,
          left,
          {kCallback,
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_TEXT_FONT, kDialog},
           {ATTR_TEXT_POINT_SIZE, bold ? 14 : 12},
           {ATTR_TEXT_BOLD, bold ? 1 : 0},
           {ATTR_DFLT_VALUE, value},
           {ATTR_WIDTH, width},
           {ATTR_HEIGHT, 18}}};
}

ControlSpec box(int *global, const char *name, int top, int left, int width, int height) {
  return {global,
          name,
          CTRL_BOX_DECORATION,
          "",
          top,
          left,
          {{ATTR_FRAME_COLOR, kFace}, {ATTR_WIDTH, width}, {ATTR_HEIGHT, height}}};
}

ControlSpec button(int *global, const char *name, const char *label, int left, bool dimmed) {
  std::vector<Op> ops{kCallback, {880, 0xCCFFCC}, {ATTR_WIDTH, 76}, {ATTR_HEIGHT, 25}};
  if (dimmed)
    ops.insert(ops.begin() + 1, Op{ATTR_DIMMED, 1});
  return {global, name, CTRL_SQUARE_COMMAND_BUTTON, label, 466, left, ops};
}

ControlSpec stamp(int *global, const char *name, const char *label, int left, int width) {
  return {global,
          name,
          CTRL_STRING,
          label,
          470,
          left,
          {kCallback,
           {ATTR_FRAME_COLOR, 0xC0C0C0},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_TOP, 453},
           {ATTR_LABEL_LEFT, left + 8}}};
}

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = {{{0}, ATTR_XNAME, "Zeit [s]"}, {{0, 3}, ATTR_XAXIS_GAIN, 1.0}, {{0, 3}, ATTR_XAXIS_OFFSET, 0.0},
              {{1}, ATTR_YNAME, "Wert [%]"}, {{1, 2}, ATTR_YAXIS_GAIN, 1.0}, {{1, 2}, ATTR_YAXIS_OFFSET, 0.0}};
    s.scaling = {{0, VAL_MANUAL, 0.0, 100.0},
                 {3, VAL_MANUAL, 0.0, 100.0},
                 {2, VAL_MANUAL, 0.0, 100.0},
                 {1, VAL_MANUAL, 0.0, 100.0}};
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}

// Slot (1-4) and channel (1-2) of a channel control's name ("IN32" -> 3, 2).
bool slotChannel(const std::string &name, const char *family, int *slot, int *channel) {
  const std::string f = family;
  if (name.size() != f.size() + 2 || name.compare(0, f.size(), f) != 0)
    return false;
  *slot = name[f.size()] - '0';
  *channel = name[f.size() + 1] - '0';
  return *slot >= 1 && *slot <= 4 && *channel >= 1 && *channel <= 2;
}

ControlSpec describeControl(const Named &c) {
  const std::string name = c.name;
  int x = 0, y = 0;
  if (slotChannel(name, "IN", &x, &y))
    return {c.global,
            c.name,
            CTRL_NUMERIC,
            y == 1 ? "C1" : "C2",
            rowTop(y - 1),
            boxLeft(x - 1) + 76,
            {kCallback,
             {ATTR_DATA_TYPE, VAL_FLOAT},
             {ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
             {ATTR_MAX_VALUE, kInf},
             {ATTR_MIN_VALUE, -kInf},
             {ATTR_INCR_VALUE, 1.0},
             {ATTR_DFLT_VALUE, 0.0},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 68},
             {ATTR_LABEL_TOP, rowTop(y - 1) + 2},
             {ATTR_LABEL_LEFT, boxLeft(x - 1) + 52}}};
  if (slotChannel(name, "U", &x, &y))
    return text(c.global, c.name, "mA", rowTop(y - 1) + 2, boxLeft(x - 1) + 148, 32, false);
  if (slotChannel(name, "C", &x, &y))
    return {c.global,
            c.name,
            CTRL_COLOR_NUMERIC,
            "",
            rowTop(y - 1) + 2,
            boxLeft(x - 1) + 8,
            {{ATTR_CTRL_MODE, VAL_HOT},
             {ATTR_DFLT_VALUE, kSlotColour[x - 1]},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 16},
             {ATTR_HEIGHT, 15},
             {ATTR_LABEL_VISIBLE, 0}}};
  if (name.size() == 4 && name.rfind("OUT", 0) == 0) {
    const int n = name[3] - '1';
    return {c.global,
            c.name,
            CTRL_SQUARE_LED,
            "",
            rowTop(n % 2) + 1,
            boxLeft(n / 2) + 30,
            {{ATTR_CTRL_MODE, VAL_INDICATOR},
             {ATTR_ON_COLOR, 0xFF0000},
             {ATTR_OFF_COLOR, kFace},
             {ATTR_DFLT_VALUE, 0},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 16},
             {ATTR_HEIGHT, 16},
             {ATTR_LABEL_VISIBLE, 0}}};
  }
  if (name.size() == 7 && name.rfind("STRNUM", 0) == 0) {
    static const char *const kSlot[4] = {"I/O 1", "I/O 2", "I/O 3", "I/O 4"};
    const int s = name[6] - '1';
    return text(c.global, c.name, kSlot[s], 266, boxLeft(s) + 66, 52, true);
  }
  if (name.size() == 7 && name.rfind("STRTYP", 0) == 0) {
    // The module type text: the page writes it from the fitting before the panel is shown.
    const int s = name[6] - '1';
    return text(c.global, c.name, " ", 290, boxLeft(s) + 40, 110, false);
  }
  static const std::map<std::string, ControlSpec> fixed = [] {
    std::map<std::string, ControlSpec> m;
    const auto add = [&m](ControlSpec s) { m.emplace(s.name, std::move(s)); };
    add(box(&VANALOG_DECORATION_15, "DECORATION_15", 4, 4, 762, 222));
    add(box(&VANALOG_DECORATION_16, "DECORATION_16", 260, boxLeft(0), 184, 146));
    add(box(&VANALOG_DECORATION_17, "DECORATION_17", 260, boxLeft(1), 184, 146));
    add(box(&VANALOG_DECORATION_18, "DECORATION_18", 260, boxLeft(2), 184, 146));
    add(box(&VANALOG_DECORATION_19, "DECORATION_19", 260, boxLeft(3), 184, 146));
    add(text(&VANALOG_STRINTERF, "STRINTERF", "Interface", 472, 44, 90, false));
    add(stamp(&VANALOG_TIME, "TIME", "Time", 228, 65));
    // A four-digit year needs 78 px in the date field.
    add(stamp(&VANALOG_DATE, "DATE", "Date", 142, 78));
    add(button(&VANALOG_STOP, "STOP", "stopp", 583, true));
    add(button(&VANALOG_START, "START", "start", 500, false));
    add(button(&VANALOG_CLOSE, "CLOSE", "schliessen", 666, false));
    add({&VANALOG_LED,
         "LED",
         CTRL_ROUND_LED,
         "",
         466,
         12,
         {{ATTR_ON_COLOR, 0x00CC00},
          {ATTR_OFF_COLOR, 0xC0C0C0},
          {ATTR_DFLT_VALUE, 1},
          {OP_DEFAULT, 1},
          {ATTR_WIDTH, 24},
          {ATTR_HEIGHT, 24},
          {ATTR_LABEL_VISIBLE, 0}}});
    add({&VANALOG_SIMU,
         "SIMU",
         CTRL_TOGGLE_BUTTON,
         "Simulation",
         467,
         420,
         {kCallback,
          {ATTR_CTRL_MODE, VAL_HOT},
          {ATTR_LABEL_FONT, kDialog},
          {ATTR_LABEL_POINT_SIZE, 14},
          {ATTR_LABEL_BOLD, 1},
          {ATTR_DFLT_VALUE, 0},
          {OP_DEFAULT, 1},
          {ATTR_ON_COLOR, 0xFF0000},
          {ATTR_OFF_COLOR, 0xCCFFCC},
          {ATTR_ON_TEXT, "ON"},
          {ATTR_OFF_TEXT, "OFF"},
          {ATTR_WIDTH, 44},
          {ATTR_HEIGHT, 23},
          {ATTR_LABEL_TOP, 448},
          {ATTR_LABEL_LEFT, 400}}});
    add({&VANALOG_SLIDE, "SLIDE", CTRL_NUMERIC_HSLIDE, "", 502, 10, {kCallback, {ATTR_WIDTH, 750}, {ATTR_HEIGHT, 11}}});
    add({&VANALOG_TIMER, "TIMER", CTRL_TIMER, "", 10, 715, {kCallback, {1270, 2.0}}});
    ControlSpec ring{&VANALOG_DISPMODE,
                     "DISPMODE",
                     CTRL_RING,
                     "",
                     232,
                     10,
                     {kCallback,
                      {ATTR_DATA_TYPE, VAL_INTEGER},
                      {ATTR_CTRL_MODE, VAL_HOT},
                      {ATTR_TEXT_BGCOLOR, 0xCCFFCC},
                      {ATTR_DFLT_INDEX, 1},
                      {OP_DEFAULT, 1},
                      {ATTR_WIDTH, 750},
                      {ATTR_LABEL_VISIBLE, 0}}};
    ring.items.push_back({"physikalische Gr\xF6sse"
                          "n",
                          0});
    ring.items.push_back({"Eingangsgr\xF6sse"
                          "n,  Ausgangsgr\xF6sse"
                          "n",
                          1});
    add(ring);
    add({&VANALOG_GRAPH,
         "GRAPH",
         CTRL_GRAPH,
         "",
         10,
         10,
         {{ATTR_CTRL_MODE, VAL_INDICATOR},
          {ATTR_FRAME_COLOR, 0xDBDBDB},
          {ATTR_GRID_COLOR, 0xC0C0C0},
          {ATTR_PLOT_BGCOLOR, 0xFFFFCC},
          {ATTR_HEIGHT, 210},
          {ATTR_WIDTH, 750}},
         {},
         nullptr,
         {},
         &graph()});
    return m;
  }();
  return fixed.at(name);
}

PanelSpec describe() {
  PanelSpec p{"VANALOG", &kivVisuFrame(), "Analogeing\xE4nge / Analogausg\xE4nge", 52, 67, 520, 770, {}, {}, {}, {}};
  p.head = ostra::measpanel::head("VANALOG");
  for (const Named &c : kNames)
    p.controls.push_back(describeControl(c));
  // The boxes lie behind everything.
  std::vector<std::string> z;
  for (const Named &c : kNames)
    if (std::string(c.name).rfind("DECORATION", 0) != 0)
      z.push_back(c.name);
  for (const char *d : {"DECORATION_16", "DECORATION_17", "DECORATION_18", "DECORATION_19", "DECORATION_15"})
    z.push_back(d);
  ostra::placeInZOrder(p, z);
  p.tabOrder = {{"DISPMODE", 0}, {"IN11", 1}, {"IN12", 2}, {"IN21", 3},   {"IN22", 4},  {"IN31", 5},  {"IN32", 6},
                {"IN41", 7},     {"IN42", 8}, {"SIMU", 9}, {"START", 10}, {"STOP", 11}, {"CLOSE", 12}};
  return p;
}

} // namespace

const VanalogFamilies &vanalogFamilies() {
  static const VanalogFamilies f = [] {
    VanalogFamilies v{};
    for (const Named &c : kNames) {
      const std::string name = c.name;
      int x = 0, y = 0;
      if (slotChannel(name, "IN", &x, &y))
        v.value[2 * (x - 1) + y - 1] = c.global;
      else if (slotChannel(name, "U", &x, &y))
        v.unit[2 * (x - 1) + y - 1] = c.global;
      else if (slotChannel(name, "C", &x, &y))
        v.colour[2 * (x - 1) + y - 1] = c.global;
      else if (name.size() == 4 && name.rfind("OUT", 0) == 0)
        v.out[name[3] - '1'] = c.global;
      else if (name.size() == 7 && name.rfind("STRNUM", 0) == 0)
        v.num[name[6] - '1'] = c.global;
      else if (name.size() == 7 && name.rfind("STRTYP", 0) == 0)
        v.type[name[6] - '1'] = c.global;
    }
    return v;
  }();
  return f;
}

const PanelSpec &vanalogPanel() {
  static const PanelSpec p = describe();
  return p;
}

int BuildVANALOG(int parent) { return buildPanel(vanalogPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
