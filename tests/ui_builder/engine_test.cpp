// The engine against the UI model: call order, head conditions, value typing, pictures,
// tables, tab pages, and the failure exit under fault injection at every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;

constexpr const char *kPicture = "\"2 1 1 1\"\n\"a c #FF0000\"\n\"aa\"\n";
constexpr int kUnset = -777;
constexpr int kFail = -99;

int panelCb(int, int, void *, int, int) { return 0; }
int ctrlCb(int, int, int, void *, int, int) { return 0; }
const CallbackTable kCallbacks = {{"pcb", nullptr, &panelCb}, {"ccb", &ctrlCb, nullptr}};

FrameProfile testFrame(BitmapPolicy policy, Blocks blocks) {
  return {"test",
          1680,
          1020,
          Fit::All,
          Centring::Both,
          0,
          blocks,
          policy,
          {{ATTR_CONFORM_TO_SYSTEM, 0}, {ATTR_SCALE_CONTENTS_ON_RESIZE, 1}},
          {{{},
            {ATTR_CONSTANT_NAME, ATTR_CALLBACK_FUNCTION_POINTER, ATTR_SHORTCUT_KEY, ATTR_DATA_TYPE, ATTR_MAX_VALUE,
             ATTR_MIN_VALUE, ATTR_DFLT_VALUE, OP_ITEMS, OP_DEFAULT, ATTR_HEIGHT, ATTR_WIDTH, OP_PICTURE, OP_RAMP,
             OP_TAB_PAGES, OP_TABLE, OP_ACTIVE_CELL, ATTR_VSCROLL_OFFSET},
            {{ATTR_SHORTCUT_KEY, 0}}}}};
}

int gNum, gRing, gPic, gCanvas, gTab, gPageCtl, gTable, gExtra;

struct Synthetic {
  FrameProfile frame;
  TableSpec table;
  PanelSpec page;
  PanelSpec panel;

  explicit Synthetic(BitmapPolicy policy = BitmapPolicy::RetryFailed, Blocks blocks = Blocks::ZThenTab)
      : frame(testFrame(policy, blocks)), page{"PAGE",
                                               &frame,
                                               "Seite",
                                               0,
                                               0,
                                               100,
                                               200,
                                               {{ATTR_CONSTANT_NAME, "PAGE"}},
                                               {{&gPageCtl, "PCTL", CTRL_PICTURE, "", 5, 5, {{OP_PICTURE, kPicture}}}},
                                               {},
                                               {}},
        panel{"SYN", &frame, "Synthetic", 100, 200, 300, 400, {}, {}, {}, {}} {
    table.rows = 2;
    table.rowBlock = {
        {ATTR_TABLE_1599, 0}, {ATTR_DATA_TYPE, VAL_DOUBLE}, {ATTR_MAX_VALUE, 5}, {ATTR_TABLE_1599, 0, Target::Table}};
    table.columns = 2;
    table.columnBlock = {{ATTR_LABEL_TEXT, Omit{}}, {ATTR_COLUMN_WIDTH, 50}};
    table.columnOverrides = {{{ATTR_LABEL_TEXT, "A"}}, {{ATTR_LABEL_TEXT, "B"}, {ATTR_COLUMN_WIDTH, 70}}};
    table.cellBlocks = {{{ATTR_CELL_TYPE, VAL_CELL_STRING}}, {{ATTR_CELL_TYPE, VAL_CELL_NUMERIC}}};
    table.cellPicture = kPicture;
    panel.head = {{ATTR_CONSTANT_NAME, "SYN"},
                  {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"pcb"}},
                  {ATTR_BACKCOLOR, 0x123456, When::Child},
                  {ATTR_TITLEBAR_VISIBLE, 0, When::TopLevel}};
    panel.controls = {
        {&gNum,
         "NUM",
         CTRL_NUMERIC_HSLIDE,
         "Zahl",
         10,
         10,
         {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"ccb"}},
          {ATTR_DATA_TYPE, VAL_INTEGER},
          {ATTR_MAX_VALUE, 10.0},
          {ATTR_MIN_VALUE, 0},
          {ATTR_DFLT_VALUE, 3},
          {OP_DEFAULT, 1},
          {OP_RAMP, Ramp{0xFF0000, 0, 0}}}},
        {&gRing, "RING", CTRL_PICTURE_RING, "", 40, 10, {{OP_DEFAULT, 1}}, {{"a", 0, kPicture}, {"b", 1, kPicture}}},
        {&gPic, "PIC", CTRL_PICTURE, "", 70, 10, {{OP_PICTURE, kPicture}}},
        {&gCanvas, "CANVAS", CTRL_CANVAS, "", 100, 10, {{OP_PICTURE, kPicture}, {ATTR_WIDTH, 30}}},
        {&gTab, "TAB", CTRL_TAB, "", 130, 10, {}, {}, nullptr, {{&page, {{ATTR_LABEL_TEXT, "Seite 1"}}, kPicture}}},
        {&gTable,
         "TABLE",
         CTRL_TABLE,
         "",
         160,
         10,
         {{OP_ACTIVE_CELL, Cell{2, 1}}, {ATTR_VSCROLL_OFFSET, 0}},
         {},
         &table},
    };
    panel.zOrder = {{"TABLE", 0}, {"NUM", 1}};
    panel.tabOrder = {{"NUM", 0}, {"RING", 1}};
  }
};

// Globals in the order their NewCtrl calls come (the page's control inside the tab's).
std::vector<int *> globalsInCallOrder() { return {&gNum, &gRing, &gPic, &gCanvas, &gTab, &gPageCtl, &gTable}; }

void resetGlobals() {
  for (int *g : globalsInCallOrder())
    *g = kUnset;
}

class EngineTest : public ::testing::Test {
protected:
  void SetUp() override { resetGlobals(); }
  qxui::test::Driver ui;
};

TEST_F(EngineTest, DescriptionIsSoundAndBuildsInOrder) {
  Synthetic s;
  EXPECT_EQ(validate(s.panel, kCallbacks), std::vector<std::string>{});
  RecordingFacade rec;
  const int panel = buildPanel(s.panel, 0, kCallbacks, rec);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(gNum, 2);
  EXPECT_EQ(gTable, 7);
  EXPECT_EQ(gPageCtl, 2); // the page's own numbering, kept by the copy
  EXPECT_EQ(rec.liveBitmaps(), 0);

  // Control sequence: name first, the range in the control's data type (10.0 -> int), the
  // default value followed at once by DefaultCtrl, the ramp last.
  const auto num = std::vector<std::string>(rec.log.begin() + 4, rec.log.begin() + 13);
  EXPECT_EQ(num, (std::vector<std::string>{"newCtrl 129 Zahl 10 10", "setCtrlAttribute 2 501 NUM",
                                           "setCtrlAttribute 2 513 fn", "setCtrlAttribute 2 1020 0",
                                           "setCtrlAttribute 2 710 1", "setCtrlAttribute 2 730 10",
                                           "setCtrlAttribute 2 731 0", "setCtrlAttribute 2 732 3", "defaultCtrl 2"}));
  int imax = 0;
  EXPECT_EQ(GetCtrlAttribute(panel, gNum, ATTR_MAX_VALUE, &imax), 0);
  EXPECT_EQ(imax, 10);

  // Picture ring: every item followed at once by its picture, DefaultCtrl after the items.
  const auto first = std::find(rec.log.begin(), rec.log.end(), "insertListItem 3 0 a 0");
  ASSERT_NE(first, rec.log.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 8),
            (std::vector<std::string>{"insertListItem 3 0 a 0", "getUserBitmapFromText 102", "setCtrlBitmap 3 0",
                                      "discardBitmap", "insertListItem 3 1 b 1", "getUserBitmapFromText 102",
                                      "setCtrlBitmap 3 1", "discardBitmap"}));
  EXPECT_EQ(*(first + 8), "defaultCtrl 3");
  EXPECT_EQ(rec.calls("canvasDrawBitmap").size(), 1u);

  // Table: rows, then columns (per-column overrides), then cells row by row; the table's
  // own 1599 is re-set inside each row block; a range value follows the row's data type.
  const auto rows = rec.calls("setTableRowAttribute");
  EXPECT_EQ(rows.front(), "setTableRowAttribute 7 1 1599 0");
  EXPECT_EQ(rows[2], "setTableRowAttribute 7 1 730 5");
  EXPECT_EQ(rec.calls("setCtrlAttribute 7 1599").size(), 2u);
  EXPECT_EQ(rec.calls("setTableColumnAttribute"),
            (std::vector<std::string>{"setTableColumnAttribute 7 1 641 A", "setTableColumnAttribute 7 1 1700 50",
                                      "setTableColumnAttribute 7 2 641 B", "setTableColumnAttribute 7 2 1700 70"}));
  const auto cellTypes = rec.calls("setTableCellAttribute 7 (");
  EXPECT_EQ(cellTypes.front(), "setTableCellAttribute 7 (1,1) 1580 1");
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 4u);
  double scalarRow = 0;
  ASSERT_EQ(GetTableRowAttribute(panel, gTable, 1, ATTR_MAX_VALUE, &scalarRow), 0);
  EXPECT_EQ(scalarRow, 5.0);
  int type = -1;
  ASSERT_EQ(GetTableCellAttribute(panel, gTable, MakePoint(2, 2), ATTR_CELL_TYPE, &type), 0);
  EXPECT_EQ(type, VAL_CELL_NUMERIC); // restored after the picture
  Point active{};
  ASSERT_EQ(GetActiveTableCell(panel, gTable, &active), 0);
  EXPECT_EQ(active.x, 2);
  EXPECT_EQ(active.y, 1);

  // Tab page: a copy with the page's ids, the original discarded, the tab dressed.
  int pagePanel = 0;
  ASSERT_EQ(GetPanelHandleFromTabPage(panel, gTab, 0, &pagePanel), 0);
  char name[32] = "";
  EXPECT_EQ(GetCtrlAttribute(pagePanel, gPageCtl, ATTR_CONSTANT_NAME, name), 0);
  EXPECT_STREQ(name, "PCTL");
  EXPECT_EQ(rec.calls("discardPanel").size(), 1u);
  char label[32] = "";
  ASSERT_EQ(GetTabPageAttribute(panel, gTab, 0, ATTR_LABEL_TEXT, label), 0);
  EXPECT_STREQ(label, "Seite 1");

  // Closing: z then tab blocks, switches, the fit's system query, centring, final 618.
  const auto tail = std::vector<std::string>(rec.log.end() - 10, rec.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"setCtrlAttribute 7 610 0", "setCtrlAttribute 2 610 1",
                                            "setCtrlAttribute 2 612 0", "setCtrlAttribute 3 612 1",
                                            "setPanelAttribute 617 0", "setPanelAttribute 618 1",
                                            "getSystemAttribute 1500", "setPanelAttribute 532 -2147483648",
                                            "setPanelAttribute 531 -2147483648", "setPanelAttribute 618 0"}));
}

TEST_F(EngineTest, HeadRowsFollowTheParent) {
  Synthetic s;
  for (const bool child : {false, true}) {
    RecordingFacade rec;
    const int parent = child ? NewPanel(0, "Eltern", 0, 0, 600, 800) : 0;
    ASSERT_GT(buildPanel(s.panel, parent, kCallbacks, rec), 0);
    const auto head = std::vector<std::string>(rec.log.begin() + 1, rec.log.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{"setPanelAttribute 501 SYN", "setPanelAttribute 513 fn",
                                              child ? "setPanelAttribute 570 1193046" : "setPanelAttribute 571 0"}));
  }
}

TEST_F(EngineTest, TabBlockBeforeZBlockWhenTheFrameSaysSo) {
  Synthetic s(BitmapPolicy::RetryFailed, Blocks::TabThenZ);
  RecordingFacade rec;
  ASSERT_GT(buildPanel(s.panel, 0, kCallbacks, rec), 0);
  const auto places = rec.calls("setCtrlAttribute");
  std::vector<std::string> blocks;
  for (const auto &c : places)
    if (c.find(" 610 ") != std::string::npos || c.find(" 612 ") != std::string::npos)
      blocks.push_back(c);
  EXPECT_EQ(blocks, (std::vector<std::string>{"setCtrlAttribute 2 612 0", "setCtrlAttribute 3 612 1",
                                              "setCtrlAttribute 7 610 0", "setCtrlAttribute 2 610 1"}));
}

// Every call of a clean build failed in turn: the build returns that call's result and
// makes no later call (but the exit's release of a held picture), the globals of controls
// made before it hold their ids, the failing creation's global holds the code, the later
// ones keep their old values, and no picture is left or released twice. The untested
// calls (colour ramp, discard of a copied page's original) never end the build.
void sweep(BitmapPolicy policy) {
  std::vector<std::string> clean;
  {
    qxui::test::Driver ui;
    Synthetic s(policy);
    RecordingFacade rec;
    ASSERT_GT(buildPanel(s.panel, 0, kCallbacks, rec), 0);
    clean = rec.log;
  }
  std::vector<std::size_t> creations;
  for (std::size_t i = 0; i < clean.size(); ++i)
    if (clean[i].rfind("newCtrl", 0) == 0)
      creations.push_back(i);
  ASSERT_EQ(creations.size(), globalsInCallOrder().size());
  const std::vector<int> ids = {2, 3, 4, 5, 6, 2, 7};

  for (std::size_t k = 0; k < clean.size(); ++k) {
    SCOPED_TRACE("failing call " + std::to_string(k) + ": " + clean[k]);
    qxui::test::Driver ui;
    resetGlobals();
    Synthetic s(policy);
    RecordingFacade rec;
    rec.failAt = static_cast<int>(k);
    rec.failCode = kFail;
    const int r = buildPanel(s.panel, 0, kCallbacks, rec);
    const bool untested = clean[k].rfind("setNumericColorRamp", 0) == 0 || clean[k] == "discardPanel";
    if (untested) {
      EXPECT_GT(r, 0);
      EXPECT_EQ(rec.log, clean);
      EXPECT_EQ(rec.liveBitmaps(), 0);
      continue;
    }
    EXPECT_EQ(r, kFail);
    ASSERT_GE(rec.log.size(), k + 1);
    EXPECT_TRUE(std::equal(rec.log.begin(), rec.log.begin() + static_cast<long>(k) + 1, clean.begin()));
    bool held = false;
    for (std::size_t i = 0; i < k; ++i)
      held = clean[i] == "getUserBitmapFromText 102" ? true : clean[i] == "discardBitmap" ? false : held;
    const bool failedRelease = clean[k] == "discardBitmap";
    const bool retry = policy == BitmapPolicy::RetryFailed;
    const bool exitRelease = failedRelease ? retry : held;
    ASSERT_EQ(rec.log.size(), k + (exitRelease ? 2 : 1));
    if (exitRelease) {
      EXPECT_EQ(rec.log.back(), "discardBitmap");
    }
    for (std::size_t g = 0; g < creations.size(); ++g) {
      const int expected = creations[g] < k ? ids[g] : creations[g] == k ? kFail : kUnset;
      EXPECT_EQ(*globalsInCallOrder()[g], expected) << "global " << g;
    }
    EXPECT_EQ(rec.liveBitmaps(), failedRelease && !retry ? 1 : 0);
    for (const auto &[id, released] : rec.made)
      EXPECT_LE(released, 1);
    if (!retry) {
      std::vector<int> attempts = rec.releaseAttempts;
      std::sort(attempts.begin(), attempts.end());
      EXPECT_EQ(std::adjacent_find(attempts.begin(), attempts.end()), attempts.end());
    }
  }
}

TEST(EngineSweep, FailingEachCallRetryPolicy) { sweep(BitmapPolicy::RetryFailed); }
TEST(EngineSweep, FailingEachCallNeverTwicePolicy) { sweep(BitmapPolicy::NeverTwice); }

TEST_F(EngineTest, FailureInACellPictureReleasesTheHeldBitmap) {
  Synthetic s;
  RecordingFacade rec;
  rec.failCode = kFail;
  rec.failIf = [](const std::string &c) { return c.rfind("setTableCellVal 7 (2,1)", 0) == 0; };
  const int r = buildPanel(s.panel, 0, kCallbacks, rec);
  EXPECT_EQ(r, kFail);
  ASSERT_GE(rec.log.size(), 2u);
  EXPECT_EQ(rec.log[rec.log.size() - 2], "setTableCellVal 7 (2,1) bitmap");
  EXPECT_EQ(rec.log.back(), "discardBitmap");
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(gTable, 7);
}

TEST_F(EngineTest, FailureInsideATabPageBuilderEndsTheBuild) {
  Synthetic s;
  RecordingFacade rec;
  rec.failCode = kFail;
  rec.failIf = [](const std::string &c) { return c == "setCtrlBitmap 2 0"; }; // the page's picture
  const int r = buildPanel(s.panel, 0, kCallbacks, rec);
  EXPECT_EQ(r, kFail);
  EXPECT_EQ(rec.log.back(), "discardBitmap"); // the page's exit releases its picture
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_TRUE(rec.calls("insertPanelAsTabPage").empty());
  EXPECT_EQ(gPageCtl, 2);
  EXPECT_EQ(gTable, kUnset);
}

TEST_F(EngineTest, BitmapHandleZeroMeansNoPicture) {
  Synthetic s;
  s.table.cellPicture = "";
  s.panel.controls[2].ops = {{OP_PICTURE, "no image"}};
  RecordingFacade rec;
  const int panel = buildPanel(s.panel, 0, kCallbacks, rec);
  ASSERT_GT(panel, 0);
  EXPECT_TRUE(rec.calls("getTableCellAttribute").empty());
  EXPECT_TRUE(rec.calls("setTableCellVal").empty());
  EXPECT_TRUE(rec.calls("setCtrlBitmap 4").empty());
  int type = -1;
  ASSERT_EQ(GetTableCellAttribute(panel, gTable, MakePoint(1, 2), ATTR_CELL_TYPE, &type), 0);
  EXPECT_EQ(type, VAL_CELL_STRING);
}

struct Spoil {
  const char *what;
  std::function<void(Synthetic &)> spoil;
};

const std::vector<Spoil> &spoils() {
  static const std::vector<Spoil> cases = {
      {"unknown callback", [](Synthetic &x) { x.panel.controls[0].ops[0].value = CallbackRef{"nix"}; }},
      {"panel callback on a control", [](Synthetic &x) { x.panel.controls[0].ops[0].value = CallbackRef{"pcb"}; }},
      {"code outside the kind's order",
       [](Synthetic &x) {
         x.panel.controls[0].ops.push_back({ATTR_LABEL_LEFT, 3});
       }},
      {"fractional range for an integer type", [](Synthetic &x) { x.panel.controls[0].ops[2].value = 10.5; }},
      {"z place of no control",
       [](Synthetic &x) {
         x.panel.zOrder.push_back({"NIX", 3});
       }},
      {"duplicate name", [](Synthetic &x) { x.panel.controls[1].name = "NUM"; }},
      {"column override not in the block",
       [](Synthetic &x) {
         x.table.columnOverrides[0].push_back({ATTR_CELL_MODE, 1});
       }},
      {"cell blocks neither one nor per column", [](Synthetic &x) { x.table.cellBlocks.push_back({}); }},
      {"cell override not in its column's block",
       [](Synthetic &x) {
         x.table.cellOverrides = {{{ATTR_CELL_MODE, 1}}};
       }},
      {"more cell overrides than cells", [](Synthetic &x) { x.table.cellOverrides.assign(5, {}); }},
      {"tab page without builder", [](Synthetic &x) { x.panel.controls[4].pages[0].page = nullptr; }},
      {"the tab page's own control outside the order",
       [](Synthetic &x) {
         x.page.controls[0].ops.push_back({ATTR_LABEL_LEFT, 3});
       }},
      {"the frame's order without a code the control sets",
       [](Synthetic &x) {
         auto &order = x.frame.kinds[0].order;
         order.erase(std::find(order.begin(), order.end(), ATTR_DFLT_VALUE));
       }},
  };
  return cases;
}

TEST_F(EngineTest, UnsoundDescriptionsMakeNoCall) {
  for (const Spoil &c : spoils()) {
    SCOPED_TRACE(c.what);
    Synthetic x;
    c.spoil(x);
    EXPECT_FALSE(validate(x.panel, kCallbacks).empty());
    RecordingFacade rec;
    EXPECT_EQ(buildPanel(x.panel, 0, kCallbacks, rec), UIEGeneral);
    EXPECT_TRUE(rec.log.empty());
  }
}

// A description is checked once, not on every build: a description that built, changed in
// place afterwards (the same object, its frame or its tab page), is checked again and
// refused; so is the same description with a callback table that lacks one of its names.
TEST_F(EngineTest, ADescriptionChangedAfterASoundBuildIsCheckedAgain) {
  for (const Spoil &c : spoils()) {
    SCOPED_TRACE(c.what);
    Synthetic x;
    RecordingFacade sound;
    ASSERT_GT(buildPanel(x.panel, 0, kCallbacks, sound), 0);
    c.spoil(x);
    RecordingFacade rec;
    EXPECT_EQ(buildPanel(x.panel, 0, kCallbacks, rec), UIEGeneral);
    EXPECT_TRUE(rec.log.empty());
  }
  Synthetic x;
  RecordingFacade sound;
  ASSERT_GT(buildPanel(x.panel, 0, kCallbacks, sound), 0);
  const CallbackTable withoutControls = {{"pcb", nullptr, &panelCb}, {"ccb", nullptr, &panelCb}};
  RecordingFacade rec;
  EXPECT_EQ(buildPanel(x.panel, 0, withoutControls, rec), UIEGeneral);
  EXPECT_TRUE(rec.log.empty());
  // And the other way: refused once, mended in place, it builds.
  x.panel.zOrder.push_back({"NIX", 3});
  EXPECT_EQ(buildPanel(x.panel, 0, kCallbacks, rec), UIEGeneral);
  x.panel.zOrder.pop_back();
  EXPECT_GT(buildPanel(x.panel, 0, kCallbacks, rec), 0);
}

// A description kept checked holds what was checked: refused when made, every build of it is
// refused without a call; made sound, it builds the same calls however its original (the
// description, its frame, table or tab page) is changed afterwards, and after the original
// and the callback table it was made with are gone.
TEST_F(EngineTest, ACheckedDescriptionBuildsWhatWasChecked) {
  for (const Spoil &c : spoils()) {
    SCOPED_TRACE(c.what);
    {
      Synthetic x;
      c.spoil(x);
      const CheckedPanel refused(x.panel, kCallbacks);
      EXPECT_FALSE(refused.problems().empty());
      RecordingFacade rec;
      EXPECT_EQ(buildPanel(refused, 0, rec), UIEGeneral);
      EXPECT_TRUE(rec.log.empty());
    }
    auto x = std::make_unique<Synthetic>();
    auto callbacks = std::make_unique<CallbackTable>(kCallbacks);
    const CheckedPanel checked(x->panel, *callbacks);
    ASSERT_EQ(checked.problems(), std::vector<std::string>{});
    RecordingFacade first;
    ASSERT_GT(buildPanel(checked, 0, first), 0);
    c.spoil(*x);
    RecordingFacade spoiled;
    EXPECT_GT(buildPanel(checked, 0, spoiled), 0);
    EXPECT_EQ(spoiled.log.size(), first.log.size());
    x.reset();
    callbacks.reset();
    resetGlobals();
    RecordingFacade gone;
    EXPECT_GT(buildPanel(checked, 0, gone), 0);
    EXPECT_EQ(gone.log.size(), first.log.size());
    for (int *g : globalsInCallOrder())
      EXPECT_NE(*g, kUnset);
  }
}

// The steps a checked description worked out ahead are the calls a plain build sends, in
// the same order with the same values, for each bitmap policy and block order.
TEST(CheckedPanelTest, BuildsTheCallsOfAPlainBuild) {
  for (const BitmapPolicy policy : {BitmapPolicy::RetryFailed, BitmapPolicy::NeverTwice})
    for (const Blocks blocks : {Blocks::ZThenTab, Blocks::TabThenZ}) {
      Synthetic x(policy, blocks);
      std::optional<qxui::test::Driver> ui;
      ui.emplace();
      RecordingFacade plain;
      ASSERT_GT(buildPanel(x.panel, 0, kCallbacks, plain), 0);
      ui.reset();
      ui.emplace();
      const CheckedPanel checked(x.panel, kCallbacks);
      RecordingFacade planned;
      ASSERT_GT(buildPanel(checked, 0, planned), 0);
      EXPECT_EQ(planned.log, plain.log);
      ASSERT_FALSE(plain.log.empty());
    }
}

// The attribute arguments a checked description works out with its plan are those a plain
// build sends, to the bit: the kind (an integer type's range as an integer, a float type's as
// a double) and the callback itself, which the call log writes alike ("10", "fn").
TEST(CheckedPanelTest, SendsTheArgumentsOfAPlainBuild) {
  struct Argument {
    int control, code;
    qxui::AttrValue::Kind kind;
    long long whole;
    double number;
    std::string text;
    const void *pointer;
    bool operator==(const Argument &) const = default;
  };
  struct Arguments : RecordingFacade {
    std::vector<Argument> sent;
    int setCtrlAttribute(int panel, int control, int code, qxui::AttrValue v) override {
      using K = qxui::AttrValue::Kind;
      const void *pointer = v.kind() == K::CtrlCallback ? reinterpret_cast<const void *>(v.asCtrlCallback())
                            : v.kind() == K::Pointer    ? v.asPointer()
                                                        : nullptr;
      sent.push_back({control, code, v.kind(), v.kind() == K::Int ? v.asInt() : 0,
                      v.kind() == K::Double ? v.asDouble() : 0.0, v.kind() == K::Text ? v.asText() : "", pointer});
      return RecordingFacade::setCtrlAttribute(panel, control, code, v);
    }
  };
  Synthetic x;
  // A float range given as whole numbers goes as doubles, an integer one given as a double as
  // an integer.
  x.panel.controls.push_back({&gExtra,
                              "FLOAT",
                              CTRL_NUMERIC,
                              "",
                              5,
                              5,
                              {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"ccb"}},
                               {ATTR_DATA_TYPE, VAL_FLOAT},
                               {ATTR_MAX_VALUE, 7},
                               {ATTR_MIN_VALUE, -2}}});
  std::optional<qxui::test::Driver> ui;
  ui.emplace();
  Arguments plain;
  ASSERT_GT(buildPanel(x.panel, 0, kCallbacks, plain), 0);
  ui.reset();
  ui.emplace();
  const CheckedPanel checked(x.panel, kCallbacks);
  Arguments planned;
  ASSERT_GT(buildPanel(checked, 0, planned), 0);
  EXPECT_EQ(planned.sent, plain.sent);
  const auto sent = [&](int code, qxui::AttrValue::Kind kind) {
    return std::count_if(plain.sent.begin(), plain.sent.end(),
                         [&](const Argument &a) { return a.code == code && a.kind == kind; });
  };
  EXPECT_GT(sent(ATTR_MAX_VALUE, qxui::AttrValue::Kind::Int), 0);
  EXPECT_GT(sent(ATTR_MAX_VALUE, qxui::AttrValue::Kind::Double), 0);
  EXPECT_GT(sent(ATTR_CALLBACK_FUNCTION_POINTER, qxui::AttrValue::Kind::CtrlCallback), 0);
}

// Per-cell values: a cell's own override replaces its column block's value in place (order
// kept); cells without one keep the block's value; the picture step still follows.
TEST_F(EngineTest, CellOverridesReplaceTheValueOfTheirCellOnly) {
  Synthetic s;
  s.table.cellBlocks = {{{ATTR_CELL_TYPE, VAL_CELL_STRING}, {ATTR_DFLT_STRING_CELL_VALUE, ""}},
                        {{ATTR_CELL_TYPE, VAL_CELL_NUMERIC}, {ATTR_DFLT_STRING_CELL_VALUE, ""}}};
  s.table.cellOverrides = {{}, {{ATTR_DFLT_STRING_CELL_VALUE, "250"}}, {{ATTR_CELL_TYPE, VAL_CELL_NUMERIC}}};
  ASSERT_EQ(validate(s.panel, kCallbacks), std::vector<std::string>{});
  RecordingFacade rec;
  const int panel = buildPanel(s.panel, 0, kCallbacks, rec);
  ASSERT_GT(panel, 0);
  EXPECT_EQ(rec.calls("setTableCellAttribute 7 (2,1) 1590"),
            std::vector<std::string>{"setTableCellAttribute 7 (2,1) 1590 250"});
  EXPECT_EQ(rec.calls("setTableCellAttribute 7 (1,1) 1590"),
            std::vector<std::string>{"setTableCellAttribute 7 (1,1) 1590 "});
  EXPECT_EQ(rec.calls("setTableCellAttribute 7 (2,2) 1590"),
            std::vector<std::string>{"setTableCellAttribute 7 (2,2) 1590 "});
  int type = -1;
  ASSERT_EQ(GetTableCellAttribute(panel, gTable, MakePoint(1, 2), ATTR_CELL_TYPE, &type), 0);
  EXPECT_EQ(type, VAL_CELL_NUMERIC); // the override, restored after the picture
  ASSERT_EQ(GetTableCellAttribute(panel, gTable, MakePoint(1, 1), ATTR_CELL_TYPE, &type), 0);
  EXPECT_EQ(type, VAL_CELL_STRING);
  EXPECT_EQ(rec.calls("setTableCellVal").size(), 4u);
}

// An integer numeric may override a frame's unbounded range defaults: what is never sent is
// not refused; without its own range it is.
TEST(Validate, AFrameDefaultTheControlOverridesIsNotChecked) {
  int global = 0;
  PanelSpec p{"P", &visuGraphFrame(), "", 0, 0, 100, 100, {}, {}, {}, {}};
  p.controls = {{&global,
                 "N",
                 CTRL_NUMERIC,
                 "",
                 0,
                 0,
                 {{ATTR_DATA_TYPE, VAL_UNSIGNED_INTEGER}, {ATTR_MAX_VALUE, 4294967295.0}, {ATTR_MIN_VALUE, 0}}}};
  EXPECT_EQ(validate(p, kCallbacks), std::vector<std::string>{});
  p.controls[0].ops.resize(1);
  EXPECT_EQ(validate(p, kCallbacks).size(), 2u);
}

} // namespace

// Picture texts are decoded once and their images shared: a text changed in place (a buffer
// the caller fills again) gives the new picture, and releasing one bitmap of a text leaves
// every other bitmap and control made of it as it was.
TEST_F(EngineTest, PicturesFollowTheirTextAndOutliveEachOthersRelease) {
  char text[64] = "\"2 1 1 1\"\n\"a c #FF0000\"\n\"aa\"\n";
  PanelSpec p{"PICS", &visuGraphFrame(), "", 0, 0, 100, 100, {}, {}, {}, {}};
  int global = 0;
  p.controls = {{&global, "PIC", CTRL_PICTURE, "", 0, 0, {{OP_PICTURE, static_cast<const char *>(text)}}}};
  const auto widthOnPanel = [&](int panel) {
    int bmp = 0, width = 0, height = 0;
    EXPECT_EQ(GetCtrlBitmap(panel, global, 0, &bmp), 0);
    EXPECT_EQ(GetBitmapInfo(bmp, &width, &height), 0);
    DiscardBitmap(bmp);
    return width;
  };
  const int first = buildPanel(p, 0, kCallbacks);
  ASSERT_GT(first, 0);
  int kept = 0;
  ASSERT_EQ(GetUserBitmapFromText(text, VAL_BITMAP_TEXT_VERSION, &kept), 0);
  std::snprintf(text, sizeof text, "\"3 1 1 1\"\n\"a c #0000FF\"\n\"aaa\"\n");
  const int second = buildPanel(p, 0, kCallbacks);
  ASSERT_GT(second, 0);
  EXPECT_EQ(widthOnPanel(first), 2);
  EXPECT_EQ(widthOnPanel(second), 3);
  int again = 0, width = 0, height = 0;
  ASSERT_EQ(GetUserBitmapFromText("\"2 1 1 1\"\n\"a c #FF0000\"\n\"aa\"\n", VAL_BITMAP_TEXT_VERSION, &again), 0);
  EXPECT_NE(again, kept);
  ASSERT_EQ(DiscardBitmap(kept), 0);
  EXPECT_EQ(GetBitmapInfo(again, &width, &height), 0);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(widthOnPanel(first), 2);
  EXPECT_EQ(DiscardBitmap(again), 0);
  EXPECT_EQ(DiscardBitmap(again), UIEInvalidBitmap);
}
