// The Ostra device records and the device functions the framework's exports reach.
#include "qxm/ostra/core/device.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/visu.h"
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/backend_helpers.h>
#include <qxm/framework/devlookup.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/logic.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {
// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr DeviceInfo kDevice0Delivery{devGeraeteID, 1, 1, QXM_PARAM_SET, 268};
constexpr DeviceInfo kDevice1Delivery{devGeraeteID, 0, 1, QXM_PARAM_MEASURED, 7};
constexpr DeviceInfo kDevice2Delivery{devGeraeteID, 0, 0, QXM_PARAM_SETTINGS, 0};
} // namespace
DeviceInfo Device0Info = kDevice0Delivery;
DeviceInfo Device1Info = kDevice1Delivery;
DeviceInfo Device2Info = kDevice2Delivery;
DeviceInfo Device3Info{devGeraeteID, 0, 1, QXM_PARAM_FREE_CODES, 9};

namespace {

constexpr int kWordDeviceName = LW(231);
constexpr int kWordWriteConfirm = LW(278);
constexpr int kWordWriteLoggerChanged = LW(760);

// Every lookup below goes through the one record table: records never
// move in memory, and handles name them across modal loops.
DeviceConfig *selectedRecord() { return ostraTable().selected(); }

ParInfo param2List[] = {{qxm_par_type_word(QXM_PAR_BYTE, 0), 0}};
const EnumInfo enum0List[] = {{0, 347},  {1, 352},  {2, 542},  {3, 353},  {4, 354}, {16, 537},
                              {17, 538}, {33, 539}, {49, 540}, {19, 541}, {20, 543}};
const EnumInfo enum1List[] = {{0, 424}};
const EnumInfo enum2List[] = {{0, 199}};
const EnumInfo enum3List[] = {{47, 316}};
const fw::EnumList enumLists[] = {{enum0List}, {enum1List}, {enum2List}, {enum3List}};

// ---- device functions ----
// The open, close, enter and remove steps run this family's own page and visualisation steps.
int devInit(int ParentPanel, int MenuId, const DeviceImports *) {
  ctftdispInitParamInfo();
  csecureLoadSettings();
  configInitBufferTables(nullptr);
  ostraTable().forEach([](DeviceConfig &r) {
    configResetPanels(r);
    visuResetPanels(r);
  });
  fw::deviceaddrInit(ParentPanel, devGeraeteID);
  fw::unitUseDriverLanguage();
  fw::unitInitMenu();
  cdevmenuInit(MenuId);
  return 0;
}

void devClose() {
  fw::unitCloseMenu();
  cdevmenuClose();
  ostraTable().forEach([](DeviceConfig &r) {
    configClose(r, 1);
    visuClose(r);
  });
  // The host may load the plug-in again while the library stays in the process: the closed
  // session's records (their logins and sets) go with the close, or the next session's device
  // would be served from a record of this one.
  ostraReset();
}

int devNewDevice(int, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
  return ostraTable().addNew([&](DeviceConfig &r) {
    configSetDefaultPars(r);
    cdevinfoSetDescription(r, deviceDescription);
    r.VisuInitialized = 0;
    configResetPanels(r);
    cdevmenuUpdateLanguage(r.ActiveInterface);
    r.ModbusAddr1 = r.ModbusAddr2 = DeviceAddr;
    r.p.modbus1.address = r.p.modbus2.address = static_cast<std::uint16_t>(DeviceAddr & 0xFF);
    core::versionFromPacked(&r.p.hw.cu, DeviceVersion);
    // A record not read yet is saved, written and shown as it stands: its defaults pass the
    // same checks a loaded or read set does, so a save and a load give the same set back.
    configCheckLimits(r);
  });
}

int devRemoveDevice(int DeviceAddr) {
  OstraRecordTable &t = ostraTable();
  if (t.count() == 0)
    return 0;
  const int i = t.find(DeviceAddr);
  if (i < 0)
    return QXM_ERR_BAD_PARAMETER;
  configClose(*t.at(i), 1);
  visuClose(*t.at(i));
  return t.remove(i);
}

// The device menu's texts come with the notebook's (configUpdateLanguage).
void devRefreshPanel(DeviceConfig &r) {
  configUpdateLanguage(r);
  visuUpdateLanguage(r);
  fw::deviceaddrUpdateLanguage(utilsGetCurrentDeviceAddr(r));
}

// A full refresh gives the device menu its texts again, once, whatever language it carries:
// the menu's wording notes the host's count of full refreshes.
void devRefreshPanels() {
  ostraTable().forEach([](DeviceConfig &r) { devRefreshPanel(r); });
}

void devSetDeviceAddr(int DeviceAddr) {
  OstraRecordTable &t = ostraTable();
  t.select(t.find(DeviceAddr));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordDeviceName, word, 111, -1, 0))
    return;
  char title[160];
  std::snprintf(title, sizeof title, "OSTRA %s %d", word, DeviceAddr & 0xFF);
  cdevmenuSetDeviceName(title);
}

void devDeselect() {}

int devChangeAddr(int NewDeviceAddr, int, int interfaceIndex) {
  DeviceConfig *r = selectedRecord();
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  const std::uint16_t value = static_cast<std::uint16_t>(NewDeviceAddr & 0xFFFF);
  const int result =
      configWriteData(utilsGetCurrentDeviceAddr(*r), cmodbGetRegisterAddress(interfaceIndex == 0 ? 0 : 1), 1, &value);
  if (result < 0)
    return result;
  // The host passes the new address without its index bits: they stay.
  if (interfaceIndex == 0) {
    r->p.modbus1.address = value;
    r->ModbusAddr1 = (r->ModbusAddr1 & ~0xFFFF) | value;
  } else {
    r->p.modbus2.address = value;
    r->ModbusAddr2 = (r->ModbusAddr2 & ~0xFFFF) | value;
  }
  configSetParsToPanel(*r, nullptr, kOwnVersion);
  visuUpdateTitle(*r);
  return result;
}

int devSetParsData(int DeviceAddr) {
  return drivercore::writeConfirmed(
      ostraTable(), devGeraeteID, DeviceAddr, kWordWriteConfirm, kWordWriteLoggerChanged,
      [](DeviceConfig &r) { return cloggerHasConfigChanged(r); },
      [](DeviceConfig &r) { return configWriteParsToDevice(r); });
}

void devEditDeviceAddress(int DeviceAddr) {
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  ostraTable().select(ostraTable().indexOf(r));
  fw::deviceaddrDisplayPanel(utilsGetCurrentDeviceAddr(*r), devGeraeteID, r->ActiveInterface, r->ActiveInterface);
}

void devDisplayAnyPanel(int kind, int sub) {
  DeviceConfig *r = selectedRecord();
  if (!r)
    return;
  if (kind == 2) {
    switch (sub) {
    case 1: devEditDeviceAddress(utilsGetCurrentDeviceAddr(*r)); break;
    case 2: cmodbDisplayPanel(*r, 0); break;
    case 7: cmodbDisplayPanel(*r, 1); break;
    case 4: cclockDisplayPanel(*r); break;
    default: break;
    }
  } else if (kind == 5) {
    switch (sub) {
    case 0: csecureDisplayUserPanel(*r); break;
    case 1: csecureDisplayEditPwPanel(*r); break;
    case 2: csecureDisplayPwPanel(*r, 0); break;
    default: break;
    }
  }
}

void devHideAnyPanel(int DeviceAddr, int kind, int sub) {
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (!r)
    return;
  if (kind == 2) {
    switch (sub) {
    case 1: fw::deviceaddrClose(DeviceAddr); break;
    case 2:
    case 7: cmodbHidePanel(*r); break;
    case 4: cclockHidePanel(*r, 0); break;
    default: break;
    }
  } else if (kind == 5) {
    switch (sub) {
    case 0: csecureHideUserPanel(*r); break;
    case 1: csecureHideEditPwPanel(*r, 1); break;
    case 2: csecureHidePwPanel(*r, 1); break;
    default: break;
    }
  }
}

// A chosen item's callback has run when the popup returns.
int devPopupMenu(int panel, int top, int left) {
  return drivercore::popupMenuOnSelected(ostraTable(), [&] { return cdevmenuShow(panel, top, left); });
}

void devUpdateTempUnitCode(int) {}

int devSetInfo(int ParamType, int ParSets, int Parameters, float Version) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: {
    const int expected = configParamCount(Version);
    if (ParSets != Device0Info.ParSets || Parameters != expected)
      return QXM_ERR_FILE_FORMAT;
    Device0Info.Parameters = static_cast<std::uint16_t>(expected);
    return 0;
  }
  case QXM_PARAM_MEASURED:
    // Checked first: a file that does not fit changes nothing. A fitting one announces its
    // count, which becomes the page's count only when the samples arrive.
    if (const VisuPage *page = visuPageOf(qxm_param_page(ParamType)); !page || Parameters != page->parInfoCount)
      return QXM_ERR_FILE_FORMAT;
    if (DeviceConfig *r = selectedRecord())
      visuAnnounceSamples(*r, qxm_param_page(ParamType), ParSets);
    Device1Info.ParSets = static_cast<std::uint16_t>(ParSets);
    return 0;
  case QXM_PARAM_SETTINGS:
    return ParSets == Device2Info.ParSets && Parameters == Device2Info.Parameters ? 0 : QXM_ERR_FILE_FORMAT;
  default: return 0;
  }
}

DeviceInfo *configGetDeviceInfo(int, float Version) {
  Device0Info.Parameters = static_cast<std::uint16_t>(configParamCount(Version));
  return &Device0Info;
}

// Describes the page asked for (its ParamType, count and parameters), whatever page was
// active last: the host saves with the ParamType it gets back.
DeviceInfo *visuGetDeviceInfo(int DeviceAddr, int page) {
  DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
  if (r)
    visuSetAnzahl(*r, page, visuGetNumSamples(*r, page));
  else
    Device1Info.ParSets = 0;
  return &Device1Info;
}

// The answers name this family's own parameter kinds and counts.
DeviceInfo *devGetDeviceInfo(int DeviceAddr, int ParamType, float Version) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET: return configGetDeviceInfo(DeviceAddr, Version);
  case QXM_PARAM_MEASURED: return visuGetDeviceInfo(DeviceAddr, qxm_param_page(ParamType));
  case QXM_PARAM_SETTINGS: return &Device2Info;
  case QXM_PARAM_TRACE: return &Device1Info;
  case QXM_PARAM_FREE_CODES: return &Device3Info;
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
    return visuGetParamInfo(*r, Anzahl, page);
  }
  case QXM_PARAM_SETTINGS: *Anzahl = Device2Info.Parameters; return param2List;
  default: return nullptr; // trace values come with the visualisation
  }
}

EnumInfo *devGetEnumInfo(int EnumType, int *Types, int *Anzahl) {
  return fw::enumListAnswer(enumLists, EnumType, Types, Anzahl);
}

// The forwards the driver core fills from the record table; what they call is this family's own.
struct OstraDriver {
  using Record = DeviceConfig;
  static OstraRecordTable &table() { return ostraTable(); }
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
    if (page == 0)
      page = Device1Info.ParamType >> 8;
    if (!r.VisuInitialized)
      visuInit(r);
    ostra::visuDisplayPanel(r, page);
  }
  static int visuPanel(DeviceConfig &r) { return visuGetActivePanel(r); }
  static void updateDateFormat(DeviceConfig &r) { configSetParsToPanel(r, nullptr, kOwnVersion); }
  static void hideParPanel(DeviceConfig &r) { configHidePanel(r); }
  static void hideVisuPanel(DeviceConfig &r, int page) { visuHidePanel(r, page); }
};

} // namespace

int ostraWriteParsData(int DeviceAddr) { return devSetParsData(DeviceAddr); }

// ---- record lookup ----
OstraRecordTable &ostraTable() {
  static OstraRecordTable t(utilsGetCurrentDeviceAddr);
  return t;
}

int ostraRecordCount() { return ostraTable().count(); }
DeviceConfig *ostraRecordAt(int index) { return ostraTable().at(index); }
int ostraIndexOf(int DeviceAddr) { return ostraTable().find(DeviceAddr); }
RecordHandle ostraHandleOf(const DeviceConfig *r) { return ostraTable().handle(r); }
DeviceConfig *ostraResolve(RecordHandle h) { return ostraTable().resolve(h); }

int ostraRunMenuAtMouse(const DeviceConfig &r, int bar, int menu, int panel, bool *gone) {
  const RecordHandle h = ostraHandleOf(&r);
  const int item = visu::logicMenuRunAt(bar, menu, panel);
  const bool went = h && !ostraResolve(h);
  if (gone)
    *gone = went;
  return went ? 0 : item;
}
DeviceConfig *ostraGetConfig() { return selectedRecord(); }
DeviceConfig *ostraGetMenuSelectedConfig() { return ostraTable().takeMenuRecord(); }

DeviceConfig *devGetConfigFromAddr(int DeviceAddr) { return ostraRecordAt(ostraIndexOf(DeviceAddr)); }

int utilsGetCurrentDeviceAddr(const DeviceConfig &r) { return r.ActiveInterface == 1 ? r.ModbusAddr2 : r.ModbusAddr1; }
int utilsGetDeviceAddr1(const DeviceConfig &r) { return r.ModbusAddr1; }
int utilsGetDeviceAddr2(const DeviceConfig &r) { return r.ModbusAddr2; }

void utilsSetModbusAddress(DeviceConfig &r, int address, int interfaceIndex) {
  int &a = interfaceIndex == 1 ? r.ModbusAddr2 : r.ModbusAddr1;
  a = (a & ~0xFF) | (address & 0xFF);
}

MeasConfig ostraMeasConfig(const DeviceConfig &r) {
  MeasConfig c;
  for (int i = 0; i < kIoSlots; ++i) {
    c.moduleType[i] = static_cast<std::uint8_t>(r.p.hw.modules[i] & 7);
    std::memcpy(&c.digital[i], &r.p.io[i].digital, sizeof c.digital[i]);
  }
  c.inputFunction[0] = static_cast<std::uint8_t>(r.p.mean.sync1);
  c.inputFunction[1] = static_cast<std::uint8_t>(r.p.mean.sync2);
  c.inputFunction[2] = static_cast<std::uint8_t>(r.p.clock.syncSource);
  c.inputFunction[3] = static_cast<std::uint8_t>(r.p.logger.sync);
  c.meas = r.p.meas;
  c.mean = r.p.mean;
  return c;
}

void ostraReset() {
  ostraTable().clear(); // and with it the selection and the popup-menu record
  WaitCounter = 0;
  Device0Info = kDevice0Delivery;
  Device1Info = kDevice1Delivery;
}

// The host's entries, by this family's own function names; the record forwards and the
// do-nothing entries come from the driver core.
const fw::DriverBackend &ostraBackend() {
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
    t.devUpdateTempUnitCode = devUpdateTempUnitCode;
    t.devPopupMenu = devPopupMenu;
    t.devEditDeviceAddress = devEditDeviceAddress;
    t.devSetParsData = devSetParsData;
    t.devSetInfo = devSetInfo;
    t.devChangeAddr = devChangeAddr;
    t.devGetDeviceInfo = devGetDeviceInfo;
    t.devGetParamInfo = devGetParamInfo;
    t.devGetEnumInfo = devGetEnumInfo;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
    drivercore::fillRecordBackends<OstraDriver>(t);
    t.devRefreshPanels = devRefreshPanels;
    drivercore::clearDoNothingBackends(t);
    return t;
  }();
  return b;
}

} // namespace qxm::ostra
