// The login popup CPW of the Ostra and the Sorn driver. The password box never holds a
// password: the driver keeps the typed text and the box shows one mask character per
// character.
#include "qxm/panels/cpw.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/login_controls.h"
#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

namespace qxm::panels {

using namespace builder;

namespace {

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCm{"cmCPW"};

// The Sorn fields: the label sized beside the box, the entry length bounded, the box made
// empty at the build.
ControlSpec sornField(int *global, const char *name, const char *label, int top, int frame, bool boldLabel) {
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

} // namespace

PanelSpec cpwPanel(CpwVariant variant, const CpwGlobals &g) {
  const bool sorn = variant == CpwVariant::Sorn;
  PanelSpec p{"CPW", sorn ? &sornPopupFrame() : &configPopupFrame(), "", 441, 808, 150, 315, {}, {}, {}, {}};
  if (!sorn) {
    static const int scalingStays = -1;
    p.final618 = &scalingStays;
  }
  p.head = {{ATTR_CONSTANT_NAME, "CPW"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFrame, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFrame, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFrame, When::Child}};
  ControlSpec cancel = button(kCm, g.passCancel, "PASSCANCEL", "__Cancel", 107, 181);
  if (sorn)
    cancel.ops.insert(cancel.ops.begin(), Op{OP_CLOSE_CTRL, 1});
  p.controls = {
      button(kCm, g.passOk, "PASSOK", "__OK", 107, 76),
      cancel,
      decoration(g.decoration, "DECORATION_19", CTRL_BOX_DECORATION, 5, 5,
                 {.colour = kFace, .height = 140, .width = 304}),
      sorn ? sornField(g.user, "USER", "Benutzer", 37, kFrame, false)
           : field(g.user, "USER", "Benutzer", {kCm, 37, 120, 10, kFrame, false, false, nullptr, 255}),
      sorn ? sornField(g.password, "PASSWORD", "Passwort", 67, kFace, true)
           : field(g.password, "PASSWORD", "Passwort", {kCm, 67, 120, 10, kFace, false, true, nullptr, 255}),
      // The Ostra prompt has an empty label and its text as the value it shows, at its
      // designed size; Sorn's carries its text as the label.
      textMessage(g.title, "STRTITLE", sorn ? "Passwort eingeben..." : "", 12, 12,
                  {.mode = VAL_INDICATOR,
                   .font = "NIDialog",
                   .points = 12,
                   .bold = 1,
                   .background = VAL_TRANSPARENT,
                   .value = sorn ? Attr{} : Attr{"Passwort eingeben..."},
                   .makeDefault = sorn ? Attr{} : Attr{1},
                   .height = sorn ? Attr{} : Attr{17},
                   .width = sorn ? Attr{} : Attr{137},
                   .sizeToText = 1}),
  };
  // The prompt over the fields over the buttons over the box: Ostra's stacking and Sorn's tab
  // block; Ostra tabs through the buttons and fields, Sorn stacks only its buttons.
  const std::vector<Place> frontToBack = {{"STRTITLE", 0},   {"USER", 1},   {"PASSWORD", 2},
                                          {"PASSCANCEL", 3}, {"PASSOK", 4}, {"DECORATION_19", 5}};
  if (sorn) {
    p.tabOrder = frontToBack;
    p.zOrder = {{"PASSOK", 0}, {"PASSCANCEL", 1}};
  } else {
    p.zOrder = frontToBack;
    p.tabOrder = {{"PASSOK", 0}, {"PASSCANCEL", 1}, {"USER", 2}, {"PASSWORD", 3}};
  }
  return p;
}

} // namespace qxm::panels
