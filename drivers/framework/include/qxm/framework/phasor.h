#pragma once
// The three-phase phasor diagram of one instantaneous-values sample: the phase voltages as
// a star from the star point, the line voltages as the triangle between their tips, the
// currents from the centre, two reference circles and a label at every vector.
//
// The state is computed from a sample (completing what the connection type does not
// measure), scaled into a canvas of a given size, and turned into a list of canvas drawing
// operations that a canvas control replays. Angles are in degrees; diagram y grows
// downwards on the canvas unless the state is mirrored.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace qxm::framework {

// One sample of the instantaneous-values page (the record the visualisation keeps).
struct VisuSampleRecord {
  std::uint32_t timeStamp;
  float values[55]; // 0 U, 1-3 U1N-U3N, 4-6 U12-U31, 8 I, 9-11 I1-I3, 21 Q, 22-24 Q1-Q3,
                    // 30 PF, 31-33 PF1-PF3, 44-46 angles U1-U2, U2-U3, U3-U1
  float unbalance;
  std::uint8_t connectionType;
  std::uint8_t reserved;
  std::uint16_t flags;  // bit 3: mirror the phasor diagram vertically
  float nominalVoltage; // line voltage
  float nominalCurrent;
};
static_assert(sizeof(VisuSampleRecord) == 240);

struct PointF {
  float x = 0, y = 0;
};
struct PointI {
  int x = 0, y = 0;
  bool operator==(const PointI &) const = default;
};

struct PhaseState {
  std::int32_t connectionType = 0;
  std::int32_t direct = 1;  // 0: mirrored vertically
  std::uint32_t mask = 0;   // bit 0-2 U1N-U3N, 3-5 U12-U31, 6-8 I1-I3
  float nominalVoltage = 0; // phase voltage, radius of the voltage circle
  float nominalCurrent = 0;
  float uln[3] = {};    // U1N, U2N, U3N
  float uAngle[3] = {}; // U1-U2, U2-U3, U3-U1
  float ull[3] = {};    // U12, U23, U31
  float i[3] = {};
  float iAngle[3] = {}; // each current against its phase voltage
  PointF u[3];          // tips of the phase voltages, volts
  PointF star;
  PointF ip[3];                 // tips of the currents, amperes
  float uScale = 0, iScale = 0; // pixels per volt and per ampere
  PointI uPixel[3];
  PointI starPixel;
  PointI iPixel[3];
  PointI centre;
  std::int32_t uRadius = 0, iRadius = 0;
  std::int32_t construction[4] = {}; // centres 1 and 2 of the reconstruction, volts
  PointF foot;                       // foot point of the reconstruction
};

// ---- computing the state ---------------------------------------------------------------------
void phaseCopyMeasData(const VisuSampleRecord &sample, PhaseState &state);
void phaseSetDefault(int connectionType, PhaseState &state);
void phaseGetVisibility(PhaseState &state);
void phaseCalcULL(PhaseState &state);
int phaseIsULLValid(float a, float b, float c);
// Phase voltages from the line voltages and voltage angles; zeros when the line voltages
// form no triangle or an angle is 0 or 180 degrees.
void phaseCalcULN(PhaseState &state);
void phaseCalcI123(PhaseState &state);

// ---- helpers --------------------------------------------------------------------------------
float phaseCalcAbsValue(float x1, float y1, float x2, float y2);
void phaseDrehung(float *x, float *y, float angle);
void calcCrossPoint(float x1, float y1, float x2, float y2, float *x, float *y);
float phaseGetSignFromPhi(float angle);
PointI GetPosition(int x1, int y1, int x2, int y2, float fraction);
void ReOrderPoints(PointI *points, const int *visible, int count);
float GetMaxUValue(const PhaseState &state);

// ---- scaling and drawing --------------------------------------------------------------------
// Scales into a canvas of width x height pixels and fills every pixel field. With nothing
// to scale (all nominal values and magnitudes 0) a scale of 1 is used; a value that is not
// a number lands on the centre.
void phaseScaleValues(int width, int height, PhaseState &state);

// The points of one drawing call, held in the call itself: a diagram is built anew on every
// tick whose readings move a pixel, and no call takes more than three points.
class OpPoints {
public:
  static constexpr std::size_t kMost = 3;
  OpPoints() = default;
  OpPoints(std::initializer_list<PointI> points) {
    if (points.size() > kMost)
      throw std::length_error("a canvas drawing call takes at most three points");
    for (const PointI &p : points)
      points_[count_++] = p;
  }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const PointI &operator[](std::size_t k) const { return points_[k]; }
  const PointI &at(std::size_t k) const {
    if (k >= count_)
      throw std::out_of_range("no such point of a canvas drawing call");
    return points_[k];
  }
  const PointI *begin() const { return points_.data(); }
  const PointI *end() const { return points_.data() + count_; }
  bool operator==(const OpPoints &other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
  std::array<PointI, kMost> points_{};
  std::uint8_t count_ = 0;
};

// One canvas drawing call.
struct CanvasOp {
  enum class Kind : std::uint8_t {
    StartBatch,
    EndBatch,
    Clear,
    CreateFont,
    PenWidth,
    PenColor,
    FillColor,
    Line,
    Polygon,
    Oval,
    Text,
    Background, // the canvas background colour (value)
    DefaultPen  // width 1, black, white fill
  };
  Kind kind;
  int value = 0;        // pen width, colour or font size
  OpPoints points;      // line: 2; polygon: 3 (framed and filled); oval: top-left, size
  std::string text;     // font name (CreateFont) or label (Text)
  std::string typeface; // CreateFont; the font of a text
  int alignment = 4;    // text: which point of its box lies on the point (VAL_CENTER)
};
using PhasorDrawing = std::vector<CanvasOp>;

inline constexpr const char *kPhasorFont = "QxArrow";
inline constexpr const char *kPhasorTypeface = "Monospace";
inline constexpr int kPhasorFontSize = 8;
inline constexpr const char *kPhasorLabels[9] = {"U1N", "U2N", "U3N", "U12", "U23", "U31", "I1", "I2", "I3"};
inline constexpr int kPhasorColors[9] = {0x0000FF, 0x0000FF, 0x0000FF, 0x008000, 0x008000,
                                         0x008000, 0xFF0000, 0xFF0000, 0xFF0000};

// Where the calls of a diagram go, one by one: into a drawing (the list of calls), or straight
// onto a canvas by a caller that has one.
class PhasorSink {
public:
  // A batch begun, the whole canvas cleared and the labels' font (kPhasorFont) created.
  virtual void begin() = 0;
  virtual void pen(int width, int color, int fill) = 0;
  virtual void line(PointI from, PointI to) = 0;
  virtual void polygon(PointI a, PointI b, PointI c) = 0; // framed and filled
  virtual void oval(PointI topLeft, PointI size) = 0;     // framed
  virtual void text(const char *label, PointI at) = 0;    // in kPhasorFont, centred on the point
  virtual void end() = 0;                                 // the batch ended

protected:
  ~PhasorSink() = default;
};

// Scales the state into a canvas of width x height pixels and computes the whole drawing.
PhasorDrawing phaseComputeDrawing(int width, int height, PhaseState &state);
// Everything that drawing follows from once the state is scaled: the canvas size, the mirror,
// which vectors and labels are shown, and the pixels and radii. Equal keys give equal drawings,
// so a reading that moves no vector by a pixel needs no drawing computed. Scales the state as
// phaseComputeDrawing does.
struct PhasorDrawingKey {
  int width = 0, height = 0;
  int mirror = 0;
  std::uint32_t mask = 0;
  std::uint32_t visible = 0; // bit k: vector k is shown and labelled
  PointI centre, star, u[3], i[3];
  std::int32_t uRadius = 0, iRadius = 0;
  bool operator==(const PhasorDrawingKey &) const = default;
};
PhasorDrawingKey phaseDrawingKey(int width, int height, PhaseState &state);
// The drawing of a state that phaseDrawingKey just scaled and keyed, call by call: what
// phaseComputeDrawing gives, without scaling the state again.
void phaseComputeDrawing(const PhasorDrawingKey &key, const PhaseState &state, PhasorSink &into);
// The pieces, appending to a drawing; `height` is needed for mirroring.
void phaseDrawVector(PhasorDrawing &d, int height, int x1, int y1, int x2, int y2, int color, int penWidth,
                     int headLength, int headHalfWidth, int mirror);
void phaseDrawCircle(PhasorDrawing &d, int height, int x, int y, int radius, int color, int mirror);
void phaseDrawText(PhasorDrawing &d, int height, const char *text, int x, int y, int color, int mirror);

#if __has_include("qxm/ui/kinds.h")
// Replays a drawing on a canvas control as one change; 0 or the first negative UI error. An
// operation the canvas would refuse (a line without its two points, a text in no alignment)
// keeps the whole drawing off it.
int phaseReplay(int panel, int canvas, const PhasorDrawing &drawing);
// Scales the state into the canvas control and draws the diagram on it.
int phaseDrawVectors(int panel, int canvas, PhaseState &state);
#endif

} // namespace qxm::framework
