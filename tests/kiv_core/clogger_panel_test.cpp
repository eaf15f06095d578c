// The logger pages CLOGGER and CLOGMETER as the builder makes them: sound descriptions, ids in
// creation order, the state right after the build, the fit, and a failing call in the middle.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::kiv;

class LoggerPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  static int val(int p, int c) {
    int v = 0;
    GetCtrlVal(p, c, &v);
    return v;
  }
  static int attr(int p, int c, int a) {
    int v = 0;
    GetCtrlAttribute(p, c, a, &v);
    return v;
  }
  static double dattr(int p, int c, int a) {
    double v = 0;
    GetCtrlAttribute(p, c, a, &v);
    return v;
  }
};

TEST_F(LoggerPanels, SoundWithIdsInCreationOrder) {
  EXPECT_EQ(validate(cloggerPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(validate(clogmeterPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(cloggerPanel().controls.size(), 101u);
  EXPECT_EQ(clogmeterPanel().controls.size(), 76u);
  int id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(cloggerPanel(), #n), id++) << #n;
  QXM_KIV_CLOGGER_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(clogmeterPanel(), #n), id++) << #n;
  QXM_KIV_CLOGMETER_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
}

TEST_F(LoggerPanels, StateRightAfterTheBuild) {
  ui.setResolutionAdjustment(0);
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1400);
  const int p = BuildCLOGGER(host);
  ASSERT_GT(p, 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Logger");
  // The meter row's interval hidden with its unit; the intervals dimmed; the lists' endless boxes
  // dimmed (they always record endlessly).
  EXPECT_EQ(attr(p, CLOGGER_INT4, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(p, CLOGGER_INTERVAL_5, ATTR_VISIBLE), 0);
  EXPECT_EQ(val(p, CLOGGER_INT4), 8000);
  for (int c : {CLOGGER_INT1, CLOGGER_INT2, CLOGGER_INT3, CLOGGER_MOD5, CLOGGER_MOD6, CLOGGER_MOD7})
    EXPECT_EQ(attr(p, c, ATTR_DIMMED), 1) << c;
  for (int c : {CLOGGER_INT1, CLOGGER_MOD1, CLOGGER_MOD4, CLOGGER_MEM5, CLOGGER_DUR7})
    EXPECT_EQ(attr(p, c, ATTR_VISIBLE), 1) << c;
  for (int c : {CLOGGER_MOD1, CLOGGER_MOD4})
    EXPECT_EQ(attr(p, c, ATTR_DIMMED), 0) << c;
  // The meter row's bar moves in 0.02 with two decimals, the others in 0.1 with one; the total
  // in whole numbers.
  EXPECT_DOUBLE_EQ(dattr(p, CLOGGER_MEM4, ATTR_INCR_VALUE), 0.02f);
  EXPECT_EQ(attr(p, CLOGGER_MEM4, ATTR_PRECISION), 2);
  EXPECT_DOUBLE_EQ(dattr(p, CLOGGER_MEM2, ATTR_INCR_VALUE), 0.1f);
  EXPECT_EQ(attr(p, CLOGGER_MEM2, ATTR_PRECISION), 1);
  EXPECT_EQ(attr(p, CLOGGER_MEMT, ATTR_PRECISION), 0);
  float bar = 0;
  GetCtrlVal(p, CLOGGER_MEM7, &bar);
  EXPECT_FLOAT_EQ(bar, 10.0f);
  EXPECT_DOUBLE_EQ(dattr(p, CLOGGER_DUR4, ATTR_MAX_VALUE), 1e20);
  EXPECT_DOUBLE_EQ(dattr(p, CLOGGER_DUR3, ATTR_MAX_VALUE), 2147483647.0);
  // The min/max interval starts at "15 Min"; "1h" and "3 h" give their seconds.
  EXPECT_EQ(val(p, CLOGGER_INTERVALT3), 900);
  char label[32] = "";
  for (auto [index, text, seconds] : {std::tuple{20, "1h", 3600}, std::tuple{22, "3 h", 10800}}) {
    int v = 0;
    GetLabelFromIndex(p, CLOGGER_INTERVALT3, index, label);
    GetValueFromIndex(p, CLOGGER_INTERVALT3, index, &v);
    EXPECT_STREQ(label, text);
    EXPECT_EQ(v, seconds);
  }
  // Units, marks and frames reach no callback; the lamps, headings and boxes do.
  const auto callback = [&](int c) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    return cb != nullptr;
  };
  for (int c : {CLOGGER_UNIT1, CLOGGER_INTERVAL_2, CLOGGER_TEXTMSG_4, CLOGGER_DECORATION_2, CLOGGER_DECORATION_5})
    EXPECT_FALSE(callback(c)) << c;
  for (int c : {CLOGGER_S1, CLOGGER_ENDLOSSTR, CLOGGER_SOURCE2C, CLOGGER_MINMAX6, CLOGGER_DEVICETEXT_8})
    EXPECT_TRUE(callback(c)) << c;

  const int m = BuildCLOGMETER(host);
  ASSERT_GT(m, 0);
  EXPECT_EQ(val(m, CLOGMETER_DOM), 32); // "letzter"
  EXPECT_EQ(val(m, CLOGMETER_RDMODE), 0);
  EXPECT_EQ(val(m, CLOGMETER_HOURS), 0);
  int n = 0;
  GetNumListItems(m, CLOGMETER_DOM, &n);
  EXPECT_EQ(n, 29);
  GetValueFromIndex(m, CLOGMETER_DOM, 27, &n);
  EXPECT_EQ(n, 28);
  GetValueFromIndex(m, CLOGMETER_RDMODE, 8, &n);
  EXPECT_EQ(n, 8);
  // Every box yields its own meter number whatever its place in the creation order.
  for (int k = 0; k < 36; ++k) {
    std::string name;
    GetCtrlAttribute(m, *kClogmeterBoxes[k], ATTR_CONSTANT_NAME, &name);
    EXPECT_EQ(name, "E" + std::to_string(k + 1));
    EXPECT_EQ(attr(m, *kClogmeterBoxes[k], ATTR_VISIBLE), 1);
  }
  for (int c : {CLOGMETER_TEXTMSG, CLOGMETER_TEXTMSG_6, CLOGMETER_DECORATION_12}) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(m, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    EXPECT_EQ(cb, nullptr) << c;
  }
  std::string io;
  GetCtrlVal(m, CLOGMETER_IOSTR12, &io);
  EXPECT_EQ(io, "I/O Module 4.3");
  // A second build gives every control the same id.
  const int again = BuildCLOGGER(host);
  ASSERT_GT(again, 0);
  EXPECT_EQ(CLOGGER_S1, CLOGGER_ID_S1);
  EXPECT_EQ(CLOGMETER_E1, CLOGMETER_ID_E1);
}

TEST_F(LoggerPanels, TheFitScalesThenCentres) {
  const struct {
    int w, h, percent;
    int height, width;
  } cases[] = {{1920, 1080, 0, 509, 768},   {1920, 1080, -1, 509, 768}, {1680, 1020, 100, 509, 768},
               {1280, 1024, 100, 510, 585}, {1920, 1200, 50, 553, 822}, {1920, 1080, 100, 538, 877}};
  for (auto build : {&BuildCLOGGER, &BuildCLOGMETER})
    for (const auto &c : cases) {
      SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent);
      ui.setMonitor(1, 0, 0, c.w, c.h);
      ui.setResolutionAdjustment(c.percent);
      const int parent = NewPanel(0, "Host", 0, 0, 1200, 2000);
      const int p = build(parent);
      ASSERT_GT(p, 0);
      int top = 0, left = 0, height = 0, width = 0;
      GetPanelAttribute(p, ATTR_TOP, &top);
      GetPanelAttribute(p, ATTR_LEFT, &left);
      GetPanelAttribute(p, ATTR_HEIGHT, &height);
      GetPanelAttribute(p, ATTR_WIDTH, &width);
      EXPECT_EQ(height, c.height);
      EXPECT_EQ(width, c.width);
      EXPECT_EQ(top, (1200 - c.height) / 2);
      EXPECT_EQ(left, (2000 - c.width) / 2);
      DiscardPanel(parent);
    }
}

// A call failing in the middle (the creation of the first min/max ring): its code comes back
// and the controls made before it keep their ids.
TEST_F(LoggerPanels, AFailingCallEndsTheBuild) {
  ui.setResolutionAdjustment(0);
  RecordingFacade clean;
  ASSERT_GT(buildPanel(cloggerPanel(), 0, panelCallbacks(), clean), 0);
  int creations = 0, at = -1;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("newCtrl", 0) == 0 && ++creations == CLOGGER_ID_MINMAX6 - 1)
      at = static_cast<int>(i);
  ASSERT_GT(at, 0);
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(cloggerPanel(), 0, panelCallbacks(), rec), -12);
  EXPECT_EQ(CLOGGER_MEM1, CLOGGER_ID_MEM1);
}

} // namespace
