#pragma once
// The shared visualisation frame's control-callback flow run over one page of a driver's
// table: the page's own controls and panel, stand-ins for its start and reading, the driver's
// own description otherwise. The same cases for every page of every driver: START ok and
// failing, a bus busy with another transfer, a failing reading, STOP, the slide clamped, CLOSE.
#include <qxm/ui/events.h>
#include <qxm/ui/ui.h>
#include <qxm/visu_frame/frame.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qxm::test {

template <class Record> struct FrameFlowProbe {
  static inline const visuframe::FrameDriver<Record> *real = nullptr;
  static inline visuframe::PageFunctions<Record> fn;
  static inline int startResult = 0, readResult = 0, shown = -99, reads = 0;

  // The page's controls and its count line as the driver has them; start, reading and
  // showing are the probe's.
  static const visuframe::PageFunctions<Record> *functions(int page) {
    const visuframe::PageFunctions<Record> *f = real->functions(page);
    if (!f)
      return nullptr;
    fn.ctl = f->ctl;
    fn.printCount = f->printCount;
    fn.startValues = [](Record *) { return startResult; };
    fn.getValues = [](Record *) {
      ++reads;
      return readResult;
    };
    fn.visuToPanel = [](Record *, int index) { shown = index; };
    return &fn;
  }
};

// The reports of the reading and start (action 4) in the host's log, the log emptied.
inline std::vector<std::string> takeReadingReports(std::vector<std::string> &log) {
  std::vector<std::string> out;
  for (const std::string &l : log)
    if (l.rfind("ErrorMessage(4,", 0) == 0)
      out.push_back(l);
  log.clear();
  return out;
}

// Runs the cases on a page whose panel the driver's display builds. log: the host's call log
// ("ErrorMessage(action,id,address,error)" lines).
template <class Record>
void expectFrameFlow(const visuframe::FrameDriver<Record> &driver, Record *r, int page, std::vector<std::string> &log) {
  using Probe = FrameFlowProbe<Record>;
  SCOPED_TRACE("page " + std::to_string(page));
  Probe::real = &driver;
  visuframe::FrameDriver<Record> probed = driver;
  probed.functions = Probe::functions;
  probed.deferredEntry = nullptr;
  visuframe::Frame<Record> frame(probed);
  driver.displayPage(r, page);
  const int panel = frame.panelOf(r, page);
  ASSERT_GT(panel, 0);
  const visuframe::PageFunctions<Record> &fn = *Probe::functions(page);
  const visuframe::PageControls c = fn.ctl;
  ASSERT_GT(c.start, 0);
  ASSERT_GT(c.timer, 0);
  const std::string head =
      "ErrorMessage(4," + std::to_string(driver.deviceId) + "," + std::to_string(driver.addrOf(*r)) + ",";
  auto commit = [&](int control) { return frame.controlCallback(page, panel, control, EVENT_COMMIT, r, 0, 0); };
  auto tick = [&] { frame.controlCallback(page, panel, c.timer, EVENT_TIMER_TICK, r, 0, 0); };
  log.clear();

  // START: running and the result reported; a failing start stopped and reported once.
  Probe::startResult = QXM_ERR_MB_DEVICE_FAILURE;
  commit(c.start);
  EXPECT_FALSE(frame.isRunning(r, page));
  EXPECT_EQ(takeReadingReports(log), std::vector<std::string>{head + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"});
  Probe::startResult = 0;
  commit(c.start);
  EXPECT_TRUE(frame.isRunning(r, page));
  EXPECT_EQ(takeReadingReports(log), std::vector<std::string>{head + "0)"});

  // The bus busy with another transfer: the tick passes, running, nothing reported.
  Probe::reads = 0;
  Probe::readResult = QXM_ERR_BUS_BLOCKED;
  tick();
  EXPECT_EQ(Probe::reads, 1);
  EXPECT_TRUE(frame.isRunning(r, page));
  EXPECT_TRUE(takeReadingReports(log).empty());

  // A failing reading: stopped and reported; the busy cursor and the LED back.
  Probe::readResult = QXM_ERR_MB_DEVICE_FAILURE;
  tick();
  EXPECT_FALSE(frame.isRunning(r, page));
  EXPECT_EQ(takeReadingReports(log), std::vector<std::string>{head + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"});
  int cursor = -1, led = -1;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);
  if (c.led) {
    GetCtrlVal(panel, c.led, &led);
    EXPECT_EQ(led, 0);
  }

  // STOP: stopped, nothing reported.
  Probe::readResult = 0;
  commit(c.start);
  takeReadingReports(log);
  commit(c.stop);
  EXPECT_FALSE(frame.isRunning(r, page));
  EXPECT_TRUE(takeReadingReports(log).empty());

  // The slide: below 0 shows the first sample, beyond the maximum the last.
  if (c.slide) {
    SetCtrlAttribute(panel, c.slide, ATTR_MIN_VALUE, -5);
    SetCtrlAttribute(panel, c.slide, ATTR_MAX_VALUE, 6);
    struct Slide {
      int set, max, shown;
    };
    for (const Slide s : {Slide{-3, 6, 0}, Slide{5, 6, 5}, Slide{6, 2, 2}}) {
      SetCtrlAttribute(panel, c.slide, ATTR_MAX_VALUE, 6);
      SetCtrlVal(panel, c.slide, s.set);
      SetCtrlAttribute(panel, c.slide, ATTR_MAX_VALUE, s.max);
      Probe::shown = -99;
      commit(c.slide);
      int at = -99;
      GetCtrlVal(panel, c.slide, &at);
      EXPECT_EQ(at, s.shown) << s.set;
      EXPECT_EQ(Probe::shown, s.shown) << s.set;
    }
  }

  // CLOSE while running: stopped, the page hidden.
  commit(c.start);
  takeReadingReports(log);
  commit(c.close);
  EXPECT_FALSE(frame.isRunning(r, page));
  const int after = frame.panelOf(r, page);
  int visible = 0;
  if (after > 0)
    GetPanelAttribute(after, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
}

} // namespace qxm::test
