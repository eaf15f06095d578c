// The float-map, LED and display pages of the Sorn notebook as the Qt view shows them, filled
// from a configured record (offscreen, German and English words): written to screenshots/ for
// a look, every caption checked to fit.
#include "screens.h"

#include <qxm/panels/display_pages.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdisplay.h>
#include <qxm/sorn/panels/cconf.h>

#include <cstring>

namespace sorntest {
namespace {

using PageScreens = Core;

// Runs one sequence per language: load the words, add a device and read its parameters, overwrite
// selected fields in the record, open the notebook, then bring each tab to the front and shoot it.
// The fields are set before the notebook opens, so its pages are filled from them.
TEST_F(PageScreens, FloatMapLedsAndDisplayFilled) {
  int bus = 3;
  for (bool english : {false, true}) {
    loadWords(english);
    ui.setMonitor(0, 0, 0, 1680, 1050);
    // Each pass gets its own address: 65539 for the first, 65540 for the second.
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++);
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    r.p.meas.netzform = 4;
    const std::uint8_t quantities[] = {1, 2, 3, 9, 10, 11, 13, 25, 26, 41};
    // Replaces just the first ten bytes; later entries keep what the read left there.
    std::memcpy(r.p.floatMap.floatMap, quantities, sizeof quantities);
    r.p.led.functionMaskA = 0x0048;
    r.p.led.functionMaskB = 0x0102;
    // 31 characters plus the terminator, so textB needs room for 32 bytes.
    std::strcpy(r.p.led.textB, "Relay 1 boiler pump feed line A");
    r.p.mean.meanType[0] = 0x10D;
    sn::SornDisplayPars &d = r.p.display;
    d.modeFlags = 0x13;
    d.line1[0] = 0x101;
    d.line2[0] = 0x109;
    d.line3[0] = 0x10D;
    d.line4[0] = 0x118;
    d.line4Meter = 0x803;
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    const int cconf = r.panel(sn::SLOT_CCONF);
    const std::string lang = english ? "_en" : "";
    SetActiveTabPage(cconf, sn::CCONF_TAB, 10);
    shot(r.panel(sn::SLOT_CFLOAT), "cfloat" + lang);
    SetActiveTabPage(cconf, sn::CCONF_TAB, 11);
    shot(r.panel(sn::SLOT_CLED), "cled" + lang);
    SetActiveTabPage(cconf, sn::CCONF_TAB, 9);
    // Order matters: i selects the tab, the slot and the file name together.
    const sn::SornPanelSlot pages[3] = {sn::SLOT_CDISPPAR, sn::SLOT_CDISPFULL, sn::SLOT_CDISPHARM};
    const char *const names[3] = {"cdisppar", "cdispfull", "cdispharm"};
    for (int i = 0; i < 3; ++i) {
      SetActiveTabPage(r.panel(sn::SLOT_CDISPLAY), sn::CDISPLAY_TAB, i);
      if (i == 1) {
        // The handler is called directly after the cell is set, before the shot.
        SetActiveTableCell(r.panel(sn::SLOT_CDISPFULL), CDISPFULL_VISIBILITY, MakePoint(1, 3));
        sn::cdispfullChangeSelectedCell(r);
      }
      shot(r.panel(pages[i]), names[i] + lang);
    }
    shot(cconf, "cconf_display" + lang);
    sn::configClose(r, 1);
  }
}

} // namespace
} // namespace sorntest
