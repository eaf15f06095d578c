// OstraTreiber.so in the host against a simulated Ostra device over the TCP plug-in: a
// quantity chosen for the analog output at I/O 8 and a 16-bit register map row set on the
// "Modbus Image" page reach the device with SAVE and come back on the next read.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/host/sprach.h"
#include "qxm/ostra/panels/canout.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cregister.h"

#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace qxm::host;

namespace {

constexpr int kU1N = 0x0101;
constexpr int kIoTab = 8, kRegisterTab = 15;

class OstraAnout : public OstraHostTest {
protected:
  int cconf = 0;
  std::string regs(int reg, int count) {
    return sim->command("get 3 hold " + std::to_string(reg - 1) + " " + std::to_string(count));
  }
  float floatAt(int reg) {
    unsigned low = 0, high = 0;
    if (std::sscanf(regs(reg, 2).c_str(), "ok %u %u", &low, &high) != 2)
      return NAN;
    const std::uint32_t bits = low | high << 16;
    float f = 0;
    std::memcpy(&f, &bits, 4);
    return f;
  }
  void open() {
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    ASSERT_GT(cconf, 0);
  }
  // The register map menu's entry with that constant name (a built menu keeps its ids).
  static int entry(const char *constant) {
    for (int bar = 1; bar < 256; ++bar)
      for (int id = 1; id < 400; ++id) {
        char text[64] = "";
        if (GetMenuBarAttribute(bar, id, ATTR_CONSTANT_NAME, text) >= 0 && std::string(text) == constant)
          return id;
      }
    return 0;
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
  }
};

TEST_F(OstraAnout, AnAnalogOutputAndARegisterMapRowReachTheDeviceAndComeBack) {
  // The register menu's entries are language words: a host without them builds no menu.
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  const int hostPanel = NewPanel(0, "QX-Manager", 0, 0, 900, 1200);
  ASSERT_EQ(systemReadBusConfiguration(), 0);
  ASSERT_EQ(deviceLoadDll(4, hostPanel, kMenuId), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  BusIndex = 0;
  DeviceSetDevice(4, FullAddr(0));
  ASSERT_NO_FATAL_FAILURE(open());

  // I/O 8: a quantity chosen gives its default curve, written with SAVE.
  SetActiveTabPage(cconf, CCONF_ID_TAB, kIoTab);
  int anout = anoutControl(tabPage(cconf, CCONF_ID_TAB, kIoTab), CANOUT_ID_TXTIO);
  ASSERT_GT(anout, 0);
  ASSERT_EQ(SetCtrlVal(anout, CANOUT_ID_MEAS, kU1N), 0);
  ASSERT_EQ(ui.commit(anout, CANOUT_ID_MEAS), 0);

  // Modbus image, 16-bit row 1: U1N from the menu, then the register value 10000.
  SetActiveTabPage(cconf, CCONF_ID_TAB, kRegisterTab);
  const int c16 = tabPage(tabPage(cconf, CCONF_ID_TAB, kRegisterTab), 2, 1);
  ASSERT_GT(c16, 0);
  ui.script().dismissPopupMenu(); // builds the menu once, to learn its ids
  ASSERT_EQ(ui.commit(c16, C16BIT_ID_MEAS1), 0);
  const int u1n = entry("U1N");
  ASSERT_GT(u1n, 0);
  ui.script().choosePopupMenuItem(u1n);
  ASSERT_EQ(ui.commit(c16, C16BIT_ID_MEAS1), 0);
  EXPECT_TRUE(ui.script().empty());
  ASSERT_EQ(SetCtrlVal(c16, C16BIT_ID_REG1, static_cast<short>(10000)), 0);
  ASSERT_EQ(ui.commit(c16, C16BIT_ID_REG1), 0);
  ASSERT_NO_FATAL_FAILURE(save());

  EXPECT_EQ(regs(2350, 2), "ok 4 257");                           // linear, no extension, U1N
  EXPECT_EQ(floatAt(2358), -20.0f);                               // Y0
  EXPECT_EQ(floatAt(2362), 20.0f);                                // Y2
  EXPECT_EQ(floatAt(2352) + floatAt(2356), 2.0f * floatAt(2354)); // X1 midway
  EXPECT_GT(floatAt(2356), floatAt(2352));
  EXPECT_EQ(regs(3300, 1), "ok 257");
  const float nominal = 400.0f / std::sqrt(3.0f); // U1N of 400 V line to line
  EXPECT_NEAR(floatAt(3320), 10000.0f / nominal, 1e-3f);

  // Read again: both pages show what the device holds.
  ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  ASSERT_NO_FATAL_FAILURE(open());
  anout = anoutControl(tabPage(cconf, CCONF_ID_TAB, kIoTab), CANOUT_ID_TXTIO);
  int quantity = 0;
  GetCtrlVal(anout, CANOUT_ID_MEAS, &quantity);
  EXPECT_EQ(quantity, kU1N);
  const int again = tabPage(tabPage(cconf, CCONF_ID_TAB, kRegisterTab), 2, 1);
  short shown = 0;
  GetCtrlVal(again, C16BIT_ID_REG1, &shown);
  EXPECT_EQ(shown, 10000);
  char name[128] = "";
  GetCtrlVal(again, C16BIT_ID_STRMEAS1, name);
  EXPECT_THAT(std::string(name), ::testing::HasSubstr("U1"));
}

} // namespace
