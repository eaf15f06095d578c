// The Kiv analog, digital and logic pages after a run of readings, with the fitting, the device's
// words and the panel changed in between (by other code), look as the page built afresh and
// shown once for the last sample.
#include "../kiv_core/fixture.h"
#include "io_words.h"
#include "shown_run.h"

#include <qxm/framework/exports.h>
#include <qxm/kiv/pages/clogic.h>
#include <qxm/kiv/panels/vanalog.h>
#include <qxm/kiv/panels/vdigital.h>
#include <qxm/kiv/panels/vlogic.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vanalog.h>
#include <qxm/kiv/visu/vdigital.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vlogic.h>
#include <qxm/ui/events.h>

#include "qxm/page_snapshot.h"
#include "qxm/panel_look.h"
#include "qxm/panel_readers.h"

#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <vector>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr std::uint8_t kNone = kv::KIV_MOD_NONE, kAnOut = kv::KIV_MOD_ANOUT, kAnIn = kv::KIV_MOD_ANIN,
                       kDin = kv::KIV_MOD_DIN, kDout = kv::KIV_MOD_DOUT, kHvin = kv::KIV_MOD_HVIN;

using Fitting = std::array<std::uint8_t, 4>;

// One step of a run: the fitting the next sample is taken with, then what changes the panel
// before the reading (null: nothing).
struct Step {
  Fitting fitting;
  void (*between)(kv::DeviceConfig *r, int panel);
};

struct Row {
  const char *name;
  int page, start, timer;
  std::vector<Step> steps;
};

// The record's fitting shown by the page's own start step, then the sample's again.
template <void (*Visible)(kv::DeviceConfig *)> void recordFitting(kv::DeviceConfig *r, int) {
  const Fitting saved{r->p.ident.moduleType[0], r->p.ident.moduleType[1], r->p.ident.moduleType[2],
                      r->p.ident.moduleType[3]};
  const std::uint8_t other[4] = {kDin, kDin, kDin, kDin};
  std::memcpy(r->p.ident.moduleType, other, 4);
  Visible(r);
  std::memcpy(r->p.ident.moduleType, saved.data(), 4);
}

// Other code shows and hides controls of the page before the last of two readings of the same
// fitting (slot 4 empty): a shown lamp or value hidden, controls of the empty slot shown.
void digitalOtherCode(kv::DeviceConfig *, int panel) {
  const kv::VdigitalFamilies &f = kv::vdigitalFamilies();
  SetCtrlAttribute(panel, *f.led[0][0], ATTR_VISIBLE, 0);
  SetCtrlAttribute(panel, *f.sio[3], ATTR_VISIBLE, 1);
  SetCtrlAttribute(panel, *f.caption[3][1], ATTR_VISIBLE, 1);
}
void analogOtherCode(kv::DeviceConfig *, int panel) {
  const kv::VanalogFamilies &f = kv::vanalogFamilies();
  SetCtrlAttribute(panel, *f.value[0], ATTR_VISIBLE, 0);
  SetCtrlAttribute(panel, *f.num[3], ATTR_VISIBLE, 1);
  SetCtrlAttribute(panel, *f.unit[7], ATTR_VISIBLE, 1);
}

// Other code flips the visibility of every alarm lamp, text, acknowledgement lamp and box of
// the logic page and puts out a state lamp before the last reading.
void logicOtherCode(kv::DeviceConfig *, int panel) {
  const kv::VlogicFamilies &f = kv::vlogicFamilies();
  for (int n = 0; n < kv::kVlogicPaths; ++n)
    for (int *control : {f.alm[n], f.txt[n], f.quit[n], f.cfg[n]}) {
      int visible = 0;
      GetCtrlAttribute(panel, *control, ATTR_VISIBLE, &visible);
      SetCtrlAttribute(panel, *control, ATTR_VISIBLE, !visible);
    }
  SetCtrlVal(panel, *f.ls[3], 1);
  SetCtrlVal(panel, *f.ls[4], 0);
}

// Alarms and acknowledgements configured for some paths: their lamps, texts and boxes show.
void logicAlarmPaths(kv::DeviceConfig *r, int) {
  for (int n = 0; n < kv::kVlogicPaths; n += 3)
    r->p.logic.state[n] |= kv::kStateAlarm;
  for (int n = 0; n < kv::kVlogicPaths; n += 4)
    r->p.logic.state[n] |= kv::kStateQuitt;
}

// New texts of every path in the record (a configuration read again): the shorter ones leave
// what followed the old texts' end marks in their slots.
void logicNewTexts(kv::DeviceConfig *r, int) {
  for (int n = 0; n < kv::kVlogicPaths; ++n) {
    std::memcpy(r->p.logic.onText[n], n % 2 ? "on" : "Pumpe an", n % 2 ? 3 : 9);
    std::memcpy(r->p.logic.offText[n], n % 3 ? "aus" : "Tor zu", n % 3 ? 4 : 7);
  }
}

// New texts of the switch-on alone: the other inputs of what the texts show stay as they were.
void logicNewOnTexts(kv::DeviceConfig *r, int) {
  for (int n = 0; n < kv::kVlogicPaths; ++n)
    std::memcpy(r->p.logic.onText[n], n % 2 ? "ein" : "Licht an", n % 2 ? 4 : 9);
}

// The user ticks an acknowledgement box and a bus box before a reading: the reading takes the
// ticks.
void logicTickBox(kv::DeviceConfig *, int panel) {
  SetCtrlVal(panel, *kv::vlogicFamilies().cfg[2], 1);
  SetCtrlVal(panel, *kv::vlogicFamilies().bus[1], 1);
}

// Fittings that differ in the third and fourth slot only follow each other: a key of the
// shown controls that held the first two slots alone would keep the wrong ones.
const Row kRows[] = {
    {"digital",
     8,
     kv::VDIGITAL_ID_START,
     kv::VDIGITAL_ID_TIMER,
     {{{kDin, kDout, kDin, kDout}, nullptr},
      {{kDin, kDout, kNone, kDout}, nullptr},
      {{kDin, kDout, kNone, kHvin}, nullptr},
      {{kDin, kDout, kNone, kHvin}, recordFitting<kv::vdigitalVisibleControls>},
      {{kDin, kDout, kDin, kNone}, nullptr},
      {{kDin, kDout, kDin, kNone}, digitalOtherCode}}},
    {"analog",
     7,
     kv::VANALOG_ID_START,
     kv::VANALOG_ID_TIMER,
     {{{kAnOut, kAnIn, kAnIn, kAnOut}, nullptr},
      {{kAnOut, kAnIn, kNone, kAnOut}, nullptr},
      {{kAnOut, kAnIn, kNone, kDin}, nullptr},
      {{kAnOut, kAnIn, kNone, kDin}, recordFitting<kv::vanalogVisibleControls>},
      {{kAnOut, kAnIn, kAnOut, kNone}, nullptr},
      {{kAnOut, kAnIn, kAnOut, kNone}, analogOtherCode}}},
    {"logic",
     9,
     kv::VLOGIC_ID_START,
     kv::VLOGIC_ID_TIMER,
     {{{kDin, kDout, kDin, kDout}, nullptr},
      {{kDin, kDout, kDin, kDout}, logicAlarmPaths},
      {{kDin, kDout, kDin, kDout}, logicOtherCode},
      {{kDin, kDout, kDin, kDout}, logicTickBox},
      {{kDin, kDout, kDin, kDout}, logicNewTexts},
      {{kDin, kDout, kDin, kDout}, logicNewOnTexts}}},
};

using Shown = IoWordsTest<Row>;

TEST_P(Shown, AfterARunOfReadingsThePageLooksAsOneBuiltAfreshForTheLastSample) {
  const Row &row = GetParam();
  device().fullProfile(5);
  device().reg(1) = 0x4241; // slot 1 a unipolar 20 mA output
  kv::DeviceConfig *r = &addDevice(kAddr);
  const auto panel = [&] { return kv::visuPanelOf(r, row.page); };
  kv::visuDisplayPanel(r, row.page);
  ui.commit(panel(), row.start);
  // Paths in alarm on the logic page, the same in every reading: texts new in the record with
  // nothing else changed show on those paths' texts as on the others'.
  device().reg(3920 + 1) = 0x5A5A; // the alarm word's low half, counted from 1
  int n = 0;
  for (const Step &step : row.steps) {
    ++n;
    gInputs = static_cast<std::uint16_t>(0x0A5F ^ (n * 0x0111));
    gCoils = static_cast<std::uint16_t>(0x3333 ^ (n * 0x0505));
    device().reg(1362) = static_cast<std::uint16_t>(1024 * n);
    std::memcpy(r->p.ident.moduleType, step.fitting.data(), 4);
    if (step.between)
      step.between(r, panel());
    kv::visuControlCallback(row.page, panel(), row.timer, EVENT_TIMER_TICK, nullptr, 0, 0);
  }
  ASSERT_EQ(kv::visuGetNumSamples(r, row.page), static_cast<int>(row.steps.size()) + 1);
  kv::visuSetRunning(r, row.page, false);
  // What shows: which controls are visible, and what the visible ones hold (the reading's lamp
  // aside, which the timer lights and puts out).
  const auto look = [&] {
    const int led = kv::visuFunctions(row.page)->ctl.led;
    return qxmtest::shownControls(panel()) + "\n" +
           qxmtest::pagesSnapshot({panel()}, [led](int p, int c) { return c == led || qxm::test::visible(p, c) == 0; });
  };
  const std::string late = look();
  kv::visuDiscardPage(r, row.page, 1);
  kv::visuDisplayPanel(r, row.page);
  kv::visuFunctions(row.page)->visuToPanel(r, -1);
  qxmtest::expectSameSnapshot(late, look());
}

INSTANTIATE_TEST_SUITE_P(Pages, Shown, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row> &i) { return std::string(i.param.name); });

// Other code flips lamps and outputs of the digital page (and the relays) or writes a slot's
// name: each reading, even one of the same words, leaves the panel as one built afresh for its
// sample; so does one that fits a slot again whose lamps other code flipped while it was empty.
void digitalFlipValues(int panel, int firstSlot, int slots) {
  const kv::VdigitalFamilies &f = kv::vdigitalFamilies();
  const auto flip = [panel](int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    SetCtrlVal(panel, control, v ? 0 : 1);
  };
  for (int s = firstSlot; s < firstSlot + slots; ++s)
    for (int c = 0; c < 3; ++c) {
      flip(*f.led[s][c]);
      flip(*f.out[s][c]);
    }
}

// A reading of the page after other code changed its panel (between: null for nothing).
struct ValuesStep {
  const char *change;
  Fitting fitting;
  std::function<void(int panel)> between;
};

// Each reading, the fitting of its step taken and other code's changes made first, leaves the
// panel as one built afresh for its sample: which controls show, and what the visible ones hold
// (the reading's lamp and the start and stop buttons aside, which show the page running).
class IoValues : public IoWordsTest<int> {
protected:
  void run(int page, int start, int timer, std::span<const ValuesStep> steps) {
    device().fullProfile(5);
    device().reg(1) = 0x4241; // slot 1 a unipolar 20 mA output
    kv::DeviceConfig *r = &addDevice(kAddr);
    const auto panel = [&] { return kv::visuPanelOf(r, page); };
    std::memcpy(r->p.ident.moduleType, steps.front().fitting.data(), 4);
    gInputs = 0x0A5F;
    gCoils = 0x3333;
    kv::visuDisplayPanel(r, page);
    ui.commit(panel(), start);
    const kv::KivPageFunctions &fn = *kv::visuFunctions(page);
    const auto look = [&fn](int p) {
      return qxmtest::shownControls(p) + "\n" + qxmtest::pagesSnapshot({p}, [&fn](int q, int c) {
               return c == fn.ctl.led || c == fn.ctl.start || c == fn.ctl.stop || qxm::test::visible(q, c) == 0;
             });
    };
    for (const ValuesStep &step : steps) {
      SCOPED_TRACE(step.change);
      std::memcpy(r->p.ident.moduleType, step.fitting.data(), 4);
      if (step.between)
        step.between(panel());
      kv::visuControlCallback(page, panel(), timer, EVENT_TIMER_TICK, nullptr, 0, 0);
      const std::string late = look(panel());
      EXPECT_EQ(late, lookAfresh(
                          r, page, [&](int) { fn.visuToPanel(r, -1); }, look));
    }
  }
};

TEST_F(IoValues, EveryDigitalReadingLooksAsAfreshWhateverOtherCodeWroteBetween) {
  const Fitting fitted{kDin, kDout, kDin, kDout}, third{kDin, kDout, kNone, kDout};
  const kv::VdigitalFamilies &f = kv::vdigitalFamilies();
  const ValuesStep steps[] = {
      {"the same words again", fitted, nullptr},
      {"lamps, outputs and relays written by other code", fitted,
       [&](int panel) {
         digitalFlipValues(panel, 0, 4);
         for (int k = 0; k < 2; ++k) {
           SetCtrlVal(panel, *f.rel[k], 1 - qxm::test::value(panel, *f.rel[k]));
           SetCtrlVal(panel, *f.relOut[k], 1);
         }
       }},
      {"the same words once more", fitted, nullptr},
      {"the third slot empty, its lamps flipped by other code", third,
       [&](int panel) { digitalFlipValues(panel, 2, 1); }},
      {"its name written by other code", third, [&](int panel) { SetCtrlVal(panel, *f.name[2], "x"); }},
      {"the third slot fitted again", fitted, nullptr},
  };
  run(8, kv::VDIGITAL_ID_START, kv::VDIGITAL_ID_TIMER, steps);
}

TEST_F(IoValues, EveryAnalogReadingLooksAsAfreshWhateverOtherCodeWroteBetween) {
  const Fitting fitted{kAnOut, kAnIn, kAnIn, kAnOut}, third{kAnOut, kAnIn, kNone, kAnOut};
  const kv::VanalogFamilies &f = kv::vanalogFamilies();
  const ValuesStep steps[] = {
      {"the same words again", fitted, nullptr},
      {"values, units, backgrounds and outputs written by other code", fitted,
       [&](int panel) {
         for (int n = 0; n < 8; ++n) {
           SetCtrlVal(panel, *f.value[n], 12.5);
           SetCtrlVal(panel, *f.unit[n], "x");
           SetCtrlAttribute(panel, *f.value[n], ATTR_TEXT_BGCOLOR, 0x123456);
           SetCtrlVal(panel, *f.out[n], 1);
         }
         SetCtrlVal(panel, kv::VANALOG_SIMU, 1);
       }},
      {"the same words once more", fitted, nullptr},
      {"the third slot empty, its type written by other code", third,
       [&](int panel) { SetCtrlVal(panel, *f.type[2], "y"); }},
      {"the third slot fitted again", fitted, nullptr},
  };
  run(7, kv::VANALOG_ID_START, kv::VANALOG_ID_TIMER, steps);
}

} // namespace
} // namespace kivtest
