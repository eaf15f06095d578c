// The Kiv notebook frame, empty-slot page, USB test panel, the display page and the access and
// communication popups as the builder makes them: sound descriptions, ids in creation order,
// geometry, fonts and colours, states after the build, a failing build, and the fit on a
// large monitor (the frame always centred horizontally, the USB panel rounded).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/kiv/panels/access.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::kiv;

// The fields stand in the order top, left, height, width, and the brace lists in the tests below
// rely on it: {50, 297, 610, 805} is a panel 610 high and 805 wide. The defaulted comparison takes
// in all four, so one EXPECT_EQ checks a whole rectangle.
struct Geo {
  int top, left, height, width;
  bool operator==(const Geo &) const = default;
};
// The fields start at zero and the getters' return codes are not looked at, so a bad handle shows
// up only as a rectangle that differs from the expected one.
Geo panelGeo(int p) {
  Geo g{};
  GetPanelAttribute(p, ATTR_TOP, &g.top);
  GetPanelAttribute(p, ATTR_LEFT, &g.left);
  GetPanelAttribute(p, ATTR_HEIGHT, &g.height);
  GetPanelAttribute(p, ATTR_WIDTH, &g.width);
  return g;
}
// A control id has a meaning only together with its panel, as ids begin again at 2 in each panel;
// both must come from the same build.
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
// Only for attributes held as int. The clock's interval is a double and is therefore read with a
// variable of its own further down.
int num(int p, int c, int attr) {
  int v = 0;
  GetCtrlAttribute(p, c, attr, &v);
  return v;
}

class KivPanels : public ::testing::Test {
protected:
  // gtest constructs a new fixture for each test, so no test shares this driver object with
  // another. Tests that check geometry set the resolution adjustment themselves before they build.
  qxui::test::Driver ui;
};

TEST_F(KivPanels, EveryDescriptionIsSoundAndTheIdsAreTheGeneratedConstants) {
  std::vector<const PanelSpec *> panels = {&cconfPanel(), &cemptyPanel(), &usbtestPanel(), &cdisplayPanel()};
  for (const PanelSpec *p : panels) {
    SCOPED_TRACE(p->name);
    // validate() returns its findings as a list. Comparing with an empty list, rather than asking
    // for its size, makes a failure print the findings.
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
  }
  // The numbers are written out on purpose beside the generated constants. If a control were
  // inserted ahead of others and the constants generated anew, description and constant would
  // still agree, and only the literal would show that the ids had moved.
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
  // The centring uses the parent's width and integer division: 1400 - 805 = 595, halved to 297.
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
  // This hidden numeric carries the frame's record reference, so its data type matters though the
  // user does not see it.
  EXPECT_EQ(num(cconf, CCONF_CALLB, ATTR_DATA_TYPE), VAL_UNSIGNED_INTEGER);
  EXPECT_EQ(num(cconf, CCONF_CALLB, ATTR_WIDTH), 23);

  // The empty page is built as a child of the frame, and its position is relative to it. Unlike
  // the frame it is not centred: its left stays at 226.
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
  // At 100 percent each design measure doubles: the frame's 50, 610 and 805 become 100, 1220 and
  // 1610, the USB panel's 175, 168, 378 and 540 become 350, 336, 756 and 1080. For the USB panel,
  // -1 gives the same result as 0.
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
    // The adjustment takes effect while a panel is built, so it has to be set before the build
    // call.
    ui.setResolutionAdjustment(c.percent);
    const int p = c.build(0);
    ASSERT_GT(p, 0);
    Geo g = panelGeo(p);
    // Putting the marker in place of the measured left takes this one field out of the comparison;
    // top, height and width are still checked.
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
  // The index in this array is the expected tab position: OK at 0, up to the error list at 4. The
  // two text messages are left out.
  const int order[] = {USBTEST_OK, USBTEST_STOP, USBTEST_START, USBTEST_NUMERIC, USBTEST_ERRLIST};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(num(p, order[i], ATTR_CTRL_TAB_POSITION), i);
  EXPECT_EQ(ctrlGeo(p, USBTEST_ERRLIST), (Geo{112, 206, 110, 182}));
  // Both start at 0, a value neither limit has, so a read that wrote nothing could not pass.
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

namespace {

// The access, clock and communication popups and pages: sound descriptions, every control's
// id the generated constant, the states the pages rely on right after the build.
TEST_F(KivPanels, TheAccessAndCommunicationPanelsAreSoundWithTheirIdsAndStates) {
  for (const PanelSpec *p :
       {&cpwPanel(), &cuserPanel(), &ceditpwPanel(), &cclockPanel(), &cmodbPanel(), &cetherPanel(), &cfloatPanel()}) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
  }
  // Mismatches are gathered by name and compared once at the end, so a single failure lists all
  // the wrong ids together.
  std::vector<std::string> wrong;
  const auto check = [&](const PanelSpec &p, const char *name, int constant) {
    if (controlId(p, name) != constant)
      wrong.push_back(std::string(p.name) + "_" + name);
  };
// The QXM_KIV_..._CONTROLS list applies the macro it is given to each control name. For CPW and a
// name USER this yields check(cpwPanel(), "USER", CPW_ID_USER), so a control added to a list is
// checked without a change here. The lambda is called on the spot and the expansion brings its own
// semicolon, which is why the uses below have none.
#define QXM_CHECK(P, p) [&] { QXM_KIV_##P##_CONTROLS(QXM_CHECK_ONE_##P) }();
#define QXM_CHECK_ONE_CPW(n) check(cpwPanel(), #n, CPW_ID_##n);
#define QXM_CHECK_ONE_CUSER(n) check(cuserPanel(), #n, CUSER_ID_##n);
#define QXM_CHECK_ONE_CCLOCK(n) check(cclockPanel(), #n, CCLOCK_ID_##n);
#define QXM_CHECK_ONE_CMODB(n) check(cmodbPanel(), #n, CMODB_ID_##n);
#define QXM_CHECK_ONE_CETHER(n) check(cetherPanel(), #n, CETHER_ID_##n);
#define QXM_CHECK_ONE_CFLOAT(n) check(cfloatPanel(), #n, CFLOAT_ID_##n);
  QXM_CHECK(CPW, cpw)
  QXM_CHECK(CUSER, cuser)
  QXM_CHECK(CCLOCK, cclock)
  QXM_CHECK(CMODB, cmodb)
  QXM_CHECK(CETHER, cether)
  QXM_CHECK(CFLOAT, cfloat)
#undef QXM_CHECK
  EXPECT_EQ(wrong, std::vector<std::string>{});

  ui.setResolutionAdjustment(0);
  const int clock = BuildCCLOCK(0), modb = BuildCMODB(0);
  ASSERT_GT(clock, 0);
  ASSERT_GT(modb, 0);
  double interval = 0;
  GetCtrlAttribute(clock, CCLOCK_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 1.0);
  // The rows copy the panel handles as the table is initialised, so it must stay below both
  // builds.
  const struct {
    const char *what;
    int panel, control, attr, value;
  } states[] = {
      {"the clock's timer waits for the opening", clock, CCLOCK_TIMER, ATTR_ENABLED, 0},
      {"the edited-field store is hidden", clock, CCLOCK_ACTIVE, ATTR_VISIBLE, 0},
      {"the reading lamp only shows", clock, CCLOCK_COMMACT, ATTR_CTRL_MODE, VAL_INDICATOR},
      {"months from 1", clock, CCLOCK_MONTH, ATTR_MIN_VALUE, 1},
      {"months to 12", clock, CCLOCK_MONTH, ATTR_MAX_VALUE, 12},
      {"years from 2000", clock, CCLOCK_YEAR, ATTR_MIN_VALUE, 2000},
      {"years to 2037", clock, CCLOCK_YEAR, ATTR_MAX_VALUE, 2037},
      {"the bus address only shows", modb, CMODB_DEVADDR, ATTR_CTRL_MODE, VAL_INDICATOR},
      {"the data bits only show", modb, CMODB_DATA, ATTR_CTRL_MODE, VAL_INDICATOR},
      {"the baud rate is chosen", modb, CMODB_BAUD, ATTR_CTRL_MODE, VAL_HOT},
  };
  for (const auto &s : states)
    EXPECT_EQ(num(s.panel, s.control, s.attr), s.value) << s.what;
  // Read straight after the build, with no record filled in, this is the rate the description
  // itself preselects.
  unsigned baud = 0;
  GetCtrlVal(modb, CMODB_BAUD, &baud);
  EXPECT_EQ(baud, 19200u);
}

// The user-rights page: the eleven rights rows 20 pixels apart, Save 67 and Close 70 wide,
// the user number 30 wide.
TEST_F(KivPanels, TheRightsRowsStandTwentyPixelsApartWithTheButtonsAndTheUserNumberAsDesigned) {
  ui.setResolutionAdjustment(0);
  const int users = buildPanel(cuserPanel(), 0, panelCallbacks());
  ASSERT_GT(users, 0);
  const int boxes[] = {CUSER_RIGHT0, CUSER_RIGHT1, CUSER_RIGHT2, CUSER_RIGHT3, CUSER_RIGHT4, CUSER_RIGHT5,
                       CUSER_RIGHT6, CUSER_RIGHT7, CUSER_RIGHT8, CUSER_RIGHT9, CUSER_RIGHT10};
  for (int i = 1; i < 11; ++i)
    EXPECT_EQ(num(users, boxes[i], ATTR_TOP) - num(users, boxes[i - 1], ATTR_TOP), 20) << i;
  // Eleven rows have ten gaps, and 10 x 20 = 200: the captions span the same distance as the
  // boxes.
  EXPECT_EQ(num(users, CUSER_STRALARMS, ATTR_TOP) - num(users, CUSER_STRCONFIG, ATTR_TOP), 200);
  EXPECT_EQ(num(users, CUSER_SAVE, ATTR_WIDTH), 67);
  EXPECT_EQ(num(users, CUSER_CLOSE, ATTR_WIDTH), 70);
  EXPECT_EQ(num(users, CUSER_USERINDEX, ATTR_WIDTH), 30);
  DiscardPanel(users);
}

// The name boxes of the login, change-password and user-rights popups take at most 255
// characters.
TEST_F(KivPanels, TheNameBoxesTakeAtMost255Characters) {
  ui.setResolutionAdjustment(0);
  const int login = buildPanel(cpwPanel(), 0, panelCallbacks());
  const int edit = buildPanel(ceditpwPanel(), 0, panelCallbacks());
  const int users = buildPanel(cuserPanel(), 0, panelCallbacks());
  ASSERT_GT(login, 0);
  ASSERT_GT(edit, 0);
  ASSERT_GT(users, 0);
  EXPECT_EQ(num(login, CPW_USER, ATTR_MAX_ENTRY_LENGTH), 255);
  EXPECT_EQ(num(edit, CEDITPW_USER, ATTR_MAX_ENTRY_LENGTH), 255);
  EXPECT_EQ(num(users, CUSER_USER, ATTR_MAX_ENTRY_LENGTH), 255);
  for (int p : {login, edit, users})
    DiscardPanel(p);
}

// A call failing in the middle of a popup's build (the creation of the clock's year field):
// its code comes back, the controls made before it keep their ids, the failing one's global
// holds the code.
TEST_F(KivPanels, AFailingCallEndsThePopupsBuildAndKeepsWhatWasMade) {
  ui.setResolutionAdjustment(0);
  // The first, undisturbed build serves only to find the log position of the year field's
  // creation. The second build makes the same calls in the same order, so that position can be
  // used to make it fail there.
  RecordingFacade clean;
  ASSERT_GT(buildPanel(cclockPanel(), 0, panelCallbacks(), clean), 0);
  int creations = 0, at = -1;
  // Ids start at 2, so the control with id N is creation number N - 1. The count goes up only for
  // entries beginning with "newCtrl", since && skips the increment for the others, and the loop
  // ends at the first hit.
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("newCtrl", 0) == 0 && ++creations == CCLOCK_ID_YEAR - 1)
      at = static_cast<int>(i);
  // A position of -1 means the creation was not found; without this stop the second build would
  // run with a meaningless failure point.
  ASSERT_GT(at, 0);
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(cclockPanel(), 0, panelCallbacks(), rec), -12);
  EXPECT_EQ(CCLOCK_TEXTMSG_13, CCLOCK_ID_TEXTMSG_13);
  // The clean build had already put the proper id here, so -12 shows that the failing call
  // overwrote it.
  EXPECT_EQ(CCLOCK_YEAR, -12);
  // The next build gives every control its id again.
  ASSERT_GT(BuildCCLOCK(0), 0);
  // The id variables are global and outlive the panel, so the error code would remain in this one
  // until another build replaced it.
  EXPECT_EQ(CCLOCK_YEAR, CCLOCK_ID_YEAR);
}

} // namespace
