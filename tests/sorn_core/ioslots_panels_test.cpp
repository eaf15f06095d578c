// The I/O slot pages and the position controls' panels of a Sorn device: sound descriptions,
// the creation orders the callbacks rely on, which controls report events, and the fit.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/sorn/panels/canout.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cdio.h>
#include <qxm/sorn/panels/cio.h>

#include "qxm/panel_readers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace sorntest {
namespace {

namespace bld = qxm::builder;

// What a position control's panel must look like. The ids in withoutCallback are held as pointers
// because they are read after the panel is built.
struct Panel {
  const bld::PanelSpec &(*spec)();
  int (*build)(int);
  // Written out by hand, so adding or removing a control in the description fails the test until
  // this number and the id constants are looked at again.
  std::size_t count;
  std::vector<const int *> withoutCallback;
};

std::vector<Panel> controlPanels() {
  return {{sn::cdinPanel, sn::BuildCDIN, 28, {&sn::CDIN_STRDIV, &sn::CDIN_DECORATION, &sn::CDIN_DECORATION_8}},
          {sn::cdoutPanel, sn::BuildCDOUT, 22, {&sn::CDOUT_DECORATION, &sn::CDOUT_PON1, &sn::CDOUT_POFF1}},
          {sn::canoutPanel,
           sn::BuildCANOUT,
           32,
           {&sn::CANOUT_DECORATION_20, &sn::CANOUT_DECORATION_19, &sn::CANOUT_DECORATION_14, &sn::CANOUT_DECORATION,
            &sn::CANOUT_UNITY, &sn::CANOUT_LIMUNIT2, &sn::CANOUT_UNITX, &sn::CANOUT_LIMUNIT1}}};
}

using qxm::test::attr;

// All six descriptions are validated, but just the three control panels are built and compared
// control by control. The order matters because a control's id follows from its place in the
// description.
TEST_F(Core, IoPanelsAreSoundAndBuiltInTheirOrder) {
  for (const bld::PanelSpec *spec : {&sn::cio12Panel(), &sn::cio34Panel(), &sn::cio56Panel(), &sn::cdinPanel(),
                                     &sn::cdoutPanel(), &sn::canoutPanel()})
    EXPECT_EQ(bld::validate(*spec, sn::panelCallbacks()), std::vector<std::string>{}) << spec->name;
  for (const Panel &pn : controlPanels()) {
    SCOPED_TRACE(pn.spec().name);
    ASSERT_EQ(pn.spec().controls.size(), pn.count);
    const int p = pn.build(0);
    ASSERT_GT(p, 0);
    std::vector<int> without;
    for (std::size_t i = 0; i < pn.count; ++i) {
      const bld::ControlSpec &c = pn.spec().controls[i];
      // Ids start at 2: the first of the 28 CDIN controls gets 2 and the last gets 29, which is
      // CDIN_ID_SETOUT.
      const int id = static_cast<int>(i) + 2;
      EXPECT_EQ(*c.global, id) << c.name;
      char name[32] = "";
      GetCtrlAttribute(p, id, ATTR_CONSTANT_NAME, name);
      EXPECT_STREQ(name, c.name);
      CtrlCallbackPtr cb = nullptr;
      GetCtrlAttribute(p, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
      // Collected in rising id order, which is why the expected list is sorted before the
      // comparison. A control that loses its callback and one that gains an unexpected callback
      // both fail here.
      if (!cb)
        without.push_back(id);
    }
    std::vector<int> want;
    for (const int *g : pn.withoutCallback)
      want.push_back(*g);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(without, want);
    DiscardPanel(p);
  }
  // The ids the callbacks name.
  EXPECT_EQ(sn::CDIN_STRDIGIN, sn::CDIN_ID_STRDIGIN);
  // These constants are fixed numbers, so they must be changed along with the controls' order. The
  // highest one on each panel is its control count plus 1: 29, 23 and 33.
  EXPECT_EQ(sn::CDIN_ID_STRDIGIN, 2);
  EXPECT_EQ(sn::CDIN_ID_SETOUT, 29);
  EXPECT_EQ(sn::CDOUT_ID_STRDOUT, 2);
  EXPECT_EQ(sn::CDOUT_ID_V, 23);
  EXPECT_EQ(sn::CANOUT_ID_LOLIM, 33);
}

TEST_F(Core, TheAnalogPanelHidesTheSquareLawAndSlidesItsLimits) {
  const int p = sn::BuildCANOUT(0);
  ASSERT_GT(p, 0);
  // The control is hidden yet already has its place, in line with the left edge of CANOUT_INV.
  EXPECT_EQ(attr(p, sn::CANOUT_QUAD, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(p, sn::CANOUT_QUAD, ATTR_TOP), 210);
  EXPECT_EQ(attr(p, sn::CANOUT_QUAD, ATTR_LEFT), attr(p, sn::CANOUT_INV, ATTR_LEFT));
  const struct { int control, top; } slides[] = {{sn::CANOUT_LOLIM, 90}, {sn::CANOUT_HILIM, 132}};
  for (const auto &s : slides) {
    EXPECT_EQ(attr(p, s.control, ATTR_CTRL_STYLE), CTRL_RING_HSLIDE);
    EXPECT_EQ(attr(p, s.control, ATTR_TOP), s.top);
    EXPECT_EQ(attr(p, s.control, ATTR_WIDTH), 120);
    EXPECT_EQ(attr(p, s.control, ATTR_HEIGHT), 14);
    int items = 0;
    GetNumListItems(p, s.control, &items);
    EXPECT_EQ(items, 5);
  }
  DiscardPanel(p);
  const int in = sn::BuildCDIN(0);
  int index = -1;
  for (int ring : {sn::CDIN_V, sn::CDIN_DISPV}) {
    GetCtrlIndex(in, ring, &index);
    // List indexes count from 0, so index 2 is the third item.
    EXPECT_EQ(index, 2) << "k selected";
  }
  GetCtrlIndex(in, sn::CDIN_FLANKE, &index);
  EXPECT_EQ(index, 1) << "rising selected";
  int count = 0;
  GetNumListItems(in, sn::CDIN_INTERVAL, &count);
  EXPECT_EQ(count, 19);
  GetNumListItems(in, sn::CDIN_FUNC, &count);
  EXPECT_EQ(count, 5);
  DiscardPanel(in);
  const int out = sn::BuildCDOUT(0);
  EXPECT_EQ(attr(out, sn::CDOUT_SETIN, ATTR_VISIBLE), 0);
  DiscardPanel(out);
}

TEST_F(Core, TheControlPanelsFitTheScreenByTheResolutionAdjustment) {
  const struct {
    // At 0 percent the panel keeps its described size whatever the monitor; at 100 it grows by the
    // monitor's size over 1680 by 1020, here about 1.143 across and 1.059 down.
    int percent;
    double rx, ry;
  } fits[] = {{0, 1.0, 1.0}, {100, 1920.0 / 1680.0, 1080.0 / 1020.0}};
  for (const auto &f : fits) {
    // The adjustment and the monitor are set before the build because the size is measured on the
    // fresh panel, with no later call to refit it.
    ui.setResolutionAdjustment(f.percent);
    ui.setMonitor(1, 0, 0, 1920, 1080);
    for (const Panel &pn : controlPanels()) {
      const int p = pn.build(0);
      ASSERT_GT(p, 0);
      int w = 0, h = 0;
      GetPanelAttribute(p, ATTR_WIDTH, &w);
      GetPanelAttribute(p, ATTR_HEIGHT, &h);
      // A described width of 300 would give floor(342.86) = 342 at 100 percent; one pixel either
      // way is accepted for rounding.
      EXPECT_NEAR(w, std::floor(pn.spec().width * f.rx), 1) << pn.spec().name << " " << f.percent;
      EXPECT_NEAR(h, std::floor(pn.spec().height * f.ry), 1) << pn.spec().name << " " << f.percent;
      DiscardPanel(p);
    }
  }
}

} // namespace
} // namespace sorntest
