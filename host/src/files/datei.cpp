// File plug-in binding, file operations and settings files.
#include <qxm/host/datei.h>

#include <qxm/abi/errors.h>
#include <qxm/abi/typecodes.h>
#include <qxm/host/datei_records.h>
#include <qxm/host/err.h>
#include <qxm/host/interface.h>
#include <qxm/host/sprach.h>
#include <qxm/sys/files.h>
#include <qxm/sys/library.h>
#include <qxm/sys/paths.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace qxm::host {

namespace {

DateiHooks gHooks;

// The one loaded file plug-in, for the duration of one operation (or of a DateiHold).
struct DateiModule {
  sys::Library lib;
  dateiOpen_fn *open = nullptr;
  dateiClose_fn *close = nullptr;
  dateiReadData_fn *read = nullptr;
  dateiWriteData_fn *write = nullptr;
  bool loaded() const { return lib.isOpen(); }
};
DateiModule gModule;
DateiImports gImports{};
int gHolds = 0;     // DateiHold objects alive
int gHeldType = -1; // the file type of the plug-in a hold keeps loaded

// File plug-ins by file type. Only ZeilenTreiber belongs to the system; the others are
// loaded when someone puts them into the program folder.
constexpr const char *kPlugins[] = {"RohTreiber.so", "ZeilenTreiber.so", "MarkTreiber.so", "BlattTreiber.so"};
constexpr const char *kExtensions[] = {"bin", "txt", "xml", "xls"};
constexpr int kTextFileType = 1;

struct SettingsName {
  int typeCode;
  const char *name;
};
constexpr SettingsName kSettingsNames[] = {
    {QXM_TYPE_SETTINGS, "QX-Manager_V2.txt"}, {QXM_TYPE_MELVA, "MelvaSettings.txt"},
    {QXM_TYPE_DRESK, "DreskSettings.txt"},    {QXM_TYPE_KIV, "KivSettings.txt"},
    {QXM_TYPE_SYSTEM, "SystemSettings.txt"},  {QXM_TYPE_IF_RS232, "RS232Settings.txt"},
    {QXM_TYPE_IF_TCP, "TCPSettings.txt"},     {QXM_TYPE_IF_USB, "USBSettings.txt"},
};

// Type codes whose data a driver describes.
bool isDriverCode(int d) {
  switch (d) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
  case 7:
  case 8:
  case 9:
  case 261:
  case 264:
  case 517:
  case 520:
  case 773:
  case 776:
  case 65285:
  case 65288:
  case 65290: return true;
  default: return false;
  }
}

// The interfaces whose settings records the interface layer describes.
bool isInterfaceCode(int d) { return d == QXM_TYPE_IF_RS232 || d == QXM_TYPE_IF_TCP || d == QXM_TYPE_IF_USB; }

int currentAddr() { return gHooks.currentDeviceAddr(); }

void busy(int on) { gHooks.busyCursor(on); }

// The system lists' counts at rest.
int resetSystemLists() {
  for (int i = 1; i < systemParSize; ++i)
    systemParInfo[i].TypeWord = static_cast<uint16_t>((kSystemListMax << 8) | (systemParInfo[i].TypeWord & 0xFF));
  return 0;
}

// The language module's list of languages as an enumeration list.
EnumInfo *languageEnumList(int *count) {
  constexpr int n = static_cast<int>(std::size(sprachEnumList));
  static EnumInfo list[n];
  for (int i = 0; i < n; ++i)
    list[i] = EnumInfo{sprachEnumList[i].id, sprachEnumList[i].word};
  *count = n;
  return list;
}

// What the error box adds when no file plug-in goes with a name: the name itself and the
// extensions the plug-ins know, so that the user sees why the file was not written.
std::string unknownExtensionText(const char *name) {
  const char *word = sprachGetWord(LW(2401));
  std::string text = word && *word ? word : "unbekannte Dateiendung (bekannt: .txt)";
  return text + ": " + std::filesystem::path(name).filename().string();
}

bool terminatedName(const FileInfo *fi) { return std::memchr(fi->FileName, 0, sizeof fi->FileName) != nullptr; }

// Chooses the file (when the name is a blank), loads the plug-in of its extension and runs
// `op` with it; the plug-in is released and the busy cursor reset on every way out.
template <class Op> int withPlugin(FileInfo *fi, int mode, Op op) {
  const int popupError = mode == 0 ? QXM_ERR_FILE_READ : QXM_ERR_FILE_WRITE;
  if (!fi || !terminatedName(fi))
    return popupError;
  if (std::strcmp(fi->FileName, " ") == 0) {
    const int r = DateiSelectFile(DateiGetMask(), fi->FileName, mode);
    if (r == 0)
      return 1;
    if (r < 0)
      return popupError;
  }
  busy(1);
  const int type = DateiGetFileType(fi->FileName);
  if (type < 0)
    errorSaveMessage(unknownExtensionText(fi->FileName));
  const bool held = gHolds > 0 && type >= 0 && type == gHeldType && gModule.loaded();
  const int e = held ? 0 : DateiLoadDll(type, 0);
  if (held)
    errorSaveMessage(" "); // as a fresh load leaves it
  if (e < 0) {
    busy(0);
    return e;
  }
  const int r = op();
  if (gHolds > 0 && gModule.loaded())
    gHeldType = type;
  else
    DateiCloseDll(0);
  busy(0);
  return r;
}

} // namespace

void dateiSetHooks(DateiHooks hooks) { gHooks = std::move(hooks); }
const DateiHooks &dateiHooks() { return gHooks; }

DateiHold::DateiHold() { ++gHolds; }
DateiHold::~DateiHold() {
  if (--gHolds > 0 || gHeldType < 0)
    return;
  DateiCloseDll(0);
}

int DateiGetFileType(const char *name) {
  if (!name)
    return -1;
  // The extension of the file name itself: dots in folder names do not count.
  const std::string ext = std::filesystem::path(name).extension().string();
  if (ext.size() != 4)
    return -1;
  for (int t = 0; t < 4; ++t)
    if (std::equal(ext.begin() + 1, ext.end(), kExtensions[t],
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
      return t;
  return -1;
}

std::string dateiPluginName(int fileType) { return fileType >= 0 && fileType < 4 ? kPlugins[fileType] : ""; }

int DateiGetMask() {
  return sys::fileState(sys::programFolder() / kPlugins[kTextFileType]) == sys::FileState::Exists ? 2 : 0;
}

namespace {
// The file dialog's title, the same in every language.
const char *dialogTitle(int mode) { return mode == 0 ? "File lesen" : "File speichern"; }
} // namespace

int DateiSelectFile(int mask, char *path, int mode) {
  // One pattern per plug-in present, in the file types' order.
  std::string pattern;
  const char *parts[] = {"*.bin", ";*.txt", ";*.xml", ";*.xls"};
  for (int bit = 0; bit < 4; ++bit)
    if (mask & (1 << bit))
      pattern += parts[bit];
  char chosen[QXM_FILE_NAME_BYTES] = {};
  const int r = FileSelectPopup("", pattern.c_str(), pattern.c_str(), dialogTitle(mode),
                                mode == 0 ? VAL_LOAD_BUTTON : VAL_SAVE_BUTTON, 0, 0, 1, 1, chosen);
  if (r <= 0)
    return r;
  // A path that does not fit the FileInfo is refused, never cut.
  if (std::memchr(chosen, 0, sizeof chosen) == nullptr || chosen[0] == 0)
    return -1;
  std::memcpy(path, chosen, sizeof chosen);
  return r;
}

int DateiLoadDll(int fileType, int parentPanel) {
  if (fileType < 0 || fileType > 3)
    return QXM_ERR_BAD_PARAMETER;
  if (gModule.loaded())
    DateiCloseDll(0);
  const char *name = kPlugins[fileType];
  errorSaveMessage(name);
  gImports = DateiImports{};
  gImports.GetDeviceInfo = &ImportDateiGetDeviceInfo;
  gImports.GetEnumTypes = &ImportDateiGetEnumTypes;
  gImports.GetParamInfo = &ImportDateiGetParamInfo;
  gImports.GetWord = &ImportDateiGetWord;
  gImports.SetDeviceInfo = &ImportDateiSetDeviceInfo;
  gImports.ParentPanel = parentPanel;
  const std::filesystem::path file = sys::programFolder() / name;
  switch (sys::fileState(file)) {
  case sys::FileState::Absent: return QXM_ERR_PLUGIN_LOAD;
  case sys::FileState::TooManyOpenFiles: return QXM_ERR_TOO_MANY_FILES;
  case sys::FileState::Exists: break;
  }
  sys::Result<sys::Library> lib = sys::Library::open(file);
  if (!lib)
    return QXM_ERR_PLUGIN_LOAD;
  DateiModule m;
  m.lib = std::move(lib.value());
  auto open = m.lib.bind<dateiOpen_fn>("dateiOpen");
  auto close = m.lib.bind<dateiClose_fn>("dateiClose");
  auto read = m.lib.bind<dateiReadData_fn>("dateiReadData");
  auto write = m.lib.bind<dateiWriteData_fn>("dateiWriteData");
  if (!open || !close || !read || !write)
    return QXM_ERR_PLUGIN_LOAD;
  m.open = open.value();
  m.close = close.value();
  m.read = read.value();
  m.write = write.value();
  gModule = std::move(m);
  gModule.open(parentPanel, nullptr, &gImports);
  errorSaveMessage(" ");
  return 0;
}

void DateiCloseDll(int fileHandle) {
  gHeldType = -1;
  if (!gModule.loaded())
    return;
  gModule.close(fileHandle);
  gModule = DateiModule{};
}

char *DateiReadData(FileInfo *fi, int *error) {
  if (!gModule.loaded()) {
    *error = QXM_ERR_INTERFACE_INIT;
    return nullptr;
  }
  return gModule.read(fi, error);
}

int DateiWriteData(FileInfo *fi, char *buffer) {
  if (!gModule.loaded())
    return QXM_ERR_INTERFACE_INIT;
  return gModule.write(fi, buffer, QXM_FILE_DATA_VERSION);
}

char *DateiLoadAnyFile(FileInfo *fi, int *error) {
  int dummy = 0;
  if (!error)
    error = &dummy;
  char *buffer = nullptr;
  *error = 0;
  const int r = withPlugin(fi, 0, [&] {
    buffer = DateiReadData(fi, error);
    return *error;
  });
  if (r != 0)
    *error = r;
  else if (!buffer && *error == 0)
    *error = QXM_ERR_FILE_READ; // a plug-in that says nothing
  if (*error != 0 && buffer) {
    std::free(buffer);
    buffer = nullptr;
  }
  return buffer;
}

int DateiWriteAnyFile(FileInfo *fi, char *buffer) {
  return withPlugin(fi, 1, [&] { return DateiWriteData(fi, buffer); });
}

int GetSettingFileName(int typeCode, char *path) {
  const auto *entry = std::find_if(std::begin(kSettingsNames), std::end(kSettingsNames),
                                   [&](const SettingsName &s) { return s.typeCode == typeCode; });
  if (entry == std::end(kSettingsNames))
    return QXM_ERR_BAD_PARAMETER;
  sys::Result<sys::DataFolders> folders = sys::dataFolders();
  if (!folders)
    return QXM_ERR_FILE_WRITE;
  const std::string p = (folders->settings / entry->name).string();
  if (p.size() >= QXM_FILE_NAME_BYTES)
    return QXM_ERR_FILE_WRITE;
  std::memcpy(path, p.c_str(), p.size() + 1);
  return 0;
}

namespace {
FileInfo settingsFileInfo(int typeCode, int *r) {
  FileInfo fi{};
  fi.DeviceID = typeCode;
  fi.ParamType = QXM_PARAM_SETTINGS;
  fi.Version = QXM_FILE_DATA_VERSION;
  fi.ParSets = 1;
  *r = GetSettingFileName(typeCode, fi.FileName);
  return fi;
}
} // namespace

char *DateiLoadSettings(int typeCode) {
  int r = 0;
  FileInfo fi = settingsFileInfo(typeCode, &r);
  if (r < 0)
    return nullptr;
  int error = 0;
  return DateiLoadAnyFile(&fi, &error);
}

int DateiSaveSettings(int typeCode, char *record) {
  int r = 0;
  FileInfo fi = settingsFileInfo(typeCode, &r);
  if (r < 0)
    return r;
  if (!sys::createDataFolders())
    return QXM_ERR_FILE_WRITE;
  return DateiWriteAnyFile(&fi, record);
}

// ---- DateiImports answers --------------------------------------------------------------

DeviceInfo *ImportDateiGetDeviceInfo(int d, int paramType, float version) {
  if (d == QXM_TYPE_SETTINGS)
    return &Device2VELDRAInfo;
  if (isDriverCode(d))
    return gHooks.deviceGetDeviceInfo(d, currentAddr(), paramType, version);
  if (d == QXM_TYPE_SYSTEM)
    return &systemDevInfo;
  if (isInterfaceCode(d))
    return InterfaceGetDeviceInfo(d);
  return nullptr;
}

EnumInfo *ImportDateiGetEnumTypes(int d, int e, int *types, int *count) {
  return dateiImportGetEnumTypes(d, e, types, count);
}
ParInfo *ImportDateiGetParamInfo(int d, int p, int *count, float v) { return dateiImportGetParamInfo(d, p, count, v); }
const char *ImportDateiGetWord(int word) { return dateiImportWord(word); }

int ImportDateiSetDeviceInfo(int d, int paramType, int parSets, int parameters, float version) {
  if (isDriverCode(d))
    return gHooks.deviceSetDeviceInfo(d, paramType, parSets, parameters, version);
  if (d == QXM_TYPE_SYSTEM) {
    if (gHooks.systemSetDeviceInfo)
      gHooks.systemSetDeviceInfo();
    else
      resetSystemLists();
  }
  if (isInterfaceCode(d))
    return InterfaceSetDeviceInfo(d, paramType, parSets, parameters, version);
  // The settings record has nothing to adjust.
  return 0;
}

EnumInfo *dateiImportGetEnumTypes(int d, int e, int *types, int *count) {
  *count = 0;
  *types = QXM_ENUM_VALUES_16BIT;
  if (d == QXM_TYPE_SETTINGS) {
    switch (e) {
    case 0: return languageEnumList(count);
    case 1: *count = kInterfaceEnumCount; return interfaceEnumList;
    case 2: *count = kTimeZoneEnumCount; return timeZoneEnumList;
    default: return nullptr;
    }
  }
  if (d == QXM_TYPE_MELVA || d == QXM_TYPE_DRESK || d == QXM_TYPE_KIV)
    return gHooks.deviceGetEnumInfo(d, e, types, count);
  if (d == QXM_TYPE_SYSTEM)
    return gHooks.systemGetEnumInfo(e, types, count);
  return nullptr;
}

ParInfo *dateiImportGetParamInfo(int d, int paramType, int *count, float version) {
  if (d == QXM_TYPE_SETTINGS) {
    *count = paramQxManagerSize;
    return paramQxManagerList;
  }
  if (isDriverCode(d))
    return gHooks.deviceGetParsInfo(d, currentAddr(), paramType, count, version);
  if (d == QXM_TYPE_SYSTEM) {
    *count = systemParSize;
    return systemParInfo;
  }
  if (isInterfaceCode(d))
    return InterfaceGetParsInfo(d, paramType, count);
  return nullptr;
}

const char *dateiImportWord(int word) { return sprachGetWord(word); }

qxm::core::WordSource dateiHostWords() {
  qxm::core::WordSource w;
  w.word = &dateiImportWord;
  w.enumList = [](int d, int e, int *types, int *count) -> const EnumInfo * {
    return dateiImportGetEnumTypes(d, e, types, count);
  };
  return w;
}

} // namespace qxm::host
