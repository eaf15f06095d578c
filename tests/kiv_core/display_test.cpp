// The display settings of a Kiv device: the parameter-set groups by version, the device
// transfer (gate, order, a failure on the way, the registers behind the image), the parameter
// texts, the value lists, the checks (ranges, configuration, each display's own reference
// network form, the language an older display cannot show), the display page CDISPLAY
// through its callback, and the panel as built.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/panels/panels.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

std::uint8_t *imageOf(kv::KivDisplaySettings &d) { return reinterpret_cast<std::uint8_t *>(&d); }

// The words the display texts name.
void displayWords() {
  for (auto [n, w] : std::initializer_list<std::pair<int, const char *>>{
           {1, "Sprache"},          {3, "Deutsch"},       {4, "Englisch"},
           {5, "Franz\xF6sisch"},   {6, "Italienisch"},   {7, "Spanisch"},
           {8, "Holl\xE4ndisch"},   {909, "Russisch"},    {59, "aktiviert"},
           {60, "deaktivieren"},    {120, "Alarme"},      {124, "---"},
           {358, "Mittelwerte"},    {362, "Z\xE4hler"},   {630, "Modultyp"},
           {699, "Extremwerte"},    {745, "klein"},       {746, "gross"},
           {747, "Netzgr\xF6ssen"}, {748, "einstellbar"}, {763, "benutzerdefiniert"},
           {698, "Ortszeit"}})
    hostWords()[n] = w;
}

// The host's language service with the display words.
class DisplayTexts : public Core {};

// A record without pages: network form 4, both displays fitted.
struct Record {
  kv::DeviceConfig r;
  Record() {
    kv::configSetDefaultPars(&r, nullptr);
    r.p.meas.netForm = 4;
    for (kv::KivDisplaySettings &d : r.p.displays.display)
      d.netzform = 4;
  }
  kv::KivDisplaySettings &d(int display = 1) { return r.p.displays.display[display - 1]; }
  std::string text(int parameter, int sub, int display = 0) {
    std::vector<char> t(kv::kKivParamTextBytes, 'x');
    kv::cdisplayGetParamValue(&r, parameter, sub, t.data(), display);
    return t.data();
  }
};

TEST(DisplayRecord, AnOldSetCarriesDisplay1AndANewOneBothWithoutByte53) {
  Record a;
  for (int k = 0; k < kv::kDisplayImageBytes; ++k) {
    imageOf(a.d(1))[k] = static_cast<std::uint8_t>(k + 1);
    imageOf(a.d(2))[k] = static_cast<std::uint8_t>(200 - k);
  }
  std::vector<char> block(2 * kv::kDisplayRowBytes, '\xEE');
  kv::cdisplaySetParsToBuffer(&a.r, block.data(), 1.16f);
  EXPECT_EQ(static_cast<unsigned char>(block[52]), 53);
  EXPECT_EQ(static_cast<unsigned char>(block[53]), 55); // image byte 54
  EXPECT_EQ(std::vector<char>(block.begin() + kv::kDisplayRowBytes, block.end()),
            std::vector<char>(kv::kDisplayRowBytes, '\xEE'));
  Record b;
  const kv::KivDisplaySettings second = b.d(2);
  b.r.p.meas.netForm = 5;
  kv::cdisplayGetParsFromBuffer(&b.r, block.data(), 1.16f);
  EXPECT_EQ(std::memcmp(&b.d(2), &second, sizeof second), 0);
  EXPECT_EQ(b.d(1).language, 1);
  EXPECT_EQ(b.d(1).netzform, 5); // the reference follows the record's network form

  // Version 1.34: both displays, every byte but pad53, which keeps the receiving record's.
  kv::cdisplaySetParsToBuffer(&a.r, block.data(), kv::kOwnVersion);
  Record c;
  c.d(1).pad53 = 0x77;
  c.d(2).pad53 = 0x78;
  c.d(2).windowIndex = 7;
  kv::cdisplayGetParsFromBuffer(&c.r, block.data(), kv::kOwnVersion);
  for (int d = 1; d <= 2; ++d)
    for (int k = 0; k < kv::kDisplayImageBytes; ++k) {
      if (k != kv::kDisplayGapByte) {
        EXPECT_EQ(imageOf(c.d(d))[k], imageOf(a.d(d))[k]) << d << " " << k;
      }
    }
  EXPECT_EQ(c.d(1).pad53, 0x77);
  EXPECT_EQ(c.d(2).pad53, 0x78);
  EXPECT_EQ(c.d(2).windowIndex, 7);
}

TEST_F(DisplayTexts, ParameterTexts) {
  displayWords();
  Record a;
  kv::KivDisplaySettings &d = a.d(1);
  d.contrast = 31;
  d.bright = 100;
  d.refRate = 25;
  d.utc = -90;
  d.prefIndex = 1;
  d.language = 4;
  d.vorzFlag = 1;
  d.remainTime = 4;
  d.letterSize[1] = kv::kLetterLarge;
  d.letterSize[2] = 36;
  const struct {
    int parameter, sub;
    std::string text;
  } cases[] = {{0, -1, ""},          {1, 0, "Spanisch"},     {2, 0, "5"},      {3, 0, "5"},   {4, 0, "2.5 s"},
               {5, 0, "aktiviert"},  {6, 0, "deaktivieren"}, {7, 0, "-1.5 h"}, {8, 0, "4 s"}, {9, 0, "30 s"},
               {10, 2, "---------"}, {10, 20, ""},           {12, 0, ""},      {14, 0, "2"},  {15, 1, "gross"},
               {15, 2, "klein"},     {17, -1, ""},           {26, 0, ""},      {-1, 0, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(a.text(c.parameter, c.sub), c.text) << c.parameter << " " << c.sub;
  std::string windows;
  for (int w = 0; w < 20; ++w)
    windows += (w ? ", " : "") + std::string("---------");
  EXPECT_EQ(a.text(10, -1), windows);
  d.language = 9;
  EXPECT_EQ(a.text(1, 0), "");
  // The contents of the windows: a type without a list adds nothing between its separators,
  // an empty user page nothing, user page 3 its text.
  std::memset(d.actWin, kv::kWinNone, sizeof d.actWin);
  d.actWin[0] = kv::kWinMeters;
  d.measVals[0] = 1;
  d.actWin[1] = 31;
  d.actWin[2] = kv::kWinUser;
  d.measVals[2] = 5;
  d.actWin[3] = kv::kWinUser;
  d.measVals[3] = 3;
  d.zeile[3][0] = {1, 2};
  d.actWin[4] = kv::kWinLarge;
  d.measVals[4] = 0;
  const std::string contents = a.text(11, -1);
  EXPECT_EQ(contents.substr(0, 14), "Pout, , ,  4: ");
  EXPECT_NE(contents.find(", "
                          "    U1N,    U2N,    U3N, -----"),
            std::string::npos)
      << "[" << contents << "]";
  EXPECT_EQ(a.text(11, 1), "");
  // The user pages: ten elements, the empty ones add nothing.
  const std::string pages = a.text(16, -1);
  EXPECT_EQ(pages.substr(0, 9), ", , ,  4:");
  EXPECT_EQ(std::count(pages.begin(), pages.end(), ':'), 1);
  // Without the host's language service the word texts stay empty.
  hostWords().clear();
  EXPECT_EQ(a.text(10, 2), "");
  EXPECT_EQ(a.text(15, -1), "");
  EXPECT_EQ(a.text(5, 0), "");
}

TEST(DisplayLists, EntryTextsByNetworkFormGroup) {
  Record a;
  const auto meas = [&](int form, int entry, int three) {
    a.r.p.meas.netForm = static_cast<std::uint8_t>(form);
    char t[kv::kDisplayEntryTextBytes] = "untouched";
    kv::cdisplayGetMeasString(&a.r, entry, three, t);
    return std::string(t);
  };
  const auto minmax = [&](int form, int entry) {
    a.r.p.meas.netForm = static_cast<std::uint8_t>(form);
    char t[kv::kDisplayEntryTextBytes] = "untouched";
    kv::cdisplayGetMinMaxString(&a.r, entry, t);
    return std::string(t);
  };
  EXPECT_EQ(meas(4, 0, 1), "    U1N,    U2N,    U3N");
  EXPECT_EQ(meas(1, 1, 1), "      I,     IB,      -");
  EXPECT_EQ(meas(20, 0, 0), "    U1N,    U2N,    U3N,   U12,   U23,   U31");
  EXPECT_EQ(meas(33, 2, 0), "THD.U12,THD.U23,THD.U31, TDD.I,     F,     -");
  EXPECT_EQ(meas(19, 1, 0), "    IB1,    IB2,    IB3,     P,     Q,     S");
  EXPECT_EQ(meas(4, 16, 1), "untouched");
  EXPECT_EQ(meas(6, 0, 1), "untouched");
  EXPECT_EQ(minmax(49, 0), "        U12max,        U23max,    U31max");
  EXPECT_EQ(minmax(1, 4), "PFmin( in,ind),QFmin( in,cap),         -");
  EXPECT_EQ(minmax(5, 2), "         I1max,        I2max,      INmax");
  EXPECT_EQ(minmax(0, 1), "          Pmax,          Qmax,         S");
  EXPECT_EQ(minmax(0, 6), "untouched");
  // The list lengths of the groups: three per entry, six per entry, extreme values.
  const struct {
    int form, three, six, extreme;
  } lengths[] = {{0, 4, 2, 6},  {2, 4, 2, 6},   {1, 6, 3, 8},   {17, 6, 3, 8},   {33, 6, 3, 8},  {49, 6, 3, 8},
                 {3, 8, 4, 10}, {19, 8, 4, 10}, {4, 16, 8, 16}, {20, 16, 8, 16}, {5, 12, 6, 12}, {6, 0, 0, 0}};
  for (const auto &l : lengths) {
    EXPECT_EQ(kv::cdisplayMeasCount(l.form, 1), l.three) << l.form;
    EXPECT_EQ(kv::cdisplayMeasCount(l.form, 0), l.six) << l.form;
    EXPECT_EQ(kv::cdisplayMinMaxCount(l.form), l.extreme) << l.form;
  }
  char t[kv::kDisplayEntryTextBytes] = "";
  kv::cdisplayGetMeanString(&a.r, 60, t);
  EXPECT_STREQ(t, "-----");
}

// ---- checks ----

TEST(DisplayChecks, EverySettingBackInItsRange) {
  Record a;
  kv::KivDisplaySettings &d = a.d(2);
  d.bright = 70;
  d.contrast = 20;
  d.utc = -900;
  d.refRate = 0;
  d.backTime = 5;
  d.remainTime = 11;
  d.prefIndex = 25;
  d.language = 9;
  d.letterSize[4] = 36;
  kv::cdisplayCheckLimits(&a.r, 2);
  EXPECT_EQ((std::vector<int>{d.bright, d.contrast, d.utc, d.refRate, d.backTime, d.remainTime, d.prefIndex, d.language,
                              d.letterSize[4]}),
            (std::vector<int>{75, 21, -840, 4, 10, 10, 19, 6, 38}));
  d.bright = 130;
  d.contrast = 42;
  kv::cdisplayCheckLimits(&a.r, 2);
  EXPECT_EQ(d.bright, 125);
  EXPECT_EQ(d.contrast, 41);
  EXPECT_EQ(a.d(1).refRate, 100); // display 1 not checked yet: its delivery value
  a.r.page.displayIndex = 0;
  kv::cdisplayCheckLimits(&a.r, 0); // the one being edited
  EXPECT_EQ(a.d(1).refRate, 50);
}

TEST(DisplayChecks, WindowContentsFollowTheConfiguration) {
  Record a;
  kv::KivDisplaySettings &d = a.d(1);
  const struct {
    int type, content, wantType, wantContent;
  } cases[] = {{28, 255, 28, 0}, {28, 5, 28, 5},    {29, 7, 29, 0},    {29, 4, 29, 4},   {30, 3, 30, 255},
               {30, 60, 30, 60}, {11, 4, 11, 255},  {37, 2, 255, 255}, {38, 8, 38, 255}, {38, 7, 38, 7},
               {35, 15, 35, 15}, {36, 16, 36, 255}, {39, 2, 39, 255}};
  for (int w = 0; w < 13; ++w) {
    d.actWin[w] = static_cast<std::uint8_t>(cases[w].type);
    d.measVals[w] = static_cast<std::uint8_t>(cases[w].content);
  }
  d.prefIndex = 7; // the window of type 37
  d.vorzFlag = 1;
  a.r.p.mean.group[1].type[3] = 1; // mean entry 15 set: a mean window on 15 stays
  d.actWin[13] = kv::kWinMeans;
  d.measVals[13] = 15;
  kv::cdisplayCheckLimits(&a.r, 1);
  for (int w = 0; w < 13; ++w) {
    EXPECT_EQ(d.actWin[w], cases[w].wantType) << w;
    EXPECT_EQ(d.measVals[w], cases[w].wantContent) << w;
  }
  EXPECT_EQ(d.vorzFlag, 0);
  EXPECT_EQ(d.measVals[13], 15);
  // A user page whose only line the network form lacks is emptied, and the window showing it
  // loses it in the same pass.
  a.r.p.meas.netForm = 0;
  for (kv::KivDisplaySettings &s : a.r.p.displays.display)
    s.netzform = 0;
  d.zeile[2][0] = {1, 4}; // U3N: none on a single-phase network
  d.zeile[4][0] = {1, 0};
  d.actWin[0] = kv::kWinUser;
  d.measVals[0] = 2;
  d.actWin[1] = kv::kWinUser;
  d.measVals[1] = 4;
  kv::cdisplayCheckLimits(&a.r, 1);
  EXPECT_EQ(d.zeile[2][0].type, 0);
  EXPECT_EQ(d.zeile[2][0].offset, 0);
  EXPECT_EQ(d.measVals[0], 255);
  EXPECT_EQ(d.measVals[1], 4);
}

// The selections of both displays' measured-value and extreme-value windows after a change of
// the network form's group: each display judged by its own reference, every such window of
// it cleared in the same pass.
TEST(DisplayChecks, AGroupChangeClearsEveryMeasuredValueWindowOfEachDisplay) {
  Record a;
  for (kv::KivDisplaySettings &d : a.r.p.displays.display) {
    d.actWin[0] = kv::kWinLarge;
    d.measVals[0] = 1;
    d.actWin[1] = kv::kWinSmall;
    d.measVals[1] = 1;
    d.actWin[2] = kv::kWinMinMax;
    d.measVals[2] = 1;
    d.actWin[3] = kv::kWinMeters;
    d.measVals[3] = 2;
  }
  a.d(1).netzform = 1;     // display 1's settings were made under network form 1 (group B)
  a.r.p.meas.netForm = 20; // group D, as display 2's reference (4)
  kv::cdisplayCheckLimits(&a.r, 1);
  kv::cdisplayCheckLimits(&a.r, 2);
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(a.d(1).measVals[w], 255) << w;
    EXPECT_EQ(a.d(2).measVals[w], 1) << w;
  }
  EXPECT_EQ(a.d(1).measVals[3], 2);
  EXPECT_EQ(a.d(1).netzform, 20);
  // The next pass judges the new selections by the current group.
  a.d(1).measVals[0] = 3;
  kv::cdisplayCheckLimits(&a.r, 1);
  EXPECT_EQ(a.d(1).measVals[0], 3);
}

TEST(DisplayChecks, DisplayTypeOfTheEditedIndex) {
  Record a;
  for (auto [index, type] : {std::pair{0, 1}, {1, 2}, {5, 0}, {-1, 0}}) {
    a.r.page.displayIndex = index;
    EXPECT_EQ(kv::cdisplayGetDisplayType(&a.r), type) << index;
  }
}

// ---- the page ----

class DisplayPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int pages[2] = {};
  void SetUp() override {
    Core::SetUp();
    displayWords();
    device().fullProfile(5);
    device().reg(2200) = 4;
    kv::KivDisplaySettings fresh;
    kv::cdisplaySetDefaults(fresh);
    device().set(4401, &fresh, kv::kDisplayImageBytes);
    device().set(4601, &fresh, kv::kDisplayImageBytes);
    r = &addDevice(5);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    pages[0] = r->notebook.display[0];
    pages[1] = r->notebook.display[1];
    ASSERT_GT(pages[0], 0);
    ASSERT_GT(pages[1], 0);
  }
  kv::KivDisplaySettings &d(int display = 1) { return r->p.displays.display[display - 1]; }
  void commit(int control, int display = 1) {
    kv::cmCDISPLAY(pages[display - 1], control, EVENT_COMMIT, nullptr, 0, 0);
  }
  template <class T> void set(int control, T v, int display = 1) {
    SetCtrlVal(pages[display - 1], control, v);
    commit(control, display);
  }
  int val(int control, int display = 1) const {
    int v = 0;
    GetCtrlVal(pages[display - 1], control, &v);
    return v;
  }
  Strings items(int control, int display = 1) const {
    const int p = pages[display - 1];
    int n = 0;
    GetNumListItems(p, control, &n);
    Strings out;
    for (int i = 0; i < n; ++i) {
      std::string label;
      GetLabelFromIndex(p, control, i, &label);
      int v = 0;
      GetValueFromIndex(p, control, i, &v);
      out.push_back(label + "=" + std::to_string(v));
    }
    return out;
  }
};

TEST_F(DisplayPage, NavigationStaysWithinTheWindowsAndUserPagesAndTakesNothingElse) {
  EXPECT_EQ(d().refRate, 50); // the delivery value repaired at the read
  set(CDISPLAY_WINDOWINDEX, 20);
  commit(CDISPLAY_NEXTWIN);
  EXPECT_EQ(val(CDISPLAY_WINDOWINDEX), 20);
  commit(CDISPLAY_PREVUSER);
  EXPECT_EQ(val(CDISPLAY_USERPAGEINDEX), 1);
  set(CDISPLAY_USERPAGEINDEX, 32);
  EXPECT_EQ(val(CDISPLAY_USERPAGEINDEX), 10);
  set(CDISPLAY_WINDOWINDEX, 32);
  EXPECT_EQ(val(CDISPLAY_WINDOWINDEX), 20);
  // A brightness moved on the page is not taken by a navigation event.
  SetCtrlVal(pages[0], CDISPLAY_BRIGHT, 9);
  commit(CDISPLAY_PREVWIN);
  EXPECT_EQ(d().bright, 100);
  EXPECT_EQ(val(CDISPLAY_WINDOWINDEX), 19);
  EXPECT_EQ(val(CDISPLAY_BRIGHT), 5);
}

TEST_F(DisplayPage, PreferredWindowAndRotationExcludeEachOther) {
  // The preferred window (window 1) shows the meters: a window of no type is preferred by none.
  d().actWin[0] = kv::kWinMeters;
  kv::cdisplaySetConfigToPanel(r, 1);
  set(CDISPLAY_VORZFLAG, 1);
  EXPECT_EQ(d().vorzFlag, 1);
  set(CDISPLAY_ROTACTIVE, 1);
  EXPECT_EQ(d().rotActive, 1);
  EXPECT_EQ(d().vorzFlag, 0);
  EXPECT_EQ(val(CDISPLAY_VORZFLAG), 0);
  set(CDISPLAY_VORZFLAG, 1);
  EXPECT_EQ(d().rotActive, 0);
  EXPECT_EQ(val(CDISPLAY_ROTACTIVE), 0);
  set(CDISPLAY_VORZFLAG, 0);
  EXPECT_EQ(d().rotActive, 0); // switching one off leaves the other
}

TEST_F(DisplayPage, ConversionsAndANewWindowType) {
  set(CDISPLAY_UTC, -5.5f);
  EXPECT_EQ(d().utc, -330);
  set(CDISPLAY_UTC, 12.0f);
  EXPECT_EQ(d().utc, 720);
  set(CDISPLAY_REFRATE, 0.7f);
  EXPECT_EQ(d().refRate, 7);
  set(CDISPLAY_BRIGHT, 2);
  EXPECT_EQ(d().bright, 85);
  set(CDISPLAY_CONTRAST, 10);
  EXPECT_EQ(d().contrast, 41);
  set(CDISPLAY_PREFINDEX, 20);
  EXPECT_EQ(d().prefIndex, 19);
  set(CDISPLAY_ZEILE3, 1004);
  EXPECT_EQ(d().zeile[0][2].type, 1);
  EXPECT_EQ(d().zeile[0][2].offset, 4);
  EXPECT_EQ(val(CDISPLAY_ZEILE3), 1004);
  // Window 3 becomes a small-letter window: it starts with the list's first entry.
  set(CDISPLAY_WINDOWINDEX, 3);
  SetCtrlVal(pages[0], CDISPLAY_MEASVALS, 255);
  set(CDISPLAY_ACTWIN, static_cast<int>(kv::kWinSmall));
  EXPECT_EQ(d().actWin[2], kv::kWinSmall);
  EXPECT_EQ(d().measVals[2], 0);
  EXPECT_EQ(items(CDISPLAY_MEASVALS).size(), 9u);
  std::string caption;
  GetCtrlVal(pages[0], CDISPLAY_STRMEASVALS2, &caption);
  EXPECT_EQ(caption, "Netzgr\xF6ssen");
  // Letter size 35 hides lines 4-6.
  set(CDISPLAY_LETTERSIZE, static_cast<int>(kv::kLetterLarge));
  int visible = 1;
  GetCtrlAttribute(pages[0], CDISPLAY_ZEILE4, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
}

TEST_F(DisplayPage, ContentListsOfTheWindowTypes) {
  const auto listOf = [&](int type) {
    d().actWin[0] = static_cast<std::uint8_t>(type);
    d().windowIndex = 0;
    kv::cdisplaySetConfigToPanel(r, 1);
    return items(CDISPLAY_MEASVALS);
  };
  EXPECT_EQ(listOf(kv::kWinNone), Strings{"------------=255"});
  EXPECT_EQ(listOf(kv::kWinMeters).front(), "Pin =0");
  EXPECT_EQ(listOf(kv::kWinMeters).size(), 7u);
  for (kv::KivMeanGroup &g : r->p.mean.group) {
    std::fill(std::begin(g.type), std::end(g.type), 0);
    std::fill(std::begin(g.offset), std::end(g.offset), 0);
  }
  EXPECT_EQ(listOf(kv::kWinMeans), Strings{"------------=255"});
  r->p.mean.group[1].type[3] = 1;
  r->p.mean.group[1].offset[3] = 2;
  const Strings means = listOf(kv::kWinMeans);
  ASSERT_EQ(means.size(), 3u);
  EXPECT_EQ(means[0].substr(0, 4), "t2: ");
  EXPECT_NE(means[0].find("=15"), std::string::npos);
  EXPECT_NE(means[1].find(" (Min/Max)=39"), std::string::npos);
  EXPECT_EQ(means[2], "----------=255");
  EXPECT_EQ(listOf(kv::kWinUser), Strings{"------------=255"});
  d().zeile[0][0] = {1, 2};
  d().zeile[7][5] = {1, 4};
  d().zeile[9][1] = {1, 6};
  const Strings user = listOf(kv::kWinUser);
  ASSERT_EQ(user.size(), 4u);
  EXPECT_EQ(user[0].substr(0, 4), " 1: ");
  EXPECT_EQ(user[1].substr(0, 4), " 8: ");
  EXPECT_EQ(user[2].substr(0, 4), "10: ");
  EXPECT_EQ(user[3], "----------=255");
  // Type 37 is no window type: the check turns it into none.
  d().actWin[0] = 37;
  kv::cdisplaySetConfigToPanel(r, 1);
  EXPECT_EQ(d().actWin[0], kv::kWinNone);
  // The line catalogue: the empty line first, no dashes, unbalance values under their own codes.
  const Strings lines = items(CDISPLAY_ZEILE1);
  EXPECT_EQ(lines.front().substr(lines.front().size() - 2), "=0");
  for (const std::string &l : lines)
    EXPECT_EQ(l.find("----------"), std::string::npos) << l;
  EXPECT_NE(std::find_if(lines.begin(), lines.end(), [](const std::string &l) { return l.ends_with("=2001"); }),
            lines.end());
}

TEST_F(DisplayPage, TheIoListNamesTheFittedSlots) {
  r->p.ident.moduleType[0] = 0;
  r->p.ident.moduleType[2] = 0;
  d().actWin[0] = kv::kWinIo;
  d().measVals[0] = 4;
  kv::cdisplaySetConfigToPanel(r, 1);
  EXPECT_EQ(items(CDISPLAY_MEASVALS), (Strings{"I/O  2=1", "I/O  4=3", "Relais=4", "----------=255"}));
  EXPECT_EQ(val(CDISPLAY_MEASVALS), 4);
}

TEST_F(DisplayPage, LanguagesByDisplayFirmwareAndTheWriteCheck) {
  EXPECT_EQ(items(CDISPLAY_LANGUAGE).size(), 7u); // firmware 1.02
  r->p.ident.versions[8] = 257;                   // display 2: 1.01
  d(2).language = 2;
  kv::cdisplaySetConfigToPanel(r, 2);
  EXPECT_EQ(items(CDISPLAY_LANGUAGE, 2), (Strings{"Englisch=0", "Deutsch=1", "2=2"}));
  EXPECT_EQ(kv::cdisplayCheckValidity(r, 2), kv::kErrDisplayLanguage);
  int colour = 0;
  GetCtrlAttribute(pages[1], CDISPLAY_LANGUAGE, ATTR_TEXT_COLOR, &colour);
  EXPECT_EQ(colour, 0xFF0000);
  // The write is refused before any block.
  device().takeLog();
  EXPECT_EQ(kv::configWriteParsToDevice(r), kv::kErrDisplayLanguage);
  for (const std::string &l : device().takeLog())
    EXPECT_TRUE(l[0] == 'R' || l == "W 2121 1") << l; // reads and the login register only
  d(2).language = 1;
  EXPECT_EQ(kv::cdisplayCheckValidity(r, 2), 0);
  GetCtrlAttribute(pages[1], CDISPLAY_LANGUAGE, ATTR_TEXT_COLOR, &colour);
  EXPECT_EQ(colour, 0);
  d(1).language = 6;
  EXPECT_EQ(kv::cdisplayCheckValidity(r, 1), 0);
  r->p.ident.versions[8] = 0; // absent: never blocks
  d(2).language = 5;
  EXPECT_EQ(kv::cdisplayCheckValidity(r, 2), 0);
  // The device-information page dims the display's version fields.
  kv::cdisplaySetConfigToPanel(r, 2);
  int dimmed = 0;
  GetCtrlAttribute(r->notebook.cdevinfo, CDEVINFO_VERDISP2, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  GetCtrlAttribute(r->notebook.cdevinfo, CDEVINFO_VERDISP1, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
}

// A write that stops after the take of the pages, before any block, leaves the display pages
// showing the set as the take left it.
TEST_F(DisplayPage, AWriteRefusedAfterTheTakeLeavesThePagesShowingTheTakenSet) {
  d().zeile[0][0] = {1, 2};
  d(2).zeile[0][1] = {1, 4};
  device().reg(1) = 0x4141; // another device's fitting
  EXPECT_EQ(kv::configWriteParsToDevice(r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_EQ(val(CDISPLAY_ZEILE1), 1002);
  EXPECT_EQ(val(CDISPLAY_ZEILE2, 2), 1004);
}

TEST_F(DisplayPage, EachPageEditsItsOwnDisplay) {
  set(CDISPLAY_BRIGHT, 8, 2);
  EXPECT_EQ(r->page.displayIndex, 1);
  EXPECT_EQ(d(2).bright, 115);
  EXPECT_EQ(d(1).bright, 100);
  set(CDISPLAY_BRIGHT, 1, 1);
  EXPECT_EQ(r->page.displayIndex, 0);
  EXPECT_EQ(d(1).bright, 80);
  EXPECT_EQ(d(2).bright, 115);
}

TEST_F(DisplayPage, HelpAndRelabelling) {
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int control, topic;
  } cases[] = {{CDISPLAY_PREFINDEX, 1621}, {CDISPLAY_STRLANGUAGE, 1622}, {CDISPLAY_UTC, 1623},
               {CDISPLAY_STRRATE, 1624},   {CDISPLAY_AUTOSCALLE, 1625},  {CDISPLAY_CONTRAST, 1626},
               {CDISPLAY_MEASVALS, 1627},  {CDISPLAY_BACKTIME, 1628},    {CDISPLAY_ZEILE6, 1629},
               {CDISPLAY_STRDISPLAY, 0},   {CDISPLAY_MAX1_2, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    helpId = 0;
    EXPECT_EQ(kv::cdisplayHelp(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.topic != 0);
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.topic);
  }
  for (int w : {62, 107, 735, 1136, 1133, 762, 742, 1106, 743, 1134, 1104, 2347, 1105, 764, 2346, 2345})
    hostWords()[w] = "w" + std::to_string(w);
  kv::cdisplayUpdateLanguage(r);
  std::string text;
  GetCtrlVal(pages[1], CDISPLAY_STRTIMEZONE, &text);
  EXPECT_EQ(text, "Ortszeit - UTC");
  EXPECT_EQ(items(CDISPLAY_ACTWIN, 2),
            (Strings{"--------------------=255", "Z\xE4hler=28", "w2346=29", "Mittelwerte=30",
                     "Netzgr\xF6ssen (gross)=35", "Extremwerte=36", "Netzgr\xF6ssen (klein)=38", "w2345=39"}));
  GetCtrlVal(pages[0], CDISPLAY_STRSYSVALS, &text);
  EXPECT_EQ(text, "w1105");
}

TEST_F(DisplayPage, TheDeviceTransferAndItsGate) {
  // The registers behind the images go to the device as 0.
  device().reg(4558) = 0x1234;
  device().reg(4799) = 0x5678;
  d(2).bright = 105;
  device().takeLog();
  ASSERT_GE(kv::cdisplayWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"W 4400 1", "W 4401 199", "W 4600 1", "W 4601 199"}));
  EXPECT_EQ(device().reg(4558), 0);
  EXPECT_EQ(device().reg(4799), 0);
  EXPECT_EQ(device().reg(4602) & 0xFF, 105);
  // The first failure ends the write; the first register ends it before anything else.
  device().faultRegister = 4600;
  EXPECT_LT(kv::cdisplayWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"W 4400 1", "W 4401 199", "W 4600 1"}));
  device().faultRegister = 4400;
  EXPECT_LT(kv::cdisplayWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), (Strings{"W 4400 1"}));
  // A read whose second block fails leaves both displays as they were.
  device().faultRegister = 4700;
  device().reg(4402) = 0x3232;
  EXPECT_LT(kv::cdisplayReadData(r), 0);
  EXPECT_EQ(d(1).bright, 100);
  EXPECT_EQ(d(2).bright, 105);
  device().faultRegister = -1;
  ASSERT_GE(kv::cdisplayReadData(r), 0);
  EXPECT_EQ(d(1).bright, 75); // 50 brought up to the display's least
  // Firmware word 260: neither read nor written.
  r->p.ident.versions[kv::kFirmwareWord] = 260;
  device().takeLog();
  EXPECT_EQ(kv::cdisplayReadData(r), 0);
  EXPECT_EQ(kv::cdisplayWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{});
}

// ---- the panel ----

TEST(DisplayPanel, SoundWithIdsInCreationOrderAndItsFit) {
  using namespace qxm::builder;
  qxui::test::Driver ui;
  EXPECT_EQ(validate(kv::cdisplayPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  EXPECT_EQ(kv::cdisplayPanel().controls.size(), 56u);
  int id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(kv::cdisplayPanel(), #n), id++) << #n;
  QXM_KIV_CDISPLAY_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ(kv::sprchLstCDISPLAYSize, 27);
  ui.setResolutionAdjustment(0);
  const int host = NewPanel(0, "Host", 0, 0, 700, 1000);
  const int p = kv::BuildCDISPLAY(host);
  ASSERT_GT(p, 0);
  int height = 0, width = 0, top = 0, left = 0, visible = 1, type = -1;
  GetPanelAttribute(p, ATTR_HEIGHT, &height);
  GetPanelAttribute(p, ATTR_WIDTH, &width);
  GetPanelAttribute(p, ATTR_TOP, &top);
  GetPanelAttribute(p, ATTR_LEFT, &left);
  EXPECT_EQ((std::vector<int>{height, width}), (std::vector<int>{509, 768}));
  EXPECT_EQ((std::vector<int>{top, left}), (std::vector<int>{(700 - 509) / 2, (1000 - 768) / 2}));
  GetCtrlAttribute(p, CDISPLAY_DISPLAYTYPE, ATTR_VISIBLE, &visible);
  GetCtrlVal(p, CDISPLAY_DISPLAYTYPE, &type);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(type, 0);
  int n = 0;
  GetNumListItems(p, CDISPLAY_ACTWIN, &n);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) {
    int v = 0;
    GetValueFromIndex(p, CDISPLAY_ACTWIN, i, &v);
    values.push_back(v);
  }
  EXPECT_EQ(values, (std::vector<int>{255, 28, 29, 30, 35, 36, 38, 39}));
  int letter = 0;
  GetCtrlVal(p, CDISPLAY_LETTERSIZE, &letter);
  EXPECT_EQ(letter, 38);
}

} // namespace
} // namespace kivtest
