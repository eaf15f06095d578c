#pragma once
// What a window that takes its fields into the record on every commit (its close included)
// changed there and did not save. Closing it without a save gives those fields back what they
// held before, so the printout, a saved file and the next write of the set state what the
// device holds, not a value typed and dropped. Field by field: a field that another page set
// since the window's last take stays as that page left it.
#include <bitset>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>

namespace qxm::drivercore {

// One field of a block: where it lies and how wide it is.
struct BlockField {
  std::size_t offset, size;
};

template <class Block> class WindowEdits {
  static_assert(std::is_trivially_copyable_v<Block>);

public:
  using Fields = std::span<const BlockField>;

  // One take of the window: pre is the block before it, post after it.
  void took(const Block &pre, const Block &post, Fields fields) {
    for (std::size_t i = 0; i < fields.size() && i < kMaxFields; ++i) {
      const BlockField &f = fields[i];
      if (same(pre, post, f))
        continue;
      if (!edited_[i]) {
        edited_[i] = true;
        copy(before_, pre, f);
      }
      copy(took_, post, f);
      if (same(before_, post, f))
        edited_[i] = false; // changed back to what it held
    }
  }

  // The window's save reached the device (or the record was replaced as a whole): nothing of
  // it is left to give back.
  void forget() { clear(); }

  // The window closes without a save: every field it changed that still holds what it took
  // goes back. Whether anything went back.
  bool revert(Block &record, Fields fields) {
    bool any = false;
    for (std::size_t i = 0; i < fields.size() && i < kMaxFields; ++i)
      if (edited_[i] && same(record, took_, fields[i])) {
        copy(record, before_, fields[i]);
        any = true;
      }
    clear();
    return any;
  }

  bool pending() const { return edited_.any(); }

private:
  static constexpr std::size_t kMaxFields = 32;
  // The copies go with the marks: a block may hold a password.
  void clear() {
    edited_.reset();
    std::memset(static_cast<void *>(&before_), 0, sizeof before_);
    std::memset(static_cast<void *>(&took_), 0, sizeof took_);
  }
  static const std::byte *at(const Block &b, const BlockField &f) {
    return reinterpret_cast<const std::byte *>(&b) + f.offset;
  }
  static bool same(const Block &a, const Block &b, const BlockField &f) {
    return std::memcmp(at(a, f), at(b, f), f.size) == 0;
  }
  static void copy(Block &to, const Block &from, const BlockField &f) {
    std::memcpy(reinterpret_cast<std::byte *>(&to) + f.offset, at(from, f), f.size);
  }

  Block before_{}, took_{};
  std::bitset<kMaxFields> edited_;
};

} // namespace qxm::drivercore
