// A panel's revision moves with every change of what the panel holds, whoever made it (the
// program, the user's keys and choices), and with its child panels; reading the panel or
// setting what it already holds leaves it where it was.
#include "fixture.h"
#include "qxm/ui/kinddata.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using uitest::UiTest;

std::uint64_t revisionOf(int panel) {
  std::uint64_t r = 0;
  EXPECT_EQ(GetPanelRevision(panel, &r), 0);
  return r;
}

class PanelRevision : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    p = panel();
    sub = panel(p);
    num = NewCtrl(p, CTRL_NUMERIC, "N", 10, 10);
    text = NewCtrl(p, CTRL_STRING, "S", 40, 10);
    ring = NewCtrl(p, CTRL_RING, "R", 70, 10);
    table = NewCtrl(p, CTRL_TABLE, "T", 100, 10);
    subNum = NewCtrl(sub, CTRL_NUMERIC, "SN", 10, 10);
    InsertListItem(p, ring, -1, "a", 1);
    InsertListItem(p, ring, -1, "b", 2);
    InsertTableRows(p, table, -1, 1, VAL_CELL_NUMERIC);
    InsertTableColumns(p, table, -1, 1, VAL_CELL_NUMERIC);
    DisplayPanel(p);
  }
  int p = 0, sub = 0, num = 0, text = 0, ring = 0, table = 0, subNum = 0;
};

TEST_F(PanelRevision, MovesWithEveryChangeOfThePanelOrItsChildren) {
  int data = 0;
  struct Case {
    const char *what;
    std::function<void()> change;
  };
  // In this order: the child panel goes last but one.
  const Case cases[] = {
      {"a value the program sets", [&] { SetCtrlVal(p, num, 2.0); }},
      {"an attribute", [&] { SetCtrlAttribute(p, num, ATTR_DIMMED, 1); }},
      {"a label", [&] { SetCtrlAttribute(p, num, ATTR_LABEL_TEXT, "M"); }},
      {"callback data", [&] { SetCtrlAttribute(p, num, ATTR_CALLBACK_DATA, &data); }},
      {"a list item", [&] { InsertListItem(p, ring, -1, "c", 3); }},
      {"a list choice", [&] { SetCtrlIndex(p, ring, 1); }},
      {"a table cell", [&] { SetTableCellVal(p, table, MakePoint(1, 1), 5.0); }},
      {"the user's keys", [&] { ui.typeText(p, text, "x"); }},
      {"the user's caret", [&] { ui.keyPress(p, text, VAL_HOME_VKEY); }},
      {"the user's choice", [&] { ui.setIndex(p, ring, 0); }},
      {"the user's cell", [&] { qxui::input::editTableCell(p, table, MakePoint(1, 1), 6.0); }},
      {"a panel attribute", [&] { SetPanelAttribute(p, ATTR_TITLE, "Other"); }},
      {"a control of a child panel", [&] { SetCtrlVal(sub, subNum, 1.0); }},
      {"a child panel made", [&] { panel(p); }},
      {"a child panel discarded", [&] { DiscardPanel(sub); }},
      {"a control discarded", [&] { DiscardCtrl(p, num); }},
  };
  for (const Case &c : cases) {
    const std::uint64_t before = revisionOf(p);
    c.change();
    EXPECT_GT(revisionOf(p), before) << c.what;
  }
}

TEST_F(PanelRevision, StaysWhileNothingOnThePanelChanges) {
  const int other = panel();
  const int otherNum = NewCtrl(other, CTRL_NUMERIC, "O", 10, 10);
  const std::uint64_t before = revisionOf(p);
  double v = 0;
  GetCtrlVal(p, num, &v);
  int dimmed = 0;
  GetCtrlAttribute(p, num, ATTR_DIMMED, &dimmed);
  SetCtrlAttribute(p, num, ATTR_DIMMED, dimmed); // the held attribute
  double cell = 0;
  GetTableCellVal(p, table, MakePoint(1, 1), &cell);
  SetTableCellVal(p, table, MakePoint(1, 1), cell); // the held cell
  SetCtrlVal(p, num, v);                            // the held value
  SetCtrlVal(p, text, "");                          // the held text
  SetCtrlVal(p, ring, 1);                           // the held choice's value
  SetCtrlVal(other, otherNum, 9.0);                 // another panel
  EXPECT_EQ(revisionOf(p), before);
  // A revision is never given twice: the other panel's is not this one's.
  EXPECT_NE(revisionOf(other), before);
}

// A held value set again is skipped bit for bit: a sign of zero or a text that differs only in
// case is a change, and the value set after a skipped one is the one the control holds.
TEST_F(PanelRevision, AHeldValueIsSkippedOnlyWhenItIsTheSame) {
  SetCtrlVal(p, num, 0.0);
  SetCtrlVal(p, text, "abc");
  struct Case {
    const char *what;
    std::function<void()> set;
    bool moves;
  };
  const Case cases[] = {
      {"the held zero", [&] { SetCtrlVal(p, num, 0.0); }, false},
      {"a negative zero", [&] { SetCtrlVal(p, num, -0.0); }, true},
      {"the held negative zero", [&] { SetCtrlVal(p, num, -0.0); }, false},
      {"a new number", [&] { SetCtrlVal(p, num, 3.0); }, true},
      {"the held number as an int", [&] { SetCtrlVal(p, num, 3); }, false},
      {"the held text", [&] { SetCtrlVal(p, text, "abc"); }, false},
      {"a text in other case", [&] { SetCtrlVal(p, text, "ABC"); }, true},
      {"an empty text", [&] { SetCtrlVal(p, text, ""); }, true},
  };
  for (const Case &c : cases) {
    const std::uint64_t before = revisionOf(p);
    c.set();
    if (c.moves)
      EXPECT_GT(revisionOf(p), before) << c.what;
    else
      EXPECT_EQ(revisionOf(p), before) << c.what;
  }
  double v = 1;
  EXPECT_EQ(GetCtrlVal(p, num, &v), 0);
  EXPECT_EQ(v, 3.0);
  char t[8] = "x";
  EXPECT_EQ(GetCtrlVal(p, text, t), 0);
  EXPECT_STREQ(t, "");
  // The user entering the held value is still an input the view shows again.
  const std::uint64_t before = revisionOf(p);
  ui.setValue(p, num, 3.0);
  EXPECT_GT(revisionOf(p), before);
}

// A value equal to the number a control holds is still checked as its kind and data type check
// it: a list, a table, a button or a text takes no number as held, and a value its data type
// refuses is refused. Only a value the control takes as it is and holds already leaves it.
TEST_F(PanelRevision, ANumberEqualToTheHeldOneIsCheckedAsItsControlChecksIt) {
  const int led = NewCtrl(p, CTRL_ROUND_LED, "L", 130, 10);
  const int button = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "B", 160, 10);
  const int small = NewCtrl(p, CTRL_NUMERIC, "U8", 190, 10);
  ASSERT_EQ(SetCtrlAttribute(p, small, ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR), 0);
  ASSERT_EQ(SetCtrlAttribute(p, num, ATTR_DATA_TYPE, VAL_INTEGER), 0);
  ASSERT_EQ(SetCtrlVal(p, num, 5), 0);
  ASSERT_EQ(SetCtrlVal(p, led, 1), 0);
  struct Case {
    const char *what;
    int control;
    qxui::AttrValue value;
    int rc;
    bool moves;
  };
  const Case cases[] = {
      {"the held int of an integer numeric", num, 5, 0, false},
      {"the held int as a double", num, 5.0, 0, false},
      {"a fraction for an integer numeric", num, 5.5, UIEValueOutOfRange, false},
      {"an int beyond 32 bits", num, 4294967301LL, UIEValueOutOfRange, false},
      {"the held int of a lamp", led, 1, 0, false},
      {"another int of a lamp", led, 0, 0, true},
      {"a value below an unsigned type", small, -1, UIEValueOutOfRange, false},
      {"the held zero of an unsigned type", small, 0, 0, false},
      {"a number no item of a list has", ring, 0, UIEValueOutOfRange, false},
      {"a number for a table", table, 0, UIEOperationNotApplicable, false},
      {"a number for a button", button, 0, UIEOperationNotApplicable, false},
      {"a number for a text", text, 0.0, UIEDataTypeMismatch, false},
  };
  for (const Case &c : cases) {
    const std::uint64_t before = revisionOf(p);
    EXPECT_EQ(SetCtrlVal(p, c.control, c.value), c.rc) << c.what;
    if (c.moves)
      EXPECT_GT(revisionOf(p), before) << c.what;
    else
      EXPECT_EQ(revisionOf(p), before) << c.what;
  }
}

// A control's revision moves with its own changes only, by the program or the user, and a
// control made anew, also by copying a panel, never has the revision of one before.
TEST_F(PanelRevision, AControlsRevisionMovesWithItsOwnChanges) {
  const auto of = [](int panel, int control) {
    std::uint64_t r = 0;
    EXPECT_EQ(GetCtrlRevision(panel, control, &r), 0);
    return r;
  };
  const std::uint64_t textBefore = of(p, text);
  std::uint64_t numBefore = of(p, num);
  SetCtrlVal(p, num, 4.0);
  SetCtrlAttribute(p, num, ATTR_TEXT_CHARSET, 1);
  EXPECT_EQ(of(p, text), textBefore) << "another control's changes";
  EXPECT_GT(of(p, num), numBefore);
  numBefore = of(p, num);
  SetCtrlVal(p, num, 4.0);
  SetCtrlAttribute(p, num, ATTR_TEXT_CHARSET, 1);
  EXPECT_EQ(of(p, num), numBefore) << "what it holds, set again";
  SetCtrlVal(p, num, 5.0);
  EXPECT_GT(of(p, num), numBefore) << "a new value alone";
  EXPECT_EQ(of(p, num), revisionOf(p)) << "the panel's revision it took";
  const int table = NewCtrl(p, CTRL_TABLE, "T", 10, 200);
  ASSERT_EQ(InsertTableColumns(p, table, -1, 1, VAL_CELL_NUMERIC), 0);
  ASSERT_EQ(InsertTableRows(p, table, -1, 1, VAL_CELL_NUMERIC), 0);
  const std::uint64_t tableBefore = of(p, table);
  ASSERT_EQ(SetTableCellVal(p, table, MakePoint(1, 1), 2.0), 0);
  EXPECT_GT(of(p, table), tableBefore) << "a new cell value";
  EXPECT_EQ(of(p, table), revisionOf(p));
  ui.typeText(p, text, "k");
  EXPECT_GT(of(p, text), textBefore) << "the user's keys";
  SetCtrlAttribute(p, text, ATTR_TEXT_CHARSET, 2);
  const std::uint64_t held = of(p, text);
  const int copy = qxui::copyPanel(p, 0);
  ASSERT_GT(copy, 0);
  EXPECT_GT(of(copy, text), held) << "a copied control";
  const int again = NewCtrl(p, CTRL_STRING, "S2", 130, 10);
  EXPECT_GT(of(p, again), held) << "a new control";
  std::uint64_t r = 0;
  EXPECT_EQ(GetCtrlRevision(p, text, nullptr), UIENullPointer);
  DiscardCtrl(p, text);
  EXPECT_EQ(GetCtrlRevision(p, text, &r), UIEInvalidControl);
  EXPECT_EQ(GetCtrlRevision(-1, num, &r), UIEInvalidPanel);
}

// Many controls' revisions at once give what GetCtrlRevision gives each, and 0 for an id that
// names no live control; a control changed between two calls has moved, the others not.
TEST_F(PanelRevision, ManyControlsRevisionsAtOnce) {
  const int gone = NewCtrl(p, CTRL_NUMERIC, "G", 130, 10);
  DiscardCtrl(p, gone);
  // The child's control, another panel's id, names no control here (the child has one control).
  const int ids[] = {num, text, gone, 0, -3, 1, 9999, ring, table, num};
  constexpr int kCount = static_cast<int>(std::size(ids));
  std::uint64_t first[kCount] = {}, second[kCount] = {};
  ASSERT_EQ(GetCtrlRevisions(p, ids, kCount, first), 0);
  for (int n = 0; n < kCount; ++n) {
    std::uint64_t one = 0;
    if (GetCtrlRevision(p, ids[n], &one) == 0) {
      EXPECT_EQ(first[n], one) << "id " << ids[n];
      EXPECT_NE(first[n], 0u) << "id " << ids[n];
    } else {
      EXPECT_EQ(first[n], 0u) << "no live control " << ids[n];
    }
  }
  SetCtrlVal(p, text, "changed");
  ASSERT_EQ(GetCtrlRevisions(p, ids, kCount, second), 0);
  for (int n = 0; n < kCount; ++n)
    if (ids[n] == text)
      EXPECT_GT(second[n], first[n]);
    else
      EXPECT_EQ(second[n], first[n]) << "id " << ids[n];
  // A control discarded between two calls reads 0, never the revision it had.
  DiscardCtrl(p, ring);
  ASSERT_EQ(GetCtrlRevisions(p, ids, kCount, second), 0);
  EXPECT_EQ(second[7], 0u);
  EXPECT_EQ(GetCtrlRevisions(p, ids, 0, nullptr), 0) << "nothing asked";
  EXPECT_EQ(GetCtrlRevisions(p, ids, -1, second), UIEValueOutOfRange);
  EXPECT_EQ(GetCtrlRevisions(p, nullptr, 1, second), UIENullPointer);
  EXPECT_EQ(GetCtrlRevisions(p, ids, 1, nullptr), UIENullPointer);
  // A stale panel: an error, and nothing written.
  std::uint64_t untouched[kCount];
  std::fill(std::begin(untouched), std::end(untouched), std::uint64_t{77});
  const int stale = panel();
  DiscardPanel(stale);
  EXPECT_EQ(GetCtrlRevisions(stale, ids, kCount, untouched), UIEInvalidPanel);
  EXPECT_EQ(GetCtrlRevisions(-1, ids, kCount, untouched), UIEInvalidPanel);
  for (std::uint64_t r : untouched)
    EXPECT_EQ(r, 77u);
}

// The content revision moves with every change the panel revision moves with, but for those of a
// control marked outside the content and those of child panels; every control's own revision
// still moves.
TEST_F(PanelRevision, TheContentRevisionLeavesOutOnlyTheMarkedControls) {
  const int lamp = NewCtrl(p, CTRL_ROUND_LED, "L", 130, 10);
  auto content = [&] {
    std::uint64_t r = 0;
    EXPECT_EQ(GetPanelContentRevision(p, &r), 0);
    return r;
  };
  std::uint64_t lampBefore = 0, lampAfter = 0;
  GetCtrlRevision(p, lamp, &lampBefore);
  const std::uint64_t marked = content();
  ASSERT_EQ(SetCtrlOutsideContent(p, lamp, 1), 0);
  EXPECT_EQ(content(), marked) << "the mark itself is no change";
  SetCtrlVal(p, lamp, 1);
  SetCtrlAttribute(p, lamp, ATTR_ON_COLOR, 0x00FF00);
  SetCtrlVal(sub, subNum, 5.0);
  EXPECT_EQ(content(), marked) << "the lamp's and the child's changes are left out";
  GetCtrlRevision(p, lamp, &lampAfter);
  EXPECT_GT(lampAfter, lampBefore) << "the lamp's own revision moves";
  EXPECT_GT(revisionOf(p), marked);

  // Each other change moves it, by whatever path it comes: a value, an attribute, items,
  // cells, the panel's own attributes, a control made or discarded.
  const std::vector<std::pair<const char *, std::function<void()>>> changes = {
      {"value", [&] { SetCtrlVal(p, num, 3.0); }},
      {"attribute", [&] { SetCtrlAttribute(p, text, ATTR_VISIBLE, 0); }},
      {"item", [&] { InsertListItem(p, ring, -1, "c", 3); }},
      {"cell", [&] { SetTableCellVal(p, table, MakePoint(1, 1), 2.0); }},
      {"panel attribute", [&] { SetPanelAttribute(p, ATTR_TITLE, "new"); }},
      {"control made", [&] { NewCtrl(p, CTRL_NUMERIC, "M", 160, 10); }},
      {"control discarded", [&] { DiscardCtrl(p, ring); }},
      {"the mark taken off, then the lamp",
       [&] {
         SetCtrlOutsideContent(p, lamp, 0);
         SetCtrlVal(p, lamp, 0);
       }},
  };
  for (const auto &[what, change] : changes) {
    const std::uint64_t before = content();
    change();
    EXPECT_GT(content(), before) << what;
  }
  std::uint64_t r = 0;
  EXPECT_EQ(GetPanelContentRevision(p, nullptr), UIENullPointer);
  EXPECT_EQ(SetCtrlOutsideContent(p, 9999, 1), UIEInvalidControl);
  const int stale = panel();
  DiscardPanel(stale);
  EXPECT_EQ(GetPanelContentRevision(stale, &r), UIEInvalidPanel);
  EXPECT_EQ(SetCtrlOutsideContent(stale, lamp, 1), UIEInvalidPanel);
}

// A behaviour of its own for numerics that leaves every call to the generic code: with it
// installed a value goes the full way, as values of other kinds do.
struct GenericNumerics : qxui::KindOps {};

// Counts what the views hear of one control.
struct NoticeCount : qxui::View {
  int panel = 0, control = 0, heard = 0;
  void apply(const std::vector<qxui::Change> &changes) override {
    for (const qxui::Change &c : changes)
      heard += c.panel == panel && c.control == control;
  }
};

// The numbers pages set on every tick are taken in place, the others the full way: for every
// data type, numbers at and beyond its limits, fractions, the other zero, a NaN, the
// infinities, ints beyond 2^53 and a text give the same results, values, revisions and notices
// both ways, set one after the other as a page would; read back into a double and into an int
// (in place too), each gives the same result and number both ways.
TEST_F(PanelRevision, ANumberTakenInPlaceEndsAsTheFullWayEndsIt) {
  const double inf = std::numeric_limits<double>::infinity(), fmax = std::numeric_limits<float>::max();
  const qxui::AttrValue args[] = {0,
                                  0,
                                  -1,
                                  1,
                                  127,
                                  128,
                                  -128,
                                  -129,
                                  255,
                                  256,
                                  32767,
                                  -32768,
                                  65535,
                                  65536,
                                  2147483647,
                                  -2147483648LL,
                                  4294967295LL,
                                  4294967296LL,
                                  1LL << 53,
                                  (1LL << 53) + 1,
                                  -(1LL << 53) - 1,
                                  0.0,
                                  -0.0,
                                  0.0,
                                  1.5,
                                  -1.0,
                                  255.0,
                                  0.1,
                                  0.1,
                                  1e10,
                                  2147483648.0,
                                  4294967295.0,
                                  -2147483649.0,
                                  fmax,
                                  -fmax,
                                  static_cast<double>(fmax) * 2,
                                  inf,
                                  -inf,
                                  std::nan(""),
                                  std::nan(""),
                                  3.0,
                                  "3",
                                  3};
  const int types[] = {VAL_CHAR,
                       VAL_INTEGER,
                       VAL_SHORT_INTEGER,
                       VAL_FLOAT,
                       VAL_DOUBLE,
                       VAL_UNSIGNED_SHORT_INTEGER,
                       VAL_UNSIGNED_INTEGER,
                       VAL_UNSIGNED_CHAR};
  // One line a set: its result, the value's bits, whether the control's revision moved and how
  // many notices the views had.
  const auto run = [&](int style, int dataType) {
    NoticeCount view;
    view.panel = p;
    view.control = NewCtrl(p, style, "V", 200, 10);
    EXPECT_EQ(SetCtrlAttribute(p, view.control, ATTR_DATA_TYPE, dataType), 0);
    qxui::addView(&view);
    ProcessDrawEvents();
    std::vector<std::string> lines;
    for (const qxui::AttrValue &arg : args) {
      std::uint64_t before = 0, after = 0;
      GetCtrlRevision(p, view.control, &before);
      view.heard = 0;
      const int rc = SetCtrlVal(p, view.control, arg);
      ProcessDrawEvents();
      GetCtrlRevision(p, view.control, &after);
      double v = 0;
      EXPECT_EQ(GetCtrlVal(p, view.control, &v), 0);
      std::uint64_t bits = 0;
      std::memcpy(&bits, &v, sizeof v);
      int asInt = -7;
      const int intRc = GetCtrlVal(p, view.control, &asInt);
      lines.push_back(std::to_string(rc) + " " + std::to_string(bits) + " " + std::to_string(after != before) + " " +
                      std::to_string(view.heard) + " " + std::to_string(intRc) + " " + std::to_string(asInt));
    }
    qxui::removeView(&view);
    DiscardCtrl(p, view.control);
    return lines;
  };
  GenericNumerics generic;
  for (const int style : {CTRL_NUMERIC, CTRL_ROUND_LED})
    for (const int dataType : types) {
      const qxui::CtrlKind kind = style == CTRL_NUMERIC ? qxui::CtrlKind::Numeric : qxui::CtrlKind::Led;
      ASSERT_EQ(qxui::kindOps(kind), nullptr);
      const std::vector<std::string> inPlace = run(style, dataType);
      qxui::registerKind(kind, &generic);
      const std::vector<std::string> fullWay = run(style, dataType);
      qxui::registerKind(kind, nullptr);
      ASSERT_EQ(inPlace.size(), fullWay.size());
      for (std::size_t i = 0; i < inPlace.size(); ++i)
        EXPECT_EQ(inPlace[i], fullWay[i]) << "style " << style << ", data type " << dataType << ", set " << i;
    }
}

// A graph's, a canvas's or a table's look set as the control holds it leaves its revision, the
// views and a canvas's drawing as they were; a changed one moves them. Axis looks are held per
// axis (the selected one), offsets bit for bit. After the sequence each control holds what one
// made afresh and set once to the last values holds.
TEST_F(PanelRevision, AHeldLookOfAGraphCanvasOrTableIsNoChange) {
  const auto make = [](int panel, int *graph, int *canvas, int *grid) {
    *graph = NewCtrl(panel, CTRL_GRAPH, "", 10, 200);
    *canvas = NewCtrl(panel, CTRL_CANVAS, "", 200, 200);
    *grid = NewCtrl(panel, CTRL_TABLE, "", 300, 200);
  };
  int graph = 0, canvas = 0, grid = 0;
  make(p, &graph, &canvas, &grid);
  struct Case {
    int control, attribute;
    qxui::AttrValue value;
    int rc;
    bool moves;
  };
  const Case cases[] = {
      {graph, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS, 0, true},
      {graph, ATTR_YNAME, "U / V", 0, true},
      {graph, ATTR_YNAME, "U / V", 0, false},
      {graph, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS, 0, false},
      {graph, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS, 0, true},
      {graph, ATTR_YNAME, "U / V", 0, true}, // the left axis has no name yet
      {graph, ATTR_YNAME, "I / A", 0, true},
      {graph, ATTR_YAXIS_OFFSET, 0.0, 0, false},
      {graph, ATTR_YAXIS_OFFSET, -0.0, 0, true},
      {graph, ATTR_YAXIS_OFFSET, -0.0, 0, false},
      {graph, ATTR_YAXIS_GAIN, 2, 0, true},
      {graph, ATTR_YAXIS_GAIN, 2.0, 0, false},
      {graph, ATTR_YAXIS_GAIN, 0, UIEValueOutOfRange, false},
      {graph, ATTR_YPRECISION, 2, 0, true},
      {graph, ATTR_YPRECISION, 2, 0, false},
      {graph, ATTR_NUM_CURSORS, 1, 0, true},
      {graph, ATTR_NUM_CURSORS, 1, 0, false},
      {graph, ATTR_ACTIVE_YAXIS, VAL_TOP_XAXIS, UIEValueOutOfRange, false},
      {graph, ATTR_LABEL_TEXT, "G", 0, true},
      {graph, ATTR_LABEL_TEXT, "G", 0, false},
      {canvas, ATTR_PEN_COLOR, 0x00FF00, 0, true},
      {canvas, ATTR_PEN_COLOR, 0x00FF00, 0, false},
      {canvas, ATTR_PEN_WIDTH, 2, 0, true},
      {canvas, ATTR_PEN_WIDTH, 2, 0, false},
      {canvas, ATTR_NUM_CANVAS_OPS, 1, UIEInvalidAttribute, false},
      {grid, ATTR_TEXT_COLOR, 0x000080, 0, true},
      {grid, ATTR_TEXT_COLOR, 0x000080, 0, false},
  };
  NoticeCount view;
  view.panel = p;
  qxui::addView(&view);
  for (const Case &c : cases) {
    view.control = c.control;
    ProcessDrawEvents();
    view.heard = 0;
    std::uint64_t before = 0, after = 0;
    unsigned long long drawn = 0, drawing = 0;
    GetCtrlRevision(p, c.control, &before);
    GetCanvasDrawing(p, canvas, &drawn);
    EXPECT_EQ(SetCtrlAttribute(p, c.control, c.attribute, c.value), c.rc) << c.attribute;
    ProcessDrawEvents();
    GetCtrlRevision(p, c.control, &after);
    GetCanvasDrawing(p, canvas, &drawing);
    EXPECT_EQ(after != before, c.moves) << c.control << " " << c.attribute;
    EXPECT_EQ(view.heard != 0, c.moves) << c.control << " " << c.attribute;
    EXPECT_EQ(drawing != drawn, c.moves && c.control == canvas) << c.attribute;
  }
  qxui::removeView(&view);
  // A panel made afresh, each look set once to its last value.
  const int fresh = panel();
  int freshGraph = 0, freshCanvas = 0, freshGrid = 0;
  make(fresh, &freshGraph, &freshCanvas, &freshGrid);
  const Case once[] = {
      {freshGraph, ATTR_ACTIVE_YAXIS, VAL_RIGHT_YAXIS, 0, true},
      {freshGraph, ATTR_YNAME, "U / V", 0, true},
      {freshGraph, ATTR_ACTIVE_YAXIS, VAL_LEFT_YAXIS, 0, true},
      {freshGraph, ATTR_YNAME, "I / A", 0, true},
      {freshGraph, ATTR_YAXIS_OFFSET, -0.0, 0, true},
      {freshGraph, ATTR_YAXIS_GAIN, 2.0, 0, true},
      {freshGraph, ATTR_YPRECISION, 2, 0, true},
      {freshGraph, ATTR_NUM_CURSORS, 1, 0, true},
      {freshGraph, ATTR_LABEL_TEXT, "G", 0, true},
      {freshCanvas, ATTR_PEN_COLOR, 0x00FF00, 0, true},
      {freshCanvas, ATTR_PEN_WIDTH, 2, 0, true},
      {freshGrid, ATTR_TEXT_COLOR, 0x000080, 0, true},
  };
  for (const Case &c : once)
    ASSERT_EQ(SetCtrlAttribute(fresh, c.control, c.attribute, c.value), 0);
  const auto *a = qxui::findControl(p, graph, nullptr)->as<qxui::GraphData>();
  const auto *b = qxui::findControl(fresh, freshGraph, nullptr)->as<qxui::GraphData>();
  EXPECT_EQ(a->activeX, b->activeX);
  EXPECT_EQ(a->activeY, b->activeY);
  EXPECT_EQ(a->cursors.size(), b->cursors.size());
  for (std::size_t axis = 0; axis < a->axes.size(); ++axis) {
    EXPECT_EQ(a->axes[axis].name, b->axes[axis].name) << axis;
    EXPECT_EQ(std::signbit(a->axes[axis].offset), std::signbit(b->axes[axis].offset)) << axis;
    EXPECT_EQ(a->axes[axis].offset, b->axes[axis].offset) << axis;
    EXPECT_EQ(a->axes[axis].gain, b->axes[axis].gain) << axis;
    EXPECT_TRUE(a->axes[axis].attrs == b->axes[axis].attrs) << axis;
  }
  for (const auto &[mine, theirs] : {std::pair{graph, freshGraph}, {canvas, freshCanvas}, {grid, freshGrid}})
    EXPECT_TRUE(qxui::findControl(p, mine, nullptr)->attrs == qxui::findControl(fresh, theirs, nullptr)->attrs) << mine;
  std::string label;
  ASSERT_EQ(GetCtrlAttribute(p, graph, ATTR_LABEL_TEXT, &label), 0);
  EXPECT_EQ(label, "G");
}

TEST_F(PanelRevision, AStaleHandleOrNoTargetIsAnError) {
  std::uint64_t r = 0;
  EXPECT_EQ(GetPanelRevision(p, nullptr), UIENullPointer);
  DiscardPanel(p);
  EXPECT_EQ(GetPanelRevision(p, &r), UIEInvalidPanel);
  EXPECT_EQ(GetPanelRevision(0, &r), UIEInvalidPanel);
  EXPECT_EQ(GetPanelRevision(-3, &r), UIEInvalidPanel);
}

} // namespace
