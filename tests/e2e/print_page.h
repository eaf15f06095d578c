#pragma once
// What the printout tests of the device families share: a page printed through the host's
// conversion with a family's own template, the printed text of one value cell (the template
// marks a parameter's value cell with data-p="n"), and the parameter numbers a template names.
#include "qxm/host/convert.h"
#include "qxm/host/device.h"

#include <qxm/core/lang.h>
#include <qxm/core/number_text.h>
#include <qxm/core/parinfo.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include "qxm/control_named.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <algorithm>
#include <string>
#include <tuple>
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

// Every cell a printed page holds (data-p="n" -> its text, markup inside kept), in the page's order.
inline std::map<std::string, std::string> cells(const std::string &page) {
  std::map<std::string, std::string> out;
  static const std::regex kCell(R"re(data-p="([^"]+)")re");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), kCell); it != std::sregex_iterator(); ++it)
    out.emplace((*it)[1].str(), cell(page, (*it)[1].str()));
  return out;
}

// The cells two printouts of one record print differently ("n: 'a' / 'b'", one a line), and
// the cells only one of them holds; "" when they agree cell for cell.
inline std::string differingCells(const std::string &a, const std::string &b) {
  const std::map<std::string, std::string> ca = cells(a), cb = cells(b);
  std::string out;
  for (const auto &[n, text] : ca) {
    const auto other = cb.find(n);
    if (other == cb.end())
      out += n + ": only in the first\n";
    else if (other->second != text)
      out += n + ": '" + text + "' / '" + other->second + "'\n";
  }
  for (const auto &[n, text] : cb)
    if (!ca.count(n))
      out += n + ": only in the second\n";
  return out;
}

// A simulated device and the language a test prints it in, and its name for a parameterised
// test ("profile_German").
struct PrintedDevice {
  const char *profile;
  int language;
};
inline std::string printedDeviceName(const ::testing::TestParamInfo<PrintedDevice> &info) {
  return std::string(info.param.profile) + (info.param.language == qxm::core::kLangGerman ? "_German" : "_English");
}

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
  return qxm::core::shownNumberText(v, decimals);
}

// Whether `printed` starts with the number `shown` and nothing more of a number follows (a
// blank, a unit or the end): "397.2525 kV" starts with "397.2525", "397.25 kV" and "397.25251"
// do not.
inline bool startsWithNumber(const std::string &printed, const std::string &shown) {
  if (printed.rfind(shown, 0) != 0)
    return false;
  if (printed.size() == shown.size())
    return true;
  const char next = printed[shown.size()];
  return !std::isdigit(static_cast<unsigned char>(next)) && next != '.' && next != ',' && next != 'e' && next != 'E';
}

// A cell's text with surrounding blanks dropped.
inline std::string trimmed(std::string s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos)
    return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// A device printed before its notebook (or page) was ever shown prints every cell as it does
// once `show` has shown it: the printout made first ("" when the conversion failed).
inline std::string expectPrintedAsOnceShown(int type, int fullAddr, const fs::path &folder,
                                            const std::function<void()> &show) {
  const std::string before = printPage(type, fullAddr, folder / "before");
  EXPECT_FALSE(before.empty());
  show();
  EXPECT_EQ(differingCells(before, printPage(type, fullAddr, folder / "after")), "");
  return before;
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
  std::vector<std::tuple<int, int, int>> children;
  for (int h = 1; h < 20000; ++h) {
    int parent = 0, top = -1, left = 0;
    if (GetPanelAttribute(h, ATTR_PANEL_PARENT, &parent) >= 0 && parent == page &&
        GetPanelAttribute(h, ATTR_TOP, &top) >= 0) {
      GetPanelAttribute(h, ATTR_LEFT, &left);
      children.emplace_back(top, left, h); // side by side: left to right
    }
  }
  std::sort(children.begin(), children.end());
  std::vector<int> out;
  for (const auto &c : children)
    out.push_back(std::get<2>(c));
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
inline std::vector<SettingControl> settingControls(int top, bool withTop = false) {
  std::vector<SettingControl> out;
  std::vector<int> panels = panelsBelow(top);
  if (withTop)
    panels.insert(panels.begin(), top);
  for (int panel : panels) {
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
  std::string what;
  const char *because;
};

// The template's value cells are each a mapped cell or excused; the notebook's setting
// controls are each a mapped control or excused ("PAGE.*" excuses a page). `mapped` holds the
// cells and the controls ("PAGE.CONTROL") of the family's map.
inline void expectEverySettingMapped(const std::string &templ, int notebook, const std::set<std::string> &mappedCells,
                                     const std::set<std::string> &mappedControls,
                                     const std::vector<NotPrinted> &notPrinted, int *cellsOut = nullptr,
                                     int *controlsOut = nullptr, bool withTop = false) {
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
  const std::vector<SettingControl> controls = settingControls(notebook, withTop);
  std::set<std::string> seen;
  for (const SettingControl &s : controls) {
    const std::string key = s.page.empty() ? s.name : s.page + "." + s.name;
    if (!seen.insert(key).second)
      continue;
    // "PAGE.NAME*" excuses every control of the page whose name starts so.
    bool byPrefix = false;
    for (const std::string &e : excused)
      byPrefix = byPrefix || (e.size() > 1 && e.back() == '*' && key.rfind(e.substr(0, e.size() - 1), 0) == 0);
    if (!mappedControls.count(key) && !excused.count(key) && !byPrefix) {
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

// How a notebook control reads in the printout.
enum class Reads {
  Number, // a numeric: compared as a number after its unit and prefix; "-" or "" when hidden
  Ring,   // a ring: its item's label
  Box,    // a check box: "On"/"Off" ("Ein"/"Aus")
  Text,   // a text field: its text
  Starts, // a ring whose item the printed text starts with (the parameter text adds to it)
  Holds,  // a ring whose item the printed text holds (two controls printed in one cell)
  Lead,   // a numeric whose value the printed text starts with (times `factor`)
  Mark,   // a check box as the parameter text marks it: "x" or "-"
  Within, // a ring whose item holds the printed text (the quantity's symbol of "Voltage U12")
  Rounds, // a numeric that shows the printed number rounded to its decimals (same unit and prefix)
  Value,  // a ring whose value is printed as a number, "-" for the value 0
  Hex,    // a numeric whose value is printed in hexadecimal
  Output, // a ring of digital outputs 1-12 printed as "DOUT%d C%d" counted from 0, "-" for none
};
// One row of a family's map: the value cell, the notebook page (its constant name), the place
// on it (the n-th panel laid over the page, top to bottom; -1 the page itself), the control
// and how it reads; unit: the text control beside a number that holds its unit (nullptr:
// the number is printed without one, "": the control's own label).
struct Shows {
  std::string cell;
  const char *page;
  int place;
  const char *control;
  Reads reads;
  const char *unit = nullptr;
  double factor = 1;       // Lead: the printed number is the shown one times this
  bool evenHidden = false; // printed as the record holds it while the page hides the control
};

// Windows-1252 text of a control as the page prints it (UTF-8).
inline std::string asUtf8(const std::string &cp1252) {
  std::string out;
  for (unsigned char c : cp1252) {
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    const unsigned code = c == 0x80 ? 0x20AC : c;
    if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// A number and its unit in one factor: "20.000 kV" -> 20000 and "V"; the prefixes k, M, G, m.
inline std::pair<double, std::string> scaled(const std::string &text) {
  const std::string t = trimmed(text);
  std::size_t used = 0;
  double v = 0;
  try {
    v = std::stod(t, &used);
  } catch (...) {
    return {std::nan(""), t};
  }
  std::string unit = trimmed(t.substr(used));
  if (unit.size() > 1) {
    const char p = unit[0];
    // k, M and G only: "m" starts mA, ms and min as well.
    const double f = p == 'k' ? 1e3 : p == 'M' ? 1e6 : p == 'G' ? 1e9 : 0;
    if (f != 0) {
      v *= f;
      unit = unit.substr(1);
    }
  }
  return {v, unit};
}

// The panel a map row names: the notebook's tab page of that constant name, or the place-th
// panel laid over it.
inline int shownPanel(int notebook, int tab, const Shows &s) {
  // "CIO*": the place-th panel laid over the pages whose names start so, in the pages' order.
  const std::string name = s.page;
  if (!name.empty() && name.back() == '*') {
    std::vector<int> places;
    for (int index = 0; index < 32; ++index) {
      int page = 0;
      if (GetPanelHandleFromTabPage(notebook, tab, index, &page) < 0 || page <= 0)
        break;
      if (constantName(page).rfind(name.substr(0, name.size() - 1), 0) == 0)
        for (int h : childPanelsTopDown(page)) {
          // A position's control of the other kind lies hidden under the shown one.
          int visible = 1;
          GetPanelAttribute(h, ATTR_VISIBLE, &visible);
          if (visible)
            places.push_back(h);
        }
    }
    return s.place >= 0 && s.place < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(s.place)] : 0;
  }
  for (int index = 0; index < 32; ++index) {
    int page = 0;
    if (GetPanelHandleFromTabPage(notebook, tab, index, &page) < 0 || page <= 0)
      break;
    if (constantName(page) != s.page)
      continue;
    if (s.place < 0)
      return page;
    const std::vector<int> places = childPanelsTopDown(page);
    return s.place < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(s.place)] : 0;
  }
  // A page laid over another (a sub-tab's page): found by its name anywhere below.
  for (int p : panelsBelow(notebook))
    if (constantName(p) == s.page)
      return p;
  return 0;
}

// The map's cells, and its controls as the coverage names them ("PAGE.CONTROL" by the panel
// that holds the control).
inline void mapped(int notebook, int tab, const std::vector<Shows> &map, std::set<std::string> &cells,
                   std::set<std::string> &controls) {
  for (const Shows &s : map) {
    cells.insert(s.cell);
    const std::string page = constantName(shownPanel(notebook, tab, s));
    controls.insert(page.empty() ? std::string(s.control) : page + "." + s.control);
    // A unit control beside the number is printed with it.
    if (s.unit && *s.unit && *s.unit != '=')
      controls.insert(page.empty() ? std::string(s.unit) : page + "." + s.unit);
  }
}

// Every row of the map: the printed cell is what its control shows.
// With `digits` a number is printed as its control shows it, digit for digit, with the unit
// (prefix included) the page shows beside it; without, it may differ within the control's
// rounding and in its prefix.
inline void expectShownAsPrinted(const std::string &page, int notebook, int tab, const std::vector<Shows> &map,
                                 bool english, bool digits = false) {
  for (const Shows &s : map) {
    SCOPED_TRACE("cell " + s.cell + " <- " + s.page + "." + s.control);
    const int panel = shownPanel(notebook, tab, s);
    ASSERT_GT(panel, 0);
    int control = 0;
    if (const qxui::Panel *p = qxui::findPanel(panel))
      for (const qxui::Control &c : p->controls)
        if (c.live() && constantName(panel, c.id) == s.control)
          control = c.id;
    ASSERT_GT(control, 0);
    const std::string printed = trimmed(cell(page, s.cell));
    if (printed == "(missing)") {
      ADD_FAILURE() << "the template has no such cell";
      continue;
    }
    int visible = 1;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible);
    // A control the page hides shows no value: none is printed.
    const bool none = printed.empty() || printed == "-" || printed == "---";
    if (!visible && !s.evenHidden) {
      EXPECT_TRUE(none) << printed;
      continue;
    }
    // A dimmed control shows a setting not in use (a state input's edge): none may be printed.
    int dimmed = 0;
    GetCtrlAttribute(panel, control, ATTR_DIMMED, &dimmed);
    if (dimmed && none)
      continue;
    switch (s.reads) {
    case Reads::Lead: {
      // As the control shows it, with its decimals.
      if (digits && s.factor == 1) {
        EXPECT_TRUE(startsWithNumber(printed, shownNumber(panel, control)))
            << printed << " / " << shownNumber(panel, control);
        break;
      }
      const double v = number(shownNumber(panel, control));
      EXPECT_NEAR(number(printed), v * s.factor, std::abs(v * s.factor) * 1e-6 + 1e-9) << printed;
      break;
    }
    case Reads::Value: {
      int v = 0;
      GetCtrlVal(panel, control, &v);
      EXPECT_EQ(printed, v == 0 ? std::string("-") : std::to_string(v));
      break;
    }
    case Reads::Output: {
      int v = 0;
      GetCtrlVal(panel, control, &v);
      char code[32] = "-";
      if (v > 0)
        std::snprintf(code, sizeof code, "DOUT%d C%d", (v - 1) / 3, (v - 1) % 3);
      EXPECT_EQ(printed, code);
      break;
    }
    case Reads::Hex: {
      unsigned v = 0;
      GetCtrlVal(panel, control, &v);
      char hex[16];
      std::snprintf(hex, sizeof hex, "%X", v);
      EXPECT_EQ(printed, hex);
      break;
    }
    case Reads::Mark: {
      int on = 0;
      GetCtrlVal(panel, control, &on);
      EXPECT_EQ(printed, on ? "x" : "-");
      break;
    }
    case Reads::Number:
    case Reads::Rounds: {
      std::string shown = shownNumber(panel, control);
      if (s.unit) {
        std::string unit;
        if (*s.unit == '=') { // the unit the parameter text writes
          unit = s.unit + 1;
        } else if (*s.unit) {
          const int u = ctrlNamed(panel, s.unit);
          char t[128] = "";
          int index = -1;
          if (GetCtrlIndex(panel, u, &index) >= 0 && index >= 0) { // a unit ring
            std::string label;
            GetLabelFromIndex(panel, u, index, &label);
            std::snprintf(t, sizeof t, "%s", label.c_str());
          } else if (GetCtrlVal(panel, u, t) < 0 || !*t) {
            GetCtrlAttribute(panel, u, ATTR_LABEL_TEXT, t);
          }
          unit = trimmed(t);
          if (unit.size() > 2 && unit.front() == '[' && unit.back() == ']') // "[V]": the unit V
            unit = unit.substr(1, unit.size() - 2);
        } else {
          char t[128] = "";
          GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, t);
          unit = t;
        }
        shown += " " + trimmed(unit);
      }
      if (digits) {
        // Digit for digit, unit for unit (blanks between them aside).
        const std::string number = shownNumber(panel, control);
        EXPECT_TRUE(startsWithNumber(printed, number)) << printed << " / " << asUtf8(shown);
        EXPECT_EQ(trimmed(printed.substr(std::min(printed.size(), number.size()))),
                  trimmed(asUtf8(shown).substr(number.size())))
            << printed << " / " << asUtf8(shown);
        break;
      }
      const auto a = scaled(asUtf8(shown)), b = scaled(printed);
      EXPECT_EQ(b.second, a.second) << printed << " / " << shown;
      double tolerance = std::abs(a.first) * 1e-6 + 1e-9;
      if (s.reads == Reads::Rounds) {
        int decimals = 0;
        GetCtrlAttribute(panel, control, ATTR_PRECISION, &decimals);
        tolerance += 0.5 * std::pow(10.0, -decimals) * (a.first == 0 ? 1 : std::abs(a.first / number(shown)));
      }
      EXPECT_NEAR(b.first, a.first, tolerance) << printed << " / " << shown;
      break;
    }
    case Reads::Within: {
      int index = -1;
      std::string label;
      GetCtrlIndex(panel, control, &index);
      GetLabelFromIndex(panel, control, index, &label);
      label = asUtf8(trimmed(label));
      // A ring's "---" (none chosen) may print as no text.
      EXPECT_TRUE((!printed.empty() && label.find(printed) != std::string::npos) || (label == "---" && printed.empty()))
          << printed << " / " << label;
      break;
    }
    case Reads::Ring:
    case Reads::Holds:
    case Reads::Starts: {
      int index = -1;
      std::string label;
      GetCtrlIndex(panel, control, &index);
      GetLabelFromIndex(panel, control, index, &label);
      label = asUtf8(trimmed(label));
      if (s.reads == Reads::Ring)
        // A ring's "---" (none chosen) may print as no text.
        EXPECT_TRUE(printed == label || (label == "---" && (printed.empty() || printed == "-")))
            << printed << " / " << label;
      else if (s.reads == Reads::Holds)
        EXPECT_NE(printed.find(label), std::string::npos) << printed << " / " << label;
      else
        EXPECT_EQ(printed.rfind(label, 0), 0u) << printed << " / " << label;
      break;
    }
    case Reads::Box: {
      int on = 0;
      GetCtrlVal(panel, control, &on);
      EXPECT_EQ(printed, on ? (english ? "On" : "Ein") : (english ? "Off" : "Aus"));
      break;
    }
    case Reads::Text: {
      char t[512] = "";
      GetCtrlVal(panel, control, t);
      EXPECT_EQ(printed, asUtf8(trimmed(t)));
      break;
    }
    }
  }
}

// The limit table's threshold cells (ON in column 2, OFF in 3, the unit in 4) as printed in
// cells onCell_row and offCell_row: each reads as its cell shows it, then the unit column's
// text after one blank.
inline void expectLimitTablePrinted(const std::string &page, int panel, int table, int rows, int onCell, int offCell) {
  for (int row = 1; row <= rows; ++row)
    for (int column : {2, 3}) {
      const std::string n = std::to_string(column == 2 ? onCell : offCell) + "_" + std::to_string(row);
      SCOPED_TRACE("cell " + n);
      double v = 0;
      int decimals = 0;
      char unit[32] = "";
      GetTableCellVal(panel, table, MakePoint(column, row), &v);
      GetTableCellAttribute(panel, table, MakePoint(column, row), ATTR_PRECISION, &decimals);
      GetTableCellVal(panel, table, MakePoint(4, row), unit);
      const std::string u = trimmed(unit);
      std::string printed = trimmed(cell(page, n));
      // Blanks between the number and its unit aside.
      if (const auto blank = printed.find(' '); blank != std::string::npos)
        printed = printed.substr(0, blank) + " " + trimmed(printed.substr(blank));
      EXPECT_EQ(printed, asUtf8(qxm::core::shownNumberText(v, decimals) + (u.empty() ? "" : " " + u)));
    }
}

} // namespace qxm::test::print
