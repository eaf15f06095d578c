#pragma once
// What the printout tests of the device families share: a page printed through the host's
// conversion with a family's own template, the printed text of one value cell (the template
// marks a parameter's value cell with data-p="n"), and the parameter numbers a template names.
#include "qxm/host/convert.h"
#include "qxm/host/device.h"

#include <qxm/core/parinfo.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

namespace qxm::test::print {

namespace fs = std::filesystem;

inline std::string readText(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where the families' own templates lie (the program folder's Doku/PrintInfo in the sources).
inline fs::path sourceData() { return fs::path(QXM_SOURCE_DIR) / "data"; }

inline fs::path templateOf(int type) { return sourceData() / qxm::host::convertTemplateName(type); }

// Prints the configuration of the device at fullAddr through the family's own template into
// `out`; the page's text ("" when the conversion failed). The page is not opened.
inline std::string printPage(int type, int fullAddr, const fs::path &out, const fs::path &program = sourceData()) {
  qxm::host::ConvertHooks &h = qxm::host::convertHooks();
  h.programFolder = [program] { return program; };
  h.outputFolder = [out] { return out; };
  h.open = [](const std::string &) { return 0; };
  fs::create_directories(out);
  const int rc = qxm::host::ConvertFile(type, fullAddr);
  EXPECT_EQ(rc, 0);
  // QXM_PRINT_KEEP names a folder that keeps every printed page (for looking at it).
  if (const char *keep = std::getenv("QXM_PRINT_KEEP"); keep && rc == 0 && program == sourceData()) {
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name()) + ".html";
    for (char &c : name)
      c = (c == '/' || c == '"') ? '_' : c;
    fs::create_directories(keep);
    fs::copy_file(out / qxm::host::OUT_FILE_NAME, fs::path(keep) / name, fs::copy_options::overwrite_existing);
  }
  return rc == 0 ? readText(out / qxm::host::OUT_FILE_NAME) : std::string();
}

// The text of the value cell of parameter n (<td data-p="n">...</td>; "n_k" for member k of
// a list), markup inside kept; "(missing)" when the page has no such cell.
inline std::string cell(const std::string &page, const std::string &n) {
  const std::string open = "data-p=\"" + n + "\">";
  const auto at = page.find(open);
  if (at == std::string::npos)
    return "(missing)";
  const auto start = at + open.size();
  // A cell, or a part of one (<span data-p>, two values the page shows in one row).
  const auto end = std::min(page.find("</td>", start), page.find("</span>", start));
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

inline std::string cell(const std::string &page, int n) { return cell(page, std::to_string(n)); }

// The caption of the row that holds the value cell of parameter n (the row's first cell,
// <tr><td>caption</td>...); "(missing)" when the page has no such cell.
inline std::string rowCaption(const std::string &page, const std::string &n) {
  const auto at = page.find("data-p=\"" + n + "\"");
  if (at == std::string::npos)
    return "(missing)";
  const auto row = page.rfind("<tr><td>", at);
  if (row == std::string::npos)
    return "(no row)";
  const auto start = row + 8;
  return page.substr(start, page.find("</td>", start) - start);
}

// The number a cell starts with (blanks before it skipped); NaN when none.
inline double number(const std::string &text) {
  try {
    return std::stod(text);
  } catch (...) {
    return std::nan("");
  }
}

// A numeric control's value as the control shows it: with its decimals, none for an integer
// type.
inline std::string shownNumber(int panel, int control) {
  double v = 0;
  int decimals = 0, type = 0;
  GetCtrlVal(panel, control, &v);
  GetCtrlAttribute(panel, control, ATTR_PRECISION, &decimals);
  GetCtrlAttribute(panel, control, ATTR_DATA_TYPE, &type);
  if (type != VAL_FLOAT && type != VAL_DOUBLE)
    decimals = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// A cell's text with surrounding blanks dropped.
inline std::string trimmed(std::string s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos)
    return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Every parameter number a template names through "[NAME", "[VAL", "[PARS", "[MEAS" or a
// function that reads a parameter (MBU, BIT, VAL, ONL, HIB).
inline std::set<int> templateParams(const std::string &text) {
  std::set<int> out;
  static const std::regex kToken(R"(\[(NAME..|VAL..|PARS.|MEAS.)(\d+)(_\d+)?\])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kToken); it != std::sregex_iterator(); ++it)
    out.insert(std::stoi((*it)[2].str()));
  static const std::regex kFunc(R"(\[FUNC_(MBU|ONL|HIB|BIT[0-9A-F].|VAL[0-9A-F].)(\d+)\])");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kFunc); it != std::sregex_iterator(); ++it)
    out.insert(std::stoi((*it)[2].str()));
  return out;
}

// Parameters of the list that a template leaves out on purpose, and why.
struct LeftOut {
  std::set<int> numbers;
  const char *reason;
};
// first..last, every step-th.
inline std::set<int> range(int first, int last, int step = 1) {
  std::set<int> out;
  for (int i = first; i <= last; i += step)
    out.insert(i);
  return out;
}

// Every entry of the family's parameter list of kind 0 is named by the template or lies in
// one of the left-out ranges; the ranges name entries of the list only.
inline void expectCoverage(int type, int fullAddr, const std::vector<LeftOut> &leftOut) {
  int count = 0;
  const ParInfo *list =
      qxm::host::DeviceGetParsInfo(type, fullAddr, QXM_PARAM_SET, &count, qxm::host::kDeviceDataVersion);
  ASSERT_NE(list, nullptr);
  ASSERT_GT(count, 0);
  const std::set<int> named = templateParams(readText(templateOf(type)));
  std::vector<int> missing;
  for (int i = 0; i < count; ++i) {
    bool excused = false;
    for (const LeftOut &l : leftOut)
      excused = excused || l.numbers.count(i) > 0;
    if (!named.count(i) && !excused)
      missing.push_back(i);
  }
  std::ostringstream m;
  for (int i : missing)
    m << i << " ";
  EXPECT_TRUE(missing.empty()) << "not in the template: " << m.str();
  for (const LeftOut &l : leftOut)
    EXPECT_TRUE(!l.numbers.empty() && *l.numbers.rbegin() < count) << l.reason;
  for (int n : named)
    EXPECT_LT(n, count) << "the template names a parameter beyond the list";
}

// The panels laid over a page (its position controls on an I/O page), top to bottom.
inline std::vector<int> childPanelsTopDown(int page) {
  std::vector<std::pair<int, int>> children;
  for (int h = 1; h < 20000; ++h) {
    int parent = 0, top = -1;
    if (GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent) >= 0 && parent == page &&
        GetPanelAttribute(h, ATTR_TOP, &top) >= 0)
      children.emplace_back(top, h);
  }
  std::sort(children.begin(), children.end());
  std::vector<int> out;
  for (const auto &c : children)
    out.push_back(c.second);
  return out;
}

} // namespace qxm::test::print
