// The two-wire line compensation window: the device measures the line resistance of one
// input after a command word; a 2 s timer polls its busy flag and at the end the result is
// read into the input's reference value.
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/pages/meas.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/panels/cwire_panel.h"

#include <qxm/commonui/cursor.h>
#include <qxm/framework/exports.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kRegCommand = 208, kRegBusy = 1000, kRegLine1 = 531, kRegLine2 = 542;
constexpr int kActionRead = 1, kActionPoll = 2;
constexpr int kStep = 8;
constexpr int kTimedOut = -4; // the run ended by its tick count while the device was busy

// One transfer under the wait cursor with the lamp lit.
template <typename F> int transfer(DeviceConfig *record, F call) {
  const int panel = record->win.CWIRE;
  commonui::Sanduhr(1);
  if (panel > 0)
    SetCtrlVal(panel, CWIRE_LED, 1);
  const int result = call();
  if (panel > 0)
    SetCtrlVal(panel, CWIRE_LED, 0);
  commonui::Sanduhr(0);
  return result;
}

} // namespace

void cwireGetParsFromBuffer(DeviceConfig *record, const unsigned char *value) {
  float v = 0;
  std::memcpy(&v, value, sizeof v);
  PaviInputConfig &in = record->pars.input;
  const bool first = record->inputState.wireInput == 0;
  // Held as the set's check holds it, by the input's type (an input without a line
  // resistance keeps 0): the record, the window and a file saved now carry the value the next
  // write sends. Stored unchecked, a save carried the device's value and its load gave 0.
  CheckRefLimits(record, first ? in.measType1 : in.measType2, &v);
  (first ? in.reference1 : in.reference2) = v;
}

void cwireSetConfigToPanel(DeviceConfig *record) {
  const int panel = record->win.CWIRE;
  if (panel > 0) {
    SetCtrlVal(panel, CWIRE_INPINDEX, record->inputState.wireInput);
    SetCtrlVal(panel, CWIRE_RESISTANCE,
               record->inputState.wireInput == 0 ? record->pars.input.reference1 : record->pars.input.reference2);
  }
  cmeasSetConfigToPanel(record);
}

int cwireReadData(DeviceConfig *record) {
  const int reg = record->inputState.wireInput == 0 ? kRegLine1 : kRegLine2;
  unsigned char buffer[4] = {};
  const int result =
      transfer(record, [&] { return configReadData(record->DeviceID, utilsGetDevAddr(record), reg + 1, 2, buffer); });
  if (result < 0)
    return result;
  cwireGetParsFromBuffer(record, buffer);
  cwireSetConfigToPanel(record);
  return result;
}

void cwireStopTimer(DeviceConfig *record) {
  const int panel = record->win.CWIRE;
  if (panel <= 0)
    return;
  SetCtrlAttribute(panel, CWIRE_TIMER, ATTR_ENABLED, 0);
  SetCtrlAttribute(panel, CWIRE_START, ATTR_DIMMED, 0);
}

void cwireDiscardPanel(DeviceConfig *record) {
  cwireStopTimer(record);
  if (record->win.CWIRE > 0)
    DiscardPanel(record->win.CWIRE);
  record->win.CWIRE = -1;
}

void cwireClose(DeviceConfig *record, int closeHost) {
  if (closeHost)
    fw::cviCloseMdiParentWindow(record->DeviceAddr, record->win.CWIRE);
  if (fw::DllParentHwnd != 0 && record->win.CWIRE > 0)
    commonui::cviSetParentPanel(nullptr, record->win.CWIRE);
  if (record->win.CWIRE > 0)
    DiscardPanel(record->win.CWIRE);
  record->win.CWIRE = -1;
}

void cwireGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = record->win.CWIRE;
  if (panel <= 0)
    return;
  int input = 0;
  GetCtrlVal(panel, CWIRE_INPINDEX, &input);
  record->inputState.wireInput = input ? 1 : 0;
  if (control == CWIRE_INPINDEX)
    reportResult(record, kActionRead, cwireReadData(record));
}

void cwireUpdateTitle(DeviceConfig *record) {
  char text[kMeasTextSize] = {};
  if (fw::cviGetLanguageString(273, text, sizeof text, -1, 0) == nullptr)
    return;
  fw::cviSetDotNetPanelTitle(record->DeviceID, utilsGetDevAddr(record), record->win.CWIRE, record->pars.description,
                             text);
}

void cwireUpdateLanguage(DeviceConfig *record) {
  const int panel = record->win.CWIRE;
  if (panel < 0)
    return;
  cwireUpdateTitle(record);
  page::showWords(panel, {{CWIRE_STRINP, 212}, {CWIRE_STRR, 247}});
  page::showLabelWords(panel, {{CWIRE_RETURN, 15}, {CWIRE_START, 80}});
}

void cwireDisplayPanel(DeviceConfig *record) {
  if (record->win.CWIRE < 0) {
    record->win.CWIRE = BuildCWIRE(record->parentPanel);
    if (record->win.CWIRE > 0)
      SetPanelAttribute(record->win.CWIRE, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  }
  if (record->win.CWIRE > 0)
    fw::cviPreparePanelForDotNet(record->DeviceID, utilsGetDevAddr(record), 0, record->win.CWIRE, 0);
  reportResult(record, kActionRead, cwireReadData(record));
  if (record->win.CWIRE <= 0)
    return;
  cwireSetConfigToPanel(record);
  cwireUpdateLanguage(record);
  SetCtrlVal(record->win.CWIRE, CWIRE_RS485, cdevinfoInterfaceLampText(record));
  DisplayPanel(record->win.CWIRE);
}

int cwireStartTrim(DeviceConfig *record) {
  std::uint16_t command = record->inputState.wireInput == 0 ? 18 : 19;
  const int result = transfer(
      record, [&] { return configWriteData(record->DeviceID, utilsGetDevAddr(record), kRegCommand + 1, 1, &command); });
  reportResult(record, kActionRead, result);
  if (result < 0)
    return result;
  record->inputState.wireProgress = 0;
  if (record->win.CWIRE > 0) {
    SetCtrlAttribute(record->win.CWIRE, CWIRE_TIMER, ATTR_ENABLED, 1);
    SetCtrlAttribute(record->win.CWIRE, CWIRE_START, ATTR_DIMMED, 1);
  }
  return result;
}

void cwireTimer(DeviceConfig *record) {
  std::uint16_t busy = 0;
  const int result = transfer(
      record, [&] { return configReadData(record->DeviceID, utilsGetDevAddr(record), kRegBusy + 1, 1, &busy); });
  reportResult(record, kActionPoll, result);
  int &progress = record->inputState.wireProgress;
  // A run that ends by its tick count while the device still reports busy has timed out.
  bool timedOut = false;
  if (result < 0 || busy == 0) {
    progress = 100;
  } else {
    progress += kStep;
    timedOut = progress >= 100;
  }
  if (progress > 100)
    progress = 100;
  if (record->win.CWIRE > 0)
    SetCtrlVal(record->win.CWIRE, CWIRE_STATUS, progress);
  if (progress < 100)
    return;
  cwireStopTimer(record);
  if (timedOut)
    reportResult(record, kActionPoll, kTimedOut);
  reportResult(record, kActionPoll, cwireReadData(record));
}

int cwireHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1761, {&CWIRE_START, &CWIRE_RETURN, &CWIRE_INPINDEX, &CWIRE_RESISTANCE, &CWIRE_STATUS}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

} // namespace qxm::pavi
