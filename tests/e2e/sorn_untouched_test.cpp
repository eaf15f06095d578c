// The Sorn I/O positions through the real host against a simulated SornX: the first SAVE of a
// device in its delivery state, nothing edited, leaves every analog and digital block as the
// device holds it; a position whose direction the user may switch is shown and written back
// with the direction its block's flags name, whatever the module byte says; closing the
// notebook keeps what names an input.
#include "driver_fixture.h"

#include "child.h"
#include "every_page.h"
#include "fine_values.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/panels/canout.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cdio.h"
#include "sorn_host.h"
#include "qxm/control_named.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <sstream>

#include <string>
#include <utility>
#include <vector>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;

class SornUntouched : public SornHostTest {
protected:
  int cconf = 0;
  void open() {
    openDeviceInHostWindow();
    showNotebook();
  }
  // The notebook of the device already open in the host window.
  void showNotebook() {
    ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    ASSERT_GT(cconf, 0);
  }
  // The analog output control at I/O 1 (the upper slot of the page "I/O 1,2").
  int anout1() {
    EXPECT_EQ(SetActiveTabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 0);
    return sornControlAt(tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 10);
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, sn::CCONF_ID_SAVE), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  // The analog blocks (4020-4099) and the digital blocks (4110-4139).
  std::string ioBlocks() { return regs(4020, 80) + " | " + regs(4110, 30); }
  // The builder names of the control panels on the page "I/O 3,4", left to right.
  static std::string controlsOn(int page) {
    std::string names;
    for (int h : qxui::panelHandles()) {
      int parent = 0;
      GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent);
      char c[32] = "";
      GetPanelAttribute(h, ATTR_CONSTANT_NAME, c);
      if (parent == page && (std::string(c) == "CDIN" || std::string(c) == "CDOUT"))
        names += (names.empty() ? "" : " ") + std::string(c);
    }
    return names;
  }
  // A control of a panel by its constant name; 0 when it has none.
  static int ctrlNamed(int panel, const std::string &name) { return qxm::test::ctrlNamed(panel, name); }
  int page(const std::string &name) {
    for (int i = 0; i < 12; ++i) {
      const int p = tabPage(cconf, sn::CCONF_ID_TAB, i);
      char c[32] = "";
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, c);
      if (name == c)
        return p;
    }
    return 0;
  }
  int ioPage34() {
    for (int i = 0; i < 12; ++i) {
      const int p = tabPage(cconf, sn::CCONF_ID_TAB, i);
      char c[32] = "";
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, c);
      if (std::string(c) == "CIO_3_4")
        return p;
    }
    return 0;
  }
};

TEST_F(SornUntouched, TheFirstSaveOfADeliveryDeviceKeepsItsIoBlocks) {
  const std::string before = ioBlocks();
  open();
  save();
  EXPECT_EQ(ioBlocks(), before);
}

// Nothing edited, the delivery device keeps every setting, written from the device menu after
// a read or from the notebook's SAVE: no value of the device is one the write's checks move
// (the mean interval among them).
TEST_F(SornUntouched, AReadThenAWriteOfTheDeliveryDeviceKeepsEverySetting) {
  const std::string before = settings();
  openDeviceInHostWindow();
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(settings(), before);
  ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
  cconf = GetActivePanel();
  save();
  EXPECT_EQ(settings(), before);
}

// Limit 1 watches P with thresholds the limit table shows in kW: 125.5 W and 125.2 W, which
// scaled to kW and back come out one float step off. A save with nothing edited leaves the
// limit block as the device holds it.
TEST_F(SornUntouched, ASaveKeepsLimitThresholdsTheTableShowsScaled) {
  ASSERT_EQ(sim->command("set 3 hold 4199 0x010D"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 4207 0 17147"), "ok");     // on: 125.5
  ASSERT_EQ(sim->command("set 3 hold 4223 26214 17146"), "ok"); // off: 125.2
  const std::string before = regs(4200, 40);
  open();
  save();
  EXPECT_EQ(regs(4200, 40), before);
}

// The analog output at I/O 1 set on the device with its middle point off the line of its ends
// (X1 100 between -1150 and 1150, the linear box still set), and a copy at I/O 2 whose curve
// flags say neither linear nor square with its middle point on that line: a read and a SAVE
// leave both blocks as the device holds them, with the notebook opened before the read or
// only after it, and with the read's own save loaded before the SAVE.
TEST_F(SornUntouched, AnAnalogOutputsMiddlePointStaysAsTheDeviceHoldsIt) {
  enum Way { kOpenFirst, kOpenAfter, kLoadOwnSave };
  openDeviceInHostWindow();
  for (const Way way : {kOpenFirst, kOpenAfter, kLoadOwnSave}) {
    SCOPED_TRACE(way);
    ASSERT_EQ(sim->command("set 3 hold 4023 0 0x42C8"), "ok"); // I/O 1: X1 := 100
    ASSERT_EQ(sim->command("set 3 hold 4039 0"), "ok");        // I/O 2: curve flags 0
    const std::string before = ioBlocks();
    if (way == kOpenFirst)
      showNotebook();
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    if (way == kLoadOwnSave) {
      const std::string file = (folder / "sorn_anout.txt").string();
      ASSERT_EQ(DeviceSaveParsFile(kSornType, 0, file.c_str()), 0);
      int parType = -1;
      ASSERT_EQ(DeviceLoadParsFile(kSornType, 0, file.c_str(), &parType), 0);
    }
    if (way != kOpenFirst)
      showNotebook();
    save();
    EXPECT_EQ(ioBlocks(), before);
    ASSERT_EQ(ui.commit(cconf, sn::CCONF_ID_OK), 0);
  }
}

// The same output: a settling time typed (270 ms) changes only its own word, the points stay
// as the device holds them; a tick of the linear box, an edit of the characteristic, puts the
// middle point on the line of the ends.
TEST_F(SornUntouched, ASettlingTimeTypedKeepsTheAnalogOutputsPoints) {
  ASSERT_EQ(sim->command("set 3 hold 4023 0 0x42C8"), "ok"); // X1 := 100
  std::vector<long> block = words(4020, 20);
  ASSERT_EQ(block.size(), 20u);
  open();
  const int anout = anout1();
  ASSERT_GT(anout, 0);
  ASSERT_EQ(ui.setValue(anout, sn::CANOUT_ID_FILT, 270u), 0);
  ASSERT_EQ(ui.commit(anout, sn::CANOUT_ID_FILT), 0);
  save();
  block[14] = 270;
  EXPECT_EQ(words(4020, 20), block);

  ASSERT_EQ(ui.setValue(anout, sn::CANOUT_ID_LIN, 1), 0);
  ASSERT_EQ(ui.commit(anout, sn::CANOUT_ID_LIN), 0);
  save();
  block[4] = block[5] = 0; // X1 := 0
  EXPECT_EQ(words(4020, 20), block);
}

// The LEDs' function masks hold bits above the twelve functions the page has boxes for (set
// by another program or a later firmware): read into the open notebook and saved with nothing
// edited, the LED block stays as the device holds it (the read before the write cleared them).
TEST_F(SornUntouched, TheLedMasksBitsWithoutABoxAreWrittenBackAsRead) {
  open();
  ASSERT_EQ(sim->command("set 3 hold 5099 0xF008 0x2002"), "ok");
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  const std::string before = regs(5100, 34);
  save();
  EXPECT_EQ(regs(5100, 34), before);
}

// A SornF, which may emulate the SornS (bit 15 of the measurement flags, the device page's box).
class SornFUntouched : public SornUntouched {
protected:
  const char *profile() const override { return "sorn_f"; }
};

// The emulation box ticked, then the device read again (the device does not emulate) and
// saved: the box shows what was read, and the device's flags stay as they are; the other way
// round, a device that emulates shows the box ticked after a read.
TEST_F(SornFUntouched, TheEmulationBoxShowsWhatWasRead) {
  const std::string flags = regs(4001, 1);
  open();
  const int devinfo = page("CDEVINFO");
  ASSERT_GT(devinfo, 0);
  const int box = ctrlNamed(devinfo, "SORNS");
  ASSERT_GT(box, 0);
  ASSERT_EQ(ui.setValue(devinfo, box, 1), 0);
  ASSERT_EQ(ui.commit(devinfo, box), 0);
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  int ticked = -1;
  GetCtrlVal(devinfo, box, &ticked);
  EXPECT_EQ(ticked, 0);
  save();
  EXPECT_EQ(regs(4001, 1), flags);
  ASSERT_EQ(sim->command("set 3 hold 4000 32778"), "ok"); // 0x800A: emulating
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  GetCtrlVal(devinfo, box, &ticked);
  EXPECT_EQ(ticked, 1);
  save();
  EXPECT_EQ(regs(4001, 1), "ok 32778");
}

// Position 2 (module byte 0x0B, a switchable input) holds an output's block (flags bit 7):
// it is shown as an output and written back as one; its neighbour stays the output it is.
TEST_F(SornUntouched, ASwitchablePositionTakesItsDirectionFromItsBlock) {
  ASSERT_EQ(sim->command("set 3 hold 4119 0 0 1 33025 128"), "ok"); // 0x8101: exponent 1, flags 0x81
  const std::string before = ioBlocks();
  open();
  const int page = ioPage34();
  ASSERT_GT(page, 0);
  EXPECT_EQ(controlsOn(page), "CDOUT CDOUT");
  save();
  EXPECT_EQ(ioBlocks(), before);
}

// Position 2's input holds a function its ring does not list: 0 (not used) or 5. Read into
// the open notebook and saved with nothing edited, the device keeps its block; the take made
// it function 1, the ring's first item.
TEST_F(SornUntouched, AnInputFunctionTheRingDoesNotListIsWrittenBackAsRead) {
  open();
  for (const char *function : {"0", "5"}) {
    SCOPED_TRACE(function);
    ASSERT_EQ(sim->command(std::string("set 3 hold 4119 ") + function + " 0 1 0x0101 30"), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    const std::string before = ioBlocks();
    save();
    EXPECT_EQ(ioBlocks(), before);
  }
}

// Position 2's input holds values its rings do not offer: a function (0, not used, or 5) and,
// as a meter input, the device's own default exponent 1. Read into the open notebook, the
// control shows each as stored (it showed another item of the ring), and a SAVE leaves the
// block as the device holds it.
TEST_F(SornUntouched, AnInputShowsAValueItsRingDoesNotOfferAsStored) {
  open();
  const struct {
    const char *block;
    int ring, shown;
  } cases[] = {{"0 0 1 0x0101 30", sn::CDIN_ID_FUNC, 0},
               {"5 0 1 0x0101 30", sn::CDIN_ID_FUNC, 5},
               {"2 0x03C8 1000 0x0201 50", sn::CDIN_ID_V, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.block);
    ASSERT_EQ(sim->command(std::string("set 3 hold 4119 ") + c.block), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    const int input = sornControlAt(ioPage34(), 10);
    ASSERT_GT(input, 0);
    EXPECT_EQ(integer(input, c.ring), c.shown);
    const std::string before = ioBlocks();
    save();
    EXPECT_EQ(ioBlocks(), before);
  }
}

// An output holds a function its ring does not offer: 3 (a later firmware's) at I/O 4, the
// meter pulse (2) at the relay I/O 6. Read into the open notebook, the control shows it as
// stored, and a SAVE leaves the blocks as the device holds them.
TEST_F(SornUntouched, AnOutputShowsAFunctionItsRingDoesNotOfferAsStored) {
  open();
  const struct {
    const char *set;
    const char *page;
    int top, function;
  } cases[] = {{"set 3 hold 4124 3 0 1 0x8101 128", "CIO_3_4", 260, 3},
               {"set 3 hold 4134 2 0 1 0x8201 128", "CIO_5_6", 260, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_EQ(sim->command(c.set), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    const int output = sornControlAt(page(c.page), c.top);
    ASSERT_GT(output, 0);
    EXPECT_EQ(integer(output, sn::CDOUT_ID_FUNCTION), c.function);
    const std::string before = ioBlocks();
    save();
    EXPECT_EQ(ioBlocks(), before);
  }
}

// Position 2's input with the flags a device delivers (function 0, flags 0x64: bits the page
// does not show, and the clock-synchronisation bit without that function), and with other bits
// beside the page's: read into the open notebook and saved with nothing edited, the device
// keeps its block; the take built the flags from the page's boxes alone and wrote 0. (The
// length is one the check leaves: it holds a delivered 0 to 30.)
TEST_F(SornUntouched, AnInputsFlagsThePageDoesNotShowAreWrittenBackAsRead) {
  open();
  for (const char *block : {"0 0 1 0x6401 30", "1 0 1 0x6B01 30", "2 0 1 0x1601 30"}) {
    SCOPED_TRACE(block);
    ASSERT_EQ(sim->command(std::string("set 3 hold 4119 ") + block), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    const std::string before = ioBlocks();
    save();
    EXPECT_EQ(ioBlocks(), before);
  }
}

// The same position as an output, read and saved to a file, the file loaded again and saved
// to the device: the position stays the output its block names.
TEST_F(SornUntouched, ASwitchablePositionKeepsItsDirectionThroughAFile) {
  ASSERT_EQ(sim->command("set 3 hold 4119 0 0 1 58625 128"), "ok"); // 0xE501: flags 0xE5
  const std::string before = ioBlocks();
  open();
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  const std::string file = (folder / "sorn_output.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSornType, 0, file.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kSornType, 0, file.c_str(), &parType), 0);
  save();
  EXPECT_EQ(ioBlocks(), before);
  const int page = ioPage34();
  ASSERT_GT(page, 0);
  EXPECT_EQ(controlsOn(page), "CDOUT CDOUT");
}

// The notebook open with position 2 an input; then the device's block there names an output
// (switched by another program, the module byte unchanged): a read shows the position as an
// output, and a save gives the device its block back.
TEST_F(SornUntouched, AReadAfterASwitchablePositionChangedDirectionShowsTheNewDirection) {
  open();
  const int page = ioPage34();
  ASSERT_GT(page, 0);
  ASSERT_EQ(controlsOn(page), "CDIN CDOUT");
  ASSERT_EQ(sim->command("set 3 hold 4119 0 0 1 58625 128"), "ok"); // 0xE501: flags 0xE5
  const std::string before = ioBlocks();
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_EQ(controlsOn(ioPage34()), "CDOUT CDOUT");
  save();
  EXPECT_EQ(ioBlocks(), before);
}

// A file saved while position 2 was an output, loaded while the notebook shows it as an
// input: the page shows the output the file holds; the device, an output again, read and
// saved, keeps its block.
TEST_F(SornUntouched, AFileThatSwitchesAPositionsDirectionShowsTheNewDirection) {
  const std::string output = "set 3 hold 4119 0 0 1 58625 128", input = "set 3 hold 4119 1 0 1 257 30";
  ASSERT_EQ(sim->command(output), "ok");
  open();
  ASSERT_EQ(controlsOn(ioPage34()), "CDOUT CDOUT");
  const std::string file = (folder / "sorn_output.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSornType, 0, file.c_str()), 0);
  ASSERT_EQ(sim->command(input), "ok");
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  // (in the order the controls were built)
  ASSERT_THAT(controlsOn(ioPage34()), ::testing::AnyOf("CDIN CDOUT", "CDOUT CDIN"));
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kSornType, 0, file.c_str(), &parType), 0);
  EXPECT_EQ(controlsOn(ioPage34()), "CDOUT CDOUT");
  ASSERT_EQ(sim->command(output), "ok");
  const std::string before = ioBlocks();
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_EQ(controlsOn(ioPage34()), "CDOUT CDOUT");
  save();
  EXPECT_EQ(ioBlocks(), before);
}

// The device page's option made position 2 an analog output in the record (not written); the
// device, whose position 2 is the switchable digital position holding an output's block, read
// again and saved: its block stays.
TEST_F(SornUntouched, AReadAfterTheOptionChangedThePositionsKeepsASwitchedOutput) {
  ASSERT_EQ(sim->command("set 3 hold 4119 0 0 1 58625 128"), "ok"); // 0xE501: flags 0xE5
  const std::string before = ioBlocks();
  open();
  const int devinfo = page("CDEVINFO");
  ASSERT_GT(devinfo, 0);
  const int option = ctrlNamed(devinfo, "OPTION");
  ASSERT_GT(option, 0);
  ASSERT_EQ(ui.setValue(devinfo, option, 3), 0); // 3 x Anout
  ASSERT_EQ(ui.commit(devinfo, option), 0);
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_EQ(controlsOn(ioPage34()), "CDOUT CDOUT");
  save();
  EXPECT_EQ(ioBlocks(), before);
}

// The device's logic takes its second first-stage input from the digital input at I/O 3, its
// mean values are synchronised by that input. Read, the notebook opened and its window closed,
// written from the device menu: the logic and mean blocks are as the device holds them.
TEST_F(SornUntouched, ClosingTheNotebookKeepsTheReferencesToAnInput) {
  ASSERT_EQ(sim->command("set 3 hold 5139 0x0AFF"), "ok"); // sources: constant 1, I/O 3
  ASSERT_EQ(sim->command("set 3 hold 4177 3"), "ok");      // mean synchronisation: I/O 3
  const auto blocks = [this] { return regs(5140, 17) + " | " + regs(4178, 1); };
  const std::string before = blocks();
  openDeviceInHostWindow();
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
  DeviceHideParPanel(kSornType, FullAddr(0), 0);
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(blocks(), before);
}

// The user's steps on the device page: a device holding a variant, inputs or a memory size
// that the page's rings do not offer is read into the open notebook, and the ring shows the
// stored value as an item of its own (it showed the item of the device read before); a SAVE
// with nothing edited is not refused and leaves the device as it was; a device read after it
// shows its own value, and the item of its own is gone.
TEST_F(SornUntouched, TheDevicePageShowsAValueItsRingsDoNotOfferAsStored) {
  open();
  const int devinfo = page("CDEVINFO");
  ASSERT_GT(devinfo, 0);
  const struct {
    const char *hardware; // hardware flags, inputs, NLB word, memory-size code
    const char *ring;
    int shown;
    const char *label; // the item of its own; nullptr: one the ring offers
    int items;
  } steps[] = {
      {"0x0035 0x003F 0 2", "DEVTYPE", 5, "5", 6},     {"0x003F 0x003F 0 2", "DEVTYPE", 15, nullptr, 5},
      {"0x003F 0x0207 0 2", "INPUTS", 7, "7", 4},      {"0x003F 0x003F 0 2", "INPUTS", 63, nullptr, 3},
      {"0x003F 0x003F 0 9", "FRAM_SIZE", 9, "---", 7}, {"0x003F 0x003F 0 4", "FRAM_SIZE", 4, nullptr, 6},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.hardware);
    ASSERT_EQ(sim->command(std::string("set 3 hold 4 ") + s.hardware), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    const int ring = ctrlNamed(devinfo, s.ring);
    ASSERT_GT(ring, 0);
    unsigned short value = 0;
    ASSERT_GE(GetCtrlVal(devinfo, ring, &value), 0);
    EXPECT_EQ(value, s.shown);
    int count = 0, index = -1;
    GetNumListItems(devinfo, ring, &count);
    EXPECT_EQ(count, s.items);
    if (!s.label)
      continue;
    char label[64] = "";
    ASSERT_GE(GetCtrlIndex(devinfo, ring, &index), 0);
    ASSERT_GE(GetLabelFromIndex(devinfo, ring, index, label), 0);
    EXPECT_STREQ(label, s.label);
    const std::string before = settings();
    save();
    EXPECT_EQ(settings(), before);
  }
}

// The user's steps with a device whose module bytes the device page does not offer (another
// hardware variant of a kind, or a kind the driver does not know), read into the open
// notebook: each module ring shows its position's byte as an item of its own, named as the
// ring names that kind ("---" for a kind without a name; it showed the module of the device
// read before); the page "I/O 1,2" holds the analog output of position 0 and nothing on the
// slot of position 1; a SAVE with nothing edited leaves every setting of the device, the
// module bytes and every I/O block among them, as it was. A device read after it shows its own
// modules, and the items of their own are gone.
TEST_F(SornUntouched, TheModuleRingsShowModulesTheyDoNotOfferAsStored) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  open();
  const int devinfo = page("CDEVINFO");
  ASSERT_GT(devinfo, 0);
  const auto labelOf = [devinfo](int ring, int value) {
    int index = -1;
    char label[64] = "";
    if (GetIndexFromValue(devinfo, ring, &index, value) >= 0)
      GetLabelFromIndex(devinfo, ring, index, label);
    return std::string(label);
  };
  const struct {
    const char *modules; // the module words, low byte first
    int shown[6];
    int namedAs[6]; // the offered module whose name the item of its own takes; 0: offered
  } steps[] = {
      {"0x0251 0x0713 0x5464 0xFFFF", {0x51, 0x02, 0x13, 0x07, 0x64, 0x54}, {0x49, 255, 0x03, 255, 0x04, 0}},
      {"0x4949 0x0C0B 0x5454 0xFFFF", {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54}, {}},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.modules);
    ASSERT_EQ(sim->command(std::string("set 3 hold 0 ") + s.modules), "ok");
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    for (int p = 0; p < 6; ++p) {
      SCOPED_TRACE(p);
      const int ring = ctrlNamed(devinfo, "IOTYPE" + std::to_string(p + 1));
      ASSERT_GT(ring, 0);
      int value = 0, count = 0, index = -1;
      ASSERT_GE(GetCtrlVal(devinfo, ring, &value), 0);
      EXPECT_EQ(value, s.shown[p]);
      GetNumListItems(devinfo, ring, &count);
      EXPECT_EQ(count, s.namedAs[p] ? 8 : 7);
      if (!s.namedAs[p])
        continue;
      char label[64] = "";
      ASSERT_GE(GetCtrlIndex(devinfo, ring, &index), 0);
      ASSERT_GE(GetLabelFromIndex(devinfo, ring, index, label), 0);
      EXPECT_EQ(label, labelOf(ring, s.namedAs[p]));
    }
    ASSERT_EQ(SetActiveTabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 0);
    const int io12 = tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2);
    char name[32] = "";
    GetPanelAttribute(sornControlAt(io12, 10), ATTR_CONSTANT_NAME, name);
    EXPECT_STREQ(name, "CANOUT");
    int controls = 0;
    for (int h : qxui::panelHandles()) {
      int parent = 0;
      GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent);
      controls += parent == io12 ? 1 : 0;
    }
    EXPECT_EQ(controls, s.namedAs[1] ? 1 : 2) << "the slot of a kind the driver does not know stays empty";
    const std::string before = settings();
    save();
    EXPECT_EQ(settings(), before);
  }
}

} // namespace

namespace {

// Every float of the parameter set holds a value of full precision (the profile's floats moved
// by their last bits): a read, every page of the notebook turned to and a SAVE with nothing
// edited leave every setting register as it was, bit for bit; on the delivery device and on
// one whose sixteen means are in use.
class SornFullPrecision : public SornUntouched, public ::testing::WithParamInterface<const char *> {
protected:
  const char *profile() const override { return GetParam(); }
};

TEST_P(SornFullPrecision, ValuesAreWrittenBackBitForBit) {
  const std::set<int> floats =
      bustest::profileFloatRegisters({std::string(QXM_SOURCE_DIR) + "/tools/devsim/profiles"}, GetParam());
  ASSERT_FALSE(floats.empty());
  const auto holds = [this](int reg) {
    std::istringstream in(sim->command("get 3 hold " + std::to_string(reg) + " 1"));
    std::string ok;
    long w = -1;
    in >> ok >> w;
    return ok == "ok" ? w : -1L;
  };
  openDeviceInHostWindow();
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    for (const std::string &c : bustest::fineValueCommands(3, floats, holds, seed))
      ASSERT_EQ(sim->command(c), "ok") << c;
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    if (cconf == 0)
      showNotebook();
    EXPECT_GT(e2e::visitEveryTabPage(cconf), 10);
    const std::string before = settings();
    save();
    EXPECT_EQ(settings(), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, SornFullPrecision, ::testing::Values("sorn", "sorn_meas"));

// Sixteen means in use (U1N-U3N, U12-U31, I1-I3, P, P1-P3, Q, S, F), every attribute 0: each
// row's attribute ring shows "---", the powers of rows 10-14 (which offer attributes, none of
// them chosen) as the others; they showed a bare "0".
class SornMeanRows : public SornUntouched {
protected:
  const char *profile() const override { return "sorn_meas"; }
};

TEST_F(SornMeanRows, AnAttributeNoneOfTheOfferedIsShownAsNone) {
  open();
  const int mean = page("CMEAN");
  ASSERT_GT(mean, 0);
  static const char *const kRows[] = {"ATTR11", "ATTR12", "ATTR13", "ATTR14", "ATTR15", "ATTR16", "ATTR17", "ATTR18",
                                      "ATTR19", "ATTR1A", "ATTR1B", "ATTR1C", "ATTR1D", "ATTR1E", "ATTR1F", "ATTR20"};
  for (const char *row : kRows) {
    SCOPED_TRACE(row);
    const int ring = ctrlNamed(mean, row);
    ASSERT_GT(ring, 0);
    int index = -1;
    ASSERT_GE(GetCtrlIndex(mean, ring, &index), 0);
    char label[64] = "";
    GetLabelFromIndex(mean, ring, index, label);
    EXPECT_STREQ(label, "---");
  }
  // Nothing edited, the SAVE keeps the attributes as the device holds them.
  const std::string before = settings();
  save();
  EXPECT_EQ(settings(), before);
}

} // namespace
