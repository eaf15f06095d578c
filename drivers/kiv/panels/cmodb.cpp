// The serial Modbus popup CMODB: the device address and data bits shown, baud rate, parity
// and stop bits chosen, "speichern" and "schliessen". Builder data; texts are Windows-1252.
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"

#include "makers.h"

#define QXM_KIV_GLOBAL(n) int CMODB_##n = 0;
QXM_KIV_CMODB_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {
namespace {

using namespace builder;
using namespace makers;

const CallbackRef kCm{"cmCMODB"};

PanelSpec describe() {
  // Rows 25 pixels apart: a ring in the window's font is about 22 pixels high, so rings 20
  // apart lay one over the next.
  PanelSpec p{"CMODB", &kivPopupFrame(), "Einstellungen", 123, 59, 215, 261, {}, {}, {}, {}};
  static const Centring centred = Centring::Both;
  p.centring = &centred;
  p.head = {{ATTR_CONSTANT_NAME, "CMODB"},
            {ATTR_DIMMED, 0},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child}};
  const std::vector<ListItem> bauds = {{"1200", 1200},   {"2400", 2400},   {"4800", 4800},
                                       {"9600", 9600},   {"14400", 14400}, {"19200", 19200},
                                       {"38400", 38400}, {"57600", 57600}, {"115200", 115200}};
  p.controls = {text(kCm, &CMODB_STRSTOP, "STRSTOP", "Stopbits", 142, 42),
                button(kCm, &CMODB_SAVE, "SAVE", "speichern", 187, 44, 84, 20),
                button(kCm, &CMODB_OK, "OK", "schliessen", 187, 136, 84, 20),
                text(kCm, &CMODB_STRDATA, "STRDATA", "Datenbits", 117, 42),
                text(kCm, &CMODB_STRPARITY, "STRPARITY", "Parity", 92, 42),
                text(kCm, &CMODB_STRBAUD, "STRBAUD", "Baudrate", 67, 42),
                text(kCm, &CMODB_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 42, 42),
                text(kCm, &CMODB_STRMODB, "STRMODB", "MODBUS", 20, 32, Look::Label),
                frame(&CMODB_DECORATION_15, "DECORATION_15", 12, 12, 240, 162),
                ring(kCm, &CMODB_STOP, "STOP", 139, 172, 60, {{"1", 1}, {"2", 2}}, 0, true),
                ring(kCm, &CMODB_DATA, "DATA", 114, 172, 60, {{"7", 7}, {"8", 8}}, 1, false),
                ring(kCm, &CMODB_PARITY, "PARITY", 89, 172, 60, {{"none", 0}, {"odd", 1}, {"even", 2}}, 0, true),
                numeric(kCm, &CMODB_DEVADDR, "DEVADDR", 39, 172, 60, {VAL_UNSIGNED_SHORT_INTEGER, 0, 255, 0}, false),
                ring(kCm, &CMODB_BAUD, "BAUD", 64, 172, 60, bauds, 5, true, VAL_UNSIGNED_INTEGER)};
  frontOfFrames(p, {"DECORATION_15"});
  focusOrder(p, {"SAVE", "OK", "STOP", "PARITY", "BAUD"});
  return p;
}

} // namespace

QXM_KIV_PANEL(cmodbPanel, BuildCMODB, describe)

} // namespace qxm::kiv
