// The control and panel callbacks of the Pavi configuration panels. The pages share one
// form (discard and orphan events end it, the page's help first, the host told which
// parameter kind is in use, a commit takes the page and shows it again), driven by a table;
// the notebook and the popups have their own steps.
#include "qxm/pavi/panels/callbacks.h"

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/panels/panels.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/pavi/panels/cwire_panel.h"
#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/ctrim_panel.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/pages/table.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/wrap.h>
#include <qxm/panel_check/verify.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

namespace qxm::pavi {

namespace fw = qxm::framework;

void confcallbNotifyPanel(DeviceConfig *record, int kind, int event);
int cconfHelp(int event, int eventData1, int eventData2, int control);
void cdevinfoSetConfigToPanel(DeviceConfig *record);
int cdevinfoHelp(int event, int eventData1, int eventData2, int control);

namespace {

constexpr int kEventCommit = 1, kEventGotFocus = 8;

// A page's help: nonzero when it took the event.
using Help = int (*)(int event, int eventData1, int eventData2, int control);

// One page of the common form.
struct PageRow {
  Help help;
  void (*get)(DeviceConfig *record, int control);
  void (*set)(DeviceConfig *record);
};

// A callback's entry: nothing on a discard or for a panel without its record; the help (given
// the record) may take the event; else the notebook hears of it. The record, or null when the
// callback ends here.
template <class TakesEvent> DeviceConfig *enter(int panel, int event, TakesEvent help) {
  DeviceConfig *r = callbackRecord(panel, event);
  if (!r || help(r))
    return nullptr;
  confcallbNotifyPanel(r, 0, event);
  return r;
}

// The entry for a help that needs no record (null: the panel has none).
DeviceConfig *enter(Help help, int panel, int control, int event, int eventData1, int eventData2) {
  return enter(panel, event, [&](DeviceConfig *) { return help && help(event, eventData1, eventData2, control) != 0; });
}

int commonForm(const PageRow &row, int panel, int control, int event, int eventData1, int eventData2) {
  DeviceConfig *r = enter(row.help, panel, control, event, eventData1, eventData2);
  if (r && event == kEventCommit) {
    row.get(r, control);
    row.set(r);
  }
  return 0;
}

const PageRow kDevInfoRow{&cdevinfoHelp, &cdevinfoGetConfigFromPanel, &cdevinfoSetConfigToPanel};

int cmeasHelpOfPanel(int event, int eventData1, int eventData2, int control);
const PageRow kMeasRow{&cmeasHelpOfPanel, &cmeasGetConfigFromPanel, &cmeasSetConfigToPanel};
// The input page's help asks the record for the variant.
int cmeasPanel = -1;
int cmeasHelpOfPanel(int event, int eventData1, int eventData2, int control) {
  DeviceConfig *r = GetCallbackData(cmeasPanel);
  return r ? cmeasHelp(event, eventData1, eventData2, control, r) : 0;
}

const PageRow kOutRow{&coutHelp, &coutGetConfigFromPanel, &coutSetConfigToPanel};
const PageRow kAlarmRow{&calarmHelp, &calarmGetConfigFromPanel, &calarmSetConfigToPanel};
const PageRow kLimitRow{&climitHelp, &climitGetConfigFromPanel, &climitSetConfigToPanel};
const PageRow kMeterRow{&cmeterHelp, &cmeterGetConfigFromPanel, &cmeterSetConfigToPanel};

// The combination pages: the page's help, then on a commit the unit menu (for a unit button
// of CMATRIX), the take of all three pages with the reaction to this control, and the show.
int matrixForm(Help help, int panel, int control, int event, int eventData1, int eventData2) {
  DeviceConfig *r = enter(help, panel, control, event, eventData1, eventData2);
  if (!r || event != kEventCommit)
    return 0;
  if (panel == r->win.CMATRIX && (control == CMATRIX_UNIT1 || control == CMATRIX_UNIT2)) {
    cmatrixGetUnit(r, control);
    // The menu's wait may have removed the record with its pages.
    if ((r = GetCallbackData(panel)) == nullptr)
      return 0;
  }
  cmatrixGetConfigFromPanel(r, panel, control);
  cmatrixSetConfigToPanel(r);
  return 0;
}

// The trim window's three panels: help, then the commit's operations; a result is reported
// with action 1 (the close button reports nothing).
int trimForm(int panel, int control, int event, int eventData1, int eventData2) {
  DeviceConfig *r = enter(panel, event, [&](DeviceConfig *rec) {
    return ctrimHelp(event, eventData1, eventData2, control, panel, rec) != 0;
  });
  if (!r || event != kEventCommit)
    return 0;
  const auto report = [r](int result) { reportResult(r, 1, result); };
  if (panel == r->win.CTRIM) {
    ctrimGetOutIndexFromPanel(r, control);
    if (control == CTRIM_OK) {
      simuResetStatus(r, -1);
      ctrimDiscardPanel(r);
    }
  } else if (panel == r->win.CTRIM_CFG) {
    ctrimGetConfigFromPanel(r, control);
    ctrimSetConfigToPanel(r);
    report(control == CTRIM_CFG_OFS || control == CTRIM_CFG_GAIN ? ctrimWriteData(r) : 0);
  } else if (panel == r->win.CTRIM_ACT) {
    if (control == CTRIM_ACT_START) {
      report(ctrimSetStartValue(r));
    } else if (control == CTRIM_ACT_END) {
      report(ctrimSetEndValue(r));
    } else if (control == CTRIM_ACT_STARTVALUE || control == CTRIM_ACT_ENDVALUE) {
      ctrimSetTrimState(r, control);
      report(0);
    } else if (control == CTRIM_ACT_CALC) {
      report(ctrimCalcGainOffset(r));
    } else if (control == CTRIM_ACT_RESET) {
      ctrimSetTrimState(r, CTRIM_ACT_RESET);
      report(ctrimResetGainOffset(r));
    } else {
      report(0);
    }
  }
  return 0;
}

} // namespace

int cmCOUT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return commonForm(kOutRow, panel, control, event, eventData1, eventData2);
}
int cmALARM(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return commonForm(kAlarmRow, panel, control, event, eventData1, eventData2);
}
int cmLIMIT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return commonForm(kLimitRow, panel, control, event, eventData1, eventData2);
}
int cmMETER(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return commonForm(kMeterRow, panel, control, event, eventData1, eventData2);
}
int cmCMATRIX(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return matrixForm(&cmatrixHelp, panel, control, event, eventData1, eventData2);
}
int cmCMATRIX1(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return matrixForm(&cmatrixHelp1, panel, control, event, eventData1, eventData2);
}
int cmCMATRIX2(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return matrixForm(&cmatrixHelp2, panel, control, event, eventData1, eventData2);
}
int cmCTRIM(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return trimForm(panel, control, event, eventData1, eventData2);
}
int cmCTRIM_CFG(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return trimForm(panel, control, event, eventData1, eventData2);
}
int cmCTRIM_ACT(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return trimForm(panel, control, event, eventData1, eventData2);
}

int cmCDEVINFO(int panel, int control, int event, void *, int eventData1, int eventData2) {
  return commonForm(kDevInfoRow, panel, control, event, eventData1, eventData2);
}

int cmCMEAS(int panel, int control, int event, void *, int eventData1, int eventData2) {
  cmeasPanel = panel;
  return commonForm(kMeasRow, panel, control, event, eventData1, eventData2);
}

// The notebook frame: the window the user turns to tells the host its device. A panel is made
// active by a click without a focus event of its own, so a click on the frame's background
// tells it as well.
int cmKonfigCallb(int panel, int event, void *, int, int) {
  if (event != kEventGotFocus && !family_pages::turnsToNotebook(event))
    return 0;
  if (DeviceConfig *r = GetCallbackData(panel))
    confcallbNotifyPanel(r, 0, event);
  return 0;
}

namespace {
void tellNotebookDevice(DeviceConfig &r) { confcallbNotifyPanel(&r, 0, EVENT_LEFT_CLICK); }
} // namespace

int cmEasyTabCallb(int panel, int event, void *data, int eventData1, int eventData2) {
  return family_pages::notebookPageCallback<&GetCallbackData, &tellNotebookDevice>(panel, event, data, eventData1,
                                                                                   eventData2);
}

int cmCCONF(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = enter(panel, event, [&](DeviceConfig *rec) {
    panel_check::VerifyPanel(panel, rec->win.CCONF);
    return cconfHelp(event, eventData1, eventData2, control) != 0;
  });
  if (!r || event != kEventCommit)
    return 0;
  if (control == CCONF_OK) {
    fw::cviCloseMdiParentWindow(r->DeviceAddr, panel);
    HidePanel(panel);
  } else if (control == CCONF_SAVE) {
    const int id = r->DeviceID, addr = r->DeviceAddr;
    fw::cviErrorMessage(QXM_ACTION_WRITE, id, addr, devSetParsData(addr));
  } else if (control == CCONF_NEXT) {
    configDisplayNextPanel(r);
  }
  return 0;
}

int cmCMODB(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = enter(&cmodbHelp, panel, control, event, eventData1, eventData2);
  if (!r || event != kEventCommit)
    return 0;
  cmodbGetConfigFromPanel(r, control);
  cmodbSetConfigToPanel(r);
  if (control == CMODB_OK) {
    cmodbClose(r, 1);
  } else if (control == CMODB_SAVE) {
    const int result = cmodbWriteParsToDevice(r);
    cmodbClose(r, 1);
    reportResult(r, QXM_ACTION_WRITE, result);
  }
  return 0;
}

int cmCWIRE(int panel, int control, int event, void *, int eventData1, int eventData2) {
  constexpr int kEventTimerTick = 15;
  DeviceConfig *r = enter(&cwireHelp, panel, control, event, eventData1, eventData2);
  if (!r)
    return 0;
  if (event == kEventCommit) {
    cwireGetConfigFromPanel(r, control);
    cwireSetConfigToPanel(r);
    if (control == CWIRE_RETURN)
      cwireDiscardPanel(r);
    else if (control == CWIRE_START)
      cwireStartTrim(r);
  } else if (event == kEventTimerTick) {
    cwireTimer(r);
  }
  return 0;
}

int cmCTABLE(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = enter(panel, event, [&](DeviceConfig *rec) {
    rec->inputState.lastTableControl = control;
    return ctableHelp(event, eventData1, eventData2, control) != 0;
  });
  if (!r)
    return 0;
  if (event == kEventCommit) {
    // Null when the entry popup's wait removed the record with its pages.
    if ((r = ctableGetConfigFromPanel(r, control)) != nullptr)
      ctableSetConfigToPanel(r);
  } else if (event == EVENT_END_EDIT_POINT) {
    ctableEndEditMode(r, control);
  }
  return 0;
}

int cmCTABIN(int panel, int control, int event, void *, int eventData1, int eventData2) {
  DeviceConfig *r = enter(&ctableHelp, panel, control, event, eventData1, eventData2);
  if (!r || event != kEventCommit)
    return 0;
  if (control == CTABIN_OK) {
    ctabpopHidePanel(r);
    ctableSetConfigToPanel(r);
  } else {
    ctabpopGetConfigFromPanel(r, control);
    ctabpopSetConfigToPanel(r);
  }
  return 0;
}

const builder::CallbackTable &paviCallbacks() {
  static const builder::CallbackTable t = {
      {"cmCCONF", &cmCCONF, nullptr},         {"cmKonfigCallb", nullptr, &cmKonfigCallb},
      {"cmCDEVINFO", &cmCDEVINFO, nullptr},   {"cmCMODB", &cmCMODB, nullptr},
      {"cmCMEAS", &cmCMEAS, nullptr},         {"cmCWIRE", &cmCWIRE, nullptr},
      {"cmCTABLE", &cmCTABLE, nullptr},       {"cmCTABIN", &cmCTABIN, nullptr},
      {"cmCOUT", &cmCOUT, nullptr},           {"cmCMATRIX", &cmCMATRIX, nullptr},
      {"cmCMATRIX1", &cmCMATRIX1, nullptr},   {"cmCMATRIX2", &cmCMATRIX2, nullptr},
      {"cmCTRIM", &cmCTRIM, nullptr},         {"cmCTRIM_CFG", &cmCTRIM_CFG, nullptr},
      {"cmCTRIM_ACT", &cmCTRIM_ACT, nullptr}, {"cmALARM", &cmALARM, nullptr},
      {"cmMETER", &cmMETER, nullptr},         {"cmLIMIT", &cmLIMIT, nullptr},
  };
  return t;
}

} // namespace qxm::pavi
