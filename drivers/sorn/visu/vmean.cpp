// The mean-values page of a Sorn device (page type 6).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vmean.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cmean.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cregister.h"
#include "qxm/sorn/panels/vmean.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"
#include "qxm/sorn/visu/vsample.h"

#include <qxm/visu/applied.h>
#include <qxm/visu/shown_revisions.h>
#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/visu_frame/frame.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 6;
constexpr int kRequestAddr = 899; // registers 900-963
constexpr int kRegisters = 4 * kMeanValues;
constexpr double kInterval = 5.0;
constexpr int kHelpId = 2236;
constexpr int kWordTitle = LW(358);

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)},        {qxm_par_type_word(QXM_PAR_FLOAT, kMeanValues), LW(358)},
    {qxm_par_type_word(QXM_PAR_FLOAT, kMeanValues), LW(577)}, {qxm_par_type_word(QXM_PAR_WORD, kMeanValues), LW(545)},
    {qxm_par_type_word(QXM_PAR_WORD, kMeanValues), LW(635)},
};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAN_DATE, -1, 0},      {core::kLangLabel, LW(54), &VMEAN_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAN_START, -1, 0},     {core::kLangLabel, LW(81), &VMEAN_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAN_CLOSE, -1, 0},     {core::kLangValue, LW(545), &VMEAN_STRMEAS, 12, 0},
    {core::kLangValue, LW(577), &VMEAN_STRTREND, -1, 0}, {core::kLangValue, LW(357), &VMEAN_STRLAST, -1, 0},
};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

void complete(const DeviceConfig &r, char *sample) {
  visuframe::completeSample<SornMeanSample>(sample, [&](SornMeanSample &s) { vmeanCalcAdditionalValues(r, s); });
}

int show(DeviceConfig *r, int index) {
  vmeanVisuToPanel(r, index);
  return 0;
}

const SampleBlock kBlock{kPage,        kRequestAddr, kRegisters, [](DeviceConfig &r) { return r.visu.meanAsyncImage; },
                         VMEAN_ID_LED, complete,     show};

void closePage(DeviceConfig *r, int closeHostWindow) { visuDiscardPage(*r, kPage, closeHostWindow); }

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VMEAN_ID_START, VMEAN_ID_STOP, VMEAN_ID_CLOSE, VMEAN_ID_SLIDE, VMEAN_ID_LED, VMEAN_ID_TIMER};
  f.build = BuildVMEAN;
  f.displayPanel = vmeanDisplayPanel;
  f.hidePanel = vmeanHidePanel;
  f.close = closePage;
  f.visuToPanel = vmeanVisuToPanel;
  f.startValues = vmeanStartValues;
  f.getValues = vmeanGetValues;
  f.help = vmeanHelp;
  f.updateTitle = vmeanUpdateTitle;
  f.updateLanguage = vmeanUpdateLanguage;
  return f;
}();

} // namespace

const SornPageFunctions &vmeanFunctions() { return kFunctions; }
std::span<const ParInfo> vmeanParamInfo() { return kParamInfo; }

namespace {
// The row controls, looked up by their names once: the tick and every event use them.
const std::array<VmeanRow, kVmeanRows> &rows() {
  static const auto rows = [] {
    std::array<VmeanRow, kVmeanRows> a{};
    for (int k = 0; k < kVmeanRows; ++k)
      a[static_cast<std::size_t>(k)] = vmeanRow(k + 1);
    return a;
  }();
  return rows;
}
const VmeanRow &rowOf(int n) { return rows()[static_cast<std::size_t>(n - 1)]; }
// What the rows' unit and symbol texts were written from: the sample's codes and units, what
// the symbol of a mean or I/O meter code is looked up in (the record's mean list, the digital
// modules' unit codes) and the character set the texts were given.
struct RowTextsKey {
  std::array<std::uint16_t, kMeanValues> codes{}, units{};
  std::array<std::uint16_t, kMeanListEntries> meanList{};
  std::array<std::uint16_t, kViewPositions> ioUnits{};
  int charset = 0;
  bool operator==(const RowTextsKey &) const = default;
};
qxm::visu::AppliedKeys<RowTextsKey> &shownRowTexts() {
  static qxm::visu::AppliedKeys<RowTextsKey> keys;
  return keys;
}
// The panel's content revision when the page's last show ended: a control with a later one was changed
// by something else since (other code, the user, a start), and the rows are then set afresh,
// their decimals as the page's display gives them. The reading's lamp and the sample slide are
// left out: the reading itself moves them between shows.
qxm::visu::ShownRevisions &shownUpTo() {
  static qxm::visu::ShownRevisions revisions;
  return revisions;
}

bool changedSinceShown(int panel) { return shownUpTo().changedSince(panel, {VMEAN_ID_LED, VMEAN_ID_SLIDE}); }

void noteShown(int panel) { shownUpTo().noted(panel); }
RowTextsKey rowTextsKey(const DeviceConfig &r, const SornMeanSample &s) {
  RowTextsKey k;
  std::copy(std::begin(s.codes), std::end(s.codes), k.codes.begin());
  std::copy(std::begin(s.units), std::end(s.units), k.units.begin());
  std::copy(std::begin(r.p.mean.meanType), std::end(r.p.mean.meanType), k.meanList.begin());
  for (int p = 0; p < kViewPositions; ++p)
    k.ioUnits[static_cast<std::size_t>(p)] = r.p.io[p].digital.unitCode;
  k.charset = fw::GetCharacterSetID();
  return k;
}
} // namespace

void vmeanDisplayPanel(DeviceConfig *r) {
  if (panelOf(r) <= 0)
    visuBuildPage(*r, kPage);
  vmeanSetPrecision(r);
  visuShowPage(*r, kPage, kInterval);
}

void vmeanHidePanel(DeviceConfig *r) { visuDiscardPage(*r, kPage, 1); }

void vmeanSetPrecision(DeviceConfig *r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  for (int n = 1; n <= kVmeanRows; ++n) {
    const VmeanRow &row = rowOf(n);
    SetCtrlAttribute(panel, *row.trend, ATTR_PRECISION, 3);
    SetCtrlAttribute(panel, *row.last, ATTR_PRECISION, 3);
  }
}

int vmeanStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  const int rc = visuStartRead(r, {cdevinfoReadFirmwareVersions, visuReadMeasurement, cmeanReadData});
  if (!r || rc < 0)
    return rc;
  cmeanSetConfigToPanel(*r);
  drivercore::History *h = visuHistory(*r, kPage);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return vmeanGetValues(r);
}

int vmeanGetValues(DeviceConfig *r) { return vsampleGetValues(*r, kBlock); }

int vmeanAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  return vsampleAsyncAnswer(r, kBlock, addr, count, buffer, error);
}

namespace {
// Every byte of the view is a member's: two views alike byte for byte are the same view.
static_assert(sizeof(MeasTypeView) == 152, "a member added to the view: check that it leaves no padding");

// The rows' unit codes and their factors, worked out from the record's quantity view (which
// holds the mean list the codes come from). A running page's record keeps its view from sample
// to sample; the sixteen look-ups through it are made again only when it changed.
struct RowUnits {
  bool known = false;
  MeasTypeView view;
  std::array<int, kMeanValues> units{};
  std::array<float, kMeanValues> factors{};
};
const RowUnits &rowUnits(const DeviceConfig &r) {
  static RowUnits held;
  const MeasTypeView view = meastypeView(r);
  if (held.known && std::memcmp(&held.view, &view, sizeof view) == 0)
    return held;
  held.known = true;
  held.view = view;
  for (int n = 0; n < kMeanValues; ++n) {
    const auto k = static_cast<std::size_t>(n);
    held.units[k] = cfloatGetUnitCode(view, view.meanList[n]);
    held.factors[k] = fw::unitGetFactor(held.units[k]);
  }
  return held;
}
} // namespace

void vmeanCalcAdditionalValues(const DeviceConfig &r, SornMeanSample &s) {
  const RowUnits &u = rowUnits(r);
  for (int n = 0; n < kMeanValues; ++n) {
    const auto k = static_cast<std::size_t>(n);
    s.codes[n] = u.view.meanList[n];
    s.units[n] = static_cast<std::uint16_t>(u.units[k]);
    const float f = u.factors[k];
    if (f > 0 || std::isnan(f)) {
      s.last[n] /= f;
      s.trend[n] /= f;
    }
  }
}

void vmeanVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  // Asked before the page itself writes anything.
  const bool changed = changedSinceShown(panel);
  vmeanUpdateTitle(r);
  drivercore::History *h = visuHistory(*r, kPage);
  const int n = h ? h->count() : 0;
  const int shown = index >= 0 && index < n ? index : n - 1;
  SetCtrlAttribute(panel, VMEAN_SLIDE, ATTR_MAX_VALUE, n - 1);
  SetCtrlVal(panel, VMEAN_SLIDE, shown);
  if (n == 0)
    return;
  SornMeanSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  if (changed) {
    shownRowTexts().forget(panel);
    vmeanSetPrecision(r);
  }
  const std::array<VmeanRow, kVmeanRows> &all = rows();
  for (int k = 0; k < kMeanValues; ++k) {
    const VmeanRow &row = all[static_cast<std::size_t>(k)];
    SetCtrlVal(panel, *row.trend, static_cast<double>(s.trend[k]));
    SetCtrlVal(panel, *row.last, static_cast<double>(s.last[k]));
  }
  // Thirty-two texts looked up and compared on every tick, the same as long as the list is.
  if (shownRowTexts().take(panel, rowTextsKey(*r, s))) {
    const MeasTypeView view = meastypeView(*r);
    bool written = true;
    for (int k = 0; k < kMeanValues; ++k) {
      const VmeanRow &row = rowOf(k + 1);
      // The unit texts made once, as fw::unitString writes them.
      written &=
          qxm::visu::TextToControl(panel, *row.unit, visuframe::cachedUnitText<fw::unitText>(s.units[k]).c_str()) >= 0;
      std::string symbol = "---";
      if (s.codes[k] == 0 || !meastypeGetTypeStr(view, s.codes[k], symbol))
        symbol = "---";
      written &= qxm::visu::TextToControl(panel, *row.m, symbol.c_str()) >= 0;
    }
    if (!written)
      shownRowTexts().forget(panel);
  }
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VMEAN_DATE, VMEAN_TIME, s.stamp, 1);
  noteShown(panel);
}

int vmeanHelp(int event, int eventData1, int eventData2, int control) {
  return visuHelp(event, eventData1, eventData2, kHelpId, [control] {
    bool listed = false;
    for (int c : {VMEAN_DATE, VMEAN_TIME, VMEAN_START, VMEAN_STOP, VMEAN_CLOSE, VMEAN_SLIDE})
      listed = listed || control == c;
    for (int n = 1; n <= kVmeanRows && !listed; ++n) {
      const VmeanRow &row = rowOf(n);
      listed = control == *row.trend || control == *row.last;
    }
    return listed;
  });
}

int vmeanUpdateTitle(DeviceConfig *r) { return vsampleUpdateTitle(r, kPage, kWordTitle); }

void vmeanUpdateLanguage(DeviceConfig *r) { visuUpdatePageLanguage(r, kPage, gLanguage, vmeanUpdateTitle); }

int cmVMEAN(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
