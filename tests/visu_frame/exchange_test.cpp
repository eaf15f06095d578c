// The host's side of the pages over a small record type with two pages (3 and 9, page 9 with
// a tab panel): the save bounded to the count the host was told, an announced count serving
// only the next load of its page (kept by the driver or by the history), the layout check's one
// report, and the selection by the active panel.
#include <qxm/drivercore/history.h>
#include <qxm/drivercore/record_table.h>
#include <qxm/framework/exports.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/exchange.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace vf = qxm::visuframe;
namespace fw = qxm::framework;
using qxm::drivercore::History;

// A sample: the stamp and two floats (12 bytes, an 8-byte image).
constexpr std::size_t kSample = 12;
const ParInfo kInfo[] = {{QXM_PAR_TIMESTAMP, 54}, {QXM_PAR_FLOAT | 2 << QXM_PAR_COUNT_SHIFT, 262}};

struct Rec {
  int addr = 0;
  int panel3 = -1, panel9 = -1, tab9 = -1;
  History h3{kSample}, h9{kSample};
};

qxm::drivercore::RecordTable<Rec> &table() {
  static qxm::drivercore::RecordTable<Rec> t([](const Rec &r) { return r.addr; });
  return t;
}

DeviceInfo gInfo;
// A driver that keeps one announcement for whichever page (it names the ParamType).
int gAnnouncedType = -1, gAnnounced = -1;

History *historyOf(Rec &r, int page) { return page == 3 ? &r.h3 : page == 9 ? &r.h9 : nullptr; }

vf::FrameDriver<Rec> description(bool ownAnnouncement) {
  vf::FrameDriver<Rec> d{
      .table = table,
      .deviceId = 8,
      .addrOf = [](const Rec &r) { return r.addr; },
      .panelSlot = [](Rec *r, int page) { return page == 3   ? &r->panel3
                                                 : page == 9 ? &r->panel9
                                                             : nullptr; },
  };
  d.hostInfo = &gInfo;
  d.history = historyOf;
  d.parInfo = [](int page, int *count) -> const ParInfo * {
    *count = page == 3 || page == 9 ? 2 : 0;
    return *count ? kInfo : nullptr;
  };
  if (ownAnnouncement)
    d.takeAnnounced = [](Rec &, int page) {
      const int n = gAnnouncedType == vf::paramTypeOf(page) ? gAnnounced : -1;
      gAnnouncedType = gAnnounced = -1;
      return n;
    };
  d.partPanels = [](const Rec &r, int page) {
    std::array<int, vf::kPartPanels> parts;
    parts.fill(-1);
    if (page == 9)
      parts[0] = r.tab9;
    return parts;
  };
  d.lastPage = 13;
  return d;
}

const vf::FrameDriver<Rec> kDriverKept = description(true);
const vf::FrameDriver<Rec> kHistoryKept = description(false);

std::vector<std::string> &hostCalls() {
  static std::vector<std::string> c;
  return c;
}

// n samples whose bytes all read their number (1, 2, ...).
void fill(History &h, int n) {
  h.clear();
  for (int i = 0; i < n; ++i)
    std::memset(h.append(), i + 1, kSample);
}

class ExchangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    fw::DeviceImportsTable.ErrorMessage = [](int action, int id, int addr, int error) {
      hostCalls().push_back("Error " + std::to_string(action) + " " + std::to_string(id) + " " + std::to_string(addr) +
                            " " + std::to_string(error));
      return 0;
    };
    fw::DeviceImportsTable.SelectedParameter = [](int id, int addr, int paramType) {
      hostCalls().push_back("Selected " + std::to_string(id) + " " + std::to_string(addr) + " " +
                            std::to_string(paramType));
      return 0;
    };
    hostCalls().clear();
    gInfo = {};
    gAnnouncedType = gAnnounced = -1;
    table().clear();
    for (int addr : {0x10005, 0x20006}) {
      auto r = std::make_unique<Rec>();
      r->addr = addr;
      table().add(std::move(r));
    }
    a = table().at(0);
    b = table().at(1);
  }
  void TearDown() override {
    fw::DeviceImportsTable.ErrorMessage = nullptr;
    fw::DeviceImportsTable.SelectedParameter = nullptr;
    table().clear();
  }
  // The host's announcement before it sends a page's samples, as each driver keeps it.
  static void announce(bool ownAnnouncement, Rec &r, int page, int n) {
    if (ownAnnouncement) {
      gAnnouncedType = vf::paramTypeOf(page);
      gAnnounced = n;
    } else if (History *h = historyOf(r, page)) {
      h->announce(n);
    }
  }

  Rec *a = nullptr, *b = nullptr;
};

// The host sizes its buffer from the count it was told for the page last; a save never writes
// past that, whatever the record holds meanwhile (another device told, samples appended since).
TEST_F(ExchangeTest, ASaveNeverGoesBeyondTheCountTheHostWasTold) {
  const vf::Exchange<Rec> x(kDriverKept);
  const struct {
    const char *what;
    int toldPage, told, held, page, copied;
  } cases[] = {
      {"told fewer than held", 3, 2, 3, 3, 2},
      {"told more than held", 3, 5, 3, 3, 3},
      {"told 0 (another device asked about)", 3, 0, 3, 3, 0},
      {"the count told was another page's", 9, 1, 3, 3, 3},
      {"an empty history", 3, 4, 0, 3, 0},
      {"a code without a page", 7, 4, 3, 7, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    fill(a->h3, c.held);
    x.describe(c.toldPage, c.told);
    std::vector<char> buffer(6 * kSample, 'x');
    EXPECT_EQ(x.save(*a, buffer.data(), c.page), c.copied);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
      const int sample = static_cast<int>(i / kSample);
      ASSERT_EQ(buffer[i], sample < c.copied ? static_cast<char>(sample + 1) : 'x') << i;
    }
  }
  EXPECT_EQ(x.save(*a, nullptr, 3), 0);

  // What the host is told: the page asked for, its count within 0-65535, no entries for a code
  // without a page.
  x.describe(7, -3);
  EXPECT_EQ(gInfo.ParamType, 0x701);
  EXPECT_EQ(gInfo.ParSets, 0);
  EXPECT_EQ(gInfo.Parameters, 0);
  x.describe(9, 70000);
  EXPECT_EQ(gInfo.ParamType, 0x901);
  EXPECT_EQ(gInfo.ParSets, 65535);
  EXPECT_EQ(gInfo.Parameters, 2);
  ParInfo list[4] = {};
  EXPECT_EQ(x.paramInfo(9, list, 1), 1);
  EXPECT_EQ(list[0].NameWord, 54);
  EXPECT_EQ(list[1].NameWord, 0);
  EXPECT_EQ(x.paramInfo(7, list, 4), 0);
  EXPECT_EQ(x.paramCount(7), -1);
}

// A load takes exactly the count announced for its page and uses the announcement up; a load
// without one, or after one for another page, loads nothing and leaves the history as it was.
// The same for an announcement the driver keeps and one the history keeps.
TEST_F(ExchangeTest, AnAnnouncedCountServesOnlyTheNextLoadOfItsPage) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own ? "kept by the driver" : "kept by the history");
    const vf::Exchange<Rec> x(own ? kDriverKept : kHistoryKept);
    fill(a->h3, 3);
    x.describe(3, 3);
    std::vector<char> saved(3 * kSample);
    ASSERT_EQ(x.save(*a, saved.data(), 3), 3);
    fill(a->h3, 1);

    const struct {
      const char *what;
      int announcedPage, announced, loaded, count;
    } steps[] = {
        {"no announcement", 0, 0, -1, 1},        {"announced for another page", 9, 3, -1, 1},
        {"announced for this page", 3, 2, 2, 2}, {"used up by the load before", 0, 0, -1, 2},
        {"an empty file", 3, 0, 0, 0},           {"the whole file", 3, 3, 3, 3},
    };
    for (const auto &s : steps) {
      SCOPED_TRACE(s.what);
      if (s.announcedPage)
        announce(own, *a, s.announcedPage, s.announced);
      EXPECT_EQ(x.load(*a, saved.data(), 3), s.loaded);
      EXPECT_EQ(x.numSamples(*a, 3), s.count);
      EXPECT_EQ(x.numSamples(*a, 9), 0);
    }
    // Loaded back byte for byte, and the loaded history grows on the next sample.
    std::vector<char> again(3 * kSample);
    x.describe(3, 3);
    ASSERT_EQ(x.save(*a, again.data(), 3), 3);
    EXPECT_EQ(again, saved);
    EXPECT_NE(a->h3.append(), nullptr);
    EXPECT_EQ(x.numSamples(*a, 3), 4);
    // A null buffer loads nothing.
    announce(own, *a, 3, 1);
    EXPECT_EQ(x.load(*a, nullptr, 3), -1);
    EXPECT_EQ(x.numSamples(*a, 3), 4);
    a->h3.announce(-1);
    a->h9.announce(-1);
  }
}

// One report for a table that does not match, however many rows differ; none for one that does.
TEST_F(ExchangeTest, TheLayoutCheckReportsOnceForTheWholeTable) {
  const struct {
    const char *what;
    std::vector<vf::BufferRow> rows;
    int mismatches;
  } cases[] = {
      {"matching", {{kInfo, 2, 8}, {kInfo, 2, 8}}, 0},
      {"one row a byte short", {{kInfo, 2, 8}, {kInfo, 2, 7}}, 1},
      {"two rows off", {{kInfo, 1, 8}, {kInfo, 2, 9}}, 2},
      {"a row without a description", {{nullptr, 2, 8}}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    hostCalls().clear();
    EXPECT_EQ(vf::verifyBufferTable(8, 0x10005, c.rows), c.mismatches);
    EXPECT_EQ(hostCalls(),
              c.mismatches ? std::vector<std::string>{"Error 11 8 65541 -19"} : std::vector<std::string>{});
  }
}

// The active panel selects its record only when it shows one of that record's pages (its own
// panel or one beside it); another record's page, a panel that is no page and a record no
// longer in the table leave the selection and the host's page as they are.
TEST_F(ExchangeTest, TheActivePanelSelectsOnlyItsOwnRecordsPage) {
  const vf::Exchange<Rec> x(kDriverKept);
  a->panel3 = NewPanel(0, "A3", 0, 0, 50, 50);
  a->panel9 = NewPanel(0, "A9", 0, 0, 50, 50);
  a->tab9 = NewPanel(a->panel9, "A9 tab", 0, 0, 20, 20);
  b->panel3 = NewPanel(0, "B3", 0, 0, 50, 50);
  const int other = NewPanel(0, "settings", 0, 0, 50, 50);
  table().select(1);
  gInfo.ParamType = 0x501;
  const struct {
    const char *what;
    int panel;
    int page;
    int selected;
    std::vector<std::string> calls;
  } cases[] = {
      {"another record's page", b->panel3, 0, 1, {}},
      {"a panel that is no page", other, 0, 1, {}},
      {"its own page", a->panel3, 3, 0, {"Selected 8 65541 769"}},
      {"the tab beside its page", a->tab9, 9, 0, {"Selected 8 65541 2305"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    hostCalls().clear();
    SetActivePanel(c.panel);
    EXPECT_EQ(x.pageOfPanel(*a, c.panel), c.page);
    EXPECT_EQ(x.activePanel(*a), c.panel);
    EXPECT_EQ(table().selectedIndex(), c.selected);
    EXPECT_EQ(gInfo.ParamType, c.page ? vf::paramTypeOf(c.page) : 0x501);
    EXPECT_EQ(hostCalls(), c.calls);
    if (c.page) {
      table().select(1);
      gInfo.ParamType = 0x501;
    }
  }
  EXPECT_EQ(x.pageOfPanel(*a, -1), 0);

  // A record removed from the table selects nothing, though its panel is active.
  auto gone = std::make_unique<Rec>();
  gone->panel3 = a->panel3;
  SetActivePanel(a->panel3);
  hostCalls().clear();
  x.activePanel(*gone);
  EXPECT_EQ(table().selectedIndex(), 1);
  EXPECT_TRUE(hostCalls().empty());
  for (int p : {a->tab9, a->panel9, a->panel3, b->panel3, other})
    DiscardPanel(p);
}

} // namespace
