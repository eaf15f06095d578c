#include "qxm/framework/phasor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace qxm::framework {

namespace {

constexpr float kDegToRad = static_cast<float>(3.14159265358979323846 / 180.0);
constexpr float kSqrt3 = 1.7320508f;

float cosd(float a) { return std::cos(a * kDegToRad); }
float sind(float a) { return std::sin(a * kDegToRad); }

// The current angle of a power factor: its arc cosine in degrees. A power factor beyond
// +-1 (a device's rounding) is clamped; one that is not a number gives 0.
float angleOfPowerFactor(float pf) {
  if (!std::isfinite(pf))
    return 0;
  return std::acos(std::clamp(pf, -1.0f, 1.0f)) / kDegToRad;
}

// Truncates towards zero; a value that is not a number, or beyond what a pixel or volt
// field holds, gives the fallback or the nearest bound.
int toInt(double v, int fallback = 0) {
  if (std::isnan(v))
    return fallback;
  return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

int roundPixel(double v, int fallback) { return toInt(v + 0.5, fallback); }

bool starAtCentroid(int connectionType) {
  switch (connectionType) {
  case 0:
  case 1:
  case 2:
  case 3:
  case 5:
  case 19: return false;
  default: return true;
  }
}

} // namespace

float phaseCalcAbsValue(float x1, float y1, float x2, float y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void phaseDrehung(float *x, float *y, float angle) {
  const float c = cosd(angle), s = sind(angle);
  const float nx = *x * c - *y * s;
  const float ny = *x * s + *y * c;
  *x = nx;
  *y = ny;
}

void calcCrossPoint(float x1, float y1, float x2, float y2, float *x, float *y) {
  const float dx = x2 - x1, dy = y2 - y1;
  const float dd = dx * dx + dy * dy;
  const float t = dd > 0 ? -(x1 * dx + y1 * dy) / dd : 0.0f;
  *x = x1 + t * dx;
  *y = y1 + t * dy;
}

float phaseGetSignFromPhi(float angle) {
  float a = angle - 360.0f * std::trunc(angle / 360.0f);
  if (a > 180)
    a -= 360;
  if (a < -180)
    a += 360;
  return a >= 0 ? 1.0f : -1.0f;
}

void phaseGetVisibility(PhaseState &s) {
  switch (s.connectionType) {
  case 0: s.mask = 0x241; break;
  case 1:
  case 3:
  case 19: s.mask = 0xFF8; break;
  case 2:
  case 4:
  case 20: s.mask = 0xFFF; break;
  case 5: s.mask = 0x6C3; break;
  default: break;
  }
}

void phaseCalcULL(PhaseState &s) {
  const float a12 = s.uAngle[0], a31 = s.uAngle[2];
  s.u[0] = {s.uln[0], 0};
  s.u[1] = {s.uln[1] * cosd(a12), -s.uln[1] * sind(a12)};
  s.u[2] = {s.uln[2] * cosd(a31), s.uln[2] * sind(a31)};
  for (int k = 0; k < 3; ++k) {
    const PointF &p = s.u[k], &q = s.u[(k + 1) % 3];
    s.ull[k] = phaseCalcAbsValue(p.x, p.y, q.x, q.y);
  }
  if (starAtCentroid(s.connectionType))
    s.star = {(s.u[0].x + s.u[1].x + s.u[2].x) / 3, (s.u[0].y + s.u[1].y + s.u[2].y) / 3};
  else
    s.star = {0, 0};
}

int phaseIsULLValid(float a, float b, float c) {
  if (a == 0 || b == 0 || c == 0)
    return 0;
  if (b + c < a || a + c < b || a + b < c)
    return 0;
  return 1;
}

void phaseCalcULN(PhaseState &s) {
  const float a = s.ull[0], b = s.ull[1], c = s.ull[2];
  const float s12 = std::fabs(sind(std::fabs(s.uAngle[0])));
  const float s23 = std::fabs(sind(std::fabs(s.uAngle[1])));
  auto invalid = [&] {
    s.uln[0] = s.uln[1] = s.uln[2] = 0;
    s.foot = {0, 0};
  };
  // No triangle, or an angle of 0 or 180 degrees (no circle through the side; the sine of
  // 180 degrees in single precision is not exactly 0).
  constexpr float kNoAngle = 1e-6f;
  if (!phaseIsULLValid(a, c, b) || !(s12 > kNoAngle) || !(s23 > kNoAngle)) {
    invalid();
    return;
  }
  const float x1 = (a * a + c * c - b * b) / (2 * a);
  const float x2 = (a * a + b * b - c * c) / (2 * a);
  const float h = std::sqrt(std::max(0.0f, c * c - x1 * x1));
  const float r1 = a / (2 * std::sin(std::fabs(s.uAngle[0]) * kDegToRad));
  const float d1 = std::sqrt(std::max(0.0f, r1 * r1 - a * a / 4));
  const float r2 = b / (2 * std::sin(std::fabs(s.uAngle[1]) * kDegToRad));
  const float d2 = std::sqrt(std::max(0.0f, r2 * r2 - b * b / 4));
  const PointF m1{a / 2, -d1};
  const PointF m2{x2 / 2 - h * d2 / b, x2 * d2 / b + h / 2};
  PointF f;
  calcCrossPoint(m1.x, m1.y, m2.x, m2.y, &f.x, &f.y);
  const PointF n{2 * f.x, 2 * f.y};
  const float u1 = phaseCalcAbsValue(n.x, n.y, a, 0);
  const float u2 = phaseCalcAbsValue(n.x, n.y, 0, 0);
  const float u3 = phaseCalcAbsValue(n.x, n.y, x2, h);
  if (!std::isfinite(u1) || !std::isfinite(u2) || !std::isfinite(u3)) {
    invalid();
    return;
  }
  s.uln[0] = u1;
  s.uln[1] = u2;
  s.uln[2] = u3;
  s.construction[0] = toInt(m1.x);
  s.construction[1] = toInt(m1.y);
  s.construction[2] = toInt(m2.x);
  s.construction[3] = toInt(m2.y);
  s.foot = f;
}

void phaseCalcI123(PhaseState &s) {
  const PointF dir[3] = {{1, 0}, {cosd(s.uAngle[0]), -sind(s.uAngle[0])}, {cosd(s.uAngle[2]), sind(s.uAngle[2])}};
  for (int k = 0; k < 3; ++k) {
    PointF p = dir[k];
    phaseDrehung(&p.x, &p.y, s.iAngle[k]);
    s.ip[k] = {p.x * s.i[k], p.y * s.i[k]};
  }
}

void phaseCopyMeasData(const VisuSampleRecord &sample, PhaseState &s) {
  const float *v = sample.values;
  s.connectionType = sample.connectionType;
  s.nominalVoltage = sample.nominalVoltage / kSqrt3;
  s.nominalCurrent = sample.nominalCurrent;
  s.direct = (sample.flags & 0x08) ? 0 : 1;
  float sign[3];
  for (int k = 0; k < 3; ++k) {
    s.uln[k] = v[1 + k];
    s.ull[k] = v[4 + k];
    s.uAngle[k] = v[44 + k];
    s.i[k] = v[9 + k];
    s.iAngle[k] = angleOfPowerFactor(v[31 + k]);
    sign[k] = v[22 + k];
  }
  phaseGetVisibility(s);
  auto balancedCurrents = [&] {
    for (int k = 0; k < 3; ++k) {
      s.i[k] = v[8];
      s.iAngle[k] = angleOfPowerFactor(v[30]);
      sign[k] = v[21] / 3;
    }
  };
  switch (s.connectionType) {
  case 0:
    s.uln[0] = v[0];
    s.i[0] = v[8];
    s.iAngle[0] = angleOfPowerFactor(v[30]);
    sign[0] = v[21];
    break;
  case 1:
    balancedCurrents();
    phaseCalcULN(s);
    break;
  case 2:
    for (int k = 0; k < 3; ++k) {
      s.uln[k] = v[0];
      s.uAngle[k] = 120;
    }
    balancedCurrents();
    phaseCalcULL(s);
    break;
  case 3:
  case 19: phaseCalcULN(s); break;
  case 5: s.ull[0] = s.uln[0] + s.uln[1]; break;
  default: break;
  }
  for (int k = 0; k < 3; ++k)
    if (sign[k] >= 0)
      s.iAngle[k] = -s.iAngle[k];
  phaseCalcULL(s);
  phaseCalcI123(s);
}

void phaseSetDefault(int connectionType, PhaseState &s) {
  s.connectionType = connectionType;
  s.direct = 0;
  s.nominalVoltage = 400;
  s.nominalCurrent = 10;
  for (int k = 0; k < 3; ++k) {
    s.uln[k] = 230;
    s.uAngle[k] = 120;
    s.i[k] = 6;
    s.iAngle[k] = 0;
  }
  phaseCalcULL(s);
  phaseCalcI123(s);
  phaseGetVisibility(s);
  if (connectionType == 0 || connectionType == 2)
    s.nominalVoltage = 400 / kSqrt3;
  if (connectionType == 5) {
    s.uAngle[0] = 180;
    s.uAngle[1] = 0;
    s.uAngle[2] = 0;
  }
  phaseCalcULL(s);
  phaseCalcI123(s);
}

float GetMaxUValue(const PhaseState &s) {
  float m = s.nominalVoltage;
  auto take = [&m](float v) {
    if (std::fabs(v) > m)
      m = std::fabs(v);
  };
  for (const PointF &p : s.u) {
    take(p.x);
    take(p.y);
  }
  take(s.star.x);
  take(s.star.y);
  for (const PointF &p : s.u) {
    take(s.star.x + p.x);
    take(s.star.y + p.y);
  }
  take(s.star.x + s.nominalVoltage);
  return m;
}

void phaseScaleValues(int width, int height, PhaseState &s) {
  s.centre = {width / 2, height / 2};
  const float maxU = GetMaxUValue(s);
  float maxI = s.nominalCurrent;
  for (float v : s.i)
    if (v > maxI)
      maxI = v;
  const float m = static_cast<float>(std::min(width, height));
  // Nothing to scale (all zero) or nothing finite: one pixel per unit.
  auto scaleOf = [m](float max) {
    const float scale = (m - 10) / (2 * max);
    return max > 0 && std::isfinite(scale) ? scale : 1.0f;
  };
  s.uScale = scaleOf(maxU);
  s.iScale = scaleOf(maxI);
  const double us = s.uScale, is = s.iScale;
  s.uRadius = roundPixel(us * s.nominalVoltage, 0);
  const PointI starOffset{roundPixel(us * s.star.x, 0), roundPixel(us * s.star.y, 0)};
  s.starPixel = {s.centre.x + starOffset.x, s.centre.y + starOffset.y};
  for (int k = 0; k < 3; ++k) {
    s.uPixel[k] = {roundPixel(us * s.u[k].x + s.starPixel.x, s.starPixel.x),
                   roundPixel(us * s.u[k].y + s.starPixel.y, s.starPixel.y)};
    s.iPixel[k] = {roundPixel(is * s.ip[k].x + s.centre.x, s.centre.x),
                   roundPixel(is * s.ip[k].y + s.centre.y, s.centre.y)};
  }
  s.iRadius = roundPixel(is * s.nominalCurrent, 0);
}

PointI GetPosition(int x1, int y1, int x2, int y2, float fraction) {
  return {toInt(x1 + (x2 - x1) * fraction), toInt(y1 + (y2 - y1) * fraction)};
}

void ReOrderPoints(PointI *points, const int *visible, int count) {
  constexpr int kStep = 12; // 1.5 x the font size
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const PointI t{points[i].x, points[i].y + kStep};
      const PointI &p = points[j];
      // Closer than 25 pixels, compared squared (exact for pixel coordinates).
      const double dx = static_cast<double>(p.x - t.x), dy = static_cast<double>(p.y - t.y);
      if (visible[j] && p.y < t.y && dx * dx + dy * dy < 25.0 * 25.0)
        points[j].y = t.y;
    }
  }
}

// ---- drawing ----

namespace {

// The calls as a drawing.
class DrawingSink final : public PhasorSink {
public:
  explicit DrawingSink(PhasorDrawing &d) : d_(d) {}
  void begin() override {
    d_.emplace_back(CanvasOp::Kind::StartBatch);
    d_.emplace_back(CanvasOp::Kind::Clear);
    CanvasOp &font = d_.emplace_back(CanvasOp::Kind::CreateFont, kPhasorFontSize);
    font.text = kPhasorFont;
    font.typeface = kPhasorTypeface;
  }
  void pen(int width, int color, int fill) override {
    d_.emplace_back(CanvasOp::Kind::PenWidth, width);
    d_.emplace_back(CanvasOp::Kind::PenColor, color);
    d_.emplace_back(CanvasOp::Kind::FillColor, fill);
  }
  void line(PointI from, PointI to) override { d_.emplace_back(CanvasOp::Kind::Line, 0, OpPoints{from, to}); }
  void polygon(PointI a, PointI b, PointI c) override {
    d_.emplace_back(CanvasOp::Kind::Polygon, 0, OpPoints{a, b, c});
  }
  void oval(PointI topLeft, PointI size) override { d_.emplace_back(CanvasOp::Kind::Oval, 0, OpPoints{topLeft, size}); }
  void text(const char *label, PointI at) override {
    CanvasOp &op = d_.emplace_back(CanvasOp::Kind::Text, 0, OpPoints{at});
    op.text = label;
    op.typeface = kPhasorFont;
  }
  void end() override { d_.emplace_back(CanvasOp::Kind::EndBatch); }

private:
  PhasorDrawing &d_;
};

void drawVector(PhasorSink &d, int height, int x1, int y1, int x2, int y2, int color, int penWidth, int headLength,
                int headHalfWidth, int mirror) {
  if (mirror) {
    y1 = height - y1;
    y2 = height - y2;
  }
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0)
    return;
  if (len < headLength)
    headHalfWidth /= 2;
  const double ux = dx / len, uy = dy / len;
  const int bx = toInt(x2 - headLength * ux), by = toInt(y2 - headLength * uy);
  const PointI tip{x2, y2};
  const PointI left{toInt(bx + headHalfWidth * -uy), toInt(by + headHalfWidth * ux)};
  const PointI right{toInt(bx + headHalfWidth * uy), toInt(by + headHalfWidth * -ux)};
  d.pen(penWidth, color, color);
  d.line({x1, y1}, {x2, y2});
  d.polygon(tip, left, right);
}

void drawCircle(PhasorSink &d, int height, int x, int y, int radius, int color, int mirror) {
  d.pen(1, color, color);
  const int top = mirror ? height - (y + radius) : y - radius;
  d.oval({x - radius, top}, {2 * radius, 2 * radius});
}

void drawText(PhasorSink &d, int height, const char *text, int x, int y, int color, int mirror) {
  if (mirror)
    y = height - y;
  d.pen(1, color, 0xFFFFFF);
  d.text(text, {x, y});
}

} // namespace

void phaseDrawVector(PhasorDrawing &d, int height, int x1, int y1, int x2, int y2, int color, int penWidth,
                     int headLength, int headHalfWidth, int mirror) {
  DrawingSink sink(d);
  drawVector(sink, height, x1, y1, x2, y2, color, penWidth, headLength, headHalfWidth, mirror);
}

void phaseDrawCircle(PhasorDrawing &d, int height, int x, int y, int radius, int color, int mirror) {
  DrawingSink sink(d);
  drawCircle(sink, height, x, y, radius, color, mirror);
}

void phaseDrawText(PhasorDrawing &d, int height, const char *text, int x, int y, int color, int mirror) {
  DrawingSink sink(d);
  drawText(sink, height, text, x, y, color, mirror);
}

namespace {

// Bit k: vector k is in the mask and has a magnitude above 0 (its label is drawn).
std::uint32_t visibleVectors(const PhaseState &s) {
  const float magnitude[9] = {s.uln[0], s.uln[1], s.uln[2], s.ull[0], s.ull[1], s.ull[2], s.i[0], s.i[1], s.i[2]};
  std::uint32_t bits = 0;
  for (int k = 0; k < 9; ++k)
    if (((s.mask >> k) & 1) && magnitude[k] > 0)
      bits |= 1u << k;
  return bits;
}

} // namespace

PhasorDrawingKey phaseDrawingKey(int width, int height, PhaseState &s) {
  phaseScaleValues(width, height, s);
  PhasorDrawingKey k;
  k.width = width;
  k.height = height;
  k.mirror = s.direct == 0 ? 1 : 0;
  k.mask = s.mask;
  k.visible = visibleVectors(s);
  k.centre = s.centre;
  k.star = s.starPixel;
  for (int n = 0; n < 3; ++n) {
    k.u[n] = s.uPixel[n];
    k.i[n] = s.iPixel[n];
  }
  k.uRadius = s.uRadius;
  k.iRadius = s.iRadius;
  return k;
}

namespace {

// The diagram of a scaled state.
void drawScaled(int height, int mirror, std::uint32_t shown, const PhaseState &s, PhasorSink &d) {
  int visible[9];
  for (int k = 0; k < 9; ++k)
    visible[k] = (shown >> k) & 1;
  d.begin();
  drawCircle(d, height, s.starPixel.x, s.starPixel.y, s.uRadius, 0xC0C0FF, mirror);
  drawCircle(d, height, s.centre.x, s.centre.y, s.iRadius, 0xFFC0C0, mirror);
  for (int k = 0; k < 3; ++k)
    if ((s.mask >> k) & 1)
      drawVector(d, height, s.starPixel.x, s.starPixel.y, s.uPixel[k].x, s.uPixel[k].y, kPhasorColors[k], 1, 7, 2,
                 mirror);
  drawVector(d, height, s.centre.x, s.centre.y, s.starPixel.x, s.starPixel.y, 0x00FF00, 1, 3, 2, mirror);
  for (int k = 0; k < 3; ++k) {
    if ((s.mask >> (3 + k)) & 1) {
      const PointI &a = s.uPixel[k], &b = s.uPixel[(k + 1) % 3];
      drawVector(d, height, a.x, a.y, b.x, b.y, kPhasorColors[3 + k], 1, 7, 2, mirror);
    }
  }
  for (int k = 0; k < 3; ++k)
    if ((s.mask >> (6 + k)) & 1)
      drawVector(d, height, s.centre.x, s.centre.y, s.iPixel[k].x, s.iPixel[k].y, kPhasorColors[6 + k], 1, 7, 2,
                 mirror);
  PointI labels[9];
  for (int k = 0; k < 3; ++k) {
    labels[k] = GetPosition(s.centre.x, s.centre.y, s.uPixel[k].x, s.uPixel[k].y, 0.7f);
    const PointI &a = s.uPixel[k], &b = s.uPixel[(k + 1) % 3];
    labels[3 + k] = GetPosition(a.x, a.y, b.x, b.y, 0.5f);
    labels[6 + k] = GetPosition(s.centre.x, s.centre.y, s.iPixel[k].x, s.iPixel[k].y, 0.4f);
  }
  ReOrderPoints(labels, visible, 9);
  for (int k = 0; k < 9; ++k)
    if (visible[k])
      drawText(d, height, kPhasorLabels[k], labels[k].x, labels[k].y, kPhasorColors[k], mirror);
  d.end();
}

} // namespace

PhasorDrawing phaseComputeDrawing(int width, int height, PhaseState &s) {
  // The most a drawing holds: batch start, clear and font; two circles (pen and oval); ten
  // vectors (pen, line, head); nine labels (pen and text); batch end. Reserved at once.
  constexpr std::size_t kMostOps = 3 + 2 * 4 + 10 * 5 + 9 * 4 + 1;
  PhasorDrawing d;
  d.reserve(kMostOps);
  DrawingSink sink(d);
  const std::uint32_t shown = visibleVectors(s);
  phaseScaleValues(width, height, s);
  drawScaled(height, s.direct == 0 ? 1 : 0, shown, s, sink);
  return d;
}

void phaseComputeDrawing(const PhasorDrawingKey &key, const PhaseState &s, PhasorSink &d) {
  drawScaled(key.height, key.mirror, key.visible, s, d);
}

} // namespace qxm::framework
