#pragma once
// A run of steps on one values page, each compared with the page built afresh: after every step
// (a new sample, or an older one shown, after a change of the record or of the panel by other
// code) the panel looks exactly as that of a page built again on a panel that saw nothing before
// and shown the same sample once.
#include "page.h"

#include <qxm/ostra/visu/visu_frame.h>

#include <functional>
#include <span>
#include <string>

namespace ostratest {

struct ShownStep {
  const char *change;
  std::function<void()> record; // the device's configuration, language or time zone, before the sample
  std::function<void()> other;  // what the user or other code does to the panel before the show
  bool sample;                  // a new sample appended and shown, else index shown
  int index;
};

// What the run needs of its page.
struct ShownPage {
  os::DeviceConfig &r;
  int type;
  std::function<int()> panel;
  std::function<void()> appendAndShow; // a new sample appended and shown
  std::function<void(int)> show;       // the sample at index (-1 the newest) shown
  std::function<std::string()> look;
  bool otherOnFresh; // what other code did is done again to the page built afresh
  // Checks of the late page beyond its look, given the step (none when empty).
  std::function<void(const ShownStep &)> alsoCheck = {};
};

inline void expectEveryStepLooksAsShownOnceAfresh(const ShownPage &p, std::span<const ShownStep> steps) {
  os::visuDisplayPanel(p.r, p.type);
  ASSERT_GT(p.panel(), 0);
  for (const ShownStep &s : steps) {
    SCOPED_TRACE(s.change);
    s.record();
    s.other();
    if (s.sample)
      p.appendAndShow();
    else
      p.show(s.index);
    const std::string late = p.look();
    if (p.alsoCheck)
      p.alsoCheck(s);
    // The page built again on a panel that saw nothing before, shown the same sample once.
    os::visuDiscardPage(p.r, p.type, 0);
    os::visuDisplayPanel(p.r, p.type);
    ASSERT_GT(p.panel(), 0);
    if (p.otherOnFresh)
      s.other();
    p.show(s.index);
    EXPECT_EQ(late, p.look());
  }
}

} // namespace ostratest
