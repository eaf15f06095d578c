// The configuration notebook of a Kiv device: the frame CCONF whose canvas becomes the
// attached-page tab control, the fixed pages, the four I/O slot pages by the fitted module
// kinds (rebuilt when the fitting changes), and the walk of the NEXT button.
#include "qxm/kiv/core/notebook.h"

#include "qxm/kiv/core/callbacks.h"
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/visu/visu.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/kinds.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace fw = qxm::framework;

namespace qxm::kiv {
namespace {

constexpr int kTabColour = 0xECE9D8;
constexpr int kWordSlotNotUsed = LW(1300);   // "nicht verwendet"
constexpr int kWordDeviceInformation = 1829; // the device page's tab: "Geräte-Information"
constexpr int kWordDisplayNo1 = LW(1301);    // display page labels: "Anzeige: Nr. 1"
constexpr int kWordDisplayNo2 = LW(1302);
constexpr int kNotBuilt = -1;

enum ModuleKind : int { kEmpty = 0, kAnOut = 1, kAnIn = 2, kDigIn = 3, kDigOut = 4, kHvIn = 5 };

// The notebooks alive and the record each belongs to. CCONF_CALLB holds the 32-bit id, never
// the record's address (which does not fit on a 64-bit system); a record that is gone has no
// id, so a late callback of its panels finds nothing.
struct NotebookIds {
  std::unordered_map<unsigned, DeviceConfig *> byId;
  std::unordered_map<const DeviceConfig *, unsigned> byRecord;
  unsigned next = 1;
};
NotebookIds &ids() {
  static NotebookIds n;
  return n;
}
unsigned bindId(DeviceConfig *r) {
  NotebookIds &n = ids();
  if (auto it = n.byRecord.find(r); it != n.byRecord.end())
    return it->second;
  const unsigned id = n.next++;
  if (n.next == 0)
    n.next = 1;
  n.byId[id] = r;
  n.byRecord[r] = id;
  return id;
}
void unbindId(const DeviceConfig *r) {
  NotebookIds &n = ids();
  if (auto it = n.byRecord.find(r); it != n.byRecord.end()) {
    n.byId.erase(it->second);
    n.byRecord.erase(it);
  }
}

bool built(int handle) { return handle > 0; }
int tabOf(const DeviceConfig *r) { return r->notebook.slot[KIV_TAB_CONTROL]; }
int slotKind(const DeviceConfig *r, int s) { return r->p.ident.moduleType[s] & 7; }

void colourTab(const DeviceConfig *r, int page) {
  if (built(page))
    EasyTab_SetTabAttribute(r->notebook.cconf, tabOf(r), page, EASYTAB_ATTR_TAB_COLOR, kTabColour);
}

// Builds one panel into its handle; false (handle as returned) when it failed.
bool buildInto(int &handle, int (*build)(int), int parent) {
  handle = build(parent);
  return handle > 0;
}

// Slot pages of the fitting as the identification gives it, appended to row 1.
int buildSlots(DeviceConfig *r, const unsigned char *ident) {
  KivNotebook &n = r->notebook;
  for (int s = 0; s < kSlots; ++s) {
    n.slot[s] = BuildIoPanel(ident[s], n.cconf);
    if (n.slot[s] <= 0)
      return kNotBuilt;
    char title[16];
    std::snprintf(title, sizeof title, "I/O %d", s + 1);
    SetPanelAttribute(n.slot[s], ATTR_TITLE, title);
  }
  return 0;
}

void attachSlots(DeviceConfig *r) {
  const KivNotebook &n = r->notebook;
  EasyTab_AddPanels(n.cconf, tabOf(r), 1, n.slot[0], n.slot[1], n.slot[2], n.slot[3], 0);
  for (int s = 0; s < kSlots; ++s)
    colourTab(r, n.slot[s]);
}

bool hasDisturb(const DeviceConfig *r) { return (r->p.ident.deviceOptions & 0x08) != 0; }

// The notebook's tabs besides the slot pages, each row in its tab order, with what the record
// must say for a tab to show (none: always). A page with a builder exists only while its tab
// shows; the others are built with the notebook and only attached or not.
struct TabEntry {
  int row;
  int &(*page)(KivNotebook &);
  bool (*shown)(const DeviceConfig *);
  int (*build)(int);
  void (*prepare)(DeviceConfig *, int page); // after a build in place
};
void displayType(int page, int d) {
  if (CDISPLAY_DISPLAYTYPE > 0)
    SetCtrlVal(page, CDISPLAY_DISPLAYTYPE, d);
}
const TabEntry kTabs[] = {
    {1, [](KivNotebook &n) -> int & { return n.cdevinfo; }, nullptr, nullptr, nullptr},
    {1, [](KivNotebook &n) -> int & { return n.cmeas; }, nullptr, nullptr, nullptr},
    {1, [](KivNotebook &n) -> int & { return n.cmean; }, [](const DeviceConfig *r) { return cdevinfoHasMean(r) != 0; },
     BuildCMEAN, [](DeviceConfig *r, int) { cmeanCreateMeasTypes(r); }},
    {1, [](KivNotebook &n) -> int & { return n.climit; }, nullptr, nullptr, nullptr},
    {1, [](KivNotebook &n) -> int & { return n.clogic; }, nullptr, nullptr, nullptr},
    {2, [](KivNotebook &n) -> int & { return n.display[0]; },
     [](const DeviceConfig *r) { return (cdevinfoHasDisplay(r) & 1) != 0; }, BuildCDISPLAY,
     [](DeviceConfig *, int page) { displayType(page, 0); }},
    {2, [](KivNotebook &n) -> int & { return n.display[1]; },
     [](const DeviceConfig *r) { return (cdevinfoHasDisplay(r) & 2) != 0; }, BuildCDISPLAY,
     [](DeviceConfig *, int page) { displayType(page, 1); }},
    {2, [](KivNotebook &n) -> int & { return n.clogger; },
     [](const DeviceConfig *r) { return cdevinfoHasLoggerOrLists(r) != 0; }, nullptr, nullptr},
    {2, [](KivNotebook &n) -> int & { return n.clogmeter; },
     [](const DeviceConfig *r) { return cdevinfoHasLoggerOrLists(r) != 0; }, nullptr, nullptr},
    {2, [](KivNotebook &n) -> int & { return n.cdisturb; }, hasDisturb, nullptr, nullptr},
    {2, [](KivNotebook &n) -> int & { return n.slot[CETHER]; },
     [](const DeviceConfig *r) { return cdevinfoHasEthernet(r) != 0; }, BuildCETHER, nullptr},
    {2, [](KivNotebook &n) -> int & { return n.slot[CFLOAT]; }, nullptr, nullptr, nullptr},
};
bool shown(const TabEntry &e, const DeviceConfig *r) { return !e.shown || e.shown(r); }
bool attached(const DeviceConfig *r, int page) {
  int row = 0;
  return built(page) && EasyTab_GetTabAttribute(r->notebook.cconf, tabOf(r), page, EASYTAB_ATTR_TAB_ROW, &row) >= 0;
}
// Attaches the built pages of the rows asked for whose tabs the record shows, in table order.
void attachTabs(DeviceConfig *r, bool row1, bool row2) {
  for (const TabEntry &e : kTabs) {
    const int page = e.page(r->notebook);
    if ((e.row == 1 ? row1 : row2) && built(page) && shown(e, r)) {
      EasyTab_AddPanels(r->notebook.cconf, tabOf(r), e.row, page, 0);
      colourTab(r, page);
    }
  }
}

// The pages of the NEXT walk in order, as the tab control holds them.
std::vector<int> walk(const DeviceConfig *r) {
  const KivNotebook &n = r->notebook;
  std::vector<int> w{n.cdevinfo, n.cmeas};
  const auto slotsOf = [&](int kind) {
    for (int s = 0; s < kSlots; ++s)
      if (slotKind(r, s) == kind)
        w.push_back(n.slot[s]);
  };
  slotsOf(kAnIn);
  slotsOf(kDigIn);
  slotsOf(kHvIn);
  w.push_back(n.cmean);
  w.push_back(n.climit);
  w.push_back(n.clogic);
  if (hasDisturb(r))
    w.push_back(n.cdisturb);
  if (cdevinfoHasLoggerOrLists(r)) {
    w.push_back(n.clogger);
    w.push_back(n.clogmeter);
  }
  slotsOf(kAnOut);
  slotsOf(kDigOut);
  w.push_back(n.display[0]);
  w.push_back(n.display[1]);
  return w;
}

void discard(int &handle) {
  if (built(handle)) {
    kivRingForgetFills(handle); // a later panel may get the same handle
    DiscardPanel(handle);
  }
  handle = kNotBuilt;
}

} // namespace

unsigned configNotebookId(const DeviceConfig *record) {
  const auto it = ids().byRecord.find(record);
  return it == ids().byRecord.end() ? 0 : it->second;
}

DeviceConfig *configRecordOfNotebook(unsigned id) {
  const auto it = ids().byId.find(id);
  return it == ids().byId.end() ? nullptr : it->second;
}

int BuildIoPanel(int kind, int parent) {
  switch (kind & 7) {
  case kAnOut: return BuildCANOUT(parent);
  case kAnIn: return BuildCANIN(parent);
  case kDigIn: return BuildCDIN(parent);
  case kDigOut: return BuildCDOUT(parent);
  case kHvIn: return BuildCHVIN(parent);
  default: return BuildCEMPTY(parent);
  }
}

namespace {

// The frame's handle while the device has entered without its pages: not built (every test of
// a handle says so), and moved with the record by configCopy.
constexpr int kPagesPending = -2;

// Builds the frame, its pages and the popups not built yet, then fills the lists and menus
// that follow the pages and shows the record in them.
int buildPages(DeviceConfig *record) {
  KivNotebook &n = record->notebook;
  n.cconf = kNotBuilt;
  const int parentPanel = n.parent;
  // A login or rights popup may have been built before the pages (the host's rights menu).
  const auto popup = [&](int &handle, int (*build)(int)) {
    return built(handle) || buildInto(handle, build, parentPanel);
  };
  // 4-5: the popups and the frame under the parent, the pages under the frame.
  if (!popup(n.cpw, BuildCPW) || !popup(n.cuser, BuildCUSER) || !popup(n.ceditpw, BuildCEDITPW) ||
      !buildInto(n.cconf, BuildCCONF, parentPanel))
    return kNotBuilt;
  if (!buildInto(n.cdevinfo, BuildCDEVINFO, n.cconf))
    return kNotBuilt;
  // A firmware that offers no displays has no display pages, whatever its flags say: the
  // displays' settings are neither read nor written there.
  for (int d = 0; d < 2; ++d)
    if ((cdevinfoHasDisplay(record) >> d & 1) != 0) {
      if (!buildInto(n.display[d], BuildCDISPLAY, n.cconf))
        return kNotBuilt;
      if (CDISPLAY_DISPLAYTYPE > 0)
        SetCtrlVal(n.display[d], CDISPLAY_DISPLAYTYPE, d);
    }
  if (!buildInto(n.cdisturb, BuildCDISTURB, n.cconf) || !buildInto(n.climit, BuildCLIMIT, n.cconf) ||
      !buildInto(n.clogger, BuildCLOGGER, n.cconf) || !buildInto(n.clogmeter, BuildCLOGMETER, n.cconf) ||
      !buildInto(n.clogic, BuildCLOGIC, n.cconf))
    return kNotBuilt;
  if (cdevinfoHasMean(record) && !buildInto(n.cmean, BuildCMEAN, n.cconf))
    return kNotBuilt;
  if (!buildInto(n.cmeas, BuildCMEAS, n.cconf))
    return kNotBuilt;
  // The measuring page offers no three-wire forms with a neutral (codes 17, 33, 49).
  if (CMEAS_NETZFORM > 0)
    for (int i = 0; i < 3; ++i)
      DeleteListItem(n.cmeas, CMEAS_NETZFORM, 3, 1);
  // 6: the slot pages of the record's fitting, the Ethernet and Modbus-image pages.
  if (buildSlots(record, reinterpret_cast<const unsigned char *>(&record->p.ident)) < 0)
    return kNotBuilt;
  if (cdevinfoHasEthernet(record) && !buildInto(n.slot[CETHER], BuildCETHER, n.cconf))
    return kNotBuilt;
  if (!buildInto(n.slot[CFLOAT], BuildCFLOAT, n.cconf))
    return kNotBuilt;
  // 7: the canvas becomes the tab control, keeping the canvas's id.
  n.slot[KIV_TAB_CONTROL] = EasyTab_ConvertFromCanvas(n.cconf, CCONF_CANVAS);
  if (n.slot[KIV_TAB_CONTROL] < 0)
    return kNotBuilt;
  const int tab = n.slot[KIV_TAB_CONTROL];
  // The canvas is built hidden (its picture is only a placeholder); the tab control shows.
  SetCtrlAttribute(n.cconf, tab, ATTR_VISIBLE, 1);
  attachTabs(record, true, true);
  attachSlots(record);
  configAdjustTabPanel(record);
  // 8: the frame's reference to the record; the popups carry the record itself.
  SetCtrlVal(n.cconf, CCONF_CALLB, bindId(record));
  for (int popup : {n.cpw, n.cuser, n.ceditpw})
    SetPanelAttribute(popup, ATTR_CALLBACK_DATA, static_cast<void *>(record));
  // 11: what follows the pages.
  cmeanCreateMeasTypes(record);
  canoutCreateMeasTypes(record, -1);
  climitInitMenu(record);
  configUpdateLanguage(record);
  configSetParsToPanel(record, nullptr, kOwnVersion);
  return 0;
}

} // namespace

int configInitRecord(DeviceConfig *record, int parentPanel, int withDefaults, const unsigned char *ident) {
  KivNotebook &n = record->notebook;
  // 1-2: nothing built yet; the slots past the visualisation keep their state.
  for (int i = 0; i < KIV_DISCARD_ON_HIDE; ++i)
    if (i != KIV_SLOT_UNUSED && (i < VHARM_TAB1 || i > VHARM_TAB3))
      n.slot[i] = kNotBuilt;
  n.cpw = n.ceditpw = n.cuser = n.cmeas = n.cdevinfo = n.cmean = n.climit = kNotBuilt;
  n.cmeters = n.clogic = n.cdisturb = n.clogger = n.clogmeter = n.clock = kNotBuilt;
  n.display[0] = n.display[1] = kNotBuilt;
  n.cconf = kPagesPending;
  n.parent = parentPanel;
  // 3: the slots whose module differs from the record's, then the new identification.
  int mask = 0;
  for (int s = 0; s < kSlots; ++s)
    if (ident[s] != record->p.ident.moduleType[s])
      mask |= 1 << s;
  std::memcpy(static_cast<void *>(&record->p.ident), ident, kIdentBytes);
  // 10: the record's data, and what of it comes from the host and the clock.
  if (withDefaults)
    configSetDefaultPars(record, ident);
  else
    configSetModulesDefaultPars(record, ident, mask);
  cclockCheckLimits(record);
  cdevinfoGetSerialSettings(record);
  visuInit(record);
  return 0;
}

int configInit(DeviceConfig *record, int parentPanel, int withDefaults, const unsigned char *ident) {
  configInitRecord(record, parentPanel, withDefaults, ident);
  return buildPages(record);
}

bool configPagesPending(const DeviceConfig *record) { return record && record->notebook.cconf == kPagesPending; }

int configBuildPages(DeviceConfig *record) { return configPagesPending(record) ? buildPages(record) : 0; }

void configReleasePages(DeviceConfig *record) {
  KivNotebook &n = record->notebook;
  if (!built(n.cconf) || configFrameVisible(record))
    return;
  // The pages go as configClose lets them go; the popups, the visualisation and the host's
  // address stay, as for a device that entered without its pages.
  climitDiscardMenu(record);
  for (int s = 0; s < kSlots; ++s)
    discard(n.slot[s]);
  for (int *h : {&n.slot[CETHER], &n.slot[CFLOAT], &n.cdevinfo, &n.cmeas, &n.cmean, &n.climit, &n.clogic, &n.cdisturb,
                 &n.clogger, &n.clogmeter, &n.display[0], &n.display[1], &n.cconf})
    discard(*h);
  n.slot[KIV_TAB_CONTROL] = kNotBuilt;
  unbindId(record);
  n.cconf = kPagesPending;
}

void configCloseIOs(DeviceConfig *record) {
  KivNotebook &n = record->notebook;
  const bool tabs = built(n.cconf) && built(tabOf(record));
  int active = 0;
  if (tabs)
    EasyTab_GetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, &active);
  bool slotOnTop = false;
  for (int s = 0; s < kSlots; ++s)
    if (built(n.slot[s]) && tabs) {
      slotOnTop = slotOnTop || n.slot[s] == active;
      EasyTab_RemovePanel(n.cconf, tabOf(record), n.slot[s]);
    }
  for (int s = 0; s < kSlots; ++s)
    discard(n.slot[s]);
  // A slot page that was on top leaves the first page of row 1 there, not whichever page the
  // tab control moved to.
  if (slotOnTop && built(n.cdevinfo))
    EasyTab_SetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, n.cdevinfo);
}

namespace {
// What the frame held when its tabs last agreed with the record: its revision right after,
// the tab control, the pages and which of them the record showed. The attached pages live in
// the frame's tab control, and every attach, removal, page built or discarded on the frame
// moves its revision; with none of that moved and the record asking for the same tabs, the
// tabs still agree and need no asking one by one.
constexpr std::size_t kTabCount = std::size(kTabs);
struct TabsAgreed {
  std::uint64_t revision = 0;
  int tab = 0;
  int pages[kTabCount] = {};
  unsigned shownMask = 0;
};
std::unordered_map<int, TabsAgreed> &tabsAgreed() {
  static std::unordered_map<int, TabsAgreed> agreed;
  return agreed;
}
TabsAgreed tabsNow(DeviceConfig *record) {
  TabsAgreed a;
  a.tab = tabOf(record);
  for (std::size_t i = 0; i < kTabCount; ++i) {
    a.pages[i] = kTabs[i].page(record->notebook);
    if (shown(kTabs[i], record))
      a.shownMask |= 1u << i;
  }
  return a;
}
bool sameTabs(const TabsAgreed &a, const TabsAgreed &b) {
  return a.revision == b.revision && a.tab == b.tab && a.shownMask == b.shownMask &&
         std::equal(std::begin(a.pages), std::end(a.pages), std::begin(b.pages));
}
void noteTabsAgreed(DeviceConfig *record, TabsAgreed now) {
  auto &agreed = tabsAgreed();
  // Frames discarded since (devices removed, notebooks built again) are let go now and then.
  if (agreed.size() >= 256 && !agreed.count(record->notebook.cconf))
    for (auto it = agreed.begin(); it != agreed.end();) {
      std::uint64_t revision = 0;
      it = GetPanelRevision(it->first, &revision) < 0 ? agreed.erase(it) : std::next(it);
    }
  if (GetPanelRevision(record->notebook.cconf, &now.revision) < 0)
    agreed.erase(record->notebook.cconf);
  else
    agreed[record->notebook.cconf] = now;
}
} // namespace

void configSyncTabs(DeviceConfig *record) {
  KivNotebook &n = record->notebook;
  if (!built(n.cconf) || !built(tabOf(record)))
    return;
  TabsAgreed now = tabsNow(record);
  if (const auto it = tabsAgreed().find(n.cconf);
      it != tabsAgreed().end() && GetPanelRevision(n.cconf, &now.revision) >= 0 && sameTabs(it->second, now))
    return;
  bool changed[2] = {false, false};
  for (const TabEntry &e : kTabs)
    if (shown(e, record) != attached(record, e.page(n)))
      changed[e.row - 1] = true;
  if (!changed[0] && !changed[1]) {
    noteTabsAgreed(record, now);
    return;
  }
  const int tab = tabOf(record);
  int active = 0;
  EasyTab_GetAttribute(n.cconf, tab, EASYTAB_ATTR_ACTIVE_PANEL, &active);
  // A changed row is attached again from the table: its order stays the build's order. Row 1
  // ends with the slot pages, which therefore go and come back with it.
  for (const TabEntry &e : kTabs)
    if (changed[e.row - 1] && attached(record, e.page(n)))
      EasyTab_RemovePanel(n.cconf, tab, e.page(n));
  if (changed[0])
    for (int s = 0; s < kSlots; ++s)
      if (attached(record, n.slot[s]))
        EasyTab_RemovePanel(n.cconf, tab, n.slot[s]);
  for (const TabEntry &e : kTabs) {
    int &page = e.page(n);
    if (!changed[e.row - 1] || !e.build)
      continue;
    if (!shown(e, record)) {
      discard(page);
    } else if (!built(page)) {
      if (!buildInto(page, e.build, n.cconf))
        page = kNotBuilt; // a failed build leaves the tab out
      else if (e.prepare)
        e.prepare(record, page);
    }
  }
  attachTabs(record, changed[0], changed[1]);
  if (changed[0])
    attachSlots(record);
  EasyTab_SetAttribute(n.cconf, tab, EASYTAB_ATTR_ACTIVE_PANEL, attached(record, active) ? active : n.cdevinfo);
  configAdjustTabPanel(record);
  // The tabs attached again take their labels anew.
  configUpdateLanguage(record);
  // A build that failed leaves its tab out: asked again by the next show.
  if (std::all_of(std::begin(kTabs), std::end(kTabs),
                  [&](const TabEntry &e) { return shown(e, record) == attached(record, e.page(n)); }))
    noteTabsAgreed(record, tabsNow(record));
}

int configInitIOs(DeviceConfig *record, const unsigned char *ident) {
  if (!built(record->notebook.cconf))
    return 0;
  if (buildSlots(record, ident) < 0)
    return kNotBuilt;
  attachSlots(record);
  return 0;
}

int configGetNextPanel(DeviceConfig *record, int page) {
  const std::vector<int> w = walk(record);
  bool after = false;
  for (int p : w) {
    if (after && built(p))
      return p;
    if (p == page && built(p))
      after = true;
  }
  return kNotBuilt;
}

int configDisplayNextPanel(DeviceConfig *record) {
  const KivNotebook &n = record->notebook;
  int active = 0;
  EasyTab_GetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, &active);
  const int next = configGetNextPanel(record, active);
  if (next < 0)
    return next;
  EasyTab_SetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, next);
  return next;
}

void configActiveIoPanel(DeviceConfig *record, int slot) {
  const KivNotebook &n = record->notebook;
  if (slot >= 0 && slot < kSlots && built(n.slot[slot]) && built(n.cconf) && built(tabOf(record)))
    EasyTab_SetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, n.slot[slot]);
}

void configAdjustTabPanel(DeviceConfig *record) {
  const KivNotebook &n = record->notebook;
  if (!built(n.cconf) || !built(tabOf(record)))
    return;
  int height = 0, width = 0;
  SetCtrlAttribute(n.cconf, tabOf(record), ATTR_TOP, 0);
  SetCtrlAttribute(n.cconf, tabOf(record), ATTR_LEFT, 0);
  GetCtrlAttribute(n.cconf, tabOf(record), ATTR_HEIGHT, &height);
  GetCtrlAttribute(n.cconf, tabOf(record), ATTR_WIDTH, &width);
  EasyTab_SetBounds(n.cconf, tabOf(record), 2, MakeRect(0, 0, height, width));
}

bool configClose(DeviceConfig *record, int closeWindow) {
  if (!visuClose(record))
    return false; // the device went while a page's close waited for a login
  KivNotebook &n = record->notebook;
  climitDiscardMenu(record);
  if (closeWindow && built(n.cconf))
    fw::cviCloseMdiParentWindow(devGeraeteID, n.cconf);
  // The clock and rights popups go with the notebook: what they took and did not save goes.
  cclockDropEdits(record);
  csecureDropUserEdits(record);
  for (int s = 0; s < kSlots; ++s)
    discard(n.slot[s]);
  for (int *h :
       {&n.slot[CTRIM], &n.slot[CMODB], &n.slot[CETHER], &n.slot[CFLOAT], &n.cdevinfo, &n.cmeas,     &n.cmean,
        &n.climit,      &n.cmeters,     &n.clogic,       &n.cdisturb,     &n.clogger,  &n.clogmeter, &n.display[0],
        &n.display[1],  &n.clock,       &n.cpw,          &n.cuser,        &n.ceditpw,  &n.cconf})
    discard(*h);
  n.slot[KIV_TAB_CONTROL] = kNotBuilt;
  unbindId(record);
  fw::deviceaddrClose(record->fullAddr);
  return true;
}

void configCopy(DeviceConfig *to, DeviceConfig *from) {
  *to = *from;
  unbindId(from);
  const KivNotebook &n = to->notebook;
  if (built(n.cconf))
    SetCtrlVal(n.cconf, CCONF_CALLB, bindId(to));
  // Every panel that carries the record as its callback data now carries the copy.
  for (int panel : {n.clock, n.cpw, n.cuser, n.ceditpw, n.slot[CTRIM], n.slot[VMEAS], n.slot[VMINMAX], n.slot[VHARM],
                    n.slot[VHARMMAX], n.slot[VMETERS], n.slot[VMEAN], n.slot[VANALOG], n.slot[VDIGITAL], n.slot[VLOGIC],
                    n.slot[VFLOAT]})
    if (built(panel))
      SetPanelAttribute(panel, ATTR_CALLBACK_DATA, static_cast<void *>(to));
}

void configChangeBusIndex(int removedAddr, DeviceConfig *record) {
  const int old = record->fullAddr;
  const int now = fw::deviceRecalcDeviceAddr(removedAddr, old);
  if (now == old)
    return;
  record->fullAddr = now;
  const KivNotebook &n = record->notebook;
  for (int panel : {n.cconf, n.clock, n.cpw, n.cuser, n.ceditpw, n.slot[CTRIM]})
    if (built(panel))
      fw::cviChangeDotNetWindow(devGeraeteID, old, now, panel, 0);
  const struct {
    int slot, paramType;
  } visu[] = {{VANALOG, 0x701}, {VDIGITAL, 0x801}, {VHARM, 0x301},   {VHARMMAX, 0x401}, {VMEAS, 0x101},
              {VMEAN, 0x601},   {VMETERS, 0x501},  {VMINMAX, 0x201}, {VLOGIC, 0x901},   {VFLOAT, 0xC01}};
  for (const auto &v : visu)
    if (built(n.slot[v.slot]))
      fw::cviChangeDotNetWindow(devGeraeteID, old, now, n.slot[v.slot], v.paramType);
}

int configHelpId(const DeviceConfig *record) {
  const KivNotebook &n = record->notebook;
  if (!built(n.cconf) || !built(tabOf(record)))
    return 0;
  int page = 0;
  EasyTab_GetAttribute(n.cconf, tabOf(record), EASYTAB_ATTR_ACTIVE_PANEL, &page);
  if (!built(page))
    return 0;
  const struct {
    int panel, id;
  } pages[] = {{n.cdevinfo, 1501}, {n.cmeas, 1507},   {n.cmean, 1517},     {n.climit, 1569},     {n.clogic, 1574},
               {n.cdisturb, 1587}, {n.clogger, 1599}, {n.clogmeter, 1605}, {n.display[0], 1621}, {n.display[1], 1621}};
  for (const auto &p : pages)
    if (p.panel == page)
      return p.id;
  static constexpr int kSlotHelp[8] = {0, 1522, 1530, 1537, 1546, 1551, 0, 0};
  for (int s = 0; s < kSlots; ++s)
    if (n.slot[s] == page)
      return kSlotHelp[slotKind(record, s)];
  return 0; // the Ethernet and Modbus-image pages have none
}

void configHelp(DeviceConfig *record) {
  if (const int id = configHelpId(record); id > 0)
    fw::HelpEvent(5, 0, 0, id);
}

namespace {
// What the frame's title was last made of, and the frame's revision right after: a title of
// the same parts on a frame that nothing changed since is the one it shows (every show sets
// it, and a set title moves the frame's revision, which the tabs' agreement goes by).
struct TitleMade {
  std::uint64_t revision = 0;
  int addr = 0, charset = 0;
  std::string description, word, model;
};
std::unordered_map<int, TitleMade> &titlesMade() {
  static std::unordered_map<int, TitleMade> made;
  return made;
}
} // namespace

void configUpdateTitle(DeviceConfig *record) {
  const int frame = record->notebook.cconf;
  if (!built(frame))
    return;
  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(68, word, -1, 0))
    return;
  char model[16] = "";
  fw::cviGetDeviceString(devGeraeteID, model);
  TitleMade now{0,
                record->fullAddr,
                fw::GetCharacterSetID(),
                std::string(record->p.description, strnlen(record->p.description, kDescriptionSize)),
                word,
                model};
  auto &made = titlesMade();
  // A description that fills its field without its end is set whatever it was made of.
  const bool ended = now.description.size() < kDescriptionSize;
  if (const auto it = made.find(frame);
      ended && it != made.end() && GetPanelRevision(frame, &now.revision) >= 0 && it->second.revision == now.revision &&
      it->second.addr == now.addr && it->second.charset == now.charset && it->second.description == now.description &&
      it->second.word == now.word && it->second.model == now.model)
    return;
  fw::cviSetDotNetPanelTitle(devGeraeteID, record->fullAddr, frame, KivDescriptionText(record->p.description).c_str(),
                             word);
  if (made.size() >= 256 && !made.count(frame))
    for (auto it = made.begin(); it != made.end();) {
      std::uint64_t revision = 0;
      it = GetPanelRevision(it->first, &revision) < 0 ? made.erase(it) : std::next(it);
    }
  if (ended && GetPanelRevision(frame, &now.revision) >= 0)
    made[frame] = std::move(now);
  else
    made.erase(frame);
}

namespace {

const core::LanguageEntry kCconfWords[] = {{core::kLangLabel, 568, &CCONF_NEXT, 0, 0},
                                           {core::kLangLabel, 652, &CCONF_SAVE, 0, 0},
                                           {core::kLangLabel, 15, &CCONF_OK, 0, 0}};
const core::LanguageEntry kCemptyWords[] = {{core::kLangValue, kWordSlotNotUsed, &CEMPTY_STREMPTY, 0, 0}};

// Sets a page's tab label when the text is there.
void tabLabel(const DeviceConfig *r, int page, const char *text) {
  if (built(page) && text && *text)
    EasyTab_SetTabAttribute(r->notebook.cconf, tabOf(r), page, EASYTAB_ATTR_TAB_LABEL, text);
}
const char *word(int n, char *text) { return fw::cviGetLanguageString(n, text, -1, 0); }

} // namespace

void configUpdateLanguage(DeviceConfig *record) {
  KivNotebook &n = record->notebook;
  fw::unitUpdateLanguage();
  if (configPagesPending(record)) {
    // Only what exists without the notebook; its pages take the language when built.
    visuUpdateLanguage(record);
    cclockUpdateLanguage(record);
    csecureUpdateLanguage(record);
    cmodbUpdateLanguage(record);
    ctrimUpdateLanguage(record);
    return;
  }
  configUpdateTitle(record);
  char a[fw::kLanguageTextSize], b[fw::kLanguageTextSize], both[2 * fw::kLanguageTextSize + 4];
  if (built(n.cconf) && n.slot[KIV_TAB_CONTROL] >= 0) {
    tabLabel(record, n.cdevinfo, word(kWordDeviceInformation, a));
    tabLabel(record, n.cmeas, word(212, a));
    if (cdevinfoHasMean(record))
      tabLabel(record, n.cmean, word(358, a));
    tabLabel(record, n.climit, word(234, a));
    tabLabel(record, n.clogic, word(513, a));
    if (cdevinfoHasLoggerOrLists(record)) {
      if (word(154, a) && word(519, b)) {
        std::snprintf(both, sizeof both, "%s + %s", a, b);
        tabLabel(record, n.clogger, both);
      }
      tabLabel(record, n.clogmeter, word(723, a));
    }
  }
  // The Modbus image's tab shows its page's title as built; the recorder page keeps its German
  // title and texts in every language.
  // The display pages' labels, also shown on the device-information page.
  const int displayWords[2] = {kWordDisplayNo1, kWordDisplayNo2};
  int *const infoLabels[2] = {&CDEVINFO_STRDISP1, &CDEVINFO_STRDISP2};
  for (int d = 0; d < 2; ++d) {
    if (!word(42, a) || !word(displayWords[d], b))
      continue;
    std::snprintf(both, sizeof both, "%s: %s", a, b);
    if (built(n.cdevinfo) && *infoLabels[d] > 0)
      SetCtrlVal(n.cdevinfo, *infoLabels[d], both);
    if ((record->p.ident.displayType >> d & 1) != 0)
      tabLabel(record, n.display[d], both);
  }
  if (built(n.cconf))
    fw::languageUpdatePanel(n.cconf, kCconfWords, 3);
  for (int s = 0; s < kSlots; ++s) {
    switch (slotKind(record, s)) {
    case kAnOut: canoutUpdateLanguage(record, s); break;
    case kAnIn: caninUpdateLanguage(record, s); break;
    case kDigIn: cdinUpdateLanguage(record, s); break;
    case kDigOut: cdoutUpdateLanguage(record, s); break;
    case kHvIn: chvinUpdateLanguage(record, s); break;
    case kEmpty:
      if (built(n.slot[s]))
        fw::languageUpdatePanel(n.slot[s], kCemptyWords, 1);
      break;
    default: break; // kinds 6 and 7: their empty-slot page keeps the text it was built with
    }
  }
  visuUpdateLanguage(record);
  cdevinfoUpdateLanguage(record);
  cmeasUpdateLanguage(record);
  cclockUpdateLanguage(record);
  csecureUpdateLanguage(record);
  climitUpdateLanguage(record);
  cmeanUpdateLanguage(record);
  cmetersUpdateLanguage(record);
  clogicUpdateLanguage(record);
  cmodbUpdateLanguage(record);
  ctrimUpdateLanguage(record);
  cloggerUpdateLanguage(record);
  clogmeterUpdateLanguage(record);
  cdisplayUpdateLanguage(record);
  cetherUpdateLanguage(record);
  cregisterUpdateLanguage(record);
}

void configDisplayPanel(DeviceConfig *record) {
  configBuildPages(record);
  const KivNotebook &n = record->notebook;
  if (!built(n.cconf))
    return;
  HidePanel(n.cconf);
  configUpdateLanguage(record);
  configSetParsToPanel(record, nullptr, kOwnVersion);
  fw::cviPreparePanelForDotNet(devGeraeteID, record->fullAddr, 0, n.cconf, 0);
  fw::cviDisplayPanel(n.cconf);
  fw::cviAdjustPanelToParent(n.cconf, 0);
  configAdjustTabPanel(record);
}

void configHidePanel(DeviceConfig *record) {
  if (built(record->notebook.cconf))
    HidePanel(record->notebook.cconf);
}

int configRebuildPanels(DeviceConfig *record, int visible) {
  unsigned char ident[kIdentBytes];
  std::memcpy(ident, &record->p.ident, kIdentBytes);
  const int parent = record->notebook.parent;
  const bool pending = configPagesPending(record);
  if (!configClose(record, 0))
    return QXM_ERR_BAD_PARAMETER;
  // A device whose pages were never needed keeps waiting for them.
  const int rc = pending ? configInitRecord(record, parent, 0, ident) : configInit(record, parent, 0, ident);
  configUpdateTitle(record);
  if (rc == 0 && visible)
    configDisplayPanel(record);
  return rc;
}

void configVisibleControls(DeviceConfig *) {}

int configFrameVisible(DeviceConfig *record) {
  int visible = 0;
  if (built(record->notebook.cconf))
    GetPanelAttribute(record->notebook.cconf, ATTR_VISIBLE, &visible);
  return visible;
}

DeviceConfig *GetEasyTabCallbData(int isFrame, int panel) {
  int frame = panel;
  if (!isFrame && GetPanelAttribute(panel, ATTR_PANEL_PARENT, &frame) < 0)
    return nullptr;
  unsigned id = 0;
  if (frame <= 0 || CCONF_CALLB <= 0 || GetCtrlVal(frame, CCONF_CALLB, &id) < 0)
    return nullptr;
  DeviceConfig *r = configRecordOfNotebook(id);
  return r && r->notebook.cconf == frame ? r : nullptr;
}

} // namespace qxm::kiv
