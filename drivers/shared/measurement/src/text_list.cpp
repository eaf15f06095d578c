// Page titles of the TFT display's default pages in the display's languages, UTF-8.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/measurement/meastype.h"

namespace qxm::measurement {

namespace {

struct TextRow {
  const char *column[kTextListColumns];
};

// Columns: English, German, French, Italian, Spanish, Dutch, Czech. An empty text would fall
// back to English.
const TextRow kTextList[kTextListRows] = {
    {{"Voltage", "Spannung", "Tension", "Tensione", "Tensión", "Spanning", "Napětí "}}, // 0
    // 1
    {{"Maximum voltage", "Maximale Spannung",
      "Tension maximale", "Tensione massima", "Tensión máxima",
      "Maximale spanning", "Maximální napětí"}},
    {{"Voltage", "Spannung", "Tension", "Tensione", "Tensión", "Spanning", "Napětí"}}, // 2
    // 3
    {{"Maximum voltage", "Maximale Spannung",
      "Tension maximale", "Tensione massima", "Tensión máxima",
      "Maximale spanning", "Maximální napětí"}},
    // 4
    {{"Mean voltage", "Mittlere Spannung",
      "Tension moyenne", "Tensione media", "Tensión media",
      "Gemiddelde spanning", "Střední napětí"}},
    // 5
    {{"Voltage unbalance", "Spannungsunsymmetrie",
      "Déséquilibre tension", "Squilibrio tensione", "Desequilibrio tensión",
      "Spanningsasymmetrie", "Nesymetrie napětí"}},
    // 6
    {{"Unbalance factor", "Unsymmetriefaktor",
      "Taux de déséquilibre", "Fattore squilibrio", "Factor desequilibrio",
      "Asymmetriefactor", "Činitel nesymetrie"}},
    {{"Current", "Strom", "Courant", "Corrente", "Corriente", "Stroom", "Proud"}}, // 7
    // 8
    {{"Maximum current", "Maximaler Strom",
      "Courant maximal", "Corrente massima", "Corriente máxima",
      "Maximale stroom", "Maximální proud"}},
    // 9
    {{"Bimetal current", "Bimetallstrom",
      "Courant bimétal", "Corrente bimetallica", "Corriente bimetal",
      "Bimetaalstroom", "Bimetalový proud"}},
    // 10
    {{"Max. bimetal current", "Max. Bimetallstrom",
      "Courant bimétal max.", "Corr. bimetall. max.", "Corr. bimetal máx.",
      "Max. bimetaalstroom", "Max. bimetalový proud"}},
    // 11
    {{"Current unbalance", "Stromunsymmetrie",
      "Déséquilibre courant", "Squilibrio corrente", "Desequilibrio corr.",
      "Stroomasymmetrie", "Nesymetrie proudu"}},
    // 12
    {{"Unbalance factor", "Unsymmetriefaktor",
      "Taux de déséquilibre", "Fattore squilibrio", "Factor desequilibrio",
      "Asymmetriefactor", "Činitel nesymetrie"}},
    // 13
    {{"Active power", "Wirkleistung",
      "Puissance active", "Potenza attiva", "Potencia activa",
      "Actief vermogen", "Činný výkon"}},
    // 14
    {{"Max. active power", "Max. Wirkleistung",
      "Puiss. active max.", "Potenza attiva max.", "Potencia activa máx.",
      "Max. actief verm.", "Max. činný výkon"}},
    // 15
    {{"Reactive power", "Blindleistung",
      "Puissance réactive", "Potenza reattiva", "Potencia reactiva",
      "Blindvermogen", "Jalový výkon"}},
    // 16
    {{"Max. reactive power", "Max. Blindleistung",
      "Puiss. réactive max.", "Pot. reattiva max.", "Pot. reactiva máx.",
      "Max. blindvermogen", "Max. jalový výkon"}},
    // 17
    {{"Apparent power", "Scheinleistung",
      "Puissance apparente", "Potenza apparente", "Potencia aparente",
      "Schijnbaar vermogen", "Zdánlivý výkon"}},
    // 18
    {{"Max. apparent power", "Max. Scheinleistung",
      "Puiss. apparente max", "Pot. apparente max.", "Pot. aparente máx.",
      "Max. schijnb. verm.", "Max. zdánlivý výkon"}},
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
      "Facteur puiss. min.", "Fatt. potenza min.", "Factor pot. mín.",
      "Min. arbeidsfactor", "Min. účiník"}},
    // 23
    {{"Minimum cos(φ) fund.", "Min. cos(φ) Grundschw.",
      "cos(φ) fond. min.", "cos(φ) fond. min.", "cos(φ) fund. mín.",
      "Min. cos(φ) basis", "Min. účiník zákl."}},
    // 24
    {{"System frequency ", "Netzfrequenz",
      "Fréquence réseau", "Frequenza di rete", "Frecuencia de red",
      "Netfrequentie", "Kmitočet sítě"}},
    // 25
    {{"System Power", "Systemleistung",
      "Puissance système", "Potenza sistema", "Potencia sistema",
      "Systeemvermogen", "Výkon soustavy"}},
    // 26
    {{"Max. Sys. Power", "Max. Systemleistung",
      "Puiss. système max.", "Pot. sistema max.", "Pot. sistema máx.",
      "Max. systeemverm.", "Max. výkon soustavy"}},
    // 27
    {{"Present Value", "Aktueller Wert",
      "Valeur actuelle", "Valore attuale", "Valor actual",
      "Actuele waarde", "Aktuální hodnota"}},
    // 28
    {{"Max. Present Value", "Max. aktueller Wert",
      "Valeur actuelle max.", "Valore attuale max.", "Valor actual máx.",
      "Max. actuele waarde", "Max. aktuální hodn."}},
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
      "Compteur horaire", "Contaore", "Contador de horas",
      "Bedrijfsurenteller", "Počitadlo provozu"}},
    // 43
    {{"Trend active power in ", "Trend Wirkl. Bezug",
      "Tend. P active import", "Tend. P attiva prel.", "Tend. P activa imp.",
      "Trend act. verm. in", "Trend čin. výk. odběr"}},
    // 44
    {{"Ø active power inc.", "Ø Wirkl. Bezug",
      "Ø P active import", "Ø P attiva prelievo", "Ø P activa import.",
      "Ø act. verm. in", "Ø čin. výkon odběr"}},
    // 45
    {{"Trend active power out", "Trend Wirkl. Lieferung",
      "Tend. P active export", "Tend. P attiva ced.", "Tend. P activa exp.",
      "Trend act. verm. uit", "Trend čin. výk. dodávka"}},
    // 46
    {{"Ø active power outg.", "Ø Wirkl. Lieferung",
      "Ø P active export", "Ø P attiva ceduta", "Ø P activa export.",
      "Ø act. verm. uit", "Ø čin. výkon dodávka"}},
    // 47
    {{"Trend react. power in", "Trend Blindl. Bezug",
      "Tend. Q import", "Tend. Q prelievo", "Tend. Q importada",
      "Trend blindverm. in", "Trend jal. výk. odběr"}},
    // 48
    {{"Ø reactive power inc.", "Ø Blindl. Bezug",
      "Ø Q import", "Ø Q prelievo", "Ø Q importada",
      "Ø blindverm. in", "Ø jal. výkon odběr"}},
    // 49
    {{"Trend react. power out", "Trend Blindl. Lieferung",
      "Tend. Q export", "Tend. Q ceduta", "Tend. Q exportada",
      "Trend blindverm. uit", "Trend jal. výk. dodávka"}},
    // 50
    {{"Ø reactive power outg.", "Ø Blindl. Lieferung",
      "Ø Q export", "Ø Q ceduta", "Ø Q exportada",
      "Ø blindverm. uit", "Ø jal. výkon dodávka"}},
    // 51
    {{"Trend react. power ind.", "Trend Blindl. induktiv",
      "Tend. Q inductive", "Tend. Q induttiva", "Tend. Q inductiva",
      "Trend blindverm. ind.", "Trend jal. výk. ind."}},
    // 52
    {{"Ø reactive power ind.", "Ø Blindl. induktiv",
      "Ø Q inductive", "Ø Q induttiva", "Ø Q inductiva",
      "Ø blindverm. ind.", "Ø jal. výkon ind."}},
    // 53
    {{"Trend react. power cap", "Trend Blindl. kapazitiv",
      "Tend. Q capacitive", "Tend. Q capacitiva", "Tend. Q capacitiva",
      "Trend blindverm. cap.", "Trend jal. výk. kap."}},
    // 54
    {{"Ø reactive power cap.", "Ø Blindl. kapazitiv",
      "Ø Q capacitive", "Ø Q capacitiva", "Ø Q capacitiva",
      "Ø blindverm. cap.", "Ø jal. výkon kap."}},
    // 55
    {{"Trend appar. power ", "Trend Scheinleistung",
      "Tend. P apparente", "Tend. P apparente", "Tend. P aparente",
      "Trend schijnb. verm.", "Trend zdánl. výkon"}},
    // 56
    {{"Ø apparent power ", "Ø Scheinleistung",
      "Ø P apparente", "Ø P apparente", "Ø P aparente",
      "Ø schijnb. verm.", "Ø zdánlivý výkon"}},
    // 57
    {{"Harmonics U odd", "Harmonische U ungerade",
      "Harmoniques U impairs", "Armoniche U dispari", "Armónicos U impares",
      "Harmonischen U oneven", "Harmonické U liché"}},
    // 58
    {{"max. harm. U odd", "Max. Harm. U ungerade",
      "Harm. U impairs max.", "Arm. U dispari max.", "Arm. U impares máx.",
      "Max. harm. U oneven", "Max. harm. U liché"}},
    // 59
    {{"Harmonics U even", "Harmonische U gerade",
      "Harmoniques U pairs", "Armoniche U pari", "Armónicos U pares",
      "Harmonischen U even", "Harmonické U sudé"}},
    // 60
    {{"Max. harmonics U even", "Max. Harm. U gerade",
      "Harm. U pairs max.", "Arm. U pari max.", "Arm. U pares máx.",
      "Max. harm. U even", "Max. harm. U sudé"}},
    // 61
    {{"Harmonics I odd", "Harmonische I ungerade",
      "Harmoniques I impairs", "Armoniche I dispari", "Armónicos I impares",
      "Harmonischen I oneven", "Harmonické I liché"}},
    // 62
    {{"Max. harmonics I odd", "Max. Harm. I ungerade",
      "Harm. I impairs max.", "Arm. I dispari max.", "Arm. I impares máx.",
      "Max. harm. I oneven", "Max. harm. I liché"}},
    // 63
    {{"Harmonics I even", "Harmonische I gerade",
      "Harmoniques I pairs", "Armoniche I pari", "Armónicos I pares",
      "Harmonischen I even", "Harmonické I sudé"}},
    // 64
    {{"Max. harm. I even", "Max. Harm. I gerade",
      "Harm. I pairs max.", "Arm. I pari max.", "Arm. I pares máx.",
      "Max. harm. I even", "Max. harm. I sudé"}},
    // 65
    {{"Vector diagram", "Zeigerdiagramm",
      "Diagramme vectoriel", "Diagramma vettoriale", "Diagrama vectorial",
      "Vectordiagram", "Fázorový diagram"}},
    // 66
    {{"Power  system", "Leistung System",
      "Puissance  système", "Potenza  sistema", "Potencia  sistema",
      "Vermogen  systeem", "Výkon  soustava"}},
    // 67
    {{"Power  L1", "Leistung L1",
      "Puissance  L1", "Potenza  L1", "Potencia  L1",
      "Vermogen  L1", "Výkon  L1"}},
    // 68
    {{"Power  L2", "Leistung L2",
      "Puissance  L2", "Potenza  L2", "Potencia  L2",
      "Vermogen  L2", "Výkon  L2"}},
    // 69
    {{"Power  L3", "Leistung L3",
      "Puissance  L3", "Potenza  L3", "Potencia  L3",
      "Vermogen  L3", "Výkon  L3"}},
    // 70
    {{"Meter active energy", "Zähler Wirkenergie",
      "Compteur énergie act.", "Contatore en. attiva", "Contador energía act.",
      "Teller actieve energie", "Elměr činné energie"}},
    // 71
    {{"Meter incoming", "Zähler Bezug",
      "Compteur import", "Contatore prelievo", "Contador importación",
      "Teller afname", "Elměr odběr"}},
    // 72
    {{"Meter react. energy", "Zähler Blindenergie",
      "Compteur énergie réac.", "Contatore en. reatt.", "Contador energía reac.",
      "Teller blindenergie", "Elměr jalové energie"}},
    // 73
    {{"Meter outgoing", "Zähler Lieferung",
      "Compteur export", "Contatore cessione", "Contador exportación",
      "Teller levering", "Elměr dodávka"}},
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
      "Compteur énergie HT", "Contatore energia HT", "Contador energía HT",
      "Teller energie HT", "Elměr energie VT"}},
    // 77
    {{"Meter HT react. ", "Zähler HT Blind",
      "Compteur réactif HT", "Contatore reatt. HT", "Contador reactiva HT",
      "Teller blind HT", "Elměr jalová VT"}},
    // 78
    {{"Meter LT energy", "Zähler NT Energie",
      "Compteur énergie LT", "Contatore energia LT", "Contador energía LT",
      "Teller energie LT", "Elměr energie NT"}},
    // 79
    {{"Meter LT react.", "Zähler NT Blind",
      "Compteur réactif LT", "Contatore reatt. LT", "Contador reactiva LT",
      "Teller blind LT", "Elměr jalová NT"}},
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
    {{"Logic", "Logik", "Logique", "Logica", "Lógica", "Logica", "Logika"}}, // 84
    {{"Info", "Info", "Info", "Info", "Info", "Info", "Informace"}}, // 85
    // 86
    {{"Logger status", "Loggerstatus",
      "Statut enregistreur", "Stato logger", "Estado registrador",
      "Loggerstatus", "Stav záznamníku"}},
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

} // namespace qxm::measurement
