// The Kiv measured-values page in the real host with KivTreiber.so against the simulated Kiv
// device over the TCP plug-in: opened through the host (0x101), START and two ticks of 2 s read
// registers 99-186 and 189, the phasor diagram is drawn, the connection check finds the
// simulated four-wire system sound, the samples travel through a measured-value file, and a
// device that stops answering stops the page.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "kiv_pages_host.h"
#include "qxm/host/err.h"
#include "qxm/kiv/panels/vmeas.h"
#include "qxm/kiv/panels/vminmax.h"

#include <qxm/abi/errors.h>
#include <qxm/ui/kinddata.h>

#include <algorithm>
#include <string>

using namespace qxm::host;
namespace kv = qxm::kiv;

namespace {

constexpr int kPage = 0x101;

class KivMeasPage : public KivPageTest {
protected:
  int timerOn(int panel) {
    int on = -1;
    GetCtrlAttribute(panel, kv::VMEAS_ID_TIMER, ATTR_ENABLED, &on);
    return on;
  }
  int open() {
    DeviceDispParPanel(kKivType, FullAddr(0), kPage);
    return GetActivePanel();
  }
  // The labels the last drawing put on the canvas.
  std::vector<std::string> canvasTexts(int panel) {
    std::vector<std::string> out;
    for (const auto &op : qxui::findControl(panel, kv::VMEAS_ID_VECTOR, nullptr)->as<qxui::CanvasData>()->ops)
      if (op.kind == qxui::CanvasOp::Kind::Text)
        out.push_back(op.text);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(KivMeasPage, ReadDrawCheckSaveLoadAndASilentDevice) {
  openDevice();
  int panel = open();
  ASSERT_GT(panel, 0);
  int visible = 0;
  GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VMEAS_ID_START), 0);
  EXPECT_EQ(timerOn(panel), 1);
  EXPECT_EQ(samples(kPage), 1);
  const double first = value(panel, kv::VMEAS_ID_U1N);
  ui.advance(2.0);
  ui.advance(2.0);
  EXPECT_EQ(samples(kPage), 3);
  // Two transactions per tick: 88 registers at 99, one at 189.
  EXPECT_EQ(requests(3, 99, 88), 3);
  EXPECT_EQ(requests(3, 189, 1), 3);
  // The profile's reference is 480 V / 6 A (ranges of 400 V / 5 A transformers): volts and
  // amperes with two and three decimals, kilowatts.
  EXPECT_EQ(text(panel, kv::VMEAS_ID_UU1N), "V");
  EXPECT_EQ(text(panel, kv::VMEAS_ID_UI1), "A");
  EXPECT_EQ(text(panel, kv::VMEAS_ID_UP), "kW");
  const double third = value(panel, kv::VMEAS_ID_U1N);
  EXPECT_GE(third, 225.0);
  EXPECT_LE(third, 235.0);
  EXPECT_NE(first, third);
  EXPECT_GE(value(panel, kv::VMEAS_ID_I2), 4.7);
  EXPECT_LE(value(panel, kv::VMEAS_ID_I2), 5.3);
  EXPECT_NEAR(value(panel, kv::VMEAS_ID_P), 3.105, 1e-6);
  EXPECT_NEAR(value(panel, kv::VMEAS_ID_PF1), 0.9, 1e-6);
  const std::string f = text(panel, kv::VMEAS_ID_F);
  EXPECT_GE(std::stod(f), 49.98);
  EXPECT_LE(std::stod(f), 50.02);
  EXPECT_NE(text(panel, kv::VMEAS_ID_DATE), "");
  // The phasor diagram: the triangle and three voltage and three current arrows.
  EXPECT_EQ(canvasTexts(panel), (std::vector<std::string>{"I1", "I2", "I3", "U1", "U12", "U2", "U23", "U3", "U31"}));
  // The connection check switched on: the simulated system is sound.
  SetCtrlVal(panel, kv::VMEAS_ID_ANSCHL, 1);
  ui.commit(panel, kv::VMEAS_ID_ANSCHL);
  EXPECT_EQ(integer(panel, kv::VMEAS_ID_KLED), 0);
  int ok = 0;
  GetCtrlAttribute(panel, kv::VMEAS_ID_SOK, ATTR_VISIBLE, &ok);
  EXPECT_EQ(ok, 1);

  ui.commit(panel, kv::VMEAS_ID_STOP);
  EXPECT_EQ(timerOn(panel), 0);
  const std::string file = (folder / "kiv_meas.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kPage, file.c_str()), 0);
  ui.commit(panel, kv::VMEAS_ID_CLOSE);

  // Loaded back: the same samples, the newest one shown.
  panel = open();
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, kv::VMEAS_ID_START), 0); // a fresh history of one sample
  ui.commit(panel, kv::VMEAS_ID_STOP);
  EXPECT_EQ(samples(kPage), 1);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(kPage), 3);
  EXPECT_DOUBLE_EQ(value(panel, kv::VMEAS_ID_U1N), third);

  // The device falls silent: the next tick stops the page, the samples stay and the host shows
  // the error.
  static int shown = 0;
  shown = 0;
  errInstallSprachPopup([](int code, int, const char *) { shown = code; });
  ASSERT_EQ(ui.commit(panel, kv::VMEAS_ID_START), 0);
  ASSERT_EQ(timerOn(panel), 1);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(sim->command("fault 3,hold,99,silent"), "ok");
  ui.advance(2.0);
  EXPECT_EQ(timerOn(panel), 0);
  EXPECT_EQ(samples(kPage), 1);
  EXPECT_LT(shown, 0);
  errInstallSprachPopup(nullptr);
}

// The min/max page (0x201): START reads the 168 registers at 499, a tick of 10 s reads them
// again; URESMAX and FRES ticked and RESET write the 42 coils at 499 in one request, and the
// next tick shows those extremes cleared while the others stay.
TEST_F(KivMeasPage, MinMaxReadResetAndClearedSlots) {
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), 0x201);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  // A new panel shows blanks in the date and time fields.
  EXPECT_EQ(text(panel, kv::VMINMAX_ID_U12MAXD), " ");
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VMINMAX_ID_START), 0);
  ui.advance(10.0);
  EXPECT_EQ(samples(0x201), 2);
  EXPECT_EQ(requests(3, 499, 125) + requests(3, 499, 168), 2);
  EXPECT_EQ(text(panel, kv::VMINMAX_ID_UU), "V");
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_U12MAX), 419.0, 1e-9);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_FMAX), 50.08, 1e-4);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_U1NMIN), 219.0, 1e-9);
  EXPECT_NE(text(panel, kv::VMINMAX_ID_U12MAXD), "---");

  SetCtrlVal(panel, kv::VMINMAX_ID_URESMAX, 1);
  SetCtrlVal(panel, kv::VMINMAX_ID_FRES, 1);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VMINMAX_ID_RESET), 0);
  EXPECT_EQ(requests(15, 499, 42), 1);
  // The payload: a set coil for each of slots 0-7 (the voltage maxima), 29 and 41 (the
  // frequency's extremes), every other coil clear. Each coil clears its slot's stamp and value
  // in the device (and then itself): exactly those slots are zero now.
  const std::vector<long> block = words(500, 168);
  ASSERT_EQ(block.size(), 168u);
  for (int k = 0; k < 42; ++k) {
    const bool reset = k < 8 || k == 29 || k == 41;
    EXPECT_EQ(block[2 * k] == 0 && block[2 * k + 1] == 0, reset) << "stamp " << k;
    EXPECT_EQ(block[84 + 2 * k] == 0 && block[84 + 2 * k + 1] == 0, reset) << "value " << k;
  }
  EXPECT_EQ(integer(panel, kv::VMINMAX_ID_URESMAX), 0);
  EXPECT_EQ(integer(panel, kv::VMINMAX_ID_FRES), 0);
  ui.advance(10.0);
  EXPECT_EQ(samples(0x201), 3);
  // Slots 0-7, 29 and 41 cleared: value 0, no stamp; the minima of the voltages stay.
  EXPECT_EQ(value(panel, kv::VMINMAX_ID_U12MAX), 0.0);
  EXPECT_EQ(text(panel, kv::VMINMAX_ID_U12MAXD), "---");
  EXPECT_EQ(value(panel, kv::VMINMAX_ID_FMAX), 0.0);
  EXPECT_EQ(value(panel, kv::VMINMAX_ID_FMIN), 0.0);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_U1NMIN), 219.0, 1e-9);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_I2MAX), 5.5, 1e-4);
}

// Protection on and a user who may do everything but reset extremes: RESET asks for the login,
// is refused with the host's message, writes no coil, and the ticked boxes and the values stay.
class KivMinMaxWithoutTheRight : public KivMeasPage {
protected:
  const char *profile() const override { return "kiv_no_minmax"; }
};

TEST_F(KivMinMaxWithoutTheRight, TheResetIsRefusedAndNothingIsWritten) {
  openDeviceInHostWindow(); // the login popup opens over the host's window
  DeviceDispParPanel(kKivType, FullAddr(0), 0x201);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, kv::VMINMAX_ID_START), 0);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_U12MAX), 419.0, 1e-9);
  static int shown = 0;
  shown = 0;
  errInstallSprachPopup([](int code, int, const char *) { shown = code; });
  SetCtrlVal(panel, kv::VMINMAX_ID_URESMAX, 1);
  sim->clearLog();
  login("kolb6", "kolb6");
  ASSERT_EQ(ui.commit(panel, kv::VMINMAX_ID_RESET), 0);
  EXPECT_TRUE(ui.script().empty()); // the login popup showed and was answered
  EXPECT_EQ(transactions([](int fc, int) { return fc == 15 || fc == 5; }), std::vector<std::string>{});
  EXPECT_EQ(regs(3, 500, 2), "ok " + std::to_string(1765000000 & 0xFFFF) + " " + std::to_string(1765000000 >> 16));
  EXPECT_EQ(shown, QXM_ERR_ACCESS_DENIED);
  errInstallSprachPopup(nullptr);
  EXPECT_EQ(integer(panel, kv::VMINMAX_ID_URESMAX), 1);
  ui.advance(10.0);
  EXPECT_NEAR(value(panel, kv::VMINMAX_ID_U12MAX), 419.0, 1e-9);
}

} // namespace
