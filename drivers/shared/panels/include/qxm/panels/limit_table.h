#pragma once
// The limit page CLIMIT of the Ostra and Sorn drivers: one table of the limits (quantity, on
// value, off value, unit) in front of a frame. The drivers differ in the number of limits,
// the page's place and frame, and a few steps of the table's blocks.
#include "qxm/builder/profiles.h"
#include "qxm/builder/spec.h"

namespace qxm::panels::limittable {

struct Variant {
  const builder::FrameProfile *frame;
  int top, left, height, width; // the page as designed
  int rows;                     // limits
  int unitRows;                 // the first rows whose unit cell shows "V" as designed
  // Each row's, column's and cell's block opens with its data type (else the data type
  // follows the text background), and rows and columns set their size mode twice.
  bool dataTypeFirst = true;
  bool sizeModeTwice = true;
  // The table sets its top and left once more, and takes the frame's label text (652).
  bool tablePlace = true;
  bool labelText652 = true;
  // The active cell after the build (column 1 of this row); 0 keeps the frame's.
  int activeRow = 0;
};

builder::PanelSpec describe(int *table, int *decoration, const Variant &v);

} // namespace qxm::panels::limittable
