// The logic panel VLOGIC of a Kiv device as data for the builder engine; texts are
// Windows-1252. The controls are made in the creation order of QXM_KIV_VLOGIC_CONTROLS; each
// one's settings follow from its family and path number.
#include "qxm/kiv/panels/vlogic.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/io_controls.h"
#include "qxm/kiv/panels/io_panel.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qxm::kiv {

// The list macro is expanded twice: here to define one int per control, starting at 0, and in
// kNames to pair each name with the address of that int. Both come from the same list, so a
// control added there gets its global and its table row together. It then also needs a family or
// an entry in describeControl().
#define QXM_KIV_VLOGIC_DEFINE(n) int VLOGIC_##n = 0;
QXM_KIV_VLOGIC_CONTROLS(QXM_KIV_VLOGIC_DEFINE)
#undef QXM_KIV_VLOGIC_DEFINE

namespace {

using namespace builder;
namespace io = iocontrols;

constexpr int kFace = 0xECE9D8;
constexpr const char *kDialog = "NIDialog";
// The one callback setting shared by the operable controls of this panel. Controls that must not
// call back get io::kNoCallback in its place.
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVLOGIC"}};

using iopanel::Named;
// The row order is the creation order, since describe() walks this table from first to last. The
// entry for LS17 becomes {"LS17", &VLOGIC_LS17}.
const Named kNames[] = {
#define QXM_KIV_VLOGIC_NAMED(n) {#n, &VLOGIC_##n},
    QXM_KIV_VLOGIC_CONTROLS(QXM_KIV_VLOGIC_NAMED)
#undef QXM_KIV_VLOGIC_NAMED
};

// Texts that must live as long as the description (numbers of lamps, axis labels).
const char *kept(std::string s) {
  // The strings are held through unique_ptr because the vector moves its elements when it grows. A
  // short text can lie inside the string object itself, so moving the string would leave earlier
  // c_str() pointers dangling. Each call adds an entry, and none is ever removed.
  static std::vector<std::unique_ptr<std::string>> texts;
  texts.push_back(std::make_unique<std::string>(std::move(s)));
  return texts.back()->c_str();
}

// A lamp of a path or a bus bit: operable, its number as label above or beside it.
ControlSpec lamp(int *global, const char *name, int top, int left, bool callback, const char *label = "",
                 int labelTop = 0, int labelLeft = 0) {
  // The base lamp comes without a visible label; the part below adds one only when label is not
  // empty.
  ControlSpec s = io::lamp(global, name, CTRL_SQUARE_LED, VAL_HOT, top, left, 15, 20, 0x8CFF00, 0xE0E0E0,
                           callback ? kCallback : io::kNoCallback);
  if (*label) {
    s.label = label;
    // Overwrites whatever io::lamp put last, so that last entry has to be its label visibility
    // setting. If the list there gets a new last entry, this line must follow. It also has to run
    // before the insert below, after which back() would be a different setting.
    s.ops.back() = {ATTR_LABEL_VISIBLE, 1};
    s.ops.insert(s.ops.end(),
                 {{ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT}, {ATTR_LABEL_TOP, labelTop}, {ATTR_LABEL_LEFT, labelLeft}});
  }
  return s;
}

// Built on the first call and kept for the life of the program, so the reference handed to
// trendGraph stays valid.
const GraphSpec &graph() {
  static const GraphSpec g = [] {
    GraphSpec s;
    s.axes = iopanel::bitTrendAxes();
    s.scaling = panels::trendScaling(-1.0, 97.0);
    // The paths are spaced 3 apart: 0 for LS1, 3 for LS2, 48 for LS17. The scaling above ends at
    // 97, which has room up to 3 * 32 = 96; more paths than 33 need a larger end value there.
    for (int n = 1; n <= kVlogicPaths; ++n)
      s.items.push_back({1, "LS" + std::to_string(n), 3.0 * (n - 1)});
    s.timeFormats = visuAxisTimeFormats();
    s.cursors = {{{{ATTR_CURSOR_COLOR, 0xB3B3FF}}, 50.0, 48.0}};
    return s;
  }();
  return g;
}

// The path number at the end of a family name ("LS17" -> 17), 0 when the name is not of it.
int numberOf(const std::string &name, const char *family) { return panels::nameNumber(name, family); }

// Tries the numbered families one after another and falls through to the table of single controls.
// Path numbers start at 1, so the 0 of numberOf() can stand for "not this family" and each if both
// tests and declares n.
ControlSpec describeControl(const Named &c) {
  const std::string name = c.name;
  // Sixteen rows, 20 px apart: n = 1 gives 60, n = 16 gives 360, and n = 17 is back at 60.
  const auto row = [](int n) { return 60 + 20 * ((n - 1) % 16); };
  // Paths above 16 go into a second block 200 px to the right. Together with row(), LS17 lies
  // beside LS1, at left 395 + 200 = 595.
  const auto shift = [](int n) { return n > 16 ? 200 : 0; };
  // The number stands 20 px left of the lamp and 2 px lower. It is the label for the whole row, so
  // the other lamps of the path have none.
  if (int n = numberOf(name, "LS"))
    return lamp(c.global, c.name, row(n), 395 + shift(n), true, kept(std::to_string(n)), row(n) + 2, 375 + shift(n));
  if (int n = numberOf(name, "QUIT"))
    return lamp(c.global, c.name, row(n), 415 + shift(n), true);
  if (int n = numberOf(name, "ALM"))
    return lamp(c.global, c.name, row(n), 460 + shift(n), true);
  // The bus lamps form one horizontal line, so the number moves left instead of top: 469 for BUS1,
  // 489 for BUS2. The labels are above the lamps at 395.
  if (int n = numberOf(name, "BUS")) {
    const int left = 469 + 20 * (n - 1);
    // One-digit numbers are moved 2 px right to sit over the middle of the lamp: BUS9 has its lamp
    // at 629 and its label at 631, BUS10 has both at 649.
    return lamp(c.global, c.name, 413, left, true, kept(std::to_string(n)), 395, n <= 9 ? left + 2 : left);
  }
  // The mark shares its place with the path number at left 375. Its off colour is transparent, so
  // it does not hide the number while it is off.
  if (int n = numberOf(name, "OUT"))
    // The simulated-output mark: operable, no callback, red when on.
    return io::lamp(c.global, c.name, CTRL_RECT_LED, VAL_HOT, row(n) + 2, 368 + shift(n), 25, 15, 0xFF0000,
                    VAL_TRANSPARENT, io::kNoCallback);
  // On and off colour are both white, so only the tick shows the state.
  if (int n = numberOf(name, "CFG"))
    return {c.global,
            c.name,
            CTRL_CHECK_BOX,
            "",
            row(n),
            435 + shift(n),
            {kCallback,
             {ATTR_ON_COLOR, 0xFFFFFF},
             {ATTR_OFF_COLOR, 0xFFFFFF},
             {ATTR_WIDTH, 15},
             {ATTR_HEIGHT, 15},
             {ATTR_LABEL_VISIBLE, 0}}};
  // Frame and background have the face colour, which leaves only the text to be seen. It is empty
  // until the program writes it.
  if (int n = numberOf(name, "TXT"))
    return {c.global,
            c.name,
            CTRL_STRING,
            "",
            row(n) - 2,
            473 + shift(n),
            {kCallback,
             {ATTR_FRAME_COLOR, kFace},
             {ATTR_CTRL_MODE, VAL_INDICATOR},
             {ATTR_TEXT_FONT, kDialog},
             {ATTR_TEXT_POINT_SIZE, 12},
             {ATTR_TEXT_BGCOLOR, kFace},
             {ATTR_DFLT_VALUE, ""},
             {OP_DEFAULT, 1},
             {ATTR_WIDTH, 70},
             {ATTR_LABEL_VISIBLE, 0}}};
  // Built on the first call that reaches this point; later calls only look names up.
  static const std::map<std::string, ControlSpec> fixed = [] {
    std::map<std::string, ControlSpec> m;
    // The name is both the key and part of the spec, so it is written once. emplace keeps the
    // first entry, so a second add() with the same name has no effect.
    const auto add = [&m](ControlSpec s) { m.emplace(s.name, std::move(s)); };
    add(io::stamp(&VLOGIC_TIME, "TIME", "Time", 479, 142, 65, 464, 152, io::kNoCallback));
    // A four-digit year needs 78 px in the date field (65 cut it).
    add(io::stamp(&VLOGIC_DATE, "DATE", "Date", 479, 56, 78, 463, 66, io::kNoCallback));
    add(io::button(&VLOGIC_STOP, "STOP", "stopp", 474, 575, 72, true, kCallback));
    add(io::button(&VLOGIC_CONFIRM, "CONFIRM", "quittieren", 474, 354, 130, false, kCallback));
    add(io::button(&VLOGIC_START, "START", "start", 474, 495, 72, false, kCallback));
    add(io::button(&VLOGIC_CLOSE, "CLOSE", "schliessen", 474, 655, 72, false, kCallback));
    add(io::caption(&VLOGIC_SREL2, "SREL2", "Logikverkn\xFCpfungen", 12, 27, 142, true, io::kNoCallback));
    add(io::caption(&VLOGIC_SLS1, "SLS1", "LS", 31, 372, 21, true, io::kNoCallback));
    add(io::caption(&VLOGIC_SALM1, "SALM1", "Alarm", 31, 474, 43, true, io::kNoCallback));
    add(io::caption(&VLOGIC_SLS1_2, "SLS1_2", "LS", 31, 572, 21, true, io::kNoCallback));
    add(io::caption(&VLOGIC_SALM1_2, "SALM1_2", "Alarm", 31, 673, 43, true, io::kNoCallback));
    add(io::caption(&VLOGIC_SBUS, "SBUS", "BUS", 409, 392, 34, true, io::kNoCallback));
    // The four head boxes reach from 31 to 31 + 21 = 52 and the large boxes below start at 51, so
    // their edges meet.
    add(io::frame(&VLOGIC_DECORATION_19, "DECORATION_19", CTRL_FRAME_DECORATION, 31, 361, 95, 21));
    add(io::frame(&VLOGIC_DECORATION_20, "DECORATION_20", CTRL_FRAME_DECORATION, 31, 454, 100, 21));
    add(io::frame(&VLOGIC_DECORATION_22, "DECORATION_22", CTRL_FRAME_DECORATION, 31, 561, 95, 21));
    add(io::frame(&VLOGIC_DECORATION_21, "DECORATION_21", CTRL_FRAME_DECORATION, 31, 654, 100, 21));
    // The last two numbers are width, then height. This box ends at 51 + 332 = 383, enough for the
    // sixteenth row at 360.
    add(io::frame(&VLOGIC_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 51, 361, 95, 332));
    add(io::frame(&VLOGIC_DECORATION_16, "DECORATION_16", CTRL_FRAME_DECORATION, 51, 454, 100, 332));
    add(io::frame(&VLOGIC_DECORATION_17, "DECORATION_17", CTRL_FRAME_DECORATION, 51, 561, 95, 332));
    add(io::frame(&VLOGIC_DECORATION_18, "DECORATION_18", CTRL_FRAME_DECORATION, 51, 654, 100, 332));
    add(io::frame(&VLOGIC_DECORATION_23, "DECORATION_23", CTRL_FRAME_DECORATION, 393, 388, 360, 45));
    // The background box lies behind everything, so it may be filled.
    add(io::frame(&VLOGIC_DECORATION_15, "DECORATION_15", CTRL_BOX_DECORATION, 4, 2, 761, 444));
    add(io::readLamp(&VLOGIC_LED, 473, 12));
    add(io::simuSwitch(&VLOGIC_SIMU, 473, 302, 40, 476, 219, kCallback));
    add(io::slide(&VLOGIC_SLIDE, 504, 730, kCallback));
    add(io::timer(&VLOGIC_TIMER, kCallback));
    add(iopanel::trendGraph(&VLOGIC_GRAPH, 37, 12, 390, 366, 0xFFFFCC, graph()));
    return m;
  }();
  // at() throws std::out_of_range for a name that has neither a family nor an entry above, so a
  // forgotten control stops the description instead of getting lost. The spec is returned as a
  // copy.
  return fixed.at(name);
}

PanelSpec describe() {
  PanelSpec p{"VLOGIC", &kivVisuFrame(), "Logikverkn\xFCpfungen", 152, 98, 520, 770, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VLOGIC");
  for (const Named &c : kNames)
    p.controls.push_back(describeControl(c));
  // From the back: the background box, OUT1 and the graph; every other control in front.
  panels::placeInZOrder(p, iopanel::behind(kNames, {"GRAPH", "OUT1", "DECORATION_15"}));
  // Only these six controls are given a tab position here.
  p.tabOrder = {{"TIME", 0}, {"DATE", 1}, {"STOP", 2}, {"CONFIRM", 3}, {"START", 4}, {"CLOSE", 5}};
  return p;
}

} // namespace

const VlogicFamilies &vlogicFamilies() {
  static const VlogicFamilies f = [] {
    // The braces set all slots to null, so a family number without a control reads as a null
    // pointer.
    VlogicFamilies v{};
    for (const Named &c : kNames) {
      const std::string name = c.name;
      // Each pair holds a pointer to the start of an array inside v, so a write through slots
      // lands in v itself.
      const std::pair<const char *, int **> families[] = {{"LS", v.ls},   {"OUT", v.out}, {"QUIT", v.quit},
                                                          {"CFG", v.cfg}, {"ALM", v.alm}, {"TXT", v.txt},
                                                          {"BUS", v.bus}};
      // Path numbers count from 1 and slots from 0: LS17 puts &VLOGIC_LS17 into v.ls[16]. A number
      // in the control list must not be larger than its family's array.
      for (const auto &[prefix, slots] : families)
        if (const int n = panels::nameNumber(name, prefix))
          slots[n - 1] = c.global;
    }
    return v;
  }();
  return f;
}

const PanelSpec &vlogicPanel() { return panels::describedOnce<describe>(); }

// Passes the callback table along with the description, because the controls hold their callback
// only as a name.
int BuildVLOGIC(int parent) { return buildPanel(vlogicPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
