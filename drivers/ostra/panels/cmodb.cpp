// The Modbus settings popup CMODB: baud rate, parity and stop bits of one serial interface,
// with its address and data bits shown. Data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cmodb.h"
#include "qxm/panels/notebook.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cmodb_parts.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

#define QXM_OSTRA_PANEL CMODB
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
constexpr int kLabelHot = 0xE0E0E0;
const CallbackRef kCm{"cmCMODB"};

// Each with an empty label, its text as the value it shows and its designed size, then sized
// to its text.
ControlSpec text(int *global, const char *name, const char *text, int top, int left, bool heading, int width,
                 int height) {
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left,
                         makers::shownText(makers::when(!heading, kCm), {.textFont = "NIDialog",
                                                                         .textPointSize = 14,
                                                                         .textBold = heading ? 1 : 0,
                                                                         .value = text,
                                                                         .height = height,
                                                                         .width = width,
                                                                         .sizeToText = 1}));
}

ControlSpec button(int *global, const char *name, const char *label, int left) {
  return panels::cmodbButton(kCm, global, name, label, 172, left, 100);
}

// Rings and the address field: an empty label 9 x 15 21 above the control. The operable
// ones are white on a grey label, the display-only ones on the panel colour.
enum class Role { Operable, Shown, Interface };

makers::Look valueLook(int type, Role role, int top, int left, int width, const makers::Look &more = {}) {
  const bool hot = role == Role::Operable;
  return makers::labelled(hot                   ? kLabelHot
                          : role == Role::Shown ? kLabel
                                                : kFace,
                          top - 21, left, makers::valueField(kCm, type, hot, width, more));
}

ControlSpec ring(int *global, const char *name, Role role, int top, int left, int width, std::vector<ListItem> items,
                 int index = 0, int type = VAL_INTEGER) {
  makers::Look more;
  if (index)
    more.other = {{ATTR_DFLT_INDEX, index}};
  return makers::control(CTRL_RING, global, name, "", top, left, valueLook(type, role, top, left, width, more),
                         std::move(items));
}

ControlSpec address() {
  return makers::control(
      CTRL_NUMERIC, &CMODB_DEVADDR, "DEVADDR", "", 44, 236,
      valueLook(VAL_UNSIGNED_SHORT_INTEGER, Role::Shown, 44, 236, 51,
                {.maxValue = 255, .minValue = 0, .increment = 1, .precision = 0, .value = 0, .arrows = 0}));
}

// The operable rings are 10 wider to the left and the interface ring 16 than first drawn, so
// "115200" and the interface number show whole; their right edges stay.
PanelSpec describe() {
  // The notebook's frame (its button look), finished as a popup: centred, scaling off.
  static const Centring centred = Centring::Both;
  PanelSpec p{"CMODB", &configFrame(), "Einstellungen", 387, 581, 198, 310, {}, {}, {}, {}};
  p.centring = &centred;
  // A child window of the host: its title bar in the panel colour too.
  p.head = panels::notebookPageHead("CMODB");
  p.head.push_back({ATTR_TITLE_BACKCOLOR, kFace, When::Child});
  p.controls = {
      text(&CMODB_STRSTOP, "STRSTOP", "Stopbits", 122, 37, false, 54, 19),
      button(&CMODB_SAVE, "SAVE", "speichern", 33),
      button(&CMODB_OK, "OK", "schliessen", 173),
      text(&CMODB_STRDATA, "STRDATA", "Datenbits", 102, 37, false, 63, 19),
      text(&CMODB_STRPARITY, "STRPARITY", "Parity", 82, 37, false, 39, 19),
      text(&CMODB_STRBAUD, "STRBAUD", "Baudrate", 62, 37, false, 61, 19),
      text(&CMODB_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 45, 37, false, 98, 19),
      text(&CMODB_STRMODB, "STRMODB", "MODBUS", 15, 27, true, 69, 19),
      makers::decoration(CTRL_BOX_DECORATION, &CMODB_DECORATION_15, "DECORATION_15", 7, 7, 296, 155,
                         {.frameColour = kFace}),
      ring(&CMODB_STOP, "STOP", Role::Operable, 125, 217, 70, {{"1", 1}, {"2", 2}}),
      ring(&CMODB_DATA, "DATA", Role::Shown, 105, 236, 51, {{"7", 7}, {"8", 8}}, 1),
      ring(&CMODB_INTERFACE, "INTERFACE", Role::Interface, 12, 246, 36, {{"1", 0}, {"2", 1}}),
      ring(&CMODB_PARITY, "PARITY", Role::Operable, 85, 217, 70, {{"none", 0}, {"odd", 1}, {"even", 2}}),
      address(),
      ring(&CMODB_BAUD, "BAUD", Role::Operable, 65, 217, 70, panels::baudRateItems(), 5, VAL_UNSIGNED_INTEGER)};
  p.zOrder = {{"INTERFACE", 0}, {"SAVE", 1},     {"OK", 2},       {"STOP", 3},        {"STRSTOP", 4},
              {"DATA", 5},      {"STRDATA", 6},  {"PARITY", 7},   {"BAUD", 8},        {"STRPARITY", 9},
              {"STRBAUD", 10},  {"DEVADDR", 11}, {"STRMODB", 12}, {"STRDEVADDR", 13}, {"DECORATION_15", 14}};
  return p;
}

} // namespace

const PanelSpec &cmodbPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCMODB(int parent) { return qxm::ostra::makers::build(qxm::ostra::cmodbPanel(), parent); }
