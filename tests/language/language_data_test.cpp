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

// Every LW(n) in the program's sources, with one place that uses it.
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
      for (std::sregex_iterator it(text.begin(), text.end(), lw), end; it != end; ++it)
        used.emplace(std::stoi((*it)[1]), fs::relative(e.path(), kSource).string());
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

} // namespace
