// The Sorn visualisation manager: the histories of the pages, their exchange with the host,
// the panels of a record (built on demand, shown, hidden, closed), titles and language, the
// active page, and this driver's description for the shared frame.
#include "qxm/sorn/visu/visu.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/visu/frame.h"
#include "qxm/sorn/visu/vanalog.h"
#include "qxm/sorn/visu/vdigital.h"
#include "qxm/sorn/visu/vfloat.h"
#include "qxm/sorn/visu/vlimit.h"
#include "qxm/sorn/visu/vlogic.h"
#include "qxm/sorn/visu/vmeters.h"
#include "qxm/sorn/visu/vmean.h"
#include "qxm/sorn/visu/vmeas.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/panel.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/exchange.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr int kGrowBy = 25;

const SornPageDescriptor *describedPage(int page) {
  const SornPageDescriptor *d = visuPage(page);
  return d && d->paramInfo && d->fn ? d : nullptr;
}

const SornPageFunctions *functionsOf(int page) {
  const SornPageDescriptor *d = describedPage(page);
  return d ? d->fn : nullptr;
}

int *panelSlotOf(DeviceConfig *r, int page) {
  const SornPageDescriptor *d = visuPage(page);
  return r && d ? &r->panel(d->slot) : nullptr;
}

// Every event of a page's control: a click tells the host this page of this device; an event
// from a panel the record does not hold for the page is shown as a programming fault.
void onEvent(DeviceConfig *r, int page, int panel, int event) {
  fw::cviNotifyIfMouseClicked(cdevinfoGetDeviceID(*r), utilsGetDevAddr(*r), visuParamType(page), event);
  const SornPageDescriptor *d = visuPage(page);
  if (!d)
    return;
  // Each page's callback name, made once: every tick is an event.
  static const std::array<std::string, kVisuPageTypes> names = [] {
    std::array<std::string, kVisuPageTypes> n;
    for (int type = 0; type < kVisuPageTypes; ++type)
      if (const SornPageDescriptor *row = visuPage(type))
        n[static_cast<std::size_t>(type)] = std::string("cm") + row->panel;
    return n;
  }();
  const bool listed = page >= 0 && page < kVisuPageTypes;
  const std::string name = listed ? names[static_cast<std::size_t>(page)] : std::string("cm") + d->panel;
  devinfo::VerifyPanel(panel, r->panel(d->slot), name.c_str(), nullptr);
}

const visuframe::FrameDriver<DeviceConfig> kDriver{
    .table = sornTable,
    .deviceId = devGeraeteID,
    .addrOf = utilsGetDevAddr,
    .functions = functionsOf,
    .panelSlot = panelSlotOf,
    .numSamples = [](DeviceConfig *r, int page) { return r ? visuGetNumSamples(*r, page) : 0; },
    .displayPage = [](DeviceConfig *r, int page) { visuDisplayPanel(*r, page); },
    .hidePage = [](DeviceConfig *r, int page) { visuHidePanel(*r, page); },
    .deferredEntry = visuDeferredRestart,
    .event = onEvent,
    .gate = visuGate,
    .simulationRight = kRightSimulation,
    .gateOnSwitchOff = kVisuGateOnSwitchOff,
    .stamp = visu::visuDeviceInfo,
    // The host learns the new count only while it shows this page of this record.
    .announce =
        [](DeviceConfig *r, int page, int count) {
          if (GetActivePanel() == visuPanelOf(*r, page) && visuPanelOf(*r, page) > 0)
            visuSetAnzahl(*r, page, count);
        },
    .hostInfo = &Device1Info,
    .history = visuHistory,
    .parInfo = [](int page, int *count) -> const ParInfo * {
      const SornPageDescriptor *d = describedPage(page);
      *count = d ? d->paramCount : 0;
      return d ? d->paramInfo : nullptr;
    },
    // The host announces a count to the current record in its device call, per page type.
    .takeAnnounced =
        [](DeviceConfig &r, int page) {
          if (page < 0 || page >= kVisuPageTypes)
            return -1;
          int &announced = r.visu.announced[static_cast<std::size_t>(page)];
          const int n = announced;
          announced = -1;
          return n;
        },
    // The meters page shows its record on four panels.
    .partPanels =
        [](const DeviceConfig &r, int page) {
          std::array<int, visuframe::kPartPanels> parts;
          parts.fill(-1);
          for (std::size_t n = 0; page == 5 && n < parts.size(); ++n)
            parts[n] = r.panels[SLOT_VMETERS_0 + n];
          return parts;
        },
    .lastPage = kVisuPageTypes - 1,
};

visuframe::Frame<DeviceConfig> &frame() {
  static visuframe::Frame<DeviceConfig> f(kDriver);
  return f;
}

const visuframe::Exchange<DeviceConfig> kExchange(kDriver);

template <class F> void forEachPage(F f) {
  for (const SornPageDescriptor &d : visuPages())
    if (d.paramInfo && d.fn)
      f(d);
}

} // namespace

SornVisuState::SornVisuState() {
  histories.reserve(kVisuPageTypes);
  for (int type = 0; type < kVisuPageTypes; ++type) {
    const SornPageDescriptor *d = visuPage(type);
    histories.emplace_back(d ? static_cast<std::size_t>(d->sampleBytes) : 1u, kGrowBy);
    // A reading that finds no room is refused; what was recorded stays.
    histories.back().keepOnGrowthFailure(true);
    // A history loaded from a file of 30 has room up to 50, as one started here would.
    histories.back().growToWholeBlocks(true);
  }
}

// ---- the frame under this driver's names ----
int visuPanelOf(const DeviceConfig &r, int page) {
  const SornPageDescriptor *d = visuPage(page);
  return d ? r.panel(d->slot) : -1;
}
int visuBuildPage(DeviceConfig &r, int page) { return frame().buildPage(&r, page); }
int visuShowPage(DeviceConfig &r, int page, double interval) { return frame().showPage(&r, page, interval); }
visuframe::TitlePlace visuTitlePlace(const DeviceConfig &r) {
  return {cdevinfoGetDeviceID(r), utilsGetDevAddr(r), r.p.texts.description};
}
int visuUpdatePageTitle(DeviceConfig &r, int page, int word) {
  return visuframe::setPageTitle(
      visuPanelOf(r, page), [&r] { return visuTitlePlace(r); }, word);
}
void visuUpdatePageLanguage(DeviceConfig *r, int page, std::span<const core::LanguageEntry> words,
                            int (*title)(DeviceConfig *), void (*show)(DeviceConfig *, int)) {
  visuframe::updatePageLanguage(r, r ? visuPanelOf(*r, page) : -1, words, title, show);
}
void visuHidePage(DeviceConfig *r, int page) {
  const int panel = r ? visuPanelOf(*r, page) : -1;
  if (panel <= 0)
    return;
  fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  HidePanel(panel);
}
void visuDiscardPage(DeviceConfig &r, int page, int closeHostWindow) { frame().discardPage(&r, page, closeHostWindow); }
void visuSetRunning(DeviceConfig &r, int page, bool running) { frame().setRunning(&r, page, running); }
bool visuIsRunning(DeviceConfig &r, int page) { return frame().isRunning(&r, page); }
void visuReport(const DeviceConfig &r, int action, int result) { frame().report(&r, action, result); }
int visuControlCallback(int page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2) {
  return frame().controlCallback(page, panel, control, event, callbackData, eventData1, eventData2);
}
void visuDeferredRestart(void *data) { frame().deferredRestart(data); }
bool visuHelpAsked(int event, int eventData1) {
  return event == EVENT_RIGHT_CLICK || (event == EVENT_KEYPRESS && (eventData1 & VAL_VKEY_MASK) == VAL_F1_VKEY);
}
int visuHelp(int event, int eventData1, int eventData2, int helpId, const std::function<bool()> &listed) {
  return visuHelpAsked(event, eventData1) && listed() ? fw::HelpEvent(event, eventData1, eventData2, helpId) : 0;
}
int visuSwitchOffGate(DeviceConfig *&r) { return frame().switchOffGate(r); }
const visuframe::FrameDriver<DeviceConfig> &visuFrameDriver() { return kDriver; }

// ---- histories and the host ----
drivercore::History *visuHistory(DeviceConfig &r, int page) {
  if (!describedPage(page) || page >= static_cast<int>(r.visu.histories.size()))
    return nullptr;
  return &r.visu.histories[static_cast<std::size_t>(page)];
}

VisuSlide visuSlideTo(DeviceConfig &r, int page, int panel, int slide, int index) {
  drivercore::History *h = visuHistory(r, page);
  const int count = h ? h->count() : 0;
  SetCtrlAttribute(panel, slide, ATTR_MAX_VALUE, count > 0 ? count - 1 : 0);
  if (count <= 0)
    return {h, count, -1};
  const int shown = index < 0 || index >= count ? count - 1 : index;
  SetCtrlVal(panel, slide, shown);
  return {h, count, shown};
}

int visuGetNumSamples(DeviceConfig &r, int page) { return kExchange.numSamples(r, page); }

int visuGetParamCount(int page) { return kExchange.paramCount(page); }

void visuSetAnzahl(DeviceConfig &, int page, int count) { kExchange.describe(page, count); }

ParInfo *visuGetParamInfo(DeviceConfig &, int *Anzahl, int page, ParInfo *list, int capacity) {
  const int n = kExchange.paramInfo(page, list, capacity);
  if (Anzahl)
    *Anzahl = n;
  return list;
}

void visuSetParsToBuffer(DeviceConfig &r, char *Buffer, int page) { kExchange.save(r, Buffer, page); }

void visuSetParsToPanel(DeviceConfig &r, char *Buffer, int start, int page) {
  if (page == kVisuAllPages) {
    forEachPage([&](const SornPageDescriptor &d) {
      if (d.fn->visuToPanel)
        d.fn->visuToPanel(&r, start);
    });
    return;
  }
  const SornPageFunctions *fn = functionsOf(page);
  if (!fn)
    return;
  kExchange.load(r, Buffer, page);
  if (fn->visuToPanel)
    fn->visuToPanel(&r, start);
}

int visuAppendSample(DeviceConfig &r, int page, const void *image, int imageBytes, char **sample) {
  if (sample)
    *sample = nullptr;
  drivercore::History *h = visuHistory(r, page);
  if (!h)
    return QXM_ERR_BAD_PARAMETER;
  char *s = frame().appendSample(&r, page, *h, image, imageBytes > 0 ? static_cast<std::size_t>(imageBytes) : 0);
  if (!s)
    return QXM_ERR_NO_MEMORY;
  if (sample)
    *sample = s;
  return 0;
}

int visuAppendOrStop(DeviceConfig &r, int page, const void *image, int imageBytes, char **sample) {
  const int rc = visuAppendSample(r, page, image, imageBytes, sample);
  if (rc < 0)
    visuSetRunning(r, page, false);
  return rc;
}

// ---- panels ----
void visuInit(DeviceConfig &r) {
  // The panels are built when a page is first shown; the histories stay.
  r.visuInitialized = 1;
  visuVerifyBufferTable(visuPages(), utilsGetDevAddr(r));
}

void visuClose(DeviceConfig &r) {
  forEachPage([&](const SornPageDescriptor &d) {
    if (d.fn->close)
      d.fn->close(&r, 1);
    else
      visuDiscardPage(r, d.type, 1);
  });
  r.visuInitialized = 0;
}

void visuResetPanels(DeviceConfig &r) {
  for (const SornPageDescriptor &d : visuPages())
    r.panel(d.slot) = -1;
  for (int s = SLOT_VMETERS_0; s <= SLOT_VMETERS_3; ++s)
    r.panels[static_cast<std::size_t>(s)] = -1;
  // The wiring-check window the measured-values page opened.
  r.panel(SLOT_VWIRING) = -1;
}

void visuDisplayPanel(DeviceConfig &r, int page) {
  const int addr = utilsGetDevAddr(r);
  // The host names the device by the variant it holds, as its tree does.
  const int code = cdevinfoGetDeviceID(r);
  if (const SornPageFunctions *fn = functionsOf(page); fn && fn->displayPanel) {
    const drivercore::RecordHandle h = sornTable().handle(&r);
    if (!r.visuInitialized)
      visuInit(r);
    fn->displayPanel(&r);
    DeviceConfig *still = sornTable().resolve(h);
    if (!still)
      return;
    if (const int panel = visuPanelOf(*still, page); panel > 0)
      fw::cviPreparePanelForDotNet(devGeraeteID, addr, visuParamType(page), panel, 0);
  }
  // The host hears of the page also for a type without a page.
  fw::cviNotifySelectedParameter(code, addr, visuParamType(page));
}

void visuHidePanel(DeviceConfig &r, int page) {
  if (const SornPageFunctions *fn = functionsOf(page); fn && fn->hidePanel)
    fn->hidePanel(&r);
}

void visuUpdateTitle(DeviceConfig &r) {
  forEachPage([&](const SornPageDescriptor &d) {
    if (d.fn->updateTitle)
      d.fn->updateTitle(&r);
  });
}

void visuUpdateLanguage(DeviceConfig &r) {
  forEachPage([&](const SornPageDescriptor &d) {
    if (d.fn->updateLanguage)
      d.fn->updateLanguage(&r);
  });
}

void visuChangeBusIndex(DeviceConfig &r) {
  // The host keys a framed page by the record's address and the page's type: each open page
  // is released and framed again under the address the record bears now. The limit page is
  // framed as well, so it follows too.
  for (const int page : {13, 8, 1, 6, 5, 9, 12, 10})
    if (const int panel = visuPanelOf(r, page); panel > 0 && fw::cviCloseMdiParentWindow(devGeraeteID, panel) > 0)
      fw::cviPreparePanelForDotNet(devGeraeteID, utilsGetDevAddr(r), visuParamType(page), panel, 0);
}

// Every page panel the record holds, the meters page's tab pages among them, calls back to the
// record where it now stands.
void visuSetPanelCallbackData(DeviceConfig &r) {
  static constexpr SornPanelSlot kSlots[] = {SLOT_VANALOG,
                                             SLOT_VDIGITAL,
                                             SLOT_VMEAS,
                                             SLOT_VMEAN,
                                             SLOT_VMETERS_0,
                                             SLOT_VLOGIC,
                                             SLOT_VFLOAT,
                                             SLOT_VLIMIT,
                                             SornPanelSlot(SLOT_VMETERS_0 + 1),
                                             SornPanelSlot(SLOT_VMETERS_0 + 2),
                                             SLOT_VMETERS_3};
  for (SornPanelSlot slot : kSlots)
    fw::cviSetSaveCallbackData(r.panel(slot), &r);
}

// Another device's page or a configuration page leaves the current device as it is: the
// host's file commands act on the current record.
int visuGetActivePanel(DeviceConfig &r) { return kExchange.activePanel(r); }

int visuReadMeasurement(DeviceConfig &r) {
  std::uint8_t before[sizeof(SornMeasPars)], after[sizeof(SornMeasPars)];
  cmeasSetParsToBuffer(r, before);
  const int rc = cmeasReadData(r);
  if (rc < 0)
    return rc;
  cmeasSetParsToBuffer(r, after);
  if (std::memcmp(before, after, sizeof before) != 0)
    dependValidateNetzform(r);
  return rc;
}

int visuAsyncDataCallback(int, int page, int DeviceAddr, int, int Addr, int Anzahl, char *Buffer, int ErrCode) {
  // An answer for an address no record bears acts on nothing.
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (!r)
    return 0;
  // Each page takes the answers to its own requests.
  static constexpr struct {
    int page;
    int (*take)(DeviceConfig &, int addr, int count, const char *buffer, int error);
  } kAnswers[] = {{12, vfloatAsyncDataCallback},  {10, vlimitAsyncDataCallback},  {9, vlogicAsyncDataCallback},
                  {8, vdigitalAsyncDataCallback}, {13, vanalogAsyncDataCallback}, {5, vmetersAsyncDataCallback},
                  {1, vmeasAsyncDataCallback},    {6, vmeanAsyncDataCallback}};
  for (const auto &a : kAnswers)
    if (a.page == page)
      return a.take(*r, Addr, Anzahl, Buffer, ErrCode);
  return 0;
}

int visuGate(DeviceConfig *&r, unsigned right) {
  const drivercore::RecordHandle handle = sornTable().handle(r);
  const int rc = csecureCheckAuthorized(*r, static_cast<int>(right), 2, 0);
  r = sornTable().resolve(handle);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  if (rc < 0 || rc == 1)
    return rc;
  return (r->login.rights & right) ? 0 : QXM_ERR_ACCESS_DENIED;
}

int visuCallb(int, int event, void *callbackData, int, int) {
  return visu::visuCallb(event, callbackData, [](void *record) {
    auto *r = static_cast<DeviceConfig *>(record);
    return sornTable().indexOf(r) >= 0 ? visuGetActivePanel(*r) : 0;
  });
}

} // namespace qxm::sorn
