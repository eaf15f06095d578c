// The Kiv free-values panel VFLOAT built through the engine: ids, the state the page relies on,
// the Kiv column widths, the fit on the Kiv frame, and a failure in a cell's picture.
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vfloat.h>
#include <qxm/kiv/visu/vfloat.h>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

#include <gtest/gtest.h>

#include <tuple>

#include <string>
#include <vector>

namespace {

using namespace qxm::builder;
namespace kv = qxm::kiv;

// Builds the free-values panel and reads it back through the user-interface calls, so the checks
// see the finished controls and not only the description. Two tests build through a recording
// facade, whose log shows the order of the calls and which can make a chosen call fail. The test
// driver is a member of the fixture, so each test starts with one of its own.
class KivVfloatPanel : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(KivVfloatPanel, IdsStateAndColumns) {
  // The description is checked before the build, and an empty list means that no fault was found
  // in it or in its callback names.
  EXPECT_EQ(validate(kv::vfloatPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  const int panel = kv::BuildVFLOAT(0);
  ASSERT_GT(panel, 0);
  const char *names[] = {"TIME", "DATE", "STOP", "START", "CLOSE", "SLIDE", "LED", "TIMER", "TABLE"};
  // Runs parallel to the names above: entry i of both must mean the same control, and the order is
  // that of the ids, which run from 2 for TIME to 10 for TABLE.
  int *globals[] = {&kv::VFLOAT_TIME,  &kv::VFLOAT_DATE, &kv::VFLOAT_STOP,  &kv::VFLOAT_START, &kv::VFLOAT_CLOSE,
                    &kv::VFLOAT_SLIDE, &kv::VFLOAT_LED,  &kv::VFLOAT_TIMER, &kv::VFLOAT_TABLE};
  for (int i = 0; i < 9; ++i) {
    // The constants must follow one another without a gap, as the callback loop further down steps
    // from the first to the last by adding one.
    EXPECT_EQ(controlId(kv::vfloatPanel(), names[i]), kv::VFLOAT_ID_TIME + i) << names[i];
    EXPECT_EQ(*globals[i], 2 + i) << names[i];
  }
  int v = -1;
  GetCtrlAttribute(panel, kv::VFLOAT_STOP, ATTR_DIMMED, &v);
  EXPECT_EQ(v, 1);
  GetCtrlAttribute(panel, kv::VFLOAT_TIMER, ATTR_ENABLED, &v);
  EXPECT_EQ(v, 0);
  GetCtrlVal(panel, kv::VFLOAT_LED, &v);
  EXPECT_EQ(v, 1);
  GetCtrlAttribute(panel, kv::VFLOAT_SLIDE, ATTR_MAX_VALUE, &v);
  EXPECT_EQ(v, 10);
  // The interval is read into a double, unlike the integer attributes above; the call writes
  // through an untyped pointer, so the variable's type has to match the attribute.
  double interval = 0;
  GetCtrlAttribute(panel, kv::VFLOAT_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 2.0);
  char title[64] = "";
  GetPanelAttribute(panel, ATTR_TITLE, title);
  // The title is in a single-byte encoding, where \xFC is the u umlaut. The escape ends at the p,
  // which is no hex digit.
  EXPECT_STREQ(title, "Logikverkn\xFCpfungen");
  // Callbacks by name: the page callback on the panel, cmVFLOAT on all but the lamp.
  PanelCallbackPtr pcb = nullptr;
  GetPanelAttribute(panel, ATTR_CALLBACK_FUNCTION_POINTER, &pcb);
  EXPECT_EQ(pcb, &kv::visuCallb);
  for (int id = kv::VFLOAT_ID_TIME; id <= kv::VFLOAT_ID_TABLE; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    EXPECT_EQ(cb, id == kv::VFLOAT_ID_LED ? nullptr : &kv::cmVFLOAT) << id;
  }
  // The buttons as designed: stop and start 72 wide at 585 and 505, close 72 wide at 665; the
  // date 78 wide for a four-digit year.
  for (auto [id, left, width] : {std::tuple{kv::VFLOAT_STOP, 585, 72}, std::tuple{kv::VFLOAT_START, 505, 72},
                                 std::tuple{kv::VFLOAT_CLOSE, 665, 72}, std::tuple{kv::VFLOAT_DATE, 296, 78}}) {
    // The three buttons stand in a row with 8 pixels between them: start ends at 505 + 72 = 577
    // before stop at 585, and stop ends at 657 before close at 665.
    int l = 0, w = 0;
    GetCtrlAttribute(panel, id, ATTR_LEFT, &l);
    GetCtrlAttribute(panel, id, ATTR_WIDTH, &w);
    EXPECT_EQ(l, left) << id;
    EXPECT_EQ(w, width) << id;
  }
  int rows = 0;
  GetNumTableRows(panel, kv::VFLOAT_TABLE, &rows);
  EXPECT_EQ(rows, 60);
  const int widths[] = {340, 134, 68};
  for (int c = 1; c <= 3; ++c) {
    int width = 0;
    GetTableColumnAttribute(panel, kv::VFLOAT_TABLE, c, ATTR_COLUMN_WIDTH, &width);
    // Table columns count from 1 and the array from 0.
    EXPECT_EQ(width, widths[c - 1]);
  }
  // The first and the last row stand for the whole column. In the cell point, x is the column and
  // y the row.
  for (int row : {1, 60}) {
    int type = -1, precision = -1, justify = -1;
    GetTableCellAttribute(panel, kv::VFLOAT_TABLE, MakePoint(2, row), ATTR_CELL_TYPE, &type);
    GetTableCellAttribute(panel, kv::VFLOAT_TABLE, MakePoint(2, row), ATTR_PRECISION, &precision);
    GetTableCellAttribute(panel, kv::VFLOAT_TABLE, MakePoint(2, row), ATTR_CELL_JUSTIFY, &justify);
    EXPECT_EQ(type, VAL_CELL_NUMERIC);
    EXPECT_EQ(precision, 3);
    EXPECT_EQ(justify, 0x90);
  }
  Point active{};
  GetActiveTableCell(panel, kv::VFLOAT_TABLE, &active);
  EXPECT_EQ(active.x, 2);
  EXPECT_EQ(active.y, 1);
}

TEST_F(KivVfloatPanel, FitOnTheKivFrame) {
  // With p at 100 the size follows the monitor relative to 1680 x 1020, fractions dropped: 1920 x
  // 1080 gives 770 * 1920 / 1680 = 880 wide and 520 * 1080 / 1020 = 550 high. At 50 it goes about
  // half of that way, to 824 and 535. At 0 and -1 the designed 770 x 520 stays.
  struct {
    int width, height, p, expectHeight, expectWidth;
  } const cases[] = {
      {1920, 1080, 0, 520, 770},   {1920, 1080, -1, 520, 770}, {1680, 1020, 100, 520, 770},
      {1920, 1080, 100, 550, 880}, {1024, 768, 100, 391, 469}, {1920, 1080, 50, 535, 824},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    // The adjustment and the monitor must be set before the build, which takes the panel's size
    // from them.
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    // A recorder for each case keeps the log to one build, so its last two entries are the end of
    // this build.
    RecordingFacade rec;
    const int panel = buildPanel(kv::vfloatPanel(), 0, kv::panelCallbacks(), rec);
    ASSERT_GT(panel, 0);
    int h = 0, w = 0;
    GetPanelAttribute(panel, ATTR_HEIGHT, &h);
    GetPanelAttribute(panel, ATTR_WIDTH, &w);
    EXPECT_EQ(h, c.expectHeight);
    EXPECT_EQ(w, c.expectWidth);
    const auto last = std::vector<std::string>(rec.log.end() - 2, rec.log.end());
    EXPECT_EQ(last,
              (std::vector<std::string>{"setPanelAttribute 532 -2147483648", "setPanelAttribute 531 -2147483648"}));
  }
}

TEST_F(KivVfloatPanel, AFailedCellPictureEndsTheBuildWithNoBitmapLeft) {
  RecordingFacade rec;
  rec.failCode = UIEInvalidBitmap;
  // The text must match the logged call exactly: control 10 is the table, and (2,37) is column 2,
  // row 37, well inside the 60 rows, so that earlier cells are already filled when the fault
  // comes.
  rec.failIf = [](const std::string &c) { return c == "setTableCellVal 10 (2,37) bitmap"; };
  // The build hands back the error code itself in place of a panel handle.
  EXPECT_EQ(buildPanel(kv::vfloatPanel(), 0, kv::panelCallbacks(), rec), UIEInvalidBitmap);
  // The picture made for the failing cell must still be discarded, and nothing may be called after
  // that.
  EXPECT_EQ(rec.log.back(), "discardBitmap");
  EXPECT_EQ(rec.liveBitmaps(), 0);
  // The active cell is set after the cells are filled, so no such call proves that the build
  // stopped at the fault.
  EXPECT_TRUE(rec.calls("setActiveTableCell").empty());
}

} // namespace
