// Callbacks of the configuration notebook and its pages. Every callback follows one pattern:
// the discard event ends at once; the record comes from the panel's callback data; the panel
// is checked against the record's entry; clicks tell the host which parameter kind is worked
// on; the page's help may take the event; then the page's functions run in a fixed order.
#include <qxm/drivercore/modal.h>
#include <qxm/family_pages/notebook_click.h>
#include <qxm/family_pages/page_callback.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/panel.h>
#include <qxm/display/table_events.h>

#include <cstdint>
#include <cstring>

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/pages/cdisturb.h"
#include "qxm/ostra/pages/cether.h"
#include "qxm/ostra/pages/chour.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/panels/cmodb.h"
#include "qxm/ostra/pages/cprofi.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/czone.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/pages/ctrim.h"
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cclock.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdevinfo.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

// The one result of ostraWriteParsData that cmCCONF keeps to itself. Any other value, 0 included,
// goes on to report.
constexpr int kNotWritten = 1;

// Panel names by table entry, in the order they are looked up.
constexpr struct {
  // Padded with blanks to ten characters. The padding is part of the string, so
  // cdebugGetConfigPanelString hands it out as well: PNL_CMEAN gives "CMEAN" followed by five
  // blanks.
  const char *name;
  // Index into DeviceConfig::panels, not a panel handle. The handle stored at that index is what a
  // lookup compares.
  int entry;
} kPanelNames[] = {
    {"C16BIT    ", PNL_C16BIT},     {"CCLOCK    ", PNL_CCLOCK},    {"CCONF     ", PNL_CCONF},
    {"CDEVINFO  ", PNL_CDEVINFO},   {"CDISPFULL ", PNL_CDISPFULL}, {"CDISPHARM ", PNL_CDISPHARM},
    {"CDISPLAY  ", PNL_CDISPLAY},   {"CDISPPAR  ", PNL_CDISPPAR},  {"CDISTURB  ", PNL_CDISTURB},
    {"CEDITPW   ", PNL_CEDITPW},    {"CETHER    ", PNL_CETHER},    {"CFLOAT    ", PNL_CFLOAT},
    {"CHOUR     ", PNL_CHOUR},      {"CLIMIT    ", PNL_CLIMIT},    {"CLOGGER   ", PNL_CLOGGER},
    {"CLOGIC    ", PNL_CLOGIC},     {"CLOGICOUT ", PNL_CLOGICOUT}, {"CLOGICT   ", PNL_CLOGICT},
    {"CLOGMETER ", PNL_CLOGMETER},  {"CLOGPAR   ", PNL_CLOGPAR},   {"CMEAN     ", PNL_CMEAN},
    {"CMEAS     ", PNL_CMEAS},      {"CMODB     ", PNL_CMODB},     {"CPW       ", PNL_CPW},
    {"CREGISTER ", PNL_CREGISTER},  {"CTRIM     ", PNL_CTRIM},     {"CUSER     ", PNL_CUSER},
    {"CZONE     ", PNL_CZONE},      {"VANALOG   ", PNL_VANALOG},   {"VDIGITAL  ", PNL_VDIGITAL},
    {"VFLOAT    ", PNL_VFLOAT},     {"VHARMI    ", PNL_VHARMI},    {"VHARMMAX  ", PNL_VHARMMAX},
    {"VHARMU    ", PNL_VHARMU},     {"VHARMVALS ", PNL_VHARMVALS}, {"VHMAXI    ", PNL_VHMAXI},
    {"VHMAXU    ", PNL_VHMAXU},     {"VHMAXVALS ", PNL_VHMAXVALS}, {"VHOURS    ", PNL_VHOURS},
    {"VLIMIT    ", PNL_VLIMIT},     {"VLOGIC    ", PNL_VLOGIC},    {"VMEAN     ", PNL_VMEAN},
    {"VMEANINT  ", PNL_VMEANINT},   {"VMEANVALS ", PNL_VMEANVALS}, {"VMEAS     ", PNL_VMEAS},
    {"VMETERFREE", PNL_VMETERFREE}, {"VMETERINT ", PNL_VMETERINT}, {"VMETERS   ", PNL_VMETERS},
    {"VMINMAX   ", PNL_VMINMAX},    {"VREG16    ", PNL_VREG16},
};

// Returns null when the attribute cannot be read, and also when the panel carries no callback
// data. Callers have to test the result before they use it.
DeviceConfig *recordOf(int panel) {
  void *data = nullptr;
  if (GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0)
    return nullptr;
  return static_cast<DeviceConfig *>(data);
}

// The host learns that the notebook's device, its parameter set, is worked on.
void tellNotebookDevice(const DeviceConfig &r) {
  fw::cviNotifySelectedParameter(devGeraeteID, utilsGetCurrentDeviceAddr(r), 0);
}

// Passes the result on unfiltered, so each caller decides what is worth a message. The device
// pages call it for negative results only, while the notebook's save lets 0 and other values
// through too.
void report(const DeviceConfig &r, int result) {
  fw::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, utilsGetCurrentDeviceAddr(r), result);
}

// What a callback knows of its panel.
struct Callback {
  // The callback's own name, given to VerifyPanel together with the panel it expects.
  const char *name;
  // Which element of the record's panels this callback belongs to. It must match the panel the
  // callback is installed on, because VerifyPanel compares the two handles.
  int entry;
  // The parameter kind passed to the host on clicks. Most pages use 0, the Modbus popup 2, the
  // password and user popups 5, the trim popup 6 and the clock 7.
  int kind;
  // May be null. Callbacks that have no help, or that must see a right click before any help does,
  // pass nullptr here.
  family_pages::PageHelp help;
};

// The record when the event is the page's to handle, else null.
DeviceConfig *begin(const Callback &cb, int panel, int control, int event, int eventData1, int eventData2) {
  // The panel check and the click notification are passed in as lambdas and run on the record that
  // is found. The result of VerifyPanel is dropped, so pageCallbackRecord learns nothing of a
  // mismatch. A non-null return does not mean a commit: every caller still has to look at the
  // event itself.
  return family_pages::pageCallbackRecord(
      ostraTable(), panel, control, event, eventData1, eventData2, cb.help,
      [&](DeviceConfig &r) { VerifyPanel(r, panel, r.panels[cb.entry], cb.name); },
      [&](DeviceConfig &r) { confcallbNotifyPanel(r, cb.kind, event); });
}

// A page that asks for nothing after the take.
void askNothing(DeviceConfig &, int) {}

// A commit on a page that takes its control (and, with Ask, then asks for a quantity in a popup
// menu) and shows itself again.
template <void (*Get)(DeviceConfig &, int), int (*Show)(DeviceConfig &), void (*Ask)(DeviceConfig &, int) = askNothing>
int takeAndShow(const Callback &cb, int panel, int control, int event, int d1, int d2) {
  // Events other than a commit still pass through begin, so help and the click notification work
  // for them, although nothing is taken or shown.
  DeviceConfig *r = begin(cb, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT) {
    // may run a popup menu, and the device may go meanwhile
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] {
            // The control is taken before the question is asked, so Ask finds the new value in the
            // record. Both run inside afterPopup. The lambda captures r by reference, and r is
            // assigned only once afterPopup has returned, so in here it still names the record
            // begin found.
            Get(*r, control);
            Ask(*r, control);
          })))
      return 0;
    // Runs on the pointer afterPopup gave back, not the earlier one, since a popup's event loop
    // may have removed the device. Showing last puts on the panel whatever Get and Ask left in the
    // record.
    Show(*r);
  }
  return 0;
}

// A commit on a page whose popup menus answer first; the take and the show follow while the
// device is still there.
template <int (*Ask)(DeviceConfig &, int), void (*Get)(DeviceConfig &, int), int (*Show)(DeviceConfig &)>
int askTakeAndShow(const Callback &cb, int panel, int control, int event, int d1, int d2) {
  // The mirror image of takeAndShow: the menu comes first and the take second, so Get reads the
  // control after the menu has had its say. The int returned by Ask is ignored, which means the
  // take and the show follow whatever it answers.
  DeviceConfig *r = begin(cb, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT) {
    // a popup menu: the device may go meanwhile
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { Ask(*r, control); })))
      return 0;
    // Get stays outside the afterPopup lambda here, so it must not run an event loop itself: Show
    // uses the same pointer right after it without another check.
    Get(*r, control);
    Show(*r);
  }
  return 0;
}

} // namespace

// Looks for the panel handle in three steps: the named pages, then the IO pages, then the control
// pages. A name found early switches off the later loops, and a handle found nowhere gives
// "unknown".
void cdebugGetConfigPanelString(int panel, const DeviceConfig &r, char *text, std::size_t size) {
  const char *name = nullptr;
  // Declared outside the loops because name may point into it until the final snprintf. The
  // longest text it receives is "CTRL10", six characters and the terminator.
  char io[16];
  for (const auto &n : kPanelNames)
    if (r.panels[n.entry] == panel) {
      name = n.name;
      break;
    }
  // Relies on the five IO entries following PNL_CIO_1_3 without a gap. A panel stored at
  // PNL_CIO_1_3 + 2 comes out as "IO2", so the number is the offset from the first entry.
  for (int i = 0; !name && i < 5; ++i)
    if (r.panels[PNL_CIO_1_3 + i] == panel) {
      std::snprintf(io, sizeof io, "IO%d", i);
      name = io;
    }
  // The bound is inclusive, unlike the IO loop above: eleven entries, CTRL0 to CTRL10, which must
  // also lie next to each other in panels.
  for (int i = 0; !name && i <= 10; ++i)
    if (r.panels[PNL_IOCTRL_0 + i] == panel) {
      std::snprintf(io, sizeof io, "CTRL%d", i);
      name = io;
    }
  // snprintf cuts the name to fit and ends it with a zero as long as size is at least 1.
  std::snprintf(text, size, "%s", name ? name : "unknown");
}

// Supplies the shared check with this driver's way of turning a handle into a name. The lambda
// holds r by reference, so it is valid only during the call.
int VerifyPanel(const DeviceConfig &r, int panel, int expected, const char *name) {
  return devinfo::VerifyPanel(panel, expected, name, [&r](int p, char *text, std::size_t size) {
    cdebugGetConfigPanelString(p, r, text, size);
  });
}

void confcallbNotifyPanel(const DeviceConfig &r, int kind, int event) {
  fw::cviNotifyIfMouseClicked(devGeraeteID, utilsGetCurrentDeviceAddr(r), kind, event);
}

// Posted by cmCLIMIT on a double click in the table. The data is the number of a record handle
// packed into the pointer argument, never an address to dereference. Resolving it again is what
// makes the delay harmless when the device has gone in between: the result is then null and the
// call ends.
void DeferredCLIMIT_CLICK(void *data) {
  const RecordHandle h{reinterpret_cast<std::uintptr_t>(data)};
  DeviceConfig *r = ostraResolve(h);
  if (!r || r->panels[PNL_CLIMIT] <= 0 || CLIMIT_TABLE <= 0)
    return;
  Point cell{0, 0};
  if (GetActiveTableCell(r->panels[PNL_CLIMIT], CLIMIT_TABLE, &cell) < 0 || cell.y < 1 || cell.y > 16)
    return; // no row to remember: the selected row stays within 0-15
  // Table rows count from 1 and the stored row from 0, so row 16 becomes 15. The row is remembered
  // before the column is looked at, so a double click in any column selects it, while only column
  // 1 opens the menu.
  r->SelectedLimitRow = cell.y - 1;
  if (cell.x != 1)
    return;
  // The menu can outlast the device, so r is replaced by what afterPopup returns before the pages
  // are touched.
  if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { climitMenuMeasType(*r, r->SelectedLimitRow); })))
    return;
  climitSetConfigToPanel(*r);
  // Both logic checks run after the menu may have altered the limit, and the logic page is written
  // last so that it shows the record as the checks leave it.
  clogicCheckValidLimits(*r);
  clogicCheckLimits(*r);
  clogicSetConfigToPanel(*r);
}

} // namespace qxm::ostra

using namespace qxm::ostra;

// Returns on the discard event before the callback data is read, so no record is touched while the
// panel is being torn down.
int cmKonfigCallb(int panel, int event, void *, int, int) {
  if (event == EVENT_DISCARD)
    return 0;
  DeviceConfig *r = recordOf(panel);
  if (!r)
    return 0;
  if (qxm::family_pages::turnsToNotebook(event)) {
    tellNotebookDevice(*r);
  } else if (event == EVENT_PANEL_SIZE) {
    fw::cviAdjustPanelToParent(panel, CCONF_CANVAS);
    cmoduleResize(*r, -1); // the position controls follow their boxes
  }
  return 0;
}

int cmEasyTabCallb(int panel, int event, void *data, int eventData1, int eventData2) {
  // The shared page callback gets the record lookup and the host notification as template
  // arguments, so a tab page finds its device and announces it through the same two functions as
  // cmKonfigCallb.
  return qxm::family_pages::notebookPageCallback<&recordOf, &tellNotebookDevice>(panel, event, data, eventData1,
                                                                                 eventData2);
}

int cmCCONF(int panel, int control, int event, void *, int d1, int d2) {
  // No help is passed, so a right click is not taken by a help function here.
  DeviceConfig *r = begin({"cmCCONF", PNL_CCONF, 0, nullptr}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (control == CCONF_NEXT) {
    configDisplayNextPanel(*r);
  } else if (control == CCONF_SAVE) {
    // A write the user declined (1) is no result to report. The confirmation and the login
    // run event loops: a device removed meanwhile is left alone.
    int rc = 0;
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r,
                                          [&] { rc = ostraWriteParsData(utilsGetCurrentDeviceAddr(*r)); })))
      return 0;
    if (rc != kNotWritten)
      report(*r, rc);
  } else if (control == CCONF_OK) {
    fw::cviCloseMdiParentWindow(devGeraeteID, panel);
    // The panel is hidden through the record after its parent window was told to close, so r must
    // still be valid at this point.
    configHidePanel(*r);
  }
  return 0;
}

int cmCDEVINFO(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCDEVINFO", PNL_CDEVINFO, 0, cdevinfoHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  switch (event) {
  case EVENT_COMMIT: {
    // A copy, not a reference: the take below writes into r->p.hw, and a reference would compare
    // the new hardware with itself and never see a change.
    const HardwareInfo before = r->p.hw;
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { cdevinfoGetModuleInfoFromPanel(*r, control); })))
      return 0;
    // Only a change of hardware rebuilds the notebook. An edit such as a new description skips
    // this block and goes straight to the meter validation and the refresh.
    if (cdevinfoHasHardwareChanged(before, r->p.hw)) {
      // The pages follow the new hardware: the notebook is relabelled and shown anew.
      if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { configDisplayPanel(*r); })))
        return 0;
    }
    // Validated before the page is written, so the panel shows the record after any correction to
    // the external meters.
    dependValidateExtMeters(*r);
    cdevinfoSetConfigToPanel(*r);
    break;
  }
  case EVENT_LEFT_DOUBLE_CLICK: {
    // Asked first: a double click that belongs to a module ends here and is not tried against the
    // address and serial fields.
    if (cdevinfoCheckModuleDoubleClick(*r, control))
      break;
    if (control == CDEVINFO_DEVADDR1 || control == CDEVINFO_DEVADDR2) {
      // Index 0 stands for the first interface and 1 for the second, and it selects which Modbus
      // address is passed on for editing.
      const int index = control == CDEVINFO_DEVADDR1 ? 0 : 1;
      fw::deviceaddrDisplayPanel(index == 0 ? r->ModbusAddr1 : r->ModbusAddr2, devGeraeteID, index, r->ActiveInterface);
      break;
    }
    const int first[] = {CDEVINFO_BAUD1, CDEVINFO_DATA1, CDEVINFO_PARITY1, CDEVINFO_STOP1};
    const int second[] = {CDEVINFO_BAUD2, CDEVINFO_DATA2, CDEVINFO_PARITY2, CDEVINFO_STOP2};
    // Finds the interface whose field was hit: CDEVINFO_PARITY2 is missing from first and is found
    // with index 1. Both arrays need the same length, because the conditional in the inner loop
    // gives an array to iterate only when its two sides have the same type; otherwise they decay
    // to pointers and the loop does not compile.
    for (int index = 0; index < 2; ++index)
      for (int id : index == 0 ? first : second)
        if (control == id) {
          // The interface's settings as the device holds them now; the popup reads them again
          // as it opens and says so itself when it cannot.
          cdevinfoGetSerialSettings(r, index);
          const int rc = cmodbReadParsFromDevice(*r, index);
          if (rc < 0)
            report(*r, rc);
          cmodbDisplayPanel(*r, index);
          return 0;
        }
    break;
  }
  // Key events return the helper's answer instead of the fixed 0, which is how the caller learns
  // whether the key was swallowed. The two fields use different filters, and d1 carries the key.
  case EVENT_KEYPRESS:
    if (control == CDEVINFO_TAG)
      return cdevinfoCheckSwallowEvent(*r, d1);
    if (control == CDEVINFO_DESCR)
      return cdevinfoCheckSwallowAsciiEvent(panel, control, d1, cdevinfoDescriptionKeyLimit());
    break;
  default: break;
  }
  return 0;
}

int cmCMEAS(int panel, int control, int event, void *, int d1, int d2) {
  // With no third template argument the page uses askNothing, so a commit is just a take and a
  // show. Pages with a menu of their own name it there.
  return takeAndShow<cmeasGetConfigFromPanel, cmeasSetConfigToPanel>({"cmCMEAS", PNL_CMEAS, 0, cmeasHelp}, panel,
                                                                     control, event, d1, d2);
}

int cmCMEAN(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cmeanGetConfigFromPanel, cmeanSetConfigToPanel>({"cmCMEAN", PNL_CMEAN, 0, cmeanHelp}, panel,
                                                                     control, event, d1, d2);
}

int cmCLIMIT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLIMIT", PNL_CLIMIT, 0, climitHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    // Passes 0 and not the committed control, unlike the other limit to one control seen in most
    // pages, so the take cannot depend on which control fired.
    climitGetConfigFromPanel(*r, 0);
    climitSetConfigToPanel(*r);
  } else if (event == EVENT_LEFT_DOUBLE_CLICK && control == CLIMIT_TABLE && CLIMIT_TABLE > 0) {
    // Runs after the table has moved its active cell; carries the record's handle.
    PostDeferredCall(DeferredCLIMIT_CLICK, reinterpret_cast<void *>(static_cast<std::uintptr_t>(ostraHandleOf(r).id)));
  }
  return 0;
}

int cmCHOUR(int panel, int control, int event, void *, int d1, int d2) {
  return askTakeAndShow<chourCheckPopups, chourGetConfigFromPanel, chourSetConfigToPanel>(
      {"cmCHOUR", PNL_CHOUR, 0, chourHelp}, panel, control, event, d1, d2);
}

int cmCLOGIC(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGIC", PNL_CLOGIC, 0, clogicHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    // The take comes before the popups, the reverse of askTakeAndShow, so clogicCheckPopups works
    // on a record that already holds the committed value. The page is shown only after the popups
    // have finished.
    clogicGetConfigFromPanel(*r, control);
    // popup menus and popups: the device may go meanwhile
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { clogicCheckPopups(*r, control); })))
      return 0;
    clogicSetConfigToPanel(*r);
  } else if (event == EVENT_LEFT_CLICK) {
    // A plain click can change this page without a commit. Binary controls are tried first and are
    // read from the panel into the record. Label controls are tried only when that fails, and they
    // only need the page shown again, with nothing read back.
    if (clogigCheckBinaryControls(*r, control)) {
      clogicGetConfigFromPanel(*r, control);
      clogicSetConfigToPanel(*r);
    } else if (clogicCheckLabelControls(*r, control)) {
      clogicSetConfigToPanel(*r);
    }
  }
  return 0;
}

int cmCDISTURB(int panel, int control, int event, void *, int d1, int d2) {
  return askTakeAndShow<cdisturbCheckPopups, cdisturbGetConfigFromPanel, cdisturbSetConfigToPanel>(
      {"cmCDISTURB", PNL_CDISTURB, 0, cdisturbHelp}, panel, control, event, d1, d2);
}

int cmCLOGSET(int panel, int control, int event, void *, int d1, int d2) {
  // Uses the same take and show functions as cmCLOGGER, so cloggerGetConfigFromPanel receives
  // control ids from both panels and a change to it affects both pages.
  return takeAndShow<cloggerGetConfigFromPanel, cloggerSetConfigToPanel>({"cmCLOGSET", PNL_CLOGSET, 0, clogsetHelp},
                                                                         panel, control, event, d1, d2);
}

int cmCLOGGER(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGGER", PNL_CLOGGER, 0, cloggerHelp}, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT) {
    cloggerGetConfigFromPanel(*r, control);
    cloggerSetConfigToPanel(*r);
    // The control id is tested against 0 because it can be unset, and an unset id must not match.
    // The mean page opens last, after the logger page already shows the new values.
    if (control == CLOGGER_MEAN && CLOGGER_MEAN > 0)
      configDisplayMeanPanel(*r);
  }
  return 0;
}

int cmCLOGMETER(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGMETER", PNL_CLOGMETER, 0, clogmeterHelp}, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT) {
    // Passes -1 instead of the committed control, so the take is not tied to a single control. The
    // logger page is refreshed as well as this one.
    clogmeterGetConfigFromPanel(*r, -1);
    clogmeterSetConfigToPanel(*r);
    cloggerSetConfigToPanel(*r);
  }
  return 0;
}

int cmCDISPPAR(int panel, int control, int event, void *, int d1, int d2) {
  // The take is this page's own, but the show is cdisplaySetConfigToPanel, the same function the
  // full and harmonics pages reach through showDisplay. The input menu runs between the two.
  return takeAndShow<cdispparGetConfigFromPanel, cdisplaySetConfigToPanel, cdisplayCheckForInputMenu>(
      {"cmCDISPPAR", PNL_CDISPPAR, 0, cdisplayHelp}, panel, control, event, d1, d2);
}

int cmCETHER(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cetherGetConfigFromPanel, cetherSetConfigToPanel>({"cmCETHER", PNL_CETHER, 0, cetherHelp}, panel,
                                                                       control, event, d1, d2);
}

int cmCPROFI(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cprofiGetConfigFromPanel, cprofiSetConfigToPanel>({"cmCPROFI", PNL_CPROFI, 0, cprofiHelp}, panel,
                                                                       control, event, d1, d2);
}

int cmC16BIT(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<c16bitGetConfigFromPanel, c16bitSetConfigToPanel, c16bitCheckForInputMenu>(
      {"cmC16BIT", PNL_C16BIT, 0, c16bitHelp}, panel, control, event, d1, d2);
}

int cmCFLOAT(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<cfloatGetConfigFromPanel, cfloatSetConfigToPanel>({"cmCFLOAT", PNL_CFLOAT, 0, cfloatHelp}, panel,
                                                                       control, event, d1, d2);
}

int cmCZONE(int panel, int control, int event, void *, int d1, int d2) {
  return takeAndShow<czoneGetConfigFromPanel, czoneSetConfigToPanel>({"cmCZONE", PNL_CZONE, 0, czoneHelp}, panel,
                                                                     control, event, d1, d2);
}

// ---- popups and the display pages ----

namespace {
// control != 0 guards against ids of panels not built yet (0).
bool is(int control, int id) { return id > 0 && control == id; }
} // namespace

int cmCLOGICT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGICT", PNL_CLOGICT, 0, clogictHelp}, panel, control, event, d1, d2);
  // Nothing is taken when a control of this popup is committed: values reach the record only with
  // OK, and any other control falls through both branches below.
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (is(control, CLOGICT_CANCEL)) {
    clogictCancelInput(*r);
    clogictHidePanel(*r);
  } else if (is(control, CLOGICT_OK)) {
    // The values are read before the popup is hidden, and the logic page is refreshed last so that
    // it shows them.
    clogictGetConfigFromPanel(*r);
    clogictHidePanel(*r);
    clogicSetConfigToPanel(*r);
  }
  return 0;
}

int cmCLOGICOUT(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCLOGICOUT", PNL_CLOGICOUT, 0, clogicoutHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  // Typing in the two text fields is filtered here with a limit of 20, before the commit test
  // would drop the event.
  if (event == EVENT_KEYPRESS && (is(control, CLOGICOUT_ONSTR) || is(control, CLOGICOUT_OFFSTR)))
    return cdevinfoCheckSwallowAsciiEvent(panel, control, d1, 20);
  if (event != EVENT_COMMIT)
    return 0;
  if (is(control, CLOGICOUT_CANCEL)) {
    clogicoutHidePanel(*r);
  } else if (is(control, CLOGICOUT_OK)) {
    clogicoutGetConfigFromPanel(*r);
    clogicoutHidePanel(*r);
    clogicSetConfigToPanel(*r);
  } else {
    // Every commit other than OK and Cancel ends here, including those of the two text fields. The
    // values themselves are taken only with OK.
    clogicoutCheckEventAlarm(*r, control);
  }
  return 0;
}

namespace {
// The full-mode and harmonics display pages: one shape, their own functions.
struct TablePage {
  const Callback cb;
  qxm::display::TableEvents<DeviceConfig> events;
};

// Hands over every event that begin lets through, not only commits: the choice of what to do with
// it is made in displayTableEvent from the table of handlers. Always returns 0, so a page cannot
// swallow an event this way.
int tablePage(const TablePage &t, int panel, int control, int event, int d1, int d2) {
  if (DeviceConfig *r = begin(t.cb, panel, control, event, d1, d2))
    qxm::display::displayTableEvent(t.events, *r, control, event);
  return 0;
}

// Adapter with a void result for the table of handlers: cdisplaySetConfigToPanel returns an int,
// which is dropped here.
void showDisplay(DeviceConfig &r) { cdisplaySetConfigToPanel(r); }
} // namespace

int cmCDISPFULL(int panel, int control, int event, void *, int d1, int d2) {
  // Built once, on the first call. The control ids go in as addresses because they are variables
  // that may still be 0 before the panel is built; a copied value could freeze that 0 for good.
  static const TablePage t{{"cmCDISPFULL", PNL_CDISPFULL, 0, cdisplayHelpFull},
                           {&CDISPFULL_ACTIVATE, &CDISPFULL_DEACTIVATE, &CDISPFULL_VISIBILITY, cdispfullChoseActivation,
                            cdispfullSetTableToControl, cdispfullDoubleClick, cdispfullChangeSelectedCell, nullptr,
                            showDisplay}};
  return tablePage(t, panel, control, event, d1, d2);
}

int cmCDISPHARM(int panel, int control, int event, void *, int d1, int d2) {
  // Same shape as the full page, except that this one fills the slot for choosing harmonics, which
  // the full page leaves null.
  static const TablePage t{{"cmCDISPHARM", PNL_CDISPHARM, 0, cdisplayHelpHarm},
                           {&CDISPHARM_ACTIVATE, &CDISPHARM_DEACTIVATE, &CDISPHARM_VISIBILITY, cdispharmChoseActivation,
                            cdispharmSetTableToControl, cdispharmDoubleClick, cdispharmChangeSelectedCell,
                            cdispharmChooseHarmonics, showDisplay}};
  return tablePage(t, panel, control, event, d1, d2);
}

int cmCTFTPAR(int panel, int control, int event, void *, int d1, int d2) {
  // A right click on the loop list opens its menu instead of help.
  if (event == EVENT_RIGHT_CLICK && is(control, CTFTPAR_LOOPS)) {
    // Null help is passed on purpose: with ctftdispHelp the right click could be taken as a
    // request for help, and the menu would not open.
    if (DeviceConfig *r = begin({"cmCTFTPAR", PNL_CTFTPAR, 0, nullptr}, panel, control, event, d1, d2))
      ctftdispShowLoopMenu(*r);
    return 0;
  }
  DeviceConfig *r = begin({"cmCTFTPAR", PNL_CTFTPAR, 0, ctftdispHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    // A popup menu: the device may go meanwhile.
    if (is(control, CTFTPAR_MENU) &&
        !(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { ctftdispShowLoopMatrixMenu(*r, 1); })))
      return 0;
    // Read after the menu has closed, so the take works on the record as the menu left it.
    ctftdispGetConfigFromPanel(*r, control);
    ctftdispSetConfigToPanel(*r);
  } else if (event == EVENT_RIGHT_CLICK) {
    // Reached only by right clicks that ctftdispHelp did not take and that were not on the loop
    // list, which returned earlier.
    cdisplayHelpFull(event, d1, d2, control);
  }
  return 0;
}

int cmCTFTPAGES(int panel, int control, int event, void *, int d1, int d2) {
  if (event == EVENT_RIGHT_CLICK && is(control, CTFTPAGES_MATRIX)) {
    if (DeviceConfig *r = begin({"cmCTFTPAGES", PNL_CTFTPAGES, 0, nullptr}, panel, control, event, d1, d2))
      ctftdispShowCellMenu(*r);
    return 0;
  }
  DeviceConfig *r = begin({"cmCTFTPAGES", PNL_CTFTPAGES, 0, ctftdispHelpMatrix}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  // Only these two buttons act on a commit; other commits match none of the branches below and do
  // nothing.
  if (event == EVENT_COMMIT && (is(control, CTFTPAGES_RESET) || is(control, CTFTPAGES_CLEAR))) {
    if (is(control, CTFTPAGES_RESET)) {
      ctftdispSetPagesDefaultValues(*r);
    } else {
      ctftdispClearPages(*r);
      // The cleared pages keep their cell codes until a check empties them: checked now, a
      // save holds the set its load gives back, and a write what the next read shows.
      ctftdispCheckLimits(*r);
    }
    // Matrix, loop list and page settings are three separate views of the same record, so all of
    // them are written after either button.
    ctftdispSetMatrixToPanel(*r);
    ctftdispSetLoopConfigToPanel(*r);
    ctftdispSetConfigToPanel(*r);
  } else if (event == EVENT_RIGHT_CLICK) {
    cdisplayHelpFull(event, d1, d2, control);
  } else if (event == EVENT_TABLE_SELECTION) {
    ctftdispSetSingleCellSelection(*r);
  } else if (event == EVENT_ACTIVE_CELL_CHANGE && is(control, CTFTPAGES_MATRIX)) {
    ctftdispDisplaySelectedCell(*r);
  }
  return 0;
}

int cmCDSPPAGE(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCDSPPAGE", PNL_CDSPPAGE, 0, nullptr}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  // Cancel runs before the hide and then refreshes the display page, because the last branch of
  // this callback puts edits into the record before OK is pressed.
  if (is(control, CDSPPAGE_CANCEL)) {
    cdsppageCancelInput(*r);
    cdsppageHidePanel(*r);
    ctftdispSetConfigToPanel(*r);
  } else if (is(control, CDSPPAGE_OK)) {
    // Read while the popup is still shown, then hidden, then every view that depends on the page
    // is rewritten.
    cdsppageGetConfigFromPanel(*r, control);
    cdsppageHidePanel(*r);
    cdsppageSetConfigToPanel(*r);
    ctftdispSetMatrixToPanel(*r);
    ctftdispSetLoopConfigToPanel(*r);
    ctftdispSetConfigToPanel(*r);
  } else if (is(control, CDSPPAGE_LINE1) || is(control, CDSPPAGE_LINE2) || is(control, CDSPPAGE_LINE3) ||
             is(control, CDSPPAGE_LINE4)) {
    cdsppageCheckForInputMenu(*r, control);
  } else {
    // Other controls are taken at once and not held back until OK, and the popup is shown again
    // from the record.
    cdsppageGetConfigFromPanel(*r, control);
    cdsppageSetConfigToPanel(*r);
  }
  return 0;
}

int cmCCLOCK(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCCLOCK", PNL_CCLOCK, 7, cclockHelp}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    cclockGetConfigFromPanel(*r, control);
    // Set only by the two save buttons. For any other control it stays 0 and the report below is
    // skipped.
    int rc = 0;
    if (is(control, CCLOCK_OK)) {
      // The timer is stopped before the panel is hidden; otherwise its ticks would go on reading
      // the time from the device with nobody watching.
      if (CCLOCK_TIMER > 0)
        SetCtrlAttribute(panel, CCLOCK_TIMER, ATTR_ENABLED, 0);
      cclockSetActive(*r, 0);
      cclockHidePanel(*r, 1);
    } else if (is(control, CCLOCK_SAVETIME) || is(control, CCLOCK_SAVEPARS)) {
      // Both saves may run the login popup, the time also a confirmation. The date and time
      // fields stay as typed until the save is done: the timer ticks meanwhile.
      if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] {
              rc = is(control, CCLOCK_SAVETIME) ? cclockSaveDateTimeToDevice(*r) : cclockSaveParsToDevice(*r);
            })))
        return 0;
      // Releases the date and time fields after the save, whether it worked or not.
      cclockSetActive(*r, 0);
    } else if (cclockIsDateTimeControl(control)) {
      cclockSetActive(*r, control);
    }
    // The report is a message: it runs the event loop too.
    if (rc < 0 && !(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { report(*r, rc); })))
      return 0;
    cclockSetConfigToPanel(*r);
  } else if (event == EVENT_LEFT_CLICK && cclockIsDateTimeControl(control)) {
    // A click marks the field as active even before a value is committed, so the choice is known
    // when the next tick arrives.
    cclockSetActive(*r, control);
  } else if (event == EVENT_TIMER_TICK) {
    // The hourglass and the communication lamp bracket the read of the device time, and both are
    // reset after it. The lamp is skipped while its id is 0.
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    if (CCLOCK_COMMACT > 0)
      SetCtrlVal(panel, CCLOCK_COMMACT, 1);
    cclockGetTime(*r, 1);
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    if (CCLOCK_COMMACT > 0)
      SetCtrlVal(panel, CCLOCK_COMMACT, 0);
  }
  return 0;
}

int cmCPW(int panel, int control, int event, void *data, int d1, int d2) {
  // Tested here because the password branch below runs before begin, which handles the discard
  // event elsewhere.
  if (event == EVENT_DISCARD)
    return 0;
  // Every event of the password box goes to the hidden entry, before any help.
  if (is(control, CPW_PASSWORD) && recordOf(panel))
    return cmPassword(panel, control, event, data, d1, d2);
  DeviceConfig *r = begin({"cmCPW", PNL_CPW, 5, csecureHelpCPW}, panel, control, event, d1, d2);
  if (r && event == EVENT_COMMIT) {
    // The second argument tells the two exits apart: 0 for OK and 1 for Cancel.
    if (is(control, CPW_PASSOK))
      csecureHidePwPanel(*r, 0);
    else if (is(control, CPW_PASSCANCEL))
      csecureHidePwPanel(*r, 1);
  }
  return 0;
}

int cmCEDITPW(int panel, int control, int event, void *data, int d1, int d2) {
  // Unlike cmCPW, begin runs first here, so help and the panel check come before the password
  // fields get their events.
  DeviceConfig *r = begin({"cmCEDITPW", PNL_CEDITPW, 5, csecureHelpCEDITPW}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (is(control, CEDITPW_PASSWORD) || is(control, CEDITPW_CONFIRM))
    return cmPassword(panel, control, event, data, d1, d2);
  if (event == EVENT_COMMIT) {
    if (is(control, CEDITPW_PASSOK))
      csecureHideEditPwPanel(*r, 0);
    else if (is(control, CEDITPW_PASSCANCEL))
      csecureHideEditPwPanel(*r, 1);
  }
  return 0;
}

int cmCUSER(int panel, int control, int event, void *, int d1, int d2) {
  // The user popup asks its help before the panel check.
  if (event != EVENT_DISCARD && recordOf(panel) && csecureHelpCUSER(event, d1, d2, control))
    return 0;
  // Null help, because csecureHelpCUSER was already asked above and would otherwise be asked twice
  // for the same event.
  DeviceConfig *r = begin({"cmCUSER", PNL_CUSER, 5, nullptr}, panel, control, event, d1, d2);
  if (!r)
    return 0;
  if (event == EVENT_COMMIT) {
    // Taken on every commit, before the buttons are examined, so Close and Save both act on a
    // record that already holds the last edit.
    csecureGetConfigFromPanel(*r, control);
    csecureSetConfigToPanel(*r);
    if (is(control, CUSER_CLOSE)) {
      csecureHideUserPanel(*r);
    } else if (is(control, CUSER_SAVE)) {
      SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
      const int rc = csecureSaveRights(*r);
      // The cursor is restored before a failure is reported, so the message does not appear under
      // the hourglass.
      SetMouseCursor(VAL_DEFAULT_CURSOR);
      if (rc < 0)
        report(*r, rc);
    }
  } else if (event == EVENT_VAL_CHANGED) {
    csecureLimitControlString(panel, control);
  }
  return 0;
}

int cmCTRIM(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCTRIM", PNL_CTRIM, 6, ctrimHelp}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  if (is(control, CTRIM_OK)) {
    ctrimHidePanel(*r);
  } else if (is(control, CTRIM_OFS) || is(control, CTRIM_GAIN)) {
    ctrimGetOfsGainFromPanel(*r);
    // Stays 0 when the module control has no id yet, and that 0 is then passed to the save.
    int module = 0;
    if (CTRIM_MODULE > 0)
      GetCtrlVal(panel, CTRIM_MODULE, &module);
    int rc = 0;
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { rc = ctrimSecureSaveGainOfs(*r, module); })))
      return 0; // removed while the login popup ran
    // A failed save is reported first, and the old offset and gain are put back only if the device
    // survived the message. The show below then displays either the saved or the restored values.
    if (rc < 0) {
      if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] { report(*r, rc); })))
        return 0;
      ctrimRestoreOfsGainStates(*r);
    }
    ctrimSetConfigToPanel(*r);
  }
  return 0;
}

int cmCMODB(int panel, int control, int event, void *, int d1, int d2) {
  DeviceConfig *r = begin({"cmCMODB", PNL_CMODB, 2, cmodbHelp}, panel, control, event, d1, d2);
  if (!r || event != EVENT_COMMIT)
    return 0;
  // Read once before any popup runs, so the write goes to the interface that was chosen when the
  // button was pressed.
  const int index = cmodbGetInterfaceFromPanel(*r);
  if (is(control, CMODB_SAVE)) {
    int confirmed = 0;
    if (!(r = qxm::drivercore::afterPopup(ostraTable(), r,
                                          [&] { confirmed = fw::ConfirmLanguageID(fw::DllParentPanel, 162); })))
      return 0;
    if (confirmed) {
      // The write waits on the bus, and its report is a message.
      int rc = 0;
      // The write and its report share one guard because either can run an event loop, and r is
      // not used between them outside it.
      if (!(r = qxm::drivercore::afterPopup(ostraTable(), r, [&] {
              rc = cmodbWriteParsToDevice(*r, index);
              if (rc < 0)
                report(*r, rc);
            })))
        return 0;
      // The device page is refreshed only after a write that succeeded.
      if (rc >= 0)
        cdevinfoSetConfigToPanel(*r);
    }
  }
  // Reached after a save that was declined or failed too, so the popup closes in those cases as
  // well. Only a device that went away returns earlier.
  if (is(control, CMODB_SAVE) || is(control, CMODB_OK))
    cmodbClose(*r, 1);
  return 0;
}
