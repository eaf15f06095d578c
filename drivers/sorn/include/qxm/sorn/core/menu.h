#pragma once
// The device menu of the Sorn driver: one submenu in the host's menu bar that is also the
// device's popup menu.
namespace qxm::sorn {

struct DeviceConfig;

// The item ids (-1 while the menu does not exist).
extern int SORNSMenu, SORNS_DEV_ITEM, SORNS_DEV_SEPARATOR, SORNS_DEV;
extern int SORNS_DEV_CFG, SORNS_DEV_CFG_SUB, SORNS_DEV_CFG_EDIT, SORNS_DEV_CFG_READDEVICE, SORNS_DEV_CFG_WRITEDEVICE;
extern int SORNS_DEV_VISU, SORNS_DEV_VISU_SUB, SORNS_DEV_VISU_MEAS, SORNS_DEV_VISU_MEAN, SORNS_DEV_VISU_METER,
    SORNS_DEV_VISU_ANALOG, SORNS_DEV_VISU_DIGITAL, SORNS_DEV_VISU_LOGIC, SORNS_DEV_VISU_LIMIT, SORNS_DEV_VISU_REGFLOAT;
extern int SORNS_DEV_SIMU, SORNS_DEV_SIMU_SUB, SORNS_DEV_SIMU_ANALOG, SORNS_DEV_SIMU_DIGITAL, SORNS_DEV_SIMU_LOGIC;
extern int SORNS_DEV_SETTINGS, SORNS_DEV_SETTINGS_SUB, SORNS_DEV_SETTINGS_DEVADDR, SORNS_DEV_SETTINGS_MODBUS,
    SORNS_DEV_SETTINGS_DEFAULT;
extern int SORNS_DEV_SECURE, SORNS_DEV_SECURE_SUB, SORNS_DEV_SECURE_NEWPASSW, SORNS_DEV_SECURE_USERRIGHTS;
extern int SORNS_DEV_PRINT, SORNS_DEV_PRINT_SUB, SORNS_DEV_PRINT_PRTLABEL;

// The menu into menuBar's host menu: SORNS_DEV, or the first failing call's result.
int BuildSORNS(int menuBar, int hostMenu);
int cdevmenuInit(int MenuId);
void cdevmenuClose();
// Dims the items the current record lacks, then runs the popup: the chosen item.
int cdevmenuShow(int panel, int top, int left);
// Every run-time text of the menu, unless it already carries the current language's words
// since it was built and the last full refresh (every device's entry and language update
// calls it).
void cdevmenuUpdateLanguage();
void cdevmenuSetDeviceName(const char *title);
// The dimming of the items by a record's options.
void cdevmenuDimItems(const DeviceConfig &r);

// The item actions on the menu's record.
void cmEditDevice(int menuBar, int menuItem, void *callbackData, int panel);
void cmReadDevice(int menuBar, int menuItem, void *callbackData, int panel);
void cmWriteDevice(int menuBar, int menuItem, void *callbackData, int panel);
void menuSetDefaultPars(int menuBar, int menuItem, void *callbackData, int panel);

} // namespace qxm::sorn
