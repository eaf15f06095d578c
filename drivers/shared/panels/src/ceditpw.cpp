// The change-password popup CEDITPW of the Ostra, the Sorn and the Kiv driver, and the login popups'
// buttons and fields. The password boxes never hold a password: the driver keeps the typed
// text and a box shows one mask character per character.
#include "qxm/panels/ceditpw.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/login_controls.h"
#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/ui.h"

#include <string>
#include <string_view>

int CEDITPW_PASSWORD = 0;
int CEDITPW_CONFIRM = 0;
int CEDITPW_PASSOK = 0;
int CEDITPW_PASSCANCEL = 0;
int CEDITPW_USER = 0;
int CEDITPW_DECORATION = 0;

namespace qxm::panels {

using namespace builder;

// The buttons are 70 wide where the designer's 65 clip the German "Abbrechen" in bold.
ControlSpec button(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                   int width) {
  return commandButton(
      global, name, label, top, left,
      {.callback = cm, .mode = VAL_HOT, .font = "NIMenu", .bold = 1, .colour = 0xCCFFCC, .height = 26, .width = width});
}

ControlSpec field(int *global, const char *name, const char *label, const Field &f) {
  std::vector<Op> ops = {{ATTR_CALLBACK_FUNCTION_POINTER, f.cm},
                         {ATTR_CTRL_MODE, VAL_HOT},
                         {ATTR_LABEL_FONT, f.boldLabel ? "NIMenu" : "NIMenuMetaFont"},
                         {ATTR_LABEL_BOLD, f.boldLabel ? 1 : 0},
                         {ATTR_TEXT_FONT, f.boldValue ? "NIMenu" : "NIMenuMetaFont"},
                         {ATTR_TEXT_POINT_SIZE, 12},
                         {ATTR_TEXT_BOLD, f.boldValue ? 1 : 0},
                         {ATTR_TEXT_BGCOLOR, 0xFFFFFF},
                         {ATTR_FRAME_COLOR, f.frame},
                         {ATTR_WIDTH, 186},
                         {ATTR_LABEL_TOP, f.top + 3},
                         {ATTR_LABEL_LEFT, f.labelLeft}};
  if (f.maxLength >= 0)
    ops.push_back({ATTR_MAX_ENTRY_LENGTH, f.maxLength});
  if (f.value) {
    // The box shows its placeholder from the build on.
    ops.push_back({ATTR_DFLT_VALUE, f.value});
    ops.push_back({OP_DEFAULT, 1});
  }
  return {global, name, CTRL_STRING, label, f.top, f.left, ops};
}

namespace {

constexpr int kFace = 0xECE9D8;
constexpr int kFrame = 0xD4D0C8;
const CallbackRef kCmEdit{"cmCEDITPW"};

PanelSpec describe(EditPwVariant variant) {
  const bool sorn = variant == EditPwVariant::Sorn;
  const bool kiv = variant == EditPwVariant::Kiv;
  PanelSpec p{"CEDITPW",
              sorn  ? &sornPageFrame()
              : kiv ? &kivPopupFrame()
                    : &configPopupFrame(),
              "neues Passwort eingeben ...",
              kiv ? 127 : 351,
              kiv ? 235 : 507,
              202,
              348,
              {},
              {},
              {},
              {}};
  p.head = {{ATTR_CONSTANT_NAME, "CEDITPW"},
            {ATTR_BACKCOLOR, kFace},
            {ATTR_FRAME_COLOR, kFace, When::Child},
            {ATTR_SCROLL_BAR_COLOR, kFace, When::Child},
            {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
            {ATTR_TITLEBAR_VISIBLE, 0, When::Child}};
  // The Ostra boxes take at most 255 characters (the Kiv name box below); Sorn sets no bound.
  const int entry = sorn || kiv ? -1 : 255;
  p.controls = {
      button(kCmEdit, &CEDITPW_PASSOK, "PASSOK", "__OK", 161, 88),
      button(kCmEdit, &CEDITPW_PASSCANCEL, "PASSCANCEL", "__Cancel", 161, 190),
      field(&CEDITPW_USER, "USER", "Benutzer", {kCmEdit, 40, 136, 26, kFrame, true, true, nullptr, entry}),
      field(&CEDITPW_PASSWORD, "PASSWORD", "Passwort", {kCmEdit, 82, 136, 26, kFrame, true, true, "*****", entry}),
      field(&CEDITPW_CONFIRM, "CONFIRM", "best\xE4tigen", {kCmEdit, 126, 136, 26, kFrame, true, true, "*****", entry}),
      decoration(&CEDITPW_DECORATION, "DECORATION", CTRL_BOX_DECORATION, 75, 12,
                 {.colour = kFace, .height = 77, .width = 326}),
  };
  if (sorn) {
    // The Sorn popup's labels take the sizes of its design.
    const struct {
      const char *name;
      int width;
    } labels[] = {{"USER", 54}, {"PASSWORD", 55}, {"CONFIRM", 64}};
    for (ControlSpec &c : p.controls)
      for (const auto &l : labels)
        if (std::string_view(c.name) == l.name)
          c.ops.insert(c.ops.end(), {{ATTR_LABEL_WIDTH, l.width}, {ATTR_LABEL_HEIGHT, 15}});
  }
  p.zOrder = {{"PASSCANCEL", 0}, {"PASSOK", 1}, {"CONFIRM", 2}, {"PASSWORD", 3}, {"USER", 4}, {"DECORATION", 5}};
  p.tabOrder = {{"PASSOK", 0}, {"PASSCANCEL", 1}, {"USER", 2}, {"PASSWORD", 3}, {"CONFIRM", 4}};
  if (kiv) {
    // The Kiv popup is centred after the fit; its name box takes at most 255 characters.
    static const Centring centred = Centring::Both;
    p.centring = &centred;
    for (ControlSpec &c : p.controls)
      if (std::string(c.name) == "USER")
        c.ops.push_back({ATTR_MAX_ENTRY_LENGTH, 255});
  }
  if (sorn) {
    // The Sorn popup's own panel attributes, in their order: under a parent a framed panel
    // (style 2, 3 pixels) whose title bar of 21 pixels stays hidden.
    p.head = {{ATTR_CONSTANT_NAME, "CEDITPW"},
              {ATTR_FRAME_COLOR, kFace, When::Child},
              {ATTR_SCROLL_BAR_COLOR, kFace},
              {ATTR_BACKCOLOR, kFace},
              {ATTR_TITLEBAR_VISIBLE, 0},
              {ATTR_TITLEBAR_THICKNESS, 21, When::Child},
              {ATTR_TITLEBAR_STYLE, 2, When::Child},
              {ATTR_PANEL_624, 1, When::Child},
              {ATTR_TITLE_BACKCOLOR, kFace, When::Child},
              {ATTR_FRAME_STYLE, 2, When::Child},
              {ATTR_MIN_HEIGHT_FOR_SCALING, 0},
              {ATTR_MIN_WIDTH_FOR_SCALING, 0},
              {ATTR_FRAME_THICKNESS, 3, When::Child}};
    // The Sorn buttons are 70 wide: the designer's 65 clip the German "Abbrechen" in bold.
    for (ControlSpec &c : p.controls)
      if (c.style == CTRL_SQUARE_COMMAND_BUTTON)
        for (Op &op : c.ops)
          if (op.code == ATTR_WIDTH)
            op.value = 70;
    // The Sorn popup is centred after the fit and ends with the scaling switched off.
    static const Centring centred = Centring::Both;
    p.centring = &centred;
  }
  return p;
}

} // namespace

const PanelSpec &ceditpwPanel(EditPwVariant variant) {
  static const PanelSpec ostra = describe(EditPwVariant::Ostra);
  static const PanelSpec sorn = describe(EditPwVariant::Sorn);
  static const PanelSpec kiv = describe(EditPwVariant::Kiv);
  return variant == EditPwVariant::Sorn ? sorn : variant == EditPwVariant::Kiv ? kiv : ostra;
}

} // namespace qxm::panels
