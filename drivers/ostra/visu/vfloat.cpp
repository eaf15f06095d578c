// The free-values page (page type 12): the 60 floats the device mirrors from the float
// register map, read every 3 s, each sample kept with the names, units and mean
// configuration it was taken with.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/panels/vfloat.h"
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
#include <qxm/visu/limit.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;

namespace {

constexpr int kType = 12;
constexpr int kRequestAddr = 1839; // registers 1840-1959
constexpr int kRegisters = 2 * kFloatValues;
constexpr int kWordTitle = LW(837);
constexpr int kWordColumns[3] = {LW(545), LW(74), LW(635)};

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 60), LW(262)},
    {qxm_par_type_word(QXM_PAR_WORD, 60), LW(635)},
    {qxm_par_type_word(QXM_PAR_WORD, 60), LW(545)},
    {qxm_par_type_word(QXM_PAR_WORD, kMeanListSize), LW(358)},
};

const VisuBlock kBlocks[] = {{kRequestAddr, kRegisters, 0}};

const VisuHelp kHelp[] = {{&VFLOAT_DATE, 2001}, {&VFLOAT_TIME, 2001},  {&VFLOAT_START, 2001},
                          {&VFLOAT_STOP, 2001}, {&VFLOAT_CLOSE, 2001}, {&VFLOAT_TABLE, 2001}};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VFLOAT_DATE, -1, 0},  {core::kLangLabel, LW(54), &VFLOAT_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VFLOAT_START, -1, 0}, {core::kLangLabel, LW(81), &VFLOAT_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VFLOAT_CLOSE, -1, 0},
};

int panelOf(const DeviceConfig &r) { return r.panels[PNL_VFLOAT]; }

std::uint16_t mapCode(const DeviceConfig &r, int n) { return r.p.mapFloat.quantity[n]; }

// The unit codes of the map's quantities, with their prefixes' factors, follow from the codes
// and from the parts of the record the measurement configuration is made of (ostraMeasConfig):
// worked out again only when one of those bytes changed since the last sample.
struct MapUnits {
  PartsKey key;
  int unit[kFloatValues] = {};
  float factor[kFloatValues] = {};
};

const MapUnits &mapUnits(const DeviceConfig &r) {
  static MapUnits known;
  if (sameBlockAndMeasParts(known.key, r, r.p.mapFloat.quantity))
    return known;
  const MeasConfig config = ostraMeasConfig(r); // once for the whole map
  for (int n = 0; n < kFloatValues; ++n) {
    known.unit[n] = vpageUnitCode(config, mapCode(r, n));
    known.factor[n] = fw::unitGetFactor(known.unit[n]);
  }
  return known;
}

// The sample's codes, units and mean words from the record; values divided by the factor of
// their unit's prefix.
void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<FloatSample>(record, [&](FloatSample &s) {
    const MapUnits &units = mapUnits(r);
    for (int n = 0; n < kFloatValues; ++n) {
      const std::uint16_t code = mapCode(r, n);
      const int unit = units.unit[n];
      s.codes[n] = code;
      s.units[n] = static_cast<std::uint16_t>(unit);
      const float factor = units.factor[n];
      if (factor != 0.0f)
        s.values[n] /= factor;
    }
    std::memcpy(s.means, r.p.mean.meanTypes, sizeof s.means);
  });
}

// Bumped whenever a page's words are set again, so that new words under the same language
// number are not taken for the old ones.
int gWordsSerial = 0;

// The row names each panel composed last. A name cell gets its character set (which follows
// the language) when its name is composed, so a panel built anew starts with no names.
std::unordered_map<int, visuframe::RowNameCache<kFloatValues>> &rowNames() {
  static std::unordered_map<int, visuframe::RowNameCache<kFloatValues>> m;
  return m;
}

using RowCache = visuframe::RowNameCache<kFloatValues>;

// The panel's row cache, following the sample's words.
RowCache &rowCache(int panel, const FloatSample &s) {
  RowCache &c = rowNames()[panel];
  c.follow(fw::LanguageID, gWordsSerial, {std::as_bytes(std::span(s.means))});
  return c;
}

// A row's name cell, its character set and the type of its value cell follow from the name
// alone, its value cell from the value and its unit cell from the unit. While the table is
// held (asked before the show wrote anything) each is written when it changed; otherwise all
// are. False when a cell could not be set.
bool infoToRow(RowCache &c, bool held, int panel, const FloatSample &s, int n) {
  const auto row = static_cast<std::size_t>(n);
  bool composed = false;
  const std::string &name = c.name(
      row, s.codes[n],
      [&](std::string &text) {
        if (!meastypeGetMeasTypeName(s.means, s.codes[n], text))
          text.clear();
      },
      &composed);
  // Every row shows its value as the device sent it, a row whose map entry names no
  // quantity ("---") included.
  bool ok = true;
  if (composed || !held) {
    ok = SetTableCellVal(panel, VFLOAT_TABLE, MakePoint(1, n + 1), name.c_str()) >= 0 && ok;
    ok = fw::cviSetCellCharacterSet(panel, VFLOAT_TABLE, 1, n + 1) >= 0 && ok;
  }
  const double value = s.values[n];
  if (c.valueToWrite(row, value, held && !composed))
    ok = SetTableCellVal(panel, VFLOAT_TABLE, MakePoint(2, n + 1), value) >= 0 && ok;
  if (c.unitToWrite(row, s.units[n]) || !held)
    ok = SetTableCellVal(panel, VFLOAT_TABLE, MakePoint(3, n + 1), visuUnitText(s.units[n]).c_str()) >= 0 && ok;
  return ok;
}

int startValues(DeviceConfig &r) {
  return vpageStart(r, kType, {cdevinfoReadIfConfigChanged, cdevinfoReadTexts, cmeasReadData, cfloatReadData},
                    {[](DeviceConfig &d) { cfloatSetConfigToPanel(d); }}, vfloatGetValues);
}

constexpr auto updateTitle = vpageTitleOf<kType, kWordTitle>;

void updateLanguage(DeviceConfig &r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  ++gWordsSerial;
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  if (!vpageColumnLabels(panel, VFLOAT_TABLE, kWordColumns))
    return;
  updateTitle(r);
  vfloatVisuToPanel(r, -1);
}

void initPanel(DeviceConfig &r) {
  const int before = panelOf(r);
  vpageBuildPanel(r, kType, BuildVFLOAT, false);
  if (panelOf(r) > 0 && panelOf(r) != before) {
    rowNames().erase(panelOf(r));
  }
}

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .visuToPanel = vfloatVisuToPanel});
}

const VisuFunctions kFunctions =
    vpageFunctions({vpageCloseOf<kType>, startValues, initPanel, displayPanel, vpageHideOf<kType>, vfloatVisuToPanel,
                    vfloatGetValues, vpageHelpOf<kType>, updateTitle, updateLanguage,
                    [](DeviceConfig &r, const void *) { visu::vfloatVisibleControls(&r); }});

} // namespace

void vfloatAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 3.0,
               {&VFLOAT_START, &VFLOAT_STOP, &VFLOAT_CLOSE, &VFLOAT_SLIDE, &VFLOAT_LED, &VFLOAT_TIMER}, kBlocks, kHelp,
               complete, &kFunctions);
}

int vpageUnitCode(const MeasConfig &c, int code) {
  return (meastypeGetUnitCode(c, code) | meastypeGetUnitVorsatz(c, code)) & 0xFFFF;
}

int vreg16GetUnitCode(const DeviceConfig &r, int code) { return vpageUnitCode(ostraMeasConfig(r), code); }

int vfloatGetValues(DeviceConfig &r) { return vpageGetValues(r, kType, kBlocks, 2 * kRegisters); }

void vfloatVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const char *rec = vpageSampleToShow(r, kType, panel, VFLOAT_SLIDE, index, true);
  FloatSample s{};
  if (rec) {
    std::memcpy(&s, rec, sizeof s);
  } else {
    char zero[sizeof(FloatSample)] = {};
    complete(r, zero);
    std::memcpy(&s, zero, sizeof s);
  }
  RowCache &rows = rowCache(panel, s);
  const bool held = rows.tableHeld(panel, VFLOAT_TABLE);
  bool ok = true;
  for (int n = 0; n < kFloatValues; ++n)
    ok = infoToRow(rows, held, panel, s, n) && ok;
  rows.noteTable(panel, VFLOAT_TABLE, ok);
  // The stamp in the user's zone and date format, with a four-digit year.
  vpageStamp(panel, VFLOAT_DATE, VFLOAT_TIME, s.stamp, 1);
}

} // namespace qxm::ostra

int cmVFLOAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(12, panel, control, event, callbackData, eventData1, eventData2);
}
