// The Kiv digital I/O pages through the host against the simulated Kiv device (unit 3, a
// digital input in slot 3 and a digital output in slot 4): a meter input with its pulse
// constant, unit and tariff, a tariff-switching input and an output pulsing that input's meter
// reach the slot blocks, the tariff mask (4300) and the meter scale words (1448) with the
// host's write and come back with the next read; the self-check on the output module's old
// firmware ends the write with the hardware-mismatch code before anything is written; the
// printout shows both slots through the driver's texts.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"

#include "qxm/host/sprach.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/digital.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <cstring>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

class KivDigitalPages : public KivHostTest {
protected:
  const char *profile() const override { return "kiv_tcpbus"; }
  int din = 0, dout = 0;
  void open() {
    openDeviceInHostWindow();
    ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
    DeviceDispParPanel(kKivType, FullAddr(0), QXM_PARAM_SET);
    const int frame = GetActivePanel();
    din = notebookPage(frame, "CDIN");
    dout = notebookPage(frame, "CDOUT");
    ASSERT_GT(din, 0);
    ASSERT_GT(dout, 0);
  }
  void set(int panel, int control, auto value) {
    ASSERT_EQ(SetCtrlVal(panel, control, value), 0);
    ASSERT_EQ(ui.commit(panel, control), 0);
  }
  void confirm() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
  }
  // The unit menu's item of a constant name.
  static int menuItem(const char *constant) {
    for (int bar = 1; bar < 256; ++bar)
      for (int id = 1; id < 600; ++id) {
        char text[64] = "";
        if (GetMenuBarAttribute(bar, id, ATTR_CONSTANT_NAME, text) >= 0 && std::string(text) == constant)
          return id;
      }
    return 0;
  }
  static int val(int panel, int control) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static std::vector<int> items(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      GetValueFromIndex(panel, ring, i, &v[static_cast<std::size_t>(i)]);
    return v;
  }
  static std::string words(std::initializer_list<long> w) {
    std::string s = "ok";
    for (long v : w)
      s += " " + std::to_string(v);
    return s;
  }
  // Channel 2 of the input counts 1000 pulses per kWh and switches tariffs; the output's
  // channel 1 pulses that meter (I/O meter 8, list value 8014) 10 times per kWh.
  void setMeterAndItsPulseOutput() {
    set(din, CDIN_ID_FUNC2, 2);
    const int wh = menuItem("WH");
    ASSERT_GT(wh, 0);
    ui.script().choosePopupMenuItem(wh);
    ASSERT_EQ(ui.commit(din, CDIN_ID_UNIT2), 0);
    EXPECT_TRUE(ui.script().empty());
    set(din, CDIN_ID_V2, 3);
    set(din, CDIN_ID_METER2, 1000.0f);
    set(din, CDIN_ID_TARIFF2, 1);
    EXPECT_THAT(items(dout, CDOUT_ID_METER1), testing::Contains(8014));
    set(dout, CDOUT_ID_FUNCTION1, 1);
    set(dout, CDOUT_ID_METER1, 8014);
    set(dout, CDOUT_ID_PULSE1, 10.0);
  }
  static std::pair<long, long> floatWords(float f) {
    std::uint16_t half[2];
    std::memcpy(half, &f, sizeof half);
    return {half[0], half[1]};
  }
};

TEST_F(KivDigitalPages, InputsAndOutputsAreWrittenAndReadBack) {
  open();
  ASSERT_NO_FATAL_FAILURE(setMeterAndItsPulseOutput());
  // Channel 3 of the input switches the device's tariff.
  set(din, CDIN_ID_FUNC3, 6);
  confirm();
  ASSERT_GE(DeviceSetParsData(kKivType, FullAddr(0)), 0);

  // Slot 3's channel 2 (registers 2466-2471): kWh, 1.0 per Wh, scale 3, byte pair untouched,
  // 20 ms minimum pulse length; channel 3's flags (2477): tariff and status bits, 20 ms.
  const auto one = floatWords(1.0f);
  EXPECT_EQ(regs(3, 2466, 6), words({968 | 0x1800, one.first, one.second, 3, 0, 20}));
  EXPECT_EQ(regs(3, 2477, 1), words({0x0514}));
  EXPECT_EQ(regs(3, 4300, 2), words({1 << 7, 0}));
  EXPECT_EQ(regs(3, 1448, 12), words({0, 0, 0, 0, 0, 0, 1, 3, 1, 0, 0, 0}));
  // Slot 4's channel 1 (2480-2485): I/O meter (8, 14), 0.01 pulses per Wh, 1 ms, a meter output.
  const auto rate = floatWords(0.01f);
  EXPECT_EQ(regs(3, 2480, 6), words({0, 8, 14, rate.first, rate.second, 0x0201}));

  // A second read shows them again (the panels scribbled on first).
  SetCtrlVal(din, CDIN_ID_FUNC2, 0);
  SetCtrlVal(din, CDIN_ID_METER2, 5.0f);
  SetCtrlVal(dout, CDOUT_ID_METER1, 0);
  ASSERT_EQ(DeviceGetParsData(kKivType, FullAddr(0)), 0);
  EXPECT_EQ(val(din, CDIN_ID_FUNC2), 2);
  EXPECT_EQ(val(din, CDIN_ID_FUNC3), 6);
  EXPECT_EQ(val(din, CDIN_ID_V2), 3);
  float constant = 0;
  GetCtrlVal(din, CDIN_ID_METER2, &constant);
  EXPECT_FLOAT_EQ(constant, 1000.0f);
  EXPECT_EQ(val(din, CDIN_ID_TARIFF2), 1);
  EXPECT_EQ(val(dout, CDOUT_ID_FUNCTION1), 1);
  EXPECT_EQ(val(dout, CDOUT_ID_METER1), 8014);
  double shown = 0;
  GetCtrlVal(dout, CDOUT_ID_PULSE1, &shown);
  EXPECT_NEAR(shown, 10.0, 1e-4);
  std::string unit;
  GetCtrlVal(dout, CDOUT_ID_STRU1, &unit);
  EXPECT_THAT(unit, testing::EndsWith("/ kWh"));
}

// The printout's slot sections show the digital modules through the driver's texts: slot 3's
// input channels their unit, pulse constant and signal type, slot 4's output channels the
// meter they pulse, the pulse rate with the meter's unit and the output word.
TEST_F(KivDigitalPages, ThePrintoutShowsTheDigitalSlotsThroughTheirTexts) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
  open();
  ASSERT_NO_FATAL_FAILURE(setMeterAndItsPulseOutput());
  const std::string page = printout();
  const auto cell = [&page](int n) { return printedCell(page, n); };
  // Slot 3, the input (entries 269-280): channel 1 a state input, channel 2 the meter input.
  EXPECT_EQ(cell(272), "20 ms, Zustandswechsel, fallend") << "the type ring's word 1564 and word 565";
  EXPECT_EQ(cell(273), "kWh");
  EXPECT_EQ(cell(274), "1000.00 / kWh") << "as the page shows it: 1000 per kWh (the channel holds 1 per Wh)";
  EXPECT_EQ(cell(276), "20 ms, Impuls, fallend");
  EXPECT_EQ(cell(283), "") << "no output row in an input slot";
  EXPECT_EQ(cell(252), "") << "no analog row in a digital slot";
  // Slot 4, the output (entries 360-373): channel 1 pulses that meter, 10 per kWh, printed as
  // its field shows it (the channel holds it per Wh).
  EXPECT_EQ(cell(360), "Meter8");
  EXPECT_EQ(cell(362), "10.00 Impulse / kWh");
  EXPECT_EQ(cell(363), "1 ms, Impuls");
  EXPECT_EQ(cell(368), "1 ms, Zustands\xC3\xA4nderung") << "channel 2's output word, whatever its function";
  EXPECT_EQ(cell(346), "") << "no input row in an output slot";
  EXPECT_THAT(page, testing::HasSubstr("<td data-p=\"77_4\">0.0 mA ... 24.0 mA</td>"))
      << "slot 1 keeps its analog texts";
  EXPECT_THAT(page, testing::Not(testing::HasSubstr("[PARS_")));
}

TEST_F(KivDigitalPages, TheSelfCheckOnAnOldOutputModuleEndsTheWrite) {
  open();
  // The profile's output module reports firmware 1.00; the self-check needs 1.02.
  EXPECT_EQ(regs(3, 12, 1), "ok 256");
  set(dout, CDOUT_ID_FUNCTION3, 2);
  confirm();
  sim->clearLog();
  EXPECT_EQ(DeviceSetParsData(kKivType, FullAddr(0)), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_THAT(transactions([](int fc, int) { return fc == 16 || fc == 6; }), testing::IsEmpty());
}

} // namespace
