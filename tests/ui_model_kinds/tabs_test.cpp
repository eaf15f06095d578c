// Tab controls: pages are copies that keep ids, values and callbacks (nested tab pages
// too); page attributes; the active page. The attached-page kind: pages by handle.
#include "fixture.h"
#include "qxm/ui/kinddata.h"

using namespace uitest;

namespace {

int pageCallback(int panel, int control, int event, void *data, int, int) {
  events().push_back("page" + std::to_string(control) + ":" + std::to_string(event) + ":" +
                     std::to_string(reinterpret_cast<std::intptr_t>(data)));
  (void)panel;
  return 0;
}

// A page as the builders make it: a panel with a few controls and callbacks.
int buildPage(const char *title) {
  int pg = NewPanel(0, title, 0, 0, 200, 300);
  int num = NewCtrl(pg, CTRL_NUMERIC, "Wert", 10, 10);             // id 2
  NewCtrl(pg, CTRL_TEXT_MSG, "Text", 40, 10);                      // id 3
  int btn = NewCtrl(pg, CTRL_SQUARE_COMMAND_BUTTON, "OK", 70, 10); // id 4
  SetCtrlAttribute(pg, num, ATTR_DATA_TYPE, VAL_INTEGER);
  SetCtrlVal(pg, num, 17);
  SetCtrlAttribute(pg, btn, ATTR_CALLBACK_FUNCTION_POINTER, pageCallback);
  SetCtrlAttribute(pg, btn, ATTR_CALLBACK_DATA, reinterpret_cast<void *>(std::intptr_t{5}));
  SetPanelAttribute(pg, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel);
  return pg;
}

TEST_F(UiTest, TabPagesAreCopiesThatKeepIdsValuesAndCallbacks) {
  int frame = panel();
  int tab = NewCtrl(frame, CTRL_TAB, "", 0, 0);
  int src = buildPage("Messung");
  ASSERT_EQ(InsertPanelAsTabPage(frame, tab, -1, src), 0);
  int src2 = buildPage("Grenzwerte");
  ASSERT_EQ(InsertPanelAsTabPage(frame, tab, 0, src2), 0); // before the first
  // The sources stay alive for the caller to discard.
  EXPECT_EQ(DiscardPanel(src), 0);
  EXPECT_EQ(DiscardPanel(src2), 0);
  events().clear(); // the sources' discard events
  int count = 0, page = 0;
  GetNumTabPages(frame, tab, &count);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(GetPanelHandleFromTabPage(frame, tab, 1, &page), 0);
  EXPECT_NE(page, src);
  int parent = 0, v = 0;
  GetPanelAttribute(page, ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, frame);
  ASSERT_EQ(GetCtrlVal(page, 2, &v), 0);
  EXPECT_EQ(v, 17);
  std::string label;
  GetTabPageAttribute(frame, tab, 1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "Messung"); // the source's title until relabelled
  // The copy's button runs the same callback with the same data; the panel callback too.
  ASSERT_EQ(ui.commit(page, 4), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"page4:1:5"}));
  EXPECT_EQ(GetPanelHandleFromTabPage(frame, tab, 2, &page), UIEIndexOutOfRange);
  // Discarding the tab control discards its pages.
  ASSERT_EQ(DiscardCtrl(frame, tab), 0);
  EXPECT_EQ(DisplayPanel(page), UIEInvalidPanel);
}

TEST_F(UiTest, ACopyOfAPanelWithItsOwnTabPagesCopiesThemToo) {
  // An inner notebook: a panel whose tab control holds two pages.
  int inner = NewPanel(0, "Harmonische", 0, 0, 300, 400);
  NewCtrl(inner, CTRL_TEXT_MSG, "", 0, 0);           // id 2
  int innerTab = NewCtrl(inner, CTRL_TAB, "", 0, 0); // id 3
  int a = buildPage("U"), b = buildPage("I");
  InsertPanelAsTabPage(inner, innerTab, -1, a);
  InsertPanelAsTabPage(inner, innerTab, -1, b);
  DiscardPanel(a);
  DiscardPanel(b);
  SetActiveTabPage(inner, innerTab, 1);
  // The outer notebook takes a copy of it.
  int outer = panel();
  int tab = NewCtrl(outer, CTRL_TAB, "", 0, 0);
  ASSERT_EQ(InsertPanelAsTabPage(outer, tab, -1, inner), 0);
  int innerPageOfInner = 0;
  GetPanelHandleFromTabPage(inner, innerTab, 0, &innerPageOfInner);
  DiscardPanel(inner);
  events().clear();
  int copy = 0, nestedCount = 0, nested = 0, parent = 0, active = -1;
  ASSERT_EQ(GetPanelHandleFromTabPage(outer, tab, 0, &copy), 0);
  ASSERT_EQ(GetNumTabPages(copy, innerTab, &nestedCount), 0);
  EXPECT_EQ(nestedCount, 2);
  GetActiveTabPage(copy, innerTab, &active);
  EXPECT_EQ(active, 1);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(GetPanelHandleFromTabPage(copy, innerTab, i, &nested), 0);
    EXPECT_NE(nested, innerPageOfInner);
    GetPanelAttribute(nested, ATTR_PANEL_PARENT, &parent);
    EXPECT_EQ(parent, copy); // the copied pages belong to the copy, not the discarded source
    ASSERT_EQ(ui.commit(nested, 4), 0);
  }
  EXPECT_EQ(events(), (std::vector<std::string>{"page4:1:5", "page4:1:5"}));
  // The copy keeps the ids at both levels: the inner text and tab control, the pages' controls.
  int kind = 0;
  EXPECT_EQ(GetCtrlAttribute(copy, 2, ATTR_CTRL_STYLE, &kind), 0);
  EXPECT_EQ(kind, CTRL_TEXT_MSG);
  GetCtrlAttribute(copy, innerTab, ATTR_CTRL_STYLE, &kind);
  EXPECT_EQ(kind, CTRL_TAB);
  // A page of the inner tab control can be dimmed through the copy; the user cannot choose it.
  ASSERT_EQ(SetTabPageAttribute(copy, innerTab, 0, ATTR_DIMMED, 1), 0);
  int dimmed = 0;
  GetTabPageAttribute(copy, innerTab, 0, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  EXPECT_EQ(qxui::input::setActiveTabPage(copy, innerTab, 0), UIEControlNotOperable);
  // Discarding the outer notebook discards the copy and the inner pages with it.
  std::vector<int> nestedPages;
  for (int i = 0; i < 2; ++i) {
    GetPanelHandleFromTabPage(copy, innerTab, i, &nested);
    nestedPages.push_back(nested);
  }
  // A panel cannot become a page of its own tab control.
  EXPECT_EQ(InsertPanelAsTabPage(outer, tab, -1, outer), UIEInvalidPanel);
  ASSERT_EQ(DiscardPanel(outer), 0);
  EXPECT_EQ(DisplayPanel(copy), UIEInvalidPanel);
  for (int pg : nestedPages)
    EXPECT_EQ(DisplayPanel(pg), UIEInvalidPanel);
}

TEST_F(UiTest, TheResetStepShowsTheDefaultPage) {
  int frame = panel();
  int tab = NewCtrl(frame, CTRL_TAB, "", 0, 0);
  EXPECT_EQ(DefaultCtrl(frame, tab), 0); // no pages: nothing to show
  for (const char *t : {"Einstellungen", "Parameter", "Zaehlerlogger", "Stoerschreiber"}) {
    int src = buildPage(t);
    InsertPanelAsTabPage(frame, tab, -1, src);
    DiscardPanel(src);
  }
  int active = -1;
  SetActiveTabPage(frame, tab, 2);
  ASSERT_EQ(DefaultCtrl(frame, tab), 0); // no default value: the first page
  GetActiveTabPage(frame, tab, &active);
  EXPECT_EQ(active, 0);
  ASSERT_EQ(SetCtrlAttribute(frame, tab, ATTR_DFLT_VALUE, 3), 0);
  ASSERT_EQ(DefaultCtrl(frame, tab), 0);
  GetActiveTabPage(frame, tab, &active);
  EXPECT_EQ(active, 3);
  ASSERT_EQ(SetCtrlAttribute(frame, tab, ATTR_DFLT_VALUE, 9), 0); // past the pages: the first
  ASSERT_EQ(DefaultCtrl(frame, tab), 0);
  GetActiveTabPage(frame, tab, &active);
  EXPECT_EQ(active, 0);
}

TEST_F(UiTest, TabPageAttributesImagesAndTheActivePage) {
  int frame = panel();
  int tab = NewCtrl(frame, CTRL_TAB, "", 0, 0);
  SetCtrlAttribute(frame, tab, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  for (const char *t : {"A", "B", "C"}) {
    int src = buildPage(t);
    InsertPanelAsTabPage(frame, tab, -1, src);
    DiscardPanel(src);
  }
  events().clear();
  ASSERT_EQ(SetTabPageAttribute(frame, tab, 1, ATTR_LABEL_TEXT, "Mittelwerte"), 0);
  ASSERT_EQ(SetTabPageAttribute(frame, tab, 1, ATTR_LABEL_CHARSET, VAL_CHARSET_CYRILLIC), 0);
  ASSERT_EQ(SetTabPageAttribute(frame, tab, 1, ATTR_BACKCOLOR, 0xECE9D8), 0);
  ASSERT_EQ(SetTabPageAttribute(frame, tab, 2, ATTR_DIMMED, 1), 0);
  EXPECT_EQ(SetTabPageAttribute(frame, tab, 3, ATTR_DIMMED, 1), UIEIndexOutOfRange);
  std::string label;
  int charset = 0, color = 0, page = 0;
  GetTabPageAttribute(frame, tab, 1, ATTR_LABEL_TEXT, &label);
  GetTabPageAttribute(frame, tab, 1, ATTR_LABEL_CHARSET, &charset);
  GetPanelHandleFromTabPage(frame, tab, 1, &page);
  GetPanelAttribute(page, ATTR_BACKCOLOR, &color); // the page panel's colour
  EXPECT_EQ(label, "Mittelwerte");
  EXPECT_EQ(charset, VAL_CHARSET_CYRILLIC);
  EXPECT_EQ(color, 0xECE9D8);
  // A tab image is the tab's own copy.
  int bmp = 0;
  GetUserBitmapFromText("1 1 1 1\nx c #00FF00\nx", 102, &bmp);
  ASSERT_EQ(SetCtrlBitmap(frame, tab, 0, bmp), 0);
  DiscardBitmap(bmp);
  auto *d = qxui::findControl(frame, tab, nullptr)->as<qxui::TabData>();
  ASSERT_TRUE(d->pages[0].image);
  // The code sets the active page without an event; the user's choice sends one.
  int active = -1;
  GetActiveTabPage(frame, tab, &active);
  EXPECT_EQ(active, 0);
  ASSERT_EQ(SetActiveTabPage(frame, tab, 1), 0);
  EXPECT_TRUE(events().empty());
  ASSERT_EQ(qxui::input::setActiveTabPage(frame, tab, 0), 0);
  EXPECT_EQ(events(), (std::vector<std::string>{"c2:1004"}));
  EXPECT_NE(ui.logText().find("ev 1004 d1=1"), std::string::npos) << ui.logText();
  EXPECT_EQ(qxui::input::setActiveTabPage(frame, tab, 2), UIEControlNotOperable); // dimmed
  EXPECT_EQ(SetActiveTabPage(frame, tab, 3), UIEIndexOutOfRange);
  // A page discarded by its code leaves the tab control.
  int last = 0;
  GetPanelHandleFromTabPage(frame, tab, 2, &last);
  DiscardPanel(last);
  int count = 0;
  GetNumTabPages(frame, tab, &count);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(DeleteTabPage(frame, tab, 0, 1), 0);
  GetNumTabPages(frame, tab, &count);
  EXPECT_EQ(count, 1);
}

// The attached-page control holds its largest page under its rows of tabs: the canvas's size
// is the least, a taller or wider page grows it (also after new bounds), nothing shrinks it.
TEST_F(UiTest, EasyTabGrowsToHoldItsPagesUnderItsTabRows) {
  const int frame = panel();
  const int canvas = NewCtrl(frame, CTRL_CANVAS, "", 5, 5);
  SetCtrlAttribute(frame, canvas, ATTR_HEIGHT, 540);
  SetCtrlAttribute(frame, canvas, ATTR_WIDTH, 789);
  const int tab = EasyTab_ConvertFromCanvas(frame, canvas);
  const auto size = [&] {
    int h = 0, w = 0;
    GetCtrlAttribute(frame, tab, ATTR_HEIGHT, &h);
    GetCtrlAttribute(frame, tab, ATTR_WIDTH, &w);
    return std::pair{h, w};
  };
  const int small = NewPanel(frame, "Small", 0, 0, 300, 400);
  ASSERT_EQ(EasyTab_AddPanels(frame, tab, 1, small, 0), 0);
  EXPECT_EQ(size(), (std::pair{540, 789}));
  // One row of tabs and a page of 509: 24 + 509 + 2 x 2.
  const int tall = NewPanel(frame, "Tall", 0, 0, 509, 770);
  ASSERT_EQ(EasyTab_AddPanels(frame, tab, 1, tall, 0), 0);
  EXPECT_EQ(size(), (std::pair{540, 789}));
  // A second row takes 24 more than the canvas gives.
  const int second = NewPanel(frame, "Second", 0, 0, 100, 800);
  ASSERT_EQ(EasyTab_AddPanels(frame, tab, 2, second, 0), 0);
  EXPECT_EQ(size(), (std::pair{2 * qxui::kTabRowHeight + 509 + 2 * qxui::kTabBorder, 800 + 2 * qxui::kTabBorder}));
  // New bounds smaller than the pages need: the pages still fit.
  ASSERT_EQ(EasyTab_SetBounds(frame, tab, 2, MakeRect(0, 0, 400, 400)), 0);
  EXPECT_EQ(size(), (std::pair{2 * qxui::kTabRowHeight + 509 + 2 * qxui::kTabBorder, 800 + 2 * qxui::kTabBorder}));
  int top = -1;
  GetCtrlAttribute(frame, tab, ATTR_TOP, &top);
  EXPECT_EQ(top, 0);
}

// The attached-page kind: a canvas becomes a tab control of the same id; existing child
// panels are attached by handle (no copy), title bars hidden, only the active page shown.
TEST_F(UiTest, EasyTabAttachesChildPanelsByHandle) {
  int frame = panel();
  int next = NewCtrl(frame, CTRL_SQUARE_COMMAND_BUTTON, "Next", 0, 0);
  int canvas = NewCtrl(frame, CTRL_CANVAS, "", 0, 0);
  SetCtrlAttribute(frame, canvas, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  int info = NewPanel(frame, "Geräteinfo", 0, 0, 100, 100);
  int meas = NewPanel(frame, "Messung", 0, 0, 100, 100);
  int disturb = NewPanel(frame, "Störschreiber", 0, 0, 100, 100);
  int stranger = panel();
  SetPanelAttribute(meas, ATTR_CALLBACK_FUNCTION_POINTER, recordPanel);
  int tab = EasyTab_ConvertFromCanvas(frame, canvas);
  ASSERT_EQ(tab, canvas);
  EXPECT_EQ(EasyTab_ConvertFromCanvas(frame, next), UIEOperationNotApplicable);
  int style = 0;
  GetCtrlAttribute(frame, tab, ATTR_CTRL_STYLE, &style);
  EXPECT_EQ(style, CTRL_EASY_TAB);
  ASSERT_EQ(EasyTab_AddPanels(frame, tab, 2, disturb, 0), 0);
  ASSERT_EQ(EasyTab_AddPanels(frame, tab, 1, info, meas, 0), 0);
  EXPECT_EQ(EasyTab_AddPanels(frame, tab, 1, stranger, 0), UIEInvalidPanel); // not a child
  EXPECT_EQ(EasyTab_AddPanels(frame, tab, 3, info, 0), UIEValueOutOfRange);
  int n = 0, active = 0, row = 0, titleBar = 1, visible = 0, parent = 0;
  EasyTab_GetAttribute(frame, tab, EASYTAB_ATTR_NUM_PANELS, &n);
  EXPECT_EQ(n, 3);
  // The first page added stays active; row 1 tabs come before row 2.
  EasyTab_GetAttribute(frame, tab, EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(active, disturb);
  auto *d = qxui::findControl(frame, tab, nullptr)->as<qxui::TabData>();
  ASSERT_EQ(d->pages.size(), 3u);
  EXPECT_EQ(d->pages[0].panel, info);
  EXPECT_EQ(d->pages[2].panel, disturb);
  EasyTab_GetTabAttribute(frame, tab, disturb, EASYTAB_ATTR_TAB_ROW, &row);
  EXPECT_EQ(row, 2);
  GetPanelAttribute(meas, ATTR_TITLEBAR_VISIBLE, &titleBar);
  EXPECT_EQ(titleBar, 0);
  GetPanelAttribute(meas, ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, frame);
  // Labels: the page's title until relabelled; tab colours.
  std::string label;
  EasyTab_GetTabAttribute(frame, tab, meas, EASYTAB_ATTR_TAB_LABEL, &label);
  EXPECT_EQ(label, "Messung");
  ASSERT_EQ(EasyTab_SetTabAttribute(frame, tab, meas, EASYTAB_ATTR_TAB_LABEL, "Measurement"), 0);
  ASSERT_EQ(EasyTab_SetTabAttribute(frame, tab, meas, EASYTAB_ATTR_TAB_COLOR, MakeColor(236, 233, 216)), 0);
  EasyTab_GetTabAttribute(frame, tab, meas, EASYTAB_ATTR_TAB_LABEL, &label);
  EXPECT_EQ(label, "Measurement");
  int color = 0;
  EasyTab_GetTabAttribute(frame, tab, meas, EASYTAB_ATTR_TAB_COLOR, &color);
  EXPECT_EQ(color, 0xECE9D8);
  // Only the active page is visible.
  ASSERT_EQ(EasyTab_SetAttribute(frame, tab, EASYTAB_ATTR_ACTIVE_PANEL, meas), 0);
  GetPanelAttribute(meas, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  GetPanelAttribute(disturb, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(EasyTab_SetAttribute(frame, tab, EASYTAB_ATTR_ACTIVE_PANEL, stranger), UIEInvalidPanel);
  // The page keeps its own panel callback: it is the same panel.
  ui.panelEvent(meas, EVENT_LEFT_CLICK);
  EXPECT_EQ(events().back(), "p" + std::to_string(meas) + ":3");
  // The user picks a tab: the tab change event with old and new index.
  ASSERT_EQ(qxui::input::setEasyTabPage(frame, tab, info), 0);
  EXPECT_EQ(events().back(), "c" + std::to_string(tab) + ":1004");
  // Removing detaches without discarding; the title bar comes back.
  ASSERT_EQ(EasyTab_RemovePanel(frame, tab, info), 0);
  EXPECT_EQ(EasyTab_RemovePanel(frame, tab, info), UIEInvalidPanel);
  GetPanelAttribute(info, ATTR_TITLEBAR_VISIBLE, &titleBar);
  EXPECT_EQ(titleBar, 1);
  EasyTab_GetAttribute(frame, tab, EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(active, meas);
  EXPECT_EQ(DisplayPanel(info), 0); // still alive
  // A page discarded while attached just leaves the notebook.
  DiscardPanel(meas);
  EasyTab_GetAttribute(frame, tab, EASYTAB_ATTR_NUM_PANELS, &n);
  EXPECT_EQ(n, 1);
  EasyTab_GetAttribute(frame, tab, EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(active, disturb);
  // Bounds kind 2 places the whole control.
  ASSERT_EQ(EasyTab_SetBounds(frame, tab, 2, MakeRect(0, 0, 250, 380)), 0);
  int h = 0;
  GetCtrlAttribute(frame, tab, ATTR_HEIGHT, &h);
  EXPECT_EQ(h, 250);
  // Ordinary tab calls refuse the attached kind and the reverse.
  int src = panel();
  EXPECT_EQ(InsertPanelAsTabPage(frame, tab, -1, src), UIEOperationNotApplicable);
  // Discarding the frame discards everything without touching freed pages.
  EXPECT_EQ(DiscardPanel(frame), 0);
}

} // namespace
