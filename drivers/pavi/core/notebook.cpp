// The configuration notebook of a Pavi record: building, closing, showing and relabelling.
#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/panels.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;

DeviceConfig *GetCallbackData(int panel) {
  void *data = nullptr;
  if (panel < 0 || GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data) < 0)
    return nullptr;
  auto *r = static_cast<DeviceConfig *>(data);
  return r && PavisInfos().indexOf(r) >= 0 ? r : nullptr;
}

DeviceConfig *callbackRecord(int panel, int event) { return event == EVENT_DISCARD ? nullptr : GetCallbackData(panel); }

namespace {

// The record's handle of each tab's page.
int *pageOfTab(DeviceConfig *r, int tab) {
  PaviWindows &w = r->win;
  int *pages[kTabCount] = {&w.CDEVINFO, &w.CMEAS, &w.CMATRIX, &w.CTABLE, &w.COUT, &w.CMETER, &w.CLIMIT, &w.CALARM};
  return pages[tab];
}

void setTabName(DeviceConfig *r, int tab, int word) {
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word, text, -1, 1))
    return;
  fw::cviSetTabPageCharacterSet(r->win.CCONF, CCONF_TAB, tab);
  SetTabPageAttribute(r->win.CCONF, CCONF_TAB, tab, ATTR_LABEL_TEXT, text);
}

} // namespace

namespace {

// The frame's handle while the device has entered without its notebook: not built (every
// test of a handle says so), and told apart from a notebook closed.
constexpr int kPagesPending = -2;

// Builds the frame, its pages and the table popup under the record's parent, then shows the
// record on them.
int buildPages(DeviceConfig *record) {
  const int parentPanel = record->parentPanel;
  record->win.CCONF = -1;
  const int cconf = BuildCCONF(parentPanel > 0 ? parentPanel : 0);
  if (cconf < 0)
    return -1;
  record->win.CCONF = cconf;
  SetPanelAttribute(cconf, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  int pages = 0;
  GetNumTabPages(cconf, CCONF_TAB, &pages);
  for (int tab = 0; tab < pages && tab < kTabCount; ++tab) {
    int page = -1;
    if (GetPanelHandleFromTabPage(cconf, CCONF_TAB, tab, &page) < 0)
      continue;
    *pageOfTab(record, tab) = page;
    family_pages::bindNotebookPage(page, record, &cmEasyTabCallb);
  }
  // The combination page's own tab pages, one per combination output.
  if (record->win.CMATRIX > 0) {
    cmatrixDressSwitches(record->win.CMATRIX);
    GetPanelHandleFromTabPage(record->win.CMATRIX, CMATRIX_CHAN, 0, &record->win.CMATRIX1);
    GetPanelHandleFromTabPage(record->win.CMATRIX, CMATRIX_CHAN, 1, &record->win.CMATRIX2);
    for (int page : {record->win.CMATRIX1, record->win.CMATRIX2})
      family_pages::bindNotebookPage(page, record, &cmEasyTabCallb);
  }
  ctappopInit(record, parentPanel);
  configSetParsToPanel(record, nullptr);
  return 0;
}

} // namespace

int configInitRecord(DeviceConfig *record, int parentPanel) {
  record->win = PaviWindows{};
  record->parentPanel = parentPanel;
  record->win.CCONF = kPagesPending;
  configSetDefaultPars(record, 1);
  // Until the pages exist the record is the set, as for pages behind it.
  record->pagesBehind = 1;
  return 0;
}

int configInit(DeviceConfig *record, int parentPanel) {
  configInitRecord(record, parentPanel);
  return buildPages(record);
}

bool configPagesPending(const DeviceConfig *record) { return record && record->win.CCONF == kPagesPending; }

int configBuildPages(DeviceConfig *record) { return configPagesPending(record) ? buildPages(record) : 0; }

void configClose(DeviceConfig *record, int flag) {
  ctabpopClose(record);
  vmeterClose(record);
  ctrimClose(record, flag);
  cwireClose(record, flag);
  cmodbClose(record, flag);
  fw::deviceaddrClose(record->DeviceAddr);
  if (record->win.CCONF > 0) {
    if (flag)
      fw::cviCloseMdiParentWindow(record->DeviceAddr, record->win.CCONF);
    DiscardPanel(record->win.CCONF);
  }
  record->win.CCONF = -1;
  for (int tab = 0; tab < kTabCount; ++tab)
    *pageOfTab(record, tab) = -1;
  record->win.CMATRIX1 = record->win.CMATRIX2 = -1;
}

void configDisplayPanel(DeviceConfig *record) {
  configBuildPages(record);
  if (record->win.CCONF < 0)
    return;
  HidePanel(record->win.CCONF);
  configUpdateLanguage(record);
  visuUpdateLanguage(record);
  configSetParsToPanel(record, nullptr);
  fw::cviPreparePanelForDotNet(record->DeviceID, record->DeviceAddr, 0, record->win.CCONF, 0);
  DisplayPanel(record->win.CCONF);
}

void configUpdateLanguage(DeviceConfig *record) {
  if (record->win.CCONF >= 0) {
    configUpdateTitle(record);
    const int tabs[][2] = {{0, 231}, {1, 875}, {2, 877}, {3, 876}, {4, 1130}, {7, 120}, {6, 234}, {5, 362}};
    for (const auto &t : tabs)
      setTabName(record, t[0], t[1]);
    fw::cviSetLangIdCtrlLabelText(record->win.CCONF, CCONF_SAVE, 652, -1, 1);
    fw::cviSetLangIdCtrlLabelText(record->win.CCONF, CCONF_NEXT, 568, -1, 1);
    fw::cviSetLangIdCtrlLabelText(record->win.CCONF, CCONF_OK, 15, -1, 1);
  }
  // Pages not built yet take the language when they are.
  if (!configPagesPending(record)) {
    cmeasUpdateLanguage(record);
    cdevinfoUpdateLanguage(record);
    cmatrixUpdateLanguage(record);
    ctableUpdateLanguage(record);
    coutUpdateLanguage(record);
    climitUpdateLanguage(record);
    calarmUpdateLanguage(record);
    cmeterUpdateLanguage(record);
    record->pagesLanguage = fw::LanguageID;
  }
  ctrimUpdateLanguage(record);
  cmodbUpdateLanguage(record);
  cwireUpdateLanguage(record);
  fw::deviceaddrUpdateLanguage(record->DeviceAddr);
}

void configUpdateTitle(DeviceConfig *record) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(68, word, -1, 1))
    return;
  if (record->win.CCONF >= 0)
    fw::cviSetDotNetPanelTitle(record->DeviceID, record->DeviceAddr, record->win.CCONF, record->pars.description, word);
  char tabin[fw::kLanguageTextSize] = {};
  if (record->win.CTABIN >= 0 && fw::cviGetLanguageString(657, tabin, -1, 1))
    fw::cviSetPanelTitle(record->win.CTABIN, tabin);
}

void configSetDeviceTab(DeviceConfig *record) {
  if (record->win.CCONF >= 0)
    SetActiveTabPage(record->win.CCONF, CCONF_TAB, kTabDevice);
}

void configDisplayNextPanel(DeviceConfig *record) {
  if (record->win.CCONF < 0)
    return;
  int tab = 0;
  GetActiveTabPage(record->win.CCONF, CCONF_TAB, &tab);
  if (tab < kTabCount - 1)
    SetActiveTabPage(record->win.CCONF, CCONF_TAB, tab + 1);
}

int cconfHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {{1767, {&CCONF_SAVE}}, {1768, {&CCONF_NEXT}}, {1769, {&CCONF_OK}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void confcallbNotifyPanel(DeviceConfig *record, int kind, int event) {
  if (event == 3 || event == 4 || event == 8)
    fw::cviNotifyIfMouseClicked(record->DeviceID, record->DeviceAddr, kind, event);
}

} // namespace qxm::pavi
