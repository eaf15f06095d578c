// The harmonic-maxima page of a Kiv device: reading the maxima block (a filler word opened after
// the unbalance entry), the history, the display by network form with the bar graphs and the
// cursor readout, and the reset of the maxima behind the MinMax right.
#include "qxm/kiv/visu/vharmmax.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/vharmmax.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/visu/harm.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <map>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 4;
constexpr int kBlockAddr = 669, kBlockRegisters = 315;
constexpr int kGapOffset = 6, kGap = 2;
constexpr int kImageBytes = sizeof(KivHarmMaxSample) - kSampleHeaderBytes; // 632
constexpr int kHelpId = 1686;
constexpr unsigned kRightMinMax = 0x008;
constexpr int kResetCoils = 7;
// The reset's error goes to the host as action 3, apart from the commands of the other pages (1).
constexpr int kActionResetError = 3;
// The answer and the gap fit the receive buffer, whose bytes beyond the answer stay zero.
static_assert(sizeof(KivVisuState::harmmaxAsyncImage) >= 2 * kBlockRegisters + kGap + 19);

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VHARMMAX_L1_5, -1, 0},      {core::kLangLabel, LW(45), &VHARMMAX_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VHARMMAX_TIME, -1, 0},      {core::kLangLabel, LW(80), &VHARMMAX_START, -1, 0},
    {core::kLangLabel, LW(81), &VHARMMAX_STOP, -1, 0},      {core::kLangLabel, LW(15), &VHARMMAX_CLOSE, -1, 0},
    {core::kLangValue, LW(2000), &VHARMMAX_STRUSYM, -1, 0}, {core::kLangLabel, LW(268), &VHARMMAX_RESET, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

// The lines in sample order (U1N, U2N, U3N, I1, I2, I3) with their controls.
struct LineControls {
  int *value, *colour, *date, *time, *readout;
};
const LineControls kLines[6] = {
    {&VHARMMAX_U1N, &VHARMMAX_CU1, &VHARMMAX_U1ND, &VHARMMAX_U1NT, &VHARMMAX_VU1},
    {&VHARMMAX_U2N, &VHARMMAX_CU2, &VHARMMAX_U2ND, &VHARMMAX_U2NT, &VHARMMAX_VU2},
    {&VHARMMAX_U3N, &VHARMMAX_CU3, &VHARMMAX_U3ND, &VHARMMAX_U3NT, &VHARMMAX_VU3},
    {&VHARMMAX_I1, &VHARMMAX_CI1, &VHARMMAX_I1D, &VHARMMAX_I1T, &VHARMMAX_VI1},
    {&VHARMMAX_I2, &VHARMMAX_CI2, &VHARMMAX_I2D, &VHARMMAX_I2T, &VHARMMAX_VI2},
    {&VHARMMAX_I3, &VHARMMAX_CI3, &VHARMMAX_I3D, &VHARMMAX_I3T, &VHARMMAX_VI3},
};

// The labels of the six lines by network form; a null keeps the default's text.
struct Names {
  const char *n[6];
};
Names namesOf(int form) {
  Names d{{"U1N", "U2N", "U3N", "I1", "I2", "I3"}};
  switch (form) {
  case 0:
  case 2: d.n[0] = "U", d.n[3] = "I"; break;
  case 1: d.n[0] = "U12", d.n[1] = "U23", d.n[2] = "U31", d.n[3] = "I"; break;
  case 3:
  case 17:
  case 19: d.n[0] = "U12", d.n[1] = "U23", d.n[2] = "U31"; break;
  case 33: d.n[0] = "U12", d.n[1] = "U23", d.n[2] = "U31", d.n[3] = "I2"; break;
  case 49: d.n[0] = "U12", d.n[1] = "U23", d.n[2] = "U31", d.n[3] = "I3"; break;
  default: break;
  }
  return d;
}
// Shown: U2N, U3N, I2, I3, the unbalance group.
struct Shown {
  bool u2, u3, i2, i3, unbalance;
};
Shown shownOf(int form) {
  switch (form) {
  case 1:
  case 17:
  case 33:
  case 49: return {true, true, false, false, false};
  case 3:
  case 19: return {true, true, true, true, false};
  case 4:
  case 20: return {true, true, true, true, true};
  case 5: return {true, false, true, false, false};
  default: return {false, false, false, false, false};
  }
}

drivercore::History *history(DeviceConfig *r) { return visuHistory(r, kPage); }

// The slide's sample: the slide's maximum follows the history; a value outside it means the
// newest. -1 without a sample.
int slideIndex(DeviceConfig *r, int wanted) { return visuSlideToSample(r, kPage, VHARMMAX_SLIDE, wanted); }

int appendSample(DeviceConfig *r, char *image) {
  ov::visuShiftBuffer(image, kGapOffset, kGap, kImageBytes);
  char *sample = nullptr;
  const RecordHandle h = kivHandleOf(r);
  const int rc = visuAppendReading(&r, kPage, image, kSampleHeaderBytes, kImageBytes, &sample);
  if (rc < 0 || !(r = kivResolve(h)))
    return rc;
  vharmmaxVisuToPanel(r, -1);
  return 0;
}

int commit(DeviceConfig *r, int panel, int control) {
  if (control == VHARMMAX_ID_RESET) {
    const RecordHandle h = kivHandleOf(r);
    const int rc = vharmmaxResetValues(r);
    // A cancelled login (1) tells nothing; an error is reported, the page runs on as it was.
    if (rc < 0 && (r = kivResolve(h)))
      visuReport(r, kActionResetError, rc);
    return 0;
  }
  if (control == VHARMMAX_ID_CURVE) {
    int value = 0;
    GetCtrlVal(panel, VHARMMAX_SLIDE, &value);
    vharmmaxVisuToPanel(r, value);
  }
  return 0;
}

int help(int event, int d1, int d2, int) { return fw::HelpEvent(event, d1, d2, kHelpId); }

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VHARMMAX_ID_START, VHARMMAX_ID_STOP, VHARMMAX_ID_CLOSE,
           VHARMMAX_ID_SLIDE, VHARMMAX_ID_LED,  VHARMMAX_ID_TIMER};
  f.build = BuildVHARMMAX;
  f.displayPanel = vharmmaxDisplayPanel;
  f.hidePanel = vharmmaxHidePanel;
  f.visuToPanel = vharmmaxVisuToPanel;
  f.startValues = vharmmaxStartValues;
  f.getValues = vharmmaxGetValues;
  f.help = help;
  f.updateTitle = vharmmaxUpdateTitle;
  f.updateLanguage = vharmmaxUpdateLanguage;
  f.visibleControls = vharmmaxSetMeasAttrVisible;
  f.commit = commit;
  return f;
}();

} // namespace

const KivPageFunctions &vharmmaxFunctions() { return kFunctions; }

int vharmmaxPlotStyle(int curve) {
  switch (curve) {
  case 0: return VAL_PLOT_STYLE_2;
  case 2: return VAL_THIN_STEP; // the bars side by side
  default: return VAL_THIN_LINE;
  }
}

// ---- acquisition ----

int vharmmaxStartValues(DeviceConfig *record) {
  record->visu.asyncFlags[kPage] = 0;
  vharmmaxVisibleControls(record);
  drivercore::History *h = history(record);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return vharmmaxGetValues(record);
}

int vharmmaxGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vharmmaxGetValuesAsync(record);
  // Zeroed beyond the answer: the gap moves no unread bytes into the sample.
  char image[sizeof(KivVisuState::harmmaxAsyncImage)] = {};
  return visuReadOneBlock(record, kBlockAddr, kBlockRegisters, image, appendSample);
}

int vharmmaxGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, kBlockAddr, kBlockRegisters, record->visu.harmmaxAsyncImage,
                          sizeof record->visu.harmmaxAsyncImage, VHARMMAX_LED);
}

int vharmmaxAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage,
                         {kBlockAddr, kBlockRegisters, record->visu.harmmaxAsyncImage, VHARMMAX_LED, appendSample},
                         addr, count, buffer, error);
}

int vharmmaxResetValues(DeviceConfig *record) {
  if (const int gate = visuResetGate(record, kRightMinMax); gate != 0 || !record)
    return gate;
  char coils[2] = {static_cast<char>(0xFF), static_cast<char>(0xFF)};
  const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kBlockAddr, kResetCoils, coils);
  return rc < 0 ? rc : 0;
}

// ---- display ----

void vharmmaxSetMeasAttrVisible(DeviceConfig *record, int form) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const Names names = namesOf(form);
  for (int n = 0; n < 6; ++n) {
    fw::cviSetLabelValue(panel, *kLines[n].value, names.n[n]);
    fw::cviSetLabelValue(panel, *kLines[n].colour, names.n[n]);
  }
  const Shown s = shownOf(form);
  const bool lineShown[6] = {true, s.u2, s.u3, true, s.i2, s.i3};
  for (int n = 0; n < 6; ++n)
    for (int *c : {kLines[n].value, kLines[n].colour, kLines[n].date, kLines[n].time})
      SetCtrlAttribute(panel, *c, ATTR_VISIBLE, lineShown[n] ? 1 : 0);
  for (int c : {VHARMMAX_USYM, VHARMMAX_STRUSYM, VHARMMAX_SPER, VHARMMAX_USYMD, VHARMMAX_USYMT})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, s.unbalance ? 1 : 0);
}

void vharmmaxVisibleControls(DeviceConfig *record) {
  if (!record || panelOf(record) <= 0)
    return;
  vharmmaxSetMeasAttrVisible(record, record->p.meas.netForm);
  record->visu.laidForm[kPage] = record->p.meas.netForm;
}

namespace {
// What a maxima graph was drawn from: its three lines' levels, colours and whether each is
// shown, and the curve style; with the graph's revision after, which moves with whatever
// changes the graph since.
struct MaximaDrawn {
  std::uint16_t levels[3][ov::kHarmShownOrders] = {};
  int colours[3] = {};
  int style = 0;
  unsigned lines = 0;
  std::uint64_t revision = 0;
  bool operator==(const MaximaDrawn &) const = default;
};

ov::DrawnGraphs<MaximaDrawn> &maximaDrawn() {
  static ov::DrawnGraphs<MaximaDrawn> drawn;
  return drawn;
}

// The graph's traces of lines first to first + 2: plotting them again costs far more than
// comparing what they come from, so a graph nothing changed since it was drawn from the same
// keeps its plots.
void drawMaxima(int panel, int graph, const KivHarmMaxSample &s, int first, unsigned lineMask, int style) {
  MaximaDrawn now;
  now.style = style;
  now.lines = (lineMask >> first) & 7u;
  for (int k = 0; k < 3; ++k)
    if ((now.lines >> k) & 1u) {
      GetCtrlVal(panel, *kLines[first + k].colour, &now.colours[k]);
      std::copy_n(s.line[first + k].levels, ov::kHarmShownOrders, now.levels[k]);
    }
  if (maximaDrawn().unchanged(panel, graph, now))
    return;
  DeleteGraphPlot(panel, graph, -1, VAL_DELAYED_DRAW);
  float minimum = 0.0f, maximum = 0.0f;
  for (int k = 0; k < 3; ++k)
    if ((now.lines >> k) & 1u)
      ov::vharmPlotTrace(panel, graph, s.line[first + k].levels, k, style, now.colours[k], &minimum, &maximum);
  RefreshGraph(panel, graph);
  maximaDrawn().keep(panel, graph, now);
}
} // namespace

void vharmmaxVisuToPanel(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  vharmmaxUpdateTitle(record);
  const int shown = slideIndex(record, index);
  if (shown < 0)
    return;
  KivHarmMaxSample s;
  std::memcpy(&s, history(record)->record(shown), sizeof s);
  // The layout and the bars follow the sample's network form; the record keeps its own.
  visuNotSameSystem(record, kPage, s.system);
  const unsigned lineMask = static_cast<unsigned>(measurement::cmeasLineMask(visuLaidForm(record, kPage)));
  int curve = 0;
  GetCtrlVal(panel, VHARMMAX_CURVE, &curve);
  const int style = vharmmaxPlotStyle(curve);
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VHARMMAX_DATE, VHARMMAX_TIME, s.stamp, 1);
  for (int n = 0; n < 6; ++n) {
    SetCtrlVal(panel, *kLines[n].value, s.line[n].maximum * 0.1);
    qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, *kLines[n].date, *kLines[n].time,
                               s.line[n].stamp, 0);
  }
  SetCtrlVal(panel, VHARMMAX_USYM, s.unbalance * 0.1);
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VHARMMAX_USYMD, VHARMMAX_USYMT,
                             s.unbalanceStamp, 0);
  drawMaxima(panel, VHARMMAX_GRAPHU, s, 0, lineMask, style);
  drawMaxima(panel, VHARMMAX_GRAPHI, s, 3, lineMask, style);
}

void vharmmaxVisibleCursor(int panel, int visible, int park) {
  for (int n = 0; n < 6; ++n)
    ov::vharmCtrlVisible(panel, *kLines[n].readout, visible);
  ov::vharmCtrlVisible(panel, VHARMMAX_HARM1, visible);
  ov::vharmCtrlVisible(panel, VHARMMAX_HARM2, visible);
  if (!visible && park)
    for (int g : {VHARMMAX_GRAPHU, VHARMMAX_GRAPHI})
      SetGraphCursor(panel, g, 1, 1.0, 0.0);
}

void vharmmaxGetCursorPosition(DeviceConfig *record, int panel, int graph, int otherGraph) {
  if (!record || panel <= 0 || panel != panelOf(record))
    return;
  const int order = ov::vharmSnapCursor(panel, graph);
  double x = 0, y = 0;
  GetGraphCursor(panel, otherGraph, 1, &x, &y);
  SetGraphCursor(panel, otherGraph, 1, order, y);
  int wanted = 0;
  GetCtrlVal(panel, VHARMMAX_SLIDE, &wanted);
  const int shown = slideIndex(record, wanted);
  if (shown < 0)
    return;
  if (order < ov::kHarmFirstOrder || order > ov::kHarmLastOrder) {
    vharmmaxVisibleCursor(panel, 0, 0);
    return;
  }
  KivHarmMaxSample s;
  std::memcpy(&s, history(record)->record(shown), sizeof s);
  for (int n = 0; n < 6; ++n)
    SetCtrlVal(panel, *kLines[n].readout, static_cast<double>(s.line[n].levels[order - 2] / 10.0f));
  char text[16];
  std::snprintf(text, sizeof text, "h%d", order);
  SetCtrlVal(panel, VHARMMAX_HARM1, text);
  SetCtrlVal(panel, VHARMMAX_HARM2, text);
  vharmmaxVisibleCursor(panel, 1, 0);
}

void vharmmaxDisplayPanel(DeviceConfig *record) {
  const auto fresh = [](DeviceConfig *r) {
    // The style ring starts on the bars side by side.
    SetCtrlVal(panelOf(r), VHARMMAX_CURVE, 2);
    vharmmaxVisibleControls(r);
  };
  const int panel = visuOpenPage(record, kPage, fresh, vharmmaxUpdateLanguage);
  if (panel <= 0 || !record)
    return;
  fw::cviAdjustPanelToParent(panel, -1);
}

void vharmmaxHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

int vharmmaxUpdateTitle(DeviceConfig *record) {
  return visuSetPageTitle(record, kPage, LW(575), LW(675), "%s, %s (THD, TDD,...)");
}

void vharmmaxUpdateLanguage(DeviceConfig *record) {
  visuSetPageLanguage(record, kPage, gLanguage, vharmmaxUpdateTitle);
}

int cmVHARMMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  const int rc = visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
  if (event != EVENT_VAL_CHANGED && event != EVENT_LEFT_CLICK)
    return rc;
  if (!callbackData)
    GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
  DeviceConfig *r = static_cast<DeviceConfig *>(callbackData);
  if (!r || kivTable().indexOf(r) < 0 || panel != panelOf(r))
    return rc;
  if (control == VHARMMAX_ID_GRAPHU)
    vharmmaxGetCursorPosition(r, panel, VHARMMAX_ID_GRAPHU, VHARMMAX_ID_GRAPHI);
  else if (control == VHARMMAX_ID_GRAPHI)
    vharmmaxGetCursorPosition(r, panel, VHARMMAX_ID_GRAPHI, VHARMMAX_ID_GRAPHU);
  else
    vharmmaxVisibleCursor(panel, 0, 1);
  return rc;
}

} // namespace qxm::kiv
