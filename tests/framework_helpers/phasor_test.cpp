// The phasor diagram: states from samples and the recorded canvas drawing.
#include "qxm/framework/phasor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace qxm::framework;
using Kind = CanvasOp::Kind;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A balanced 4LU sample: 230 V phases at 120 degrees, 5 A at power factor 1.
VisuSampleRecord balancedSample() {
  VisuSampleRecord r;
  std::memset(&r, 0, sizeof r);
  float *v = r.values;
  v[0] = 400;
  for (int k = 0; k < 3; ++k) {
    v[1 + k] = 230;
    v[4 + k] = 398.37f;
    v[9 + k] = 5;
    v[31 + k] = 1;
    v[44 + k] = 120;
  }
  v[8] = 5;
  v[30] = 1;
  r.connectionType = 4;
  r.nominalVoltage = 400;
  r.nominalCurrent = 5;
  return r;
}

struct Arrow {
  int color;
  PointI from, to;
};

// The arrows (line plus head) and labels of a drawing, and its text positions.
struct Parsed {
  std::vector<Arrow> arrows;
  std::vector<std::pair<std::string, PointI>> labels;
  std::vector<std::pair<int, PointI>> ovals; // colour, top-left
};

Parsed parse(const PhasorDrawing &d) {
  Parsed p;
  int color = -1;
  for (size_t k = 0; k < d.size(); ++k) {
    const CanvasOp &op = d[k];
    if (op.kind == Kind::PenColor)
      color = op.value;
    if (op.kind == Kind::Line) {
      EXPECT_LT(k + 1, d.size());
      EXPECT_EQ(d[k + 1].kind, Kind::Polygon); // every line has its head
      p.arrows.push_back({color, op.points[0], op.points[1]});
    }
    if (op.kind == Kind::Text)
      p.labels.push_back({op.text, op.points[0]});
    if (op.kind == Kind::Oval)
      p.ovals.push_back({color, op.points[0]});
  }
  return p;
}

bool hasLabel(const Parsed &p, const std::string &text) {
  for (const auto &l : p.labels)
    if (l.first == text)
      return true;
  return false;
}

int countColor(const Parsed &p, int color) {
  int n = 0;
  for (const auto &a : p.arrows)
    n += a.color == color;
  return n;
}

} // namespace

TEST(Phasor, DefaultState) {
  PhaseState s;
  phaseSetDefault(4, s);
  EXPECT_NEAR(s.u[0].x, 230, 0.01);
  EXPECT_NEAR(s.u[0].y, 0, 0.01);
  EXPECT_NEAR(s.u[1].x, -115, 0.01);
  EXPECT_NEAR(s.u[1].y, -199.19, 0.01);
  EXPECT_NEAR(s.u[2].x, -115, 0.01);
  EXPECT_NEAR(s.u[2].y, 199.19, 0.01);
  for (float ull : s.ull)
    EXPECT_NEAR(ull, 398.37, 0.01);
  EXPECT_NEAR(s.star.x, 0, 0.01);
  EXPECT_NEAR(s.star.y, 0, 0.01);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(std::hypot(s.ip[k].x, s.ip[k].y), 6, 1e-4);
    EXPECT_NEAR(s.ip[k].x * s.u[k].y - s.ip[k].y * s.u[k].x, 0, 1e-2); // on its voltage
  }
  EXPECT_EQ(s.mask, 0xFFFu);
  EXPECT_EQ(s.direct, 0);
  phaseSetDefault(0, s);
  EXPECT_NEAR(s.nominalVoltage, 230.94, 0.01);
  EXPECT_EQ(s.mask, 0x241u);
  phaseSetDefault(5, s);
  EXPECT_NEAR(s.u[1].x, -230, 0.01);
  EXPECT_EQ(s.mask, 0x6C3u);
}

TEST(Phasor, PhaseVoltagesFromLineVoltages) {
  PhaseState s;
  s.connectionType = 3;
  s.ull[0] = s.ull[1] = s.ull[2] = 400;
  s.uAngle[0] = s.uAngle[1] = s.uAngle[2] = 120;
  phaseCalcULN(s);
  for (float u : s.uln)
    EXPECT_NEAR(u, 230.94, 0.01);
  // N = 2F lies at the centroid of the line triangle L2 (0,0), L1 (400,0), L3 (200,346.4).
  EXPECT_NEAR(2 * s.foot.x, 200, 0.01);
  EXPECT_NEAR(2 * s.foot.y, 115.47, 0.01);
  EXPECT_EQ(s.construction[0], 200);
  EXPECT_EQ(s.construction[1], -115);
  // No triangle: zeros; the copy's following phaseCalcULL then zeroes the line voltages.
  VisuSampleRecord r = balancedSample();
  r.connectionType = 3;
  r.values[4] = 100;
  r.values[5] = 100;
  r.values[6] = 300;
  phaseCopyMeasData(r, s);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s.uln[k], 0);
    EXPECT_EQ(s.ull[k], 0);
  }
  // An angle of 0 or 180 degrees has no circle: zeros, nothing infinite.
  for (float bad : {0.0f, 180.0f, kNaN}) {
    PhaseState t;
    t.ull[0] = t.ull[1] = t.ull[2] = 400;
    t.uAngle[0] = bad;
    t.uAngle[1] = 120;
    phaseCalcULN(t);
    EXPECT_EQ(t.uln[0], 0) << bad;
    EXPECT_EQ(t.uln[2], 0) << bad;
  }
}

TEST(Phasor, CurrentAnglesFromPowerFactorAndReactivePower) {
  const struct {
    float pf, q, angle;
  } cases[] = {{0.5f, 10, -60}, {0.5f, -10, 60}, {0.5f, 0, -60}, {1.2f, -1, 0}, {-1.5f, -1, 180}, {kNaN, 5, 0}};
  for (const auto &c : cases) {
    VisuSampleRecord r = balancedSample();
    r.values[31] = c.pf;
    r.values[22] = c.q;
    PhaseState s;
    phaseCopyMeasData(r, s);
    EXPECT_NEAR(s.iAngle[0], c.angle, 1e-3) << c.pf << " " << c.q;
    EXPECT_TRUE(std::isfinite(s.ip[0].x));
  }
}

TEST(Phasor, HelperTables) {
  EXPECT_EQ(phaseIsULLValid(3, 4, 7), 1);
  EXPECT_EQ(phaseIsULLValid(3, 4, 7.01f), 0);
  EXPECT_EQ(phaseIsULLValid(0, 4, 4), 0);
  EXPECT_EQ(phaseIsULLValid(4, 4, 4), 1);
  const struct { float a, sign; } signs[] = {{190, -1}, {-190, 1}, {180, 1}, {540, 1}, {0, 1}, {-0.5f, -1}, {359, -1}};
  for (const auto &c : signs)
    EXPECT_EQ(phaseGetSignFromPhi(c.a), c.sign) << c.a;
  float x = 1, y = 0;
  phaseDrehung(&x, &y, 90);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);
  float fx, fy;
  calcCrossPoint(0, 2, 2, 0, &fx, &fy);
  EXPECT_FLOAT_EQ(fx, 1);
  EXPECT_FLOAT_EQ(fy, 1);
  EXPECT_EQ(GetPosition(0, 0, 10, -10, 0.55f), (PointI{5, -5}));
  PointI pts[3] = {{50, 50}, {50, 50}, {50, 50}};
  const int vis[3] = {0, 1, 1};
  ReOrderPoints(pts, vis, 3);
  EXPECT_EQ(pts[0].y, 50);
  EXPECT_EQ(pts[1].y, 62); // moved under label 0 (whose own visibility does not matter)
  EXPECT_EQ(pts[2].y, 74); // pushed on by the moved label 1
}

TEST(Phasor, BalancedDrawing) {
  PhaseState s;
  phaseCopyMeasData(balancedSample(), s);
  const PhasorDrawing d = phaseComputeDrawing(210, 300, s);
  ASSERT_GE(d.size(), 3u);
  EXPECT_EQ(d.front().kind, Kind::StartBatch);
  EXPECT_EQ(d[1].kind, Kind::Clear);
  EXPECT_EQ(d[2].kind, Kind::CreateFont);
  EXPECT_EQ(d.back().kind, Kind::EndBatch);
  EXPECT_EQ(s.centre, (PointI{105, 150}));
  // Scale: the nominal phase voltage 230.94 V fills (200 - 10) / 2 pixels.
  EXPECT_NEAR(s.uScale, 100.0f / (400 / 1.7320508f), 1e-4);
  const Parsed p = parse(d);
  EXPECT_EQ(countColor(p, 0x0000FF), 3);
  EXPECT_EQ(countColor(p, 0x008000), 3);
  EXPECT_EQ(countColor(p, 0xFF0000), 3);
  EXPECT_EQ(countColor(p, 0x00FF00), 0); // star point on the centre: zero length
  EXPECT_EQ(p.labels.size(), 9u);
  ASSERT_EQ(p.ovals.size(), 2u);
  // Not mirrored: U1 points right along y = centre; I1 lies on U1 (power factor 1).
  const Arrow &u1 = p.arrows[0];
  EXPECT_EQ(u1.from, (PointI{105, 150}));
  EXPECT_EQ(u1.to, (PointI{105 + 100, 150}));
  EXPECT_EQ(p.arrows[6].to, (PointI{205, 150}));
}

TEST(Phasor, MissingPhase) {
  VisuSampleRecord r = balancedSample();
  r.values[3] = 0;  // U3N
  r.values[11] = 0; // I3
  r.values[5] = r.values[6] = 230;
  PhaseState s;
  phaseCopyMeasData(r, s);
  const Parsed p = parse(phaseComputeDrawing(200, 200, s));
  EXPECT_EQ(countColor(p, 0x0000FF), 2); // U3 has length 0: not drawn
  EXPECT_EQ(countColor(p, 0xFF0000), 2);
  EXPECT_FALSE(hasLabel(p, "U3N"));
  EXPECT_FALSE(hasLabel(p, "I3"));
  EXPECT_TRUE(hasLabel(p, "U23"));
  EXPECT_TRUE(hasLabel(p, "I2"));
  // The star point moves off the centre (centroid of two phases): the green arrow appears.
  EXPECT_EQ(countColor(p, 0x00FF00), 1);
}

TEST(Phasor, ReversedCurrentAndMirroring) {
  VisuSampleRecord r = balancedSample();
  r.values[31] = -1; // I1 flows against U1
  r.flags = 0x08;    // mirrored
  PhaseState s;
  phaseCopyMeasData(r, s);
  EXPECT_EQ(s.direct, 0);
  EXPECT_NEAR(s.ip[0].x, -5, 1e-4);
  const Parsed p = parse(phaseComputeDrawing(200, 200, s));
  // Red arrow of I1 from the centre leftwards; mirrored y = 200 - 100.
  ASSERT_EQ(countColor(p, 0xFF0000), 3);
  const Arrow *i1 = nullptr;
  for (const auto &a : p.arrows)
    if (a.color == 0xFF0000 && !i1)
      i1 = &a;
  EXPECT_EQ(i1->from, (PointI{100, 100}));
  EXPECT_EQ(i1->to, (PointI{5, 100}));
  // U2 points to negative diagram y (up on screen unmirrored): mirrored it points down.
  const Arrow &u2 = p.arrows[1];
  EXPECT_GT(u2.to.y, 100);
}

TEST(Phasor, MaskWithoutMagnitudeAndMagnitudeWithoutMask) {
  VisuSampleRecord r = balancedSample();
  r.connectionType = 0; // mask 0x241: U1N and I1 only
  r.values[0] = 230;
  PhaseState s;
  phaseCopyMeasData(r, s);
  const Parsed p = parse(phaseComputeDrawing(200, 200, s));
  EXPECT_EQ(countColor(p, 0x0000FF), 1);
  EXPECT_EQ(countColor(p, 0xFF0000), 1);
  EXPECT_EQ(p.labels.size(), 2u);
}

TEST(Phasor, CoincidingLabelsAreMovedApart) {
  PhaseState s;
  phaseSetDefault(4, s);
  for (float &a : s.iAngle)
    a = 0;
  s.i[0] = s.i[1] = s.i[2] = 0;
  s.i[0] = 6;
  phaseCalcI123(s);
  const Parsed p = parse(phaseComputeDrawing(200, 200, s));
  // I1 has no label (I2, I3 are 0); U1N and U12 labels stay apart by at least a step.
  for (size_t a = 0; a < p.labels.size(); ++a)
    for (size_t b = a + 1; b < p.labels.size(); ++b)
      EXPECT_FALSE(p.labels[a].second == p.labels[b].second) << p.labels[a].first << " " << p.labels[b].first;
}

TEST(Phasor, NothingToScaleAndBadValuesStayDefined) {
  PhaseState s; // all zero
  const PhasorDrawing d = phaseComputeDrawing(100, 100, s);
  EXPECT_EQ(s.uScale, 1.0f);
  EXPECT_EQ(s.iScale, 1.0f);
  EXPECT_TRUE(parse(d).labels.empty());
  VisuSampleRecord r = balancedSample();
  r.values[1] = kNaN;
  r.values[9] = std::numeric_limits<float>::infinity();
  r.nominalVoltage = kNaN;
  PhaseState t;
  phaseCopyMeasData(r, t);
  const Parsed p = parse(phaseComputeDrawing(100, 100, t));
  for (const auto &a : p.arrows) {
    EXPECT_LE(std::abs(a.to.x), 1000000000);
    EXPECT_LE(std::abs(a.to.y), 1000000000);
  }
  EXPECT_FALSE(hasLabel(p, "U1N"));
}
