// The meter page: the settings record shown on CMETER and taken back (with the limit and alarm
// pages checked again), its rings, the cover over the pulse output, texts and help; the
// meter words moved as one block.
#include "qxm/pavi/pages/limits.h"

#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/panels/panels.h"
#include "qxm/pavi/core/paramtext.h"

#include <qxm/commonui/lang.h>
#include <qxm/drivercore/ring.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/meters/meters.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <string>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

void prepareRing(int panel, int ring) {
  ClearListCtrl(panel, ring);
  commonui::cviSetCharacterSet(panel, ring, fw::GetCharacterSetID());
}

constexpr int kRegMeterBlock = 787;

// The printout's text of a setting, or its number where the printout gives none.
std::string orNumber(const char *text, int value) { return text[0] ? text : std::to_string(value); }

} // namespace

void cmeterCreateSourceList(DeviceConfig *r, int control) {
  const int p = r->win.CMETER;
  prepareRing(p, control);
  for (unsigned source = 0; source < 3; ++source) {
    char text[kParamTextSize] = {};
    cmeterGetSourceString(source, text);
    InsertListItem(p, control, -1, text, static_cast<unsigned short>(source));
  }
  const auto source = static_cast<unsigned short>(r->pars.meter.settings & 3);
  char text[kParamTextSize] = {};
  cmeterGetSourceString(source, text);
  drivercore::showStored(p, control, source, {0, 1, 2}, orNumber(text, source));
}

void cmeterCreateModeList(DeviceConfig *r, int control) {
  const int p = r->win.CMETER;
  prepareRing(p, control);
  for (unsigned mode : {4u, 8u, 12u}) {
    char text[kParamTextSize] = {};
    cmeterGetModeString(mode, text);
    InsertListItem(p, control, -1, text, static_cast<unsigned short>(mode));
  }
  const auto mode = static_cast<unsigned short>(r->pars.meter.settings & 12);
  char text[kParamTextSize] = {};
  cmeterGetSettingsString(mode, 1, text);
  drivercore::showStored(p, control, mode, {4, 8, 12}, orNumber(text, mode));
}

void cmeterVisibleControls(DeviceConfig *r) {
  const int p = r->win.CMETER;
  show(p, CMETER_DECSSR, cdevinfoHasSSR(r) == 0);
  if (r->win.CCONF >= 0)
    SetTabPageAttribute(r->win.CCONF, CCONF_TAB, kTabMeter, ATTR_DIMMED, cdevinfoHasMeter(r) ? 0 : 1);
  dim(p, CMETER_ACTIVE, (r->pars.meter.settings & 12) == 12);
}

void cmeterSetConfigToPanel(DeviceConfig *r) {
  const int p = r->win.CMETER;
  if (p < 0)
    return;
  SetCtrlAttribute(p, CMETER_PULSE, ATTR_TEXT_BGCOLOR, r->pars.meter.pulseLimit == 0 ? 0xFF0000 : 0xFFFFFF);
  PaviMeterSettings s{};
  cmeterGetSettings(r, &s);
  cmeterVisibleControls(r);
  cmeterCreateSourceList(r, CMETER_SOURCE);
  cmeterCreateModeList(r, CMETER_MODE);
  // A setting the rings have no item for is shown as the record holds it, an item of its own
  // named as the printout names it (or by its number), which the take keeps; the rings showed
  // the item of the page's last showing.
  char text[kParamTextSize] = {};
  cmeterGetSettingsString(s.timeBase, 2, text);
  drivercore::showStored(p, CMETER_TIME, static_cast<unsigned short>(s.timeBase), {0, 16, 32},
                         orNumber(text, s.timeBase));
  std::memset(text, 0, sizeof text);
  cmeterGetPulseSettingsString(r, 2, text);
  drivercore::showStored(p, CMETER_SCALE, static_cast<unsigned short>(s.pulseFactor), {0, 512},
                         orNumber(text, s.pulseFactor));
  selectValue(p, CMETER_EXPONENT, fw::unitGetExponent(s.siCode));
  drivercore::showStored(p, CMETER_LED, static_cast<short>(s.precision), {0, -1, -2}, std::to_string(s.precision));
  SetCtrlVal(p, CMETER_LEN, s.pulseWidth);
  SetCtrlVal(p, CMETER_ACTIVE, s.pulseActive == 256 ? 1 : 0);
  SetCtrlVal(p, CMETER_PULSE, r->pars.meter.pulseLimit);
  const PaviInputConfig &in = r->pars.input;
  const int function = r->pars.matrixFunction[s.source == 2 ? 1 : 0];
  std::memset(text, 0, sizeof text);
  cmatrixGetUnitString(r->pars.matrix.unit1, r->pars.matrix.unit2, in.measType1, in.measType2, function, text);
  SetCtrlVal(p, CMETER_STRUNIT, text);
  std::memset(text, 0, sizeof text);
  cmeterGetUnitString(r, &s, text);
  SetCtrlVal(p, CMETER_STRU, text);
  std::memset(text, 0, sizeof text);
  meters::cmeterGetRolloverString(cmeterCalcRollover(r, &s), text, sizeof text);
  SetCtrlVal(p, CMETER_STRDURVALUE, text);
}

namespace {

bool sameSettings(const PaviMeterSettings &a, const PaviMeterSettings &b) {
  return a.source == b.source && a.mode == b.mode && a.timeBase == b.timeBase && a.pulseFactor == b.pulseFactor &&
         a.siExponent == b.siExponent && a.precision == b.precision && a.pulseWidth == b.pulseWidth &&
         a.pulseActive == b.pulseActive;
}

} // namespace

void cmeterGetConfigFromPanel(DeviceConfig *r, int control) {
  const int p = r->win.CMETER;
  if (p < 0)
    return;
  DeviceConfig before;
  before.pars = r->pars;
  PaviMeterSettings old{};
  cmeterGetSettings(r, &old);
  PaviMeterSettings s{};
  unsigned short u = 0;
  GetCtrlVal(p, CMETER_SOURCE, &u);
  s.source = static_cast<std::uint16_t>(u & 3);
  GetCtrlVal(p, CMETER_MODE, &u);
  s.mode = static_cast<std::uint16_t>(u & 12);
  GetCtrlVal(p, CMETER_TIME, &u);
  s.timeBase = static_cast<std::uint16_t>(u & 48);
  GetCtrlVal(p, CMETER_SCALE, &u);
  s.pulseFactor = static_cast<std::uint16_t>(u & 1536);
  // A setting the rings have no item for (source 3, counting mode 0, time base 48, pulse
  // factor 1,000,000, decimals of an exponent beyond -8...9) stays the record's until the user
  // changes that ring; taken from the ring, the item it happened to show replaced the device's
  // value as soon as the page was built, so a record with its notebook built saved and wrote
  // another set than the same record never opened, and a set came back from its own file
  // changed.
  const auto keeps = [&](int ring, int value) { return control != ring && !drivercore::ringLists(p, ring, value); };
  if (keeps(CMETER_SOURCE, old.source))
    s.source = old.source;
  if (keeps(CMETER_MODE, old.mode))
    s.mode = old.mode;
  if (keeps(CMETER_TIME, old.timeBase))
    s.timeBase = old.timeBase;
  if (keeps(CMETER_SCALE, old.pulseFactor))
    s.pulseFactor = old.pulseFactor;
  s.siExponent = intValue(p, CMETER_EXPONENT);
  short precision = 0;
  GetCtrlVal(p, CMETER_LED, &precision);
  s.precision = precision;
  if (keeps(CMETER_LED, old.precision))
    s.precision = old.precision;
  // The width as typed: the check holds it to 30-250 ms; cut to the word's 8 bits first, 300 ms
  // became 44 ms.
  GetCtrlVal(p, CMETER_LEN, &u);
  s.pulseWidth = u;
  s.pulseActive = static_cast<std::uint16_t>(intValue(p, CMETER_ACTIVE) ? 256 : 0);
  unsigned short pulse = 0;
  GetCtrlVal(p, CMETER_PULSE, &pulse);
  // Taking the whole set (a save, a write) from a page that shows the record as it is changes
  // nothing: the check corrects what the user enters, and run here it lowered a pulse rate the
  // device holds, so a save then a load no longer gave the set that was read.
  if (control < 0 && pulse == r->pars.meter.pulseLimit && sameSettings(s, old))
    return;
  r->pars.meter.pulseLimit = pulse;
  s.timeUnitCode = 4;
  cmeterGetTimeCode(&s);
  cmeterGetExponent(&s);
  cmeterCheckLimits(r, &s);
  cmeterSetSettings(r, &s);
  // The limit and alarm checks depend on the meter (not their delays: the settling time stays).
  climitCheckLimits(r, SettlingCheck::KeepStored, climitThresholdsWithOtherRange(&before, r));
  calarmCheckLimits(r, SettlingCheck::KeepStored);
  climitSetConfigToPanel(r);
  calarmSetConfigToPanel(r);
}

void cmeterUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.CMETER;
  if (p < 0)
    return;
  cmeterCreateSourceList(r, CMETER_SOURCE);
  cmeterCreateModeList(r, CMETER_MODE);
  showWords(p, {{CMETER_STRMETER, 362},
                {CMETER_STRSOURCE, 617},
                {CMETER_STRMODE, 595},
                {CMETER_STRPRECISION, 793},
                {CMETER_STRPULSOUT, 857},
                {CMETER_STRACTIVE, 59},
                {CMETER_STRRATE, 563},
                {CMETER_STRDURATION, 701},
                {CMETER_STRPULS, 558},
                {CMETER_STRROLLOVER, 1160},
                {CMETER_STREINHEIT, 635}});
}

int cmeterHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1771, {&CMETER_SOURCE, &CMETER_MODE, &CMETER_LED, &CMETER_EXPONENT, &CMETER_TIME}},
      {1772, {&CMETER_ACTIVE, &CMETER_PULSE, &CMETER_LEN, &CMETER_SCALE}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void cmeterGetParsFromBuffer(DeviceConfig *r, const std::uint16_t block[3]) {
  r->pars.meter.settings = block[0];
  r->pars.meter.pulseLimit = block[1];
  r->pars.meter.pulseSettings = block[2];
}

void cmeterSetParsToBuffer(const DeviceConfig *r, std::uint16_t block[3]) {
  block[0] = r->pars.meter.settings;
  block[1] = r->pars.meter.pulseLimit;
  block[2] = r->pars.meter.pulseSettings;
}

int cmeterReadData(DeviceConfig *r) {
  std::uint16_t block[3] = {};
  const int result = configReadData(r->DeviceID, utilsGetDevAddr(r), kRegMeterBlock + 1, 3, block);
  if (result >= 0)
    cmeterGetParsFromBuffer(r, block);
  return result;
}

int cmeterWriteData(DeviceConfig *r) {
  std::uint16_t block[3] = {};
  cmeterSetParsToBuffer(r, block);
  return configWriteData(r->DeviceID, utilsGetDevAddr(r), kRegMeterBlock + 1, 3, block);
}

} // namespace qxm::pavi
