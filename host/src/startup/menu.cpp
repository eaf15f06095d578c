// The main menu bar: built from one table, pruned to the installed plug-ins, translated, and
// its commands.
#include "qxm/host/menu.h"

#include "qxm/host/appevent.h"
#include "qxm/host/bus.h"
#include "qxm/host/convert.h"
#include "qxm/host/device.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/help.h"
#include "qxm/host/help_ui.h"
#include "qxm/host/ifmenu.h"
#include "qxm/host/imports.h"
#include "qxm/host/interface.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/search.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"
#include "qxm/commonui/cursor.h"

#include <qxm/abi/errors.h>
#include <qxm/abi/typecodes.h>
#include <qxm/core/timestamp.h>
#include <qxm/ui/ui.h>

#include <array>

using qxm::commonui::Sanduhr;
using qxm::commonui::SetCursorPanel;
using namespace qxm::core;

namespace qxm::host {

int MAIN_FILE = -1, MAIN_FILE_PAR = -1, MAIN_FILE_PAR_LOAD = -1, MAIN_FILE_PAR_SAVE = -1, MAIN_FILE_PAR_PRINT = -1;
int MAIN_FILE_MEAS = -1, MAIN_FILE_MEAS_LOAD = -1, MAIN_FILE_MEAS_SAVE = -1, MAIN_FILE_MEAS_SAVE_SEAVEVAL = -1,
    MAIN_FILE_MEAS_PRINT = -1;
int MAIN_FILE_SYSTEM = -1, MAIN_FILE_SYSTEM_LOAD = -1, MAIN_FILE_SYSTEM_SAVE = -1, MAIN_FILE_QUIT = -1;
int MAIN_DEV = -1, MAIN_DEV_NEW = -1, MAIN_DEV_FIND = -1, MAIN_DEV_INS = -1;
int MAIN_DEV_INS_MELVA = -1, MAIN_DEV_INS_DRESK = -1, MAIN_DEV_INS_KIV = -1, MAIN_DEV_INS_OSTRA = -1,
    MAIN_DEV_INS_PAVIS = -1, MAIN_DEV_INS_JASP = -1, MAIN_DEV_INS_SORNS = -1, MAIN_DEV_INS_PYX = -1,
    MAIN_DEV_INS_KALVO = -1;
int MAIN_DEV_CONF = -1, MAIN_DEV_CONF_READ = -1, MAIN_DEV_CONF_WRITE = -1, MAIN_CFG = -1;
int MAIN_OPT = -1, MAIN_OPT_LANG = -1, MAIN_OPT_TIME = -1, MAIN_OPT_TIME_LOCAL = -1, MAIN_OPT_TIME_UTC = -1;
int MAIN_OPT_TEMPUNIT = -1, MAIN_OPT_TEMPUNIT_CELSIUS = -1, MAIN_OPT_TEMPUNIT_FARENHEIT = -1;
int MAIN_OPT_DATE = -1, MAIN_OPT_DATE_EU = -1, MAIN_OPT_DATE_USA = -1;

int TemperatureUnitCode = kUnitCelsius;
int DateFormatCode = 0;

const InsertItem mainInsertItems[kInsertItems] = {
    {&MAIN_DEV_INS_MELVA, QXM_TYPE_MELVA}, {&MAIN_DEV_INS_DRESK, QXM_TYPE_DRESK},
    {&MAIN_DEV_INS_KIV, QXM_TYPE_KIV},     {&MAIN_DEV_INS_OSTRA, QXM_TYPE_OSTRA},
    {&MAIN_DEV_INS_PAVIS, QXM_TYPE_PAVIX}, {&MAIN_DEV_INS_JASP, QXM_TYPE_JASP},
    {&MAIN_DEV_INS_SORNS, QXM_TYPE_SORNS}, {&MAIN_DEV_INS_PYX, QXM_TYPE_KIV_PYX},
    {&MAIN_DEV_INS_KALVO, QXM_TYPE_KALVO}};

namespace {
constexpr int kMenu = kLangMenu | kLangMnemonics;
constexpr int kItem = kLangMenuItem;
// The Device title's items are the drivers' menus, texted by the drivers: the title gets its
// word, its items no mnemonics (an item a driver keeps as built would show one alone).
constexpr int kDriversMenu = kLangMenu;
} // namespace

const LanguageEntry mainMenuTable[kMenuTranslations] = {{kMenu, LW(13), &MAIN_FILE, 0, 0},
                                                        {kItem, LW(232), &MAIN_FILE_PAR, 0, 0},
                                                        {kItem, LW(262), &MAIN_FILE_MEAS, 0, 0},
                                                        {kItem, LW(282), &MAIN_FILE_SYSTEM, 0, 0},
                                                        {kItem, LW(38), &MAIN_FILE_QUIT, 0, 0},
                                                        {kItem, LW(20), &MAIN_FILE_PAR_LOAD, 0, 0},
                                                        {kItem, LW(23), &MAIN_FILE_PAR_SAVE, 0, 0},
                                                        {kItem, LW(26), &MAIN_FILE_PAR_PRINT, 0, 0},
                                                        {kItem, LW(20), &MAIN_FILE_MEAS_LOAD, 0, 0},
                                                        {kItem, LW(23), &MAIN_FILE_MEAS_SAVE, 0, 0},
                                                        {kItem, LW(26), &MAIN_FILE_MEAS_PRINT, 0, 0},
                                                        {kItem, LW(20), &MAIN_FILE_SYSTEM_LOAD, 0, 0},
                                                        {kItem, LW(23), &MAIN_FILE_SYSTEM_SAVE, 0, 0},
                                                        {kMenu, LW(282), &MAIN_DEV, 0, 0},
                                                        {kItem, LW(12), &MAIN_DEV_NEW, 0, 0},
                                                        {kItem, LW(147), &MAIN_DEV_FIND, 0, 0},
                                                        {kItem, LW(148), &MAIN_DEV_INS, 0, 0},
                                                        {kItem, LW(68), &MAIN_DEV_CONF, 0, 0},
                                                        {kItem, LW(281), &MAIN_DEV_CONF_READ, 0, 0},
                                                        {kItem, LW(280), &MAIN_DEV_CONF_WRITE, 0, 0},
                                                        {kDriversMenu, LW(231), &MAIN_CFG, 0, 0},
                                                        {kMenu, LW(28), &MAIN_OPT, 0, 0},
                                                        {kItem, LW(50), &M_OPT_INT, 0, 0},
                                                        {kItem, LW(62), &M_OPT_INT_SET, 0, 0},
                                                        {kItem, LW(15), &M_OPT_INT_CLOSE, 0, 0},
                                                        {kItem, LW(616), &MAIN_OPT_TIME, 0, 0},
                                                        {kItem, LW(660), &MAIN_OPT_TIME_LOCAL, 0, 0},
                                                        {kItem, LW(253), &MAIN_OPT_TEMPUNIT, 0, 0},
                                                        {kItem, LW(910), &MAIN_OPT_DATE, 0, 0}};

namespace {

int tableCount() { return systemBusInfo.count; }
int currentID() { return systemBusInfo.entries[BusIndex].DeviceID; }
void shown(int rc) {
  if (rc < 0)
    ShowError(rc);
}

// One row of the menu bar: a top-level menu (parent nullptr), an item of the menu or submenu
// `parent`, or a separator (label nullptr). An item with children gets a submenu.
struct MenuRow {
  int *id;
  int *parent;
  const char *label;
  const char *constant;
  MenuCallbackPtr callback;
  bool dimmed;
};

// Submenu ids of the items that carry one, found when their children are added.
int submenuOf(int menuBar, int item) {
  int sub = 0;
  GetMenuBarAttribute(menuBar, item, ATTR_SUBMENU_ID, &sub);
  if (sub > 0)
    return sub;
  return NewSubMenu(menuBar, item);
}

int insertTypes[kInsertItems];

const std::array<MenuRow, 44> kMenuRows = {{
    {&MAIN_FILE, nullptr, "__Files", "FILE", nullptr, false},
    {&MAIN_FILE_PAR, &MAIN_FILE, "Parameter ", "PAR", nullptr, true},
    {&MAIN_FILE_PAR_LOAD, &MAIN_FILE_PAR, "File Lesen", "LOAD", m_ReadParFile, false},
    {&MAIN_FILE_PAR_SAVE, &MAIN_FILE_PAR, "File schreiben", "SAVE", m_WriteParFile, false},
    {&MAIN_FILE_PAR_PRINT, &MAIN_FILE_PAR, "drucken", "PRINT", m_PrintParameter, false},
    {&MAIN_FILE_MEAS, &MAIN_FILE, "Messwerte", "MEAS", nullptr, true},
    {&MAIN_FILE_MEAS_LOAD, &MAIN_FILE_MEAS, "File Lesen", "LOAD", m_ReadVarFile, false},
    {&MAIN_FILE_MEAS_SAVE, &MAIN_FILE_MEAS, "File schreiben", "SAVE", nullptr, false},
    {&MAIN_FILE_MEAS_SAVE_SEAVEVAL, &MAIN_FILE_MEAS_SAVE, "------", "SEAVEVAL", m_WriteVarFile, false},
    {&MAIN_FILE_MEAS_PRINT, &MAIN_FILE_MEAS, "drucken", "PRINT", m_PrintValues, false},
    // A system is loaded by dropping its file on the window; this item stays dimmed. Saving has
    // no other way in than this menu, so the submenu stays open for it, once the table holds a
    // device.
    {&MAIN_FILE_SYSTEM, &MAIN_FILE, "System", "SYSTEM", nullptr, false},
    {&MAIN_FILE_SYSTEM_LOAD, &MAIN_FILE_SYSTEM, "File Lesen", "LOAD", m_ReadSystemFile, true},
    {&MAIN_FILE_SYSTEM_SAVE, &MAIN_FILE_SYSTEM, "File schreiben", "SAVE", m_WriteSystemFile, true},
    {&MAIN_FILE_QUIT, &MAIN_FILE, "__Programm beenden", "QUIT", m_Quit, false},
    {&MAIN_DEV, nullptr, "System", "DEV", nullptr, false},
    {&MAIN_DEV_NEW, &MAIN_DEV, "Neu", "NEW", m_NewSystem, false},
    {&MAIN_DEV_FIND, &MAIN_DEV, "Ger\xE4te Suchen", "FIND", m_SearchDevices, false},
    {&MAIN_DEV_INS, &MAIN_DEV, "Ger\xE4t hinzuf\xFCgen", "INS", nullptr, false},
    {&MAIN_DEV_INS_MELVA, &MAIN_DEV_INS, "MELVA", "MELVA", m_InsertDevice, false},
    {&MAIN_DEV_INS_DRESK, &MAIN_DEV_INS, "DRESK", "DRESK", m_InsertDevice, false},
    {&MAIN_DEV_INS_KIV, &MAIN_DEV_INS, "KIV", "KIV", m_InsertDevice, false},
    {&MAIN_DEV_INS_OSTRA, &MAIN_DEV_INS, "OSTRA", "OSTRA", m_InsertDevice, false},
    {&MAIN_DEV_INS_PAVIS, &MAIN_DEV_INS, "Pavix", "PAVIS", m_InsertDevice, false},
    {&MAIN_DEV_INS_JASP, &MAIN_DEV_INS, "JASP", "JASP", m_InsertDevice, false},
    {&MAIN_DEV_INS_SORNS, &MAIN_DEV_INS, "SornX", "SORNS", m_InsertDevice, false},
    {&MAIN_DEV_INS_PYX, &MAIN_DEV_INS, "KIV Quality", "PYX", m_InsertDevice, false},
    {&MAIN_DEV_INS_KALVO, &MAIN_DEV_INS, "KALVO", "KALVO", m_InsertDevice, false},
    {nullptr, &MAIN_DEV, nullptr, nullptr, nullptr, false},
    {&MAIN_DEV_CONF, &MAIN_DEV, "Konfigurationen ", "CONF", nullptr, false},
    {&MAIN_DEV_CONF_READ, &MAIN_DEV_CONF, "von allen Ger\xE4ten lesen", "READ", m_ReadAllDevices, false},
    {&MAIN_DEV_CONF_WRITE, &MAIN_DEV_CONF, "in allen Ger\xE4ten speichern", "WRITE", m_WriteAllDevices, true},
    {&MAIN_CFG, nullptr, "__Ger\xE4t", "CFG", nullptr, false},
    {&MAIN_OPT, nullptr, "Optionen", "OPT", nullptr, false},
    {&MAIN_OPT_LANG, &MAIN_OPT, "Sprache", "LANG", nullptr, false},
    {&MAIN_OPT_TIME, &MAIN_OPT, "Zeitzone", "TIME", nullptr, false},
    {&MAIN_OPT_TIME_LOCAL, &MAIN_OPT_TIME, "Lokalzeit", "LOCAL", m_TimeLocal, false},
    {&MAIN_OPT_TIME_UTC, &MAIN_OPT_TIME, "UTC", "UTC", m_TimeUtc, false},
    {&MAIN_OPT_TEMPUNIT, &MAIN_OPT, "Temperatureinheit", "TEMPUNIT", nullptr, false},
    {&MAIN_OPT_TEMPUNIT_CELSIUS, &MAIN_OPT_TEMPUNIT,
     "\xB0"
     "C",
     "CELSIUS", m_UnitCelsius, false},
    {&MAIN_OPT_TEMPUNIT_FARENHEIT, &MAIN_OPT_TEMPUNIT,
     "\xB0"
     "F",
     "FARENHEIT", m_UnitFarenheit, false},
    {&MAIN_OPT_DATE, &MAIN_OPT, "Datumsformat", "DATE", nullptr, false},
    {&MAIN_OPT_DATE_EU, &MAIN_OPT_DATE, "DD.MM.YY(YY)", "EU", m_DateEu, false},
    {&MAIN_OPT_DATE_USA, &MAIN_OPT_DATE, "YY(YY)-MM-DD", "USA", m_DateUsa, false},
    {nullptr, nullptr, nullptr, nullptr, nullptr, false},
}};

bool isTopMenu(const int *parent) { return parent == nullptr; }

void removeItem(int *id) {
  if (*id > 0)
    DiscardMenuItem(mainMenuHandle, *id);
  *id = -1;
}

void setChecked(int item, int checked) {
  if (item > 0)
    SetMenuBarAttribute(mainMenuHandle, item, ATTR_CHECKED, checked);
}

} // namespace

int BuildMAIN(int panel) {
  const int bar = NewMenuBar(panel);
  if (bar < 0)
    return bar;
  SetMenuBarAttribute(bar, 0, ATTR_MENU_BAR_CHARSET, VAL_CHARSET_DEFAULT);
  for (std::size_t i = 0; i < kMenuRows.size(); ++i) {
    const MenuRow &row = kMenuRows[i];
    if (row.id == nullptr && row.parent == nullptr)
      break;
    int rc;
    if (row.id == nullptr) {
      rc = InsertSeparator(bar, *row.parent == MAIN_DEV ? MAIN_DEV : submenuOf(bar, *row.parent), -1);
    } else if (isTopMenu(row.parent)) {
      rc = *row.id = NewMenu(bar, row.label, -1);
    } else {
      // Items of a top-level menu go into it; others into the submenu of their parent item.
      const bool top = row.parent == &MAIN_FILE || row.parent == &MAIN_DEV || row.parent == &MAIN_OPT;
      const int menu = top ? *row.parent : submenuOf(bar, *row.parent);
      void *data = nullptr;
      for (int k = 0; k < kInsertItems; ++k) {
        if (mainInsertItems[k].id == row.id) {
          insertTypes[k] = mainInsertItems[k].deviceID;
          data = &insertTypes[k];
        }
      }
      rc = *row.id = NewMenuItem(bar, menu, row.label, -1, 0, row.callback, data);
    }
    if (rc < 0)
      return rc;
    if (row.id != nullptr) {
      SetMenuBarAttribute(bar, *row.id, ATTR_CONSTANT_NAME, row.constant);
      if (row.dimmed)
        SetMenuBarAttribute(bar, *row.id, ATTR_DIMMED, 1);
    }
  }
  // The drivers fill the device menu; it asks the current device's driver when opened.
  SetMenuBarAttribute(bar, MAIN_CFG, ATTR_CALLBACK_FUNCTION_POINTER, m_DeviceMenu);
  mainMenuHandle = bar;
  return bar;
}

namespace {
// The insert items' files: Pavix and Kalvo by their family, the others by their code.
constexpr std::array<std::pair<int *, int>, 8> kPruned = {{{&MAIN_DEV_INS_MELVA, 1},
                                                           {&MAIN_DEV_INS_DRESK, 2},
                                                           {&MAIN_DEV_INS_KIV, 3},
                                                           {&MAIN_DEV_INS_OSTRA, 4},
                                                           {&MAIN_DEV_INS_PAVIS, 5},
                                                           {&MAIN_DEV_INS_JASP, 7},
                                                           {&MAIN_DEV_INS_SORNS, 8},
                                                           {&MAIN_DEV_INS_KALVO, QXM_TYPE_KALVO}}};
} // namespace

void menuApplicationInit() {
  mainMenuHandle = GetPanelMenuBar(mainPanel);
  for (const auto &[id, code] : kPruned) {
    if (FileExist(driverFilePath(code)) <= 0)
      removeItem(id);
  }
  removeItem(&MAIN_DEV_INS_PYX);
  if (InstalledDevicesCount == 1) {
    for (int *id : {&MAIN_DEV_CONF_READ, &MAIN_DEV_CONF_WRITE, &MAIN_DEV_CONF, &MAIN_FILE_SYSTEM_LOAD,
                    &MAIN_FILE_SYSTEM_SAVE, &MAIN_FILE_SYSTEM})
      removeItem(id);
  }
}

void UpdateMenuLanguage() {
  sprachUpdatePanel(mainPanel, mainMenuTable, kMenuTranslations);
  if (InstalledDevicesCount == 1) {
    const char *name = DeviceGetName(SingleInstalledDeviceType);
    if (name != nullptr && MAIN_DEV > 0)
      SetMenuBarAttribute(mainMenuHandle, MAIN_DEV, ATTR_ITEM_NAME, name);
  }
}

void SprachRefresh() {
  Sanduhr(1);
  UpdateMenuLanguage();
  for (int i = 0; i < tableCount(); ++i)
    DeviceUpdateLanguage(systemBusInfo.entries[i].DeviceID, FullAddr(i), GetLanguageId());
  InterfaceRefreshPanels();
  hlpSprachRefresh();
  Sanduhr(0);
}

void menuSetcharacterSet(int charset) { SetMenuBarAttribute(mainMenuHandle, 0, ATTR_MENU_BAR_CHARSET, charset); }

int SetTemperatureUnit(int code) {
  TemperatureUnitCode = code;
  if (code == kUnitCelsius || code == kUnitFahrenheit) {
    setChecked(MAIN_OPT_TEMPUNIT_CELSIUS, code == kUnitCelsius);
    setChecked(MAIN_OPT_TEMPUNIT_FARENHEIT, code == kUnitFahrenheit);
  }
  for (int i = 0; i < tableCount(); ++i)
    DeviceSetTempUnitCode(systemBusInfo.entries[i].DeviceID, FullAddr(i), code);
  return tableCount();
}

int SetDateFormat(int format) {
  DateFormatCode = format;
  if (format == 0 || format == 1) {
    setChecked(MAIN_OPT_DATE_EU, format == 0);
    setChecked(MAIN_OPT_DATE_USA, format == 1);
  }
  for (int i = 0; i < tableCount(); ++i)
    DeviceSetDateFormat(systemBusInfo.entries[i].DeviceID, FullAddr(i), format);
  return tableCount();
}

void UpdateTimeZone() { SprachRefresh(); }

void timeMenuChecked() {
  // A zone that is neither leaves the marks as they are.
  int utc = 0, local = 0;
  if (!qxm::core::timeMenuMarks(timeZone, &utc, &local))
    return;
  setChecked(MAIN_OPT_TIME_LOCAL, local);
  setChecked(MAIN_OPT_TIME_UTC, utc);
}

void mainMenuDimmed(int panel, int dimmed) {
  const int bar = GetPanelMenuBar(panel);
  for (int id : {MAIN_FILE_PAR, MAIN_FILE_MEAS, MAIN_DEV_CONF_WRITE, MAIN_FILE_SYSTEM_SAVE}) {
    if (id > 0)
      SetMenuBarAttribute(bar, id, ATTR_DIMMED, dimmed);
  }
  // The Device title offers the menu of the device the tree shows chosen, none for one
  // without a driver.
  int item = -1, index = -1;
  const bool chosen = GetActiveTreeItem(mainPanel, ctrlTree, &item) >= 0 && item >= 0 &&
                      GetTreeItemValue(mainPanel, ctrlTree, item, &index) >= 0;
  if (MAIN_CFG > 0)
    SetMenuBarAttribute(bar, MAIN_CFG, ATTR_DIMMED, dimmed || (chosen && !deviceHasDriver(index)) ? 1 : 0);
}

void menuCloseDeviceSystem() {
  InterfaceClearDeviceList();
  systemBusInfo.count = 0;
  BusIndex = 0;
  InitTree(mainPanel, ctrlTree);
  deviceCloseDlls();
  systemMenuDimmed(mainPanel);
}

int menuWriteParametersToDevice() {
  if (tableCount() == 0)
    return 0;
  Sanduhr(1);
  // The current device's own panels are taken, whichever record its driver selected last.
  DeviceGetParsFromPanelOf(currentID(), FullAddr(BusIndex), 1, 0, nullptr, kApplEventVersion);
  const int rc = DeviceSetParsData(currentID(), FullAddr(BusIndex));
  Sanduhr(0);
  return rc;
}

int menuReadParametersFromDevice() { return tableCount() == 0 ? 0 : applReadParameter(BusIndex); }

// Every command that acts on the current device does nothing while the table is empty.
void m_ReadParFile(int, int, void *, int) {
  if (tableCount() == 0)
    return;
  const int rc = DeviceLoadParsFile(currentID(), 0, nullptr, &SelectedParameterType);
  shown(rc);
  if (rc == 0)
    DeviceDispParPanel(currentID(), FullAddr(BusIndex), 0);
}

void m_WriteParFile(int, int, void *, int) {
  SelectedParameterType &= ~0xFF;
  if (tableCount() == 0)
    return;
  shown(DeviceSaveParsFile(currentID(), 0, nullptr));
}

void m_PrintParameter(int, int, void *, int) {
  if (tableCount() == 0)
    return;
  // The printout opens in the browser, where the user views and prints it: that is what the
  // help page on printed configurations would have shown, so no help page comes up with it.
  Sanduhr(1);
  ConvertFile(currentID(), systemGetActualDeviceAddr());
  Sanduhr(0);
}

void m_ReadVarFile(int, int, void *, int) {
  if (tableCount() == 0)
    return;
  Sanduhr(1);
  const int rc = DeviceLoadParsFile(currentID(), 1, nullptr, &SelectedParameterType);
  shown(rc);
  if (rc == 0)
    DeviceDispParPanel(currentID(), FullAddr(BusIndex), SelectedParameterType);
  Sanduhr(0);
}

void m_WriteVarFile(int, int, void *, int) {
  SelectedParameterType = (SelectedParameterType & ~0xFF) | 1;
  if (tableCount() == 0)
    return;
  Sanduhr(1);
  shown(DeviceSaveParsFile(currentID(), SelectedParameterType, nullptr));
  Sanduhr(0);
}

void m_PrintValues(int, int, void *, int) {
  if (tableCount() > 0)
    DevicePrintValues(currentID(), FullAddr(BusIndex));
}

void m_ReadSystemFile(int, int, void *, int) {
  Sanduhr(1);
  const int rc = systemLoadParsFile(nullptr);
  systemMenuDimmed(mainPanel);
  Sanduhr(0);
  shown(rc);
}

void m_WriteSystemFile(int, int, void *, int) {
  if (tableCount() == 0)
    return;
  Sanduhr(1);
  const int rc = systemSaveParsFile(nullptr);
  Sanduhr(0);
  shown(rc);
}

void m_Quit(int, int, void *, int) {
  closeMain();
  ApplicationEvent(1, nullptr);
}

void m_NewSystem(int, int, void *, int) { menuCloseDeviceSystem(); }

void m_SearchDevices(int, int, void *, int) {
  SetCursorPanel();
  Sanduhr(1);
  int rc = systemReadBusConfiguration();
  if (rc >= 0)
    rc = CreateNewSystem();
  Sanduhr(0);
  if (rc < 0)
    ShowError(rc);
  else if (tableCount() == 0)
    ShowError(QXM_ERR_NO_DEVICE);
  systemMenuDimmed(mainPanel);
}

void m_InsertDevice(int, int, void *data, int) {
  if (data == nullptr)
    return;
  int type = *static_cast<int *>(data);
  shown(ApplicationEvent(15, &type));
  systemMenuDimmed(mainPanel);
}

void m_ReadAllDevices(int, int, void *, int) {
  ProcessDrawEvents();
  Delay(0.05);
  ProcessDrawEvents();
  Sanduhr(1);
  const int rc = ApplicationEvent(35, nullptr);
  Sanduhr(0);
  shown(rc);
  systemMenuDimmed(mainPanel);
}

void m_WriteAllDevices(int, int, void *, int) {
  Sanduhr(1);
  const int rc = ApplicationEvent(36, nullptr);
  Sanduhr(0);
  shown(rc);
}

void m_DeviceMenu(int, int, void *, int) {
  if (tableCount() == 0)
    return;
  // The device the tree shows chosen: after a search the tree marks the last device found
  // (a controller behind the display unit) while the table's current entry is the first.
  GetSelectedTreeDevice(mainPanel, ctrlTree);
  DeviceSetDevice(currentID(), FullAddr(BusIndex));
  if (deviceHasDriver(BusIndex))
    DevicePopupMenu(currentID());
}

void m_TimeLocal(int, int, void *, int) {
  timeZone = kTimeZoneLocal;
  timeMenuChecked();
  UpdateTimeZone();
}

void m_TimeUtc(int, int, void *, int) {
  timeZone = kTimeZoneUtc;
  timeMenuChecked();
  UpdateTimeZone();
}

void m_UnitCelsius(int, int, void *, int) { SetTemperatureUnit(kUnitCelsius); }
void m_UnitFarenheit(int, int, void *, int) { SetTemperatureUnit(kUnitFahrenheit); }
void m_DateEu(int, int, void *, int) { SetDateFormat(0); }
void m_DateUsa(int, int, void *, int) { SetDateFormat(1); }

} // namespace qxm::host
