// The Sorn configuration notebook: its panels, the window lifecycle, "weiter", the
// relabelling, the tab dimming, the callbacks' common start and the debug listing.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/exports.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>
#include <qxm/panels_inside.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace bd = qxm::builder;
namespace dv = qxm::devinfo;
using Notebook = Core;

constexpr int kAddr = (1 << 16) | 7;

std::string ctrlText(int panel, int control) {
  char text[64] = {};
  GetCtrlVal(panel, control, text);
  return text;
}

std::string tabLabel(int panel, int tab, int index) {
  char text[64] = {};
  GetTabPageAttribute(panel, tab, index, ATTR_LABEL_TEXT, text);
  return text;
}

int activeTab(const sn::DeviceConfig &r) {
  int index = -1;
  GetActiveTabPage(r.panel(sn::SLOT_CCONF), sn::CCONF_TAB, &index);
  return index;
}

int dimmedTab(const sn::DeviceConfig &r, int index) {
  int dimmed = -1;
  GetTabPageAttribute(r.panel(sn::SLOT_CCONF), sn::CCONF_TAB, index, ATTR_DIMMED, &dimmed);
  return dimmed;
}

void fit(sn::DeviceConfig &r, int variant, std::initializer_list<std::uint8_t> modules) {
  std::memset(r.p.hw.modules, 0xFF, sizeof r.p.hw.modules);
  int i = 0;
  for (std::uint8_t m : modules)
    r.p.hw.modules[i++] = m;
  r.p.hw.hwFlags = static_cast<std::uint16_t>((r.p.hw.hwFlags & ~0x0F) | variant);
}

TEST(SornPanels, DescriptionsAreSoundAndIdsFollowTheCreationOrder) {
  const bd::PanelSpec *panels[] = {
      &sn::cconfPanel(),     &sn::cdevinfoPanel(), &sn::cmeasPanel(),    &sn::cmeanPanel(),    &sn::cmetersPanel(),
      &sn::cmeteraPanel(),   &sn::cmeterbPanel(),  &sn::climitPanel(),   &sn::clogicPanel(),   &sn::cio12Panel(),
      &sn::cio34Panel(),     &sn::cio56Panel(),    &sn::cdisplayPanel(), &sn::cdispparPanel(), &sn::cdispfullPanel(),
      &sn::cdispharmPanel(), &sn::cfloatPanel(),   &sn::cledPanel()};
  for (const bd::PanelSpec *p : panels) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(bd::validate(*p, sn::panelCallbacks()), std::vector<std::string>{});
  }
  const bd::PanelSpec &c = sn::cconfPanel();
  EXPECT_EQ(bd::controlId(c, "NEXT"), sn::CCONF_ID_NEXT);
  EXPECT_EQ(bd::controlId(c, "SAVE"), sn::CCONF_ID_SAVE);
  EXPECT_EQ(bd::controlId(c, "OK"), sn::CCONF_ID_OK);
  EXPECT_EQ(bd::controlId(c, "CANVAS"), sn::CCONF_ID_CANVAS);
  EXPECT_EQ(bd::controlId(c, "TAB"), sn::CCONF_ID_TAB);
  EXPECT_EQ(bd::controlId(c, "SELINDEX"), sn::CCONF_ID_SELINDEX);
  EXPECT_EQ(c.height, 610);
  EXPECT_EQ(c.width, 805);
  EXPECT_STREQ(c.title, "Konfiguration");
}

TEST_F(Notebook, DisplayBuildsTheNotebookWithEveryPageInItsSlotAndBoundToTheRecord) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int cconf = r.panel(sn::SLOT_CCONF);
  ASSERT_GT(cconf, 0);
  const struct {
    sn::SornPanelSlot slot;
    const char *name;
  } pages[] = {{sn::SLOT_CDEVINFO, "CDEVINFO"},
               {sn::SLOT_CMEAS, "CMEAS"},
               {sn::SLOT_CMEAN, "CMEAN"},
               {sn::SLOT_CMETERS, "CMETERS"},
               {sn::SLOT_CMETERA, "CMETERA"},
               {sn::SLOT_CMETERB, "CMETERB"},
               {sn::SLOT_CLIMIT, "CLIMIT"},
               {sn::SLOT_CLOGIC, "CLOGIC"},
               {sn::SLOT_CIO_1_2, "CIO_1_2"},
               {sn::SLOT_CIO_3_4, "CIO_3_4"},
               {sn::SLOT_CIO_5_6, "CIO_5_6"},
               {sn::SLOT_CDISPLAY, "CDISPLAY"},
               {sn::SLOT_CDISPPAR, "CDISPPAR"},
               {sn::SLOT_CDISPFULL, "CDISPFULL"},
               {sn::SLOT_CDISPHARM, "CDISPHARM"},
               {sn::SLOT_CFLOAT, "CFLOAT"},
               {sn::SLOT_CLED, "CLED"}};
  for (const auto &p : pages) {
    SCOPED_TRACE(p.name);
    const int panel = r.panel(p.slot);
    ASSERT_GT(panel, 0);
    char name[32] = {};
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name);
    EXPECT_STREQ(name, p.name);
    void *data = nullptr;
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
    EXPECT_EQ(data, &r);
  }
  // The inner tab controls of the copies keep their ids and give the copied pages.
  int page = -1;
  ASSERT_GE(GetPanelHandleFromTabPage(r.panel(sn::SLOT_CMETERS), sn::CMETERS_TAB, 1, &page), 0);
  EXPECT_EQ(page, r.panel(sn::SLOT_CMETERB));
  ASSERT_GE(GetPanelHandleFromTabPage(r.panel(sn::SLOT_CDISPLAY), sn::CDISPLAY_TAB, 2, &page), 0);
  EXPECT_EQ(page, r.panel(sn::SLOT_CDISPHARM));
  int visible = 0;
  GetPanelAttribute(cconf, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  // "-" between the buttons until an I/O page is stepped to; the picture shows below the tabs,
  // clear of the tab control and of every button.
  EXPECT_EQ(ctrlText(cconf, sn::CCONF_SELINDEX), "-");
  GetCtrlAttribute(cconf, sn::CCONF_CANVAS, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  const auto box = [cconf](int c) {
    int b[4] = {};
    GetCtrlAttribute(cconf, c, ATTR_TOP, &b[0]);
    GetCtrlAttribute(cconf, c, ATTR_LEFT, &b[1]);
    GetCtrlAttribute(cconf, c, ATTR_HEIGHT, &b[2]);
    GetCtrlAttribute(cconf, c, ATTR_WIDTH, &b[3]);
    return std::array<int, 4>{b[0], b[1], b[2], b[3]};
  };
  const auto picture = box(sn::CCONF_CANVAS);
  for (int c : {sn::CCONF_TAB, sn::CCONF_NEXT, sn::CCONF_SAVE, sn::CCONF_OK, sn::CCONF_SELINDEX}) {
    const auto o = box(c);
    const bool apart = picture[0] >= o[0] + o[2] || o[0] >= picture[0] + picture[2] || picture[1] >= o[1] + o[3] ||
                       o[1] >= picture[1] + picture[3];
    EXPECT_TRUE(apart) << c;
  }
  int panelHeight = 0, panelWidth = 0;
  GetPanelAttribute(cconf, ATTR_HEIGHT, &panelHeight);
  GetPanelAttribute(cconf, ATTR_WIDTH, &panelWidth);
  EXPECT_LE(picture[0] + picture[2], panelHeight);
  EXPECT_LE(picture[1] + picture[3], panelWidth);

  // A second display reuses the notebook; closing discards it and every page slot.
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  EXPECT_EQ(r.panel(sn::SLOT_CCONF), cconf);
  sn::configHidePanel(r);
  EXPECT_EQ(r.panel(sn::SLOT_CCONF), -1);
  for (const auto &p : pages)
    EXPECT_EQ(r.panel(p.slot), -1) << p.name;
  EXPECT_EQ(r.panel(sn::SLOT_PARENT), qxm::framework::DllParentPanel);
  ASSERT_EQ(sn::configDisplayPanel(r), 0); // and opens again
  EXPECT_GT(r.panel(sn::SLOT_CCONF), 0);
}

TEST_F(Notebook, LanguageRelabelsTabsZeroToFiveAndNineAndTheButtonsOnly) {
  hostWords() = {{231, "device"}, {212, "input"},  {358, "means"}, {362, "meters"}, {234, "limits"},
                 {513, "logic"},  {42, "display"}, {652, "save"},  {568, "next"},   {15, "close"}};
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int cconf = r.panel(sn::SLOT_CCONF);
  const char *expected[] = {"Device",  "Input",   "Means",   "Meters",  "Limits",       "Logic",
                            "I/O 1,2", "I/O 3,4", "I/O 5,6", "Display", "Modbus Image", "LEDs"};
  for (int i = 0; i < sn::TAB_COUNT; ++i)
    EXPECT_EQ(tabLabel(cconf, sn::CCONF_TAB, i), expected[i]) << i;
  char text[32] = {};
  GetCtrlAttribute(cconf, sn::CCONF_SAVE, ATTR_LABEL_TEXT, text);
  EXPECT_STREQ(text, "save");
  GetCtrlAttribute(cconf, sn::CCONF_NEXT, ATTR_LABEL_TEXT, text);
  EXPECT_STREQ(text, "next");
  GetCtrlAttribute(cconf, sn::CCONF_OK, ATTR_LABEL_TEXT, text);
  EXPECT_STREQ(text, "close");
}

TEST_F(Notebook, NextWalksThePagesByTheFitting) {
  sn::DeviceConfig &r = addDevice(kAddr);
  fit(r, sn::kSornX, {0xFF, 0xFF, 0xFF, 0x0B});
  ASSERT_EQ(sn::cdevinfoGetModuleType(r, 3), dv::kIoDigitalIn);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int cconf = r.panel(sn::SLOT_CCONF);
  struct Step {
    int from;
    int to;
    const char *selected;
  };
  const auto walk = [&](std::initializer_list<Step> steps) {
    for (const Step &s : steps) {
      SCOPED_TRACE(s.from);
      SetActiveTabPage(cconf, sn::CCONF_TAB, s.from);
      ui.commit(cconf, sn::CCONF_NEXT);
      EXPECT_EQ(activeTab(r), s.to);
      EXPECT_EQ(ctrlText(cconf, sn::CCONF_SELINDEX), s.selected);
    }
  };
  // A digital input at position 3 only: measurement, its I/O page, then the means.
  walk({{sn::TAB_DEVINFO, sn::TAB_MEAS, "-"}, {sn::TAB_MEAS, sn::TAB_IO_3_4, "4"}});
  ui.commit(cconf, sn::CCONF_NEXT);
  EXPECT_EQ(activeTab(r), sn::TAB_MEAN);
  EXPECT_EQ(ctrlText(cconf, sn::CCONF_SELINDEX), "-");
  walk({{sn::TAB_MEAN, sn::TAB_LIMIT, "-"},
        {sn::TAB_LIMIT, sn::TAB_LOGIC, "-"},
        {sn::TAB_LOGIC, sn::TAB_DISPLAY, "-"},
        {sn::TAB_DISPLAY, sn::TAB_FLOAT, "-"},
        {sn::TAB_FLOAT, sn::TAB_FLOAT, "-"},
        // Meters and LEDs have no next page: the notebook stays where it is.
        {sn::TAB_METERS, sn::TAB_METERS, "-"},
        {sn::TAB_LED, sn::TAB_LED, "-"}});

  // Digital outputs at 0 and 5: logic, both their pages, then the display.
  fit(r, sn::kSornX, {0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x0C});
  ASSERT_EQ(sn::cdevinfoGetModuleType(r, 5), dv::kIoDigitalOut);
  walk({{sn::TAB_LOGIC, sn::TAB_IO_1_2, "1"}});
  ui.commit(cconf, sn::CCONF_NEXT);
  EXPECT_EQ(activeTab(r), sn::TAB_IO_5_6);
  EXPECT_EQ(ctrlText(cconf, sn::CCONF_SELINDEX), "6");
  ui.commit(cconf, sn::CCONF_NEXT);
  EXPECT_EQ(activeTab(r), sn::TAB_DISPLAY);
  EXPECT_EQ(ctrlText(cconf, sn::CCONF_SELINDEX), "-");
}

TEST_F(Notebook, TabsAreDimmedByTheVariantsOptions) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const struct {
    int variant;
    int display;
    std::vector<int> dimmed;
  } cases[] = {{sn::kSornE, 1, {4, 5, 8}}, {sn::kSornS, 1, {2, 4, 5, 8}}, {sn::kSornF, 1, {2, 3, 4, 5, 8}},
               {sn::kSornC, 1, {2, 3}},    {sn::kSornX, 1, {}},           {sn::kSornX, 0, {9}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << " display " << c.display);
    r.p.hw.hwFlags = static_cast<std::uint16_t>(0x20 | (c.display ? 0x10 : 0) | c.variant);
    r.deviceId = sn::cdevinfoGetDeviceIDFromSornSID(c.variant);
    sn::cdevinfoSetTabAttributes(r);
    std::vector<int> dimmed;
    for (int tab : {2, 3, 4, 5, 8, 9})
      if (dimmedTab(r, tab) == 1)
        dimmed.push_back(tab);
    EXPECT_EQ(dimmed, c.dimmed);
  }
}

TEST_F(Notebook, SaveAsksAndReportsAWriteButNotADeclinedOne) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configReadParsFromDevice(r), 0);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const std::string started = "ErrorMessage(1,8," + std::to_string(kAddr) + ",0)";
  hostCalls().clear();
  device().takeLog();
  answerConfirm(false);
  ui.commit(r.panel(sn::SLOT_CCONF), sn::CCONF_SAVE);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{started}); // the start only: no result
  EXPECT_TRUE(device().takeLog().empty());
  hostCalls().clear();
  answerConfirm(true);
  ui.commit(r.panel(sn::SLOT_CCONF), sn::CCONF_SAVE);
  EXPECT_FALSE(device().takeLog().empty());
  EXPECT_EQ(hostCalls().back(), started);
}

TEST_F(Notebook, AForeignPanelIsReportedWithBothNamesAndTheEventStillHandled) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  // The device page's panel handed to the notebook's callback.
  const int devinfo = r.panel(sn::SLOT_CDEVINFO);
  SetPanelAttribute(devinfo, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  ui.script().answerMessage();
  ui.clearLog();
  sn::cmCCONF(devinfo, sn::CCONF_NEXT, EVENT_COMMIT, nullptr, 0, 0);
  const std::string log = ui.logText();
  EXPECT_NE(log.find("Programmierfehler"), std::string::npos) << log;
  EXPECT_NE(log.find("CDEVINFO"), std::string::npos) << log;
  EXPECT_NE(log.find("CCONF"), std::string::npos) << log;
  EXPECT_EQ(activeTab(r), sn::TAB_MEAS); // handled all the same
}

TEST_F(Notebook, ClicksTellTheHostTheConfigurationKind) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  hostCalls().clear();
  ui.panelEvent(r.panel(sn::SLOT_CCONF), EVENT_LEFT_CLICK);
  ASSERT_FALSE(hostCalls().empty());
  // The device's own type code (the fixture's SornX), so that the host keeps its name.
  EXPECT_EQ(hostCalls().back(), "NotifySelected(" + std::to_string(r.deviceId) + "," + std::to_string(kAddr) + ",0)");
}

// Two devices, B chosen in the tree: a left click or double click on the background of A's
// notebook, its frame or any panel inside it (the pages, the containers' pages, the I/O
// controls' panels), tells the host that A is worked on; a right click tells nothing.
TEST_F(Notebook, AClickOnANotebooksBackgroundMakesItsDeviceTheHostsCurrentOne) {
  constexpr int kB = (1 << 16) | 8;
  addDevice(kAddr, "A");
  addDevice(kB, "B");
  sn::DeviceConfig &a = *sn::devGetConfigFromAddr(kAddr);
  fit(a, sn::kSornX, {0x49, 0x0B, 0x0C, 0x54, 0x49, 0x0B});
  ASSERT_EQ(sn::configDisplayPanel(a), 0);
  std::vector<int> panels{a.panel(sn::SLOT_CCONF)};
  qxm::test::collectPanelsInside(a.panel(sn::SLOT_CCONF), panels);
  int controls = 0;
  for (int slot = sn::SLOT_CDEVINFO; slot <= sn::SLOT_IOCTRL_7; ++slot)
    if (const int panel = a.panel(sn::SornPanelSlot(slot));
        panel > 0 && slot != sn::SLOT_CLOGICT && slot != sn::SLOT_CLOGICOUT) {
      // the logic page's popups are windows of their own
      EXPECT_THAT(panels, ::testing::Contains(panel)) << slot;
      controls += slot >= sn::SLOT_IOCTRL_0;
    }
  EXPECT_GT(controls, 0);
  const std::string toldA = "NotifySelected(" + std::to_string(a.deviceId) + "," + std::to_string(kAddr) + ",0)";
  qxm::test::expectEveryBackgroundClickTells(
      panels,
      [&] {
        deviceSetDevice(kB);
        hostCalls().clear();
      },
      [&](int panel, int event) { ui.panelEvent(panel, event); }, [] { return hostCalls(); }, toldA);
}

// The device page is the notebook's first page and the first panel of the build to fit the
// monitor: an unusable monitor stops the build inside the device page, with the notebook and
// the page made so far.
TEST_F(Notebook, ABuildStoppedInTheDevicePageLeavesNoPanelBehind) {
  sn::DeviceConfig &r = addDevice(kAddr);
  const std::size_t panels = qxui::panelHandles().size();
  const int bitmaps = qxui::liveBitmapCount();
  ui.setResolutionAdjustment(100);
  ui.setMonitor(1, 0, 0, 1680, -1020);
  EXPECT_EQ(sn::configDisplayPanel(r), -28);
  EXPECT_FALSE(sn::configHasNotebook(r));
  EXPECT_EQ(qxui::panelHandles().size(), panels);
  EXPECT_EQ(qxui::liveBitmapCount(), bitmaps);
  // A usable monitor again: the next display builds the whole notebook.
  ui.setMonitor(1, 0, 0, 1680, 1020);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  EXPECT_GT(r.panel(sn::SLOT_CDEVINFO), 0);
}

TEST_F(Notebook, DeferredLimitClickOfARemovedRecordDoesNothing) {
  sn::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
  sn::DeferredCLIMIT_CLICK(reinterpret_cast<void *>(static_cast<std::intptr_t>(kAddr)));
  EXPECT_EQ(sn::devGetConfigFromAddr(kAddr), nullptr);
}

// The host frames the notebook and the popups by address: when a device before this one
// leaves the bus, each framed window is closed and framed again under the new address.
TEST_F(Notebook, ABusIndexChangeReframesTheNotebookAndTheModbusPopup) {
  static std::vector<std::string> frames;
  frames.clear();
  namespace fw = qxm::framework;
  fw::DeviceImportsTable.CloseParentWindow = [](int id, void *) {
    frames.push_back("close " + std::to_string(id));
    return 1;
  };
  fw::DeviceImportsTable.EmbedWindow = [](int id, int addr, int kind, void *, int) {
    frames.push_back("frame " + std::to_string(id) + " " + std::to_string(addr) + " " + std::to_string(kind));
    return 0;
  };
  addDevice((1 << 16) | 5);
  sn::DeviceConfig &r = addDevice((2 << 16) | 6);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  r.panel(sn::SLOT_CMODB) = NewPanel(0, "CMODB", 0, 0, 100, 100); // the Modbus popup open
  frames.clear();
  ASSERT_EQ(deviceRemoveDevice((1 << 16) | 5), 0);
  const std::string moved = std::to_string((1 << 16) | 6);
  EXPECT_EQ(frames,
            (std::vector<std::string>{"close 8", "frame 8 " + moved + " 0", "close 8", "frame 8 " + moved + " 514"}));
  sn::configClose(r, 0);
  fw::DeviceImportsTable.CloseParentWindow = nullptr;
  fw::DeviceImportsTable.EmbedWindow = nullptr;
}

TEST_F(Notebook, DebugListingNamesTheSlots) {
  sn::DeviceConfig &r = addDevice(kAddr);
  char name[16];
  // Nothing is open: -1 is the notebook's slot, the first named one.
  sn::cdebugGetConfigPanelString(-1, &r, name);
  EXPECT_STREQ(name, "CCONF     ");
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  sn::cdebugGetConfigPanelString(r.panel(sn::SLOT_CCONF), &r, name);
  EXPECT_STREQ(name, "CCONF     ");
  sn::cdebugGetConfigPanelString(r.panel(sn::SLOT_CMETERA), &r, name);
  EXPECT_STREQ(name, "CMETERA   ");
  sn::cdebugGetConfigPanelString(r.panel(sn::SLOT_CIO_3_4), &r, name);
  EXPECT_STREQ(name, "IO1");
  sn::cdebugGetConfigPanelString(987654, &r, name);
  EXPECT_STREQ(name, "unknown");
  // Open: -1 is the first named slot whose panel does not exist.
  sn::cdebugGetConfigPanelString(-1, &r, name);
  EXPECT_STREQ(name, "CEDITPW   ");

  sn::DeviceConfig &fresh = addDevice(kAddr + 1);
  testing::internal::CaptureStdout();
  sn::cdebugPrintfPanelList(&fresh);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.rfind("\r\nCCONF     =-1\r\nCDEVINFO  =-1", 0), 0u) << out;
  EXPECT_NE(out.find("\r\nVMETERS   =-1\r\nIO        =-1"), std::string::npos) << out;
  EXPECT_EQ(out.substr(out.size() - 15), "\r\nCTRL      =-1");
  EXPECT_EQ(out.find("CMETERS"), std::string::npos);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The device page after its build: ids in creation order, eight hidden, ten without a
// callback, the defaults of its rings and boxes, and the unsigned 32-bit ring and range.
TEST_F(Notebook, DevicePageIsBuiltWithItsDefaults) {
  const int p = sn::BuildCDEVINFO(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ(bd::controlId(sn::cdevinfoPanel(), "STR6"), sn::CDEVINFO_ID_STR6);
  EXPECT_EQ(sn::CDEVINFO_STR6, sn::CDEVINFO_ID_STR6);
  EXPECT_EQ(sn::cdevinfoPanel().controls.size(), 70u);
  EXPECT_EQ(sn::cdevinfoPanel().zOrder.size(), 70u);
  int hidden = 0, silent = 0;
  for (int id = 2; id < 72; ++id) {
    int visible = 1;
    GetCtrlAttribute(p, id, ATTR_VISIBLE, &visible);
    hidden += visible == 0;
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    silent += cb == nullptr;
    if (cb) {
      EXPECT_EQ(cb, &sn::cmCDEVINFO) << id;
    }
  }
  EXPECT_EQ(hidden, 8);
  EXPECT_EQ(silent, 10);
  const struct {
    int *control;
    long long value;
  } defaults[] = {{&sn::CDEVINFO_DEVTYPE, 15}, {&sn::CDEVINFO_BAUD, 19200}, {&sn::CDEVINFO_DATA, 8},
                  {&sn::CDEVINFO_PARITY, 0},   {&sn::CDEVINFO_STOP, 1},     {&sn::CDEVINFO_IOTYPE1, 255},
                  {&sn::CDEVINFO_INPUTS, 63},  {&sn::CDEVINFO_MODBUS, 1},   {&sn::CDEVINFO_ACTIVE, 0},
                  {&sn::CDEVINFO_ENI3, 1},     {&sn::CDEVINFO_RESPDELAY, 0}};
  for (const auto &d : defaults) {
    SCOPED_TRACE(*d.control);
    if (*d.control == sn::CDEVINFO_BAUD) {
      unsigned int v = 0;
      GetCtrlVal(p, *d.control, &v);
      EXPECT_EQ(v, d.value);
    } else {
      int v = -1;
      GetCtrlVal(p, *d.control, &v);
      EXPECT_EQ(v, d.value);
    }
  }
  int type = 0;
  GetCtrlAttribute(p, sn::CDEVINFO_BAUD, ATTR_DATA_TYPE, &type);
  EXPECT_EQ(type, VAL_UNSIGNED_INTEGER);
  unsigned int id = 0;
  SetCtrlVal(p, sn::CDEVINFO_DEVID, 4294967295u);
  GetCtrlVal(p, sn::CDEVINFO_DEVID, &id);
  EXPECT_EQ(id, 4294967295u);
  // Every variant has its item (a SornE or SornC must read back as itself).
  int items = 0;
  GetNumListItems(p, sn::CDEVINFO_DEVTYPE, &items);
  EXPECT_EQ(items, 5);
  DiscardPanel(p);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

std::string pageText(int panel, int control) {
  char t[128] = {};
  GetCtrlVal(panel, control, t);
  return t;
}

// What the device page shows and reads back: every variant as itself, the frequency-range
// byte kept, the texts cut to their fields, an empty tag read as "SornS".
TEST_F(Notebook, DevicePageShowsAndReadsTheRecord) {
  const struct {
    int type;
    int variant;
  } variants[] = {{sn::kTypeSornS, sn::kSornS},
                  {sn::kTypeSornF, sn::kSornF},
                  {sn::kTypeSornE, sn::kSornE},
                  {sn::kTypeSornC, sn::kSornC},
                  {sn::kTypeSornX, sn::kSornX}};
  int bus = 1;
  for (const auto &v : variants) {
    SCOPED_TRACE(v.type);
    sn::DeviceConfig &r = addDevice((1 << 16) | bus++, "Feeder", v.type);
    r.p.hw.hwFlags = static_cast<std::uint16_t>(0x30 | v.variant);
    r.p.hw.inputs = 0x0315; // frequency range 3, inputs U1 U3 I2 (not a ring value)
    ASSERT_EQ(sn::configDisplayPanel(r), 0);
    const int p = r.panel(sn::SLOT_CDEVINFO);
    int shown = -1;
    GetCtrlVal(p, sn::CDEVINFO_DEVTYPE, &shown);
    EXPECT_EQ(shown, v.variant);
    EXPECT_EQ(pageText(p, sn::CDEVINFO_TAG), "Feeder");
    // A page read keeps an inputs value the ring cannot show; the ring's own commit sets it.
    sn::configPagesToRecord(r);
    EXPECT_EQ(r.p.hw.inputs, 0x0315);
    SetCtrlVal(p, sn::CDEVINFO_INPUTS, 15);
    sn::cdevinfoGetModuleInfoFromPanel(r, sn::CDEVINFO_INPUTS);
    EXPECT_EQ(r.deviceId, v.type);
    EXPECT_EQ(r.p.hw.hwFlags & 0x0F, v.variant);
    EXPECT_EQ(r.p.hw.inputs, 0x030F);
    sn::configClose(r, 1);
  }
  sn::DeviceConfig &r = addDevice((1 << 16) | 9);
  ASSERT_EQ(sn::configDisplayPanel(r), 0);
  const int p = r.panel(sn::SLOT_CDEVINFO);
  ResetTextBox(p, sn::CDEVINFO_DESCR, std::string(60, 'd').c_str());
  ResetTextBox(p, sn::CDEVINFO_TAG, "");
  sn::configPagesToRecord(r);
  EXPECT_EQ(std::string(r.p.texts.description), std::string(47, 'd'));
  EXPECT_STREQ(r.p.texts.tag, "SornS");
}

TEST(SornDevicePage, OptionIndexFromTheFitting) {
  const struct {
    std::uint8_t m[8];
    int option;
  } cases[] = {{{255, 255, 255, 255, 255, 255}, 0}, {{73, 255, 255, 255, 255, 255}, 1},
               {{73, 73, 255, 255, 255, 255}, 2},   {{73, 73, 73, 73, 255, 255}, 4},
               {{73, 73, 73, 73, 73, 255}, 0},      {{11, 11, 11, 11, 255, 255}, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(sn::GetOptionFromHwInfo(c.m), c.option);
}

} // namespace
} // namespace sorntest
