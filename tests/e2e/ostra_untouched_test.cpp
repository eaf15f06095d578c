// What the user did not change stays as the device holds it, through the real host against a
// simulated Ostra device: a SAVE after a read with nothing edited leaves every register it
// writes as it was (the login level aside, which the gate sets before it asks), whether the
// notebook was open at the read or not, on the delivery device and after its I/O fitting
// changed; and the set taken with the notebook closed is the set the notebook then shows.
#include "driver_fixture.h"

#include "child.h"
#include "every_page.h"
#include "fine_values.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/control_named.h"

#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>
#include <qxm/ostra/panels/canout.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdsppage.h>
#include <qxm/ostra/panels/clogic.h>
#include <qxm/ostra/panels/ctftpages.h>
#include <qxm/ostra/panels/cregister.h>

#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

constexpr int kLoginLevel = 2096; // the gate's login register (protocol address)

class OstraUntouched : public OstraHostTest {
protected:
  int cconf = 0;
  void open() {
    ASSERT_EQ(DeviceDispParPanel(4, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    ASSERT_GT(cconf, 0);
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  // Holding registers 0-10999 by protocol address.
  std::vector<long> image() {
    std::vector<long> v;
    for (int reg = 1; reg <= 11000; reg += 100) {
      const std::vector<long> w = words(reg, 100);
      v.insert(v.end(), w.begin(), w.end());
    }
    return v;
  }
  // Every register the writes since the log was cleared reached whose word is not as before:
  // "address: before -> after", one a line.
  std::string changedByWrites(const std::vector<long> &before) {
    const std::vector<long> after = image();
    std::vector<bool> reached(after.size());
    for (const std::string &t : transactions([](int fc, int) { return fc == 6 || fc == 16; })) {
      int fc = 0, addr = 0, n = 0;
      std::sscanf(t.c_str(), "%d %d %d", &fc, &addr, &n);
      for (int a = addr; a < addr + (fc == 6 ? 1 : n) && a < static_cast<int>(reached.size()); ++a)
        reached[a] = true;
    }
    std::string changed;
    for (std::size_t a = 0; a < after.size() && a < before.size(); ++a)
      if (reached[a] && a != kLoginLevel && before[a] != after[a])
        changed += std::to_string(a) + ": " + std::to_string(before[a]) + " -> " + std::to_string(after[a]) + "\n";
    return changed;
  }
  // The bytes of b that differ from a: "@offset a->b" each.
  static std::string differing(const std::vector<char> &a, const std::vector<char> &b) {
    std::string d;
    char text[32];
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
      if (a[i] != b[i]) {
        std::snprintf(text, sizeof text, " @%zu %02X->%02X", i, a[i] & 0xFF, b[i] & 0xFF);
        d += text;
      }
    return d;
  }
  std::vector<char> set() {
    std::vector<char> b(1 << 16);
    EXPECT_EQ(DeviceGetParsFromPanel(4, 1, QXM_PARAM_SET, b.data(), 1.26f), 0);
    return b;
  }
  // The device's fitting loses its I/O modules behind the program's back (the option without
  // them, the module bytes empty).
  void loseIoModules() {
    ASSERT_EQ(sim->command("set 3 hold 1 0xFF04 0xFFFF 0xFFFF 0xFFFF"), "ok");
    ASSERT_EQ(sim->command("set 3 hold 6 0x1109 0"), "ok");
  }
  // A read and a SAVE (the notebook open): nothing the SAVE writes changes.
  void readAndSaveChangeNothing() {
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    const std::vector<long> before = image();
    sim->clearLog();
    save();
    EXPECT_EQ(changedByWrites(before), "");
  }
};

class OstraUntouchedWindow : public OstraUntouched {
protected:
  void SetUp() override {
    OstraUntouched::SetUp();
    if (!HasFatalFailure())
      openDeviceInHostWindow();
  }
};

// The delivery device: its unused outputs (I/O 1, 3, 4 and 5) hold neither the static nor the
// pulse bit, its analog outputs are linear, its logic outputs latched, its logger runs the
// events endless, and the first SAVE, the notebook opened for it, writes all that back.
TEST_F(OstraUntouchedWindow, TheFirstSaveOfADeliveryDeviceKeepsEveryRegisterItWrites) {
  const std::vector<long> before = image();
  open();
  sim->clearLog();
  save();
  EXPECT_FALSE(transactions([](int fc, int) { return fc == 16; }).empty());
  EXPECT_EQ(changedByWrites(before), "");
}

// Read with the notebook closed, the set taken; then the notebook opened (every page shown
// from the record): the set is the same, and so is the one a read gives with it open.
TEST_F(OstraUntouchedWindow, TheSetANotebookShowsIsTheSetTakenWithoutIt) {
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::vector<char> closed = set();
  open();
  const std::vector<char> shown = set();
  EXPECT_EQ(differing(closed, shown), "");
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  EXPECT_EQ(differing(shown, set()), "");
}

// The option without I/O modules empties positions 3-10; positions 0 and 2 stay unused
// outputs. A read and a SAVE after the change leave their blocks as the device holds them.
TEST_F(OstraUntouchedWindow, ASaveAfterTheFittingLostItsIoModulesKeepsTheOutputsLeft) {
  open();
  ASSERT_NO_FATAL_FAILURE(loseIoModules());
  readAndSaveChangeNothing();
  EXPECT_EQ(regs(2300, 12), "ok 0 0 1 33124 968 0 1 100 0 0 1 33124");
}

// The fitting loses its I/O modules and gets them back, a read after each: the SAVE after the
// second read writes every position's block back as the device holds it.
TEST_F(OstraUntouchedWindow, ASaveAfterTheIoModulesCameBackKeepsTheirBlocks) {
  open();
  ASSERT_NO_FATAL_FAILURE(loseIoModules());
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  save();
  ASSERT_EQ(sim->command("set 3 hold 1 0x5404 0x0B54 0x490B 0x4151"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 6 0x110D 0"), "ok");
  readAndSaveChangeNothing();
}

// The mean values synchronised by I/O 7, then the fitting lost its I/O modules behind the
// program's back: the read keeps the device's source, and a SAVE writes it back as it was.
TEST_F(OstraUntouchedWindow, AMeanSynchronisationFromAnInputTheFittingLostStaysAsTheDeviceHoldsIt) {
  ASSERT_EQ(sim->command("set 3 hold 2613 7"), "ok"); // sync2 := I/O 7
  open();
  ASSERT_NO_FATAL_FAILURE(loseIoModules());
  readAndSaveChangeNothing();
  EXPECT_EQ(regs(2614, 1), "ok 7");
}

// The logger synchronised by I/O 6 at the first read; then the device's logger gives that input
// up and a mean takes its meter: the next read keeps the mean, and a SAVE writes it back as the
// device holds it.
TEST_F(OstraUntouchedWindow, AMeanOnTheMeterOfAnInputTheLoggerGaveUpStaysAsTheDeviceHoldsIt) {
  ASSERT_EQ(sim->command("set 3 hold 4126 6"), "ok"); // the logger's source := I/O 6
  open();
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  ASSERT_EQ(sim->command("set 3 hold 4126 0"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2602 0x0901"), "ok"); // mean 4 := the meter of I/O 6
  readAndSaveChangeNothing();
  EXPECT_EQ(regs(2603, 1), "ok 2305");
}

// The analog output at I/O 8 set on the device with its middle point off the line of its ends
// (X1 40 between 0 and 100, the linear box still set): a read and a SAVE leave its block as the
// device holds it, with the notebook opened before the read or only after it, and with the
// read's own save loaded before the SAVE.
TEST_F(OstraUntouchedWindow, AnAnalogOutputsMiddlePointStaysAsTheDeviceHoldsIt) {
  enum Way { kOpenFirst, kOpenAfter, kLoadOwnSave };
  for (const Way way : {kOpenFirst, kOpenAfter, kLoadOwnSave}) {
    SCOPED_TRACE(way);
    ASSERT_EQ(sim->command("set 3 hold 2353 0 0x4220"), "ok"); // X1 := 40
    const std::string block = regs(2350, 20);
    if (way == kOpenFirst)
      open();
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    if (way == kLoadOwnSave) {
      const std::string file = (folder / "anout.txt").string();
      ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
      int parType = -1;
      ASSERT_EQ(DeviceLoadParsFile(4, 0, file.c_str(), &parType), 0);
    }
    if (way != kOpenFirst)
      open();
    const std::vector<long> before = image();
    sim->clearLog();
    save();
    EXPECT_EQ(changedByWrites(before), "");
    EXPECT_EQ(regs(2350, 20), block);
    ASSERT_EQ(ui.commit(cconf, CCONF_ID_OK), 0);
  }
}

// The same output: a settling time typed (270 ms) changes only its own word; the points stay
// as the device holds them, the middle one off the line of the ends included.
TEST_F(OstraUntouchedWindow, ASettlingTimeTypedKeepsTheAnalogOutputsPoints) {
  ASSERT_EQ(sim->command("set 3 hold 2353 0 0x4220"), "ok"); // X1 := 40
  std::vector<long> block = words(2350, 20);
  ASSERT_EQ(block.size(), 20u);
  block[14] = 250; // the settling time less its 20 ms
  open();
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  SetActiveTabPage(cconf, CCONF_ID_TAB, 8);
  const int anout = anoutControl(tabPage(cconf, CCONF_ID_TAB, 8), CANOUT_ID_TXTIO);
  ASSERT_GT(anout, 0);
  ASSERT_EQ(ui.setValue(anout, CANOUT_ID_FILT, 270u), 0);
  ASSERT_EQ(ui.commit(anout, CANOUT_ID_FILT), 0);
  save();
  EXPECT_EQ(words(2350, 20), block);
}

// A tag set on the device by another program holds characters the page's keys would not
// type: a read and a SAVE write it back as it came, not cut at its hyphen.
TEST_F(OstraUntouchedWindow, ATagWithAHyphenIsWrittenBackAsTheDeviceHoldsIt) {
  // "F3-OSTRA", two characters a register, the first in the low byte.
  ASSERT_EQ(sim->command("set 3 hold 2121 0x3346 0x4F2D 0x5453 0x4152 0 0 0 0"), "ok");
  const std::string tag = regs(2122, 16);
  open();
  readAndSaveChangeNothing();
  EXPECT_EQ(regs(2122, 16), tag);
}

// The device page's TAG box shows the tag the device holds (registers 2121-2136, here one
// other than the description), after a read into the open notebook and when the notebook is
// opened on a set read before.
TEST_F(OstraUntouchedWindow, TheDevicePageShowsTheTagTheDeviceHolds) {
  // "Feed_7", two characters a register, the first in the low byte.
  ASSERT_EQ(sim->command("set 3 hold 2121 0x6546 0x6465 0x375F 0 0 0 0 0"), "ok");
  for (bool openFirst : {true, false}) {
    SCOPED_TRACE(openFirst);
    if (openFirst)
      open();
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    if (!openFirst)
      open();
    char tag[64] = "";
    const int device = tabPage(cconf, qxm::test::ctrlNamed(cconf, "TAB"), 0);
    GetCtrlVal(device, qxm::test::ctrlNamed(device, "TAG"), tag);
    EXPECT_STREQ(tag, "Feed_7");
  }
}

// Every float the profile gives the device holds a value of full precision: a read, every page
// of the notebook turned to and a SAVE with nothing edited leave every register the SAVE
// writes as it was, bit for bit.
TEST_F(OstraUntouchedWindow, ValuesOfFullPrecisionAreWrittenBackBitForBit) {
  const std::set<int> floats =
      bustest::profileFloatRegisters({std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"}, "ostra");
  ASSERT_FALSE(floats.empty());
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const std::vector<long> held = image();
    const auto holds = [&held](int reg) { return reg >= 0 && reg < static_cast<int>(held.size()) ? held[reg] : -1L; };
    for (const std::string &c : bustest::fineValueCommands(3, floats, holds, seed))
      ASSERT_EQ(sim->command(c), "ok") << c;
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    if (cconf == 0)
      open();
    EXPECT_GT(e2e::visitEveryTabPage(cconf), 10);
    const std::vector<long> before = image();
    sim->clearLog();
    save();
    EXPECT_EQ(changedByWrites(before), "");
  }
}

// The device's 16-bit map gives I1 a factor of 100 (500 at 5 A) and P1 and P a factor of 1,
// and its current transformer became 3000 A behind the program's back (on the device's keys,
// or by a write cut off after the measurement block): at the nominal values the registers
// saturate. A read, a save and a
// load, and the SAVE, leave the factor as the device holds it; the page shows the factor and
// the saturated register value.
TEST_F(OstraUntouchedWindow, ASavedRegisterMapKeepsAFactorThatSaturatesAtTheNominalValue) {
  ASSERT_EQ(regs(3300, 4), "ok 257 265 274 273");                 // U1N, I1, P1, P
  ASSERT_EQ(sim->command("set 3 hold 3321 0 0x42C8"), "ok");      // I1's factor 100
  ASSERT_EQ(sim->command("set 3 hold 2207 0x8000 0x453B"), "ok"); // I primary 3000 A
  open();
  const std::string map = regs(3300, 60);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  const std::string file = (folder / "map16.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, 0, file.c_str(), &parType), 0);
  open();
  const int c16 = tabPage(tabPage(cconf, CCONF_ID_TAB, 15), 2, 1);
  ASSERT_GT(c16, 0);
  float gain = 0;
  short reg = 0;
  GetCtrlVal(c16, C16BIT_ID_GAIN2, &gain);
  GetCtrlVal(c16, C16BIT_ID_REG2, &reg);
  EXPECT_EQ(gain, 100.0f);
  EXPECT_EQ(reg, 32767);
  save();
  EXPECT_EQ(regs(3300, 60), map);
}

// A meter input's unit prefix and its display exponent are one setting shown on one control,
// and no parameter set carries the exponent. The file's prefix ("k") comes with an exponent
// that gives it: the record's own when it does (the device's, the record read), else the
// prefix's own (kilo, no decimals), so that what the write leaves on the device is a pair the
// next read and SAVE keep. Registers 1-based: I/O 2's unit word is 2304, its meter's
// exponent 1568.
class OstraMeterPrefix : public OstraUntouchedWindow {
protected:
  static constexpr long kWh = 968, kKiloWh = 968 | 3 << 11;
  void meter(long unit, int exponent) {
    ASSERT_EQ(sim->command("set 3 hold 2303 " + std::to_string(unit)), "ok");
    ASSERT_EQ(sim->command("set 3 hold 1567 " + std::to_string(exponent)), "ok");
  }
  std::string savedWith(long unit, int exponent) {
    meter(unit, exponent);
    EXPECT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    const std::string file = (folder / "meter.txt").string();
    EXPECT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
    return file;
  }
  void load(const std::string &file) {
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(4, 0, file.c_str(), &parType), 0);
  }
  void write() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  // The device entered anew, not read: its record holds no exponents.
  void enterAnew() {
    ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), qxm::host::systemBusInfo.entries[0].Version,
                              qxm::host::systemBusInfo.entries[0].Description),
              0);
    qxm::host::DeviceSetDevice(4, FullAddr(0));
  }
};

// The file from kWh with 2 decimals; the device since set to Wh; read, the file loaded with
// the notebook closed, written: kWh with no decimals (exponent 3), not kWh beside exponent 0,
// which the page shows as Wh and the next SAVE wrote back as Wh.
TEST_F(OstraMeterPrefix, AFilesPrefixIsWrittenWithAnExponentThatGivesIt) {
  const std::string file = savedWith(kKiloWh, 1);
  meter(kWh, 0);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  load(file);
  write();
  EXPECT_EQ(regs(2304, 1), "ok " + std::to_string(kKiloWh));
  EXPECT_EQ(regs(1568, 1), "ok 3");
  open();
  readAndSaveChangeNothing();
}

// The record's exponent already gives the file's prefix: it stays (2 decimals after a read of
// the device, 1 decimal the device now shows).
TEST_F(OstraMeterPrefix, AnExponentThatGivesTheFilesPrefixStays) {
  const std::string file = savedWith(kKiloWh, 1);
  meter(kKiloWh, 2);
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  load(file);
  write();
  EXPECT_EQ(regs(2304, 1), "ok " + std::to_string(kKiloWh));
  EXPECT_EQ(regs(1568, 1), "ok 2");
}

// A record never read (the device entered anew, not read) holds no exponents: the write takes
// the device's where they give the file's prefix, so a file saved from this device writes
// every register back as it was; the file's prefix on a device whose exponent does not give it
// comes with the prefix's own exponent.
TEST_F(OstraMeterPrefix, ARecordNeverReadKeepsTheDevicesExponentWhereItGivesTheFilesPrefix) {
  const std::string file = savedWith(kKiloWh, 2);
  enterAnew();
  load(file);
  const std::vector<long> before = image();
  sim->clearLog();
  write();
  EXPECT_EQ(changedByWrites(before), "");
  EXPECT_EQ(regs(1568, 1), "ok 2");

  meter(kWh, 0);
  enterAnew();
  load(file);
  write();
  EXPECT_EQ(regs(2304, 1), "ok " + std::to_string(kKiloWh));
  EXPECT_EQ(regs(1568, 1), "ok 3");
  open();
  readAndSaveChangeNothing();
}

// The device's exponent does not give its input's prefix (Wh beside 9: set on the device by
// another program, or left by a write cut off after the exponents): a read and a write, with
// the save of that read loaded between them (into the record read, or into one never read) or
// not, leave both as the device holds them; the file restates the prefix the device holds,
// which keeps the exponent it holds with it.
TEST_F(OstraMeterPrefix, AnExponentBesideAnotherPrefixStaysThroughALoadOfItsOwnSave) {
  enum Way { kReadWrite, kLoadOwnSave, kLoadIntoARecordNeverRead };
  for (const Way way : {kReadWrite, kLoadOwnSave, kLoadIntoARecordNeverRead}) {
    SCOPED_TRACE(way);
    meter(kWh, 9);
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    if (way != kReadWrite) {
      const std::string file = (folder / "own.txt").string();
      ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
      if (way == kLoadIntoARecordNeverRead)
        enterAnew();
      load(file);
    }
    const std::vector<long> before = image();
    sim->clearLog();
    write();
    EXPECT_EQ(changedByWrites(before), "");
  }
}

// A popup of the notebook stays open while the set is read again or a file is loaded: it shows
// the block as the record now holds it, a click on one of its boxes commits that block, not the
// one the popup showed before, and Cancel goes back to it, not to the block the popup opened
// with (which the next SAVE sent to the device).
class OstraOpenPopup : public OstraUntouchedWindow, public ::testing::WithParamInterface<bool> {
protected:
  int popup = 0;
  // The device as `since` sets it saved; then as `first` sets it, read, and the popup opened by
  // `opening`; then the record replaced by a read of the device set as `since` again, or by the
  // load of that save.
  void replaceUnderPopup(const std::string &first, const std::string &since, const std::function<void()> &opening) {
    const std::string file = (folder / "since.txt").string();
    ASSERT_EQ(sim->command(since), "ok");
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    ASSERT_EQ(DeviceSaveParsFile(4, 0, file.c_str()), 0);
    ASSERT_EQ(sim->command(first), "ok");
    ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    open();
    opening();
    popup = GetActivePanel();
    ASSERT_GT(popup, 0);
    ASSERT_NE(popup, cconf);
    if (GetParam()) {
      int parType = -1;
      ASSERT_EQ(DeviceLoadParsFile(4, 0, file.c_str(), &parType), 0);
    } else {
      ASSERT_EQ(sim->command(since), "ok");
      ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
    }
  }
};

// The display page popup on page 0, whose type and flags are registers 10100-10101 (10099 on
// the bus): a phasor page, enabled, ending its row; since, another picture, disabled.
class OstraPagePopup : public OstraOpenPopup {
protected:
  void SetUp() override {
    OstraOpenPopup::SetUp();
    if (HasFatalFailure())
      return;
    replaceUnderPopup("set 3 hold 10099 4 3", "set 3 hold 10099 6 1", [this] {
      const int pages = tabPage(tabPage(cconf, CCONF_ID_TAB, 14), 2, 1);
      ASSERT_GT(pages, 0);
      SetActiveTableCell(pages, CTFTPAGES_ID_MATRIX, Point{1, 1});
      ui.script().choosePopupMenuItem(2); // "Edit"
      ASSERT_EQ(ui.rightClick(pages, CTFTPAGES_ID_MATRIX), 0);
    });
  }
};

TEST_P(OstraPagePopup, ThePopupShowsThePageTheRecordNowHolds) {
  int mode = 0, enabled = -1;
  GetCtrlVal(popup, CDSPPAGE_ID_MODE, &mode);
  GetCtrlVal(popup, CDSPPAGE_ID_ENABLED, &enabled);
  EXPECT_EQ(mode, 6);
  EXPECT_EQ(enabled, 0);
  ASSERT_EQ(ui.setValue(popup, CDSPPAGE_ID_ENABLED, 1), 0);
  ASSERT_EQ(ui.commit(popup, CDSPPAGE_ID_OK), 0);
  save();
  EXPECT_EQ(regs(10100, 2), "ok 6 3");
}

TEST_P(OstraPagePopup, CancelKeepsThePageTheRecordNowHolds) {
  ASSERT_EQ(ui.commit(popup, CDSPPAGE_ID_CANCEL), 0);
  save();
  EXPECT_EQ(regs(10100, 2), "ok 6 1");
}

// The delay popup of logic output 1, whose on delay is register 3121 (3120 on the bus), in
// tenths of a second: 2.5 s, since 5 s.
class OstraDelayPopup : public OstraOpenPopup {
protected:
  void SetUp() override {
    OstraOpenPopup::SetUp();
    if (HasFatalFailure())
      return;
    replaceUnderPopup("set 3 hold 3120 25", "set 3 hold 3120 50",
                      [this] { ASSERT_EQ(ui.commit(tabPage(cconf, CCONF_ID_TAB, 4), CLOGIC_ID_DELAY1), 0); });
  }
};

TEST_P(OstraDelayPopup, CancelKeepsTheDelayTheRecordNowHolds) {
  float on = 0;
  GetCtrlVal(popup, CLOGICT_ID_DELAYON, &on);
  EXPECT_EQ(on, 5.0f);
  ASSERT_EQ(ui.commit(popup, CLOGICT_ID_CANCEL), 0);
  save();
  EXPECT_EQ(regs(3121, 1), "ok 50");
}

const auto kReadOrLoad = [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Load" : "Read"; };
INSTANTIATE_TEST_SUITE_P(ReadOrLoad, OstraPagePopup, ::testing::Bool(), kReadOrLoad);
INSTANTIATE_TEST_SUITE_P(ReadOrLoad, OstraDelayPopup, ::testing::Bool(), kReadOrLoad);

} // namespace
