#pragma once
// Steps the visualisation pages share: building, showing, closing and hiding a page's panel,
// its title and language, the start of its readings and its synchronous read, the slide over
// its history, the simulation of outputs, table cells, a time stamp in two controls and the
// unit texts of the decimal prefixes.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/core/lang.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/unit_text.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;

// The history stays; the panel goes (the next display builds it again).
void vpageHide(DeviceConfig &r, int type);
// The page title through the host: the record's description and the page's text.
void vpageTitle(DeviceConfig &r, int panelId, const std::string &page);
// The same on a panel, unless the panel still shows the title this gave it for the same
// address, description, page text and character set (pages title themselves on every sample).
void vpageSetTitle(const DeviceConfig &r, int panel, const char *page);
// A word of the loaded language; empty when it has none.
std::string vpageWord(int word);
// The stamp's date (four-digit year when fourDigitYear, else two) and time; "---" when invalid.
void vpageStamp(int panel, int dateControl, int timeControl, std::uint32_t stamp, int fourDigitYear);

// Builds the page's panel on first use (hidden, the record as its callback data, stopped),
// then shows it.
void vpageInitPanel(DeviceConfig &r, int type, int (*build)(int parent));

// Builds the page's panel when it has none: the record as its callback data, hidden first
// when hide, its tab pages' handles (tab control *tab, in the order of the row's tabPanels) kept
// with the record as their callback data too, the page stopped. The new panel, else 0 (it
// existed, or could not be built).
int vpageBuildPanel(DeviceConfig &r, int type, int (*build)(int parent), bool hide, const int *tab = nullptr);

// How a page is shown: its panel built when it has none (init), its language, the page's own
// step after it, the panel fitted into the host window and its timer at the page's interval;
// then the page's step before the sample, the newest sample and the panel made visible, each
// when the page asks for it.
struct VpageShow {
  void (*init)(DeviceConfig &);
  void (*updateLanguage)(DeviceConfig &);
  void (*visuToPanel)(DeviceConfig &, int index) = nullptr;
  bool display = true;
  void (*afterLanguage)(DeviceConfig &) = nullptr;
  void (*beforeSample)(DeviceConfig &) = nullptr;
};
void vpageShowPanel(DeviceConfig &r, int type, const VpageShow &show);

// The right to simulate outputs.
inline constexpr int kVpageRightSimulation = 512;
// The access gate of an operation: 0 when the login holds right (and the record is still there
// after the login popup's modal loop), 1 the login was cancelled, else the error.
int vpageGate(DeviceConfig &r, int right);
// The same gate for a write that finds its record again by the device address it had before
// the login popup: -20 when another record or none stands there now (before any other
// answer), else as vpageGate.
int vpageAddressGate(DeviceConfig &r, int right);
// The page's SIMU switch is on (0 without a panel).
int vpageSimuOn(const DeviceConfig &r, int type);
// Switches the simulation of an I/O position behind the access gate (switching off passes it
// as the driver's frame description says): mode word mode (0 when off), the position's bit
// added (every bit cleared when off), written, and shown on the page's SIMU switch. 0 done, 1
// the login was cancelled, else the error.
int vpageSwitchSimulation(DeviceConfig &r, int type, int on, int mode, int position);
// A commit that switches a page's simulation through simuMode: off when on is 0 (SIMU turned
// off by hand; shown on again when it did not end), else on for the chosen output (choice
// cleared afterwards). An error is reported while the record still exists.
// reportEvery: a success is handed to the host too (the digital and analog pages).
void vpageSimuCommit(DeviceConfig &r, int type, int panel, int on, int &choice, int (*simuMode)(DeviceConfig &, int),
                     bool reportEvery = false);

// A page's labels after a language change: its language table, its title, then the newest
// sample when visuToPanel is given (nothing without a panel).
void vpageUpdateLanguage(DeviceConfig &r, int type, std::span<const core::LanguageEntry> language,
                         void (*updateTitle)(DeviceConfig &), void (*visuToPanel)(DeviceConfig &, int) = nullptr);

// A page's help rows, all with one help page: the controls, then every control of each group.
std::vector<VisuHelp> vpageHelpRows(int helpId, std::initializer_list<int *> controls,
                                    std::initializer_list<std::span<int *const>> groups = {});

// The frame's own entries of a page type, for the page's function set.
template <int Type> void vpageCloseOf(DeviceConfig &r, int closeHostWindow) {
  visuClosePage(r, *visuPageOf(Type), closeHostWindow);
}
template <int Type> void vpageHideOf(DeviceConfig &r) { visuHidePage(r, *visuPageOf(Type)); }
template <int Type> int vpageHelpOf(int event, int eventData1, int eventData2, int control) {
  return visuHelp(*visuPageOf(Type), event, eventData1, eventData2, control);
}
template <int Type, int Word> void vpageTitleOf(DeviceConfig &r) { visuUpdatePageTitle(r, *visuPageOf(Type), Word); }

// The reads of a page start, on a copy of the record that the record takes whole only when
// every read succeeded (a start that fails half way leaves the record, its I/O controls and
// what the next write sends as they were): the firmware versions, then the reads one after
// the other (the first error ends them). The hardware check among the reads stands for the
// version read, and a whole set it read (into the record itself, a read that commits whole)
// stands for the blocks that set holds. 0, else the error.
int vpageReadStart(DeviceConfig &r, std::initializer_list<int (*)(DeviceConfig &)> reads);
// The start of a page's readings: its asynchronous state cleared, its reads (vpageReadStart),
// configured run on the configuration read, a fresh history and the first reading.
int vpageStart(DeviceConfig &r, int type, std::initializer_list<int (*)(DeviceConfig &)> reads,
               std::initializer_list<void (*)(DeviceConfig &)> configured, int (*getValues)(DeviceConfig &));

// The page's function set.
struct VpageFunctions {
  void (*close)(DeviceConfig &, int);
  int (*startValues)(DeviceConfig &);
  void (*initPanel)(DeviceConfig &);
  void (*displayPanel)(DeviceConfig &);
  void (*hidePanel)(DeviceConfig &);
  void (*visuToPanel)(DeviceConfig &, int);
  int (*getValues)(DeviceConfig &);
  int (*help)(int, int, int, int);
  void (*updateTitle)(DeviceConfig &);
  void (*updateLanguage)(DeviceConfig &);
  void (*visibleControls)(DeviceConfig &, const void *) = nullptr;
};
VisuFunctions vpageFunctions(const VpageFunctions &f);

// Reads the blocks (request address, registers, byte offset in the image) one after the other
// and appends the image as a sample of the page: -52 (bus busy) gives no sample and 0, another
// error no sample and that error (no further block is asked), else the last read's result.
// alsoRead (the simulation word) runs after the blocks and before the sample is kept, its -52
// and its errors handled the same way.
int vpageReadSample(DeviceConfig &r, int type, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                    int (*alsoRead)(DeviceConfig &) = nullptr);

// A reading: the host's asynchronous one where it offers it, else vpageReadSample's.
int vpageGetValues(DeviceConfig &r, int type, std::span<const VisuBlock> blocks, std::size_t imageBytes,
                   int (*alsoRead)(DeviceConfig &) = nullptr);

// With the host's asynchronous reading, the answer for the simulation word lands in the record
// at offset behind the stamp: it is taken from there as the device's simulation word.
void vpageTakeAsyncSimu(DeviceConfig &r, const char *record, int offset);

// A copy of a page's sample at index; false outside the history.
template <class Sample> bool vpageSampleAt(DeviceConfig &r, int type, int index, Sample *s) {
  return visuframe::copySample(visuHistory(r, type), index, *s);
}

// A field of the sample at index read in place, for the traces that draw one field of every
// sample (zero outside the history).
template <class T> T vpageField(const drivercore::History &h, int index, std::size_t offset) {
  T v{};
  if (const char *rec = h.record(index))
    std::memcpy(&v, rec + offset, sizeof v);
  return v;
}

// The trend graph's x-axis step: the time from the page's first sample to its last (at
// count - 1, count at least 2) over the count - 1 steps between them. Every sample of a page
// with a trend starts with its time.
void vpageTraceGain(DeviceConfig &r, int type, int panel, int graph, int count);

// What a page's showings gave each of a panel's controls, one slot a control: the key that
// decided everything the showing sets on it (its value, text, visibility, ...), and the
// control's revision right after the showing's last set of it. While that revision has not
// moved nothing changed the control since (not the user, not other code), so a control whose
// slot holds the key it would be shown from shows it already and is left. Asking for a
// revision costs a fraction of a set, even of one that finds the value in place.
template <class Key, std::size_t N> class HeldControls {
  struct Slot {
    Key key{};
    std::uint64_t revision = 0;
    bool known = false;
  };
  using Slots = std::array<Slot, N>;

public:
  // A showing's view of one panel's slots.
  class On {
  public:
    On(int panel, Slots &slots) : panel_(panel), slots_(&slots) {}
    // True when the control at slot shows what key gives it, nothing having changed it since.
    bool holds(std::size_t slot, int control, const Key &key) const {
      const Slot &s = (*slots_)[slot];
      std::uint64_t now = 0;
      return s.known && s.key == key && GetCtrlRevision(panel_, control, &now) >= 0 && now == s.revision;
    }
    // After the showing set the control from key (its last set of it in this showing).
    void shown(std::size_t slot, int control, const Key &key) {
      Slot &s = (*slots_)[slot];
      s.key = key;
      s.known = GetCtrlRevision(panel_, control, &s.revision) >= 0;
    }
    // set() run unless the control holds key already; then noted as shown.
    template <class Set> void show(std::size_t slot, int control, const Key &key, Set set) {
      if (holds(slot, control, key))
        return;
      set();
      shown(slot, control, key);
    }
    // The key the control was shown from when nothing changed it since, else null.
    const Key *unchanged(std::size_t slot, int control) const {
      const Slot &s = (*slots_)[slot];
      std::uint64_t now = 0;
      return s.known && GetCtrlRevision(panel_, control, &now) >= 0 && now == s.revision ? &s.key : nullptr;
    }

  private:
    int panel_;
    Slots *slots_;
  };

  // The slots of a panel (none known for a panel not seen before); good until the next on().
  On on(int panel) {
    Slots *slots = held_.find(panel);
    return On(panel, slots ? *slots : held_.add(panel));
  }

private:
  visu::PanelKeys<Slots> held_;
};

// The slide over a history of count samples at the sample to show: index, or the newest for -1
// or an index outside. An empty history leaves the slide at -1 of -1, or at 0 of 0 with
// floorAtZero. The index shown (-1 for an empty history).
int vpageSlideTo(int panel, int slide, int count, int index, bool floorAtZero = false);

// The slide over the history (maximum count - 1, at the sample shown) and the sample to show:
// index, or the newest for -1 or an index outside; null with an empty history.
const char *vpageSampleToShow(DeviceConfig &r, int type, int panel, int slide, int index, bool floorAtZero = false);
// The same slide and a copy of the sample to show; false with an empty history.
template <class Sample>
bool vpageShownSample(DeviceConfig &r, int type, int panel, int slide, int index, Sample *s, bool floorAtZero = false) {
  const char *rec = vpageSampleToShow(r, type, panel, slide, index, floorAtZero);
  if (!rec)
    return false;
  std::memcpy(s, rec, sizeof *s);
  return true;
}

// Column 1 of a table row: the quantity's name (mean-value quantities named after means) in
// the cell's character set. Returns the name written (empty: none).
std::string vpageNameCell(int panel, int table, int row, const MeanList &means, int code);
// The unit code with its prefix of a quantity under a configuration, as the free-value and
// 16-bit register tables show it.
int vpageUnitCode(const MeasConfig &config, int code);
// The table's column labels, one word a column in the columns' character set; false (nothing
// set) when the loaded language has no text for the first word.
bool vpageColumnLabels(int panel, int table, std::span<const int> words);

// The unit text of a prefix index (0-6) of a class; "" outside the class's table (shared with
// the Sorn measured-values page).
using visu::UnitClass;
using visu::vpageUnitText;

// The measured and the minimum and maximum values pages set their units and labels the same
// way: a live control of the panel or null; a text and a label set only when the control does
// not hold them.
const qxui::Control *visuControlOn(const qxui::Panel *p, int control);
void visuTextTo(int panel, const qxui::Panel *p, int control, const char *text);
void visuLabelTo(int panel, const qxui::Panel *p, int control, const char *label);

// A page's device operation (a reset, a set): its login popup runs a loop, and so does the
// report of a failure, so the record is looked up again after each. A failure is reported with
// action for address and stops the page (stop first, when given) while the record is still
// there; 1 (cancelled) and success change nothing else.
void vpageOperation(DeviceConfig &r, int type, int action, int address, int (*op)(DeviceConfig &),
                    void (*stop)(DeviceConfig &) = nullptr);

// Two masks of the lines a reading shows that follow the record's measurement configuration
// alone: made again only when it changed since the last call with the same kept pair.
struct VpageKeptMasks {
  bool valid = false;
  MeasConfig config;
  std::uint16_t first = 0, second = 0;
};
void vpageMasks(VpageKeptMasks &kept, const DeviceConfig &r, std::uint16_t (*first)(const DeviceConfig &),
                std::uint16_t (*second)(const DeviceConfig &), std::uint16_t *firstMask, std::uint16_t *secondMask);

} // namespace qxm::ostra
