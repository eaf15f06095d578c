// The logger-state panel VLOGSTAT: the seven partition rows, the memory box, the status LED
// and the read timer. Reviewed data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/vlogstat.h"

#include "visu_frame.h"

#include <cstring>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ui/constants.h"
#include "makers.h"

#define QXM_OSTRA_PANEL VLOGSTAT
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;
const Op kCallback{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmVLOGSTAT"}};

using Named = NamedControl;
#define QXM_VLOGSTAT_NAMED(n) {#n, &VLOGSTAT_##n},
const Named kControls[] = {QXM_VLOGSTAT_CONTROLS(QXM_VLOGSTAT_NAMED)};
#undef QXM_VLOGSTAT_NAMED

// The number at the end of a row control's name (1-7), 0 for another name.
int rowOf(const std::string &name, const char *prefix) {
  const std::size_t k = std::strlen(prefix);
  if (name.size() != k + 1 || name.compare(0, k, prefix) != 0 || name[k] < '1' || name[k] > '7')
    return 0;
  return name[k] - '0';
}

ControlSpec text(const Named &c, const char *value, int top, int left, int height, int width, bool bold) {
  return makers::control(CTRL_TEXT_MSG, c.global, c.name, "", top, left,
                         {kCallback,
                          {ATTR_TEXT_FONT, bold ? "NIDialog" : "NIAppMetaFont"},
                          {ATTR_TEXT_POINT_SIZE, 12},
                          {ATTR_TEXT_BOLD, bold ? Value{1} : Value{Omit{}}},
                          {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                          {ATTR_DFLT_VALUE, value},
                          {ATTR_HEIGHT, height},
                          {ATTR_WIDTH, width}});
}

ControlSpec button(const Named &c, const char *label, int top, int left, int width, bool hidden, bool dimmed) {
  return makers::control(CTRL_SQUARE_COMMAND_BUTTON, c.global, c.name, label, top, left,
                         {.visible = makers::when(hidden, 0),
                          .dimmed = makers::when(dimmed, 1),
                          .labelFont = "NIDialog",
                          .labelPointSize = 12,
                          .labelBold = makers::when(!dimmed, 1),
                          .value = 0,
                          .buttonColour = 0xCCFFCC,
                          .height = 25,
                          .width = width,
                          .other = {kCallback}});
}

ControlSpec led(const Named &c, int top, int left, int size) {
  return makers::control(CTRL_ROUND_LED, c.global, c.name, "", top, left,
                         {kCallback,
                          {ATTR_DFLT_VALUE, 0},
                          {ATTR_ON_COLOR, 0x00CC00},
                          {ATTR_OFF_COLOR, 0xC0C0C0},
                          {ATTR_HEIGHT, size},
                          {ATTR_WIDTH, size},
                          {ATTR_LABEL_VISIBLE, 0},
                          {ATTR_LABEL_TOP, top - 16},
                          {ATTR_LABEL_LEFT, left - 23}});
}

ControlSpec frame(const Named &c, int top, int left, int height, int width, bool outer) {
  // The row frames take a style of their own, drawn as an outline, so that the partition
  // titles behind them stay visible.
  ControlSpec s{c.global, c.name, outer ? CTRL_BOX_DECORATION : CTRL_FRAME_DECORATION, "", top, left, {}};
  if (outer)
    s.ops.push_back(kCallback);
  s.ops.push_back({ATTR_FRAME_COLOR, kFace});
  s.ops.push_back({ATTR_HEIGHT, height});
  s.ops.push_back({ATTR_WIDTH, width});
  return s;
}

ControlSpec fillBar(const Named &c, int top) {
  return makers::control(CTRL_NUMERIC_HSLIDE, c.global, c.name, "%", top, 291,
                         {kCallback,
                          {ATTR_CTRL_MODE, VAL_INDICATOR},
                          {ATTR_DATA_TYPE, VAL_FLOAT},
                          {ATTR_MIN_VALUE, 0.0},
                          {ATTR_MAX_VALUE, 100.0},
                          {ATTR_INCR_VALUE, 1.0},
                          {ATTR_PRECISION, 0},
                          {ATTR_FRAME_COLOR, kFace},
                          {ATTR_LABEL_WIDTH, 11},
                          {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                          {ATTR_TEXT_BGCOLOR, kFace},
                          {ATTR_DFLT_VALUE, 0.0},
                          {ATTR_HEIGHT, 14},
                          {ATTR_WIDTH, 108},
                          {ATTR_LABEL_TOP, top + 15},
                          {ATTR_LABEL_LEFT, 291 + 45},
                          {OP_RAMP, Ramp{0xFF0000, 0, 0}}});
}

ControlSpec field(const Named &c, int top) {
  return makers::control(CTRL_STRING, c.global, c.name, "", top, 411,
                         {.mode = VAL_INDICATOR,
                          .labelBackground = kFace,
                          .textBackground = kFace,
                          .value = "",
                          .frameColour = kFace,
                          .width = 75,
                          .labelTop = top - 21,
                          .labelLeft = 411});
}

ControlSpec check(const Named &c, const char *label, int top, int left, int labelWidth, bool faced) {
  return makers::control(CTRL_CHECK_BOX, c.global, c.name, label, top, left,
                         {kCallback,
                          {ATTR_DIMMED, 1},
                          // The labels keep the view's own colour and font.
                          {ATTR_LABEL_COLOR, Omit{}},
                          {ATTR_LABEL_FONT, Omit{}},
                          {ATTR_LABEL_POINT_SIZE, Omit{}},
                          {ATTR_LABEL_BOLD, Omit{}},
                          {ATTR_DFLT_VALUE, 0},
                          {ATTR_ON_COLOR, 0xFFFFFF},
                          {ATTR_OFF_COLOR, 0xFFFFFF},
                          {ATTR_HEIGHT, 13},
                          {ATTR_WIDTH, 13},
                          {ATTR_LABEL_WIDTH, labelWidth},
                          {ATTR_LABEL_BGCOLOR, faced ? kFace : VAL_TRANSPARENT},
                          {ATTR_LABEL_TOP, top - 1},
                          {ATTR_LABEL_LEFT, left + 16}});
}

// Top of partition row n (1-7): the rows are 50 apart from 60.
constexpr int rowTop(int n) { return 60 + 50 * (n - 1); }

ControlSpec describeControl(const Named &c) {
  const std::string name = c.name;
  struct Text {
    const char *name, *value;
    int top, left, height, width;
    bool bold;
  };
  static const Text kTexts[] = {{"STRLASTEVENT", "Letztes Ereignis", 34, 413, 15, 93, true},
                                {"STRMEM", "Speicher", 34, 293, 15, 53, true},
                                {"STRMEMORY", "Memory", 411, 15, 15, 46, true},
                                {"STRLOGSTAT", "Logger Status", 20, 15, 15, 82, true},
                                {"SDISTURB", "St\xF6rschreiber", 371, 56, 17, 77, false},
                                {"SOPERATOR", "Operatorliste", 320, 56, 17, 74, false},
                                {"SEVENTS", "Alarme, Ereignisse", 269, 56, 17, 108, false},
                                {"STRINTERF", "Interface", 20, 614, 15, 54, true},
                                {"SMETERS", "Z\xE4hler", 222, 56, 17, 38, false},
                                {"SMINMAX", "Extremwerte", 170, 56, 17, 71, false},
                                {"SMEAN2", "Mittelwerte", 120, 56, 17, 61, false},
                                {"SMEAN1", "Leistungsmittelwerte", 70, 56, 17, 118, false}};
  for (const Text &t : kTexts)
    if (name == t.name)
      return text(c, t.value, t.top, t.left, t.height, t.width, t.bold);
  if (name == "DECORATION_15")
    return frame(c, 10, 3, 495, 745, true);
  if (name == "DECORATION")
    return frame(c, rowTop(1), 11, 50, 730, false);
  if (name.rfind("DECORATION_", 0) == 0) {
    const int k = std::stoi(name.substr(11));
    if (k == 22)
      return frame(c, 410, 11, 86, 500, false);
    return frame(c, rowTop(k - 14), 11, 50, 730, false);
  }
  // LED rows sit at 69, 119, 171, 219, 269, 319, 369 (row 3 two lower).
  if (int n = rowOf(name, "LED"))
    return led(c, rowTop(n) + 9 + (n == 3 ? 2 : 0), 23, 20);
  if (name == "LED")
    return led(c, 15, 703, 24);
  if (name == "TIMER")
    return makers::control(CTRL_TIMER, c.global, c.name, "", 4, 515,
                           {kCallback,
                            {ATTR_INTERVAL, 2.0},
                            {ATTR_ENABLED, 0},
                            {ATTR_LABEL_VISIBLE, 0},
                            {ATTR_LABEL_TOP, 4 - 13},
                            {ATTR_LABEL_LEFT, 515 - 5}});
  if (name == "CLOSE")
    return button(c, "schliessen", 467, 562, 90, false, false);
  if (int n = rowOf(name, "START"))
    return button(c, "start", rowTop(n) + 13, 490, 65, n == 5 || n == 6, true);
  if (int n = rowOf(name, "STOP"))
    return button(c, "stopp", rowTop(n) + 13, 561, 77, false, true);
  if (int n = rowOf(name, "RESET"))
    return button(c, "reset", rowTop(n) + 13, 645, 90, false, true);
  if (int n = rowOf(name, "MEM"))
    return fillBar(c, rowTop(n) + 12);
  if (int n = rowOf(name, "SDATE"))
    return field(c, rowTop(n) + 4);
  if (int n = rowOf(name, "STIME"))
    return field(c, rowTop(n) + 24);
  if (int n = rowOf(name, "OK"))
    return check(c, "OK", rowTop(n) + 28, 368, 18, false);
  struct Box {
    const char *name;
    int row;
  };
  static const Box kConfigured[] = {{"CFGMEAN1", 1}, {"CFGMEAN2", 2},  {"CFGMINMAX", 3},
                                    {"CFGMETER", 4}, {"CFGEVENTS", 5}, {"CFGDISTURB", 7}};
  for (const Box &b : kConfigured)
    if (name == b.name)
      return check(c, "konfiguriert", rowTop(b.row) + 29, 58, 55, false);
  if (name == "CHKMEMOK")
    return check(c, "OK", 437, 31, 18, true);
  if (name == "CHKREADY")
    return check(c, "betriebsbereit", 477, 291, 66, true);
  if (name == "CHKERR")
    return check(c, "defekt, ung\xFCltig", 457, 291, 76, true);
  if (name == "CHKWRPROTECT")
    return check(c, "Schreibschutz", 437, 291, 70, true);
  return check(c, "vorhanden", 419, 291, 54, true); // CHKAVAILABLE
}

PanelSpec describe() {
  PanelSpec p{"VLOGSTAT", &visuLogStatFrame(), "Analogeing\xE4nge / Analogausg\xE4nge", 62, 180, 511, 750, {}, {}, {},
              {}};
  p.head = {
      {ATTR_CONSTANT_NAME, "VLOGSTAT"},
      {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"visuCallb"}},
      {ATTR_FRAME_COLOR, 0xC0C0C0, When::Child},
      {ATTR_BACKCOLOR, kFace},
      {ATTR_TITLEBAR_VISIBLE, 0},
      {ATTR_TITLEBAR_THICKNESS, 21, When::Child},
      {ATTR_TITLE_BACKCOLOR, 0xFFCC66, When::Child},
      {ATTR_TITLE_FONT, "VAL_DIALOG_FONT", When::Child},
      {ATTR_TITLE_POINT_SIZE, 14, When::Child},
      {ATTR_TITLE_BOLD, 1, When::Child},
      {ATTR_MIN_HEIGHT_FOR_SCALING, 200},
      {ATTR_MIN_WIDTH_FOR_SCALING, 300},
  };
  for (const Named &c : kControls)
    p.controls.push_back(describeControl(c));
  const char *z[] = {
      "OK7",           "OK6",           "OK5",           "OK4",           "OK3",           "OK2",
      "OK1",           "CFGDISTURB",    "CFGEVENTS",     "CFGMETER",      "CFGMINMAX",     "CFGMEAN2",
      "CFGMEAN1",      "CHKREADY",      "CHKMEMOK",      "CHKERR",        "CHKWRPROTECT",  "CHKAVAILABLE",
      "STRMEMORY",     "DECORATION_22", "MEM7",          "MEM6",          "MEM5",          "MEM4",
      "MEM3",          "MEM2",          "STRLASTEVENT",  "STRMEM",        "STIME7",        "SDATE7",
      "STIME6",        "SDATE6",        "STIME5",        "SDATE5",        "STIME4",        "SDATE4",
      "STIME3",        "SDATE3",        "STIME2",        "SDATE2",        "STIME1",        "SDATE1",
      "RESET7",        "STOP7",         "RESET4",        "RESET3",        "RESET2",        "RESET1",
      "STOP4",         "STOP3",         "STOP2",         "STOP1",         "START7",        "START6",
      "START5",        "START4",        "START3",        "START2",        "START1",        "MEM1",
      "LED7",          "LED6",          "LED5",          "LED4",          "LED3",          "LED2",
      "LED1",          "DECORATION_21", "DECORATION_20", "DECORATION_19", "DECORATION_18", "DECORATION_17",
      "DECORATION_16", "DECORATION",    "SDISTURB",      "SOPERATOR",     "SEVENTS",       "SMETERS",
      "SMINMAX",       "SMEAN2",        "SMEAN1",        "STRLOGSTAT",    "STRINTERF",     "LED",
      "TIMER",         "CLOSE",         "DECORATION_15"};
  static_assert(std::size(z) == 87);
  placeInZOrder(p, {std::begin(z), std::end(z)});
  return p;
}

} // namespace

const PanelSpec &vlogstatPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildVLOGSTAT(int parent) { return qxm::ostra::makers::build(qxm::ostra::vlogstatPanel(), parent); }
