#pragma once
// Every panel inside a window, as a user meets them: its pages, the pages inside those and the
// panels lying on them, depth first.
#include <qxm/ui/model.h>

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

} // namespace qxm::test
