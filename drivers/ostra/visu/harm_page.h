#pragma once
// What the harmonics and harmonic-maxima pages share: a container with a values tab and two
// bar-graph tabs (its panel, the tab pages fetched at each display), the bars and the cursor
// readout over a sample's six rows of levels, a reading on either path, and the bar-graph
// tabs' callback. Each page describes itself once; the flow is written here.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/visu/vharm.h"
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/core/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/harm.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace qxm::ostra {

// One bar-graph tab: its panel slot, graph, ring, colours, readouts (three levels and the
// order text), the controls with its help page, and a control whose commit does not show the
// sample again (the maxima page's reset box; null: none).
struct HarmTab {
  int slot;
  int *graph, *ring, *colour[3], *value[3], *order;
  int help;
  int *helpControls[16]; // null-terminated when shorter
  int *keep;
};

struct HarmPage {
  int type;
  int frameSlot, valsSlot;
  HarmTab tabs[2];
  int *tab, *slide, *timer;
  int (*build)(int parent);
  double interval;
  int VisuPageState::*cursorGraph; // the graph last read out (-1 none)
  std::size_t rowsOffset;          // of the six rows of levels in the page's sample
  void (*visuToPanel)(DeviceConfig &, int);
  void (*updateLanguage)(DeviceConfig &);
  void (*updateTitle)(DeviceConfig &);
  int (*getValues)(DeviceConfig &);
  void (*started)(DeviceConfig &);                             // at a start, once the cursor is parked (null: nothing)
  std::span<const core::LanguageEntry> language, valsLanguage; // the container's and the values tab's
  // The values tab's names of the unbalance factors UR2/UR1, U0/UR1, IR2/IR1 and I0/IR1.
  int *factors[4];
};

int harmPanel(const DeviceConfig &r, int slot);
// A start: the measurement configuration read, the cursor parked, the readout forgotten, the
// history started afresh, then the first reading.
int harmStartValues(DeviceConfig &r, const HarmPage &p);
// The container's and the values tab's words, the title and the tabs' names; the values tab's
// handle, or 0 (nothing done) while either panel is not built.
int harmUpdateLanguage(DeviceConfig &r, const HarmPage &p);
// "<word 890>: UR2/UR1" and the three like it into the values tab's factor names.
void harmFactorDescriptions(int vals, const HarmPage &p);
// The title brought up to date and the sample to show (the slide's, or the newest for -1), or
// null with nothing to show or the page not built.
const char *harmSampleToShow(DeviceConfig &r, const HarmPage &p, int index);
// The same, the sample copied into s; false with nothing to show.
template <class Sample> bool harmShownSample(DeviceConfig &r, const HarmPage &p, int index, Sample *s) {
  const char *record = harmSampleToShow(r, p, index);
  if (!record)
    return false;
  std::memcpy(s, record, sizeof *s);
  return true;
}
// The container and its three tab pages built.
bool harmBuilt(const DeviceConfig &r, const HarmPage &p);
void harmVisibleCursor(const DeviceConfig &r, const HarmPage &p, int visible, int park);
// The container built on first use (hidden, the record as callback data, stopped); the tab
// pages' handles fetched afresh, each with the record as its callback data.
void harmInitPanel(DeviceConfig &r, const HarmPage &p);
void harmDisplayPanel(DeviceConfig &r, const HarmPage &p);
// The bars of a tab (0 voltages, 1 currents) from the six rows, the phases of the line mask.
void harmDrawTab(const DeviceConfig &r, const HarmPage &p, int graph, const std::uint16_t rows[6][visu::kHarmRowWords],
                 unsigned lineMask);
// Reads out the order under the cursor of the graph on both tabs (the sample at the slide).
void harmGetCursorPosition(DeviceConfig &r, const HarmPage &p, int graph);
// After a sample was shown: the readout follows the cursor of the graph last read out.
void harmRefreshCursor(DeviceConfig &r, const HarmPage &p);
// A reading: asynchronous when the host offers it, else the blocks one after the other with
// reading set meanwhile; a sample appended is followed by action 9. The last read's result.
int harmGetValues(DeviceConfig &r, const HarmPage &p, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                  bool &reading);
// The bar-graph tabs' control callback.
int harmTabCallback(const HarmPage &p, int graph, int panel, int control, int event, void *callbackData, int eventData1,
                    int eventData2);
// The values tab's control callback: the page reported as the chosen parameter on a click or
// focus, help on the controls for which isHelp answers true.
int harmValsCallback(const HarmPage &p, int panel, int control, int event, void *callbackData, int eventData1,
                     int eventData2, bool (*isHelp)(int control), int helpId);
DeviceConfig *harmRecordOf(int panel, void *callbackData);

// The sample whose names and visibility a page shows: the one given, else now filled with the
// device as it is (its connection type and both masks).
template <class Sample> const Sample *harmSampleOrNow(const DeviceConfig &r, const Sample *sample, Sample &now) {
  if (sample)
    return sample;
  now.netzform = static_cast<std::uint8_t>(r.p.meas.netzform);
  now.unbMask = vharmGetUnbVisibleBitMask(r);
  now.verzMask = vharmGetVerzVisibleBitMask(r);
  return &now;
}

// The six rows of levels of a sample as read, moved into the sample's own order.
void harmMoveRows(std::uint16_t rows[6][visu::kHarmRowWords]);

// A reading completed as both pages keep it: the rows moved, the configuration report while
// the page's own reading runs, then the connection type, frequency range and nominal values
// the device was set to.
template <class Sample> void harmCompleteSample(DeviceConfig &r, Sample &s, bool reading) {
  constexpr int kActionConfig = 10;
  harmMoveRows(s.rows);
  if (reading)
    ::qxm::framework::cviErrorMessage(kActionConfig, devGeraeteID, utilsGetCurrentDeviceAddr(r), 0);
  s.netzform = static_cast<std::uint8_t>(r.p.meas.netzform);
  s.freqRange = static_cast<std::uint8_t>(r.p.meas.freqRange);
  cmeasGetUInenn(r, &s.nominalVoltage, &s.nominalCurrent);
}

// The values tab's rows shown and hidden for the two masks (show), unless the panel holds
// them for the same masks and nothing else changed it since.
template <class Held, class Show>
void harmShowRows(::qxm::visu::HeldPanels<Held> &held, int vals, unsigned unb, unsigned verz, Show show) {
  held.begin({vals});
  Held *h = held.held(vals);
  if (h && h->rowsKnown && h->unb == unb && h->verz == verz)
    return;
  show();
  if (h) {
    h->rowsKnown = true;
    h->unb = unb;
    h->verz = verz;
    ::qxm::visu::HeldPanels<Held>::end(vals, h);
  }
}

} // namespace qxm::ostra
