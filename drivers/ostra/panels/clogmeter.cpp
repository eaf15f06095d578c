// The meter-logger page CLOGMETER: sixteen meter rings and the read-out schedule. Reviewed
// data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/clogmeter.h"

#include "logpages.h"

// Describes one settings page as data: describe() assembles the PanelSpec, clogmeterPanel() hands
// out the result, and BuildCLOGMETER() passes it to the builder with a parent. Control entries tie
// the address of an int global to a name, a position and a look. The macro has to be set before
// the include below it, since the included text works on the panel it names. Layout and lists
// change in describe() and meter(); the two functions after them only forward.
#define QXM_OSTRA_PANEL CLOGMETER
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace logpages;

constexpr const char *kCm = "cmCLOGMETER";

// The number alone fixes the place, in two columns of eight. Number 8 gives row 7 and top 53 + 30
// * 7 = 263 at left 71; number 9 starts again at row 0 and top 53, at left 421. Valid numbers are
// 1 to 16, the entries that labels[number - 1] can reach.
ControlSpec meter(int *global, const char *name, int number) {
  static const char *const labels[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                       "9", "10", "11", "12", "13", "14", "15", "16"};
  // The number stands right against the ring: its label ends on the ring's left edge.
  const int row = (number - 1) % 8;
  const int left = number <= 8 ? 71 : 421;
  const int labelWidth = number < 10 ? 9 : 15;
  return ring(global, name, CTRL_RING, VAL_UNSIGNED_SHORT_INTEGER, labels[number - 1], 53 + 30 * row, left, 300, 0,
              {{"U1N", 0}, {"U2N", 1}}, kCm, true, labelWidth, left - labelWidth);
}

PanelSpec describe() {
  // The day and hour texts stay in static vectors and so outlive this call, as the finished spec
  // does.
  static std::vector<std::string> days, hours;
  std::vector<ListItem> dayItems = numberedItems(days, 1, 28, 1, "");
  // An extra entry after the numbered days. Its value 32 lies beyond any calendar day, so it
  // cannot be taken for one.
  dayItems.push_back({"letzter", 32});
  PanelSpec p = logPage("CLOGMETER", 3, 14, 469, 762);
  // Item values and positions differ: DOW counts from 0 in both, but RDMODE's values start at 1,
  // so its position 0 has value 1. The weekly text is split after \xF6 because a hex escape
  // swallows every hex digit behind it, here the c.
  p.controls = {
      caption(&CLOGMETER_MONATTAGSTR, "MONATTAGSTR", "Tag im Monat", 360, 455, 77, 17, kCm, Look::Meta),
      caption(&CLOGMETER_WOCHENTAGSTR, "WOCHENTAGSTR", "Wochentag", 360, 245, 65, 17, kCm, Look::Meta),
      caption(&CLOGMETER_ABLESUNGSTR, "ABLESUNGSTR", "Z\xE4hlerablesung", 360, 35, 91, 17, kCm, Look::Heading),
      caption(&CLOGMETER_STRMEAS, "STRMEAS", "Messgr\xF6ssen", 19, 35, 81, 17, kCm, Look::Heading),
      decoration(&CLOGMETER_DECORATION_10, "DECORATION_10", CTRL_BOX_DECORATION, 344, 10, 745, 119, kCm),
      decoration(&CLOGMETER_DECORATION_9, "DECORATION_9", CTRL_BOX_DECORATION, 10, 10, 745, 328, kCm),
      ring(&CLOGMETER_HOURS, "HOURS", CTRL_RING, VAL_UNSIGNED_CHAR, "", 384, 578, 73, 0,
           numberedItems(hours, 0, 23, 1, ":00"), kCm),
      ring(&CLOGMETER_DOM, "DOM", CTRL_RING, VAL_UNSIGNED_CHAR, "", 384, 426, 105, 28, dayItems, kCm),
      ring(&CLOGMETER_DOW, "DOW", CTRL_RING, VAL_UNSIGNED_CHAR, "", 384, 238, 133, 0,
           {{"Sonntag", 0},
            {"Montag", 1},
            {"Dienstag", 2},
            {"Mittwoch", 3},
            {"Donnerstag", 4},
            {"Freitag", 5},
            {"Samstag", 6}},
           kCm),
      ring(&CLOGMETER_RDMODE, "RDMODE", CTRL_RING, VAL_UNSIGNED_CHAR, "", 384, 68, 123, 0,
           {{"Jede Minute", 1},
            {"Jede Stunde", 2},
            {"t\xE4glich", 3},
            {"w\xF6"
             "chentlich",
             4},
            {"monatlich", 5},
            {"viertelj\xE4hrlich", 6},
            {"halbj\xE4hrlich", 7},
            {"j\xE4hrlich", 8}},
           kCm),
      caption(&CLOGMETER_HOURSTR, "HOURSTR", "Stunden", 360, 577, 49, 17, kCm, Look::Meta),
      meter(&CLOGMETER_METER16, "METER16", 16),
      meter(&CLOGMETER_METER15, "METER15", 15),
      meter(&CLOGMETER_METER14, "METER14", 14),
      meter(&CLOGMETER_METER13, "METER13", 13),
      meter(&CLOGMETER_METER12, "METER12", 12),
      meter(&CLOGMETER_METER11, "METER11", 11),
      meter(&CLOGMETER_METER10, "METER10", 10),
      meter(&CLOGMETER_METER9, "METER9", 9),
      meter(&CLOGMETER_METER8, "METER8", 8),
      meter(&CLOGMETER_METER7, "METER7", 7),
      meter(&CLOGMETER_METER6, "METER6", 6),
      meter(&CLOGMETER_METER5, "METER5", 5),
      meter(&CLOGMETER_METER4, "METER4", 4),
      meter(&CLOGMETER_METER3, "METER3", 3),
      meter(&CLOGMETER_METER2, "METER2", 2),
      meter(&CLOGMETER_METER1, "METER1", 1),
  };
  boxesBehind(p);
  return p;
}

} // namespace

const PanelSpec &clogmeterPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCLOGMETER(int parent) { return qxm::ostra::makers::build(qxm::ostra::clogmeterPanel(), parent); }
