#pragma once
// What the logic and I/O pages (pages 7, 8, 9) share: showing and hiding their panel, ending a
// running simulation when the page stops or closes, the title, the record of a control
// callback, the append of a reading and the time gain of a trend; what the I/O pages keep per
// panel so that a show writes only what changed.
#include "qxm/kiv/visu/frame.h"

#include <qxm/drivercore/history.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/show_seen.h>
#include <qxm/visu/traces.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qxm::kiv {

struct DeviceConfig;

// A page's simulation: simuMode(record, on) of the page.
using IoSimuMode = int (*)(DeviceConfig *, int);

// Builds the panel when there is none, puts the language texts on it (updateLanguage), fits it
// and shows it; the timer takes its interval.
void iopageDisplay(DeviceConfig *record, int page, int timer, double interval, void (*updateLanguage)(DeviceConfig *));
// Hides the panel; discarded with the discard-on-hide flag set (the history stays).
void iopageHide(DeviceConfig *record, int page);
// When the page's switch is on, simuMode(record, 0); false when the record went meanwhile.
bool iopageEndSimulation(DeviceConfig *record, int page, int simuSwitch, IoSimuMode simuMode);
// The record's simulation word written to the device (extra as vsimumodeWriteMode takes it),
// then the page's switch set to on. What the page's simulation returns when it ends there (the
// write's error; 0 when the record went meanwhile, looked up again), nothing when it goes on.
std::optional<int> iopageWriteSimulation(DeviceConfig *&record, int page, int simuSwitch, int extra, int on);
// The simulation ended, then the panel discarded.
void iopageClose(DeviceConfig *record, int page, int simuSwitch, IoSimuMode simuMode, int closeHostWindow);
// The panel's title: word1, or "word1 / word2" with a second word; the panel handle when there
// is no panel, 0 when word1 is missing, else the host's answer.
int iopageTitle(DeviceConfig *record, int page, int word1, int word2 = 0);
// The record of a control callback (its data, or the panel's), null when it is gone.
DeviceConfig *iopageRecord(int panel, void *callbackData);
// START of a page: the request flags cleared, the configuration read again (its error returned,
// the history kept), then shown (shown), a fresh history and the first reading's result.
int iopageStart(DeviceConfig *record, int page, int (*readConfig)(DeviceConfig *), void (*shown)(DeviceConfig *),
                int (*getValues)(DeviceConfig *));
// A control an I/O page shows by a bit of its fitting mask; written: the page's showing writes
// its value too.
struct IoMaskedControl {
  int control, bit;
  bool written;
};
// The visibility of an I/O page's masked controls on each of its panels. A control is set only
// where it may not show what the mask asks for: its revision moved since the page last knew it
// (anyone changed it), or the mask applied then gives it the other visibility.
class IoShownControls {
public:
  void apply(int panel, int mask, std::span<const IoMaskedControl> controls);
  // After the page's showing: the revisions of the controls it wrote, as it left them.
  void note(int panel, std::span<const IoMaskedControl> controls);

private:
  static constexpr std::uint64_t kUnknown = ~std::uint64_t{0}; // no control's revision
  struct Noted {
    int mask = 0;
    std::vector<std::uint64_t> revisions;
  };
  visu::PanelKeys<Noted> noted_;
};

// An I/O page's masked controls and, for each of its panels, the mask it last applied and the
// panel's content revision (the reading lamp left out) when the page's last show ended, beside
// the page's own note of what its shows gave the controls (Note, which forgetGiven() clears).
template <class Note> class IoShows {
public:
  struct Seen : Note {
    bool maskKnown = false;
    int mask = 0;
    visu::ShowSeen seen;
  };

  // controls: the page's masked controls (made on its first call, once the panel is built).
  explicit IoShows(const std::vector<IoMaskedControl> &(*controls)()) : controls_(controls) {}

  Seen &seen(int panel) { return keys_.entry(panel); }
  // The visibility of the mask on the panel's masked controls, noted as the panel's last mask.
  void applyMask(int panel, int mask) {
    shown_.apply(panel, mask, controls_());
    if (panel > 0) {
      Seen &s = seen(panel);
      s.maskKnown = true;
      s.mask = mask;
    }
  }
  // After a show: the revisions of the masked controls as it left them.
  void note(int panel) { shown_.note(panel, controls_()); }

  // The steps of a show around the page's own writes.
  // It begins (after the title, which may reach the host, and before the show's own writes):
  // whether nothing but the reading lamp changed the panel since the last show ended, so that
  // every masked control holds the visibility the last mask gave it; when anything did, the
  // page's note of what its shows gave is forgotten.
  bool showBegins(int panel) {
    Seen &s = seen(panel);
    const bool untouched = s.seen.untouched(panel);
    if (!untouched)
      s.forgetGiven();
    return untouched;
  }
  // With nothing recorded: the mask of the record's fitting applied, names() writing what the
  // page shows beside it, the revisions noted; the next show asks every revision.
  template <class Names> void showFitting(int panel, int mask, Names &&names) {
    applyMask(panel, mask);
    names();
    note(panel);
    seen(panel).seen.forget();
  }
  // The mask of the sample shown, applied unless the panel is untouched and shows it already
  // (the same mask on controls nobody changed would set none of them); true when applied: the
  // show then notes the revisions again.
  bool showMask(int panel, bool untouched, int mask) {
    const Seen &s = seen(panel);
    const bool apply = !(untouched && s.maskKnown && s.mask == mask);
    if (apply)
      applyMask(panel, mask);
    return apply;
  }
  // The show ended: the revisions noted again when it set anything (nothing set leaves every
  // revision noted as it is), then the panel's content revision after its last write.
  void showEnded(int panel, bool noteAgain) {
    if (noteAgain)
      note(panel);
    seen(panel).seen.ended(panel);
  }

private:
  const std::vector<IoMaskedControl> &(*controls_)();
  IoShownControls shown_;
  visu::PanelKeys<Seen> keys_;
};

// Seconds per point of a trend: (newest stamp - first stamp) / (count - 1), in single
// precision (the newest sample is point count - 1); 0 with fewer than two samples.
double iopageTimeGain(const drivercore::History &history);
// An I/O page's trend: the traces drawn over the history on the graph, the x axis counting
// seconds from the first sample (its gain set where trace 0 is among them), then the graph
// refreshed.
void iopageDrawTrend(int panel, int graph, const drivercore::History &history, std::span<const visu::Trace> traces,
                     visu::TraceLevel level);

} // namespace qxm::kiv
