// The flow the harmonics and harmonic-maxima pages share (see harm_page.h).
#include "harm_page.h"

#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/visu/vharm.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>

#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <iterator>
#include <utility>

namespace qxm::ostra {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kGraphId = 2; // the graph is the first control of both bar-graph tabs
constexpr int kActionSampleEnd = 9;

int tabPanel(const DeviceConfig &r, const HarmPage &p, int graph) { return harmPanel(r, p.tabs[graph].slot); }

ov::HarmCursorTab cursorTab(const DeviceConfig &r, const HarmPage &p, int graph) {
  const HarmTab &t = p.tabs[graph];
  return {tabPanel(r, p, graph), *t.graph, {*t.value[0], *t.value[1], *t.value[2], *t.order}};
}

int slideValue(const DeviceConfig &r, const HarmPage &p) {
  int index = -1;
  GetCtrlVal(harmPanel(r, p.frameSlot), *p.slide, &index);
  return index;
}

} // namespace

int harmPanel(const DeviceConfig &r, int slot) { return r.panels[static_cast<std::size_t>(slot)]; }

int harmStartValues(DeviceConfig &r, const HarmPage &p) {
  if (const int rc = vpageReadStart(r, {cmeasReadData}); rc < 0)
    return rc;
  harmVisibleCursor(r, p, 0, 1);
  r.visuPages.asyncFlags[p.type] = 0;
  r.visuPages.*p.cursorGraph = -1;
  if (p.started)
    p.started(r);
  if (!visuHistory(r, p.type)->start())
    return QXM_ERR_NO_MEMORY;
  return p.getValues(r);
}

int harmUpdateLanguage(DeviceConfig &r, const HarmPage &p) {
  const int panel = harmPanel(r, p.frameSlot), vals = harmPanel(r, p.valsSlot);
  if (panel <= 0 || vals <= 0)
    return 0;
  fw::languageUpdatePanel(panel, p.language.data(), static_cast<int>(p.language.size()));
  fw::languageUpdatePanel(vals, p.valsLanguage.data(), static_cast<int>(p.valsLanguage.size()));
  p.updateTitle(r);
  configUpdateTab(panel, *p.tab, 0, LW(609), 1, nullptr);
  configUpdateTab(panel, *p.tab, 1, LW(364), 1, nullptr);
  configUpdateTab(panel, *p.tab, 2, LW(365), 1, nullptr);
  return vals;
}

void harmFactorDescriptions(int vals, const HarmPage &p) {
  static constexpr const char *kFactors[4] = {"UR2/UR1", "U0/UR1", "IR2/IR1", "I0/IR1"};
  for (int k = 0; k < 4; ++k)
    vharmSetFactorDescription(vals, *p.factors[k], kFactors[k]);
}

const char *harmSampleToShow(DeviceConfig &r, const HarmPage &p, int index) {
  if (!harmBuilt(r, p))
    return nullptr;
  p.updateTitle(r);
  return vpageSampleToShow(r, p.type, harmPanel(r, p.frameSlot), *p.slide, index);
}

bool harmBuilt(const DeviceConfig &r, const HarmPage &p) {
  return harmPanel(r, p.frameSlot) > 0 && harmPanel(r, p.valsSlot) > 0 && tabPanel(r, p, 0) > 0 &&
         tabPanel(r, p, 1) > 0;
}

void harmVisibleCursor(const DeviceConfig &r, const HarmPage &p, int visible, int park) {
  if (tabPanel(r, p, 0) <= 0 || tabPanel(r, p, 1) <= 0)
    return;
  ov::vharmVisibleCursor(cursorTab(r, p, 0), cursorTab(r, p, 1), visible, park);
}

void harmInitPanel(DeviceConfig &r, const HarmPage &p) {
  vpageBuildPanel(r, p.type, p.build, true);
  const int panel = harmPanel(r, p.frameSlot);
  if (panel <= 0)
    return;
  // The tab pages' handles are taken again on every call.
  const int slots[3] = {p.valsSlot, p.tabs[0].slot, p.tabs[1].slot};
  for (int index = 0; index < 3; ++index) {
    int page = -1;
    if (GetPanelHandleFromTabPage(panel, *p.tab, index, &page) < 0)
      page = -1;
    r.panels[static_cast<std::size_t>(slots[index])] = page;
    if (page > 0)
      SetPanelAttribute(page, ATTR_CALLBACK_DATA, &r);
  }
}

void harmDisplayPanel(DeviceConfig &r, const HarmPage &p) {
  harmInitPanel(r, p);
  const int panel = harmPanel(r, p.frameSlot);
  if (panel <= 0)
    return;
  p.updateLanguage(r);
  fw::cviAdjustPanelToParent(panel, 0);
  fw::cviSetDebugTimerInterval(panel, *p.timer, p.interval);
  p.visuToPanel(r, -1);
  DisplayPanel(panel);
}

void harmDrawTab(const DeviceConfig &r, const HarmPage &p, int graph, const std::uint16_t rows[6][visu::kHarmRowWords],
                 unsigned lineMask) {
  const HarmTab &t = p.tabs[graph];
  ov::vharmDrawGraph({tabPanel(r, p, graph), *t.graph, *t.ring, {*t.colour[0], *t.colour[1], *t.colour[2]}},
                     rows + 3 * graph, lineMask >> (3 * graph));
}

void harmGetCursorPosition(DeviceConfig &r, const HarmPage &p, int graph) {
  if (!harmBuilt(r, p) || graph < 0 || graph > 1)
    return;
  r.visuPages.*p.cursorGraph = graph;
  const int order = ov::vharmSnapCursor(tabPanel(r, p, graph), *p.tabs[graph].graph);
  const char *record = vpageSampleToShow(r, p.type, harmPanel(r, p.frameSlot), *p.slide, slideValue(r, p));
  if (!record)
    return;
  std::uint16_t rows[6][ov::kHarmRowWords];
  std::memcpy(rows, record + p.rowsOffset, sizeof rows);
  ov::vharmShowOrder(cursorTab(r, p, 0), cursorTab(r, p, 1), order, rows);
}

void harmRefreshCursor(DeviceConfig &r, const HarmPage &p) {
  const int graph = r.visuPages.*p.cursorGraph;
  if (graph == 0 || graph == 1)
    harmGetCursorPosition(r, p, graph);
}

int harmGetValues(DeviceConfig &r, const HarmPage &p, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                  bool &reading) {
  if (fw::cviHasAsyncImport())
    return visuGetValuesAsync(r, p.type);
  const int before = visuHistory(r, p.type)->count();
  reading = true;
  const int rc = vpageReadSample(r, p.type, blocks, imageBytes);
  reading = false;
  if (rc < 0 || visuHistory(r, p.type)->count() == before)
    return rc;
  fw::cviErrorMessage(kActionSampleEnd, devGeraeteID, utilsGetCurrentDeviceAddr(r), 0);
  return rc;
}

void harmMoveRows(std::uint16_t rows[6][ov::kHarmRowWords]) {
  std::uint16_t words[ov::kHarmWords];
  std::memcpy(words, rows, sizeof words);
  ov::vharmMoveHarmonics(words, rows);
}

DeviceConfig *harmRecordOf(int panel, void *callbackData) {
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  return static_cast<DeviceConfig *>(callbackData);
}

int harmValsCallback(const HarmPage &p, int panel, int control, int event, void *callbackData, int eventData1,
                     int eventData2, bool (*isHelp)(int control), int helpId) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = harmRecordOf(panel, callbackData);
  if (!r)
    return 0;
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS)
    fw::cviNotifyIfMouseClicked(devGeraeteID, utilsGetCurrentDeviceAddr(*r), qxm_param_type(QXM_PARAM_MEASURED, p.type),
                                event);
  return isHelp(control) ? fw::HelpEvent(event, eventData1, eventData2, helpId) : 0;
}

int harmTabCallback(const HarmPage &p, int graph, int panel, int control, int event, void *callbackData, int eventData1,
                    int eventData2) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = harmRecordOf(panel, callbackData);
  if (!r || !harmBuilt(*r, p))
    return 0;
  const HarmTab &t = p.tabs[graph];
  // As every control callback: the host learns of the click, and an event from a panel the
  // record does not hold is shown as a programming fault (its message box runs a loop).
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS)
    fw::cviNotifyIfMouseClicked(devGeraeteID, utilsGetCurrentDeviceAddr(*r), qxm_param_type(QXM_PARAM_MEASURED, p.type),
                                event);
  const RecordHandle h = ostraHandleOf(r);
  static constexpr const char *kNames[2][2] = {{"cmVHARMU", "cmVHARMI"}, {"cmVHMAXU", "cmVHMAXI"}};
  VerifyPanel(*r, panel, harmPanel(*r, t.slot), kNames[p.type == 3 ? 0 : 1][graph == 0 ? 0 : 1]);
  if (!(r = ostraResolve(h)))
    return 0;
  for (int *c : t.helpControls)
    if (c && *c == control) {
      if (fw::HelpEvent(event, eventData1, eventData2, t.help))
        return 1;
      break;
    }
  if (event == EVENT_VAL_CHANGED || event == EVENT_LEFT_CLICK) {
    if (control == kGraphId)
      harmGetCursorPosition(*r, p, graph);
    else
      harmVisibleCursor(*r, p, 0, 1);
  }
  // A ring or colour changed: the sample on show is drawn again.
  if (event == EVENT_COMMIT && control != kGraphId && !(t.keep && *t.keep == control))
    p.visuToPanel(*r, slideValue(*r, p));
  return 0;
}

} // namespace qxm::ostra
