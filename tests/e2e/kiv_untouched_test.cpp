// What the user did not change stays as the Kiv device holds it, through the host against
// simulated Kiv devices: a set saved from one device and loaded into another that was never
// read writes nothing of the blocks no set carries (network settings, clock sync and trim, the
// logger's last words); and an edit on one page changes on the device only what it names and
// what the pages show depending on it.
#include "driver_fixture.h"

#include "child.h"
#include "every_page.h"
#include "fine_values.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"
#include "qxm/host/err.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/analog.h>
#include <qxm/kiv/panels/comm.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/panels/vharm.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>

#include <string>
#include <utility>
#include <vector>

using namespace qxm::host;

namespace {

// The register ranges of a Kiv device that the write order reaches but no parameter set
// carries: clock sync and trim, the logger's last words, the Ethernet settings.
const std::pair<int, int> kOutsideTheSet[] = {{1554, 5}, {4148, 2}, {4900, 11}};

class KivUntouched : public KivPageTest {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv", "--device", "4=kiv"}; }

  void enterDevices() {
    ASSERT_NO_FATAL_FAILURE(enterBusDevices());
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  }
  // The registers of a unit in those ranges.
  std::map<int, long> image(int unit, std::span<const std::pair<int, int>> ranges = kOutsideTheSet) {
    std::map<int, long> out;
    for (const auto &[reg, count] : ranges) {
      std::istringstream in(regs(unit, reg, count));
      std::string ok;
      in >> ok;
      long w = 0;
      for (int n = 0; n < count && in >> w; ++n)
        out[reg + n] = w;
    }
    return out;
  }
  // The registers that differ: "register: before -> after".
  static std::vector<std::string> changed(const std::map<int, long> &before, const std::map<int, long> &after) {
    std::vector<std::string> out;
    for (const auto &[reg, w] : after)
      if (auto it = before.find(reg); it == before.end() || it->second != w)
        out.push_back(std::to_string(reg) + ": " +
                      (it == before.end() ? std::string("?") : std::to_string(it->second)) + " -> " +
                      std::to_string(w));
    return out;
  }
  void set(int unit, int reg, const std::string &words) {
    ASSERT_EQ(sim->command("set " + std::to_string(unit) + " hold " + std::to_string(reg - 1) + " " + words), "ok");
  }
  // B at 10.1.2.7 (mask 255.255.255.0, gateway 10.1.1.1) with time servers 10.1.3.4 and
  // 10.1.3.5 and port 502.
  void moveBToItsOwnNetwork() { set(4, 4900, "519 2561 65280 65535 257 2561 772 2561 773 2561 502"); }
  // A read and its set saved to a file; B, never read, selected and the file loaded into it.
  void loadAsSetIntoB() {
    select(0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    const std::string file = (folder / "kiv_a.txt").string();
    ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
    select(1);
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType), 0);
  }
  // B's notebook opened on a page: the page (0 when there is none).
  int bsPage(const char *name) {
    DeviceDispParPanel(kKivType, FullAddr(1), QXM_PARAM_SET);
    const int page = notebookPage(GetActivePanel(), name);
    EXPECT_GT(page, 0) << name;
    return page;
  }
  int bsEthernetPage() { return bsPage("CETHER"); }
  // A value put into a control of a page and committed.
  void edit(int panel, int control, auto value) {
    ASSERT_EQ(SetCtrlVal(panel, control, value), 0);
    ASSERT_EQ(ui.commit(panel, control), 0);
  }
  // B written, confirmed, with no popup left over.
  void writeB() {
    confirm();
    ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(1)), 0);
    EXPECT_TRUE(ui.script().empty());
  }
};

// Device B (unit 4) at 10.1.2.7 with NTP servers, clock sync from a pulse with trim 1234 and
// logger tail words of its own; A's set is saved to a file, B entered without a read, the file
// loaded into it and written: those registers of B are as before (they were the delivery
// defaults 192.168.1.101 and 0 0 0 0 0), and the Ethernet page shows B's address. Both devices
// of the main profile, and both of a fitting other than a new record's, whose load rebuilds
// B's notebook.
class KivUntouchedFitting : public KivUntouched, public ::testing::WithParamInterface<const char *> {
protected:
  std::vector<std::string> devices() const override {
    return {"--device", std::string("3=") + GetParam(), "--device", std::string("4=") + GetParam()};
  }
};

TEST_P(KivUntouchedFitting, ASetLoadedIntoADeviceNeverReadKeepsItsNetworkClockAndLoggerWords) {
  enterDevices();
  moveBToItsOwnNetwork();
  set(4, 1554, "2 0 3600 1234 0");
  set(4, 4148, "7 9");
  const auto before = image(4);
  ASSERT_NO_FATAL_FAILURE(loadAsSetIntoB());
  ASSERT_NO_FATAL_FAILURE(writeB());
  EXPECT_THAT(changed(before, image(4)), ::testing::IsEmpty());
  const int ether = bsEthernetPage();
  ASSERT_GT(ether, 0);
  EXPECT_EQ(text(ether, ctrlNamed(ether, "IP")), "10.1.2.7");
  // The pages show what the device holds now, and a second write changes nothing either.
  confirm();
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(1)), 0);
  EXPECT_THAT(changed(before, image(4)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Profiles, KivUntouchedFitting, ::testing::Values("kiv", "kiv_hvin"),
                         [](const auto &info) { return std::string(info.param); });

// A's set loaded into B, never read (sync source 0, a pulse interval of 3600 s and trim 1234
// on the device); on B's Ethernet page a time server typed and the clock's synchronisation from
// it ticked: the save writes the sync source chosen, and the clock's other words stay B's.
TEST_F(KivUntouched, ASyncSourceChosenOnTheEthernetPageOfADeviceNeverReadIsWritten) {
  enterDevices();
  set(4, 1554, "0 0 3600 1234 0");
  ASSERT_NO_FATAL_FAILURE(loadAsSetIntoB());
  const int ether = bsEthernetPage();
  ASSERT_GT(ether, 0);
  ASSERT_NO_FATAL_FAILURE(edit(ether, CETHER_ID_NTP1, "10.0.0.5"));
  ASSERT_NO_FATAL_FAILURE(edit(ether, CETHER_ID_SYNC, 1));
  ASSERT_NO_FATAL_FAILURE(writeB());
  EXPECT_EQ(regs(4, 1554, 5), "ok 15 0 3600 1234 0");
  EXPECT_EQ(regs(4, 4906, 2), "ok 5 2560");
  int ticked = 0;
  GetCtrlVal(ether, CETHER_ID_SYNC, &ticked);
  EXPECT_EQ(ticked, 1);
}

// A's set loaded into B, never read (sync source 0, a pulse interval of 3600 s and trim 1234
// on the device); on B's digital-input page (slot 3) channel 1 made the clock's sync input: the
// save writes that sync source (9), and the clock's other words stay B's.
TEST_F(KivUntouched, AClockSyncInputChosenOnTheDigitalInputPageOfADeviceNeverReadIsWritten) {
  enterDevices();
  set(4, 1554, "0 0 3600 1234 0");
  ASSERT_NO_FATAL_FAILURE(loadAsSetIntoB());
  const int din = bsPage("CDIN");
  ASSERT_GT(din, 0);
  ASSERT_NO_FATAL_FAILURE(edit(din, CDIN_ID_FUNC1, 5));
  ASSERT_NO_FATAL_FAILURE(writeB());
  EXPECT_EQ(regs(4, 1554, 5), "ok 9 0 3600 1234 0");
  EXPECT_EQ(integer(din, CDIN_ID_FUNC1), 5);
}

// A's set loaded into B, never read (at 10.1.2.7 with time servers 10.1.3.4 and 10.1.3.5 and
// port 502 on the device); on B's Ethernet page, which shows a new record's settings, time
// server 1 typed: the save writes that server, and B's address, mask, gateway, second server
// and port stay as the device holds them (it wrote the page's 192.168.1.101 over them).
TEST_F(KivUntouched, ATimeServerTypedOnTheEthernetPageOfADeviceNeverReadIsAllItWrites) {
  enterDevices();
  moveBToItsOwnNetwork();
  ASSERT_NO_FATAL_FAILURE(loadAsSetIntoB());
  const int ether = bsEthernetPage();
  ASSERT_GT(ether, 0);
  ASSERT_NO_FATAL_FAILURE(edit(ether, CETHER_ID_NTP1, "10.0.0.5"));
  ASSERT_NO_FATAL_FAILURE(writeB());
  EXPECT_EQ(regs(4, 4900, 11), "ok 519 2561 65280 65535 257 2561 5 2560 773 2561 502");
  EXPECT_EQ(text(ether, CETHER_ID_IP), "10.1.2.7");
  EXPECT_EQ(text(ether, CETHER_ID_NTP1), "10.0.0.5");
}

// B read (the delivery network settings 192.168.1.101, no clock sync and logger tail words 0 in
// its record) and its set saved; then another tool moves B to 10.1.2.7 with time servers
// 10.1.3.4 and 10.1.3.5, makes the high-voltage module its clock source with a pulse interval of
// 3600 s and trim 1234, and leaves logger tail words 7 9; then B's set comes back by a load of its
// parameter file, or by the system file opened again, and B is written: B keeps the blocks it
// holds now, and of them what a page edited after the load is all the write changes.
enum class AfterLoad {
  nothing,
  timeServer,          // time server 1 typed on the Ethernet page
  timeServerAsClock,   // time server 1 typed and the time server ticked as the clock's source
  syncInputOnDigitals, // channel 1 of the digital-input page made the clock's sync input
  trimOnClockPopup,    // a trim of 1 s a day typed on the clock popup, open since before the load
};

struct LaterLoad {
  const char *name;
  bool systemFile; // the system file opened, else the parameter file loaded
  AfterLoad edit;
  const char *clock;   // registers 1554-1558 after the write
  const char *network; // registers 4900-4910 after the write
};

void PrintTo(const LaterLoad &c, std::ostream *os) { *os << c.name; }

class KivLaterLoad : public KivUntouched, public ::testing::WithParamInterface<LaterLoad> {};

TEST_P(KivLaterLoad, TheWriteKeepsTheBlocksTheDeviceHoldsNow) {
  const LaterLoad &c = GetParam();
  enterDevices();
  select(1);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(1)), 0);
  const std::string file = (folder / (c.systemFile ? "anlage.txt" : "kiv_b.txt")).string();
  ASSERT_EQ(c.systemFile ? systemSaveParsFile(file.c_str()) : DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
  moveBToItsOwnNetwork();
  set(4, 1554, "2 0 3600 1234 0");
  set(4, 4148, "7 9");
  int clock = 0;
  if (c.edit == AfterLoad::trimOnClockPopup) {
    DeviceDispParPanel(kKivType, FullAddr(1), qxm_param_type(2, 4));
    clock = panelNamed("CCLOCK");
    ASSERT_GT(clock, 0);
  }

  int parType = -1;
  ASSERT_EQ(c.systemFile ? systemLoadParsFile(file.c_str()) : DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType),
            0);
  select(1);
  if (c.edit == AfterLoad::timeServer || c.edit == AfterLoad::timeServerAsClock) {
    const int ether = bsPage("CETHER");
    ASSERT_GT(ether, 0);
    ASSERT_NO_FATAL_FAILURE(edit(ether, CETHER_ID_NTP1, "10.0.0.5"));
    if (c.edit == AfterLoad::timeServerAsClock) {
      ASSERT_NO_FATAL_FAILURE(edit(ether, CETHER_ID_SYNC, 1));
    }
  } else if (c.edit == AfterLoad::syncInputOnDigitals) {
    const int din = bsPage("CDIN");
    ASSERT_GT(din, 0);
    ASSERT_NO_FATAL_FAILURE(edit(din, CDIN_ID_FUNC1, 5));
  } else if (c.edit == AfterLoad::trimOnClockPopup) {
    ASSERT_NO_FATAL_FAILURE(edit(clock, CCLOCK_ID_ADJUST, 1.0));
  }
  ASSERT_NO_FATAL_FAILURE(writeB());
  EXPECT_EQ(regs(4, 1554, 5), c.clock);
  EXPECT_EQ(regs(4, 4148, 2), "ok 7 9");
  EXPECT_EQ(regs(4, 4900, 11), c.network);
}

constexpr const char *kItsOwnNetwork = "ok 519 2561 65280 65535 257 2561 772 2561 773 2561 502";
constexpr const char *kItsOwnNetworkAndServer = "ok 519 2561 65280 65535 257 2561 5 2560 773 2561 502";
constexpr const char *kItsOwnClock = "ok 2 0 3600 1234 0";

INSTANTIATE_TEST_SUITE_P(
    Loads, KivLaterLoad,
    ::testing::Values(
        LaterLoad{"ParameterFile", false, AfterLoad::nothing, kItsOwnClock, kItsOwnNetwork},
        LaterLoad{"SystemFile", true, AfterLoad::nothing, kItsOwnClock, kItsOwnNetwork},
        LaterLoad{"ParameterFileThenATimeServer", false, AfterLoad::timeServer, kItsOwnClock, kItsOwnNetworkAndServer},
        LaterLoad{"SystemFileThenATimeServer", true, AfterLoad::timeServer, kItsOwnClock, kItsOwnNetworkAndServer},
        LaterLoad{"ParameterFileThenTheTimeServerAsClockSource", false, AfterLoad::timeServerAsClock,
                  "ok 15 0 3600 1234 0", kItsOwnNetworkAndServer},
        LaterLoad{"ParameterFileThenASyncInput", false, AfterLoad::syncInputOnDigitals, "ok 9 0 3600 1234 0",
                  kItsOwnNetwork},
        LaterLoad{"SystemFileThenASyncInput", true, AfterLoad::syncInputOnDigitals, "ok 9 0 3600 1234 0",
                  kItsOwnNetwork},
        LaterLoad{"ParameterFileThenATrimOnTheClockPopup", false, AfterLoad::trimOnClockPopup, "ok 2 0 3600 11574 0",
                  kItsOwnNetwork}),
    [](const auto &info) { return std::string(info.param.name); });

// One Kiv device (unit 3, the main profile: analog output, analog input, digital input,
// digital output), read and its notebook open.
class KivOneEdit : public KivUntouched {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv"}; }
  int frame = 0;
  void open() {
    enterDevices();
    select(0);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    frame = GetActivePanel();
  }
  int pageOf(const char *name) {
    const int p = notebookPage(frame, name);
    EXPECT_GT(p, 0) << name;
    return p;
  }
  void save() {
    confirm();
    ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  static const std::pair<int, int> kSlots[1];
};
const std::pair<int, int> KivOneEdit::kSlots[1] = {{2300, 200}};

// Slot 4's first output pulses the device's active energy (7, 0) at 1 per kWh; the rated
// voltage halved, or its overload raised, on the measurement page moves the energy's unit
// prefix: the output's rate in the device stays 1.0 per kWh, and the output page shows it in
// the new unit.
class KivNominalEdit : public KivOneEdit, public ::testing::WithParamInterface<std::pair<const char *, float>> {};

TEST_P(KivNominalEdit, LeavesAnOutputsPulseRate) {
  ASSERT_EQ(sim->command("set 3 hold 2480 7"), "ok");
  open();
  // A save with nothing edited first: what the edit changes is measured against it.
  save();
  const auto before = image(3, kSlots);
  const int meas = pageOf("CMEAS");
  edit(meas, ctrlNamed(meas, GetParam().first), GetParam().second);
  save();
  EXPECT_THAT(changed(before, image(3, kSlots)), ::testing::IsEmpty());
  // A second save with nothing edited changes nothing either.
  const auto after = image(3, kSlots);
  save();
  EXPECT_THAT(changed(after, image(3, kSlots)), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fields, KivNominalEdit,
                         ::testing::Values(std::pair<const char *, float>{"URPRIM", 200.0f},
                                           std::pair<const char *, float>{"UMAX", 1e30f},
                                           std::pair<const char *, float>{"IMAX", 1e30f}),
                         [](const auto &info) { return std::string(info.param.first); });

// Mean group 1 entry 1 is P; slot 1's first output follows that entry (points 0, 8192, 16384)
// and limit 1 watches it (on 8192, off 4096). The entry made U12 on the mean page: the output's points and the limit's
// thresholds in the device stay as they were, and the limit table names the entry's new quantity. A device without the
// fixed mean set of the IEC 61850 interface.
class KivOwnMeans : public KivOneEdit {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv_tcpbus"}; }
};

TEST_F(KivOwnMeans, AMeanEntrysNewQuantityLeavesTheOutputsAndLimitsThatFollowIt) {
  // Slot 2 an analog output too: no analog-input page shows the limit table again by chance.
  ASSERT_EQ(sim->command("set 3 hold 0 16705"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2439 16388 0 0 0 8192 16384 0 8192 16384 10 16388 0 0 0 8192 16384 0 8192 "
                         "16384 10"),
            "ok");
  ASSERT_EQ(sim->command("set 3 hold 2599 1"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2611 34"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2623 1"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2420 13 0 0 8192 16384"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2699 13"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2763 0"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2827 8192"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2891 4096"), "ok");
  open();
  save();
  const std::pair<int, int> ranges[] = {{2420, 20}, {2700, 256}};
  const auto before = image(3, ranges);
  const int mean = pageOf("CMEAN");
  edit(mean, CMEAN_ID_MEAN11, 1008); // U12
  save();
  EXPECT_THAT(changed(before, image(3, ranges)), ::testing::IsEmpty());
  EXPECT_EQ(regs(3, 2612, 1), "ok 8");
}

// Input channel 2 of slot 3 counts 1000 pulses per kWh; output channel 1 of slot 4 pulses that
// meter 10 times per kWh. The input's prefix made Wh on its page: the input's pulse constant
// follows the prefix, and the output's rate in the device stays what it was.
TEST_F(KivOwnMeans, AnInputsPrefixLeavesTheRateOfAnOutputPulsingItsMeter) {
  open();
  const int din = pageOf("CDIN"), dout = pageOf("CDOUT");
  edit(din, CDIN_ID_FUNC2, 2);
  int wh = 0;
  for (int bar = 1; bar < 256 && !wh; ++bar)
    for (int id = 1; id < 600 && !wh; ++id) {
      char text[64] = "";
      if (GetMenuBarAttribute(bar, id, ATTR_CONSTANT_NAME, text) >= 0 && std::string(text) == "WH")
        wh = id;
    }
  ASSERT_GT(wh, 0);
  ui.script().choosePopupMenuItem(wh);
  ASSERT_EQ(ui.commit(din, CDIN_ID_UNIT2), 0);
  edit(din, CDIN_ID_V2, 3);
  edit(din, CDIN_ID_METER2, 1000.0f);
  edit(dout, CDOUT_ID_FUNCTION1, 1);
  edit(dout, CDOUT_ID_METER1, 8014);
  edit(dout, CDOUT_ID_PULSE1, 10.0);
  save();
  const std::pair<int, int> output[] = {{2480, 6}};
  const auto before = image(3, output);
  edit(din, CDIN_ID_V2, 0);
  save();
  EXPECT_THAT(changed(before, image(3, output)), ::testing::IsEmpty());
}

// An analog input in slot 2, protection on; the login "mivo7" has the configuration right
// but neither the trim nor the limits right, so the write reads the trim words and the limits
// back from the device. The device's trim of that channel changed since the read (another
// tool trimmed it), and the limits' read-back fails: the write fails, and the record is what
// it was before: a file saved then holds the trim the page showed, and so does the page.
class KivFailedWrite : public KivOneEdit {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv_analog"}; }
  std::vector<std::string> shown; // the host's error messages
  void SetUp() override {
    KivOneEdit::SetUp();
    errSetDisplay([this](const std::string &, const std::string &t) { shown.push_back(t); });
  }
  void TearDown() override {
    errReset();
    KivOneEdit::TearDown();
  }
  std::string savedSet(const char *name) {
    const std::string file = (folder / name).string();
    EXPECT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(KivFailedWrite, AFailedWriteKeepsTheRecordsTrimWords) {
  open();
  const std::string before = savedSet("before.txt");
  const int anin = pageOf("CANIN");
  float gain = 0;
  GetCtrlVal(anin, CANIN_ID_GAIN1, &gain);
  ASSERT_FLOAT_EQ(gain, 100.0f);
  ASSERT_EQ(sim->command("set 3 hold 2440 15000 100"), "ok");
  ASSERT_EQ(sim->command("fault 3,hold,2699-2954,exception=4"), "ok");
  confirm();
  login("mivo7", "mivo7");
  EXPECT_LT(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  ASSERT_EQ(sim->command("clear"), "ok");
  GetCtrlVal(anin, CANIN_ID_GAIN1, &gain);
  EXPECT_FLOAT_EQ(gain, 100.0f);
  EXPECT_TRUE(savedSet("after.txt") == before) << "the set saved after the failed write differs";
  // The next write that succeeds gives the device back its own trim words.
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(regs(3, 2441, 2), "ok 15000 100");
}

// Words of a float as the device holds it, the low word first.
std::string floatWords(float f) {
  std::uint16_t w[2];
  std::memcpy(w, &f, sizeof w);
  return std::to_string(w[0]) + " " + std::to_string(w[1]);
}

// Network form 0 and 2 show the voltages line-to-neutral; a rated primary of 15000 V and a
// primary current of 0.5 A: saves with nothing edited leave the measurement block as it is.
TEST_F(KivOwnMeans, RatedValuesStayAsTheDeviceHoldsThemSaveAfterSave) {
  for (const int form : {0, 2}) {
    SCOPED_TRACE(form);
    ASSERT_EQ(sim->command("set 3 hold 2199 " + std::to_string(0x0800 | form)), "ok");
    ASSERT_EQ(sim->command("set 3 hold 2201 " + floatWords(15000.0f) + " " + floatWords(100.0f) + " " +
                           floatWords(0.5f) + " " + floatWords(5.0f)),
              "ok");
    const std::pair<int, int> meas[] = {{2200, 16}};
    const auto before = image(3, meas);
    if (form == 0)
      open();
    else
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    save();
    save();
    EXPECT_THAT(changed(before, image(3, meas)), ::testing::IsEmpty());
    const int page = pageOf("CMEAS");
    float shown = 0;
    GetCtrlVal(page, CMEAS_ID_IRPRIM, &shown);
    EXPECT_FLOAT_EQ(shown, 0.5f);
  }
  // The field takes a primary current below 1 A as the block does (the window's entry field
  // holds its value to the minimum).
  const int page = pageOf("CMEAS");
  float minimum = 1;
  GetCtrlAttribute(page, CMEAS_ID_IRPRIM, ATTR_MIN_VALUE, &minimum);
  EXPECT_LE(minimum, 0.1f);
  ASSERT_EQ(ui.setValue(page, CMEAS_ID_IRPRIM, 0.25), 0);
  ASSERT_EQ(ui.commit(page, CMEAS_ID_IRPRIM), 0);
  save();
  EXPECT_EQ(regs(3, 2206, 2), "ok " + floatWords(0.25f));
}

// Modbus image slot 46016 holds a mean of group 2, whose entries this device leaves empty: the
// page shows the word the slot holds, and a save gives it back to the device.
TEST_F(KivOwnMeans, AModbusImageSlotThePageCannotNameKeepsTheDevicesWord) {
  ASSERT_EQ(sim->command("set 3 hold 6207 3584"), "ok"); // (14, 0): group 2, entry 1
  open();
  const int page = pageOf("CFLOAT");
  char row[256] = "";
  GetLabelFromIndex(page, CFLOAT_ID_MEASTYPES, 8, row);
  EXPECT_THAT(std::string(row), ::testing::AllOf(::testing::StartsWith("46016"), ::testing::EndsWith("(14, 0)")));
  save();
  EXPECT_EQ(regs(3, 6208, 1), "ok 3584");
}

} // namespace

// The profile's device as delivered, read and saved with nothing edited: no register of the
// set's blocks changes. Slot 1's analog outputs follow no quantity (points 0x0000, 0x2000,
// 0x4000, all shown as 0 for want of a nominal value), and the means are the fixed set of the
// bus kind 1 interface.
TEST_F(KivOneEdit, TheFirstSaveOfADeliveryDeviceChangesNothing) {
  const std::pair<int, int> blocks[] = {{1448, 12},  {1554, 7},   {2000, 119}, {2200, 16}, {2300, 200},
                                        {2600, 64},  {2700, 256}, {3100, 817}, {4100, 50}, {4300, 2},
                                        {4400, 200}, {4600, 200}, {4900, 11},  {6200, 60}};
  const auto before = image(3, blocks);
  open();
  save();
  EXPECT_THAT(changed(before, image(3, blocks)), ::testing::IsEmpty());
}

// Every float of the parameter set holds a value of full precision (the profile's floats moved
// by their last bits): a read, every page of the notebook turned to and a save with nothing
// edited leave every register of the set's blocks as they were, bit for bit.
TEST_F(KivOneEdit, ValuesOfFullPrecisionAreWrittenBackBitForBit) {
  const std::pair<int, int> blocks[] = {{1448, 12},  {1554, 7},   {2000, 119}, {2200, 16}, {2300, 200},
                                        {2600, 64},  {2700, 256}, {3100, 817}, {4100, 50}, {4300, 2},
                                        {4400, 200}, {4600, 200}, {4900, 11},  {6200, 60}};
  const std::set<int> floats = bustest::profileFloatRegisters(
      {std::string(QXM_FIXTURES_DIR) + "/kiv", std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"}, "kiv");
  ASSERT_FALSE(floats.empty());
  const auto holds = [this](int reg) {
    std::istringstream in(sim->command("get 3 hold " + std::to_string(reg) + " 1"));
    std::string ok;
    long w = -1;
    in >> ok >> w;
    return ok == "ok" ? w : -1L;
  };
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    for (const std::string &c : bustest::fineValueCommands(3, floats, holds, seed))
      ASSERT_EQ(sim->command(c), "ok") << c;
    if (frame == 0)
      open();
    else
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    EXPECT_GT(e2e::visitEveryTabPage(frame), 10);
    const auto before = image(3, blocks);
    save();
    EXPECT_THAT(changed(before, image(3, blocks)), ::testing::IsEmpty());
  }
}

// Display settings between the page's steps, as a device may hold them: contrast 22 and
// brightness 78 (the page steps them by 2 from 21 and by 5 from 75), a time offset of -50 min
// (shown in hours), a refresh time of 3.7 s. Another setting of each display's page edited (the
// time per window, 4 s -> 5 s) and saved, the untouched ones stay as held; the save wrote
// contrast 21, brightness 75 and -49 min.
TEST_F(KivOneEdit, DisplaySettingsBetweenThePagesStepsAreWrittenBackAsHeld) {
  for (int first : {4400, 4600})
    ASSERT_EQ(sim->command("set 3 hold " + std::to_string(first) + " 0x1600 0x254E 0 0xFFCE 0x1E04"), "ok");
  open();
  int pages = 0;
  for (int p : qxui::panelHandles()) {
    std::string name;
    GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name);
    if (name != "CDISPLAY")
      continue;
    ++pages;
    ASSERT_GE(ui.setValue(p, CDISPLAY_ID_REMAINTIME, 5), 0);
    ASSERT_EQ(ui.commit(p, CDISPLAY_ID_REMAINTIME), 0);
  }
  ASSERT_EQ(pages, 2);
  // (registers 4401-4405 and 4601-4605)
  const std::pair<int, int> blocks[] = {{4401, 4}, {4601, 4}};
  const auto before = image(3, blocks);
  save();
  EXPECT_THAT(changed(before, image(3, blocks)), ::testing::IsEmpty());
  const std::pair<int, int> times[] = {{4405, 1}, {4605, 1}};
  for (const auto &[reg, w] : image(3, times))
    EXPECT_EQ(w, 0x1E05) << reg;
}

// The decimal places of a counting input (slot 3, its first channel counting Wh) as the device
// holds them, its scale exponent: an entry of the list, or one of its own in the list's form
// (a reading in tens or thousands of Wh, its last digits fixed), never a bare number.
TEST_F(KivOneEdit, TheDecimalsListShowsTheScaleTheDeviceHolds) {
  const struct {
    int scale;
    const char *shown;
  } cases[] = {{0, "33333333."}, {1, "33333330."}, {3, "33333000."}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.scale);
    ASSERT_EQ(sim->command("set 3 hold 2462 " + std::to_string(c.scale)), "ok");
    if (frame == 0)
      open();
    else
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    const int din = pageOf("CDIN");
    int index = -1;
    ASSERT_GE(GetCtrlIndex(din, CDIN_ID_LED1, &index), 0);
    ASSERT_GE(index, 0);
    char label[64] = "";
    GetLabelFromIndex(din, CDIN_ID_LED1, index, label);
    EXPECT_STREQ(label, c.shown);
    int value = 0;
    GetCtrlVal(din, CDIN_ID_LED1, &value);
    EXPECT_EQ(value, -c.scale);
  }
}

// Slot 1's first analog output set on the device with its middle point off the line of its
// ends (6144 between 0 and 16384, the linear box still set): a read and a save leave the block
// as the device holds it, so does the read's file saved and loaded again, and a settling time
// typed on the output's page changes only its own word; an edit of the characteristic itself
// brings the linear rule back.
TEST_F(KivOneEdit, AnAnalogOutputsMiddlePointStaysAsTheDeviceHoldsIt) {
  const std::pair<int, int> slot1[] = {{2420, 20}};
  set(3, 2424, "6144");
  auto device = image(3, slot1);
  open();
  save();
  EXPECT_THAT(changed(device, image(3, slot1)), ::testing::IsEmpty());
  const std::string file = (folder / "anout.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType), 0);
  save();
  EXPECT_THAT(changed(device, image(3, slot1)), ::testing::IsEmpty());
  edit(pageOf("CANOUT"), CANOUT_ID_FILT1, 0.5f);
  save();
  EXPECT_THAT(changed(device, image(3, slot1)), ::testing::ElementsAre("2429: 10 -> 500"));
  // An edit of the characteristic (the output's end point) puts the middle point of a linear
  // channel on the line of its ends again.
  edit(pageOf("CANOUT"), CANOUT_ID_Y12, 10.0f);
  save();
  EXPECT_EQ(image(3, slot1).at(2424), 8192);
}

// Slot 4's digital outputs pulse meters as a device configured for it holds them: the active
// energy at 0.5 per Wh, the low-tariff inductive reactive energy at 0.00012345 per Wh with
// 50 ms pulses, the low-tariff meter of slot 2's first analog input at 1234.5 per Wh. The save
// takes each rate back from the page, which shows it in its meter's prefixed unit; the read
// and the save leave the slot's registers as they were.
TEST_F(KivOneEdit, DigitalOutputsPulsingMetersStayAsTheDeviceHoldsThem) {
  const auto words = [](float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return std::to_string(bits & 0xFFFF) + " " + std::to_string(bits >> 16);
  };
  set(3, 2480, "0 7 0 " + words(0.5f) + " 513 0 7 16 " + words(0.00012345f) + " 562 0 8 30 " + words(1234.5f) + " 517");
  const std::pair<int, int> slot4[] = {{2480, 20}};
  const auto device = image(3, slot4);
  open();
  save();
  EXPECT_THAT(changed(device, image(3, slot4)), ::testing::IsEmpty());
}

// The device's slots 1 and 2 exchanged their modules (analog output and analog input), each
// with a block of its own kind the device holds: a read takes those blocks, and a save with
// nothing edited gives them back; so does the way back.
TEST_F(KivOneEdit, AReadAfterTheSlotsExchangedTheirModulesTakesTheDevicesBlocks) {
  open();
  save();
  const std::pair<int, int> slots[] = {{2420, 40}};
  // Slot 1 an analog input (settling 50 ms, range 0 .. 10.0), slot 2 an analog output of
  // points 0/0x1800/0x3000 that follows no quantity.
  ASSERT_EQ(sim->command("set 3 hold 0 0x4142"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2419 1 0x4000 0 0 0x4000 0 0 0 0x4120 50 1 0x4100 0 0 0x3000 0 0 0 0x4120 60 "
                         "0x4004 0 0 0 0x1800 0x3000 0 0x2000 0x4000 20 0x4004 0 0 0 0x1800 0x3000 0 0x2000 0x4000 30"),
            "ok");
  const auto exchanged = image(3, slots);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  save();
  EXPECT_THAT(changed(exchanged, image(3, slots)), ::testing::IsEmpty());
  ASSERT_EQ(sim->command("set 3 hold 0 0x4241"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2419 0x4004 0 0 0 0x1800 0x3000 0 0x2000 0x4000 20 0x4004 0 0 0 0x1800 0x3000 0 "
                         "0x2000 0x4000 30 1 0x4000 0 0 0x4000 0 0 0 0x4120 50 1 0x4100 0 0 0x3000 0 0 0 0x4120 60"),
            "ok");
  const auto back = image(3, slots);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  save();
  EXPECT_THAT(changed(back, image(3, slots)), ::testing::IsEmpty());
}

// Slot 1's analog output holds a block of its own (points 0/0x2000/0x4000 to 0/0/0x4000, not
// linear); its hardware ring is changed to -20..20mA on the device page, which the device does
// not hold. A read brings back the device's block with its hardware, and a write with nothing
// edited then leaves the block as the device holds it: whether the notebook was hidden before
// the write, and whether a write refused for the other hardware came first.
TEST_F(KivOneEdit, AReadAfterTheHardwareRingChangedTakesTheOutputsBlock) {
  const std::pair<int, int> slot1[] = {{2420, 20}};
  for (const bool refusedFirst : {false, true}) {
    SCOPED_TRACE(refusedFirst ? "a refused write first" : "the notebook hidden");
    ASSERT_EQ(sim->command("set 3 hold 2419 0x4000 0 0 0 0x2000 0x4000 0 0 0x4000 10 0x4000 0 0 0 0x2000 0x4000 0 "
                           "0 0x4000 10"),
              "ok");
    const auto device = image(3, slot1);
    if (!frame)
      open();
    else
      ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    frame = GetActivePanel();
    edit(pageOf("CDEVINFO"), CDEVINFO_ID_HARDW1, 0x48);
    if (refusedFirst) {
      confirm();
      EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), QXM_ERR_WRONG_DEVICE_TYPE);
      EXPECT_THAT(changed(device, image(3, slot1)), ::testing::IsEmpty());
    }
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    int hardware = 0;
    GetCtrlVal(pageOf("CDEVINFO"), CDEVINFO_ID_HARDW1, &hardware);
    EXPECT_EQ(hardware, 0x40);
    float y1 = -1;
    GetCtrlVal(pageOf("CANOUT"), CANOUT_ID_Y11, &y1);
    EXPECT_FLOAT_EQ(y1, 0.0f);
    if (!refusedFirst)
      DeviceHideParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    save();
    EXPECT_THAT(changed(device, image(3, slot1)), ::testing::IsEmpty());
  }
}

// The device's slot 1 got an analog output of the other hardware (-20..20mA) with a block of
// its own (points 0/0x2000/0x4000 to -0x4000/0x1000/0x4000) after the read. The measured values
// started find the new hardware: the record takes the device's block with it, and a write
// with nothing edited leaves the block as the device holds it.
TEST_F(KivOneEdit, AVisuStartAfterTheModulesHardwareChangedTakesItsBlock) {
  open();
  save();
  const std::pair<int, int> slot1[] = {{2420, 20}};
  ASSERT_EQ(sim->command("set 3 hold 0 0x4249"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2419 0x4000 0 0 0 0x2000 0x4000 0xC000 0x1000 0x4000 10 0x4000 0 0 0 0x2000 "
                         "0x4000 0xC000 0x1000 0x4000 10"),
            "ok");
  const auto device = image(3, slot1);
  DeviceDispParPanel(kKivType, FullAddr(0), 0x101);
  const int meas = GetActivePanel();
  ASSERT_GT(meas, 0);
  ui.commit(meas, qxm::kiv::VMEAS_ID_START);
  ui.commit(meas, qxm::kiv::VMEAS_ID_CLOSE);
  int hardware = 0;
  GetCtrlVal(pageOf("CDEVINFO"), CDEVINFO_ID_HARDW1, &hardware);
  EXPECT_EQ(hardware, 0x48);
  save();
  EXPECT_THAT(changed(device, image(3, slot1)), ::testing::IsEmpty());
}

// The device's options lost the logger and the lists (option word 0x00F3 -> 0x00F0) while its
// logger registers stay: a read and a save leave those registers as the device holds them.
TEST_F(KivOneEdit, ADeviceWhoseOptionsDroppedTheLoggerKeepsItsLoggerWords) {
  ASSERT_EQ(sim->command("set 3 hold 4099 0x0073 2000 1000 500 50 100 100 100"), "ok");
  open();
  save();
  const std::pair<int, int> logger[] = {{4100, 50}};
  const auto before = image(3, logger);
  ASSERT_EQ(sim->command("set 3 hold 3 0x00F0"), "ok");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  save();
  EXPECT_THAT(changed(before, image(3, logger)), ::testing::IsEmpty());
}

// Older firmware (260: no logger, displays or revision numbers; 263: no fixed mean set):
// the device read there and saved with nothing edited, and read again after its firmware
// went from the newer word to the older one: the set's blocks stay as the device holds them.
TEST_F(KivOneEdit, OlderFirmwareKeepsTheDevicesBlocks) {
  const std::pair<int, int> blocks[] = {{1448, 12},  {1554, 7},   {2000, 119}, {2200, 16}, {2300, 200},
                                        {2600, 64},  {2700, 256}, {3100, 817}, {4100, 50}, {4300, 2},
                                        {4400, 200}, {4600, 200}, {4900, 11},  {6200, 60}};
  open();
  for (const char *firmware : {"263", "260", "293", "260"}) {
    SCOPED_TRACE(firmware);
    ASSERT_EQ(sim->command(std::string("set 3 hold 6 ") + firmware), "ok");
    const auto before = image(3, blocks);
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    save();
    EXPECT_THAT(changed(before, image(3, blocks)), ::testing::IsEmpty());
  }
}

// A set saved from the device at firmware 293 and loaded after the device went to an older
// firmware: the write leaves the blocks that firmware has not got as the device holds them.
TEST_F(KivOneEdit, ANewerFirmwaresSetLoadedIntoAnOlderDeviceWritesOnlyWhatItHas) {
  const std::pair<int, int> blocks[] = {{1448, 12},  {1554, 7},   {2000, 119}, {2200, 16}, {2300, 200},
                                        {2600, 64},  {2700, 256}, {3100, 817}, {4100, 50}, {4300, 2},
                                        {4400, 200}, {4600, 200}, {4900, 11},  {6200, 60}};
  open();
  const std::string file = (folder / "kiv_293.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
  for (const char *firmware : {"263", "260"}) {
    SCOPED_TRACE(firmware);
    ASSERT_EQ(sim->command(std::string("set 3 hold 6 ") + firmware), "ok");
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    const auto before = image(3, blocks);
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, file.c_str(), &parType), 0);
    save();
    EXPECT_THAT(changed(before, image(3, blocks)), ::testing::IsEmpty());
  }
}

// A page start reads the device's blocks one after another. The device's description and one
// version word changed since the read, and a later block of the start fails: the record is as
// before the start (a set saved from it holds the same bytes), and the next write gives the
// device the description the pages show. The record once kept what the start had read before
// the failing block, which the pages never showed and the next write sent.
class KivFailedStart : public KivFailedWrite {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv"}; }
};

TEST_F(KivFailedStart, AStartThatFailsHalfWayLeavesTheRecordAsItWas) {
  struct Case {
    const char *page;
    int code, start, close;
    const char *fault; // the start's block that fails, once
  };
  const Case cases[] = {
      {"measured values", 0x101, qxm::kiv::VMEAS_ID_START, qxm::kiv::VMEAS_ID_CLOSE,
       "fault 3,hold,2199-2214,exception=4,times=1"},
      {"free values", 0xC01, qxm::kiv::VFLOAT_ID_START, qxm::kiv::VFLOAT_ID_CLOSE,
       "fault 3,hold,2599-2662,exception=4,times=1"},
      {"harmonics", 0x301, qxm::kiv::VHARM_ID_START, qxm::kiv::VHARM_ID_CLOSE,
       "fault 3,hold,2199-2214,exception=4,times=1"},
  };
  open();
  const std::pair<int, int> description[] = {{2095, 24}};
  const auto written = image(3, description);
  const std::string before = savedSet("before.txt");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.page);
    set(3, 2095, "0x6946 0x6d72 0x6e65"); // "Firmen"
    set(3, 10, "257");                    // a version word
    ASSERT_EQ(sim->command(c.fault), "ok");
    DeviceDispParPanel(kKivType, FullAddr(0), c.code);
    const int page = GetActivePanel();
    ASSERT_GT(page, 0);
    ui.commit(page, c.start);
    ui.commit(page, c.close);
    EXPECT_EQ(savedSet("after.txt"), before);
    save();
    EXPECT_THAT(changed(written, image(3, description)), ::testing::IsEmpty());
  }
}
