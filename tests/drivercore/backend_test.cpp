// The back-end helpers: the forwarding device functions filled from a record table.
#include <qxm/abi/errors.h>
#include <qxm/drivercore/backend_helpers.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/ui/testdriver.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dc = qxm::drivercore;
namespace fw = qxm::framework;

namespace {

struct Rec {
  int addr;
};
std::vector<std::string> calls;

struct Driver {
  using Record = Rec;
  static dc::RecordTable<Rec> &table() {
    static dc::RecordTable<Rec> t([](const Rec &r) { return r.addr; });
    return t;
  }
  static void displayPanel(Rec &r) { calls.push_back("display " + std::to_string(r.addr)); }
  static int getParsData(Rec &r) { return r.addr & 0xFF; }
  static void paramString(Rec &r, int index, int sub, char *s) { std::strcpy(s, std::to_string(index).c_str()); }
  static void refreshPanel(Rec &r) { calls.push_back("refresh " + std::to_string(r.addr)); }
};

// A driver that has only the read.
struct ReadOnly {
  using Record = Rec;
  static dc::RecordTable<Rec> &table() { return Driver::table(); }
  static int getParsData(Rec &) { return 99; }
};

// The shared table with two records, none selected, and no calls noted.
dc::RecordTable<Rec> &twoRecords() {
  auto &t = Driver::table();
  t.clear();
  calls.clear();
  t.add(std::make_unique<Rec>(Rec{0x10101}));
  t.add(std::make_unique<Rec>(Rec{0x20102}));
  return t;
}

TEST(Backends, ForwardToTheRecordOfTheAddressOrTheSelectedOne) {
  auto &t = twoRecords();
  fw::DriverBackend b;
  b.devIsConnected = [](int, int) { return 1; };
  dc::fillRecordBackends<Driver>(b);
  EXPECT_EQ(b.devIsConnected, nullptr); // the do-nothing entries answer 0 through null

  b.devDisplayPanel(); // nothing selected: nothing shown
  t.select(1);
  b.devDisplayPanel();
  EXPECT_EQ(b.devGetParsData(0x10101), 1);
  EXPECT_EQ(b.devGetParsData(0x30103), QXM_ERR_BAD_PARAMETER); // no record bears it
  char s[8] = "keep";
  b.devParamString(0x30103, 4, 0, s);
  EXPECT_STREQ(s, "keep");
  b.devParamString(0x20102, 4, 0, s);
  EXPECT_STREQ(s, "4");
  b.devUpdateLanguage(0x10101);
  b.devUpdateLanguage(0x30103);
  b.devRefreshPanels();
  EXPECT_EQ(calls, (std::vector<std::string>{"display 131330", "refresh 65793", "refresh 65793", "refresh 131330"}));
  t.clear();
}

// A driver with the page forwards, each noting what it was called with.
struct Pages {
  using Record = Rec;
  static dc::RecordTable<Rec> &table() { return Driver::table(); }
  static void note(const std::string &what, const Rec &r) { calls.push_back(what + " " + std::to_string(r.addr)); }
  static void getParsFromPanel(Rec &r, char *b, float v) { note("getPars " + std::string(b) + std::to_string(v), r); }
  static void setParsToPanel(Rec &r, char *b, float v) { note("setPars " + std::string(b) + std::to_string(v), r); }
  static void getVisuPars(Rec &r, char *b, int page) { note("getVisu " + std::string(b) + std::to_string(page), r); }
  static void setVisuPars(Rec &r, char *b, int start, int page) {
    note("setVisu " + std::string(b) + std::to_string(start) + std::to_string(page), r);
  }
  static void visuDisplayPanel(Rec &r, int page) { note("visu " + std::to_string(page), r); }
  static int visuPanel(Rec &r) { return r.addr & 0xFF; }
  static void updateDateFormat(Rec &r) { note("date", r); }
  static void hideParPanel(Rec &r) { note("hidePars", r); }
  static void hideVisuPanel(Rec &r, int page) { note("hideVisu " + std::to_string(page), r); }
};

// The page forwards act on the selected record; the printed page, the hides and the renewal
// after a change of date format on the record of the address the host names.
TEST(Backends, PageForwardsActOnTheSelectedRecordAndTheAddressedOnesOnTheRecordOfTheAddress) {
  auto &t = twoRecords();
  fw::DriverBackend b;
  dc::fillRecordBackends<Pages>(b);
  char buf[] = "b";
  const std::vector<std::function<void()>> onSelected = {
      [&] { b.devGetParsFromPanel(buf, 2.0f); }, [&] { b.devSetParsToPanel(7, buf, 3.0f); },
      [&] { b.devGetVisuParsFromPanel(buf, 4); }, [&] { b.devSetVisuParsToPanel(buf, 5, 6); },
      [&] { b.devVisuDisplayPanel(8); }};
  for (const auto &call : onSelected)
    call(); // nothing selected: nothing happens
  EXPECT_TRUE(calls.empty());

  t.select(1);
  for (const auto &call : onSelected)
    call();
  // Whichever record is selected.
  EXPECT_EQ(b.devGetVisuPanel(0x10101), 1);
  EXPECT_EQ(b.devGetVisuPanel(0x20102), 2);
  EXPECT_EQ(b.devGetVisuPanel(0x30103), 0); // no record bears it
  b.devUpdateDateFormat(0x10101);
  b.devUpdateDateFormat(0x30103);
  b.devHideParPanel(0x10101);
  b.devHideVisuPanel(0x10101, 3);
  b.devHideParPanel(0x30103);
  b.devHideVisuPanel(0x30103, 3);
  EXPECT_EQ(calls, (std::vector<std::string>{"getPars b2.000000 131330", "setPars b3.000000 131330",
                                             "getVisu b4 131330", "setVisu b56 131330", "visu 8 131330", "date 65793",
                                             "hidePars 65793", "hideVisu 3 65793"}));
  t.clear();
}

TEST(Backends, APopupMenuActsOnTheSelectedRecordOnlyWhileItIsShown) {
  auto &t = twoRecords();
  t.select(1);
  Rec *during = nullptr;
  EXPECT_EQ(dc::popupMenuOnSelected(t,
                                    [&] {
                                      during = t.menuRecord();
                                      return 7;
                                    }),
            7);
  EXPECT_EQ(during, t.at(1));
  EXPECT_EQ(t.menuRecord(), nullptr); // dismissed or chosen: the menu bar acts on the selection
  t.clear();
}

TEST(Backends, EntriesTheDriverLacksStayAsTheyWere) {
  fw::DriverBackend b;
  b.devChangeAddr = [](int, int, int) { return 3; };
  b.devUpdateLanguage = [](int) {};
  auto *lang = b.devUpdateLanguage;
  dc::fillRecordBackends<ReadOnly>(b);
  EXPECT_NE(b.devGetParsData, nullptr);
  EXPECT_EQ(b.devDisplayPanel, nullptr);
  EXPECT_EQ(b.devParamString, nullptr);
  EXPECT_EQ(b.devUpdateLanguage, lang);
  EXPECT_EQ(b.devChangeAddr(0, 0, 0), 3);
  EXPECT_EQ(b.devGetParsFromPanel, nullptr);
  EXPECT_EQ(b.devHideVisuPanel, nullptr);
  EXPECT_EQ(b.devGetVisuPanel, nullptr);
}

} // namespace

// The busy cursor gives back the cursor it found: inside the host's own busy period the
// hour-glass stays until the host ends it.
TEST(BusyCursor, GivesBackTheCursorItFound) {
  qxui::test::Driver ui;
  for (const int before : {VAL_DEFAULT_CURSOR, VAL_HOUR_GLASS_CURSOR}) {
    SetMouseCursor(before);
    {
      dc::BusyCursor busy;
      int during = -1;
      GetMouseCursor(&during);
      EXPECT_EQ(during, VAL_HOUR_GLASS_CURSOR);
    }
    int after = -1;
    GetMouseCursor(&after);
    EXPECT_EQ(after, before);
  }
}
