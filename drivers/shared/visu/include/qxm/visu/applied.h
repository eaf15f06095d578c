#pragma once
// What decided the look of a page's panel (which controls it shows, which it dims, their
// decimals), as last applied to each panel: a sample that changes none of it need not set the
// same attributes again. Panel handles are never given out twice, so a page built again starts
// without a key; the keys of panels discarded since (a device removed and entered again builds
// new ones) are let go when the list has grown.
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace qxm::visu {

// The keys of each panel, looked up by panel handle; the keys of panels that are gone are let
// go when the list has grown (a list of live panels only is let grow to twice its size before
// it is looked over again).
template <class Value> class PanelKeys {
public:
  Value *find(int panel) {
    for (auto &[p, v] : keys_)
      if (p == panel)
        return &v;
    return nullptr;
  }
  Value &add(int panel) {
    if (keys_.size() >= pruneAt_)
      prune();
    return keys_.emplace_back(panel, Value{}).second;
  }
  void forget(int panel) {
    std::erase_if(keys_, [panel](const std::pair<int, Value> &e) { return e.first == panel; });
  }
  std::size_t size() const { return keys_.size(); }

private:
  static constexpr std::size_t kPruneAt = 64;
  void prune() {
    std::erase_if(keys_, [](const std::pair<int, Value> &e) {
      int visible = 0;
      return GetPanelAttribute(e.first, ATTR_VISIBLE, &visible) < 0;
    });
    pruneAt_ = std::max(kPruneAt, 2 * keys_.size());
  }
  std::vector<std::pair<int, Value>> keys_;
  std::size_t pruneAt_ = kPruneAt;
};

template <class Key> class AppliedKeys {
public:
  // True when the panel must be set for this key (it is then taken as applied).
  bool take(int panel, const Key &key) {
    if (Key *k = keys_.find(panel)) {
      if (*k == key)
        return false;
      *k = key;
      return true;
    }
    keys_.add(panel) = key;
    return true;
  }
  // The panel set apart from the key (by something the key does not hold): set it afresh.
  void forget(int panel) { keys_.forget(panel); }
  std::size_t size() const { return keys_.size(); }

private:
  PanelKeys<Key> keys_;
};

// The same for each of a panel's N rows (a row shown from a key of its own).
template <class Key, std::size_t N> class AppliedRows {
public:
  bool take(int panel, std::size_t row, const Key &key) {
    Rows *rows = keys_.find(panel);
    if (!rows)
      rows = &keys_.add(panel);
    std::optional<Key> &k = (*rows)[row];
    if (k && *k == key)
      return false;
    k = key;
    return true;
  }
  void forget(int panel) { keys_.forget(panel); }
  std::size_t size() const { return keys_.size(); }

private:
  using Rows = std::array<std::optional<Key>, N>;
  PanelKeys<Rows> keys_;
};

// What decides the decimals of a measured-values page's values: the nominal values, and the
// network form deciding which rows are written (a nominal value that is not a number never
// matches, so its decimals are set each time).
struct DecimalsKey {
  int form;
  float voltage, current;
  bool operator==(const DecimalsKey &) const = default;
};

} // namespace qxm::visu
