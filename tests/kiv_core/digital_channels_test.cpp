// The digital-input and digital-output channels: function rules, choosing a function and its
// effect on the mean, clock and tariff settings, state inputs, block images, checks, the meter
// list, the self-check test and the printout texts.
#include "fixture.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdin_words.h>
#include <qxm/kiv/pages/cdout.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivDinChannel;
using kv::KivDoutChannel;

class DigitalChannels : public Core {
protected:
  kv::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice(5);
    fit({3, 4, 2, 3});
  }
  void fit(std::vector<unsigned char> modules) {
    modules.resize(kv::kIdentBytes);
    std::memcpy(static_cast<void *>(&r->p.ident), modules.data(), kv::kIdentBytes);
    r->p.ident.versions[kv::kFirmwareWord] = 293;
    kv::configSetModulesDefaultPars(r, modules.data(), 15);
    r->p.mean = {};
    r->p.clock.syncSource = 0;
  }
  KivDinChannel din(int slot, int ch) { return kv::cdinChannel(r, slot, ch); }
  void setFlags(int slot, int ch, std::uint16_t flags) {
    KivDinChannel c = din(slot, ch);
    c.flags = flags;
    kv::cdinStoreChannel(r, slot, ch, c);
  }
  int fn(int slot, int ch) { return kv::cdinGetFunction(r, slot, ch); }
};

TEST_F(DigitalChannels, DinDefaultsAreStateInputs) {
  const KivDinChannel c = din(0, 1);
  EXPECT_EQ(c.unit, 1);
  EXPECT_FLOAT_EQ(c.pulseConstant, 1.0f);
  EXPECT_EQ(c.scale, 1);
  EXPECT_EQ(c.flags, 0x114);
  EXPECT_STREQ(r->p.io[0].descr[1], "I/O 1 C2");
  EXPECT_EQ(fn(0, 1), kv::KIV_DIN_STATUS);
  EXPECT_EQ(kv::cdinValidState(r, 1), 1);
  EXPECT_EQ(fn(1, 0), kv::KIV_DIN_NONE); // slot 1 holds a digital output
}

// The function rules: channel 1 of slot 3 (n = 10) under each combination of its own flags
// and the settings that name it elsewhere.
TEST_F(DigitalChannels, DinFunctionRules) {
  const int n = 10;
  struct Case {
    const char *what;
    std::uint16_t flags;
    int t1, t2, clock;
    bool mean;
    int function, state;
  } cases[] = {
      {"status only", 0x114, 0, 0, 0, false, 0, 1},
      {"pulse", 0x014, 0, 0, 0, false, 2, 0},
      {"pulse with a mean entry", 0x014, 0, 0, 0, true, 1, 0},
      {"status with a mean entry", 0x114, 0, 0, 0, true, 0, 1},
      {"t1 sync", 0x014, n + 1, 0, 0, false, 3, 0},
      {"t2 sync", 0x114, 0, n + 1, 0, false, 4, 1},
      {"both syncs", 0x014, n + 1, n + 1, 0, false, 3, 0},
      {"clock sync with status", 0x114, 0, 0, n + 3, false, 5, 1},
      {"tariff", 0x514, 0, 0, 0, false, 6, 0},
      {"tariff and clock", 0x514, 0, 0, n + 3, false, 0, 0},
      {"sync and a mean entry", 0x014, n + 1, 0, 0, true, 0, 0},
      {"another channel's sources", 0x014, n, n + 2, n + 2, false, 2, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    fit({3, 4, 2, 3});
    setFlags(3, 1, k.flags);
    r->p.mean.group[0].sync = static_cast<std::uint16_t>(k.t1);
    r->p.mean.group[1].sync = static_cast<std::uint16_t>(k.t2);
    r->p.clock.syncSource = static_cast<std::uint16_t>(k.clock);
    if (k.mean) {
      r->p.mean.group[1].type[7] = 19;
      r->p.mean.group[1].offset[7] = n + 12; // the second form of the same input
    }
    EXPECT_EQ(fn(3, 1), k.function);
    EXPECT_EQ(kv::cdinValidState(r, n), k.state);
  }
}

TEST_F(DigitalChannels, DinValidStateByKindAndAny) {
  fit({5, 4, 2, 0});
  EXPECT_EQ(kv::cdinValidState(r, 0), 1); // channel 0 of a high-voltage slot
  EXPECT_EQ(kv::cdinValidState(r, 1), 0);
  EXPECT_EQ(kv::cdinValidState(r, 12), 0);
  EXPECT_EQ(kv::cdinValidState(r, -1), 1);
  fit({0, 4, 3, 0});
  for (int c = 0; c < 3; ++c)
    setFlags(2, c, 0x014);
  EXPECT_EQ(kv::cdinValidState(r, -1), 0);
  setFlags(2, 2, 0x114);
  EXPECT_EQ(kv::cdinValidState(r, -1), 1);
}

TEST_F(DigitalChannels, DinSetFunctionMeanEntries) {
  // Every entry in use: nothing taken, the channel reads as a meter.
  for (auto &g : r->p.mean.group)
    for (int e = 0; e < 12; ++e)
      g.type[e] = 1, g.offset[e] = static_cast<std::uint16_t>(e);
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_MEAN);
  EXPECT_EQ(din(0, 2).flags & kv::kDinStatus, 0);
  EXPECT_EQ(fn(0, 2), kv::KIV_DIN_METER);
  // t1 entry 0 used, t2 entry 0 free: t2 entry 0 before t1 entry 1.
  r->p.mean = {};
  r->p.mean.group[0].type[0] = 1;
  kv::cdinSetFunction(r, 3, 0, kv::KIV_DIN_MEAN);
  EXPECT_EQ(r->p.mean.group[1].type[0], 19);
  EXPECT_EQ(r->p.mean.group[1].offset[0], 9);
  EXPECT_EQ(r->p.mean.group[0].type[1], 0);
  EXPECT_EQ(fn(3, 0), kv::KIV_DIN_MEAN);
  // Choosing it again takes no second entry; another function gives the entry up.
  kv::cdinSetFunction(r, 3, 0, kv::KIV_DIN_MEAN);
  EXPECT_EQ(r->p.mean.group[0].type[1], 0);
  kv::cdinSetFunction(r, 3, 0, kv::KIV_DIN_STATUS);
  EXPECT_EQ(r->p.mean.group[1].type[0], 0);
  EXPECT_EQ(fn(3, 0), kv::KIV_DIN_STATUS);
}

TEST_F(DigitalChannels, DinSetFunctionRewritesOtherSettings) {
  // Meter: debounce 0 becomes 1, 20 stays; the pulse constant is kept only for a meter.
  setFlags(0, 0, 0x100);
  kv::cdinSetFunction(r, 0, 0, kv::KIV_DIN_METER);
  EXPECT_EQ(din(0, 0).flags, 0x001);
  EXPECT_FLOAT_EQ(din(0, 0).pulseConstant, 1.0f);
  kv::cdinSetFunction(r, 0, 1, kv::KIV_DIN_METER);
  EXPECT_EQ(din(0, 1).flags, 0x014);
  for (int f : {0, 3, 4, 5, 6}) {
    KivDinChannel c = din(0, 1);
    c.pulseConstant = 5.0f;
    kv::cdinStoreChannel(r, 0, 1, c);
    kv::cdinSetFunction(r, 0, 1, f);
    EXPECT_EQ(din(0, 1).pulseConstant, 0.0f) << f;
  }
  // The sources follow: t1, then the clock; the status bit stays as it was for those.
  setFlags(0, 2, 0x014);
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_SYNC_T1);
  EXPECT_EQ(r->p.mean.group[0].sync, 3);
  EXPECT_EQ(din(0, 2).flags & kv::kDinStatus, 0);
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_SYNC_RTC);
  EXPECT_EQ(r->p.mean.group[0].sync, 0);
  EXPECT_EQ(r->p.clock.syncSource, 5);
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_STATUS);
  EXPECT_EQ(r->p.clock.syncSource, 0);
  EXPECT_EQ(fn(0, 2), kv::KIV_DIN_STATUS);
  // Another channel's clock source is not touched.
  r->p.clock.syncSource = 4;
  kv::cdinSetFunction(r, 0, 2, kv::KIV_DIN_METER);
  EXPECT_EQ(r->p.clock.syncSource, 4);
  // A slot without a digital input changes nothing.
  const auto before = r->p.io[1];
  kv::cdinSetFunction(r, 1, 0, kv::KIV_DIN_TARIFF);
  EXPECT_EQ(std::memcmp(&before, &r->p.io[1], sizeof before), 0);
}

TEST_F(DigitalChannels, DinOneTariffInputPerSlot) {
  kv::cdinSetFunction(r, 0, 0, kv::KIV_DIN_TARIFF);
  kv::cdinSetFunction(r, 3, 2, kv::KIV_DIN_TARIFF);
  kv::cdinSetFunction(r, 0, 1, kv::KIV_DIN_TARIFF);
  EXPECT_EQ(fn(0, 0), kv::KIV_DIN_STATUS);
  EXPECT_EQ(fn(0, 1), kv::KIV_DIN_TARIFF);
  EXPECT_EQ(din(0, 1).flags & 0x500, 0x500);
  EXPECT_EQ(fn(3, 2), kv::KIV_DIN_TARIFF); // another slot's input stays
}

TEST_F(DigitalChannels, DinSignalTypeAndParamTexts) {
  // The kind by the words the page's type ring shows: 1564 and 558.
  hostWords()[1564] = "Zustand";
  hostWords()[558] = "Impuls";
  hostWords()[564] = "steigend";
  hostWords()[565] = "fallend";
  hostWords()[366] = "Tarif";
  char text[kv::kDigitalTextSize];
  KivDinChannel c{};
  struct Case {
    std::uint16_t flags;
    const char *text;
  } cases[] = {{0x105, "5 ms, Zustand, fallend"},
               {0x705, "5 ms, Zustand, Tarif0=LT"},
               {0x405, "5 ms, Impuls, Tarif0=HT"},
               {0x214, "20 ms, Impuls, steigend"}};
  for (const Case &k : cases) {
    c.flags = k.flags;
    kv::cdinGetSignalType(c, text);
    EXPECT_STREQ(text, k.text);
  }
  hostWords().erase(1564);
  hostWords().erase(558);
  c.flags = 0x105;
  kv::cdinGetSignalType(c, text);
  EXPECT_STREQ(text, "5 ms"); // a missing word leaves the number

  // The unit and the pulse constant as stored, whatever the channel's function.
  KivDinChannel k = din(3, 1);
  k.unit = 968 | (3 << 11); // kWh
  k.pulseConstant = 2.5f;
  kv::cdinStoreChannel(r, 3, 1, k);
  kv::cdinSetFunction(r, 3, 1, kv::KIV_DIN_STATUS);
  k = din(3, 1);
  k.unit = 968 | (3 << 11);
  k.pulseConstant = 2.5f;
  kv::cdinStoreChannel(r, 3, 1, k);
  const struct {
    int entry;
    std::string text;
  } entries[] = {{5, "kWh"}, {6, "2500.00 / kWh"}, {3, ""}, {7, ""}, {11, ""}, {0, ""}, {13, ""}};
  for (const auto &e : entries) {
    std::strcpy(text, "x");
    kv::cdinGetParamValue(r, 3, e.entry, 0, text);
    EXPECT_EQ(text, e.text) << e.entry;
  }
}

TEST_F(DigitalChannels, BlockRoundTripsKeepForeignBytes) {
  for (bool input : {true, false}) {
    SCOPED_TRACE(input ? "input" : "output");
    char block[40];
    for (int i = 0; i < 40; ++i)
      block[i] = static_cast<char>(0xA0 + i);
    const std::vector<char> before(block, block + 40);
    std::uint8_t channels[kv::kChannelConfigBytes] = {};
    (input ? kv::cdinGetParsFromBuffer : kv::cdoutGetParsFromBuffer)(channels, block);
    std::memset(block, 0, sizeof block);
    for (int i = 36; i < 40; ++i)
      block[i] = before[static_cast<std::size_t>(i)];
    if (input)
      for (int c = 0; c < 3; ++c)
        std::memcpy(block + 12 * c + 8, before.data() + 12 * c + 8, 2);
    (input ? kv::cdinSetParsToBuffer : kv::cdoutSetParsToBuffer)(channels, block);
    EXPECT_EQ(std::vector<char>(block, block + 40), before);
  }
  // The fields land where the block has them.
  KivDinChannel c{};
  c.unit = 0x1234;
  c.pulseConstant = 1.5f;
  c.scale = -2;
  c.flags = 0x0514;
  std::uint8_t channels[kv::kChannelConfigBytes] = {};
  std::memcpy(channels + 16, &c, sizeof c);
  char block[40] = {};
  kv::cdinSetParsToBuffer(channels, block);
  std::uint16_t unit = 0, flags = 0;
  std::int16_t scale = 0;
  float pulse = 0;
  std::memcpy(&unit, block + 12, 2);
  std::memcpy(&pulse, block + 14, 4);
  std::memcpy(&scale, block + 18, 2);
  std::memcpy(&flags, block + 22, 2);
  EXPECT_EQ(unit, 0x1234);
  EXPECT_FLOAT_EQ(pulse, 1.5f);
  EXPECT_EQ(scale, -2);
  EXPECT_EQ(flags, 0x0514);
}

// ---- digital outputs (slot 1) ----

class DigitalOutputs : public DigitalChannels {
protected:
  KivDoutChannel out(int ch) { return kv::cdoutChannel(r, 1, ch); }
  void set(int ch, std::uint16_t type, std::uint16_t offset, float rate, std::uint16_t word) {
    KivDoutChannel c = out(ch);
    c.meterType = type;
    c.meterOffset = offset;
    c.pulseRate = rate;
    c.outputWord = word;
    kv::cdoutStoreChannel(r, 1, ch, c);
  }
};

TEST_F(DigitalOutputs, FunctionAndLogicPaths) {
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 0), kv::KIV_DOUT_UNUSED);
  set(0, 7, 2, 1.0f, 0x0214);
  set(1, 0, 0, 1.0f, 0x0705);
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 0), kv::KIV_DOUT_METER);
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 1), kv::KIV_DOUT_SELFCHECK);
  // Paths 4 and 9 both name channel 1 of slot 1 (code 5): the first counts.
  r->p.logic.output[3] = 5;
  r->p.logic.output[8] = 5;
  r->p.logic.output[10] = 4;
  EXPECT_EQ(kv::IsLogicoutput(r, 1, 1), 4);
  EXPECT_EQ(kv::IsLogicoutput(r, 1, 0), 11);
  EXPECT_EQ(kv::IsLogicoutput(r, 1, 2), 0);
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 1), kv::KIV_DOUT_LOGIC);
  // A driven channel loses its meter at the check; it does not come back with the path gone.
  // Channel 2 keeps its own: the paths that name the channels either side of the slot's (the
  // last of slot 0, the first of slot 2) drive other slots.
  set(2, 7, 4, 1.0f, 0x0214);
  r->p.logic.output[12] = 3;
  r->p.logic.output[13] = 7;
  kv::cdoutCheckLimits(r, -1);
  EXPECT_EQ(out(0).meterType, 0);
  EXPECT_EQ(out(0).meterOffset, 0);
  EXPECT_EQ(out(0).outputWord, 0x0314);
  EXPECT_EQ(out(2).meterType, 7);
  EXPECT_EQ(out(2).meterOffset, 4);
  r->p.logic.output[12] = r->p.logic.output[13] = 0;
  r->p.logic.output[10] = 0;
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 0), kv::KIV_DOUT_UNUSED);
  r->p.logic.output[3] = r->p.logic.output[8] = 0;
  EXPECT_EQ(kv::cdoutGetFunction(r, 1, 1), kv::KIV_DOUT_SELFCHECK);
}

TEST_F(DigitalOutputs, CheckRepairs) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float rate;
    std::uint16_t type, word;
    float rateAfter;
    std::uint16_t wordAfter;
  } cases[] = {
      {-5.0f, 0, 0x0000, 0.0f, 0x0301},
      {2000000.0f, 7, 0x04FF, 1000000.0f, 0x06FF},
      {1000000.0f, 7, 0xF814, 1000000.0f, 0xFA14},
      {nan, 7, 0x0214, 0.0f, 0x0214},
  };
  for (const Case &k : cases) {
    set(2, k.type, k.type ? 2 : 0, k.rate, k.word);
    kv::cdoutCheckLimits(r, 1);
    EXPECT_EQ(out(2).pulseRate, k.rateAfter) << k.rate;
    EXPECT_EQ(out(2).outputWord, k.wordAfter) << k.rate;
  }
  // Another kind's slot is left alone by the all-slots check.
  const auto before = r->p.io[0];
  kv::cdoutCheckLimits(r, -1);
  EXPECT_EQ(std::memcmp(&before, &r->p.io[0], sizeof before), 0);
}

TEST_F(DigitalOutputs, MeterListOffersAnalogAndPulseInputs) {
  hostWords()[362] = "Z\xE4hler";
  hostWords()[367] = "Bezug";
  hostWords()[124] = "---";
  fit({2, 4, 0, 3});
  kv::cdinSetFunction(r, 3, 0, kv::KIV_DIN_METER);
  kv::cdinSetFunction(r, 3, 2, kv::KIV_DIN_METER);
  const auto items = kv::cdoutMeterItems(r);
  std::vector<int> values;
  for (const auto &i : items)
    values.push_back(i.value);
  EXPECT_EQ(values, (std::vector<int>{0, 7000, 7002, 7004, 7006, 7008, 7010, 8000, 8002, 8018, 8022}));
  EXPECT_EQ(items[0].text, "---");
  EXPECT_EQ(items[1].text, "P Bezug");
  EXPECT_EQ(items[5].text, "Q Bezug");
  EXPECT_EQ(items[2].text, "P "); // a missing word leaves its place empty
  EXPECT_EQ(items[7].text, "Z\xE4hler 1 ");
  EXPECT_EQ(items[8].text, "Z\xE4hler 2 ");
  EXPECT_EQ(items[9].text, "Z\xE4hler 10 ");
  EXPECT_EQ(items[10].text, "Z\xE4hler 12 ");
}

TEST_F(DigitalOutputs, SelfCheckNeedsModuleFirmware) {
  set(1, 0, 0, 1.0f, 0x0605);
  int failed = -1;
  for (const auto &[version, ok, mask] : {std::tuple{0x0101, 0, 2}, std::tuple{0x0102, 1, 0}}) {
    r->p.ident.versions[3 + 1] = static_cast<std::uint16_t>(version);
    EXPECT_EQ(kv::cdoutIsChannelValid(r, 1, 1), ok);
    EXPECT_EQ(kv::cdoutIsChannelValid(r, 1, 0), 1);
    EXPECT_EQ(kv::cdoutValidSelfCheckModul(r, -1), ok);
    EXPECT_EQ(kv::cdoutIsSelfCheckValid(r, &failed), ok);
    EXPECT_EQ(failed, mask);
  }
}

TEST_F(DigitalOutputs, ParamTexts) {
  hostWords()[558] = "Impuls";
  set(0, 7, 0, 2.0f, 0x0214);
  set(1, 7, 2, 10.0f, 0x0214);
  set(2, 7, 0, 1.0f, 0x0214);
  char text[kv::kDigitalTextSize];
  std::string channel1Meter;
  kv::cdoutGetParamValue(r, 1, 7, 0, text);
  channel1Meter = text;
  EXPECT_FALSE(channel1Meter.empty());
  kv::cdoutGetParamValue(r, 1, 2, 0, text);
  EXPECT_NE(channel1Meter, text); // channel 0 pulses another meter
  kv::cdoutGetParamValue(r, 1, 15, 0, text);
  EXPECT_STREQ(text, "20 ms, Impuls");
  kv::cdoutGetParamValue(r, 1, 9, 0, text);
  // The rate as its field shows it: per the meter's unit with the page's prefix (kWh), two
  // places, then the text beside the field (its word for pulses has no text here).
  EXPECT_STREQ(text, "10000.00  / kWh");
  for (int index : {0, 1, 3, 16}) {
    std::strcpy(text, "x");
    kv::cdoutGetParamValue(r, 1, index, 0, text);
    EXPECT_STREQ(text, "") << index;
  }
  hostWords().erase(558);
  EXPECT_EQ(kv::cdinGetSignalTypeString(0x0214, text), nullptr);
  EXPECT_STREQ(text, "20 ms");
}

} // namespace
} // namespace kivtest
