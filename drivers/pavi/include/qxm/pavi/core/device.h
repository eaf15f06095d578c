#pragma once
// The Pavi driver's back-end table and the back ends other modules call.
#include "qxm/pavi/core/pavi.h"

#include <qxm/framework/backend.h>

namespace qxm::pavi {

const framework::DriverBackend &pavisBackend();

int devInit(int ParentPanel, int MenuId, const DeviceImports *pDeviceImports);
void devClose();
int devNewDevice(int DeviceID, int DeviceAddr, int DeviceVersion, char *deviceDescription);
int devRemoveDevice(int DeviceAddr);
void devSetDeviceAddr(int Addr);
// Confirmed writes: 1 when the user declined, -20 for an address no record carries.
int devSetParsData(int DeviceAddr);
int devSetDeliveryState(int DeviceAddr);
int devChangeAddr(int NewDeviceAddr, int OldDeviceAddr, int interfaceIndex);
ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version);
int devGetPanelDeviceAddr(int panel);
int SettingTimeTest(char *text, int size);

// The record a panel of the driver belongs to (its callback data), or null.
DeviceConfig *GetCallbackData(int panel);
// The record a callback of that panel acts on: null on a discard event (the panel is going)
// and for a panel without its record.
DeviceConfig *callbackRecord(int panel, int event);
// An operation's result on the record's device told to the host (which shows an error's message).
void reportResult(const DeviceConfig *record, int action, int result);

} // namespace qxm::pavi
