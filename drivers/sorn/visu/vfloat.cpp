// The float-list page of a Sorn device (page type 12).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vfloat.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cregister.h"
#include "qxm/sorn/panels/vfloat.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/family_pages/float_list.h>
#include <qxm/family_pages/rows_shown.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 12;
constexpr int kRequestAddr = 699; // registers 700-819
constexpr int kRegisters = 2 * kFloatListValues;
static_assert(sizeof(SornVisuState::floatAsyncImage) == 2 * kRegisters);
constexpr double kInterval = 3.0;
constexpr int kHelpId = 2246;
constexpr int kWordTitle = LW(837);
// The asynchronous reading: the window into the record's receive buffer.
std::array<visuframe::AsyncBlock, 1> asyncBlocks(DeviceConfig &r) {
  return {{{kRequestAddr, kRegisters, r.visu.floatAsyncImage, sizeof r.visu.floatAsyncImage}}};
}

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)},
    {qxm_par_type_word(QXM_PAR_FLOAT, kFloatListValues), LW(262)},
    {qxm_par_type_word(QXM_PAR_WORD, kFloatListValues), LW(635)},
    {qxm_par_type_word(QXM_PAR_WORD, kFloatListValues), LW(545)},
    {qxm_par_type_word(QXM_PAR_WORD, kFloatListMeans), LW(358)},
};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VFLOAT_DATE, -1, 0},  {core::kLangLabel, LW(54), &VFLOAT_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VFLOAT_START, -1, 0}, {core::kLangLabel, LW(81), &VFLOAT_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VFLOAT_CLOSE, -1, 0},
};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

// Each slot's code, unit and unit factor as last worked out: they follow from the slots' map
// and the record's quantity view alone, and working them out for sixty slots costs far more
// than comparing the two. The view has no padding (its size is the sum of its fields), so
// comparing its bytes compares every field, bit for bit.
static_assert(sizeof(MeasTypeView) == 2 * sizeof(int) + 7 * sizeof(float) + sizeof(core::VersionWord) +
                                          kViewPositions * (sizeof(int) + sizeof(MeasTypeView::Digital)) +
                                          kMeanListEntries * sizeof(std::uint16_t),
              "the quantity view has padding: compare its fields one by one");
static_assert(sizeof(MeasTypeView::Digital) == 3 * sizeof(std::uint16_t));
struct SlotUnits {
  bool known = false;
  MeasTypeView view;
  std::uint8_t floatMap[kFloatSlots] = {};
  std::uint16_t codes[kFloatListValues] = {};
  std::uint16_t units[kFloatListValues] = {};
  float factors[kFloatListValues] = {};
};
static_assert(kFloatSlots == kFloatListValues);
SlotUnits &slotUnits() {
  static SlotUnits slots;
  return slots;
}

// Bumped whenever the page's words are set again, so that new words under the same language
// number are not taken for the old ones.
int gWordsSerial = 0;

// The row names each panel composed last: a name follows from its code, the sample's mean list
// and the program's words alone, and composing one costs more than writing the row.
using RowNames = visuframe::PageRowNames<kFloatListValues, BuildVFLOAT>;
using RowCache = visuframe::RowNameCache<kFloatListValues>;

// The codes, units and values each panel's rows were last shown with: while the table holds
// what that show wrote, a row whose code, unit and value are those is as it was, and only the
// other rows need go through the row cache (sixty of them a tick, most of them unchanged).
using RowsShown = family_pages::RowsShown<kFloatListValues>;
RowsShown &rowsShown(int panel) {
  static qxm::visu::PanelKeys<RowsShown> shown;
  RowsShown *r = shown.find(panel);
  return r ? *r : shown.add(panel);
}

RowCache &rowCache(int panel, const SornFloatSample &s) {
  return RowNames::of(panel, fw::LanguageID, gWordsSerial, {std::as_bytes(std::span(s.means))});
}

// Row n: its cells as far as they would change (held: the table unchanged since the rows
// were last written). False when a cell could not be set.
bool infoToRow(RowCache &c, bool held, int panel, const SornFloatSample &s, int n) {
  return visuframe::floatRowToTable(c, held, panel, VFLOAT_ID_TABLE, n, s.codes[n], static_cast<double>(s.values[n]),
                                    s.units[n], [&](std::string &text) {
                                      // A slot the device gave a code naming no quantity is
                                      // named by its code, as the configuration's list names it.
                                      text = cregisterUnnamedText(s.codes[n]);
                                      if (!text.empty())
                                        return;
                                      text = "---";
                                      if (s.codes[n] != 0 && !meastypeGetMeasTypeName(s.means, s.codes[n], text))
                                        text = "---";
                                    });
}

// The sample's configuration, then the newest sample shown.
int completeAndShow(DeviceConfig &r, const char *image) {
  char *sample = nullptr;
  if (const int rc = visuAppendOrStop(r, kPage, image, 2 * kRegisters, &sample); rc < 0)
    return rc;
  visuframe::completeSample<SornFloatSample>(sample, [&](SornFloatSample &s) { vfloatCompleteSample(r, s); });
  vfloatVisuToPanel(&r, -1);
  return 0;
}

void closePage(DeviceConfig *r, int closeHostWindow) { visuDiscardPage(*r, kPage, closeHostWindow); }

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VFLOAT_ID_START, VFLOAT_ID_STOP, VFLOAT_ID_CLOSE, VFLOAT_ID_SLIDE, VFLOAT_ID_LED, VFLOAT_ID_TIMER};
  f.build = RowNames::build;
  f.displayPanel = vfloatDisplayPanel;
  f.hidePanel = vfloatHidePanel;
  f.close = closePage;
  f.visuToPanel = vfloatVisuToPanel;
  f.startValues = vfloatStartValues;
  f.getValues = vfloatGetValues;
  f.help = vfloatHelp;
  f.updateTitle = vfloatUpdateTitle;
  f.updateLanguage = vfloatUpdateLanguage;
  // The float list prints no sample count after its ticks.
  f.printCount = false;
  return f;
}();

} // namespace

const SornPageFunctions &vfloatFunctions() { return kFunctions; }
std::span<const ParInfo> vfloatParamInfo() { return kParamInfo; }

void vfloatDisplayPanel(DeviceConfig *r) { visuShowPage(*r, kPage, kInterval); }

void vfloatHidePanel(DeviceConfig *r) { visuHidePage(r, kPage); }

int vfloatStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  // A changed fitting is read as a whole first, as the I/O pages do: the device information
  // alone would bring the new modules into the record under the old modules' blocks and
  // controls, and the next write sent those blocks as the new modules' own.
  const int rc = visuStartRead(r, {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, cdevinfoReadData,
                                   visuReadMeasurement, cfloatReadData});
  if (!r || rc < 0)
    return rc;
  cfloatSetConfigToPanel(*r);
  drivercore::History *h = visuHistory(*r, kPage);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return vfloatGetValues(r);
}

int vfloatGetValues(DeviceConfig *r) {
  if (fw::cviHasAsyncImport()) {
    // A request still pending: this tick asks nothing more.
    const int rc = visuframe::asyncRequest(r->visu.asyncFlags[kPage], devGeraeteID, visuParamType(kPage),
                                           utilsGetDevAddr(*r), asyncBlocks(*r));
    return rc < 0 ? rc : 0;
  }
  char image[2 * kRegisters] = {};
  const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*r), QXM_COM_HOLDING, kRequestAddr, kRegisters, image);
  // The bus busy with another transfer: no sample this time, and no error.
  if (rc == QXM_ERR_BUS_BLOCKED)
    return 0;
  if (rc < 0)
    return rc;
  return completeAndShow(*r, image);
}

int vfloatAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  if (visuframe::asyncAnswer(r.visu.asyncFlags[kPage], asyncBlocks(r), addr, count, buffer, error) <= 0)
    return 0;
  const int rc = completeAndShow(r, r.visu.floatAsyncImage);
  if (rc < 0)
    visuReport(r, visuframe::kActionReading, rc);
  return 0;
}

void vfloatCompleteSample(const DeviceConfig &r, SornFloatSample &s) {
  // The record's quantity view, once for all values: nothing here changes the record.
  const MeasTypeView view = meastypeView(r);
  SlotUnits &slots = slotUnits();
  if (!slots.known || std::memcmp(&slots.view, &view, sizeof view) != 0 ||
      std::memcmp(slots.floatMap, r.p.floatMap.floatMap, sizeof slots.floatMap) != 0) {
    for (int n = 0; n < kFloatListValues; ++n) {
      const int code = cregisterGetMeasType(r, n);
      // Neither an unused slot nor one whose code names no quantity has a unit.
      const int unit = code && cregisterUnnamedText(code).empty() ? cfloatGetUnitCode(view, code) : 0;
      slots.codes[n] = static_cast<std::uint16_t>(code);
      slots.units[n] = static_cast<std::uint16_t>(unit);
      slots.factors[n] = fw::unitGetFactor(unit);
    }
    slots.view = view;
    std::memcpy(slots.floatMap, r.p.floatMap.floatMap, sizeof slots.floatMap);
    slots.known = true;
  }
  std::memcpy(s.codes, slots.codes, sizeof s.codes);
  std::memcpy(s.units, slots.units, sizeof s.units);
  for (int n = 0; n < kFloatListValues; ++n)
    if (const float factor = slots.factors[n]; factor != 0.0f)
      s.values[n] = s.values[n] / factor;
  for (int e = 0; e < kFloatListMeans; ++e)
    s.means[e] = r.p.mean.meanType[e];
}

void vfloatVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const auto [h, count, shown] = visuSlideTo(*r, kPage, panel, VFLOAT_ID_SLIDE, index);
  SornFloatSample s{};
  if (count > 0) {
    std::memcpy(&s, h->record(shown), sizeof s);
  } else {
    // Nothing read yet: the configuration as the record has it, values 0.
    SetCtrlVal(panel, VFLOAT_ID_SLIDE, 0);
    vfloatCompleteSample(*r, s);
  }
  RowCache &rows = rowCache(panel, s);
  const bool held = rows.tableHeld(panel, VFLOAT_ID_TABLE);
  const bool ok = family_pages::showChangedRows(rowsShown(panel), held, s.codes, s.units, s.values,
                                                [&](int n) { return infoToRow(rows, held, panel, s, n); });
  // Setting the table's mode moves its revision even where it holds the mode already: set
  // before the revision is noted, so that the next show still finds the table held. A table
  // held since then still holds the mode.
  if (!held)
    SetCtrlAttribute(panel, VFLOAT_ID_TABLE, ATTR_TABLE_FILL_OPTION, 0);
  rows.noteTable(panel, VFLOAT_ID_TABLE, ok);
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VFLOAT_ID_DATE, VFLOAT_ID_TIME, s.stamp, 1);
}

int vfloatHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    for (int c : {VFLOAT_ID_DATE, VFLOAT_ID_TIME, VFLOAT_ID_START, VFLOAT_ID_STOP, VFLOAT_ID_CLOSE, VFLOAT_ID_TABLE})
      if (control == c)
        return true;
    return false;
  });
}

int vfloatUpdateTitle(DeviceConfig *r) { return visuUpdatePageTitle(*r, kPage, kWordTitle); }

void vfloatUpdateLanguage(DeviceConfig *r) {
  // With the words the list's column titles change and its rows' names are composed again.
  visuUpdatePageLanguage(
      r, kPage, gLanguage,
      [](DeviceConfig *record) {
        ++gWordsSerial;
        family_pages::floatListColumnTitles(panelOf(record), VFLOAT_ID_TABLE);
        return vfloatUpdateTitle(record);
      },
      vfloatVisuToPanel);
}

int cmVFLOAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
