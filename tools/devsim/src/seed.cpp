// qxm-seed-settings: writes the program settings file (interface TCP) and TCPSettings.txt
// pointing at a simulator, each only when absent, so that `make run` finds devices on the
// first bus search. The files are written by the text parameter-file writer against the
// host's descriptions of the two records (the TCP one from the host's interface layer).
#include <qxm/abi/file.h>
#include <qxm/abi/interface.h>
#include <qxm/abi/params.h>
#include <qxm/fileformat/zeilen.h>
#include <qxm/host/interface.h>
#include <qxm/sys/language.h>
#include <qxm/sys/paths.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Element codes used by the two records.
constexpr uint16_t kWord = 2, kEnum = 0x80;

// Program settings (type code 0, kind 2): language, interface, time zone as enumeration
// types 0-2, then the temperature unit and the date format.
DeviceInfo g_programInfo = {0, 3, 1, 2, 2};
ParInfo g_programList[] = {{kEnum | 0, 1}, {kEnum | 1, 50}, {kEnum | 2, 616}, {kWord, 253}, {kWord, 45}};
const EnumInfo g_languages[] = {{7, 3}, {9, 4}, {10, 7}, {12, 5}, {16, 6}, {10, 7}, {19, 8}, {25, 967}, {29, 9}};
const EnumInfo g_interfaces[] = {{0, 139}, {1, 141}, {2, 142}, {3, 973}};
const EnumInfo g_timeZones[] = {{0, 659}, {1, 660}};

// The TCP settings record (type code 512) is described by the host's interface layer.

std::vector<std::string> g_words;  // g_words[n] is language word n

DeviceInfo* getDeviceInfo(int id, int, float) {
  return id == 0 ? &g_programInfo : qxm::host::InterfaceGetDeviceInfo(id);
}

EnumInfo* getEnumTypes(int id, int type, int* types, int* count) {
  if (id != 0) return nullptr;
  *types = 3;
  struct List {
    const EnumInfo* e;
    int n;
  } lists[] = {{g_languages, 9}, {g_interfaces, 4}, {g_timeZones, 2}};
  if (type < 0 || type > 2) return nullptr;
  *count = lists[type].n;
  return const_cast<EnumInfo*>(lists[type].e);
}

ParInfo* getParamInfo(int id, int paramType, int* count, float) {
  if (id == 0) return *count = 5, g_programList;
  return qxm::host::InterfaceGetParsInfo(id, paramType, count);
}

const char* getWord(int w) {
  return w >= 1 && static_cast<size_t>(w) < g_words.size() ? g_words[static_cast<size_t>(w)].c_str() : "";
}

int setDeviceInfo(int, int, int, int, float) { return 0; }

bool loadWords(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  g_words.assign(1, "");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    g_words.push_back(line);
  }
  return true;
}

// One settings record (kind 2, one set, version 1.34) in the file at `path`.
FileInfo settingsFile(const fs::path& path, int deviceId) {
  FileInfo fi{};
  fi.DeviceID = deviceId;
  fi.ParamType = 2;
  fi.Version = 1.34f;
  fi.ParSets = 1;
  std::snprintf(fi.FileName, sizeof fi.FileName, "%s", path.c_str());
  return fi;
}

int writeIfAbsent(const fs::path& path, int deviceId, const void* record, const qxm::zeilen::Host& host) {
  if (fs::exists(path)) {
    std::printf("kept %s\n", path.c_str());
    return 0;
  }
  FileInfo fi = settingsFile(path, deviceId);
  int rc = qxm::zeilen::fileWriteFile(&fi, static_cast<const uint8_t*>(record), 1.34f, host);
  if (rc < 0) std::fprintf(stderr, "qxm-seed-settings: cannot write %s (%d)\n", path.c_str(), rc);
  else std::printf("wrote %s\n", path.c_str());
  return rc;
}

// Reads a settings file back through the reader; false when absent or unreadable.
bool readBack(const fs::path& path, int deviceId, void* record, size_t size, const qxm::zeilen::Host& host) {
  if (!fs::exists(path)) return false;
  FileInfo fi = settingsFile(path, deviceId);
  int error = 0;
  uint8_t* buf = qxm::zeilen::fileReadFile(&fi, &error, host);
  if (!buf) return false;
  std::memcpy(record, buf, size);
  std::free(buf);
  return true;
}

std::string hostOf(const TcpSettings& tcp) { return std::string(tcp.Host, strnlen(tcp.Host, sizeof tcp.Host)); }

// The port of an existing TCPSettings.txt when it names this machine, else 0.
int storedLocalPort(const fs::path& path, const qxm::zeilen::Host& host) {
  TcpSettings tcp;
  if (!readBack(path, QXM_TYPE_IF_TCP, &tcp, sizeof tcp, host)) return 0;
  std::string h = hostOf(tcp);
  return (h == "127.0.0.1" || h == "localhost") && tcp.Port > 0 && tcp.Port < 65536 ? tcp.Port : 0;
}

// Both files as the program will read them: "program LANG IF TZ TEMP DATE" and
// "tcp HOST PORT TIMEOUT FIRST LAST".
void show(const fs::path& settings, const qxm::zeilen::Host& host) {
  uint16_t p[5];
  if (readBack(settings / "QX-Manager_V2.txt", 0, p, sizeof p, host))
    std::printf("program %u %u %u %u %u\n", p[0], p[1], p[2], p[3], p[4]);
  TcpSettings t;
  if (readBack(settings / "TCPSettings.txt", QXM_TYPE_IF_TCP, &t, sizeof t, host))
    std::printf("tcp %s %d %d %u %u\n", hostOf(t).c_str(), static_cast<int>(t.Port), static_cast<int>(t.TimeoutMs),
                static_cast<unsigned>(t.FirstUnit), static_cast<unsigned>(t.LastUnit));
}

int languageForFile() {
  int id = qxm::sys::systemLanguageId();
  for (const auto& e : g_languages)
    if (e.Value == id) return id;
  return qxm::sys::kLanguageEnglish;
}

}  // namespace

int main(int argc, char** argv) {
  std::string language;
  int port = 0;
  bool printPort = false, showFiles = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--stored-port") printPort = true;
    else if (a == "--show") showFiles = true;
    else if (a == "--port" && i + 1 < argc) port = std::atoi(argv[++i]);
    else if (a == "--language" && i + 1 < argc) language = argv[++i];
  }
  if ((!printPort && !showFiles && (port < 1 || port > 65535)) || language.empty()) {
    std::fprintf(stderr,
                 "usage: qxm-seed-settings --language LangENGLISH.txt (--port N | --stored-port | --show)\n"
                 "  --port N       writes the settings files that are absent, TCP to 127.0.0.1:N\n"
                 "  --stored-port  prints the port of TCPSettings.txt when it names 127.0.0.1, else 0\n"
                 "  --show         prints both records as the program reads them\n");
    return 2;
  }
  if (!loadWords(language)) {
    std::fprintf(stderr, "qxm-seed-settings: cannot read %s\n", language.c_str());
    return 2;
  }
  auto folders = qxm::sys::createDataFolders();
  if (!folders) {
    std::fprintf(stderr, "qxm-seed-settings: no data folder\n");
    return 2;
  }
  const fs::path settings = folders.value().settings;
  DateiImports imports{getDeviceInfo, getEnumTypes, getParamInfo, getWord, setDeviceInfo, 0};
  qxm::zeilen::Host host(imports);
  if (showFiles) {
    show(settings, host);
    return 0;
  }
  if (printPort) {
    std::printf("%d\n", storedLocalPort(settings / "TCPSettings.txt", host));
    return 0;
  }

  // language, interface TCP, local time, degrees Celsius, DD.MM.YY
  const uint16_t program[5] = {static_cast<uint16_t>(languageForFile()), QXM_IF_TCP, 1, 134, 0};
  TcpSettings tcp{};
  tcp.Port = port;
  tcp.TimeoutMs = 1000;
  tcp.FirstUnit = 1;
  tcp.LastUnit = 32;
  std::snprintf(tcp.Host, sizeof tcp.Host, "%s", "127.0.0.1");
  int rc = writeIfAbsent(settings / "QX-Manager_V2.txt", 0, program, host);
  int rc2 = writeIfAbsent(settings / "TCPSettings.txt", QXM_TYPE_IF_TCP, &tcp, host);
  return rc < 0 || rc2 < 0 ? 1 : 0;
}
