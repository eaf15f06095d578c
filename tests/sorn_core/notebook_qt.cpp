// The Sorn notebook as the Qt view shows it (offscreen, with the German words of the language
// file at two screen sizes, and with the English ones): written to screenshots/ for a look,
// every caption checked to fit.
#include "screens.h"

#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/panels/cconf.h>

namespace sorntest {
namespace {

using NotebookScreens = Core;

TEST_F(NotebookScreens, NotebookWithTheDevicePage) {
  const struct {
    int width, height;
    bool english;
  } screens[] = {{1280, 1024, false}, {1920, 1080, false}, {1280, 1024, true}};
  int bus = 3;
  for (const auto &s : screens) {
    loadWords(s.english);
    ui.setMonitor(0, 0, 0, s.width, s.height);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++);
    ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    shot(r.panel(sn::SLOT_CCONF),
         "cconf_" + std::to_string(s.width) + "x" + std::to_string(s.height) + (s.english ? "_en" : ""));
    sn::configClose(r, 1);
  }
}

} // namespace
} // namespace sorntest
