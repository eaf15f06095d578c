#pragma once
// The connection label of a Sorn transducer and its LED strip, drawn from their texts onto a
// drawing surface of the UI layer: the geometry in millimetres, its scale to a target's pixels,
// the preview rendered into a pixel buffer, and one printed page through the print dialog.
// The drawing takes the texts and flags only (no device record).
#include <qxm/ui/ui.h>

#include <memory>
#include <string>

namespace qxm::sorn {

inline constexpr int kLabelLines = 8;     // the input row, rows A-F, the Modbus line
inline constexpr int kLabelRows = 7;      // the rows with a symbol
inline constexpr int kLedLines = 3;       // LED A, LED B, the description
inline constexpr int kLabelLineSize = 50; // a line of at most 49 characters and its terminator
inline constexpr int kLabelModbusLine = 7;
inline constexpr int kLabelFlagRs485 = 0x01;

struct LabelTexts {
  char line[kLabelLines][kLabelLineSize];
};
struct LedTexts {
  char line[kLedLines][kLabelLineSize];
};
// Per row: 0 the input symbol, any other value the output symbol.
struct LabelDirections {
  int row[kLabelRows];
};
using LabelFlags = int; // kLabelFlagRs485: the bus texts are drawn

// The module's state, one for the whole driver: lengths in mm, scales in pixels per mm.
struct LabelGeometry {
  double xScale = 2.0;
  double yScale = 2.0;
  double Radius = 1.2;
  double ArrowLen = 1.2;
  double ArrowWidth = 1.0;
  double RowWidth = 5.0;
  double LedRowWidth = 4.0;
  double LeftMargin = 3.0;
  double LabelWidth = 64.7;
  double LabelHeight = 43.7;
  double LedWidth = 41.7;
  double LedHeight = 15.0;
  double LedGap = 5.0;
  double MarkerLength = 5.0;
  double HorizontalPrintOffset = 20.0;
  double VerticalPrintOffset = 20.0;
  double FontFactor = 1.0;
};
inline constexpr int kLabelBlack = 0x010101; // every pen and the filled arrow heads
inline constexpr int kLabelWhite = 0xFFFFFF;

const LabelGeometry &gdiGeometry();
// Back to the values at load (tests).
void gdiResetGeometry();

double gdiGetMaxWidth();  // 74.7 mm
double gdiGetMaxHeight(); // 73.7 mm
double gdiGetMarkerLength();
// Preview pixels of a length: 2 x trunc(mm x 10 / 4).
int gdiGetDefaultPixels(double mm);
// The offsets of the label's corner from the printable area's corner; the drawing's origin
// lies one crop-mark length further in.
void gdiSetPaperOffset(double horizontal, double vertical);
void gdiSetFontSize(double percent);
// The smallest font size the page offers, in percent; the drawing reduces a font that does not
// fit no further.
inline constexpr double kLabelLeastFontPercent = 50;
// The font size the last drawing used, in percent: the one set, or the largest whole
// percentage below it at which every text lies within its part's crop marks, clear of the
// separators, of the bus symbol and of the other texts (at the least size what still does
// not fit is cut).
double gdiGetDrawnFontSize();

// The scale of a target: width / 74 and height / 73 pixels per mm.
void CalculatePointScale(int height, int width);
double gdiGetPointScale();
double gdiGetPenWidth();
// The font height of the size set (not reduced) at the current scale.
int gdiCalcFontHeight();
// One arrow at the current scale from (x1, y1) to its tip (x2, y2): the shaft, then style 0 a
// filled head, 1 an open head, any other the shaft alone; start and tip on one point give no
// head. The first failing call's code, else 0.
int gdiDrawArrow(int surface, int x1, int y1, int x2, int y2, int style);

struct PixelBufferFree {
  void operator()(unsigned char *p) const;
};
using PixelBuffer = std::unique_ptr<unsigned char[], PixelBufferFree>;

// The preview: label and strip at the scale of width x height on a white bitmap of
// bitmapWidth x bitmapHeight pixels with a thin black frame, rows top-down, three bytes
// (R, G, B) a pixel. Null when the image cannot be had (no surface, a failed drawing call,
// no memory).
PixelBuffer gdiPaintBuffer(int width, int height, int bitmapWidth, int bitmapHeight, LabelFlags flags,
                           const LabelTexts &texts, const LedTexts &ledTexts, const LabelDirections &directions);

// The print dialog owned by ownerPanel (0: none); on Print one page, the document (and the
// PDF it is written to) named `documentName`.
// PrintOnePage's result: 1 printed, 0 cancelled, negative on failure (a drawing call that
// fails ends the page with its code and nothing is printed).
int gdiGetPrintDialog(int ownerPanel, const std::string &documentName, LabelFlags flags, const LabelTexts &texts,
                      const LedTexts &ledTexts, const LabelDirections &directions);
// The page's drawing (the callback of PrintOnePage): callbackData is a LabelPage.
struct LabelPage {
  LabelFlags flags;
  const LabelTexts *texts;
  const LedTexts *ledTexts;
  const LabelDirections *directions;
};
int gdiPrintDocument(int surface, const PrintPageInfo *page, void *callbackData);

} // namespace qxm::sorn
