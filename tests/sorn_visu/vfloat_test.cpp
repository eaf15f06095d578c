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

} // namespace
} // namespace sorntest
