// The panels of the Sorn float-map, LED and display pages: their descriptions against the
// callbacks, the controls' kinds, ranges and defaults, the LED page's arrangement, the display
// container's tabs and the Sorn variants of the two table pages (fit, scroll offset, orders).
#include <gtest/gtest.h>

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/builder/recording.h>
#include <qxm/panels/display_pages.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cled.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/testdriver.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace sn = qxm::sorn;
using namespace qxm::builder;

// Builds single panels from their descriptions, without a device or a record behind them, and
// measures the controls that result.
class SornDisplayPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  // With the adjustment off, positions and sizes come out as described, so the tests can compare
  // exact pixels.
  void SetUp() override { ui.setResolutionAdjustment(0); }
  static int build(const PanelSpec &p) { return buildPanel(p, 0, sn::panelCallbacks()); }
  struct Box {
    int top, left, height, width;
  };
  static Box box(int panel, int control) {
    Box b{};
    GetCtrlAttribute(panel, control, ATTR_TOP, &b.top);
    GetCtrlAttribute(panel, control, ATTR_LEFT, &b.left);
    GetCtrlAttribute(panel, control, ATTR_HEIGHT, &b.height);
    GetCtrlAttribute(panel, control, ATTR_WIDTH, &b.width);
    return b;
  }
  // Edges that merely touch do not count as overlapping: a box from 0 to 10 and one that starts at
  // 10 fail the strict comparison 10 < 10.
  static bool overlap(const Box &a, const Box &b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
  }
};

TEST_F(SornDisplayPanels, DescriptionsMatchTheirCallbacksAndCreationOrder) {
  // The number of controls is fixed beside each panel, so one added or lost by mistake is noticed
  // even if the description still validates.
  const struct {
    const PanelSpec *panel;
    std::size_t controls;
  } panels[] = {{&sn::cfloatPanel(), 3},    {&sn::cledPanel(), 69},      {&sn::cdisplayPanel(), 1},
                {&sn::cdispparPanel(), 58}, {&sn::cdispfullPanel(), 14}, {&sn::cdispharmPanel(), 14}};
  for (const auto &p : panels) {
    SCOPED_TRACE(p.panel->name);
    EXPECT_EQ(validate(*p.panel, sn::panelCallbacks()), std::vector<std::string>{});
    EXPECT_EQ(p.panel->controls.size(), p.controls);
  }
  // The control variables are compared after the build because they take the numbers given at
  // creation. Numbering starts at 2, so 69 controls end at 2 + 69 - 1 = 70, the last one on the
  // LED page.
  ASSERT_GT(build(sn::cledPanel()), 0);
  EXPECT_EQ(sn::CLED_DECORATION_53, 2);
  EXPECT_EQ(sn::CLED_STRD, sn::CLED_ID_STRD);
  EXPECT_EQ(sn::CLED_STRD, 70);
  ASSERT_GT(build(sn::cfloatPanel()), 0);
  EXPECT_EQ(sn::CFLOAT_MEASTYPES, sn::CFLOAT_ID_MEASTYPES);
}

TEST_F(SornDisplayPanels, TheFloatListHoldsUnsignedSixteenBitValues) {
  const int p = build(sn::cfloatPanel());
  ASSERT_GT(p, 0);
  int type = -1;
  // The data type fixes the width of the variable a caller must pass when it reads or writes a
  // list value, here sixteen bits without sign.
  GetCtrlAttribute(p, sn::CFLOAT_MEASTYPES, ATTR_DATA_TYPE, &type);
  EXPECT_EQ(type, VAL_UNSIGNED_SHORT_INTEGER);
  const Box list = box(p, sn::CFLOAT_MEASTYPES), frame = box(p, sn::CFLOAT_DECORATION_53);
  EXPECT_EQ(list.width, 708);
  EXPECT_EQ(list.height, 435);
  // Strict comparisons: the list has to leave a margin to its frame on all four sides.
  EXPECT_TRUE(list.left > frame.left && list.left + list.width < frame.left + frame.width);
  EXPECT_TRUE(list.top > frame.top && list.top + list.height < frame.top + frame.height);
}

TEST_F(SornDisplayPanels, TheLedPageKeepsItsRowsAndColumnsApart) {
  const int p = build(sn::cledPanel());
  ASSERT_GT(p, 0);
  // The three arrays run in step: index i is one row of the page, with its three controls from
  // left to right.
  const int a[12] = {sn::CLED_BA0, sn::CLED_BA1, sn::CLED_BA2, sn::CLED_BA3, sn::CLED_BA4,  sn::CLED_BA5,
                     sn::CLED_BA6, sn::CLED_BA7, sn::CLED_BA8, sn::CLED_BA9, sn::CLED_BA10, sn::CLED_BA11};
  const int b[12] = {sn::CLED_BB0, sn::CLED_BB1, sn::CLED_BB2, sn::CLED_BB3, sn::CLED_BB4,  sn::CLED_BB5,
                     sn::CLED_BB6, sn::CLED_BB7, sn::CLED_BB8, sn::CLED_BB9, sn::CLED_BB10, sn::CLED_BB11};
  const int s[12] = {sn::CLED_SB0, sn::CLED_SB1, sn::CLED_SB2, sn::CLED_SB3, sn::CLED_SB4,  sn::CLED_SB5,
                     sn::CLED_SB6, sn::CLED_SB7, sn::CLED_SB8, sn::CLED_SB9, sn::CLED_SB10, sn::CLED_SB11};
  for (int i = 0; i < 12; ++i) {
    const Box ba = box(p, a[i]), bb = box(p, b[i]), sb = box(p, s[i]);
    // Rows are measured from the first one, so moving the whole block keeps the test valid while a
    // change of spacing does not. Row 3, for example, must lie 75 below row 0.
    EXPECT_EQ(ba.top - box(p, a[0]).top, 25 * i) << i;
    EXPECT_EQ(bb.top, ba.top) << i;
    EXPECT_EQ(bb.left - ba.left, 40) << i;
    EXPECT_EQ(sb.left - bb.left, 40) << i;
    EXPECT_EQ(ba.width, 15);
  }
  // These eight belong to rows 4 to 11, hence the offset of 4 below: CLED_S1 stands beside
  // CLED_SB4 and CLED_STRD beside CLED_SB11.
  const int qualifiers[8] = {sn::CLED_S1,   sn::CLED_S2,   sn::CLED_S12,  sn::CLED_S22,
                             sn::CLED_STRA, sn::CLED_STRB, sn::CLED_STRC, sn::CLED_STRD};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(box(p, qualifiers[i]).top, box(p, s[4 + i]).top) << i;
    EXPECT_EQ(box(p, qualifiers[i]).left - box(p, s[4 + i]).left, 110) << i;
  }
  const int rows[3] = {sn::CLED_DECORATION_58, sn::CLED_DECORATION_59, sn::CLED_DECORATION_60};
  const int fields[3] = {sn::CLED_STRLEDA, sn::CLED_STRLEDB, sn::CLED_STRLEDC};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(box(p, rows[n]).top - box(p, rows[0]).top, 30 * n);
    EXPECT_EQ(box(p, rows[n]).width, 380);
    EXPECT_EQ(box(p, fields[n]).width, 300);
  }
  // Every group box holds its rows, nothing but a box overlaps another control, and every
  // control lies inside the outer frame.
  const struct {
    // Each group names its box, its first row and its number of rows. 2 + 2 + 2 + 2 + 4 covers all
    // twelve rows once.
    int box;
    int first, count;
  } groups[5] = {{sn::CLED_DECORATION, 0, 2},
                 {sn::CLED_DECORATION_54, 2, 2},
                 {sn::CLED_DECORATION_55, 4, 2},
                 {sn::CLED_DECORATION_56, 6, 2},
                 {sn::CLED_DECORATION_57, 8, 4}};
  for (const auto &g : groups) {
    const Box frame = box(p, g.box);
    EXPECT_EQ(frame.width, 500);
    for (int i = g.first; i < g.first + g.count; ++i)
      EXPECT_TRUE(box(p, a[i]).top > frame.top && box(p, a[i]).top + 15 < frame.top + frame.height) << i;
  }
  // Boxes surround other controls by design, so they are left out of the overlap check below but
  // still have to lie inside the outer frame. A new box has to be added here, or it is reported as
  // overlapping its own content.
  const std::vector<int> boxes = {sn::CLED_DECORATION_53, sn::CLED_DECORATION_58, sn::CLED_DECORATION_59,
                                  sn::CLED_DECORATION_60, sn::CLED_DECORATION,    sn::CLED_DECORATION_54,
                                  sn::CLED_DECORATION_55, sn::CLED_DECORATION_56, sn::CLED_DECORATION_57};
  const Box outer = box(p, sn::CLED_DECORATION_53);
  // Control numbers run without a gap from 2 to the last one, so this loop visits the whole page.
  for (int c = 2; c <= sn::CLED_STRD; ++c) {
    const Box one = box(p, c);
    EXPECT_TRUE(one.left >= outer.left && one.left + one.width <= outer.left + outer.width) << c;
    EXPECT_TRUE(one.top >= outer.top && one.top + one.height <= outer.top + outer.height) << c;
    if (std::find(boxes.begin(), boxes.end(), c) != boxes.end())
      continue;
    // Starting at c + 1 compares each pair once and never a control with itself.
    for (int other = c + 1; other <= sn::CLED_STRD; ++other) {
      if (std::find(boxes.begin(), boxes.end(), other) == boxes.end()) {
        EXPECT_FALSE(overlap(one, box(p, other))) << c << " / " << other;
      }
    }
  }
}

TEST_F(SornDisplayPanels, TheParameterPageRangesDefaultsAndPageItems) {
  const int p = build(sn::cdispparPanel());
  ASSERT_GT(p, 0);
  // These are the limits of the controls themselves. For the refresh time they are wider than what
  // the record accepts: the control goes up to 6000, while a committed 40 s is cut to 5 s by the
  // page.
  const struct {
    int control;
    double min, max, step, dflt;
  } ranges[] = {{CDISPPAR_REFRATE, 0.0, 6000.0, 0.1, 1.0},
                {CDISPPAR_UTC, -14.0, 14.0, 0.5, 0.0},
                {CDISPPAR_BRIGHT, 0, 12, 1, 5},
                {CDISPPAR_REMAINTIME, 2, 10, 1, 4},
                {CDISPPAR_BACKTIME, 10, 255, 1, 30},
                {CDISPPAR_USERPAGEINDEX, 1, 20, 1, 1}};
  for (const auto &r : ranges) {
    double min = -1, max = -1, step = -1, value = -1;
    GetCtrlAttribute(p, r.control, ATTR_MIN_VALUE, &min);
    GetCtrlAttribute(p, r.control, ATTR_MAX_VALUE, &max);
    GetCtrlAttribute(p, r.control, ATTR_INCR_VALUE, &step);
    GetCtrlAttribute(p, r.control, ATTR_DFLT_VALUE, &value);
    EXPECT_EQ(min, r.min) << r.control;
    EXPECT_EQ(max, r.max) << r.control;
    // Step and default are compared with a tolerance because a float such as 0.1f is not equal to
    // the double 0.1 once widened.
    EXPECT_NEAR(step, r.step, 1e-6) << r.control;
    EXPECT_NEAR(value, r.dflt, 1e-6) << r.control;
  }
  int count = 0, value = 0;
  std::string label;
  GetNumListItems(p, CDISPPAR_PREFINDEX, &count);
  // One entry for no page and twenty for the pages. Values are page indices, so the value is one
  // below the position in the ring: position 20 has the value 19 and the label "20".
  EXPECT_EQ(count, 21);
  GetValueFromIndex(p, CDISPPAR_PREFINDEX, 0, &value);
  GetLabelFromIndex(p, CDISPPAR_PREFINDEX, 0, &label);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(label, "---");
  GetValueFromIndex(p, CDISPPAR_PREFINDEX, 20, &value);
  GetLabelFromIndex(p, CDISPPAR_PREFINDEX, 20, &label);
  EXPECT_EQ(value, 19);
  EXPECT_EQ(label, "20");
  // The loop and preferred-page captions stand where the Sorn page has them.
  const struct {
    int control, left;
  } captions[] = {{CDISPPAR_STRROTATE, 425},      {CDISPPAR_STRVORZUG1, 425},     {CDISPPAR_STRPAGE, 460},
                  {CDISPPAR_STRREMAINTIME1, 460}, {CDISPPAR_STRREMAINTIME2, 460}, {CDISPPAR_STRACTIVE, 460},
                  {CDISPPAR_STRPAGE1, 484}};
  for (const auto &c : captions)
    EXPECT_EQ(box(p, c.control).left, c.left) << c.control;
  // The frames but the outer one and the row numbers have no callback; the others call the page.
  int calling = 0;
  for (const ControlSpec &c : sn::cdispparPanel().controls) {
    const std::string name = c.name;
    // The row numbers are recognised by the prefix TXT and the frames by DECORATION. A new control
    // with another name is therefore expected to have a callback.
    const bool none = (name.rfind("DECORATION", 0) == 0 && name != "DECORATION_5") || name.rfind("TXT", 0) == 0;
    bool callback = false;
    // The callback attribute alone is not enough: its value must also hold a reference to a
    // callback.
    for (const Op &op : c.ops)
      callback =
          callback || (op.code == ATTR_CALLBACK_FUNCTION_POINTER && std::holds_alternative<CallbackRef>(op.value));
    EXPECT_EQ(callback, !none) << name;
    calling += callback ? 1 : 0;
  }
  // Of 58 controls, 7 frames and 5 row numbers are silent, which leaves 46. The sum guards against
  // a name pattern that suddenly matches too many.
  EXPECT_EQ(calling, 58 - 7 - 5);
}

TEST_F(SornDisplayPanels, TheDisplayContainerHoldsItsThreePagesInOrder) {
  const int p = build(sn::cdisplayPanel());
  ASSERT_GT(p, 0);
  int pages = 0;
  GetNumTabPages(p, sn::CDISPLAY_TAB, &pages);
  ASSERT_EQ(pages, 3);
  // The titles are those of the bare description, before any language update; the constant names
  // identify the pages independently of their titles.
  const char *const titles[3] = {"Parameter", "Full Mode", "Oberwellen"};
  const char *const names[3] = {"CDISPPAR", "CDISPFULL", "CDISPHARM"};
  for (int i = 0; i < 3; ++i) {
    std::string title, name;
    GetTabPageAttribute(p, sn::CDISPLAY_TAB, i, ATTR_LABEL_TEXT, &title);
    EXPECT_EQ(title, titles[i]);
    int page = 0;
    // The tab page is a panel of its own, and its handle is needed to read the name. Checking name
    // and title at the same index proves the order of the pages.
    GetPanelHandleFromTabPage(p, sn::CDISPLAY_TAB, i, &page);
    GetPanelAttribute(page, ATTR_CONSTANT_NAME, &name);
    EXPECT_EQ(name, names[i]);
  }
  const Box tab = box(p, sn::CDISPLAY_TAB);
  EXPECT_EQ(tab.top, 5);
  EXPECT_EQ(tab.left, 7);
  EXPECT_EQ(tab.width, 772);
  EXPECT_EQ(tab.height, 501);
}

TEST_F(SornDisplayPanels, TheTablePagesFitTheSornScreenAndKeepTheirOrders) {
  // The one test that lets the panels adapt to the screen. Adjustment and monitor size are set
  // before the build, since the measured geometry is the result of it.
  ui.setResolutionAdjustment(100);
  ui.setMonitor(1, 0, 0, 1920, 1080);
  for (const PanelSpec *spec : {&sn::cdispfullPanel(), &sn::cdispharmPanel()}) {
    SCOPED_TRACE(spec->name);
    const int p = build(*spec);
    ASSERT_GT(p, 0);
    int height = 0, width = 0, top = 0, left = 0;
    GetPanelAttribute(p, ATTR_HEIGHT, &height);
    GetPanelAttribute(p, ATTR_WIDTH, &width);
    GetPanelAttribute(p, ATTR_TOP, &top);
    GetPanelAttribute(p, ATTR_LEFT, &left);
    EXPECT_EQ(height, 506);
    EXPECT_EQ(width, 877);
    EXPECT_EQ(top, -4);
    EXPECT_EQ(left, 10);
    // No control takes the empty text 652.
    for (const ControlSpec &c : spec->controls) {
      for (const Op &op : c.ops) {
        // The entry may stay in the description, but it has to be marked as omitted, so that no
        // text is set by it.
        if (op.code == ATTR_CTRL_TEXT_652) {
          EXPECT_TRUE(std::holds_alternative<Omit>(op.value)) << c.name;
        }
      }
    }
  }
  // Switched off again so that the recorded calls below carry the plain values of the description.
  ui.setResolutionAdjustment(0);
  RecordingFacade full;
  ASSERT_GT(buildPanel(sn::cdispfullPanel(), 0, sn::panelCallbacks(), full), 0);
  // The complete list is compared, so a second call for the same attribute fails as well as a
  // wrong value.
  EXPECT_EQ(full.calls("setCtrlAttribute 2 593"), std::vector<std::string>{"setCtrlAttribute 2 593 521"});

  RecordingFacade harm;
  ASSERT_GT(buildPanel(sn::cdispharmPanel(), 0, sn::panelCallbacks(), harm), 0);
  EXPECT_TRUE(harm.calls("setCtrlAttribute 2 532").empty()); // the table stays where it is made
  EXPECT_TRUE(harm.calls("setCtrlAttribute 2 531").empty());
  // A row, a column and a cell take their data type after their text background.
  for (const std::string prefix :
       {"setTableRowAttribute 2 1 ", "setTableColumnAttribute 2 1 ", "setTableCellAttribute 2 (1,1) "}) {
    // Collects the attribute codes in the order of the calls by cutting the text between the
    // prefix and the next blank. The trailing blank in each prefix keeps control 2 from matching
    // 20.
    std::vector<std::string> codes;
    for (const std::string &line : harm.log)
      if (line.rfind(prefix, 0) == 0)
        codes.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
    // Gives the position of the first match, or the length of the list when the code is missing.
    // If both codes were missing, the check below would compare n with n + 1 and still fail.
    const auto at = [&codes](const char *code) { return std::find(codes.begin(), codes.end(), code) - codes.begin(); };
    ASSERT_FALSE(codes.empty()) << prefix;
    EXPECT_EQ(at("710"), at("690") + 1) << prefix;
  }
  // The highest order's field: the data type after the shortcut key.
  std::vector<std::string> harmCodes;
  const std::string prefix = "setCtrlAttribute " + std::to_string(CDISPHARM_ID_HARM) + " ";
  for (const std::string &line : harm.log)
    if (line.rfind(prefix, 0) == 0)
      harmCodes.push_back(line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size()));
  // The length is asserted first because the next line reaches four entries into the list.
  ASSERT_GE(harmCodes.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(harmCodes.begin(), harmCodes.begin() + 4),
            (std::vector<std::string>{"501", "513", "1020", "710"}));
}

} // namespace
