// The Sorn mean-value, limit and logic pages in the real host with SornSTreiber.so against a
// simulated SornX over the TCP plug-in, with the English words (the menus are made of words):
// a fourth mean value with its attribute, synchronisation and interval; a limit chosen from
// the quantity menu on that mean value; a logic input on that limit, an OR gate and a delay
// typed in its popup; written with SAVE to the registers and read back the same.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/sprach.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/climit.h"
#include "qxm/sorn/panels/clogic.h"
#include "qxm/sorn/panels/cmean.h"
#include "qxm/sorn/panels/vlogic.h"
#include "sorn_host.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;
constexpr int kLogicVisu = 0x901;

class SornConfig : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_config"; }
  void SetUp() override {
    SornHostTest::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
    openDeviceInHostWindow();
    // A popup menu is answered with the item its constant names give, walked from the top.
    ui.setResponder([this](qxui::test::Driver &d, const std::string &kind, const std::string &what) {
      if (kind != "popupmenu" || pick.empty())
        return false;
      const int bar = std::stoi(what.substr(what.rfind(' ') + 1));
      d.script().choosePopupMenuItem(itemAt(bar, pick));
      pick.clear();
      return true;
    });
  }
  std::vector<std::string> pick;

  static std::string constantOf(int bar, int item) {
    char c[64] = "";
    GetMenuBarAttribute(bar, item, ATTR_CONSTANT_NAME, c);
    return c;
  }
  // The item reached through the constant names of path (a group item without a name is
  // passed through by its place: "#k", counted from 0).
  static int itemAt(int barHandle, const std::vector<std::string> &path) {
    qxui::MenuBar *bar = qxui::findMenuBar(barHandle);
    if (!bar || bar->menus.empty())
      return 0;
    int menu = bar->menus.front(), found = 0;
    for (const std::string &step : path) {
      found = 0;
      const std::vector<int> &items = bar->node(menu)->children;
      if (step[0] == '#') {
        const std::size_t k = std::stoul(step.substr(1));
        found = k < items.size() ? items[k] : 0;
      } else {
        for (int id : items)
          if (constantOf(barHandle, id) == step)
            found = id;
      }
      if (!found)
        return 0;
      menu = bar->node(found)->subMenu;
    }
    return found;
  }
  void save(int cconf) {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, sn::CCONF_ID_SAVE), 0);
  }

  // The notebook and its mean-value page, opened after the set was read again from the
  // device the test prepared; meanBlock: the mean registers as the device then holds them.
  int cconf = 0, means = 0;
  std::string meanBlock;
  void readAndOpenMeans() {
    ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
    meanBlock = regs(4160, 28);
    ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
    cconf = GetActivePanel();
    means = tabPage(cconf, sn::CCONF_ID_TAB, 2);
    ASSERT_GT(means, 0);
  }
  // The label of the item a ring of the mean-value page shows.
  std::string label(int ring) const {
    int shown = -1;
    std::string l;
    GetCtrlIndex(means, ring, &shown);
    GetLabelFromIndex(means, ring, shown, &l);
    return l;
  }
};

TEST_F(SornConfig, MeansLimitAndLogicReachTheDeviceAndComeBack) {
  ASSERT_EQ(DeviceDispParPanel(kSornType, FullAddr(0), 0), 0);
  cconf = GetActivePanel();
  ASSERT_GT(cconf, 0);
  means = tabPage(cconf, sn::CCONF_ID_TAB, 2);
  const int limits = tabPage(cconf, sn::CCONF_ID_TAB, 4);
  const int logic = tabPage(cconf, sn::CCONF_ID_TAB, 5);
  ASSERT_GT(means, 0);
  ASSERT_GT(limits, 0);
  ASSERT_GT(logic, 0);
  // The device's three mean values: the fourth row is the first free one.
  EXPECT_EQ(text(means, sn::CMEAN_ID_STRNUMMEANS), "3");
  int dimmed = -1;
  GetCtrlAttribute(means, sn::CMEAN_ID_MEAN14, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
  GetCtrlAttribute(means, sn::CMEAN_ID_MEAN15, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);

  // "Mittelwerte": active power as the fourth entry, exported; the digital input at I/O
  // position 3 synchronises; 15 minutes.
  ASSERT_EQ(ui.setValue(means, sn::CMEAN_ID_MEAN14, 0x10D), 0);
  ASSERT_EQ(ui.commit(means, sn::CMEAN_ID_MEAN14), 0);
  ASSERT_EQ(ui.setValue(means, sn::CMEAN_ID_ATTR14, 2), 0);
  ASSERT_EQ(ui.commit(means, sn::CMEAN_ID_ATTR14), 0);
  ASSERT_EQ(ui.setValue(means, sn::CMEAN_ID_SYNC1, static_cast<unsigned short>(3)), 0);
  ASSERT_EQ(ui.commit(means, sn::CMEAN_ID_SYNC1), 0);
  ASSERT_EQ(ui.setValue(means, sn::CMEAN_ID_INTERVAL, 900), 0);
  ASSERT_EQ(ui.commit(means, sn::CMEAN_ID_INTERVAL), 0);
  EXPECT_EQ(text(means, sn::CMEAN_ID_STRNUMMEANS), "4");

  // "Grenzwerte": row 3 takes the new mean value (the mean group "M2", its fourth slot "M4")
  // and an on value.
  SetActiveTableCell(limits, sn::CLIMIT_ID_TABLE, MakePoint(1, 3));
  pick = {"M2", "M4"};
  ASSERT_EQ(ui.doubleClick(limits, sn::CLIMIT_ID_TABLE), 0);
  EXPECT_TRUE(pick.empty());
  ASSERT_EQ(SetTableCellVal(limits, sn::CLIMIT_ID_TABLE, MakePoint(2, 3), 0.5), 0);
  ASSERT_EQ(ui.commit(limits, sn::CLIMIT_ID_TABLE), 0);

  // "Logikmodul": input 1 on limit 3 (slot "M4" of the limit group "#1"), the first gate OR, a
  // 2.5 s on delay typed in the delay popup.
  pick = {"#1", "M4"};
  ASSERT_EQ(ui.commit(logic, sn::CLOGIC_ID_INP1), 0);
  EXPECT_TRUE(pick.empty());
  EXPECT_EQ(text(logic, sn::CLOGIC_ID_STRIN1), "LIM 3");
  ASSERT_EQ(ui.setValue(logic, sn::CLOGIC_ID_FUNC11, static_cast<unsigned char>(254)), 0);
  ASSERT_EQ(ui.commit(logic, sn::CLOGIC_ID_FUNC11), 0);
  ASSERT_EQ(ui.commit(logic, sn::CLOGIC_ID_DELAY1), 0);
  const int delays = GetActivePanel();
  ASSERT_NE(delays, cconf);
  GetTabPageAttribute(cconf, sn::CCONF_ID_TAB, 5, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  ASSERT_EQ(ui.setValue(delays, sn::CLOGICT_ID_DELAYON, 2.5f), 0);
  ASSERT_EQ(ui.commit(delays, sn::CLOGICT_ID_OK), 0);
  EXPECT_THAT(text(logic, sn::CLOGIC_ID_STRTONOFF1), testing::StartsWith("    2.5 s"));

  save(cconf);
  const std::vector<long> mean = words(4160, 28);
  ASSERT_EQ(mean.size(), 28u);
  EXPECT_EQ(mean[0], 4);                                // count
  EXPECT_EQ(mean[5], 0x10D);                            // the fourth code
  EXPECT_EQ(mean[18], 3);                               // synchronisation (4178)
  EXPECT_EQ(mean[19], 900);                             // interval (4179)
  EXPECT_EQ(words(4181, 1), std::vector<long>{0x0204}); // attributes 3 and 4
  EXPECT_EQ(words(4202, 1), std::vector<long>{0x0E03}); // limit 3 on mean value 4
  EXPECT_EQ(words(4203, 1), std::vector<long>{0x0E01}); // limit 4 as the device had it
  const std::vector<long> block = words(5140, 17);
  ASSERT_EQ(block.size(), 17u);
  EXPECT_EQ(block[0] & 0xFF, 2);   // input 1: limit 3
  EXPECT_EQ(block[5] & 0xFF, 254); // gate 1: OR
  EXPECT_EQ(block[11], 25);        // on delay of output 1 (5151)
  EXPECT_EQ(block[16], 0xFE0A);    // output 1 reset by the digital input at position 2

  // A second read shows the same pages.
  ASSERT_EQ(DeviceGetParsData(kSornType, FullAddr(0)), 0);
  EXPECT_EQ(text(means, sn::CMEAN_ID_STRNUMMEANS), "4");
  EXPECT_EQ(integer(means, sn::CMEAN_ID_ATTR14), 2);
  EXPECT_EQ(integer(means, sn::CMEAN_ID_INTERVAL), 900);
  EXPECT_EQ(text(logic, sn::CLOGIC_ID_STRIN1), "LIM 3");
  EXPECT_EQ(text(logic, sn::CLOGIC_ID_STRIN4), "I/O 3");
  EXPECT_THAT(text(logic, sn::CLOGIC_ID_STRTONOFF1), testing::StartsWith("    2.5 s"));
  float on = 0;
  GetTableCellVal(limits, sn::CLIMIT_ID_TABLE, MakePoint(2, 3), &on);
  EXPECT_FLOAT_EQ(on, 0.5f);
  EXPECT_TRUE(ui.script().empty());

  // The logic visualisation reads the typed block: output 1 has its acknowledgement input.
  DeviceDispParPanel(kSornType, FullAddr(0), kLogicVisu);
  const int visu = GetActivePanel();
  ASSERT_GT(visu, 0);
  ASSERT_EQ(ui.commit(visu, sn::VLOGIC_ID_START), 0);
  int confirm = -1;
  GetCtrlAttribute(visu, sn::VLOGIC_ID_CONFIRM, ATTR_DIMMED, &confirm);
  EXPECT_EQ(confirm, 0);
}

// The device's mean of P (entry 2) holds an attribute P does not offer (4, inductive), its
// mean of I (entry 1) none at all (0): the page shows each as stored and a SAVE leaves the
// block as the device holds it; P picked for the first free entry starts at the first
// attribute its list offers, which the page shows and the SAVE writes.
TEST_F(SornConfig, AMeanAttributeTheListLacksIsShownAsStored) {
  ASSERT_EQ(sim->command("set 3 hold 4179 0x0400"), "ok"); // entry 1: 0, entry 2: 4
  readAndOpenMeans();
  EXPECT_EQ(integer(means, sn::CMEAN_ID_ATTR11), 0);
  EXPECT_EQ(integer(means, sn::CMEAN_ID_ATTR12), 4);
  EXPECT_EQ(label(sn::CMEAN_ID_ATTR12), label(sn::CMEAN_ID_ATTR13)) << "entry 3, Q, is inductive";
  EXPECT_EQ(label(sn::CMEAN_ID_ATTR11), "---") << "I has no attribute, whatever code it holds";
  save(cconf);
  EXPECT_EQ(regs(4160, 28), meanBlock);

  ASSERT_EQ(ui.setValue(means, sn::CMEAN_ID_MEAN14, 0x10D), 0);
  ASSERT_EQ(ui.commit(means, sn::CMEAN_ID_MEAN14), 0);
  EXPECT_EQ(integer(means, sn::CMEAN_ID_ATTR14), 1);
  save(cconf);
  EXPECT_EQ(words(4181, 1), std::vector<long>{0x0104}); // entry 3 as it was, entry 4 import
}

// The device's means are synchronised by I/O 4, which holds a digital output, not an input
// (set by another program): the page shows the source as stored, and a SAVE leaves it.
TEST_F(SornConfig, AMeanSynchronisationTheListLacksIsShownAsStored) {
  ASSERT_EQ(sim->command("set 3 hold 4177 4"), "ok");
  readAndOpenMeans();
  unsigned short shown = 0;
  GetCtrlVal(means, sn::CMEAN_ID_SYNC1, &shown);
  EXPECT_EQ(shown, 4);
  save(cconf);
  EXPECT_EQ(regs(4160, 28), meanBlock);
}

} // namespace
