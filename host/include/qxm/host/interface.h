#pragma once
// The interface plug-in: one shared library at a time that carries all bus traffic
// (Modbus RTU on a serial line, Modbus TCP, ...). This module loads and binds the plug-in of
// an interface type, hands it the host's callback table and wraps each of its functions.
// The bus-access layer over it is serial.h.
//
// Every wrapper answers -1 (QXM_ERR_INTERFACE_INIT) while no plug-in is open or when the
// plug-in lacks the function; otherwise it passes the plug-in's result through.
// Each call blocks its caller until the plug-in returns. The transfers (read, write, the
// device list, a device's description) run through the UI layer's runBlocking: with a window
// the plug-in works on another thread meanwhile and the window keeps painting and ticking;
// what the plug-in asks of the host runs on the UI thread. One call at a time: a call made
// while another is on the line (from a timer tick during the wait) answers -52
// (QXM_ERR_BUS_BLOCKED) and never reaches the plug-in; loading and closing do nothing then.
#include <qxm/host/hook.h>
#include "qxm/abi/errors.h"
#include "qxm/abi/interface.h"
#include "qxm/abi/params.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace qxm::host {

// The interface type in use (0 at start): set by InterfaceInit and the interface menu.
extern int InterfaceType;
// The panel handed to the plug-in at the last load.
extern int InterfaceParentPanel;

// What the interface layer needs of the menus, the panels and the settings files. An empty
// slot answers 0 (panel and menu handles, the menu install), nullptr (no settings record),
// QXM_ERR_SOFTWARE (saving settings) or does nothing. Help topics (slot 6) go to the help
// module.
struct InterfaceHooks {
  Hook<int()> mainPanel;                                                // InterfaceImports slot 0
  Hook<int()> menuBar;                                                  // slot 1
  Hook<void *(int typeCode)> loadSettings;                              // slot 4: a malloc'ed record or nullptr
  Hook<int(int typeCode, void *record), QXM_ERR_SOFTWARE> saveSettings; // slot 5
  // The interface menu: removed, installed into menuId of menuBar (< 0 fails InterfaceInit
  // with -1), the current type marked.
  Hook<void()> removeMenu;
  Hook<int(int menuBar, int menuId)> installMenu;
  Hook<void(int type)> setMenuAttributes;
  // Translates the main menu bar again after a (re)load.
  Hook<void()> updateMenuLanguage;
};
InterfaceHooks &interfaceHooks();

// The callback table handed to the plug-in; it lives as long as the program.
const InterfaceImports *interfaceImports();

// ---- Loading ----

// Closes the plug-in in use and loads the one of `type` (a type above 3 means 0), rebuilding
// the interface menu. The result of InterfaceLoadDll; the plug-in stays loaded when it is
// >= 0 or -1/-2/-8 (the port reported an initialisation, communication or echo error).
int InterfaceInit(int type, int panel, int menuBar, int menuId, int openArg);
// Loads and binds the plug-in of `type` and opens it: the result of interfaceOpen, or
// -20 (type outside 0..3), -21 (file missing, not loadable, an export missing), -27
// (existence unknown: too many files open). On every failure, and when interfaceOpen answers
// anything but >= 0, -1, -2 or -8, no plug-in is left loaded.
int InterfaceLoadDll(int type, int panel, const void *reserved, int openArg);
// interfaceClose, then the library is released. Does nothing without a plug-in.
void InterfaceCloseDll();
// interfaceClose without releasing the library.
void InterfaceClose();
// RS-232: InterfaceClose; other interfaces: interfaceCloseDevice for each device on the bus.
// -1 without a plug-in, else 0.
int InterfaceCloseServers();
// 1 while a plug-in is loaded and bound.
int InterfaceIsLoaded();
// The file name of the loaded plug-in ("" when none).
const char *InterfaceFileName();

// ---- Wrappers ----

// A device's registers (comType 0, count registers) or coils (comType 5, count bits).
int InterfaceRead(int addr, int comType, int regAddr, int count, char *buffer);
int InterfaceWrite(int addr, int comType, int regAddr, int count, char *buffer);
// addr 0: every device on the bus; a full address: that device (Count 0: none). Count is
// 0 when the plug-in wrote none and never above QXM_SLAVE_ID_MAX.
int InterfaceSlaveIDs(int addr, SlaveIDRecord *record);
// A slave-ID record for InterfaceSlaveIDs: its count and both lists zero, so that nothing the
// plug-in leaves unwritten passes for a device. The plug-in's own area behind them, half the
// record, is not cleared: the host neither reads nor writes it.
std::unique_ptr<SlaveIDRecord> newSlaveIDRecord();
int InterfaceSlavesFound(int n);
// Writes the interface type and, when record is not nullptr, the plug-in's settings record.
int InterfaceGetSettings(int *type, void *record);
// Hands the plug-in a new settings record; addr is not passed on.
int InterfaceSetSettings(int addr, void *record);
// Plain bus addresses.
int InterfaceChangeAddr(int newAddr, int oldAddr);
int InterfaceRemoveDevice(int fullAddr);
int InterfaceCloseDevice(int addr);
int InterfaceAddDevice(int deviceId, int deviceAddr, int uniqueId, char *text);
// interfaceClearDeviceList, then the device table is emptied; 0, or -1 (table kept).
int InterfaceClearDeviceList();
// A text of the plug-in (kind QXM_SERVER_TEXT_DESCRIPTION or QXM_SERVER_TEXT_HOST_NAME) into
// text, cut to size - 1 bytes and always terminated; "" when the plug-in has none.
void InterfaceGetServerHostName(int addr, int kind, char *text, std::size_t size);
// Opens the plug-in's settings dialog in the current language; does nothing when the plug-in
// has no interfaceChangeLanguage.
void InterfaceNewSettings();
// Passes the current language on to the plug-in (when it takes languages).
void InterfaceRefreshPanels();
// Compares the plug-in's list of the devices on the bus with `expected`: 1 when the found
// list holds at least expected->Count entries and the first ones equal the expected in bus
// address and type code, 0 when they differ (or expected is empty), < 0 the plug-in's error.
int InterfaceCheckIDs(const SlaveIDRecord *expected);

// ---- Descriptions of the settings records (type codes 256 and 512) ----

// The DeviceInfo of a type code's settings record; nullptr for other codes. The caller may
// change ParSets.
DeviceInfo *InterfaceGetDeviceInfo(int typeCode);
// Its element list with the entry count in *count; nullptr (and *count untouched) for
// other codes.
ParInfo *InterfaceGetParsInfo(int typeCode, int paramType, int *count);
// The settings records have no enumeration lists: nullptr.
EnumInfo *InterfaceGetEnumInfo();
// Any counts read from a settings file are accepted: 0.
int InterfaceSetDeviceInfo(int typeCode, int paramType, int parSets, int parameters, float version);

// Connects the device table (bus.h) to this layer: interface type, device removal and
// address change. InterfaceLoadDll does it; start-up and tests may call it at any time.
void interfaceConnectBusHooks();

} // namespace qxm::host
