// A reading of the Kiv free-values page takes the codes, units and factors of the record's
// parameters at its time: another rating or another quantity in the window shows at the next
// reading, and the old ones again when they come back.
#include "float_device.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vfloat.h>
#include <qxm/ui/events.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace kivtest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kPage = 12;

class KivFloatReading : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    freeValuesDevice(device(), 20000.0f, 2, {0x0102, 0x0122, 0x0E00, 0x0104}, {20100.0f, 150000.0f, 19900.0f, 4.5f});
    r = &addDevice(kAddr);
    for (int i = 0; i < kv::kIdentBytes / 2; ++i) {
      const std::uint16_t w = device().reg(1 + i);
      std::memcpy(reinterpret_cast<char *>(&r->p.ident) + 2 * i, &w, 2);
    }
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  void tick() { kv::cmVFLOAT(panel(), kv::VFLOAT_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  // Row n (from 1) as shown: name, value, unit.
  std::string row(int n) {
    char name[256] = {}, unit[256] = {}, number[32] = {};
    double value = 0;
    GetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(1, n), name);
    GetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(2, n), &value);
    GetTableCellVal(panel(), kv::VFLOAT_TABLE, MakePoint(3, n), unit);
    std::snprintf(number, sizeof number, "%g", value);
    return std::string(name) + " " + number + " " + unit;
  }

  kv::DeviceConfig *r = nullptr;
};

TEST_F(KivFloatReading, TakesTheUnitsOfTheParametersOfItsTime) {
  kv::visuDisplayPanel(r, kPage);
  ASSERT_GT(panel(), 0);
  ui.commit(panel(), kv::VFLOAT_ID_START);
  ui.commit(panel(), kv::VFLOAT_ID_STOP);
  // A fifth row of a voltage that reads 0: a change of its unit alone leaves its value.
  r->p.floats.words[4] = 0x0102;
  tick();
  const std::string u1 = row(1), row4 = row(4);
  EXPECT_EQ(u1, " U1N 20.1 kV");
  EXPECT_EQ(row(5), " U1N 0 kV");
  // Another rating: the voltages in volts.
  r->p.meas.vtPrimary = 400.0f;
  tick();
  EXPECT_EQ(row(1), " U1N 20100 V");
  EXPECT_EQ(row(5), " U1N 0 V");
  // Another quantity of the same unit and value in the first row: its name alone.
  r->p.floats.words[0] = 0x0104;
  tick();
  EXPECT_EQ(row(1), " U2N 20100 V");
  r->p.floats.words[0] = 0x0102;
  // Another quantity in the fourth row: its name and unit (a current, in amperes).
  r->p.floats.words[3] = 0x0112;
  tick();
  EXPECT_EQ(row(4), " I1  4.5 A");
  r->p.meas.vtPrimary = 20000.0f;
  r->p.floats.words[3] = 0x0104;
  tick();
  EXPECT_EQ(row(1), u1);
  EXPECT_EQ(row(4), row4);
  EXPECT_EQ(row(5), " U1N 0 kV");
}

// The user removes the device from the host's window while a reading waits for its answer:
// the answer finds no record to add its sample to, and no error is shown.
TEST_F(KivFloatReading, TheDeviceRemovedWhileAReadingWaitsTakesNoSample) {
  kv::visuDisplayPanel(r, kPage);
  ASSERT_GT(panel(), 0);
  ui.commit(panel(), kv::VFLOAT_ID_START);
  ui.commit(panel(), kv::VFLOAT_ID_STOP);
  bool removed = false;
  device().duringNextRead = [&removed] { removed = deviceRemoveDevice(kAddr) == 0; };
  hostCalls().clear();
  EXPECT_EQ(kv::vfloatGetValues(r), 0);
  EXPECT_TRUE(removed);
  EXPECT_EQ(kv::kivGetConfigFromAddr(kAddr), nullptr);
  EXPECT_THAT(hostCalls(), ::testing::IsEmpty());
  r = nullptr;
}

} // namespace
} // namespace kivtest
