// The Sorn float-list page in the real host with SornSTreiber.so against a simulated SornX
// over the TCP plug-in: the page is opened through the host, START reads and the timer reads
// every 3 s; the samples are saved as a measured-value file and loaded back; a device that
// stops answering stops the page on the next tick.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/sorn/panels/vfloat.h"
#include "sorn_host.h"

#include "float_page.h"

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

class SornVisu : public FloatPageTest<SornHostTest> {
protected:
  static_assert(sn::VFLOAT_ID_DATE == kDate && sn::VFLOAT_ID_STOP == kStop && sn::VFLOAT_ID_START == kStart &&
                sn::VFLOAT_ID_CLOSE == kClose && sn::VFLOAT_ID_TIMER == kTimer && sn::VFLOAT_ID_TABLE == kTable);
  const char *profile() const override { return "sorn_float"; }
};

TEST_F(SornVisu, FloatListReadSaveLoadAndASilentDevice) {
  int panel = 0;
  ASSERT_NO_FATAL_FAILURE(openShown(panel));
  // Before any START: the map the parameter-set read brought, value 0, "---" for the time and
  // for the unused slots. At the profile's 20 kV primary the voltages show in kV.
  EXPECT_EQ(cellText(panel, 3, 1), "kV");
  EXPECT_EQ(cell(panel, 1), 0.0);
  EXPECT_EQ(cellText(panel, 1, 5), "---");
  EXPECT_EQ(text(panel, kDate), "---");

  double first = 0;
  ASSERT_NO_FATAL_FAILURE(startAndTickTwice(panel, first));
  // One transaction per tick: 120 registers from 699.
  EXPECT_EQ(requests(3, 699, 120), 3);
  // The fixed slot as its register holds it divided by its prefix; the moving ones within
  // their band in kV, different between samples and slots.
  EXPECT_NEAR(cell(panel, 4), 12.345, 1e-4);
  double third = 0;
  expectTheVoltagesMoved(panel, first, third);

  // Loaded back: the same samples, the newest one shown.
  ASSERT_NO_FATAL_FAILURE(expectSavedSamplesComeBack(panel, "sorn_float_list.txt", 1, third));

  // The device falls silent: the next tick stops the page, the samples stay and the host shows
  // the error.
  expectASilentDeviceStopsThePage(panel, 699);
}

} // namespace
