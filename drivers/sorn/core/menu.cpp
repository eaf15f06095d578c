// The Sorn device menu: its table, the build into the host's menu bar, its texts, the
// dimming before each popup and the item actions on the menu's record.
#include "qxm/sorn/core/menu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/device/device_menu.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/menu_wording.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ostra_blocks/descriptor.h>
#include <qxm/menus/menu_items.h>
#include <qxm/menus/menu_table.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/clabel.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/ctrim.h"
#include "qxm/sorn/visu/visu.h"

namespace qxm::sorn {

namespace fw = framework;
namespace om = menus;

// The item ids are variables because the menu bar hands them out at build time; kRows and kLabels
// hold their addresses. They start at -1, which cdevmenuDimItems takes as "not there".
int SORNSMenu = 0, SORNS_DEV_ITEM = -1, SORNS_DEV_SEPARATOR = -1, SORNS_DEV = -1;
int SORNS_DEV_CFG = -1, SORNS_DEV_CFG_SUB = -1, SORNS_DEV_CFG_EDIT = -1, SORNS_DEV_CFG_READDEVICE = -1,
    SORNS_DEV_CFG_WRITEDEVICE = -1;
int SORNS_DEV_VISU = -1, SORNS_DEV_VISU_SUB = -1, SORNS_DEV_VISU_MEAS = -1, SORNS_DEV_VISU_MEAN = -1,
    SORNS_DEV_VISU_METER = -1, SORNS_DEV_VISU_ANALOG = -1, SORNS_DEV_VISU_DIGITAL = -1, SORNS_DEV_VISU_LOGIC = -1,
    SORNS_DEV_VISU_LIMIT = -1, SORNS_DEV_VISU_REGFLOAT = -1;
int SORNS_DEV_SIMU = -1, SORNS_DEV_SIMU_SUB = -1, SORNS_DEV_SIMU_ANALOG = -1, SORNS_DEV_SIMU_DIGITAL = -1,
    SORNS_DEV_SIMU_LOGIC = -1;
int SORNS_DEV_SETTINGS = -1, SORNS_DEV_SETTINGS_SUB = -1, SORNS_DEV_SETTINGS_DEVADDR = -1,
    SORNS_DEV_SETTINGS_MODBUS = -1, SORNS_DEV_SETTINGS_DEFAULT = -1;
int SORNS_DEV_SECURE = -1, SORNS_DEV_SECURE_SUB = -1, SORNS_DEV_SECURE_NEWPASSW = -1, SORNS_DEV_SECURE_USERRIGHTS = -1;
int SORNS_DEV_PRINT = -1, SORNS_DEV_PRINT_SUB = -1, SORNS_DEV_PRINT_PRTLABEL = -1;

namespace {

constexpr int kWordReadFirst = LW(279);
constexpr int kWordDeliveryState = LW(838);
// Action codes for the message in report and cmWriteDevice, telling it whether a read or a write
// is being reported.
constexpr int kActionRead = 2;
constexpr int kActionWrite = 1;
// These two share the value 1 but belong to different calls: kNotWritten is compared with the
// result of devSetParsData, kCancelled with that of csecureCheckAuthorized. Neither is negative,
// so a plain test for result >= 0 would take both for success.
constexpr int kNotWritten = 1;
constexpr int kCancelled = 1;

// Runs an item's action on the menu's record (nothing when there is none).
template <class F> void onMenuDevice(F action) {
  // The record is looked up when the item is chosen, not when the menu is built, so one set of
  // callbacks serves all devices.
  if (DeviceConfig *r = SornsGetMenuSelectedConfig())
    action(*r);
}

void report(const DeviceConfig &r, int action, int result) {
  fw::cviErrorMessage(action, cdevinfoGetDeviceID(r), utilsGetDevAddr(r), result);
}

// A read of the whole set under the busy cursor, reported; the record is looked up again
// after it (the read may run popups).
DeviceConfig *readReported(DeviceConfig &r, int *result) {
  // The handle has to be taken while r is still valid. After the read only the resolved pointer
  // may be used, as r may refer to a record that is gone.
  const drivercore::RecordHandle h = sornTable().handle(&r);
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  *result = configReadParsFromDevice(r);
  // The cursor is restored before the result is reported, so the message doesn't appear under the
  // busy cursor.
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  // A record that has gone gives null, and then nothing is reported because report needs its id
  // and address. The caller still gets the read's result through the pointer, but must test the
  // returned record first.
  DeviceConfig *again = sornTable().resolve(h);
  if (again)
    report(*again, kActionRead, *result);
  return again;
}

void visuItem(int page) {
  onMenuDevice([page](DeviceConfig &r) { visuDisplayPanel(r, page); });
}
// Both analog items open the same page 13 and differ only in the flag. The visualisation item
// passes 0, so opening the page from there also switches the simulation off.
void analogItem(int simulate) {
  onMenuDevice([simulate](DeviceConfig &r) {
    visuDisplayPanel(r, 13);
    vanalogEnableSimulation(r, simulate);
  });
}

void menuMeas(int, int, void *, int) { visuItem(1); }
void menuMean(int, int, void *, int) { visuItem(6); }
void menuMeter(int, int, void *, int) { visuItem(5); }
void menuDigital(int, int, void *, int) { visuItem(8); }
void menuLogic(int, int, void *, int) { visuItem(9); }
void menuLimit(int, int, void *, int) { visuItem(10); }
void menuRegFloat(int, int, void *, int) { visuItem(12); }
void menuAnalog(int, int, void *, int) { analogItem(0); }
void menuSimuAnalog(int, int, void *, int) { analogItem(1); }
// The digital and logic simulation items open the same pages, 8 and 9, as their visualisation
// counterparts; only the analog item passes a simulation flag.
void menuSimuDigital(int, int, void *, int) { visuItem(8); }
void menuSimuLogic(int, int, void *, int) { visuItem(9); }
void menuSetDevAddr(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) { fw::deviceaddrDisplayPanel(utilsGetDevAddr(r), cdevinfoGetDeviceID(r), 0, 0); });
}
void menuSetModbus(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) { cmodbDisplayPanel(r); });
}
void menuNewPassword(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) { csecureDisplayEditPwPanel(r); });
}
void menuUserRights(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) { csecureDisplayUserPanel(r); });
}
void menuPrintLabel(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) { clabelDisplayPanel(r); });
}

using om::MenuRow;

// The submenus under SORNS_DEV: level 1 rows lie in SORNS_DEV, level 2 rows in the submenu
// of the level 1 row above them. Texts are Windows-1252.
const MenuRow kRows[] = {
    {1, "Konfiguration", "CFG", &om::menuConfig, &SORNS_DEV_CFG, &SORNS_DEV_CFG_SUB},
    {2, "bearbeiten", "EDIT", &cmEditDevice, &SORNS_DEV_CFG_EDIT},
    {2, "vom Ger\xE4t lesen", "READDEVICE", &cmReadDevice, &SORNS_DEV_CFG_READDEVICE},
    {2, "im Ger\xE4t speichern", "WRITEDEVICE", &cmWriteDevice, &SORNS_DEV_CFG_WRITEDEVICE},
    {1, "Visualisierung", "VISU", &om::menuVisu, &SORNS_DEV_VISU, &SORNS_DEV_VISU_SUB},
    {2, "Momentanwerte", "MEAS", &menuMeas, &SORNS_DEV_VISU_MEAS},
    {2, "Mittelwerte", "MEAN", &menuMean, &SORNS_DEV_VISU_MEAN},
    {2, "Z\xE4hler", "METER", &menuMeter, &SORNS_DEV_VISU_METER},
    {2, "Analogausg\xE4nge", "ANALOG", &menuAnalog, &SORNS_DEV_VISU_ANALOG},
    {2, "Digitaleing\xE4nge, Digitalausg\xE4nge", "DIGITAL", &menuDigital, &SORNS_DEV_VISU_DIGITAL},
    {2, "Logikfunktion", "LOGIC", &menuLogic, &SORNS_DEV_VISU_LOGIC},
    {2, "Grenzwerte", "LIMIT", &menuLimit, &SORNS_DEV_VISU_LIMIT},
    {2, "frei w\xE4hlbare Messgr\xF6ssen", "REGFLOAT", &menuRegFloat, &SORNS_DEV_VISU_REGFLOAT},
    {1, "Simulation", "SIMU", &om::menuSimu, &SORNS_DEV_SIMU, &SORNS_DEV_SIMU_SUB},
    {2, "Analogausg\xE4nge", "ANALOG", &menuSimuAnalog, &SORNS_DEV_SIMU_ANALOG},
    {2, "Digitaleing\xE4nge, Digitalausg\xE4nge", "DIGITAL", &menuSimuDigital, &SORNS_DEV_SIMU_DIGITAL},
    {2, "Logikfunktion", "LOGIC", &menuSimuLogic, &SORNS_DEV_SIMU_LOGIC},
    {1, "Einstellungen", "SETTINGS", &om::menuSettings, &SORNS_DEV_SETTINGS, &SORNS_DEV_SETTINGS_SUB},
    {2, "Ger\xE4teadresse", "DEVADDR", &menuSetDevAddr, &SORNS_DEV_SETTINGS_DEVADDR},
    {2, "Modbus", "MODBUS", &menuSetModbus, &SORNS_DEV_SETTINGS_MODBUS},
    {2, "Ger\xE4t in den Auslieferungszustand setzen", "DEFAULT", &menuSetDefaultPars, &SORNS_DEV_SETTINGS_DEFAULT},
    {1, "Sicherheitssystem", "SECURE", &om::menuSecure, &SORNS_DEV_SECURE, &SORNS_DEV_SECURE_SUB},
    {2, "neues Passwort eingeben", "NEWPASSW", &menuNewPassword, &SORNS_DEV_SECURE_NEWPASSW},
    {2, "Benutzerrechte", "USERRIGHTS", &menuUserRights, &SORNS_DEV_SECURE_USERRIGHTS},
    {1, "Drucken", "PRINT", nullptr, &SORNS_DEV_PRINT, &SORNS_DEV_PRINT_SUB},
    {2, "Schild Drucken", "PRTLABEL", &menuPrintLabel, &SORNS_DEV_PRINT_PRTLABEL},
};

// The run-time text of an item: one word, or "%s, %s" of two. Edit, read, write, the delivery
// state and the security system take the words of their own captions, as the Ostra menu does
// (words 41, 832, 831, 838 and 588 read "Editieren", "Lesen", "Schreiben", "Auslieferungszustand"
// and "Passwortschutz").
using LabelRow = device::MenuLabel;
// Rows hold the address of the id variable, not its value: when this table is initialised the ids
// are still -1, and a rebuilt menu may get other ones. The rows are matched by that address, so
// their order need not follow kRows.
const LabelRow kLabels[] = {
    {&SORNS_DEV_CFG, LW(68)},
    {&SORNS_DEV_CFG_EDIT, LW(1118)},
    {&SORNS_DEV_CFG_READDEVICE, LW(1121)},
    {&SORNS_DEV_CFG_WRITEDEVICE, LW(1122)},
    {&SORNS_DEV_VISU, LW(52)},
    {&SORNS_DEV_VISU_MEAS, LW(609)},
    {&SORNS_DEV_VISU_MEAN, LW(358)},
    {&SORNS_DEV_VISU_METER, LW(362)},
    {&SORNS_DEV_VISU_ANALOG, LW(581)},
    {&SORNS_DEV_VISU_DIGITAL, LW(584), LW(585)},
    {&SORNS_DEV_VISU_LOGIC, LW(514)},
    {&SORNS_DEV_VISU_LIMIT, LW(234)},
    {&SORNS_DEV_VISU_REGFLOAT, LW(837)},
    {&SORNS_DEV_SIMU, LW(53)},
    {&SORNS_DEV_SIMU_ANALOG, LW(581)},
    {&SORNS_DEV_SIMU_DIGITAL, LW(584), LW(585)},
    {&SORNS_DEV_SIMU_LOGIC, LW(514)},
    {&SORNS_DEV_SETTINGS, LW(62)},
    {&SORNS_DEV_SETTINGS_DEVADDR, LW(146)},
    {&SORNS_DEV_SETTINGS_MODBUS, LW(143)},
    {&SORNS_DEV_SETTINGS_DEFAULT, LW(1119)},
    {&SORNS_DEV_SECURE, LW(1120)},
    {&SORNS_DEV_SECURE_NEWPASSW, LW(624)},
    {&SORNS_DEV_SECURE_USERRIGHTS, LW(759)},
    {&SORNS_DEV_PRINT, LW(26)},
    {&SORNS_DEV_PRINT_PRTLABEL, LW(983)},
};

// Remembers whether the built menu already carries its run-time texts. cdevmenuInit and
// cdevmenuClose reset it, since a new menu starts with the texts of kRows again.
fw::MenuWording gWorded;

// Ties the ids and rows together for the shared build, show and close functions, which all have to
// be given this same object.
const device::DeviceMenu kMenu{"SornS", &SORNS_DEV_ITEM, &SORNS_DEV_SEPARATOR, &SORNS_DEV, kRows};

} // namespace

int BuildSORNS(int menuBar, int hostMenu) {
  const int rc = device::buildDeviceMenu(menuBar, hostMenu, kMenu);
  // A negative result is the build's error code and is passed on; otherwise the caller gets the id
  // of the submenu that holds the level 1 rows.
  return rc < 0 ? rc : SORNS_DEV;
}

int cdevmenuInit(int hostMenu) {
  gWorded.forget();
  // Without a host menu bar nothing is built and the result is 0, while a failed build leaves its
  // negative code here. Only a positive value is a usable menu.
  SORNSMenu = fw::mainMenuBar > 0 ? BuildSORNS(fw::mainMenuBar, hostMenu) : 0;
  return SORNSMenu;
}

void cdevmenuClose() {
  device::closeDeviceMenu(kMenu);
  gWorded.forget();
  SORNSMenu = -1;
}

void cdevmenuDimItems(const DeviceConfig &r) {
  const int bar = fw::mainMenuBar;
  const auto dim = [bar](int item, int offered) {
    // An item that was not built has no positive id and is skipped, so the function can run on a
    // partly built menu.
    if (item > 0)
      SetMenuBarAttribute(bar, item, ATTR_DIMMED, offered ? 0 : 1);
  };
  // The items follow the abilities of the given record, and each call sets both states, so an item
  // dimmed for one device comes back for the next. Items not named here, such as the momentary
  // values, are left alone.
  dim(SORNS_DEV_VISU_MEAN, cdevinfoHasMeanValues(r));
  dim(SORNS_DEV_VISU_METER, cdevinfoHasMeters(r));
  dim(SORNS_DEV_VISU_LIMIT, cdevinfoHasLimits(r));
  dim(SORNS_DEV_VISU_LOGIC, cdevinfoHasLogic(r));
  dim(SORNS_DEV_SIMU_LOGIC, cdevinfoHasLogic(r));
  dim(SORNS_DEV_VISU_ANALOG, cdevinfoHasAnalog(r));
  dim(SORNS_DEV_SIMU_ANALOG, cdevinfoHasAnalog(r));
  dim(SORNS_DEV_VISU_DIGITAL, cdevinfoHasDigital(r));
  dim(SORNS_DEV_SIMU_DIGITAL, cdevinfoHasDigital(r));
  dim(SORNS_DEV_SETTINGS_MODBUS, cdevinfoHasRs485(r));
  // The only test that is inverted, and the only one that doesn't depend on the record: the label
  // item is dimmed while the label panel is open.
  dim(SORNS_DEV_PRINT_PRTLABEL, clabelIsPanelOpened() ? 0 : 1);
}

// The dimming function is passed as a callback, so the items are set for the record this popup
// belongs to rather than for the one shown before.
int cdevmenuShow(int panel, int top, int left) {
  return device::showDeviceMenu(kMenu, sornTable(), panel, top, left, cdevmenuDimItems);
}

void cdevmenuUpdateLanguage() {
  // Before the build the ids in kLabels are still -1 and there is nothing to word.
  if (!device::menuBuilt(kMenu))
    return;
  if (!gWorded.due())
    return;
  device::wordDeviceMenu(kLabels);
  // Marked only after the texts have been set; marking it earlier would record the menu as worded
  // before it is.
  gWorded.done();
}

void cdevmenuSetDeviceName(const char *title) {
  // A null title becomes an empty text, so the shared function is never handed a null pointer.
  om::cdevmenuSetDeviceName(fw::mainMenuBar, SORNS_DEV_ITEM, title ? title : "");
}

// ---- the configuration items ----

void cmEditDevice(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) {
    // r must not be used after the question below; the handle is the way back to the record.
    const drivercore::RecordHandle h = sornTable().handle(&r);
    const int readFirst = fw::ConfirmLanguageID(fw::DllParentPanel, kWordReadFirst);
    DeviceConfig *again = sornTable().resolve(h); // the question ran an event loop
    if (!again)
      return;
    // Answering no skips the read and opens the panel with the values the record already holds.
    if (readFirst) {
      int result = 0;
      again = readReported(*again, &result);
      // A failed read opens no panel, and readReported has already shown the error. The null test
      // comes first because a record that is gone can't be displayed whatever the result.
      if (!again || result < 0)
        return;
    }
    configDisplayPanel(*again);
  });
}

void cmReadDevice(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) {
    int result = 0;
    DeviceConfig *again = readReported(r, &result);
    // As in cmEditDevice, a failed read has been reported already and leaves the panel closed, so
    // the old values don't pass for freshly read ones.
    if (again && result >= 0)
      configDisplayPanel(*again);
  });
}

// A write is reported as one; a declined confirmation wrote nothing and reports nothing.
void cmWriteDevice(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) {
    // Address and type are copied before the write, so the report below needs no record and still
    // works if r is gone by then.
    const int addr = utilsGetDevAddr(r);
    const int type = cdevinfoGetDeviceID(r);
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    const int result = devSetParsData(addr);
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    // Has to come before the report: kNotWritten is not negative and would otherwise be shown as a
    // finished write and open the panel.
    if (result == kNotWritten)
      return;
    fw::cviErrorMessage(kActionWrite, type, addr, result);
    if (result >= 0)
      if (DeviceConfig *again = devGetConfigFromAddr(addr))
        configDisplayPanel(*again);
  });
}

void menuSetDefaultPars(int, int, void *, int) {
  onMenuDevice([](DeviceConfig &r) {
    const drivercore::RecordHandle h = sornTable().handle(&r);
    const int confirmed = fw::ConfirmLanguageID(r.panel(SLOT_PARENT), kWordDeliveryState);
    // Resolved before the answer is looked at, since r may be stale whichever way the question was
    // answered.
    DeviceConfig *again = sornTable().resolve(h);
    if (!again || !confirmed)
      return;
    int result = csecureCheckAuthorized(*again, kRightsAdministrator, 1, 1);
    // Resolved a second time because the authorisation check, like the question before it, may
    // have outlived the record. The rights are then read from the current record.
    if (!(again = sornTable().resolve(h)))
      return;
    // Two conditions have to hold: the check neither failed nor was cancelled, and the login has
    // all bits of kRightsAdministrator. If the mask had two bits, a login with just one of them
    // would get QXM_ERR_ACCESS_DENIED instead of the reset.
    if (result >= 0 && result != kCancelled) {
      result = (again->login.rights & kRightsAdministrator) == kRightsAdministrator
                   ? cdevinfoResetToDeliveryState(*again)
                   : QXM_ERR_ACCESS_DENIED;
    }
    // A failed or cancelled check also ends up here and is reported with its own result. Only
    // declining the first question, or losing the record, ends without a message.
    report(*again, kActionRead, result);
  });
}

} // namespace qxm::sorn
