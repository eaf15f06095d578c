#pragma once
// Units of the values a driver shows: the 16-bit unit code (base unit, variant, SI prefix),
// the catalogue of base units and their symbols, SI prefix arithmetic, scaling of a value
// to a prefix for a panel, the meter unit of a rate, variant factors, and the unit popup
// menu built at run time.
//
// UnitCode bits: 0-6 base unit (1-103, 127 no unit), 7-10 variant (0 the SI form),
// 11-15 signed SI prefix step. An SiCode holds the prefix field alone (step << 11).
// Symbols and menu labels are single-byte Latin-1 texts (the degree sign is 0xB0).
#include <string>

namespace qxm::framework {

inline constexpr int kUnitNone = 127;    // unitMeterUnitCode of a unit without meter unit
inline constexpr int kUnitTextSize = 12; // buffer of unitString and unitSiString
inline constexpr int kUnitDescriptionSize = 100;

constexpr int unitBase(int code) { return code & 0x7F; }
constexpr int unitVariant(int code) { return (code >> 7) & 0x0F; }
constexpr int unitPrefixField(int code) { return code & 0xF800; }
// The signed step of a prefix field, -16..15.
constexpr int unitStepOf(int code) { return ((code >> 11) & 0x1F) - (((code >> 11) & 0x10) << 1); }
constexpr int unitSiCodeOfStep(int step) { return (step & 0x1F) << 11; }

// ---- language words ------------------------------------------------------------------------
// How the framework reaches the driver's language services: the host-callback wrapper that
// fetches a word (cviGetLanguageString; null result: no text) and the setters of a menu
// bar's and a control's character set for the current language. A driver installs them at
// start; until then no word has a text and character sets are left alone.
struct LanguageHooks {
  char *(*languageString)(int word, char *text, int lineLen, int capital) = nullptr;
  int (*setMenuCharacterSet)(int menuBar) = nullptr;
  int (*setCtrlCharacterSet)(int panel, int control) = nullptr;
};
void unitSetLanguageHooks(const LanguageHooks &hooks);
// The hooks on this driver's own language wrappers (cviGetLanguageString,
// cviSetMenuCharacterSet): every driver installs them when it starts, so that its unit menu
// and unit texts speak the host's language.
void unitUseDriverLanguage();
const LanguageHooks &unitLanguageHooks();
// Word `word` with no line limit and no capital first letter; false when there is no text.
bool unitLanguageWord(int word, std::string &text);

// ---- texts ---------------------------------------------------------------------------------
// The prefix text followed by the symbol of base and variant; a code outside the catalogue
// gives the prefix alone. text holds kUnitTextSize bytes.
void unitString(int unitCode, char *text);
std::string unitText(int unitCode);
// The prefix text of an SiCode (a single blank for none and unknown values).
void unitSiString(int siCode, char *text);
// The description word of a base unit; text (kUnitDescriptionSize bytes) is left as it
// was when the word has no text.
void unitDescription(int baseCode, char *text);
// The description word number of a base code (0 outside the catalogue).
int unitDescriptionWord(int baseCode);

// ---- prefixes ------------------------------------------------------------------------------
int unitGetSiCode(double value);               // power of 1000 that suits the magnitude
int unitGetSiCodeFromExponent(int exponent);   // rounded down to a multiple of 3
int unitGetSiCodeFromString(const char *text); // its first letters; 0 when none
double unitGetSiFactor(int siCode);            // 1 for 0 and anything not an exact prefix
int unitGetExponent(int siCode);               // 0 for 0 and anything not an exact prefix
float unitGetFactor(int unitCode);             // factor of the code's prefix field

// Scales a value to one of ten prefixes (P, T, G, M, k, none, m, u, n, p); stores the scaled
// value and the 5-bit step, and returns the step.
int unitGetFloatAndUnit(float value, float *scaled, int *step);
// A panel's value and prefix step back to the value: 0 forces step 0.
float unitValueFromStep(float value, int step);
// The same read from a value control and a prefix control.
float unitGetFloatFromPanel(int panel, int valueControl, int prefixControl);

// The unit code of what a meter of the rate counts (prefix and variant kept), or 127;
// hourSwitch 7 gives the hour form (Ah, Wh, VAh, varh) of a rate in its SI form.
int unitMeterUnitCode(int unitCode, int hourSwitch);
// Factor of a non-SI variant to its SI form; 1 when the variant has none.
float unitGetEnergyFactor(int unitCode);

// ---- the unit popup menu -------------------------------------------------------------------
// One per driver plug-in, from unitInitMenu (driver start) to unitCloseMenu (driver close).
int unitInitMenu();          // 0 or the first negative UI error (what was built stays)
int unitMeterBold(int flag); // meter units bold (1) or rate units bold (0)
// Runs the popup at (top, left) of the panel: the chosen unit code (no prefix), or -1.
int unitMenuCode(int panel, int left, int top);
int unitSetMenuItemText(int item, int word);
// The same on any menu bar (a driver with a unit menu of its own).
int unitSetMenuItemText(int menuBar, int item, int word);
// Words the menu in the current language (LanguageID) unless it already carries that
// language's words from the same word source since it was built: every device's language
// update may call it, the menu is worded once a language.
void unitUpdateLanguage();
// The next unitUpdateLanguage words the menu again, whatever it carries (a full refresh, new
// words under the same language).
void unitForgetLanguage();
void unitCloseMenu();
// Discards a menu bar when *menuBar holds one; *menuBar becomes -1.
void unitCloseMenuBar(int *menuBar);
// The menu bar and the popup menu (-1 while there is no menu), and the item of a unit code
// (0 when none): the quantity item of a base code, else the variant item.
int unitMenuBar();
int unitMenuId();
int unitMenuItemOf(int unitCode);

} // namespace qxm::framework
