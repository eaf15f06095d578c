// The Sorn visualisation frame and its float-list page in-process: the page table as the host
// sees it, the page opened through the host's export, START and the timer reading the float
// window, a busy bus, a failing device, the samples through the host's buffer and back.
#include "fixture.h"

#include <qxm/core/parinfo.h>
#include <qxm/sorn/core/meastype.h>
#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/panels/vfloat.h>
#include <qxm/sorn/panels/vlimit.h>
#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/panels/vmean.h>
#include <qxm/sorn/panels/vmeas.h>
#include <qxm/sorn/panels/vmeters.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vfloat.h>
#include <qxm/sorn/visu/visu.h>

#include <algorithm>
#include <cstring>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kFloat = 0xC01;
constexpr int kWindow = 700; // the float window's first register (request address 699)

using Visu = Core;

// The floats of slots 0..n-1 into the fake device's window (the low half in the lower register).
void putFloats(std::initializer_list<float> values) {
  int reg = kWindow;
  for (float v : values) {
    device().set(reg, &v, 4);
    reg += 2;
  }
}

double cell(int panel, int row) {
  double v = -1;
  GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(2, row), &v);
  return v;
}
std::string cellText(int panel, int column, int row) {
  char t[256] = "";
  GetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(column, row), t);
  return t;
}
int timerOn(int panel) {
  int on = -1;
  GetCtrlAttribute(panel, sn::VFLOAT_ID_TIMER, ATTR_ENABLED, &on);
  return on;
}
int count(const std::vector<std::string> &lines, const std::string &line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}
// The float list of the record at kA with slot 0 named (U2N), shown and started: its panel.
int startFloatPage(qxui::test::Driver &ui, sn::DeviceConfig &r) {
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x02;
  device().set(4440, r.p.floatMap.floatMap, 60);
  deviceSetDevice(kA);
  deviceDispParPanel(kFloat);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  if (panel > 0)
    ui.commit(panel, sn::VFLOAT_ID_START);
  return panel;
}

TEST_F(Visu, PageTableAsTheHostSeesIt) {
  const sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  // Per page type: its ParamType, the record the host sizes from the page's ParInfo, the
  // image the buffer table carries and the ParInfo count (the meters page as its record has
  // it: 376 bytes, 11 entries).
  const struct {
    int type, recordBytes, imageBytes, entries, firstName;
  } pages[] = {{1, 224, 220, 7, 54},  {5, 376, 372, 11, 54}, {6, 196, 192, 5, 54},  {8, 32, 28, 5, 54},
               {9, 184, 180, 19, 54}, {10, 140, 136, 9, 54}, {12, 508, 504, 5, 54}, {13, 72, 68, 7, 54}};
  for (const auto &p : pages) {
    SCOPED_TRACE(p.type);
    const int paramType = p.type << 8 | 1;
    EXPECT_EQ(sn::visuParamType(p.type), paramType);
    const sn::SornPageDescriptor *d = sn::visuPage(p.type);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->sampleBytes, p.recordBytes);
    EXPECT_EQ(d->imageBytes, p.imageBytes);
    int n = -1;
    const ParInfo *info = deviceGetParsInfo(kA, paramType, &n, 0.0f);
    ASSERT_EQ(n, p.entries);
    EXPECT_EQ(static_cast<int>(qxm::core::parSetSize({info, static_cast<std::size_t>(n)})), p.recordBytes);
    EXPECT_EQ(info[0].NameWord, p.firstName);
    const DeviceInfo *di = deviceGetDeviceInfo(kA, paramType, 0.0f);
    ASSERT_NE(di, nullptr);
    EXPECT_EQ(di->ParamType, paramType);
    EXPECT_EQ(di->ParSets, 0);
    EXPECT_EQ(di->Parameters, p.entries);
  }
  for (int type : {2, 3, 4, 7, 11, 14, -1}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(sn::visuPage(type), nullptr);
    EXPECT_EQ(sn::visuGetParamCount(type), -1);
    int n = -1;
    deviceGetParsInfo(kA, type << 8 | 1, &n, 0.0f);
    EXPECT_EQ(n, 0);
  }
  // A type without a page still tells the host which one was asked for.
  hostCalls().clear();
  deviceDispParPanel(0x701);
  // With the device's own type code (the fixture's SornX).
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(" + std::to_string(r.deviceId) + ",65539,1793)"));

  // The layout check: silent for the real table, one report for a row one byte short.
  hostCalls().clear();
  EXPECT_EQ(sn::visuVerifyBufferTable(sn::visuPages()), 0);
  std::vector<sn::SornPageDescriptor> rows(sn::visuPages().begin(), sn::visuPages().end());
  for (sn::SornPageDescriptor &d : rows)
    if (d.type == 12)
      --d.imageBytes;
  EXPECT_EQ(sn::visuVerifyBufferTable(rows), 1);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"ErrorMessage(11,8,0,-19)"});
}

// The host's "every page" load (-1) takes nothing from its buffer, even after an announcement,
// and shows each open page's sample again; a second close of the visualisation does nothing.
TEST_F(Visu, LoadingEveryPageTakesNothingAndASecondCloseDoesNothing) {
  sn::DeviceConfig &r = addDevice(kA);
  putFloats({230.5f});
  const int panel = startFloatPage(ui, r);
  ASSERT_GT(panel, 0);
  ui.commit(panel, sn::VFLOAT_ID_STOP);
  ASSERT_EQ(sn::visuGetNumSamples(r, 12), 1);
  const double shown = cell(panel, 1);
  EXPECT_NE(shown, 0.0);
  // Another value shown by hand: the redraw of every page puts the sample's back.
  SetTableCellVal(panel, sn::VFLOAT_ID_TABLE, MakePoint(2, 1), -1.0);
  ASSERT_EQ(deviceSetInfo(kFloat, 10, 5, 0.0f), 0);
  std::vector<char> buffer(10 * 508, 0x11);
  sn::visuSetParsToPanel(r, buffer.data(), -1, sn::kVisuAllPages);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  EXPECT_EQ(cell(panel, 1), shown);

  // The recorded samples stay with the record (hiding the notebook closes the visualisation
  // too): only the panels go.
  sn::visuClose(r);
  EXPECT_EQ(r.panel(sn::SLOT_VFLOAT), -1);
  hostCalls().clear();
  device().takeLog();
  sn::visuClose(r);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{});
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{});
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
}

// A file made for a four-wire network, loaded into the record of a device that measures
// another form: starting the float page reads the device's form, and the mean and the limit
// of a quantity that form cannot give are dropped then, so the write (no notebook open to
// take the pages from) sends what a read of the device gives back.
TEST_F(Visu, StartingAPageChecksTheMeansAndLimitsAgainstTheFormItReads) {
  sn::DeviceConfig &r = addDevice(kA);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  const int deviceForm = r.p.meas.netzform;
  ASSERT_NE(deviceForm, 4);
  auto validUnder = [&](int form, int code) {
    const std::uint8_t kept = r.p.meas.netzform;
    r.p.meas.netzform = static_cast<std::uint8_t>(form);
    const bool valid = sn::meastypeIsValid(sn::meastypeView(r), code) != 0;
    r.p.meas.netzform = kept;
    return valid;
  };
  int code = 0;
  for (int c = 0x0100; c < 0x0140 && !code; ++c)
    if (validUnder(4, c) && !validUnder(deviceForm, c))
      code = c;
  ASSERT_NE(code, 0);
  // The file's settings: four wires, the quantity as the first mean and the first limit.
  r.p.meas.netzform = 4;
  r.p.mean.meanType[0] = static_cast<std::uint16_t>(code);
  r.p.limits.measType[0] = static_cast<std::uint16_t>(code);
  r.p.limits.onValue[0] = 1.0e6f;

  ASSERT_GT(startFloatPage(ui, r), 0);
  EXPECT_EQ(r.p.meas.netzform, deviceForm);
  EXPECT_NE(r.p.mean.meanType[0], code);
  EXPECT_NE(r.p.limits.measType[0], code);
  EXPECT_LT(r.p.limits.onValue[0], 1.0e6f);

  ASSERT_EQ(sn::configWriteParsToDevice(r), 0);
  const sn::SornParams written = r.p;
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(std::memcmp(&written.mean, &r.p.mean, sizeof written.mean), 0);
  EXPECT_EQ(std::memcmp(&written.limits, &r.p.limits, sizeof written.limits), 0);
}

TEST_F(Visu, FloatListReadsTheWindowShowsDisplayUnitsAndStopsOnAFailure) {
  sn::DeviceConfig &r = addDevice(kA);
  // Slots 0 and 1 named, the rest unused.
  std::memset(r.p.floatMap.floatMap, 0xFF, sizeof r.p.floatMap.floatMap);
  r.p.floatMap.floatMap[0] = 0x02;
  r.p.floatMap.floatMap[1] = 0x04;
  device().set(4440, r.p.floatMap.floatMap, 60);
  // A four-wire network: the start's read keeps both quantities in the map.
  const std::uint16_t fourWire = 4;
  device().set(4000, &fourWire, 2);
  deviceSetDevice(kA);
  deviceDispParPanel(kFloat);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);
  // Before the first reading: the configured names, value 0, their units; "---" elsewhere.
  EXPECT_NE(cellText(panel, 1, 1), "---");
  EXPECT_EQ(cell(panel, 1), 0.0);
  EXPECT_EQ(cellText(panel, 3, 1), "V");
  EXPECT_EQ(cellText(panel, 1, 3), "---");
  EXPECT_EQ(cellText(panel, 3, 3), "");

  putFloats({12345.0f, 7.0f});
  device().takeLog();
  hostCalls().clear();
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  EXPECT_EQ(timerOn(panel), 1);
  EXPECT_EQ(count(device().log, "R " + std::to_string(kWindow) + " 120"), 1);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  EXPECT_NEAR(cell(panel, 1), 12345.0, 1e-3);
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(4,8,65539,0)"));

  // A 20 kV transformer: the voltage is shown in kV, its value divided by 1000 when stored.
  r.p.meas.uPrim = 20000.0f;
  r.p.meas.uSec = 100.0f;
  device().takeLog();
  ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 700 120"});
  EXPECT_NEAR(cell(panel, 1), 12.345, 1e-4);
  EXPECT_EQ(cellText(panel, 3, 1), "kV");

  // A bus busy with another transfer: the tick passes, nothing appended, nothing reported.
  device().faultRegister = kWindow;
  device().faultCode = QXM_ERR_BUS_BLOCKED;
  hostCalls().clear();
  ui.advance(3.0);
  EXPECT_EQ(timerOn(panel), 1);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  EXPECT_TRUE(hostCalls().empty());

  // A failing device stops the page with the error (action 4); the samples stay browsable.
  device().faultCode = QXM_ERR_MB_DEVICE_FAILURE;
  ui.advance(3.0);
  EXPECT_EQ(timerOn(panel), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  EXPECT_THAT(hostCalls(),
              ::testing::Contains("ErrorMessage(4,8,65539," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"));
  // The slide clamps what it is given and shows the older sample.
  SetCtrlVal(panel, sn::VFLOAT_ID_SLIDE, -3);
  ui.commit(panel, sn::VFLOAT_ID_SLIDE);
  int index = -1;
  GetCtrlVal(panel, sn::VFLOAT_ID_SLIDE, &index);
  EXPECT_EQ(index, 0);
  // The older sample keeps the unit it was taken with.
  EXPECT_NEAR(cell(panel, 1), 12345.0, 1e-3);
  EXPECT_EQ(cellText(panel, 3, 1), "V");
}

TEST_F(Visu, FloatSamplesRoundTripThroughTheHostBufferAndKeepTheirNames) {
  sn::DeviceConfig &r = addDevice(kA);
  putFloats({230.0f});
  const int panel = startFloatPage(ui, r);
  ASSERT_GT(panel, 0);
  ui.advance(3.0);
  ui.commit(panel, sn::VFLOAT_ID_STOP);
  ASSERT_EQ(sn::visuGetNumSamples(r, 12), 2);
  const std::string name = cellText(panel, 1, 1);

  std::vector<char> saved(2 * 508, 0);
  sn::visuSetParsToBuffer(r, saved.data(), 12);
  // The map changes: a browsed older sample keeps the names it was taken with.
  r.p.floatMap.floatMap[0] = 0x04;
  sn::visuSetParsToPanel(r, nullptr, 0, 12);
  EXPECT_EQ(cellText(panel, 1, 1), name);

  // Without an announcement a buffer loads nothing; with one it loads exactly that count,
  // byte for byte.
  sn::visuSetParsToPanel(r, saved.data(), -1, 12);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  ASSERT_EQ(deviceSetInfo(kFloat, 1, 5, 0.0f), 0);
  sn::visuSetParsToPanel(r, saved.data(), -1, 12);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  std::vector<char> again(508, 0);
  sn::visuSetParsToBuffer(r, again.data(), 12);
  EXPECT_EQ(std::memcmp(again.data(), saved.data(), 508), 0);
  // Every page redrawn, nothing loaded.
  sn::visuSetParsToPanel(r, saved.data(), -1, sn::kVisuAllPages);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  // Closing twice does nothing the second time; the history stays with the record.
  sn::visuClose(r);
  EXPECT_EQ(r.panel(sn::SLOT_VFLOAT), -1);
  sn::visuClose(r);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/visu/simumode.h>

namespace sorntest {
namespace {

TEST_F(Visu, SimulationWordAtItsAddress) {
  sn::DeviceConfig &r = addDevice(kA);
  const std::uint16_t word[2] = {0x0004, 0x1234};
  device().set(5301, word, 4);
  device().takeLog();
  ASSERT_EQ(sn::vsimumodeReadMode(r), 0);
  EXPECT_EQ(r.visu.simu.mask, 0x0004);
  EXPECT_EQ(r.visu.simu.outputs, 0x1234);
  // A new mode of 0 clears the output bits too: nothing stays forced.
  ASSERT_EQ(sn::vsimumodeNewMode(r, 0), 0);
  EXPECT_EQ(device().get(5301, 4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  ASSERT_EQ(sn::vsimuSetConnectionSpecialMode(r, true), 0);
  EXPECT_EQ(device().get(5301, 4), (std::vector<std::uint8_t>{0x00, 0x80, 0, 0}));
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 5301 2", "W 5301 2", "W 5301 2"}));
  // A failed read leaves the copy as it was.
  device().faultRegister = 5301;
  EXPECT_LT(sn::vsimumodeReadMode(r), 0);
  EXPECT_EQ(r.visu.simu.mask, 0x8000);

  // The special connection mode ends a page's simulation with its forced outputs, on and off.
  device().faultRegister = -1;
  for (const bool on : {true, false}) {
    r.visu.simu = {0x0004, 0x1234};
    ASSERT_EQ(sn::vsimuSetConnectionSpecialMode(r, on), 0);
    EXPECT_EQ(device().get(5301, 4), (std::vector<std::uint8_t>{0x00, static_cast<std::uint8_t>(on ? 0x80 : 0), 0, 0}))
        << on;
    EXPECT_EQ(r.visu.simu.outputs, 0) << on;
  }

  const struct {
    int kind, position, bit;
  } bits[] = {{1, 0, 1}, {3, 7, 0x80}, {4, 3, 8}, {2, 3, 0}, {4, 8, 0}, {4, -1, 0}, {0, 0, 0}};
  for (const auto &b : bits)
    EXPECT_EQ(sn::vsimumodeBitPos(b.kind, b.position), b.bit) << b.kind << "/" << b.position;
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

TEST_F(Visu, AnotherDevicesTickLeavesTheCurrentDeviceAndItsCount) {
  constexpr int kB = (1 << 16) | 4;
  sn::DeviceConfig &a = addDevice(kA);
  sn::DeviceConfig &b = addDevice(kB, "Feeder B");
  deviceSetDevice(kB);
  deviceDispParPanel(kFloat);
  const int pb = b.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(pb, 0);
  ASSERT_EQ(ui.commit(pb, sn::VFLOAT_ID_START), 0);
  deviceSetDevice(kA);
  deviceDispParPanel(kFloat);
  const int pa = a.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(pa, 0);
  SetActivePanel(pa);
  ui.advance(3.0);
  // B read on; A stays the current device and the host learns A's count, not B's.
  EXPECT_EQ(sn::visuGetNumSamples(b, 12), 2);
  EXPECT_EQ(sn::SornsGetConfig(), &a);
  const DeviceInfo *info = deviceGetDeviceInfo(kA, kFloat, 0.0f);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ParSets, 0);
  EXPECT_EQ(info->ParamType, kFloat);
  // A save while B is current copies no more than the count the host was told for A.
  deviceSetDevice(kB);
  ASSERT_EQ(sn::SornsGetConfig(), &b);
  deviceGetDeviceInfo(kA, kFloat, 0.0f);
  std::vector<char> buffer(3 * 508, 0x55);
  deviceGetParsFromPanel(0, kFloat, buffer.data(), 0.0f);
  EXPECT_EQ(buffer[0], 0x55);
  deviceSetDevice(kA);
  // A click on B's page makes B the current device.
  SetActivePanel(pb);
  sn::visuCallb(pb, EVENT_LEFT_CLICK, &b, 0, 0);
  EXPECT_EQ(sn::SornsGetConfig(), &b);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// The frame's control flow on the float list: a failed START, CLOSE, the slide beyond its
// maximum, and the cursor and lamp after a failed tick.
TEST_F(Visu, FrameFlowOnTheFloatList) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  deviceDispParPanel(kFloat);
  const int panel = r.panel(sn::SLOT_VFLOAT);
  ASSERT_GT(panel, 0);

  // START fails on the window: stopped, reported once, no sample.
  device().faultRegister = kWindow;
  hostCalls().clear();
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  EXPECT_EQ(timerOn(panel), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 0);
  EXPECT_EQ(count(hostCalls(), "ErrorMessage(4,8,65539," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")"), 1);
  int dimmed = -1;
  GetCtrlAttribute(panel, sn::VFLOAT_ID_START, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);

  // Two samples, then a failing tick: the cursor and the lamp are back, the page stopped.
  device().faultRegister = -1;
  ASSERT_EQ(ui.commit(panel, sn::VFLOAT_ID_START), 0);
  GetCtrlAttribute(panel, sn::VFLOAT_ID_START, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  ui.advance(3.0);
  device().faultRegister = kWindow;
  ui.advance(3.0);
  EXPECT_EQ(timerOn(panel), 0);
  int cursor = -1, lamp = -1;
  GetMouseCursor(&cursor);
  EXPECT_EQ(cursor, VAL_DEFAULT_CURSOR);
  GetCtrlVal(panel, sn::VFLOAT_ID_LED, &lamp);
  EXPECT_EQ(lamp, 0);

  // The slide beyond its maximum shows the newest sample.
  SetCtrlAttribute(panel, sn::VFLOAT_ID_SLIDE, ATTR_MAX_VALUE, 5);
  SetCtrlVal(panel, sn::VFLOAT_ID_SLIDE, 5);
  SetCtrlAttribute(panel, sn::VFLOAT_ID_SLIDE, ATTR_MAX_VALUE, 1);
  ui.commit(panel, sn::VFLOAT_ID_SLIDE);
  int index = -1;
  GetCtrlVal(panel, sn::VFLOAT_ID_SLIDE, &index);
  EXPECT_EQ(index, 1);

  // CLOSE hides the page; the history stays for the next display.
  ui.commit(panel, sn::VFLOAT_ID_CLOSE);
  int visible = -1;
  GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  deviceDispParPanel(kFloat);
  EXPECT_EQ(r.panel(sn::SLOT_VFLOAT), panel);
  GetPanelAttribute(panel, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 1);
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/visu/vvalues.h>

namespace sorntest {
namespace {

TEST_F(Visu, MeasuredValueReadsAtTheirRegisters) {
  sn::DeviceConfig &r = addDevice(kA);
  const float u = 231.5f;
  device().set(106, &u, 4);
  device().takeLog();
  double v[500] = {};
  short unit = -1;
  ASSERT_EQ(sn::vvaluesReadSingleValue(r, 0x0103, v, &unit), 0);
  EXPECT_DOUBLE_EQ(v[0], 231.5);
  EXPECT_NE(unit, -1);
  ASSERT_EQ(sn::vvaluesReadFloatValue(r, 0x0E00, 1, v), 0);
  ASSERT_EQ(sn::vvaluesReadFloatValue(r, 0x3201, 1, v), 0);
  // A thousand values read 499.
  ASSERT_EQ(sn::vvaluesReadFloatValue(r, 0x0100, 1000, v), 0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 106 2", "R 900 2", "R 212 2", "R 100 998"}));
  // Codes without a register of their own: -20 without a request; the external meters go to
  // the meter page's reader.
  for (int code : {0x0C00, 0x0800, 0x1600, 0x3300, 0x3400, 0x0200})
    EXPECT_EQ(sn::vvaluesReadFloatValue(r, code, 1, v), QXM_ERR_BAD_PARAMETER) << code;
  EXPECT_TRUE(device().takeLog().empty());
  // Meter 6: its count (registers 292-293) times ten to its exponent (register 255).
  const std::uint32_t count = 1234;
  const std::int16_t exponent = -2;
  device().set(292, &count, 4);
  device().set(255, &exponent, 2);
  ASSERT_EQ(sn::vvaluesReadValues(r, 0x0805, 1, v), 0);
  EXPECT_DOUBLE_EQ(v[0], 12.34);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 292 2", "R 255 1"}));
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// A host that binds the asynchronous slot: the tick only asks, the answer appends; an error
// answer drops the sample; a request while one is pending is skipped; an answer for an
// address no record bears acts on nothing.
TEST_F(Visu, TheAsynchronousReadingAppendsWhenItsAnswerArrives) {
  static int asked = 0;
  asked = 0;
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = startFloatPage(ui, r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(sn::visuGetNumSamples(r, 12), 1);
  auto &table = qxm::framework::DeviceImportsTable;
  table.GetDataAsync = [](int id, int paramType, int, int, int addr, int n, char *) -> int {
    asked += id == 8 && paramType == 0xC01 && addr == 699 && n == 120;
    return 0;
  };
  ui.advance(3.0);
  ui.advance(3.0); // still waiting: no second request
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  std::vector<float> values(60, 0.0f);
  values[0] = 230.25f;
  // An answer for another address: nothing.
  EXPECT_EQ(
      deviceAsyncDataCallback(8, kFloat, kA + 1, QXM_COM_HOLDING, 699, 120, reinterpret_cast<char *>(values.data()), 0),
      0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 1);
  EXPECT_EQ(
      deviceAsyncDataCallback(8, kFloat, kA, QXM_COM_HOLDING, 699, 120, reinterpret_cast<char *>(values.data()), 0), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  EXPECT_NEAR(cell(panel, 1), 230.25, 1e-4);
  // An error answer: no sample, and the next tick asks again.
  ui.advance(3.0);
  EXPECT_EQ(deviceAsyncDataCallback(8, kFloat, kA, QXM_COM_HOLDING, 699, 120, nullptr, QXM_ERR_MB_DEVICE_FAILURE), 0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 12), 2);
  ui.advance(3.0);
  EXPECT_EQ(asked, 3);
  table.GetDataAsync = nullptr;
}

} // namespace
} // namespace sorntest

#include "qxm/frame_flow.h"

namespace sorntest {
namespace {

// The shared frame's flow over every page of the table, each with its own panel and
// controls (the Ostra driver runs the same cases over its table).
TEST_F(Visu, TheSharedFrameFlowOverEveryPageOfTheTable) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  int pages = 0;
  for (const sn::SornPageDescriptor &d : sn::visuPages())
    if (d.fn) {
      qxm::test::expectFrameFlow(sn::visuFrameDriver(), &r, d.type, hostCalls());
      ++pages;
    }
  EXPECT_GE(pages, 3);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// A history loaded with 30 samples has room up to 50 and grows by 25 after that; saving an
// empty history writes nothing into the host's buffer.
TEST_F(Visu, ALoadedHistoryGrowsInStepsOf25AndAnEmptyOneSavesNothing) {
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  std::vector<char> buffer(30 * 508, 0x5A);
  sn::visuSetParsToBuffer(r, buffer.data(), 12);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == 0x5A; }));

  // The host learns the page's layout, then announces a file of 30 samples.
  sn::visuSetAnzahl(r, 12, 0);
  ASSERT_EQ(deviceSetInfo(kFloat, 30, 5, 0.0f), 0);
  sn::visuSetParsToPanel(r, buffer.data(), -1, 12);
  qxm::drivercore::History &h = *sn::visuHistory(r, 12);
  ASSERT_EQ(h.count(), 30);
  const std::vector<char> image(504, 1);
  for (int n = 31; n <= 50; ++n) {
    ASSERT_EQ(sn::visuAppendSample(r, 12, image.data(), 504, nullptr), 0) << n;
    EXPECT_EQ(h.capacity(), 50) << n;
  }
  ASSERT_EQ(sn::visuAppendSample(r, 12, image.data(), 504, nullptr), 0);
  EXPECT_EQ(h.count(), 51);
  EXPECT_EQ(h.capacity(), 75);
}

} // namespace
} // namespace sorntest

namespace sorntest {
namespace {

// A click on a page's control tells the host that page of that device, whichever device is
// current; an event from a panel that is not the record's page shows the programming-fault
// message once.
TEST_F(Visu, AClickOnAPagesControlTellsTheHostItsPage) {
  sn::DeviceConfig &r = addDevice(kA);
  addDevice((1 << 16) | 4);
  deviceSetDevice(kA);
  deviceDispParPanel(0xA01);
  const int panel = r.panel(sn::SLOT_VLIMIT);
  ASSERT_GT(panel, 0);
  deviceSetDevice((1 << 16) | 4);
  hostCalls().clear();
  ui.click(panel, sn::VLIMIT_ID_MEASVALS);
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(" + std::to_string(r.deviceId) + ",65539,2561)"));
  EXPECT_TRUE(ui.failures().empty());

  const int stranger = NewPanel(0, "VLIMIT", 0, 0, 50, 50);
  SetPanelAttribute(stranger, ATTR_CALLBACK_DATA, &r);
  ui.script().answerMessage();
  sn::cmVLIMIT(stranger, sn::VLIMIT_ID_DATE, EVENT_LEFT_CLICK, nullptr, 0, 0);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_TRUE(ui.failures().empty());
  DiscardPanel(stranger);
}

// A click on any of the meters page's panels (VMETERA here) makes the record current and tells
// the host the meters page.
TEST_F(Visu, AClickOnAMetersPanelReportsTheMetersPage) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = NewPanel(0, "VMETERA", 0, 0, 50, 50);
  r.panels[static_cast<std::size_t>(sn::SLOT_VMETERS_0) + 1] = panel;
  DisplayPanel(panel);
  SetActivePanel(panel);
  hostCalls().clear();
  sn::visuCallb(panel, EVENT_LEFT_CLICK, &r, 0, 0);
  EXPECT_THAT(hostCalls(), ::testing::Contains("NotifySelected(8,65539,1281)"));
  EXPECT_EQ(sn::sornTable().selected(), &r);
  r.panels[static_cast<std::size_t>(sn::SLOT_VMETERS_0) + 1] = -1;
  DiscardPanel(panel);
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vlogic.h>
#include <qxm/sorn/panels/vmean.h>

namespace sorntest {
namespace {

std::vector<int> &helpAsked() {
  static std::vector<int> asked;
  return asked;
}

// Every page labels its sample's date with word 45 ("Datum"), the word its language table
// names.
TEST_F(Visu, EveryPageLabelsItsDateWithTheDateWord) {
  hostWords()[45] = "Datum (45)";
  // The analog page relabels itself only with its title word, and its table begins with the
  // interface's caption.
  hostWords().insert({{580, "Analogausg\xE4nge"}, {50, "Schnittstelle"}});
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  const struct {
    int page;
    const int *date;
  } pages[] = {{1, &sn::VMEAS_DATE},  {5, &sn::VMETERS_DATE}, {6, &sn::VMEAN_DATE},   {8, &sn::VDIGITAL_DATE},
               {9, &sn::VLOGIC_DATE}, {10, &sn::VLIMIT_DATE}, {12, &sn::VFLOAT_DATE}, {13, &sn::VANALOG_DATE}};
  for (const auto &p : pages) {
    deviceDispParPanel(p.page << 8 | 1);
    const int panel = sn::visuPanelOf(r, p.page);
    ASSERT_GT(panel, 0) << p.page;
    char label[64] = "";
    GetCtrlAttribute(panel, *p.date, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, "Datum (45)") << p.page;
  }
}

// A right click on a page's control asks the host for the page's help topic; the controls
// without one (the slide, the logic texts, the mean symbols) ask for none.
TEST_F(Visu, EachPageAsksForItsHelpTopic) {
  qxm::framework::DeviceImportsTable.DisplayContextHelp = [](int id) {
    helpAsked().push_back(id);
    return 0;
  };
  sn::DeviceConfig &r = addDevice(kA);
  deviceSetDevice(kA);
  const struct {
    int page, control, topic;
  } clicks[] = {
      {12, sn::VFLOAT_ID_TABLE, 2246}, {12, sn::VFLOAT_ID_DATE, 2246},     {12, sn::VFLOAT_ID_SLIDE, 0},
      {10, sn::VLIMIT_ID_GRAPH, 2245}, {10, sn::VLIMIT_ID_MEASVALS, 2245}, {10, sn::VLIMIT_ID_SLIDE, 0},
      {9, sn::VLOGIC_ID_GRAPH, 2241},  {9, sn::VLOGIC_ID_START, 2241},     {9, sn::VLOGIC_ID_DESCR1, 0},
      {6, sn::VMEAN_ID_LAST5, 2236},   {6, sn::VMEAN_ID_TREND16, 2236},    {6, sn::VMEAN_ID_SLIDE, 2236},
      {6, sn::VMEAN_ID_M1, 0},
  };
  for (const auto &c : clicks) {
    SCOPED_TRACE(std::to_string(c.page) + ": " + std::to_string(c.control));
    deviceDispParPanel(c.page << 8 | 1);
    const int panel = sn::visuPanelOf(r, c.page);
    ASSERT_GT(panel, 0);
    helpAsked().clear();
    ui.rightClick(panel, c.control);
    ui.advance(0.1);
    EXPECT_EQ(helpAsked(), c.topic ? std::vector<int>{c.topic} : std::vector<int>{});
  }
  qxm::framework::DeviceImportsTable.DisplayContextHelp = nullptr;
}

// The host frames each visualisation page under the record's address and the page's type:
// when a device before this one leaves the bus, every open page is released and framed again
// under the new address with its own type; a page never opened is left alone.
TEST_F(Visu, ABusIndexChangeReframesEveryOpenPage) {
  static std::vector<std::string> frames;
  frames.clear();
  namespace fw = qxm::framework;
  fw::DeviceImportsTable.CloseParentWindow = [](int id, void *) {
    frames.push_back("close " + std::to_string(id));
    return 1;
  };
  fw::DeviceImportsTable.EmbedWindow = [](int id, int addr, int kind, void *, int) {
    frames.push_back("frame " + std::to_string(id) + " " + std::to_string(addr) + " " + std::to_string(kind));
    return 0;
  };
  // Bus 1 leaves: the record on bus 2 moves to bus 1.
  constexpr int kBefore = (1 << 16) | 5, kRecord = (2 << 16) | 6, kMoved = (1 << 16) | 6;
  addDevice(kBefore);
  sn::DeviceConfig &r = addDevice(kRecord);
  const int opened[] = {13, 8, 1, 6, 5, 9, 12, 10};
  deviceSetDevice(kRecord);
  for (const int page : opened) {
    deviceDispParPanel(page << 8 | 1);
    ASSERT_GT(sn::visuPanelOf(r, page), 0) << page;
  }
  frames.clear();
  ASSERT_EQ(deviceRemoveDevice(kBefore), 0);
  sn::DeviceConfig *moved = sn::devGetConfigFromAddr(kMoved);
  ASSERT_NE(moved, nullptr);
  std::vector<std::string> expected;
  for (const int page : opened) {
    expected.push_back("close 8");
    expected.push_back("frame 8 " + std::to_string(kMoved) + " " + std::to_string(page << 8 | 1));
  }
  EXPECT_EQ(frames, expected);
  // Only the open pages: with none open, nothing is framed.
  sn::visuClose(*moved);
  frames.clear();
  addDevice((2 << 16) | 7);
  ASSERT_EQ(deviceRemoveDevice(kMoved), 0);
  ASSERT_NE(sn::devGetConfigFromAddr((1 << 16) | 7), nullptr);
  EXPECT_TRUE(frames.empty());
  fw::DeviceImportsTable.CloseParentWindow = nullptr;
  fw::DeviceImportsTable.EmbedWindow = nullptr;
}

} // namespace
} // namespace sorntest
