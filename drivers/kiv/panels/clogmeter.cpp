// The meter-logger page CLOGMETER: the six energy meters and the twelve I/O-module meters in
// high and low tariff, and when the meters are read out. Builder data; texts are
// Windows-1252. The page logic writes the I/O labels and shows the rows the fitting has.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

#include <map>
#include <string>

#define QXM_KIV_GLOBAL(n) int CLOGMETER_##n = 0;
QXM_KIV_CLOGMETER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

static_assert(CLOGMETER_ID_END_ - 2 == 76);

namespace qxm::kiv {

int *const kClogmeterBoxes[36] = {
    &CLOGMETER_E1,  &CLOGMETER_E2,  &CLOGMETER_E3,  &CLOGMETER_E4,  &CLOGMETER_E5,  &CLOGMETER_E6,
    &CLOGMETER_E7,  &CLOGMETER_E8,  &CLOGMETER_E9,  &CLOGMETER_E10, &CLOGMETER_E11, &CLOGMETER_E12,
    &CLOGMETER_E13, &CLOGMETER_E14, &CLOGMETER_E15, &CLOGMETER_E16, &CLOGMETER_E17, &CLOGMETER_E18,
    &CLOGMETER_E19, &CLOGMETER_E20, &CLOGMETER_E21, &CLOGMETER_E22, &CLOGMETER_E23, &CLOGMETER_E24,
    &CLOGMETER_E25, &CLOGMETER_E26, &CLOGMETER_E27, &CLOGMETER_E28, &CLOGMETER_E29, &CLOGMETER_E30,
    &CLOGMETER_E31, &CLOGMETER_E32, &CLOGMETER_E33, &CLOGMETER_E34, &CLOGMETER_E35, &CLOGMETER_E36};
int *const kClogmeterIoLabels[12] = {&CLOGMETER_IOSTR1, &CLOGMETER_IOSTR2,  &CLOGMETER_IOSTR3,  &CLOGMETER_IOSTR4,
                                     &CLOGMETER_IOSTR5, &CLOGMETER_IOSTR6,  &CLOGMETER_IOSTR7,  &CLOGMETER_IOSTR8,
                                     &CLOGMETER_IOSTR9, &CLOGMETER_IOSTR10, &CLOGMETER_IOSTR11, &CLOGMETER_IOSTR12};

namespace {

using namespace builder;

using makers::kFace;
using makers::kWhite;
const CallbackRef kCm{"cmCLOGMETER"};

using makers::keep;

enum Font { kHeading, kMeta, kLabel };

ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Font font, bool callback) {
  return makers::text(kCm, global, name, caption, top, left,
                      {.font = font == kHeading ? "NIApp"
                               : font == kMeta  ? "NIAppMetaFont"
                                                : "NIDialogMetaFont",
                       .points = font == kLabel ? 11 : 12,
                       .bold = font == kHeading,
                       .callback = makers::listed(callback)});
}

using makers::decoration;

ControlSpec box(int *global, const char *name, int top, int left) {
  return makers::check(kCm, global, name, "", top, left,
                       {.style = CTRL_CHECK_BOX, .size = 13, .labelAt = std::pair{top, left + 16}});
}

// A ring of the read-out row.
ControlSpec ring(int *global, const char *name, int left, int width, std::vector<ListItem> items, int index) {
  return makers::ring(kCm, global, name, 433, left, width, std::move(items), index,
                      {.textColour = true, .font = "NIDialog", .points = 10});
}

std::vector<ListItem> numbered(int first, int last, const char *suffix) {
  std::vector<ListItem> items;
  for (int n = first; n <= last; ++n)
    items.push_back({keep(std::to_string(n) + suffix), n});
  return items;
}

std::map<std::string, ControlSpec> controls() {
  std::map<std::string, ControlSpec> m;
  const auto add = [&](ControlSpec c) { m.emplace(c.name, std::move(c)); };
  add(text(&CLOGMETER_STDSTR, "STDSTR", "Standard Z\xE4hler", 38, 62, kHeading, true));
  add(text(&CLOGMETER_HTSTR1, "HTSTR1", "Hochtarif", 78, 62, kMeta, true));
  add(text(&CLOGMETER_NTSTR1, "NTSTR1", "Niedertarif", 78, 152, kMeta, true));
  add(text(&CLOGMETER_FREESTR, "FREESTR", "Freie Z\xE4hler", 38, 292, kHeading, true));
  add(text(&CLOGMETER_HTSTR2, "HTSTR2", "Hochtarif", 78, 532, kMeta, true));
  add(text(&CLOGMETER_NTSTR2, "NTSTR2", "Niedertarif", 78, 612, kMeta, true));
  add(text(&CLOGMETER_ABLESUNGSTR, "ABLESUNGSTR", "Z\xE4hlerablesung", 409, 62, kHeading, true));
  add(text(&CLOGMETER_WOCHENTAGSTR, "WOCHENTAGSTR", "Wochentag", 409, 272, kMeta, true));
  add(text(&CLOGMETER_MONATTAGSTR, "MONATTAGSTR", "Tag im Monat", 409, 432, kMeta, true));
  add(text(&CLOGMETER_HOURSTR, "HOURSTR", "Stunden", 409, 554, kMeta, true));
  // The standard meters: row r, high tariff r, low tariff r + 6.
  int *const rowLabels[6] = {&CLOGMETER_TEXTMSG,   &CLOGMETER_TEXTMSG_2, &CLOGMETER_TEXTMSG_3,
                             &CLOGMETER_TEXTMSG_4, &CLOGMETER_TEXTMSG_5, &CLOGMETER_TEXTMSG_6};
  static const char *const rowNames[6] = {"Pin", "Pout", "Qind", "Qcap", "Qin", "Qout"};
  for (int r = 0; r < 6; ++r) {
    const int top = 100 + 20 * r;
    add(text(rowLabels[r], r == 0 ? "TEXTMSG" : keep("TEXTMSG_" + std::to_string(r + 1)), rowNames[r], top - 1, 52,
             kLabel, false));
    add(box(kClogmeterBoxes[r], keep("E" + std::to_string(r + 1)), top, 96));
    add(box(kClogmeterBoxes[r + 6], keep("E" + std::to_string(r + 7)), top, 186));
  }
  // The I/O meters: row k for channel c of slot m.
  for (int k = 0; k < 12; ++k) {
    const int top = 100 + 20 * k;
    add(text(kClogmeterIoLabels[k], keep("IOSTR" + std::to_string(k + 1)),
             keep("I/O Module " + std::to_string(k / 3 + 1) + "." + std::to_string(k % 3 + 1)), top - 1, 292, kLabel,
             true));
    add(box(kClogmeterBoxes[12 + k], keep("E" + std::to_string(13 + k)), k == 2 ? 137 : top, 546));
    add(box(kClogmeterBoxes[24 + k], keep("E" + std::to_string(25 + k)), top, 636));
  }
  // The read-out.
  add(ring(&CLOGMETER_RDMODE, "RDMODE", 95, 123,
           {{"Jede Sekunde", 0},
            {"Jede Minute", 1},
            {"Jede Stunde", 2},
            {"t\xE4glich", 3},
            {"w\xF6"
             "chentlich",
             4},
            {"monatlich", 5},
            {"viertelj\xE4hrlich", 6},
            {"halbj\xE4hrlich", 7},
            {"j\xE4hrlich", 8}},
           0));
  add(ring(&CLOGMETER_DOW, "DOW", 275, 123,
           {{"Montag", 0},
            {"Dienstag", 1},
            {"Mittwoch", 2},
            {"Donnerstag", 3},
            {"Freitag", 4},
            {"Samstag", 5},
            {"Sonntag", 6}},
           0));
  std::vector<ListItem> days = numbered(1, 28, "");
  days.push_back({"letzter", 32});
  add(ring(&CLOGMETER_DOM, "DOM", 435, 73, days, 28));
  add(ring(&CLOGMETER_HOURS, "HOURS", 555, 73, numbered(0, 23, ":00"), 0));
  add(decoration(&CLOGMETER_DECORATION_5, "DECORATION_5", CTRL_BOX_DECORATION, 13, 13, 750, 487));
  add(decoration(&CLOGMETER_DECORATION_9, "DECORATION_9", CTRL_BOX_DECORATION, 29, 37, 215, 348));
  add(decoration(&CLOGMETER_DECORATION_11, "DECORATION_11", CTRL_BOX_DECORATION, 29, 267, 446, 348));
  add(decoration(&CLOGMETER_DECORATION_10, "DECORATION_10", CTRL_BOX_DECORATION, 392, 37, 676, 88));
  add(decoration(&CLOGMETER_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 96, 277, 411, 62));
  add(decoration(&CLOGMETER_DECORATION_12, "DECORATION_12", CTRL_FRAME_DECORATION, 156, 277, 411, 62));
  add(decoration(&CLOGMETER_DECORATION_13, "DECORATION_13", CTRL_FRAME_DECORATION, 216, 277, 411, 62));
  add(decoration(&CLOGMETER_DECORATION_14, "DECORATION_14", CTRL_FRAME_DECORATION, 276, 277, 411, 62));
  return m;
}

PanelSpec describe() {
  PanelSpec p = loggerPageSpec("CLOGMETER", 139, 105, "Z\xE4hlerlogger");
  std::map<std::string, ControlSpec> m = controls();
#define QXM_KIV_SPEC(n) p.controls.push_back(m.at(#n));
  QXM_KIV_CLOGMETER_CONTROLS(QXM_KIV_SPEC)
#undef QXM_KIV_SPEC
  // The slots' frames in front of everything, the group boxes behind what they surround, the
  // page's box lowest.
  framesAround(p, {"DECORATION", "DECORATION_12", "DECORATION_13", "DECORATION_14"},
               {"DECORATION_9", "DECORATION_11", "DECORATION_10", "DECORATION_5"});
  return p;
}

} // namespace

const builder::PanelSpec &clogmeterPanel() { return panels::describedOnce<describe>(); }

int BuildCLOGMETER(int parent) { return builder::buildPanel(clogmeterPanel(), parent, panelCallbacks()); }

} // namespace qxm::kiv
