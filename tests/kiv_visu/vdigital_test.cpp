// The Kiv digital I/O page against the fake device: the panel as built, the reading of the
// input and output states with the simulation word, the visibility by module fitting, the
// trend levels and time gain, and the forcing of outputs.
#include "../kiv_core/fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/core/parinfo.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/pages/csecure.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vdigital.h>
#include <qxm/kiv/visu/pages.h>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vdigital.h>
#include <qxm/kiv/visu/vmeters.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005, kPage = 8;

// The bit areas of the device, outside the fake's holding registers.
std::uint16_t gInputs = 0, gCoils = 0;
int gBitFault = 0;
std::vector<std::string> &coilWrites() {
  static std::vector<std::string> w;
  return w;
}

class KivDigital : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5); // ANOUT, ANIN, DIN, DOUT
    r = &addDevice(kAddr);
    gInputs = gCoils = 0;
    gBitFault = 0;
    coilWrites().clear();
    hostCalls().clear();
    auto &t = qxm::framework::DeviceImportsTable;
    savedGet = t.GetData;
    savedSet = t.SetData;
    t.GetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
      if (com == QXM_COM_DISCRETE_INPUTS || com == QXM_COM_COILS) {
        if (gBitFault)
          return gBitFault;
        const std::uint16_t w = com == QXM_COM_COILS ? gCoils : gInputs;
        std::memcpy(b, &w, 2);
        return 0;
      }
      return savedGet(id, addr, com, a, n, b);
    };
    t.SetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
      if (com == QXM_COM_COILS) {
        coilWrites().push_back(std::to_string(a) + " " + std::to_string(n) + " " + std::to_string(b[0]));
        return 0;
      }
      return savedSet(id, addr, com, a, n, b);
    };
  }
  void TearDown() override {
    qxm::framework::DeviceImportsTable.GetData = savedGet;
    qxm::framework::DeviceImportsTable.SetData = savedSet;
    Core::TearDown();
  }
  int panel() const { return kv::visuPanelOf(r, kPage); }
  int show() {
    kv::visuDisplayPanel(r, kPage);
    return panel();
  }
  void start() { ui.commit(panel(), kv::VDIGITAL_ID_START); }
  void tick() { kv::cmVDIGITAL(panel(), kv::VDIGITAL_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  void click(int control) {
    int v = 0;
    GetCtrlVal(panel(), control, &v);
    SetCtrlVal(panel(), control, v ? 0 : 1);
    ui.commit(panel(), control);
  }
  int value(int control) { return qxm::test::value(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  kv::KivDigitalSample *sample(int n) {
    return reinterpret_cast<kv::KivDigitalSample *>(kv::visuHistory(r, kPage)->record(n));
  }
  std::vector<std::string> writes() {
    std::vector<std::string> w;
    for (const std::string &l : device().takeLog())
      if (l.rfind("W ", 0) == 0 && l != "W 2121 1")
        w.push_back(l);
    return w;
  }

  kv::DeviceConfig *r = nullptr;
  static inline decltype(qxm::framework::DeviceImportsTable.GetData) savedGet = nullptr;
  static inline decltype(qxm::framework::DeviceImportsTable.SetData) savedSet = nullptr;
};

TEST_F(KivDigital, ThePanelAsBuilt) {
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vdigitalPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vdigitalPanel().controls.size(), 81u);
  for (auto [id, literal] :
       {std::pair{kv::VDIGITAL_START, 16}, std::pair{kv::VDIGITAL_STOP, 15}, std::pair{kv::VDIGITAL_CLOSE, 17},
        std::pair{kv::VDIGITAL_SLIDE, 30}, std::pair{kv::VDIGITAL_LED, 38}, std::pair{kv::VDIGITAL_TIMER, 39},
        std::pair{kv::VDIGITAL_SIMU, 43}, std::pair{kv::VDIGITAL_GRAPH, 44}, std::pair{kv::VDIGITAL_C43, 82}})
    EXPECT_EQ(id, literal);
  EXPECT_EQ(attr(kv::VDIGITAL_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VDIGITAL_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(value(kv::VDIGITAL_LED), 1);
  EXPECT_EQ(value(kv::VDIGITAL_CO31), 0xAE00AE);
  int items = 0;
  GetNumAxisItems(panel(), kv::VDIGITAL_GRAPH, VAL_LEFT_YAXIS, &items);
  EXPECT_EQ(items, 16);
  // The design size stays on a 1680 x 1020 monitor; centred.
  ui.setResolutionAdjustment(100);
  ui.setMonitor(1, 0, 0, 1680, 1020);
  const int p = kv::BuildVDIGITAL(0);
  int h = 0, w = 0;
  GetPanelAttribute(p, ATTR_HEIGHT, &h);
  GetPanelAttribute(p, ATTR_WIDTH, &w);
  EXPECT_EQ(h, 520);
  EXPECT_EQ(w, 770);
  // Until the page writes the fitting, slots 1 and 2 read "Eingang" and 3 and 4 "Ausgang"; the
  // relay lamps show their relay's number beside them.
  for (auto [control, kind] : {std::pair{kv::VDIGITAL_NAME1, "Eingang"}, std::pair{kv::VDIGITAL_NAME2, "Eingang"},
                               std::pair{kv::VDIGITAL_NAME3, "Ausgang"}, std::pair{kv::VDIGITAL_NAME4, "Ausgang"}}) {
    char text[64] = {};
    GetCtrlVal(p, control, text);
    EXPECT_STREQ(text, kind);
  }
  for (auto [lamp, number] : {std::pair{kv::VDIGITAL_REL1, "1"}, std::pair{kv::VDIGITAL_REL2, "2"}}) {
    char label[64] = {};
    GetCtrlAttribute(p, lamp, ATTR_LABEL_TEXT, label);
    EXPECT_STREQ(label, number);
    EXPECT_EQ(qxm::test::attr(p, lamp, ATTR_LABEL_VISIBLE), 1);
  }
  const auto info = kv::vdigitalParamInfo();
  ASSERT_EQ(info.size(), 15u);
  EXPECT_EQ(qxm::core::parSetSize(info), 192);
}

TEST_F(KivDigital, ReadingSpreadsTheBitWordsAndKeepsTheSimulationWord) {
  show();
  gInputs = 0x0A05;
  gCoils = 0x2003;
  device().reg(1600) = 8;
  device().reg(1601) = 0x0200;
  start();
  ASSERT_EQ(count(), 1);
  const kv::KivDigitalSample *s = sample(0);
  std::vector<int> inputsOn, outputsOn;
  for (int i = 0; i < 12; ++i)
    if (s->input[i])
      inputsOn.push_back(16 + i);
  for (int n = 0; n < 14; ++n)
    if (s->output[n])
      outputsOn.push_back(28 + n);
  EXPECT_THAT(inputsOn, ElementsAre(16, 18, 25, 27));
  EXPECT_THAT(outputsOn, ElementsAre(28, 29, 41));
  EXPECT_EQ(s->mode, 8);
  EXPECT_EQ(r->visu.simu.low, 0x0200);
  EXPECT_EQ(std::memcmp(s->modules, r->p.ident.moduleType, 4), 0);
  EXPECT_EQ(s->reserved[0] | s->reserved[1] | s->meter1[0] | s->unit[11], 0);
  // A failed read of the simulation word leaves the record's words as they were.
  device().reg(1601) = 0x0004;
  device().faultRegister = 1600;
  tick();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(r->visu.simu.low, 0x0200);
  EXPECT_EQ(attr(kv::VDIGITAL_TIMER, ATTR_ENABLED), 0);
  // A busy bus passes the tick.
  device().faultRegister = -1;
  start();
  gBitFault = QXM_ERR_BUS_BLOCKED;
  tick();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VDIGITAL_TIMER, ATTR_ENABLED), 1);
}

TEST_F(KivDigital, VisibilityByModuleFitting) {
  struct {
    std::uint8_t modules[4];
    int mask;
  } const cases[] = {{{0, 0x0B, 0x0C, 0}, 0x1F8}, {{0, 0, 0, 0x05}, 0x200}, {{0x05, 0x41, 0x42, 0}, 0x001}};
  for (const auto &c : cases)
    EXPECT_EQ(kv::vdigitalCalcVisibleMask(c.modules), c.mask);
  show();
  kv::vdigitalVisibleControlMask(panel(), 0x1F8);
  EXPECT_EQ(attr(kv::VDIGITAL_SIO2, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VDIGITAL_LED33, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VDIGITAL_CO11, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VDIGITAL_NAME4, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(kv::VDIGITAL_REL1, ATTR_VISIBLE), 1);
}

TEST_F(KivDigital, EachSlotIsNamedByItsModuleKind) {
  hostWords()[212] = "Input";
  hostWords()[213] = "Output";
  hostWords()[614] = "HV module";
  const std::uint8_t fitting[4] = {kv::KIV_MOD_DIN, kv::KIV_MOD_DOUT, kv::KIV_MOD_ANIN, kv::KIV_MOD_HVIN};
  std::memcpy(r->p.ident.moduleType, fitting, 4);
  show();
  const auto name = [&](int control) { return qxm::test::text(panel(), control); };
  EXPECT_EQ(name(kv::VDIGITAL_NAME1), "Input");
  EXPECT_EQ(name(kv::VDIGITAL_NAME2), "Output");
  EXPECT_EQ(name(kv::VDIGITAL_NAME3), " ");
  EXPECT_EQ(name(kv::VDIGITAL_NAME4), "HV module");
}

// A host that answers later: the tick asks for the inputs, the coils and the simulation word,
// and the sample is made when all three have answered, in any order.
TEST_F(KivDigital, TheAsynchronousReadingAppendsWhenAllThreeAnswersArrived) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  const std::vector<std::string> &asked = recordAsyncRequests();
  tick();
  tick(); // still waiting: no second request
  EXPECT_THAT(asked, ElementsAre("2049 6 2 12", "2049 5 0 14", "2049 0 1599 2"));
  const std::uint8_t inputs[2] = {0x41, 0x00}, coils[2] = {0x03, 0x20};
  const std::uint16_t simu[2] = {8, 0x0200};
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1599, 2,
                                      reinterpret_cast<char *>(const_cast<std::uint16_t *>(simu)), 0),
            0);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 5, 0, 14,
                                      reinterpret_cast<char *>(const_cast<std::uint8_t *>(coils)), 0),
            0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 6, 2, 12,
                                      reinterpret_cast<char *>(const_cast<std::uint8_t *>(inputs)), 0),
            0);
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(sample(1)->input[0], 1);
  EXPECT_EQ(sample(1)->input[6], 1);
  EXPECT_EQ(sample(1)->output[0], 1); // relay 1
  EXPECT_EQ(sample(1)->output[13], 1);
  EXPECT_EQ(sample(1)->mode, 8);
  EXPECT_EQ(r->visu.simu.low, 0x0200);
  // An answer with an error: the three are dropped, and the next tick asks again.
  tick();
  kv::visuAsyncDataCallback(3, kPage, kAddr, 6, 2, 12, nullptr, QXM_ERR_MB_DEVICE_FAILURE);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 5, 0, 14, reinterpret_cast<char *>(const_cast<std::uint8_t *>(coils)), 0);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1599, 2, reinterpret_cast<char *>(const_cast<std::uint16_t *>(simu)),
                            0);
  EXPECT_EQ(count(), 2);
  tick();
  EXPECT_EQ(asked.size(), 9u);
  qxm::framework::DeviceImportsTable.GetDataAsync = nullptr;
}

TEST_F(KivDigital, TrendLevelsAndTimeGain) {
  show();
  start();
  ui.commit(panel(), kv::VDIGITAL_ID_STOP);
  // Ten samples over 45 s; channel 6 (I/O 3.1, the digital input) and relay 2 on in the last.
  qxm::drivercore::History *h = kv::visuHistory(r, kPage);
  for (int j = 1; j < 10; ++j) {
    char *raw = nullptr;
    ASSERT_EQ(kv::visuAppendSample(r, kPage, &raw), 0);
    std::memcpy(raw, h->record(0), 192);
    auto *s = reinterpret_cast<kv::KivDigitalSample *>(raw);
    s->stamp = sample(0)->stamp + 5 * static_cast<std::uint32_t>(j);
    s->input[6] = j == 9;
    s->output[1] = j == 9;
  }
  EXPECT_EQ(kv::vdigitalTrace(r, 8).back(), 15); // 2 + 2 * 6, on
  EXPECT_EQ(kv::vdigitalTrace(r, 8).front(), 14);
  EXPECT_EQ(kv::vdigitalTrace(r, 1).back(), 29);
  // Slot 1 holds an analog output: no trace of its channels.
  EXPECT_THAT(kv::vdigitalTrace(r, 2), IsEmpty());
  kv::vdigitalVisuToPanel(r, -1);
  double gain = 0;
  SetCtrlAttribute(panel(), kv::VDIGITAL_GRAPH, ATTR_ACTIVE_XAXIS, VAL_BOTTOM_XAXIS);
  GetCtrlAttribute(panel(), kv::VDIGITAL_GRAPH, ATTR_XAXIS_GAIN, &gain);
  EXPECT_DOUBLE_EQ(gain, 5.0); // 45 s over the nine steps between ten points
  EXPECT_EQ(value(kv::VDIGITAL_LED31), 1);
  EXPECT_EQ(value(kv::VDIGITAL_REL2), 1);
  // One sample: states shown, no trend.
  start();
  int plots = -1;
  GetNumGraphPlots(panel(), kv::VDIGITAL_GRAPH, &plots);
  EXPECT_EQ(plots, 0);
}

TEST_F(KivDigital, ForcingOutputs) {
  show();
  start();
  device().takeLog();
  // LED42: slot 4 (the digital output), channel 2: output 12, bit 0x1000.
  click(kv::VDIGITAL_LED42);
  EXPECT_THAT(writes(), ElementsAre("W 1600 2"));
  EXPECT_EQ(device().reg(1600), 8);
  EXPECT_EQ(device().reg(1601), 0x1000);
  EXPECT_THAT(coilWrites(), ElementsAre("12 1 1"));
  EXPECT_EQ(value(kv::VDIGITAL_SIMU), 1);
  EXPECT_EQ(r->visu.digitalInputControl, 0);
  EXPECT_THAT(hostCalls(), ::testing::Contains("ErrorMessage(1,3," + std::to_string(kAddr) + ",0)"));
  // REL2 adds bit 0x0002 and writes coil 1.
  click(kv::VDIGITAL_REL2);
  EXPECT_EQ(device().reg(1601), 0x1002);
  EXPECT_EQ(coilWrites().back(), "1 1 1");
  // A lamp of the digital input slot writes nothing and asks for no login.
  coilWrites().clear();
  device().takeLog();
  click(kv::VDIGITAL_LED31);
  EXPECT_THAT(device().takeLog(), IsEmpty());
  EXPECT_THAT(coilWrites(), IsEmpty());
  // Switched off: mode 0 and no bits, no coil.
  SetCtrlVal(panel(), kv::VDIGITAL_SIMU, 0);
  ui.commit(panel(), kv::VDIGITAL_SIMU);
  EXPECT_THAT(writes(), ElementsAre("W 1600 2"));
  EXPECT_EQ(device().reg(1600), 0);
  EXPECT_EQ(device().reg(1601), 0);
  EXPECT_THAT(coilWrites(), IsEmpty());
  // Without the right: -46 and nothing written.
  device().reg(2020) = kv::kSecurityLogin;
  scriptLogin(ui, "", ""); // user 1 of the device: no rights
  r->visu.digitalInputControl = kv::VDIGITAL_REL1;
  EXPECT_EQ(kv::vdigitalSimuMode(r, 1), QXM_ERR_ACCESS_DENIED);
  EXPECT_THAT(writes(), IsEmpty());
}

TEST_F(KivDigital, ClosingTheVisualisationEndsTheForcing) {
  show();
  start();
  click(kv::VDIGITAL_REL1);
  ASSERT_EQ(device().reg(1600), 8);
  device().takeLog();
  kv::visuClose(r);
  EXPECT_EQ(device().reg(1600), 0);
  EXPECT_EQ(device().reg(1601), 0);
}

// The forcing's end as the pages close asks for a login once protection is on; the device
// removed while the login waits takes the record with it, and the close stops there (it went
// on to the next page with the freed record, and a load that rebuilt the pages for another
// fitting went on with it too).
TEST_F(KivDigital, TheDeviceRemovedWhileTheForcingsEndWaitsForALoginEndsTheClose) {
  show();
  start();
  click(kv::VDIGITAL_REL1);
  ASSERT_EQ(device().reg(1600), 8);
  device().reg(2020) = kv::kSecurityLogin;
  // The user removes the device from the host's window while the login waits (the removal's
  // own close asks again: cancelled), then goes on working there.
  const int host = NewPanel(0, "Host", 0, 0, 100, 100);
  const int button = NewCtrl(host, CTRL_SQUARE_COMMAND_BUTTON, "", 0, 0);
  bool removed = false;
  ui.script().act([&removed](qxui::test::Driver &) { removed = deviceRemoveDevice(kAddr) == 0; });
  scriptLogin(ui, "", "", false);
  ui.script().act([host, button](qxui::test::Driver &d) { d.commit(host, button); });
  EXPECT_FALSE(kv::visuClose(r));
  EXPECT_TRUE(removed);
  EXPECT_TRUE(ui.script().empty());
  r = nullptr;
  DiscardPanel(host);
}

// The meter block of a digital sample filled from a meters-page sample: each channel of a
// digital-output slot by the meter its pulses follow (type 7 a device energy meter, type 8 an
// I/O-module meter), the rest left as it was.
TEST(KivDigitalMeters, MeterToFreeMeterByTheChannelsMeter) {
  auto r = std::make_unique<qxm::kiv::DeviceConfig>();
  const std::uint8_t fitting[4] = {0x04, 0x04, 0x03, 0x04}; // DOUT, DOUT, DIN, DOUT
  std::memcpy(r->p.ident.moduleType, fitting, 4);
  auto meterOf = [&](int slot, int channel, std::uint16_t type, std::uint16_t offset) {
    std::memcpy(r->p.io[slot].channels + 16 * channel + 2, &type, 2);
    std::memcpy(r->p.io[slot].channels + 16 * channel + 4, &offset, 2);
  };
  meterOf(0, 0, 8, 10); // I/O meter of channel 5
  meterOf(0, 1, 8, 24); // low tariff of I/O meter 1: no channel of the block
  meterOf(0, 2, 7, 0);  // active energy, import
  meterOf(1, 0, 7, 6);  // reactive energy, capacitive
  meterOf(1, 1, 7, 14); // low tariff of a device meter: the exponent only
  meterOf(2, 0, 7, 0);  // a digital-input slot: its words mean something else
  meterOf(3, 0, 7, 4);  // first reactive meter
  meterOf(3, 1, 7, 2);  // last active meter
  meterOf(3, 2, 8, 2);  // I/O meter of channel 1

  qxm::kiv::KivDigitalSample d{};
  for (int i = 0; i < 12; ++i) {
    d.meter1[i] = 100 + i;
    d.meter2[i] = 200 + i;
    d.exponent[i] = static_cast<std::uint16_t>(i);
    d.unit[i] = static_cast<std::uint16_t>(300 + i);
  }
  qxm::kiv::KivMetersSample m{};
  for (int n = 0; n < 12; ++n)
    qxm::kiv::vmetersSetCount(m, n, 1000u + static_cast<unsigned>(n)); // HT 0-5, LT 6-11
  m.device[24] = 1;

  const qxm::kiv::KivDigitalSample before = d;
  EXPECT_EQ(qxm::kiv::vdigitalMeterToFreeMeter(r.get(), &d, nullptr), 0);
  EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
  ASSERT_EQ(qxm::kiv::vdigitalMeterToFreeMeter(r.get(), &d, &m), 12);

  const int kilo = qxm::framework::unitGetSiCodeFromExponent(3), wh = kilo + 968, varh = kilo + 969;
  struct Row {
    int channel, meter1, meter2, exponent, unit;
  };
  const Row rows[] = {
      {0, 105, 205, 5, 305}, {1, 101, 201, 1, 301},    {2, 1000, 1006, 1, wh},  {3, 1003, 1009, 1, varh},
      {4, 104, 204, 1, 304}, {5, 105, 205, 5, 305},    {6, 106, 206, 6, 306},   {7, 107, 207, 7, 307},
      {8, 108, 208, 8, 308}, {9, 1002, 1008, 1, varh}, {10, 1001, 1007, 1, wh}, {11, 101, 201, 1, 301},
  };
  for (const Row &w : rows) {
    EXPECT_EQ(d.meter1[w.channel], w.meter1) << w.channel;
    EXPECT_EQ(d.meter2[w.channel], w.meter2) << w.channel;
    EXPECT_EQ(d.exponent[w.channel], w.exponent) << w.channel;
    EXPECT_EQ(d.unit[w.channel], w.unit) << w.channel;
  }
  // The rest of the sample is not the meter block's.
  EXPECT_EQ(std::memcmp(&d, &before, offsetof(qxm::kiv::KivDigitalSample, meter1)), 0);
}

} // namespace
} // namespace kivtest
