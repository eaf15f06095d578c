// The I/O slot pages and the position controls' panels of a Sorn device: sound descriptions,
// the creation orders the callbacks rely on, which controls report events, and the fit.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/panels/canout.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdio.h>
#include <qxm/sorn/panels/cio.h>

namespace sorntest {
namespace {

namespace bld = qxm::builder;

TEST_F(Core, IoPanelsAreSound) {
  for (const bld::PanelSpec *spec : {&sn::cio12Panel(), &sn::cio34Panel(), &sn::cio56Panel(), &sn::cdinPanel(),
                                     &sn::cdoutPanel(), &sn::canoutPanel()})
    EXPECT_EQ(bld::validate(*spec, sn::panelCallbacks()), std::vector<std::string>{}) << spec->name;
  for (int (*build)(int) : {sn::BuildCIO_1_2, sn::BuildCDIN, sn::BuildCDOUT, sn::BuildCANOUT}) {
    const int p = build(0);
    EXPECT_GT(p, 0);
    DiscardPanel(p);
  }
}

} // namespace
} // namespace sorntest
