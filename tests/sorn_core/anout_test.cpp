// The analog output of a Sorn device: its characteristic both ways, the check, the texts of the
// printout, and the control CANOUT on the headless UI (default curves, the inverse box, the
// middle point, the range extension selectors, the square law a write keeps).
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/io/analog.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/canout.h>
#include <qxm/sorn/pages/cmodule.h>
#include <qxm/sorn/pages/dioctrl.h>
#include <qxm/sorn/panels/canout.h>
#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace io = qxm::io;

constexpr int kA = (1 << 16) | 3;
constexpr std::uint8_t kSornX[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};

sn::SornAnOutPars curve(float x0, float x1, float x2, float y0, float y1, float y2, std::uint8_t flags = 0) {
  sn::SornAnOutPars a{};
  a.curveFlags = flags;
  a.measType = 269;
  a.x[0] = x0, a.x[1] = x1, a.x[2] = x2;
  a.y[0] = y0, a.y[1] = y1, a.y[2] = y2;
  a.gain = 100.0f;
  return a;
}

TEST(AnalogCharacteristic, BothWaysOnStraightInvertedAndKinkedCurves) {
  const struct {
    sn::SornAnOutPars a;
    float x, y, fromY, toX;
  } cases[] = {
      {curve(-1150, 0, 1150, -20, 0, 20, 4), 575, 10, -10, -575},
      {curve(-1150, 0, 1150, 20, 0, -20, 6), 575, -10, 10, -575},
      {curve(0, 100, 200, 20, 4, 0, 2), 50, 12, 12, 50},
      {curve(0, 100, 200, 20, 4, 0, 2), 150, 2, 2, 150},
      {curve(200, 100, 0, 0, 4, 20), 50, 12, 12, 50}, // descending inputs: the other order
  };
  for (const auto &c : cases) {
    EXPECT_FLOAT_EQ(sn::canoutCalcTab(c.a, c.x), c.y) << c.x;
    EXPECT_FLOAT_EQ(sn::canoutCalcInvTab(c.a, c.fromY), c.toX) << c.fromY;
  }
  // Flat segments give their argument back.
  EXPECT_EQ(sn::canoutCalcTab(curve(5, 5, 5, 0, 10, 20), 7.0f), 7.0f);
  EXPECT_EQ(sn::canoutCalcInvTab(curve(0, 50, 100, 4, 4, 4), 9.0f), 9.0f);
}

TEST(AnalogCharacteristic, TheSegmentFollowsTheEndPointsNotTheInverseBit) {
  // The kinked inverted curve: the shared routine of the other family chooses by the inverse
  // bit and so maps 50 on the second segment; the device maps it on the first.
  const sn::SornAnOutPars a = curve(0, 100, 200, 20, 4, 0, io::kCurveInverted);
  EXPECT_FLOAT_EQ(sn::canoutCalcTab(a, 50), 12.0f);
  EXPECT_NE(io::canoutCalcTab(a, 50), 12.0f);
}

TEST(AnalogCharacteristic, TheSquareLawBelowTheFirstPointGivesTheFirstInput) {
  const sn::SornAnOutPars a = curve(0, 50, 100, 4, 12, 20, io::kCurveSquare);
  EXPECT_EQ(sn::canoutCalcInvTab(a, 3.0f), 0.0f);
  // 25 lies at a quarter of the output span on the line, squared a sixteenth: 4 + 1.
  EXPECT_FLOAT_EQ(sn::canoutCalcTab(a, 25.0f), 5.0f);
  EXPECT_FLOAT_EQ(sn::canoutCalcInvTab(a, 5.0f), 25.0f);
}

TEST(AnalogCharacteristic, OutputLimitAndTextsOfTheRangeExtension) {
  sn::SornAnOutPars a = curve(0, 50, 100, 0, 10, 20);
  a.limitSteps = 0x21;
  EXPECT_EQ(sn::canoutLimitOutValue(a, -30.0f), -21.0f);
  EXPECT_EQ(sn::canoutLimitOutValue(a, 30.0f), 22.0f);
  EXPECT_EQ(sn::canoutLimitOutValue(a, 21.5f), 21.5f);
  EXPECT_EQ(sn::canoutGetCurveLimitString(a), "-5% ... 10%");
  a.limitSteps = 0;
  EXPECT_EQ(sn::canoutGetCurveLimitString(a), "0% ... 0%");
  a.limitSteps = 0x44;
  EXPECT_EQ(sn::canoutGetCurveLimitString(a), "-20% ... 20%");
  const struct {
    float nominal;
    int precision;
  } precisions[] = {{230, 1}, {50, 2}, {5, 3}, {1150, 3}, {0.05f, 4}, {0, 1}, {NAN, 1}};
  for (const auto &p : precisions)
    EXPECT_EQ(sn::canoutPrecision(p.nominal), p.precision) << p.nominal;
}

TEST(AnalogCharacteristic, UnpackingSetsTheInverseBitByTheOutputEnds) {
  const struct {
    float y0, y2;
    std::uint8_t flags, want;
  } cases[] = {{20, -20, 0x04, 0x06}, {-20, 20, 0x06, 0x04}, {NAN, 20, 0x01, 0x03}, {0, NAN, 0, 2}};
  for (const auto &c : cases) {
    const sn::SornAnOutPars a = curve(0, 50, 100, c.y0, 0, c.y2, c.flags);
    std::uint8_t row[40];
    sn::AnoutCtrlSetParsToBuffer(a, row);
    EXPECT_EQ(std::memcmp(row, &a, 40), 0) << "the row is the block's image";
    sn::SornAnOutPars back{};
    sn::AnoutCtrlGetParsFromBuffer(back, row);
    EXPECT_EQ(back.curveFlags, c.want) << c.y0 << " " << c.y2;
  }
}

class AnalogOutput : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    hostWords().insert({{424, "linear"}, {425, "Benutzertabelle"}, {427, "quadratisch"}, {380, "invertiert"}});
    r = &addDevice(kA);
    std::memcpy(r->p.hw.modules, kSornX, 8);
    sn::cmoduleSetDefaultValue(*r, -1);
  }
  void open() { ASSERT_EQ(sn::configDisplayPanel(*r), 0); }
  int handle() const { return sn::cmoduleGetIoControlHandle(*r, 1); }
  sn::SornAnOutPars &block() { return r->p.io[1].anout; }
  void expectPoints(const float (&x)[3], const float (&y)[3]) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(block().x[i], x[i]) << "x" << i;
      EXPECT_FLOAT_EQ(block().y[i], y[i]) << "y" << i;
    }
  }
  float shown(int control) {
    float v = 0;
    GetCtrlVal(handle(), control, &v);
    return v;
  }
  std::string print(int row) {
    char t[sn::kParamTextCapacity] = "x";
    sn::cmoduleGetAnoutParamValue(*r, 1, row, 0, t);
    return t;
  }
  const qxui::GraphData *graph() {
    const qxui::Control *c = qxui::findControl(handle(), sn::CANOUT_GRAPH, nullptr);
    return c ? c->as<qxui::GraphData>() : nullptr;
  }
};

// The curve's heading reads "Tabelle", as built, in the notebook's language; word 657 reads
// "Tabellenwert".
TEST_F(AnalogOutput, TheCurvesHeadingReadsTable) {
  hostWords().insert({{657, "Tabellenwert"}, {2300, "Tabelle"}});
  open();
  char text[64] = "";
  GetCtrlVal(handle(), sn::CANOUT_STRTAB, text);
  EXPECT_STREQ(text, "Tabelle");
}

TEST_F(AnalogOutput, AQuantityChosenGetsItsDefaultCurveAndTheInverseBoxTurnsIt) {
  open();
  const int h = handle();
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_MEAS, 269), 0);
  expectPoints({-1150, 0, 1150}, {-20, 0, 20});
  EXPECT_EQ(block().curveFlags, io::kCurveLinear);
  EXPECT_FLOAT_EQ(sn::canoutCalcTab(block(), 575), 10);
  EXPECT_FLOAT_EQ(sn::canoutCalcInvTab(block(), -10), -575);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_INV, 1), 0);
  expectPoints({-1150, 0, 1150}, {20, 0, -20});
  EXPECT_EQ(block().curveFlags, io::kCurveLinear | io::kCurveInverted);
  EXPECT_FLOAT_EQ(sn::canoutCalcTab(block(), 575), -10);
  EXPECT_FLOAT_EQ(sn::canoutCalcInvTab(block(), 10), -575);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_INV, 0), 0);
  expectPoints({-1150, 0, 1150}, {-20, 0, 20});
  // Output ends typed the other way tick the box; equal ends are repaired.
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_Y0, 15.0), 0);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_Y2, -15.0), 0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_Y2), 0);
  EXPECT_NE(block().curveFlags & io::kCurveInverted, 0);
  EXPECT_EQ(shown(sn::CANOUT_INV), 1.0f);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_Y0, 20.0), 0);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_Y2, 20.0), 0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_Y2), 0);
  expectPoints({-1150, 0, 1150}, {-20, 0, 20});
  // The plot: one blue curve of 141 points, drawn anew at every showing.
  ASSERT_NE(graph(), nullptr);
  ASSERT_EQ(graph()->plots.size(), 1u);
  EXPECT_EQ(graph()->plots[0].y.size(), 141u);
  EXPECT_EQ(graph()->plots[0].color, 0x0000FF);
  EXPECT_EQ(graph()->plots[0].y[0], -20.0);
  EXPECT_EQ(graph()->plots[0].y[140], 20.0);
}

TEST_F(AnalogOutput, TheMiddlePointDecidesWhetherTheCurveIsLinear) {
  open();
  const int h = handle();
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_MEAS, 269), 0);
  // P shows in kW: 0.1 is 100 W.
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_X1, 0.1), 0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_X1), 0);
  EXPECT_EQ(block().curveFlags & io::kCurveLinear, 0);
  EXPECT_FLOAT_EQ(block().x[1], 100);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_X1, 0.0), 0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_X1), 0);
  EXPECT_EQ(block().curveFlags & io::kCurveLinear, io::kCurveLinear);
  // Moving an end of a linear curve leaves the middle point where it was.
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_X0, -0.5), 0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_X0), 0);
  EXPECT_FLOAT_EQ(block().x[1], 0);
  EXPECT_EQ(block().curveFlags & io::kCurveLinear, 0);
}

TEST_F(AnalogOutput, TheCheckRepairsABlockFromTheDeviceOrAFile) {
  float lo = 0, hi = 0;
  sn::CtrlImportGetNominalRange(*r, 269, &lo, &hi, 1);
  sn::SornAnOutPars a = curve(7, 9, 7, 5, 1, 5);
  a.filterTime = 60001;
  a.offset = 12;
  a.gain = 85;
  a.limitSteps = 0x66;
  EXPECT_EQ(sn::canoutGetCurveLimitString(a), "-30% ... 30%") << "unchecked: the percentage";
  sn::canoutCheckLimits(*r, a);
  EXPECT_FLOAT_EQ(a.x[0], lo);
  EXPECT_FLOAT_EQ(a.x[2], hi);
  EXPECT_FLOAT_EQ(a.x[1], (lo + hi) / 2);
  EXPECT_FLOAT_EQ(a.y[0], -20);
  EXPECT_FLOAT_EQ(a.y[1], 0);
  EXPECT_FLOAT_EQ(a.y[2], 20);
  EXPECT_EQ(a.filterTime, 60000);
  EXPECT_EQ(a.offset, 10);
  EXPECT_EQ(a.gain, 90);
  EXPECT_EQ(a.limitSteps, 0x66); // the steps as stored
  EXPECT_EQ(sn::canoutGetCurveLimitString(a), "-30% ... 30%");
  // A quantity the device lacks goes; a square law loses its lower extension.
  a.measType = 0x0900;
  a.curveFlags = io::kCurveSquare;
  a.limitSteps = 0x33;
  sn::canoutCheckLimits(*r, a);
  EXPECT_EQ(a.measType, 0);
  EXPECT_EQ(a.limitSteps, 0x30);
  // An empty nominal range runs from its low end 100 units up.
  sn::SornAnOutPars none = curve(0, 0, 0, 0, 10, 20);
  none.measType = 0;
  sn::canoutSetDefaultCurve(*r, none);
  EXPECT_FLOAT_EQ(none.x[2] - none.x[0], 100);
  EXPECT_EQ(none.curveFlags, io::kCurveLinear);
}

// The positions' blocks are checked when a read or a load commits, whether the notebook is open
// or not: checked only through their controls, a read with the notebook closed kept an output's
// pulse length beyond 250 ms, which a take then wrote back, while the notebook once opened
// showed it clamped. An analog output's point beyond the nominal range stays as the device
// holds it either way (the page shows it so, and an unedited write gives it back).
TEST_F(AnalogOutput, AReadWithTheNotebookClosedChecksTheBlocksAsTheNotebookShowsThem) {
  device().sornX();
  sn::SornAnOutPars a = curve(0, 5000, 1e6f, -20, 0, 20);
  a.measType = 273;
  std::uint8_t row[40];
  sn::AnoutCtrlSetParsToBuffer(a, row);
  device().set(4040, row, 40);                            // position 1
  std::vector<std::uint8_t> out = device().get(4125, 10); // position 3, an output
  sn::SornDigitalPars d{};
  sn::DoutCtrlGetParsFromBuffer(d, out.data());
  d.time = 1000;
  sn::DoutCtrlSetParsToBuffer(d, out.data());
  device().set(4125, out.data(), 10);

  const auto take = [&] {
    std::vector<std::uint8_t> b(sn::kBufferBytes);
    sn::configGetParsFromPanel(*r, b.data(), 0.0f);
    return b;
  };
  for (const bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "loaded from the set read" : "read");
    ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
    if (fromFile) {
      // The unchecked set as a file holds it, loaded with the notebook closed.
      std::vector<std::uint8_t> raw(sn::kBufferBytes);
      sn::configSetParsToBuffer(*r, raw.data());
      std::memcpy(raw.data() + 392 + 40 + 4, &a.x, sizeof a.x);
      sn::configSetParsToPanel(*r, raw.data(), 0.0f);
    }
    float lo = 0, hi = 0;
    sn::CtrlImportGetNominalRange(*r, 273, &lo, &hi, 1);
    ASSERT_LT(hi, 1e6f);
    EXPECT_EQ(block().x[2], 1e6f);
    EXPECT_EQ(r->p.io[3].digital.time, 250);
    const std::vector<std::uint8_t> closed = take();
    open();
    EXPECT_EQ(closed, take()) << "the set taken with the notebook closed is the set it shows";
    sn::configHidePanel(*r);
  }
}

// A block the device holds outside the rules of the check (points beyond the quantity's and the
// output's range, a square law with a lower step, filter and trims beyond their ranges) goes
// back as it came from a write with nothing edited, with the notebook open or closed, and
// from a file saved and loaded; what the user edits is held to the rules, the rest stays.
TEST_F(AnalogOutput, ABlockOutsideTheRulesIsWrittenBackAsTheDeviceHoldsItUnlessEdited) {
  device().sornX();
  ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
  float lo = 0, hi = 0;
  sn::CtrlImportGetNominalRange(*r, 269, &lo, &hi, 1);
  ASSERT_LT(lo, hi);
  sn::SornAnOutPars stored =
      curve(lo - 13.5791f, 1.357913f, hi + 17.24681f, -21.375f, 3.141593f, 20.6875f, io::kCurveSquare);
  stored.limitSteps = 0x21;
  stored.filterTime = 61234;
  stored.offset = -12.34567f;
  stored.gain = 111.1111f;
  std::uint8_t row[40];
  sn::AnoutCtrlSetParsToBuffer(stored, row);
  const auto written = [&] {
    sn::SornAnOutPars held{};
    const std::vector<std::uint8_t> bytes = device().get(4040, 40);
    sn::AnoutCtrlGetParsFromBuffer(held, bytes.data());
    return held;
  };
  const auto same = [](const sn::SornAnOutPars &a, const sn::SornAnOutPars &b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };

  for (const bool notebook : {false, true}) {
    SCOPED_TRACE(notebook ? "notebook open" : "notebook closed");
    device().set(4040, row, 40);
    ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
    if (notebook)
      open();
    EXPECT_TRUE(same(block(), stored)) << "the read keeps the block";
    ASSERT_EQ(sn::configWriteParsToDevice(*r), 0);
    EXPECT_TRUE(same(written(), stored)) << "x0 " << written().x[0] << ", steps " << int(written().limitSteps);
    // Saved to a file and loaded again.
    std::vector<std::uint8_t> file(sn::kBufferBytes);
    ASSERT_GE(sn::configGetParsFromPanel(*r, file.data(), 0.0f), 0);
    sn::configSetParsToPanel(*r, file.data(), 0.0f);
    EXPECT_TRUE(same(block(), stored)) << "the load keeps the block";
    if (notebook)
      sn::configHidePanel(*r);
  }

  // Edited in the notebook: the edited value follows the rules, everything else stays. An edit
  // of a point is one of the characteristic: the square law puts the middle point on the
  // middle of the ends again.
  const auto middle = [](sn::SornAnOutPars &a) {
    a.x[1] = (a.x[0] + a.x[2]) / 2.0f;
    a.y[1] = (a.y[0] + a.y[2]) / 2.0f;
  };
  const struct {
    const char *what;
    int *control;
    double typed;
    std::function<void(sn::SornAnOutPars &)> expect;
  } edits[] = {
      {"X0 typed below the range", &sn::CANOUT_X0, -1e12, [&](sn::SornAnOutPars &a) { a.x[0] = lo, middle(a); }},
      {"X2 typed above the range", &sn::CANOUT_X2, 1e12, [&](sn::SornAnOutPars &a) { a.x[2] = hi, middle(a); }},
      {"Y0 typed below the range", &sn::CANOUT_Y0, -30, [&](sn::SornAnOutPars &a) { a.y[0] = -20, middle(a); }},
      {"a filter time typed", &sn::CANOUT_FILT, 70000, [](sn::SornAnOutPars &a) { a.filterTime = 60000; }},
      {"an offset typed", &sn::CANOUT_OFFS, 12.5, [](sn::SornAnOutPars &a) { a.offset = 10; }},
      {"the upper steps chosen: no lower step on a square law", &sn::CANOUT_HILIM, 3,
       [](sn::SornAnOutPars &a) { a.limitSteps = 0x30; }},
  };
  for (const auto &e : edits) {
    SCOPED_TRACE(e.what);
    device().set(4040, row, 40);
    ASSERT_EQ(sn::configReadParsFromDevice(*r), 0);
    open();
    if (*e.control == sn::CANOUT_FILT)
      ui.setValue(handle(), *e.control, static_cast<unsigned>(e.typed));
    else if (*e.control == sn::CANOUT_HILIM)
      ui.setValue(handle(), *e.control, static_cast<int>(e.typed));
    else
      ui.setValue(handle(), *e.control, e.typed);
    ASSERT_EQ(ui.commit(handle(), *e.control), 0);
    ASSERT_EQ(sn::configWriteParsToDevice(*r), 0);
    sn::SornAnOutPars want = stored;
    e.expect(want);
    const sn::SornAnOutPars got = written();
    EXPECT_TRUE(same(got, want)) << "x " << got.x[0] << " " << got.x[1] << " " << got.x[2] << ", y " << got.y[0] << " "
                                 << got.y[1] << " " << got.y[2] << ", steps " << int(got.limitSteps) << ", filter "
                                 << got.filterTime << ", trims " << got.offset << " " << got.gain;
    sn::configHidePanel(*r);
  }
}

// A block the check passed passes it again unchanged: points clamped onto one end are spread
// over the range in the order the inverse bit names, and a quantity the device lacks has its
// points kept in the range of none, in the same check (one pass left them for the next check,
// or an inverted curve's ends in rising order, so a block changed again at the next save and
// load, or after a write and read).
TEST_F(AnalogOutput, TheCheckLeavesNothingForASecondCheck) {
  const struct {
    const char *what;
    sn::SornAnOutPars a;
  } cases[] = {
      {"inputs all below the range", curve(-9000, -8000, -7000, -20, 0, 20)},
      {"inputs all above the range", curve(7000, 8000, 9000, -20, 0, 20)},
      {"outputs all above the range", curve(-1150, 0, 1150, 30, 40, 50)},
      {"outputs all below the range", curve(-1150, 0, 1150, -50, -40, -30, io::kCurveInverted)},
      {"inverted outputs all above the range", curve(-1150, 0, 1150, 50, 40, 30, io::kCurveInverted)},
      {"a quantity the device lacks",
       [] {
         sn::SornAnOutPars a = curve(-1150, 0, 1150, -20, 0, 20);
         a.measType = 0x0900;
         return a;
       }()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    sn::SornAnOutPars a = c.a;
    sn::canoutCheckLimits(*r, a);
    EXPECT_NE(a.x[0], a.x[2]);
    EXPECT_NE(a.y[0], a.y[2]);
    // The inverse bit a file or the device gives the block follows the order of its ends.
    EXPECT_EQ((a.curveFlags & io::kCurveInverted) != 0, a.y[0] > a.y[2]);
    const sn::SornAnOutPars once = a;
    sn::canoutCheckLimits(*r, a);
    EXPECT_EQ(std::memcmp(&once, &a, sizeof a), 0);
  }
}

// A point or trim typed as no finite number keeps the block's value: taken, an output end of
// no number left the inverse bit clear, which the block from a file or the device sets, so the
// set came back from its file with other curve flags.
TEST_F(AnalogOutput, ATypedValueOfNoNumberKeepsTheBlock) {
  open();
  const int h = handle();
  // A linear block, which an edit of a point leaves linear (the default block's flags 0 with
  // its middle point on the line turn linear at the first such edit).
  block().curveFlags = io::kCurveLinear;
  sn::cmoduleSetConfigToPanel(*r, 1);
  for (int *control : {&sn::CANOUT_X0, &sn::CANOUT_X1, &sn::CANOUT_Y0, &sn::CANOUT_Y1, &sn::CANOUT_Y2, &sn::CANOUT_OFFS,
                       &sn::CANOUT_GAIN})
    for (const double typed : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
      SCOPED_TRACE(std::to_string(*control) + " " + std::to_string(typed));
      const sn::SornAnOutPars before = block();
      ui.setValue(h, *control, typed);
      ASSERT_EQ(ui.commit(h, *control), 0);
      EXPECT_EQ(std::memcmp(&before, &block(), sizeof before), 0);
      std::uint8_t image[sizeof(sn::SornAnOutPars)];
      sn::AnoutCtrlSetParsToBuffer(block(), image);
      sn::SornAnOutPars back{};
      sn::AnoutCtrlGetParsFromBuffer(back, image);
      EXPECT_EQ(back.curveFlags, block().curveFlags);
    }
}

TEST_F(AnalogOutput, FilterAndTrimsAreKeptInTheirRanges) {
  open();
  const int h = handle();
  ui.setValue(h, sn::CANOUT_FILT, 70000u);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_FILT), 0);
  EXPECT_EQ(block().filterTime, 60000);
  ui.setValue(h, sn::CANOUT_OFFS, 12.0);
  ui.setValue(h, sn::CANOUT_GAIN, 85.0);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_GAIN), 0);
  EXPECT_EQ(block().offset, 10.0f);
  EXPECT_EQ(block().gain, 90.0f);
}

TEST_F(AnalogOutput, TheRangeExtensionSelectorsNameTheirLimits) {
  block().limitSteps = 0x21;
  open();
  const int h = handle();
  const auto labels = [&](int control) {
    std::vector<std::string> v;
    int n = 0;
    GetNumListItems(h, control, &n);
    for (int i = 0; i < n; ++i) {
      char t[32] = "";
      GetLabelFromIndex(h, control, i, t);
      v.push_back(t);
    }
    return v;
  };
  EXPECT_EQ(labels(sn::CANOUT_LOLIM), (std::vector<std::string>{"-24.0", "-23.0", "-22.0", "-21.0", "-20.0"}));
  EXPECT_EQ(labels(sn::CANOUT_HILIM), (std::vector<std::string>{"20.0", "21.0", "22.0", "23.0", "24.0"}));
  int low = -1, high = -1;
  GetCtrlVal(h, sn::CANOUT_LOLIM, &low);
  GetCtrlVal(h, sn::CANOUT_HILIM, &high);
  EXPECT_EQ(low, 3) << "one step below: value 4 - 1";
  EXPECT_EQ(high, 2);
  // An inverted curve's lower selector still runs up to its lower end.
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_INV, 1), 0);
  EXPECT_EQ(labels(sn::CANOUT_LOLIM).back(), "-20.0");
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_LOLIM, 4), 0);
  EXPECT_EQ(block().limitSteps, 0x20);
  EXPECT_EQ(sn::AnoutCtrlLimitOutValue(h, -20.5f), -20.0f);
  EXPECT_EQ(sn::AnoutCtrlLimitOutValue(*r, 1, 21.5f), 21.5f);
  EXPECT_EQ(sn::AnoutCtrlLimitOutValue(-1, 99.0f), 99.0f);
}

TEST_F(AnalogOutput, ASquareLawFromTheDeviceSurvivesEveryReadButOneAboutTheCurvesKind) {
  block() = curve(0, 50, 100, 4, 12, 20, io::kCurveSquare);
  block().measType = 277;
  open();
  const int h = handle();
  EXPECT_EQ(block().curveFlags & io::kCurveSquare, io::kCurveSquare);
  int visible = -1, dimmed = 0;
  GetCtrlAttribute(h, sn::CANOUT_QUAD, ATTR_VISIBLE, &visible);
  EXPECT_EQ(visible, 0) << "the panel never offers the square law";
  GetCtrlAttribute(h, sn::CANOUT_X1, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  ui.setValue(h, sn::CANOUT_FILT, 250u);
  ASSERT_EQ(ui.commit(h, sn::CANOUT_FILT), 0);
  EXPECT_EQ(block().curveFlags & io::kCurveSquare, io::kCurveSquare);
  sn::configGetParsFromPanel(*r, nullptr, 0.0f); // the read before a write
  EXPECT_EQ(block().curveFlags & io::kCurveSquare, io::kCurveSquare);
  EXPECT_EQ(block().filterTime, 250);
  ASSERT_EQ(ui.setValue(h, sn::CANOUT_LIN, 1), 0);
  EXPECT_EQ(block().curveFlags, io::kCurveLinear);
  GetCtrlAttribute(h, sn::CANOUT_X1, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 0);
}

TEST_F(AnalogOutput, PrintoutRowsNameTheQuantityWithOrWithoutTheNotebook) {
  block() = curve(-1150, 0, 1150, -20, 0, 20, io::kCurveLinear | io::kCurveInverted);
  block().offset = 1.5f;
  block().gain = 101.0f;
  block().filterTime = 40;
  const auto rows = [&] {
    std::vector<std::string> v;
    for (int row = 0; row <= 14; ++row)
      v.push_back(print(row));
    return v;
  };
  const std::vector<std::string> closed = rows();
  EXPECT_EQ(closed[0], "");
  EXPECT_EQ(closed[1], "linear, invertiert");
  EXPECT_FALSE(closed[3].empty()) << "the quantity's name without a control";
  // The range extension in steps of 5 %; the points and trims as their fields show them: the
  // inputs in the quantity's display unit with the places its nominal value gives them, the
  // outputs and trims with two.
  EXPECT_EQ(closed[2], "0% ... 0%");
  EXPECT_EQ(closed[4], "-1.150 kW");
  EXPECT_EQ(closed[9], "20.00 mA");
  EXPECT_EQ(closed[10], "40 ms");
  EXPECT_EQ(closed[11], "");
  EXPECT_EQ(closed[12], "1.50 %");
  EXPECT_EQ(closed[13], "101.00 %");
  EXPECT_EQ(closed[14], "");
  // One step below and two above, and steps beyond the rings' four as the device holds them
  // (the rings show such a count as an item of its own).
  block().limitSteps = 0x21;
  EXPECT_EQ(print(2), "-5% ... 10%");
  block().limitSteps = 0x7F;
  EXPECT_EQ(print(2), "-75% ... 35%");
  block().limitSteps = 0;
  open();
  EXPECT_EQ(rows(), closed) << "the control's copy prints the same";
  char t[8] = "x";
  sn::cmoduleGetAnoutParamValue(*r, 2, 3, 0, t);
  EXPECT_STREQ(t, "") << "a digital position has no analog texts";
}

TEST_F(AnalogOutput, AQuantityFromAFileNamesItsDigitsByTheNominalValue) {
  block() = curve(45, 50, 55, 0, 10, 20);
  block().measType = 281; // the frequency: nominal 50 Hz, two digits
  open();
  int precision = -1;
  GetCtrlAttribute(handle(), sn::CANOUT_X0, ATTR_PRECISION, &precision);
  EXPECT_EQ(precision, 2);
  char unit[16] = "";
  GetCtrlVal(handle(), sn::CANOUT_UNITX, unit);
  EXPECT_STREQ(unit, " Hz");
}

} // namespace
} // namespace sorntest
