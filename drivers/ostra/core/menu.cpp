// The Ostra device menu: its table, the build into the host's menu bar, its texts and the
// enabling before each popup.
#include "qxm/ostra/core/menu.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"

#include <qxm/core/words.h>
#include <qxm/device/device_menu.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/menu_wording.h>
#include <qxm/framework/lang.h>
#include <qxm/menus/menu_items.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <string>

namespace qxm::ostra {

namespace fw = qxm::framework;
namespace om = qxm::menus;

int OstraMenu = -1;
int OSTRA_DEV_ITEM = -1, OSTRA_DEV_SEPARATOR = -1, OSTRA_DEV = -1;
int OSTRA_DEV_CFG = -1, OSTRA_DEV_CFG_SUB = -1, OSTRA_DEV_CFG_EDIT = -1, OSTRA_DEV_CFG_READDEVICE = -1,
    OSTRA_DEV_CFG_WRITEDEVICE = -1;
int OSTRA_DEV_VISU = -1, OSTRA_DEV_VISU_SUB = -1, OSTRA_DEV_VISU_MEAS = -1, OSTRA_DEV_VISU_MEAN = -1,
    OSTRA_DEV_VISU_MINMAX = -1, OSTRA_DEV_VISU_HARM = -1, OSTRA_DEV_VISU_HARMMAX = -1, OSTRA_DEV_VISU_METER = -1,
    OSTRA_DEV_VISU_ANALOG = -1, OSTRA_DEV_VISU_DIGITAL = -1, OSTRA_DEV_VISU_LOGIC = -1, OSTRA_DEV_VISU_LIMIT = -1,
    OSTRA_DEV_VISU_REG16 = -1, OSTRA_DEV_VISU_REGFLOAT = -1;
int OSTRA_DEV_LOGGER = -1, OSTRA_DEV_LOGGER_SUB = -1, OSTRA_DEV_LOGGER_STATUS = -1, OSTRA_DEV_LOGGER_SEPARATOR_4 = -1;
int OSTRA_DEV_LOGGER_START = -1, OSTRA_DEV_LOGGER_START_SUB = -1, OSTRA_DEV_LOGGER_START_MEAN1 = -1,
    OSTRA_DEV_LOGGER_START_MEAN2 = -1, OSTRA_DEV_LOGGER_START_MINMAX = -1, OSTRA_DEV_LOGGER_START_METER = -1,
    OSTRA_DEV_LOGGER_START_DIST = -1, OSTRA_DEV_LOGGER_START_SEPARATOR = -1, OSTRA_DEV_LOGGER_START_ALL = -1;
int OSTRA_DEV_LOGGER_STOP = -1, OSTRA_DEV_LOGGER_STOP_SUB = -1, OSTRA_DEV_LOGGER_STOP_MEAN1 = -1,
    OSTRA_DEV_LOGGER_STOP_MEAN2 = -1, OSTRA_DEV_LOGGER_STOP_MINMAX = -1, OSTRA_DEV_LOGGER_STOP_METER = -1,
    OSTRA_DEV_LOGGER_STOP_DIST = -1, OSTRA_DEV_LOGGER_STOP_SEPARATOR_2 = -1, OSTRA_DEV_LOGGER_STOP_ALL = -1;
int OSTRA_DEV_LOGGER_RESET = -1, OSTRA_DEV_LOGGER_RESET_SUB = -1, OSTRA_DEV_LOGGER_RESET_MEAN1 = -1,
    OSTRA_DEV_LOGGER_RESET_MEAN2 = -1, OSTRA_DEV_LOGGER_RESET_MINMAX = -1, OSTRA_DEV_LOGGER_RESET_METER = -1,
    OSTRA_DEV_LOGGER_RESET_DIST = -1, OSTRA_DEV_LOGGER_RESET_SEPARATOR_3 = -1, OSTRA_DEV_LOGGER_RESET_ALL = -1;
int OSTRA_DEV_SIMU = -1, OSTRA_DEV_SIMU_SUB = -1, OSTRA_DEV_SIMU_ANALOG = -1, OSTRA_DEV_SIMU_DIGITAL = -1,
    OSTRA_DEV_SIMU_LOGIC = -1;
int OSTRA_DEV_SETTINGS = -1, OSTRA_DEV_SETTINGS_SUB = -1, OSTRA_DEV_SETTINGS_RTC = -1, OSTRA_DEV_SETTINGS_MODBUS1 = -1,
    OSTRA_DEV_SETTINGS_MODBUS1_SUB = -1, OSTRA_DEV_SETTINGS_MODBUS1_ADDR1 = -1, OSTRA_DEV_SETTINGS_MODBUS1_PAR1 = -1,
    OSTRA_DEV_SETTINGS_MODBUS2 = -1, OSTRA_DEV_SETTINGS_MODBUS2_SUB = -1, OSTRA_DEV_SETTINGS_MODBUS2_ADDR2 = -1,
    OSTRA_DEV_SETTINGS_MODBUS2_PAR2 = -1, OSTRA_DEV_SETTINGS_DEFAULT = -1;
int OSTRA_DEV_SECURE = -1, OSTRA_DEV_SECURE_SUB = -1, OSTRA_DEV_SECURE_NEWPASSW = -1, OSTRA_DEV_SECURE_USERRIGHTS = -1;

namespace {

using om::MenuRow;

std::string gMenuName;

fw::MenuWording gWorded;

// The logger submenus (start, stop, reset) share their rows apart from ids and callbacks.
#define QXM_LOGGER_ROWS(KIND, Kind, SEP)                                                      \
  {2, "Leistungsmittelwerte", "MEAN1", &menu##Kind##PMean, &OSTRA_DEV_LOGGER_##KIND##_MEAN1}, \
      {2, "Mittelwerte", "MEAN2", &menu##Kind##Mean, &OSTRA_DEV_LOGGER_##KIND##_MEAN2},       \
      {2, "Extremwerte", "MINMAX", &menu##Kind##MinMax, &OSTRA_DEV_LOGGER_##KIND##_MINMAX},   \
      {2, "Z\xE4hler", "METER", &menu##Kind##Meter, &OSTRA_DEV_LOGGER_##KIND##_METER},        \
      {2, "St\xF6rschreiber", "DIST", &menu##Kind##Disturb, &OSTRA_DEV_LOGGER_##KIND##_DIST}, \
      {2, "", nullptr, nullptr, &OSTRA_DEV_LOGGER_##KIND##_##SEP}, {                          \
    2, "alle", "ALL", &menu##Kind##All, &OSTRA_DEV_LOGGER_##KIND##_ALL                        \
  }

// The submenus under OSTRA_DEV; a row with text "" is a separator. Level 1 rows lie in
// OSTRA_DEV, level 2 rows in the submenu above them, level 3 in the Modbus and logger ones.
const MenuRow kRows[] = {
    {1, "Konfiguration", "CFG", &om::menuConfig, &OSTRA_DEV_CFG, &OSTRA_DEV_CFG_SUB},
    {2, "bearbeiten", "EDIT", &cmEditDevice, &OSTRA_DEV_CFG_EDIT},
    {2, "vom Ger\xE4t lesen", "READDEVICE", &cmReadDevice, &OSTRA_DEV_CFG_READDEVICE},
    {2, "im Ger\xE4t speichern", "WRITEDEVICE", &cmWriteDevice, &OSTRA_DEV_CFG_WRITEDEVICE},
    {1, "Visualisierung", "VISU", &om::menuVisu, &OSTRA_DEV_VISU, &OSTRA_DEV_VISU_SUB},
    {2, "Momentanwerte", "MEAS", &menuMeas, &OSTRA_DEV_VISU_MEAS},
    {2, "Mittelwerte", "MEAN", &menuMean, &OSTRA_DEV_VISU_MEAN},
    {2, "Momentanwerte, Min/Max", "MINMAX", &menuMinMax, &OSTRA_DEV_VISU_MINMAX},
    {2, "Netzanalyse", "HARM", &menuHarm, &OSTRA_DEV_VISU_HARM},
    {2, "Netzanalyse, Max", "HARMMAX", &menuHarmMax, &OSTRA_DEV_VISU_HARMMAX},
    {2, "Z\xE4hler", "METER", &menuMeter, &OSTRA_DEV_VISU_METER},
    {2, "Analogausg\xE4nge", "ANALOG", &menuAnalog, &OSTRA_DEV_VISU_ANALOG},
    {2, "Digitaleing\xE4nge, Digitalausg\xE4nge", "DIGITAL", &menuDigital, &OSTRA_DEV_VISU_DIGITAL},
    {2, "Logikfunktion", "LOGIC", &menuLogic, &OSTRA_DEV_VISU_LOGIC},
    {2, "Grenzwerte", "LIMIT", &menuLimit, &OSTRA_DEV_VISU_LIMIT},
    {2, "16-Bit Registerwerte", "REG16", &menuReg16, &OSTRA_DEV_VISU_REG16},
    {2, "frei w\xE4hlbare Messgr\xF6ssen", "REGFLOAT", &menuRegFloat, &OSTRA_DEV_VISU_REGFLOAT},
    {1, "Logger", "LOGGER", &menuLogger, &OSTRA_DEV_LOGGER, &OSTRA_DEV_LOGGER_SUB},
    {2, "Status", "STATUS", &menuLoggerStatus, &OSTRA_DEV_LOGGER_STATUS},
    {2, "", nullptr, nullptr, &OSTRA_DEV_LOGGER_SEPARATOR_4},
    {2, "starten", "START", &menuStart, &OSTRA_DEV_LOGGER_START, &OSTRA_DEV_LOGGER_START_SUB},
    QXM_LOGGER_ROWS(START, Start, SEPARATOR),
    {2, "stoppen", "STOP", &menuStop, &OSTRA_DEV_LOGGER_STOP, &OSTRA_DEV_LOGGER_STOP_SUB},
    QXM_LOGGER_ROWS(STOP, Stop, SEPARATOR_2),
    {2, "reset", "RESET", &menuReset, &OSTRA_DEV_LOGGER_RESET, &OSTRA_DEV_LOGGER_RESET_SUB},
    QXM_LOGGER_ROWS(RESET, Reset, SEPARATOR_3),
    {1, "Simulation", "SIMU", &om::menuSimu, &OSTRA_DEV_SIMU, &OSTRA_DEV_SIMU_SUB},
    {2, "Analogausg\xE4nge", "ANALOG", &menuSimuAnalog, &OSTRA_DEV_SIMU_ANALOG},
    {2, "Digitaleing\xE4nge, Digitalausg\xE4nge", "DIGITAL", &menuSimuDigital, &OSTRA_DEV_SIMU_DIGITAL},
    {2, "Logikfunktion", "LOGIC", &menuSimuLogic, &OSTRA_DEV_SIMU_LOGIC},
    {1, "Einstellungen", "SETTINGS", &om::menuSettings, &OSTRA_DEV_SETTINGS, &OSTRA_DEV_SETTINGS_SUB},
    {2, "Echtzeituhr", "RTC", &menuSetRtc, &OSTRA_DEV_SETTINGS_RTC},
    {2, "Modbus 1", "MODBUS1", nullptr, &OSTRA_DEV_SETTINGS_MODBUS1, &OSTRA_DEV_SETTINGS_MODBUS1_SUB},
    {3, "Ger\xE4teadresse", "ADDR1", &menuSetDevAddr1, &OSTRA_DEV_SETTINGS_MODBUS1_ADDR1},
    {3, "Parameter", "PAR1", &menuSetModbus1, &OSTRA_DEV_SETTINGS_MODBUS1_PAR1},
    {2, "Modbus 2", "MODBUS2", nullptr, &OSTRA_DEV_SETTINGS_MODBUS2, &OSTRA_DEV_SETTINGS_MODBUS2_SUB},
    {3, "Ger\xE4teadresse", "ADDR2", &menuSetDevAddr2, &OSTRA_DEV_SETTINGS_MODBUS2_ADDR2},
    {3, "Parameter", "PAR2", &menuSetModbus2, &OSTRA_DEV_SETTINGS_MODBUS2_PAR2},
    {2, "Ger\xE4t in den Auslieferungszustand setzen", "DEFAULT", &menuSetDefaultPars, &OSTRA_DEV_SETTINGS_DEFAULT},
    {1, "Sicherheitssystem", "SECURE", &om::menuSecure, &OSTRA_DEV_SECURE, &OSTRA_DEV_SECURE_SUB},
    {2, "neues Passwort eingeben", "NEWPASSW", &menuNewPassword, &OSTRA_DEV_SECURE_NEWPASSW},
    {2, "Benutzerrechte", "USERRIGHTS", &menuUserRights, &OSTRA_DEV_SECURE_USERRIGHTS},
};
#undef QXM_LOGGER_ROWS

using LabelRow = device::MenuLabel;

#define QXM_LOGGER_LABELS(KIND, WORD)                                                            \
  {&OSTRA_DEV_LOGGER_##KIND, WORD}, {&OSTRA_DEV_LOGGER_##KIND##_MEAN1, LW(843)},                 \
      {&OSTRA_DEV_LOGGER_##KIND##_MEAN2, LW(358)}, {&OSTRA_DEV_LOGGER_##KIND##_MINMAX, LW(699)}, \
      {&OSTRA_DEV_LOGGER_##KIND##_METER, LW(362)}, {&OSTRA_DEV_LOGGER_##KIND##_DIST, LW(515)}, { \
    &OSTRA_DEV_LOGGER_##KIND##_ALL, LW(757)                                                      \
  }

const LabelRow kLabels[] = {
    {&OSTRA_DEV_CFG, LW(68)},
    {&OSTRA_DEV_CFG_EDIT, LW(1118)},
    {&OSTRA_DEV_CFG_READDEVICE, LW(1121)},
    {&OSTRA_DEV_CFG_WRITEDEVICE, LW(1122)},
    {&OSTRA_DEV_VISU, LW(52)},
    {&OSTRA_DEV_VISU_MEAS, LW(609)},
    {&OSTRA_DEV_VISU_MEAN, LW(358)},
    {&OSTRA_DEV_VISU_MINMAX, LW(609), 0, "Min / Max"},
    {&OSTRA_DEV_VISU_HARM, LW(675)},
    {&OSTRA_DEV_VISU_HARMMAX, LW(675), 0, "Max"},
    {&OSTRA_DEV_VISU_METER, LW(362)},
    {&OSTRA_DEV_VISU_ANALOG, LW(581)},
    {&OSTRA_DEV_VISU_DIGITAL, LW(584), LW(585)},
    {&OSTRA_DEV_VISU_LOGIC, LW(514)},
    {&OSTRA_DEV_VISU_LIMIT, LW(234)},
    {&OSTRA_DEV_VISU_REG16, LW(836)},
    {&OSTRA_DEV_VISU_REGFLOAT, LW(837)},
    {&OSTRA_DEV_LOGGER, LW(154)},
    QXM_LOGGER_LABELS(START, LW(80)),
    QXM_LOGGER_LABELS(STOP, LW(81)),
    QXM_LOGGER_LABELS(RESET, LW(268)),
    {&OSTRA_DEV_SIMU, LW(53)},
    {&OSTRA_DEV_SIMU_ANALOG, LW(581)},
    {&OSTRA_DEV_SIMU_DIGITAL, LW(584), LW(585)},
    {&OSTRA_DEV_SIMU_LOGIC, LW(514)},
    {&OSTRA_DEV_SETTINGS, LW(62)},
    {&OSTRA_DEV_SETTINGS_RTC, LW(621)},
    {&OSTRA_DEV_SETTINGS_MODBUS1_ADDR1, LW(146)},
    {&OSTRA_DEV_SETTINGS_MODBUS1_PAR1, LW(232)},
    {&OSTRA_DEV_SETTINGS_MODBUS2_ADDR2, LW(146)},
    {&OSTRA_DEV_SETTINGS_MODBUS2_PAR2, LW(232)},
    {&OSTRA_DEV_SETTINGS_DEFAULT, LW(1119)},
    {&OSTRA_DEV_SECURE, LW(1120)},
    {&OSTRA_DEV_SECURE_NEWPASSW, LW(624)},
    {&OSTRA_DEV_SECURE_USERRIGHTS, LW(759)},
};
#undef QXM_LOGGER_LABELS

constexpr int kWordModbus = LW(143);

void wordMenu() {
  device::wordDeviceMenu(kLabels);
  cdevmenuSetMenuItemLangIdAndName(OSTRA_DEV_SETTINGS_MODBUS1, kWordModbus, " X4");
  cdevmenuSetMenuItemLangIdAndName(OSTRA_DEV_SETTINGS_MODBUS2, kWordModbus, " X8");
  gWorded.done();
}

const device::DeviceMenu kMenu{"Ostra", &OSTRA_DEV_ITEM, &OSTRA_DEV_SEPARATOR, &OSTRA_DEV, kRows};

} // namespace

int BuildOSTRA(int menuBar, int hostMenu) { return device::buildDeviceMenu(menuBar, hostMenu, kMenu); }

int cdevmenuInit(int hostMenu) {
  gWorded.forget();
  OstraMenu = BuildOSTRA(fw::mainMenuBar, hostMenu);
  return OstraMenu;
}

void cdevmenuClose() {
  if (fw::mainMenuBar <= 0)
    return;
  device::closeDeviceMenu(kMenu);
  OstraMenu = -1;
  gWorded.forget();
}

int cdevmenuShow(int panel, int top, int left) {
  return device::showDeviceMenu(kMenu, ostraTable(), panel, top, left, [](const DeviceConfig &r) {
    SetMenuBarAttribute(fw::mainMenuBar, OSTRA_DEV_SETTINGS_MODBUS2, ATTR_DIMMED, cdevinfoHasSecondRS485(r) ? 0 : 1);
    SetMenuBarAttribute(fw::mainMenuBar, OSTRA_DEV_SETTINGS_MODBUS1, ATTR_DIMMED, cdevinfoHasEthernet(r) ? 1 : 0);
  });
}

void cdevmenuUpdateLanguage(int activeInterface) {
  if (!device::menuBuilt(kMenu))
    return;
  if (gWorded.due())
    wordMenu();
  const int modbus[] = {OSTRA_DEV_SETTINGS_MODBUS1, OSTRA_DEV_SETTINGS_MODBUS2};
  for (int i = 0; i < 2; ++i)
    if (modbus[i] > 0)
      SetMenuBarAttribute(fw::mainMenuBar, modbus[i], ATTR_CHECKED, activeInterface == i ? 1 : 0);
}

void cdevmenuSetDeviceName(const char *name) {
  gMenuName = name ? name : "";
  om::cdevmenuSetDeviceName(fw::mainMenuBar, OSTRA_DEV_ITEM, gMenuName.c_str());
}

const char *cdevmenuDeviceName() { return gMenuName.c_str(); }

void cdevmenuSetMenuItemLangId(int item, int word) { om::cdevmenuSetMenuItemLangId(fw::mainMenuBar, item, word); }

void cdevmenuSetMenuItemLangId2(int item, int word1, int word2) {
  om::cdevmenuSetMenuItemLangId2(fw::mainMenuBar, item, word1, word2);
}

void cdevmenuSetMenuItemLangIdAndName(int item, int word, const char *text) {
  om::cdevmenuSetMenuItemLangIdAndName(fw::mainMenuBar, item, word, text);
}

void cdevmenuSetSelectedMenuItemLangIdAndName(int item, int word, const char *text, int checked) {
  cdevmenuSetMenuItemLangIdAndName(item, word, text);
  if (fw::mainMenuBar > 0 && item > 0)
    SetMenuBarAttribute(fw::mainMenuBar, item, ATTR_CHECKED, checked ? 1 : 0);
}

} // namespace qxm::ostra
