// This driver's description for the shared visualisation frame (drivers/shared/visu_frame):
// the page rows as the frame's page functions, the panel slots, the access gate, and the
// frame's entries under their Ostra names.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/panels/canout.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdevinfo.h"
#include "qxm/ostra/panels/vanalog.h"
#include "qxm/ostra/panels/vdigital.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ostra/panels/vharm.h"
#include "qxm/ostra/panels/vharmmax.h"
#include "qxm/ostra/panels/vlimit.h"
#include "qxm/ostra/panels/vlogic.h"
#include "qxm/ostra/panels/vlogstat.h"
#include "qxm/ostra/panels/vmean.h"
#include "qxm/ostra/panels/vmeas.h"
#include "qxm/ostra/panels/vminmax.h"
#include "qxm/ostra/panels/vreg16.h"
#include "qxm/ostra/panels/vmeters.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/modal.h>
#include <qxm/framework/help.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/frame.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {

using FramePage = visuframe::PageFunctions<DeviceConfig>;

const VisuPage &row(int type) { return *visuPageRow(type); }

// The page functions the frame calls, per page type, forwarding to the page's row (read at
// the call: a page's module and the tests stand functions in there).
template <int Type> FramePage glueOf() {
  FramePage f;
  f.visuToPanel = [](DeviceConfig *r, int index) {
    drivercore::callPage(*row(Type).fn, &VisuFunctions::visuToPanel, *r, index);
  };
  f.startValues = [](DeviceConfig *r) { return drivercore::callPage(*row(Type).fn, &VisuFunctions::startValues, *r); };
  f.getValues = [](DeviceConfig *r) { return drivercore::callPage(*row(Type).fn, &VisuFunctions::getValues, *r); };
  f.help = [](int event, int eventData1, int eventData2, int control) {
    return drivercore::callPage(*row(Type).fn, &VisuFunctions::help, event, eventData1, eventData2, control);
  };
  f.stop = [](DeviceConfig *r) {
    if (row(Type).stop)
      row(Type).stop(*r);
  };
  f.commit = [](DeviceConfig *r, int panel, int control) {
    return row(Type).commit ? row(Type).commit(*r, panel, control) : 0;
  };
  f.clicked = [](DeviceConfig *r, int control) {
    if (row(Type).setInput)
      row(Type).setInput(*r, control);
  };
  f.simulationOff = [](DeviceConfig *r) {
    const VisuPage &p = row(Type);
    if (p.closeSimulation)
      return p.closeSimulation(*r);
    if (p.simuMode)
      return p.simuMode(*r, 0);
    return vpageSwitchSimulation(*r, Type, 0, 0, 0);
  };
  return f;
}

template <std::size_t... T> std::array<FramePage, sizeof...(T)> glueTable(std::index_sequence<T...>) {
  return {glueOf<static_cast<int>(T)>()...};
}

int controlId(const int *id) { return id ? *id : 0; }

// The frame's view of a landed page: the glue with the row's controls and switches as they
// stand now (the control ids are the built panel's).
const FramePage *functionsOf(int type) {
  static std::array<FramePage, kVisuPageSlots> table = glueTable(std::make_index_sequence<kVisuPageSlots>{});
  const VisuPage *p = visuPageOf(type);
  if (!p)
    return nullptr;
  FramePage &f = table[static_cast<std::size_t>(type)];
  const VisuControls &c = p->ctl;
  f.ctl = {controlId(c.start), controlId(c.stop),  controlId(c.close), controlId(c.slide),
           controlId(c.led),   controlId(c.timer), controlId(c.simu)};
  f.deferredRestart = p->deferredStart;
  f.printCount = p->debugCount;
  return &f;
}

int *panelSlotOf(DeviceConfig *r, int type) {
  const VisuPage *p = visuPageRow(type);
  return r && p ? &r->panels[static_cast<std::size_t>(p->mainPanel)] : nullptr;
}

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }

// The record's panel slots of the pages, in the order the walk over the pages asks them: page
// codes upwards, each page's own panel before its tabs. The pages' slots never change, so the
// list is made once; the record's panels are read anew on every look-up.
constexpr int kLastPage = 14;
struct PageSlot {
  int slot, page;
};
const std::vector<PageSlot> &pageSlots() {
  static const std::vector<PageSlot> slots = [] {
    std::vector<PageSlot> v;
    for (int page = 1; page <= kLastPage; ++page)
      if (const VisuPage *p = visuPageRow(page)) {
        v.push_back({p->mainPanel, page});
        for (int tab : p->tabPanels)
          if (tab >= 0)
            v.push_back({tab, page});
      }
    return v;
  }();
  return slots;
}

int pageOfPanel(const DeviceConfig &r, int panel) {
  if (panel <= 0)
    return 0;
  for (const PageSlot &s : pageSlots())
    if (r.panels[static_cast<std::size_t>(s.slot)] == panel)
      return s.page;
  return 0;
}

// Every event of a page's control: a click tells the host the page (not on the mean interval
// tab); an event from a panel the record does not hold for the page is shown as a programming
// fault, and the callback goes on.
void onEvent(DeviceConfig *r, int type, int panel, int event) {
  const VisuPage &page = row(type);
  if (page.notify && (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK || event == EVENT_GOT_FOCUS))
    fw::cviNotifyIfMouseClicked(devGeraeteID, addrOf(*r), qxm_param_type(QXM_PARAM_MEASURED, type), event);
  VerifyPanel(*r, panel, visuPanel(*r, type), (std::string("cm") + (page.name ? page.name : "")).c_str());
}

int gate(DeviceConfig *&r, unsigned right) {
  int rc = 0;
  r = drivercore::afterPopup(ostraTable(), r, [&] { rc = vpageGate(*r, static_cast<int>(right)); });
  return rc;
}

const visuframe::FrameDriver<DeviceConfig> kDriver{
    .table = ostraTable,
    .deviceId = devGeraeteID,
    .addrOf = addrOf,
    .functions = functionsOf,
    .panelSlot = panelSlotOf,
    .numSamples = [](DeviceConfig *r, int type) { return r ? visuGetNumSamples(*r, type) : 0; },
    .displayPage = [](DeviceConfig *r, int type) { visuDisplayPanel(*r, type); },
    .hidePage = [](DeviceConfig *r, int type) { visuHidePanel(*r, type); },
    .deferredEntry = visuDeferredStart,
    .event = onEvent,
    .helpTaken = 1,
    .ledOffWhenStopped = true,
    .gate = gate,
    .simulationRight = kVpageRightSimulation,
    // Switching a simulation off asks for the simulation right as switching it on does.
    .gateOnSwitchOff = true,
    .stamp = visu::visuDeviceInfo,
    // The count goes to the host while the page's own panel is the active one (which also makes
    // the record the current one).
    .announce =
        [](DeviceConfig *r, int type, int count) {
          const int panel = visuPanel(*r, type);
          if (panel > 0 && visuGetActivePanel(*r) == panel)
            visuSetAnzahl(*r, type, count);
        },
    .hostInfo = &Device1Info,
    .history = visuPageHistory,
    .parInfo = visuPageParInfo,
    .takeAnnounced = visuTakeAnnounced,
    .partPanels = visuTabPanels,
    .lastPage = kLastPage,
    .pageOfPanel = pageOfPanel,
};

visuframe::Frame<DeviceConfig> &frame() {
  static visuframe::Frame<DeviceConfig> f(kDriver);
  return f;
}

} // namespace

void visuSetRunning(DeviceConfig &r, const VisuPage &page, bool running) { frame().setRunning(&r, page.type, running); }

bool visuIsRunning(const DeviceConfig &r, const VisuPage &page) {
  return frame().isRunning(const_cast<DeviceConfig *>(&r), page.type);
}

int visuHelp(const VisuPage &page, int event, int eventData1, int eventData2, int control) {
  for (const VisuHelp &h : page.help)
    if (*h.control == control)
      return fw::HelpEvent(event, eventData1, eventData2, h.helpId);
  return 0;
}

int visuTick(DeviceConfig &r, const VisuPage &page) { return frame().tickPage(&r, page.type); }

int visuPageCallback(int type, int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  const VisuPage *page = visuPageOf(type);
  return page ? visuControlCallback(*page, panel, control, event, callbackData, eventData1, eventData2) : 0;
}

int visuControlCallback(const VisuPage &page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2) {
  return frame().controlCallback(page.type, panel, control, event, callbackData, eventData1, eventData2);
}

int visuCloseSimulation(DeviceConfig &r, int type) { return frame().closeSimulation(&r, type); }

int visuSwitchOffGate(DeviceConfig *&r) { return frame().switchOffGate(r); }

void visuDeferredStart(void *data) { frame().deferredRestart(data); }

const visuframe::FrameDriver<DeviceConfig> &visuFrameDriver() { return kDriver; }

void visuDiscardPage(DeviceConfig &r, int type, int closeHostWindow) { frame().discardPage(&r, type, closeHostWindow); }

char *visuFrameAppend(DeviceConfig &r, int type, drivercore::History &h, const void *image, std::size_t imageBytes) {
  return frame().appendSample(&r, type, h, image, imageBytes);
}

// The callbacks the Ostra panels name (visualisation and configuration), bound to the pages'
// functions. Kept with the callback frame so that a page that builds its panel always brings
// the table along.
const builder::CallbackTable &panelCallbacks() {
  static const builder::CallbackTable table = [] {
    builder::CallbackTable t = {{"visuCallb", nullptr, &visuCallb},
                                {"cmVFLOAT", &cmVFLOAT, nullptr},
                                {"cmKonfigCallb", nullptr, &cmKonfigCallb},
                                {"cmCCONF", &cmCCONF, nullptr},
                                {"cmCDEVINFO", &cmCDEVINFO, nullptr},
                                {"cmVMEAN", &cmVMEAN, nullptr},
                                {"cmVMEANVALS", &cmVMEANVALS, nullptr},
                                {"cmVMEANINT", &cmVMEANINT, nullptr},
                                {"cmVMETERS", &cmVMETERS, nullptr},
                                {"cmVMETERTAB", &cmVMETERTAB, nullptr},
                                {"cmVMETERINT", &cmVMETERINT, nullptr},
                                {"cmVMETERFREE", &cmVMETERFREE, nullptr},
                                {"cmVHOURS", &cmVHOURS, nullptr},
                                {"cmVMEAS", &cmVMEAS, nullptr},
                                {"cmVMINMAX", &cmVMINMAX, nullptr},
                                {"cmVREG16", &cmVREG16, nullptr},
                                {"cmVHARM", &cmVHARM, nullptr},
                                {"cmHARMVALS", &cmHARMVALS, nullptr},
                                {"cmVHARMU", &cmVHARMU, nullptr},
                                {"cmVHARMI", &cmVHARMI, nullptr},
                                {"cmVHARMMAX", &cmVHARMMAX, nullptr},
                                {"cmVHMAXVALS", &cmVHMAXVALS, nullptr},
                                {"cmVHMAXU", &cmVHMAXU, nullptr},
                                {"cmVHMAXI", &cmVHMAXI, nullptr},
                                {"cmVLOGIC", &cmVLOGIC, nullptr},
                                {"cmVDIGITAL", &cmVDIGITAL, nullptr},
                                {"cmVANALOG", &cmVANALOG, nullptr},
                                {"cmVLOGSTAT", &cmVLOGSTAT, nullptr},
                                {"cmVLIMIT", &cmVLIMIT, nullptr},
                                {"cmCANOUT", &cmCANOUT, nullptr}};
#define QXM_OSTRA_CALLBACK_ROW(n) t.push_back({#n, &n, nullptr});
    QXM_OSTRA_PAGE_CALLBACKS(QXM_OSTRA_CALLBACK_ROW)
#undef QXM_OSTRA_CALLBACK_ROW
    return t;
  }();
  return table;
}

} // namespace qxm::ostra

// The page panels' own callback: a click or focus makes the page the active one.
int visuCallb(int, int event, void *callbackData, int, int) {
  return qxm::visu::visuCallb(event, callbackData, [](void *record) {
    return qxm::ostra::visuGetActivePanel(*static_cast<qxm::ostra::DeviceConfig *>(record));
  });
}
