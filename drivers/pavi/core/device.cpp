// The Pavi driver's back ends behind the framework's exports: records, selection, the
// parameter-information answers, confirmation-gated writes and the address change.
#include "qxm/pavi/core/device.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/core/range.h>
#include <qxm/abi/errors.h>
#include <qxm/drivercore/backend_helpers.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {
// The descriptions as the plug-in starts; a file's load changes their counts.
constexpr DeviceInfo kDevice0Delivery{kTypePavis, 4, 1, QXM_PARAM_SET, 67};
constexpr DeviceInfo kDevice1Delivery{kTypePavis, 0, 1, QXM_PARAM_MEASURED, 7};
} // namespace
DeviceInfo Device0Info = kDevice0Delivery;
DeviceInfo Device1Info = kDevice1Delivery;
DeviceInfo Device2Info{kTypePavis, 0, 0, QXM_PARAM_SETTINGS, 0};

RecordTable &PavisInfos() {
  static RecordTable table([](const DeviceConfig &r) { return r.DeviceAddr; });
  return table;
}

DeviceConfig *PavisGetConfig() { return PavisInfos().selected(); }
DeviceConfig *PavisGetConfigFromAddr(int DeviceAddr) { return PavisInfos().findRecord(DeviceAddr); }

void utilsCheckFloatLimit(float min, float max, float *value) { *value = core::clampToRange(*value, min, max); }

namespace {

// The busy cursor for one device operation, restored on every way out.
// The enumeration lists every framework driver answers.
const EnumInfo enum0List[] = {{0, 347},  {1, 352},  {2, 542},  {3, 353},  {4, 354}, {16, 537},
                              {17, 538}, {33, 539}, {49, 540}, {19, 541}, {20, 543}};
const EnumInfo enum1List[] = {{0, 424}};
const EnumInfo enum2List[] = {{0, 199}};
const EnumInfo enum3List[] = {{47, 316}};
const fw::EnumList enumLists[] = {{enum0List, 6}, {enum1List, 16}, {enum2List, 9}, {enum3List, 3}};

EnumInfo *devGetEnumInfo(int EnumType, int *Types, int *Anzahl) {
  return fw::enumListAnswer(enumLists, EnumType, Types, Anzahl);
}

void devDeselect() { PavisInfos().deselect(); }

void devDisplayPanel() {
  if (DeviceConfig *r = PavisGetConfig())
    configDisplayPanel(r);
}

int imageBytesOfVersion(float Version) { return Version < 1.21f ? kImageBytesOld : kImageBytes; }

void devGetParsFromPanelSized(char *Buffer, float Version) {
  DeviceConfig *r = PavisGetConfig();
  if (!r || !Buffer)
    return;
  const int n = imageBytesOfVersion(Version);
  PaviParameterImage image{};
  std::memcpy(image.bytes, Buffer, static_cast<std::size_t>(n));
  configGetParsFromPanel(r, &image);
  std::memcpy(Buffer, image.bytes, static_cast<std::size_t>(n));
}

void devSetParsToPanel(int, char *Buffer, float Version) {
  DeviceConfig *r = PavisGetConfig();
  if (!r || !Buffer)
    return;
  configSetParsToPanel(r, Buffer, imageBytesOfVersion(Version));
}

int devGetParsData(int DeviceAddr) {
  DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  return configReadParsFromDevice(r);
}

namespace {
// The entries of the parameter list a set of that file version has.
int setListCount(float Version) { return Version < 1.21f ? kParam01Size : kParam0Size; }
} // namespace

// A file's counts, told before its data arrives. The driver copies a fixed image from a
// parameter file and as many samples as a measured-value file holds: a parameter file of
// another set count, or a sample count the history cannot hold, is refused (-23) and nothing
// changes. So is a parameter file whose parameter count is none of this driver's: it carries the
// description's figure (67) or its list's for the file's version (74 or 85).
int devSetInfo(int ParamType, int ParSets, int Parameters, float Version) {
  switch (qxm_param_kind(ParamType)) {
  case QXM_PARAM_SET:
    return ParSets == Device0Info.ParSets &&
                   (Parameters == kDevice0Delivery.Parameters || Parameters == setListCount(Version))
               ? 0
               : QXM_ERR_FILE_FORMAT;
  case QXM_PARAM_MEASURED: return visuAnnounceSamples(ParSets);
  default: return 0;
  }
}

DeviceInfo *devGetDeviceInfo(int DeviceAddr, int ParamType, float) {
  switch (ParamType & 0xFF) {
  case 0: return &Device0Info;
  case 1: return visuGetDeviceInfo(DeviceAddr, ParamType);
  case 2: return &Device2Info;
  case 3: return &Device1Info;
  default: return nullptr;
  }
}

void devVisuDisplayPanel(int page) {
  DeviceConfig *r = PavisGetConfig();
  if (!r)
    return;
  // The host opens measured values as page 0: the transmitter's one measured-value page.
  visuShowPage(r, page == 0 ? 1 : page);
}

// The page of the device the host names.
int devGetVisuPanel(int DeviceAddr) {
  DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
  return r ? visuPanelOf(r) : -1;
}

void devUpdateLanguage(int DeviceAddr) {
  // The host relabels every device it holds, each by its address: the selected record's
  // pages only, and every other device's notebook and printout kept the language before.
  DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
  if (!r)
    r = PavisGetConfig();
  if (r) {
    configUpdateLanguage(r);
    visuUpdateLanguage(r);
    vmeterUpdateLanguage(r);
    simuUpdateLanguage(r);
  }
  UpdateMenuLanguage();
  if (r)
    configSetParsToPanel(r, nullptr);
  unitUpdateLanguage();
}

void devUpdateRecord(int DeviceAddr) {
  if (DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr))
    configSetParsToPanel(r, nullptr);
}

int devPopupMenu(int panel, int top, int left) { return pavisPopupMenu(panel, top, left); }

} // namespace

int devInit(int, int, const DeviceImports *) {
  // The framework's unit texts reach the host's words through this driver's wrappers.
  framework::unitUseDriverLanguage();
  unitInitMenu(1);
  BuildPAVIS(fw::mainMenuBar, fw::DllMenuId);
  UpdateMenuLanguage();
  char text[100] = {};
  SettingTimeTest(text, static_cast<int>(sizeof text));
  return 0;
}

void devClose() {
  RecordTable &t = PavisInfos();
  // An output a window forced would stay forced after the program, with nothing to end it.
  for (int i = 0; i < t.count(); ++i)
    simuEndOnClose(t.at(i));
  ClosePAVIS();
  for (int i = 0; i < t.count(); ++i)
    configClose(t.at(i), 1);
  unitCloseMenu();
  // The host may load the plug-in again while the library stays in the process: the closed
  // session's records (their logins and sets) go with the close, or the next session's device
  // would be served from a record of this one.
  t.clear(); // and with it the selection and the popup-menu record
  Device0Info = kDevice0Delivery;
  Device1Info = kDevice1Delivery;
}

int devNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription) {
  RecordTable &t = PavisInfos();
  if (t.full())
    return QXM_ERR_TABLE_FULL;
  auto owned = std::make_unique<DeviceConfig>();
  DeviceConfig *r = owned.get();
  const int index = t.add(std::move(owned));
  if (index < 0)
    return index;
  int major = (DeviceVersion >> 24) & 0xFF, minor = (DeviceVersion >> 16) & 0xFF, build = DeviceVersion & 0xFFFF;
  if (major == 0 && minor == 0) {
    major = versionMETER.major;
    minor = versionMETER.minor;
    build = versionMETER.build;
  }
  // The notebook is built when first needed: most devices of a large bus are never opened.
  configInitRecord(r, fw::DllParentPanel);
  visuInit(r, fw::DllParentPanel);
  simuInit(r, fw::DllParentPanel);
  r->DeviceAddr = DeviceAddr;
  r->pars.modbusAddr = static_cast<std::uint16_t>(DeviceAddr & 0xFF);
  r->DeviceID = DeviceID;
  core::versionSetValue(&r->pars.version, major, minor, build);
  // The host's own text stays as it is: only the record holds the cut description.
  std::memset(r->pars.description, 0, sizeof r->pars.description);
  if (deviceDescription)
    for (int i = 0; i < kDescriptionChars && deviceDescription[i]; ++i)
      r->pars.description[i] = deviceDescription[i];
  cdevinfoSetDeviceID(r, DeviceID, 0);
  return 0;
}

int devRemoveDevice(int DeviceAddr) {
  RecordTable &t = PavisInfos();
  // An address no record carries is an error, in an empty table as in any other.
  int index = t.find(DeviceAddr);
  if (index < 0)
    return QXM_ERR_BAD_PARAMETER;
  // An output its windows forced would stay forced with no window left to end it.
  simuEndOnClose(t.at(index));
  // A failure's message ran the event loop.
  if ((index = t.find(DeviceAddr)) < 0)
    return 0;
  DeviceConfig *r = t.at(index);
  configClose(r, 1);
  visuClose(r, 1);
  simuClose(r, 1);
  return t.remove(index);
}

void devSetDeviceAddr(int Addr) {
  RecordTable &t = PavisInfos();
  const int index = t.find(Addr);
  if (index < 0)
    return;
  t.select(index);
  TitlePAVIS(Addr);
}

namespace {

// Asks the write question (word 278) and runs write on the device's record, looked up again
// after the question: 0 when the user declined (nothing written, no error), QXM_ERR_BAD_PARAMETER
// without the record.
int confirmedWrite(int DeviceAddr, int (*write)(DeviceConfig *)) {
  RecordTable &t = PavisInfos();
  DeviceConfig *r = t.findRecord(DeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  const drivercore::RecordHandle h = t.handle(r);
  if (!fw::ConfirmLanguageID(fw::DllParentPanel, 278))
    return 0;
  r = t.resolve(h);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  drivercore::BusyCursor busy;
  return write(r);
}

} // namespace

int devSetParsData(int DeviceAddr) { return confirmedWrite(DeviceAddr, configWriteParsToDevice); }

int devSetDeliveryState(int DeviceAddr) { return confirmedWrite(DeviceAddr, configWriteDeliveryStateToDevice); }

int devChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int) {
  DeviceConfig *r = PavisGetConfigFromAddr(OldDeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  std::uint16_t value = static_cast<std::uint16_t>(NewDeviceAddr & 0xFFFF);
  std::uint8_t word[2];
  std::memcpy(word, &value, 2);
  const int res = configWriteData(r->DeviceID, OldDeviceAddr, kRegBlock + 1, 1, word);
  if (res < 0)
    return res;
  r->pars.modbusAddr = static_cast<std::uint16_t>(NewDeviceAddr & 0xFF);
  r->DeviceAddr = static_cast<int>((static_cast<unsigned>(r->DeviceAddr) & 0xFFFF0000u) |
                                   (static_cast<unsigned>(NewDeviceAddr) & 0xFFFFu));
  cdevinfoSetConfigToPanel(r);
  return 0;
}

ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version) {
  if (ParamType == QXM_PARAM_SET) {
    if (Anzahl)
      *Anzahl = setListCount(Version);
    return param0List;
  }
  if (ParamType == QXM_PARAM_MEASURED) {
    DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
    if (!r)
      return nullptr;
    visuSetAnzahl(r, 0, r->visu.sampleCount);
    return visuGetParamInfo(r, Anzahl);
  }
  return nullptr;
}

int devGetPanelDeviceAddr(int panel) {
  if (panel >= 0)
    if (const DeviceConfig *owner = GetCallbackData(panel))
      return owner->DeviceAddr;
  const DeviceConfig *r = PavisGetConfig();
  return r ? r->DeviceAddr : -1;
}

int SettingTimeTest(char *, int) { return 0; }

void reportResult(const DeviceConfig *record, int action, int result) {
  fw::cviErrorMessage(action, record->DeviceID, record->DeviceAddr, result);
}

const fw::DriverBackend &pavisBackend() {
  static const fw::DriverBackend b = [] {
    fw::DriverBackend x;
    x.deviceId = kTypePavis;
    x.devInit = &devInit;
    x.devClose = &devClose;
    x.devNewDevice = &devNewDevice;
    x.devSetDeviceAddr = &devSetDeviceAddr;
    x.devDeselect = &devDeselect;
    x.devRemoveDevice = &devRemoveDevice;
    x.devDisplayPanel = &devDisplayPanel;
    x.devVisuDisplayPanel = &devVisuDisplayPanel;
    x.devGetVisuPanel = &devGetVisuPanel;
    x.devUpdateLanguage = &devUpdateLanguage;
    x.devUpdateTempUnitCode = &devUpdateRecord;
    x.devUpdateDateFormat = &devUpdateRecord;
    x.devPopupMenu = &devPopupMenu;
    x.devGetParsFromPanel = &devGetParsFromPanelSized;
    x.devSetParsToPanel = &devSetParsToPanel;
    x.devGetParsData = &devGetParsData;
    x.devSetParsData = &devSetParsData;
    x.devSetInfo = &devSetInfo;
    x.devChangeAddr = &devChangeAddr;
    x.devParamString = &devParamString;
    x.visuAsyncDataCallback = &visuAsyncDataCallback;
    x.devGetVisuParsFromPanel = &devGetVisuParsFromPanel;
    x.devSetVisuParsToPanel = &devSetVisuParsToPanel;
    x.devGetDeviceInfo = &devGetDeviceInfo;
    x.devGetParamInfo = &devGetParamInfo;
    x.devGetEnumInfo = &devGetEnumInfo;
    return x;
  }();
  return b;
}

} // namespace qxm::pavi
