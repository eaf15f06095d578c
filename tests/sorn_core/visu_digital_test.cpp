// The Sorn digital I/O page in-process against the fake device (SornX: analog outputs at
// positions 0-1, a digital input at 2, digital outputs at 3-5) with coils of the test's own:
// states and directions from the coils and the fitting, trends, browsing, growth and loaded
// histories, and the simulation of one output behind the simulation right, ended without a
// login.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/panels/vdigital.h>
#include <qxm/sorn/visu/frame.h>
#include <qxm/sorn/visu/vdigital.h>
#include <qxm/sorn/visu/visu.h>

#include <cstring>

namespace sorntest {
namespace {

constexpr int kA = (1 << 16) | 3;
constexpr int kDigitalPage = 0x801;

using Digital = Core;

// The coil requests of the log.
std::vector<std::string> coilLog() {
  std::vector<std::string> out;
  for (const std::string &line : device().takeLog())
    if (line[1] == 'C')
      out.push_back(line);
  return out;
}

int val(int panel, int control) {
  int v = -1;
  GetCtrlVal(panel, control, &v);
  return v;
}
int plots(int panel) {
  int n = -1;
  GetNumGraphPlots(panel, sn::VDIGITAL_ID_GRAPH, &n);
  return n;
}
int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}
sn::SornDigitalSample sampleAt(sn::DeviceConfig &r, int i) {
  sn::SornDigitalSample s{};
  std::memcpy(&s, sn::visuHistory(r, 8)->record(i), sizeof s);
  return s;
}
std::vector<std::uint16_t> words(int reg, int n) {
  const std::vector<std::uint8_t> b = device().get(reg, 2 * n);
  std::vector<std::uint16_t> w(static_cast<std::size_t>(n));
  std::memcpy(w.data(), b.data(), b.size());
  return w;
}

class DigitalPage : public Digital {
protected:
  int open(sn::DeviceConfig &) {
    deviceSetDevice(kA);
    deviceDispParPanel(kDigitalPage);
    return sn::visuPanelOf(*sn::devGetConfigFromAddr(kA), 8);
  }
};

TEST_F(DigitalPage, StatesDirectionsAndTheFittingFromTheCoilsAndTheRecord) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  // Never started: the slide has nothing to show.
  EXPECT_EQ(attr(panel, sn::VDIGITAL_ID_SLIDE, ATTR_MAX_VALUE), 0);

  device().coils = 0x0805;
  device().takeLog();
  ASSERT_EQ(ui.commit(panel, sn::VDIGITAL_ID_START), 0);
  const std::vector<std::string> log = device().takeLog();
  EXPECT_THAT(log, ::testing::IsSupersetOf({"RC 0 11", "R 5301 2", "R 4120 5", "R 4135 5"}));
  ASSERT_EQ(sn::visuGetNumSamples(r, 8), 1);
  const sn::SornDigitalSample s = sampleAt(r, 0);
  // Eleven coils read: coil 11 is not among them.
  const std::uint8_t states[12] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(s.state, states, 12));
  sn::SornDigitalSample word{};
  EXPECT_EQ(sn::vdigitalGetBufferValue(word, 0x0805), 12);
  const std::uint8_t all[12] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(0, std::memcmp(word.state, all, 12));
  // The record's bytes of positions 0-7, none for 8-10.
  EXPECT_EQ(0, std::memcmp(s.modules, r.p.hw.modules, 8));
  const std::uint8_t modules[6] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54};
  EXPECT_EQ(0, std::memcmp(s.modules, modules, 6));
  EXPECT_EQ(s.modules[8] | s.modules[9] | s.modules[10], 0);
  EXPECT_EQ(s.simMask, 0);

  // Positions 3-6 shown (2 an input, 3-5 outputs), the analog outputs and 7-11 hidden.
  struct Row {
    int io, dir, visible, state, direction;
  };
  const Row rows[] = {
      {sn::VDIGITAL_ID_IO1, sn::VDIGITAL_ID_DIR1, 0, 1, 0}, {sn::VDIGITAL_ID_IO3, sn::VDIGITAL_ID_DIR3, 1, 1, 0},
      {sn::VDIGITAL_ID_IO4, sn::VDIGITAL_ID_DIR4, 1, 0, 1}, {sn::VDIGITAL_ID_IO6, sn::VDIGITAL_ID_DIR6, 1, 0, 1},
      {sn::VDIGITAL_ID_IO7, sn::VDIGITAL_ID_DIR7, 0, 0, 0}, {sn::VDIGITAL_ID_IO11, sn::VDIGITAL_ID_DIR11, 0, 0, 0}};
  for (const Row &w : rows) {
    SCOPED_TRACE(w.io);
    EXPECT_EQ(attr(panel, w.io, ATTR_VISIBLE), w.visible);
    EXPECT_EQ(attr(panel, w.dir, ATTR_VISIBLE), w.visible);
    EXPECT_EQ(val(panel, w.io), w.state);
    EXPECT_EQ(val(panel, w.dir), w.direction);
  }
  // The page reads its interval at display; the title is its two words.
  EXPECT_EQ(val(panel, sn::VDIGITAL_ID_SIMU), 0);

  // A shown sample whose position 4 held no digital module hides that position, whatever the
  // record has now.
  sn::visuHistory(r, 8)->record(0)[offsetof(sn::SornDigitalSample, modules) + 3] = 0;
  sn::visuSetParsToPanel(r, nullptr, 0, 8);
  EXPECT_EQ(attr(panel, sn::VDIGITAL_ID_IO4, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, sn::VDIGITAL_ID_CO4, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, sn::VDIGITAL_ID_IO5, ATTR_VISIBLE), 1);
}

TEST_F(DigitalPage, TrendsBrowsingAndTheHistorysRoom) {
  sn::DeviceConfig &r = addDevice(kA);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VDIGITAL_ID_START), 0);
  // One sample: no trend.
  EXPECT_EQ(plots(panel), 0);
  ui.advance(3.0);
  // Two: one trend per digital position (four), the x axis in seconds per step.
  EXPECT_EQ(plots(panel), 4);
  // The x axis follows position 1's trace: a shown sample with a digital module there.
  const std::uint32_t stamps[2] = {1000, 1007};
  for (int i = 0; i < 2; ++i)
    std::memcpy(sn::visuHistory(r, 8)->record(i), &stamps[i], 4);
  sn::visuHistory(r, 8)->record(1)[offsetof(sn::SornDigitalSample, modules)] = 0x03;
  sn::visuSetParsToPanel(r, nullptr, -1, 8);
  double gain = 0;
  GetCtrlAttribute(panel, sn::VDIGITAL_ID_GRAPH, ATTR_XAXIS_GAIN, &gain);
  EXPECT_DOUBLE_EQ(gain, 7.0); // 7 s over the one step between the two points

  // Index -1 and beyond the count show the newest.
  for (int index : {-1, 2, 99}) {
    sn::visuSetParsToPanel(r, nullptr, index, 8);
    EXPECT_EQ(val(panel, sn::VDIGITAL_ID_SLIDE), 1);
  }
  sn::visuSetParsToPanel(r, nullptr, 0, 8);
  EXPECT_EQ(val(panel, sn::VDIGITAL_ID_SLIDE), 0);

  // The 26th sample grows the history to 50.
  for (int k = 2; k < 26; ++k)
    ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 8), 26);
  EXPECT_EQ(sn::visuHistory(r, 8)->capacity(), 50);

  // Histories of 30 and of 25 taken from the host take their next sample.
  for (int n : {30, 25}) {
    SCOPED_TRACE(n);
    std::vector<char> buffer(static_cast<std::size_t>(n) * sizeof(sn::SornDigitalSample), 0);
    sn::visuSetAnzahl(r, 8, n);
    r.visu.announced[8] = n;
    sn::visuSetParsToPanel(r, buffer.data(), -1, 8);
    ASSERT_EQ(sn::visuGetNumSamples(r, 8), n);
    ui.advance(3.0);
    EXPECT_EQ(sn::visuGetNumSamples(r, 8), n + 1);
    EXPECT_GE(sn::visuHistory(r, 8)->capacity(), 50);
  }

  // A bus busy with another transfer: the tick passes without a sample and the page runs on.
  device().coilFault = QXM_ERR_BUS_BLOCKED;
  hostCalls().clear();
  ui.advance(3.0);
  EXPECT_EQ(sn::visuGetNumSamples(r, 8), 26);
  EXPECT_EQ(attr(panel, sn::VDIGITAL_ID_TIMER, ATTR_ENABLED), 1);
  EXPECT_THAT(hostCalls(), ::testing::Not(::testing::Contains(::testing::StartsWith("ErrorMessage(4,"))));
}

TEST_F(DigitalPage, OneOutputIsForcedWithTheRightAndTheEndNeedsNoLogin) {
  sn::DeviceConfig &r = addDevice(kA);
  protectDevice(0x10);
  const int panel = open(r);
  ASSERT_GT(panel, 0);
  ASSERT_EQ(ui.commit(panel, sn::VDIGITAL_ID_START), 0);

  // The input at position 3 and a selection with no device position: nothing asked, nothing
  // written, the record's word untouched.
  for (int control : {sn::VDIGITAL_ID_IO3, sn::VDIGITAL_ID_IO8}) {
    device().takeLog();
    ui.commit(panel, control);
    EXPECT_TRUE(ui.script().empty());
    EXPECT_TRUE(device().takeLog().empty());
    EXPECT_EQ(r.visu.simu.mask, 0);
  }
  EXPECT_EQ(sn::vdigitalSimuMode(&r, 1), 0);

  // The output at position 4 clicked on: mask 8, then its coil as the LED shows it.
  answerLogin("wibo", "wibo");
  device().takeLog();
  SetCtrlVal(panel, sn::VDIGITAL_ID_IO4, 1);
  ui.commit(panel, sn::VDIGITAL_ID_IO4);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0x0008, 0}));
  EXPECT_EQ(coilLog(), std::vector<std::string>{"WC 3 1"});
  EXPECT_EQ(device().coils & 0x8, 0x8);
  EXPECT_EQ(val(panel, sn::VDIGITAL_ID_SIMU), 1);
  EXPECT_EQ(r.visu.digitalSimuControl, 0);
  ui.advance(3.0);
  EXPECT_EQ(val(panel, sn::VDIGITAL_ID_OUT4), 1);
  EXPECT_EQ(val(panel, sn::VDIGITAL_ID_OUT5), 0);

  // Switched off with nothing selected (position 0 holds no digital output): the cleared word
  // is written all the same, without a login.
  r.login = {};
  device().takeLog();
  SetCtrlVal(panel, sn::VDIGITAL_ID_SIMU, 0);
  ui.commit(panel, sn::VDIGITAL_ID_SIMU);
  EXPECT_TRUE(ui.failures().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 5301 2"});

  // Without right 16: -46 reported, nothing written.
  protectDevice(0x01);
  answerLogin("wibo", "wibo");
  hostCalls().clear();
  device().takeLog();
  ui.commit(panel, sn::VDIGITAL_ID_IO5);
  EXPECT_THAT(device().takeLog(), ::testing::Each(::testing::StartsWith("R ")));
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,8,65539,-46)"));

  // A simulation left on when the visualisation closes ends with the cleared word, no login.
  r.visu.simu.mask = 0x0010;
  SetCtrlVal(panel, sn::VDIGITAL_ID_SIMU, 1);
  device().takeLog();
  sn::visuClose(r);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<std::uint16_t>{0, 0}));
  EXPECT_EQ(r.panel(sn::SLOT_VDIGITAL), -1);
}

} // namespace
} // namespace sorntest

#include <qxm/sorn/panels/vanalog.h>
#include <qxm/sorn/visu/vanalog.h>

namespace sorntest {
namespace {

// With a host that reads asynchronously both I/O pages send their block and the simulation
// word once, take one sample when both answers are in, drop a pair with an error and send no
// second pair while one is out.
TEST_F(DigitalPage, TheAsynchronousPairOfBothIoPages) {
  struct Page {
    int paramType, page, start, blockCom, blockAddr, blockCount;
    std::vector<char> block;
  };
  const float signal[4] = {12.5f, 0, 0, 0};
  const Page pages[] = {
      {0x801, 8, sn::VDIGITAL_ID_START, QXM_COM_COILS, 0, 12, {0x04, 0x00}},
      {0xD01, 13, sn::VANALOG_ID_START, QXM_COM_HOLDING, 209, 8,
       std::vector<char>(reinterpret_cast<const char *>(signal), reinterpret_cast<const char *>(signal) + 16)}};
  static std::vector<std::string> asked;
  auto &table = qxm::framework::DeviceImportsTable;
  for (const Page &p : pages) {
    SCOPED_TRACE(p.page);
    sn::DeviceConfig &r = addDevice(kA);
    deviceSetDevice(kA);
    deviceDispParPanel(p.paramType);
    const int panel = sn::visuPanelOf(r, p.page);
    ASSERT_GT(panel, 0);
    ASSERT_EQ(ui.commit(panel, p.start), 0);
    ASSERT_EQ(sn::visuGetNumSamples(r, p.page), 1);
    asked.clear();
    table.GetDataAsync = [](int, int paramType, int, int com, int addr, int n, char *) -> int {
      asked.push_back(std::to_string(paramType) + " " + std::to_string(com) + " " + std::to_string(addr) + " " +
                      std::to_string(n));
      return 0;
    };
    ui.advance(3.0);
    ui.advance(3.0); // still waiting: no second pair
    EXPECT_EQ(asked, (std::vector<std::string>{std::to_string(p.paramType) + " " + std::to_string(p.blockCom) + " " +
                                                   std::to_string(p.blockAddr) + " " + std::to_string(p.blockCount),
                                               std::to_string(p.paramType) + " " + std::to_string(QXM_COM_HOLDING) +
                                                   " 5300 2"}));
    std::vector<char> block = p.block;
    std::uint16_t simu[2] = {0x0008, 0};
    deviceAsyncDataCallback(8, p.paramType, kA, p.blockCom, p.blockAddr, p.blockCount, block.data(), 0);
    EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 1);
    deviceAsyncDataCallback(8, p.paramType, kA, QXM_COM_HOLDING, 5300, 2, reinterpret_cast<char *>(simu), 0);
    EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 2);
    EXPECT_EQ(r.visu.simu.mask, 0x0008);
    if (p.page == 8) {
      EXPECT_EQ(sampleAt(r, 1).state[2], 1);
    } else {
      float first = 0;
      std::memcpy(&first, sn::visuHistory(r, 13)->record(1) + 4, 4);
      EXPECT_FLOAT_EQ(first, 12.5f);
    }
    // A pair with an error: no sample, and the next tick asks again.
    ui.advance(3.0);
    deviceAsyncDataCallback(8, p.paramType, kA, p.blockCom, p.blockAddr, p.blockCount, nullptr,
                            QXM_ERR_MB_DEVICE_FAILURE);
    deviceAsyncDataCallback(8, p.paramType, kA, QXM_COM_HOLDING, 5300, 2, reinterpret_cast<char *>(simu), 0);
    EXPECT_EQ(sn::visuGetNumSamples(r, p.page), 2);
    ui.advance(3.0);
    EXPECT_EQ(asked.size(), 6u);
    table.GetDataAsync = nullptr;
    ASSERT_EQ(deviceRemoveDevice(kA), 0);
  }
}

} // namespace
} // namespace sorntest
