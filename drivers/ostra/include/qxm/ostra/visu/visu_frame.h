#pragma once
// What every Ostra visualisation page plugs into: the table of page descriptors, the sample
// histories and their append protocol and the asynchronous reading path. The control-callback
// flow (START, STOP, CLOSE, slide, timer tick, deferred restart, the running state, ending a
// simulation) is the shared frame's (drivers/shared/visu_frame), driven by these descriptors.
// A page adds its row and its functions.
#include "qxm/ostra/visu/visu.h"

#include <qxm/drivercore/page_functions.h>
#include <qxm/visu_frame/frame.h>

#include <cstddef>
#include <span>
#include <string>

namespace qxm::ostra {

using VisuFunctions = drivercore::VisuPageFunctions<DeviceConfig>;

// A block a page reads: request address (register - 1), registers, byte offset in the image.
struct VisuBlock {
  int addr;
  int count;
  int offset;
};

// The controls every page has; pointers to the panel's control-id globals.
struct VisuControls {
  int *start = nullptr, *stop = nullptr, *close = nullptr, *slide = nullptr, *led = nullptr, *timer = nullptr;
  int *simu = nullptr; // the simulation switch of the pages that simulate outputs
};

// A control of a page with its help page.
struct VisuHelp {
  int *control;
  int helpId;
};

struct VisuPage {
  int type = 0;
  int recordBytes = 0;
  int parInfoCount = 0;
  const ParInfo *parInfo = nullptr;
  int mainPanel = -1; // PanelId of the page's panel
  std::array<int, 4> tabPanels{-1, -1, -1, -1};
  double interval = 0;
  VisuControls ctl;
  const VisuFunctions *fn = nullptr; // null: the page has not landed ("no page")
  // START may answer -30 (configuration changed): retried once by a deferred start.
  bool deferredStart = false;
  // "\r\nAnzahl = %d" after every tick.
  bool debugCount = false;
  // The host is told the page on a click (not on the mean interval tab).
  bool notify = true;
  std::span<const VisuBlock> blocks; // the asynchronous path's requests
  std::span<const VisuHelp> help;    // the controls with a help page
  // Page-specific hooks, all optional: a commit of another control; extra work before the
  // stopped state on STOP or a read error (meters); the completion of a sample just appended.
  int (*commit)(DeviceConfig &, int panel, int control) = nullptr;
  void (*stop)(DeviceConfig &) = nullptr;
  void (*complete)(DeviceConfig &, char *sample) = nullptr;
  // After a sample just appended has been shown (on both reading paths).
  void (*shown)(DeviceConfig &) = nullptr;
  // The page's simulation switched off (its mode word 0, its I/O bits cleared, written),
  // when the visualisation closes while the simulation runs; null: simuMode's off, else the
  // frame's own.
  int (*closeSimulation)(DeviceConfig &) = nullptr;
  // A page that forces outputs: a left click chooses the output (setInput); simuMode switches
  // the simulation on for it or off (STOP or CLOSE with SIMU on switch it off first).
  void (*setInput)(DeviceConfig &, int control) = nullptr;
  int (*simuMode)(DeviceConfig &, int on) = nullptr;
  // The page's own name, for the check that an event comes from the record's panel.
  const char *name = nullptr;
};

// The part of its row every landed page fills: its parameter list, reading interval, controls,
// the asynchronous path's requests, the controls with a help page, the completion of a sample
// and its functions. A page sets its further hooks on the row itself.
void visuLandPage(VisuPage &row, const ParInfo *parInfo, double interval, const VisuControls &ctl,
                  std::span<const VisuBlock> blocks, std::span<const VisuHelp> help,
                  void (*complete)(DeviceConfig &, char *sample), const VisuFunctions *fn);

// The row of a page type; null for 7 and outside 1-14. Mutable so that a page issue adds
// its functions in one place (and tests can stand a page in).
VisuPage *visuPageRow(int type);
// The landed page of a type, else null.
const VisuPage *visuPageOf(int type);

// The history of a page type (made with the page's record size on first use); null without a
// row.
drivercore::History *visuHistory(DeviceConfig &r, int type);
// Sample index -> the sample (null outside). Pages keep indexes across calls that can show a
// popup, never these pointers.
char *visuSample(DeviceConfig &r, int type, int index);

// The append protocol: the sample (image behind the time stamp) joins the history, the time
// stamp is set, the count is announced when the page's panel is active; when no room can be had
// the page stops and its history is dropped. Then the page completes the sample and shows the
// newest one. The new sample's index, or -1 when it was dropped.
int visuAppendSample(DeviceConfig &r, int type, const void *image, std::size_t imageBytes);

// UTC seconds since 1970 into the sample's first word.
void visuDeviceInfo(char *sample);

// The page's main panel when built, else -1.
int visuPanel(const DeviceConfig &r, int type);
// Running (timer on, START dimmed, STOP not) or stopped.
void visuSetRunning(DeviceConfig &r, const VisuPage &page, bool running);
bool visuIsRunning(const DeviceConfig &r, const VisuPage &page);

// Ends a running simulation of a page (its panel built and its SIMU switch on): mode word 0
// and no I/O bits written, SIMU off; the switch-off passes the access gate (simulation right)
// as this driver's frame description says. 0 when nothing ran.
int visuCloseSimulation(DeviceConfig &r, int type);
// The gate of switching a simulation off, as this driver's frame description says; *r is
// looked up again after the login's modal loop (null when the record went).
int visuSwitchOffGate(DeviceConfig *&r);

// The control callback of every page panel: the shared frame's flow over the page's row.
int visuControlCallback(const VisuPage &page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2);
// The same for the landed page of a type; 0 when the type has no page.
int visuPageCallback(int type, int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The deferred restart: data names the record by its handle and the page type.
void visuDeferredStart(void *data);
// This driver's description for the shared frame (the tests run the frame's cases over it).
const visuframe::FrameDriver<DeviceConfig> &visuFrameDriver();
// The frame's discard of a page's panel: host window closed when asked, timer off, panel
// discarded, handle -1 (the history stays).
void visuDiscardPage(DeviceConfig &r, int type, int closeHostWindow);
// The frame's append (action 8, room, image, stamp, count announced, action 9): the sample, or
// null without room.
char *visuFrameAppend(DeviceConfig &r, int type, drivercore::History &h, const void *image, std::size_t imageBytes);
// The help of a page's control: its page's help id through the framework (1: taken as help).
int visuHelp(const VisuPage &page, int event, int eventData1, int eventData2, int control);
// Runs a timer tick of a page as its TIMER would (the frame's tick flow).
int visuTick(DeviceConfig &r, const VisuPage &page);

// The asynchronous path, built from the page's block list.
inline constexpr unsigned kAsyncPending = visuframe::kAsyncPending;
inline constexpr unsigned kAsyncError = visuframe::kAsyncError;
int visuGetValuesAsync(DeviceConfig &r, int type);
int visuAsyncDataCallback(int DeviceID, int type, int DeviceAddr, int ComType, int Addr, int Anzahl, char *Buffer,
                          int ErrCode);

// The layout check of the buffer table: one report per row whose block size differs.
struct VisuBufferRow {
  const char *name;
  int type;
  int imageBytes;
};
std::span<const VisuBufferRow> visuBufferTable();
int visuVerifyBufferTable(const DeviceConfig &r, std::span<const VisuBufferRow> rows);

// param1List: where visuGetParamInfo copies a page's entries.
ParInfo *visuParamList();
int visuGetParTypeFromPanel(const DeviceConfig &r, int panel);

// What the shared host exchange reads of the page table (the frame description's host
// fields): a landed page's history and sample description, the count announced for the next
// load (used up by taking it; -1: none for this page type), the tab panels a page holds.
drivercore::History *visuPageHistory(DeviceConfig &r, int type);
const ParInfo *visuPageParInfo(int type, int *count);
int visuTakeAnnounced(DeviceConfig &r, int type);
std::array<int, visuframe::kPartPanels> visuTabPanels(const DeviceConfig &r, int type);

// ---- shared value routines ----
// The register of a quantity's value: > 0, 0 (no such group) or -1 (read elsewhere / none).
int vvaluesGetModbusAddr(int code);
int vvaluesGetTHDModbusAddr(int index);
int vvaluesGetTHDMaxModbusAddr(int index);
// n floats of the quantity (n >= 500 cut to 499), widened; a code without a register answers
// -20 without a request.
int vvaluesReadFloatValue(DeviceConfig &r, int code, int n, double *values);
// The readers of groups 7 and 8: the meters page's (a null reader answers -19).
struct VisuMeterReaders {
  int (*intValues)(DeviceConfig &, int index, int n, double *values) = nullptr;
  int (*extValues)(DeviceConfig &, int index, int n, double *values) = nullptr;
};
VisuMeterReaders &visuMeterReaders();
int vvaluesReadValues(DeviceConfig &r, int code, int n, double *values);
int vvaluesReadSingleValue(DeviceConfig &r, int code, double *value, short *unitCode);

// The simulation word (registers 1700-1702) in r.visu.simuWord.
int vsimumodeReadMode(DeviceConfig &r);
void vsimumodeGetDataFromBuffer(DeviceConfig &r, const std::uint16_t *words);
int vsimumodeWriteMode(DeviceConfig &r, int extra);
int vsimumodeBitPos(const DeviceConfig &r, int position);

// The four operating-hours counters (registers 1650-1657) into 16 bytes at destination.
int vhoursReadValues(DeviceConfig &r, void *destination);
// Signed seconds as hours, minutes, seconds (integer division).
void vhoursSplit(std::int32_t seconds, int *hours, int *minutes, int *secs);
void vhoursOperationTimeToControl(int panel, std::int32_t seconds, int hourCtrl, int minuteCtrl, int secondCtrl);

// ---- free-values page ----
inline constexpr int kFloatValues = 60;
struct FloatSample {
  std::uint32_t stamp;
  float values[kFloatValues];
  std::uint16_t units[kFloatValues];
  std::uint16_t codes[kFloatValues];
  std::uint16_t means[12];
};
static_assert(sizeof(FloatSample) == 508);
// Fills the page's row of the page table.
void vfloatAddPage(VisuPage &row);
int vreg16GetUnitCode(const DeviceConfig &r, int code);
int vfloatGetValues(DeviceConfig &r);
void vfloatVisuToPanel(DeviceConfig &r, int index);

} // namespace qxm::ostra

namespace qxm::ostra {

// ---- meters page ----
// One reading of the meters page with the configuration it was taken with.
struct MetersSample {
  std::uint32_t time;
  std::uint32_t freeHt[7]; // registers 1540-1553
  std::uint32_t freeLt[7]; // 1554-1567
  std::uint16_t freeExponent[7];
  std::uint16_t reserved;
  std::uint32_t internal[24]; // 1580-1627, internal-meter order
  std::uint16_t internalExponent;
  std::uint16_t tariff; // 0 high tariff
  std::uint32_t hours[4];
  // Configuration part, filled after each reading.
  std::uint16_t tariffMask; // bit p: the digital input at position p switches tariffs
  std::uint16_t freeUnit[7];
  std::uint16_t internalVisible;
  std::uint16_t freeVisible;
  std::uint8_t counterSource[4];
  std::uint32_t setInternal;
  std::uint32_t resetInternal;
  std::uint32_t setFree;
  std::uint32_t resetFree;
  std::uint32_t resetHours;
};
static_assert(sizeof(MetersSample) == 236);
static_assert(offsetof(MetersSample, internal) == 76 && offsetof(MetersSample, hours) == 176 &&
              offsetof(MetersSample, setInternal) == 216);

void vmetersAddPage(VisuPage &row);
int vmetersGetValues(DeviceConfig &r);
void vmetersVisuToPanel(DeviceConfig &r, int index);
void vmetersVisibleControls(DeviceConfig &r, int index);
std::uint16_t vmetersGetIntVisibleMask(const DeviceConfig &r);
std::uint16_t vmetersGetFreeVisibleMask(const DeviceConfig &r);
// Reads for other pages: count meters from index (internal 0-23, free 0-13: 7-13 the low
// tariffs) as count x 10^exponent; -20 without a read when they run past the meters.
int vmeterReadMeterIntValues(DeviceConfig &r, int index, int count, double *values);
int vmeterReadMeterExtValues(DeviceConfig &r, int index, int count, double *values);
// Set, reset and tariff, each behind the access gate with the meters right: not negative
// done, 1 the login was cancelled, -46 the right is missing, else the error.
int vmetersValuesToDevice(DeviceConfig &r);
int vmetersResetValues(DeviceConfig &r);
int vmetersChangeTariff(DeviceConfig &r);
// The boxes of the tab pages as masks and back.
void vmetersGetSet(const DeviceConfig &r, std::uint32_t *setInternal, std::uint32_t *setFree);
void vmetersGetReset(const DeviceConfig &r, std::uint32_t *resetInternal, std::uint32_t *resetFree,
                     std::uint32_t *resetHours);
void vmetersSetSet(DeviceConfig &r, std::uint32_t setInternal, std::uint32_t setFree);
void vmetersSetReset(DeviceConfig &r, std::uint32_t resetInternal, std::uint32_t resetFree, std::uint32_t resetHours);
bool vmetersIsSetResetControl(const DeviceConfig &r, int panel, int control);
void vmetersCheckSelectAllReset(DeviceConfig &r, int panel, int control);
void vmetersCheckSelectAllSet(DeviceConfig &r, int panel, int control);
void vmetersCheckControl(DeviceConfig &r, int panel, int control);
// A meter value field got (or lost) the keyboard focus: the readings leave the field holding
// it be.
void vmetersNoteFocus(DeviceConfig &r, int panel, int control, bool got);

// The operating-hours tab page: the four counters of a sample and the sources of counters
// 1-3; the heading's language word.
void vhoursVisuToPanel(DeviceConfig &r, const MetersSample &sample);
void vhoursUpdateLanguage(DeviceConfig &r);

// ---- what every page's own functions share (visu_pages.cpp) ----
// Discards the page's panel (its tab pages go with it) and clears its handles; the host's
// window is closed first when asked.
void visuClosePage(DeviceConfig &r, const VisuPage &page, int closeHostWindow);
void visuHidePage(const DeviceConfig &r, const VisuPage &page);
// The panel title: the device description and the page's word.
void visuUpdatePageTitle(DeviceConfig &r, const VisuPage &page, int word);
// The text of a unit code; a base unit the catalogue does not know (a foreign file) shows as
// code 1.
std::string visuUnitText(int unit);

} // namespace qxm::ostra
