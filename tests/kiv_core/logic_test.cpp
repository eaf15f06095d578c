// The logic paths of a Kiv device: the block's repair, which paths may serve as sources, the
// parameter texts; the logic page CLOGIC through its callback (path selection, delays, texts,
// relays and outputs kept exclusive, inversion, hidden groups); its source lists; the panel
// as built.
#include "fixture.h"
#include <gmock/gmock.h>

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/builder/recording.h>
#include <qxm/kiv/core/callbacks.h>
#include <qxm/kiv/core/config.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/panels/digital.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/panels/logic_pictures.h>

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using Strings = std::vector<std::string>;

constexpr std::uint8_t kZero = kv::kSourceZero, kOne = kv::kSourceOne;

// A record without a notebook: the block rules alone.
struct Record {
  kv::DeviceConfig r;
  explicit Record(std::vector<unsigned char> modules = {1, 2, 3, 4}, std::uint16_t options = 0x00F3) {
    kv::configSetDefaultPars(&r, nullptr);
    for (int s = 0; s < 4; ++s)
      r.p.ident.moduleType[s] = modules[static_cast<std::size_t>(s)];
    r.p.ident.deviceOptions = options;
    r.p.meas.netForm = 4;
  }
  kv::KivLogicBlock &l() { return r.p.logic; }
  // Limit n (0-63) names a quantity the device measures (type 1, a phase voltage).
  void validLimit(int n) {
    r.p.limits.type[n] = 1;
    r.p.limits.offset[n] = 2;
  }
  std::string text(int parameter, int path) {
    std::vector<char> t(kv::kKivParamTextBytes, 'x');
    kv::clogicGetParamValue(&r, parameter, path, t.data());
    return t.data();
  }
};

TEST(LogicBlock, ANewRecordHoldsPathsThatDoNothing) {
  Record d;
  for (int p : {0, 31}) {
    EXPECT_STREQ(d.l().onText[p], "ON");
    EXPECT_STREQ(d.l().offText[p], "OFF");
    EXPECT_EQ(d.l().gate[p], kv::kGateAnd);
    EXPECT_EQ(d.l().input1[p], kZero);
    EXPECT_EQ(d.l().input3[p], kZero);
    EXPECT_EQ(d.l().delayOn[p], 1);
    EXPECT_EQ(d.l().delayOff[p], 1);
    EXPECT_EQ(d.l().follow[p], 0);
  }
  EXPECT_EQ(d.l().quittSource, 0);
  EXPECT_EQ(kv::clogicValid(&d.r, -1), 0);
}

TEST(LogicBlock, TheCheckRepairsGatesDelaysOutputsAndRelays) {
  // Slot 1 holds a digital output, slot 2 an analog input, slot 4 a digital output.
  Record d({4, 2, 3, 4});
  kv::KivLogicBlock &l = d.l();
  l.gate[2] = 0;
  l.gate[3] = kv::kGateNxor;
  l.delayOn[2] = 65535;
  l.delayOff[2] = 65001;
  l.delayOn[5] = 65000;
  l.output[0] = 13; // no such channel
  l.follow[0] = kv::kFollowDout;
  l.output[1] = 5; // slot 2: analog
  l.follow[1] = kv::kFollowDout;
  l.output[3] = 2; // paths 4 and 9 drive the same output: the lower keeps it
  l.follow[3] = kv::kFollowDout;
  l.output[8] = 2;
  l.follow[8] = kv::kFollowDout | kv::kFollowEv;
  l.output[10] = 12;
  l.follow[10] = kv::kFollowDout | kv::kFollowRel1;
  l.follow[11] = kv::kFollowDout; // DOUT without an output does not stay
  kv::clogicCheckLimits(&d.r);
  EXPECT_EQ(l.gate[2], kv::kGateAnd);
  EXPECT_EQ(l.gate[3], kv::kGateNxor);
  EXPECT_EQ(l.delayOn[2], 65000);
  EXPECT_EQ(l.delayOff[2], 65000);
  EXPECT_EQ(l.delayOn[5], 65000);
  EXPECT_EQ(l.output[0], 0);
  EXPECT_EQ(l.follow[0], 0);
  EXPECT_EQ(l.output[1], 0);
  EXPECT_EQ(l.follow[1], 0);
  EXPECT_EQ(l.output[3], 2);
  EXPECT_EQ(l.follow[3], kv::kFollowDout);
  EXPECT_EQ(l.output[8], 0);
  EXPECT_EQ(l.follow[8], kv::kFollowEv);
  EXPECT_EQ(l.output[10], 12);
  EXPECT_EQ(l.follow[10], kv::kFollowDout | kv::kFollowRel1); // the relay option is there
  EXPECT_EQ(l.follow[11], 0);
  // Without the relay option every relay flag goes; the others stay.
  d.r.p.ident.deviceOptions = 0x00B3;
  l.follow[20] = kv::kFollowRel2 | kv::kFollowDist | kv::kFollowAlrm;
  kv::clogicCheckLimits(&d.r);
  EXPECT_EQ(l.follow[10], kv::kFollowDout);
  EXPECT_EQ(l.follow[20], kv::kFollowDist | kv::kFollowAlrm);
}

TEST(LogicBlock, LimitAndStateInputSourcesByValidity) {
  Record d;
  for (int n = 0; n < 3; ++n)
    d.validLimit(n);
  kv::KivLogicBlock &l = d.l();
  l.input1[0] = 4; // limit 5, not valid while limits 1-3 are
  l.input2[0] = 1; // limit 2, valid
  l.quittSource = 4;
  kv::clogicCheckLimits(&d.r);
  EXPECT_EQ(l.input1[0], 4); // the check clears a kind only when none of it is valid
  kv::clogicCheckValidLimits(&d.r);
  EXPECT_EQ(l.input1[0], kZero);
  EXPECT_EQ(l.input2[0], 1);
  EXPECT_EQ(l.quittSource, 4); // the reset source is not an input
  // No valid limit at all: the check alone clears every limit input.
  Record none;
  none.l().input3[7] = 1;
  kv::clogicCheckLimits(&none.r);
  EXPECT_EQ(none.l().input3[7], kZero);

  // Slot 3 holds a digital input whose first channel is a state input, whose second counts
  // pulses; slot 4 channel 1 (a digital output) is none.
  const std::uint16_t state = 0x114, pulse = 0x014;
  std::memcpy(d.r.p.io[2].channels + 12, &state, 2);
  std::memcpy(d.r.p.io[2].channels + 16 + 12, &pulse, 2);
  l.input1[1] = kv::kSourceDin + 6;
  l.input2[1] = kv::kSourceDin + 7;
  l.input3[1] = kv::kSourceDin + 9;
  kv::clogicCheckDigitalInputs(&d.r);
  EXPECT_EQ(l.input1[1], kv::kSourceDin + 6);
  EXPECT_EQ(l.input2[1], kZero);
  EXPECT_EQ(l.input3[1], kZero);
}

TEST(LogicBlock, APathServesAsSourceWhenUsedAndNotSelected) {
  Record d;
  d.l().input1[0] = 1;
  d.l().input2[4] = kOne;                 // constant 1 counts as used
  d.l().input3[9] = 200;                  // a code that reads as constant 0 still counts as used
  EXPECT_EQ(kv::clogicValid(&d.r, 0), 0); // the selected path
  EXPECT_EQ(kv::clogicValid(&d.r, 4), 1);
  EXPECT_EQ(kv::clogicValid(&d.r, 9), 1);
  EXPECT_EQ(kv::clogicValid(&d.r, 5), 0);
  d.r.page.logicIndex = 4;
  EXPECT_EQ(kv::clogicValid(&d.r, 0), 1);
  EXPECT_EQ(kv::clogicValid(&d.r, 4), 0);
  EXPECT_EQ(kv::clogicValid(&d.r, -1), 1);
}

TEST(LogicBlock, ParameterTexts) {
  Record d;
  kv::KivLogicBlock &l = d.l();
  l.output[0] = 1;
  l.output[1] = 12;
  l.follow[0] = kv::kFollowAlrm;
  l.follow[1] = kv::kFollowEv | kv::kFollowRel2 | kv::kFollowDist;
  l.quittSource = 0x01FE;
  l.input1[0] = 4;
  l.input1[1] = kv::kSourceDin;
  l.input1[2] = kv::kSourceBus + 11;
  l.input1[3] = kv::kSourcePath + 31;
  l.input1[4] = kOne;
  l.input1[5] = 130;
  l.gate[0] = kv::kGateNxor;
  l.gate[1] = 77;
  l.state[0] = kv::kStateQuitt | kv::kStateReset | kv::kStateAlarm;
  l.delayOff[0] = 65000;
  std::memcpy(l.onText[3], "ABCDEFGHIJKLMNOPQRST", 20); // not terminated
  std::strcpy(l.offText[31], "aus");
  const struct {
    int parameter, path;
    std::string text;
  } cases[] = {
      {0, -1, ""},
      {75, 0, ""},
      {4, 9, "ABCDEFGHIJKLMNOPQRST"},
      {64, 0, "aus"},
      {65, 0, "LIM [5 ]"},
      {65, 1, "DIN [1 ]"}, // the running number of the digital inputs
      {65, 2, "BUS [12 ]"},
      {65, 3, "LS [32 ]"},
      {65, 4, "1"},
      {65, 5, ""},
      {66, 0, "0"},
      {68, 0, "NXOR"},
      {68, 1, ""},
      {69, 0, ",ALRM"},
      {69, 1, "EV,REL2,DIST"},
      {69, 2, ""},
      {71, 0, "0.0 s"}, // the delivery delay of 1 ms, as its field shows it (one place)
      {72, 0, "65.0 s"},
      {73, 0, "QUITT RESET ALARM "},
      {74, 5, "0"},
      {68, 32, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(d.text(c.parameter, c.path), c.text) << c.parameter << " " << c.path;
  std::string all;
  for (int p = 0; p < 32; ++p)
    all += (p ? ", " : "") + std::string("0.0 s");
  EXPECT_EQ(d.text(71, -1), all);
  // Parameter 65 for all paths: entries without a text keep their separators.
  EXPECT_EQ(d.text(65, -1).substr(0, 47), "LIM [5 ], DIN [1 ], BUS [12 ], LS [32 ], 1, , 0");
  // The output's module and channel both counted from 0; none is "-".
  EXPECT_EQ(d.text(70, 0), "DOUT0 C0");
  EXPECT_EQ(d.text(70, 1), "DOUT3 C2");
  EXPECT_EQ(d.text(70, 2), "-");
}

TEST(LogicBlock, AJoinedTextStopsBetweenEntriesAtTheHostsBuffer) {
  std::vector<char> text(kv::kKivParamTextBytes, '\0');
  std::memset(text.data(), 'a', kv::kKivParamTextBytes - 20);
  std::uint16_t delays[32];
  for (std::uint16_t &d : delays)
    d = 65000;
  kv::clogicGetDelayString(delays, -1, text.data());
  const std::string s(text.data());
  EXPECT_LT(s.size(), kv::kKivParamTextBytes);
  // "65.0 s" and ", 65.0 s" fit; the next one would not, and nothing of it is written.
  EXPECT_EQ(s.substr(kv::kKivParamTextBytes - 20), "65.0 s, 65.0 s");
}

// ---- the page ----

class LogicPage : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  int page = 0;
  void SetUp() override {
    Core::SetUp();
    for (auto [n, w] : std::initializer_list<std::pair<int, const char *>>{{2343, "nicht verwendet"},
                                                                           {234, "Grenzwerte"},
                                                                           {385, "Digitaleingang"},
                                                                           {521, "BUS"},
                                                                           {42, "Anzeige"},
                                                                           {2344, "Resultate"},
                                                                           {562, "Digitalausgang"},
                                                                           {119, "Alarm"}})
      hostWords()[n] = w;
    device().fullProfile(5);
    device().reg(2200) = 4; // four wires, unbalanced
    // Limits 1-3 on phase voltages; slot 3's first channel a state input.
    for (int n = 0; n < 3; ++n) {
      device().reg(2700 + n) = 1;
      device().reg(2764 + n) = static_cast<std::uint16_t>(2 + 2 * n);
    }
    device().reg(2460 + 5) = 0x114;
    deliveryLogic();
    r = &addDevice(5);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    page = r->notebook.clogic;
    ASSERT_GT(page, 0);
  }
  // The device holds the logic block of its delivery state.
  static void deliveryLogic() {
    kv::DeviceConfig fresh;
    kv::configSetDefaultPars(&fresh, nullptr);
    device().set(kv::kLogicRegister, &fresh.p.logic, sizeof fresh.p.logic);
  }
  void commit(int control) { kv::cmCLOGIC(page, control, EVENT_COMMIT, nullptr, 0, 0); }
  template <class T> void set(int control, T v) {
    SetCtrlVal(page, control, v);
    commit(control);
  }
  void path(int p) { set(CLOGIC_LS, p); }
  int val(int control) const {
    int v = 0;
    GetCtrlVal(page, control, &v);
    return v;
  }
  std::string str(int control) const {
    std::string s;
    GetCtrlVal(page, control, &s);
    return s;
  }
  int attr(int control, int a) const {
    int v = 0;
    GetCtrlAttribute(page, control, a, &v);
    return v;
  }
  Strings items(int control) const {
    int n = 0;
    GetNumListItems(page, control, &n);
    Strings out;
    for (int i = 0; i < n; ++i) {
      std::string label;
      GetLabelFromIndex(page, control, i, &label);
      int v = 0;
      GetValueFromIndex(page, control, i, &v);
      out.push_back(label + "=" + std::to_string(v));
    }
    return out;
  }
  kv::KivLogicBlock &l() { return r->p.logic; }
};

TEST_F(LogicPage, StepsStayWithinThe32Paths) {
  EXPECT_EQ(val(CLOGIC_LS), 1);
  commit(CLOGIC_PREV);
  EXPECT_EQ(val(CLOGIC_LS), 1);
  commit(CLOGIC_NEXT);
  EXPECT_EQ(r->page.logicIndex, 1);
  path(32);
  EXPECT_EQ(r->page.logicIndex, 31);
  commit(CLOGIC_NEXT);
  EXPECT_EQ(val(CLOGIC_LS), 32);
  commit(CLOGIC_PREV);
  EXPECT_EQ(val(CLOGIC_LS), 31);
  path(40);
  EXPECT_EQ(val(CLOGIC_LS), 32);
  path(0);
  EXPECT_EQ(val(CLOGIC_LS), 1);
}

TEST_F(LogicPage, DelaysInSecondsAndTextsOf19Characters) {
  std::strcpy(l().onText[2], "Tor");
  path(4);
  set(CLOGIC_DELAYON, 100.0f);
  EXPECT_EQ(l().delayOn[3], 65000);
  float shown = 0;
  GetCtrlVal(page, CLOGIC_DELAYON, &shown);
  EXPECT_FLOAT_EQ(shown, 65.0f);
  set(CLOGIC_DELAYOFF, 0.7f);
  EXPECT_EQ(l().delayOff[3], 699);
  SetCtrlVal(page, CLOGIC_ONSTR, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  commit(CLOGIC_ONSTR);
  EXPECT_STREQ(l().onText[3], "ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(str(CLOGIC_ONSTR), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(l().onText[2], "Tor"); // the other paths keep theirs

  // A shorter text ends at its zero; the bytes of the field behind it keep their values.
  std::memcpy(l().offText[3], "OFF\0tail of device.", 20);
  SetCtrlVal(page, CLOGIC_OFFSTR, "AUS");
  commit(CLOGIC_OFFSTR);
  EXPECT_EQ(std::memcmp(l().offText[3], "AUS\0tail of device.", 20), 0);
  EXPECT_EQ(std::memcmp(l().onText[3], "ABCDEFGHIJKLMNOPQRS", 20), 0);
}

// Delays the device holds in milliseconds that seconds in single precision do not give back
// (700 ms is 0.699999988 s) stay as held when another field of the path is edited: the take
// made them 699 ms.
TEST_F(LogicPage, DelaysNobodyEditedKeepTheirMilliseconds) {
  l().delayOn[3] = 700;
  l().delayOff[3] = 4100;
  path(4);
  SetCtrlVal(page, CLOGIC_ONSTR, "Tor");
  commit(CLOGIC_ONSTR);
  EXPECT_STREQ(l().onText[3], "Tor");
  EXPECT_EQ(l().delayOn[3], 700);
  EXPECT_EQ(l().delayOff[3], 4100);
}

TEST_F(LogicPage, ARelayBelongsToThePathEditedLast) {
  path(3);
  SetCtrlVal(page, CLOGIC_FOLGEON3, 1);
  SetCtrlVal(page, CLOGIC_FOLGEON4, 1);
  set(CLOGIC_FOLGEON2, 1);
  EXPECT_EQ(l().follow[2] & (kv::kFollowRel1 | kv::kFollowRel2 | kv::kFollowDout), kv::kFollowRel1);
  EXPECT_EQ(val(CLOGIC_FOLGEON3), 0);
  EXPECT_EQ(val(CLOGIC_DOUT), 0);
  EXPECT_EQ(str(CLOGIC_LS1STR), ""); // its own relay
  EXPECT_EQ(attr(CLOGIC_FOLGEON2, ATTR_DIMMED), 0);
  path(9);
  EXPECT_EQ(str(CLOGIC_LS1STR), "(LS3)");
  EXPECT_EQ(attr(CLOGIC_FOLGEON2, ATTR_DIMMED), 1);
  EXPECT_EQ(str(CLOGIC_LS2STR), "");
  kv::cmCLOGIC(page, CLOGIC_LS1STR, EVENT_LEFT_CLICK, nullptr, 0, 0);
  EXPECT_EQ(val(CLOGIC_LS), 3);

  // A set loaded with relay 1 on paths 3 and 7: path 3's page names path 7; its next commit
  // takes the relay from path 7.
  l().follow[6] = kv::kFollowRel1;
  kv::configSetParsToPanel(r, nullptr, kv::kOwnVersion);
  EXPECT_EQ(val(CLOGIC_FOLGEON2), 1);
  EXPECT_EQ(attr(CLOGIC_FOLGEON2, ATTR_DIMMED), 1);
  EXPECT_EQ(str(CLOGIC_LS1STR), "(LS7)");
  commit(CLOGIC_ONSTR);
  EXPECT_EQ(l().follow[6] & kv::kFollowRel1, 0);
  EXPECT_EQ(l().follow[2] & kv::kFollowRel1, kv::kFollowRel1);
}

TEST_F(LogicPage, ADigitalOutputMovesToThePathThatChoosesIt) {
  // Slot 2 a digital output as well: its first channel is value 4.
  r->p.ident.moduleType[1] = 4;
  ASSERT_EQ(kv::configRebuildPanels(r, 0), 0);
  page = r->notebook.clogic;
  l().output[4] = 4;
  l().follow[4] = kv::kFollowDout;
  kv::clogicSetConfigToPanel(r);
  EXPECT_EQ(items(CLOGIC_DOUT),
            (Strings{"nicht verwendet=0", "Digitalausgang I/O 2 C1: (LS5)=4", "Digitalausgang I/O 2 C2=5",
                     "Digitalausgang I/O 2 C3=6", "Digitalausgang I/O 4 C1=10", "Digitalausgang I/O 4 C2=11",
                     "Digitalausgang I/O 4 C3=12"}));
  SetCtrlVal(page, CLOGIC_FOLGEON2, 1);
  set(CLOGIC_DOUT, 4);
  EXPECT_EQ(l().output[0], 4);
  EXPECT_EQ(l().follow[0] & (kv::kFollowDout | kv::kFollowRel1), kv::kFollowDout);
  EXPECT_EQ(val(CLOGIC_FOLGEON2), 0);
  EXPECT_EQ(l().output[4], 0);
  EXPECT_EQ(l().follow[4], 0);
  // Unticking the output box takes the output away.
  set(CLOGIC_FOLGEON4, 0);
  EXPECT_EQ(l().output[0], 0);
  EXPECT_EQ(l().follow[0] & kv::kFollowDout, 0);
}

TEST_F(LogicPage, WhatTheDeviceLacksIsHiddenAndItsFlagsStay) {
  EXPECT_EQ(attr(CLOGIC_FOLGEON0, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(CLOGIC_FOLGEON5, ATTR_VISIBLE), 0); // no recorder option
  EXPECT_EQ(attr(CLOGIC_FOLGEALARM, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(CLOGIC_DOUT, ATTR_VISIBLE), 1);
  l().follow[0] = kv::kFollowEv;
  l().follow[1] = kv::kFollowAlrm;
  r->p.ident.deviceOptions = 0x0040; // relays only
  r->p.ident.moduleType[3] = 0;
  kv::clogicSetConfigToPanel(r);
  for (int c : {CLOGIC_FOLGEON0, CLOGIC_FOLGEON1, CLOGIC_STREVENT, CLOGIC_DOUT, CLOGIC_FOLGEON4, CLOGIC_DIGOUT})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 0) << c;
  for (int c : {CLOGIC_FOLGEON2, CLOGIC_CIRCREL2})
    EXPECT_EQ(attr(c, ATTR_VISIBLE), 1) << c;
  commit(CLOGIC_ONSTR);
  EXPECT_EQ(l().follow[0], kv::kFollowEv);
  path(2);
  commit(CLOGIC_OFFSTR);
  EXPECT_EQ(l().follow[1], kv::kFollowAlrm);
}

TEST_F(LogicPage, InvertingKeepsUnusedInputsNeutral) {
  // Path 1: inputs 1 and 2 limits, input 3 not in use.
  set(CLOGIC_TYP1, static_cast<int>(kv::kKindLimit));
  set(CLOGIC_TYP2, static_cast<int>(kv::kKindLimit));
  EXPECT_EQ(l().input3[0], kOne); // held at 1 under AND
  commit(CLOGIC_INV);
  EXPECT_EQ(l().gate[0], kv::kGateNand);
  EXPECT_EQ(val(CLOGIC_LOGIC), kv::kGateNand);
  EXPECT_EQ(l().input3[0], kOne);
  EXPECT_EQ(l().state[0] & kv::kStateReset, kv::kStateReset);
  EXPECT_EQ(val(CLOGIC_INIT), 1);
  set(CLOGIC_LOGIC, static_cast<int>(kv::kGateOr));
  EXPECT_EQ(l().input3[0], kZero);
  EXPECT_EQ(l().state[0] & kv::kStateReset, 0);
  commit(CLOGIC_INV);
  EXPECT_EQ(l().gate[0], kv::kGateNor);
  EXPECT_EQ(l().input3[0], kZero);
  EXPECT_EQ(l().state[0] & kv::kStateReset, kv::kStateReset);
  // XOR and NXOR are each other's inverse.
  set(CLOGIC_LOGIC, static_cast<int>(kv::kGateXor));
  commit(CLOGIC_INV);
  EXPECT_EQ(l().gate[0], kv::kGateNxor);
}

// ---- the source lists ----

TEST_F(LogicPage, KindSwitchesKeepTheNumberTheKindOffers) {
  EXPECT_EQ(items(CLOGIC_TYP1),
            (Strings{"nicht verwendet=0", "Grenzwerte=1", "Digitaleingang=2", "BUS / Anzeige=3", "(Resultate)=4"}));
  r->p.limits.type[4] = 1; // limit 5 as well
  r->p.limits.offset[4] = 8;
  set(CLOGIC_TYP1, static_cast<int>(kv::kKindBus));
  EXPECT_EQ(l().input1[0], kv::kSourceBus);
  EXPECT_EQ(items(CLOGIC_IND1).size(), 12u);
  set(CLOGIC_IND1, 5);
  EXPECT_EQ(l().input1[0], kv::kSourceBus + 4);
  set(CLOGIC_TYP1, static_cast<int>(kv::kKindLimit));
  EXPECT_EQ(l().input1[0], 4); // limit 5
  EXPECT_EQ(items(CLOGIC_IND1), (Strings{"1=1", "2=2", "3=3", "5=5"}));
  // From constant 0 to the digital inputs: channel 1 is no state input, the first one offered
  // (slot 3, channel 1) is taken.
  set(CLOGIC_TYP2, static_cast<int>(kv::kKindDin));
  EXPECT_EQ(l().input2[0], kv::kSourceDin + 6);
  EXPECT_EQ(items(CLOGIC_IND2), (Strings{"I/O 3, C1=7"}));
}

TEST_F(LogicPage, AStoredLimitNoLongerValidIsShownUntilTheCheckTakesIt) {
  l().input1[1] = 6; // limit 7 on path 2, while only limits 1-3 are valid
  path(2);
  EXPECT_EQ(val(CLOGIC_TYP1), static_cast<int>(kv::kKindLimit));
  EXPECT_EQ(val(CLOGIC_IND1), 7);
  EXPECT_EQ(items(CLOGIC_IND1), (Strings{"1=1", "2=2", "3=3", "7=7"}));
  commit(CLOGIC_ONSTR);
  EXPECT_EQ(l().input1[1], 6); // read back unchanged
  // The limit page has the invalid limit taken away.
  kv::clogicCheckValidLimits(r);
  kv::clogicCheckLimits(r);
  kv::clogicSetConfigToPanel(r);
  EXPECT_EQ(l().input1[1], kZero);
  EXPECT_EQ(val(CLOGIC_TYP1), static_cast<int>(kv::kKindConst));
}

TEST_F(LogicPage, PathListsNameOtherPathsInUse) {
  l().input1[4] = 1;
  l().input2[9] = kOne;
  path(5);
  set(CLOGIC_TYP3, static_cast<int>(kv::kKindPath)); // path 1 is no source: path 10 is taken
  EXPECT_EQ(items(CLOGIC_IND3), (Strings{"10=10"})); // never path 5 itself
  EXPECT_EQ(l().input3[4], kv::kSourcePath + 9);
  path(10);
  EXPECT_EQ(val(CLOGIC_TYP4), static_cast<int>(kv::kKindLimit)); // the reset source: limit 1
  set(CLOGIC_TYP1, static_cast<int>(kv::kKindPath));
  EXPECT_EQ(items(CLOGIC_IND1), (Strings{"5=5"}));
}

TEST_F(LogicPage, AListOtherPagesRebuildKeepsTheStoredSource) {
  l().input2[0] = 2; // limit 3
  kv::clogicSetConfigToPanel(r);
  EXPECT_EQ(val(CLOGIC_IND2), 3);
  // The clock or mean-value page has the lists follow its change.
  kv::clogicSetInputs(r);
  commit(CLOGIC_OFFSTR);
  EXPECT_EQ(l().input2[0], 2);
}

class LogicPageWithoutLimits : public LogicPage {
protected:
  void SetUp() override {
    Core::SetUp();
    hostWords()[2343] = "nicht verwendet";
    hostWords()[234] = "Grenzwerte";
    hostWords()[385] = "Digitaleingang";
    device().fullProfile(5);
    device().reg(1) = 0x4241;
    device().reg(2) = 0x0543; // slot 4: a high-voltage input
    deliveryLogic();
    r = &addDevice(5);
    ASSERT_EQ(kv::configReadParsFromDevice(r), 0);
    page = r->notebook.clogic;
  }
};

TEST_F(LogicPageWithoutLimits, AnEmptyKindFallsBackToTheNeutralConstant) {
  EXPECT_EQ(l().quittSource, kZero); // the default reset source limit 1 is no limit here
  EXPECT_EQ(items(CLOGIC_TYP2)[1], "(Grenzwerte)=1");
  EXPECT_EQ(items(CLOGIC_TYP2)[2], "Digitaleingang  / HV=2");
  set(CLOGIC_TYP1, static_cast<int>(kv::kKindDin));
  EXPECT_EQ(items(CLOGIC_IND1), (Strings{"I/O 4, C1=10"}));
  EXPECT_EQ(l().input1[0], kv::kSourceDin + 9);
  set(CLOGIC_TYP2, static_cast<int>(kv::kKindLimit));
  EXPECT_EQ(val(CLOGIC_TYP2), static_cast<int>(kv::kKindConst));
  EXPECT_EQ(l().input2[0], kOne); // an AND with input 1 in use
  EXPECT_EQ(val(CLOGIC_IND2), 1);
}

// ---- callbacks ----

TEST_F(LogicPage, HelpTopicsAndTheRecorderPageFollowing) {
  const struct {
    int control, topic;
  } cases[] = {{CLOGIC_STRLOGIC1, 1574}, {CLOGIC_NEXT, 1575},     {CLOGIC_INIT, 1576},  {CLOGIC_ONSTR, 1577},
               {CLOGIC_OFFSTR, 1578},    {CLOGIC_IND3, 1579},     {CLOGIC_LOGIC, 1580}, {CLOGIC_DELAYOFF, 1581},
               {CLOGIC_INV, 1582},       {CLOGIC_FOLGEON5, 1583}, {CLOGIC_DOUT, 1585},  {CLOGIC_IND4, 1586},
               {CLOGIC_STRALARM2, 0},    {CLOGIC_DECORATION, 0}};
  static int helpId;
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpId = id;
    return 0;
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.control);
    helpId = 0;
    EXPECT_EQ(kv::clogicHelp(EVENT_RIGHT_CLICK, 0, 0, c.control) != 0, c.topic != 0);
    ui.advance(0.1);
    EXPECT_EQ(helpId, c.topic);
  }
  EXPECT_EQ(kv::clogicHelp(EVENT_COMMIT, 0, 0, CLOGIC_LOGIC), 0);
  // A commit on the logic page redraws the recorder page's trigger boxes.
  l().follow[7] = kv::kFollowDist;
  commit(CLOGIC_ONSTR);
  int box = 0;
  GetCtrlVal(r->notebook.cdisturb, CDISTURB_L8, &box);
  EXPECT_EQ(box, 1);
}

TEST_F(LogicPage, TheReadRepairsTheBlockTheWriteSendsItAsItIs) {
  // Gate 0 on path 3 (register 3789, low byte), 65535 ms on-delay of path 2 (register 3837).
  device().reg(3789) = 0x8000;
  device().reg(3837) = 0xFFFF;
  ASSERT_GE(kv::clogicReadData(r), 0);
  EXPECT_EQ(l().gate[2], kv::kGateAnd);
  EXPECT_EQ(l().gate[3], kv::kGateAnd);
  EXPECT_EQ(l().delayOn[1], 65000);
  l().delayOn[1] = 65535;
  device().takeLog();
  ASSERT_GE(kv::clogicWriteData(r), 0);
  EXPECT_EQ(device().takeLog(), Strings{"W 3100 817"});
  EXPECT_EQ(device().reg(3837), 0xFFFF);
  // A failed read leaves the record as it was.
  device().reg(3100) = 'X';
  device().faultRegister = 3900;
  EXPECT_LT(kv::clogicReadData(r), 0);
  EXPECT_STREQ(l().onText[0], "ON");
  EXPECT_EQ(l().delayOn[1], 65535);
}

TEST_F(LogicPage, TheLanguageRowsWrapAtTheirLineLimit) {
  hostWords()[689] = "R\xFC"
                     "cksetzen der Aktion";
  hostWords()[690] = "Listentexte bei Zustandswechsel";
  hostWords()[515] = "St\xF6rschreiber";
  // The walk ends at the first word without a text: every row's word is given.
  for (int w : {2340, 2341, 213, 2342, 688, 573, 574, 392, 78, 643})
    hostWords()[w] = "w" + std::to_string(w);
  hostWords()[119] = "Alarm";
  kv::clogicUpdateLanguage(r);
  EXPECT_EQ(str(CLOGIC_STRQUITT), "R\xFC"
                                  "cksetzen der\rAktion");
  EXPECT_EQ(str(CLOGIC_STRDESCR), "Listentexte bei\rZustandswechsel");
  EXPECT_EQ(str(CLOGIC_STRDIST), "St\xF6rschreiber");
  EXPECT_EQ(str(CLOGIC_STRALARM2), "Alarm (Anzeige)");
  std::string label;
  GetCtrlAttribute(page, CLOGIC_INV, ATTR_LABEL_TEXT, &label);
  EXPECT_EQ(label, "w643");
}

// ---- the panel ----

class LogicPanel : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  static int attr(int p, int c, int a) {
    int v = 0;
    GetCtrlAttribute(p, c, a, &v);
    return v;
  }
  static int val(int p, int c) {
    int v = 0;
    GetCtrlVal(p, c, &v);
    return v;
  }
};

TEST_F(LogicPanel, SoundWithIdsInCreationOrderAndTheStateAfterTheBuild) {
  using namespace qxm::builder;
  EXPECT_EQ(validate(kv::clogicPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  int id = 2;
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(kv::clogicPanel(), #n), id++) << #n;
  QXM_KIV_CLOGIC_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  EXPECT_EQ(kv::sprchLstLOGICSize, 19);
  int callbacks = 0;
  for (const ControlSpec &c : kv::clogicPanel().controls)
    for (const Op &o : c.ops)
      callbacks += o.code == ATTR_CALLBACK_FUNCTION_POINTER && std::holds_alternative<CallbackRef>(o.value);
  EXPECT_EQ(callbacks, 49);

  ui.setResolutionAdjustment(0);
  RecordingFacade rec;
  const int p = buildPanel(kv::clogicPanel(), NewPanel(0, "Host", 0, 0, 900, 1200), kv::panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  EXPECT_EQ(rec.calls("getUserBitmapFromText").size(), 8u);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  EXPECT_EQ(val(p, CLOGIC_LOGIC), kv::kGateAnd);
  EXPECT_EQ(val(p, CLOGIC_TYP1), 1);
  EXPECT_EQ(val(p, CLOGIC_TYP2), 2);
  EXPECT_EQ(val(p, CLOGIC_TYP3), 0);
  EXPECT_EQ(val(p, CLOGIC_TYP4), 2);
  for (int c : {CLOGIC_IND1, CLOGIC_IND2, CLOGIC_IND3, CLOGIC_IND4})
    EXPECT_EQ(val(p, c), 1);
  EXPECT_EQ(val(p, CLOGIC_INIT), 0);
  EXPECT_EQ(val(p, CLOGIC_DOUT), 1);
  EXPECT_EQ(val(p, CLOGIC_LS), 1);
  int index = -1;
  GetIndexFromValue(p, CLOGIC_DOUT, &index, 12);
  std::string label;
  GetLabelFromIndex(p, CLOGIC_DOUT, index, &label);
  EXPECT_EQ(label, "Modul 4 Ausgang 3");
  GetLabelFromIndex(p, CLOGIC_DOUT, 0, &label);
  EXPECT_EQ(label, "nicht verwendet");
  for (int c : {CLOGIC_FOLGEON0, CLOGIC_FOLGEON5, CLOGIC_QUITT, CLOGIC_FOLGEALARM})
    EXPECT_EQ(val(p, c), 0);
  std::string title;
  GetPanelAttribute(p, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Logik");
  int top = 0, left = 0;
  GetPanelAttribute(p, ATTR_TOP, &top);
  GetPanelAttribute(p, ATTR_LEFT, &left);
  EXPECT_EQ(top, 143);
  EXPECT_EQ(left, 133);
}

TEST_F(LogicPanel, TheFitScalesAllFourValuesWithoutCentring) {
  const struct {
    int w, h, percent;
    int top, left, height, width;
  } cases[] = {{1920, 1080, 0, 143, 133, 511, 766},
               {1920, 1080, -1, 143, 133, 511, 766},
               {1600, 900, 100, 126, 126, 450, 729},
               {1024, 768, 100, 107, 81, 384, 466}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.percent);
    ui.setMonitor(1, 0, 0, c.w, c.h);
    ui.setResolutionAdjustment(c.percent);
    const int p = kv::BuildCLOGIC(0);
    ASSERT_GT(p, 0);
    int top = 0, left = 0, height = 0, width = 0;
    GetPanelAttribute(p, ATTR_TOP, &top);
    GetPanelAttribute(p, ATTR_LEFT, &left);
    GetPanelAttribute(p, ATTR_HEIGHT, &height);
    GetPanelAttribute(p, ATTR_WIDTH, &width);
    EXPECT_EQ((std::vector<int>{top, left, height, width}), (std::vector<int>{c.top, c.left, c.height, c.width}));
    DiscardPanel(p);
  }
}

TEST_F(LogicPanel, AFailureInTheMiddleReturnsItsCodeAndHoldsNoPicture) {
  using namespace qxm::builder;
  ui.setResolutionAdjustment(0);
  RecordingFacade clean;
  ASSERT_GT(buildPanel(kv::clogicPanel(), 0, kv::panelCallbacks(), clean), 0);
  // Fail the picture given to the third gate item, while its image is held.
  int at = -1, pictures = 0;
  for (std::size_t i = 0; i < clean.log.size() && at < 0; ++i)
    if (clean.log[i].rfind("setCtrlBitmap", 0) == 0 && ++pictures == 3)
      at = static_cast<int>(i);
  ASSERT_GT(at, 0);
  RecordingFacade rec;
  rec.failAt = at;
  rec.failCode = -12;
  EXPECT_EQ(buildPanel(kv::clogicPanel(), 0, kv::panelCallbacks(), rec), -12);
  EXPECT_EQ(rec.liveBitmaps(), 0);
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

// Two devices' logic pages share the control ids; each page's events reach its own record.
TEST_F(LogicPage, EachDevicesPageEditsItsOwnRecord) {
  kv::DeviceConfig &b = addDevice(6, "Second");
  ASSERT_GT(b.notebook.clogic, 0);
  ASSERT_NE(b.notebook.clogic, page);
  SetCtrlVal(b.notebook.clogic, CLOGIC_ONSTR, "Zweites");
  kv::cmCLOGIC(b.notebook.clogic, CLOGIC_ONSTR, EVENT_COMMIT, nullptr, 0, 0);
  EXPECT_STREQ(b.p.logic.onText[0], "Zweites");
  EXPECT_STRNE(l().onText[0], "Zweites");
}

TEST_F(LogicPage, AnUnusedSourceIsTakenBackAsStored) {
  // Input 1 in use, so the page's neutral constant rule would hold unused inputs at 1 under AND;
  // a take without an edit must still leave every stored code as it is.
  struct Case {
    int input, quitt, index;
  };
  for (const Case c : {Case{254, 254, 0}, Case{255, 255, 1}, Case{200, 0x1FE, 0}, Case{120, 0x100, 0}}) {
    SCOPED_TRACE(c.input);
    l().input1[0] = 3;
    l().input2[0] = l().input3[0] = static_cast<std::uint8_t>(c.input);
    l().quittSource = static_cast<std::uint16_t>(c.quitt);
    kv::clogicSetConfigToPanel(r);
    for (int ctl : {CLOGIC_TYP2, CLOGIC_TYP3, CLOGIC_TYP4})
      EXPECT_EQ(val(ctl), static_cast<int>(kv::kKindConst));
    for (int ctl : {CLOGIC_IND2, CLOGIC_IND3, CLOGIC_IND4})
      EXPECT_EQ(val(ctl), c.index);
    commit(CLOGIC_ONSTR);
    EXPECT_EQ(l().input2[0], c.input);
    EXPECT_EQ(l().input3[0], c.input);
    EXPECT_EQ(l().quittSource, c.quitt);
  }
}

// The whole set taken from the pages: a digital input the record no longer holds as a state
// input leaves the logic path that used it, and the logic page shows the path as the takes
// left it.
TEST_F(LogicPage, TheWholeSetsTakeLeavesTheLogicPageShowingTheTakenPaths) {
  set(CLOGIC_TYP2, static_cast<int>(kv::kKindDin));
  ASSERT_EQ(l().input2[0], kv::kSourceDin + 6);
  kv::KivDinChannel c = kv::cdinChannel(r, 2, 0);
  c.flags = static_cast<decltype(c.flags)>(c.flags & ~kv::kDinStatus);
  kv::cdinStoreChannel(r, 2, 0, c);
  std::vector<char> buffer(kv::kFullSetBytes);
  kv::configGetParsFromPanel(r, buffer.data(), kv::kOwnVersion);
  EXPECT_NE(l().input2[0], kv::kSourceDin + 6);
  EXPECT_NE(val(CLOGIC_TYP2), static_cast<int>(kv::kKindDin));
  const auto shown = [&] {
    Strings s;
    for (int c :
         {CLOGIC_TYP1, CLOGIC_TYP2, CLOGIC_TYP3, CLOGIC_TYP4, CLOGIC_IND1, CLOGIC_IND2, CLOGIC_IND3, CLOGIC_IND4}) {
      s.push_back(std::to_string(val(c)));
      for (const std::string &item : items(c))
        s.push_back(item);
    }
    return s;
  };
  const Strings afterTake = shown();
  kv::clogicSetConfigToPanel(r);
  EXPECT_EQ(afterTake, shown());
}

} // namespace
} // namespace kivtest
