#include "captions.h"

#include <qxm/builder/engine.h>
#include <qxm/core/lang.h>
#include <qxm/ui/ui.h>

#include <qxm/ui/attributes.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace qxm::captions {

namespace {

Words gWords = Words::None;

std::vector<std::string> readWords(const char *file) {
  std::ifstream in(std::string(QXM_LANGUAGE_DIR) + "/" + file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string data = s.str();
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t end = data.find("\r\n", pos);
    if (end == std::string::npos)
      end = data.size();
    out.push_back(data.substr(pos, end - pos));
    pos = end + 2;
  }
  return out;
}

// Windows-1252 as UTF-8 for messages (the letters the language files use lie in Latin-1).
std::string utf8(const std::string &s) {
  std::string out;
  for (unsigned char c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string textAttr(int panel, int control, int attribute) {
  std::string s;
  if (GetCtrlAttribute(panel, control, attribute, &s) < 0)
    return {};
  return s;
}

void add(std::map<std::string, Caption> &out, const std::string &panel, const std::string &control,
         const std::string &what, const std::string &text) {
  if (text.empty())
    return;
  out[panel + "/" + control + "/" + what] = Caption{panel, control, what, text};
}

void panelTexts(int handle, const std::string &name, std::map<std::string, Caption> &out) {
  const qxui::Panel *p = qxui::findPanel(handle);
  if (!p)
    return;
  add(out, name, "panel", "title", p->title);
  for (const qxui::Control &c : p->controls) {
    if (!c.live())
      continue;
    std::string ctrl = textAttr(handle, c.id, ATTR_CONSTANT_NAME);
    if (ctrl.empty())
      ctrl = "#" + std::to_string(c.id);
    add(out, name, ctrl, "label", c.label);
    if (c.kind == qxui::CtrlKind::String || c.kind == qxui::CtrlKind::TextBox)
      add(out, name, ctrl, "text", c.text);
    if (c.kind == qxui::CtrlKind::ToggleButton || c.kind == qxui::CtrlKind::Binary) {
      add(out, name, ctrl, "on", textAttr(handle, c.id, ATTR_ON_TEXT));
      add(out, name, ctrl, "off", textAttr(handle, c.id, ATTR_OFF_TEXT));
    }
    if (c.kind == qxui::CtrlKind::Ring || c.kind == qxui::CtrlKind::ListBox) {
      int count = 0;
      GetNumListItems(handle, c.id, &count);
      for (int i = 0; i < count; ++i) {
        std::string label;
        if (GetLabelFromIndex(handle, c.id, i, &label) >= 0)
          add(out, name, ctrl, "item " + std::to_string(i), label);
      }
    }
    if (c.kind == qxui::CtrlKind::Tab) {
      int count = 0;
      GetNumTabPages(handle, c.id, &count);
      for (int i = 0; i < count; ++i) {
        std::string label;
        if (GetTabPageAttribute(handle, c.id, i, ATTR_LABEL_TEXT, &label) >= 0)
          add(out, name, ctrl, "tab " + std::to_string(i), label);
        int page = 0;
        char pageName[64] = "";
        const auto added = out.find(name + "/" + ctrl + "/tab " + std::to_string(i));
        if (added != out.end() && GetPanelHandleFromTabPage(handle, c.id, i, &page) >= 0 &&
            GetPanelAttribute(page, ATTR_CONSTANT_NAME, pageName) >= 0)
          added->second.tabPage = pageName;
      }
    }
  }
}

// The panel's constant name; a panel without one (its title often made of words and names)
// is "panel", told apart from its siblings by its occurrence.
std::string panelName(int handle) {
  std::string name;
  GetPanelAttribute(handle, ATTR_CONSTANT_NAME, &name);
  return name.empty() ? "panel" : name;
}

// The panel and its children, each named by its path of constant names from the top, a second
// one of the same name under the same parent with its occurrence.
void walk(int handle, const std::string &name, std::map<std::string, Caption> &out) {
  panelTexts(handle, name, out);
  const qxui::Panel *p = qxui::findPanel(handle);
  if (!p)
    return;
  std::map<std::string, int> seen;
  for (int child : p->children) {
    const std::string own = panelName(child);
    const int n = ++seen[own];
    walk(child, name + "/" + own + (n > 1 ? "#" + std::to_string(n) : ""), out);
  }
}

// A caption reduced to what it says: lower case, umlauts and sharp s spelt out, mnemonic markers
// and punctuation gone, words split at blanks and line breaks.
std::vector<std::string> tokens(const std::string &text) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::string add;
    switch (c) {
    case 0xC4:
    case 0xE4: add = "ae"; break;
    case 0xD6:
    case 0xF6: add = "oe"; break;
    case 0xDC:
    case 0xFC: add = "ue"; break;
    case 0xDF: add = "ss"; break;
    default:
      if (std::isalnum(c))
        add = static_cast<char>(std::tolower(c));
      else if (c >= 0xC0)
        add = static_cast<char>(c);
      else if (c == '.' && !out.back().empty())
        add = "."; // an abbreviation keeps its mark
      else if (!out.back().empty() && (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '/' || c == '-'))
        out.emplace_back();
    }
    out.back() += add;
  }
  if (out.back().empty())
    out.pop_back();
  return out;
}

// One word shortened to the other: an abbreviation marked with a point, or a few letters less
// (a plural, an inflection).
bool prefixed(std::string a, std::string b) {
  bool marked = false;
  for (std::string *t : {&a, &b})
    while (!t->empty() && t->back() == '.') {
      t->pop_back();
      marked = true;
    }
  if (a.size() > b.size())
    std::swap(a, b);
  if (a.empty() || b.compare(0, a.size(), a) != 0)
    return false;
  return marked || b.size() - a.size() <= 3;
}

int distance(const std::string &a, const std::string &b) {
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j)
    row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

std::string joined(const std::vector<std::string> &t) {
  std::string s;
  for (const auto &x : t)
    s += x;
  return s;
}

// The path of a panel as walk() names it: constant names from the top, each with its
// occurrence among its siblings (or among the top-level panels) of the same name.
std::string pathOfPanel(int handle) {
  const qxui::Panel *p = qxui::findPanel(handle);
  if (!p)
    return {};
  const std::string own = panelName(handle);
  int n = 0;
  if (p->parent == 0) {
    for (int h : qxui::panelHandles()) {
      const qxui::Panel *q = qxui::findPanel(h);
      if (q && q->parent == 0 && panelName(h) == own)
        ++n;
      if (h == handle)
        break;
    }
    return own + (n > 1 ? "#" + std::to_string(n) : "");
  }
  const qxui::Panel *parent = qxui::findPanel(p->parent);
  for (int child : parent ? parent->children : std::vector<int>{}) {
    if (panelName(child) == own)
      ++n;
    if (child == handle)
      break;
  }
  return pathOfPanel(p->parent) + "/" + own + (n > 1 ? "#" + std::to_string(n) : "");
}

// The captions of every panel as its build left it, before any word replaced one.
std::map<std::string, Caption> gBuilt;

void noteBuilt(int panel) {
  std::map<std::string, Caption> texts;
  walk(panel, pathOfPanel(panel), texts);
  gBuilt.insert(texts.begin(), texts.end()); // a panel built again keeps its first captions
}

std::set<int> tagsIn(const std::string &text);

// A menu item or menu named by the constant names from its top menu down ("DEV/VIS/MEAN"); a
// node without a constant name by its id.
std::string menuPath(int bar, int id) {
  std::string path;
  for (int node = id, guard = 0; node > 0 && guard < 16; ++guard) {
    qxui::MenuBar *b = qxui::findMenuBar(bar);
    const qxui::MenuNode *n = b ? b->node(node) : nullptr;
    if (!n)
      break;
    std::string own;
    if (GetMenuBarAttribute(bar, node, ATTR_CONSTANT_NAME, &own) < 0 || own.empty())
      own = n->isMenu ? std::string() : std::to_string(node);
    if (!own.empty())
      path = own + (path.empty() ? "" : "/" + path);
    node = n->parent;
  }
  return path;
}

// The text left when the tags are taken out: what the code put around its words.
std::string withoutTags(const std::string &text) {
  static const std::regex tag("#\\d+#");
  return std::regex_replace(text, tag, "");
}

std::set<int> tagsIn(const std::string &text) {
  static const std::regex tag("#(\\d+)#");
  std::set<int> out;
  for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it)
    out.insert(std::stoi((*it)[1]));
  return out;
}

// A pattern is "*", a name, the last part of a panel path, or a prefix ending in '*'.
bool matches(const char *pattern, const std::string &path) {
  // A second panel of the same name (another device's notebook) is the same panel.
  std::string name = path;
  if (const std::size_t hash = name.rfind('#'); hash != std::string::npos && hash + 1 < name.size() &&
                                                name.find('/', hash) == std::string::npos &&
                                                name.find_first_not_of("0123456789", hash + 1) == std::string::npos)
    name.erase(hash);
  const std::size_t n = std::strlen(pattern);
  if (n > 1 && pattern[n - 1] == '*')
    return name.compare(0, n - 1, pattern, n - 1) == 0;
  return std::strcmp(pattern, "*") == 0 || name == pattern ||
         (name.size() > std::strlen(pattern) &&
          name.compare(name.size() - std::strlen(pattern), std::string::npos, pattern) == 0 &&
          name[name.size() - std::strlen(pattern) - 1] == '/');
}

} // namespace

const std::vector<std::string> &languageFile(Words language) {
  static const std::vector<std::string> german = readWords("LangGERMAN.txt");
  static const std::vector<std::string> english = readWords("LangENGLISH.txt");
  static const std::vector<std::string> none;
  return language == Words::German ? german : language == Words::English ? english : none;
}

std::string pathOf(int panel) { return pathOfPanel(panel); }

void useWords(Words words) { gWords = words; }
Words currentWords() { return gWords; }

std::string wordText(int word) {
  switch (gWords) {
  case Words::None: return {};
  case Words::Numbers: return "#" + std::to_string(word) + "#";
  default: {
    const auto &file = languageFile(gWords);
    return word >= 1 && word <= static_cast<int>(file.size()) ? file[static_cast<std::size_t>(word - 1)]
                                                              : std::string();
  }
  }
}

int giveWord(int word, char *text) {
  const std::string w = wordText(word);
  std::strncpy(text, w.c_str(), 99);
  text[99] = '\0';
  return w.empty() ? -1 : 0;
}

std::map<std::string, Caption> snapshot() {
  std::map<std::string, Caption> out;
  std::map<std::string, int> seen;
  for (int handle : qxui::panelHandles()) {
    const qxui::Panel *p = qxui::findPanel(handle);
    if (!p || p->parent != 0)
      continue;
    const std::string own = panelName(handle);
    const int n = ++seen[own];
    walk(handle, own + (n > 1 ? "#" + std::to_string(n) : ""), out);
  }
  std::map<std::string, int> bars;
  for (int bar = 1; bar < 4096; ++bar) {
    const qxui::MenuBar *b = qxui::findMenuBar(bar);
    if (!b)
      continue;
    const std::string owner = "menu bar of " + (b->panel > 0 ? panelName(b->panel) : std::string("none"));
    const int n = ++bars[owner];
    const std::string name = owner + (n > 1 ? "#" + std::to_string(n) : "");
    std::map<std::string, int> items;
    for (const qxui::MenuNode &node : b->nodes) {
      if (!node.live || node.separator)
        continue;
      const std::string path = menuPath(bar, node.id);
      const int n = ++items[path];
      add(out, name, "menu " + path + (n > 1 ? "#" + std::to_string(n) : ""), "item", node.name);
    }
  }
  return out;
}

void discardAll() {
  for (int handle : qxui::panelHandles())
    if (const qxui::Panel *p = qxui::findPanel(handle); p && p->parent == 0)
      DiscardPanel(handle);
  for (int bar = 1; bar < 4096; ++bar)
    if (qxui::findMenuBar(bar))
      DiscardMenuBar(bar);
}

bool sameCaption(const std::string &design, const std::string &shown) {
  const auto d = tokens(design), w = tokens(shown);
  if (d == w)
    return true;
  if (d.empty() || w.empty())
    return false;
  // A shortened or differently run-together spelling of the same words.
  if (d.size() == w.size()) {
    bool all = true;
    for (std::size_t i = 0; i < d.size(); ++i)
      all = all && prefixed(d[i], w[i]);
    if (all)
      return true;
  }
  std::string a = joined(d), b = joined(w);
  a.erase(std::remove(a.begin(), a.end(), '.'), a.end());
  b.erase(std::remove(b.begin(), b.end(), '.'), b.end());
  if (a == b)
    return true;
  // A slip of a letter or two in a long word.
  return a.size() >= 6 && distance(a, b) <= 2;
}

std::vector<std::string> compareCaptions(const std::function<void()> &open, const std::function<void()> &close) {
  const Words before = gWords;
  std::map<std::string, Caption> runs[3];
  const Words order[4] = {Words::None, Words::Numbers, Words::German, Words::English};
  std::map<std::string, Caption> english;
  gBuilt.clear();
  for (int i = 0; i < 4; ++i) {
    useWords(order[i]);
    const builder::BuildObserver before = builder::setBuildObserver(i == 0 ? noteBuilt : nullptr);
    open();
    builder::setBuildObserver(before);
    (i < 3 ? runs[i] : english) = snapshot();
    close();
  }
  useWords(before);
  std::vector<std::string> faults;
  if (std::getenv("QXM_CAPTIONS_DUMP"))
    for (const auto &[key, c] : runs[1])
      std::printf("%s = %s\n", key.c_str(), c.text.c_str());
  {
    // A German word shown in the English run. Page titles (a tab without a caption of its own
    // shows its page's title), tab captions and the pages listed in englishThroughout() are
    // faults; the rest is listed on request.
    const bool list = std::getenv("QXM_CAPTIONS_UNTRANSLATED") != nullptr;
    const auto &de = languageFile(Words::German), &en = languageFile(Words::English);
    std::map<std::string, int> germanWords;
    for (std::size_t i = 0; i < de.size() && i < en.size(); ++i)
      if (!de[i].empty() && de[i] != en[i])
        germanWords.emplace(de[i], static_cast<int>(i + 1));
    for (const auto &[key, c] : english) {
      const auto tagged = runs[1].find(key);
      if (tagged != runs[1].end() && !tagsIn(tagged->second.text).empty())
        continue;
      std::string t = c.text;
      t.erase(std::remove(t.begin(), t.end(), '_'), t.end());
      const auto w = germanWords.find(t);
      if (w == germanWords.end())
        continue;
      if (list)
        std::printf("UNTRANSLATED %s = %s (word %d)\n", key.c_str(), utf8(c.text).c_str(), w->second);
      bool throughout = false, german = false;
      for (const char *page : englishThroughout())
        throughout = throughout || matches(page, c.panel);
      for (const char *page : germanThroughout())
        german = german || matches(page, c.panel) || (!c.tabPage.empty() && matches(page, c.tabPage));
      // A tab kept as built is named by its page and "tab".
      for (const auto &[page, control] : keptAsBuilt())
        german = german || (matches(page, c.panel) && c.control == control) ||
                 (std::string(control) == "tab" && !c.tabPage.empty() && matches(page, c.tabPage));
      if (german)
        continue;
      if (throughout || c.what == "title" || c.what.rfind("tab ", 0) == 0)
        faults.push_back(c.panel + ", control " + c.control + " (" + c.what + "): the English run shows \"" +
                         utf8(c.text) + "\", German word " + std::to_string(w->second));
    }
  }
  for (const auto &[key, tagged] : runs[1]) {
    const std::set<int> tags = tagsIn(tagged.text);
    if (tags.empty())
      continue;
    // The caption the panel was built with; a control the code made or filled itself has the
    // one it shows without words.
    const auto built = gBuilt.find(key);
    const auto bare = runs[0].find(key);
    const std::string designText = built != gBuilt.end()   ? built->second.text
                                   : bare != runs[0].end() ? bare->second.text
                                                           : std::string();
    const auto german = runs[2].find(key);
    const std::string germanText = german == runs[2].end() ? std::string() : german->second.text;
    const auto en = english.find(key);
    const std::string englishText = en == english.end() ? std::string() : en->second.text;
    // A caption the code makes around its words (a title with the device's name, a number
    // behind a word) has no design text of its own: the built caption is what the code put
    // around the word.
    if (tags.size() > 1 || tokens(withoutTags(tagged.text)).size() > 0 ||
        (!designText.empty() && designText == withoutTags(tagged.text)))
      continue;
    // A caption built blank is named only by its word: nothing to compare.
    if (tokens(designText).empty())
      continue;
    // The panel designer wrote some captions in German and some in English.
    if (sameCaption(designText, germanText) || sameCaption(designText, englishText))
      continue;
    bool intended = false;
    for (const Intended &i : intendedDifferences())
      if ((i.word == 0 || tags.count(i.word)) && matches(i.panel, tagged.panel) && matches(i.control, tagged.control))
        intended = true;
    if (intended)
      continue;
    std::string words;
    for (int w : tags)
      words += (words.empty() ? "" : ", ") + std::to_string(w);
    faults.push_back("panel " + tagged.panel + ", control " + tagged.control + " (" + tagged.what + "), word " + words +
                     ": designed \"" + utf8(designText) + "\", German word gives \"" + utf8(germanText) + "\"");
  }
  return faults;
}

} // namespace qxm::captions
