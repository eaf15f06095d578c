#pragma once
// The frame every visualisation page plugs into: the page's functions as one table per page
// code, the one control-callback flow (START, STOP, CLOSE, slide, timer tick, deferred
// restart), the running and stopped states, and the steps the pages share (building on
// demand, discarding, reports, unit texts). A driver describes its records once
// (FrameDriver) and keeps one Frame; a page module fills its table.
#include <qxm/abi/errors.h>
#include <qxm/abi/params.h>
#include <qxm/drivercore/history.h>
#include <qxm/drivercore/record_table.h>
#include <qxm/core/lang.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <unordered_map>

namespace qxm::visuframe {

// The standard controls of a page by their fixed ids (0: the page has no such control).
struct PageControls {
  int start = 0, stop = 0, close = 0, slide = 0, led = 0, timer = 0;
  // The switch of a page that forces outputs (simulation on while it is ticked).
  int simu = 0;
};

template <class Record> struct PageFunctions {
  PageControls ctl;
  int (*build)(int parent) = nullptr;
  void (*displayPanel)(Record *) = nullptr;
  void (*hidePanel)(Record *) = nullptr;
  void (*close)(Record *, int closeHostWindow) = nullptr;
  void (*visuToPanel)(Record *, int index) = nullptr;
  // 0 or a result >= 0 the host only logs; negative: the start failed.
  int (*startValues)(Record *) = nullptr;
  // One reading: 0 (also for a bus busy with another transfer), else the error.
  int (*getValues)(Record *) = nullptr;
  // Nonzero: the event was a help request and is done.
  int (*help)(int event, int eventData1, int eventData2, int control) = nullptr;
  int (*updateTitle)(Record *) = nullptr;
  void (*updateLanguage)(Record *) = nullptr;
  // Lays the page's controls out for a network form.
  void (*visibleControls)(Record *, int netForm) = nullptr;
  // Runs before the stopped state is set (the meters page ends its own work there).
  void (*stop)(Record *) = nullptr;
  // A commit the frame does not handle itself (resets, simulations, ...): the page's own.
  int (*commit)(Record *, int panel, int control) = nullptr;
  // A start answering -30 (the module fitting changed) shows the page again and starts it once
  // more, later (the meters, analog and digital pages).
  bool deferredRestart = false;
  // The reading interval's debug line "Anzahl = n" after each tick (the float list and the
  // limit pages of some drivers print none).
  bool printCount = true;
  // A page that forces outputs: switches its simulation off (STOP and CLOSE while its SIMU
  // switch is on, and the close of the visualisation). 0 done, 1 a login was cancelled, else
  // the error. The record may be gone afterwards (a login's modal loop).
  int (*simulationOff)(Record *) = nullptr;
  // A left click on a control or the keyboard focus reaching it (a page that forces outputs
  // remembers the output chosen).
  void (*clicked)(Record *, int control) = nullptr;
};

// Reports of the pages (action, full address of the record, result).
inline constexpr int kActionCommit = 1, kActionDeferred = 2, kActionReading = 4;
// Around every sample a reading appends (the host holds its buffers meanwhile).
inline constexpr int kActionSampleBegin = 8, kActionSampleEnd = 9;
// Every sample begins with its time stamp; the image read lies behind it.
inline constexpr std::size_t kSampleStampBytes = 4;

// The most panels a page holds beside its own.
inline constexpr std::size_t kPartPanels = 4;

// What the frame needs of a driver.
template <class Record> struct FrameDriver {
  drivercore::RecordTable<Record> &(*table)();
  int deviceId;
  int (*addrOf)(const Record &);
  // The page functions of a page code; null for a code whose page has not landed.
  const PageFunctions<Record> *(*functions)(int page);
  // The page's slot in the record's panel table; null for a code without a page.
  int *(*panelSlot)(Record *, int page);
  int (*numSamples)(Record *, int page);
  // Shows the page (built on demand) and tells the host.
  void (*displayPage)(Record *, int page);
  void (*hidePage)(Record *, int page);
  // The plain function the deferred restart is posted with (it calls Frame::deferredRestart).
  void (*deferredEntry)(void *data);
  // The driver's own step on every event of a page's control before the flow (telling the
  // host of a click, checking the panel); null: none. The record is looked up again after it.
  void (*event)(Record *, int page, int panel, int event) = nullptr;
  // What the control callback answers for an event the page's help took (1: the event ends
  // there, a key press included).
  int helpTaken = 0;
  // The stopped state also puts the page's LED out (a reading pending on the asynchronous path
  // lit it).
  bool ledOffWhenStopped = false;
  // The access gate of a page's action with a right: 0 granted, 1 the login was cancelled, else
  // the error; *r is looked up again after the login's modal loop (null when the record went).
  int (*gate)(Record *&r, unsigned right) = nullptr;
  // The right that forcing outputs needs.
  unsigned simulationRight = 0;
  // Whether switching a simulation off passes the gate too. Without it the switch-off asks for
  // no login: ending a simulation forces nothing, and a cancelled login would leave the
  // device forcing its outputs.
  bool gateOnSwitchOff = false;
  // A new sample's time stamp into its first word (null: none).
  void (*stamp)(void *sample) = nullptr;
  // A sample was appended: the host learns the page's new count when the page's own panel is
  // the active one (null: never).
  void (*announce)(Record *, int page, int count) = nullptr;

  // ---- the host's view of the pages (exchange.h) ----
  // The measured-value description the host reads before it sizes a save or checks a file
  // (the driver's Device1Info).
  DeviceInfo *hostInfo = nullptr;
  // The history of a page that has landed (null: no page).
  drivercore::History *(*history)(Record &, int page) = nullptr;
  // The sample description of a page that has landed, *count its entries (null: no page).
  const ParInfo *(*parInfo)(int page, int *count) = nullptr;
  // The count the host announced for the page's next load, used up by taking it (-1: none).
  // Null: the history's own announcement (History::announce).
  int (*takeAnnounced)(Record &, int page) = nullptr;
  // The panels a page holds beside its own (tab pages, the parts of a split page; -1 unused).
  std::array<int, kPartPanels> (*partPanels)(const Record &, int page) = nullptr;
  // The highest page code of the driver's table.
  int lastPage = 0;
  // The page code a panel of the record shows, for a driver that knows it without asking every
  // page for its panels: it must answer as that walk does (Exchange::walkPageOfPanel). Null:
  // the walk. The active panel is looked up on every sample, so the walk's calls add up.
  int (*pageOfPanel)(const Record &, int panel) = nullptr;
};

template <class Record> class Frame {
public:
  explicit constexpr Frame(const FrameDriver<Record> &d) : d_(d) {}

  int panelOf(Record *r, int page) const {
    const int *slot = r ? d_.panelSlot(r, page) : nullptr;
    return slot ? *slot : -1;
  }

  void report(const Record *r, int action, int result) const {
    // The host marks the device by the index bits of its address: the full address, always.
    if (r)
      framework::cviErrorMessage(action, d_.deviceId, d_.addrOf(*r), result);
  }

  // Builds the page's panel when it has none: a window of its own, hidden, the record as its
  // callback data, its frame's close box taking CLOSE, stopped. The handle, or the builder's
  // negative result (kept in the slot, so the next display tries again).
  int buildPage(Record *r, int page) const {
    const PageFunctions<Record> *fn = d_.functions(page);
    int *slot = r ? d_.panelSlot(r, page) : nullptr;
    if (!r || !fn || !fn->build || !slot)
      return QXM_ERR_BAD_PARAMETER;
    if (*slot > 0)
      return *slot;
    // A page is a window of its own: the host's parent handle names no panel here.
    const int built = fn->build(0);
    *slot = built;
    if (built <= 0)
      return built;
    HidePanel(built);
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, r);
    // The title bar's close box takes the CLOSE button's path.
    if (fn->ctl.close > 0)
      SetPanelAttribute(built, ATTR_CLOSE_CTRL, fn->ctl.close);
    setRunning(r, page, false);
    return built;
  }

  // Shows the page: its panel built when it has none, its language, fitted into the host's
  // window, its timer at interval (whether the page reads stays as it was), the newest sample,
  // visible. The panel, or what the build gave.
  int showPage(Record *r, int page, double interval) const {
    const PageFunctions<Record> *fn = d_.functions(page);
    if (!r || !fn)
      return QXM_ERR_BAD_PARAMETER;
    if (panelOf(r, page) <= 0)
      buildPage(r, page);
    const int panel = panelOf(r, page);
    if (panel <= 0)
      return panel;
    if (fn->updateLanguage)
      fn->updateLanguage(r);
    framework::cviAdjustPanelToParent(panel, -1);
    if (fn->ctl.timer)
      framework::cviSetDebugTimerInterval(panel, fn->ctl.timer, interval);
    if (fn->visuToPanel)
      fn->visuToPanel(r, -1);
    DisplayPanel(panel);
    return panel;
  }

  // The append every reading goes through: action 8, room for one more sample in the history
  // (grown as the history grows), the image behind the stamp, the stamp, the count announced,
  // action 9. The new sample, or null when the history had no room (action 9 still sent; what
  // the page does then is the driver's).
  char *appendSample(Record *r, int page, drivercore::History &h, const void *image, std::size_t imageBytes) const {
    report(r, kActionSampleBegin, 0);
    char *s = h.append();
    if (!s) {
      report(r, kActionSampleEnd, 0);
      return nullptr;
    }
    const std::size_t room = h.recordSize() > kSampleStampBytes ? h.recordSize() - kSampleStampBytes : 0;
    if (image && imageBytes > 0)
      std::memcpy(s + kSampleStampBytes, image, std::min(room, imageBytes));
    if (d_.stamp)
      d_.stamp(s);
    if (d_.announce)
      d_.announce(r, page, h.count());
    report(r, kActionSampleEnd, 0);
    return s;
  }

  // Host window closed when asked, timer off, panel discarded, slot -1. The history stays.
  void discardPage(Record *r, int page, int closeHostWindow) const {
    int *slot = r ? d_.panelSlot(r, page) : nullptr;
    if (!slot || *slot <= 0)
      return;
    const int panel = *slot;
    if (closeHostWindow)
      framework::cviCloseMdiParentWindow(d_.deviceId, panel);
    if (const PageFunctions<Record> *fn = d_.functions(page); fn && fn->ctl.timer)
      SetCtrlAttribute(panel, fn->ctl.timer, ATTR_ENABLED, 0);
    DiscardPanel(panel);
    *slot = -1;
  }

  // Running: timer enabled, START dimmed, STOP not. Stopped: the other way round.
  void setRunning(Record *r, int page, bool running) const {
    const int panel = panelOf(r, page);
    const PageFunctions<Record> *fn = d_.functions(page);
    if (panel <= 0 || !fn)
      return;
    if (fn->ctl.timer)
      SetCtrlAttribute(panel, fn->ctl.timer, ATTR_ENABLED, running ? 1 : 0);
    if (fn->ctl.start)
      SetCtrlAttribute(panel, fn->ctl.start, ATTR_DIMMED, running ? 1 : 0);
    if (fn->ctl.stop)
      SetCtrlAttribute(panel, fn->ctl.stop, ATTR_DIMMED, running ? 0 : 1);
    if (fn->ctl.led && !running && d_.ledOffWhenStopped)
      SetCtrlVal(panel, fn->ctl.led, 0);
  }

  bool isRunning(Record *r, int page) const {
    const int panel = panelOf(r, page);
    const PageFunctions<Record> *fn = d_.functions(page);
    int enabled = 0;
    if (panel > 0 && fn && fn->ctl.timer)
      GetCtrlAttribute(panel, fn->ctl.timer, ATTR_ENABLED, &enabled);
    return enabled != 0;
  }

  // The control callback of every page.
  int controlCallback(int page, int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
    const PageFunctions<Record> *fn = d_.functions(page);
    if (!fn || event == EVENT_DISCARD)
      return 0;
    Record *r = recordOf(panel, callbackData);
    if (!r)
      return 0;
    if (d_.event) {
      // The driver's step may show a message (a panel that is not the record's), whose loop
      // can remove the record.
      const drivercore::RecordHandle h = d_.table().handle(r);
      d_.event(r, page, panel, event);
      if (!(r = d_.table().resolve(h)))
        return 0;
    }
    if (fn->help && fn->help(event, eventData1, eventData2, control))
      return d_.helpTaken;
    // Entering a control with the keyboard chooses it as a click does: a value typed into an
    // output after Tab is the page's selection too (kept from the readings, forced on commit).
    if ((event == EVENT_LEFT_CLICK || event == EVENT_GOT_FOCUS) && fn->clicked)
      fn->clicked(r, control);
    const bool commit = event == EVENT_COMMIT;
    if (commit && control == fn->ctl.start && fn->ctl.start)
      return start(r, page, *fn);
    // Forced outputs end with the reading, before the page stops or goes.
    if (commit && fn->ctl.simu && fn->simulationOff && (control == fn->ctl.stop || control == fn->ctl.close) &&
        control && !(r = endSimulation(r, page, *fn)))
      return 0;
    if (commit && control == fn->ctl.stop && fn->ctl.stop) {
      const drivercore::RecordHandle h = d_.table().handle(r);
      if (fn->stop)
        fn->stop(r);
      if ((r = d_.table().resolve(h)))
        setRunning(r, page, false);
      return 0;
    }
    if (commit && control == fn->ctl.close && fn->ctl.close) {
      setRunning(r, page, false);
      d_.hidePage(r, page);
      return 0;
    }
    if ((commit || event == EVENT_KEYPRESS) && control == fn->ctl.slide && fn->ctl.slide) {
      slide(r, *fn, panel);
      return 0;
    }
    if (event == EVENT_TIMER_TICK && control == fn->ctl.timer && fn->ctl.timer) {
      tick(r, page, *fn);
      return 0;
    }
    if (commit && fn->commit)
      return fn->commit(r, panel, control);
    return 0;
  }

  // Runs a tick of the page as its timer would; the reading's result.
  int tickPage(Record *r, int page) const {
    const PageFunctions<Record> *fn = d_.functions(page);
    return r && fn ? tick(r, page, *fn) : 0;
  }

  // The gate of switching a simulation off: none unless the driver's description asks for it
  // (then the driver's gate with the simulation right; *r looked up again after it).
  int switchOffGate(Record *&r) const {
    if (!d_.gateOnSwitchOff || !d_.gate)
      return 0;
    return d_.gate(r, d_.simulationRight);
  }

  // Ends a page's simulation when its SIMU switch is on (the close of the visualisation): the
  // page's switch-off, which asks for a login only when the driver's description says so. 0
  // when nothing ran, else its result.
  int closeSimulation(Record *r, int page) const {
    const PageFunctions<Record> *fn = d_.functions(page);
    const int panel = panelOf(r, page);
    int on = 0;
    if (!fn || !fn->ctl.simu || !fn->simulationOff || panel <= 0 || GetCtrlVal(panel, fn->ctl.simu, &on) < 0 || !on)
      return 0;
    return fn->simulationOff(r);
  }

  // The deferred restart of a page (posted by a START answering -30): the data names the
  // record by its handle; a record removed in between means nothing happens.
  void deferredRestart(void *data) {
    const auto packed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(data));
    const int page = static_cast<int>(packed & 0xFF);
    const drivercore::RecordHandle h{packed >> 8};
    Record *r = d_.table().resolve(h);
    const PageFunctions<Record> *fn = d_.functions(page);
    if (!r || !fn)
      return;
    d_.displayPage(r, page);
    if (!(r = d_.table().resolve(h)))
      return;
    const int panel = panelOf(r, page);
    if (panel <= 0) {
      report(r, kActionDeferred, QXM_ERR_UNKNOWN_DEVICE);
      setRunning(r, page, false);
      return;
    }
    report(r, kActionDeferred, 0);
    deferredRun_ = true;
    controlCallback(page, panel, fn->ctl.start, EVENT_COMMIT, r, 0, 0);
    deferredRun_ = false;
  }

private:
  // The record a callback names: its callback data (or the panel's), while the record is
  // still in the table.
  Record *recordOf(int panel, void *callbackData) const {
    if (!callbackData)
      GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &callbackData);
    auto *r = static_cast<Record *>(callbackData);
    return r && d_.table().indexOf(r) >= 0 ? r : nullptr;
  }

  // STOP or CLOSE with SIMU on: the simulation switched off first, a failure reported while
  // the record still exists. The record, or null when it went meanwhile.
  Record *endSimulation(Record *r, int page, const PageFunctions<Record> &fn) const {
    int on = 0;
    const int panel = panelOf(r, page);
    if (panel <= 0 || GetCtrlVal(panel, fn.ctl.simu, &on) < 0 || !on)
      return r;
    const drivercore::RecordHandle h = d_.table().handle(r);
    const int rc = fn.simulationOff(r);
    if ((r = d_.table().resolve(h)) && rc < 0)
      report(r, kActionCommit, rc);
    return r;
  }

  void stopped(Record *r, int page, const PageFunctions<Record> &fn, int error) const {
    const drivercore::RecordHandle h = d_.table().handle(r);
    if (fn.stop)
      fn.stop(r);
    if (!(r = d_.table().resolve(h)))
      return;
    setRunning(r, page, false);
    report(r, kActionReading, error);
  }

  // Packs the record's handle and the page into the deferred call's data.
  static void *packDeferred(drivercore::RecordHandle h, int page) {
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(h.id << 8 | static_cast<std::uint64_t>(page & 0xFF)));
  }

  int start(Record *r, int page, const PageFunctions<Record> &fn) const {
    const drivercore::RecordHandle h = d_.table().handle(r);
    const int rc = fn.startValues ? fn.startValues(r) : 0;
    if (!(r = d_.table().resolve(h)))
      return 0;
    if (rc == QXM_ERR_UNKNOWN_DEVICE && fn.deferredRestart && !deferredRun_ && d_.deferredEntry) {
      // The module fitting changed: the page is shown again and started once more, later.
      PostDeferredCall(d_.deferredEntry, packDeferred(h, page));
      return 0;
    }
    if (rc < 0) {
      // A failed start leaves the page stopped and is reported once.
      setRunning(r, page, false);
      report(r, kActionReading, rc);
      return 0;
    }
    setRunning(r, page, true);
    report(r, kActionReading, rc);
    return 0;
  }

  void slide(Record *r, const PageFunctions<Record> &fn, int panel) const {
    int index = 0, maximum = 0;
    GetCtrlVal(panel, fn.ctl.slide, &index);
    GetCtrlAttribute(panel, fn.ctl.slide, ATTR_MAX_VALUE, &maximum);
    if (index > maximum)
      index = maximum;
    if (index < 0)
      index = 0;
    SetCtrlVal(panel, fn.ctl.slide, index);
    if (fn.visuToPanel)
      fn.visuToPanel(r, index);
  }

  int tick(Record *r, int page, const PageFunctions<Record> &fn) const {
    const drivercore::RecordHandle h = d_.table().handle(r);
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    int panel = panelOf(r, page);
    if (panel > 0 && fn.ctl.led) {
      // The lamp lights and goes out on every reading: outside the panel's content, so that a
      // page can tell by the content revision alone that nothing else changed its panel.
      SetCtrlOutsideContent(panel, fn.ctl.led, 1);
      SetCtrlVal(panel, fn.ctl.led, 1);
    }
    const int rc = fn.getValues ? fn.getValues(r) : 0;
    // A transfer waits in an event loop on the Qt view: the record may have gone meanwhile.
    r = d_.table().resolve(h);
    // The bus busy with another transfer: this tick passes without a sample or an error.
    if (r && rc < 0 && rc != QXM_ERR_BUS_BLOCKED)
      stopped(r, page, fn, rc);
    r = d_.table().resolve(h);
    if (r && fn.printCount)
      DebugPrintf("\r\nAnzahl = %d", d_.numSamples(r, page));
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    panel = r ? panelOf(r, page) : -1;
    if (panel > 0 && fn.ctl.led)
      SetCtrlVal(panel, fn.ctl.led, 0);
    return rc;
  }

  const FrameDriver<Record> &d_;
  // Set while a deferred restart runs START: a second -30 is a failed start, never a further
  // restart.
  bool deferredRun_ = false;
};

// A copy of sample index of a page's history into s; false (s left as it was) without the
// history or for an index it does not hold.
template <class Sample> bool copySample(const drivercore::History *h, int index, Sample &s) {
  const char *rec = h ? h->record(index) : nullptr;
  if (!rec)
    return false;
  std::memcpy(&s, rec, sizeof s);
  return true;
}

// Completes the sample at record (a history's raw bytes) in place: a copy taken out,
// complete(copy), the copy written back.
template <class Sample, class Complete> void completeSample(char *record, Complete complete) {
  Sample s;
  std::memcpy(&s, record, sizeof s);
  complete(s);
  std::memcpy(record, &s, sizeof s);
}

// The index of control among a page's control ids, -1 for any other control (and for 0, no
// control at all).
inline int controlIndex(int control, std::span<int *const> ids) {
  for (std::size_t n = 0; n < ids.size(); ++n)
    if (control != 0 && *ids[n] == control)
      return static_cast<int>(n);
  return -1;
}

// The slide over a history of count samples: maximum count - 1, at the sample to show (index,
// or the newest for an index outside). Returns that index, -1 for an empty history; the slide
// then stands at -1, or at 0 where floorAtZero.
inline int slideTo(int panel, int slide, int count, int index, bool floorAtZero = false) {
  if (index < 0 || index >= count)
    index = count - 1;
  const int floor = floorAtZero ? 0 : -1;
  SetCtrlAttribute(panel, slide, ATTR_MAX_VALUE, std::max(count - 1, floor));
  SetCtrlVal(panel, slide, std::max(index, floor));
  return index;
}

// ---- a page's title bar ----
// Where a page's title goes besides its panel: the device's id and address and the description
// the title starts with.
struct TitlePlace {
  int deviceId;
  int addr;
  const char *description;
};
// Sets the title of panel to the text of word or, with a format, to the texts of word and second
// put together by it (a second word without text reads as empty). Without a panel (<= 0) that is
// the result and place() is not asked; 0 without the first word's text.
template <class Place>
int setPageTitle(int panel, Place place, int word, int second = 0, const char *format = nullptr) {
  if (panel <= 0)
    return panel;
  char first[framework::kLanguageTextSize] = {};
  if (!framework::cviGetLanguageString(word, first, sizeof first, -1, 0))
    return 0;
  if (!format) {
    const TitlePlace p = place();
    return framework::cviSetDotNetPanelTitle(p.deviceId, p.addr, panel, p.description, first);
  }
  char next[framework::kLanguageTextSize] = {};
  framework::cviGetLanguageString(second, next, sizeof next, -1, 0);
  char title[2 * framework::kLanguageTextSize + 32];
  std::snprintf(title, sizeof title, format, first, next);
  const TitlePlace p = place();
  return framework::cviSetDotNetPanelTitle(p.deviceId, p.addr, panel, p.description, title);
}

// ---- a page's texts in the language ----
// A page's panel after a language change: its words set, then its title (title(record)) and,
// with show, the newest sample shown again (show(record, -1)); nothing without a panel.
template <class Record, class Title, class Show>
void updatePageLanguage(Record &&record, int panel, std::span<const core::LanguageEntry> words, Title title,
                        Show show) {
  if (panel <= 0)
    return;
  framework::languageUpdatePanel(panel, words.data(), static_cast<int>(words.size()));
  title(record);
  if (show)
    show(record, -1);
}

// ---- the asynchronous reading of a page (a host that reads in the background) ----
// A block of it: request address, registers (coils with QXM_COM_COILS, packed 8 to a byte),
// where its answer goes (room bytes), and the kind of data asked for.
struct AsyncBlock {
  int addr;
  int registers;
  void *into;
  std::size_t room;
  int com = QXM_COM_HOLDING;
};
// The page's flag word: pending, one bit per block answered (bit n: block n), an error seen.
inline constexpr unsigned kAsyncPending = 0x1000, kAsyncError = 0x2000;

// Asks for the blocks, their destinations zeroed first; a reading still pending asks nothing
// (0). A refused request gives the whole reading up ("\r\nError : n" on standard output, a
// late answer then finds nothing pending) and is the result.
inline int asyncRequest(unsigned &flags, int deviceId, int paramType, int addr, std::span<const AsyncBlock> blocks) {
  if (flags & kAsyncPending)
    return 0;
  for (const AsyncBlock &b : blocks)
    std::memset(b.into, 0, b.room);
  flags = kAsyncPending;
  for (const AsyncBlock &b : blocks) {
    const int rc =
        framework::cviGetDataAsync(deviceId, paramType, addr, b.com, b.addr, b.registers, static_cast<char *>(b.into));
    if (rc < 0) {
      std::printf("\r\nError : %d ", rc);
      std::fflush(stdout);
      flags = 0;
      return rc;
    }
  }
  return 0;
}

// One answer: its block filled (the registers answered, at most its room), its bit set, an
// error noted. 0 while blocks are missing or when the answer is for no pending block; when the
// last block arrives the flags are cleared and the result is 1, or QXM_ERR_BAD_PARAMETER when a
// block failed (the reading gives no sample).
inline int asyncAnswer(unsigned &flags, std::span<const AsyncBlock> blocks, int addr, int count, const char *buffer,
                       int error) {
  if (!(flags & kAsyncPending))
    return 0;
  unsigned all = 0;
  bool mine = false;
  for (std::size_t n = 0; n < blocks.size(); ++n) {
    all |= 1u << n;
    const AsyncBlock &b = blocks[n];
    if (b.addr != addr)
      continue;
    mine = true;
    if (error < 0)
      flags |= kAsyncError;
    else if (buffer && count > 0) {
      const auto n = static_cast<std::size_t>(std::min(count, b.registers));
      std::memmove(b.into, buffer, std::min(b.room, b.com == QXM_COM_COILS ? (n + 7) / 8 : 2 * n));
    }
    flags |= 1u << n;
  }
  if (!mine || (flags & all) != all)
    return 0;
  const bool failed = flags & kAsyncError;
  flags = 0;
  return failed ? QXM_ERR_BAD_PARAMETER : 1;
}

// The names of a table page's rows, which cost more to compose than to write the whole row:
// a row's name follows only from its quantity code, from the sample's key words (its mean
// lists) and from the program's words (the language, and a serial the page bumps whenever it
// sets its words again). A page keeps one per panel and composes a name again only when one
// of those changed. It also keeps the unit each row's unit cell was given, so that a tick
// writes a row's name and unit cells (and what follows from the name) only when they changed:
// a row whose name is composed again has its unit written again as well.
template <std::size_t Rows> class RowNameCache {
public:
  // Starts over unless the language, the words' serial and the key are those of the last call.
  void follow(int language, int words, std::initializer_list<std::span<const std::byte>> key) {
    if (language == language_ && words == words_ && sameKey(key))
      return;
    language_ = language;
    words_ = words;
    key_.clear();
    for (const auto part : key)
      key_.append(reinterpret_cast<const char *>(part.data()), part.size());
    known_.fill(false);
    unitKnown_.fill(false);
    tableKnown_ = false;
  }
  // Row n's name for its quantity code: compose(name) fills it only where the row is not
  // known or names another code now; *composed tells whether it did.
  template <class Compose>
  const std::string &name(std::size_t n, std::uint16_t code, Compose &&compose, bool *composed = nullptr) {
    const bool again = !known_[n] || codes_[n] != code;
    if (again) {
      compose(names_[n]);
      codes_[n] = code;
      known_[n] = true;
      unitKnown_[n] = false;
    }
    if (composed)
      *composed = again;
    return names_[n];
  }
  // Whether row n's unit cell must be written for this unit code: its name was composed since
  // the cell was last given a unit, or the unit differs. Takes the unit as written.
  bool unitToWrite(std::size_t n, int unit) {
    if (unitKnown_[n] && units_[n] == unit)
      return false;
    units_[n] = unit;
    unitKnown_[n] = true;
    return true;
  }

  // Whether the panel's table still holds every cell as the rows were last written: its
  // revision moves with any change of any cell or attribute, whoever made it, so while it
  // stands the cells show what they were given. Asked before a show writes anything.
  bool tableHeld(int panel, int table) const {
    std::uint64_t now = 0;
    return tableKnown_ && GetCtrlRevision(panel, table, &now) >= 0 && now == tableRevision_;
  }
  // After a show: the table's revision now, when every cell could be written.
  void noteTable(int panel, int table, bool written) {
    tableKnown_ = written && GetCtrlRevision(panel, table, &tableRevision_) >= 0;
  }
  // Whether row n's value cell must be written for this value: the table is not held, or the
  // cell was given another value (bit for bit, so that -0 and 0 stay apart). Takes the value.
  bool valueToWrite(std::size_t n, double value, bool held) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    if (held && values_[n] == bits)
      return false;
    values_[n] = bits;
    return true;
  }

private:
  bool sameKey(std::initializer_list<std::span<const std::byte>> key) const {
    std::size_t at = 0;
    for (const auto part : key) {
      if (at + part.size() > key_.size() || std::memcmp(key_.data() + at, part.data(), part.size()) != 0)
        return false;
      at += part.size();
    }
    return at == key_.size();
  }
  int language_ = -1;
  int words_ = -1;
  std::string key_; // the key's bytes
  std::array<std::uint16_t, Rows> codes_{};
  std::array<bool, Rows> known_{};
  std::array<std::string, Rows> names_;
  std::array<int, Rows> units_{};
  std::array<bool, Rows> unitKnown_{};
  std::array<std::uint64_t, Rows> values_{};
  std::uint64_t tableRevision_ = 0;
  bool tableKnown_ = false;
};

// The row caches of a page's panels, one per panel: a panel made by build() (possibly under a
// number an earlier panel had) starts with none, so that its cells are all written.
template <std::size_t Rows, int (*Build)(int parent)> struct PageRowNames {
  static int build(int parent) {
    const int panel = Build(parent);
    if (panel > 0)
      all().erase(panel);
    return panel;
  }
  // The panel's cache, following the language, the words' serial and the sample's key.
  static RowNameCache<Rows> &of(int panel, int language, int words,
                                std::initializer_list<std::span<const std::byte>> key) {
    RowNameCache<Rows> &c = all()[panel];
    c.follow(language, words, key);
    return c;
  }

private:
  static std::unordered_map<int, RowNameCache<Rows>> &all() {
    static std::unordered_map<int, RowNameCache<Rows>> m;
    return m;
  }
};

// A unit text depends on the unit code alone (the prefix and symbol tables), and a page
// writes one in every row on every tick: the texts made are kept, one cache per make.
template <std::string (*Make)(int)> std::string cachedUnitText(int unitCode) {
  struct Entry {
    int code = -1;
    std::string text;
  };
  static std::array<Entry, 64> cache;
  Entry &e = cache[static_cast<unsigned>(unitCode) % cache.size()];
  if (e.code != unitCode) {
    e.text = Make(unitCode);
    e.code = unitCode;
  }
  return e.text;
}

// The unit text of a unit code as the pages show it: the framework's text without the blank
// that stands for "no prefix" (" Wh" -> "Wh", "k Vmin" -> "kVmin"); "" for no unit.
inline std::string makeUnitText(int unitCode) {
  char text[framework::kUnitTextSize + 4] = {};
  framework::unitString(unitCode, text);
  std::string s;
  for (const char *p = text; *p; ++p)
    if (*p != ' ')
      s += *p;
  return s;
}
inline std::string unitText(int unitCode) { return cachedUnitText<makeUnitText>(unitCode); }

// Row n (from 0) of a free-values table whose columns 1-3 hold a quantity's name, value and
// unit: compose(name) names the code where the cache does not know it. While the table is held
// (RowNameCache::tableHeld, asked before the show wrote anything) a cell is written only where
// it would change: the name when composed just now, the value when it differs, the unit when
// it changed; otherwise all three. False when a cell could not be set.
template <std::size_t Rows, class Compose>
bool floatRowToTable(RowNameCache<Rows> &cache, bool held, int panel, int table, int n, std::uint16_t code,
                     double value, int unit, Compose &&compose) {
  const auto row = static_cast<std::size_t>(n);
  bool composed = false;
  const std::string &name = cache.name(row, code, compose, &composed);
  bool ok = true;
  if (composed || !held)
    ok = SetTableCellVal(panel, table, MakePoint(1, n + 1), name.c_str()) >= 0 && ok;
  if (cache.valueToWrite(row, value, held))
    ok = SetTableCellVal(panel, table, MakePoint(2, n + 1), value) >= 0 && ok;
  if (cache.unitToWrite(row, unit) || !held)
    ok = SetTableCellVal(panel, table, MakePoint(3, n + 1), unitText(unit).c_str()) >= 0 && ok;
  return ok;
}

} // namespace qxm::visuframe
