// The alarm page CALARM (527 x 782): the delay pair at the top right, then three groups of
// seven rows (limits 1-4, sensor break, sensor short, inversion) for relay 1, the alarm signal
// and relay 2, each row's check box at the right of its label. The box CALARM_DEC2 lies in
// front of the whole lower band (relay 2). Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/calarm_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>

#include <string>
#include <utility>

// Describes the alarm page once as plain data and hands it to the panel builder. Small helpers
// wrap the shared kit calls with this page's callback, rows() lays out one group from a table and
// an origin, and calarmPageSpec() joins the fixed controls with the three groups and derives the
// stacking order from the finished list. The notebook shows the same description as its alarm tab,
// while BuildCALARM() makes a panel of it alone. Commits on the page arrive at cmALARM by way of
// the callback table.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CALARM_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;
using kit::kFace;

// Held by name: the text has to match a key of paviCallbacks(), where cmALARM leads to
// commonForm() with the alarm page's help, get and set.
const CallbackRef kCm{"cmALARM"};

ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, bool bold = false) {
  return kit::text(g, name, t, top, left, width, &kCm, bold);
}
ControlSpec filled(int *g, const char *name, int top, int left, int width, int height) {
  return kit::filled(g, name, top, left, width, height, kCm);
}
// Takes width before height like filled(), but kit::frame() wants the height first, so the two are
// swapped here. A frame gets no callback.
ControlSpec outline(int *g, const char *name, int top, int left, int width, int height) {
  return kit::frame(g, name, top, left, height, width);
}
// The control dimmed after its callback and hidden last: the row the variant lacks.
ControlSpec hidden(ControlSpec c) {
  // Inserting at begin() + 1 needs at least one entry in ops, and that first entry has to be the
  // callback for the order to hold.
  c.ops.insert(c.ops.begin() + 1, {ATTR_DIMMED, 1});
  c.ops.push_back({ATTR_VISIBLE, 0});
  return c;
}
// A box that is not shown is still part of the page: it keeps its global and gets a plane in the
// stacking order, only dimmed and invisible.
ControlSpec check(int *g, const char *name, int top, int left, bool shown = true) {
  ControlSpec c = kit::check(g, name, top, left, kCm);
  return shown ? c : hidden(std::move(c));
}
// VAL_HOT makes an edit raise the commit event, the one event on which commonForm() takes the
// page's values.
ControlSpec delay(int *g, const char *name, int top, int left) {
  return {g, name, CTRL_NUMERIC, "", top, left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm}, {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_PRECISION, 2}, {ATTR_DFLT_VALUE, 1.0},
           {OP_DEFAULT, 1}, {ATTR_WIDTH, 75}}};
}

// One group's seven rows: the label, for limits the numeral, and the check box.
struct Row {
  // A null numeral marks a row without a digit; numeralName and digit are then not read and may be
  // null too.
  int *label, *numeral, *box;
  const char *labelName, *numeralName, *boxName, *text, *digit;
};
// Appends a group's labels and numerals first and its seven boxes after them. With top 126 the
// fourth row has its label at 126 + 60 = 186 and its box two pixels lower at 188.
void rows(std::vector<ControlSpec> &out, const Row (&r)[7], int top, int labelLeft, int numeralLeft, int boxLeft,
          bool inversionShown) {
  // The step is 20 pixels except between the last limit and the sensor break row, where it is 21,
  // so the offsets cannot be computed as i * 20.
  const int tops[7] = {0, 20, 40, 60, 81, 101, 121};
  for (int i = 0; i < 7; ++i) {
    const int y = top + tops[i];
    // Index 6 is the inversion row by position alone, so it has to stay last in each table. The
    // box loop below repeats this test, and both must agree or a label would stand without its
    // box.
    const bool shown = i < 6 || inversionShown;
    ControlSpec label = text(r[i].label, r[i].labelName, r[i].text, y, labelLeft, 190);
    out.push_back(shown ? std::move(label) : hidden(std::move(label)));
    if (r[i].numeral)
      out.push_back(text(r[i].numeral, r[i].numeralName, r[i].digit, y, numeralLeft, 14));
  }
  for (int i = 0; i < 7; ++i)
    out.push_back(check(r[i].box, r[i].boxName, top + tops[i] + 2, boxLeft, i < 6 || inversionShown));
}

// A hex escape runs on as long as hex digits follow. The h after \xFC ends it; a text with a to f
// or a digit there would have to be split into two literals.
const char *const kLimit = "Grenzwert";
const char *const kOpen = "F\xFChlerbruch";
const char *const kShort = "F\xFChlerkurzschluss";
const char *const kInv = "Invertierung";

} // namespace

// Built on the first call and kept until the program ends. The notebook's tab stores the address
// of this object, so it must not become a temporary or a local copy.
const PanelSpec &calarmPageSpec() {
  static const PanelSpec s = [] {
    std::vector<ControlSpec> c = {
        filled(&CALARM_DECORATION_8, "DECORATION_8", 8, 12, 765, 501),
        filled(&CALARM_DEC2, "DEC2", 305, 17, 754, 200),
        filled(&CALARM_DECORATION_15, "DECORATION_15", 304, 17, 373, 200),
        filled(&CALARM_DECORATION_5, "DECORATION_5", 94, 399, 373, 200),
        filled(&CALARM_DECORATION, "DECORATION", 94, 17, 373, 200),
        outline(&CALARM_DECORATION_10, "DECORATION_10", 17, 413, 360, 50),
        outline(&CALARM_DECORATION_12, "DECORATION_12", 121, 34, 309, 150),
        outline(&CALARM_DECORATION_13, "DECORATION_13", 121, 413, 309, 150),
        outline(&CALARM_DECORATION_17, "DECORATION_17", 331, 34, 309, 150),
        kit::delayClock(&CALARM_PON2_2, "PON2_2", 19, 635, true),
        kit::delayClock(&CALARM_POFF2_2, "POFF2_2", 41, 635, false),
        delay(&CALARM_TON, "TON", 19, 663),
        delay(&CALARM_TOFF, "TOFF", 39, 663),
        text(&CALARM_STRALARMS, "STRALARMS", "Alarme", 16, 27, 300, true),
        text(&CALARM_STRTON, "STRTON", "Anstiegsverz\xF6gerung", 22, 422, 205),
        text(&CALARM_STRTOFF, "STRTOFF", "Abfallverz\xF6gerung", 42, 422, 205),
        text(&CALARM_UNITT3, "UNITT3", "s", 22, 750, 14),
        text(&CALARM_UNITT4, "UNITT4", "s", 42, 750, 14),
        text(&CALARM_STRRELAIS1, "STRRELAIS1", "Relais", 104, 27, 150, true),
        text(&CALARM_STRGW1_9, "STRGW1_9", "1", 100, 327, 14, true),
        text(&CALARM_STRALARM1, "STRALARM1", "Alarm", 104, 420, 150, true),
        text(&CALARM_STRGW1_10, "STRGW1_10", "1", 100, 706, 14, true),
        text(&CALARM_STRRELAIS2, "STRRELAIS2", "Relais", 314, 27, 150, true),
        text(&CALARM_STRGW1_13, "STRGW1_13", "2", 310, 327, 14, true),
    };
    const Row relay1[7] = {
        {&CALARM_STRLIMIT11, &CALARM_STR11, &CALARM_RELAIS10, "STRLIMIT11", "STR11", "RELAIS10", kLimit, "1"},
        {&CALARM_STRLIMIT12, &CALARM_STR12, &CALARM_RELAIS11, "STRLIMIT12", "STR12", "RELAIS11", kLimit, "2"},
        {&CALARM_STRLIMIT13, &CALARM_STR13, &CALARM_RELAIS15, "STRLIMIT13", "STR13", "RELAIS15", kLimit, "3"},
        {&CALARM_STRLIMIT14, &CALARM_STR14, &CALARM_RELAIS16, "STRLIMIT14", "STR14", "RELAIS16", kLimit, "4"},
        {&CALARM_STROPEN11, nullptr, &CALARM_RELAIS12, "STROPEN11", nullptr, "RELAIS12", kOpen, nullptr},
        {&CALARM_STRSHORT11, nullptr, &CALARM_RELAIS13, "STRSHORT11", nullptr, "RELAIS13", kShort, nullptr},
        {&CALARM_STRINV11, nullptr, &CALARM_RELAIS17, "STRINV11", nullptr, "RELAIS17", kInv, nullptr}};
    const Row alarm[7] = {
        {&CALARM_STRLIMIT15, &CALARM_STR21, &CALARM_ALARM10, "STRLIMIT15", "STR21", "ALARM10", kLimit, "1"},
        {&CALARM_STRLIMIT16, &CALARM_STR22, &CALARM_ALARM11, "STRLIMIT16", "STR22", "ALARM11", kLimit, "2"},
        {&CALARM_STRLIMIT17, &CALARM_STR23, &CALARM_ALARM15, "STRLIMIT17", "STR23", "ALARM15", kLimit, "3"},
        {&CALARM_STRLIMIT18, &CALARM_STR24, &CALARM_ALARM16, "STRLIMIT18", "STR24", "ALARM16", kLimit, "4"},
        {&CALARM_STROPEN12, nullptr, &CALARM_ALARM12, "STROPEN12", nullptr, "ALARM12", kOpen, nullptr},
        {&CALARM_STRSHORT12, nullptr, &CALARM_ALARM13, "STRSHORT12", nullptr, "ALARM13", kShort, nullptr},
        {&CALARM_STRINV12, nullptr, &CALARM_ALARM17, "STRINV12", nullptr, "ALARM17", kInv, nullptr}};
    // The numerals of this group have globals that do not follow the row number (14, 16, 21, 22),
    // so each has to be paired with its row by hand.
    const Row relay2[7] = {
        {&CALARM_STRLIMIT21, &CALARM_STRGW1_14, &CALARM_RELAIS20, "STRLIMIT21", "STRGW1_14", "RELAIS20", kLimit, "1"},
        {&CALARM_STRLIMIT22, &CALARM_STRGW1_16, &CALARM_RELAIS21, "STRLIMIT22", "STRGW1_16", "RELAIS21", kLimit, "2"},
        {&CALARM_STRLIMIT23, &CALARM_STRGW1_21, &CALARM_RELAIS25, "STRLIMIT23", "STRGW1_21", "RELAIS25", kLimit, "3"},
        {&CALARM_STRLIMIT24, &CALARM_STRGW1_22, &CALARM_RELAIS26, "STRLIMIT24", "STRGW1_22", "RELAIS26", kLimit, "4"},
        {&CALARM_STROPEN21, nullptr, &CALARM_RELAIS22, "STROPEN21", nullptr, "RELAIS22", kOpen, nullptr},
        {&CALARM_STRSHORT21, nullptr, &CALARM_RELAIS23, "STRSHORT21", nullptr, "RELAIS23", kShort, nullptr},
        {&CALARM_STRINV21, nullptr, &CALARM_RELAIS27, "STRINV21", nullptr, "RELAIS27", kInv, nullptr}};
    // Texts first, then the check boxes of all three groups, in the order of the header.
    std::vector<ControlSpec> texts, boxes;
    rows(texts, relay1, 126, 42, 244, 319, true);
    rows(texts, alarm, 126, 422, 617, 692, false);
    // Relay 2 is the relay 1 layout moved down by 210 pixels: rows from 126 to 336, just as its
    // frame goes from 121 to 331 and its heading from 104 to 314. Moving one means moving all
    // three.
    rows(texts, relay2, 336, 42, 244, 319, true);
    // rows() mixes both kinds group by group; sorting by style puts the 33 labels and numerals
    // into c now and holds the 21 boxes back until all texts are in.
    for (auto &x : texts)
      (x.style == CTRL_SQUARE_CHECK_BOX ? boxes : c).push_back(std::move(x));
    for (auto &x : boxes)
      c.push_back(std::move(x));
    // Front to back: the cover, every other control in creation order, the group boxes, the
    // page's box.
    std::vector<Place> z = {{"DEC2", 0}};
    // Plane 0 belongs to DEC2. The 73 controls that are not filled boxes take 1 to 73, and the
    // four remaining filled boxes take 74 to 77.
    int plane = 1;
    // The five names left out here are the ones placed by hand before and after the loop. A new
    // filled background has to be added to both lists, or it gets a plane in front of controls
    // created after it.
    for (const ControlSpec &x : c) {
      const std::string n = x.name;
      if (n != "DEC2" && n != "DECORATION_8" && n != "DECORATION" && n != "DECORATION_5" && n != "DECORATION_15")
        z.push_back({x.name, plane++});
    }
    for (const char *n : {"DECORATION", "DECORATION_5", "DECORATION_15", "DECORATION_8"})
      z.push_back({n, plane++});
    // c is moved away here, so the stacking list, which is read from it, has to be complete by
    // now.
    return PanelSpec{"CALARM", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(c), std::move(z), {}};
  }();
  return s;
}

int BuildCALARM(int parent) { return builder::buildPanel(calarmPageSpec(), parent, paviCallbacks()); }

} // namespace qxm::pavi
