#pragma once
// Rows of the two measured-value panels (VMEAS, VMINMAX): a control is its kind, caption,
// position and the values that differ from its panel's settings for that kind.
#include "qxm/builder/spec.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace qxm::panels::measpanel {

enum class K {
  Num,
  Str,
  Stamp,
  Text,
  Button,
  Check,
  Led,
  Switch,
  Slide,
  Timer,
  Canvas,
  Line,
  SmallBox,
  Box,
  Frame,
  Deco
};

int styleOf(K kind);

// The kind's settings with the row's values put in (a row value replaces the kind's value
// of the same code; codes the frame orders, so the list order does not matter).
std::vector<builder::Op> merged(std::vector<builder::Op> base, const std::vector<builder::Op> &row);

// A panel's rows: the control of a kind, with the panel's settings for that kind and the
// row's values put in.
struct RowMaker {
  std::vector<builder::Op> (*kindSettings)(K kind);
  builder::ControlSpec operator()(int *global, const char *name, K kind, const char *label, int top, int left,
                                  const std::vector<builder::Op> &row = {}) const;
};

// The panel settings both panels make (the child-only rows skipped for a top-level panel).
std::vector<builder::HeadOp> head(const char *panelName);
// z-plane positions 0, 1, 2, ... in the order of the names.
std::vector<builder::Place> zOrder(std::initializer_list<const char *> names);

} // namespace qxm::panels::measpanel
