// The Sorn login popup CPW and the change-password popup CEDITPW (its description shared with
// the Ostra driver). The password box never holds the password: the device core keeps
// the typed text and the box shows one mask character per character. The user field starts
// empty: the driver writes the name before every showing.
#include "qxm/sorn/panels/cpw.h"

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

int CPW_PASSOK = 0;
int CPW_PASSCANCEL = 0;
int CPW_DECORATION_19 = 0;
int CPW_USER = 0;
int CPW_PASSWORD = 0;
int CPW_STRTITLE = 0;

namespace qxm::sorn {
namespace {

using namespace builder;

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCPW"};

// The buttons are 70 wide where the designer's 65 clip the German "Abbrechen" in bold.
ControlSpec button(int *global, const char *name, const char *label, int left, bool close) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_FONT, "NIMenu"},
                         {ATTR_LABEL_BOLD, 1},
                         {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
                         {ATTR_HEIGHT, 26},
                         {ATTR_WIDTH, 70}};
  if (close)
    ops.insert(ops.begin(), Op{OP_CLOSE_CTRL, 1});
  return {global, name, CTRL_SQUARE_COMMAND_BUTTON, label, 107, left, ops};
}

ControlSpec field(int *global, const char *name, const char *label, int top, int frame, bool boldLabel) {
  return {global,
          name,
          CTRL_STRING,
          label,
          top,
          120,
          {{ATTR_CALLBACK_FUNCTION_POINTER, kCm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_MAX_ENTRY_LENGTH, 255},
           {ATTR_TEXT_FONT, "NIMenu"},
           {ATTR_TEXT_POINT_SIZE, 12},
           {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
           {ATTR_FRAME_COLOR, frame},
           {ATTR_LABEL_FONT, "NIMenu"},
           {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_LABEL_BOLD, boldLabel ? 1 : 0},
           {ATTR_LABEL_BGCOLOR, VAL_TRANSPARENT},
           {ATTR_WIDTH, 186},
           {ATTR_LABEL_TOP, top + 3},
           {ATTR_LABEL_LEFT, 10},
           {ATTR_LABEL_WIDTH, 52},
           {ATTR_LABEL_HEIGHT, 16},
           {ATTR_DFLT_VALUE, ""},
           {OP_DEFAULT, 1}}};
}

PanelSpec describe() {
  PanelSpec p{"CPW", &sornPopupFrame(), "", 441, 808, 150, 315, {}, {}, {}, {}};
  p.head = {{ATTR_CONSTANT_NAME, "CPW"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child}};
  p.controls = {
      button(&CPW_PASSOK, "PASSOK", "__OK", 76, false),
      button(&CPW_PASSCANCEL, "PASSCANCEL", "__Cancel", 181, true),
      {&CPW_DECORATION_19,
       "DECORATION_19",
       CTRL_BOX_DECORATION,
       "",
       5,
       5,
       {{ATTR_FRAME_COLOR, kFace}, {ATTR_HEIGHT, 140}, {ATTR_WIDTH, 304}}},
      field(&CPW_USER, "USER", "Benutzer", 37, kFrame, false),
      field(&CPW_PASSWORD, "PASSWORD", "Passwort", 67, kFace, true),
      {&CPW_STRTITLE,
       "STRTITLE",
       CTRL_TEXT_MSG,
       "Passwort eingeben...",
       12,
       12,
       {{ATTR_CTRL_MODE, VAL_INDICATOR},
        {ATTR_TEXT_FONT, "NIDialog"},
        {ATTR_TEXT_POINT_SIZE, 12},
        {ATTR_TEXT_BOLD, 1},
        {ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT},
        {ATTR_SIZE_TO_TEXT, 1}}},
  };
  p.tabOrder = {{"STRTITLE", 0}, {"USER", 1}, {"PASSWORD", 2}, {"PASSCANCEL", 3}, {"PASSOK", 4}, {"DECORATION_19", 5}};
  p.zOrder = {{"PASSOK", 0}, {"PASSCANCEL", 1}};
  return p;
}

} // namespace

const CallbackTable &cpwCallbacks() {
  static const CallbackTable t = {{"cmCPW", &cmCPW, nullptr}};
  return t;
}

const PanelSpec &cpwPanel() {
  static const PanelSpec p = describe();
  return p;
}

} // namespace qxm::sorn

int BuildCPW(int parent) { return qxm::builder::buildPanel(qxm::sorn::cpwPanel(), parent, qxm::sorn::cpwCallbacks()); }

int BuildCEDITPW(int parent) {
  static const qxm::builder::CallbackTable callbacks = {{"cmCEDITPW", &cmCEDITPW, nullptr}};
  return qxm::builder::buildPanel(qxm::panels::ceditpwPanel(qxm::panels::EditPwVariant::Sorn), parent, callbacks);
}
