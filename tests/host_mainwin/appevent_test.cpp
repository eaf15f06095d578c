// Application events: device resolution, argument mapping, bounded buffers, help mode.
#include "mainwin_fixture.h"

#include <qxm/ui/keys.h>

namespace qxm::test {
namespace {

class ApplEventTest : public MainWinTest {
protected:
  testdriver::State *ostra = nullptr;

  // Three Ostra devices at bus addresses 1..3, the second one current.
  void threeDevices() {
    install(4);
    ostra = hold(4);
    ostra->deviceInfo = DeviceInfo{4, 0, 2, 0, 3};
    ostra->parInfo = {{QXM_PAR_WORD, 115}, {QXM_PAR_LONG, 116}, {QXM_PAR_WORD, 117}};
    ostra->fillBytes = 8;
    table({{4, 1, 0}, {4, 2, 0}, {4, 3, 0}});
    ASSERT_EQ(host::CreateNewSystem(), 0);
    host::BusIndex = 1;
    ostra->calls.clear();
  }
  std::string addr(int index) { return std::to_string(host::FullAddr(index)); }
};

TEST_F(ApplEventTest, FindsTheDeviceFromData) {
  threeDevices();
  int ninetyNine = 99, minusOne = -1, two = 2;
  // Out of range and NULL mean the current device; event 3 selects it.
  EXPECT_EQ(host::ApplicationEvent(3, &ninetyNine), 0);
  EXPECT_EQ(host::BusIndex, 1);
  EXPECT_EQ(host::ApplicationEvent(3, nullptr), 0);
  EXPECT_EQ(count(ostra, "deviceSetDevice(" + addr(1) + ")"), 2);
  // A written-back code replaces a negative index by the current one.
  EXPECT_EQ(host::ApplicationEvent(21, &minusOne), 0);
  EXPECT_EQ(minusOne, 1);
  EXPECT_EQ(host::ApplicationEvent(3, &two), 0);
  EXPECT_EQ(host::BusIndex, 2);
  int item = -1;
  GetActiveTreeItem(host::mainPanel, host::ctrlTree, &item);
  EXPECT_EQ(item, 2);
  // An unknown full address changes nothing.
  int unknown = 0x7777;
  EXPECT_EQ(host::ApplicationEvent(4, &unknown), 0);
  EXPECT_EQ(host::BusIndex, 2);
}

TEST_F(ApplEventTest, MapsArguments) {
  threeDevices();
  struct {
    int action, handed;
  } actions[] = {{16, 0xFF10}, {17, 0xFF11}, {0x123, 0x23}};
  for (const auto &a : actions) {
    int data[3] = {1, a.action, 5};
    ostra->calls.clear();
    host::ApplicationEvent(44, data);
    EXPECT_EQ(count(ostra, "deviceAction(" + addr(1) + "," + std::to_string(a.handed) + ",5)"), 1) << a.action;
  }
  int none[3] = {1, -1, 0};
  ostra->calls.clear();
  EXPECT_EQ(host::ApplicationEvent(44, none), 0);
  EXPECT_EQ(count(ostra, "deviceAction"), 0);

  int selector = 0;
  host::ApplicationEvent(31, &selector);
  EXPECT_EQ(selector, host::mainPanel);
  selector = 1;
  host::ApplicationEvent(31, &selector);
  EXPECT_EQ(selector, host::mainMenuHandle);
  selector = 2;
  host::ApplicationEvent(31, &selector);
  EXPECT_EQ(selector, 2);

  int lang = -1, type = -5;
  host::ApplicationEvent(42, &lang);
  EXPECT_EQ(lang, 9);
  host::ApplicationEvent(43, &type);
  EXPECT_EQ(type, 0);

  for (int code : {0, 5, 11, 13, 53})
    EXPECT_EQ(host::ApplicationEvent(code, nullptr), 0) << code;
}

TEST_F(ApplEventTest, PanelAndMeasureEventsPassTheFullAddress) {
  threeDevices();
  int index = 2;
  host::ApplicationEvent(38, &index);
  host::ApplicationEvent(40, &index);
  EXPECT_EQ(count(ostra, "deviceHideParPanel(" + addr(2) + ",0)"), 1);
  EXPECT_EQ(count(ostra, "deviceStartMeasure(" + addr(2) + ")"), 1);
}

TEST_F(ApplEventTest, ElementEventsStayInsideTheirLists) {
  threeDevices();
  // 47: element n of a list of 3 wraps, negative counts as 0.
  struct {
    int element, name;
  } words[] = {{3, 115}, {7, 116}, {-4, 115}, {2, 117}};
  for (const auto &w : words) {
    int data[2] = {1, w.element};
    EXPECT_EQ(host::ApplicationEvent(47, data), 0);
    EXPECT_EQ(data[1], w.name) << w.element;
  }
  EXPECT_EQ(host::ApplicationEvent(45, nullptr), 3);
  EXPECT_EQ(host::ApplicationEvent(46, nullptr), 6);

  // An empty list is an error, not an endless loop.
  ostra->parInfo.clear();
  int data[2] = {1, 5};
  EXPECT_EQ(host::ApplicationEvent(47, data), QXM_ERR_SOFTWARE);
  EXPECT_EQ(data[1], 5);
}

TEST_F(ApplEventTest, ValueTextIsBoundedAndTheElementChecked) {
  threeDevices();
  alignas(int) char buffer[host::kApplEventTextBytes];
  std::memset(buffer, 'x', sizeof buffer);
  int *p = reinterpret_cast<int *>(buffer);
  p[0] = 1;
  p[1] = 1;
  EXPECT_GE(host::ApplicationEvent(49, buffer), 0);
  const std::size_t n = strnlen(buffer, sizeof buffer);
  EXPECT_LT(n, sizeof buffer);
  EXPECT_GT(n, 0u);
  p[0] = 1;
  p[1] = 3;
  EXPECT_EQ(host::ApplicationEvent(49, buffer), QXM_ERR_BAD_PARAMETER);
  p[1] = -1;
  EXPECT_EQ(host::ApplicationEvent(49, buffer), QXM_ERR_BAD_PARAMETER);
  // 51: the family name under the same contract.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(host::ApplicationEvent(51, buffer), 0);
  EXPECT_STREQ(buffer, "OSTRA");
  EXPECT_EQ(buffer[6], 'x');
}

TEST_F(ApplEventTest, DeviceEventsOnAnEmptyTableDoNothing) {
  install(4);
  testdriver::State *s = loaded(4);
  int index = 0;
  EXPECT_EQ(host::ApplicationEvent(21, &index), 0);
  EXPECT_EQ(host::ApplicationEvent(18, &index), QXM_ERR_NO_DEVICE);
  EXPECT_EQ(host::ApplicationEvent(37, &index), 0);
  EXPECT_TRUE(s->calls.empty());
  host::m_DeviceMenu(0, 0, nullptr, 0);
  host::m_WriteParFile(0, 0, nullptr, 0);
  EXPECT_TRUE(s->calls.empty());
}

TEST_F(ApplEventTest, DriverEventsThatUnloadRunAfterTheCall) {
  threeDevices();
  int index = 0;
  EXPECT_EQ(host::ImportApplEvent(37, &index), 0);
  EXPECT_EQ(host::systemBusInfo.count, 3); // not yet
  index = 2;                               // the copy was taken at the call
  ui.pass();
  EXPECT_EQ(host::systemBusInfo.count, 2);
  EXPECT_EQ(host::systemBusInfo.entries[0].BusAddr, 2);
}

TEST_F(ApplEventTest, HelpModeTable) {
  struct {
    int event, data1, cursor, opens;
  } cases[] = {{EVENT_COMMIT, 0, VAL_HELP_CURSOR, 1},
               {EVENT_LEFT_CLICK, 0, VAL_HELP_CURSOR, 1},
               {EVENT_COMMIT, 0, -1, 0},
               {EVENT_LEFT_CLICK, 0, -1, 0},
               {EVENT_RIGHT_CLICK, 0, -1, 1},
               {EVENT_KEYPRESS, VAL_F1_VKEY, -1, 1},
               {EVENT_KEYPRESS, 'a', -1, 0},
               {EVENT_GOT_FOCUS, 0, VAL_HELP_CURSOR, 0}};
  for (const auto &c : cases) {
    qxm::commonui::Sanduhr(c.cursor == VAL_HELP_CURSOR ? 2 : 0);
    opened.clear();
    EXPECT_EQ(host::HelpEvent(c.event, c.data1, 0, 1234), c.opens) << c.event;
    EXPECT_EQ(qxm::commonui::SelectedCursor, -1) << c.event;
    EXPECT_TRUE(opened.empty()); // only after the current callback
    ui.pass();
    EXPECT_EQ(opened.size(), static_cast<std::size_t>(c.opens)) << c.event;
  }
}

// Context help that no browser shows is not lost silently: the user reads where its page lies.
TEST_F(ApplEventTest, HelpThatNoBrowserShowsNamesItsPage) {
  std::ofstream(folder / "Doku" / "Help_ENGLISH" / "1004.html") << "tree";
  host::hlpSetOpener([](const std::string &) { return QXM_ERR_SOFTWARE; });
  ui.script().answerMessage();
  EXPECT_EQ(host::HelpEvent(EVENT_RIGHT_CLICK, 0, 0, 1004), 1);
  ui.pass();
  std::string told;
  for (const auto &entry : ui.log())
    if (entry.text.rfind("MessagePopup", 0) == 0)
      told = entry.text;
  EXPECT_NE(told.find("1004.html"), std::string::npos) << told;
}

} // namespace
} // namespace qxm::test
