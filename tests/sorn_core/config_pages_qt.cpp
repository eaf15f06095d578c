// The measurement and meter pages of the Sorn notebook as the Qt view shows them (offscreen,
// German words at two screen sizes and the English ones), filled from a SornX with a few
// meters: written to screenshots/ for a look, every caption checked to fit.
#include "screens.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cmeters.h>

namespace sorntest {
namespace {

// The fake SornX holds the delivery measurement block on a 20 kV network and five meters.
void configureDevice() {
  sn::SornMeasPars m = sn::cmeasDefaultValues;
  m.netzform = 4;
  m.uPrim = 20000;
  m.uSec = 100;
  m.uSecMax = 120;
  m.iPrim = 400;
  device().set(4000, &m, sizeof m);
  const std::uint16_t types[5] = {0x10D, 0x10E, 0x111, 0x109, 0x115};
  device().set(5000, types, sizeof types);
  const std::uint8_t attrs[5] = {0x12, 0x21, 0x81, 0xF0, 0xF3};
  device().set(5032, attrs, sizeof attrs);
  const std::int16_t exps[5] = {-3, 0, 2, 4, 9};
  device().set(250, exps, sizeof exps);
}

using ConfigPageScreens = Core;

TEST_F(ConfigPageScreens, MeasurementAndMeterPages) {
  const struct {
    int width, height;
    bool english;
  } screens[] = {{1280, 1024, false}, {1920, 1080, false}, {1280, 1024, true}};
  configureDevice();
  int bus = 3;
  for (const auto &s : screens) {
    loadWords(s.english);
    ui.setMonitor(0, 0, 0, s.width, s.height);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++);
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    const int cconf = r.panel(sn::SLOT_CCONF);
    const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height) + (s.english ? "_en" : "");
    SetActiveTabPage(cconf, sn::CCONF_TAB, sn::TAB_MEAS);
    shot(cconf, "cmeas_" + size);
    SetActiveTabPage(cconf, sn::CCONF_TAB, sn::TAB_METERS);
    shot(cconf, "cmetera_" + size);
    SetActiveTabPage(r.panel(sn::SLOT_CMETERS), sn::CMETERS_TAB, 1);
    shot(cconf, "cmeterb_" + size);
    sn::configClose(r, 1);
  }
}

} // namespace
} // namespace sorntest
