#pragma once
// The Ostra device menu: one title item in the host's device menu with the device menu under
// it, shown as a popup too; its texts, its enabling and every item's callback.
#include "qxm/ostra/pages/page.h"

namespace qxm::ostra {

// The build status (0 built), -1 before the build and after closing.
extern int OstraMenu;
// Title item and the separator after it in the host's menu; the submenu under the title.
extern int OSTRA_DEV_ITEM, OSTRA_DEV_SEPARATOR, OSTRA_DEV;
extern int OSTRA_DEV_CFG, OSTRA_DEV_CFG_SUB, OSTRA_DEV_CFG_EDIT, OSTRA_DEV_CFG_READDEVICE, OSTRA_DEV_CFG_WRITEDEVICE;
extern int OSTRA_DEV_VISU, OSTRA_DEV_VISU_SUB, OSTRA_DEV_VISU_MEAS, OSTRA_DEV_VISU_MEAN, OSTRA_DEV_VISU_MINMAX,
    OSTRA_DEV_VISU_HARM, OSTRA_DEV_VISU_HARMMAX, OSTRA_DEV_VISU_METER, OSTRA_DEV_VISU_ANALOG, OSTRA_DEV_VISU_DIGITAL,
    OSTRA_DEV_VISU_LOGIC, OSTRA_DEV_VISU_LIMIT, OSTRA_DEV_VISU_REG16, OSTRA_DEV_VISU_REGFLOAT;
extern int OSTRA_DEV_LOGGER, OSTRA_DEV_LOGGER_SUB, OSTRA_DEV_LOGGER_STATUS, OSTRA_DEV_LOGGER_SEPARATOR_4;
extern int OSTRA_DEV_LOGGER_START, OSTRA_DEV_LOGGER_START_SUB, OSTRA_DEV_LOGGER_START_MEAN1,
    OSTRA_DEV_LOGGER_START_MEAN2, OSTRA_DEV_LOGGER_START_MINMAX, OSTRA_DEV_LOGGER_START_METER,
    OSTRA_DEV_LOGGER_START_DIST, OSTRA_DEV_LOGGER_START_SEPARATOR, OSTRA_DEV_LOGGER_START_ALL;
extern int OSTRA_DEV_LOGGER_STOP, OSTRA_DEV_LOGGER_STOP_SUB, OSTRA_DEV_LOGGER_STOP_MEAN1, OSTRA_DEV_LOGGER_STOP_MEAN2,
    OSTRA_DEV_LOGGER_STOP_MINMAX, OSTRA_DEV_LOGGER_STOP_METER, OSTRA_DEV_LOGGER_STOP_DIST,
    OSTRA_DEV_LOGGER_STOP_SEPARATOR_2, OSTRA_DEV_LOGGER_STOP_ALL;
extern int OSTRA_DEV_LOGGER_RESET, OSTRA_DEV_LOGGER_RESET_SUB, OSTRA_DEV_LOGGER_RESET_MEAN1,
    OSTRA_DEV_LOGGER_RESET_MEAN2, OSTRA_DEV_LOGGER_RESET_MINMAX, OSTRA_DEV_LOGGER_RESET_METER,
    OSTRA_DEV_LOGGER_RESET_DIST, OSTRA_DEV_LOGGER_RESET_SEPARATOR_3, OSTRA_DEV_LOGGER_RESET_ALL;
extern int OSTRA_DEV_SIMU, OSTRA_DEV_SIMU_SUB, OSTRA_DEV_SIMU_ANALOG, OSTRA_DEV_SIMU_DIGITAL, OSTRA_DEV_SIMU_LOGIC;
extern int OSTRA_DEV_SETTINGS, OSTRA_DEV_SETTINGS_SUB, OSTRA_DEV_SETTINGS_RTC, OSTRA_DEV_SETTINGS_MODBUS1,
    OSTRA_DEV_SETTINGS_MODBUS1_SUB, OSTRA_DEV_SETTINGS_MODBUS1_ADDR1, OSTRA_DEV_SETTINGS_MODBUS1_PAR1,
    OSTRA_DEV_SETTINGS_MODBUS2, OSTRA_DEV_SETTINGS_MODBUS2_SUB, OSTRA_DEV_SETTINGS_MODBUS2_ADDR2,
    OSTRA_DEV_SETTINGS_MODBUS2_PAR2, OSTRA_DEV_SETTINGS_DEFAULT;
extern int OSTRA_DEV_SECURE, OSTRA_DEV_SECURE_SUB, OSTRA_DEV_SECURE_NEWPASSW, OSTRA_DEV_SECURE_USERRIGHTS;

// Builds the title item, its separator and the whole menu under `hostMenu` of `menuBar`:
// 0, or the first negative status (what was built stays).
int BuildOSTRA(int menuBar, int hostMenu);

// Builds the menu into the host's menu bar under hostMenu; the status, also kept in OstraMenu.
int cdevmenuInit(int hostMenu);
void cdevmenuClose();
// Dims by the menu's device, then runs the menu as a popup: the popup's result.
int cdevmenuShow(int panel, int top, int left);
// Every run-time text of the menu, unless the menu already carries the current language's
// words (they are the family's, not a device's); the Modbus item of activeInterface (0, 1)
// checked either way.
void cdevmenuUpdateLanguage(int activeInterface);
// Title item text (undimmed).
void cdevmenuSetDeviceName(const char *name);
// The name the device menu was given last.
const char *cdevmenuDeviceName();
void cdevmenuSetMenuItemLangId(int item, int word);
void cdevmenuSetMenuItemLangId2(int item, int word1, int word2);
void cdevmenuSetMenuItemLangIdAndName(int item, int word, const char *text);
void cdevmenuSetSelectedMenuItemLangIdAndName(int item, int word, const char *text, int checked);
// The logger commands for the menu's device with the low byte of mask.
int cdevmenuStartLogger(int mask);
int cdevmenuStopLogger(int mask);
int cdevmenuResetLogger(int mask);

// Steps of the items that give a result (the callbacks drop it).
int cdevmenuEditDevice(DeviceConfig &r);
int cdevmenuReadDevice(DeviceConfig &r);
int cdevmenuWriteDevice(DeviceConfig &r);
int cdevmenuSetDefaultPars(DeviceConfig &r);

} // namespace qxm::ostra

// The item callbacks (menu-callback form; their arguments are not used).
void cmEditDevice(int menuBar, int menuItem, void *callbackData, int panel);
void cmReadDevice(int menuBar, int menuItem, void *callbackData, int panel);
void cmWriteDevice(int menuBar, int menuItem, void *callbackData, int panel);
void menuMeas(int menuBar, int menuItem, void *callbackData, int panel);
void menuMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuMinMax(int menuBar, int menuItem, void *callbackData, int panel);
void menuHarm(int menuBar, int menuItem, void *callbackData, int panel);
void menuHarmMax(int menuBar, int menuItem, void *callbackData, int panel);
void menuMeter(int menuBar, int menuItem, void *callbackData, int panel);
void menuAnalog(int menuBar, int menuItem, void *callbackData, int panel);
void menuDigital(int menuBar, int menuItem, void *callbackData, int panel);
void menuLogic(int menuBar, int menuItem, void *callbackData, int panel);
void menuLimit(int menuBar, int menuItem, void *callbackData, int panel);
void menuReg16(int menuBar, int menuItem, void *callbackData, int panel);
void menuRegFloat(int menuBar, int menuItem, void *callbackData, int panel);
void menuLoggerStatus(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartPMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartMinMax(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartMeter(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartDisturb(int menuBar, int menuItem, void *callbackData, int panel);
void menuStartAll(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopPMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopMinMax(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopMeter(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopDisturb(int menuBar, int menuItem, void *callbackData, int panel);
void menuStopAll(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetPMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetMean(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetMinMax(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetMeter(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetDisturb(int menuBar, int menuItem, void *callbackData, int panel);
void menuResetAll(int menuBar, int menuItem, void *callbackData, int panel);
void menuSimuAnalog(int menuBar, int menuItem, void *callbackData, int panel);
void menuSimuDigital(int menuBar, int menuItem, void *callbackData, int panel);
void menuSimuLogic(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetRtc(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetDevAddr1(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetDevAddr2(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetModbus1(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetModbus2(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetDefaultPars(int menuBar, int menuItem, void *callbackData, int panel);
void menuNewPassword(int menuBar, int menuItem, void *callbackData, int panel);
void menuUserRights(int menuBar, int menuItem, void *callbackData, int panel);
void menuLogger(int menuBar, int menuItem, void *callbackData, int panel);
void menuStart(int menuBar, int menuItem, void *callbackData, int panel);
void menuStop(int menuBar, int menuItem, void *callbackData, int panel);
void menuReset(int menuBar, int menuItem, void *callbackData, int panel);
void menuHarmQ(int menuBar, int menuItem, void *callbackData, int panel);
void menuHarmQMax(int menuBar, int menuItem, void *callbackData, int panel);
