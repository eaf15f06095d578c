// Callbacks of the configuration notebook, its pages and the configuration popups. Every
// callback follows one pattern: the discard event ends at once; the record comes from the
// panel's callback data; the panel is checked against the record's slot of that name (a
// message box: the record is looked up again after it); clicks tell the host which kind of
// parameter is worked on; then the page's functions run in a fixed order.
#include "qxm/sorn/visu/frame.h"
#include "qxm/sorn/visu/vmean.h"
#include "qxm/sorn/visu/vmeas.h"
#include <qxm/drivercore/modal.h>
#include <qxm/family_pages/notebook_click.h>
#include <qxm/family_pages/page_callback.h>
#include <qxm/abi/errors.h>
#include <qxm/display/table_events.h>
#include <qxm/panels/display_pages.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/panel.h>
#include <qxm/access_control/secure.h>
#include <qxm/ui/ui.h>

#include <cstdint>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/clabel.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/clogic.h"
#include "qxm/sorn/panels/cmean.h"
#include "qxm/sorn/panels/cmodb.h"
#include "qxm/sorn/panels/ctrim.h"
#include "qxm/sorn/visu/vmeters.h"

namespace qxm::sorn {
namespace fw = framework;

namespace {

constexpr int kNotWritten = 1;
constexpr int kKindConfig = 0;
constexpr int kKindModbus = 2;
constexpr int kKindLogin = 5;
constexpr int kKindTrim = 6;
// A logic output's on and off texts hold 20 characters: a key is refused beyond 19.
constexpr int kLogicTextKeyLimit = 19;

DeviceConfig *recordOf(int panel) { return drivercore::panelRecord<DeviceConfig>(panel); }

// The host learns that the notebook's device, its configuration, is worked on.
void tellNotebookDevice(const DeviceConfig &r) {
  fw::cviNotifySelectedParameter(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), kKindConfig);
}

// What a callback knows of its panel.
struct Callback {
  const char *name;
  SornPanelSlot slot;
  int kind;
  family_pages::PageHelp help = nullptr;
};

// The start of every callback: the record when the event is the page's to handle, else null
// (an event the page's help took ends there).
DeviceConfig *begin(const Callback &cb, int panel, int control, int event, int eventData1, int eventData2) {
  const auto verify = [&](DeviceConfig &r) {
    devinfo::VerifyPanel(panel, r.panel(cb.slot), cb.name, [rec = &r](int handle, char *text, std::size_t size) {
      char name[16];
      cdebugGetConfigPanelString(handle, rec, name);
      std::snprintf(text, size, "%s", name);
    });
  };
  return family_pages::pageCallbackRecord(sornTable(), panel, control, event, eventData1, eventData2, cb.help, verify,
                                          [&](DeviceConfig &r) { confcallbNotifyPanel(r, cb.kind, event); });
}

// The same for a popup without help.
DeviceConfig *begin(const Callback &cb, int panel, int event) { return begin(cb, panel, 0, event, 0, 0); }

// A page that asks for nothing after the take.
void askNothing(DeviceConfig &, int) {}

// A page whose commit reads the control into the record (and, with Ask, then asks for a
// quantity in a popup menu) and shows the page again. Either may run the event loop.
template <void (*Get)(DeviceConfig &, int), void (*Show)(DeviceConfig &), void (*Ask)(DeviceConfig &, int) = askNothing>
int takeAndShow(const Callback &cb, int panel, int control, int event, int d1, int d2) {
  DeviceConfig *r = begin(cb, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT && (r = qxm::drivercore::afterPopup(sornTable(), r, [&] {
                                       Get(*r, control);
                                       Ask(*r, control);
                                     })))
    Show(*r);
  return 0;
}

} // namespace

// ---- the notebook ----

int cmCCONF(int panel, int control, int event, void *, int, int) {
  DeviceConfig *r = begin({"cmCCONF", SLOT_CCONF, kKindConfig}, panel, event);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (control == CCONF_OK) {
    fw::cviCloseMdiParentWindow(devGeraeteID, r->panel(SLOT_CCONF));
    configHidePanel(*r);
  } else if (control == CCONF_NEXT) {
    configDisplayNextPanel(*r);
  } else if (control == CCONF_SAVE) {
    const int addr = utilsGetDevAddr(*r);
    const int result = devSetParsData(addr); // asks first: the record may be gone after it
    if (result != kNotWritten)
      fw::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, addr, result);
  }
  return 0;
}

int cmKonfigCallb(int panel, int event, void *, int, int) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = recordOf(panel);
  if (!r)
    return 0;
  if (family_pages::turnsToNotebook(event))
    tellNotebookDevice(*r);
  if (event == EVENT_PANEL_SIZE) {
    fw::cviAdjustPanelToParent(panel, CCONF_CANVAS);
    cmoduleResize(*r, -1);
  }
  return 0;
}

int cmEasyTabCallb(int panel, int event, void *data, int eventData1, int eventData2) {
  return family_pages::notebookPageCallback<&recordOf, &tellNotebookDevice>(panel, event, data, eventData1, eventData2);
}

// ---- the pages ----

int cmCDEVINFO(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCDEVINFO", SLOT_CDEVINFO, kKindConfig, cdevinfoHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  return cdevinfoPageEvent(*r, panel, control, event, d1);
}

int cmCMEAS(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cmeasGetConfigFromPanel, cmeasSetConfigToPanel>({"cmCMEAS", SLOT_CMEAS, kKindConfig, cmeasHelp},
                                                                     panel, control, event, d1, d2);
}
int cmCMEAN(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cmeanGetConfigFromPanel, cmeanSetConfigToPanel>({"cmCMEAN", SLOT_CMEAN, kKindConfig, cmeanHelp},
                                                                     panel, control, event, d1, d2);
}
int cmCMETERA(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cmetersGetConfigFromPanelA, cmetersSetConfigToPanel>(
      {"cmCMETERA", SLOT_CMETERA, kKindConfig, cmetersHelpA}, panel, control, event, d1, d2);
}
int cmCMETERB(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cmetersGetConfigFromPanelB, cmetersSetConfigToPanel>(
      {"cmCMETERB", SLOT_CMETERB, kKindConfig, cmetersHelpB}, panel, control, event, d1, d2);
}
int cmCLOGIC(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGIC", SLOT_CLOGIC, kKindConfig, clogicHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    // A menu runs the event loop.
    if ((r = qxm::drivercore::afterPopup(sornTable(), r, [&] {
           clogicGetConfigFromPanel(*r, control);
           clogicCheckPopups(*r, control);
         })))
      clogicSetConfigToPanel(*r);
  } else if (event == EVENT_LEFT_CLICK) {
    if (clogigCheckBinaryControls(*r, control))
      clogicGetConfigFromPanel(*r, control);
    else if (!clogicCheckLabelControls(*r, control))
      return 0;
    clogicSetConfigToPanel(*r);
  }
  return 0;
}
int cmCDISPPAR(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cdispparGetConfigFromPanel, cdisplaySetConfigToPanel, cdisplayCheckForInputMenu>(
      {"cmCDISPPAR", SLOT_CDISPPAR, kKindConfig, cdisplayHelp}, panel, control, event, d1, d2);
}
int cmCFLOAT(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cfloatGetConfigFromPanel, cfloatSetConfigToPanel>(
      {"cmCFLOAT", SLOT_CFLOAT, kKindConfig, cfloatHelp}, panel, control, event, d1, d2);
}

int cmCLIMIT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLIMIT", SLOT_CLIMIT, kKindConfig, climitHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    if ((r = qxm::drivercore::afterPopup(sornTable(), r, [&] { climitGetConfigFromPanel(*r, 0); })))
      climitSetConfigToPanel(*r);
  } else if (event == EVENT_LEFT_DOUBLE_CLICK && CLIMIT_TABLE > 0 && control == CLIMIT_TABLE) {
    // The record is looked up by its address when the call runs, never kept as a pointer.
    PostDeferredCall(DeferredCLIMIT_CLICK, reinterpret_cast<void *>(static_cast<std::intptr_t>(utilsGetDevAddr(*r))));
  }
  return 0;
}

void DeferredCLIMIT_CLICK(void *fullAddress) {
  DeviceConfig *r = devGetConfigFromAddr(static_cast<int>(reinterpret_cast<std::intptr_t>(fullAddress)));
  if (!r || r->panel(SLOT_CLIMIT) <= 0 || CLIMIT_TABLE <= 0)
    return;
  Point cell{};
  if (GetActiveTableCell(r->panel(SLOT_CLIMIT), CLIMIT_TABLE, &cell) < 0 || cell.x != 1)
    return;
  // The menu runs the event loop.
  if (!(r = qxm::drivercore::afterPopup(sornTable(), r, [&] { climitMenuMeasType(*r, cell.y - 1); })))
    return;
  climitSetConfigToPanel(*r);
  clogicCheckValidLimits(*r);
  clogicCheckLimits(*r);
  clogicSetConfigToPanel(*r);
}

int cmCLED(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLED", SLOT_CLED, kKindConfig, cledHelp}, panel, control, event, d1, d2);
  if (r && (event == EVENT_VAL_CHANGED || event == EVENT_LEFT_CLICK) &&
      (r = qxm::drivercore::afterPopup(sornTable(), r, [&] { cledGetConfigFromPanel(*r, control); })))
    cledSetConfigToPanel(*r);
  return 0;
}

// The two activation tables: the shared steps over each table's operations.
struct TablePage {
  Callback cb;
  display::TableEvents<DeviceConfig> events;
};

int tablePageEvent(const TablePage &t, int panel, int control, int event, int d1, int d2) {
  DeviceConfig *r = begin(t.cb, panel, control, event, d1, d2);
  if (r)
    display::displayTableEvent(t.events, *r, control, event);
  return 0;
}

int cmCDISPFULL(int panel, int control, int event, void *, int d1, int d2) {
  static const TablePage page{{"cmCDISPFULL", SLOT_CDISPFULL, kKindConfig, cdisplayHelpFull},
                              {&CDISPFULL_ACTIVATE, &CDISPFULL_DEACTIVATE, &CDISPFULL_VISIBILITY,
                               cdispfullChoseActivation, cdispfullSetTableToControl, cdispfullDoubleClick,
                               cdispfullChangeSelectedCell, nullptr, cdisplaySetConfigToPanel}};
  return tablePageEvent(page, panel, control, event, d1, d2);
}
int cmCDISPHARM(int panel, int control, int event, void *, int d1, int d2) {
  static const TablePage page{{"cmCDISPHARM", SLOT_CDISPHARM, kKindConfig, cdisplayHelpHarm},
                              {&CDISPHARM_ACTIVATE, &CDISPHARM_DEACTIVATE, &CDISPHARM_VISIBILITY,
                               cdispharmChoseActivation, cdispharmSetTableToControl, cdispharmDoubleClick,
                               cdispharmChangeSelectedCell, cdispharmChooseHarmonics, cdisplaySetConfigToPanel}};
  return tablePageEvent(page, panel, control, event, d1, d2);
}

// ---- the popups: the pattern here, their rows with their panels ----

namespace {
// A logic popup's OK: its values taken into the record (a message may run the event loop), then
// the popup hidden and the logic page shown again.
void takeLogicPopup(DeviceConfig *r, int control, void (*get)(DeviceConfig &, int), void (*hide)(DeviceConfig &)) {
  if (!(r = qxm::drivercore::afterPopup(sornTable(), r, [&] { get(*r, control); })))
    return;
  hide(*r);
  clogicSetConfigToPanel(*r);
}
} // namespace

int cmCLOGICT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGICT", SLOT_CLOGICT, kKindConfig, clogictHelp}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (control == CLOGICT_CANCEL) {
    clogictCancelInput(*r, control);
    clogictHidePanel(*r);
  } else if (control == CLOGICT_OK) {
    takeLogicPopup(r, control, clogictGetConfigFromPanel, clogictHidePanel);
  }
  return 0;
}
int cmCLOGICOUT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGICOUT", SLOT_CLOGICOUT, kKindConfig, clogicoutHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  // The on and off texts hold 20 characters.
  if (event == EVENT_KEYPRESS && (control == CLOGICOUT_ONSTR || control == CLOGICOUT_OFFSTR)) {
    const auto any = [](int) { return true; };
    return devinfo::swallowKey(panel, control, d1, kLogicTextKeyLimit, any, any);
  }
  if (event != EVENT_COMMIT)
    return 0;
  if (control == CLOGICOUT_CANCEL) {
    clogicoutHidePanel(*r);
  } else if (control == CLOGICOUT_OK) {
    takeLogicPopup(r, control, clogicoutGetConfigFromPanel, clogicoutHidePanel);
  } else {
    clogicoutCheckEventAlarm(*r, control);
  }
  return 0;
}
int cmCTRIM(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCTRIM", SLOT_CTRIM, kKindTrim, access_control::ctrimHelp}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (control == CTRIM_OK)
    ctrimHidePanel(*r);
  else if (control == CTRIM_OFS || control == CTRIM_GAIN)
    ctrimCommitValues(*r); // looks the record up again after its login popup
  return 0;
}
int cmCMODB(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCMODB", SLOT_CMODB, kKindModbus, cmodbHelp}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (control == CMODB_SAVE)
    cmodbSaveFromPanel(*r); // looks the record up again after its question
  else if (control == CMODB_OK)
    cmodbClose(*r, 1);
  return 0;
}
int cmCPW(int panel, int, int event, void *, int, int) {
  begin({"cmCPW", SLOT_CPW, kKindLogin}, panel, event);
  return 0;
}
int cmCEDITPW(int panel, int, int event, void *, int, int) {
  begin({"cmCEDITPW", SLOT_CEDITPW, kKindLogin}, panel, event);
  return 0;
}
int cmCUSER(int panel, int control, int event, void *, int d1, int d2) {
  // The rights popup answers help before the panel check.
  if (event != EVENT_DISCARD && recordOf(panel) && csecureHelpCUSER(event, d1, d2, control))
    return 0;
  DeviceConfig *r = begin({"cmCUSER", SLOT_CUSER, kKindLogin}, panel, event);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT)
    csecureUserPanelCommit(*r, control);
  else if (event == EVENT_VAL_CHANGED)
    csecureLimitControlString(panel, control);
  return 0;
}

const builder::CallbackTable &panelCallbacks() {
  static const builder::CallbackTable table = {
      {"cmKonfigCallb", nullptr, &cmKonfigCallb},
      {"cmCCONF", &cmCCONF, nullptr},
      {"cmCDEVINFO", &cmCDEVINFO, nullptr},
      {"cmCMEAS", &cmCMEAS, nullptr},
      {"cmCMEAN", &cmCMEAN, nullptr},
      {"cmCMETERA", &cmCMETERA, nullptr},
      {"cmCMETERB", &cmCMETERB, nullptr},
      {"cmCLIMIT", &cmCLIMIT, nullptr},
      {"cmCLOGIC", &cmCLOGIC, nullptr},
      {"cmCLOGICT", &cmCLOGICT, nullptr},
      {"cmCLOGICOUT", &cmCLOGICOUT, nullptr},
      {"cmCDISPPAR", &cmCDISPPAR, nullptr},
      {"cmCDISPFULL", &cmCDISPFULL, nullptr},
      {"cmCDISPHARM", &cmCDISPHARM, nullptr},
      {"cmCTRIM", &cmCTRIM, nullptr},
      {"cmCMODB", &cmCMODB, nullptr},
      {"cmCFLOAT", &cmCFLOAT, nullptr},
      {"cmCLED", &cmCLED, nullptr},
      {"cmCPW", &cmCPW, nullptr},
      {"cmCEDITPW", &cmCEDITPW, nullptr},
      {"cmCUSER", &cmCUSER, nullptr},
      {"visuCallb", nullptr, &visuCallb},
      {"cmVFLOAT", &cmVFLOAT, nullptr},
      {"cmVLIMIT", &cmVLIMIT, nullptr},
      {"cmVLOGIC", &cmVLOGIC, nullptr},
      {"cmVDIGITAL", &cmVDIGITAL, nullptr},
      {"cmVANALOG", &cmVANALOG, nullptr},
      {"cmVMETERS", &cmVMETERS, nullptr},
      {"cmVMETERA", &cmVMETERA, nullptr},
      {"cmVMETERB", &cmVMETERB, nullptr},
      {"cmVMEAS", &cmVMEAS, nullptr},
      {"cmVMEAN", &cmVMEAN, nullptr},
      {"cmCDIN", &cmCDIN, nullptr},
      {"cmCDOUT", &cmCDOUT, nullptr},
      {"cmCANOUT", &cmCANOUT, nullptr},
      {"cmCLABEL", &cmCLABEL, nullptr},
      {"cmLabelPanel", nullptr, &cmLabelPanel},
  };
  return table;
}

} // namespace qxm::sorn
