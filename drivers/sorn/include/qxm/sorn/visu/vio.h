#pragma once
// Steps the digital and analog I/O pages share: the asynchronous pair of requests (the page's
// block and the simulation word) with its answers, closing a page that may be simulating, and
// the flow of a page around its own reading, showing and forcing, driven by its VioPage.
#include "qxm/sorn/visu/frame.h"
#include "qxm/sorn/visu/state.h"
#include "qxm/sorn/visu/vstart.h"

#include <qxm/drivercore/history.h>
#include <qxm/drivercore/record_table.h>

#include <cstddef>
#include <functional>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace qxm::sorn {

// Sends the page's block request (com, addr, count) into image and the simulation word into
// image + blockWords; the page's flag word marks them pending. 0 and nothing sent while a pair
// is out; a refused request is printed ("Error : %d "), clears the flag word and is returned.
int vioRequestPair(DeviceConfig &r, int page, int com, int addr, int count, std::uint16_t *image, int blockWords);
// One answer of that pair (blockAddr: the block's request address; other addresses are passed
// over). True once both are in without an error: the simulation word is then the record's and
// the flag word is cleared; a pair with an error is dropped.
bool vioTakeAnswer(DeviceConfig &r, int page, int com, int blockAddr, int addr, int count, const char *buffer,
                   int error, std::uint16_t *image, int blockWords);
// Ends a simulation the page shows (end), then discards the page (closing the host's window
// when asked); nothing when the record went meanwhile.
void vioEndAndDiscard(DeviceConfig *r, int page, void (*end)(DeviceConfig *), int closeHostWindow);

// An I/O page as the shared steps see it: its page type, its simulation switch, reading lamp and
// timer with the timer's interval, and its own steps.
struct VioPage {
  int page;
  int simu, led, timer;
  double interval;
  void (*updateLanguage)(DeviceConfig *);
  void (*visuToPanel)(DeviceConfig *, int);
  int (*getValues)(DeviceConfig *);
  int (*simuMode)(DeviceConfig *, int);
  void (*closeSimulation)(DeviceConfig *);
  bool showOnDisplay;           // shown once more, after the language texts, before the panel appears
  int SornVisuState::*selected; // the record's output chosen on the page (a new panel clears it)
};

// The simulation switch as the panel has it (0 without a panel).
int vioSimuSwitch(const DeviceConfig *r, const VioPage &p);
// The switch (simu) of the page's panel (0 without a panel).
int vioSwitchOn(const DeviceConfig *r, int page, int simu);
// A control's forcing: control becomes the page's selection (selected), the simulation is
// switched on for it (simuMode), then the selection is cleared and a failure reported; nothing
// of that when the record went meanwhile (a login's modal loop).
void vioForce(DeviceConfig *r, int SornVisuState::*selected, int control, int (*simuMode)(DeviceConfig *, int));
// The page's simulation switch (simu) clicked: when it now stands off the simulation ends
// (simuMode) and a failure is reported.
void vioSwitchedOff(DeviceConfig *r, int page, int simu, int (*simuMode)(DeviceConfig *, int));
// A forcing's failure reported (nothing for a result of 0 or more, or no record).
void vioReport(const DeviceConfig *r, int rc);
// The panel built when there is none (the selection then cleared), its texts, fitted, the
// timer's interval, and shown.
void vioDisplayPanel(DeviceConfig *r, const VioPage &p, int SornVisuState::*selected);
// The host hides the page: a simulation the page shows as on ends, then the page goes.
void vioHidePanel(DeviceConfig *r, const VioPage &p);
// A simulation the switch shows as on ended, its failure reported.
void vioCloseSimulation(DeviceConfig *r, const VioPage &p);
// The simulation ended: the cleared word written (no login unless the switch-off is gated),
// the switch off. 0, or the gate's or the write's result.
int vioEndSimulation(DeviceConfig *r, const VioPage &p);
// The simulation mask written as mask; the record keeps its word as it was where the device
// did not take it.
int vioWriteMask(DeviceConfig &r, std::uint16_t mask);
// START: the request flags cleared, the start's reads, then the controls shown for the fitting
// (shown), a fresh history and the first reading.
int vioStartValues(DeviceConfig *r, const VioPage &p, std::initializer_list<StartRead> reads,
                   void (*shown)(DeviceConfig &));
// The asynchronous pair sent (vioRequestPair), the reading lamp lit for a request sent.
int vioRequestPairLit(DeviceConfig &r, const VioPage &p, int com, int addr, int count, std::uint16_t *image,
                      int blockWords);
// After the page's block was read with rc: the simulation word read. Nothing to go on with the
// record; else the reading's result (0 for a bus busy with another transfer or a record gone).
std::optional<int> vioReadSimulationWord(DeviceConfig *&r, const drivercore::RecordHandle &handle, int rc);
// A tick's reading without the asynchronous pair: the page's block (count items of com from
// addr) into image and the simulation word, then append on the record as it is after them.
// The reading's result.
int vioReadBlock(DeviceConfig *r, int com, int addr, int count, void *image,
                 const std::function<int(DeviceConfig &)> &append);
// After the pair's answers were appended as rc: a failure reported, the reading lamp off.
void vioAnswered(DeviceConfig &r, const VioPage &p, int rc);
// A reading appended (image, the sample after its stamp), completed from the record (complete)
// and shown; a failed append stops the page and is returned.
int vioAppendAndShow(DeviceConfig &r, const VioPage &p, const void *image, int imageBytes,
                     void (*complete)(DeviceConfig &));

// What an I/O page holds of its own beside its VioPage.
struct VioOwn {
  visuframe::PageControls ctl;
  int (*build)(int parent);
  int (*startValues)(DeviceConfig *);
  int (*help)(int event, int eventData1, int eventData2, int control);
  int (*updateTitle)(DeviceConfig *);
  int (*commit)(DeviceConfig *, int panel, int control);
  void (*clicked)(DeviceConfig *, int control);
};
// The functions an I/O page gives the frame: the shared steps on its VioPage P (shown, hidden
// and closed with its simulation ended, a start answering -30 restarted later) and its own.
template <const VioPage &P> SornPageFunctions vioPageFunctions(const VioOwn &own) {
  SornPageFunctions f;
  f.ctl = own.ctl;
  f.build = own.build;
  f.displayPanel = [](DeviceConfig *r) { vioDisplayPanel(r, P, P.selected); };
  // CLOSE (and the host hiding the page) ends a simulation the page shows as on; so does
  // closing the device's visualisation.
  f.hidePanel = [](DeviceConfig *r) { vioHidePanel(r, P); };
  f.close = [](DeviceConfig *r, int closeHostWindow) {
    vioEndAndDiscard(r, P.page, P.closeSimulation, closeHostWindow);
  };
  f.visuToPanel = P.visuToPanel;
  f.startValues = own.startValues;
  f.getValues = P.getValues;
  f.help = own.help;
  f.updateTitle = own.updateTitle;
  f.updateLanguage = P.updateLanguage;
  f.stop = P.closeSimulation;
  f.commit = own.commit;
  f.clicked = own.clicked;
  f.deferredRestart = true;
  return f;
}

// Whether the control is one of the ids.
template <std::size_t N> bool vioAmong(int control, int *const (&ids)[N]) {
  for (int *id : ids)
    if (*id == control)
      return true;
  return false;
}
// A copy of sample index of the page's history (zero for an index it does not hold).
template <class Sample> Sample vioSampleAt(DeviceConfig &r, int page, int index) {
  Sample s{};
  visuframe::copySample(visuHistory(r, page), index, s);
  return s;
}
// The newest sample of the page's history given the record's simulation mask and completed
// by complete(sample&) in place; nothing without a sample.
template <class Sample, class Complete> void vioCompleteNewest(DeviceConfig &r, int page, Complete complete) {
  drivercore::History *h = visuHistory(r, page);
  if (!h || h->count() <= 0)
    return;
  char *rec = h->record(h->count() - 1);
  Sample s;
  std::memcpy(&s, rec, sizeof s);
  s.simMask = r.visu.simu.mask;
  complete(s);
  std::memcpy(rec, &s, sizeof s);
}

} // namespace qxm::sorn
