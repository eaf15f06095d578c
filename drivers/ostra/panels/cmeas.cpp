// The measurement page CMEAS: connection type, voltage and current transformers with their
// overrange, averaging and bimetal times, rated frequency and frequency source, and the
// quadrant assignment. Reviewed data for the builder engine; texts are Windows-1252.
#include "qxm/ostra/panels/cmeas.h"

#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/panels/cmeas_parts.h"
#include "qxm/panels/cmeas_pictures.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes the measurement page as one list of 58 controls, followed by their stacking order and
// the tab order. The makers at the top write the attribute lists for texts, numerics and rings by
// hand, while check boxes, frames and pictures go through the shared makers. Position in the list
// matters, because describe() gives the tab positions to the first 22 entries. The numbers are
// start values only; no code here links a rated value to its range end. BuildCMEAS() passes the
// description to the builder.
#define QXM_OSTRA_PANEL CMEAS
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;
namespace {

using namespace builder;
using panels::kQuadrantPictures;
using panels::kTransformerPicture;

using namespace makers::colours;
// Light grey border of the fields in use. Range ends and the dimmed ring take the panel colour
// kFace instead, so that their border does not stand out.
constexpr int kFieldFrame = 0xE0E0E0;
// Serves as the maximum of the float fields, which leaves them without an upper limit.
constexpr double kInf = std::numeric_limits<double>::infinity();
const CallbackRef kCm{"cmCMEAS"};

// Text messages: headings (bold), captions and unit texts; the two run-time texts keep the
// platform font.
using Font = panels::CmeasFace;

// Each with an empty label, its text as the value it shows and its designed size, then sized
// to its text.
ControlSpec text(int *global, const char *name, const char *caption, int top, int left, Font font, int width,
                 int height, bool callback = true) {
  // With callback false the entry stays in the list but holds Omit in place of the function. The
  // unit texts STRMIN, STRPERIOD, PROZENT1 and PROZENT1_2 are made that way.
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, callback ? Value{kCm} : Value{Omit{}}},
                         {ATTR_CTRL_MODE, VAL_INDICATOR}};
  // The face supplies the font attributes as a list of its own, joined in here so that all texts
  // of one kind change together.
  const std::vector<Op> face = panels::cmeasFaceOps(font);
  ops.insert(ops.end(), face.begin(), face.end());
  ops.insert(ops.end(), {{ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
                         {ATTR_DFLT_VALUE, caption},
                         {ATTR_HEIGHT, height},
                         {ATTR_WIDTH, width},
                         {ATTR_SIZE_TO_TEXT, 1}});
  return {global, name, CTRL_TEXT_MSG, "", top, left, std::move(ops)};
}

// Frames of the areas (no callback) and the box around them.
ControlSpec frame(int *global, const char *name, int top, int left, int width, int height, int colour) {
  // The colour is the one thing that varies in look: white for six of the areas and black for
  // DECORATION_4 around the connection type.
  return makers::decoration(CTRL_FRAME_DECORATION, global, name, top, left, width, height, {.frameColour = colour});
}

// Numerics: the rated fields, the shown-only range ends (panel colour, no label) and the two
// overrange percentages; 16-bit integers for the periods and minutes.
enum class Num { Rated, RangeEnd, Percent, Count, Frequency };

// Makes all numeric fields of the page, with kind deciding type, colours, precision and label.
// Value and minimum arrive as double whatever the kind; for Count they are cast to int, which
// would cut off a fraction.
ControlSpec numeric(int *global, const char *name, Num kind, int top, int left, int width, double value, double min) {
  const bool count = kind == Num::Count;
  const bool end = kind == Num::RangeEnd;
  // Limits, step and start value have to match the data type set in the first entry: int values
  // for the 16-bit Count fields, double for the float ones. EFF, for example, passes 8 and 0 and
  // ends up with int 8, minimum 0, maximum 32767, step 1 and precision 0. Rated fields and range
  // ends show three decimals; Percent and Frequency pass Omit and set no precision of their own.
  std::vector<Op> ops = {{ATTR_DATA_TYPE, count ? VAL_SHORT_INTEGER : VAL_FLOAT},
                         {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_FRAME_COLOR, end ? kFace : kFieldFrame},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_FONT, "NIDialog"},
                         {ATTR_LABEL_POINT_SIZE, 10},
                         {ATTR_TEXT_FONT, "NIDialog"},
                         {ATTR_TEXT_POINT_SIZE, 14},
                         {ATTR_TEXT_BGCOLOR, end                    ? kFace
                                             : kind == Num::Percent ? 0xFFBBBB
                                                                    : kWhite},
                         {ATTR_MAX_VALUE, count ? Value{32767} : Value{kInf}},
                         {ATTR_MIN_VALUE, count ? Value{static_cast<int>(min)} : Value{min}},
                         {ATTR_INCR_VALUE, count ? Value{1} : Value{1.0}},
                         {ATTR_PRECISION, count                       ? Value{0}
                                          : kind == Num::Rated || end ? Value{3}
                                                                      : Value{Omit{}}},
                         {ATTR_DFLT_VALUE, count ? Value{static_cast<int>(value)} : Value{value}},
                         {ATTR_SHOW_INCDEC_ARROWS, 0},
                         {ATTR_WIDTH, width}};
  // Only the frequency field shows a label, its unit. The label's place is absolute and written
  // for RATEDFREQ: the field ends at 474 + 70 = 544 and the label starts at 550. Moving the field
  // means changing these numbers too, and a second Frequency field would put its label on the same
  // spot.
  if (kind == Num::Frequency)
    ops.insert(ops.end(), {{ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                           {ATTR_LABEL_WIDTH, 15},
                           {ATTR_LABEL_HEIGHT, 15},
                           {ATTR_LABEL_TOP, 395},
                           {ATTR_LABEL_LEFT, 550},
                           {ATTR_LABEL_VISIBLE, 1}});
  else
    ops.push_back({ATTR_LABEL_VISIBLE, 0});
  // The label text is empty for the other kinds, whose units are separate controls such as ISUNIT
  // or UPUNIT.
  return {global, name, CTRL_NUMERIC, kind == Num::Frequency ? "Hz" : "", top, left, std::move(ops)};
}

// The index is a position in items, not an item's value: NETZFORM passes 6 and so starts on the
// seventh connection type. Index 0 is passed as Omit.
ControlSpec ring(int *global, const char *name, int top, int left, int width, std::vector<ListItem> items,
                 int index = 0, bool dimmed = false) {
  // A dimmed ring differs in more than ATTR_DIMMED: its frame takes the panel colour, and font and
  // size are passed as Omit. FREQ is the only ring made this way.
  std::vector<Op> ops = {{ATTR_DATA_TYPE, VAL_INTEGER},
                         {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_DIMMED, dimmed ? Value{1} : Value{Omit{}}},
                         {ATTR_FRAME_COLOR, dimmed ? kFace : kFieldFrame},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_TEXT_FONT, dimmed ? Value{Omit{}} : Value{"NIDialog"}},
                         {ATTR_TEXT_POINT_SIZE, dimmed ? Value{Omit{}} : Value{12}},
                         {ATTR_TEXT_BGCOLOR, kWhite},
                         {ATTR_DFLT_INDEX, index ? Value{index} : Value{Omit{}}},
                         {ATTR_WIDTH, width},
                         {ATTR_LABEL_VISIBLE, 0}};
  // Both vectors are moved into the spec, since neither is needed here afterwards.
  return {global, name, CTRL_RING, "", top, left, std::move(ops), std::move(items)};
}

// Check boxes: the label 16 right of the box and 1 above it, drawn beside the box (the square
// look), so that the 13-pixel box does not clip it.
ControlSpec check(int *global, const char *name, const char *label, int top, int left, bool hidden = false,
                  bool platformFont = false) {
  // when() yields its value only if the condition holds. Thus hidden sets visible to 0 and
  // otherwise leaves it alone, and platformFont drops font and size but fixes the label height at
  // 15. NORMAL is the one hidden box, DIRECTION the one with the platform font.
  return makers::control(CTRL_SQUARE_CHECK_BOX, global, name, label, top, left,
                         makers::checkBox(kCm, {.visible = makers::when(hidden, 0),
                                                .labelFont = makers::when(!platformFont, "NIDialog"),
                                                .labelPointSize = makers::when(!platformFont, 12),
                                                .labelHeight = makers::when(platformFont, 15),
                                                .labelBackground = VAL_TRANSPARENT,
                                                .labelTop = top - 1,
                                                .labelLeft = left + 16,
                                                .labelVisible = 1}));
}

// The two choices are shown as pictures with empty texts. Each item's value equals the index of
// its picture, so swapping the pictures without the values would change what a stored value shows.
ControlSpec quadrant() {
  return makers::control(CTRL_PICTURE_RING, &CMEAS_QUADRANT, "QUADRANT", "", 361, 630,
                         {.dataType = VAL_INTEGER,
                          .callback = kCm,
                          .mode = VAL_HOT,
                          .frameColour = 0xD4D0C8,
                          .height = 72,
                          .width = 85,
                          .labelVisible = 0},
                         {{"", 0, kQuadrantPictures[0]}, {"", 1, kQuadrantPictures[1]}});
}

// Fills the gap between the primary and the secondary fields: it spans 305 to 471, after the unit
// rings that end at 299 and before the fields at 536. From 90 to 216 it also reaches over both
// transformer frames, so it has to lie in front of them.
ControlSpec picture() {
  return makers::control(CTRL_PICTURE, &CMEAS_PICTURE, "PICTURE", "", 90, 305,
                         {.frameColour = kFace,
                          .height = 126,
                          .width = 166,
                          .labelVisible = 0,
                          .other = {{OP_PICTURE, kTransformerPicture}}});
}

// Three steps in a fixed order: the controls first, then the stacking order that refers to them by
// name, and last the tab order, which reads the names back out of the filled list.
PanelSpec describe() {
  PanelSpec p = untitledPage("CMEAS", 21, 10, 517, 788);
  // The start values agree with one another: 500.0 rated plus 20 percent gives the range end
  // 600.0, and 5.0 plus 20 percent gives 6.0. As these are separate constants, a change to one of
  // them calls for the others. The text of NORMAL is split after \xFC because a hex escape would
  // otherwise take the c that follows as another digit.
  p.controls = {
      ring(&CMEAS_NETZFORM, "NETZFORM", 38, 166, 487, panels::connectionTypeItems(), 6),
      numeric(&CMEAS_UMSEC, "UMSEC", Num::RangeEnd, 123, 536, 80, 600.0, 0.1),
      numeric(&CMEAS_UMPRIM, "UMPRIM", Num::RangeEnd, 123, 166, 80, 600.0, 0.1),
      numeric(&CMEAS_EFF, "EFF", Num::Count, 307, 438, 70, 8, 0),
      numeric(&CMEAS_IB, "IB", Num::Count, 337, 438, 70, 15, 0),
      numeric(&CMEAS_RATEDFREQ, "RATEDFREQ", Num::Frequency, 391, 474, 70, 50.0, 0.1),
      numeric(&CMEAS_URPRIM, "URPRIM", Num::Rated, 98, 166, 80, 500.0, 0.1),
      ring(&CMEAS_UPUNIT, "UPUNIT", 114, 253, 46, {{"V", 0}, {"kV", 1}, {"MV", 2}}),
      numeric(&CMEAS_URSEC, "URSEC", Num::Rated, 98, 536, 80, 500.0, 0.1),
      ring(&CMEAS_SOURCE, "SOURCE", 419, 429, 142, {{"Spannung", 0}, {"Strom", 1}, {"automatisch", 2}}),
      ring(&CMEAS_IPUNIT, "IPUNIT", 177, 253, 46, {{"A", 0}, {"kA", 1}}),
      numeric(&CMEAS_IMSEC, "IMSEC", Num::RangeEnd, 183, 536, 80, 6.0, 0.1),
      numeric(&CMEAS_IRSEC, "IRSEC", Num::Rated, 157, 536, 80, 5.0, 0.1),
      numeric(&CMEAS_IMPRIM, "IMPRIM", Num::RangeEnd, 183, 166, 80, 6.0, 1.0),
      numeric(&CMEAS_IMAX, "IMAX", Num::Percent, 265, 222, 61, 20.0, 0.0),
      numeric(&CMEAS_UMAX, "UMAX", Num::Percent, 241, 221, 61, 20.0, 0.0),
      numeric(&CMEAS_IRPRIM, "IRPRIM", Num::Rated, 157, 166, 80, 5.0, 1.0),
      check(&CMEAS_AUTOSCALE_I, "AUTOSCALE_I", "", 269, 433),
      check(&CMEAS_AUTOSCALE_U, "AUTOSCALE_U", "", 244, 433),
      check(&CMEAS_NORMAL, "NORMAL",
            "Eingangs-Signal mit Unterbr\xFC"
            "chen",
            63, 363, true),
      check(&CMEAS_UNFILT, "UNFILT", "ungefiltert", 423, 43),
      check(&CMEAS_CONSTFREQ, "CONSTFREQ", "feste Eingangsfrequenz f\xFCr Abtastung", 443, 43),
      text(&CMEAS_STRNETZ, "STRNETZ", "Netzform", 39, 36, Font::Heading, 55, 17),
      text(&CMEAS_STRQUADR, "STRQUADR", "Quadranten-Zuordnung", 324, 601, Font::Heading, 135, 17),
      text(&CMEAS_STRT99, "STRT99", "Einstellzeit (99%)", 337, 36, Font::Heading, 98, 17),
      text(&CMEAS_STRFILTER, "STRFILTER", "Mittelungszeit", 307, 36, Font::Heading, 82, 17),
      text(&CMEAS_STRSYSFREQ, "STRSYSFREQ", "Netzfrequenz", 392, 36, Font::Heading, 78, 17),
      text(&CMEAS_STRI, "STRI", "Stromeingang", 157, 36, Font::Heading, 83, 17),
      text(&CMEAS_ISUNIT, "ISUNIT", "[A]", 174, 621, Font::Unit, 16, 17),
      text(&CMEAS_USUNIT, "USUNIT", "[V]", 111, 621, Font::Unit, 16, 17),
      text(&CMEAS_MAX1_2, "MAX1_2", "max.", 181, 117, Font::Caption, 29, 17),
      text(&CMEAS_LL, "LL", "L - L", 123, 36, Font::Heading, 27, 17),
      text(&CMEAS_MAX1, "MAX1", "max.", 123, 114, Font::Caption, 29, 17),
      ring(&CMEAS_FREQ, "FREQ", 456, 429, 142, {{"45 ... 65 Hz", 0}, {"10 ... 70 Hz", 1}}, 0, true),
      text(&CMEAS_STRU, "STRU", "Spannungseingang", 98, 36, Font::Heading, 112, 17),
      frame(&CMEAS_DECORATION_30, "DECORATION_30", 298, 31, 554, 81, kWhite),
      frame(&CMEAS_DECORATION_29, "DECORATION_29", 298, 591, 169, 192, kWhite),
      frame(&CMEAS_DECORATION_28, "DECORATION_28", 383, 31, 554, 107, kWhite),
      frame(&CMEAS_DECORATION_27, "DECORATION_27", 222, 30, 730, 73, kWhite),
      frame(&CMEAS_DECORATION_26, "DECORATION_26", 155, 31, 730, 55, kWhite),
      frame(&CMEAS_DECORATION_4, "DECORATION_4", 31, 30, 730, 59, 0x000000),
      frame(&CMEAS_DECORATION_2, "DECORATION_2", 96, 30, 730, 55, kWhite),
      makers::decoration(CTRL_BOX_DECORATION, &CMEAS_DECORATION_5, "DECORATION_5", 12, 8, 768, 493,
                         {.callback = kCm, .frameColour = kFace}),
      text(&CMEAS_STRFREQINP, "STRFREQINP", "Frequenzmessung via", 421, 280, Font::Caption, 125, 17),
      text(&CMEAS_STRIB, "STRIB", "Bimetallstrom IB", 340, 300, Font::Caption, 94, 17),
      text(&CMEAS_STREFF, "STREFF", "Efffektivwerte", 310, 300, Font::Caption, 74, 17),
      text(&CMEAS_STRIMAX, "STRIMAX", "Strom", 265, 36, Font::Heading, 38, 17),
      text(&CMEAS_STRMIN, "STRMIN", "Min", 342, 522, Font::Unit, 24, 17, false),
      text(&CMEAS_STRPERIOD, "STRPERIOD", "Perioden", 312, 522, Font::Unit, 53, 17, false),
      text(&CMEAS_PROZENT1_2, "PROZENT1_2", "%", 268, 299, Font::Unit, 14, 17, false),
      picture(),
      text(&CMEAS_STRUMAX, "STRUMAX", "Spannung", 241, 36, Font::Heading, 60, 17),
      text(&CMEAS_STRAUTOSCALE, "STRAUTOSCALE", "Autoskalierung", 221, 416, Font::Heading, 89, 17),
      // Three pixels under the top line of its frame, which lies in front of it: on the line, the
      // line hid the umlaut's dots.
      text(&CMEAS_STROVER, "STROVER", "Uebersteuerung", 224, 216, Font::Heading, 95, 17),
      text(&CMEAS_PROZENT1, "PROZENT1", "%", 244, 298, Font::Unit, 14, 17, false),
      quadrant(),
      check(&CMEAS_DIRECTION, "DIRECTION", "rechtsdrehend", 64, 169, false, true),
      text(&CMEAS_STRDIRECTION, "STRDIRECTION", "mathematisch", 443, 639, Font::Platform, 68, 15),
  };
  // Listed from front to back, with all 58 controls named. PICTURE comes before the transformer
  // frames it overlaps, and DECORATION_5, the box around the whole page, comes last so that it
  // covers nothing. A new control has to be entered ahead of that box.
  p.zOrder = inOrder({"STRT99",
                      "AUTOSCALE_I",
                      "AUTOSCALE_U",
                      "STRAUTOSCALE",
                      "STRDIRECTION",
                      "FREQ",
                      "EFF",
                      "RATEDFREQ",
                      "DIRECTION",
                      "UNFILT",
                      "LL",
                      "NORMAL",
                      "IB",
                      "STRMIN",
                      "STRPERIOD",
                      "STRIB",
                      "STREFF",
                      "STRFILTER",
                      "DECORATION_30",
                      "DECORATION_29",
                      "STRQUADR",
                      "STRFREQINP",
                      "SOURCE",
                      "STRSYSFREQ",
                      "CONSTFREQ",
                      "QUADRANT",
                      "DECORATION_28",
                      "DECORATION_27",
                      "STRIMAX",
                      "IMAX",
                      "PROZENT1_2",
                      "STRUMAX",
                      "MAX1_2",
                      "IMSEC",
                      "IMPRIM",
                      "UMSEC",
                      "MAX1",
                      "UMPRIM",
                      "UMAX",
                      "PROZENT1",
                      "STROVER",
                      "PICTURE",
                      "DECORATION_4",
                      "DECORATION_26",
                      "DECORATION_2",
                      "IRSEC",
                      "IPUNIT",
                      "UPUNIT",
                      "STRI",
                      "ISUNIT",
                      "IRPRIM",
                      "STRU",
                      "NETZFORM",
                      "USUNIT",
                      "URSEC",
                      "URPRIM",
                      "STRNETZ",
                      "DECORATION_5"});
  // The first 22 controls take the tab positions in their creation order.
  for (int i = 0; i < 22; ++i)
    p.tabOrder.push_back({p.controls[static_cast<std::size_t>(i)].name, i});
  // The tab order now holds positions 0 for NETZFORM to 21 for CONSTFREQ. A control inserted among
  // the first 22 shifts those behind it and pushes the last one out. FREQ, QUADRANT and DIRECTION
  // stand later in the list and get no position here.
  return p;
}

} // namespace

// Returns a reference, so callers share one description and cannot change it through this
// function.
const PanelSpec &cmeasPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

// Stands outside the namespace, so callers reach it by its plain name. The parent and the
// builder's result pass through untouched.
int BuildCMEAS(int parent) { return qxm::ostra::makers::build(qxm::ostra::cmeasPanel(), parent); }
