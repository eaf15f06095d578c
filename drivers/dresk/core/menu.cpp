// The display unit's device menu in the host's menu bar: parameter commands, the
// visualisation, the controller actions and the address dialog.
#include "qxm/dresk/core/dresk.h"

#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::dresk {

namespace fw = qxm::framework;

namespace {

constexpr int kWordReadQuestion = 279;
constexpr int kWordDevice = 231;

enum Action : int { kSelfTuning = 2, kSwapSetpoint = 4, kSecondSetpoint = 7, kSetpointProfile = 10 };
constexpr int kOn = 256;

MenuIds gTop{};
// Ids of the tree below the top item, in table order.
enum : int {
  iPar,
  iEdit,
  iRead,
  iWrite,
  iVisu,
  iSlaves,
  iSwap,
  iOnline,
  iOffline,
  iSoll2,
  iSoll2On,
  iSoll2Off,
  iOpt,
  iOptStart,
  iOptStop,
  iProfile,
  iProfileStart,
  iProfileStop,
  iAddr,
  kItems
};
int gItem[kItems] = {};
int gSub[kItems] = {};

void m_dispEdit(int, int, void *, int) {
  if (fw::ConfirmLanguageID(fw::DllParentPanel, kWordReadQuestion))
    ReadParsFromDevice();
  devDisplayPanel();
}
void m_dispRead(int, int, void *, int) { ReadParsFromDevice(); }
void m_dispWrite(int, int, void *, int) { WriteParsToDevice(); }
void m_dispDeviceAddr(int, int, void *, int) {
  if (const DeviceConfig *r = displayGetConfig())
    fw::deviceaddrDisplayPanel(r->deviceAddr, kDeviceId, 0, 0);
}
void m_dispOnline(int, int, void *, int) { dispAction(kSwapSetpoint, kOn); }
void m_dispOffline(int, int, void *, int) { dispAction(kSwapSetpoint, 0); }
void m_dispSoll2On(int, int, void *, int) { dispAction(kSecondSetpoint, kOn); }
void m_dispSoll2Off(int, int, void *, int) { dispAction(kSecondSetpoint, 0); }
void m_dispOpt(int, int, void *, int) { dispAction(kSelfTuning, kOn); }
void m_dispOptStop(int, int, void *, int) { dispAction(kSelfTuning, 0); }
void m_dispProfilStart(int, int, void *, int) { dispAction(kSetpointProfile, kOn); }
void m_dispProfilStop(int, int, void *, int) { dispAction(kSetpointProfile, 0); }
void m_visuDisplayPanel(int, int, void *, int) { devVisuDisplayPanel(0); }

using qxm::menus::MenuRow;
const MenuRow kRows[] = {
    {1, "Parameter", "DPAR", nullptr, &gItem[iPar], &gSub[iPar]},
    {2, "Editieren", "DED", m_dispEdit, &gItem[iEdit]},
    {2, "Lesen", "DRD", m_dispRead, &gItem[iRead]},
    {2, "Schreiben", "DWR", m_dispWrite, &gItem[iWrite]},
    {1, "Visualisierung", "DVIS", m_visuDisplayPanel, &gItem[iVisu]},
    {1, "angeschlossene Ger\xE4te", nullptr, nullptr, &gItem[iSlaves], &gSub[iSlaves]},
    {2, "Tauschsollwert", nullptr, nullptr, &gItem[iSwap], &gSub[iSwap]},
    {3, "Online", nullptr, m_dispOnline, &gItem[iOnline]},
    {3, "Offline", "ONL", m_dispOffline, &gItem[iOffline]},
    {2, "Tauschsollwert", nullptr, nullptr, &gItem[iSoll2], &gSub[iSoll2]},
    {3, "Ein", nullptr, m_dispSoll2On, &gItem[iSoll2On]},
    {3, "Aus", "SOL", m_dispSoll2Off, &gItem[iSoll2Off]},
    {2, "Selbstoptimierung", nullptr, nullptr, &gItem[iOpt], &gSub[iOpt]},
    {3, "Start", nullptr, m_dispOpt, &gItem[iOptStart]},
    {3, "Stop ", nullptr, m_dispOptStop, &gItem[iOptStop]},
    {2, "Sollwert-Profil", nullptr, nullptr, &gItem[iProfile], &gSub[iProfile]},
    {3, "Start", nullptr, m_dispProfilStart, &gItem[iProfileStart]},
    {3, "Stop ", nullptr, m_dispProfilStop, &gItem[iProfileStop]},
    {1, "Geraeteadresse", nullptr, m_dispDeviceAddr, &gItem[iAddr]},
};

// The language rows in their own order (not the build order).
constexpr int kLangOrder[] = {iPar,      iEdit,    iRead,         iWrite,       iVisu,    iSlaves,  iSwap,
                              iSoll2,    iOpt,     iProfile,      iOnline,      iOffline, iSoll2On, iSoll2Off,
                              iOptStart, iOptStop, iProfileStart, iProfileStop, iAddr};
constexpr int kLangWords[] = {232, 41, 18, 831, 52, 1113, 89, 289, 328, 295, 1114, 1115, 55, 56, 80, 81, 80, 81, 146};
static_assert(std::size(kLangOrder) == 19 && std::size(kLangWords) == 19);

fw::LanguageEntry gLang[19];
int gLangIds[19];

// The menu's words follow the language, not the unit: the language the menu was last worded
// in, all its words given, since it was built.
struct MenuWorded {
  bool all = false;
  int language = 0;
} gMenuWorded;

} // namespace

MenuIds menuIds() { return gTop; }

const int *menuItemIds() {
  for (int i = 0; i < 19; ++i)
    gLangIds[i] = gItem[kLangOrder[i]];
  return gLangIds;
}

void resetMenuIds() {
  gMenuWorded = {};
  gTop = {};
  for (int &id : gItem)
    id = 0;
  for (int &id : gSub)
    id = 0;
}

int buildDeviceMenu(int menuId) {
  resetMenuIds();
  const int bar = fw::mainMenuBar;
  gTop.item = NewMenuItem(bar, menuId, "DRESK", -1, 0, nullptr, nullptr);
  if (gTop.item < 0)
    return gTop.item;
  int rc = SetMenuBarAttribute(bar, gTop.item, ATTR_CONSTANT_NAME, "DDEV");
  if (rc < 0)
    return rc;
  gTop.separator = InsertSeparator(bar, menuId, -1);
  if (gTop.separator < 0)
    return gTop.separator;
  gTop.menu = NewSubMenu(bar, gTop.item);
  if (gTop.menu < 0)
    return gTop.menu;
  return menus::buildMenuTable(bar, gTop.menu, kRows);
}

void removeDeviceMenu() {
  if (fw::mainMenuBar <= 0)
    return;
  if (gTop.menu > 0)
    EmptyMenu(fw::mainMenuBar, gTop.menu);
  if (gTop.item > 0)
    DiscardMenuItem(fw::mainMenuBar, gTop.item);
  if (gTop.separator > 0)
    DiscardMenuItem(fw::mainMenuBar, gTop.separator);
  gTop = {-1, -1, -1};
}

void updateMenuLanguage() {
  menuItemIds();
  for (int i = 0; i < 19; ++i)
    gLang[i] = {core::kLangMenuItem, kLangWords[i], &gLangIds[i], -1, 0};
  const bool all = fw::languageUpdatePanel(fw::mainPanel, gLang, 19) == 19;
  gMenuWorded = {all, fw::LanguageID};
}

void updateMenuLanguageOnce() {
  if (!gMenuWorded.all || gMenuWorded.language != fw::LanguageID)
    updateMenuLanguage();
}

void setMenuTitle(int DeviceAddr) {
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWordDevice, word, -1, 0))
    return;
  char title[fw::kLanguageTextSize + 16];
  std::snprintf(title, sizeof title, "DRESK %s %d", word, DeviceAddr & 0x7F);
  if (gTop.item > 0 && fw::mainMenuBar > 0) {
    SetMenuBarAttribute(fw::mainMenuBar, gTop.item, ATTR_ITEM_NAME, title);
    SetMenuBarAttribute(fw::mainMenuBar, gTop.item, ATTR_DIMMED, 0);
  }
}

int devPopupMenu(int panel, int top, int left) {
  return RunPopupMenu(fw::mainMenuBar, gTop.menu, panel, top, left, 0, 0, 0, 0);
}

} // namespace qxm::dresk
