#pragma once
// The frame every Kiv visualisation page plugs into: the page's functions as one table per
// page code, the one control-callback flow (START, STOP, CLOSE, slide, timer tick, deferred
// restart), the running and stopped states, and the steps the pages share (panel handle,
// building on demand, hiding, discarding, title, unit texts). A page module fills its table
// and registers it; the manager and the flow are written once.
#include <qxm/drivercore/record_table.h>
#include <qxm/visu/applied.h>
#include <qxm/visu_frame/exchange.h>
#include <qxm/visu_frame/frame.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qxm::kiv {

struct DeviceConfig;

// The page table and the flow are the shared frame's (drivers/shared/visu_frame).
using KivPageControls = visuframe::PageControls;
using KivPageFunctions = visuframe::PageFunctions<DeviceConfig>;

// The page functions of a page code; null for a code whose page has not landed.
const KivPageFunctions *visuFunctions(int page);
// Replaces a page's functions (a page test's own page); the previous ones.
const KivPageFunctions *visuSetFunctions(int page, const KivPageFunctions *functions);

// The page's panel handle in the record's slot table (-1 or below: none).
int visuPanelOf(const DeviceConfig *record, int page);
int &visuPanelSlot(DeviceConfig *record, int page);

// Builds the page's panel when it has none: a window of its own, hidden, the record as its
// callback data, its frame's close box taking CLOSE, stopped. The handle, or the builder's
// negative result (kept in the slot, so the next display tries again).
int visuBuildPage(DeviceConfig *record, int page);
// Host window closed when asked, timer off, panel discarded, slot -1. The history stays.
void visuDiscardPage(DeviceConfig *record, int page, int closeHostWindow);

// Running: timer enabled, START dimmed, STOP not. Stopped: the other way round.
void visuSetRunning(DeviceConfig *record, int page, bool running);
bool visuIsRunning(const DeviceConfig *record, int page);

// The control callback of every page (cmVFLOAT and the pages to come call it with their code).
int visuControlCallback(int page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2);
// The deferred restart of a page (posted by a START answering -30): the data names the record
// by its handle; a record removed in between means nothing happens.
void visuDeferredRestart(void *data);
// The host's side of the pages over this driver's description (counts, sample exchange, the
// active page).
const visuframe::Exchange<DeviceConfig> &visuExchange();

// The callback of the old harmonics panel's controls that the harmonics page does not route to
// its own: it does nothing.
int cmVHARMOLD(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// The unit text of a unit code as the pages show it: the framework's text without the blank
// that stands for "no prefix" (" Wh" -> "Wh", "k Vmin" -> "kVmin"); "" for no unit.
std::string visuUnitText(int unitCode);

// Steps several pages take alike.
// The page title: format filled with the texts of two language words (the second may be
// missing), handed to the host with the record's description; nothing when the first word has
// no text. The host's result.
int visuSetPageTitle(DeviceConfig *record, int page, int firstWord, int secondWord, const char *format);
// The same with the text of one word.
int visuSetPageTitle(DeviceConfig *record, int page, int word);
// Where this driver's page titles go: its device id, the record's address and description.
visuframe::TitlePlace visuTitlePlace(const DeviceConfig &record);
// The first steps of showing a page: its panel built when it has none (a panel built now
// prepared by fresh, and *built set), displayed, and its words set by updateLanguage, which may
// reach the host: the record is looked up again (null when it went meanwhile). The panel, or 0
// without one (then nothing is shown).
int visuOpenPage(DeviceConfig *&record, int page, void (*fresh)(DeviceConfig *), void (*updateLanguage)(DeviceConfig *),
                 bool *built = nullptr);
// The sample a page shows of the count (at least one) recorded: index, or the newest for an
// index outside them; the slide's maximum set to the newest, then its value to the one shown.
int visuSlideTo(int panel, int slide, int count, int index);
// The same over the page's own history: -1 without a sample (the slide then left as it is).
int visuSlideToSample(DeviceConfig *record, int page, int slide, int index);
// Closes the host window holding the page and hides its panel; with the discard-on-hide flag
// set the page is closed (its own close, else the panel discarded).
void visuHidePageWindow(DeviceConfig *record, int page);
// The access gate of a page's command that changes the device (a reset, the meters' set and
// tariff switch): 0 when the login holds the right (the record looked up again after the gate,
// which may show the login popup: null when it went), else what the command returns: the gate's
// error, 1 for a cancelled login, -46 without the right.
int visuResetGate(DeviceConfig *&record, unsigned right);
// After one of a page's synchronous reads: what the reading returns when it ends there (0 with
// the bus busy: no sample and no error; the read's error; 0 when the record went meanwhile),
// nothing when it goes on, the record looked up again.
std::optional<int> visuReadEnd(int rc, drivercore::RecordHandle h, DeviceConfig *&record);
// A page's one synchronous block read, stored by store: 0 with the bus busy (no sample, no
// error), the read's error, store's error, else the read's result.
int visuReadOneBlock(DeviceConfig *record, int addr, int count, char *image, int (*store)(DeviceConfig *, char *));

// A page that shows a sample right after reading some of its boxes into it leaves those boxes
// as they are, so long as nothing reached the panel in between but the page itself: a step that
// may call the host (a report, the title) is run through this, and false means the panel
// changed during it (then the boxes are set as ever).
template <class Step> bool visuPanelKeptThrough(int panel, Step &&step) {
  std::uint64_t before = 0, after = 0;
  const bool known = panel > 0 && GetPanelRevision(panel, &before) >= 0;
  step();
  return known && GetPanelRevision(panel, &after) >= 0 && after == before;
}
// The one asynchronous request of a page for registers at addr into image (zeroed first): 0 while
// one is pending, else the request's result (a refusal printed and the flags cleared); the LED
// lit. The answer for the request (the flags back to 0): without an error stored by store (a
// failing store reported with action 4), the LED off; always 0.
int visuAsyncRequest(DeviceConfig *record, int page, int addr, int count, char *image, int imageBytes, int led);
struct VisuAsyncBlock {
  int addr, maxRegisters;
  char *image;
  int led;
  int (*store)(DeviceConfig *, char *);
};
int visuAsyncAnswer(DeviceConfig *record, int page, const VisuAsyncBlock &block, int answerAddr, int count,
                    const char *buffer, int error);
// The end of an answer whose image the page stored (stored: the store's result; record: looked
// up again after the store, null when it went): a failing store reported with action 4, the
// LED off; always 0.
int visuAsyncStored(DeviceConfig *record, int page, int led, int stored);
// The same for a reading of several blocks (registers or coils) into one image: the request asks
// for them in their order; the answer that completes them stores the image, a failed block gives
// no sample.
int visuAsyncRequest(DeviceConfig *record, int page, std::span<const visuframe::AsyncBlock> blocks, int led);
int visuAsyncAnswer(DeviceConfig *record, int page, std::span<const visuframe::AsyncBlock> blocks, char *image, int led,
                    int (*store)(DeviceConfig *, char *), int answerAddr, int count, const char *buffer, int error);

// Reports of the pages (action, full address of the record, result).
inline constexpr int kVisuActionCommit = visuframe::kActionCommit, kVisuActionDeferred = visuframe::kActionDeferred,
                     kVisuActionReading = visuframe::kActionReading;
void visuReport(const DeviceConfig *record, int action, int result);

} // namespace qxm::kiv
