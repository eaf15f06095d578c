// The analogue outputs page COUT (527 x 782): one framed half per output (header, type,
// range and limit, inversion, error handling, trim), output 2's half 389 pixels right of
// output 1's, and the cover over output 2 that the Pavic shows. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/cout_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>

#include <string>

// The halves below collect pointers to these ints, so each control must be in the list before it
// can be entered there.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_COUT_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
const CallbackRef kCm{"cmCOUT"};

// The height of 18 fits one line. The caption for the error value passes 38, since its long text
// has to wrap within 160 pixels. The dots and percent signs go without a callback.
ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, bool callback = true,
                 bool bold = false, int height = 18) {
  return kit::text(g, name, t, top, left, width, callback ? &kCm : nullptr, bold, height);
}
using kit::frame;
ControlSpec check(int *g, const char *name, const char *label, int top, int left) {
  return kit::labelledCheck(g, name, label, top, left, kCm);
}
// Width and items vary; the data type is fixed to VAL_INTEGER, so item values must be whole
// numbers.
ControlSpec ring(int *g, const char *name, int top, int left, int width, std::vector<ListItem> items) {
  return kit::ring(g, name, top, left, width, VAL_INTEGER, VAL_HOT, std::move(items), kCm);
}
// All numbers of this page are floats shown with two decimals, trim and range alike.
ControlSpec number(int *g, const char *name, int top, int left, int width, double value) {
  return kit::floatNumber(g, name, top, left, width, value, 2, kCm);
}

// One output's half; dx moves output 2's controls.
struct Half {
  // One pointer per control, in the order the initialisers below must keep. As nearly every member
  // is an int pointer, the compiler doesn't notice an exchanged pair.
  int *frame, *heading, *number, *active, *typeFrame, *typeCaption, *type, *rangeFrame, *rangeCaption, *start,
      *dots, *end, *unit, *limitCaption, *limit, *invFrame, *invCaption, *inverse, *errFrame, *errCaption, *err,
      *errUnit, *sourceCaption, *source, *holdCaption, *hold, *trimFrame, *trimCaption, *ofsCaption, *ofs, *dots2,
      *gainCaption, *gain, *percent;
  // The suffix serves the regular names. The others are given in full because their numbering
  // differs between the outputs.
  const char *suffix, *numberName, *numberText, *frameName, *typeFrameName, *rangeFrameName, *invFrameName,
      *errFrameName, *trimFrameName, *dotsName, *dots2Name, *percentName, *errUnitName;
};

// The result starts with the outer frame and places each inner frame ahead of its controls, which
// keeps the frames behind them.
std::vector<ControlSpec> half(const Half &h, int dx) {
  // The spec keeps the name pointer beyond this call, so the joined string must be stored by
  // kit::keep. "OUTTYPE" with suffix "2" becomes "OUTTYPE2".
  auto n = [&](const char *base) { return kit::keep(std::string(base) + h.suffix); };
  // Every left position is relative to the outer frame's edge: inner frames at x + 8, most
  // captions at x + 16, rings at x + 180. For output 2, x is 4 + 389 = 393, which puts its type
  // ring at 573.
  const int x = 4 + dx;
  // OUTLIMIT is created without items, so it has no value to select until it has been filled. The
  // start values suit a current output: range 0 to 20 and error value 20, with "mA" as the unit
  // text. Whoever switches the type has to bring both unit texts along, the range's and the error
  // value's.
  return {
      frame(h.frame, h.frameName, 11, x, 505, 385),
      text(h.heading, n("STROUT"), "Ausgang", 20, x + 14, 150, true, true),
      text(h.number, h.numberName, h.numberText, 20, x + 166, 20, true, true),
      check(h.active, n("ACTIVE"), "aktiviert", 21, x + 230),
      frame(h.typeFrame, h.typeFrameName, 48, x + 8, 54, 369),
      text(h.typeCaption, n("STRTYPE"), "Typ", 66, x + 16, 150, true, true),
      ring(h.type, n("OUTTYPE"), 65, x + 180, 180, {{"Strom", 0}, {"Spannung", 1}}),
      frame(h.rangeFrame, h.rangeFrameName, 108, x + 8, 90, 369),
      text(h.rangeCaption, n("STRRANGE"), "Ausgangsbereich", 124, x + 16, 156, true, true),
      number(h.start, n("MA"), 123, x + 166, 70, 0.0),
      text(h.dots, h.dotsName, " . . .", 124, x + 238, 30, false),
      number(h.end, n("ME"), 123, x + 270, 70, 20.0),
      text(h.unit, n("UNIT"), "mA", 124, x + 344, 28),
      text(h.limitCaption, n("STRLIMIT"), "Begrenzung", 162, x + 16, 156, true, true),
      ring(h.limit, n("OUTLIMIT"), 161, x + 180, 180, {}),
      frame(h.invFrame, h.invFrameName, 204, x + 8, 46, 369),
      text(h.invCaption, n("STRINV"), "Invertierung", 218, x + 16, 156, true, true),
      check(h.inverse, n("INVERSE"), "invertiert", 220, x + 180),
      frame(h.errFrame, h.errFrameName, 256, x + 8, 140, 369),
      text(h.errCaption, n("STRERR"), "Ausgangswert im Fehlerfall", 266, x + 16, 160, true, true, 38),
      number(h.err, n("ERR"), 269, x + 180, 70, 20.0),
      text(h.errUnit, h.errUnitName, "mA", 270, x + 256, 30),
      text(h.sourceCaption, n("STRERRSOURCE"), "Fehlerquelle", 318, x + 16, 156, true, true),
      ring(h.source, n("ERRSOURCE"), 317, x + 180, 180,
           {{"Eingang 1", 1}, {"Eingang 2", 2}, {"Eingang 1,2", 3}}),
      text(h.holdCaption, n("STROUTVAL"), "Ausgang", 360, x + 16, 156, true, true),
      check(h.hold, n("HOLD"), "halten", 362, x + 180),
      frame(h.trimFrame, h.trimFrameName, 402, x + 8, 108, 369),
      text(h.trimCaption, n("STRTRIM"), "Trimmung", 414, x + 16, 200, true, true),
      text(h.ofsCaption, n("STROFS"), "Offset", 446, x + 16, 90),
      number(h.ofs, n("OFS"), 466, x + 16, 80, 0.0),
      text(h.dots2, h.dots2Name, " . . .", 468, x + 112, 30, false),
      text(h.gainCaption, n("STRGAIN"), "Gain", 446, x + 180, 90),
      number(h.gain, n("GAIN"), 466, x + 180, 80, 100.0),
      text(h.percent, h.percentName, "%", 468, x + 266, 20, false),
  };
}

} // namespace

// Built once, on the first call, and shared by later ones. The pointers in the halves are copied
// into the controls, so the two local structs may go when the lambda ends.
const PanelSpec &coutPageSpec() {
  static const PanelSpec s = [] {
    // UNIT1 is the unit of the range and UNIT3 that of the error value; output 2 has UNIT2 and
    // UNIT4 in these places. Pointer and name sit far apart in the list and have to be changed
    // together.
    const Half out1{&COUT_DECORATION, &COUT_STROUT1, &COUT_STRNUM1, &COUT_ACTIVE1, &COUT_DECORATION_2,
                    &COUT_STRTYPE1, &COUT_OUTTYPE1, &COUT_DECORATION_4, &COUT_STRRANGE1, &COUT_MA1, &COUT_TEXTMSG_3,
                    &COUT_ME1, &COUT_UNIT1, &COUT_STRLIMIT1, &COUT_OUTLIMIT1, &COUT_DECORATION_13, &COUT_STRINV1,
                    &COUT_INVERSE1, &COUT_DECORATION_6, &COUT_STRERR1, &COUT_ERR1, &COUT_UNIT3,
                    &COUT_STRERRSOURCE1, &COUT_ERRSOURCE1, &COUT_STROUTVAL1, &COUT_HOLD1, &COUT_DECORATION_5,
                    &COUT_STRTRIM1, &COUT_STROFS1, &COUT_OFS1, &COUT_TEXTMSG_4, &COUT_STRGAIN1, &COUT_GAIN1,
                    &COUT_STRPER1,
                    "1", "STRNUM1", "1", "DECORATION", "DECORATION_2", "DECORATION_4", "DECORATION_13",
                    "DECORATION_6", "DECORATION_5", "TEXTMSG_3", "TEXTMSG_4", "STRPER1", "UNIT3"};
    // The dots are numbered the other way round here: TEXTMSG_6 stands in the range and TEXTMSG_5
    // in the trim group, against 3 and 4 for output 1. Copying output 1's order would exchange the
    // two.
    const Half out2{&COUT_DECORATION_7, &COUT_STROUT2, &COUT_STRNUM1_2, &COUT_ACTIVE2, &COUT_DECORATION_8,
                    &COUT_STRTYPE2, &COUT_OUTTYPE2, &COUT_DECORATION_11, &COUT_STRRANGE2, &COUT_MA2,
                    &COUT_TEXTMSG_6, &COUT_ME2, &COUT_UNIT2, &COUT_STRLIMIT2, &COUT_OUTLIMIT2, &COUT_DECORATION_12,
                    &COUT_STRINV2, &COUT_INVERSE2, &COUT_DECORATION_10, &COUT_STRERR2, &COUT_ERR2, &COUT_UNIT4,
                    &COUT_STRERRSOURCE2, &COUT_ERRSOURCE2, &COUT_STROUTVAL2, &COUT_HOLD2, &COUT_DECORATION_9,
                    &COUT_STRTRIM2, &COUT_STROFS2, &COUT_OFS2, &COUT_TEXTMSG_5, &COUT_STRGAIN2, &COUT_GAIN2,
                    &COUT_STRPER1_2,
                    "2", "STRNUM1_2", "2", "DECORATION_7", "DECORATION_8", "DECORATION_11", "DECORATION_12",
                    "DECORATION_10", "DECORATION_9", "TEXTMSG_6", "TEXTMSG_5", "STRPER1_2", "UNIT4"};
    std::vector<ControlSpec> controls = half(out1, 0);
    // Output 2's controls go in before the cover that follows. The cover starts hidden and has
    // exactly the place of output 2's frame: top 11, left 4 + 389 = 393, height 505, width 385. If
    // the shift or the frame changes, the cover has to follow.
    for (auto &c : half(out2, 389))
      controls.push_back(std::move(c));
    // Created last so that it lies in front of output 2's controls; filled so that it covers them.
    controls.push_back({&COUT_DECOUT2, "DECOUT2", CTRL_BOX_DECORATION, "", 11, 393,
                        {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, 505}, {ATTR_WIDTH, 385}, {ATTR_VISIBLE, 0}}});
    // No stacking list is given, so the order of creation decides what lies in front.
    return PanelSpec{"COUT", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(controls), {}, {}};
  }();
  return s;
}

// Hands back buildPanel's result as it is; the caller has to check it before using the panel.
int BuildCOUT(int parent) { return builder::buildPanel(coutPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
