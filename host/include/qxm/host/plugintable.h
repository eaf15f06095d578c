#pragma once
// The one table of device type codes: the model name of each code and the file of the
// plug-in that serves it (driver plug-ins by family, interface plug-ins by interface type).
// File names carry the platform's extension (".so"); every loader takes them from here.
#include <filesystem>
#include <vector>

namespace qxm::host {

// The file the unknown codes map to.
inline constexpr const char *kNoDriverFileName = "NulvTreiber.so";

struct PluginTypeEntry {
  int typeCode;
  const char *name;     // model name text; nullptr when the code has none
  const char *fileName; // plug-in file name in the program folder
};

// The plug-in file name of a type code; never nullptr (unknown codes: kNoDriverFileName).
const char *DeviceGetDllFileName(int DeviceID);
// The model name text of a type code, nullptr when it has none.
const char *DeviceGetName(int DeviceID);
// The path of a plug-in file: the program folder and the file name.
std::filesystem::path pluginPath(const char *fileName);
// Whether the plug-in file of a type code lies in the program folder: 1 it does, 0 it does
// not, -1 it cannot be told (too many files open).
int DeviceDllExists(int DeviceID);
// The existence test behind DeviceDllExists, on any path: 1, 0 or -1 as there.
int FileExist(const std::filesystem::path &path);

// Interface types 0..3 (QxmInterfaceType) and their type codes 256 x (type + 1).
inline constexpr int kInterfaceTypes = 4;
// 256 x (type + 1); -1 for a type outside 0..3.
int InterfaceTypeCode(int type);
// The interface type of a type code 256/512/768/1024; -1 for any other code.
int InterfaceTypeOfCode(int typeCode);
// The texts of an interface type in the settings panel's list and in the interface menu;
// nullptr for a type outside 0..3.
const char *InterfaceListText(int type);
const char *InterfaceMenuText(int type);
// The interface types whose plug-in file lies in the program folder, in type order: the
// choices the settings panel lists and the interface menu shows.
std::vector<int> InterfaceInstalledTypes();

} // namespace qxm::host
