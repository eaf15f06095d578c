// The system's error table and ShowError.
#include "qxm/host/err.h"

#include "qxm/core/words.h"

#include <string>

namespace qxm::host {

namespace {

// Texts exactly as the error panel shows them, leading and trailing blanks (and the tab of the
// checksum error) included. Codes -9 to -15 are the Modbus exceptions 1, 2, 4, 5, 6, 8 and 11.
constexpr ErrorEntry kErrors[] = {
    {-1, " Initialisierungsfehler der RS232 Schnittstelle ", 1010, LW(163)},
    {-2, " Kommunikationsfehler ", 1012, LW(167)},
    {-3, " falsches Telegramm  ", 1012, LW(167)},
    {-4, " keine Antwort vom Geraet  ", 1012, LW(167)},
    {-5, " Kabel nicht angeschlossen ", 1012, LW(178)},
    {-6, " Checksummenfehler\t ", 1012, LW(150)},
    {-7, " Geraet nicht eingeschaltet  ", 1009, LW(184)},
    {-8, " Spiegelung von gesendeten Bytes", 1030, LW(164)},
    {-9, " Funktionscode nicht unterst\xFC" "tzt", 1015, LW(177)},
    {-10, " unerlaubte Speicheradresse", 1015, LW(174)},
    {-11, " interner Ger\xE4tefehler", 1016, LW(173)},
    {-12, " Acknowledge", 0, 0},
    {-13, " Ger\xE4t ist nicht bereit", 1021, LW(172)},
    {-14, " Memory Parity Error", 0, 0},
    {-15, " Gateway Target Device", 0, 0},
    {-16, " unbekannter Fehlercode ", 0, 0},
    {-17, " mindestens 1 Ger\xE4t antwortet nicht  ", 1020, LW(180)},
    {-18, " unerwartetes Ger\xE4t  ", 1023, LW(181)},
    {-19, " Softwarefehler  ", 1009, LW(169)},
    {-20, " unerlaubte Parameterwerte ", 1022, LW(175)},
    {-21, " Fehler beim Lesen der Dll", 1017, LW(179)},
    {-22, " Server hat die Verbindung beendet   ", 1404, LW(171)},
    {-23, " falsches File-Format  ", 1018, LW(98)},
    {-24, " Schreiben File", 1024, LW(102)},
    {-25, " Lesen File", 1025, LW(101)},
    {-26, " File existiert nicht", 1027, LW(97)},
    {-27, " maximale Anzahl File geoeffnet", 1026, LW(104)},
    {-28, " zu wenig Memory", 1028, LW(170)},
    {-29, " Versionsfehler", 1019, LW(49)},
    {-30, " unbekanntes Ger\xE4t", 1011, LW(127)},
    {-31, " Slave ist nicht am Master angeschlossen", 1029, LW(185)},
    {-32, " falscher Ger\xE4tetyp angeschlossen", 1011, LW(127)},
    {-33, nullptr, 0, 0},
    {-34, " Es ist kein Geraet angeschlossen", 1013, LW(168)},
    {-35, " Socket: The network subsystem has failed.", 1405, LW(187)},
    {-36, " Socket: Socket address is already in use ", 1406, LW(188)},
    {-37, " Socket: Another Windows Socket Operation is in Progress.", 1407, LW(189)},
    {-38, " Socket: Not Enough Available Socket Resources.", 1408, LW(190)},
    {-39, " Socket: Not a Socket.", 1409, LW(191)},
    {-40, " Socket: The Socket has been Shutdown.", 1410, LW(192)},
    {-41, " Socket: The data was to large to fit in the specified buffer and has been truncated.", 1411,
     LW(193)},
    {-42, " Socket: The connection was reset by the remote site.", 1412, LW(194)},
    {-43, " Socket: The connection timed out.", 1413, LW(195)},
    {-44, " Socket: Unknown System Error.", 1414, LW(196)},
    {-45, " No Netbiters found", 1415, LW(197)},
    {-46, " keine Zugriffsberechtigung", 1031, LW(408)},
    {-47, nullptr, 1032, LW(674)},
    {-48, " USB: Geraet bricht Kommunikation ab ", 1012, LW(753)},
    {-49, nullptr, 1012, LW(756)},
    {-50, nullptr, 0, 0},
    {-51, nullptr, 1012, LW(785)},
    {-52, "Kommunikation wird durch anderen (oder selben) Thread blockiert", 1012, LW(129)},
    {-53, "Falsche Parameterwerte", 1012, LW(175)},
    {-54, "Altes Ger\xE4t (muss ausgetauscht werden)", 1033, LW(908)},
    {-55, nullptr, 1033, LW(911)},
    {-56, nullptr, 1012, LW(930)},
    {-57, nullptr, 1012, LW(975)},
};

// errFindEntry indexes the table by code.
constexpr bool denseTable() {
  // Row i must hold code -(i + 1), so index 20 holds -21. A code without a text of its own still
  // needs its row, as -33 has with a nullptr text.
  for (size_t i = 0; i < std::size(kErrors); ++i)
    if (kErrors[i].code != -static_cast<int>(i) - 1)
      return false;
  return true;
}
// A row left out, doubled or out of order stops the build here; otherwise later codes would show
// another error's text.
static_assert(denseTable(), "the error table holds every code from -1 down, in order");

// State shared by all functions below, without a lock. The saved text is extra detail appended to
// the next message; a single blank stands for none.
struct State {
  int helpId = kErrDefaultHelpId;
  ErrPopupFn popup = nullptr;
  std::string saved = " ";
  ErrDisplayFn display;
  ErrReportFn report;
};

// Built on first use, so a call made during another file's static initialisation already finds it
// ready.
State &st() {
  static State s;
  return s;
}

std::string bounded(std::string text) {
  if (text.size() > kErrMaxText)
    text.resize(kErrMaxText);
  return text;
}

} // namespace

// The range check comes before the negation, so even the smallest int is never negated. With -57
// as the last row, -57 gives index 56, while 0 and -58 give nullptr.
const ErrorEntry *errFindEntry(int code) {
  if (code > -1 || code < kErrors[std::size(kErrors) - 1].code)
    return nullptr;
  return &kErrors[-code - 1];
}

// A row with a nullptr text falls through to the generic message as well: -33 gives "unbekannter
// Fehler : -33 ".
std::string GetErrorMessage(int code) {
  const ErrorEntry *e = errFindEntry(code);
  if (e && e->text)
    return e->text;
  return "unbekannter Fehler : " + std::to_string(code) + " ";
}

// Texts under three characters are stored as they are, which lets callers pass " " to clear the
// detail. A longer one starts on its own line after a colon: "abc" becomes ":\r\nabc". The limit
// counts this prefix too.
void errorSaveMessage(std::string_view text) {
  st().saved = bounded(text.size() < 3 ? std::string(text) : ":\r\n" + std::string(text));
}

// Refers to the live state: the next save, reset or ShowError may change it, so copy it to keep
// it.
const std::string &errSavedMessage() { return st().saved; }

void errInstallSprachPopup(ErrPopupFn popup) { st().popup = popup; }

// Both parts may fit the limit singly and exceed it together, hence the second bound on the joined
// text.
void ShowErrMssg(int code) { errMessage("Error", bounded(GetErrorMessage(code) + st().saved)); }

// A code from 0 up is only reported. A negative one goes to the popup if one is installed and its
// row has a word, else out as plain text: -21 takes the popup with LW(179), -12 has word 0 and
// takes the text.
void ShowError(int code) {
  if (code >= 0) {
    errReport(code, "Info");
    return;
  }
  // Reset first, so that an error without a help page doesn't keep the previous error's.
  st().helpId = kErrDefaultHelpId;
  if (!st().popup) {
    ShowErrMssg(code);
    return;
  }
  const ErrorEntry *e = errFindEntry(code);
  if (e && e->word > 0) {
    // Set before the popup runs, so errHelpId() already answers for this error while it is open.
    st().helpId = e->helpId;
    // The popup may report a new error; the extra text belongs to this one only.
    const std::string extra = std::move(st().saved);
    // A moved-from string has no specified content, so the blank is put back explicitly.
    st().saved = " ";
    st().popup(code, e->word, extra.c_str());
    return;
  }
  ShowErrMssg(code);
  st().saved = " ";
}

// Swaps a blank for '\r', so the length stays the same and words are never split. The threshold
// grows by a fixed step, not from the break: with a step of 40, a break at 47 makes the next one
// possible from 81.
std::string errBreakLines(std::string text) {
  size_t threshold = kErrWrapStep;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && i > threshold) {
      text[i] = '\r';
      threshold += kErrWrapStep;
    }
  }
  return text;
}

// Without an installed display the message is dropped silently.
void errMessage(std::string_view title, std::string text) {
  text = errBreakLines(std::move(text));
  if (st().display)
    st().display(std::string(title), text);
}

int errHelpId() { return st().helpId; }

void errSetDisplay(ErrDisplayFn display) { st().display = std::move(display); }
void errSetReport(ErrReportFn report) { st().report = std::move(report); }

void errReport(int code, const std::string &text) {
  if (st().report)
    st().report(code, text);
}

// The display and report functions stay installed.
void errReset() {
  st().helpId = kErrDefaultHelpId;
  st().popup = nullptr;
  st().saved = " ";
}

} // namespace qxm::host
