#pragma once
// The controls the logic pages of the Ostra and Sorn drivers and their delay and output popups
// are made of: each driver places them with its own geometry and passes its own globals. The
// logic page's controls report to "cmCLOGIC"; a popup's to the callback it names.
#include "qxm/builder/spec.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace qxm::panels::logiccontrols {

// A name kept alive for the descriptions ("INV" and 3 give "INV3").
const char *name(const std::string &n);
const char *numbered(const char *base, int n);
// The names' places in the order given (0 first), for a z or keyboard block.
std::vector<builder::Place> inOrder(std::initializer_list<const char *> names);

// ---- the logic page ----
// The page's head: its name, no callback, the face colours (the frame settings with a parent).
std::vector<builder::HeadOp> pageHead(const char *panelName);
builder::ControlSpec button(int *global, const char *n, int top, int left, bool hidden = false);
builder::ControlSpec text(int *global, const char *n, int top, int left, int height, int width, const char *value,
                          bool callback, bool hidden = false);
builder::ControlSpec toggle(int *global, const char *n, int style, const char *label, int top, int left, int labelWidth,
                            int labelLeft);
// The six gates of stage 1 (u8 codes) or 2 (u16 codes), each with its picture.
std::vector<builder::ListItem> gateItems(int stage);
// A picture ring: the items, then its look, the default item where it has one (-1 none), the
// reset, (inversion and flip-flop rings) no arrows and 1290, then its place again and its size.
builder::ControlSpec pictureRing(int *global, const char *n, int style, int type, int top, int left, int height,
                                 int width, int labelTop, int labelLeft, int defaultItem,
                                 std::vector<builder::ListItem> items, bool binary, int labelBg, int fit);
// A gate ring (80 x 80 in stage 1, 100 x 100 in stage 2) with its label box 21 above, 1 left.
builder::ControlSpec gateRing(int *global, const char *n, int stage, int top, int left, int defaultItem);
// An inversion ring (values 0, 1) and a flip-flop ring (values 0, 1, 2), label box 24 above.
builder::ControlSpec inversionRing(int *global, const char *n, int top, int left, int labelLeft, int defaultItem);
builder::ControlSpec flipFlopRing(int *global, const char *n, int top, int left, int labelLeft, int defaultItem);
builder::ControlSpec delayButton(int *global, const char *n, int top, int left, int labelLeft);
// The schematic behind the page (600 x 460).
builder::ControlSpec schematic(int *global, int top, int left, int labelTop, int labelLeft, const char *picture);

// ---- the popups ----
std::vector<builder::HeadOp> popupHead(const char *panelName);
// OK or Cancel, 65 wide as designed unless a wider word asks for more.
builder::ControlSpec popupButton(int *global, const char *n, const char *label, int top, int left,
                                 const builder::CallbackRef &cm, int width = 65);
builder::ControlSpec popupFrame(int *global, const char *n, int style, int top, int left, int width, int height);
builder::ControlSpec popupPicture(int *global, const char *n, int top, int left, const char *image,
                                  const builder::CallbackRef *cm);
// A text message showing value; with a dialog font of the given size unless size is 0.
builder::ControlSpec popupText(int *global, const char *n, const char *value, int top, int left, int width, int height,
                               const builder::CallbackRef *cm, int size);
// The hidden, dimmed output index a page writes when it opens a popup.
builder::ControlSpec popupIndex(int *global, int top, int left, int labelTop, int labelLeft);
// A delay in seconds (hidden: the value shown at opening).
builder::ControlSpec popupDelay(int *global, const char *n, int top, int left, int labelTop, bool hidden,
                                const builder::CallbackRef &cm);
builder::ControlSpec popupEntry(int *global, const char *n, int top, int labelTop, const builder::CallbackRef &cm);
// The output popup's digital-output ring as built: "kein Digitalausgang" 0, "I/O 1" 1, "I/O 2" 2.
builder::ControlSpec popupOutputRing(int *global, const builder::CallbackRef &cm);
builder::ControlSpec popupBox(int *global, const char *n, const char *label, int top, int left, int size, bool dimmed,
                              int labelWidth, int labelBg, int labelTop, int labelLeft, const builder::CallbackRef &cm);

} // namespace qxm::panels::logiccontrols
