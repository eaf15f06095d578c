// The 16 exports of an interface plug-in. Built twice: WexoTreiber (RTU, interface
// type 0) and PlimoTreiber (TCP, interface type 1), selected by QXM_MODBUS_RTU.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#define QXM_BUILDING_INTERFACE
#include "qxm/abi/interface.h"

#include "bus.h"
#include "qxm/abi/errors.h"
#include "dialog.h"
#include "settings.h"

#include <qxm/ui/ui.h>

#ifndef QXM_MODBUS_RTU
#error "QXM_MODBUS_RTU must be 0 or 1"
#endif

using namespace qxmbus;

namespace {

constexpr bool kRtu = QXM_MODBUS_RTU != 0;
constexpr const char *kName = kRtu ? "WexoTreiber" : "PlimoTreiber";
constexpr int kInterfaceType = kRtu ? QXM_IF_RS232 : QXM_IF_TCP;
constexpr int kTypeCode = kRtu ? kRtuTypeCode : kTcpTypeCode;
constexpr size_t kRecordSize = kRtu ? kRtuRecordSize : kTcpRecordSize;
// Text buffers of the host: the description takes 48 characters, the host name 104.
constexpr size_t kDescriptionChars = QXM_SERVER_DESCRIPTION_MAX;
constexpr size_t kHostNameChars = QXM_SERVER_HOST_NAME_MAX;

struct State {
  const InterfaceImports *imports = nullptr;
  std::unique_ptr<Bus> bus; // set while open
  Listing listing;
  int language = 0;
  bool inCall = false;
};
State g;

// Refuses a call that arrives while another one is on the line (a nested event loop).
class CallGuard {
public:
  CallGuard() : ok_(!g.inCall) { g.inCall = true; }
  ~CallGuard() {
    if (ok_)
      g.inCall = false;
  }
  bool ok() const { return ok_; }

private:
  bool ok_;
};

void copyCut(char *text, const std::string &s, size_t chars) {
  size_t n = std::min(s.size(), chars);
  std::memcpy(text, s.data(), n);
  text[n] = '\0';
}

void applyRecord(const void *record) {
  if (kRtu)
    g.bus->setRtu(fromBytes<Rs232Settings>(record));
  else
    g.bus->setTcp(fromBytes<TcpSettings>(record));
  g.listing.clear();
}

std::vector<uint8_t> currentRecord() {
  std::vector<uint8_t> rec(kRecordSize, 0);
  if (kRtu)
    toBytes(g.bus->rtu(), rec.data());
  else
    toBytes(g.bus->tcp(), rec.data());
  return rec;
}

int saveRecord() {
  if (!g.imports || !g.imports->SaveSettings)
    return QXM_OK;
  auto rec = currentRecord();
  int r = g.imports->SaveSettings(kTypeCode, rec.data());
  if (r < 0)
    std::fprintf(stderr, "%s: saving the interface settings failed (%d)\n", kName, r);
  return r < 0 ? r : QXM_OK;
}

// Now on the program's clock (the UI layer's), which ages the listing: a test that drives the
// program on a virtual clock gets the same searches in every run, however fast it runs.
Listing::Clock::time_point listingNow() {
  return Listing::Clock::time_point(
      std::chrono::duration_cast<Listing::Clock::duration>(std::chrono::duration<double>(Timer())));
}

// The listing for the host's checks: served from the last search while it is fresh. out
// points at the listing itself, valid until the listing next changes.
int listing(const std::vector<Found> *&out) {
  out = &g.listing.entries();
  if (g.listing.fresh(listingNow()))
    return QXM_OK;
  std::vector<Found> found;
  int rc = g.bus->search(found);
  if (rc < 0) {
    g.listing.clear();
    return rc;
  }
  g.listing.set(std::move(found), listingNow());
  return QXM_OK;
}

} // namespace

namespace qxmbus {
// Settings in force, for the settings dialog.
std::vector<uint8_t> pluginRecord() { return g.bus ? currentRecord() : std::vector<uint8_t>(); }
int pluginApplyRecord(const void *record) {
  if (!g.bus || !record)
    return QXM_ERR_INTERFACE_INIT;
  applyRecord(record);
  return saveRecord();
}
const InterfaceImports *pluginImports() { return g.imports; }
} // namespace qxmbus

extern "C" {

int interfaceOpen(int parentPanel, int reserved, const InterfaceImports *imports, int openArg) {
  (void)parentPanel, (void)reserved, (void)openArg;
  g.bus.reset();
  g.listing.clear();
  g.imports = imports;
  g.bus = std::make_unique<Bus>(kRtu ? Transport::Rtu : Transport::Tcp);
  if (imports && imports->LoadSettings) {
    // The record belongs to us once returned: copy it and release it.
    if (void *rec = imports->LoadSettings(kTypeCode)) {
      applyRecord(rec);
      std::free(rec);
    }
  }
  // The serial port is opened now, so that a missing port shows at once (the host keeps
  // the plug-in loaded on -1); a TCP connection is made by the first request.
  return kRtu ? g.bus->open() : QXM_OK;
}

void interfaceClose(void) {
  g.bus.reset();
  g.listing.clear();
}

int interfaceWriteData(int devAddr, int comType, int regAddr, int count, char *buffer) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  CallGuard guard;
  if (!guard.ok())
    return QXM_ERR_BUS_BLOCKED;
  return g.bus->write(devAddr & 0xFF, comType, regAddr, count, buffer);
}

int interfaceReadData(int devAddr, int comType, int regAddr, int count, char *buffer) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  CallGuard guard;
  if (!guard.ok())
    return QXM_ERR_BUS_BLOCKED;
  return g.bus->read(devAddr & 0xFF, comType, regAddr, count, buffer);
}

namespace {
// The devices asked for: the whole listing (addr 0) or the one unit; 0 or the error.
int slaveIDs(int addr, const std::vector<Found> *&found, std::vector<Found> &one) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  CallGuard guard;
  if (!guard.ok())
    return QXM_ERR_BUS_BLOCKED;
  if (addr == 0)
    return listing(found);
  int unit = addr & 0xFF;
  found = &one;
  if (const Found *cached = g.listing.fresh(listingNow()) ? g.listing.find(unit) : nullptr) {
    one.push_back(*cached);
    return QXM_OK;
  }
  Found f;
  int rc = g.bus->identify(unit, f);
  if (rc < 0)
    return rc;
  if (rc == 1)
    one.push_back(f);
  return QXM_OK;
}
} // namespace

int interfaceSlaveIDs(int addr, SlaveIDRecord *record) {
  if (!record)
    return g.bus ? QXM_ERR_BAD_PARAMETER : QXM_ERR_INTERFACE_INIT;
  static const std::vector<Found> kNone;
  const std::vector<Found> *found = &kNone;
  std::vector<Found> one;
  const int rc = slaveIDs(addr, found, one);
  // The host reads the count whatever the result: a failure lists nobody.
  if (rc < 0)
    found = &kNone;
  fillSlaveRecord(record, *found);
  return rc < 0 ? rc : static_cast<int>(found->size());
}

int interfaceSlavesFound(int n) {
  (void)n;
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  return static_cast<int>(g.listing.entries().size());
}

int interfaceNewSettings(void) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  CallGuard guard;
  if (!guard.ok())
    return QXM_ERR_BUS_BLOCKED;
  return runSettingsDialog(kRtu, g.language);
}

int interfaceSettings(void *record) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  CallGuard guard;
  if (!guard.ok())
    return QXM_ERR_BUS_BLOCKED;
  applyRecord(record);
  return saveRecord();
}

int interfaceGetSettings(int *type, void *record) {
  if (type)
    *type = kInterfaceType;
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  if (record) {
    auto rec = currentRecord();
    std::memcpy(record, rec.data(), rec.size());
  }
  return QXM_OK;
}

int interfaceChangeAddr(int newBusAddr, int oldBusAddr) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  if (newBusAddr < 1 || newBusAddr > 247)
    return QXM_ERR_BAD_PARAMETER;
  g.listing.rekey(oldBusAddr & 0xFF, newBusAddr);
  return QXM_OK;
}

int interfaceChangeLanguage(int languageId) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  g.language = languageId;
  return QXM_OK;
}

int interfaceRemoveDevice(int fullAddr) {
  (void)fullAddr;
  return g.bus ? QXM_OK : QXM_ERR_INTERFACE_INIT;
}

void interfaceGetServerHostName(int addr, int kind, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (!g.bus)
    return;
  if (kind == QXM_SERVER_TEXT_HOST_NAME) {
    if (!kRtu)
      copyCut(text, hostOf(g.bus->tcp()), kHostNameChars);
    return;
  }
  if (kind != QXM_SERVER_TEXT_DESCRIPTION)
    return;
  int unit = addr & 0xFF;
  const Found *f = g.listing.find(unit);
  if (f) {
    copyCut(text, f->text, kDescriptionChars);
    return;
  }
  CallGuard guard;
  if (!guard.ok())
    return;
  Found probe;
  if (g.bus->identify(unit, probe) == 1)
    copyCut(text, probe.text, kDescriptionChars);
}

int interfaceCloseDevice(int addr) {
  (void)addr;
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  // One connection carries every unit behind the gateway: closing a device closes it,
  // and the next request connects again. A serial line stays open.
  if (!kRtu && !g.inCall)
    g.bus->close();
  return QXM_OK;
}

int interfaceAddDevice(int deviceId, int deviceAddr, int uniqueId, char *text) {
  (void)uniqueId;
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  g.listing.add(Found{deviceAddr & 0xFF, deviceId, text ? std::string(text, strnlen(text, kDescriptionChars)) : ""});
  return QXM_OK;
}

int interfaceClearDeviceList(void) {
  if (!g.bus)
    return QXM_ERR_INTERFACE_INIT;
  g.listing.clear();
  if (!kRtu && !g.inCall)
    g.bus->close();
  return QXM_OK;
}

} // extern "C"
