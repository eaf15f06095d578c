// Entering devices of one family as the host does when it builds its tree, headless, through
// the plug-in's exports: each record (deviceNewDevice), then the temperature unit, the date
// format and the language the host hands every new device. Rounds of N devices into a table
// the previous round emptied device by device. Built once per family (QXM_ENTRY_TYPE: the
// type code the host enters its devices with), so that the families' figures stand side by
// side; once more inside the host's window with its device menu. Counters: the resident
// memory the first round added per device (later rounds reuse what the allocator kept) and
// the time per device.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/abi/typecodes.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

#include "entry_bench.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

int address(int i) { return (i << 16) | (i % 247 + 1); }

// The host's main window with its menu bar and the device menu the drivers put theirs into.
struct HostWindow {
  int panel = 0, bar = 0, menu = 0;
} gWindow;

struct Plugin {
  qxui::test::Driver ui;
  int entered = 0;
  // withMenu: the driver starts inside the host's window and builds its device menu, as in
  // the program, so that what each entry renews of the menu is counted too.
  explicit Plugin(bool withMenu = false) {
    qxm::framework::resetDriverState();
    DeviceImports t{};
    t.GetLanguageString = [](int word, char *text) {
      std::snprintf(text, 16, "W%d", word);
      return 0;
    };
    if (!withMenu) {
      deviceInit(NewPanel(0, "QX-Manager", 0, 0, 600, 800), 0, 12, &t);
      return;
    }
    gWindow.panel = NewPanel(0, "QX-Manager", 0, 0, 600, 800);
    gWindow.bar = NewMenuBar(gWindow.panel);
    gWindow.menu = NewMenu(gWindow.bar, "Geraete", -1);
    t.ApplEvent = [](int, void *data) { return *static_cast<int *>(data) == 0 ? gWindow.panel : gWindow.bar; };
    deviceInit(gWindow.panel, 0, gWindow.menu, &t);
  }
  ~Plugin() {
    clear();
    deviceClose();
  }
  Plugin(const Plugin &) = delete;
  Plugin &operator=(const Plugin &) = delete;
  void enter(int n) {
    for (int i = 1; i <= n; ++i) {
      char description[] = "Device";
      deviceNewDevice(QXM_ENTRY_TYPE, address(i), 0, description);
      deviceSetTempUnitCode(address(i), QXM_TEMP_UNIT_CELSIUS);
      deviceSetDateFormat(address(i), QXM_DATE_FORMAT_DMY);
      deviceUpdateLanguage(address(i), 1);
    }
    entered = n;
  }
  void clear() {
    for (int i = entered; i >= 1; --i)
      deviceRemoveDevice(address(i));
    entered = 0;
  }
};

void BM_EnterDevices(benchmark::State &state) {
  Plugin plugin;
  entrybench::rounds(
      state, [&] { plugin.clear(); }, [&](int n) { plugin.enter(n); });
}
BENCHMARK(BM_EnterDevices)->Arg(247)->Unit(benchmark::kMillisecond);

void BM_EnterDevicesWithMenu(benchmark::State &state) {
  Plugin plugin(true);
  entrybench::rounds(
      state, [&] { plugin.clear(); }, [&](int n) { plugin.enter(n); });
}
BENCHMARK(BM_EnterDevicesWithMenu)->Arg(247)->Unit(benchmark::kMillisecond);

} // namespace
