/*
 * Stands in for a device and its host program so the tests run without hardware. Reads and writes
 * of the code under test come in through the function table, end in one access routine, and are
 * logged before they touch an in-memory register and coil image. Host notifications become text
 * lines that a test can compare, with return values it can preset. All of this state is shared by
 * the whole file, so the fixture's set-up resets it before each test.
 */
#include "fixture.h"

#include <algorithm>

#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>

namespace ostratest {

namespace {
FakeDevice gDevice;
std::map<int, std::string> gWords;
std::vector<std::string> gCalls;
std::map<std::string, int> gAnswers;

// Transfers count registers from 0 while tests name them from 1: addr 9 with n 10 covers registers
// 10 to 19.
bool covers(int addr, int n, int reg) { return reg >= addr + 1 && reg < addr + 1 + n; }

// The log line is written before any fault or range check, so refused transfers appear in the log
// too. Returns 0 or the error code.
int access(bool write, int com, int addr, int n, char *buffer) {
  FakeDevice &d = gDevice;
  if (write && com == QXM_COM_COILS) {
    // Coil writes are logged with their bits as one number, first coil in bit 0.
    unsigned long long mask = 0;
    // The logged number holds at most 64 coils; the store loop below still takes the rest. Three
    // coils from the byte 0x05 log as 0x5.
    for (int b = 0; b < n && b < 64; ++b)
      mask |= static_cast<unsigned long long>((buffer[b / 8] >> (b % 8)) & 1) << b;
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%llX", mask);
    d.log.push_back("C " + std::to_string(addr + 1) + " " + std::to_string(n) + " " + hex);
    // For coils a fault hits reads and writes alike; failWrites counts only for registers.
    if (d.faultRegister > 0 && covers(addr, n, d.faultRegister))
      return d.faultCode;
    for (int b = 0; b < n && addr + b < 65536; ++b)
      d.coils[static_cast<std::size_t>(addr + b)] = static_cast<std::uint8_t>((buffer[b / 8] >> (b % 8)) & 1);
    return 0;
  }
  if (!write && com == QXM_COM_COILS) {
    d.log.push_back("RC " + std::to_string(addr + 1) + " " + std::to_string(n));
    if (d.faultRegister > 0 && covers(addr, n, d.faultRegister))
      return d.faultCode;
    // Only the n requested bits change; spare bits of the last byte keep what the caller had
    // there.
    for (int b = 0; b < n && addr + b < 65536; ++b) {
      const auto bit = static_cast<char>(1 << (b % 8));
      buffer[b / 8] =
          static_cast<char>(d.coils[static_cast<std::size_t>(addr + b)] ? buffer[b / 8] | bit : buffer[b / 8] & ~bit);
    }
    return 0;
  }
  d.log.push_back(std::string(write ? "W " : "R ") + std::to_string(addr + 1) + " " + std::to_string(n));
  if (com != QXM_COM_HOLDING)
    return QXM_ERR_MB_ILLEGAL_FUNCTION;
  // With failWrites set, reading the faulty register still succeeds and only writing it fails.
  if (d.faultRegister > 0 && covers(addr, n, d.faultRegister) && (write || !d.failWrites))
    return d.faultCode;
  // Keeps the copy below inside the image. An injected fault is tested first, so its code wins
  // over this one.
  if (addr + n > 65536)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  if (write)
    std::memcpy(&d.regs[static_cast<std::size_t>(addr)], buffer, 2u * static_cast<std::size_t>(n));
  else
    std::memcpy(buffer, &d.regs[static_cast<std::size_t>(addr)], 2u * static_cast<std::size_t>(n));
  return 0;
}

// Records a call as its name and arguments, such as DisplayContextHelp(1838). The preset answer is
// looked up by the name alone, whatever the arguments, and is 0 if none was set.
template <class... A> int rec(const char *slot, A... args) {
  std::string line = std::string(slot) + "(";
  bool first = true;
  for (long long a : std::initializer_list<long long>{static_cast<long long>(args)...}) {
    line += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  gCalls.push_back(line + ")");
  auto it = gAnswers.find(slot);
  return it == gAnswers.end() ? 0 : it->second;
}
} // namespace

FakeDevice &device() { return gDevice; }
std::map<int, std::string> &hostWords() { return gWords; }
std::vector<std::string> &hostCalls() { return gCalls; }
std::map<std::string, int> &hostAnswers() { return gAnswers; }

// reg counts from 1 and the image must already have its full size, which fullOptions gives it.
void FakeDevice::set(int reg, const void *bytes, int nbytes) {
  std::memcpy(&regs[static_cast<std::size_t>(reg - 1)], bytes, static_cast<std::size_t>(nbytes));
}

void FakeDevice::setVersionCu(int major, int minor, int build) {
  // The build goes in the first word, major and minor share the second: 1 and 20 give 0x0114.
  const std::uint16_t img[2] = {static_cast<std::uint16_t>(build), static_cast<std::uint16_t>(major << 8 | minor)};
  set(12, img, 4); // CU: registers 12-13 (image bytes 22-25)
}

void FakeDevice::fourWire400V() {
  // The three blocks join without a gap: 2 registers, 7 floats in 14 registers, then 2 more, 2200
  // to 2217.
  const std::uint16_t net[2] = {0x0004, 0x010A}, periods[2] = {8, 15};
  const float nominal[7] = {50, 400, 400, 5, 5, 480, 7.5};
  set(2200, net, sizeof net);
  set(2202, nominal, sizeof nominal);
  set(2216, periods, sizeof periods);
}

void FakeDevice::setOptions(std::uint32_t options) { set(7, &options, 4); }
void FakeDevice::setModules(const std::uint8_t *modules) { set(1, modules, 12); }

void FakeDevice::fullOptions(int unit) {
  // Clears the whole image, so any register a test wants different must be set after this call.
  regs.assign(65536, 0);
  std::uint8_t modules[12];
  qxm::ostra::GetHwInfoFromOption(2, modules);
  modules[11] = 0xFF;
  setModules(modules);
  setOptions(os::kOptLogger | os::kOptTft | (0x11u << 8));
  for (int v = 0; v < 5; ++v) {
    const std::uint16_t img[2] = {0, static_cast<std::uint16_t>(1 << 8 | 0)};
    set(10 + 2 * v, img, 4);
  }
  // Must follow the loop, which has just written registers 12 and 13 with its own value.
  setVersionCu(1, 20, 1628);
  const std::uint16_t protection = os::kProtectionOff;
  set(2020, &protection, 2);
  const std::uint16_t address = static_cast<std::uint16_t>(unit);
  set(2000, &address, 2);
  set(4954, &address, 2);
  // The array pads the text with zeros to 80 bytes, filling all 40 registers.
  const char texts[80] = "Device A\0";
  set(2098, texts, 80);
}

DeviceImports fakeHost() {
  DeviceImports t{};
  t.GetData = [](int, int, int com, int a, int n, char *b) { return access(false, com, a, n, b); };
  t.SetData = [](int, int, int com, int a, int n, char *b) { return access(true, com, a, n, b); };
  t.GetLanguageString = [](int word, char *text) {
    auto it = gWords.find(word);
    std::strcpy(text, it == gWords.end() ? "" : it->second.c_str());
    return 0;
  };
  t.ErrorMessage = [](int a, int id, int addr, int e) { return rec("ErrorMessage", a, id, addr, e); };
  t.ApplEvent = [](int, void *) { return -1; };
  t.NotifyDescription = [](int id, int addr) { return rec("NotifyDescription", id, addr); };
  // Recorded as NotifySelected, so expected lines and preset answers must use that name.
  t.SelectedParameter = [](int id, int addr, int kind) { return rec("NotifySelected", id, addr, kind); };
  t.DisplayContextHelp = [](int id) { return rec("DisplayContextHelp", id); };
  return t;
}

void Core::SetUp() {
  ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
  qxm::framework::resetDriverState();
  os::ostraReset();
  gDevice = FakeDevice{};
  gWords = {{231, "Ostra"}, {40, "Cancel"}, {138, "OK"}, {278, "Write the parameters?"}};
  gCalls.clear();
  gAnswers.clear();
  DeviceImports t = fakeHost();
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  // Drops whatever the initialisation recorded, so a test sees only calls made after set-up.
  gCalls.clear();
}

void Core::TearDown() {
  deviceClose();
  os::ostraReset();
}

os::DeviceConfig &Core::addDevice(int fullAddr, const char *description) {
  // A writable copy with its terminator, because the description is passed as a non-const pointer.
  std::vector<char> d(description, description + std::strlen(description) + 1);
  EXPECT_EQ(deviceNewDevice(4, fullAddr, 0, d.data()), 0);
  return *os::ostraRecordAt(os::ostraRecordCount() - 1);
}

std::vector<std::string> expectedFullRead() {
  std::vector<std::string> l = {"R 10 10",   "R 8400 1",  "R 1 42",    "R 2098 40", "R 2000 4", "R 4954 4",
                                "R 2020 33", "R 1640 18", "R 2200 18", "R 2600 16", "R 1568 7"};
  // option 2: positions 0-6 digital, 7-10 analog outputs
  for (int p = 0; p < 7; ++p)
    l.push_back("R " + std::to_string(2300 + 4 * p) + " 4");
  // Analog positions take 20 registers each, so position 10 reads from 2410.
  for (int p = 7; p < 11; ++p)
    l.push_back("R " + std::to_string(2350 + 20 * (p - 7)) + " 20");
  for (const char *s : {"R 2700 80", "R 3100 115", "R 4070 58", "R 4900 11", "R 3300 60", "R 3400 60", "R 4200 10",
                        "R 4000 15", "R 10000 15", "R 10100 3200"})
    l.push_back(s);
  return l;
}

std::vector<int> tabRun(int panel, int first, int last) {
  std::vector<std::pair<int, int>> hot;
  for (int id = first; id <= last; ++id) {
    int mode = -1, position = -1, visible = 0;
    GetCtrlAttribute(panel, id, ATTR_CTRL_MODE, &mode);
    GetCtrlAttribute(panel, id, ATTR_CTRL_TAB_POSITION, &position);
    GetCtrlAttribute(panel, id, ATTR_VISIBLE, &visible);
    if (mode == VAL_HOT && visible)
      hot.emplace_back(position, id);
  }
  // Pairs sort by tab position first, then by control id.
  std::sort(hot.begin(), hot.end());
  std::vector<int> order;
  for (const auto &h : hot)
    order.push_back(h.second);
  return order;
}

} // namespace ostratest
