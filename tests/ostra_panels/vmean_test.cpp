// The mean-values panel VMEAN with its tab pages VMEANVALS and VMEANINT built through the
// engine: the ids the callbacks name, the tab pages, the state after the build, the
// decorations behind everything, the parent-only rows, the fit cases and a failing page.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vmean.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using qxm::ostra::panelCallbacks;
using qxm::ostra::vmeanIntPanel;
using qxm::ostra::vmeanPanel;
using qxm::ostra::vmeanValsPanel;

class VmeanTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  // Takes the panel as an argument because the tests read the frame and both pages. On failure the
  // EXPECT reports control and code, and the caller goes on with -12345, which no check expects.
  static int ctrlInt(int panel, int control, int code) {
    int v = -12345;
    EXPECT_EQ(GetCtrlAttribute(panel, control, code, &v), 0) << control << "/" << code;
    return v;
  }
  // Gives the handle of the page inside the tab, counted from 0. The tests need it because the tab
  // holds copies of the pages and the panels first built for them are discarded. It reads the
  // global VMEAN_TAB, so the frame must have been built first.
  static int page(int frame, int index) {
    int p = -1;
    EXPECT_EQ(GetPanelHandleFromTabPage(frame, VMEAN_TAB, index, &p), 0);
    return p;
  }
};

TEST_F(VmeanTest, DescriptionsAreSoundAndTheLiteralIdsHold) {
  // The specs are taken by address, which works because the three functions return references;
  // FitCases also relies on getting the same object from each call.
  for (const PanelSpec *p : {&vmeanPanel(), &vmeanValsPanel(), &vmeanIntPanel()})
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{}) << p->name;
  // Ids start at 2, so the last id of a panel is its count plus one: 12 for the frame, 170 and 99
  // for the pages.
  EXPECT_EQ(vmeanPanel().controls.size(), 11u);
  EXPECT_EQ(vmeanValsPanel().controls.size(), 169u);
  EXPECT_EQ(vmeanIntPanel().controls.size(), 98u);
  // Building the frame builds its pages too, so this one call fills the globals of all three
  // panels.
  ASSERT_GT(BuildVMEAN(0), 0);
  // Many rows sit where two ids meet, such as INDEX1 with 40 and MINT12 with 41, or STRRESET1 with
  // 63 and TREND7 with 64. A control slipped in between them would move the second one.
  struct Row {
    const PanelSpec *panel;
    const char *name;
    int constant, literal, *global;
  } const rows[] = {
      {&vmeanPanel(), "STOP", VMEAN_ID_STOP, 3, &VMEAN_STOP},
      {&vmeanPanel(), "START", VMEAN_ID_START, 4, &VMEAN_START},
      {&vmeanPanel(), "CLOSE", VMEAN_ID_CLOSE, 5, &VMEAN_CLOSE},
      {&vmeanPanel(), "SLIDE", VMEAN_ID_SLIDE, 6, &VMEAN_SLIDE},
      {&vmeanPanel(), "RESET", VMEAN_ID_RESET, 7, &VMEAN_RESET},
      {&vmeanPanel(), "LED", VMEAN_ID_LED, 10, &VMEAN_LED},
      {&vmeanPanel(), "TIMER", VMEAN_ID_TIMER, 11, &VMEAN_TIMER},
      {&vmeanValsPanel(), "RESMAX12", VMEANVALS_ID_RESMAX12, 2, &VMEANVALS_RESMAX12},
      {&vmeanValsPanel(), "INDEX1", VMEANVALS_ID_INDEX1, 40, &VMEANVALS_INDEX1},
      {&vmeanValsPanel(), "MINT12", VMEANVALS_ID_MINT12, 41, &VMEANVALS_MINT12},
      {&vmeanValsPanel(), "MAXD1", VMEANVALS_ID_MAXD1, 88, &VMEANVALS_MAXD1},
      {&vmeanValsPanel(), "TREND12", VMEANVALS_ID_TREND12, 99, &VMEANVALS_TREND12},
      {&vmeanValsPanel(), "LAST1", VMEANVALS_ID_LAST1, 145, &VMEANVALS_LAST1},
      {&vmeanValsPanel(), "M1", VMEANVALS_ID_M1, 170, &VMEANVALS_M1},
      {&vmeanIntPanel(), "RESMAX7", VMEANINT_ID_RESMAX7, 2, &VMEANINT_RESMAX7},
      {&vmeanIntPanel(), "INDEX1", VMEANINT_ID_INDEX1, 24, &VMEANINT_INDEX1},
      {&vmeanIntPanel(), "MINT7", VMEANINT_ID_MINT7, 25, &VMEANINT_MINT7},
      {&vmeanIntPanel(), "STRRESET1", VMEANINT_ID_STRRESET1, 63, &VMEANINT_STRRESET1},
      {&vmeanIntPanel(), "TREND7", VMEANINT_ID_TREND7, 64, &VMEANINT_TREND7},
      {&vmeanIntPanel(), "U7", VMEANINT_ID_U7, 97, &VMEANINT_U7},
      {&vmeanIntPanel(), "TREND1", VMEANINT_ID_TREND1, 98, &VMEANINT_TREND1},
      {&vmeanIntPanel(), "INDEX", VMEANINT_ID_INDEX, 99, &VMEANINT_INDEX},
  };
  for (const Row &r : rows) {
    // The panel name belongs in the trace because INDEX1 occurs on both pages.
    SCOPED_TRACE(std::string(r.panel->name) + "_" + r.name);
    EXPECT_EQ(controlId(*r.panel, r.name), r.constant);
    EXPECT_EQ(r.constant, r.literal);
    EXPECT_EQ(*r.global, r.literal);
  }
}

TEST_F(VmeanTest, TheTabHoldsBothPagesAndTheOriginalsAreGone) {
  RecordingFacade rec;
  const int frame = buildPanel(vmeanPanel(), 0, panelCallbacks(), rec);
  ASSERT_GT(frame, 0);
  int count = 0;
  ASSERT_EQ(GetNumTabPages(frame, VMEAN_TAB, &count), 0);
  // The loop below asks for pages 0 and 1, so a wrong count ends the test here.
  ASSERT_EQ(count, 2);
  const char *titles[] = {"Mittelwerte", "Leistungsmittelwerte"};
  for (int i = 0; i < 2; ++i) {
    std::string label;
    ASSERT_EQ(GetTabPageAttribute(frame, VMEAN_TAB, i, ATTR_LABEL_TEXT, &label), 0);
    EXPECT_EQ(label, titles[i]);
  }
  // The pages in order: the first holds the twelve name strings, the second the ring.
  int ring = -1;
  // Ids repeat from page to page: 99 is the ring INDEX on the second page but TREND12 on the
  // first. Asking for the five list items therefore also proves that the pages are not swapped.
  EXPECT_EQ(GetNumListItems(page(frame, 1), VMEANINT_INDEX, &ring), 0);
  EXPECT_EQ(ring, 5);
  char text[32] = "";
  EXPECT_EQ(GetCtrlVal(page(frame, 0), VMEANVALS_INDEX12, text), 0);
  EXPECT_STREQ(text, "12");
  // Both originals were discarded right after their copies went in.
  const auto built = rec.calls("newPanel");
  // Three panels are created, the frame and one original per page. With two discards the frame is
  // the one that stays.
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(rec.calls("discardPanel").size(), 2u);
  EXPECT_EQ(rec.liveBitmaps(), 0);
}

TEST_F(VmeanTest, StateAfterTheBuild) {
  const int frame = BuildVMEAN(0);
  ASSERT_GT(frame, 0);
  EXPECT_EQ(ctrlInt(frame, VMEAN_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(ctrlInt(frame, VMEAN_START, ATTR_DIMMED), 0);
  EXPECT_EQ(ctrlInt(frame, VMEAN_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  ASSERT_EQ(GetCtrlAttribute(frame, VMEAN_TIMER, ATTR_INTERVAL, &interval), 0);
  EXPECT_EQ(interval, 10.0);
  // The results of the next calls are not checked one by one. The start value -1 differs from each
  // expected value, so a read that wrote nothing fails in the vector comparison, which prints all
  // four values together.
  int led = -1, slide = -1, slideMax = -1, all = -1;
  GetCtrlVal(frame, VMEAN_LED, &led);
  GetCtrlVal(frame, VMEAN_SLIDE, &slide);
  GetCtrlVal(frame, VMEAN_RESETALL, &all);
  GetCtrlAttribute(frame, VMEAN_SLIDE, ATTR_MAX_VALUE, &slideMax);
  EXPECT_EQ(std::vector<int>({led, slide, slideMax, all}), std::vector<int>({1, 0, 10, 0}));
  EXPECT_EQ(ctrlInt(frame, VMEAN_RESET, ATTR_CMD_BUTTON_COLOR), 0xFF3333);
  EXPECT_EQ(ctrlInt(frame, VMEAN_RESET, ATTR_CMD_BUTTON_881), 3);
  // The reset-all control lies in front, with the tab directly behind it.
  EXPECT_EQ(ctrlInt(frame, VMEAN_RESETALL, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(ctrlInt(frame, VMEAN_TAB, ATTR_ZPLANE_POSITION), 1);
  int scale = -1;
  GetPanelAttribute(frame, ATTR_SCALE_CONTENTS_ON_RESIZE, &scale);
  EXPECT_EQ(scale, 1);
  PanelCallbackPtr pcb = nullptr;
  ASSERT_EQ(GetPanelAttribute(frame, ATTR_CALLBACK_FUNCTION_POINTER, &pcb), 0);
  EXPECT_EQ(pcb, &visuCallb);
  // Runs over the ids in sequence, up to the tab at 12. The lamp, 10, and the tab are the two
  // without a callback.
  for (int id = VMEAN_ID_RESETALL; id <= VMEAN_ID_TAB; ++id) {
    CtrlCallbackPtr cb = nullptr;
    ASSERT_EQ(GetCtrlAttribute(frame, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb), 0);
    EXPECT_EQ(cb, id == VMEAN_ID_LED || id == VMEAN_ID_TAB ? nullptr : &cmVMEAN) << id;
  }

  // Controls on a page are read through the page's own handle, not through the frame.
  const int vals = page(frame, 0), ints = page(frame, 1);
  struct Text {
    int panel, control;
    const char *text;
  } const texts[] = {{vals, VMEANVALS_MAXD3, "---"},
                     {vals, VMEANVALS_MINT12, "---"},
                     {vals, VMEANVALS_M5, " "},
                     {vals, VMEANVALS_U5, " "},
                     {vals, VMEANVALS_STRMEAS, "Messgr\xF6sse"},
                     {ints, VMEANINT_INDEX1, "Pin"},
                     {ints, VMEANINT_INDEX3, "Pout"},
                     {ints, VMEANINT_INDEX5, "Qind"},
                     {ints, VMEANINT_INDEX7, "Qcap"},
                     {ints, VMEANINT_INDEX9, "Qin"},
                     {ints, VMEANINT_INDEX10, "Qout"},
                     {ints, VMEANINT_INDEX11, "S"},
                     {ints, VMEANINT_STRINTERV, "Intervallwert"},
                     {ints, VMEANINT_MAXT7, "---"}};
  // The texts are samples from both pages. The unit and name fields M5 and U5 hold one space,
  // which is not the same as an empty string.
  for (const Text &t : texts) {
    char text[64] = "";
    ASSERT_EQ(GetCtrlVal(t.panel, t.control, text), 0);
    EXPECT_STREQ(text, t.text) << t.control;
  }
  // As with the frame, -1 marks a value that was never read, and 0 is expected for all three.
  int k = -1, box = -1;
  double value = -1;
  GetCtrlVal(ints, VMEANINT_INDEX, &k);
  GetCtrlVal(ints, VMEANINT_RESMIN4, &box);
  GetCtrlVal(vals, VMEANVALS_LAST7, &value);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(box, 0);
  EXPECT_EQ(value, 0.0);
  // Labels count backwards while the values count up: for n = 3 the label is "t(-3)" and the value
  // 3. Item 0 has no minus sign and reads "t(0)".
  for (int n = 0; n < 5; ++n) {
    char label[16] = "";
    int v = -1;
    ASSERT_EQ(GetLabelFromIndex(ints, VMEANINT_INDEX, n, label), 0);
    ASSERT_EQ(GetValueFromIndex(ints, VMEANINT_INDEX, n, &v), 0);
    EXPECT_EQ(label, "t(" + std::string(n ? "-" + std::to_string(n) : "0") + ")");
    EXPECT_EQ(v, n);
  }
  // Only the first controls created have tab positions; the boxes differ in left, label left
  // and label size only.
  EXPECT_EQ(ctrlInt(vals, VMEANVALS_RESMIN8, ATTR_CTRL_TAB_POSITION), 10);
  EXPECT_EQ(ctrlInt(ints, VMEANINT_RESMIN4, ATTR_CTRL_TAB_POSITION), 7);
  EXPECT_EQ(ctrlInt(vals, VMEANVALS_RESMAX3, ATTR_LABEL_POINT_SIZE), 10);
  EXPECT_EQ(ctrlInt(vals, VMEANVALS_RESMIN3, ATTR_LABEL_POINT_SIZE), 12);
  // The two boxes of row 3 are compared with each other, not with a number, so the row may move as
  // long as both move together.
  EXPECT_EQ(ctrlInt(vals, VMEANVALS_RESMIN3, ATTR_TOP), ctrlInt(vals, VMEANVALS_RESMAX3, ATTR_TOP));
}

TEST_F(VmeanTest, DecorationsLieBehindEveryOtherControl) {
  const int frame = BuildVMEAN(0);
  // The decorations are listed from front to back. The order is not the same on both pages: the
  // first page starts with 9 and 12, the second with 12 and 9.
  struct PageCase {
    int panel, count, front;
    std::vector<int> decorations;
  } const cases[] = {
      {page(frame, 0),
       169,
       VMEANVALS_STRRESET2,
       {VMEANVALS_DECORATION_9, VMEANVALS_DECORATION_12, VMEANVALS_DECORATION_15, VMEANVALS_DECORATION_17,
        VMEANVALS_DECORATION_19, VMEANVALS_DECORATION_20}},
      {page(frame, 1),
       98,
       VMEANINT_STRINTERV,
       {VMEANINT_DECORATION_12, VMEANINT_DECORATION_9, VMEANINT_DECORATION_15, VMEANINT_DECORATION_17,
        VMEANINT_DECORATION_19, VMEANINT_DECORATION_20}},
  };
  for (const PageCase &c : cases) {
    // Counts how many controls take each stacking position. The range checks on z come first
    // because z is used as an index into this vector.
    std::vector<int> seen(static_cast<std::size_t>(c.count), 0);
    for (int id = 2; id < 2 + c.count; ++id) {
      const int z = ctrlInt(c.panel, id, ATTR_ZPLANE_POSITION);
      ASSERT_GE(z, 0);
      ASSERT_LT(z, c.count);
      ++seen[static_cast<std::size_t>(z)];
    }
    // As many positions as controls, each taken once, means there is no gap and no tie. Once the
    // decorations hold the last six places, everything else must therefore lie in front of them.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), c.count); // every position once
    EXPECT_EQ(ctrlInt(c.panel, c.front, ATTR_ZPLANE_POSITION), 0);
    // Expected positions are 163 to 168 on the first page, 169 - 6 onwards, and 92 to 97 on the
    // second, 98 - 6 onwards.
    for (std::size_t i = 0; i < c.decorations.size(); ++i)
      EXPECT_EQ(ctrlInt(c.panel, c.decorations[i], ATTR_ZPLANE_POSITION), c.count - 6 + static_cast<int>(i));
  }
}

// Builds the first page directly from its description, without the frame, once under a parent and
// once with parent 0.
TEST_F(VmeanTest, ParentOnlyRowsOfThePages) {
  const int parent = NewPanel(0, "Treiber", 0, 0, 800, 1200);
  RecordingFacade withParent, withoutParent;
  ASSERT_GT(buildPanel(vmeanValsPanel(), parent, panelCallbacks(), withParent), 0);
  ASSERT_GT(buildPanel(vmeanValsPanel(), 0, panelCallbacks(), withoutParent), 0);
  // Returns the first n attribute codes in call order; 18 is the length of the prefix
  // "setPanelAttribute ". The caller must not ask for more codes than were recorded.
  const auto head = [](const RecordingFacade &rec, std::size_t n) {
    std::vector<std::string> codes;
    for (const std::string &c : rec.calls("setPanelAttribute "))
      codes.push_back(c.substr(18, c.find(' ', 18) - 18));
    return std::vector<std::string>(codes.begin(), codes.begin() + static_cast<long>(n));
  };
  // Five of the twelve codes need a parent: 550, 576, 577, 595 and 578. The last of them comes
  // after 621, so the list follows the order of the calls, not of the numbers.
  EXPECT_EQ(head(withParent, 12), (std::vector<std::string>{"501", "513", "550", "552", "570", "571", "576", "577",
                                                            "595", "619", "621", "578"}));
  EXPECT_EQ(head(withoutParent, 7), (std::vector<std::string>{"501", "513", "552", "570", "571", "619", "621"}));
}

TEST_F(VmeanTest, FitCases) {
  struct {
    int width, height, p;
    const PanelSpec *panel;
    int h, w, top, left;
  } const cases[] = {
      {1920, 1080, 0, &vmeanValsPanel(), 415, 754, 3, 7},   {1920, 1080, -1, &vmeanIntPanel(), 415, 754, 3, 7},
      {1280, 800, 100, &vmeanValsPanel(), 325, 574, 2, 5},  {1920, 1080, -100, &vmeanIntPanel(), 390, 646, 2, 6},
      {1920, 1080, 100, &vmeanValsPanel(), 439, 861, 3, 8}, {1680, 1050, 100, &vmeanValsPanel(), 427, 754, 3, 7},
      {1024, 768, 100, &vmeanIntPanel(), 312, 459, 2, 4},   {1280, 800, 100, &vmeanPanel(), 407, 586, 0, 0},
      {1920, 1080, 100, &vmeanPanel(), 550, 880, 0, 0},     {1920, 1080, 0, &vmeanPanel(), 520, 770, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.panel->name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " p" +
                 std::to_string(c.p));
    // Set before the build, which does the fitting; each case overrides the values of the one
    // before.
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    RecordingFacade rec;
    const int panel = buildPanel(*c.panel, 0, panelCallbacks(), rec);
    ASSERT_GT(panel, 0);
    int h = 0, w = 0, scale = -1;
    GetPanelAttribute(panel, ATTR_HEIGHT, &h);
    GetPanelAttribute(panel, ATTR_WIDTH, &w);
    GetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, &scale);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(w, c.w);
    // Tells frame from page by the address of the spec. The top and left columns are not compared
    // for the frame, so their zeros are fillers.
    if (c.panel == &vmeanPanel()) {
      // The frame ends centred, its contents scaling on.
      EXPECT_EQ(std::vector<std::string>(rec.log.end() - 2, rec.log.end()),
                (std::vector<std::string>{"setPanelAttribute 532 -2147483648", "setPanelAttribute 531 -2147483648"}));
      EXPECT_EQ(scale, 1);
    } else {
      int top = -1, left = -1;
      GetPanelAttribute(panel, ATTR_TOP, &top);
      GetPanelAttribute(panel, ATTR_LEFT, &left);
      EXPECT_EQ(top, c.top);
      EXPECT_EQ(left, c.left);
      // Scaling of the contents ends up off on a page but on for the frame.
      EXPECT_EQ(scale, 0);
    }
  }
}

TEST_F(VmeanTest, AFailingPageEndsTheBuildWithItsCode) {
  // The marker proves that the 12 seen after the failure was stored by this build: the tab control
  // is created before its pages are filled.
  VMEAN_TAB = -555;
  RecordingFacade rec;
  rec.failCode = UIEOperationNotApplicable;
  // Picks calls by the start of the entry. The first list item belongs to the ring on the second
  // page, so the first page is complete by then.
  rec.failIf = [](const std::string &c) { return c.rfind("insertListItem", 0) == 0; };
  // The error arises while a page is being built, and the frame's build hands the same code back
  // to its caller.
  EXPECT_EQ(buildPanel(vmeanPanel(), 0, panelCallbacks(), rec), UIEOperationNotApplicable);
  EXPECT_EQ(VMEAN_TAB, 12);
  EXPECT_TRUE(rec.calls("insertPanelAsTabPage").size() == 1u); // the first page went in
  // The single discard is the first page's original, dropped once its copy was in the tab.
  EXPECT_EQ(rec.calls("discardPanel").size(), 1u);             // the failed page is kept
  EXPECT_EQ(rec.log.back().rfind("insertListItem", 0), 0u);    // nothing after the failure
}

} // namespace
