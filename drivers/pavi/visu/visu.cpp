// The measured-value window VISU: sampling into the record's history, the host exchange of
// the samples (parameter kind 1), and what the panel shows of them.
#define QXM_BUILDING_DRIVER 1
#include "qxm/pavi/visu/visu.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/panels/visu_panel.h"
#include "shown.h"

#include <qxm/core/range.h>
#include <qxm/abi/device.h> // TemperatureUnitCode
#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/events.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <new>
#include <string_view>

namespace qxm::pavi {

void confcallbNotifyPanel(DeviceConfig *record, int kind, int event);

namespace fw = qxm::framework;

namespace {

constexpr int kActionReport = 4, kActionReserve = 8, kActionDone = 9;
constexpr int kFamily = 5;
constexpr int kVariant200 = 0x200;

std::uint16_t tw(int code) { return static_cast<std::uint16_t>(0x100 | code); }

int variantOf(std::uint16_t typeWord) { return typeWord & 0xF00; }

PaviVisuSample *sampleAt(DeviceConfig *r, int i) {
  return reinterpret_cast<PaviVisuSample *>(r->visu.history.record(i));
}

// The work arrays follow the history's room; false when they could not be had.
bool growWork(PaviVisuState &v) {
  const auto cap = static_cast<std::size_t>(v.history.capacity());
  try {
    if (v.plot.size() < 2 * cap)
      v.plot.resize(2 * cap);
    if (v.lanes.size() < cap)
      v.lanes.resize(cap);
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

void releaseAll(PaviVisuState &v) {
  v.drawn.count = 0;
  v.history.clear();
  v.plot = {};
  v.lanes = {};
  v.sampleCount = 0;
}

int view(int panel) {
  int v = -1;
  GetCtrlVal(panel, VISU_VISUTYPE, &v);
  return v;
}

float scaledInput(const PaviVisuSample &s, int i) { return cmeasScaleInput(s.input[i], s.measType[i]); }
float scaledCombination(const PaviVisuSample &s, int i) {
  return cmatrixScaleMeas(s.measType[0], s.measType[1], s.function[i], s.combination[i]);
}
// The value of trace 0..7 (view 0: input 1, result 1, input 2, result 2; view 1: the two
// outputs in % and in mA or V).
float traceValue(const PaviVisuSample &s, int trace) {
  switch (trace) {
  case 0: return scaledInput(s, 0);
  case 1: return scaledCombination(s, 0);
  case 2: return scaledInput(s, 1);
  case 3: return scaledCombination(s, 1);
  case 4: return s.outputPercent[0];
  case 5: return s.outputValue[0];
  case 6: return s.outputPercent[1];
  default: return s.outputValue[1];
  }
}

// The values the display computed last of a sample (trace 4 * view + row), so that the plot of
// the same tick takes them instead of computing them again. Made anew by each display and
// dropped at the end of each reading: it never outlives the sample it was computed of.
struct ShownValues {
  const PaviVisuSample *sample = nullptr;
  int view = -1;
  float value[4] = {};
  bool known[4] = {};
};
ShownValues gShown;

int *const kValues[4] = {&VISU_INPVAL1, &VISU_INPVAL2, &VISU_INPVAL3, &VISU_INPVAL4};
int *const kUnits[4] = {&VISU_UNIT_1, &VISU_UNIT_2, &VISU_UNIT_3, &VISU_UNIT_4};
int *const kEnables[4] = {&VISU_ENABLE1, &VISU_ENABLE2, &VISU_ENABLE3, &VISU_ENABLE4};
int *const kColours[4] = {&VISU_C1, &VISU_C2, &VISU_C3, &VISU_C4};

// LED k+1 and status lane of each bit: which word, its mask, the lane.
struct StatusBit {
  int *led;
  bool word2;
  std::uint16_t mask;
  int lane;
};
const StatusBit kBits[10] = {
    {&VISU_LED1, false, 0x4000, 9},  {&VISU_LED2, true, 0x0008, 8},  {&VISU_LED3, false, 0x1000, 7},
    {&VISU_LED4, false, 0x2000, 6},  {&VISU_LED5, true, 0x0002, 5},  {&VISU_LED6, true, 0x0004, 4},
    {&VISU_LED7, false, 0x0020, 3},  {&VISU_LED8, false, 0x0010, 2}, {&VISU_LED9, false, 0x0100, 1},
    {&VISU_LED10, false, 0x0080, 0},
};
std::uint16_t laneMask(int lane) {
  for (const StatusBit &b : kBits)
    if (b.lane == lane)
      return b.mask;
  return 0;
}

void setButtons(int panel, bool running) {
  SetCtrlAttribute(panel, kVisuStart, ATTR_DIMMED, running ? 1 : 0);
  SetCtrlAttribute(panel, kVisuStop, ATTR_DIMMED, running ? 0 : 1);
}

// Seconds as the graphs' x axis counts them (local time when the program is set so).
std::uint32_t localStamp(const PaviVisuSample *s) {
  return static_cast<std::uint32_t>(fw::cviGetLocalTimeStamp(static_cast<int>(s->timeStamp)));
}

// The rows' switches and colours as the graphs were last drawn with them: while none of the
// eight controls changed since, they need not be read again.
struct Rows {
  int enabled[4], colours[4];
};
Rows drawnRows(const PaviVisuDrawn &d) {
  Rows rows{};
  std::copy(d.enabled, d.enabled + 4, rows.enabled);
  std::copy(d.colours, d.colours + 4, rows.colours);
  return rows;
}
std::array<int, 8> rowControls() {
  return {*kEnables[0], *kEnables[1], *kEnables[2], *kEnables[3],
          *kColours[0], *kColours[1], *kColours[2], *kColours[3]};
}

void readRows(int panel, int *enabled, int *colours) {
  for (int row = 0; row < 4; ++row) {
    enabled[row] = 0;
    colours[row] = 0;
    GetCtrlVal(panel, *kEnables[row], &enabled[row]);
    GetCtrlVal(panel, *kColours[row], &colours[row]);
  }
}

// The y axis spans what was drawn plus a margin: 1.0 for a span up to 10, else a tenth.
void setYRange(int panel, double minimum, double maximum) {
  const double span = maximum - minimum;
  if (!(span > 10.0)) {
    minimum -= 1.0;
    maximum += 1.0;
  } else {
    minimum -= span / 10;
    maximum += span / 10;
  }
  if (minimum < maximum)
    SetAxisScalingMode(panel, VISU_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, minimum, maximum);
}

} // namespace

ParInfo param1List[kParam1Size] = {
    {tw(QXM_PAR_HEXWORD), 406}, {tw(QXM_PAR_HEXWORD), 406}, {tw(QXM_PAR_FLOAT), 224},  {tw(QXM_PAR_FLOAT), 224},
    {tw(QXM_PAR_FLOAT), 545},   {tw(QXM_PAR_FLOAT), 545},   {tw(QXM_PAR_FLOAT), 848},  {tw(QXM_PAR_FLOAT), 848},
    {tw(QXM_PAR_FLOAT), 211},   {tw(QXM_PAR_FLOAT), 211},   {tw(QXM_PAR_ULONG), 659},  {tw(QXM_PAR_FLOAT), 878},
    {tw(QXM_PAR_FLOAT), 878},   {tw(QXM_PAR_FLOAT), 257},   {tw(QXM_PAR_FLOAT), 257},  {tw(QXM_PAR_FLOAT), 848},
    {tw(QXM_PAR_FLOAT), 848},   {tw(QXM_PAR_HEXWORD), 406}, {tw(QXM_PAR_HEXWORD), 53}, {tw(QXM_PAR_ULONG), 659},
    {tw(QXM_PAR_BYTE), 226},    {tw(QXM_PAR_BYTE), 226},    {tw(QXM_PAR_BYTE), 213},   {tw(QXM_PAR_BYTE), 213},
    {tw(QXM_PAR_WORD), 635},    {tw(QXM_PAR_WORD), 635},    {tw(QXM_PAR_BYTE), 682},   {tw(QXM_PAR_BYTE), 682},
    {tw(QXM_PAR_WORD), 113},
};

// ---- window life ------------------------------------------------------------------------

// The window itself is built when first needed (visuPanelOf): a device in the tree that is
// never visualised carries none.
int visuInit(DeviceConfig *r, int parentPanel) {
  r->win.VISU = -1;
  r->win.VMETER = -1;
  r->visu.windowPending = true;
  r->visu.windowParent = parentPanel;
  r->visu.history.clear();
  r->visu.plot = {};
  r->visu.lanes = {};
  r->visu.sampleCount = 0;
  r->visu.drawn = {};
  r->visu.editedControl = -1;
  return 0;
}

bool buildPendingWindow(DeviceConfig *r, bool &pending, int &handle, int (*build)(int parent)) {
  if (!pending)
    return false;
  pending = false;
  handle = build(r->visu.windowParent);
  if (handle < 0)
    return false;
  SetPanelAttribute(handle, ATTR_CALLBACK_DATA, static_cast<void *>(r));
  return true;
}

int visuPanelOf(DeviceConfig *r) {
  if (!buildPendingWindow(r, r->visu.windowPending, r->win.VISU, BuildVISU))
    return r->win.VISU;
  // Idle, worded, and showing the record's units and recording, as after the window's first
  // use: a values printout of a device never shown prints what its window would show.
  visuUpdateLanguage(r);
  setButtons(r->win.VISU, false);
  visuValuesToPanel(r, -1);
  visuPlotTraces(r);
  return r->win.VISU;
}

int visuClose(DeviceConfig *r, int flag) {
  r->visu.windowPending = false;
  if (flag)
    fw::cviCloseMdiParentWindow(r->DeviceAddr, r->win.VISU);
  if (r->win.VISU > 0)
    DiscardPanel(r->win.VISU);
  r->win.VISU = -1;
  return 0;
}

int visuGetActivePanel(const DeviceConfig *r) { return r->win.VISU; }

void visuDisplayPanel(DeviceConfig *r) {
  if (visuPanelOf(r) < 0)
    return;
  visuUpdateLanguage(r);
  DisplayPanel(r->win.VISU);
  setButtons(r->win.VISU, false);
}

void visuShowPage(DeviceConfig *r, int page) {
  visuPanelOf(r);
  fw::cviPreparePanelForDotNet(r->DeviceID, r->DeviceAddr, 1, r->win.VISU, 0);
  if (page == 1)
    visuDisplayPanel(r);
  else if (page == 2)
    vmeterDisplayPanel(r);
}

void visuVisibleControls(DeviceConfig *r) {
  const int p = r->win.VISU;
  if (p < 0)
    return;
  const int dim = variantOf(r->pars.typeWord) != kVariant200;
  for (int c : {VISU_LED2, VISU_LED5, VISU_LED6, VISU_STRRELAIS2, VISU_STRLIMIT3, VISU_STRLIMIT4})
    SetCtrlAttribute(p, c, ATTR_DIMMED, dim);
}

void visuUpdateTitle(DeviceConfig *r) {
  char text[256] = {};
  if (!fw::cviGetLanguageString(52, text, sizeof text, -1, 0) || !text[0])
    return;
  fw::cviSetDotNetPanelTitle(r->DeviceID, r->DeviceAddr, r->win.VISU, r->pars.description, text);
}

void visuUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.VISU;
  if (p < 0)
    return;
  visuUpdateTitle(r);
  const struct {
    int *control;
    int word;
  } texts[] = {{&VISU_STRRELAIS, 392}, {&VISU_STRRELAIS2, 392}, {&VISU_STRLIMIT1, 848},  {&VISU_STRLIMIT2, 848},
               {&VISU_STRLIMIT3, 848}, {&VISU_STRLIMIT4, 848},  {&VISU_STRSHORT1, 1125}, {&VISU_STRSHORT2, 1125},
               {&VISU_STROPEN1, 241},  {&VISU_STROPEN2, 241},   {&VISU_STRSCROLL, 1109}, {&VISU_STRTIMER, 91}};
  for (const auto &t : texts)
    fw::cviSetLangIdCtrlValue(p, *t.control, t.word, -1, 1);
  const int v = view(p);
  if (v == 0 || v == 1) {
    const int inp = v ? 213 : 212, input = v ? 878 : 212, meas = v ? 213 : 545;
    for (int c : {VISU_STRINP1, VISU_STRINP2})
      fw::cviSetLangIdCtrlValue(p, c, inp, -1, 1);
    for (int c : {VISU_STRINPUT1, VISU_STRINPUT2})
      fw::cviSetLangIdCtrlValue(p, c, input, -1, 1);
    for (int c : {VISU_STRMEAS1, VISU_STRMEAS2})
      fw::cviSetLangIdCtrlValue(p, c, meas, -1, 1);
  }
  fw::cviSetLangIdListItemText(p, VISU_VISUTYPE, 0, 875, 1);
  fw::cviSetLangIdListItemText(p, VISU_VISUTYPE, 1, 1130, 1);
  fw::cviSetLangIdCtrlLabelText(p, VISU_DATE, 45, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, VISU_TIME, 54, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, VISU_START, 80, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, VISU_STOP, 81, -1, 1);
  fw::cviSetLangIdCtrlLabelText(p, VISU_RETURN, 15, -1, 1);
  SetCtrlVal(p, VISU_RS485, cdevinfoInterfaceLampText(r));
}

// ---- sampling -----------------------------------------------------------------------------

int visuReadData(int DeviceID, int DeviceAddr, PaviVisuSample *s, VersionWord version) {
  s->limitValue34[0] = s->limitValue34[1] = 0.0f;
  s->status2 = 0;
  s->word66 = 0;
  const int count = core::versionHas(version, versionMODB) ? 34 : 28;
  return fw::cviGetData(DeviceID, DeviceAddr, 0, 256, count, reinterpret_cast<char *>(s));
}

std::uint32_t visuGetConfigValues(const DeviceConfig *r, PaviVisuSample *s) {
  s->timeStamp = static_cast<std::uint32_t>(core::timeGetTimeStamp());
  s->measType[0] = r->pars.input.measType1;
  s->measType[1] = r->pars.input.measType2;
  s->outputWordLow[0] = static_cast<std::uint8_t>(r->pars.output[0].word & 0xFF);
  s->outputWordLow[1] = static_cast<std::uint8_t>(r->pars.output[1].word & 0xFF);
  s->unitCode[0] = r->pars.matrix.unit1;
  s->unitCode[1] = r->pars.matrix.unit2;
  s->function[0] = r->pars.matrixFunction[0];
  s->function[1] = r->pars.matrixFunction[1];
  s->typeWord = r->pars.typeWord;
  return s->timeStamp;
}

void visuAllocMemory(DeviceConfig *r) {
  releaseAll(r->visu);
  if (!r->visu.history.start() || !growWork(r->visu))
    releaseAll(r->visu);
}

int ValuesToConfig(DeviceConfig *r, const PaviVisuSample *s) {
  fw::cviErrorMessage(kActionReserve, kFamily, r->DeviceAddr, 0);
  int result = 0;
  PaviVisuState &v = r->visu;
  if (v.history.atCap()) {
    // The host keeps the count in 16 bits: the recording ends here with every sample kept.
    result = QXM_ERR_NO_MEMORY;
  } else {
    char *slot = v.history.append();
    if (slot && growWork(v)) {
      std::memcpy(slot, s, sizeof *s);
    } else {
      if (r->win.VISU >= 0)
        SetCtrlAttribute(r->win.VISU, kVisuTimer, ATTR_ENABLED, 0);
      releaseAll(v);
      result = QXM_ERR_NO_MEMORY;
    }
  }
  v.sampleCount = v.history.count();
  fw::cviErrorMessage(kActionDone, kFamily, r->DeviceAddr, 0);
  return result;
}

int visuGetValues(DeviceConfig *r) {
  const int p = r->win.VISU;
  drivercore::BusyCursor busy;
  SetCtrlVal(p, VISU_LED, 1);
  PaviVisuSample s{};
  int result = visuReadData(r->DeviceID, r->DeviceAddr, &s, r->pars.version);
  if (result >= 0) {
    visuGetConfigValues(r, &s);
    result = ValuesToConfig(r, &s);
    gShown = {}; // what a display of another sample (the cursor's) left is no value of this one
    visuValuesToPanel(r, -1);
    visuPlotNewSamples(r);
    gShown = {};
  }
  SetCtrlVal(p, VISU_LED, 0);
  return result;
}

int visuStartValues(DeviceConfig *r) {
  r->visu.editedControl = -1;
  int result = cdevinfoReadFirmwareAndInputs(r);
  if (result < 0)
    return result;
  PaviVisuSample s{};
  visuGetConfigValues(r, &s);
  visuConfigValuesToPanel(r->win.VISU, &s);
  visuAllocMemory(r);
  result = visuGetValues(r);
  visuVisibleControls(r);
  setButtons(r->win.VISU, true);
  return result;
}

void visuChangeDelay(DeviceConfig *r) {
  double d = 2.0;
  GetCtrlVal(r->win.VISU, kVisuDelay, &d);
  d = core::clampToRange(d, 0.5, 3600.0);
  SetCtrlVal(r->win.VISU, kVisuDelay, d);
  SetCtrlAttribute(r->win.VISU, kVisuTimer, ATTR_INTERVAL, d);
}

// ---- host data ------------------------------------------------------------------------------

namespace {
// The sample count a file announced (devSetInfo) for the samples about to be handed over, -1
// for none.
int gAnnounced = -1;
} // namespace

DeviceInfo *visuGetDeviceInfo(int DeviceAddr, int) {
  // A description asked for begins another exchange: an announcement not taken is void.
  gAnnounced = -1;
  // The samples of the device asked about (the host sizes its buffer by them).
  const DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
  Device1Info.ParSets = static_cast<std::uint16_t>(r ? r->visu.history.count() : 0);
  return &Device1Info;
}

int visuGetParamAnzahl() { return kParam1Size; }

void visuSetAnzahl(DeviceConfig *r, int, int count) {
  Device1Info.ParamType = QXM_PARAM_MEASURED;
  Device1Info.ParSets = static_cast<std::uint16_t>(count);
  Device1Info.Parameters = kParam1Size;
  r->visu.history.setCount(count);
  r->visu.sampleCount = r->visu.history.count();
  r->visu.drawn.count = 0;
}

ParInfo *visuGetParamInfo(DeviceConfig *, int *Anzahl) {
  if (Anzahl)
    *Anzahl = kParam1Size;
  return param1List;
}

void visuSetParsToBuffer(const DeviceConfig *r, char *buffer) {
  if (buffer)
    r->visu.history.copyOut(buffer);
}

void devGetVisuParsFromPanel(char *buffer, int) {
  if (const DeviceConfig *r = PavisGetConfig())
    visuSetParsToBuffer(r, buffer);
}

void visuGetParsFromBuffer(DeviceConfig *r, const char *buffer, int, int n) {
  if (!buffer || n < 0)
    return;
  PaviVisuState &v = r->visu;
  v.drawn.count = 0;
  if (!v.history.load(buffer, v.history.bytesOf(n), n) || !growWork(v))
    releaseAll(v);
  v.sampleCount = v.history.count();
}

int visuAnnounceSamples(int count) {
  if (count < 0 || count > kVisuMaxSamples)
    return QXM_ERR_FILE_FORMAT;
  gAnnounced = count;
  Device1Info.ParSets = static_cast<std::uint16_t>(count);
  return 0;
}

int visuSetParsToPanel(DeviceConfig *r, const char *buffer, int, int page) {
  if (buffer) {
    // A file's samples come as many as the file announced: the descriptions handed out while
    // it was read (the parameter list's) set Device1Info's count back to the history's own.
    const int n = gAnnounced >= 0 ? gAnnounced : Device1Info.ParSets;
    gAnnounced = -1;
    visuGetParsFromBuffer(r, buffer, page, n);
  }
  visuValuesToPanel(r, -1);
  visuPlotTraces(r);
  return 0;
}

void devSetVisuParsToPanel(char *buffer, int, int page) {
  DeviceConfig *r = PavisGetConfig();
  if (!r)
    return;
  // Loaded samples are shown on the window they will be saved from.
  if (buffer)
    visuPanelOf(r);
  visuSetParsToPanel(r, buffer, -1, page);
}

int visuAsyncDataCallback(int, int, int DeviceAddr, int, int, int, char *, int) {
  (void)utilsGetConfigFromAddr(DeviceAddr);
  return 0;
}

// ---- display ----------------------------------------------------------------------------------

void visuSetValueToNumericControl(int panel, int control, float value, int edited) {
  // The field being typed into, or entered with the keyboard and not yet typed into (its text
  // selected for the first key), keeps what it shows.
  if (control != edited && !qxui::holdsFocus(panel, control))
    SetCtrlVal(panel, control, static_cast<double>(value));
}

void visuSetSimuColor(int panel, int control, int on) {
  SetCtrlAttribute(panel, control, ATTR_TEXT_BGCOLOR, on ? 0xC0FFC0 : 0xFFFFFF);
}

namespace {
// The unit texts of view v (the panel's view, read by the caller).
void configValuesToPanel(int panel, const PaviVisuSample *s, int v) {
  if (v != 0 && v != 1)
    return;
  // The four texts are made again only when something they are made of changed (the view,
  // the sample's types, units, functions and output words, the display's temperature unit):
  // formatting them was a large part of every tick.
  struct Key {
    int view, temperature;
    std::uint16_t measType[2], unitCode[2];
    std::uint8_t function[2], outputWordLow[2];
    bool operator==(const Key &) const = default;
  };
  static bool made = false;
  static Key last{};
  static char text[4][208] = {};
  // Moves whenever the texts are made again: the controls hold them while it and the
  // character set stand.
  static unsigned serial = 0;
  const Key key{v,
                ::TemperatureUnitCode,
                {static_cast<std::uint16_t>(s->measType[0]), static_cast<std::uint16_t>(s->measType[1])},
                {static_cast<std::uint16_t>(s->unitCode[0]), static_cast<std::uint16_t>(s->unitCode[1])},
                {static_cast<std::uint8_t>(s->function[0]), static_cast<std::uint8_t>(s->function[1])},
                {static_cast<std::uint8_t>(s->outputWordLow[0]), static_cast<std::uint8_t>(s->outputWordLow[1])}};
  if (!made || !(key == last)) {
    std::memset(text, 0, sizeof text);
    if (v == 0) {
      cmeasGetUnitString(s->measType[0], text[0]);
      cmeasGetUnitString(s->measType[1], text[2]);
      for (int i = 0; i < 2; ++i)
        cmatrixGetUnitString(s->unitCode[0], s->unitCode[1], s->measType[0], s->measType[1], s->function[i],
                             text[1 + 2 * i]);
    } else {
      for (int i = 0; i < 2; ++i) {
        std::strcpy(text[2 * i], "%");
        std::strcpy(text[1 + 2 * i], s->outputWordLow[i] & kOutputVoltage ? "V" : "mA");
      }
    }
    last = key;
    made = true;
    ++serial;
  }
  // Written where the four controls do not hold them in the program's character set already.
  const int controls[4] = {*kUnits[0], *kUnits[1], *kUnits[2], *kUnits[3]};
  const struct {
    unsigned serial;
    int charset;
  } held{serial, fw::GetCharacterSetID()};
  if (shown::holds(panel, controls, shown::keyOf(held)))
    return;
  for (int i = 0; i < 4; ++i)
    fw::cviSetCtrlValue(panel, controls[i], text[i]);
  shown::note(panel, controls, shown::keyOf(held));
}
} // namespace

void visuConfigValuesToPanel(int panel, const PaviVisuSample *s) {
  if (s && panel >= 0)
    configValuesToPanel(panel, s, view(panel));
}

void visuValueToPanel(int panel, const PaviVisuSample *s, int edited) {
  if (panel < 0)
    return;
  if (!s)
    return;
  const int v = view(panel);
  configValuesToPanel(panel, s, v);
  // The values are set on every sample; a value field's simulation mark and, for the fourth,
  // whether it is dimmed only where they would change. Whether the fields still hold what they
  // were given is asked before the values move their revisions.
  struct Marks {
    int simulated[4];
    int dimmed; // the fourth
  } marks{};
  for (int i = 0; i < 4; ++i)
    marks.simulated[i] = (s->simuFlags >> i) & 1;
  marks.dimmed = v == 1 && variantOf(s->typeWord) == kVariant200;
  const int controls[4] = {*kValues[0], *kValues[1], *kValues[2], *kValues[3]};
  const bool marked = shown::holds(panel, controls, shown::keyOf(marks));
  gShown = {s, v, {}, {}};
  if (v == 0 || v == 1) {
    for (int i = 0; i < 4; ++i) {
      if (controls[i] == edited || qxui::holdsFocus(panel, controls[i]))
        continue;
      const float value = traceValue(*s, 4 * v + i);
      SetCtrlVal(panel, controls[i], static_cast<double>(value));
      gShown.value[i] = value;
      gShown.known[i] = true;
    }
  }
  if (!marked) {
    SetCtrlAttribute(panel, VISU_INPVAL4, ATTR_DIMMED, marks.dimmed);
    for (int i = 0; i < 4; ++i)
      visuSetSimuColor(panel, controls[i], marks.simulated[i]);
  }
  shown::note(panel, controls, shown::keyOf(marks));
  // The lamps, where one of them would change.
  int leds[std::size(kBits)];
  char lit[std::size(kBits)];
  // Every lamp shows its bit, the dimmed rows of relay 2 and limits 3 and 4 on a variant
  // without them too: the lamp says what the device reported.
  for (std::size_t n = 0; n < std::size(kBits); ++n) {
    const StatusBit &b = kBits[n];
    leds[n] = *b.led;
    lit[n] = ((b.word2 ? s->status2 : s->status) & b.mask) ? 1 : 0;
  }
  const std::string_view lamps(lit, sizeof lit);
  if (!shown::holds(panel, leds, lamps)) {
    for (std::size_t n = 0; n < std::size(kBits); ++n)
      SetCtrlVal(panel, leds[n], static_cast<int>(lit[n]));
    shown::note(panel, leds, lamps);
  }
}

void visuValuesToPanel(DeviceConfig *r, int n) {
  const int count = r->visu.history.count();
  if (count > 0) {
    const int i = n >= 0 && n <= count - 1 ? n : count - 1;
    const PaviVisuSample *s = sampleAt(r, i);
    r->visu.shownStamp = s->timeStamp;
    visuValueToPanel(r->win.VISU, s, r->visu.editedControl);
    simuOutDataToPanel(r->win.SIMU, s, r->visu.simuEditCtrl);
    if (r->win.VISU >= 0)
      shown::stampToControls(r->win.VISU, VISU_DATE, VISU_TIME, s->timeStamp, 1);
  } else {
    PaviVisuSample s{};
    visuGetConfigValues(r, &s);
    visuValueToPanel(r->win.VISU, &s, r->visu.editedControl);
  }
}

std::uint16_t visuGetStatusLine(std::uint16_t value, int lane) {
  return static_cast<std::uint16_t>(3 * lane + (value ? 1 : 0));
}

std::uint16_t visuGetStatusValue(int lane, const PaviVisuSample *s) {
  return lane == 4 || lane == 5 || lane == 8 ? s->status2 : s->status;
}

int visuIsLineIndexValid(int lane, const DeviceConfig *r) {
  if (lane == 4 || lane == 5 || lane == 8)
    return variantOf(r->pars.typeWord) == kVariant200 ? 1 : 0;
  return 1;
}

namespace {
// A plot drawn whole holds exactly the recording's points; without room the next tick's
// appended point would move all of them to larger storage, a cost that follows the
// recording's length. Half the recording again (and a little for short ones) is room for
// the ticks until the next whole drawing. Room only: a plot that cannot have it is appended
// to all the same.
void keepRoom(int panel, int graph, int plot, int count) {
  if (plot > 0)
    ReserveGraphPlotPoints(panel, graph, plot, count + count / 2 + 64);
}
} // namespace

void visuPlotStatus(DeviceConfig *r) {
  const int count = r->visu.history.count();
  const int p = r->win.VISU;
  if (count < 2 || p < 0)
    return;
  DeleteGraphPlot(p, VISU_ALRM, -1, VAL_DELAYED_DRAW);
  for (int k = 0; k < 10; ++k) {
    r->visu.drawn.lanes[k] = 0;
    if (!visuIsLineIndexValid(k, r))
      continue;
    for (int i = 0; i < count; ++i)
      r->visu.lanes[i] = visuGetStatusLine(visuGetStatusValue(k, sampleAt(r, i)) & laneMask(k), k);
    r->visu.drawn.lanes[k] =
        PlotXY(p, VISU_ALRM, r->visu.plot.data() + count, r->visu.lanes.data(), count, VAL_UNSIGNED_INTEGER,
               VAL_UNSIGNED_SHORT_INTEGER, VAL_FAT_LINE, VAL_NO_POINT, VAL_SOLID, 1, 0x0000FF);
    keepRoom(p, VISU_ALRM, r->visu.drawn.lanes[k], count);
  }
}

void visuPlotTrace(DeviceConfig *r, int trace, double &minimum, double &maximum) {
  const int count = r->visu.history.count();
  const int p = r->win.VISU;
  if (count < 2)
    return;
  const int row = trace % 4;
  int on = 0, colour = 0;
  GetCtrlVal(p, *kEnables[row], &on);
  if (!on)
    return;
  GetCtrlVal(p, *kColours[row], &colour);
  float *y = reinterpret_cast<float *>(r->visu.plot.data());
  for (int i = 0; i < count; ++i) {
    const float value = traceValue(*sampleAt(r, i), trace);
    y[i] = value;
    if (value < minimum)
      minimum = value;
    if (value > maximum)
      maximum = value;
  }
  r->visu.drawn.traces[row] = PlotXY(p, VISU_GRAPH, r->visu.plot.data() + count, y, count, VAL_UNSIGNED_INTEGER,
                                     VAL_FLOAT, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, colour);
  keepRoom(p, VISU_GRAPH, r->visu.drawn.traces[row], count);
}

void visuPlotTraces(DeviceConfig *r) {
  const int p = r->win.VISU;
  if (p < 0)
    return;
  PaviVisuDrawn &d = r->visu.drawn;
  double minimum = 1e20, maximum = -1e20;
  const int v = view(p);
  DeleteGraphPlot(p, VISU_GRAPH, -1, VAL_DELAYED_DRAW);
  d = {};
  const int count = r->visu.history.count();
  if (count >= 2) {
    const std::uint32_t first = localStamp(sampleAt(r, 0));
    for (int i = 0; i < count; ++i)
      r->visu.plot[count + i] = localStamp(sampleAt(r, i)) - first;
    d.firstLocal = first;
  }
  if (v == 0 || v == 1)
    for (int t = 0; t < 4; ++t)
      visuPlotTrace(r, 4 * v + t, minimum, maximum);
  setYRange(p, minimum, maximum);
  RefreshGraph(p, VISU_GRAPH);
  visuAdjustStatusGraph(r);
  visuPlotStatus(r);
  visuSetBildschirmIntervall(r, visuGetCursorTimeStamp(r), 1);
  if (count >= 2) {
    d.count = count;
    d.view = v;
    readRows(p, d.enabled, d.colours);
    const Rows rows = drawnRows(d);
    shown::note(p, rowControls(), shown::keyOf(rows));
    d.minimum = minimum;
    d.maximum = maximum;
  }
}

namespace {
// Whether the graphs still show samples 0 to drawn.count - 1 as a redraw would draw them, so
// that the samples after them can be appended: same view, rows, colours, lanes and time base.
bool drawnStillHolds(DeviceConfig *r, int count) {
  const PaviVisuDrawn &d = r->visu.drawn;
  const int p = r->win.VISU;
  if (d.count < 2 || count < d.count || view(p) != d.view || localStamp(sampleAt(r, 0)) != d.firstLocal)
    return false;
  const Rows drawn = drawnRows(d);
  if (!shown::holds(p, rowControls(), shown::keyOf(drawn))) {
    int enabled[4], colours[4];
    readRows(p, enabled, colours);
    for (int row = 0; row < 4; ++row)
      if (enabled[row] != d.enabled[row] || colours[row] != d.colours[row])
        return false;
    shown::note(p, rowControls(), shown::keyOf(drawn));
  }
  for (int k = 0; k < 10; ++k)
    if ((d.lanes[k] != 0) != (visuIsLineIndexValid(k, r) != 0))
      return false;
  return true;
}
} // namespace

void visuPlotNewSamples(DeviceConfig *r) {
  const int p = r->win.VISU;
  if (p < 0)
    return;
  PaviVisuDrawn &d = r->visu.drawn;
  const int count = r->visu.history.count();
  if (!drawnStillHolds(r, count)) {
    visuPlotTraces(r);
    return;
  }
  double minimum = d.minimum, maximum = d.maximum;
  for (int i = d.count; i < count; ++i) {
    const PaviVisuSample &s = *sampleAt(r, i);
    const std::uint32_t x = localStamp(&s) - d.firstLocal;
    for (int row = 0; row < 4; ++row) {
      if (!d.traces[row])
        continue;
      const bool shownNow = &s == gShown.sample && d.view == gShown.view && gShown.known[row];
      const float y = shownNow ? gShown.value[row] : traceValue(s, 4 * d.view + row);
      if (y < minimum)
        minimum = y;
      if (y > maximum)
        maximum = y;
      if (AppendGraphPlotPoints(p, VISU_GRAPH, d.traces[row], &x, &y, 1, VAL_UNSIGNED_INTEGER, VAL_FLOAT) < 0) {
        visuPlotTraces(r);
        return;
      }
    }
    for (int k = 0; k < 10; ++k) {
      if (!d.lanes[k])
        continue;
      const std::uint16_t lane = visuGetStatusLine(visuGetStatusValue(k, &s) & laneMask(k), k);
      if (AppendGraphPlotPoints(p, VISU_ALRM, d.lanes[k], &x, &lane, 1, VAL_UNSIGNED_INTEGER,
                                VAL_UNSIGNED_SHORT_INTEGER) < 0) {
        visuPlotTraces(r);
        return;
      }
    }
  }
  d.count = count;
  d.minimum = minimum;
  d.maximum = maximum;
  setYRange(p, minimum, maximum);
  RefreshGraph(p, VISU_GRAPH);
  visuAdjustStatusGraph(r);
  visuSetBildschirmIntervall(r, visuGetCursorTimeStamp(r), 1);
}

void visuAdjustStatusGraph(DeviceConfig *r) {
  const int p = r->win.VISU;
  int left = 0, areaLeft = 0, areaWidth = 0;
  GetCtrlAttribute(p, VISU_GRAPH, ATTR_LEFT, &left);
  GetCtrlAttribute(p, VISU_GRAPH, ATTR_PLOT_AREA_LEFT, &areaLeft);
  GetCtrlAttribute(p, VISU_GRAPH, ATTR_PLOT_AREA_WIDTH, &areaWidth);
  SetCtrlAttribute(p, VISU_ALRM, ATTR_LEFT, left + areaLeft);
  SetCtrlAttribute(p, VISU_ALRM, ATTR_WIDTH, areaWidth);
}

void visuSetBildschirmIntervall(DeviceConfig *r, std::uint32_t cursorTime, int mode) {
  const int p = r->win.VISU;
  float width = 0;
  GetCtrlVal(p, VISU_SCROLL, &width);
  if (!(width >= 0))
    width = 0;
  if (width > 100000)
    width = 100000;
  SetCtrlVal(p, VISU_SCROLL, width);
  const int count = r->visu.history.count();
  if (count < 2)
    return;
  const std::uint32_t firstStamp = sampleAt(r, 0)->timeStamp;
  const double span = static_cast<std::uint32_t>(sampleAt(r, count - 1)->timeStamp - firstStamp);
  const double offset = static_cast<std::int32_t>(cursorTime - firstStamp);
  double w = mode < 0 ? 0.0 : width;
  double high = offset;
  if (mode == 0)
    high = offset + w / 2;
  else if (mode == 1)
    high = span;
  double low = high - w;
  if (low < 0) {
    high = w;
    low = 0;
  }
  if (high > span) {
    high = span;
    low = span - w;
  }
  if (w > 2.0) {
    SetAxisScalingMode(p, VISU_ALRM, VAL_BOTTOM_XAXIS, VAL_MANUAL, low, high);
    SetAxisScalingMode(p, VISU_GRAPH, VAL_BOTTOM_XAXIS, VAL_MANUAL, low, high);
  } else {
    SetAxisScalingMode(p, VISU_ALRM, VAL_BOTTOM_XAXIS, VAL_AUTOSCALE, 0, 0);
    SetAxisScalingMode(p, VISU_GRAPH, VAL_BOTTOM_XAXIS, VAL_AUTOSCALE, 0, 0);
  }
}

std::uint32_t visuGetCursorTimeStamp(DeviceConfig *r) {
  if (r->visu.history.count() == 0)
    return 0;
  int cursors = 0;
  GetCtrlAttribute(r->win.VISU, VISU_GRAPH, ATTR_NUM_CURSORS, &cursors);
  if (cursors < 1)
    return 0;
  double x = 0, y = 0;
  GetGraphCursor(r->win.VISU, VISU_GRAPH, 1, &x, &y);
  return static_cast<std::uint32_t>(sampleAt(r, 0)->timeStamp + static_cast<std::int64_t>(x));
}

void visuGetCursorPosition(DeviceConfig *r) {
  const int count = r->visu.history.count();
  if (count == 0)
    return;
  const std::uint32_t t = visuGetCursorTimeStamp(r);
  int index = count - 1;
  for (int i = 0; i < count - 1; ++i)
    if (sampleAt(r, i)->timeStamp >= t) {
      index = i;
      break;
    }
  visuValuesToPanel(r, index);
}

void visuMoveCursor(DeviceConfig *r) {
  int x = 0, y = 0, left = 0, right = 0, keys = 0;
  if (GetRelativeMouseState(r->win.VISU, VISU_GRAPH, &x, &y, &left, &right, &keys) >= 0 && left)
    visuGetCursorPosition(r);
}

int visuHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1764, {&VISU_START,   &VISU_STOP,    &VISU_RETURN,  &VISU_SCROLL,  &VISU_DELAY, &VISU_VISUTYPE, &VISU_INPVAL1,
              &VISU_INPVAL2, &VISU_INPVAL3, &VISU_INPVAL4, &VISU_C1,      &VISU_C2,    &VISU_C3,       &VISU_C4,
              &VISU_ENABLE1, &VISU_ENABLE2, &VISU_ENABLE3, &VISU_ENABLE4, &VISU_LED1,  &VISU_LED2,     &VISU_LED3,
              &VISU_LED4,    &VISU_LED5,    &VISU_LED6,    &VISU_LED7}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

// ---- callbacks ----------------------------------------------------------------------------

int cmVISU(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r)
    return 0;
  if (visuHelp(event, eventData1, eventData2, control))
    return 0;
  confcallbNotifyPanel(r, 1, event);
  if (event == EVENT_COMMIT) {
    switch (control) {
    case kVisuReturn:
      SetCtrlAttribute(panel, kVisuTimer, ATTR_ENABLED, 0);
      r->visu.editedControl = -1;
      HidePanel(panel);
      break;
    case kVisuStart: {
      const int result = visuStartValues(r);
      if (result >= 0)
        SetCtrlAttribute(panel, kVisuTimer, ATTR_ENABLED, 1);
      reportResult(r, kActionReport, result);
      break;
    }
    case kVisuDelay: visuChangeDelay(r); break;
    case kVisuStop:
      SetCtrlAttribute(panel, kVisuTimer, ATTR_ENABLED, 0);
      setButtons(panel, false);
      r->visu.editedControl = -1;
      break;
    default: break;
    }
    visuUpdateLanguage(r);
    visuValuesToPanel(r, -1);
    visuPlotTraces(r);
  } else if (event == EVENT_VAL_CHANGED || (event == EVENT_KEYPRESS && qxui::editsText(eventData1))) {
    // Typed into, the field keeps what is typed; Tab or an arrow passing through it does not
    // stop it following the device.
    r->visu.editedControl = control;
  }
  return 0;
}

int cmVisuTimer(int panel, int, int event, void *, int, int) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r || event != EVENT_TIMER_TICK)
    return 0;
  const int result = visuGetValues(r);
  // Another transfer holds the bus: this tick is skipped, the next one reads again.
  if (result == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (result < 0) {
    SetCtrlAttribute(panel, kVisuTimer, ATTR_ENABLED, 0);
    setButtons(panel, false);
  }
  reportResult(r, kActionReport, result);
  return 0;
}

int cmVisuCallb(int panel, int event, void *, int, int) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (r && event == EVENT_GOT_FOCUS)
    confcallbNotifyPanel(r, 1, event);
  return 0;
}

int cmVISU_GRAPH(int panel, int, int event, void *, int, int) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r)
    return 0;
  switch (event) {
  case EVENT_COMMIT:
  case EVENT_LEFT_CLICK: visuGetCursorPosition(r); break;
  case EVENT_LEFT_DOUBLE_CLICK: visuSetBildschirmIntervall(r, visuGetCursorTimeStamp(r), 0); break;
  case EVENT_RIGHT_DOUBLE_CLICK: visuSetBildschirmIntervall(r, visuGetCursorTimeStamp(r), -1); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::pavi
