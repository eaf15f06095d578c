// The device menu's item callbacks: each acts on the menu's device (the device its popup was
// opened for, else the selected one) at its current address.
#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/core/menu.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/visu/visu.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/core/words.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {

constexpr int kWordReadQuestion = LW(279);
constexpr int kWordDeliveryQuestion = LW(838);
// The delivery reset needs every one of the twelve rights of a login.
constexpr int kAllRights = 0x0FFF;
// What a declined confirmation or a cancelled login returns: nothing was done.
constexpr int kCancelled = 1;

using drivercore::BusyCursor;

void report(int address, int result) { fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, address, result); }

int readAndReport(DeviceConfig &r) {
  const int address = utilsGetCurrentDeviceAddr(r);
  int rc = 0;
  {
    BusyCursor busy;
    rc = configReadParsFromDevice(r);
  }
  report(address, rc);
  return rc;
}

// Runs step on the menu's device; nothing without one.
template <class Step> void onMenuDevice(Step step) {
  if (DeviceConfig *r = ostraGetMenuSelectedConfig())
    step(*r);
}

} // namespace

int cdevmenuEditDevice(DeviceConfig &record) {
  const RecordHandle h = ostraHandleOf(&record);
  const int confirmed = fw::ConfirmLanguageID(fw::DllParentPanel, kWordReadQuestion);
  DeviceConfig *r = ostraResolve(h); // the dialog ran an event loop
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  if (confirmed) {
    const int rc = readAndReport(*r);
    if (rc < 0)
      return rc;
  }
  return configDisplayPanel(*r);
}

int cdevmenuReadDevice(DeviceConfig &r) {
  const int rc = readAndReport(r);
  return rc < 0 ? rc : configDisplayPanel(r);
}

int cdevmenuWriteDevice(DeviceConfig &record) {
  const RecordHandle h = ostraHandleOf(&record);
  const int address = utilsGetCurrentDeviceAddr(record);
  int rc = 0;
  {
    BusyCursor busy;
    rc = ostraWriteParsData(address);
  }
  // Declined or no login: nothing was written, so nothing is reported or shown.
  if (rc == kCancelled)
    return rc;
  report(address, rc);
  DeviceConfig *r = ostraResolve(h);
  if (rc < 0 || !r)
    return rc;
  return configDisplayPanel(*r);
}

int cdevmenuSetDefaultPars(DeviceConfig &record) {
  const RecordHandle h = ostraHandleOf(&record);
  const int address = utilsGetCurrentDeviceAddr(record);
  if (!fw::ConfirmLanguageID(record.panels[PNL_PARENT], kWordDeliveryQuestion))
    return kCancelled;
  DeviceConfig *r = ostraResolve(h);
  if (!r)
    return QXM_ERR_BAD_PARAMETER;
  int rc = csecureCheckAuthorized(*r, kAllRights, 1, 1);
  r = ostraResolve(h); // the login popup ran an event loop
  if (rc >= 0 && rc != kCancelled) {
    if (!r)
      rc = QXM_ERR_BAD_PARAMETER;
    else if ((r->login.rights & kAllRights) != kAllRights)
      rc = QXM_ERR_ACCESS_DENIED;
    else
      rc = cdevinfoResetToDeliveryState(*r);
  }
  report(address, rc);
  return rc;
}

namespace {
int loggerCommand(int (*command)(DeviceConfig &, std::uint8_t), int mask) {
  DeviceConfig *r = ostraGetMenuSelectedConfig();
  return r ? command(*r, static_cast<std::uint8_t>(mask & 0xFF)) : QXM_ERR_BAD_PARAMETER;
}
} // namespace

int cdevmenuStartLogger(int mask) { return loggerCommand(&cloggerStartLoggers, mask); }
int cdevmenuStopLogger(int mask) { return loggerCommand(&cloggerStopLoggers, mask); }
int cdevmenuResetLogger(int mask) { return loggerCommand(&cloggerResetLoggers, mask); }

} // namespace qxm::ostra

namespace os = qxm::ostra;

void cmEditDevice(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cdevmenuEditDevice(r); });
}
void cmReadDevice(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cdevmenuReadDevice(r); });
}
void cmWriteDevice(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cdevmenuWriteDevice(r); });
}

// The visualisation and simulation items open the page of their type.
#define QXM_VISU_ITEM(name, type)                                                 \
  void name(int, int, void *, int) {                                              \
    os::onMenuDevice([](os::DeviceConfig &r) { os::visuDisplayPanel(r, type); }); \
  }
QXM_VISU_ITEM(menuMeas, 1)
QXM_VISU_ITEM(menuMinMax, 2)
QXM_VISU_ITEM(menuHarm, 3)
QXM_VISU_ITEM(menuHarmMax, 4)
QXM_VISU_ITEM(menuMeter, 5)
QXM_VISU_ITEM(menuMean, 6)
QXM_VISU_ITEM(menuDigital, 8)
QXM_VISU_ITEM(menuLogic, 9)
QXM_VISU_ITEM(menuLimit, 10)
QXM_VISU_ITEM(menuReg16, 11)
QXM_VISU_ITEM(menuRegFloat, 12)
QXM_VISU_ITEM(menuAnalog, 13)
QXM_VISU_ITEM(menuLoggerStatus, 14)
QXM_VISU_ITEM(menuSimuAnalog, 13)
QXM_VISU_ITEM(menuSimuDigital, 8)
QXM_VISU_ITEM(menuSimuLogic, 9)
#undef QXM_VISU_ITEM

// Logger masks: 1 power means, 2 means, 4 extremes, 8 meters, 64 disturbance recorder.
#define QXM_LOGGER_ITEMS(Kind)                                                        \
  void menu##Kind##PMean(int, int, void *, int) { os::cdevmenu##Kind##Logger(1); }    \
  void menu##Kind##Mean(int, int, void *, int) { os::cdevmenu##Kind##Logger(2); }     \
  void menu##Kind##MinMax(int, int, void *, int) { os::cdevmenu##Kind##Logger(4); }   \
  void menu##Kind##Meter(int, int, void *, int) { os::cdevmenu##Kind##Logger(8); }    \
  void menu##Kind##Disturb(int, int, void *, int) { os::cdevmenu##Kind##Logger(64); } \
  void menu##Kind##All(int, int, void *, int) { os::cdevmenu##Kind##Logger(79); }
QXM_LOGGER_ITEMS(Start)
QXM_LOGGER_ITEMS(Stop)
QXM_LOGGER_ITEMS(Reset)
#undef QXM_LOGGER_ITEMS

void menuSetRtc(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::configDisplayRtcPanel(r); });
}
void menuSetDevAddr1(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) {
    qxm::framework::deviceaddrDisplayPanel(os::utilsGetDeviceAddr1(r), os::devGeraeteID, 0, r.ActiveInterface);
  });
}
void menuSetDevAddr2(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) {
    qxm::framework::deviceaddrDisplayPanel(os::utilsGetDeviceAddr2(r), os::devGeraeteID, 1, r.ActiveInterface);
  });
}
void menuSetModbus1(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cmodbDisplayPanel(r, 0); });
}
void menuSetModbus2(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cmodbDisplayPanel(r, 1); });
}
void menuSetDefaultPars(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::cdevmenuSetDefaultPars(r); });
}
void menuNewPassword(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::csecureDisplayEditPwPanel(r); });
}
void menuUserRights(int, int, void *, int) {
  os::onMenuDevice([](os::DeviceConfig &r) { os::csecureDisplayUserPanel(r); });
}

// Items that only open a submenu, and two that belong to no item.
void menuLogger(int, int, void *, int) {}
void menuStart(int, int, void *, int) {}
void menuStop(int, int, void *, int) {}
void menuReset(int, int, void *, int) {}
void menuHarmQ(int, int, void *, int) {}
void menuHarmQMax(int, int, void *, int) {}
