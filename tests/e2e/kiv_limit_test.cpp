// The Kiv limit page through the host against a simulated Kiv device whose protection is on:
// a quantity chosen in the popup menu and a threshold typed reach registers 2700-2955 with the
// parameter write when the login holds the limit right, and come back with the next read;
// without the right the write reads the block back and the table shows the device's limits.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

class KivLimitPage : public KivPageTest {
protected:
  const char *profile() const override { return "kiv_login"; }
  int page = 0, table = 0;
  void open() {
    openDeviceInHostWindow();
    // The words of the menu and the table's names come with the language.
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    page = panelNamed("CLIMIT");
    ASSERT_GT(page, 0);
    table = ctrlNamed(page, "TABLE");
    ASSERT_GT(table, 0);
  }
  std::string name(int row) {
    std::string s;
    GetTableCellVal(page, table, MakePoint(1, row), &s);
    return s;
  }
  float value(int column, int row) {
    float v = 0;
    GetTableCellVal(page, table, MakePoint(column, row), &v);
    return v;
  }
  // A double click on the quantity cell of a row, its popup answered with an item's constant
  // name, then a switch-on value typed into the row and committed.
  void chooseAndType(int row, const char *quantity, double on) {
    SetActiveTableCell(page, table, MakePoint(1, row));
    choosePopupItem(quantity);
    ui.doubleClick(page, table);
    ui.pass();
    ui.setResponder(nullptr);
    SetTableCellVal(page, table, MakePoint(2, row), on);
    ui.commit(page, table);
  }
  // Transfers of the limit block (2700-2955, in frames of at most 123 or 125 registers).
  std::vector<std::string> limitTransfers() {
    return transactions([](int fc, int addr) { return (fc == 3 || fc == 16) && addr >= 2699 && addr < 2955; });
  }
};

TEST_F(KivLimitPage, AChosenQuantityAndATypedValueAreWrittenAndReadBack) {
  ASSERT_EQ(sim->command("set 3 hold 2020 5"), "ok"); // user 1: configuration and limits
  open();
  chooseAndType(2, "U12", 300.0);
  EXPECT_THAT(name(2), ::testing::HasSubstr("U12"));
  EXPECT_FLOAT_EQ(value(2, 2), 300.0f);
  sim->clearLog();
  confirm();
  login("kolb6", "kolb6");
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_THAT(limitTransfers(), ::testing::ElementsAre("16 2699 123", "16 2822 123", "16 2945 10"));
  // Limit 2: type 1, offset 8 (U12), on = 16384 x 300 / 480 + 0.5 = 10240 of the 480 V range.
  EXPECT_EQ(regs(3, 2701, 1), "ok 1");
  EXPECT_EQ(regs(3, 2765, 1), "ok 8");
  EXPECT_EQ(regs(3, 2829, 1), "ok 10240");
  // A second read shows them again (the cells scribbled on first).
  SetTableCellVal(page, table, MakePoint(1, 2), "x");
  SetTableCellVal(page, table, MakePoint(2, 2), 1.0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_THAT(name(2), ::testing::HasSubstr("U12"));
  EXPECT_FLOAT_EQ(value(2, 2), 300.0f);
}

TEST_F(KivLimitPage, WithoutTheLimitRightTheWriteReadsTheDevicesLimits) {
  ASSERT_EQ(sim->command("set 3 hold 2020 1"), "ok"); // user 1: configuration only
  ASSERT_EQ(sim->command("set 3 hold 2701 1"), "ok"); // limit 3 (register 2702): U1N at 50 %
  ASSERT_EQ(sim->command("set 3 hold 2765 2"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2829 8192"), "ok");
  open();
  chooseAndType(2, "U12", 300.0);
  SetTableCellVal(page, table, MakePoint(2, 3), 10.0);
  ui.commit(page, table);
  sim->clearLog();
  confirm();
  login("kolb6", "kolb6");
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_THAT(limitTransfers(), ::testing::ElementsAre("3 2699 125", "3 2824 125", "3 2949 6"));
  EXPECT_EQ(regs(3, 2701, 1), "ok 0");
  EXPECT_EQ(name(2), "---");
  EXPECT_FLOAT_EQ(value(2, 2), 0.0f);
  EXPECT_THAT(name(3), ::testing::HasSubstr("U1N"));
  EXPECT_NEAR(value(2, 3), 480.0f / 1.7320508f / 2.0f, 0.01f);
}

} // namespace
