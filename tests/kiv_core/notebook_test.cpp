// The configuration notebook: the frame and its tab rows by the identification, the slot pages
// by the fitted modules, the NEXT walk, a fitting change, and the frame's record reference.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/dialog.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>
#include <qxm/ui/testdriver.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace kivtest {
namespace {

class Notebook : public Core {
protected:
  static int tab(const kv::DeviceConfig &r) { return r.notebook.slot[kv::KIV_TAB_CONTROL]; }
  static std::string name(int panel) {
    std::string n;
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &n);
    return n;
  }
  static std::vector<std::string> row(const kv::DeviceConfig &r, int wanted) {
    // The tab control's pages in tab order.
    const auto *d = qxui::findControl(r.notebook.cconf, tab(r), nullptr)->as<qxui::TabData>();
    std::vector<std::string> names;
    for (const qxui::TabPage &p : d->pages)
      if (p.row == wanted)
        names.push_back(name(p.panel));
    return names;
  }
  // Every child panel of the frame in creation order.
  static std::vector<int> allPages(const kv::DeviceConfig &r) {
    const qxui::Panel *frame = qxui::findPanel(r.notebook.cconf);
    return frame ? frame->children : std::vector<int>{};
  }
  // Builds the record's notebook again from an identification.
  static void rebuild(kv::DeviceConfig &r, std::vector<unsigned char> ident) {
    ident.resize(kv::kIdentBytes);
    std::memcpy(static_cast<void *>(&r.p.ident), ident.data(), kv::kIdentBytes);
    ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  }
};

TEST_F(Notebook, TabRowsFollowTheIdentification) {
  kv::DeviceConfig &r = addDevice(5);
  const struct {
    const char *what;
    std::vector<unsigned char> ident; // modules 1-4, display flags, bus, options (low, high)
    std::vector<std::string> row1, row2;
  } cases[] = {
      {"empty slots, no display",
       {0, 6, 7, 0, 0, 0, 0x00, 0},
       {"CDEVINFO", "CMEAS", "CLIMIT", "CLOGIC", "CEMPTY", "CEMPTY", "CEMPTY", "CEMPTY"},
       {"CFLOAT"}},
      {"every module, both displays, Ethernet, recorder",
       {1, 2, 3, 4, 3, 1, 0x08, 0},
       {"CDEVINFO", "CMEAS", "CLIMIT", "CLOGIC", "CANOUT", "CANIN", "CDIN", "CDOUT"},
       {"CDISPLAY", "CDISPLAY", "CDISTURB", "CETHER", "CFLOAT"}},
      {"high-voltage input, display 2 only",
       {5, 0, 0, 0, 2, 0, 0x00, 0},
       {"CDEVINFO", "CMEAS", "CLIMIT", "CLOGIC", "CHVIN", "CEMPTY", "CEMPTY", "CEMPTY"},
       {"CDISPLAY", "CFLOAT"}},
      {"display 1 only",
       {0, 0, 0, 0, 1, 0, 0x00, 0},
       {"CDEVINFO", "CMEAS", "CLIMIT", "CLOGIC", "CEMPTY", "CEMPTY", "CEMPTY", "CEMPTY"},
       {"CDISPLAY", "CFLOAT"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    rebuild(r, c.ident);
    std::vector<std::string> r1 = row(r, 1), r2 = row(r, 2);
    // Row order is the attach order; a page built but not attached has no row.
    auto without = [](std::vector<std::string> v, const char *skip) {
      std::erase(v, std::string(skip));
      return v;
    };
    const bool mean = kv::cdevinfoHasMean(&r) != 0;
    const bool logger = kv::cdevinfoHasLoggerOrLists(&r) != 0;
    std::vector<std::string> e1 = c.row1, e2 = c.row2;
    if (mean)
      e1.insert(e1.begin() + 2, "CMEAN");
    if (logger)
      e2.insert(e2.end() - (c.ident[6] & 8 ? 3 : 1) - (c.ident[5] ? 1 : 0), {"CLOGGER", "CLOGMETER"});
    EXPECT_EQ(without(r1, ""), e1);
    EXPECT_EQ(without(r2, ""), e2);
    // Flag bit d builds display page d + 1, which carries display type d.
    for (int d = 0; d < 2; ++d) {
      const int page = r.notebook.display[d];
      EXPECT_EQ(page > 0, (c.ident[4] >> d & 1) != 0) << "display " << d + 1;
      int type = -1;
      if (page > 0) {
        EXPECT_GE(GetCtrlVal(page, CDISPLAY_DISPLAYTYPE, &type), 0);
        EXPECT_EQ(type, d) << "display " << d + 1;
      }
    }
    for (int s = 0; s < kv::kSlots; ++s) {
      std::string title;
      GetPanelAttribute(r.notebook.slot[s], ATTR_TITLE, &title);
      EXPECT_EQ(title, "I/O " + std::to_string(s + 1));
      int colour = 0;
      EasyTab_GetTabAttribute(r.notebook.cconf, tab(r), r.notebook.slot[s], EASYTAB_ATTR_TAB_COLOR, &colour);
      EXPECT_EQ(colour, 0xECE9D8);
    }
  }
}

// The display pages come with a firmware that offers displays (above 260): an older one's
// display flags build no page and no tab, and NEXT ends at the meter logger.
TEST_F(Notebook, DisplayPagesOnlyWithAFirmwareThatOffersDisplays) {
  kv::DeviceConfig &r = addDevice(5);
  for (const auto &[firmware, pages] : {std::pair{260, 0}, std::pair{261, 2}}) {
    SCOPED_TRACE(firmware);
    r.p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(firmware);
    rebuild(r, {0, 0, 0, 0, 3, 0, 0x00, 0});
    const std::vector<std::string> r2 = row(r, 2);
    EXPECT_EQ(std::count(r2.begin(), r2.end(), "CDISPLAY"), pages);
    EXPECT_EQ(r.notebook.display[0] > 0, pages > 0);
    EXPECT_EQ(r.notebook.display[1] > 0, pages > 0);
    EXPECT_EQ(kv::configGetNextPanel(&r, r.notebook.clogic), pages ? r.notebook.display[0] : -1);
  }
}

TEST_F(Notebook, TheFrameFindsItsRecordAndAGoneRecordFindsNothing) {
  kv::DeviceConfig &a = addDevice(5);
  kv::DeviceConfig &b = addDevice(6);
  EXPECT_EQ(kv::GetEasyTabCallbData(1, a.notebook.cconf), &a);
  EXPECT_EQ(kv::GetEasyTabCallbData(0, b.notebook.cmeas), &b);
  EXPECT_EQ(kv::GetEasyTabCallbData(0, b.notebook.slot[2]), &b);
  const int frame = b.notebook.cconf;
  unsigned id = 0;
  GetCtrlVal(frame, CCONF_CALLB, &id);
  EXPECT_EQ(kv::configRecordOfNotebook(id), &b);
  ASSERT_EQ(deviceRemoveDevice(6), 0);
  EXPECT_EQ(kv::configRecordOfNotebook(id), nullptr);
}

TEST_F(Notebook, NextWalksThePagesOfTheFitting) {
  kv::DeviceConfig &r = addDevice(5);
  // ANIN, HVIN, DIN, ANIN: inputs in kind then slot order.
  rebuild(r, {2, 5, 3, 2, 0, 0, 0, 0});
  const kv::KivNotebook &n = r.notebook;
  std::vector<int> seen{n.cdevinfo};
  EasyTab_SetAttribute(n.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, n.cdevinfo);
  for (int i = 0; i < 6; ++i)
    seen.push_back(kv::configDisplayNextPanel(&r));
  const int afterInputs = kv::cdevinfoHasMean(&r) ? n.cmean : n.climit;
  EXPECT_EQ(seen, (std::vector<int>{n.cdevinfo, n.cmeas, n.slot[0], n.slot[3], n.slot[2], n.slot[1], afterInputs}));
  // The last page of the walk changes nothing and answers negative.
  rebuild(r, {0, 0, 0, 0, 3, 0, 0, 0});
  EasyTab_SetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.display[0]);
  EXPECT_EQ(kv::configDisplayNextPanel(&r), r.notebook.display[1]);
  EXPECT_LT(kv::configDisplayNextPanel(&r), 0);
  int active = 0;
  EasyTab_GetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(active, r.notebook.display[1]);
  // An empty slot page, the Ethernet and Modbus-image pages end the walk.
  EXPECT_LT(kv::configGetNextPanel(&r, r.notebook.slot[0]), 0);
  EXPECT_LT(kv::configGetNextPanel(&r, r.notebook.slot[kv::CFLOAT]), 0);
}

TEST_F(Notebook, AFittingChangeReplacesTheSlotPagesWithoutLeavingOneBehind) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {1, 2, 3, 4, 0, 0, 0, 0});
  const std::size_t before = allPages(r).size();
  const int frame = r.notebook.cconf;
  const auto tabsOf = [&] { return qxui::findControl(frame, tab(r), nullptr)->as<qxui::TabData>()->pages; };
  const std::size_t tabsBefore = tabsOf().size();
  EasyTab_SetAttribute(frame, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.slot[2]);
  kv::configCloseIOs(&r);
  for (int s = 0; s < kv::kSlots; ++s)
    EXPECT_EQ(r.notebook.slot[s], -1);
  EXPECT_EQ(allPages(r).size(), before - 4);
  // No tab is left of the removed pages, and the removed active page left the first page of
  // row 1 on top.
  EXPECT_EQ(tabsOf().size(), tabsBefore - 4);
  int active = 0;
  EasyTab_GetAttribute(frame, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(name(active), "CDEVINFO");
  const unsigned char ident[kv::kIdentBytes] = {0, 5, 0, 2};
  ASSERT_EQ(kv::configInitIOs(&r, ident), 0);
  EXPECT_EQ(allPages(r).size(), before);
  EXPECT_EQ(r.notebook.cconf, frame);
  const std::vector<std::string> r1 = row(r, 1);
  EXPECT_EQ(std::vector<std::string>(r1.end() - 4, r1.end()),
            (std::vector<std::string>{"CEMPTY", "CHVIN", "CEMPTY", "CANIN"}));
  // A rebuild keeps the identification and the window's visibility.
  DisplayPanel(r.notebook.cconf);
  const kv::KivIdentification ident0 = r.p.ident;
  ASSERT_EQ(kv::configRebuildPanels(&r, 1), 0);
  EXPECT_EQ(std::memcmp(&ident0, &r.p.ident, sizeof ident0), 0);
  EXPECT_EQ(kv::configFrameVisible(&r), 1);
}

// A read that brings in another firmware, options, displays or bus without another fitting (a
// visualisation read the device before the notebook's first read) changes the tabs in place:
// they end as a build for that record makes them, labels included, the page on top stays
// when it is still there, and a page built only for its tab goes with it.
TEST_F(Notebook, OptionAndFirmwareTabsFollowTheRecordAfterARead) {
  kv::DeviceConfig &r = addDevice(5);
  kv::DeviceConfig &fresh = addDevice(6);
  const auto tabs = [](const kv::DeviceConfig &d) {
    std::vector<std::string> t;
    for (const qxui::TabPage &p : qxui::findControl(d.notebook.cconf, tab(d), nullptr)->as<qxui::TabData>()->pages) {
      std::string label;
      EasyTab_GetTabAttribute(d.notebook.cconf, tab(d), p.panel, EASYTAB_ATTR_TAB_LABEL, &label);
      t.push_back(std::to_string(p.row) + " " + name(p.panel) + " " + label);
    }
    return t;
  };
  const auto set = [](kv::DeviceConfig &d, unsigned firmware, int displays, int bus, unsigned options) {
    d.p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(firmware);
    d.p.ident.displayType = static_cast<std::uint8_t>(displays);
    d.p.ident.busType = static_cast<std::uint8_t>(bus);
    d.p.ident.deviceOptions = static_cast<std::uint16_t>(options);
  };
  // Delivery state: old firmware, no options, displays or Ethernet.
  set(r, 250, 0, 0, 0);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  EXPECT_EQ(row(r, 2), (std::vector<std::string>{"CFLOAT"}));
  const int frame = r.notebook.cconf;
  const struct {
    const char *what;
    unsigned firmware;
    int displays, bus;
    unsigned options;
    int &(*onTop)(kv::KivNotebook &); // the page on top before the read
    bool stays;
  } reads[] = {
      {"everything", 293, 3, 1, 0x08 | 0x10 | 0x20 | 0x01, [](kv::KivNotebook &n) -> int & { return n.climit; }, true},
      {"display 2, lists, no recorder or Ethernet", 270, 2, 0, 0x10 | 0x20 | 0x02,
       [](kv::KivNotebook &n) -> int & { return n.slot[kv::CETHER]; }, false},
      {"back to the delivery state", 250, 0, 0, 0, [](kv::KivNotebook &n) -> int & { return n.clogger; }, false},
  };
  for (const auto &c : reads) {
    SCOPED_TRACE(c.what);
    const int top = c.onTop(r.notebook);
    ASSERT_EQ(EasyTab_SetAttribute(frame, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, top), 0);
    set(r, c.firmware, c.displays, c.bus, c.options);
    ASSERT_EQ(kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion), 0);
    set(fresh, c.firmware, c.displays, c.bus, c.options);
    ASSERT_EQ(kv::configRebuildPanels(&fresh, 0), 0);
    EXPECT_EQ(r.notebook.cconf, frame); // in place, not rebuilt
    EXPECT_EQ(tabs(r), tabs(fresh));
    int now = 0;
    EasyTab_GetAttribute(frame, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, &now);
    EXPECT_EQ(now, c.stays ? top : r.notebook.cdevinfo);
    // The pages built for their tab only exist while the tab shows.
    EXPECT_EQ(r.notebook.cmean > 0, fresh.notebook.cmean > 0);
    EXPECT_EQ(r.notebook.slot[kv::CETHER] > 0, fresh.notebook.slot[kv::CETHER] > 0);
    for (int d = 0; d < 2; ++d) {
      ASSERT_EQ(r.notebook.display[d] > 0, fresh.notebook.display[d] > 0) << d;
      int type = -1;
      if (r.notebook.display[d] > 0)
        GetCtrlVal(r.notebook.display[d], CDISPLAY_DISPLAYTYPE, &type);
      EXPECT_EQ(type, r.notebook.display[d] > 0 ? d : -1) << d;
    }
    EXPECT_EQ(allPages(r).size(), allPages(fresh).size());
  }
}

// Shown in a main window smaller than the frame, the frame is fitted into it with its contents
// scaled: the tab control stays above the buttons and every page fits in its body.
TEST_F(Notebook, AFrameFittedIntoASmallerWindowKeepsEveryPageAboveItsButtons) {
  kv::DeviceConfig &r = addDevice(5);
  const int host = NewPanel(0, "Host", 0, 0, 520, 700);
  qxm::framework::DllParentPanel = host;
  kv::configDisplayPanel(&r);
  const qxui::Panel *frame = qxui::findPanel(r.notebook.cconf);
  const qxui::Control *book = qxui::findControl(r.notebook.cconf, tab(r), nullptr);
  ASSERT_TRUE(frame && book);
  EXPECT_LT(frame->height, 610);
  EXPECT_LE(book->top + book->height, qxui::findControl(r.notebook.cconf, CCONF_NEXT, nullptr)->top);
  const int bodyH = book->height - 2 * qxui::kTabRowHeight - 2 * qxui::kTabBorder;
  const int bodyW = book->width - 2 * qxui::kTabBorder;
  for (const qxui::TabPage &p : book->as<qxui::TabData>()->pages) {
    EXPECT_LE(qxui::findPanel(p.panel)->height, bodyH) << name(p.panel);
    EXPECT_LE(qxui::findPanel(p.panel)->width, bodyW) << name(p.panel);
  }
  kv::configClose(&r, 0);
  qxm::framework::DllParentPanel = -1;
  DiscardPanel(host);
}

// A frame the user drags larger than the main window is fitted into it again.
TEST_F(Notebook, AFrameResizedBeyondTheMainWindowIsFittedIntoItAgain) {
  kv::DeviceConfig &r = addDevice(5);
  const int host = NewPanel(0, "Host", 0, 0, 520, 700);
  qxm::framework::DllParentPanel = host;
  kv::configDisplayPanel(&r);
  SetPanelAttribute(r.notebook.cconf, ATTR_WIDTH, 1400);
  SetPanelAttribute(r.notebook.cconf, ATTR_HEIGHT, 1200);
  kv::cmKonfigCallb(r.notebook.cconf, EVENT_PANEL_SIZE, nullptr, 0, 0);
  const qxui::Panel *frame = qxui::findPanel(r.notebook.cconf);
  ASSERT_TRUE(frame);
  EXPECT_LE(frame->width, 700);
  EXPECT_LE(frame->height, 520);
  const qxui::Control *book = qxui::findControl(r.notebook.cconf, tab(r), nullptr);
  ASSERT_TRUE(book);
  EXPECT_EQ(book->top, 0);
  EXPECT_EQ(book->left, 0);
  kv::configClose(&r, 0);
  qxm::framework::DllParentPanel = -1;
  DiscardPanel(host);
}

TEST_F(Notebook, CloseDiscardsEveryPanelItBuilt) {
  const std::size_t before = qxui::panelHandles().size();
  kv::DeviceConfig &r = addDevice(5);
  EXPECT_GT(qxui::panelHandles().size(), before + 10);
  kv::configClose(&r, 0);
  EXPECT_EQ(qxui::panelHandles().size(), before);
  EXPECT_EQ(r.notebook.cconf, -1);
  EXPECT_EQ(r.notebook.slot[kv::KIV_TAB_CONTROL], -1);
}

// Once the page before the logic page is built, the monitor turns unusable, so the logic
// page's fit fails part-way through its build.
void breakAfterLoggerMeters(int panel) {
  std::string n;
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, &n);
  if (n != "CLOGMETER")
    return;
  qxui::test::Driver::current()->setResolutionAdjustment(100);
  qxui::test::Driver::current()->setMonitor(1, 0, 0, 1680, -1020);
}

TEST_F(Notebook, ABuildStoppedAtTheLogicPageKeepsWhatItBuiltAndCloseDiscardsExactlyThat) {
  kv::DeviceConfig &r = addDevice(5);
  const int parent = r.notebook.parent;
  kv::configClose(&r, 0);
  const std::size_t before = qxui::panelHandles().size();
  const unsigned char ident[kv::kIdentBytes] = {1, 2, 3, 4, 3, 1, 0x08, 0};
  const qxm::builder::BuildObserver old = qxm::builder::setBuildObserver(breakAfterLoggerMeters);
  const int rc = kv::configInit(&r, parent, 0, ident);
  qxm::builder::setBuildObserver(old);
  EXPECT_EQ(rc, -1);
  const kv::KivNotebook &n = r.notebook;
  const std::vector<int> kept = {n.cpw,        n.cuser,    n.ceditpw, n.cconf,   n.cdevinfo, n.display[0],
                                 n.display[1], n.cdisturb, n.climit,  n.clogger, n.clogmeter};
  for (int h : kept)
    EXPECT_GT(h, 0);
  EXPECT_LE(n.clogic, 0);
  for (int h :
       {n.cmean, n.cmeas, n.slot[0], n.slot[3], n.slot[kv::CETHER], n.slot[kv::CFLOAT], n.slot[kv::KIV_TAB_CONTROL]})
    EXPECT_EQ(h, -1);
  kv::configClose(&r, 0);
  EXPECT_EQ(qxui::panelHandles().size(), before);
  for (int h : kept)
    EXPECT_EQ(DisplayPanel(h), UIEInvalidPanel) << h;
}

TEST_F(Notebook, TheFramesButtonsCloseAndWalk) {
  kv::DeviceConfig &r = addDevice(5);
  DisplayPanel(r.notebook.cconf);
  EasyTab_SetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.cdevinfo);
  EXPECT_EQ(kv::cmCCONF(r.notebook.cconf, CCONF_NEXT, EVENT_COMMIT, nullptr, 0, 0), 0);
  int active = 0;
  EasyTab_GetAttribute(r.notebook.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, &active);
  EXPECT_EQ(name(active), "CMEAS");
  EXPECT_EQ(kv::cmCCONF(r.notebook.cconf, CCONF_OK, EVENT_COMMIT, nullptr, 0, 0), 0);
  EXPECT_EQ(kv::configFrameVisible(&r), 0);
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST_F(Notebook, TabLabelsAndTheEmptySlotFollowTheLanguage) {
  hostWords() = {{1829, "Device"}, {212, "Input"},        {234, "Limits"}, {513, "Logic module"}, {154, "Logger"},
                 {519, "Lists"},   {723, "Meter logger"}, {42, "Display"}, {1301, "No. 1"},       {1300, "not used"},
                 {568, "Next"},    {652, "Save"},         {15, "Close"},   {1561, "Modbus image"}};
  kv::DeviceConfig &r = addDevice(5);
  // Slot 2 holds a module kind the driver does not know (6): its empty-slot page keeps the
  // text it was built with.
  std::vector<unsigned char> ident{0, 6, 0, 0, 1, 0, 0, 0, 0, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident.data(), kv::kIdentBytes);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  kv::configUpdateLanguage(&r);
  const int frame = r.notebook.cconf, tab = r.notebook.slot[kv::KIV_TAB_CONTROL];
  const auto label = [&](int page) {
    std::string l;
    EasyTab_GetTabAttribute(frame, tab, page, EASYTAB_ATTR_TAB_LABEL, &l);
    return l;
  };
  EXPECT_EQ(label(r.notebook.cdevinfo), "Device");
  EXPECT_EQ(label(r.notebook.clogic), "Logic module");
  EXPECT_EQ(label(r.notebook.display[0]), "Display: No. 1");
  if (kv::cdevinfoHasLoggerOrLists(&r)) {
    EXPECT_EQ(label(r.notebook.clogger), "Logger + Lists");
  }
  EXPECT_EQ(label(r.notebook.slot[0]), "I/O 1");
  char text[32] = "";
  GetCtrlVal(r.notebook.slot[0], CEMPTY_STREMPTY, text);
  EXPECT_STREQ(text, "not used");
  GetCtrlVal(r.notebook.slot[1], CEMPTY_STREMPTY, text);
  EXPECT_STREQ(text, "nicht verwendet");
  // The Modbus image's tab shows its page's title as built, in every language.
  EXPECT_EQ(label(r.notebook.slot[kv::CFLOAT]), "Modbus-Image");
  std::string next;
  GetCtrlAttribute(frame, CCONF_NEXT, ATTR_LABEL_TEXT, &next);
  EXPECT_EQ(next, "Next");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

std::vector<std::string> popups(qxui::test::Driver &ui) {
  std::vector<std::string> out;
  for (const qxui::test::LogEntry &e : ui.takeLog())
    if (e.kind == qxui::test::LogEntry::Kind::Popup)
      out.push_back(e.text);
  return out;
}

TEST_F(Notebook, VerifyIoPanelNamesTheLastMatchingSlotAndTheType) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {2, 0, 3, 0, 0, 0, 0, 0});
  ui.clearLog();
  EXPECT_EQ(kv::VerifyIoPanel(r.notebook.slot[2], EVENT_COMMIT, &r, 3), 2);
  EXPECT_EQ(kv::VerifyIoPanel(r.notebook.slot[0], EVENT_DISCARD, &r, 5), -1);
  EXPECT_EQ(popups(ui), std::vector<std::string>{});
  ui.script().answerMessage().answerMessage();
  EXPECT_EQ(kv::VerifyIoPanel(r.notebook.slot[0], EVENT_COMMIT, &r, 3), -1);
  EXPECT_EQ(kv::VerifyIoPanel(r.notebook.cmeas, EVENT_COMMIT, &r, 2), -1);
  EXPECT_THAT(popups(ui), ::testing::ElementsAre(
                              ::testing::HasSubstr("I/O-Panel (I/O=0) stimmt nicht mit Callback-Funktion (Typ=3)"),
                              ::testing::HasSubstr("I/O-Panel (I/O=-1) stimmt nicht mit Callback-Funktion (Typ=2)")));
  // The empty page of kinds 0, 6 and 7 passes its own check.
  EXPECT_EQ(kv::cmCEMPTY(r.notebook.slot[1], 0, EVENT_LEFT_CLICK, nullptr, 0, 0), 0);
  rebuild(r, {7, 6, 0, 0, 0, 0, 0, 0});
  ui.clearLog();
  for (int s = 0; s < 3; ++s)
    kv::cmCEMPTY(r.notebook.slot[s], 0, EVENT_LEFT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(popups(ui), std::vector<std::string>{});
}

TEST_F(Notebook, SaveReportsItsResultEvenWhenDeclined) {
  kv::DeviceConfig &r = addDevice(5);
  device().fullProfile(5);
  hostCalls().clear();
  ui.script().act(
      [](qxui::test::Driver &d) { d.commit(qxm::framework::confirmPanel(), qxm::framework::CONFIRM_CANCEL); });
  EXPECT_EQ(kv::cmCCONF(r.notebook.cconf, CCONF_SAVE, EVENT_COMMIT, nullptr, 0, 0), 0);
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,3,5,1)"));
  EXPECT_THAT(device().takeLog(), ::testing::Not(::testing::Contains(::testing::StartsWith("W "))));
  // A frame whose record is gone does nothing.
  const int frame = r.notebook.cconf;
  ASSERT_EQ(deviceRemoveDevice(5), 0);
  EXPECT_EQ(kv::GetEasyTabCallbData(1, frame), nullptr);
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST_F(Notebook, HelpFollowsTheActivePageAndEveryTopicHasItsPages) {
  kv::DeviceConfig &r = addDevice(5);
  rebuild(r, {1, 2, 3, 4, 1, 1, 0x08, 0});
  const kv::KivNotebook &n = r.notebook;
  const struct {
    int page, id;
  } cases[] = {{n.cdevinfo, 1501}, {n.cmeas, 1507},      {n.climit, 1569},        {n.clogic, 1574},
               {n.cdisturb, 1587}, {n.display[0], 1621}, {n.slot[0], 1522},       {n.slot[1], 1530},
               {n.slot[2], 1537},  {n.slot[3], 1546},    {n.slot[kv::CETHER], 0}, {n.slot[kv::CFLOAT], 0}};
  for (const auto &c : cases) {
    EasyTab_SetAttribute(n.cconf, tab(r), EASYTAB_ATTR_ACTIVE_PANEL, c.page);
    EXPECT_EQ(kv::configHelpId(&r), c.id) << name(c.page);
  }
  for (int id : {1501, 1507, 1517, 1569, 1574, 1587, 1599, 1605, 1621, 1522, 1530, 1537, 1546, 1551})
    for (const char *lang : {"GERMAN", "ENGLISH"}) {
      const std::string page =
          std::string(QXM_SOURCE_DIR) + "/data/Doku/Help_" + lang + "/" + std::to_string(id) + ".html";
      EXPECT_TRUE(std::ifstream(page).good()) << page;
    }
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

TEST_F(Notebook, ARemovedBusIndexMovesOnlyTheRecordsAfterIt) {
  kv::DeviceConfig &r = addDevice(0x20005); // bus index 1
  const int frame = r.notebook.cconf;
  kv::configChangeBusIndex(0x30007, &r); // a later index: nothing changes
  EXPECT_EQ(r.fullAddr, 0x20005);
  kv::configChangeBusIndex(0x10003, &r); // an earlier one: one index down, bus address kept
  EXPECT_EQ(r.fullAddr, 0x10005);
  EXPECT_EQ(r.notebook.cconf, frame);
  EXPECT_EQ(kv::GetEasyTabCallbData(1, frame), &r);
}

} // namespace
} // namespace kivtest
