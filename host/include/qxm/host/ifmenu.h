#pragma once
// The interface submenu under Options: the plug-in's settings, closing its connections and
// one item per installed interface type.
namespace qxm::host {

extern int M_OPT_INT, M_OPT_INT_MENU, M_OPT_INT_SET, M_OPT_INT_CLOSE;
// The items of the four interface types (-1 while absent).
extern int M_OPT_INT_TYPE[4];

int InstallInterfaceMenu(int menuBar, int menuId);
void RemoveInterfaceMenu();
void SetMenuChecked(int item, int checked);
void SetInterfaceMenuAttributes();
// Choosing interface type t (0 RS-232, 1 TCP, 2 USB, 3 USB-HID).
void ifmenuChoose(int type);
void m_IntSet(int, int, void *, int);
void m_IntClose(int, int, void *, int);
void m_IntRS232(int, int, void *, int);
void m_IntTCP(int, int, void *, int);
void m_IntUSB(int, int, void *, int);
void m_IntUSBHID(int, int, void *, int);

} // namespace qxm::host
