// The disturbance-recorder page CDISTURB: settings (the hidden endless box), the twelve
// recorded quantities and the trigger rows. Reviewed data for the builder engine; texts are
// Windows-1252.
#include "qxm/ostra/panels/cdisturb.h"

#include "logpages.h"

// Describes the recorder page in three framed blocks: settings, twelve quantity rings and trigger.
// The rings share one item list, built once, and the quantity() helper fixes what they have in
// common. describe() assembles the controls and only then sends the boxes to the back;
// BuildCDISTURB passes the result to the engine.
#define QXM_OSTRA_PANEL CDISTURB
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace logpages;

// Kept as a plain string because the logpages helpers take it so; the makers calls wrap it in a
// CallbackRef.
constexpr const char *kCm = "cmCDISTURB";

// The designer's quantity list; the page logic replaces it by the device's quantities.
const std::vector<ListItem> &quantityItems() {
  static const std::vector<ListItem> items = [] {
    // Names and values belong together by position: index 0 is U with 1000, index 23 is Q3 with
    // 1046. The values mostly rise by 2 but go from 1046 to 1050, so they cannot be computed from
    // the index.
    static const char *const basic[] = {"U",  "U1N", "U2N", "U3N", "U12", "U23", "U31", "UNE", "I",     "I1",   "I2",
                                        "I3", "IN",  "IB",  "IB1", "IB2", "IB3", "P",   "P1",  "P2",    "P3",   "Q",
                                        "Q1", "Q3",  "S",   "S1",  "S2",  "S3",  "F",   "PF",  "PF1",   "PF2",  "PF3",
                                        "QF", "QF1", "QF2", "QF3", "LF",  "LF1", "LF2", "LF3", "Umean", "Imean"};
    static const int values[] = {1000, 1002, 1004, 1006, 1008, 1010, 1012, 1014, 1016, 1018, 1020,
                                 1022, 1024, 1026, 1028, 1030, 1032, 1034, 1036, 1038, 1040, 1042,
                                 1044, 1046, 1050, 1052, 1054, 1056, 1058, 1060, 1062, 1064, 1066,
                                 1068, 1070, 1072, 1074, 1076, 1078, 1080, 1082, 1084, 1086};
    std::vector<ListItem> v;
    // The 43 is the length of both arrays and must change with them; too large a count would read
    // past their ends.
    for (int n = 0; n < 43; ++n)
      v.push_back({basic[n], values[n]});
    return makers::designerQuantities(v);
  }();
  return items;
}

// The last argument makes room for the label: "9:" has its colon at index 1 and gets 12, "10:"
// does not and gets 18. The label must not be empty, as its second character is read.
ControlSpec quantity(int *global, const char *name, const char *label, int top, int dflt) {
  return ring(global, name, CTRL_RING, VAL_UNSIGNED_SHORT_INTEGER, label, top, 151, 500, dflt, quantityItems(), kCm,
              true, label[1] == ':' ? 12 : 18);
}

PanelSpec describe() {
  // These hold the texts of the two numbered lists. They are static so that the texts outlive this
  // call. PRETRIG counts from 0 to 100 in steps of 25; SAMPLES from 100 to 500 in steps of 100,
  // where default index 4 is the fifth entry, 500.
  static std::vector<std::string> pretrig, samples;
  PanelSpec p = logPage("CDISTURB", 3, 14, 469, 762);
  // The box is created but invisible, so its global still receives a control.
  ControlSpec endless = makers::control(
      CTRL_CHECK_BOX, &CDISTURB_CHKENDLESS, "CHKENDLESS", "endlos", 33, 582,
      makers::checkBox(CallbackRef{kCm},
                       {.visible = 0, .labelWidth = 34, .labelHeight = 15, .labelTop = 32, .labelLeft = 598}));
  ControlSpec input = makers::control(CTRL_SQUARE_COMMAND_BUTTON, &CDISTURB_INPUT, "INPUT", "...", 362, 531,
                                      makers::plainButton(CallbackRef{kCm}, 0xCCFFCC, 18, 25, {.value = 0}));
  p.controls = {
      decoration(&CDISTURB_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 20, 20, 730, 40, kCm),
      decoration(&CDISTURB_DECORATION_5, "DECORATION_5", CTRL_BOX_DECORATION, 64, 20, 730, 275, kCm),
      quantity(&CDISTURB_MEASTYPE12, "MEASTYPE12", "12:", 311, 30),
      quantity(&CDISTURB_MEASTYPE11, "MEASTYPE11", "11:", 291, 29),
      quantity(&CDISTURB_MEASTYPE10, "MEASTYPE10", "10:", 271, 23),
      quantity(&CDISTURB_MEASTYPE9, "MEASTYPE9", "9:", 251, 18),
      quantity(&CDISTURB_MEASTYPE8, "MEASTYPE8", "8:", 231, 12),
      quantity(&CDISTURB_MEASTYPE7, "MEASTYPE7", "7:", 211, 24),
      quantity(&CDISTURB_MEASTYPE6, "MEASTYPE6", "6:", 191, 10),
      quantity(&CDISTURB_MEASTYPE5, "MEASTYPE5", "5:", 171, 8),
      quantity(&CDISTURB_MEASTYPE4, "MEASTYPE4", "4:", 151, 1),
      quantity(&CDISTURB_MEASTYPE3, "MEASTYPE3", "3:", 131, 4),
      quantity(&CDISTURB_MEASTYPE2, "MEASTYPE2", "2:", 111, 20),
      quantity(&CDISTURB_MEASTYPE1, "MEASTYPE1", "1:", 91, 19),
      caption(&CDISTURB_STRTRIGGER, "STRTRIGGER", "Trigger", 358, 48, 44, 17, kCm, Look::Heading),
      caption(&CDISTURB_STRSETTINGS, "STRSETTINGS", "Einstellungen", 28, 48, 79, 17, kCm, Look::Heading),
      caption(&CDISTURB_STRMEASTYPE, "STRMEASTYPE", "Messgr\xF6ssen", 68, 48, 81, 17, kCm, Look::Heading),
      endless,
      caption(&CDISTURB_SOURCE, "SOURCE", "LIM1", 363, 432, 27, 15, nullptr),
      caption(&CDISTURB_STRSOURCE, "STRSOURCE", "Quelle", 363, 242, 33, 15, nullptr),
      decoration(&CDISTURB_NUMEVENTS, "NUMEVENTS", CTRL_BOX_DECORATION, 350, 20, 730, 105, kCm),
      caption(&CDISTURB_STRPRETRIG_2, "STRPRETRIG_2", "%", 424, 512, 11, 15, kCm),
      caption(&CDISTURB_STRPRETRIG, "STRPRETRIG", "Pretrigger", 423, 242, 48, 15, kCm),
      caption(&CDISTURB_STREVENTS, "STREVENTS", "Anzahl Datens\xE4tze", 393, 242, 92, 15, kCm),
      ring(&CDISTURB_PRETRIG, "PRETRIG", CTRL_RING, VAL_UNSIGNED_CHAR, "", 421, 431, 75, 0,
           numberedItems(pretrig, 0, 100, 25, ""), kCm, false),
      ring(&CDISTURB_SAMPLES, "SAMPLES", CTRL_RING, VAL_UNSIGNED_SHORT_INTEGER, "", 391, 431, 75, 4,
           numberedItems(samples, 100, 500, 100, ""), kCm, false),
      input,
  };
  // Must follow the filling of p.controls, since it works on the finished panel; NUMEVENTS, the
  // trigger block's box, stands in the middle of that list.
  boxesBehind(p);
  return p;
}

} // namespace

const PanelSpec &cdisturbPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCDISTURB(int parent) { return qxm::ostra::makers::build(qxm::ostra::cdisturbPanel(), parent); }
