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

namespace {
// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr DeviceInfo kDevice0Delivery{devGeraeteID, 1, 1, QXM_PARAM_SET, 67};
constexpr DeviceInfo kDevice1Delivery{devGeraeteID, 0, 1, QXM_PARAM_MEASURED, 7};
constexpr DeviceInfo kDevice2Delivery{devGeraeteID, 0, 0, QXM_PARAM_SETTINGS, 0};
} // namespace
DeviceInfo Device0Info = kDevice0Delivery;
DeviceInfo Device1Info = kDevice1Delivery;
DeviceInfo Device2Info = kDevice2Delivery;

namespace {

constexpr int kWordDeviceName = LW(231);
constexpr int kWordWriteConfirm = LW(278);
constexpr int kWordWriteLoggerChanged = LW(760);
constexpr std::size_t kTitleChars = 111;

ParInfo param2List[1] = {};

// The version a host buffer is converted with: this driver's own, unless the caller's buffer
// holds an older, shorter set.
float bufferVersion(float Version) { return kivFullSet(Version) ? kOwnVersion : Version; }

int devInit(int ParentPanel, int MenuId, const DeviceImports *) {
  fw::unitUseDriverLanguage();
  csecureLoadSettings();
  fw::deviceaddrInit(ParentPanel, devGeraeteID);
  int r = fw::unitInitMenu();
  if (r < 0)
    return r;
  if (MenuId >= 0 && (r = menuInit(MenuId)) < 0)
    return r;
  return 0;
}

void devClose() {
  fw::unitCloseMenu();
  menuClose();
  KivRecordTable &t = kivTable();
  for (int i = 0; i < t.count(); ++i)
    configClose(t.at(i), 1);
  // The host may load the plug-in again while the library stays in the process: the closed
  // session's records (their logins and sets) and the rings' extra items go with the close,
  // or the next session's device would be served from a record of this one.
  kivReset();
}

int devNewDevice(int, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
  KivRecordTable &t = kivTable();
  if (t.full())
    return QXM_ERR_TABLE_FULL;
  auto r = std::make_unique<DeviceConfig>();
  configSetDefaultPars(r.get(), cdevinfoDefaultDeviceType);
  // The pages are built when first needed: most devices of a large bus are never opened.
  configInitRecord(r.get(), fw::DllParentPanel, 1, cdevinfoDefaultDeviceType);
  r->fullAddr = DeviceAddr;
  r->p.devAddr = static_cast<std::uint16_t>(DeviceAddr & 0xFFFF);
  if (DeviceVersion > 0) {
    r->p.ident.versions[kFirmwareWord] = static_cast<std::uint16_t>(DeviceVersion >> 16);
    r->p.deviceVersions[1] = static_cast<std::uint16_t>(DeviceVersion & 0xFFFF);
  }
  if (deviceDescription) {
    std::memset(r->p.description, 0, kDescriptionSize);
    std::memcpy(r->p.description, deviceDescription, strnlen(deviceDescription, kDescriptionSize - 1));
  }
  const int index = t.add(std::move(r));
  return index < 0 ? index : 0;
}

int devRemoveDevice(int DeviceAddr) {
  KivRecordTable &t = kivTable();
  int i = t.find(DeviceAddr);
  if (i < 0)
    return 0;
  // Closing the pages may ask for a login (a running simulation ends), whose event loop may
  // remove this device already: look it up again before removing it.
  configClose(t.at(i), 1);
  if ((i = t.find(DeviceAddr)) < 0)
    return 0;
  visuClose(t.at(i));
  if ((i = t.find(DeviceAddr)) < 0)
    return 0;
  t.remove(i);
  for (int k = 0; k < t.count(); ++k)
    configChangeBusIndex(DeviceAddr, t.at(k));
  return 0;
}

void devSetDeviceAddr(int Addr) {
  KivRecordTable &t = kivTable();
  t.select(t.find(Addr));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordDeviceName, word, -1, 0))
    return;
  char title[kTitleChars + 1];
  std::snprintf(title, sizeof title, "KIV %s %d", word, Addr & 0xFF);
  menuSetTitle(title);
}

void devDeselect() {}

void devEditDeviceAddress(int DeviceAddr) {
  KivRecordTable &t = kivTable();
  const int i = t.find(DeviceAddr);
  if (i < 0)
    return;
  t.select(i);
  fw::deviceaddrDisplayPanel(DeviceAddr, devGeraeteID, 0, 0);
}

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

int devSetInfo(int ParamType, int ParSets, int Parameters, float) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET:
    return ParSets == Device0Info.ParSets && Parameters == Device0Info.Parameters ? 0 : QXM_ERR_FILE_FORMAT;
  case QXM_PARAM_MEASURED:
    // Checked first: a file that does not fit changes nothing. A fitting one announces its
    // count, which becomes the page's count only when the samples arrive.
    if (Parameters != Device1Info.Parameters)
      return QXM_ERR_FILE_FORMAT;
    if (DeviceConfig *r = kivGetConfig())
      visuAnnounceSamples(r, qxm_param_page(ParamType), ParSets);
    Device1Info.ParSets = static_cast<std::uint16_t>(ParSets);
    return 0;
  case QXM_PARAM_SETTINGS:
    return ParSets == Device2Info.ParSets && Parameters == Device2Info.Parameters ? 0 : QXM_ERR_FILE_FORMAT;
  default: return 0;
  }
}

DeviceInfo *visuGetDeviceInfo(int DeviceAddr, int page) {
  // The page asked for, whichever page was active last; page 0 (a measured-value file of any
  // page) is the page active last.
  if (page == 0)
    page = qxm_param_page(Device1Info.ParamType);
  DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
  visuSetAnzahl(r, page, r ? visuGetNumSamples(r, page) : 0);
  return &Device1Info;
}

DeviceInfo *devGetDeviceInfo(int DeviceAddr, int ParamType, float) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: return &Device0Info;
  case QXM_PARAM_MEASURED: return visuGetDeviceInfo(DeviceAddr, qxm_param_page(ParamType));
  case QXM_PARAM_SETTINGS: return &Device2Info;
  default: return nullptr;
  }
}

ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version) {
  if (!Anzahl)
    return nullptr;
  *Anzahl = 0;
  const int page = qxm_param_page(ParamType);
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: {
    // The addressed device's fitting names the slots' alternatives.
    DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
    return configGetParamInfo(r ? r : kivGetConfig(), Anzahl, Version);
  }
  case QXM_PARAM_MEASURED: {
    DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
    if (!r)
      return nullptr;
    visuSetAnzahl(r, page, visuGetValueNumbers(r, page));
    return visuGetParamInfo(r, Anzahl, page);
  }
  case QXM_PARAM_SETTINGS: *Anzahl = Device2Info.Parameters; return param2List;
  case QXM_PARAM_TRACE: *Anzahl = 8; return visuParam1List();
  default: return nullptr;
  }
}

int devSetParsData(int DeviceAddr) {
  return drivercore::writeConfirmed(
      kivTable(), devGeraeteID, DeviceAddr, kWordWriteConfirm, kWordWriteLoggerChanged,
      [](DeviceConfig &r) { return cloggerHasConfigChanged(&r); },
      [](DeviceConfig &r) { return configWriteParsToDevice(&r); });
}

void devDisplayAnyPanel(int kind, int page) {
  DeviceConfig *r = kivGetConfig();
  if (!r)
    return;
  if (kind == 2) {
    switch (page) {
    case 1: devEditDeviceAddress(utilsGetDevAddr(*r)); break;
    case 2: cmodbDisplayPanel(r); break;
    case 4: cclockDisplayPanel(r); break;
    default: break;
    }
  } else if (kind == 5) {
    switch (page) {
    case 0: csecureDisplayUserPanel(r); break;
    case 1: csecureDisplayEditPwPanel(r); break;
    case 2: csecureDisplayPwPanel(r, 0); break;
    default: break;
    }
  }
}

void devHideAnyPanel(int DeviceAddr, int kind, int page) {
  DeviceConfig *r = kivGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  if (kind == 2) {
    switch (page) {
    case 1: fw::deviceaddrClose(DeviceAddr); break;
    case 2: cmodbClose(r, 0); break;
    case 4: cclockHidePanel(r, 0); break;
    default: break;
    }
  } else if (kind == 5) {
    switch (page) {
    case 0: csecureHideUserPanel(r); break;
    case 1: csecureHideEditPwPanel(r, 1); break;
    case 2: csecureHidePwPanel(r, 1); break;
    default: break;
    }
  }
}

// Without a device the Kiv answers -1, not the shared forward's 0.
int devGetVisuPanel(int) {
  DeviceConfig *r = kivGetConfig();
  return r ? visuGetActivePanel(r) : -1;
}

int devKivPopupMenu(int panel, int top, int left) {
  return drivercore::popupMenuOnSelected(kivTable(), [&] { return devPopupMenu(panel, top, left); });
}

void devRefreshPanel(DeviceConfig &r) {
  menuUpdateLanguage();
  configUpdateLanguage(&r);
  fw::deviceaddrUpdateLanguage(r.fullAddr);
}

// The forwards the driver core fills from the record table; what they call is this family's own.
struct KivDriver {
  using Record = DeviceConfig;
  static KivRecordTable &table() { return kivTable(); }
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

void kivReset() {
  kivRingForgetAll();
  kivTable().clear(); // and with it the selection and the popup-menu record
  Device0Info = kDevice0Delivery;
  Device1Info = kDevice1Delivery;
}

// The host's entries, by this family's own function names; the record forwards and the
// do-nothing entries come from the driver core.
const fw::DriverBackend &kivBackend() {
  static const fw::DriverBackend b = [] {
    fw::DriverBackend t;
    t.deviceId = devGeraeteID;
    t.devInit = devInit;
    t.devClose = devClose;
    t.devNewDevice = devNewDevice;
    t.devSetDeviceAddr = devSetDeviceAddr;
    t.devDeselect = devDeselect;
    t.devRemoveDevice = devRemoveDevice;
    t.devDisplayAnyPanel = devDisplayAnyPanel;
    t.devHideAnyPanel = devHideAnyPanel;
    t.devGetVisuPanel = devGetVisuPanel;
    t.devPopupMenu = devKivPopupMenu;
    t.devEditDeviceAddress = devEditDeviceAddress;
    t.devSetParsData = devSetParsData;
    t.devSetInfo = devSetInfo;
    t.devChangeAddr = devChangeAddr;
    t.devGetDeviceInfo = devGetDeviceInfo;
    t.devGetParamInfo = devGetParamInfo;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
    drivercore::fillRecordBackends<KivDriver>(t);
    return t;
  }();
  return b;
}

} // namespace qxm::kiv
