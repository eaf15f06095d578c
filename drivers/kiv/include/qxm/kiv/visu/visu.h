#pragma once
// The visualisation entry points the Kiv core calls.
#include <qxm/abi/params.h>
#include <qxm/drivercore/history.h>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace qxm::kiv {

struct DeviceConfig;

// The page's history (null for a code without a page).
drivercore::History *visuHistory(DeviceConfig *record, int page);

// Every page's reading appends through here: room for one more sample of the page, its
// header written (stamp now, system word, page part), the rest zero. 0 and the sample; -28
// when the history cannot grow (the recorded samples stay as they are; the caller stops its
// timer and reports it).
int visuAppendSample(DeviceConfig *record, int page, char **sample);
// One more sample between progress reports 8 and 9: fill writes its page part after the
// header; the host gets the new count while the page's panel is the active one. 0, or -28 with
// the page stopped (what was recorded stays). The record is looked up again after the host was
// told (*record null when it went meanwhile).
int visuAppendFilled(DeviceConfig **record, int page, const std::function<void(char *)> &fill);
// A reading appended as every page does it: progress report 8, room for the sample (none: the
// page stops, -28), `bytes` of the image copied to byte `at` of the new sample, the new count
// told the host while the page's panel is the active one, progress report 9. 0 with *sample,
// or the error. The record is looked up again after the host was told (*record null when it
// went meanwhile).
int visuAppendReading(DeviceConfig **record, int page, const void *image, std::size_t at, std::size_t bytes,
                      char **sample);

// Panels to -1; with the discard-on-hide flag clear every landed page's panel is built (the
// first failing builder ends it: -1, the earlier panels kept). The histories are kept (a
// notebook rebuild comes through here).
int visuInit(DeviceConfig *record);
// Every page's panel discarded; the histories stay until the record itself goes.
// Closes every visualisation page; false when the record went meanwhile (a page's close may
// ask for a login, whose event loop may remove the device): the record must not be used then.
bool visuClose(DeviceConfig *record);
// The visualisation slots of the record to -1 without discarding anything.
void visuResetPanels(DeviceConfig *record);
// Shows the page (its panel built on demand) and tells the host; the host's answer.
int visuDisplayPanel(DeviceConfig *record, int page);
void visuHidePanel(DeviceConfig *record, int page);
// With a buffer, first the load of the announced samples; then the page shows the sample at
// start (-1 the newest); page -1: every page, nothing loaded.
void visuSetParsToPanel(DeviceConfig *record, char *buffer, int start, int page);
void visuSetParsToBuffer(DeviceConfig *record, char *buffer, int page);
ParInfo *visuGetParamInfo(DeviceConfig *record, int *count, int page);
int visuGetValueNumbers(DeviceConfig *record, int page);
int visuGetNumSamples(DeviceConfig *record, int page);
void visuSetAnzahl(DeviceConfig *record, int page, int count);
// The page's parameter-info count; 0 for a code without a landed page.
int visuGetParamAnzahl(int page);
// Loads the samples announced for the page from a host buffer: the count loaded (0: nothing,
// for a page without an announcement, a code without a page or a null buffer).
int visuGetParsFromBuffer(DeviceConfig *record, const char *buffer, int page);
// The value count of a page's samples (the count a file of the page must name); -1 for a
// page the driver does not have.
int visuPageValueCount(int page);
// Keeps a file's sample count for the page until its samples arrive.
void visuAnnounceSamples(DeviceConfig *record, int page, int count);
void visuUpdateTitle(DeviceConfig *record);
void visuUpdateLanguage(DeviceConfig *record);
// The active panel; only when it is one of this record's pages the record becomes the current
// one and the host is told the page.
int visuGetActivePanel(DeviceConfig *record);
// The page code of a panel of the record (1-9, 12), 0 for any other panel.
int visuGetParTypeFromPanel(const DeviceConfig *record, int panel);
// A page about to show a sample whose system word (network form | flags << 8) may differ from
// the form its controls were laid out for: 1 unchanged, 0 re-laid for the sample's form. The
// record is never written.
int visuNotSameSystem(DeviceConfig *record, int page, std::uint32_t systemWord);
// What the page's controls were laid out for last (-1: never).
int visuLaidForm(const DeviceConfig *record, int page);
int visuAsyncDataCallback(int DeviceID, int page, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer,
                          int ErrCode);
void vmeasVisibleControls(DeviceConfig *record);
void vminmaxVisibleControls(DeviceConfig *record);

} // namespace qxm::kiv

namespace qxm::kiv {
// The list the last page's parameter info was built in.
ParInfo *visuParam1List();
} // namespace qxm::kiv
