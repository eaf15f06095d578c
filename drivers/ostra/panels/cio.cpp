// The I/O position pages: empty pages of the notebook holding one box per position, the
// first page three short boxes, the others two tall ones. No callbacks; the boxes take the
// page's colour, so only the control laid over a box shows.
#include "qxm/ostra/panels/cio.h"

#include "qxm/builder/engine.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "makers.h"

#define QXM_CIO_GLOBAL(n) int n = 0;
QXM_CIO_BOXES(QXM_CIO_GLOBAL)
#undef QXM_CIO_GLOBAL

namespace qxm::ostra {
namespace {

using namespace builder;
using namespace makers::colours;

struct Box {
  int *global;
  const char *name;
  int top;
};

ControlSpec box(const Box &b, int left, int height, int width) {
  return makers::decoration(CTRL_BOX_DECORATION, b.global, b.name, b.top, left, width, height,
                            {.mode = VAL_INDICATOR, .frameColour = kFace});
}

// Boxes in creation order, the highest position first.
PanelSpec describe(const char *name, std::initializer_list<Box> boxes, int left, int height, int width) {
  PanelSpec p = notebookPage(name, 21, 10, 517, 788);
  for (const Box &b : boxes) {
    p.controls.push_back(box(b, left, height, width));
    p.zOrder.push_back({b.name, static_cast<int>(p.zOrder.size())});
  }
  return p;
}

PanelSpec twoBoxes(const char *name, Box lower, Box upper) {
  lower.top = 260;
  upper.top = 10;
  return describe(name, {lower, upper}, 10, 240, 760);
}

} // namespace

const PanelSpec &cio13Panel() {
  static const PanelSpec p = describe(
      "CIO_1_3", {{&CIO_1_3_IO3, "IO3", 340}, {&CIO_1_3_IO2, "IO2", 180}, {&CIO_1_3_IO1, "IO1", 20}}, 20, 151, 751);
  return p;
}
const PanelSpec &cio45Panel() {
  static const PanelSpec p = twoBoxes("CIO_4_5", {&CIO_4_5_IO5, "IO5", 0}, {&CIO_4_5_IO4, "IO4", 0});
  return p;
}
const PanelSpec &cio67Panel() {
  static const PanelSpec p = twoBoxes("CIO_6_7", {&CIO_6_7_IO7, "IO7", 0}, {&CIO_6_7_IO6, "IO6", 0});
  return p;
}
const PanelSpec &cio89Panel() {
  static const PanelSpec p = twoBoxes("CIO_8_9", {&CIO_8_9_IO9, "IO9", 0}, {&CIO_8_9_IO8, "IO8", 0});
  return p;
}
const PanelSpec &cio1011Panel() {
  static const PanelSpec p = twoBoxes("CIO_10_11", {&CIO_10_11_IO11, "IO11", 0}, {&CIO_10_11_IO10, "IO10", 0});
  return p;
}

} // namespace qxm::ostra

#define QXM_CIO_BUILD(P, f) \
  int Build##P(int parent) { return qxm::ostra::makers::build(qxm::ostra::f##Panel(), parent); }
QXM_CIO_BUILD(CIO_1_3, cio13)
QXM_CIO_BUILD(CIO_4_5, cio45)
QXM_CIO_BUILD(CIO_6_7, cio67)
QXM_CIO_BUILD(CIO_8_9, cio89)
QXM_CIO_BUILD(CIO_10_11, cio1011)
