// The parameter panel: the record shown and taken, the callbacks and the help topics.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/dialog.h>

#include <cstring>

using namespace drtest;

namespace {

dresk::Date gToday{4, 3, 2004};
dresk::Date today() { return gToday; }

class Pars : public Dresk {
protected:
  int panel = 0;
  void SetUp() override {
    Dresk::SetUp();
    init();
    add(5, "Ofen");
    deviceSetDevice(5);
    panel = rec(5)->parsPanel;
    dresk::setDateSource(today);
  }
  // A buffer from the unit with the given fields.
  void load(std::uint16_t version, const char *name, std::uint16_t access, int day = 4, int month = 3,
            int year = 2004) {
    char b[dresk::kParamBytes] = {};
    b[0] = static_cast<char>(version & 0xFF);
    b[1] = static_cast<char>(version >> 8);
    std::memcpy(b + 6, name, std::min<std::size_t>(8, std::strlen(name)));
    b[22] = static_cast<char>(access & 0xFF);
    b[23] = static_cast<char>(access >> 8);
    b[130] = static_cast<char>(day);
    b[131] = static_cast<char>(month);
    b[132] = static_cast<char>(year & 0xFF);
    b[133] = static_cast<char>(year >> 8);
    deviceSetParsToPanel(1, 0, b, 1.0f);
  }
  std::uint16_t takenAccess() {
    char b[dresk::kParamBytes] = {};
    deviceGetParsFromPanel(1, 0, b, 1.0f);
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[22]) | static_cast<std::uint8_t>(b[23]) << 8);
  }
};

TEST(DreskParsPanel, DescriptionIsSound) {
  qxui::test::Driver ui;
  EXPECT_EQ(qxm::builder::validate(dresk::parsPanel(), dresk::parsCallbacks()), std::vector<std::string>{});
  const int p = dresk::BuildPARS(0);
  ASSERT_GT(p, 0);
#define QXM_CHECK_ID(n)                    \
  EXPECT_EQ(PARS_##n, dresk::PARS_ID_##n); \
  EXPECT_EQ(qxm::builder::controlId(dresk::parsPanel(), #n), dresk::PARS_ID_##n);
  QXM_PARS_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ(PARS_OK_2, 32); // 31 controls
  int v = 0;
  GetPanelAttribute(p, ATTR_CLOSE_CTRL, &v);
  EXPECT_EQ(v, PARS_CLOSE);
  GetPanelAttribute(p, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  GetPanelAttribute(p, ATTR_TITLEBAR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  GetCtrlAttribute(p, PARS_TITLEBAR, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  GetCtrlAttribute(p, PARS_CLOSE, ATTR_SHORTCUT_KEY, &v);
  EXPECT_EQ(v, VAL_ESC_VKEY);
  GetCtrlAttribute(p, PARS_SAVE, ATTR_LABEL_POINT_SIZE, &v);
  EXPECT_EQ(v, 14);
  // The texts, the model heading among them, in the dialog font's 12 points.
  for (int text : {PARS_DRESK, PARS_INFTXT, PARS_VERSION, PARS_ANZEIGE, PARS_TEXTMSG}) {
    GetCtrlAttribute(p, text, ATTR_TEXT_POINT_SIZE, &v);
    EXPECT_EQ(v, 12) << text;
  }
  std::string s;
  GetPanelAttribute(p, ATTR_CONSTANT_NAME, &s);
  EXPECT_EQ(s, "PARS");
  DiscardPanel(p);
}

TEST(DreskParsPanel, HelpTopics) {
  qxui::test::Driver ui;
  const int p = dresk::BuildPARS(0);
  const std::pair<int, int> topics[] = {{PARS_DRESK, 1200}, {PARS_OK, 1201},     {PARS_BRIGHT, 1202},
                                        {PARS_UNIT, 1203},  {PARS_ZYKLUS, 1204}, {PARS_TAG, 1205},
                                        {PARS_SOLL, 1206},  {PARS_ADDR, 1207},   {PARS_VERSION, 1208},
                                        {PARS_DATUM, 1209}, {PARS_OK_2, 0},      {PARS_TEXTMSG, 0}};
  for (auto [control, topic] : topics)
    EXPECT_EQ(dresk::parsHelpTopic(control), topic) << control;
  DiscardPanel(p);
}

TEST_F(Pars, ShowsTheRecord) {
  load(0x020A, "DRESKSIM", 3);
  EXPECT_EQ(text(panel, PARS_VERSION), "2.10");
  // In the chosen format with its leading zeros, as the printout prints it too.
  EXPECT_EQ(text(panel, PARS_DATUM), "04.03.2004");
  EXPECT_EQ(text(panel, PARS_TAG), "DRESKSIM");
  EXPECT_EQ(number(panel, PARS_ADDR), 5);
  EXPECT_EQ(number(panel, PARS_VOLL), 1);
  EXPECT_EQ(number(panel, PARS_PARS), 1);
  EXPECT_EQ(number(panel, PARS_SOLL), 0);
  EXPECT_EQ(takenAccess(), 3); // saved untouched
  load(0x0100, "abc", 8, 1, 1, 1970);
  EXPECT_EQ(text(panel, PARS_VERSION), "1.00");
  EXPECT_EQ(text(panel, PARS_DATUM), "---");
  EXPECT_EQ(takenAccess(), 0); // bit 3 lost at the reading
  // The date shown again with the new format.
  load(0x0100, "abc", 0);
  deviceSetDateFormat(5, 1);
  EXPECT_EQ(text(panel, PARS_DATUM), "2004-03-04");
}

TEST_F(Pars, AccessBoxesAreExclusiveWhenClicked) {
  load(0x0100, "x", 3);
  ASSERT_EQ(ui.setValue(panel, PARS_SOLL, 1), 0);
  ASSERT_EQ(ui.commit(panel, PARS_SOLL), 0);
  EXPECT_EQ(number(panel, PARS_VOLL), 0);
  EXPECT_EQ(number(panel, PARS_PARS), 0);
  EXPECT_EQ(takenAccess(), 4);
  ASSERT_EQ(ui.setValue(panel, PARS_SOLL, 0), 0);
  ASSERT_EQ(ui.commit(panel, PARS_SOLL), 0);
  EXPECT_EQ(takenAccess(), 0);
}

TEST_F(Pars, CycleTimeLimitFollowsTheControllersBehindTheUnit) {
  struct Case {
    int slaves;
    double entered, shown;
  };
  const Case cases[] = {{0, 0.05, 0.1}, {-1, 0.05, 0.1}, {32, 0.5, 0.84}, {32, 600, 500}, {3, 1.0, 1.0}};
  for (const Case &c : cases) {
    host().slaveNum = c.slaves;
    ui.setValue(panel, PARS_ZYKLUS, static_cast<float>(c.entered));
    ui.commit(panel, PARS_ZYKLUS);
    float v = 0;
    GetCtrlVal(panel, PARS_ZYKLUS, &v);
    EXPECT_FLOAT_EQ(v, static_cast<float>(c.shown)) << c.slaves << " " << c.entered;
  }
  EXPECT_EQ(host().slaveNumAsked.back(), 5); // the unit's bus address
  int precision = 0;
  GetCtrlAttribute(panel, PARS_ZYKLUS, ATTR_PRECISION, &precision);
  EXPECT_EQ(precision, 1);
}

TEST_F(Pars, NameCutToEightAndPaddedWithZeros) {
  ui.setValue(panel, PARS_TAG, "ABCDEFGHIJ");
  ui.commit(panel, PARS_TAG);
  EXPECT_EQ(text(panel, PARS_TAG), "ABCDEFGH");
  ui.setValue(panel, PARS_TAG, "Ofn");
  char b[dresk::kParamBytes];
  deviceGetParsFromPanel(1, 0, b, 1.0f);
  EXPECT_EQ(std::string(b + 6, 8), std::string("Ofn\0\0\0\0\0", 8));
}

TEST_F(Pars, EveryReadingDatesTheConfigurationToday) {
  char b[dresk::kParamBytes];
  deviceGetParsFromPanel(1, 0, b, 1.0f);
  EXPECT_EQ(b[130], 4);
  gToday = {5, 3, 2004};
  deviceGetParsFromPanel(1, 0, b, 1.0f);
  EXPECT_EQ(b[130], 5);
  gToday = {4, 3, 2004};
}

// Save writes the panel's parameters at once (no question: an unscripted popup would fail
// the test) and hides the panel.
TEST_F(Pars, SaveWritesAndHidesCloseOnlyHides) {
  DisplayPanel(panel);
  ui.setValue(panel, PARS_BRIGHT, 7);
  log().clear();
  ASSERT_EQ(ui.click(panel, PARS_SAVE), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"W 5 4098 65"});
  EXPECT_EQ(reg(5, 4103), 7);
  int v = 0;
  GetPanelAttribute(panel, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  // A failed write hides the panel as well and is reported.
  DisplayPanel(panel);
  host().fault = [](bool, int, int) { return -3; };
  ui.click(panel, PARS_SAVE);
  GetPanelAttribute(panel, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(log().back(), "E 1 1 5 -3");
  // Close takes nothing into the record.
  host().fault = nullptr;
  DisplayPanel(panel);
  ui.setValue(panel, PARS_BRIGHT, 2);
  log().clear();
  ASSERT_EQ(ui.closePanel(panel), 0);
  GetPanelAttribute(panel, ATTR_VISIBLE, &v);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(rec(5)->pars.brightness, 7);
  EXPECT_TRUE(log().empty());
}

// Unit 6 selected in the tree while unit 5's page is open: the page's save writes unit 5's
// edit to unit 5 and leaves unit 6, its page and its record as they were.
TEST_F(Pars, SaveWritesThePagesOwnUnit) {
  add(6, "Halle");
  deviceSetDevice(6);
  const int other = rec(6)->parsPanel;
  ui.setValue(other, PARS_BRIGHT, 3);
  DisplayPanel(panel);
  ui.setValue(panel, PARS_BRIGHT, 11);
  log().clear();
  ASSERT_EQ(ui.click(panel, PARS_SAVE), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"W 5 4098 65"});
  EXPECT_EQ(reg(5, 4103), 11);
  EXPECT_EQ(rec(5)->pars.brightness, 11);
  EXPECT_EQ(rec(6)->pars.brightness, 0);
  EXPECT_EQ(number(other, PARS_BRIGHT), 3);
  EXPECT_TRUE(host().regs[6].empty());
}

TEST_F(Pars, LeftClickSelectsTheParameterSet) {
  ui.panelEvent(panel, EVENT_LEFT_DOUBLE_CLICK);
  EXPECT_EQ(log(), std::vector<std::string>{"S 2 5 0"});
  ui.panelEvent(panel, EVENT_RIGHT_CLICK);
  EXPECT_EQ(log().size(), 1u);
}

} // namespace
