// The Kiv mean-value block without a page: the check, the digital-input coupling, the printout
// texts and the fixed mean set of an IEC 61850 device.
#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/cmean.h>
#include <qxm/kiv/pages/cmodb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace kv = qxm::kiv;

std::unique_ptr<kv::DeviceConfig> device(int form = 4) {
  auto r = std::make_unique<kv::DeviceConfig>();
  r->p.meas.netForm = static_cast<std::uint8_t>(form);
  for (kv::KivMeanGroup &g : r->p.mean.group)
    g.interval = 1;
  return r;
}

void entry(kv::DeviceConfig &r, int group, int index, int type, int offset, int attribute = 0) {
  r.p.mean.group[group].type[index] = static_cast<std::uint16_t>(type);
  r.p.mean.group[group].offset[index] = static_cast<std::uint16_t>(offset);
  r.p.mean.group[group].period[index] = static_cast<std::uint8_t>(attribute);
}

TEST(KivMeanBlock, IntervalsAreHeldAndSnappedDown) {
  const struct {
    int in, out;
  } cases[] = {{0, 1}, {1, 1}, {7, 6}, {59, 30}, {61, 60}, {3599, 1800}, {3600, 3600}, {4000, 3600}, {65535, 3600}};
  for (const auto &c : cases) {
    auto r = device();
    r->p.mean.group[0].interval = static_cast<std::uint16_t>(c.in);
    r->p.mean.group[1].interval = static_cast<std::uint16_t>(c.in);
    kv::cmeanCheckLimits(r.get());
    EXPECT_EQ(r->p.mean.group[0].interval, c.out) << c.in;
    EXPECT_EQ(r->p.mean.group[1].interval, c.out) << c.in;
  }
  // Every interval the check can leave is an item of the interval rings.
  for (int s = 0; s <= 3600; ++s) {
    auto r = device();
    r->p.mean.group[0].interval = static_cast<std::uint16_t>(s);
    kv::cmeanCheckLimits(r.get());
    EXPECT_NE(
        std::find(std::begin(kv::kKivMeanIntervals), std::end(kv::kKivMeanIntervals), r->p.mean.group[0].interval),
        std::end(kv::kKivMeanIntervals))
        << s;
  }
}

TEST(KivMeanBlock, QuantitiesTheDeviceLacksAreEmptiedAttributesStay) {
  auto r = device(4);
  entry(*r, 0, 0, 1, 34, 2); // P: there
  entry(*r, 0, 1, 16, 4, 5); // an analog input of slot 2 without its module
  entry(*r, 1, 1, 1, 16, 3); // I: not in a four-wire unbalanced network
  entry(*r, 1, 2, 19, 3);    // a digital input of slot 2 without its module
  kv::cmeanCheckLimits(r.get());
  const kv::KivMeanGroup &g1 = r->p.mean.group[0], &g2 = r->p.mean.group[1];
  EXPECT_EQ(g1.type[0], 1);
  EXPECT_EQ(g1.offset[0], 34);
  EXPECT_EQ(g1.type[1], 0);
  EXPECT_EQ(g1.offset[1], 0);
  EXPECT_EQ(g1.period[1], 5);
  EXPECT_EQ(g2.type[1], 0);
  EXPECT_EQ(g2.period[1], 3);
  EXPECT_EQ(g2.type[2], 0);
  // With its module fitted the digital input's entry stays.
  r->p.ident.moduleType[1] = kv::KIV_MOD_DIN;
  entry(*r, 1, 2, 19, 3);
  kv::cmeanCheckLimits(r.get());
  EXPECT_EQ(g2.type[2], 19);
}

TEST(KivMeanBlock, AGroupHoldsAValidQuantity) {
  auto r = device(0);
  std::uint16_t types[12] = {}, offsets[12] = {};
  EXPECT_EQ(kv::cmeanAlmostOneIsValid(r.get(), types, offsets), 1); // empty entries are valid
  for (int i = 0; i < 12; ++i)
    types[i] = 1, offsets[i] = 2; // U1N: not in a single-phase network
  EXPECT_EQ(kv::cmeanAlmostOneIsValid(r.get(), types, offsets), 0);
  offsets[11] = 0;
  EXPECT_EQ(kv::cmeanAlmostOneIsValid(r.get(), types, offsets), 1);
}

TEST(KivMeanBlock, DigitalInputCoupling) {
  auto r = device();
  entry(*r, 0, 0, 19, 5);
  entry(*r, 0, 1, 19, 17);
  entry(*r, 0, 2, 16, 5);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 0, 0, -1), 6);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 0, 1, -1), 18);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 0, 2, -1), 0);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 0, 0, 5), 1);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 0, 0, 4), 0);
  EXPECT_EQ(kv::cmeanIsDigin(r.get(), 2, 0, 5), 0);
  // Channel 3: its entries and their second form (15) go in both groups, nothing else.
  auto s = device();
  entry(*s, 0, 0, 19, 3, 1);
  entry(*s, 1, 4, 19, 15);
  entry(*s, 0, 5, 19, 4);
  entry(*s, 1, 6, 16, 3);
  kv::cmeanDeleteAllDin(s.get(), 3);
  EXPECT_EQ(s->p.mean.group[0].type[0], 0);
  EXPECT_EQ(s->p.mean.group[0].period[0], 1);
  EXPECT_EQ(s->p.mean.group[1].type[4], 0);
  EXPECT_EQ(s->p.mean.group[0].type[5], 19);
  EXPECT_EQ(s->p.mean.group[1].type[6], 16);
  kv::cmeanDeleteAllDin(s.get(), -1);
  EXPECT_EQ(s->p.mean.group[0].type[5], 0);
  EXPECT_EQ(s->p.mean.group[1].type[6], 16);
  kv::cmeanDelete(s.get(), 1, 6);
  EXPECT_EQ(s->p.mean.group[1].type[6], 0);
  kv::cmeanDelete(s.get(), 2, 0); // no such group: nothing
}

TEST(KivMeanBlock, PrintoutTexts) {
  auto r = device();
  r->p.mean.group[0].sync = 0;
  r->p.mean.group[1].sync = 7;
  r->p.mean.group[1].interval = 900;
  char text[3000];
  const auto at = [&](int entry, int index = -1) {
    text[0] = 'x';
    kv::cmeanGetParamValue(r.get(), entry, index, text);
    return std::string(text);
  };
  // The sync input by its number ("-" for none), the interval in seconds as a bare number.
  EXPECT_EQ(at(4), "-");
  EXPECT_EQ(at(9), "7");
  EXPECT_EQ(at(10), "900");
  for (int n : {0, 2, 7, 11, -1})
    EXPECT_EQ(at(n), "") << n;
  // One entry or all twelve by their short names, the empty ones' blank included.
  entry(*r, 0, 0, 1, 34);
  entry(*r, 0, 2, 1, 8);
  EXPECT_EQ(at(1, 0), "P");
  EXPECT_EQ(at(1, 1), " ");
  EXPECT_EQ(at(1), "P,  , U12,  ,  ,  ,  ,  ,  ,  ,  ,  ");
  // An entry's attribute code as its words, whatever its quantity (none here: no words).
  r->p.mean.group[0].period[0] = 1;
  r->p.mean.group[0].period[2] = 1;
  EXPECT_EQ(at(3, 2), "");
  // Attributes without the host's words: twelve elements, eleven separators; one element alone.
  const std::uint8_t codes[12] = {1, 0, 0, 2};
  kv::cmeanGetAttrString(codes, -1, text, sizeof text);
  EXPECT_EQ(std::string(text), ", , , , , , , , , , , ");
  kv::cmeanGetAttrString(codes, 3, text, sizeof text);
  EXPECT_EQ(std::string(text), "");
  kv::cmeanGetAttrString(codes, 12, text, 4);
  EXPECT_EQ(std::string(text), "");
  // A small text holds what fits.
  kv::cmeanGetAttrString(codes, -1, text, 5);
  EXPECT_EQ(std::string(text), ", , ");
}

// The fixed set by network form: group 1 the powers, group 2 the voltages and currents.
TEST(KivMeanBlock, TheIec61850SetByNetworkForm) {
  struct Set {
    std::vector<int> g1, attr, g2;
  };
  const auto offsetsOf = [](const kv::KivMeanGroup &g) {
    std::vector<int> o;
    for (int i = 0; i < 12; ++i)
      o.push_back(g.type[i] == 1 ? g.offset[i] : -1);
    return o;
  };
  const std::vector<int> three = {34, -1, -1, -1, 42, -1, -1, -1, 50, -1, -1, -1};
  const std::vector<int> threeAttr = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  const struct {
    std::vector<int> forms;
    Set set;
  } cases[] = {
      {{0, 2}, {three, threeAttr, {0, -1, -1, -1, -1, -1, -1, -1, 16, -1, -1, -1}}},
      {{1, 17, 33, 49}, {three, threeAttr, {-1, -1, -1, -1, 8, 10, 12, -1, 16, -1, -1, -1}}},
      {{3, 19}, {three, threeAttr, {-1, -1, -1, -1, 8, 10, 12, -1, 18, 20, 22, -1}}},
      {{4, 20},
       {{34, 36, 38, 40, 42, 44, 46, 48, 50, 52, 54, 56},
        {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
        {-1, 2, 4, 6, 8, 10, 12, 14, 18, 20, 22, 24}}},
      {{5},
       {{34, 36, 38, -1, 42, 44, 46, -1, 50, 52, 54, -1},
        {1, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0},
        {0, 2, 4, -1, -1, -1, -1, -1, 18, 20, -1, -1}}},
      {{6, 16, 18, 21, 255}, {std::vector<int>(12, -1), std::vector<int>(12, 0), std::vector<int>(12, -1)}},
  };
  for (const auto &c : cases)
    for (int form : c.forms) {
      SCOPED_TRACE("form " + std::to_string(form));
      auto r = device(form);
      entry(*r, 0, 2, 1, 58, 4); // a hand-made entry does not survive
      entry(*r, 1, 11, 19, 3);
      r->p.mean.group[0].interval = 900;
      r->p.mean.group[0].sync = 3;
      kv::cetherSetDefaultMeanConfig(r.get());
      const kv::KivMeanGroup &g1 = r->p.mean.group[0], &g2 = r->p.mean.group[1];
      EXPECT_EQ(offsetsOf(g1), c.set.g1);
      EXPECT_EQ(std::vector<int>(g1.period, g1.period + 12), c.set.attr);
      EXPECT_EQ(offsetsOf(g2), c.set.g2);
      EXPECT_EQ(std::vector<int>(g2.period, g2.period + 12), std::vector<int>(12, 0));
      for (const kv::KivMeanGroup *g : {&g1, &g2})
        for (int i = 0; i < 12; ++i) {
          if (g->type[i] == 0) {
            EXPECT_EQ(g->offset[i], 0);
          }
        }
      EXPECT_EQ(g1.interval, 900);
      EXPECT_EQ(g1.sync, 3);
      EXPECT_EQ(g2.interval, 900);
      EXPECT_EQ(g2.sync, 3);
    }
}

} // namespace
