// The measurement-system and mean-value pages CMEAS and CMEAN as the builder makes them: sound
// descriptions, ids in creation order, the state right after the build, the fit, and a failing
// call in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::kiv;

class PagePanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  static int val(int p, int c) {
    int v = 0;
    GetCtrlVal(p, c, &v);
    return v;
  }
  static int count(int p, int c) {
    int n = 0;
    GetNumListItems(p, c, &n);
    return n;
  }
  struct Geometry {
    int top, left, height, width;
  };
  static Geometry geometry(int p) {
    Geometry g{};
    GetPanelAttribute(p, ATTR_TOP, &g.top);
    GetPanelAttribute(p, ATTR_LEFT, &g.left);
    GetPanelAttribute(p, ATTR_HEIGHT, &g.height);
    GetPanelAttribute(p, ATTR_WIDTH, &g.width);
    return g;
  }
};

TEST_F(PagePanels, SoundWithIdsInCreationOrder) {
  EXPECT_EQ(validate(cmeasPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(validate(cmeanPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(cmeasPanel().controls.size(), 52u);
  EXPECT_EQ(cmeanPanel().controls.size(), 64u);
  int id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(cmeasPanel(), #n), id++) << #n;
  QXM_KIV_CMEAS_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(cmeanPanel(), #n), id++) << #n;
  QXM_KIV_CMEAN_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
}

TEST_F(PagePanels, StateRightAfterTheBuild) {
  ui.setResolutionAdjustment(0);
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1400);
  const int p = BuildCMEAS(host);
  ASSERT_GT(p, 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Messeingang");
  // The network-form ring as built: 11 forms, "3-Leiternetz, ungleichbelastet" (19) shown.
  EXPECT_EQ(count(p, CMEAS_NETZFORM), 11);
  EXPECT_EQ(val(p, CMEAS_NETZFORM), 19);
  EXPECT_EQ(count(p, CMEAS_QUADRANT), 2);
  float f = 0;
  GetCtrlVal(p, CMEAS_UMAX, &f);
  EXPECT_EQ(f, 20.0f);
  GetCtrlVal(p, CMEAS_RATEDFREQ, &f);
  EXPECT_EQ(f, 50.0f);
  short s = 0;
  GetCtrlVal(p, CMEAS_IB, &s);
  EXPECT_EQ(s, 15);
  for (int c : {CMEAS_DIRECTION, CMEAS_NORMAL, CMEAS_UNFILT, CMEAS_CONSTFREQ})
    EXPECT_EQ(val(p, c), 0) << c;
  int mode = 0;
  GetCtrlAttribute(p, CMEAS_UMPRIM, ATTR_CTRL_MODE, &mode);
  EXPECT_EQ(mode, VAL_INDICATOR);
  // The units, the percent texts, the picture and the frames reach no callback.
  const auto callback = [&](int c) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    return cb != nullptr;
  };
  for (int c : {CMEAS_PROZENT1, CMEAS_PROZENT1_2, CMEAS_PROZENT1_4, CMEAS_STRPERIOD, CMEAS_PICTURE, CMEAS_DECORATION_5,
                CMEAS_DECORATION_28})
    EXPECT_FALSE(callback(c)) << c;
  for (int c : {CMEAS_STRNETZ, CMEAS_USUNIT, CMEAS_LL, CMEAS_QUADRANT, CMEAS_STRFREQINP})
    EXPECT_TRUE(callback(c)) << c;
  // The mean page: the sync and interval rings carry their lists, the quantity rings a
  // placeholder the page logic replaces.
  const int m = BuildCMEAN(host);
  ASSERT_GT(m, 0);
  EXPECT_EQ(count(m, CMEAN_SYNC1), 13);
  EXPECT_EQ(count(m, CMEAN_T2), 21);
  EXPECT_EQ(val(m, CMEAN_T1), 1);
  std::string label;
  GetCtrlAttribute(m, CMEAN_MEAN1C, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "12:");
}

TEST_F(PagePanels, TheFitScalesThenCentres) {
  const struct {
    int w, h, percent;
    int height, width;
  } meas[] = {{1920, 1080, 0, 509, 768},
              {1920, 1080, -1, 509, 768},
              {1920, 1080, 100, 538, 877},
              {1920, 1080, 50, 523, 822},
              {1680, 1020, 100, 509, 768}},
    mean[] = {{1920, 1080, 0, 509, 768},
              {1680, 1020, 100, 509, 768},
              {1280, 1024, 100, 510, 585},
              {1920, 1200, 100, 598, 877},
              {1920, 1200, 50, 553, 822}};
  for (auto [build, cases] : {std::pair{&BuildCMEAS, &meas}, std::pair{&BuildCMEAN, &mean}})
    for (const auto &c : *cases) {
      SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent);
      ui.setMonitor(1, 0, 0, c.w, c.h);
      ui.setResolutionAdjustment(c.percent);
      const int parent = NewPanel(0, "Host", 0, 0, 1200, 2000);
      const int p = build(parent);
      ASSERT_GT(p, 0);
      const Geometry g = geometry(p);
      EXPECT_EQ(g.height, c.height);
      EXPECT_EQ(g.width, c.width);
      // Centred in the parent.
      EXPECT_EQ(g.top, (1200 - c.height) / 2);
      EXPECT_EQ(g.left, (2000 - c.width) / 2);
      DiscardPanel(parent);
    }
}

// A call failing in the middle of the build (the creation of the picture ring): its code comes
// back, the controls made before it keep their ids, and no picture stays held.
TEST_F(PagePanels, AFailingCallEndsTheBuildAndHoldsNoPicture) {
  ui.setResolutionAdjustment(0);
  RecordingFacade clean;
  ASSERT_GT(buildPanel(cmeasPanel(), 0, panelCallbacks(), clean), 0);
  EXPECT_EQ(clean.liveBitmaps(), 0);
  // The ring's first picture handed to its item: the call that fails.
  int creations = 0, at = -1;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i) {
    if (clean.log[i].rfind("newCtrl", 0) == 0)
      ++creations;
    if (creations == CMEAS_ID_QUADRANT - 1 && clean.log[i].rfind("setCtrlBitmap", 0) == 0)
      at = static_cast<int>(i);
  }
  ASSERT_GT(at, 0);
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(cmeasPanel(), 0, panelCallbacks(), rec), -12);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(CMEAS_STRQUADR, CMEAS_ID_STRQUADR);
}

} // namespace

#include "fixture.h"

namespace kivtest {
namespace {

// In the notebook the network-form ring offers the eight forms the page works with.
TEST_F(Core, TheNotebookLeavesEightNetworkForms) {
  kv::DeviceConfig &r = addDevice(5);
  const int p = r.notebook.cmeas;
  std::vector<int> values;
  int n = 0;
  GetNumListItems(p, CMEAS_NETZFORM, &n);
  for (int i = 0; i < n; ++i) {
    int v = 0;
    GetValueFromIndex(p, CMEAS_NETZFORM, i, &v);
    values.push_back(v);
  }
  EXPECT_EQ(values, (std::vector<int>{0, 5, 1, 19, 3, 2, 4, 20}));
}

} // namespace
} // namespace kivtest
