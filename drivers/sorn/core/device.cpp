// The Sorn device records and the device functions the framework's exports reach.
#include "qxm/sorn/core/device.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/cdevmenu.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/visu/visu.h"

#include <qxm/abi/errors.h>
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

namespace {
// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr DeviceInfo kDevice0Delivery{devGeraeteID, 1, 1, QXM_PARAM_SET, kParamCount};
constexpr DeviceInfo kDevice1Delivery{devGeraeteID, 0, 1, QXM_PARAM_MEASURED, 7};
constexpr DeviceInfo kDevice2Delivery{devGeraeteID, 0, 0, QXM_PARAM_SETTINGS, 0};
} // namespace
DeviceInfo Device0Info = kDevice0Delivery;
DeviceInfo Device1Info = kDevice1Delivery;
DeviceInfo Device2Info = kDevice2Delivery;

namespace {

constexpr int kWordDeviceName = LW(231);
constexpr int kWordWriteConfirm = LW(278);

ParInfo param1List[500];
ParInfo param2List[1];

DeviceConfig *selectedRecord() { return sornTable().selected(); }

// ---- device functions ----
// The open, close, enter and remove steps run this family's own page and visualisation steps.
int devInit(int ParentPanel, int MenuId, const DeviceImports *) {
  fw::unitUseDriverLanguage();
  csecureLoadSettings();
  configInitBufferTable(nullptr, BufferTable());
  sornTable().forEach([](DeviceConfig &r) {
    configResetPanels(r);
    visuResetPanels(r);
  });
  fw::deviceaddrInit(ParentPanel, devGeraeteID);
  fw::unitInitMenu();
  cdevmenuInit(MenuId);
  return 0;
}

void devClose() {
  fw::unitCloseMenu();
  cdevmenuClose();
  sornTable().forEach([](DeviceConfig &r) {
    configClose(r, 1);
    visuClose(r);
  });
  fw::unitSetLanguageHooks(fw::LanguageHooks{});
  // The host may load the plug-in again while the library stays in the process: the closed
  // session's records (their logins and sets) go with the close, or the next session's device
  // would be served from a record of this one.
  sornReset();
}

int devNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
  return sornTable().addNew([&](DeviceConfig &r) {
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
  });
}

int devRemoveDevice(int DeviceAddr) {
  SornRecordTable &t = sornTable();
  if (t.count() == 0)
    return 0;
  const int i = t.find(DeviceAddr);
  if (i < 0)
    return QXM_ERR_BAD_PARAMETER;
  t.select(i);
  configClose(*t.at(i), 1);
  visuClose(*t.at(i));
  const int rc = t.remove(i);
  for (int j = 0; j < t.count(); ++j)
    configChangeBusIndex(DeviceAddr, *t.at(j));
  return rc;
}

void devRefreshPanel(DeviceConfig &r) {
  cdevmenuUpdateLanguage();
  configUpdateLanguage(r);
  fw::deviceaddrUpdateLanguage(utilsGetDevAddr(r));
}

void devSetDeviceAddr(int DeviceAddr) {
  SornRecordTable &t = sornTable();
  t.select(t.find(DeviceAddr));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordDeviceName, word, 111, -1, 0))
    return;
  char title[200];
  // The menu names the device by its own variant, as the tree and the window titles do.
  const DeviceConfig *r = SornsGetConfig();
  const char *model = r != nullptr ? DeviceGetName(cdevinfoGetDeviceID(*r)) : nullptr;
  std::snprintf(title, sizeof title, "%s %s %d", model != nullptr ? model : DeviceGetName(kTypeSornS), word,
                DeviceAddr & 0xFF);
  cdevmenuSetDeviceName(title);
}

void devDeselect() {}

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

void devEditDeviceAddress(int DeviceAddr) {
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  sornTable().select(sornTable().indexOf(r));
  fw::deviceaddrDisplayPanel(utilsGetDevAddr(*r), devGeraeteID, 0, 0);
}

void devDisplayAnyPanel(int kind, int sub) {
  DeviceConfig *r = selectedRecord();
  if (!r)
    return;
  if (kind == 2) {
    if (sub == 1)
      devEditDeviceAddress(utilsGetDevAddr(*r));
    else if (sub == 2)
      cmodbDisplayPanel(*r);
  } else if (kind == 5) {
    if (sub == 0)
      csecureDisplayUserPanel(*r);
    else if (sub == 1)
      csecureDisplayEditPwPanel(*r);
    else if (sub == 2)
      (void)csecureDisplayPwPanel(*r, 0);
  }
}

void devHideAnyPanel(int DeviceAddr, int kind, int sub) {
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  if (kind == 2) {
    if (sub == 1)
      fw::deviceaddrClose(DeviceAddr);
    else if (sub == 2)
      cmodbClose(*r, 0);
  } else if (kind == 5) {
    if (sub == 0)
      csecureHideUserPanel(*r);
    else if (sub == 1)
      csecureHideEditPwPanel(*r, 1);
    else if (sub == 2)
      csecureHidePwPanel(*r, 1);
  }
}

// A chosen item's callback has run when the popup returns.
int devPopupMenu(int panel, int top, int left) {
  return drivercore::popupMenuOnSelected(sornTable(), [&] { return cdevmenuShow(panel, top, left); });
}

int devSetInfo(int ParamType, int ParSets, int Parameters, float) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET:
    Device0Info.Parameters = kParamCount;
    return ParSets == 1 && Parameters == kParamCount ? 0 : QXM_ERR_FILE_FORMAT;
  case QXM_PARAM_MEASURED: {
    // Checked first: a set that does not fit changes nothing. A fitting one is an
    // announcement; the page's count changes only when the samples arrive.
    if (Parameters != Device1Info.Parameters)
      return QXM_ERR_FILE_FORMAT;
    const int page = qxm_param_page(ParamType);
    if (DeviceConfig *r = selectedRecord(); r && page >= 0 && page < static_cast<int>(r->visu.announced.size()))
      r->visu.announced[static_cast<std::size_t>(page)] = ParSets;
    Device1Info.ParSets = static_cast<std::uint16_t>(ParSets);
    return 0;
  }
  case QXM_PARAM_SETTINGS: return ParSets == 0 && Parameters == 0 ? 0 : QXM_ERR_FILE_FORMAT;
  default: return 0;
  }
}

DeviceInfo *configGetDeviceInfo(int, float Version) {
  int n = 0;
  configGetParamInfo(nullptr, &n, Version);
  Device0Info.Parameters = static_cast<std::uint16_t>(n);
  return &Device0Info;
}

DeviceInfo *visuGetDeviceInfo(int DeviceAddr, int page) {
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

// The answers name this family's own parameter kinds and counts.
DeviceInfo *devGetDeviceInfo(int DeviceAddr, int ParamType, float Version) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: return configGetDeviceInfo(DeviceAddr, Version);
  case QXM_PARAM_MEASURED: return visuGetDeviceInfo(DeviceAddr, qxm_param_page(ParamType));
  case QXM_PARAM_SETTINGS: return &Device2Info;
  case QXM_PARAM_TRACE: return &Device1Info;
  default: return nullptr;
  }
}

ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version) {
  if (!Anzahl)
    return nullptr;
  *Anzahl = 0;
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: return configGetParamInfo(selectedRecord(), Anzahl, Version);
  case QXM_PARAM_MEASURED: {
    DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
    if (!r)
      return nullptr;
    const int page = qxm_param_page(ParamType);
    visuSetAnzahl(*r, page, visuGetNumSamples(*r, page));
    return visuGetParamInfo(*r, Anzahl, page, param1List, static_cast<int>(std::size(param1List)));
  }
  case QXM_PARAM_SETTINGS: *Anzahl = Device2Info.Parameters; return param2List;
  case QXM_PARAM_TRACE: *Anzahl = 8; return param1List;
  default: return nullptr;
  }
}

// The forwards the driver core fills from the record table; what they call is this family's own.
struct SornDriver {
  using Record = DeviceConfig;
  static SornRecordTable &table() { return sornTable(); }
  static void displayPanel(DeviceConfig &r) { configDisplayPanel(r); }
  static int getParsData(DeviceConfig &r) { return configReadParsFromDevice(r); }
  static int paramString(DeviceConfig &r, int index, int sub, char *S) {
    return S ? configGetParamValue(r, index, sub, S) : 0;
  }
  static void refreshPanel(DeviceConfig &r) { devRefreshPanel(r); }
  static void getParsFromPanel(DeviceConfig &r, char *b, float version) {
    configGetParsFromPanel(r, reinterpret_cast<std::uint8_t *>(b), version);
  }
  static void setParsToPanel(DeviceConfig &r, char *b, float version) {
    configSetParsToPanel(r, reinterpret_cast<const std::uint8_t *>(b), version);
  }
  static void getVisuPars(DeviceConfig &r, char *b, int page) {
    if (b)
      visuSetParsToBuffer(r, b, page);
  }
  static void setVisuPars(DeviceConfig &r, char *b, int start, int page) {
    if (b)
      visuSetParsToPanel(r, b, start, page);
  }
  static void visuDisplayPanel(DeviceConfig &r, int page) {
    if (!r.visuInitialized)
      visuInit(r);
    sorn::visuDisplayPanel(r, page);
  }
  static int visuPanel(DeviceConfig &r) { return visuGetActivePanel(r); }
  static void updateDateFormat(DeviceConfig &r) { configSetParsToPanel(r, nullptr, tableVersions); }
  static void hideParPanel(DeviceConfig &r) { configHidePanel(r); }
  static void hideVisuPanel(DeviceConfig &r, int page) { visuHidePanel(r, page); }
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

void sornReset() {
  sornTable().clear(); // and with it the selection and the popup-menu record
  Device0Info = kDevice0Delivery;
  Device1Info = kDevice1Delivery;
  Device2Info = kDevice2Delivery;
}

// The host's entries, by this family's own function names; the record forwards and the
// do-nothing entries come from the driver core.
const fw::DriverBackend &sornBackend() {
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
    t.devPopupMenu = devPopupMenu;
    t.devEditDeviceAddress = devEditDeviceAddress;
    t.devSetParsData = devSetParsData;
    t.devSetInfo = devSetInfo;
    t.devChangeAddr = devChangeAddr;
    t.devGetDeviceInfo = devGetDeviceInfo;
    t.devGetParamInfo = devGetParamInfo;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
    drivercore::fillRecordBackends<SornDriver>(t);
    return t;
  }();
  return b;
}

} // namespace qxm::sorn
