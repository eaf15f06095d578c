// The system's error table and ShowError.
#include "qxm/host/err.h"

#include "qxm/abi/errors.h"
#include "qxm/core/words.h"
#include "qxm/host/report.h"

#include <string>

namespace qxm::host {

namespace {

// Texts exactly as the error panel shows them, leading and trailing blanks (and the tab of the
// checksum error) included. Codes -9 to -15 are the Modbus exceptions 1, 2, 4, 5, 6, 8 and 11.
constexpr ErrorEntry kErrors[] = {
    {QXM_ERR_INTERFACE_INIT, " Initialisierungsfehler der RS232 Schnittstelle ", 1010, LW(163)},
    {QXM_ERR_COMMUNICATION, " Kommunikationsfehler ", 1012, LW(167)},
    {QXM_ERR_BAD_TELEGRAM, " falsches Telegramm  ", 1012, LW(167)},
    {QXM_ERR_TIMEOUT, " keine Antwort vom Geraet  ", 1012, LW(167)},
    {QXM_ERR_CABLE, " Kabel nicht angeschlossen ", 1012, LW(178)},
    {QXM_ERR_CHECKSUM, " Checksummenfehler\t ", 1012, LW(150)},
    {QXM_ERR_DEVICE_OFF, " Geraet nicht eingeschaltet  ", 1009, LW(184)},
    {QXM_ERR_ECHO, " Spiegelung von gesendeten Bytes", 1030, LW(164)},
    {QXM_ERR_MB_ILLEGAL_FUNCTION,
     " Funktionscode nicht unterst\xFC"
     "tzt",
     1015, LW(177)},
    {QXM_ERR_MB_ILLEGAL_ADDRESS, " unerlaubte Speicheradresse", 1015, LW(174)},
    {QXM_ERR_MB_DEVICE_FAILURE, " interner Ger\xE4tefehler", 1016, LW(173)},
    {QXM_ERR_MB_ACKNOWLEDGE, " Acknowledge", 0, 0},
    {QXM_ERR_MB_DEVICE_BUSY, " Ger\xE4t ist nicht bereit", 1021, LW(172)},
    {QXM_ERR_MB_MEMORY_PARITY, " Memory Parity Error", 0, 0},
    {QXM_ERR_MB_GATEWAY_TARGET, " Gateway Target Device", 0, 0},
    {QXM_ERR_UNKNOWN_CODE, " unbekannter Fehlercode ", 0, 0},
    {QXM_ERR_DEVICE_MISSING, " mindestens 1 Ger\xE4t antwortet nicht  ", 1020, LW(180)},
    {QXM_ERR_UNEXPECTED_DEVICE, " unerwartetes Ger\xE4t  ", 1023, LW(181)},
    {QXM_ERR_SOFTWARE, " Softwarefehler  ", 1009, LW(169)},
    {QXM_ERR_BAD_PARAMETER, " unerlaubte Parameterwerte ", 1022, LW(175)},
    {QXM_ERR_PLUGIN_LOAD, " Fehler beim Lesen der Dll", 1017, LW(179)},
    {QXM_ERR_CONNECTION_CLOSED, " Server hat die Verbindung beendet   ", 1404, LW(171)},
    {QXM_ERR_FILE_FORMAT, " falsches File-Format  ", 1018, LW(98)},
    {QXM_ERR_FILE_WRITE, " Schreiben File", 1024, LW(102)},
    {QXM_ERR_FILE_READ, " Lesen File", 1025, LW(101)},
    {QXM_ERR_FILE_MISSING, " File existiert nicht", 1027, LW(97)},
    {QXM_ERR_TOO_MANY_FILES, " maximale Anzahl File geoeffnet", 1026, LW(104)},
    {QXM_ERR_NO_MEMORY, " zu wenig Memory", 1028, LW(170)},
    {QXM_ERR_VERSION, " Versionsfehler", 1019, LW(49)},
    {QXM_ERR_UNKNOWN_DEVICE, " unbekanntes Ger\xE4t", 1011, LW(127)},
    {QXM_ERR_SLAVE_NOT_CONNECTED, " Slave ist nicht am Master angeschlossen", 1029, LW(185)},
    {QXM_ERR_WRONG_DEVICE_TYPE, " falscher Ger\xE4tetyp angeschlossen", 1011, LW(127)},
    {QXM_ERR_UNNAMED_33, nullptr, 0, 0},
    {QXM_ERR_NO_DEVICE, " Es ist kein Geraet angeschlossen", 1013, LW(168)},
    {QXM_ERR_SOCK_NETWORK_DOWN, " Socket: The network subsystem has failed.", 1405, LW(187)},
    {QXM_ERR_SOCK_ADDRESS_IN_USE, " Socket: Socket address is already in use ", 1406, LW(188)},
    {QXM_ERR_SOCK_IN_PROGRESS, " Socket: Another Windows Socket Operation is in Progress.", 1407, LW(189)},
    {QXM_ERR_SOCK_NO_RESOURCES, " Socket: Not Enough Available Socket Resources.", 1408, LW(190)},
    {QXM_ERR_SOCK_NOT_A_SOCKET, " Socket: Not a Socket.", 1409, LW(191)},
    {QXM_ERR_SOCK_SHUT_DOWN, " Socket: The Socket has been Shutdown.", 1410, LW(192)},
    {QXM_ERR_SOCK_TRUNCATED, " Socket: The data was to large to fit in the specified buffer and has been truncated.",
     1411, LW(193)},
    {QXM_ERR_SOCK_RESET, " Socket: The connection was reset by the remote site.", 1412, LW(194)},
    {QXM_ERR_SOCK_TIMEOUT, " Socket: The connection timed out.", 1413, LW(195)},
    {QXM_ERR_SOCK_UNKNOWN, " Socket: Unknown System Error.", 1414, LW(196)},
    {QXM_ERR_NO_GATEWAY_FOUND, " No Netbiters found", 1415, LW(197)},
    // Word 408 is the "access rights" heading of the pages; the refusal says that they are missing.
    {QXM_ERR_ACCESS_DENIED, " keine Zugriffsberechtigung", 1031, LW(2930)},
    {QXM_ERR_PASSWORDS_DIFFER, nullptr, 1032, LW(674)},
    {QXM_ERR_USB_ABORTED, " USB: Geraet bricht Kommunikation ab ", 1012, LW(753)},
    {QXM_ERR_BUS_MISMATCH, nullptr, 1012, LW(756)},
    {QXM_ERR_TABLE_FULL, nullptr, 0, 0},
    {QXM_ERR_UNNAMED_51, nullptr, 1012, LW(785)},
    {QXM_ERR_BUS_BLOCKED, "Kommunikation wird durch anderen (oder selben) Thread blockiert", 1012, LW(129)},
    {QXM_ERR_WRONG_PARAMETER_VALUES, "Falsche Parameterwerte", 1012, LW(175)},
    {QXM_ERR_OLD_DEVICE, "Altes Ger\xE4t (muss ausgetauscht werden)", 1033, LW(908)},
    {QXM_ERR_DISPLAY_LANGUAGE, nullptr, 1033, LW(911)},
    {QXM_ERR_UNNAMED_56, nullptr, 1012, LW(930)},
    {QXM_ERR_UNNAMED_57, nullptr, 1012, LW(975)},
};

// errFindEntry indexes the table by code.
constexpr bool denseTable() {
  for (size_t i = 0; i < std::size(kErrors); ++i)
    if (kErrors[i].code != -static_cast<int>(i) - 1)
      return false;
  return std::size(kErrors) == static_cast<size_t>(-QXM_ERR_LOWEST_KNOWN);
}
static_assert(denseTable(), "the error table holds every code from -1 down, in order");

struct State {
  int helpId = kErrDefaultHelpId;
  ErrPopupFn popup = nullptr;
  std::string saved = " ";
  ErrDisplayFn display;
  ErrReportFn report;
};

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

const ErrorEntry *errFindEntry(int code) {
  if (code > -1 || code < kErrors[std::size(kErrors) - 1].code)
    return nullptr;
  return &kErrors[-code - 1];
}

std::string GetErrorMessage(int code) {
  const ErrorEntry *e = errFindEntry(code);
  if (e && e->text)
    return e->text;
  return "unbekannter Fehler : " + std::to_string(code) + " ";
}

void errorSaveMessage(std::string_view text) {
  st().saved = bounded(text.size() < 3 ? std::string(text) : ":\r\n" + std::string(text));
}

const std::string &errSavedMessage() { return st().saved; }

void errInstallSprachPopup(ErrPopupFn popup) { st().popup = popup; }

void ShowErrMssg(int code) { errMessage("Error", bounded(GetErrorMessage(code) + st().saved)); }

void ShowError(int code) {
  if (code >= 0) {
    errReport(code, "Info");
    return;
  }
  st().helpId = kErrDefaultHelpId;
  if (!st().popup) {
    ShowErrMssg(code);
    return;
  }
  const ErrorEntry *e = errFindEntry(code);
  if (e && e->word > 0) {
    st().helpId = e->helpId;
    // The popup may report a new error; the extra text belongs to this one only.
    const std::string extra = std::move(st().saved);
    st().saved = " ";
    st().popup(code, e->word, extra.c_str());
    return;
  }
  ShowErrMssg(code);
  st().saved = " ";
}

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
  else
    reportMessage(code, text.c_str(), nullptr, 0);
}

void errReset() {
  st().helpId = kErrDefaultHelpId;
  st().popup = nullptr;
  st().saved = " ";
}

} // namespace qxm::host
