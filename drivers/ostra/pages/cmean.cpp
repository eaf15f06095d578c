// The mean-value page's module: the twelve free mean quantities, their synchronisation and
// intervals; check, transfer, buffer row, parameter texts and panel.
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/printtext.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"

#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/ring.h"
#include "qxm/ostra/panels/cmean.h"

#include <qxm/drivercore/ring.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/measurement/meastype.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace qxm::ostra {
const builder::PanelSpec &cmeanPanel();
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {
constexpr int kFirstRegister = 2600;
constexpr int kRegisters = 16;
constexpr int kSyncRegister = 2612; // sync1, interval1, sync2, interval2
constexpr int kSyncRegisters = 4;
static_assert(2 * kRegisters == sizeof(MeanPars));
static_assert(offsetof(MeanPars, sync1) == 2 * (kSyncRegister - kFirstRegister));

template <class From, class To> void copyFields(const From &a, To &b) {
  for (int n = 0; n < kMeanListSize; ++n)
    b.meanTypes[n] = a.meanTypes[n];
  b.sync1 = a.sync1;
  b.interval1 = a.interval1;
  b.sync2 = a.sync2;
  b.interval2 = a.interval2;
}
} // namespace

void cmeanSetDefaultValue(DeviceConfig &r) { r.p.mean = cmeanDefaultValues; }

void cmeanCheckLimits(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  // The synchronisation sources are not held against the fitting: a source naming an input
  // the device no longer has stays as the device holds it (a check that cleared it rewrote
  // the device's source on the next write, though nobody had edited it). Only a fitting
  // change made here takes a removed input's references along (dependResetInOuts).
  cmeanCheckBlock(r.p.mean, [&](int code) { return meastypeIsValid(config, code) != 0; });
}

// ---- the panel ----

namespace {

int page(const DeviceConfig &r) { return r.panels[PNL_CMEAN]; }

int *const kQuantityRings[kMeanListSize] = {&CMEAN_MEAN11, &CMEAN_MEAN12, &CMEAN_MEAN13, &CMEAN_MEAN14,
                                            &CMEAN_MEAN15, &CMEAN_MEAN16, &CMEAN_MEAN17, &CMEAN_MEAN18,
                                            &CMEAN_MEAN19, &CMEAN_MEAN1A, &CMEAN_MEAN1B, &CMEAN_MEAN1C};
int *const kPowerRings[7] = {&CMEAN_MEAN21, &CMEAN_MEAN22, &CMEAN_MEAN23, &CMEAN_MEAN24,
                             &CMEAN_MEAN25, &CMEAN_MEAN26, &CMEAN_MEAN27};
constexpr int kPowerMeans[7] = {3328, 3333, 3338, 3343, 3348, 3353, 3358};
constexpr int kSyncNumbers[7] = {2, 6, 7, 8, 9, 10, 11};

// Candidate quantities in the rings' order (group x 256 + index), before the device's test.
std::vector<int> candidates(const DeviceConfig &r) {
  std::vector<int> c = {0};
  const auto range = [&c](int group, int first, int last) {
    for (int i = first; i <= last; ++i)
      c.push_back(group * 256 + i);
  };
  range(1, 0, 48);
  if (cdevinfoHasIms(r))
    c.push_back(256 + 55);
  range(12, 0, 31);
  range(2, 0, 20);
  range(3, 0, 10);
  range(3, 12, 15);
  range(9, 0, 6);
  if (cdevinfoHasHarmonics(r))
    for (int group = 15; group <= 20; ++group)
      range(group, 0, 13);
  return c;
}

struct Offer {
  int code;
  std::string name;
};

// The quantities the device can average, with their names; the same for all twelve rings.
std::vector<Offer> offers(const DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  std::vector<Offer> v;
  for (int code : candidates(r))
    if (meastypeIsValid(config, code)) {
      std::string name;
      meastypeGetMeasTypeName(config.mean.meanTypes, code, name);
      v.push_back({code, std::move(name)});
    }
  return v;
}

void fillRing(int panel, int ring, const std::vector<Offer> &list) {
  ClearListCtrl(panel, ring);
  SetCtrlAttribute(panel, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  for (const Offer &o : list)
    InsertListItem(panel, ring, -1, o.name.c_str(), o.code);
}

} // namespace

void cmeanVisibleControls(DeviceConfig &r) {
  const int dim = cdevinfoHasProfibusMaster(r) ? 1 : 0;
  for (int *ring : kQuantityRings)
    SetCtrlAttribute(page(r), *ring, ATTR_DIMMED, dim);
}

int cmeanInsertDigitalInput(DeviceConfig &r, int panel, int ioNumber, int ring) {
  return cmeanInsertDigitalInput(panel, ring, ioNumber, cdevinfoGetModuleType(r, ioNumber - 1) == kModuleDigitalIn);
}

void cmeanCreateSyncList(DeviceConfig &r, int panel, int ring) {
  if (panel < 0)
    return;
  ClearListCtrl(panel, ring);
  SetCtrlAttribute(panel, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  char none[fw::kLanguageTextSize] = "";
  fw::cviGetLanguageString(642, none, -1, 0);
  InsertListItem(panel, ring, -1, none, 0);
  for (int n : kSyncNumbers)
    cmeanInsertDigitalInput(r, panel, n, ring);
}

void cmeanCreateMeasType(DeviceConfig &r, int ring) { fillRing(page(r), ring, offers(r)); }

void cmeanCreateMeasTypes(DeviceConfig &r) {
  const std::vector<Offer> list = offers(r);
  for (int *ring : kQuantityRings)
    fillRing(page(r), *ring, list);
}

void cmeanPowerMeanTypeToContrl(DeviceConfig &r, int panel, int ring, int code) {
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
  SetCtrlAttribute(panel, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  ReplaceListItem(panel, ring, 0, name.c_str(), code);
}

void cmeanGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0)
    return;
  MeanPars &m = r.p.mean;
  bool quantity = false;
  for (int n = 0; n < kMeanListSize; ++n) {
    m.meanTypes[n] = static_cast<std::uint16_t>(ringReadBack<int>(p, *kQuantityRings[n], control, m.meanTypes[n]));
    quantity = quantity || control == *kQuantityRings[n];
  }
  m.sync1 = ringReadBack<unsigned short>(p, CMEAN_SYNC1, control, m.sync1);
  m.interval1 = static_cast<std::uint16_t>(ringReadBack<int>(p, CMEAN_INTERVAL, control, m.interval1));
  m.sync2 = ringReadBack<unsigned short>(p, CMEAN_SYNC2, control, m.sync2);
  m.interval2 = static_cast<std::uint16_t>(ringReadBack<int>(p, CMEAN_INTERVAL2, control, m.interval2));
  cmeanCheckLimits(r);
  // The limits, register maps, logger and displays name the means by these quantities.
  if (quantity) {
    pageTrace("climitDiscardMenu");
    climitDiscardMenu(r);
    pageTrace("climitInitMenu");
    climitInitMenu(r);
    pageTrace("cmoduleSetConfigToPanel");
    cmoduleSetConfigToPanel(r);
    pageTrace("cloggerCheckLimits");
    cloggerCheckLimits(r);
  } else if (control == CMEAN_SYNC1 || control == CMEAN_SYNC2) {
    pageTrace("cmoduleSetConfigToPanel");
    cmoduleSetConfigToPanel(r);
  }
  pageTrace("climitSetConfigToPanel");
  climitSetConfigToPanel(r);
  pageTrace("cloggerSetConfigToPanel");
  cloggerSetConfigToPanel(r);
  pageTrace("cdisplayCheckLimits");
  cdisplayCheckLimits(r);
  pageTrace("cdisplaySetConfigToPanel");
  cdisplaySetConfigToPanel(r);
}

int cmeanSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return 0;
  const MeanPars &m = r.p.mean;
  cmeanCreateSyncList(r, p, CMEAN_SYNC1);
  cmeanCreateSyncList(r, p, CMEAN_SYNC2);
  cmeanCreateMeasTypes(r);
  cmeanVisibleControls(r);
  for (int n = 0; n < 7; ++n)
    cmeanPowerMeanTypeToContrl(r, p, *kPowerRings[n], kPowerMeans[n]);
  // A value a ring does not list (a quantity or input the fitting does not offer, an interval
  // from a file) is shown as stored, an item of its own named by its number, which reading
  // back keeps; the ring showed the item of its last showing or its first.
  for (int n = 0; n < kMeanListSize; ++n)
    drivercore::showHeld(p, *kQuantityRings[n], static_cast<int>(m.meanTypes[n]), std::to_string(m.meanTypes[n]));
  drivercore::showHeld(p, CMEAN_SYNC1, static_cast<unsigned short>(m.sync1), std::to_string(m.sync1));
  drivercore::showHeld(p, CMEAN_SYNC2, static_cast<unsigned short>(m.sync2), std::to_string(m.sync2));
  drivercore::showStored(p, CMEAN_INTERVAL, static_cast<int>(m.interval1), kMeanIntervals,
                         std::to_string(m.interval1) + " s");
  drivercore::showStored(p, CMEAN_INTERVAL2, static_cast<int>(m.interval2), kMeanIntervals,
                         std::to_string(m.interval2) + " s");
  return 0;
}

void cmeanUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return;
  for (const auto &[control, word] : {std::pair{CMEAN_STRMEAN, 358}, std::pair{CMEAN_STRSYNC1, 611},
                                      std::pair{CMEAN_STRSYNC2, 611}, std::pair{CMEAN_STRMEAN_2, 843}})
    fw::cviSetLangIdCtrlValue(p, control, word, -1, 0);
  for (int control : {CMEAN_INTERVAL, CMEAN_INTERVAL2})
    fw::cviSetLangIdCtrlLabelText(p, control, 69, -1, 0);
  cmeanSetConfigToPanel(r);
}

int cmeanHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {1823, {&CMEAN_STRMEAN}},
      {1826, {&CMEAN_STRMEAN_2}},
      {1824, {&CMEAN_INTERVAL, &CMEAN_INTERVAL2}},
      {1827, {&CMEAN_STRSYNC1, &CMEAN_SYNC1, &CMEAN_STRSYNC2, &CMEAN_SYNC2}},
  };
  return pageHelp(event, eventData1, eventData2, control, kQuantityRings, 1825, topics);
}

int cmeanAlmostOneIsValid(const DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  for (std::uint16_t code : r.p.mean.meanTypes)
    if (code == 0 || meastypeIsValid(config, code))
      return 1;
  return 0;
}

void cmeanDelete(DeviceConfig &r, int index) {
  if (index >= 0 && index < kMeanListSize)
    r.p.mean.meanTypes[index] = 0;
}

void cmeanSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) {
  pageFieldsToBuffer(r.p.mean, block, copyFields<MeanPars, MeanPars>);
}

void cmeanGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) {
  pageFieldsFromBuffer(r.p.mean, block, copyFields<MeanPars, MeanPars>);
}

int cmeanReadData(DeviceConfig &r) {
  return configReadPage(r, kFirstRegister, kRegisters, sizeof(MeanPars), cmeanGetParsFromBuffer, cmeanCheckLimits);
}

int cmeanWriteData(DeviceConfig &r) {
  // A Profibus master keeps the quantities itself: only the synchronisation and intervals go.
  if (cdevinfoHasProfibusMaster(r))
    return configWritePage(r, kSyncRegister, kSyncRegisters, sizeof(MeanPars), cmeanSetParsToBuffer,
                           offsetof(MeanPars, sync1));
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(MeanPars), cmeanSetParsToBuffer);
}

std::uint16_t cmeanGetSync(const DeviceConfig &r, int which) { return which == 0 ? r.p.mean.sync1 : r.p.mean.sync2; }

void cmeanSetSync(DeviceConfig &r, int which, std::uint16_t source) {
  (which == 0 ? r.p.mean.sync1 : r.p.mean.sync2) = source;
}

int cmeanGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  const MeanPars &m = r.p.mean;
  // A synchronisation source by its I/O number ("-" for the device clock); the power means'
  // source and interval in the same form as the free means'.
  const auto sync = [&](std::uint16_t s) {
    if (s == 0)
      printtext::put(text, "-");
    else
      std::snprintf(text, kParamTextCapacity, "%d", s);
  };
  const auto interval = [](std::uint16_t seconds) {
    return printtext::ringItem(cmeanPanel(), "INTERVAL", seconds, std::to_string(seconds) + " s");
  };
  switch (index) {
  case 1: cdevinfoGetBufferDescription(r, m.meanTypes, sub, kMeanListSize, text, kParamTextCapacity); break;
  case 2: sync(m.sync1); break;
  // The intervals as their rings name them (an interval they lack by its seconds).
  case 3: printtext::put(text, interval(m.interval1)); break;
  case 4: sync(m.sync2); break;
  case 5: printtext::put(text, interval(m.interval2)); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::ostra
