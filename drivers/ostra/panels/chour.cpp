// The operating-hour counter page CHOUR: per counter 1-3 a caption, its number, the name of its
// source and a button that opens the source menu. Reviewed data for the builder engine; texts
// are Windows-1252.
#include "qxm/ostra/panels/chour.h"

#include "logpages.h"

// Describes the page as data: describe() places three equal rows from the shared caption and
// decoration helpers and the local number() and button(), then has the boxes put behind the rest.
// chourPanel() gives out the description, and BuildCHOUR() passes it to the builder with the
// parent.
#define QXM_OSTRA_PANEL CHOUR
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {
namespace {

using namespace logpages;

// A plain string, since caption() and decoration() take the callback as a name or nullptr for
// none; button() wraps it itself.
constexpr const char *kCm = "cmCHOUR";
// A hex escape takes in every hex digit that follows; the h after \xE4 is none, so the literal
// needs no split.
constexpr const char *kCaption = "Betriebsstundenz\xE4hler";

ControlSpec number(int *global, const char *name, const char *text, int top) {
  ControlSpec c = caption(global, name, text, top, 159, 10, 15, nullptr);
  // Puts the font directly after the first entry, so caption() must have delivered at least one.
  c.ops.insert(c.ops.begin() + 1, {{ATTR_TEXT_FONT, "NIDialog"}, {ATTR_TEXT_BOLD, 1}});
  return c;
}

ControlSpec button(int *global, const char *name, int top) {
  return makers::control(CTRL_SQUARE_COMMAND_BUTTON, global, name, "...", top, 594,
                         makers::plainButton(CallbackRef{kCm}, 0xCCFFCC, 18, 40, {.value = 0}));
}

PanelSpec describe() {
  PanelSpec p = logPage("CHOUR", 21, 10, 517, 788);
  ControlSpec page = decoration(&CHOUR_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 10, 10, 755, 490, kCm);
  // Each row is 60 high. From its frame top the caption lies 6 lower, the number 26 and the button
  // 27: for counter 2 that is 217, 223, 243 and 244. Move a row by shifting all of them together.
  p.controls = {
      page,
      caption(&CHOUR_OPRCNTR3, "OPRCNTR3", ". . .", 303, 179, 18, 15, nullptr),
      caption(&CHOUR_OPRCNTR2, "OPRCNTR2", ". . .", 243, 179, 18, 15, nullptr),
      caption(&CHOUR_OPRCNTR1, "OPRCNTR1", ". . .", 183, 179, 18, 15, nullptr),
      caption(&CHOUR_STROPRCNTR1, "STROPRCNTR1", kCaption, 163, 159, 107, 15, nullptr),
      caption(&CHOUR_STROPRCNTR2, "STROPRCNTR2", kCaption, 223, 159, 107, 15, nullptr),
      caption(&CHOUR_STROPRCNTR3, "STROPRCNTR3", kCaption, 283, 159, 107, 15, nullptr),
      number(&CHOUR_STR1, "STR1", "1", 183),
      number(&CHOUR_STR1_2, "STR1_2", "2", 243),
      button(&CHOUR_INP3, "INP3", 304),
      button(&CHOUR_INP2, "INP2", 244),
      button(&CHOUR_INP1, "INP1", 184),
      decoration(&CHOUR_DECORATION_5, "DECORATION_5", CTRL_FRAME_DECORATION, 277, 140, 498, 60, nullptr),
      decoration(&CHOUR_DECORATION_4, "DECORATION_4", CTRL_FRAME_DECORATION, 217, 140, 498, 60, nullptr),
      decoration(&CHOUR_DECORATION_3, "DECORATION_3", CTRL_FRAME_DECORATION, 157, 140, 498, 60, nullptr),
      decoration(&CHOUR_DECORATION_2, "DECORATION_2", CTRL_FRAME_DECORATION, 138, 113, 559, 217, nullptr),
      number(&CHOUR_STR1_3, "STR1_3", "3", 303),
  };
  boxesBehind(p);
  return p;
}

} // namespace

const PanelSpec &chourPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

int BuildCHOUR(int parent) { return qxm::ostra::makers::build(qxm::ostra::chourPanel(), parent); }
