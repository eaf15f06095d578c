// Each completed frame against its written attribute order: one control of a kind built
// through the frame on the recording call table, its calls compared with the sequence the
// frame fixes (codes; D DefaultCtrl, I list item, T tab page, B/P/C/X picture made, set,
// drawn, released; R colour ramp; TR/TC rows/columns inserted, A active cell; CC the
// panel's close control set to it).
// The tables below keep the columns they were laid out in.
// clang-format off
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <tuple>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;

// Picture text in XPM form: 2 pixels wide, 1 high, one colour, one character per pixel, so the
// single row holds two letters. It is kept this small because the tests only follow when a picture
// is made, used and released, not how it looks.
constexpr const char *kPicture = "\"2 1 1 1\"\n\"a c #FF0000\"\n\"aa\"\n";
int ctrlCb(int, int, int, void *, int, int) { return 0; }
// The name "cm" here and the one in kCb must stay the same, since a control names its callback and
// the table supplies the function. The same table goes to validate() and to buildPanel().
const CallbackTable kCallbacks = {{"cm", &ctrlCb, nullptr}};
// Shows up as 513 in the expected strings. A row that leaves it out, such as the TEXT control of
// visuGraphFrame, expects "501 1020 ..." with no 513, so adding or dropping kCb in a row means
// changing its string too.
const Op kCb{ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"cm"}};

// The control specs in this namespace take its address as their first member. No test reads it
// back, so sharing one variable among all cases does no harm.
int gCtl;

// The control's calls after its creation, in the letters above; panel calls are left out.
std::string sequence(const RecordingFacade &rec) {
  // Names are compared whole, so the order of the entries has no effect and a call can match one
  // entry at most. Calls without an entry vanish from the result: the 1700 of a column block and
  // the 570 and 641 of a tab page are in no expected string.
  static const std::vector<std::pair<std::string, std::string>> letters = {
      {"defaultCtrl", "D"},        {"insertListItem", "I"}, {"insertPanelAsTabPage", "T"},
      {"getUserBitmapFromText", "B"}, {"setCtrlBitmap", "P"},  {"canvasDrawBitmap", "C"},
      {"discardBitmap", "X"},      {"setNumericColorRamp", "R"}, {"insertTableRows", "TR"},
      {"insertTableColumns", "TC"}, {"setActiveTableCell", "A"}};
  std::string out;
  // Turns true at the first newCtrl and never goes back. What the builder does to the panel before
  // the control exists is therefore skipped, while calls made later, for list items, tab pages or
  // table contents, are still read.
  bool in = false;
  for (const std::string &line : rec.log) {
    std::istringstream words(line);
    // Declared inside the loop so that a line with fewer than three words leaves the rest empty
    // instead of keeping words of the line before. For setCtrlAttribute the second word is the
    // control and the third the attribute code.
    std::string call, id, code;
    words >> call >> id >> code;
    if (call == "newCtrl") {
      in = true;
      continue;
    }
    // Has to follow the newCtrl check above; otherwise that line could never open the gate. The
    // creation call itself adds no letter, so the strings begin with the first attribute, 501.
    if (!in)
      continue;
    std::string piece;
    if (call == "setCtrlAttribute")
      piece = code;
    // Panel lines are logged without a handle, as in "setPanelAttribute 618 1", so here the word
    // read into id is the attribute code. It is the one panel call that is kept, because its place
    // among the control's own calls is part of the order under test.
    if (call == "setPanelAttribute" && id == std::to_string(ATTR_CLOSE_CTRL))
      piece = "CC";
    // Runs after the two attribute checks and cannot overwrite their result, as neither of those
    // call names is in the list.
    for (const auto &[name, letter] : letters)
      if (call == name)
        piece = letter;
    // The blank goes in only between two pieces: "" becomes "501", then "501 513". The result has
    // no blank at either end, which matters because it is compared with the expected text
    // character by character.
    if (!piece.empty())
      out += (out.empty() ? "" : " ") + piece;
  }
  return out;
}

// One row of the order test. The control is built alone on a panel of the given frame, and the
// text is what sequence() must return for it.
struct FrameCase {
  const char *what;
  // A pointer to the function and not a profile, so the frame is fetched when the test runs and
  // each row can name it without a copy.
  const FrameProfile &(*frame)();
  // The order of the attributes listed here is not the order in which they are sent. The LINEAR1
  // row lists its picture first and 533 before 540, yet expects "880 540 533 B P X": the frame
  // decides the order, the row only the values.
  ControlSpec control;
  // Codes and letters with a single blank between them. A literal split over two source lines
  // needs its blank at the end of the first part, or two codes would run together.
  const char *expected;
};

// Used for 730, and negated for 731, where a range is open on that side. Half-open ranges occur as
// well: DELAYON pairs it with 0.0 and URPRIM with 0.1.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row, a few columns; the row and each cell re-set the table's own 1599.
TableSpec smallTable(int columns) {
  // Target::Table sends a row or cell entry to the table control itself, so it is logged as
  // setCtrlAttribute and sequence() shows its 1599. With one row and one column this gives "TR
  // 1599 TC 1599": the first for the row, the second for the cell. The 1700 of the column goes by
  // another call and stays out of the string.
  TableSpec t;
  t.rows = 1;
  t.rowBlock = {{1599, 0, Target::Table}};
  t.columns = columns;
  t.columnBlock = {{1700, 50}};
  t.cellBlocks = {{{1599, 0, Target::Table}}};
  return t;
}
// Table cases store the address of this object, not a copy, so it must live as long as the list in
// cases().
const TableSpec kTable = smallTable(1);
// Three columns make the repetition per cell visible: "TR 1599 TC 1599 1599 1599" is one entry for
// the row and then one for each of the three cells.
const TableSpec kTable3 = smallTable(3);

// The page of every tab case, whichever frame the tab's own panel uses. It has no controls of its
// own; if it had, sequence() would mix their attributes into those of the tab control, since it
// does not look at the control id.
const PanelSpec kEmptyPage{"PAGE", &visuMeanFrame(), "", 0, 0, 100, 200, {}, {}, {}, {}};

// Codes in an expected string that the control does not list come from the frame. The TIMER row
// gives only its callback and 1270, but expects 620, 672, 1271, 649 and others around them. Omit{}
// takes such a code out again: the decoration of sornLogicFrame omits 652 and expects "550 620",
// where that of configLogicFrame has "550 652 620". A changed frame default for an attribute's
// presence therefore shows up in rows that never mention it.
const std::vector<FrameCase> &cases() {
  // Filled at the first call, when kCb, kTable and kEmptyPage are already initialised. Frames
  // differ in small ways, so a string cannot be carried from one to another: visuGraphFrame sends
  // 710 after 1020, displayTableFrame before 513, and configFrame sends no 1020. For items with
  // pictures, "I B P X I B P X" also fixes that each picture is released before the next item is
  // inserted.
  static const std::vector<FrameCase> list = {
      {"measured values: slide, one binding code list",
       &visuMeasFrame,
       {&gCtl, "SLIDE", CTRL_NUMERIC_HSLIDE, "", 480, 20, {kCb, {671, 470}, {670, 20}, {998, 500}, {970, 540}, {971, 20}}},
       "501 513 1020 710 550 620 672 673 674 690 730 731 733 735 738 732 D 737 972 973 974 980 981 982 2525 985 "
       "2400 540 533 671 670 998 992 993 970 971 649 700 R"},
      {"measured values: hidden, dimmed canvas draws its picture last",
       &visuMeasFrame,
       {&gCtl, "CANVAS", CTRL_CANVAS, "", 10, 10, {{530, 0}, kCb, {500, 1}, {540, 90}, {533, 90}, {OP_PICTURE, kPicture}}},
       "501 530 513 1020 500 540 533 B C X"},
      {"measured values: timer",
       &visuMeasFrame,
       {&gCtl, "TIMER", CTRL_TIMER, "", 10, 10, {kCb, {1270, 2.0}}},
       "501 513 1020 620 672 673 674 1270 1271 540 533 649"},
      {"mean values: slide by groups",
       &visuMeanFrame,
       {&gCtl, "SLIDE", CTRL_NUMERIC_HSLIDE, "", 480, 20,
        {kCb, {710, 1}, {550, 0xECE9D8}, {620, 1}, {672, 9}, {673, 15}, {674, 0x99CCCC}, {690, 0xFFFFFF},
         {730, 10}, {731, 0}, {733, 1}, {735, 0}, {738, 1}, {732, 0}, {OP_DEFAULT, 1}, {737, 0}, {972, 75},
         {973, 21}, {974, 0}, {980, 0xECE9D8}, {981, 0x707088}, {982, 3}, {2525, 0}, {985, 0x0040E0},
         {2400, 5}, {540, 11}, {533, 730}, {671, 480}, {670, 52}, {998, 499}, {992, 9}, {993, 16}, {970, 542},
         {971, 52}, {649, 1}, {700, 0}, {OP_RAMP, Ramp{0xFF0000, 0, 0}}}},
       "501 513 1020 710 550 620 672 673 674 690 730 731 733 735 738 732 D 737 972 973 974 980 981 982 2525 985 "
       "2400 540 533 671 670 998 992 993 970 971 649 700 R"},
      {"mean values: ring resets after its items without a default value",
       &visuMeanFrame,
       {&gCtl, "RING", CTRL_RING, "", 10, 10, {kCb, {710, 1}, {620, 1}, {533, 80}}, {{"a", 0}, {"b", 1}}},
       "501 513 1020 710 I I 620 D 533"},
      {"mean/meter containers: tab pages after the shortcut, then mode, default and size",
       &visuMeanFrame,
       {&gCtl, "TAB", CTRL_TAB, "", 12, 5, {{620, 1}, {540, 438}, {533, 758}}, {}, nullptr,
        {{&kEmptyPage, {{570, 0xECE9D8}, {641, "Seite"}}, kPicture}}},
       "501 1020 T B P X 620 D 540 533"},
      {"analog/logic pages: picture ring, each item with its picture, default after the look",
       &visuGraphFrame,
       {&gCtl, "DIR1", CTRL_PICTURE_RING_FLIP, "", 100, 200, {kCb, {532, 100}, {531, 200}, {671, 90}, {670, 200}},
        {{"", 0, kPicture}, {"", 1, kPicture}}},
       "501 513 1020 710 I B P X I B P X 550 620 672 673 674 D 737 1290 532 531 1291 1292 540 533 671 670 649"},
      {"analog/logic pages: bar with its further parts and ramp",
       &visuGraphFrame,
       {&gCtl, "LIM1", CTRL_NUMERIC_BAR, "", 100, 200, {kCb, {671, 90}, {670, 200}, {971, 210}}},
       "501 513 1020 710 550 620 673 674 690 730 731 733 735 732 D 972 973 974 980 981 982 2525 985 2400 540 533 "
       "671 670 970 971 649 700 R"},
      {"analog/logic pages: text message sized to its text after the explicit size",
       &visuGraphFrame,
       {&gCtl, "TEXT", CTRL_TEXT_MSG, "", 100, 200, {{732, "Text"}, {533, 120}}},
       "501 1020 620 690 732 D 540 533 861 700"},
      {"Sorn mean values: single-precision field, range and default before the width, no label",
       &visuGraphFrame,
       {&gCtl, "TREND1", CTRL_NUMERIC, "", 68, 267,
        {kCb, {710, 3}, {690, 0xFFFFCC}, {730, kInf}, {731, -kInf}, {733, 1.0}, {735, Omit{}}, {649, 0}, {533, 70}}},
       "501 513 1020 710 550 620 673 674 690 730 731 733 734 732 D 737 533 649 700"},
      {"analog/logic pages: binary switch with on and off texts",
       &visuGraphFrame,
       {&gCtl, "SIMU", CTRL_BINARY_SWITCH, "", 100, 200, {kCb, {671, 90}, {670, 200}}},
       "501 513 1020 620 642 646 647 672 673 674 732 D 920 921 940 941 540 533 671 670 649"},
      {"configuration pages: dimmed ring, dimmed before its items, reset after them",
       &configFrame,
       {&gCtl, "RING", CTRL_RING, "", 10, 10, {kCb, {710, 1}, {500, 1}, {550, 0xECE9D8}, {620, 1}, {533, 80}},
        {{"a", 0}, {"b", 1}}},
       "501 710 513 500 I I 550 620 D 533"},
      {"configuration pages: tab control gets its pages after its callback",
       &configFrame,
       {&gCtl, "TAB", CTRL_TAB, "", 12, 5, {kCb, {620, 1}, {540, 438}, {533, 758}}, {}, nullptr,
        {{&kEmptyPage, {{570, 0xECE9D8}, {641, "Seite"}}, kPicture}}},
       "501 513 T B P X 620 D 540 533"},
      {"configuration pages: bar, readout and fill after the value, its empty ramp last",
       &configFrame,
       {&gCtl, "BRIGHT", CTRL_NUMERIC_BAR, "", 214, 175,
        {kCb, {710, VAL_UNSIGNED_CHAR}, {550, 0xECE9D8}, {620, 1}, {730, 12}, {731, 0}, {733, 1}, {735, 0}, {732, 5},
         {974, 1}, {985, 0x0040E0}, {540, 13}, {533, 150}, {OP_RAMP, Ramp{0xFF0000, 0, 0}}}},
       "501 710 513 550 620 730 731 733 735 732 D 974 985 540 533 R"},
      {"display tables: picture button, label place, picture last",
       &displayTableFrame,
       {&gCtl, "ACTIVATE", CTRL_SQUARE_PICTURE_COMMAND_BUTTON, "", 413, 587,
        {kCb, {652, ""}, {620, 1}, {672, 9}, {673, 15}, {674, 0xECE9D8}, {732, 0}, {OP_DEFAULT, 1}, {880, 0xECE9D8},
         {540, 25}, {533, 25}, {671, 392}, {670, 560}, {649, 1}, {OP_PICTURE, kPicture}}},
       "501 513 1020 652 620 672 673 674 732 D 880 540 533 671 670 649 B P X"},
      {"display tables: caption in its own font, sized to its text",
       &displayTableFrame,
       {&gCtl, "STRMARK", CTRL_TEXT_MSG, "", 417, 449,
        {kCb, {652, ""}, {620, 0}, {682, "NIApp"}, {686, 12}, {687, 1}, {690, 0x1000000}, {732, "x"}, {OP_DEFAULT, 1}, {540, 17},
         {533, 110}, {861, 1}, {700, 0}}},
       "501 513 1020 652 620 682 686 687 690 732 D 540 533 861 700"},
      {"display tables: frame without a reset",
       &displayTableFrame,
       {&gCtl, "DECORATION_53", CTRL_FRAME_DECORATION, "", 409, 438,
        {kCb, {550, 0xECE9D8}, {652, ""}, {620, 0}, {540, 64}, {533, 320}}},
       "501 513 1020 550 652 620 540 533"},
      {"display tables: numeric with its data type after the name",
       &displayTableFrame,
       {&gCtl, "HARM", CTRL_NUMERIC, "H", 232, 617,
        {{710, 1}, kCb, {550, 0xECE9D8}, {652, ""}, {620, 1}, {672, 11}, {673, 15}, {674, 0x1000000},
         {690, 0xFFFFFF}, {730, 50}, {731, 0}, {733, 1}, {735, 0}, {732, 50}, {OP_DEFAULT, 1}, {533, 60}, {671, 236}, {670, 603},
         {649, 1}, {700, 0}}},
       "501 710 513 1020 550 652 620 672 673 674 690 730 731 733 735 732 D 533 671 670 649 700"},
      {"display tables: command button with a label point size",
       &displayTableFrame,
       {&gCtl, "CLEAR", CTRL_SQUARE_COMMAND_BUTTON, "x", 10, 10,
        {kCb, {652, ""}, {620, 1}, {642, "NIDialog"}, {646, 10}, {647, 1}, {732, 0}, {OP_DEFAULT, 1}, {880, 0xECE9D8}, {540, 23},
         {533, 60}}},
       "501 513 1020 652 620 642 646 647 732 D 880 540 533"},
      {"display tables: table with 1514 between 1511 and 1517, then its contents",
       &displayTableFrame,
       {&gCtl, "VISIBILITY", CTRL_TABLE, "", 5, 9,
        {kCb, {550, 0xECE9D8}, {551, 3}, {552, 0xECE9D8}, {620, 1}, {641, ""}, {672, 9}, {673, 15}, {674, 0xECE9D8},
         {690, 0xFFFFFF}, {730, kInf}, {731, -kInf}, {733, 1.0}, {734, 0xFFF0}, {880, 0xECE9D8}, {1292, 1},
         {1510, 0xECE9D8}, {1511, 0xECE9D8}, {1514, 0}, {1517, 31}, {1516, 1}, {1512, 0xECE9D8}, {1518, 24},
         {1582, 1}, {1583, 0xBFBFBF}, {1588, 0xECE9D8}, {1589, 0.0}, {1590, ""}, {1592, 0}, {1594, 0xECE9D8},
         {1598, 0}, {1599, 0}, {1584, 0xBFBFBF}, {540, 401}, {533, 754}, {671, -93}, {670, -44}, {649, 1},
         {OP_ACTIVE_CELL, Cell{1, 1}}, {593, 559}},
        {}, &kTable},
       "501 513 1020 550 551 552 652 620 641 672 673 674 690 730 731 733 734 880 1292 1510 1511 1514 1517 1516 "
       "1512 1518 1582 1583 1588 1589 1590 1592 1594 1598 1599 1584 540 533 671 670 649 TR 1599 TC 1599 D A 593 "
       "560"},
      {"limit page: the table completes itself in its own turn",
       &configLogicFrame,
       {&gCtl, "TABLE", CTRL_TABLE, "", 24, 25,
        {kCb, {550, 0xECE9D8}, {551, 2}, {552, 0xECE9D8}, {620, 1}, {641, ""}, {672, 9}, {673, 15},
         {674, 0xECE9D8}, {690, 0xFFFFFF}, {730, kInf}, {731, -kInf}, {733, 1.0}, {734, 0xFFF0}, {880, 0xC0C0C0},
         {532, 24}, {531, 25}, {1292, 1}, {1510, 0xECE9D8}, {1511, 0xECE9D8}, {1517, 40}, {1516, 1},
         {1512, 0xECE9D8}, {1518, 25}, {1582, 1}, {1583, 0}, {1588, 0xECE9D8}, {1589, 0.0}, {1590, ""},
         {1592, 0}, {1594, 0xC0C0C0}, {1598, 0}, {1599, 0}, {1584, 0}, {540, 344}, {533, 724}, {671, 3},
         {670, 129}, {649, 1}},
        {}, &kTable},
       "501 513 1020 550 551 552 652 620 641 672 673 674 690 730 731 733 734 880 532 531 1292 1510 1511 1517 "
       "1516 1512 1518 1582 1583 1588 1589 1590 1592 1594 1598 1599 1584 540 533 671 670 649 TR 1599 TC 1599 "
       "D A 593 560"},
      {"limit page: decoration",
       &configLogicFrame,
       {&gCtl, "DECORATION", CTRL_FRAME_DECORATION, "", 12, 12, {kCb, {550, 0xECE9D8}, {620, 0}, {540, 490}, {533, 755}}},
       "501 513 1020 550 652 620 540 533"},
      {"logic popups: picture ring, items with pictures, dimmed after them",
       &configPopupFrame,
       {&gCtl, "DIR", CTRL_PICTURE_RING, "", 10, 10, {{710, 1}, kCb, {500, 1}, {620, 1}, {532, 10}, {531, 10}},
        {{"", 0, kPicture}, {"", 1, kPicture}}},
       "501 710 513 1020 I B P X I B P X 500 652 620 D 532 531"},
      {"Sorn limit page: the logic frame's table order without the frame's label text",
       &sornLogicFrame,
       {&gCtl, "TABLE", CTRL_TABLE, "", 24, 25,
        {kCb, {550, 0xECE9D8}, {551, 2}, {552, 0xECE9D8}, {620, 1}, {641, ""}, {672, 9}, {673, 15},
         {674, 0xECE9D8}, {690, 0xFFFFFF}, {730, kInf}, {731, -kInf}, {733, 1.0}, {734, 0xFFF0}, {880, 0xC0C0C0},
         {1292, 1}, {1510, 0xECE9D8}, {1511, 0xECE9D8}, {1517, 40}, {1516, 1}, {1512, 0xECE9D8}, {1518, 25},
         {1582, 1}, {1583, 0}, {1588, 0xECE9D8}, {1589, 0.0}, {1590, ""}, {1592, 0}, {1594, 0xC0C0C0}, {1598, 0},
         {1599, 0}, {1584, 0}, {540, 344}, {533, 724}, {671, 3}, {670, 129}, {649, 1}, {652, Omit{}},
         {OP_ACTIVE_CELL, Cell{1, 1}}},
        {}, &kTable},
       "501 513 1020 550 551 552 620 641 672 673 674 690 730 731 733 734 880 1292 1510 1511 1517 1516 1512 1518 "
       "1582 1583 1588 1589 1590 1592 1594 1598 1599 1584 540 533 671 670 649 TR 1599 TC 1599 D A 593 560"},
      {"Sorn limit page: decoration",
       &sornLogicFrame,
       {&gCtl, "DECORATION", CTRL_FRAME_DECORATION, "", 12, 12,
        {kCb, {550, 0xECE9D8}, {620, 0}, {540, 490}, {533, 755}, {652, Omit{}}}},
       "501 513 1020 550 620 540 533"},
      {"Sorn logic popups: a delay numeric, hidden first, one digit, its reset before its width",
       &sornLogicPopupFrame,
       {&gCtl, "DELAYON", CTRL_NUMERIC, "", 36, 255,
        {{710, 3}, kCb, {550, 0xECE9D8}, {620, 1}, {672, 9}, {673, 15}, {674, 0x99CCCC}, {690, 0xFFFFFF},
         {730, kInf}, {731, 0.0}, {733, 1.0}, {734, 0xFFF0}, {735, 1}, {732, 0.0}, {OP_DEFAULT, 1}, {533, 60}, {671, 15},
         {670, 255}, {649, 1}, {700, 32}}},
       "501 710 513 1020 550 652 620 672 673 674 690 730 731 733 734 735 732 D 533 671 670 649 700"},
      {"Kiv limit page: table, size near the end, then its contents, reset, active cell, offsets",
       &kivLimitFrame,
       {&gCtl, "TABLE", CTRL_TABLE, "", 22, 62, {kCb, {620, 1}, {550, 0xECE9D8}, {641, ""}, {649, 1}, {540, 468}, {533, 632}},
        {}, &kTable3},
       "501 513 1020 500 620 550 641 649 540 533 TR 1599 TC 1599 1599 1599 D A 593 560"},
      {"Kiv limit page: decoration",
       &kivLimitFrame,
       {&gCtl, "DECORATION", CTRL_FRAME_DECORATION, "", 10, 10, {{550, 0xECE9D8}, {540, 490}, {533, 755}}},
       "501 1020 500 550 620 540 533"},
      {"Sorn device page: ring, items after the data type, reset without 721",
       &sornPageFrame,
       {&gCtl, "RING", CTRL_RING, "", 10, 10,
        {kCb, {710, 1}, {550, 0xECE9D8}, {620, 1}, {672, 9}, {673, 15}, {674, 0xECE9D8}, {690, 0xFFFFFF}, {533, 90},
         {671, 10}, {670, 10}, {649, 1}, {700, 0}},
        {{"a", 0}, {"b", 1}}},
       "501 513 1020 710 I I 550 620 672 673 674 690 D 533 671 670 649 700"},
      {"Sorn device page: numeric",
       &sornPageFrame,
       {&gCtl, "NUM", CTRL_NUMERIC, "", 10, 10,
        {kCb, {710, 4}, {550, 0xECE9D8}, {620, 1}, {672, 9}, {673, 15}, {674, 0xECE9D8}, {690, 0xFFFFFF}, {730, 9.0},
         {731, 0.0}, {733, 1.0}, {735, 2}, {732, 0.0}, {737, 0}, {533, 90}, {671, 10}, {670, 10}, {649, 1}, {700, 0}}},
       "501 513 1020 710 550 620 672 673 674 690 730 731 733 735 732 D 737 533 671 670 649 700"},
      {"Sorn measurement page: numeric, format and range check around the digits",
       &sornPageFrame,
       {&gCtl, "URPRIM", CTRL_NUMERIC, "", 98, 166,
        {kCb, {710, 4}, {550, 0xE0E0E0}, {620, 1}, {642, "NIDialog"}, {646, 10}, {672, 9}, {673, 15},
         {674, 0xE0E0E0}, {682, "NIDialog"}, {686, 14}, {690, 0xFFFFFF}, {730, kInf}, {731, 0.1}, {733, 1.0},
         {734, 0xFFF0}, {735, 3}, {738, 1}, {732, 500.0}, {737, 0}, {533, 80}, {649, 1}, {700, 2}}},
       "501 513 1020 710 550 620 642 646 672 673 674 682 686 690 730 731 733 734 735 738 732 D 737 533 649 700"},
      {"Sorn measurement page: picture ring, items with pictures, position set again before the size",
       &sornPageFrame,
       {&gCtl, "QUADRANT", CTRL_PICTURE_RING, "", 361, 630,
        {kCb, {710, 1}, {550, 0xD4D0C8}, {620, 1}, {672, 9}, {673, 15}, {674, 0xE0E0E0}, {532, 361}, {531, 630},
         {540, 72}, {533, 85}, {649, 1}},
        {{"", 0, kPicture}, {"", 1, kPicture}}},
       "501 513 1020 710 I B P X I B P X 550 620 672 673 674 D 532 531 540 533 649"},
      {"Sorn meter page: ring with its label placed after the width",
       &sornPageFrame,
       {&gCtl, "ME1", CTRL_RING_LS, "1:", 48, 45,
        {kCb, {710, 1}, {550, 0xE0E0E0}, {620, 1}, {642, "NIDialog"}, {646, 10}, {672, 12}, {673, 15},
         {674, 0x1000000}, {682, "NIDialog"}, {686, 10}, {690, 0xFFFFFF}, {721, 1}, {533, 250}, {671, 50},
         {670, 31}, {649, 1}, {700, 0}},
        {{"a", 0}, {"b", 1000}}},
       "501 513 1020 710 I I 550 620 642 646 672 673 674 682 686 690 721 D 533 671 670 649 700"},
      {"Sorn device page: hidden caption",
       &sornPageFrame,
       {&gCtl, "CAPTION", CTRL_TEXT_MSG, "", 10, 10,
        {{530, 0}, kCb, {620, 0}, {680, 0}, {682, "NIDialog"}, {686, 10}, {687, 1}, {690, 0xECE9D8}, {732, "Text"},
         {540, 15}, {533, 80}, {861, 1}, {700, 0}}},
       "501 530 513 1020 620 680 682 686 687 690 732 D 540 533 861 700"},
      {"Sorn device page: decoration has no reset",
       &sornPageFrame,
       {&gCtl, "DECO", CTRL_BOX_DECORATION, "", 10, 10, {{550, 0xECE9D8}, {620, 0}, {540, 50}, {533, 80}}},
       "501 1020 550 620 540 533"},
      {"Sorn notebook: tab pages after the shortcut, then mode, default and size",
       &sornPageFrame,
       {&gCtl, "TAB", CTRL_TAB, "", 12, 8, {kCb, {620, 1}, {540, 558}, {533, 792}}, {}, nullptr,
        {{&kEmptyPage, {{570, 0xECE9D8}, {641, "Seite"}}, kPicture}}},
       "501 513 1020 T B P X 620 D 540 533"},
      {"Sorn notebook: canvas draws its picture last",
       &sornPageFrame,
       {&gCtl, "CANVAS", CTRL_CANVAS, "", 576, 777, {{620, 1}, {540, 28}, {533, 25}, {OP_PICTURE, kPicture}}},
       "501 1020 620 D 540 533 B C X"},
      {"Sorn popups: the close control is set right after the button's name",
       &sornPopupFrame,
       {&gCtl, "PASSCANCEL", CTRL_SQUARE_COMMAND_BUTTON, "Abbrechen", 10, 10,
        {{OP_CLOSE_CTRL, 1}, kCb, {620, 1}, {682, "NIDialog"}, {686, 12}, {687, 1}, {732, 0}, {880, 0xCCFFCC},
         {540, 25}, {533, 80}}},
       "501 CC 513 1020 620 682 686 687 732 D 880 540 533"},
      {"display unit: close button with a 14-point label and Esc",
       &dreskParsFrame,
       {&gCtl, "CLOSE", CTRL_SQUARE_COMMAND_BUTTON, "x", 413, 12,
        {{OP_CLOSE_CTRL, 1}, kCb, {1020, VAL_ESC_VKEY}, {540, 26}, {533, 226}}},
       "501 CC 513 1020 642 646 732 D 540 533"},
      {"display unit: ring, items after the data type",
       &dreskParsFrame,
       {&gCtl, "UNIT", CTRL_RING, "Einheit", 228, 240, {kCb, {710, 6}, {533, 51}}, {{"a", 16}, {"b", 32}}},
       "501 513 1020 710 I I 642 646 682 686 D 533"},
      {"display unit: hidden picture button, picture last",
       &dreskParsFrame,
       {&gCtl, "HELP", CTRL_PICTURE_COMMAND_BUTTON, "", 0, 541,
        {{530, 0}, kCb, {540, 27}, {533, 27}, {OP_PICTURE, kPicture}}},
       "501 530 513 1020 642 646 682 686 D 540 533 B P X"},
      {"display unit: frame without a reset",
       &dreskParsFrame,
       {&gCtl, "FRAME", CTRL_FRAME_DECORATION, "", 38, 12, {{540, 93}, {533, 600}}},
       "501 1020 540 533"},
      {"wiring check: ring, items after the data type",
       &connErrFrame,
       {&gCtl, "RING", CTRL_RING, "", 117, 217, {kCb, {710, 1}, {690, 0xFFFFFF}, {533, 139}, {649, 0}},
        {{"a", 0}, {"b", 1}}},
       "501 513 1020 710 I I 690 533 649"},
      {"wiring check: number field, range and value with its reset",
       &connErrFrame,
       {&gCtl, "NUM", CTRL_NUMERIC, "", 210, 202,
        {kCb, {710, 4}, {690, 0xFFFFFF}, {730, kInf}, {731, -kInf}, {733, 1.0}, {735, 1}, {738, 0}, {732, 0.0},
         {OP_DEFAULT, 1}, {737, 0}, {533, 50}, {649, 0}}},
       "501 513 1020 710 690 730 731 733 735 738 732 D 737 533 649"},
      {"wiring check: text sized to its value",
       &connErrFrame,
       {&gCtl, "TXT", CTRL_TEXT_MSG, "", 20, 23,
        {{550, 0xECE9D8}, {690, 0xECE9D8}, {732, "x"}, {OP_DEFAULT, 1}, {540, 15}, {533, 126}, {861, 1}}},
       "501 1020 550 690 732 D 540 533 861"},
      {"wiring check: button",
       &connErrFrame,
       {&gCtl, "OK", CTRL_SQUARE_COMMAND_BUTTON, "OK", 497, 270,
        {kCb, {642, "NIDialog"}, {880, 0xECE9D8}, {540, 20}, {533, 130}}},
       "501 513 1020 642 880 540 533"},
      {"Pavi configuration: picture button, no shortcut and no reset, picture last",
       &paviConfigFrame,
       {&gCtl, "LINEAR1", CTRL_SQUARE_PICTURE_COMMAND_BUTTON, "", 17, 247,
        {{OP_PICTURE, kPicture}, {533, 36}, {540, 36}, {880, 0xE0E0E0}, {530, 0}, kCb}},
       "501 530 513 1020 880 540 533 B P X"},
      {"wiring check: canvas, picture last",
       &connErrFrame,
       {&gCtl, "CANVAS", CTRL_CANVAS, "", 49, 28, {{540, 383}, {533, 548}, {649, 0}, {OP_PICTURE, kPicture}}},
       "501 1020 540 533 649 B C X"},
  };
  return list;
}

TEST(FrameOrder, EachFrameSendsItsWrittenOrder) {
  // An ASSERT that fails leaves the whole test, so the cases after it do not run; a failed EXPECT
  // only marks its case and the loop goes on.
  for (const FrameCase &c : cases()) {
    SCOPED_TRACE(c.what);
    // Must exist before the panel is built. Being declared inside the loop, it is made anew for
    // every case, so nothing set up by one case reaches the next.
    qxui::test::Driver ui;
    // Holds just the one control. A second one would add its calls to the same string, because
    // sequence() keeps reading after the first newCtrl.
    const PanelSpec panel{"P", &c.frame(), "T", 10, 10, 300, 400, {}, {c.control}, {}, {}};
    // Comparing with an empty list, and not just asking whether it is empty, makes a failure print
    // the messages themselves. It also keeps a mistake in a row from appearing later as a wrong
    // order.
    ASSERT_EQ(validate(panel, kCallbacks), std::vector<std::string>{});
    RecordingFacade rec;
    // A positive result is the panel's handle; a failed build gives a negative number, as the
    // tests with failIf below expect.
    ASSERT_GT(buildPanel(panel, 0, kCallbacks, rec), 0);
    EXPECT_EQ(sequence(rec), c.expected);
    // An X in the string only shows that a release was called at that point. This check adds that
    // no picture made during the build is still held at its end.
    EXPECT_EQ(rec.liveBitmaps(), 0);
  }
}

// These frames clear a held picture only after its release succeeded, so a release that
// fails ends the build and the exit releases the picture again.
TEST(FrameOrder, FailedReleaseIsRetriedAtTheExit) {
  // (The mean-value pages carry no picture control; their tab images take the same path.)
  for (const auto frame : {&visuMeasFrame, &visuGraphFrame}) {
    SCOPED_TRACE(frame().name);
    qxui::test::Driver ui;
    // The kind of control follows the frame: a canvas, which draws its picture, for visuMeasFrame
    // and a picture control, which is given it, for visuGraphFrame. The picture is the only
    // attribute listed, so there is one bitmap to follow.
    const PanelSpec panel{"P", &frame(), "T", 10, 10, 300, 400, {},
                          {{&gCtl, "PIC", frame == &visuMeasFrame ? CTRL_CANVAS : CTRL_PICTURE, "", 5, 5,
                            {{OP_PICTURE, kPicture}}}},
                          {}, {}};
    RecordingFacade rec;
    // The name is tested first, so n counts releases and nothing else. At the first release n is
    // 0, the call fails and n becomes 1; at the second 1 == 0 is false and it succeeds. With the
    // two conditions swapped, n would be used up by the first call of any kind and no release
    // would fail.
    rec.failIf = [n = 0](const std::string &call) mutable { return call == "discardBitmap" && n++ == 0; };
    // The build reports the failure even though the second release works: a retry at the exit
    // cleans up but does not turn the result into a success.
    EXPECT_LT(buildPanel(panel, 0, kCallbacks, rec), 0);
    // Two attempts are the failed one and its repeat at the exit. One would mean that the picture
    // was forgotten, three that it was released again after the success.
    EXPECT_EQ(rec.releaseAttempts.size(), 2u);
    EXPECT_EQ(rec.liveBitmaps(), 0);
  }
}

// The wiring-check frame discards the panel of a failed build; the other frames leave it.
TEST(FrameOrder, FailedBuildDiscardsThePanelOnlyWhereTheFrameSaysSo) {
  // One frame of each sort: connErrFrame discards the panel after a failure, dreskParsFrame leaves
  // it. Everything else in the loop is the same for both, so the difference can only come from the
  // profile.
  for (const auto frame : {&connErrFrame, &dreskParsFrame}) {
    SCOPED_TRACE(frame().name);
    qxui::test::Driver ui;
    const PanelSpec panel{"P", &frame(), "T", 10, 10, 300, 400, {}, {{&gCtl, "TXT", CTRL_TEXT_MSG, "", 5, 5, {}}}, {}, {}};
    RecordingFacade rec;
    // rfind with start 0 can match only at the beginning, so this is a prefix test and holds
    // whether or not arguments follow the name. The panel and the control are created first and
    // the first attribute then fails, so there is a panel that could be discarded.
    rec.failIf = [](const std::string &call) { return call.rfind("setCtrlAttribute", 0) == 0; };
    EXPECT_LT(buildPanel(panel, 0, kCallbacks, rec), 0);
    // Checks the exact number, so a panel discarded twice would fail as well as one not discarded.
    EXPECT_EQ(rec.calls("discardPanel").size(), frame == &connErrFrame ? 1u : 0u);
  }
}

// A table's cells take their own values over the cell block (per-cell overrides), in the
// block's order; overrides are checked against the block.
TEST(FrameOrder, CellOverridesReplaceValuesOfTheirCellOnly) {
  qxui::test::Driver ui;
  TableSpec t;
  t.rows = 2;
  t.rowBlock = {{1650, 20}};
  t.columns = 2;
  t.columnBlock = {{1700, 50}};
  // Three values for each of the 2 x 2 cells, which gives the 12 calls counted below. The order
  // written here is the order in which each cell gets them.
  t.cellBlocks = {{{1582, 1}, {1590, ""}, {690, 0xFFFFFF}}};
  // The place in the list selects the cell, counted (1,1), (2,1), (1,2), (2,2). The second cell
  // has an empty entry and the fourth has none; both keep the block's values. The third entry
  // names 1590 before 1582 on purpose of the check below: the calls must still come in the block's
  // order.
  t.cellOverrides = {{{1590, "a"}}, {}, {{1590, "c"}, {1582, 0}}};
  const PanelSpec panel{"P", &displayTableFrame(), "T", 10, 10, 300, 400, {},
                        {{&gCtl, "TABLE", CTRL_TABLE, "", 5, 5, {kCb}, {}, &t}}, {}, {}};
  ASSERT_EQ(validate(panel, kCallbacks), std::vector<std::string>{});
  RecordingFacade rec;
  ASSERT_GT(buildPanel(panel, 0, kCallbacks, rec), 0);
  const auto cells = rec.calls("setTableCellAttribute");
  // Has to be an ASSERT, since the lines below index into the list up to 10.
  ASSERT_EQ(cells.size(), 12u);
  // Cell number i, counted from 0, owns the calls 3i to 3i + 2, so (1,2), with i = 2, starts at 6.
  // The 2 after the call name is the control, and the pair in brackets is the cell.
  EXPECT_EQ(cells[0], "setTableCellAttribute 2 (1,1) 1582 1");
  EXPECT_EQ(cells[1], "setTableCellAttribute 2 (1,1) 1590 a");
  // The text ends in a blank because the value after it is empty. This cell follows one with "a",
  // so the line also shows that an override does not carry over to the next cell.
  EXPECT_EQ(cells[4], "setTableCellAttribute 2 (2,1) 1590 ");
  // The override's 0 takes the place of the block's 1 and is still sent before 1590, although the
  // override lists the two the other way round.
  EXPECT_EQ(cells[6], "setTableCellAttribute 2 (1,2) 1582 0");
  EXPECT_EQ(cells[7], "setTableCellAttribute 2 (1,2) 1590 c");
  EXPECT_EQ(cells[10], "setTableCellAttribute 2 (2,2) 1590 ");

  TableSpec bad = t;
  // 1600 is not among the block's 1582, 1590 and 690, so there is no value it could replace and
  // validate() reports it.
  bad.cellOverrides = {{{1600, 1}}};
  // Keeps the address of bad, not a copy. The later change to bad.cellOverrides is therefore seen
  // by the second validate() without a new panel spec.
  const PanelSpec wrong{"P", &displayTableFrame(), "T", 10, 10, 300, 400, {},
                        {{&gCtl, "TABLE", CTRL_TABLE, "", 5, 5, {kCb}, {}, &bad}}, {}, {}};
  EXPECT_EQ(validate(wrong, kCallbacks).size(), 1u);
  // Five entries for four cells. All are empty and the 1600 is gone, so the one message can only
  // come from the number of entries.
  bad.cellOverrides.assign(5, {});
  EXPECT_EQ(validate(wrong, kCallbacks).size(), 1u);
}

} // namespace

// The display-unit frame scales all four values against 1680 x 1020 (p = 0: the design).
TEST(DreskFrame, FitsAndCentres) {
  using namespace qxm::builder;
  struct Case {
    // The screen is given as width before height, while Geometry holds height, width, top, left.
    // The order of p also differs between the tests of this kind, so rows cannot be copied from
    // one to another unchanged.
    int width, height, p;
    Geometry expected;
  };
  // Each value moves p percent of the way from the design to its scaled size, and the fraction is
  // cut off. For 2560 x 1440 and p = 50 the height 446 would scale to 629.6; half way is 537.8,
  // hence 537. At 1920 x 1080 and p = 100 the left edge is 32 * 1920 / 1680 = 36.57, hence 36, not
  // 37.
  const Case cases[] = {{1920, 1080, 100, {472, 705, 90, 36}}, {1024, 768, 100, {335, 376, 64, 19}},
                        {2560, 1440, 50, {537, 778, 102, 40}}, {1920, 1080, 0, {446, 617, 85, 32}}};
  for (const Case &c : cases) {
    // fit() takes the height before the width, the reverse of the fields in Case. Swapping them
    // compiles without complaint, as both are int.
    const Geometry g = fit(dreskParsFrame(), {446, 617, 85, 32}, c.p, c.height, c.width);
    // Ties the four fields into one comparison, so a failure shows all of them together, in the
    // order height, width, top, left.
    EXPECT_EQ(std::tie(g.height, g.width, g.top, g.left),
              std::tie(c.expected.height, c.expected.width, c.expected.top, c.expected.left))
        << c.width << "x" << c.height << " p" << c.p;
  }
  // Centring belongs to the profile and does not enter the numbers fit() returns, so it needs a
  // check of its own.
  EXPECT_EQ(dreskParsFrame().centring, Centring::Both);
}

// The display-unit visualisation: 1280 x 994, height and width only, -1 counting as 100,
// contents scaling on for the resize only, centred in every case.
TEST(DreskVisuFrame, FitsWithMinusOneAsFullAndCentres) {
  using namespace qxm::builder;
  struct Case {
    int width, height, p;
    // Width comes first here, unlike in Geometry and in PanelSpec, where the design below is
    // written as height 691 and then width 896.
    int expectedWidth, expectedHeight;
  };
  // At 1920 x 1200 the width becomes 896 * 1920 / 1280 = 1344 and the height 691 * 1200 / 994 =
  // 834.2, cut to 834; p = 50 gives 1120 and 762. The first two rows use the reference screen,
  // where the size stays the same at any p, so for -1 it is the log checks below that show the
  // scaling was carried out.
  const Case cases[] = {{1280, 994, -1, 896, 691},
                        {1280, 994, 100, 896, 691},
                        {1920, 1200, 100, 1344, 834},
                        {1920, 1200, 50, 1120, 762},
                        {1920, 1200, 0, 896, 691}};
  static int gCtl = 0;
  const PanelSpec panel{"VISU", &dreskVisuFrame(), "T", 79, 13, 691, 896, {}, {}, {}, {}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " p" + std::to_string(c.p));
    qxui::test::Driver ui;
    // Screen and adjustment are not arguments of buildPanel(); they are set on the driver and so
    // must be in place before the call.
    ui.setMonitor(1, 0, 0, c.width, c.height);
    ui.setResolutionAdjustment(c.p);
    RecordingFacade rec;
    const int h = buildPanel(panel, 0, kCallbacks, rec);
    ASSERT_GT(h, 0);
    // Starting values that no row expects: if a query wrote nothing, the checks would fail instead
    // of passing by chance on a 0 for scaling.
    int width = 0, height = 0, scaling = -1;
    GetPanelAttribute(h, ATTR_WIDTH, &width);
    GetPanelAttribute(h, ATTR_HEIGHT, &height);
    GetPanelAttribute(h, ATTR_SCALE_CONTENTS_ON_RESIZE, &scaling);
    EXPECT_EQ(width, c.expectedWidth);
    EXPECT_EQ(height, c.expectedHeight);
    EXPECT_EQ(scaling, 0); // switched off again (or never on)
    EXPECT_EQ(rec.calls("getMonitorFromPanel").empty(), c.p == 0); // 0 asks no screen
    // The final reading above is 0 in both cases and cannot tell "switched on and off again" from
    // "never on". The log can: 618 is set to 1 exactly once when p is not 0, and not at all when
    // it is.
    EXPECT_EQ(rec.calls("setPanelAttribute 618 1").size(), c.p == 0 ? 0u : 1u);
    EXPECT_FALSE(rec.calls("setPanelAttribute 532").empty()); // centred
  }
  (void)gCtl;
}

// The Pavi configuration frame: every value scaled against 1680 x 1020; pages stay where
// they are, the notebook centres horizontally and the Modbus popup both ways through the
// panels' own centring.
TEST(PaviFrame, FitsPagesNotebookAndPopup) {
  using namespace qxm::builder;
  struct Case {
    const char *what;
    Geometry design;
    int width, height, p;
    Geometry expected;
  };
  // Height and top follow the screen height, width and left its width, each by itself. On 1600 x
  // 1200 the height 610 grows to 717 (717.6) while the width 805 shrinks to 766 (766.7). The CMODB
  // row shows that a position of 0 stays 0.
  const Case cases[] = {
      {"CCONF 1600x1200 p100", {610, 805, 67, 10}, 1600, 1200, 100, {717, 766, 78, 9}},
      {"CCONF design screen", {610, 805, 67, 10}, 1680, 1020, 100, {610, 805, 67, 10}},
      {"CDEVINFO 1366x768 p100", {527, 782, 4, 15}, 1366, 768, 100, {396, 635, 3, 12}},
      {"CMODB 1024x768 p100", {212, 276, 0, 0}, 1024, 768, 100, {159, 168, 0, 0}},
      {"p 0 changes nothing", {527, 782, 4, 15}, 1024, 768, 0, {527, 782, 4, 15}},
  };
  for (const Case &c : cases) {
    const Geometry g = fit(paviConfigFrame(), c.design, c.p, c.height, c.width);
    EXPECT_EQ(std::tie(g.height, g.width, g.top, g.left),
              std::tie(c.expected.height, c.expected.width, c.expected.top, c.expected.left))
        << c.what;
  }
  // The profile does no centring because some panels centre themselves and others must stay where
  // they are; a setting here would apply to all of them alike.
  EXPECT_EQ(paviConfigFrame().centring, Centring::None);
  EXPECT_EQ(paviConfigFrame().final618, 0);
}

// The Pavi measured-value window scales all four values in the order height, width, top,
// left against 1680 x 1020, stays in place and keeps its contents scaling on.
TEST(PaviFrame, VisuFitsAndKeepsScaling) {
  using namespace qxm::builder;
  struct Case {
    const char *what;
    // Here p comes before the screen size, unlike in the other tests that call fit().
    int p, width, height;
    Geometry expected;
  };
  const Geometry design{566, 843, 59, 22};
  // At 1280 x 1024 the height grows slightly, 566 to 568, while the width shrinks from 843 to 642.
  // With p = 50 at 1920 x 1080 the width goes half way from 843 to 963.4, which is 903.2, cut to
  // 903.
  const Case cases[] = {
      {"p 0", 0, 1280, 1024, {566, 843, 59, 22}},
      {"design screen", 100, 1680, 1020, {566, 843, 59, 22}},
      {"1280 x 1024 p100", 100, 1280, 1024, {568, 642, 59, 16}},
      {"1920 x 1080 p50", 50, 1920, 1080, {582, 903, 60, 23}},
  };
  for (const Case &c : cases) {
    const Geometry g = fit(paviVisuFrame(), design, c.p, c.height, c.width);
    EXPECT_EQ(std::tie(g.height, g.width, g.top, g.left),
              std::tie(c.expected.height, c.expected.width, c.expected.top, c.expected.left))
        << c.what;
  }
  EXPECT_EQ(paviVisuFrame().centring, Centring::None);
  // Differs from the 0 of the configuration and meter frames: this window is the one whose
  // contents scaling stays on after the fit.
  EXPECT_EQ(paviVisuFrame().final618, -1);
  EXPECT_EQ(paviMeterFrame().centring, Centring::Both);
  EXPECT_EQ(paviMeterFrame().final618, 0);
  // Only the setting is checked for this frame; no sizes are computed for it here.
  EXPECT_EQ(paviSimuFrame().fit, Fit::HeightWidth);
}
