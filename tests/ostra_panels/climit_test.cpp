// The limit page CLIMIT built through the engine: ids, the cells' final types and texts, the
// active cell and orders, the picture rule, failures in the middle, the fit and the
// parent-only panel settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/climit.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

class LimitPanelTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(LimitPanelTest, TheTableIsCompleteAfterTheBuild) {
  const PanelSpec &spec = climitPanel();
  EXPECT_EQ(validate(spec, panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(controlId(spec, "TABLE"), CLIMIT_ID_TABLE);
  EXPECT_EQ(controlId(spec, "DECORATION"), CLIMIT_ID_DECORATION);
  RecordingFacade rec;
  const int p = buildPanel(spec, 0, panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  EXPECT_EQ(CLIMIT_TABLE, 2);
  EXPECT_EQ(CLIMIT_DECORATION, 3);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 64u);
  // The table's own 1599: its block, 16 rows, 4 columns and 64 cells.
  EXPECT_EQ(rec.calls("setCtrlAttribute 2 1599 0").size(), 85u);
  const auto cells = rec.calls("setTableCellAttribute");
  EXPECT_EQ(cells.front(), "setTableCellAttribute 2 (1,1) 710 4");
  EXPECT_EQ(std::count_if(cells.begin(), cells.end(),
                          [](const std::string &c) { return c.rfind("setTableCellAttribute 2 (1,1) ", 0) == 0; }),
            42 + 2); // 42 settings and the picture's type change and restore

  for (int row = 1; row <= kClimitRows; ++row)
    for (int column = 1; column <= kClimitColumns; ++column) {
      SCOPED_TRACE(std::to_string(column) + "," + std::to_string(row));
      const Point cell = MakePoint(column, row);
      int type = -1;
      ASSERT_EQ(GetTableCellAttribute(p, CLIMIT_TABLE, cell, ATTR_CELL_TYPE, &type), 0);
      EXPECT_EQ(type, column == 2 || column == 3 ? VAL_CELL_NUMERIC : VAL_CELL_STRING);
      char text[16] = "?";
      ASSERT_EQ(GetTableCellAttribute(p, CLIMIT_TABLE, cell, ATTR_DFLT_STRING_CELL_VALUE, text), 0);
      const char *expected = row <= 3 && column == 2    ? "250"
                             : row <= 3 && column == 3  ? "230"
                             : row <= 11 && column == 4 ? "V"
                                                        : "";
      EXPECT_STREQ(text, expected);
    }
  Point active{};
  ASSERT_EQ(GetActiveTableCell(p, CLIMIT_TABLE, &active), 0);
  EXPECT_EQ(active.x, 1);
  EXPECT_EQ(active.y, 1);
  int z = -1, tab = -1;
  GetCtrlAttribute(p, CLIMIT_TABLE, ATTR_ZPLANE_POSITION, &z);
  EXPECT_EQ(z, 0);
  GetCtrlAttribute(p, CLIMIT_DECORATION, ATTR_ZPLANE_POSITION, &z);
  EXPECT_EQ(z, 1);
  GetCtrlAttribute(p, CLIMIT_TABLE, ATTR_CTRL_TAB_POSITION, &tab);
  EXPECT_EQ(tab, 0);
  char title[32] = "";
  GetTableColumnAttribute(p, CLIMIT_TABLE, 3, ATTR_LABEL_TEXT, title);
  EXPECT_STREQ(title, "Ausschaltgrenze");
  int width = 0;
  GetTableColumnAttribute(p, CLIMIT_TABLE, 4, ATTR_COLUMN_WIDTH, &width);
  EXPECT_EQ(width, 87);
}

TEST_F(LimitPanelTest, PicturesAndFailuresInTheCells) {
  // A picture text that yields no bitmap for the fifth cell: that cell alone has none.
  {
    struct NoFifth : RecordingFacade {
      int n = 0;
      int getUserBitmapFromText(const char *text, int version, int *bitmap) override {
        const int r = RecordingFacade::getUserBitmapFromText(text, version, bitmap);
        if (++n == 5 && *bitmap > 0) {
          discardBitmap(*bitmap);
          *bitmap = 0;
        }
        return r;
      }
    } none;
    ASSERT_GT(buildPanel(climitPanel(), 0, panelCallbacks(), none), 0);
    EXPECT_EQ(none.calls("setTableCellVal").size(), 63u);
    EXPECT_TRUE(none.calls("setTableCellVal 2 (1,2)").empty());
    EXPECT_EQ(none.calls("setTableCellVal 2 (2,2)").size(), 1u);
  }
  // A failing SetTableCellVal ends the build with its code; the held bitmap goes once.
  RecordingFacade rec;
  rec.failCode = -12;
  rec.failIf = [](const std::string &call) { return call.rfind("setTableCellVal 2 (3,7)", 0) == 0; };
  EXPECT_EQ(buildPanel(climitPanel(), 0, panelCallbacks(), rec), -12);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  const int last = rec.releaseAttempts.back();
  EXPECT_EQ(std::count(rec.releaseAttempts.begin(), rec.releaseAttempts.end(), last), 1);
  EXPECT_TRUE(rec.calls("setTableCellAttribute 2 (4,7)").empty());
  EXPECT_TRUE(rec.calls("newCtrl 395").empty());

  // A failing DiscardBitmap ends the build with its code; that bitmap is never passed to
  // DiscardBitmap again.
  RecordingFacade release;
  release.failCode = -7;
  int releases = 0;
  release.failIf = [&](const std::string &call) { return call.rfind("discardBitmap", 0) == 0 && ++releases == 3; };
  EXPECT_EQ(buildPanel(climitPanel(), 0, panelCallbacks(), release), -7);
  ASSERT_EQ(release.releaseAttempts.size(), 3u);
  EXPECT_EQ(std::count(release.releaseAttempts.begin(), release.releaseAttempts.end(), release.releaseAttempts[2]), 1);
}

TEST_F(LimitPanelTest, FitAndParentOnlySettings) {
  const struct {
    int width, height, panelHeight, panelWidth, top, left;
  } screens[] = {{2560, 1440, 715, 1050, 29, 13}, {1280, 1024, 509, 525, 20, 6}, {1920, 1040, 517, 788, 21, 10}};
  for (const auto &s : screens) {
    SCOPED_TRACE(s.width);
    ui.setResolutionAdjustment(100);
    ui.setMonitor(1, 0, 0, s.width, s.height);
    const int p = BuildCLIMIT(0);
    ASSERT_GT(p, 0);
    int v[4] = {};
    GetPanelAttribute(p, ATTR_HEIGHT, &v[0]);
    GetPanelAttribute(p, ATTR_WIDTH, &v[1]);
    GetPanelAttribute(p, ATTR_TOP, &v[2]);
    GetPanelAttribute(p, ATTR_LEFT, &v[3]);
    EXPECT_EQ(v[0], s.panelHeight);
    EXPECT_EQ(v[1], s.panelWidth);
    EXPECT_EQ(v[2], s.top);
    EXPECT_EQ(v[3], s.left);
    DiscardPanel(p);
  }
  for (const bool child : {false, true}) {
    RecordingFacade rec;
    const int parent = child ? NewPanel(0, "Eltern", 0, 0, 600, 900) : 0;
    ASSERT_GT(buildPanel(climitPanel(), parent, panelCallbacks(), rec), 0);
    for (const int code : {550, 576, 577, 595, 578})
      EXPECT_EQ(rec.calls("setPanelAttribute " + std::to_string(code) + " ").size(), child ? 1u : 0u) << code;
  }
}

} // namespace
