// The limit-value page CLIMIT (527 x 782): the gradient row, then the upper block (delays of
// limits 1 and 2, limit 1 left, limit 2 right) and the lower block (limits 3 and 4), which the
// box CLIMIT_DEC2 covers on devices without them. Each limit: caption and number, source
// ring, absolute-value and gradient boxes, the thresholds with their unit, the source's range.
// Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/climit_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>

#include <string>

// The ints are defined at global scope, ahead of the namespace, and the unqualified CLIMIT_ names
// inside qxm::pavi find them there.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CLIMIT_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;
using kit::kFace;

// The usual callback of this page; the helpers below use it unless told otherwise.
const CallbackRef kCm{"cmLIMIT"};
// Used for the page's outer frame, the frame of each limit and the unit beside the sampling time.
const CallbackRef kCmAlarm{"cmALARM"};

// The callback is a pointer so that a caller can pass nullptr, as the dots between the range ends
// do. The bold flag comes last, so a bold text has to spell out the callback too.
ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, const CallbackRef *cb = &kCm,
                 bool bold = false) {
  return kit::text(g, name, t, top, left, width, cb, bold);
}
// The fixed 3 is the precision. Dimmed is set for the two ends of the source's range and left off
// for the thresholds and delays.
ControlSpec number(int *g, const char *name, int top, int left, int width, double value, bool dimmed = false) {
  return kit::floatNumber(g, name, top, left, width, value, 3, kCm, dimmed);
}
ControlSpec check(int *g, const char *name, int top, int left) { return kit::check(g, name, top, left, kCm); }
// Width comes before height, the reverse of kit::frame. DEC1 is written 217, 760 and DEC2 760,
// 217, yet both are 760 wide and 217 high.
ControlSpec cover(int *g, const char *name, int top, int left, int width, int height) {
  return kit::box(g, name, CTRL_BOX_DECORATION, top, left, width, height);
}
using kit::delayClock;
using kit::keep;

// The eighteen controls of one limit.
struct Limit {
  // Filled by position from QXM_PAVI_LIMIT_ROW. All members of this group are int pointers, so two
  // swapped entries would compile and tie controls to the wrong ids.
  int *frame, *caption, *number, *source, *absCaption, *abs, *gradCaption, *grad, *thresholdFrame, *onCaption, *on,
      *offCaption, *off, *unit, *rangeCaption, *low, *dots, *high;
  // n is both the suffix of the regular names and the digit shown in the corner. The three frame
  // and number names follow no pattern, so they are given in full.
  const char *n, *frameName, *numberName, *thresholdFrameName;
};

// The coordinates are those of limit 1, and dy and dx move the whole group. Limit 4 gets 216 and
// 377, so its frame starts at top 331, left 393, just right of limit 3, which ends at 16 + 375 =
// 391.
std::vector<ControlSpec> limit(const Limit &l, int dy, int dx) {
  // Joins base and number, for example "LIMON" and "3" to "LIMON3". The joined string is a
  // temporary while the helpers take a const char pointer, so the text has to go through keep to
  // outlive this call.
  auto n = [&](const char *base) { return keep(std::string(base) + l.n); };
  // Each value equals its position, 0 to 6. The ring's data type is VAL_UNSIGNED_CHAR, so any
  // further value has to stay within 0 to 255.
  const std::vector<ListItem> sources = {{"---", 0},           {"Eingang 1", 1},      {"Eingang 2", 2},
                                         {"Messgr\xF6sse 1", 3}, {"Messgr\xF6sse 2", 4}, {"Eingang 1 - Eingang 2", 5},
                                         {"Eingang 2 - Eingang 1", 6}};
  return {
      {l.frame, l.frameName, CTRL_FRAME_DECORATION, "", 115 + dy, 16 + dx,
       {{ATTR_FRAME_COLOR, kit::kFrameColour}, {ATTR_HEIGHT, 175}, {ATTR_WIDTH, 375},
        {ATTR_CALLBACK_FUNCTION_POINTER, kCmAlarm}}},
      text(l.caption, n("STRLIMIT"), "Grenzwert", 116 + dy, 26 + dx, 300, &kCm, true),
      text(l.number, l.numberName, l.n, 115 + dy, 350 + dx, 14, &kCm, true),
      {l.source, n("LIMIT"), CTRL_RING, "", 135 + dy, 101 + dx,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR}, {ATTR_CTRL_MODE, VAL_HOT},
        {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, 261}},
       sources},
      text(l.absCaption, n("STRABS"), "Absolutwert", 166 + dy, 33 + dx, 300),
      check(l.abs, n("ABSVAL"), 165 + dy, 345 + dx),
      text(l.gradCaption, n("STRGRAD"), "Gradient", 183 + dy, 33 + dx, 300),
      check(l.grad, n("GRADIENT"), 185 + dy, 345 + dx),
      kit::frame(l.thresholdFrame, l.thresholdFrameName, 206 + dy, 24 + dx, 80, 265),
      text(l.onCaption, n("STRLIMON"), "Einschaltschwelle", 209 + dy, 32 + dx, 144),
      number(l.on, n("LIMON"), 209 + dy, 179 + dx, 105, 1.0),
      text(l.offCaption, n("STRLIMOFF"), "Ausschaltschwelle", 234 + dy, 32 + dx, 144),
      number(l.off, n("LIMOFF"), 234 + dy, 179 + dx, 105, 1.0),
      text(l.unit, n("UNIT"), "mV", 235 + dy, 288 + dx, 80),
      text(l.rangeCaption, n("STRRANGE"), "Bereich", 260 + dy, 32 + dx, 60),
      number(l.low, n("OA"), 260 + dy, 94 + dx, 75, 0.0, true),
      text(l.dots, n("RDT"), "...", 259 + dy, 172 + dx, 20, nullptr),
      number(l.high, n("OE"), 259 + dy, 195 + dx, 75, 100.0, true),
  };
}

// ## forms the id's name and # its text, so both come from one argument and cannot drift apart.
// The arguments run frame, threshold frame, number, but the closing names go frame, number,
// threshold frame to match the order in Limit.
#define QXM_PAVI_LIMIT_ROW(F, S, G, L)                                                                      \
  Limit{&CLIMIT_##F, &CLIMIT_STRLIMIT##L, &CLIMIT_##G, &CLIMIT_LIMIT##L, &CLIMIT_STRABS##L, &CLIMIT_ABSVAL##L, \
        &CLIMIT_STRGRAD##L, &CLIMIT_GRADIENT##L, &CLIMIT_##S, &CLIMIT_STRLIMON##L, &CLIMIT_LIMON##L,          \
        &CLIMIT_STRLIMOFF##L, &CLIMIT_LIMOFF##L, &CLIMIT_UNIT##L, &CLIMIT_STRRANGE##L, &CLIMIT_OA##L,         \
        &CLIMIT_RDT##L, &CLIMIT_OE##L, #L, #F, #G, #S}

// A row of delays: the switch-on caption, clock face, field and unit, then the switch-off ones.
struct DelayRow {
  // g[i] and name[i] describe the same control: 0 to 3 are the switch-on half, 4 to 7 the
  // switch-off half.
  int *g[8];
  const char *name[8];
  int top;
};
// The switch-on field and unit sit 1 and 4 pixels below the row's top, all others on it: with top
// 84 they are at 85 and 88. The clock's last argument tells the rising face (true) from the
// falling one (false).
std::vector<ControlSpec> delayRow(const DelayRow &d) {
  const int t = d.top;
  return {text(d.g[0], d.name[0], "Anstiegsverz\xF6gerung", t, 27, 210), delayClock(d.g[1], d.name[1], t, 243, true),
          number(d.g[2], d.name[2], t + 1, 268, 75, 0.0),                 text(d.g[3], d.name[3], "s", t + 4, 355, 14),
          text(d.g[4], d.name[4], "Abfallverz\xF6gerung", t, 403, 210),   delayClock(d.g[5], d.name[5], t, 618, false),
          number(d.g[6], d.name[6], t, 643, 75, 0.0),                     text(d.g[7], d.name[7], "s", t, 730, 14)};
}

} // namespace

const PanelSpec &climitPageSpec() {
  // The lambda runs once and its result is kept, which lets the page be put together with loops
  // and still be a constant.
  static const PanelSpec s = [] {
    std::vector<ControlSpec> c = {
        kit::frame(&CLIMIT_DECORATION_7, "DECORATION_7", 7, 11, 513, 770, &kCmAlarm),
        text(&CLIMIT_STRLIMITS, "STRLIMITS", "Grenzwerte", 14, 16, 300, &kCm, true),
        kit::frame(&CLIMIT_DECORATION_11, "DECORATION_11", 36, 16, 35, 745),
        text(&CLIMIT_STRGRAD0, "STRGRAD0", "Gradient", 42, 29, 300),
        text(&CLIMIT_STRSAMPLETIME, "STRSAMPLETIME", "Abtastperiode", 43, 411, 200),
        number(&CLIMIT_GRADTIME, "GRADTIME", 38, 618, 108, 1.0),
        text(&CLIMIT_UNITGRAD, "UNITGRAD", "s", 40, 734, 14, &kCmAlarm),
        kit::frame(&CLIMIT_DECORATION_9, "DECORATION_9", 79, 11, 217, 760),
    };
    // Takes the list by value and moves its elements into c, so it may only be used before c
    // itself is moved into the spec.
    const auto append = [&c](std::vector<ControlSpec> more) {
      for (auto &x : more)
        c.push_back(std::move(x));
    };
    append(delayRow({{&CLIMIT_STRTON1, &CLIMIT_PON2, &CLIMIT_TONLIMIT, &CLIMIT_UNITT1, &CLIMIT_STRTOFF1, &CLIMIT_POFF2,
                      &CLIMIT_TOFFLIMIT, &CLIMIT_UNITT2},
                     {"STRTON1", "PON2", "TONLIMIT", "UNITT1", "STRTOFF1", "POFF2", "TOFFLIMIT", "UNITT2"},
                     84}));
    c.push_back(kit::frame(&CLIMIT_DEC1, "DEC1", 299, 11, 217, 760));
    c.push_back(cover(&CLIMIT_DEC2, "DEC2", 300, 11, 760, 217));
    // The lower delay row lies 220 pixels under the upper one, whereas the limits below it move by
    // 216.
    append(delayRow({{&CLIMIT_STRTON2, &CLIMIT_PON2_2, &CLIMIT_TONLIMITB, &CLIMIT_UNITT1_2, &CLIMIT_STRTOFF2,
                      &CLIMIT_POFF2_2, &CLIMIT_TOFFLIMITB, &CLIMIT_UNITT2_2},
                     {"STRTON2", "PON2_2", "TONLIMITB", "UNITT1_2", "STRTOFF2", "POFF2_2", "TOFFLIMITB", "UNITT2_2"},
                     304}));
    // The frame numbers do not follow the limit numbers, so check each row against the id list
    // before copying one.
    const Limit limits[4] = {QXM_PAVI_LIMIT_ROW(DECORATION_3, DECORATION_2, STRGW1_4, 1),
                             QXM_PAVI_LIMIT_ROW(DECORATION_4, DECORATION_6, STRGW1_5, 2),
                             QXM_PAVI_LIMIT_ROW(DECORATION_14, DECORATION_15, STRGW1_7, 3),
                             QXM_PAVI_LIMIT_ROW(DECORATION_12, DECORATION_13, STRGW4, 4)};
    // Indices 2 and 3 go to the lower block, odd indices to the right column: i = 2 is limit 3 at
    // (216, 0).
    for (int i = 0; i < 4; ++i)
      for (auto &x : limit(limits[i], i >= 2 ? 216 : 0, i % 2 ? 377 : 0))
        c.push_back(std::move(x));
    // Front to back: the cover, every other control, the lower block's frame, the page's frame.
    std::vector<Place> z = {{"DEC2", 0}};
    // Plane 0 belongs to the cover, so counting starts at 1.
    int plane = 1;
    for (const ControlSpec &x : c) {
      const std::string n = x.name;
      // The names are compared as strings, by content. The three left out get their planes by
      // hand; STRLIMITS, the first one left, gets plane 1 and DECORATION_11 plane 2.
      if (n != "DEC2" && n != "DEC1" && n != "DECORATION_7")
        z.push_back({x.name, plane++});
    }
    // This frame spans the whole lower block, so it lies behind that block's controls, with only
    // the page frame further back.
    z.push_back({"DEC1", plane++});
    z.push_back({"DECORATION_7", plane++});
    // c is moved away here, so the z list had to be filled from it beforehand.
    return PanelSpec{"CLIMIT", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(c), std::move(z), {}};
  }();
  return s;
}

int BuildCLIMIT(int parent) { return builder::buildPanel(climitPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
