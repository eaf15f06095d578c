// The Kiv device records and the back ends the framework's exports reach.
#include "qxm/kiv/core/device.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/pages/cclock.h"
#include "qxm/kiv/pages/cmodb.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/visu/visu.h"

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
#include <string>
#include <cstring>
#include <memory>

namespace qxm::kiv {

namespace fw = qxm::framework;

// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr device::Delivery kDelivery = device::delivery(devGeraeteID, 67);

namespace {

constexpr int kWordWriteConfirm = LW(278);
constexpr int kWordWriteLoggerChanged = LW(760);
constexpr std::size_t kTitleChars = 111;

ParInfo param2List[1] = {};

// The version a host buffer is converted with: this driver's own, unless the caller's buffer
// holds an older, shorter set.
float bufferVersion(float Version) { return kivFullSet(Version) ? kOwnVersion : Version; }

int devChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int) {
  // The device the dialog names need not be the current one.
  if (!kivGetConfigFromAddr(OldDeviceAddr))
    return QXM_ERR_BAD_PARAMETER;
  const std::uint16_t value = static_cast<std::uint16_t>(NewDeviceAddr & 0xFFFF);
  const int result = configWriteData(OldDeviceAddr, 2016, 1, &value);
  if (result < 0)
    return result;
  DeviceConfig *r = kivGetConfigFromAddr(OldDeviceAddr);
  if (!r)
    return result;
  r->fullAddr = (r->fullAddr & ~0xFFFF) | value;
  r->p.devAddr = value;
  configSetParsToPanel(r, nullptr, kOwnVersion);
  visuUpdateTitle(r);
  return result;
}

int devSetParsData(int DeviceAddr) {
  return drivercore::writeConfirmed(
      kivTable(), devGeraeteID, DeviceAddr, kWordWriteConfirm, kWordWriteLoggerChanged,
      [](DeviceConfig &r) { return cloggerHasConfigChanged(&r); },
      [](DeviceConfig &r) { return configWriteParsToDevice(&r); });
}

// The page of the device the host names; without one the Kiv answers -1, not the shared
// forward's 0.
int devGetVisuPanel(int DeviceAddr) {
  DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
  return r ? visuGetActivePanel(r) : -1;
}

void devRefreshPanel(DeviceConfig &r) {
  menuUpdateLanguage();
  configUpdateLanguage(&r);
  fw::deviceaddrUpdateLanguage(r.fullAddr);
}

// What the shared device functions and record forwards do in this family.
struct KivDriver {
  using Record = DeviceConfig;
  static constexpr int kDeviceId = devGeraeteID;
  static KivRecordTable &table() { return kivTable(); }
  static int address(const DeviceConfig &r) { return utilsGetDevAddr(r); }
  // The address dialog is opened for the address the host names.
  static int dialogAddress(const DeviceConfig &, int asked) { return asked; }

  // The entries only this family has.
  static void fillOwn(fw::DriverBackend &t) {
    t.devGetVisuPanel = devGetVisuPanel;
    t.devSetParsData = devSetParsData;
    t.devChangeAddr = devChangeAddr;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
  }

  static void loadSettings() { csecureLoadSettings(); }
  static int openMenus(int MenuId) {
    int r = fw::unitInitMenu();
    if (r < 0)
      return r;
    if (MenuId >= 0 && (r = menuInit(MenuId)) < 0)
      return r;
    return 0;
  }
  static void closeMenu() { menuClose(); }
  static void closeRecord(DeviceConfig &r) { configClose(&r, 1); }
  // The rings' extra items go with the records.
  static void endSession() { kivReset(); }
  static void newRecord(DeviceConfig &r, int, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
    configSetDefaultPars(&r, cdevinfoDefaultDeviceType);
    // The pages are built when first needed: most devices of a large bus are never opened.
    configInitRecord(&r, fw::DllParentPanel, 1, cdevinfoDefaultDeviceType);
    r.fullAddr = DeviceAddr;
    r.p.devAddr = static_cast<std::uint16_t>(DeviceAddr & 0xFFFF);
    if (DeviceVersion > 0) {
      r.p.ident.versions[kFirmwareWord] = static_cast<std::uint16_t>(DeviceVersion >> 16);
      r.p.deviceVersions[1] = static_cast<std::uint16_t>(DeviceVersion & 0xFFFF);
    }
    if (deviceDescription) {
      std::memset(r.p.description, 0, kDescriptionSize);
      std::memcpy(r.p.description, deviceDescription, strnlen(deviceDescription, kDescriptionSize - 1));
    }
  }
  // An address no record bears removes nothing and is no error; the records left renumber
  // their bus indexes.
  static constexpr int kUnknownDevice = 0;
  static void closePages(DeviceConfig &r) { configClose(&r, 1); }
  static void closeVisu(DeviceConfig &r) { visuClose(&r); }
  static void removed(int DeviceAddr, DeviceConfig &other) { configChangeBusIndex(DeviceAddr, &other); }

  static const char *menuName() { return "KIV"; }
  static void setMenuTitle(const char *title) { menuSetTitle(title); }
  static int showMenu(int panel, int top, int left) { return devPopupMenu(panel, top, left); }

  static constexpr device::AnyPanel<DeviceConfig> kAnyPanels[] = {
      {2, 2, [](DeviceConfig &r) { cmodbDisplayPanel(&r); }, [](DeviceConfig &r) { cmodbClose(&r, 0); }},
      {2, 4, [](DeviceConfig &r) { cclockDisplayPanel(&r); }, [](DeviceConfig &r) { cclockHidePanel(&r, 0); }},
      {5, 0, [](DeviceConfig &r) { csecureDisplayUserPanel(&r); }, [](DeviceConfig &r) { csecureHideUserPanel(&r); }},
      {5, 1, [](DeviceConfig &r) { csecureDisplayEditPwPanel(&r); },
       [](DeviceConfig &r) { csecureHideEditPwPanel(&r, 1); }},
      {5, 2, [](DeviceConfig &r) { csecureDisplayPwPanel(&r, 0); }, [](DeviceConfig &r) { csecureHidePwPanel(&r, 1); }},
  };

  static constexpr device::InfoRecords kInfo{&Device0Info, &Device1Info, &Device2Info, param2List, nullptr, nullptr};
  static DeviceInfo *setInfo(int, float) { return &Device0Info; }
  static DeviceInfo *measuredInfo(int DeviceAddr, int page) {
    // The page asked for, whichever page was active last; page 0 (a measured-value file of any
    // page) is the page active last.
    if (page == 0)
      page = qxm_param_page(Device1Info.ParamType);
    DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
    visuSetAnzahl(r, page, r ? visuGetNumSamples(r, page) : 0);
    return &Device1Info;
  }
  // The addressed device's fitting names the slots' alternatives.
  static ParInfo *setParams(int DeviceAddr, int *Anzahl, float Version) {
    DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
    return configGetParamInfo(r ? r : kivGetConfig(), Anzahl, Version);
  }
  static ParInfo *measuredParams(DeviceConfig &r, int page, int *Anzahl) {
    visuSetAnzahl(&r, page, visuGetValueNumbers(&r, page));
    return visuGetParamInfo(&r, Anzahl, page);
  }
  static ParInfo *traceParams() { return visuParam1List(); }
  static int checkSet(int ParSets, int Parameters, float) {
    return ParSets == Device0Info.ParSets && Parameters == Device0Info.Parameters ? 0 : QXM_ERR_FILE_FORMAT;
  }
  static void announceSamples(DeviceConfig &r, int page, int ParSets) { visuAnnounceSamples(&r, page, ParSets); }

  static void displayPanel(DeviceConfig &r) { configDisplayPanel(&r); }
  static int getParsData(DeviceConfig &r) { return configReadParsFromDevice(&r); }
  static int paramString(DeviceConfig &r, int index, int sub, char *S) {
    configGetParamValue(&r, index, sub, S);
    return 0;
  }
  static void refreshPanel(DeviceConfig &r) { devRefreshPanel(r); }
  static void getParsFromPanel(DeviceConfig &r, char *b, float version) {
    configGetParsFromPanel(&r, b, bufferVersion(version));
  }
  static void setParsToPanel(DeviceConfig &r, char *b, float version) {
    // No set carries the network settings, the clock's sync words or the logger's last words:
    // after a load the device's own stand, as someone may have changed them since this record
    // read them.
    if (b) {
      cetherForgetDeviceBlock(&r);
      cclockForgetDeviceBlock(&r);
      r.heldBlocks &= static_cast<std::uint8_t>(~kHeldLoggerTail);
      r.readFromDevice = false;
    }
    configSetParsToPanel(&r, b, bufferVersion(version));
  }
  static void getVisuPars(DeviceConfig &r, char *b, int page) { visuSetParsToBuffer(&r, b, page); }
  static void setVisuPars(DeviceConfig &r, char *b, int, int page) { visuSetParsToPanel(&r, b, -1, page); }
  static void visuDisplayPanel(DeviceConfig &r, int page) { kiv::visuDisplayPanel(&r, page); }
  static void updateDateFormat(DeviceConfig &r) {
    configSetParsToPanel(&r, nullptr, kOwnVersion);
    visuSetParsToPanel(&r, nullptr, -1, -1);
  }
  static void hideParPanel(DeviceConfig &r) { configHidePanel(&r); }
  static void hideVisuPanel(DeviceConfig &r, int page) { visuHidePanel(&r, page); }
};

} // namespace

int kivSetParsData(int DeviceAddr) { return devSetParsData(DeviceAddr); }

KivRecordTable &kivTable() {
  static KivRecordTable t([](const DeviceConfig &r) { return r.fullAddr; });
  return t;
}

DeviceConfig *kivGetConfig() { return kivTable().selected(); }
DeviceConfig *kivGetConfigFromAddr(int DeviceAddr) { return kivTable().findRecord(DeviceAddr); }
DeviceConfig *kivGetMenuSelectedConfig() { return kivTable().takeMenuRecord(); }
int utilsGetDevAddr(const DeviceConfig &r) { return r.fullAddr; }
RecordHandle kivHandleOf(const DeviceConfig *r) { return kivTable().handle(r); }
DeviceConfig *kivResolve(RecordHandle h) { return kivTable().resolve(h); }

int devGetPanelDeviceAddr(int) {
  DeviceConfig *r = kivGetConfig();
  return r ? r->p.devAddr : 0;
}

void utilsSetSinglePanelTitle(DeviceConfig *record, int word1, int word2, int panel) {
  if (!record || panel < 0)
    return;
  char t1[fw::kLanguageTextSize] = {}, t2[fw::kLanguageTextSize] = {};
  bool have1 = false, have2 = false;
  if (word1 >= 0 && !(have1 = fw::cviGetLanguageString(word1, t1, -1, 0) != nullptr) && word2 < 0)
    return;
  if (word2 >= 0 && !(have2 = fw::cviGetLanguageString(word2, t2, -1, 0) != nullptr))
    return;
  std::string title = std::to_string(record->p.devAddr) + "  " + t1;
  if (have1 && have2)
    title += std::string(" / ") + t2;
  else if (!have1 || word2 >= 0)
    return;
  // Titles are cut, not refused, at the panel title's length.
  if (title.size() > kTitleChars)
    title.resize(kTitleChars);
  fw::cviSetPanelTitle(panel, title.c_str());
}

// Loads the delivery state with an all-zero identification into the current record and
// shows it.
void devDefaultParsToPanel() {
  if (DeviceConfig *r = kivGetConfig()) {
    const std::uint8_t none[kIdentBytes] = {};
    configSetDefaultPars(r, none);
    configSetParsToPanel(r, nullptr, bufferVersion(1.0f));
  }
}

DeviceInfo Device0Info = kDelivery.set;
DeviceInfo Device1Info = kDelivery.measured;
DeviceInfo Device2Info = kDelivery.settings;

void kivReset() {
  kivRingForgetAll();
  kivTable().clear(); // and with it the selection and the popup-menu record
  device::restoreInfo(KivDriver::kInfo, kDelivery);
}

// The host's entries: the shared device functions, filled from this family's description.
const fw::DriverBackend &kivBackend() { return device::deviceBackend<KivDriver>(); }

} // namespace qxm::kiv
