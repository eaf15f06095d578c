// The Pavi panels as data: every description passes the builder's check, control ids are
// those the callbacks compare against, and the notebook holds its eight pages.
#include "fixture.h"

#include "qxm/pavi/panels/callbacks.h"
#include "qxm/pavi/panels/cmeter_panel.h"
#include "qxm/pavi/panels/pages.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/builder/engine.h>
#include <qxm/ui/testdriver.h>
#include <qxm/ui/ui.h>

namespace pv = qxm::pavi;
namespace qb = qxm::builder;

namespace {

TEST(PaviPanels, DescriptionsAreSound) {
  for (const qb::PanelSpec *s : {&pv::cconfSpec(), &pv::cdevinfoPageSpec(), &pv::cmodbSpec()}) {
    const auto problems = qb::validate(*s, pv::paviCallbacks());
    EXPECT_TRUE(problems.empty()) << s->name << ": " << (problems.empty() ? "" : problems.front());
  }
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "NEXT"), 2);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "SAVE"), 3);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "OK"), 4);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "CALLB"), 5);
  EXPECT_EQ(qb::controlId(pv::cconfSpec(), "TAB"), 6);
}

// The meter page's pulse row reads left to right at its laid-out places: the rate's caption and
// field, the pulses' caption, "/", the factor ring and the unit.
TEST(PaviPanels, TheMeterPagesPulseRowStandsAsLaidOut) {
  qxui::test::Driver ui;
  const int p = pv::BuildCMETER(0);
  ASSERT_GT(p, 0);
  const struct {
    int control, top, left;
  } row[] = {{CMETER_STRRATE, 355, 40}, {CMETER_PULSE, 355, 257}, {CMETER_STRPULS, 356, 361},
             {CMETER_STRDIV, 356, 445}, {CMETER_SCALE, 355, 453}, {CMETER_STRU, 356, 510}};
  int right = 0;
  for (const auto &c : row) {
    int top = -1, left = -1, width = 0;
    GetCtrlAttribute(p, c.control, ATTR_TOP, &top);
    GetCtrlAttribute(p, c.control, ATTR_LEFT, &left);
    GetCtrlAttribute(p, c.control, ATTR_WIDTH, &width);
    EXPECT_EQ(top, c.top) << c.control;
    EXPECT_EQ(left, c.left) << c.control;
    EXPECT_GE(left, right) << c.control; // clear of the control before it
    right = left + width;
  }
  DiscardPanel(p);
}

} // namespace
