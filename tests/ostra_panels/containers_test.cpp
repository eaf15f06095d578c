// The Ostra visualisation containers (meters, harmonics, harmonics maxima) recorded as they are
// built: what every container does alike with its tab pages and its head.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vharm.h"
#include "qxm/ostra/panels/vharmmax.h"
#include "qxm/ostra/panels/vmean.h"
#include "qxm/ostra/panels/vmeters.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using qxm::ostra::panelCallbacks;

// Most tests here judge a build by its recorded calls, one text line per call in the order made,
// so a changed order of steps fails just as a missing step does. The first two walk one table of
// containers; afterInsertion cuts from the log the part belonging to one tab page. The others
// build single pages or views and compare panel heads, id order, drawing order, fonts and
// positions. Ids are variables written by the build, so tables set up before a build hold their
// addresses.
struct Container {
  const char *name;
  // A function pointer, so the spec is fetched when a test calls it and not while this table is
  // being initialised.
  const PanelSpec &(*spec)();
  int tab; // the tab control's id
};
// Two containers share tab id 11; each build has its own recorder, so their log lines never mix.
const Container kContainers[] = {{"VMETERS", qxm::ostra::vmetersPanel, 22},
                                 {"VHARM", qxm::ostra::vharmPanel, 11},
                                 {"VHARMMAX", qxm::ostra::vharmmaxPanel, 11}};

// The calls made on the container itself after each tab page went in: from the insertion to
// the next page's build (or to the tab control's own remaining settings).
std::vector<std::string> afterInsertion(const RecordingFacade &rec, int tab, int index) {
  std::vector<std::string> out;
  // Starts at -1 so that the first insertion counts as index 0.
  int seen = -1;
  bool in = false;
  for (const std::string &c : rec.log) {
    // The blank after the id makes the match exact: "22 " does not match a call on control 220.
    // Each insertion raises seen and sets in anew, so for index 1 the first insertion gives 0 ==
    // 1, false, and the second 1 == 1, true. The insertion line itself is not collected.
    if (c.rfind("insertPanelAsTabPage " + std::to_string(tab) + " ", 0) == 0) {
      in = ++seen == index;
      continue;
    }
    // A new panel ends the slice of a page that has a successor; a control attribute ends that of
    // the last page.
    if (in && (c.rfind("newPanel", 0) == 0 || c.rfind("setCtrlAttribute", 0) == 0))
      break;
    if (in)
      out.push_back(c);
  }
  // Empty if the log has fewer insertions than index asks for; the caller's size check then fails.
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
      // Has to be an ASSERT, since the lines below index calls[0] to calls[6].
      ASSERT_EQ(calls.size(), 7u) << c.name << " page " << i;
      // Tab control and page index as they appear in the log, for example "22 0" for the first
      // page of VMETERS.
      const std::string page = std::to_string(c.tab) + " " + std::to_string(i);
      // The page's own panel is discarded straight after the insertion; everything that follows
      // addresses the page through the tab control.
      EXPECT_EQ(calls[0], "discardPanel") << c.name;
      EXPECT_EQ(calls[1], "setTabPageAttribute " + page + " 570 15526360") << c.name;
      // Only the start is compared, as the value set for 641 is left open here.
      EXPECT_EQ(calls[2].rfind("setTabPageAttribute " + page + " 641 ", 0), 0u) << c.name;
      EXPECT_EQ(calls[3], "setTabPageAttribute " + page + " 642 NIDialogMetaFont") << c.name;
      // The bitmap is fetched, set on the page and then discarded. The order matters: discarding
      // it first would leave setCtrlBitmap without a valid bitmap.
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
    // The calls keep their log order, so after filtering limits[0] is the earlier one and the
    // order 619 before 621 is tested along with the values.
    const std::vector<std::string> head = rec.calls("setPanelAttribute ");
    std::vector<std::string> limits;
    for (const std::string &call : head)
      if (call.rfind("setPanelAttribute 619 ", 0) == 0 || call.rfind("setPanelAttribute 621 ", 0) == 0)
        limits.push_back(call);
    // Further settings of the same attributes may follow; just the first two are pinned.
    ASSERT_GE(limits.size(), 2u) << c.name;
    EXPECT_EQ(limits[0], "setPanelAttribute 619 400") << c.name;
    EXPECT_EQ(limits[1], "setPanelAttribute 621 300") << c.name;
  }
}

TEST_F(ContainersTest, TheMeterAndHarmonicsTabPagesOpenWithTheTabPageHead) {
  const PanelSpec *pages[] = {&qxm::ostra::vmeterintPanel(), &qxm::ostra::vmeterfreePanel(),
                              &qxm::ostra::vhoursPanel(),    &qxm::ostra::vharmValsPanel(),
                              &qxm::ostra::vharmUPanel(),    &qxm::ostra::vharmIPanel()};
  // A real panel is needed as parent, because the head of a page depends on whether it is built as
  // a child.
  const int parent = NewPanel(0, "", 0, 0, 600, 900);
  for (const PanelSpec *page : pages) {
    RecordingFacade withParent, withoutParent;
    ASSERT_GT(buildPanel(*page, parent, panelCallbacks(), withParent), 0) << page->name;
    ASSERT_GT(buildPanel(*page, 0, panelCallbacks(), withoutParent), 0) << page->name;
    // Collects the panel attributes set before the first control is created. substr(18) drops
    // "setPanelAttribute " (17 letters and a blank), which leaves code and value.
    const auto head = [](const RecordingFacade &rec) {
      std::vector<std::string> out;
      for (const std::string &c : rec.log) {
        if (c.rfind("newCtrl", 0) == 0)
          break;
        if (c.rfind("setPanelAttribute ", 0) == 0)
          out.push_back(c.substr(18));
      }
      return out;
    };
    const std::string name = page->name;
    // As a child the page sets eleven attributes, on its own six. The extra ones are 550, 576,
    // 577, 595 and 578, the last of them coming after 621. The parentheses around the vector keep
    // the macro from splitting its arguments at the commas within the braces.
    EXPECT_EQ(head(withParent),
              (std::vector<std::string>{"501 " + name, "550 15526360", "552 15526360", "570 15526360", "571 0",
                                        "576 15526360", "577 4", "595 0", "619 0", "621 0", "578 0"}))
        << name;
    EXPECT_EQ(head(withoutParent),
              (std::vector<std::string>{"501 " + name, "552 15526360", "570 15526360", "571 0", "619 0", "621 0"}))
        << name;
  }
}

TEST_F(ContainersTest, HarmonicValuesTakeTheKeyboardQuadrantByQuadrantAndDrawAsDesigned) {
  const int panel = BuildVHARMVALS(0);
  ASSERT_GT(panel, 0);
  // The page sets no tab positions: the keyboard visits the values in their creation order.
  const int *const keyboard[] = {
      &VHARMVALS_TG3,  &VHARMVALS_TG2,  &VHARMVALS_TG1,        &VHARMVALS_TG,          &VHARMVALS_PFG3,
      &VHARMVALS_PFG2, &VHARMVALS_PFG1, &VHARMVALS_PFG,        &VHARMVALS_D3,          &VHARMVALS_D2,
      &VHARMVALS_D1,   &VHARMVALS_D,    &VHARMVALS_UNB_I0_IR1, &VHARMVALS_OG3,         &VHARMVALS_OG2,
      &VHARMVALS_OG1,  &VHARMVALS_OG,   &VHARMVALS_UNB_U0_UR1, &VHARMVALS_UNB_IR2_IR1, &VHARMVALS_UNB_UR2_UR1,
      &VHARMVALS_I0,   &VHARMVALS_IR2,  &VHARMVALS_IR1,        &VHARMVALS_U0,          &VHARMVALS_UR2,
      &VHARMVALS_UR1};
  // Ids grow in creation order, so 25 strictly rising neighbours among the 26 values prove the
  // whole sequence. Inserting a control elsewhere leaves this intact; swapping two values does
  // not.
  for (std::size_t k = 1; k < std::size(keyboard); ++k)
    EXPECT_LT(*keyboard[k - 1], *keyboard[k]) << "value " << k;
  // Front to back: the designed drawing order, whatever the creation order.
  const struct {
    // Samples with 0 at the front. VHARMVALS_UNB_I0_IR1 has a lower id than VHARMVALS_OG yet lies
    // at 52 behind 35, so creation order alone would not give these positions.
    const int *control;
    int z;
  } drawn[] = {{&VHARMVALS_STRTG3, 0},         {&VHARMVALS_DECORATION_10, 6},
               {&VHARMVALS_STROG3, 26},        {&VHARMVALS_OG, 35},
               {&VHARMVALS_STRD3, 36},         {&VHARMVALS_UNB_I0_IR1, 52},
               {&VHARMVALS_STRUNB_U0_UR1, 53}, {&VHARMVALS_STRHARM, 71},
               {&VHARMVALS_DECORATION, 72},    {&VHARMVALS_DECORATION_6, 73}};
  for (const auto &d : drawn) {
    int z = -1;
    ASSERT_EQ(GetCtrlAttribute(panel, *d.control, ATTR_ZPLANE_POSITION, &z), 0);
    EXPECT_EQ(z, d.z) << *d.control;
  }
  DiscardPanel(panel);
}

TEST_F(ContainersTest, ThePowerFactorRowCaptionsOfTheMaximaPageSetAFontButNoBoldness) {
  RecordingFacade rec;
  ASSERT_GT(buildPanel(qxm::ostra::vhmaxValsPanel(), 0, panelCallbacks(), rec), 0);
  // Checked before the loop, which copies the ids into its list and builds the search text from
  // them.
  ASSERT_GT(VHMAXVALS_PFINC, 0);
  for (const int control : {VHMAXVALS_PFINC, VHMAXVALS_PFOUT, VHMAXVALS_PFINC_2, VHMAXVALS_PFOUT_2}) {
    const std::string prefix = "setCtrlAttribute " + std::to_string(control) + " ";
    EXPECT_EQ(rec.calls(prefix + "682 ").size(), 1u) << control;
    EXPECT_EQ(rec.calls(prefix + "686 10").size(), 1u) << control;
    // The value is left out of the search so that any setting of 687 counts, whether 1 or 0.
    EXPECT_EQ(rec.calls(prefix + "687 ").size(), 0u) << control;
  }
  // The captions that are bold say so.
  EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(VHMAXVALS_TXT1) + " 687 1").size(), 1u);
}

// The sample's date and time stand where they were designed, the date 78 wide for a four-digit
// year ("28.12.2026" needs 65 pixels in the view's font): left and label left of each.
TEST_F(ContainersTest, DateAndTimeStandAtTheirDesignedPlaces) {
  const struct {
    const char *name;
    int (*build)(int);
    // Addresses, because the table is filled before the builds that write the ids.
    const int *time, *date;
    int timeLeft, timeLabel, dateLeft, dateLabel;
  } cases[] = {{"VMEAN", BuildVMEAN, &VMEAN_TIME, &VMEAN_DATE, 329, 291, 201, 163},
               {"VHARM", BuildVHARM, &VHARM_TIME, &VHARM_DATE, 431, 391, 303, 276},
               {"VHARMMAX", BuildVHARMMAX, &VHARMMAX_TIME, &VHARMMAX_DATE, 321, 281, 194, 166}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const int panel = c.build(0);
    ASSERT_GT(panel, 0);
    const auto at = [panel](int control, int attribute) {
      int v = -1;
      GetCtrlAttribute(panel, control, attribute, &v);
      return v;
    };
    EXPECT_EQ(at(*c.time, ATTR_LEFT), c.timeLeft);
    EXPECT_EQ(at(*c.time, ATTR_WIDTH), 65);
    EXPECT_EQ(at(*c.time, ATTR_LABEL_LEFT), c.timeLabel);
    EXPECT_EQ(at(*c.date, ATTR_LEFT), c.dateLeft);
    // With this width the dates end at 201 + 78 = 279, 303 + 78 = 381 and 194 + 78 = 272, which
    // leaves 12, 10 and 9 pixels before the time labels at 291, 391 and 281.
    EXPECT_EQ(at(*c.date, ATTR_WIDTH), 78);
    EXPECT_EQ(at(*c.date, ATTR_LABEL_LEFT), c.dateLabel);
    // The widened date ends short of the time's label.
    EXPECT_LT(c.dateLeft + 78, c.timeLabel);
    DiscardPanel(panel);
  }
}

} // namespace
