#pragma once
// The visualisation of a Sorn device: what the device core calls.
#include <qxm/abi/params.h>

namespace qxm::sorn {

struct DeviceConfig;

void visuInit(DeviceConfig &r);
void visuClose(DeviceConfig &r);
void visuResetPanels(DeviceConfig &r);
void visuDisplayPanel(DeviceConfig &r, int page);
void visuHidePanel(DeviceConfig &r, int page);
void visuSetParsToPanel(DeviceConfig &r, char *Buffer, int start, int page);
void visuSetParsToBuffer(DeviceConfig &r, char *Buffer, int page);
// The page's sample record described into list; *Anzahl its entries (0 for no page).
ParInfo *visuGetParamInfo(DeviceConfig &r, int *Anzahl, int page, ParInfo *list, int capacity);
int visuGetNumSamples(DeviceConfig &r, int page);
// The descriptor count of a page's sample record, -1 for no page.
int visuGetParamCount(int page);
void visuSetAnzahl(DeviceConfig &r, int page, int count);
void visuUpdateLanguage(DeviceConfig &r);
void visuUpdateTitle(DeviceConfig &r);
void visuSetPanelCallbackData(DeviceConfig &r);
// The record's bus index changed: the framed visualisation pages follow its address.
void visuChangeBusIndex(DeviceConfig &r);
// The analog-output page: 1 lets the user simulate the outputs, 0 only shows them.
void vanalogEnableSimulation(DeviceConfig &r, int simulate);
// The measured-values window shows the quantities of the record's network form (panel 0:
// its own); the result of the adaptation.
int vmeasVisibleControls(DeviceConfig &r, int panel);
int visuGetActivePanel(DeviceConfig &r);
// A page's start reads the device's measurement settings into the record. Where they differ
// from what the record held (a file loaded for another network form or other transformers),
// the pages that depend on them are checked and shown again, as a change on the measurement
// page does, so the notebook shows what a write will send. The read's result.
int visuReadMeasurement(DeviceConfig &r);

} // namespace qxm::sorn

namespace qxm::sorn {
// The host's asynchronous answer for a page of the record at DeviceAddr (dormant while the
// host binds no asynchronous slot); an unknown address acts on nothing.
int visuAsyncDataCallback(int DeviceID, int page, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer,
                          int ErrCode);
} // namespace qxm::sorn
