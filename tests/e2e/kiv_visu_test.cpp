// The Kiv free-values page in the real host with KivTreiber.so against a simulated Kiv device
// over the TCP plug-in: the page is opened through the host, START reads and the timer reads
// every 3 s; the samples are saved as a measured-value file and loaded back; a device that
// stops answering stops the page on the next tick.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/kiv/panels/vfloat.h"
#include "qxm/kiv/panels/vminmax.h"
#include "qxm/kiv/panels/vmeas.h"
#include "qxm/kiv/panels/vmeters.h"

#include "float_page.h"

#include <qxm/abi/errors.h>

#include <string>

using namespace qxm::host;
namespace kv = qxm::kiv;

namespace {

class KivVisu : public FloatPageTest<KivHostTest> {
protected:
  static_assert(kv::VFLOAT_ID_DATE == kDate && kv::VFLOAT_ID_STOP == kStop && kv::VFLOAT_ID_START == kStart &&
                kv::VFLOAT_ID_CLOSE == kClose && kv::VFLOAT_ID_TIMER == kTimer && kv::VFLOAT_ID_TABLE == kTable);
  const char *profile() const override { return "kiv_free_values"; }
};

TEST_F(KivVisu, FreeValuesReadSaveLoadAndASilentDevice) {
  int panel = 0;
  ASSERT_NO_FATAL_FAILURE(openShown(panel));
  // Before any START: the map the parameter-set read brought, value 0, "---" for the time.
  // At the profile's 20 kV primary the voltages show in kV and the powers in kW.
  EXPECT_EQ(cellText(panel, 3, 1), "kV");
  EXPECT_EQ(cellText(panel, 3, 7), "kW");
  EXPECT_EQ(cell(panel, 7), 0.0);
  EXPECT_EQ(text(panel, kDate), "---");

  double first = 0;
  ASSERT_NO_FATAL_FAILURE(startAndTickTwice(panel, first));
  // One transaction per tick: 120 registers from 5999.
  int windowReads = 0;
  for (const std::string &line : sim->log())
    windowReads += line.find(" 3 5999 120") != std::string::npos;
  EXPECT_EQ(windowReads, 3);
  // Fixed entries as the registers hold them divided by their prefix (S 173,300 VA as
  // 173.3 kVA); the moving voltages within their bands in kV, different between samples and
  // phases; P in kW within its band; the group-2 mean of P named as a mean, in kW.
  EXPECT_NEAR(cell(panel, 11), 173.3, 1e-3);
  EXPECT_NEAR(cell(panel, 9), 155.0, 1e-3);
  EXPECT_EQ(cellText(panel, 3, 9), "kW");
  EXPECT_NE(cellText(panel, 1, 9), cellText(panel, 1, 7));
  EXPECT_GE(cell(panel, 7), 150.0);
  EXPECT_LE(cell(panel, 7), 170.0);
  double third = 0;
  expectTheVoltagesMoved(panel, first, third);

  // Loaded back: the same samples, the newest one shown.
  ASSERT_NO_FATAL_FAILURE(expectSavedSamplesComeBack(panel, "kiv_free_values.txt", 9, third));

  // The device falls silent: the next tick stops the page, the samples stay and the host shows
  // the error.
  expectASilentDeviceStopsThePage(panel, 5999);
}

// The demo device's values fit its 20 kV / 100 V and 5 A / 5 A transformers: the measured
// values read 11.5 kV to neutral and 5 A, the connection check finds the system sound, and
// the extremes lie near the readings, in kV.
TEST_F(KivVisu, TheDemoDevicesValuesAreOnThePrimarySide) {
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), 0x101);
  const int meas = GetActivePanel();
  ASSERT_GT(meas, 0);
  ASSERT_EQ(ui.commit(meas, kv::VMEAS_ID_START), 0);
  EXPECT_EQ(text(meas, kv::VMEAS_ID_UU1N), "kV");
  EXPECT_NEAR(value(meas, kv::VMEAS_ID_U1N), 11.547, 0.3);
  EXPECT_NEAR(value(meas, kv::VMEAS_ID_U12), 20.0, 0.5);
  EXPECT_NEAR(value(meas, kv::VMEAS_ID_I1), 5.0, 0.5);
  EXPECT_NEAR(value(meas, kv::VMEAS_ID_P), 160.0, 20.0); // kW
  SetCtrlVal(meas, kv::VMEAS_ID_ANSCHL, 1);
  ui.commit(meas, kv::VMEAS_ID_ANSCHL);
  EXPECT_EQ(integer(meas, kv::VMEAS_ID_KLED), 0);
  int ok = 0;
  GetCtrlAttribute(meas, kv::VMEAS_ID_SOK, ATTR_VISIBLE, &ok);
  EXPECT_EQ(ok, 1);
  ui.commit(meas, kv::VMEAS_ID_CLOSE);
  DeviceDispParPanel(kKivType, FullAddr(0), 0x201);
  const int minmax = GetActivePanel();
  ASSERT_GT(minmax, 0);
  ASSERT_EQ(ui.commit(minmax, kv::VMINMAX_ID_START), 0);
  EXPECT_EQ(text(minmax, kv::VMINMAX_ID_UU), "kV");
  EXPECT_NEAR(value(minmax, kv::VMINMAX_ID_U12MAX), 20.95, 1e-3);
  EXPECT_NEAR(value(minmax, kv::VMINMAX_ID_U1NMIN), 10.95, 1e-3);
}

// The demo device's I/O meters each show a unit: the analog inputs' power and flow meters
// count Wh and l, the pulse inputs kWh and kVarh at their exponent 1; no line shows a prefix
// without a unit, and the state input has no meter line.
TEST_F(KivVisu, EveryMeterOfTheDemoDeviceShowsItsUnit) {
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), 0x501);
  const int meters = GetActivePanel();
  ASSERT_GT(meters, 0);
  ASSERT_EQ(ui.commit(meters, kv::VMETERS_ID_START), 0);
  const struct {
    int value, unit;
    const char *text;
  } lines[] = {
      {kv::VMETERS_ID_E21HT, kv::VMETERS_ID_UE21HT, " Wh"},
      {kv::VMETERS_ID_E22HT, kv::VMETERS_ID_UE22HT, " l"},
      {kv::VMETERS_ID_E31HT, kv::VMETERS_ID_UE31HT, "kWh"},
      {kv::VMETERS_ID_E32HT, kv::VMETERS_ID_UE32HT, "kVarh"},
  };
  for (const auto &l : lines) {
    SCOPED_TRACE(l.text);
    int shown = 0;
    GetCtrlAttribute(meters, l.value, ATTR_VISIBLE, &shown);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text(meters, l.unit), l.text);
  }
  int stateInput = -1;
  GetCtrlAttribute(meters, kv::VMETERS_ID_E33HT, ATTR_VISIBLE, &stateInput);
  EXPECT_EQ(stateInput, 0);
  ui.commit(meters, kv::VMETERS_ID_CLOSE);
}

} // namespace
