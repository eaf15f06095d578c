/*
 * Plays the host and one device so that the driver can run inside a test process. Register
 * callbacks end in access(), which logs the request, applies a set fault and then copies words
 * between the caller's buffer and the register map; coil requests branch off to coilAccess(). The
 * device, the language words and the recorded host calls are globals because the callbacks are
 * captureless lambdas. SetUp() rebuilds them before deviceInit() receives the callback table, and
 * the answer functions queue steps that must be in place before the popup opens.
 */
#include "fixture.h"

#include <cstdio>
#include <cstring>

namespace sorntest {

namespace {
FakeDevice gDevice;
std::map<int, std::string> gWords;
std::vector<std::string> gCalls;

// addr counts from 0 and reg from 1: addr 4439 with n 30 covers registers 4440 to 4469, so a fault
// set at 4450 hits that request.
bool covers(int addr, int n, int reg) { return reg >= addr + 1 && reg < addr + 1 + n; }

int coilAccess(bool write, int addr, int n, char *buffer) {
  FakeDevice &d = gDevice;
  // A write to coils past the sixteen kept (the maxima resets) is logged with its first byte
  // ("W coils 513 4 0F") and taken.
  if (write && (addr < 0 || addr + n > 16)) {
    char bits[8];
    std::snprintf(bits, sizeof bits, "%02X", static_cast<unsigned char>(buffer[0]));
    d.log.push_back("W coils " + std::to_string(addr + 1) + " " + std::to_string(n) + " " + bits);
    return 0;
  }
  // Logged ahead of the fault and range checks, so a refused request still shows in the log.
  d.log.push_back(std::string(write ? "WC " : "RC ") + std::to_string(addr) + " " + std::to_string(n));
  if (d.coilFault)
    return d.coilFault;
  if (addr < 0 || addr + n > 16)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  auto *bytes = reinterpret_cast<std::uint8_t *>(buffer);
  for (int k = 0; k < n; ++k) {
    const auto bit = static_cast<std::uint16_t>(1u << (addr + k));
    if (write) {
      // Coils are packed lowest bit first: k = 9 is bit 1 of byte 1. The range check above keeps
      // addr + k within 0 to 15, the width of coils.
      d.coils = static_cast<std::uint16_t>((bytes[k / 8] >> (k % 8)) & 1 ? d.coils | bit : d.coils & ~bit);
    } else {
      // Each byte is cleared at its first bit, so bits past n read as 0 whatever the buffer held;
      // with n = 11 these are the top five bits of the second byte.
      if (k % 8 == 0)
        bytes[k / 8] = 0;
      if (d.coils & bit)
        bytes[k / 8] = static_cast<std::uint8_t>(bytes[k / 8] | (1u << (k % 8)));
    }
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
  // Decided before a word moves: a failed write leaves the registers as they were and a failed
  // read leaves the buffer untouched.
  if (d.faultRegister > 0 && covers(addr, n, d.faultRegister))
    return d.faultCode;
  if (addr + n > 65536)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  auto *words = reinterpret_cast<std::uint16_t *>(buffer);
  for (int k = 0; k < n; ++k) {
    if (write)
      d.regs[static_cast<std::size_t>(addr + k)] = words[k];
    else
      words[k] = d.regs[static_cast<std::size_t>(addr + k)];
  }
  return 0;
}

template <class... A> int rec(const char *slot, A... args) {
  std::string line = std::string(slot) + "(";
  bool first = true;
  for (long long a : std::initializer_list<long long>{static_cast<long long>(args)...}) {
    line += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  gCalls.push_back(line + ")");
  return 0;
}
} // namespace

FakeDevice &device() { return gDevice; }
std::map<int, std::string> &hostWords() { return gWords; }
std::vector<std::string> &hostCalls() { return gCalls; }

void FakeDevice::set(int reg, const void *bytes, int nbytes) {
  const auto *b = static_cast<const std::uint8_t *>(bytes);
  // The low byte comes first: bytes 01 02 03 set at register 10 give 0x0201 there and 0x0003 in
  // register 11, an odd last byte getting a zero high half.
  for (int k = 0; 2 * k < nbytes; ++k)
    regs[static_cast<std::size_t>(reg - 1 + k)] =
        static_cast<std::uint16_t>(b[2 * k] | (2 * k + 1 < nbytes ? b[2 * k + 1] << 8 : 0));
}

std::vector<std::uint8_t> FakeDevice::get(int reg, int nbytes) const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(nbytes));
  for (int i = 0; i < nbytes; ++i) {
    const std::uint16_t w = regs[static_cast<std::size_t>(reg - 1 + i / 2)];
    out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i % 2 ? w >> 8 : w & 0xFF);
  }
  return out;
}

void FakeDevice::setType(int variant, const std::uint8_t *modules) {
  set(1, modules, 8);
  const std::uint16_t flags = static_cast<std::uint16_t>(0x0030 | variant);
  set(5, &flags, 2);
}

void FakeDevice::sornX() {
  // Resets the registers alone; the log, the fault settings and the coils keep their values.
  regs.assign(65536, 0);
  const std::uint8_t modules[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  setType(sn::kSornX, modules);
  // The switchable output at position 3 says so in its block too (flags bit 7).
  const std::uint8_t outputFlags[2] = {0, 0x80};
  set(4128, outputFlags, 2);
  const std::uint16_t inputs = 0x003F;
  set(6, &inputs, 2);
  // input-unit firmware 1.18.1543 at registers 26-27 and 20-21: build, major << 8 | minor
  const std::uint16_t v[2] = {1543, 1 << 8 | 18};
  set(26, v, 4);
  set(20, v, 4);
  // The rest of the array is zero, so the text is padded over registers 34 to 73, the range a full
  // read requests as "R 34 40".
  const char texts[80] = "Device A\0";
  set(34, texts, 80);
  const std::uint16_t protection = sn::kProtectionOff;
  set(4400, &protection, 2);
}

void Core::SetUp() {
  ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
  qxm::framework::resetDriverState();
  sn::sornReset();
  // A new object also drops the log, faults and coils a previous test left behind.
  gDevice = FakeDevice{};
  gDevice.sornX();
  gWords = {{231, "Geraet"}, {40, "Cancel"}, {138, "OK"}, {278, "Write the parameters?"}};
  gCalls.clear();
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
  // Recorded as "NotifySelected", which differs from the slot's name; expectations on hostCalls()
  // must use the recorded one.
  t.SelectedParameter = [](int id, int addr, int kind) { return rec("NotifySelected", id, addr, kind); };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  // Host calls made during deviceInit() are dropped, so a test sees just what it causes itself.
  gCalls.clear();
}

void Core::TearDown() {
  deviceClose();
  sn::sornReset();
}

void Core::answerConfirm(bool yes) {
  // The panel is looked up when the step runs, since it need not exist yet when the answer is
  // queued.
  ui.script().act([yes](qxui::test::Driver &d) {
    d.commit(qxm::framework::confirmPanel(), yes ? qxm::framework::CONFIRM_CONFIRM : qxm::framework::CONFIRM_CANCEL);
  });
}

sn::DeviceConfig &Core::addDevice(int fullAddr, const char *description, int type, int version) {
  // deviceNewDevice() gets a writable buffer, so the text is copied together with its terminator.
  std::vector<char> d(description, description + std::strlen(description) + 1);
  EXPECT_EQ(deviceNewDevice(type, fullAddr, version, d.data()), 0);
  // Relies on a new record being appended at the end of the table.
  return *sn::sornTable().at(sn::sornTable().count() - 1);
}

std::vector<int> ringValues(int panel, int ring) {
  int n = 0;
  GetNumListItems(panel, ring, &n);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) {
    int v = 0;
    GetValueFromIndex(panel, ring, i, &v);
    values.push_back(v);
  }
  return values;
}

std::vector<std::string> sornXRead() {
  // Each entry is the first register, counted from 1, and the number of registers. Order matters
  // when this is compared with the log: registers 20 to 25 are read before the block 1 to 33 that
  // contains them.
  return {"R 20 6",    "R 1 33",    "R 34 40",   "R 4100 4",  "R 4400 33", "R 4000 18", "R 4160 28",
          "R 5000 48", "R 250 32",  "R 4020 20", "R 4040 20", "R 4120 5",  "R 4125 5",  "R 4130 5",
          "R 4135 5",  "R 4200 40", "R 5140 17", "R 5100 34", "R 4440 30"};
}

} // namespace sorntest

namespace sorntest {

void Core::protectDevice(std::uint16_t userRights, std::uint16_t state, const char *userName, const char *userPassword,
                         const char *adminPassword) {
  sn::PwInfo pw{};
  pw.state = state;
  pw.userRights = userRights;
  pw.publicRights = 0x0FFF;
  // strnlen cuts a text at its field's size; one that fills the field has no terminator, and a
  // shorter one is padded by the zeroed struct.
  std::memcpy(pw.adminPassword, adminPassword, strnlen(adminPassword, sizeof pw.adminPassword));
  std::memcpy(pw.userName, userName, strnlen(userName, sizeof pw.userName));
  std::memcpy(pw.userPassword, userPassword, strnlen(userPassword, sizeof pw.userPassword));
  device().set(sn::kSecurityRegister, &pw, sizeof pw);
}

void Core::answerLogin(const std::string &name, const std::string &password, bool ok) {
  ui.script().act([name, password, ok](qxui::test::Driver &d) {
    int cpw = -1;
    // Runs when the step does, and finds the login panel by scanning the device table; if several
    // devices have one, the last in the table is used.
    for (int i = 0; i < sn::sornTable().count(); ++i)
      if (const int p = sn::sornTable().at(i)->panel(sn::SLOT_CPW); p > 0)
        cpw = p;
    ASSERT_GT(cpw, 0);
    d.setValue(cpw, CPW_USER, name);
    d.typeText(cpw, CPW_PASSWORD, password);
    d.commit(cpw, ok ? CPW_PASSOK : CPW_PASSCANCEL);
  });
}

} // namespace sorntest
