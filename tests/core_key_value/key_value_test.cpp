// The one reader of "key=value" settings lines.
#include <qxm/core/key_value.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> entries(std::string_view text, std::size_t maxLines = 1000, std::size_t maxBytes = 1000) {
  std::vector<std::string> out;
  for (const qxm::core::KeyValue &e : qxm::core::keyValueLines(text, maxLines, maxBytes))
    out.push_back("[" + std::string(e.key) + "][" + std::string(e.value) + "]");
  return out;
}

using Lines = std::vector<std::string>;

TEST(KeyValue, LinesAsTheyStand) {
  const struct {
    const char *text;
    Lines expected;
  } cases[] = {
      {"Host=ftp.example\r\nPort=21\r\n", {"[Host][ftp.example]", "[Port][21]"}}, // CR LF
      {"a=1\nb=2", {"[a][1]", "[b][2]"}},                                         // LF, no last end
      {" key = va lue \t\n", {"[ key ][ va lue \t]"}},                            // blanks kept
      {"pw=a=b\n", {"[pw][a=b]"}},                                                // the first '=' splits
      {"=x\nname=\n", {"[][x]", "[name][]"}},                                     // empty key, empty value
      {"comment\n\n\r\nk=v\n", {"[k][v]"}},                                       // no '=': no entry
      {"k=1\nk=2\n", {"[k][1]", "[k][2]"}},                                       // both, in order
      {"", {}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(entries(c.text), c.expected) << c.text;
}

TEST(KeyValue, ReadsOnlyTheLinesAndBytesItIsGiven) {
  EXPECT_EQ(entries("a=1\nno\nb=2\nc=3\n", 3), (Lines{"[a][1]", "[b][2]"})); // a line without '=' counts
  EXPECT_EQ(entries("key=abcdef\r\n", 1000, 6), (Lines{"[key][ab]"}));       // cut after the CR is gone
  EXPECT_EQ(entries("abcdef=1\n", 1000, 4), Lines{});                        // the cut took the '='
}

} // namespace
