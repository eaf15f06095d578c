// The Kiv notebook frame, empty-slot page, USB test panel and stand-in pages as the builder
// makes them: sound descriptions, ids in creation order, geometry, fonts and colours, and
// the fit on a large monitor (the frame always centred horizontally, the USB panel rounded).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::kiv;

struct Geo {
  int top, left, height, width;
  bool operator==(const Geo &) const = default;
};
Geo panelGeo(int p) {
  Geo g{};
  GetPanelAttribute(p, ATTR_TOP, &g.top);
  GetPanelAttribute(p, ATTR_LEFT, &g.left);
  GetPanelAttribute(p, ATTR_HEIGHT, &g.height);
  GetPanelAttribute(p, ATTR_WIDTH, &g.width);
  return g;
}
Geo ctrlGeo(int p, int c) {
  Geo g{};
  GetCtrlAttribute(p, c, ATTR_TOP, &g.top);
  GetCtrlAttribute(p, c, ATTR_LEFT, &g.left);
  GetCtrlAttribute(p, c, ATTR_HEIGHT, &g.height);
  GetCtrlAttribute(p, c, ATTR_WIDTH, &g.width);
  return g;
}
std::string text(int p, int c, int attr) {
  std::string s;
  GetCtrlAttribute(p, c, attr, &s);
  return s;
}
int num(int p, int c, int attr) {
  int v = 0;
  GetCtrlAttribute(p, c, attr, &v);
  return v;
}

class KivPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(KivPanels, EveryDescriptionIsSoundAndTheIdsAreTheGeneratedConstants) {
  std::vector<const PanelSpec *> panels = {&cconfPanel(), &cemptyPanel(), &usbtestPanel(), &cdisplayPanel()};
#define QXM_REF(P, t, l, h, w, tab) panels.push_back(&standin##P());
  QXM_KIV_STANDINS(QXM_REF)
#undef QXM_REF
  for (const PanelSpec *p : panels) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
  }
  const struct {
    const PanelSpec &panel;
    const char *name;
    int constant, literal;
  } rows[] = {
      {cconfPanel(), "NEXT", CCONF_ID_NEXT, 2},
      {cconfPanel(), "SAVE", CCONF_ID_SAVE, 3},
      {cconfPanel(), "OK", CCONF_ID_OK, 4},
      {cconfPanel(), "CANVAS", CCONF_ID_CANVAS, 5},
      {cconfPanel(), "CALLB", CCONF_ID_CALLB, 6},
      {cemptyPanel(), "STREMPTY", CEMPTY_ID_STREMPTY, 2},
      {usbtestPanel(), "OK", USBTEST_ID_OK, 2},
      {usbtestPanel(), "STOP", USBTEST_ID_STOP, 3},
      {usbtestPanel(), "START", USBTEST_ID_START, 4},
      {usbtestPanel(), "NUMERIC", USBTEST_ID_NUMERIC, 5},
      {usbtestPanel(), "ERRLIST", USBTEST_ID_ERRLIST, 6},
      {usbtestPanel(), "TEXTMSG", USBTEST_ID_TEXTMSG, 7},
      {usbtestPanel(), "TEXTMSG_2", USBTEST_ID_TEXTMSG_2, 8},
      {cdisplayPanel(), "DISPLAYTYPE", CDISPLAY_ID_DISPLAYTYPE, 57},
  };
  for (const auto &r : rows) {
    EXPECT_EQ(controlId(r.panel, r.name), r.constant) << r.name;
    EXPECT_EQ(r.constant, r.literal) << r.name;
  }
}

TEST_F(KivPanels, TheFrameAndTheEmptyPageAsDesigned) {
  const int host = NewPanel(0, "Host", 0, 0, 1000, 1400);
  ui.setResolutionAdjustment(0);
  const int cconf = BuildCCONF(host);
  ASSERT_GT(cconf, 0);
  EXPECT_EQ(panelGeo(cconf), (Geo{50, (1400 - 805) / 2, 610, 805})); // centred left even at 0 %
  std::string title;
  GetPanelAttribute(cconf, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Konfiguration");
  int colour = 0;
  GetPanelAttribute(cconf, ATTR_BACKCOLOR, &colour);
  EXPECT_EQ(colour, 0xECE9D8);
  const struct {
    int id;
    const char *label;
    Geo geo;
  } buttons[] = {{CCONF_NEXT, "weiter", {587, 487, 20, 130}},
                 {CCONF_SAVE, "speichern", {587, 137, 20, 326}},
                 {CCONF_OK, "schliessen", {587, 641, 20, 130}}};
  for (const auto &b : buttons) {
    SCOPED_TRACE(b.label);
    EXPECT_EQ(text(cconf, b.id, ATTR_LABEL_TEXT), b.label);
    EXPECT_EQ(ctrlGeo(cconf, b.id), b.geo);
    EXPECT_EQ(text(cconf, b.id, ATTR_LABEL_FONT), "NIDialog");
    EXPECT_EQ(num(cconf, b.id, ATTR_LABEL_POINT_SIZE), 14);
    EXPECT_EQ(num(cconf, b.id, ATTR_CMD_BUTTON_COLOR), 0xCCFFCC);
  }
  EXPECT_EQ(ctrlGeo(cconf, CCONF_CANVAS), (Geo{5, 5, 540, 789}));
  EXPECT_EQ(num(cconf, CCONF_CANVAS, ATTR_VISIBLE), 0);
  EXPECT_EQ(num(cconf, CCONF_CALLB, ATTR_VISIBLE), 0);
  EXPECT_EQ(num(cconf, CCONF_CALLB, ATTR_DATA_TYPE), VAL_UNSIGNED_INTEGER);
  EXPECT_EQ(num(cconf, CCONF_CALLB, ATTR_WIDTH), 23);

  const int empty = BuildCEMPTY(cconf);
  ASSERT_GT(empty, 0);
  EXPECT_EQ(panelGeo(empty), (Geo{88, 226, 509, 770}));
  char shown[32] = "";
  GetCtrlVal(empty, CEMPTY_STREMPTY, shown);
  EXPECT_STREQ(shown, "nicht verwendet");
  EXPECT_EQ(ctrlGeo(empty, CEMPTY_STREMPTY), (Geo{237, 337, 27, 154}));
  EXPECT_EQ(num(empty, CEMPTY_STREMPTY, ATTR_TEXT_POINT_SIZE), 20);
  EXPECT_EQ(num(empty, CEMPTY_STREMPTY, ATTR_TEXT_BGCOLOR), VAL_TRANSPARENT);
}

TEST_F(KivPanels, TheFitOnADoubleSizeMonitor) {
  const struct {
    int percent;
    int (*build)(int);
    Geo expect; // left -1: centred by the layer
  } cases[] = {
      {100, BuildCCONF, {100, -1, 1220, 1610}},   {100, BuildCEMPTY, {176, 452, 1018, 1540}},
      {0, BuildUSBTEST, {175, 168, 378, 540}},    {-1, BuildUSBTEST, {175, 168, 378, 540}},
      {100, BuildUSBTEST, {350, 336, 756, 1080}},
  };
  ui.setMonitor(1, 0, 0, 3360, 2040);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.percent);
    ui.setResolutionAdjustment(c.percent);
    const int p = c.build(0);
    ASSERT_GT(p, 0);
    Geo g = panelGeo(p);
    if (c.expect.left < 0)
      g.left = -1;
    EXPECT_EQ(g, c.expect);
    DiscardPanel(p);
  }
}

TEST_F(KivPanels, TheUsbTestPanelInItsTabOrder) {
  ui.setResolutionAdjustment(0);
  const int p = BuildUSBTEST(0);
  ASSERT_GT(p, 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Testen der USB Schnittstelle");
  const int order[] = {USBTEST_OK, USBTEST_STOP, USBTEST_START, USBTEST_NUMERIC, USBTEST_ERRLIST};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(num(p, order[i], ATTR_CTRL_TAB_POSITION), i);
  EXPECT_EQ(ctrlGeo(p, USBTEST_ERRLIST), (Geo{112, 206, 110, 182}));
  int lo = 0, hi = 0;
  GetCtrlAttribute(p, USBTEST_NUMERIC, ATTR_MIN_VALUE, &lo);
  GetCtrlAttribute(p, USBTEST_NUMERIC, ATTR_MAX_VALUE, &hi);
  EXPECT_EQ(lo, INT_MIN);
  EXPECT_EQ(hi, INT_MAX);
  char caption[40] = "";
  GetCtrlVal(p, USBTEST_TEXTMSG_2, caption);
  EXPECT_STREQ(caption, "Callback-Funktion (5 Mal)");
}

} // namespace
