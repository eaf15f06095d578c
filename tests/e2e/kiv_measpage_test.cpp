// The Kiv measurement-system and mean-value pages through the host against the simulated Kiv
// device (unit 3): what is set on the pages reaches registers 2200-2215 and 2600-2663 with the
// host's write and comes back with the next read; a device with the IEC 61850 interface shows
// and writes its fixed mean set.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kCanvas = 5;

class KivMeasPages : public KivHostTest {
protected:
  const char *profile() const override { return "kiv_tcpbus"; }
  int meas = 0, mean = 0;
  void open() {
    openDeviceInHostWindow();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    const int frame = GetActivePanel();
    for (const qxui::TabPage &pg : qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>()->pages) {
      char name[32] = "";
      GetPanelAttribute(pg.panel, ATTR_CONSTANT_NAME, name);
      if (std::string(name) == "CMEAS")
        meas = pg.panel;
      if (std::string(name) == "CMEAN")
        mean = pg.panel;
    }
    ASSERT_GT(meas, 0);
    ASSERT_GT(mean, 0);
  }
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  static int val(int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static int dimmed(int panel, int control) {
    int d = 0;
    GetCtrlAttribute(panel, control, ATTR_DIMMED, &d);
    return d;
  }
  static std::string words(std::initializer_list<int> w) {
    std::string s = "ok";
    for (int v : w)
      s += " " + std::to_string(v);
    return s;
  }
};

TEST_F(KivMeasPages, WhatThePagesSetIsWrittenAndReadBack) {
  open();
  EXPECT_EQ(val(meas, CMEAS_ID_NETZFORM), 4);
  // 20 kV in the four-wire network, then the balanced four-wire form (which reads no voltage).
  SetCtrlVal(meas, CMEAS_ID_URPRIM, 20.0f);
  SetCtrlVal(meas, CMEAS_ID_UPUNIT, 1);
  ui.commit(meas, CMEAS_ID_UPUNIT);
  SetCtrlVal(meas, CMEAS_ID_NETZFORM, 2);
  ui.commit(meas, CMEAS_ID_NETZFORM);
  SetCtrlVal(mean, CMEAN_ID_MEAN11, 1034);
  ui.commit(mean, CMEAN_ID_MEAN11);
  EXPECT_EQ(val(mean, CMEAN_ID_ATTR11), 1);
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  // Register 2200: form 2 with the flags 0x08; 2201: 50 Hz; 2202-2203: 20000.0 V.
  float kv = 20000.0f;
  std::uint16_t half[2];
  std::memcpy(half, &kv, sizeof half);
  EXPECT_EQ(regs(3, 2200, 4), words({0x0802, 5000, half[0], half[1]}));
  // The mean block: group 1 entry 1 is (1, 34) with attribute 1.
  EXPECT_EQ(regs(3, 2600, 1), "ok 1");
  EXPECT_EQ(regs(3, 2612, 1), "ok 34");
  EXPECT_EQ(regs(3, 2624, 1), "ok 1");
  // A second read shows them again (the panels scribbled on first): kV, line-to-neutral, P with
  // its direction.
  SetCtrlVal(meas, CMEAS_ID_UPUNIT, 0);
  SetCtrlVal(mean, CMEAN_ID_MEAN11, 0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(val(meas, CMEAS_ID_UPUNIT), 1);
  std::string ll;
  GetCtrlVal(meas, CMEAS_ID_LL, &ll);
  EXPECT_EQ(ll, "L - N");
  float shown = 0;
  GetCtrlVal(meas, CMEAS_ID_URPRIM, &shown);
  EXPECT_NEAR(shown, 20.0f / 1.7320508f, 0.001f);
  EXPECT_EQ(val(mean, CMEAN_ID_MEAN11), 1034);
  EXPECT_EQ(val(mean, CMEAN_ID_ATTR11), 1);
}

// The main profile's device has the IEC 61850 interface (firmware 293): its page shows the fixed
// set of its four-wire network, lets only t1's interval and synchronisation be edited, and
// writes the set with group 2 on t1's interval.
class KivIec61850Means : public KivMeasPages {
protected:
  const char *profile() const override { return "kiv"; }
};

TEST_F(KivIec61850Means, TheFixedSetIsShownAndWritten) {
  open();
  EXPECT_EQ(val(mean, CMEAN_ID_MEAN11), 1034);
  EXPECT_EQ(val(mean, CMEAN_ID_MEAN2C), 1024);
  for (int c : {CMEAN_ID_MEAN11, CMEAN_ID_ATTR11, CMEAN_ID_MEAN2C, CMEAN_ID_T2, CMEAN_ID_SYNC2})
    EXPECT_EQ(dimmed(mean, c), 1) << c;
  for (int c : {CMEAN_ID_T1, CMEAN_ID_SYNC1})
    EXPECT_EQ(dimmed(mean, c), 0) << c;
  SetCtrlVal(mean, CMEAN_ID_T1, 900);
  ui.commit(mean, CMEAN_ID_T1);
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(regs(3, 2600, 12), words({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(regs(3, 2612, 12), words({34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56}));
  EXPECT_EQ(regs(3, 2631, 1), "ok 900");
  EXPECT_EQ(regs(3, 2663, 1), "ok 900");
  EXPECT_EQ(regs(3, 2645, 11), words({2, 4, 6, 8, 10, 12, 14, 18, 20, 22, 24}));
}

} // namespace
