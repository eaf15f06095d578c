// The Kiv access gate and communication pages through the host against a simulated Kiv device
// whose protection is on: the parameter write asks for a login and writes only the blocks the
// login's rights cover; the Ethernet page's NTP server goes out with the set and comes back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class KivAccess : public KivHostTest {
protected:
  const char *profile() const override { return "kiv_login"; }
  void open() {
    openDeviceInHostWindow();
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  }
  static int panelNamed(const char *name) {
    for (int p : qxui::panelHandles()) {
      std::string n;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, &n);
      if (n == name)
        return p;
    }
    return 0;
  }
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  void login(const char *name, const char *password) {
    ui.script().act([name, password](qxui::test::Driver &d) {
      const int cpw = GetActivePanel();
      d.setValue(cpw, CPW_ID_USER, name);
      d.typeText(cpw, CPW_ID_PASSWORD, password);
      d.commit(cpw, CPW_ID_PASSOK);
    });
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
};

TEST_F(KivAccess, AUserWithTheConfigRightWritesTheSetButNotTheLimits) {
  ASSERT_EQ(sim->command("set 3 hold 2020 1"), "ok"); // user 1: Config only
  open();
  sim->clearLog();
  confirm();
  login("kolb6", "kolb6");
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  const auto w = writes();
  EXPECT_THAT(w, ::testing::Contains("16 2120 1"));  // the login register
  EXPECT_THAT(w, ::testing::Contains("16 2199 16")); // the measurement block
  for (const std::string &t : w)
    EXPECT_THAT(t, ::testing::Not(::testing::StartsWith("16 2699 "))) << "no limit without the right";
  EXPECT_EQ(regs(3, 2121, 1), "ok 2");
}

TEST_F(KivAccess, AWrongPasswordWritesNothingButTheGatesRead) {
  open();
  sim->clearLog();
  confirm();
  login("kolb6", "falsch");
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), QXM_ERR_ACCESS_DENIED);
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

TEST_F(KivAccess, TheNtpServerGoesOutWithTheSetAndComesBack) {
  ASSERT_EQ(sim->command("set 3 hold 2019 0x5AA5"), "ok"); // no login needed
  open();
  const int page = panelNamed("CETHER");
  ASSERT_GT(page, 0);
  ui.setValue(page, CETHER_ID_NTP1, "192.168.1.5");
  ui.commit(page, CETHER_ID_NTP1);
  confirm();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  // 192.168.1.5: 1 * 256 + 5, then 192 * 256 + 168.
  EXPECT_EQ(regs(3, 4906, 2), "ok 261 49320");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  std::string shown;
  GetCtrlVal(panelNamed("CETHER"), CETHER_ID_NTP1, &shown);
  EXPECT_EQ(shown, "192.168.1.5");
}

} // namespace
