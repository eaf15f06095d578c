// The two back ends no export reaches: the device id read through the host's slot 5, and a
// settings popup of one device closed by kind while another device's stays.
#include "fixture.h"

#include <qxm/framework/dialog.h>
#include <qxm/kiv/core/entry_points.h>
#include <qxm/kiv/pages/cmodb.h>

namespace kivtest {
namespace {

struct DevIdAnswer {
  int result = 0;
  short id = 0;
  int calls = 0, type = 0, addr = 0;
};
DevIdAnswer gAnswer;

using EntryPoints = Core;

TEST_F(EntryPoints, TheDeviceIdThroughTheHost) {
  // The fixture's host has no slot 5.
  EXPECT_EQ(kv::devGetDeviceID(0x10005), QXM_ERR_SOFTWARE);

  deviceClose();
  DeviceImports t{};
  t.GetDevID = [](int id, int addr, short *devId) {
    ++gAnswer.calls;
    gAnswer.type = id;
    gAnswer.addr = addr;
    *devId = gAnswer.id;
    return gAnswer.result;
  };
  ASSERT_EQ(deviceInit(0, 0, 12, &t), 0);
  const struct {
    const char *what;
    int result;
    short id;
    int answer;
  } cases[] = {
      {"an id", 0, 3, 3},
      {"the host's failure as it came", QXM_ERR_TIMEOUT, 3, QXM_ERR_TIMEOUT},
      {"no id", 0, 0, QXM_ERR_SLAVE_NOT_CONNECTED},
      {"a negative id", 0, -2, QXM_ERR_SLAVE_NOT_CONNECTED},
      {"the first byte only", 0, 0x0105, 5},
      {"the first byte as a signed value", 0, 0x00F0, QXM_ERR_SLAVE_NOT_CONNECTED},
      {"a positive result of the host", 1, 7, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    gAnswer = {c.result, c.id};
    EXPECT_EQ(kv::devGetDeviceID(0x20107), c.answer);
    EXPECT_EQ(gAnswer.calls, 1);
    EXPECT_EQ(gAnswer.type, kv::devGeraeteID);
    EXPECT_EQ(gAnswer.addr, 0x20107);
  }
}

TEST_F(EntryPoints, ASettingsPopupOfOneDeviceClosesByKind) {
  kv::DeviceConfig &a = addDevice(0x10005);
  kv::DeviceConfig &b = addDevice(0x20006);
  auto openAll = [&] {
    for (kv::DeviceConfig *r : {&a, &b}) {
      qxm::framework::deviceaddrDisplayPanel(r->fullAddr, kv::devGeraeteID, 0, 0);
      kv::cmodbDisplayPanel(r);
      kv::ctrimDisplayPanel(r, 1, 0);
    }
  };
  auto shown = [](int panel) {
    int v = 0;
    return panel > 0 && GetPanelAttribute(panel, ATTR_VISIBLE, &v) >= 0 && v == 1;
  };
  auto address = [](const kv::DeviceConfig &r) { return qxm::framework::deviceaddrGetPanel(r.fullAddr); };
  auto modbus = [](const kv::DeviceConfig &r) { return r.notebook.slot[kv::CMODB]; };
  auto trim = [](const kv::DeviceConfig &r) { return r.notebook.slot[kv::CTRIM]; };

  openAll();
  ASSERT_GT(address(a), 0);
  ASSERT_TRUE(shown(modbus(a)));
  ASSERT_TRUE(shown(trim(a)));

  kv::devHideSetPanel(a.fullAddr, 1);
  EXPECT_EQ(address(a), -1);
  EXPECT_TRUE(shown(modbus(a)));
  EXPECT_TRUE(shown(trim(a)));

  kv::devHideSetPanel(a.fullAddr, 2);
  EXPECT_EQ(modbus(a), -1);
  EXPECT_TRUE(shown(trim(a)));

  kv::devHideSetPanel(a.fullAddr, 3);
  EXPECT_FALSE(shown(trim(a)));

  // The other device keeps all three; another kind and an address no record holds do nothing.
  EXPECT_GT(address(b), 0);
  EXPECT_TRUE(shown(modbus(b)));
  EXPECT_TRUE(shown(trim(b)));
  for (int which : {0, 4, -1})
    kv::devHideSetPanel(b.fullAddr, which);
  for (int which : {2, 3})
    kv::devHideSetPanel(0x30009, which);
  EXPECT_GT(address(b), 0);
  EXPECT_TRUE(shown(modbus(b)));
  EXPECT_TRUE(shown(trim(b)));
}

} // namespace
} // namespace kivtest
