// The calibration popup against the fake device: clamps, the save behind the gate with its
// read-modify-write, the exact restore of a failed save, and positions outside the slots.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/ostra/pages/csecure.h>
#include <qxm/ostra/pages/ctrim.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/ctrim.h>
#include <qxm/ostra/panels/cuser.h>
#include <qxm/ostra/panels/vfloat.h>

#include <cstring>

namespace ostratest {
namespace {

using ::testing::ElementsAre;

constexpr int kAddr = 0x10005;

float regFloat(int reg) {
  float v = 0;
  std::memcpy(&v, &device().regs[static_cast<std::size_t>(reg - 1)], sizeof v);
  return v;
}

class Trim : public Core {
protected:
  os::DeviceConfig &open(int position) {
    os::DeviceConfig &r = addDevice(kAddr);
    const std::uint16_t off = 0x5AA5; // no login asked
    device().set(2020, &off, 2);
    EXPECT_EQ(os::ctrimDisplayPanel(r, position), 0);
    device().takeLog();
    return r;
  }
  // Both gauges set and the offset committed, as the user turns it.
  void turn(os::DeviceConfig &r, double offset, double gain) {
    const int panel = r.panels[os::PNL_CTRIM];
    SetCtrlVal(panel, CTRIM_GAIN, gain);
    SetCtrlVal(panel, CTRIM_OFS, offset);
    ui.commit(panel, CTRIM_OFS);
  }
  void protect(std::uint16_t userRights) {
    os::SecurityBlock b{};
    b.protection = 0xA55A;
    b.userRights = userRights;
    std::memcpy(b.userName, "wibo", 4);
    device().set(2020, &b, sizeof b);
  }
  void answerLogin(const std::string &name, const std::string &password, bool ok = true) {
    ui.script().act([name, password, ok](qxui::test::Driver &d) {
      const int cpw = os::devGetConfigFromAddr(kAddr)->panels[os::PNL_CPW];
      d.setValue(cpw, CPW_USER, name);
      d.typeText(cpw, CPW_PASSWORD, password);
      d.commit(cpw, ok ? CPW_PASSOK : CPW_PASSCANCEL);
    });
  }
};

TEST_F(Trim, TheGaugesAreClampedIntoTheSlotAndSavedWithTheOtherRegistersKept) {
  os::DeviceConfig &r = open(2);
  const int block = 2350 + 20 * 2;
  for (int i = 4; i < 20; ++i)
    device().regs[static_cast<std::size_t>(block - 1 + i)] = static_cast<std::uint16_t>(0x1100 + i);
  const struct {
    double offset, gain, wantOffset, wantGain;
  } cases[] = {{-11, 111, -10, 110}, {11, 89, 10, 90}, {2.5, 99.5, 2.5, 99.5}};
  for (const auto &c : cases) {
    turn(r, c.offset, c.gain);
    EXPECT_FLOAT_EQ(os::ctrimOffset(r, 2), static_cast<float>(c.wantOffset));
    EXPECT_FLOAT_EQ(os::ctrimGain(r, 2), static_cast<float>(c.wantGain));
    EXPECT_FLOAT_EQ(regFloat(block), static_cast<float>(c.wantOffset));
    EXPECT_FLOAT_EQ(regFloat(block + 2), static_cast<float>(c.wantGain));
  }
  EXPECT_THAT(device().takeLog(), ::testing::Contains("W 2390 20"));
  for (int i = 4; i < 20; ++i)
    EXPECT_EQ(device().regs[static_cast<std::size_t>(block - 1 + i)], 0x1100 + i) << i;
  // The gauges show what the record holds.
  double gain = 0;
  GetCtrlVal(r.panels[os::PNL_CTRIM], CTRIM_GAIN, &gain);
  EXPECT_DOUBLE_EQ(gain, 99.5);
  // The read takes the first two floats back.
  const float stored[2] = {-3.25f, 104.5f};
  device().set(block, stored, sizeof stored);
  EXPECT_EQ(os::ctrimReadGainOfs(r, 2), 0);
  EXPECT_FLOAT_EQ(os::ctrimOffset(r, 2), -3.25f);
  EXPECT_FLOAT_EQ(os::ctrimGain(r, 2), 104.5f);
}

// The device holds a pair outside the popup's bounds: a field left as it shows the stored value
// keeps it, the other one typed is clamped and saved. The untouched field went out as its
// bound.
TEST_F(Trim, AFieldLeftUntouchedKeepsTheDevicesValue) {
  os::DeviceConfig &r = open(2);
  const int block = 2350 + 20 * 2;
  const float stored[2] = {-12.375f, 111.125f};
  device().set(block, stored, sizeof stored);
  ASSERT_EQ(os::ctrimReadGainOfs(r, 2), 0);
  os::ctrimSetConfigToPanel(r);
  const int panel = r.panels[os::PNL_CTRIM];
  ui.commit(panel, CTRIM_GAIN);
  EXPECT_EQ(regFloat(block), -12.375f);
  EXPECT_EQ(regFloat(block + 2), 111.125f);
  SetCtrlVal(panel, CTRIM_OFS, 1.5);
  ui.commit(panel, CTRIM_OFS);
  EXPECT_EQ(regFloat(block), 1.5f);
  EXPECT_EQ(regFloat(block + 2), 111.125f);
  SetCtrlVal(panel, CTRIM_GAIN, 112.0);
  ui.commit(panel, CTRIM_GAIN);
  EXPECT_EQ(regFloat(block + 2), 110.0f);
}

// With no position given, the read walks the analog inputs among 0-3 and the save those
// among 0-9; the first error ends the walk.
TEST_F(Trim, WithoutAPositionEveryAnalogInputIsReadOrSaved) {
  os::DeviceConfig &r = addDevice(kAddr);
  std::memset(r.p.hw.modules, 0xFF, sizeof r.p.hw.modules);
  for (int position : {1, 3, 6})
    r.p.hw.modules[position] = 0x02; // analog input
  r.p.hw.modules[2] = 0x49;          // analog output
  device().takeLog();
  EXPECT_EQ(os::ctrimReadGainOfs(r, -1), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2370 20", "R 2410 20"));
  EXPECT_EQ(os::ctrimSaveGainOfs(r, -1), 0);
  EXPECT_THAT(device().takeLog(),
              ElementsAre("R 2370 20", "W 2370 20", "R 2410 20", "W 2410 20", "R 2470 20", "W 2470 20"));
  device().faultRegister = 2370;
  EXPECT_EQ(os::ctrimReadGainOfs(r, -1), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2370 20"));
}

TEST_F(Trim, AFailedSavePutsTheExactPreviousPairBack) {
  os::DeviceConfig &r = open(0);
  turn(r, 1.5, 99.5);
  device().faultRegister = 2350;
  device().failWrites = 1;
  hostCalls().clear();
  turn(r, 4, 105);
  EXPECT_FLOAT_EQ(os::ctrimOffset(r, 0), 1.5f);
  EXPECT_FLOAT_EQ(os::ctrimGain(r, 0), 99.5f);
  EXPECT_EQ(hostCalls().size(), 1u); // the failure reported
  double offset = 0;
  GetCtrlVal(r.panels[os::PNL_CTRIM], CTRIM_OFS, &offset);
  EXPECT_DOUBLE_EQ(offset, 1.5);
}

TEST_F(Trim, APositionOutsideTheSlotsTouchesNothing) {
  os::DeviceConfig &r = open(0);
  const int panel = r.panels[os::PNL_CTRIM];
  EXPECT_EQ(os::ctrimDisplayPanel(r, 11), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(os::ctrimGetModuleIndex(r), 0);
  EXPECT_EQ(os::ctrimSecureSaveGainOfs(r, 11), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(os::ctrimSecureSaveGainOfs(r, -1), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(os::ctrimSaveGainOfs(r, 11), QXM_ERR_BAD_PARAMETER);
  // The hidden position field holding 11: a gauge's commit changes no slot and writes nothing.
  SetCtrlVal(panel, CTRIM_MODULE, 11);
  const os::DeviceParams before = r.p;
  turn(r, 5, 105);
  EXPECT_EQ(std::memcmp(&before.io, &r.p.io, sizeof before.io), 0);
  EXPECT_TRUE(device().takeLog().empty());
}

TEST_F(Trim, TheSaveNeedsRight256AndACancelledLoginKeepsTheNewPair) {
  os::DeviceConfig &r = open(1);
  protect(0x00FF);
  answerLogin("wibo", "");
  hostCalls().clear();
  turn(r, 3, 101);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33", "W 2097 1"));
  EXPECT_THAT(hostCalls(), ::testing::Contains(::testing::HasSubstr(",-46)")));
  EXPECT_FLOAT_EQ(os::ctrimGain(r, 1), 0.0f); // put back

  os::csecureResetPwInfo(r);
  answerLogin("wibo", "", false);
  hostCalls().clear();
  turn(r, 3, 101);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 2020 33"));
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_FLOAT_EQ(os::ctrimGain(r, 1), 101.0f);
  double gain = 0;
  GetCtrlVal(r.panels[os::PNL_CTRIM], CTRIM_GAIN, &gain);
  EXPECT_DOUBLE_EQ(gain, 101.0);
  EXPECT_TRUE(ui.script().empty());
}

} // namespace

TEST(TrimBuild, ThePopupAsBuilt) {
  qxui::test::Driver ui;
  const int parent = NewPanel(0, "host", 0, 0, 1000, 1900);
  const int p = BuildCTRIM(parent);
  ASSERT_GT(p, 0);
  double v = -1;
  GetCtrlVal(p, CTRIM_GAIN, &v);
  EXPECT_DOUBLE_EQ(v, 100.0);
  GetCtrlVal(p, CTRIM_OFS, &v);
  EXPECT_DOUBLE_EQ(v, 0.0);
  int n = -1;
  for (int *c : {&CTRIM_LED, &CTRIM_INFOMODULE, &CTRIM_KANAL, &CTRIM_MODULE}) {
    GetCtrlVal(p, *c, &n);
    EXPECT_EQ(n, 0);
  }
  GetCtrlAttribute(p, CTRIM_MODULE, ATTR_VISIBLE, &n);
  EXPECT_EQ(n, 0);
  GetCtrlAttribute(p, CTRIM_GAIN, ATTR_MIN_VALUE, &v);
  EXPECT_DOUBLE_EQ(v, 90.0);
  EXPECT_EQ(tabRun(p, CTRIM_ID_GAIN, CTRIM_ID_STRGAIN), (std::vector<int>{CTRIM_GAIN, CTRIM_OFS, CTRIM_OK}));
  for (auto &f : qxm::builder::validate(qxm::ostra::ctrimPanel(), qxm::ostra::panelCallbacks()))
    ADD_FAILURE() << f;
}

} // namespace ostratest

namespace ostratest {
// The resolution fit of the security and calibration popups: scaled by the monitor against
// the design screen 1920 x 1040, or kept at the percentage 0.
TEST(TrimBuild, ThePopupsFitTheMonitor) {
  const struct {
    int (*build)(int);
    const char *name;
    int monitorWidth, monitorHeight, percent, width, height;
  } cases[] = {{BuildCPW, "CPW", 1920, 1080, 100, 315, 155},
               {BuildCUSER, "CUSER", 1280, 1024, 100, 416, 408},
               {BuildCUSER, "CUSER", 1920, 1040, 100, 624, 415},
               {BuildCTRIM, "CTRIM", 2560, 1200, 100, 874, 536},
               {BuildCTRIM, "CTRIM", 2560, 1200, 0, 656, 465}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.monitorWidth) + "x" + std::to_string(c.monitorHeight));
    qxui::test::Driver ui;
    ui.setResolutionAdjustment(c.percent);
    ui.setMonitor(1, 0, 0, c.monitorWidth, c.monitorHeight);
    const int parent = NewPanel(0, "host", 0, 0, 1000, 1900);
    const int p = c.build(parent);
    ASSERT_GT(p, 0);
    int w = 0, h = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}
} // namespace ostratest
