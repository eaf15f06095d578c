#include "qxm/host/driver.h"

#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/startup.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/errors.h>

#include <qxm/ui/model.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <dlfcn.h>
#include <utility>

namespace qxm::host {

DriverModule deviceModuleInfo[kMaxDriverModules];
int deviceModuleCount = 0;
int DeviceParentPanel = 0;
int DeviceMenuBar = 0;
int DeviceMenuId = 0;
int InstalledDevicesCount = 0;
int SingleInstalledDeviceType = QXM_TYPE_OSTRA;

namespace {

// Codes probed for installed drivers, in this order.
constexpr int kFirstProbedType = 1;
constexpr int kLastProbedType = 8;

// Binds every export of the list into its field; false at the first required one missing.
bool bindExports(const qxm::sys::Library &lib, DriverFunctions &fn) {
#define QXM_BIND_REQUIRED(name)              \
  {                                          \
    auto bound = lib.bind<name##_fn>(#name); \
    if (!bound)                              \
      return false;                          \
    fn.name = bound.value();                 \
  }
#define QXM_BIND_OPTIONAL(name)                \
  {                                            \
    auto bound = lib.bind<name##_fn>(#name);   \
    fn.name = bound ? bound.value() : nullptr; \
  }
  QXM_DRIVER_REQUIRED_EXPORTS(QXM_BIND_REQUIRED)
  QXM_DRIVER_OPTIONAL_EXPORTS(QXM_BIND_OPTIONAL)
#undef QXM_BIND_REQUIRED
#undef QXM_BIND_OPTIONAL
  return true;
}

void storeMenuContext(int parentPanel, int menuId) {
  int parent = 0;
  if (parentPanel <= 0 || GetPanelAttribute(parentPanel, ATTR_PANEL_PARENT, &parent) < 0)
    parent = 0;
  DeviceParentPanel = parent > 0 ? parent : parentPanel;
  const int menuBar = DeviceParentPanel > 0 ? GetPanelMenuBar(DeviceParentPanel) : 0;
  DeviceMenuBar = menuBar > 0 ? menuBar : 0;
  DeviceMenuId = menuId;
}

// Closes the driver of one entry (its deviceClose runs before the library goes) and empties it.
// The object file a function's code lies in (0 for none).
template <class Fn> const void *codeBase(Fn fn) {
  void *address = nullptr;
  static_assert(sizeof fn == sizeof address);
  std::memcpy(&address, &fn, sizeof address);
  Dl_info info{};
  return address && dladdr(address, &info) ? info.dli_fbase : nullptr;
}

// Every panel that still calls into the plug-in's code (its own callback or a control's) is
// discarded while that code is loaded: discarding runs those callbacks, and a panel left to
// its host parent would run them after the unload.
void discardPanelsOf(const void *base) {
  if (!base)
    return;
  // A program with many devices holds thousands of controls that share a few hundred
  // callbacks: each callback's object file is looked up once.
  std::unordered_map<const void *, const void *> bases;
  auto baseOf = [&bases](auto fn) {
    const void *address = nullptr;
    static_assert(sizeof fn == sizeof address);
    std::memcpy(&address, &fn, sizeof address);
    auto [it, added] = bases.try_emplace(address, nullptr);
    if (added)
      it->second = codeBase(fn);
    return it->second;
  };
  for (int h : qxui::panelHandles()) {
    const qxui::Panel *p = qxui::findPanel(h);
    if (!p || p->discarding)
      continue;
    bool ours = baseOf(p->callback) == base;
    for (const qxui::Control &c : p->controls)
      ours = ours || (c.live() && c.callback && baseOf(c.callback) == base);
    if (ours)
      DiscardPanel(h);
  }
}

void closeEntry(DriverModule &m) {
  const void *base = m.fn.deviceInit ? codeBase(m.fn.deviceInit) : nullptr;
  if (m.fn.deviceClose)
    m.fn.deviceClose();
  discardPanelsOf(base);
  m.library.close();
  m = DriverModule{};
}

} // namespace

DriverLoaderHooks &driverLoaderHooks() {
  static DriverLoaderHooks hooks;
  return hooks;
}

std::string driverFileName(int deviceID) { return driverLoaderHooks().fileName(deviceID); }

std::filesystem::path driverFilePath(int deviceID) { return pluginPath(driverFileName(deviceID).c_str()); }

int DeviceGetInstalledDevices() {
  int count = 0;
  int last = 0;
  for (int code = kFirstProbedType; code <= kLastProbedType; ++code) {
    if (FileExist(driverFilePath(code)) > 0) {
      ++count;
      last = code;
    }
  }
  InstalledDevicesCount = count;
  if (count == 1)
    SingleInstalledDeviceType = last;
  return count;
}

int deviceGetModuleIndex(int deviceID) {
  for (int i = 0; i < deviceModuleCount; ++i) {
    if (qxm_type_family(deviceModuleInfo[i].DeviceID) == qxm_type_family(deviceID))
      return i;
  }
  return QXM_ERR_UNKNOWN_DEVICE;
}

int deviceIsModuleLoaded(int deviceID) { return deviceGetModuleIndex(deviceID) >= 0 ? 1 : 0; }

DriverModule *deviceModuleFor(int deviceID) {
  const int i = deviceGetModuleIndex(deviceID);
  return i >= 0 ? &deviceModuleInfo[i] : nullptr;
}

int deviceLoadDll(int deviceID, int parentPanel, int menuId) {
  if (deviceID == QXM_TYPE_SETTINGS) {
    errorSaveMessage(" ");
    return QXM_ERR_UNKNOWN_DEVICE;
  }
  driverConnectHooks();
  // The driver copies the table during deviceInit; it need not outlive this call.
  const DeviceImports imports = deviceImportsTable();
  storeMenuContext(parentPanel, menuId);

  const std::string name = driverFileName(deviceID);
  errorSaveMessage(name);
  for (int i = 0; i < deviceModuleCount; ++i) {
    if (name == deviceModuleInfo[i].FileName) {
      errorSaveMessage(" ");
      return 1;
    }
  }
  if (deviceModuleCount >= kMaxDriverModules)
    return QXM_ERR_NO_MEMORY;

  const std::filesystem::path path = driverFilePath(deviceID);
  const int exists = FileExist(path);
  if (exists < 0)
    return QXM_ERR_TOO_MANY_FILES;
  if (exists == 0)
    return QXM_ERR_PLUGIN_LOAD;

  auto opened = qxm::sys::Library::open(path);
  if (!opened)
    return QXM_ERR_PLUGIN_LOAD;
  DriverModule &m = deviceModuleInfo[deviceModuleCount];
  m = DriverModule{};
  m.library = std::move(opened.value());
  if (!bindExports(m.library, m.fn)) {
    m = DriverModule{}; // releases the library
    return QXM_ERR_PLUGIN_LOAD;
  }
  m.DeviceID = deviceID;
  std::snprintf(m.FileName, sizeof m.FileName, "%s", name.c_str());

  const int init = m.fn.deviceInit(parentPanel, 0, menuId, &imports);
  if (init < 0) {
    // A driver that could not start is not used.
    closeEntry(m);
    return init;
  }
  // A driver may have shown a panel of its own during deviceInit.
  if (mainPanel > 0)
    SetActivePanel(mainPanel);
  ++deviceModuleCount;
  errorSaveMessage(" ");
  return 0;
}

int DeviceCloseDll(int deviceID) {
  if (deviceModuleCount == 0)
    return 0;
  const int i = deviceGetModuleIndex(deviceID);
  if (i < 0)
    return i;
  closeEntry(deviceModuleInfo[i]);
  for (int k = i + 1; k < deviceModuleCount; ++k)
    deviceModuleInfo[k - 1] = std::move(deviceModuleInfo[k]);
  --deviceModuleCount;
  deviceModuleInfo[deviceModuleCount] = DriverModule{};
  return deviceModuleCount;
}

void deviceCloseDlls() {
  while (deviceModuleCount > 0) {
    --deviceModuleCount;
    closeEntry(deviceModuleInfo[deviceModuleCount]);
  }
}

} // namespace qxm::host
