// The meter window VMETER (300 x 444) and the simulation window SIMU (243 x 468), as data.
// Texts are Windows-1252; widths hold the longest language texts of their words.
#include "qxm/pavi/panels/meter_simu_panel.h"

#include "qxm/pavi/panels/panel_kit.h"

#include "qxm/pavi/visu/visu.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>

#include <limits>
#include <vector>

#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_VMETER_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_SIMU_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using namespace kit;
const CallbackRef kMeter{"cmVMETER"}, kSimu{"cmSIMU"};

ControlSpec text(int *g, const char *name, const char *value, int top, int left, int width, int height, int size,
                 bool bold, const CallbackRef *cb = nullptr) {
  std::vector<Op> ops = {{ATTR_TEXT_FONT, kFont},        {ATTR_TEXT_POINT_SIZE, size},
                         {ATTR_TEXT_BOLD, bold ? 1 : 0}, {ATTR_TEXT_BGCOLOR, kTransparent},
                         {ATTR_HEIGHT, height},          {ATTR_WIDTH, width}};
  if (cb)
    ops.insert(ops.begin(), {ATTR_CALLBACK_FUNCTION_POINTER, *cb});
  return {g, name, CTRL_TEXT_MSG, value, top, left, std::move(ops)};
}
ControlSpec button(int *g, const char *name, const char *caption, int top, int left, int width, const CallbackRef &cb,
                   bool esc = false) {
  std::vector<Op> ops = {
      {ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_LABEL_FONT, kFont}, {ATTR_LABEL_POINT_SIZE, 14}, {ATTR_LABEL_BOLD, 1},
      {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},    {ATTR_HEIGHT, 26},        {ATTR_WIDTH, width}};
  if (esc)
    ops.insert(ops.begin() + 1, {ATTR_SHORTCUT_KEY, VAL_ESC_VKEY});
  return {g, name, CTRL_SQUARE_COMMAND_BUTTON, caption, top, left, std::move(ops)};
}
ControlSpec numeric(int *g, const char *name, int top, int left, int width, int type, int precision,
                    const CallbackRef &cb) {
  return {g,
          name,
          CTRL_NUMERIC,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cb},
           {ATTR_DATA_TYPE, type},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_TEXT_FONT, kFont},
           {ATTR_TEXT_POINT_SIZE, 16},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_MAX_VALUE, kInf},
           {ATTR_MIN_VALUE, -kInf},
           {ATTR_INCR_VALUE, 1.0},
           {ATTR_PRECISION, precision},
           {ATTR_DFLT_VALUE, 0.0},
           {ATTR_SHOW_INCDEC_ARROWS, 0},
           // The height a 16-point value needs.
           {ATTR_HEIGHT, 25},
           {ATTR_WIDTH, width},
           {ATTR_LABEL_VISIBLE, 0}}};
}

ControlSpec dimmed(ControlSpec c) {
  c.ops.push_back({ATTR_DIMMED, 1});
  return c;
}

std::vector<ControlSpec> meterControls() {
  return {
      button(&VMETER_RESET, "RESET", "__Reset", 112, 62, 80, kMeter),
      button(&VMETER_START, "START", "__Start", 229, 169, 80, kMeter),
      dimmed(button(&VMETER_STOP, "STOP", "__Stop", 229, 258, 80, kMeter)),
      shownOnly(numeric(&VMETER_MVAL, "MVAL", 77, 57, 206, VAL_DOUBLE, 2, kMeter)),
      button(&VMETER_CLOSE, "CLOSE", "__Return", 229, 347, 80, kMeter, true),
      shownOnly(stringField(&VMETER_TIME, "TIME", "Time", 190, 259, 227, &kMeter)),
      shownOnly(stringField(&VMETER_DATE, "DATE", "Date", 190, 139, 107, &kMeter)),
      // Wide enough for a prefixed energy unit ("kvarh", "GWh").
      text(&VMETER_UNIT, "UNIT", "kWh", 84, 272, 90, 15, 12, false),
      box(&VMETER_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 12, 12, 426, 251),
      box(&VMETER_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, 63, 33, 380, 85),
      text(&VMETER_STRMETER, "STRMETER", "Z\xE4hler", 29, 30, 120, 15, 12, true),
      led(&VMETER_LED, "LED", 230, 21, 24, 0x00CC00, 0xC0C0C0, nullptr),
      {&VMETER_SLIDE,
       "SLIDE",
       CTRL_NUMERIC_HSLIDE,
       "",
       270,
       10,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kMeter},
        {ATTR_DATA_TYPE, VAL_INTEGER},
        {ATTR_FRAME_COLOR, kFace},
        {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_MAX_VALUE, 10},
        {ATTR_MIN_VALUE, 0},
        {ATTR_INCR_VALUE, 1},
        {ATTR_PRECISION, 0},
        {ATTR_DFLT_VALUE, 0},
        {ATTR_HEIGHT, 11},
        {ATTR_WIDTH, 428},
        {ATTR_LABEL_VISIBLE, 0}}},
      {&VMETER_TIMER,
       "TIMER",
       CTRL_TIMER,
       "",
       173,
       46,
       {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmTimerVMETER"}}, {ATTR_ENABLED, 0}}},
      text(&VMETER_STRINTERF, "STRINTERF", "Interface", 233, 52, 112, 18, 14, true, &kMeter),
  };
}

std::vector<ControlSpec> simuControls() {
  return {
      numeric(&SIMU_OUT1, "OUT1", 62, 72, 90, VAL_FLOAT, 3, kSimu),
      numeric(&SIMU_OUT2, "OUT2", 62, 292, 90, VAL_FLOAT, 3, kSimu),
      text(&SIMU_UNIT1, "UNIT1", "mA", 67, 167, 40, 18, 14, true),
      text(&SIMU_UNIT2, "UNIT2", "mA", 67, 387, 40, 18, 14, true),
      text(&SIMU_STROUT1, "STROUT1", "Ausgang", 30, 46, 120, 18, 14, true),
      text(&SIMU_STR1, "STR1", "1", 30, 173, 12, 18, 14, true),
      text(&SIMU_STROUT2, "STROUT2", "Ausgang", 30, 266, 120, 18, 14, true),
      text(&SIMU_STR2, "STR2", "2", 30, 393, 12, 18, 14, true),
      led(&SIMU_RELAIS, "RELAIS", 137, 44, 20, 0x8CFF00, kFace, &kSimu),
      text(&SIMU_STRRELAIS, "STRRELAIS", "Relais", 136, 73, 200, 18, 14, true),
      button(&SIMU_STOPSIMU, "STOPSIMU", "__Simulation beenden", 193, 42, 221, kSimu),
      // Only Return answers Esc: it ends every simulation and hides the window.
      button(&SIMU_RETURN, "RETURN", "__Return", 193, 352, 80, kSimu, true),
      box(&SIMU_DECORATION_6, "DECORATION_6", CTRL_BOX_DECORATION, 12, 12, 451, 108),
      box(&SIMU_DECORATION_3, "DECORATION_3", CTRL_FRAME_DECORATION, 23, 28, 200, 80),
      box(&SIMU_DECORATION_4, "DECORATION_4", CTRL_FRAME_DECORATION, 23, 248, 200, 80),
      box(&SIMU_DECORATION_8, "DECORATION_8", CTRL_BOX_DECORATION, 123, 12, 451, 46),
      box(&SIMU_DECORATION_7, "DECORATION_7", CTRL_BOX_DECORATION, 173, 12, 451, 60),
  };
}

} // namespace

const PanelSpec &vmeterSpec() {
  static const PanelSpec s{
      "VMETER",
      &paviMeterFrame(),
      "Z\xE4hler",
      83,
      559,
      300,
      444,
      {{ATTR_CONSTANT_NAME, "VMETER"},
       {ATTR_BACKCOLOR, kFace},
       {ATTR_BACKCOLOR, kFace, When::Child},
       {ATTR_FRAME_COLOR, kFace, When::Child},
       {ATTR_FRAME_STYLE, 0, When::Child}},
      meterControls(),
      // Each moved to the back in turn: the box lies behind every other control.
      {{"DECORATION", 14}, {"DECORATION_7", 14}},
      {{"RESET", 0}, {"START", 1}, {"STOP", 2}, {"MVAL", 3}, {"CLOSE", 4}, {"TIME", 5}, {"DATE", 6}},
  };
  return s;
}

const PanelSpec &simuSpec() {
  static const PanelSpec s{
      "SIMU",
      &paviSimuFrame(),
      "Simulation",
      0,
      0,
      243,
      468,
      {{ATTR_CONSTANT_NAME, "SIMU"},
       {ATTR_BACKCOLOR, kFace},
       {ATTR_FRAME_COLOR, kFace, When::Child},
       {ATTR_FRAME_STYLE, 0, When::Child}},
      simuControls(),
      // Each moved to the back in turn: the boxes end up behind the frames and the controls.
      {{"DECORATION_3", 16}, {"DECORATION_4", 16}, {"DECORATION_6", 16}, {"DECORATION_8", 16}, {"DECORATION_7", 16}},
      {{"OUT1", 0}, {"OUT2", 1}, {"STOPSIMU", 2}, {"RETURN", 3}},
  };
  return s;
}

const builder::CallbackTable &meterSimuCallbacks() {
  static const builder::CallbackTable t = {
      {"cmVMETER", &cmVMETER, nullptr},
      {"cmTimerVMETER", &cmTimerVMETER, nullptr},
      {"cmSIMU", &cmSIMU, nullptr},
  };
  return t;
}

int BuildVMETER(int parent) { return builder::buildPanel(vmeterSpec(), parent, meterSimuCallbacks()); }
int BuildSIMU(int parent) { return builder::buildPanel(simuSpec(), parent, meterSimuCallbacks()); }

} // namespace qxm::pavi
