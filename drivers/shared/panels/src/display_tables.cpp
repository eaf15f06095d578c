// The LED display's two activation-table pages: CDISPFULL (23 x 8 full-display screens) and
// CDISPHARM (49 harmonic orders x 6 channels). Each table is dressed row by row, column by
// column and cell by cell, every cell with a small picture; the side controls hold the
// activation buttons, the marked cell's quantity names and the harmonics choice. Both pages
// are described for a driver's variant (the Ostra or the Sorn driver). Texts are
// Windows-1252.
#include <cstring>
#include <limits>
#include <list>
#include <string>

#include "qxm/builder/profiles.h"
#include "qxm/panels/display_pages.h"
#include "qxm/panels/makers.h"
#include "qxm/panels/table_look.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

// The macro turns each name in the control list into an int at global scope that starts at 0, and
// the CDISPHARM list is expanded the same way. The two page descriptions below hand the addresses
// of these ints to their control specs, so a control added to a page needs its name in the list as
// well, or the variable its spec points to does not exist.
#define QXM_CDISPFULL_GLOBAL(n) int CDISPFULL_##n = 0;
QXM_CDISPFULL_CONTROLS(QXM_CDISPFULL_GLOBAL)
#undef QXM_CDISPFULL_GLOBAL
#define QXM_CDISPHARM_GLOBAL(n) int CDISPHARM_##n = 0;
QXM_CDISPHARM_CONTROLS(QXM_CDISPHARM_GLOBAL)
#undef QXM_CDISPHARM_GLOBAL

namespace qxm::panels {

// clang-format off
const char *const kDisplayCellTexts[23][8] = {
    {"U1\nU2\nU3", "U1N max\nU2N max\nU3N max", "U1N min\nU2N min\nU3N min", "U12\nU23\nU31", "U12 max\nU23 max\nU31 max", "U12 min\nU23 min\nU31 min", "UNE\nUNE max", "DEV_UMAX\nDEV_UMAX_MAX"},
    {"U max\nU\nU min", "U1\nU2\nU", "U1N max\nU2N max\nU max", "U1N min\nU2N min\nU min", "UNE\nUNE max", "UR1\nUR2\nU0", "UR21\nUR21 max", ""},
    {"I1\nI2\nI3", "I1 max\nI2 max\nI3 max", "IB1\nIB2\nIB3", "IB1 max\nIB2 max\nIB3 max", "IN\nIN max", "I\nI max", "IB\nIB max", "DEV_IMAX\nDEV_IMAX max"},
    {"I1\nI2", "I1 max\nI2 max", "IB1\nIB2", "IB1 max\nIB2 max", "IR1\nIR2\nI0", "UNB_IR2_IR1\nUNB_IR2_IR1 max", "", ""},
    {"P1\nP2\nP3", "P1 max\nP2 max\nP3 max", "P\nP max", "P1\nP2\nP", "P1 max\nP2 max\nP max", "", "", ""},
    {"Q1\nQ2\nQ3", "Q1 max\nQ2 max\nQ3 max", "Q\nQ max", "Q1\nQ2\nQ", "Q1 max\nQ2 max\nQ max", "", "", ""},
    {"S1\nS2\nS3", "S1 max\nS2 max\nS3 max", "S\nS max", "S1\nS2\nS", "S1 max\nS2 max\nS max", "", "", ""},
    {"PF1\nPF2\nPF3", "PF1\nPF2\nPF", "PF\nPF_MIN_IN_L\nPF_MIN_IN_C", "PF\nPF_MIN_OUT_L\nPF_MIN_OUT_C", "PFG1\nPFG2\nPFG3", "PFG1\nPFG2\nPFG", "PFG\nPFG_MIN_IN_L\nPFG_MIN_IN_C", "PFG\nPFG_MIN_OUT_L\nPFG_MIN_OUT_C"},
    {"F max\nF\nF min", "", "", "", "", "", "", ""},
    {"P\nQ\nS", "U Mean\nI Mean\nP", "U\nI\nP", "PF\nP\nQ", "P\nS\nF", "", "", ""},
    {"P1\nQ1\nS1", "P2\nQ2\nS2", "P3\nQ3\nS3", "U1\nI1\nP1", "U2\nI2\nP2", "U3\nI3\nP3", "", ""},
    {"D1\nD2\nD3\n", "D1 max\nD2 max\nD3 max", "D\nD max", "QG1\nQG2\nQG3", "QG1 max\nQG2 max\nQG3 max", "QG\nQG max", "", ""},
    {"D1\nD2", "D1 max\nD2 max", "D\nD max", "QG1\nQG2", "QG1 max\nQG2 max", "QG\nQG max", "", ""},
    {"mm.dd\nhh.mm\nss", "OPR TIME 1\nOPR TIME 2\nOPR TIME 3", "OPR TIME", "", "", "", "", ""},
    {"THD U1N\nTHD U1N max", "THD U2N\nTHD U2N max", "THD U3N\nTHD U3N max", "THD_U12\nTHD_U12_MAX", "THD_U23\nTHD_U23_MAX", "THD_U31\nTHD_U31_MAX", "THD_U\nTHD_UMAX", ""},
    {"TDD I1\nTDD I1 max", "TDD I2\nTDD I2 max", "TDD I3\nTDD I3 max", "TDD_I\nTDD_I_MAX", "", "", "", ""},
    {"TR Pin", "M Pin max\nM Pin min", "M(0) Pin", "M(-1) Pin", "M(-2) Pin", "M(-3) Pin", "M(-4) Pin", ""},
    {"TR Pout", "M Pout max\nM Pout min", "M(0) Pout", "M(-1) Pout", "M(-2) Pout", "M(-3) Pout", "M(-4) Pout", ""},
    {"TR Qin", "M Qin max\nM Qin min", "M(0) Qin", "M(-1) Qin", "M(-2) Qin", "M(-3) Qin", "M(-4) Qin", ""},
    {"TR Qout", "M Qout max\nM Qout min", "M(0) Qout", "M(-1) Qout", "M(-2) Qout", "M(-3) Qout", "M(-4) Qout", ""},
    {"TR Qind", "M Qind max\nM Qind min", "M(0) Qind", "M(-1) Qind", "M(-2) Qind", "M(-3) Qind", "M(-4) Qind", ""},
    {"TR Qcap", "M Qcap max\nM Qcap min", "M(0) Qcap", "M(-1) Qcap", "M(-2) Qcap", "M(-3) Qcap", "M(-4) Qcap", ""},
    {"TR S", "M S max\nM S min", "M(0) S", "M(-1) S", "M(-2) S", "M(-3) S", "M(-4) S", ""},
};
// clang-format on

namespace {

using namespace builder;

// Background shared by the labels, frames, buttons and cells of both pages. harm_pages.cpp keeps
// its own constant of the same value, so a change here does not reach those pages.
constexpr int kFace = 0xECE9D8;
constexpr int kGridColour = 0xBFBFBF;
// Used with both signs as maximum and minimum, which leaves a double value without a numeric
// limit.
constexpr double kInf = std::numeric_limits<double>::infinity();

// The cell picture, and the two buttons' pictures: a tick and a cross.
const char *const kCellPicture = "\"1 1 1 1\"\n\"a c None\"\n\"a\"\n";
// XPM text with its quotes and line ends kept inside the string. The first line gives 16 columns,
// 16 rows, 3 colours and 1 character per pixel; then come the colour lines, where a is
// transparent, and the 16 pixel rows. An edit must keep the rows at 16 characters and the header
// in step with the number of rows and colours.
const char *const kActivatePicture = "\"16 16 3 1\"\n"
                                     "\"a c None\"\n"
                                     "\"g c #008000\"\n"
                                     "\"w c #FFFFFF\"\n"
                                     "\"aaaaaaaaaaaaaaaa\"\n"
                                     "\"aaaaaaaaaaaaaaaa\"\n"
                                     "\"aaaaaaaaaaaaagga\"\n"
                                     "\"aaaaaaaaaaaaggga\"\n"
                                     "\"aaaaaaaaaaagggaa\"\n"
                                     "\"aaaaaaaaaagggaaa\"\n"
                                     "\"aaaaaaaaagggaaaa\"\n"
                                     "\"aggaaaaagggaaaaa\"\n"
                                     "\"agggaaagggaaaaaa\"\n"
                                     "\"aagggagggaaaaaaa\"\n"
                                     "\"aaagggggaaaaaaaa\"\n"
                                     "\"aaaagggaaaaaaaaa\"\n"
                                     "\"aaaaagaaaaaaaaaa\"\n"
                                     "\"aaaaaaaaaaaaaaaa\"\n"
                                     "\"aaaaaaaaaaaaaaaa\"\n"
                                     "\"aaaaaaaaaaaaaaaa\"\n";
// Same layout as the tick, but with 2 colours in the header, since no white entry is declared
// here.
const char *const kDeactivatePicture = "\"16 16 2 1\"\n"
                                       "\"a c None\"\n"
                                       "\"r c #C00000\"\n"
                                       "\"aaaaaaaaaaaaaaaa\"\n"
                                       "\"arraaaaaaaaaarra\"\n"
                                       "\"arrraaaaaaaarrra\"\n"
                                       "\"aarrraaaaaarrraa\"\n"
                                       "\"aaarrraaaarrraaa\"\n"
                                       "\"aaaarrraarrraaaa\"\n"
                                       "\"aaaaarrrrrraaaaa\"\n"
                                       "\"aaaaaarrrraaaaaa\"\n"
                                       "\"aaaaaarrrraaaaaa\"\n"
                                       "\"aaaaarrrrrraaaaa\"\n"
                                       "\"aaaarrraarrraaaa\"\n"
                                       "\"aaarrraaaarrraaa\"\n"
                                       "\"aarrraaaaaarrraa\"\n"
                                       "\"arrraaaaaaaarrra\"\n"
                                       "\"arraaaaaaaaaarra\"\n"
                                       "\"aaaaaaaaaaaaaaaa\"\n";

// The page head: parent-only settings only with a parent.
std::vector<HeadOp> head(const char *name) { return visuTabPageHead(name); }

// The empty text 652 every control gets, unless the variant leaves it out.
Value emptyText(const DisplayPageVariant &v) { return v.emptyText652 ? Value{""} : Value{Omit{}}; }

// The settings every row, column and cell share (before and after the sizing part), with the
// table's own 1599 inside each block. The data type comes first, or after the text background
// where a variant places it there.
std::vector<Op> lineBlock(bool harm, int sizeCode, int size, int sizing, const char *label,
                          bool dataTypeAfterBackground = false) {
  // Builds the list in the order in which the settings are to be made, so a new setting belongs at
  // its proper place and not simply at the end. The size attribute is a parameter: rows pass
  // ATTR_ROW_HEIGHT and columns ATTR_COLUMN_WIDTH, and the rest of the block stays the same for
  // both.
  std::vector<Op> ops = {{ATTR_DATA_TYPE, VAL_DOUBLE},
                         {ATTR_TABLE_1599, 0},
                         {ATTR_LABEL_TEXT, label},
                         {ATTR_LABEL_FONT, "NIDialogMetaFont"},
                         {ATTR_LABEL_JUSTIFY, 160}};
  // Has to run before the move below, which searches the list for the text background.
  tablelook::appendText(ops, {false, std::nullopt, kInf, -kInf, 1.0, 2, kFace});
  if (dataTypeAfterBackground) {
    // A copy, because the erase on the next line destroys the first element. The data type must
    // still be the first entry here; a setting put in front of it would be moved in its place.
    const Op type = ops.front();
    ops.erase(ops.begin());
    // Finds the text background and puts the data type directly behind it. Without an
    // ATTR_TEXT_BGCOLOR in the list the data type would not be put back at all.
    for (auto it = ops.begin(); it != ops.end(); ++it)
      if (it->code == ATTR_TEXT_BGCOLOR) {
        // Inserting can move the vector's storage and invalidates the iterator, so the loop has to
        // end right after it.
        ops.insert(it + 1, type);
        break;
      }
  }
  // The harmonics table alone shows label texts of its own, H2 to H50 on the rows and U1X to I3X
  // on the columns. The full-display table has empty labels and goes without this setting.
  if (harm)
    ops.push_back({ATTR_USE_LABEL_TEXT, 1});
  // The sizing mode comes directly before the size. The harmonics rows pass 1 as their mode; the
  // harmonics columns and the full-display rows and columns pass 0.
  ops.insert(ops.end(), {{ATTR_SIZE_MODE, sizing}, {sizeCode, size}});
  tablelook::appendTail(ops, {false, VAL_CELL_STRING, VAL_HOT, kGridColour, 0.0, 0, kFace});
  return ops;
}

// A cell repeats its row's settings but the label ones (641, 642, 675), the sizing and the
// height, with five of its own: 689 after 687, 840 after 795 and 1595-1597 after 1594.
std::vector<Op> cellBlock(bool dataTypeAfterBackground = false) {
  std::vector<Op> cell;
  // The arguments are chosen for what the filter below removes. Passing false for harm keeps
  // ATTR_USE_LABEL_TEXT out even for the harmonics table, and the height 40 is a dummy that gets
  // dropped. ATTR_COLUMN_WIDTH in its place would slip through the filter and end up in the cells.
  for (const Op &op : lineBlock(false, ATTR_ROW_HEIGHT, 40, 0, "", dataTypeAfterBackground)) {
    const int code = op.code;
    // These five describe a row as a whole and have no place in a cell. A row-only setting added
    // to lineBlock has to be added here too, or the cells inherit it.
    if (code == ATTR_LABEL_TEXT || code == ATTR_LABEL_FONT || code == ATTR_LABEL_JUSTIFY || code == ATTR_SIZE_MODE ||
        code == ATTR_ROW_HEIGHT)
      continue;
    cell.push_back(op);
    // The extra settings hang on their neighbours: each is added just after the setting it has to
    // follow, so it disappears if that neighbour is no longer in the row block. The value
    // 0x8000000F is 2147483663, more than a 32-bit signed int can hold, which is why it goes
    // through bits().
    if (code == ATTR_TEXT_BOLD)
      cell.push_back({ATTR_TEXT_CHARSET, -1});
    else if (code == ATTR_CELL_795)
      cell.push_back({ATTR_NO_EDIT_TEXT, 0});
    else if (code == ATTR_CELL_COLOR_1594)
      cell.insert(cell.end(),
                  {{ATTR_TABLE_1595, 1}, {ATTR_CELL_SYSTEM_COLOR_1596, bits(0x8000000F)}, {ATTR_TABLE_1597, 1}});
  }
  return cell;
}

// The table control's own settings (the harmonics table also places itself).
std::vector<Op> tableOps(const DisplayPageVariant &v, const char *callback, bool harm) {
  // One list serves both tables, with harm choosing the sizes. The full table's columns add up to
  // 702; with 31 for the row labels that makes 733 of the 754 width, and the remaining 21 are left
  // for the scroll bar and borders. Its rows add up to 921 against a height of 401, so it has to
  // scroll. The Omit entries keep their place in the list while leaving the setting out. In
  // Cell{2, 19} the second number must be the row, as the table has just 8 columns.
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}},
                         {ATTR_FRAME_COLOR, kFace},
                         {ATTR_SCROLL_BARS, 3},
                         {ATTR_SCROLL_BAR_COLOR, kFace},
                         {ATTR_CTRL_TEXT_652, emptyText(v)},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_TEXT, ""},
                         {ATTR_LABEL_WIDTH, 9},
                         {ATTR_LABEL_HEIGHT, 15},
                         {ATTR_LABEL_BGCOLOR, kFace},
                         {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                         {ATTR_MAX_VALUE, kInf},
                         {ATTR_MIN_VALUE, -kInf},
                         {ATTR_INCR_VALUE, 1.0},
                         {ATTR_FORMAT, 0xFFF0},
                         {ATTR_CMD_BUTTON_COLOR, kFace},
                         {ATTR_TOP, harm && v.placeHarmTable ? Value{12} : Value{Omit{}}},
                         {ATTR_LEFT, harm && v.placeHarmTable ? Value{12} : Value{Omit{}}},
                         {ATTR_CTRL_1292, 1},
                         {ATTR_TABLE_COLOR_1510, kFace},
                         {ATTR_TABLE_COLOR_1511, kFace},
                         {ATTR_TABLE_1514, harm ? Value{Omit{}} : Value{0}},
                         {ATTR_ROW_LABELS_WIDTH, harm ? 40 : 31},
                         {ATTR_COLUMN_LABELS_VISIBLE, 1},
                         {ATTR_TABLE_COLOR_1512, kFace},
                         {ATTR_COLUMN_LABELS_HEIGHT, harm ? 25 : 24},
                         {ATTR_CELL_MODE, VAL_HOT},
                         {ATTR_HORIZONTAL_GRID_COLOR, kGridColour},
                         {ATTR_CELL_COLOR_1588, kFace},
                         {ATTR_CTRL_VAL_DEFAULT_NUMERIC, 0.0},
                         {ATTR_DFLT_STRING_CELL_VALUE, ""},
                         {ATTR_CELL_JUSTIFY, 0},
                         {ATTR_CELL_COLOR_1594, kFace},
                         {ATTR_TABLE_1598, 0},
                         {ATTR_TABLE_1599, 0},
                         {ATTR_VERTICAL_GRID_COLOR, kGridColour},
                         {ATTR_HEIGHT, harm ? 451 : 401},
                         {ATTR_WIDTH, harm ? 409 : 754},
                         {ATTR_LABEL_TOP, harm ? -66 : -93},
                         {ATTR_LABEL_LEFT, harm ? -12 : -44},
                         {ATTR_LABEL_VISIBLE, 1},
                         {OP_ACTIVE_CELL, harm ? Cell{1, 1} : Cell{2, 19}},
                         {ATTR_VSCROLL_OFFSET, harm ? 0 : v.fullScrollTop}};
  return ops;
}

// The side controls: text messages (a caption has the callback and the bold "NIApp"), frames,
// picture buttons, command buttons.
ControlSpec text(const DisplayPageVariant &v, int *global, const char *name, const char *label, int top, int left,
                 int height, int width, const char *callback = nullptr) {
  // The callback decides the whole look: passing one turns the text into a caption in bold 12
  // point NIApp, and passing none leaves callback, font, size and weight out. A plain text
  // therefore cannot get a callback without changing its font as well.
  const bool caption = callback != nullptr;
  const Value omit{Omit{}};
  // The designated fields have to stay in the order in which the options struct declares them, as
  // C++ requires. The label goes in as the control's value, while its label argument stays empty.
  return textMessage(global, name, "", top, left,
                     {.callback = caption ? Value{CallbackRef{callback}} : omit,
                      .emptyText = emptyText(v),
                      .mode = VAL_INDICATOR,
                      .font = caption ? Value{"NIApp"} : omit,
                      .points = caption ? Value{12} : omit,
                      .bold = caption ? Value{1} : omit,
                      .background = VAL_TRANSPARENT,
                      .value = label,
                      .makeDefault = 1,
                      .height = height,
                      .width = width,
                      .sizeToText = 1,
                      .justify = 0});
}

ControlSpec frame(const DisplayPageVariant &v, int *global, const char *name, int style, int top, int left, int height,
                  int width, const char *callback) {
  // A null callback becomes Omit, so the setting is left out and no null function is set. The
  // harmonics page uses this for its two shape decorations. The style picks between a frame and a
  // shape.
  return decoration(global, name, style, top, left,
                    {.callback = callback ? Value{CallbackRef{callback}} : Value{Omit{}},
                     .colour = kFace,
                     .emptyText = emptyText(v),
                     .mode = VAL_INDICATOR,
                     .height = height,
                     .width = width});
}

ControlSpec pictureButton(const DisplayPageVariant &v, int *global, const char *name, int top, int left, int labelTop,
                          int labelLeft, const char *picture, const char *callback) {
  // The button has a fixed size of 25 by 25. The label position is given in panel coordinates and
  // not relative to the button: the callers pass a point 21 above and 27 left of it, such as 422
  // and 560 for the button at 443 and 587. When a button moves, its label numbers must move by the
  // same amount.
  return {global,
          name,
          CTRL_SQUARE_PICTURE_COMMAND_BUTTON,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{callback}},
           {ATTR_CTRL_TEXT_652, emptyText(v)},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_CMD_BUTTON_COLOR, kFace},
           {ATTR_HEIGHT, 25},
           {ATTR_WIDTH, 25},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, labelLeft},
           {ATTR_LABEL_VISIBLE, 1},
           {OP_PICTURE, picture}}};
}

PanelSpec page(const DisplayPageVariant &v, const char *name) {
  // Both pages share top -4, left 9, height 478 and width 768; the frame comes from the variant.
  // The last three lists start empty, and the two descriptions fill in controls, z order and tab
  // order afterwards.
  return {name, v.frame, "", -4, 9, 478, 768, head(name), {}, {}, {}};
}

// The tables a description points to live as long as the program.
const TableSpec *keep(TableSpec t) {
  // A list and not a vector, because its elements stay where they are when more are added. The
  // pointers handed out by earlier calls would dangle if a vector moved its storage.
  static std::list<TableSpec> tables;
  // Each call adds one more table and nothing removes them, so a caller that needs the same table
  // again should hold on to the pointer.
  return &tables.emplace_back(std::move(t));
}

} // namespace

// The variant has no influence on this table, so one instance is built on the first call and
// shared by every description of the page. Being static, it can be pointed to for the rest of the
// program.
const TableSpec &displayFullTable() {
  static const TableSpec table = [] {
    TableSpec t;
    t.rows = 23;
    t.rowBlock = lineBlock(false, ATTR_ROW_HEIGHT, 40, 0, "");
    // Overrides go by position, so this single entry makes the first row 41 high and leaves the
    // other 22 at the block's 40. The first scroll offset of the Sorn variant is calculated from
    // these heights and has to follow a change here.
    t.rowOverrides = {{{ATTR_ROW_HEIGHT, 41}}};
    t.columns = 8;
    t.columnBlock = lineBlock(false, ATTR_COLUMN_WIDTH, 77, 0, "");
    // Every column gets its width from this list, so the 77 in the column block is replaced
    // throughout. The number of widths must match t.columns.
    const int widths[8] = {77, 78, 78, 89, 85, 101, 98, 96};
    for (int w : widths)
      t.columnOverrides.push_back({{ATTR_COLUMN_WIDTH, w}});
    t.cellBlocks = {cellBlock()};
    // The overrides are stored row by row, so the cell at row r and column c is entry r * 8 + c,
    // and 184 entries result. Cells with an empty text get an entry too; skipping them would shift
    // the cells after them.
    for (int row = 0; row < 23; ++row)
      for (int column = 0; column < 8; ++column) {
        std::vector<Op> own = {{ATTR_DFLT_STRING_CELL_VALUE, kDisplayCellTexts[row][column]}};
        // Counted from 0, so this is the first cell of the eleventh row, with the text P1, Q1, S1,
        // and entry 80 of the overrides. Its mode replaces the VAL_HOT of the cell block. A row
        // inserted above it in kDisplayCellTexts needs a new number here.
        if (row == 10 && column == 0)
          own.push_back({ATTR_CELL_MODE, VAL_INDICATOR}); // the one display-only cell
        t.cellOverrides.push_back(std::move(own));
      }
    t.cellPicture = kCellPicture;
    return t;
  }();
  return table;
}

// Makes the file-local head available outside, so that another page can carry the same head as
// these two.
std::vector<HeadOp> displayPageHead(const char *name) { return head(name); }

// The variant affects the frame, the head's surroundings, text 652 and the first scroll offset;
// the table itself comes from displayFullTable and is the same for both drivers.
PanelSpec cdispfullDescription(const DisplayPageVariant &v) {
  static const char *const cb = "cmCDISPFULL";
  const TableSpec *table = &displayFullTable();
  PanelSpec p = page(v, "CDISPFULL");
  // Stands in the three quantity lines until a real name is written there. The lines STRMEAS1 to
  // STRMEAS3 share the tops 415, 435 and 455 with their numbers STR1 to STR3.
  const char *dots = ".................................";
  p.controls = {
      {&CDISPFULL_VISIBILITY, "VISIBILITY", CTRL_TABLE, "", 5, 9, tableOps(v, cb, false), {}, table},
      pictureButton(v, &CDISPFULL_DEACTIVATE, "DEACTIVATE", 443, 587, 422, 560, kDeactivatePicture, cb),
      frame(v, &CDISPFULL_DECORATION_53, "DECORATION_53", CTRL_FRAME_DECORATION, 409, 438, 64, 320, cb),
      frame(v, &CDISPFULL_DECORATION_52, "DECORATION_52", CTRL_FRAME_DECORATION, 409, 12, 64, 421, cb),
      pictureButton(v, &CDISPFULL_ACTIVATE, "ACTIVATE", 413, 587, 392, 560, kActivatePicture, cb),
      text(v, &CDISPFULL_STRMEAS1, "STRMEAS1", dots, 415, 46, 15, 102),
      text(v, &CDISPFULL_STRMEAS2, "STRMEAS2", dots, 435, 46, 15, 102),
      text(v, &CDISPFULL_STRMARK, "STRMARK", "Markierter Bereich", 417, 449, 17, 110, cb),
      text(v, &CDISPFULL_STRMEAS3, "STRMEAS3", dots, 455, 46, 15, 102),
      text(v, &CDISPFULL_STR1, "STR1", "1:", 415, 26, 15, 12),
      text(v, &CDISPFULL_STR3, "STR3", "3:", 455, 26, 15, 12),
      text(v, &CDISPFULL_STR2, "STR2", "2:", 435, 26, 15, 12),
      text(v, &CDISPFULL_STRACTIVE, "STRACTIVE", "aktivieren", 416, 622, 15, 49),
      text(v, &CDISPFULL_STRDEACTIVE, "STRDEACTIVE", "deaktivieren", 447, 627, 15, 61),
  };
  // Entries refer to the controls by name and cover all 14 of them with the planes 0 to 13. A new
  // or renamed control has to be carried over here. The two frames take the last two numbers,
  // after the controls that stand inside them.
  p.zOrder = {{"STRMARK", 0},   {"STRDEACTIVE", 1}, {"STRACTIVE", 2},      {"DEACTIVATE", 3},    {"ACTIVATE", 4},
              {"STR3", 5},      {"STR2", 6},        {"STR1", 7},           {"STRMEAS3", 8},      {"STRMEAS2", 9},
              {"STRMEAS1", 10}, {"VISIBILITY", 11}, {"DECORATION_52", 12}, {"DECORATION_53", 13}};
  p.tabOrder = {{"VISIBILITY", 0}, {"DEACTIVATE", 1}};
  return p;
}

PanelSpec cdispharmDescription(const DisplayPageVariant &v) {
  static const char *const cb = "cmCDISPHARM";
  // Unlike the full-display table, this one depends on the variant through the late data type, so
  // it cannot be a single static. Each call builds its own and hands it to keep, since the
  // description stores just a pointer.
  const TableSpec *table = keep([&] {
    // Static because the row overrides hold plain pointers into these strings; local strings would
    // be gone as soon as the lambda returns. Later calls write the same texts again.
    static std::string rowLabels[49];
    TableSpec t;
    t.rows = 49;
    const bool late = v.harmDataTypeAfterBackground;
    t.rowBlock = lineBlock(true, ATTR_ROW_HEIGHT, 25, 1, "", late);
    for (int row = 0; row < 49; ++row) {
      // The table starts at the second harmonic, so row 0 becomes H2 and row 48 becomes H50. The
      // pointer is taken after the assignment, which may replace the string's buffer.
      rowLabels[row] = "H" + std::to_string(row + 2);
      t.rowOverrides.push_back({{ATTR_LABEL_TEXT, rowLabels[row].c_str()}});
    }
    t.columns = 6;
    t.columnBlock = lineBlock(true, ATTR_COLUMN_WIDTH, 50, 0, "", late);
    for (const char *label : {"U1X", "U2X", "U3X", "I1X", "I2X", "I3X"})
      t.columnOverrides.push_back({{ATTR_LABEL_TEXT, label}});
    // One block without overrides: the 294 cells are all alike here, and their meaning comes from
    // the row and column labels.
    t.cellBlocks = {cellBlock(late)};
    t.cellPicture = kCellPicture;
    return t;
  }());
  PanelSpec p = page(v, "CDISPHARM");
  // The upper limit and the default are both 50, the order of the table's last row, H50; they
  // should change together with the row count. The data type is integer, so the limits, the step
  // and the default are given as ints. The label stands at 236 and 603 in panel coordinates, 4
  // below and 14 left of the control's own corner.
  ControlSpec harm{&CDISPHARM_HARM,
                   "HARM",
                   CTRL_NUMERIC,
                   "H",
                   232,
                   617,
                   {{ATTR_DATA_TYPE, VAL_INTEGER},
                    {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{cb}},
                    {ATTR_FRAME_COLOR, kFace},
                    {ATTR_CTRL_TEXT_652, emptyText(v)},
                    {ATTR_CTRL_MODE, VAL_HOT},
                    {ATTR_LABEL_WIDTH, 11},
                    {ATTR_LABEL_HEIGHT, 15},
                    {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
                    {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                    {ATTR_MAX_VALUE, 50},
                    {ATTR_MIN_VALUE, 0},
                    {ATTR_INCR_VALUE, 1},
                    {ATTR_PRECISION, 0},
                    {ATTR_DFLT_VALUE, 50},
                    {OP_DEFAULT, 1},
                    {ATTR_WIDTH, 60},
                    {ATTR_LABEL_TOP, 236},
                    {ATTR_LABEL_LEFT, 603},
                    {ATTR_LABEL_VISIBLE, 1},
                    {ATTR_TEXT_JUSTIFY, 0}}};
  // The two choice buttons differ in variable, name, label and top alone; left 500, height 23 and
  // width 60 are fixed here.
  const auto command = [&](int *global, const char *name, const char *label, int top) {
    return commandButton(global, name, label, top, 500,
                         {.callback = CallbackRef{cb},
                          .emptyText = emptyText(v),
                          .mode = VAL_HOT,
                          .value = 0,
                          .makeDefault = 1,
                          .colour = kFace,
                          .height = 23,
                          .width = 60});
  };
  p.controls = {
      {&CDISPHARM_VISIBILITY, "VISIBILITY", CTRL_TABLE, "", 12, 12, tableOps(v, cb, true), {}, table},
      frame(v, &CDISPHARM_DECORATION_2, "DECORATION_2", CTRL_SHAPE_DECORATION, 173, 459, 116, 264, nullptr),
      frame(v, &CDISPHARM_DECORATION_53, "DECORATION_53", CTRL_FRAME_DECORATION, 12, 430, 451, 333, cb),
      frame(v, &CDISPHARM_DECORATION, "DECORATION", CTRL_SHAPE_DECORATION, 53, 459, 116, 264, nullptr),
      pictureButton(v, &CDISPHARM_DEACTIVATE, "DEACTIVATE", 130, 500, 109, 473, kDeactivatePicture, cb),
      pictureButton(v, &CDISPHARM_ACTIVATE, "ACTIVATE", 90, 500, 69, 473, kActivatePicture, cb),
      text(v, &CDISPHARM_STRACTIVE, "STRACTIVE", "aktivieren", 93, 536, 15, 49),
      text(v, &CDISPHARM_STRMAX, "STRMAX", "Maximum", 216, 627, 15, 47),
      text(v, &CDISPHARM_STRDEACTIVE, "STRDEACTIVE", "deaktivieren", 134, 541, 15, 61),
      text(v, &CDISPHARM_STRCHOICE, "STRCHOICE", "Auswahl", 181, 472, 17, 52, cb),
      text(v, &CDISPHARM_STRMARK, "STRMARK", "Markierter Bereich", 61, 472, 17, 110, cb),
      command(&CDISPHARM_UNGERADE, "UNGERADE", "3,5,7,9,...", 245),
      command(&CDISPHARM_GERADE, "GERADE", "2,4,6,8,...", 213),
      harm,
  };
  // Again all 14 controls, numbered without gaps. DECORATION_53 comes last: it reaches from 430 to
  // 763 across and from 12 to 463 down, and so surrounds all the side controls.
  p.zOrder = {{"HARM", 0},        {"STRMAX", 1},     {"STRCHOICE", 2},   {"DECORATION_2", 3},  {"UNGERADE", 4},
              {"GERADE", 5},      {"DECORATION", 6}, {"STRMARK", 7},     {"STRDEACTIVE", 8},   {"STRACTIVE", 9},
              {"DEACTIVATE", 10}, {"ACTIVATE", 11},  {"VISIBILITY", 12}, {"DECORATION_53", 13}};
  p.tabOrder = {{"VISIBILITY", 0}};
  return p;
}

const DisplayPageVariant &ostraDisplayPageVariant() {
  // The fields are positional: frame, empty text 652, first scroll offset of the full table,
  // placing of the harmonics table. The offset 559 falls inside row 14, which reaches from 521 to
  // 561. The fifth field is not given and keeps its default.
  static const DisplayPageVariant v{&displayTableFrame(), true, 559, true};
  return v;
}

// The Sorn pages: no empty text 652, the table's first scroll offset the height of rows 1 to
// 13, the harmonics table left where it is created, its rows, columns and cells typed late.
const DisplayPageVariant &sornDisplayPageVariant() {
  // The offset follows from the row heights: 41 for the first row plus 12 times 40 for rows 2 to
  // 13 gives 521, so row 14 is the first one in view.
  static const DisplayPageVariant v{&sornDisplayTableFrame(), false, 521, false, true};
  return v;
}

} // namespace qxm::panels
