// The Sorn measured-values and mean-values pages in the real host with SornSTreiber.so against
// two simulated SornX over the TCP plug-in: unit 3 on a balanced 4LU network, unit 4 with its
// voltage input U2 open and I1 reversed. Readings on the timer, the phasor diagram, the maxima
// reset through the coils, the wiring lamps and the wiring window with the special connection
// mode of its own device, histories saved and loaded back.
#include "driver_fixture.h"
#include "tcp_host.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"
#include "qxm/host/interface.h"
#include "qxm/host/search.h"
#include "qxm/host/sprach.h"
#include "qxm/host/system.h"
#include "qxm/sorn/panels/vmean.h"
#include "qxm/sorn/panels/vmeas.h"
#include "qxm/ui/kinddata.h"
#include "qxm/wiring/window/panels.h"

#include <qxm/abi/errors.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

using namespace qxm::host;
using namespace qxm::test;
namespace sn = qxm::sorn;

namespace {

// 65288 is 0xFF08; its low byte 8 picks the entry of the files table that names the plug-in.
constexpr int kSorn = 65288;
// The page numbers also come back as the type of a loaded history file, so they tell the two kinds
// of file apart.
constexpr int kMeasPage = 0x101, kMeanPage = 0x601;

// Each test gets its own simulator, TCP interface and pair of registered devices. Index 0 on the
// bus is unit 3 and index 1 is unit 4: open() and samples() take the index, while reg() and the
// texts for requests() take the unit.
class SornMeas : public DriverHostTest {
protected:
  // Lives until the fixture is destroyed, which is after TearDown, so the interface is closed
  // while the simulator still exists.
  std::unique_ptr<bustest::Devsim> sim;
  std::vector<uint8_t> record;

  void SetUp() override {
    DriverHostTest::SetUp();
    // The simulator comes first because the connection record below is built from its port.
    sim = std::make_unique<bustest::Devsim>(
        std::vector<std::string>{"--device", "3=sorn_meas", "--device", "4=sorn_u2open"});
    record = bustest::tcpRecord(sim->port(), 1000, 1, 8);
    linkStagedPlugins(folder, {"PlimoTreiber.so", "ZeilenTreiber.so", "SornSTreiber.so"});
    files[kSorn & 0xFF] = "SornSTreiber.so";
    driverConnectHooks();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    interfaceHooks() = {};
    serveTcpSettings(record);
    connectSystemFiles();
    ASSERT_EQ(InterfaceInit(QXM_IF_TCP, 0, -1, 0, 0), 0);
    ASSERT_EQ(systemReadBusConfiguration(), 0);
    // Must be exactly two, since the loop below registers entries 0 and 1. A failed assertion here
    // skips the test body, but TearDown still runs.
    ASSERT_EQ(systemBusInfo.count, 2);
    ASSERT_EQ(load(kSorn), 0);
    for (int i = 0; i < 2; ++i)
      ASSERT_EQ(
          DeviceNewDevice(kSorn, FullAddr(i), systemBusInfo.entries[i].Version, systemBusInfo.entries[i].Description),
          0);
  }
  void TearDown() override {
    InterfaceCloseDll();
    InterfaceType = 0;
    interfaceHooks() = {};
    dateiSetHooks({});
    DriverHostTest::TearDown();
  }
  // Makes the device at this bus index the current one, reads its data, shows the page and returns
  // the panel then active. It uses EXPECT because ASSERT cannot be used in a function that returns
  // a value; callers check the handle themselves.
  int open(int index, int page) {
    BusIndex = index;
    DeviceSetDevice(kSorn, FullAddr(index));
    EXPECT_EQ(DeviceGetParsData(kSorn, FullAddr(index)), 0);
    DeviceDispParPanel(kSorn, FullAddr(index), page);
    return GetActivePanel();
  }
  // The number of readings in the page's history, or -1 when the host has no information for the
  // device.
  int samples(int index, int page) {
    const DeviceInfo *d = DeviceGetDeviceInfo(kSorn, FullAddr(index), page, kDeviceDataVersion);
    return d ? d->ParSets : -1;
  }
  // The preset -1 stays when the control delivers nothing, so a failed read does not pass for a
  // measured value. The integer helpers below do the same.
  static double num(int panel, int control) {
    double v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static int integer(int panel, int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  static std::string text(int panel, int control) {
    char t[256] = {};
    GetCtrlVal(panel, control, t);
    return t;
  }
  static int attr(int panel, int control, int attribute) {
    int v = -1;
    GetCtrlAttribute(panel, control, attribute, &v);
    return v;
  }
  // Counts the log lines since the last clearLog that contain the text. It is written as unit,
  // function code, address and count: "3 15 512 4" is unit 3, function 15 (write coils), four
  // coils from 512.
  int requests(const std::string &what) {
    int n = 0;
    for (const std::string &line : sim->log())
      n += line.find(what) != std::string::npos;
    return n;
  }
  // The simulator's holding register (protocol address) of a unit.
  long reg(int unit, int addr) {
    // The value starts at the fourth character of the answer. A shorter answer gives -1, which no
    // 16-bit register can hold.
    const std::string a = sim->command("get " + std::to_string(unit) + " hold " + std::to_string(addr) + " 1");
    return a.size() > 3 ? std::stol(a.substr(3)) : -1;
  }
  // The faults the open wiring-check window lists.
  static std::vector<std::string> faults() {
    std::vector<std::string> list;
    // The window is opened inside the plug-in and its handle is not handed to the test, so the
    // handles are tried in turn and matched by constant name. Hidden windows of that name are
    // passed over.
    for (int h = 1; h < 4096; ++h) {
      char name[64] = {};
      int shown = 0;
      if (GetPanelAttribute(h, ATTR_CONSTANT_NAME, name) < 0 || std::string(name) != "CONNERRORS" ||
          GetPanelAttribute(h, ATTR_VISIBLE, &shown) < 0 || !shown)
        continue;
      int values = -1, count = 0;
      EXPECT_GE(GetPanelHandleFromTabPage(h, CONNERRORS_ID_CONN, 0, &values), 0);
      GetNumListItems(values, VISU_ID_LSTERRORS, &count);
      for (int i = 0; i < count; ++i) {
        char label[256] = {};
        GetLabelFromIndex(values, VISU_ID_LSTERRORS, i, label);
        // Labels keep the order of the list box, so element 0 is its first line.
        list.emplace_back(label);
      }
    }
    return list;
  }
  // A file's bytes.
  static std::string read(const std::string &path) {
    // Binary mode keeps the line ends as they are on disk. A file that cannot be opened gives an
    // empty string, so callers check for that before they compare two files.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The visible wiring-check windows.
  static int windows() {
    int n = 0;
    for (int h = 1; h < 4096; ++h) {
      char name[64] = {};
      int visible = 0;
      if (GetPanelAttribute(h, ATTR_CONSTANT_NAME, name) >= 0 && std::string(name) == "CONNERRORS" &&
          GetPanelAttribute(h, ATTR_VISIBLE, &visible) >= 0 && visible)
        ++n;
    }
    return n;
  }
};

// START takes a reading at once and each 3 s tick adds one, so two ticks make three. The history
// is then saved, replaced by a new run and loaded again.
TEST_F(SornMeas, MeasuredValuesPhasorsResetAndFile) {
  const int panel = open(0, kMeasPage);
  ASSERT_GT(panel, 0);
  // Drops the requests made while opening the page, so the counts below belong to the measurement
  // alone.
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VMEAS_ID_START), 0);
  ui.advance(3.0);
  ui.advance(3.0);
  EXPECT_EQ(samples(0, kMeasPage), 3);
  // One transaction per tick: 104 registers from 99.
  EXPECT_EQ(requests("3 3 99 104"), 3);
  // Kept for the comparison after loading: no time passes between here and the save, so this is
  // the last row of the file.
  const double u1n = num(panel, sn::VMEAS_ID_U1N);
  EXPECT_GE(u1n, 227.0);
  EXPECT_LE(u1n, 233.0);
  // 230 V line to neutral times the root of 3 is about 398.4 V, inside the 396 to 404 V allowed.
  EXPECT_NEAR(num(panel, sn::VMEAS_ID_U12), 400.0, 4.0);
  EXPECT_NEAR(num(panel, sn::VMEAS_ID_I2), 5.0, 0.3);
  EXPECT_EQ(text(panel, sn::VMEAS_ID_UU1N), "V");
  EXPECT_EQ(text(panel, sn::VMEAS_ID_UI1), "A");
  EXPECT_EQ(text(panel, sn::VMEAS_ID_UP), "kW");
  // Three phases of 230 V and 5 A make 3.45 kVA; 3.277 kW of that is a power factor of about 0.95.
  EXPECT_NEAR(num(panel, sn::VMEAS_ID_P), 3.277, 0.1);
  // The frequency is a text field with a leading space; only the part up to the decimal point is
  // compared, since the decimals may vary.
  EXPECT_EQ(text(panel, sn::VMEAS_ID_F).substr(0, 4), " 50.");
  // 4LU: every field and conductor.
  for (int c : {sn::VMEAS_ID_U1N, sn::VMEAS_ID_U2N, sn::VMEAS_ID_U31, sn::VMEAS_ID_I3, sn::VMEAS_ID_IN, sn::VMEAS_ID_L1,
                sn::VMEAS_ID_L2, sn::VMEAS_ID_L3, sn::VMEAS_ID_N, sn::VMEAS_ID_NEUTRAL, sn::VMEAS_ID_L3_2})
    EXPECT_EQ(attr(panel, c, ATTR_VISIBLE), 1) << c;
  // Nine labelled phasors.
  const qxui::Control *canvas = qxui::findControl(panel, sn::VMEAS_ID_VECTOR, nullptr);
  ASSERT_NE(canvas, nullptr);
  // A reference to the canvas's own drawing list, not a copy, so it is counted before the next
  // commit can redraw.
  const auto &ops = canvas->as<qxui::CanvasData>()->ops;
  const auto count = [&](qxui::CanvasOp::Kind k) {
    return std::count_if(ops.begin(), ops.end(), [k](const qxui::CanvasOp &o) { return o.kind == k; });
  };
  EXPECT_EQ(count(qxui::CanvasOp::Kind::Text), 9);
  // Only a lower bound, so other polygons in the diagram do not matter.
  EXPECT_GE(count(qxui::CanvasOp::Kind::Poly), 9);

  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VMEAS_ID_RESET), 0);
  EXPECT_EQ(requests("3 15 512 4"), 1);

  // Stopped before saving, so no tick can add a row to the history.
  ui.commit(panel, sn::VMEAS_ID_STOP);
  const std::string file = (folder / "sorn_measured_values.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSorn, kMeasPage, file.c_str()), 0);
  // A new START discards the three rows and takes one. The three found after loading can therefore
  // only come from the file.
  ASSERT_EQ(ui.commit(panel, sn::VMEAS_ID_START), 0);
  ui.commit(panel, sn::VMEAS_ID_STOP);
  EXPECT_EQ(samples(0, kMeasPage), 1);
  int parType = -1;
  // The caller asks only for measured values; the page the file belongs to comes back in parType.
  ASSERT_EQ(DeviceLoadParsFile(kSorn, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kMeasPage);
  EXPECT_EQ(samples(0, kMeasPage), 3);
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAS_ID_U1N), u1n);
  // The loaded rows are the saved ones: saved again, the file reads the same.
  const std::string again = (folder / "sorn_measured_values_again.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSorn, kMeasPage, again.c_str()), 0);
  EXPECT_FALSE(read(file).empty());
  EXPECT_EQ(read(again), read(file));
}

// Both pages are open at once in the same plug-in, so each check on one device also shows that the
// other's state is not mixed in.
TEST_F(SornMeas, WiringLampsAndTheWindowOfItsOwnDevice) {
  const int open2 = open(1, kMeasPage);
  ASSERT_GT(open2, 0);
  ASSERT_EQ(ui.commit(open2, sn::VMEAS_ID_START), 0);
  // SetCtrlVal only changes the value; the commit that follows runs the control's callback.
  SetCtrlVal(open2, sn::VMEAS_ID_ANSCHL, 1);
  ASSERT_EQ(ui.commit(open2, sn::VMEAS_ID_ANSCHL), 0);
  // No time was advanced, so the one reading taken by START is enough to judge the wiring.
  EXPECT_EQ(integer(open2, sn::VMEAS_ID_KLED), 1);
  EXPECT_EQ(integer(open2, sn::VMEAS_ID_ST1), 1);
  EXPECT_EQ(attr(open2, sn::VMEAS_ID_U2N, ATTR_LABEL_COLOR), 0xFF0000);
  EXPECT_EQ(attr(open2, sn::VMEAS_ID_SOK, ATTR_VISIBLE), 0);

  // The balanced device: OK, nothing lit.
  const int open1 = open(0, kMeasPage);
  ASSERT_GT(open1, 0);
  ASSERT_EQ(ui.commit(open1, sn::VMEAS_ID_START), 0);
  SetCtrlVal(open1, sn::VMEAS_ID_ANSCHL, 1);
  ASSERT_EQ(ui.commit(open1, sn::VMEAS_ID_ANSCHL), 0);
  EXPECT_EQ(attr(open1, sn::VMEAS_ID_SOK, ATTR_VISIBLE), 1);
  EXPECT_EQ(integer(open1, sn::VMEAS_ID_KLED), 0);
  // With this page stopped, the tick further down belongs to the faulty device's page, which keeps
  // running.
  ui.commit(open1, sn::VMEAS_ID_STOP);

  // The window is reached through the (hidden) wiring-check button of the faulty device: it
  // opens for that device and its special connection mode goes on, the other's stays off.
  EXPECT_EQ(windows(), 0);
  SetCtrlAttribute(open2, sn::VMEAS_ID_CONNERR, ATTR_VISIBLE, 1);
  ASSERT_EQ(ui.commit(open2, sn::VMEAS_ID_CONNERR), 0);
  EXPECT_EQ(windows(), 1);
  // Neither the position in the list nor the text after the prefix matters, and other faults may
  // be listed beside it.
  EXPECT_THAT(faults(), ::testing::Contains(::testing::StartsWith("U2 open")));
  EXPECT_EQ(reg(4, 5300), 0x8000);
  // Unit 3 is read as well because its page is open too and was the last one opened.
  EXPECT_EQ(reg(3, 5300), 0);
  // A timer tick with the window open must neither close it nor open a second one.
  ui.advance(3.0);
  EXPECT_EQ(windows(), 1);
  // Closing the page closes the window and switches the mode off.
  ui.commit(open2, sn::VMEAS_ID_CLOSE);
  EXPECT_EQ(windows(), 0);
  EXPECT_EQ(reg(4, 5300), 0);
  // The balanced device's window: a normal connection, judged against its primary ratings.
  SetCtrlAttribute(open1, sn::VMEAS_ID_CONNERR, ATTR_VISIBLE, 1);
  ASSERT_EQ(ui.commit(open1, sn::VMEAS_ID_CONNERR), 0);
  const auto list = faults();
  // Has to stop the test, as the next line reads the first element.
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list[0], "normal");
  EXPECT_EQ(reg(3, 5300), 0x8000);
}

// The same course as for the measured values, but with a 5 s tick: START and one advance make two
// readings, each with one request for 64 registers.
TEST_F(SornMeas, MeanValuesSixteenRowsAndFile) {
  const int panel = open(0, kMeanPage);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VMEAN_ID_START), 0);
  ui.advance(5.0);
  EXPECT_EQ(samples(0, kMeanPage), 2);
  EXPECT_EQ(requests("3 3 899 64"), 2);
  const int m[] = {sn::VMEAN_ID_M1,  sn::VMEAN_ID_M2,  sn::VMEAN_ID_M3,  sn::VMEAN_ID_M4,
                   sn::VMEAN_ID_M5,  sn::VMEAN_ID_M6,  sn::VMEAN_ID_M7,  sn::VMEAN_ID_M8,
                   sn::VMEAN_ID_M9,  sn::VMEAN_ID_M10, sn::VMEAN_ID_M11, sn::VMEAN_ID_M12,
                   sn::VMEAN_ID_M13, sn::VMEAN_ID_M14, sn::VMEAN_ID_M15, sn::VMEAN_ID_M16};
  for (int c : m) {
    // An empty text, "---" and " .." count as a row without a quantity; all sixteen rows must show
    // something else.
    const std::string symbol = text(panel, c);
    EXPECT_FALSE(symbol.empty() || symbol == "---" || symbol == " ..") << c;
  }
  EXPECT_EQ(text(panel, sn::VMEAN_ID_U10), "kW");
  const double p = num(panel, sn::VMEAN_ID_LAST10);
  // Row 10 holds the active power of the same simulated unit, so it is checked against the value
  // used on the measured-values page.
  EXPECT_NEAR(p, 3.277, 0.1);

  ui.commit(panel, sn::VMEAN_ID_STOP);
  const std::string file = (folder / "sorn_mean_values.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSorn, kMeanPage, file.c_str()), 0);
  // Leaves a history of one row, so the two rows expected after loading must come from the file.
  ASSERT_EQ(ui.commit(panel, sn::VMEAN_ID_START), 0);
  ui.commit(panel, sn::VMEAN_ID_STOP);
  int parType = -1;
  ASSERT_EQ(DeviceLoadParsFile(kSorn, QXM_PARAM_MEASURED, file.c_str(), &parType), 0);
  EXPECT_EQ(parType, kMeanPage);
  EXPECT_EQ(samples(0, kMeanPage), 2);
  EXPECT_DOUBLE_EQ(num(panel, sn::VMEAN_ID_LAST10), p);
  // The symbol of the row has to be right after loading as well, not just its number.
  EXPECT_EQ(text(panel, sn::VMEAN_ID_M10), "P");
  const std::string again = (folder / "sorn_mean_values_again.txt").string();
  ASSERT_EQ(DeviceSaveParsFile(kSorn, kMeanPage, again.c_str()), 0);
  // Without this, two files that could not be read would compare as equal.
  EXPECT_FALSE(read(file).empty());
  EXPECT_EQ(read(again), read(file));
}

} // namespace
