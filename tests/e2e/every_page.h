// Every page of a window turned to as a user would: each tab page of each tab control, those of
// the pages themselves too, by the tab click (the page's callbacks run as they do then).
#pragma once

#include <qxm/ui/kinddata.h>
#include <qxm/ui/kinds.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <set>
#include <utility>
#include <vector>

namespace e2e {

// Turns to every tab page below `panel` and back to each control's first page; the number of
// pages turned to.
inline int visitEveryTabPage(int panel) {
  int visited = 0;
  std::set<int> seen;
  std::vector<int> panels{panel};
  while (!panels.empty()) {
    const int p = panels.back();
    panels.pop_back();
    if (!seen.insert(p).second)
      continue;
    const qxui::Panel *x = qxui::findPanel(p);
    if (!x)
      continue;
    std::vector<int> tabs;
    for (const qxui::Control &c : x->controls)
      if (c.id > 0 && c.as<qxui::TabData>())
        tabs.push_back(c.id);
    for (int tab : tabs) {
      const qxui::Control *c = qxui::findControl(p, tab, nullptr);
      const qxui::TabData *d = c ? c->as<qxui::TabData>() : nullptr;
      if (!d)
        continue;
      std::vector<int> pages;
      for (const qxui::TabPage &pg : d->pages)
        pages.push_back(pg.panel);
      // Tab controls and the attached (EasyTab) kind, each turned to as its tabs are clicked.
      const bool attached = d->attached;
      for (std::size_t i = 0; i < pages.size(); ++i) {
        if (attached)
          qxui::input::setEasyTabPage(p, tab, pages[i]);
        else
          qxui::input::setActiveTabPage(p, tab, static_cast<int>(i));
        ++visited;
        panels.push_back(pages[i]);
      }
      if (!pages.empty()) {
        if (attached)
          qxui::input::setEasyTabPage(p, tab, pages.front());
        else
          qxui::input::setActiveTabPage(p, tab, 0);
      }
    }
  }
  return visited;
}

} // namespace e2e
