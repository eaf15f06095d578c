// The names and rows of the harmonic pages' bar tabs, set connection after connection, look
// after every step as tabs built afresh and set once for the same connection.
#include "fixture.h"

#include <qxm/ui/ui.h>
#include <qxm/visu/harm.h>

#include <string>

namespace ostratest {
namespace {

struct Tabs {
  int u, i;
  int ids[18], further[12];
};

Tabs makeTabs() {
  Tabs t{NewPanel(0, "", 0, 0, 300, 300), NewPanel(0, "", 0, 0, 300, 300), {}, {}};
  // Per group of three, the voltage tab's and the current tab's in turn, as the pages lay them.
  for (int g = 0; g < 6; ++g)
    for (int k = 0; k < 3; ++k)
      t.ids[3 * g + k] = NewCtrl(g % 2 == 0 ? t.u : t.i, CTRL_STRING, "", 10, 10);
  for (int k = 0; k < 12; ++k)
    t.further[k] = NewCtrl((k / 3) % 2 == 0 ? t.u : t.i, CTRL_STRING, "", 10, 10);
  return t;
}

std::string lookOf(const Tabs &t) {
  std::string o;
  const auto one = [&](int panel, int c) {
    char value[32] = {}, label[32] = {};
    int visible = -1;
    GetCtrlVal(panel, c, value);
    GetCtrlAttribute(panel, c, ATTR_LABEL_TEXT, label);
    GetCtrlAttribute(panel, c, ATTR_VISIBLE, &visible);
    o += std::string(value) + "/" + label + "/" + std::to_string(visible) + " ";
  };
  for (int g = 0; g < 6; ++g)
    for (int k = 0; k < 3; ++k)
      one(g % 2 == 0 ? t.u : t.i, t.ids[3 * g + k]);
  for (int k = 0; k < 12; ++k)
    one((k / 3) % 2 == 0 ? t.u : t.i, t.further[k]);
  return o;
}

using HarmTabNames = Core;

TEST_F(HarmTabNames, TheTabsLookAsSetOnceAfterEveryConnection) {
  const Tabs kept = makeTabs();
  for (int form : {4, 4, 1, 2, 2, 3, 0, 4, 5, 4}) {
    SCOPED_TRACE(form);
    qxm::visu::vharmSetMeasNamesAndVisibility(form, kept.u, kept.i, kept.ids, kept.further);
    const Tabs fresh = makeTabs();
    qxm::visu::vharmSetMeasNamesAndVisibility(form, fresh.u, fresh.i, fresh.ids, fresh.further);
    EXPECT_EQ(lookOf(kept), lookOf(fresh));
    DiscardPanel(fresh.u);
    DiscardPanel(fresh.i);
  }
  DiscardPanel(kept.u);
  DiscardPanel(kept.i);
}

} // namespace
} // namespace ostratest
