// The Sorn float list after readings: every row names the quantity its slot holds now, in the
// program's language now, with the unit of its value now, whatever the rows showed at the
// readings before or on the page's panel before it was built again.
#include "fixture.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/frame.h>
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

std::string cellText(int panel, int row, int column = 1) {
  char t[256] = "";
  GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(column, row), t);
  return t;
}

// Each row's name composed afresh from the record's slots and mean list.
std::string composed(const sn::DeviceConfig &r, int n) {
  const int code = sn::cregisterGetMeasType(r, n);
  std::string name = "---";
  if (code != 0 && !sn::meastypeGetMeasTypeName(r.p.mean.meanType, code, name))
    name = "---";
  return name;
}

TEST_F(Core, FloatListRowsNameWhatTheirSlotsHoldNow) {
  sn::DeviceConfig &r = addDevice(kA);
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x02;
  r.p.floatMap.floatMap[1] = 0x05;
  device().set(4440, r.p.floatMap.floatMap, 60);
  deviceSetDevice(kA);
  deviceDispParPanel(0xC01);
  int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  const int language = qxm::framework::LanguageID;
  const auto reading = [&] {
    double interval = 0;
    GetCtrlAttribute(panel, sn::VFLOAT_ID_TIMER, ATTR_INTERVAL, &interval);
    ui.advance(interval);
  };
  struct Case {
    const char *change;
    std::function<void()> apply;
  } const cases[] = {
      {"a plain reading", [] {}},
      {"slot 1 given another quantity, slot 0 emptied",
       [&] {
         r.p.floatMap.floatMap[0] = 0xFF;
         r.p.floatMap.floatMap[1] = 0x03;
         device().set(4440, r.p.floatMap.floatMap, 60);
       }},
      {"another language",
       [&] {
         qxm::framework::LanguageID =
             language == qxm::core::kLangEnglish ? qxm::core::kLangGerman : qxm::core::kLangEnglish;
         sn::vfloatUpdateLanguage(&r);
       }},
  };
  const auto expectRows = [&] {
    sn::SornFloatSample last{};
    std::memcpy(&last, sn::visuHistory(r, 12)->record(sn::visuGetNumSamples(r, 12) - 1), sizeof last);
    for (int n = 0; n < 3; ++n) {
      EXPECT_EQ(cellText(panel, n + 1), composed(r, n)) << n;
      EXPECT_EQ(cellText(panel, n + 1, 3), qxm::visuframe::unitText(last.units[n])) << n;
    }
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    const int before = sn::visuGetNumSamples(r, 12);
    reading();
    ASSERT_EQ(sn::visuGetNumSamples(r, 12), before + 1);
    expectRows();
  }
  EXPECT_NE(cellText(panel, 2), "---");

  // A page closed and opened again is a new panel (possibly under the same number): its rows
  // are written afresh.
  ui.commit(panel, sn::VFLOAT_ID_CLOSE);
  deviceDispParPanel(0xC01);
  panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  expectRows();
  qxm::framework::LanguageID = language;
}

// After every change between shows the table holds what the sample on show gives each row:
// its name, its value bit for bit and its unit, whoever wrote a cell in between.
TEST_F(Core, FloatListCellsShowTheSampleWhateverChangedThem) {
  sn::DeviceConfig &r = addDevice(kA);
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x02;
  r.p.floatMap.floatMap[1] = 0x05;
  r.p.floatMap.floatMap[2] = 0x03;
  device().set(4440, r.p.floatMap.floatMap, 60);
  const auto setValue = [&](int n, float v) { device().set(700 + 2 * n, &v, 4); };
  setValue(0, 230.5f);
  setValue(1, 5.25f);
  setValue(2, 49.98f);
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
  reading();
  const auto expectSample = [&](int index) {
    sn::SornFloatSample s{};
    std::memcpy(&s, sn::visuHistory(r, 12)->record(index), sizeof s);
    for (int n = 0; n < sn::kFloatListValues; ++n) {
      double value = 0;
      GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(2, n + 1), &value);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(static_cast<double>(s.values[n])))
          << n;
      EXPECT_EQ(cellText(panel, n + 1, 3), qxm::visuframe::unitText(s.units[n])) << n;
    }
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(cellText(panel, n + 1), composed(r, n)) << n;
  };
  struct Step {
    const char *change;
    std::function<void()> apply;
    int index; // the sample on show after (-1: the newest)
  } const steps[] = {
      {"a reading of the same values", [&] { reading(); }, -1},
      {"one value moved", [&] { setValue(1, 6.5f), reading(); }, -1},
      {"a value, a name and a unit cell set by other code",
       [&] {
         SetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(2, 1), 99.0);
         SetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(1, 2), "other");
         SetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(3, 3), "kV");
         reading();
       },
       -1},
      {"the first sample on show", [&] { sn::vfloatVisuToPanel(&r, 0); }, 0},
      {"the newest again", [&] { sn::vfloatVisuToPanel(&r, -1); }, -1},
      {"a value moved back", [&] { setValue(1, 5.25f), reading(); }, -1},
  };
  for (const Step &st : steps) {
    SCOPED_TRACE(st.change);
    st.apply();
    expectSample(st.index < 0 ? sn::visuGetNumSamples(r, 12) - 1 : st.index);
  }
}

} // namespace
} // namespace sorntest
