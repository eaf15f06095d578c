// The alarm page (and later the limit and meter pages): commits and what they leave in the
// record and on the page.
#include "fixture.h"

#include "calarm_panel.h"
#include "callbacks.h"
#include "limits/limits.h"

#include <qxm/builder/engine.h>

#include <algorithm>
#include <string>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviLimitPages : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int alarm = -1;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    r = add(261, 4);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    alarm = r->win.CALARM;
    ASSERT_GT(alarm, 0);
  }
  bool dimmed(int panel, int ctrl) {
    int d = 0;
    GetCtrlAttribute(panel, ctrl, ATTR_DIMMED, &d);
    return d != 0;
  }
  bool visible(int panel, int ctrl) {
    int v = 0;
    GetCtrlAttribute(panel, ctrl, ATTR_VISIBLE, &v);
    return v != 0;
  }
  int count(const std::string &call) {
    return static_cast<int>(std::count(host().calls.begin(), host().calls.end(), call));
  }
};

TEST_F(PaviLimitPages, TheDescriptionsAreValidAndAFreshPageIsEmpty) {
  for (const std::string &e : qxm::builder::validate(pv::calarmPageSpec(), pv::paviCallbacks()))
    ADD_FAILURE() << e;
  const int p = pv::BuildCALARM(0);
  ASSERT_GT(p, 0);
  float ton = 0;
  GetCtrlVal(p, CALARM_TON, &ton);
  EXPECT_EQ(ton, 1.0f);
  int box = -1;
  GetCtrlVal(p, CALARM_RELAIS10, &box);
  EXPECT_EQ(box, 0);
  EXPECT_FALSE(visible(p, CALARM_ALARM17));
  EXPECT_FALSE(visible(p, CALARM_STRINV12));
  EXPECT_TRUE(visible(p, CALARM_DEC2));
  DiscardPanel(p);
}

TEST_F(PaviLimitPages, AlarmGroupsByVariantAndPulseOutput) {
  pv::calarmSetConfigToPanel(r);
  EXPECT_TRUE(visible(alarm, CALARM_DEC2));
  for (int c : {CALARM_RELAIS15, CALARM_RELAIS16, CALARM_ALARM15, CALARM_ALARM16, CALARM_STR13})
    EXPECT_TRUE(dimmed(alarm, c)) << c;
  EXPECT_FALSE(dimmed(alarm, CALARM_RELAIS10));

  r->pars.typeWord = 0x0200; // Pavic
  pv::calarmSetConfigToPanel(r);
  EXPECT_FALSE(visible(alarm, CALARM_DEC2));
  EXPECT_FALSE(dimmed(alarm, CALARM_ALARM15));
  ui.setValue(alarm, CALARM_RELAIS25, 1);
  EXPECT_EQ(r->pars.limitsB.alarmBits3 & 0x20, 0x20);

  r->pars.meter.pulseSettings |= 256;
  pv::calarmSetConfigToPanel(r);
  for (int c : {CALARM_RELAIS10, CALARM_RELAIS13, CALARM_RELAIS15, CALARM_RELAIS17})
    EXPECT_TRUE(dimmed(alarm, c)) << c;
  EXPECT_FALSE(dimmed(alarm, CALARM_STRLIMIT11)); // the labels stay
}

TEST_F(PaviLimitPages, ATakeRebuildsTheBytesAndKeepsTheHiddenInversion) {
  pv::PaviLimitConfigA &a = r->pars.limitsA;
  a.alarmBits[0] = 0x13; // bit 4 from a loaded set
  a.alarmBits[1] = 0x81; // the alarm inverted
  pv::calarmCheckLimits(r);
  EXPECT_EQ(a.alarmBits[0], 0x13); // the check keeps bit 4
  pv::calarmSetConfigToPanel(r);
  ui.setValue(alarm, CALARM_ALARM12, 1);
  EXPECT_EQ(a.alarmBits[1], 0x85);
  EXPECT_EQ(a.alarmBits[0], 0x03); // the take clears bit 4
  ui.setValue(alarm, CALARM_TON, 0.5f);
  EXPECT_EQ(a.alarmOnDelay, 0.0f); // below the settling time of 1 s
}

TEST_F(PaviLimitPages, AlarmHelp) {
  struct Case {
    int ctrl, topic;
  };
  for (const Case &c : {Case{CALARM_TON, 1757}, {CALARM_TOFF, 1758}, {CALARM_RELAIS22, 1759}, {CALARM_ALARM17, 0},
                        {CALARM_STRLIMIT11, 0}}) {
    host().calls.clear();
    ui.rightClick(alarm, c.ctrl);
    EXPECT_EQ(count("help " + std::to_string(c.topic)), c.topic ? 1 : 0) << c.ctrl;
    if (!c.topic) {
      EXPECT_EQ(std::count_if(host().calls.begin(), host().calls.end(),
                              [](const std::string &s) { return s.rfind("help", 0) == 0; }),
                0);
    }
  }
}

} // namespace
