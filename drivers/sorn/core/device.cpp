// The Sorn device records and the device functions the framework's exports reach.
#include "qxm/sorn/core/device.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/menu.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/device/device_functions.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/backend_helpers.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>

#include <cstdio>
#include <iterator>
#include <memory>

namespace qxm::sorn {

namespace fw = qxm::framework;

// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr device::Delivery kDelivery = device::delivery(devGeraeteID, kParamCount);

namespace {

constexpr int kWordWriteConfirm = LW(278);

ParInfo param1List[500];
ParInfo param2List[1];

DeviceConfig *selectedRecord() { return sornTable().selected(); }

// ---- device functions ----
void devRefreshPanel(DeviceConfig &r) {
  cdevmenuUpdateLanguage();
  configUpdateLanguage(r);
  fw::deviceaddrUpdateLanguage(utilsGetDevAddr(r));
}

// The record of OldDeviceAddr gets the new address, whichever record is current.
int devChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int) {
  DeviceConfig *r = devGetConfigFromAddr(OldDeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  const std::uint16_t value = static_cast<std::uint16_t>(NewDeviceAddr & 0xFFFF);
  const std::uint8_t image[2] = {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
  const int result = configWriteImage(OldDeviceAddr, kModbusRegister, 1, image);
  if (result < 0)
    return result;
  // The host passes the new address without its index bits: they stay.
  r->p.modbus.deviceAddr = value;
  r->deviceAddr = (r->deviceAddr & ~0xFFFF) | value;
  configSetParsToPanel(*r, nullptr, tableVersions);
  visuUpdateTitle(*r);
  return result;
}

} // namespace

// A Sorn device keeps no logger: nothing to check before the question.
int devSetParsData(int DeviceAddr) {
  return drivercore::writeConfirmed(
      sornTable(), devGeraeteID, DeviceAddr, kWordWriteConfirm, kWordWriteConfirm, [](DeviceConfig &) { return 0; },
      [](DeviceConfig &r) { return configWriteParsToDevice(r); });
}

namespace {

// What the shared device functions and record forwards do in this family: the notebook and
// visualisation steps by their common names, and this family's own below.
struct SornDriver : device::NamedPages<DeviceConfig> {
  using Record = DeviceConfig;
  static constexpr int kDeviceId = devGeraeteID;
  static SornRecordTable &table() { return sornTable(); }
  static int address(const DeviceConfig &r) { return utilsGetDevAddr(r); }

  // The entries only this family has.
  static void fillOwn(fw::DriverBackend &t) {
    t.devSetParsData = devSetParsData;
    t.devChangeAddr = devChangeAddr;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
  }

  static void loadSettings() {
    csecureLoadSettings();
    configInitBufferTable(nullptr, BufferTable());
  }
  static int openMenus(int MenuId) {
    fw::unitInitMenu();
    cdevmenuInit(MenuId);
    return 0;
  }
  static void closeMenu() { cdevmenuClose(); }
  static void endSession() {
    fw::unitSetLanguageHooks(fw::LanguageHooks{});
    sornReset();
  }
  static void newRecord(DeviceConfig &r, int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
    configSetDefaultPars(r);
    // The host's description may be longer than either field: both are cut and terminated.
    cdevinfoSetDescription(r, deviceDescription);
    r.visuInitialized = 0;
    configResetPanels(r);
    cdevmenuUpdateLanguage();
    r.deviceAddr = DeviceAddr;
    r.deviceId = DeviceID;
    r.p.modbus.deviceAddr = static_cast<std::uint16_t>(DeviceAddr & 0xFF);
    core::versionFromPacked(&r.p.hw.versionMu, DeviceVersion);
    // A record not read yet is saved, written and shown as it stands: its defaults and the
    // host's description (taken for the tag as well) pass the same checks a loaded or read set
    // does, so a save and a load give the same set back.
    configCheckLimits(r);
  }
  // The device removed is the current one while its pages close; the records left renumber
  // their bus indexes.
  static constexpr int kUnknownDevice = QXM_ERR_BAD_PARAMETER;
  static void removing(DeviceConfig &r) { sornTable().select(sornTable().indexOf(&r)); }
  static void removed(int DeviceAddr, DeviceConfig &other) { configChangeBusIndex(DeviceAddr, other); }

  // The menu names the device by its own variant, as the tree and the window titles do.
  static const char *menuName() {
    const DeviceConfig *r = SornsGetConfig();
    const char *model = r != nullptr ? DeviceGetName(cdevinfoGetDeviceID(*r)) : nullptr;
    return model != nullptr ? model : DeviceGetName(kTypeSornS);
  }
  static void setMenuTitle(const char *title) { cdevmenuSetDeviceName(title); }
  static int showMenu(int panel, int top, int left) { return cdevmenuShow(panel, top, left); }

  static constexpr device::AnyPanel<DeviceConfig> kAnyPanels[] = {
      {2, 2, [](DeviceConfig &r) { cmodbDisplayPanel(r); }, [](DeviceConfig &r) { cmodbClose(r, 0); }},
      {5, 0, csecureDisplayUserPanel, csecureHideUserPanel},
      {5, 1, csecureDisplayEditPwPanel, [](DeviceConfig &r) { csecureHideEditPwPanel(r, 1); }},
      {5, 2, [](DeviceConfig &r) { (void)csecureDisplayPwPanel(r, 0); },
       [](DeviceConfig &r) { csecureHidePwPanel(r, 1); }},
  };

  static constexpr device::InfoRecords kInfo{&Device0Info, &Device1Info, &Device2Info,
                                             param2List,   &Device1Info, nullptr};
  static DeviceInfo *setInfo(int, float Version) {
    int n = 0;
    configGetParamInfo(nullptr, &n, Version);
    Device0Info.Parameters = static_cast<std::uint16_t>(n);
    return &Device0Info;
  }
  static DeviceInfo *measuredInfo(int DeviceAddr, int page) {
    // The page asked for, whichever page was active last; page 0 (a measured-value file of any
    // page) is the page active last.
    if (page == 0)
      page = qxm_param_page(Device1Info.ParamType);
    DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
    const int parameters = visuGetParamCount(page);
    Device1Info.ParamType = static_cast<std::uint16_t>(page << 8 | 1);
    Device1Info.ParSets = static_cast<std::uint16_t>(r ? visuGetNumSamples(*r, page) : 0);
    Device1Info.Parameters = static_cast<std::uint16_t>(parameters > 0 ? parameters : 0);
    return &Device1Info;
  }
  static ParInfo *setParams(int, int *Anzahl, float Version) {
    return configGetParamInfo(selectedRecord(), Anzahl, Version);
  }
  static ParInfo *measuredParams(DeviceConfig &r, int page, int *Anzahl) {
    visuSetAnzahl(r, page, visuGetNumSamples(r, page));
    return visuGetParamInfo(r, Anzahl, page, param1List, static_cast<int>(std::size(param1List)));
  }
  static ParInfo *traceParams() { return param1List; }
  static int checkSet(int ParSets, int Parameters, float) {
    Device0Info.Parameters = kParamCount;
    return ParSets == 1 && Parameters == kParamCount ? 0 : QXM_ERR_FILE_FORMAT;
  }
  static void announceSamples(DeviceConfig &r, int page, int ParSets) {
    if (page >= 0 && page < static_cast<int>(r.visu.announced.size()))
      r.visu.announced[static_cast<std::size_t>(page)] = ParSets;
  }

  static void refreshPanel(DeviceConfig &r) { devRefreshPanel(r); }
  static void visuDisplayPanel(DeviceConfig &r, int page) {
    if (!r.visuInitialized)
      visuInit(r);
    sorn::visuDisplayPanel(r, page);
  }
  static void updateDateFormat(DeviceConfig &r) { configSetParsToPanel(r, nullptr, tableVersions); }
};

} // namespace

// ---- record lookup ----
int utilsGetDevAddr(const DeviceConfig &r) { return r.deviceAddr; }

SornRecordTable &sornTable() {
  static SornRecordTable t(utilsGetDevAddr);
  return t;
}

DeviceConfig *SornsGetConfig() { return selectedRecord(); }
DeviceConfig *SornsGetMenuSelectedConfig() { return sornTable().takeMenuRecord(); }
DeviceConfig *devGetConfigFromAddr(int DeviceAddr) { return sornTable().findRecord(DeviceAddr); }

const char *DeviceGetName(int code) {
  switch (code) {
  case kTypeSornS: return "SornS";
  case kTypeSornF: return "SornF";
  case kTypeSornE: return "SornE";
  case kTypeSornC: return "SornC";
  case kTypeSornX: return "SornX";
  default: return nullptr;
  }
}

int sornAnnouncedSamples(const DeviceConfig &r, int page) {
  return page >= 0 && page < static_cast<int>(r.visu.announced.size())
             ? r.visu.announced[static_cast<std::size_t>(page)]
             : -1;
}

DeviceInfo Device0Info = kDelivery.set;
DeviceInfo Device1Info = kDelivery.measured;
DeviceInfo Device2Info = kDelivery.settings;

void sornReset() {
  sornTable().clear(); // and with it the selection and the popup-menu record
  device::restoreInfo(SornDriver::kInfo, kDelivery);
}

// The host's entries: the shared device functions, filled from this family's description.
const fw::DriverBackend &sornBackend() { return device::deviceBackend<SornDriver>(); }

} // namespace qxm::sorn
