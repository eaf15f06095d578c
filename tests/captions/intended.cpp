// The differences between a built caption and its German word that are meant, each with its
// reason. Keep it small: a caption that says something else gets a word of its own instead.
#include "captions.h"

namespace qxm::captions {

const std::vector<Intended> &intendedDifferences() {
  static const std::vector<Intended> table = {
      {"*", "RETURN", 15, "the designer's \"Return\" on the button that closes its window: the word names closing"},
      {"VMETER", "CLOSE", 15, "the designer's \"Return\" on the button that closes its window: the word names closing"},
      {"ADDR", "RETURN", 21,
       "the designer's \"Return\" on the button that takes the chosen address: the word names taking it"},
      {"ADDR", "ADDR", 146, "the designer's short English \"Address\" on the list of device addresses"},
      {"VISU", "RETURN", 39,
       "the designer's \"Return\" on the button that closes its window: the word names going back"},
      {"VHARMVALS", "TXT*", 0,
       "the panel shows the symmetrical components' symbols (UR1, I0, ...); the page names them"},
      {"CLOGIC", "LEDBLINK", 960, "the designer's caption is French; the word is the caption in the user's language"},
      {"CLOGSET", "SD*", 0, "a unit placeholder (\"s\") that the page sets to a storage time's unit or to events"},
      {"CLOGSET", "SI*", 0, "a unit placeholder (\"s\") that the page sets to an interval's unit"},
      {"CLOGGER", "UNIT*", 0, "a unit placeholder (\"s\") that the page sets to a recording time's unit"},
      {"CDIN", "STRENERGIE", 557, "the built \"Impulskonstante\" runs under the pulse-count box; \"Faktor\" fits"},
      {"CDOUT", "STRDOUT", 902, "a relay position names its output \"Relais\"; the panel is built as a digital output"},
      {"CDIN", "TYPE", 637,
       "the Sorn input's designed \"Zustandswechsel\"; the word's \"Zustands\xE4nderung\" says the same (English "
       "\"Change of state\" both)"},
      {"CDIN", "FUNC", 0,
       "the Sorn input's ring is built with five functions and filled anew from words with the four it offers"},
      {"CDIN", "FUNC*", 0,
       "the Kiv input's rings are built with six functions and filled anew from words with those the bus offers"},
      {"CDOUT", "METER*", 124,
       "the Kiv output's meter lists are filled anew from words; the none entry reads as the function list's none"},
      {"CDOUT", "STRU*", 1977,
       "the pulse rate's unit is built as the unit alone; the page sets \"Impulse / \" and the unit"},
      {"VANALOG", "STRTYP*", 0, "the slot's kind as designed; the page names it by the module the slot holds"},
      {"VDIGITAL", "NAME*", 0, "the slot's kind as designed; the page names it by the module the slot holds"},
      {"CMEAS", "NETZFORM", 0,
       "the ring loses the network forms the device lacks after the build; words name the rest"},
      {"*", "MESSART*", 0, "the page fills the measurement-type ring anew, from words, for the input's kind"},
      {"CMEAN", "MEAN*", 0, "the page fills the quantity rings anew from the measured-quantity catalogue"},
      {"CANOUT", "MEAS*", 0, "the page fills the quantity rings anew from the measured-quantity catalogue"},
      {"CMEAN", "ATTR*", 0,
       "the page fills each attribute ring anew for its entry's power and names the items by words"},
      {"CCONF", "CANVAS", 212,
       "the notebook names the measurement page's tab by its input (\"Eingang\"); the page is \"Messeingang\""},
      {"CLOGGER", "MEAN*", 0, "the page fills the quantity rings anew from the measured-quantity catalogue"},
      {"CDISTURB", "MEASTYPE*", 0, "the page fills the quantity rings anew from the measured-quantity catalogue"},
      {"*", "MODE", 0, "the page fills the meter's counting-mode ring anew from words"},
      {"*", "LIMIT*", 0, "the page fills the limit-source rings anew from words for the device's inputs"},
      {"VMETERS", "TARIFF", 0, "the page fills the tariff ring anew from words: no tariff, then tariffs 1 to 15"},
      {"CMETERA", "STRMETER", 545,
       "the Sorn meter pages' first column holds each meter's measured quantity; the built \"Z\xE4hler\" heads it"},
      {"CMETERB", "STRMETER", 545,
       "the Sorn meter pages' first column holds each meter's measured quantity; the built \"Z\xE4hler\" heads it"},
      {"*", "panel", 657, "the table popup is built as \"Untitled Panel\" and takes its title from the word"},
      {"*", "menu FILE/PAR/LOAD", 20,
       "the main menu is built with the designer's \"File Lesen\"; the word names reading a file"},
      {"*", "menu FILE/MEAS/LOAD", 20,
       "the main menu is built with the designer's \"File Lesen\"; the word names reading a file"},
      {"*", "menu FILE/SYSTEM/LOAD", 20,
       "the main menu is built with the designer's \"File Lesen\"; the word names reading a file"},
      {"*", "menu DEV/VIS/MEAN", 358,
       "the Kiv menu's mean-values item is created with the measured-values item's text; the word names its page"},
      {"*", "menu DEV/VIS/FLOAT", 837,
       "the Kiv menu's Modbus-image item is created as \"ModbusImg\"; the word names the window it opens"},
      {"*", "menu DEV/SIM/LOGIC", 514,
       "the Kiv menu's logic simulation item is created with the digital item's text; the word names its page"},
      {"*", "menu DEV/LOG/START/*", 699,
       "the Kiv logger items are created with their partition numbers; the words name partitions Min/Max and Meters"},
      {"*", "menu DDEV/*", 289,
       "the display unit's second-setpoint item is created with the swap item's text; the word names the second "
       "setpoint"},
      {"*", "ZEILE*", 124, "the display page fills its user-page line rings anew from the measured-quantity catalogue"},
      {"*", "STRMEASVALS2", 0, "the display page names the window content's list after the window's type"},
      {"CCONF", "CANVAS", 513, "the logic page is built titled \"Logik\"; the notebook names its tab \"Logikmodul\""},
      {"*", "menu DEV/LOG/START/*", 723,
       "the Kiv logger items are created with their partition numbers; the words name partitions Min/Max and Meters"},
  };
  return table;
}

const std::vector<const char *> &englishThroughout() {
  static const std::vector<const char *> pages = {"CTRIM", "CETHER"};
  return pages;
}

const std::vector<const char *> &germanThroughout() {
  static const std::vector<const char *> pages = {"CDISTURB"};
  return pages;
}

const std::vector<std::pair<const char *, const char *>> &keptAsBuilt() {
  static const std::vector<std::pair<const char *, const char *>> controls = {
      {"CETHER", "STRSYNC"},
      {"CETHER", "STRNTP3"},
      {"CTRIM", "KANAL"},
      // The settings panel's title: its translation table names no title.
      {"SET", "panel"},
      // The Kiv notebook's pages keep the titles they are built with; the Modbus image's tab
      // shows its page's title and is not relabelled.
      {"CDEVINFO", "panel"},
      {"CMEAS", "panel"},
      {"CMEAN", "panel"},
      {"CLIMIT", "panel"},
      {"CLOGMETER", "panel"},
      {"CFLOAT", "panel"},
      {"CFLOAT", "tab"}};
  return controls;
}

} // namespace qxm::captions
