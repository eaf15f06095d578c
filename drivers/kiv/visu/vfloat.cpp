// The free-values page of a Kiv device.
#include "qxm/kiv/visu/vfloat.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/cmodb.h"
#include "qxm/kiv/panels/vfloat.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/held_params.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/family_pages/float_list.h>
#include <qxm/family_pages/rows_shown.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>

#include <array>
#include <optional>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 12;
constexpr int kRequestAddr = 5999; // registers 6000-6119 on the wire
constexpr int kRegisters = 2 * kFloatValues;
static_assert(sizeof(KivVisuState::floatAsyncImage) == 2 * kRegisters);
constexpr int kActionSampleBegin = 8, kActionSampleEnd = 9;
constexpr double kInterval = 3.0;
constexpr int kHelpId = 1692;
constexpr int kWordTitle = LW(837);

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VFLOAT_DATE, -1, 0},  {core::kLangLabel, LW(54), &VFLOAT_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VFLOAT_START, -1, 0}, {core::kLangLabel, LW(81), &VFLOAT_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VFLOAT_CLOSE, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

// Bumped whenever the page's words are set again, so that new words under the same language
// number are not taken for the old ones.
int gWordsSerial = 0;

// The row names each panel composed last.
using RowNames = visuframe::PageRowNames<kFloatValues, BuildVFLOAT>;
using RowCache = visuframe::RowNameCache<kFloatValues>;

RowCache &rowCache(int panel, const KivFloatSample &s) {
  return RowNames::of(panel, fw::LanguageID, gWordsSerial,
                      {std::as_bytes(std::span(s.mean1)), std::as_bytes(std::span(s.mean2))});
}

// The codes, units and values each panel's rows were last handed to the row cache with.
using RowsGiven = family_pages::RowsShown<kFloatValues>;
RowsGiven &rowsGiven(int panel) {
  static visu::PanelKeys<RowsGiven> keys;
  return keys.entry(panel);
}

// Row n: its cells as far as they would change (held: the table unchanged since the rows
// were last written). False when a cell could not be set.
bool infoToRow(RowCache &c, bool held, int panel, const KivFloatSample &s, int n) {
  return visuframe::floatRowToTable(
      c, held, panel, VFLOAT_TABLE, n, s.codes[n], static_cast<double>(s.values[n]), s.units[n],
      [&](std::string &text) { text = cmeasGetFullTypeName(s.codes[n], s.mean1, s.mean2, 1); });
}

// A new sample from the 240 bytes read: header, values, then the configuration.
int appendSample(DeviceConfig *r, const char *image) {
  visuReport(r, kActionSampleBegin, 0);
  char *sample = nullptr;
  const int rc = visuAppendSample(r, kPage, &sample);
  if (rc < 0) {
    // No room for one more sample: what was recorded stays, the page stops.
    visuSetRunning(r, kPage, false);
    visuReport(r, kActionSampleEnd, 0);
    return rc;
  }
  std::memcpy(sample + kSampleHeaderBytes, image, 2 * kRegisters);
  visuReport(r, kActionSampleEnd, 0);
  visuframe::completeSample<KivFloatSample>(sample, [&](KivFloatSample &s) { vfloatCopyConfigData(r, s); });
  vfloatVisuToPanel(r, -1);
  return 0;
}

void visibleControls(DeviceConfig *, int) {}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VFLOAT_ID_START, VFLOAT_ID_STOP, VFLOAT_ID_CLOSE, VFLOAT_ID_SLIDE, VFLOAT_ID_LED, VFLOAT_ID_TIMER};
  // A start that found a changed fitting read the set as a whole: the page is shown again and
  // started once more.
  f.deferredRestart = true;
  f.build = RowNames::build;
  f.displayPanel = vfloatDisplayPanel;
  f.hidePanel = vfloatHidePanel;
  f.close = vfloatClose;
  f.visuToPanel = vfloatVisuToPanel;
  f.startValues = vfloatStartValues;
  f.getValues = vfloatGetValues;
  f.help = vfloatHelp;
  f.updateTitle = vfloatUpdateTitle;
  f.updateLanguage = vfloatUpdateLanguage;
  f.visibleControls = visibleControls;
  return f;
}();

} // namespace

const KivPageFunctions &vfloatFunctions() { return kFunctions; }

void vfloatInitPanel(DeviceConfig *record) {
  if (panelOf(record) <= 0)
    visuBuildPage(record, kPage);
}

void vfloatDisplayPanel(DeviceConfig *record) {
  vfloatInitPanel(record);
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  vfloatUpdateLanguage(record);
  fw::cviAdjustPanelToParent(panel, -1);
  // The interval only; whether the page reads stays as it was.
  fw::cviSetDebugTimerInterval(panel, VFLOAT_TIMER, kInterval);
  vfloatVisuToPanel(record, -1);
  DisplayPanel(panel);
}

void vfloatHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

void vfloatClose(DeviceConfig *record, int closeHostWindow) { visuDiscardPage(record, kPage, closeHostWindow); }

bool vfloatAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vfloatStartValues(DeviceConfig *record) {
  // A changed fitting is read as a whole (the start answers -30 then); the device information
  // alone would bring the new modules under the old modules' blocks. The versions, the device
  // information, the measurement and mean blocks and the map (read only where the versions
  // give a Modbus image) come into the record together or not at all.
  const auto read = [](DeviceConfig *r) {
    return cdevinfoReadForStart(
        r, {cdevinfoReadFirmwareVersions, cdevinfoReadData, cmeasReadData, cmeanReadData, cfloatReadData}, true);
  };
  return visuStartPage(record, kPage, {read, cfloatSetConfigToPanel, nullptr, vfloatGetValues});
}

int vfloatGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vfloatGetValuesAsync(record);
  char image[2 * kRegisters] = {};
  // The read waits for its answer in an event loop, where the user may remove the device.
  const RecordHandle h = kivHandleOf(record);
  const int rc =
      fw::cviGetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_HOLDING, kRequestAddr, kRegisters, image);
  if (const std::optional<int> end = visuReadEnd(rc, h, record))
    return *end;
  return appendSample(record, image);
}

namespace {
// The asynchronous reading: the window into the record's receive buffer.
std::array<visuframe::AsyncBlock, 1> asyncBlocks(DeviceConfig *record) {
  return {{{kRequestAddr, kRegisters, record->visu.floatAsyncImage, sizeof record->visu.floatAsyncImage}}};
}
} // namespace

int vfloatGetValuesAsync(DeviceConfig *record) {
  const int rc = visuframe::asyncRequest(record->visu.asyncFlags[kPage], devGeraeteID, visuParamType(kPage),
                                         utilsGetDevAddr(*record), asyncBlocks(record));
  return rc < 0 ? rc : 0;
}

int vfloatAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  if (visuframe::asyncAnswer(record->visu.asyncFlags[kPage], asyncBlocks(record), addr, count, buffer, error) <= 0)
    return 0;
  const int rc = appendSample(record, record->visu.floatAsyncImage);
  if (rc < 0)
    visuReport(record, kVisuActionReading, rc);
  return 0;
}

namespace {
int unitCodeIn(const KivMeasTypeView &view, const DeviceConfig *record, int code) {
  const int type = code >> 8 & 0xFF, offset = code & 0xFF;
  const int unit = cmeasGetUnitCode(view, type, offset);
  return (unit + cmeasGetUnitVorsatz(record, type, offset)) & 0xFFFF;
}
} // namespace

int vfloatGetUnitCode(const DeviceConfig *record, int code) { return unitCodeIn(meastypeView(*record), record, code); }

namespace {
// The rows' codes, units and factors and the mean words follow the record's parameters alone
// (the window's words, the measurement and mean blocks, the fitting, the modules' channels):
// worked out again only when the parameters differ, byte for byte, from those they were last
// worked out from, as working out 60 rows' units on every reading cost more than showing them.
struct FloatRowWords {
  HeldParams params;
  std::uint16_t codes[kFloatValues] = {}, units[kFloatValues] = {};
  float factors[kFloatValues] = {};
  std::uint16_t mean1[12] = {}, mean2[12] = {};
};
const FloatRowWords &floatRowWords(const DeviceConfig &record) {
  thread_local FloatRowWords rows;
  if (!rows.params.changed(record.p))
    return rows;
  // One view for all rows, and a row naming the quantity of the row before (the empty rows
  // that end a window, mostly) takes its unit and factor.
  const KivMeasTypeView view = meastypeView(record);
  int lastCode = -1, unit = 0;
  float factor = 0.0f;
  for (int n = 0; n < kFloatValues; ++n) {
    const std::uint16_t code = record.p.floats.words[n];
    if (code != lastCode) {
      unit = unitCodeIn(view, &record, code);
      factor = fw::unitGetFactor(unit);
      lastCode = code;
    }
    rows.codes[n] = code;
    rows.units[n] = static_cast<std::uint16_t>(unit);
    rows.factors[n] = factor;
  }
  for (int e = 0; e < 12; ++e) {
    const KivMeanGroup &g1 = record.p.mean.group[0], &g2 = record.p.mean.group[1];
    rows.mean1[e] = static_cast<std::uint16_t>(g1.type[e] << 8 | (g1.offset[e] & 0xFF));
    rows.mean2[e] = static_cast<std::uint16_t>(g2.type[e] << 8 | (g2.offset[e] & 0xFF));
  }
  return rows;
}
} // namespace

void vfloatCopyConfigData(const DeviceConfig *record, KivFloatSample &s) {
  const FloatRowWords &rows = floatRowWords(*record);
  std::memcpy(s.codes, rows.codes, sizeof s.codes);
  std::memcpy(s.units, rows.units, sizeof s.units);
  for (int n = 0; n < kFloatValues; ++n)
    if (const float factor = rows.factors[n]; factor != 0.0f)
      s.values[n] = s.values[n] / factor;
  std::memcpy(s.mean1, rows.mean1, sizeof s.mean1);
  std::memcpy(s.mean2, rows.mean2, sizeof s.mean2);
}

void vfloatVisuToPanel(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  KivFloatSample s; // filled whole below
  SetCtrlAttribute(panel, VFLOAT_SLIDE, ATTR_MAX_VALUE, count > 0 ? count - 1 : 0);
  if (count > 0) {
    const int shown = index < 0 || index >= count ? count - 1 : index;
    SetCtrlVal(panel, VFLOAT_SLIDE, shown);
    std::memcpy(&s, h->record(shown), sizeof s);
  } else {
    // Nothing read yet: the configuration as the record has it.
    SetCtrlVal(panel, VFLOAT_SLIDE, 0);
    s = KivFloatSample{};
    vfloatCopyConfigData(record, s);
  }
  RowCache &rows = rowCache(panel, s);
  const bool held = rows.tableHeld(panel, VFLOAT_TABLE);
  // While the table holds what the last show wrote (and the row cache what it was told then),
  // a row of the same code, value and unit would write nothing: it is passed by before the
  // row cache is asked.
  const bool ok = family_pages::showChangedRows(rowsGiven(panel), held, s.codes, s.units, s.values,
                                                [&](int n) { return infoToRow(rows, held, panel, s, n); });
  rows.noteTable(panel, VFLOAT_TABLE, ok);
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VFLOAT_DATE, VFLOAT_TIME, s.stamp, 1);
}

int vfloatHelp(int event, int eventData1, int eventData2, int control) {
  for (int c : {VFLOAT_ID_DATE, VFLOAT_ID_TIME, VFLOAT_ID_START, VFLOAT_ID_STOP, VFLOAT_ID_CLOSE, VFLOAT_ID_TABLE})
    if (control == c)
      return fw::HelpEvent(event, eventData1, eventData2, kHelpId);
  return 0;
}

int vfloatUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, kWordTitle); }

void vfloatUpdateLanguage(DeviceConfig *record) {
  // With the words the list's column titles change and its rows' names are composed again.
  visuSetPageLanguage(
      record, kPage, gLanguage,
      [](DeviceConfig *r) {
        ++gWordsSerial;
        family_pages::floatListColumnTitles(panelOf(r), VFLOAT_TABLE);
        return vfloatUpdateTitle(r);
      },
      vfloatVisuToPanel);
}

int cmVFLOAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
