// The I/O slot pages: 788 x 535 notebook pages that hold nothing but the two slot boxes of
// their positions, the lower one created first. The boxes take the page's colour and report
// no events: only the control laid over a box shows and answers.
#include "qxm/sorn/panels/cio.h"

#include "qxm/builder/engine.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::sorn {

#define QXM_SORN_CIO_DEFINE(n) int n = 0;
QXM_SORN_CIO_BOXES(QXM_SORN_CIO_DEFINE)
#undef QXM_SORN_CIO_DEFINE

namespace {

using namespace builder;

builder::ControlSpec slot(int *global, const char *name, int top) {
  return makers::plainFrame(global, name, CTRL_BOX_DECORATION, top, 10, 760, 240);
}

// The page of two positions: the lower (even on screen) slot at 260, the upper at 10.
PanelSpec describe(const char *name, int *lower, const char *lowerName, int *upper, const char *upperName) {
  PanelSpec p = notebookPage(name);
  p.controls = {slot(lower, lowerName, 260), slot(upper, upperName, 10)};
  return p;
}

} // namespace

const PanelSpec &cio12Panel() {
  static const PanelSpec p = describe("CIO_1_2", &CIO_1_2_IO2, "IO2", &CIO_1_2_IO1, "IO1");
  return p;
}
const PanelSpec &cio34Panel() {
  static const PanelSpec p = describe("CIO_3_4", &CIO_3_4_IO4, "IO4", &CIO_3_4_IO3, "IO3");
  return p;
}
const PanelSpec &cio56Panel() {
  static const PanelSpec p = describe("CIO_5_6", &CIO_5_6_IO6, "IO6", &CIO_5_6_IO5, "IO5");
  return p;
}

int BuildCIO_1_2(int parent) { return buildPanel(cio12Panel(), parent, panelCallbacks()); }
int BuildCIO_3_4(int parent) { return buildPanel(cio34Panel(), parent, panelCallbacks()); }
int BuildCIO_5_6(int parent) { return buildPanel(cio56Panel(), parent, panelCallbacks()); }

} // namespace qxm::sorn
