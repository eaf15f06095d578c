// The measured-value panels VMEAS, VMINMAX and VREG16 built through the engine: the ids the
// callbacks name, the state after the build, the parent-only head rows, the fit cases and
// the picture steps' failure paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vmeas.h"
#include "qxm/ostra/panels/vminmax.h"
#include "qxm/ostra/panels/vreg16.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using qxm::ostra::panelCallbacks;

class MeasPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  int attr(int panel, int control, int code) {
    int v = -12345;
    EXPECT_EQ(GetCtrlAttribute(panel, control, code, &v), 0) << control << "/" << code;
    return v;
  }
};

// Every constant of a header's list is the description's id for that name.
template <std::size_t N> void expectIdsFollowTheList(const PanelSpec &p, const char *const (&names)[N]) {
  ASSERT_EQ(p.controls.size(), N);
  for (std::size_t n = 0; n < N; ++n)
    EXPECT_EQ(controlId(p, names[n]), static_cast<int>(n) + 2) << names[n];
}

TEST_F(MeasPanels, DescriptionsAreSoundAndTheLiteralIdsHold) {
#define QXM_NAME(n) #n,
  const char *const meas[] = {QXM_VMEAS_CONTROLS(QXM_NAME)};
  const char *const minmax[] = {QXM_VMINMAX_CONTROLS(QXM_NAME)};
  const char *const reg16[] = {QXM_VREG16_CONTROLS(QXM_NAME)};
#undef QXM_NAME
  EXPECT_EQ(validate(qxm::ostra::vmeasPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(validate(qxm::ostra::vminmaxPanel(), panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(validate(qxm::ostra::vreg16Panel(), panelCallbacks()), std::vector<std::string>{});
  expectIdsFollowTheList(qxm::ostra::vmeasPanel(), meas);
  expectIdsFollowTheList(qxm::ostra::vminmaxPanel(), minmax);
  expectIdsFollowTheList(qxm::ostra::vreg16Panel(), reg16);

  ASSERT_GT(BuildVMEAS(0), 0);
  ASSERT_GT(BuildVMINMAX(0), 0);
  ASSERT_GT(BuildVREG16(0), 0);
  struct {
    const char *name;
    int *global;
    int literal;
  } const rows[] = {
      {"VMEAS_NEUTRAL", &VMEAS_NEUTRAL, 2},   {"VMEAS_LED", &VMEAS_LED, 24},
      {"VMEAS_STOP", &VMEAS_STOP, 28},        {"VMEAS_ANSCHL", &VMEAS_ANSCHL, 30},
      {"VMEAS_START", &VMEAS_START, 31},      {"VMEAS_CONNERR", &VMEAS_CONNERR, 32},
      {"VMEAS_CLOSE", &VMEAS_CLOSE, 34},      {"VMEAS_VECTOR", &VMEAS_VECTOR, 78},
      {"VMEAS_SLIDE", &VMEAS_SLIDE, 122},     {"VMEAS_TIMER", &VMEAS_TIMER, 129},
      {"VMINMAX_RESET", &VMINMAX_RESET, 2},   {"VMINMAX_LED", &VMINMAX_LED, 10},
      {"VMINMAX_STOP", &VMINMAX_STOP, 12},    {"VMINMAX_START", &VMINMAX_START, 13},
      {"VMINMAX_CLOSE", &VMINMAX_CLOSE, 15},  {"VMINMAX_SLIDE", &VMINMAX_SLIDE, 53},
      {"VMINMAX_TIMER", &VMINMAX_TIMER, 101}, {"VMINMAX_MIN2", &VMINMAX_MIN2, 197},
      {"VREG16_STOP", &VREG16_STOP, 4},       {"VREG16_START", &VREG16_START, 5},
      {"VREG16_CLOSE", &VREG16_CLOSE, 6},     {"VREG16_SLIDE", &VREG16_SLIDE, 7},
      {"VREG16_LED", &VREG16_LED, 8},         {"VREG16_TIMER", &VREG16_TIMER, 9},
      {"VREG16_TABLE", &VREG16_TABLE, 10},
  };
  for (const auto &r : rows)
    EXPECT_EQ(*r.global, r.literal) << r.name;
}

TEST_F(MeasPanels, VmeasStateAfterTheBuild) {
  const int panel = BuildVMEAS(0);
  ASSERT_GT(panel, 0);
  std::vector<int> hidden, dimmed;
  for (int id = 2; id <= 129; ++id) {
    if (!attr(panel, id, ATTR_VISIBLE))
      hidden.push_back(id);
    if (attr(panel, id, ATTR_DIMMED))
      dimmed.push_back(id);
  }
  EXPECT_EQ(hidden,
            (std::vector<int>{VMEAS_SKLEMM, VMEAS_SOK, VMEAS_SPERC, VMEAS_SNULL, VMEAS_SVERP, VMEAS_SOPEN, VMEAS_SVERT,
                              VMEAS_KLED, VMEAS_CONNERR, VMEAS_UNBU, VMEAS_ST4, VMEAS_ST3, VMEAS_ST2, VMEAS_ST1}));
  EXPECT_EQ(dimmed, (std::vector<int>{VMEAS_STOP, VMEAS_CONNERR}));
  // Labels outside the panel keep their coordinates; z from the description, once each.
  EXPECT_EQ(attr(panel, VMEAS_VECTOR, ATTR_LABEL_TOP), -58);
  EXPECT_EQ(attr(panel, VMEAS_KLED, ATTR_LABEL_LEFT), -42);
  EXPECT_EQ(attr(panel, VMEAS_CONNERR, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(attr(panel, VMEAS_RAHMEN1_2, ATTR_ZPLANE_POSITION), 127);
  char text[32] = "";
  GetCtrlVal(panel, VMEAS_UF, text);
  EXPECT_STREQ(text, "Hz");
  GetCtrlVal(panel, VMEAS_STRNETZ, text);
  EXPECT_STREQ(text, "...");
  int led = -1;
  GetCtrlVal(panel, VMEAS_LED, &led);
  EXPECT_EQ(led, 1);
  CtrlCallbackPtr cb = nullptr;
  int bound = 0;
  for (int id = 2; id <= 129; ++id) {
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    bound += cb == &cmVMEAS;
  }
  EXPECT_EQ(bound, 62);
}

TEST_F(MeasPanels, VminmaxZPlanesTabOrderAndCallbacks) {
  const int panel = BuildVMINMAX(0);
  ASSERT_GT(panel, 0);
  std::vector<int> z;
  int bound = 0;
  for (int id = 2; id <= 197; ++id) {
    z.push_back(attr(panel, id, ATTR_ZPLANE_POSITION));
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    bound += cb == &cmVMINMAX;
    EXPECT_TRUE(attr(panel, id, ATTR_VISIBLE)) << id;
  }
  std::sort(z.begin(), z.end());
  for (int n = 0; n < 196; ++n)
    EXPECT_EQ(z[static_cast<std::size_t>(n)], n);
  EXPECT_EQ(attr(panel, VMINMAX_RESET, ATTR_CTRL_TAB_POSITION), 0);
  EXPECT_EQ(attr(panel, VMINMAX_STRNETZ, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(attr(panel, VMINMAX_PRES2, ATTR_ZPLANE_POSITION), 195);
  // 25 without the page callback (texts, units, the LED, the group boxes); the two stamps the
  // designer left out take it like the other 78.
  EXPECT_EQ(bound, 196 - 25);
  int u23MinTime = 0;
  CtrlCallbackPtr cb = nullptr;
  GetCtrlAttribute(panel, VMINMAX_U23MINT, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  u23MinTime = cb == &cmVMINMAX;
  EXPECT_EQ(u23MinTime, 1);
  EXPECT_EQ(attr(panel, VMINMAX_STOP, ATTR_HEIGHT), 26);
  char text[16] = "";
  GetCtrlVal(panel, VMINMAX_U12MAXD, text);
  EXPECT_STREQ(text, "---");
}

std::vector<std::string> panelCodes(const RecordingFacade &rec) {
  std::vector<std::string> codes;
  for (const std::string &c : rec.calls("setPanelAttribute "))
    codes.push_back(c.substr(18, c.find(' ', 18) - 18));
  return codes;
}

TEST_F(MeasPanels, ParentZeroSkipsTheSevenChildSettings) {
  const int parent = NewPanel(0, "Treiber", 0, 0, 800, 1200);
  for (const PanelSpec *p : {&qxm::ostra::vmeasPanel(), &qxm::ostra::vminmaxPanel()}) {
    SCOPED_TRACE(p->name);
    RecordingFacade withParent, withoutParent;
    ASSERT_GT(buildPanel(*p, parent, panelCallbacks(), withParent), 0);
    ASSERT_GT(buildPanel(*p, 0, panelCallbacks(), withoutParent), 0);
    std::vector<std::string> got = panelCodes(withParent);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 14),
              (std::vector<std::string>{"501", "513", "550", "552", "570", "571", "572", "1991", "576", "584", "588",
                                        "589", "619", "621"}));
    got = panelCodes(withoutParent);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 7),
              (std::vector<std::string>{"501", "513", "552", "570", "571", "619", "621"}));
    EXPECT_EQ(withParent.log.size(), withoutParent.log.size() + 7);
  }
}

TEST_F(MeasPanels, FitCases) {
  struct {
    const PanelSpec *panel;
    int width, height, p;
    int expectHeight, expectWidth;
  } const cases[] = {
      {&qxm::ostra::vmeasPanel(), 1920, 1080, 100, 532, 878},
      {&qxm::ostra::vminmaxPanel(), 1920, 1080, 100, 532, 878},
      {&qxm::ostra::vminmaxPanel(), 1920, 1200, 100, 591, 878},
      {&qxm::ostra::vreg16Panel(), 1920, 1200, 100, 611, 880},
      {&qxm::ostra::vmeasPanel(), 1920, 1080, -1, 503, 769},
      {&qxm::ostra::vreg16Panel(), 1920, 1080, 0, 520, 770},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.panel->name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int panel = buildPanel(*c.panel, 0, panelCallbacks());
    ASSERT_GT(panel, 0);
    int h = 0, w = 0, scale = -1;
    GetPanelAttribute(panel, ATTR_HEIGHT, &h);
    GetPanelAttribute(panel, ATTR_WIDTH, &w);
    GetPanelAttribute(panel, ATTR_SCALE_CONTENTS_ON_RESIZE, &scale);
    EXPECT_EQ(h, c.expectHeight);
    EXPECT_EQ(w, c.expectWidth);
    EXPECT_EQ(scale, 1);
  }
}

TEST_F(MeasPanels, VmeasPictureStep) {
  // A picture text giving no bitmap: nothing drawn, the build goes on.
  RecordingFacade none;
  none.failCode = 0;
  none.failIf = [](const std::string &c) { return c.rfind("getUserBitmapFromText", 0) == 0; };
  EXPECT_GT(buildPanel(qxm::ostra::vmeasPanel(), 0, panelCallbacks(), none), 0);
  EXPECT_TRUE(none.calls("canvasDrawBitmap").empty());
  EXPECT_EQ(none.calls("newCtrl").size(), 128u);

  // A failing draw: its code, the bitmap released, the controls up to VECTOR made.
  VMEAS_Q3 = -555;
  RecordingFacade draw;
  draw.failCode = UIEInvalidBitmap;
  draw.failIf = [](const std::string &c) { return c.rfind("canvasDrawBitmap", 0) == 0; };
  EXPECT_EQ(buildPanel(qxm::ostra::vmeasPanel(), 0, panelCallbacks(), draw), UIEInvalidBitmap);
  EXPECT_EQ(draw.liveBitmaps(), 0);
  EXPECT_EQ(draw.calls("newCtrl").size(), 77u);
  EXPECT_EQ(VMEAS_VECTOR, 78);
  EXPECT_EQ(VMEAS_Q3, -555);
}

TEST_F(MeasPanels, Vreg16TableAfterTheBuildAndACellPictureFailure) {
  const int panel = BuildVREG16(0);
  ASSERT_GT(panel, 0);
  for (int c = 1; c <= 4; ++c) {
    int type = -1;
    ASSERT_EQ(GetTableCellAttribute(panel, VREG16_TABLE, MakePoint(c, 20), ATTR_CELL_TYPE, &type), 0);
    EXPECT_EQ(type, c == 2 || c == 3 ? VAL_CELL_NUMERIC : VAL_CELL_STRING) << c;
  }
  int dataType = -1;
  GetTableCellAttribute(panel, VREG16_TABLE, MakePoint(2, 1), ATTR_DATA_TYPE, &dataType);
  EXPECT_EQ(dataType, VAL_SHORT_INTEGER);
  Point active{};
  ASSERT_EQ(GetActiveTableCell(panel, VREG16_TABLE, &active), 0);
  EXPECT_EQ(active.x, 3);
  EXPECT_EQ(active.y, 1);
  EXPECT_EQ(attr(panel, VREG16_LED, ATTR_CTRL_TAB_POSITION), 6);

  RecordingFacade rec;
  rec.failCode = UIEInvalidBitmap;
  rec.failIf = [](const std::string &c) { return c == "setTableCellVal 10 (4,7) bitmap"; };
  EXPECT_EQ(buildPanel(qxm::ostra::vreg16Panel(), 0, panelCallbacks(), rec), UIEInvalidBitmap);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_TRUE(rec.calls("setActiveTableCell").empty());
}

} // namespace
