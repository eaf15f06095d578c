// The Kiv logic page against the fake device: the panel as built, the reading of registers
// 3918-3923 with the texts, masks and ticks of each sample, the check-box words, the
// acknowledgement, the bus bits and the simulation of path states, showing a sample with its
// trend, and the simulation ended when the visualisation closes.
#include "../kiv_core/fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/core/parinfo.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vlogic.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005, kPage = 9;

class KivLogic : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5);
    // Path texts and flags: path 1 alarm and acknowledgement, path 3 alarm only, path 32 alarm
    // with a text of exactly 20 characters.
    kv::KivLogicBlock logic;
    std::strcpy(logic.onText[0], "Pumpe an");
    std::strcpy(logic.offText[0], "Pumpe aus");
    std::strcpy(logic.onText[2], "Tor offen");
    std::strcpy(logic.offText[2], "Tor zu");
    std::memcpy(logic.onText[31], "ABCDEFGHIJKLMNOPQRST", 20);
    std::strcpy(logic.offText[31], "aus");
    logic.state[0] = 0x5;
    logic.state[2] = 0x4;
    logic.state[31] = 0x4;
    device().set(3100, &logic, sizeof logic);
    states(0x80000005u, 0x80000004u, 0x1u);
    r = &addDevice(kAddr);
    hostCalls().clear();
  }
  // The device's state, alarm and acknowledge-state words (wire 3918-3923).
  void states(std::uint32_t state, std::uint32_t alarm, std::uint32_t ack) {
    const std::uint32_t w[3] = {state, alarm, ack};
    device().set(3919, w, sizeof w);
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  int show() {
    kv::visuDisplayPanel(r, kPage);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VLOGIC_ID_START); }
  void tick() { kv::cmVLOGIC(panel(), kv::VLOGIC_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // A click on a lamp or box: its value flips, then the commit.
  void click(int control) {
    int v = 0;
    GetCtrlVal(panel(), control, &v);
    SetCtrlVal(panel(), control, v ? 0 : 1);
    ui.commit(panel(), control);
  }
  int value(int control) { return qxm::test::value(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  kv::KivLogicSample *sample(int n) {
    return reinterpret_cast<kv::KivLogicSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  // Writes of the page, "W <one-based register> <count>", with what they wrote.
  std::vector<std::string> writes() {
    std::vector<std::string> w;
    for (const std::string &l : device().takeLog())
      if (l.rfind("W ", 0) == 0 && l != "W 2121 1") // the login user written by the gate
        w.push_back(l);
    return w;
  }
  std::vector<int> regs(int first, int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k)
      v.push_back(device().reg(first + k));
    return v;
  }
  static const kv::VlogicFamilies &f() { return kv::vlogicFamilies(); }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivLogic, ThePanelAsBuilt) {
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vlogicPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vlogicPanel().controls.size(), 231u);
  for (auto [id, literal] :
       {std::pair{kv::VLOGIC_TIME, 2}, std::pair{kv::VLOGIC_STOP, 4}, std::pair{kv::VLOGIC_CONFIRM, 5},
        std::pair{kv::VLOGIC_START, 6}, std::pair{kv::VLOGIC_CLOSE, 7}, std::pair{kv::VLOGIC_LS1, 140},
        std::pair{kv::VLOGIC_SLIDE, 142}, std::pair{kv::VLOGIC_LED, 147}, std::pair{kv::VLOGIC_TIMER, 149},
        std::pair{kv::VLOGIC_SIMU, 154}, std::pair{kv::VLOGIC_GRAPH, 156}, std::pair{kv::VLOGIC_CFG1, 191},
        std::pair{kv::VLOGIC_TXT1, 232}, std::pair{kv::VLOGIC_CFG32, 160}, std::pair{kv::VLOGIC_TXT32, 201}})
    EXPECT_EQ(id, literal);
  EXPECT_EQ(attr(kv::VLOGIC_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VLOGIC_START, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(value(kv::VLOGIC_LED), 1);
  EXPECT_EQ(attr(kv::VLOGIC_SLIDE, ATTR_MAX_VALUE), 10);
  EXPECT_EQ(attr(kv::VLOGIC_CONFIRM, ATTR_CTRL_TAB_POSITION), 3);
  // Path 16 in the last row of the left block, path 17 in the first of the right one.
  EXPECT_EQ(attr(kv::VLOGIC_LS16, ATTR_TOP), 360);
  EXPECT_EQ(attr(kv::VLOGIC_LS16, ATTR_LEFT), 395);
  EXPECT_EQ(attr(kv::VLOGIC_LS17, ATTR_TOP), 60);
  EXPECT_EQ(attr(kv::VLOGIC_LS17, ATTR_LEFT), 595);
  EXPECT_EQ(attr(kv::VLOGIC_TXT32, ATTR_LEFT), 673);
  EXPECT_EQ(attr(kv::VLOGIC_BUS12, ATTR_LEFT), 469 + 220);
  // The left axis: "LS1" .. "LS32" at 0, 3, ... 93 over -1 .. 97.
  int items = 0, mode = -1;
  double lo = 0, hi = 0;
  GetNumAxisItems(panel(), kv::VLOGIC_GRAPH, VAL_LEFT_YAXIS, &items);
  GetAxisScalingMode(panel(), kv::VLOGIC_GRAPH, VAL_LEFT_YAXIS, &mode, &lo, &hi);
  EXPECT_EQ(items, 32);
  EXPECT_EQ(mode, VAL_MANUAL);
  EXPECT_EQ(lo, -1.0);
  EXPECT_EQ(hi, 97.0);
  // The callback on the 179 controls that have it.
  int withCallback = 0;
  for (int id = 2; id <= 232; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel(), id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    withCallback += cb == &kv::cmVLOGIC;
  }
  EXPECT_EQ(withCallback, 179);
  const auto info = kv::vlogicParamInfo();
  ASSERT_EQ(info.size(), 79u);
  EXPECT_EQ(qxm::core::parSetSize(info), 1328);
  EXPECT_EQ(kv::visuGetParamAnzahl(kPage), 79);
}

// A measured-value file names each field of a logic sample by its word: the state word's field
// reads "Zustandswort" / "State word" and the others keep their own words.
TEST_F(KivLogic, TheSampleFieldsAreNamedByTheirWords) {
  const auto info = kv::vlogicParamInfo();
  ASSERT_EQ(info.size(), 79u);
  const int words[] = {54, 524, 0, 556, 517, 362, 631, 120, 406, 569, 120, 569};
  for (std::size_t i = 0; i < std::size(words); ++i)
    EXPECT_EQ(info[i].NameWord, words[i]) << i;
  for (std::size_t i = 12; i < 76; ++i)
    EXPECT_EQ(info[i].NameWord, 63) << i;
  EXPECT_EQ(info[76].NameWord, 53);
  EXPECT_EQ(info[77].NameWord, 113);
  EXPECT_EQ(info[78].NameWord, 521);
}

// The acknowledge button reads "Quittierung" (569), the word that names it as designed.
TEST_F(KivLogic, TheAcknowledgeButtonTakesItsWord) {
  ASSERT_GT(show(), 0);
  for (int w = 1; w < 3000; ++w) // the language update stops at a word it lacks
    hostWords()[w] = "w" + std::to_string(w);
  kv::vlogicUpdateLanguage(r);
  std::string label;
  GetCtrlAttribute(panel(), kv::VLOGIC_CONFIRM, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "w569");
}

TEST_F(KivLogic, FitOnTheKivFrame) {
  struct {
    int width, height, p, h, w;
  } const cases[] = {
      {1920, 1200, 100, 611, 880}, {1680, 1020, 100, 520, 770}, {1920, 1080, 0, 520, 770}, {1920, 1080, 50, 535, 824}};
  for (const auto &c : cases) {
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int p = kv::BuildVLOGIC(0);
    ASSERT_GT(p, 0);
    int h = 0, w = 0;
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    EXPECT_EQ(h, c.h) << c.width << "x" << c.height << " " << c.p;
    EXPECT_EQ(w, c.w) << c.width << "x" << c.height << " " << c.p;
    DiscardPanel(p);
  }
}

TEST_F(KivLogic, StartReadsAndEachSampleKeepsItsTextsMasksAndTicks) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  const kv::KivLogicSample *s = sample(0);
  EXPECT_EQ(s->state, 0x80000005u);
  EXPECT_EQ(s->alarm, 0x80000004u);
  EXPECT_EQ(s->ackState, 0x1u);
  EXPECT_EQ(s->alarmMask, 0x80000005u);
  EXPECT_EQ(s->ackMask, 0x1u);
  EXPECT_STREQ(s->onText[0], "Pumpe an");
  EXPECT_STREQ(s->offText[2], "Tor zu");
  EXPECT_EQ(s->spare, 0);
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 1);
  // The ticks of the boxes go into the next sample and come back with it.
  SetCtrlVal(panel(), kv::VLOGIC_CFG32, 1);
  SetCtrlVal(panel(), kv::VLOGIC_BUS12, 1);
  r->visu.simu.low = 0x1;
  r->visu.simu.high = 0x1;
  tick();
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(sample(1)->ack, 0x80000000u);
  EXPECT_EQ(sample(1)->bus, 0x0800);
  EXPECT_EQ(sample(1)->simu, 0x00010001u);
  EXPECT_EQ(value(kv::VLOGIC_CFG32), 1);
  EXPECT_EQ(value(kv::VLOGIC_OUT17), 1);
  EXPECT_EQ(value(kv::VLOGIC_OUT2), 0);
  // A busy bus passes the tick; another error stops the page with no sample.
  device().faultRegister = 3920;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  tick();
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 1);
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  tick();
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 0);
}

TEST_F(KivLogic, ShowingASample) {
  show();
  start();
  // Path 1 off then on; path 3's alarm clears.
  states(0x80000004u, 0x80000000u, 0);
  tick();
  states(0x80000005u, 0x80000004u, 0);
  tick();
  ASSERT_EQ(count(), 3);
  // Visibility by the masks: path 1 alarm and acknowledgement, path 3 alarm only, path 2 none.
  EXPECT_EQ(attr(kv::VLOGIC_ALM3, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VLOGIC_TXT3, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VLOGIC_CFG3, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VLOGIC_QUIT3, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VLOGIC_CFG1, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VLOGIC_ALM2, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VLOGIC_LS2, ATTR_VISIBLE), 1);
  // Texts by the alarm bit; a 20-character text shows its 20 characters and no more.
  EXPECT_EQ(qxm::test::text(panel(), kv::VLOGIC_TXT3), "Tor offen");
  EXPECT_EQ(qxm::test::text(panel(), kv::VLOGIC_TXT32), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(value(kv::VLOGIC_LS1), 1);
  EXPECT_EQ(value(kv::VLOGIC_LS32), 1);
  EXPECT_EQ(value(kv::VLOGIC_LS2), 0);
  // The trend of path 1: 0 0 2 (its level 0, on 2 above); path 32 at 93 / 95.
  EXPECT_THAT(kv::vlogicTrace(r, 0), ElementsAre(2, 0, 2));
  EXPECT_THAT(kv::vlogicTrace(r, 31), ElementsAre(95, 95, 95));
  int plots = 0;
  GetNumGraphPlots(panel(), kv::VLOGIC_GRAPH, &plots);
  EXPECT_EQ(plots, 32);
  // The cursor at the sample shown: the newest for -1 and for an index past the history.
  for (auto [index, slide, cursor] : {std::tuple{-1, 2, 2.0}, std::tuple{1, 1, 1.0}, std::tuple{12, 2, 2.0}}) {
    kv::vlogicVisuToPanel(r, index);
    double x = -5, y = -5;
    GetGraphCursor(panel(), kv::VLOGIC_GRAPH, 1, &x, &y);
    EXPECT_EQ(x, cursor) << index;
    EXPECT_EQ(value(kv::VLOGIC_SLIDE), slide) << index;
  }
  kv::vlogicVisuToPanel(r, 1);
  EXPECT_EQ(qxm::test::text(panel(), kv::VLOGIC_TXT3), "Tor zu");
  EXPECT_EQ(value(kv::VLOGIC_LS1), 0);
}

// The lamps and boxes show the bits of the sample shown, after every sample, after a lamp set
// by other code or a box ticked by the user, and after an older sample shown.
TEST_F(KivLogic, LampsShowTheBitsOfTheSampleWhateverChangedThem) {
  show();
  start();
  const auto expectBits = [&](int index, const char *when) {
    SCOPED_TRACE(when);
    const kv::KivLogicSample *s = sample(index);
    ASSERT_NE(s, nullptr);
    const struct {
      int *const *boxes;
      std::uint32_t word;
    } words[] = {
        {f().ls, s->state}, {f().alm, s->alarm}, {f().quit, s->ackState}, {f().cfg, s->ack}, {f().out, s->simu}};
    for (const auto &w : words)
      for (int n = 0; n < kv::kVlogicPaths; ++n)
        EXPECT_EQ(value(*w.boxes[n]), static_cast<int>((w.word >> n) & 1u)) << n;
  };
  expectBits(count() - 1, "the first sample");
  states(0x80000004u, 0x80000000u, 0x2u);
  tick();
  expectBits(count() - 1, "bits changed");
  SetCtrlVal(panel(), kv::VLOGIC_ALM32, 0); // other code
  ui.setValue(panel(), kv::VLOGIC_CFG1, 1); // the user ticks a box
  tick();
  expectBits(count() - 1, "a lamp and a box changed since");
  kv::vlogicVisuToPanel(r, 0);
  expectBits(0, "an older sample");
  kv::vlogicVisuToPanel(r, -1);
  expectBits(count() - 1, "the newest again");
  tick();
  expectBits(count() - 1, "nothing changed");
}

// The texts and the bus boxes show the sample on show after every change that can reach them:
// a text changed in the record (past its tenth character too), an alarm bit choosing the other
// text, a text set by other code, a bus box ticked by the user, an older sample and the newest
// again; and the panel then reads as a panel built afresh and shown once.
TEST_F(KivLogic, TextsAndBusBoxesShowTheSampleWhateverChangedThem) {
  show();
  start();
  const auto shownNow = [&] {
    std::vector<std::string> v;
    for (int n = 0; n < kv::kVlogicPaths; ++n)
      v.push_back(qxm::test::text(panel(), *f().txt[n]));
    for (int n = 0; n < kv::kVlogicBusBits; ++n)
      v.push_back(std::to_string(value(*f().bus[n])));
    return v;
  };
  const auto expected = [&](int index) {
    const kv::KivLogicSample *s = sample(index);
    std::vector<std::string> v;
    for (int n = 0; n < kv::kVlogicPaths; ++n) {
      const char *slot = ((s->alarm >> n) & 1) ? s->onText[n] : s->offText[n];
      v.emplace_back(slot, strnlen(slot, 20));
    }
    for (int n = 0; n < kv::kVlogicBusBits; ++n)
      v.push_back(std::to_string((s->bus >> n) & 1));
    return v;
  };
  const auto check = [&](int index, const char *when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(shownNow(), expected(index));
  };
  check(count() - 1, "the first sample");
  std::strcpy(r->p.logic.offText[0], "Pumpe aus, Stufe 1");
  tick();
  check(count() - 1, "a text changed");
  std::strcpy(r->p.logic.offText[0], "Pumpe aus, Stufe 2");
  tick();
  check(count() - 1, "a text changed past its tenth character");
  states(0x80000004u, 0x80000001u, 0x1u);
  tick();
  check(count() - 1, "an alarm bit chose the other text");
  SetCtrlVal(panel(), kv::VLOGIC_TXT1, "fremd"); // other code
  ui.setValue(panel(), kv::VLOGIC_BUS3, 1);      // the user ticks a bus box
  tick();
  check(count() - 1, "a text and a bus box changed since");
  EXPECT_EQ(sample(count() - 1)->bus, 0x4);
  ui.setValue(panel(), kv::VLOGIC_BUS3, 0);
  tick();
  check(count() - 1, "the bus box unticked");
  kv::vlogicVisuToPanel(r, 0);
  check(0, "an older sample");
  kv::vlogicVisuToPanel(r, count() - 2);
  check(count() - 2, "the sample before the newest");
  tick();
  check(count() - 1, "the newest again");
  const int index = count() - 1;
  const std::vector<std::string> before = shownNow();
  kv::visuDiscardPage(r, kPage, 0);
  show();
  kv::vlogicVisuToPanel(r, index);
  EXPECT_EQ(before, shownNow());
}

// Samples of other masks shown one after another on the same page: each shows its own rows.
TEST_F(KivLogic, EachSampleShowsTheRowsOfItsMasks) {
  show();
  start();
  tick();
  tick();
  ASSERT_EQ(count(), 3);
  // The last differs from the first in its acknowledgement mask only.
  const std::uint32_t masks[3][2] = {{0x80000005u, 0x1u}, {0x2u, 0x80000002u}, {0x80000005u, 0x80000000u}};
  for (int n = 0; n < 3; ++n) {
    sample(n)->alarmMask = masks[n][0];
    sample(n)->ackMask = masks[n][1];
  }
  for (int n : {0, 1, 1, 2, 0, 2, 1}) {
    SCOPED_TRACE(n);
    kv::vlogicVisuToPanel(r, n);
    for (int path = 0; path < 32; ++path) {
      const int alarm = (masks[n][0] >> path) & 1, ack = (masks[n][1] >> path) & 1;
      ASSERT_EQ(attr(*f().alm[path], ATTR_VISIBLE), alarm) << path;
      ASSERT_EQ(attr(*f().txt[path], ATTR_VISIBLE), alarm) << path;
      ASSERT_EQ(attr(*f().cfg[path], ATTR_VISIBLE), ack) << path;
      ASSERT_EQ(attr(*f().quit[path], ATTR_VISIBLE), ack) << path;
    }
  }
}

TEST_F(KivLogic, ALoadedHistoryOfOneSampleThenFourReadingsDrawsEveryPoint) {
  show();
  start();
  std::vector<char> buffer(1328);
  kv::visuSetParsToBuffer(r, buffer.data(), kPage);
  kv::visuAnnounceSamples(r, kPage, 1);
  kv::visuSetParsToPanel(r, buffer.data(), -1, kPage);
  ASSERT_EQ(count(), 1);
  for (int n = 0; n < 4; ++n)
    tick();
  ASSERT_EQ(count(), 5);
  EXPECT_EQ(kv::vlogicTrace(r, 2).size(), 5u);
  // An empty load leaves an empty history, and the page shows nothing from it.
  kv::visuAnnounceSamples(r, kPage, 0);
  kv::visuSetParsToPanel(r, buffer.data(), -1, kPage);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(value(kv::VLOGIC_LS1), 1);
}

TEST_F(KivLogic, CheckBoxWords) {
  kv::vlogicSetCheckBoxes(r, 0xFFFFFFFFu); // no panel: nothing
  EXPECT_EQ(kv::vlogicGetConfirmCheckBoxes(r), 0u);
  show();
  for (std::uint32_t w : {0x0u, 0x1u, 0x80000000u, 0x00014000u, 0xFFFFFFFFu}) {
    kv::vlogicSetCheckBoxes(r, w);
    EXPECT_EQ(kv::vlogicGetConfirmCheckBoxes(r), w);
  }
  for (std::uint32_t w : {0x0u, 0x801u, 0xFFFu}) {
    kv::vlogicSetBusCheckBoxes(r, w);
    EXPECT_EQ(kv::vlogicGetBusCheckBoxes(r), w);
  }
  kv::vlogicSetBusCheckBoxes(r, 0xF000);
  EXPECT_EQ(kv::vlogicGetBusCheckBoxes(r), 0u);
  SetCtrlVal(panel(), kv::VLOGIC_LS17, 7); // any nonzero value counts
  EXPECT_EQ(kv::vlogicGetStateCheckBoxes(r) & 0x10000u, 0x10000u);
}

TEST_F(KivLogic, AcknowledgementAndBusBits) {
  show();
  start();
  device().takeLog();
  hostCalls().clear();
  ui.commit(panel(), kv::VLOGIC_CONFIRM);
  EXPECT_THAT(writes(), ElementsAre("W 3917 2"));
  EXPECT_THAT(regs(3917, 2), ElementsAre(0, 0));
  // A good acknowledgement is no error: nothing goes to the host and the page keeps running.
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains(::testing::StartsWith("ErrorMessage("))));
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 1);
  SetCtrlVal(panel(), kv::VLOGIC_CFG32, 1);
  ui.commit(panel(), kv::VLOGIC_CONFIRM);
  EXPECT_THAT(regs(3917, 2), ElementsAre(0, 0x8000));
  EXPECT_EQ(value(kv::VLOGIC_CFG32), 0);
  writes();
  // The bus bits need no login, even with the device protected.
  device().reg(2020) = kv::kSecurityLogin;
  SetCtrlVal(panel(), kv::VLOGIC_BUS1, 1);
  click(kv::VLOGIC_BUS12);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 3925 1"));
  EXPECT_EQ(device().reg(3925), 0x0801);
  // The acknowledgement does: -46 reported, nothing written, the ticks kept, the page stopped.
  SetCtrlVal(panel(), kv::VLOGIC_CFG1, 1);
  hostCalls().clear();
  scriptLogin(ui, "", ""); // user 1 of the device: no rights
  ui.commit(panel(), kv::VLOGIC_CONFIRM);
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_EQ(value(kv::VLOGIC_CFG1), 1);
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(4,3," + std::to_string(kAddr) + ",-46)"));
  EXPECT_EQ(attr(kv::VLOGIC_TIMER, ATTR_ENABLED), 0);
}

TEST_F(KivLogic, SimulationOfPathStates) {
  show();
  start();
  device().takeLog();
  click(kv::VLOGIC_LS17);
  EXPECT_THAT(writes(), ElementsAre("W 1600 3", "W 3919 2"));
  EXPECT_THAT(regs(1600, 3), ElementsAre(2, 0, 1));
  EXPECT_THAT(regs(3919, 2), ElementsAre(0x0005, 0x8001));
  EXPECT_EQ(value(kv::VLOGIC_SIMU), 1);
  EXPECT_EQ(r->visu.logicInputControl, 0);
  click(kv::VLOGIC_LS1);
  EXPECT_THAT(regs(1600, 3), ElementsAre(2, 1, 1));
  EXPECT_THAT(regs(3919, 2), ElementsAre(0x0004, 0x8001));
  writes();
  // Switched off by hand: three zeros, then the state word.
  SetCtrlVal(panel(), kv::VLOGIC_SIMU, 0);
  ui.commit(panel(), kv::VLOGIC_SIMU);
  EXPECT_THAT(writes(), ElementsAre("W 1600 3", "W 3919 2"));
  EXPECT_THAT(regs(1600, 3), ElementsAre(0, 0, 0));
  // STOP with the switch on after a state-box simulation: three zeros and nothing at 3918.
  click(kv::VLOGIC_LS5);
  writes();
  ui.commit(panel(), kv::VLOGIC_STOP);
  EXPECT_THAT(writes(), ElementsAre("W 1600 3"));
  EXPECT_THAT(regs(1600, 3), ElementsAre(0, 0, 0));
  EXPECT_EQ(value(kv::VLOGIC_SIMU), 0);
  // Without the simulation right: -46, nothing written, the record's word unchanged.
  device().reg(2020) = kv::kSecurityLogin;
  scriptLogin(ui, "", "");
  r->visu.logicInputControl = kv::VLOGIC_LS2;
  EXPECT_EQ(kv::vlogicSimuMode(r, 1), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_EQ(r->visu.simu.mode, 0);
}

TEST_F(KivLogic, SimulationControls) {
  show();
  for (int c : {kv::VLOGIC_LS1, kv::VLOGIC_LS32, kv::VLOGIC_SIMU})
    EXPECT_EQ(kv::vLogicIsSimuControl(r, c), 1) << c;
  for (int c : {kv::VLOGIC_OUT1, kv::VLOGIC_BUS1, kv::VLOGIC_CFG1, kv::VLOGIC_CONFIRM})
    EXPECT_EQ(kv::vLogicIsSimuControl(r, c), 0) << c;
  r->visu.logicInputControl = kv::VLOGIC_LS3;
  kv::vlogicSetInputControl(r, kv::VLOGIC_CONFIRM);
  kv::vlogicSetInputControl(r, kv::VLOGIC_BUS2);
  EXPECT_EQ(r->visu.logicInputControl, kv::VLOGIC_LS3);
}

TEST_F(KivLogic, ClosingTheVisualisationEndsTheLogicSimulation) {
  show();
  start();
  click(kv::VLOGIC_LS4);
  ASSERT_EQ(device().reg(1600), 2);
  device().takeLog();
  kv::visuClose(r);
  EXPECT_THAT(writes(), ElementsAre("W 1600 3"));
  EXPECT_THAT(regs(1600, 3), ElementsAre(0, 0, 0));
  EXPECT_LE(panel(), 0);
}

// The asynchronous reading a host may offer: one request at a time, an answer for another
// address changes nothing, an errored answer drops the sample, START forgets a pending request.
int gAsyncRequests = 0;
TEST_F(KivLogic, TheAsynchronousReading) {
  show();
  auto &t = qxm::framework::DeviceImportsTable;
  const auto saved = t.GetDataAsync;
  gAsyncRequests = 0;
  t.GetDataAsync = [](int, int type, int, int com, int addr, int n, char *) {
    EXPECT_EQ(type, 0x901);
    EXPECT_EQ(com, QXM_COM_HOLDING);
    EXPECT_EQ(addr, 3918);
    EXPECT_EQ(n, 6);
    ++gAsyncRequests;
    return 0;
  };
  start();
  EXPECT_EQ(gAsyncRequests, 1);
  EXPECT_EQ(r->visu.asyncFlags[kPage], 0x1000u);
  tick();
  EXPECT_EQ(gAsyncRequests, 1);
  const std::uint16_t words[6] = {0x0003, 0, 0, 0, 0, 0};
  kv::vlogicAsyncDataCallback(r, 3920, 6, reinterpret_cast<const char *>(words), 0);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(r->visu.asyncFlags[kPage], 0x1000u);
  kv::vlogicAsyncDataCallback(r, 3918, 6, reinterpret_cast<const char *>(words), -1);
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(r->visu.asyncFlags[kPage], 0u);
  tick();
  EXPECT_EQ(gAsyncRequests, 2);
  kv::vlogicAsyncDataCallback(r, 3918, 6, reinterpret_cast<const char *>(words), 0);
  ASSERT_EQ(count(), 1);
  EXPECT_EQ(sample(0)->state, 0x3u);
  EXPECT_EQ(value(kv::VLOGIC_LED), 0);
  // A request pending when the page starts again is forgotten: a new one goes out.
  tick();
  ui.commit(panel(), kv::VLOGIC_ID_STOP);
  start();
  EXPECT_EQ(gAsyncRequests, 4);
  t.GetDataAsync = saved;
}

} // namespace
} // namespace kivtest
