// The logger page CLOGGER: per memory partition a state lamp, the endless box, the memory bar,
// the interval and the duration with its unit; the total; the mean values the two mean-value
// loggers record; the six min/max sources and their interval. Builder data; texts are
// Windows-1252. The page logic fills the labels, lists and values before the page is shown.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <map>
#include <string>

// Builds the description of the logger page and the frame settings that loggerPageSpec() offers to
// callers outside. One macro list of control names drives the work: it defines the global ints
// here, and in describe() it fetches the matching specs in list order. In between, controls()
// makes the specs with the local helpers and stores them in a map under their names. The three
// pointer tables tie rows and boxes to the globals, and controls() reads its addresses from them.
// A new control therefore needs its name in the list and a spec of the same name in the map.
#define QXM_KIV_GLOBAL(n) int CLOGGER_##n = 0;
// Defines one int per listed control, each starting at 0. The macro is undefined right after,
// because describe() expands the same list with another one.
QXM_KIV_CLOGGER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CLOGGER_ID_END_ - 2 == 101);

namespace qxm::kiv {

// Indexed by row number minus 1. Rows 5 to 7 have no interval field, hence the nullptr; whoever
// walks the table has to test for it or stop after row 4, as controls() does.
const KivLoggerRow kCloggerRows[7] = {
    {&CLOGGER_S1, &CLOGGER_MOD1, &CLOGGER_MEM1, &CLOGGER_INT1, &CLOGGER_DUR1, &CLOGGER_UNIT1},
    {&CLOGGER_S2, &CLOGGER_MOD2, &CLOGGER_MEM2, &CLOGGER_INT2, &CLOGGER_DUR2, &CLOGGER_UNIT2},
    {&CLOGGER_S3, &CLOGGER_MOD3, &CLOGGER_MEM3, &CLOGGER_INT3, &CLOGGER_DUR3, &CLOGGER_UNIT3},
    {&CLOGGER_S4, &CLOGGER_MOD4, &CLOGGER_MEM4, &CLOGGER_INT4, &CLOGGER_DUR4, &CLOGGER_UNIT4},
    {&CLOGGER_S5, &CLOGGER_MOD5, &CLOGGER_MEM5, nullptr, &CLOGGER_DUR5, &CLOGGER_UNIT5},
    {&CLOGGER_S6, &CLOGGER_MOD6, &CLOGGER_MEM6, nullptr, &CLOGGER_DUR6, &CLOGGER_UNIT6},
    {&CLOGGER_S7, &CLOGGER_MOD7, &CLOGGER_MEM7, nullptr, &CLOGGER_DUR7, &CLOGGER_UNIT7},
};
// Two groups of twelve in one flat table, found at 12 * group + box. Group 1, box 9 is entry 21,
// which is CLOGGER_SOURCE2A. The order has to match the suffix string in controls(), otherwise a
// spec would carry the name of one box and the address of another.
int *const kCloggerMeanBoxes[24] = {
    &CLOGGER_SOURCE11, &CLOGGER_SOURCE12, &CLOGGER_SOURCE13, &CLOGGER_SOURCE14, &CLOGGER_SOURCE15, &CLOGGER_SOURCE16,
    &CLOGGER_SOURCE17, &CLOGGER_SOURCE18, &CLOGGER_SOURCE19, &CLOGGER_SOURCE1A, &CLOGGER_SOURCE1B, &CLOGGER_SOURCE1C,
    &CLOGGER_SOURCE21, &CLOGGER_SOURCE22, &CLOGGER_SOURCE23, &CLOGGER_SOURCE24, &CLOGGER_SOURCE25, &CLOGGER_SOURCE26,
    &CLOGGER_SOURCE27, &CLOGGER_SOURCE28, &CLOGGER_SOURCE29, &CLOGGER_SOURCE2A, &CLOGGER_SOURCE2B, &CLOGGER_SOURCE2C};
// Entry i belongs to the ring with the number i + 1; controls() places the first three in the left
// column and the rest in the right one.
int *const kCloggerMinMaxRings[6] = {&CLOGGER_MINMAX1, &CLOGGER_MINMAX2, &CLOGGER_MINMAX3,
                                     &CLOGGER_MINMAX4, &CLOGGER_MINMAX5, &CLOGGER_MINMAX6};

namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
const CallbackRef kCm{"cmCLOGGER"};

using makers::keep;

using makers::kApp;
using makers::kBold;
using makers::kHidden;
using makers::kNoCallback;
using makers::kPlain;

// Point size and look flags are merged by listedLook() into the one look argument that the shared
// maker takes.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, int point, unsigned look) {
  return makers::text(kCm, global, name, caption, top, left, makers::listedLook(look, point));
}

using makers::decoration;

// A check box whose label stands where the page is designed to have it.
ControlSpec box(int *global, const char *name, const char *label, int top, int left, int labelTop, int labelLeft,
                int point, bool dimmed) {
  // The label position is given in page pixels, not as an offset from the box. In the partition
  // rows the box starts at 73 and is 13 wide, so it ends at 86 and the label at 89 leaves a gap of
  // three pixels.
  return makers::check(kCm, global, name, label, top, left,
                       {.style = CTRL_CHECK_BOX,
                        .dimmed = makers::listed(dimmed),
                        .size = 13,
                        .label = {.font = "NIDialog", .points = point},
                        .labelAt = std::pair{labelTop, labelLeft}});
}

// A memory bar: operable (the share of one partition) or the total.
ControlSpec bar(int *global, const char *name, const char *label, int top, double step, int digits, bool operable) {
  // One helper for both kinds of bar: operable switches ground colour, control mode and label size
  // together. Each bar starts at 384 and is 130 wide, so it ends at 514, short of the interval
  // fields at 527. Step and digits belong together: a step of 0.02 needs two digits to show.
  return {global,
          name,
          CTRL_NUMERIC_HSLIDE,
          label,
          top,
          384,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_FLOAT},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_TEXT_BGCOLOR, operable ? kWhite : kFace},
           {ATTR_FILL_COLOR, 0x0040E0},
           {ATTR_CTRL_MODE, operable ? VAL_HOT : VAL_INDICATOR},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, operable ? 11 : 12},
           {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_MAX_VALUE, 100.0},
           {ATTR_MIN_VALUE, 0.0},
           {ATTR_INCR_VALUE, step},
           {ATTR_PRECISION, digits},
           {ATTR_DFLT_VALUE, 10.0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 130},
           {ATTR_HEIGHT, 14},
           {ATTR_LABEL_TOP, top},
           {ATTR_LABEL_LEFT, 255},
           {OP_RAMP, Ramp{0, 0, 0}}}};
}

// The lower bound is fixed at 0, the step at 1, and there are no arrows. The caller picks the
// type, which has to be able to hold max: 1e20 works because the duration fields are VAL_DOUBLE.
ControlSpec numeric(int *global, const char *name, int top, int left, int width, int type, double max, double dflt,
                    bool dimmed, bool hidden) {
  return makers::numeric(kCm, global, name, "", top, left, width,
                         {.type = type,
                          .min = 0.0,
                          .max = max,
                          .step = 1.0,
                          .initial = dflt,
                          .hidden = makers::listed(hidden),
                          .dimmed = makers::listed(dimmed),
                          .ground = kWhite,
                          .arrows = false});
}

// Shows state and takes no input. The default of 0 gives the grey off colour until a value is set.
ControlSpec lamp(int *global, const char *name, int top) {
  return {global,
          name,
          CTRL_ROUND_LED,
          "",
          top,
          29,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_DATA_TYPE, VAL_INTEGER},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_ON_COLOR, 0x00FF00},
           {ATTR_OFF_COLOR, 0xB0B0B0},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 15},
           {ATTR_HEIGHT, 15}}};
}

ControlSpec ring(int *global, const char *name, const char *label, int top, int left, int width, int type,
                 std::vector<ListItem> items, int index) {
  // Index is a position in the list, not the value of an entry.
  ControlSpec c = makers::ring(kCm, global, name, top, left, width, std::move(items), index,
                               {.type = type, .textColour = true, .font = "NIDialog", .points = 10});
  // An empty string means a ring without label; the test reads the first character, so label must
  // not be null. The label sits two pixels lower than the ring and nine to its left.
  if (*label)
    makers::placeLabel(c, label, {.font = "NIDialog", .points = 10}, top + 2, left - 9);
  return c;
}

// The texts and the numbers are parallel arrays of 23 entries, and the number is the interval in
// seconds: "2 Min" stands beside 120 and "3 h" beside 10800. Add to both at the same position,
// since the loop takes its length from the numbers and would otherwise read the wrong text or past
// the end.
std::vector<ListItem> intervalItems() {
  static const char *const names[] = {"1 s",    "2 s",    "3 s",    "4 s",    "5 s",   "6 s",   "10 s",  "15 s",
                                      "20 s",   "30 s",   "60 s",   "2 Min",  "3 Min", "4 Min", "5 Min", "6 Min",
                                      "10 Min", "15 Min", "20 Min", "30 Min", "1h",    "2h",    "3 h"};
  static const int values[] = {1,   2,   3,   4,   5,   6,   10,   15,   20,   30,   60,   120,
                               180, 240, 300, 360, 600, 900, 1200, 1800, 3600, 7200, 10800};
  std::vector<ListItem> items;
  for (std::size_t i = 0; i < std::size(values); ++i)
    items.push_back({names[i], values[i]});
  return items;
}

std::map<std::string, ControlSpec> controls() {
  std::map<std::string, ControlSpec> m;
  // The name is the key. emplace() keeps an existing entry, so a second control with the same name
  // would be dropped without a word.
  const auto add = [&](ControlSpec c) { m.emplace(c.name, std::move(c)); };
  // The partition rows.
  struct Row {
    const char *label;
    // Top positions in pixels of the row's controls; field serves the interval and the duration,
    // unit the text behind the duration. The left positions are the same in each row and stand in
    // the calls below.
    int lamp, box, bar, field, unit;
    // Initial text of the duration's unit.
    const char *unitText;
  };
  // Tops are listed one by one because the spacing is not even: the counter row and the last three
  // are shifted by a few pixels against the first three.
  static const Row rows[7] = {
      {"Mittelwerte", 58, 58, 57, 52, 55, "s"},      {"Mittelwerte", 78, 78, 77, 72, 75, "s"},
      {"Min/Max Werte", 98, 98, 97, 92, 95, "s"},    {"Z\xE4hler", 118, 118, 122, 117, 120, " "},
      {"Alarmliste", 145, 144, 149, 145, 147, ""},   {"Ereignisliste", 165, 164, 169, 165, 167, ""},
      {"Operatorliste", 185, 184, 189, 185, 187, ""}};
  // Unit texts behind the interval fields of rows 1 to 4. Their names run one ahead of the row,
  // INTERVAL_2 for row 1 up to INTERVAL_5 for row 4, since plain INTERVAL is the column heading.
  int *const units[4] = {&CLOGGER_INTERVAL_2, &CLOGGER_INTERVAL_3, &CLOGGER_INTERVAL_4, &CLOGGER_INTERVAL_5};
  for (int n = 1; n <= 7; ++n) {
    const Row &r = rows[n - 1];
    const std::string k = std::to_string(n);
    // "S" + k is a temporary string that is gone after this statement, while the helper takes a
    // character pointer; names put together at run time therefore go through keep().
    add(lamp(kCloggerRows[n - 1].lamp, keep("S" + k), r.lamp));
    // The endless boxes of the three list rows, 5 to 7, are dimmed.
    add(box(kCloggerRows[n - 1].endless, keep("MOD" + k), r.label, r.box, 73, r.box - 1, 89, 11, n >= 5));
    // The counter row, number 4, moves in steps of 0.02 with two digits, the others in steps of
    // 0.1 with one.
    add(bar(kCloggerRows[n - 1].memory, keep("MEM" + k), r.label, r.bar, n == 4 ? 0.02 : 0.1, n == 4 ? 2 : 1, true));
    // Guards the nullptr entries of rows 5 to 7 and the four-element units array. In row 4 the
    // field and its unit are made but hidden, with 8000 as the default.
    if (n <= 4) {
      add(numeric(kCloggerRows[n - 1].interval, keep("INT" + k), r.field, 527, 60, VAL_INTEGER, 2147483647.0,
                  n == 4 ? 8000.0 : 0.0, true, n == 4));
      add(text(units[n - 1], keep("INTERVAL_" + std::to_string(n + 1)), "s", r.field + 3, 588, 12,
               kNoCallback | (n == 4 ? kHidden : kPlain)));
    }
    // Present in all seven rows. The limit is the largest 32-bit integer, except in the counter
    // row, which goes up to 1e20.
    add(numeric(kCloggerRows[n - 1].duration, keep("DUR" + k), r.field, 602, 70, VAL_DOUBLE,
                n == 4 ? 1e20 : 2147483647.0, 0.0, false, false));
    add(text(kCloggerRows[n - 1].unit, keep("UNIT" + k), r.unitText, r.unit, 676, n == 4 ? 12 : 11, kNoCallback));
  }
  // The total is the one bar that cannot be operated; it moves in whole steps without decimals.
  add(bar(&CLOGGER_MEMT, "MEMT", "Total", 212, 1.0, 0, false));
  // Rows 1 and 2 have the same label, "Mittelwerte". These marks, at the tops of their two bars,
  // 57 and 77, tell them apart beside the box and again beside the bar, and the headings "t1:" and
  // "t2:" below take them up.
  add(text(&CLOGGER_TEXTMSG, "TEXTMSG", "t1", 57, 213, 11, kNoCallback));
  add(text(&CLOGGER_TEXTMSG_2, "TEXTMSG_2", "t2", 77, 213, 11, kNoCallback));
  add(text(&CLOGGER_TEXTMSG_3, "TEXTMSG_3", "t1", 57, 366, 11, kNoCallback));
  add(text(&CLOGGER_TEXTMSG_4, "TEXTMSG_4", "t2", 77, 366, 11, kNoCallback));
  // Headings and captions.
  add(text(&CLOGGER_ENDLOSSTR, "ENDLOSSTR", "endlos Modus", 22, 71, 12, kBold | kApp));
  add(text(&CLOGGER_MEMORYSTR, "MEMORYSTR", "Speicherausnutzung", 22, 247, 12, kBold | kApp));
  add(text(&CLOGGER_MEMSTR, "MEMSTR", "Speicher", 30, 417, 12, kPlain));
  add(text(&CLOGGER_INTERVAL, "INTERVAL", "Intervall", 30, 527, 12, kPlain));
  add(text(&CLOGGER_DAUER, "DAUER", "Dauer", 30, 602, 12, kPlain));
  add(text(&CLOGGER_TOTALSTR, "TOTALSTR", "Total", 165, 547, 12, kPlain));
  add(text(&CLOGGER_DEVICETEXT_8, "DEVICETEXT_8", "t1:", 263, 42, 12, kBold | kApp));
  add(text(&CLOGGER_SOUCE1STR, "SOUCE1STR", "Mittelwertlogger", 263, 82, 12, kBold | kApp));
  add(text(&CLOGGER_DEVICETEXT_9, "DEVICETEXT_9", "t2:", 316, 42, 12, kBold | kApp));
  add(text(&CLOGGER_SOUCE2STR, "SOUCE2STR", "Mittelwertlogger", 316, 82, 12, kBold | kApp));
  add(text(&CLOGGER_MINMAXSTR, "MINMAXSTR", "Extremwerte", 376, 46, 12, kBold | kApp));
  add(text(&CLOGGER_INTERVALSTR, "INTERVALSTR", "Intervall", 400, 621, 12, kBold | kApp));
  // The mean values of both groups: box k of group g, 60 pixels apart so that the longest
  // quantity names ("THD.U1", "Umean") fit beside their box.
  static const char *const suffix = "123456789ABC";
  for (int g = 0; g < 2; ++g)
    for (int k = 0; k < 12; ++k) {
      // Box 0 starts at 24 and box 11 at 24 + 660 = 684, which is still inside the surrounding box
      // that ends at 757.
      const int top = g == 0 ? 287 : 339, left = 24 + 60 * k;
      // Name and address are worked out from the same g and k: g = 1 and k = 9 give "SOURCE2A" and
      // entry 21. The label "U1N" is the same for each box here.
      add(box(kCloggerMeanBoxes[12 * g + k], keep(std::string("SOURCE") + char('1' + g) + suffix[k]), "U1N", top, left,
              top - 1, left + 15, 12, false));
    }
  // The min/max sources and their interval.
  const std::vector<ListItem> placeholders = {{"U1N Min", 0}, {"U1N Max", 1}};
  static const char *const digits[6] = {"1", "2", "3", "4", "5", "6"};
  // Three rings per column: i = 4 gives the top 397 + 20 = 417, the left edge 269 and the label
  // "5".
  for (int i = 0; i < 6; ++i)
    add(ring(kCloggerMinMaxRings[i], keep("MINMAX" + std::to_string(i + 1)), digits[i], 397 + 20 * (i % 3),
             i < 3 ? 49 : 269, 200, VAL_UNSIGNED_CHAR, placeholders, 0));
  // Position 17 is "15 Min" with the value 900. An entry inserted before it would shift the
  // default.
  add(ring(&CLOGGER_INTERVALT3, "INTERVALT3", "", 422, 621, 75, VAL_INTEGER, intervalItems(), 17));
  // Boxes behind, frames over the memory rows.
  add(decoration(&CLOGGER_DECORATION_5, "DECORATION_5", CTRL_BOX_DECORATION, 2, 7, 756, 495));
  // Three boxes side by side, for the lamps, the endless boxes and the memory part: 17 to 57, 60
  // to 235 and 240 to 760.
  add(decoration(&CLOGGER_DECORATION_12, "DECORATION_12", CTRL_BOX_DECORATION, 15, 17, 40, 240));
  add(decoration(&CLOGGER_DECORATION_6, "DECORATION_6", CTRL_BOX_DECORATION, 15, 60, 175, 240));
  add(decoration(&CLOGGER_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 15, 240, 520, 240));
  // This frame holds rows 1 to 3, the next one row 4 and the third rows 5 to 7. They overlap by
  // two pixels, 113 against 115 and 141 against 143.
  add(decoration(&CLOGGER_DECORATION_2, "DECORATION_2", CTRL_FRAME_DECORATION, 50, 250, 500, 65));
  add(decoration(&CLOGGER_DECORATION_11, "DECORATION_11", CTRL_FRAME_DECORATION, 113, 250, 500, 30));
  add(decoration(&CLOGGER_DECORATION_10, "DECORATION_10", CTRL_FRAME_DECORATION, 141, 250, 500, 67));
  add(decoration(&CLOGGER_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 259, 17, 740, 48));
  add(decoration(&CLOGGER_DECORATION_8, "DECORATION_8", CTRL_BOX_DECORATION, 311, 17, 740, 50));
  add(decoration(&CLOGGER_DECORATION_9, "DECORATION_9", CTRL_BOX_DECORATION, 364, 17, 740, 124));
  return m;
}

PanelSpec describe() {
  PanelSpec p = loggerPageSpec("CLOGGER", 155, 195, "Logger");
  std::map<std::string, ControlSpec> m = controls();
// The order of the controls comes from the macro list, not from the map, which sorts by name. A
// listed name without a spec makes at() throw std::out_of_range; a spec whose name is not listed
// is left out silently.
#define QXM_KIV_SPEC(n) p.controls.push_back(m.at(#n));
  QXM_KIV_CLOGGER_CONTROLS(QXM_KIV_SPEC)
#undef QXM_KIV_SPEC
  // The frames of the memory rows lie over them; the boxes behind what they surround, the
  // page's box lowest.
  framesAround(
      p, {"DECORATION_2", "DECORATION_10", "DECORATION_11"},
      {"DECORATION_7", "DECORATION_8", "DECORATION_9", "DECORATION", "DECORATION_6", "DECORATION_12", "DECORATION_5"});
  return p;
}

} // namespace

// Returned by value, so the caller gets its own spec and can add controls, as describe() does. The
// size of 509 by 768 is fixed for pages made this way.
builder::PanelSpec loggerPageSpec(const char *name, int top, int left, const char *title) {
  builder::PanelSpec p = configPageFrame(name, top, left, 509, 768, true);
  p.profile = &builder::kivLoggerPageFrame();
  p.title = title;
  // Added behind what configPageFrame() put into the head, so those entries stay in front. The
  // title is set although a child panel shows no title bar.
  p.head.insert(p.head.end(), {{ATTR_SCROLL_BAR_COLOR, kFace, builder::When::Child},
                               {ATTR_TITLEBAR_VISIBLE, 0, builder::When::Child},
                               {ATTR_MIN_HEIGHT_FOR_SCALING, 100},
                               {ATTR_MIN_WIDTH_FOR_SCALING, 100}});
  return p;
}

const builder::PanelSpec &cloggerPanel() { return panels::describedOnce<describe>(); }

// Accessor and build function are separate, so the description can be read without building a
// panel.
int BuildCLOGGER(int parent) { return builder::buildPanel(cloggerPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
