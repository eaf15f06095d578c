// The simulation window SIMU: forces the two analogue outputs (280, 282) and the Pavib's
// relay (289), ends the simulation through the flags word (257), and shows the outputs and
// their marks of every measured-value sample.
#include "qxm/pavi/visu/visu.h"
#include "qxm/pavi/core/page_util.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/menu.h"
#include "qxm/pavi/panels/meter_simu_panel.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/commonui/cursor.h>
#include <qxm/framework/exports.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/events.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <cstdint>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kActionReport = 4;
constexpr int kRegFlags = 257, kRegOut1 = 280, kRegOut2 = 282, kRegRelay = 289;
constexpr std::uint16_t kFlagOut1 = 0x0002, kFlagOut2 = 0x0008;

int writeWord(const DeviceConfig *r, int reg, std::uint16_t word) {
  return fw::cviSetData(r->DeviceID, utilsGetDevAddr(r), 0, reg, 1, reinterpret_cast<char *>(&word));
}

} // namespace

// The window itself is built when first needed (simuPanelOf).
int simuInit(DeviceConfig *r, int parentPanel) {
  r->win.SIMU = -1;
  r->visu.simuEditCtrl = -1;
  r->visu.simuPending = true;
  r->visu.windowParent = parentPanel;
  return 0;
}

int simuPanelOf(DeviceConfig *r) {
  if (!buildPendingWindow(r, r->visu.simuPending, r->win.SIMU, BuildSIMU))
    return r->win.SIMU;
  // Every sample of the measured-value window is shown here as well: the newest one held.
  if (const int n = r->visu.history.count(); n > 0)
    simuOutDataToPanel(r->win.SIMU, reinterpret_cast<const PaviVisuSample *>(r->visu.history.record(n - 1)),
                       r->visu.simuEditCtrl);
  return r->win.SIMU;
}

int simuClose(DeviceConfig *r, int closeHostWindow) {
  r->visu.simuPending = false;
  const int p = r->win.SIMU;
  if (p < 0)
    return 0;
  if (closeHostWindow)
    fw::cviCloseMdiParentWindow(utilsGetDevAddr(r), p);
  if (fw::DllParentHwnd)
    commonui::cviSetParentPanel(nullptr, p);
  DiscardPanel(p);
  r->win.SIMU = -1;
  return 0;
}

void simuDisplayPanel(DeviceConfig *r) {
  simuPanelOf(r);
  simuUpdateLanguage(r);
  simuConfigValuesToPanel(r);
  r->visu.simuEditCtrl = -1;
  simuVisibleControls(r);
  DisplayPanel(r->win.SIMU);
  if (!configIsReaded(r))
    (void)configReadParsFromDevice(r);
  simuReadOutputValues(r);
}

void simuUpdateTitle(DeviceConfig *r) {
  char probe[256] = {};
  if (!fw::cviGetLanguageString(53, probe, sizeof probe, -1, 1))
    return;
  char text[256] = {};
  GetSimulationstring(r, text);
  fw::cviSetDotNetPanelTitle(r->DeviceID, utilsGetDevAddr(r), r->win.SIMU, r->pars.description, text);
}

void simuUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.SIMU;
  if (p < 0)
    return;
  simuUpdateTitle(r);
  page::showWords(p, {{SIMU_STROUT1, 213}, {SIMU_STROUT2, 213}, {SIMU_STRRELAIS, 392}});
  page::showLabelWords(p, {{SIMU_RETURN, 15}, {SIMU_STOPSIMU, r->DeviceID == kTypePavib ? 936 : 881}});
}

void simuVisibleControls(DeviceConfig *r) {
  const int p = r->win.SIMU;
  if (p < 0)
    return;
  const int relay = r->DeviceID == kTypePavib;
  SetCtrlAttribute(p, SIMU_RELAIS, ATTR_VISIBLE, relay);
  SetCtrlAttribute(p, SIMU_STRRELAIS, ATTR_VISIBLE, relay);
  SetCtrlAttribute(p, SIMU_OUT2, ATTR_DIMMED, r->DeviceID == kTypePavic);
}

void simuConfigValuesToPanel(DeviceConfig *r) {
  const int p = r->win.SIMU;
  if (p < 0)
    return;
  SetCtrlVal(p, SIMU_UNIT1, r->pars.output[0].word & kOutputVoltage ? "V" : "mA");
  SetCtrlVal(p, SIMU_UNIT2, r->pars.output[1].word & kOutputVoltage ? "V" : "mA");
}

void simuReadOutputValues(DeviceConfig *r) {
  PaviVisuSample s{};
  if (visuReadData(r->DeviceID, utilsGetDevAddr(r), &s, r->pars.version) < 0 || r->win.SIMU < 0)
    return;
  SetCtrlVal(r->win.SIMU, SIMU_OUT1, static_cast<double>(s.outputValue[0]));
  SetCtrlVal(r->win.SIMU, SIMU_OUT2, static_cast<double>(s.outputValue[1]));
}

int simuSetOutputValue(DeviceConfig *r, int control) {
  int reg = 0, index = 0;
  if (control == SIMU_OUT1) {
    reg = kRegOut1;
  } else if (control == SIMU_OUT2) {
    reg = kRegOut2;
    index = 2;
  } else {
    return 0;
  }
  const int p = r->win.SIMU;
  float value = 0;
  GetCtrlVal(p, control, &value);
  coutLimitRange(r, index, &value);
  // Shown and marked before the write: a failed write keeps the mark until the next sample.
  SetCtrlVal(p, control, static_cast<double>(value));
  visuSetSimuColor(p, control, 1);
  simuNoteForced(r);
  return fw::cviSetData(r->DeviceID, utilsGetDevAddr(r), 0, reg, 2, reinterpret_cast<char *>(&value));
}

int simuSetRelaisValue(DeviceConfig *r) {
  const int p = r->win.SIMU;
  int on = 0;
  GetCtrlVal(p, SIMU_RELAIS, &on);
  const int next = 1 - (on ? 1 : 0);
  simuNoteForced(r);
  const int result = writeWord(r, kRegRelay, static_cast<std::uint16_t>(next));
  if (result >= 0)
    SetCtrlVal(p, SIMU_RELAIS, next);
  return result;
}

int simuResetStatus(DeviceConfig *r, int which) {
  r->visu.simuEditCtrl = -1;
  std::uint16_t flags = 0;
  const int read = fw::cviGetData(r->DeviceID, utilsGetDevAddr(r), 0, kRegFlags, 1, reinterpret_cast<char *>(&flags));
  if (read < 0)
    return read;
  const int p = r->win.SIMU;
  const bool one = which == SIMU_OUT1 && p >= 0, two = which == SIMU_OUT2 && p >= 0;
  if (one)
    flags = static_cast<std::uint16_t>(flags & ~kFlagOut1);
  else if (two)
    flags = static_cast<std::uint16_t>(flags & ~kFlagOut2);
  else if (which == -1)
    flags &= 0xFFF0;
  if (p >= 0) {
    if (one || which == -1)
      visuSetSimuColor(p, SIMU_OUT1, 0);
    if (two || which == -1)
      visuSetSimuColor(p, SIMU_OUT2, 0);
  }
  const int result = writeWord(r, kRegFlags, flags);
  if (result >= 0 && which == -1)
    r->visu.simuForced = false;
  return result;
}

// Noted before the write: a write that timed out may still have reached the device.
void simuNoteForced(DeviceConfig *r) { r->visu.simuForced = true; }

void simuEndOnClose(DeviceConfig *r) {
  if (!r || !r->visu.simuForced)
    return;
  if (const int result = simuResetStatus(r, -1); result < 0)
    reportResult(r, kActionReport, result);
}

void simuOutDataToPanel(int panel, const PaviVisuSample *s, int edited) {
  if (panel < 0 || !s)
    return;
  SetCtrlAttribute(panel, SIMU_OUT2, ATTR_DIMMED, (s->typeWord & 0xF00) == 0x200);
  visuSetValueToNumericControl(panel, SIMU_OUT1, s->outputValue[0], edited);
  visuSetValueToNumericControl(panel, SIMU_OUT2, s->outputValue[1], edited);
  visuSetSimuColor(panel, SIMU_OUT1, (s->simuFlags & kFlagOut1) != 0);
  visuSetSimuColor(panel, SIMU_OUT2, (s->simuFlags & kFlagOut2) != 0);
}

int simuHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {{1763, {&SIMU_STOPSIMU, &SIMU_RETURN, &SIMU_OUT1, &SIMU_OUT2}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

int cmSIMU(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r || simuHelp(event, eventData1, eventData2, control))
    return 0;
  if (event == EVENT_COMMIT) {
    if (control == SIMU_RETURN) {
      reportResult(r, kActionReport, simuResetStatus(r, -1));
      r->visu.simuEditCtrl = -1;
      HidePanel(panel);
    } else if (control == SIMU_STOPSIMU) {
      reportResult(r, kActionReport, simuResetStatus(r, -1));
      simuReadOutputValues(r);
    } else if (control == SIMU_OUT1 || control == SIMU_OUT2) {
      reportResult(r, kActionReport, simuSetOutputValue(r, control));
      r->visu.simuEditCtrl = -1;
    }
  } else if (event == EVENT_VAL_CHANGED || (event == EVENT_KEYPRESS && qxui::editsText(eventData1))) {
    // Typed into, the field keeps what is typed; Tab or an arrow passing through it does not
    // stop it following the device.
    r->visu.simuEditCtrl = control;
  } else if (event == EVENT_LEFT_CLICK && control == SIMU_RELAIS) {
    reportResult(r, kActionReport, simuSetRelaisValue(r));
  }
  return 0;
}

} // namespace qxm::pavi
