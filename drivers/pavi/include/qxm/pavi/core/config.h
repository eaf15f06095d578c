#pragma once
// Reading, writing and showing a Pavi record's parameter set.
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/core/pavi.h"

namespace qxm::pavi {

// Register routines: callers pass the protocol address + 1; holding registers.
int configReadData(int DeviceID, int DeviceAddr, int Register, int Count, void *Buffer);
int configWriteData(int DeviceID, int DeviceAddr, int Register, int Count, void *Buffer);

// Registers of the parameter block read and written for the record's firmware.
int configReadCount(const DeviceConfig *record);
int configWriteCount(const DeviceConfig *record);

void configSetDefaultPars(DeviceConfig *record, int withIdentity);
void configSetActualTimeStamp(DeviceConfig *record);
int configIsReaded(const DeviceConfig *record);

// Pages -> record, then record -> image when image is not null.
void configGetParsFromPanel(DeviceConfig *record, PaviParameterImage *image);
// image (validBytes of it) -> record when image is not null, then record -> pages.
void configSetParsToPanel(DeviceConfig *record, const void *image, int validBytes = kImageBytes);
// A set read or loaded keeps its settling time and its input ranges (SettlingCheck::KeepStored).
void configCheckLimits(DeviceConfig *record, SettlingCheck settling = SettlingCheck::RaiseToMinimum);

int configReadParsFromDevice(DeviceConfig *record);
int configWriteParsToDevice(DeviceConfig *record);
int configWriteDeliveryStateToDevice(DeviceConfig *record);

// The notebook.
int configInit(DeviceConfig *record, int parentPanel);
// configInit without the frame, its pages and the table popup: the record and its defaults.
// The pages wait until something first needs them (configBuildPages): the notebook shown or
// a printout; until then the record is the set a write or a save takes.
int configInitRecord(DeviceConfig *record, int parentPanel);
// Whether the record is waiting for its pages; building them now (0 when they are built
// already, else configInit's result).
bool configPagesPending(const DeviceConfig *record);
int configBuildPages(DeviceConfig *record);
void configClose(DeviceConfig *record, int flag);
void configDisplayPanel(DeviceConfig *record);
void configUpdateLanguage(DeviceConfig *record);
void configUpdateTitle(DeviceConfig *record);
void configSetDeviceTab(DeviceConfig *record);
void configDisplayNextPanel(DeviceConfig *record);

} // namespace qxm::pavi
