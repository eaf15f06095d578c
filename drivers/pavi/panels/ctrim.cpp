// The output trim window CTRIM (330 x 470, centred on the screen): the output switch with the
// transfer lamp, the tab control with the trim values (CTRIM_CFG) and the two-point procedure
// (CTRIM_ACT, a small table: set buttons and set values, readings, units; reset and
// calculate), and the close button. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/ctrim_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/ui.h>

#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CTRIM_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_CTRIM_CFG_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_CTRIM_ACT_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
const CallbackRef kCm{"cmCTRIM"};
const CallbackRef kCmCfg{"cmCTRIM_CFG"};
const CallbackRef kCmAct{"cmCTRIM_ACT"};
constexpr Centring kCentre = Centring::Both;

ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, const CallbackRef &cb,
                 bool bold = false) {
  return kit::text(g, name, t, top, left, width, &cb, bold);
}
using kit::frame;
ControlSpec button(int *g, const char *name, const char *label, int top, int left, int width, const CallbackRef &cb,
                   bool dimmed) {
  ControlSpec c = kit::button(g, name, label, top, left, width, 24, cb);
  c.ops.insert(c.ops.begin() + 1, {ATTR_DIMMED, dimmed ? 1 : 0});
  return c;
}
ControlSpec number(int *g, const char *name, int top, int left, int width, double value, const CallbackRef &cb,
                   bool dimmed, const char *label = "", double min = 0, double max = 0) {
  ControlSpec c{g, name, CTRL_NUMERIC, label, top, left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DIMMED, dimmed ? 1 : 0}, {ATTR_DATA_TYPE, VAL_FLOAT},
                 {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_PRECISION, 3},
                 {ATTR_INCR_VALUE, 1.0}, {ATTR_DFLT_VALUE, value}, {OP_DEFAULT, 1}, {ATTR_WIDTH, width}}};
  if (min < max) {
    c.ops.push_back({ATTR_MIN_VALUE, min});
    c.ops.push_back({ATTR_MAX_VALUE, max});
  }
  if (*label) // the unit right of the field
    return kit::labelBeside(std::move(c), left + width + 6, top);
  c.ops.push_back({ATTR_LABEL_VISIBLE, 0});
  return c;
}

TabPageSpec page(const PanelSpec &p, const char *label) { return {&p, {{ATTR_LABEL_TEXT, label}}}; }

} // namespace

const PanelSpec &ctrimCfgSpec() {
  static const PanelSpec s{
      "CTRIM_CFG", &paviConfigFrame(), "", 0, 0, 185, 446,
      {{ATTR_BACKCOLOR, kFace}},
      {
          frame(&CTRIM_CFG_DECORATION, "DECORATION", 10, 10, 160, 206),
          frame(&CTRIM_CFG_DECORATION_2, "DECORATION_2", 10, 230, 160, 206),
          text(&CTRIM_CFG_STROFS, "STROFS", "Offset", 30, 26, 180, kCmCfg, true),
          number(&CTRIM_CFG_OFS, "OFS", 80, 40, 110, 0.0, kCmCfg, false, "%", -10.0, 10.0),
          text(&CTRIM_CFG_STRGAIN, "STRGAIN", "GAIN", 30, 246, 180, kCmCfg, true),
          number(&CTRIM_CFG_GAIN, "GAIN", 80, 260, 110, 100.0, kCmCfg, false, "%", 90.0, 110.0),
      },
      {}, {}};
  return s;
}

const PanelSpec &ctrimActSpec() {
  static const PanelSpec s{
      "CTRIM_ACT", &paviConfigFrame(), "", 0, 0, 185, 446,
      {{ATTR_BACKCOLOR, kFace}},
      {
          frame(&CTRIM_ACT_DECORATION, "DECORATION", 4, 4, 176, 438),
          frame(&CTRIM_ACT_DECORATION_3, "DECORATION_3", 8, 106, 124, 178),
          frame(&CTRIM_ACT_DECORATION_4, "DECORATION_4", 8, 288, 124, 150),
          frame(&CTRIM_ACT_DECORATION_5, "DECORATION_5", 136, 8, 40, 430),
          frame(&CTRIM_ACT_DECORATION_6, "DECORATION_6", 8, 8, 124, 94),
          text(&CTRIM_ACT_STRSET, "STRSET", "Wert am Ausgang vorgeben", 14, 110, 172, kCmAct, true),
          text(&CTRIM_ACT_STRMEASURE, "STRMEASURE", "Messen", 14, 292, 142, kCmAct, true),
          text(&CTRIM_ACT_STRSTART, "STRSTART", "Anfangswert", 56, 12, 90, kCmAct),
          button(&CTRIM_ACT_START, "START", "__Vorgabe", 53, 112, 90, kCmAct, true),
          text(&CTRIM_ACT_STARTCFG, "STARTCFG", ". . .", 56, 206, 74, kCmAct),
          number(&CTRIM_ACT_STARTVALUE, "STARTVALUE", 54, 294, 90, 0.0, kCmAct, true),
          text(&CTRIM_ACT_STRUNIT1, "STRUNIT1", "mA", 56, 390, 44, kCmAct),
          text(&CTRIM_ACT_STREND, "STREND", "Endwert", 96, 12, 90, kCmAct),
          button(&CTRIM_ACT_END, "END", "__Vorgabe", 93, 112, 90, kCmAct, true),
          text(&CTRIM_ACT_ENDCFG, "ENDCFG", ". . .", 96, 206, 74, kCmAct),
          number(&CTRIM_ACT_ENDVALUE, "ENDVALUE", 94, 294, 90, 0.0, kCmAct, true),
          text(&CTRIM_ACT_STRUNIT2, "STRUNIT2", "mA", 96, 390, 44, kCmAct),
          text(&CTRIM_ACT_STROFSGAIN, "STROFSGAIN", "Offset, Gain", 147, 12, 96, kCmAct),
          button(&CTRIM_ACT_RESET, "RESET", "__Reset", 144, 112, 90, kCmAct, false),
          button(&CTRIM_ACT_CALC, "CALC", "__Berechnen", 144, 294, 110, kCmAct, true),
          {&CTRIM_ACT_STATE, "STATE", CTRL_NUMERIC, "", 150, 420,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCmAct}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_MIN_VALUE, 0},
            {ATTR_MAX_VALUE, 2147483647}, {ATTR_DFLT_VALUE, 0}, {OP_DEFAULT, 1}, {ATTR_WIDTH, 20},
            {ATTR_LABEL_VISIBLE, 0}, {ATTR_VISIBLE, 0}}},
      },
      {}, {}};
  return s;
}

const PanelSpec &ctrimSpec() {
  static const PanelSpec s{
      "CTRIM", &paviConfigFrame(), "Trimmung", 0, 0, 330, 470,
      {{ATTR_BACKCOLOR, kFace}},
      {
          button(&CTRIM_OK, "OK", "__Schliessen", 292, 165, 140, kCm, false),
          {&CTRIM_LED, "LED", CTRL_ROUND_LED, "", 27, 420,
           {{ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 16}, {ATTR_WIDTH, 16}}},
          frame(&CTRIM_DECORATION_3, "DECORATION_3", 10, 10, 50, 450),
          text(&CTRIM_STRKANAL, "STRKANAL", "Ausgang", 26, 26, 160, kCm, true),
          {&CTRIM_OUTINDEX, "OUTINDEX", CTRL_BINARY_SWITCH, "", 20, 200,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_CTRL_MODE, VAL_HOT},
            {ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 30}, {ATTR_WIDTH, 60}}},
          {&CTRIM_TAB, "TAB", CTRL_TAB, "", 70, 10, {{ATTR_HEIGHT, 210}, {ATTR_WIDTH, 450}, {OP_TAB_PAGES, 1}}, {},
           nullptr, {page(ctrimCfgSpec(), "Parameter"), page(ctrimActSpec(), "Ablauf")}},
      },
      {}, {}, &kCentre};
  return s;
}

int BuildCTRIM_CFG(int parent) { return builder::buildPanel(ctrimCfgSpec(), parent, paviCallbacks()); }
int BuildCTRIM_ACT(int parent) { return builder::buildPanel(ctrimActSpec(), parent, paviCallbacks()); }

int BuildCTRIM(int parent) {
  const int panel = builder::buildPanel(ctrimSpec(), parent, paviCallbacks());
  if (panel > 0) { // the switch's position texts, which the frame's switch kind does not take
    SetCtrlAttribute(panel, CTRIM_OUTINDEX, ATTR_OFF_TEXT, "1");
    SetCtrlAttribute(panel, CTRIM_OUTINDEX, ATTR_ON_TEXT, "2");
  }
  return panel;
}

} // namespace qxm::pavi
