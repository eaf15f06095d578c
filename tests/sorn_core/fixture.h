#pragma once
// The Sorn device core in-process against a fake device: the host's register callbacks
// read and write the register map of one device and log every request ("R 4000 18",
// "W 34 40"); a fault makes the request that touches a register fail.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/cdevinfo.h>
#include <qxm/sorn/core/config.h>
#include <qxm/sorn/core/device.h>
#include <qxm/sorn/panels/cpw.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sorntest {

namespace sn = qxm::sorn;

struct FakeDevice {
  std::vector<std::uint16_t> regs = std::vector<std::uint16_t>(65536, 0);
  std::vector<std::string> log;
  int faultRegister = -1; // a request covering this register (counted from 1) fails
  int faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  // Coils 0-15 (bit i: coil i), read and written eight to a byte, logged "RC 0 11" and
  // "WC 3 1" (first coil counted from 0); coilFault makes every coil request fail.
  std::uint16_t coils = 0;
  int coilFault = 0;

  // Registers from reg (counted from 1) hold the bytes, register k = bytes 2k, 2k+1.
  void set(int reg, const void *bytes, int nbytes);
  std::vector<std::uint8_t> get(int reg, int nbytes) const;
  // A SornX: modules 0x49 0x49 0x0B 0x0C 0x54 0x54, display and RS-485, inputs 0x3F,
  // input-unit firmware 1.18.1543, protection off, description "Device A".
  void sornX();
  void setType(int variant, const std::uint8_t *modules);
  std::vector<std::string> takeLog() {
    auto l = log;
    log.clear();
    return l;
  }
};

FakeDevice &device();
std::map<int, std::string> &hostWords();
std::vector<std::string> &hostCalls(); // the non-register host slots, "ErrorMessage(1,8,5,0)"

class Core : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  void SetUp() override;
  void TearDown() override;
  // A record at the full address, defaults.
  // The next confirmation is answered yes or no.
  void answerConfirm(bool yes);
  sn::DeviceConfig &addDevice(int fullAddr, const char *description = "Feeder", int type = sn::kTypeSornX,
                              int version = 0);
  // The fake device's security block: this state word, the user's rights, public rights
  // 0x0FFF, administrator "dedid"/"dedid" (the shipped settings), user "wibo"/"wibo" unless given.
  void protectDevice(std::uint16_t userRights, std::uint16_t state = 0xA55A, const char *userName = "wibo",
                     const char *userPassword = "wibo", const char *adminPassword = "dedid");
  // The next login popup: the name set into CPW_USER, the password typed key by key, then OK
  // (or Cancel).
  void answerLogin(const std::string &name, const std::string &password, bool ok = true);
};

// The values of a ring's items in list order.
std::vector<int> ringValues(int panel, int ring);

// The requests of a full read of the SornX fake device.
std::vector<std::string> sornXRead();

} // namespace sorntest
