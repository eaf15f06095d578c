// The TFT display's data: the limit check, page and loop operations, cell-code pairs,
// register images, default pages, the transfer against the fake device, table geometry and
// the printout texts.
#include "fixture.h"

#include <qxm/ostra/pages/ctftdisp.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ostra/core/meas.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cdsppage.h>
#include <qxm/ostra/panels/ctftpages.h>
#include <qxm/ostra/panels/ctftpar.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace ostratest {
namespace {

using os::TftPage;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr int kAddr = 0x10005;

class Tft : public Core {
protected:
  os::DeviceConfig &rec() {
    os::DeviceConfig &r = addDevice(kAddr);
    r.p.hw.options |= os::kOptTft;
    return r;
  }
  // Pages 0..n-1 standard pages without codes, page n the end marker.
  static void pages(os::DeviceConfig &r, int n, std::initializer_list<int> rowEnds = {}) {
    for (int i = 0; i < os::kTftPages; ++i) {
      std::memset(&r.p.tftPages[i], 0, sizeof(TftPage));
      if (i < n) {
        os::ctftdispSetEmptyStandardPage(r.p.tftPages[i]);
        std::snprintf(r.p.tftPages[i].title, 40, "P%d", i);
      }
    }
    for (int e : rowEnds)
      r.p.tftPages[e].pageFlags |= os::kTftRowEnd;
  }
  static void loop(os::DeviceConfig &r, std::initializer_list<int> entries) {
    std::fill(std::begin(r.p.tftSettings.pageLoop), std::end(r.p.tftSettings.pageLoop), 255);
    int i = 0;
    for (int e : entries)
      r.p.tftSettings.pageLoop[i++] = static_cast<std::uint8_t>(e);
  }
  static std::vector<int> loopOf(const os::DeviceConfig &r) {
    return {std::begin(r.p.tftSettings.pageLoop), std::end(r.p.tftSettings.pageLoop)};
  }
  static std::vector<int> loopWith(std::initializer_list<int> front) {
    std::vector<int> v(front);
    v.resize(20, 255);
    return v;
  }
  static std::vector<std::string> titles(const os::DeviceConfig &r) {
    std::vector<std::string> t;
    for (int i = 0; i < os::ctftdispGetTableLength(r) - 1; ++i)
      t.emplace_back(r.p.tftPages[i].title);
    return t;
  }
};

TEST_F(Tft, TheCheckRepairsSettingsTitlesAndTheLoop) {
  os::DeviceConfig &r = rec();
  // An empty list takes the whole loop and the start page.
  pages(r, 0);
  loop(r, {0, 1, 2});
  r.p.tftSettings.dispIndex = 0x0503;
  os::ctftdispCheckLimits(r);
  EXPECT_EQ(loopOf(r), loopWith({}));
  EXPECT_EQ(r.p.tftSettings.dispIndex, 0x0500);

  // The loop 3, 255, 7, 1 with the end marker in page 5 packs to 3, 1.
  pages(r, 5);
  loop(r, {3, 255, 7, 1});
  os::ctftdispCheckLimits(r);
  EXPECT_EQ(loopOf(r), loopWith({3, 1}));

  // A full list: page 99 can be neither loop entry nor start page.
  pages(r, 100);
  loop(r, {99, 98});
  r.p.tftSettings.dispIndex = 99;
  os::ctftdispCheckLimits(r);
  EXPECT_EQ(os::ctftdispGetTableLength(r), 100);
  EXPECT_EQ(loopOf(r), loopWith({98}));
  EXPECT_EQ(r.p.tftSettings.dispIndex, 0);

  const struct {
    int refresh, wantRefresh, dispIndex, wantDispIndex;
  } cases[] = {{0, 200, 0xFFFF, 240 << 8}, {65535, 5000, 0x0A05, 0x0A05}, {700, 700, 0x00F0, 0}};
  for (const auto &c : cases) {
    r.p.tftSettings.refreshRate = static_cast<std::uint16_t>(c.refresh);
    r.p.tftSettings.dispIndex = static_cast<std::uint16_t>(c.dispIndex);
    os::ctftdispCheckLimits(r);
    EXPECT_EQ(r.p.tftSettings.refreshRate, c.wantRefresh) << c.refresh;
    EXPECT_EQ(r.p.tftSettings.dispIndex, c.wantDispIndex) << c.dispIndex;
  }

  // Titles: 40 bytes keep 39; a two-byte character at bytes 38-39 goes as a whole.
  std::memset(r.p.tftPages[0].title, 'A', 40);
  std::memset(r.p.tftPages[1].title, 'B', 40);
  r.p.tftPages[1].title[38] = '\xC3';
  r.p.tftPages[1].title[39] = '\xA4';
  os::ctftdispCheckLimits(r);
  EXPECT_EQ(std::string(r.p.tftPages[0].title), std::string(39, 'A'));
  EXPECT_EQ(std::string(r.p.tftPages[1].title), std::string(38, 'B'));
  // Stored titles are cut at a character boundary too.
  os::ctftdispSetTitle(r.p.tftPages[2].title, (std::string(38, 'C') + "\xC3\xA4").c_str());
  EXPECT_EQ(std::string(r.p.tftPages[2].title), std::string(38, 'C'));
}

TEST_F(Tft, TheCheckReplacesCodesTheDeviceDoesNotHaveByTheTypesDefault) {
  os::DeviceConfig &r = rec();
  pages(r, 4);
  TftPage *p = r.p.tftPages;
  const std::uint16_t bad = 0x7F7F;
  p[0].cellCodes[0] = bad;    // standard: each code
  p[0].cellCodes[2] = 0x0101; // valid, kept
  p[1].pageType = 3;          // trend: first code, the rest 0
  p[1].cellCodes[0] = bad;
  p[1].cellCodes[3] = 0x0101;
  p[2].pageType = 7; // minimum power factor: unchanged
  p[2].cellCodes[0] = bad;
  r.p.tftPages[5].cellCodes[1] = 0x0101; // behind the end marker (type 0): cleared
  os::ctftdispCheckLimits(r);
  EXPECT_EQ(p[0].cellCodes[0], 0);
  EXPECT_EQ(p[0].cellCodes[2], 0x0101);
  EXPECT_EQ(p[1].cellCodes[0], 0x0D00);
  EXPECT_EQ(p[1].cellCodes[3], 0);
  EXPECT_EQ(p[2].cellCodes[0], bad);
  EXPECT_EQ(r.p.tftPages[5].cellCodes[1], 0);

  // Many pages with hundreds of distinct codes, valid and not, each met more than once: every cell
  // is judged as that code alone would be.
  pages(r, 99);
  const auto config = os::ostraMeasConfig(r);
  std::vector<std::uint16_t> want;
  int replaced = 0;
  for (int i = 0; i < 99; ++i)
    for (int c = 0; c < 4; ++c) {
      const auto code = static_cast<std::uint16_t>(((i * 4 + c) % 300 / 12) << 8 | (i * 4 + c) % 12);
      r.p.tftPages[i].pageType = static_cast<std::uint16_t>(i % 2 + 1);
      r.p.tftPages[i].cellCodes[2 * c] = code;
      r.p.tftPages[i].cellCodes[2 * c + 1] = 0;
      const bool keep = code == 0 || qxm::measurement::meastypeIsValid(config, code) != 0;
      replaced += keep ? 0 : 1;
      want.push_back(keep ? code : static_cast<std::uint16_t>(os::ctftdispGetDefaultMeasuredType(i % 2 + 1)));
    }
  os::ctftdispCheckLimits(r);
  std::vector<std::uint16_t> got;
  for (int i = 0; i < 99; ++i)
    for (int c = 0; c < 4; ++c)
      got.push_back(r.p.tftPages[i].cellCodes[2 * c]);
  EXPECT_EQ(got, want);
  EXPECT_GT(replaced, 20); // both kinds are there in numbers
  EXPECT_LT(replaced, 376);
}

TEST_F(Tft, InsertingAndRemovingPagesRenumbersLoopAndStartPage) {
  os::DeviceConfig &r = rec();
  pages(r, 6, {1, 3});
  loop(r, {2, 4, 2, 5});
  r.p.tftSettings.dispIndex = 0x0A04;

  // Removing page 2 (named twice) drops both entries; later ones and the start page follow.
  os::ctftdispRemovePage(r, 2);
  EXPECT_THAT(titles(r), ElementsAre("P0", "P1", "P3", "P4", "P5"));
  EXPECT_EQ(loopOf(r), loopWith({3, 4}));
  EXPECT_EQ(r.p.tftSettings.dispIndex, 0x0A03); // screen saver kept
  // Removing a row's last page gives the row end to the page before; page 0 passes it on to none.
  os::ctftdispRemovePage(r, 2); // P3 ended row 2
  EXPECT_THAT(titles(r), ElementsAre("P0", "P1", "P4", "P5"));
  EXPECT_EQ(r.p.tftPages[1].pageFlags & os::kTftRowEnd, 1);
  r.p.tftPages[0].pageFlags |= os::kTftRowEnd;
  os::ctftdispRemovePage(r, 0);
  EXPECT_THAT(titles(r), ElementsAre("P1", "P4", "P5"));
  EXPECT_EQ(r.p.tftPages[0].pageFlags, os::kTftEnabled | os::kTftRowEnd); // P1's own

  // Offset 1 after a row end moves the bit to the new page; offset 0 keeps the bits.
  pages(r, 3, {0});
  loop(r, {0, 1, 2});
  r.p.tftSettings.dispIndex = 1;
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 0, 1), 1);
  EXPECT_THAT(titles(r), ElementsAre("P0", "...", "P1", "P2"));
  EXPECT_EQ(r.p.tftPages[0].pageFlags, os::kTftEnabled);
  EXPECT_EQ(r.p.tftPages[1].pageFlags, os::kTftEnabled | os::kTftRowEnd);
  EXPECT_EQ(loopOf(r), loopWith({0, 2, 3}));
  EXPECT_EQ(os::ctftdispGetDispIndex(r), 2);
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 1, 0), 1);
  EXPECT_THAT(titles(r), ElementsAre("P0", "...", "...", "P1", "P2"));
  EXPECT_EQ(r.p.tftPages[2].pageFlags, os::kTftEnabled | os::kTftRowEnd);
  EXPECT_EQ(r.p.tftPages[1].pageFlags, os::kTftEnabled);

  // Offset 2: a new last page on a row of its own.
  pages(r, 2);
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 1, 2), 2);
  EXPECT_EQ(r.p.tftPages[1].pageFlags, os::kTftEnabled | os::kTftRowEnd);
  EXPECT_EQ(r.p.tftPages[2].pageFlags, os::kTftEnabled);
  EXPECT_EQ(os::ctftdispGetCellPosition(r, 2, nullptr).row, 2);

  // A full list refuses, and so does a slot above 99: nothing is lost.
  pages(r, 100);
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 5, 0), -1);
  EXPECT_STREQ(r.p.tftPages[99].title, "P99");
  pages(r, 99);
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 99, 0), -1);
  EXPECT_EQ(os::ctftdispCreateNewPage(r, 98, 2), 99);
}

// Removing one page of a full table removes that page only: the last page moves up and the
// end marker takes the freed last slot.
TEST_F(Tft, RemovingAPageOfAFullTableKeepsTheLastPage) {
  os::DeviceConfig &r = rec();
  pages(r, 100);
  os::ctftdispRemovePage(r, 5);
  EXPECT_STREQ(r.p.tftPages[5].title, "P6");
  EXPECT_STREQ(r.p.tftPages[98].title, "P99");
  EXPECT_EQ(r.p.tftPages[98].pageType, r.p.tftPages[0].pageType);
  EXPECT_EQ(r.p.tftPages[99].pageType, 0);
  EXPECT_EQ(titles(r).size(), 99u);
}

TEST_F(Tft, TheTestSet) {
  os::DeviceConfig &r = rec();
  r.p.tftSettings.dispIndex = 0x0502;
  os::ctftdispSetTestPageValues(r);
  EXPECT_EQ(os::ctftdispGetTableLength(r), 8);
  EXPECT_STREQ(r.p.tftPages[0].title, "Page 1");
  EXPECT_STREQ(r.p.tftPages[99].title, "Page 100");
  EXPECT_THAT(r.p.tftPages[2].cellCodes, ElementsAre(0x0111, 0, 0x0112, 0, 0x0113, 0, 0x0114, 0));
  std::vector<int> rowEnds;
  for (int i = 0; i < 7; ++i)
    if (r.p.tftPages[i].pageFlags & os::kTftRowEnd)
      rowEnds.push_back(i);
  EXPECT_THAT(rowEnds, ElementsAre(0, 3, 5));
  EXPECT_EQ(loopOf(r), loopWith({0, 1, 2, 3, 4}));
  EXPECT_EQ(r.p.tftSettings.dispIndex, 0x0502);
}

TEST_F(Tft, LoopEntriesAreInsertedAndRemovedInPlace) {
  os::DeviceConfig &r = rec();
  std::vector<int> full;
  for (int i = 0; i < 20; ++i)
    full.push_back(i);
  auto setFull = [&] { std::copy(full.begin(), full.end(), r.p.tftSettings.pageLoop); };
  setFull();
  os::ctftdispCreateLoopElement(r, 19);
  EXPECT_EQ(r.p.tftSettings.pageLoop[19], 255);
  EXPECT_EQ(r.p.tftSettings.pageLoop[18], 18);
  setFull();
  os::ctftdispCreateLoopElement(r, 0);
  EXPECT_EQ(r.p.tftSettings.pageLoop[0], 255);
  EXPECT_EQ(r.p.tftSettings.pageLoop[19], 18);
  setFull();
  os::ctftdispRemoveLoopElement(r, 3);
  EXPECT_EQ(r.p.tftSettings.pageLoop[3], 4);
  EXPECT_EQ(r.p.tftSettings.pageLoop[19], 255);
  setFull();
  for (int pos : {-1, 20}) {
    os::ctftdispCreateLoopElement(r, pos);
    os::ctftdispRemoveLoopElement(r, pos);
  }
  EXPECT_EQ(loopOf(r), full);
}

TEST_F(Tft, CellPairsConvertBothWays) {
  const struct {
    std::uint16_t first, second;
    int display;
  } cases[] = {{0x0401, 0x0421, 0x3C01}, {0x0401, 0, 0x0401},      {0x0401, 0x0422, 0x0401},
               {0x041D, 0x042B, 0x3C07}, {0x0D2A, 0x0D31, 0x3C08}, {0x0E2F, 0x0E23, 0x3C1A}};
  for (const auto &c : cases) {
    const std::uint16_t cell[2] = {c.first, c.second};
    EXPECT_EQ(os::ctftdispGetDisplayMesuredType(cell, 0), c.display) << std::hex << c.first;
  }
  std::uint16_t codes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  os::ctftdispGetDeviceMesuredType(0x3C01, codes, 2);
  EXPECT_THAT(codes, ElementsAre(1, 2, 0x0401, 0x0421, 5, 6, 7, 8));
  os::ctftdispGetDeviceMesuredType(0x0105, codes, 2);
  EXPECT_THAT(codes, ElementsAre(1, 2, 0x0105, 0, 5, 6, 7, 8));
  os::ctftdispGetDeviceMesuredType(0x3C1B, codes, 2);
  EXPECT_THAT(codes, ElementsAre(1, 2, 0x0105, 0, 5, 6, 7, 8));
}

TEST_F(Tft, ImagesAreRegisterWordsAndSpareWordsTravelAsZero) {
  os::DeviceConfig &r = rec();
  os::TftSettings &s = r.p.tftSettings;
  s = {0x13, 0xC5, 0x1234, 0x1E04, 0x0A03, 1, 1, {}, 0xBEEF};
  std::fill(std::begin(s.pageLoop), std::end(s.pageLoop), 255);
  s.pageLoop[0] = 7;
  std::uint8_t image[30];
  os::ctftdispSettingsToImage(s, image);
  EXPECT_THAT(std::vector<int>(image, image + 12),
              ElementsAre(0x13, 0xC5, 0x34, 0x12, 0x04, 0x1E, 0x03, 0x0A, 1, 1, 7, 255));
  os::TftSettings back{};
  os::ctftdispSettingsFromImage(back, image);
  EXPECT_EQ(0, std::memcmp(&back, &s, 30));
  EXPECT_EQ(back.spareWord, 0);

  TftPage p{};
  p.pageType = 3;
  p.pageFlags = 3;
  std::strcpy(p.title, "Ab");
  p.cellCodes[0] = 0x0D05;
  p.spareWords[0] = p.spareWords[1] = 0xFFFF;
  std::uint8_t pi[64];
  os::ctftdispPageToImage(p, pi);
  EXPECT_THAT(std::vector<int>(pi, pi + 6), ElementsAre(3, 0, 3, 0, 'A', 'b'));
  EXPECT_THAT(std::vector<int>(pi + 44, pi + 46), ElementsAre(0x05, 0x0D));
  EXPECT_THAT(std::vector<int>(pi + 60, pi + 64), ElementsAre(0, 0, 0, 0));
  pi[60] = 0x55;
  TftPage q{};
  os::ctftdispPageFromImage(q, pi);
  EXPECT_EQ(q.spareWords[0], 0);
  EXPECT_EQ(0, std::memcmp(&q, &p, 60));
}

TEST_F(Tft, DefaultPagesPerNetworkForm) {
  os::DeviceConfig &r = rec();
  auto build = [&](int form) {
    r.p.meas.netzform = static_cast<std::uint8_t>(form);
    os::ctftdispSetDefaultValue(r);
    std::vector<int> rowEnds;
    for (int i = 0; i < os::ctftdispGetTableLength(r) - 1; ++i)
      if (r.p.tftPages[i].pageFlags & os::kTftRowEnd)
        rowEnds.push_back(i);
    return rowEnds;
  };
  EXPECT_THAT(build(4), ElementsAre(4, 9, 17, 24, 31, 39, 46, 50));
  EXPECT_EQ(os::ctftdispGetTableLength(r), 52);
  const struct {
    int form, pages;
  } counts[] = {{0, 30}, {5, 38}, {1, 32}, {17, 32}, {33, 32}, {49, 32}, {19, 36}, {3, 35}, {2, 30}, {20, 50}, {6, 0}};
  for (const auto &c : counts) {
    build(c.form);
    EXPECT_EQ(os::ctftdispGetTableLength(r) - 1, c.pages) << c.form;
  }
  build(5);
  EXPECT_EQ(r.p.tftPages[0].cellCodes[4], 0x0100); // 2L starts with table row 1
  build(6);
  EXPECT_EQ(r.p.tftPages[0].pageType, 0);
  EXPECT_EQ(loopOf(r), loopWith({}));
  EXPECT_EQ(os::ctftdispGetDispIndex(r), 0);

  build(4);
  const os::TftSettings &s = r.p.tftSettings;
  EXPECT_EQ(s.brightness, 0x77);
  EXPECT_EQ(s.refreshRate, 500);
  EXPECT_EQ(s.pageTimes, 30 * 256 + 4);
  EXPECT_STREQ(r.p.tftPages[0].title, "Voltage");
  EXPECT_EQ(r.p.tftPages[0].pageFlags, os::kTftEnabled);
  EXPECT_EQ(r.p.tftPages[3].cellCodes[1], 0x0421);
  r.p.tftSettings.displayLanguage = 1;
  os::ctftdispSetPagesDefaultValues(r);
  EXPECT_STREQ(r.p.tftPages[0].title, "Spannung");
  r.p.tftSettings.displayLanguage = 6;
  os::ctftdispSetPagesDefaultValues(r);
  EXPECT_STREQ(r.p.tftPages[0].title, "Napětí ");

  // The reset keeps the settings and the loop entries that still name a page.
  r.p.tftSettings.tftMode = 0x12;
  r.p.tftSettings.pageTimes = 0x2005;
  loop(r, {3, 45, 40});
  r.p.meas.netzform = 2; // 4LG: 30 pages
  os::ctftdispSetPagesDefaultValues(r);
  EXPECT_EQ(r.p.tftSettings.tftMode, 0x12);
  EXPECT_EQ(r.p.tftSettings.pageTimes, 0x2005);
  EXPECT_EQ(r.p.tftSettings.displayLanguage, 6);
  EXPECT_EQ(loopOf(r), loopWith({3}));
}

TEST_F(Tft, TransferReadsBothBlocksAndTakesThemOnlyTogether) {
  os::DeviceConfig &r = rec();
  device().takeLog();
  const std::uint16_t settings[15] = {0x7701, 1000, 0x1E04, 0x0002, 0x0001};
  device().set(10000, settings, sizeof settings);
  const std::uint16_t page0[4] = {4, 2, 'V' | ('e' << 8), 'c'};
  device().set(10100, page0, sizeof page0);
  ASSERT_GE(os::ctftdispReadData(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 10000 15", "R 10100 3200"));
  EXPECT_EQ(r.p.tftSettings.refreshRate, 1000);
  EXPECT_EQ(r.p.tftSettings.displayLanguage, 1);
  EXPECT_EQ(r.p.tftPages[0].pageType, 4);
  EXPECT_STREQ(r.p.tftPages[0].title, "Vec");
  EXPECT_EQ(r.p.tftSettings.dispIndex, 0); // start page 2 lies behind the one-page list

  // A failed page read leaves settings and pages as they were.
  const os::TftSettings before = r.p.tftSettings;
  const TftPage page0Before = r.p.tftPages[0];
  const std::uint16_t other[2] = {0x0000, 4000};
  device().set(10000, other, sizeof other);
  device().faultRegister = 11000;
  EXPECT_LT(os::ctftdispReadData(r), 0);
  EXPECT_EQ(0, std::memcmp(&r.p.tftSettings, &before, sizeof before));
  EXPECT_EQ(0, std::memcmp(&r.p.tftPages[0], &page0Before, sizeof page0Before));

  // A failed settings write sends no pages.
  device().takeLog();
  device().faultRegister = 10003;
  EXPECT_LT(os::ctftdispWriteData(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 10000 15"));
  device().faultRegister = -1;
  ASSERT_GE(os::ctftdispWriteData(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 10000 15", "W 10100 3200"));
  EXPECT_EQ(device().regs[10000 - 1], 0x7701);
  EXPECT_EQ(device().regs[10100 - 1], 4);
  EXPECT_EQ(device().regs[10102 - 1], 'V' | ('e' << 8));
  ASSERT_GE(os::ctftdispWritePageData(r, 3), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 10196 32"));

  // No TFT option: no traffic, success.
  r.p.hw.options &= ~os::kOptTft;
  EXPECT_EQ(os::ctftdispReadData(r), 0);
  EXPECT_EQ(os::ctftdispWriteData(r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre());
}

// Page 1 shows group-2 quantities the four-wire connection offers; then the device loses its
// TFT display and its connection becomes single-phase behind the program's back. The read
// reads no pages and keeps the record's, whose codes the new connection no longer offers: the
// set saved after it is the set its load gives, as the read checks the kept pages as a load
// does (it saved the codes, and the load dropped them).
TEST_F(Tft, AReadWithoutTheDisplayChecksTheKeptPagesAsALoadDoes) {
  device().fullOptions(5);
  device().fourWire400V();
  const std::uint16_t page0[32] = {1, 0, 'P', 0, 0, 0, 0, 0,      0, 0,      0, 0,      0, 0,      0,
                                   0, 0, 0,   0, 0, 0, 0, 0x0200, 0, 0x0201, 0, 0x0202, 0, 0x0206, 0};
  device().set(10100, page0, sizeof page0);
  os::DeviceConfig &r = addDevice(kAddr);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  ASSERT_EQ(r.p.tftPages[0].pageType, 1);
  ASSERT_EQ(r.p.tftPages[0].cellCodes[0], 0x0200);
  device().setOptions(os::kOptLogger | (0x11u << 8));
  const std::uint16_t singlePhase = os::kNetz1L;
  device().set(2200, &singlePhase, 2);
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  ASSERT_EQ(r.p.meas.netzform, os::kNetz1L);
  std::vector<std::uint8_t> saved(1 << 16), loaded(1 << 16);
  ASSERT_GE(os::configGetParsFromPanel(r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configSetParsToPanel(r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configGetParsFromPanel(r, loaded.data(), os::kOwnVersion), 0);
  std::string differing;
  for (std::size_t i = 0; i < saved.size(); ++i)
    if (saved[i] != loaded[i])
      differing += " @" + std::to_string(i);
  EXPECT_EQ(differing, "");
}

TEST_F(Tft, ABufferWithOutOfRangeDataIsRepairedWhenTaken) {
  os::DeviceConfig &r = rec();
  std::vector<std::uint8_t> buffer(8054, 0);
  r.p.tftSettings.refreshRate = 50; // below the limit
  r.p.tftSettings.pageLoop[0] = 90; // behind the list
  std::memset(r.p.tftPages[0].title, 'X', 40);
  os::configSetParsToBuffer(r, buffer.data(), 1.34f);
  os::DeviceConfig &b = addDevice(0x10006);
  b.p.hw = r.p.hw;
  os::configGetParsFromBuffer(b, buffer.data(), 1.34f);
  EXPECT_EQ(b.p.tftSettings.refreshRate, 200);
  EXPECT_EQ(b.p.tftSettings.pageLoop[0], 255);
  EXPECT_EQ(std::strlen(b.p.tftPages[0].title), 39u);
}

// Random blocks as a damaged file or a device could bring them: once taken, the data keeps
// every limit, and the texts stay within the host's buffer.
TEST_F(Tft, RandomBlocksAreRepairedAndPrintWithinTheBuffer) {
  os::DeviceConfig &r = rec();
  std::mt19937 random(7);
  std::vector<std::uint8_t> settings(30), pagesImage(6400);
  char text[3000];
  for (int round = 0; round < 200; ++round) {
    for (auto &b : settings)
      b = static_cast<std::uint8_t>(random());
    for (auto &b : pagesImage)
      b = static_cast<std::uint8_t>(round % 2 ? random() % 10 : random()); // small types on odd rounds
    os::ctftdispGetParsFromBuffer(r, settings.data());
    os::ctftdispGetPagesFromBuffer(r, pagesImage.data());
    const os::TftSettings &s = r.p.tftSettings;
    ASSERT_GE(s.refreshRate, 200);
    ASSERT_LE(s.refreshRate, 5000);
    ASSERT_LE(s.dispIndex >> 8, 240);
    const int last = os::ctftdispGetTableLength(r) - 1;
    ASSERT_LT(os::ctftdispGetDispIndex(r), std::max(last, 1));
    bool free = false;
    for (int e : s.pageLoop) {
      if (e == 255)
        free = true;
      else
        ASSERT_TRUE(!free && e < last) << e; // packed, naming pages of the list
    }
    for (const TftPage &p : r.p.tftPages)
      ASSERT_LT(strnlen(p.title, 40), 40u);
    for (int index = 0; index < 9; ++index) {
      os::ctftdispGetParamValue(r, index, -1, text);
      ASSERT_LT(std::strlen(text), 3000u);
    }
    os::ctftdispGetPageParamValue(r, 1, -1, text);
    ASSERT_LT(std::strlen(text), 3000u);
    int size[2];
    os::ctftdispGetTableSize(r, size);
    int code = 0;
    for (int column = 1; column <= size[0]; ++column)
      for (int row = 1; row <= size[1]; ++row)
        ASSERT_LT(os::ctftdispGetPageIndex(r, column, row, &code), 100);
  }
}

TEST_F(Tft, TableGeometryAndPositionCodes) {
  os::DeviceConfig &r = rec();
  int size[2];
  int code = -1;
  pages(r, 0);
  os::ctftdispGetTableSize(r, size);
  EXPECT_THAT(size, ElementsAre(1, 1));
  EXPECT_EQ(os::ctftdispGetPageIndex(r, 1, 1, &code), 0);
  EXPECT_EQ(code, 0);

  pages(r, 3);
  os::ctftdispGetTableSize(r, size);
  EXPECT_THAT(size, ElementsAre(4, 1));
  EXPECT_EQ(os::ctftdispGetPageIndex(r, 4, 1, &code), 2);
  EXPECT_EQ(code, 1);

  pages(r, 3, {0});
  os::ctftdispGetTableSize(r, size);
  EXPECT_THAT(size, ElementsAre(3, 3));
  const struct {
    int column, row, page, code;
  } cases[] = {{1, 1, 0, 0}, {1, 2, 1, 0},  {2, 2, 2, 0}, {3, 2, 2, 1},
               {2, 1, 0, 1}, {3, 1, -1, 1}, {1, 3, 2, 2}, {2, 3, -1, 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(os::ctftdispGetPageIndex(r, c.column, c.row, &code), c.page) << c.column << "," << c.row;
    EXPECT_EQ(code, c.code) << c.column << "," << c.row;
  }
  // A hole: only the pages before it have cells.
  pages(r, 4);
  r.p.tftPages[1].pageType = 0;
  int hole = 0;
  EXPECT_EQ(os::ctftdispGetCellPosition(r, 3, &hole).column, 3);
  EXPECT_EQ(hole, 1);
  os::ctftdispGetTableSize(r, size);
  EXPECT_THAT(size, ElementsAre(2, 1));
}

TEST_F(Tft, CellTextsByPageType) {
  os::DeviceConfig &r = rec();
  pages(r, 8);
  TftPage *p = r.p.tftPages;
  p[0].cellCodes[0] = 0x0101; // U1N
  p[1].pageType = 2;
  p[1].cellCodes[0] = 0x2B01;
  p[2].pageType = 3;
  p[2].cellCodes[0] = 0x0D00;
  p[3].pageType = 4;
  p[4].pageType = 5;
  p[4].cellCodes[0] = 0x0113;
  p[5].pageType = 7;
  p[5].cellCodes[0] = 0x0427;
  p[5].cellCodes[2] = 0x0B08;
  p[6].pageType = 8;
  p[7].pageType = 9;
  EXPECT_EQ(os::ctftdispGetCellString(r, 0, false), "U1N\r\n---\r\n---\r\n---");
  EXPECT_EQ(os::ctftdispGetCellString(r, 1, true), "HARMONICS, MAX(HO(I))");
  EXPECT_EQ(os::ctftdispGetCellString(r, 2, false), "TREND\r\nTR,M(PIN)");
  EXPECT_EQ(os::ctftdispGetCellString(r, 3, true), "VECTOR");
  EXPECT_EQ(os::ctftdispGetCellString(r, 4, true), "POWER, P2");
  EXPECT_EQ(os::ctftdispGetCellString(r, 5, true), "PF_MIN_IN_L, PFG_MIN_IN_L");
  EXPECT_EQ(os::ctftdispGetCellString(r, 6, true), "LOG STAT");
  EXPECT_EQ(os::ctftdispGetCellString(r, 7, true), "");
  EXPECT_EQ(os::ctftdispGetCellString(r, 8, true), "---");
  std::strcpy(p[3].title, "Zeiger");
  EXPECT_EQ(os::ctftdispGetLoopMatrixCellString(r, 3), "  3 Zeiger               :  VECTOR");
}

TEST_F(Tft, PrintoutTexts) {
  os::DeviceConfig &r = rec();
  char text[3000];
  auto param = [&](int index, int sub) {
    std::strcpy(text, "stale");
    os::ctftdispGetParamValue(r, index, sub, text);
    return std::string(text);
  };
  // The page change, the automatic page and the user pages in the printout's own words.
  EXPECT_EQ(param(1, -1), "None --- Off ");
  r.p.tftSettings.tftMode = 0x11;
  EXPECT_EQ(param(1, 0), "Back ");
  EXPECT_EQ(param(1, 3), "On ");
  r.p.tftSettings.tftMode = 0x0A;
  EXPECT_EQ(param(1, -1), "Loop Auto Off ");
  r.p.tftSettings.tftMode = 0x03;
  EXPECT_EQ(param(1, 0), "");
  r.p.tftSettings.tftMode = 0;
  r.p.tftSettings.brightness = 0x3A; // screen 10, screen saver 3
  EXPECT_EQ(param(2, 0), "10");
  EXPECT_EQ(param(2, 1), "3");
  // The refresh interval as its field shows it: one place, half-way away from zero (1250 ms
  // shows 1.3 s, where "%.1f" gives 1.2).
  EXPECT_EQ(param(3, 0), "0.5");
  for (const auto &[ms, shown] : {std::pair{1250, "1.3"}, {750, "0.8"}, {1357, "1.4"}}) {
    r.p.tftSettings.refreshRate = static_cast<std::uint16_t>(ms);
    EXPECT_EQ(param(3, 0), shown) << ms;
  }
  r.p.tftSettings.refreshRate = 500;
  EXPECT_EQ(param(4, 0), "30 ");
  EXPECT_EQ(param(4, 1), "4 ");
  EXPECT_EQ(param(4, 2), "");
  EXPECT_EQ(param(0, 0), "");
  EXPECT_EQ(param(9, 0), "");
  EXPECT_EQ(param(6, 0), "English ");
  r.p.tftSettings.displayLanguage = 1;
  EXPECT_EQ(param(6, 0), "Deutsch ");
  r.p.tftSettings.displayLanguage = 2;
  EXPECT_EQ(param(6, 0), "");
  r.p.tftSettings.dateFormat = 1;
  EXPECT_EQ(param(7, 0), "YY-MM-DD ");
  r.p.tftSettings.dateFormat = 2;
  EXPECT_EQ(param(7, 0), "");
  loop(r, {});
  std::string empty;
  for (int i = 0; i < 19; ++i)
    empty += "<br>";
  EXPECT_EQ(param(8, -1), empty);

  auto page = [&](int index, int sub) {
    std::strcpy(text, "stale");
    os::ctftdispGetPageParamValue(r, index, sub, text);
    return std::string(text);
  };
  EXPECT_EQ(page(1, 255), "");
  EXPECT_EQ(page(2, 0), "");
  pages(r, 100);
  for (TftPage &p : r.p.tftPages)
    for (int w = 0; w < 8; w += 2)
      p.cellCodes[w] = 0x0206;
  const std::string all = page(1, -1);
  EXPECT_LT(all.size(), 3000u);
  const std::string entry = "UNB_UR2_UR1, UNB_UR2_UR1, UNB_UR2_UR1, UNB_UR2_UR1";
  EXPECT_EQ(all.substr(0, 5 + entry.size() + 9), "000: " + entry + "<br>001: ");
  EXPECT_EQ(all.substr(all.size() - entry.size()), entry); // cut after a whole entry
  EXPECT_EQ(all.find("<br>", all.size() - 4), std::string::npos);
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

using namespace qxm::ostra;

// The settings page of an open notebook.
class TftSettingsPage : public Tft {
protected:
  os::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Tft::SetUp();
    r = &rec();
    ASSERT_EQ(os::configDisplayPanel(*r), 0);
    page = r->panels[os::PNL_CTFTPAR];
    ASSERT_GT(page, 0);
  }
  std::vector<std::pair<std::string, int>> loopItems() {
    int n = 0;
    GetNumListItems(page, CTFTPAR_LOOPS, &n);
    std::vector<std::pair<std::string, int>> items;
    for (int i = 0; i < n; ++i) {
      char label[200] = "";
      int value = -1;
      GetLabelFromIndex(page, CTFTPAR_LOOPS, i, label);
      GetValueFromIndex(page, CTFTPAR_LOOPS, i, &value);
      items.emplace_back(label, value);
    }
    return items;
  }
};

TEST_F(TftSettingsPage, SettingsAreReadBackAndRepaired) {
  const struct {
    double seconds;
    int ms;
  } rates[] = {{0.7, 700}, {0.1, 200}, {2.5, 2500}, {6000, 5000}};
  for (const auto &c : rates) {
    SetCtrlVal(page, CTFTPAR_REFRATE, c.seconds);
    ui.commit(page, CTFTPAR_REFRATE);
    EXPECT_EQ(r->p.tftSettings.refreshRate, c.ms) << c.seconds;
  }
  r->p.tftSettings.tftMode |= 0x08 | 0x40; // the hidden scaling bit survives, bit 6 is cleared
  os::ctftdispSetDispIndex(*r, 3);
  os::ctftdispSetConfigToPanel(*r);
  SetCtrlVal(page, CTFTPAR_BRIGHT, 5);
  SetCtrlVal(page, CTFTPAR_BRIGHT_2, 12);
  SetCtrlVal(page, CTFTPAR_MODE, 2);
  SetCtrlVal(page, CTFTPAR_USERMATRIX, 1);
  SetCtrlVal(page, CTFTPAR_DISPSAVE, 120);
  SetCtrlVal(page, CTFTPAR_BACKTIME, 200);
  SetCtrlVal(page, CTFTPAR_REMAINTIME, 9);
  ui.commit(page, CTFTPAR_LANGUAGE);
  const os::TftSettings &s = r->p.tftSettings;
  EXPECT_EQ(s.brightness, 0xC5);
  EXPECT_EQ(s.tftMode, 0x1A);
  EXPECT_EQ(s.dispIndex, 120 * 256 + 3); // the start page is kept
  EXPECT_EQ(s.pageTimes, 200 * 256 + 9);
}

// Display settings the rings do not list (a screen saver of 10 min, page change code 3,
// language 7, date format 2) are shown as stored, an item of their own named by the number,
// and a commit of another control keeps them; the rings showed the item shown before, and the
// save sent it. The printout names the delay as the ring does, and has no text for the rest.
TEST_F(TftSettingsPage, SettingsTheRingsDoNotListAreShownAndKept) {
  os::TftSettings &s = r->p.tftSettings;
  const struct {
    const char *what;
    int ring;
    int value;
    const char *label;
    int printoutRow, printoutPart; // the printout's text of the setting
    const char *printed;
  } cases[] = {
      {"screen saver 10 min", CTFTPAR_DISPSAVE, 10, "10 min", 5, 1, "10 min"},
      {"page change code 3", CTFTPAR_MODE, 3, "3", 1, 0, ""},
      {"language 7", CTFTPAR_LANGUAGE, 7, "7", 6, 0, ""},
      {"date format 2", CTFTPAR_DATEFORMATE, 2, "2", 7, 0, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    s.tftMode = 1;
    s.dispIndex = 5 * 256 + 3;
    s.displayLanguage = 1;
    s.dateFormat = 0;
    os::ctftdispSetConfigToPanel(*r);
    if (c.ring == CTFTPAR_DISPSAVE)
      s.dispIndex = static_cast<std::uint16_t>(c.value * 256 + 3);
    else if (c.ring == CTFTPAR_MODE)
      s.tftMode = static_cast<std::uint8_t>(c.value);
    else if (c.ring == CTFTPAR_LANGUAGE)
      s.displayLanguage = static_cast<std::uint8_t>(c.value);
    else
      s.dateFormat = static_cast<std::uint8_t>(c.value);
    const os::TftSettings before = s;
    os::ctftdispSetConfigToPanel(*r);
    int shown = -1, index = -1;
    char label[64] = "";
    GetCtrlVal(page, c.ring, &shown);
    EXPECT_EQ(shown, c.value);
    GetCtrlIndex(page, c.ring, &index);
    GetLabelFromIndex(page, c.ring, index, label);
    EXPECT_STREQ(label, c.label);
    if (c.printed) {
      char text[400] = "";
      os::ctftdispGetParamValue(*r, c.printoutRow, c.printoutPart, text);
      EXPECT_STREQ(text, c.printed);
    }
    ui.commit(page, CTFTPAR_BRIGHT);
    EXPECT_EQ(s.tftMode, before.tftMode);
    EXPECT_EQ(s.dispIndex, before.dispIndex);
    EXPECT_EQ(s.displayLanguage, before.displayLanguage);
    EXPECT_EQ(s.dateFormat, before.dateFormat);
  }
}

// The display index word prints as the page's two controls show it: the start page as the
// page's label, the screen-saver delay as the ring's item (not the word: 5 * 256 + 3 = 1283).
TEST_F(TftSettingsPage, TheDisplayIndexPrintsAsItsTwoControlsShowIt) {
  pages(*r, 8);
  std::strcpy(r->p.tftPages[3].title, "Zeiger");
  std::strcpy(r->p.tftPages[7].title, "Sieben");
  const struct { int start, saver; } cases[] = {{3, 5}, {7, 0}, {0, 1}, {3, 120}, {7, 240}, {3, 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << ", saver " << c.saver);
    r->p.tftSettings.dispIndex = static_cast<std::uint16_t>(c.saver * 256 + c.start);
    os::ctftdispSetConfigToPanel(*r);
    char shownPage[200] = "", shownSaver[64] = "";
    int index = -1;
    GetCtrlVal(page, CTFTPAR_PAGE, shownPage);
    GetCtrlIndex(page, CTFTPAR_DISPSAVE, &index);
    GetLabelFromIndex(page, CTFTPAR_DISPSAVE, index, shownSaver);
    char text[3000] = "";
    os::ctftdispGetParamValue(*r, 5, 0, text);
    EXPECT_STREQ(text, shownPage);
    os::ctftdispGetParamValue(*r, 5, 1, text);
    EXPECT_STREQ(text, shownSaver);
  }
  // A start page beyond the device's pages (a damaged file) prints its number, reading no page.
  r->p.tftSettings.dispIndex = 5 * 256 + 200;
  char text[3000] = "";
  os::ctftdispGetParamValue(*r, 5, 0, text);
  EXPECT_STREQ(text, "200");
}

TEST_F(TftSettingsPage, TheLoopListShowsUsedEntriesAndTheFirstFreeOne) {
  pages(*r, 8);
  std::strcpy(r->p.tftPages[4].title, "Vier");
  loop(*r, {4, 0, 7});
  os::ctftdispSetLoopConfigToPanel(*r);
  const auto items = loopItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], std::make_pair(std::string("  4 Vier                 :  ---, ---, ---, ---"), 4));
  EXPECT_EQ(items[1].second, 0);
  EXPECT_EQ(items[2].second, 7);
  EXPECT_EQ(items[3], std::make_pair(std::string("---"), 3));
  std::vector<int> all;
  for (int i = 0; i < 20; ++i)
    all.push_back(i % 8);
  std::copy(all.begin(), all.end(), r->p.tftSettings.pageLoop);
  os::ctftdispSetLoopConfigToPanel(*r);
  EXPECT_EQ(loopItems().size(), 20u);
  // The start page's label.
  os::ctftdispSetDispIndex(*r, 4);
  os::ctftdispSetConfigToPanel(*r);
  char label[200] = "";
  GetCtrlVal(page, CTFTPAR_PAGE, label);
  EXPECT_EQ(std::string(label), items[0].first);
}

TEST_F(TftSettingsPage, LanguageAndHelp) {
  hostWords()[232] = "parameters";
  hostWords()[993] = "user pages";
  hostWords()[998] = "no change";
  hostWords()[1106] = "Start page";
  os::configUpdateLanguage(*r);
  char text[100] = "";
  GetTabPageAttribute(r->panels[os::PNL_CTFTDISP], CTFTDISP_TFTTAB, 1, ATTR_LABEL_TEXT, text);
  EXPECT_STREQ(text, "User pages (USER)");
  GetCtrlVal(page, CTFTPAR_STRVORZUG1, text);
  EXPECT_STREQ(text, "Start page (USER)");
  int value = -1;
  GetValueFromIndex(page, CTFTPAR_MODE, 0, &value);
  GetLabelFromIndex(page, CTFTPAR_MODE, 0, text);
  EXPECT_STREQ(text, "no change");
  EXPECT_EQ(value, 0);
  // Context help of the settings; none on the loop list, whose right click opens its menu.
  EXPECT_NE(os::ctftdispHelp(EVENT_RIGHT_CLICK, 0, 0, CTFTPAR_BACKTIME), 0);
  EXPECT_EQ(os::ctftdispHelp(EVENT_RIGHT_CLICK, 0, 0, CTFTPAR_LOOPS), 0);
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The page table and its menus on an open notebook, with scripted menu answers.
class TftTable : public Tft {
protected:
  os::DeviceConfig *r = nullptr;
  int table = 0, par = 0;
  void SetUp() override {
    Tft::SetUp();
    r = &rec();
    ASSERT_EQ(os::configDisplayPanel(*r), 0);
    table = r->panels[os::PNL_CTFTPAGES];
    par = r->panels[os::PNL_CTFTPAR];
    ASSERT_GT(table, 0);
  }
  // Runs the cell menu on a cell and chooses item `index` (0-4) of it; -1 dismisses.
  void cellMenu(int column, int row, int index) {
    SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{column, row});
    ui.script().dismissPopupMenu(); // learns the item ids of a fresh build
    os::ctftdispShowCellMenu(*r);
    if (index < 0 || r->tft.tftSelectedPage < 0)
      return;
    ui.script().choosePopupMenuItem(r->tft.cellItems[index]);
    os::ctftdispShowCellMenu(*r);
  }
  int itemAttr(int item, int attr) {
    int v = -1;
    GetMenuBarAttribute(r->tft.cellMenuBar, item, attr, &v);
    return v;
  }
  std::string cell(int column, int row) {
    char text[200] = "";
    GetTableCellVal(table, CTFTPAGES_MATRIX, Point{column, row}, text);
    return text;
  }
  int cellColour(int column, int row) {
    int c = -1;
    GetTableCellAttribute(table, CTFTPAGES_MATRIX, Point{column, row}, ATTR_TEXT_BGCOLOR, &c);
    return c;
  }
};

TEST_F(TftTable, TheTableShowsThePagesAndTheSelectedCell) {
  pages(*r, 3, {0});
  r->p.tftPages[1].pageFlags &= static_cast<std::uint16_t>(~os::kTftEnabled);
  r->p.tftPages[2].pageType = 4;
  std::strcpy(r->p.tftPages[2].title, "Zeiger");
  os::ctftdispSetMatrixToPanel(*r);
  int rows = 0, columns = 0;
  GetNumTableRows(table, CTFTPAGES_MATRIX, &rows);
  GetNumTableColumns(table, CTFTPAGES_MATRIX, &columns);
  EXPECT_EQ(columns, 3);
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(cell(1, 1), "---\r\n---\r\n---\r\n---");
  EXPECT_EQ(cell(2, 2), "VECTOR");
  EXPECT_EQ(cellColour(1, 1), 0xFFFFFF);
  EXPECT_EQ(cellColour(1, 2), 0xC0C0C0);
  SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{2, 2});
  os::ctftdispDisplaySelectedCell(*r);
  EXPECT_EQ(r->tft.tftSelectedPage, 2);
  char text[100] = "";
  GetCtrlVal(table, CTFTPAGES_STRTITLE, text);
  EXPECT_STREQ(text, "Zeiger");
  int visible = -1;
  GetCtrlAttribute(table, CTFTPAGES_PICTURERING, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
  GetCtrlAttribute(table, CTFTPAGES_STRMEAS1, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  // A free cell: nothing shown.
  SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{3, 2});
  os::ctftdispDisplaySelectedCell(*r);
  EXPECT_EQ(r->tft.tftSelectedPosition, 1);
  GetCtrlVal(table, CTFTPAGES_STRTITLE, text);
  EXPECT_STREQ(text, "...");

  // A selection shrinks to the corner opposite where it began.
  const struct { int column, row, wantColumn, wantRow; } corners[] = {{2, 1, 4, 3}, {4, 3, 2, 1}, {4, 1, 2, 3}};
  pages(*r, 12, {3, 7});
  os::ctftdispSetMatrixToPanel(*r);
  for (const auto &c : corners) {
    SetTableSelection(table, CTFTPAGES_MATRIX, Rect{1, 2, 3, 3});
    SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{c.column, c.row});
    os::ctftdispSetSingleCellSelection(*r);
    Point active{0, 0};
    GetActiveTableCell(table, CTFTPAGES_MATRIX, &active);
    EXPECT_EQ(active.x, c.wantColumn) << c.column << "," << c.row;
    EXPECT_EQ(active.y, c.wantRow) << c.column << "," << c.row;
  }
}

// The clear button empties the pages; the notebook closed, a save and a load of the set then
// give the same set (the cleared pages' cell codes do not wait for the load's check to go).
TEST_F(TftTable, AClearedTableSavedAndLoadedGivesTheSameSet) {
  os::ctftdispSetPagesDefaultValues(*r);
  os::ctftdispCheckLimits(*r);
  ASSERT_NE(r->p.tftPages[0].cellCodes[0], 0);
  ASSERT_EQ(ui.commit(table, CTFTPAGES_CLEAR), 0);
  int rows = -1;
  GetNumTableRows(table, CTFTPAGES_MATRIX, &rows);
  EXPECT_LE(rows, 1);
  os::configClose(*r, 0);
  std::vector<std::uint8_t> saved(1 << 16), loaded(1 << 16);
  ASSERT_GE(os::configGetParsFromPanel(*r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configSetParsToPanel(*r, saved.data(), os::kOwnVersion), 0);
  ASSERT_GE(os::configGetParsFromPanel(*r, loaded.data(), os::kOwnVersion), 0);
  std::string differing;
  for (std::size_t i = 0; i < saved.size(); ++i)
    if (saved[i] != loaded[i])
      differing += " @" + std::to_string(i);
  EXPECT_EQ(differing, "");
  for (const TftPage &page : r->p.tftPages)
    EXPECT_EQ(page.pageType, 0);
}

TEST_F(TftTable, TheCellMenuEditsThePageList) {
  // Empty list: only "new page" is enabled; it creates page 0.
  pages(*r, 0);
  os::ctftdispSetMatrixToPanel(*r);
  cellMenu(1, 1, -1);
  EXPECT_EQ(r->tft.tftSelectedPage, 0);
  EXPECT_EQ(itemAttr(r->tft.cellItems[0], ATTR_DIMMED), 1);
  EXPECT_EQ(itemAttr(r->tft.cellItems[1], ATTR_DIMMED), 0);
  EXPECT_EQ(itemAttr(r->tft.cellItems[3], ATTR_DIMMED), 1);
  cellMenu(1, 1, 1);
  EXPECT_EQ(os::ctftdispGetTableLength(*r), 2);
  EXPECT_EQ(r->tft.tftSelectedPage, 0);

  // Code 1 after a row's last page: only "new page", check marks of the page before.
  pages(*r, 3, {0});
  os::ctftdispSetMatrixToPanel(*r);
  cellMenu(2, 1, -1);
  EXPECT_EQ(itemAttr(r->tft.cellItems[2], ATTR_DIMMED), 1);
  EXPECT_EQ(itemAttr(r->tft.cellItems[2], ATTR_CHECKED), 1);
  EXPECT_EQ(itemAttr(r->tft.cellItems[4], ATTR_CHECKED), 1);
  cellMenu(2, 1, 1); // inserts at 1 with the row end moved to it
  EXPECT_THAT(titles(*r), ElementsAre("P0", "...", "P1", "P2"));
  EXPECT_EQ(r->tft.tftSelectedPage, 1);
  EXPECT_EQ(r->p.tftPages[1].pageFlags & os::kTftRowEnd, 1);
  // Code 2 below the last page: a new last page on a row of its own.
  os::ctftdispSetMatrixToPanel(*r);
  cellMenu(1, 3, 1);
  EXPECT_EQ(os::ctftdispGetTableLength(*r), 6);
  EXPECT_EQ(r->tft.tftSelectedPage, 4);
  EXPECT_EQ(os::ctftdispGetCellPosition(*r, 4, nullptr).row, 3);

  // Row end toggled: the next pages move into a new row.
  pages(*r, 3);
  os::ctftdispSetMatrixToPanel(*r);
  cellMenu(1, 1, 2);
  EXPECT_EQ(cell(1, 2), "---\r\n---\r\n---\r\n---");
  // Enabled toggled: the cell turns grey.
  cellMenu(1, 2, 4);
  EXPECT_EQ(cellColour(1, 2), 0xC0C0C0);
  // Delete: the loop entry naming the page goes, the start page moves.
  loop(*r, {1, 2});
  os::ctftdispSetDispIndex(*r, 2);
  cellMenu(1, 2, 3);
  EXPECT_EQ(loopOf(*r), loopWith({1}));
  EXPECT_EQ(os::ctftdispGetDispIndex(*r), 1);

  // A full table refuses a new page and says so; nothing is lost.
  pages(*r, 100, {9, 19, 29, 39, 49, 59, 69, 79, 89});
  os::ctftdispSetMatrixToPanel(*r);
  SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{1, 1});
  ui.script().dismissPopupMenu();
  os::ctftdispShowCellMenu(*r);
  ui.script().choosePopupMenuItem(r->tft.cellItems[1]).answerMessage();
  os::ctftdispShowCellMenu(*r);
  EXPECT_STREQ(r->p.tftPages[99].title, "P99");
  EXPECT_TRUE(ui.failures().empty());
  // A cell that stands for no page shows no menu; the menu made for it has every item but
  // delete dimmed and no check mark, whatever the pages' bits.
  pages(*r, 3, {0});
  for (int n = 0; n < 3; ++n)
    r->p.tftPages[n].pageFlags |= 2; // enabled; page 0 ends its row
  os::ctftdispSetMatrixToPanel(*r);
  // Cell (2, 3) lies in the row below the list, off its first column: no page, code 0.
  SetActiveTableCell(table, CTFTPAGES_MATRIX, Point{2, 3});
  os::ctftdispShowCellMenu(*r);
  EXPECT_EQ(r->tft.tftSelectedPage, -1);
  EXPECT_EQ(r->tft.tftActiveCell[0], 2);
  EXPECT_EQ(r->tft.tftActiveCell[1], 3);
  EXPECT_TRUE(ui.failures().empty()); // no popup menu was run
  const int dimmed[5] = {1, 1, 1, 0, 1};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_GT(r->tft.cellItems[i], 0);
    EXPECT_EQ(itemAttr(r->tft.cellItems[i], ATTR_DIMMED), dimmed[i]);
    EXPECT_EQ(itemAttr(r->tft.cellItems[i], ATTR_CHECKED), 0);
  }
}

TEST_F(TftTable, LoopAndPageChoiceMenus) {
  pages(*r, 5);
  r->p.tftPages[6].pageType = 1; // behind the end marker: not offered
  loop(*r, {0, 1, 2, 3, 4, 0});
  r->p.tftSettings.dispIndex = 0x0502;
  os::ctftdispSetConfigToPanel(*r);
  // Insert at 5, then dismiss the page choice: the entry stays empty and drops from the list.
  SetCtrlIndex(par, CTFTPAR_LOOPS, 5);
  ui.script().dismissPopupMenu();
  os::ctftdispShowLoopMenu(*r);
  ui.script().choosePopupMenuItem(r->tft.loopItems[1]).dismissPopupMenu();
  os::ctftdispShowLoopMenu(*r);
  EXPECT_EQ(loopOf(*r), loopWith({0, 1, 2, 3, 4, 255, 0}));
  int count = 0;
  GetNumListItems(par, CTFTPAR_LOOPS, &count);
  EXPECT_EQ(count, 7); // six used entries and "---"
  // The page choice lists the five pages and marks the start page; the start page keeps the
  // screen-saver byte.
  SetCtrlIndex(par, CTFTPAR_LOOPS, 0);
  ui.script().dismissPopupMenu();
  os::ctftdispShowLoopMatrixMenu(*r, 1);
  int items = 0;
  for (int id : r->tft.pageItems)
    items += id > 0;
  EXPECT_EQ(items, 5);
  int checked = -1;
  GetMenuBarAttribute(r->tft.pageMenuBar, r->tft.pageItems[2], ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  ui.script().choosePopupMenuItem(r->tft.pageItems[4]);
  os::ctftdispShowLoopMatrixMenu(*r, 1);
  EXPECT_EQ(r->p.tftSettings.dispIndex, 0x0504);
  // The loop variant assigns to the current entry.
  SetCtrlIndex(par, CTFTPAR_LOOPS, 1);
  ui.script().choosePopupMenuItem(r->tft.pageItems[3]);
  os::ctftdispShowLoopMatrixMenu(*r, 0);
  EXPECT_EQ(r->p.tftSettings.pageLoop[1], 3);
  EXPECT_TRUE(ui.failures().empty());
}

} // namespace
} // namespace ostratest

namespace ostratest {
namespace {

// The page popup opened from the cell menu, edited through its callback.
class TftPopup : public TftTable {
protected:
  int pop = 0;
  void openOn(int column, int row, int menuItem) {
    os::ctftdispSetMatrixToPanel(*r);
    cellMenu(column, row, menuItem);
    pop = r->panels[os::PNL_CDSPPAGE];
    ASSERT_GT(pop, 0);
  }
  int tabDimmed() {
    int d = -1;
    GetTabPageAttribute(r->panels[os::PNL_CCONF], CCONF_TAB, 14, ATTR_DIMMED, &d);
    return d;
  }
  std::string str(int control) {
    char text[200] = "";
    GetCtrlVal(pop, control, text);
    return text;
  }
  int visible(int control) {
    int v = -1;
    GetCtrlAttribute(pop, control, ATTR_VISIBLE, &v);
    return v;
  }
  // Row 1's menu: the item `index` of the menu that the button opens (learnt by a dismissal).
  void chooseRow1(const std::function<int()> &itemOf) {
    ui.script().dismissPopupMenu();
    ui.commit(pop, CDSPPAGE_LINE1);
    ui.script().choosePopupMenuItem(itemOf());
    ui.commit(pop, CDSPPAGE_LINE1);
  }
};

TEST_F(TftPopup, ANewPageIsEditedAndCancelPutsItBack) {
  hostWords()[577] = "Trend";
  hostWords()[358] = "Mean values";
  hostWords()[843] = "Power means";
  hostWords()[763] = "Standard page";
  pages(*r, 2);
  openOn(1, 1, 1); // new page before page 0
  EXPECT_EQ(tabDimmed(), 1);
  // The type ring relabelled by index, values kept.
  char label[100] = "";
  unsigned short value = 0;
  GetLabelFromIndex(pop, CDSPPAGE_MODE, 2, label);
  GetValueFromIndex(pop, CDSPPAGE_MODE, 2, &value);
  EXPECT_STREQ(label, "Trend, Power means");
  EXPECT_EQ(value, 3);
  GetLabelFromIndex(pop, CDSPPAGE_MODE, 0, label);
  EXPECT_STREQ(label, "Standard page");
  EXPECT_EQ(str(CDSPPAGE_TAG), "...");
  unsigned short type = 0;
  GetCtrlVal(pop, CDSPPAGE_MODE, &type);
  EXPECT_EQ(type, 1);
  int enabled = -1;
  GetCtrlVal(pop, CDSPPAGE_ENABLED, &enabled);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(visible(CDSPPAGE_LINE4), 1);
  // Type trend: rows cleared, row 1 the trend of PIN, rows 2-4 and the picture hidden.
  ASSERT_EQ(ui.setValue(pop, CDSPPAGE_MODE, 3), 0);
  EXPECT_EQ(r->p.tftPages[0].cellCodes[0], 0x0D00);
  EXPECT_EQ(str(CDSPPAGE_STRLINE1), "Trend, Mean values (PIN)");
  EXPECT_EQ(visible(CDSPPAGE_LINE2), 0);
  EXPECT_EQ(visible(CDSPPAGE_PICTURERING), 0);
  // Cancel puts all 64 bytes back; the inserted page stays.
  const TftPage before = r->tft.tftPageBackup;
  ui.commit(pop, CDSPPAGE_CANCEL);
  EXPECT_EQ(0, std::memcmp(&r->p.tftPages[0], &before, sizeof before));
  EXPECT_EQ(os::ctftdispGetTableLength(*r), 4);
  EXPECT_EQ(tabDimmed(), 0);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(TftPopup, RowMenusTitleAndEnabledSwitch) {
  pages(*r, 3);
  r->p.tftPages[1].pageType = 2;
  r->p.tftPages[2].pageType = 7;
  r->p.tftPages[2].cellCodes[2] = 0x0B08;
  openOn(2, 1, 0); // edit page 1 (harmonics)
  // "Max(current)" in the odd submenu.
  chooseRow1([&] { return r->tft.harmItems[7][0]; });
  EXPECT_EQ(r->p.tftPages[1].cellCodes[0], 0x2B01);
  EXPECT_EQ(os::ctftdispGetCellString(*r, 1, false), "HARMONICS\r\nMAX(HO(I))");
  // 45 ASCII characters keep 39; the enabled switch off turns the cell grey after OK.
  ResetTextBox(pop, CDSPPAGE_TAG, std::string(45, 'x').c_str());
  SetCtrlVal(pop, CDSPPAGE_ENABLED, 0);
  ui.commit(pop, CDSPPAGE_OK);
  EXPECT_EQ(std::string(r->p.tftPages[1].title), std::string(39, 'x'));
  EXPECT_EQ(cellColour(2, 1), 0xC0C0C0);

  // The minimum power factor page edits row 1 only.
  openOn(3, 1, 0);
  EXPECT_EQ(visible(CDSPPAGE_LINE2), 0);
  chooseRow1([&] { return r->tft.powerItems[1][0]; });
  EXPECT_EQ(r->p.tftPages[2].cellCodes[0], 0x0B08);
  EXPECT_EQ(r->p.tftPages[2].cellCodes[2], 0x0B08);
  // A dismissed menu leaves the row.
  ui.script().dismissPopupMenu();
  ui.commit(pop, CDSPPAGE_LINE1);
  EXPECT_EQ(r->p.tftPages[2].cellCodes[0], 0x0B08);
  ui.commit(pop, CDSPPAGE_OK);
  EXPECT_TRUE(ui.failures().empty());
}

// The id of an item of the bar that opens a submenu: it carries no code.
int submenuHead(int bar) {
  for (int id = 1; id < 5000; ++id) {
    int sub = 0;
    if (GetMenuBarAttribute(bar, id, ATTR_SUBMENU_ID, &sub) >= 0 && sub > 0)
      return id;
  }
  return 0;
}

TEST_F(TftPopup, StandardRowsChooseFromTheTftQuantityMenu) {
  for (int w : {124, 199, 200, 203, 231, 358, 362, 545, 621, 675, 699, 718, 796, 843})
    hostWords()[w] = "W" + std::to_string(w);
  pages(*r, 1);
  r->p.tftPages[0].cellCodes[0] = 0x0101;
  openOn(1, 1, 0);
  const auto itemOf = [&](int code) {
    for (const auto &[id, c] : r->displayState.menus.items)
      if (c == code)
        return id;
    return 0;
  };
  // Row 2 opens the TFT variant: maxima of group 0x3C instead of the LED's, no harmonics.
  ui.script().dismissPopupMenu();
  ui.commit(pop, CDSPPAGE_LINE2);
  ASSERT_GT(itemOf(0x3C01), 0);
  EXPECT_EQ(itemOf(0x0401), 0);
  EXPECT_EQ(itemOf(0x2200), 0);
  // A group-0x3C choice stores its pair of device codes; the other rows stay.
  ui.script().choosePopupMenuItem(itemOf(0x3C01));
  ui.commit(pop, CDSPPAGE_LINE2);
  EXPECT_THAT(r->p.tftPages[0].cellCodes, ElementsAre(0x0101, 0, 0x0401, 0x0421, 0, 0, 0, 0));
  // Opened again, the row's code is checked; a plain code clears the second word.
  ui.script().dismissPopupMenu();
  ui.commit(pop, CDSPPAGE_LINE2);
  int checked = -1;
  GetMenuBarAttribute(r->displayState.menus.quantityBar, itemOf(0x3C01), ATTR_CHECKED, &checked);
  EXPECT_EQ(checked, 1);
  ui.script().choosePopupMenuItem(itemOf(0x0111));
  ui.commit(pop, CDSPPAGE_LINE2);
  EXPECT_THAT(r->p.tftPages[0].cellCodes, ElementsAre(0x0101, 0, 0x0111, 0, 0, 0, 0, 0));
  // An item that holds no code (a submenu's head) is no choice: the row stays.
  ui.script().dismissPopupMenu();
  ui.commit(pop, CDSPPAGE_LINE1);
  ui.script().choosePopupMenuItem(submenuHead(r->displayState.menus.quantityBar));
  ui.commit(pop, CDSPPAGE_LINE1);
  EXPECT_EQ(r->p.tftPages[0].cellCodes[0], 0x0101);
  // The none entry empties the row.
  ui.script().choosePopupMenuItem(r->displayState.menus.noneItem);
  ui.commit(pop, CDSPPAGE_LINE1);
  EXPECT_EQ(r->p.tftPages[0].cellCodes[0], 0);
  ui.commit(pop, CDSPPAGE_OK);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(TftPopup, AnItemNoEntryHoldsLeavesTheRow) {
  pages(*r, 1);
  r->p.tftPages[0].pageType = 2;
  r->p.tftPages[0].cellCodes[0] = 0x2200;
  openOn(1, 1, 0);
  ui.script().dismissPopupMenu();
  ui.commit(pop, CDSPPAGE_LINE1);
  const int head = submenuHead(r->tft.harmMenuBar);
  ASSERT_GT(head, 0);
  ui.script().choosePopupMenuItem(head);
  ui.commit(pop, CDSPPAGE_LINE1);
  EXPECT_EQ(r->p.tftPages[0].cellCodes[0], 0x2200);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(TftPopup, CzechTitlesConvertThroughTheCentralEuropeanPage) {
  pages(*r, 1);
  r->p.tftSettings.displayLanguage = 6;
  std::strcpy(r->p.tftPages[0].title, "Nap\xC4\x9Bt\xC3\xAD"); // "Napětí" in UTF-8
  openOn(1, 1, 0);
  EXPECT_EQ(str(CDSPPAGE_TAG), "Nap\xEC"
                               "t\xED"); // Windows-1250
  ui.commit(pop, CDSPPAGE_OK);
  EXPECT_STREQ(r->p.tftPages[0].title, "Nap\xC4\x9Bt\xC3\xAD");
}

} // namespace
} // namespace ostratest
