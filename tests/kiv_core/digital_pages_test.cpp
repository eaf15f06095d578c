// The digital I/O slot pages through their page callbacks: CDIN's visibility, function list,
// prefix, unit, decimals, sync interval and tariffs; CDOUT's tariff offsets, prefixed pulse
// rates, logic item, visibility and meter lists; both panels as built.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdout.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/model.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivDinChannel;
using kv::KivDoutChannel;

int ival(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}
int attr(int panel, int control, int a) {
  int v = 0;
  GetCtrlAttribute(panel, control, a, &v);
  return v;
}
std::string text(int panel, int control) {
  std::string s;
  GetCtrlVal(panel, control, &s);
  return s;
}
std::vector<int> values(int panel, int ring) {
  int n = 0;
  GetNumListItems(panel, ring, &n);
  std::vector<int> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    GetValueFromIndex(panel, ring, i, &v[static_cast<std::size_t>(i)]);
  return v;
}

class DigitalPages : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
  }
  void fit(std::vector<unsigned char> modules, int bus = 0, int firmware = 293) {
    modules.resize(kv::kIdentBytes);
    modules[5] = static_cast<unsigned char>(bus);
    modules[6] = 0xF3;
    std::memcpy(static_cast<void *>(&r->p.ident), modules.data(), kv::kIdentBytes);
    r->p.ident.versions[kv::kFirmwareWord] = static_cast<std::uint16_t>(firmware);
    kv::configSetModulesDefaultPars(r, modules.data(), 15);
    r->p.mean = {};
    r->p.clock.syncSource = 0;
    ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
  }
  int page(int slot) const { return r->notebook.slot[slot]; }
};

// ---- the input page (slot 0) ----

class DinPage : public DigitalPages {
protected:
  int p = 0;
  void SetUp() override {
    DigitalPages::SetUp();
    hostWords()[638] = "Status";
    hostWords()[362] = "Z\xE4hler";
    hostWords()[639] = "Synchrontakt t1";
    hostWords()[640] = "Synchrontakt t2";
    hostWords()[560] = "Synchronisierung";
    hostWords()[641] = "Synchronisierung RTC";
    hostWords()[366] = "Tarifumschaltung";
    fit({3, 4, 2, 3});
    p = page(0);
    ASSERT_GT(p, 0);
  }
  void commit(int control) { kv::cmCDIN(p, control, EVENT_COMMIT, nullptr, 0, 0); }
  KivDinChannel ch(int c = 0, int slot = 0) { return kv::cdinChannel(r, slot, c); }
  void store(const KivDinChannel &c, int channel = 0) {
    kv::cdinStoreChannel(r, 0, channel, c);
    kv::cdinSetConfigToPanel(r, 0);
  }
  void choose(int list, int function) {
    SetCtrlVal(p, list, function);
    commit(list);
  }
  bool visible(int control) { return attr(p, control, ATTR_VISIBLE) != 0; }
  bool dimmed(int control) { return attr(p, control, ATTR_DIMMED) != 0; }
};

TEST_F(DinPage, VisibilityFollowsTheFunction) {
  const struct {
    int function;
    bool meter, clock, debounce, typeDimmed, edgeDimmed;
  } cases[] = {{kv::KIV_DIN_STATUS, false, false, true, true, true},
               {kv::KIV_DIN_METER, true, false, false, true, false},
               {kv::KIV_DIN_SYNC_T1, false, false, false, false, true},
               {kv::KIV_DIN_SYNC_RTC, false, true, false, false, false},
               {kv::KIV_DIN_TARIFF, false, false, true, true, true}};
  SetCtrlVal(p, CDIN_FLANKE2, 1);
  commit(CDIN_FLANKE2);
  for (const auto &k : cases) {
    SCOPED_TRACE(k.function);
    SetCtrlVal(p, CDIN_TYPE2, 0); // sync inputs keep the status bit the page shows
    choose(CDIN_FUNC2, k.function);
    EXPECT_EQ(kv::cdinGetFunction(r, 0, 1), k.function);
    EXPECT_EQ(ival(p, CDIN_FUNC2), k.function);
    for (int c : {CDIN_METER2, CDIN_TARIFF2, CDIN_V2, CDIN_UNIT2, CDIN_LED2, CDIN_STRUNIT2, CDIN_STRDIV2})
      EXPECT_EQ(visible(c), k.meter) << c;
    for (int c : {CDIN_SYNC2, CDIN_STRRTC2, CDIN_STRSYNC2})
      EXPECT_EQ(visible(c), k.clock) << c;
    EXPECT_EQ(visible(CDIN_STRPRELL2), k.debounce);
    EXPECT_EQ(visible(CDIN_STRPULSLEN2), !k.debounce);
    EXPECT_EQ(dimmed(CDIN_TYPE2), k.typeDimmed);
    EXPECT_EQ(dimmed(CDIN_FLANKE2), k.edgeDimmed);
    // Neither shared place shows two controls at once.
    EXPECT_FALSE(visible(CDIN_METER2) && visible(CDIN_SYNC2));
    EXPECT_FALSE(visible(CDIN_TARIFF2) && visible(CDIN_STRRTC2));
  }
  // A tariff input keeps its polarity: the edge bit from before.
  EXPECT_EQ(ch(1).flags & 0x700, 0x700);
}

TEST_F(DinPage, FunctionListsByBusType) {
  EXPECT_EQ(values(p, CDIN_FUNC1), (std::vector<int>{0, 2, 3, 4, 5, 6}));
  fit({3, 4, 2, 3}, 1, 264); // IEC 61850: one item for both groups
  EXPECT_EQ(values(page(0), CDIN_FUNC1), (std::vector<int>{0, 2, 3, 5, 6}));
  int index = 0;
  GetIndexFromValue(page(0), CDIN_FUNC1, &index, 3);
  char label[64] = "";
  GetLabelFromIndex(page(0), CDIN_FUNC1, index, label);
  EXPECT_STREQ(label, "Synchronisierung (t1,t2)");
  fit({3, 4, 2, 3}, 3); // Profinet: no clock item
  EXPECT_EQ(values(page(0), CDIN_FUNC3), (std::vector<int>{0, 2, 3, 4, 6}));
}

TEST_F(DinPage, AMeanInputShowsTheFirstItemAndStaysOne) {
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_MEAN);
  kv::cdinSetConfigToPanel(r, 0);
  int index = -1;
  GetCtrlIndex(p, CDIN_FUNC3, &index);
  EXPECT_EQ(index, 0);
  SetCtrlVal(p, CDIN_LEN3, static_cast<unsigned char>(7));
  commit(CDIN_LEN3);
  EXPECT_EQ(kv::cdinGetFunction(r, 0, 2), kv::KIV_DIN_MEAN);
  EXPECT_EQ(ch(2).flags, 7);
  EXPECT_EQ(r->p.mean.group[0].type[0], 19);
}

TEST_F(DinPage, PrefixPulseConstantAndDecimals) {
  choose(CDIN_FUNC1, kv::KIV_DIN_METER);
  KivDinChannel c = ch();
  c.unit = 968; // Wh
  c.pulseConstant = 1000.0f;
  store(c);
  EXPECT_EQ(ival(p, CDIN_V1), 0);
  EXPECT_FLOAT_EQ(
      [&] {
        float v = 0;
        GetCtrlVal(p, CDIN_METER1, &v);
        return v;
      }(),
      1000.0f);
  // Wh: every decimals choice stores scale 0 and shows 0.
  SetCtrlVal(p, CDIN_LED1, 3);
  commit(CDIN_LED1);
  EXPECT_EQ(ch().scale, 0);
  EXPECT_EQ(ival(p, CDIN_LED1), 0);
  // To k: the shown 1000 stays, 1.0 per Wh is stored, no decimals.
  SetCtrlVal(p, CDIN_V1, 3);
  commit(CDIN_V1);
  EXPECT_EQ(ch().unit, 968 | 0x1800);
  EXPECT_FLOAT_EQ(ch().pulseConstant, 1.0f);
  EXPECT_EQ(ch().scale, 3);
  EXPECT_FLOAT_EQ(
      [&] {
        float v = 0;
        GetCtrlVal(p, CDIN_METER1, &v);
        return v;
      }(),
      1000.0f);
  EXPECT_EQ(text(p, CDIN_STRUNIT1), "kWh");
  const struct { int decimals, scale, shown; } kwh[] = {{3, 0, 3}, {0, 3, 0}, {1, 2, 1}};
  for (const auto &k : kwh) {
    SetCtrlVal(p, CDIN_LED1, k.decimals);
    commit(CDIN_LED1);
    EXPECT_EQ(ch().scale, k.scale);
    EXPECT_EQ(ival(p, CDIN_LED1), k.shown);
  }
  // G: the prefix change gives 9 (0 shown); 0 decimals store 8, which shows as 1.
  SetCtrlVal(p, CDIN_V1, 5);
  commit(CDIN_V1);
  EXPECT_EQ(ch().scale, 9);
  EXPECT_EQ(ival(p, CDIN_LED1), 0);
  SetCtrlVal(p, CDIN_LED1, 0);
  commit(CDIN_LED1);
  EXPECT_EQ(ch().scale, 8);
  EXPECT_EQ(ival(p, CDIN_LED1), 1);
}

TEST_F(DinPage, TheUnitMenuAndADismissedOne) {
  KivDinChannel c = ch();
  c.unit = 968 | 0x1800;
  store(c);
  ui.script().choosePopupMenuItem(qxm::framework::unitMenuItemOf(33));
  commit(CDIN_UNIT1);
  EXPECT_EQ(ch().unit, 33 | 0x1800); // the prefix stays
  // A menu closed without a choice leaves the unit word as it was.
  ui.script().dismissPopupMenu();
  commit(CDIN_UNIT1);
  EXPECT_EQ(ch().unit, 33 | 0x1800);
  // The device removed while the menu is open: nothing more happens.
  ui.script().act([](qxui::test::Driver &) { deviceRemoveDevice(5); }).dismissPopupMenu();
  kv::cmCDIN(p, CDIN_UNIT1, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(kv::kivTable().count(), 0);
  EXPECT_TRUE(ui.script().empty());
}

TEST_F(DinPage, SyncIntervalAndTariffBoxes) {
  choose(CDIN_FUNC1, kv::KIV_DIN_SYNC_RTC);
  EXPECT_EQ(r->p.clock.syncSource, 3);
  SetCtrlVal(p, CDIN_SYNC2, static_cast<short>(900));
  commit(CDIN_SYNC2);
  EXPECT_EQ(r->p.clock.pulseInterval, 900u);
  for (int c : {CDIN_SYNC1, CDIN_SYNC2, CDIN_SYNC3}) {
    short v = 0;
    GetCtrlVal(p, c, &v);
    EXPECT_EQ(v, 900);
  }
  // Another band's interval field is not read unless it was the one edited.
  SetCtrlVal(p, CDIN_SYNC3, static_cast<short>(5));
  commit(CDIN_LEN1);
  EXPECT_EQ(r->p.clock.pulseInterval, 900u);
  // A hidden tariff box is still written.
  EXPECT_FALSE(visible(CDIN_TARIFF3));
  SetCtrlVal(p, CDIN_TARIFF3, 1);
  commit(CDIN_DESCR1);
  EXPECT_EQ(r->p.meters.tariffMask, 1u << 2);
  // Slot 3's channel 1 is meter 10: bit 10.
  kv::cmCDIN(page(3), CDIN_DESCR1, EVENT_COMMIT, nullptr, 0, 0);
  SetCtrlVal(page(3), CDIN_TARIFF2, 1);
  kv::cmCDIN(page(3), CDIN_DESCR1, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_EQ(r->p.meters.tariffMask, (1u << 2) | (1u << 10));
}

TEST_F(DinPage, AFunctionChangeRefillsTheOutputMeterLists) {
  const int out = page(1);
  const std::size_t before = values(out, CDOUT_METER1).size();
  choose(CDIN_FUNC3, kv::KIV_DIN_METER);
  const auto after = values(out, CDOUT_METER2);
  ASSERT_EQ(after.size(), before + 1);
  EXPECT_EQ(after[7], 8004); // after the seven fixed items, before the analog input of slot 2
}

// ---- the output page (slot 3; an analog input in 0, a digital input in 1) ----

class DoutPage : public DigitalPages {
protected:
  int p = 0;
  void SetUp() override {
    DigitalPages::SetUp();
    hostWords()[1977] = "Impulse";
    hostWords()[1972] = "Logikverkn\xFC"
                        "pfung";
    fit({2, 3, 0, 4});
    p = page(3);
    ASSERT_GT(p, 0);
  }
  void commit(int control) { kv::cmCDOUT(p, control, EVENT_COMMIT, nullptr, 0, 0); }
  KivDoutChannel ch(int c = 0) { return kv::cdoutChannel(r, 3, c); }
  void store(const KivDoutChannel &c, int channel = 0) {
    kv::cdoutStoreChannel(r, 3, channel, c);
    kv::cdoutSetConfigToPanel(r, 3);
  }
  bool visible(int control) { return attr(p, control, ATTR_VISIBLE) != 0; }
};

TEST_F(DoutPage, FunctionsFromTheList) {
  SetCtrlVal(p, CDOUT_FUNCTION1, kv::KIV_DOUT_METER);
  commit(CDOUT_FUNCTION1);
  EXPECT_EQ(ch().meterType, 7);
  EXPECT_EQ(ival(p, CDOUT_METER1), 7000);
  EXPECT_TRUE(visible(CDOUT_METER1));
  EXPECT_FALSE(visible(CDOUT_STRTIMEOUT1));
  SetCtrlVal(p, CDOUT_FUNCTION1, kv::KIV_DOUT_SELFCHECK);
  commit(CDOUT_FUNCTION1);
  EXPECT_EQ(ch().meterType, 0);
  EXPECT_EQ(ch().outputWord & 0x0700, 0x0700);
  std::string label;
  GetCtrlAttribute(p, CDOUT_LEN1, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "s");
  for (int c : {CDOUT_METER1, CDOUT_TARIF1, CDOUT_PULSE1, CDOUT_STRU1})
    EXPECT_FALSE(visible(c)) << c;
  EXPECT_TRUE(visible(CDOUT_LEN1));
  EXPECT_TRUE(visible(CDOUT_STRTIMEOUT1));
  // Module firmware 1.01 cannot do it: the difference display marks that channel's label.
  r->p.ident.versions[3 + 3] = 0x0101;
  kv::cdoutMarkSelfCheckColor(r, -1, 0x000000, 0xFF0000);
  EXPECT_EQ(attr(p, CDOUT_STRFUNCTION1, ATTR_TEXT_COLOR), 0xFF0000);
  EXPECT_EQ(attr(p, CDOUT_STRFUNCTION2, ATTR_TEXT_COLOR), 0x000000);
  // A length of 0 is stored as 1 and shown as 1.
  SetCtrlVal(p, CDOUT_LEN1, static_cast<unsigned char>(0));
  commit(CDOUT_LEN1);
  EXPECT_EQ(ch().outputWord & 0xFF, 1);
  EXPECT_EQ(ival(p, CDOUT_LEN1), 1);
}

TEST_F(DoutPage, TariffOffsetsAndPrefixedRates) {
  KivDoutChannel c = ch();
  c.meterType = 7;
  c.meterOffset = 4;
  store(c);
  SetCtrlVal(p, CDOUT_FUNCTION1, kv::KIV_DOUT_METER);
  SetCtrlVal(p, CDOUT_TARIF1, 1);
  for (int round = 0; round < 3; ++round) {
    commit(CDOUT_TARIF1);
    EXPECT_EQ(ch().meterOffset, 16);
    EXPECT_EQ(ch().outputWord & 0x100, 0);
    EXPECT_EQ(ival(p, CDOUT_METER1), 7004);
    EXPECT_EQ(ival(p, CDOUT_TARIF1), 1);
  }
  // An I/O meter: slot 1's channel 1 counts kWh; 8008 in the low tariff is offset 32, and the
  // rate is shown per kWh.
  kv::cdinSetFunction(r, 1, 1, kv::KIV_DIN_METER);
  KivDinChannel in = kv::cdinChannel(r, 1, 1);
  in.unit = 968 | 0x1800;
  kv::cdinStoreChannel(r, 1, 1, in);
  kv::cdoutMeterItemText(r, 3, -20);
  SetCtrlVal(p, CDOUT_FUNCTION2, kv::KIV_DOUT_METER);
  SetCtrlVal(p, CDOUT_METER2, 8008);
  SetCtrlVal(p, CDOUT_TARIF2, 1);
  SetCtrlVal(p, CDOUT_PULSE2, 1000.0);
  commit(CDOUT_PULSE2);
  EXPECT_EQ(ch(1).meterType, 8);
  EXPECT_EQ(ch(1).meterOffset, 32);
  EXPECT_FLOAT_EQ(ch(1).pulseRate, 1.0f);
  EXPECT_EQ(ival(p, CDOUT_METER2), 8008);
  EXPECT_EQ(ival(p, CDOUT_TARIF2), 1);
  double shown = 0;
  GetCtrlVal(p, CDOUT_PULSE2, &shown);
  EXPECT_DOUBLE_EQ(shown, 1000.0);
  EXPECT_EQ(text(p, CDOUT_STRU2), "Impulse / kWh");
  // The tariff on the not-used item changes nothing: meter pulses then take 7000, high tariff.
  SetCtrlVal(p, CDOUT_FUNCTION3, kv::KIV_DOUT_METER);
  SetCtrlVal(p, CDOUT_METER3, 0);
  SetCtrlVal(p, CDOUT_TARIF3, 1);
  commit(CDOUT_TARIF3);
  EXPECT_EQ(ch(2).meterType, 7);
  EXPECT_EQ(ch(2).meterOffset, 0);
  EXPECT_EQ(ival(p, CDOUT_TARIF3), 0);
}

TEST_F(DoutPage, ALogicPathDrivesAChannel) {
  r->p.logic.output[4] = 3 * 3 + 1 + 1; // path 5: slot 3, channel 2
  std::strcpy(r->p.logic.onText[4], "Pumpe an");
  std::strcpy(r->p.logic.offText[4], "Pumpe aus");
  kv::cdoutSetConfigToPanel(r, -1);
  EXPECT_EQ(values(p, CDOUT_FUNCTION2), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(attr(p, CDOUT_FUNCTION2, ATTR_DIMMED), 1);
  EXPECT_EQ(ival(p, CDOUT_FUNCTION2), 3);
  EXPECT_EQ(text(p, CDOUT_V2), "5");
  EXPECT_EQ(text(p, CDOUT_STRON2), "Pumpe an");
  EXPECT_EQ(text(p, CDOUT_STROFF2), "Pumpe aus");
  EXPECT_FALSE(visible(CDOUT_METER2));
  EXPECT_TRUE(visible(CDOUT_PON2));
  // The other channels' lists lost the item the build gave them.
  EXPECT_EQ(values(p, CDOUT_FUNCTION1), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(attr(p, CDOUT_FUNCTION1, ATTR_DIMMED), 0);
  r->p.logic.output[4] = 0;
  kv::cdoutSetConfigToPanel(r, 3);
  EXPECT_EQ(values(p, CDOUT_FUNCTION2), (std::vector<int>{0, 1, 2}));
}

TEST_F(DoutPage, AStoredMeterTheListLacksSurvivesARead) {
  // 8004 would be channel 2 of the analog input in slot 0, which has two.
  KivDoutChannel c = ch();
  c.meterType = 8;
  c.meterOffset = 4;
  store(c);
  EXPECT_EQ(ival(p, CDOUT_METER1), 8004);
  commit(CDOUT_DESCR2);
  EXPECT_EQ(ch().meterType, 8);
  EXPECT_EQ(ch().meterOffset, 4);
  // Chosen away, it is gone from the list.
  SetCtrlVal(p, CDOUT_METER1, 7002);
  commit(CDOUT_METER1);
  EXPECT_EQ(ch().meterOffset, 2);
  const auto items = values(p, CDOUT_METER1);
  EXPECT_EQ(std::count(items.begin(), items.end(), 8004), 0);
}

// A slot whose kind became a digital output keeps the old module's words; the kind change
// leaves them as the page gives them back, so a write's take changes nothing of them (and a
// refused write leaves the record as it was).
TEST_F(DoutPage, TheCheckedBlockIsWhatThePageGivesBack) {
  struct Case {
    std::uint16_t type, offset, word;
    bool logic;
    std::uint16_t checkedType, checkedOffset, checkedWord;
  };
  const Case cases[] = {
      {0, 0x3F80, 0x0000, false, 16, 256, 0x0201}, // the high half of a float 1.0
      {0, 0x41A0, 0x4226, false, 16, 800, 0x0226}, // the high bits of an output word
      {7, 1500, 0x0205, false, 8, 512, 0x0205},    // low tariff over another type
      {7, 16, 0x0205, false, 7, 16, 0x0205},       // a low-tariff device meter stays
      {8, 4, 0x0432, false, 0, 0, 0x0732},         // a self-check has no meter
      {7, 2, 0x0432, true, 0, 0, 0x0332},          // a logic output is no self-check
  };
  for (const Case &k : cases) {
    r->p.logic.output[4] = k.logic ? 3 * 3 + 1 : 0; // path 5 drives channel 1
    KivDoutChannel c = ch();
    c.meterType = k.type;
    c.meterOffset = k.offset;
    c.outputWord = k.word;
    kv::cdoutStoreChannel(r, 3, 0, c);
    kv::moduleCheckLimits(r, 3); // what the kind change runs
    kv::cdoutAsThePageGivesBack(r, 3);
    kv::cdoutSetConfigToPanel(r, 3);
    EXPECT_EQ(ch().meterType, k.checkedType) << k.offset;
    EXPECT_EQ(ch().meterOffset, k.checkedOffset) << k.offset;
    EXPECT_EQ(ch().outputWord, k.checkedWord) << k.offset;
    const auto before = r->p.io[3];
    commit(CDOUT_DESCR2); // a take of the whole page, as a write's
    EXPECT_EQ(std::memcmp(&before, &r->p.io[3], sizeof before), 0) << k.offset;
    r->p.logic.output[4] = 0;
  }
}

// Help by the pages' tables (the function lists of the output page and a few input labels have
// none), and the words the language update puts on both pages.
TEST_F(DigitalPages, HelpAndWords) {
  fit({3, 4, 0, 0});
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  const struct {
    int (*help)(int, int, int, int);
    int control, id;
  } cases[] = {
      {kv::cdinHelp, CDIN_TEXTMSG_76, 1537}, {kv::cdinHelp, CDIN_FUNC2, 1539},    {kv::cdinHelp, CDIN_STRPRELL3, 1542},
      {kv::cdinHelp, CDIN_UNIT1, 1543},      {kv::cdinHelp, CDIN_STRUNIT2, 1544}, {kv::cdinHelp, CDIN_STRRTC3, 1545},
      {kv::cdinHelp, CDIN_STRENERGIE1, 0},   {kv::cdinHelp, CDIN_STRMS2, 0},      {kv::cdoutHelp, CDOUT_DESCR3, 1547},
      {kv::cdoutHelp, CDOUT_STROFF2, 1548},  {kv::cdoutHelp, CDOUT_TARIF1, 1549}, {kv::cdoutHelp, CDOUT_LEN3, 1550},
      {kv::cdoutHelp, CDOUT_FUNCTION1, 0}};
  for (const auto &k : cases) {
    helpId = 0;
    EXPECT_EQ(k.help(EVENT_RIGHT_CLICK, 0, 0, k.control) != 0, k.id != 0) << k.control;
    ui.advance(0.1);
    EXPECT_EQ(helpId, k.id) << k.control;
  }
  // The language update stops at a word the language lacks: every word of both tables is given.
  for (int w : {385, 554,  1969, 1970, 566, 366, 452, 558,  559,  636,  52, 565,
                564, 1564, 562,  1972, 362, 563, 792, 1974, 1975, 1976, 790})
    hostWords()[w] = "w" + std::to_string(w);
  for (const auto &[w, t] : std::vector<std::pair<int, const char *>>{{1969, "Type"},
                                                                      {1970, "Min. pulse length"},
                                                                      {1564, "Change of state"},
                                                                      {1974, "High tariff"},
                                                                      {790, "Self-check"},
                                                                      {1972, "Logic link"},
                                                                      {1977, "Pulses"},
                                                                      {124, "---"},
                                                                      {558, "Pulse"},
                                                                      {559, "Synchronisation"},
                                                                      {563, "Pulse rate"}})
    hostWords()[w] = t;
  kv::cdinUpdateLanguage(r, -1);
  kv::cdoutUpdateLanguage(r, -1);
  EXPECT_EQ(text(page(0), CDIN_STRTYP3), "Type");
  EXPECT_EQ(text(page(0), CDIN_STRPULSLEN1), "Min. pulse length");
  // The pulse, the synchronisation and the pulse rate take the words that read as the pages
  // show them ("Impuls", "Synchronisierung", "Impulsrate").
  EXPECT_EQ(text(page(0), CDIN_STRPULS2), "Pulse");
  EXPECT_EQ(text(page(0), CDIN_STRSYNC3), "Synchronisation");
  EXPECT_EQ(text(page(1), CDOUT_STRRATE1), "Pulse rate");
  char label[64] = "";
  GetLabelFromIndex(page(0), CDIN_TYPE2, 0, label);
  EXPECT_STREQ(label, "Pulse");
  GetLabelFromIndex(page(0), CDIN_TYPE2, 1, label);
  EXPECT_STREQ(label, "Change of state");
  GetLabelFromIndex(page(1), CDOUT_TARIF3, 0, label);
  EXPECT_STREQ(label, "High tariff");
  GetLabelFromIndex(page(1), CDOUT_FUNCTION2, 2, label);
  EXPECT_STREQ(label, "Self-check");
  GetLabelFromIndex(page(1), CDOUT_METER1, 0, label);
  EXPECT_STREQ(label, "---");
  EXPECT_EQ(text(page(0), CDIN_TEXTMSG_75), "C2"); // the channel numbers stay
}

// ---- the panels as built ----

TEST_F(DigitalPages, PanelsAsBuilt) {
  namespace b = qxm::builder;
  for (const b::PanelSpec *spec : {&kv::cdinPanel(), &kv::cdoutPanel()})
    EXPECT_EQ(b::validate(*spec, kv::panelCallbacks()), std::vector<std::string>{}) << spec->name;
  EXPECT_EQ(b::controlId(kv::cdinPanel(), "STRUNIT3"), CDIN_ID_STRUNIT3);
  EXPECT_EQ(b::controlId(kv::cdoutPanel(), "LEN3"), CDOUT_ID_LEN3);
  const auto place = [](const b::PanelSpec &s, const char *name) {
    for (const auto &c : s.controls)
      if (std::string(c.name) == name)
        return std::pair{c.top, c.left};
    return std::pair{-1, -1};
  };
  const struct {
    const b::PanelSpec *spec;
    const char *one, *other;
    int down;
  } twins[] = {{&kv::cdinPanel(), "FUNC1", "FUNC2", 165},
               {&kv::cdinPanel(), "LED1", "LED3", 330},
               {&kv::cdinPanel(), "STRDIN1_2", "TEXTMSG_76", 330},
               {&kv::cdoutPanel(), "METER1", "METER3", 320},
               {&kv::cdoutPanel(), "DESCR1", "DESCR2", 160}};
  for (const auto &t : twins) {
    EXPECT_EQ(place(*t.spec, t.other).first - place(*t.spec, t.one).first, t.down) << t.other;
    EXPECT_EQ(place(*t.spec, t.other).second, place(*t.spec, t.one).second) << t.other;
  }
  const int in = kv::BuildCDIN(0);
  ASSERT_GT(in, 0);
  EXPECT_EQ(values(in, CDIN_FUNC1), (std::vector<int>{0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(values(in, CDIN_V2), (std::vector<int>{5, 4, 3, 0}));
  EXPECT_EQ(ival(in, CDIN_V2), 3);
  EXPECT_EQ(values(in, CDIN_LED3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  char label[32] = "";
  GetLabelFromIndex(in, CDIN_LED1, 8, label);
  EXPECT_STREQ(label, ".33333333");
  EXPECT_EQ(ival(in, CDIN_LED1), 1);
  EXPECT_EQ(ival(in, CDIN_FLANKE2), 1);
  // Every ring of the page is framed in the page colour; the lists write at the inputs' 11
  // point, the decimal places at 20.
  for (int ring : {CDIN_FUNC1, CDIN_FLANKE2, CDIN_TYPE3, CDIN_V1, CDIN_LED2}) {
    int frame = -1, points = -1;
    GetCtrlAttribute(in, ring, ATTR_FRAME_COLOR, &frame);
    GetCtrlAttribute(in, ring, ATTR_TEXT_POINT_SIZE, &points);
    EXPECT_EQ(frame, 0xECE9D8) << ring;
    EXPECT_EQ(points, ring == CDIN_LED2 ? 20 : 11) << ring;
  }
  std::string caption;
  GetCtrlAttribute(in, CDIN_UNIT3, ATTR_LABEL_TEXT, &caption);
  EXPECT_EQ(caption, "Ah");
  // Only channel 1's pulse constant ends below 1e+25.
  const int meters[3] = {CDIN_METER1, CDIN_METER2, CDIN_METER3};
  const float limits[3] = {1e23f, 1e30f, 1e37f};
  for (int c = 0; c < 3; ++c) {
    float max = 0;
    GetCtrlAttribute(in, meters[c], ATTR_MAX_VALUE, &max);
    EXPECT_FLOAT_EQ(max, limits[c]);
    EXPECT_EQ(max >= 1e25f, c > 0);
  }
  // Only the "/" texts and the decorations have no callback.
  std::vector<std::string> without;
  for (const b::ControlSpec &c : kv::cdinPanel().controls) {
    bool callback = false;
    for (const b::Op &op : c.ops)
      callback |= op.code == ATTR_CALLBACK_FUNCTION_POINTER && std::holds_alternative<b::CallbackRef>(op.value);
    if (!callback)
      without.push_back(c.name);
  }
  EXPECT_EQ(without.size(), 12u);
  for (const std::string &name : without)
    EXPECT_TRUE(name.rfind("DECORATION", 0) == 0 || name.rfind("STRDIV", 0) == 0) << name;
  const int out = kv::BuildCDOUT(0);
  ASSERT_GT(out, 0);
  // The function lists are framed in the page colour at 11 point; the meter and tariff lists
  // in light grey at 10 point.
  const auto attr = [&](int control, int a) {
    int v = -1;
    GetCtrlAttribute(out, control, a, &v);
    return v;
  };
  for (int f : {CDOUT_FUNCTION1, CDOUT_FUNCTION2, CDOUT_FUNCTION3}) {
    EXPECT_EQ(attr(f, ATTR_FRAME_COLOR), 0xECE9D8) << f;
    EXPECT_EQ(attr(f, ATTR_TEXT_POINT_SIZE), 11) << f;
  }
  for (int l : {CDOUT_METER2, CDOUT_TARIF3}) {
    EXPECT_EQ(attr(l, ATTR_FRAME_COLOR), 0xE0E0E0) << l;
    EXPECT_EQ(attr(l, ATTR_TEXT_POINT_SIZE), 10) << l;
  }
  for (int c : {CDOUT_FUNCTION1, CDOUT_FUNCTION2, CDOUT_FUNCTION3})
    EXPECT_EQ(ival(out, c), 3);
  EXPECT_EQ(ival(out, CDOUT_METER2), 7002);
  EXPECT_EQ(values(out, CDOUT_METER1).size(), 19u);
  EXPECT_EQ(ival(out, CDOUT_TARIF3), 0);
  EXPECT_EQ(ival(out, CDOUT_LEN1), 0);
  EXPECT_EQ(text(out, CDOUT_V1), "-");
  EXPECT_EQ(text(out, CDOUT_V2), "1");
  EXPECT_EQ(text(out, CDOUT_V3), "-");
  DiscardPanel(in);
  DiscardPanel(out);
}

TEST(DigitalPanelsFit, TheResolutionAdjustment) {
  namespace b = qxm::builder;
  const struct {
    const b::PanelSpec *spec;
    int p, monitorH, monitorW;
    b::Geometry want;
  } cases[] = {
      {&kv::cdinPanel(), 50, 2040, 1680, {763, 768, 105, 127}},
      {&kv::cdoutPanel(), 0, 2040, 3360, {509, 768, 80, 136}},
  };
  for (const auto &k : cases) {
    const b::PanelSpec &s = *k.spec;
    const b::Geometry g = b::fit(*s.profile, {s.height, s.width, s.top, s.left}, k.p, k.monitorH, k.monitorW);
    EXPECT_EQ(g.height, k.want.height) << s.name;
    EXPECT_EQ(g.width, k.want.width) << s.name;
    EXPECT_EQ(g.top, k.want.top) << s.name;
    EXPECT_EQ(g.left, k.want.left) << s.name;
  }
  EXPECT_EQ(kv::cdinPanel().profile->centring, b::Centring::Both);
  EXPECT_EQ(kv::cdoutPanel().profile->centring, b::Centring::Both);
}

TEST_F(DigitalPages, AFailingCallEndsTheBuild) {
  namespace b = qxm::builder;
  ui.setResolutionAdjustment(0);
  b::RecordingFacade clean;
  ASSERT_GT(b::buildPanel(kv::cdoutPanel(), 0, kv::panelCallbacks(), clean), 0);
  int creations = 0, at = -1;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("newCtrl", 0) == 0 && ++creations == CDOUT_ID_POFF2 - 1)
      at = static_cast<int>(i);
  ASSERT_GT(at, 0);
  b::RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(b::buildPanel(kv::cdoutPanel(), 0, kv::panelCallbacks(), rec), -12);
  EXPECT_EQ(CDOUT_STRON2, CDOUT_ID_STRON2);
  EXPECT_EQ(CDOUT_POFF2, -12);
}

} // namespace
} // namespace kivtest
