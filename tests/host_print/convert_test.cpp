// The configuration printout: tokens against a fake driver's parameter set, whole templates,
// the failures that are reported, and the shipped templates.
#include "qxm/host/convert.h"
#include "qxm/host/device.h"
#include "qxm/host/err.h"
#include "qxm/host/sprach.h"

#include "qxm/core/lang.h"
#include "qxm/core/parinfo.h"
#include "qxm/commonui/cursor.h"
#include "qxm/ui/cursors.h"
#include "qxm/ui/testdriver.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace qxm::host;
using namespace qxm::core;
using qxm::test::Scratch;
namespace fs = std::filesystem;

namespace {

constexpr uint16_t W(int code, int count = 0) { return withCount(static_cast<unsigned>(code), count); }

// The fake driver's parameter set (byte positions on the right).
const ParInfo kList[] = {
    {W(kWord), 10},      // 0  @0
    {W(kWord), 11},      // 1  @2
    {W(kUnion, 2), 1},   // 2  @4, alternative 1 in use
    {W(kStruct, 2), 12}, // 3    alternative 0
    {W(kByte), 13},      // 4
    {W(kByte), 14},      // 5
    {W(kStruct, 3), 15}, // 6    alternative 1: three members
    {W(kWord), 16},      // 7  @4
    {W(kWord), 17},      // 8  @6
    {W(kWord), 18},      // 9  @8
    {W(kWord, 2), 19},   // 10 @10 quantity bases
    {W(kWord, 2), 20},   // 11 @14 quantity offsets
    {W(kWord), 21},      // 12 @18 the value of the function tests
    {W(kStr, 8), 22},    // 13 @20
};
constexpr int kListCount = static_cast<int>(std::size(kList));

void put16(std::vector<uint8_t> &b, int pos, unsigned v) {
  b[pos] = static_cast<uint8_t>(v & 0xFF);
  b[pos + 1] = static_cast<uint8_t>(v >> 8);
}

class Convert : public testing::Test {
protected:
  void SetUp() override {
    // Word n is "W<n>", 87 and 88 the on/off words; names IDLA_W1 .. IDLA_W100.
    std::string words, names;
    for (int n = 1; n <= 100; ++n) {
      words += n == 87 ? "On" : n == 88 ? "Off" : "W" + std::to_string(n);
      words += "\r\n";
      names += "IDLA_W" + std::to_string(n) + "\r\n";
    }
    dir.write("Language/LangENGLISH.txt", words);
    dir.write("Language/LangID.txt", names);
    sprachSetLangId(kLangEnglish);
    ASSERT_EQ(sprachLoadFile(dir.path()), 0);
    ASSERT_EQ(sprachLoadIdNames(dir.path()), 0);

    values.assign(28, 0);
    put16(values, 0, 1234);
    put16(values, 2, 5);
    put16(values, 4, 700);
    put16(values, 6, 8000);
    put16(values, 8, 9);
    put16(values, 10, 1); // bases 1, 16
    put16(values, 12, 16);
    put16(values, 14, 4); // offsets 4, 6
    put16(values, 16, 6);
    put16(values, 18, 8);
    std::memcpy(&values[20], "a,b", 3);

    ConvertHooks &h = convertHooks();
    h.getParsInfo = [this](int type, int addr, int *count) {
      infoCalls.push_back({type, addr});
      *count = listCount;
      return kList;
    };
    h.getParSize = [](int, int) { return 28; };
    h.getParsFromPanel = [this](int, int, char *buffer) {
      std::memcpy(buffer, values.data(), values.size());
      return panelResult;
    };
    h.paramString = [this](int type, int addr, int element, int sub, char *text) {
      const std::string s = parsText.empty() ? "P" + std::to_string(element) + "/" + std::to_string(sub) : parsText;
      std::memcpy(text, s.data(), std::min(s.size(), kParamTextBytes));
      return 0;
    };
    h.getEnumInfo = nullptr;
    h.programFolder = [this] { return dir.path(); };
    h.outputFolder = [this] { return dir.path() / "data"; };
    fs::create_directories(dir.path() / "data");
    h.now = [] { return std::time_t(1781690645); }; // a fixed moment
    h.computerName = [] { return std::string("bench-pc"); };
    h.osVersion = [](int *major, int *minor) { *major = 6, *minor = 1; };
    h.open = [this](const std::string &path) {
      opened.push_back(path);
      return 0;
    };
    errReset();
    errSetDisplay([this](const std::string &, const std::string &text) { shown.push_back(text); });
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    convertResetHooks();
    errSetDisplay({});
    errReset();
  }

  ConvertContext context() {
    ConvertContext c;
    c.type = 4;
    c.fullAddr = 0x0105;
    c.list = std::span<const ParInfo>(kList, static_cast<std::size_t>(listCount));
    c.buffer = values;
    return c;
  }
  std::string line(std::string text) {
    convertLine(context(), text);
    return text;
  }
  std::string output() { return Scratch::read(dir.path() / "data" / OUT_FILE_NAME); }

  Scratch dir;
  std::vector<uint8_t> values;
  int listCount = kListCount;
  int panelResult = 0;
  std::string parsText;
  std::vector<std::pair<int, int>> infoCalls;
  std::vector<std::string> opened, shown;
};

TEST_F(Convert, FunctionTokens) {
  struct Case {
    unsigned value; // of parameter 12
    const char *in, *out;
  } cases[] = {
      {8, "[FUNC_BIT3_12]", "x"},
      {7, "[FUNC_BIT3_12]", "-"},
      {0x8000, "[FUNC_BITF_12]", "x"},
      // Only 0-9 and A-F are hex digits: "f" reads as 47, "G" as 16, ":" as 0; a 16-bit value
      // has no bit 16 or 47.
      {0x8000, "[FUNC_BITf_12]", "-"},
      {0xFFFF, "[FUNC_BITG_12]", "-"},
      {1, "[FUNC_BIT:_12]", "x"},
      {0x002F, "[FUNC_VALf_12]", "x"},
      {0, "[FUNC_MBU12]", "mV"},
      {3, "[FUNC_MBU12]",
       "\xC2\xB0"
       "C"}, // the page is UTF-8
      {5, "[FUNC_MBU12]",
       "\xC2\xB0"
       "C"},
      {7, "[FUNC_MBU12]", "FUNC_MBU12"},
      {0x0A0B, "[FUNC_VALB_12]", "x"},
      {0x0A0C, "[FUNC_VALB_12]", "-"},
      {0x0301, "[FUNC_ONL12]", "On"},
      {0x0300, "[FUNC_ONL12]", "Off"},
      {0x2A01, "[FUNC_HIB12]", "42"},
      {0, "[FUNC_COMPI]", "bench-pc"},
      {0, "[FUNC_WINVER]", "6.01"},
      {0, "[FUNC_NOSUCH]", "[FUNC_NOSUCH]"},
      {8, "[FUNC_BIT3_99] [FUNC_HIB999999999999] [FUNC_MBU]", "  "}, // outside the list: empty
  };
  for (const Case &k : cases) {
    put16(values, 18, k.value);
    EXPECT_EQ(line(k.in), k.out) << k.in << " with " << k.value;
  }
}

// The date of the printout follows the date format the user chose, as every date the
// program shows does; the time of day is the same in both.
TEST_F(Convert, TheDateFollowsTheChosenDateFormat) {
  struct Case {
    int format;
    const char *out;
  } cases[] = {
      {QXM_DATE_FORMAT_DMY, "17.06.2026 10:04:05"},
      {QXM_DATE_FORMAT_YMD, "2026-06-17 10:04:05"},
      {7, "17.06.2026 10:04:05"}, // a format the program does not know: day first
  };
  for (const Case &k : cases) {
    convertHooks().dateFormat = [&] { return k.format; };
    EXPECT_EQ(line("[FUNC_DATE] [FUNC_TIME]"), k.out) << k.format;
  }
  // A day and month below ten keep their leading zero: 5 March.
  convertHooks().now = [] { return std::time_t(1772668800); };
  convertHooks().dateFormat = [] { return QXM_DATE_FORMAT_DMY; };
  EXPECT_EQ(line("[FUNC_DATE]"), "05.03.2026");
}

TEST_F(Convert, ValueNameAndDriverTokens) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"no tokens at all", "no tokens at all"},
      {"<td>[NAME__0]</td><td>[VAL__0]</td>", "<td>W10</td><td>1234</td>"},
      // Two value tokens of different lengths in one line.
      {"[VAL__1] and [VAL__0] and [VAL__1]", "5 and 1234 and 5"},
      {"[VAL__13]", "a b"}, // "," becomes a blank
      {"[PARS_1] [PARS_1_3]", "P1/-2 P1/2"},
      // A union: the alternative in use, member k of it.
      {"[NAME__2_1]=[VAL__2_1] [NAME__2_3]=[VAL__2_3] [PARS_2_2]", "W16=700 W18=9 P8/0"},
      // Member 5 of a three-member alternative: the row ends before its <br>.
      {"<b>[NAME__2_5]</b>[VAL__2_5]<br>next row", "<b></b>"},
      {"keep<br>[VAL__2_4] gone", "keep"},
      // Numbers outside the list, no number, absurd numbers: empty texts.
      {"<[VAL__14]|[NAME__99999999999]|[PARS_x]|[MEAS_77]>", "<|||>"},
      {"[MEAS_10] / [MEAS_10_2]", "I, Ain.21 / U2N, Ain.22"},
      {"[IDLA_W3] [IDLA_W100]", "W3 W100"},
      {"unclosed [VAL__0", "unclosed [VAL__0"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(line(k.in), k.out) << k.in;
}

TEST_F(Convert, QuantityNames) {
  struct Case {
    int base, offset;
    const char *name;
  } cases[] = {
      {1, 0, "U"},       {1, 14, "UNE"},      {1, 26, "-"},        {1, 27, "-"},        {1, 58, "F"},
      {1, 86, "Imean"},  {1, 88, "-"},        {2, 0, "Unb.U"},     {2, 3, "THD.U2"},    {2, 6, "THD.I2"},
      {2, 7, "-"},       {13, 24, "AvgT1.0"}, {13, 30, "AvgT1.3"}, {14, 26, "AvgT2.1"}, {13, 4, "Avg1.2"},
      {14, 0, "Avg2.0"}, {16, 0, "Ain.11"},   {16, 2, "Ain.12"},   {16, 6, "Ain.22"},   {3, 0, "-"},
      {0, 0, "-"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(GetBaseOfsString(k.base, k.offset), k.name) << k.base << "/" << k.offset;
}

TEST_F(Convert, LongLinesAndLongTextsStayBounded) {
  // A driver text as long as its buffer, many times in a line: the line stops growing at its
  // bound and the tokens past it stay as they are.
  parsText.assign(kParamTextBytes + 100, 'p');
  std::string many;
  for (int i = 0; i < 1000; ++i)
    many += "[PARS_0]|";
  const std::string out = line(many);
  EXPECT_LE(out.size(), many.size() + kConvertMaxOutLine);
  EXPECT_NE(out.find(std::string(kParamTextBytes - 1, 'p')), std::string::npos);
  EXPECT_EQ(out.find(std::string(kParamTextBytes, 'p')), std::string::npos);
  EXPECT_NE(out.find("[PARS_0]"), std::string::npos);
}

// Template lines are read whole, whatever their length: a token or a tag across the 64 KiB
// and 1 MiB marks stays one token or tag.
TEST_F(Convert, TemplateLinesOfAnyLength) {
  std::string page, expected;
  for (std::size_t mark : {std::size_t(64) * 1024, std::size_t(1024) * 1024 + 7}) {
    page += std::string(mark - 4, 'a') + "[VAL__0]<td class=\"x\">" + std::string(10, 'b') + "\n";
    expected += std::string(mark - 4, 'a') + "1234<td class=\"x\">" + std::string(10, 'b') + "\n";
  }
  page += "[VAL__1]";
  expected += "5\n";
  dir.write("Doku/PrintInfo/Device_004.html", page);
  ASSERT_EQ(ConvertFile(4, 0x0105), 0);
  EXPECT_TRUE(output() == expected) << "the page differs; " << output().size() << " bytes for " << expected.size();
}

// Every inserted text is escaped: language words, values, names, driver texts; the template's
// own markup stays, and an inserted text never becomes a token.
TEST_F(Convert, InsertedTextsAreEscaped) {
  const std::string tag = "<b>x</b>&<i>";
  const std::string escaped = "&lt;b&gt;x&lt;/b&gt;&amp;&lt;i&gt;";
  std::string words;
  for (int n = 1; n <= 100; ++n)
    words += (n == 3 || n == 10 ? tag : n == 87 ? "\"on\"" : "W" + std::to_string(n)) + "\r\n";
  dir.write("Language/LangENGLISH.txt", words);
  ASSERT_EQ(sprachLoadFile(dir.path()), 0);
  std::memcpy(&values[20], "<i>&\"[x]", 8);
  parsText = tag + "[VAL__0]";
  put16(values, 18, 1);
  struct Case {
    const char *in;
    std::string out;
  } cases[] = {
      {"<td>[IDLA_W3]</td>", "<td>" + escaped + "</td>"},
      {"<td>[NAME__0]</td>", "<td>" + escaped + "</td>"},
      {"<td>[PARS_0]</td>", "<td>" + escaped + "&#91;VAL__0]</td>"},
      {"<td>[VAL__13]</td>", "<td>&lt;i&gt;&amp;&quot;&#91;x]</td>"},
      {"<p class=\"[FUNC_ONL12]\">", "<p class=\"&quot;on&quot;\">"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(line(k.in), k.out) << k.in;
  // Either quote: a value may stand in an attribute of either kind.
  parsText = "it's \"x\"";
  EXPECT_EQ(line("<td title='[PARS_0]'>"), "<td title='it&#39;s &quot;x&quot;'>");
}

// A driver's list (the TFT page loop) separates its lines by "<br>": they stay line breaks,
// everything else in the text is escaped; no other kind of text keeps one.
TEST_F(Convert, ADriversLineBreaksStayLineBreaks) {
  parsText = "1: U<br>2: <b>I</b><br><br";
  EXPECT_EQ(line("<td>[PARS_0]</td>"), "<td>1: U<br>2: &lt;b&gt;I&lt;/b&gt;<br>&lt;br</td>");
  std::memcpy(&values[20], "a<br>b", 6);
  EXPECT_EQ(line("<td>[VAL__13]</td>"), "<td>a&lt;br&gt;b</td>");
}

// A page that no browser could show is still written, and the user is told where it lies.
TEST_F(Convert, APageNoBrowserShowsIsNamedToTheUser) {
  std::vector<std::string> told;
  convertHooks().tell = [&](const std::string &, const std::string &text) { told.push_back(text); };
  convertHooks().open = [](const std::string &) { return -19; };
  dir.write(convertTemplateName(4), "<p>[VAL__0]</p>\n");
  EXPECT_EQ(ConvertFile(4, 1), -19);
  EXPECT_EQ(output(), "<p>1234</p>\n");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find((dir.path() / "data" / OUT_FILE_NAME).string()), std::string::npos) << told[0];
  EXPECT_TRUE(shown.empty());
  // Opened: nothing to tell.
  told.clear();
  convertHooks().open = [](const std::string &) { return 0; };
  EXPECT_EQ(ConvertFile(4, 1), 0);
  EXPECT_TRUE(told.empty());
}

// The print command converts with the busy cursor on; the message that no browser opened the
// page is read with the normal cursor.
TEST_F(Convert, TheUserReadsTheNotOpenedMessageWithTheNormalCursor) {
  qxui::test::Driver ui;
  const ConvertHooks test = convertHooks();
  convertResetHooks();
  ConvertHooks h = test;
  h.tell = convertHooks().tell; // the system's: a message popup
  h.open = [](const std::string &) { return -19; };
  convertHooks() = h;
  dir.write(convertTemplateName(4), "<p>[VAL__0]</p>\n");
  ui.script().answerMessage();
  qxm::commonui::Sanduhr(1);
  EXPECT_EQ(ConvertFile(4, 1), -19);
  EXPECT_EQ(qxm::commonui::SelectedCursor, VAL_DEFAULT_CURSOR);
  bool told = false;
  for (const auto &entry : ui.log())
    told = told || entry.text.find(OUT_FILE_NAME) != std::string::npos;
  EXPECT_TRUE(told);
}

// The program's own opener: with no desktop opener on the machine the page is still written
// and the user is told where it lies.
TEST_F(Convert, WithoutADesktopOpenerTheUserIsToldWhereThePageIs) {
  const ConvertHooks test = convertHooks();
  convertResetHooks();
  ConvertHooks h = test;
  h.open = convertHooks().open; // the system's
  std::vector<std::string> told;
  h.tell = [&](const std::string &, const std::string &text) { told.push_back(text); };
  convertHooks() = h;
  qxm::sys::test::TempDir empty;
  qxm::sys::test::ScopedEnv path("PATH", empty.path().string());
  dir.write(convertTemplateName(4), "<p>[VAL__0]</p>\n");
  EXPECT_LT(ConvertFile(4, 1), 0);
  EXPECT_EQ(output(), "<p>1234</p>\n");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find((dir.path() / "data" / OUT_FILE_NAME).string()), std::string::npos) << told[0];
}

// Only the alternative a union's selector chooses is printed: the entries of the other
// alternatives give empty texts, whatever their bytes would decode to.
TEST_F(Convert, OnlyTheChosenAlternativeOfAUnionIsPrinted) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"[NAME__3]=[VAL__3]|[NAME__4]=[VAL__4]|[PARS_5]|[MEAS_5]", "=|=||"}, // alternative 0 is not in use
      {"[NAME__6]=[VAL__6]|[NAME__7]=[VAL__7]|[VAL__9]", "W15=-\t700\t8000\t9\t|W16=700|9"},
      {"[NAME__2_1]=[VAL__2_1]", "W16=700"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(line(k.in), k.out) << k.in;
  // Selector 0: the first alternative is printed, the second is not.
  std::vector<ParInfo> list(std::begin(kList), std::end(kList));
  list[2].NameWord = 0;
  ConvertContext c = context();
  c.list = list;
  std::string text = "[VAL__4]|[VAL__5]|[VAL__7]|[NAME__8]";
  convertLine(c, text);
  EXPECT_EQ(text, "188|2||"); // the bytes of 700 as two BYTEs
}

// The page is UTF-8: each word converted from the code page of its language.
TEST_F(Convert, WordsAreConvertedToUtf8FromTheirLanguage) {
  // German: Windows-1252.
  std::string words;
  for (int n = 1; n <= 100; ++n)
    words += (n == 3 ? std::string("Stra\xDF"
                                   "e \xB0"
                                   "C")
                     : "W" + std::to_string(n)) +
             "\r\n";
  dir.write("Language/LangGERMAN.txt", words);
  sprachSetLangId(kLangGerman);
  ASSERT_EQ(sprachLoadFile(dir.path()), 0);
  EXPECT_EQ(line("[IDLA_W3]"), "Stra\xC3\x9F"
                               "e \xC2\xB0"
                               "C");
  // Russian: Windows-1251 ("Ток" and the driver's text "Вход").
  words.clear();
  for (int n = 1; n <= 100; ++n)
    words += (n == 10 ? std::string("\xD2\xEE\xEA") : "W" + std::to_string(n)) + "\r\n";
  dir.write("Language/LangRUSSIAN.txt", words);
  sprachSetLangId(kLangRussian);
  ASSERT_EQ(sprachLoadFile(dir.path()), 0);
  parsText = "\xC2\xF5\xEE\xE4";
  EXPECT_EQ(line("[NAME__0]:[PARS_0]"), "\xD0\xA2\xD0\xBE\xD0\xBA:\xD0\x92\xD1\x85\xD0\xBE\xD0\xB4");
  // The system's texts are UTF-8 already.
  convertHooks().computerName = [] {
    return std::string("m\xC3\xBC"
                       "ller-pc");
  };
  EXPECT_EQ(line("[FUNC_COMPI]"), "m\xC3\xBC"
                                  "ller-pc");
}

TEST_F(Convert, WholeTemplateToExpectedPage) {
  dir.write("Doku/PrintInfo/Device_008.html", Scratch::read(fs::path(QXM_FIXTURES_DIR) / "print" / "template.html"));
  ASSERT_EQ(ConvertFile(0x0308, 0x0107), 0);
  EXPECT_EQ(output(), Scratch::read(fs::path(QXM_FIXTURES_DIR) / "print" / "expected.html"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (dir.path() / "data" / OUT_FILE_NAME).string());
  EXPECT_TRUE(shown.empty());
  ASSERT_FALSE(infoCalls.empty());
  EXPECT_EQ(infoCalls[0], std::make_pair(0x0308, 0x0107));
}

TEST_F(Convert, FailuresAreReportedAndNothingIsOpened) {
  dir.write("data/Konfiguration.html", "an old page");
  struct Case {
    int type;
    int panelResult;
    bool withTemplate;
    int code;
    const char *named; // in the shown message
  } cases[] = {
      {6, 0, false, -26, "Device_006.html"},      // a family without a template
      {0x0205, 0, false, -26, "Device_005.html"}, // its template file is missing
      {4, -4, true, -4, nullptr},                 // the driver cannot give its values
  };
  for (const Case &k : cases) {
    shown.clear();
    fs::remove_all(dir.path() / "Doku");
    if (k.withTemplate)
      dir.write(convertTemplateName(k.type), "[VAL__0]\n");
    panelResult = k.panelResult;
    EXPECT_EQ(ConvertFile(k.type, 1), k.code) << k.type;
    ASSERT_EQ(shown.size(), 1u) << k.type;
    if (k.named) {
      EXPECT_NE(shown[0].find(k.named), std::string::npos) << shown[0];
    }
    EXPECT_TRUE(fs::exists(dir.path() / "data" / OUT_FILE_NAME));
    EXPECT_EQ(output(), "") << "no stale page is left behind";
  }
  EXPECT_TRUE(opened.empty());

  // No driver for the device.
  convertHooks().getParsFromPanel = nullptr;
  dir.write(convertTemplateName(4), "x\n");
  EXPECT_EQ(ConvertFile(4, 1), -30);
  EXPECT_TRUE(opened.empty());
}

TEST_F(Convert, WithoutALoadedDriverNothingIsOpened) {
  // The real driver wrappers, with no driver loaded.
  const ConvertHooks test = convertHooks();
  convertResetHooks();
  ConvertHooks &h = convertHooks();
  h.programFolder = test.programFolder;
  h.outputFolder = test.outputFolder;
  h.open = test.open;
  dir.write(convertTemplateName(4), "[VAL__0]\n");
  EXPECT_EQ(ConvertFile(4, 1), -30);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Convert, ADriverWithoutParametersGivesEmptyValues) {
  listCount = 0;
  dir.write(convertTemplateName(1), "<p>[NAME__0]:[VAL__0]:[FUNC_HIB0]</p>\n");
  ASSERT_EQ(ConvertFile(1, 1), 0);
  EXPECT_EQ(output(), "<p>::</p>\n");
}

TEST(ConvertTemplates, EachFamilyHasAPrintablePageWithoutLeftoverTokens) {
  // The staged program folder: generic pages are generated at build time.
  const fs::path folder = fs::path(QXM_STAGE_DIR);
  sprachSetLangId(kLangGerman);
  ASSERT_EQ(sprachLoadFile(folder), 0);
  ASSERT_EQ(sprachLoadIdNames(folder), 0);
  for (int family : {1, 2, 3, 4, 5, 7, 8, 10}) {
    const fs::path name = convertTemplateName(family);
    ASSERT_FALSE(name.empty()) << family;
    const std::string page = Scratch::read(folder / name);
    ASSERT_FALSE(page.empty()) << name;
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << name;
    // Captions (parameter names or language words) and values (the generic page's, or a
    // family's own page's values and driver texts).
    EXPECT_TRUE(page.find("[NAME__") != std::string::npos || page.find("[IDLA_") != std::string::npos) << name;
    EXPECT_TRUE(page.find("[VAL__") != std::string::npos || page.find("[PARS_") != std::string::npos) << name;

    // Every line converted against a small list leaves no token behind.
    static const ParInfo list[] = {{W(kWord), 1}, {W(kFloat), 2}};
    const uint8_t bytes[8] = {1, 0};
    ConvertContext c;
    c.type = family;
    c.list = list;
    c.buffer = bytes;
    std::string rest = page;
    convertLine(c, rest);
    for (const char *token : {"[IDLA_", "[VAL", "[NAME", "[PARS", "[MEAS", "[FUNC_"})
      EXPECT_EQ(rest.find(token), std::string::npos) << name << " " << token;
  }
  for (int family : {0, 6, 9, 11, 255})
    EXPECT_TRUE(convertTemplateName(family).empty()) << family;
}

} // namespace
