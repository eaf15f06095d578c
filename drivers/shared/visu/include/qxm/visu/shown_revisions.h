#pragma once
// The panel's content revision when a page's last show ended, per panel. What a page keeps of
// what it set on its controls holds only while nothing else changed them: a control that
// anything but the page changed since (other code, the user, a start) has a later revision, and
// the page then sets the panel afresh. The controls the reading itself moves between shows (its
// lamp, the sample slide) are left out by the page that asks.
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/visu/applied.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace qxm::visu {

class ShownRevisions {
public:
  // Whether anything but the page changed the panel since its last show ended (always before
  // the first show and for a panel that is gone). The controls named in movedByReading are not
  // asked.
  bool changedSince(int panel, std::initializer_list<int> movedByReading) {
    const std::uint64_t *upTo = revisions_.find(panel);
    std::uint64_t now = 0;
    // The content revision: the reading's lamp moves none (the frame marks it outside).
    if (!upTo || GetPanelContentRevision(panel, &now) < 0)
      return true;
    // Nothing on the panel changed but the lamp: one question for the usual tick.
    if (now == *upTo)
      return false;
    const qxui::Panel *p = qxui::findPanel(panel);
    if (!p)
      return true;
    // One pass over the panel's controls, the revision asked first: it alone tells for nearly all.
    const std::uint64_t since = *upTo;
    for (const qxui::Control &c : p->controls)
      if (c.revision > since && c.live() &&
          std::find(movedByReading.begin(), movedByReading.end(), c.id) == movedByReading.end())
        return true;
    return false;
  }
  // A show ended, after its last write.
  void noted(int panel) {
    std::uint64_t *upTo = &revisions_.entry(panel);
    if (GetPanelContentRevision(panel, upTo) < 0)
      *upTo = 0;
  }
  void forget(int panel) { revisions_.forget(panel); }

private:
  PanelKeys<std::uint64_t> revisions_;
};

} // namespace qxm::visu
