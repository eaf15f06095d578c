// The linearisation table page CTABLE (527 x 782): one framed half per table with its mode
// and preset buttons, unit and point count, graph, active box, the hidden point fields and
// the edit button; the scale ring below both. Table 2's controls sit 385 pixels right of
// table 1's. And the table-entry popup CTABIN (500 x 688): the two-column grid of points,
// the count with its caption and unit, and the close button. Texts are Windows-1252.
// The tables below keep the columns they were laid out in.
// clang-format off
#include "qxm/pavi/panels/ctable_panel.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/panel_kit.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/profiles.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

// Both panels of this file have their ints defined here, one list after the other with the same
// macro.
#define QXM_PAVI_DEFINE(n) int n = 0;
QXM_PAVI_CTABLE_CONTROLS(QXM_PAVI_DEFINE)
QXM_PAVI_CTABIN_CONTROLS(QXM_PAVI_DEFINE)
#undef QXM_PAVI_DEFINE

namespace qxm::pavi {
namespace {

using namespace builder;

using kit::kFace;
// Two panels mean two callbacks. Helpers used by both, such as number(), take the callback as an
// argument; pictureButton() belongs to the table page and has it built in.
const CallbackRef kCmTable{"cmCTABLE"};
const CallbackRef kCmTabin{"cmCTABIN"};

std::string picture(const std::function<bool(double, double)> &inked) { return kit::picture(24, 24, inked); }

// The curve y = 24 f(x / 24) drawn two pixels thick between 2 and 22.
std::string curvePicture(double (*f)(double)) {
  // The curve's range 0 to 1 is mapped to 2 to 22 on both axes, which leaves a margin of two units
  // around it.
  return picture([f](double x, double y) {
    if (x < 2 || x > 22)
      return false;
    // The curve is taken half a unit left and right of x and everything between the two heights is
    // inked, so steep parts don't break up into dots. For the square at x = 12 the heights are
    // 6.51 and 7.51, and y from 5.31 to 8.71 is inked.
    const double a = 2 + 20 * f((x - 0.5 - 2) / 20), b = 2 + 20 * f((x + 0.5 - 2) / 20);
    return y >= std::min(a, b) - 1.2 && y <= std::max(a, b) + 1.2;
  });
}

// The filled share of a lying cylinder at level h, both from 0 to 1: the circle segment's area
// divided by the circle's. Half full gives acos(0) / pi = 0.5, and a quarter of the height gives
// about 0.196.
double cylinderShare(double h) {
  // curvePicture samples slightly outside the range, down to h = -0.025 at x = 2. There the root
  // and the arc cosine would yield NaN, and every comparison with it fails, so the pixel would
  // stay empty.
  h = std::clamp(h, 0.0, 1.0);
  return (std::acos(1.0 - 2.0 * h) - 2.0 * std::sqrt(h - h * h) * (1.0 - 2.0 * h)) / 3.14159265359;
}

struct Pictures {
  // The initialiser in pictures() is positional, so a new picture must be inserted at the same
  // place in both.
  std::string insert, remove, move, linear, quadrat, zylinder;
};
const Pictures &pictures() {
  // Drawn once and kept, because the buttons store character pointers into these strings. They
  // must not be changed after a spec has been built from them.
  static const Pictures p{
      picture([](double x, double y) {
        // Two crossing bars, nearly 4 units thick and running from 4 to 20. The remove picture is
        // the horizontal bar alone, and move is a hollow diamond.
        return (std::abs(x - 12) < 2 && y > 4 && y < 20) || (std::abs(y - 12) < 2 && x > 4 && x < 20);
      }),
      picture([](double x, double y) { return std::abs(y - 12) < 2 && x > 4 && x < 20; }),
      picture([](double x, double y) { return std::abs(x - 12) + std::abs(y - 12) < 9 && std::abs(x - 12) + std::abs(y - 12) > 5; }),
      curvePicture([](double t) { return t; }),
      curvePicture([](double t) { return t * t; }),
      curvePicture([](double t) { return cylinderShare(t); }),
  };
  return p;
}

// Texts on both panels have no callback and are bold unless told otherwise.
ControlSpec text(int *g, const char *name, const char *t, int top, int left, int width, bool bold = true) {
  return kit::text(g, name, t, top, left, width, nullptr, bold);
}
using kit::frame;
ControlSpec pictureButton(int *g, const char *name, int top, int left, int size, const std::string &pic,
                          bool visible = true) {
  // One size serves as height and width. The picture goes in as a bare pointer, so pic must
  // outlive the spec; the strings from pictures() do.
  ControlSpec c{g, name, CTRL_SQUARE_PICTURE_COMMAND_BUTTON, "", top, left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, kCmTable}, {ATTR_CMD_BUTTON_COLOR, 0xE0E0E0}, {ATTR_HEIGHT, size},
                 {ATTR_WIDTH, size}, {OP_PICTURE, pic.c_str()}}};
  // The entry is put at the front of the ops, ahead of colour, size and picture. EDITPOINT is the
  // button that starts hidden.
  if (!visible)
    c.ops.insert(c.ops.begin(), {ATTR_VISIBLE, 0});
  return c;
}
// No default value is set, unlike the number fields of the other pages, so the content has to be
// written by the code that shows the panel. INDEX, X and Y start hidden; NUMVALUES is visible.
ControlSpec number(int *g, const char *name, int top, int left, int width, int dataType, bool visible, const CallbackRef &cb) {
  ControlSpec c{g, name, CTRL_NUMERIC, "", top, left,
                {{ATTR_CALLBACK_FUNCTION_POINTER, cb}, {ATTR_DATA_TYPE, dataType}, {ATTR_CTRL_MODE, VAL_HOT},
                 {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF}, {ATTR_WIDTH, width}}};
  if (!visible)
    c.ops.insert(c.ops.begin(), {ATTR_VISIBLE, 0});
  return c;
}
using kit::button;

// One table's half; dx moves table 2's controls.
struct Half {
  // Filled by position from t1 and t2 below, so the order here and there must agree.
  int *frame, *number, *ins, *del, *edit, *linear, *quadrat, *zylinder, *unit, *count, *graph, *active, *index,
      *strX, *strY, *x, *y, *editButton;
  // The names of the X and Y captions are spelled out because table 2 uses STRX1_2 and STRY1_2 and
  // not its suffix.
  const char *frameName, *numberName, *numberText, *strXName, *strYName, *suffix;
  int dx;
  // Table 2's frame, number, point count and graph do not follow the shift of its other controls.
  int frameLeft, numberLeft, countLeft, graphLeft;
};

// Vertical positions are the same for both tables; horizontal ones use dx or one of the four
// explicit values.
std::vector<ControlSpec> half(const Half &h) {
  auto n = [&](const char *base) { return kit::keep(std::string(base) + h.suffix); };
  const Pictures &p = pictures();
  const int dx = h.dx;
  // The edit button covers 257 to 367 in the row of the hidden X field, which covers 252 to 342.
  // Showing X, Y and their captions therefore calls for hiding the button first.
  return {
      frame(h.frame, h.frameName, 8, h.frameLeft, 490, 380),
      text(h.number, h.numberName, h.numberText, 18, h.numberLeft, 18),
      pictureButton(h.ins, n("INSPOINT"), 17, 37 + dx, 37, p.insert),
      pictureButton(h.del, n("DELPOINT"), 17, 77 + dx, 37, p.remove),
      pictureButton(h.edit, n("EDITPOINT"), 17, 117 + dx, 36, p.move, false),
      pictureButton(h.linear, n("LINEAR"), 17, 247 + dx, 36, p.linear),
      pictureButton(h.quadrat, n("QUADRAT"), 17, 287 + dx, 36, p.quadrat),
      pictureButton(h.zylinder, n("ZYLINDER"), 17, 327 + dx, 36, p.zylinder),
      text(h.unit, n("STRMEASTYPE"), "%", 60, 149 + dx, 90),
      text(h.count, n("STRNUM"), "1", 60, h.countLeft, 30),
      {h.graph, n("GRAPH"), CTRL_GRAPH, "", 73, h.graphLeft,
       {{ATTR_CALLBACK_FUNCTION_POINTER, kCmTable}, {ATTR_LABEL_VISIBLE, 0}, {ATTR_HEIGHT, 360}, {ATTR_WIDTH, 360}}},
      kit::labelledCheck(h.active, n("ACTIVE"), "aktiv", 441, 57 + dx, kCmTable),
      number(h.index, n("INDEX"), 460, 51 + dx, 60, VAL_INTEGER, false, kCmTable),
      {h.strX, h.strXName, CTRL_TEXT_MSG, "X", 442, 237 + dx, {{ATTR_VISIBLE, 0}}},
      {h.strY, h.strYName, CTRL_TEXT_MSG, "Y", 462, 237 + dx, {{ATTR_VISIBLE, 0}}},
      number(h.x, n("X"), 442, 252 + dx, 90, VAL_FLOAT, false, kCmTable),
      number(h.y, n("Y"), 462, 252 + dx, 90, VAL_FLOAT, false, kCmTable),
      button(h.editButton, n("EDIT"), "bearbeiten", 442, 257 + dx, 110, 20, kCmTable),
  };
}

} // namespace

const PanelSpec &ctablePageSpec() {
  static const PanelSpec s = [] {
    std::vector<ControlSpec> controls;
    // Shift 0, then the left edges of frame, number, count and graph: 10, 14, 350 and 19.
    const Half t1{&CTABLE_DECORATION, &CTABLE_STR1, &CTABLE_INSPOINT1, &CTABLE_DELPOINT1, &CTABLE_EDITPOINT1,
                  &CTABLE_LINEAR1, &CTABLE_QUADRAT1, &CTABLE_ZYLINDER1, &CTABLE_STRMEASTYPE1, &CTABLE_STRNUM1,
                  &CTABLE_GRAPH1, &CTABLE_ACTIVE1, &CTABLE_INDEX1, &CTABLE_STRX1, &CTABLE_STRY1, &CTABLE_X1,
                  &CTABLE_Y1, &CTABLE_EDIT1, "DECORATION", "STR1", "1", "STRX1", "STRY1", "1", 0, 10, 14, 350, 19};
    // With a plain shift of 385 the frame would stand at 395 and the graph at 404; they are given
    // as 397 and 409. When the tables are moved, these four numbers have to be adjusted along with
    // dx.
    const Half t2{&CTABLE_DECORATION_7, &CTABLE_STR2, &CTABLE_INSPOINT2, &CTABLE_DELPOINT2, &CTABLE_EDITPOINT2,
                  &CTABLE_LINEAR2, &CTABLE_QUADRAT2, &CTABLE_ZYLINDER2, &CTABLE_STRMEASTYPE2, &CTABLE_STRNUM2,
                  &CTABLE_GRAPH2, &CTABLE_ACTIVE2, &CTABLE_INDEX2, &CTABLE_STRX1_2, &CTABLE_STRY1_2, &CTABLE_X2,
                  &CTABLE_Y2, &CTABLE_EDIT2, "DECORATION_7", "STR2", "2", "STRX1_2", "STRY1_2", "2", 385, 397, 401, 745, 409};
    // The loop runs over pointers, so the halves aren't copied, and table 1's controls are created
    // before table 2's.
    for (const Half *h : {&t1, &t2})
      for (auto &c : half(*h))
        controls.push_back(std::move(c));
    // One scale ring serves both tables and so has no suffix. Its top of 501 lies just below the
    // frames, which end at 8 + 490 = 498.
    controls.push_back({&CTABLE_SCALE, "SCALE", CTRL_RING, "", 501, 12,
                        {{ATTR_CALLBACK_FUNCTION_POINTER, kCmTable}, {ATTR_DATA_TYPE, VAL_INTEGER},
                         {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0}, {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                         {ATTR_WIDTH, 218}},
                        {{"Prozent", 0}, {"Physikalischer Wert", 1}}});
    return PanelSpec{"CTABLE", &paviConfigFrame(), "", 4, 15, 527, 782, {{ATTR_BACKCOLOR, kFace}},
                     std::move(controls), {}, {}};
  }();
  return s;
}

// The table comes without columns here, since they are added after the build. Its width of 420 has
// to hold two columns of 195, which leaves 30 for the rest of the grid.
const PanelSpec &ctabinSpec() {
  static const PanelSpec s{
      "CTABIN", &paviConfigFrame(), "Untitled Panel", 0, 0, 500, 688,
      {{ATTR_BACKCOLOR, kFace}},
      {
          {&CTABIN_TABLE, "TABLE", CTRL_TABLE, "", 12, 12,
           {{ATTR_CALLBACK_FUNCTION_POINTER, kCmTabin}, {ATTR_CTRL_MODE, VAL_HOT}, {ATTR_LABEL_VISIBLE, 0},
            {ATTR_HEIGHT, 476}, {ATTR_WIDTH, 420}}},
          frame(&CTABIN_DECORATION, "DECORATION", 12, 446, 130, 230),
          text(&CTABIN_TXTNUMPOINTS, "TXTNUMPOINTS", "Anzahl St\xFCtzwerte", 26, 458, 206),
          number(&CTABIN_NUMVALUES, "NUMVALUES", 56, 458, 80, VAL_INTEGER, true, kCmTabin),
          text(&CTABIN_TXTUNIT, "TXTUNIT", "VA", 96, 458, 206),
          button(&CTABIN_OK, "OK", "schliessen", 464, 496, 180, 24, kCmTabin),
      },
      {}, {}};
  return s;
}

int BuildCTABLE(int parent) { return builder::buildPanel(ctablePageSpec(), parent, paviCallbacks()); }

// The grid's two float columns with their captions; rows come with the table's points.
int BuildCTABIN(int parent) {
  // The columns need the panel and the int of the table control, so the build has to come first.
  // Zero and negative results are returned as they are; there is nothing to discard yet.
  const int panel = builder::buildPanel(ctabinSpec(), parent, paviCallbacks());
  if (panel <= 0)
    return panel;
  // Position -1 appends, and 2 is the number of columns. From here on r carries the first error.
  int r = InsertTableColumns(panel, CTABIN_TABLE, -1, 2, VAL_CELL_NUMERIC);
  // Columns count from 1. The loop ends as soon as r turns negative, so column 2 isn't touched
  // after a failure in column 1.
  for (int col = 1; col <= 2 && r >= 0; ++col) {
    // The data type stands before the precision, which applies to floating-point cells. The
    // caption needs both label entries: the text itself and the switch that makes the column use
    // it in place of its default heading.
    const std::pair<int, qxui::AttrValue> attrs[] = {
        {ATTR_DATA_TYPE, VAL_FLOAT}, {ATTR_PRECISION, 2}, {ATTR_COLUMN_WIDTH, 195}, {ATTR_USE_LABEL_TEXT, 1},
        {ATTR_LABEL_TEXT, col == 1 ? "input" : "output"}};
    // After a failure the remaining attributes are skipped, which keeps the first error code from
    // being overwritten by a later success.
    for (const auto &[a, v] : attrs)
      if (r >= 0)
        r = SetTableColumnAttribute(panel, CTABIN_TABLE, col, a, v);
  }
  // Closing the window is routed to the close button, so both ways of leaving end in the same
  // callback.
  if (r >= 0)
    r = SetPanelAttribute(panel, ATTR_CLOSE_CTRL, CTABIN_OK);
  // A half-configured panel is discarded, and the caller gets the negative code instead of a
  // handle. A positive result therefore means that the columns and the close control are set.
  if (r < 0) {
    DiscardPanel(panel);
    return r;
  }
  return panel;
}

} // namespace qxm::pavi
