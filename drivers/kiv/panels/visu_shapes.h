#pragma once
// The control shapes the Kiv meters and mean-values panels are made of: each shape written
// once, placed and given its callback by the panel's tables.
#include "qxm/builder/spec.h"

#include <initializer_list>
#include <vector>

namespace qxm::kiv::visushape {

inline constexpr int kTransparent = 0x1000000;
inline constexpr int kFace = 0xECE9D8;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr const char *kDialog = "NIDialog";

// A control of a style with its settings (callback names are CallbackRefs in the ops).
builder::ControlSpec make(int style, const char *label, int top, int left, std::vector<builder::Op> ops);
// A text message showing `text` that grows to its text, with its look.
builder::ControlSpec text(const char *cm, const char *text, int top, int left, std::vector<builder::Op> look);
// A numeric box the user types into (no label, no arrows, plain notation).
builder::ControlSpec number(const char *cm, int dataType, int top, int left, int width, std::vector<builder::Op> look);
// A one-line text box the page writes (no label).
builder::ControlSpec field(const char *cm, const char *initial, int top, int left, int width,
                           std::vector<builder::Op> look);
// A 13 x 13 check box without label, white when ticked.
builder::ControlSpec box(const char *cm, int top, int left, int offColour);
builder::ControlSpec button(const char *cm, const char *label, int top, int left, int width, int height, int colour,
                            std::vector<builder::Op> more = {});
// A round lamp without label (cm null: no callback).
builder::ControlSpec led(const char *cm, int top, int left, int size, bool lit, int onColour);
// Date or time of a sample: a centred box with its caption placed by the panel.
builder::ControlSpec stamp(const char *cm, const char *label, int top, int left, int width, int labelTop,
                           int labelLeft);
builder::ControlSpec slide(const char *cm, int top, int left);
builder::ControlSpec timer(const char *cm, int top, int left, double seconds);
// Decoration boxes show only by their edges.
builder::ControlSpec frame(int top, int left, int height, int width, int colour = kFace);

// z positions: every control in front of the decorations, these from front to back.
std::vector<builder::Place> inFrontOfFrames(const std::vector<builder::ControlSpec> &controls,
                                            std::initializer_list<const char *> framesFrontToBack);

} // namespace qxm::kiv::visushape
