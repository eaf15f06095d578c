// The logic page: its defaults on CLOGIC, the neutral rules of both stages, the check of
// sources, resets, flip-flops, delays and gates, the confirm test, the printout texts and
// the transfer.
#include "fixture.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/clogic.h>
#include <qxm/sorn/panels/clogic.h>

#include <cstring>
#include <string>

namespace sorntest {
namespace {

constexpr int kAddr = (1 << 16) | 6;
constexpr int kP = 0x10D;
namespace lg = sn::clogicgroups;

class LogicPage : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(kAddr);
    r->p.hw.hwFlags = static_cast<std::uint16_t>(r->p.hw.hwFlags | sn::kHwDisplay);
    sn::clogicSetDefaultValue(*r);
  }
  int page = 0;
  void openPage() {
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CLOGIC);
    ASSERT_GT(page, 0);
  }
  std::string text(int control) const {
    std::string t;
    GetCtrlVal(page, control, &t);
    return t;
  }
  int attr(int control, int attribute) const {
    int v = -1;
    GetCtrlAttribute(page, control, attribute, &v);
    return v;
  }
  std::string param(int kind, int index) {
    char t[400] = "?";
    sn::clogicGetParamValue(*r, kind, index, t);
    return t;
  }
};

TEST_F(LogicPage, TheDefaultBlockOnThePanel) {
  openPage();
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(text(*lg::kStrIn[i]), "0") << i;
    EXPECT_EQ(text(*lg::kF[i]), "0") << i;
    EXPECT_EQ(attr(*lg::kF[i], ATTR_VISIBLE), 1) << i;
  }
  unsigned char gate = 0;
  GetCtrlVal(page, sn::CLOGIC_FUNC12, &gate);
  EXPECT_EQ(gate, 128);
  unsigned short gate2 = 0;
  GetCtrlVal(page, sn::CLOGIC_FUNC21, &gate2);
  EXPECT_EQ(gate2, 0x8000);
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(text(*lg::kStrReset[n]), "0");
    EXPECT_EQ(attr(*lg::kReset[n], ATTR_VISIBLE), 1);
    EXPECT_EQ(text(*lg::kStrTonOff[n]), "    0.0 s\r\n    0.0 s");
  }
  // The device has a display: the display's boxes show; the LED-blink box never does.
  EXPECT_EQ(attr(sn::CLOGIC_RESALARM, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(sn::CLOGIC_LEDBLINK, ATTR_VISIBLE), 0);
}

TEST_F(LogicPage, TheNeutralConstantsOfAFirstStageGate) {
  r->p.limits.measType[0] = kP;
  const struct {
    const char *what;
    std::uint8_t gate;
    bool inverted;
    std::uint8_t other;
  } cases[] = {{"AND", 128, false, 255},         {"AND, inverted", 128, true, 254}, {"OR", 254, false, 254},
               {"OR, inverted", 254, true, 255}, {"NAND", 127, false, 255},         {"XOR", 150, false, 254}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    sn::SornLogicPars &l = r->p.logic;
    sn::clogicSetDefaultValue(*r);
    l.source[2] = 0; // gate 1, input 0: limit 1
    l.gate1[1] = c.gate;
    l.inversion = c.inverted ? 1u << 3 : 0;
    sn::clogicSetDefaultFunction1InputValue(*r, 1);
    EXPECT_EQ(l.source[2], 0);
    EXPECT_EQ(l.source[3], c.other);
  }
  // Both inputs unused: AND takes constant 0 on both.
  sn::clogicSetDefaultValue(*r);
  sn::clogicSetDefaultFunction1InputValue(*r, 0);
  EXPECT_EQ(r->p.logic.source[0], 254);
  EXPECT_EQ(r->p.logic.source[1], 254);
}

TEST_F(LogicPage, TheFixedValuesOfTheSecondStageFollowItsSwitches) {
  sn::SornLogicPars &l = r->p.logic;
  l.switchWord = 1u << 1; // gate 0, line 1 closed
  l.stateFlags = 1u << 1;
  sn::clogicSetDefaultFunction2InputValue(*r, 0);
  EXPECT_EQ(l.stateFlags & 0xF, 0xF); // the three open lines 1, the closed one kept
  l.stateFlags = 0;
  sn::clogicSetDefaultFunction2InputValue(*r, 0);
  EXPECT_EQ(l.stateFlags & 0xF, 0xD);
  l.switchWord = 0;
  sn::clogicSetDefaultFunction2InputValue(*r, 0);
  EXPECT_EQ(l.stateFlags & 0xF, 0);
  // OR: always 0; the other gate's flags stay.
  l.gate2[1] = 0xFFFE;
  l.switchWord = 1u << 4;
  l.stateFlags = 0xF0;
  sn::clogicSetDefaultFunction2InputValue(*r, 1);
  EXPECT_EQ(l.stateFlags, 0x10);
}

TEST_F(LogicPage, TheCheckReplacesSourcesWithoutTheirLimitOrInput) {
  std::memset(r->p.hw.modules, 0xFF, sizeof r->p.hw.modules);
  r->p.hw.modules[2] = 0x0B; // a digital input at position 2 only
  r->p.limits.measType[0] = kP;
  sn::SornLogicPars &l = r->p.logic;
  const std::uint8_t in[8] = {0, 2, 9, 10, 12, 13, 253, 255};
  std::memcpy(l.source, in, sizeof in);
  l.gate1[2] = 0;
  l.gate2[1] = 0;
  l.onDelay[0] = 6000;
  l.offDelay[0] = 6001;
  l.onDelay[1] = 65535;
  sn::clogicCheckLimits(*r);
  const std::uint8_t out[8] = {0, 254, 254, 10, 12, 13, 253, 255};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(l.source[i], out[i]) << i;
  EXPECT_EQ(l.gate1[2], 128);
  EXPECT_EQ(l.gate2[1], 0x8000);
  EXPECT_EQ(l.onDelay[0], 6000);
  EXPECT_EQ(l.offDelay[0], 6000);
  EXPECT_EQ(l.onDelay[1], 6000);
  // The limit sources alone.
  l.source[0] = 0;
  l.source[1] = 5;
  l.source[2] = 9;
  sn::clogicCheckValidLimits(*r);
  EXPECT_EQ(l.source[0], 0);
  EXPECT_EQ(l.source[1], 254);
  EXPECT_EQ(l.source[2], 9);
}

TEST_F(LogicPage, ResetInputsAndFlipFlops) {
  std::memset(r->p.hw.modules, 0xFF, sizeof r->p.hw.modules);
  r->p.hw.modules[2] = 0x0B;
  sn::SornLogicPars &l = r->p.logic;
  // A replaced reset input clears its flip-flop; a flip-flop off forces 254; one on with a
  // valid reset keeps it.
  l.outFlags[0] = sn::kLogicFlipFlop | sn::kLogicAlarm;
  l.resetInput[0] = 9; // position 1 has no digital input
  l.outFlags[1] = 0;
  l.resetInput[1] = 10;
  sn::clogicCheckLimits(*r);
  EXPECT_EQ(l.outFlags[0], sn::kLogicAlarm);
  EXPECT_EQ(l.resetInput[0], 254);
  EXPECT_EQ(l.resetInput[1], 254);
  l.outFlags[1] = sn::kLogicFlipFlop;
  l.resetInput[1] = 10;
  sn::clogicCheckLimits(*r);
  EXPECT_EQ(l.resetInput[1], 10);
  // A flip-flop switched on without reset input stays on until the display reset goes off.
  openPage();
  l.outFlags[0] = sn::kLogicFlipFlop;
  l.resetInput[0] = 254;
  sn::clogicSetConfigToPanel(*r);
  ui.commit(page, sn::CLOGIC_FUNC11);
  EXPECT_EQ(l.outFlags[0] & sn::kLogicFlipFlop, 1);
  SetCtrlVal(page, sn::CLOGIC_RESALARM, 0);
  ui.commit(page, sn::CLOGIC_RESALARM);
  EXPECT_EQ(l.outFlags[0] & sn::kLogicFlipFlop, 0);
  EXPECT_EQ(l.resetInput[1], 10);
  EXPECT_EQ(l.outFlags[1] & sn::kLogicFlipFlop, 1);
}

TEST_F(LogicPage, AClickFlipsAnInversionAndTheGatesRuleRuns) {
  openPage();
  r->p.limits.measType[0] = kP;
  r->p.logic.source[0] = 0;
  sn::clogicSetDefaultFunction1InputValue(*r, 0);
  ASSERT_EQ(r->p.logic.source[1], 255);
  sn::clogicSetConfigToPanel(*r);
  ui.click(page, sn::CLOGIC_INV2);
  EXPECT_EQ(r->p.logic.inversion & 2, 2);
  EXPECT_EQ(r->p.logic.source[1], 254);
  EXPECT_EQ(text(sn::CLOGIC_STRIN2), "0");
  // A second-stage switch hides its marker while it is closed.
  SetCtrlVal(page, sn::CLOGIC_SWITCH3, 1);
  ui.commit(page, sn::CLOGIC_SWITCH3);
  EXPECT_EQ(r->p.logic.switchWord, 1u << 2);
  EXPECT_EQ(attr(sn::CLOGIC_F3, ATTR_VISIBLE), 0);
  EXPECT_EQ(text(sn::CLOGIC_F1), "1");
}

TEST_F(LogicPage, ConfirmTestPrintoutAndTransfer) {
  sn::SornLogicPars &l = r->p.logic;
  EXPECT_EQ(sn::clogicHasConfirm(*r, -1), 0);
  l.resetInput[1] = 10;
  EXPECT_EQ(sn::clogicHasConfirm(*r, 1), 1);
  EXPECT_EQ(sn::clogicHasConfirm(*r, -1), 1);
  EXPECT_EQ(sn::clogicHasConfirm(*r, 2), 0);
  EXPECT_EQ(sn::clogicHasConfirm(*r, 3), 0);

  l.onDelay[1] = 25;
  l.outFlags[0] = sn::kLogicFlipFlop | sn::kLogicInverted;
  l.source[0] = 0;
  l.source[1] = 11;
  l.gate1[0] = 150;
  EXPECT_EQ(param(7, 1), "  2.5 s");
  EXPECT_EQ(param(7, 5), "");
  EXPECT_EQ(param(10, -1), "0, I/O 3");
  EXPECT_EQ(param(11, -1), "");
  EXPECT_EQ(param(0, -1), "");
  EXPECT_EQ(param(9, -1), "QUITT INV   , "); // fixed names; an output without flags prints nothing
  EXPECT_EQ(param(1, 1), "I/O 4");
  EXPECT_EQ(param(1, -1).substr(0, 14), "LIM 1, I/O 4, ");
  EXPECT_EQ(param(3, -1), "XOR, AND, AND, AND");
  EXPECT_EQ(param(2, 0), " - ");

  // A SornE has no logic: no register is touched and the block stays.
  sn::DeviceConfig &e = addDevice((1 << 16) | 9, "SornE", sn::kTypeSornE);
  e.p.logic.gate1[0] = 0;
  device().takeLog();
  EXPECT_EQ(sn::clogicReadData(e), 0);
  EXPECT_EQ(sn::clogicWriteData(e), 0);
  EXPECT_TRUE(device().takeLog().empty());
  EXPECT_EQ(e.p.logic.gate1[0], 0);
  // The SornX writes the 17 words and reads them back.
  ASSERT_EQ(sn::clogicWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 5140 17"});
  EXPECT_EQ(device().regs[5152 - 1], 25); // the on-delay of output 2
}

} // namespace
} // namespace sorntest
