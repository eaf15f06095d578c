// The Sorn Modbus settings popup CMODB. Data for the builder engine; texts are Windows-1252.
#include "qxm/sorn/panels/cmodb.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/panels/cmodb_parts.h"
#include "qxm/panels/visu_frame.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

// The handles are defined in the global namespace, before qxm::sorn opens, and start at 0.
// describe() hands their addresses to the engine through the control specs.
#define QXM_SORN_CMODB_DEFINE(n) int CMODB_##n = 0;
QXM_SORN_CMODB_CONTROLS(QXM_SORN_CMODB_DEFINE)
#undef QXM_SORN_CMODB_DEFINE

namespace qxm::sorn {
namespace {

using namespace builder;

using makers::kFace;
constexpr int kLabelShown = 0x99CCCC;
constexpr int kLabelHot = 0xE0E0E0;
constexpr int kField = 0xFFFFFF;
const CallbackRef kCm{"cmCMODB"};

// No width or height is passed: ATTR_SIZE_TO_TEXT fits the box to the wording. With callback false
// the callback entry stays in the list but carries Omit{}, as for STRMODB.
ControlSpec caption(int *global, const char *name, const char *text, int top, int left, bool callback = true) {
  return {global,
          name,
          CTRL_TEXT_MSG,
          text,
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, callback ? Value{kCm} : Value{Omit{}}},
           {ATTR_CTRL_MODE, VAL_INDICATOR},
           {ATTR_TEXT_FONT, "NIDialog"},
           {ATTR_TEXT_POINT_SIZE, 14},
           {ATTR_TEXT_BOLD, 1},
           {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_SIZE_TO_TEXT, 1}}};
}

// 84 wide, not the designer's 76: "speichern" takes word 21, whose German text needs 79.
ControlSpec button(int *global, const char *name, const char *label, int left) {
  // Both buttons share top 182, below the frame, which ends at 12 + 163 = 175. At 84 wide they
  // span 73 to 157 and 173 to 257, so 16 pixels remain between them.
  return panels::cmodbButton(kCm, global, name, label, 182, left, 84);
}

// A value control with its empty label 21 above it: the operable ones white on a grey label,
// the display-only ones on the panel colour with a blue-grey label.
std::vector<Op> valueOps(int type, bool hot, int top, int left, int width) {
  // The first three entries must stay in front: ring() and address() insert their own attributes
  // at position 3, directly after the control mode.
  return {{ATTR_DATA_TYPE, type},
          {ATTR_CALLBACK_FUNCTION_POINTER, kCm},
          {ATTR_CTRL_MODE, hot ? VAL_HOT : VAL_INDICATOR},
          {ATTR_FRAME_COLOR, kFace},
          {ATTR_LABEL_BGCOLOR, hot ? kLabelHot : kLabelShown},
          {ATTR_TEXT_BGCOLOR, hot ? kField : kFace},
          {ATTR_WIDTH, width},
          {ATTR_LABEL_WIDTH, 9},
          {ATTR_LABEL_HEIGHT, 15},
          {ATTR_LABEL_TOP, top - 21},
          {ATTR_LABEL_LEFT, left}};
}

// index is the zero-based position in items, not the value of an item: DATA passes 1 and so starts
// on "8", whose value is 8.
ControlSpec ring(int *global, const char *name, bool hot, int top, int left, int width, std::vector<ListItem> items,
                 int index, int type = VAL_INTEGER) {
  std::vector<Op> ops = valueOps(type, hot, top, left, width);
  ops.insert(ops.begin() + 3, Op{ATTR_DFLT_INDEX, index});
  return {global, name, CTRL_RING, "", top, left, std::move(ops), std::move(items)};
}

// Display-only, hence hot is false. Left 181 plus width 51 ends at 232, the same right edge as the
// 60 wide rings at 172.
ControlSpec address() {
  std::vector<Op> ops = valueOps(VAL_UNSIGNED_SHORT_INTEGER, false, 39, 181, 51);
  // The five entries go in as one block, keeping their order, between the control mode and the
  // frame colour.
  ops.insert(
      ops.begin() + 3,
      {{ATTR_MAX_VALUE, 255}, {ATTR_MIN_VALUE, 0}, {ATTR_INCR_VALUE, 1}, {ATTR_PRECISION, 0}, {ATTR_DFLT_VALUE, 0}});
  return {&CMODB_DEVADDR, "DEVADDR", CTRL_NUMERIC, "", 39, 181, std::move(ops)};
}

PanelSpec describe() {
  PanelSpec p{"CMODB", &sornPopupFrame(), "Einstellungen", 371, 580, 206, 302, {}, {}, {}, {}};
  // The popup ends with the scaling of its contents switched off again.
  static const int scalingOff = 0;
  // final618 keeps a pointer, so the int behind it has to be static; a plain local would be gone
  // once describe() returns.
  p.final618 = &scalingOff;
  p.head = {{ATTR_CONSTANT_NAME, "CMODB"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child}};
  // The value controls have empty labels, so their visible wording comes from the separate
  // captions. Moving a row means changing both entries, for example STRBAUD at top 61 and BAUD at
  // 60.
  p.controls = {
      caption(&CMODB_STRSTOP_2, "STRSTOP_2", "Response Delay", 142, 42),
      caption(&CMODB_STRSTOP, "STRSTOP", "Stopbits", 121, 42),
      button(&CMODB_SAVE, "SAVE", "speichern", 73),
      button(&CMODB_OK, "OK", "schliessen", 173),
      caption(&CMODB_STRDATA, "STRDATA", "Datenbits", 103, 42),
      caption(&CMODB_STRPARITY, "STRPARITY", "Parity", 81, 42),
      caption(&CMODB_STRBAUD, "STRBAUD", "Baudrate", 61, 42),
      caption(&CMODB_STRDEVADDR, "STRDEVADDR", "Ger\xE4teadresse", 40, 42),
      caption(&CMODB_STRMODB, "STRMODB", "MODBUS", 20, 32, false),
      // A frame in the panel's colour, not a filled box: created after the captions and with no
      // z place, a filled box would hide them.
      makers::plainFrame(&CMODB_DECORATION_15, "DECORATION_15", CTRL_FRAME_DECORATION, 12, 12, 276, 163),
      ring(&CMODB_STOP, "STOP", true, 120, 172, 60, {{"1", 1}, {"2", 2}}, 0),
      ring(&CMODB_DATA, "DATA", false, 100, 181, 51, {{"7", 7}, {"8", 8}}, 1),
      ring(&CMODB_RESPDELAY, "RESPDELAY", true, 140, 172, 103, makers::responseDelayItems(), 0),
      ring(&CMODB_PARITY, "PARITY", true, 80, 172, 60, {{"none", 0}, {"odd", 1}, {"even", 2}}, 0),
      address(),
      ring(&CMODB_BAUD, "BAUD", true, 60, 172, 60, panels::baudRateItems(), 5, VAL_UNSIGNED_INTEGER),
  };
  // Entries refer to controls by name, so a renamed control must be changed here too. The 16
  // places run 0 to 15 without a gap, mostly from the bottom row upwards, independent of the order
  // in p.controls.
  p.tabOrder = {{"RESPDELAY", 0}, {"STRSTOP_2", 1},   {"SAVE", 2},     {"OK", 3},
                {"STOP", 4},      {"STRSTOP", 5},     {"DATA", 6},     {"STRDATA", 7},
                {"PARITY", 8},    {"STRPARITY", 9},   {"BAUD", 10},    {"STRBAUD", 11},
                {"DEVADDR", 12},  {"STRDEVADDR", 13}, {"STRMODB", 14}, {"DECORATION_15", 15}};
  return p;
}

} // namespace

const PanelSpec &cmodbPanel() { return panels::describedOnce<describe>(); }

} // namespace qxm::sorn

// Defined outside the namespace, hence the qualified names. The description holds its callback
// only by the name in kCm, so panelCallbacks() is passed along with it.
int BuildCMODB(int parent) {
  return qxm::builder::buildPanel(qxm::sorn::cmodbPanel(), parent, qxm::sorn::panelCallbacks());
}
