// The digital I/O panel VDIGITAL of a Kiv device as data for the builder engine; texts are
// Windows-1252. The controls are made in the creation order of QXM_KIV_VDIGITAL_CONTROLS; each
// one's place follows from its slot and channel.
#include "qxm/kiv/panels/vdigital.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/io_controls.h"
#include "qxm/kiv/panels/io_panel.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <map>
#include <string>
#include <vector>

namespace qxm::kiv {

// The list macro is expanded twice: here into one int per control, starting at 0, and below into
// kNames, which pairs each name with the address of its int. A control added to the list gets both
// at once, but describeControl must then know its name too.
#define QXM_KIV_VDIGITAL_DEFINE(n) int VDIGITAL_##n = 0;
QXM_KIV_VDIGITAL_CONTROLS(QXM_KIV_VDIGITAL_DEFINE)
#undef QXM_KIV_VDIGITAL_DEFINE

namespace {

using namespace builder;
namespace io = iocontrols;

const Op kCallback = io::callback("cmVDIGITAL");
constexpr int kSlotColour[4] = {0x0066FF, 0x009900, 0xAE00AE, 0x666666};

using iopanel::Named;
const Named kNames[] = {
#define QXM_KIV_VDIGITAL_NAMED(n) {#n, &VDIGITAL_##n},
    QXM_KIV_VDIGITAL_CONTROLS(QXM_KIV_VDIGITAL_NAMED)
#undef QXM_KIV_VDIGITAL_NAMED
};

// Slot frames: 4 x 184 px from left 10, rows of channel c at 312 + 34 c.
int slotLeft(int s) { return 10 + 189 * s; }
// Counts channels from 0, as slotLeft counts slots, so callers subtract 1 from the digits in a
// control's name. LED32 thus lands at left 10 + 189 * 2 + 140 = 528 and top 314 + 34 * 1 = 348.
int rowTop(int c) { return 314 + 34 * c; }

// A state lamp: a click toggles it and commits (the forcing of an output).
ControlSpec stateLamp(int *global, const char *name, int top, int left) {
  return io::lamp(global, name, CTRL_ROUND_LED, VAL_HOT, top, left, 22, 22, 0x8CFF00, 0xE0E0E0, kCallback);
}

// A relay's state lamp carries the relay's number as its label, right of the lamp.
ControlSpec relayLamp(int *global, const char *name, const char *number, int top, int left) {
  ControlSpec s = stateLamp(global, name, top, left);
  s.label = number;
  // The visibility op that the lamp already carries is rewritten in place, so the list doesn't
  // hold two contradicting entries; the label position is appended. The label starts 28 px from
  // the lamp's left edge, 6 px clear of its 22 px width.
  for (Op &op : s.ops)
    if (op.code == ATTR_LABEL_VISIBLE)
      op.value = 1;
  s.ops.push_back({ATTR_LABEL_TOP, top + 3});
  s.ops.push_back({ATTR_LABEL_LEFT, left + 28});
  return s;
}

// A simulated-output mark: red when the output is forced, transparent otherwise.
ControlSpec mark(int *global, const char *name, int top, int left, int width, int height) {
  return io::lamp(global, name, CTRL_SQUARE_LED, VAL_INDICATOR, top, left, width, height, 0xFF0000, VAL_TRANSPARENT,
                  io::kNoCallback);
}

const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = iopanel::bitTrendAxes();
    s.scaling = panels::trendScaling(0.0, 30.0);
    s.items.push_back({1, " ", 0.0});
    // Traces sit 2 units apart, each labelled with slot and channel: i = 4 gives "I/O 2.2" at 10.0
    // and i = 11 gives "I/O 4.3" at 24.0. The relays follow at 26 and 28, and the blank items mark
    // both ends of the 0 to 30 scale.
    for (int i = 0; i < 12; ++i)
      s.items.push_back({1, "I/O " + std::to_string(i / 3 + 1) + "." + std::to_string(i % 3 + 1), 2.0 + 2 * i});
    s.items.push_back({1, "Rel 1", 26.0});
    s.items.push_back({1, "Rel 2", 28.0});
    s.items.push_back({1, " ", 30.0});
    s.timeFormats = visuAxisTimeFormats();
    return s;
  }();
  return g;
}

// Slot (1-4, the relays 5) and channel (1-3) of a channel control's name ("LED32" -> 3, 2).
bool slotChannel(const std::string &name, const char *family, int *slot, int *channel) {
  return iopanel::slotChannel(name, family, 5, 3, slot, channel);
}

// Families are recognised by name first, and their place is computed from the digits. Whatever
// matches no family is looked up among the fixed controls, where at() throws std::out_of_range for
// a name that nobody described.
ControlSpec describeControl(const Named &c) {
  const std::string name = c.name;
  int x = 0, y = 0;
  // The shared parser accepts slot 5 for the relays, so the lamps need their own limit of 4. A
  // fifth slot would start at 10 + 189 * 4 = 766, right of the last frame.
  if (slotChannel(name, "LED", &x, &y) && x <= 4)
    return stateLamp(c.global, c.name, rowTop(y - 1), slotLeft(x - 1) + 140);
  // Slot 5 means a relay, whose mark stands in the relay row at left 106 or 485. The other marks
  // span 60 to 120 px from the slot's left edge, which includes the start of the channel caption
  // at 78; describe therefore puts marks behind captions.
  if (slotChannel(name, "OUT", &x, &y))
    return x == 5 ? mark(c.global, c.name, 249, (y == 1 ? 10 : 389) + 96, 30, 18)
                  : mark(c.global, c.name, rowTop(y - 1) + 1, slotLeft(x - 1) + 60, 60, 20);
  // kSlotColour has four entries, so CO names must stay within slots 1 to 4.
  if (slotChannel(name, "CO", &x, &y))
    return io::colour(c.global, c.name, rowTop(y - 1) + 3, slotLeft(x - 1) + 14, kSlotColour[x - 1]);
  if (slotChannel(name, "C", &x, &y)) {
    static const char *const kCaption[3] = {"C1", "C2", "C3"};
    return io::caption(c.global, c.name, kCaption[y - 1], rowTop(y - 1) + 2, slotLeft(x - 1) + 78, 24, true,
                       io::kNoCallback);
  }
  if (name.size() == 4 && (name.rfind("SIO", 0) == 0 || name.rfind("DIO", 0) == 0)) {
    const int s = name[3] - '1';
    if (name[0] == 'D')
      return io::frame(c.global, c.name, CTRL_FRAME_DECORATION, 282, slotLeft(s), 184, 138);
    static const char *const kSlot[4] = {"I/O 1", "I/O 2", "I/O 3", "I/O 4"};
    return io::caption(c.global, c.name, kSlot[s], 288, slotLeft(s) + 8, 50, true, kCallback);
  }
  if (name.size() == 5 && name.rfind("NAME", 0) == 0) {
    const int s = name[4] - '1';
    // The design's kind until the page writes the module type text of the fitting.
    return io::caption(c.global, c.name, s < 2 ? "Eingang" : "Ausgang", 289, slotLeft(s) + 70, 108, false, kCallback);
  }
  static const std::map<std::string, ControlSpec> fixed = [] {
    std::map<std::string, ControlSpec> m;
    // The key is copied from s.name before the value is moved, because a pair initialises its
    // first member first. emplace keeps the earlier entry if a name is added twice.
    const auto add = [&m](ControlSpec s) { m.emplace(s.name, std::move(s)); };
    add(io::stamp(&VDIGITAL_TIME, "TIME", "Time", 470, 142, 65, 453, 150, kCallback));
    // A four-digit year needs 78 px in the date field.
    add(io::stamp(&VDIGITAL_DATE, "DATE", "Date", 470, 56, 78, 453, 64, kCallback));
    add(io::button(&VDIGITAL_STOP, "STOP", "stopp", 466, 583, 76, true, kCallback));
    add(io::button(&VDIGITAL_START, "START", "start", 466, 500, 76, false, kCallback));
    add(io::button(&VDIGITAL_CLOSE, "CLOSE", "schliessen", 466, 666, 76, false, kCallback));
    for (int r = 0; r < 2; ++r) {
      // Each relay box spans two slot frames: the left one runs from 10 to 383, where slot 2 also
      // ends (199 + 184), and the right one from 389 to 762.
      const int left = r == 0 ? 10 : 389;
      add(io::caption(r == 0 ? &VDIGITAL_SREL1 : &VDIGITAL_SREL2, r == 0 ? "SREL1" : "SREL2", "Relais", 250, left + 10,
                      60, true, kCallback));
      add(io::caption(r == 0 ? &VDIGITAL_S1 : &VDIGITAL_S2, r == 0 ? "S1" : "S2", r == 0 ? "1" : "2", 250, left + 74,
                      12, true, kCallback));
      add(relayLamp(r == 0 ? &VDIGITAL_REL1 : &VDIGITAL_REL2, r == 0 ? "REL1" : "REL2", r == 0 ? "1" : "2", 247,
                    left + 140));
      add(io::frame(r == 0 ? &VDIGITAL_DECORATION_20 : &VDIGITAL_DECORATION_21,
                    r == 0 ? "DECORATION_20" : "DECORATION_21", CTRL_FRAME_DECORATION, 240, left, 373, 36));
    }
    add(io::frame(&VDIGITAL_DECORATION_15, "DECORATION_15", CTRL_FRAME_DECORATION, 4, 4, 762, 230));
    add(io::readLamp(&VDIGITAL_LED, 466, 12));
    add(io::simuSwitch(&VDIGITAL_SIMU, 467, 330, 44, 470, 230, kCallback));
    add(io::slide(&VDIGITAL_SLIDE, 502, 750, kCallback));
    add(io::timer(&VDIGITAL_TIMER, kCallback));
    add(iopanel::trendGraph(&VDIGITAL_GRAPH, 10, 10, 218, 750, 0xFFFFFF, graph()));
    return m;
  }();
  return fixed.at(name);
}

PanelSpec describe() {
  PanelSpec p{"VDIGITAL", &kivDigitalFrame(), "Digitaleing\xE4nge / Digitalausg\xE4nge", 100, 100, 520, 770, {}, {}, {},
              {}};
  p.head = panels::measpanel::head("VDIGITAL");
  for (const Named &c : kNames)
    p.controls.push_back(describeControl(c));
  // The frames and the simulated-output marks lie behind the captions and lamps.
  std::vector<std::string> z;
  // Three passes split the names into foreground, marks and frames, keeping list order within
  // each. Their prefix tests must stay complementary: a prefix moved to a later group has to be
  // excluded here as well, or the control is listed twice.
  for (const Named &c : kNames) {
    const std::string n = c.name;
    if (n.rfind("DIO", 0) != 0 && n.rfind("DECORATION", 0) != 0 && n.rfind("OUT", 0) != 0)
      z.push_back(n);
  }
  for (const Named &c : kNames) {
    const std::string n = c.name;
    if (n.rfind("OUT", 0) == 0)
      z.push_back(n);
  }
  for (const Named &c : kNames) {
    const std::string n = c.name;
    if (n.rfind("DIO", 0) == 0 || n.rfind("DECORATION", 0) == 0)
      z.push_back(n);
  }
  panels::placeInZOrder(p, z);
  return p;
}

} // namespace

// Sorts the controls' addresses by slot and channel, with the same name tests as describeControl.
// Because pointers to the globals are stored, the table can be made once and still lead to their
// current values. OUT32 goes to out[2][1] and OUT52 to relOut[1]; entries without a matching name
// stay null.
const VdigitalFamilies &vdigitalFamilies() {
  static const VdigitalFamilies f = [] {
    VdigitalFamilies v{};
    for (const Named &c : kNames) {
      const std::string name = c.name;
      int x = 0, y = 0;
      if (slotChannel(name, "LED", &x, &y) && x <= 4)
        v.led[x - 1][y - 1] = c.global;
      else if (slotChannel(name, "OUT", &x, &y))
        (x == 5 ? v.relOut[y - 1] : v.out[x - 1][y - 1]) = c.global;
      else if (slotChannel(name, "CO", &x, &y))
        v.colour[x - 1][y - 1] = c.global;
      else if (slotChannel(name, "C", &x, &y))
        v.caption[x - 1][y - 1] = c.global;
      else if (name.size() == 4 && name.rfind("SIO", 0) == 0)
        v.sio[name[3] - '1'] = c.global;
      else if (name.size() == 5 && name.rfind("NAME", 0) == 0)
        v.name[name[4] - '1'] = c.global;
      else if (name == "REL1" || name == "REL2")
        v.rel[name[3] - '1'] = c.global;
    }
    return v;
  }();
  return f;
}

const PanelSpec &vdigitalPanel() { return panels::describedOnce<describe>(); }

int BuildVDIGITAL(int parent) { return buildPanel(vdigitalPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
