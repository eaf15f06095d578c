// The minimum/maximum panel VMINMAX: every extreme value with its date and time, grouped by
// voltages, currents, frequency, powers and power factors, with the reset check boxes per
// group and the command strip. Reviewed data for the builder engine; texts are
// Windows-1252. The rows keep the columns they were laid out in.
// clang-format off
#include "qxm/ostra/panels/vminmax.h"

#include "visu_frame.h"

#include "qxm/panels/meas_rows.h"
#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

// Must be set before the include below, which is read with this panel's name. The rows of describe
// pair every control name with the address of the variable that carries the same name behind the
// VMINMAX prefix.
#define QXM_OSTRA_PANEL VMINMAX
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
using namespace qxm::panels;
namespace {

using namespace builder;
using measpanel::K;

using namespace makers::colours;
// Shared by the kind settings and by single rows. The power, power factor and most current values
// name it in their own row, because the number kind sets no font name of its own, while the
// voltage and frequency values leave it out.
constexpr const char *kDialog = "NIDialog";
// The one callback of the page, carried under number 513. Most kinds set it, and a row that should
// not have it says {513, Omit{}}, as the unit fields and several fixed captions do. The check
// boxes work the other way round: their kind has no callback, and RESETALL alone adds it in its
// row.
const CallbackRef kCm{"cmVMINMAX"};

// The panel's settings per kind beyond the frame's. Every date and time string takes the
// page callback, so a click on any of them selects the page and help answers on all.
std::vector<Op> kindSettings(K k) {
  // These settings are the middle layer: the style comes from measpanel::styleOf, the kind's
  // settings from here, and the row's own settings are merged with them in c. A change here
  // reaches all rows of that kind, so a deviation of a single control belongs in its row, which
  // repeats the number with another value or with Omit.
  switch (k) {
  // The colour under 690 is missing here because it marks the group and is given by each row:
  // 0xCCFFFF for voltages, 0xFFCCCC for currents, 0xCCFF33 for frequency and white for powers and
  // power factors. The unit fields UU, UI and UI1_2 repeat the first three of these colours, so a
  // group's colour has to be changed in both places.
  case K::Num: return {{513, kCm}, {710, 4}, {674, kTransparent}, {735, 1}, {533, 50}, {700, 0}};
  // Names ending in D are the dates and those ending in T the times. Their width of 50 under 533
  // fits the column spacing: PMAX stands at 38, PMAXD at 88 and PMAXT at 138, so the three fields
  // touch without overlapping. In the other columns the steps are 50 to 53, for example 617 for
  // FMAXD and 670 for FMAXT. Widening this kind would make neighbours overlap.
  case K::Stamp:
    // The text "---" is what a field shows as long as no date or time has been written to it. The
    // stamp rows repeat it and otherwise add just 671 and 670, which follow from the position: 671
    // is the top minus 19 and 670 equals the left. U12MAXD at 93, 88 therefore has 74 and 88.
    // Moving a stamp means changing all four numbers.
    return {{513, kCm}, {550, 0xC0C0C0}, {620, 0}, {672, 9}, {674, 0x99CCCC}, {682, kDialog}, {686, 10},
            {690, 0xFFCC66}, {732, "---"}, {533, 50}};
  // Only the callback is common to the five string fields. TIME and DATE keep it, while the three
  // unit fields remove it, and both groups bring their own colours and widths in the row.
  case K::Str: return {{513, kCm}};
  // The background 0xECE9D8 equals the default colour of the group boxes, so a caption blends into
  // the box behind it. Captions that stand elsewhere switch to kTransparent in their row, and the
  // In and Out texts use 0xFFFFCC to match the two boxes they lie on. A new box colour therefore
  // needs the same change in its captions.
  case K::Text: return {{513, kCm}, {682, kDialog}, {686, 12}, {687, 1}, {690, 0xECE9D8}};
  // Boxes are nested, so their stacking matters. PRES2 at 277, 6 encloses SRES2_9, SRES2_10 and
  // SRES2_11, and SRES2_12 encloses the two PFRES_1PH boxes, which replace the colour by 0xFFFFCC.
  // In the z-order the inner box is named before the outer one, otherwise the outer one would hide
  // it.
  case K::Box: return {{513, kCm}, {550, 0xECE9D8}};
  // No callback is set, so ticking a group's box does not by itself call the page; RESETALL is the
  // exception. Seven of the boxes carry the label "Reset". URESMAX and URESMIN are labelled "Max."
  // and "Min." instead, drop the colour and font settings with Omit, and share the separate red
  // text TEXTMSG as their heading.
  case K::Check: return {{620, 1}, {640, 0xFF0000}, {642, kDialog}, {646, 12}, {921, 0xFFFFFF}};
  // The pale green applies to START, STOP and CLOSE. RESET replaces it with 0xFF3300 and adds
  // white under 640, which sets it apart from the buttons that do not clear values.
  case K::Button: return {{513, kCm}, {880, 0xCCFFCC}};
  // Used by the single control LED, whose row is empty, so everything about it is decided here,
  // including its size of 24 by 24.
  case K::Led:
    // The list sets no callback, and it is the only kind here that contains OP_DEFAULT. That entry
    // comes after {732, 1}, the value it is meant to apply, and the two should stay in this order.
    return {{620, 0}, {672, 9}, {673, 18}, {674, 0xFFFFCC}, {732, 1}, {OP_DEFAULT, 1}, {920, 0x00CC00},
            {921, 0xC0C0C0}, {540, 24}, {533, 24}, {671, 436}, {670, -16}, {649, 0}};
  // One control uses this kind and its row is empty. The positions under 671, 970 and the others
  // are absolute, so they do not follow when the top and left in the SLIDE row are changed; both
  // places have to be edited together.
  case K::Slide: return {{513, kCm}, {671, 463}, {670, 59}, {998, 482}, {970, 525}, {971, 59}};
  // As with the slide, the TIMER row adds nothing and the numbers here are complete. The timer
  // reports to the page callback, the same one that receives the buttons, so that callback has to
  // tell its callers apart.
  case K::Timer: return {{513, kCm}, {1270, 10.0}, {671, 219}, {670, 357}};
  // The ten kinds used in the rows below all have a case above. A row of another kind would get no
  // page settings, not even the callback, and would have to bring everything itself.
  default: return {};
  }
}

// Turns one table row into a control. Variable and name are passed separately and nothing compares
// them, so a row copied without changing both would compile and tie the control to the wrong
// variable. The name is also the key under which the z-order and the tab order refer to the
// control.
ControlSpec c(int *global, const char *name, K k, const char *label, int top, int left, std::vector<Op> row) {
  // For U12MAX the number kind supplies the callback and the transparent background, and the row
  // adds width, colour 0xCCFFFF and its positions. For STRNETZ the row gives 686 as 14 where the
  // text kind has 12, and removes the callback with Omit.
  return {global, name, measpanel::styleOf(k), label, top, left, measpanel::merged(kindSettings(k), row)};
}

// Describes the panel in four steps: frame and position, head, control rows, and then the z-order
// and tab order that refer to the rows by name. Renaming a control means changing its row and each
// list that mentions it.
PanelSpec describe() {
  // The four numbers are top, left, height and width. The panel is 503 high, so the command strip
  // at 450 and the slide at 484 use its last part. The empty braces are members that the
  // statements below assign, apart from those that stay empty.
  PanelSpec p{"VMINMAX", &visuMeasFrame(), "Minimum / Maximum Werte", 72, 99, 503, 769, {}, {}, {}, {}};
  p.head = measpanel::head("VMINMAX");
  // The rows are in creation order, which is neither the layout nor the stacking order. A measured
  // value is spread over several rows: FMAX holds the number at 246, 565, FMAXD the date at 246,
  // 617 and FMAXT the time at 246, 670, far apart in the list. The tops within such a group may
  // differ by one or two, as with S3MAX at 386 and S3MAXD at 388, so a line is moved by the same
  // amount in all its rows rather than set to one common top.
  p.controls = {
      c(&VMINMAX_RESET, "RESET", K::Button, "Reset", 450, 392, {{540, 25}, {533, 108}, {640, 0xFFFFFF}, {880, 0xFF3300}}),
      c(&VMINMAX_STRMX1_3, "STRMX1_3", K::Text, "", 293, 454, {{540, 18}, {533, 35}, {732, "max."}, {686, 14}, {690, kTransparent}}),
      c(&VMINMAX_STRMX1_2, "STRMX1_2", K::Text, "", 293, 304, {{540, 18}, {533, 35}, {732, "max."}, {686, 14}, {690, kTransparent}}),
      c(&VMINMAX_STRMX1, "STRMX1", K::Text, "", 293, 154, {{540, 18}, {533, 35}, {732, "max."}, {686, 14}, {690, kTransparent}}),
      c(&VMINMAX_STRMAX, "STRMAX", K::Text, "", 22, 559, {{540, 15}, {533, 29}, {732, "max."}, {690, kTransparent}}),
      c(&VMINMAX_STRI, "STRI", K::Text, "", 6, 559, {{540, 15}, {533, 35}, {732, "Strom"}, {690, kTransparent}}),
      c(&VMINMAX_L1_5, "L1_5", K::Text, "", 457, 37, {{540, 15}, {533, 54}, {732, "Interface"}, {513, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_STRU, "STRU", K::Text, "", 36, 35, {{540, 15}, {533, 74}, {732, "Spannungen"}, {513, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_LED, "LED", K::Led, "", 452, 7, {}),
      c(&VMINMAX_TIME, "TIME", K::Str, "Time", 452, 306, {{533, 65}, {732, ""}, {550, 0xC0C0C0}, {672, 26}, {674, 0xECE9D8}, {670, 276}, {671, 453}, {682, Omit{}}, {686, Omit{}}, {690, 0xFFFFFF}}),
      c(&VMINMAX_STOP, "STOP", K::Button, "stopp", 450, 590, {{540, 26}, {533, 90}, {500, 1}}),
      c(&VMINMAX_START, "START", K::Button, "start", 450, 511, {{540, 25}, {533, 72}}),
      c(&VMINMAX_DATE, "DATE", K::Str, "Date", 452, 200, {{533, 72}, {732, ""}, {550, 0xC0C0C0}, {672, 26}, {674, 0xECE9D8}, {670, 170}, {671, 452}, {682, Omit{}}, {686, Omit{}}, {690, 0xFFFFFF}}),
      c(&VMINMAX_CLOSE, "CLOSE", K::Button, "schliessen", 450, 686, {{540, 25}, {533, 80}}),
      c(&VMINMAX_DEV_UMAXT, "DEV_UMAXT", K::Stamp, "", 225, 292, {{671, 206}, {670, 292}, {732, "---"}}),
      c(&VMINMAX_DEV_UMAXD, "DEV_UMAXD", K::Stamp, "", 225, 242, {{671, 206}, {670, 242}, {732, "---"}}),
      c(&VMINMAX_UNEMAXT, "UNEMAXT", K::Stamp, "", 225, 138, {{671, 206}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_UNEMAXD, "UNEMAXD", K::Stamp, "", 225, 88, {{671, 206}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_U3NMINT, "U3NMINT", K::Stamp, "", 177, 447, {{671, 158}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_U3NMAXT, "U3NMAXT", K::Stamp, "", 157, 447, {{671, 138}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_U3NMIND, "U3NMIND", K::Stamp, "", 177, 396, {{671, 158}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_U3NMAXD, "U3NMAXD", K::Stamp, "", 157, 396, {{671, 138}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_U1NMINT, "U1NMINT", K::Stamp, "", 177, 138, {{671, 158}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_U2NMINT, "U2NMINT", K::Stamp, "", 177, 294, {{671, 158}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_U2NMAXT, "U2NMAXT", K::Stamp, "", 157, 294, {{671, 138}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_U2NMIND, "U2NMIND", K::Stamp, "", 177, 244, {{671, 158}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_U2NMAXD, "U2NMAXD", K::Stamp, "", 157, 244, {{671, 138}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_U1NMIND, "U1NMIND", K::Stamp, "", 177, 88, {{671, 158}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_PFMINCOT, "PFMINCOT", K::Stamp, "", 393, 670, {{671, 374}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_PFMINCIT, "PFMINCIT", K::Stamp, "", 374, 670, {{671, 355}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_PFMINCOD, "PFMINCOD", K::Stamp, "", 393, 617, {{671, 374}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_PFMINCID, "PFMINCID", K::Stamp, "", 374, 617, {{671, 355}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_PFMINIOT, "PFMINIOT", K::Stamp, "", 346, 670, {{671, 327}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_S3MAXT, "S3MAXT", K::Stamp, "", 388, 447, {{671, 369}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_S2MAXT, "S2MAXT", K::Stamp, "", 366, 447, {{671, 347}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_PFMINIIT, "PFMINIIT", K::Stamp, "", 327, 670, {{671, 308}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_PFMINIOD, "PFMINIOD", K::Stamp, "", 346, 617, {{671, 327}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_S1MAXT, "S1MAXT", K::Stamp, "", 344, 447, {{671, 325}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_SMAXT, "SMAXT", K::Stamp, "", 317, 447, {{671, 298}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_PFMINIID, "PFMINIID", K::Stamp, "", 327, 617, {{671, 308}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_S3MAXD, "S3MAXD", K::Stamp, "", 388, 396, {{671, 369}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_S2MAXD, "S2MAXD", K::Stamp, "", 366, 396, {{671, 347}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_Q3MAXT, "Q3MAXT", K::Stamp, "", 388, 294, {{671, 369}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_S1MAXD, "S1MAXD", K::Stamp, "", 344, 396, {{671, 325}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_SMAXD, "SMAXD", K::Stamp, "", 317, 396, {{671, 298}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_Q3MAXD, "Q3MAXD", K::Stamp, "", 388, 244, {{671, 369}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_P3MAXT, "P3MAXT", K::Stamp, "", 388, 138, {{671, 369}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_P2MAXT, "P2MAXT", K::Stamp, "", 366, 138, {{671, 347}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_Q2MAXT, "Q2MAXT", K::Stamp, "", 366, 294, {{671, 347}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_Q1MAXT, "Q1MAXT", K::Stamp, "", 344, 294, {{671, 325}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_QMAXT, "QMAXT", K::Stamp, "", 317, 294, {{671, 298}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_SLIDE, "SLIDE", K::Slide, "", 484, 27, {}),
      c(&VMINMAX_P1MAXT, "P1MAXT", K::Stamp, "", 344, 138, {{671, 325}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_PMAXT, "PMAXT", K::Stamp, "", 317, 138, {{671, 298}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_U1NMAXT, "U1NMAXT", K::Stamp, "", 157, 138, {{671, 138}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_Q2MAXD, "Q2MAXD", K::Stamp, "", 366, 244, {{671, 347}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_Q1MAXD, "Q1MAXD", K::Stamp, "", 344, 244, {{671, 325}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_U23MINT, "U23MINT", K::Stamp, "", 113, 294, {{671, 94}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_U23MAXT, "U23MAXT", K::Stamp, "", 93, 294, {{671, 74}, {670, 294}, {732, "---"}}),
      c(&VMINMAX_QMAXD, "QMAXD", K::Stamp, "", 317, 244, {{671, 298}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_P3MAXD, "P3MAXD", K::Stamp, "", 388, 88, {{671, 369}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_U31MINT, "U31MINT", K::Stamp, "", 113, 447, {{671, 94}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_P2MAXD, "P2MAXD", K::Stamp, "", 366, 88, {{671, 347}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_P1MAXD, "P1MAXD", K::Stamp, "", 344, 88, {{671, 325}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_PMAXD, "PMAXD", K::Stamp, "", 317, 88, {{671, 298}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_FMINT, "FMINT", K::Stamp, "", 267, 670, {{671, 248}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_FMAXT, "FMAXT", K::Stamp, "", 246, 670, {{671, 227}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_U1NMAXD, "U1NMAXD", K::Stamp, "", 157, 88, {{671, 138}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_U23MIND, "U23MIND", K::Stamp, "", 113, 244, {{671, 94}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_U23MAXD, "U23MAXD", K::Stamp, "", 93, 244, {{671, 74}, {670, 244}, {732, "---"}}),
      c(&VMINMAX_DEV_IMAXT, "DEV_IMAXT", K::Stamp, "", 123, 670, {{671, 104}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_IB3MAXT, "IB3MAXT", K::Stamp, "", 197, 670, {{671, 178}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_IB2MAXT, "IB2MAXT", K::Stamp, "", 177, 670, {{671, 158}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_IB1MAXT, "IB1MAXT", K::Stamp, "", 157, 670, {{671, 138}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_INMAXT, "INMAXT", K::Stamp, "", 102, 670, {{671, 83}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_I3MAXT, "I3MAXT", K::Stamp, "", 83, 670, {{671, 64}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_I2MAXT, "I2MAXT", K::Stamp, "", 63, 670, {{671, 44}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_I1MAXT, "I1MAXT", K::Stamp, "", 43, 670, {{671, 24}, {670, 670}, {732, "---"}}),
      c(&VMINMAX_U31MIND, "U31MIND", K::Stamp, "", 113, 396, {{671, 94}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_FMIND, "FMIND", K::Stamp, "", 267, 617, {{671, 248}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_FMAXD, "FMAXD", K::Stamp, "", 246, 617, {{671, 227}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_U12MINT, "U12MINT", K::Stamp, "", 113, 138, {{671, 94}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_U12MAXT, "U12MAXT", K::Stamp, "", 93, 138, {{671, 74}, {670, 138}, {732, "---"}}),
      c(&VMINMAX_U31MAXT, "U31MAXT", K::Stamp, "", 93, 447, {{671, 74}, {670, 447}, {732, "---"}}),
      c(&VMINMAX_DEV_IMAXD, "DEV_IMAXD", K::Stamp, "", 123, 617, {{671, 104}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_IB3MAXD, "IB3MAXD", K::Stamp, "", 197, 617, {{671, 178}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_IB2MAXD, "IB2MAXD", K::Stamp, "", 177, 617, {{671, 158}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_IB1MAXD, "IB1MAXD", K::Stamp, "", 157, 617, {{671, 138}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_INMAXD, "INMAXD", K::Stamp, "", 102, 617, {{671, 83}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_I3MAXD, "I3MAXD", K::Stamp, "", 83, 617, {{671, 64}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_I2MAXD, "I2MAXD", K::Stamp, "", 63, 617, {{671, 44}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_I1MAXD, "I1MAXD", K::Stamp, "", 43, 617, {{671, 24}, {670, 617}, {732, "---"}}),
      c(&VMINMAX_U31MAXD, "U31MAXD", K::Stamp, "", 93, 396, {{671, 74}, {670, 396}, {732, "---"}}),
      c(&VMINMAX_U12MIND, "U12MIND", K::Stamp, "", 113, 88, {{671, 94}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_U12MAXD, "U12MAXD", K::Stamp, "", 93, 88, {{671, 74}, {670, 88}, {732, "---"}}),
      c(&VMINMAX_UI1_2, "UI1_2", K::Str, "", 244, 726, {{533, 30}, {732, "Hz"}, {513, Omit{}}, {550, 0xD4D0C8}, {672, 9}, {674, 0xFFFFCC}, {670, 699}, {671, 247}, {682, kDialog}, {686, 14}, {690, 0xCCFF33}}),
      c(&VMINMAX_UI, "UI", K::Str, "", 44, 726, {{533, 30}, {732, "kA"}, {513, Omit{}}, {550, 0xD4D0C8}, {672, 9}, {674, 0xFFFFCC}, {670, 699}, {671, 47}, {682, kDialog}, {686, 14}, {690, 0xFFCCCC}}),
      c(&VMINMAX_UU, "UU", K::Str, "", 38, 460, {{533, 30}, {732, "kV"}, {513, Omit{}}, {550, 0xD4D0C8}, {672, 9}, {674, 0xFFFFCC}, {670, 433}, {671, 41}, {682, kDialog}, {686, 14}, {690, 0xCCFFFF}}),
      c(&VMINMAX_PFRESMIN, "PFRESMIN", K::Check, "Reset", 425, 608, {{672, 31}, {670, 624}, {671, 423}}),
      c(&VMINMAX_TIMER, "TIMER", K::Timer, "", 232, 362, {}),
      c(&VMINMAX_RESETALL, "RESETALL", K::Check, "", 457, 374, {{513, kCm}, {647, 1}, {672, 10}, {670, 390}, {671, 455}}),
      c(&VMINMAX_SRESMAX, "SRESMAX", K::Check, "Reset", 417, 394, {{672, 31}, {670, 410}, {671, 415}}),
      c(&VMINMAX_FRES, "FRES", K::Check, "Reset", 270, 723, {{672, 31}, {670, 724}, {671, 284}}),
      c(&VMINMAX_IAVGRESMAX, "IAVGRESMAX", K::Check, "Reset", 169, 723, {{672, 31}, {670, 724}, {671, 183}}),
      c(&VMINMAX_IRESMAX, "IRESMAX", K::Check, "Reset", 75, 723, {{672, 31}, {670, 724}, {671, 89}}),
      c(&VMINMAX_FTXT, "FTXT", K::Text, "", 258, 508, {{540, 15}, {533, 10}, {732, "F"}, {513, Omit{}}}),
      c(&VMINMAX_U23TXT, "U23TXT", K::Text, "", 77, 207, {{540, 15}, {533, 26}, {732, "U23"}}),
      c(&VMINMAX_QRESMAX, "QRESMAX", K::Check, "Reset", 417, 237, {{672, 31}, {670, 251}, {671, 415}}),
      c(&VMINMAX_U31TXT, "U31TXT", K::Text, "", 77, 360, {{540, 15}, {533, 26}, {732, "U31"}}),
      c(&VMINMAX_URESMAX, "URESMAX", K::Check, "Max.", 214, 445, {{640, Omit{}}, {642, Omit{}}, {646, Omit{}}, {672, 26}, {670, 461}, {671, 213}}),
      c(&VMINMAX_FFRES, "FFRES", K::Box, "", 237, 505, {{540, 64}, {533, 260}}),
      c(&VMINMAX_PFRES_1PH_3, "PFRES_1PH_3", K::Box, "", 370, 515, {{540, 50}, {533, 245}, {550, 0xFFFFCC}}),
      c(&VMINMAX_PFRES_1PH_2, "PFRES_1PH_2", K::Box, "", 322, 515, {{540, 50}, {533, 245}, {550, 0xFFFFCC}}),
      c(&VMINMAX_PRESMAX, "PRESMAX", K::Check, "Reset", 417, 82, {{672, 31}, {670, 98}, {671, 415}}),
      c(&VMINMAX_URESMIN, "URESMIN", K::Check, "Min.", 231, 445, {{640, Omit{}}, {642, Omit{}}, {646, Omit{}}, {672, 23}, {670, 461}, {671, 230}}),
      c(&VMINMAX_U12TXT, "U12TXT", K::Text, "", 77, 48, {{540, 15}, {533, 26}, {732, "U12"}}),
      c(&VMINMAX_TEXTMSG, "TEXTMSG", K::Text, "", 221, 406, {{540, 15}, {533, 31}, {732, "Reset"}, {513, Omit{}}, {680, 0xFF0000}, {687, Omit{}}}),
      c(&VMINMAX_U1NTXT, "U1NTXT", K::Text, "", 142, 49, {{540, 15}, {533, 28}, {732, "U1N"}}),
      c(&VMINMAX_SRES2_5, "SRES2_5", K::Box, "", 74, 344, {{540, 65}, {533, 155}}),
      c(&VMINMAX_SRES2_6, "SRES2_6", K::Box, "", 74, 190, {{540, 65}, {533, 155}}),
      c(&VMINMAX_SRES2_13, "SRES2_13", K::Box, "", 202, 190, {{540, 50}, {533, 155}}),
      c(&VMINMAX_SRES2_7, "SRES2_7", K::Box, "", 74, 36, {{540, 65}, {533, 155}}),
      c(&VMINMAX_SRES2_4, "SRES2_4", K::Box, "", 138, 344, {{540, 65}, {533, 155}}),
      c(&VMINMAX_SRES2_12, "SRES2_12", K::Box, "", 305, 505, {{540, 139}, {533, 260}}),
      c(&VMINMAX_SRES2_11, "SRES2_11", K::Box, "", 287, 344, {{540, 150}, {533, 155}}),
      c(&VMINMAX_SRES2_10, "SRES2_10", K::Box, "", 287, 190, {{540, 150}, {533, 155}}),
      c(&VMINMAX_STRNETZ, "STRNETZ", K::Text, "", 7, 11, {{540, 18}, {533, 15}, {732, "..."}, {513, Omit{}}, {686, 14}, {690, kTransparent}}),
      c(&VMINMAX_SRES2_9, "SRES2_9", K::Box, "", 287, 36, {{540, 150}, {533, 155}}),
      c(&VMINMAX_SRES2_8, "SRES2_8", K::Box, "", 202, 36, {{540, 50}, {533, 155}}),
      c(&VMINMAX_SRES2_3, "SRES2_3", K::Box, "", 138, 190, {{540, 65}, {533, 155}}),
      c(&VMINMAX_SRES2_2, "SRES2_2", K::Box, "", 138, 36, {{540, 65}, {533, 155}}),
      c(&VMINMAX_UPF, "UPF", K::Text, "", 306, 567, {{540, 15}, {533, 41}, {732, "PFMIN"}, {513, Omit{}}}),
      c(&VMINMAX_US, "US", K::Text, "", 293, 394, {{540, 15}, {533, 34}, {732, "[kVA]"}}),
      c(&VMINMAX_UQ, "UQ", K::Text, "", 293, 242, {{540, 15}, {533, 34}, {732, "[kVA]"}}),
      c(&VMINMAX_STRS, "STRS", K::Text, "", 293, 351, {{540, 15}, {533, 11}, {732, "S"}}),
      c(&VMINMAX_STRQ, "STRQ", K::Text, "", 293, 200, {{540, 15}, {533, 12}, {732, "Q"}}),
      c(&VMINMAX_STRP, "STRP", K::Text, "", 293, 42, {{540, 15}, {533, 11}, {732, "P"}}),
      c(&VMINMAX_UP, "UP", K::Text, "", 293, 92, {{540, 15}, {533, 30}, {732, "[kW]"}}),
      c(&VMINMAX_DEV_UMAXTXT, "DEV_UMAXTXT", K::Text, "", 208, 204, {{540, 15}, {533, 70}, {732, "DEV_UMAX"}}),
      c(&VMINMAX_UNETXT, "UNETXT", K::Text, "", 207, 47, {{540, 15}, {533, 29}, {732, "UNE"}}),
      c(&VMINMAX_U2NTXT, "U2NTXT", K::Text, "", 141, 206, {{540, 15}, {533, 28}, {732, "U2N"}}),
      c(&VMINMAX_U3NTXT, "U3NTXT", K::Text, "", 141, 359, {{540, 15}, {533, 28}, {732, "U3N"}}),
      c(&VMINMAX_IRES2, "IRES2", K::Box, "", 3, 505, {{540, 228}, {533, 260}}),
      c(&VMINMAX_TXT1_2, "TXT1_2", K::Text, "", 382, 724, {{540, 15}, {533, 28}, {732, "cap."}, {513, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_PFOUT_2, "PFOUT_2", K::Text, "", 393, 520, {{540, 15}, {533, 20}, {732, "Out"}, {513, Omit{}}, {686, 10}, {687, Omit{}}, {690, 0xFFFFCC}}),
      c(&VMINMAX_PFOUT, "PFOUT", K::Text, "", 348, 520, {{540, 15}, {533, 20}, {732, "Out"}, {513, Omit{}}, {686, 10}, {687, Omit{}}, {690, 0xFFFFCC}}),
      c(&VMINMAX_PFINC_2, "PFINC_2", K::Text, "", 374, 520, {{540, 15}, {533, 12}, {732, "In"}, {513, Omit{}}, {686, 10}, {687, Omit{}}, {690, 0xFFFFCC}}),
      c(&VMINMAX_TXT1, "TXT1", K::Text, "", 339, 726, {{540, 15}, {533, 24}, {732, "ind."}, {513, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_PFINC, "PFINC", K::Text, "", 327, 520, {{540, 15}, {533, 12}, {732, "In"}, {513, Omit{}}, {686, 10}, {687, Omit{}}, {690, 0xFFFFCC}}),
      c(&VMINMAX_PRES2, "PRES2", K::Box, "", 277, 6, {{540, 167}, {533, 495}}),
      c(&VMINMAX_URES4, "URES4", K::Box, "", 33, 6, {{540, 245}, {533, 495}}),
      c(&VMINMAX_DEV_UMAX, "DEV_UMAX", K::Num, "", 225, 193, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 160}, {671, 229}}),
      c(&VMINMAX_U3NMIN, "U3NMIN", K::Num, "", 177, 345, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 312}, {671, 181}}),
      c(&VMINMAX_U3NMAX, "U3NMAX", K::Num, "", 157, 345, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 312}, {671, 161}}),
      c(&VMINMAX_PFMINCO, "PFMINCO", K::Num, "", 392, 565, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 532}, {671, 396}}),
      c(&VMINMAX_PFMINCI, "PFMINCI", K::Num, "", 373, 565, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 532}, {671, 377}}),
      c(&VMINMAX_PFMINIO, "PFMINIO", K::Num, "", 345, 565, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 532}, {671, 349}}),
      c(&VMINMAX_PFMINII, "PFMINII", K::Num, "", 326, 565, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 532}, {671, 330}}),
      c(&VMINMAX_S3MAX, "S3MAX", K::Num, "", 386, 345, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 312}, {671, 390}}),
      c(&VMINMAX_S2MAX, "S2MAX", K::Num, "", 366, 345, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 312}, {671, 370}}),
      c(&VMINMAX_S1MAX, "S1MAX", K::Num, "", 344, 345, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 312}, {671, 348}}),
      c(&VMINMAX_SMAX, "SMAX", K::Num, "", 316, 345, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 312}, {671, 320}}),
      c(&VMINMAX_Q3MAX, "Q3MAX", K::Num, "", 386, 193, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 160}, {671, 390}}),
      c(&VMINMAX_Q2MAX, "Q2MAX", K::Num, "", 366, 193, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 160}, {671, 370}}),
      c(&VMINMAX_Q1MAX, "Q1MAX", K::Num, "", 344, 193, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 160}, {671, 348}}),
      c(&VMINMAX_QMAX, "QMAX", K::Num, "", 316, 193, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 10}, {670, 160}, {671, 320}}),
      c(&VMINMAX_P3MAX, "P3MAX", K::Num, "L3", 386, 38, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 17}, {670, 9}, {671, 390}}),
      c(&VMINMAX_P2MAX, "P2MAX", K::Num, "L2", 366, 38, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 17}, {670, 9}, {671, 370}}),
      c(&VMINMAX_P1MAX, "P1MAX", K::Num, "L1", 344, 38, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 17}, {670, 9}, {671, 348}}),
      c(&VMINMAX_PMAX, "PMAX", K::Num, "Sy", 316, 38, {{533, 50}, {690, 0xFFFFFF}, {642, kDialog}, {647, 1}, {672, 17}, {670, 9}, {671, 320}}),
      c(&VMINMAX_U2NMIN, "U2NMIN", K::Num, "", 177, 193, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 160}, {671, 181}}),
      c(&VMINMAX_UNEMAX, "UNEMAX", K::Num, "", 225, 38, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 5}, {671, 229}}),
      c(&VMINMAX_U2NMAX, "U2NMAX", K::Num, "", 157, 193, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 160}, {671, 161}}),
      c(&VMINMAX_FMIN, "FMIN", K::Num, "Min.", 266, 565, {{533, 50}, {690, 0xCCFF33}, {672, 23}, {670, 515}, {671, 269}}),
      c(&VMINMAX_FMAX, "FMAX", K::Num, "Max.", 246, 565, {{533, 50}, {690, 0xCCFF33}, {672, 26}, {670, 515}, {671, 249}}),
      c(&VMINMAX_U1NMIN, "U1NMIN", K::Num, "", 177, 38, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 5}, {671, 181}}),
      c(&VMINMAX_U1NMAX, "U1NMAX", K::Num, "", 157, 38, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 5}, {671, 161}}),
      c(&VMINMAX_U31MIN, "U31MIN", K::Num, "", 112, 345, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 312}, {671, 116}}),
      c(&VMINMAX_U31MAX, "U31MAX", K::Num, "", 92, 345, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 2}, {671, 96}}),
      c(&VMINMAX_U23MIN, "U23MIN", K::Num, "", 112, 193, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 0}, {671, 116}}),
      c(&VMINMAX_DEV_IMAX, "DEV_IMAX", K::Num, "DEV_IMAX", 122, 565, {{533, 50}, {690, 0xFFCCCC}, {672, 57}, {670, 507}, {671, 125}}),
      c(&VMINMAX_U23MAX, "U23MAX", K::Num, "", 92, 193, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 0}, {671, 96}}),
      c(&VMINMAX_U12MIN, "U12MIN", K::Num, "", 112, 38, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 5}, {671, 116}}),
      c(&VMINMAX_IB3MAX, "IB3MAX", K::Num, "IB3", 196, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 22}, {670, 507}, {671, 199}}),
      c(&VMINMAX_IB2MAX, "IB2MAX", K::Num, "IB2", 176, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 22}, {670, 507}, {671, 179}}),
      c(&VMINMAX_IB1MAX, "IB1MAX", K::Num, "IB1", 156, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 22}, {670, 507}, {671, 159}}),
      c(&VMINMAX_INMAX, "INMAX", K::Num, "IN", 102, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 16}, {670, 507}, {671, 105}}),
      c(&VMINMAX_I3MAX, "I3MAX", K::Num, "I3", 82, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 14}, {670, 507}, {671, 85}}),
      c(&VMINMAX_I2MAX, "I2MAX", K::Num, "I2", 62, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 14}, {670, 507}, {671, 65}}),
      c(&VMINMAX_I1MAX, "I1MAX", K::Num, "I1", 42, 565, {{533, 50}, {690, 0xFFCCCC}, {642, kDialog}, {647, 1}, {672, 14}, {670, 507}, {671, 45}}),
      c(&VMINMAX_U12MAX, "U12MAX", K::Num, "", 92, 38, {{533, 50}, {690, 0xCCFFFF}, {672, 9}, {670, 5}, {671, 96}}),
      c(&VMINMAX_MAX1, "MAX1", K::Text, "", 96, 9, {{540, 15}, {533, 26}, {732, "Max."}, {682, Omit{}}, {686, Omit{}}, {687, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_MAX2, "MAX2", K::Text, "", 161, 9, {{540, 15}, {533, 26}, {732, "Max."}, {682, Omit{}}, {686, Omit{}}, {687, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_MAX3, "MAX3", K::Text, "", 228, 9, {{540, 15}, {533, 26}, {732, "Max."}, {682, Omit{}}, {686, Omit{}}, {687, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_MIN1, "MIN1", K::Text, "", 116, 9, {{540, 15}, {533, 23}, {732, "Min."}, {682, Omit{}}, {686, Omit{}}, {687, Omit{}}, {690, kTransparent}}),
      c(&VMINMAX_MIN2, "MIN2", K::Text, "", 181, 9, {{540, 15}, {533, 23}, {732, "Min."}, {682, Omit{}}, {686, Omit{}}, {687, Omit{}}, {690, kTransparent}}),
  };
  // z-plane positions 0, 1, 2, ... in this order.
  p.zOrder = measpanel::zOrder({
      "STRNETZ", "RESETALL", "DEV_UMAX", "DEV_UMAXT", "DEV_UMAXD", "DEV_UMAXTXT", "DEV_IMAX", "DEV_IMAXT",
      "DEV_IMAXD", "MIN2", "MIN1", "MAX3", "MAX2", "MAX1", "STRS", "STRQ", "STRP", "STRMX1_3", "STRMX1_2",
      "STRMX1", "STRMAX", "PFMINCO", "PFMINCI", "PFMINIO", "PFMINII", "S3MAX", "S2MAX", "S1MAX", "SMAX",
      "Q3MAX", "Q2MAX", "Q1MAX", "QMAX", "P3MAX", "P2MAX", "P1MAX", "PMAX", "FMIN", "FMAX", "IB3MAX", "IB2MAX",
      "IB1MAX", "INMAX", "I3MAX", "I2MAX", "I1MAX", "UNEMAX", "U3NMIN", "U3NMAX", "U2NMIN", "U2NMAX", "U1NMIN",
      "U1NMAX", "U31MIN", "U31MAX", "U23MIN", "U23MAX", "U12MIN", "U12MAX", "SLIDE", "TIME", "DATE", "STOP",
      "START", "CLOSE", "L1_5", "SRES2_13", "PFMINCOT", "PFMINCIT", "PFMINIOT", "PFMINIIT", "FMINT", "FMAXT",
      "INMAXT", "IB3MAXT", "IB2MAXT", "IB1MAXT", "I3MAXT", "I2MAXT", "I1MAXT", "S3MAXT", "S2MAXT", "S1MAXT",
      "SMAXT", "U3NMINT", "U3NMAXT", "U31MINT", "U31MAXT", "Q3MAXT", "Q2MAXT", "Q1MAXT", "QMAXT", "U2NMINT",
      "U2NMAXT", "U23MINT", "U23MAXT", "P3MAXT", "P2MAXT", "P1MAXT", "PMAXT", "UNEMAXT", "U1NMINT", "U1NMAXT",
      "U12MINT", "U12MAXT", "UPF", "US", "UQ", "UP", "UI1_2", "PFMINCOD", "PFMINCID", "PFMINIOD", "PFMINIID",
      "PFOUT_2", "PFINC_2", "TXT1_2", "TXT1", "S3MAXD", "S2MAXD", "S1MAXD", "SMAXD", "Q3MAXD", "Q2MAXD",
      "Q1MAXD", "QMAXD", "P3MAXD", "P2MAXD", "P1MAXD", "PMAXD", "FMIND", "FMAXD", "INMAXD", "IB3MAXD",
      "IB2MAXD", "IB1MAXD", "I3MAXD", "I2MAXD", "I1MAXD", "UNEMAXD", "U3NMIND", "U3NMAXD", "U2NMIND",
      "U2NMAXD", "U1NMIND", "U1NMAXD", "U23MIND", "U23MAXD", "U31MIND", "U31MAXD", "U12MIND", "U12MAXD",
      "STRI", "STRU", "FRES", "FTXT", "PFOUT", "PFINC", "UNETXT", "TIMER", "PFRESMIN", "SRESMAX", "QRESMAX",
      "PRESMAX", "RESET", "IAVGRESMAX", "IRESMAX", "U31TXT", "U23TXT", "U12TXT", "U3NTXT", "U2NTXT", "U1NTXT",
      "TEXTMSG", "URESMAX", "URESMIN", "LED", "UI", "UU", "FFRES", "IRES2", "SRES2_2", "SRES2_3", "SRES2_4",
      "PFRES_1PH_2", "PFRES_1PH_3", "SRES2_7", "SRES2_6", "SRES2_5", "SRES2_8", "URES4", "SRES2_12",
      "SRES2_11", "SRES2_10", "SRES2_9", "PRES2"});
  // RESET alone is given a tab position, the first one; the other controls have no entry here. The
  // name must be that of a row above, in the same spelling.
  p.tabOrder = {{"RESET", 0}};
  // The description is returned by value and holds data only. No control exists on the screen
  // until the description is handed to makers::build.
  return p;
}

} // namespace

// The description is large, so it is returned by reference rather than copied for each caller. The
// function is passed as a template argument, which ties this accessor to describe at compile time.
// Callers get a const view and cannot alter the rows.
const PanelSpec &vminmaxPanel() { return describedOnce<describe>(); }

} // namespace qxm::ostra

// Entry point outside the namespaces, so that it can be called by its plain name with the parent
// panel's number. It adds nothing of its own: the description comes from vminmaxPanel, and the
// result of build, including any error value, is returned to the caller unchanged.
int BuildVMINMAX(int parent) { return qxm::ostra::makers::build(qxm::ostra::vminmaxPanel(), parent); }
