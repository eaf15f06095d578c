// Device records of the display units, their panels, the parameter-set transfers and the
// back-end table behind the framework's exports.
#include "qxm/dresk/core/dresk.h"
#include "qxm/dresk/pages/pars.h"
#include "qxm/dresk/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/commonui/cursor.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace qxm::dresk {

namespace fw = qxm::framework;

namespace {

constexpr const char *kIconFile = "DRESK.ICO";
constexpr int kWordParsTitle = 68;

// The busy cursor for the length of a transfer, restored on every way out.
struct Busy {
  Busy() { commonui::Sanduhr(1); }
  ~Busy() { commonui::Sanduhr(0); }
  Busy(const Busy &) = delete;
  Busy &operator=(const Busy &) = delete;
};

DeviceConfig *recordOf(int DeviceAddr) { return table().findRecord(DeviceAddr); }

// The window icon is the family's, the same for every panel: the file is looked up in the
// program folder for the first panel dressed after the plug-in starts, and what that lookup
// set is given to every later panel, instead of opening and checking the file once a panel.
struct IconLookup {
  bool done = false;
  std::string file; // empty: no usable icon file, the panels keep what they were built with
};
IconLookup gIcon;

std::string windowIcon(int panel) {
  std::string icon;
  return GetPanelAttribute(panel, ATTR_WINDOW_ICON, &icon) < 0 ? std::string() : icon;
}

void setIcon(int panel) {
  if (gIcon.done) {
    if (!gIcon.file.empty())
      SetPanelAttribute(panel, ATTR_WINDOW_ICON, gIcon.file.c_str());
    return;
  }
  const std::string before = windowIcon(panel);
  fw::Change_program_icon(panel, kIconFile);
  const std::string after = windowIcon(panel);
  gIcon = {true, after != before ? after : std::string()};
}

void dressPanel(int panel, DeviceConfig &r) {
  if (panel <= 0)
    return;
  fw::cviSetSaveCallbackData(panel, &r);
  SetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
  setIcon(panel);
}

// The unit's name (its tag) as the title and the host's tree show it.
void setParsTitle(const DeviceConfig &r) {
  char word[fw::kLanguageTextSize] = {};
  if (r.parsPanel < 0 || !fw::cviGetLanguageString(kWordParsTitle, word, -1, 0))
    return;
  char name[9] = {};
  std::memcpy(name, r.pars.unitName, 8);
  fw::cviSetDotNetPanelTitle(kDeviceId, r.deviceAddr, r.parsPanel, name, word);
}

// After a set was read or written the unit's name may have changed: the title and the host's
// tree name it again.
void nameChanged(const DeviceConfig &r) {
  setParsTitle(r);
  fw::cviDeviceNotifyDescription(kDeviceId, r.deviceAddr);
}

int getParsData(DeviceConfig &r) {
  char buffer[kParamBytes] = {};
  const int rc = fw::cviGetData(kDeviceId, r.deviceAddr, QXM_COM_HOLDING, kRegParams, kParamRegisters, buffer);
  if (rc >= 0) {
    setParsToPanel(r, buffer);
    nameChanged(r);
  }
  return rc;
}

int setParsData(DeviceConfig &r, int DeviceAddr) {
  char buffer[kParamBytes] = {};
  getParsFromPanel(r, buffer);
  // Version (4096) and address (4097) never go out with the set.
  const int rc =
      fw::cviSetData(kDeviceId, DeviceAddr, QXM_COM_HOLDING, kRegParamsWrite, kParamWriteRegisters, buffer + 4);
  if (rc >= 0)
    nameChanged(r);
  return rc;
}

} // namespace

Table &table() {
  static Table t([](const DeviceConfig &r) { return r.deviceAddr; });
  return t;
}

DeviceConfig *displayGetConfig() { return table().selected(); }

int displayGetDeviceAddr() {
  const DeviceConfig *r = displayGetConfig();
  return r ? r->deviceAddr : 0;
}

DeviceConfig *GetDisplayConfFromPanel(int panel) {
  if (panel <= 0)
    return nullptr;
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0)
    return nullptr;
  auto *r = static_cast<DeviceConfig *>(data);
  return table().indexOf(r) >= 0 ? r : nullptr;
}

// The visualisation panel is built when something first needs it (shown, loaded, sampled,
// printed): a unit in the tree that is never visualised carries no panel of ~190 controls.
int displayInit(DeviceConfig &r) {
  r.parentPanel = fw::DllParentPanel;
  r.parsPanel = BuildPARS(fw::DllParentPanel);
  r.visuPanel = 0;
  dressPanel(r.parsPanel, r);
  visuInit(r);
  return 0;
}

int visuPanelOf(DeviceConfig &r) {
  if (r.visuPanel != 0)
    return r.visuPanel; // built, or a build that failed (not tried again)
  r.visuPanel = BuildVISU(r.parentPanel);
  if (r.visuPanel <= 0)
    return r.visuPanel;
  dressPanel(r.visuPanel, r);
  // Titled and worded as a panel built with the record and renewed with every change of
  // language since.
  SetVisuTitle(r);
  applyVisuLanguage(r.visuPanel);
  visuUpdateStrings(r);
  return r.visuPanel;
}

void displayClose(DeviceConfig &r) {
  visuClose(r);
  fw::cviCloseMdiParentWindow(r.deviceAddr, r.parsPanel);
  if (r.visuPanel > 0)
    fw::cviCloseMdiParentWindow(r.deviceAddr, r.visuPanel);
  if (r.parsPanel >= 0)
    DiscardPanel(r.parsPanel);
  r.parsPanel = -1;
  if (r.visuPanel > 0)
    DiscardPanel(r.visuPanel);
  r.visuPanel = -1;
  fw::deviceaddrClose(r.deviceAddr);
}

void displayRefreshPanel(DeviceConfig &r) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordParsTitle, word, -1, 0))
    return;
  setParsTitle(r);
  applyParsLanguage(r.parsPanel);
  SetVisuTitle(r);
  applyVisuLanguage(r.visuPanel);
  visuUpdateStrings(r);
}

namespace {

void updateLanguage(int DeviceAddr) {
  DeviceConfig *r = recordOf(DeviceAddr);
  if (!r)
    return;
  displayRefreshPanel(*r);
  fw::deviceaddrUpdateLanguage(DeviceAddr);
  if (fw::mainPanel > 0)
    updateMenuLanguageOnce();
}

void refreshPanels() {
  forgetParsWords(); // a full refresh takes the host's words as they are now
  auto &t = table();
  for (int i = 0; i < t.count(); ++i) {
    displayRefreshPanel(*t.at(i));
    fw::deviceaddrUpdateLanguage(t.at(i)->deviceAddr);
  }
  if (fw::mainPanel > 0)
    updateMenuLanguage();
}

int devInit(int ParentPanel, int MenuId, const DeviceImports *) {
  fw::DllParentPanel = ParentPanel;
  gIcon = {}; // a new session looks the icon file up again
  fw::deviceaddrInit(ParentPanel, kDeviceId);
  if (MenuId >= 0) {
    const int rc = buildDeviceMenu(MenuId);
    if (rc < 0)
      return rc;
  }
  refreshPanels();
  return 0;
}

void devClose() {
  removeDeviceMenu();
  auto &t = table();
  for (int i = 0; i < t.count(); ++i)
    displayClose(*t.at(i));
  // The host may load the plug-in again while the library stays in the process: the closed
  // session's records (their logins and sets) go with the close, or the next session's device
  // would be served from a record of this one.
  t.clear(); // and with it the selection and the popup-menu record
}

int devNewDevice(int, int DeviceAddr, int, char *deviceDescription) {
  if (table().full())
    return QXM_ERR_TABLE_FULL;
  auto r = std::make_unique<DeviceConfig>();
  displayInit(*r);
  r->deviceAddr = DeviceAddr;
  if (deviceDescription) {
    std::memcpy(r->pars.unitName, deviceDescription, strnlen(deviceDescription, sizeof r->pars.unitName));
    // The page shows the name the set will be saved or written with.
    char name[9] = {};
    std::memcpy(name, r->pars.unitName, 8);
    if (r->parsPanel > 0)
      SetCtrlVal(r->parsPanel, PARS_TAG, name);
  }
  const int rc = table().add(std::move(r));
  return rc < 0 ? rc : 0;
}

int devRemoveDevice(int DeviceAddr) {
  const int i = table().find(DeviceAddr);
  if (i < 0)
    return QXM_ERR_BAD_PARAMETER;
  displayClose(*table().at(i));
  return table().remove(i);
}

void devSetDeviceAddr(int DeviceAddr) {
  const int i = table().find(DeviceAddr);
  if (i >= 0)
    table().select(i);
  fillDevice1Info(displayGetConfig());
  setMenuTitle(DeviceAddr);
}

void devGetParsFromPanelSelected(char *Buffer, float Version) { devGetParsFromPanel(Buffer, Version); }

int devGetParsData(int DeviceAddr) {
  DeviceConfig *r = recordOf(DeviceAddr);
  return r ? getParsData(*r) : QXM_ERR_BAD_PARAMETER;
}

int devSetParsData(int DeviceAddr) {
  DeviceConfig *r = recordOf(DeviceAddr);
  return r ? setParsData(*r, DeviceAddr) : QXM_ERR_BAD_PARAMETER;
}

// The host renews every unit's page after a change of date format, each by its address.
void devUpdateDateFormat(int DeviceAddr) {
  if (DeviceConfig *r = recordOf(DeviceAddr))
    setParsToPanel(*r, nullptr);
}

int devSetInfo(int ParamType, int ParSets, int Parameters, float) {
  switch (ParamType) {
  case 0:
  case 2: {
    const DeviceInfo *info = deviceInfo(ParamType);
    return ParSets == info->ParSets && Parameters == info->Parameters ? 0 : QXM_ERR_FILE_FORMAT;
  }
  case 1: {
    const int slaves = (Parameters - 1) / 7;
    if (ParSets < 0 || ParSets > kMaxSamples || slaves < 0 || slaves > kMaxSlaves)
      return QXM_ERR_FILE_FORMAT;
    DeviceConfig *r = displayGetConfig();
    if (!r)
      return 0;
    r->visu.announced = true;
    r->visu.announcedSlaves = slaves;
    r->visu.announcedSamples = ParSets;
    SetMesswertInfo(ParSets, slaves);
    return 0;
  }
  default: return 0;
  }
}

int devChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int) {
  DeviceConfig *r = recordOf(OldDeviceAddr);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  Busy busy;
  char word[2] = {static_cast<char>(NewDeviceAddr & 0xFF), static_cast<char>((NewDeviceAddr >> 8) & 0xFF)};
  const int rc = fw::cviSetData(kDeviceId, OldDeviceAddr, QXM_COM_HOLDING, kRegAddress, 1, word);
  // The record keeps its index bits: only the master and bus address change.
  if (rc >= 0)
    r->deviceAddr = (r->deviceAddr & ~0xFFFF) | (NewDeviceAddr & 0xFFFF);
  return rc;
}

void devHideParPanel(int DeviceAddr) {
  if (DeviceConfig *r = recordOf(DeviceAddr))
    HidePanel(r->parsPanel);
}

void devHideVisuPanel(int DeviceAddr, int) {
  DeviceConfig *r = recordOf(DeviceAddr);
  if (r && r->visuPanel > 0)
    HidePanel(r->visuPanel);
}

void devHideAnyPanel(int DeviceAddr, int kind, int) {
  if (kind == 2 && recordOf(DeviceAddr))
    fw::deviceaddrClose(DeviceAddr);
}

int devGetVisuPanel(int DeviceAddr) {
  DeviceConfig *r = recordOf(DeviceAddr);
  return r ? visuPanelOf(*r) : QXM_ERR_BAD_PARAMETER;
}

int devAction(int DeviceAddr, int Action, int ActionData) {
  if (!recordOf(DeviceAddr))
    return QXM_ERR_BAD_PARAMETER;
  return SetAction(DeviceAddr, static_cast<std::uint16_t>(Action), static_cast<std::uint16_t>(ActionData));
}

void devEditDeviceAddress(int DeviceAddr) {
  if (recordOf(DeviceAddr))
    fw::deviceaddrDisplayPanel(DeviceAddr, kDeviceId, 0, 0);
}

DeviceInfo *devGetDeviceInfo(int DeviceAddr, int ParamType, float) {
  switch (ParamType & 0xFF) {
  case 0: return deviceInfo(0);
  case 1: fillDevice1Info(recordOf(DeviceAddr)); return deviceInfo(1);
  case 2: return deviceInfo(2);
  case 3: fillDevice1Info(recordOf(DeviceAddr)); return deviceInfo(1);
  default: return nullptr;
  }
}

const fw::DriverBackend kBackend = [] {
  fw::DriverBackend b;
  b.deviceId = kDeviceId;
  b.devInit = devInit;
  b.devClose = devClose;
  b.devNewDevice = devNewDevice;
  b.devSetDeviceAddr = devSetDeviceAddr;
  b.devRemoveDevice = devRemoveDevice;
  b.devDisplayPanel = devDisplayPanel;
  b.devVisuDisplayPanel = devVisuDisplayPanel;
  b.devHideParPanel = devHideParPanel;
  b.devHideVisuPanel = devHideVisuPanel;
  b.devHideAnyPanel = devHideAnyPanel;
  b.devGetVisuPanel = devGetVisuPanel;
  b.devRefreshPanels = refreshPanels;
  b.devUpdateLanguage = updateLanguage;
  b.devUpdateDateFormat = devUpdateDateFormat;
  b.devPopupMenu = devPopupMenu;
  b.devEditDeviceAddress = devEditDeviceAddress;
  b.devGetParsFromPanel = devGetParsFromPanelSelected;
  b.devSetParsToPanel = devSetParsToPanel;
  b.devParamString = devParamString;
  b.devGetParsData = devGetParsData;
  b.devSetParsData = devSetParsData;
  b.devSetInfo = devSetInfo;
  b.devChangeAddr = devChangeAddr;
  b.devStartMeasure = devStartMeasureOf;
  b.devStopMeasure = devStopMeasureOf;
  b.devGetVisuParsFromPanel = devGetVisuParsFromPanel;
  b.devSetVisuParsToPanel = devSetVisuParsToPanel;
  b.devGetTraceValues = devGetTraceValues;
  b.visuAsyncDataCallback = visuAsyncDataCallback;
  b.devAction = devAction;
  b.devGetSlaveInfo = devGetSlaveInfo;
  b.devGetMasterMemAddr = devGetMasterMemAddr;
  b.devIsConnected = devIsConnected;
  b.devGetDeviceInfo = devGetDeviceInfo;
  b.devGetParamInfo = devGetParamInfo;
  b.devGetEnumInfo = devGetEnumInfo;
  return b;
}();

} // namespace

void devDisplayPanel() {
  DeviceConfig *r = displayGetConfig();
  if (!r)
    return;
  updateLanguage(r->deviceAddr);
  fw::cviPreparePanelForDotNet(kDeviceId, r->deviceAddr, 0, r->parsPanel, 0);
  DisplayPanel(r->parsPanel);
  fw::cviAdjustPanelToParent(r->parsPanel, -1);
}

int devGetPanelDeviceAddr(int panel) {
  if (panel <= 0)
    return 0;
  auto &t = table();
  for (int i = 0; i < t.count(); ++i) {
    const DeviceConfig *r = t.at(i);
    if (r->visuPanel == panel || r->parsPanel == panel)
      return r->deviceAddr;
  }
  return 0;
}

namespace {

// A transfer of one unit under the busy cursor; a failure is reported with the action and
// device id 1, as the host's reports expect.
int transferOf(DeviceConfig &r, int action, int (*transfer)(DeviceConfig &)) {
  const int address = r.deviceAddr;
  int rc = 0;
  {
    Busy busy;
    rc = transfer(r);
  }
  if (rc < 0)
    fw::cviErrorMessage(action, 1, address, rc);
  return rc;
}

int writeOwn(DeviceConfig &r) { return setParsData(r, r.deviceAddr); }

} // namespace

int ReadParsFromDevice() {
  DeviceConfig *r = displayGetConfig();
  if (!r)
    return 0;
  const int rc = transferOf(*r, QXM_ACTION_OPEN_PAGE, getParsData);
  if (rc >= 0)
    devDisplayPanel();
  return rc;
}

int WriteParsToDevice() {
  DeviceConfig *r = displayGetConfig();
  return r ? transferOf(*r, QXM_ACTION_WRITE, writeOwn) : 0;
}

int WriteParsToDevice(DeviceConfig &r) { return transferOf(r, QXM_ACTION_WRITE, writeOwn); }

int devIsConnected(int, int SlaveAddr) {
  char reg[2] = {};
  const int rc = fw::cviGetData(kDeviceId, SlaveAddr, QXM_COM_HOLDING, kRegProbe, 1, reg);
  return rc < 0 ? rc : 0;
}

const fw::DriverBackend &dreskBackend() { return kBackend; }

void resetDresk() {
  table().clear();
  gIcon = {};
  forgetParsWords();
  resetMenuIds();
  resetDeviceInfo();
  setDateSource(nullptr);
}

} // namespace qxm::dresk
