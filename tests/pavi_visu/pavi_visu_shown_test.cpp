// A tick leaves the fields, lamps, units and time stamps of the Pavi windows that would not
// change: after any sequence of samples, views, settings and writes by other code, the window
// looks as a window built afresh and given the newest sample once.
#include "fixture.h"

#include "qxm/pavi/panels/meter_simu_panel.h"
#include "qxm/pavi/panels/visu_panel.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/device_clock/clock.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace pv = qxm::pavi;
namespace fw = qxm::framework;
using pavitest::host;
using pavitest::PaviCore;

namespace {

void putF(pavitest::Registers &r, int reg, float v) { std::memcpy(r.data() + reg, &v, 4); }

// What a tick may leave: each control's value, text, dimming and background.
std::string look(int panel, const std::vector<int> &controls) {
  std::ostringstream o;
  for (int c : controls) {
    double number = 0;
    char text[256] = {};
    int dimmed = -1, colour = -1, type = 0;
    GetCtrlAttribute(panel, c, ATTR_DATA_TYPE, &type);
    if (type == VAL_STRING)
      GetCtrlVal(panel, c, text);
    else
      GetCtrlVal(panel, c, &number);
    GetCtrlAttribute(panel, c, ATTR_DIMMED, &dimmed);
    GetCtrlAttribute(panel, c, ATTR_TEXT_BGCOLOR, &colour);
    o << c << " " << number << " '" << text << "' " << dimmed << " " << colour << "\n";
  }
  return o.str();
}

class PaviVisuShown : public PaviCore {
protected:
  pv::DeviceConfig *r = nullptr;
  int p = -1;
  pavitest::Registers &regs() { return host().units[1]; }
  void SetUp() override {
    PaviCore::SetUp();
    host().units[1] = pavitest::pavibRegisters(1, 2, 0, 0);
    regs()[1075] = 0x0264; // variant 0x200: the second relay and limits shown
    r = add(261, 0x10001, 2 << 24);
    r->pars.typeWord = 0x0264;
    pv::configSetParsToPanel(r, nullptr);
    p = pv::visuPanelOf(r);
    ASSERT_GT(p, 0);
  }
  void TearDown() override {
    fw::DateFormatCode = 0;
    PaviCore::TearDown();
  }
  int tick() { return pv::cmVisuTimer(p, pv::kVisuTimer, EVENT_TIMER_TICK, nullptr, 0, 0); }
  static std::vector<int> controls() {
    return {VISU_INPVAL1, VISU_INPVAL2, VISU_INPVAL3, VISU_INPVAL4, VISU_UNIT_1, VISU_UNIT_2, VISU_UNIT_3,
            VISU_UNIT_4,  VISU_LED1,    VISU_LED2,    VISU_LED3,    VISU_LED4,   VISU_LED5,   VISU_LED6,
            VISU_LED7,    VISU_LED8,    VISU_LED9,    VISU_LED10,   VISU_DATE,   VISU_TIME};
  }
  // The newest sample shown once on a window built now, in the view this one shows.
  std::string fresh() {
    const int q = pv::BuildVISU(0);
    int v = 0;
    GetCtrlVal(p, VISU_VISUTYPE, &v);
    SetCtrlVal(q, VISU_VISUTYPE, v);
    r->win.VISU = q;
    pv::visuValuesToPanel(r, -1);
    r->win.VISU = p;
    const std::string l = look(q, controls());
    DiscardPanel(q);
    return l;
  }
};

TEST_F(PaviVisuShown, AfterAnySequenceTheWindowLooksAsOneGivenTheNewestSampleOnce) {
  ASSERT_GE(pv::cmVISU(p, pv::kVisuStart, EVENT_COMMIT, nullptr, 0, 0), 0);
  struct Step {
    const char *what;
    void (*change)(pavitest::Registers &regs, int panel);
  };
  const Step steps[] = {
      {"the first tick", nullptr},
      {"the same sample again", nullptr},
      {"lamps, the last one too, and simulation marks",
       [](pavitest::Registers &g, int) {
         g[256] = 0x2080; // limit 1, the last lamp
         g[257] = 0x0005; // fields 1 and 3 simulated
         g[288] = 0x0002; // the second word's first lamp
         putF(g, 258, 31.5f);
       }},
      {"other code writes every kind of field",
       [](pavitest::Registers &, int q) {
         SetCtrlVal(q, VISU_LED10, 0);
         SetCtrlVal(q, VISU_LED3, 1);
         SetCtrlAttribute(q, VISU_INPVAL1, ATTR_TEXT_BGCOLOR, 0x123456);
         SetCtrlAttribute(q, VISU_INPVAL4, ATTR_DIMMED, 1);
         SetCtrlVal(q, VISU_UNIT_2, "?");
         SetCtrlVal(q, VISU_TIME, "?");
         SetCtrlVal(q, VISU_DATE, "?");
       }},
      {"the outputs view: other units, the fourth field dimmed",
       [](pavitest::Registers &, int q) { SetCtrlVal(q, VISU_VISUTYPE, 1); }},
      {"another date format", [](pavitest::Registers &, int) { fw::DateFormatCode = 1; }},
      {"only the last lamp goes out", [](pavitest::Registers &g, int) { g[256] = 0x2000; }},
      {"only the simulation of field 3 ends", [](pavitest::Registers &g, int) { g[257] = 0x0001; }},
      {"the inputs view again", [](pavitest::Registers &, int q) { SetCtrlVal(q, VISU_VISUTYPE, 0); }},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.what);
    if (st.change)
      st.change(regs(), p);
    ASSERT_EQ(tick(), 0);
    EXPECT_EQ(look(p, controls()), fresh());
  }
}

// The meter window's time stamp is written again after other code changed it, and for a
// date format of its own.
TEST_F(PaviVisuShown, TheMeterStampFollowsItsSampleAndWritesByOtherCode) {
  pv::vmeterDisplayPanel(r);
  const int m = r->win.VMETER;
  ASSERT_GT(m, 0);
  ASSERT_EQ(pv::cmVMETER(m, pv::kMeterStart, EVENT_COMMIT, nullptr, 0, 0), 0);
  const int q = NewPanel(0, "", 0, 0, 50, 50);
  const int date = NewCtrl(q, CTRL_STRING, "", 0, 0), time = NewCtrl(q, CTRL_STRING, "", 0, 0);
  auto expected = [&] {
    const auto *s = reinterpret_cast<const pv::PaviMeterSample *>(r->visu.meter.record(r->visu.meter.count() - 1));
    qxm::device_clock::cclockTimeStampToControl(q, date, time, s->timeStamp, 1);
    char d[64] = {}, t[64] = {};
    GetCtrlVal(q, date, d);
    GetCtrlVal(q, time, t);
    return std::pair<std::string, std::string>{d, t};
  };
  const struct {
    const char *what;
    void (*change)(int panel);
  } steps[] = {
      {"a tick", nullptr},
      {"other code writes the time", [](int w) { SetCtrlVal(w, VMETER_TIME, "?"); }},
      {"another date format", [](int) { fw::DateFormatCode = 1; }},
  };
  for (const auto &st : steps) {
    SCOPED_TRACE(st.what);
    if (st.change)
      st.change(m);
    ASSERT_EQ(pv::cmTimerVMETER(m, pv::kMeterTimer, EVENT_TIMER_TICK, nullptr, 0, 0), 0);
    const auto [d, t] = expected();
    char shownDate[64] = {}, shownTime[64] = {};
    GetCtrlVal(m, VMETER_DATE, shownDate);
    GetCtrlVal(m, VMETER_TIME, shownTime);
    EXPECT_EQ(shownDate, d);
    EXPECT_EQ(shownTime, t);
  }
  DiscardPanel(q);
}

} // namespace
