// The two-wire line compensation window CWIRE (275 x 375, centred on the screen): the input
// switch and its line resistance, the progress bar with the transfer lamp, start and return.
// Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/cwire_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CWIRE_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
const CallbackRef kCm{"cmCWIRE"};
constexpr Centring kCentre = Centring::Both;

ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width) {
  return kit::text(g, name, t, top, left, width, nullptr, true);
}
using kit::frame;
// Esc operates only the return button, so the key never starts a compensation.
ControlSpec button(int *g, const char *name, const char *label, int top, int left, bool esc) {
  ControlSpec c = kit::button(g, name, label, top, left, 100, 24, kCm);
  if (esc)
    c.ops.push_back({ATTR_SHORTCUT_KEY, VAL_ESC_VKEY});
  return c;
}

} // namespace

const PanelSpec &cwireSpec() {
  static const PanelSpec s{
      "CWIRE", &paviConfigFrame(), "Leitungsabgleich", 0, 0, 275, 375,
      {{ATTR_BACKCOLOR, kFace}},
      {
          frame(&CWIRE_DECORATION_2, "DECORATION_2", 12, 12, 112, 351),
          frame(&CWIRE_DECORATION_3, "DECORATION_3", 134, 12, 128, 351),
          text(&CWIRE_STRINP, "STRINP", "Eingang", 30, 28, 170),
          {&CWIRE_INPINDEX, "INPINDEX", CTRL_BINARY_SWITCH, "", 24, 230,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 30}, {ATTR_WIDTH, 60}}},
          text(&CWIRE_STRR, "STRR", "Leitungswiderstand", 78, 28, 170),
          {&CWIRE_RESISTANCE, "RESISTANCE", CTRL_NUMERIC, "", 76, 206,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_INDICATOR},
            {ATTR_LABEL_VISIBLE, 0}, {ATTR_PRECISION, 3}, {ATTR_SHOW_INCDEC_ARROWS, 0}, {ATTR_WIDTH, 100}}},
          text(&CWIRE_STROHM, "STROHM", "Ohm", 78, 312, 40),
          {&CWIRE_STATUS, "STATUS", CTRL_NUMERIC_HSLIDE, "", 150, 28,
           {{ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_INDICATOR}, {ATTR_LABEL_VISIBLE, 0},
            {ATTR_MIN_VALUE, 0}, {ATTR_MAX_VALUE, 100}, {ATTR_HEIGHT, 20},
            {ATTR_WIDTH, 318}}},
          {&CWIRE_LED, "LED", CTRL_ROUND_LED, "", 186, 28,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 16}, {ATTR_WIDTH, 16}}},
          text(&CWIRE_RS485, "RS485", "RS485", 185, 50, 60),
          button(&CWIRE_START, "START", "__Start", 222, 40, false),
          button(&CWIRE_RETURN, "RETURN", "__Return", 222, 235, true),
          {&CWIRE_TIMER, "TIMER", CTRL_TIMER, "", 0, 0,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}}},
      },
      {}, {}, &kCentre};
  return s;
}

int BuildCWIRE(int parent) {
  const int panel = builder::buildPanel(cwireSpec(), parent, paviCallbacks());
  if (panel > 0) { // the switch's position texts, which the frame's switch kind does not take
    SetCtrlAttribute(panel, CWIRE_INPINDEX, ATTR_OFF_TEXT, "1");
    SetCtrlAttribute(panel, CWIRE_INPINDEX, ATTR_ON_TEXT, "2");
    SetCtrlAttribute(panel, CWIRE_TIMER, ATTR_INTERVAL, 2.0);
    SetCtrlAttribute(panel, CWIRE_TIMER, ATTR_ENABLED, 0);
  }
  return panel;
}

} // namespace qxm::pavi
