// The Ostra visualisation containers (meters, harmonics, harmonics maxima) recorded as they are
// built: what every container does alike with its tab pages and its head.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vharm.h"
#include "qxm/ostra/panels/vharmmax.h"
#include "qxm/ostra/panels/vmeters.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using qxm::ostra::panelCallbacks;

struct Container {
  const char *name;
  const PanelSpec &(*spec)();
  int tab; // the tab control's id
};
const Container kContainers[] = {{"VMETERS", qxm::ostra::vmetersPanel, 22},
                                 {"VHARM", qxm::ostra::vharmPanel, 11},
                                 {"VHARMMAX", qxm::ostra::vharmmaxPanel, 11}};

// The calls made on the container itself after each tab page went in: from the insertion to
// the next page's build (or to the tab control's own remaining settings).
std::vector<std::string> afterInsertion(const RecordingFacade &rec, int tab, int index) {
  std::vector<std::string> out;
  int seen = -1;
  bool in = false;
  for (const std::string &c : rec.log) {
    if (c.rfind("insertPanelAsTabPage " + std::to_string(tab) + " ", 0) == 0) {
      in = ++seen == index;
      continue;
    }
    if (in && (c.rfind("newPanel", 0) == 0 || c.rfind("setCtrlAttribute", 0) == 0))
      break;
    if (in)
      out.push_back(c);
  }
  return out;
}

class ContainersTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(ContainersTest, EveryTabPageOfEveryContainerGetsItsImageAfterItsFont) {
  for (const Container &c : kContainers) {
    RecordingFacade rec;
    ASSERT_GT(buildPanel(c.spec(), 0, panelCallbacks(), rec), 0) << c.name;
    for (int i = 0; i < 3; ++i) {
      const std::vector<std::string> calls = afterInsertion(rec, c.tab, i);
      ASSERT_EQ(calls.size(), 7u) << c.name << " page " << i;
      const std::string page = std::to_string(c.tab) + " " + std::to_string(i);
      EXPECT_EQ(calls[0], "discardPanel") << c.name;
      EXPECT_EQ(calls[1], "setTabPageAttribute " + page + " 570 15526360") << c.name;
      EXPECT_EQ(calls[2].rfind("setTabPageAttribute " + page + " 641 ", 0), 0u) << c.name;
      EXPECT_EQ(calls[3], "setTabPageAttribute " + page + " 642 NIDialogMetaFont") << c.name;
      EXPECT_EQ(calls[4], "getUserBitmapFromText 102") << c.name << " page " << i;
      EXPECT_EQ(calls[5], "setCtrlBitmap " + page) << c.name << " page " << i;
      EXPECT_EQ(calls[6], "discardBitmap") << c.name << " page " << i;
    }
  }
}

TEST_F(ContainersTest, EveryContainerSetsTheLowerScalingLimits400Then300) {
  for (const Container &c : kContainers) {
    RecordingFacade rec;
    ASSERT_GT(buildPanel(c.spec(), 0, panelCallbacks(), rec), 0) << c.name;
    const std::vector<std::string> head = rec.calls("setPanelAttribute ");
    std::vector<std::string> limits;
    for (const std::string &call : head)
      if (call.rfind("setPanelAttribute 619 ", 0) == 0 || call.rfind("setPanelAttribute 621 ", 0) == 0)
        limits.push_back(call);
    ASSERT_GE(limits.size(), 2u) << c.name;
    EXPECT_EQ(limits[0], "setPanelAttribute 619 400") << c.name;
    EXPECT_EQ(limits[1], "setPanelAttribute 621 300") << c.name;
  }
}

} // namespace
