// The TFT page table page CTFTPAGES built through the engine: ids, callbacks, the design
// table, the picture ring, the fit to the screen and failures in the middle.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdsppage.h"
#include "qxm/ostra/panels/ctftpages.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

// Covers the page table and the page popup that goes with it, from three sides: a complete build
// read back through the ui calls and the recorder, builds broken off at a chosen call through
// failIf, and the size calculation of fit, which works on plain numbers without a panel. The id
// variables outlive a single build, so a test that asks how far a build got has to reset the one
// it looks at. A build must leave no live bitmap behind, whether it succeeds or fails.
class CtftpagesTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(CtftpagesTest, IdsCallbacksTableAndPictures) {
  const PanelSpec &p = ctftpagesPanel();
  EXPECT_EQ(validate(p, panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(p.controls.size(), 16u);
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(p, #n), CTFTPAGES_ID_##n) << #n;
  QXM_CTFTPAGES_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  RecordingFacade rec;
  const int panel = buildPanel(p, 0, panelCallbacks(), rec);
  // On failure the message shows the last recorded call, which tells where the build stopped;
  // back() must not be called on an empty log, hence the guard.
  ASSERT_GT(panel, 0) << (rec.log.empty() ? "" : rec.log.back());
  int withCallback = 0;
  // 16 controls have the ids 2 to 17; one of them is built without the page's callback.
  for (int id = 2; id <= 17; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    withCallback += cb == &cmCTFTPAGES;
  }
  EXPECT_EQ(withCallback, 15);
  int rows = 0, columns = 0;
  GetNumTableRows(panel, CTFTPAGES_MATRIX, &rows);
  GetNumTableColumns(panel, CTFTPAGES_MATRIX, &columns);
  EXPECT_EQ(rows, 23);
  EXPECT_EQ(columns, 8);
  int height = 0, width = 0;
  GetTableRowAttribute(panel, CTFTPAGES_MATRIX, 1, ATTR_ROW_HEIGHT, &height);
  GetTableColumnAttribute(panel, CTFTPAGES_MATRIX, 6, ATTR_COLUMN_WIDTH, &width);
  EXPECT_EQ(height, 41);
  EXPECT_EQ(width, 101);
  for (int i = 0; i < 4; ++i) {
    int v = -1;
    // Each ring item carries its own index as value, so the selected value can serve directly as
    // picture number.
    GetValueFromIndex(panel, CTFTPAGES_PICTURERING, i, &v);
    EXPECT_EQ(v, i);
  }
  for (const char *n : {"CLEAR", "RESET", "MATRIX"})
    EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(controlId(p, n)) + " 612").size(), 1u) << n;
  // The bitmaps made for the cells and the ring are needed during the build only; all of them are
  // discarded by its end.
  EXPECT_EQ(rec.liveBitmaps(), 0);
  // The display-table frame: 646 on the buttons, 1514 on the table.
  for (const char *n : {"CLEAR", "RESET"})
    EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(controlId(p, n)) + " 646 14").size(), 1u) << n;
  const std::string table = std::to_string(CTFTPAGES_MATRIX);
  EXPECT_EQ(rec.calls("setCtrlAttribute " + table + " 1514 0").size(), 1u);
  // The design table is the full-display one: its texts, a picture in every cell, 1582 = 0 at
  // (1, 11) alone, the active cell (1, 1).
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 184u);
  EXPECT_EQ(rec.calls("setTableCellAttribute " + table + " (1,11) 1582 0").size(), 1u);
  EXPECT_EQ(rec.calls("setTableCellAttribute " + table + " (2,11) 1582 1").size(), 1u);
  char text[64] = "";
  // Point is column first, then row, both counted from 1: {1, 12} is the twelfth row of the first
  // column. The other way round it would lie outside the 8 columns.
  GetTableCellVal(panel, CTFTPAGES_MATRIX, Point{1, 12}, text);
  EXPECT_STREQ(text, "D1\nD2\nD3\n");
  // text still holds the string of the cell before, so the empty result must have come from this
  // read.
  GetTableCellVal(panel, CTFTPAGES_MATRIX, Point{8, 2}, text);
  EXPECT_STREQ(text, "");
  // (0, 0) lies outside the table and so cannot be mistaken for an active cell.
  Point active{0, 0};
  GetActiveTableCell(panel, CTFTPAGES_MATRIX, &active);
  EXPECT_EQ(active.x, 1);
  EXPECT_EQ(active.y, 1);
}

TEST_F(CtftpagesTest, AFailingMatrixStopsTheBuildWithItsCode) {
  RecordingFacade rec;
  // The predicate sees each call as its log text and makes it fail by returning true; here that is
  // the creation of the control of type 511, the table.
  rec.failIf = [](const std::string &call) { return call.rfind("newCtrl 511", 0) == 0; };
  EXPECT_LT(buildPanel(ctftpagesPanel(), 0, panelCallbacks(), rec), 0);
  // The negative result ends up in the table's id variable as well, while a control created
  // earlier keeps its positive id. A positive id therefore does not mean that the whole build
  // succeeded.
  EXPECT_LT(CTFTPAGES_MATRIX, 0);
  EXPECT_GT(CTFTPAGES_RESET, 0);
}

TEST_F(CtftpagesTest, APictureFailureEndsTheBuildWithoutALeftoverBitmap) {
  // The first picture made (a table cell's), the ring's first bitmap, a table cell's value.
  const struct {
    const char *call;
    // Tells whether CTFTPAGES_STR2 exists by the time of the failure. The table is filled before
    // that text is created and the ring gets its pictures after it, so only the setCtrlBitmap case
    // expects true.
    bool textsMade;
  } cases[] = {{"getUserBitmapFromText", false}, {"setCtrlBitmap", true}, {"setTableCellVal", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.call);
    RecordingFacade rec;
    // Reset in each round, since the id left by an earlier build would look like a control made in
    // this one.
    CTFTPAGES_STR2 = 0;
    const std::string prefix = c.call;
    rec.failIf = [prefix](const std::string &call) { return call.rfind(prefix, 0) == 0; };
    EXPECT_LT(buildPanel(ctftpagesPanel(), 0, panelCallbacks(), rec), 0);
    // When setCtrlBitmap fails, the bitmap has already been made, so the error path has to discard
    // it before returning.
    EXPECT_EQ(rec.liveBitmaps(), 0);
    EXPECT_EQ(CTFTPAGES_STR2 > 0, c.textsMade); // the controls before the failure stay
  }
}

TEST_F(CtftpagesTest, FitToTheScreen) {
  const PanelSpec &pages = ctftpagesPanel();
  const PanelSpec &popup = cdsppagePanel();
  // Geometry is filled by position: height, width, top, left. The screen size in the cases and in
  // the call to fit is height before width too.
  const Geometry pagesDesign{pages.height, pages.width, pages.top, pages.left};
  const Geometry popupDesign{popup.height, popup.width, popup.top, popup.left};
  // At p = 100 the table page takes 512 of 1280 and 1536 of 3840, 40 percent of the width both
  // times. On the 1440 by 2560 screen the popup shrinks from 542 by 726 at p = 100 to 392 by 545
  // at p = 0.
  const struct {
    const PanelSpec *panel;
    Geometry design;
    int p, height, width;
    int wantHeight, wantWidth, wantTop, wantLeft; // -1: not checked (centred afterwards)
  } cases[] = {
      {&pages, pagesDesign, 100, 1024, 1280, 462, 512, 3, 2},  {&pages, pagesDesign, 50, 1440, 2560, 560, 895, 4, 4},
      {&pages, pagesDesign, 100, 2160, 3840, 976, 1536, 8, 8}, {&popup, popupDesign, 100, 1440, 2560, 542, 726, -1, -1},
      {&popup, popupDesign, 100, 768, 1366, 289, 387, -1, -1}, {&popup, popupDesign, 0, 1440, 2560, 392, 545, -1, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.panel->name) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const Geometry g = fit(*c.panel->profile, c.design, c.p, c.height, c.width);
    EXPECT_EQ(g.height, c.wantHeight);
    EXPECT_EQ(g.width, c.wantWidth);
    if (c.wantTop >= 0) {
      EXPECT_EQ(g.top, c.wantTop);
      EXPECT_EQ(g.left, c.wantLeft);
    }
  }
}

TEST_F(CtftpagesTest, ThePagePopupIsSoundAndStartsOnAStandardPage) {
  const PanelSpec &p = cdsppagePanel();
  EXPECT_EQ(validate(p, panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(p.controls.size(), 24u);
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(p, #n), CDSPPAGE_ID_##n) << #n;
  QXM_CDSPPAGE_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  const int host = NewPanel(0, "host", 0, 0, 1040, 1920);
  const int panel = BuildCDSPPAGE(host);
  ASSERT_GT(panel, 0);
  int withCallback = 0;
  // 24 controls have the ids 2 to 25; 17 of them share the page's callback.
  for (int id = 2; id <= 25; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    withCallback += cb == &cmCDSPPAGE;
  }
  EXPECT_EQ(withCallback, 17);
  // 0 is not a value of this ring, whose items run from 1 to 8 at the indices 0 to 7. The 1 read
  // below is thus its first item.
  unsigned short type = 0;
  GetCtrlVal(panel, CDSPPAGE_MODE, &type);
  EXPECT_EQ(type, 1);
  for (int i = 0; i < 8; ++i) {
    unsigned short v = 0;
    GetValueFromIndex(panel, CDSPPAGE_MODE, i, &v);
    EXPECT_EQ(v, i + 1);
  }
  char text[64] = "";
  GetCtrlVal(panel, CDSPPAGE_STRLINE3, text);
  EXPECT_STREQ(text, "...");
  int enabled = -1;
  GetCtrlVal(panel, CDSPPAGE_ENABLED, &enabled);
  EXPECT_EQ(enabled, 0);
  // Built with its parent, the popup also takes the child window's title-bar colour.
  int titleColour = -1;
  ASSERT_EQ(GetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, &titleColour), 0);
  // 0xECE9D8 is 15526360 in decimal, the form in which the recorder logs the same colour.
  EXPECT_EQ(titleColour, 0xECE9D8);
}

} // namespace
