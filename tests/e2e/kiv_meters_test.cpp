// The Kiv meters and mean-values pages in the real host with KivTreiber.so against a simulated Kiv device over
// the TCP plug-in: readings every 2 s (three transactions a tick) with the digital-input slot's
// one meter input shown, a set of one device meter (a fresh read, then both blocks written),
// a reset of one I/O meter, the tariff toggle, and the history saved as a measured-value file
// and loaded back; the mean groups read every 10 s with their configured quantities and units,
// the group switch, a reset of two extremes as one coil write, and the mean history saved and
// loaded back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "kiv_host.h"
#include "qxm/kiv/panels/vmean.h"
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

TEST_F(KivMetersPage, MeanGroupsReadSwitchResetSaveAndLoad) {
  constexpr int kMeanPage = 0x601;
  openDevice();
  DeviceDispParPanel(kKivType, FullAddr(0), kMeanPage);
  const int panel = GetActivePanel();
  ASSERT_GT(panel, 0);
  const auto means = [&] {
    return transactions([](int fc, int addr) { return fc == 3 && addr >= 1029 && addr < 1323; });
  };
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, kv::VMEAN_ID_START), 0);
  ui.advance(10.0);
  EXPECT_EQ(KivHostTest::samples(kMeanPage), 2);
  // Two blocks of 144 registers a reading, each in two frames.
  EXPECT_THAT(means(), testing::ElementsAre("3 1029 125", "3 1154 19", "3 1179 125", "3 1304 19", "3 1029 125",
                                            "3 1154 19", "3 1179 125", "3 1304 19"));
  // Group 1 as configured: P1 in and out in kW, U1N in kV (20 kV primary).
  EXPECT_EQ(text(panel, kv::VMEAN_ID_M1), "P1 in");
  EXPECT_EQ(text(panel, kv::VMEAN_ID_M2), "P1 out");
  EXPECT_EQ(text(panel, kv::VMEAN_ID_U2), "kW");
  EXPECT_EQ(text(panel, kv::VMEAN_ID_U3), "kV");
  EXPECT_NEAR(value(panel, kv::VMEAN_ID_MAX2), 0.96, 1e-6);
  EXPECT_NEAR(value(panel, kv::VMEAN_ID_LAST1), 12.5, 0.51);
  // Group 2: Q1 inductive.
  SetCtrlVal(panel, kv::VMEAN_ID_SOURCE, 1);
  ui.commit(panel, kv::VMEAN_ID_SOURCE);
  EXPECT_EQ(text(panel, kv::VMEAN_ID_M1), "Q1 ind");
  EXPECT_EQ(text(panel, kv::VMEAN_ID_U1), "kVar");

  // Two boxes of group 2, RESET: one write of 48 coils; the extremes read 0 afterwards.
  ui.setValue(panel, kv::VMEAN_ID_RESMAX1, 1);
  ui.setValue(panel, kv::VMEAN_ID_RESMIN1, 1);
  sim->clearLog();
  ui.commit(panel, kv::VMEAN_ID_RESET);
  EXPECT_THAT(transactions([](int fc, int) { return fc == 15; }), testing::ElementsAre("15 1029 48"));
  EXPECT_EQ(integer(panel, kv::VMEAN_ID_RESMAX1), 0);
  ui.advance(10.0);
  EXPECT_EQ(value(panel, kv::VMEAN_ID_MAX1), 0.0);
  EXPECT_EQ(text(panel, kv::VMEAN_ID_MAXD1), "---");

  // The history saved and loaded back: the same rows.
  ui.commit(panel, kv::VMEAN_ID_STOP);
  SetCtrlVal(panel, kv::VMEAN_ID_SOURCE, 0);
  ui.commit(panel, kv::VMEAN_ID_SOURCE);
  const int saved = KivHostTest::samples(kMeanPage);
  const double last = value(panel, kv::VMEAN_ID_LAST1);
  const std::string file = (folder / "kiv_means.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kKivType, kMeanPage, file.c_str()), 0);
  ASSERT_EQ(ui.commit(panel, kv::VMEAN_ID_START), 0);
  ui.commit(panel, kv::VMEAN_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kKivType, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kMeanPage);
  EXPECT_EQ(KivHostTest::samples(kMeanPage), saved);
  EXPECT_DOUBLE_EQ(value(panel, kv::VMEAN_ID_LAST1), last);
  EXPECT_EQ(text(panel, kv::VMEAN_ID_M2), "P1 out");
}

} // namespace
