#pragma once
// The control makers of the Kiv panels, each shape written once. The base makers (`text`,
// `check`, `ring`, `numeric` with a look) take what a page really varies in a small look
// struct; the popups' presets (login, rights, clock, Modbus, Ethernet, Modbus image, logic,
// displays) sit on them: captions in the dialog font, value fields white while operable and in
// the panel colour while they only display, light green buttons, outline frames behind rows.
// A setting a look leaves out is not listed at all (see Opt); the listed ones keep one order.
#include "qxm/builder/spec.h"
#include "qxm/ui/constants.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qxm::kiv::makers {

inline constexpr int kFace = 0xECE9D8;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kButton = 0xCCFFCC;

// A setting a look may list: not listed (the control kind's default applies), listed but
// left off (neither set nor defaulted), or listed and set.
enum class Opt : unsigned char { Absent, Off, On };
constexpr Opt listed(bool on) { return on ? Opt::On : Opt::Off; }

// How a text message looks. The defaults: a 12-point dialog-font caption with the page's
// callback, an indicator that grows to its text.
struct TextLook {
  const char *font = "NIDialog";
  int points = 12;
  bool bold = false;
  Opt italic = Opt::Absent;
  Opt callback = Opt::On;
  bool indicator = true; // the mode listed (as an indicator)
  Opt hidden = Opt::Absent;
  bool sizeToText = true;
  int width = 0, height = 0; // listed when not 0, after the growth
};
builder::ControlSpec text(const builder::CallbackRef &cm, int *global, const char *name, const char *caption, int top,
                          int left, const TextLook &look);

// The look bits of the page texts that list their visibility and callback either way: bold,
// hidden, without callback, in the application font (else the dialog font).
enum TextBits : unsigned { kPlain = 0, kBold = 1, kHidden = 2, kNoCallback = 4, kApp = 8 };
TextLook listedLook(unsigned bits, int points, int height = 0);

// A label's look: font, size, bold and a transparent ground; a check box or numeric lists its
// label only with a font.
struct LabelLook {
  const char *font = nullptr;
  int points = 11;
  bool bold = false;
  bool transparent = true;
};

// How a check box looks: square and 15 pixels, white, hot, off.
struct CheckLook {
  int style = CTRL_SQUARE_CHECK_BOX;
  bool operable = true;
  Opt dimmed = Opt::Absent;
  int colour = kWhite;
  int value = 0;
  int size = 15;
  LabelLook label{};
  std::optional<std::pair<int, int>> labelAt{}; // the label's top and left
};
builder::ControlSpec check(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                           int left, const CheckLook &look);

// How a ring looks: integer, framed in the panel colour, white while operable, 11-point meta
// font. `slideHeight` makes it an 11-wide slide of that height.
struct RingLook {
  int style = CTRL_RING;
  int type = VAL_INTEGER;
  Opt hidden = Opt::Absent;
  int frame = kFace;
  bool operable = true;
  Opt ground = Opt::On; // the text ground
  bool textColour = false;
  const char *font = "NIDialogMetaFont";
  int points = 11;
  bool plainWeight = false; // bold listed as off
  int slideHeight = 0;
};
builder::ControlSpec ring(const builder::CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                          std::vector<builder::ListItem> items, int index, const RingLook &look);

// How a numeric looks: framed in the panel colour, white and hot while operable, 11-point meta
// font, range checked, arrows while operable.
struct NumericLook {
  int type = VAL_INTEGER;
  builder::Value min{0}, max{0}, step{1}, initial{0}; // a max left off: no upper limit
  int precision = 0;
  bool operable = true;
  Opt hidden = Opt::Absent;
  Opt dimmed = Opt::Absent;
  int frame = kFace;
  std::optional<int> ground{}; // the text ground; white or the panel colour by default
  bool textColour = false;
  const char *font = "NIDialogMetaFont";
  int points = 11;
  LabelLook label{};                           // for a numeric, only its font and size
  std::optional<builder::Value> labelGround{}; // the label's ground, listed after its font
  bool checkRange = true;
  std::optional<bool> arrows{}; // while operable by default
  std::optional<std::pair<int, int>> labelAt{};
};
builder::ControlSpec numeric(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                             int left, int width, const NumericLook &look);

// The label's font, size, bold, ground (by the look) and place appended to a control.
void placeLabel(builder::ControlSpec &c, const char *label, const LabelLook &look, int top, int left);

// The popups' text looks.
enum class Look {
  Caption,   // 12 pt bold, with the callback (its help)
  Label,     // 12 pt bold, no callback (no help)
  Plain,     // 12 pt, with the callback
  Heading,   // 14 pt bold, with the callback
  Separator, // 14 pt bold, no callback
  Unit,      // 11 pt, no callback
  Row,       // 11 pt, with the callback (a row's text inside a box)
  RowLabel,  // 11 pt, no callback
  Owner,     // 11 pt italic, with the callback
};

// An outline frame (or, by style, a box) in the panel colour or the colour given.
builder::ControlSpec frame(int *global, const char *name, int top, int left, int width, int height,
                           int style = CTRL_FRAME_DECORATION, int colour = kFace);
// The same as an indicator (the logger pages' boxes and frames).
builder::ControlSpec decoration(int *global, const char *name, int style, int top, int left, int width, int height);
// A name or text made at run time, kept alive as long as the descriptions that point at it.
const char *keep(const std::string &text);
builder::ControlSpec text(const builder::CallbackRef &cm, int *global, const char *name, const char *caption, int top,
                          int left, Look look = Look::Caption);
// A hot command button in the dialog font; by default light green with a bold 12-point label.
struct ButtonLook {
  int points = 12;
  int colour = kButton;
  bool bold = true;
};
builder::ControlSpec button(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                            int left, int width, int height);
builder::ControlSpec button(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                            int left, int width, int height, const ButtonLook &look);
struct Range {
  int type;
  double min, max, initial;
  int precision = 0;
};
builder::ControlSpec numeric(const builder::CallbackRef &cm, int *global, const char *name, int top, int left,
                             int width, const Range &range, bool operable);
builder::ControlSpec ring(const builder::CallbackRef &cm, int *global, const char *name, int top, int left, int width,
                          std::vector<builder::ListItem> items, int index, bool operable, int type = VAL_INTEGER);
builder::ControlSpec check(const builder::CallbackRef &cm, int *global, const char *name, int top, int left);
// A one-line text entry (white, 11 pt) with an optional label at (labelTop, labelLeft).
builder::ControlSpec entry(const builder::CallbackRef &cm, int *global, const char *name, const char *label, int top,
                           int left, int width, const char *value, int labelTop = 0, int labelLeft = 0);

// The control with the codes given set to these values (added where it has none).
builder::ControlSpec with(builder::ControlSpec c, std::initializer_list<builder::Op> ops);

// Every control in front of the frames, in creation order; the frames behind, in the order given.
void frontOfFrames(builder::PanelSpec &p, std::initializer_list<const char *> frames);
// The focus order: the listed controls in that order.
void focusOrder(builder::PanelSpec &p, std::initializer_list<const char *> names);

} // namespace qxm::kiv::makers
