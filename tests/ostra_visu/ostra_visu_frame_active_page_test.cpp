// The page an active panel belongs to is looked up on every sample of every page. Whatever came
// before (a tab chosen by the user, pages opened and closed, their handles given out again, a
// panel built anew, another device's page), the page found, the record selected and the page the
// host is told are those the walk over every page's panels finds.
#include "page.h"

#include <qxm/ostra/core/config.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vmeters.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/visu_frame/exchange.h>

#include <algorithm>
#include <functional>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005, kOther = 0x10006;

class VisuFrameActivePage : public PageTest {
protected:
  // Every handle either record holds or held, and a few beyond, as the walk and the driver's
  // look-up see them; then the active panel's selection as a fresh walk would make it.
  void expectAsTheWalkFinds(os::DeviceConfig &a, os::DeviceConfig &b) {
    const qxm::visuframe::Exchange<os::DeviceConfig> walk(os::visuFrameDriver());
    int top = 8;
    for (const os::DeviceConfig *r : {&a, &b})
      top = std::max(top, *std::max_element(r->panels.begin(), r->panels.end()) + 8);
    for (os::DeviceConfig *r : {&a, &b})
      for (int h = -1; h <= top; ++h) {
        const int page = walk.walkPageOfPanel(*r, h);
        ASSERT_EQ(os::visuGetParTypeFromPanel(*r, h), page ? qxm::visuframe::paramTypeOf(page) : 0)
            << "handle " << h << (r == &a ? " of a" : " of b");
      }
    const int active = GetActivePanel();
    for (os::DeviceConfig *r : {&a, &b}) {
      SCOPED_TRACE(r == &a ? "a asks" : "b asks");
      os::DeviceConfig &away = r == &a ? b : a;
      deviceSetDevice(r == &a ? kOther : kAddr);
      os::Device1Info.ParamType = 0;
      const int page = walk.walkPageOfPanel(*r, active);
      EXPECT_EQ(os::visuGetActivePanel(*r), active);
      EXPECT_EQ(os::ostraGetConfig(), page ? r : &away);
      EXPECT_EQ(os::Device1Info.ParamType, page ? qxm::visuframe::paramTypeOf(page) : 0);
    }
  }
};

TEST_F(VisuFrameActivePage, AfterEveryKindOfStepTheActivePageIsTheOneTheWalkFinds) {
  device().fullOptions(5);
  os::DeviceConfig &a = readDevice(kAddr);
  os::DeviceConfig &b = addDevice(kOther);
  deviceSetDevice(kAddr);
  const auto meters = [&] { return a.panels[os::PNL_VMETERS]; };
  const struct {
    const char *what;
    std::function<void()> step;
  } steps[] = {
      {"a's meters page started", [&] { startPage(a, 0x501, os::PNL_VMETERS, cmVMETERS, &VMETERS_START); }},
      {"a's measured values started", [&] { startPage(a, 0x101, os::PNL_VMEAS, cmVMEAS, &VMEAS_START); }},
      {"b's measured values shown",
       [&] {
         deviceSetDevice(kOther);
         deviceDispParPanel(0x101);
       }},
      {"the user chose a's hours tab",
       [&] {
         SetActiveTabPage(meters(), VMETERS_TAB, 2);
         SetActivePanel(a.panels[os::PNL_VHOURS]);
       }},
      {"the user chose a's free meters tab", [&] { SetActivePanel(a.panels[os::PNL_VMETERFREE]); }},
      {"a click on b's page", [&] { SetActivePanel(b.panels[os::PNL_VMEAS]); }},
      {"a's meters tab active again", [&] { SetActivePanel(a.panels[os::PNL_VMETERINT]); }},
      {"a's meters page closed", [&] { os::visuClosePage(a, *os::visuPageOf(5), 0); }},
      {"their handles given out again to b's meters page",
       [&] {
         deviceSetDevice(kOther);
         deviceDispParPanel(0x501);
         SetActivePanel(b.panels[os::PNL_VMETERFREE]);
       }},
      {"a's harmonics page opened",
       [&] {
         deviceSetDevice(kAddr);
         deviceDispParPanel(0x301);
         SetActivePanel(a.panels[os::PNL_VHARMU]);
       }},
      {"b's measured values built anew",
       [&] {
         os::visuDiscardPage(b, 1, 0);
         deviceSetDevice(kOther);
         deviceDispParPanel(0x101);
       }},
      {"a panel of no page", [&] { SetActivePanel(NewPanel(0, "elsewhere", 0, 0, 50, 50)); }},
      {"b's pages closed",
       [&] {
         os::visuClosePage(b, *os::visuPageOf(5), 0);
         os::visuClosePage(b, *os::visuPageOf(1), 0);
       }},
  };
  for (const auto &s : steps) {
    SCOPED_TRACE(s.what);
    s.step();
    expectAsTheWalkFinds(a, b);
    ui.advance(5.0); // the running pages' next samples
    expectAsTheWalkFinds(a, b);
  }
}

} // namespace
} // namespace ostratest
