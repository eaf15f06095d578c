// Parameter transfer of a Kiv device: the register convention, the fixed read and write
// orders with their rights, and pages to record and back.
#include "qxm/kiv/core/config.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/visu/visu.h"
#include "../pages/checked_from.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <memory>
#include <type_traits>

namespace qxm::kiv {

namespace dc = qxm::drivercore;
namespace fw = qxm::framework;

int configReadData(int DeviceAddr, int reg, int count, void *buffer) {
  return fw::cviGetData(devGeraeteID, DeviceAddr, QXM_COM_HOLDING, static_cast<std::uint16_t>(reg) - 1,
                        static_cast<std::uint16_t>(count), static_cast<char *>(buffer));
}

int configWriteData(int DeviceAddr, int reg, int count, const void *buffer) {
  return fw::cviSetData(devGeraeteID, DeviceAddr, QXM_COM_HOLDING, static_cast<std::uint16_t>(reg) - 1,
                        static_cast<std::uint16_t>(count), static_cast<char *>(const_cast<void *>(buffer)));
}

int kivRead(const DeviceConfig *r, int reg, int count, void *buffer) {
  return configReadData(utilsGetDevAddr(*r), reg, count, buffer);
}

int kivWrite(const DeviceConfig *r, int reg, int count, const void *buffer) {
  return configWriteData(utilsGetDevAddr(*r), reg, count, buffer);
}

std::unique_ptr<DeviceConfig> configScratchOf(const DeviceConfig &r) {
  auto s = std::make_unique<DeviceConfig>();
  s->p = r.p;
  s->fullAddr = r.fullAddr;
  s->loginRights = r.loginRights;
  s->heldBlocks = r.heldBlocks;
  return s;
}

namespace {

dc::TransferTrace gTrace;

using Step = dc::TransferStep<DeviceConfig>;

bool above260(const DeviceConfig &r) { return firmwareWord(r) > 260; }
bool displaysFitted(const DeviceConfig &r) { return above260(r) && cdevinfoHasDisplay(&r) != 0; }
bool hasEthernet(const DeviceConfig &r) { return cdevinfoHasEthernet(&r) != 0; }
bool hasModbusImage(const DeviceConfig &r) { return cdevinfoHasModbusImage(&r) != 0; }

// A Profinet device keeps its measurement, mean-value and Ethernet settings: they are read
// back instead of written.
template <int (*Write)(DeviceConfig *), int (*Read)(DeviceConfig *)> int unlessProfinet(DeviceConfig &r) {
  return cdevinfoHasProfinet(&r) ? Read(&r) : Write(&r);
}
template <int (*F)(DeviceConfig *)> int call(DeviceConfig &r) { return F(&r); }

// A block no parameter set carries is written whole only when the record holds it (read from
// the device); otherwise the device's block is read first, so a set loaded into a record never
// read leaves the device's own settings as they are (the clock and Ethernet steps put back
// what their pages edited). A block the set carries in part: its other words are read first.
template <KivHeldBlock Block, int (*ReadRest)(DeviceConfig *), int (*Write)(DeviceConfig *)>
int restFirst(DeviceConfig &r) {
  if (!(r.heldBlocks & Block)) {
    const int got = ReadRest(&r);
    if (got < 0)
      return got;
  }
  return Write(&r);
}

// clang-format off
const Step kReadOrder[] = {
    {"clock",       nullptr,        0, call<cclockReadData>},
    {"devinfo",     nullptr,        0, call<cdevinfoReadData>},
    {"measurement", nullptr,        0, call<cmeasReadData>},
    {"means",       nullptr,        0, call<cmeanReadData>},
    {"io",          nullptr,        0, call<moduleReadData>},
    {"limits",      nullptr,        0, call<climitReadData>},
    {"meters",      nullptr,        0, call<cmetersReadData>},
    {"logic",       nullptr,        0, call<clogicReadData>},
    {"logger",      above260,       0, call<cloggerReadData>},
    {"displays",    displaysFitted, 0, call<cdisplayReadData>},
    {"ethernet",    hasEthernet,    0, call<cetherReadData>},
    {"modbusimage", hasModbusImage, 0, call<cfloatReadData>},
};

const Step kWriteOrder[] = {
    {"clock",       nullptr, kRightConfig, call<cclockSyncToDevice>},
    {"meterscales", nullptr, kRightConfig, call<cmetersScaleToDevice>},
    {"devinfo",     nullptr, kRightConfig, call<cdevinfoWriteData>},
    {"measurement", nullptr, kRightConfig, unlessProfinet<cmeasWriteData, cmeasReadData>, call<cmeasReadData>},
    {"means",       nullptr, kRightConfig, unlessProfinet<cmeanWriteData, cmeanReadData>, call<cmeanReadData>},
    {"io",          nullptr, kRightConfig, call<moduleWriteData>},
    {"limits",      nullptr, kRightLimit,  call<climitWriteData>, call<climitReadData>},
    {"meters",      nullptr, kRightConfig, call<cmetersWriteData>},
    {"logic",       nullptr, kRightConfig, call<clogicWriteData>},
    {"logger",      nullptr, kRightLogger, restFirst<kHeldLoggerTail, cloggerReadTail, cloggerWriteData>},
    {"displays",    nullptr, kRightConfig, call<cdisplayWriteData>},
    {"ethernet",    nullptr, kRightConfig, unlessProfinet<cetherSaveToDevice, cetherReadData>, call<cetherReadData>},
    {"modbusimage", nullptr, kRightConfig, call<cfloatWriteData>},
};
// clang-format on

using dc::BusyCursor;

} // namespace

namespace {

// The rules the take of the pages applies to a record of itself, whatever the pages show:
// applied to what a read or a load brings, the record holds the set its pages give back, so a
// record whose pages were never built gives the same set (and write) as one whose pages were.
void checkAsTheTakeDoes(DeviceConfig *record) {
  // The rules up to the displays read nothing but the record: asked again of the record they
  // last gave (a read shows what it read, a load what it loaded), they give it as it is.
  static CheckedRecord checked;
  if (!checked.replay(*record)) {
    checked.start(*record);
    moduleCheckLimits(record, -1);
    // A device with the IEC 61850 interface has the fixed mean set.
    if (cdevinfoHas61850(record))
      cetherSetDefaultMeanConfig(record);
    cmeanCheckLimits(record);
    cloggerCheckLimits(record);
    checked.done(*record);
  }
  cdisplayCheckLimitsUnlessShown(record, 1);
  cdisplayCheckLimitsUnlessShown(record, 2);
  clogicCheckLimits(record);
}

// The shows left for later while the whole set is taken. The logic page is read back by no
// take of the set: it is shown once, after them all. The logger page the device page's take
// shows is shown again by the mean page's take before anything reads it. The display pages,
// read back by no take either, a write leaves to its showing of the whole set.
struct LaterShows {
  const DeviceConfig *record = nullptr;
  bool loggerHeld = false;   // logger shows are held (during the device page's take)
  bool displaysHeld = false; // the caller shows the display pages after the takes
  bool logic = false, logger = false, display = false;
};
LaterShows gLater;

struct TakingWholeSet {
  explicit TakingWholeSet(const DeviceConfig *record) { gLater = {record}; }
  ~TakingWholeSet() { gLater = {}; }
  TakingWholeSet(const TakingWholeSet &) = delete;
  TakingWholeSet &operator=(const TakingWholeSet &) = delete;
};

// Takes the whole set from the pages; true when the display pages were to be shown again and
// displaysLater left that to the caller.
bool takeWholeSet(DeviceConfig *record, char *buffer, float version, bool displaysLater) {
  // A device whose pages were never built holds, once the take's own rules have run, the set
  // its pages would give back (a read and a load run them too): its set is the record, and no
  // page is built for it.
  if (configPagesPending(record)) {
    checkAsTheTakeDoes(record);
    // The meter page gives back only the meters of the rows it shows, as the record stands at
    // the take (a pulse input made the clock's sync input counts no more), packed in order.
    // Built pages drop the others at their take too, not before: a row shown again before a
    // take shows its meter ticked again, so this runs here and not after a read or a load.
    clogmeterCheckLimits(record);
    if (buffer)
      configSetParsToBuffer(record, buffer, version);
    return false;
  }
  bool logicAsked = false, displaysAsked = false;
  {
    TakingWholeSet taking(record);
    gLater.displaysHeld = displaysLater;
    gLater.loggerHeld = true;
    cdevinfoGetModuleInfoFromPanel(record, -1);
    gLater.loggerHeld = false;
    cmeasGetConfigFromPanel(record, -1);
    cmeanGetConfigFromPanel(record, -1);
    if (gLater.logger)
      cloggerSetConfigToPanel(record);
    for (int s = 0; s < kSlots; ++s)
      moduleGetConfigFromPanel(record, -1, s);
    climitGetConfigFromPanel(record, -1);
    cmetersGetConfigFromPanel(record, -1);
    cloggerGetConfigFromPanel(record, -1);
    clogmeterGetConfigFromPanel(record, -1);
    logicAsked = gLater.logic;
    displaysAsked = gLater.display;
  }
  if (logicAsked)
    clogicSetConfigToPanel(record);
  if (buffer)
    configSetParsToBuffer(record, buffer, version);
  return displaysAsked;
}

// What of a record changed since a state of it was kept.
enum class Changed { nothing, versions, more };
struct RecordState {
  static_assert(std::is_trivially_copyable_v<KivParams>);
  std::unique_ptr<KivParams> p = std::make_unique<KivParams>();
  std::uint8_t held;
  explicit RecordState(const DeviceConfig &r) : held(r.heldBlocks) { std::memcpy(p.get(), &r.p, sizeof(KivParams)); }
  Changed changedIn(const DeviceConfig &r) const {
    if (held != r.heldBlocks)
      return Changed::more;
    if (std::memcmp(p.get(), &r.p, sizeof(KivParams)) == 0)
      return Changed::nothing;
    // The version words the hardware check takes and the revision words a read gives share
    // one field of the record, which only the device page shows.
    KivParams probe;
    std::memcpy(&probe, p.get(), sizeof probe);
    std::memcpy(probe.deviceVersions, r.p.deviceVersions, sizeof probe.deviceVersions);
    return std::memcmp(&probe, &r.p, sizeof probe) == 0 ? Changed::versions : Changed::more;
  }
};

// The display pages a write's take left for later are shown when the write ends, unless the
// write showed the whole set.
struct DisplaysUnlessShown {
  DeviceConfig *record;
  RecordHandle handle;
  bool pending;
  ~DisplaysUnlessShown() {
    DeviceConfig *r = handle ? kivResolve(handle) : record;
    if (!pending || !r)
      return;
    cdisplaySetConfigToPanel(r, 1);
    cdisplaySetConfigToPanel(r, 2);
  }
};

} // namespace

std::span<const Step> kivReadOrder() { return kReadOrder; }
std::span<const Step> kivWriteOrder() { return kWriteOrder; }
const dc::TransferTrace &kivLastTrace() { return gTrace; }

int configReadParsFromDevice(DeviceConfig *record) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  KivIdentification kept = record->p.ident;
  // The read works on a copy: a failed read leaves the record and its pages as they were.
  auto scratch = configScratchOf(*record);
  gTrace = {};
  const int result = dc::runTransfer(kivReadOrder(), *scratch, 0, &gTrace);
  if (result < 0)
    return result;
  record->p = scratch->p;
  record->heldBlocks = scratch->heldBlocks;
  record->readFromDevice = true;
  auto buffer = std::make_unique<char[]>(kFullSetBytes);
  configSetParsToBuffer(record, buffer.get(), kOwnVersion);
  record->p.ident = kept;
  configUpdateTitle(record);
  const RecordHandle h = kivHandleOf(record);
  // Whatever the pages showed, they show what was read.
  configSetParsToPanel(record, buffer.get(), kOwnVersion);
  if (h && !kivResolve(h))
    return result; // the device went while the pages were rebuilt for its new fitting
  cdefinfoShowDifference(nullptr, record);
  // The host's tree names the device by the description it now holds, as after a write.
  fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetDevAddr(*record));
  return result;
}

namespace {

int writeParsToDevice(DeviceConfig *record) {
  const RecordHandle h = kivHandleOf(record);
  // The record as the pages last showed it, unless the take finds more on them: what the
  // take, the checks or the transfer change of it is shown again.
  const RecordState shown(*record);
  // The write sends the record, not a parameter set: the take packs none.
  DisplaysUnlessShown displays{record, h, takeWholeSet(record, nullptr, kOwnVersion, true)};
  int r = cdevinfoCheckHwSettings(record);
  if (r < 0)
    return r;
  r = csecureCheckAuthorized(record, kRightConfig | kRightLimit | kRightLogger, 2);
  // The login may have run a modal popup: the device may be gone by now.
  record = h ? kivResolve(h) : record;
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  if (r < 0 || r == kNotWritten)
    return r;
  for (int d = 1; d <= 2; ++d)
    if ((r = cdisplayCheckValidity(record, d)) < 0)
      return r;
  // Writing over this interface is refused by the device: nothing is written.
  if (cdevinfoIsWriteProtected(record, 1))
    return QXM_ERR_ACCESS_DENIED;
  const unsigned rights = record->loginRights;
  if (rights & kRightConfig)
    if ((r = cdevinfoSaveIoType(record)) < 0)
      return r;
  BusyCursor busy;
  gTrace = {};
  // The write reads some of the device's words into the record on its way (the trim words
  // without the trim right, blocks the record does not hold, a Profinet device's settings).
  // A write that fails keeps none of them: the record and its pages stay what the user had,
  // so a later write or file carries that and not half of the device's state.
  const auto kept = std::make_unique<KivParams>(record->p);
  const std::uint8_t keptHeld = record->heldBlocks;
  r = dc::runTransfer(kivWriteOrder(), *record, rights, &gTrace);
  if (r < 0) {
    record->p = *kept;
    record->heldBlocks = keptHeld;
    displays.pending = false; // the showing below shows them
    configSetParsToPanel(record, nullptr, kOwnVersion);
    return r;
  }
  // The pages show again what the take, the checks or the transfer changed of the record; the
  // display pages the take asked for are shown in any case.
  switch (shown.changedIn(*record)) {
  case Changed::nothing: break;
  case Changed::versions: cdevinfoShowVersions(record); break;
  case Changed::more:
    displays.pending = false;
    configSetParsToPanel(record, nullptr, kOwnVersion);
    break;
  }
  fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetDevAddr(*record));
  return r;
}

} // namespace

int configWriteParsToDevice(DeviceConfig *record) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  return writeParsToDevice(record);
}

bool configShowLater(const DeviceConfig *record, LaterShow page) {
  if (!record || record != gLater.record)
    return false;
  if (page == LaterShow::logic)
    return gLater.logic = true;
  if (page == LaterShow::display)
    return gLater.displaysHeld && (gLater.display = true);
  // A logger show that runs makes a held one needless.
  gLater.logger = gLater.loggerHeld;
  return gLater.loggerHeld;
}

void configGetParsFromPanel(DeviceConfig *record, char *buffer, float version) {
  if (record)
    takeWholeSet(record, buffer, version, false);
}

int configSetParsToPanel(DeviceConfig *record, const char *buffer, float version) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  configVisibleControls(record);
  bool meansChanged = false;
  if (buffer) {
    const KivMeanBlock meansBefore = record->p.mean;
    const KivIdentification before = record->p.ident;
    const auto *was = reinterpret_cast<const std::uint8_t *>(&before);
    configGetParsFromBuffer(record, buffer, version);
    // The comparison gives a slot whose hardware changed the default output range of that
    // hardware; the buffer holds the blocks the device (or the file) has for its own hardware,
    // and those are what the record takes.
    const bool otherFitting =
        cdevinfoHasModuleChanged(was, reinterpret_cast<const std::uint8_t *>(&record->p.ident)) != 0;
    if (cdevinfoIoPanelChanged(record, was) != 0) {
      const int visible = configFrameVisible(record);
      const RecordHandle h = kivHandleOf(record);
      configRebuildPanels(record, visible);
      if (h && !kivResolve(h))
        return QXM_ERR_BAD_PARAMETER; // the device went while the old pages closed
      configGetParsFromBuffer(record, buffer, version);
    } else if (otherFitting) {
      configGetParsFromBuffer(record, buffer, version);
    }
    checkAsTheTakeDoes(record);
    meansChanged = std::memcmp(&meansBefore, &record->p.mean, sizeof meansBefore) != 0;
  }
  configUpdateTitle(record);
  // Without its pages the record holds the set alone; the pages show it when they are built.
  if (configPagesPending(record)) {
    vmeasVisibleControls(record);
    vminmaxVisibleControls(record);
    return 0;
  }
  configSyncTabs(record);
  // The analog outputs' quantity lists and the limit menu offer the mean entries: other entries
  // read or loaded are offered before the pages show them.
  if (meansChanged) {
    canoutCreateMeasTypes(record, -1);
    if (climitMenuValid(record) == 0) {
      climitDiscardMenu(record);
      climitInitMenu(record);
      clogicSetInputs(record);
    }
  }
  // The device page shows the slot pages with the fitting.
  cdevinfoSetModuleInfoToPanel(record);
  cmeasSetConfigToPanel(record);
  cmeanSetConfigToPanel(record);
  climitSetConfigToPanel(record);
  cmetersSetConfigToPanel(record);
  cloggerSetConfigToPanel(record);
  clogmeterSetConfigToPanel(record);
  clogicSetConfigToPanel(record);
  cdisturbSetConfigToPanel(record);
  cdisplaySetConfigToPanel(record, 1);
  cdisplaySetConfigToPanel(record, 2);
  cetherSetConfigToPanel(record);
  cfloatSetConfigToPanel(record);
  // A trim popup left open shows the channel's words as the record now holds them.
  ctrimSetConfigToPanel(record);
  vmeasVisibleControls(record);
  vminmaxVisibleControls(record);
  return 0;
}

} // namespace qxm::kiv
