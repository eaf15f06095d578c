#pragma once
// The phasor diagram of the Kiv measured-values page: the reference circle, the triangle of
// the line voltages, and per phase the voltage phasor from the star point (found from the
// line voltages by a search over the orientation of a three-way star) and the current phasor
// along it, turned by its angle. The drawing is computed as a list of canvas operations
// (UI-free) and replayed on the canvas in one batch.
#include <qxm/framework/phasor.h>

namespace qxm::kiv {

struct PhasorSystemRecord {
  int netzform = 0;
  int linksdrehend = 0; // 1: counter-clockwise rotating field
  double uNenn = 0, iNenn = 0;
  double u1N = 0, u2N = 0, u3N = 0;
  double u12 = 0, u23 = 0, u31 = 0;
  double i1 = 0, i2 = 0, i3 = 0;
  double phi1 = 0, phi2 = 0, phi3 = 0; // radians, positive: leading (counter-clockwise)
};

using framework::PhasorDrawing;
using framework::PointI;

inline constexpr int kPhasorBackground = 0xECE9D8;
inline constexpr const char *kPhasorTextFont = "NIAppMetaFont";

// The whole diagram for a canvas of width x height pixels; the record gets the fills of its
// network form. A reference voltage or current of 0, below or not a number draws the circle
// only; the circle lies inside the canvas, and every pixel stays within the canvas extended by
// its own size on each side.
PhasorDrawing DrawSystemOps(int width, int height, PhasorSystemRecord &record);
// Computes the drawing for the canvas control and replays it (then processes draw events).
void DrawSystem(int panel, int control, PhasorSystemRecord *record);

// ---- the pieces ----
void DrawPfeil(PhasorDrawing &d, PointI from, PointI to, int headLength, int headHalfWidth);
// The voltage and current arrows of line index (0-2), each labelled at its tip (a zero-length
// arrow is not drawn, its label still stands at the tip).
void DrawUI(PhasorDrawing &d, PointI uFrom, PointI uTo, PointI iFrom, PointI iTo, int headLength, int headHalfWidth,
            int index);
// Apex of the triangle with sides s0 (base from (0,0) to (s0,0)), s1 and s2.
void GetDreieckXY(double s0, double s1, double s2, double *x1, double *x2, double *height);
// The star point for one orientation alpha and how far that star misses the corners.
double GetMitte(double a, double b, double c, double *mx, double *my, double alpha);
int FindMitte(double a, double b, double c, double *mx, double *my);
void calcPhasePhase(double u1, double u2, double u3, double lines[3]);
void fDrehung(double angle, double *x, double *y);
void Drehung(double angle, int *x, int *y);
void Pmove(int dx, int dy, PointI *p);
double pAbs(int x, int y);
double GetPhi(int x, int y);

} // namespace qxm::kiv
