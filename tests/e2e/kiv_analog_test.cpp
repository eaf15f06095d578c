// The Kiv analog slot pages through the host against a simulated Kiv device with an analog
// output in slot 1, an analog input in slot 2 and a high-voltage input in slot 4, protection on:
// a characteristic and a scaling set on the pages reach the slot blocks at 2420 + 20n with the
// write and come back with the next read; the trim popup writes a channel's trim words at once
// behind the trim right, refuses without it, and a write whose trim read-back fails writes no
// I/O block.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"
#include "qxm/host/err.h"
#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/analog.h>
#include <qxm/panels/ctrim.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace qxm::host;
using namespace qxm::test;

namespace {

constexpr int kCanvas = 5;

class KivAnalog : public KivPageTest {
protected:
  std::vector<std::string> shown; // the host's error messages

  const char *profile() const override { return "kiv_analog"; }
  void SetUp() override {
    KivPageTest::SetUp();
    errSetDisplay([this](const std::string &, const std::string &t) { shown.push_back(t); });
  }
  void TearDown() override {
    errReset();
    KivPageTest::TearDown();
  }
  // The notebook opened after a read; its page of that builder name.
  void open() {
    openDeviceInHostWindow();
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    frame = GetActivePanel();
  }
  int page(const char *name) const {
    for (const qxui::TabPage &pg : qxui::findControl(frame, kCanvas, nullptr)->as<qxui::TabData>()->pages) {
      char n[32] = "";
      GetPanelAttribute(pg.panel, ATTR_CONSTANT_NAME, n);
      if (std::string(n) == name)
        return pg.panel;
    }
    return 0;
  }
  static float number(int panel, int control) {
    float v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  std::vector<std::string> writes() {
    return transactions([](int fc, int) { return fc == 16 || fc == 6; });
  }
  // Words of a float as the device holds it, the low word first.
  static std::string floatWords(float f) {
    std::uint16_t w[2];
    std::memcpy(w, &f, sizeof w);
    return std::to_string(w[0]) + " " + std::to_string(w[1]);
  }
  // The trim popup of the input page's first channel; 0 when it does not show.
  int openTrim() {
    const int canin = page("CANIN");
    if (canin <= 0 || ui.commit(canin, CANIN_ID_TRIM1) != 0)
      return 0;
    return panelNamed("CTRIM");
  }
  int frame = 0;
};

// P on the output's first channel with a 4-20 mA characteristic, the input's first channel
// scaled 0-20 mA to 0-100 V (the unit from the unit menu): the write puts them into the slot
// blocks, and the next read shows them and the output's graph.
TEST_F(KivAnalog, WhatThePagesSetIsWrittenAndReadBack) {
  open();
  const int canout = page("CANOUT"), canin = page("CANIN"), chvin = page("CHVIN");
  ASSERT_GT(canout, 0);
  ASSERT_GT(canin, 0);
  ASSERT_GT(chvin, 0);
  EXPECT_FLOAT_EQ(number(chvin, CHVIN_ID_LEN1), 3.0f);
  EXPECT_FLOAT_EQ(number(chvin, CHVIN_ID_NETZ), 50.0f);

  ASSERT_EQ(ui.setValue(canout, CANOUT_ID_MEAS1, 1034), 0); // P
  ASSERT_EQ(ui.setValue(canout, CANOUT_ID_Y10, 4.0), 0);
  ASSERT_EQ(ui.setValue(canout, CANOUT_ID_Y12, 20.0), 0);

  ASSERT_EQ(ui.setValue(canin, CANIN_ID_X10, 0.0), 0);
  ASSERT_EQ(ui.setValue(canin, CANIN_ID_X12, 20.0), 0);
  ASSERT_EQ(ui.setValue(canin, CANIN_ID_Y10, 0.0), 0);
  ASSERT_EQ(ui.setValue(canin, CANIN_ID_Y12, 100.0), 0);
  ASSERT_EQ(ui.setValue(canin, CANIN_ID_V1, 0), 0);
  choosePopupItem("U"); // electric, voltage
  ASSERT_EQ(ui.commit(canin, CANIN_ID_UNIT1), 0);
  std::string unit;
  GetCtrlAttribute(canin, CANIN_ID_UNIT1, ATTR_LABEL_TEXT, &unit);
  EXPECT_EQ(unit, "V");

  confirm();
  login("kolb6", "kolb6");
  sim->clearLog();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_TRUE(ui.script().empty());
  // With the trim right the input's trim words go out first, then the I/O block in two parts.
  const auto w = writes();
  EXPECT_THAT(w, ::testing::IsSupersetOf({"16 2440 2", "16 2450 2", "16 2299 123", "16 2422 77"}));
  EXPECT_LT(std::find(w.begin(), w.end(), "16 2450 2"), std::find(w.begin(), w.end(), "16 2299 123"));
  // Output channel 1: the curve word, P (1, 34), x -16384, 0, 16384 (P's nominal value either
  // way), y 4 mA, the midpoint, 20 mA of the module's 20 mA range.
  const auto out = words(2420, 9);
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[0] & 7, 4) << "linear";
  EXPECT_EQ(std::vector<long>(out.begin() + 1, out.end()),
            (std::vector<long>{1, 34, 49152, 0, 16384, 3277, 9830, 16384}));
  // Input channel 1: unit V (29), gain and offset as they were, 0-20 mA as 0-16384, 0-100 V.
  EXPECT_EQ(regs(3, 2440, 9), "ok 29 16384 0 0 16384 " + floatWords(0.0f) + " " + floatWords(100.0f));
  // The high-voltage slot: debounce 3 with the status bit, 50.00 Hz.
  EXPECT_EQ(regs(3, 2485, 2), "ok 259 5000");

  // The pages scribbled on, then read again.
  SetCtrlVal(canout, CANOUT_ID_MEAS1, 0);
  SetCtrlVal(canout, CANOUT_ID_Y10, 0.0f);
  SetCtrlVal(canin, CANIN_ID_Y12, 0.0f);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(integer(canout, CANOUT_ID_MEAS1), 1034);
  EXPECT_NEAR(number(canout, CANOUT_ID_Y10), 4.0f, 1e-3); // 3277 counts
  EXPECT_FLOAT_EQ(number(canout, CANOUT_ID_Y12), 20.0f);
  EXPECT_EQ(plots(canout, CANOUT_ID_GRAPH1), 1u) << "the characteristic is drawn";
  EXPECT_FLOAT_EQ(number(canin, CANIN_ID_X12), 20.0f);
  EXPECT_FLOAT_EQ(number(canin, CANIN_ID_Y12), 100.0f);
  GetCtrlAttribute(canin, CANIN_ID_UNIT1, ATTR_LABEL_TEXT, &unit);
  EXPECT_EQ(unit, "V");
  EXPECT_EQ(shown, std::vector<std::string>{});
}

// The trim popup of the input's first channel: a new gain with a login holding the trim right
// writes that channel's two trim words at once (after the gate's two transactions).
TEST_F(KivAnalog, TheTrimPopupWritesTheGainAtOnceBehindTheTrimRight) {
  open();
  const int trim = openTrim();
  ASSERT_GT(trim, 0);
  const int gain = ctrlNamed(trim, "GAIN");
  ASSERT_GT(gain, 0);
  EXPECT_FLOAT_EQ(number(trim, gain), 100.0f);
  login("kolb6", "kolb6");
  sim->clearLog();
  ASSERT_EQ(ui.setValue(trim, gain, 105.0), 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(writes(), (std::vector<std::string>{"16 2120 1", "16 2440 2"}));
  EXPECT_EQ(regs(3, 2441, 2), "ok 17203 0"); // 105 % of 16384, truncated
  EXPECT_EQ(shown, std::vector<std::string>{});
  EXPECT_NEAR(number(page("CANIN"), CANIN_ID_GAIN1), 104.998f, 1e-3) << "the page shows the new words";
}

// Without the trim right the save is refused and the popup shows the saved pair again.
TEST_F(KivAnalog, ATrimWithoutTheTrimRightIsRefused) {
  open();
  const int trim = openTrim();
  ASSERT_GT(trim, 0);
  const int ofs = ctrlNamed(trim, "OFS");
  login("mivo7", "mivo7");
  sim->clearLog();
  ASSERT_EQ(ui.setValue(trim, ofs, 5.0), 0);
  EXPECT_EQ(writes(), std::vector<std::string>{"16 2120 1"}) << "only the login";
  EXPECT_FLOAT_EQ(number(trim, ofs), 0.0f);
  EXPECT_EQ(regs(3, 2441, 2), "ok 16384 0");
  EXPECT_THAT(shown, ::testing::ElementsAre(::testing::HasSubstr("Zugriffsberechtigung")));
}

// A cancelled login writes nothing and leaves the record's words, so a later write by a login
// with the trim right does not send the unsaved gain.
TEST_F(KivAnalog, ACancelledTrimLoginLeavesTheSavedWords) {
  open();
  const int trim = openTrim();
  ASSERT_GT(trim, 0);
  const int gain = ctrlNamed(trim, "GAIN");
  login("kolb6", "kolb6", false);
  sim->clearLog();
  ASSERT_EQ(ui.setValue(trim, gain, 108.0), 0);
  EXPECT_EQ(writes(), std::vector<std::string>{});
  EXPECT_FLOAT_EQ(number(trim, gain), 100.0f);
  EXPECT_FLOAT_EQ(number(page("CANIN"), CANIN_ID_GAIN1), 100.0f);
  confirm();
  login("kolb6", "kolb6");
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_THAT(writes(), ::testing::Contains("16 2440 2")) << "the trim words go out first";
  EXPECT_EQ(regs(3, 2441, 2), "ok 16384 0") << "the cancelled gain is not sent";
}

// A write by a login without the trim right reads the trim words back before the I/O block;
// when that read fails, the write ends with its error and no I/O block goes out.
TEST_F(KivAnalog, AWriteWhoseTrimReadBackFailsWritesNoIoBlock) {
  open();
  confirm();
  login("mivo7", "mivo7");
  ASSERT_EQ(sim->command("fault 3,hold,2440-2441,exception=4,times=1"), "ok");
  sim->clearLog();
  EXPECT_LT(DeviceSetParsData(kKivType, FullAddr(0)), 0);
  const auto all = transactions([](int, int) { return true; });
  EXPECT_THAT(all, ::testing::Contains("3 2440 2"));
  EXPECT_THAT(all, ::testing::Not(::testing::Contains("16 2299 123")));
  EXPECT_THAT(all, ::testing::Not(::testing::Contains("16 2422 77")));
}

// The printout of the slots: each slot shows the texts of the module it holds (the output's
// curve and points, the input's scaling, the high-voltage input's debounce and frequency) and
// no row of another module.
TEST_F(KivAnalog, ThePrintoutShowsEachSlotThroughItsModulesTexts) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  openDeviceInHostWindow();
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  const std::string page = printout();
  const auto cell = [&page](int n) { return printedCell(page, n); };
  // Slot 1, the analog output (entries 77-96): the profile's curve word 0x4004, its points.
  EXPECT_THAT(page, ::testing::HasSubstr("<td data-p=\"77_1\">Ein</td>"));
  EXPECT_THAT(page, ::testing::HasSubstr("<td data-p=\"77_4\">0.0 mA ... 24.0 mA</td>"));
  EXPECT_EQ(cell(85), "20.00 mA");
  EXPECT_EQ(cell(86), "0.01 s"); // the settling time as its field shows it (seconds, two places)
  EXPECT_EQ(cell(98), "") << "no input row in an output slot";
  // Slot 2, the analog input (entries 175-190).
  EXPECT_EQ(cell(176), "100.00 %");
  EXPECT_EQ(cell(179), "20.00 mA");
  EXPECT_THAT(page, ::testing::HasSubstr("<td data-p=\"154_1\"></td>")) << "no output row in an input slot";
  // Slot 4, the high-voltage input (entries 378-379).
  EXPECT_EQ(cell(378), "3 Perioden");
  EXPECT_EQ(cell(379), "50.00 Hz"); // as the frequency field shows it, without padding
  EXPECT_EQ(cell(147), "") << "no high-voltage row in an output slot";
  EXPECT_THAT(page, ::testing::Not(::testing::HasSubstr("[PARS_")));
}

} // namespace
