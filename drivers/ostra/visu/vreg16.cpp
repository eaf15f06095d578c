// The 16-bit register page (page type 11): the 20 registers of the user's 16-bit map read
// every 3 s; each sample keeps the map's quantities, effective factors, units and the
// mean-value quantity list its names were made with.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/panels/vreg16.h"
#include "vconfig_key.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/applied.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;

namespace {

constexpr int kType = 11;
constexpr int kRequestAddr = 1799; // registers 1800-1819

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_WORD, 20), LW(262)},
    {qxm_par_type_word(QXM_PAR_WORD, 20), LW(545)},    {qxm_par_type_word(QXM_PAR_FLOAT, 20), LW(845)},
    {qxm_par_type_word(QXM_PAR_WORD, 20), LW(635)},    {qxm_par_type_word(QXM_PAR_WORD, 12), LW(358)},
};

const VisuBlock kBlocks[] = {{kRequestAddr, kReg16Rows, 0}};

const VisuHelp kHelp[] = {{&VREG16_DATE, 2000}, {&VREG16_TIME, 2000},  {&VREG16_START, 2000},
                          {&VREG16_STOP, 2000}, {&VREG16_CLOSE, 2000}, {&VREG16_TABLE, 2000}};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VREG16_DATE, -1, 0},  {core::kLangLabel, LW(54), &VREG16_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VREG16_START, -1, 0}, {core::kLangLabel, LW(81), &VREG16_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VREG16_CLOSE, -1, 0},
};
constexpr int kColumnWords[4] = {LW(545), LW(846), LW(74), LW(635)};

int panelOf(const DeviceConfig &r) { return r.panels[PNL_VREG16]; }

// Bumped whenever the page's words are set again, so that new words under the same language
// number are not taken for the old ones.
int gWordsSerial = 0;

// What this page last wrote into a panel's table. While the table's revision is still the one
// it had after those writes, it holds exactly what they left, so a row part whose inputs are
// the same needs no writing: the name (and its character set) follows from the code, the mean
// list and the words; the value cells from the raw value, the factor and the precision; the
// unit cell from the unit. Anything else that changes the table moves its revision, and every
// row is written again.
struct ShownTable {
  std::uint64_t revision = 0;
  int language = -1, words = -1;
  MeanList means{};
  struct Row {
    bool named = false, valued = false, united = false;
    std::uint16_t code = 0, unit = 0;
    std::int16_t value = 0;
    float factor = 0;
  } rows[kReg16Rows];
};

visu::PanelKeys<ShownTable> &shownTables() {
  static visu::PanelKeys<ShownTable> tables;
  return tables;
}

ShownTable &shownTable(int panel, const Reg16Sample &s) {
  ShownTable *t = shownTables().find(panel);
  if (!t)
    t = &shownTables().add(panel);
  std::uint64_t revision = 0;
  const bool same = GetCtrlRevision(panel, VREG16_TABLE, &revision) >= 0 && revision == t->revision &&
                    t->language == fw::LanguageID && t->words == gWordsSerial;
  if (!same) {
    *t = ShownTable{};
    t->language = fw::LanguageID;
    t->words = gWordsSerial;
  }
  if (std::memcmp(t->means, s.means, sizeof s.means) != 0) {
    std::memcpy(t->means, s.means, sizeof s.means);
    for (ShownTable::Row &row : t->rows)
      row.named = false;
  }
  return *t;
}

void infoToRow(int panel, ShownTable::Row &row, const Reg16Sample &s, int n) {
  if (!row.named || row.code != s.codes[n]) {
    vpageNameCell(panel, VREG16_TABLE, n + 1, s.means, s.codes[n]);
    row.named = true;
    row.code = s.codes[n];
  }
  const float factor = s.factors[n];
  if (!row.valued || row.value != s.values[n] || std::memcmp(&row.factor, &factor, sizeof factor) != 0) {
    SetTableCellVal(panel, VREG16_TABLE, MakePoint(2, n + 1), static_cast<int>(s.values[n]));
    const double scaled = factor != 0.0f ? static_cast<double>(s.values[n]) / static_cast<double>(factor) : 0.0;
    SetTableCellVal(panel, VREG16_TABLE, MakePoint(3, n + 1), scaled);
    row.valued = true;
    row.value = s.values[n];
    row.factor = factor;
  }
  if (!row.united || row.unit != s.units[n]) {
    SetTableCellVal(panel, VREG16_TABLE, MakePoint(4, n + 1), visuUnitText(s.units[n]).c_str());
    row.united = true;
    row.unit = s.units[n];
  }
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<Reg16Sample>(record, [&](Reg16Sample &s) { vreg16CopyConfigData(r, s); });
}

void updateTitle(DeviceConfig &r) { vpageTitle(r, PNL_VREG16, vpageWord(LW(836))); }

void updateLanguage(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  ++gWordsSerial;
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  vpageColumnLabels(panel, VREG16_TABLE, kColumnWords);
  updateTitle(r);
  vreg16VisuToPanel(r, -1);
}

void close(DeviceConfig &r, int closeHostWindow) { visuDiscardPage(r, kType, closeHostWindow); }

void hidePanel(DeviceConfig &r) { vpageHide(r, kType); }

void initPanel(DeviceConfig &r) { vpageInitPanel(r, kType, BuildVREG16); }

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .display = false});
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cdevinfoReadIfConfigChanged, cdevinfoReadTexts, cmeasReadData, c16bitReadData},
                    {[](DeviceConfig &d) { c16bitSetConfigToPanel(d); }}, vreg16GetValues);
}

const VisuFunctions kFunctions =
    vpageFunctions({close, startValues, initPanel, displayPanel, hidePanel, vreg16VisuToPanel, vreg16GetValues,
                    vpageHelpOf<kType>, updateTitle, updateLanguage});

} // namespace

void vreg16AddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 3.0,
               {&VREG16_START, &VREG16_STOP, &VREG16_CLOSE, &VREG16_SLIDE, &VREG16_LED, &VREG16_TIMER}, kBlocks, kHelp,
               complete, &kFunctions);
}

namespace {
// The map's codes, units and effective factors follow from the map and from the parts of the
// record the measurement configuration is made of: worked out again only when one of those
// bytes changed since.
struct MapRows {
  PartsKey key;
  std::uint16_t codes[kReg16Rows] = {};
  float factors[kReg16Rows] = {};
  std::uint16_t units[kReg16Rows] = {};
};

const MapRows &mapRows(const DeviceConfig &r) {
  static MapRows known;
  if (sameBlockAndMeasParts(known.key, r, r.p.map16))
    return known;
  const MeasConfig config = ostraMeasConfig(r); // once for the whole map
  for (int n = 0; n < kReg16Rows; ++n) {
    const std::uint16_t code = r.p.map16.quantity[n];
    const int unit = vpageUnitCode(config, code);
    known.codes[n] = code;
    known.units[n] = static_cast<std::uint16_t>(unit);
    known.factors[n] = r.p.map16.factor[n] * fw::unitGetFactor(unit);
  }
  return known;
}
} // namespace

void vreg16CopyConfigData(const DeviceConfig &r, Reg16Sample &s) {
  const MapRows &rows = mapRows(r);
  std::memcpy(s.codes, rows.codes, sizeof s.codes);
  std::memcpy(s.factors, rows.factors, sizeof s.factors);
  std::memcpy(s.units, rows.units, sizeof s.units);
  // The names of mean-value quantities come from the mean-value block's quantity list.
  std::memcpy(s.means, r.p.mean.meanTypes, sizeof s.means);
}

void vreg16VisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const char *rec = vpageSampleToShow(r, kType, panel, VREG16_SLIDE, index, true);
  Reg16Sample s{};
  if (rec)
    std::memcpy(&s, rec, sizeof s);
  else
    vreg16CopyConfigData(r, s);
  ShownTable &table = shownTable(panel, s);
  for (int n = 0; n < kReg16Rows; ++n)
    infoToRow(panel, table.rows[n], s, n);
  GetCtrlRevision(panel, VREG16_TABLE, &table.revision);
  vpageStamp(panel, VREG16_DATE, VREG16_TIME, s.stamp, 1);
}

int vreg16GetValues(DeviceConfig &r) { return vpageGetValues(r, kType, kBlocks, 2 * kReg16Rows); }

} // namespace qxm::ostra

int cmVREG16(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(11, panel, control, event, callbackData, eventData1, eventData2);
}
