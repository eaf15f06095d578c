#pragma once
// The configuration notebook of a Kiv device: its panel handles and the notebook functions.
namespace qxm::kiv {

struct DeviceConfig;

// The record's table of 26 panel handles (-1: not built) and state words.
enum KivPanelSlot : int {
  KIV_SLOT_IO1 = 0, // 0-3: the slot pages
  KIV_SLOT_IO2,
  KIV_SLOT_IO3,
  KIV_SLOT_IO4,
  KIV_TAB_CONTROL = 4,
  CTRIM = 5,
  CMODB = 6,
  CETHER = 7,
  CFLOAT = 8,
  VMEAS = 9,
  KIV_SLOT_UNUSED = 10,
  VMINMAX = 11,
  VHARM = 12,
  VHARMKIV = 12,
  VHARM_TAB1 = 13,
  VHARM_TAB2 = 14,
  VHARM_TAB3 = 15,
  VHARMMAX = 16,
  VMETERS = 17,
  VMEAN = 18,
  VANALOG = 19,
  VDIGITAL = 20,
  VLOGIC = 21,
  VFLOAT = 22,
  KIV_DISCARD_ON_HIDE = 23,
  KIV_STATE_WORD1 = 24,
  KIV_STATE_WORD2 = 25,
  KIV_PANEL_SLOTS = 26,
};

struct KivNotebook {
  int parent = -1;
  int clock = -1;
  int cpw = -1, ceditpw = -1, cuser = -1, cconf = -1, cdevinfo = -1, cmeas = -1, cmean = -1, climit = -1;
  int cmeters = -1; // never built
  int clogic = -1, cdisturb = -1, clogger = -1, clogmeter = -1;
  int display[2] = {-1, -1};
  int slot[KIV_PANEL_SLOTS] = {};
};

int configInit(DeviceConfig *record, int parentPanel, int withDefaults, const unsigned char *ident);
// configInit without the frame, pages and popups: the record, its data and what it takes from
// the host. The pages wait until something first needs them (configBuildPages): the notebook
// shown, or the set taken from the pages for a write, a save or a copy.
int configInitRecord(DeviceConfig *record, int parentPanel, int withDefaults, const unsigned char *ident);
// Whether the record is waiting for its pages; building them now (0 when they are built
// already, else configInit's result).
bool configPagesPending(const DeviceConfig *record);
int configBuildPages(DeviceConfig *record);
// A notebook's pages that do not show go again: the record holds what they gave, and it waits
// for its pages as a device never opened does. A notebook that shows stays.
void configReleasePages(DeviceConfig *record);
// False when the record went while a page's close waited for a login (see visuClose).
bool configClose(DeviceConfig *record, int closeWindow);
void configCopy(DeviceConfig *to, DeviceConfig *from);
void configChangeBusIndex(int removedAddr, DeviceConfig *record);
void configUpdateTitle(DeviceConfig *record);
void configUpdateLanguage(DeviceConfig *record);
void configDisplayPanel(DeviceConfig *record);
void configHidePanel(DeviceConfig *record);
int configRebuildPanels(DeviceConfig *record, int visible);
void configCloseIOs(DeviceConfig *record);
int configInitIOs(DeviceConfig *record, const unsigned char *ident);
// The tabs that depend on the device's options, displays, bus and firmware (which a read may
// bring in after the build, e.g. a visualisation's) added to or taken from a built notebook in
// place as the record now calls for them; the visualisation pages stay open.
void configSyncTabs(DeviceConfig *record);
void configVisibleControls(DeviceConfig *record);
// Whether the notebook frame is shown (0 while there is none).
int configFrameVisible(DeviceConfig *record);

// The page panel of a slot's module kind (bits 0-2): CANOUT, CANIN, CDIN, CDOUT, CHVIN, else
// the empty-slot page.
int BuildIoPanel(int kind, int parent);
// The page NEXT goes to after `page` (a result counts only above 0), and that walk applied to
// the tab control: the page made active, or the negative answer with nothing changed.
int configGetNextPanel(DeviceConfig *record, int page);
int configDisplayNextPanel(DeviceConfig *record);
// The page of slot 0-3 made the active tab.
void configActiveIoPanel(DeviceConfig *record, int slot);
// The help topic of the active page (0: none), and showing it.
int configHelpId(const DeviceConfig *record);
void configHelp(DeviceConfig *record);
// The tab control over the frame's canvas area.
void configAdjustTabPanel(DeviceConfig *record);
// The 32-bit id CCONF_CALLB carries for the record (0: no notebook), and back.
unsigned configNotebookId(const DeviceConfig *record);
DeviceConfig *configRecordOfNotebook(unsigned id);

// ---- the device menu ----
int menuInit(int menuId);
void menuClose();
// Every run-time text of the menu, unless it already carries the current language's words
// since it was built and the last full refresh (every device's entry and language update
// calls it).
void menuUpdateLanguage();
// Sets the title item's text and enables it.
void menuSetTitle(const char *title);
int devPopupMenu(int panel, int top, int left);
// The logger command mask of a logger menu item (0 for any other item).
int menuLoggerMask(int item);
// The logger item (start, stop and reset) dimmed or not.
void menuSetLoggerDimmed(int dimmed);

} // namespace qxm::kiv

namespace qxm::kiv {
// The device menu's title as last set.
const char *menuTitle();
} // namespace qxm::kiv
