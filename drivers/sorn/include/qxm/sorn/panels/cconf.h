#pragma once
// The configuration notebook CCONF of a Sorn device, its two tab containers and the page
// panels it holds: control-id globals, the generated ids, the descriptions and the builders.
#include "qxm/builder/spec.h"

// Controls of the notebook in creation order (ids from 2, checked against the description).
#define QXM_SORN_CCONF_CONTROLS(X) X(NEXT) X(SAVE) X(OK) X(CANVAS) X(TAB) X(SELINDEX)

// Every page panel the notebook and its containers hold: constant name, function prefix.
// clang-format off
#define QXM_SORN_PAGES(X) \
  X(CDEVINFO, cdevinfo) \
  X(CMEAS, cmeas) \
  X(CMEAN, cmean) \
  X(CMETERS, cmeters) \
  X(CMETERA, cmetera) \
  X(CMETERB, cmeterb) \
  X(CLIMIT, climit) \
  X(CLOGIC, clogic) \
  X(CIO_1_2, cio12) \
  X(CIO_3_4, cio34) \
  X(CIO_5_6, cio56) \
  X(CDISPLAY, cdisplay) \
  X(CDISPPAR, cdisppar) \
  X(CDISPFULL, cdispfull) \
  X(CDISPHARM, cdispharm) \
  X(CFLOAT, cfloat) \
  X(CLED, cled)
// clang-format on

namespace qxm::sorn {

enum : int {
  CCONF_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CCONF_ID(n) CCONF_ID_##n,
  QXM_SORN_CCONF_CONTROLS(QXM_SORN_CCONF_ID)
#undef QXM_SORN_CCONF_ID
};

#define QXM_SORN_CCONF_GLOBAL(n) extern int CCONF_##n;
QXM_SORN_CCONF_CONTROLS(QXM_SORN_CCONF_GLOBAL)
#undef QXM_SORN_CCONF_GLOBAL

// Callbacks the panels name (bound by name in panelCallbacks()).
// clang-format off
#define QXM_SORN_CTRL_CALLBACKS(X) \
  X(cmCCONF) X(cmCDEVINFO) X(cmCMEAS) X(cmCMEAN) X(cmCMETERA) X(cmCMETERB) X(cmCLIMIT) X(cmCLOGIC) \
  X(cmCLOGICT) X(cmCLOGICOUT) X(cmCDISPPAR) X(cmCDISPFULL) X(cmCDISPHARM) X(cmCTRIM) X(cmCMODB) X(cmCFLOAT) \
  X(cmCLED) X(cmCPW) X(cmCEDITPW) X(cmCUSER) X(cmCDIN) X(cmCDOUT) X(cmCANOUT)
// clang-format on
#define QXM_SORN_CALLBACK_DECL(n) int n(int panel, int control, int event, void *data, int eventData1, int eventData2);
QXM_SORN_CTRL_CALLBACKS(QXM_SORN_CALLBACK_DECL)
#undef QXM_SORN_CALLBACK_DECL
int cmKonfigCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
// The pages': a click on a page's background tells the host the page's device.
int cmEasyTabCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);

// Controls of pages the callbacks name (0 until the page is built).
extern int CLIMIT_TABLE;
extern int CMEAS_NETZFORM;
extern int CLOGIC_LEDBLINK;

// The tab control of each container (0 until the container is built).
extern int CMETERS_TAB;
extern int CDISPLAY_TAB;

#define QXM_SORN_PAGE_SPEC(P, f) const builder::PanelSpec &f##Panel();
QXM_SORN_PAGES(QXM_SORN_PAGE_SPEC)
#undef QXM_SORN_PAGE_SPEC
const builder::PanelSpec &cconfPanel();

// The callbacks the Sorn panels name, bound by name when a panel is built.
const builder::CallbackTable &panelCallbacks();

// The picture on every tab of the notebook and its containers (picture-text form).
extern const char *const kSornTabPicture;

// The ops of a control kind with a control's own: an op of the same code replaces the kind's,
// the others are added.
std::vector<builder::Op> joinOps(std::vector<builder::Op> kind, const std::vector<builder::Op> &own);

// The frame every page of the notebook and its containers starts from: its name, the page
// frame and the notebook's page geometry (788 x 535 at 3, 10), title "", no controls and no
// callback; the page's description adds its controls.
builder::PanelSpec notebookPage(const char *name);
// A container: one tab control "TAB" holding the given pages with their built labels.
builder::PanelSpec containerPage(const char *name, int *tabGlobal,
                                 std::vector<std::pair<const builder::PanelSpec *, const char *>> pages);

// Builders: the panel's handle, or the result of the first failing call.
int BuildCCONF(int parent);
int BuildCDEVINFO(int parent);

} // namespace qxm::sorn
