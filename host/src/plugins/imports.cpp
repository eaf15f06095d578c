#include "qxm/host/imports.h"

#include "qxm/host/bus.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/interface.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/report.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/ui/ui.h"

#include "qxm/core/timestamp.h"
#include "qxm/core/words.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/interface.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace qxm::host {

int SelectedParameterType = QXM_PARAM_MEASURED;

namespace {

// The caller's buffer of a language word (slot 2) holds this much.
constexpr std::size_t kWordBufferSize = qxm::core::kMaxWordBytes + 1;
// Behind a master the address dialog offers 1..32.
constexpr int kSlaveAddrCount = 32;
// Other interfaces than RS-232 offer 1..247.
constexpr int kNetworkAddrCount = 247;
// Index of the extra entry of types 1 and 2 on RS-232, and its address.
constexpr int kExtraAddrIndex = 32;
constexpr int kExtraAddr = 127;

std::string format(const char *fmt, int value) {
  char text[64];
  std::snprintf(text, sizeof text, fmt, value);
  return text;
}

std::string word(int n) {
  const char *w = sprachGetWord(n);
  return w ? w : "";
}

// The tree's marks and texts; nothing without a tree.
void treeImage(int error, int index, int readFlag) { importsHooks().setTreeImage(error, index, readFlag); }
void treeItemText(int index, int mode) { importsHooks().setTreeItemText(index, mode); }
int applicationEvent(int code, void *data) { return importsHooks().applicationEvent(code, data); }

// An application event raised by a driver that runs after the driver's call.
struct DeferredEvent {
  int code;
  bool hasData;
  int value;
};

void runDeferredEvent(void *data) {
  std::unique_ptr<DeferredEvent> e(static_cast<DeferredEvent *>(data));
  int value = e->value;
  applicationEvent(e->code, e->hasData ? &value : nullptr);
}

// The log line of an action of slot 3.
std::string actionText(int action, int deviceAddr) {
  switch (action) {
  case QXM_ACTION_MEMORY: return format("%04X : Memory Reservierung", deviceAddr);
  case QXM_ACTION_DONE: return format("%04X : Aktion beendet", deviceAddr);
  case QXM_ACTION_SHOW_DATA: return format("%04X : Daten anzeigen", deviceAddr);
  case QXM_ACTION_CALCULATE: return format("%04X : Berechnungen", deviceAddr);
  default: return format("Aktion : %d", action);
  }
}

// Marks every entry of the list whose address another device of the same line uses.
void removeTakenAddresses(unsigned char *list, int device, int lineMaster) {
  const SystemBusInfo &t = systemBusInfo;
  for (int j = 0; j < t.count; ++j) {
    if (j == device || t.entries[j].MasterAddr != lineMaster)
      continue;
    for (int i = 0; i < QXM_ALLOWED_ADDR_ENTRIES; ++i) {
      if (list[i] == t.entries[j].BusAddr)
        list[i] = QXM_ADDR_NOT_ALLOWED;
    }
  }
}

// Words of the visualisation pages 1..13 in the menu item's name: first word, the joint and
// the second word (0: none), or a fixed suffix.
struct PageText {
  int first;
  const char *joint;
  int second;
};
constexpr PageText kPageTexts[] = {
    {LW(609), "", 0}, {LW(609), " Min / Max", 0}, {LW(675), "", 0},          {LW(675), " (Max.)", 0}, {LW(362), "", 0},
    {LW(358), "", 0}, {LW(580), " / ", LW(581)},  {LW(584), " / ", LW(585)}, {LW(514), "", 0},        {LW(234), "", 0},
    {LW(836), "", 0}, {LW(837), "", 0},           {LW(581), "", 0},
};

std::string menuPrefix(int deviceID, int deviceAddr) {
  if (deviceID == QXM_TYPE_SETTINGS)
    return "";
  const char *name = deviceID == QXM_TYPE_KIV_61850 ? DeviceGetName(QXM_TYPE_KIV) : DeviceGetName(deviceID);
  if (!name)
    return "";
  return std::string(name) + format(" %d: ", qxm_addr_bus(deviceAddr));
}

} // namespace

ImportsHooks &importsHooks() {
  static ImportsHooks hooks;
  return hooks;
}

DeviceImports deviceImportsTable() {
  DeviceImports t{};
  t.GetData = BusGetData;
  t.SetData = BusSetData;
  t.GetLanguageString = ImportInterfaceGetLanguageString;
  t.ErrorMessage = DeviceImportErrorMessage;
  t.AllowedAddr = DeviceImportAllowedAddr;
  t.GetDevID = ImportDeviceGetDevID;
  t.ApplEvent = ImportApplEvent;
  t.GetSlaveNum = DeviceImportGetSlaveNum;
  t.SetInterface = DeviceImportSetInterface;
  t.GetInterface = DeviceImportGetInterface;
  t.GetLocalTimeStamp = DeviceImportGetLocalTimeStamp;
  t.GetUtcTimeStamp = DeviceImportGetUtcTimeStamp;
  t.DisplayContextHelp = DeviceImportDisplayContextHelp;
  t.DisplayHelpText = DeviceImportDisplayHelpText;
  t.AddressHasChanged = DeviceImportAddressHasChanged;
  t.SelectedParameter = ImportSelectedParameter;
  t.NotifyDescription = DeviceImportNotifyDescription;
  return t;
}

int ImportInterfaceGetLanguageString(int n, char *text) {
  if (text)
    sprachGetExpression(n, text, kWordBufferSize);
  return 0;
}

int DeviceImportErrorMessage(int Action, int DeviceID, int DeviceAddr, int Error) {
  const int index = systemGetBusIndex(DeviceAddr);
  // Drivers report around every sample they take: the text is made only for a log that
  // writes it.
  if (reportLogOpen() && reportMode() >= 2)
    reportMessage(0, actionText(Action, DeviceAddr).c_str(), nullptr, 0);
  if (Error < 0)
    treeImage(Error, index, Action == QXM_ACTION_OPEN_PAGE ? 1 : 0);
  else if (Action == QXM_ACTION_OPEN_PAGE && index >= 0)
    // A device menu command that succeeded (its read of the parameter set, Edit's read, a
    // page's start): the device shows as read, as after a read from the tree, and an error
    // image of an earlier failure goes.
    treeImage(Error, index, 1);
  ShowError(Error);
  return 0;
}

int DeviceImportAllowedAddr(int DeviceID, int DeviceAddr, unsigned char *list) {
  return AllowedAddrList(DeviceID, DeviceAddr, list);
}

int AllowedAddrList(int DeviceID, int DeviceAddr, unsigned char *list) {
  if (!list)
    return 0;
  systemGetBusInfo();
  std::memset(list, QXM_ADDR_NOT_ALLOWED, QXM_ALLOWED_ADDR_ENTRIES);
  if (InterfaceType != QXM_IF_RS232) {
    for (int i = 0; i < kNetworkAddrCount; ++i)
      list[i] = static_cast<unsigned char>(i + 1);
    return 0;
  }
  // The list is for the device the dialog was opened for, which need not be the current one
  // (a dialog opened from a device's own window): the current device stands in only for an
  // address that names none.
  const int named = systemGetBusIndex(DeviceAddr);
  const int device = named >= 0 ? named : BusIndex;
  const bool inTable = device >= 0 && device < systemBusInfo.count;
  const int master = inTable ? systemBusInfo.entries[device].MasterAddr : 0;
  const int entries = master == 0 ? QXM_ALLOWED_ADDR_ENTRIES : kSlaveAddrCount;
  for (int i = 0; i < entries; ++i)
    list[i] = static_cast<unsigned char>(i + 1);
  removeTakenAddresses(list, device, master);
  if (DeviceID == QXM_TYPE_MELVA || DeviceID == QXM_TYPE_DRESK)
    list[kExtraAddrIndex] = kExtraAddr;
  return 0;
}

int ImportDeviceGetDevID(int DeviceID, int DeviceAddr, short *DevID) {
  const int master = qxm_addr_master(DeviceAddr);
  if (master != 0) {
    int n = 0;
    char addrs[QXM_SLAVE_INFO_MAX] = {};
    char ids[QXM_SLAVE_INFO_MAX] = {};
    const int r = DeviceGetSlaveInfo(QXM_TYPE_DRESK, master, &n, addrs, ids);
    if (r < 0)
      return r;
    n = std::clamp(n, 0, QXM_SLAVE_INFO_MAX);
    if (n == 0)
      return QXM_ERR_TIMEOUT;
    bool listed = false;
    for (int k = 0; k < n; ++k) {
      if (static_cast<unsigned char>(addrs[k]) == qxm_addr_bus(DeviceAddr)) {
        if (DevID)
          *DevID = static_cast<signed char>(ids[k]);
        listed = true;
      }
    }
    // A slave its master does not list is not there; the caller's value says nothing.
    return listed ? r : QXM_ERR_SLAVE_NOT_CONNECTED;
  }
  auto record = newSlaveIDRecord(); // a plug-in that writes nothing leaves a count of 0
  const int r = SerialSlaveIDs(DeviceAddr, record.get());
  if (r < 0)
    return r;
  if (record->Count <= 0)
    return QXM_ERR_TIMEOUT;
  if (DevID)
    *DevID = static_cast<short>(record->DeviceType[0] & 0xFFFF);
  return r;
}

bool applEventUnloadsDrivers(int code) {
  // 1 closes the program, 14 and 35 may build a new system, 37 deletes a device.
  return code == 1 || code == 14 || code == 35 || code == 37;
}

int ImportApplEvent(int code, void *data) {
  if (!applEventUnloadsDrivers(code))
    return applicationEvent(code, data);
  // The calling driver may be unloaded by the event: it runs once the driver's call has
  // returned, with a copy of the int its data points at (the driver's storage may be gone).
  auto *pending = new DeferredEvent{code, data != nullptr, data ? *static_cast<int *>(data) : 0};
  if (PostDeferredCall(runDeferredEvent, pending) < 0) {
    delete pending;
    return QXM_ERR_SOFTWARE;
  }
  return 0;
}

int DeviceImportGetSlaveNum(int MasterAddr) { return systemGetSlaveNum(MasterAddr); }

int DeviceImportSetInterface(int DeviceID, int addr, void *record) { return SerialSetSettings(addr, record); }

int DeviceImportGetInterface(int DeviceID, int *type, void *record) { return SerialGetSettings(type, record); }

int DeviceImportGetLocalTimeStamp(int stamp) {
  return static_cast<int>(qxm::core::timeGetLocalTimeStamp(static_cast<qxm::core::TimeStamp>(stamp)));
}

int DeviceImportGetUtcTimeStamp(int stamp) {
  return static_cast<int>(qxm::core::timeGetUtcTimeStamp(static_cast<qxm::core::TimeStamp>(stamp)));
}

int DeviceImportDisplayContextHelp(int helpId) { return hlpShowTopic(helpId); }

int DeviceImportDisplayHelpText(char *text, int length) {
  if (!text)
    return 0;
  // The text need not be terminated within its length.
  const std::size_t n = length > 0 ? strnlen(text, static_cast<std::size_t>(length)) : std::strlen(text);
  return importsHooks().helpTextPopup(std::string(text, n));
}

int DeviceImportAddressHasChanged(int DeviceID, int OldAddr, int NewAddr, int interfaceIndex) {
  // An address that names no device must not rename the current one.
  const int index = systemGetBusIndex(OldAddr);
  if (index < 0)
    return QXM_ERR_UNKNOWN_DEVICE;
  int old = OldAddr;
  applicationEvent(kApplEventSelectDevice, &old);
  return systemChangeAddr(index, qxm_addr_master(NewAddr), qxm_addr_bus(NewAddr), interfaceIndex);
}

int ImportSelectedParameter(int DeviceID, int DeviceAddr, int ParamType) {
  const int index = systemGetBusIndex(DeviceAddr);
  if (index >= 0)
    BusIndex = index;
  systemSetDeviceID(DeviceID, DeviceAddr);
  // The device whose window the user works in becomes the current one for host and driver
  // alike, as a click on it in the tree makes it: the file, print and write commands and the
  // driver's answers that name no device then all act on this device.
  if (index >= 0)
    DeviceSetDevice(systemBusInfo.entries[index].DeviceID, FullAddr(index));
  treeImage(0, index, 0);
  treeItemText(index, 0);
  SelectedParameterType = ParamType;
  ShowSelectedParameterMenuItem(DeviceID, DeviceAddr, ParamType);
  return 0;
}

int DeviceImportNotifyDescription(int DeviceID, int DeviceAddr) {
  treeItemText(systemGetBusIndex(DeviceAddr), 1);
  return 0;
}

std::string selectedParameterMenuText(int DeviceID, int DeviceAddr, int ParamType) {
  std::string text = menuPrefix(DeviceID, DeviceAddr);
  if (qxm_param_kind(ParamType) != QXM_PARAM_MEASURED)
    return text;
  const int page = qxm_param_page(ParamType);
  if (page < 1 || page > static_cast<int>(std::size(kPageTexts)))
    return text;
  const PageText &p = kPageTexts[page - 1];
  text += word(p.first) + p.joint;
  if (p.second)
    text += word(p.second);
  return text;
}

void ShowSelectedParameterMenuItem(int DeviceID, int DeviceAddr, int ParamType) {
  // The item's text asks the driver: only for a menu bar that takes it.
  if (importsHooks().setSaveValuesItemName)
    importsHooks().setSaveValuesItemName(selectedParameterMenuText(DeviceID, DeviceAddr, ParamType));
}

} // namespace qxm::host
