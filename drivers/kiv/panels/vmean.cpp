// The mean-values panel VMEAN of a Kiv device as data for the builder engine; texts are
// Windows-1252. The twelve rows are one shape per column placed by a column table; the controls
// are then put in their creation order (the ids follow from it).
#include "qxm/kiv/panels/vmean.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/panels/meas_rows.h"
#include "qxm/ui/constants.h"
#include "visu_shapes.h"

#include <limits>
#include <map>
#include <string>

namespace qxm::kiv {

// The same list macro is expanded again in describe(), where it sets the creation order. A name
// added to it gets its global here, but made() must also have an entry for it.
#define QXM_KIV_VMEAN_DEFINE(n) int VMEAN_##n = 0;
QXM_KIV_VMEAN_CONTROLS(QXM_KIV_VMEAN_DEFINE)
#undef QXM_KIV_VMEAN_DEFINE

namespace {

using namespace builder;
using namespace visushape;

constexpr const char *kCm = "cmVMEAN";
// Used with both signs to open the range of the value boxes, so that no finite reading falls
// outside it.
constexpr double kInf = std::numeric_limits<double>::infinity();
// String literals live as long as the program, unlike the temporary text of std::to_string, so the
// pointers stay valid in the specs. The number of entries must match the row loop in made().
const char *const kRowNumbers[12] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Only place and background differ between the value columns. The width of 70 fits their 80 px
// step: TREND from 105 to 175, LAST from 185 to 255.
ControlSpec value(int top, int left, int background) {
  return number(
      kCm, VAL_FLOAT, top, left, 70,
      {{ATTR_FRAME_COLOR, kFace}, {ATTR_TEXT_BGCOLOR, background}, {ATTR_MAX_VALUE, kInf}, {ATTR_MIN_VALUE, -kInf}});
}

// A maximum's or minimum's date or time, with its placeholder until a sample is shown; 53 px
// wide (the designed 50 cut a two-digit day), still clear of the next column.
ControlSpec when(const char *placeholder, int top, int left) {
  // The width leaves 1 px to the neighbour: a date at 339 ends at 392 and its time starts at 393.
  // The time ends at 446, before the check box at 454.
  return field(kCm, placeholder, top, left, 53,
               {{ATTR_TEXT_FONT, kDialog},
                {ATTR_TEXT_POINT_SIZE, 12},
                {ATTR_TEXT_BGCOLOR, 0xFFCC66},
                {ATTR_FRAME_COLOR, 0xD4D0C8}});
}

ControlSpec heading(const char *caption, int top, int left, std::vector<Op> look = {}) {
  // The common settings go behind the caller's, so the caller's value of a code comes first and
  // counts. "Mittelwerte" passes point size 14, which stays ahead of the 12 added here.
  look.insert(look.end(), {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}});
  return text(kCm, caption, top, left, look);
}

// Returns the specs by control name, still without global and name. The order of the entries here
// has no influence on the panel, since describe() picks them by name.
std::map<std::string, ControlSpec> made() {
  std::map<std::string, ControlSpec> m;
  for (int n = 1; n <= 12; ++n) {
    // Offset of the row: 0 for row 1 and 220 for row 12, which puts the value boxes at tops 137 to
    // 357.
    const int d = 20 * (n - 1);
    const std::string k = std::to_string(n);
    m.emplace("INDEX" + k, text(kCm, kRowNumbers[n - 1], 137 + d, 20,
                                {{ATTR_TEXT_FONT, kDialog}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_HEIGHT, 15}}));
    m.emplace("M" + k, text(kCm, " ", 137 + d, 37, {{ATTR_HEIGHT, 15}}));
    m.emplace("TREND" + k, value(137 + d, 105, 0xFFFFCC));
    m.emplace("LAST" + k, value(137 + d, 185, kWhite));
    m.emplace("MAX" + k, value(137 + d, 265, 0xCCFFFF));
    m.emplace("MAXD" + k, when("08.09.05", 138 + d, 339));
    m.emplace("MAXT" + k, when("17.45.03", 138 + d, 393));
    // The 13 px box starts 5 px below the top of the value boxes, which brings it nearer to the
    // middle of the row.
    m.emplace("RESMAX" + k, box(kCm, 142 + d, 454, kWhite));
    m.emplace("MIN" + k, value(137 + d, 485, 0xCCFFFF));
    m.emplace("MIND" + k, when("08.09.05", 138 + d, 559));
    m.emplace("MINT" + k, when("17.45.03", 138 + d, 613));
    m.emplace("RESMIN" + k, box(kCm, 142 + d, 673, kWhite));
    m.emplace("U" + k, text(kCm, " ", 137 + d, 706, {{ATTR_TEXT_BGCOLOR, kFace}, {ATTR_HEIGHT, 15}}));
  }
  // STOP starts dimmed and START does not, which fits a panel that opens with nothing running.
  m.emplace("STOP", button(kCm, "stopp", 459, 437, 72, 25, 0xCCFFCC, {{ATTR_DIMMED, 1}}));
  m.emplace("START", button(kCm, "start", 459, 357, 72, 25, 0xCCFFCC));
  m.emplace("CLOSE", button(kCm, "schliessen", 459, 517, 72, 25, 0xCCFFCC));
  m.emplace("SLIDE", slide(kCm, 501, 20));
  m.emplace("RESET", button(kCm, "__Reset", 457, 189, 88, 25, 0xFF3333, {{ATTR_LABEL_COLOR, kWhite}}));
  // The captions lie under the fields; four-digit years need more than the designed 65 px.
  m.emplace("DATE", stamp(nullptr, "Date", 460, 611, 78, 481, 613));
  // The date box ends at 611 + 78 = 689, exactly where this one begins, so a wider date field
  // means moving the time field and its caption too.
  m.emplace("TIME", stamp(nullptr, "Time", 460, 689, 65, 481, 691));
  m.emplace("STRLAST", heading("Letzter", 101, 185));
  m.emplace("STRMIN", heading("Minimum", 101, 500));
  m.emplace("STRMAX", heading("Maximum", 101, 281));
  m.emplace("STRTREND", heading("Trend", 101, 105));
  m.emplace("STRMEAN", heading("Mittelwerte", 70, 192, {{ATTR_TEXT_POINT_SIZE, 14}}));
  m.emplace("STRINT", heading("Intervallzeit", 421, 81));
  m.emplace("STRMEAS", heading("Messgr\xF6sse", 105, 18));
  // The two captions differ only in their left position, one over each column of reset boxes.
  for (const auto &[name, left] : {std::pair{"STRRESET2", 642}, std::pair{"STRRESET1", 413}})
    m.emplace(name, heading("Reset", 117, left,
                            {{ATTR_TEXT_COLOR, 0xFF0000}, {ATTR_TEXT_POINT_SIZE, 10}, {ATTR_TEXT_BGCOLOR, kFace}}));
  m.emplace("LED", led(nullptr, 3, 4, 24, true, 0x00CC00));
  // The interval is 10 seconds, and like each timer() shape it starts disabled.
  m.emplace("TIMER", timer(kCm, 12, 706, 10.0));
  // No shape covers a ring control, so its settings are written out in full, with the callback in
  // front as withCallback() would put it.
  ControlSpec source = make(CTRL_RING, "", 418, 21,
                            {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{kCm}},
                             {ATTR_DATA_TYPE, VAL_INTEGER},
                             {ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_FRAME_COLOR, kFace},
                             {ATTR_TEXT_FONT, kDialog},
                             {ATTR_TEXT_POINT_SIZE, 12},
                             {ATTR_TEXT_BOLD, 1},
                             {ATTR_TEXT_BGCOLOR, kWhite},
                             {ATTR_LABEL_VISIBLE, 0},
                             {ATTR_WIDTH, 50}});
  // The second number is the value of the entry: choosing "t1" gives 0, "t2" gives 1.
  source.items = {{"t1", 0}, {"t2", 1}};
  m.emplace("SOURCE", source);
  // clang-format off
  const struct { const char *name; int top, left, height, width, colour; } frames[] = {
      {"DECORATION_7", 38, 5, 410, 760, kFace},     {"DECORATION_18", 60, 100, 36, 655, kFace},
      {"DECORATION_20", 95, 700, 305, 55, kFace},   {"DECORATION_19", 95, 480, 305, 221, kFace},
      {"DECORATION_17", 95, 260, 305, 221, kFace},  {"DECORATION_15", 95, 180, 305, 81, kFace},
      {"DECORATION_9", 95, 100, 305, 81, kFace},    {"DECORATION_12", 60, 15, 340, 86, 0xFFFF99},
  };
  // clang-format on
  for (const auto &f : frames)
    m.emplace(f.name, frame(f.top, f.left, f.height, f.width, f.colour));
  return m;
}

PanelSpec describe() {
  PanelSpec p{"VMEAN", &kivVisuSizeFrame(), "Mittelwerte", 79, 21, 520, 770, {}, {}, {}, {}};
  p.head = panels::measpanel::head("VMEAN");
  // Changes the frame colour in this panel's copy of the common head. The loop needs a reference,
  // or only a copy of the entry would change; a head without this code stays as it is.
  for (HeadOp &h : p.head)
    if (h.code == ATTR_FRAME_COLOR)
      h.value = 0xC0C0C0;
  std::map<std::string, ControlSpec> m = made();
  const struct {
    int *global;
    const char *name;
  } order[] = {
#define QXM_KIV_VMEAN_ORDER(n) {&VMEAN_##n, #n},
      QXM_KIV_VMEAN_CONTROLS(QXM_KIV_VMEAN_ORDER)
#undef QXM_KIV_VMEAN_ORDER
  };
  // Walks the control list, not the map, because the order of p.controls is the creation order and
  // a map would give them sorted by name.
  for (const auto &o : order) {
    // at() throws if the control list has a name that made() lacks. The other way round there is
    // no sign: an entry of made() that is not in the list is just not used.
    ControlSpec s = m.at(o.name);
    s.global = o.global;
    s.name = o.name;
    p.controls.push_back(std::move(s));
  }
  // Must come after the loop, since it reads the names set there. All eight frames have to be
  // listed, because a frame left out gets no position. Neighbours overlap by 1 px (DECORATION_15
  // ends at 180 + 81 = 261, DECORATION_17 starts at 260), so the order decides whose edge is seen.
  // DECORATION_7 encloses the others and is last.
  p.zOrder = inFrontOfFrames(p.controls, {"DECORATION_20", "DECORATION_18", "DECORATION_9", "DECORATION_12",
                                          "DECORATION_15", "DECORATION_17", "DECORATION_19", "DECORATION_7"});
  return p;
}

} // namespace

QXM_KIV_PANEL(vmeanPanel, BuildVMEAN, describe)

} // namespace qxm::kiv
