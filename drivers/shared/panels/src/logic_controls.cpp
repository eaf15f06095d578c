// The controls of the logic pages and their popups.
#include "qxm/panels/logic_controls.h"

#include <deque>
#include <climits>
#include <limits>
#include <utility>

#include "qxm/panels/logic_pictures.h"
#include "qxm/panels/makers.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::logiccontrols {

using namespace builder;

namespace {
// Colours are 0xRRGGBB. kTransparent is 0x1000000, one past the largest 24-bit colour 0xFFFFFF, so
// it can never coincide with a real colour.
constexpr int kFace = 0xECE9D8;
constexpr int kGreen = 0xCCFFCC;
constexpr int kWhite = 0xFFFFFF;
constexpr int kTransparent = 0x1000000;
constexpr int kLabelBlue = 0x99CCCC;
constexpr double kInf = std::numeric_limits<double>::infinity();
// The controls of the logic page itself use this callback reference. The popup makers take theirs
// as a parameter instead, so changing it here leaves the popups' callbacks alone.
const CallbackRef kCm{"cmCLOGIC"};
} // namespace

// Interns a string: equal texts give the same pointer, and no entry is removed, so the result can
// be kept in specs for the rest of the program run. Use it for names put together at run time,
// since a literal already lives that long.
const char *name(const std::string &n) {
  // A deque never moves what it holds: every name stays where it was first put.
  static std::deque<std::string> store;
  // The linear search keeps duplicates out, so describing the same panel again adds nothing to the
  // store.
  for (const std::string &s : store)
    if (s == n)
      return s.c_str();
  // The stable address matters even for short names: a std::string may keep few characters inside
  // the object itself, so moving the object would invalidate its c_str().
  return store.emplace_back(n).c_str();
}

// numbered("X", 3) gives the lasting text "X3". The joined string is a temporary that dies with
// this statement, so its own c_str() could not be returned; name() keeps a copy.
const char *numbered(const char *base, int n) { return name(base + std::to_string(n)); }

// Turns the order of the list into positions from 0: {"A", "B"} becomes {"A", 0}, {"B", 1}.
// Inserting a name shifts the ones after it, and an empty list gives no places.
std::vector<Place> inOrder(std::initializer_list<const char *> names) {
  std::vector<Place> places;
  // size() is read before the element is added, so the first name gets 0 and the numbers have no
  // gaps.
  for (const char *n : names)
    places.push_back({n, static_cast<int>(places.size())});
  return places;
}

// ---- the logic page ----

std::vector<HeadOp> pageHead(const char *panelName) { return visuTabPageHead(panelName); }

// A small "..." button, 18 high and 25 wide. A shown button gets no visibility setting at all,
// rather than one with the value 1.
ControlSpec button(int *global, const char *n, int top, int left, bool hidden) {
  ControlSpec c{global, n, CTRL_SQUARE_COMMAND_BUTTON, "...", top, left, {}};
  if (hidden)
    c.ops.push_back({ATTR_VISIBLE, 0});
  c.ops.insert(c.ops.end(), {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                             {ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_DFLT_VALUE, 0},
                             {OP_DEFAULT, 1},
                             {ATTR_CMD_BUTTON_COLOR, kGreen},
                             {ATTR_CMD_BUTTON_881, 3},
                             {ATTR_HEIGHT, 18},
                             {ATTR_WIDTH, 25}});
  return c;
}

namespace {

// The transparent indicator texts of the page and the popups, sized to their text; size, when
// not 0, is their bold "NIDialog" point size.
ControlSpec indicatorText(int *global, const char *n, const char *value, int top, int left, int width, int height,
                          Attr callback, bool hidden, int size) {
  // Attr{} stands for a setting that is not asked for, unlike Attr{0}, which is a real value:
  // hidden passes 0, shown passes nothing. Font, points and bold depend together on size, so a
  // size of 0 leaves out all three.
  return textMessage(global, n, "", top, left,
                     {.callback = std::move(callback),
                      .visible = hidden ? Attr{0} : Attr{},
                      .mode = VAL_INDICATOR,
                      .font = size ? Attr{"NIDialog"} : Attr{},
                      .points = size ? Attr{size} : Attr{},
                      .bold = size ? Attr{1} : Attr{},
                      .background = kTransparent,
                      .value = value,
                      .makeDefault = 1,
                      .height = height,
                      .width = width,
                      .sizeToText = 1,
                      .justify = 0});
}

} // namespace

// Takes height before width, while indicatorText and popupText take width before height. All are
// ints, so the compiler does not notice a swap; the call below reorders them on purpose.
ControlSpec text(int *global, const char *n, int top, int left, int height, int width, const char *value, bool callback,
                 bool hidden) {
  return indicatorText(global, n, value, top, left, width, height, callback ? Attr{kCm} : Attr{}, hidden, 0);
}

namespace {

// A check box or radio button of the logic pages and popups, size x size, its label at
// labelTop, labelLeft.
ControlSpec checkControl(int *global, const char *n, int style, const char *label, int top, int left, int size,
                         bool dimmed, int labelWidth, int labelBg, int onColour, int labelTop, int labelLeft,
                         const CallbackRef &cm) {
  // The shared base of toggle() and popupBox(). labelTop and labelLeft are panel coordinates, not
  // offsets from the control; callers work out any offset themselves. The off colour is fixed to
  // white, while the on colour is the caller's.
  ControlSpec c{global, n, style, label, top, left, {{ATTR_CALLBACK_FUNCTION_POINTER, cm}}};
  if (dimmed)
    c.ops.push_back({ATTR_DIMMED, 1});
  c.ops.insert(c.ops.end(), {{ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_LABEL_WIDTH, labelWidth},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, labelBg},
                             {ATTR_DFLT_VALUE, 0},
                             {OP_DEFAULT, 1},
                             {ATTR_ON_COLOR, onColour},
                             {ATTR_OFF_COLOR, kWhite},
                             {ATTR_HEIGHT, size},
                             {ATTR_WIDTH, size},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, labelLeft},
                             {ATTR_LABEL_VISIBLE, 1}});
  return c;
}

} // namespace

// Picks the look by style. A square check box has its label beside it, one pixel higher, on a
// transparent ground; any other style has it above, on the face colour. With top 100 the label
// starts at 99 for a box and at 79 otherwise, where its height of 15 ends at 94, six pixels above
// the control.
ControlSpec toggle(int *global, const char *n, int style, const char *label, int top, int left, int labelWidth,
                   int labelLeft) {
  const bool box = style == CTRL_SQUARE_CHECK_BOX;
  // For a box the on colour equals the off colour, so its ground stays white in both states.
  // labelLeft is passed through unchanged in both cases.
  return checkControl(global, n, style, label, top, left, 13, false, labelWidth, box ? kTransparent : kFace,
                      box ? kWhite : kTransparent, box ? top - 1 : top - 21, labelLeft, kCm);
}

// Builds the six choices of a gate ring. Stage 1 takes the first value table and picture set, and
// any other stage takes the second.
std::vector<ListItem> gateItems(int stage) {
  std::vector<ListItem> items;
  // Value and picture are paired by the index k alone, so an entry moved in one array must be
  // moved in its picture array too. The default item of a ring is also a position in this order: 2
  // selects 254 in stage 1 and 65534 otherwise.
  static constexpr int kValues1[6] = {128, 127, 254, 1, 150, 105};
  static constexpr int kValues2[6] = {32768, 32767, 65534, 1, 27030, 38505};
  for (int k = 0; k < 6; ++k)
    items.push_back(
        {"", stage == 1 ? kValues1[k] : kValues2[k], stage == 1 ? logicpictures::kGate1[k] : logicpictures::kGate2[k]});
  return items;
}

// The common maker of the picture rings. A negative defaultItem leaves the default index unset,
// while 0 selects the first item. type must be able to hold every item's value, and the label
// position is in panel coordinates.
ControlSpec pictureRing(int *global, const char *n, int style, int type, int top, int left, int height, int width,
                        int labelTop, int labelLeft, int defaultItem, std::vector<ListItem> items, bool binary,
                        int labelBg, int fit) {
  // items is the function's own copy, so it can be moved into the spec; it is empty afterwards and
  // must not be read below this line.
  ControlSpec c{global, n, style, "", top, left, {}, std::move(items)};
  c.ops = {{ATTR_DATA_TYPE, type},       {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_FRAME_COLOR, kFace},    {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},        {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, labelBg}};
  if (defaultItem >= 0)
    c.ops.push_back({ATTR_DFLT_INDEX, defaultItem});
  // Despite its name, binary does not limit the number of items: it only adds these two settings,
  // and flipFlopRing passes true with three items.
  if (binary)
    c.ops.insert(c.ops.end(), {{ATTR_SHOW_INCDEC_ARROWS, 0}, {1290, 0}});
  c.ops.insert(c.ops.end(), {{ATTR_TOP, top},
                             {ATTR_LEFT, left},
                             {ATTR_CTRL_1292, fit},
                             {ATTR_HEIGHT, height},
                             {ATTR_WIDTH, width},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, labelLeft},
                             {ATTR_LABEL_VISIBLE, 1}});
  return c;
}

// The data type follows the stage, as the values do. Stage 1 goes up to 254 and the other up to
// 65534, which fit the unsigned 8-bit and 16-bit types but not the signed ones. The size follows
// as well: 80 square, or 100 square for the other stage.
ControlSpec gateRing(int *global, const char *n, int stage, int top, int left, int defaultItem) {
  const int size = stage == 1 ? 80 : 100;
  return pictureRing(global, n, CTRL_PICTURE_RING, stage == 1 ? VAL_UNSIGNED_CHAR : VAL_UNSIGNED_SHORT_INTEGER, top,
                     left, size, size, top - 21, left - 1, defaultItem, gateItems(stage), false, kLabelBlue, 1);
}

// Each item's value equals its position, so the default index and the default value are the same
// number here. The ring is 20 high and 25 wide, its label starting 24 above it.
ControlSpec inversionRing(int *global, const char *n, int top, int left, int labelLeft, int defaultItem) {
  return pictureRing(global, n, CTRL_PICTURE_RING, VAL_INTEGER, top, left, 20, 25, top - 24, labelLeft, defaultItem,
                     {{"", 0, logicpictures::kInversion[0]}, {"", 1, logicpictures::kInversion[1]}}, true, kFace, 0);
}

// Like the inversion ring, value and position agree, here from 0 to 2. It needs its own control
// style and passes 1 as fit, where the inversion ring passes 0.
ControlSpec flipFlopRing(int *global, const char *n, int top, int left, int labelLeft, int defaultItem) {
  return pictureRing(global, n, CTRL_PICTURE_RING_FLIP, VAL_INTEGER, top, left, 34, 39, top - 24, labelLeft,
                     defaultItem,
                     {{"", 0, logicpictures::kFlipFlop[0]},
                      {"", 1, logicpictures::kFlipFlop[1]},
                      {"", 2, logicpictures::kFlipFlop[2]}},
                     true, kFace, 1);
}

// The label's top follows the button, 21 above it, but labelLeft is a panel coordinate: moving the
// button sideways means changing both left and labelLeft.
ControlSpec delayButton(int *global, const char *n, int top, int left, int labelLeft) {
  return {global,
          n,
          CTRL_PICTURE_COMMAND_BUTTON,
          "",
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_DFLT_VALUE, 0},
           {OP_DEFAULT, 1},
           {ATTR_CMD_BUTTON_COLOR, kFace},
           {ATTR_HEIGHT, 44},
           {ATTR_WIDTH, 44},
           {ATTR_LABEL_TOP, top - 21},
           {ATTR_LABEL_LEFT, labelLeft},
           {ATTR_LABEL_VISIBLE, 1},
           {OP_PICTURE, logicpictures::kDelay}}};
}

namespace {

// A transparent picture control of height x width with its label at labelTop, labelLeft.
ControlSpec pictureControl(int *global, const char *n, int top, int left, int height, int width, int labelTop,
                           int labelLeft, const char *image, const CallbackRef *cm) {
  // A null cm means no callback setting is added. The control is an indicator, so it displays its
  // image and takes no input of a value.
  ControlSpec c{global, n, CTRL_PICTURE, "", top, left, {}};
  if (cm)
    c.ops.push_back({ATTR_CALLBACK_FUNCTION_POINTER, *cm});
  c.ops.insert(c.ops.end(), {{ATTR_FRAME_COLOR, kTransparent},
                             {ATTR_CTRL_MODE, VAL_INDICATOR},
                             {ATTR_LABEL_WIDTH, 9},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, kFace},
                             {1290, 0},
                             {ATTR_TOP, top},
                             {ATTR_LEFT, left},
                             {ATTR_PICT_BGCOLOR, kTransparent},
                             {ATTR_CTRL_1292, 0},
                             {ATTR_HEIGHT, height},
                             {ATTR_WIDTH, width},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, labelLeft},
                             {ATTR_LABEL_VISIBLE, 1},
                             {OP_PICTURE, image}});
  return c;
}

} // namespace

// The size is fixed at 460 high and 600 wide and the control name at "PICTURE"; only the place,
// the label's place and the image vary.
ControlSpec schematic(int *global, int top, int left, int labelTop, int labelLeft, const char *picture) {
  return pictureControl(global, "PICTURE", top, left, 460, 600, labelTop, labelLeft, picture, &kCm);
}

// ---- the popups ----

std::vector<HeadOp> popupHead(const char *panelName) {
  // The entries marked When::Child concern the frame and title bar, which a panel draws itself
  // only as a child of another panel. The others carry no such condition. The panel's own callback
  // is 0; the popup's controls bring theirs.
  return {{ATTR_CONSTANT_NAME, panelName},
          {ATTR_CALLBACK_FUNCTION_POINTER, 0},
          {ATTR_FRAME_COLOR, kFace, When::Child},
          {ATTR_SCROLL_BAR_COLOR, kFace},
          {ATTR_BACKCOLOR, kFace},
          {ATTR_TITLEBAR_THICKNESS, 18, When::Child},
          {ATTR_TITLEBAR_STYLE, 2, When::Child},
          {ATTR_PANEL_624, 1, When::Child},
          {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
          {ATTR_FRAME_STYLE, 2, When::Child},
          {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
          {ATTR_MIN_WIDTH_FOR_SCALING, 0},
          {ATTR_FRAME_THICKNESS, 3, When::Child}};
}

// The height is fixed at 26 and only the width varies. The colour is written out here, so a change
// to kGreen does not reach the popup buttons.
ControlSpec popupButton(int *global, const char *n, const char *label, int top, int left, const CallbackRef &cm,
                        int width) {
  return commandButton(global, n, label, top, left,
                       {.callback = cm,
                        .mode = VAL_HOT,
                        .font = "NIMenu",
                        .bold = 1,
                        .value = 0,
                        .makeDefault = 1,
                        .colour = 0xCCFFCC,
                        .height = 26,
                        .width = width});
}

// Width comes before height here, as in popupText. The frame has no callback and is an indicator,
// so it serves as decoration only.
ControlSpec popupFrame(int *global, const char *n, int style, int top, int left, int width, int height) {
  return decoration(global, n, style, top, left,
                    {.colour = kFace, .mode = VAL_INDICATOR, .height = height, .width = width});
}

// The label is placed relative to the 20 by 20 picture: with top 50 and left 30 it goes to 26 and
// 22.
ControlSpec popupPicture(int *global, const char *n, int top, int left, const char *image, const CallbackRef *cm) {
  return pictureControl(global, n, top, left, 20, 20, top - 24, left - 8, image, cm);
}

// Popup texts are always built shown. A null cm leaves the callback out, and size 0 keeps the
// default font, while any other size gives bold "NIDialog" in that many points.
ControlSpec popupText(int *global, const char *n, const char *value, int top, int left, int width, int height,
                      const CallbackRef *cm, int size) {
  return indicatorText(global, n, value, top, left, width, height, cm ? Attr{*cm} : Attr{}, false, size);
}

// A numeric that is both hidden and dimmed and has no callback: it holds an index for the program,
// not for the user. Its limits span the whole int range, so they reject no int. In the label, \xFC
// is the Windows-1252 u-umlaut; the escape ends there because the next letter, p, is no hex digit.
// A letter from a to f would be read as part of it.
ControlSpec popupIndex(int *global, int top, int left, int labelTop, int labelLeft) {
  return {global,
          "LSINDEX",
          CTRL_NUMERIC,
          "Index der Logikverkn\xFCpfung",
          top,
          left,
          {{ATTR_VISIBLE, 0},         {ATTR_DATA_TYPE, VAL_INTEGER}, {ATTR_DIMMED, 1},
           {ATTR_FRAME_COLOR, kFace}, {ATTR_CTRL_MODE, VAL_HOT},     {ATTR_LABEL_WIDTH, 136},
           {ATTR_LABEL_HEIGHT, 15},   {ATTR_LABEL_BGCOLOR, kFace},   {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_MAX_VALUE, INT_MAX}, {ATTR_MIN_VALUE, INT_MIN},     {ATTR_INCR_VALUE, 1},
           {ATTR_PRECISION, 0},       {ATTR_DFLT_VALUE, 0},          {OP_DEFAULT, 1},
           {ATTR_WIDTH, 75},          {ATTR_LABEL_TOP, labelTop},    {ATTR_LABEL_LEFT, labelLeft},
           {ATTR_LABEL_VISIBLE, 1},   {ATTR_TEXT_JUSTIFY, 0}}};
}

// A delay cannot go below 0.0 and has no upper limit, as the maximum is infinity. The limits are
// written as doubles, unlike the ints of popupIndex, to go with the floating-point data type. The
// label shares the control's left edge, so only labelTop is passed.
ControlSpec popupDelay(int *global, const char *n, int top, int left, int labelTop, bool hidden,
                       const CallbackRef &cm) {
  ControlSpec c{global, n, CTRL_NUMERIC, "", top, left, {}};
  if (hidden)
    c.ops.push_back({ATTR_VISIBLE, 0});
  c.ops.insert(c.ops.end(), {{ATTR_DATA_TYPE, VAL_FLOAT},
                             {ATTR_CALLBACK_FUNCTION_POINTER, cm},
                             {ATTR_FRAME_COLOR, kFace},
                             {ATTR_CTRL_MODE, VAL_HOT},
                             {ATTR_LABEL_WIDTH, 9},
                             {ATTR_LABEL_HEIGHT, 15},
                             {ATTR_LABEL_BGCOLOR, kLabelBlue},
                             {ATTR_TEXT_BGCOLOR, kWhite},
                             {ATTR_MAX_VALUE, kInf},
                             {ATTR_MIN_VALUE, 0.0},
                             {ATTR_INCR_VALUE, 1.0},
                             {ATTR_FORMAT, 0xFFF0}});
  // Only a field built as shown gets a precision, of one decimal place. One built hidden leaves
  // the setting out.
  if (!hidden)
    c.ops.push_back({ATTR_PRECISION, 1});
  c.ops.insert(c.ops.end(), {{ATTR_DFLT_VALUE, 0.0},
                             {OP_DEFAULT, 1},
                             {ATTR_WIDTH, 60},
                             {ATTR_LABEL_TOP, labelTop},
                             {ATTR_LABEL_LEFT, left},
                             {ATTR_LABEL_VISIBLE, 1},
                             {ATTR_TEXT_JUSTIFY, 32}});
  return c;
}

// The left edge, 151, is fixed and appears twice, for the field and for its label; change both
// together to keep them aligned.
ControlSpec popupEntry(int *global, const char *n, int top, int labelTop, const CallbackRef &cm) {
  return {global,
          n,
          CTRL_STRING_LS,
          "",
          top,
          151,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kLabelBlue},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1},
           {ATTR_WIDTH, 190},
           {ATTR_LABEL_TOP, labelTop},
           {ATTR_LABEL_LEFT, 151},
           {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 0}}};
}

// The values 0 to 2 match the positions, with 0 meaning no digital output, and fit the unsigned
// char data type. No default index is set here, and the place and name are fixed.
ControlSpec popupOutputRing(int *global, const CallbackRef &cm) {
  return {global,
          "DOUT",
          CTRL_RING_LS,
          "",
          37,
          136,
          {{ATTR_DATA_TYPE, VAL_UNSIGNED_CHAR},
           {ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_FRAME_COLOR, kFace},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_WIDTH, 9},
           {ATTR_LABEL_HEIGHT, 15},
           {ATTR_LABEL_BGCOLOR, kFace},
           {ATTR_TEXT_BGCOLOR, kWhite},
           {ATTR_WIDTH, 211},
           {ATTR_LABEL_TOP, 16},
           {ATTR_LABEL_LEFT, 272},
           {ATTR_LABEL_VISIBLE, 1},
           {ATTR_TEXT_JUSTIFY, 0}},
          {{"kein Digitalausgang", 0}, {"I/O 1", 1}, {"I/O 2", 2}}};
}

// Unlike toggle(), this derives nothing from the position: size, dimming, label ground and label
// place are all the caller's, as is the callback. The on colour is white like the off colour, so
// the ground does not change when the box is ticked.
ControlSpec popupBox(int *global, const char *n, const char *label, int top, int left, int size, bool dimmed,
                     int labelWidth, int labelBg, int labelTop, int labelLeft, const CallbackRef &cm) {
  return checkControl(global, n, CTRL_SQUARE_CHECK_BOX, label, top, left, size, dimmed, labelWidth, labelBg, kWhite,
                      labelTop, labelLeft, cm);
}

} // namespace qxm::panels::logiccontrols
