// The faults the sweep found, each replayed on its own, small, against the real host, plug-in
// and simulator (the sweep's seed is in the comment of each).
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "ostra_host.h"
#include "sorn_host.h"

#include "qxm/ostra/panels/vanalog.h"

#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace qxm::host;

// The selected record's parameter set as a file save takes it.
std::vector<std::uint8_t> setOf(int type, int addr) {
  const DeviceInfo *d = DeviceGetDeviceInfo(type, addr, 0, kDeviceDataVersion);
  if (!d)
    return {};
  const int size = DeviceGetParSize(type, addr, d->ParamType, kDeviceDataVersion);
  if (size <= 0)
    return {};
  std::vector<std::uint8_t> b(static_cast<std::size_t>(size) * static_cast<std::size_t>(d->ParSets + 2));
  DeviceGetParsFromPanel(type, type, d->ParamType, reinterpret_cast<char *>(b.data()), kDeviceDataVersion);
  b.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(d->ParSets));
  return b;
}

// The live control of that constant name on the panel; 0 when it has none.
int controlNamed(int panel, const std::string &constant) {
  const qxui::Panel *p = qxui::findPanel(panel);
  for (std::size_t i = 0; p && i < p->controls.size(); ++i) {
    const qxui::Control &c = p->controls[i];
    std::string name;
    if (c.live() && GetCtrlAttribute(panel, c.id, ATTR_CONSTANT_NAME, &name) >= 0 && name == constant)
      return c.id;
  }
  return 0;
}

// The selected record's set saved to `path` and loaded from it again: the set after the load.
std::vector<std::uint8_t> savedAndLoaded(int type, int addr, const std::string &path) {
  if (DeviceSaveParsFile(type, 0, path.c_str()) != 0)
    return {};
  int parType = -1;
  if (DeviceLoadParsFile(type, 0, path.c_str(), &parType) != 0)
    return {};
  return setOf(type, addr);
}

class SweepFoundOstra : public OstraHostTest {
protected:
  // Writes of the log (function codes 5, 6, 15, 16) other than the login level (2096).
  std::vector<std::string> writes() {
    return transactions([](int fc, int addr) { return (fc == 5 || fc == 6 || fc == 15 || fc == 16) && addr != 2096; });
  }
};

// Seed 3003, step 1328 ("no write past the gate"): the device's protection was switched on
// while the driver held the login it grants by itself when protection is off; a read brought
// the protected block into the record, so the gate saw no change and wrote without asking.
TEST_F(SweepFoundOstra, ALoginGrantedWhileProtectionWasOffEndsWhenItIsOn) {
  openDeviceInHostWindow();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0); // protection off: no login asked
  EXPECT_FALSE(writes().empty());

  sim->command("set 3 hold 2019 0xA55A"); // protection on, on the device
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  sim->clearLog();
  // The confirmation is answered yes; the login popup, which must now ask, is cancelled.
  bool asked = false;
  const auto answer = [&asked](qxui::test::Driver &d) {
    const int p = GetActivePanel();
    std::string name;
    GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name);
    asked = asked || name == "CPW";
    d.commit(p, name == "CPW" ? 3 /* PASSCANCEL */ : qxm::framework::CONFIRM_CONFIRM);
  };
  ui.script().act(answer).act(answer);
  EXPECT_EQ(DeviceSetParsData(4, FullAddr(0)), 1); // cancelled at the login
  EXPECT_TRUE(asked);
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

} // namespace

namespace {

// Found in the soak (seed 928776374, step 2116): the user logged in with the rights the
// device then gave (0x0FFF); the device's user rights became 0x21 (no limits right) and a
// read brought that block into the record; the next write still used the old login's rights
// and wrote the limits. A login holds only under the protection and rights it was granted
// under.
TEST_F(SweepFoundOstra, ALoginEndsWhenTheDevicesRightsChange) {
  sim->command("set 3 hold 2019 0xA55A 0x0FFF"); // protection on, the user may do everything
  openDeviceInHostWindow();
  bool asked = false;
  const auto answer = [&asked](const char *password) {
    return [&asked, password](qxui::test::Driver &d) {
      const int p = GetActivePanel();
      std::string name;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name);
      if (name != "CPW") {
        d.commit(p, qxm::framework::CONFIRM_CONFIRM);
        return;
      }
      asked = true;
      if (!password) {
        d.commit(p, 3); // PASSCANCEL
        return;
      }
      d.setValue(p, 5, "wibo"); // USER
      d.typeText(p, 6, password);
      d.commit(p, 2); // PASSOK
    };
  };
  ui.script().act(answer("wibo")).act(answer("wibo"));
  ASSERT_EQ(DeviceSetParsData(4, FullAddr(0)), 0);
  EXPECT_TRUE(asked);

  sim->command("set 3 hold 2020 0x21"); // the device's user rights change
  ASSERT_EQ(DeviceGetParsData(4, FullAddr(0)), 0);
  sim->clearLog();
  asked = false;
  ui.script().clear();
  ui.script().act(answer(nullptr)).act(answer(nullptr));
  EXPECT_EQ(DeviceSetParsData(4, FullAddr(0)), 1); // asked again, cancelled
  EXPECT_TRUE(asked);
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

} // namespace

namespace {

// Seed 1001, step 255 ("nothing lost: a save then a load gives the same set"): a record
// inserted and never read held defaults the checks of a load change (the logic outputs'
// states, the logger's always-endless partitions); its file came back as another set.
TEST_F(SweepFoundOstra, ASetNeverReadComesBackFromItsFileUnchanged) {
  openDevice();
  // Removed and inserted again: a new record, not read.
  ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
  ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description), 0);
  DeviceSetDevice(4, FullAddr(0));
  const auto before = setOf(4, FullAddr(0));
  ASSERT_FALSE(before.empty());
  const std::string path = (folder / "unread.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, 0, path.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, 0, path.c_str(), &parType), 0);
  EXPECT_EQ(setOf(4, FullAddr(0)), before);
}

// Seeds 11 (step 2566) and 31 (step 3430), "nothing lost: a save then a load gives the same
// set": the float, limit, measured-value and register pages took the device's modules into
// a record not read yet at their start, without the I/O positions those modules bring; a
// load then built the positions and the option, and the file came back as another set.
TEST_F(SweepFoundOstra, AVisualisationStartLeavesTheSetWholeForItsFile) {
  openDevice();
  for (const int page : {0xC01, 0xA01, 0x101, 0xB01}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0);
    ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
              0);
    DeviceSetDevice(4, FullAddr(0));
    DeviceDispParPanel(4, FullAddr(0), page);
    const int panel = GetActivePanel();
    ASSERT_GT(panel, 0);
    const int start = controlNamed(panel, "START");
    ASSERT_GT(start, 0);
    ASSERT_EQ(ui.commit(panel, start), 0);
    const auto before = setOf(4, FullAddr(0));
    EXPECT_EQ(savedAndLoaded(4, FullAddr(0), (folder / "started.txt").string()), before);
  }
}

// Seed 72003, step 5867 ("every popup answered"): the device was removed while the set's
// confirmation waited; ending the analog outputs' simulation with it asked for a login,
// which, when it went, left the input with the host's window instead of the confirmation
// still waiting under it: nobody could answer the confirmation.
TEST_F(SweepFoundOstra, ALoginAskedWhileTheConfirmationWaitsGivesItBackItsInput) {
  openDeviceInHostWindow();
  DeviceDispParPanel(4, FullAddr(0), 0xD01); // the analog outputs, simulating output 8
  const int page = GetActivePanel();
  ASSERT_EQ(ui.commit(page, VANALOG_ID_START), 0);
  ui.click(page, VANALOG_ID_OUT8);
  ui.setValue(page, VANALOG_ID_OUT8, -12.5);
  ASSERT_EQ(sim->command("get 3 hold 1699 2"), "ok 4 4096");
  sim->command("set 3 hold 2019 0xA55A"); // protection on: ending the simulation asks
  sim->clearLog();

  int confirm = 0, login = 0;
  std::string name;
  ui.script()
      .act([&confirm](qxui::test::Driver &) {
        confirm = GetActivePanel();
        EXPECT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0); // while the confirmation waits
      })
      .act([&login, &name](qxui::test::Driver &d) {
        login = GetActivePanel();
        GetPanelAttribute(login, ATTR_CONSTANT_NAME, &name);
        d.commit(login, 3); // PASSCANCEL
      })
      .act([&confirm](qxui::test::Driver &d) {
        EXPECT_EQ(GetActivePanel(), confirm);
        d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM);
      });
  EXPECT_LT(DeviceSetParsData(4, FullAddr(0)), 0); // the record went: nothing written
  EXPECT_EQ(name, "CPW");
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

// Seeds 100003 (step 1421) and 100005, in the sanitizer tree: the device was removed while a
// source or confirmation menu of the logic page was open, and the page and its callback went
// on with the freed record. A control of the notebook by its page's and its own names.
std::pair<int, int> notebookControl(const char *pageName, const char *controlName) {
  for (int p : qxui::panelHandles()) {
    std::string name;
    if (GetPanelAttribute(p, ATTR_CONSTANT_NAME, &name) < 0 || name != pageName)
      continue;
    for (const qxui::Control &c : qxui::findPanel(p)->controls)
      if (c.live() && GetCtrlAttribute(p, c.id, ATTR_CONSTANT_NAME, &name) >= 0 && name == controlName)
        return {p, c.id};
  }
  return {0, 0};
}

// A responder that removes the device at bus index 0 while each popup menu waits, then
// dismisses the menu; it counts the menus and the removals.
qxui::test::Driver::Responder removeUnderMenus(int type, int &menus, int &removed) {
  return [type, &menus, &removed](qxui::test::Driver &d, const std::string &kind, const std::string &) {
    if (kind != "popupmenu")
      return false;
    ++menus;
    removed += DeviceRemoveDevice(type, FullAddr(0)) == 0;
    d.script().dismissPopupMenu();
    return true;
  };
}

TEST_F(SweepFoundOstra, TheDeviceRemovedWhileALogicMenuIsOpenIsNotUsedAfterIt) {
  openDeviceInHostWindow();
  int menus = 0, removed = 0;
  ui.setResponder(removeUnderMenus(4, menus, removed));
  for (const char *control : {"INP1", "RESET1"}) {
    SCOPED_TRACE(control);
    if (removed) {
      ASSERT_EQ(DeviceNewDevice(4, FullAddr(0), systemBusInfo.entries[0].Version, systemBusInfo.entries[0].Description),
                0);
    }
    removed = 0;
    DeviceSetDevice(4, FullAddr(0));
    DeviceDispParPanel(4, FullAddr(0), 0);
    const auto [page, id] = notebookControl("CLOGIC", control);
    ASSERT_GT(id, 0);
    const int before = menus;
    ui.commit(page, id);
    EXPECT_EQ(menus, before + 1);
    EXPECT_EQ(removed, 1);
  }
  ui.setResponder(nullptr);
}

// Seed 100002 (the sanitizer tree): the logger status page asks for a login as it opens; the
// device was removed while the login waited, and the page's display went on with the freed
// record.
TEST_F(SweepFoundOstra, TheDeviceRemovedWhileAPageAsksForItsLoginIsNotUsedAfterIt) {
  sim->command("set 3 hold 2019 0xA55A"); // protection on: the page asks
  openDeviceInHostWindow();
  bool asked = false;
  ui.script().act([&asked](qxui::test::Driver &d) {
    std::string name;
    GetPanelAttribute(GetActivePanel(), ATTR_CONSTANT_NAME, &name);
    asked = name == "CPW";
    EXPECT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0); // while the login waits
    if (const auto [panel, cancel] = notebookControl("CPW", "PASSCANCEL"); cancel > 0)
      d.commit(panel, cancel);
  });
  DeviceDispParPanel(4, FullAddr(0), 0xE01); // the logger status
  EXPECT_TRUE(asked);
}

// Seed 110001 (the sanitizer tree): the notebook closed by its OK button while the analog
// outputs simulated; ending the simulation asked for a login, the device was removed while
// it waited, and the close went on with the freed record.
TEST_F(SweepFoundOstra, TheDeviceRemovedWhileTheNotebooksCloseAsksForALoginIsNotUsedAfterIt) {
  openDeviceInHostWindow();
  DeviceDispParPanel(4, FullAddr(0), 0xD01); // the analog outputs, simulating output 8
  const int page = GetActivePanel();
  ASSERT_EQ(ui.commit(page, VANALOG_ID_START), 0);
  ui.click(page, VANALOG_ID_OUT8);
  ui.setValue(page, VANALOG_ID_OUT8, -12.5);
  ASSERT_EQ(sim->command("get 3 hold 1699 2"), "ok 4 4096");
  DeviceDispParPanel(4, FullAddr(0), 0); // the notebook
  const auto [cconf, ok] = notebookControl("CCONF", "OK");
  ASSERT_GT(ok, 0);
  sim->command("set 3 hold 2019 0xA55A"); // protection on: ending the simulation asks
  bool asked = false;
  ui.script().act([&asked](qxui::test::Driver &d) {
    std::string name;
    GetPanelAttribute(GetActivePanel(), ATTR_CONSTANT_NAME, &name);
    asked = name == "CPW";
    EXPECT_EQ(DeviceRemoveDevice(4, FullAddr(0)), 0); // while the login waits
    if (const auto [panel, cancel] = notebookControl("CPW", "PASSCANCEL"); cancel > 0)
      d.commit(panel, cancel);
  });
  ui.commit(cconf, ok);
  EXPECT_TRUE(asked);
}

class SweepFoundPavi : public DeviceHostTest {
protected:
  int deviceType() const override { return 5; }
  const char *driverFile() const override { return "PavisTreiber.so"; }
  const char *profile() const override { return "pavi"; }
  // The device inserted by hand (the search does not list it) and its set read.
  void insertAndRead(int parentPanel = kParentPanel) {
    const int index = InsertBusInfo(systemBusInfo.count, 5, 3, 0, 1, "PAVI");
    ASSERT_GE(index, 0);
    ASSERT_EQ(deviceLoadDll(5, parentPanel, kMenuId), 0);
    addr = FullAddr(index);
    BusIndex = index;
    ASSERT_EQ(DeviceNewDevice(5, addr, 0, const_cast<char *>("PAVI")), 0);
    DeviceSetDevice(5, addr);
    ASSERT_EQ(DeviceGetParsData(5, addr), 0);
  }
  int addr = 0;
};

// Seed 2002, step 55 ("nothing lost: a failed read leaves the record unchanged"): the read
// took the device's identity (number, type, firmware) into the record before the block read
// that then failed; the record held another device's identity over its own set.
TEST_F(SweepFoundPavi, AReadThatFailsAfterTheIdentityLeavesTheRecord) {
  insertAndRead();
  const auto before = setOf(5, addr);
  ASSERT_FALSE(before.empty());
  const struct {
    const char *change, *fault;
  } cases[] = {
      {"set 3 hold 1073 4711 0", "fault 3,hold,514-791,exception=4,times=3"},   // another device number
      {"set 3 hold 1076 7 0x0200", "fault 3,hold,514-791,exception=6,times=3"}, // other firmware
      {"set 3 hold 1075 0x0264", "fault 3,hold,514-791,garbage,times=3"},       // another type, nonsense
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_EQ(sim->command(c.change).substr(0, 2), "ok");
    ASSERT_EQ(sim->command(c.fault).substr(0, 2), "ok");
    EXPECT_LT(DeviceGetParsData(5, addr), 0);
    EXPECT_EQ(setOf(5, addr), before);
    sim->command("clear");
  }
}

// Seed 91001, step 7455 ("nothing lost: a save then a load gives the same set"): the device
// held inputs whose sensor the input page's rings cannot show (input 1 measuring code 0 with
// sensor 0, input 2 off with sensor 6); the set read kept them, but once the save had built
// the pages, taking the set from the page put the code's default sensor in their place.
TEST_F(SweepFoundPavi, ASensorThePageCannotShowComesBackFromItsFile) {
  const int host = NewPanel(0, "QX-Manager", 0, 0, 900, 1200); // the pages are built in it
  ASSERT_GT(host, 0);
  insertAndRead(host);
  ASSERT_EQ(sim->command("set 3 hold 522 0x0000"), "ok"); // code 0, sensor 0
  ASSERT_EQ(sim->command("set 3 hold 533 0x06FF"), "ok"); // off, sensor 6
  ASSERT_EQ(DeviceGetParsData(5, addr), 0);
  const auto before = setOf(5, addr);
  ASSERT_GT(before.size(), 95u);
  EXPECT_EQ(before[73], 0x00);
  EXPECT_EQ(before[95], 0x06);
  const std::string path = (folder / "sensors.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(5, 0, path.c_str()), 0);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(5, 0, path.c_str(), &parType), 0);
  EXPECT_EQ(setOf(5, addr), before);
  DeviceDispParPanel(5, addr, 0); // and through the page shown
  EXPECT_EQ(setOf(5, addr), before);
}

// The same family of fault on the write: a write refused because another device answers
// leaves the record's firmware version as it was.
TEST_F(SweepFoundPavi, AWriteRefusedForAnotherDeviceLeavesTheRecordsFirmware) {
  insertAndRead();
  const auto before = setOf(5, addr);
  ASSERT_EQ(sim->command("set 3 hold 1075 0x0264").substr(0, 2), "ok");   // another type
  ASSERT_EQ(sim->command("set 3 hold 1076 7 0x0200").substr(0, 2), "ok"); // other firmware
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  EXPECT_EQ(DeviceSetParsData(5, addr), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(setOf(5, addr), before);
}

} // namespace

namespace {

// Found beside the Pavi read: a write refused because another device answers (other
// modules, other firmware) left that device's firmware versions in the record, so the next
// save or write took them for the record's own. Ostra and Sorn, whose writes begin the same.
TEST_F(SweepFoundOstra, AWriteRefusedForAnotherDeviceLeavesTheRecordsVersions) {
  openDevice();
  const auto before = setOf(4, FullAddr(0));
  ASSERT_EQ(sim->command("set 3 hold 0 0x0355").substr(0, 2), "ok");   // another module
  ASSERT_EQ(sim->command("set 3 hold 9 7 0x0200").substr(0, 2), "ok"); // other MU firmware
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  EXPECT_EQ(DeviceSetParsData(4, FullAddr(0)), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(setOf(4, FullAddr(0)), before);
}

class SweepFoundSorn : public SornHostTest {
protected:
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 5 || fc == 6 || fc == 15 || fc == 16; });
  }
};

TEST_F(SweepFoundSorn, AWriteRefusedForAnotherDeviceLeavesTheRecordsVersions) {
  openDevice();
  const auto before = setOf(65288, FullAddr(0));
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(sim->command("set 3 hold 0 0x4A49").substr(0, 2), "ok");    // another module
  ASSERT_EQ(sim->command("set 3 hold 19 7 0x0200").substr(0, 2), "ok"); // other firmware
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  EXPECT_EQ(DeviceSetParsData(65288, FullAddr(0)), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(setOf(65288, FullAddr(0)), before);
}

// Seeds 1001 (step 442), 2002 (step 649) and 3003 (step 49), "nothing lost: a save then a load
// gives the same set": a record inserted and never read took the host's description for its
// tag unchecked ("????" of the search); the load's tag rule made it "_", so the file came back
// as another set. Both a plain and a damaged description.
TEST_F(SweepFoundSorn, ASetNeverReadComesBackFromItsFileUnchanged) {
  openDevice();
  for (const char *description : {"????", "SornX", "3 Halle \xE4", ""}) {
    SCOPED_TRACE(description);
    ASSERT_EQ(DeviceRemoveDevice(65288, FullAddr(0)), 0);
    char text[100];
    std::snprintf(text, sizeof text, "%s", description);
    ASSERT_EQ(DeviceNewDevice(65288, FullAddr(0), systemBusInfo.entries[0].Version, text), 0);
    DeviceSetDevice(65288, FullAddr(0));
    const auto before = setOf(65288, FullAddr(0));
    ASSERT_FALSE(before.empty());
    const std::string path = (folder / "unread.txt").string();
    ASSERT_EQ(DeviceSaveParsFile(65288, 0, path.c_str()), 0);
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(65288, 0, path.c_str(), &parType), 0);
    EXPECT_EQ(setOf(65288, FullAddr(0)), before);
  }
}

// Seed 110001, step 6531 ("no write past the gate"): the rights popup stood open while the
// device's protection went off, which ended the administrator's login; a write of the set then
// took the login the driver grants by itself while protection is off. The popup's SAVE
// switched protection on, and its next SAVE wrote the protected block again without a login.
TEST_F(SweepFoundSorn, ALoginGrantedWithoutProtectionEndsWhenTheRightsPopupSwitchesItOn) {
  sim->command("set 3 hold 4399 0xA55A"); // protection on
  openDeviceInHostWindow();
  scriptLogin("dedid", "dedid");
  ASSERT_EQ(DeviceDispParPanel(65288, FullAddr(0), qxm_param_type(5, 0)), 0);
  ASSERT_TRUE(ui.script().empty());
  const int rights = GetActivePanel();
  const int active = controlNamed(rights, "ACTIVE"), save = controlNamed(rights, "SAVE");
  ASSERT_GT(active, 0);
  ASSERT_GT(save, 0);

  sim->command("set 3 hold 4399 0x5AA5"); // protection off, on the device
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(65288, FullAddr(0)), 0); // no login asked
  ASSERT_TRUE(ui.script().empty());

  ui.setValue(rights, active, 1); // protection on, from the popup
  ui.commit(rights, active);
  sim->clearLog();
  ui.commit(rights, save); // protection was off: written
  ASSERT_EQ(sim->command("get 3 hold 4399 1"), "ok 42330");
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 4399 33"}));

  sim->clearLog();
  ui.commit(rights, save); // refused: a login is asked for at the next opening
  EXPECT_EQ(writes(), std::vector<std::string>{});
}

// Seed 3003, step 757 ("nothing lost: a write then a read gives the written values"): the pulse
// exponent 1 of a digital position (the device's default; the exponent ring offers only 0, 3,
// 6 and 9) came back from the notebook's control as the item the ring last showed, 9 on an
// output. An exponent the ring does not offer stays unless the user picks one on the ring.
TEST_F(SweepFoundSorn, ADigitalExponentTheRingDoesNotOfferComesBackAsWritten) {
  openDeviceInHostWindow();
  const struct {
    const char *direction;
    int moduleWord, flagsWord;
  } positions[] = {{"input", 0x0B03, 0x0001}, {"output", 0x0C03, 0x8001}};
  for (const auto &p : positions) {
    SCOPED_TRACE(p.direction);
    // I/O 4: its module byte (high byte of register 1) and its exponent and flags word.
    ASSERT_EQ(sim->command("set 3 hold 1 " + std::to_string(p.moduleWord)).substr(0, 2), "ok");
    ASSERT_EQ(sim->command("set 3 hold 4127 " + std::to_string(p.flagsWord)).substr(0, 2), "ok");
    ASSERT_EQ(DeviceGetParsData(65288, FullAddr(0)), 0);
    ASSERT_EQ(DeviceDispParPanel(65288, FullAddr(0), 0), 0); // the notebook with the controls
    const auto read = setOf(65288, FullAddr(0));
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(DeviceSetParsData(65288, FullAddr(0)), 0);
    const std::string word = sim->command("get 3 hold 4127 1");
    EXPECT_EQ(word.substr(0, 3), "ok ");
    EXPECT_EQ(std::stoi(word.substr(3)) & 0xFF, 1) << word;
    ASSERT_EQ(DeviceGetParsData(65288, FullAddr(0)), 0);
    EXPECT_EQ(setOf(65288, FullAddr(0)), read);
  }
}

// Soak seed 589509055 ("no edit, no change"): a write by a user without the limits right read
// the device's limits into the record and sent the logic, whose input 3 named limit 1 as the
// record had it; the device had no limit 1, and the LED block after it was refused. The next
// read cleared the input and a write with nothing edited changed register 5141. The logic
// that goes out is checked against the limits read back, as a read checks it.
class SweepFoundSornLostLimit : public SornHostTest {
protected:
  const char *profile() const override { return QXM_FIXTURES_DIR "/sorn/sorn_protected.prof"; }
  void write(int expected) {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    scriptLogin("wibo", "wibo");
    const int rc = DeviceSetParsData(65288, FullAddr(0));
    EXPECT_TRUE(ui.script().empty());
    EXPECT_EQ(rc < 0, expected < 0) << rc;
  }
  void writeWithoutTheLimitRight(bool ledsRefused) {
    sim->command("set 3 hold 4400 1");                         // the user has right 1 only
    sim->command("set 3 hold 4199 269 0 0 0 0 0 0 0 0 17530"); // limit 1 on U
    sim->command("set 3 hold 5140 0xFE00");                    // logic input 3: limit 1
    openDeviceInHostWindow();
    ASSERT_EQ(DeviceGetParsData(65288, FullAddr(0)), 0);
    // Meanwhile the device lost its limit and the logic input that named it.
    sim->command("set 3 hold 4199 0 0 0 0 0 0 0 0 0 0");
    sim->command("set 3 hold 5140 0xFEFE");
    if (ledsRefused) {
      ASSERT_EQ(sim->command("fault 3,hold,5099-5132,exception=4,times=1"), "ok");
    }
    write(ledsRefused ? -1 : 0);
    EXPECT_EQ(regs(4200, 1), "ok 0");
    EXPECT_EQ(regs(5141, 1), "ok 65278") << "logic input 3 names no limit";
    // Read, and written with nothing edited: every register as it was.
    const std::string before = settings();
    ASSERT_EQ(DeviceGetParsData(65288, FullAddr(0)), 0);
    write(0);
    EXPECT_EQ(settings(), before);
  }
};

TEST_F(SweepFoundSornLostLimit, TheLogicWrittenNamesOnlyTheLimitsReadBack) { writeWithoutTheLimitRight(false); }

TEST_F(SweepFoundSornLostLimit, ARefusedLaterBlockLeavesTheDeviceALogicItsLimitsCarry) {
  writeWithoutTheLimitRight(true);
}

// Seed 3003, step 869 ("nothing lost: a save then a load gives the same set"): the float
// list's start read the device's measurement and float map into a record never read while
// the notebook stood open with the record's old measurement; the save took that page back
// into the record, under which the float map's quantities were not valid, and the load
// cleared them. Each page that reads the set's blocks at its start shows them on the notebook.
class SweepFoundSornDesk : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_desktop"; }
};

TEST_F(SweepFoundSornDesk, AVisualisationStartShowsWhatItReadOnTheNotebook) {
  openDeviceInHostWindow();
  for (const int page : {0xC01, 0xA01, 0x101}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(DeviceRemoveDevice(65288, FullAddr(0)), 0);
    char text[100];
    std::snprintf(text, sizeof text, "%s", systemBusInfo.entries[0].Description);
    ASSERT_EQ(DeviceNewDevice(65288, FullAddr(0), systemBusInfo.entries[0].Version, text), 0);
    DeviceSetDevice(65288, FullAddr(0));
    ASSERT_EQ(DeviceDispParPanel(65288, FullAddr(0), 0), 0); // the notebook, never read
    DeviceDispParPanel(65288, FullAddr(0), page);
    const int start = controlNamed(GetActivePanel(), "START");
    ASSERT_GT(start, 0);
    ASSERT_EQ(ui.commit(GetActivePanel(), start), 0);
    const auto before = setOf(65288, FullAddr(0));
    EXPECT_EQ(savedAndLoaded(65288, FullAddr(0), (folder / "started.txt").string()), before);
  }
}

// Soak seed 14, step 343 ("no write past the gate"): the administrator logged in; the device's
// user rights changed (4095) and the next write of the set went out under the old login. The
// same for the user, whose rights are the device's word: with 0x0FFF at the login and 0x21
// (no limits right) after a read brought that word into the record, the limits were written.
// A login holds only under the protection and rights it was granted under.
TEST_F(SweepFoundSorn, ALoginEndsWhenTheDevicesRightsChange) {
  sim->command("set 3 hold 4399 0xA55A 0x0FFF"); // protection on, the user may do everything
  openDeviceInHostWindow();
  const std::pair<const char *, const char *> logins[] = {{"dedid", "dedid"}, {"wibo", "wibo"}};
  int rights = 0x0FFF;
  for (const auto &[user, password] : logins) {
    SCOPED_TRACE(user);
    bool asked = false;
    const auto answer = [&asked](const char *name, const char *typed) {
      return [&asked, name, typed](qxui::test::Driver &d) {
        const int p = GetActivePanel();
        std::string constant;
        GetPanelAttribute(p, ATTR_CONSTANT_NAME, &constant);
        if (constant != "CPW") {
          d.commit(p, qxm::framework::CONFIRM_CONFIRM);
          return;
        }
        asked = true;
        if (!name) {
          d.commit(p, kCpwCancel);
          return;
        }
        d.setValue(p, kCpwUser, name);
        d.typeText(p, kCpwPassword, typed);
        d.commit(p, kCpwOk);
      };
    };
    ui.script().clear();
    ui.script().act(answer(user, password)).act(answer(user, password));
    ASSERT_EQ(DeviceSetParsData(65288, FullAddr(0)), 0);
    EXPECT_TRUE(asked);

    rights = rights == 0x0FFF ? 0x21 : 0x0FFF; // the device's user rights change
    sim->command("set 3 hold 4400 " + std::to_string(rights));
    ASSERT_EQ(DeviceGetParsData(65288, FullAddr(0)), 0);
    sim->clearLog();
    asked = false;
    ui.script().clear();
    ui.script().act(answer(nullptr, nullptr)).act(answer(nullptr, nullptr));
    EXPECT_EQ(DeviceSetParsData(65288, FullAddr(0)), 1); // asked again, cancelled
    EXPECT_TRUE(asked);
    EXPECT_EQ(transactions([](int fc, int) { return fc == 5 || fc == 6 || fc == 15 || fc == 16; }),
              std::vector<std::string>{});
  }
}

} // namespace

namespace {

class SweepFoundKiv : public KivHostTest {
protected:
  // The device (read again) with its notebook shown; the device-information page.
  int devicePage() {
    EXPECT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    const qxui::Control *canvas = qxui::findControl(GetActivePanel(), 5, nullptr);
    return canvas ? canvas->as<qxui::TabData>()->pages.front().panel : 0;
  }
  static int controlNamed(int panel, const std::string &name) {
    for (const qxui::Control &c : qxui::findPanel(panel)->controls) {
      std::string constant;
      if (c.live() && GetCtrlAttribute(panel, c.id, ATTR_CONSTANT_NAME, &constant) >= 0 && constant == name)
        return c.id;
    }
    return 0;
  }
  void roundTripKeepsTheSet(const char *file) {
    const auto before = setOf(kKivType, FullAddr(0));
    ASSERT_FALSE(before.empty());
    const std::string path = (folder / file).string();
    ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, path.c_str()), 0);
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, path.c_str(), &parType), 0);
    EXPECT_EQ(setOf(kKivType, FullAddr(0)), before);
  }
};

// Soak seed 31337 ("nothing lost: a save then a load gives the same set"): a slot's module
// kind changed on the device-information page keeps the old module's words, which the new
// kind reads as its own (an analog output takes an input's unit word as its curve flags).
// The new kind's check now runs at the change, and the output page keeps limitation steps
// its ring does not list (kiv_core OutputPage.LowerStepsTheRingDoesNotListSurviveTheTakeBack);
// here the whole path through the host: each kind change, then a file saved and loaded.
TEST_F(SweepFoundKiv, AModuleKindChangedOnThePageComesBackFromItsFileUnchanged) {
  const struct {
    const char *ring;
    int kind;
  } changes[] = {{"IOTYPE2", 1}, {"IOTYPE1", 2}, {"IOTYPE2", 3}, {"IOTYPE4", 1}};
  // The analog input's channels measure in mA: a unit word whose bits read as curve flags
  // beyond what an output's check lets stand.
  ASSERT_EQ(sim->command("set 3 hold 2439 0x0404").substr(0, 2), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2449 0x0404").substr(0, 2), "ok");
  openDeviceInHostWindow();
  for (const auto &c : changes) {
    SCOPED_TRACE(std::string(c.ring) + " -> " + std::to_string(c.kind));
    const int page = devicePage();
    ASSERT_GT(page, 0);
    const int ring = controlNamed(page, c.ring);
    ASSERT_GT(ring, 0);
    SetCtrlVal(page, ring, c.kind);
    ui.commit(page, ring);
    const qxui::Control *canvas = qxui::findControl(GetActivePanel(), 5, nullptr);
    ASSERT_NE(canvas, nullptr);
    const int again = canvas->as<qxui::TabData>()->pages.front().panel; // the notebook was rebuilt
    int shown = -1;
    GetCtrlVal(again, controlNamed(again, c.ring), &shown);
    ASSERT_EQ(shown, c.kind);
    roundTripKeepsTheSet("kind.txt");
  }
}

// Seeds 2503031984 (step 2875) and 1234987650, in the sanitizer tree: the device was removed
// while the Modbus image's quantity menu was open, and the page's callback showed the page
// again for the freed record. Each row's menu, the device removed under it; the host goes on
// (a read of the device inserted again) and the sanitizer tree sees no freed record used.
TEST_F(SweepFoundKiv, TheDeviceRemovedWhileTheQuantityMenuIsOpenIsNotUsedAfterIt) {
  openDeviceInHostWindow();
  int menus = 0, removed = 0;
  ui.setResponder(removeUnderMenus(kKivType, menus, removed));
  for (int row : {0, 5}) {
    SCOPED_TRACE(row);
    if (removed) {
      ASSERT_EQ(DeviceNewDevice(kKivType, FullAddr(0), systemBusInfo.entries[0].Version,
                                systemBusInfo.entries[0].Description),
                0);
    }
    removed = 0;
    DeviceSetDevice(kKivType, FullAddr(0));
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    const auto [page, id] = notebookControl("CFLOAT", "MEASTYPES");
    ASSERT_GT(id, 0);
    ASSERT_GE(SetCtrlIndex(page, id, row), 0);
    const int before = menus;
    ui.commit(page, id);
    EXPECT_EQ(menus, before + 1);
    EXPECT_EQ(removed, 1);
  }
  ui.setResponder(nullptr);
}

} // namespace

// ---- Kiv family: the soak's faults of the random-use sweep ----

namespace {

class SweepSoakKiv : public KivHostTest {};

// Soak seed 130004, step 23352 (the checker's fault): a record read at firmware 260, whose
// device went to 292 since, writes its set as a 260 set: the logger registers stay the
// device's, and the read-back brings the device's logger into the record.
TEST_F(SweepSoakKiv, ASetReadAt260WrittenToANewerFirmwareLeavesTheDevicesLogger) {
  openDevice();
  constexpr std::size_t kLogger = 2978, kLoggerBytes = 96; // the logger block in the set
  const auto device = setOf(kKivType, FullAddr(0));
  ASSERT_GE(device.size(), kLogger + kLoggerBytes);
  ASSERT_EQ(sim->command("set 3 hold 6 260"), "ok");
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  ASSERT_EQ(sim->command("set 3 hold 6 292"), "ok");
  sim->clearLog();
  ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  ASSERT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(transactions([](int fc, int addr) { return (fc == 16 || fc == 6) && addr >= 4099 && addr <= 4148; }),
            std::vector<std::string>{});
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  const auto back = setOf(kKivType, FullAddr(0));
  ASSERT_GE(back.size(), kLogger + kLoggerBytes);
  EXPECT_TRUE(std::equal(device.begin() + kLogger, device.begin() + kLogger + kLoggerBytes, back.begin() + kLogger));
}

// The host closes the plug-in (a new system, the end of a session) and loads it again; the
// library may stay in the process, and with it what the driver kept. The records of the
// closed session go with the close: a device entered in the new session and removed again
// leaves no record behind that reads, and the new device is read from its own record.
// The plug-in closed, loaded again, the device entered, read, shown and removed.
void closeReloadReadAndRemove(int type, int addr, int version, const char *description, int parentPanel, int menuId) {
  DeviceDispParPanel(type, addr, QXM_PARAM_SET);
  deviceCloseDlls();
  ASSERT_EQ(deviceLoadDll(type, parentPanel, menuId), 0);
  ASSERT_EQ(DeviceNewDevice(type, addr, version, const_cast<char *>(description)), 0);
  DeviceSetDevice(type, addr);
  ASSERT_EQ(DeviceGetParsData(type, addr), 0);
  DeviceDispParPanel(type, addr, QXM_PARAM_SET);
  ASSERT_EQ(DeviceRemoveDevice(type, addr), 0);
}

TEST_F(SweepSoakKiv, ClosingThePlugInDropsTheDevicesRecords) {
  openDevice();
  ASSERT_NO_FATAL_FAILURE(closeReloadReadAndRemove(kKivType, FullAddr(0), systemBusInfo.entries[0].Version,
                                                   systemBusInfo.entries[0].Description, kParentPanel, kMenuId));
  EXPECT_NE(DeviceGetParsData(kKivType, FullAddr(0)), 0) << "a record of the closed session is still there";
}

TEST_F(SweepFoundOstra, ClosingThePlugInDropsTheDevicesRecords) {
  openDevice();
  ASSERT_NO_FATAL_FAILURE(closeReloadReadAndRemove(4, FullAddr(0), systemBusInfo.entries[0].Version,
                                                   systemBusInfo.entries[0].Description, kParentPanel, kMenuId));
  EXPECT_NE(DeviceGetParsData(4, FullAddr(0)), 0) << "a record of the closed session is still there";
}

TEST_F(SweepFoundSorn, ClosingThePlugInDropsTheDevicesRecords) {
  openDevice();
  ASSERT_NO_FATAL_FAILURE(closeReloadReadAndRemove(65288, FullAddr(0), systemBusInfo.entries[0].Version,
                                                   systemBusInfo.entries[0].Description, kParentPanel, kMenuId));
  EXPECT_NE(DeviceGetParsData(65288, FullAddr(0)), 0) << "a record of the closed session is still there";
}

TEST_F(SweepFoundPavi, ClosingThePlugInDropsTheDevicesRecords) {
  insertAndRead();
  ASSERT_NO_FATAL_FAILURE(closeReloadReadAndRemove(5, addr, 0, "PAVI", kParentPanel, kMenuId));
  EXPECT_NE(DeviceGetParsData(5, addr), 0) << "a record of the closed session is still there";
}

} // namespace

namespace {

// Seeds 77 (step 775) and 5150 (step 2039), "one edit: a page shows what will be written":
// a slot's module kind changed on the device-information page read the old module's record
// bytes as its own, those its block does not carry too (their alignment words), which hold
// whatever the slot had before: the same file and the same change gave another set after the
// slot had once held another module, and the pages gave another set than the record shown
// again. The new kind now takes the old module's block and nothing else.
class SweepFoundKivSlotKind : public SweepFoundKiv {
protected:
  // The module kind of slot 4 picked on the device-information page (the notebook is rebuilt).
  void pickSlot4(int kind) {
    const int page = notebookPage();
    ASSERT_GT(page, 0);
    const int ring = controlNamed(page, "IOTYPE4");
    ASSERT_GT(ring, 0);
    SetCtrlVal(page, ring, kind);
    ui.commit(page, ring);
    int shown = -1;
    GetCtrlVal(notebookPage(), controlNamed(notebookPage(), "IOTYPE4"), &shown);
    ASSERT_EQ(shown, kind);
  }
  static int notebookPage() {
    const qxui::Control *canvas = qxui::findControl(GetActivePanel(), 5, nullptr);
    return canvas ? canvas->as<qxui::TabData>()->pages.front().panel : 0;
  }
  void load(const std::string &path) {
    int parType = -1;
    ASSERT_EQ(DeviceLoadParsFile(kKivType, 0, path.c_str(), &parType), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
  }
};

TEST_F(SweepFoundKivSlotKind, TheSameFileAndTheSameKindChangeGiveTheSameSetWhateverTheSlotHeldBefore) {
  openDeviceInHostWindow();
  ASSERT_GT(devicePage(), 0); // read, the notebook shown: slot 4 holds the digital outputs
  const std::string file = (folder / "outputs.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, 0, file.c_str()), 0);
  const int kinds[] = {1, 2, 3, 5}; // analog out, analog in, digital in, high-voltage in
  for (int to : kinds) {
    load(file);
    pickSlot4(to);
    const auto first = setOf(kKivType, FullAddr(0));
    ASSERT_FALSE(first.empty());
    for (int between : kinds) {
      if (between == to)
        continue;
      SCOPED_TRACE("outputs -> " + std::to_string(between) + ", the file again, -> " + std::to_string(to));
      load(file);
      pickSlot4(between);
      load(file);
      pickSlot4(to);
      const auto taken = setOf(kKivType, FullAddr(0));
      EXPECT_EQ(taken, first);
      // The pages give what the record holds.
      DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
      EXPECT_EQ(setOf(kKivType, FullAddr(0)), taken);
    }
  }
}

} // namespace
