// The measurement page CMEAS of a Sorn device: connection type and direction, the voltage
// and current transformers with their range ends, overrange and autoscaling, RMS averaging
// and the bimetal settling time, the quadrant assignment, the rated frequency and how it is
// measured. Reviewed data for the builder engine on the Sorn page frame; texts are
// Windows-1252.
#include "qxm/sorn/panels/cmeas.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cmeas_parts.h"
#include "qxm/panels/cmeas_pictures.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

#include <limits>

namespace qxm::sorn {

// Describes the measurement page through a set of small makers, one for each kind of control,
// which expand a few arguments into the full attribute list. The describe function lists the
// controls, then gives the drawing order by name and the tab order by position in the list, so the
// start of that list has a meaning beyond creation. BuildCMEAS passes the finished spec to the
// builder engine. The two images of the averaging ring are assembled here from shared text blocks;
// the other pictures come from elsewhere.
#define QXM_SORN_CMEAS_DEFINE(n) int CMEAS_##n = 0;
// One int for each control name, starting at 0. The makers below take the address of such an int
// as their first argument and store it in the spec.
QXM_SORN_CMEAS_CONTROLS(QXM_SORN_CMEAS_DEFINE)
#undef QXM_SORN_CMEAS_DEFINE

namespace {

using namespace builder;

using makers::kFace;
using makers::kField;
using makers::kTransparent;
using makers::kWhite;
// Serves as the upper limit of the floating-point fields. They have range checking switched on, so
// with this value just the lower limit restrains the input.
constexpr double kInf = std::numeric_limits<double>::infinity();
const Op kCb{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cmCMEAS"}};
// Names the callback attribute but gives it no value, so a maker can put either this or kCb in the
// same place of its list.
const Op kNoCb{ATTR_CALLBACK_FUNCTION_POINTER, Omit{}};
// Text messages and the connection-type ring align their text one way, the numerics and the
// other rings another.
constexpr int kTextAlign = 0;
// Used by the numerics and, as the base setting, by the rings; the connection-type ring passes
// kTextAlign to replace it.
constexpr int kValueAlign = 2;

// Text messages: headings (NIApp bold), captions (NIAppMetaFont) and unit texts (NIDialog),
// 17 high (15 for units and small captions), sized to their text; one keeps the platform font.
using Font = panels::CmeasFace;

ControlSpec text(int *g, const char *name, const char *caption, int top, int left, int width, int height, Font font,
                 bool callback = true) {
  // The last argument is false for the texts "Min", "Perioden" and the two percent signs. The
  // units "[A]" and "[V]" use the same font but keep the callback, so the font does not decide it.
  return makers::text(g, name, caption, top, left, width, height, {callback ? kCb : kNoCb, panels::cmeasFaceOps(font)});
}

// The seven group frames (no callback) and the background box behind them.
ControlSpec frame(int *g, const char *name, int top, int left, int width, int height, int colour) {
  // The colour is that of the frame. One call passes black and the others white.
  return makers::frame(g, name, CTRL_FRAME_DECORATION, top, left, width, height, kNoCb, colour);
}

// Numerics: the editable ratings, the shown-only range ends in the panel colour, the two
// overrange percentages, the rated frequency with its "Hz" and the minutes as a 16-bit integer.
enum class Num { Rating, RangeEnd, Percent, Frequency, Minutes };

// The kind selects type, colours, limits and precision; value and min arrive as double for every
// kind. The defaults used on this page agree with each other: a rating of 500.0 and 20.0 percent
// give the range end 600.0, and 5.0 gives 6.0. Whoever changes one of them should change the
// others too.
ControlSpec numeric(int *g, const char *name, Num kind, int top, int left, int width, double value, double min) {
  const bool end = kind == Num::RangeEnd;
  const bool minutes = kind == Num::Minutes;
  // The shown-only fields use the panel colour for frame, label and text background, so they do
  // not look like input fields.
  const int ground = end ? kFace : kField;
  std::vector<Op> ops = {kCb,
                         {ATTR_DATA_TYPE, minutes ? VAL_SHORT_INTEGER : VAL_FLOAT},
                         {ATTR_FRAME_COLOR, ground},
                         {ATTR_CTRL_MODE, end ? VAL_INDICATOR : VAL_HOT},
                         {ATTR_LABEL_FONT, "NIDialog"},
                         {ATTR_LABEL_POINT_SIZE, 10}};
  // The frequency field is the one with a visible label text, "Hz", so it needs the wider label
  // and a transparent ground. The others keep an empty label 9 wide.
  if (kind == Num::Frequency)
    ops.insert(ops.end(), {{ATTR_LABEL_WIDTH, 16}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, kTransparent}});
  else
    ops.insert(ops.end(), {{ATTR_LABEL_WIDTH, 9}, {ATTR_LABEL_HEIGHT, 15}, {ATTR_LABEL_BGCOLOR, ground}});
  // The minutes are a 16-bit integer, so their limits, step and default must be int values: 32767
  // is the largest such number, and infinity has no integer form. The other kinds pass doubles.
  // The precision is 0 for minutes and 3 for ratings and range ends, and is left out for
  // percentages and the frequency.
  ops.insert(ops.end(), {{ATTR_TEXT_FONT, "NIDialog"},
                         {ATTR_TEXT_POINT_SIZE, 14},
                         {ATTR_TEXT_BOLD, 0},
                         {ATTR_TEXT_BGCOLOR, end                    ? kFace
                                             : kind == Num::Percent ? 0xFFBBBB
                                                                    : kWhite},
                         {ATTR_MAX_VALUE, minutes ? Value{32767} : Value{kInf}},
                         {ATTR_MIN_VALUE, minutes ? Value{static_cast<int>(min)} : Value{min}},
                         {ATTR_INCR_VALUE, minutes ? Value{1} : Value{1.0}},
                         {ATTR_FORMAT, minutes ? Value{Omit{}} : Value{VAL_FLOAT_FORMAT_PLAIN}},
                         {ATTR_PRECISION, minutes                      ? Value{0}
                                          : kind == Num::Rating || end ? Value{3}
                                                                       : Value{Omit{}}},
                         {ATTR_CHECK_RANGE, 1},
                         {ATTR_DFLT_VALUE, minutes ? Value{static_cast<int>(value)} : Value{value}},
                         {ATTR_SHOW_INCDEC_ARROWS, 0},
                         {ATTR_WIDTH, width}});
  // Fixed positions that fit just the one frequency field at 391 and 408: its width of 70 ends at
  // 478, and the label starts 6 further right and 4 lower. Moving the field means moving these
  // numbers.
  if (kind == Num::Frequency)
    ops.insert(ops.end(), {{ATTR_LABEL_TOP, 395}, {ATTR_LABEL_LEFT, 484}});
  ops.insert(ops.end(), {{ATTR_LABEL_VISIBLE, 1}, {ATTR_TEXT_JUSTIFY, kValueAlign}});
  return {g, name, CTRL_NUMERIC, kind == Num::Frequency ? "Hz" : "", top, left, std::move(ops)};
}

ControlSpec ring(int *g, const char *name, int style, int top, int left, int width, std::vector<ListItem> items,
                 const std::vector<Op> &more = {}) {
  // The base list goes first and the caller's list second, and callers repeat attributes of the
  // base to change them. NETZFORM gives its own ATTR_TEXT_JUSTIFY, for example, and EFF a 16-bit
  // data type and Omit for the text font. EFF also passes no items, so its ring is described
  // empty.
  return {g,
          name,
          style,
          "",
          top,
          left,
          joinOps({kCb,
                   {ATTR_DATA_TYPE, VAL_INTEGER},
                   {ATTR_FRAME_COLOR, kField},
                   {ATTR_CTRL_MODE, VAL_HOT},
                   {ATTR_LABEL_WIDTH, 9},
                   {ATTR_LABEL_HEIGHT, 15},
                   {ATTR_LABEL_BGCOLOR, kWhite},
                   {ATTR_TEXT_FONT, "NIDialog"},
                   {ATTR_TEXT_POINT_SIZE, 12},
                   {ATTR_TEXT_BOLD, 0},
                   {ATTR_TEXT_BGCOLOR, kWhite},
                   {ATTR_WIDTH, width},
                   {ATTR_LABEL_VISIBLE, 1},
                   {ATTR_TEXT_JUSTIFY, kValueAlign}},
                  more),
          std::move(items)};
}

// Check boxes: the label 16 right of the box and 1 above it, as wide as its text.
ControlSpec check(int *g, const char *name, const char *label, int top, int left, int labelWidth,
                  bool platformFont = false) {
  std::vector<Op> ops = {kCb, {ATTR_CTRL_MODE, VAL_HOT}};
  // With platformFont the three font attributes are not in the list at all. DIRECTION is the check
  // box that asks for this.
  if (!platformFont)
    ops.insert(ops.end(), {{ATTR_LABEL_FONT, "NIDialog"}, {ATTR_LABEL_POINT_SIZE, 12}, {ATTR_LABEL_BOLD, 0}});
  // The label position is computed from the box, so a box at 423 and 43 has its label at 422 and
  // 59. The boxes without a label text still get a label, 9 wide.
  ops.insert(ops.end(), {{ATTR_LABEL_WIDTH, labelWidth},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_LABEL_BGCOLOR, kTransparent},
                         {ATTR_DFLT_VALUE, 0},
                         {ATTR_ON_COLOR, kWhite},
                         {ATTR_OFF_COLOR, kWhite},
                         {ATTR_HEIGHT, 13},
                         {ATTR_WIDTH, 13},
                         {ATTR_LABEL_TOP, top - 1},
                         {ATTR_LABEL_LEFT, left + 16},
                         {ATTR_LABEL_VISIBLE, 1}});
  return {g, name, CTRL_SQUARE_CHECK_BOX, label, top, left, std::move(ops)};
}

// The picture rings: two items of values 0 and 1, each with its image.
ControlSpec pictureRing(int *g, const char *name, int style, int top, int left, int width, int height,
                        const char *const pictures[2], std::vector<Op> look) {
  // The look comes between the data type and the common part. It has to bring the callback entry,
  // since this maker adds none: QUADRANT passes kCb and MEANTIME passes kNoCb. It also carries the
  // colours.
  std::vector<Op> ops = {{ATTR_DATA_TYPE, VAL_INTEGER}};
  ops.insert(ops.end(), look.begin(), look.end());
  ops.insert(ops.end(), {{ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_WIDTH, 9},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_TOP, top},
                         {ATTR_LEFT, left},
                         {ATTR_HEIGHT, height},
                         {ATTR_WIDTH, width},
                         {ATTR_LABEL_VISIBLE, 1}});
  // The item texts are empty, so the image alone tells the two choices apart. The value equals the
  // index into pictures, which therefore must hold two entries; as a parameter the array is a mere
  // pointer and its size is not checked.
  return {g, name, style, "", top, left, std::move(ops), {{"", 0, pictures[0]}, {"", 1, pictures[1]}}};
}

ControlSpec picture() {
  // The position 90 and 305 stands twice, here as a member of the spec and below as ATTR_TOP and
  // ATTR_LEFT. Both must be changed together.
  return {&CMEAS_PICTURE,
          "PICTURE",
          CTRL_PICTURE,
          "",
          90,
          305,
          {kNoCb,
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, 0x99CCCC},
           {ATTR_TOP, 90},
           {ATTR_LEFT, 305},
           {ATTR_HEIGHT, 126},
           {ATTR_WIDTH, 166},
           {ATTR_LABEL_VISIBLE, 1},
           {OP_PICTURE, panels::kTransformerPicture}}};
}

// clang-format off
// The averaging ring's images: a half period of the wave shaded ("1/2") and the whole period
// ("1/2,1"). The two share the shaded half above the axis, the axis and the last rows.
#define QXM_MEANTIME_UPPER \
    "\"50 35 4 1\"\n" \
    "\"a c None\"\n" \
    "\". c #404040\"\n" \
    "\"l c #0050C0\"\n" \
    "\"s c #A8C8F0\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaaalllllaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaallssslllaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaallssssssllaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaallssssssssllaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaallssssssssssllaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaallsssssssssssslaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aallsssssssssssssllaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aalsssssssssssssssllaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.allsssssssssssssssslaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.llsssssssssssssssssllaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.lsssssssssssssssssssllaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaall....................l....................laaa\"\n"
// The header of the upper part promises 50 columns, 35 rows, 4 colours and 1 character for each
// pixel. The rows add up as 18 in the upper part, 10 in each image and 7 here. A row added or
// removed in one part must be balanced in another or entered in the header, or the image no longer
// matches its own size.
#define QXM_MEANTIME_FOOT \
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaalllllaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n" \
    "\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\"\n"
// The ten rows of its own draw the lower half wave as an outline: between the two edges stands
// "a", the transparent colour, so just the half above the axis is shaded.
const char *const kMeanTimeHalf =
    QXM_MEANTIME_UPPER
    "\"aaa.aaaaaaaaaaaaaaaaaaaaallaaaaaaaaaaaaaaaaaaalaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaallaaaaaaaaaaaaaaaaallaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaalaaaaaaaaaaaaaaaallaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaallaaaaaaaaaaaaaaalaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaallaaaaaaaaaaaaallaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaalaaaaaaaaaaaallaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaallaaaaaaaaaallaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaallaaaaaaaallaaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaallaaaaaallaaaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaalllaaallaaaaaaaaaa\"\n"
    QXM_MEANTIME_FOOT;
// Same outline as in the half image, but the space between the edges is filled with "s", the
// shading colour. Adjacent literals are joined by the compiler, so each image is one long string,
// and a missing "\n" would run two rows together.
const char *const kMeanTimeFull =
    QXM_MEANTIME_UPPER
    "\"aaa.aaaaaaaaaaaaaaaaaaaaallssssssssssssssssssslaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaallsssssssssssssssssllaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaalssssssssssssssssllaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaallssssssssssssssslaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaallsssssssssssssllaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaalssssssssssssllaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaallssssssssssllaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaallssssssssllaaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaallssssssllaaaaaaaaa\"\n"
    "\"aaa.aaaaaaaaaaaaaaaaaaaaaaaaaaaalllsssllaaaaaaaaaa\"\n"
    QXM_MEANTIME_FOOT;
#undef QXM_MEANTIME_FOOT
#undef QXM_MEANTIME_UPPER
// clang-format on

PanelSpec describe() {
  // The members are filled by position: name, frame, an empty text, then the four numbers of the
  // panel and its empty lists. The lists are filled below by name.
  PanelSpec p{"CMEAS", &sornPageFrame(), "", 3, 10, 535, 788, {}, {}, {}, {}};
  // Frame colour, title colour, frame style and frame thickness carry When::Child; the other
  // entries stand without a condition.
  p.head = {{ATTR_CONSTANT_NAME, "CMEAS"},      {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace},     {ATTR_BACKCOLOR, kFace},
            {ATTR_TITLEBAR_VISIBLE, 0},         {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
            {ATTR_FRAME_STYLE, 4, When::Child}, {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
            {ATTR_MIN_WIDTH_FOR_SCALING, 0},    {ATTR_FRAME_THICKNESS, 0, When::Child}};
  // The first twenty entries, NETZFORM to CONSTFREQ, are more than a list: the loop at the end
  // gives them the tab positions 0 to 19 by their index. A control inserted among them shifts the
  // later ones and pushes CONSTFREQ out of the tab order. New texts and frames belong after them.
  // QUADRANT, DIRECTION, EFF and MEANTIME stand further down and get no tab position here.
  p.controls = {
      ring(&CMEAS_NETZFORM, "NETZFORM", CTRL_RING, 38, 126, 487, panels::connectionTypeItems(),
           {{ATTR_LABEL_FONT, "NIApp"},
            {ATTR_LABEL_POINT_SIZE, 12},
            {ATTR_LABEL_BOLD, 1},
            {ATTR_LABEL_WIDTH, 9},
            {ATTR_LABEL_HEIGHT, 17},
            {ATTR_LABEL_BGCOLOR, kField},
            {ATTR_DFLT_INDEX, 6},
            {ATTR_TEXT_JUSTIFY, kTextAlign}}),
      numeric(&CMEAS_UMSEC, "UMSEC", Num::RangeEnd, 123, 536, 80, 600.0, 0.1),
      numeric(&CMEAS_UMPRIM, "UMPRIM", Num::RangeEnd, 123, 166, 80, 600.0, 0.1),
      numeric(&CMEAS_IB, "IB", Num::Minutes, 337, 408, 70, 15, 0),
      numeric(&CMEAS_RATEDFREQ, "RATEDFREQ", Num::Frequency, 391, 408, 70, 50.0, 0.1),
      numeric(&CMEAS_URPRIM, "URPRIM", Num::Rating, 98, 166, 80, 500.0, 0.1),
      ring(&CMEAS_UPUNIT, "UPUNIT", CTRL_RING, 114, 253, 46, {{"V", 0}, {"kV", 1}, {"MV", 2}}),
      numeric(&CMEAS_URSEC, "URSEC", Num::Rating, 98, 536, 80, 500.0, 0.1),
      ring(&CMEAS_SOURCE, "SOURCE", CTRL_RING_LS, 419, 408, 142, {{"Spannung", 0}, {"Strom", 1}, {"automatisch", 2}}),
      ring(&CMEAS_IPUNIT, "IPUNIT", CTRL_RING, 177, 253, 46, {{"A", 0}, {"kA", 1}}),
      numeric(&CMEAS_IMSEC, "IMSEC", Num::RangeEnd, 183, 536, 80, 6.0, 0.1),
      numeric(&CMEAS_IRSEC, "IRSEC", Num::Rating, 157, 536, 80, 5.0, 0.1),
      // A lower bound of 1 A would show a smaller primary range end as 1.000: 0.1 as its neighbours.
      numeric(&CMEAS_IMPRIM, "IMPRIM", Num::RangeEnd, 183, 166, 80, 6.0, 0.1),
      numeric(&CMEAS_IMAX, "IMAX", Num::Percent, 265, 222, 61, 20.0, 0.0),
      numeric(&CMEAS_UMAX, "UMAX", Num::Percent, 241, 221, 61, 20.0, 0.0),
      numeric(&CMEAS_IRPRIM, "IRPRIM", Num::Rating, 157, 166, 80, 5.0, 0.1),
      check(&CMEAS_AUTOSCALE_I, "AUTOSCALE_I", "", 269, 433, 9),
      check(&CMEAS_AUTOSCALE_U, "AUTOSCALE_U", "", 244, 433, 9),
      check(&CMEAS_UNFILT, "UNFILT", "ungefiltert", 423, 43, 49),
      check(&CMEAS_CONSTFREQ, "CONSTFREQ", "feste Eingangsfrequenz f\xFCr Abtastung", 443, 43, 180),
      text(&CMEAS_STRNETZ, "STRNETZ", "Netzform", 39, 36, 55, 17, Font::Heading),
      text(&CMEAS_STRQUADR, "STRQUADR", "Quadranten-Zuordnung", 324, 601, 135, 17, Font::Heading),
      text(&CMEAS_STRT99, "STRT99", "Einstellzeit (99%)", 337, 36, 98, 17, Font::Heading),
      text(&CMEAS_STRFILTER, "STRFILTER", "Mittelungszeit", 307, 36, 82, 17, Font::Heading),
      text(&CMEAS_STRSYSFREQ, "STRSYSFREQ", "Netzfrequenz", 392, 36, 78, 17, Font::Heading),
      text(&CMEAS_STRI, "STRI", "Stromeingang", 157, 36, 83, 17, Font::Heading),
      text(&CMEAS_ISUNIT, "ISUNIT", "[A]", 174, 621, 16, 15, Font::Unit),
      text(&CMEAS_USUNIT, "USUNIT", "[V]", 111, 621, 16, 15, Font::Unit),
      text(&CMEAS_MAX1_2, "MAX1_2", "max.", 181, 117, 29, 17, Font::Caption),
      text(&CMEAS_LL, "LL", "L - L", 123, 36, 27, 17, Font::Heading),
      text(&CMEAS_MAX1, "MAX1", "max.", 123, 114, 29, 17, Font::Caption),
      text(&CMEAS_STRU, "STRU", "Spannungseingang", 98, 36, 112, 17, Font::Heading),
      frame(&CMEAS_DECORATION_30, "DECORATION_30", 298, 31, 563, 81, kWhite),
      frame(&CMEAS_DECORATION_29, "DECORATION_29", 298, 598, 162, 192, kWhite),
      frame(&CMEAS_DECORATION_28, "DECORATION_28", 383, 31, 563, 107, kWhite),
      frame(&CMEAS_DECORATION_27, "DECORATION_27", 222, 30, 730, 73, kWhite),
      frame(&CMEAS_DECORATION_26, "DECORATION_26", 155, 31, 730, 55, kWhite),
      frame(&CMEAS_DECORATION_4, "DECORATION_4", 31, 30, 730, 59, 0x000000),
      frame(&CMEAS_DECORATION_2, "DECORATION_2", 96, 30, 730, 55, kWhite),
      makers::frame(&CMEAS_DECORATION_5, "DECORATION_5", CTRL_BOX_DECORATION, 12, 8, 768, 493, kCb),
      text(&CMEAS_STRFREQINP, "STRFREQINP", "Frequenzmessung via", 421, 270, 125, 17, Font::Caption),
      text(&CMEAS_STRIB, "STRIB", "Bimetallstrom IB", 340, 270, 94, 17, Font::Caption),
      text(&CMEAS_STREFF, "STREFF", "Efffektivwerte", 310, 270, 74, 17, Font::Caption),
      text(&CMEAS_STRIMAX, "STRIMAX", "Strom", 265, 36, 38, 17, Font::Heading),
      text(&CMEAS_STRMIN, "STRMIN", "Min", 342, 482, 20, 15, Font::Unit, false),
      text(&CMEAS_STRPERIOD, "STRPERIOD", "Perioden", 312, 480, 45, 15, Font::Unit, false),
      text(&CMEAS_PROZENT1_2, "PROZENT1_2", "%", 268, 299, 11, 15, Font::Unit, false),
      picture(),
      text(&CMEAS_STRUMAX, "STRUMAX", "Spannung", 241, 36, 60, 17, Font::Heading),
      text(&CMEAS_STRAUTOSCALE, "STRAUTOSCALE", "Autoskalierung", 221, 416, 89, 17, Font::Heading),
      // Three pixels under the top line of its frame, which lies in front of it: on the line, the
      // line hid the umlaut's dots.
      text(&CMEAS_STROVER, "STROVER", "Uebersteuerung", 224, 216, 95, 17, Font::Heading),
      text(&CMEAS_PROZENT1, "PROZENT1", "%", 244, 298, 11, 15, Font::Unit, false),
      pictureRing(&CMEAS_QUADRANT, "QUADRANT", CTRL_PICTURE_RING, 361, 630, 85, 72, panels::kQuadrantPictures,
                  {kCb, {ATTR_FRAME_COLOR, 0xD4D0C8}, {ATTR_LABEL_BGCOLOR, kField}}),
      check(&CMEAS_DIRECTION, "DIRECTION", "rechtsdrehend", 64, 129, 71, true),
      text(&CMEAS_STRDIRECTION, "STRDIRECTION", "mathematisch", 443, 639, 68, 15, Font::Platform),
      ring(&CMEAS_EFF, "EFF", CTRL_RING, 312, 407, 70, {},
           {{ATTR_DATA_TYPE, VAL_SHORT_INTEGER},
            {ATTR_FRAME_COLOR, kFace},
            {ATTR_LABEL_BGCOLOR, kFace},
            {ATTR_TEXT_FONT, Omit{}},
            {ATTR_TEXT_POINT_SIZE, Omit{}},
            {ATTR_TEXT_BOLD, Omit{}},
            {OP_DEFAULT, Omit{}}}),
      pictureRing(&CMEAS_MEANTIME, "MEANTIME", CTRL_PICTURE_RING_FLIP, 305, 537, 50, 35, kMeanTimePictures,
                  {kNoCb, {ATTR_FRAME_COLOR, kFace}, {ATTR_LABEL_BGCOLOR, kFace}, {ATTR_SHOW_INCDEC_ARROWS, 0}}),
  };
  // Counts the names as they are listed, from 0 to 56 for the 57 controls of the page, so the
  // order of the list is the drawing order and no number has to be kept by hand.
  int z = 0;
  // The names must be spelled as in the control list. DECORATION_5 encloses the other controls and
  // stands at the very end, behind them; the group frames are spread through the list, some of
  // them before texts they surround.
  for (const char *n :
       {"MEANTIME",      "EFF",           "STRT99",        "AUTOSCALE_I", "AUTOSCALE_U", "STRAUTOSCALE",
        "STRDIRECTION",  "RATEDFREQ",     "DIRECTION",     "UNFILT",      "LL",          "IB",
        "STRMIN",        "STRPERIOD",     "STRIB",         "STREFF",      "STRFILTER",   "DECORATION_30",
        "DECORATION_29", "STRQUADR",      "STRFREQINP",    "SOURCE",      "STRSYSFREQ",  "CONSTFREQ",
        "QUADRANT",      "DECORATION_28", "DECORATION_27", "STRIMAX",     "IMAX",        "PROZENT1_2",
        "STRUMAX",       "MAX1_2",        "IMSEC",         "IMPRIM",      "UMSEC",       "MAX1",
        "UMPRIM",        "UMAX",          "PROZENT1",      "STROVER",     "PICTURE",     "DECORATION_4",
        "DECORATION_26", "DECORATION_2",  "IRSEC",         "IPUNIT",      "UPUNIT",      "STRI",
        "ISUNIT",        "IRPRIM",        "STRU",          "NETZFORM",    "USUNIT",      "URSEC",
        "URPRIM",        "STRNETZ",       "DECORATION_5"})
    p.zOrder.push_back({n, z++});
  // The first twenty controls take the tab positions in their creation order.
  for (int i = 0; i < 20; ++i)
    p.tabOrder.push_back({p.controls[static_cast<std::size_t>(i)].name, i});
  // The tab loop indexes the list without a check, so at least twenty controls must have been
  // described by this point.
  return p;
}

} // namespace

// The index is the item value in the MEANTIME ring: 0 shows the half period, 1 the whole one. The
// describe function above already uses this array, so its declaration has to come before that
// function. The entries are plain pointers to string literals and are set before any code runs.
const char *const kMeanTimePictures[2] = {kMeanTimeHalf, kMeanTimeFull};

// The name describe is local to this file through the unnamed namespace, so this instantiation
// belongs to the measurement page alone.
const PanelSpec &cmeasPanel() { return panels::describedOnce<describe>(); }

// Hands back the result of buildPanel unchanged, so a caller has to judge success or failure by
// the builder's own convention.
int BuildCMEAS(int parent) { return builder::buildPanel(cmeasPanel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
