#include "qxm/host/interface.h"

#include "qxm/abi/errors.h"
#include "qxm/host/bus.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/report.h"
#include "qxm/host/sprach.h"
#include "qxm/sys/library.h"
#include "qxm/ui/eventloop.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace qxm::host {

int InterfaceType = 0;
int InterfaceParentPanel = 0;

namespace {

constexpr int kNoPlugin = QXM_ERR_INTERFACE_INIT;
// The language words a plug-in asks for land in buffers of this size.
constexpr std::size_t kLanguageWordBytes = 100;
// What the plug-in may write as a server text before the host cuts it to the caller's buffer:
// far above the longest text it is allowed to write.
constexpr std::size_t kServerTextScratch = 1024;

// The loaded plug-in: the library and its bound functions (all null while none is loaded).
struct Module {
  qxm::sys::Library library;
  std::string fileName;
#define QXM_MODULE_FIELD(name) name##_fn *name = nullptr;
  QXM_INTERFACE_EXPORTS(QXM_MODULE_FIELD)
#undef QXM_MODULE_FIELD
};

Module &module() {
  static Module m;
  return m;
}

bool loaded() { return module().library.isOpen(); }

// Releases the library and forgets every bound function.
void release() {
  Module &m = module();
  m.library.close();
  m = Module{};
}

// One call of the plug-in at a time. A call that arrives while another is on the line (a
// timer tick delivered while a transfer waits) is refused with -52 and never reaches the
// plug-in, so nothing interleaves on the bus and the library is never swapped under a call.
bool onLine = false;

class LineGuard {
public:
  LineGuard() { onLine = true; }
  ~LineGuard() { onLine = false; }
  LineGuard(const LineGuard &) = delete;
  LineGuard &operator=(const LineGuard &) = delete;
};

// Calls a bound function; -1 while no plug-in is loaded or when it lacks the function.
template <typename Fn, typename... Args> int call(Fn *fn, Args... args) {
  if (!loaded() || fn == nullptr)
    return kNoPlugin;
  if (onLine)
    return QXM_ERR_BUS_BLOCKED;
  LineGuard guard;
  return fn(args...);
}

// A call that waits for the bus: its caller blocks as with call(), while the window keeps
// painting (the UI layer runs it off the UI thread when it has a window).
template <typename Fn, typename... Args> int transfer(Fn *fn, Args... args) {
  if (!loaded() || fn == nullptr)
    return kNoPlugin;
  if (onLine)
    return QXM_ERR_BUS_BLOCKED;
  LineGuard guard;
  // The call is handed on by reference, which the std::function holds in place: every
  // request would otherwise allocate and free a copy of the bound call.
  auto bound = [&] { return fn(args...); };
  return qxui::runBlocking(std::ref(bound));
}

// What the plug-in asks of the host runs on the UI thread, wherever the plug-in calls from.
template <typename F> auto onUiThread(F f) {
  decltype(f()) r{};
  qxui::runOnUiThread([&] { r = f(); });
  return r;
}

// Step texts of loading go to the log at mode 3.
void step(const char *text) { reportMessage3String(text); }

// A plug-in stays loaded after these answers of interfaceOpen: the library works, only the
// port reported an initialisation, communication or echo error.
bool keepsPlugin(int openResult) {
  return openResult >= 0 || openResult == QXM_ERR_INTERFACE_INIT || openResult == QXM_ERR_COMMUNICATION ||
         openResult == QXM_ERR_ECHO;
}

// ---- InterfaceImports ----

int importMainPanel() {
  return onUiThread([] { return interfaceHooks().mainPanel(); });
}

int importMenuBar() {
  return onUiThread([] { return interfaceHooks().menuBar(); });
}

int importLanguageString(int word, char *text) {
  if (text == nullptr)
    return QXM_ERR_BAD_PARAMETER;
  return onUiThread([&] {
    sprachGetExpression(word, text, kLanguageWordBytes);
    return 0;
  });
}

int importShowCommunicationError(int /*unused*/, int error) {
  return onUiThread([&] {
    ShowError(error);
    return 0;
  });
}

void *importLoadSettings(int typeCode) {
  return onUiThread([&]() -> void * { return interfaceHooks().loadSettings(typeCode); });
}

int importSaveSettings(int typeCode, void *record) {
  return onUiThread([&] { return interfaceHooks().saveSettings(typeCode, record); });
}

int importShowHelp(int helpId) {
  return onUiThread([&] { return hlpShowTopic(helpId); });
}

const InterfaceImports kImports = {
    importMainPanel,    importMenuBar,      importLanguageString, importShowCommunicationError,
    importLoadSettings, importSaveSettings, importShowHelp,
};

// Binds one export into its field; false when a required one is missing.
template <typename Fn> bool bindExport(const qxm::sys::Library &library, const char *name, Fn *&field) {
  auto bound = library.bind<Fn>(name);
  if (bound) {
    field = bound.value();
    return true;
  }
  field = nullptr;
  return std::strcmp(name, QXM_INTERFACE_OPTIONAL_EXPORT) == 0;
}

// Binds every export in order; the name of the first missing required one, or nullptr.
const char *bindAll(Module &m) {
#define QXM_BIND_EXPORT(name)                \
  if (!bindExport(m.library, #name, m.name)) \
    return #name;
  QXM_INTERFACE_EXPORTS(QXM_BIND_EXPORT)
#undef QXM_BIND_EXPORT
  return nullptr;
}

} // namespace

InterfaceHooks &interfaceHooks() {
  static InterfaceHooks hooks;
  return hooks;
}

const InterfaceImports *interfaceImports() { return &kImports; }

int InterfaceIsLoaded() { return loaded() ? 1 : 0; }

const char *InterfaceFileName() { return module().fileName.c_str(); }

// ---- Loading ----

int InterfaceLoadDll(int type, int panel, const void * /*reserved*/, int openArg) {
  step("\r\nInterfaceLoadDll...");
  if (type < 0 || type >= kInterfaceTypes)
    return QXM_ERR_BAD_PARAMETER;
  if (onLine) // the plug-in is busy on another thread: it stays
    return QXM_ERR_BUS_BLOCKED;
  // A plug-in still loaded would otherwise be lost with its library handle.
  InterfaceCloseDll();
  systemInterfaceChanged();

  const int typeCode = InterfaceTypeCode(type);
  const char *fileName = DeviceGetDllFileName(typeCode);
  const int exists = DeviceDllExists(typeCode);
  step("\r\nerrorSaveMessage...");
  errorSaveMessage(fileName);
  InterfaceParentPanel = panel;

  step("\r\nFileExist...");
  if (exists == 0)
    return QXM_ERR_PLUGIN_LOAD;
  if (exists < 0)
    return QXM_ERR_TOO_MANY_FILES;

  step("\r\nLoadExternalModule...");
  auto library = qxm::sys::Library::open(pluginPath(fileName));
  if (!library) {
    reportErrorString(QXM_ERR_PLUGIN_LOAD, library.error().c_str());
    return QXM_ERR_PLUGIN_LOAD;
  }
  Module &m = module();
  m.library = std::move(library.value());
  m.fileName = fileName;
  if (const char *missing = bindAll(m)) {
    // A half-bound plug-in was never opened: nothing of it may be called.
    reportErrorString(QXM_ERR_PLUGIN_LOAD, (std::string(fileName) + ": no export " + missing).c_str());
    release();
    return QXM_ERR_PLUGIN_LOAD;
  }
  interfaceConnectBusHooks();

  const int result = m.interfaceOpen(panel, 0, &kImports, openArg);
  if (!keepsPlugin(result)) {
    m.interfaceClose();
    release();
  }
  step("\r\nerrorSaveMessage...");
  errorSaveMessage(" ");
  return result;
}

int InterfaceInit(int type, int panel, int menuBar, int menuId, int openArg) {
  if (onLine)
    return QXM_ERR_BUS_BLOCKED;
  step("InterfaceCloseDll...");
  InterfaceCloseDll();
  if (type < 0 || type >= kInterfaceTypes)
    type = 0;
  InterfaceType = type;

  InterfaceHooks &hooks = interfaceHooks();
  step("\r\nRemoveInterfaceMenu...");
  hooks.removeMenu();
  if (menuBar >= 0) {
    step("\r\nInstallInterfaceMenu...");
    if (hooks.installMenu(menuBar, menuId) < 0)
      return kNoPlugin;
  }
  step("\r\nSetInterfaceMenuAttributes...");
  hooks.setMenuAttributes(InterfaceType);

  step("\r\nInterfaceLoadDll...");
  const int r = InterfaceLoadDll(InterfaceType, panel, nullptr, openArg);
  if (!keepsPlugin(r))
    return r;
  step("\r\nUpdateMenuLanguage...");
  hooks.updateMenuLanguage();
  return r;
}

void InterfaceCloseDll() {
  if (!loaded() || onLine)
    return;
  if (module().interfaceClose != nullptr)
    module().interfaceClose();
  release();
}

void InterfaceClose() {
  systemInterfaceChanged();
  if (loaded() && !onLine && module().interfaceClose != nullptr)
    module().interfaceClose();
}

int InterfaceCloseServers() {
  if (!loaded())
    return kNoPlugin;
  if (InterfaceType == QXM_IF_RS232) {
    InterfaceClose();
    return 0;
  }
  // Only devices on the bus have a connection of their own; a slave's bus address lies on
  // its master's bus and may equal an unrelated device's.
  for (int i = 0; i < systemBusInfo.count; ++i) {
    const BusInfo &e = systemBusInfo.entries[i];
    if (e.MasterAddr == 0)
      InterfaceCloseDevice(e.BusAddr);
  }
  return 0;
}

// ---- Wrappers ----

int InterfaceRead(int addr, int comType, int regAddr, int count, char *buffer) {
  return transfer(module().interfaceReadData, addr, comType, regAddr, count, buffer);
}

int InterfaceWrite(int addr, int comType, int regAddr, int count, char *buffer) {
  return transfer(module().interfaceWriteData, addr, comType, regAddr, count, buffer);
}

std::unique_ptr<SlaveIDRecord> newSlaveIDRecord() {
  auto record = std::make_unique_for_overwrite<SlaveIDRecord>();
  record->Count = 0;
  std::fill(std::begin(record->BusAddr), std::end(record->BusAddr), 0);
  std::fill(std::begin(record->DeviceType), std::end(record->DeviceType), 0);
  return record;
}

int InterfaceSlaveIDs(int addr, SlaveIDRecord *record) {
  if (record == nullptr)
    return QXM_ERR_BAD_PARAMETER;
  // Callers read the count whatever the result: a plug-in that writes none lists nothing,
  // and no count may reach past the record's arrays.
  record->Count = 0;
  const int r = transfer(module().interfaceSlaveIDs, addr, record);
  record->Count = std::clamp<std::int32_t>(record->Count, 0, QXM_SLAVE_ID_MAX);
  return r;
}

int InterfaceSlavesFound(int n) { return call(module().interfaceSlavesFound, n); }

int InterfaceGetSettings(int *type, void *record) {
  if (type == nullptr)
    return QXM_ERR_BAD_PARAMETER;
  return call(module().interfaceGetSettings, type, record);
}

int InterfaceSetSettings(int /*addr*/, void *record) {
  systemInterfaceChanged();
  return call(module().interfaceSettings, record);
}

int InterfaceChangeAddr(int newAddr, int oldAddr) { return call(module().interfaceChangeAddr, newAddr, oldAddr); }

int InterfaceRemoveDevice(int fullAddr) { return call(module().interfaceRemoveDevice, fullAddr); }

int InterfaceCloseDevice(int addr) { return call(module().interfaceCloseDevice, addr); }

int InterfaceAddDevice(int deviceId, int deviceAddr, int uniqueId, char *text) {
  return call(module().interfaceAddDevice, deviceId, deviceAddr, uniqueId, text);
}

int InterfaceClearDeviceList() {
  if (!loaded() || module().interfaceClearDeviceList == nullptr)
    return kNoPlugin;
  if (onLine)
    return QXM_ERR_BUS_BLOCKED;
  module().interfaceClearDeviceList();
  InitBusInfo(0);
  return 0;
}

void InterfaceGetServerHostName(int addr, int kind, char *text, std::size_t size) {
  if (text == nullptr || size == 0)
    return;
  text[0] = '\0';
  if (!loaded() || module().interfaceGetServerHostName == nullptr || onLine)
    return;
  char scratch[kServerTextScratch] = {};
  // A description the plug-in has not listed yet is asked of the device.
  {
    LineGuard guard;
    auto *fn = module().interfaceGetServerHostName;
    qxui::runBlocking([&] {
      fn(addr, kind, scratch);
      return 0;
    });
  }
  scratch[kServerTextScratch - 1] = '\0';
  const std::size_t n = std::min(std::strlen(scratch), size - 1);
  std::memcpy(text, scratch, n);
  text[n] = '\0';
}

void InterfaceNewSettings() {
  Module &m = module();
  if (!loaded() || m.interfaceChangeLanguage == nullptr || m.interfaceNewSettings == nullptr || onLine)
    return;
  m.interfaceChangeLanguage(GetLanguageId());
  // The plug-in's dialog owns the line until it closes.
  LineGuard guard;
  systemInterfaceChanged();
  m.interfaceNewSettings();
}

void InterfaceRefreshPanels() {
  if (loaded() && !onLine && module().interfaceChangeLanguage != nullptr)
    module().interfaceChangeLanguage(GetLanguageId());
}

int InterfaceCheckIDs(const SlaveIDRecord *expected) {
  if (expected == nullptr || expected->Count <= 0)
    return 0;
  const int n = std::min<int>(expected->Count, QXM_SLAVE_ID_MAX);
  auto found = newSlaveIDRecord();
  const int r = InterfaceSlaveIDs(0, found.get());
  if (r < 0)
    return r;
  if (found->Count < n)
    return 0;
  // A system file keeps only the family of a type code, so a variant read back from a file
  // must match the variant the bus lists: the families are compared.
  for (int i = 0; i < n; ++i) {
    if (found->BusAddr[i] != expected->BusAddr[i] || (found->DeviceType[i] & 0xFF) != (expected->DeviceType[i] & 0xFF))
      return 0;
  }
  return 1;
}

void interfaceConnectBusHooks() {
  BusHooks &hooks = busHooks();
  hooks.interfaceType = [] {
    int type = -1;
    if (loaded())
      InterfaceGetSettings(&type, nullptr);
    return type;
  };
  hooks.interfaceRemoveDevice = [](int fullAddr) { return InterfaceRemoveDevice(fullAddr); };
  hooks.serialChangeAddr = [](int newAddr, int oldAddr) { return InterfaceChangeAddr(newAddr, oldAddr); };
}

} // namespace qxm::host
