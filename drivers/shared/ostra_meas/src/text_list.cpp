// Page titles of the TFT display's default pages in the display's languages, UTF-8.
#include "qxm/ostra_meas/meastype.h"

namespace qxm::ostra {

namespace {

struct TextRow {
  const char *column[kTextListColumns];
};

// Columns: English, German, French, Italian, Spanish, Dutch, Czech. An empty text falls back
// to English.
const TextRow kTextList[kTextListRows] = {
    {{"Voltage", "Spannung", "Tension", "Tensione", "Tensión", "Spanning", "Napětí "}}, // 0
    {{"Maximum voltage", "Maximale Spannung", "", "", "", "", ""}}, // 1
    {{"Voltage", "Spannung", "", "", "", "", ""}}, // 2
    {{"Maximum voltage", "Maximale Spannung", "", "", "", "", ""}}, // 3
    {{"Mean voltage", "Mittlere Spannung", "", "", "", "", ""}}, // 4
    {{"Voltage unbalance", "Spannungsunsymmetrie", "", "", "", "", ""}}, // 5
    {{"Unbalance factor", "Unsymmetriefaktor", "", "", "", "", ""}}, // 6
    {{"Current", "Strom", "", "", "", "", ""}}, // 7
    {{"Maximum current", "Maximaler Strom", "", "", "", "", ""}}, // 8
    {{"Bimetal current", "Bimetallstrom", "", "", "", "", ""}}, // 9
    {{"Max. bimetal current", "Max. Bimetallstrom", "", "", "", "", ""}}, // 10
    {{"Current unbalance", "Stromunsymmetrie", "", "", "", "", ""}}, // 11
    {{"Unbalance factor", "Unsymmetriefaktor", "", "", "", "", ""}}, // 12
    {{"Active power", "Wirkleistung", "", "", "", "", ""}}, // 13
    {{"Max. active power", "Max. Wirkleistung", "", "", "", "", ""}}, // 14
    {{"Reactive power", "Blindleistung", "", "", "", "", ""}}, // 15
    {{"Max. reactive power", "Max. Blindleistung", "", "", "", "", ""}}, // 16
    {{"Apparent power", "Scheinleistung", "", "", "", "", ""}}, // 17
    {{"Max. apparent power", "Max. Scheinleistung", "", "", "", "", ""}}, // 18
    {{"Active power factor", "Leistungsfaktor", "", "", "", "", ""}}, // 19
    {{"Max. power factor", "Max. Leistungsfaktor", "", "", "", "", ""}}, // 20
    {{"cos(φ) fundamental", "cos(φ) Grundschw.", "cos(φ) fondamentale", "cos(φ) fondamentale", "cos(φ) fundamental", "cos(φ) basis", "cos (φ) zákl.harm. "}}, // 21
    {{"Min. power factor ", "Min. Leistungsfaktor", "", "", "", "", ""}}, // 22
    {{"Minimum cos(φ) fund.", "Min. cos(φ) Grundschw.", "", "", "", "", ""}}, // 23
    {{"System frequency ", "Netzfrequenz", "", "", "", "", ""}}, // 24
    {{"System Power", "Systemleistung", "", "", "", "", ""}}, // 25
    {{"Max. Sys. Power", "Max. Systemleistung", "", "", "", "", ""}}, // 26
    {{"Present Value", "Aktueller Wert", "", "", "", "", ""}}, // 27
    {{"Max. Present Value", "Max. aktueller Wert", "", "", "", "", ""}}, // 28
    {{"Mixed page 2 ", "Gemischte Seite 2", "", "", "", "", ""}}, // 29
    {{"Mixed page 3 ", "Gemischte Seite 3", "", "", "", "", ""}}, // 30
    {{"Power phase 1", "Leistung Phase 1", "", "", "", "", ""}}, // 31
    {{"Power phase 2", "Leistung Phase 2", "", "", "", "", ""}}, // 32
    {{"Power phase 3", "Leistung Phase 3", "", "", "", "", ""}}, // 33
    {{"Mixed page L1", "Gemischte Seite L1", "", "", "", "", ""}}, // 34
    {{"Mixed page L2", "Gemischte Seite L2", "", "", "", "", ""}}, // 35
    {{"Mixed page L3", "Gemischte Seite L3", "", "", "", "", ""}}, // 36
    {{"Dist. reactive power", "Verzerrungsleistung", "", "", "", "", ""}}, // 37
    {{"Max. distort. power", "Max. Verzerrungsl.", "", "", "", "", ""}}, // 38
    {{"React. power fundam.", "Grundschw.-Blindl.", "", "", "", "", ""}}, // 39
    {{"Max. power fundam.", "Max. Grundschw.-Bl.", "", "", "", "", ""}}, // 40
    {{"Time / Date", "Uhrzeit / Datum", "", "", "", "", ""}}, // 41
    {{"Operating counter", "Betriebsstundenzähler", "", "", "", "", ""}}, // 42
    {{"Trend active power in ", "Trend Wirkl. Bezug", "", "", "", "", ""}}, // 43
    {{"Ø active power inc.", "Ø Wirkl. Bezug", "", "", "", "", ""}}, // 44
    {{"Trend active power out", "Trend Wirkl. Lieferung", "", "", "", "", ""}}, // 45
    {{"Ø active power outg.", "Ø Wirkl. Lieferung", "", "", "", "", ""}}, // 46
    {{"Trend react. power in", "Trend Blindl. Bezug", "", "", "", "", ""}}, // 47
    {{"Ø reactive power inc.", "Ø Blindl. Bezug", "", "", "", "", ""}}, // 48
    {{"Trend react. power out", "Trend Blindl. Lieferung", "", "", "", "", ""}}, // 49
    {{"Ø reactive power outg.", "Ø Blindl. Lieferung", "", "", "", "", ""}}, // 50
    {{"Trend react. power ind.", "Trend Blindl. induktiv", "", "", "", "", ""}}, // 51
    {{"Ø reactive power ind.", "Ø Blindl. induktiv", "", "", "", "", ""}}, // 52
    {{"Trend react. power cap", "Trend Blindl. kapazitiv", "", "", "", "", ""}}, // 53
    {{"Ø reactive power cap.", "Ø Blindl. kapazitiv", "", "", "", "", ""}}, // 54
    {{"Trend appar. power ", "Trend Scheinleistung", "", "", "", "", ""}}, // 55
    {{"Ø apparent power ", "Ø Scheinleistung", "", "", "", "", ""}}, // 56
    {{"Harmonics U odd", "Harmonische U ungerade", "", "", "", "", ""}}, // 57
    {{"max. harm. U odd", "Max. Harm. U ungerade", "", "", "", "", ""}}, // 58
    {{"Harmonics U even", "Harmonische U gerade", "", "", "", "", ""}}, // 59
    {{"Max. harmonics U even", "Max. Harm. U gerade", "", "", "", "", ""}}, // 60
    {{"Harmonics I odd", "Harmonische I ungerade", "", "", "", "", ""}}, // 61
    {{"Max. harmonics I odd", "Max. Harm. I ungerade", "", "", "", "", ""}}, // 62
    {{"Harmonics I even", "Harmonische I gerade", "", "", "", "", ""}}, // 63
    {{"Max. harm. I even", "Max. Harm. I gerade", "", "", "", "", ""}}, // 64
    {{"Vector diagram", "Zeigerdiagramm", "", "", "", "", ""}}, // 65
    {{"Power  system", "Leistung System", "", "", "", "", ""}}, // 66
    {{"Power  L1", "Leistung L1", "", "", "", "", ""}}, // 67
    {{"Power  L2", "Leistung L2", "", "", "", "", ""}}, // 68
    {{"Power  L3", "Leistung L3", "", "", "", "", ""}}, // 69
    {{"Meter active energy", "Zähler Wirkenergie", "", "", "", "", ""}}, // 70
    {{"Meter incoming", "Zähler Bezug", "", "", "", "", ""}}, // 71
    {{"Meter react. energy", "Zähler Blindenergie", "", "", "", "", ""}}, // 72
    {{"Meter outgoing", "Zähler Lieferung", "", "", "", "", ""}}, // 73
    {{"Meter react. energy", "Zähler Blindenergie", "", "", "", "", ""}}, // 74
    {{"Meter react. energy", "Zähler Blindenergie", "", "", "", "", ""}}, // 75
    {{"Meter HT energy", "Zähler HT Energie", "", "", "", "", ""}}, // 76
    {{"Meter HT react. ", "Zähler HT Blind", "", "", "", "", ""}}, // 77
    {{"Meter LT energy", "Zähler NT Energie", "", "", "", "", ""}}, // 78
    {{"Meter LT react.", "Zähler NT Blind", "", "", "", "", ""}}, // 79
    {{"Meter I/O 2..8 HT", "Zähler E/A 2..8 HT", "", "", "", "", ""}}, // 80
    {{"Meter I/O 9..11 HT", "Zähler E/A 9..11 HT", "", "", "", "", ""}}, // 81
    {{"Meter I/O 2..8 LT", "Zähler E/A 2..8 NT", "", "", "", "", ""}}, // 82
    {{"Meter I/O 9..11 LT ", "Zähler E/A 9..11 NT", "", "", "", "", ""}}, // 83
    {{"Logic", "Logik", "", "", "", "", ""}}, // 84
    {{"Info", "Info", "", "", "", "", ""}}, // 85
    {{"Logger status", "Loggerstatus", "", "", "", "", ""}}, // 86
};

int gLangaugeSelect = 0;

} // namespace

void setLang(int column) { gLangaugeSelect = column; }

int getLang() { return gLangaugeSelect; }

const char *getText(int id) {
  if (gLangaugeSelect < 0 || gLangaugeSelect >= kTextListColumns)
    gLangaugeSelect = 1;
  if (id < 0 || id >= kTextListRows)
    return "";
  const char *t = kTextList[id].column[gLangaugeSelect];
  return t[0] ? t : kTextList[id].column[0];
}

} // namespace qxm::ostra
