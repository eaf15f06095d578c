// The application-event dispatcher and help mode.
#include "qxm/host/appevent.h"

#include "qxm/host/bus.h"
#include "qxm/host/datei.h"
#include "qxm/host/device.h"
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/imports.h"
#include "qxm/host/menu.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/readall.h"
#include "qxm/host/search.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"
#include "qxm/commonui/cursor.h"
#include "qxm/sys/paths.h"

#include <qxm/abi/errors.h>
#include <qxm/core/parinfo.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/events.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using qxm::commonui::Sanduhr;
using qxm::commonui::SelectedCursor;

namespace qxm::host {

int HelpCallbID = 0;

namespace {

int tableCount() { return systemBusInfo.count; }

int *intData(void *data) { return static_cast<int *>(data); }

// Codes whose data's first int names a device; the second group writes a negative index
// back as BusIndex.
bool namesDevice(int code) {
  switch (code) {
  case 3:
  case 18:
  case 19:
  case 20:
  case 21:
  case 22:
  case 25:
  case 27:
  case 37:
  case 38:
  case 39:
  case 40:
  case 41:
  case 44:
  case 45:
  case 46:
  case 47:
  case 48:
  case 49:
  case 50: return true;
  default: return false;
  }
}
bool writesIndexBack(int code) {
  switch (code) {
  case 18:
  case 19:
  case 21:
  case 22:
  case 25:
  case 27:
  case 37:
  case 38:
  case 39:
  case 40:
  case 41:
  case 44: return true;
  default: return false;
  }
}
// Device codes whose result is that of a driver call: on an empty table they say so.
bool answersWithResult(int code) {
  switch (code) {
  case 18:
  case 19:
  case 25:
  case 27:
  case 44:
  case 49:
  case 50: return true;
  default: return false;
  }
}

int deviceIndexFrom(int code, void *data) {
  if (data == nullptr)
    return BusIndex;
  int *p = intData(data);
  if (writesIndexBack(code) && *p < 0)
    *p = BusIndex;
  return *p < 0 || *p > tableCount() - 1 ? BusIndex : *p;
}

std::string copyFilePath() {
  auto folders = qxm::sys::dataFolders();
  if (!folders)
    return kCopyFileName;
  return (folders->program / kCopyFileName).string();
}

int selectDevice(int index) {
  BusIndex = index;
  SetActiveTreeItem(mainPanel, ctrlTree, index);
  DeviceSetDevice(systemBusInfo.entries[index].DeviceID, FullAddr(index));
  return 0;
}

// Events 15: a master goes to the end, any other type after the current device.
int insertDevice(int deviceID) {
  const int pos = deviceID == kMasterDeviceID ? tableCount() - 1 : BusIndex;
  const int index = InsertBusInfo(pos, deviceID, -1, 0, 0, "");
  if (index < 0)
    return index;
  const int rc = systemInsertTreeItem(index);
  // The tree shows every entry: an entry the driver refused leaves the table again.
  if (rc < 0) {
    systemDeleteBusInfo(index);
    systemDeleteTreeItem(-1);
    BusIndex = tableCount() > 0 ? std::min(BusIndex, tableCount() - 1) : 0;
  }
  return rc;
}

// Events 47 and 48: the element's type word and name word.
int elementWords(int deviceID, int kind, int *data) {
  int count = 0;
  const ParInfo *list = DeviceGetParsInfo(deviceID, systemGetActualDeviceAddr(), kind, &count, kApplEventVersion);
  if (list == nullptr || count <= 0)
    return QXM_ERR_SOFTWARE;
  int n = data[1] < 0 ? 0 : data[1] % count;
  data[0] = list[n].TypeWord;
  data[1] = list[n].NameWord;
  return 0;
}

// The text events' buffer contract (see the header): cut to kApplEventTextBytes - 1 bytes.
void putText(void *data, std::string_view text) {
  char *out = static_cast<char *>(data);
  const std::size_t n = std::min(text.size(), kApplEventTextBytes - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

// Events 49 and 50: the element's value as text into the caller's buffer (see the header).
int elementText(int deviceID, int kind, int *data) {
  int count = 0;
  const ParInfo *list = DeviceGetParsInfo(deviceID, systemGetActualDeviceAddr(), kind, &count, kApplEventVersion);
  const int element = data[1];
  if (list == nullptr || count <= 0)
    return QXM_ERR_SOFTWARE;
  if (element < 0 || element >= count)
    return QXM_ERR_BAD_PARAMETER;
  const int total = DeviceGetTotalSize(deviceID, kind, kApplEventVersion);
  if (total < 0)
    return total;
  const std::size_t size = static_cast<std::size_t>(total) + 100;
  std::unique_ptr<char, decltype(&std::free)> buffer(static_cast<char *>(std::calloc(size, 1)), &std::free);
  if (!buffer)
    return QXM_ERR_NO_MEMORY;
  const int rc = DeviceGetParsFromPanel(deviceID, 1, kind, buffer.get(), kApplEventVersion);
  if (rc < 0)
    return rc;
  qxm::core::ParList pars(list, static_cast<std::size_t>(count));
  std::uint16_t type = 0;
  const int pos = qxm::core::dateiGetBufferPos(pars, element, &type);
  if (pos < 0 || static_cast<std::size_t>(pos) >= size)
    return QXM_ERR_BAD_PARAMETER;
  qxm::core::WordSource words;
  words.word = [](int w) { return sprachGetWord(w); };
  words.enumList = [](int id, int enumType, int *types, int *n) -> const EnumInfo * {
    return DeviceGetEnumInfo(id, enumType, types, n);
  };
  const std::string text =
      qxm::core::dateiGetBufferString(pars.subspan(static_cast<std::size_t>(element)), deviceID,
                                      reinterpret_cast<const std::uint8_t *>(buffer.get()) + pos, type, true, words);
  putText(data, text);
  return rc;
}

int dispatch(int code, void *data) {
  int *p = intData(data);
  const bool device = namesDevice(code);
  if (device && tableCount() == 0)
    return answersWithResult(code) ? QXM_ERR_NO_DEVICE : 0;
  const int index = device ? deviceIndexFrom(code, data) : BusIndex;
  const int deviceID = tableCount() > 0 ? systemBusInfo.entries[index].DeviceID : 0;
  const int addr = tableCount() > 0 ? FullAddr(index) : 0;

  switch (code) {
  case 1:
    closeMain();
    QuitUserInterface(0);
    return 0;
  case 2:
    if (p)
      *p = BusIndex;
    return 0;
  case 3: return selectDevice(index);
  case 4: {
    if (p == nullptr)
      return 0;
    const int i = systemGetBusIndex(*p);
    if (i >= 0 && i < tableCount())
      selectDevice(i);
    return 0;
  }
  case 12:
    if (tableCount() == 0 || data == nullptr)
      return 0;
    return DeviceLoadParsFile(deviceID, -1, static_cast<const char *>(data), &SelectedParameterType);
  case 14: {
    int rc = systemReadBusConfiguration();
    if (p)
      *p = tableCount();
    if (rc >= 0)
      rc = CreateNewSystem();
    return rc;
  }
  case 15: return p ? insertDevice(*p) : QXM_ERR_BAD_PARAMETER;
  case 18: return DeviceSaveParsFile(deviceID, 0, copyFilePath().c_str());
  case 19: {
    int kind = 0;
    return DeviceLoadParsFile(deviceID, 0, copyFilePath().c_str(), &kind);
  }
  case 20: systemCopyTrace(index); return 0;
  case 21: DeviceDispParPanel(deviceID, addr, 0); return 0;
  case 22: DeviceDispParPanel(deviceID, addr, 1); return 0;
  case 25: return DeviceGetParsFromPanel(deviceID, 1, 0, static_cast<char *>(data), kApplEventVersion);
  case 27: return DeviceGetParsFromPanel(deviceID, 1, 1, static_cast<char *>(data), kApplEventVersion);
  case 29: hlpShowTopic(p ? *p : 0); return 0;
  case 30:
    if (data)
      hlpTextpopup(static_cast<const char *>(data));
    return 0;
  case 31:
    if (p && *p == 0)
      *p = mainPanel;
    else if (p && *p == 1)
      *p = mainMenuHandle;
    return 0;
  case 33:
    if (p == nullptr)
      return 0;
    switch (*p) {
    case 0: *p = SelectedCursor; break;
    case VAL_HELP_CURSOR: Sanduhr(2); break;
    case VAL_HOUR_GLASS_CURSOR: Sanduhr(1); break;
    case VAL_DEFAULT_CURSOR: Sanduhr(0); break;
    default: break;
    }
    return 0;
  case 34:
    if (p && *p)
      DisplayPanel(mainPanel);
    else if (p)
      HidePanel(mainPanel);
    return 0;
  case 35: return systemReadDevices();
  case 36: return systemWriteDevices();
  case 37:
    systemDeleteTreeItem(index);
    systemDeleteBusInfo(index);
    systemTreeFollowTable();
    systemMenuDimmed(mainPanel);
    return 0;
  // The drivers find their record by the full address.
  case 38: DeviceHideParPanel(deviceID, addr, 0); return 0;
  case 39: DeviceHideParPanel(deviceID, addr, 1); return 0;
  case 40: DeviceStartMeasure(deviceID, addr); return 0;
  case 41: DeviceStopMeasure(deviceID, addr); return 0;
  case 42:
    if (p == nullptr)
      return 0;
    if (*p < 0)
      *p = qxm::core::kLangEnglish;
    sprachChangeLanguage(*p, StartupPath);
    SprachRefresh();
    return 0;
  case 43:
    if (p == nullptr)
      return 0;
    if (*p < 0)
      *p = 0;
    return SerialInit(*p, panelBitmap, mainMenuHandle, MAIN_OPT, 0);
  case 44: {
    if (p == nullptr || p[1] < 0)
      return 0;
    int action = p[1] & 0xFF;
    if (action == 16 || action == 17)
      action |= 0xFF00;
    return DeviceAction(deviceID, addr, action, p[2]);
  }
  case 45:
  case 46: {
    int count = 0;
    const int kind = code - 45;
    if (DeviceGetParsInfo(deviceID, systemGetActualDeviceAddr(), kind, &count, kApplEventVersion) == nullptr)
      return 0;
    if (kind == 0)
      return count;
    const DeviceInfo *info = DeviceGetDeviceInfo(deviceID, systemGetActualDeviceAddr(), 1, kApplEventVersion);
    return info ? count * info->ParSets : 0;
  }
  case 47:
  case 48: return elementWords(deviceID, code - 47, p);
  case 49:
  case 50: return elementText(deviceID, code - 49, p);
  case 51: {
    if (data == nullptr)
      return 0;
    const char *name = DeviceGetName(deviceID);
    putText(data, name ? name : "");
    return 0;
  }
  case 52: return systemCheckBusConfiguration();
  default: return 0;
  }
}

} // namespace

int ApplicationEvent(int code, void *data) {
  const int rc = dispatch(code, data);
  if (rc >= 0)
    ProcessDrawEvents();
  return rc;
}

void HelpDeferredCallback(void * /*data*/) {
  int id = HelpCallbID;
  ApplicationEvent(29, &id);
}

int HelpEvent(int event, int eventData1, int /*eventData2*/, int helpId) {
  bool open = false;
  switch (event) {
  case EVENT_COMMIT:
  case EVENT_LEFT_CLICK: open = SelectedCursor == VAL_HELP_CURSOR; break;
  case EVENT_RIGHT_CLICK: open = true; break;
  case EVENT_KEYPRESS: open = (eventData1 & VAL_VKEY_MASK) == VAL_F1_VKEY; break;
  default: break;
  }
  if (event >= 0)
    Sanduhr(0);
  ProcessDrawEvents();
  if (!open)
    return 0;
  HelpCallbID = helpId;
  PostDeferredCall(HelpDeferredCallback, nullptr);
  return 1;
}

} // namespace qxm::host
