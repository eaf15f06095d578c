#pragma once
// A family's device menu carries the family's words, not a device's: it needs wording again
// only when the menu bar, the language, the host's count of full refreshes or what else decides
// its words (`extra`) changed since it was last worded. Never worded, or forgotten (the menu
// built anew or closed): due.
#include <qxm/framework/exports.h>

namespace qxm::framework {

class MenuWording {
public:
  bool due(int extra = 0) const { return !worded_ || !(state_ == now(extra)); }
  void done(int extra = 0) {
    state_ = now(extra);
    worded_ = true;
  }
  void forget() { worded_ = false; }

private:
  struct State {
    int bar = 0, language = 0, refresh = 0, extra = 0;
    bool operator==(const State &) const = default;
  };
  static State now(int extra) { return {mainMenuBar, LanguageID, FullRefreshes, extra}; }
  State state_;
  bool worded_ = false;
};

} // namespace qxm::framework
