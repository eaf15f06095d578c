// A Kiv device whose fitting and network form changed between two reads, through the real host
// against the simulator: the lists its display and logger pages built at the first read show,
// after the second, the items of a device of that fitting whose pages are filled for the
// first time.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"

// Only the generated id constants of the pages: the ids the layer hands out.
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/model.h>

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

// Device A (unit 3) of the main profile, device B (unit 4) fitted as kiv_hvin.prof: a
// high-voltage input, an empty slot, an analog and a digital input, one display.
class KivRefitLists : public KivHostTest {
protected:
  std::vector<std::string> devices() const override { return {"--device", "3=kiv", "--device", "4=kiv_hvin"}; }

  // The page of a builder name in the notebook of the frame shown last (for the display, the
  // first display's page).
  static int page(const char *name) {
    int found = 0;
    for (int p : qxui::panelHandles()) {
      std::string n;
      GetPanelAttribute(p, ATTR_CONSTANT_NAME, &n);
      if (n == name && (n != "CDISPLAY" || integer(p, CDISPLAY_ID_DISPLAYTYPE) == 0))
        found = p;
    }
    return found;
  }
  // Reads the device of bus index i and shows its notebook; the display and logger lists by
  // ring.
  std::map<std::string, std::vector<std::string>> readAndShow(int i) {
    select(i);
    EXPECT_EQ(DeviceGetParsData(kKivType, FullAddr(i)), 0);
    DeviceDispParPanel(kKivType, FullAddr(i), QXM_PARAM_SET);
    const int display = page("CDISPLAY"), logger = page("CLOGGER");
    EXPECT_GT(display, 0);
    EXPECT_GT(logger, 0);
    std::map<std::string, std::vector<std::string>> lists;
    const int lines[] = {CDISPLAY_ID_ZEILE1, CDISPLAY_ID_ZEILE2, CDISPLAY_ID_ZEILE3,
                         CDISPLAY_ID_ZEILE4, CDISPLAY_ID_ZEILE5, CDISPLAY_ID_ZEILE6};
    for (int l = 0; l < 6; ++l)
      lists["display line " + std::to_string(l + 1)] = ringItems(display, lines[l]);
    const int minMax[] = {CLOGGER_ID_MINMAX1, CLOGGER_ID_MINMAX2, CLOGGER_ID_MINMAX3,
                          CLOGGER_ID_MINMAX4, CLOGGER_ID_MINMAX5, CLOGGER_ID_MINMAX6};
    for (int m = 0; m < 6; ++m)
      lists["logger min/max " + std::to_string(m + 1)] = ringItems(logger, minMax[m]);
    return lists;
  }
};

TEST_F(KivRefitLists, ListsBuiltAtTheFirstReadShowTheNewFittingsItemsAfterTheNext) {
  ASSERT_NO_FATAL_FAILURE(enterBusDevices());
  ASSERT_EQ(systemBusInfo.count, 2);
  // Register 2200: the network form in the low byte (0: three-wire balanced), flags 0x08 above.
  ASSERT_EQ(sim->command("set 4 hold 2199 2048"), "ok");
  const auto fresh = readAndShow(1);

  const auto first = readAndShow(0);
  // A is refitted as B and measures B's network: B's identification and I/O direction word.
  ASSERT_EQ(sim->command("set 3 hold 0 69 17218 257"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 15 0"), "ok");
  ASSERT_EQ(sim->command("set 3 hold 2199 2048"), "ok");
  const auto refitted = readAndShow(0);

  EXPECT_NE(first.at("display line 1"), refitted.at("display line 1")) << "the change shows in no list";
  EXPECT_NE(first.at("logger min/max 1"), refitted.at("logger min/max 1")) << "the change shows in no list";
  for (const auto &[ring, want] : fresh) {
    EXPECT_FALSE(want.empty()) << ring;
    EXPECT_EQ(refitted.at(ring), want) << ring;
  }
}

} // namespace
