#pragma once
// What a page's last show left on its panel, told by the panel's content revision (which the
// reading lamp does not move). While it stands, nothing but the page changed the panel since:
// every control holds what the page gave it, with the revision the page kept for it, and a show
// need not ask those revisions again.
#include <qxm/ui/ui.h>

#include <cstdint>

namespace qxm::visu {

class ShowSeen {
public:
  // Whether the panel is as the last show left it (never before a show, nor for a panel gone).
  bool untouched(int panel) const {
    std::uint64_t now = 0;
    return known_ && GetPanelContentRevision(panel, &now) >= 0 && now == after_;
  }
  // A show ended, after the last write of its tick.
  void ended(int panel) { known_ = GetPanelContentRevision(panel, &after_) >= 0; }
  void forget() { known_ = false; }

private:
  bool known_ = false;
  std::uint64_t after_ = 0;
};

} // namespace qxm::visu
