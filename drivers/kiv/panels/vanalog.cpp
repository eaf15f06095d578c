// The analog I/O panel VANALOG of a Kiv device as data for the builder engine; texts are
// Windows-1252. The controls are made in the creation order of QXM_KIV_VANALOG_CONTROLS; each
// one's place follows from its slot and channel.
#include "qxm/kiv/panels/vanalog.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/io_controls.h"
#include "qxm/kiv/panels/io_panel.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/panels/visu_frame.h"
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
namespace io = iocontrols;

constexpr int kFace = 0xECE9D8;
const Op kCallback = io::callback("cmVANALOG");
constexpr int kSlotColour[4] = {0x0066FF, 0x009900, 0xAE00AE, 0x666666};
constexpr double kInf = std::numeric_limits<double>::infinity();

using iopanel::Named;
const Named kNames[] = {
#define QXM_KIV_VANALOG_NAMED(n) {#n, &VANALOG_##n},
    QXM_KIV_VANALOG_CONTROLS(QXM_KIV_VANALOG_NAMED)
#undef QXM_KIV_VANALOG_NAMED
};

int boxLeft(int s) { return 10 + 189 * s; }
int rowTop(int c) { return 322 + 40 * c; }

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
  return iopanel::slotChannel(name, family, 4, 2, slot, channel);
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
    return io::caption(c.global, c.name, "mA", rowTop(y - 1) + 2, boxLeft(x - 1) + 148, 32, false, kCallback);
  if (slotChannel(name, "C", &x, &y))
    return io::colour(c.global, c.name, rowTop(y - 1) + 2, boxLeft(x - 1) + 8, kSlotColour[x - 1]);
  if (name.size() == 4 && name.rfind("OUT", 0) == 0) {
    const int n = name[3] - '1';
    return io::lamp(c.global, c.name, CTRL_SQUARE_LED, VAL_INDICATOR, rowTop(n % 2) + 1, boxLeft(n / 2) + 30, 16, 16,
                    0xFF0000, kFace, io::kNoCallback);
  }
  if (name.size() == 7 && name.rfind("STRNUM", 0) == 0) {
    static const char *const kSlot[4] = {"I/O 1", "I/O 2", "I/O 3", "I/O 4"};
    const int s = name[6] - '1';
    return io::caption(c.global, c.name, kSlot[s], 266, boxLeft(s) + 66, 52, true, kCallback);
  }
  if (name.size() == 7 && name.rfind("STRTYP", 0) == 0) {
    // The design's kind until the page writes the module type text of the fitting.
    const int s = name[6] - '1';
    return io::caption(c.global, c.name, s < 2 ? "Eingang" : "Ausgang", 290, boxLeft(s) + 40, 110, false, kCallback);
  }
  static const std::map<std::string, ControlSpec> fixed = [] {
    std::map<std::string, ControlSpec> m;
    const auto add = [&m](ControlSpec s) { m.emplace(s.name, std::move(s)); };
    add(io::frame(&VANALOG_DECORATION_15, "DECORATION_15", CTRL_BOX_DECORATION, 4, 4, 762, 222));
    add(io::frame(&VANALOG_DECORATION_16, "DECORATION_16", CTRL_BOX_DECORATION, 260, boxLeft(0), 184, 146));
    add(io::frame(&VANALOG_DECORATION_17, "DECORATION_17", CTRL_BOX_DECORATION, 260, boxLeft(1), 184, 146));
    add(io::frame(&VANALOG_DECORATION_18, "DECORATION_18", CTRL_BOX_DECORATION, 260, boxLeft(2), 184, 146));
    add(io::frame(&VANALOG_DECORATION_19, "DECORATION_19", CTRL_BOX_DECORATION, 260, boxLeft(3), 184, 146));
    add(io::caption(&VANALOG_STRINTERF, "STRINTERF", "Interface", 472, 44, 90, false, kCallback));
    add(io::stamp(&VANALOG_TIME, "TIME", "Time", 470, 228, 65, 453, 236, kCallback));
    // A four-digit year needs 78 px in the date field.
    add(io::stamp(&VANALOG_DATE, "DATE", "Date", 470, 142, 78, 453, 150, kCallback));
    add(io::button(&VANALOG_STOP, "STOP", "stopp", 466, 583, 76, true, kCallback));
    add(io::button(&VANALOG_START, "START", "start", 466, 500, 76, false, kCallback));
    add(io::button(&VANALOG_CLOSE, "CLOSE", "schliessen", 466, 666, 76, false, kCallback));
    add(io::readLamp(&VANALOG_LED, 466, 12));
    add(io::simuSwitch(&VANALOG_SIMU, 467, 420, 44, 448, 400, kCallback));
    add(io::slide(&VANALOG_SLIDE, 502, 750, kCallback));
    add(io::timer(&VANALOG_TIMER, kCallback));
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
    add(iopanel::trendGraph(&VANALOG_GRAPH, 10, 10, 210, 750, 0xFFFFCC, graph()));
    return m;
  }();
  return fixed.at(name);
}

PanelSpec describe() {
  PanelSpec p{"VANALOG", &kivVisuFrame(), "Analogeing\xE4nge / Analogausg\xE4nge", 52, 67, 520, 770, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VANALOG");
  for (const Named &c : kNames)
    p.controls.push_back(describeControl(c));
  // The boxes lie behind everything.
  panels::placeInZOrder(p, iopanel::behind(kNames, {"DECORATION_16", "DECORATION_17", "DECORATION_18", "DECORATION_19",
                                                    "DECORATION_15"}));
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

const PanelSpec &vanalogPanel() { return panels::describedOnce<describe>(); }

int BuildVANALOG(int parent) { return buildPanel(vanalogPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
