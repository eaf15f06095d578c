// The logic pages' pictures: each is well-formed picture text (its size line, a colour table, a
// row of the stated width in known keys each) and holds the very pixels the pages have always
// shown (a fingerprint of the whole text each).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "qxm/panels/logic_pictures.h"

namespace {

using namespace qxm::panels::logicpictures;

// Each byte is mixed in with an exclusive or and then a multiplication that wraps modulo 2^64,
// which unsigned arithmetic defines. The cast keeps bytes above 0x7F from being sign-extended.
// Quotes and line ends count too, so a change of layout alters the result as much as a changed
// pixel.
std::uint64_t fingerprint(const char *text) { // FNV-1a, 64 bits
  std::uint64_t h = 14695981039346656037ULL;
  for (const char *s = text; *s; ++s)
    h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ULL;
  return h;
}

// One expected picture. The size is kept apart from the text so that the size line is checked
// against a second source.
struct Picture {
  const char *name;
  const char *text;
  int width, height;
  std::uint64_t fingerprint;
};

// The first four kGate1 and kGate2 entries have equal fingerprints; the last two of kGate2 differ
// in size as well, 100 by 100 instead of 80 by 80.
const Picture kPictures[] = {
    {"kGate1[0]", kGate1[0], 80, 80, 0x47fa13c8d65a60b3ULL},
    {"kGate1[1]", kGate1[1], 80, 80, 0x3f208fdd0545e544ULL},
    {"kGate1[2]", kGate1[2], 80, 80, 0xe449834a163647b3ULL},
    {"kGate1[3]", kGate1[3], 80, 80, 0x73a649203855a644ULL},
    {"kGate1[4]", kGate1[4], 80, 80, 0x8f9503692d40f0dbULL},
    {"kGate1[5]", kGate1[5], 80, 80, 0x710d16c8d58af484ULL},
    {"kGate2[0]", kGate2[0], 80, 80, 0x47fa13c8d65a60b3ULL},
    {"kGate2[1]", kGate2[1], 80, 80, 0x3f208fdd0545e544ULL},
    {"kGate2[2]", kGate2[2], 80, 80, 0xe449834a163647b3ULL},
    {"kGate2[3]", kGate2[3], 80, 80, 0x73a649203855a644ULL},
    {"kGate2[4]", kGate2[4], 100, 100, 0x125be021a77da607ULL},
    {"kGate2[5]", kGate2[5], 100, 100, 0xb7c8e113b34538c4ULL},
    {"kGateBox[0]", kGateBox[0], 115, 106, 0xbb3e4a55324def2aULL},
    {"kGateBox[1]", kGateBox[1], 115, 106, 0xb4292151569a740dULL},
    {"kGateBox[2]", kGateBox[2], 115, 106, 0x46268e4d938b2e3aULL},
    {"kGateBox[3]", kGateBox[3], 115, 106, 0x2f0a040c18a411bdULL},
    {"kGateBox[4]", kGateBox[4], 115, 106, 0x0bd51d38d72c1d0eULL},
    {"kGateBox[5]", kGateBox[5], 115, 106, 0x4187fa76a6e6f2b1ULL},
    {"kInversion[0]", kInversion[0], 25, 20, 0x435096d7ae310e4cULL},
    {"kInversion[1]", kInversion[1], 25, 20, 0x9b257191c6e850e3ULL},
    {"kFlipFlop[0]", kFlipFlop[0], 39, 34, 0x217062cef528c363ULL},
    {"kFlipFlop[1]", kFlipFlop[1], 39, 34, 0xe957cc6c10e8f602ULL},
    {"kFlipFlop[2]", kFlipFlop[2], 39, 34, 0x69d2e4d83efa47b6ULL},
    {"kDelay", kDelay, 44, 44, 0xced4e031ddd4e161ULL},
    {"kBackground", kBackground, 600, 460, 0xccaf42956e75a08dULL},
    {"kOnRow", kOnRow, 20, 20, 0xd5b51b5a7d40ae18ULL},
    {"kOffRow", kOffRow, 20, 20, 0x4e77b93e9b2aa438ULL},
};

// The text's lines without their quotes, or an empty list where a line is not quoted.
std::vector<std::string> lines(const char *text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The length test comes first because front and back need a non-empty line, and because a lone
    // quote would otherwise count as both the opening and the closing one.
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
      return {};
    out.push_back(line.substr(1, line.size() - 2));
  }
  return out;
}

TEST(LogicPictures, EachIsWellFormedPictureText) {
  for (const Picture &p : kPictures) {
    SCOPED_TRACE(p.name);
    const std::vector<std::string> rows = lines(p.text);
    ASSERT_FALSE(rows.empty());
    int w = 0, h = 0, colours = 0, perPixel = 0;
    // The size line holds width, height, number of colours and characters per pixel, in that
    // order.
    ASSERT_EQ(std::sscanf(rows[0].c_str(), "%d %d %d %d", &w, &h, &colours, &perPixel), 4);
    EXPECT_EQ(w, p.width);
    EXPECT_EQ(h, p.height);
    EXPECT_EQ(perPixel, 1);
    // One size line, the colour lines and the pixel rows must account for the whole text. With 3
    // colours and height 20 that is 24 lines. The test stops here on a mismatch, because the loops
    // below index rows by these numbers.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(1 + colours + h));
    // A set drops repeated keys, so its size equals the number of colours just when no key is
    // given twice.
    std::set<char> keys;
    for (int k = 1; k <= colours; ++k)
      keys.insert(rows[static_cast<std::size_t>(k)].at(0));
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(colours)) << "a colour key given twice";
    // Pixel rows start after the size line and the colours; with 3 colours the first one is
    // rows[4].
    for (std::size_t y = static_cast<std::size_t>(1 + colours); y < rows.size(); ++y) {
      ASSERT_EQ(rows[y].size(), static_cast<std::size_t>(w)) << "row " << y;
      for (char c : rows[y])
        ASSERT_TRUE(keys.count(c)) << "row " << y << " key " << c;
    }
  }
}

TEST(LogicPictures, HoldTheirPixels) {
  for (const Picture &p : kPictures)
    EXPECT_EQ(fingerprint(p.text), p.fingerprint) << p.name;
}

} // namespace
