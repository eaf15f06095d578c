// The configuration notebook CCONF and its containers built through the engine: ids, the
// seventeen pages and their titles, the containers' pages and shown page, the indicator,
// the fit cases and a failing page builder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cclock.h"
#include "qxm/ostra/panels/cdevinfo.h"
#include "qxm/ostra/panels/cio.h"
#include "qxm/ostra/panels/cmean.h"
#include "qxm/ostra/panels/cmeas.h"
#include "qxm/ostra/panels/cregister.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

class CconfTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;

  static std::vector<std::string> titles(int panel, int tab) {
    int count = 0;
    EXPECT_EQ(GetNumTabPages(panel, tab, &count), 0);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      std::string label;
      GetTabPageAttribute(panel, tab, i, ATTR_LABEL_TEXT, &label);
      out.push_back(label);
    }
    return out;
  }
  static int active(int panel, int tab) {
    int a = -1;
    GetActiveTabPage(panel, tab, &a);
    return a;
  }
  static int page(int panel, int tab, int index) {
    int p = -1;
    GetPanelHandleFromTabPage(panel, tab, index, &p);
    return p;
  }
};

TEST_F(CconfTest, EveryPanelIsSoundAndTheIdsAreTheGeneratedConstants) {
  std::vector<const PanelSpec *> panels = {&cconfPanel(),    &cregisterPanel(), &ctftdispPanel(),
                                           &cdisplayPanel(), &cinterfPanel(),   &clogparPanel()};
#define QXM_PAGE_REF(P, f) panels.push_back(&f##Panel());
  QXM_OSTRA_PAGES(QXM_PAGE_REF)
#undef QXM_PAGE_REF
  for (const PanelSpec *p : panels) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
    // The limit page is built on the logic frame (its table order), the display's activation
    // tables and the TFT page table (dressed cell by cell) on a frame of their own, the logger
    // and operating-hour pages on the configuration frame with their own order of a control's
    // settings, every other page on the configuration frame.
    const std::string name = p->name;
    const bool tablePage = name == "CDISPFULL" || name == "CDISPHARM" || name == "CTFTPAGES";
    const bool loggerPage =
        name == "CLOGSET" || name == "CLOGGER" || name == "CLOGMETER" || name == "CDISTURB" || name == "CHOUR";
    if (loggerPage) {
      EXPECT_EQ(std::string(p->profile->name), "configLogger");
      EXPECT_EQ(p->profile->designWidth, configFrame().designWidth);
      EXPECT_EQ(p->profile->designHeight, configFrame().designHeight);
      EXPECT_EQ(p->profile->kinds.size(), configFrame().kinds.size());
    } else {
      EXPECT_EQ(p->profile, name == "CLIMIT" || name == "CLOGIC" ? &configLogicFrame()
                            : tablePage                          ? &displayTableFrame()
                                                                 : &configFrame());
    }
  }
  const struct {
    const char *name;
    int constant, literal;
  } rows[] = {{"NEXT", CCONF_ID_NEXT, 2},     {"SAVE", CCONF_ID_SAVE, 3}, {"OK", CCONF_ID_OK, 4},
              {"CANVAS", CCONF_ID_CANVAS, 5}, {"TAB", CCONF_ID_TAB, 6},   {"SELINDEX", CCONF_ID_SELINDEX, 7}};
  for (const auto &r : rows) {
    EXPECT_EQ(controlId(cconfPanel(), r.name), r.constant) << r.name;
    EXPECT_EQ(r.constant, r.literal) << r.name;
  }
}

TEST_F(CconfTest, TheNotebookHoldsItsSeventeenPagesAndTheContainersTheirs) {
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  const int cconf = BuildCCONF(host);
  ASSERT_GT(cconf, 0);
  EXPECT_EQ(CCONF_TAB, 6);
  EXPECT_EQ(titles(cconf, CCONF_TAB),
            (std::vector<std::string>{"Ger\xE4t", "Eingang", "Mittelwerte", "Grenzwerte", "Logikmodul", "I/O 1-3",
                                      "I/O 4,5", "I/O 6,7", "I/O 8,9", "I/O 10,11", "Betriebsstunden", "Logger",
                                      "Interface", "Anzeige (LED)", "Anzeige (TFT)", "Modbus Image", "Zeitzone"}));
  EXPECT_EQ(active(cconf, CCONF_TAB), 0);
  char text[8] = "x";
  ASSERT_EQ(GetCtrlVal(cconf, CCONF_SELINDEX, text), 0);
  EXPECT_STREQ(text, "-");
  std::string font;
  GetTabPageAttribute(cconf, CCONF_TAB, 16, ATTR_LABEL_FONT, &font);
  EXPECT_EQ(font, "NIDialogMetaFont");
  int colour = 0;
  GetPanelAttribute(page(cconf, CCONF_TAB, 4), ATTR_BACKCOLOR, &colour);
  EXPECT_EQ(colour, 0xECE9D8);

  const struct {
    int tab;
    const int *control;
    std::vector<std::string> titles;
    int shown;
  } containers[] = {
      {11, &CLOGPAR_TAB, {"Einstellungen", "Parameter", "Z\xE4hlerlogger", "Stoerschreiber"}, 3},
      {12, &CINTERF_TAB, {"Ethernet", "PROFIBUS"}, 0},
      {13, &CDISPLAY_TAB, {"Parameter", "Full Mode", "Oberwellen"}, 0},
      {14, &CTFTDISP_TFTTAB, {"Parameter", "Benutzerdefinierte Anzeigeseiten"}, 0},
      {15, &CREGISTER_TAB, {"Float", "16 Bit"}, 0},
  };
  for (const auto &c : containers) {
    SCOPED_TRACE(c.tab);
    const int container = page(cconf, CCONF_TAB, c.tab);
    ASSERT_GT(container, 0);
    EXPECT_EQ(*c.control, 2);
    EXPECT_EQ(titles(container, *c.control), c.titles);
    EXPECT_EQ(active(container, *c.control), c.shown);
    int h = 0, w = 0;
    GetPanelAttribute(page(container, *c.control, 0), ATTR_HEIGHT, &h);
    GetPanelAttribute(page(container, *c.control, 0), ATTR_WIDTH, &w);
    EXPECT_GT(h, 460);
    EXPECT_GT(w, 750);
  }
  // Discarding the notebook discards the nested pages with it.
  const int nested = page(page(cconf, CCONF_TAB, 11), CLOGPAR_TAB, 3);
  ASSERT_EQ(DiscardPanel(cconf), 0);
  EXPECT_EQ(DisplayPanel(nested), UIEInvalidPanel);
}

TEST_F(CconfTest, FitCases) {
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  // Percentage 0: the design size at top 40, centred horizontally in the host's panel.
  ui.setResolutionAdjustment(0);
  int cconf = BuildCCONF(host);
  ASSERT_GT(cconf, 0);
  int top = 0, left = 0, h = 0, w = 0, scale = -1;
  GetPanelAttribute(cconf, ATTR_TOP, &top);
  GetPanelAttribute(cconf, ATTR_LEFT, &left);
  GetPanelAttribute(cconf, ATTR_HEIGHT, &h);
  GetPanelAttribute(cconf, ATTR_WIDTH, &w);
  GetPanelAttribute(cconf, ATTR_SCALE_CONTENTS_ON_RESIZE, &scale);
  EXPECT_EQ(h, 610);
  EXPECT_EQ(w, 805);
  EXPECT_EQ(top, 40);
  EXPECT_EQ(left, (1200 - 805) / 2);
  EXPECT_EQ(scale, 1); // scaling of contents stays on

  // The worked fits of the frames.
  const struct {
    const FrameProfile *frame;
    Geometry design;
    int p, height, width;
    Geometry expect;
  } cases[] = {
      {&configFrame(), {610, 805, 40, 80}, 100, 1024, 1280, {600, 536, 39, 53}},
      {&configFrame(), {517, 788, 21, 10}, 100, 1080, 1920, {536, 788, 21, 10}},
      {&configFrame(), {517, 788, 21, 10}, 100, 1024, 1280, {509, 525, 20, 6}},
      {&configFrame(), {517, 788, 21, 10}, 50, 1200, 1920, {556, 788, 22, 10}},
      {&configFrame(), {517, 788, 21, 10}, 50, 1440, 2560, {616, 919, 25, 11}},
      {&configPopupFrame(), {150, 315, 441, 808}, 100, 1080, 1920, {155, 315, 457, 808}},
      {&configPopupFrame(), {150, 315, 441, 808}, 100, 1440, 2560, {207, 420, 610, 1077}},
      {&configPopupFrame(), {150, 315, 441, 808}, 50, 1024, 1280, {148, 262, 437, 673}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    const Geometry g = fit(*c.frame, c.design, c.p, c.height, c.width);
    EXPECT_EQ(g.height, c.expect.height);
    EXPECT_EQ(g.width, c.expect.width);
    EXPECT_EQ(g.top, c.expect.top);
    EXPECT_EQ(g.left, c.expect.left);
  }
  // A page keeps its place at percentage 0; a popup-shaped panel is centred even then.
  ui.setResolutionAdjustment(0);
  const int pg = buildPanel(cmeasPanel(), 0, panelCallbacks());
  GetPanelAttribute(pg, ATTR_TOP, &top);
  GetPanelAttribute(pg, ATTR_LEFT, &left);
  EXPECT_EQ(top, 21);
  EXPECT_EQ(left, 10);
  PanelSpec popup = cmeasPanel();
  popup.profile = &configPopupFrame();
  popup.top = 441;
  popup.left = 808;
  popup.height = 150;
  popup.width = 315;
  popup.controls.clear(); // the frame's placement only
  popup.zOrder.clear();
  popup.tabOrder.clear();
  RecordingFacade rec;
  ASSERT_GT(buildPanel(popup, 0, panelCallbacks(), rec), 0);
  EXPECT_TRUE(rec.calls("getMonitor").empty());
  EXPECT_EQ(rec.calls("setPanelAttribute 532 -2147483648").size(), 1u);
  EXPECT_EQ(rec.calls("setPanelAttribute 531 -2147483648").size(), 1u);
}

// Keeps the handle of the panel made with a parent (the notebook).
struct NotebookCapture : RecordingFacade {
  int notebook = 0;
  int newPanel(int parent, const char *title, int top, int left, int height, int width) override {
    const int h = RecordingFacade::newPanel(parent, title, top, left, height, width);
    if (parent != 0)
      notebook = h;
    return h;
  }
};

TEST_F(CconfTest, ConfigurationPagesBuiltAloneSetBothFaceColours) {
  // The notebook builds its pages with parent 0: each opens with its name, the two face
  // colours and the scaling limits, without the child-window settings; the device page also
  // switches its title bar off.
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  RecordingFacade rec;
  ASSERT_GT(buildPanel(cconfPanel(), host, panelCallbacks(), rec), 0);
  for (const char *name : {"CZONE", "C16BIT", "CREGISTER", "CHOUR", "CDISPPAR", "CETHER", "CDEVINFO"}) {
    const std::string first = std::string("setPanelAttribute 501 ") + name;
    auto at = std::find(rec.log.begin(), rec.log.end(), first);
    ASSERT_NE(at, rec.log.end()) << name;
    std::vector<std::string> head = {"501"};
    for (++at; at != rec.log.end() && at->rfind("setPanelAttribute ", 0) == 0; ++at)
      head.push_back(at->substr(18, at->find(' ', 18) - 18));
    std::vector<std::string> expected = {"501", "552", "570", "619", "621"};
    if (std::string(name) == "CDEVINFO")
      expected.push_back(std::to_string(ATTR_TITLEBAR_VISIBLE));
    EXPECT_EQ(head, expected) << name;
  }
}

TEST_F(CconfTest, TheModuleBoxesAreNamedWithoutTheirPanelsPrefix) {
  const struct {
    int (*build)(int);
    const int *box;
    const char *name;
  } pages[] = {{BuildCIO_1_3, &CIO_1_3_IO1, "IO1"},
               {BuildCIO_4_5, &CIO_4_5_IO5, "IO5"},
               {BuildCIO_10_11, &CIO_10_11_IO10, "IO10"}};
  for (const auto &p : pages) {
    const int panel = p.build(0);
    ASSERT_GT(panel, 0);
    char name[64] = "";
    ASSERT_EQ(GetCtrlAttribute(panel, *p.box, ATTR_CONSTANT_NAME, name), 0);
    EXPECT_STREQ(name, p.name);
    DiscardPanel(panel);
  }
}

TEST_F(CconfTest, TheModbusImagePagesDrawTheirBoxesInTheFirstDecorationStyle) {
  // The row boxes and frames of the register pages are plain decorations, the style of the
  // clock window's frames, not the second style that frames the TFT settings.
  const int cconf = BuildCCONF(0);
  ASSERT_GT(cconf, 0);
  const int image = page(cconf, CCONF_TAB, 15);
  const int floats = page(image, CREGISTER_TAB, 0), registers = page(image, CREGISTER_TAB, 1);
  const int clock = BuildCCLOCK(0);
  ASSERT_GT(clock, 0);
  int plain = -1;
  ASSERT_EQ(GetCtrlAttribute(clock, CCLOCK_DECORATION, ATTR_CTRL_STYLE, &plain), 0);
  for (const auto &[panel, box] : {std::pair{floats, CFLOAT_DECORATION_53},
                                   {registers, C16BIT_DECORATION},
                                   {registers, C16BIT_DECORATION_40},
                                   {registers, C16BIT_DECORATION_53}}) {
    int style = -1;
    ASSERT_EQ(GetCtrlAttribute(panel, box, ATTR_CTRL_STYLE, &style), 0) << box;
    EXPECT_EQ(style, plain) << box;
  }
  DiscardPanel(clock);
  DiscardPanel(cconf);
}

TEST_F(CconfTest, AFailingTenthPageBuilderLeavesNinePages) {
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  NotebookCapture rec;
  rec.failCode = UIEOperationNotApplicable;
  rec.failIf = [](const std::string &c) { return c.rfind("setPanelAttribute 501 CIO_10_11", 0) == 0; };
  EXPECT_EQ(buildPanel(cconfPanel(), host, panelCallbacks(), rec), UIEOperationNotApplicable);
  ASSERT_GT(rec.notebook, 0); // the notebook is not discarded
  int count = -1;
  ASSERT_EQ(GetNumTabPages(rec.notebook, CCONF_TAB, &count), 0);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(rec.liveBitmaps(), 0);
}

// The device-information, measurement and mean-value pages are made with their title bar off,
// though they are built without a parent.
TEST_F(CconfTest, TheDeviceMeasurementAndMeanPagesHaveNoTitleBar) {
  for (int (*build)(int) : {&BuildCDEVINFO, &BuildCMEAS, &BuildCMEAN}) {
    const int panel = build(0);
    ASSERT_GT(panel, 0);
    int visible = -1;
    ASSERT_EQ(GetPanelAttribute(panel, ATTR_TITLEBAR_VISIBLE, &visible), 0);
    EXPECT_EQ(visible, 0);
    DiscardPanel(panel);
  }
}

} // namespace
