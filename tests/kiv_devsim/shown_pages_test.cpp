// Pages shown again from the record they already show set nothing again, and the limit table
// writes only cells that change: what a page shows after a read, an edit or a write is still
// what the record holds. A device value changed behind the pages' back shows after the next
// read; an edit the record cannot hold as typed (finer than its word) shows as the record
// holds it once taken, also when that leaves the record as it was.
#define QXM_BUILDING_DRIVER 1
#include "driver_sim.h"

#include <qxm/abi/device.h>
#include <qxm/framework/exports.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/layout.h>
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdevinfo.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/climit.h>
#include <qxm/kiv/panels/cdisplay.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kv = qxm::kiv;

namespace {

constexpr int kUnit = 5, kAddr = 0x10000 | kUnit;
// The holding address (from 0) of the first limit's switch-on threshold.
constexpr int kFirstOnAddress = kv::kLimitRegister - 1 + 2 * kv::kLimits;

class KivShownPages : public bustest::DriverSimTest {
protected:
  void resetDriver() override { kv::kivReset(); }
  void SetUp() override {
    bustest::DriverSimTest::SetUp();
    DeviceImports t = modbusHost();
    t.GetInterface = [](int, int *type, void *) {
      *type = 0; // a serial line
      return 0;
    };
    ASSERT_NO_FATAL_FAILURE(startDriver("kiv", {std::to_string(kUnit) + "=kiv"}, {}, t));
    char d[] = "Feeder";
    ASSERT_EQ(deviceNewDevice(3, kAddr, 0, d), 0);
    deviceSetDevice(kAddr);
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
    ASSERT_EQ(kv::configBuildPages(record()), 0);
    // Read once more with the pages built: they show the device.
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
  }
  kv::DeviceConfig *record() { return kv::kivTable().findRecord(kAddr); }
  double cell(int column, int row) {
    double v = NAN;
    EXPECT_GE(GetTableCellVal(record()->notebook.climit, kv::CLIMIT_ID_TABLE, MakePoint(column, row), &v), 0);
    return v;
  }
  // The first slot that holds a digital input, -1 when none.
  int dinSlot() {
    for (int s = 0; s < kv::kSlots; ++s)
      if (kv::cdevinfoGetModuleType(record(), s) == kv::KIV_MOD_DIN)
        return s;
    return -1;
  }
  // Holding registers of the device (address from 0), and the device read again.
  void setOnDevice(int address, int value) {
    ASSERT_EQ(
        sim->command("set " + std::to_string(kUnit) + " hold " + std::to_string(address) + " " + std::to_string(value)),
        "ok");
    ASSERT_EQ(deviceGetParsData(kAddr), 0);
  }
  // The first limit on the first measured quantity (1, 2n) the device's form offers, switching on
  // at 8000, read from the device.
  void limitOnAQuantity() {
    ASSERT_NO_FATAL_FAILURE(setOnDevice(kFirstOnAddress, 8000));
    for (int offset = 0; offset <= 86 && record()->p.limits.type[0] != 1; offset += 2) {
      ASSERT_EQ(sim->command("set " + std::to_string(kUnit) + " hold " + std::to_string(kv::kLimitRegister - 1) + " 1"),
                "ok");
      ASSERT_NO_FATAL_FAILURE(setOnDevice(kv::kLimitRegister - 1 + kv::kLimits, offset));
    }
    ASSERT_EQ(record()->p.limits.type[0], 1);
    ASSERT_EQ(record()->p.limits.on[0], 8000);
  }
  template <class T> T value(int panel, int control) {
    T v{};
    EXPECT_GE(GetCtrlVal(panel, control, &v), 0);
    return v;
  }
};

TEST_F(KivShownPages, ALimitThresholdChangedOnTheDeviceShowsAfterTheNextRead) {
  ASSERT_NO_FATAL_FAILURE(limitOnAQuantity());
  const std::int16_t was = record()->p.limits.on[0];
  const double shown = cell(2, 1);
  const std::int16_t now = static_cast<std::int16_t>(was == 4000 ? 5000 : 4000);
  ASSERT_NO_FATAL_FAILURE(setOnDevice(kFirstOnAddress, now));
  ASSERT_EQ(record()->p.limits.on[0], now);
  EXPECT_NE(cell(2, 1), shown);
  // And back: the cell shows what it showed first.
  ASSERT_NO_FATAL_FAILURE(setOnDevice(kFirstOnAddress, was));
  EXPECT_EQ(cell(2, 1), shown);
}

// A number finer than the threshold's word, typed and taken: the record keeps its word, and the
// cell shows that word's value again, not the number typed; a read of the unchanged device
// then shows it too.
TEST_F(KivShownPages, ALimitEditTheWordCannotHoldShowsTheThreshold) {
  ASSERT_NO_FATAL_FAILURE(limitOnAQuantity());
  const int p = record()->notebook.climit;
  const std::int16_t word = record()->p.limits.on[0];
  const double shown = cell(2, 1);
  ASSERT_NE(shown, 0.0);
  const double typed = shown * (1.0 + 1e-6);
  ASSERT_GE(SetTableCellVal(p, kv::CLIMIT_ID_TABLE, MakePoint(2, 1), typed), 0);
  ui.commit(p, kv::CLIMIT_ID_TABLE);
  ASSERT_EQ(record()->p.limits.on[0], word) << "the edit moved the threshold's word";
  EXPECT_EQ(cell(2, 1), shown);
  ASSERT_GE(SetTableCellVal(p, kv::CLIMIT_ID_TABLE, MakePoint(2, 1), typed), 0);
  kv::configGetParsFromPanel(record(), nullptr, kv::kOwnVersion);
  ASSERT_EQ(record()->p.limits.on[0], word);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  EXPECT_EQ(cell(2, 1), shown);
}

// The same on the digital input's synchronisation interval, the logger's memory share and the
// display's refresh rate: an
// edit the take puts in the record's range shows as the record holds it, also where the record
// stays as it was.
TEST_F(KivShownPages, AnEditTheTakeBoundsShowsTheRecordOnTheInputLoggerAndDisplayPages) {
  const int slot = dinSlot();
  ASSERT_GE(slot, 0);
  const int din = record()->notebook.slot[slot];
  const int sync = *kv::kCdinChannels[0].sync;
  record()->p.clock.pulseInterval = 0;
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  ASSERT_EQ(value<short>(din, sync), 0);
  ASSERT_GE(SetCtrlVal(din, sync, static_cast<short>(-5)), 0);
  ASSERT_EQ(value<short>(din, sync), -5) << "the field refuses the edit";
  ui.commit(din, sync);
  ASSERT_EQ(record()->p.clock.pulseInterval, 0u);
  EXPECT_EQ(value<short>(din, sync), 0);

  const int logger = record()->notebook.clogger;
  ASSERT_GT(logger, 0);
  const int memory = *kv::kCloggerRows[0].memory;
  const float share = value<float>(logger, memory);
  const auto pages = record()->p.logger.block.partitionPages[0];
  ASSERT_EQ(ui.setValue(logger, memory, static_cast<double>(share) + 0.001), 0);
  ui.commit(logger, memory);
  ASSERT_EQ(record()->p.logger.block.partitionPages[0], pages);
  EXPECT_EQ(value<float>(logger, memory), share);

  // The display's refresh rate is held in tenths of a second.
  const int display = record()->notebook.display[0];
  ASSERT_GT(display, 0);
  const float rate = value<float>(display, CDISPLAY_ID_REFRATE);
  const auto tenths = record()->p.displays.display[0].refRate;
  ASSERT_EQ(ui.setValue(display, CDISPLAY_ID_REFRATE, static_cast<double>(rate) + 0.03), 0);
  ui.commit(display, CDISPLAY_ID_REFRATE);
  ASSERT_EQ(record()->p.displays.display[0].refRate, tenths);
  EXPECT_EQ(value<float>(display, CDISPLAY_ID_REFRATE), rate);
}

// A read shows the pages whole again, whatever was set on them without their take.
TEST_F(KivShownPages, AReadShowsThePagesWholeAgain) {
  const int slot = dinSlot();
  ASSERT_GE(slot, 0);
  const int din = record()->notebook.slot[slot], logger = record()->notebook.clogger;
  const int sync = *kv::kCdinChannels[0].sync, memory = *kv::kCloggerRows[0].memory;
  const short interval = value<short>(din, sync);
  const float share = value<float>(logger, memory);
  const double threshold = cell(2, 1);
  ASSERT_GE(SetCtrlVal(din, sync, static_cast<short>(interval + 3)), 0);
  ASSERT_GE(SetCtrlVal(logger, memory, share + 1.0f), 0);
  ASSERT_GE(SetTableCellVal(record()->notebook.climit, kv::CLIMIT_ID_TABLE, MakePoint(2, 1), threshold + 1.0), 0);
  const int display = record()->notebook.display[0];
  const float rate = value<float>(display, CDISPLAY_ID_REFRATE);
  ASSERT_GE(SetCtrlVal(display, CDISPLAY_ID_REFRATE, rate + 1.0f), 0);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  EXPECT_EQ(value<float>(display, CDISPLAY_ID_REFRATE), rate);
  EXPECT_EQ(value<short>(din, sync), interval);
  EXPECT_EQ(value<float>(logger, memory), share);
  EXPECT_EQ(cell(2, 1), threshold);
}

// A show from another record state (a read that brought other values, a take that changed the
// record) is never left out: the digital input's pulse constant changed in the record shows.
TEST_F(KivShownPages, AShowOfAnotherRecordStateSetsThePage) {
  const int slot = dinSlot();
  ASSERT_GE(slot, 0);
  const int din = record()->notebook.slot[slot];
  const int meter = *kv::kCdinChannels[0].meter;
  const float pulses = value<float>(din, meter);
  kv::KivDinChannel c = kv::cdinChannel(record(), slot, 0);
  c.pulseConstant = static_cast<decltype(c.pulseConstant)>(c.pulseConstant + 7);
  kv::cdinStoreChannel(record(), slot, 0, c);
  kv::configSetParsToPanel(record(), nullptr, kv::kOwnVersion);
  EXPECT_NE(value<float>(din, meter), pulses);
}

} // namespace
