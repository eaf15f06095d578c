// Panels and controls: ids, DefaultCtrl per kind, geometry, discarding and stale handles.
#include "fixture.h"

#include <cctype>
#include <functional>
#include <utility>

using namespace uitest;

namespace {

TEST_F(UiTest, ControlIdsFollowCreationOrderPerPanel) {
  int a = panel(), b = panel();
  EXPECT_GT(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(NewCtrl(a, CTRL_NUMERIC, "", 0, 0), 2);
  EXPECT_EQ(NewCtrl(a, CTRL_TEXT_MSG, "", 0, 0), 3);
  EXPECT_EQ(NewCtrl(b, CTRL_TIMER, "", 0, 0), 2);
  EXPECT_EQ(NewCtrl(a, CTRL_RING, "", 0, 0), 4);
  // A discarded id is not handed out again.
  ASSERT_EQ(DiscardCtrl(a, 3), 0);
  EXPECT_EQ(NewCtrl(a, CTRL_STRING, "", 0, 0), 5);
  int n = 0;
  GetPanelAttribute(a, ATTR_NUM_CTRLS, &n);
  EXPECT_EQ(n, 3);
  // A style the layer does not know still gets an id and stores its attributes.
  int u = NewCtrl(a, 999, "", 0, 0);
  EXPECT_EQ(u, 6);
  EXPECT_EQ(SetCtrlAttribute(a, u, 1234, 7), 0);
}

TEST_F(UiTest, NewPanelIsHiddenAndChildPanelsKnowTheirParent) {
  int top = panel();
  int child = panel(top);
  int visible = 1, parent = -1;
  GetPanelAttribute(top, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  GetPanelAttribute(child, ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, top);
  GetPanelAttribute(top, ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, 0);
  EXPECT_EQ(DisplayPanel(child), 0);
  EXPECT_EQ(GetActivePanel(), child);
  ASSERT_EQ(SetPanelAttribute(child, ATTR_VISIBLE, 0), 0);
  GetPanelAttribute(child, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(NewPanel(12345, "x", 0, 0, 1, 1), UIEInvalidPanel);
}

TEST_F(UiTest, AutoCentreAndContentScaling) {
  int top = NewPanel(0, "Top", 0, 0, 500, 1000);
  int child = NewPanel(top, "C", 0, 0, 100, 200);
  SetPanelAttribute(child, ATTR_LEFT, VAL_AUTO_CENTER);
  SetPanelAttribute(child, ATTR_TOP, VAL_AUTO_CENTER);
  int left = 0, y = 0;
  GetPanelAttribute(child, ATTR_LEFT, &left);
  GetPanelAttribute(child, ATTR_TOP, &y);
  EXPECT_EQ(left, 400);
  EXPECT_EQ(y, 200);
  // A top-level panel centres on its monitor.
  int t2 = NewPanel(0, "T", VAL_AUTO_CENTER, VAL_AUTO_CENTER, 80, 120);
  GetPanelAttribute(t2, ATTR_LEFT, &left);
  EXPECT_EQ(left, (1920 - 120) / 2);

  int c = NewCtrl(child, CTRL_NUMERIC, "N", 10, 20);
  SetCtrlAttribute(child, c, ATTR_WIDTH, 50);
  SetCtrlAttribute(child, c, ATTR_HEIGHT, 30);
  // Without scaling a resize leaves the controls alone; with it they scale along.
  SetPanelAttribute(child, ATTR_WIDTH, 400);
  int w = 0;
  GetCtrlAttribute(child, c, ATTR_WIDTH, &w);
  EXPECT_EQ(w, 50);
  SetPanelAttribute(child, ATTR_SCALE_CONTENTS_ON_RESIZE, 1);
  SetPanelAttribute(child, ATTR_WIDTH, 200);
  SetPanelAttribute(child, ATTR_HEIGHT, 50);
  int x = 0, h = 0;
  GetCtrlAttribute(child, c, ATTR_WIDTH, &w);
  GetCtrlAttribute(child, c, ATTR_LEFT, &x);
  GetCtrlAttribute(child, c, ATTR_HEIGHT, &h);
  EXPECT_EQ(w, 25);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(h, 15);
}

// DefaultCtrl per kind: what the value is afterwards.
struct DefaultCase {
  const char *name;
  int style;
  void (*setup)(int p, int c);
  void (*check)(int p, int c);
};

const DefaultCase kDefaults[] = {
    {"numeric", CTRL_NUMERIC,
     [](int p, int c) {
       SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, 4.5);
       SetCtrlVal(p, c, 9.0);
     },
     [](int p, int c) {
       double d = 0;
       GetCtrlVal(p, c, &d);
       EXPECT_EQ(d, 4.5);
     }},
    {"numericWithoutDefault", CTRL_NUMERIC_HSLIDE, [](int p, int c) { SetCtrlVal(p, c, 9.0); },
     [](int p, int c) {
       double d = 1;
       GetCtrlVal(p, c, &d);
       EXPECT_EQ(d, 0.0);
     }},
    {"colourNumeric", CTRL_COLOR_NUMERIC, [](int p, int c) { SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, 0xFF0000); },
     [](int p, int c) {
       int v = 0;
       GetCtrlVal(p, c, &v);
       EXPECT_EQ(v, 0xFF0000);
     }},
    {"string", CTRL_STRING,
     [](int p, int c) {
       SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, "abc");
       SetCtrlVal(p, c, "x");
     },
     [](int p, int c) {
       std::string s;
       GetCtrlVal(p, c, &s);
       EXPECT_EQ(s, "abc");
     }},
    {"stringWithoutDefault", CTRL_STRING_LS, [](int p, int c) { SetCtrlVal(p, c, "typed before"); },
     [](int p, int c) {
       std::string s = "?";
       GetCtrlVal(p, c, &s);
       EXPECT_EQ(s, "");
     }},
    {"textMessageTakesItsDefaultText", CTRL_TEXT_MSG,
     [](int p, int c) { SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, "a default longer than a short text"); },
     [](int p, int c) {
       std::string s;
       GetCtrlVal(p, c, &s);
       EXPECT_EQ(s, "a default longer than a short text");
     }},
    {"textMessageKeepsItsText", CTRL_TEXT_MSG, [](int, int) {},
     [](int p, int c) {
       std::string s;
       GetCtrlVal(p, c, &s);
       EXPECT_EQ(s, "Caption");
     }},
    {"textBox", CTRL_TEXT_BOX, [](int p, int c) { SetCtrlVal(p, c, "line\r\n"); },
     [](int p, int c) {
       std::string s = "?";
       GetCtrlVal(p, c, &s);
       EXPECT_EQ(s, "");
     }},
    {"led", CTRL_ROUND_LED, [](int p, int c) { SetCtrlVal(p, c, 1); },
     [](int p, int c) {
       int v = 1;
       GetCtrlVal(p, c, &v);
       EXPECT_EQ(v, 0);
     }},
    {"checkBoxDefaultOn", CTRL_CHECK_BOX, [](int p, int c) { SetCtrlAttribute(p, c, ATTR_DFLT_VALUE, 1); },
     [](int p, int c) {
       int v = 0;
       GetCtrlVal(p, c, &v);
       EXPECT_EQ(v, 1);
     }},
    {"ringDefaultIndex", CTRL_RING,
     [](int p, int c) {
       for (int i = 0; i < 3; ++i)
         InsertListItem(p, c, -1, "x", 10 * i);
       SetCtrlAttribute(p, c, ATTR_DFLT_INDEX, 2);
     },
     [](int p, int c) {
       int v = 0;
       GetCtrlVal(p, c, &v);
       EXPECT_EQ(v, 20);
     }},
    {"ringDefaultIndexOutOfRangeTakesFirst", CTRL_RING,
     [](int p, int c) {
       InsertListItem(p, c, -1, "a", 5);
       InsertListItem(p, c, -1, "b", 6);
       SetCtrlIndex(p, c, 1);
       SetCtrlAttribute(p, c, ATTR_DFLT_INDEX, 7);
     },
     [](int p, int c) {
       int i = -2;
       GetCtrlIndex(p, c, &i);
       EXPECT_EQ(i, 0);
     }},
    {"emptyRing", CTRL_PICTURE_RING, [](int, int) {},
     [](int p, int c) {
       int i = 0;
       GetCtrlIndex(p, c, &i);
       EXPECT_EQ(i, -1);
     }},
    {"commandButton", CTRL_SQUARE_COMMAND_BUTTON, [](int, int) {}, [](int, int) {}},
    {"timer", CTRL_TIMER, [](int, int) {}, [](int, int) {}},
    {"decoration", CTRL_FRAME_DECORATION, [](int, int) {}, [](int, int) {}},
};

void PrintTo(const DefaultCase &c, std::ostream *os) { *os << c.name; }

class DefaultPerKind : public UiTest, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultPerKind, SetsTheDefaultValue) {
  int p = panel();
  int c = NewCtrl(p, GetParam().style, "Caption", 0, 0);
  GetParam().setup(p, c);
  ASSERT_EQ(DefaultCtrl(p, c), 0);
  GetParam().check(p, c);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DefaultPerKind, ::testing::ValuesIn(kDefaults),
                         [](const auto &info) { return std::string(info.param.name); });

int discardLog(int panel, int control, int event, void *, int, int) {
  if (event == EVENT_DISCARD) {
    // The control can still be read while it is being discarded.
    std::string label;
    GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &label);
    events().push_back("discard " + label);
  }
  return 0;
}

int panelDiscardLog(int panel, int event, void *, int, int) {
  if (event == EVENT_DISCARD) {
    std::string title;
    GetPanelAttribute(panel, ATTR_TITLE, &title);
    events().push_back("discard panel " + title);
  }
  return 0;
}

TEST_F(UiTest, DiscardSendsEventsChildrenFirstThenControlsThenPanel) {
  int top = NewPanel(0, "top", 0, 0, 100, 100);
  int child = NewPanel(top, "child", 0, 0, 10, 10);
  SetPanelAttribute(top, ATTR_CALLBACK_FUNCTION_POINTER, panelDiscardLog);
  SetPanelAttribute(child, ATTR_CALLBACK_FUNCTION_POINTER, panelDiscardLog);
  for (const char *name : {"a", "b"}) {
    int c = NewCtrl(top, CTRL_NUMERIC, name, 0, 0);
    SetCtrlAttribute(top, c, ATTR_CALLBACK_FUNCTION_POINTER, discardLog);
  }
  int cc = NewCtrl(child, CTRL_NUMERIC, "c", 0, 0);
  SetCtrlAttribute(child, cc, ATTR_CALLBACK_FUNCTION_POINTER, discardLog);
  int bar = NewMenuBar(top);
  ASSERT_EQ(DiscardPanel(top), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"discard c", "discard panel child", "discard a", "discard b",
                                                "discard panel top"}));
  // The panel's menu bar went with it.
  EXPECT_EQ(NewMenu(bar, "M", -1), UIEInvalidMenuBar);
}

int discardOtherOnDiscard(int, int, int event, void *data, int, int) {
  if (event == EVENT_DISCARD)
    DiscardPanel(*static_cast<int *>(data)); // re-entrant discards must not crash
  return 0;
}

TEST_F(UiTest, ReentrantDiscardIsRefusedNotCrashing) {
  int p = panel();
  static int self;
  self = p;
  int c = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  SetCtrlAttribute(p, c, ATTR_CALLBACK_DATA, &self);
  SetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, discardOtherOnDiscard);
  EXPECT_EQ(DiscardPanel(p), 0);
  EXPECT_EQ(DiscardPanel(p), UIEInvalidPanel);
}

TEST_F(UiTest, StaleHandlesGiveErrorsAndAreNeverReused) {
  int p = panel();
  int c = NewCtrl(p, CTRL_RING, "", 0, 0);
  InsertListItem(p, c, -1, "a", 1);
  ASSERT_EQ(DiscardPanel(p), 0);
  int q = panel();
  EXPECT_NE(q, p);
  int i = 0;
  double d = 0;
  char buf[8];
  for (int bad : {p, 0, -1, 1 << 30}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(SetCtrlVal(bad, c, 1), UIEInvalidPanel);
    EXPECT_EQ(GetCtrlVal(bad, c, &d), UIEInvalidPanel);
    EXPECT_EQ(SetTableCellVal(bad, c, MakePoint(1, 1), 1.0), UIEInvalidPanel);
    EXPECT_EQ(SetCtrlAttribute(bad, c, ATTR_DIMMED, 1), UIEInvalidPanel);
    EXPECT_EQ(GetPanelAttribute(bad, ATTR_WIDTH, &i), UIEInvalidPanel);
    EXPECT_EQ(DefaultCtrl(bad, c), UIEInvalidPanel);
    EXPECT_EQ(InsertListItem(bad, c, -1, "x", 1), UIEInvalidPanel);
    EXPECT_EQ(GetLabelFromIndex(bad, c, 0, buf), UIEInvalidPanel);
    EXPECT_EQ(DisplayPanel(bad), UIEInvalidPanel);
    EXPECT_EQ(NewCtrl(bad, CTRL_NUMERIC, "", 0, 0), UIEInvalidPanel);
    EXPECT_EQ(GetRelativeMouseState(bad, 0, &i, &i, &i, &i, &i), UIEInvalidPanel);
    EXPECT_EQ(ui.commit(bad, c), UIEInvalidPanel);
  }
  // Controls: unknown, discarded and the reserved ids 0 and 1.
  int k = NewCtrl(q, CTRL_NUMERIC, "", 0, 0);
  DiscardCtrl(q, k);
  for (int bad : {k, 0, 1, -5, 99}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(SetCtrlVal(q, bad, 1), UIEInvalidControl);
    EXPECT_EQ(GetCtrlVal(q, bad, &d), UIEInvalidControl);
    EXPECT_EQ(SetTableCellVal(q, bad, MakePoint(1, 1), 1.0), UIEInvalidControl);
    EXPECT_EQ(GetCtrlAttribute(q, bad, ATTR_LEFT, &i), UIEInvalidControl);
    EXPECT_EQ(DiscardCtrl(q, bad), UIEInvalidControl);
    EXPECT_EQ(ui.click(q, bad), UIEInvalidControl);
  }
  EXPECT_EQ(GetPanelAttribute(q, ATTR_WIDTH, static_cast<int *>(nullptr)), UIENullPointer);
  EXPECT_EQ(GetCtrlVal(q, 2, static_cast<double *>(nullptr)), UIENullPointer);
}

TEST_F(UiTest, CopyPanelKeepsIdsValuesAndCallbacks) {
  int src = panel();
  int child = panel(src);
  NewCtrl(src, CTRL_TEXT_MSG, "t", 0, 0);
  int r = NewCtrl(src, CTRL_RING, "r", 0, 0);
  InsertListItem(src, r, -1, "a", 1);
  InsertListItem(src, r, -1, "b", 2);
  SetCtrlVal(src, r, 2);
  SetCtrlAttribute(src, r, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  SetCtrlAttribute(src, r, 2525, 77);
  NewCtrl(child, CTRL_NUMERIC, "n", 0, 0);
  int copy = qxui::copyPanel(src, 0);
  ASSERT_GT(copy, 0);
  ASSERT_EQ(DiscardPanel(src), 0);
  EXPECT_EQ(events(), std::vector<std::string>{"c3:16"}); // the source's control
  events().clear();
  int v = 0, extra = 0, idx = 0;
  EXPECT_EQ(GetCtrlVal(copy, r, &v), 0);
  EXPECT_EQ(v, 2);
  GetCtrlIndex(copy, r, &idx);
  EXPECT_EQ(idx, 1);
  GetCtrlAttribute(copy, r, 2525, &extra);
  EXPECT_EQ(extra, 77);
  ui.commit(copy, r);
  EXPECT_EQ(events(), std::vector<std::string>{"c3:1"});
  // The child came along with its own handle.
  auto *cp = qxui::findPanel(copy);
  ASSERT_EQ(cp->children.size(), 1u);
  EXPECT_NE(cp->children[0], child);
  EXPECT_NE(qxui::findControl(cp->children[0], 2, nullptr), nullptr);
}

TEST_F(UiTest, MonitorsMouseAndSystemAttributes) {
  int adj = 5;
  EXPECT_EQ(GetSystemAttribute(ATTR_RESOLUTION_ADJUSTMENT, &adj), 0);
  EXPECT_EQ(adj, 0);
  ui.setResolutionAdjustment(80);
  GetSystemAttribute(ATTR_RESOLUTION_ADJUSTMENT, &adj);
  EXPECT_EQ(adj, 80);
  EXPECT_EQ(GetSystemAttribute(1234, &adj), UIEInvalidAttribute);
  EXPECT_EQ(SetSystemAttribute(1234, 1), UIEInvalidAttribute);
  int cs = 0;
  EXPECT_EQ(GetSystemAttribute(ATTR_LANGUAGE_CHARSET, &cs), 0);
  EXPECT_EQ(cs, VAL_CHARSET_DEFAULT);
  ASSERT_EQ(SetSystemAttribute(ATTR_LANGUAGE_CHARSET, VAL_CHARSET_CYRILLIC), 0);
  GetSystemAttribute(ATTR_LANGUAGE_CHARSET, &cs);
  EXPECT_EQ(cs, VAL_CHARSET_CYRILLIC);
  EXPECT_EQ(SetSystemAttribute(ATTR_LANGUAGE_CHARSET, "x"), UIEBadValueType);

  ui.setMonitor(2, 1920, 0, 1280, 1024);
  int p = NewPanel(0, "p", 100, 2000, 200, 300);
  int mon = 0, h = 0;
  ASSERT_EQ(GetMonitorFromPanel(p, &mon), 0);
  EXPECT_EQ(mon, 2);
  ASSERT_EQ(GetMonitorAttribute(mon, ATTR_HEIGHT, &h), 0);
  EXPECT_EQ(h, 1024);
  EXPECT_EQ(GetMonitorAttribute(7, ATTR_HEIGHT, &h), UIEInvalidMonitor);

  int child = NewPanel(p, "c", 10, 20, 50, 50);
  int c = NewCtrl(child, CTRL_NUMERIC, "", 5, 6);
  ui.setMouse(child, 30, 40, 1, 0, VAL_SHIFT_MODIFIER);
  int x = 0, y = 0, left = 0, right = 1, keys = 0;
  ASSERT_EQ(GetRelativeMouseState(p, 0, &x, &y, &left, &right, &keys), 0);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(keys, VAL_SHIFT_MODIFIER);
  ASSERT_EQ(GetRelativeMouseState(child, c, &x, &y, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(x, 24);
  EXPECT_EQ(y, 35);

  int cur = 0;
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  GetMouseCursor(&cur);
  EXPECT_EQ(cur, VAL_HOUR_GLASS_CURSOR);
}

// The panel under the mouse is the last made of the panels whose own flag shows them that
// hold the point, however panels were shown, hidden, switched as tab pages, copied or
// discarded before: as found by placing every panel of the model.
TEST_F(UiTest, PanelUnderTheMouseFollowsEveryShowAndHide) {
  const auto placedOverAll = [](int x, int y) {
    int under = 0;
    for (int h : qxui::panelHandles()) {
      const qxui::Panel *p = qxui::findPanel(h);
      int ox = 0, oy = 0;
      qxui::panelOrigin(h, &ox, &oy);
      if (p->visible && x >= ox && x < ox + p->width && y >= oy && y < oy + p->height)
        under = h;
    }
    return under;
  };
  const int main = NewPanel(0, "main", 0, 0, 400, 600);
  const int side = NewPanel(0, "side", 100, 300, 300, 300);
  const int inner = NewPanel(main, "inner", 50, 50, 100, 100);
  const int tab = EasyTab_ConvertFromCanvas(main, NewCtrl(main, CTRL_CANVAS, "", 200, 10));
  const int pageA = NewPanel(main, "a", 0, 0, 80, 120), pageB = NewPanel(main, "b", 0, 0, 80, 160);
  ASSERT_EQ(EasyTab_AddPanels(main, tab, 1, pageA, pageB, 0), 0);
  int copy = 0;
  const std::function<void()> steps[] = {
      [&] { DisplayPanel(main); },
      [&] { DisplayPanel(inner); },
      [&] { DisplayPanel(side); },
      [&] { EasyTab_SetAttribute(main, tab, EASYTAB_ATTR_ACTIVE_PANEL, pageB); },
      [&] { HidePanel(side); },
      [&] {
        copy = qxui::copyPanel(side, 0);
        DisplayPanel(copy);
      },
      [&] { EasyTab_SetAttribute(main, tab, EASYTAB_ATTR_ACTIVE_PANEL, pageA); },
      [&] { DiscardPanel(inner); },
      [&] { EasyTab_RemovePanel(main, tab, pageA); },
      [&] { HidePanel(main); },
      [&] { DiscardPanel(copy); },
      [&] { DisplayPanel(main); },
  };
  for (std::size_t n = 0; n < std::size(steps); ++n) {
    steps[n]();
    for (int x = 0; x < 700; x += 25)
      for (int y = 0; y < 450; y += 25) {
        ui.setMouse(0, x, y);
        int under = -1;
        ASSERT_EQ(GetGlobalMouseState(&under, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(under, placedOverAll(x, y)) << "step " << n << " at " << x << "," << y;
      }
  }
}

TEST_F(UiTest, ViewsGetOneBatchPerPass) {
  struct Recorder : qxui::View {
    std::vector<std::vector<qxui::Change>> batches;
    void apply(const std::vector<qxui::Change> &c) override { batches.push_back(c); }
  } view;
  qxui::addView(&view);
  int p = panel();
  int c = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  for (int i = 0; i < 100; ++i)
    SetCtrlVal(p, c, i);
  SetCtrlAttribute(p, c, ATTR_DIMMED, 1);
  ProcessDrawEvents();
  ProcessDrawEvents(); // nothing new: no empty batch
  qxui::removeView(&view);
  ASSERT_EQ(view.batches.size(), 1u);
  using W = qxui::Change::What;
  EXPECT_EQ(view.batches[0], (std::vector<qxui::Change>{{W::PanelCreated, p, 0, 0},
                                                        {W::CtrlCreated, p, c, 0},
                                                        {W::CtrlValue, p, c, 0},
                                                        {W::CtrlAttribute, p, c, ATTR_DIMMED}}));
}

} // namespace

namespace {

// The changes the views hear of between two draws.
struct ChangeLog : qxui::View {
  std::vector<qxui::Change> changes;
  ChangeLog() { qxui::addView(this); }
  ~ChangeLog() override { qxui::removeView(this); }
  ChangeLog(const ChangeLog &) = delete;
  ChangeLog &operator=(const ChangeLog &) = delete;
  void apply(const std::vector<qxui::Change> &c) override { changes.insert(changes.end(), c.begin(), c.end()); }
  std::vector<qxui::Change> take() {
    ProcessDrawEvents();
    return std::exchange(changes, {});
  }
};

struct HeldSet {
  const char *what;
  int style, attribute;
  qxui::AttrValue held, same, other;
};

const HeldSet kHeldSets[] = {
    {"visible", CTRL_NUMERIC, ATTR_VISIBLE, 0, 0, 1},
    {"dimmed", CTRL_NUMERIC, ATTR_DIMMED, 1, 1, 0},
    {"label visible", CTRL_NUMERIC, ATTR_LABEL_VISIBLE, 0, 0, 1},
    {"left", CTRL_NUMERIC, ATTR_LEFT, 40, 40, 41},
    {"width", CTRL_NUMERIC, ATTR_WIDTH, 90, 90, 0},
    {"mode", CTRL_NUMERIC, ATTR_CTRL_MODE, VAL_INDICATOR, VAL_INDICATOR, VAL_HOT},
    {"label", CTRL_NUMERIC, ATTR_LABEL_TEXT, "Spannung", "Spannung", "Strom"},
    {"precision", CTRL_NUMERIC, ATTR_PRECISION, 3, 3, 2},
    {"precision as a double", CTRL_NUMERIC, ATTR_PRECISION, 3, 3.0, 2.0},
    {"colour", CTRL_NUMERIC, ATTR_TEXT_COLOR, 0xFF0000, 0xFF0000, 0xFF0001},
    {"font", CTRL_NUMERIC, ATTR_TEXT_FONT, "VAL_DIALOG_FONT", "VAL_DIALOG_FONT", "VAL_MENU_FONT"},
    {"maximum", CTRL_NUMERIC, ATTR_MAX_VALUE, 2.5, 2.5, 2.25},
    {"data type", CTRL_NUMERIC, ATTR_DATA_TYPE, VAL_INTEGER, VAL_INTEGER, VAL_DOUBLE},
    {"unknown code", CTRL_NUMERIC, 1234, 0.125, 0.125, 1},
    // An int is held only by an int: not by the first double's place in the store, nor by a
    // number beyond 32 bits that it equals in its low bits.
    {"an int after a double", CTRL_NUMERIC, 1234, 0.5, 0.5, 0},
    {"an int after a number beyond 32 bits", CTRL_NUMERIC, 1234, 4294967296LL, 4294967296LL, 0},
    {"a negative int", CTRL_NUMERIC, ATTR_TEXT_BGCOLOR, -1, -1, -2},
    {"string default", CTRL_STRING, ATTR_DFLT_VALUE, "a", "a", "b"},
    {"selection", CTRL_STRING, ATTR_TEXT_SELECTION_LENGTH, 0, 0, 1},
};

void PrintTo(const HeldSet &h, std::ostream *os) { *os << h.what; }

class HeldSetTest : public UiTest, public ::testing::WithParamInterface<HeldSet> {};

// A set of the value the control holds is no change: the views hear nothing and the control
// reports what it did. Any other value is one change, as before.
TEST_P(HeldSetTest, OnlyADifferentValueIsAChange) {
  const HeldSet &h = GetParam();
  const int p = panel();
  const int c = NewCtrl(p, h.style, "", 10, 10);
  ASSERT_EQ(SetCtrlAttribute(p, c, h.attribute, h.held), 0);
  std::string before;
  double number = 0;
  const bool text = h.held.kind() == qxui::AttrValue::Kind::Text;
  if (text)
    GetCtrlAttribute(p, c, h.attribute, &before);
  else
    GetCtrlAttribute(p, c, h.attribute, &number);
  ChangeLog log;
  log.take();
  ASSERT_EQ(SetCtrlAttribute(p, c, h.attribute, h.same), 0);
  EXPECT_TRUE(log.take().empty());
  std::string after;
  double again = -1;
  if (text) {
    GetCtrlAttribute(p, c, h.attribute, &after);
    EXPECT_EQ(after, before);
  } else {
    GetCtrlAttribute(p, c, h.attribute, &again);
    EXPECT_EQ(again, number);
  }
  ASSERT_EQ(SetCtrlAttribute(p, c, h.attribute, h.other), 0);
  using W = qxui::Change::What;
  EXPECT_EQ(log.take(), (std::vector<qxui::Change>{{W::CtrlAttribute, p, c, h.attribute}}));
}

INSTANTIATE_TEST_SUITE_P(Attributes, HeldSetTest, ::testing::ValuesIn(kHeldSets), [](const auto &info) {
  std::string n;
  for (const char *s = info.param.what; *s; ++s)
    if (std::isalnum(static_cast<unsigned char>(*s)))
      n += *s;
  return n;
});

// The stacking place a control already has, and a move to another place.
TEST_F(UiTest, ZPlaneMoveToTheHeldPlaceIsNoChange) {
  const int p = panel();
  const int a = NewCtrl(p, CTRL_NUMERIC, "", 0, 0), b = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  ChangeLog log;
  log.take();
  ASSERT_EQ(SetCtrlAttribute(p, b, ATTR_ZPLANE_POSITION, 0), 0); // the newest is in front
  EXPECT_TRUE(log.take().empty());
  ASSERT_EQ(SetCtrlAttribute(p, a, ATTR_ZPLANE_POSITION, 0), 0);
  using W = qxui::Change::What;
  EXPECT_EQ(log.take(), (std::vector<qxui::Change>{{W::CtrlAttribute, p, a, ATTR_ZPLANE_POSITION}}));
  int z = -1;
  GetCtrlAttribute(p, b, ATTR_ZPLANE_POSITION, &z);
  EXPECT_EQ(z, 1);
}

// A timer's interval set again still restarts its period; a value that fails its check is
// refused whether or not it equals what is held.
TEST_F(UiTest, HeldSetsKeepTheirEffectsAndChecks) {
  const int p = panel();
  const int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  ASSERT_EQ(SetCtrlAttribute(p, t, ATTR_INTERVAL, 1.0), 0);
  ui.advance(0.6);
  ASSERT_EQ(SetCtrlAttribute(p, t, ATTR_INTERVAL, 1.0), 0);
  const auto *timer = qxui::findControl(p, t, nullptr)->as<qxui::TimerData>();
  ASSERT_NE(timer, nullptr);
  EXPECT_DOUBLE_EQ(timer->nextDue, qxui::currentClock().now() + 1.0);
  const int n = NewCtrl(p, CTRL_NUMERIC, "", 0, 0);
  ASSERT_EQ(SetCtrlAttribute(p, n, ATTR_WIDTH, 0), 0);
  EXPECT_EQ(SetCtrlAttribute(p, n, ATTR_WIDTH, -1), UIEValueOutOfRange);
  EXPECT_EQ(SetCtrlAttribute(p, n, ATTR_PRECISION, 2.5), UIEBadValueType);
}

// The same for a panel's attributes and a menu bar's: a page's show sets its titles and
// places again each time, and only a different value moves the panel's revision and reaches
// the views.
struct HeldPanelSet {
  const char *what;
  int attribute;
  qxui::AttrValue held, same, other;
  bool heard; // whether the views hear of a change (callbacks and the like they do not show)
};

const HeldPanelSet kHeldPanelSets[] = {
    {"title", ATTR_TITLE, "I/O 1", "I/O 1", "I/O 2", true},
    {"title in other case", ATTR_TITLE, "abc", "abc", "ABC", true},
    {"left", ATTR_LEFT, 30, 30, 31, true},
    {"top", ATTR_TOP, 30, 30, 29, true},
    {"width", ATTR_WIDTH, 200, 200, 0, true},
    {"height", ATTR_HEIGHT, 0, 0, 150, true},
    {"centred", ATTR_LEFT, VAL_AUTO_CENTER, VAL_AUTO_CENTER, 3, true},
    {"cursor", ATTR_MOUSE_CURSOR, VAL_HOUR_GLASS_CURSOR, VAL_HOUR_GLASS_CURSOR, VAL_DEFAULT_CURSOR, true},
    {"colour", ATTR_BACKCOLOR, 0xFF0000, 0xFF0000, 0xFF0001, true},
    {"colour as a double", ATTR_BACKCOLOR, 7, 7.0, 8.0, true},
    {"unknown code", 1234, 0.125, 0.125, -0.125, true},
    {"close control", ATTR_CLOSE_CTRL, 2, 2, 0, false},
    {"drop files", ATTR_DROP_FILES, 1, 1, 0, false},
};

void PrintTo(const HeldPanelSet &h, std::ostream *os) { *os << h.what; }

class HeldPanelSetTest : public UiTest, public ::testing::WithParamInterface<HeldPanelSet> {};

TEST_P(HeldPanelSetTest, OnlyADifferentValueIsAChange) {
  const HeldPanelSet &h = GetParam();
  const int p = panel();
  ASSERT_EQ(NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "Close", 10, 10), 2);
  ASSERT_EQ(SetPanelAttribute(p, h.attribute, h.held), 0);
  const auto revision = [p] {
    std::uint64_t r = 0;
    EXPECT_EQ(GetPanelRevision(p, &r), 0);
    return r;
  };
  const auto read = [&] {
    std::string t;
    double d = 0;
    if (h.held.kind() == qxui::AttrValue::Kind::Text) {
      GetPanelAttribute(p, h.attribute, &t);
      return t;
    }
    GetPanelAttribute(p, h.attribute, &d);
    return std::to_string(d);
  };
  const std::string before = read();
  ChangeLog log;
  log.take();
  const std::uint64_t held = revision();
  ASSERT_EQ(SetPanelAttribute(p, h.attribute, h.same), 0);
  EXPECT_EQ(revision(), held);
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(read(), before);
  ASSERT_EQ(SetPanelAttribute(p, h.attribute, h.other), 0);
  EXPECT_GT(revision(), held);
  EXPECT_NE(read(), before);
  using W = qxui::Change::What;
  if (h.heard)
    EXPECT_EQ(log.take(), (std::vector<qxui::Change>{{W::PanelAttribute, p, 0, h.attribute}}));
  else
    EXPECT_TRUE(log.take().empty());
}

INSTANTIATE_TEST_SUITE_P(Attributes, HeldPanelSetTest, ::testing::ValuesIn(kHeldPanelSets), [](const auto &info) {
  std::string n;
  for (const char *s = info.param.what; *s; ++s)
    if (std::isalnum(static_cast<unsigned char>(*s)))
      n += *s;
  return n;
});

// A menu item checked, dimmed or renamed again, and the bar's own attributes set again: the
// views hear only of a different value, and the item holds what was set last.
TEST_F(UiTest, HeldMenuBarSetsAreNoChange) {
  const int p = panel();
  const int bar = NewMenuBar(p);
  const int menu = NewMenu(bar, "File", -1);
  const int item = NewMenuItem(bar, menu, "Open", -1, 0, nullptr, nullptr);
  struct Case {
    const char *what;
    int item, attribute;
    qxui::AttrValue held, other;
  };
  const Case cases[] = {
      {"checked", item, ATTR_CHECKED, 1, 0},          {"dimmed", item, ATTR_DIMMED, 1, 0},
      {"bold", item, ATTR_ITEM_BOLD, 1, 0},           {"shortcut", item, ATTR_SHORTCUT_KEY, 'O', 'P'},
      {"name", item, ATTR_ITEM_NAME, "Open", "open"}, {"unknown code", item, 1234, 2.5, 2.25},
      {"charset", 0, ATTR_MENU_BAR_CHARSET, 1, 0},    {"images", 0, ATTR_SHOW_IMAGES, 1, 0},
  };
  using W = qxui::Change::What;
  ChangeLog log;
  for (const Case &c : cases) {
    ASSERT_EQ(SetMenuBarAttribute(bar, c.item, c.attribute, c.held), 0) << c.what;
    log.take();
    ASSERT_EQ(SetMenuBarAttribute(bar, c.item, c.attribute, c.held), 0) << c.what;
    EXPECT_TRUE(log.take().empty()) << c.what;
    ASSERT_EQ(SetMenuBarAttribute(bar, c.item, c.attribute, c.other), 0) << c.what;
    EXPECT_EQ(log.take(), (std::vector<qxui::Change>{{W::MenuBarChanged, bar, c.item, 0}})) << c.what;
  }
  char name[8] = "";
  ASSERT_EQ(GetMenuBarAttribute(bar, item, ATTR_ITEM_NAME, name), 0);
  EXPECT_STREQ(name, "open");
  int checked = 1;
  ASSERT_EQ(GetMenuBarAttribute(bar, item, ATTR_CHECKED, &checked), 0);
  EXPECT_EQ(checked, 0);
}

} // namespace
