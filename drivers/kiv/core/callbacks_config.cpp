// The notebook's callbacks: a click on a page tells the host which parameter set is
// selected; the frame's buttons close the notebook, walk to the next page or write the set;
// every page and popup routes its events to the page module that owns it. A page callback
// follows one course: the discard event ends at once; the record comes from the frame (tab
// pages) or the popup's callback data; the panel is checked against the record's handle of
// that page; the page's help may take the event; then the page's functions run. Whatever may
// run an event loop (a message, a confirmation, a report, a bus wait) is followed by looking
// the record up again: the device may have been removed meanwhile.
#include "qxm/kiv/core/callbacks.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/panels/digital.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/kinds.h"

#include <qxm/panels/ctrim.h>
#include <qxm/drivercore/modal.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/panel_check/verify.h>
#include <qxm/net/modbus.h>
#include <qxm/access_control/secure.h>
#include <qxm/family_pages/notebook_click.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace fw = qxm::framework;

namespace qxm::kiv {

namespace {

int notifySelected(DeviceConfig *r, int event) {
  if (r && qxm::family_pages::turnsToNotebook(event))
    fw::cviNotifySelectedParameter(devGeraeteID, r->fullAddr, 0);
  return 0;
}

} // namespace

int cmKonfigCallb(int panel, int event, void *, int, int) {
  DeviceConfig *r = GetEasyTabCallbData(1, panel);
  if (!r)
    return 0;
  // A frame the user resized is fitted into the main window again, its tab control with it.
  if (event == EVENT_PANEL_SIZE) {
    fw::cviAdjustPanelToParent(panel, CCONF_CANVAS);
    configAdjustTabPanel(r);
    return 0;
  }
  return notifySelected(r, event);
}

int cmEasyTabCallb(int panel, int event, void *, int, int) {
  return notifySelected(GetEasyTabCallbData(0, panel), event);
}

int cmCCONF(int panel, int control, int event, void *, int, int) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = GetEasyTabCallbData(1, panel);
  if (!r)
    return 0;
  panel_check::VerifyPanel(panel, r->notebook.cconf);
  if (event != EVENT_COMMIT)
    return 0;
  const int address = r->fullAddr;
  if (control == CCONF_OK) {
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
    HidePanel(panel);
  } else if (control == CCONF_NEXT) {
    configDisplayNextPanel(r);
  } else if (control == CCONF_SAVE) {
    // The write asks first (a popup runs the event loop): only the address is used after it.
    // The result is reported whatever its sign.
    const int rc = kivSetParsData(address);
    fw::cviErrorMessage(1, devGeraeteID, address, rc);
  }
  return 0;
}

int VerifyIoPanel(int panel, int event, DeviceConfig *record, int type) {
  if (event == EVENT_DISCARD || !record)
    return -1;
  int last = -1;
  for (int s = 0; s < kSlots; ++s)
    if (record->notebook.slot[s] == panel) {
      last = s;
      if (cdevinfoGetModuleType(record, s) == type)
        return s;
    }
  char text[128];
  std::snprintf(text, sizeof text, "I/O-Panel (I/O=%d) stimmt nicht mit Callback-Funktion (Typ=%d) ueberein", last,
                type);
  MessagePopup(panel_check::kVerifyTitle, text);
  return -1;
}

int cmCEMPTY(int panel, int, int event, void *, int, int) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = GetEasyTabCallbData(0, panel);
  if (!r)
    return 0;
  // The empty page stands for kinds 0, 6 and 7 alike: the check takes the slot's own kind
  // when it is one of them.
  int type = 0;
  for (int s = 0; s < kSlots; ++s)
    if (r->notebook.slot[s] == panel) {
      const int kind = r->p.ident.moduleType[s] & 7;
      if (kind == 0 || kind >= 6)
        type = cdevinfoGetModuleType(r, s);
    }
  VerifyIoPanel(panel, event, r, type);
  return 0;
}

} // namespace qxm::kiv

// ---------------------------------------------------------------------------------------------
// The page callbacks.

namespace qxm::kiv {
namespace {

using Help = int (*)(int event, int eventData1, int eventData2, int control);

// A negative result goes to the host's error report, naming the device by its full address.
void report(int address, int result) {
  if (result < 0)
    fw::cviErrorMessage(1, devGeraeteID, address, result);
}

// Whether control is one of the named controls (an id of 0 names no control yet).
bool is(int control, int id) { return id > 0 && control == id; }

// The record a popup carries as its callback data, while it is in the table.
DeviceConfig *popupRecord(int panel) {
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0 || !data)
    return nullptr;
  auto *r = static_cast<DeviceConfig *>(data);
  return kivTable().indexOf(r) >= 0 ? r : nullptr;
}

// Steps 3-4 of the course: the panel check (a mismatch shows a message, which runs the event
// loop, and the event is still handled), then the help. The record as looked up again, or null
// when the event ends here.
DeviceConfig *checkAndHelp(DeviceConfig *r, int panel, int expected, Help help, int control, int event, int d1,
                           int d2) {
  if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { panel_check::VerifyPanel(panel, expected); })))
    return nullptr;
  if (help && help(event, d1, d2, control))
    return nullptr;
  return r;
}

// The course of a tab page whose handle is expected(record).
template <class Expected>
DeviceConfig *tabPage(int panel, int control, int event, int d1, int d2, Expected expected, Help help) {
  if (event == EVENT_DISCARD)
    return nullptr;
  DeviceConfig *r = GetEasyTabCallbData(0, panel);
  return r ? checkAndHelp(r, panel, expected(*r), help, control, event, d1, d2) : nullptr;
}

// The course of a popup whose handle is expected(record).
template <class Expected>
DeviceConfig *popup(int panel, int control, int event, int d1, int d2, Expected expected, Help help) {
  if (event == EVENT_DISCARD)
    return nullptr;
  DeviceConfig *r = popupRecord(panel);
  return r ? checkAndHelp(r, panel, expected(*r), help, control, event, d1, d2) : nullptr;
}

// The course of a slot page of a module kind: the record and its slot (-1: the event ends).
struct SlotPage {
  DeviceConfig *record = nullptr;
  int slot = -1;
};
SlotPage slotPage(int panel, int control, int event, int d1, int d2, int kind, Help help) {
  if (event == EVENT_DISCARD)
    return {};
  DeviceConfig *r = GetEasyTabCallbData(0, panel);
  if (!r)
    return {};
  int slot = -1;
  if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { slot = VerifyIoPanel(panel, event, r, kind); })) ||
      slot < 0)
    return {};
  if (help && help(event, d1, d2, control))
    return {};
  return {r, slot};
}

// The handle of a page of the notebook: a member of its own, or an entry of the slot row.
template <int KivNotebook::*Handle> int handleOf(const DeviceConfig &c) { return c.notebook.*Handle; }
template <int Entry> int slotEntry(const DeviceConfig &c) { return c.notebook.slot[Entry]; }

// A tab page whose commit takes its control and shows the page again.
template <int (*Handle)(const DeviceConfig &), Help H, int (*Get)(DeviceConfig *, int), void (*Show)(DeviceConfig *)>
int takeAndShow(int panel, int control, int event, int d1, int d2) {
  DeviceConfig *r = tabPage(panel, control, event, d1, d2, Handle, H);
  if (r && event == EVENT_COMMIT && (r = qxm::drivercore::afterPopup(kivTable(), r, [&] { Get(r, control); })))
    Show(r);
  return 0;
}

// A slot page whose commit takes its control and shows the slot again.
template <int Kind, Help H, int (*Get)(DeviceConfig *, int, int), void (*Show)(DeviceConfig *, int)>
int slotTakeAndShow(int panel, int control, int event, int d1, int d2) {
  const SlotPage s = slotPage(panel, control, event, d1, d2, Kind, H);
  if (!s.record || event != EVENT_COMMIT)
    return 0;
  if (DeviceConfig *r = qxm::drivercore::afterPopup(kivTable(), s.record, [&] { Get(s.record, control, s.slot); }))
    Show(r, s.slot);
  return 0;
}

// The Kiv popups' controls that carry a help topic.
int helpCPW(int event, int d1, int d2, int control) {
  const int ids[] = {CPW_USER, CPW_PASSWORD, CPW_PASSOK, CPW_PASSCANCEL};
  return access_control::csecureHelpCPW(event, d1, d2, control, {ids, std::size(ids)});
}
int helpCEDITPW(int event, int d1, int d2, int control) {
  const int ids[] = {CEDITPW_USER, CEDITPW_PASSWORD, CEDITPW_CONFIRM, CEDITPW_PASSOK, CEDITPW_PASSCANCEL};
  return access_control::csecureHelpCEDITPW(event, d1, d2, control, {ids, std::size(ids)});
}
int helpCMODB(int event, int d1, int d2, int control) {
  const int ids[] = {CMODB_STRSTOP, CMODB_STRDATA, CMODB_STRPARITY, CMODB_STRBAUD, CMODB_STRDEVADDR, CMODB_STRMODB,
                     CMODB_DEVADDR, CMODB_BAUD,    CMODB_PARITY,    CMODB_DATA,    CMODB_STOP};
  return net::cmodbHelp(event, d1, d2, control, {ids, std::size(ids)});
}

int clockOf(const DeviceConfig &r) { return r.notebook.clock; }

void busy() { SetMouseCursor(VAL_HOUR_GLASS_CURSOR); }
void idle() { SetMouseCursor(VAL_DEFAULT_CURSOR); }

} // namespace

int cmCDEVINFO(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = tabPage(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.cdevinfo; }, cdevinfoHelp);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    std::uint8_t before[kIdentBytes];
    std::memcpy(before, &r->p.ident, kIdentBytes);
    if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { cdevinfoGetModuleInfoFromPanel(r, control); })))
      return 0;
    // A slot of another kind reads the old module's block, not the record's bytes behind it:
    // those hold whatever the slot had before (a read, a file, an earlier kind), and the set
    // would depend on that history.
    for (int s = 0; s < kSlots; ++s)
      if ((before[s] & 7) != cdevinfoGetModuleType(r, s))
        moduleTakeWordsOfKind(r, s, before[s]);
    if (const int changed = cdevinfoIoPanelChanged(r, before)) {
      // A slot of another kind keeps the old module's words: the new kind's check brings them
      // into its own rules at once, before its page shows them or a file takes them.
      for (int s = 0; s < kSlots; ++s)
        if (changed & (1 << s)) {
          moduleCheckLimits(r, s);
          // An analog output's words from another module are no stored output block: every
          // rule applies to them.
          if (cdevinfoGetModuleType(r, s) == KIV_MOD_ANOUT)
            canoutCheckLimits(r, s);
          // The output page cannot show every word an old module leaves (a meter offset of
          // 1000 or more, bits above the length): the block holds what the page gives back,
          // so the write's take of the page changes nothing the page did not show.
          cdoutAsThePageGivesBack(r, s);
        }
      // The page's own panel goes with the rebuild; the new notebook is shown again.
      if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] {
              configRebuildPanels(r, 1);
              configDisplayPanel(r);
            })))
        return 0;
    }
    cdevinfoSetModuleInfoToPanel(r);
  } else if (event == EVENT_LEFT_DOUBLE_CLICK) {
    const int strio[kSlots] = {CDEVINFO_STRIO5, CDEVINFO_STRIO6, CDEVINFO_STRIO7, CDEVINFO_STRIO8};
    if (is(control, CDEVINFO_DEVADDR)) {
      fw::deviceaddrDisplayPanel(r->fullAddr, devGeraeteID, 0, 0);
      return 0;
    }
    for (int s = 0; s < kSlots; ++s)
      if (is(control, strio[s])) {
        configActiveIoPanel(r, s);
        return 0;
      }
    if (is(control, CDEVINFO_BAUD) || is(control, CDEVINFO_DATA) || is(control, CDEVINFO_PARITY) ||
        is(control, CDEVINFO_STOP)) {
      // The read waits on the bus and its report is a message.
      if ((r = qxm::drivercore::afterPopup(kivTable(), r, [&] {
             cdevinfoGetSerialSettings(r);
             report(r->fullAddr, cmodbReadParsFromDevice(r));
           })))
        cmodbDisplayPanel(r);
    }
  }
  return 0;
}

int cmCCLOCK(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = popup(panel, control, event, d1, d2, clockOf, cclockHelp);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    cclockGetConfigFromPanel(r, control);
    if (is(control, CCLOCK_OK)) {
      if (CCLOCK_TIMER > 0)
        SetCtrlAttribute(panel, CCLOCK_TIMER, ATTR_ENABLED, 0);
      cclockSetActive(r, 0);
      cclockHidePanel(r, 1);
    } else if (is(control, CCLOCK_SAVE)) {
      // The date and time fields stay as typed until the save is done: the timer ticks while
      // the login and the question are open.
      const int address = r->fullAddr;
      int rc = 0;
      if ((r = qxm::drivercore::afterPopup(kivTable(), r, [&] { rc = cclockDataToDevice(r); })))
        cclockSetActive(r, 0);
      report(address, rc);
    } else if (cclockIsDateTimeControl(r, control)) {
      cclockSetActive(r, control);
    }
  } else if (event == EVENT_LEFT_CLICK) {
    if (cclockIsDateTimeControl(r, control))
      cclockSetActive(r, control);
  } else if (event == EVENT_TIMER_TICK) {
    // The flag shows a read under way, and is back at 0 after it whatever the read did.
    busy();
    if (CCLOCK_COMMACT > 0)
      SetCtrlVal(panel, CCLOCK_COMMACT, 1);
    r = qxm::drivercore::afterPopup(kivTable(), r, [&] { cclockGetTime(r, 1); });
    idle();
    if (r && r->notebook.clock == panel && CCLOCK_COMMACT > 0)
      SetCtrlVal(panel, CCLOCK_COMMACT, 0);
  }
  return 0;
}

int cmCPW(int panel, int control, int event, void *data, int d1, int d2) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = popupRecord(panel);
  if (!r)
    return 0;
  if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { panel_check::VerifyPanel(panel, r->notebook.cpw); })))
    return 0;
  if (is(control, CPW_PASSWORD))
    return cmPassword(panel, control, event, data, d1, d2);
  if (helpCPW(event, d1, d2, control) || event != EVENT_COMMIT)
    return 0;
  if (is(control, CPW_PASSOK))
    csecureHidePwPanel(r, 0);
  else if (is(control, CPW_PASSCANCEL))
    csecureHidePwPanel(r, 1);
  return 0;
}

int cmCEDITPW(int panel, int control, int event, void *data, int d1, int d2) {
  DeviceConfig *r = popup(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.ceditpw; }, helpCEDITPW);
  if (!r)
    return 0;
  if (is(control, CEDITPW_PASSWORD) || is(control, CEDITPW_CONFIRM))
    return cmPassword(panel, control, event, data, d1, d2);
  if (event != EVENT_COMMIT)
    return 0;
  if (is(control, CEDITPW_PASSOK))
    csecureHideEditPwPanel(r, 0);
  else if (is(control, CEDITPW_PASSCANCEL))
    csecureHideEditPwPanel(r, 1);
  return 0;
}

int cmCUSER(int panel, int control, int event, void *, int d1, int d2) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = popupRecord(panel);
  if (!r || csecureHelpCUSER(event, d1, d2, control))
    return 0;
  if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { panel_check::VerifyPanel(panel, r->notebook.cuser); })))
    return 0;
  // The password box's keys go to the hidden entry; its commit is the page's like any other.
  if (is(control, CUSER_PASSWORD) && event != EVENT_COMMIT)
    return cmPassword(panel, control, event, nullptr, d1, d2);
  if (event == EVENT_VAL_CHANGED) {
    csecureLimitControlString(panel, control);
  } else if (event == EVENT_COMMIT) {
    if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { csecureGetConfigFromPanel(r, control); })))
      return 0;
    csecureSetConfigToPanel(r);
    if (is(control, CUSER_CLOSE)) {
      csecureHideUserPanel(r);
    } else if (is(control, CUSER_SAVE)) {
      const int address = r->fullAddr;
      busy();
      const int rc = csecureSaveRights(r);
      idle();
      report(address, rc);
    }
  }
  return 0;
}

int cmCMEAS(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<handleOf<&KivNotebook::cmeas>, cmeasHelp, cmeasGetConfigFromPanel, cmeasSetConfigToPanel>(
      panel, control, event, d1, d2);
}
int cmCMEAN(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<handleOf<&KivNotebook::cmean>, cmeanHelp, cmeanGetConfigFromPanel, cmeanSetConfigToPanel>(
      panel, control, event, d1, d2);
}
int cmCMETERS(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<handleOf<&KivNotebook::cmeters>, cmetersHelp, cmetersGetConfigFromPanel, cmetersSetConfigToPanel>(
      panel, control, event, d1, d2);
}
int cmCLOGGER(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<handleOf<&KivNotebook::clogger>, cloggerHelp, cloggerGetConfigFromPanel, cloggerSetConfigToPanel>(
      panel, control, event, d1, d2);
}

int cmCLOGMETER(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = tabPage(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.clogmeter; }, clogmeterHelp);
  if (r && event == EVENT_COMMIT &&
      (r = qxm::drivercore::afterPopup(kivTable(), r, [&] { clogmeterGetConfigFromPanel(r, control); }))) {
    clogmeterSetConfigToPanel(r);
    cloggerSetConfigToPanel(r);
  }
  return 0;
}

int cmCLIMIT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = tabPage(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.climit; }, climitHelp);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    if ((r = qxm::drivercore::afterPopup(kivTable(), r, [&] { climitGetConfigFromPanel(r, 0); })))
      climitSetConfigToPanel(r);
  } else if (event == EVENT_LEFT_DOUBLE_CLICK && is(control, CLIMIT_TABLE)) {
    int x = 0, y = 0, left = 0, right = 0, keys = 0;
    GetRelativeMouseState(panel, 0, &x, &y, &left, &right, &keys);
    r->page.menuLeft = x;
    r->page.menuTop = y;
    // The deferred call carries the record's handle, never its address: the record may be
    // gone when it runs.
    PostDeferredCall(DeferredCLIMIT_CLICK, reinterpret_cast<void *>(static_cast<std::uintptr_t>(kivHandleOf(r).id)));
  }
  return 0;
}

void DeferredCLIMIT_CLICK(void *data) {
  const RecordHandle h{static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data))};
  DeviceConfig *r = kivResolve(h);
  if (!r || r->notebook.climit <= 0 || CLIMIT_TABLE <= 0)
    return;
  Point cell{0, 0};
  if (GetActiveTableCell(r->notebook.climit, CLIMIT_TABLE, &cell) < 0 || cell.y < 1 || cell.y > 64)
    return; // no row to remember: the row stays within the 64 limits
  r->page.limitRow = cell.y - 1;
  if (cell.x != 1)
    return;
  if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { climitMenuMeasType(r); })))
    return;
  climitSetConfigToPanel(r);
  clogicCheckValidLimits(r);
  clogicCheckLimits(r);
  clogicSetConfigToPanel(r);
}

int cmCLOGIC(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = tabPage(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.clogic; }, clogicHelp);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] {
            if (is(control, CLOGIC_INV))
              clogicInvertLogic(r);
            else if (is(control, CLOGIC_DOUT) || is(control, CLOGIC_FOLGEON2) || is(control, CLOGIC_FOLGEON3) ||
                     is(control, CLOGIC_FOLGEON4))
              clogicGetFollow(r, control);
          })))
      return 0;
    if (is(control, CLOGIC_NEXT))
      clogicIncIndex(r);
    else if (is(control, CLOGIC_PREV))
      clogicDecIndex(r);
    else if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { clogicGetConfigFromPanel(r, control); })))
      return 0;
    clogicSetConfigToPanel(r);
    // The recorder page shows the paths' trigger flags, which this page edits.
    cdisturbSetConfigToPanel(r);
  } else if (event == EVENT_LEFT_CLICK && (is(control, CLOGIC_LS1STR) || is(control, CLOGIC_LS2STR))) {
    clogicSetRelaisIndex(r, control);
    clogicSetConfigToPanel(r);
  }
  return 0;
}

int cmCDISTURB(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = tabPage(
      panel, control, event, d1, d2, [](const DeviceConfig &c) { return c.notebook.cdisturb; }, cdisturbHelp);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (const int path = cdisturbGetLogicPath(control); path >= 0) {
    // The logic page is a tab of the notebook: it shows the chosen path first, then its tab
    // becomes the active one.
    r->page.logicIndex = path;
    clogicSetConfigToPanel(r);
    if (r->notebook.clogic > 0 && r->notebook.slot[KIV_TAB_CONTROL] > 0)
      EasyTab_SetAttribute(r->notebook.cconf, r->notebook.slot[KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                           r->notebook.clogic);
    return 0;
  }
  if ((r = qxm::drivercore::afterPopup(kivTable(), r, [&] { cdisturbGetConfigFromPanel(r, control); })))
    cdisturbSetConfigToPanel(r);
  return 0;
}

int cmCDISPLAY(int panel, int control, int event, void *, int d1, int d2) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = GetEasyTabCallbData(0, panel);
  if (!r)
    return 0;
  int index = 0;
  if (CDISPLAY_DISPLAYTYPE > 0)
    GetCtrlVal(panel, CDISPLAY_DISPLAYTYPE, &index);
  r->page.displayIndex = index == 1 ? 1 : 0;
  if (!(r = checkAndHelp(r, panel, r->notebook.display[r->page.displayIndex], cdisplayHelp, control, event, d1, d2)))
    return 0;
  if (event == EVENT_COMMIT &&
      (r = qxm::drivercore::afterPopup(kivTable(), r, [&] { cdisplayGetConfigFromPanel(r, control); }))) {
    cdisplaySetConfigToPanel(r, cdisplayGetDisplayType(r));
  }
  return 0;
}

int cmCETHER(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<slotEntry<CETHER>, cetherHelp, cetherGetConfigFromPanel, cetherSetConfigToPanel>(panel, control,
                                                                                                      event, d1, d2);
}

// The quantity popup menu runs the event loop: the page is shown again for the record as it is
// after it, if the device is still there.
int cmCFLOAT(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<slotEntry<CFLOAT>, cfloatHelp, cfloatGetConfigFromPanel, cfloatSetConfigToPanel>(panel, control,
                                                                                                      event, d1, d2);
}

int cmCANOUT(int panel, int control, int event, void *, int d1, int d2) {
  return slotTakeAndShow<1, canoutHelp, canoutGetConfigFromPanel, canoutSetConfigToPanel>(panel, control, event, d1,
                                                                                          d2);
}
int cmCDOUT(int panel, int control, int event, void *, int d1, int d2) {
  return slotTakeAndShow<4, cdoutHelp, cdoutGetConfigFromPanel, cdoutSetConfigToPanel>(panel, control, event, d1, d2);
}
int cmCHVIN(int panel, int control, int event, void *, int d1, int d2) {
  return slotTakeAndShow<5, chvinHelp, chvinGetConfigFromPanel, chvinSetConfigToPanel>(panel, control, event, d1, d2);
}

int cmCANIN(int panel, int control, int event, void *, int d1, int d2) {
  const SlotPage s = slotPage(panel, control, event, d1, d2, 2, caninHelp);
  if (!s.record || event != EVENT_COMMIT)
    return 0;
  // The unit button runs its popup menu.
  DeviceConfig *r =
      qxm::drivercore::afterPopup(kivTable(), s.record, [&] { caninGetConfigFromPanel(s.record, control, s.slot); });
  if (!r)
    return 0;
  // A new prefix keeps the numbers on the page (the field being typed in stays).
  if (!is(control, CANIN_V1) && !is(control, CANIN_V2))
    caninSetConfigToPanel(r, s.slot);
  cmetersSetConfigToPanel(r);
  if (is(control, CANIN_TRIM1))
    ctrimDisplayPanel(r, s.slot, 0);
  else if (is(control, CANIN_TRIM2))
    ctrimDisplayPanel(r, s.slot, 1);
  return 0;
}

int cmCDIN(int panel, int control, int event, void *, int d1, int d2) {
  const SlotPage s = slotPage(panel, control, event, d1, d2, 3, cdinHelp);
  if (!s.record || event != EVENT_COMMIT)
    return 0;
  if (is(control, CDIN_LED1) || is(control, CDIN_LED2) || is(control, CDIN_LED3))
    cdinIncDecScale(s.record, control, s.slot);
  const std::uint16_t sync = s.record->p.clock.syncSource;
  // The unit buttons run their popup menu.
  if (DeviceConfig *r = qxm::drivercore::afterPopup(kivTable(), s.record,
                                                    [&] { cdinGetConfigFromPanel(s.record, control, s.slot); })) {
    // A channel made the clock's sync input (or one that was, given another function): a record
    // that never read the clock block writes that source with the device's other clock words.
    if (r->p.clock.syncSource != sync)
      r->heldBlocks |= kHeldSyncSource;
    cdinSetConfigToPanel(r, s.slot);
  }
  return 0;
}

int cmCTRIM(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = popup(panel, control, event, d1, d2, slotEntry<CTRIM>, access_control::ctrimHelp);
  if (!r || event != EVENT_COMMIT)
    return 0;
  int slot = 0, channel = 0;
  if (CTRIM_MODULE > 0)
    GetCtrlVal(panel, CTRIM_MODULE, &slot);
  if (CTRIM_KANAL > 0)
    GetCtrlVal(panel, CTRIM_KANAL, &channel);
  if (is(control, CTRIM_OK)) {
    ctrimHidePanel(r);
  } else if (is(control, CTRIM_OFS) || is(control, CTRIM_GAIN)) {
    ctrimGetOfsGain(r, control);
    int rc = 0;
    if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { rc = ctrimSecureSaveGainOfs(r, slot, channel); })))
      return 0; // it may ask for a login
    if (rc < 0 && !(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { report(r->fullAddr, rc); })))
      return 0;
    // Refused, failed or a login cancelled: nothing reached the device, so the record keeps
    // the words it had (a later write with the Trim right would send unwritten ones).
    if (rc < 0 || rc == kNotWritten)
      ctrimRestoreOfsGainStates(r);
    caninSetConfigToPanel(r, -1);
    ctrimSetConfigToPanel(r);
  }
  return 0;
}

int cmCMODB(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = popup(panel, control, event, d1, d2, slotEntry<CMODB>, helpCMODB);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (is(control, CMODB_SAVE)) {
    int yes = 0;
    if (!(r = qxm::drivercore::afterPopup(kivTable(), r,
                                          [&] { yes = fw::ConfirmLanguageID(fw::DllParentPanel, 162); })))
      return 0;
    if (yes == 1) {
      int rc = 0;
      if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { rc = cmodbWriteParsToDevice(r); })))
        return 0;
      if (rc < 0) {
        if (!(r = qxm::drivercore::afterPopup(kivTable(), r, [&] { report(r->fullAddr, rc); })))
          return 0;
      } else {
        cdevinfoSetModuleInfoToPanel(r);
      }
    }
  }
  // Saved, declined or closed: the popup closes.
  if (is(control, CMODB_OK) || is(control, CMODB_SAVE))
    cmodbClose(r, 1);
  return 0;
}

} // namespace qxm::kiv
