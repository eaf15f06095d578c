// System files and the trace copy from a master to a slave.
#include "qxm/host/system.h"

#include "qxm/host/datei.h"
#include "qxm/host/datei_records.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/search.h"
#include "system_walk.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/typecodes.h>
#include <qxm/sys/files.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace qxm::host {

char systemSlaveFileName[QXM_FILE_NAME_BYTES] = "";

namespace {

namespace fs = std::filesystem;

constexpr int kLists = 4;

void setListCounts(int n) {
  for (int i = 1; i < systemParSize; ++i)
    systemParInfo[i].TypeWord = static_cast<std::uint16_t>(((n & 0xFF) << 8) | (systemParInfo[i].TypeWord & 0xFF));
}

int listStride() { return systemParInfo[1].TypeWord >> 8; }

// The file keeps each device's family and place, not its variant or its name: a device that
// stands where the table had the same device of that family keeps what the table knew of it,
// so that a system saved and loaded again names every device as before.
void keepNames(const SystemBusInfo &kept) {
  const int n = std::min<int>(systemBusInfo.count, kept.count);
  for (int i = 0; i < n; ++i) {
    BusInfo &e = systemBusInfo.entries[i];
    const BusInfo &k = kept.entries[i];
    if ((k.DeviceID & 0xFF) != (e.DeviceID & 0xFF) || k.BusAddr != e.BusAddr || k.MasterAddr != e.MasterAddr)
      continue;
    // A Kiv 61850 comes back as the Kiv its file was saved from.
    if (k.DeviceID != QXM_TYPE_KIV_61850)
      e.DeviceID = k.DeviceID;
    std::memcpy(e.Description, k.Description, sizeof e.Description);
  }
}

// The table as it was before the load in progress (null outside a load).
const SystemBusInfo *gTableBeforeLoad = nullptr;

// Whether the table before the load held a Kiv 61850 at the place of entry i (same family, bus
// address and master address).
bool keptAs61850(int i) {
  if (!gTableBeforeLoad || i >= gTableBeforeLoad->count)
    return false;
  const BusInfo &e = systemBusInfo.entries[i];
  const BusInfo &k = gTableBeforeLoad->entries[i];
  return k.DeviceID == QXM_TYPE_KIV_61850 && (e.DeviceID & 0xFF) == QXM_TYPE_KIV && k.BusAddr == e.BusAddr &&
         k.MasterAddr == e.MasterAddr;
}

FileInfo systemFileInfo() {
  FileInfo fi{};
  fi.DeviceID = QXM_TYPE_SYSTEM;
  fi.ParamType = QXM_PARAM_SET;
  fi.Version = QXM_FILE_DATA_VERSION;
  fi.ParSets = 1;
  return fi;
}

// The given name, or a blank that lets the user pick; false when the name does not fit.
bool setFileName(FileInfo &fi, const char *fileName) {
  const char *name = fileName ? fileName : " ";
  if (std::strlen(name) >= sizeof fi.FileName)
    return false;
  std::strcpy(fi.FileName, name);
  return true;
}

using DeviceFileOp = int (*)(int index, const char *path);

// Makes each device current in table order and runs op on its file while the results stay
// >= 0. The result of the last step; a path that cannot be made gives pathError.
int walkDeviceFiles(const FileInfo &fi, int r, int pathError, DeviceFileOp op) {
  for (int i = 0; i < systemBusInfo.count && r >= 0; ++i) {
    walk::makeCurrent(i);
    char path[QXM_FILE_NAME_BYTES];
    systemSlaveFileName[0] = '\0';
    r = SetDeviceName(&fi, path, i) < 0 ? pathError : op(i, path);
  }
  return r;
}

} // namespace

SystemHooks &systemHooks() {
  static SystemHooks hooks;
  return hooks;
}

void systemConfigToBuffer(const SystemBusInfo *t, char *buffer) {
  const int n = t->count;
  const std::uint16_t count = static_cast<std::uint16_t>(n);
  std::memcpy(buffer, &count, sizeof count);
  auto *lists = reinterpret_cast<unsigned char *>(buffer + 2);
  for (int i = 0; i < n; ++i) {
    const BusInfo &e = t->entries[i];
    const int fields[kLists] = {e.DeviceID, e.BusAddr, e.MasterID, e.MasterAddr};
    for (int l = 0; l < kLists; ++l)
      lists[l * n + i] = static_cast<unsigned char>(fields[l] & 0xFF);
  }
  // An empty table still writes one value per list (a count of 0 stands for one element).
  if (n == 0)
    std::memset(lists, 0, kLists);
  setListCounts(n);
}

int systemBufferToConfig(SystemBusInfo *t, const char *buffer) {
  std::uint16_t n = 0;
  std::memcpy(&n, buffer, sizeof n);
  const int stride = listStride();
  if (n > kBusMaxDevices || (n > 0 && stride < n))
    return QXM_ERR_FILE_FORMAT;
  const auto *lists = reinterpret_cast<const unsigned char *>(buffer + 2);
  auto fresh = std::make_unique<SystemBusInfo>();
  for (int i = 0; i < n; ++i) {
    BusInfo &e = fresh->entries[i];
    e.DeviceID = lists[i];
    e.BusAddr = lists[stride + i];
    e.MasterID = lists[2 * stride + i];
    e.MasterAddr = lists[3 * stride + i];
    e.Version = 1;
    e.Contact = 0;
  }
  fresh->count = n;
  // A short or cut list (the reader repeats its last value, or leaves zeros) gives devices
  // that share an address, slaves without their master or no type: not a system.
  if (systemCheckTable(*fresh) < 0)
    return QXM_ERR_FILE_FORMAT;
  t->count = n;
  std::memcpy(t->entries, fresh->entries, sizeof t->entries);
  if (t == &systemBusInfo)
    systemTableChanged();
  return 0;
}

int systemSetDeviceInfo() {
  setListCounts(kSystemListMax);
  return 0;
}

int SetDeviceName(const FileInfo *fi, char *path, int index) {
  if (std::memchr(fi->FileName, 0, sizeof fi->FileName) == nullptr)
    return QXM_ERR_FILE_WRITE;
  const fs::path system(fi->FileName);
  const std::string name = system.filename().string();
  // The name part ends at the first dot of the file name; a leading dot belongs to the name.
  const std::size_t dot = name.find('.', 1);
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  if (stem.empty())
    return QXM_ERR_FILE_WRITE;
  const fs::path folder = system.parent_path() / stem;
  char file[QXM_FILE_NAME_BYTES];
  const int len = std::snprintf(file, sizeof file, "Device_%03d%s", index, ext.c_str());
  if (len < 0 || static_cast<std::size_t>(len) >= sizeof file)
    return QXM_ERR_FILE_WRITE;
  const std::string full = (folder / file).string();
  if (full.size() >= QXM_FILE_NAME_BYTES)
    return QXM_ERR_FILE_WRITE;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec)
      return QXM_ERR_FILE_WRITE;
  }
  std::memcpy(path, full.c_str(), full.size() + 1);
  std::memcpy(systemSlaveFileName, file, static_cast<std::size_t>(len) + 1);
  return 0;
}

int systemSaveParsFile(const char *fileName) {
  const DateiHold plugin; // one load of the file plug-in for the record and every device file
  // Every file is written beside its place and all go into place at the end, each whole: the
  // disk is waited for once a file and once a folder, not twice a file.
  DateiBatch batch;
  FileInfo fi = systemFileInfo();
  if (!setFileName(fi, fileName))
    return QXM_ERR_FILE_WRITE;
  auto buffer = std::make_unique<char[]>(kSystemRecordBytes);
  systemConfigToBuffer(&systemBusInfo, buffer.get());
  int r = DateiWriteAnyFile(&fi, buffer.get());
  systemSetDeviceInfo();
  buffer.reset();
  walk::setCursorPanel();
  if (r == 1 || r < 0) {
    batch.commit();
    return r;
  }
  // A Kiv 61850 keeps its data behind its web page: it has no parameter set, and its place
  // gets an empty file, so that a load tells it from a Kiv whose file went missing (the system
  // record keeps only the family). A device without its family's plug-in has no driver to
  // write its set. Neither leaves a file of an earlier system at its place to be loaded.
  r = walkDeviceFiles(fi, r, QXM_ERR_FILE_WRITE, [](int index, const char *path) {
    if (walk::driverless(index)) {
      std::error_code ec;
      fs::remove(path, ec);
      return ec ? QXM_ERR_FILE_WRITE : 0;
    }
    if (walk::ethernetOnly(index))
      return sys::replaceFile(path, std::string_view()) ? 0 : QXM_ERR_FILE_WRITE;
    return DeviceSaveParsFile(systemBusInfo.entries[index].DeviceID, 0, path);
  });
  // The files written before a failure go into place as they did one by one; the walk's own
  // failure is the one reported.
  const int placed = batch.commit();
  return r < 0 ? r : placed < 0 ? placed : r;
}

int systemLoadParsFile(const char *fileName) {
  const DateiHold plugin; // one load of the file plug-in for the record and every device file
  FileInfo fi = systemFileInfo();
  if (!setFileName(fi, fileName))
    return QXM_ERR_FILE_READ;
  const std::unique_ptr<SystemBusInfo> kept = walk::keepTable();
  int r = 0;
  char *buffer = DateiLoadAnyFile(&fi, &r);
  if (r < 0 || buffer == nullptr)
    return r;
  const int converted = systemBufferToConfig(&systemBusInfo, buffer);
  std::free(buffer);
  systemSetDeviceInfo();
  if (converted < 0)
    return converted;
  if (BusIndex >= systemBusInfo.count)
    BusIndex = 0;
  keepNames(*kept);
  systemGetBusInfo();

  systemSlaveFileName[0] = '\0';
  if (systemCompare(kept.get()) != 0)
    r = walk::createNewSystem();
  walk::setCursorPanel();
  // A Kiv 61850 is saved with an empty file and comes back as a Kiv: a Kiv with an empty file
  // keeps what its driver holds. A device the table held as a Kiv 61850 before the load may also
  // come without one (systems saved before the empty file left none). A device without its family's
  // plug-in has no driver to take a file. Any other device, a Kiv too, needs its file: a
  // missing one stops the load.
  gTableBeforeLoad = kept.get();
  r = walkDeviceFiles(fi, r, QXM_ERR_FILE_READ, [](int index, const char *path) {
    if (walk::driverless(index))
      return 0;
    std::error_code ec;
    if (keptAs61850(index) && !fs::exists(path, ec) && !ec)
      return 0;
    if ((systemBusInfo.entries[index].DeviceID & 0xFF) == QXM_TYPE_KIV && fs::is_regular_file(path, ec) &&
        fs::file_size(path, ec) == 0 && !ec)
      return 0;
    int parType = 0;
    const int rc = DeviceLoadParsFile(systemBusInfo.entries[index].DeviceID, 0, path, &parType);
    // The device's name is in its file: the tree shows it as a read would.
    if (rc >= 0)
      importsHooks().setTreeItemText(index, 1);
    return rc;
  });
  gTableBeforeLoad = nullptr;
  // The failing device file's name goes with the next error message.
  if (r < 0 && systemSlaveFileName[0] != '\0')
    errorSaveMessage(systemSlaveFileName);
  return r;
}

int systemCopyTrace(int index) {
  if (index < 0)
    index = BusIndex;
  if (index >= systemBusInfo.count)
    return QXM_ERR_BAD_PARAMETER;
  const BusInfo &e = systemBusInfo.entries[index];
  if (e.MasterID == 0)
    return QXM_ERR_SOFTWARE;
  const int a = FullAddr(index);
  const int size = DeviceGetParSize(e.MasterID, a, QXM_PARAM_TRACE, kDeviceDataVersion);
  if (size < 0)
    return size;
  if (size == 0)
    return QXM_ERR_SOFTWARE; // the master describes no trace: no buffer for it to fill
  const DeviceInfo *master = DeviceGetDeviceInfo(e.MasterID, a, QXM_PARAM_TRACE, kDeviceDataVersion);
  if (master == nullptr)
    return QXM_ERR_SOFTWARE;
  const int sets = master->ParSets;
  // Two spare sets, as the drivers expect room beyond the sets they fill.
  const std::size_t bytes = static_cast<std::size_t>(size) * (static_cast<std::size_t>(sets) + 2);
  std::unique_ptr<char, decltype(&std::free)> buffer(static_cast<char *>(std::calloc(bytes, 1)), &std::free);
  if (!buffer)
    return QXM_ERR_NO_MEMORY;
  int r = DeviceGetParsFromPanel(e.MasterID, e.BusAddr, QXM_PARAM_TRACE, buffer.get(), kDeviceDataVersion);
  if (r < 0)
    return r;
  DeviceInfo *slave = DeviceGetDeviceInfo(e.DeviceID, a, QXM_PARAM_MEASURED, kDeviceDataVersion);
  if (slave == nullptr)
    return QXM_ERR_SOFTWARE;
  slave->ParSets = static_cast<std::uint16_t>(sets);
  DeviceDispParPanel(e.DeviceID, FullAddr(index), QXM_PARAM_MEASURED);
  return DeviceSetParsToPanel(e.DeviceID, 1, QXM_PARAM_MEASURED, buffer.get(), kDeviceDataVersion);
}

} // namespace qxm::host
