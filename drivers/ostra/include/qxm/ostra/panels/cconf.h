#pragma once
// The configuration notebook CCONF, its five tab containers and the page panels it holds:
// control-id globals, the generated ids, the descriptions and the builders.
#include "qxm/builder/spec.h"

#include <initializer_list>
#include <vector>

// Controls of the notebook in creation order (ids from 2, checked against the description).
#define QXM_CCONF_CONTROLS(X) X(NEXT) X(SAVE) X(OK) X(CANVAS) X(TAB) X(SELINDEX)

#define QXM_OSTRA_PANEL CCONF
#include "qxm/ostra/panels/control_ids.inc"

// The tab control of each container (its only control, id 2).
extern int CREGISTER_TAB;
extern int CTFTDISP_TFTTAB;
extern int CDISPLAY_TAB;
extern int CINTERF_TAB;
extern int CLOGPAR_TAB;

// Controls of pages the callbacks name (0 until the page is built).
extern int CLIMIT_TABLE;
extern int CLOGGER_MEAN;

// Callbacks of the notebook's pages and the configuration popups (each panel installs its own).
// clang-format off
#define QXM_OSTRA_PAGE_CALLBACKS(X) \
  X(cmCMEAS) \
  X(cmCMEAN) \
  X(cmCLIMIT) \
  X(cmCHOUR) \
  X(cmCLOGIC) \
  X(cmCDISTURB) \
  X(cmCLOGSET) \
  X(cmCLOGGER) \
  X(cmCLOGMETER) \
  X(cmCDISPPAR) \
  X(cmCETHER) \
  X(cmCPROFI) \
  X(cmC16BIT) \
  X(cmCFLOAT) \
  X(cmCZONE) \
  X(cmCLOGICT) \
  X(cmCLOGICOUT) \
  X(cmCDISPFULL) \
  X(cmCDISPHARM) \
  X(cmCTFTPAR) \
  X(cmCTFTPAGES) \
  X(cmCDSPPAGE) \
  X(cmCCLOCK) \
  X(cmCPW) \
  X(cmCEDITPW) \
  X(cmCUSER) \
  X(cmCTRIM) \
  X(cmCMODB) \
  X(cmCDIN) \
  X(cmCDOUT)
// clang-format on
#define QXM_OSTRA_CALLBACK_DECL(n) int n(int panel, int control, int event, void *data, int eventData1, int eventData2);
QXM_OSTRA_PAGE_CALLBACKS(QXM_OSTRA_CALLBACK_DECL)
#undef QXM_OSTRA_CALLBACK_DECL

// Callbacks the notebook installs.
int cmKonfigCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
// The pages': a click on a page's background tells the host the page's device.
int cmEasyTabCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmCCONF(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// Every page panel the notebook and its containers hold, by constant name.
// clang-format off
#define QXM_OSTRA_PAGES(X) \
  X(CDEVINFO, cdevinfo) \
  X(CMEAS, cmeas) \
  X(CMEAN, cmean) \
  X(CLIMIT, climit) \
  X(CLOGIC, clogic) \
  X(CIO_1_3, cio13) \
  X(CIO_4_5, cio45) \
  X(CIO_6_7, cio67) \
  X(CIO_8_9, cio89) \
  X(CIO_10_11, cio1011) \
  X(CHOUR, chour) \
  X(CLOGSET, clogset) \
  X(CLOGGER, clogger) \
  X(CLOGMETER, clogmeter) \
  X(CDISTURB, cdisturb) \
  X(CETHER, cether) \
  X(CPROFI, cprofi) \
  X(CDISPPAR, cdisppar) \
  X(CDISPFULL, cdispfull) \
  X(CDISPHARM, cdispharm) \
  X(CTFTPAR, ctftpar) \
  X(CTFTPAGES, ctftpages) \
  X(CFLOAT, cfloat) \
  X(C16BIT, c16bit) \
  X(CZONE, czone)
// clang-format on

namespace qxm::ostra {

#define QXM_OSTRA_PAGE_SPEC(P, f) const builder::PanelSpec &f##Panel();
QXM_OSTRA_PAGES(QXM_OSTRA_PAGE_SPEC)
#undef QXM_OSTRA_PAGE_SPEC

const builder::PanelSpec &cconfPanel();
const builder::PanelSpec &cregisterPanel();
const builder::PanelSpec &ctftdispPanel();
const builder::PanelSpec &cdisplayPanel();
const builder::PanelSpec &cinterfPanel();
const builder::PanelSpec &clogparPanel();

// The picture on every tab of the notebook and its containers (picture-text form).
extern const char *const kConfigTabPicture;

} // namespace qxm::ostra

// Builders: the panel's handle, or the result of the first failing call.
int BuildCCONF(int parent);
int BuildCDEVINFO(int parent);
int BuildCREGISTER(int parent);
int BuildCTFTDISP(int parent);
int BuildCDISPLAY(int parent);
int BuildCINTERF(int parent);
int BuildCLOGPAR(int parent);

namespace qxm::ostra {
// The frame every notebook page starts from: its constant name, the notebook's frame, the
// page colours and its geometry; the page's description adds its controls.
builder::PanelSpec notebookPage(const char *name, int top, int left, int height, int width);
// The same page made with its title bar switched off whether or not it has a parent (the
// device-information, measurement and mean-value pages).
builder::PanelSpec untitledPage(const char *name, int top, int left, int height, int width);
// A configuration page's opening settings: the shared page head, with both face colours made
// whether or not the page has a parent.
std::vector<builder::HeadOp> configPageHead(const char *name);
// Positions 0, 1, 2, ... for the named controls in the given order (z-plane or tab order).
std::vector<builder::Place> inOrder(std::initializer_list<const char *> names);
} // namespace qxm::ostra
