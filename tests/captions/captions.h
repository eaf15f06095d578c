#pragma once
// The caption comparison: a panel's description carries the caption each control is built
// with, and the language pass replaces some of them with words. Built three times (no words,
// every word as its own number, the German words), the pages show which captions a word
// replaces and whether the German word reads as the caption the panel was designed with.
// A difference is a clash (one word number used for two meanings) unless the table of
// intended differences lists it.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qxm::captions {

// What the word source gives while the pages are built and translated.
enum class Words { None, Numbers, German, English };

// The texts of a language file (index n - 1 is word n), Windows-1252 as stored.
const std::vector<std::string> &languageFile(Words language);

// Sets what wordText gives: nothing, "#n#" for word n, or the word of a language file.
void useWords(Words words);
Words currentWords();
// The text of word n under the current choice ("" for none).
std::string wordText(int word);
// A host's word callback on the current choice (the framework's GetLanguageString slot).
int giveWord(int word, char *text);

// Discards every panel and menu bar left (between two builds of the pages).
void discardAll();

// One text a user reads on a panel or menu, with where it stands.
struct Caption {
  std::string panel;   // the panel's constant name (or title), with its occurrence: "CMEAS", "CMEAS#2"
  std::string control; // the control's constant name, or "menu" for a menu item
  std::string what;    // "label", "text", "on", "off", "item 3", "tab 2", "title", "item"
  std::string text;
  std::string tabPage = {}; // a tab caption: the constant name of the tab's page
};
// A panel's place as the captions name it: constant names from the top, a second panel of a
// name with its occurrence ("CCONF/CIO_1_3/CDIN#2").
std::string pathOf(int panel);

// Every text of every live panel and menu bar, keyed by place.
std::map<std::string, Caption> snapshot();

// A difference that is meant: the panel and control (constant names; "*" any), the word and why.
struct Intended {
  const char *panel;
  const char *control;
  int word;
  const char *reason;
};
// The one table of intended differences.
const std::vector<Intended> &intendedDifferences();
// Pages on which no caption of the English run may read as a German word (panel patterns as
// the intended differences name them).
const std::vector<const char *> &englishThroughout();
// Pages whose texts, title and tab caption are German in every language.
const std::vector<const char *> &germanThroughout();
// Controls (page pattern, constant name) whose caption stays as built in every language; "tab"
// names the tab of that page.
const std::vector<std::pair<const char *, const char *>> &keptAsBuilt();

// Builds and translates the pages three times (open builds and translates every page under the
// current words, close discards them) and names each replaced caption whose German text
// differs from its design caption: panel, control, word number and both texts.
std::vector<std::string> compareCaptions(const std::function<void()> &open, const std::function<void()> &close);

// The same texts compared as the check compares them: line breaks and runs of blanks as one
// blank, menu mnemonic markers removed, the first letter in either case.
bool sameCaption(const std::string &design, const std::string &shown);

} // namespace qxm::captions
