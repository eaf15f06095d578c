#pragma once
// The system's error table and the one place where the host shows an error to the user.
#include <functional>
#include <string>
#include <string_view>

namespace qxm::host {

// One row of the error table. A row without a word is shown on the error panel with its text.
struct ErrorEntry {
  int code;
  const char *text; // Windows-1252; nullptr: "unbekannter Fehler : <code> "
  int helpId;       // help topic of the popup (0 with no word)
  int word;         // language word of the popup, 0: none
};

inline constexpr int kErrDefaultHelpId = 1009;
// The longest message and saved extra text, in bytes.
inline constexpr std::size_t kErrMaxText = 199;
// The error panel wraps its text at the first blank after every 25 characters.
inline constexpr int kErrWrapStep = 25;

// The row of a code, or nullptr.
const ErrorEntry *errFindEntry(int code);
// The code's text of the table, or "unbekannter Fehler : %d ".
std::string GetErrorMessage(int code);

// Saves the extra text of the next error (a file name that failed): ":\r\n" and the text, or the
// text as it is when shorter than 3 characters.
void errorSaveMessage(std::string_view text);
const std::string &errSavedMessage();

using ErrPopupFn = void (*)(int code, int word, const char *extra);
void errInstallSprachPopup(ErrPopupFn popup);

// Shows a code: non-negative codes are only logged; codes with a language word go through the
// installed popup, all others (or all, before a popup is installed) onto the error panel.
void ShowError(int code);
// The error panel with title "Error", the code's text and the saved extra text.
void ShowErrMssg(int code);
// Shows a text on the error panel (wrapped with errBreakLines).
void errMessage(std::string_view title, std::string text);
// Turns the first blank beyond every 25 characters into a carriage return.
std::string errBreakLines(std::string text);
// The help topic of the error shown last.
int errHelpId();

// Seams: where the panel text goes and where log lines go (the report log unless replaced);
// tests record.
using ErrDisplayFn = std::function<void(const std::string &title, const std::string &text)>;
using ErrReportFn = std::function<void(int code, const std::string &text)>;
void errSetDisplay(ErrDisplayFn display);
void errSetReport(ErrReportFn report);
void errReport(int code, const std::string &text);
// Back to the state at program start (no popup, extra text " ", help id 1009).
void errReset();

} // namespace qxm::host
