// The 16 exports of an interface plug-in. Built twice: WexoTreiber (RTU, interface
// type 0) and PlimoTreiber (TCP, interface type 1), selected by QXM_MODBUS_RTU.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bus.h"
#include "codes.h"
#include "dialog.h"
#include "imports.h"
#include "settings.h"

#ifndef QXM_MODBUS_RTU
#error "QXM_MODBUS_RTU must be 0 or 1"
#endif

#define QXM_EXPORT extern "C" __attribute__((visibility("default")))

using namespace qxmbus;

namespace {

constexpr bool kRtu = QXM_MODBUS_RTU != 0;
constexpr const char* kName = kRtu ? "WexoTreiber" : "PlimoTreiber";
constexpr int kInterfaceType = kRtu ? 0 : 1;
constexpr int kTypeCode = kRtu ? kRtuTypeCode : kTcpTypeCode;
constexpr size_t kRecordSize = kRtu ? kRtuRecordSize : kTcpRecordSize;
// Text buffers of the host: the description takes 48 characters, the host name 104.
constexpr size_t kDescriptionChars = 48;
constexpr size_t kHostNameChars = 104;

struct State {
  const InterfaceImports* imports = nullptr;
  std::unique_ptr<Bus> bus;  // set while open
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
    if (ok_) g.inCall = false;
  }
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

void copyCut(char* text, const std::string& s, size_t chars) {
  size_t n = std::min(s.size(), chars);
  std::memcpy(text, s.data(), n);
  text[n] = '\0';
}

void applyRecord(const void* record) {
  if (kRtu) g.bus->setRtu(decodeRtu(record));
  else g.bus->setTcp(decodeTcp(record));
  g.listing.clear();
}

std::vector<uint8_t> currentRecord() {
  std::vector<uint8_t> rec(kRecordSize, 0);
  if (kRtu) encodeRtu(g.bus->rtu(), rec.data());
  else encodeTcp(g.bus->tcp(), rec.data());
  return rec;
}

int saveRecord() {
  if (!g.imports || !g.imports->ImportSaveSettings) return kOk;
  auto rec = currentRecord();
  int r = g.imports->ImportSaveSettings(kTypeCode, rec.data());
  if (r < 0) std::fprintf(stderr, "%s: saving the interface settings failed (%d)\n", kName, r);
  return r < 0 ? r : kOk;
}

// The listing for the host's checks: served from the last search while it is fresh.
int listing(std::vector<Found>& out) {
  if (g.listing.fresh()) {
    out = g.listing.entries();
    return kOk;
  }
  int rc = g.bus->search(out);
  if (rc < 0) {
    g.listing.clear();
    return rc;
  }
  g.listing.set(out);
  out = g.listing.entries();
  return kOk;
}

}  // namespace

namespace qxmbus {
// Settings in force, for the settings dialog.
std::vector<uint8_t> pluginRecord() { return g.bus ? currentRecord() : std::vector<uint8_t>(); }
int pluginApplyRecord(const void* record) {
  if (!g.bus || !record) return kInitError;
  applyRecord(record);
  return saveRecord();
}
const InterfaceImports* pluginImports() { return g.imports; }
}  // namespace qxmbus

QXM_EXPORT int interfaceOpen(int parentPanel, int reserved, const InterfaceImports* imports, int openArg) {
  (void)parentPanel, (void)reserved, (void)openArg;
  g.bus.reset();
  g.listing.clear();
  g.imports = imports;
  g.bus = std::make_unique<Bus>(kRtu ? Transport::Rtu : Transport::Tcp);
  if (imports && imports->ImportLoadSettings) {
    // The record belongs to us once returned: copy it and release it.
    if (void* rec = imports->ImportLoadSettings(kTypeCode)) {
      applyRecord(rec);
      std::free(rec);
    }
  }
  // The serial port is opened now, so that a missing port shows at once (the host keeps
  // the plug-in loaded on -1); a TCP connection is made by the first request.
  return kRtu ? g.bus->open() : kOk;
}

QXM_EXPORT void interfaceClose(void) {
  g.bus.reset();
  g.listing.clear();
}

QXM_EXPORT int interfaceWriteData(int devAddr, int comType, int regAddr, int count, char* buffer) {
  if (!g.bus) return kInitError;
  CallGuard guard;
  if (!guard.ok()) return kBlocked;
  return g.bus->write(devAddr & 0xFF, comType, regAddr, count, buffer);
}

QXM_EXPORT int interfaceReadData(int devAddr, int comType, int regAddr, int count, char* buffer) {
  if (!g.bus) return kInitError;
  CallGuard guard;
  if (!guard.ok()) return kBlocked;
  return g.bus->read(devAddr & 0xFF, comType, regAddr, count, buffer);
}

QXM_EXPORT int interfaceSlaveIDs(int addr, void* record) {
  if (record) fillSlaveRecord(record, {});  // the host reads the count whatever the result
  if (!g.bus) return kInitError;
  if (!record) return kBadParameter;
  CallGuard guard;
  if (!guard.ok()) return kBlocked;
  std::vector<Found> found;
  if (addr == 0) {
    int rc = listing(found);
    if (rc < 0) return rc;
  } else {
    int unit = addr & 0xFF;
    if (const Found* cached = g.listing.fresh() ? g.listing.find(unit) : nullptr) {
      found.push_back(*cached);
    } else {
      Found f;
      int rc = g.bus->identify(unit, f);
      if (rc < 0) return rc;
      if (rc == 1) found.push_back(f);
    }
  }
  fillSlaveRecord(record, found);
  return static_cast<int>(found.size());
}

QXM_EXPORT int interfaceSlavesFound(int n) {
  (void)n;
  if (!g.bus) return kInitError;
  return static_cast<int>(g.listing.entries().size());
}

QXM_EXPORT int interfaceNewSettings(void) {
  if (!g.bus) return kInitError;
  CallGuard guard;
  if (!guard.ok()) return kBlocked;
  return runSettingsDialog(kRtu, g.language);
}

QXM_EXPORT int interfaceSettings(void* record) {
  if (!g.bus) return kInitError;
  if (!record) return kBadParameter;
  CallGuard guard;
  if (!guard.ok()) return kBlocked;
  applyRecord(record);
  return saveRecord();
}

QXM_EXPORT int interfaceGetSettings(int* type, void* record) {
  if (type) *type = kInterfaceType;
  if (!g.bus) return kInitError;
  if (record) {
    auto rec = currentRecord();
    std::memcpy(record, rec.data(), rec.size());
  }
  return kOk;
}

QXM_EXPORT int interfaceChangeAddr(int newBusAddr, int oldBusAddr) {
  if (!g.bus) return kInitError;
  if (newBusAddr < 1 || newBusAddr > 247) return kBadParameter;
  g.listing.rekey(oldBusAddr & 0xFF, newBusAddr);
  return kOk;
}

QXM_EXPORT int interfaceChangeLanguage(int languageId) {
  if (!g.bus) return kInitError;
  g.language = languageId;
  return kOk;
}

QXM_EXPORT int interfaceRemoveDevice(int fullAddr) {
  (void)fullAddr;
  return g.bus ? kOk : kInitError;
}

QXM_EXPORT void interfaceGetServerHostName(int addr, int kind, char* text) {
  if (!text) return;
  text[0] = '\0';
  if (!g.bus) return;
  if (kind == 1) {
    if (!kRtu) copyCut(text, g.bus->tcp().host, kHostNameChars);
    return;
  }
  if (kind != 0) return;
  int unit = addr & 0xFF;
  const Found* f = g.listing.find(unit);
  if (f) {
    copyCut(text, f->text, kDescriptionChars);
    return;
  }
  CallGuard guard;
  if (!guard.ok()) return;
  Found probe;
  if (g.bus->identify(unit, probe) == 1) copyCut(text, probe.text, kDescriptionChars);
}

QXM_EXPORT int interfaceCloseDevice(int addr) {
  (void)addr;
  if (!g.bus) return kInitError;
  // One connection carries every unit behind the gateway: closing a device closes it,
  // and the next request connects again. A serial line stays open.
  if (!kRtu && !g.inCall) g.bus->close();
  return kOk;
}

QXM_EXPORT int interfaceAddDevice(int deviceId, int deviceAddr, int uniqueId, char* text) {
  (void)uniqueId;
  if (!g.bus) return kInitError;
  g.listing.add(Found{deviceAddr & 0xFF, deviceId, text ? std::string(text, strnlen(text, kDescriptionChars)) : ""});
  return kOk;
}

QXM_EXPORT int interfaceClearDeviceList(void) {
  if (!g.bus) return kInitError;
  g.listing.clear();
  if (!kRtu && !g.inCall) g.bus->close();
  return kOk;
}
