// The attribute store behind every object: values of each shape read back as set, in any
// order and over many codes, and pooled texts held exactly as long as a store names them.
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

#include "fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define QXM_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QXM_TEST_ASAN 1
#endif
#endif
#ifdef QXM_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

using namespace uitest;
using qxui::AttrStore;
using qxui::Scalar;

namespace {

Scalar number(double v) {
  Scalar s;
  s.number = v;
  return s;
}
Scalar text(const std::string &t) {
  Scalar s;
  s.kind = Scalar::Kind::Text;
  s.text = t;
  return s;
}
Scalar pointer(void *p) {
  Scalar s;
  s.kind = Scalar::Kind::Pointer;
  s.pointer = p;
  return s;
}

bool same(const Scalar &a, const Scalar &b) {
  return a.kind == b.kind && a.number == b.number && a.text == b.text && a.pointer == b.pointer;
}

// One code set again and again through every shape a value takes: each read gives the last
// value, whatever the one before it was.
TEST(AttrStoreTest, AValueSetOverAnotherOfAnyShapeReadsAsTheNewOne) {
  int target = 0;
  const std::string longText(40, 'x'); // past the short-string room
  const Scalar values[] = {number(7),
                           text("NIDialog"),
                           text("NIDialog"),
                           number(0.25),
                           text(longText),
                           pointer(&target),
                           number(-2147483648.0),
                           number(4294967295.0),
                           text(""),
                           number(std::numeric_limits<double>::infinity()),
                           text(longText),
                           number(3)};
  AttrStore store;
  const std::size_t pooled = qxui::pooledTexts();
  for (const Scalar &v : values) {
    store.set(600, v);
    Scalar back;
    ASSERT_TRUE(store.get(600, &back));
    EXPECT_TRUE(same(back, v)) << "kind " << static_cast<int>(v.kind) << " number " << v.number << " text '" << v.text
                               << "'";
    EXPECT_EQ(store.size(), 1u);
  }
  // The texts it held on the way are let go: the last value is a number.
  EXPECT_EQ(qxui::pooledTexts(), pooled);
}

// Codes come in the order a frame dresses its controls, not sorted, and more of them than a
// store first makes room for: each reads back its own value, and a code never set reads as
// not set.
TEST(AttrStoreTest, ManyCodesInAnyOrderEachKeepTheirOwnValue) {
  std::vector<int> codes;
  for (int i = 0; i < 40; ++i)
    codes.push_back(500 + 7 * i);
  std::mt19937 random(108);
  for (const auto &order : {std::string("ascending"), std::string("descending"), std::string("shuffled")}) {
    std::vector<int> sequence = codes;
    if (order == "descending")
      std::reverse(sequence.begin(), sequence.end());
    else if (order == "shuffled")
      std::shuffle(sequence.begin(), sequence.end(), random);
    AttrStore store;
    for (const int code : sequence) {
      if (code % 3 == 0)
        store.setText(code, "t" + std::to_string(code));
      else if (code % 3 == 1)
        store.setInt(code, -code);
      else
        store.set(code, number(code + 0.5));
    }
    EXPECT_EQ(store.size(), codes.size()) << order;
    for (const int code : codes) {
      Scalar back;
      ASSERT_TRUE(store.get(code, &back)) << order << " code " << code;
      const Scalar want = code % 3 == 0 ? text("t" + std::to_string(code)) : number(code % 3 == 1 ? -code : code + 0.5);
      EXPECT_TRUE(same(back, want)) << order << " code " << code;
      EXPECT_FALSE(store.has(code + 1)) << order;
    }
    // A store built in another order holds the same: it compares and hashes equal.
    AttrStore sorted;
    for (const int code : codes) {
      Scalar v;
      store.get(code, &v);
      sorted.set(code, v);
    }
    EXPECT_TRUE(sorted == store) << order;
    EXPECT_EQ(sorted.hash(), store.hash()) << order;
  }
}

// Reading a run of consecutive codes at once gives what reading each gives: set ints, the
// fallback for a code never set, holding a text, or lying in a gap.
TEST(AttrStoreTest, ARunOfCodesReadsAsEachCodeReadAlone) {
  AttrStore store;
  store.setInt(10, 100);
  store.setInt(11, -11);
  store.setText(12, "twelve");
  store.setInt(14, 14);
  store.set(15, number(15.5));
  store.setInt(30000, 7);
  const int fallbacks[5] = {-1, -2, -3, -4, -5};
  for (int first = 7; first <= 16; ++first) {
    for (int count = 1; count <= 5; ++count) {
      int got[5] = {};
      store.getInts(first, count, fallbacks, got);
      for (int k = 0; k < count; ++k)
        EXPECT_EQ(got[k], store.getInt(first + k, fallbacks[k])) << first << "+" << k;
    }
  }
  int none[3] = {};
  AttrStore().getInts(10, 3, fallbacks, none);
  EXPECT_EQ(none[0] + none[1] + none[2], -6);
}

// Stores hand their slot arrays back when they go, and new stores take them again: a hundred
// stores at once (more than one batch of arrays of each size), every other one let go and made
// anew with other values, copied and moved, each still reads exactly its own values.
TEST(AttrStoreTest, StoresMadeAfterOthersWentKeepTheirOwnValues) {
  constexpr int kStores = 100;
  // 8 codes fill the first room; 12 take the room for sixteen; 20 go beyond it.
  const auto codesOf = [](int i) { return i % 3 == 0 ? 8 : i % 3 == 1 ? 12 : 20; };
  const auto fill = [&](AttrStore &s, int i, int round) {
    for (int k = 0; k < codesOf(i); ++k)
      s.setInt(700 + 5 * ((k * 7) % codesOf(i)), i * 1000 + round * 100 + k);
  };
  const auto holds = [&](const AttrStore &s, int i, int round) {
    if (s.size() != static_cast<std::size_t>(codesOf(i)))
      return false;
    for (int k = 0; k < codesOf(i); ++k)
      if (s.getInt(700 + 5 * ((k * 7) % codesOf(i)), -1) != i * 1000 + round * 100 + k)
        return false;
    return true;
  };
  std::vector<std::unique_ptr<AttrStore>> stores;
  for (int i = 0; i < kStores; ++i) {
    stores.push_back(std::make_unique<AttrStore>());
    fill(*stores.back(), i, 0);
  }
  std::vector<int> rounds(kStores, 0);
  for (int round = 1; round <= 3; ++round) {
    for (int i = round % 2; i < kStores; i += 2)
      stores[static_cast<std::size_t>(i)].reset();
    for (int i = round % 2; i < kStores; i += 2) {
      auto fresh = std::make_unique<AttrStore>();
      fill(*fresh, i, round);
      if (i % 4 == 0) {
        AttrStore copy(*fresh); // a copy holds arrays of its own
        fresh->clear();
        *fresh = std::move(copy);
      }
      stores[static_cast<std::size_t>(i)] = std::move(fresh);
      rounds[static_cast<std::size_t>(i)] = round;
    }
    for (int i = 0; i < kStores; ++i)
      EXPECT_TRUE(holds(*stores[static_cast<std::size_t>(i)], i, rounds[static_cast<std::size_t>(i)]))
          << "store " << i << " after round " << round;
  }
}

#ifdef QXM_TEST_ASAN
// The first word of a store is where its slot array starts (the vector's begin).
const void *slotArrayOf(const AttrStore &s) {
  const void *p = nullptr;
  std::memcpy(&p, static_cast<const void *>(&s), sizeof p);
  return p;
}

// Under the address sanitizer a slot array a store lets go (growing from eight to sixteen,
// and when the store goes) is poisoned at once, so a read of it after its life is reported
// instead of landing in the array the next store was given.
TEST(AttrStoreTest, SanitizerSeesASlotArrayGoWhenItsStoreLetsItGo) {
  auto s = std::make_unique<AttrStore>();
  for (int k = 0; k < 8; ++k)
    s->setInt(700 + k, k);
  const void *eight = slotArrayOf(*s);
  ASSERT_NE(eight, nullptr);
  ASSERT_FALSE(__asan_address_is_poisoned(eight));
  s->setInt(799, 9); // a ninth code: the store moves to room for sixteen
  const void *sixteen = slotArrayOf(*s);
  ASSERT_NE(sixteen, eight);
  ASSERT_FALSE(__asan_address_is_poisoned(sixteen));
  EXPECT_TRUE(__asan_address_is_poisoned(eight));
  s.reset();
  EXPECT_TRUE(__asan_address_is_poisoned(sixteen));
}
#endif

// Texts set through controls are pooled: one entry per distinct text while any store names
// it, none left once the controls and their panel are gone, however often a text was set
// again, replaced or copied with its store.
TEST(AttrStoreTest, PooledTextsLiveExactlyAsLongAsAStoreNamesThem) {
  qxui::test::Driver ui;
  const std::size_t before = qxui::pooledTexts();
  const std::string font = "AttrStoreTestFont, a name longer than the short-string room";
  const int p = NewPanel(0, "Test", 0, 0, 100, 100);
  std::vector<int> controls;
  for (int i = 0; i < 5; ++i) {
    const int c = NewCtrl(p, CTRL_STRING, "S", 0, 0);
    ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_TEXT_FONT, font.c_str()), 0);
    ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_TEXT_FONT, font.c_str()), 0); // the same text again
    ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_LABEL_FONT, "AttrStoreTestLabel"), 0);
    ASSERT_EQ(SetCtrlAttribute(p, c, ATTR_CONSTANT_NAME, ("ATTR_STORE_TEST_" + std::to_string(i)).c_str()), 0);
    controls.push_back(c);
  }
  // Two shared texts and five names.
  EXPECT_EQ(qxui::pooledTexts(), before + 7);
  // Replacing the label font on all but one keeps the old text for that one.
  for (std::size_t i = 1; i < controls.size(); ++i)
    ASSERT_EQ(SetCtrlAttribute(p, controls[i], ATTR_LABEL_FONT, "AttrStoreTestOther"), 0);
  EXPECT_EQ(qxui::pooledTexts(), before + 8);
  char back[128] = {};
  ASSERT_EQ(GetCtrlAttribute(p, controls[0], ATTR_LABEL_FONT, back), 0);
  EXPECT_STREQ(back, "AttrStoreTestLabel");
  ASSERT_EQ(GetCtrlAttribute(p, controls[3], ATTR_TEXT_FONT, back), 0);
  EXPECT_EQ(std::string(back), font);
  {
    AttrStore copy;
    copy.setText(1, font);
    AttrStore again(copy);
    EXPECT_EQ(qxui::pooledTexts(), before + 8);
  }
  ASSERT_EQ(DiscardCtrl(p, controls[0]), 0);
  EXPECT_EQ(qxui::pooledTexts(), before + 6); // its label font and its name went with it
  ASSERT_EQ(DiscardPanel(p), 0);
  EXPECT_EQ(qxui::pooledTexts(), before);
}

// One buffer set again and again (a caller's text of the moment): each set reads what the
// buffer holds then, also after the text it held before was let go and its place reused.
TEST(AttrStoreTest, ATextIsPooledByWhatItSaysNotWhereItLies) {
  const std::size_t before = qxui::pooledTexts();
  char buffer[32] = "AttrStoreTestBufferOne";
  std::string out;
  {
    AttrStore a, b, c;
    a.setText(1, buffer);
    std::strcpy(buffer, "AttrStoreTestBufferTwo");
    b.setText(1, buffer);
    Scalar v;
    ASSERT_TRUE(a.get(1, &v));
    EXPECT_EQ(v.text, "AttrStoreTestBufferOne");
    ASSERT_TRUE(b.get(1, &v));
    EXPECT_EQ(v.text, "AttrStoreTestBufferTwo");
    EXPECT_EQ(qxui::pooledTexts(), before + 2);
    a.clear(); // "One" goes; its place in the pool is free for the next new text
    std::strcpy(buffer, "AttrStoreTestBufferOne");
    c.setText(1, buffer);
    std::strcpy(buffer, "AttrStoreTestBufferTwo");
    a.setText(2, buffer);
    ASSERT_TRUE(c.get(1, &v));
    EXPECT_EQ(v.text, "AttrStoreTestBufferOne");
    ASSERT_TRUE(a.get(2, &v));
    EXPECT_EQ(v.text, "AttrStoreTestBufferTwo");
    EXPECT_EQ(qxui::pooledTexts(), before + 2);
    buffer[0] = '\0'; // the empty text, at an address the pool saw before
    a.setText(3, buffer);
    ASSERT_TRUE(a.get(3, &v));
    EXPECT_EQ(v.text, "");
  }
  EXPECT_EQ(qxui::pooledTexts(), before);
}

} // namespace
