// The mean-value page: the check (validity, interval, compaction), the lists and dimming of
// CMEAN, the printout texts, the block's image and register transfer, and what a commit
// refreshes on the limit page.
#include "fixture.h"

#include <qxm/abi/params.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cmean.h>
#include <qxm/sorn/panels/cmean.h>

#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

constexpr int kAddr = (1 << 16) | 4;
constexpr std::uint16_t kP = 0x10D;  // active power, system
constexpr std::uint16_t kQ = 0x111;  // reactive power, system
constexpr std::uint16_t kI1 = 0x109; // current L1

class MeanPage : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords()[367] = "Bezug";
    hostWords()[368] = "Abgabe";
    hostWords()[369] = "Induktiv";
    hostWords()[370] = "Kapazitiv";
    hostWords()[385] = "Digitaleingang";
    hostWords()[642] = "keine Synchronisierung";
    r = &addDevice(kAddr);
    r->p.meas.netzform = 4; // four wires, unbalanced: every quantity used here
  }
  // The device's notebook shown, page: its mean-value page.
  int page = 0;
  void openPage() {
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CMEAN);
    ASSERT_GT(page, 0);
  }
  static std::vector<std::string> items(int panel, int control) {
    int n = 0;
    GetNumListItems(panel, control, &n);
    std::vector<std::string> v;
    for (int i = 0; i < n; ++i) {
      char label[128] = "";
      int value = -1;
      GetLabelFromIndex(panel, control, i, label);
      GetValueFromIndex(panel, control, i, &value);
      v.push_back(std::string(label) + "=" + std::to_string(value));
    }
    return v;
  }
  static int dimmed(int panel, int control) {
    int d = -1;
    GetCtrlAttribute(panel, control, ATTR_DIMMED, &d);
    return d;
  }
};

TEST_F(MeanPage, DefaultsThenTheCheckGiveAnEmptyListOfOneSecond) {
  sn::cmeanSetDefaultValue(*r);
  EXPECT_EQ(r->p.mean.meanAttr[1], 0x84);
  sn::cmeanCheckLimits(*r);
  const sn::SornMeanPars &m = r->p.mean;
  EXPECT_EQ(m.meanCount, 0);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(m.meanType[i], 0);
    EXPECT_EQ(m.meanAttr[i], 0) << i;
  }
  EXPECT_EQ(m.meanSync, 0);
  EXPECT_EQ(m.meanInterval, 1);
}

TEST_F(MeanPage, TheCheckClosesTheListUpWithEachAttributeBesideItsQuantity) {
  const auto valid = [&](int code) { return sn::meastypeIsValid(sn::meastypeView(*r), code) != 0; };
  ASSERT_TRUE(valid(kP) && valid(kQ) && valid(kI1));
  ASSERT_FALSE(valid(0x1FF));
  const struct {
    const char *what;
    std::vector<std::uint16_t> types;
    std::vector<std::uint8_t> attrs;
    std::vector<std::uint16_t> typesAfter;
    std::vector<std::uint8_t> attrsAfter;
    int count;
  } cases[] = {
      {"gaps", {0, kP, 0, kQ, 0}, {5, 1, 6, 4, 7, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, {kP, kQ}, {1, 4}, 2},
      {"two zeros first", {0, 0, kI1}, {3, 3, 2}, {kI1}, {2}, 1},
      {"an invalid code closes up", {kP, 0x1FF, kQ}, {1, 8, 4}, {kP, kQ}, {1, 4}, 2},
      // Written so since the first versions: the empty list's last attribute moves first.
      {"no mean at all", {}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 0x33}, {}, {0x33}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    sn::SornMeanPars &m = r->p.mean;
    m = {};
    std::copy(c.types.begin(), c.types.end(), m.meanType);
    std::copy(c.attrs.begin(), c.attrs.end(), m.meanAttr);
    m.meanInterval = 60;
    sn::cmeanCheckLimits(*r);
    for (int i = 0; i < 16; ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      EXPECT_EQ(m.meanType[i], k < c.typesAfter.size() ? c.typesAfter[k] : 0) << i;
      EXPECT_EQ(m.meanAttr[i], k < c.attrsAfter.size() ? c.attrsAfter[k] : 0) << i;
    }
    EXPECT_EQ(m.meanCount, c.count);
  }
  // Fifteen in use: nothing moves and the free entry 16 keeps its byte.
  sn::SornMeanPars &m = r->p.mean;
  for (int i = 0; i < 15; ++i) {
    m.meanType[i] = kP;
    m.meanAttr[i] = 2;
  }
  m.meanType[15] = 0;
  m.meanAttr[15] = 0x77;
  sn::cmeanCheckLimits(*r);
  EXPECT_EQ(m.meanCount, 15);
  EXPECT_EQ(m.meanAttr[15], 0x77);
}

TEST_F(MeanPage, TheIntervalIsTakenDownToOneTheDeviceOffers) {
  const std::pair<int, int> cases[] = {{7, 6},       {59, 30},     {61, 60}, {3599, 1800},
                                       {3600, 3600}, {5000, 3600}, {0, 1},   {12, 12}};
  for (const auto &[in, out] : cases) {
    r->p.mean.meanInterval = static_cast<std::uint16_t>(in);
    sn::cmeanCheckLimits(*r);
    EXPECT_EQ(r->p.mean.meanInterval, out) << in;
  }
}

TEST_F(MeanPage, TheRingsInUseAndTheFirstFreeOneAreEditable) {
  ASSERT_NO_FATAL_FAILURE(openPage());
  for (const int used : {16, 3}) {
    SCOPED_TRACE(used);
    for (int i = 0; i < 16; ++i)
      r->p.mean.meanType[i] = i < used ? kI1 : 0;
    sn::cmeanSetConfigToPanel(*r);
    for (int i = 0; i < 16; ++i) {
      const int expected = i <= used ? 0 : 1;
      EXPECT_EQ(dimmed(page, *sn::kCmeanQuantityRings[i]), expected) << i;
      EXPECT_EQ(dimmed(page, *sn::kCmeanAttributeRings[i]), expected) << i;
    }
  }
}

TEST_F(MeanPage, AHeldQuantityTheListLacksIsShownAsItIs) {
  ASSERT_NO_FATAL_FAILURE(openPage());
  r->p.mean.meanType[0] = 0x101; // U1N: valid, but no quantity the list offers
  sn::cmeanCheckLimits(*r);
  sn::cmeanSetConfigToPanel(*r);
  int value = -1;
  GetCtrlVal(page, sn::CMEAN_MEAN11, &value);
  EXPECT_EQ(value, 0x101);
  ui.commit(page, sn::CMEAN_INTERVAL);
  EXPECT_EQ(r->p.mean.meanType[0], 0x101);
}

TEST_F(MeanPage, TheAttributeListFollowsTheQuantity) {
  ASSERT_NO_FATAL_FAILURE(openPage());
  const int ring = sn::CMEAN_ATTR11;
  sn::cmeanCreateAttributeListControl(page, ring, 0x10E); // active power L1
  EXPECT_EQ(items(page, ring), (std::vector<std::string>{"Bezug=1", "Abgabe=2"}));
  sn::cmeanCreateAttributeListControl(page, ring, 0x112); // reactive power L1
  EXPECT_EQ(items(page, ring), (std::vector<std::string>{"Bezug=1", "Abgabe=2", "Induktiv=4", "Kapazitiv=8"}));
  for (const int other : {0, 0x109, 0x115, 0x90E})
    EXPECT_EQ(sn::cmeanGetAttributeMask(other >> 8, other & 0xFF), 31) << other;
  sn::cmeanCreateAttributeListControl(page, ring, 0x109);
  EXPECT_EQ(items(page, ring), (std::vector<std::string>{"---=15"}));
}

TEST_F(MeanPage, TheSyncListOffersTheDigitalInputsByPosition) {
  ASSERT_NO_FATAL_FAILURE(openPage());
  std::memset(r->p.hw.modules, 0xFF, sizeof r->p.hw.modules);
  r->p.hw.modules[0] = 0x0B;
  r->p.hw.modules[2] = 0x0B;
  sn::cmeanCreateSyncList(*r, page, sn::CMEAN_SYNC1);
  EXPECT_EQ(items(page, sn::CMEAN_SYNC1),
            (std::vector<std::string>{"keine Synchronisierung=0", "Digitaleingang 1=1", "Digitaleingang 3=3"}));
}

// Each row prints the block's texts: the synchronisation by the number of its input ("-" for
// none); one entry's attribute by its word, "---" for code 15, nothing for a code without a
// word, and "---" where the page's ring shows it for any code (a quantity without attributes, a
// free entry); the row of all entries each as the row of one entry, each followed by ", ".
TEST_F(MeanPage, PrintoutTexts) {
  sn::SornMeanPars &m = r->p.mean;
  const auto repeat = [](const std::string &one, int n) {
    std::string all;
    for (int i = 0; i < n; ++i)
      all += one;
    return all;
  };
  const struct {
    const char *what;
    std::vector<std::uint16_t> types;
    std::vector<std::uint8_t> attrs;
    int sync;
    std::vector<std::pair<std::pair<int, int>, std::string>> rows; // (parameter, element): text
  } cases[] = {
      {"free entries",
       {},
       {2, 0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15},
       0,
       {{{5, -1}, "-"}, {{4, 0}, "---"}, {{4, 1}, ""}, {{4, -1}, "---, , " + repeat("---, ", 14)}}},
      {"entries in use",
       {0x10E, 0x10E, 0x101, 0x10E, 0x101}, // active power L1 offers import and export; U1N none
       {2, 0, 15, sn::kMeanAttrCapacitive, 0},
       2,
       {{{5, -1}, "2"},
        {{6, -1}, "900"},
        {{4, 0}, "Abgabe"},
        {{4, 1}, ""}, // code 0: no attribute's word
        {{4, 2}, "---"},
        {{4, 3}, "Kapazitiv"},
        {{4, 4}, ""},
        {{4, 5}, ""},
        {{4, -1}, "Abgabe, , ---, Kapazitiv, " + repeat(", ", 12)},
        {{4, 16}, ""},
        {{7, -1}, ""}}},
      {"an attribute on a quantity without attributes", {0x101}, {sn::kMeanAttrImport}, 0, {{{4, 0}, "---"}}},
  };
  char text[400];
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    m = {};
    std::copy(c.types.begin(), c.types.end(), m.meanType);
    std::copy(c.attrs.begin(), c.attrs.end(), m.meanAttr);
    m.meanSync = static_cast<std::uint16_t>(c.sync);
    m.meanInterval = 900;
    for (const auto &[row, printed] : c.rows) {
      sn::cmeanGetParamValue(*r, row.first, row.second, text);
      EXPECT_EQ(std::string(text), printed) << row.first << " " << row.second;
    }
  }
  char capacitive[400];
  sn::cmeanGetAttributeString(sn::kMeanAttrCapacitive, capacitive);
  EXPECT_STREQ(capacitive, "Kapazitiv") << "the word the page's ring shows";
}

TEST_F(MeanPage, ADeviceWithoutMeansTransfersNothing) {
  sn::DeviceConfig &c = addDevice((1 << 16) | 9, "SornC", sn::kTypeSornC);
  EXPECT_EQ(sn::cmeanAlmostOneIsValid(c), 0);
  device().takeLog();
  EXPECT_EQ(sn::cmeanReadData(c), 0);
  EXPECT_EQ(sn::cmeanWriteData(c), 0);
  EXPECT_TRUE(device().takeLog().empty());
  // A free list counts as valid on a device with means.
  r->p.mean = {};
  EXPECT_EQ(sn::cmeanAlmostOneIsValid(*r), 1);
}

TEST_F(MeanPage, TheImageCarriesSyncIntervalAndAttributesToTheRegisters) {
  sn::SornMeanPars &m = r->p.mean;
  m = {};
  m.meanType[0] = kP;
  m.meanAttr[0] = 2;
  m.meanType[1] = kQ;
  m.meanAttr[1] = 8;
  m.meanSync = 3;
  m.meanInterval = 900;
  sn::cmeanCheckLimits(*r);
  std::uint8_t image[56] = {};
  sn::cmeanSetParsToBuffer(*r, image);
  EXPECT_EQ(image[36] | image[37] << 8, 3);
  EXPECT_EQ(image[38] | image[39] << 8, 900);
  EXPECT_EQ(image[40], 2);
  EXPECT_EQ(image[41], 8);
  // The descriptor names the image in its order: sync, interval, then the 16 attribute bytes.
  ASSERT_EQ(sn::cmeanParamInfoSize, 7);
  EXPECT_EQ(sn::cmeanParamInfo[4].NameWord, 559);
  EXPECT_EQ(sn::cmeanParamInfo[5].NameWord, 544);
  EXPECT_EQ(sn::cmeanParamInfo[6].NameWord, 599);
  EXPECT_EQ(sn::cmeanParamInfo[6].TypeWord & 0x7F, QXM_PAR_BYTE);
  EXPECT_EQ(sn::cmeanParamInfo[6].TypeWord >> 8, 16);
  // Written, the attribute bytes reach registers 4180-4187; read back, they return.
  device().takeLog();
  ASSERT_EQ(sn::cmeanWriteData(*r), 0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 4160 28"});
  EXPECT_EQ(device().regs[4178 - 1], 3);
  EXPECT_EQ(device().regs[4179 - 1], 900);
  EXPECT_EQ(device().regs[4180 - 1], 2 | 8 << 8);
  m = {};
  ASSERT_EQ(sn::cmeanReadData(*r), 0);
  EXPECT_EQ(m.meanAttr[1], 8);
  EXPECT_EQ(m.meanSync, 3);
  EXPECT_EQ(m.meanCount, 2);
  // A failed read leaves the block.
  device().faultRegister = 4170;
  m.meanInterval = 60;
  EXPECT_LT(sn::cmeanReadData(*r), 0);
  EXPECT_EQ(m.meanInterval, 60);
}

} // namespace
} // namespace sorntest
