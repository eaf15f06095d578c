#pragma once
// The settings a table's rows, columns and cells share, which the limit table, the display
// activation tables and the register-table page lay out alike.
#include "qxm/builder/spec.h"

#include <optional>
#include <vector>

namespace qxm::panels::tablelook {

// From the text colour to 1292. A cell carries its character set after the text style and 840
// after 795; dataType, where given, follows the text background.
struct Text {
  bool cell;
  std::optional<builder::Value> dataType;
  builder::Value max, min, incr;
  int precision;
  int buttonColour;
};
void appendText(std::vector<builder::Op> &ops, const Text &t);

// From the cell type to the end of a block, the table's own 1599 re-set between 1598 and the
// vertical grid; a cell carries 1595-1597 after 1594.
struct Tail {
  bool cell;
  builder::Value cellType;
  int mode, grid;
  builder::Value numericDefault, justify;
  int colour1594;
};
void appendTail(std::vector<builder::Op> &ops, const Tail &t);

} // namespace qxm::panels::tablelook
