// A device enters without its notebook's pages; they are built the first time something needs
// them. Until then the record is the set; built late, the pages show what pages built at entry
// show after the same history, and what a never-opened device writes or prints is what an
// opened one does.
#include "fixture.h"

#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/page_snapshot.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace pavitest {
namespace {

namespace pv = qxm::pavi;

// Every page of the notebook, the frame first, and the table popup.
std::vector<int> pagesOf(const pv::DeviceConfig &r) {
  const pv::PaviWindows &w = r.win;
  return {w.CCONF,  w.CDEVINFO, w.CMEAS,  w.CMATRIX, w.CMATRIX1, w.CMATRIX2,
          w.CTABLE, w.COUT,     w.CMETER, w.CLIMIT,  w.CALARM,   w.CTABIN};
}

std::vector<std::uint8_t> takenSet(pv::DeviceConfig *r) {
  pv::PaviParameterImage image{};
  pv::configGetParsFromPanel(r, &image);
  return {image.bytes, image.bytes + sizeof image.bytes};
}

// Both devices sit on unit 4 of the bus (two entries of one unit, as two trees hold it).
constexpr int kLate = 1 << 16 | 4, kEarly = 2 << 16 | 4;

struct Pair {
  pv::DeviceConfig *late, *early;
};

class PagesOnDemand : public PaviCore {
protected:
  // A device entered as the host enters it, its pages not built.
  pv::DeviceConfig *enter(int fullAddr) {
    char d[] = "T";
    EXPECT_EQ(pv::devNewDevice(261, fullAddr, 0, d), 0);
    return pv::PavisInfos().at(pv::PavisInfos().count() - 1);
  }
  Pair enterPair() {
    pv::DeviceConfig *late = enter(kLate);
    pv::DeviceConfig *early = enter(kEarly);
    EXPECT_EQ(pv::configBuildPages(early), 0);
    return {late, early};
  }
  // The same set from both, then both notebooks shown (the late one built by its showing).
  void expectSameWhenShown(Pair p) {
    EXPECT_TRUE(pv::configPagesPending(p.late));
    EXPECT_TRUE(takenSet(p.late) == takenSet(p.early)) << "the sets taken before the pages differ";
    for (pv::DeviceConfig *r : {p.early, p.late}) {
      deviceSetDevice(r->DeviceAddr);
      deviceDispParPanel(0);
    }
    EXPECT_FALSE(pv::configPagesPending(p.late));
    EXPECT_GT(p.late->win.CMEAS, 0);
    qxmtest::expectSameSnapshot(qxmtest::pagesSnapshot(pagesOf(*p.late)), qxmtest::pagesSnapshot(pagesOf(*p.early)));
    EXPECT_TRUE(takenSet(p.late) == takenSet(p.early)) << "the sets taken from the pages differ";
  }
  // Both devices read from these registers, the early one's notebook shown: both give the same
  // set, and a write of either with nothing edited leaves the registers named as they were.
  void expectNoEditWriteKeeps(const Registers &device, const std::vector<int> &kept) {
    host().units[4] = device;
    const Pair p = enterPair();
    ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
    ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
    deviceSetDevice(kEarly);
    deviceDispParPanel(0);
    p.late->pars.timeStamp = p.early->pars.timeStamp;
    EXPECT_TRUE(takenSet(p.late) == takenSet(p.early)) << "the set of the opened notebook differs";
    for (pv::DeviceConfig *r : {p.late, p.early}) {
      host().units[4] = device;
      ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
      for (int reg : kept)
        EXPECT_EQ(host().units[4][reg], device[reg])
            << (r == p.late ? "never opened" : "opened") << ", register " << reg;
    }
    ASSERT_EQ(pv::devRemoveDevice(kLate), 0);
    ASSERT_EQ(pv::devRemoveDevice(kEarly), 0);
  }
};

TEST_F(PagesOnDemand, EnteringBuildsNoPageAndTheFirstShowBuildsTheNotebook) {
  pv::DeviceConfig *r = enter(kLate);
  EXPECT_TRUE(pv::configPagesPending(r));
  for (int handle : pagesOf(*r))
    EXPECT_LE(handle, 0);
  deviceSetDevice(kLate);
  deviceDispParPanel(0);
  EXPECT_FALSE(pv::configPagesPending(r));
  for (int handle : pagesOf(*r))
    EXPECT_GT(handle, 0);
  int visible = 0;
  GetPanelAttribute(r->win.CCONF, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  // A device removed while waiting goes without a page to discard.
  enter(kEarly);
  EXPECT_EQ(pv::devRemoveDevice(kEarly), 0);
  EXPECT_EQ(pv::PavisInfos().count(), 1);
}

TEST_F(PagesOnDemand, PagesBuiltLateShowWhatPagesBuiltAtEntryShowAfterTheSameHistory) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  // A set loaded from a file: another device's, read.
  std::vector<std::uint8_t> loaded;
  {
    host().units[7] = pavibRegisters(7, 1, 3, 129);
    pv::DeviceConfig *source = enter(7);
    ASSERT_EQ(pv::configReadParsFromDevice(source), 0);
    source->pars.description[0] = 'Q';
    source->pars.output[1].rangeStart = 2.0f;
    loaded = takenSet(source);
    ASSERT_EQ(pv::devRemoveDevice(7), 0);
  }
  struct History {
    const char *name;
    void (*apply)(pv::DeviceConfig *, const std::vector<std::uint8_t> &);
  };
  const History histories[] = {
      {"fresh", [](pv::DeviceConfig *, const std::vector<std::uint8_t> &) {}},
      {"read",
       [](pv::DeviceConfig *r, const std::vector<std::uint8_t> &) { ASSERT_EQ(pv::configReadParsFromDevice(r), 0); }},
      {"set loaded",
       [](pv::DeviceConfig *r, const std::vector<std::uint8_t> &set) {
         pv::configSetParsToPanel(r, set.data(), static_cast<int>(set.size()));
       }},
      {"read, then written",
       [](pv::DeviceConfig *r, const std::vector<std::uint8_t> &) {
         ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
         ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
       }},
  };
  for (const History &h : histories) {
    SCOPED_TRACE(h.name);
    const Pair p = enterPair();
    h.apply(p.late, loaded);
    h.apply(p.early, loaded);
    p.late->pars.timeStamp = p.early->pars.timeStamp;
    expectSameWhenShown(p);
    ASSERT_EQ(pv::devRemoveDevice(kLate), 0);
    ASSERT_EQ(pv::devRemoveDevice(kEarly), 0);
  }
}

TEST_F(PagesOnDemand, AReadPaviqsOutputsFollowItsFittingWithoutPages) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  host().units[4][1075] = 0x0334; // the voltage variant, output 2 fitted for voltage
  host().units[4][579] = 0x0206;  // output 2 set for current
  const Pair p = enterPair();
  ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
  ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
  EXPECT_EQ(p.late->pars.output[1].word, p.early->pars.output[1].word);
  EXPECT_NE(p.late->pars.output[1].word & 0x0008, 0);
  p.late->pars.timeStamp = p.early->pars.timeStamp;
  expectSameWhenShown(p);
}

// The device holds settings the limit and alarm pages' rules would move: a gradient period below
// four times the settling time (1 s), and a limit delay below the settling time. Read or loaded,
// the record keeps what the device holds, whether its pages were built or not: nobody edited
// them (a save of the same record opened once gave 4 s and 0, never opened 1 s and 0.5 s).
TEST_F(PagesOnDemand, TheLimitAndAlarmRulesHoldForARecordWithoutPages) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  const auto putFloat = [](int reg, float v) { std::memcpy(host().units[4].data() + reg, &v, sizeof v); };
  putFloat(590, 1.0f); // gradient period
  putFloat(556, 0.5f); // switch-on delay of limits 1 and 2
  std::vector<std::uint8_t> loaded;
  {
    const Pair p = enterPair();
    ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
    ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
    EXPECT_EQ(p.late->pars.gradientTime, 1.0f);
    EXPECT_EQ(p.late->pars.limitsA.limitOnDelay, 0.5f);
    p.late->pars.timeStamp = p.early->pars.timeStamp;
    expectSameWhenShown(p);
    // A file of that device as it holds it.
    pv::PaviParameterImage image{};
    pv::configSetParsToBuffer(p.late, &image);
    std::memcpy(image.bytes + 208, host().units[4].data() + 590, 4);
    std::memcpy(image.bytes + 140, host().units[4].data() + 556, 4);
    loaded.assign(image.bytes, image.bytes + sizeof image.bytes);
    ASSERT_EQ(pv::devRemoveDevice(kLate), 0);
    ASSERT_EQ(pv::devRemoveDevice(kEarly), 0);
  }
  const Pair p = enterPair();
  for (pv::DeviceConfig *r : {p.late, p.early})
    pv::configSetParsToPanel(r, loaded.data(), static_cast<int>(loaded.size()));
  EXPECT_EQ(p.late->pars.gradientTime, 1.0f);
  EXPECT_EQ(p.late->pars.limitsA.limitOnDelay, 0.5f);
  p.late->pars.timeStamp = p.early->pars.timeStamp;
  expectSameWhenShown(p);
}

// Meter settings the page's rings have no item for (source 3, time base 48, the decimals of an
// exponent beyond -8...9), beside others the check would move (a pulse width below 30, bits
// outside the fields): a write with nothing edited leaves the meter's words as the device holds
// them whether the notebook was never opened or opened. Taken from the rings, they became what
// the rings happened to show, and the check then widened the pulse and lowered the pulse rate.
TEST_F(PagesOnDemand, MeterSettingsTheRingsCannotShowStayTheDevicesWithTheNotebookOpened) {
  const struct {
    const char *name;
    std::uint16_t settings, pulseRate, pulse;
    std::int16_t exponent;
  } cases[] = {
      {"source 3, pulse width 21, bits outside the fields", 0x0313, 788, 0x0315, 3},
      {"time base 48", 0x0034, 1, 100, 0},
      {"exponent -9 (three decimals)", 0x0024, 1, 100, -9},
      {"exponent 10", 0x0024, 1, 100, 10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Registers device = pavibRegisters(4, 1, 3, 129);
    device[787] = c.settings;
    device[788] = c.pulseRate;
    device[789] = c.pulse;
    device[401] = static_cast<std::uint16_t>(c.exponent);
    expectNoEditWriteKeeps(device, {787, 788, 789, 401});
  }
}

// Output 2 on function 0 ("---") and a program whose language lacks the words the function
// rings are built of: the rings keep their two design items (E1, E2). A write with nothing
// edited leaves the function and the zoom as the device holds them, notebook opened or not.
// Taken from the ring, function 0 became E1 and the zoom end was recomputed against E1's range
// (100 % -> 10 %).
TEST_F(PagesOnDemand, AFunctionTheRingCannotShowStaysTheDevicesWithTheNotebookOpened) {
  host().words.erase(212);
  Registers device = pavibRegisters(4, 1, 3, 129);
  device[549] = 0x0001; // output 1 on E1, output 2 off
  std::vector<int> kept{549};
  for (int reg = 775; reg <= 786; ++reg)
    kept.push_back(reg);
  expectNoEditWriteKeeps(device, kept);
}

TEST_F(PagesOnDemand, AWriteOfADeviceNeverOpenedSendsWhatAnOpenedOneSends) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  const Pair p = enterPair();
  ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
  ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
  const Registers before = host().units[4];
  ASSERT_EQ(pv::configWriteParsToDevice(p.early), 0);
  const Registers afterEarly = host().units[4];
  host().units[4] = before;
  ASSERT_EQ(pv::configWriteParsToDevice(p.late), 0);
  // The stamp of the write is the clock's; every other register as the opened device wrote it.
  expectAsBeforeButTheStamp(afterEarly, host().units[4]);
  EXPECT_TRUE(pv::configPagesPending(p.late)); // a write needs no page
}

TEST_F(PagesOnDemand, AWriteRefusedForAnotherDeviceMarksTheDifferenceOnPagesBuiltForIt) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  const Pair p = enterPair();
  ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
  ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
  host().units[4][1075] ^= 0x0008; // another output fitted
  EXPECT_EQ(pv::configWriteParsToDevice(p.late), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(pv::configWriteParsToDevice(p.early), QXM_ERR_WRONG_DEVICE_TYPE);
  // The marks are on the device page however the notebook is shown next.
  const auto marks = [](const pv::DeviceConfig *r) {
    int colour = 0;
    GetCtrlAttribute(r->win.CDEVINFO, CDEVINFO_STROUT1, ATTR_TEXT_COLOR, &colour);
    return colour;
  };
  EXPECT_FALSE(pv::configPagesPending(p.late));
  for (pv::DeviceConfig *r : {p.early, p.late}) {
    deviceSetDevice(r->DeviceAddr);
    deviceDispParPanel(0);
  }
  EXPECT_EQ(marks(p.late), marks(p.early));
  EXPECT_NE(marks(p.early), 0);
  qxmtest::expectSameSnapshot(qxmtest::pagesSnapshot(pagesOf(*p.late)), qxmtest::pagesSnapshot(pagesOf(*p.early)));
}

// The host names every device in its tree by its description after each load and read: the
// record's text, and no page of a device never opened is built for it.
TEST_F(PagesOnDemand, TheTreesDescriptionBuildsNoPage) {
  pv::DeviceConfig *r = enter(kLate);
  std::snprintf(r->pars.description, sizeof r->pars.description, "Kessel 2");
  char text[512] = {};
  pv::devParamString(kLate, 9, 0, text);
  EXPECT_STREQ(text, "Kessel 2");
  EXPECT_TRUE(pv::configPagesPending(r));
  for (int handle : pagesOf(*r))
    EXPECT_LE(handle, 0);
}

TEST_F(PagesOnDemand, APrintoutOfADeviceNeverOpenedPrintsWhatAnOpenedOnePrints) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  const Pair p = enterPair();
  ASSERT_EQ(pv::configReadParsFromDevice(p.late), 0);
  ASSERT_EQ(pv::configReadParsFromDevice(p.early), 0);
  p.late->pars.timeStamp = p.early->pars.timeStamp;
  for (int index = 0; index <= 85; ++index)
    for (int sub = 0; sub < 4; ++sub) {
      char late[512] = {}, early[512] = {};
      pv::devParamString(kLate, index, sub, late);
      pv::devParamString(kEarly, index, sub, early);
      EXPECT_STREQ(late, early) << "parameter " << index << "." << sub;
    }
}

TEST_F(PagesOnDemand, APrintoutAfterAReadWithTheNotebookHiddenPrintsTheReadSet) {
  host().units[4] = pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, kEarly); // its pages built, its notebook hidden
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  std::vector<std::string> printed;
  for (int index = 0; index <= 85; ++index) {
    char text[512] = {};
    pv::devParamString(kEarly, index, 1, text);
    printed.emplace_back(text);
  }
  deviceSetDevice(kEarly);
  deviceDispParPanel(0);
  for (int index = 0; index <= 85; ++index) {
    char text[512] = {};
    pv::devParamString(kEarly, index, 1, text);
    EXPECT_EQ(printed[static_cast<std::size_t>(index)], text) << "parameter " << index << ".1";
  }
}

} // namespace
} // namespace pavitest
