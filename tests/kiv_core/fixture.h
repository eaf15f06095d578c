#pragma once
// The Kiv device core in-process against a fake device: the host's register callbacks read
// and write the register map of one device and log every request ("R 2200 16", "W 16 1");
// a fault makes a request that covers a register fail.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/panels/access.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kivtest {

namespace kv = qxm::kiv;

struct FakeDevice {
  std::vector<std::uint16_t> regs = std::vector<std::uint16_t>(65536, 0);
  // Coils by number counted from 1 (wire address + 1); requests log as "RC 4100 21", "WC ...".
  std::vector<std::uint8_t> coils = std::vector<std::uint8_t>(65536, 0);
  int faultCoil = -1; // a coil request covering this coil (counted from 1) fails
  std::vector<std::string> log;
  int faultRegister = -1; // a request covering this register (counted from 1) fails
  int faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  bool faultOnWritesOnly = false;
  // Runs once as the next read reaches the device, before it answers (the host's own windows
  // stay live while a read waits, so the user may remove the device then).
  std::function<void()> duringNextRead;

  std::uint16_t &reg(int n) { return regs[static_cast<std::size_t>(n - 1)]; }
  void set(int reg, const void *bytes, int nbytes);
  // The device of the simulator's main profile: modules ANOUT, ANIN, DIN, DOUT, both
  // displays, Ethernet, options 0x00F3, firmware word 293, no login needed, unit address.
  void fullProfile(int unit);
  std::vector<std::string> takeLog() {
    auto l = log;
    log.clear();
    return l;
  }
};

FakeDevice &device();
std::map<int, std::string> &hostWords();
std::vector<std::string> &hostCalls(); // "ErrorMessage(1,3,5,0)", "NotifyDescription(3,5)"
// Runs while the host reports an error (the host's message runs the event loop).
std::function<void()> &onErrorMessage();
int &interfaceType(); // what slot 9 reports (0 serial, 1 TCP)

class Core : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  void SetUp() override;
  void TearDown() override;
  // A device at fullAddr with the delivery state.
  kv::DeviceConfig &addDevice(int fullAddr, const char *description = "Feeder", int version = 0);
};

// The record's slot pages rebuilt for another fitting (module bytes of slots 1-4; options
// 0x00F3, logger and lists; firmware word 293), their blocks at the modules' defaults.
void fitModules(kv::DeviceConfig *r, std::vector<unsigned char> modules);

// The next login popup gets the name and the password typed, then OK (or Cancel).
void scriptLogin(qxui::test::Driver &ui, const std::string &name, const std::string &password, bool ok = true);

// The requests of a full read of the main profile, in order.
std::vector<std::string> expectedFullRead();

// Stands in for the host's asynchronous reads: each request is noted as "type port address
// count" and left for the test to answer. Returns the notes, emptied.
inline std::vector<std::string> &recordAsyncRequests() {
  static std::vector<std::string> asked;
  asked.clear();
  qxm::framework::DeviceImportsTable.GetDataAsync = [](int, int paramType, int, int com, int addr, int n,
                                                       char *) -> int {
    asked.push_back(std::to_string(paramType) + " " + std::to_string(com) + " " + std::to_string(addr) + " " +
                    std::to_string(n));
    return 0;
  };
  return asked;
}

} // namespace kivtest
