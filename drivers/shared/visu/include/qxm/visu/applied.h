#pragma once
// What decided the look of a page's panel (which controls it shows, which it dims, their
// decimals), as last applied to each panel: a sample that changes none of it need not set the
// same attributes again. Panel handles are never given out twice, so a page built again starts
// without a key.
#include <algorithm>
#include <utility>
#include <vector>

namespace qxm::visu {

template <class Key> class AppliedKeys {
public:
  // True when the panel must be set for this key (it is then taken as applied).
  bool take(int panel, const Key &key) {
    for (auto &[p, k] : keys_)
      if (p == panel) {
        if (k == key)
          return false;
        k = key;
        return true;
      }
    keys_.emplace_back(panel, key);
    return true;
  }
  // The panel set apart from the key (by something the key does not hold): set it afresh.
  void forget(int panel) {
    std::erase_if(keys_, [panel](const std::pair<int, Key> &e) { return e.first == panel; });
  }

private:
  std::vector<std::pair<int, Key>> keys_;
};

} // namespace qxm::visu
