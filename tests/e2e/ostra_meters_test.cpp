// The Ostra meters page in the real host with OstraTreiber.so against a simulated Ostra device
// over the TCP plug-in: readings every 5 s with their prefixes and operating hours, a set of
// one free meter (read, then both blocks written), a reset of one line, the tariff toggle, and
// the history saved as a measured-value file and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "ostra_host.h"
#include "qxm/ostra/panels/vmeters.h"

#include <qxm/abi/errors.h>
#include <qxm/ui/eventloop.h>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace qxm::host;

namespace {

constexpr int kPage = 0x501;

class OstraMeters : public OstraHostTest {
protected:
  int samples() { return OstraHostTest::samples(kPage); }
  // Simulator transactions "fc address count" in order.
  std::vector<std::string> bus() {
    return transactions([](int, int addr) { return addr >= 19 && addr < 1700; });
  }
  // The simulator's counters move with real time.
  static void letCountersMove() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }
};

TEST_F(OstraMeters, ReadSetResetToggleSaveAndLoad) {
  openDevice();

  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  int pi = 0, pf = 0, ph = 0;
  GetPanelHandleFromTabPage(panel, VMETERS_ID_TAB, 0, &pi);
  GetPanelHandleFromTabPage(panel, VMETERS_ID_TAB, 1, &pf);
  GetPanelHandleFromTabPage(panel, VMETERS_ID_TAB, 2, &ph);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, VMETERS_ID_START), 0);
  EXPECT_EQ(samples(), 1);
  EXPECT_THAT(bus(), testing::IsSupersetOf({"3 1539 35", "3 1579 50", "3 1649 8"}));
  const double pin = value(pi, VMETERINT_ID_PINHT), free6 = value(pf, VMETERFREE_ID_E6HT);
  EXPECT_EQ(text(pi, VMETERINT_ID_UPINHT), "kWh");
  EXPECT_EQ(text(pf, VMETERFREE_ID_UE6HT), "kWh");
  EXPECT_EQ(text(pf, VMETERFREE_ID_UE2HT), " Wh"); // no prefix: the catalogue's blank
  letCountersMove();
  sim->clearLog();
  ui.advance(5.0);
  letCountersMove();
  ui.advance(5.0);
  EXPECT_EQ(samples(), 3);
  // Three transactions a tick: 35, 50 and 8 registers.
  EXPECT_EQ(bus().size(), 6u);
  EXPECT_GT(value(pi, VMETERINT_ID_PINHT), pin);
  EXPECT_GT(value(pf, VMETERFREE_ID_E6HT), free6);
  const int seconds =
      3600 * integer(ph, VHOURS_ID_DURH) + 60 * integer(ph, VHOURS_ID_DURM) + integer(ph, VHOURS_ID_DURS);
  EXPECT_GE(seconds, 1);
  EXPECT_LT(integer(ph, VHOURS_ID_DURS), 60);

  // Set free meter I/O 6 (no login needed on this device): read, then both blocks written.
  ui.click(pf, VMETERFREE_ID_E6HT);
  EXPECT_EQ(integer(pf, VMETERFREE_ID_SE6), 1);
  ui.setValue(pf, VMETERFREE_ID_E6HT, 50.0);
  ui.setValue(pf, VMETERFREE_ID_E6LT, 1.0);
  sim->clearLog();
  ui.commit(panel, VMETERS_ID_METERSET);
  EXPECT_THAT(bus(), testing::ElementsAre("3 1539 35", "3 1579 50", "16 1539 35", "16 1579 50"));
  EXPECT_EQ(integer(pf, VMETERFREE_ID_SE6), 0);
  ui.advance(5.0);
  EXPECT_GE(value(pf, VMETERFREE_ID_E6HT), 50.0);
  EXPECT_LT(value(pf, VMETERFREE_ID_E6HT), 50.5);

  // Reset the active-energy import line: one coil group; the next tick counts from 0.
  ui.setValue(pi, VMETERINT_ID_RPIN, 1);
  sim->clearLog();
  ui.commit(panel, VMETERS_ID_METERRESET);
  EXPECT_THAT(bus(), testing::Contains("15 1459 24"));
  ui.advance(5.0);
  EXPECT_LT(value(pi, VMETERINT_ID_PINHT), 1.0);
  EXPECT_EQ(integer(pi, VMETERINT_ID_RPIN), 0);

  // The tariff toggle: the lamps swap with the next reading.
  EXPECT_EQ(integer(panel, VMETERS_ID_LEDHT), 1);
  sim->clearLog();
  ui.commit(panel, VMETERS_ID_TOGGLETARIFF);
  const auto writes = bus();
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_NE(writes[0].find(" 1628 1"), std::string::npos);
  ui.advance(5.0);
  EXPECT_EQ(integer(panel, VMETERS_ID_LEDHT), 0);
  EXPECT_EQ(integer(panel, VMETERS_ID_LEDLT), 1);

  // The history saved and loaded back.
  ui.commit(panel, VMETERS_ID_STOP);
  const int saved = samples();
  const double shown = value(pi, VMETERINT_ID_QINDHT);
  const std::string file = (folder / "meters.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(4, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, VMETERS_ID_START), 0);
  ui.commit(panel, VMETERS_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(4, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(), saved);
  EXPECT_DOUBLE_EQ(value(pi, VMETERINT_ID_QINDHT), shown);
}

// A count typed on the keyboard: while the field holds the focus the readings leave it be,
// whatever the device counts meanwhile; left with Tab or Return the count is entered, marks
// its line and is what Set writes. Leaving a field without typing marks nothing, and its line
// goes on following the device.
TEST_F(OstraMeters, ACountTypedOnTheKeyboardStaysAndIsWhatSetWrites) {
  openDevice();
  DeviceDispParPanel(4, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  const int pi = tabPage(panel, VMETERS_ID_TAB, 0), pf = tabPage(panel, VMETERS_ID_TAB, 1);
  ASSERT_EQ(ui.commit(panel, VMETERS_ID_START), 0);
  // Both lines count tens of Wh (exponent 1) and show kWh.
  struct Line {
    const char *name;
    int page, value, set, reg; // reg: the first register of the high-tariff count
  };
  const Line lines[] = {{"free meter I/O 6", pf, VMETERFREE_ID_E6HT, VMETERFREE_ID_SE6, 1542},
                        {"internal active import", pi, VMETERINT_ID_PINHT, VMETERINT_ID_SPIN, 1580}};
  const int leaves[] = {VAL_TAB_VKEY, VAL_ENTER_VKEY};
  const auto setCount = [&](int reg, long count) {
    const std::string at = std::to_string(reg - 1);
    ASSERT_EQ(
        sim->command("set 3 hold " + at + " " + std::to_string(count & 0xFFFF) + " " + std::to_string(count >> 16)),
        "ok");
    ASSERT_EQ(sim->command("pin 3 " + at), "ok");
  };
  for (const Line &l : lines)
    for (const int leave : leaves) {
      SCOPED_TRACE(std::string(l.name) + (leave == VAL_TAB_VKEY ? ", left with Tab" : ", left with Return"));
      ui.focus(l.page, l.value);
      const double before = value(l.page, l.value);
      // The device counts on while the user is in the field and types: it is not written over.
      setCount(l.reg, 777777);
      ui.advance(5.0);
      for (const char key : std::string("42.5"))
        ui.keyPress(l.page, l.value, key);
      ui.advance(5.0);
      EXPECT_DOUBLE_EQ(value(l.page, l.value), before);
      // Leaving the field enters the number typed (the window's commit); Tab takes the focus on.
      ui.keyPress(l.page, l.value, leave);
      ui.setValue(l.page, l.value, 42.5);
      if (leave == VAL_TAB_VKEY)
        qxui::input::event(l.page, l.value, EVENT_LOST_FOCUS);
      EXPECT_EQ(integer(l.page, l.set), 1);
      ui.advance(5.0);
      EXPECT_DOUBLE_EQ(value(l.page, l.value), 42.5);
      ui.commit(panel, VMETERS_ID_METERSET);
      EXPECT_EQ(words(l.reg, 2), (std::vector<long>{4250, 0}));
      EXPECT_EQ(integer(l.page, l.set), 0);
      qxui::input::event(l.page, l.value, EVENT_LOST_FOCUS);
      ASSERT_EQ(sim->command("unpin 3"), "ok");
    }

  // Tabbing through a field marks nothing: once left, the next reading shows the device's count.
  ui.focus(pf, VMETERFREE_ID_E6HT);
  ui.keyPress(pf, VMETERFREE_ID_E6HT, VAL_TAB_VKEY);
  qxui::input::event(pf, VMETERFREE_ID_E6HT, EVENT_LOST_FOCUS);
  EXPECT_EQ(integer(pf, VMETERFREE_ID_SE6), 0);
  setCount(1542, 123456);
  ui.advance(5.0);
  EXPECT_DOUBLE_EQ(value(pf, VMETERFREE_ID_E6HT), 1234.56);
}

} // namespace
