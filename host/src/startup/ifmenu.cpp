// The interface submenu under Options.
#include "qxm/host/ifmenu.h"

#include "qxm/host/bus.h"
#include "qxm/host/checksystem.h"
#include "qxm/host/driver.h"
#include "qxm/host/err.h"
#include "qxm/host/err_panel.h"
#include "qxm/host/interface.h"
#include "qxm/host/menu.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/sprach.h"
#include "qxm/host/startup.h"

#include <qxm/abi/interface.h>
#include <qxm/abi/typecodes.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdint>

namespace qxm::host {

int M_OPT_INT = -1, M_OPT_INT_MENU = -1, M_OPT_INT_SET = -1, M_OPT_INT_CLOSE = -1;
int M_OPT_INT_TYPE[4] = {-1, -1, -1, -1};

namespace {

// "The new settings close the device list and the open pages ..."
constexpr int kWordCloseSystemForSettings = LW(1240);

int storedMenuBar = -1;
int storedParentMenu = -1;

struct TypeItem {
  const char *label;
  const char *constant;
  MenuCallbackPtr callback;
};
constexpr TypeItem kTypeItems[4] = {{"RS232/RS485", "RS232", m_IntRS232},
                                    {"TCP-IP", "TCP", m_IntTCP},
                                    {"USB (KIV)", "USB", m_IntUSB},
                                    {"USB (SORNX)", "USB", m_IntUSBHID}};

bool exists(int code) { return FileExist(driverFilePath(code)) > 0; }
bool interfaceExists(int type) { return DeviceDllExists(InterfaceTypeCode(type)) > 0; }
bool singleFamily(int type) { return InstalledDevicesCount == 1 && SingleInstalledDeviceType == type; }

bool offered(int type) {
  if (!interfaceExists(type))
    return false;
  const bool sornOnly = singleFamily(QXM_TYPE_SORNS), jaspOnly = singleFamily(QXM_TYPE_JASP);
  switch (type) {
  case QXM_IF_RS232: return true;
  case QXM_IF_TCP: return !sornOnly && !jaspOnly;
  case QXM_IF_USB: return exists(QXM_TYPE_KIV) && !sornOnly && !jaspOnly;
  default: return exists(QXM_TYPE_SORNS) && !jaspOnly;
  }
}

int item(int menu, const char *label, const char *constant, MenuCallbackPtr callback, int *id) {
  const int rc = NewMenuItem(storedMenuBar, menu, label, -1, 0, callback, nullptr);
  if (rc < 0)
    return rc;
  *id = rc;
  SetMenuBarAttribute(storedMenuBar, rc, ATTR_CONSTANT_NAME, constant);
  return rc;
}

} // namespace

int InstallInterfaceMenu(int menuBar, int menuId) {
  storedMenuBar = menuBar;
  storedParentMenu = menuId;
  int rc = item(menuId, "Schnittstelle", "INT", nullptr, &M_OPT_INT);
  if (rc < 0)
    return rc;
  rc = NewSubMenu(menuBar, M_OPT_INT);
  if (rc < 0)
    return rc;
  M_OPT_INT_MENU = rc;
  if ((rc = item(M_OPT_INT_MENU, "Einstellungen", "SET", m_IntSet, &M_OPT_INT_SET)) < 0)
    return rc;
  if ((rc = item(M_OPT_INT_MENU, "schliessen", "CLOSE", m_IntClose, &M_OPT_INT_CLOSE)) < 0)
    return rc;
  if ((rc = InsertSeparator(menuBar, M_OPT_INT_MENU, -1)) < 0)
    return rc;
  for (int type = 0; type < 4; ++type) {
    if (!offered(type))
      continue;
    if ((rc = item(M_OPT_INT_MENU, kTypeItems[type].label, kTypeItems[type].constant, kTypeItems[type].callback,
                   &M_OPT_INT_TYPE[type])) < 0)
      return rc;
    if (type == QXM_IF_RS232)
      SetMenuBarAttribute(menuBar, rc, ATTR_CHECKED, 1);
  }
  SetInterfaceMenuAttributes();
  return rc;
}

void RemoveInterfaceMenu() {
  if (M_OPT_INT_MENU > 0 && M_OPT_INT > 0) {
    EmptyMenu(storedMenuBar, M_OPT_INT_MENU);
    DiscardMenuItem(storedMenuBar, M_OPT_INT);
  }
  // Every id goes: a later check or dim must never reach an item another menu now uses.
  M_OPT_INT = M_OPT_INT_MENU = M_OPT_INT_SET = M_OPT_INT_CLOSE = -1;
  for (int &id : M_OPT_INT_TYPE)
    id = -1;
}

void SetMenuChecked(int item, int checked) {
  if (item > 0)
    SetMenuBarAttribute(storedMenuBar, item, ATTR_CHECKED, checked);
}

void SetInterfaceMenuAttributes() {
  if (singleFamily(QXM_TYPE_JASP))
    InterfaceType = QXM_IF_RS232;
  if (InterfaceType < 0 || InterfaceType > 3)
    return;
  for (int type = 0; type < 4; ++type)
    SetMenuChecked(M_OPT_INT_TYPE[type], type == InterfaceType);
  if (M_OPT_INT_SET > 0)
    SetMenuBarAttribute(storedMenuBar, M_OPT_INT_SET, ATTR_DIMMED, InterfaceType >= QXM_IF_USB ? 1 : 0);
}

void ifmenuChoose(int type) {
  InterfaceType = type;
  if (type == QXM_IF_TCP)
    menuCloseDeviceSystem();
  const int r = InterfaceInit(type, InterfaceParentPanel, storedMenuBar, storedParentMenu, 0);
  if (r < 0) {
    ShowError(r);
  } else {
    SetInterfaceMenuAttributes();
    if (systemBusInfo.count > 0) {
      const int rc = CheckSystem();
      if (rc < 0)
        ShowError(rc);
    }
  }
  if (type == QXM_IF_RS232 || type == QXM_IF_TCP)
    InterfaceNewSettings();
}

namespace {

// Whether a device's pages are open inside the main window (their edits would go with the
// device system): a shown panel in the picture panel, where every driver puts its pages, other
// than the error panel.
bool devicePagesOpen() {
  const qxui::Panel *p = qxui::findPanel(panelBitmap);
  if (!p)
    return false;
  for (int child : p->children)
    if (const qxui::Panel *c = qxui::findPanel(child); c && c->visible && child != errPanel())
      return true;
  return false;
}

} // namespace

// The TCP settings name the devices' addresses: new settings close the device system. Cancel,
// or OK with the same settings, leaves the tree and the open pages as they are; before open
// pages are closed the user is asked, and No puts the old settings back.
void m_IntSet(int, int, void *, int) {
  if (InterfaceType != QXM_IF_TCP) {
    InterfaceNewSettings();
    return;
  }
  std::array<std::uint8_t, QXM_TCP_SETTINGS_BYTES> before{}, after{};
  int type = 0;
  if (InterfaceGetSettings(&type, before.data()) < 0) {
    menuCloseDeviceSystem();
    InterfaceNewSettings();
    return;
  }
  InterfaceNewSettings();
  if (InterfaceGetSettings(&type, after.data()) < 0 || before == after)
    return;
  if (devicePagesOpen() && ConfirmPopup(sprachGetWord(LW(62)), sprachGetWord(kWordCloseSystemForSettings)) != 1) {
    InterfaceSetSettings(0, before.data());
    return;
  }
  menuCloseDeviceSystem();
}
void m_IntClose(int, int, void *, int) { InterfaceCloseServers(); }
void m_IntRS232(int, int, void *, int) { ifmenuChoose(QXM_IF_RS232); }
void m_IntTCP(int, int, void *, int) { ifmenuChoose(QXM_IF_TCP); }
void m_IntUSB(int, int, void *, int) { ifmenuChoose(QXM_IF_USB); }
void m_IntUSBHID(int, int, void *, int) { ifmenuChoose(QXM_IF_USB_HID); }

} // namespace qxm::host
