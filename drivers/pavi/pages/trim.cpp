// The output trim window: neutral trim, the two range ends driven as simulated output values,
// the two readings typed in, and the trim offset and gain computed from them and written; the
// trim values of either output for direct entry.
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/device.h"
#include "qxm/pavi/panels/ctrim_panel.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/commonui/cursor.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

constexpr int kActionRead = 1, kActionPreRead = 2;
constexpr int kRegTrim1 = 573, kRegTrim2 = 584, kRegSimu1 = 280, kRegSimu2 = 282;
constexpr int kResetRequested = 1, kStartRead = 2, kEndRead = 4, kAllRead = 7;

PaviOutputConfig &selected(DeviceConfig *record) {
  return record->pars.output[record->trimState.outIndex == 0 ? 0 : 1];
}

// One trim block transfer under the wait cursor with the lamp lit.
int transfer(DeviceConfig *record, bool write) {
  const int reg = (record->trimState.outIndex == 0 ? kRegTrim1 : kRegTrim2) + 1;
  float buffer[2] = {};
  if (write)
    ctrimSetParsToBuffer(record, buffer);
  commonui::Sanduhr(1);
  if (record->win.CTRIM > 0)
    SetCtrlVal(record->win.CTRIM, CTRIM_LED, 1);
  const int result = write ? configWriteData(record->DeviceID, utilsGetDevAddr(record), reg, 4, buffer)
                           : configReadData(record->DeviceID, utilsGetDevAddr(record), reg, 4, buffer);
  if (record->win.CTRIM > 0)
    SetCtrlVal(record->win.CTRIM, CTRIM_LED, 0);
  commonui::Sanduhr(0);
  if (!write && result >= 0)
    ctrimGetParsFromBuffer(record, buffer[0], buffer[1]);
  return result;
}

int drive(DeviceConfig *record, bool end) {
  const PaviOutputConfig &out = selected(record);
  float value = end ? out.rangeEnd : out.rangeStart;
  const int reg = record->trimState.outIndex == 0 ? kRegSimu1 : kRegSimu2;
  simuNoteForced(record);
  return fw::cviSetData(record->DeviceID, utilsGetDevAddr(record), 0, reg, 2, reinterpret_cast<char *>(&value));
}

} // namespace

void ctrimGetParsFromBuffer(DeviceConfig *record, float offset, float gain) {
  PaviOutputConfig &out = selected(record);
  out.trimOffset = offset;
  out.trimGain = gain;
}

void ctrimSetParsToBuffer(DeviceConfig *record, float *buffer) {
  const PaviOutputConfig &out = selected(record);
  buffer[0] = out.trimOffset;
  buffer[1] = out.trimGain;
}

int ctrimReadData(DeviceConfig *record) { return transfer(record, false); }
int ctrimWriteData(DeviceConfig *record) { return transfer(record, true); }
int ctrimSetStartValue(DeviceConfig *record) { return drive(record, false); }
int ctrimSetEndValue(DeviceConfig *record) { return drive(record, true); }

void ctrimVisibleControls(DeviceConfig *record) {
  const int act = record->win.CTRIM_ACT;
  if (act < 0)
    return;
  const int state = intValue(act, CTRIM_ACT_STATE);
  const bool reset = (state & kResetRequested) != 0;
  for (int c : {CTRIM_ACT_START, CTRIM_ACT_END, CTRIM_ACT_STARTVALUE, CTRIM_ACT_ENDVALUE})
    dim(act, c, !reset);
  dim(act, CTRIM_ACT_CALC, state != kAllRead);
  dim(act, CTRIM_ACT_RESET, false);
}

void ctrimSetTrimState(DeviceConfig *record, int control) {
  int &state = record->trimState.state;
  if (control == -1)
    state = 0;
  else if (control == CTRIM_ACT_RESET)
    state |= kResetRequested;
  else if (control == CTRIM_ACT_STARTVALUE)
    state |= kStartRead;
  else if (control == CTRIM_ACT_ENDVALUE)
    state |= kEndRead;
  if (record->win.CTRIM_ACT >= 0)
    SetCtrlVal(record->win.CTRIM_ACT, CTRIM_ACT_STATE, state);
  ctrimVisibleControls(record);
}

void ctrimSetConfigToPanel(DeviceConfig *record) {
  if (record->win.CTRIM_CFG >= 0 && record->win.CTRIM_ACT >= 0) {
    ctrimVisibleControls(record);
    const PaviOutputConfig &out = selected(record);
    SetCtrlVal(record->win.CTRIM_CFG, CTRIM_CFG_OFS, out.trimOffset);
    SetCtrlVal(record->win.CTRIM_CFG, CTRIM_CFG_GAIN, out.trimGain);
    const int act = record->win.CTRIM_ACT;
    char text[32] = {};
    coutGetUnit(out.word, text);
    SetCtrlVal(act, CTRIM_ACT_STRUNIT1, text);
    SetCtrlVal(act, CTRIM_ACT_STRUNIT2, text);
    std::snprintf(text, sizeof text, "%7.2f", static_cast<double>(out.rangeStart));
    SetCtrlVal(act, CTRIM_ACT_STARTCFG, text);
    std::snprintf(text, sizeof text, "%7.2f", static_cast<double>(out.rangeEnd));
    SetCtrlVal(act, CTRIM_ACT_ENDCFG, text);
  }
  coutSetConfigToPanel(record);
}

void ctrimGetConfigFromPanel(DeviceConfig *record, int) {
  const int cfg = record->win.CTRIM_CFG;
  if (cfg < 0)
    return;
  // A field that still shows the output's trim keeps it, outside the bounds too: a gain of 0
  // the device holds went out as 90 when the offset was entered.
  const PaviOutputConfig &out = selected(record);
  const auto take = [cfg](int control, float held, float lo, float hi) {
    return drivercore::takeShownField(cfg, control, held, held, [lo, hi](float v) {
      utilsCheckFloatLimit(lo, hi, &v);
      return v;
    });
  };
  const float offset = take(CTRIM_CFG_OFS, out.trimOffset, -10.0f, 10.0f);
  const float gain = take(CTRIM_CFG_GAIN, out.trimGain, 90.0f, 110.0f);
  ctrimGetParsFromBuffer(record, offset, gain);
  coutSetConfigToPanel(record);
}

void ctrimSetOutIndexToPanel(DeviceConfig *record) {
  if (record->win.CTRIM > 0)
    SetCtrlVal(record->win.CTRIM, CTRIM_OUTINDEX, record->trimState.outIndex == 0 ? 0 : 1);
}

void ctrimGetOutIndexFromPanel(DeviceConfig *record, int control) {
  if (record->win.CTRIM <= 0)
    return;
  const int before = record->trimState.outIndex;
  record->trimState.outIndex = intValue(record->win.CTRIM, CTRIM_OUTINDEX);
  if (control != CTRIM_OUTINDEX)
    return;
  int result = ctrimReadData(record);
  if (result >= 0) {
    ctrimSetTrimState(record, -1);
    ctrimSetConfigToPanel(record);
    result = simuResetStatus(record, -1);
  } else {
    // The page still shows the other output's trim: the switch goes back to that output, so
    // that an entry never writes one output's values into the other.
    record->trimState.outIndex = before;
    ctrimSetOutIndexToPanel(record);
  }
  reportResult(record, kActionRead, result);
}

int ctrimResetGainOffset(DeviceConfig *record) {
  ctrimGetParsFromBuffer(record, 0.0f, 100.0f);
  const int result = ctrimWriteData(record);
  if (result < 0)
    return result;
  ctrimSetConfigToPanel(record);
  return simuResetStatus(record, -1);
}

int ctrimCalcGainOffset(DeviceConfig *record) {
  const int act = record->win.CTRIM_ACT;
  if (act < 0)
    return QXM_ERR_WRONG_PARAMETER_VALUES;
  const float m1 = floatValue(act, CTRIM_ACT_STARTVALUE), m2 = floatValue(act, CTRIM_ACT_ENDVALUE);
  const PaviOutputConfig &out = selected(record);
  const float s = out.rangeStart, e = out.rangeEnd;
  // Equal readings or an empty range leave nothing to divide by: nothing is computed or written.
  if (m2 == m1 || e == s)
    return QXM_ERR_WRONG_PARAMETER_VALUES;
  const float k = static_cast<float>((static_cast<double>(e) - s) / (static_cast<double>(m2) - m1));
  const float a = static_cast<float>(static_cast<double>(s) - static_cast<double>(k) * m1);
  const float offset = static_cast<float>(100.0 * (static_cast<double>(a) - static_cast<double>(s) * (1.0 - k)) /
                                          (static_cast<double>(e) - s));
  const float gain = static_cast<float>(100.0 * k);
  // A trim outside what direct entry and every read accept would run the device with values the
  // record cannot hold, and the first write of the set would replace them: refused as above, so
  // the user takes the readings again.
  if (!std::isfinite(offset) || !std::isfinite(gain) || offset < -10.0f || offset > 10.0f || gain < 90.0f ||
      gain > 110.0f)
    return QXM_ERR_WRONG_PARAMETER_VALUES;
  ctrimGetParsFromBuffer(record, offset, gain);
  const int result = ctrimWriteData(record);
  if (result < 0)
    return result;
  ctrimSetTrimState(record, -1);
  ctrimSetConfigToPanel(record);
  return simuResetStatus(record, -1);
}

void ctrimDiscardPanel(DeviceConfig *record) {
  if (record->win.CTRIM > 0)
    DiscardPanel(record->win.CTRIM);
  record->win.CTRIM = record->win.CTRIM_CFG = record->win.CTRIM_ACT = -1;
}

void ctrimClose(DeviceConfig *record, int closeHost) {
  if (closeHost && record->win.CTRIM > 0)
    fw::cviCloseMdiParentWindow(record->DeviceAddr, record->win.CTRIM);
  if (fw::DllParentHwnd != 0 && record->win.CTRIM > 0)
    commonui::cviSetParentPanel(nullptr, record->win.CTRIM);
  ctrimDiscardPanel(record);
}

void ctrimUpdateTitle(DeviceConfig *record) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(552, word, -1, 0) || record->win.CTRIM <= 0)
    return;
  fw::cviSetDotNetPanelTitle(record->DeviceID, utilsGetDevAddr(record), record->win.CTRIM, record->pars.description,
                             word);
}

void ctrimUpdateLanguage(DeviceConfig *record) {
  if (record->win.CTRIM_CFG < 0)
    return;
  ctrimUpdateTitle(record);
  const int w = record->win.CTRIM, cfg = record->win.CTRIM_CFG, act = record->win.CTRIM_ACT;
  char text[fw::kLanguageTextSize] = {};
  for (int tab = 0; tab < 2; ++tab) {
    if (!fw::cviGetLanguageString(tab == 0 ? 232 : 409, text, -1, 1))
      continue;
    fw::cviSetTabPageCharacterSet(w, CTRIM_TAB, tab);
    SetTabPageAttribute(w, CTRIM_TAB, tab, ATTR_LABEL_TEXT, text);
  }
  struct Word {
    int panel, ctrl, word;
  };
  for (const Word &t : {Word{w, CTRIM_STRKANAL, 213},
                        {cfg, CTRIM_CFG_STROFS, 259},
                        {cfg, CTRIM_CFG_STRGAIN, 260},
                        {act, CTRIM_ACT_STRSTART, 227},
                        {act, CTRIM_ACT_STREND, 228},
                        {act, CTRIM_ACT_STRSET, 937},
                        {act, CTRIM_ACT_STRMEASURE, 71}})
    fw::cviSetLangIdCtrlValue(t.panel, t.ctrl, t.word, -1, 1);
  for (const Word &t : {Word{w, CTRIM_OK, 15},
                        {act, CTRIM_ACT_START, 938},
                        {act, CTRIM_ACT_END, 938},
                        {act, CTRIM_ACT_RESET, 268},
                        {act, CTRIM_ACT_CALC, 939}})
    fw::cviSetLangIdCtrlLabelText(t.panel, t.ctrl, t.word, -1, 1);
  char offset[fw::kLanguageTextSize] = {}, gain[fw::kLanguageTextSize] = {};
  if (fw::cviGetLanguageString(259, offset, -1, 0) && fw::cviGetLanguageString(260, gain, -1, 0)) {
    char joined[2 * fw::kLanguageTextSize + 4] = {};
    std::snprintf(joined, sizeof joined, "%s, %s", offset, gain);
    fw::cviSetCtrlValue(act, CTRIM_ACT_STROFSGAIN, joined);
  }
}

void ctrimDisplayPanel(DeviceConfig *record) {
  const bool built = record->win.CTRIM < 0;
  if (built) {
    const int w = BuildCTRIM(record->parentPanel > 0 ? record->parentPanel : 0);
    if (w < 0)
      return; // nothing to show; the next display tries again
    record->win.CTRIM = w;
    SetPanelAttribute(w, ATTR_CALLBACK_DATA, static_cast<void *>(record));
    GetPanelHandleFromTabPage(w, CTRIM_TAB, 0, &record->win.CTRIM_CFG);
    GetPanelHandleFromTabPage(w, CTRIM_TAB, 1, &record->win.CTRIM_ACT);
    SetPanelAttribute(record->win.CTRIM_CFG, ATTR_CALLBACK_DATA, static_cast<void *>(record));
    SetPanelAttribute(record->win.CTRIM_ACT, ATTR_CALLBACK_DATA, static_cast<void *>(record));
    // A new window starts the procedure afresh: its readings start at zero.
    ctrimSetTrimState(record, -1);
  }
  fw::cviPreparePanelForDotNet(record->DeviceID, utilsGetDevAddr(record), 0, record->win.CTRIM, 0);
  if (!configIsReaded(record)) {
    const int pre = configReadParsFromDevice(record);
    if (pre < 0)
      reportResult(record, kActionPreRead, pre);
  }
  reportResult(record, kActionRead, ctrimReadData(record));
  ctrimSetOutIndexToPanel(record);
  ctrimSetConfigToPanel(record);
  ctrimUpdateLanguage(record);
  DisplayPanel(record->win.CTRIM);
}

int ctrimHelp(int event, int eventData1, int eventData2, int control, int panel, const DeviceConfig *record) {
  const bool window =
      panel == record->win.CTRIM && (control == CTRIM_OUTINDEX || control == CTRIM_OK || control == CTRIM_LED);
  const bool cfg = panel == record->win.CTRIM_CFG && (control == CTRIM_CFG_OFS || control == CTRIM_CFG_GAIN);
  return window || cfg ? fw::HelpEvent(event, eventData1, eventData2, 1762) : 0;
}

} // namespace qxm::pavi
