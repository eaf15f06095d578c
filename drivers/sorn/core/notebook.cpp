// The configuration notebook of a Sorn record: built on first display from panel data, its
// pages kept in the record's slots, bound to the record, relabelled, shown, walked with
// "weiter", saved and closed.
#include "qxm/sorn/core/notebook.h"

#include <qxm/core/words.h>
#include <qxm/family_pages/notebook_click.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_blocks/descriptor.h>
#include <qxm/builder/engine.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/pages/clabel.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {
namespace fw = framework;

namespace {

constexpr int kBuildFailed = -28;

constexpr SornPanelSlot kTabSlot[TAB_COUNT] = {SLOT_CDEVINFO, SLOT_CMEAS,    SLOT_CMEAN,   SLOT_CMETERS,
                                               SLOT_CLIMIT,   SLOT_CLOGIC,   SLOT_CIO_1_2, SLOT_CIO_3_4,
                                               SLOT_CIO_5_6,  SLOT_CDISPLAY, SLOT_CFLOAT,  SLOT_CLED};

// The pages of the two containers: the container's slot, its tab control and its pages.
struct Container {
  SornPanelSlot slot;
  const int *tabControl;
  SornPanelSlot pages[3];
  int count;
};
const Container kContainers[] = {
    {SLOT_CMETERS, &CMETERS_TAB, {SLOT_CMETERA, SLOT_CMETERB}, 2},
    {SLOT_CDISPLAY, &CDISPLAY_TAB, {SLOT_CDISPPAR, SLOT_CDISPFULL, SLOT_CDISPHARM}, 3},
};

// The tab labels the user's language gives; the I/O tabs, the float map and the LEDs keep
// their built labels.
struct TabWord {
  int tab, word;
};
constexpr TabWord kTabWords[] = {{TAB_DEVINFO, LW(231)}, {TAB_MEAS, LW(212)},  {TAB_MEAN, LW(358)},
                                 {TAB_METERS, LW(362)},  {TAB_LIMIT, LW(234)}, {TAB_LOGIC, LW(513)},
                                 {TAB_DISPLAY, LW(42)}};

// Popups the notebook's close discards, and the host's ParamType of each framed one.
struct Popup {
  SornPanelSlot slot;
  int paramType;
};
constexpr Popup kPopups[] = {{SLOT_CMODB, 514}, {SLOT_CEDITPW, 0}, {SLOT_CPW, 0},      {SLOT_CUSER, 0},
                             {SLOT_CTRIM, 0},   {SLOT_CLOGICT, 0}, {SLOT_CLOGICOUT, 0}};

// The three I/O pages cover positions 0-1, 2-3 and 4-5.
constexpr int kIoPages = 3;
constexpr int kIoPerPage = 2;

int tabPanel(int panel, int tabControl, int index) {
  int page = -1;
  return tabControl <= 0 || GetPanelHandleFromTabPage(panel, tabControl, index, &page) < 0 ? -1 : page;
}

void setCallbackData(int panel, DeviceConfig &r) {
  if (panel > 0)
    SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
}

// A failed notebook build returns only its error and keeps what it made: the notebook and
// the page it stopped in (built apart, to be copied into its tab). Nobody else holds their
// handles, so the build notes every panel it makes and still holds, and a failure discards
// them.
class NotebookBuild : public builder::Facade {
public:
  int newPanel(int parent, const char *title, int top, int left, int height, int width) override {
    const int panel = Facade::newPanel(parent, title, top, left, height, width);
    if (panel > 0)
      held_.push_back(panel);
    return panel;
  }
  int discardPanel(int panel) override {
    const int r = Facade::discardPanel(panel);
    if (r >= 0)
      std::erase(held_, panel);
    return r;
  }
  int run(int parent) {
    const int cconf = builder::buildPanel(cconfPanel(), parent, panelCallbacks(), *this);
    if (cconf < 0)
      for (auto it = held_.rbegin(); it != held_.rend(); ++it)
        DiscardPanel(*it); // a page inside the notebook went with it: its handle answers an error
    return cconf;
  }

private:
  std::vector<int> held_;
};

} // namespace

int configHasNotebook(const DeviceConfig &r) { return r.panel(SLOT_CCONF) > 0 ? 1 : 0; }
int configIsPanelInitialized(const DeviceConfig &r) { return configHasNotebook(r); }

void configSetPanelCallbackData(DeviceConfig &r) {
  if (configHasNotebook(r)) {
    setCallbackData(r.panel(SLOT_CCONF), r);
    for (SornPanelSlot s : kTabSlot)
      family_pages::bindNotebookPage(r.panel(s), &r, &cmEasyTabCallb);
    for (const Container &c : kContainers)
      for (int i = 0; i < c.count; ++i)
        family_pages::bindNotebookPage(r.panel(c.pages[i]), &r, &cmEasyTabCallb);
  }
  for (const Popup &p : kPopups)
    fw::cviSetSaveCallbackData(r.panel(p.slot), &r);
}

int configInit(DeviceConfig &r, int setDefaults) {
  configInitBufferTable(&r, BufferTable());
  const int cconf = NotebookBuild().run(fw::DllParentPanel);
  if (cconf < 0)
    return kBuildFailed;
  r.panel(SLOT_PARENT) = fw::DllParentPanel;
  r.panel(SLOT_CCONF) = cconf;
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    r.panel(kTabSlot[tab]) = tabPanel(cconf, CCONF_TAB, tab);
  for (const Container &c : kContainers)
    for (int i = 0; i < c.count; ++i)
      r.panel(c.pages[i]) = tabPanel(r.panel(c.slot), *c.tabControl, i);
  configSetPanelCallbackData(r);
  if (setDefaults)
    configSetDefaultPars(r);
  const int rc = cmoduleCreateIo(r, -1);
  if (rc < 0) {
    configClose(r, 1);
    return rc;
  }
  cdevinfoGetSerialSettings(r);
  if (!r.visuInitialized)
    visuInit(r);
  configUpdateLanguage(r);
  configSetParsToPanel(r, nullptr, tableVersions);
  return 0;
}

int configDisplayPanel(DeviceConfig &r) {
  if (!configHasNotebook(r)) {
    const int rc = configInit(r, 0);
    if (rc < 0)
      return rc;
  }
  const int cconf = r.panel(SLOT_CCONF);
  SetPanelAttribute(cconf, ATTR_VISIBLE, 0);
  configUpdateLanguage(r);
  cdevinfoSetTabAttributes(r);
  configSetParsToPanel(r, nullptr, tableVersions);
  const int addr = utilsGetDevAddr(r);
  fw::cviPreparePanelForDotNet(devGeraeteID, addr, 0, cconf, 0);
  fw::cviNotifySelectedParameter(cdevinfoGetDeviceID(r), addr, 0);
  return fw::cviDisplayPanel(cconf);
}

void configHidePanel(DeviceConfig &r) {
  if (configHasNotebook(r))
    HidePanel(r.panel(SLOT_CCONF));
  configClose(r, 1);
}

void configClose(DeviceConfig &r, int closeHostWindow) {
  visuClose(r);
  climitDiscardMenu(r);
  clogicDiscardMenu(r);
  cdisplayDiscardMenu(r);
  if (closeHostWindow) {
    if (r.panel(SLOT_CCONF) > 0)
      fw::cviCloseMdiParentWindow(devGeraeteID, r.panel(SLOT_CCONF));
    for (const Popup &p : kPopups)
      if (r.panel(p.slot) > 0)
        fw::cviCloseMdiParentWindow(devGeraeteID, r.panel(p.slot));
  }
  csecureDropUserEdits(r); // the rights popup goes with the notebook
  for (const Popup &p : kPopups)
    if (r.panel(p.slot) > 0) {
      DiscardPanel(r.panel(p.slot));
      r.panel(p.slot) = -1;
    }
  clabelDiscardPanel(r);
  cmoduleDiscardIO(r, -1);
  if (r.panel(SLOT_CCONF) > 0)
    DiscardPanel(r.panel(SLOT_CCONF)); // its pages go with it
  fw::deviceaddrClose(utilsGetDevAddr(r));
  configResetPanels(r);
}

void configResetPanels(DeviceConfig &r) {
  for (int s = SLOT_CPW; s <= SLOT_CLABEL; ++s)
    r.panels[static_cast<std::size_t>(s)] = -1;
  r.panel(SLOT_PARENT) = fw::DllParentPanel;
  r.selectedIo = -1;
  configInitBufferTable(&r, BufferTable());
}

void configCopy(DeviceConfig &from, DeviceConfig &to) {
  if (&from == &to)
    return;
  to = from;
  configSetPanelCallbackData(to);
  visuSetPanelCallbackData(to);
}

void configChangeBusIndex(int RemovedAddr, DeviceConfig &r) {
  const int addr = fw::deviceRecalcDeviceAddr(RemovedAddr, r.deviceAddr);
  if (addr == r.deviceAddr)
    return;
  r.deviceAddr = addr;
  // The host keys its frames by address: every framed window follows the new one.
  const auto rekey = [addr](int panel, int paramType) {
    if (panel > 0 && fw::cviCloseMdiParentWindow(devGeraeteID, panel) > 0)
      fw::cviPreparePanelForDotNet(devGeraeteID, addr, paramType, panel, 0);
  };
  rekey(r.panel(SLOT_CCONF), 0);
  for (const Popup &p : kPopups)
    rekey(r.panel(p.slot), p.paramType);
  visuChangeBusIndex(r);
}

void configUpdateTitle(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(LW(68), word, -1, 0))
    return;
  fw::cviSetDotNetPanelTitle(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), r.panel(SLOT_CCONF), r.p.texts.description,
                             word);
}

void configUpdateTab(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  const int cconf = r.panel(SLOT_CCONF);
  char text[fw::kLanguageTextSize];
  for (const TabWord &t : kTabWords)
    if (fw::cviGetLanguageString(t.word, text, -1, 1)) {
      SetTabPageAttribute(cconf, CCONF_TAB, t.tab, ATTR_LABEL_CHARSET, fw::GetCharacterSetID());
      SetTabPageAttribute(cconf, CCONF_TAB, t.tab, ATTR_LABEL_TEXT, text);
    }
  const struct { int control, word; } buttons[] = {{CCONF_SAVE, LW(652)}, {CCONF_NEXT, LW(568)}, {CCONF_OK, LW(15)}};
  for (const auto &b : buttons)
    if (fw::cviGetLanguageString(b.word, text, -1, 0))
      SetCtrlAttribute(cconf, b.control, ATTR_LABEL_TEXT, text);
}

void configPagesToRecord(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  cdevinfoGetConfigFromPanel(r);
  cmeasGetConfigFromPanel(r, 0);
  cmeanGetConfigFromPanel(r, 0);
  cmetersGetConfigFromPanelA(r, 0);
  cmetersGetConfigFromPanelB(r, 0);
  climitGetConfigFromPanel(r, 0);
  clogicGetConfigFromPanel(r, 0);
  cmoduleGetConfigFromPanel(r, -1);
  cdispparGetConfigFromPanel(r, 0);
  cfloatGetConfigFromPanel(r, 0);
  cledGetConfigFromPanel(r, 0);
}

void configRecordToPages(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  cdevinfoSetConfigToPanel(r);
  cmeasSetConfigToPanel(r);
  cmeanSetConfigToPanel(r);
  cmetersSetConfigToPanel(r);
  climitSetConfigToPanel(r);
  clogicSetConfigToPanel(r);
  cmoduleSetConfigToPanel(r, -1);
  cdisplaySetConfigToPanel(r);
  cfloatSetConfigToPanel(r);
  cledSetConfigToPanel(r);
}

int configGetActiveTabPanel(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return -1;
  int active = -1;
  if (GetActiveTabPage(r.panel(SLOT_CCONF), CCONF_TAB, &active) < 0)
    return -1;
  return tabPanel(r.panel(SLOT_CCONF), CCONF_TAB, active);
}

int configGetTabIndexFromPanelHandle(int panel, const DeviceConfig &r) {
  if (panel <= 0)
    return -1;
  for (int tab = 0; tab < TAB_COUNT; ++tab)
    if (r.panel(kTabSlot[tab]) == panel)
      return tab;
  return -1;
}

int NextIoPanel(DeviceConfig &r, int position, int moduleKind) {
  for (int p = position < 0 ? 0 : position + 1; p < kIoPages * kIoPerPage; ++p)
    if (cdevinfoGetModuleType(r, p) == moduleKind) {
      r.selectedIo = p;
      return r.panel(kTabSlot[TAB_IO_1_2 + p / kIoPerPage]);
    }
  return -1;
}

int configGetNextPanel(DeviceConfig &r, int panel) {
  const auto inputsAfter = [&](int q) {
    const int n = NextIoPanel(r, q, devinfo::kIoAnalogIn);
    return n >= 0 ? n : NextIoPanel(r, q, devinfo::kIoDigitalIn);
  };
  const auto outputsAfter = [&](int q) {
    const int n = NextIoPanel(r, q, devinfo::kIoDigitalOut);
    return n >= 0 ? n : NextIoPanel(r, q, devinfo::kIoAnalogOut);
  };
  const auto page = [&](SornPanelSlot s) {
    r.selectedIo = -1;
    return r.panel(s);
  };
  const auto orElse = [&](int n, SornPanelSlot s) { return n >= 0 ? n : page(s); };
  const int tab = configGetTabIndexFromPanelHandle(panel, r);
  switch (tab) {
  case TAB_DEVINFO: return page(SLOT_CMEAS);
  case TAB_MEAS: return orElse(inputsAfter(-1), SLOT_CMEAN);
  case TAB_MEAN: return page(SLOT_CLIMIT);
  case TAB_LIMIT: return page(SLOT_CLOGIC);
  case TAB_LOGIC: return orElse(outputsAfter(-1), SLOT_CDISPLAY);
  case TAB_DISPLAY:
  case TAB_FLOAT: return page(SLOT_CFLOAT);
  case TAB_IO_1_2:
  case TAB_IO_3_4:
  case TAB_IO_5_6: {
    const int q = r.selectedIo;
    if (q >= 0 && devinfo::isOutputKind(cdevinfoGetModuleType(r, q)))
      return orElse(outputsAfter(q), SLOT_CDISPLAY);
    return orElse(inputsAfter(q), SLOT_CMEAN);
  }
  default: r.selectedIo = -1; return -1;
  }
}

void configDisplayNextPanel(DeviceConfig &r) {
  if (!configHasNotebook(r))
    return;
  const int next = configGetNextPanel(r, configGetActiveTabPanel(r));
  const int tab = configGetTabIndexFromPanelHandle(next, r);
  if (next < 0 || tab < 0)
    return;
  SetActiveTabPage(r.panel(SLOT_CCONF), CCONF_TAB, tab);
  // The number of the I/O position the page shows, "-" while no I/O position is selected.
  char text[16] = "-";
  if (r.selectedIo != -1)
    std::snprintf(text, sizeof text, "%d", r.selectedIo + 1);
  SetCtrlVal(r.panel(SLOT_CCONF), CCONF_SELINDEX, text);
}

void confcallbNotifyPanel(DeviceConfig &r, int kind, int event) {
  fw::cviNotifyIfMouseClicked(cdevinfoGetDeviceID(r), utilsGetDevAddr(r), kind, event);
}

// ---- debug listing ----

namespace {

struct NamedSlot {
  const char *name;
  SornPanelSlot slot;
};
// The 29 named slots in the listing's order, then the slots the listing leaves out.
constexpr NamedSlot kNamed[] = {{"CCONF     ", SLOT_CCONF},
                                {"CDEVINFO  ", SLOT_CDEVINFO},
                                {"CDISPFULL ", SLOT_CDISPFULL},
                                {"CDISPHARM ", SLOT_CDISPHARM},
                                {"CDISPLAY  ", SLOT_CDISPLAY},
                                {"CDISPPAR  ", SLOT_CDISPPAR},
                                {"CEDITPW   ", SLOT_CEDITPW},
                                {"CFLOAT    ", SLOT_CFLOAT},
                                {"CLIMIT    ", SLOT_CLIMIT},
                                {"CLOGIC    ", SLOT_CLOGIC},
                                {"CLOGICOUT ", SLOT_CLOGICOUT},
                                {"CLOGICT   ", SLOT_CLOGICT},
                                {"CMEAN     ", SLOT_CMEAN},
                                {"CMEAS     ", SLOT_CMEAS},
                                {"CMODB     ", SLOT_CMODB},
                                {"CPW       ", SLOT_CPW},
                                {"CTRIM     ", SLOT_CTRIM},
                                {"CUSER     ", SLOT_CUSER},
                                {"VANALOG   ", SLOT_VANALOG},
                                {"VDIGITAL  ", SLOT_VDIGITAL},
                                {"VFLOAT    ", SLOT_VFLOAT},
                                {"VHOURS    ", SornPanelSlot(SLOT_VMETERS_0 + 3)},
                                {"VLIMIT    ", SLOT_VLIMIT},
                                {"VLOGIC    ", SLOT_VLOGIC},
                                {"VMEAN     ", SLOT_VMEAN},
                                {"VMEAS     ", SLOT_VMEAS},
                                {"VMETERA   ", SornPanelSlot(SLOT_VMETERS_0 + 1)},
                                {"VMETERB   ", SornPanelSlot(SLOT_VMETERS_0 + 2)},
                                {"VMETERS   ", SLOT_VMETERS_0},
                                // Named by the lookup only.
                                {"CMETERS   ", SLOT_CMETERS},
                                {"CMETERA   ", SLOT_CMETERA},
                                {"CMETERB   ", SLOT_CMETERB},
                                {"CLED      ", SLOT_CLED}};
constexpr int kListed = 29;
constexpr SornPanelSlot kIoSlots[] = {SLOT_CIO_1_2, SLOT_CIO_3_4, SLOT_CIO_5_6, SLOT_CIO_SPARE};
constexpr int kCtrlSlots = kIoPages * kIoPerPage;

} // namespace

void cdebugGetConfigPanelString(int handle, const DeviceConfig *r, char *dst) {
  std::strcpy(dst, "unknown");
  if (!r)
    return;
  for (const NamedSlot &n : kNamed)
    if (r->panel(n.slot) == handle) {
      std::strcpy(dst, n.name);
      return;
    }
  for (int i = 0; i < static_cast<int>(std::size(kIoSlots)); ++i)
    if (r->panel(kIoSlots[i]) == handle) {
      std::snprintf(dst, 11, "IO%u", static_cast<unsigned char>(i));
      return;
    }
  for (int i = 0; i < kCtrlSlots; ++i)
    if (r->panel(SornPanelSlot(SLOT_IOCTRL_0 + i)) == handle) {
      std::snprintf(dst, 11, "CTRL%u", static_cast<unsigned char>(i));
      return;
    }
}

void cdebugPrintfPanelList(const DeviceConfig *r) {
  if (!r)
    return;
  for (int i = 0; i < kListed; ++i)
    std::printf("\r\n%s=%d", kNamed[i].name, r->panel(kNamed[i].slot));
  for (SornPanelSlot s : kIoSlots)
    std::printf("\r\nIO        =%d", r->panel(s));
  for (int i = 0; i < kCtrlSlots; ++i)
    std::printf("\r\nCTRL      =%d", r->panel(SornPanelSlot(SLOT_IOCTRL_0 + i)));
  std::fflush(stdout);
}

} // namespace qxm::sorn
