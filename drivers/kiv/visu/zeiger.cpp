// The Kiv phasor diagram: geometry in doubles, the picture in integer pixels (every
// conversion truncates toward zero), computed as canvas operations.
#include "qxm/kiv/visu/zeiger.h"

#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/phasors.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

namespace qxm::kiv {

namespace {

using Op = framework::CanvasOp;
constexpr double kPi = 3.14159265359;
constexpr double kSin60 = 0.866025403785;
constexpr int kBlack = 0x000000, kGreen = 0x008000, kBlue = 0x0000FF, kRed = 0xFF0000;
constexpr int kHeadLength = 10, kHeadHalfWidth = 3;

// Built where the drawing keeps them: a page draws its diagram on every tick whose readings move.
void add(PhasorDrawing &d, Op::Kind kind, int value = 0) { d.emplace_back(kind, value); }

void text(PhasorDrawing &d, const char *label, PointI at, int alignment) {
  Op &op = d.emplace_back(Op::Kind::Text, 0, framework::OpPoints{at});
  op.text = label;
  op.typeface = kPhasorTextFont;
  op.alignment = alignment;
}

// A double to a pixel: truncated toward zero, held far inside int's range (a value that is
// not a number lands on 0).
int pix(double v) {
  if (!(v == v))
    return 0;
  return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// A vector from the star point held to `limit` pixels, its direction kept.
PointI held(double x, double y, double limit) {
  const double m = std::hypot(x, y);
  if (m > limit) {
    x = x * (limit / m);
    y = y * (limit / m);
  }
  return {pix(x), pix(y)};
}

bool isTriangleForm(int form) {
  switch (form) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 17:
  case 19:
  case 20:
  case 33:
  case 49: return true;
  default: return false;
  }
}

void fill(PhasorSystemRecord &r) {
  switch (r.netzform) {
  case 1:
    r.i2 = r.i3 = r.i1;
    r.phi2 = r.phi3 = r.phi1;
    break;
  case 3:
  case 17:
  case 19:
  case 33:
  case 49: r.phi2 = r.phi3 = r.phi1; break;
  case 2:
    r.u12 = r.u1N;
    r.u2N = r.u3N = r.u1N;
    r.u23 = r.u31 = r.u12;
    r.i2 = r.i3 = r.i1;
    r.phi2 = r.phi3 = r.phi1;
    break;
  default: break;
  }
}

} // namespace

void DrawPfeil(PhasorDrawing &d, PointI from, PointI to, int headLength, int headHalfWidth) {
  const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0.0)
    return;
  int w = headHalfWidth;
  if (headLength > len)
    w /= 2;
  const double ux = dx / len, uy = dy / len;
  const PointI base{pix(to.x - headLength * ux), pix(to.y - headLength * uy)};
  d.emplace_back(Op::Kind::Line, 0, framework::OpPoints{from, to});
  d.emplace_back(Op::Kind::Polygon, 0,
                 framework::OpPoints{
                     to, {pix(base.x - w * uy), pix(base.y + w * ux)}, {pix(base.x + w * uy), pix(base.y - w * ux)}});
}

void DrawUI(PhasorDrawing &d, PointI uFrom, PointI uTo, PointI iFrom, PointI iTo, int headLength, int headHalfWidth,
            int index) {
  static constexpr const char *kU[3] = {"U1", "U2", "U3"}, *kI[3] = {"I1", "I2", "I3"};
  char uText[16], iText[16];
  const char *u = uText, *i = iText;
  if (index >= 0 && index < 3) {
    u = kU[index];
    i = kI[index];
  } else {
    std::snprintf(uText, sizeof uText, "U%d", index + 1);
    std::snprintf(iText, sizeof iText, "I%d", index + 1);
  }
  const auto sq = [](PointI a, PointI b) {
    const long long x = static_cast<long long>(b.x) - a.x, y = static_cast<long long>(b.y) - a.y;
    return x * x + y * y;
  };
  const auto arrow = [&](PointI from, PointI to, int width, int colour, const char *label) {
    add(d, Op::Kind::PenWidth, width);
    add(d, Op::Kind::PenColor, colour);
    add(d, Op::Kind::FillColor, colour);
    DrawPfeil(d, from, to, headLength, headHalfWidth);
    add(d, Op::Kind::FillColor, kPhasorBackground);
    text(d, label, to, VAL_BASELINE_LEFT);
  };
  // The longer phasor underneath and wider, the shorter one on top.
  if (sq(uFrom, uTo) > sq(iFrom, iTo)) {
    arrow(uFrom, uTo, 3, kBlue, u);
    arrow(iFrom, iTo, 2, kRed, i);
  } else {
    arrow(iFrom, iTo, 3, kRed, i);
    arrow(uFrom, uTo, 2, kBlue, u);
  }
}

void GetDreieckXY(double s0, double s1, double s2, double *x1, double *x2, double *height) {
  if (s0 == 0.0) {
    *x1 = *x2 = *height = 0.0;
    return;
  }
  *x1 = (s1 * s1 - s2 * s2 + s0 * s0) / (2.0 * s0);
  *x2 = (s2 * s2 - s1 * s1 + s0 * s0) / (2.0 * s0);
  *height = std::sqrt(std::max(0.0, s1 * s1 - *x1 * *x1));
}

namespace {

// x, y turned by the angle whose cosine and sine are given (fDrehung with them worked out).
void turn(double cosA, double sinA, double *x, double *y) {
  const double ox = *x, oy = *y;
  *x = cosA * ox - sinA * oy;
  *y = sinA * ox + cosA * oy;
}

double mitteAt(double a, double b, double c, double *mx, double *my, double cosA, double sinA) {
  double d1x = kSin60, d1y = -0.5, d2x = 0.0, d2y = 1.0, d3x = -kSin60, d3y = -0.5;
  turn(cosA, sinA, &d1x, &d1y);
  turn(cosA, sinA, &d2x, &d2y);
  turn(cosA, sinA, &d3x, &d3y);
  double k1, k2, k3;
  if (d3y == 0.0) {
    k3 = (c * d2x - b * d2y) / (d3x * d2y);
    k2 = c / d2y;
    k1 = k3 * d3y / d1y;
  } else {
    k1 = (a + b) * d3y / (d1x * d3y - d1y * d3x);
    k2 = (c + k1 * d1y) / d2y;
    k3 = k1 * d1y / d3y;
  }
  const double x = -k3 * d3x, y = -k3 * d3y;
  *mx = x;
  *my = y;
  double r = 0.0;
  for (double e : {std::fabs(x + k1 * d1x - (a + b)), std::fabs(y + k1 * d1y), std::fabs(x + k2 * d2x - b),
                   std::fabs(y + k2 * d2y - c), std::fabs(x + k3 * d3x), std::fabs(y + k3 * d3y)})
    if (e > r)
      r = e;
  return r;
}

constexpr int kSearchSteps = 7200;

// Two angles of the search side by side: the same operations as mitteAt's general solve, in
// the same order, on each lane (the compiler works both at once).
using Pair = double __attribute__((vector_size(16)));

Pair magnitude(Pair v) { return v < 0.0 ? -v : v; }

// The residuals of two orientations by the general solve; *fallback set when either needs the
// solve for a y component of d3 of exactly 0.0 (mitteAt then works that pair out).
Pair residualPair(double a, double b, double c, Pair cosA, Pair sinA, bool *fallback) {
  const Pair d1x = cosA * kSin60 - sinA * -0.5, d1y = sinA * kSin60 + cosA * -0.5;
  const Pair d2x = cosA * 0.0 - sinA * 1.0, d2y = sinA * 0.0 + cosA * 1.0;
  const Pair d3x = cosA * -kSin60 - sinA * -0.5, d3y = sinA * -kSin60 + cosA * -0.5;
  *fallback = d3y[0] == 0.0 || d3y[1] == 0.0;
  const double ab = a + b;
  const Pair k1 = ab * d3y / (d1x * d3y - d1y * d3x);
  const Pair k2 = (c + k1 * d1y) / d2y;
  const Pair k3 = k1 * d1y / d3y;
  const Pair x = -k3 * d3x, y = -k3 * d3y;
  // Each residual taken when strictly greater, in mitteAt's order (a NaN is passed over).
  const auto larger = [](Pair e, Pair r) { return e > r ? e : r; };
  Pair r = {0.0, 0.0};
  r = larger(magnitude(x + k1 * d1x - ab), r);
  r = larger(magnitude(y + k1 * d1y), r);
  r = larger(magnitude(x + k2 * d2x - b), r);
  r = larger(magnitude(y + k2 * d2y - c), r);
  r = larger(magnitude(x + k3 * d3x), r);
  return larger(magnitude(y + k3 * d3y), r);
}

double searchAngle(int n) { return kPi * n / 3600.0; }

// The cosine and sine of every angle the search tries, worked out once: the search runs on
// every measured-values sample and the angles never change. Also the steps whose solve takes
// the branch for a y component of d3 of exactly 0.0 (their pair in the full search as well):
// the short search always tries them as they are.
struct SearchTurns {
  std::vector<double> cosA, sinA;
  std::vector<int> special;
  SearchTurns() : cosA(kSearchSteps), sinA(kSearchSteps) {
    for (int n = 0; n < kSearchSteps; ++n) {
      const double alpha = searchAngle(n);
      cosA[static_cast<std::size_t>(n)] = std::cos(alpha);
      sinA[static_cast<std::size_t>(n)] = std::sin(alpha);
    }
    for (int n = 0; n < kSearchSteps; n += 2) {
      const auto k = static_cast<std::size_t>(n);
      bool fallback = false;
      residualPair(1.0, 1.0, 1.0, Pair{cosA[k], cosA[k + 1]}, Pair{sinA[k], sinA[k + 1]}, &fallback);
      if (fallback) {
        special.push_back(n);
        special.push_back(n + 1);
      }
    }
  }
};

const SearchTurns &searchTurns() {
  static const SearchTurns t;
  return t;
}

// Every angle in order: the first with the smallest residual below 200000 wins (step 0 when
// none is), a residual of 0 ends the search.
int fullSearch(const SearchTurns &turns, double a, double b, double c) {
  double best = 200000.0, current = 200000.0, mx = 0.0, my = 0.0;
  int bestStep = 0;
  // Two angles at a time; a residual that is not a number goes on searching, only 0 or below
  // ends early, so the second angle of a pair counts only when the first did not end it.
  for (int n = 0; n < kSearchSteps && !(current <= 0.0); n += 2) {
    const auto k = static_cast<std::size_t>(n);
    const Pair cosA{turns.cosA[k], turns.cosA[k + 1]}, sinA{turns.sinA[k], turns.sinA[k + 1]};
    bool fallback = false;
    const Pair r = residualPair(a, b, c, cosA, sinA, &fallback);
    for (int lane = 0; lane < 2 && !(lane == 1 && current <= 0.0); ++lane) {
      current = fallback ? mitteAt(a, b, c, &mx, &my, cosA[lane], sinA[lane]) : r[lane];
      if (current < best) {
        best = current;
        bestStep = n + lane;
      }
    }
  }
  return bestStep;
}

// The same winner from a few angles. In exact arithmetic the residual of an angle with tangent
// t is at least |F(t)|, F(t) = P t + Q with P = -((a + b) kSin60 + c) and Q = (a + b) / 2 - b:
// the star point lies on the lines from two corners, and F is how far the third direction from
// it passes the third corner along x. F is a straight line in t, so it is zero once in each
// half turn and grows on both sides of that zero up to the poles of t. The rounding of the
// solve stays far below kSlack * (|a| + |b| + |c|) * (1 + |t|). So the steps around each zero
// are tried as the full search tries them (in the same order, the first of equals winning),
// and the search is done if the step just outside each window on either side, where |F| minus
// the slack is smallest outside the windows, is above the best residual found: no other step
// could then take or tie it. Inputs where this cannot be shown (not finite, extreme, a
// near-flat F, a zero close to a pole) return false for the full search.
constexpr double kSlack = 1e-10;
constexpr int kWindow = 1;

bool shortSearch(const SearchTurns &turns, double a, double b, double c, int *step) {
  const double size = std::fabs(a) + std::fabs(b) + std::fabs(c);
  if (!(size >= 1e-100 && size <= 1e100))
    return false;
  const double s = a + b, p = -(s * kSin60 + c), q = s / 2.0 - b;
  if (!(std::fabs(p) >= 1e-3 * size) || !(std::fabs(q) <= 100.0 * std::fabs(p)))
    return false;
  // The zero's step in the first half turn (at least 0.01 rad, some 11 steps, from a pole).
  double zero = std::atan(-q / p) * 3600.0 / kPi;
  if (zero < 0.0)
    zero += 3600.0;
  const int base = std::clamp(static_cast<int>(zero), 0, 3599);
  const auto wrap = [](int n) { return ((n % kSearchSteps) + kSearchSteps) % kSearchSteps; };
  int steps[2 * (2 * kWindow + 2) + 8];
  int count = 0;
  for (int half : {0, 3600})
    for (int n = base - kWindow; n <= base + 1 + kWindow; ++n)
      steps[count++] = wrap(n + half);
  for (int n : turns.special)
    if (count < static_cast<int>(std::size(steps)))
      steps[count++] = n;
    else
      return false;
  std::sort(steps, steps + count);
  double best = 200000.0, mx = 0.0, my = 0.0;
  int bestStep = 0, last = -1;
  for (int i = 0; i < count; ++i) {
    const int n = steps[i];
    if (n == last)
      continue;
    last = n;
    const auto k = static_cast<std::size_t>(n);
    const double r = mitteAt(a, b, c, &mx, &my, turns.cosA[k], turns.sinA[k]);
    if (r < best) {
      best = r;
      bestStep = n;
    }
  }
  for (int half : {0, 3600})
    for (int n : {base - kWindow - 1, base + 2 + kWindow}) {
      const auto k = static_cast<std::size_t>(wrap(n + half));
      const double t = turns.sinA[k] / turns.cosA[k];
      if (!(std::fabs(p * t + q) - kSlack * size * (1.0 + std::fabs(t)) > best))
        return false;
    }
  *step = bestStep;
  return true;
}

} // namespace

double GetMitte(double a, double b, double c, double *mx, double *my, double alpha) {
  return mitteAt(a, b, c, mx, my, std::cos(alpha), std::sin(alpha));
}

int FindMitte(double a, double b, double c, double *mx, double *my) {
  const SearchTurns &turns = searchTurns();
  int bestStep = 0;
  if (!shortSearch(turns, a, b, c, &bestStep))
    bestStep = fullSearch(turns, a, b, c);
  const auto k = static_cast<std::size_t>(bestStep);
  mitteAt(a, b, c, mx, my, turns.cosA[k], turns.sinA[k]);
  return 1;
}

void calcPhasePhase(double u1, double u2, double u3, double lines[3]) {
  // The three phase directions 120 degrees apart (0, 120, 240 degrees), so that a symmetric
  // star of phase voltage U gives line voltages of U * sqrt(3).
  const double p1x = u1, p1y = 0.0, p2x = -0.5 * u2, p2y = kSin60 * u2, p3x = -0.5 * u3, p3y = -kSin60 * u3;
  lines[0] = std::hypot(p2x - p1x, p2y - p1y);
  lines[1] = std::hypot(p3x - p2x, p3y - p2y);
  lines[2] = std::hypot(p1x - p3x, p1y - p3y);
}

void fDrehung(double angle, double *x, double *y) { turn(std::cos(angle), std::sin(angle), x, y); }

void Drehung(double angle, int *x, int *y) {
  double fx = *x, fy = *y;
  fDrehung(angle, &fx, &fy);
  *x = pix(fx);
  *y = pix(fy);
}

void Pmove(int dx, int dy, PointI *p) {
  p->x += dx;
  p->y += dy;
}

double pAbs(int x, int y) {
  // In double: the squares of far-out pixels do not fit 32 bits.
  const double sum = static_cast<double>(x) * x + static_cast<double>(y) * y;
  return std::sqrt(std::max(4.0, sum));
}

double GetPhi(int x, int y) {
  if (x == 0)
    return y > 0 ? kPi / 2 : -kPi / 2;
  const double g = std::atan(std::fabs(static_cast<double>(y) / x));
  if (x > 0)
    return y >= 0 ? g : -g;
  if (y > 0)
    return kPi - g;
  if (y == 0)
    return kPi;
  return kPi + g;
}

namespace {

constexpr std::size_t kSystemOps = 96;

// Everything the drawing follows from, in pixels: the canvas size, the network form, whether
// there is a reference to scale by, and the tips of the phasors and the middles of the
// triangle's sides on the canvas. Equal geometries give equal drawings.
struct Geometry {
  int width = 0, height = 0, netzform = 0;
  bool scaled = false;
  PointI t[3], ci[3], m12, m23, m31;
  bool operator==(const Geometry &) const = default;
};

// The record gets the fills of its network form (and the line voltages of a star form).
Geometry geometryOf(int width, int height, PhasorSystemRecord &r) {
  Geometry g;
  g.width = width;
  g.height = height;
  g.netzform = r.netzform;
  const int R = std::min(height, width) / 2;
  const bool hasTriangle = r.netzform != 0 && r.netzform != 5;
  fill(r);
  const PointI c{width / 2, height / 2};
  // Without a reference there is no scale: the circle only.
  if (!(r.uNenn > 0.0) || !(r.iNenn > 0.0))
    return g;
  g.scaled = true;
  // Vectors longer than this (far above the reference) are shortened, their direction kept,
  // so every point stays within the canvas extended by its size on each side.
  const double limit = 1.5 * std::min(width, height);
  const double scaleU = (1.0 / r.uNenn) * R * (r.netzform == 2 ? 3.0 : 1.7320508);
  if (hasTriangle && !isTriangleForm(r.netzform)) {
    double lines[3];
    calcPhasePhase(r.u1N, r.u2N, r.u3N, lines);
    r.u12 = lines[0];
    r.u23 = lines[1];
    r.u31 = lines[2];
  }
  double x1 = 0, x2 = 0, h = 0, mx = 0, my = 0;
  if (hasTriangle) {
    GetDreieckXY(r.u12, r.u31, r.u23, &x1, &x2, &h);
    FindMitte(x1, x2, h, &mx, &my);
  }
  const double sx = pix(scaleU * mx), sy = pix(scaleU * my);
  const PointI apex{pix(scaleU * x2), pix(scaleU * h)};
  PointI q[3] = {{pix(scaleU * r.u12), 0}, {0, 0}, apex};
  if (r.linksdrehend)
    std::swap(q[1], q[2]);
  PointI *t = g.t, *ci = g.ci;
  for (int k = 0; k < 3; ++k)
    t[k] = held(q[k].x - sx, q[k].y - sy, limit);
  if (!hasTriangle) {
    t[0] = held(pix(scaleU * r.u1N), 0, limit);
    t[1] = held(pix(-scaleU * r.u2N), 0, limit);
    t[2] = {0, 0};
  }
  const double scaleI = 1.0 / r.iNenn;
  const double current[3] = {r.i1, r.i2, r.i3}, phi[3] = {r.phi1, r.phi2, r.phi3};
  for (int k = 0; k < 3; ++k) {
    const double len = pAbs(t[k].x, t[k].y), f = R * (scaleI * current[k]);
    ci[k] = held(pix(t[k].x / len * f), pix(t[k].y / len * f), limit);
    Drehung(phi[k], &ci[k].x, &ci[k].y);
  }
  // All six points turned by one angle: its cosine and sine worked out once (Drehung's turn).
  const double rot = GetPhi(t[0].x, t[0].y), cosRot = std::cos(rot), sinRot = std::sin(rot);
  const auto turned = [cosRot, sinRot](PointI &p) {
    double x = p.x, y = p.y;
    turn(cosRot, sinRot, &x, &y);
    p = {pix(x), pix(y)};
  };
  for (int k = 0; k < 3; ++k) {
    ci[k].y = -ci[k].y;
    t[k].y = -t[k].y;
    turned(t[k]);
    turned(ci[k]);
  }
  const auto mid = [](PointI a, PointI b) { return PointI{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  g.m12 = mid(t[0], t[1]);
  g.m23 = mid(t[1], t[2]);
  g.m31 = mid(t[2], t[0]);
  for (PointI *p : {&t[0], &t[1], &t[2], &ci[0], &ci[1], &ci[2], &g.m12, &g.m23, &g.m31})
    Pmove(c.x, c.y, p);
  return g;
}

PhasorDrawing drawingOf(const Geometry &g) {
  PhasorDrawing d;
  // Room for a full system's operations at once: grown step by step, the vector moved every
  // operation it held so far, strings and points included, several times a reading.
  d.reserve(kSystemOps);
  const int R = std::min(g.height, g.width) / 2;
  const bool hasTriangle = g.netzform != 0 && g.netzform != 5;
  const PointI c{g.width / 2, g.height / 2};
  add(d, Op::Kind::StartBatch);
  add(d, Op::Kind::Clear);
  add(d, Op::Kind::Background, kPhasorBackground);
  // The circle one pixel inside R: an oval of 2R on a canvas of 2R pixels would put its right
  // and bottom edge on the first pixel outside.
  const int rc = std::max(0, R - 1);
  add(d, Op::Kind::PenColor, kBlack);
  add(d, Op::Kind::PenWidth, 1);
  d.emplace_back(Op::Kind::Oval, 0, framework::OpPoints{{c.x - rc, c.y - rc}, {2 * rc, 2 * rc}});
  if (g.scaled) {
    const PointI *t = g.t, *ci = g.ci;
    if (hasTriangle) {
      add(d, Op::Kind::PenColor, kGreen);
      add(d, Op::Kind::PenWidth, 1);
      add(d, Op::Kind::FillColor, kGreen);
      DrawPfeil(d, t[0], t[1], kHeadLength, kHeadHalfWidth);
      DrawPfeil(d, t[1], t[2], kHeadLength, kHeadHalfWidth);
      DrawPfeil(d, t[2], t[0], kHeadLength, kHeadHalfWidth);
      add(d, Op::Kind::FillColor, kPhasorBackground);
      text(d, "U12", g.m12, VAL_CENTER);
      text(d, "U23", g.m23, VAL_CENTER_LEFT);
      text(d, "U31", g.m31, VAL_BASELINE_LEFT);
    }
    DrawUI(d, c, t[0], c, ci[0], kHeadLength, kHeadHalfWidth, 0);
    if (g.netzform != 0)
      DrawUI(d, c, t[1], c, ci[1], kHeadLength, kHeadHalfWidth, 1);
    if (hasTriangle)
      DrawUI(d, c, t[2], c, ci[2], kHeadLength, kHeadHalfWidth, 2);
  }
  add(d, Op::Kind::FillColor, kPhasorBackground);
  add(d, Op::Kind::DefaultPen);
  add(d, Op::Kind::EndBatch);
  return d;
}

// What each panel's diagram was last drawn from: the canvas, the geometry, and the canvas's
// drawing number after it (which moves with whatever else draws on or clears the canvas).
struct DrawnDiagram {
  int control = 0;
  Geometry geometry;
  unsigned long long canvas = 0;
  bool operator==(const DrawnDiagram &) const = default;
};
visu::AppliedKeys<DrawnDiagram> &drawnDiagrams() {
  static visu::AppliedKeys<DrawnDiagram> drawn;
  return drawn;
}

} // namespace

PhasorDrawing DrawSystemOps(int width, int height, PhasorSystemRecord &r) {
  return drawingOf(geometryOf(width, height, r));
}

void DrawSystem(int panel, int control, PhasorSystemRecord *record) {
  if (!record)
    return;
  int width = 0, height = 0;
  GetCtrlAttribute(panel, control, ATTR_WIDTH, &width);
  GetCtrlAttribute(panel, control, ATTR_HEIGHT, &height);
  // Building the operations costs far more than the geometry: a reading that moves no vector
  // by a pixel on a canvas nothing touched since needs none built. One that does is replayed
  // only when its drawing differs from the one shown.
  const Geometry g = geometryOf(width, height, *record);
  unsigned long long before = 0, after = 0;
  const bool counted = GetCanvasDrawing(panel, control, &before) >= 0;
  if (!counted || drawnDiagrams().take(panel, DrawnDiagram{control, g, before})) {
    if (visu::replayPhasorDrawing(panel, control, drawingOf(g)) < 0 || !counted ||
        GetCanvasDrawing(panel, control, &after) < 0)
      drawnDiagrams().forget(panel);
    else
      drawnDiagrams().take(panel, DrawnDiagram{control, g, after});
  }
  ProcessDrawEvents();
}

} // namespace qxm::kiv
