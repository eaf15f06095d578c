// The two-wire line compensation window against a transmitter in memory: the command, the
// polling of the busy flag on the timer, the final read and what is reported.
#include "fixture.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/cwire_panel.h"

#include <qxm/builder/engine.h>
#include "qxm/pavi/pages/meas.h"

#include <qxm/ui/keys.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace pv = qxm::pavi;
using pavitest::host;
using pavitest::PaviCore;

namespace {

class PaviWire : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  pavitest::Registers *regs = nullptr;
  void SetUp() override {
    PaviCore::SetUp();
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    regs = &host().units[4];
    r = add(261, 4);
    // Both inputs 2-wire resistance thermometers: inputs with a line resistance to compensate.
    r->pars.input.measType1 = r->pars.input.measType2 = 33;
    line(531, 1.5f);
    line(542, 2.75f);
  }
  void line(int reg, float v) { std::memcpy(regs->data() + reg, &v, 4); }
  int count(const std::string &call) {
    return static_cast<int>(std::count(host().calls.begin(), host().calls.end(), call));
  }
  int progress() {
    int v = -1;
    GetCtrlVal(r->win.CWIRE, CWIRE_STATUS, &v);
    return v;
  }
  int timerOn() {
    int on = 0;
    GetCtrlAttribute(r->win.CWIRE, CWIRE_TIMER, ATTR_ENABLED, &on);
    return on;
  }
  void open() {
    pv::cwireDisplayPanel(r);
    ASSERT_GT(r->win.CWIRE, 0);
  }
};

// Both descriptions pass the frame's checks; the window is built with its switch texts.
TEST_F(PaviWire, TheDescriptionsAreValid) {
  for (const qxm::builder::PanelSpec *spec : {&pv::cwireSpec(), &pv::cmeasPageSpec()})
    for (const std::string &e : qxm::builder::validate(*spec, pv::paviCallbacks()))
      ADD_FAILURE() << e;
  const int p = pv::BuildCWIRE(0);
  ASSERT_GT(p, 0);
  char on[8] = {};
  GetCtrlAttribute(p, CWIRE_INPINDEX, ATTR_ON_TEXT, on);
  EXPECT_STREQ(on, "2");
  DiscardPanel(p);
}

TEST_F(PaviWire, OpeningReadsTheLineResistance) {
  host().calls.clear();
  open();
  EXPECT_EQ(count("read 531 2"), 1);
  EXPECT_EQ(r->pars.input.reference1, 1.5f);
  float shown = 0;
  GetCtrlVal(r->win.CWIRE, CWIRE_RESISTANCE, &shown);
  EXPECT_EQ(shown, 1.5f);
  const int panel = r->win.CWIRE;
  open(); // an open window is not built again
  EXPECT_EQ(r->win.CWIRE, panel);
  EXPECT_EQ(count("read 531 2"), 2);

  // A silent device: the window still opens with the record's value.
  pv::cwireDiscardPanel(r);
  host().failAt[531] = -6;
  host().calls.clear();
  r->pars.input.reference1 = 4.0f;
  open();
  EXPECT_EQ(r->pars.input.reference1, 4.0f);
  EXPECT_EQ(count("error 1 -6"), 1);
}

// The lamp beside the progress bar names the interface in use, as the measured-value window's does.
TEST_F(PaviWire, TheLampNamesTheInterfaceInUse) {
  for (const auto &[type, expected] : {std::pair{1, "TCP"}, {0, "RS485"}, {2, "USB"}}) {
    host().interfaceType = type;
    open();
    char text[32] = {};
    GetCtrlVal(r->win.CWIRE, CWIRE_RS485, text);
    EXPECT_STREQ(text, expected) << "interface " << type;
  }
}

TEST_F(PaviWire, ARunThatFinishesAtOnce) {
  open();
  host().calls.clear();
  (*regs)[1000] = 0;
  line(531, 3.25f);
  ui.commit(r->win.CWIRE, CWIRE_START);
  EXPECT_EQ(count("write 208 1"), 1);
  EXPECT_EQ((*regs)[208], 18);
  EXPECT_EQ(timerOn(), 1);
  int dimmed = 0;
  GetCtrlAttribute(r->win.CWIRE, CWIRE_START, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  ui.advance(2.1);
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(count("read 1000 1"), 1);
  EXPECT_EQ(r->pars.input.reference1, 3.25f);
  ui.advance(4.0);
  EXPECT_EQ(count("read 1000 1"), 1); // stopped
}

TEST_F(PaviWire, ABusyDeviceAndATimeOut) {
  open();
  (*regs)[1000] = 1;
  ui.commit(r->win.CWIRE, CWIRE_START);
  ui.advance(2.1);
  EXPECT_EQ(progress(), 8);
  ui.advance(2.0);
  EXPECT_EQ(progress(), 16);
  host().calls.clear();
  ui.advance(22.0); // ticks 3 to 13
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(count("error 2 -4"), 1); // reported once, then the stored value is read
  EXPECT_EQ(count("read 531 2"), 1);

  // Busy for 4 s: 8 %, then done.
  host().calls.clear();
  ui.commit(r->win.CWIRE, CWIRE_START);
  ui.advance(2.1);
  EXPECT_EQ(progress(), 8);
  (*regs)[1000] = 0;
  ui.advance(2.0);
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(count("error 2 -4"), 0);
}

TEST_F(PaviWire, AFailedPollEndsTheRun) {
  open();
  (*regs)[1000] = 1;
  ui.commit(r->win.CWIRE, CWIRE_START);
  host().failAt[1000] = -7;
  host().calls.clear();
  ui.advance(2.1);
  EXPECT_EQ(progress(), 100);
  EXPECT_EQ(timerOn(), 0);
  EXPECT_EQ(count("error 2 -7"), 1);
  EXPECT_EQ(count("read 531 2"), 1);
  EXPECT_EQ(count("error 2 0"), 1);
}

TEST_F(PaviWire, SwitchingTheInputAndReturning) {
  open();
  (*regs)[1000] = 1;
  ui.commit(r->win.CWIRE, CWIRE_START);
  host().calls.clear();
  ui.setValue(r->win.CWIRE, CWIRE_INPINDEX, 1); // a switch commits as it moves
  EXPECT_EQ(count("read 542 2"), 1);
  EXPECT_EQ(r->pars.input.reference2, 2.75f);
  EXPECT_EQ(r->inputState.wireInput, 1);
  (*regs)[1000] = 0;
  ui.advance(2.1);
  EXPECT_EQ(count("read 542 2"), 2); // the final read takes the input chosen now

  // Esc operates the return button only: it never starts a run.
  (*regs)[1000] = 1;
  host().calls.clear();
  ui.keyPress(r->win.CWIRE, CWIRE_INPINDEX, VAL_ESC_VKEY);
  EXPECT_EQ(count("write 208 1"), 0);
  EXPECT_LT(r->win.CWIRE, 0);

  // Return during a run stops the polling and sends nothing.
  open();
  ui.commit(r->win.CWIRE, CWIRE_START);
  host().calls.clear();
  ui.commit(r->win.CWIRE, CWIRE_RETURN);
  EXPECT_LT(r->win.CWIRE, 0);
  ui.advance(6.0);
  EXPECT_TRUE(host().calls.empty());
  EXPECT_EQ((*regs)[208], 19);
}

} // namespace
