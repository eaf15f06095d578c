// The configuration notebook of a record: built on first display, its pages' handles kept
// in the record's panel table by tab index, every page bound to the record, relabelled,
// shown, walked with NEXT, saved with SAVE and closed.
#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cclock.h"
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
#include "qxm/ostra/pages/cprofi.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/pages/ctrim.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/pages/czone.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/visu.h"
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cconf.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

constexpr int kTabCount = 17;
constexpr int kBuildFailed = -28;
constexpr int kMaxIoPositions = 11;

enum Tab : int {
  TAB_DEVINFO,
  TAB_MEAS,
  TAB_MEAN,
  TAB_LIMIT,
  TAB_LOGIC,
  TAB_IO_FIRST,
  TAB_IO_LAST = TAB_IO_FIRST + 4,
  TAB_HOUR,
  TAB_LOGPAR,
  TAB_INTERF,
  TAB_DISPLAY,
  TAB_TFT,
  TAB_REGISTER,
  TAB_ZONE
};

// The table entry of each tab's page.
constexpr int kTabEntry[kTabCount] = {PNL_CDEVINFO, PNL_CMEAS,    PNL_CMEAN,    PNL_CLIMIT,    PNL_CLOGIC, PNL_CIO_1_3,
                                      PNL_CIO_4_5,  PNL_CIO_6_7,  PNL_CIO_8_9,  PNL_CIO_10_11, PNL_CHOUR,  PNL_CLOGPAR,
                                      PNL_CINTERF,  PNL_CDISPLAY, PNL_CTFTDISP, PNL_CREGISTER, PNL_CZONE};

// The pages of the five containers: the container's tab, its tab control and the entries of
// its pages by index.
struct Container {
  int tab;
  const int *tabControl;
  int entries[4];
  int count;
};
const Container kContainers[] = {
    {TAB_LOGPAR, &CLOGPAR_TAB, {PNL_CLOGSET, PNL_CLOGGER, PNL_CLOGMETER, PNL_CDISTURB}, 4},
    {TAB_INTERF, &CINTERF_TAB, {PNL_CETHER, PNL_CPROFI}, 2},
    {TAB_DISPLAY, &CDISPLAY_TAB, {PNL_CDISPPAR, PNL_CDISPFULL, PNL_CDISPHARM}, 3},
    {TAB_TFT, &CTFTDISP_TFTTAB, {PNL_CTFTPAR, PNL_CTFTPAGES}, 2},
    {TAB_REGISTER, &CREGISTER_TAB, {PNL_CFLOAT, PNL_C16BIT}, 2},
};

// The tab labels the user's language gives (tabs 5-9 and 15 keep theirs).
struct TabWord {
  int tab, word;
  const char *suffix;
};
constexpr TabWord kTabWords[] = {{TAB_DEVINFO, 231, nullptr}, {TAB_MEAS, 212, nullptr},  {TAB_MEAN, 358, nullptr},
                                 {TAB_LIMIT, 234, nullptr},   {TAB_LOGIC, 513, nullptr}, {TAB_HOUR, 883, nullptr},
                                 {TAB_LOGPAR, 154, nullptr},  {TAB_INTERF, 50, nullptr}, {TAB_DISPLAY, 42, "(LED)"},
                                 {TAB_TFT, 42, "(TFT)"},      {TAB_ZONE, 616, nullptr}};

// Popups whose handles the notebook's close discards.
constexpr int kPopups[] = {PNL_CMODB, PNL_CEDITPW, PNL_CPW, PNL_CUSER, PNL_CTRIM, PNL_CLOGICT, PNL_CLOGICOUT};
// Panels the host may hold in windows of its own.
constexpr int kHostWindowed[] = {PNL_CCONF, PNL_CMODB, PNL_CEDITPW, PNL_CPW, PNL_CUSER, PNL_CTRIM};

// The five I/O pages: first position and number of positions.
constexpr int kIoPageStart[] = {0, 3, 5, 7, 9};
constexpr int kIoPageSize[] = {3, 2, 2, 2, 2};

int tabPanel(int panel, int tabControl, int index) {
  int page = -1;
  return GetPanelHandleFromTabPage(panel, tabControl, index, &page) < 0 ? -1 : page;
}

int ioPageOf(int position) {
  for (int i = 4; i >= 0; --i)
    if (position >= kIoPageStart[i])
      return i;
  return 0;
}

bool isOutput(int type) { return type == 1 || type == 4; }

} // namespace

int configInit(DeviceConfig &r, int parentPanel, int setDefaults, int /*hardwareDefault*/) {
  configInitBufferTables(&r);
  const int cconf = BuildCCONF(parentPanel);
  if (cconf < 0)
    return kBuildFailed;
  r.panels[PNL_PARENT] = parentPanel;
  r.panels[PNL_CCONF] = cconf;
  SetPanelAttribute(cconf, ATTR_CLOSE_CTRL, CCONF_OK); // the frame's close box closes as OK does
  for (int tab = 0; tab < kTabCount; ++tab)
    r.panels[kTabEntry[tab]] = tabPanel(cconf, CCONF_TAB, tab);
  for (const Container &c : kContainers)
    for (int i = 0; i < c.count; ++i)
      r.panels[c.entries[i]] = tabPanel(r.panels[kTabEntry[c.tab]], *c.tabControl, i);
  configSetPanelCallbackData(r);
  // The measurement page's ring offers three network forms, from index 3, that this device
  // does not have (nothing while the page has no such ring).
  if (CMEAS_NETZFORM > 0 && r.panels[PNL_CMEAS] > 0)
    DeleteListItem(r.panels[PNL_CMEAS], CMEAS_NETZFORM, 3, 3);
  if (setDefaults)
    configSetDefaultPars(r);
  for (int position = 0; position < kMaxIoPositions; ++position) {
    const int rc = cmoduleCreateIo(r, position);
    if (rc < 0) {
      configClose(r, 1);
      return rc;
    }
  }
  if (!r.VisuInitialized) {
    const int rc = visuInit(r);
    if (rc < 0) {
      configClose(r, 1);
      return rc;
    }
  }
  czoneInit(r);
  configUpdateLanguage(r);
  configSetParsToPanel(r, nullptr, kOwnVersion);
  // The logger tab opens on its first page, the settings, as every other tab container does.
  if (r.panels[PNL_CLOGPAR] > 0)
    SetActiveTabPage(r.panels[PNL_CLOGPAR], CLOGPAR_TAB, 0);
  return 0;
}

void configSetPanelCallbackData(DeviceConfig &r) {
  if (r.panels[PNL_CCONF] > 0) {
    SetPanelAttribute(r.panels[PNL_CCONF], ATTR_CALLBACK_DATA, static_cast<void *>(&r));
    for (int tab = 0; tab < kTabCount; ++tab)
      family_pages::bindNotebookPage(r.panels[kTabEntry[tab]], &r, &cmEasyTabCallb);
    for (const Container &c : kContainers)
      for (int i = 0; i < c.count; ++i)
        family_pages::bindNotebookPage(r.panels[c.entries[i]], &r, &cmEasyTabCallb);
  }
  for (int entry : {PNL_CCLOCK, PNL_CPW, PNL_CUSER, PNL_CEDITPW, PNL_CTRIM})
    fw::cviSetSaveCallbackData(r.panels[entry], &r);
}

void configCopy(const DeviceConfig &source, DeviceConfig &destination) {
  if (&source == &destination)
    return;
  destination = source;
  configSetPanelCallbackData(destination);
  visuSetPanelCallbackData(destination);
}

int configDisplayPanel(DeviceConfig &r) {
  if (!configHasNotebook(r)) {
    const int rc = configInit(r, fw::DllParentPanel, 0, 0);
    if (rc < 0)
      return rc;
    configSetParsToPanel(r, nullptr, kOwnVersion);
  }
  configUpdateLanguage(r);
  configSetParsToPanel(r, nullptr, kOwnVersion);
  const int addr = utilsGetCurrentDeviceAddr(r);
  fw::cviPreparePanelForDotNet(devGeraeteID, addr, 0, r.panels[PNL_CCONF], 0);
  fw::cviNotifySelectedParameter(devGeraeteID, addr, 0);
  return fw::cviDisplayPanel(r.panels[PNL_CCONF]);
}

void configHidePanel(DeviceConfig &r) {
  if (r.panels[PNL_CCONF] > 0)
    HidePanel(r.panels[PNL_CCONF]);
  configClose(r, 1);
}

void configClose(DeviceConfig &r, int tellHost) {
  const RecordHandle h = ostraHandleOf(&r);
  visuClose(r);
  if (h && !ostraResolve(h))
    return; // the visualisation's close ran a login, and the device went meanwhile
  climitDiscardMenu(r);
  cregisterDiscardMenu(r);
  clogicDiscardMenu(r);
  for (int &menu : r.menus.handles)
    if (menu > 0) {
      DiscardMenuBar(menu);
      menu = -1;
    }
  cdisplayDiscardMenu(r);
  if (tellHost)
    for (int entry : kHostWindowed)
      if (r.panels[entry] > 0)
        fw::cviCloseMdiParentWindow(devGeraeteID, r.panels[entry]);
  cclockClose(r, tellHost);
  csecureDropUserEdits(r); // the rights popup goes with the notebook
  for (int entry : kPopups)
    if (r.panels[entry] > 0) {
      DiscardPanel(r.panels[entry]);
      r.panels[entry] = -1;
    }
  cmoduleDiscardIO(r, -1); // the record keeps its references to the positions
  if (r.panels[PNL_CCONF] > 0)
    DiscardPanel(r.panels[PNL_CCONF]);
  fw::deviceaddrClose(utilsGetCurrentDeviceAddr(r));
  configResetPanels(r);
}

int configUpdateTitle(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return 0;
  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(68, word, -1, 0))
    return 0;
  return fw::cviSetDotNetPanelTitle(devGeraeteID, utilsGetCurrentDeviceAddr(r), r.panels[PNL_CCONF],
                                    r.p.texts.description, word);
}

void configUpdateTab(int panel, int tabControl, int index, int word, int capital, const char *suffix) {
  char text[fw::kLanguageTextSize + 16];
  if (!fw::cviGetLanguageString(word, text, fw::kLanguageTextSize, -1, capital))
    return;
  if (suffix) {
    std::strncat(text, " ", sizeof text - std::strlen(text) - 1);
    std::strncat(text, suffix, sizeof text - std::strlen(text) - 1);
  }
  SetTabPageAttribute(panel, tabControl, index, ATTR_LABEL_CHARSET, fw::GetCharacterSetID());
  SetTabPageAttribute(panel, tabControl, index, ATTR_LABEL_TEXT, text);
}

void configUpdateLanguage(DeviceConfig &r) {
  cdevmenuUpdateLanguage(r.ActiveInterface);
  fw::unitUpdateLanguage(); // the unit menu the pages share, worded once a language
  if (!configHasNotebook(r))
    return;
  const int cconf = r.panels[PNL_CCONF];
  configUpdateTitle(r);
  for (const TabWord &t : kTabWords)
    configUpdateTab(cconf, CCONF_TAB, t.tab, t.word, 1, t.suffix);
  const int logpar = r.panels[PNL_CLOGPAR];
  if (logpar > 0) {
    const int words[] = {32, 232, 723, 515};
    for (int i = 0; i < 4; ++i)
      configUpdateTab(logpar, CLOGPAR_TAB, i, words[i], 1, nullptr);
  }
  char text[fw::kLanguageTextSize];
  const struct { int control, word; } buttons[] = {{CCONF_SAVE, 652}, {CCONF_NEXT, 568}, {CCONF_OK, 15}};
  for (const auto &b : buttons)
    if (fw::cviGetLanguageString(b.word, text, -1, 0))
      SetCtrlAttribute(cconf, b.control, ATTR_LABEL_TEXT, text);
  visuUpdateLanguage(r);
  cdevinfoUpdateLanguage(r);
  cmeasUpdateLanguage(r);
  cclockUpdateLanguage(r);
  csecureUpdateLanguage(r);
  climitUpdateLanguage(r);
  cmeanUpdateLanguage(r);
  clogicUpdateLanguage(r);
  chourUpdateLanguage(r);
  cmodbUpdateLanguage(r);
  ctrimUpdateLanguage(r);
  cloggerUpdateLanguage(r);
  clogmeterUpdateLanguage(r);
  cdisplayUpdateLanguage(r);
  cdisturbUpdateLanguage(r);
  cetherUpdateLanguage(r);
  cprofiUpdateLanguage(r);
  cregisterUpdateLanguage(r);
  czoneUpdateLanguage(r);
  for (int position = 0; position < kMaxIoPositions; ++position)
    cmoduleUpdateLanguage(r, position);
  ctftdispUpdateLanguage(r);
}

int configSetBusTabIndex(DeviceConfig &r) {
  const int interf = r.panels[PNL_CINTERF];
  if (interf <= 0)
    return 0;
  if (cdevinfoHasEthernet(r))
    return SetActiveTabPage(interf, CINTERF_TAB, 0);
  if (cdevinfoHasProfibus(r))
    return SetActiveTabPage(interf, CINTERF_TAB, 1);
  return 0;
}

void configDisplayMeanPanel(DeviceConfig &r) {
  if (configHasNotebook(r))
    SetActiveTabPage(r.panels[PNL_CCONF], CCONF_TAB, TAB_MEAN);
}

void configDisplayRtcPanel(DeviceConfig &r) { cclockDisplayPanel(r); }

int configGetActiveTabPanel(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return -1;
  int active = -1;
  if (GetActiveTabPage(r.panels[PNL_CCONF], CCONF_TAB, &active) < 0)
    return -1;
  return tabPanel(r.panels[PNL_CCONF], CCONF_TAB, active);
}

int configGetTabIndexFromPanelHandle(int panel, const DeviceConfig &r) {
  if (panel <= 0)
    return -1;
  for (int tab = 0; tab < kTabCount; ++tab)
    if (r.panels[kTabEntry[tab]] == panel)
      return tab;
  return -1;
}

int NextIoPanel(DeviceConfig &r, int position, int moduleType) {
  for (int page = position < 0 ? 0 : ioPageOf(position); page < 5; ++page)
    for (int p = kIoPageStart[page]; p < kIoPageStart[page] + kIoPageSize[page]; ++p)
      if (p > position && cdevinfoGetModuleType(r, p) == moduleType) {
        r.CurrentIoPosition = p;
        return r.panels[kTabEntry[TAB_IO_FIRST + page]];
      }
  return -1;
}

int configGetNextPanel(DeviceConfig &r, int panel) {
  const auto inputsAfter = [&](int q) {
    const int n = NextIoPanel(r, q, 2);
    return n >= 0 ? n : NextIoPanel(r, q, 3);
  };
  const auto outputsAfter = [&](int q) {
    const int n = NextIoPanel(r, q, 4);
    return n >= 0 ? n : NextIoPanel(r, q, 1);
  };
  const auto loggerOrDisplay = [&] {
    r.CurrentIoPosition = -1;
    return r.panels[cdevinfoHasLogger(r) ? PNL_CLOGPAR : PNL_CDISPLAY];
  };
  const auto none = [&](int entry) {
    r.CurrentIoPosition = -1;
    return r.panels[entry];
  };
  const int tab = configGetTabIndexFromPanelHandle(panel, r);
  switch (tab) {
  case TAB_DEVINFO: return none(PNL_CMEAS);
  case TAB_MEAS: {
    const int n = inputsAfter(-1);
    return n >= 0 ? n : none(PNL_CMEAN);
  }
  case TAB_MEAN: return none(PNL_CLIMIT);
  case TAB_LIMIT: return none(PNL_CLOGIC);
  case TAB_LOGIC: {
    const int n = outputsAfter(-1);
    return n >= 0 ? n : loggerOrDisplay();
  }
  case TAB_LOGPAR: return none(PNL_CDISPLAY);
  case TAB_DISPLAY:
  case TAB_REGISTER: return none(PNL_CREGISTER);
  default: break;
  }
  if (tab < TAB_IO_FIRST || tab > TAB_IO_LAST) {
    r.CurrentIoPosition = -1;
    return -1;
  }
  const int q = r.CurrentIoPosition;
  if (q >= 0 && isOutput(cdevinfoGetModuleType(r, q))) {
    const int n = outputsAfter(q);
    return n >= 0 ? n : loggerOrDisplay();
  }
  const int n = inputsAfter(q);
  return n >= 0 ? n : none(PNL_CMEAN);
}

void configDisplayNextPanel(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  const int next = configGetNextPanel(r, configGetActiveTabPanel(r));
  if (next < 0)
    return;
  const int tab = configGetTabIndexFromPanelHandle(next, r);
  if (tab < 0)
    return;
  SetActiveTabPage(r.panels[PNL_CCONF], CCONF_TAB, tab);
  char text[16] = "-";
  if (r.CurrentIoPosition != -1)
    std::snprintf(text, sizeof text, "%d", r.CurrentIoPosition + 1);
  SetCtrlVal(r.panels[PNL_CCONF], CCONF_SELINDEX, text);
}

} // namespace qxm::ostra
