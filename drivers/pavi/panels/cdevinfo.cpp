// The device-information page CDEVINFO (527 x 782): identity, firmware, configuration date,
// Modbus settings and options of a Pavi transmitter. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/panels.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"
#include "qxm/pavi/panels/pages.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

// The list macro applies this to each control name, giving one global int per control that starts
// at 0. The specs below take the addresses of these ints, so a control's id has one fixed home for
// the whole program.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CDEVINFO_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

// The callback is named by string; the matching paviCallbacks() argument goes to buildPanel
// separately, in BuildCDEVINFO.
const CallbackRef kCm{"cmCDEVINFO"};

// A label: bold 14-point text sized to itself.
ControlSpec label(int *g, const char *name, const char *text, int top, int left) {
  // label and value differ only in the bold flag, true here and false in value; kit::sizedText
  // works out the rest.
  return kit::sizedText(g, name, text, top, left, true, &kCm);
}
// A value text: 12 point, not bold.
ControlSpec value(int *g, const char *name, const char *text, int top, int left) {
  return kit::sizedText(g, name, text, top, left, false, &kCm);
}
// Height comes before width here, while ring and numeric take a width only. The first box runs
// from 10 to 10 + 103 = 113, which leaves 6 pixels before the next one at 119.
ControlSpec box(int *g, const char *name, int top, int left, int height, int width) {
  return kit::frame(g, name, top, left, height, width);
}
ControlSpec check(int *g, const char *name, int top, int left) { return kit::check(g, name, top, left, kCm); }
// Mode comes before data type here, but kit::ring wants them the other way round. Both are plain
// ints, so a swapped pair still compiles.
ControlSpec ring(int *g, const char *name, int top, int left, int mode, int dataType, std::vector<ListItem> items,
                 int width = 80) {
  return kit::ring(g, name, top, left, width, dataType, mode, std::move(items), kCm);
}
// The bounds are doubles because 4294967295 does not fit an int. As in ring, mode precedes data
// type and the order is turned round in the call below.
ControlSpec numeric(int *g, const char *name, int top, int left, int mode, int dataType, double min, double max,
                    int width) {
  // A range the int data can not carry (the full unsigned 32-bit one) is the data type's own.
  const bool ranged = max <= 2147483647.0;
  // Only max decides, and both bounds are dropped together. DEVADDR with 0 to 255 keeps its range,
  // NLB with a max of exactly 2147483647 still does, and DEVID with 4294967295 passes Omit for
  // both.
  return kit::boundedNumber(g, name, top, left, width, dataType, mode, ranged ? Value(min) : Value(Omit{}),
                            ranged ? Value(max) : Value(Omit{}), kCm);
}

// The identification number with its label "ID" left of the field.
ControlSpec idNumber(int top, int left, int width) {
  // Starts from a plain indicator and then changes the finished spec, so the label settings must
  // come after this call.
  ControlSpec c = numeric(&CDEVINFO_DEVID, "DEVID", top, left, VAL_INDICATOR, VAL_UNSIGNED_INTEGER, 0, 4294967295.0,
                          width);
  c.label = "ID";
  // Turns on the label-visible entry that the spec already carries instead of adding a second one;
  // if there were no such entry, the loop would change nothing.
  for (Op &op : c.ops)
    if (op.code == ATTR_LABEL_VISIBLE)
      op.value = 1;
  // The label starts 29 pixels left of the field: with left 620 it stands at 591, on the same top.
  return kit::labelBeside(std::move(c), left - 29, top);
}

} // namespace

// Built once, on the first call, and shared by reference afterwards. Ring entries pair the shown
// text with the stored value, which need not be the position: parity "odd" is second but carries
// 2. A hex escape swallows all hex digits after it, so "\xE4" works here because a "t" follows;
// before a letter from a to f the literal would have to be split.
const PanelSpec &cdevinfoPageSpec() {
  static const PanelSpec s{
      "CDEVINFO", &paviConfigFrame(), "", 4, 15, 527, 782,
      {{ATTR_BACKCOLOR, 0xECE9D8}},
      {
          box(&CDEVINFO_DECORATION, "DECORATION", 10, 10, 103, 760),
          box(&CDEVINFO_DECORATION_2, "DECORATION_2", 119, 10, 71, 760),
          box(&CDEVINFO_DECORATION_17, "DECORATION_17", 197, 10, 71, 760),
          box(&CDEVINFO_DECORATION_15, "DECORATION_15", 281, 10, 230, 303),
          box(&CDEVINFO_DECORATION_18, "DECORATION_18", 281, 318, 230, 451),
          label(&CDEVINFO_STRDEVICE, "STRDEVICE", "Ger\xE4t", 25, 25),
          label(&CDEVINFO_STRDESCR, "STRDESCR", "Beschreibung", 53, 308),
          label(&CDEVINFO_STRCONFIGDATE, "STRCONFIGDATE", "Konfigurationsdatum", 73, 308),
          label(&CDEVINFO_STRFIRM, "STRFIRM", "Firmware-Version", 138, 25),
          label(&CDEVINFO_STRNLB, "STRNLB", "NLB", 222, 25),
          label(&CDEVINFO_STRMODBUS, "STRMODBUS", "MODBUS", 301, 25),
          label(&CDEVINFO_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 341, 25),
          label(&CDEVINFO_STRBAUD, "STRBAUD", "Baudrate", 368, 25),
          label(&CDEVINFO_STRPARITY, "STRPARITY", "Parity", 398, 25),
          label(&CDEVINFO_STRDATA, "STRDATA", "Anzahl Datenbits", 428, 25),
          label(&CDEVINFO_STRSTOP, "STRSTOP", "Stopbits", 458, 25),
          label(&CDEVINFO_STROPTION, "STROPTION", "Optionen", 302, 337),
          label(&CDEVINFO_STRTWOCURRENT, "STRTWOCURRENT", "2 x Stromeingang", 336, 382),
          label(&CDEVINFO_STRSINGLECURRENT, "STRSINGLECURRENT", "1x Spannungseingang, 1 x Stromeingang", 356, 382),
          label(&CDEVINFO_STRHIVOLT, "STRHIVOLT", "Eingang: 600V", 376, 382),
          label(&CDEVINFO_STROUT1, "STROUT1", "Ausgang 1: Strom", 396, 382),
          label(&CDEVINFO_STROUT2, "STROUT2", "Ausgang 2: Strom", 416, 382),
          label(&CDEVINFO_STRSSR, "STRSSR", "Relais 1: SSR", 436, 382),
          ring(&CDEVINFO_DEVTYPE, "DEVTYPE", 59, 81, VAL_HOT, VAL_INTEGER,
               {{"PAVIX", 255}, {"Pavis", 0}, {"Pavib", 1}, {"Pavic", 2}, {"Paviq", 3}}),
          idNumber(25, 620, 109),
          {&CDEVINFO_DESCR, "DESCR", CTRL_TEXT_BOX, "", 53, 618,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0},
            {ATTR_TEXT_BGCOLOR, 0xFFFFCC}, {ATTR_HEIGHT, 21}, {ATTR_WIDTH, 112}}},
          value(&CDEVINFO_CONFIGDATE, "CONFIGDATE", "1.1.2000", 82, 612),
          value(&CDEVINFO_CONFIGTIME, "CONFIGTIME", "09.00.00", 82, 682),
          value(&CDEVINFO_VERSION, "VERSION", "1.00.0000", 152, 662),
          numeric(&CDEVINFO_NLB, "NLB", 221, 634, VAL_HOT, VAL_INTEGER, -2147483647.0, 2147483647.0, 74),
          numeric(&CDEVINFO_DEVADDR, "DEVADDR", 340, 205, VAL_INDICATOR, VAL_UNSIGNED_SHORT_INTEGER, 0, 255, 80),
          ring(&CDEVINFO_BAUD, "BAUD", 371, 205, VAL_INDICATOR, VAL_UNSIGNED_INTEGER,
               {{"9600", 9600}, {"14400", 14400}, {"19200", 19200}, {"38400", 38400}, {"56000", 56000},
                {"57600", 57600}, {"115200", 115200}, {"128000", 128000}}),
          ring(&CDEVINFO_PARITY, "PARITY", 401, 205, VAL_INDICATOR, VAL_INTEGER, {{"none", 0}, {"odd", 2}, {"even", 3}}),
          ring(&CDEVINFO_DATA, "DATA", 431, 205, VAL_INDICATOR, VAL_INTEGER, {{"7", 7}, {"8", 8}}),
          ring(&CDEVINFO_STOP, "STOP", 461, 205, VAL_INDICATOR, VAL_INTEGER, {{"1", 1}, {"2", 2}}),
          check(&CDEVINFO_TWOCURR, "TWOCURR", 337, 352),
          check(&CDEVINFO_SINGLCURR, "SINGLCURR", 357, 352),
          check(&CDEVINFO_HIVOLT, "HIVOLT", 377, 352),
          check(&CDEVINFO_OUT1, "OUT1", 397, 352),
          check(&CDEVINFO_OUT2, "OUT2", 417, 352),
          check(&CDEVINFO_SSR, "SSR", 437, 352),
      },
      {}, {}};
  return s;
}

// Each build uses the same spec and so the same id ints; two copies of the page open at once would
// share one set of ids.
int BuildCDEVINFO(int parent) { return builder::buildPanel(cdevinfoPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
