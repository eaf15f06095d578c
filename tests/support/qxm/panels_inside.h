#pragma once
// Every panel inside a window, as a user meets them: its pages, the pages inside those and the
// panels lying on them, depth first.
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace qxm::test {

inline void collectPanelsInside(int panel, std::vector<int> &out) {
  if (const qxui::Panel *p = qxui::findPanel(panel))
    for (int child : p->children) {
      out.push_back(child);
      collectPanelsInside(child, out);
    }
}

inline std::vector<int> panelsInside(int panel) {
  std::vector<int> out;
  collectPanelsInside(panel, out);
  return out;
}

// Each of `panels` clicked on its background, with the other device chosen again before each
// click (`chooseOther`, which also clears the host's calls): a right click tells the host
// nothing, a left click and a double click each tell it once, as `told`. `click(panel, event)`
// sends the event, `calls()` gives the host's calls.
template <class ChooseOther, class Click, class Calls>
void expectEveryBackgroundClickTells(const std::vector<int> &panels, ChooseOther chooseOther, Click click, Calls calls,
                                     const std::string &told) {
  const auto notice = ::testing::StartsWith("NotifySelected(");
  for (int panel : panels) {
    char name[64] = {};
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name);
    SCOPED_TRACE(name);
    for (int event : {EVENT_LEFT_CLICK, EVENT_LEFT_DOUBLE_CLICK}) {
      chooseOther();
      click(panel, EVENT_RIGHT_CLICK);
      EXPECT_THAT(calls(), ::testing::Contains(notice).Times(0));
      click(panel, event);
      EXPECT_THAT(calls(), ::testing::Contains(notice).Times(1));
      EXPECT_THAT(calls(), ::testing::Contains(told));
    }
  }
}

} // namespace qxm::test
