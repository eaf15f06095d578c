// The range of a combination output and its zoom as percentages of that range.
#include "fixture.h"
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/pages/output.h"

#include <limits>

namespace pv = qxm::pavi;
using pavitest::PaviCore;

namespace {

class PaviMatrixRange : public PaviCore {
protected:
  pv::DeviceConfig *record = nullptr;
  void SetUp() override {
    PaviCore::SetUp();
    record = add(261, 4);
    pv::PaviInputConfig &in = record->pars.input;
    in.measType1 = in.measType2 = 0; // mV: no display conversion
    in.factor1 = in.factor2 = 1;
    record->pars.matrix.offset1 = record->pars.matrix.offset2 = 0;
  }
  void inputs(float s1, float e1, float s2, float e2) {
    pv::PaviInputConfig &in = record->pars.input;
    in.rangeStart1 = s1, in.rangeEnd1 = e1, in.rangeStart2 = s2, in.rangeEnd2 = e2;
  }
  std::pair<float, float> range(int code, int output = 1) {
    record->pars.matrixFunction[output] = static_cast<std::uint8_t>(code);
    float s = -1, e = -1;
    pv::cmatrixGetRange(record, output, &s, &e);
    return {s, e};
  }
};

using Range = std::pair<float, float>;

TEST_F(PaviMatrixRange, ByFunctionCode) {
  struct Case {
    int code;
    Range expected;
  };
  inputs(0, 100, 0, 50);
  const Case cases[] = {{1, {0, 100}},   {2, {0, 50}},     {3, {0, 150}},  {4, {-50, 100}}, {0x44, {0, 100}},
                        {5, {-100, 50}}, {0x45, {0, 100}}, {6, {0, 5000}}, {7, {0, 50}},    {8, {0, 100}},
                        {9, {0, 75}},    {0, {0, 100}},    {12, {0, 100}}, {129, {0, 100}}, {0x43, {0, 150}}};
  for (const Case &c : cases)
    EXPECT_EQ(range(c.code), c.expected) << "code " << c.code;
}

TEST_F(PaviMatrixRange, NegativeFactorSwapsAndAbsoluteValueFolds) {
  inputs(4, 20, 0, 1);
  record->pars.input.factor1 = -2;
  EXPECT_EQ(range(1), Range(-40, -8));
  EXPECT_EQ(range(0x41), Range(8, 40));
}

TEST_F(PaviMatrixRange, ProductByIntervalClass) {
  inputs(-10, -2, -5, -1);
  EXPECT_EQ(range(6), Range(2, 50));
  inputs(-10, 5, -2, 4);
  EXPECT_EQ(range(6), Range(-40, 20));
  inputs(0, 0, -2, 4); // a degenerate E1 keeps the presets (0, 0)
  EXPECT_EQ(range(6), Range(0, 0));
  inputs(0, 100, -2, 4);
  record->pars.input.factor1 = -1; // 0 .. 100 scaled by -1 is negative, not degenerate
  EXPECT_EQ(range(6), Range(-400, 200));
}

TEST_F(PaviMatrixRange, PotentiometerSpansItsResistance) {
  inputs(0, 100, 10, 20);
  record->pars.input.measType2 = 66;
  record->pars.input.sensorValue2 = 1000;
  EXPECT_EQ(range(2, 0), Range(0, 1000));
  EXPECT_EQ(range(2, 1), Range(0, 1000));
}

TEST_F(PaviMatrixRange, ZoomAsPercentOfTheRange) {
  inputs(0, 200, 0, 50);
  record->pars.matrixFunction[0] = 1;
  record->pars.matrix.zoomStart1 = 25;
  record->pars.matrix.zoomEnd1 = 50;
  float zs = 0, ze = 0;
  pv::cmatrixCalcZoomFromPercent(record, 0, &zs, &ze);
  EXPECT_EQ(zs, 50.0f);
  EXPECT_EQ(ze, 100.0f);
  pv::cmatrixCalcPercentFromZoom(record, 0, 150, 250);
  EXPECT_EQ(record->pars.matrix.zoomStart1, 75.0f);
  EXPECT_EQ(record->pars.matrix.zoomEnd1, 125.0f); // unclamped until the check
  inputs(7, 7, 0, 50);                             // equal ends
  pv::cmatrixCalcPercentFromZoom(record, 0, 1, 2);
  EXPECT_EQ(record->pars.matrix.zoomStart1, 0.0f);
  EXPECT_EQ(record->pars.matrix.zoomEnd1, 100.0f);
  pv::cmatrixCalcZoomFromPercent(record, 0, &zs, &ze);
  EXPECT_EQ(zs, 7.0f);
  EXPECT_EQ(ze, 7.0f);

  record->pars.matrix.zoomStart2 = 10;
  record->pars.matrix.zoomEnd2 = 20;
  pv::cmatrixResetZoom(record, 2); // no such selector: nothing
  EXPECT_EQ(record->pars.matrix.zoomStart2, 10.0f);
  record->pars.matrix.zoomStart1 = 5;
  pv::cmatrixResetZoom(record, 1);
  EXPECT_EQ(record->pars.matrix.zoomStart1, 5.0f);
  EXPECT_EQ(record->pars.matrix.zoomStart2, 0.0f);
  EXPECT_EQ(record->pars.matrix.zoomEnd2, 100.0f);
  pv::cmatrixResetZoom(record, 3);
  EXPECT_EQ(record->pars.matrix.zoomStart1, 0.0f);
}

} // namespace

namespace {

// The zoom is shown from the percentages held and taken back on every write: where the range
// the device's settings give has no finite span, the round trip keeps them as they are.
TEST_F(PaviMatrixRange, AZoomOfARangeWithoutFiniteSpanIsKept) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = std::numeric_limits<float>::max();
  struct Case {
    float s, e;
  } cases[] = {{0, nan}, {nan, 50}, {-inf, -0.0f}, {0, inf}, {-big, big}, {0, big}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << " .. " << c.e);
    inputs(c.s, c.e, 0, 50);
    record->pars.matrixFunction[0] = 1;
    record->pars.matrix.zoomStart1 = 10;
    record->pars.matrix.zoomEnd1 = 90;
    float zs = 0, ze = 0;
    pv::cmatrixCalcZoomFromPercent(record, 0, &zs, &ze);
    pv::cmatrixCalcPercentFromZoom(record, 0, zs, ze);
    EXPECT_EQ(record->pars.matrix.zoomStart1, 10.0f);
    EXPECT_EQ(record->pars.matrix.zoomEnd1, 90.0f);
  }
  // A zoom that is no number, typed against a sound range, is not taken either.
  inputs(0, 200, 0, 50);
  pv::cmatrixCalcPercentFromZoom(record, 0, nan, 100);
  EXPECT_EQ(record->pars.matrix.zoomStart1, 10.0f);
  EXPECT_EQ(record->pars.matrix.zoomEnd1, 90.0f);
}

TEST_F(PaviMatrixRange, InputChannelsAndZoomResetByInput) {
  struct Case {
    int code, channels;
  };
  const Case cases[] = {{0, 0},   {1, 1},   {2, 2},  {0x42, 2}, {3, 3},   {6, 3},   {9, 3},
                        {129, 3}, {137, 3}, {10, 0}, {128, 0},  {131, 0}, {0x30, 0}};
  for (const Case &c : cases) {
    record->pars.matrixFunction[1] = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(pv::cmatrixGetInputChannel(record, 1), c.channels) << "code " << c.code;
  }
  EXPECT_EQ(pv::cmatrixGetInputChannel(record, 5), 0);
  EXPECT_EQ(pv::cmatrixIsSensorBackup(0x81), 1);
  EXPECT_EQ(pv::cmatrixIsTwoChannelInput(0x41), 1); // not masked

  // A factor change of input 1 resets the zoom of the output using it, not of one set to E2.
  pv::PaviMatrixConfig &m = record->pars.matrix;
  auto zoomed = [&m] { m.zoomStart1 = m.zoomStart2 = 10, m.zoomEnd1 = m.zoomEnd2 = 20; };
  record->pars.matrixFunction[0] = 3;
  record->pars.matrixFunction[1] = 2;
  zoomed();
  EXPECT_EQ(pv::cmatrixCheckResetZoom(record, 0), 1);
  EXPECT_EQ(m.zoomStart1, 0.0f);
  EXPECT_EQ(m.zoomEnd1, 100.0f);
  EXPECT_EQ(m.zoomStart2, 10.0f);
  zoomed();
  EXPECT_EQ(pv::cmatrixCheckResetZoom(record, 1), 1);
  EXPECT_EQ(m.zoomStart1, 0.0f);
  EXPECT_EQ(m.zoomStart2, 0.0f);
  record->pars.matrixFunction[0] = 0;
  record->pars.matrixFunction[1] = 1;
  zoomed();
  EXPECT_EQ(pv::cmatrixCheckResetZoom(record, 1), 0);
  EXPECT_EQ(m.zoomStart2, 10.0f);
  EXPECT_EQ(pv::cmatrixCheckResetZoom(record, 2), 1);
  EXPECT_EQ(m.zoomStart1, 10.0f);
  EXPECT_EQ(m.zoomStart2, 0.0f);
}

} // namespace
