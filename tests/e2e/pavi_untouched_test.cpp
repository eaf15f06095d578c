// What the user did not change stays as the Pavi transmitter holds it, through the host against
// a simulated transmitter: a read, the notebook's SAVE with nothing edited, and the set taken
// and loaded again then written, each leave every register of the parameter block as it was.
#include "child.h"
#include "every_page.h"
#include "fine_values.h"
#include "pavi_host.h"
#include "plugin.h"

#include "qxm/host/sprach.h"
#include "qxm/ui/testdriver.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qxm::host;

namespace {

constexpr int kPavib = 261;
// The parameter block after the bus address and the configuration time stamp (516-517), which
// every write sets.
constexpr int kFirst = 518, kCount = 274;

class PaviUntouched : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<bustest::Devsim> sim;
  fs::path folder;
  int parent = 0, menuBar = 0;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
    folder = preparePaviHost("qxm-pavi-untouched-");
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    parent = NewPanel(0, "QX-Manager", 0, 0, 700, 1000);
    // The host's main window and menu bar, which the driver puts its device menu into.
    menuBar = NewMenuBar(parent);
    const int menu = NewMenu(menuBar, "Ger\xE4t", -1);
    importsHooks().applicationEvent = [this](int code, void *data) {
      if (code != QXM_APPL_EVENT_MAIN_HANDLES)
        return 0;
      return *static_cast<int *>(data) == 0 ? parent : menuBar;
    };
    InitBusInfo(0);
    // The fixtures' folder holds the transmitter with older firmware.
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--profiles", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles", "--profiles",
                                 std::string(QXM_SOURCE_DIR) + "/tests/fixtures/pavi", "--device", "4=pavi"});
    const auto record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    interfaceHooks() = {};
    serveTcpSettings(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(deviceLoadDll(kPaviDriver, parent, menu), 0);
  }
  void TearDown() override { closePaviHost(folder); }

  std::vector<int> regs(int first, int count) {
    return simValues(sim->command("get 4 hold " + std::to_string(first) + " " + std::to_string(count)));
  }
  // Registers of the block that differ: "register: before -> after".
  std::vector<std::string> changed(const std::vector<int> &before) {
    const auto after = regs(kFirst, kCount);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
      if (before[i] != after[i])
        out.push_back(std::to_string(kFirst + static_cast<int>(i)) + ": " + std::to_string(before[i]) + " -> " +
                      std::to_string(after[i]));
    return out;
  }
  // The window a device menu item opens (the submenu's and the item's words): the panel active
  // after the choice, 0 when the item is not found.
  int openWindow(int subWord, int itemWord) {
    const std::string sub = sprachGetWord(subWord), name = sprachGetWord(itemWord);
    bool inSub = false;
    for (int id = 1; id < 400; ++id) {
      char text[256] = {};
      if (GetMenuBarAttribute(menuBar, id, ATTR_ITEM_NAME, text) < 0)
        continue;
      if (text == sub) {
        inSub = true;
      } else if (inSub && text == name) {
        ui.chooseMenuItem(menuBar, id);
        return GetActivePanel();
      }
    }
    return 0;
  }
  // The parameter set as a file would carry it.
  std::vector<char> takeSet(int addr) {
    std::vector<char> set(static_cast<std::size_t>(DeviceGetParSize(kPavib, addr, QXM_PARAM_SET, kDeviceDataVersion)));
    EXPECT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
    return set;
  }
  // The simulated transmitter (unit 4) entered into the bus table and the driver, never read:
  // its full address, -1 when either refuses it.
  int enterPavib() {
    const int i = InsertBusInfo(systemBusInfo.count, kPavib, 4, 0, 1, "PAVISIM");
    EXPECT_GE(i, 0);
    if (i < 0)
      return -1;
    const int addr = FullAddr(i);
    char text[100] = "PAVISIM";
    const int rc = DeviceNewDevice(kPavib, addr, 0, text);
    EXPECT_EQ(rc, 0);
    return rc == 0 ? addr : -1;
  }
  // The set taken from the pages, loaded into them again and taken once more: the offsets
  // where the second take differs (" @k" each), empty when the load gives the set back.
  std::string bytesALoadChanges(int addr) {
    std::vector<char> taken = takeSet(addr);
    EXPECT_EQ(DeviceSetParsToPanel(kPavib, 1, QXM_PARAM_SET, taken.data(), kDeviceDataVersion), 0);
    const std::vector<char> again = takeSet(addr);
    std::string differ;
    for (std::size_t k = 0; k < taken.size() && k < again.size(); ++k)
      if (taken[k] != again[k])
        differ += " @" + std::to_string(k);
    return differ;
  }
  void confirmNext() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The device read into the record and the notebook shown (opened when `cconf` is still 0):
  // `before` the registers as they stand then.
  void readIntoNotebook(int addr, int &cconf, std::vector<int> &before) {
    ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
    DeviceSetDevice(kPavib, addr);
    if (cconf == 0) {
      DeviceDispParPanel(kPavib, addr, QXM_PARAM_SET);
      cconf = GetActivePanel();
    }
    before = regs(kFirst, kCount);
    ASSERT_EQ(before.size(), static_cast<std::size_t>(kCount));
  }
  // SAVE with nothing edited, confirmed; the configuration stamp cleared before shows that it
  // wrote the block.
  void saveUntouched(int cconf) {
    sim->command("set 4 hold 516 0 0");
    confirmNext();
    ui.commit(cconf, controlNamed(cconf, "SAVE"));
    EXPECT_NE(regs(516, 2), (std::vector<int>{0, 0})) << "the SAVE wrote the block";
  }
};

// The meter's pulse settings (register 789: width in the low byte, bit 8 the pulse output on)
// hold a width outside the 30-250 ms the page's check lets the user enter: a device delivered
// or set that way keeps it through a SAVE with nothing edited and through its own set loaded
// again, with the pulse output off and on. (With the pulse output on, relay 1 gives the pulses:
// the device drives it by no event, so the alarm sources of relay 1, the low byte of 551, are
// none.)
TEST_F(PaviUntouched, APulseWidthOutsideThePagesRangeIsWrittenBackAsRead) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  int cconf = 0;
  sim->command("set 4 hold 551 0");
  for (int settings : {20, 29, 1, 251, 255, 0x0114, 0x011D, 0x01FF}) {
    SCOPED_TRACE(settings);
    sim->command("set 4 hold 789 " + std::to_string(settings));
    std::vector<int> before;
    ASSERT_NO_FATAL_FAILURE(readIntoNotebook(addr, cconf, before));
    saveUntouched(cconf);
    EXPECT_EQ(changed(before), std::vector<std::string>{}) << "SAVE";
    // The set taken as a file would be, loaded again and written.
    const int size = DeviceGetParSize(kPavib, addr, QXM_PARAM_SET, kDeviceDataVersion);
    std::vector<char> set(static_cast<std::size_t>(size));
    ASSERT_EQ(DeviceGetParsFromPanel(kPavib, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
    ASSERT_EQ(DeviceSetParsToPanel(kPavib, 1, QXM_PARAM_SET, set.data(), kDeviceDataVersion), 0);
    confirmNext();
    EXPECT_EQ(DeviceSetParsData(kPavib, addr), 0);
    EXPECT_EQ(changed(before), std::vector<std::string>{}) << "the set loaded again";
  }
}

// The transmitter, read with firmware 1.03 and combination 1 in no unit, is exchanged for one
// with firmware 1.01, which keeps no combination units; the meter window, or the measured-value
// window, started reads the new firmware. The set then taken, loaded again (as a file saved
// now would be) and taken once more is the same set: before, the start left the units
// unchecked, the taken set carried unit 1 and the load gave the input's unit (V).
TEST_F(PaviUntouched, AWindowStartThatMeetsOtherFirmwareHoldsTheSetToIt) {
  const struct {
    int itemWord;
    const char *panel;
  } windows[] = {{362, "VMETER"}, {43, "VISU"}};
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  for (const auto &w : windows) {
    SCOPED_TRACE(w.panel);
    sim->command("remove 4");
    ASSERT_EQ(sim->command("add 4=pavi").rfind("ok", 0), 0u);
    sim->command("set 4 hold 790 1 1");
    ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
    DeviceSetDevice(kPavib, addr);
    const int window = openWindow(52, w.itemWord); // under "Visualisation"
    ASSERT_GT(window, 0);
    sim->command("remove 4");
    ASSERT_EQ(sim->command("add 4=pavi_fw101").rfind("ok", 0), 0u);
    ui.commit(window, controlNamed(window, "START"));
    EXPECT_EQ(bytesALoadChanges(addr), "");
    ui.commit(window, controlNamed(window, "STOP"));
  }
}

// Input 1 measures a voltage, which has no line resistance: the read set holds 0 there while
// the device's register still holds 1.5. The line compensation window, opened with the
// notebook never shown (the record is the set), reads that register for input 1: the set then
// taken is the set read, and loaded again gives itself (the record holds what the set's check
// keeps, 0); before, the window put 1.5 into the record and the load gave 0.
TEST_F(PaviUntouched, TheLineCompensationWindowHoldsItsReadingToTheInputsType) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  sim->command("set 4 hold 522 32");
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  DeviceSetDevice(kPavib, addr);
  std::vector<char> read = takeSet(addr);
  const int window = openWindow(409, 274); // Action, Two-wire compensation
  ASSERT_GT(window, 0);
  std::vector<char> taken = takeSet(addr);
  EXPECT_EQ(taken, read);
  ASSERT_EQ(DeviceSetParsToPanel(kPavib, 1, QXM_PARAM_SET, taken.data(), kDeviceDataVersion), 0);
  EXPECT_EQ(takeSet(addr), taken);
}

// A transmitter with a meter, read with its pulse output on (relay 1 gives the pulses), is
// exchanged for one with firmware 1.01, which has no meter, and relay 1 driven by alarm sources.
// Read into the open notebook and written with nothing edited, that device keeps its relay 1 sources: the pulse
// setting the record kept from the first device (the older firmware's block has no meter
// words) no longer clears them.
TEST_F(PaviUntouched, RelayOneOfADeviceWithoutAMeterKeepsItsAlarmSources) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  sim->command("set 4 hold 551 0");
  sim->command("set 4 hold 789 0x0164");
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  sim->command("remove 4");
  ASSERT_EQ(sim->command("add 4=pavi_fw101").rfind("ok", 0), 0u);
  sim->command("set 4 hold 551 0x0105");
  DeviceSetDevice(kPavib, addr);
  DeviceDispParPanel(kPavib, addr, QXM_PARAM_SET);
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  const auto before = regs(518, 243);
  confirmNext();
  ASSERT_EQ(DeviceSetParsData(kPavib, addr), 0);
  EXPECT_EQ(regs(551, 1), std::vector<int>{0x0105});
  EXPECT_EQ(regs(518, 243), before);
}

// Every float of the parameter block holds a value of full precision (the profile's round
// values and a few settings of its own moved by their last bits): a read, every page of the
// notebook turned to and a SAVE with nothing edited leave every register of the block as it
// was, bit for bit. Among them an output's error value (577-578, shown in mA, held in percent)
// and a combination's zoom (777-778 on the Pt100 input, 783-784 on the thermocouple), which
// came back moved by a bit: 3.5 % as 3.4999995 %.
TEST_F(PaviUntouched, ValuesOfFullPrecisionAreWrittenBackBitForBit) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  const auto setFloat = [this](int reg, float v) {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    sim->command("set 4 hold " + std::to_string(reg) + " " + std::to_string(bits & 0xFFFF) + " " +
                 std::to_string(bits >> 16));
  };
  // Settings the profile holds at 0 given a value: error values, trim, delays (at least the
  // settling time, 1 s), the gradient time (at least four of them), zoom.
  for (const auto &[reg, v] : std::vector<std::pair<int, float>>{{577, 3.5f},
                                                                 {588, 97.3f},
                                                                 {573, 0.37f},
                                                                 {584, -1.9f},
                                                                 {552, 2.5f},
                                                                 {554, 1.25f},
                                                                 {556, 3.75f},
                                                                 {558, 1.5f},
                                                                 {590, 6.5f},
                                                                 {777, 12.5f},
                                                                 {779, 87.5f},
                                                                 {783, 3.3f},
                                                                 {785, 95.1f}})
    setFloat(reg, v);
  // Both inputs measure temperatures, whose factor the checks hold at 1: it has no other value.
  const std::set<int> fixed = {527, 538};
  int cconf = 0;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::set<int> floats;
    for (int reg : bustest::profileFloatRegisters({std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"}, "pavi"))
      if (reg >= kFirst && reg + 1 < kFirst + kCount && !fixed.count(reg))
        floats.insert(reg);
    const auto held = regs(kFirst, kCount);
    const auto holds = [&held](int reg) {
      const auto i = static_cast<std::size_t>(reg - kFirst);
      return reg >= kFirst && i < held.size() ? static_cast<long>(held[i]) : -1L;
    };
    for (const std::string &c : bustest::fineValueCommands(4, floats, holds, seed))
      sim->command(c);
    std::vector<int> before;
    ASSERT_NO_FATAL_FAILURE(readIntoNotebook(addr, cconf, before));
    EXPECT_GT(e2e::visitEveryTabPage(cconf), 7);
    saveUntouched(cconf);
    EXPECT_EQ(changed(before), std::vector<std::string>{});
  }
}
} // namespace

namespace {

// "Auslieferungszustand" from the device menu, confirmed, on a transmitter with firmware 1.01
// (older than the meter, where input 1's default unit is not one its type offers) and on one
// with current firmware. The set then taken, loaded again (as a file saved now would be) and
// taken once more is the same set, and a read then a write with nothing edited leaves the
// device as the delivery state left it. Before, the defaults went out unchecked: the older
// firmware's set carried unit 1 and its load gave 29 (the input's mV).
TEST_F(PaviUntouched, TheDeliveryStateIsTheSetTheDeviceHolds) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  for (const char *profile : {"pavi_fw101", "pavi"}) {
    SCOPED_TRACE(profile);
    sim->command("remove 4");
    ASSERT_EQ(sim->command(std::string("add 4=") + profile).rfind("ok", 0), 0u);
    ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
    DeviceSetDevice(kPavib, addr);
    const auto read = regs(kFirst, kCount);
    confirmNext();
    openWindow(32, 838); // "Einstellungen" -> "Auslieferungszustand"
    ASSERT_NE(regs(kFirst, kCount), read) << "the delivery state was not written";
    EXPECT_EQ(bytesALoadChanges(addr), "");
    const auto delivered = regs(kFirst, kCount);
    ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
    confirmNext();
    EXPECT_EQ(DeviceSetParsData(kPavib, addr), 0);
    EXPECT_EQ(changed(delivered), std::vector<std::string>{});
  }
}

// A limit drawing on the difference of the inputs (source 5 or 6 in the low byte of 550)
// while the inputs' units differ (input 2 off): the limit's ring does not offer that source.
// A SAVE with nothing edited leaves every register of the block as the device holds it; it
// used to clear the limit's source. The set is first saved once with a source the ring offers,
// so the device holds what the checks leave.
TEST_F(PaviUntouched, ALimitSourceTheRingDoesNotOfferIsWrittenBackAsRead) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  sim->command("set 4 hold 533 " + std::to_string((regs(533, 1).at(0) & 0xFF00) | 0xFF));
  int cconf = 0;
  for (int source : {1, 5, 6, 0x45}) {
    SCOPED_TRACE(source);
    sim->command("set 4 hold 550 " + std::to_string((regs(550, 1).at(0) & 0xFF00) | source));
    std::vector<int> before;
    ASSERT_NO_FATAL_FAILURE(readIntoNotebook(addr, cconf, before));
    saveUntouched(cconf);
    if (source != 1) {
      EXPECT_EQ(changed(before), std::vector<std::string>{});
    }
  }
}

// An output's error source names an input without error detection (input 2 off in register
// 548, whose bits 1 and 3 give input 1 detection): the output page's ring does not offer it.
// Read (first with the notebook not yet built, then into the open notebook) and saved with
// nothing edited, the device keeps the source in bits 6-7 of 568 as it holds it; the ring
// showed "---" for it and the save sent none, and the check narrowed a read source 3 to 1.
TEST_F(PaviUntouched, AnErrorSourceTheRingDoesNotOfferIsWrittenBackAsRead) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  sim->command("set 4 hold 548 2");
  int cconf = 0;
  for (int source : {3, 2, 3, 1}) {
    SCOPED_TRACE(source);
    sim->command("set 4 hold 568 " + std::to_string((regs(568, 1).at(0) & ~0xC0) | (source << 6)));
    std::vector<int> before;
    ASSERT_NO_FATAL_FAILURE(readIntoNotebook(addr, cconf, before));
    saveUntouched(cconf);
    EXPECT_EQ(changed(before), std::vector<std::string>{});
  }
}

} // namespace

namespace {

constexpr int kInputFirst = 522, kInputCount = 27;
// The input block's bytes in a parameter set.
constexpr std::size_t kInputBytes = 72, kInputEnd = kInputBytes + 2 * kInputCount;

class PaviStart : public PaviUntouched {
protected:
  // The measured-value window opened from the device menu, started and stopped again.
  void startAndStop() {
    const int window = openWindow(52, 43); // under "Visualisation"
    ASSERT_GT(window, 0);
    ui.commit(window, controlNamed(window, "START"));
    ui.commit(window, controlNamed(window, "STOP"));
  }
  static std::vector<char> inputsOf(const std::vector<char> &set) {
    return {set.begin() + kInputBytes, set.begin() + kInputEnd};
  }
  // Range end 1 (registers 525-526) changed on the device behind the program's back.
  void changeRangeEndOnTheDevice() { sim->command("set 4 hold 525 0 17174"); } // 150.0
};

// The device's input range changed after the read (set on its own keys, or by another PC); the
// notebook is open. The measured-value window's start reads the input block: the pages show
// it, and a write with nothing edited keeps it. Before, the pages kept the inputs of the first
// read and the write sent those back over the device's.
TEST_F(PaviStart, AStartOnAReadRecordShowsTheInputsItReadAndAWriteKeepsThem) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  DeviceSetDevice(kPavib, addr);
  DeviceDispParPanel(kPavib, addr, QXM_PARAM_SET);
  changeRangeEndOnTheDevice();
  const auto before = regs(kFirst, kCount);
  startAndStop();
  const std::vector<char> shown = inputsOf(takeSet(addr));
  confirmNext();
  ASSERT_EQ(DeviceSetParsData(kPavib, addr), 0);
  EXPECT_EQ(changed(before), std::vector<std::string>{});
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  EXPECT_EQ(shown, inputsOf(takeSet(addr)));
}

// A record never read, its notebook open on the delivery defaults: after the start the pages
// hold the device's input block as a read gives it.
TEST_F(PaviStart, AStartOnANeverReadRecordShowsTheDevicesInputs) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  changeRangeEndOnTheDevice();
  DeviceSetDevice(kPavib, addr);
  DeviceDispParPanel(kPavib, addr, QXM_PARAM_SET);
  startAndStop();
  const std::vector<char> shown = inputsOf(takeSet(addr));
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  EXPECT_EQ(shown, inputsOf(takeSet(addr)));
}

// The device was exchanged for one with older firmware, whose input block does not answer at
// the start: the start fails and the record is as it was, firmware version and units included.
// Before, the record had already taken the new firmware and held the set to it.
TEST_F(PaviStart, AFailedStartLeavesTheRecordAsItWas) {
  const int addr = enterPavib();
  ASSERT_GE(addr, 0);
  sim->command("set 4 hold 790 1 1");
  ASSERT_GE(DeviceGetParsData(kPavib, addr), 0);
  DeviceSetDevice(kPavib, addr);
  DeviceDispParPanel(kPavib, addr, QXM_PARAM_SET);
  const std::vector<char> before = takeSet(addr);
  sim->command("remove 4");
  ASSERT_EQ(sim->command("add 4=pavi_fw101").rfind("ok", 0), 0u);
  sim->command("fault 4,hold,522-548,exception=2");
  startAndStop();
  EXPECT_EQ(takeSet(addr), before);
}

} // namespace
