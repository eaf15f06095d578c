// The Kiv meters page in the real host with KivTreiber.so against a simulated Kiv device over
// the TCP plug-in: readings every 2 s (three transactions a tick) with the digital-input slot's
// one meter input shown, a set of one device meter (a fresh read, then both blocks written),
// a reset of one I/O meter, the tariff toggle, and the history saved as a measured-value file
// and loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/kiv/panels/vmeters.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <thread>

using namespace qxm::host;
namespace kv = qxm::kiv;

namespace {

constexpr int kPage = 0x501;

class KivMetersPage : public KivHostTest {
protected:
  const char *profile() const override { return "kiv_meters"; }
  int samples() { return KivHostTest::samples(kPage); }
  // Simulator transactions "fc address count" of the meters' and the tariff's addresses.
  std::vector<std::string> bus() {
    return transactions([](int, int addr) { return addr == 1024 || (addr >= 1399 && addr < 1484); });
  }
  // The simulator's counters move with real time.
  static void letCountersMove() { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); }
  int visible(int panel, int control) {
    int v = -1;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &v);
    return v;
  }
};

TEST_F(KivMetersPage, ReadSetResetToggleSaveAndLoad) {
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), kPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VMETERS_ID_START), 0);
  EXPECT_EQ(samples(), 1);
  EXPECT_THAT(bus(), testing::ElementsAre("3 1459 25", "3 1399 60", "1 1024 1"));
  // 123456 x 10 Wh.
  const double pin = value(panel, kv::VMETERS_ID_PINHT);
  EXPECT_GE(pin, 1234.56);
  EXPECT_EQ(text(panel, kv::VMETERS_ID_UPINHT), "kWh");
  // Slot 3 holds a digital input: channel 2 counts energy, the others are no meter inputs.
  EXPECT_EQ(visible(panel, kv::VMETERS_ID_E32HT), 1);
  EXPECT_EQ(visible(panel, kv::VMETERS_ID_E31HT), 0);
  EXPECT_EQ(visible(panel, kv::VMETERS_ID_E33HT), 0);
  EXPECT_EQ(text(panel, kv::VMETERS_ID_IO32), "I/O 3 C2");
  letCountersMove();
  sim->clearLog();
  ui.advance(2.0);
  letCountersMove();
  ui.advance(2.0);
  EXPECT_EQ(samples(), 3);
  EXPECT_EQ(bus().size(), 6u);
  EXPECT_GT(value(panel, kv::VMETERS_ID_PINHT), pin);

  // Set POUT (no login needed on this device): a fresh read, then both blocks written.
  ui.focus(panel, kv::VMETERS_ID_POUTHT);
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_SPOUT), 1);
  ui.setValue(panel, kv::VMETERS_ID_POUTHT, 50.0);
  ui.setValue(panel, kv::VMETERS_ID_POUTLT, 1.0);
  sim->clearLog();
  ui.commit(panel, kv::VMETERS_ID_METERSET);
  EXPECT_THAT(bus(), testing::ElementsAre("3 1459 25", "3 1399 60", "16 1459 24", "16 1399 60"));
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_SPOUT), 0);
  const std::vector<long> lt = words(1474, 2);
  ASSERT_EQ(lt.size(), 2u);
  EXPECT_EQ(lt[0], 100); // 1 kWh at exponent 1
  ui.advance(2.0);
  EXPECT_GE(value(panel, kv::VMETERS_ID_POUTHT), 50.0);
  EXPECT_LT(value(panel, kv::VMETERS_ID_POUTHT), 50.5);

  // Reset I/O meter 32: both coil blocks; the next tick counts from 0.
  EXPECT_GT(value(panel, kv::VMETERS_ID_E32HT), 100.0);
  ui.setValue(panel, kv::VMETERS_ID_RE32, 1);
  sim->clearLog();
  ui.commit(panel, kv::VMETERS_ID_METERRESET);
  EXPECT_THAT(bus(), testing::ElementsAre("15 1459 12", "15 1399 24"));
  ui.advance(2.0);
  EXPECT_LT(value(panel, kv::VMETERS_ID_E32HT), 5.0);
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_RE32), 0);

  // The tariff toggle: coil 1024 on, the lamps swap with the next reading.
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_LEDHT), 1);
  sim->clearLog();
  ui.commit(panel, kv::VMETERS_ID_TOGGLETARIFF);
  EXPECT_THAT(bus(), testing::ElementsAre("15 1024 1"));
  EXPECT_EQ(sim->command("get 3 coil 1024 1"), "ok 1");
  ui.advance(2.0);
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_LEDHT), 0);
  EXPECT_EQ(integer(panel, kv::VMETERS_ID_LEDLT), 1);

  // The history saved and loaded back.
  ui.commit(panel, kv::VMETERS_ID_STOP);
  const int saved = samples();
  const double shown = value(panel, kv::VMETERS_ID_QINDHT);
  const std::string file = (folder / "kiv_meters.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, kv::VMETERS_ID_START), 0);
  ui.commit(panel, kv::VMETERS_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kPage);
  EXPECT_EQ(samples(), saved);
  EXPECT_DOUBLE_EQ(value(panel, kv::VMETERS_ID_QINDHT), shown);
  EXPECT_EQ(text(panel, kv::VMETERS_ID_IO32), "I/O 3 C2");
}

} // namespace
