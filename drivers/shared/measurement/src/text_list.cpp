// Page titles of the TFT display's default pages in the display's languages, UTF-8.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/measurement/meastype.h"

namespace qxm::measurement {

namespace {

// A row's position in kTextList is the id that getText takes, so new rows belong at the end.
// Inserting one at position 5 would make id 5 return the new text and push "Voltage unbalance" to
// id 6. Rows with equal texts, such as 0 and 2, 6 and 12 or 74 and 75, have to stay separate for
// the same reason: dropping row 2 would lower each later id by one. The number written beside or
// above a row only repeats its index for the reader; the compiler doesn't check it.
struct TextRow {
  // Indexed directly by gLangaugeSelect, so the order of the texts in a row fixes the meaning of
  // the numbers given to setLang: 0 is English, 1 German, 6 Czech. Each row supplies seven
  // literals. A pointer left out of an initialiser becomes null without a compile error, and
  // getText reads the first byte of the chosen pointer with no null test. A missing translation
  // therefore has to be written as "", and raising kTextListColumns or kTextListRows needs the
  // matching texts in the same change.
  const char *column[kTextListColumns];
};

// Columns: English, German, French, Italian, Spanish, Dutch, Czech. An empty text would fall
// back to English.
const TextRow kTextList[kTextListRows] = {
    {{"Voltage", "Spannung",
      "Tension", "Tensione", "Tensión",
      "Spanning", "Napětí "}}, // 0
    // 1
    {{"Maximum voltage", "Max. Spannung",
      "Tension maximum", "Max. tensione", "Tensión máxima",
      "Max. spanning", "Maximální napětí "}},
    {{"Voltage", "Spannung",
      "Tension", "Tensione", "Tensión",
      "Spanning", "Napětí "}}, // 2
    // 3
    {{"Maximum voltage", "Max. Spannung",
      "Tension maximum", "Max. tensione", "Tensión máxima",
      "Max. spanning", "Maximální napětí "}},
    // 4
    {{"Mean voltage", "Mittlere Spannung",
      "Tension moyenne", "Tensione media", "Tensión media",
      "Gemiddelde spanning", "Střední napětí"}},
    // 5
    {{"Voltage unbalance", "Spannungsunsym.",
      "Facteur déséq. tension", "Squilibrio di tensione", "Desequilibrio tensión",
      "Spanningsasymmetrie", "Napěťová nesymetrie"}},
    // 6
    {{"Unbalance factor", "Unsymmetriefaktor",
      "Taux de déséquilibre", "Fattore squilibrio", "Factor desequilibrio",
      "Asymmetriefactor", "Činitel nesymetrie"}},
    {{"Current", "Strom",
      "Courant", "Corrente", "Corriente",
      "Stroom", "Proud "}}, // 7
    // 8
    {{"Maximum current", "Max. Strom",
      "Courant maximum", "Max. corrente", "Corriente máxima",
      "Max. stroom", "Max.proud "}},
    // 9
    {{"Bimetal current", "Bimetall-Strom",
      "Courant bilame", "Corrente a bimetallo", "Corriente bimetal",
      "Bimetaalstroom", "Bimetalový proud "}},
    // 10
    {{"Max. bimetal current", "Max. Bimetall-Strom",
      "Courant bilame max.", "Max. corrente a bim.", "Corriente bimetal máx.",
      "Max. bimetaalstroom", "Max.bimetalový proud "}},
    // 11
    {{"Current unbalance", "Strom Unsymmetrie",
      "Facteur déséq. Courant", "Squilibrio di corrente", "Desequilibrio corriente",
      "Stroomasymmetrie", "Proudová nesymetrie "}},
    // 12
    {{"Unbalance factor", "Unsymmetriefaktor",
      "Taux de déséquilibre", "Fattore squilibrio", "Factor desequilibrio",
      "Asymmetriefactor", "Činitel nesymetrie"}},
    // 13
    {{"Active power", "Wirkleistung",
      "Puissance active", "Potenza attiva", "Potencia activa",
      "Werkelijk vermogen", "Činný výkon "}},
    // 14
    {{"Max. active power", "Max. Wirkleistung",
      "Puissance active max.", "Max. potenza attiva", "Potencia activa máxima",
      "Max. werk. vermogen", "Maximální činný výkon "}},
    // 15
    {{"Reactive power", "Blindleistung",
      "Puissance réactive", "Potenza reattiva", "Potencia reactiva",
      "Blindvermogen", "Jalový výkon "}},
    // 16
    {{"Max. reactive power", "Max. Blindleistung",
      "Puissance réact. max.", "Max. potenza reattiva", "Potencia reactiva máx.",
      "Max. blindvermogen", "Maximální jalový výkon "}},
    // 17
    {{"Apparent power", "Scheinleistung",
      "Puissance apparente", "Potenza apparente", "Potencia aparente",
      "Schijnbaar vermogen", "Zdánlivý výkon "}},
    // 18
    {{"Max. apparent power", "Max. Scheinleistung ",
      "Puissance app. max.", "Max. potenza appar.", "Potencia aparente máx.",
      "Max. schijnb. verm.", "Max.zdánlivý výkon "}},
    // 19
    {{"Active power factor", "Leistungsfaktor",
      "Facteur de puissance", "Fattore di potenza", "Factor de potencia",
      "Arbeidsfactor", "Účiník"}},
    // 20
    {{"Max. power factor", "Max. Leistungsfaktor",
      "Facteur puiss. max.", "Fatt. potenza max.", "Factor pot. máx.",
      "Max. arbeidsfactor", "Max. účiník"}},
    // 21
    {{"cos(φ) fundamental", "cos(φ) Grundschw.",
      "cos(φ) fondamentale", "cos(φ) fondamentale", "cos(φ) fundamental",
      "cos(φ) basis", "cos (φ) zákl.harm. "}},
    // 22
    {{"Min. power factor ", "Min. Leistungsfaktor",
      "Facteur puissance min.", "Min. fattore potenza", "Factor potencia mín.",
      "Min. arbeidsfactor", "Minimální účiník "}},
    // 23
    {{"Minimum cos(φ) fund.", "Min. cos(φ) Grundschw.",
      "Cos(φ) fondament. min.", "Min. cos(φ) fondam.", "cos(φ) fund. mín.",
      "Minimum cos(φ) basis", "Min. cos (φ) zákl.harm. "}},
    // 24
    {{"System frequency ", "Netzfrequenz",
      "Fréquence réseau", "Frequenza di rete", "Frecuencia de red",
      "Netfrequentie", "Kmitočet sítě"}},
    // 25
    {{"System Power", "Systemleistungen",
      "Puissance du réseau", "Potenze del sistema", "Potencia del sistema",
      "Systeemvermogen", "Výkony sítě "}},
    // 26
    {{"Max. Sys. Power", "Max. Sys. Leistung",
      "Max. puissance réseau", "Max. potenza sistema", "Máx. potencia sistema",
      "Max. systeemverm.", "Max.výkon sítě"}},
    // 27
    {{"Present Value", "Momentanwerte",
      "Valeurs instantanées", "Valori istantanei", "Valores instantáneos",
      "Actuele waarde's", "Okamžité hodnoty "}},
    // 28
    {{"Max. Present Value", "Max. Sys. Werte",
      "Max. valeurs instant.", "Max. valori istant.", "Valores instant. max.",
      "Max. actuele waarde's", "Max.aktuální hodnoty "}},
    // 29
    {{"Mixed page 2 ", "Gemischte Seite 2",
      "Page mixte 2", "Pagina mista 2", "Página mixta 2",
      "Gemengde pagina 2", "Kombinovaná strana 2"}},
    // 30
    {{"Mixed page 3 ", "Gemischte Seite 3",
      "Page mixte 3", "Pagina mista 3", "Página mixta 3",
      "Gemengde pagina 3", "Kombinovaná strana 3"}},
    // 31
    {{"Power phase 1", "Leistung Phase 1",
      "Puissance phase 1", "Potenza fase 1", "Potencia fase 1",
      "Vermogen fase 1", "Výkon fáze 1"}},
    // 32
    {{"Power phase 2", "Leistung Phase 2",
      "Puissance phase 2", "Potenza fase 2", "Potencia fase 2",
      "Vermogen fase 2", "Výkon fáze 2"}},
    // 33
    {{"Power phase 3", "Leistung Phase 3",
      "Puissance phase 3", "Potenza fase 3", "Potencia fase 3",
      "Vermogen fase 3", "Výkon fáze 3"}},
    // 34
    {{"Mixed page L1", "Gemischte Seite L1",
      "Page mixte L1", "Pagina mista L1", "Página mixta L1",
      "Gemengde pagina L1", "Kombinovaná strana L1"}},
    // 35
    {{"Mixed page L2", "Gemischte Seite L2",
      "Page mixte L2", "Pagina mista L2", "Página mixta L2",
      "Gemengde pagina L2", "Kombinovaná strana L2"}},
    // 36
    {{"Mixed page L3", "Gemischte Seite L3",
      "Page mixte L3", "Pagina mista L3", "Página mixta L3",
      "Gemengde pagina L3", "Kombinovaná strana L3"}},
    // 37
    {{"Dist. reactive power", "Verzerrungsleistung",
      "Puiss. déformante", "Potenza distorcente", "Potencia distorsión",
      "Vervormingsvermogen", "Deformační výkon"}},
    // 38
    {{"Max. distort. power", "Max. Verzerrungsl.",
      "Puiss. déform. max.", "Pot. distorc. max.", "Pot. distorsión máx.",
      "Max. vervormingsverm.", "Max. deformační výkon"}},
    // 39
    {{"React. power fundam.", "Grundschw.-Blindl.",
      "Puiss. réact. fond.", "Pot. reatt. fondam.", "Pot. reactiva fund.",
      "Blindverm. basis", "Jalový výkon zákl."}},
    // 40
    {{"Max. power fundam.", "Max. Grundschw.-Bl.",
      "Puiss. fond. max.", "Pot. fondam. max.", "Pot. fund. máx.",
      "Max. verm. basis", "Max. výkon zákl."}},
    // 41
    {{"Time / Date", "Uhrzeit / Datum",
      "Heure / Date", "Ora / Data", "Hora / Fecha",
      "Tijd / Datum", "Čas / Datum"}},
    // 42
    {{"Operating counter", "Betriebsstundenzähler",
      "Compt. d'heures serv.", "Contaore di esercizio", "Contador horas serv.",
      "Bedrijfsurenteller", "Počitadlo provoz.hodin "}},
    // 43
    {{"Trend active power in ", "Trend Wirkl. Bezug",
      "Tend. P active import", "Tend. P attiva prel.", "Tend. P activa imp.",
      "Trend act. verm. in", "Trend čin. výk. odběr"}},
    // 44
    {{"Ø active power inc.", "Ø Wirkleistung Bezug",
      "Ø puiss. active consom.", "Ø potenza attiva prel.", "Ø Pot. activa imp.",
      "Ø werk. verm. import", "Ø činný výkon odběr"}},
    // 45
    {{"Trend active power out", "Trend Wirkl. Lieferung",
      "Tend. P active export", "Tend. P attiva ced.", "Tend. P activa exp.",
      "Trend act. verm. uit", "Trend čin. výk. dodávka"}},
    // 46
    {{"Ø active power outg.", "Ø Wirkleistung Abgabe",
      "Ø puiss. active fournie", "Ø potenza attiva erog.", "Ø Pot. activa exp.",
      "Ø werk. verm. export", "Ø činný výkon dod."}},
    // 47
    {{"Trend react. power in", "Trend Blindl. Bezug",
      "Tend. Q import", "Tend. Q prelievo", "Tend. Q importada",
      "Trend blindverm. in", "Trend jal. výk. odběr"}},
    // 48
    {{"Ø reactive power inc.", "Ø  Blindleistung Bezug",
      "Ø puiss. réactive cons.", "Ø potenza reatt. prel.", "Ø Pot. reactiva imp.",
      "Ø blindverm. import", "Ø jalový výkon odběr "}},
    // 49
    {{"Trend react. power out", "Trend Blindl. Lieferung",
      "Tend. Q export", "Tend. Q ceduta", "Tend. Q exportada",
      "Trend blindverm. uit", "Trend jal. výk. dodávka"}},
    // 50
    {{"Ø reactive power outg.", "Ø  Blindleistung Abgabe",
      "Ø puiss. réactive fourn.", "Ø potenza reatt. erog.", "Ø Pot. reactiva exp.",
      "Ø blindverm. export", "Ø jalový výkon dod."}},
    // 51
    {{"Trend react. power ind.", "Trend Blindl. induktiv",
      "Tend. Q inductive", "Tend. Q induttiva", "Tend. Q inductiva",
      "Trend blindverm. ind.", "Trend jal. výk. ind."}},
    // 52
    {{"Ø reactive power ind.", "Ø  ind. Blindleistung",
      "Ø puiss. réactive ind.", "Ø pot. reattiva ind.", "Ø Pot. reactiva ind.",
      "Ø blindverm. ind.", "Ø jalový výkon indukt."}},
    // 53
    {{"Trend react. power cap", "Trend Blindl. kapazitiv",
      "Tend. Q capacitive", "Tend. Q capacitiva", "Tend. Q capacitiva",
      "Trend blindverm. cap.", "Trend jal. výk. kap."}},
    // 54
    {{"Ø reactive power cap.", "Ø  kap. Blindleistung",
      "Ø puiss. réactive cap.", "Ø pot. reatt. cap.", "Ø Pot. reactiva capacit.",
      "Ø blindverm. cap.", "Ø jalový výkon kap."}},
    // 55
    {{"Trend appar. power ", "Trend Scheinleistung",
      "Tend. P apparente", "Tend. P apparente", "Tend. P aparente",
      "Trend schijnb. verm.", "Trend zdánl. výkon"}},
    // 56
    {{"Ø apparent power ", "Ø Scheinleistung",
      "Ø puissance apparente", "Ø potenza apparente", "Ø Potencia aparente",
      "Ø schijnb. vermogen", "Ø zdánlivý výkon "}},
    // 57
    {{"Harmonics U odd", "Oberwellen U ung.",
      "Harmoniques U, impair", "Armoniche U dispari", "Armónicos U impares",
      "Harm. U oneven", "Harmonické U liché "}},
    // 58
    {{"max. harm. U odd", "max. Oberw. U ung.",
      "Max. harm. U, impair", "Max. armon. U dispari", "Max. armónic. U imp.",
      "Max. harm. U oneven", "Max.harm.U liché"}},
    // 59
    {{"Harmonics U even", "Oberwellen U gerade",
      "Harmoniques U, pair", "Armoniche U pari", "Armónicos U pares",
      "Harmonischen U even", "Harmonické U sudé "}},
    // 60
    {{"Max. harmonics U even", "max. Oberw. U gerade",
      "Max. harmoniq. U, pair", "Max. armon. U pari", "Max. armónic. U pares",
      "Max. harm. U even", "Max.harm.U sudé "}},
    // 61
    {{"Harmonics I odd", "Oberwellen I ung.",
      "Harmoniques I, impair", "Armoniche I dispari", "Armónicos I impares",
      "Harm. I oneven", "Harmonické I liché "}},
    // 62
    {{"Max. harmonics I odd", "max. Oberw. I ung.",
      "Max. harm. I, impair", "Max. armon. I dispari", "Max. armónic. I imp.",
      "Max. harm. I oneven", "Max.harmonické I liché"}},
    // 63
    {{"Harmonics I even", "Oberwellen I gerade",
      "Harmoniques I, pair", "Armoniche I pari", "Armónicos I pares",
      "Harmonischen I even", "Harmonické I sudé "}},
    // 64
    {{"Max. harm. I even", "max. Oberw. I gerade",
      "Max. harmoniq. I, pair", "Max. armon. I pari", "Max. armónic. I pares",
      "Max. harm. I even", "Max.harmonické I sudé "}},
    // 65
    {{"Vector diagram", "Zeigerdiagramm",
      "Diagramme de Fresnel", "Diagramma vettoriale", "Diagrama vectorial",
      "Vectordiagram", "Fázový diagram "}},
    // 66
    {{"Power  system", "Leistung System",
      "Puissance système", "Potenza sistema", "Potencia del sistema",
      "Systeemvermogen", "Výkonový systém "}},
    // 67
    {{"Power  L1", "Leistung  L1",
      "Puissance L1", "Potenza L1", "Potencia fase L1",
      "Vermogen L1", "Výkon L1 "}},
    // 68
    {{"Power  L2", "Leistung  L2",
      "Puissance L2", "Potenza L2", "Potencia fase L2",
      "Vermogen L2", "Výkon L2 "}},
    // 69
    {{"Power  L3", "Leistung  L3",
      "Puissance L3", "Potenza L3", "Potencia fase L3",
      "Vermogen L3", "Výkon L3 "}},
    // 70
    {{"Meter active energy", "Zähler Wirkenergie",
      "Compteur énergie act.", "Contatore en. attiva", "Contador energía act.",
      "Teller actieve energie", "Elměr činné energie"}},
    // 71
    {{"Meter incoming", "Zähler Bezug",
      "Compt. consommée", "Contatore prelievo", "Contador importada",
      "Teller import", "Elektroměr odběru "}},
    // 72
    {{"Meter react. energy", "Zähler Blindenergie",
      "Compt. puiss. réactive", "Contatore energ. reatt.", "Cont. energia react.",
      "Teller blindenergie", "Eleměr jalové energie"}},
    // 73
    {{"Meter outgoing", "Zähler Abgabe",
      "Compteurs fournie", "Contatore erogazione", "Contador exportada",
      "Teller export", "Elektroměr dodávky "}},
    // 74
    {{"Meter react. energy", "Zähler Blindenergie",
      "Compteur énergie réac.", "Contatore en. reatt.", "Contador energía reac.",
      "Teller blindenergie", "Elměr jalové energie"}},
    // 75
    {{"Meter react. energy", "Zähler Blindenergie",
      "Compteur énergie réac.", "Contatore en. reatt.", "Contador energía reac.",
      "Teller blindenergie", "Elměr jalové energie"}},
    // 76
    {{"Meter HT energy", "Zähler HT Energie",
      "Compt. d'énergie HT ", "Cont. energia TA", "Contador energía TA",
      "Teller HT energie", "Elektroměr VT energie "}},
    // 77
    {{"Meter HT react. ", "Zähler HT Blinden.",
      "Compt. puiss. réact. HT", "Cont. energ. reatt. TA", "Contador reactiva TA",
      "Teller HT blindenerg.", "Elměr VT jalové energ."}},
    // 78
    {{"Meter LT energy", "Zähler LT Energie",
      "Compt. d'énergie BT ", "Cont. energia TB", "Contador energía TB",
      "Teller LT energie", "Elměr NT energie "}},
    // 79
    {{"Meter LT react.", "Zähler LT Blind.",
      "Compt. d'énergie BT ", "Cont. energ. reatt. TB", "Contador reactiva TB",
      "Teller LT blindenerg.", "Elměr NT jalové energ."}},
    // 80
    {{"Meter I/O 2..8 HT", "Zähler E/A 2..8 HT",
      "Compteur E/S 2..8 HT", "Contatore I/O 2..8 HT", "Contador E/S 2..8 HT",
      "Teller I/O 2..8 HT", "Elměr I/O 2..8 VT"}},
    // 81
    {{"Meter I/O 9..11 HT", "Zähler E/A 9..11 HT",
      "Compteur E/S 9..11 HT", "Contatore I/O 9..11 HT", "Contador E/S 9..11 HT",
      "Teller I/O 9..11 HT", "Elměr I/O 9..11 VT"}},
    // 82
    {{"Meter I/O 2..8 LT", "Zähler E/A 2..8 NT",
      "Compteur E/S 2..8 LT", "Contatore I/O 2..8 LT", "Contador E/S 2..8 LT",
      "Teller I/O 2..8 LT", "Elměr I/O 2..8 NT"}},
    // 83
    {{"Meter I/O 9..11 LT ", "Zähler E/A 9..11 NT",
      "Compteur E/S 9..11 LT", "Contatore I/O 9..11 LT", "Contador E/S 9..11 LT",
      "Teller I/O 9..11 LT", "Elměr I/O 9..11 NT"}},
    {{"Logic", "Logik",
      "Logique", "Logica", "Lógica",
      "Logica", "Logika "}}, // 84
    {{"Info", "Info",
      "Info", "Info", "Información",
      "Info", "Info "}}, // 85
    // 86
    {{"Logger status", "Logger-Status",
      "L'état d'enregistreur", "Logger", "Registrador",
      "Logger status", "Stav paměti "}},
};

// Column that the next getText call reads, English until setLang is called. There is a single
// value and no language per caller or per display: one setLang changes the titles that all later
// getText calls return. The unnamed namespace keeps the variable out of reach of other source
// files, which go through the three functions below. It can hold a number outside the table for a
// while, since the range is enforced on use and not on assignment.
int gLangaugeSelect = 0;

} // namespace

// Stores the number without checking it and reports nothing back. After setLang(-1) the variable
// really holds -1, and the next getText call replaces it. Texts fetched earlier are not affected,
// because the caller holds pointers into the old column; whoever shows a title has to call getText
// again after a language change.
void setLang(int column) { gLangaugeSelect = column; }

// Returns the stored number as it stands, which needn't be the one last passed to setLang. After
// setLang(-1) it gives -1, but once getText has run it gives 1. Code that switches the language
// for a moment can save this value and hand it back to setLang afterwards. Code that uses it as an
// index into a table of its own needs its own range check.
int getLang() { return gLangaugeSelect; }

// Picks row `id` in the selected column. With column 1 selected, getText(4) gives "Mittlere
// Spannung". The result points at a string literal, so it stays valid for the whole run, may be
// kept, and must not be freed or written to. Texts come back exactly as typed, trailing blanks
// included: with column 6, getText(0) gives "Napětí " with its final blank. Lengths count bytes,
// not characters; that text has 7 characters but takes 9 bytes in UTF-8, because ě and í need two
// each. Code that compares, pads or cuts titles has to allow for both.
const char *getText(int id) {
  // Corrects the shared selection itself, not just this one lookup, so a call that looks like a
  // plain read can change what getLang returns and which column later calls use. The reset goes to
  // column 1, German, and not to the English column that the variable starts with. The upper bound
  // is exclusive: with seven columns, 6 is the last one accepted and 7 is reset. Because this
  // stands before the id check, a call with an id outside the table still corrects the selection.
  // It has to come before the table is indexed, since setLang lets any number through.
  if (gLangaugeSelect < 0 || gLangaugeSelect >= kTextListColumns)
    gLangaugeSelect = 1;
  // Refuses negative ids as well as ids from kTextListRows upwards; with the 87 rows listed, 0 to
  // 86, id 86 is the last that has a text and 87 gives "". The result is an empty string and not
  // null, so a caller can hand it straight to string functions. As each row has a non-empty
  // English text, an empty result tells the caller that the id was outside the table.
  if (id < 0 || id >= kTextListRows)
    return "";
  // Both indexes are within their limits here only because of the two checks above, so this line
  // must stay below them. Only the pointer is copied, not the text, which is why no buffer is
  // needed and nothing has to be released.
  const char *t = kTextList[id].column[gLangaugeSelect];
  // An empty text is recognised by its first byte alone. That also holds for titles starting with
  // a multibyte character such as Ø, as UTF-8 uses a zero byte for nothing but the terminator. A
  // text made of a single blank counts as present and would be shown as it is. The fallback works
  // per text and leaves gLangaugeSelect untouched: were the Czech entry of row 41 "", getText(41)
  // with column 6 would give "Time / Date", while getText(40) would still give "Max. výkon zákl.".
  return t[0] ? t : kTextList[id].column[0];
}

} // namespace qxm::measurement
