// The Sorn I/O slot pages with their controls as the Qt view shows them (offscreen, German and
// English words of the language files): a SornX fitting with meter functions and a kinked
// inverted curve, and a SornC fitting; each tab shot on its own, every caption checked to fit.
#include "fixture.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmodule.h>
#include <qxm/sorn/panels/cconf.h>

#include "qxm/screens.h"

#include <cstring>

namespace sorntest {
namespace {

void loadWords(bool english) {
  std::string path = QXM_LANG_FILE;
  if (english)
    path.replace(path.rfind("GERMAN"), 6, "ENGLISH");
  hostWords() = qxm::test::languageWords(path);
}

using IoSlotScreens = Core;

TEST_F(IoSlotScreens, TheThreeSlotPagesOfASornXAndASornC) {
  const std::uint8_t sornX[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
  const std::uint8_t sornC[8] = {0x0B, 0x0B, 0x0B, 0x0B, 0x54, 0x54, 0xFF, 0xFF};
  const struct {
    const char *name;
    const std::uint8_t *modules;
    bool english;
  } fittings[] = {{"sornx", sornX, false}, {"sornx_en", sornX, true}, {"sornc", sornC, false}};
  int bus = 3;
  for (const auto &f : fittings) {
    loadWords(f.english);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++);
    std::memcpy(r.p.hw.modules, f.modules, 8);
    sn::cmoduleSetDefaultValue(r, -1);
    // A kinked inverted curve on I/O 2, a meter input, a meter pulse output.
    r.p.io[1].anout.measType = 277;
    const float x[3] = {0, 575, 1150}, y[3] = {20, 4, 0};
    std::memcpy(r.p.io[1].anout.x, x, sizeof x);
    std::memcpy(r.p.io[1].anout.y, y, sizeof y);
    r.p.io[1].anout.curveFlags = 2;
    r.p.io[1].anout.limitSteps = 0x21;
    r.p.io[2].digital = {2, 0x03C8, 1000, 3, 0x0A, 50}; // 1000 pulses per kWh
    r.p.io[3].digital = {2, 2048, 500, 0, 0x82, 100};
    r.p.io[4].digital = {1, 0, 1, 0, 0x81, 100};
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    const int cconf = r.panel(sn::SLOT_CCONF);
    const struct {
      int tab;
      sn::SornPanelSlot page;
      const char *name;
    } tabs[] = {{sn::TAB_IO_1_2, sn::SLOT_CIO_1_2, "cio12"},
                {sn::TAB_IO_3_4, sn::SLOT_CIO_3_4, "cio34"},
                {sn::TAB_IO_5_6, sn::SLOT_CIO_5_6, "cio56"}};
    for (const auto &t : tabs) {
      SetActiveTabPage(cconf, sn::CCONF_TAB, t.tab);
      qxm::test::screenshotChecked(r.panel(t.page), QXM_SCREENSHOT_DIR,
                                   std::string("ioslots_") + f.name + "_" + t.name);
    }
    sn::configClose(r, 1);
  }
}

} // namespace
} // namespace sorntest
