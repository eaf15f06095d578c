// The float list's samples completed from the record: each slot's quantity code, unit and
// value scaled to that unit are those the record gives now, whatever was completed before for
// this record or another one.
#include "fixture.h"

#include <qxm/framework/unit.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/visu.h>
#include <qxm/visu_frame/frame.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kB = (1 << 16) | 4;

TEST_F(Core, FloatListSamplesTakeTheRecordsUnitsNow) {
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB);
  for (sn::DeviceConfig *r : {&a, &b}) {
    std::memset(r->p.floatMap.floatMap, 0xFF, sizeof r->p.floatMap.floatMap);
    // A voltage, a current, a power, the frequency and a byte that names no quantity.
    const std::uint8_t slots[] = {0, 8, 13, 25, 55};
    std::memcpy(r->p.floatMap.floatMap, slots, sizeof slots);
  }
  b.p.meas.uPrim = 20000.0f;
  struct Step {
    const char *change;
    sn::DeviceConfig *record;
    std::function<void()> apply;
  } const steps[] = {
      {"record A as set", &a, [] {}},
      {"the same again", &a, [] {}},
      {"a primary voltage in kilovolts", &a, [&] { a.p.meas.uPrim = 20000.0f; }},
      {"a primary current in kiloamperes", &a, [&] { a.p.meas.iPrim = 2000.0f; }},
      {"back to volts", &a, [&] { a.p.meas.uPrim = 400.0f; }},
      {"slot 0 a current, slot 3 emptied, slot 7 a voltage", &a,
       [&] {
         sn::cregisterSetMeasType(a, 0, 0x108);
         sn::cregisterSetMeasType(a, 3, 0);
         sn::cregisterSetMeasType(a, 7, 0x101);
       }},
      {"record B, its own primary values", &b, [] {}},
      {"record A again", &a, [] {}},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    const sn::DeviceConfig &r = *step.record;
    sn::SornFloatSample s{};
    for (int n = 0; n < sn::kFloatListValues; ++n)
      s.values[n] = 1000.0f + static_cast<float>(n);
    sn::vfloatCompleteSample(r, s);
    for (int n = 0; n < sn::kFloatListValues; ++n) {
      const int code = sn::cregisterGetMeasType(r, n);
      // A code that names no quantity has no unit, as an unused slot.
      const int unit = code && code != 256 + 55 ? sn::cfloatGetUnitCode(r, code) : 0;
      const float factor = qxm::framework::unitGetFactor(unit);
      const float value = 1000.0f + static_cast<float>(n);
      EXPECT_EQ(s.codes[n], code) << n;
      EXPECT_EQ(s.units[n], unit) << n;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.values[n]),
                std::bit_cast<std::uint32_t>(factor != 0.0f ? value / factor : value))
          << n;
    }
  }
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The table's mode, which the page keeps at 0, is set again after other code changed it.
TEST_F(Core, FloatListTableModeIsSetAgainAfterOtherCode) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(0xC01);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  const auto modeAfterShow = [&] {
    sn::vfloatVisuToPanel(&r, -1);
    int mode = -1;
    GetCtrlAttribute(panel, sn::VFLOAT_ID_TABLE, ATTR_TABLE_FILL_OPTION, &mode);
    return mode;
  };
  EXPECT_EQ(modeAfterShow(), 0);
  EXPECT_EQ(modeAfterShow(), 0);
  SetCtrlAttribute(panel, sn::VFLOAT_ID_TABLE, ATTR_TABLE_FILL_OPTION, 1);
  EXPECT_EQ(modeAfterShow(), 0);
  EXPECT_EQ(modeAfterShow(), 0);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

std::string cell(int panel, int row, int column) {
  char t[256] = "";
  GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(column, row), t);
  return t;
}

// Rows whose value stays (0 reads 0 in any unit) while their unit or quantity changes show the
// new unit and name after the next reading, as the sample has them.
TEST_F(Core, FloatListRowsShowANewUnitOrQuantityUnderTheSameValue) {
  sn::DeviceConfig &r = addDevice(kA);
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x00; // a voltage
  r.p.floatMap.floatMap[1] = 0x08; // a current
  device().set(4440, r.p.floatMap.floatMap, 60);
  deviceSetDevice(kA);
  deviceDispParPanel(0xC01);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  const auto reading = [&] {
    double interval = 0;
    GetCtrlAttribute(panel, sn::VFLOAT_ID_TIMER, ATTR_INTERVAL, &interval);
    ui.advance(interval);
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
  } const steps[] = {
      {"a reading", [] {}},
      {"the primary voltage in kilovolts", [&] { r.p.meas.uPrim = 20000.0f; }},
      {"the primary current in kiloamperes", [&] { r.p.meas.iPrim = 2000.0f; }},
      {"slot 0 another voltage, slot 1 another current",
       [&] {
         r.p.floatMap.floatMap[0] = 0x01;
         r.p.floatMap.floatMap[1] = 0x09;
         device().set(4440, r.p.floatMap.floatMap, 60);
       }},
  };
  for (const Step &step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    reading();
    sn::SornFloatSample s{};
    std::memcpy(&s, sn::visuHistory(r, 12)->record(sn::visuGetNumSamples(r, 12) - 1), sizeof s);
    for (int n = 0; n < 2; ++n) {
      std::string name = "---";
      if (s.codes[n] == 0 || !sn::meastypeGetMeasTypeName(s.means, s.codes[n], name))
        name = "---";
      EXPECT_EQ(cell(panel, n + 1, 1), name) << n;
      EXPECT_EQ(cell(panel, n + 1, 3), qxm::visuframe::unitText(s.units[n])) << n;
    }
  }
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// A slot byte that names no quantity (200, code 456), kept as the device holds it: the page
// names it as the configuration's list does, by its code, with no unit; a named slot beside it
// keeps its name and unit.
TEST_F(Core, FloatListNamesASlotWithoutQuantityByItsCodeWithoutUnit) {
  sn::DeviceConfig &r = addDevice(kA);
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x00; // a voltage
  r.p.floatMap.floatMap[10] = 200; // names no quantity
  device().set(4440, r.p.floatMap.floatMap, 60);
  deviceSetDevice(kA);
  deviceDispParPanel(0xC01);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  double interval = 0;
  GetCtrlAttribute(panel, sn::VFLOAT_ID_TIMER, ATTR_INTERVAL, &interval);
  ui.advance(interval);
  ASSERT_EQ(r.p.floatMap.floatMap[10], 200);
  EXPECT_EQ(cell(panel, 11, 1), "(456)");
  std::string unit = cell(panel, 11, 3);
  unit.erase(0, unit.find_first_not_of(' '));
  EXPECT_EQ(unit, "");
  EXPECT_EQ(cell(panel, 1, 3).find('V') != std::string::npos, true) << cell(panel, 1, 3);
  sn::SornFloatSample s{};
  sn::vfloatCompleteSample(r, s);
  EXPECT_EQ(s.codes[10], 456);
  EXPECT_EQ(s.units[10], 0);
}

} // namespace
} // namespace sorntest
