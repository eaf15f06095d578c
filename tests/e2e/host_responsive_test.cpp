// The window keeps painting while the host waits: a bus search over absent units (the real TCP
// plug-in against qxm-devsim, units that stay silent for the search's 250 ms each), the
// program's pauses, and search, read all and write all over a full bus of 247 units, with
// another panel's 50 ms timer counting into a numeric meanwhile.
#include "child.h"
#include "plugin.h"
#include "qxm/host/bus.h"
#include "qxm/host/driver.h"
#include "qxm/host/interface.h"
#include "qxm/host/mainwin.h"
#include "qxm/host/readall.h"
#include "qxm/host/search.h"
#include "qxm/host/startup.h"
#include "qxm/host/system.h"
#include "qxm/host/tree.h"
#include "qxm/host/serial.h"
#include "qxm/sys/clock.h"
#include "qxm/sys/paths.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <qxm/abi/errors.h>
#include <qxm/commonui/cursor.h>
#include <qxm/abi/typecodes.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qxm::host;

namespace {

// What happened while the waiting call ran.
struct During {
  bool on = false;
  int ticks = 0;
  int busyTicks = 0;    // ticks that found the busy cursor on
  int paintedTicks = 0; // ticks with a repaint since the tick before (or the start)
  int paintsAtTick = 0;
  int paints = 0;
  int busyPaints = 0; // paints while the busy cursor was on
  qint64 lastPaint = -1;
  qint64 longestGap = 0; // ms between two paints (or the start and the first paint)
  QElapsedTimer clock;
  int nestedRead = 1;
};
During during;

class PaintCounter : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && during.on) {
      const qint64 now = during.clock.elapsed();
      during.longestGap = std::max(during.longestGap, now - during.lastPaint);
      during.lastPaint = now;
      ++during.paints;
      const QCursor *c = QApplication::overrideCursor();
      if (c && c->shape() == Qt::WaitCursor)
        ++during.busyPaints;
    }
    return false;
  }
};

int counterPanel = 0, counterValue = 0;

int onTick(int panel, int, int event, void *, int, int) {
  if (event != EVENT_TIMER_TICK || !during.on)
    return 0;
  ++during.ticks;
  if (during.paints > during.paintsAtTick)
    ++during.paintedTicks;
  during.paintsAtTick = during.paints;
  SetCtrlVal(panel, counterValue, during.ticks);
  const QCursor *c = QApplication::overrideCursor();
  if (c && c->shape() == Qt::WaitCursor)
    ++during.busyTicks;
  if (during.ticks == 3) { // a page that reads on its timer while the search holds the bus
    char value[2] = {};
    during.nestedRead = SerialRead(3, QXM_COM_HOLDING, 10, 1, value);
  }
  return 0;
}

std::function<int()> waitingCall;
int waitingResult = 1;

void runWaitingCall(void *) {
  during = During{};
  during.clock.start();
  during.lastPaint = 0;
  during.on = true;
  waitingResult = waitingCall();
  during.longestGap = std::max(during.longestGap, during.clock.elapsed() - during.lastPaint);
  during.on = false;
  QuitUserInterface(0);
}

class Responsive : public ::testing::Test {
protected:
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;

  void SetUp() override {
    // Units 1 to 8: seven of them answer nothing.
    ASSERT_NO_FATAL_FAILURE(startBus(
        {"--profiles", std::string(QXM_FIXTURES_DIR) + "/system", "--device", "3=generic,type=4", "--absent", "silent"},
        8));
    showCounter();
  }
  // The simulator with args, searched over units 1..last through the TCP plug-in.
  void startBus(const std::vector<std::string> &args, int last) {
    sim = std::make_unique<bustest::Devsim>(args);
    record = bustest::tcpRecord(sim->port(), 1000, 1, last);
    qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
    interfaceHooks() = {};
    interfaceHooks().loadSettings = bustest::tcpSettingsLoader(record);
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
  }
  void showCounter() {
    counterPanel = NewPanel(0, "Z\xE4hler", 100, 100, 120, 240);
    counterValue = NewCtrl(counterPanel, CTRL_NUMERIC, "Ticks", 30, 20);
    const int timer = NewCtrl(counterPanel, CTRL_TIMER, "", 0, 0);
    SetCtrlAttribute(counterPanel, timer, ATTR_INTERVAL, 0.05);
    SetCtrlAttribute(counterPanel, timer, ATTR_CALLBACK_FUNCTION_POINTER, onTick);
    DisplayPanel(counterPanel);
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  }
  void TearDown() override {
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    DiscardPanel(counterPanel);
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    InitBusInfo(0);
  }

  void run(std::function<int()> call) {
    waitingCall = std::move(call);
    PostDeferredCall(runWaitingCall, nullptr);
    RunUserInterface();
    std::printf("ticks %d, paints %d, longest paint gap %lld ms, %lld ms in all\n", during.ticks, during.paints,
                static_cast<long long>(during.longestGap), static_cast<long long>(during.clock.elapsed()));
  }
};

// A loop held by a bus wait or a pause goes at least this long without painting: the shortest
// such wait (the pause between devices) is 200 ms, a silent unit's 250 ms, the pauses below 800.
constexpr qint64 kBlockedGapMs = 200;

TEST_F(Responsive, SearchOverAbsentUnitsKeepsTheWindowAlive) {
  run([] { return systemReadBusConfiguration(); });
  ASSERT_EQ(waitingResult, 0);
  ASSERT_EQ(systemBusInfo.count, 1);
  EXPECT_EQ(systemBusInfo.entries[0].DeviceID, 4);
  EXPECT_EQ(systemBusInfo.entries[0].BusAddr, 3);
  // About 1.75 s of waiting: the 50 ms timer ticks and its panel repaints all along (a window
  // that froze would show neither), with the busy cursor on.
  EXPECT_GE(during.ticks, 10);
  EXPECT_GE(during.paints, 10);
  // No repaint gap as long as one silent unit's wait: a loop blocked by the bus would show at
  // least that. The 100 ms the window keeps on a quiet machine is a benchmark figure; a busy
  // machine's scheduler alone can stretch one gap past it.
  EXPECT_LT(during.longestGap, kBlockedGapMs);
  EXPECT_EQ(during.busyTicks, during.ticks);
  // The timer's read while the search held the bus was refused, not put between its requests.
  EXPECT_EQ(during.nestedRead, QXM_ERR_BUS_BLOCKED);
  // The line is free again afterwards.
  char value[2] = {};
  ASSERT_EQ(SerialRead(3, QXM_COM_HOLDING, 10, 1, value), 0);
  std::uint16_t unit = 0;
  std::memcpy(&unit, value, 2);
  EXPECT_EQ(unit, 3);
}

// The program's own window, tree and wiring over a full bus of 247 display units (without
// controllers, so that every unit has its driver and a row of the table).
class FullBus : public Responsive {
protected:
  void SetUp() override {
    std::vector<std::string> args;
    for (int unit = 1; unit <= kUnits; ++unit) {
      args.push_back("--device");
      args.push_back(std::to_string(unit) + "=dresk_alone");
    }
    mainPanel = BuildTST(0);
    ASSERT_GT(mainPanel, 0);
    panelBitmap = BuildP2(mainPanel);
    ctrlTree = TST_TREE;
    InitTree(mainPanel, ctrlTree);
    mainConnectHooks();
    DisplayPanel(mainPanel);
    ASSERT_NO_FATAL_FAILURE(startBus(args, kUnits));
    showCounter();
  }
  void TearDown() override {
    Responsive::TearDown();
    deviceCloseDlls();
    systemHooks() = {};
    DiscardPanel(mainPanel);
    mainPanel = panelBitmap = 0;
  }
  // Runs what a menu item does: the busy cursor around the call, as the menu sets it.
  void runAsTheMenu(std::function<int()> call) {
    run([call] {
      qxm::commonui::Sanduhr(1);
      const int rc = call();
      qxm::commonui::Sanduhr(0);
      return rc;
    });
  }
  // The window stayed alive: the timer ticked (a frozen loop would not), the window repainted
  // between every two ticks, and every tick and every repaint found the busy cursor on.
  static void expectAlive(const char *what, int minTicks) {
    EXPECT_GE(during.ticks, minTicks) << what;
    EXPECT_GE(during.paints, 1) << what;
    EXPECT_EQ(during.paintedTicks, during.ticks) << what;
    EXPECT_EQ(during.busyTicks, during.ticks) << what;
    EXPECT_EQ(during.busyPaints, during.paints) << what;
    EXPECT_LT(during.longestGap, kBlockedGapMs) << what;
  }
  static constexpr int kUnits = 247;

  // What each unit was sent since the log was last cleared, as the simulator logged it
  // ("fc addr count outcome"), in order. The counter panel's own read from its timer (unit 3,
  // register 10) reaches the bus whenever its tick falls between two units' transfers, and
  // the search asks each unit who it is (function 17) only when the interface's listing of
  // the last search has aged: neither is part of a device's transfer, so they are kept apart.
  struct Traffic {
    std::map<int, std::vector<std::string>> units;
    std::map<int, int> identities;
    int strays = 0; // lines that name no unit of the bus
  };
  Traffic traffic() {
    Traffic t;
    for (const std::string &line : sim->log()) {
      char *rest = nullptr;
      const long unit = std::strtol(line.c_str(), &rest, 10);
      std::string request(rest);
      request.erase(0, request.find_first_not_of(' '));
      if (unit < 1 || unit > kUnits)
        ++t.strays;
      else if (request.rfind("17 ", 0) == 0)
        ++t.identities[static_cast<int>(unit)];
      else if (!(unit == 3 && request.rfind("3 10 1 ", 0) == 0))
        t.units[static_cast<int>(unit)].push_back(request);
    }
    return t;
  }
  // Every unit was sent exactly `expected` and nothing else; the search's identity requests,
  // where it made them, went once to every unit.
  void expectEveryUnitSent(const char *what, const std::vector<std::string> &expected) {
    const Traffic t = traffic();
    EXPECT_EQ(t.strays, 0) << what;
    const int asked = t.identities.empty() ? 0 : 1;
    for (int unit = 1; unit <= kUnits; ++unit) {
      const auto it = t.units.find(unit);
      EXPECT_EQ(it == t.units.end() ? std::vector<std::string>() : it->second, expected) << what << ", unit " << unit;
      const auto id = t.identities.find(unit);
      EXPECT_EQ(id == t.identities.end() ? 0 : id->second, asked) << what << ", identity of unit " << unit;
    }
    sim->clearLog();
  }
  // The registers from `first` on of every unit, as the simulator holds them.
  std::vector<std::string> registersOfEveryUnit(int first, int count) {
    std::vector<std::string> held;
    for (int unit = 1; unit <= kUnits; ++unit)
      held.push_back(
          sim->command("get " + std::to_string(unit) + " hold " + std::to_string(first) + " " + std::to_string(count)));
    return held;
  }
  // The configuration date as a write stamps it (4161: day, month in the high byte; 4162:
  // year), of today's local calendar, as the simulator answers a get of it.
  static std::string stampOfToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return "ok " + std::to_string(local.tm_mday | (local.tm_mon + 1) << 8) + " " + std::to_string(local.tm_year + 1900);
  }
};

TEST_F(FullBus, SearchReadAllAndWriteAllKeepTheWindowAlive) {
  // The devices' settling pause after each unit (200 ms, its own test above) is a tenth here:
  // the loop still runs through every pause, and the test does not wait 100 s for them.
  struct ShortPause : qxm::sys::Clock {
    qxm::sys::Clock &inner = qxm::sys::activeClock();
    qxm::sys::TimePoint now() override { return inner.now(); }
    void sleepFor(qxm::sys::Duration d) override { inner.sleepFor(d / 10); }
  } shortPause;
  qxm::sys::ScopedClock scoped(shortPause);

  // The search: hundreds of transfers, each over before the window would wait for it (the
  // units answer their registers 2 ms late, so that the search lasts, as on a real line).
  ASSERT_EQ(sim->command("fault *,hold,0-65535,delay=2"), "ok");
  runAsTheMenu(systemReadBusConfiguration);
  ASSERT_EQ(sim->command("clear"), "ok");
  ASSERT_EQ(waitingResult, 0);
  expectAlive("search", 0);
  // The tree for it, as the menu's search goes on (the drivers make their devices).
  runAsTheMenu(CreateNewSystem);
  ASSERT_EQ(waitingResult, 0);
  ASSERT_EQ(systemBusInfo.count, kUnits);
  int items = 0;
  GetNumTreeItems(mainPanel, ctrlTree, &items);
  EXPECT_EQ(items, kUnits);
  expectAlive("tree", 0);

  // Every unit's set but its configuration date (4161-4162), which a write stamps.
  const std::vector<std::string> held = registersOfEveryUnit(4096, 65);
  ASSERT_EQ(held.front().rfind("ok ", 0), 0u) << held.front();
  // Read all: the search reads each unit's controller list, then each unit's parameter set
  // is read once, whatever else the window does meanwhile.
  sim->clearLog();
  runAsTheMenu(systemReadDevices);
  ASSERT_EQ(waitingResult, 0);
  expectAlive("read all", 5);
  expectEveryUnitSent("read all", {"3 222 33 ok", "3 4096 67 ok"});

  // Write all: the controller lists again, then each unit's set (without its version and
  // address) written once; every unit holds afterwards what it held before, dated today.
  const std::string dayBefore = stampOfToday();
  runAsTheMenu(systemWriteDevices);
  ASSERT_EQ(waitingResult, 0);
  expectAlive("write all", 5);
  const std::string dayAfter = stampOfToday();
  expectEveryUnitSent("write all", {"3 222 33 ok", "16 4098 65 ok"});
  EXPECT_EQ(registersOfEveryUnit(4096, 65), held);
  const std::vector<std::string> dates = registersOfEveryUnit(4161, 2);
  for (int unit = 1; unit <= kUnits; ++unit) {
    const std::string &date = dates[static_cast<std::size_t>(unit - 1)];
    EXPECT_TRUE(date == dayBefore || date == dayAfter) << "unit " << unit << ": " << date;
  }
}

TEST_F(Responsive, PausesKeepTheWindowAlive) {
  const std::vector<std::pair<const char *, std::function<int()>>> pauses = {
      {"Delay",
       [] {
         Delay(0.8);
         return 0;
       }},
      {"the program's pause",
       [] {
         qxm::sys::delay(std::chrono::milliseconds(800));
         return 0;
       }},
  };
  for (const auto &[name, pause] : pauses) {
    run(pause);
    EXPECT_GE(during.ticks, 5) << name;
    EXPECT_GE(during.paints, 5) << name;
    EXPECT_LT(during.longestGap, kBlockedGapMs) << name;
  }
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  PaintCounter counter;
  qApp->installEventFilter(&counter);
  const int rc = RUN_ALL_TESTS();
  qApp->removeEventFilter(&counter);
  qxm::ui::qt::shutdown();
  return rc;
}
