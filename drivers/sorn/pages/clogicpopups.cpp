// The logic page's popups (the delays CLOGICT, the output CLOGICOUT), the source and reset
// menus, and the digital inputs the logic makes status inputs.
#include <qxm/drivercore/ring.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/logic/logic.h>
#include <qxm/visu/logic.h>
#include <qxm/logic_popup_flow/logic_popup_flow.h>
#include <qxm/visu/logic_popups.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/clogic.h"
#include "qxm/ui/ui.h"

namespace qxm::sorn {
namespace fw = framework;

namespace {

constexpr int kLogicTab = 5;

// A popup of the logic page, a child of the notebook.
logic_popup_flow::PopupPlace place(DeviceConfig &r, SornPanelSlot slot) {
  return {&r.panel(slot), r.panel(SLOT_CCONF), r.panel(SLOT_PARENT), CCONF_TAB, kLogicTab, kLogicOutputs};
}

void hide(DeviceConfig &r, SornPanelSlot slot) {
  logic_popup_flow::hidePopup(place(r, slot), devGeraeteID, r.discardOnHide != 0);
}

int lsIndex(const DeviceConfig &r, SornPanelSlot slot, int control) {
  return visu::logicPopupIndex(r.panel(slot) > 0 ? r.panel(slot) : 0, control, kLogicOutputs);
}

visu::DelayPopupControls delayControls() { return QXM_LOGIC_DELAY_POPUP_CONTROLS; }

visu::OutputPopupControls outputControls() { return QXM_LOGIC_OUTPUT_POPUP_CONTROLS; }

// A delay typed in seconds as the device keeps it: clamped to 0..600 s, to the nearest tenth.
// A field the user left as it was opened keeps its word.
std::uint16_t delayWord(int panel, int control, int shownControl, std::uint16_t word) {
  float value = 0.0f, shown = 0.0f;
  GetCtrlVal(panel, control, &value);
  GetCtrlVal(panel, shownControl, &shown);
  if (value == shown && value == static_cast<float>(word / 10.0))
    return word;
  return logic::logicDelayFromSeconds(value);
}

} // namespace

// ---- the delay popup ----

int clogictGetLsIndex(const DeviceConfig &r) { return lsIndex(r, SLOT_CLOGICT, CLOGICT_LSINDEX); }

void clogictDisplayPanel(DeviceConfig &r, int n) {
  logic_popup_flow::showPopup(place(r, SLOT_CLOGICT), BuildCLOGICT, &r, &CLOGICT_LSINDEX, n,
                              [](void *record) { clogictSetConfigToPanel(*static_cast<DeviceConfig *>(record)); });
}

void clogictSetConfigToPanel(DeviceConfig &r) {
  logic_popup_flow::fillDelayPopup(r.panel(SLOT_CLOGICT), delayControls(), CLOGICT_LSINDEX, kLogicOutputs,
                                   r.p.logic.onDelay, r.p.logic.offDelay);
}

void clogictGetConfigFromPanel(DeviceConfig &r, int) {
  const int panel = r.panel(SLOT_CLOGICT);
  if (panel <= 0)
    return;
  const int n = clogictGetLsIndex(r);
  SornLogicPars &l = r.p.logic;
  l.onDelay[n] = delayWord(panel, CLOGICT_DELAYON, CLOGICT_OLDDELAYON, l.onDelay[n]);
  l.offDelay[n] = delayWord(panel, CLOGICT_DELAYOFF, CLOGICT_OLDDELAYOFF, l.offDelay[n]);
}

void clogictCancelInput(DeviceConfig &r, int control) {
  // The fields go back to what they showed at opening, which keeps the block's words.
  if (logic_popup_flow::restoreDelayPopup(r.panel(SLOT_CLOGICT), delayControls()))
    clogictGetConfigFromPanel(r, control);
}

void clogictHidePanel(DeviceConfig &r) { hide(r, SLOT_CLOGICT); }

void clogictUpdateLanguage(DeviceConfig &r) { visu::logicDelayPopupLanguage(r.panel(SLOT_CLOGICT), delayControls()); }

int clogictHelp(int event, int eventData1, int eventData2, int control) {
  return visu::logicDelayPopupHelp(event, eventData1, eventData2, control, delayControls(), 2172);
}

// ---- the output popup ----

int clogicoutGetLsIndex(const DeviceConfig &r) { return lsIndex(r, SLOT_CLOGICOUT, CLOGICOUT_LSINDEX); }

void clogicoutDisplayPanel(DeviceConfig &r, int n) {
  logic_popup_flow::showPopup(place(r, SLOT_CLOGICOUT), BuildCLOGICOUT, &r, &CLOGICOUT_LSINDEX, n,
                              [](void *record) { clogicoutSetConfigToPanel(*static_cast<DeviceConfig *>(record)); });
}

void clogicoutCreateList(DeviceConfig &r, int) {
  const int panel = r.panel(SLOT_CLOGICOUT);
  char none[fw::kLanguageTextSize];
  if (panel <= 0 || !fw::cviGetLanguageString(LW(130), none, -1, 0))
    return;
  ClearListCtrl(panel, CLOGICOUT_DOUT);
  InsertListItem(panel, CLOGICOUT_DOUT, -1, none, static_cast<unsigned char>(0));
}

void clogicoutVisibleControls(DeviceConfig &r) {
  const int panel = r.panel(SLOT_CLOGICOUT);
  if (panel <= 0)
    return;
  // No Sorn device keeps a logger: the list entry boxes stay dimmed.
  SetCtrlAttribute(panel, CLOGICOUT_EVENT, ATTR_DIMMED, 1);
  SetCtrlAttribute(panel, CLOGICOUT_ALARM, ATTR_DIMMED, 1);
}

void clogicoutSetConfigToPanel(DeviceConfig &r) {
  if (r.panel(SLOT_CLOGICOUT) <= 0)
    return;
  clogicoutCreateList(r, clogicoutGetLsIndex(r));
  clogicoutUpdateLanguage(r);
  clogicoutVisibleControls(r);
}

void clogicoutGetConfigFromPanel(DeviceConfig &r, int) {
  const int panel = r.panel(SLOT_CLOGICOUT);
  if (panel <= 0)
    return;
  const int n = clogicoutGetLsIndex(r);
  // The texts, the output and the list entry have no place in the block: only the inversion.
  visu::GetCheckBoxState(panel, CLOGICOUT_INVOUT, &r.p.logic.outFlags[n], kLogicInverted);
  dependUpdateLogicInOuts(r);
}

void clogicoutCheckEventAlarm(DeviceConfig &r, int control) {
  visu::logicPopupCheckEventAlarm(r.panel(SLOT_CLOGICOUT), outputControls(), control);
}

void clogicoutHidePanel(DeviceConfig &r) { hide(r, SLOT_CLOGICOUT); }

void clogicoutUpdateLanguage(DeviceConfig &r) {
  visu::logicOutputPopupLanguage(r.panel(SLOT_CLOGICOUT), outputControls());
}

int clogicoutHelp(int event, int eventData1, int eventData2, int control) {
  return visu::logicOutputPopupHelp(event, eventData1, eventData2, control, outputControls(), 2173);
}

// ---- inputs and outputs ----

void clogicinCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("clogicinCheckLimits");
  const auto statusInput = [&r](std::uint8_t code) {
    if (const int position = clogicGetInputIndex(code); position >= 0)
      cmoduleSetInputFunction(r, position, 1);
  };
  for (std::uint8_t code : r.p.logic.source)
    statusInput(code);
  for (std::uint8_t code : r.p.logic.resetInput)
    statusInput(code);
}

void clogicoutCheckLimits(DeviceConfig &) { drivercore::pageTrace("clogicoutCheckLimits"); }

// ---- the menus ----

namespace {

std::string sourceName(int code) {
  std::string text;
  clogicGetSourceName(code, text);
  return text;
}

std::string word(int w) {
  char text[fw::kLanguageTextSize];
  return fw::cviGetLanguageString(w, text, -1, 0) ? std::string(text) : std::string();
}

// Slot of an input code: 0 for 254, 2-9 for the limits, 10-13 the digital inputs, 14 the bus.
int inputCode(int slot) {
  if (slot == 0)
    return kLogicSourceConst0;
  if (slot >= 2 && slot <= 14)
    return slot - 2;
  return -1;
}
// Slot of a reset code: 0 for 254, 2-5 the digital inputs.
int resetCode(int slot) {
  if (slot == 0)
    return kLogicSourceConst0;
  if (slot >= 2 && slot <= 5)
    return slot + 6;
  return -1;
}

} // namespace

int AddInputMenuItem(DeviceConfig &r, int submenu, int slot, int code, std::uint8_t current) {
  LogicMenuHandles &m = r.logicMenus;
  return visu::logicMenuAddItem(m.inputBar, submenu, m.inputItems[slot], slot, sourceName(code), code == current);
}

int AddConfirmMenuItem(DeviceConfig &r, int submenu, int slot, int code, std::uint8_t current) {
  LogicMenuHandles &m = r.logicMenus;
  return visu::logicMenuAddItem(m.resetBar, submenu, m.resetItems[slot], slot, sourceName(code), code == current);
}

void clogicinDiscardMenu(DeviceConfig &r) {
  logic_popup_flow::discardMenu(r.logicMenus.inputBar, r.logicMenus.inputMenu);
}

int clogicinInitInputMenu(DeviceConfig &r, std::uint8_t current) {
  LogicMenuHandles &m = r.logicMenus;
  if (const int rc = logic_popup_flow::freshMenu(m.inputBar, m.inputMenu, m.inputItems, std::size(m.inputItems));
      rc < 0)
    return rc;
  int rc = visu::logicMenuAddItem(m.inputBar, m.inputMenu, m.inputItems[0], 0, "---", current == kLogicSourceConst0);
  if (rc < 0)
    return rc;
  struct Group {
    int word, first, last;
  };
  // Groups stand even when nothing in them is offered.
  for (const Group &g : {Group{LW(848), 0, 7}, Group{LW(584), 8, 11}, Group{LW(521), 12, 12}}) {
    const int submenu =
        visu::logicMenuAddGroup(m.inputBar, m.inputMenu, word(g.word), current >= g.first && current <= g.last);
    if (submenu < 0)
      return submenu;
    rc = submenu;
    for (int code = g.first; code <= g.last; ++code) {
      const bool offered = code <= 7    ? climitValid(r, code) != 0
                           : code <= 11 ? IsDigitalInputPossible(r, code) != 0
                                        : true;
      if (offered && (rc = AddInputMenuItem(r, submenu, code + 2, code, current)) < 0)
        return rc;
    }
  }
  return rc;
}

int clogicinOpenMenuInputType(DeviceConfig &r, int panel, std::uint8_t current) {
  clogicinInitInputMenu(r, current);
  const LogicMenuHandles &m = r.logicMenus;
  if (m.inputBar <= 0 || m.inputMenu <= 0)
    return current;
  const int item = visu::logicMenuRunAt(m.inputBar, m.inputMenu, panel);
  const int code = inputCode(visu::logicMenuSlotOf(r.logicMenus.inputItems, 50, item));
  return code >= 0 ? code : current;
}

void clogicinGetMenuInputType(DeviceConfig &r, int g, int i) {
  if (g < 0 || g > 3 || i < 0 || i > 1)
    return;
  const drivercore::RecordHandle h = sornTable().handle(&r);
  const int code = clogicinOpenMenuInputType(r, r.panel(SLOT_CLOGIC), r.p.logic.source[2 * g + i]);
  if (h && !sornTable().resolve(h))
    return; // the device went while the menu was open
  r.p.logic.source[2 * g + i] = static_cast<std::uint8_t>(code);
  clogicSetDefaultFunction1InputValue(r, g);
  dependUpdateLogicInOuts(r);
}

int clogicinInitConfirmMenu(DeviceConfig &r, std::uint8_t current) {
  LogicMenuHandles &m = r.logicMenus;
  if (const int rc = logic_popup_flow::freshMenu(m.resetBar, m.resetMenu, m.resetItems, std::size(m.resetItems));
      rc < 0)
    return rc;
  int rc = visu::logicMenuAddItem(m.resetBar, m.resetMenu, m.resetItems[0], 0, "---",
                                  current == kLogicSourceConst0 || current == kLogicSourceConst1);
  if (rc < 0)
    return rc;
  const int submenu = visu::logicMenuAddGroup(m.resetBar, m.resetMenu, word(LW(584)), current >= 8 && current <= 11);
  if (submenu < 0)
    return submenu;
  rc = submenu;
  for (int code = 8; code <= 11; ++code)
    if (IsDigitalInputPossible(r, code) && (rc = AddConfirmMenuItem(r, submenu, code - 6, code, current)) < 0)
      return rc;
  return rc;
}

void clogicinGetMenuConfirmType(DeviceConfig &r, int n) {
  if (n < 0 || n >= kLogicOutputs)
    return;
  clogicinInitConfirmMenu(r, r.p.logic.resetInput[n]);
  const LogicMenuHandles &m = r.logicMenus;
  if (m.resetBar <= 0)
    return;
  if (m.resetMenu > 0) {
    const drivercore::RecordHandle h = sornTable().handle(&r);
    const int item = visu::logicMenuRunAt(m.resetBar, m.resetMenu, r.panel(SLOT_CLOGIC));
    if (h && !sornTable().resolve(h))
      return; // the device went while the menu was open
    const int code = resetCode(visu::logicMenuSlotOf(r.logicMenus.resetItems, 40, item));
    if (code >= 0)
      r.p.logic.resetInput[n] = static_cast<std::uint8_t>(code);
  }
  if (r.p.logic.resetInput[n] == kLogicSourceConst0)
    r.p.logic.outFlags[n] = static_cast<std::uint8_t>(r.p.logic.outFlags[n] & ~kLogicFlipFlop);
  dependUpdateLogicInOuts(r);
}

} // namespace qxm::sorn
