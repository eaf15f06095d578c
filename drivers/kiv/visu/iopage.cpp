// What the logic and I/O pages share.
#include "qxm/kiv/visu/iopage.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/simumode.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>

namespace qxm::kiv {

namespace fw = qxm::framework;

void iopageDisplay(DeviceConfig *record, int page, int timer, double interval, void (*updateLanguage)(DeviceConfig *)) {
  if (visuPanelOf(record, page) <= 0)
    visuBuildPage(record, page);
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return;
  updateLanguage(record);
  fw::cviAdjustPanelToParent(panel, -1);
  fw::cviSetDebugTimerInterval(panel, timer, interval);
  DisplayPanel(panel);
}

void iopageHide(DeviceConfig *record, int page) {
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return;
  fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  HidePanel(panel);
  // Delivery state: the panel goes, the history stays for the next display.
  if (record->notebook.slot[KIV_DISCARD_ON_HIDE] != 0)
    visuDiscardPage(record, page, 0);
}

bool iopageEndSimulation(DeviceConfig *record, int page, int simuSwitch, IoSimuMode simuMode) {
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return true;
  int on = 0;
  GetCtrlVal(panel, simuSwitch, &on);
  if (!on)
    return true;
  const RecordHandle h = kivHandleOf(record);
  simuMode(record, 0);
  return kivResolve(h) != nullptr;
}

std::optional<int> iopageWriteSimulation(DeviceConfig *&record, int page, int simuSwitch, int extra, int on) {
  const RecordHandle h = kivHandleOf(record);
  if (const int rc = vsimumodeWriteMode(record, extra); rc < 0)
    return rc;
  if (!(record = kivResolve(h)))
    return 0;
  if (const int panel = visuPanelOf(record, page); panel > 0)
    SetCtrlVal(panel, simuSwitch, on ? 1 : 0);
  return std::nullopt;
}

void iopageClose(DeviceConfig *record, int page, int simuSwitch, IoSimuMode simuMode, int closeHostWindow) {
  // A running simulation ends with the page: the device would keep forcing its outputs after
  // the program let go of it.
  if (iopageEndSimulation(record, page, simuSwitch, simuMode))
    visuDiscardPage(record, page, closeHostWindow);
}

int iopageTitle(DeviceConfig *record, int page, int word1, int word2) {
  const int panel = visuPanelOf(record, page);
  if (panel <= 0)
    return panel;
  char first[fw::kLanguageTextSize] = {}, second[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word1, first, -1, 0))
    return 0;
  char title[2 * fw::kLanguageTextSize + 4] = {};
  if (word2 && fw::cviGetLanguageString(word2, second, -1, 0))
    std::snprintf(title, sizeof title, "%s / %s", first, second);
  else
    std::snprintf(title, sizeof title, "%s", first);
  return fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetDevAddr(*record), panel,
                                    KivDescriptionText(record->p.description).c_str(), title);
}

DeviceConfig *iopageRecord(int panel, void *callbackData) {
  void *data = callbackData;
  if (!data)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
  auto *r = static_cast<DeviceConfig *>(data);
  return r && kivTable().indexOf(r) >= 0 ? r : nullptr;
}

int iopageStart(DeviceConfig *record, int page, int (*readConfig)(DeviceConfig *), void (*shown)(DeviceConfig *),
                int (*getValues)(DeviceConfig *)) {
  // The I/O pages lay nothing out beyond what shown sets.
  return visuStartPage(record, page, {readConfig, shown, nullptr, getValues});
}

void IoShownControls::apply(int panel, int mask, std::span<const IoMaskedControl> controls) {
  if (panel <= 0)
    return;
  Noted *n = &noted_.entry(panel);
  const bool fresh = n->revisions.size() != controls.size();
  if (fresh)
    n->revisions.assign(controls.size(), kUnknown);
  // The bits whose visibility the mask noted gives otherwise.
  const int moved = fresh ? -1 : n->mask ^ mask;
  n->mask = mask;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const IoMaskedControl &c = controls[i];
    std::uint64_t now = 0;
    if (!((moved >> c.bit) & 1) && GetCtrlRevision(panel, c.control, &now) >= 0 && now == n->revisions[i])
      continue;
    SetCtrlAttribute(panel, c.control, ATTR_VISIBLE, (mask >> c.bit) & 1);
    n->revisions[i] = GetCtrlRevision(panel, c.control, &now) >= 0 ? now : kUnknown;
  }
}

void IoShownControls::note(int panel, std::span<const IoMaskedControl> controls) {
  Noted *n = panel > 0 ? noted_.find(panel) : nullptr;
  if (!n || n->revisions.size() != controls.size())
    return;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    std::uint64_t now = 0;
    if (controls[i].written)
      n->revisions[i] = GetCtrlRevision(panel, controls[i].control, &now) >= 0 ? now : kUnknown;
  }
}

double iopageTimeGain(const drivercore::History &history) {
  const int count = history.count();
  if (count < 2)
    return 0.0;
  std::uint32_t first = 0, newest = 0;
  std::memcpy(&first, history.record(0), 4);
  std::memcpy(&newest, history.record(count - 1), 4);
  // The newest sample is point count - 1: the span has count - 1 steps.
  return static_cast<float>(static_cast<double>(newest) - first) / static_cast<float>(count - 1);
}

void iopageDrawTrend(int panel, int graph, const drivercore::History &history, std::span<const visu::Trace> traces,
                     visu::TraceLevel level) {
  if (!traces.empty() && traces.front().id == 0) {
    SetCtrlAttribute(panel, graph, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
    SetCtrlAttribute(panel, graph, ATTR_XAXIS_GAIN, iopageTimeGain(history));
  }
  visu::drawTraces(panel, graph, history, traces, level);
  RefreshGraph(panel, graph);
}

} // namespace qxm::kiv
