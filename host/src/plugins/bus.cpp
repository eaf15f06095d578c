#include "qxm/host/bus.h"

#include "qxm/sys/version.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace qxm::host {

SystemBusInfo systemBusInfo{};
int BusIndex = 0;

namespace {

BusInfo &entry(int index) { return systemBusInfo.entries[index]; }
int count() { return systemBusInfo.count; }
bool inTable(int index) { return index >= 0 && index < count(); }
int family(int deviceID) { return deviceID & 0xFF; }

bool isMasterOnBus(int index) { return DeviceIsMaster(index) && entry(index).MasterAddr == 0; }

// Every request asks whether each device of the table was reached. Once all were, a device
// stays reached until entries enter or the table is replaced (systemTableChanged), so that
// answer is kept instead of walking the table per request. It also lapses when the count
// moved or the first or last entry is no longer reached: a table written over in place.
struct AllReached {
  bool known = false;
  int count = 0;
} allReached;

// The table's count when a bus comparison last matched it; -1 when none holds.
int busMatchedCount = -1;

// The derived lists follow the table entry by entry while it grows at its end (a search adds
// every device so) instead of being made again from the whole table after each entry. What
// that needs: whether the lists stand for the table's first `count` entries, and per address
// (a byte) how many masters on the bus sit there and how many entries stand behind it.
constexpr int kAddrs = 256;
struct Lists {
  bool valid = false;
  int count = 0;
  std::int16_t mastersAt[kAddrs] = {};
  std::int16_t behind[kAddrs] = {};
} lists;

bool inByte(int addr) { return addr >= 0 && addr < kAddrs; }

// Adds entry q, the table's last, to lists that stand for the entries before it; false (and
// nothing changed) where the lists would change other than at their ends, or an address lies
// outside a byte, which a new build of the lists takes care of.
bool appendToLists(int q) {
  SystemBusInfo &t = systemBusInfo;
  if (!lists.valid || lists.count != q)
    return false;
  const BusInfo &e = entry(q);
  const int a = e.MasterAddr;
  if (!inByte(a))
    return false;
  if (e.DeviceID == kMasterDeviceID && a == 0) {
    // A new master on the bus: last in the masters' list, with no entry behind it yet, and
    // itself behind no master at address 0.
    const int b = e.BusAddr;
    if (!inByte(b) || b == 0 || lists.behind[b] > 0 || lists.mastersAt[0] > 0)
      return false;
    t.MasterIndex[t.MasterCount++] = q;
    ++lists.mastersAt[b];
  } else if (lists.mastersAt[a] > 0) {
    // Behind the last master: the end of the slaves' list (while it has room).
    if (lists.mastersAt[a] != 1 || entry(t.MasterIndex[t.MasterCount - 1]).BusAddr != a)
      return false;
    if (t.SlaveCount < kBusTableSize) {
      t.SlaveIndex[t.SlaveCount] = q;
      t.SlaveMaster[t.SlaveCount] = t.MasterCount - 1;
      ++t.SlaveCount;
    }
  }
  ++lists.behind[a];
  lists.count = q + 1;
  return true;
}

bool allReachedStillHolds() {
  const int n = count();
  return allReached.known && allReached.count == n && (n == 0 || (entry(0).Contact == 1 && entry(n - 1).Contact == 1));
}

} // namespace

void systemTableChanged() {
  allReached.known = false;
  busMatchedCount = -1;
  lists.valid = false;
}

void systemBusMatched() { busMatchedCount = count(); }
bool systemBusMatchHolds() { return busMatchedCount >= 0 && busMatchedCount == count(); }
void systemInterfaceChanged() { busMatchedCount = -1; }

BusHooks &busHooks() {
  static BusHooks hooks;
  return hooks;
}

int CalcFullAddr(int index, int masterAddr, int busAddr) { return ((index + 1) << 16) + (masterAddr << 8) + busAddr; }

int FullAddr(int index) {
  if (index < 0 || index >= kBusTableSize)
    return -1;
  return CalcFullAddr(index, entry(index).MasterAddr, entry(index).BusAddr);
}

int systemGetBusIndex(int fullAddr) {
  if (fullAddr < 0)
    return -1;
  // Drivers keep the full address a device was created with, so its index part goes stale
  // when an earlier entry is deleted. Bus and master address name the device; the index only
  // chooses between entries that share them.
  const int idx = fullAddr >> 16;
  const int busAddr = fullAddr & 0xFF;
  const int masterAddr = (fullAddr >> 8) & 0xFF;
  // Every request names its device this way: the entry at the index part, when it is still
  // that device, answers without a walk through the table.
  if (idx >= 1 && idx <= count() && entry(idx - 1).BusAddr == busAddr && entry(idx - 1).MasterAddr == masterAddr)
    return idx - 1;
  int first = -1;
  for (int i = 0; i < count(); ++i) {
    if (entry(i).BusAddr != busAddr || entry(i).MasterAddr != masterAddr)
      continue;
    if (idx - 1 == i)
      return i;
    if (first < 0)
      first = i;
  }
  return first;
}

int systemGetActualDeviceAddr() { return FullAddr(BusIndex); }

void systemSetDeviceID(int deviceID, int fullAddr) {
  const int i = systemGetBusIndex(fullAddr);
  if (i >= 0) {
    entry(i).DeviceID = deviceID;
    lists.valid = false; // a type may make a master or unmake one
  }
}

SystemBusInfo *systemGetBusInfo() {
  SystemBusInfo &t = systemBusInfo;
  const int n = std::min(count(), kBusTableSize);
  t.MasterCount = 0;
  std::fill(std::begin(lists.mastersAt), std::end(lists.mastersAt), 0);
  std::fill(std::begin(lists.behind), std::end(lists.behind), 0);
  for (int i = 0; i < n; ++i) {
    const BusInfo &e = entry(i);
    if (e.DeviceID == kMasterDeviceID && e.MasterAddr == 0) {
      t.MasterIndex[t.MasterCount++] = i;
      if (inByte(e.BusAddr))
        ++lists.mastersAt[e.BusAddr];
    }
    if (inByte(e.MasterAddr))
      ++lists.behind[e.MasterAddr];
  }
  lists.valid = true;
  lists.count = n;
  t.SlaveCount = 0;
  if (t.MasterCount == 0)
    return &t;
  // The lists are made again after every entry a search adds: the entries behind each
  // master address are chained in table order in one pass, instead of a pass over the table
  // for every master. An address outside a byte (a damaged file) is looked for the long way.
  int first[kAddrs];
  int next[kBusTableSize];
  std::fill(std::begin(first), std::end(first), -1);
  for (int j = n - 1; j >= 0; --j) {
    const int a = entry(j).MasterAddr;
    if (a >= 0 && a < kAddrs) {
      next[j] = first[a];
      first[a] = j;
    }
  }
  auto add = [&t](int j, int m) {
    t.SlaveIndex[t.SlaveCount] = j;
    t.SlaveMaster[t.SlaveCount] = m;
    ++t.SlaveCount;
  };
  for (int m = 0; m < t.MasterCount; ++m) {
    const int masterAddr = entry(t.MasterIndex[m]).BusAddr;
    if (masterAddr >= 0 && masterAddr < kAddrs) {
      for (int j = first[masterAddr]; j >= 0 && t.SlaveCount < kBusTableSize; j = next[j])
        add(j, m);
      continue;
    }
    for (int j = 0; j < n && t.SlaveCount < kBusTableSize; ++j)
      if (entry(j).MasterAddr == masterAddr)
        add(j, m);
  }
  return &t;
}

bool systemEntryFits(const SystemBusInfo &t, const BusInfo &e, int before) {
  const int family = e.DeviceID & 0xFF;
  if (family == 0 || family == 0xFF || e.BusAddr <= 0 || (e.MasterID == 0) != (e.MasterAddr == 0))
    return false;
  for (int j = 0; j < before; ++j) {
    if (t.entries[j].BusAddr == e.BusAddr && t.entries[j].MasterAddr == e.MasterAddr)
      return false;
  }
  if (e.MasterAddr == 0)
    return true;
  for (int j = 0; j < t.count; ++j) {
    const BusInfo &m = t.entries[j];
    if (m.MasterAddr == 0 && m.BusAddr == e.MasterAddr && systemIsMasterDeviceID(m.DeviceID) &&
        (m.DeviceID & 0xFF) == (e.MasterID & 0xFF))
      return true;
  }
  return false;
}

int systemCheckTable(const SystemBusInfo &t) {
  for (int i = 0; i < t.count; ++i) {
    if (!systemEntryFits(t, t.entries[i], i))
      return QXM_ERR_FILE_FORMAT;
  }
  return 0;
}

int systemIsMasterDeviceID(int deviceID) { return deviceID == kMasterDeviceID ? 1 : 0; }

int DeviceIsMaster(int index) { return inTable(index) ? systemIsMasterDeviceID(entry(index).DeviceID) : 0; }

int DeviceHasMaster(int index) { return inTable(index) && entry(index).MasterAddr > 0 ? 1 : 0; }

int systemGetMasterIndex(int index) {
  if (!inTable(index))
    return -1;
  const int masterAddr = entry(index).MasterAddr;
  int found = -1;
  for (int i = 0; i < count(); ++i) {
    if (entry(i).MasterAddr == 0 && entry(i).BusAddr == masterAddr)
      found = i;
  }
  return found;
}

int systemGetSlaveNum(int busAddr) {
  int slaves = 0;
  bool present = false;
  for (int i = 0; i < count(); ++i) {
    if (entry(i).MasterAddr == busAddr)
      ++slaves;
    if (entry(i).BusAddr == busAddr)
      present = true;
  }
  return present ? slaves : -1;
}

int SlaveAddr() {
  if (!inTable(BusIndex))
    return 0;
  const BusInfo &e = entry(BusIndex);
  return e.MasterAddr > 0 ? e.MasterAddr : e.BusAddr;
}

int MasterMemAddr(int memAddr) {
  if (!DeviceHasMaster(BusIndex))
    return memAddr;
  const BusInfo &e = entry(BusIndex);
  return busHooks().deviceGetMasterMemAddr(e.MasterID, e.DeviceID, e.BusAddr, memAddr);
}

void systemSetContact(int index) {
  if (index < 0)
    index = BusIndex;
  if (inTable(index))
    entry(index).Contact = 1;
}

void systemSetContactOf(int fullAddr) {
  // A table known to be all reached has nothing left to mark, and a search reads each device
  // before its entry is made: the look-up would walk the whole table on every request only
  // to find no entry, or one marked already.
  if (allReachedStillHolds())
    return;
  const int index = systemGetBusIndex(fullAddr);
  if (index >= 0)
    systemSetContact(index);
}

int systemValid() {
  // Asked before every request: the kept answer first, the interface's type (a call into the
  // plug-in) only when it does not hold.
  if (allReachedStillHolds())
    return 1;
  if (busHooks().interfaceType() == 0)
    return 1;
  for (int i = 0; i < count(); ++i) {
    if (entry(i).Contact != 1)
      return 0;
  }
  allReached = {true, count()};
  return 1;
}

int VersionOK(int index) {
  if (!inTable(index))
    return 0;
  // The top byte is the major version; an arithmetic shift makes 128..255 negative.
  const int major = entry(index).Version >> 24;
  return static_cast<float>(major) > qxm::sys::kMainVersion ? 0 : 1;
}

int InsertBusInfo(int pos, int deviceID, int busAddr, int version, int contact, const char *description) {
  SystemBusInfo &t = systemBusInfo;
  const int n = count();
  if (n >= kBusMaxDevices)
    return kErrTableFull;
  const bool allWereReached = allReachedStillHolds();
  // The new entry goes after entry p; a position past the used range means the end.
  int p = pos;
  if (p < 0 || p >= n)
    p = n - 1;

  if (busAddr < 0) {
    systemGetBusInfo(); // the masters' addresses
    if (n == 0) {
      busAddr = 1;
    } else if (systemIsMasterDeviceID(deviceID)) {
      busAddr = 1;
      for (int m = 0; m < t.MasterCount; ++m)
        busAddr = entry(t.MasterIndex[m]).BusAddr + 1;
    } else {
      const int m = DeviceIsMaster(p) ? p : systemGetMasterIndex(p);
      const int a = m >= 0 ? entry(m).BusAddr : 0;
      int highest = 0;
      for (int i = 0; i < n; ++i) {
        if (entry(i).MasterAddr == a)
          highest = std::max(highest, entry(i).BusAddr);
      }
      busAddr = highest + 1;
    }
  }

  const int q = p + 1;
  const bool listsHeld = lists.valid && lists.count == n;
  for (int i = n - 1; i >= q; --i)
    t.entries[i + 1] = t.entries[i];

  BusInfo &e = entry(q);
  e = BusInfo{};
  e.DeviceID = deviceID;
  e.BusAddr = busAddr;
  e.Version = version;
  e.Contact = contact;
  if (description != nullptr) {
    std::strncpy(e.Description, description, kDescriptionSize - 1);
    e.Description[kDescriptionSize - 1] = '\0';
  }
  if (n > 0) {
    const BusInfo &before = entry(p);
    if (systemIsMasterDeviceID(before.DeviceID)) {
      e.MasterID = before.DeviceID;
      e.MasterAddr = before.BusAddr;
    }
    if (before.MasterAddr != 0) {
      e.MasterID = before.MasterID;
      e.MasterAddr = before.MasterAddr;
    }
    if (systemIsMasterDeviceID(deviceID)) {
      e.MasterID = 0;
      e.MasterAddr = 0;
    }
  }

  t.count = static_cast<std::uint16_t>(n + 1);
  systemTableChanged();
  // A search adds its devices reached, one by one, and reads each before it adds the next:
  // the table stays all reached without a walk through it for every request.
  if (allWereReached && contact == 1)
    allReached = {true, n + 1};
  BusIndex = q;
  // The lists stood for the table before the entry (they were made for the table, or followed
  // it since): an entry at the end joins them at their ends.
  lists.valid = listsHeld;
  if (!appendToLists(q))
    systemGetBusInfo();
  return VersionOK(BusIndex) ? BusIndex : kErrVersionTooNew;
}

void systemLastEntryMoved(int oldMasterAddr) {
  SystemBusInfo &t = systemBusInfo;
  const int q = count() - 1;
  const BusInfo &e = entry(q);
  // Undone as it was added (behind the last master, at the end of the slaves' list), then
  // added as it is now; anything else makes the lists anew.
  const bool wasMaster = e.DeviceID == kMasterDeviceID && oldMasterAddr == 0;
  bool followed = q >= 0 && lists.valid && lists.count == q + 1 && inByte(oldMasterAddr) && !wasMaster;
  if (followed) {
    if (lists.mastersAt[oldMasterAddr] > 0) {
      // At the end of the slaves' list, or left out of a full one.
      const bool last = t.SlaveCount > 0 && t.SlaveIndex[t.SlaveCount - 1] == q;
      followed = lists.mastersAt[oldMasterAddr] == 1 &&
                 entry(t.MasterIndex[t.MasterCount - 1]).BusAddr == oldMasterAddr &&
                 (last || t.SlaveCount == kBusTableSize);
      if (followed && last)
        --t.SlaveCount;
    }
  }
  if (followed) {
    --lists.behind[oldMasterAddr];
    lists.count = q;
    followed = appendToLists(q);
  }
  if (!followed)
    systemGetBusInfo();
}

int systemDeleteBusInfo(int index) {
  SystemBusInfo &t = systemBusInfo;
  if (!inTable(index))
    return 0;
  const BusInfo gone = entry(index);
  BusHooks &hooks = busHooks();

  hooks.deviceRemoveDevice(gone.DeviceID, FullAddr(index));
  if (gone.MasterAddr == 0)
    hooks.interfaceRemoveDevice(FullAddr(index));

  // A master takes its slaves with it. A table loaded from a file may hold slaves before
  // their master, so the master's own index moves down with each of those.
  if (isMasterOnBus(index) && gone.BusAddr > 0) {
    for (int j = count() - 1; j >= 0; --j) {
      if (j != index && entry(j).MasterAddr == gone.BusAddr) {
        systemDeleteBusInfo(j);
        if (j < index)
          --index;
      }
    }
  }

  for (int i = index; i + 1 < count(); ++i)
    t.entries[i] = t.entries[i + 1];
  t.count = static_cast<std::uint16_t>(count() - 1);
  t.entries[count()] = BusInfo{};
  systemTableChanged();

  if (BusIndex > count() - 1)
    BusIndex = count() - 1;
  if (BusIndex < 0)
    BusIndex = 0;

  // One plug-in serves every variant of a family, so it goes only with the family's last
  // device.
  const bool familyLeft = std::any_of(t.entries, t.entries + count(),
                                      [&](const BusInfo &e) { return family(e.DeviceID) == family(gone.DeviceID); });
  if (!familyLeft)
    hooks.deviceCloseDll(gone.DeviceID);
  return 0;
}

int systemChangeAddr(int index, int newMasterAddr, int newBusAddr, int interfaceIndex) {
  if (!inTable(index))
    return QXM_ERR_BAD_PARAMETER;
  systemGetBusInfo();
  BusHooks &hooks = busHooks();
  BusInfo &e = entry(index);
  const int old = e.BusAddr;
  e.BusAddr = newBusAddr;
  lists.valid = false;

  // Only a master on the bus has slaves; a slave's own address may equal an unrelated
  // master's, and its change concerns its master's bus, not the interface.
  const bool onBus = e.MasterAddr == 0;
  if (onBus && DeviceIsMaster(index) && old > 0) {
    for (int i = 0; i < count(); ++i) {
      if (i == index || entry(i).MasterAddr != old)
        continue;
      const int oldFull = FullAddr(i);
      entry(i).MasterAddr = newBusAddr;
      const int newFull = FullAddr(i);
      hooks.deviceChangeAddr(entry(i).DeviceID, newFull & 0xFFFF, oldFull & 0xFFFF, interfaceIndex);
    }
  }
  hooks.replaceTreeText();
  return onBus ? hooks.serialChangeAddr(newBusAddr, old) : 0;
}

void InitBusInfo(int n) {
  n = std::clamp(n, 0, kBusMaxDevices);
  SystemBusInfo &t = systemBusInfo;
  t = SystemBusInfo{};
  for (int i = 0; i < n; ++i) {
    BusInfo &e = entry(i);
    e.DeviceID = i == 0 ? kMasterDeviceID : 1;
    e.BusAddr = i + 1;
    e.MasterAddr = i == 0 ? 0 : 1;
  }
  t.count = static_cast<std::uint16_t>(n);
  systemTableChanged();
  BusIndex = 0;
  systemGetBusInfo();
}

void systemMenuDimmed(int panel) {
  systemGetBusInfo();
  busHooks().menuDimmed(panel, count() == 0 ? 1 : 0);
}

EnumInfo *systemGetEnumInfo(int /*deviceID*/, int *types, int *countOut) {
  if (types != nullptr)
    *types = 2;
  if (countOut != nullptr)
    *countOut = 0;
  return nullptr;
}

} // namespace qxm::host
