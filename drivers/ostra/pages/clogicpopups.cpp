// The logic page's popups (delays CLOGICT, output CLOGICOUT), the logic source menu (also used
// by the operating-hour and disturbance-recorder pages), the confirm menu and the re-checks of
// the I/O positions the logic names.
#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogic.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic_popup_flow/logic_popup_flow.h>
#include <qxm/visu/logic_popups.h>

#include <cstdio>
#include <string>

#include "qxm/ui/kinds.h"

namespace qxm::ostra {
namespace fw = qxm::framework;

namespace {

constexpr int kLogicTab = 4;

std::string languageWord(int word) {
  char text[fw::kLanguageTextSize];
  return fw::cviGetLanguageString(word, text, -1, 0) ? std::string(text) : std::string();
}

// A popup of the logic page, a child of the notebook frame.
logic_popup_flow::PopupPlace place(DeviceConfig &r, int slot) {
  return {&r.panels[slot], r.panels[PNL_CCONF], r.panels[PNL_PARENT], CCONF_TAB, kLogicTab, 4};
}

void hide(DeviceConfig &r, int slot) {
  logic_popup_flow::hidePopup(place(r, slot), utilsGetCurrentDeviceAddr(r), r.panels[PNL_DISCARD_FLAG] != 0);
}

int lsIndex(const DeviceConfig &r, int slot, int control) {
  return visu::logicPopupIndex(r.panels[slot] > 0 ? r.panels[slot] : 0, control, 4);
}

visu::DelayPopupControls delayControls() { return QXM_LOGIC_DELAY_POPUP_CONTROLS; }

visu::OutputPopupControls outputControls() { return QXM_LOGIC_OUTPUT_POPUP_CONTROLS; }

} // namespace

// ---- delay popup ----

int clogictGetLsIndex(const DeviceConfig &r) { return lsIndex(r, PNL_CLOGICT, CLOGICT_LSINDEX); }

void clogictDisplayPanel(DeviceConfig &r, int n) {
  logic_popup_flow::showPopup(place(r, PNL_CLOGICT), BuildCLOGICT, &r, &CLOGICT_LSINDEX, n,
                              [](void *record) { clogictSetConfigToPanel(*static_cast<DeviceConfig *>(record)); });
}

void clogictSetConfigToPanel(DeviceConfig &r) {
  logic_popup_flow::fillDelayPopup(r.panels[PNL_CLOGICT], delayControls(), CLOGICT_LSINDEX, 4, r.p.logic.delayOn,
                                   r.p.logic.delayOff);
}

void clogictGetConfigFromPanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGICT];
  if (panel <= 0)
    return;
  const int n = clogictGetLsIndex(r);
  float on = 0, off = 0;
  GetCtrlVal(panel, CLOGICT_DELAYON, &on);
  GetCtrlVal(panel, CLOGICT_DELAYOFF, &off);
  r.p.logic.delayOn[n] = logicDelayFromSeconds(on);
  r.p.logic.delayOff[n] = logicDelayFromSeconds(off);
}

void clogictCancelInput(DeviceConfig &r) {
  if (logic_popup_flow::restoreDelayPopup(r.panels[PNL_CLOGICT], delayControls()))
    clogictGetConfigFromPanel(r);
}

void clogictHidePanel(DeviceConfig &r) { hide(r, PNL_CLOGICT); }

void clogictUpdateLanguage(DeviceConfig &r) { visu::logicDelayPopupLanguage(r.panels[PNL_CLOGICT], delayControls()); }

int clogictHelp(int event, int eventData1, int eventData2, int control) {
  return visu::logicDelayPopupHelp(event, eventData1, eventData2, control, delayControls(), 1918);
}

// ---- output popup ----

int clogicoutGetLsIndex(const DeviceConfig &r) { return lsIndex(r, PNL_CLOGICOUT, CLOGICOUT_LSINDEX); }

void clogicoutDisplayPanel(DeviceConfig &r, int n) {
  logic_popup_flow::showPopup(place(r, PNL_CLOGICOUT), BuildCLOGICOUT, &r, &CLOGICOUT_LSINDEX, n,
                              [](void *record) { clogicoutSetConfigToPanel(*static_cast<DeviceConfig *>(record)); });
}

void clogicoutCreateList(DeviceConfig &r, int n) {
  const int panel = r.panels[PNL_CLOGICOUT];
  char none[fw::kLanguageTextSize];
  if (panel <= 0 || !fw::cviGetLanguageString(130, none, -1, 0))
    return;
  ClearListCtrl(panel, CLOGICOUT_DOUT);
  InsertListItem(panel, CLOGICOUT_DOUT, -1, none, static_cast<unsigned char>(0));
  const int mask = cmoduleGetDigitalOutputMask(r);
  const std::string relay = languageWord(902);
  const std::string output = languageWord(562);
  for (int p = 0; p < 11; ++p) {
    if (!((mask >> p) & 1) || clogicIsSameOutputAvailable(r.p.logic, n, p + 1))
      continue;
    char label[fw::kLanguageTextSize + 8];
    std::snprintf(label, sizeof label, "%s %d", (cdevinfoIsRelaisType(r, p) ? relay : output).c_str(), p + 1);
    InsertListItem(panel, CLOGICOUT_DOUT, -1, label, static_cast<unsigned char>(p + 1));
  }
}

void clogicoutVisibleControls(DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGICOUT];
  if (panel <= 0)
    return;
  const int dimmed = cdevinfoHasLogger(r) ? 0 : 1;
  SetCtrlAttribute(panel, CLOGICOUT_EVENT, ATTR_DIMMED, dimmed);
  SetCtrlAttribute(panel, CLOGICOUT_ALARM, ATTR_DIMMED, dimmed);
}

void clogicoutSetConfigToPanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGICOUT];
  if (panel <= 0)
    return;
  const int n = clogicoutGetLsIndex(r);
  const LogicPars &l = r.p.logic;
  clogicoutCreateList(r, n);
  clogicoutUpdateLanguage(r);
  clogicoutVisibleControls(r);
  SetCtrlVal(panel, CLOGICOUT_ONSTR, clogicFieldText(l.onText[n], kLogicTextSize - 1).c_str());
  SetCtrlVal(panel, CLOGICOUT_OFFSTR, clogicFieldText(l.offText[n], kLogicTextSize - 1).c_str());
  SetCtrlVal(panel, CLOGICOUT_DOUT, static_cast<unsigned char>(l.dout[n]));
  SetCtrlVal(panel, CLOGICOUT_EVENT, l.follow[n] & 1);
  SetCtrlVal(panel, CLOGICOUT_ALARM, (l.follow[n] >> 1) & 1);
  SetCtrlVal(panel, CLOGICOUT_INVOUT, (l.state[n] >> 1) & 1);
}

void clogicoutGetConfigFromPanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CLOGICOUT];
  if (panel <= 0)
    return;
  const int n = clogicoutGetLsIndex(r);
  LogicPars &l = r.p.logic;
  std::string text;
  GetCtrlVal(panel, CLOGICOUT_ONSTR, &text);
  clogicStoreText(l.onText[n], text.c_str());
  text.clear();
  GetCtrlVal(panel, CLOGICOUT_OFFSTR, &text);
  clogicStoreText(l.offText[n], text.c_str());
  unsigned char position = 0;
  GetCtrlVal(panel, CLOGICOUT_DOUT, &position);
  clogicSetDigitalOutput(r, n, position);
  l.follow[n] = 0;
  GetCheckBoxState(panel, CLOGICOUT_EVENT, &l.follow[n], 1);
  GetCheckBoxState(panel, CLOGICOUT_ALARM, &l.follow[n], 2);
  GetCheckBoxState(panel, CLOGICOUT_INVOUT, &l.state[n], 2);
  dependUpdateLogicInOuts(r);
}

void clogicoutCheckEventAlarm(DeviceConfig &r, int control) {
  visu::logicPopupCheckEventAlarm(r.panels[PNL_CLOGICOUT], outputControls(), control);
}

void clogicoutHidePanel(DeviceConfig &r) { hide(r, PNL_CLOGICOUT); }

void clogicoutUpdateLanguage(DeviceConfig &r) {
  visu::logicOutputPopupLanguage(r.panels[PNL_CLOGICOUT], outputControls());
}

int clogicoutHelp(int event, int eventData1, int eventData2, int control) {
  return visu::logicOutputPopupHelp(event, eventData1, eventData2, control, outputControls(), 1919);
}

// ---- inputs and outputs ----

void clogicinCheckLimits(DeviceConfig &r) {
  const auto stateInput = [&r](std::uint8_t code) {
    const int position = clogicGetInputIndex(code);
    if (position >= 0)
      cmoduleSetInputFunction(r, position, 1);
  };
  for (std::uint8_t code : r.p.logic.input)
    stateInput(code);
  for (std::uint8_t code : r.p.logic.confirm)
    stateInput(code);
}

void clogicoutCheckLimits(DeviceConfig &r) {
  const int mask = cmoduleGetDigitalOutputMask(r);
  for (int p = 0; p < 11; ++p)
    if ((mask >> p) & 1)
      (void)cmoduleGetOutputFunction(r, p);
}

int IsDigitalInputPossible(const DeviceConfig &r, int code) {
  return IsDigitalInputPossible(code, [&r](int position) { return cdevinfoGetModuleType(r, position); });
}

// ---- source menu ----

void clogicinDiscardMenu(DeviceConfig &r) {
  logic_popup_flow::discardMenu(r.logicMenus.inputBar, r.logicMenus.inputMenu);
}

void clogicDiscardMenu(DeviceConfig &r) {
  logic_popup_flow::discardMenu(r.logicMenus.confirmBar, r.logicMenus.confirmMenu);
  clogicinDiscardMenu(r);
}

namespace {

// One item of a source or confirm menu: labelled by the code's long text, named by its slot,
// checked when it is the current code. Its id goes into the slot.
int addItem(int bar, int submenu, int &slotId, int slot, int code, int current) {
  return visu::logicMenuAddItem(bar, submenu, slotId, slot, clogicGetSourceName(code, languageWord), code == current);
}

// A group item made a submenu, checked when current lies in first..last; its submenu id or the
// platform's negative result.
int addGroup(int bar, int menu, const std::string &label, int first, int last, int current) {
  return visu::logicMenuAddGroup(bar, menu, label, current >= first && current <= last);
}

// The slot's code, or -1 when the item is in no slot.
template <std::size_t N> int slotOf(const std::array<int, N> &slots, int item) {
  return visu::logicMenuSlotOf(slots.data(), static_cast<int>(N), item);
}

} // namespace

int clogicinInitInputMenu(DeviceConfig &r, int current, int mode) {
  LogicMenus &m = r.logicMenus;
  if (const int rc = logic_popup_flow::freshMenu(m.inputBar, m.inputMenu, m.inputSlots.data(), m.inputSlots.size());
      rc < 0)
    return rc;
  const int bar = m.inputBar;
  const auto constant = [&](int slot, const char *label, bool checked) {
    const int item = NewMenuItem(bar, m.inputMenu, label, -1, 0, nullptr, nullptr);
    if (item < 0)
      return item;
    m.inputSlots[static_cast<std::size_t>(slot)] = item;
    if (checked)
      SetMenuBarAttribute(bar, item, ATTR_CHECKED, 1);
    return item;
  };
  int rc = 0;
  if (mode == 1)
    rc = constant(0, "---", current == kSourceZero);
  else if (mode == 2)
    rc = constant(1, "---", current == kSourceOne);
  else if (mode == 3 && (rc = constant(0, "0", current == kSourceZero)) >= 0)
    rc = constant(1, "1", current == kSourceOne);
  if (rc < 0)
    return rc;
  struct Group {
    int word;
    const char *suffix;
    int first, last;
  };
  static constexpr Group kGroups[7] = {{848, "", 0, 15},    {584, "", 16, 22},   {521, "", 23, 25},
                                       {893, " Z", 26, 29}, {895, " Y", 30, 33}, {894, " D", 34, 37},
                                       {892, " A", 38, 41}};
  for (const Group &g : kGroups) {
    const int submenu = addGroup(bar, m.inputMenu, languageWord(g.word) + g.suffix, g.first, g.last, current);
    if (submenu < 0)
      return submenu;
    for (int code = g.first; code <= g.last; ++code) {
      const bool offered = code <= 15   ? climitValid(r, code) != 0
                           : code <= 22 ? IsDigitalInputPossible(r, code) != 0
                           : code <= 25 ? code == 23
                                        : true;
      if (!offered)
        continue;
      if ((rc = addItem(bar, submenu, m.inputSlots[static_cast<std::size_t>(code + 2)], code + 2, code, current)) < 0)
        return rc;
    }
  }
  return 1;
}

int clogicinOpenMenuInputType(DeviceConfig &r, int panel, int current, int mode) {
  current &= 0xFF;
  clogicinInitInputMenu(r, current, mode);
  const LogicMenus &m = r.logicMenus;
  if (m.inputBar <= 0 || m.inputMenu <= 0)
    return current;
  bool gone = false;
  const int slot = slotOf(m.inputSlots, ostraRunMenuAtMouse(r, m.inputBar, m.inputMenu, panel, &gone));
  if (gone)
    return kRecordGone;
  if (slot == 0)
    return kSourceZero;
  if (slot == 1)
    return kSourceOne;
  return slot >= 2 && slot <= 43 ? slot - 2 : current;
}

void clogicinGetMenuInputType(DeviceConfig &r, int g, int i) {
  if (g < 0 || g > 3 || i < 0 || i > 2)
    return;
  std::uint8_t &input = r.p.logic.input[3 * g + i];
  const int chosen = clogicinOpenMenuInputType(r, r.panels[PNL_CLOGIC], input, 1);
  if (chosen == kRecordGone)
    return;
  input = static_cast<std::uint8_t>(chosen);
  clogicSetDefaultFunction1InputValue(r.p.logic, g);
  dependUpdateLogicInOuts(r);
}

// ---- confirm menu ----

namespace {
// Slot of a confirm code: 0 for 254, 2-8 for 16-22, 9-12 for 26-29, 13-16 for 30-33; -1 else.
int confirmSlot(int code) {
  if (code == kSourceZero)
    return 0;
  if (code >= 16 && code <= 22)
    return code - 14;
  if (code >= 26 && code <= 33)
    return code - 17;
  return -1;
}
int confirmCode(int slot) {
  if (slot == 0)
    return kSourceZero;
  if (slot >= 2 && slot <= 8)
    return slot + 14;
  if (slot >= 9 && slot <= 16)
    return slot + 17;
  return -1;
}
} // namespace

int clogicinInitConfirmMenu(DeviceConfig &r, int current) {
  LogicMenus &m = r.logicMenus;
  if (const int rc =
          logic_popup_flow::freshMenu(m.confirmBar, m.confirmMenu, m.confirmSlots.data(), m.confirmSlots.size());
      rc < 0)
    return rc;
  const int bar = m.confirmBar;
  const int none = NewMenuItem(bar, m.confirmMenu, "---", -1, 0, nullptr, nullptr);
  if (none < 0)
    return none;
  m.confirmSlots[0] = none;
  if (current == kSourceZero || current == kSourceOne)
    SetMenuBarAttribute(bar, none, ATTR_CHECKED, 1);
  struct Group {
    int word;
    const char *suffix;
    int first, last;
  };
  static constexpr Group kGroups[3] = {{584, "", 16, 22}, {514, " Z", 26, 29}, {514, " Y", 30, 33}};
  for (const Group &g : kGroups) {
    const int submenu = addGroup(bar, m.confirmMenu, languageWord(g.word) + g.suffix, g.first, g.last, current);
    if (submenu < 0)
      return submenu;
    for (int code = g.first; code <= g.last; ++code) {
      if (code <= 22 && !IsDigitalInputPossible(r, code))
        continue;
      const int slot = confirmSlot(code);
      if (const int rc = addItem(bar, submenu, m.confirmSlots[static_cast<std::size_t>(slot)], slot, code, current);
          rc < 0)
        return rc;
    }
  }
  return 1;
}

void clogicinGetMenuConfirmType(DeviceConfig &r, int n) {
  if (n < 0 || n > 3)
    return;
  clogicinInitConfirmMenu(r, r.p.logic.confirm[n]);
  const LogicMenus &m = r.logicMenus;
  if (m.confirmBar <= 0)
    return;
  if (m.confirmMenu > 0) {
    bool gone = false;
    const int item = ostraRunMenuAtMouse(r, m.confirmBar, m.confirmMenu, r.panels[PNL_CLOGIC], &gone);
    if (gone)
      return;
    const int code = confirmCode(slotOf(m.confirmSlots, item));
    if (code >= 0)
      r.p.logic.confirm[n] = static_cast<std::uint8_t>(code);
  }
  if (r.p.logic.confirm[n] == kSourceZero)
    r.p.logic.state[n] &= static_cast<std::uint8_t>(~1u);
  dependUpdateLogicInOuts(r);
}

} // namespace qxm::ostra
