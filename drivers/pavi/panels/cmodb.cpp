// The Modbus popup CMODB (212 x 276): the device's serial settings and response delay.
// Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/panels.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"
#include "qxm/pavi/panels/pages.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

// One int per control of the popup, 0 until a build. Since there is a single set, the ints
// describe one popup at a time.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CMODB_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
const CallbackRef kCm{"cmCMODB"};
// The spec stores the address of this constant, so it needs static storage.
constexpr Centring kCentre = Centring::Both;

// No width is passed, the kit sizes the label to its text. The group heading is the one label here
// without a callback.
ControlSpec label(int *g, const char *name, const char *text, int top, int left, bool callback = true) {
  return kit::sizedText(g, name, text, top, left, true, callback ? &kCm : nullptr);
}
// The mode is a parameter because DATA is an indicator: it shows the data bits but takes no input,
// while the other rings are hot.
ControlSpec ring(int *g, const char *name, int top, int left, int mode, int dataType, std::vector<ListItem> items) {
  return kit::ring(g, name, top, left, 80, dataType, mode, std::move(items), kCm);
}
// The lower limit is fixed at 0. Both fields use 255 as the upper one: for DELAY that is the full
// range of an unsigned char, for DEVADDR it is a tighter bound than its 16-bit type.
ControlSpec numeric(int *g, const char *name, int top, int left, int mode, int dataType, double max) {
  return kit::boundedNumber(g, name, top, left, 52, dataType, mode, 0.0, max, kCm);
}
// Both buttons share the size 76 by 20, so they stay equal when it is changed here.
ControlSpec button(int *g, const char *name, const char *text, int top, int left) {
  return kit::button(g, name, text, top, left, 76, 20, kCm);
}

} // namespace

// Top and left are 0 because the centring given at the end decides the position. The baud ring
// delivers the rate itself, 19200 for "19200". Parity delivers 0, 2 and 3 with no 1, so its value
// must not be taken for a list index.
const PanelSpec &cmodbSpec() {
  static const PanelSpec s{
      "CMODB", &paviConfigFrame(), "Einstellungen", 0, 0, 212, 276,
      {{ATTR_BACKCOLOR, kFace}},
      {
          // The frame first, so that it lies under the controls it groups.
          kit::frame(&CMODB_DECORATION_15, "DECORATION_15", 12, 12, 163, 251),
          label(&CMODB_STRMODB, "STRMODB", "MODBUS", 20, 32, false),
          label(&CMODB_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 40, 42),
          numeric(&CMODB_DEVADDR, "DEVADDR", 40, 181, VAL_INDICATOR, VAL_UNSIGNED_SHORT_INTEGER, 255),
          label(&CMODB_STRBAUD, "STRBAUD", "Baudrate", 60, 42),
          ring(&CMODB_BAUD, "BAUD", 60, 172, VAL_HOT, VAL_UNSIGNED_INTEGER,
               {{"9600", 9600}, {"14400", 14400}, {"19200", 19200}, {"38400", 38400}, {"56000", 56000},
                {"57600", 57600}, {"115200", 115200}}),
          label(&CMODB_STRPARITY, "STRPARITY", "Parity", 80, 42),
          ring(&CMODB_PARITY, "PARITY", 80, 172, VAL_HOT, VAL_INTEGER, {{"none", 0}, {"odd", 2}, {"even", 3}}),
          label(&CMODB_STRDATA, "STRDATA", "Datenbits", 100, 42),
          ring(&CMODB_DATA, "DATA", 100, 181, VAL_INDICATOR, VAL_INTEGER, {{"7", 7}, {"8", 8}}),
          label(&CMODB_STRSTOP, "STRSTOP", "Stopbits", 120, 42),
          ring(&CMODB_STOP, "STOP", 120, 172, VAL_HOT, VAL_INTEGER, {{"1", 1}, {"2", 2}}),
          label(&CMODB_STRSTOP_2, "STRSTOP_2", "Response Delay", 140, 42),
          numeric(&CMODB_DELAY, "DELAY", 140, 172, VAL_HOT, VAL_UNSIGNED_CHAR, 255),
          label(&CMODB_STRSTOP_3, "STRSTOP_3", "ms", 140, 232),
          button(&CMODB_SAVE, "SAVE", "speichern", 183, 63),
          button(&CMODB_OK, "OK", "schliessen", 183, 163),
      },
      {}, {}, &kCentre};
  return s;
}

int BuildCMODB(int parent) { return builder::buildPanel(cmodbSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
