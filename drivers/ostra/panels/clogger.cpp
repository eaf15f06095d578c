// The logger page CLOGGER: power means (shown, chosen by their boxes), the mean-value logger,
// the min/max values with their interval, and the synchronisation. Reviewed data for the
// builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/clogger.h"

#include "logpages.h"

// Describes the page as data. power(), mean(), minMax() and box() compute label, column and label
// place from a running number, and describe() adds the single controls, lists everything in
// creation order and puts the boxes behind. cloggerPanel() gives out the description and
// BuildCLOGGER() passes it to the builder with the parent. The lists set here are start entries;
// only those for synchronisation and interval are long.
#define QXM_OSTRA_PANEL CLOGGER
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace logpages;

constexpr const char *kCm = "cmCLOGGER";
// Labels for mean() and minMax(), indexed by n - 1, so n has to stay within 1 to 12.
const char *const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// n runs from 1 to 7, the size of labels. Rows are 20 apart: n = 7 lies at 42 + 120 = 162. The
// ring starts dimmed, so it cannot be operated until that is lifted.
ControlSpec power(int *global, const char *name, int n) {
  static const char *const labels[] = {"1:", "2:", "3:", "4:", "5:", "6:", "7:"};
  ControlSpec c = ring(global, name, CTRL_RING, VAL_INTEGER, labels[n - 1], 42 + 20 * (n - 1), 30, 300, 0, {{"1", 1}},
                       kCm, true, 12);
  c.ops.push_back({ATTR_DIMMED, 1});
  return c;
}

// n is the number shown, not the one in the control's name: MEAN9 is 1 and MEAN20 is 12. Two-digit
// labels are wider and begin further left, 385 + 15 = 400, so that they still end at the ring's
// left edge.
ControlSpec mean(int *global, const char *name, int n, int top) {
  const bool two = n >= 10;
  return ring(global, name, CTRL_RING, VAL_UNSIGNED_SHORT_INTEGER, kNumbers[n - 1], top, 400, 340, 0,
              {{"U1N", 0}, {"U2N", 1}}, kCm, true, two ? 15 : 9, two ? 385 : 390);
}

// Numbers 1 to 6 stand in the left column at 30, 7 to 12 in the right one at 400. A two-digit
// number is always in the right column, so its label place 385 needs no check of the side.
ControlSpec minMax(int *global, const char *name, int n, int top) {
  const bool right = n >= 7, two = n >= 10;
  return ring(global, name, CTRL_RING, VAL_UNSIGNED_SHORT_INTEGER, kNumbers[n - 1], top, right ? 400 : 30, 340, 0,
              {{"U1N Min", 0}, {"U1N Max", 1}}, kCm, true, two ? 15 : 9, two ? 385 : (right ? 391 : 21));
}

// The boxes stand right of the power rings, which end at 330. Their tops are passed in because the
// distance to the ring varies: EN2 is 2 lower than its ring, EN3 is 5.
ControlSpec box(int *global, const char *name, int top) {
  return makers::control(CTRL_CHECK_BOX, global, name, "", top, 343, makers::checkBox(CallbackRef{kCm}, {}, 15));
}

std::vector<ListItem> syncItems() {
  // The items get bare c_str() pointers, so the strings are static and stay alive after the
  // return. The check for empty keeps a second call from adding them again.
  static std::vector<std::string> texts;
  if (texts.empty())
    for (int module = 1; module <= 4; ++module)
      for (int channel = 1; channel <= 3; ++channel)
        texts.push_back("Digitaleingang " + std::to_string(module) + "." + std::to_string(channel));
  // Pointers are taken only now that texts is complete; a push_back after that could move the
  // strings and leave the pointers dangling.
  std::vector<ListItem> v = {{"keine Synchronisierung", 0}};
  // Value 0 means no synchronisation, so inputs count from 1: input 2.1 has index 3 and value 4,
  // input 4.3 has value 12.
  for (std::size_t i = 0; i < texts.size(); ++i)
    v.push_back({texts[i].c_str(), static_cast<int>(i) + 1});
  return v;
}

PanelSpec describe() {
  PanelSpec p = logPage("CLOGGER", 3, 14, 469, 762);
  ControlSpec button = makers::control(
      CTRL_SQUARE_COMMAND_BUTTON, &CLOGGER_MEAN, "MEAN", "=>", 11, 699,
      makers::plainButton(CallbackRef{kCm}, 0xCCFFCC, 23, 50, {.labelFont = "NIMenu", .labelBold = 1, .value = 0}));
  ControlSpec sync = ring(&CLOGGER_SYNC, "SYNC", CTRL_RING_LS, VAL_UNSIGNED_SHORT_INTEGER, "", 437, 193, 158, 0,
                          syncItems(), kCm, false);
  // The values are seconds: "2 Min" is 120 and "3 h" is 10800.
  ControlSpec interval =
      ring(&CLOGGER_INTERVALT3, "INTERVALT3", CTRL_RING_LS, VAL_UNSIGNED_INTEGER, "", 439, 580, 75, 17,
           {{"1 s", 1},       {"2 s", 2},       {"3 s", 3},      {"4 s", 4},      {"5 s", 5},
            {"6 s", 6},       {"10 s", 10},     {"12 s", 12},    {"15 s", 15},    {"20 s", 20},
            {"30 s", 30},     {"60 s", 60},     {"2 Min", 120},  {"3 Min", 180},  {"4 Min", 240},
            {"5 Min", 300},   {"6 Min", 360},   {"10 Min", 600}, {"12 Min", 720}, {"15 Min", 900},
            {"20 Min", 1200}, {"30 Min", 1800}, {"1h", 3600},    {"2h", 7200},    {"3 h", 10800}},
           kCm, false);
  ControlSpec syncCaption = caption(&CLOGGER_STRSYNC2, "STRSYNC2", "Synchronisierung", 436, 47, 114, 17, kCm);
  // Inserted behind the first two entries, so caption() must have delivered at least two.
  syncCaption.ops.insert(syncCaption.ops.begin() + 2,
                         {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_POINT_SIZE, 12}, {ATTR_TEXT_BOLD, 1}});
  p.controls = {
      button,
      caption(&CLOGGER_INTERVALSTR, "INTERVALSTR", "Intervall", 441, 500, 48, 17, kCm, Look::Heading),
      caption(&CLOGGER_MINMAXSTR, "MINMAXSTR", "Extremwerte", 291, 21, 77, 17, kCm, Look::Heading),
      caption(&CLOGGER_STRPMEAN, "STRPMEAN", "Leistungsmittelwerte", 8, 13, 124, 17, kCm, Look::Heading),
      caption(&CLOGGER_STRMEANLOG, "STRMEANLOG", "Mittelwertlogger", 8, 389, 96, 17, kCm, Look::Heading),
      minMax(&CLOGGER_MINMAX12, "MINMAX12", 12, 413),
      minMax(&CLOGGER_MINMAX11, "MINMAX11", 11, 393),
      minMax(&CLOGGER_MINMAX10, "MINMAX10", 10, 373),
      minMax(&CLOGGER_MINMAX9, "MINMAX9", 9, 352),
      minMax(&CLOGGER_MINMAX8, "MINMAX8", 8, 332),
      minMax(&CLOGGER_MINMAX7, "MINMAX7", 7, 312),
      power(&CLOGGER_MEAN7, "MEAN7", 7),
      power(&CLOGGER_MEAN6, "MEAN6", 6),
      power(&CLOGGER_MEAN5, "MEAN5", 5),
      power(&CLOGGER_MEAN4, "MEAN4", 4),
      power(&CLOGGER_MEAN3, "MEAN3", 3),
      power(&CLOGGER_MEAN2, "MEAN2", 2),
      power(&CLOGGER_MEAN1, "MEAN1", 1),
      minMax(&CLOGGER_MINMAX6, "MINMAX6", 6, 412),
      minMax(&CLOGGER_MINMAX5, "MINMAX5", 5, 392),
      minMax(&CLOGGER_MINMAX4, "MINMAX4", 4, 372),
      minMax(&CLOGGER_MINMAX3, "MINMAX3", 3, 351),
      minMax(&CLOGGER_MINMAX2, "MINMAX2", 2, 331),
      mean(&CLOGGER_MEAN20, "MEAN20", 12, 254),
      mean(&CLOGGER_MEAN19, "MEAN19", 11, 234),
      mean(&CLOGGER_MEAN18, "MEAN18", 10, 214),
      mean(&CLOGGER_MEAN17, "MEAN17", 9, 194),
      mean(&CLOGGER_MEAN16, "MEAN16", 8, 174),
      syncCaption,
      sync,
      mean(&CLOGGER_MEAN15, "MEAN15", 7, 154),
      mean(&CLOGGER_MEAN14, "MEAN14", 6, 134),
      mean(&CLOGGER_MEAN13, "MEAN13", 5, 114),
      mean(&CLOGGER_MEAN12, "MEAN12", 4, 94),
      mean(&CLOGGER_MEAN11, "MEAN11", 3, 74),
      mean(&CLOGGER_MEAN10, "MEAN10", 2, 54),
      mean(&CLOGGER_MEAN9, "MEAN9", 1, 34),
      minMax(&CLOGGER_MINMAX1, "MINMAX1", 1, 311),
      decoration(&CLOGGER_DECORATION_9, "DECORATION_9", CTRL_BOX_DECORATION, 285, 10, 744, 180, kCm),
      decoration(&CLOGGER_DECORATION_13, "DECORATION_13", CTRL_BOX_DECORATION, 5, 374, 380, 278, kCm),
      decoration(&CLOGGER_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 5, 10, 360, 278, kCm),
      interval,
      box(&CLOGGER_EN7, "EN7", 167),
      box(&CLOGGER_EN6, "EN6", 147),
      box(&CLOGGER_EN5, "EN5", 127),
      box(&CLOGGER_EN4, "EN4", 107),
      box(&CLOGGER_EN3, "EN3", 87),
      box(&CLOGGER_EN2, "EN2", 64),
      box(&CLOGGER_EN1, "EN1", 44),
  };
  p.tabOrder = {{"MEAN", 0}};
  // Called after the list is filled, since it works on the controls already in p.
  boxesBehind(p);
  return p;
}

} // namespace

const PanelSpec &cloggerPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCLOGGER(int parent) { return qxm::ostra::makers::build(qxm::ostra::cloggerPanel(), parent); }
