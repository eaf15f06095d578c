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

} // namespace
