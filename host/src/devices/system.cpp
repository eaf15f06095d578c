// System files and the trace copy from a master to a slave.
#include "qxm/host/system.h"

#include "qxm/host/datei.h"
#include "qxm/host/datei_records.h"
#include "qxm/host/err.h"
#include "qxm/host/imports.h"
#include "qxm/host/search.h"
#include "qxm/host/sprach.h"
#include "qxm/host/update.h"
#include <qxm/core/words.h>
#include "system_walk.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/typecodes.h>
#include <qxm/sys/files.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

// The parts of a system file's name: its folder, the name up to the first dot of the file
// name (a leading dot belongs to the name) and the extension from that dot on.
struct SystemName {
  fs::path folder;
  std::string file, stem, ext;
};
bool splitSystemName(const char *fileName, SystemName &n) {
  const fs::path system(fileName);
  n.folder = system.parent_path();
  n.file = system.filename().string();
  const std::size_t dot = n.file.find('.', 1);
  n.stem = dot == std::string::npos ? n.file : n.file.substr(0, dot);
  n.ext = dot == std::string::npos ? std::string() : n.file.substr(dot);
  return !n.stem.empty();
}

// The file name of device `index` ("Device_%03d" and the extension); false when it does not fit.
bool deviceFileName(const std::string &ext, int index, char (&file)[QXM_FILE_NAME_BYTES], int &len) {
  len = std::snprintf(file, sizeof file, "Device_%03d%s", index, ext.c_str());
  return len >= 0 && static_cast<std::size_t>(len) < sizeof file;
}

// Makes each device current in table order and runs op on its file while the results stay
// >= 0. The result of the last step; a path that cannot be made gives pathError. The files lie
// in the system's device folder, or in `into` when it is given.
int walkDeviceFiles(const FileInfo &fi, int r, int pathError, DeviceFileOp op, const fs::path *into = nullptr) {
  SystemName name;
  if (into && !splitSystemName(fi.FileName, name))
    return pathError;
  for (int i = 0; i < systemBusInfo.count && r >= 0; ++i) {
    walk::makeCurrent(i);
    char path[QXM_FILE_NAME_BYTES];
    systemSlaveFileName[0] = '\0';
    if (!into) {
      r = SetDeviceName(&fi, path, i) < 0 ? pathError : op(i, path);
      continue;
    }
    char file[QXM_FILE_NAME_BYTES];
    int len = 0;
    const std::string full = (*into / (deviceFileName(name.ext, i, file, len) ? file : "")).string();
    if (len <= 0 || full.size() >= QXM_FILE_NAME_BYTES) {
      r = pathError;
      continue;
    }
    std::memcpy(path, full.c_str(), full.size() + 1);
    std::memcpy(systemSlaveFileName, file, static_cast<std::size_t>(len) + 1);
    r = op(i, path);
  }
  return r;
}

// ---- the save as one set ----
//
// A system is saved into a new folder beside the device folder: the system file, every device
// file and a list of what they hold (the save's stamp). That folder then takes the device
// folder's place in one step (the two are exchanged), and the system file is moved from it
// onto its own place. A crash before the exchange leaves the old set whole; one after the move
// the new set; one in between leaves the new device folder, with the new system file still in
// it, beside the old system file: the next load finishes the move (the stamp names the stranded
// file), and refuses any other mix the stamp tells. Files in the device folder that are not the
// save's own (another system file's device files, the user's) go with it into the new folder.
// While the save runs it holds a WriterLock on its folders, so that no other process takes them
// for a killed save's.

constexpr const char *kStampHead = "QX-Manager system save 1";

// The stamp's name in the device folder, one for each system file that uses the folder.
std::string stampName(const SystemName &n) { return "." + n.file + ".save"; }

// Whether `name` is a device file of this system (of its extension).
bool ownDeviceFile(const std::string &name, const std::string &ext) {
  if (name.size() < 10 + ext.size() || name.compare(0, 7, "Device_") != 0 ||
      name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
    return false;
  const std::string number = name.substr(7, name.size() - 7 - ext.size());
  return number.size() >= 3 && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string hashOf(const fs::path &file) { return sha256File(file).value_or(std::string()); }

struct Stamp {
  std::string system;                         // the system file's digest
  std::map<std::string, std::string> devices; // device file name -> digest
};

bool readStamp(const fs::path &file, Stamp &stamp) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kStampHead)
    return false;
  while (std::getline(in, line)) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos)
      return false;
    const std::string what = line.substr(0, blank), digest = line.substr(blank + 1);
    if (what == "system")
      stamp.system = digest;
    else
      stamp.devices[what] = digest;
  }
  return !stamp.system.empty();
}

// The stamp of what a save wrote into `folder`.
bool writeStamp(const fs::path &folder, const SystemName &n) {
  std::ostringstream text;
  text << kStampHead << "\nsystem " << hashOf(folder / n.file) << "\n";
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (ownDeviceFile(name, n.ext))
      names.push_back(name);
  }
  if (ec)
    return false;
  std::sort(names.begin(), names.end());
  for (const std::string &name : names) {
    const std::string digest = hashOf(folder / name);
    if (digest.empty())
      return false;
    text << name << " " << digest << "\n";
  }
  return static_cast<bool>(sys::replaceFile(folder / stampName(n), text.str()));
}

void syncFolder(const fs::path &folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The new folder of a save in progress, and the one the old device folder goes to when the
// file system cannot exchange two folders in one step.
fs::path newFolder(const SystemName &n, long pid) { return n.folder / ("." + n.stem + ".save-" + std::to_string(pid)); }
fs::path oldFolder(const SystemName &n, long pid) { return n.folder / ("." + n.stem + ".old-" + std::to_string(pid)); }

// Whether `name` is the new or old folder of a save of this system by process pid.
bool saveFolderOf(const std::string &name, const SystemName &n, long &pid) {
  for (const char *kind : {".save-", ".old-"}) {
    const std::string prefix = "." + n.stem + kind;
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
      const std::string number = name.substr(prefix.size());
      if (number.size() <= 10 &&
          std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        pid = std::stol(number);
        return true;
      }
    }
  }
  return false;
}

// Empties and removes a folder of a save that is over. Its files are the save's own or second
// links of files that stay in the device folder; a folder in it is the user's and moves into the
// device folder (it stays where it is when the name is taken there).
void removeSaveFolder(const fs::path &save, const fs::path &devices) {
  std::error_code ec;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(save, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  for (const fs::path &e : entries) {
    struct stat st {};
    if (::lstat(e.c_str(), &st) != 0)
      continue;
    if (S_ISDIR(st.st_mode)) {
      if (!fs::exists(devices / e.filename(), ec))
        fs::rename(e, devices / e.filename(), ec);
    } else {
      ::unlink(e.c_str());
    }
  }
  fs::remove(save, ec); // only when empty
}

// The folders of saves of this system (of any process) beside the device folder, with their
// pids: folders of this user only.
std::vector<std::pair<fs::path, long>> saveFolders(const SystemName &n) {
  std::error_code ec;
  std::vector<std::pair<fs::path, long>> found;
  for (fs::directory_iterator it(n.folder.empty() ? fs::path(".") : n.folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    long pid = 0;
    struct stat st {};
    if (saveFolderOf(it->path().filename().string(), n, pid) && ::lstat(it->path().c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode) && st.st_uid == ::geteuid())
      found.emplace_back(it->path(), pid);
  }
  return found;
}

// What killed saves of this system left: their folders, when their process has ended (this
// process runs no save while this is asked: its own are left over too).
void removeStaleSaveFolders(const SystemName &n, const fs::path &devices) {
  for (const auto &[folder, pid] : saveFolders(n))
    if (sys::leftByEndedProcess(folder, pid, true))
      removeSaveFolder(folder, devices);
}

// Gives the new folder what the device folder holds that is not this save's own: files as
// second links (the device folder keeps them until the exchange), folders are noted to follow
// after it. False when a file cannot be carried over.
bool carryOver(const fs::path &devices, const fs::path &save, const SystemName &n) {
  std::error_code ec;
  if (!fs::is_directory(devices, ec))
    return true;
  for (fs::directory_iterator it(devices, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (ownDeviceFile(name, n.ext) || name == stampName(n) || name == n.file)
      continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0)
      return false;
    if (S_ISDIR(st.st_mode))
      continue;
    if (::link(it->path().c_str(), (save / name).c_str()) != 0) {
      fs::copy(it->path(), save / name, fs::copy_options::copy_symlinks, ec);
      if (ec)
        return false;
    }
  }
  return !ec;
}

// The new folder takes the device folder's place, then the system file its own. 0 or a write error.
int putSetInPlace(const fs::path &save, const fs::path &devices, const SystemName &n) {
  const fs::path system = n.folder / n.file;
  const long pid = static_cast<long>(::getpid());
  // The old device folder takes this save's name (or its own old name): it is this save's too
  // until it is emptied.
  const sys::WriterLock oldLock(devices);
  struct stat st {};
  fs::path old;
  if (::lstat(devices.c_str(), &st) != 0) {
    if (errno != ENOENT || ::rename(save.c_str(), devices.c_str()) != 0)
      return QXM_ERR_FILE_WRITE;
  } else {
    if (!S_ISDIR(st.st_mode))
      return QXM_ERR_FILE_WRITE;
    if (::renameat2(AT_FDCWD, save.c_str(), AT_FDCWD, devices.c_str(), RENAME_EXCHANGE) == 0) {
      old = save;
    } else {
      // A file system that cannot exchange: the old folder steps aside first. A crash between
      // the two leaves no device folder, and a load fails on the first device file.
      old = oldFolder(n, pid);
      if (::rename(devices.c_str(), old.c_str()) != 0)
        return QXM_ERR_FILE_WRITE;
      if (::rename(save.c_str(), devices.c_str()) != 0) {
        ::rename(old.c_str(), devices.c_str());
        return QXM_ERR_FILE_WRITE;
      }
    }
  }
  syncFolder(n.folder.empty() ? fs::path(".") : n.folder);
  const int moved = ::rename((devices / n.file).c_str(), system.c_str());
  syncFolder(devices);
  syncFolder(n.folder.empty() ? fs::path(".") : n.folder);
  if (!old.empty())
    removeSaveFolder(old, devices);
  return moved == 0 ? 0 : QXM_ERR_FILE_WRITE;
}

// The text a refused mixed set adds to the error message.
std::string mixedSetText(const std::string &file) {
  const char *word = sprachGetWord(LW(2950));
  const std::string text =
      word && *word ? word
                    : "Systemdatei und Geraetedateien stammen aus zwei Speichervorgaengen (Speichern unterbrochen)";
  return text + ": " + file;
}

// Whether the system file and its device files are of one save. True for a folder without a
// stamp (saved by earlier versions), and for one whose device files are no longer the ones its
// stamp names or whose system file is newer than its stamp (both written since by a program
// that writes no stamp). False only for what an interrupted save leaves: the stamp's device
// files beside an older system file that is not the stamp's.
bool oneSave(const SystemName &n, const fs::path &devices) {
  const fs::path stampFile = devices / stampName(n);
  Stamp stamp;
  std::error_code ec;
  if (!fs::exists(stampFile, ec) || !readStamp(stampFile, stamp))
    return true;
  const fs::path system = n.folder / n.file;
  if (hashOf(system) == stamp.system)
    return true;
  for (const auto &[name, digest] : stamp.devices)
    if (hashOf(devices / name) != digest)
      return true;
  const auto systemTime = fs::last_write_time(system, ec);
  const auto stampTime = fs::last_write_time(stampFile, ec);
  return !ec && systemTime > stampTime;
}

// Finishes a save that was killed after its device folder took its place and before its system
// file did: the new set is whole in the device folder, its system file still in it. Only when
// that stranded file and every device file are the ones the stamp names, the system file in
// place (if any) is older than the stamp and not the stamp's, and no save of this system runs.
// True when the system file was moved into place.
bool finishInterruptedSave(const SystemName &n, const fs::path &devices) {
  const fs::path stranded = devices / n.file, system = n.folder / n.file, stampFile = devices / stampName(n);
  struct stat st {};
  Stamp stamp;
  std::error_code ec;
  if (::lstat(stranded.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !readStamp(stampFile, stamp) ||
      hashOf(stranded) != stamp.system)
    return false;
  for (const auto &[name, digest] : stamp.devices)
    if (hashOf(devices / name) != digest)
      return false;
  if (fs::exists(system, ec) || ec) {
    const auto systemTime = fs::last_write_time(system, ec);
    const auto stampTime = fs::last_write_time(stampFile, ec);
    if (ec || systemTime > stampTime || hashOf(system) == stamp.system)
      return false;
  }
  for (const auto &[folder, pid] : saveFolders(n))
    if (sys::heldByAWriter(folder))
      return false; // a save of another process is between the two steps right now
  if (::rename(stranded.c_str(), system.c_str()) != 0)
    return false;
  syncFolder(devices);
  syncFolder(n.folder.empty() ? fs::path(".") : n.folder);
  // What the save would have done next: the old device folder goes, the user's folders in it
  // come back.
  removeStaleSaveFolders(n, devices);
  return true;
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
  SystemName name;
  if (!splitSystemName(fi->FileName, name))
    return QXM_ERR_FILE_WRITE;
  const fs::path folder = name.folder / name.stem;
  char file[QXM_FILE_NAME_BYTES];
  int len = 0;
  if (!deviceFileName(name.ext, index, file, len))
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
  FileInfo fi = systemFileInfo();
  if (!setFileName(fi, fileName))
    return QXM_ERR_FILE_WRITE;
  // The name first (the user picks it when none was given): the whole set is written beside it.
  if (std::strcmp(fi.FileName, " ") == 0) {
    const int chosen = DateiSelectFile(DateiGetMask(), fi.FileName, 1);
    if (chosen <= 0) {
      walk::setCursorPanel();
      return chosen == 0 ? 1 : QXM_ERR_FILE_WRITE;
    }
  }
  SystemName name;
  if (!splitSystemName(fi.FileName, name))
    return QXM_ERR_FILE_WRITE;
  const fs::path devices = name.folder / name.stem;
  const fs::path save = newFolder(name, static_cast<long>(::getpid()));
  FileInfo staged = fi;
  const std::string stagedName = (save / name.file).string();
  if (stagedName.size() >= sizeof staged.FileName)
    return QXM_ERR_FILE_WRITE;
  std::memcpy(staged.FileName, stagedName.c_str(), stagedName.size() + 1);
  removeStaleSaveFolders(name, devices);
  std::error_code ec;
  if (!fs::create_directory(save, ec) || ec)
    return QXM_ERR_FILE_WRITE;
  const sys::WriterLock saveLock(save);
  struct stat old {};
  if (::stat(devices.c_str(), &old) == 0 && S_ISDIR(old.st_mode))
    ::chmod(save.c_str(), old.st_mode & 07777);

  int r = 0;
  {
    // Every file is written whole into the new folder, which goes into place at the end.
    auto buffer = std::make_unique<char[]>(kSystemRecordBytes);
    systemConfigToBuffer(&systemBusInfo, buffer.get());
    r = DateiWriteAnyFile(&staged, buffer.get());
    systemSetDeviceInfo();
    buffer.reset();
    walk::setCursorPanel();
    if (r >= 0 && r != 1) {
      // A Kiv 61850 keeps its data behind its web page: it has no parameter set, and its place
      // gets an empty file, so that a load tells it from a Kiv whose file went missing (the
      // system record keeps only the family). A device without its family's plug-in has no
      // driver to write its set: it gets no file.
      r = walkDeviceFiles(
          fi, r, QXM_ERR_FILE_WRITE,
          [](int index, const char *path) {
            if (walk::driverless(index))
              return 0;
            if (walk::ethernetOnly(index))
              return sys::replaceFile(path, std::string_view()) ? 0 : QXM_ERR_FILE_WRITE;
            return DeviceSaveParsFile(systemBusInfo.entries[index].DeviceID, 0, path);
          },
          &save);
    }
  }
  // A failed save puts nothing into place: the old set stays whole.
  if (r >= 0 && r != 1 && (!writeStamp(save, name) || !carryOver(devices, save, name)))
    r = QXM_ERR_FILE_WRITE;
  if (r < 0 || r == 1) {
    removeSaveFolder(save, devices);
    return r;
  }
  syncFolder(save);
  const int placed = putSetInPlace(save, devices, name);
  return placed < 0 ? placed : r;
}

int systemLoadParsFile(const char *fileName) {
  const DateiHold plugin; // one load of the file plug-in for the record and every device file
  FileInfo fi = systemFileInfo();
  if (!setFileName(fi, fileName))
    return QXM_ERR_FILE_READ;
  const std::unique_ptr<SystemBusInfo> kept = walk::keepTable();
  // A save killed between its two last steps is finished first (also when it was the first save
  // of the system, which left no system file in place).
  if (SystemName name; fileName && splitSystemName(fileName, name))
    finishInterruptedSave(name, name.folder / name.stem);
  int r = 0;
  char *buffer = DateiLoadAnyFile(&fi, &r);
  if (r < 0 || buffer == nullptr)
    return r;
  // A set whose system file and device files come from two saves is refused whole, unless it is
  // what an interrupted save left in a file the user picked: then the save is finished and the
  // file read again.
  if (SystemName name; splitSystemName(fi.FileName, name) && !oneSave(name, name.folder / name.stem)) {
    std::free(buffer);
    systemSetDeviceInfo();
    if (fileName || !finishInterruptedSave(name, name.folder / name.stem)) {
      errorSaveMessage(mixedSetText(name.file));
      return QXM_ERR_FILE_FORMAT;
    }
    buffer = DateiLoadAnyFile(&fi, &r);
    if (r < 0 || buffer == nullptr)
      return r;
  }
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
