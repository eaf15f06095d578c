// The Kiv meters page: the panel as built and fitted, the reading of the two meter blocks and
// the tariff coil, the display by slot kind and tariff mask with the hold rule, and set, reset
// and tariff behind the Meters right, against the fake device.
#include "meas_device.h"

#include <qxm/builder/engine.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/unit.h>
#include <qxm/kiv/core/device.h>
#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/kiv/panels/vmeters.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/pages.h>

#include <tuple>
#include <qxm/kiv/visu/visu.h>
#include <qxm/kiv/visu/vmeters.h>
#include <qxm/ui/events.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <string>
#include <vector>

namespace kivtest {
namespace {

using kv::KivMetersSample;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kAddr = 0x10005;
constexpr int kPage = 5;

// The writes the page made: "H addr count" for registers, "C addr count bytes..." for coils.
std::vector<std::string> &writes() {
  static std::vector<std::string> w;
  return w;
}
std::uint8_t gCoil = 0;   // the tariff coil as the device holds it
int gCoilWriteResult = 0; // what a coil write answers
int gReadResult = 0;      // what a coil read answers

class KivMeters : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    device().fullProfile(5);
    // Device meters: HT count 1000 (k + 1), LT 10 (k + 1), exponent 1; I/O meter j: HT 100 j,
    // LT j, exponent 0.
    for (int k = 0; k < 6; ++k) {
      const std::uint32_t ht = 1000u * static_cast<unsigned>(k + 1), lt = 10u * static_cast<unsigned>(k + 1);
      device().set(1460 + 2 * k, &ht, 4);
      device().set(1472 + 2 * k, &lt, 4);
    }
    device().reg(1484) = 1;
    for (int j = 0; j < 12; ++j) {
      const std::uint32_t ht = 100u * static_cast<unsigned>(j), lt = static_cast<unsigned>(j);
      device().set(1400 + 2 * j, &ht, 4);
      device().set(1424 + 2 * j, &lt, 4);
    }
    r = &addDevice(kAddr);
    hostCalls().clear();
    writes().clear();
    gCoil = 0;
    gCoilWriteResult = 0;
    gReadResult = 0;
    savedGet = qxm::framework::DeviceImportsTable.GetData;
    savedSet = qxm::framework::DeviceImportsTable.SetData;
    gSavedGet = savedGet;
    gSavedSet = savedSet;
    qxm::framework::DeviceImportsTable.GetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
      if (com == QXM_COM_COILS) {
        b[0] = static_cast<char>(gCoil);
        return gReadResult;
      }
      return gSavedGet(id, addr, com, a, n, b);
    };
    qxm::framework::DeviceImportsTable.SetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
      if (com != QXM_COM_COILS) {
        // The gate's login register is the gate's business.
        if (a != 2120)
          writes().push_back("H " + std::to_string(a) + " " + std::to_string(n));
        return gSavedSet(id, addr, com, a, n, b);
      }
      std::string s = "C " + std::to_string(a) + " " + std::to_string(n);
      char hex[4];
      for (int i = 0; i < (n + 7) / 8; ++i) {
        std::snprintf(hex, sizeof hex, " %02X", static_cast<unsigned char>(b[i]));
        s += hex;
      }
      writes().push_back(s);
      return gCoilWriteResult;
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
  void start() { ui.commit(panel(), kv::VMETERS_ID_START); }
  void tick() { kv::cmVMETERS(panel(), kv::VMETERS_ID_TIMER, EVENT_TIMER_TICK, nullptr, 0, 0); }
  std::string text(int control) { return qxm::test::text(panel(), control); }
  int attr(int control, int a) { return qxm::test::attr(panel(), control, a); }
  double value(int control) {
    double v = 0;
    GetCtrlVal(panel(), control, &v);
    return v;
  }
  int box(int control) { return qxm::test::value(panel(), control); }
  int count() { return kv::visuGetNumSamples(r, kPage); }
  KivMetersSample *sample(int n) { return reinterpret_cast<KivMetersSample *>(kv::visuHistory(r, kPage)->record(n)); }
  std::uint32_t reg32(int reg) { return device().reg(reg) | std::uint32_t{device().reg(reg + 1)} << 16; }
  std::vector<std::string> reports(int action) {
    std::vector<std::string> out;
    const std::string prefix = "ErrorMessage(" + std::to_string(action) + ",";
    for (const std::string &c : hostCalls())
      if (c.rfind(prefix, 0) == 0)
        out.push_back(c);
    return out;
  }

  kv::DeviceConfig *r = nullptr;
  using GetFn = decltype(qxm::framework::DeviceImportsTable.GetData);
  using SetFn = decltype(qxm::framework::DeviceImportsTable.SetData);
  GetFn savedGet = nullptr;
  SetFn savedSet = nullptr;
  static inline GetFn gSavedGet = nullptr;
  static inline SetFn gSavedSet = nullptr;
};

TEST_F(KivMeters, ThePanelAsBuiltAndFitted) {
  ASSERT_GT(show(), 0);
  EXPECT_EQ(qxm::builder::validate(kv::vmetersPanel(), kv::panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(kv::vmetersPanel().controls.size(), 157u);
  // The ids the callback knows by number.
  for (auto [id, literal] :
       {std::pair{kv::VMETERS_DECORATION_15, 2}, std::pair{kv::VMETERS_METERSET, 18}, std::pair{kv::VMETERS_STOP, 20},
        std::pair{kv::VMETERS_START, 21}, std::pair{kv::VMETERS_CLOSE, 22}, std::pair{kv::VMETERS_TOGGLETARIFF, 23},
        std::pair{kv::VMETERS_METERRESET, 24}, std::pair{kv::VMETERS_SLIDE, 53}, std::pair{kv::VMETERS_LED, 151},
        std::pair{kv::VMETERS_TIMER, 153}, std::pair{kv::VMETERS_PIN, 158}})
    EXPECT_EQ(id, literal);
  int parent = -1;
  GetPanelAttribute(panel(), ATTR_PANEL_PARENT, &parent);
  EXPECT_EQ(parent, 0);
  EXPECT_EQ(attr(kv::VMETERS_STOP, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(kv::VMETERS_TIMER, ATTR_ENABLED), 0);
  double interval = 0;
  GetCtrlAttribute(panel(), kv::VMETERS_TIMER, ATTR_INTERVAL, &interval);
  EXPECT_EQ(interval, 2.0);
  // Shown: the tariff toggle waits for the next sample.
  EXPECT_EQ(attr(kv::VMETERS_TOGGLETARIFF, ATTR_DIMMED), 1);
  EXPECT_GE(attr(kv::VMETERS_TEXTMSG_7, ATTR_TOP), 520);
  // The tariff headings and the time at their designed sizes (the date is wider for a
  // four-digit year).
  for (auto [id, w, h] : {std::tuple{kv::VMETERS_STRHT, 65, 18}, std::tuple{kv::VMETERS_STRLT, 76, 18},
                          std::tuple{kv::VMETERS_TEXTMSG_7, 78, 22}}) {
    EXPECT_EQ(attr(id, ATTR_WIDTH), w) << id;
    EXPECT_EQ(attr(id, ATTR_HEIGHT), h) << id;
  }
  EXPECT_EQ(attr(kv::VMETERS_TIME, ATTR_WIDTH), 65);
  EXPECT_EQ(attr(kv::VMETERS_DATE, ATTR_WIDTH), 78);
  EXPECT_EQ(attr(kv::VMETERS_E43LT, ATTR_MIN_VALUE), 0);
  // Height and width only, single precision, truncated, centred.
  struct {
    int width, height, p, expectHeight, expectWidth;
  } const cases[] = {
      {1920, 1200, 0, 520, 770}, {1920, 1200, -1, 520, 770}, {1920, 1200, 100, 611, 880}, {1680, 1050, 100, 535, 770}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int p = kv::BuildVMETERS(0);
    ASSERT_GT(p, 0);
    int h = 0, w = 0;
    GetPanelAttribute(p, ATTR_HEIGHT, &h);
    GetPanelAttribute(p, ATTR_WIDTH, &w);
    EXPECT_EQ(h, c.expectHeight);
    EXPECT_EQ(w, c.expectWidth);
    DiscardPanel(p);
  }
}

TEST_F(KivMeters, StartReadsTheBlocksAndTheCoilAndShowsTheCounts) {
  show();
  device().takeLog();
  start();
  EXPECT_EQ(attr(kv::VMETERS_TIMER, ATTR_ENABLED), 1);
  ASSERT_EQ(count(), 1);
  // The device information first, then the two blocks; the coil read goes past the fake's log.
  const std::vector<std::string> log = device().takeLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "R 1460 25");
  EXPECT_EQ(log.back(), "R 1400 60");
  const KivMetersSample &s = *sample(0);
  EXPECT_EQ(kv::vmetersCount(s, 0), 1000u);
  EXPECT_EQ(kv::vmetersCount(s, 11), 60u);
  EXPECT_EQ(kv::vmetersCount(s, 12 + 5), 500u);
  EXPECT_EQ(kv::vmetersExponent(s, 3), 1);
  // 1000 x 10 Wh = 10 kWh; the reactive meters in Varh.
  EXPECT_DOUBLE_EQ(value(kv::VMETERS_PINHT), 10.0);
  EXPECT_EQ(text(kv::VMETERS_UPINHT), "kWh");
  EXPECT_EQ(text(kv::VMETERS_UQINDHT), "kVarh");
  EXPECT_EQ(attr(kv::VMETERS_TOGGLETARIFF, ATTR_DIMMED), 0);
  EXPECT_EQ(box(kv::VMETERS_LEDHT), 1);
  EXPECT_EQ(box(kv::VMETERS_LEDLT), 0);
  EXPECT_EQ(text(kv::VMETERS_DATE).size(), 10u); // four-digit year
  // The header carries the record's tariff mask in bytes 8-9.
  EXPECT_EQ(s.tariffMask, r->p.meters.tariffMask & 0x0FFF);
  // A tick on a busy bus passes without a sample; a failing read stops the page.
  gReadResult = QXM_ERR_BUS_BLOCKED;
  tick();
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VMETERS_TIMER, ATTR_ENABLED), 1);
  gReadResult = QXM_ERR_MB_DEVICE_FAILURE;
  tick();
  EXPECT_EQ(attr(kv::VMETERS_TIMER, ATTR_ENABLED), 0);
  EXPECT_EQ(r->metersPage.reading, 0);
  EXPECT_EQ(count(), 1);
}

TEST_F(KivMeters, AChangedFittingRestartsThePageOnceLater) {
  ASSERT_EQ(deviceGetParsData(kAddr), 0);
  show();
  hostCalls().clear();
  device().reg(1) = 0x4242; // slot 1 now holds an analog input
  ui.commit(panel(), kv::VMETERS_ID_START);
  // The parameter set was read again (the host told of its description) and the page started
  // once more after the commit: action 2 with 0 first, then the replayed START's reading.
  EXPECT_EQ(r->p.ident.moduleType[0], 0x42);
  ASSERT_GE(hostCalls().size(), 2u);
  EXPECT_EQ(hostCalls()[0], "NotifyDescription(3,65541)");
  EXPECT_EQ(hostCalls()[1], "ErrorMessage(2,3,65541,0)");
  EXPECT_THAT(reports(2), ElementsAre("ErrorMessage(2,3,65541,0)"));
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(attr(kv::VMETERS_TIMER, ATTR_ENABLED), 1);
  // Slot 1 an analog input now: its third line hidden.
  EXPECT_EQ(attr(kv::VMETERS_E12HT, ATTR_VISIBLE), 1);
  EXPECT_EQ(attr(kv::VMETERS_E13HT, ATTR_VISIBLE), 0);
}

// Bits the record holds above the twelve I/O meters never reach a sample's header (and so
// never a measured-value file).
TEST_F(KivMeters, TheTariffMaskHoldsTheTwelveIoMetersOnly) {
  for (auto [record, header] : {std::pair{0xF0C5u, 0x00C5}, std::pair{0x0FFFu, 0x0FFF}, std::pair{0xF000u, 0}}) {
    r->p.meters.tariffMask = record;
    char sample[16] = {};
    kv::visuDeviceInfo(*r, sample, 5, 0);
    std::uint16_t mask = 0;
    std::memcpy(&mask, sample + 8, 2);
    EXPECT_EQ(mask, header) << record;
  }
}

TEST_F(KivMeters, LinesBySlotKindTariffMaskAndTheDigitalInputMark) {
  show();
  // The main profile: ANOUT, ANIN, DIN, DOUT. LT columns of lines 11 and 13 only (mask 0x005).
  r->p.meters.tariffMask = 0x005;
  start();
  const auto visible = [&](int c) { return attr(c, ATTR_VISIBLE); };
  EXPECT_EQ(visible(kv::VMETERS_E11HT), 0); // ANOUT
  EXPECT_EQ(visible(kv::VMETERS_E21HT), 1); // ANIN: channels 1 and 2
  EXPECT_EQ(visible(kv::VMETERS_E22HT), 1);
  EXPECT_EQ(visible(kv::VMETERS_RE23), 0);
  EXPECT_EQ(visible(kv::VMETERS_E41HT), 0); // DOUT
  // DIN: the profile's channels count; a channel marked as no meter input in the sample on show
  // is hidden.
  EXPECT_EQ(visible(kv::VMETERS_E32HT), 1);
  sample(0)->unit[7] = kv::kMeterUnitNotCounting;
  kv::vmetersVisuToPanel(r, 0);
  EXPECT_EQ(visible(kv::VMETERS_E31HT), 1);
  EXPECT_EQ(visible(kv::VMETERS_E32HT), 0);
  // The device meters are never touched; LT of a visible line only with its tariff bit.
  EXPECT_EQ(visible(kv::VMETERS_PINLT), 1);
  EXPECT_EQ(visible(kv::VMETERS_E21LT), 0);
  // A newer sample with another tariff mask: the LT columns follow the newest, also while an
  // older one is on show.
  sample(0)->tariffMask = 0x008;
  kv::vmetersVisuToPanel(r, 0);
  EXPECT_EQ(visible(kv::VMETERS_E21LT), 1);
  // Profinet dims the toggle.
  r->p.ident.busType = 3;
  kv::vmetersVisuToPanel(r, 0);
  EXPECT_EQ(attr(kv::VMETERS_TOGGLETARIFF, ATTR_DIMMED), 1);
}

// The prefix follows the exponent whatever the unit: a plain number (unit word 1) or a quantity
// without a meter unit counts in thousands at exponent 3 as a real unit does, its prefix standing
// alone before the unit's blank. I/O 3 C1 counts 600 at exponent 3: 600,000 of its unit.
TEST_F(KivMeters, ThePrefixFollowsTheExponentWhateverTheUnit) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  const struct {
    const char *what;
    std::uint16_t unit;
    std::string text;
  } cases[] = {
      {"plain number", 1, "k "},
      {"no meter unit", static_cast<std::uint16_t>(qxm::framework::kUnitNone), "k"},
      {"watt hours", 31 | 7 << 7, "kWh"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    sample(0)->unit[6] = c.unit;
    sample(0)->io[48 + 6] = 3;
    kv::vmetersVisuToPanel(r, 0);
    EXPECT_DOUBLE_EQ(value(kv::VMETERS_E31HT), 600.0);
    EXPECT_EQ(text(kv::VMETERS_UE31HT), c.text);
  }
}

TEST_F(KivMeters, TheHoldRuleKeepsTypedValuesWhileRunning) {
  show();
  start();
  kv::vmetersSetSet(r, 0x41); // SPIN and SE11
  EXPECT_EQ(kv::vmetersGetSet(r), 0x41u);
  SetCtrlVal(panel(), kv::VMETERS_PINHT, 77.0);
  tick();
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(sample(1)->setMask, 0x41u);
  EXPECT_DOUBLE_EQ(value(kv::VMETERS_PINHT), 77.0);
  EXPECT_DOUBLE_EQ(value(kv::VMETERS_POUTHT), 20.0);
  // Stopped: every meter shows the sample, the boxes as recorded.
  ui.commit(panel(), kv::VMETERS_ID_STOP);
  kv::vmetersVisuToPanel(r, 1);
  EXPECT_DOUBLE_EQ(value(kv::VMETERS_PINHT), 10.0);
  EXPECT_EQ(box(kv::VMETERS_SE11), 1);
  // The boxes as a mask, bits above 17 ignored.
  kv::vmetersSetSet(r, 0);
  SetCtrlVal(panel(), kv::VMETERS_SPIN, 1);
  SetCtrlVal(panel(), kv::VMETERS_SE43, 1);
  EXPECT_EQ(kv::vmetersGetSet(r), 0x20001u);
  kv::vmetersSetSet(r, 0x40000);
  EXPECT_EQ(kv::vmetersGetSet(r), 0u);
}

// A tick shows the boxes as its sample recorded them: ticked by the user before the reading they
// stay (the sample holds them), ticked while the host is told of the sample they go back to the
// sample's marks, as a page shown afresh from the sample has them.
TEST_F(KivMeters, TheBoxesShowTheSampleEvenWhenTheHostChangedThemMeanwhile) {
  show();
  start();
  SetCtrlVal(panel(), kv::VMETERS_SPIN, 1);
  SetCtrlVal(panel(), kv::VMETERS_RE12, 1);
  tick();
  EXPECT_EQ(sample(count() - 1)->setMask, 0x1u);
  EXPECT_EQ(sample(count() - 1)->resetMask, 0x80u);
  EXPECT_EQ(box(kv::VMETERS_SPIN), 1);
  EXPECT_EQ(box(kv::VMETERS_RE12), 1);
  // The host ticks two boxes and unticks one as it hears of the sample to be shown.
  onErrorMessage() = [&] {
    if (hostCalls().empty() || hostCalls().back().rfind("ErrorMessage(10,", 0) != 0)
      return;
    SetCtrlVal(panel(), kv::VMETERS_SE11, 1);
    SetCtrlVal(panel(), kv::VMETERS_RPOUT, 1);
    SetCtrlVal(panel(), kv::VMETERS_SPIN, 0);
  };
  tick();
  onErrorMessage() = nullptr;
  const KivMetersSample *s = sample(count() - 1);
  EXPECT_EQ(s->setMask, 0x1u);
  EXPECT_EQ(kv::vmetersGetSet(r), s->setMask);
  EXPECT_EQ(kv::vmetersGetReset(r), s->resetMask);
  EXPECT_EQ(box(kv::VMETERS_SE11), (s->setMask >> 6) & 1u);
  // The same sample shown again gives the same boxes.
  const std::uint32_t set = kv::vmetersGetSet(r), reset = kv::vmetersGetReset(r);
  kv::vmetersVisuToPanel(r, count() - 1);
  EXPECT_EQ(kv::vmetersGetSet(r), set);
  EXPECT_EQ(kv::vmetersGetReset(r), reset);
}

TEST_F(KivMeters, SetWritesTheTickedMetersAndLeavesTheHistoryAlone) {
  show();
  start();
  const KivMetersSample before = *sample(0);
  // The device counts on after the reading: the set starts from a fresh read.
  const std::uint32_t moved = 1234;
  device().set(1462, &moved, 4);
  // Entering POUT's LT value ticks its box; a kilo value on exponent 1 -> count x 100.
  kv::cmVMETERS(panel(), kv::VMETERS_POUTLT, EVENT_GOT_FOCUS, nullptr, 0, 0);
  EXPECT_EQ(box(kv::VMETERS_SPOUT), 1);
  kv::cmVMETERS(panel(), kv::VMETERS_METERSET, EVENT_GOT_FOCUS, nullptr, 0, 0);
  EXPECT_EQ(kv::vmetersGetSet(r), 0x2u);
  SetCtrlVal(panel(), kv::VMETERS_POUTHT, 5.5);
  SetCtrlVal(panel(), kv::VMETERS_POUTLT, 0.25);
  SetCtrlVal(panel(), kv::VMETERS_PINHT, 99.0); // not ticked: goes back as the device holds it
  writes().clear();
  ui.commit(panel(), kv::VMETERS_ID_METERSET);
  EXPECT_THAT(writes(), ElementsAre("H 1459 24", "H 1399 60"));
  EXPECT_EQ(reg32(1460), 1000u);
  EXPECT_EQ(reg32(1462), 550u);
  EXPECT_EQ(reg32(1474), 25u);
  EXPECT_EQ(device().reg(1484), 1); // the exponent is never written
  EXPECT_EQ(reg32(1400 + 2 * 5), 500u);
  EXPECT_EQ(kv::vmetersGetSet(r), 0u);
  EXPECT_EQ(std::memcmp(sample(0), &before, sizeof before), 0);
  EXPECT_THAT(reports(1), IsEmpty());
  // A value below the box's range (the window's box refuses it, the model keeps it) sets 0.
  SetCtrlVal(panel(), kv::VMETERS_SPOUT, 1);
  SetCtrlVal(panel(), kv::VMETERS_POUTHT, -5.0);
  ui.commit(panel(), kv::VMETERS_ID_METERSET);
  EXPECT_EQ(reg32(1462), 0u);
}

TEST_F(KivMeters, ATypedValueBecomesTheTruncatedCountOfTheDevicesExponent) {
  show();
  start();
  // The value typed beside the unit text, the device's exponent word of the internal meters and
  // the count the device then holds.
  const struct {
    double value;
    const char *unit;
    std::uint16_t exponent;
    std::uint32_t count;
  } cases[] = {
      {2.01, "kWh", 1, 201},      // shown from the count 201 and taken back unchanged
      {5999.9, "Wh", 3, 5},       // truncated, not rounded
      {5.9999999999, "Wh", 0, 5}, // however close to the next count
      {3e150, "Wh", 150, 3},      // the exponent is the device's, however large
      {1.0, "Wh", 309, 65535},    // above 308 the count is 65535 whatever the value
      {-7.0, "Wh", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    device().reg(1484) = c.exponent;
    SetCtrlVal(panel(), kv::VMETERS_SPIN, 1);
    SetCtrlVal(panel(), kv::VMETERS_PINHT, c.value);
    SetCtrlVal(panel(), kv::VMETERS_UPINHT, c.unit);
    ASSERT_EQ(kv::vmetersValuesToDevice(r), 0);
    EXPECT_EQ(reg32(1460), c.count);
  }
}

TEST_F(KivMeters, SetRefusals) {
  show();
  // An empty history: one fresh read is the base, nothing appended.
  SetCtrlVal(panel(), kv::VMETERS_SQIN, 1);
  SetCtrlVal(panel(), kv::VMETERS_QINHT, 10.0);
  device().takeLog();
  writes().clear();
  ASSERT_EQ(kv::vmetersValuesToDevice(r), 0);
  EXPECT_EQ(count(), 0);
  EXPECT_THAT(writes(), ElementsAre("H 1459 24", "H 1399 60"));
  EXPECT_EQ(reg32(1468), 1u); // 10 Wh at exponent 1
  EXPECT_EQ(reg32(1460), 1000u);
  // A value no 32-bit count holds: -20, nothing written, the box stays.
  start();
  SetCtrlVal(panel(), kv::VMETERS_SQIN, 1);
  SetCtrlVal(panel(), kv::VMETERS_QINHT, 1e12);
  writes().clear();
  EXPECT_EQ(kv::vmetersValuesToDevice(r), QXM_ERR_BAD_PARAMETER);
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_EQ(box(kv::VMETERS_SQIN), 1);
  // The first block failing: the second is not written, the boxes stay.
  SetCtrlVal(panel(), kv::VMETERS_QINHT, 1.0);
  device().faultRegister = 1460;
  device().faultOnWritesOnly = true;
  writes().clear();
  EXPECT_EQ(kv::vmetersValuesToDevice(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(writes(), ElementsAre("H 1459 24"));
  EXPECT_EQ(box(kv::VMETERS_SQIN), 1);
  device().faultRegister = -1;
  // A login without the Meters right: -46, reported, nothing written.
  device().reg(2020) = kv::kSecurityLogin;
  writes().clear();
  hostCalls().clear();
  scriptLogin(ui, "", ""); // user 1 of the device: no rights
  ui.commit(panel(), kv::VMETERS_ID_METERSET);
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_THAT(reports(1), ElementsAre("ErrorMessage(1,3,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")"));
  // A cancelled login: nothing written, nothing reported, the ticked meters stay.
  hostCalls().clear();
  scriptLogin(ui, "", "", false);
  ui.commit(panel(), kv::VMETERS_ID_METERSET);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_THAT(writes(), IsEmpty());
  EXPECT_THAT(reports(1), IsEmpty());
  EXPECT_EQ(box(kv::VMETERS_SQIN), 1);
}

TEST_F(KivMeters, ResetCoilWords) {
  show();
  start();
  struct {
    std::vector<int *> boxes;
    const char *device, *io;
  } const cases[] = {
      {{}, "C 1459 12 00 00", "C 1399 24 00 00 00"},
      {{&kv::VMETERS_RPIN}, "C 1459 12 41 00", "C 1399 24 00 00 00"},
      {{&kv::VMETERS_RE43}, "C 1459 12 00 00", "C 1399 24 00 08 80"},
      {{&kv::VMETERS_RPIN, &kv::VMETERS_RPOUT, &kv::VMETERS_RQIND, &kv::VMETERS_RQCAP, &kv::VMETERS_RQIN,
        &kv::VMETERS_RQOUT, &kv::VMETERS_RE11, &kv::VMETERS_RE12, &kv::VMETERS_RE13, &kv::VMETERS_RE21,
        &kv::VMETERS_RE22, &kv::VMETERS_RE23, &kv::VMETERS_RE31, &kv::VMETERS_RE32, &kv::VMETERS_RE33,
        &kv::VMETERS_RE41, &kv::VMETERS_RE42, &kv::VMETERS_RE43},
       "C 1459 12 FF 0F",
       "C 1399 24 FF FF FF"},
  };
  const KivMetersSample before = *sample(0);
  for (const auto &c : cases) {
    for (int *b : c.boxes)
      SetCtrlVal(panel(), *b, 1);
    writes().clear();
    ui.commit(panel(), kv::VMETERS_ID_METERRESET);
    EXPECT_THAT(writes(), ElementsAre(c.device, c.io));
    EXPECT_EQ(kv::vmetersGetReset(r), 0u);
  }
  EXPECT_EQ(std::memcmp(sample(0), &before, sizeof before), 0);
  // The first block failing: the module block is not written, the boxes stay ticked.
  SetCtrlVal(panel(), kv::VMETERS_RE11, 1);
  gCoilWriteResult = QXM_ERR_MB_DEVICE_FAILURE;
  writes().clear();
  EXPECT_EQ(kv::vmetersResetValues(r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_THAT(writes(), ElementsAre("C 1459 12 00 00"));
  EXPECT_EQ(box(kv::VMETERS_RE11), 1);
}

TEST_F(KivMeters, TheTariffWordFollowsOnlyAWriteThatSucceeded) {
  show();
  start();
  writes().clear();
  ASSERT_EQ(kv::vmetersChangeTariff(r), 0);
  EXPECT_THAT(writes(), ElementsAre("C 1024 1 FF"));
  // The next reading lights LT.
  gCoil = 1;
  tick();
  EXPECT_EQ(box(kv::VMETERS_LEDLT), 1);
  EXPECT_EQ(box(kv::VMETERS_LEDHT), 0);
  EXPECT_EQ(kv::vmetersGetTariff(r), 1);
  // A failed write keeps the word: the next press writes the same state again.
  gCoilWriteResult = QXM_ERR_MB_DEVICE_FAILURE;
  writes().clear();
  EXPECT_EQ(kv::vmetersChangeTariff(r), QXM_ERR_MB_DEVICE_FAILURE);
  gCoilWriteResult = 0;
  EXPECT_EQ(kv::vmetersChangeTariff(r), 0);
  EXPECT_THAT(writes(), ElementsAre("C 1024 1 00", "C 1024 1 00"));
  EXPECT_EQ(kv::vmetersGetTariff(r), 0);
}

TEST_F(KivMeters, TheAsynchronousReadingAppendsWhenAllThreeAnswersArrived) {
  show();
  start();
  ASSERT_EQ(count(), 1);
  const std::vector<std::string> &asked = recordAsyncRequests();
  tick();
  tick(); // still waiting: no second request
  EXPECT_THAT(asked, ElementsAre("1281 0 1459 25", "1281 5 1024 1", "1281 0 1399 60"));
  std::vector<std::uint16_t> device(25, 0), io(60, 0);
  device[2] = 777; // POUT HT
  device[24] = 1;
  const char coil[2] = {1, 0};
  // In any order; the sample only when all three are in.
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1399, 60, reinterpret_cast<char *>(io.data()), 0), 0);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 5, 1024, 1, const_cast<char *>(coil), 0), 0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1459, 25, reinterpret_cast<char *>(device.data()), 0), 0);
  ASSERT_EQ(count(), 2);
  EXPECT_EQ(kv::vmetersCount(*sample(1), 1), 777u);
  EXPECT_EQ(sample(1)->tariff, 1);
  EXPECT_EQ(box(kv::VMETERS_LEDLT), 1);
  // An answer with an error: the three are dropped, and the next tick asks again.
  tick();
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1459, 25, nullptr, QXM_ERR_MB_DEVICE_FAILURE);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 5, 1024, 1, const_cast<char *>(coil), 0);
  kv::visuAsyncDataCallback(3, kPage, kAddr, 0, 1399, 60, reinterpret_cast<char *>(io.data()), 0);
  EXPECT_EQ(count(), 2);
  tick();
  EXPECT_EQ(asked.size(), 9u);
  qxm::framework::DeviceImportsTable.GetDataAsync = nullptr;
}

TEST_F(KivMeters, EmptyHistoryShowsTheNamesAndTheBufferHelperClears) {
  std::strcpy(r->p.io[2].descr[1], "Zaehler Halle 3");
  show();
  kv::vmetersVisuToPanel(r, -1);
  EXPECT_EQ(text(kv::VMETERS_IO32), "Zaehler Halle 3");
  EXPECT_EQ(count(), 0);
  char buffer[130];
  std::memset(buffer, 0x5A, sizeof buffer);
  kv::vmetersClearBuffer(buffer);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[119], 0);
  EXPECT_EQ(buffer[120], 0x5A);
  // The parameter info describes the 460 bytes.
  int entries = 0;
  kv::visuGetParamInfo(r, &entries, kPage);
  EXPECT_EQ(entries, 28);
  EXPECT_EQ(kv::visuPageValueCount(kPage) > 0, true);
}

} // namespace
} // namespace kivtest
