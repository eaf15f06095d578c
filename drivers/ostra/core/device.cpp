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
#include <qxm/device/device_functions.h>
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

// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr device::Delivery kDelivery = device::delivery(devGeraeteID, 268);
DeviceInfo Device3Info{devGeraeteID, 0, 1, QXM_PARAM_FREE_CODES, 9};

namespace {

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
// List 0 holds eleven pairs of which the device reports its first six; the other lists report
// more than the one pair they hold, so their answers stop at the pairs held.
const fw::EnumList enumLists[] = {{enum0List, 6}, {enum1List, 16}, {enum2List, 9}, {enum3List, 3}};

// ---- device functions ----
void devRefreshPanel(DeviceConfig &r) {
  configUpdateLanguage(r);
  visuUpdateLanguage(r);
  fw::deviceaddrUpdateLanguage(utilsGetCurrentDeviceAddr(r));
}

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

EnumInfo *devGetEnumInfo(int EnumType, int *Types, int *Anzahl) {
  return fw::enumListAnswer(enumLists, EnumType, Types, Anzahl);
}

// What the shared device functions and record forwards do in this family: the notebook and
// visualisation steps by their common names, and this family's own below.
struct OstraDriver : device::NamedPages<DeviceConfig> {
  using Record = DeviceConfig;
  static constexpr int kDeviceId = devGeraeteID;
  static OstraRecordTable &table() { return ostraTable(); }
  static int address(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
  // The address dialog shows the interface the device is reached by.
  static int addressInterface(const DeviceConfig &r) { return r.ActiveInterface; }

  // The entries only this family has.
  static void fillOwn(fw::DriverBackend &t) {
    t.devSetParsData = devSetParsData;
    t.devChangeAddr = devChangeAddr;
    t.devGetEnumInfo = devGetEnumInfo;
    t.visuAsyncDataCallback = visuAsyncDataCallback;
  }

  static void loadSettings() {
    ctftdispInitParamInfo();
    csecureLoadSettings();
    configInitBufferTables(nullptr);
  }
  static int openMenus(int MenuId) {
    fw::unitInitMenu();
    cdevmenuInit(MenuId);
    return 0;
  }
  static void closeMenu() { cdevmenuClose(); }
  static void endSession() { ostraReset(); }
  static void newRecord(DeviceConfig &r, int, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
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
  }
  static constexpr int kUnknownDevice = QXM_ERR_BAD_PARAMETER;

  static const char *menuName() { return "OSTRA"; }
  static void setMenuTitle(const char *title) { cdevmenuSetDeviceName(title); }
  static int showMenu(int panel, int top, int left) { return cdevmenuShow(panel, top, left); }

  static constexpr device::AnyPanel<DeviceConfig> kAnyPanels[] = {
      {2, 2, [](DeviceConfig &r) { cmodbDisplayPanel(r, 0); }, cmodbHidePanel},
      {2, 7, [](DeviceConfig &r) { cmodbDisplayPanel(r, 1); }, cmodbHidePanel},
      {2, 4, [](DeviceConfig &r) { cclockDisplayPanel(r); }, [](DeviceConfig &r) { cclockHidePanel(r, 0); }},
      {5, 0, csecureDisplayUserPanel, csecureHideUserPanel},
      {5, 1, csecureDisplayEditPwPanel, [](DeviceConfig &r) { csecureHideEditPwPanel(r, 1); }},
      {5, 2, [](DeviceConfig &r) { csecureDisplayPwPanel(r, 0); }, [](DeviceConfig &r) { csecureHidePwPanel(r, 1); }},
  };

  // No trace parameter list: the trace values come with the visualisation.
  static constexpr device::InfoRecords kInfo{&Device0Info, &Device1Info, &Device2Info,
                                             param2List,   &Device1Info, &Device3Info};
  static DeviceInfo *setInfo(int, float Version) {
    Device0Info.Parameters = static_cast<std::uint16_t>(configParamCount(Version));
    return &Device0Info;
  }
  // Describes the page asked for (its ParamType, count and parameters), whatever page was
  // active last: the host saves with the ParamType it gets back.
  static DeviceInfo *measuredInfo(int DeviceAddr, int page) {
    DeviceConfig *r = devGetConfigFromAddr(DeviceAddr);
    if (r)
      visuSetAnzahl(*r, page, visuGetNumSamples(*r, page));
    else
      Device1Info.ParSets = 0;
    return &Device1Info;
  }
  static ParInfo *setParams(int, int *Anzahl, float Version) {
    return configGetParamInfo(selectedRecord(), Anzahl, Version);
  }
  static ParInfo *measuredParams(DeviceConfig &r, int page, int *Anzahl) {
    visuSetAnzahl(r, page, visuGetNumSamples(r, page));
    return visuGetParamInfo(r, Anzahl, page);
  }
  static int checkSet(int ParSets, int Parameters, float Version) {
    const int expected = configParamCount(Version);
    if (ParSets != Device0Info.ParSets || Parameters != expected)
      return QXM_ERR_FILE_FORMAT;
    Device0Info.Parameters = static_cast<std::uint16_t>(expected);
    return 0;
  }
  // A measured-value file fits its page's parameters.
  static bool measuredFits(int page, int Parameters) {
    const VisuPage *p = visuPageOf(page);
    return p && Parameters == p->parInfoCount;
  }
  static void announceSamples(DeviceConfig &r, int page, int ParSets) { visuAnnounceSamples(r, page, ParSets); }

  // The device menu's texts come with the notebook's (configUpdateLanguage).
  static void refreshPanel(DeviceConfig &r) { devRefreshPanel(r); }
  static void visuDisplayPanel(DeviceConfig &r, int page) {
    if (page == 0)
      page = Device1Info.ParamType >> 8;
    if (!r.VisuInitialized)
      visuInit(r);
    ostra::visuDisplayPanel(r, page);
  }
  static void updateDateFormat(DeviceConfig &r) { configSetParsToPanel(r, nullptr, kOwnVersion); }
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

DeviceInfo Device0Info = kDelivery.set;
DeviceInfo Device1Info = kDelivery.measured;
DeviceInfo Device2Info = kDelivery.settings;

void ostraReset() {
  ostraTable().clear(); // and with it the selection and the popup-menu record
  WaitCounter = 0;
  device::restoreInfo(OstraDriver::kInfo, kDelivery);
}

// The host's entries: the shared device functions, filled from this family's description.
const fw::DriverBackend &ostraBackend() { return device::deviceBackend<OstraDriver>(); }

} // namespace qxm::ostra
