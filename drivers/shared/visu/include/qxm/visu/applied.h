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
#include <cstdint>
#include <initializer_list>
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
  // The panel's entry, added on its first use.
  Value &entry(int panel) {
    Value *v = find(panel);
    return v ? *v : add(panel);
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

// What a page last gave each of its panels (Held: its own record with a revision member and
// forget()), good while the panel's revision is the one the page's own showing left: any
// change to the panel by anyone moves it, and the record is then forgotten.
template <class Held> class HeldPanels {
public:
  // Before a showing, each of its panels once: the panel's record, what it holds forgotten when
  // anything changed the panel since. The records stay in place until the next showing.
  void begin(std::initializer_list<int> panels) {
    for (int panel : panels)
      if (panel > 0 && !held_.find(panel))
        held_.add(panel);
  }
  Held *held(int panel) {
    if (panel <= 0)
      return nullptr;
    Held *h = held_.find(panel);
    std::uint64_t now = 0;
    if (h && (GetPanelRevision(panel, &now) < 0 || now != h->revision))
      h->forget();
    return h;
  }
  // After the showing: the panel's revision with the page's own changes in it.
  static void end(int panel, Held *h) {
    if (h && GetPanelRevision(panel, &h->revision) < 0)
      h->forget();
  }
  // What the panel holds when nothing changed it since the last showing, else null.
  const Held *unchanged(int panel) {
    const Held *h = panel > 0 ? held_.find(panel) : nullptr;
    std::uint64_t now = 0;
    return h && GetPanelRevision(panel, &now) >= 0 && now == h->revision ? h : nullptr;
  }
  void forget(int panel) { held_.forget(panel); }

private:
  PanelKeys<Held> held_;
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
    std::optional<Key> &k = keys_.entry(panel)[row];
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
