// The meters page of a Sorn device (page type 5).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vmeters.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmeters.h"
#include "qxm/sorn/panels/vmeters.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"
#include "qxm/sorn/visu/vvalues.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/meters.h>
#include <qxm/meters/meters.h>
#include <qxm/ui/events.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace sm = qxm::meters;

namespace {

constexpr int kPage = 5;
constexpr double kInterval = 5.0;
constexpr int kHelpPage = 2237, kHelpMeters = 2238;
constexpr int kWordTitle = LW(362);
constexpr int kImageBytes = sizeof(SornMeterSample) - 4;
constexpr int kEdited = 0xCCFF00, kPlain = 0xFFFFFF;
// Selected in the tariff list until the first sample shows the device's tariff.
constexpr int kTariffBeforeFirstSample = 15;
constexpr std::uint32_t kGroupBits = 0xFFFF;
constexpr unsigned kAsyncPending = 0x1000, kAsyncCounts = 0x1, kAsyncTariff = 0x2, kAsyncError = 0x2000;

// The attributes are named "Attribut" and the measured types "Messgrösse", as the page's
// column headers name them.
const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_ULONG, 32), LW(362)},
    {qxm_par_type_word(QXM_PAR_WORD, 32), LW(362)},    {qxm_par_type_word(QXM_PAR_BYTE, 32), LW(599)},
    {qxm_par_type_word(QXM_PAR_LONG, 1), LW(582)},     {qxm_par_type_word(QXM_PAR_WORD, 32), LW(545)},
    {qxm_par_type_word(QXM_PAR_WORD, 32), LW(635)},    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(605)},
    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(605)},    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(268)},
    {qxm_par_type_word(QXM_PAR_ULONG, 1), LW(268)},
};
static_assert(std::size(kParamInfo) == 11);

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMETERS_DATE, -1, 0},        {core::kLangLabel, LW(54), &VMETERS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMETERS_START, -1, 0},       {core::kLangLabel, LW(81), &VMETERS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMETERS_CLOSE, -1, 0},       {core::kLangLabel, LW(605), &VMETERS_METERSET, -1, 0},
    {core::kLangLabel, LW(268), &VMETERS_METERRESET, -1, 0}, {core::kLangValue, LW(582), &VMETERS_STRTAR, -1, 0},
};

int panelOf(const DeviceConfig &r) { return visuPanelOf(r, kPage); }
int pageOf(const DeviceConfig &r, int group) { return r.panel(SornPanelSlot(SLOT_VMETERS_0 + 1 + group)); }
const MeterPageIds &idsOf(int group) { return group ? VMETERB : VMETERA; }

// What a meter's line on its tab page was last shown from: its count with what turns it into
// the value and unit shown (or that a typed value was kept), and its name, attribute and
// tariff texts. A sample that changes neither leaves the line as it is. Whatever else writes a
// line's controls (the configuration shown, the counts shown anew, which a user's commit on a
// tab page does, the language) lets the page's keys go.
struct CountShown {
  std::uint32_t count;
  std::int16_t exponent;
  std::uint16_t unitCode;
  bool edited;
  bool focused; // the value field holds the keyboard focus: left as it is
  bool operator==(const CountShown &) const = default;
};
// A mean meter's name holds the name of its entry of the mean-value list.
using MeanList = std::array<std::uint16_t, std::size(SornMeanPars{}.meanType)>;
struct TextsShown {
  std::uint16_t measType;
  std::uint8_t attribute;
  MeanList meanList;
  int language, charset;
  bool operator==(const TextsShown &) const = default;
};
qxm::visu::AppliedRows<CountShown, kSornMeters> &shownCounts() {
  static qxm::visu::AppliedRows<CountShown, kSornMeters> keys;
  return keys;
}
qxm::visu::AppliedRows<TextsShown, kSornMeters> &shownTexts() {
  static qxm::visu::AppliedRows<TextsShown, kSornMeters> keys;
  return keys;
}
void forgetShown(int page) {
  shownCounts().forget(page);
  shownTexts().forget(page);
}
void forgetLines(const DeviceConfig &r) {
  for (int g = 0; g < 2; ++g)
    forgetShown(pageOf(r, g));
}

// Meter m (0-31): its tab page's panel and line.
struct Line {
  int page, k;
  const MeterPageIds *ids;
};
Line lineOf(const DeviceConfig &r, int m) {
  const int group = m / kMeterLines;
  return {pageOf(r, group), m % kMeterLines, &idsOf(group)};
}

int groupOfPage(const DeviceConfig &r, int panel) {
  for (int g = 0; g < 2; ++g)
    if (panel > 0 && pageOf(r, g) == panel)
      return g;
  return -1;
}

int ticked(int panel, int control) {
  int on = 0;
  if (panel > 0 && control > 0)
    GetCtrlVal(panel, control, &on);
  return on ? 1 : 0;
}

drivercore::History *history(DeviceConfig &r) { return visuHistory(r, kPage); }
int sampleCount(DeviceConfig &r) {
  const drivercore::History *h = history(r);
  return h ? h->count() : 0;
}
// The sample at index, the newest for any index out of range; null without one.
char *sampleRecord(DeviceConfig &r, int index) {
  drivercore::History *h = history(r);
  const int count = h ? h->count() : 0;
  if (count <= 0)
    return nullptr;
  return h->record(index >= 0 && index < count ? index : count - 1);
}
bool sampleAt(DeviceConfig &r, int index, SornMeterSample &s) {
  const char *rec = sampleRecord(r, index);
  if (rec)
    std::memcpy(&s, rec, sizeof s);
  return rec != nullptr;
}

SornMeterSample &editCopy(DeviceConfig &r) { return *reinterpret_cast<SornMeterSample *>(r.visu.meterEdit); }

int readRegisters(DeviceConfig &r, int request, int n, void *to) {
  return fw::cviGetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_HOLDING, request, n, static_cast<char *>(to));
}

// The tab pages as they were when a sample's set and reset marks were read from their boxes:
// while neither has changed since, the boxes still hold those marks.
struct BoxesRead {
  int page[2] = {0, 0};
  std::uint64_t revision[2] = {0, 0};
};
BoxesRead boxesRead(const DeviceConfig &r) {
  BoxesRead b;
  for (int g = 0; g < 2; ++g) {
    b.page[g] = pageOf(r, g);
    if (b.page[g] <= 0 || GetPanelRevision(b.page[g], &b.revision[g]) < 0)
      b.page[g] = -1;
  }
  return b;
}
bool boxesStillHold(const DeviceConfig &r, const BoxesRead &b) {
  for (int g = 0; g < 2; ++g) {
    std::uint64_t now = 0;
    if (b.page[g] != pageOf(r, g) || (b.page[g] > 0 && (GetPanelRevision(b.page[g], &now) < 0 || now != b.revision[g])))
      return false;
  }
  return true;
}

void show(DeviceConfig *r, int index, const BoxesRead *read);

// The image's configuration completed, appended, the newest shown.
int appendAndShow(DeviceConfig &r, SornMeterSample &image) {
  vmetersGetConfigData(r, image);
  const BoxesRead read = boxesRead(r);
  char *sample = nullptr;
  if (const int rc =
          visuAppendOrStop(r, kPage, reinterpret_cast<const char *>(&image) + kSampleStampBytes, kImageBytes, &sample);
      rc < 0)
    return rc;
  show(&r, -1, &read);
  return 0;
}

// The run-time list names every tariff 0-15 (15 included); a tariff the device reports beyond
// them shows as an extra "---" item of its own, which is no tariff to switch to.
constexpr int kTariffUnknown = -1;
void showTariff(int panel, std::uint32_t tariff) {
  if (tariff <= 15) {
    SetCtrlVal(panel, VMETERS_TARIFF, static_cast<int>(tariff));
    return;
  }
  int index = -1;
  if (GetIndexFromValue(panel, VMETERS_TARIFF, &index, kTariffUnknown) < 0 || index < 0)
    InsertListItem(panel, VMETERS_TARIFF, -1, "---", kTariffUnknown);
  SetCtrlVal(panel, VMETERS_TARIFF, kTariffUnknown);
}

void setSlide(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const int count = sampleCount(r);
  SetCtrlAttribute(panel, VMETERS_SLIDE, ATTR_MAX_VALUE, count - 1);
  SetCtrlVal(panel, VMETERS_SLIDE, index >= 0 && index < count ? index : count - 1);
}

void setBoxes(DeviceConfig &r, std::uint32_t maskA, std::uint32_t maskB, bool reset) {
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(r, m);
    const std::uint32_t mask = m < kMeterLines ? maskA : maskB;
    if (l.page > 0)
      SetCtrlVal(l.page, reset ? l.ids->r[l.k] : l.ids->s[l.k], static_cast<int>((mask >> l.k) & 1u));
  }
}

// The set and reset marks a tab page's boxes held when the page last showed a sample, with the
// page's revision just after: while it stands, nothing (a user's tick or any code) changed a
// box since, and the sample taken next need not read 64 boxes again. One per group, keyed by
// the group's page (a panel handle is never given out twice).
struct BoxesHeld {
  bool known = false;
  std::uint64_t revision = 0;
  std::uint32_t set = 0, reset = 0;
};
qxm::visu::PanelKeys<BoxesHeld> &boxesHeld(int group) {
  static std::array<qxm::visu::PanelKeys<BoxesHeld>, 2> held;
  return held[static_cast<std::size_t>(group)];
}
const BoxesHeld *boxesStillHeld(int group, int page) {
  const BoxesHeld *h = page > 0 ? boxesHeld(group).find(page) : nullptr;
  std::uint64_t now = 0;
  return h && h->known && GetPanelRevision(page, &now) >= 0 && now == h->revision ? h : nullptr;
}
// The lines of a group whose box is there to hold a mark.
std::uint32_t boxLines(const int *boxes) {
  std::uint32_t lines = 0;
  for (int k = 0; k < kMeterLines; ++k)
    if (boxes[k] > 0)
      lines |= 1u << k;
  return lines;
}
// After a show that left the boxes holding the sample's marks.
void noteBoxes(const DeviceConfig &r, const SornMeterSample &s) {
  for (int g = 0; g < 2; ++g) {
    const int page = pageOf(r, g);
    if (page <= 0)
      continue;
    BoxesHeld *h = boxesHeld(g).find(page);
    if (!h)
      h = &boxesHeld(g).add(page);
    const MeterPageIds &ids = idsOf(g);
    h->set = (g ? s.setMaskB : s.setMaskA) & boxLines(ids.s);
    h->reset = (g ? s.resetMaskB : s.resetMaskA) & boxLines(ids.r);
    h->known = GetPanelRevision(page, &h->revision) >= 0;
  }
}

void getBoxes(DeviceConfig &r, std::uint32_t &maskA, std::uint32_t &maskB, bool reset) {
  maskA = maskB = 0;
  for (int g = 0; g < 2; ++g) {
    std::uint32_t &mask = g ? maskB : maskA;
    if (const BoxesHeld *h = boxesStillHeld(g, pageOf(r, g))) {
      mask = reset ? h->reset : h->set;
      continue;
    }
    for (int m = g * kMeterLines; m < (g + 1) * kMeterLines; ++m) {
      const Line l = lineOf(r, m);
      if (ticked(l.page, reset ? l.ids->r[l.k] : l.ids->s[l.k]))
        mask |= 1u << l.k;
    }
  }
}

int updateTitle(DeviceConfig *r) { return r ? visuUpdatePageTitle(*r, kPage, kWordTitle) : -1; }

void updateLanguage(DeviceConfig *r) {
  const int panel = r ? panelOf(*r) : -1;
  if (panel <= 0)
    return;
  updateTitle(r);
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordTitle, word, sizeof word, -1, 0))
    return;
  for (int g = 0; g < 2; ++g) {
    const int page = pageOf(*r, g);
    if (page <= 0)
      continue;
    const MeterPageIds &ids = idsOf(g);
    // The heading keeps its designed caption, "Zähler", with that text's word.
    fw::cviSetLangIdCtrlValue(page, ids.strMeter, LW(362), -1, 0);
    fw::cviSetLangIdCtrlValue(page, ids.strAttr, LW(599), -1, 0);
    fw::cviSetLangIdCtrlValue(page, ids.strTariff, LW(582), -1, 0);
  }
  cmetersSetTariffControl(*r, panel, VMETERS_TARIFF, -1);
  forgetLines(*r);
  vmetersVisuToPanel(r, -1);
}

// Builds the page once (a window of its own, hidden, the record as callback data) and takes
// its tab pages into their slots with the record as their callback data.
int initPanel(DeviceConfig &r) {
  if (panelOf(r) <= 0 && visuBuildPage(r, kPage) <= 0)
    return panelOf(r);
  const int panel = panelOf(r);
  DisplayPanel(panel);
  for (int g = 0; g < 2; ++g) {
    int page = -1;
    GetPanelHandleFromTabPage(panel, VMETERS_TAB, g, &page);
    r.panel(SornPanelSlot(SLOT_VMETERS_0 + 1 + g)) = page;
    if (page > 0)
      SetPanelAttribute(page, ATTR_CALLBACK_DATA, &r);
  }
  r.visu.meterEditControlA = 0;
  r.visu.meterEditControlB = 0;
  return panel;
}

void displayPanel(DeviceConfig *r) {
  const int panel = initPanel(*r);
  if (panel <= 0)
    return;
  vmetersConfigToPanel(*r);
  updateLanguage(r);
  fw::cviAdjustPanelToParent(panel, -1);
  fw::cviSetDebugTimerInterval(panel, VMETERS_TIMER, kInterval);
}

// The tab pages go with their container.
void forgetPages(DeviceConfig &r) {
  forgetLines(r);
  r.panel(SornPanelSlot(SLOT_VMETERS_0 + 1)) = -1;
  r.panel(SornPanelSlot(SLOT_VMETERS_0 + 2)) = -1;
}

void hidePanel(DeviceConfig *r) {
  visuDiscardPage(*r, kPage, 1);
  forgetPages(*r);
}

void closePage(DeviceConfig *r, int closeHostWindow) {
  visuDiscardPage(*r, kPage, closeHostWindow);
  forgetPages(*r);
}

void reportWrite(DeviceConfig *r, int rc) {
  // A refused or failed write is reported and stops the reading; a cancelled login (1) and
  // success say nothing.
  if (!r || rc >= 0)
    return;
  visuReport(*r, visuframe::kActionCommit, rc);
  vmetersStop(r);
  visuSetRunning(*r, kPage, false);
}

int commit(DeviceConfig *r, int panel, int control) {
  vmetersCheckSelectAllReset(*r, panel, control);
  vmetersCheckSelectAllSet(*r, panel, control);
  const drivercore::RecordHandle handle = sornTable().handle(r);
  int rc = 0;
  if (control == VMETERS_METERSET)
    rc = vmetersValuesToDevice(r);
  else if (control == VMETERS_METERRESET)
    rc = vmetersResetValues(r);
  else if (control == VMETERS_TARIFF)
    rc = vmetersChangeTariff(r);
  reportWrite(sornTable().resolve(handle), rc);
  return 0;
}

int getValuesAsync(DeviceConfig &r) {
  unsigned &flags = r.visu.asyncFlags[kPage];
  if (flags != 0)
    return 0;
  flags = kAsyncPending;
  std::memset(r.visu.meterAsyncImage, 0, sizeof r.visu.meterAsyncImage);
  const int addr = utilsGetDevAddr(r);
  int rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(kPage), addr, QXM_COM_HOLDING, kMeterCountRequest,
                               2 * kSornMeters, r.visu.meterAsyncImage);
  if (rc >= 0)
    rc = fw::cviGetDataAsync(devGeraeteID, visuParamType(kPage), addr, QXM_COM_HOLDING, kMeterTariffRequest, 1,
                             reinterpret_cast<char *>(&r.visu.meterAsyncTariff));
  if (rc < 0) {
    std::printf("\r\nError : %d ", rc);
    std::fflush(stdout);
    flags = 0;
    return rc;
  }
  if (const int panel = panelOf(r); panel > 0)
    SetCtrlVal(panel, VMETERS_LED, 1);
  return 0;
}

// Values of the meters help topics.
bool among(int control, const int *ids, int n) { return std::find(ids, ids + n, control) != ids + n; }

int helpOfPage(int group, int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpMeters, [group, control] {
    const MeterPageIds &ids = idsOf(group);
    return among(control, ids.e, kMeterLines) || among(control, ids.u, kMeterLines) ||
           among(control, ids.s, kMeterLines) || among(control, ids.r, kMeterLines);
  });
}

int pageCallback(int group, int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  if (group ? vmetersHelpB(event, eventData1, eventData2, control)
            : vmetersHelpA(event, eventData1, eventData2, control))
    return 0;
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  auto *r = static_cast<DeviceConfig *>(callbackData);
  if (!r || sornTable().indexOf(r) < 0)
    return 0;
  // A key that only moves through the field (Tab on to the next line, Return, an arrow) marks
  // nothing: a line passed on the way would be written back with the count frozen then.
  if (event == EVENT_VAL_CHANGED || (event == EVENT_KEYPRESS && qxui::editsText(eventData1))) {
    if (group)
      vmeterSetInputControlB(*r, control);
    else
      vmeterSetInputControlA(*r, control);
    vmetersCheckControl(*r, panel, control);
  } else if (event == EVENT_COMMIT) {
    vmetersGetValuesAndStoreInData(*r);
  }
  return 0;
}

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VMETERS_ID_START, VMETERS_ID_STOP, VMETERS_ID_CLOSE, VMETERS_ID_SLIDE, VMETERS_ID_LED, VMETERS_ID_TIMER};
  f.build = BuildVMETERS;
  f.displayPanel = displayPanel;
  f.hidePanel = hidePanel;
  f.close = closePage;
  f.visuToPanel = vmetersVisuToPanel;
  f.startValues = vmetersStartValues;
  f.getValues = vmetersGetValues;
  f.help = vmetersHelp;
  f.updateTitle = updateTitle;
  f.updateLanguage = updateLanguage;
  f.stop = vmetersStop;
  f.commit = commit;
  f.deferredRestart = true;
  return f;
}();

} // namespace

const SornPageFunctions &vmetersFunctions() { return kFunctions; }
std::span<const ParInfo> vmetersParamInfo() { return kParamInfo; }

// ---- reading ----
int vmetersStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  if (const int panel = panelOf(*r); panel > 0)
    cmetersSetTariffControl(*r, panel, VMETERS_TARIFF, kTariffBeforeFirstSample);
  const int rc = visuStartRead(
      r, {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, visuReadMeasurement, cmetersReadData});
  if (!r || rc < 0)
    return rc;
  drivercore::History *h = history(*r);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  r->visu.meterRunning = 1;
  if (panelOf(*r) > 0)
    vmetersConfigToPanel(*r);
  return vmetersGetValues(r);
}

void vmetersStop(DeviceConfig *r) {
  if (r)
    r->visu.meterRunning = 0;
}

int vmetersGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport())
    return getValuesAsync(*r);
  const int rc = vmetersGetMeterValues(r);
  // The bus busy with another transfer: no sample this time, and no error.
  return rc == QXM_ERR_BUS_BLOCKED ? 0 : rc;
}

int vmetersGetMeterValues(DeviceConfig *r) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  SornMeterSample s{};
  int rc = readRegisters(*r, kMeterCountRequest, 2 * kSornMeters, s.meterCounts);
  // A transfer waits in an event loop on the Qt view: the record may have gone meanwhile.
  if (!(r = sornTable().resolve(handle)))
    return 0;
  if (rc < 0)
    return rc;
  std::uint16_t tariff = 0;
  rc = readRegisters(*r, kMeterTariffRequest, 1, &tariff);
  if (!(r = sornTable().resolve(handle)))
    return 0;
  if (rc < 0)
    return rc;
  s.tariff = tariff;
  return appendAndShow(*r, s);
}

int vmetersAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  unsigned &flags = r.visu.asyncFlags[kPage];
  // A late answer of a given-up request set finds nothing pending.
  if (!(flags & kAsyncPending))
    return 0;
  SornMeterSample s{};
  std::memcpy(reinterpret_cast<char *>(&s) + kSampleStampBytes, r.visu.meterAsyncImage, kImageBytes);
  if (addr == kMeterCountRequest) {
    flags |= kAsyncCounts;
    if (buffer && count > 0)
      std::memcpy(s.meterCounts, buffer,
                  std::min<std::size_t>(sizeof s.meterCounts, 2u * static_cast<unsigned>(count)));
  } else if (addr == kMeterTariffRequest) {
    flags |= kAsyncTariff;
    std::uint16_t t = 0;
    if (buffer && count > 0)
      std::memcpy(&t, buffer, sizeof t);
    s.tariff = t;
  } else {
    return 0;
  }
  if (error < 0)
    flags |= kAsyncError;
  std::memcpy(r.visu.meterAsyncImage, reinterpret_cast<char *>(&s) + kSampleStampBytes, kImageBytes);
  if ((flags & (kAsyncCounts | kAsyncTariff)) != (kAsyncCounts | kAsyncTariff))
    return 0;
  const bool failed = flags & kAsyncError;
  flags = 0;
  if (const int panel = panelOf(r); panel > 0)
    SetCtrlVal(panel, VMETERS_LED, 0);
  if (failed)
    return 0;
  if (const int rc = appendAndShow(r, s); rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  return 0;
}

namespace {
// Each meter's unit code as last worked out: it follows from the meters' quantities and the
// record's quantity view alone, and working it out (a view a meter) costs many times comparing
// the two. The view has no padding (its size is the sum of its fields), so comparing its bytes
// compares every field, bit for bit.
static_assert(sizeof(MeasTypeView) == 2 * sizeof(int) + 7 * sizeof(float) + sizeof(core::VersionWord) +
                                          kViewPositions * (sizeof(int) + sizeof(MeasTypeView::Digital)) +
                                          kMeanListEntries * sizeof(std::uint16_t),
              "the quantity view has padding: compare its fields one by one");
static_assert(kSornMeters == kMeterCount);
struct MeterUnits {
  bool known = false;
  MeasTypeView view;
  std::uint16_t types[kSornMeters] = {};
  std::uint16_t units[kSornMeters] = {};
};
const MeterUnits &meterUnits(const DeviceConfig &r) {
  static MeterUnits u;
  const MeasTypeView view = meastypeView(r);
  const std::uint16_t *types = r.p.meters.meterType;
  if (u.known && std::memcmp(&u.view, &view, sizeof view) == 0 && std::memcmp(u.types, types, sizeof u.types) == 0)
    return u;
  for (int i = 0; i < kSornMeters; ++i)
    u.units[i] = cmeterGetUnitCode(r, i);
  std::memcpy(&u.view, &view, sizeof view);
  std::memcpy(u.types, types, sizeof u.types);
  u.known = true;
  return u;
}
} // namespace

void vmetersGetConfigData(DeviceConfig &r, SornMeterSample &s) {
  const SornMetersPars &m = r.p.meters;
  const MeterUnits &units = meterUnits(r);
  for (int i = 0; i < kSornMeters; ++i) {
    s.meterUnitCodes[i] = units.units[i];
    s.meterExponents[i] = m.meterExp[i];
    s.meterMeasTypes[i] = m.meterType[i];
    s.meterAttributes[i] = m.meterAttr[i];
  }
  vmetersGetSet(r, s.setMaskA, s.setMaskB);
  vmetersGetReset(r, s.resetMaskA, s.resetMaskB);
}

int vmeterReadMeterExtValues(DeviceConfig &r, int first, int n, double *values) {
  if (first < 0 || n <= 0 || n > kMeterLines || first + n > kSornMeters || !values)
    return QXM_ERR_BAD_PARAMETER;
  std::uint32_t counts[kMeterLines] = {};
  std::int16_t exponents[kMeterLines] = {};
  int rc = readRegisters(r, kMeterCountRequest + 2 * first, 2 * n, counts);
  if (rc < 0)
    return rc;
  rc = readRegisters(r, kMeterExponentRequest + first, n, exponents);
  if (rc < 0)
    return rc;
  for (int k = 0; k < n; ++k)
    values[k] = sm::cmetersValueToDouble(counts[k], exponents[k]);
  return rc;
}

// ---- showing ----
namespace {
// A typed value stays until it is written or the page is stopped.
bool typedValue(int panel, int valueControl, int setBox, int editControl) {
  return valueControl == editControl || (setBox > 0 && ticked(panel, setBox));
}

void countToLine(int panel, std::uint32_t count, std::int16_t exponent, std::uint16_t unitCode, int valueControl,
                 int unitControl, bool edited) {
  if (edited) {
    SetCtrlAttribute(panel, valueControl, ATTR_TEXT_BGCOLOR, kEdited);
    return;
  }
  SetCtrlAttribute(panel, valueControl, ATTR_TEXT_BGCOLOR, kPlain);
  const int decimals = ((-exponent) % 3 + 3) % 3;
  visu::meterReadingToControl(panel, sm::cmetersValueToDouble(count, exponent), exponent, unitCode, valueControl,
                              unitControl);
  SetCtrlAttribute(panel, valueControl, ATTR_PRECISION, decimals);
}

void descrToLine(DeviceConfig &r, int panel, int control, std::uint16_t measType) {
  std::string text;
  if (measType == 0)
    text = "---";
  else
    meastypeGetMeasTypeName(r.p.mean.meanType, measType, text);
  qxm::visu::TextToControl(panel, control, text.c_str());
}

void attrAndTariffToLine(const std::uint8_t *attributes, int panel, int attControl, int tarControl, int index) {
  char attribute[128] = "";
  sm::cmetersGetAttributeString(attributes, index, attribute, sizeof attribute);
  // The tariff as the configuration page and this page's tariff list name the nibble: 0 is
  // no tariff ("-" in the narrow column), n is tariff n.
  const int nibble = attributes[index] & 0x0F;
  char tariff[8] = "-";
  if (nibble != 0)
    std::snprintf(tariff, sizeof tariff, "%d", nibble);
  qxm::visu::TextToControl(panel, attControl, attribute);
  qxm::visu::TextToControl(panel, tarControl, tariff);
}
} // namespace

void MeterValToControl(int panel, std::uint32_t count, std::int16_t exponent, std::uint16_t unitCode, int valueControl,
                       int unitControl, int setBox, int editControl) {
  forgetShown(panel);
  countToLine(panel, count, exponent, unitCode, valueControl, unitControl,
              typedValue(panel, valueControl, setBox, editControl));
}

std::uint32_t ControlToMeterVal(int panel, std::int16_t exponent, int valueControl, int unitControl) {
  std::uint32_t count = 0;
  sm::cmetersDoubleToValue(visu::meterReadingFromControl(panel, valueControl, unitControl), &count, exponent);
  return count;
}

void meterDescrToControl(DeviceConfig &r, int panel, int control, std::uint16_t measType) {
  forgetShown(panel);
  descrToLine(r, panel, control, measType);
}

void vmeterAttrAndTariffToControls(const std::uint8_t *attributes, int panel, int attControl, int tarControl,
                                   int index) {
  forgetShown(panel);
  attrAndTariffToLine(attributes, panel, attControl, tarControl, index);
}

void vmetersConfigToPanel(DeviceConfig &r) {
  forgetLines(r);
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(r, m);
    if (l.page <= 0)
      continue;
    descrToLine(r, l.page, l.ids->strz[l.k], r.p.meters.meterType[m]);
    attrAndTariffToLine(r.p.meters.meterAttr, l.page, l.ids->att[l.k], l.ids->tar[l.k], m);
  }
}

void vmetersVisibleControls(DeviceConfig &r, int index) {
  if (panelOf(r) <= 0)
    return;
  setSlide(r, index);
  // Every line is shown whatever the configuration: a meter not in use reads "---". Nothing
  // else hides them, so each page's panel is set once.
  static qxm::visu::AppliedKeys<bool> shownPages;
  bool fresh[2] = {false, false};
  for (int g = 0; g < 2; ++g)
    fresh[g] = g == 1 && pageOf(r, 1) == pageOf(r, 0) ? fresh[0] : shownPages.take(pageOf(r, g), true);
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(r, m);
    if (l.page > 0 && fresh[m / kMeterLines])
      for (int c : {l.ids->strz[l.k], l.ids->e[l.k], l.ids->u[l.k], l.ids->s[l.k], l.ids->r[l.k]})
        SetCtrlAttribute(l.page, c, ATTR_VISIBLE, 1);
  }
}

namespace {
// Forced, every count is shown whatever was typed, and the lines are taken as set apart from
// their keys. boxesShowSample: the set boxes hold the sample's set marks (they were just set
// from them or read into them), so they need not be read.
void showCounts(DeviceConfig &r, const SornMeterSample &s, int force, bool boxesShowSample = false) {
  if (force)
    forgetLines(r);
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(r, m);
    if (l.page <= 0)
      continue;
    const int editControl = m < kMeterLines ? r.visu.meterEditControlA : r.visu.meterEditControlB;
    const std::uint32_t setMask = m < kMeterLines ? s.setMaskA : s.setMaskB;
    const bool ticked = boxesShowSample ? ((setMask >> l.k) & 1u) != 0 : false;
    const bool edited = !force && (boxesShowSample ? l.ids->e[l.k] == editControl || (l.ids->s[l.k] > 0 && ticked)
                                                   : typedValue(l.page, l.ids->e[l.k], l.ids->s[l.k], editControl));
    // The field the user has entered (with Tab, before the first key) keeps its text and its
    // selection, so that the first key replaces the number as the user means it to; once left
    // it shows the readings again.
    const bool focused = !force && !edited && qxui::holdsFocus(l.page, l.ids->e[l.k]);
    const CountShown key{s.meterCounts[m], s.meterExponents[m], s.meterUnitCodes[m], edited, focused};
    if ((force || shownCounts().take(l.page, static_cast<std::size_t>(m), key)) && !focused)
      countToLine(l.page, key.count, key.exponent, key.unitCode, l.ids->e[l.k], l.ids->u[l.k], edited);
  }
}
} // namespace

void vmetersSetMeterValuesToControls(DeviceConfig &r, int index, int force) {
  SornMeterSample s;
  if (sampleAt(r, index, s))
    showCounts(r, s, force);
}

void vmetersVisuToPanel(DeviceConfig *r, int index) { show(r, index, nullptr); }

namespace {
// Shows the sample at index. read: the newest sample was just taken with its marks read from
// the boxes then; while the tab pages are as they were then, the boxes are not set again (64
// values each tick that would change nothing).
void show(DeviceConfig *r, int index, const BoxesRead *read) {
  const int panel = r ? panelOf(*r) : -1;
  if (panel <= 0)
    return;
  updateTitle(r);
  vmetersVisibleControls(*r, index);
  SornMeterSample s;
  if (!sampleAt(*r, index, s))
    return;
  showTariff(panel, s.tariff);
  SetCtrlAttribute(panel, VMETERS_TARIFF, ATTR_TEXT_BGCOLOR, kPlain);
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VMETERS_DATE, VMETERS_TIME, s.timeStamp, 1);
  if (!read || !boxesStillHold(*r, *read)) {
    vmetersSetSet(*r, s.setMaskA, s.setMaskB);
    vmetersSetReset(*r, s.resetMaskA, s.resetMaskB);
  }
  // A stopped page ticks a sample's recorded set marks once.
  if (!r->visu.meterRunning) {
    SornMeterSample *rec = reinterpret_cast<SornMeterSample *>(sampleRecord(*r, index));
    rec->setMaskA = 0;
    rec->setMaskB = 0;
  }
  showCounts(*r, s, 0, true);
  const int language = fw::LanguageID, charset = fw::GetCharacterSetID();
  MeanList meanList;
  std::memcpy(meanList.data(), r->p.mean.meanType, sizeof meanList);
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(*r, m);
    if (l.page <= 0)
      continue;
    const TextsShown key{s.meterMeasTypes[m], s.meterAttributes[m], meanList, language, charset};
    if (!shownTexts().take(l.page, static_cast<std::size_t>(m), key))
      continue;
    descrToLine(*r, l.page, l.ids->strz[l.k], s.meterMeasTypes[m]);
    attrAndTariffToLine(s.meterAttributes, l.page, l.ids->att[l.k], l.ids->tar[l.k], m);
  }
  // The boxes were set from the sample's marks, or still hold the marks it was taken with.
  noteBoxes(*r, s);
}
} // namespace

// ---- editing ----
void vmeterSetInputControlA(DeviceConfig &r, int control) {
  r.visu.meterEditControlA = among(control, VMETERA.e, kMeterLines) ? control : 0;
}
void vmeterSetInputControlB(DeviceConfig &r, int control) {
  r.visu.meterEditControlB = among(control, VMETERB.e, kMeterLines) ? control : 0;
}
void vmeterSetInputControl(DeviceConfig &r, int panel, int control) {
  const int group = groupOfPage(r, panel);
  if (group == 0)
    vmeterSetInputControlA(r, control);
  else if (group == 1)
    vmeterSetInputControlB(r, control);
}

void vmetersCheckControl(DeviceConfig &r, int panel, int control) {
  const int group = groupOfPage(r, panel);
  if (group < 0)
    return;
  const MeterPageIds &ids = idsOf(group);
  for (int k = 0; k < kMeterLines; ++k)
    if (ids.e[k] == control)
      SetCtrlVal(panel, ids.s[k], 1);
}

int vmetersIsSetResetControl(DeviceConfig &r, int panel, int control) {
  return panel > 0 && panel == panelOf(r) && (control == VMETERS_SETALL || control == VMETERS_RESETALL) ? 1 : 0;
}

void vmetersCheckSelectAllSet(DeviceConfig &r, int panel, int control) {
  if (!vmetersIsSetResetControl(r, panel, control) || control != VMETERS_SETALL)
    return;
  const std::uint32_t all = ticked(panel, control) ? kGroupBits : 0;
  vmetersSetSet(r, all, all);
}

void vmetersCheckSelectAllReset(DeviceConfig &r, int panel, int control) {
  if (!vmetersIsSetResetControl(r, panel, control) || control != VMETERS_RESETALL)
    return;
  const std::uint32_t all = ticked(panel, control) ? kGroupBits : 0;
  vmetersSetReset(r, all, all);
}

void vmetersGetSet(DeviceConfig &r, std::uint32_t &maskA, std::uint32_t &maskB) { getBoxes(r, maskA, maskB, false); }
void vmetersGetReset(DeviceConfig &r, std::uint32_t &maskA, std::uint32_t &maskB) { getBoxes(r, maskA, maskB, true); }
void vmetersSetSet(DeviceConfig &r, std::uint32_t maskA, std::uint32_t maskB) { setBoxes(r, maskA, maskB, false); }
void vmetersSetReset(DeviceConfig &r, std::uint32_t maskA, std::uint32_t maskB) { setBoxes(r, maskA, maskB, true); }

const SornMeterSample &vmetersGetValuesFromPanel(DeviceConfig &r, int index) {
  vmetersVisibleControls(r, index);
  setSlide(r, index);
  SornMeterSample &s = editCopy(r);
  // Without a recorded sample the copy is blank: only the typed counts of it are defined.
  if (!sampleAt(r, index, s))
    s = SornMeterSample{};
  vmetersGetConfigData(r, s);
  for (int m = 0; m < kSornMeters; ++m) {
    const Line l = lineOf(r, m);
    if (l.page > 0)
      s.meterCounts[m] = ControlToMeterVal(l.page, s.meterExponents[m], l.ids->e[l.k], l.ids->u[l.k]);
  }
  return s;
}

void vmetersGetValuesAndStoreInData(DeviceConfig &r) {
  if (sampleCount(r) <= 0)
    return;
  // The typed counts shown again as the device will take them, every field rewritten.
  showCounts(r, vmetersGetValuesFromPanel(r, -1), 1);
}

namespace {
// The meters right, asked for after the panel may have changed under the login popup.
int gate(DeviceConfig *&r) { return visuGate(r, kRightMeters); }
} // namespace

int vmetersValuesToDevice(DeviceConfig *r) {
  if (const int rc = gate(r); rc != 0)
    return r ? rc : 0;
  setSlide(*r, -1);
  // Only the ticked meters are written, each run of neighbours in one request: a meter not
  // ticked keeps what the device has counted since the last reading.
  const SornMeterSample &typed = vmetersGetValuesFromPanel(*r, -1);
  std::uint32_t maskA = 0, maskB = 0;
  vmetersGetSet(*r, maskA, maskB);
  const std::uint32_t mask = maskA | maskB << 16;
  std::uint32_t counts[kSornMeters];
  std::memcpy(counts, typed.meterCounts, sizeof counts);
  const drivercore::RecordHandle handle = sornTable().handle(r);
  for (int first = 0; first < kSornMeters;) {
    if (!((mask >> first) & 1u)) {
      ++first;
      continue;
    }
    int n = 1;
    while (first + n < kSornMeters && ((mask >> (first + n)) & 1u))
      ++n;
    const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, kMeterCountRequest + 2 * first,
                                  2 * n, reinterpret_cast<char *>(counts + first));
    if (!(r = sornTable().resolve(handle)))
      return 0;
    if (rc < 0)
      return rc;
    first += n;
  }
  vmetersSetSet(*r, 0, 0);
  r->visu.meterEditControlA = 0;
  r->visu.meterEditControlB = 0;
  return 0;
}

int vmetersResetValues(DeviceConfig *r) {
  if (const int rc = gate(r); rc != 0)
    return r ? rc : 0;
  vmetersGetValuesFromPanel(*r, -1);
  std::uint32_t maskA = 0, maskB = 0;
  vmetersGetReset(*r, maskA, maskB);
  const std::uint32_t word = maskA | maskB << 16;
  if (word != 0) {
    // Coils travel eight to a byte, the first coil in bit 0.
    unsigned char coils[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                              static_cast<unsigned char>(word >> 16), static_cast<unsigned char>(word >> 24)};
    const drivercore::RecordHandle handle = sornTable().handle(r);
    const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_COILS, kMeterResetCoils, kSornMeters,
                                  reinterpret_cast<char *>(coils));
    if (!(r = sornTable().resolve(handle)))
      return 0;
    if (rc < 0)
      return rc;
  }
  vmetersSetReset(*r, 0, 0);
  return 0;
}

int vmetersChangeTariff(DeviceConfig *r) {
  int tariff = kTariffUnknown;
  if (const int panel = panelOf(*r); panel > 0)
    GetCtrlVal(panel, VMETERS_TARIFF, &tariff);
  // "---" names no tariff: nothing to switch to.
  if (tariff < 0 || tariff > 15)
    return 0;
  if (const int rc = gate(r); rc != 0)
    return r ? rc : 0;
  r->visu.meterTariff = static_cast<std::uint16_t>(tariff);
  std::uint16_t word = r->visu.meterTariff;
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, kMeterTariffRequest, 1,
                        reinterpret_cast<char *>(&word));
}

int vmetersGetTariff(const DeviceConfig &r) { return r.visu.meterTariff; }

// ---- help ----
int vmetersHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpPage, [control] {
    const int listed[] = {VMETERS_DATE,  VMETERS_TIME,  VMETERS_START,    VMETERS_STOP,
                          VMETERS_CLOSE, VMETERS_SLIDE, VMETERS_METERSET, VMETERS_METERRESET};
    return among(control, listed, static_cast<int>(std::size(listed)));
  });
}
int vmetersHelpA(int event, int eventData1, int eventData2, int control) {
  return helpOfPage(0, event, eventData1, eventData2, control);
}
int vmetersHelpB(int event, int eventData1, int eventData2, int control) {
  return helpOfPage(1, event, eventData1, eventData2, control);
}

int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}
int cmVMETERA(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return pageCallback(0, panel, control, event, callbackData, eventData1, eventData2);
}
int cmVMETERB(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return pageCallback(1, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
