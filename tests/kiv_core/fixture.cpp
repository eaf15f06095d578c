#include "fixture.h"

#include <qxm/kiv/core/notebook.h>

#include <cstring>
#include <utility>

namespace kivtest {

namespace {
FakeDevice gDevice;
std::map<int, std::string> gWords;
std::vector<std::string> gCalls;
std::function<void()> gOnErrorMessage;
int gInterface = 0;

bool covers(int addr, int n, int reg) { return reg >= addr + 1 && reg < addr + 1 + n; }

// Coils packed eight to a byte, the first in bit 0.
int coilAccess(bool write, int addr, int n, char *buffer) {
  FakeDevice &d = gDevice;
  d.log.push_back(std::string(write ? "WC " : "RC ") + std::to_string(addr + 1) + " " + std::to_string(n));
  if (d.faultCoil > 0 && covers(addr, n, d.faultCoil))
    return d.faultCode;
  if (addr + n > 65536)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  auto *bytes = reinterpret_cast<unsigned char *>(buffer);
  for (int i = 0; i < n; ++i) {
    std::uint8_t &coil = d.coils[static_cast<std::size_t>(addr + 1 + i)];
    if (write)
      coil = (bytes[i / 8] >> (i % 8)) & 1;
    else
      bytes[i / 8] = static_cast<unsigned char>((bytes[i / 8] & ~(1 << (i % 8))) | (coil << (i % 8)));
  }
  return 0;
}

int access(bool write, int com, int addr, int n, char *buffer) {
  FakeDevice &d = gDevice;
  if (com == QXM_COM_COILS)
    return coilAccess(write, addr, n, buffer);
  d.log.push_back(std::string(write ? "W " : "R ") + std::to_string(addr + 1) + " " + std::to_string(n));
  if (com != QXM_COM_HOLDING)
    return QXM_ERR_MB_ILLEGAL_FUNCTION;
  if (d.faultRegister > 0 && covers(addr, n, d.faultRegister) && (write || !d.faultOnWritesOnly))
    return d.faultCode;
  if (addr + n > 65536)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  if (write)
    std::memcpy(&d.regs[static_cast<std::size_t>(addr)], buffer, 2u * static_cast<std::size_t>(n));
  else
    std::memcpy(buffer, &d.regs[static_cast<std::size_t>(addr)], 2u * static_cast<std::size_t>(n));
  return 0;
}

std::string line(const char *slot, std::initializer_list<int> args) {
  std::string s = std::string(slot) + "(";
  bool first = true;
  for (int a : args) {
    s += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  return s + ")";
}
} // namespace

void scriptLogin(qxui::test::Driver &ui, const std::string &name, const std::string &password, bool ok) {
  ui.script().act([name, password, ok](qxui::test::Driver &d) {
    const int cpw = GetActivePanel();
    d.setValue(cpw, CPW_ID_USER, name.c_str());
    d.typeText(cpw, CPW_ID_PASSWORD, password);
    d.commit(cpw, ok ? CPW_ID_PASSOK : CPW_ID_PASSCANCEL);
  });
}

FakeDevice &device() { return gDevice; }
std::map<int, std::string> &hostWords() { return gWords; }
std::vector<std::string> &hostCalls() { return gCalls; }
std::function<void()> &onErrorMessage() { return gOnErrorMessage; }
int &interfaceType() { return gInterface; }

void FakeDevice::set(int reg, const void *bytes, int nbytes) {
  std::memcpy(&regs[static_cast<std::size_t>(reg - 1)], bytes, static_cast<std::size_t>(nbytes));
}

void FakeDevice::fullProfile(int unit) {
  regs.assign(65536, 0);
  const std::uint16_t ident[15] = {0x4241, 0x0C0B, 0x0103, 0x00F3, 0,   256, 293, 256,
                                   256,    256,    256,    256,    258, 258, 5000};
  set(1, ident, sizeof ident);
  reg(16) = 0x8; // I/O directions: slot 4 outputs
  reg(2016) = static_cast<std::uint16_t>(unit);
  reg(2020) = kv::kSecurityOpen;
  const char text[] = "Feeder A";
  set(2095, text, sizeof text);
}

void Core::SetUp() {
  ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
  qxm::framework::resetDriverState();
  kv::kivReset();
  gDevice = FakeDevice{};
  gWords = {{231, "Device"}, {40, "Cancel"}, {138, "OK"}, {278, "Write the parameters?"}, {760, "Logger differs"}};
  gCalls.clear();
  gOnErrorMessage = nullptr;
  gInterface = 0;
  DeviceImports t{};
  t.GetData = [](int, int, int com, int a, int n, char *b) {
    if (auto during = std::exchange(gDevice.duringNextRead, nullptr))
      during();
    return access(false, com, a, n, b);
  };
  t.SetData = [](int, int, int com, int a, int n, char *b) { return access(true, com, a, n, b); };
  t.GetLanguageString = [](int word, char *text) {
    auto it = gWords.find(word);
    std::strcpy(text, it == gWords.end() ? "" : it->second.c_str());
    return 0;
  };
  t.ErrorMessage = [](int a, int id, int addr, int e) {
    gCalls.push_back(line("ErrorMessage", {a, id, addr, e}));
    if (gOnErrorMessage)
      gOnErrorMessage();
    return 0;
  };
  t.NotifyDescription = [](int id, int addr) {
    gCalls.push_back(line("NotifyDescription", {id, addr}));
    return 0;
  };
  t.GetInterface = [](int, int *type, void *record) {
    *type = gInterface;
    // The host's serial settings as it keeps them by default: 19200 baud, no parity, 8 data
    // bits, 1 stop bit.
    const int fields[] = {1, 19200, 0, 8, 1};
    std::memcpy(record, fields, sizeof fields);
    static_cast<unsigned char *>(record)[36] = 1;
    static_cast<unsigned char *>(record)[37] = 5;
    return 0;
  };
  t.ApplEvent = [](int, void *) { return -1; };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  gCalls.clear();
}

void Core::TearDown() {
  deviceClose();
  kv::kivReset();
}

void fitModules(kv::DeviceConfig *r, std::vector<unsigned char> modules) {
  modules.resize(kv::kIdentBytes);
  modules[6] = 0xF3; // options: logger and lists
  std::memcpy(static_cast<void *>(&r->p.ident), modules.data(), kv::kIdentBytes);
  r->p.ident.versions[kv::kFirmwareWord] = 293;
  kv::configSetModulesDefaultPars(r, modules.data(), 15);
  ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
}

kv::DeviceConfig &Core::addDevice(int fullAddr, const char *description, int version) {
  std::vector<char> d(description, description + std::strlen(description) + 1);
  EXPECT_EQ(deviceNewDevice(3, fullAddr, version, d.data()), 0);
  // The pages tests look at: built as the notebook's first need would build them.
  kv::DeviceConfig &r = *kv::kivTable().at(kv::kivTable().count() - 1);
  EXPECT_EQ(kv::configBuildPages(&r), 0);
  return r;
}

std::vector<std::string> expectedFullRead() {
  return {"R 1550 11", "R 1 15",     "R 2000 119", "R 25 9",     "R 2200 16",  "R 2600 64",  "R 2300 200", "R 2700 256",
          "R 4300 2",  "R 3100 817", "R 4100 50",  "RC 4100 21", "R 4401 199", "R 4601 199", "R 4900 11",  "R 6200 60"};
}

} // namespace kivtest
