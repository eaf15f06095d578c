// The meter window VMETER: the transmitter's meter read every 3 s into the record's meter
// history (kept in the driver only), shown in its display unit, browsed with the slide and
// reset to 0.
#include "qxm/pavi/visu/visu.h"
#include "qxm/pavi/core/page_util.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/panels/meter_simu_panel.h"
#include "shown.h"

#include <qxm/abi/errors.h>
#include <qxm/commonui/cursor.h>
#include <qxm/core/timestamp.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

// The meter is read and reported as the family's for every variant.
constexpr int kFamily = 5;
constexpr int kActionReport = 4, kActionReserve = 8, kActionDone = 9;

// 10^n as the device's tools compute it.
double power10(int n) { return std::exp(n * 2.3025850929); }

PaviMeterSample *meterAt(DeviceConfig *r, int i) {
  return reinterpret_cast<PaviMeterSample *>(r->visu.meter.record(i));
}

void setRunning(int panel, bool running) {
  SetCtrlAttribute(panel, kMeterTimer, ATTR_ENABLED, running ? 1 : 0);
  SetCtrlAttribute(panel, kMeterStart, ATTR_DIMMED, running ? 1 : 0);
  SetCtrlAttribute(panel, kMeterStop, ATTR_DIMMED, running ? 0 : 1);
}

void report(const DeviceConfig *r, int result) {
  fw::cviErrorMessage(kActionReport, kFamily, utilsGetDevAddr(r), result);
}

// The meter's unit text, made again only when something it is made of changed: the settings
// and the record's function words and matrix units are the whole of its input, and formatting
// it was the larger part of a tick.
struct MeterUnitKey {
  PaviMeterSettings settings;
  std::uint16_t function[2];
  int unit1, unit2;
  bool operator==(const MeterUnitKey &o) const {
    const PaviMeterSettings &a = settings, &b = o.settings;
    return a.source == b.source && a.mode == b.mode && a.timeBase == b.timeBase && a.pulseWidth == b.pulseWidth &&
           a.pulseActive == b.pulseActive && a.pulseFactor == b.pulseFactor && a.timeUnitCode == b.timeUnitCode &&
           a.exponent == b.exponent && a.siCode == b.siCode && a.siExponent == b.siExponent &&
           a.precision == b.precision && function[0] == o.function[0] && function[1] == o.function[1] &&
           unit1 == o.unit1 && unit2 == o.unit2;
  }
};

constexpr std::size_t kUnitBytes = sizeof(PaviMeterSample::unit);

// The sample's whole field: the text and zeros after it.
void meterUnitText(const DeviceConfig *r, const PaviMeterSettings &settings, char *unit) {
  static bool made = false;
  static MeterUnitKey last{};
  static char text[kUnitBytes] = {};
  const MeterUnitKey key{
      settings,
      {static_cast<std::uint16_t>(r->pars.matrixFunction[0]), static_cast<std::uint16_t>(r->pars.matrixFunction[1])},
      r->pars.matrix.unit1,
      r->pars.matrix.unit2};
  if (!made || !(key == last)) {
    std::memset(text, 0, sizeof text);
    cmeterGetUnitString(r, &settings, text);
    text[sizeof text - 1] = 0;
    last = key;
    made = true;
  }
  std::memcpy(unit, text, kUnitBytes);
}

} // namespace

void vmeterDisplayPanel(DeviceConfig *r) {
  vmeterInitPanel(r);
  if (r->win.VMETER >= 0)
    fw::cviSetDebugTimerInterval(r->win.VMETER, kMeterTimer, 3.0);
}

void vmeterInitPanel(DeviceConfig *r) {
  if (r->win.VMETER < 0) {
    r->win.VMETER = BuildVMETER(r->parentPanel);
    if (r->win.VMETER < 0)
      return;
    SetPanelAttribute(r->win.VMETER, ATTR_CALLBACK_DATA, static_cast<void *>(r));
    if (fw::DllParentHwnd)
      commonui::cviSetParentPanel(nullptr, r->win.VMETER);
  }
  vmeterUpdateLanguage(r);
  // Before the first reading the unit is the one the readings will carry, not the panel's
  // design text.
  if (r->visu.meter.count() == 0) {
    PaviMeterSettings settings;
    cmeterGetSettings(r, &settings);
    char unit[sizeof(PaviMeterSample{}.unit)] = {};
    cmeterGetUnitString(r, &settings, unit);
    unit[sizeof unit - 1] = 0;
    SetCtrlVal(r->win.VMETER, VMETER_UNIT, unit);
  }
  DisplayPanel(r->win.VMETER);
}

void vmeterUpdateTitle(DeviceConfig *r) {
  char text[256] = {};
  if (r->win.VMETER < 0 || !fw::cviGetLanguageString(362, text, sizeof text, -1, 0))
    return;
  fw::cviSetDotNetPanelTitle(r->DeviceID, utilsGetDevAddr(r), r->win.VMETER, r->pars.description, text);
}

void vmeterUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.VMETER;
  if (p < 0)
    return;
  vmeterUpdateTitle(r);
  page::showWords(p, {{VMETER_STRMETER, 362}, {VMETER_STRINTERF, 50}});
  page::showLabelWords(p, {{VMETER_RESET, 268},
                           {VMETER_DATE, 45},
                           {VMETER_TIME, 54},
                           {VMETER_START, 80},
                           {VMETER_STOP, 81},
                           {VMETER_CLOSE, 15}});
}

void vmeterHidePanel(DeviceConfig *r) {
  if (r->win.VMETER >= 0) {
    HidePanel(r->win.VMETER);
    DiscardPanel(r->win.VMETER);
  }
  r->win.VMETER = -1;
}

void vmeterClose(DeviceConfig *r) {
  const int p = r->win.VMETER;
  if (p < 0)
    return;
  if (fw::DllParentHwnd)
    commonui::cviSetParentPanel(nullptr, p);
  SetCtrlAttribute(p, kMeterTimer, ATTR_ENABLED, 0);
  DiscardPanel(p);
  r->win.VMETER = -1;
}

// ---- sampling -----------------------------------------------------------------------------

void vmeterAllocMemory(DeviceConfig *r) {
  r->visu.meter.clear();
  if (!r->visu.meter.start())
    r->visu.meter.clear();
}

int vmeterStartValues(DeviceConfig *r) {
  const int result = cdevinfoReadFirmwareVersion(r);
  if (result < 0)
    return result;
  vmeterAllocMemory(r);
  return vmeterGetValues(r);
}

int vmeterGetValues(DeviceConfig *r) {
  const int result = vmeterGetMeterValues(r);
  // Another transfer holds the bus: this reading is skipped without a word.
  if (result == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (result < 0)
    return result;
  vmeterVisuToPanel(r, -1);
  return 0;
}

double vmeterGetValue(const std::uint8_t raw[6]) {
  std::uint32_t count = 0;
  std::int16_t exponent = 0;
  std::memcpy(&count, raw, 4);
  std::memcpy(&exponent, raw + 4, 2);
  return static_cast<double>(count) * power10(exponent);
}

int vmeterGetMeterValues(DeviceConfig *r) {
  std::uint8_t raw[6] = {};
  const int addr = utilsGetDevAddr(r);
  const int read = fw::cviGetData(kFamily, addr, 0, kRegMeterCount, 3, reinterpret_cast<char *>(raw));
  if (read < 0)
    return read;
  PaviMeterSample sample;
  sample.value = vmeterGetValue(raw);
  fw::cviErrorMessage(kActionReserve, kFamily, addr, 0);
  int result = 0;
  drivercore::History &h = r->visu.meter;
  // No history (a failed allocation) or no room to grow: the recording ends without it.
  char *slot = h.capacity() > 0 ? h.append() : nullptr;
  if (slot) {
    std::memcpy(slot, &sample, sizeof sample);
  } else {
    if (r->win.VMETER >= 0)
      SetCtrlAttribute(r->win.VMETER, kMeterTimer, ATTR_ENABLED, 0);
    h.clear();
    result = QXM_ERR_NO_MEMORY;
  }
  fw::cviErrorMessage(kActionDone, kFamily, addr, 0);
  vmeterGetConfigData(r);
  return result;
}

void vmeterGetConfigData(DeviceConfig *r) {
  if (r->visu.meter.count() == 0)
    return;
  PaviMeterSample *s = meterAt(r, r->visu.meter.count() - 1);
  PaviMeterSettings settings;
  cmeterGetSettings(r, &settings);
  s->value /= power10(settings.siExponent);
  meterUnitText(r, settings, s->unit);
  s->timeStamp = static_cast<std::uint32_t>(core::timeGetTimeStamp());
}

void vmeterVisuToPanel(DeviceConfig *r, int n) {
  const int p = r->win.VMETER;
  if (p < 0)
    return;
  vmeterUpdateTitle(r);
  const int count = r->visu.meter.count();
  if (count == 0)
    return;
  const int i = n >= 0 && n < count ? n : count - 1;
  SetCtrlAttribute(p, kMeterSlide, ATTR_MAX_VALUE, count - 1);
  SetCtrlVal(p, kMeterSlide, i);
  const PaviMeterSample *s = meterAt(r, i);
  SetCtrlVal(p, VMETER_MVAL, s->value);
  SetCtrlVal(p, VMETER_UNIT, s->unit);
  shown::stampToControls(p, VMETER_DATE, VMETER_TIME, s->timeStamp, 1);
}

int vmeterReset(DeviceConfig *r) { return cmeterWriteValue(r, 0.0); }

// ---- callbacks ----------------------------------------------------------------------------

int cmTimerVMETER(int panel, int, int event, void *, int, int) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r || event != EVENT_TIMER_TICK)
    return 0;
  drivercore::BusyCursor busy;
  SetCtrlVal(panel, kMeterLed, 1);
  const int result = vmeterGetValues(r);
  if (result < 0) {
    setRunning(panel, false);
    report(r, result);
  }
  DebugPrintf("\r\nAnzahl = %d", r->visu.meter.count());
  SetCtrlVal(panel, kMeterLed, 0);
  return 0;
}

int cmVMETER(int panel, int control, int event, void *, int, int) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r || event != EVENT_COMMIT)
    return 0;
  switch (control) {
  case kMeterStart: {
    const int result = vmeterStartValues(r);
    report(r, result);
    setRunning(panel, result >= 0);
    break;
  }
  case kMeterStop: setRunning(panel, false); break;
  case kMeterReset: {
    int result = 0;
    {
      drivercore::BusyCursor busy;
      SetCtrlVal(panel, kMeterLed, 1);
      result = vmeterReset(r);
      SetCtrlVal(panel, kMeterLed, 0);
    }
    // A meter the user believes zeroed must not stay silently unchanged.
    if (result < 0)
      report(r, result);
    break;
  }
  case kMeterClose:
    setRunning(panel, false);
    vmeterHidePanel(r);
    break;
  case kMeterSlide: {
    int n = 0, maximum = 0;
    GetCtrlVal(panel, kMeterSlide, &n);
    GetCtrlAttribute(panel, kMeterSlide, ATTR_MAX_VALUE, &maximum);
    if (n > maximum)
      n = maximum;
    if (n < 0)
      n = 0;
    SetCtrlVal(panel, kMeterSlide, n);
    vmeterVisuToPanel(r, n);
    break;
  }
  default: break;
  }
  return 0;
}

} // namespace qxm::pavi
