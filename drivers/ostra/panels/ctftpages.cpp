// The TFT display's page table page CTFTPAGES: the table whose cells stand for the display's
// pages (its content is made at run time), the selected page's title, quantities and
// picture, and the reset and clear buttons. Reviewed data for the builder engine; texts are
// Windows-1252.
#include "qxm/ostra/panels/ctftpages.h"

#include <limits>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"
#include "qxm/panels/visu_frame.h"

// Describes one child panel as a PanelSpec value and hands it to the shared builder on request.
// Small helpers turn a name, a handle address and a position into a ControlSpec; describe()
// collects these in creation order and then adds stacking and tab order by control name.
// ctftpagesPanel() gives out the description by reference, and BuildCTFTPAGES passes it to
// makers::build together with the parent. The builder gets the address of a global handle with
// each control, so those globals are meant for use after a build. The macro on this line has to
// stand before control_globals.inc, which is included for this panel.
#define QXM_OSTRA_PANEL CTFTPAGES
#include "qxm/ostra/panels/control_globals.inc"

namespace qxm::ostra {

// 24 x 24 pictures: a phasor diagram, a power triangle, an alarm bell and a spare frame.
const char *const kTftPictures[4] = {
    "\"24 24 4 1\"\n\"  c None\"\n\"r c #D00000\"\n\"g c #008000\"\n\"b c #0000D0\"\n"
    "\"                        \"\n\"           r            \"\n\"          rrr           \"\n"
    "\"         r r r          \"\n\"           r            \"\n\"           r            \"\n"
    "\"           r            \"\n\"           r            \"\n\"           r            \"\n"
    "\"           r            \"\n\"           r            \"\n\"           r            \"\n"
    "\"          g b           \"\n\"         g   b          \"\n\"        g     b         \"\n"
    "\"       g       b        \"\n\"      g         b       \"\n\"     g           b      \"\n"
    "\"    g             b     \"\n\"   gg             bb    \"\n\"  ggg             bbb   \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n",
    "\"24 24 3 1\"\n\"  c None\"\n\". c #202020\"\n\"x c #0060C0\"\n"
    "\"                        \"\n\"                        \"\n\"                   .    \"\n"
    "\"                  ..    \"\n\"                 .x.    \"\n\"                .xx.    \"\n"
    "\"               .xxx.    \"\n\"              .xxxx.    \"\n\"             .xxxxx.    \"\n"
    "\"            .xxxxxx.    \"\n\"           .xxxxxxx.    \"\n\"          .xxxxxxxx.    \"\n"
    "\"         .xxxxxxxxx.    \"\n\"        .xxxxxxxxxx.    \"\n\"       .xxxxxxxxxxx.    \"\n"
    "\"      .xxxxxxxxxxxx.    \"\n\"     .xxxxxxxxxxxxx.    \"\n\"    ................    \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n",
    "\"24 24 3 1\"\n\"  c None\"\n\". c #202020\"\n\"y c #F0C000\"\n"
    "\"                        \"\n\"           ..           \"\n\"          .yy.          \"\n"
    "\"         .yyyy.         \"\n\"        .yyyyyy.        \"\n\"        .yyyyyy.        \"\n"
    "\"       .yyyyyyyy.       \"\n\"       .yyyyyyyy.       \"\n\"       .yyyyyyyy.       \"\n"
    "\"      .yyyyyyyyyy.      \"\n\"      .yyyyyyyyyy.      \"\n\"     .yyyyyyyyyyyy.     \"\n"
    "\"    .yyyyyyyyyyyyyy.    \"\n\"    ................    \"\n\"          ....          \"\n"
    "\"           ..           \"\n\"                        \"\n\"                        \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n",
    "\"24 24 2 1\"\n\"  c None\"\n\". c #808080\"\n"
    "\"                        \"\n\"  ....................  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  .                  .  \"\n"
    "\"  .                  .  \"\n\"  .                  .  \"\n\"  ....................  \"\n"
    "\"                        \"\n\"                        \"\n\"                        \"\n"};

namespace {

using namespace builder;
using namespace makers::colours;
// Goes to the buttons, texts, frames and the table. The picture ring is the exception and states
// Omit{} for its callback.
const CallbackRef kCm{"cmCTFTPAGES"};

// Expands to two arguments, the handle's address and the control's name, so G(STR1) becomes
// &CTFTPAGES_STR1, "STR1". The stacking and tab lists below refer to controls by this same string,
// so a renamed control has to be renamed there too.
#define G(n) &CTFTPAGES_##n, #n

// Both buttons share the left edge 597 and the size 130 x 20, so the caller chooses just the top.
// RESET at 397 ends at 417, which leaves 10 before CLEAR at 427.
ControlSpec button(int *global, const char *name, const char *label, int top) {
  return makers::control(
      CTRL_SQUARE_COMMAND_BUTTON, global, name, label, top, 597,
      makers::dialogButton(kCm, {.labelPointSize = 14, .makeDefault = 1, .code881 = 3, .height = 20, .width = 130}));
}

ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, bool heading = false) {
  makers::Look look = makers::shownText(
      kCm,
      {.value = value, .makeDefault = 1, .height = heading ? 17 : 15, .width = width, .sizeToText = 1, .justify = 0});
  // Font, size and bold are set for headings alone; the other lines keep what shownText() put into
  // the look.
  if (heading) {
    look.textFont = "NIApp";
    look.textPointSize = 12;
    look.textBold = 1;
  }
  return makers::control(CTRL_TEXT_MSG, global, name, "", top, left, look);
}

// Top 355 and height 110 are common to both frames, so they end at 465 inside the 470 high panel.
// Horizontally they run from 12 to 505 and from 513 to 763, a gap of 8.
ControlSpec frame(int *global, const char *name, int left, int width) {
  return makers::decoration(CTRL_FRAME_DECORATION, global, name, 355, left, width, 110,
                            {.callback = kCm, .mode = VAL_INDICATOR, .frameColour = kFace});
}

// Returns the whole description by value; it creates no control itself. The reference given out by
// ctftpagesPanel() therefore refers to storage kept by describedOnce, not to a local of this
// function.
PanelSpec describe() {
  // The head and the design table are those of the full-display table page; the editor
  // replaces the table's rows, columns and cells at run time.
  PanelSpec p{"CTFTPAGES", &displayTableFrame(), "", 4, 4, 470, 768, displayPageHead("CTFTPAGES"), {}, {}, {}};
  // Used with both signs as the table's maximum and minimum, so the range sets no finite bound on
  // numeric cells.
  constexpr double inf = std::numeric_limits<double>::infinity();
  // One grey for the horizontal and the vertical grid lines, so the two stay alike.
  constexpr int kGrid = 0xBFBFBF;
  // Top 5 and left 9 appear twice, as fields of the spec and as ATTR_TOP and ATTR_LEFT, so a move
  // has to change both. With height 349 the table ends at 354, directly above the frames at 355,
  // and with width 754 it ends at 763, in line with the right frame.
  ControlSpec matrix{G(MATRIX),
                     CTRL_TABLE,
                     "",
                     5,
                     9,
                     {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                      {ATTR_FRAME_COLOR, kFace},
                      {ATTR_SCROLL_BARS, 3},
                      {ATTR_SCROLL_BAR_COLOR, kFace},
                      {ATTR_CTRL_MODE, VAL_HOT},
                      {ATTR_LABEL_TEXT, ""},
                      {ATTR_LABEL_WIDTH, 9},
                      {ATTR_LABEL_HEIGHT, 15},
                      {ATTR_LABEL_BGCOLOR, kFace},
                      {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                      {ATTR_MAX_VALUE, inf},
                      {ATTR_MIN_VALUE, -inf},
                      {ATTR_INCR_VALUE, 1.0},
                      {ATTR_FORMAT, 0xFFF0},
                      {ATTR_CMD_BUTTON_COLOR, kFace},
                      {ATTR_TOP, 5},
                      {ATTR_LEFT, 9},
                      {ATTR_CTRL_1292, 1},
                      {ATTR_TABLE_COLOR_1510, kFace},
                      {ATTR_TABLE_COLOR_1511, kFace},
                      {ATTR_TABLE_1514, 0},
                      {ATTR_ROW_LABELS_WIDTH, 31},
                      {ATTR_COLUMN_LABELS_VISIBLE, 1},
                      {ATTR_TABLE_COLOR_1512, kFace},
                      {ATTR_COLUMN_LABELS_HEIGHT, 24},
                      {ATTR_CELL_MODE, VAL_HOT},
                      {ATTR_HORIZONTAL_GRID_COLOR, kGrid},
                      {ATTR_CELL_COLOR_1588, kFace},
                      {ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.0},
                      {ATTR_DFLT_STRING_CELL_VALUE, ""},
                      {ATTR_CELL_JUSTIFY, 0},
                      {ATTR_CELL_COLOR_1594, kFace},
                      {ATTR_TABLE_1598, 0},
                      {ATTR_TABLE_1599, 0},
                      {ATTR_VERTICAL_GRID_COLOR, kGrid},
                      {ATTR_HEIGHT, 349},
                      {ATTR_WIDTH, 754},
                      {ATTR_LABEL_TOP, -93},
                      {ATTR_LABEL_LEFT, -44},
                      {ATTR_LABEL_VISIBLE, 1}}};
  // Stores an address, so the shared design table must live as long as this description. It has to
  // be set before p.controls is filled: the list takes a copy of matrix, and a later change to the
  // local would not reach the panel.
  matrix.table = &displayFullTable();
  // The item values 0 to 3 equal the indexes in kTftPictures, so value 2 shows kTftPictures[2]. A
  // reordered array changes the picture behind a value unless these entries follow. As with the
  // table, top and left are stated twice. The ring covers 364 to 458 and 385 to 493, inside the
  // left frame.
  ControlSpec pictures{
      G(PICTURERING),
      CTRL_PICTURE_RING_FLIP,
      "",
      364,
      385,
      {{ATTR_DATA_TYPE, VAL_INTEGER},
       {ATTR_CALLBACK_FUNCTION_POINTER, Omit{}},
       {ATTR_FRAME_COLOR, 0xF0F0F0},
       {ATTR_CTRL_MODE, VAL_HOT},
       {ATTR_LABEL_WIDTH, 9},
       {ATTR_LABEL_HEIGHT, 15},
       {ATTR_LABEL_BGCOLOR, kFace},
       {ATTR_SHOW_INCDEC_ARROWS, 0},
       {1290, 0},
       {ATTR_TOP, 364},
       {ATTR_LEFT, 385},
       {ATTR_CTRL_1292, 1},
       {ATTR_HEIGHT, 94},
       {ATTR_WIDTH, 108},
       {ATTR_LABEL_TOP, 340},
       {ATTR_LABEL_LEFT, 422},
       {ATTR_LABEL_VISIBLE, 1}},
      {{"", 0, kTftPictures[0]}, {"", 1, kTftPictures[1]}, {"", 2, kTftPictures[2]}, {"", 3, kTftPictures[3]}}};
  // The number captions and their quantities are paired by top edge alone: line n lies at 363 + 20
  // * n, so "3:" and STRMEAS3 both have 423. Captions start at 26 and quantities at 46. The dots
  // are placeholder text. In "l\xF6schen" the escape may run straight into the s, because s is no
  // hexadecimal digit.
  p.controls = {button(G(CLEAR), "l\xF6schen", 427),
                button(G(RESET), "Default", 397),
                matrix,
                frame(G(DECORATION_53), 513, 250),
                frame(G(DECORATION_52), 12, 493),
                text(G(STRTITLE), "...", 363, 26, 12),
                text(G(STRMEAS1), ".................................", 383, 46, 102),
                text(G(STRMEAS2), ".................................", 403, 46, 102),
                text(G(STRTAB), "Tabelle", 367, 519, 44, true),
                text(G(STRMEAS4), ".................................", 443, 46, 102),
                text(G(STRMEAS3), ".................................", 423, 46, 102),
                text(G(STR4), "4:", 443, 26, 12),
                text(G(STR1), "1:", 383, 26, 12),
                text(G(STR3), "3:", 423, 26, 12),
                text(G(STR2), "2:", 403, 26, 12),
                pictures};
  // Rank 0 is the front. The 16 controls have the ranks 0 to 15 without a gap, so a new control
  // needs its own rank here. The two frames come last, behind the texts, buttons and picture lying
  // inside them.
  p.zOrder = {{"CLEAR", 0},     {"RESET", 1},    {"STRTITLE", 2},       {"PICTURERING", 3},
              {"STR4", 4},      {"STRMEAS4", 5}, {"STRTAB", 6},         {"STR3", 7},
              {"STR2", 8},      {"STR1", 9},     {"STRMEAS3", 10},      {"STRMEAS2", 11},
              {"STRMEAS1", 12}, {"MATRIX", 13},  {"DECORATION_52", 14}, {"DECORATION_53", 15}};
  // Ranks here are separate from the stacking ranks: MATRIX is 2 in tab order but 13 in stacking.
  p.tabOrder = {{"CLEAR", 0}, {"RESET", 1}, {"MATRIX", 2}};
  return p;
}
#undef G

} // namespace

// Other code gets the description here without building a panel; BuildCTFTPAGES uses the same one.
const PanelSpec &ctftpagesPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::ostra

// Stands outside the namespace, hence the qualified names. The builder's result is returned
// unchanged, so the caller has to check it.
int BuildCTFTPAGES(int parent) { return qxm::ostra::makers::build(qxm::ostra::ctftpagesPanel(), parent); }
