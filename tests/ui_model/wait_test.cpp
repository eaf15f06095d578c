// Waits that keep the window alive (runBlocking, Delay) and the monitors the view reports. The
// headless layer runs a wait as a plain call; a backend that plays a window's wait (the clock
// moves in 50 ms steps, a wait pass after each) shows the rules every backend follows.
#include "fixture.h"
#include "qxm/ui/eventloop.h"

#include <functional>

using namespace uitest;

namespace {

// The headless loop, except that a wait lets the virtual clock run with a wait pass per step.
class WindowLikeBackend final : public qxui::LoopBackend {
public:
  explicit WindowLikeBackend(qxui::LoopBackend &base) : base_(base) {}
  void run() override { base_.run(); }
  void wake() override { base_.wake(); }
  int poll(int *panel, int *control) override { return base_.poll(panel, control); }
  int messagePopup(const char *t, const char *m) override { return base_.messagePopup(t, m); }
  int confirmPopup(const char *t, const char *m) override { return base_.confirmPopup(t, m); }
  int promptPopup(const char *t, const char *m, std::string *r) override { return base_.promptPopup(t, m, r); }
  int fileSelectPopup(const qxui::FileSelectRequest &r, std::string *p) override { return base_.fileSelectPopup(r, p); }
  int runPopupMenu(const qxui::PopupMenuRequest &r) override { return base_.runPopupMenu(r); }
  int block(const std::function<int()> &work) override {
    spin(waitSeconds);
    return work();
  }
  void delay(double seconds) override { spin(seconds); }

  double waitSeconds = 0.5;
  std::function<void()> duringWait; // runs once in the middle of each wait

private:
  void spin(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) {
      qxui::currentClock().sleep(0.05);
      qxui::loop::waitPass();
      if (duringWait && t >= seconds / 2) {
        auto once = std::move(duringWait);
        duringWait = nullptr;
        once();
      }
    }
  }
  qxui::LoopBackend &base_;
};

std::vector<std::string> &seen() {
  static std::vector<std::string> s;
  return s;
}
std::function<void(int control)> onTick;

int tick(int, int control, int event, void *, int, int) {
  if (event == EVENT_TIMER_TICK) {
    seen().push_back("tick" + std::to_string(control));
    if (onTick)
      onTick(control);
  }
  return 0;
}

void deferred(void *) { seen().push_back("deferred"); }

class WaitTest : public UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    seen().clear();
    onTick = nullptr;
    backend = std::make_unique<WindowLikeBackend>(qxui::loopBackend());
    qxui::setLoopBackend(backend.get());
    p = panel();
    waiter = timer(0.2);
    other = timer(0.1);
    button = NewCtrl(p, CTRL_SQUARE_COMMAND_BUTTON, "OK", 200, 20);
    SetCtrlAttribute(p, button, ATTR_CALLBACK_FUNCTION_POINTER, recordCtrl);
  }
  void TearDown() override {
    onTick = nullptr;
    qxui::setLoopBackend(nullptr);
    UiTest::TearDown();
  }
  int timer(double interval) {
    const int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
    SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, tick);
    SetCtrlAttribute(p, t, ATTR_INTERVAL, interval);
    return t;
  }
  int count(const std::string &what) const { return static_cast<int>(std::count(seen().begin(), seen().end(), what)); }

  std::unique_ptr<WindowLikeBackend> backend;
  int p = 0, waiter = 0, other = 0, button = 0;
};

TEST_F(WaitTest, OtherTimersTickWhileATickCallbackWaitsButNothingReentersIt) {
  int result = 0;
  onTick = [&](int control) {
    if (control != waiter || result != 0)
      return;
    backend->duringWait = [&] {
      PostDeferredCall(deferred, nullptr);
      // The user clicks meanwhile: held back, as the window holds its input.
      EXPECT_EQ(qxui::input::event(p, button, EVENT_COMMIT), UIEModalBlocked);
    };
    result = qxui::runBlocking([] { return 42; });
    seen().push_back("returned");
  };
  ui.advance(0.25); // the 0.2 s timer starts its wait at 0.2 and waits 0.5 s
  EXPECT_EQ(result, 42);
  const auto returned = std::find(seen().begin(), seen().end(), "returned");
  ASSERT_NE(returned, seen().end());
  // The other timer's ticks from 0.2 (due with the waiting one, after it) to 0.7 during the
  // wait, none of the waiting one, the deferred call only after the wait.
  const std::vector<std::string> inWait(std::find(seen().begin(), seen().end(), "tick" + std::to_string(waiter)) + 1,
                                        returned);
  EXPECT_EQ(std::count(inWait.begin(), inWait.end(), "tick" + std::to_string(other)), 6);
  EXPECT_EQ(std::count(inWait.begin(), inWait.end(), "tick" + std::to_string(waiter)), 0);
  EXPECT_EQ(std::count(inWait.begin(), inWait.end(), "deferred"), 0);
  EXPECT_EQ(count("deferred"), 1);
  EXPECT_TRUE(events().empty()) << "the click reached its callback";
  // After the wait the layer takes input again.
  EXPECT_GE(ui.commit(p, button), 0);
  EXPECT_EQ(events().size(), 1u);
}

TEST_F(WaitTest, AWaitInsideAWaitOnlyPaints) {
  int inner = 0;
  onTick = [&](int control) {
    if (control == other && inner == 0 && qxui::loop::waitDepth() == 1) {
      const std::size_t before = seen().size();
      inner = qxui::runBlocking([] { return 7; });
      EXPECT_EQ(seen().size(), before) << "a tick was delivered in the inner wait";
    }
  };
  int outer = 0;
  onTick = [&, tickOuter = onTick](int control) {
    if (control == waiter && outer == 0)
      outer = qxui::runBlocking([] { return 1; });
    else
      tickOuter(control);
  };
  ui.advance(0.25);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(inner, 7);
}

TEST_F(WaitTest, DelayLetsTimersTick) {
  onTick = [&](int control) {
    if (control == waiter && count("tick" + std::to_string(waiter)) == 1)
      Delay(0.5);
  };
  ui.advance(0.25);
  EXPECT_EQ(count("tick" + std::to_string(other)), 1 + 6); // at 0.1, then 0.2 to 0.7 in the wait
}

TEST(HeadlessWait, RunsTheWorkHereAndDelayOnlyMovesTheClock) {
  qxui::test::Driver ui;
  const int p = NewPanel(0, "Test", 10, 20, 300, 400);
  const int t = NewCtrl(p, CTRL_TIMER, "", 0, 0);
  SetCtrlAttribute(p, t, ATTR_CALLBACK_FUNCTION_POINTER, tick);
  SetCtrlAttribute(p, t, ATTR_INTERVAL, 0.1);
  seen().clear();
  const double before = ui.now();
  EXPECT_EQ(qxui::runBlocking([] { return qxui::loop::waitDepth(); }), 1);
  EXPECT_EQ(qxui::runBlocking(nullptr), UIENullPointer);
  Delay(2.0);
  EXPECT_DOUBLE_EQ(ui.now(), before + 2.0);
  EXPECT_TRUE(seen().empty()) << "a headless wait delivers nothing";
  EXPECT_EQ(qxui::loop::waitDepth(), 0);
}

// Every request on the bus is such a wait: the view is handed the changes made before it, so
// the window shows them while the bus works, and nothing at all when none is pending.
TEST(HeadlessWait, AViewIsHandedOnlyPendingChangesBeforeTheWork) {
  qxui::test::Driver ui;
  struct Log : qxui::View {
    std::vector<std::vector<qxui::Change>> batches;
    void apply(const std::vector<qxui::Change> &c) override { batches.push_back(c); }
  } log;
  const int p = NewPanel(0, "Test", 10, 20, 300, 400);
  const int n = NewCtrl(p, CTRL_NUMERIC, "N", 10, 10);
  qxui::addView(&log);
  ProcessDrawEvents();
  log.batches.clear();
  using W = qxui::Change::What;
  const std::vector<qxui::Change> value{{W::CtrlValue, p, n, 0}};
  SetCtrlVal(p, n, 1.0);
  std::size_t seenInWork = 99;
  EXPECT_EQ(qxui::runBlocking([&] {
              seenInWork = log.batches.size();
              return 3;
            }),
            3);
  EXPECT_EQ(seenInWork, 1u) << "the change made before the wait was not shown first";
  ASSERT_EQ(log.batches.size(), 1u);
  EXPECT_EQ(log.batches[0], value);
  // Nothing pending: the view hears nothing, however many requests run.
  for (int i = 0; i < 3; ++i)
    qxui::runBlocking([] { return 0; });
  SetCtrlVal(p, n, 1.0); // the held value: no change either
  qxui::runBlocking([] { return 0; });
  EXPECT_EQ(log.batches.size(), 1u);
  // A change the work makes goes with the next flush, once.
  qxui::runBlocking([&] { return SetCtrlVal(p, n, 2.0); });
  EXPECT_EQ(log.batches.size(), 1u);
  qxui::runBlocking([] { return 0; });
  ProcessDrawEvents();
  ASSERT_EQ(log.batches.size(), 2u);
  EXPECT_EQ(log.batches[1], value);
  qxui::removeView(&log);
}

TEST(Monitors, FollowTheScreensTheViewReports) {
  qxui::test::Driver ui;
  qxui::setMonitors({{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}});
  int v = 0;
  ASSERT_EQ(GetMonitorAttribute(1, ATTR_WIDTH, &v), 0);
  EXPECT_EQ(v, 1280);
  ASSERT_EQ(GetMonitorAttribute(2, ATTR_LEFT, &v), 0);
  EXPECT_EQ(v, 1280);
  EXPECT_EQ(GetMonitorAttribute(3, ATTR_WIDTH, &v), UIEInvalidMonitor);
  // A centred panel centres on the primary screen.
  const int p = NewPanel(0, "Test", 0, 0, 400, 600);
  SetPanelAttribute(p, ATTR_LEFT, VAL_AUTO_CENTER);
  SetPanelAttribute(p, ATTR_TOP, VAL_AUTO_CENTER);
  GetPanelAttribute(p, ATTR_LEFT, &v);
  EXPECT_EQ(v, (1280 - 600) / 2);
  GetPanelAttribute(p, ATTR_TOP, &v);
  EXPECT_EQ(v, (1024 - 400) / 2);
  int monitor = 0;
  SetPanelAttribute(p, ATTR_LEFT, 1500);
  ASSERT_EQ(GetMonitorFromPanel(p, &monitor), 0);
  EXPECT_EQ(monitor, 2);
  // Nothing usable reported: the list stays.
  qxui::setMonitors({{0, 0, 0, 0}});
  ASSERT_EQ(GetMonitorAttribute(1, ATTR_WIDTH, &v), 0);
  EXPECT_EQ(v, 1280);
}

} // namespace
