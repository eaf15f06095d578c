// UTF-8 conversion of device texts: the table's letters both ways, malformed input, and
// the round trips that an edit-and-store cycle performs.
#include "qxm/framework/utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace qxm::framework;

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b)
    s += static_cast<char>(c);
  return s;
}

std::string letter(const Utf8Row &r) {
  return std::string(reinterpret_cast<const char *>(r.utf8), utf8GetNumBytes(r.utf8[0]));
}

} // namespace

TEST(Utf8, TableShape) {
  int counts[3] = {};
  for (const auto &r : utf8Table) {
    ASSERT_LE(r.section, 2);
    ++counts[r.section];
  }
  EXPECT_EQ(counts[0], 18);
  EXPECT_EQ(counts[1], 32);
  EXPECT_EQ(counts[2], 31);
  EXPECT_EQ(utf8GetNumBytes(0x41), 1);
  EXPECT_EQ(utf8GetNumBytes(0xA0), 1);
  EXPECT_EQ(utf8GetNumBytes(0xC3), 2);
  EXPECT_EQ(utf8GetNumBytes(0xE2), 3);
  EXPECT_EQ(utf8GetCodePageIndex(6), 2);
  EXPECT_EQ(utf8GetCodePageIndex(0), 1);
  EXPECT_EQ(utf8CharacterSetOf(6), 238);
  EXPECT_EQ(utf8CharacterSetOf(3), 0);
}

TEST(Utf8, FromUtf8Cases) {
  struct Case {
    int section;
    std::string in, want;
  } cases[] = {
      {1, bytes({0x41, 0xC3, 0x84, 0xC3, 0x96, 0x20, 0xC5, 0xBE, 0xC4, 0x8C}),
       bytes({0x41, 0xC4, 0xD6, 0x20, 0x9E, 0xC8})},
      {1, bytes({0xE2, 0x80, 0x99}), bytes({0x92})},
      {1, bytes({0xCF, 0x86}), bytes({0x9D, 0xD8})}, // phi keeps its marker
      {1, bytes({0xC5, 0xA5}), bytes({0x9D})},       // t-caron has none
      {2, bytes({0xC5, 0xA5}), bytes({0x9D})},
      {1, bytes({0xE2, 0x82, 0xAC}), "*"}, // euro sign: not in the table
      {1, bytes({0xC3, 0x85}), "*"},
      {2, bytes({0xCF, 0x86}), "*"},                 // phi exists in section 1 only
      {1, bytes({0x80, 0x41}), bytes({0x80, 0x41})}, // stray continuation byte copied
      {1, bytes({0x41, 0xC3}), "A*"},                // cut off at the end
      {1, bytes({0xE2, 0x80}), "*"},
      {1, bytes({0xC3, 0x41, 0x42}), "*AB"},            // lead byte without continuation
      {1, bytes({0xF0, 0x9F, 0x98, 0x80, 0x41}), "*A"}, // four-byte letter is one "*"
      {0, bytes({0xC3, 0xB1}), bytes({0xF1})},
      {1, bytes({0xC3, 0xB1}), "*"},
      {1, "", ""},
  };
  for (const auto &c : cases) {
    const std::string got = utf8ConvertFromUtf8(c.section, c.in);
    EXPECT_EQ(got, c.want) << "section " << c.section << " input size " << c.in.size();
    EXPECT_LE(got.size(), c.in.size());
  }
}

TEST(Utf8, ToUtf8Cases) {
  struct Case {
    int section;
    std::string in, want;
  } cases[] = {
      {1, bytes({0x92}), bytes({0xE2, 0x80, 0x99})},
      {1, bytes({0x9E}), bytes({0xC5, 0xBE})},
      {1, bytes({0xC8}), bytes({0xC4, 0x8C})},
      {1, bytes({0x9D}), bytes({0xC5, 0xA5})},
      {1, bytes({0x9D, 0xD8}), bytes({0xCF, 0x86})},
      {2, bytes({0x9D, 0xD8}), bytes({0xC5, 0xA5, 0xC3, 0x98})}, // no phi in section 2
      {1, bytes({0xA9}), "*"},
      {1, bytes({0x7F, 0x41}), bytes({0x7F, 0x41})},
      {1, bytes({0xE8}), bytes({0xC3, 0xA8})}, // Western page shows e-grave
      {2, bytes({0xE8}), bytes({0xC4, 0x8D})}, // Central European page shows c-caron
  };
  for (const auto &c : cases)
    EXPECT_EQ(utf8ConvertToUtf8(c.section, c.in), c.want) << "section " << c.section;
}

// Every byte the table produces survives code page -> UTF-8 -> code page, and every letter
// comes back unless another letter of its section shares its byte (then the one that the
// section's code page shows for that byte comes back).
TEST(Utf8, RoundTripOfEveryTableLetter) {
  for (int i = 0; i < utf8TableLen; ++i) {
    const Utf8Row &r = utf8Table[i];
    const std::string l = letter(r);
    const std::string code = utf8ConvertFromUtf8(r.section, l);
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(static_cast<unsigned char>(code[0]), r.code) << "row " << i;
    EXPECT_EQ(utf8ConvertFromUtf8(r.section, utf8ConvertToUtf8(r.section, code)), code) << "row " << i;
    const std::string back = utf8ConvertToUtf8(r.section, code);
    int sharing = 0;
    for (const auto &o : utf8Table)
      if (o.section == r.section && o.code == r.code && letter(o) != l)
        ++sharing;
    if (sharing == 0)
      EXPECT_EQ(back, l) << "row " << i;
    else
      EXPECT_EQ(utf8ConvertFromUtf8(r.section, back), code) << "row " << i;
    // Embedded between ASCII letters, nothing is added on either side.
    const std::string text = "x" + l + "y";
    EXPECT_EQ(utf8ConvertFromUtf8(r.section, text), "x" + code + "y") << "row " << i;
  }
}

// An edit-and-store cycle of a Czech text with t-caron and of a text with phi changes
// nothing, however often it is repeated.
TEST(Utf8, RepeatedEditCyclesAreStable) {
  const std::string czech = "Nap\xC4\x9B\x74\xC3\xAD \xC5\xA5 \xC3\x98"; // Napětí ť Ø
  const std::string phi = "cos(\xCF\x86)";
  for (const auto &[section, text] : {std::pair{1, czech}, {2, czech}, {1, phi}}) {
    std::string t = text;
    for (int k = 0; k < 3; ++k)
      t = utf8ConvertToUtf8(section, utf8ConvertFromUtf8(section, t));
    EXPECT_EQ(t, text) << "section " << section;
  }
}

TEST(Utf8, IndexLookups) {
  const std::string t = bytes({0x41, 0xC3, 0x84, 0xE2, 0x80, 0x99});
  EXPECT_EQ(utf8GetIndex(1, t, 0), -1);
  EXPECT_EQ(utf8GetIndex(1, t, 1), 27);
  EXPECT_EQ(utf8GetIndex(1, t, 3), 22);
  EXPECT_EQ(utf8GetIndex(0, t, 1), 0);
  EXPECT_EQ(utf8GetIndex(1, t, 4), -1); // continuation byte
  EXPECT_EQ(utf8GetStdIndex(1, bytes({0xE8}), 0), 19);
  EXPECT_EQ(utf8GetStdIndex(2, bytes({0xE8}), 0), 51);
  EXPECT_EQ(utf8GetStdIndex(1, bytes({0x41}), 0), -1);
  EXPECT_EQ(utf8GetStdIndex(1, "", 0), -1);
}
