#pragma once
// The control makers the Sorn panel descriptions share: the family's page colours, the
// callback attribute, text messages, frames and the rings of a table row. Each maker gives its
// attributes in one fixed order (the builder sets them in that order); what differs from panel
// to panel is a parameter.
#include "qxm/builder/spec.h"

#include <vector>

namespace qxm::sorn::makers {

constexpr int kFace = 0xECE9D8;  // the page and frame colour
constexpr int kWhite = 0xFFFFFF; // the ground of an operable value
constexpr int kField = 0xE0E0E0; // the frame of an operable field
constexpr int kTeal = 0x99CCCC;  // the label ground of a shown-only value
constexpr int kTransparent = builder::bits(0x1000000);

// The callback attribute naming cm; nullptr: the frame's default callback removed.
builder::Op callback(const char *cm);

// The font, point size and boldness of a text, in that order (Omit removes the frame's default).
std::vector<builder::Op> face(builder::Value font, builder::Value points, builder::Value bold);

// How a text message looks: its callback, its face (none: the platform's font), and whether it
// is set to its default value once made.
struct TextLook {
  builder::Op callback;
  std::vector<builder::Op> face;
  bool defaultCtrl = false;
};
// A text message, display only on a transparent ground, the text its default value, sized to
// its text and left-justified.
builder::ControlSpec text(int *global, const char *name, const char *value, int top, int left, int width, int height,
                          const TextLook &look);

// A frame or box in the given colour, display only.
builder::ControlSpec frame(int *global, const char *name, int style, int top, int left, int width, int height,
                           const builder::Op &callback, int colour = kFace);
// A frame or box in the page colour with nothing but its size.
builder::ControlSpec plainFrame(int *global, const char *name, int style, int top, int left, int width, int height);

// A ring of a table row (the mean-value and meter pages): operable, 10 pt "NIDialog" on white,
// its label (label, labelWidth wide at labelLeft) two pixels below the ring's top.
struct RowRing {
  builder::Op callback;
  const char *label;
  int top, left, width;
  int labelLeft, labelWidth;
  builder::Value defaultIndex; // Omit: the frame's
  bool defaultCtrl;            // set to its default once made
};
builder::ControlSpec rowRing(int *global, const char *name, const RowRing &r, std::vector<builder::ListItem> items);

// The Modbus response delays a device offers, in the device's coding.
const std::vector<builder::ListItem> &responseDelayItems();

} // namespace qxm::sorn::makers
