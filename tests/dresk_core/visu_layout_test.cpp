// The visualisation window as built: ids, what is visible, ranges, row spacing, close, the
// language table and a failure in the middle of the build.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/dresk/visu/visu.h>

#include <set>

using namespace drtest;
namespace builder = qxm::builder;

namespace {

[[maybe_unused]] int attr(int panel, int ctrl, int code) {
  int v = 0;
  GetCtrlAttribute(panel, ctrl, code, &v);
  return v;
}

[[maybe_unused]] double attrD(int panel, int ctrl, int code) {
  double v = 0;
  GetCtrlAttribute(panel, ctrl, code, &v);
  return v;
}

} // namespace

TEST(VisuPanel, DescriptionIsValid) {
  EXPECT_EQ(builder::validate(dresk::visuPanel(), dresk::visuCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(dresk::visuPanel().controls.size(), 186u);
}

TEST_F(Dresk, VisuBuildsWithEveryControlInPlace) {
  builder::RecordingFacade rec;
  const int panel = builder::buildPanel(dresk::visuPanel(), 0, dresk::visuCallbacks(), rec);
  if (panel < 0 && !rec.log.empty())
    ADD_FAILURE() << "failed at " << rec.log.back();
  ASSERT_GT(panel, 0);
  std::set<int> ids;
  for (const auto &c : dresk::visuPanel().controls)
    ids.insert(*c.global);
  EXPECT_EQ(ids.size(), 186u);
  EXPECT_EQ(*ids.begin(), 2);
}

TEST_F(Dresk, VisuAfterTheBuild) {
  init();
  add(5);
  const int p = dresk::visuPanelOf(*rec(5));
  ASSERT_GT(p, 0);
  for (int n = 0; n < 32; ++n)
    for (const int *family : {VISU_LED, VISU_IST, VISU_STELL, VISU_C, VISU_P})
      EXPECT_EQ(attr(p, family[n], ATTR_VISIBLE), 0) << n + 1;
  for (int hidden : {VISU_GRAPH2, VISU_LINE, VISU_SPLITTDEVICES, VISU_HELP, VISU_OK})
    EXPECT_EQ(attr(p, hidden, ATTR_VISIBLE), 0) << hidden;
  for (int shown :
       {VISU_DECORATION, VISU_DECORATION_2, VISU_DECORATION_3, VISU_TXT1, VISU_TXT2, VISU_GRAPH, VISU_SOLLON, VISU_VAR2,
        VISU_RADIOBUTTON, VISU_ERR, VISU_STATUS, VISU_SCROLL, VISU_INTERVAL, VISU_START, VISU_STOP, VISU_RETURN})
    EXPECT_EQ(attr(p, shown, ATTR_VISIBLE), 1) << shown;
  EXPECT_EQ(attr(p, VISU_TIMER, ATTR_ENABLED), 0);
  EXPECT_FLOAT_EQ(static_cast<float>(attrD(p, VISU_INTERVAL, ATTR_MIN_VALUE)), 0.1f);
  EXPECT_GT(attrD(p, VISU_INTERVAL, ATTR_MAX_VALUE), 1e300);
  EXPECT_DOUBLE_EQ(number(p, VISU_INTERVAL), 2.0);
  EXPECT_DOUBLE_EQ(attrD(p, VISU_SCROLL, ATTR_MIN_VALUE), 0.0);
  EXPECT_DOUBLE_EQ(attrD(p, VISU_SCROLL, ATTR_MAX_VALUE), 500.0);
  EXPECT_DOUBLE_EQ(attrD(p, VISU_SCROLL, ATTR_INCR_VALUE), 1.0);
  // Rows 17 apart, but 18 from row 10 to 11 and 20 from 16 to 17; LEDs 17-32 one further left.
  const auto top = [&](int n) { return attr(p, VISU_IST[n - 1], ATTR_TOP); };
  EXPECT_EQ(top(1), 72);
  EXPECT_EQ(top(11) - top(10), 18);
  EXPECT_EQ(top(17) - top(16), 20);
  EXPECT_EQ(top(32), 603);
  EXPECT_EQ(attr(p, VISU_LED[16], ATTR_LEFT) + 1, attr(p, VISU_LED[15], ATTR_LEFT));
  std::string label;
  GetCtrlAttribute(p, VISU_IST[6], ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "7");
  int colour = 0;
  GetCtrlVal(p, VISU_C[1], &colour);
  EXPECT_EQ(colour, 0xFF0000);
  // Every routing toggle (17 x 23 at 195) lies whole inside the rows column (213 wide), clear
  // of its colour field and of the column separator at 215.
  for (int n = 0; n < 32; ++n) {
    EXPECT_EQ(attr(p, VISU_P[n], ATTR_LEFT), 195) << n + 1;
    EXPECT_EQ(attr(p, VISU_P[n], ATTR_WIDTH), 17) << n + 1;
    EXPECT_EQ(attr(p, VISU_P[n], ATTR_HEIGHT), 23) << n + 1;
    const int right = attr(p, VISU_P[n], ATTR_LEFT) + attr(p, VISU_P[n], ATTR_WIDTH);
    EXPECT_LE(right, attr(p, VISU_DECORATION, ATTR_WIDTH)) << n + 1;
    EXPECT_LT(right, attr(p, VISU_SPLITTER_2, ATTR_LEFT)) << n + 1;
  }
  // The two columns as laid out: rows box 213 wide, the separator at 215, the graph area from
  // 222, 666 wide; the splitter over the graphs at 225, 663 wide; the bottom strip's boxes.
  const struct {
    int control, top, left, width;
  } columns[] = {{VISU_DECORATION, 12, 0, 213},    {VISU_SPLITTER_2, 16, 215, -1},    {VISU_DECORATION_3, 12, 222, 666},
                 {VISU_GRAPH, 30, 222, 666},       {VISU_GRAPH2, 16, 222, 666},       {VISU_SPLITTER, 14, 225, 663},
                 {VISU_DECORATION_4, 661, 5, 213}, {VISU_DECORATION_5, 661, 223, 392}};
  for (const auto &c : columns) {
    EXPECT_EQ(attr(p, c.control, ATTR_TOP), c.top) << c.control;
    EXPECT_EQ(attr(p, c.control, ATTR_LEFT), c.left) << c.control;
    if (c.width >= 0) {
      EXPECT_EQ(attr(p, c.control, ATTR_WIDTH), c.width) << c.control;
    }
  }
}

TEST_F(Dresk, VisuEscAndCloseActAsReturn) {
  init();
  add(5);
  deviceSetDevice(5);
  const int p = dresk::visuPanelOf(*rec(5));
  for (int way = 0; way < 2; ++way) {
    DisplayPanel(p);
    SetCtrlAttribute(p, VISU_TIMER, ATTR_ENABLED, 1);
    if (way == 0)
      ui.keyPress(p, VISU_SCROLL, VAL_ESC_VKEY);
    else
      ui.closePanel(p);
    EXPECT_EQ(attr(p, VISU_TIMER, ATTR_ENABLED), 0) << way;
    int visible = 1;
    GetPanelAttribute(p, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0) << way;
  }
}

TEST_F(Dresk, VisuLanguageTable) {
  host().words[308] = "Aktueller Istwert"; // longer than 12: two lines
  host().words[116] = "Scroll";
  host().words[39] = "Return";
  host().words[288] = "Setpoint";
  host().words[298] = "Output degree";
  host().words[43] = "Title";
  host().words[50] = "Interface";
  init();
  add(5);
  deviceSetDevice(5);
  deviceUpdateLanguage(5, 7);
  const int p = dresk::visuPanelOf(*rec(5));
  EXPECT_EQ(text(p, VISU_TXT1), "Aktueller\rIstwert");
  std::string item;
  GetLabelFromIndex(p, VISU_VAR2, 1, &item);
  EXPECT_EQ(item, "Output degree");
  EXPECT_EQ(text(p, VISU_STATUS), "Interface");
  EXPECT_EQ(text(p, VISU_TXT2), "Setpoint"); // the heading of the column, one word
}

TEST_F(Dresk, VisuBuildFailureReturnsItsCodeAndReleasesThePicture) {
  builder::RecordingFacade rec;
  rec.failIf = [n = 0](const std::string &call) mutable { return call.rfind("discardBitmap", 0) == 0 && n++ == 0; };
  EXPECT_LT(builder::buildPanel(dresk::visuPanel(), 0, dresk::visuCallbacks(), rec), 0);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  // A picture held while its control fails is released at the exit.
  builder::RecordingFacade mid;
  mid.failIf = [](const std::string &call) { return call.rfind("setCtrlBitmap", 0) == 0; };
  EXPECT_LT(builder::buildPanel(dresk::visuPanel(), 0, dresk::visuCallbacks(), mid), 0);
  EXPECT_EQ(mid.calls("getUserBitmapFromText").size(), 1u);
  EXPECT_EQ(mid.liveBitmaps(), 0);
}
