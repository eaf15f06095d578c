// The mean-value page in its notebook: the quantity, attribute and synchronisation lists, the
// record shown and taken back with the pages that follow, the bus variants' editing policy and
// their fixed set, entries no list offers, help and language.
#include "fixture.h"

#include <qxm/drivercore/ring.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

class MeanPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  Strings steps;
  void SetUp() override {
    Core::SetUp();
    hostWords()[642] = "keine Synchronisierung";
    hostWords()[385] = "Digitaleingang";
    hostWords()[367] = "Bezug";
    hostWords()[368] = "Lieferung";
    hostWords()[369] = "induktiv";
    hostWords()[370] = "kapazitiv";
    hostWords()[358] = "Mittelwerte";
    r = &addDevice(5);
    r->p.ident.busType = 2; // Modbus over TCP: a free mean configuration
    r->p.mean = kv::KivMeanBlock{};
    r->p.mean.group[0].interval = r->p.mean.group[1].interval = 1;
    page = r->notebook.cmean;
    ASSERT_GT(page, 0);
    qxm::drivercore::pageSetTrace([this](const char *s) { steps.push_back(s); });
  }
  void TearDown() override {
    qxm::drivercore::pageSetTrace(nullptr);
    Core::TearDown();
  }
  // The fitting of the four slots and a rebuilt notebook with its lists.
  void fit(std::vector<int> kinds) {
    for (int s = 0; s < 4; ++s)
      r->p.ident.moduleType[s] = static_cast<std::uint8_t>(kinds[static_cast<std::size_t>(s)]);
    ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
    page = r->notebook.cmean;
  }
  void entry(int group, int index, int type, int offset, int attribute = 0) {
    kv::KivMeanGroup &g = r->p.mean.group[group];
    g.type[index] = static_cast<std::uint16_t>(type);
    g.offset[index] = static_cast<std::uint16_t>(offset);
    g.period[index] = static_cast<std::uint8_t>(attribute);
  }
  void commit(int control) {
    steps.clear();
    kv::cmCMEAN(page, control, EVENT_COMMIT, nullptr, 0, 0);
  }
  std::vector<int> values(int ring) const {
    int n = 0;
    GetNumListItems(page, ring, &n);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      GetValueFromIndex(page, ring, i, &v[static_cast<std::size_t>(i)]);
    return v;
  }
  int value(int control) const {
    int v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
  int attr(int control, int attribute) const {
    int v = 0;
    GetCtrlAttribute(page, control, attribute, &v);
    return v;
  }
};

TEST_F(MeanPage, QuantityListsByNetworkFormAndAnalogInputs) {
  r->p.meas.netForm = 4;
  fit({kv::KIV_MOD_ANIN, kv::KIV_MOD_DIN, kv::KIV_MOD_ANIN, kv::KIV_MOD_NONE});
  const std::vector<int> four = values(CMEAN_MEAN11);
  EXPECT_EQ(four.size(), 53u);
  EXPECT_EQ(four.front(), 0);
  EXPECT_EQ(std::vector<int>(four.end() - 4, four.end()), (std::vector<int>{16000, 16002, 16008, 16010}));
  EXPECT_EQ(values(CMEAN_MEAN2C), four); // every ring offers the same
  r->p.meas.netForm = 0;
  fit({0, 0, 0, 0});
  EXPECT_EQ(values(CMEAN_MEAN15),
            (std::vector<int>{0, 1000, 1016, 1026, 1034, 1042, 1050, 1058, 1060, 1068, 1076, 2001, 2004}));
  r->p.meas.netForm = 9; // no such form: the empty item alone
  kv::cmeanCreateMeasTypes(r);
  EXPECT_EQ(values(CMEAN_MEAN15), std::vector<int>{0});
}

TEST_F(MeanPage, AttributeListsFollowTheEntrysPower) {
  entry(0, 0, 1, 38);    // P2
  entry(0, 1, 1, 42);    // Q
  entry(0, 2, 1, 50, 4); // S: no attribute
  entry(0, 3, 1, 42, 8); // Q capacitive, switched to P below
  entry(0, 4, 1, 34, 0); // P without an attribute
  kv::cmeanSetConfigToPanel(r);
  EXPECT_EQ(values(CMEAN_ATTR11), (std::vector<int>{1, 2, 16}));
  EXPECT_EQ(values(CMEAN_ATTR12), (std::vector<int>{4, 8, 1, 2, 16}));
  EXPECT_EQ(values(CMEAN_ATTR13), std::vector<int>{0});
  EXPECT_EQ(r->p.mean.group[0].period[2], 0);
  EXPECT_EQ(attr(CMEAN_ATTR13, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(CMEAN_ATTR11, ATTR_VISIBLE), 1);
  EXPECT_EQ(r->p.mean.group[0].period[4], 1); // a power entry from code 0 gets 1
  std::string label;
  GetLabelFromIndex(page, CMEAN_ATTR12, 4, &label);
  EXPECT_EQ(label, "Bezug - Lieferung");
  // Q with code 8 switched to P: the code stays, shown as an item of its own, and is kept.
  SetCtrlVal(page, CMEAN_MEAN14, 1034);
  commit(CMEAN_MEAN14);
  EXPECT_EQ(r->p.mean.group[0].period[3], 8);
  EXPECT_EQ(value(CMEAN_ATTR14), 8);
  GetLabelFromIndex(page, CMEAN_ATTR14, 3, &label);
  EXPECT_EQ(label, "kapazitiv");
  // The take-over rebuilds only the committed ring's attribute list; an attribute or interval
  // commit rebuilds none (the show after a commit rebuilds them all).
  InsertListItem(page, CMEAN_ATTR1A, -1, "marker", 99);
  InsertListItem(page, CMEAN_ATTR1B, -1, "marker", 99);
  kv::cmeanGetConfigFromPanel(r, CMEAN_MEAN1B);
  EXPECT_EQ(values(CMEAN_ATTR1B), std::vector<int>{0});
  EXPECT_EQ(values(CMEAN_ATTR1A).back(), 99);
  InsertListItem(page, CMEAN_ATTR1B, -1, "marker", 99);
  kv::cmeanGetConfigFromPanel(r, CMEAN_ATTR1B);
  kv::cmeanGetConfigFromPanel(r, CMEAN_T1);
  EXPECT_EQ(values(CMEAN_ATTR1B).back(), 99);
}

TEST_F(MeanPage, SyncListsNameTheDigitalInputs) {
  fit({kv::KIV_MOD_ANOUT, kv::KIV_MOD_DIN, kv::KIV_MOD_ANIN, kv::KIV_MOD_DIN});
  EXPECT_EQ(values(CMEAN_SYNC1), (std::vector<int>{0, 4, 5, 6, 10, 11, 12}));
  std::string label;
  GetLabelFromIndex(page, CMEAN_SYNC2, 6, &label);
  EXPECT_EQ(label, "Digitaleingang I/O 4 C3");
  fit({0, 0, 0, 0});
  EXPECT_EQ(values(CMEAN_SYNC2), std::vector<int>{0});
  // Without the host's word for "no synchronisation" a list stays as it is.
  hostWords().erase(642);
  InsertListItem(page, CMEAN_SYNC2, -1, "kept", 7);
  kv::CreateSyncList(r, CMEAN_SYNC2);
  EXPECT_EQ(values(CMEAN_SYNC2), (std::vector<int>{0, 7}));
}

TEST_F(MeanPage, CommitsTakeThePageAndRefreshTheirFollowers) {
  entry(0, 4, 1, 2); // U1N
  kv::cmeanSetConfigToPanel(r);
  SetCtrlVal(page, CMEAN_MEAN15, 1034);
  commit(CMEAN_MEAN15);
  EXPECT_EQ(r->p.mean.group[0].type[4], 1);
  EXPECT_EQ(r->p.mean.group[0].offset[4], 34);
  EXPECT_EQ(r->p.mean.group[0].period[4], 1);
  EXPECT_EQ(values(CMEAN_ATTR15), (std::vector<int>{1, 2, 16}));
  EXPECT_EQ(attr(CMEAN_ATTR15, ATTR_VISIBLE), 1);
  // The quantity menu lacks the entry's mean quantities now: built anew, the logic lists with it.
  EXPECT_EQ(steps, (Strings{"canoutCreateMeasTypes", "climitMenuValid", "climitDiscardMenu", "climitInitMenu",
                            "clogicSetInputs", "cloggerCheckLimits", "canoutSetConfigToPanel", "climitSetConfigToPanel",
                            "cdinSetConfigToPanel", "cloggerSetConfigToPanel", "cdisplayCheckLimits",
                            "cdisplaySetConfigToPanel"}));
  SetCtrlVal(page, CMEAN_T1, 600);
  const kv::KivMeanBlock before = r->p.mean;
  commit(CMEAN_T1);
  EXPECT_EQ(r->p.mean.group[0].interval, 600);
  EXPECT_EQ(std::memcmp(&before.group[1], &r->p.mean.group[1], sizeof before.group[1]), 0);
  EXPECT_EQ(steps, (Strings{"cdinSetConfigToPanel", "cloggerSetConfigToPanel", "cdisplayCheckLimits",
                            "cdisplaySetConfigToPanel"}));
  // The whole page (before a parameter set is collected): no list but the attributes.
  steps.clear();
  kv::cmeanGetConfigFromPanel(r, -1);
  EXPECT_EQ(steps.front(), "cdinSetConfigToPanel");
}

TEST_F(MeanPage, OneChannelSynchronisesOneGroup) {
  fit({0, kv::KIV_MOD_DIN, 0, 0});
  r->p.mean.group[0].sync = 5;
  entry(1, 0, 19, 4); // the channel's mean in group 2
  entry(1, 1, 19, 3);
  std::uint16_t flags = 0x100; // a status input
  std::memcpy(r->p.io[1].channels + 16 + 12, &flags, 2);
  kv::cmeanSetConfigToPanel(r);
  SetCtrlVal(page, CMEAN_SYNC2, 5);
  commit(CMEAN_SYNC2);
  EXPECT_EQ(r->p.mean.group[0].sync, 0);
  EXPECT_EQ(r->p.mean.group[1].sync, 5);
  EXPECT_EQ(r->p.mean.group[1].type[0], 0);  // I/O 2 C2 averages nothing while it synchronises
  EXPECT_EQ(r->p.mean.group[1].type[1], 19); // I/O 2 C1 stays
  std::memcpy(&flags, r->p.io[1].channels + 16 + 12, 2);
  EXPECT_EQ(flags & 0x100, 0); // I/O 2 C2 back in pulse mode
  EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 4),
            (Strings{"cmeanDeleteAllDin", "cdinSetPulse", "cdinCheckLimits", "cdinVisibleControls"}));
  // No synchronisation chosen while the other group has none: nothing changes.
  r->p.mean.group[1].sync = 0;
  kv::cmeanSetConfigToPanel(r);
  const kv::KivMeanBlock before = r->p.mean;
  commit(CMEAN_SYNC1);
  EXPECT_EQ(std::memcmp(&before, &r->p.mean, sizeof before), 0);
}

TEST_F(MeanPage, TheEditingPolicyOfTheBusVariants) {
  const auto dims = [&](int control) { return attr(control, ATTR_DIMMED); };
  r->p.ident.busType = 3; // Profinet: nothing to edit
  kv::cmeanSetConfigToPanel(r);
  for (int *ring : kv::kCmeanQuantityRings)
    EXPECT_EQ(dims(*ring), 1);
  for (int c : {CMEAN_ATTR2C, CMEAN_T1, CMEAN_T2, CMEAN_SYNC1, CMEAN_SYNC2})
    EXPECT_EQ(dims(c), 1) << c;
  // IEC 61850 (firmware 264): the fixed set, only t1's interval and synchronisation editable,
  // group 2 following them.
  r->p.ident.busType = 1;
  r->p.ident.versions[kv::kFirmwareWord] = 264;
  r->p.meas.netForm = 4;
  entry(0, 2, 1, 58);
  kv::cmeanSetConfigToPanel(r);
  for (int c : {CMEAN_MEAN11, CMEAN_ATTR11, CMEAN_T2, CMEAN_SYNC2})
    EXPECT_EQ(dims(c), 1) << c;
  for (int c : {CMEAN_T1, CMEAN_SYNC1})
    EXPECT_EQ(dims(c), 0) << c;
  SetCtrlVal(page, CMEAN_T1, 900);
  commit(CMEAN_T1);
  EXPECT_EQ(r->p.mean.group[0].offset[2], 38); // P2 of the fixed set
  EXPECT_EQ(r->p.mean.group[1].interval, 900);
  EXPECT_EQ(r->p.mean.group[1].sync, r->p.mean.group[0].sync);
  // Firmware 263 with bus byte 1 has no fixed set: showing keeps the user's entries.
  r->p.ident.versions[kv::kFirmwareWord] = 263;
  entry(0, 2, 1, 58);
  kv::cmeanSetConfigToPanel(r);
  EXPECT_EQ(r->p.mean.group[0].offset[2], 58);
  EXPECT_EQ(dims(CMEAN_MEAN11), 0);
  commit(CMEAN_T1);
  EXPECT_EQ(r->p.mean.group[0].offset[2], 58);
}

// A digital input's mean (made by the digital-input page) has no item: it shows as one of its
// own and survives the show and the take-over.
TEST_F(MeanPage, ADigitalInputsMeanSurvives) {
  fit({0, 0, kv::KIV_MOD_DIN, 0});
  entry(0, 6, 19, 7);
  kv::cmeanSetConfigToPanel(r);
  EXPECT_EQ(value(CMEAN_MEAN17), 19007);
  commit(CMEAN_MEAN11);
  kv::cmeanGetConfigFromPanel(r, -1);
  EXPECT_EQ(r->p.mean.group[0].type[6], 19);
  EXPECT_EQ(r->p.mean.group[0].offset[6], 7);
  // Picking a quantity there replaces it.
  SetCtrlVal(page, CMEAN_MEAN17, 1034);
  commit(CMEAN_MEAN17);
  EXPECT_EQ(r->p.mean.group[0].type[6], 1);
}

// Entries changed behind the page (a device read, a file): showing rebuilds the attribute lists
// for them, so a take-over limits no code against a former quantity's list.
TEST_F(MeanPage, ShowingRebuildsStaleAttributeLists) {
  entry(0, 0, 1, 2); // U1N: "---" only
  kv::cmeanSetConfigToPanel(r);
  EXPECT_EQ(values(CMEAN_ATTR11), std::vector<int>{0});
  entry(0, 0, 1, 44, 8); // Q1 capacitive, from a file
  kv::cmeanSetConfigToPanel(r);
  EXPECT_EQ(values(CMEAN_ATTR11), (std::vector<int>{4, 8, 1, 2, 16}));
  EXPECT_EQ(value(CMEAN_ATTR11), 8);
  kv::cmeanGetConfigFromPanel(r, -1);
  EXPECT_EQ(r->p.mean.group[0].period[0], 8);
}

// A list kept from an earlier showing still names its directions in the language now set.
TEST_F(MeanPage, AttributeListsTakeANewLanguage) {
  entry(0, 0, 1, 34, 1); // P1
  kv::cmeanSetConfigToPanel(r);
  std::string label;
  GetLabelFromIndex(page, CMEAN_ATTR11, 0, &label);
  EXPECT_EQ(label, "Bezug");
  hostWords()[367] = "Import";
  kv::cmeanUpdateLanguage(r);
  kv::cmeanSetConfigToPanel(r);
  GetLabelFromIndex(page, CMEAN_ATTR11, 0, &label);
  EXPECT_EQ(label, "Import");
  GetLabelFromIndex(page, CMEAN_ATTR11, 2, &label);
  EXPECT_EQ(label, "Import - Lieferung");
  EXPECT_EQ(values(CMEAN_ATTR11), (std::vector<int>{1, 2, 16}));
}

TEST_F(MeanPage, HelpLanguageAndNoPage) {
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int control, id;
  } cases[] = {{CMEAN_STRMEAN, 1517}, {CMEAN_T2, 1518},    {CMEAN_MEAN2C, 1519},
               {CMEAN_ATTR15, 1520},  {CMEAN_SYNC2, 1521}, {CMEAN_STRSYNC1, 1521},
               {CMEAN_SEC, 0},        {CMEAN_STRT1, 0},    {CMEAN_STRINTERV2, 0}};
  for (const auto &c : cases) {
    helpId = 0;
    EXPECT_EQ(kv::cmeanHelp(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.id != 0) << c.control;
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.id) << c.control;
  }
  hostWords()[2102] = "Interval time";
  kv::cmeanUpdateLanguage(r);
  std::string text;
  GetCtrlVal(page, CMEAN_STRINTERV1, &text);
  EXPECT_EQ(text, "Interval time");
  // A device below firmware 260 has no mean page: the page's operations change nothing.
  r->p.ident.versions[kv::kFirmwareWord] = 259;
  ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
  EXPECT_EQ(r->notebook.cmean, -1);
  entry(0, 0, 1, 16);
  const kv::KivMeanBlock before = r->p.mean;
  kv::cmeanSetConfigToPanel(r);
  kv::cmeanGetConfigFromPanel(r, -1);
  kv::cmeanUpdateLanguage(r);
  kv::cmeanCreateMeasTypes(r);
  EXPECT_EQ(std::memcmp(&before, &r->p.mean, sizeof before), 0);
}

} // namespace
} // namespace kivtest
