#pragma once
// What the printout tests of the device families share: a page printed through the host's
// conversion with a family's own template, the printed text of one value cell (the template
// marks a parameter's value cell with data-p="n"), and the parameter numbers a template names.
#include "qxm/host/convert.h"
#include "qxm/host/device.h"

#include <qxm/core/parinfo.h>
#include <qxm/ui/model.h>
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

// ---- the notebook as the printout's oracle ----------------------------------------------
// A family declares once which notebook control shows the parameter of each value cell, and
// why a setting the notebook shows is not printed: a value cell without its control, or a
// setting control that is neither printed nor excused, fails.

// The value cells of a template: every data-p whose cell holds a "[VAL", "[PARS" or "[FUNC_"
// token.
inline std::set<std::string> valueCells(const std::string &text) {
  std::set<std::string> out;
  static const std::regex kCell(R"re(data-p="([^"]+)"[^>]*>([^<]*))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kCell); it != std::sregex_iterator(); ++it) {
    const std::string body = (*it)[2].str();
    if (body.find("[VAL") != std::string::npos || body.find("[PARS") != std::string::npos ||
        body.find("[FUNC_") != std::string::npos)
      out.insert((*it)[1].str());
  }
  return out;
}

// A control that shows a setting: a live numeric, ring, list, check box, switch or text
// field that the user can change (no indicator, no caption, no button), as shown.
struct SettingControl {
  int panel = 0, control = 0;
  std::string page, name; // the constant names of the page and the control
};

inline std::string constantName(int panel, int control = 0) {
  char n[64] = {};
  if (control > 0)
    GetCtrlAttribute(panel, control, ATTR_CONSTANT_NAME, n);
  else
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, n);
  return n;
}

// Every panel below `top` (its pages and the panels laid over them), `top` itself not.
inline std::vector<int> panelsBelow(int top) {
  std::vector<int> out;
  for (int h = 1; h < 20000; ++h) {
    if (h == top || !qxui::findPanel(h))
      continue;
    int p = h;
    for (int depth = 0; depth < 8 && p > 0 && p != top; ++depth) {
      int parent = 0;
      if (GetPanelAttribute(p, ATTR_PANEL_PARENT, &parent) < 0)
        parent = 0;
      p = parent;
    }
    if (p == top)
      out.push_back(h);
  }
  return out;
}

// The setting controls the notebook `top` shows (a hidden one shows none), page by page.
inline std::vector<SettingControl> settingControls(int top) {
  std::vector<SettingControl> out;
  for (int panel : panelsBelow(top)) {
    const qxui::Panel *p = qxui::findPanel(panel);
    if (!p)
      continue;
    for (const qxui::Control &c : p->controls) {
      using K = qxui::CtrlKind;
      const bool setting = c.kind == K::Numeric || c.kind == K::Ring || c.kind == K::ListBox || c.kind == K::Binary ||
                           c.kind == K::ToggleButton || c.kind == K::String;
      int mode = VAL_HOT, visible = 0;
      GetCtrlAttribute(panel, c.id, ATTR_CTRL_MODE, &mode);
      GetCtrlAttribute(panel, c.id, ATTR_VISIBLE, &visible);
      if (c.live() && setting && mode != VAL_INDICATOR && visible)
        out.push_back({panel, c.id, constantName(panel), constantName(panel, c.id)});
    }
  }
  return out;
}

// A setting the notebook shows that the printout does not print, or a value cell that no
// control shows: "PAGE.CONTROL" (a control) or a cell's data-p, and why.
struct NotPrinted {
  const char *what;
  const char *because;
};

// The template's value cells are each a mapped cell or excused; the notebook's setting
// controls are each a mapped control or excused ("PAGE.*" excuses a page). `mapped` holds the
// cells and the controls ("PAGE.CONTROL") of the family's map.
inline void expectEverySettingMapped(const std::string &templ, int notebook, const std::set<std::string> &mappedCells,
                                     const std::set<std::string> &mappedControls,
                                     const std::vector<NotPrinted> &notPrinted, int *cellsOut = nullptr,
                                     int *controlsOut = nullptr) {
  std::set<std::string> excused;
  for (const NotPrinted &n : notPrinted) {
    EXPECT_TRUE(n.because && *n.because) << n.what;
    excused.insert(n.what);
  }
  // "n_*" excuses every member of list n.
  const auto isExcused = [&](const std::string &what) {
    if (excused.count(what))
      return true;
    const auto bar = what.find('_');
    return bar != std::string::npos && excused.count(what.substr(0, bar) + "_*") > 0;
  };
  std::string unmapped;
  const std::set<std::string> cells = valueCells(templ);
  for (const std::string &c : cells)
    if (!mappedCells.count(c) && !isExcused(c))
      unmapped += c + " ";
  EXPECT_EQ(unmapped, "") << "value cells without their notebook control";
  for (const std::string &c : mappedCells)
    EXPECT_TRUE(cells.count(c)) << "the map names a cell the template has not: " << c;
  std::string unprinted;
  const std::vector<SettingControl> controls = settingControls(notebook);
  std::set<std::string> seen;
  for (const SettingControl &s : controls) {
    const std::string key = s.page.empty() ? s.name : s.page + "." + s.name;
    if (!seen.insert(key).second)
      continue;
    if (!mappedControls.count(key) && !excused.count(key) && !excused.count(s.page + ".*")) {
      unprinted += key + " ";
      if (std::getenv("QXM_ORACLE_DUMP")) {
        double v = 0;
        std::string t;
        int idx = -1;
        GetCtrlIndex(s.panel, s.control, &idx);
        if (idx >= 0)
          GetLabelFromIndex(s.panel, s.control, idx, &t);
        else if (GetCtrlVal(s.panel, s.control, &t) < 0)
          GetCtrlVal(s.panel, s.control, &v);
        char label[128] = "";
        GetCtrlAttribute(s.panel, s.control, ATTR_LABEL_TEXT, label);
        std::printf("CTRL %s [%s] = '%s' %g\n", key.c_str(), label, t.c_str(), v);
      }
    }
  }
  EXPECT_EQ(unprinted, "") << "settings the notebook shows that are neither printed nor in the table of not printed";
  if (cellsOut)
    *cellsOut = static_cast<int>(cells.size());
  if (controlsOut)
    *controlsOut = static_cast<int>(seen.size());
}

} // namespace qxm::test::print
