// The output trim window against a transmitter in memory: what it reads, drives and writes,
// the procedure's enabling, the calculation and what is reported.
#include "fixture.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/pages/matrix_range.h"

#include <qxm/builder/engine.h>

#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/ctrim_panel.h"
#include "qxm/pavi/pages/output.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviTrim : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  pavitest::Registers *regs = nullptr;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    regs = &host().units[4];
    r = add(261, 4, 0, "Kessel");
  }
  float reg(int at) {
    float v = 0;
    std::memcpy(&v, regs->data() + at, 4);
    return v;
  }
  void setReg(int at, float v) { std::memcpy(regs->data() + at, &v, 4); }
  void open() {
    pv::ctrimDisplayPanel(r);
    ASSERT_GT(r->win.CTRIM, 0);
    ASSERT_GT(r->win.CTRIM_ACT, 0);
  }
  int act() const { return r->win.CTRIM_ACT; }
  void enter(int panel, int ctrl, double v) {
    ui.setValue(panel, ctrl, v); // a hot control commits
  }
  std::string text(int panel, int ctrl) {
    char s[256] = {};
    GetCtrlVal(panel, ctrl, s);
    return s;
  }
  // Reset, both trim points driven and both readings typed in.
  void procedure(float m1, float m2) {
    ui.commit(act(), CTRIM_ACT_RESET);
    ui.commit(act(), CTRIM_ACT_START);
    enter(act(), CTRIM_ACT_STARTVALUE, m1);
    ui.commit(act(), CTRIM_ACT_END);
    enter(act(), CTRIM_ACT_ENDVALUE, m2);
  }
};

TEST_F(PaviTrim, TheDescriptionsAreValid) {
  for (const qxm::builder::PanelSpec *spec : {&pv::ctrimSpec(), &pv::ctrimCfgSpec(), &pv::ctrimActSpec()})
    for (const std::string &e : qxm::builder::validate(*spec, pv::paviCallbacks()))
      ADD_FAILURE() << e;
}

// A record never read reads its whole set first; a failure of that read is reported apart
// (action 2) and the trim read follows.
TEST_F(PaviTrim, OpeningReadsTheSetOnceThenTheTrim) {
  host().failAt[514] = -6;
  open();
  EXPECT_THAT(host().calls, ::testing::ElementsAre("read 1073 8", "read 401 1", "read 514 278", "error 2 -6",
                                                   "read 573 4", "error 1 0"));
  pv::ctrimDiscardPanel(r);
  host().failAt.clear();
  host().calls.clear();
  open(); // still not read: read again, now with success
  EXPECT_EQ(pavitest::countCalls("read 514 278"), 1);
  EXPECT_EQ(pavitest::countCalls("error 2 -6"), 0);
  host().calls.clear();
  pv::ctrimDisplayPanel(r); // an open window: only the trim again
  EXPECT_THAT(host().calls, ::testing::ElementsAre("read 573 4", "error 1 0"));
  EXPECT_EQ(r->pars.output[0].trimOffset, 1.5f);
  EXPECT_EQ(r->pars.output[0].trimGain, 101.0f);
  EXPECT_EQ(text(act(), CTRIM_ACT_STARTCFG), "   4.00");
  EXPECT_EQ(text(act(), CTRIM_ACT_ENDCFG), "  20.00");
  EXPECT_EQ(text(act(), CTRIM_ACT_STRUNIT1), "mA");
}

TEST_F(PaviTrim, OutputTwoHasItsOwnRegistersAndUnit) {
  open();
  setReg(584, 2.5f);
  setReg(586, 97.0f);
  (*regs)[257] = 0x000F;
  host().calls.clear();
  ui.setValue(r->win.CTRIM, CTRIM_OUTINDEX, 1);
  EXPECT_THAT(host().calls, ::testing::ElementsAre("read 584 4", "read 257 1", "write 257 1", "error 1 0"));
  EXPECT_EQ((*regs)[257], 0); // the simulation ended
  EXPECT_EQ(r->pars.output[1].trimOffset, 2.5f);
  EXPECT_EQ(text(act(), CTRIM_ACT_STRUNIT2), "V"); // output 2 of the fixture is a voltage output
  float shown = 0;
  GetCtrlVal(r->win.CTRIM_CFG, CTRIM_CFG_GAIN, &shown);
  EXPECT_EQ(shown, 97.0f);
  ui.commit(act(), CTRIM_ACT_RESET);
  EXPECT_EQ(reg(584), 0.0f);
  EXPECT_EQ(reg(586), 100.0f);
  ui.commit(act(), CTRIM_ACT_END);
  EXPECT_EQ(reg(282), 10.0f);
  EXPECT_EQ(reg(280), 0.0f);

  // Closed and opened again: the last output, and the procedure from its start.
  ui.commit(r->win.CTRIM, CTRIM_OK);
  EXPECT_EQ(r->win.CTRIM, -1);
  open();
  int index = -1;
  GetCtrlVal(r->win.CTRIM, CTRIM_OUTINDEX, &index);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(r->trimState.state, 0);
  EXPECT_TRUE(pavitest::dimmedCtrl(act(), CTRIM_ACT_START));
}

TEST_F(PaviTrim, TheProcedureEnablesStepByStep) {
  open();
  for (int c : {CTRIM_ACT_START, CTRIM_ACT_END, CTRIM_ACT_STARTVALUE, CTRIM_ACT_ENDVALUE, CTRIM_ACT_CALC})
    EXPECT_TRUE(pavitest::dimmedCtrl(act(), c)) << c;
  EXPECT_FALSE(pavitest::dimmedCtrl(act(), CTRIM_ACT_RESET));
  ui.commit(act(), CTRIM_ACT_RESET);
  for (int c : {CTRIM_ACT_START, CTRIM_ACT_END, CTRIM_ACT_STARTVALUE, CTRIM_ACT_ENDVALUE})
    EXPECT_FALSE(pavitest::dimmedCtrl(act(), c)) << c;
  EXPECT_TRUE(pavitest::dimmedCtrl(act(), CTRIM_ACT_CALC));
  // The readings in either order, without driving the points.
  enter(act(), CTRIM_ACT_ENDVALUE, 19.9);
  EXPECT_TRUE(pavitest::dimmedCtrl(act(), CTRIM_ACT_CALC));
  enter(act(), CTRIM_ACT_STARTVALUE, 4.1);
  EXPECT_FALSE(pavitest::dimmedCtrl(act(), CTRIM_ACT_CALC));
  int mirror = 0;
  GetCtrlVal(act(), CTRIM_ACT_STATE, &mirror);
  EXPECT_EQ(mirror, 7);
}

TEST_F(PaviTrim, TheCalculationWritesTheTrimAsComputed) {
  struct Case {
    float m1, m2, gain, offset;
  };
  for (const Case &c : {Case{4.1f, 19.9f, 101.26582f, -0.6329108f}, Case{3.9f, 20.1f, 98.76543f, 0.6172834f},
                        Case{4.0f, 20.0f, 100.0f, 0.0f}, Case{4.0f, 18.814815f, 108.0f, 0.0f}}) {
    SCOPED_TRACE(c.m1);
    open();
    procedure(c.m1, c.m2);
    (*regs)[257] = 0x0002;
    host().calls.clear();
    ui.commit(act(), CTRIM_ACT_CALC);
    EXPECT_THAT(host().calls, ::testing::ElementsAre("write 573 4", "read 257 1", "write 257 1", "error 1 0"));
    EXPECT_NEAR(reg(575), c.gain, 1e-3);
    EXPECT_NEAR(reg(573), c.offset, 1e-5);
    EXPECT_EQ(reg(575), r->pars.output[0].trimGain);
    EXPECT_EQ(r->trimState.state, 0);
    EXPECT_EQ((*regs)[257], 0);
    float onPage = 0;
    GetCtrlVal(r->win.COUT, COUT_GAIN1, &onPage);
    EXPECT_EQ(onPage, r->pars.output[0].trimGain);
    pv::ctrimDiscardPanel(r);
  }
}

// Nothing to divide by: refused with -53, nothing written, state and simulation kept.
TEST_F(PaviTrim, EqualReadingsOrAnEmptyRangeAreRefused) {
  open();
  procedure(5.0f, 5.0f);
  (*regs)[257] = 0x0002;
  const float gain = r->pars.output[0].trimGain;
  host().calls.clear();
  ui.commit(act(), CTRIM_ACT_CALC);
  EXPECT_THAT(host().calls, ::testing::ElementsAre("error 1 -53"));
  EXPECT_EQ(r->trimState.state, 7);
  EXPECT_EQ(r->pars.output[0].trimGain, gain);
  EXPECT_EQ((*regs)[257], 0x0002);

  r->pars.output[0].rangeEnd = r->pars.output[0].rangeStart;
  enter(act(), CTRIM_ACT_ENDVALUE, 19.0);
  host().calls.clear();
  ui.commit(act(), CTRIM_ACT_CALC);
  EXPECT_THAT(host().calls, ::testing::ElementsAre("error 1 -53"));
}

// Readings that give a trim outside what direct entry and a read accept (offset -10...10 %,
// gain 90...110 %) or no finite trim are refused as equal readings are: nothing written, the
// record, the procedure and the simulation kept. Written, the device ran with a trim the
// record could not hold, and the next read then write of the set replaced it.
TEST_F(PaviTrim, ATrimOutsideTheBoundsIsRefusedAndWritesNothing) {
  struct Case {
    float m1, m2;
  };
  for (const Case &c : {Case{4.1f, 4.2f}, Case{-1.49671e38f, 20.0f}, Case{4.0f, 17.333334f}, Case{4.0f, 22.0f},
                        Case{5.8f, 21.8f}, Case{2.2f, 18.2f}, Case{-3.0e38f, 3.0e38f}}) {
    SCOPED_TRACE(c.m1);
    SCOPED_TRACE(c.m2);
    open();
    procedure(c.m1, c.m2); // its reset writes the neutral trim 0 / 100
    (*regs)[257] = 0x0002;
    const auto before = *regs;
    host().calls.clear();
    ui.commit(act(), CTRIM_ACT_CALC);
    EXPECT_THAT(host().calls, ::testing::ElementsAre("error 1 -53"));
    EXPECT_EQ(*regs, before);
    EXPECT_EQ(r->pars.output[0].trimOffset, 0.0f);
    EXPECT_EQ(r->pars.output[0].trimGain, 100.0f);
    EXPECT_EQ(r->trimState.state, 7);
    pv::ctrimDiscardPanel(r);
  }
  // A read then a write of the set leaves the trim registers as they were.
  const std::vector<std::uint16_t> trim(regs->begin() + 573, regs->begin() + 577);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
  EXPECT_EQ(std::vector<std::uint16_t>(regs->begin() + 573, regs->begin() + 577), trim);
}

TEST_F(PaviTrim, DirectEntryIsClampedAndWritten) {
  open();
  host().calls.clear();
  enter(r->win.CTRIM_CFG, CTRIM_CFG_OFS, 15.0);
  EXPECT_EQ(reg(573), 10.0f);
  EXPECT_EQ(pavitest::countCalls("write 573 4"), 1);
  enter(r->win.CTRIM_CFG, CTRIM_CFG_GAIN, 80.0);
  EXPECT_EQ(reg(575), 90.0f);
  float onPage = 0;
  GetCtrlVal(r->win.COUT, COUT_OFS1, &onPage);
  EXPECT_EQ(onPage, 10.0f);
  // A failed write keeps the entry in the record and reports.
  host().failAt[573] = -6;
  enter(r->win.CTRIM_CFG, CTRIM_CFG_GAIN, 105.0);
  EXPECT_EQ(r->pars.output[0].trimGain, 105.0f);
  EXPECT_EQ(pavitest::countCalls("error 1 -6"), 1);
}

// The device holds a trim outside the direct-entry bounds (gain 0, offset -12.375): the offset
// entered, the gain left as shown goes out as the device holds it. It went out as 90.
TEST_F(PaviTrim, AFieldLeftUntouchedKeepsTheDevicesValue) {
  setReg(573, -12.375f);
  setReg(575, 0.0f);
  open();
  enter(r->win.CTRIM_CFG, CTRIM_CFG_GAIN, 0.0); // committed as it shows
  EXPECT_EQ(reg(573), -12.375f);
  EXPECT_EQ(reg(575), 0.0f);
  enter(r->win.CTRIM_CFG, CTRIM_CFG_OFS, 2.5);
  EXPECT_EQ(reg(573), 2.5f);
  EXPECT_EQ(reg(575), 0.0f);
}

// The close button ends the simulation. The window's close with the notebook sends nothing by
// itself; a trim point it drove and did not end is ended as the device goes (the device marks the
// driven output in 257 itself).
TEST_F(PaviTrim, TheCloseButtonEndsTheSimulationAsDoesTheDevicesRemoval) {
  open();
  (*regs)[257] = 0x000A;
  ui.commit(r->win.CTRIM, CTRIM_OK);
  EXPECT_EQ((*regs)[257], 0);
  EXPECT_EQ(r->win.CTRIM_CFG, -1);
  open();
  (*regs)[257] = 0x000A;
  pv::ctrimClose(r, 1);
  EXPECT_EQ((*regs)[257], 0x000A);
  EXPECT_EQ(r->win.CTRIM, -1);
  open();
  ui.commit(act(), CTRIM_ACT_RESET);
  ui.commit(act(), CTRIM_ACT_START);
  EXPECT_EQ(reg(280), 4.0f);
  (*regs)[257] = 0x0002;
  EXPECT_EQ(deviceRemoveDevice(4), 0);
  EXPECT_EQ((*regs)[257], 0);
}

TEST_F(PaviTrim, TitleTextsAndHelp) {
  host().words[552] = "trimmung";
  host().words[259] = "offset";
  host().words[260] = "gain";
  open();
  char title[256] = {};
  GetPanelAttribute(r->win.CTRIM, ATTR_TITLE, title);
  EXPECT_THAT(std::string(title), ::testing::EndsWith(" : trimmung"));
  EXPECT_EQ(text(act(), CTRIM_ACT_STROFSGAIN), "offset, gain");
  struct Case {
    int panel, ctrl;
    bool help;
  };
  for (const Case &c : {Case{r->win.CTRIM, CTRIM_OUTINDEX, true}, Case{r->win.CTRIM, CTRIM_OK, true},
                        Case{r->win.CTRIM_CFG, CTRIM_CFG_OFS, true}, Case{r->win.CTRIM_CFG, CTRIM_CFG_GAIN, true},
                        Case{act(), CTRIM_ACT_RESET, false}, Case{act(), CTRIM_ACT_START, false}}) {
    host().calls.clear();
    ui.rightClick(c.panel, c.ctrl);
    EXPECT_EQ(pavitest::countCalls("help 1762"), c.help ? 1 : 0) << c.ctrl;
  }
}

} // namespace

namespace {

// The switch to output 2 whose trim cannot be read: the window goes back to output 1, so
// that a direct entry writes output 1's block and never output 1's values into output 2.
TEST_F(PaviTrim, AFailedReadOfTheOtherOutputKeepsTheFirstOne) {
  open();
  setReg(573, 1.5f);
  setReg(584, 2.5f);
  host().failAt[584] = -6;
  host().calls.clear();
  ui.setValue(r->win.CTRIM, CTRIM_OUTINDEX, 1);
  EXPECT_EQ(pavitest::countCalls("error 1 -6"), 1);
  int index = -1;
  GetCtrlVal(r->win.CTRIM, CTRIM_OUTINDEX, &index);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(r->trimState.outIndex, 0);
  host().failAt.clear();
  host().calls.clear();
  enter(r->win.CTRIM_CFG, CTRIM_CFG_OFS, 3.0);
  EXPECT_EQ(pavitest::countCalls("write 573 4"), 1);
  EXPECT_EQ(pavitest::countCalls("write 584 4"), 0);
  EXPECT_EQ(reg(584), 2.5f); // output 2 untouched
  EXPECT_EQ(reg(573), 3.0f);
}

} // namespace
