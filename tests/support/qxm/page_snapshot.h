// The state of a notebook's pages as lines, to show that pages built at one time show what
// pages built at another show: one line per live control of each page (id, value, text,
// label, visibility and dimming, and a list's items with the chosen one); a page not built is
// one line saying so.
#pragma once

#include <qxm/ui/kinddata.h>
#include <qxm/ui/model.h>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace qxmtest {

// skip(page, control id): a control left out, such as one holding an id of its own per record.
inline std::string pagesSnapshot(
    const std::vector<int> &pages, const std::function<bool(int, int)> &skip = [](int, int) { return false; }) {
  std::ostringstream o;
  int page = 0;
  for (int handle : pages) {
    o << "page " << page++;
    const qxui::Panel *p = handle > 0 ? qxui::findPanel(handle) : nullptr;
    if (!p) {
      o << " none\n";
      continue;
    }
    o << " '" << p->title << "'\n";
    for (const qxui::Control &c : p->controls) {
      if (!c.live() || skip(handle, c.id))
        continue;
      o << c.id << " " << c.number << " '" << c.text << "' '" << c.label << "' " << (c.flags & qxui::CF_VISIBLE)
        << (c.flags & qxui::CF_DIMMED);
      if (const auto *l = c.as<qxui::ListData>()) {
        o << " @" << l->index;
        for (const qxui::ListItem &i : l->items)
          o << " [" << i.label << "]";
      }
      o << "\n";
    }
  }
  return o.str();
}

// The first lines where two snapshots differ, each side's.
inline void expectSameSnapshot(const std::string &late, const std::string &early) {
  std::istringstream a(late), b(early);
  std::string la, lb, page;
  int differing = 0;
  while (std::getline(a, la) && std::getline(b, lb)) {
    if (la.rfind("page ", 0) == 0)
      page = la;
    if (la != lb && ++differing <= 10)
      ADD_FAILURE() << page << ":\n  built late:  " << la << "\n  built early: " << lb;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(a.eof() && !std::getline(b, lb)) << "one side has more controls";
}

} // namespace qxmtest
