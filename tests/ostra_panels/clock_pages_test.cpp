// The clock window CCLOCK and the pages CZONE, CETHER and CPROFI built through the engine:
// sound descriptions, the state straight after the build, and the copies inside the notebook.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/ostra/panels/cclock.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cether.h"
#include "qxm/ostra/panels/cprofi.h"
#include "qxm/ostra/panels/czone.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

class ClockPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  int panel = 0;
  int val(int control) {
    int v = -1;
    EXPECT_EQ(GetCtrlVal(panel, control, &v), 0) << control;
    return v;
  }
  std::string text(int control) {
    char t[128] = "?";
    GetCtrlVal(panel, control, t);
    return t;
  }
  std::string shown(int control) {
    int index = -1;
    GetCtrlIndex(panel, control, &index);
    char t[128] = "?";
    GetLabelFromIndex(panel, control, index, t);
    return t;
  }
  int attr(int control, int code) {
    int v = -1;
    GetCtrlAttribute(panel, control, code, &v);
    return v;
  }
};

TEST_F(ClockPanels, DescriptionsAreSound) {
  const struct {
    const PanelSpec *spec;
    std::size_t controls;
  } panels[] = {{&cclockPanel(), 39}, {&czonePanel(), 28}, {&cetherPanel(), 23}, {&cprofiPanel(), 20}};
  for (const auto &p : panels) {
    EXPECT_EQ(validate(*p.spec, panelCallbacks()), std::vector<std::string>{}) << p.spec->name;
    EXPECT_EQ(p.spec->controls.size(), p.controls) << p.spec->name;
    EXPECT_EQ(p.spec->zOrder.size(), p.controls) << p.spec->name;
  }
#define QXM_ID(panel, P) [](const char *n) { return controlId(panel(), n); }
  const auto clock = QXM_ID(cclockPanel, CCLOCK);
  const auto zone = QXM_ID(czonePanel, CZONE);
  const auto ether = QXM_ID(cetherPanel, CETHER);
  const auto profi = QXM_ID(cprofiPanel, CPROFI);
#undef QXM_ID
#define QXM_CHECK(f, P, n) EXPECT_EQ(f(#n), P##_ID_##n) << #n;
#define QXM_CLOCK(n) QXM_CHECK(clock, CCLOCK, n)
#define QXM_ZONE(n) QXM_CHECK(zone, CZONE, n)
#define QXM_ETHER(n) QXM_CHECK(ether, CETHER, n)
#define QXM_PROFI(n) QXM_CHECK(profi, CPROFI, n)
  QXM_CCLOCK_CONTROLS(QXM_CLOCK)
  QXM_CZONE_CONTROLS(QXM_ZONE)
  QXM_CETHER_CONTROLS(QXM_ETHER)
  QXM_CPROFI_CONTROLS(QXM_PROFI)
#undef QXM_CLOCK
#undef QXM_ZONE
#undef QXM_ETHER
#undef QXM_PROFI
#undef QXM_CHECK
}

TEST_F(ClockPanels, ClockWindowAfterTheBuild) {
  panel = BuildCCLOCK(0);
  ASSERT_GT(panel, 0);
  EXPECT_EQ((std::vector<int>{val(CCLOCK_DAY), val(CCLOCK_MONTH), val(CCLOCK_YEAR), val(CCLOCK_HOUR),
                              val(CCLOCK_MINUTE), val(CCLOCK_SEC), val(CCLOCK_DELTA)}),
            (std::vector<int>{14, 9, 2005, 15, 47, 55, 0}));
  float adjust = -1;
  GetCtrlVal(panel, CCLOCK_ADJUST, &adjust);
  EXPECT_EQ(adjust, 0.0f);
  EXPECT_EQ(shown(CCLOCK_INTERVAL), "1 Min");
  EXPECT_EQ(shown(CCLOCK_SYNC), "keine Synchronisierung");
  EXPECT_EQ(shown(CCLOCK_ZONE), "Lokalzeit");
  EXPECT_EQ(shown(CCLOCK_SOURCE), "Ger\xE4t");
  EXPECT_EQ(text(CCLOCK_EVDATE), "");
  EXPECT_EQ(val(CCLOCK_COMMACT), 1);
  EXPECT_EQ(attr(CCLOCK_COMMACT, ATTR_ON_COLOR), 0x00CC00);
  EXPECT_EQ(attr(CCLOCK_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(attr(CCLOCK_TIMER, ATTR_CTRL_MODE), VAL_INDICATOR);
  EXPECT_EQ(attr(CCLOCK_ACTIVE, ATTR_VISIBLE), 0);
  // The lamp's hidden label box is 9 x 18.
  EXPECT_EQ(attr(CCLOCK_COMMACT, ATTR_LABEL_WIDTH), 9);
  EXPECT_EQ(attr(CCLOCK_COMMACT, ATTR_LABEL_HEIGHT), 18);
  int items = 0;
  GetNumListItems(panel, CCLOCK_SYNC, &items);
  EXPECT_EQ(items, 16);
  GetNumListItems(panel, CCLOCK_INTERVAL, &items);
  EXPECT_EQ(items, 19);
  // Resetting brings back the built values; the indicators sit on the panel colour.
  SetCtrlVal(panel, CCLOCK_YEAR, 2020);
  DefaultCtrl(panel, CCLOCK_YEAR);
  EXPECT_EQ(val(CCLOCK_YEAR), 2005);
  EXPECT_EQ(attr(CCLOCK_EVDATE, ATTR_TEXT_BGCOLOR), 0xECE9D8);
  EXPECT_EQ(attr(CCLOCK_YEAR, ATTR_TEXT_BGCOLOR), 0xFFFFFF);
  char label[32] = "";
  GetCtrlAttribute(panel, CCLOCK_DELTA, ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "min");
  DiscardPanel(panel);
}

TEST_F(ClockPanels, NotebookPagesAfterTheBuild) {
  const int cconf = BuildCCONF(0);
  ASSERT_GT(cconf, 0);
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 16, &panel);
  int items = -1;
  GetNumListItems(panel, CZONE_TZLIST, &items);
  EXPECT_EQ(items, 0);
  EXPECT_EQ(shown(CZONE_DOWSTD), "Sonntag");
  EXPECT_EQ(shown(CZONE_MONTHDLT), "Januar");
  EXPECT_EQ(shown(CZONE_RULEDLT), "1. DOW des Monats");
  EXPECT_EQ(val(CZONE_ENABLED), 1);
  for (const auto &[summer, winter] : {std::pair{CZONE_MINDLT, CZONE_MINSTD},
                                       {CZONE_RULEDLT, CZONE_RULESTD},
                                       {CZONE_DELTADLT, CZONE_DELTASTD},
                                       {CZONE_LABBIAS_8, CZONE_LABBIAS_9}}) {
    EXPECT_EQ(attr(winter, ATTR_TOP) - attr(summer, ATTR_TOP), 230) << summer;
    if (summer != CZONE_LABBIAS_8) {
      EXPECT_EQ(attr(winter, ATTR_LABEL_TOP) - attr(summer, ATTR_LABEL_TOP), 230) << summer;
    }
  }

  int interf = 0;
  GetPanelHandleFromTabPage(cconf, CCONF_TAB, 12, &interf);
  GetPanelHandleFromTabPage(interf, CINTERF_TAB, 0, &panel);
  EXPECT_EQ(val(CETHER_PORT), 502);
  EXPECT_EQ(text(CETHER_IP), "192.168.1.101");
  EXPECT_EQ(val(CETHER_SYNC), 0);
  CtrlCallbackPtr cb = nullptr;
  GetCtrlAttribute(panel, CETHER_STRIP, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);

  GetPanelHandleFromTabPage(interf, CINTERF_TAB, 1, &panel);
  int dimmed = 0;
  for (int id = 2; id <= 21; ++id)
    dimmed += attr(id, ATTR_DIMMED);
  EXPECT_EQ(dimmed, 5);
  EXPECT_EQ(shown(CPROFI_REALBAUD), "Baud_Search");
  // Both baud-rate rings take the second ring look, the one the logger's time rings have.
  for (const int ring : {CPROFI_BAUD, CPROFI_REALBAUD}) {
    int style = -1;
    GetCtrlAttribute(panel, ring, ATTR_CTRL_STYLE, &style);
    EXPECT_EQ(style, CTRL_RING_LS) << ring;
  }
  const int box = attr(CPROFI_DECORATION_7, ATTR_ZPLANE_POSITION);
  for (int covered : {CPROFI_BAUD, CPROFI_STRBAUD, CPROFI_STRBAUD_2})
    EXPECT_GT(attr(covered, ATTR_ZPLANE_POSITION), box) << covered;
  EXPECT_LT(attr(CPROFI_SLAVEADDR, ATTR_ZPLANE_POSITION), box);
  DiscardPanel(cconf);
}

} // namespace
