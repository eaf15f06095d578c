#pragma once
// The Sorn visualisation pages as data (one descriptor per page type) and the shared frame
// (drivers/shared/visu_frame) under this driver's names. A page module fills its functions
// table; the flow is the frame's.
#include "qxm/sorn/core/record.h"

#include <qxm/abi/params.h>
#include <qxm/core/lang.h>
#include <qxm/visu_frame/frame.h>

#include <functional>
#include <span>

namespace qxm::sorn {

using SornPageFunctions = visuframe::PageFunctions<DeviceConfig>;

inline constexpr int kVisuAllPages = -1;
inline constexpr int kSampleStampBytes = 4; // every sample begins with its UTC stamp

struct SornPageDescriptor {
  int type;                 // page type; ParamType = type << 8 | 1
  const char *panel;        // panel name (VerifyPanel's name)
  SornPanelSlot slot;       // panel slot in the record's table
  int sampleBytes;          // bytes of one sample: the stamp and the image behind it
  int imageBytes;           // what visuBufferTable carries for the page
  const ParInfo *paramInfo; // the sample description (null: the type answers as no page)
  int paramCount;
  const SornPageFunctions *fn; // the page's functions (null: the type answers as no page)
};

// The descriptor of a page type (1, 5, 6, 8, 9, 10, 12, 13), null for any other.
const SornPageDescriptor *visuPage(int type);
std::span<const SornPageDescriptor> visuPages();
inline constexpr int visuParamType(int type) { return type << 8 | 1; }

// The page's history (null for a type without a page).
drivercore::History *visuHistory(DeviceConfig &r, int page);

// The page's history and the sample its slide points at: the slide's range set to the samples
// held and, with samples, the slide at index (the newest for an index the history does not
// hold); shown -1 without samples, the slide's value then left as it was.
struct VisuSlide {
  drivercore::History *history;
  int count;
  int shown;
};
VisuSlide visuSlideTo(DeviceConfig &r, int page, int panel, int slide, int index);

// Every reading appends through here: action 8, room for one more sample (growth by 25), the
// stamp and the image behind it, the count announced to the host while the page's own panel
// is active, action 9. 0 and the sample; -28 when the history cannot grow (the samples
// recorded stay; the page stops).
int visuAppendSample(DeviceConfig &r, int page, const void *image, int imageBytes, char **sample);
// The same for a page's tick: when there is no room for one more sample, what was recorded
// stays and the page stops. The append's result.
int visuAppendOrStop(DeviceConfig &r, int page, const void *image, int imageBytes, char **sample);

// The shared frame's steps for this driver.
int visuPanelOf(const DeviceConfig &r, int page);
int visuBuildPage(DeviceConfig &r, int page);
// Shows the page (the frame's step: built on demand, language, fitted, timer at interval, the
// newest sample, visible); the panel.
int visuShowPage(DeviceConfig &r, int page, double interval);
// The page's title: the device's description and the page's word; nothing without the word.
int visuUpdatePageTitle(DeviceConfig &r, int page, int word);
// Where this driver's page titles go: the record's device id, address and description.
visuframe::TitlePlace visuTitlePlace(const DeviceConfig &r);
// The page's texts in the language: its words set, then its title (title) and, with show, the
// newest sample shown again; nothing without a panel.
void visuUpdatePageLanguage(DeviceConfig *r, int page, std::span<const core::LanguageEntry> words,
                            int (*title)(DeviceConfig *), void (*show)(DeviceConfig *, int) = nullptr);
// The host hides the page: the host's window around it released, the panel hidden; nothing
// without a panel.
void visuHidePage(DeviceConfig *r, int page);
void visuDiscardPage(DeviceConfig &r, int page, int closeHostWindow);
void visuSetRunning(DeviceConfig &r, int page, bool running);
bool visuIsRunning(DeviceConfig &r, int page);
void visuReport(const DeviceConfig &r, int action, int result);
int visuControlCallback(int page, int panel, int control, int event, void *callbackData, int eventData1,
                        int eventData2);
void visuDeferredRestart(void *data);
// Whether the event asks for help: a right click or F1.
bool visuHelpAsked(int event, int eventData1);
// A page's help: a right click or F1 on a control the page lists (listed, asked only for those
// events, so a timer tick passes without the control looked up) opens the page's topic.
int visuHelp(int event, int eventData1, int eventData2, int helpId, const std::function<bool()> &listed);
// This driver's description for the shared frame (the tests run the frame's cases over it).
const visuframe::FrameDriver<DeviceConfig> &visuFrameDriver();

// The access gate of a page's action with a right (the login popup runs a modal loop: the
// page's timer ticks behind it and the device may be removed): *r is looked up again after
// it, null when the record went (then -20). 0 granted, 1 cancelled, -46 without the right,
// else the gate's error. Panel state the action uses is read after it returns.
int visuGate(DeviceConfig *&r, unsigned right);
// Switching a simulation off passes no gate on this driver: it forces nothing.
inline constexpr bool kVisuGateOnSwitchOff = false;
// The gate of switching a simulation off as the frame description says (none here); *r is
// looked up again when a gate ran.
int visuSwitchOffGate(DeviceConfig *&r);

// The layout check of the host-buffer rows: one report (action 11, -19, at DeviceAddr) when the
// sample description of a page is not its image plus the stamp; the count of such rows.
int visuVerifyBufferTable(std::span<const SornPageDescriptor> rows, int DeviceAddr = 0);

// The page panels' own callback and the float list's control callback (bound by name).
int visuCallb(int panel, int event, void *callbackData, int eventData1, int eventData2);
int cmVFLOAT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVLIMIT(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVLOGIC(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVDIGITAL(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
int cmVANALOG(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

} // namespace qxm::sorn
