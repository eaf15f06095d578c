// The Sorn float list after readings: every row names the quantity its slot holds now, in the
// program's language now, whatever the rows named at the readings before.
#include "fixture.h"

#include <qxm/core/lang.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/visu.h>

#include <cstring>
#include <functional>
#include <string>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;

std::string cellText(int panel, int row) {
  char t[256] = "";
  GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(1, row), t);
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
  const int panel = r.panel(sn::SLOT_VFLOAT);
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
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    const int before = sn::visuGetNumSamples(r, 12);
    reading();
    ASSERT_EQ(sn::visuGetNumSamples(r, 12), before + 1);
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(cellText(panel, n + 1), composed(r, n)) << n;
  }
  EXPECT_NE(cellText(panel, 2), "---");
  qxm::framework::LanguageID = language;
}

} // namespace
} // namespace sorntest
