// Checks the shipped language files against the word numbers the code uses.
#include "qxm/core/words.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = QXM_SOURCE_DIR;

std::string readAll(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits a language file into its words: line n is word n, lines end with CR LF.
std::vector<std::string> words(const std::string &file) {
  std::vector<std::string> out;
  const std::string data = readAll(kSource / "data/Language" / file);
  size_t pos = 0;
  while (pos < data.size()) {
    size_t end = data.find("\r\n", pos);
    if (end == std::string::npos) {
      out.push_back(data.substr(pos));
      break;
    }
    out.push_back(data.substr(pos, end - pos));
    pos = end + 2;
  }
  return out;
}

// The name words written as plain numbers in the initialisers of ParInfo and EnumInfo arrays
// (record descriptions: a file shows each value under its word). A UNION's second number is
// its chosen alternative, not a word; 0 is no word.
void recordWords(const std::string &text, const std::string &where, std::map<int, std::string> &used) {
  const std::regex array(R"(\b(ParInfo|EnumInfo)\s+\w+\s*\[[^\]]*\]\s*=\s*\{)");
  const std::regex pair(R"(\{([^{}]*),\s*(\d+)\s*\})");
  for (std::sregex_iterator it(text.begin(), text.end(), array), end; it != end; ++it) {
    const std::size_t from = static_cast<std::size_t>(it->position() + it->length());
    const std::size_t to = text.find("};", from);
    const std::string block = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
    for (std::sregex_iterator p(block.begin(), block.end(), pair); p != end; ++p) {
      const std::string type = (*p)[1];
      const int word = std::stoi((*p)[2]);
      if (word == 0 || type.find("UNION") != std::string::npos || type.find("126") != std::string::npos)
        continue;
      used.emplace(word, where + " (record description)");
    }
  }
}

// Every LW(n) in the program's sources and every name word of its record descriptions, with
// one place that uses it.
std::map<int, std::string> usedWords() {
  std::map<int, std::string> used;
  const std::regex lw(R"(\bLW\((\d+)\))");
  for (const char *dir : {"host", "drivers", "common", "ui", "fileformat", "interfaces", "setup"}) {
    if (!fs::exists(kSource / dir))
      continue;
    for (const auto &e : fs::recursive_directory_iterator(kSource / dir)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".inc"))
        continue;
      if (e.path().filename() == "words.h")
        continue;
      const std::string text = readAll(e.path());
      const std::string where = fs::relative(e.path(), kSource).string();
      for (std::sregex_iterator it(text.begin(), text.end(), lw), end; it != end; ++it)
        used.emplace(std::stoi((*it)[1]), where);
      // The host's record descriptions; a driver's lists name its family's words, which come
      // with its device core.
      if (std::string(dir) != "drivers")
        recordWords(text, where, used);
    }
  }
  return used;
}

TEST(LanguageData, FilesAreParallelAndWithinLimits) {
  const auto de = words("LangGERMAN.txt");
  const auto en = words("LangENGLISH.txt");
  const auto id = words("LangID.txt");
  ASSERT_FALSE(de.empty());
  EXPECT_EQ(de.size(), en.size());
  EXPECT_EQ(de.size(), id.size());
  EXPECT_LE(static_cast<int>(de.size()), qxm::core::kMaxWords);
  std::set<std::string> names;
  for (size_t i = 0; i < id.size(); ++i) {
    if (id[i].empty())
      continue;
    EXPECT_EQ(id[i].rfind("IDLA_", 0), 0u) << "LangID.txt line " << i + 1 << ": " << id[i];
    EXPECT_TRUE(names.insert(id[i]).second) << "name used twice: " << id[i];
  }
}

TEST(LanguageData, FilesAreSingleByteWithCrLf) {
  for (const char *file : {"LangGERMAN.txt", "LangENGLISH.txt", "LangID.txt"}) {
    const std::string data = readAll(kSource / "data/Language" / file);
    for (size_t i = 0; i < data.size(); ++i) {
      const auto c = static_cast<unsigned char>(data[i]);
      if (c == '\n') {
        ASSERT_TRUE(i > 0 && data[i - 1] == '\r') << file << ": bare LF at byte " << i;
      }
      if (c == '\r') {
        ASSERT_TRUE(i + 1 < data.size() && data[i + 1] == '\n') << file << ": bare CR at byte " << i;
      }
      // A UTF-8 lead byte followed by a continuation byte means the file was saved as UTF-8.
      if (c >= 0xC2 && c <= 0xF4 && i + 1 < data.size()) {
        const auto n = static_cast<unsigned char>(data[i + 1]);
        EXPECT_FALSE(n >= 0x80 && n <= 0xBF) << file << ": UTF-8 sequence at byte " << i;
      }
    }
  }
}

TEST(LanguageData, RecordDescriptionsCountAsUses) {
  std::map<int, std::string> used;
  recordWords("ParInfo list[2] = {{QXM_PAR_WORD, 115}, {qxm_par_type_word(QXM_PAR_UNION, 2), 1}};\n"
              "EnumInfo e[kN] = {{0, 139}, {1, 0}};",
              "x.cpp", used);
  EXPECT_EQ(used.size(), 2u);
  EXPECT_EQ(used.count(115), 1u);
  EXPECT_EQ(used.count(139), 1u);
  EXPECT_GE(usedWords().count(411), 1u); // the system record's type lists
}

TEST(LanguageData, EveryWordTheCodeUsesHasTexts) {
  const auto de = words("LangGERMAN.txt");
  const auto en = words("LangENGLISH.txt");
  for (const auto &[n, where] : usedWords()) {
    ASSERT_GE(n, 1) << where;
    ASSERT_LE(n, static_cast<int>(de.size())) << "word " << n << " (" << where << ") is beyond the files";
    for (const auto *lang : {&de, &en}) {
      const std::string &w = (*lang)[n - 1];
      EXPECT_FALSE(w.empty()) << "word " << n << " used in " << where << " has no text in "
                              << (lang == &de ? "German" : "English");
      EXPECT_LE(static_cast<int>(w.size()), qxm::core::kMaxWordBytes) << "word " << n;
    }
  }
}

// Texts English writes as German does: names (protocols, buses, quantities, commands of a
// standard), units, and words both languages spell alike. Any other English text equal to its
// German one is a word left untranslated.
const std::set<std::string> kSameInBoth = {
    // names
    "RS232/RS485", "TCP/IP", "LED", "USB", "USB-HID", "Modbus", "BUS", "Ethernet", "IMS", "UTC", "HT", "U, I", "---",
    "OK", "Check User_Prm_Data", "Go Online / Data_Exchange", "Support Set_Slave_Add",
    // units
    "\xB0"
    "C",
    "\xB0"
    "F",
    "K", "Minute", "Code 1", "Code 2", "Code 4", "Code 8",
    // spelt alike
    "Version", "Simulation", "Start", "Stop", "Timer", "Alarm", "Logger", "Port", "Server", "Sensor", "Offset", "Gain",
    "Index", "Exponent", "System", "linear", "Rate", "Material", "Maximum", "Minimum", "Trend", "Memory",
    "Manipulation", "Gateway", "Zoom", "Trigger", "April", "August", "September", "November", "Status", "Loop",
    "Parameter", "Computer", "Scroll", "Online", "Offline", "Default", "Rollover", "Gradient", "Tag", "Filter",
    "horizontal", "Horizontal", "Signal", "Total"};

TEST(LanguageData, EnglishTextsAreTranslations) {
  const auto de = words("LangGERMAN.txt");
  const auto en = words("LangENGLISH.txt");
  for (size_t i = 0; i < de.size() && i < en.size(); ++i) {
    if (!de[i].empty() && de[i] == en[i]) {
      EXPECT_TRUE(kSameInBoth.count(en[i])) << "word " << i + 1 << ": the English text is the German \"" << en[i]
                                            << "\"; translate it, or list it above when it is a name or a unit";
    }
  }
}

// The words the code gives to commands, a user's verbs: the main menu's items and titles and
// the buttons that save, close, confirm, go on, print, clear, start or stop. Each begins with
// a capital letter in German and English ("speichern" on a button reads as a slip).
std::map<int, std::string> commandWords() {
  std::map<int, std::string> out;
  const std::string menu = readAll(kSource / "host/src/startup/menu.cpp");
  const std::regex menuRow(R"(\{k(?:Item|Menu), LW\((\d+)\))");
  for (std::sregex_iterator it(menu.begin(), menu.end(), menuRow), end; it != end; ++it)
    out.emplace(std::stoi((*it)[1]), "host/src/startup/menu.cpp (main menu)");
  const std::string verbs = "SAVE|OK|CLOSE|NEXT|CONFIRM|CANCEL|PRINT|CLEAR|DELETE|START|STOP|RESET|EDIT|ACKNOWLEDGE";
  const std::regex table(R"(kLangLabel,\s*(?:LW\()?(\d+)\)?,\s*&\w+_()" + verbs + R"()\b)");
  const std::regex call(R"(cviSetLangIdCtrlLabelText\([^,]+,\s*\w+_()" + verbs + R"(),\s*(?:LW\()?(\d+))");
  for (const char *dir : {"host", "drivers", "common"})
    for (const auto &e : fs::recursive_directory_iterator(kSource / dir)) {
      if (!e.is_regular_file() || e.path().extension() != ".cpp")
        continue;
      const std::string text = readAll(e.path());
      const std::string where = fs::relative(e.path(), kSource).string();
      for (std::sregex_iterator it(text.begin(), text.end(), table), end; it != end; ++it)
        out.emplace(std::stoi((*it)[1]), where);
      for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
        out.emplace(std::stoi((*it)[2]), where);
    }
  return out;
}

TEST(LanguageData, CommandWordsBeginWithACapital) {
  const auto de = words("LangGERMAN.txt");
  const auto en = words("LangENGLISH.txt");
  const auto commands = commandWords();
  ASSERT_GT(commands.size(), 20u) << "the command words were not found in the sources";
  for (const auto &[n, where] : commands)
    for (const auto *lang : {&de, &en}) {
      ASSERT_LE(n, static_cast<int>(lang->size()));
      const std::string &w = (*lang)[static_cast<std::size_t>(n - 1)];
      const std::size_t first = w.find_first_not_of("_ ");
      if (first == std::string::npos)
        continue;
      // Windows-1252: a-z and the accented lower-case letters (0xDF-0xFF).
      const auto c = static_cast<unsigned char>(w[first]);
      EXPECT_FALSE((c >= 'a' && c <= 'z') || c >= 0xDF) << "word " << n << " (" << where << ") begins lower-case in "
                                                        << (lang == &de ? "German" : "English") << ": \"" << w << "\"";
    }
}

} // namespace
