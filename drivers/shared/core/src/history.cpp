// Sample histories that grow in blocks.
#include "qxm/drivercore/history.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace qxm::drivercore {

namespace {

std::uint64_t freshGeneration() {
  static std::uint64_t last = 0;
  return ++last;
}

} // namespace

History::History(std::size_t recordSize, int growBy, int cap)
    : recordSize_(recordSize ? recordSize : 1), growBy_(growBy > 0 ? growBy : 1), cap_(cap > 0 ? cap : 0),
      generation_(freshGeneration()) {}

char *History::record(int i) {
  return i >= 0 && i < count_ ? data_.data() + static_cast<std::size_t>(i) * recordSize_ : nullptr;
}

const char *History::record(int i) const {
  return i >= 0 && i < count_ ? data_.data() + static_cast<std::size_t>(i) * recordSize_ : nullptr;
}

char *History::side(int i) {
  return sideSize_ && i >= 0 && i < count_ ? side_.data() + static_cast<std::size_t>(i) * sideSize_ : nullptr;
}

const char *History::side(int i) const {
  return sideSize_ && i >= 0 && i < count_ ? side_.data() + static_cast<std::size_t>(i) * sideSize_ : nullptr;
}

History::Bytes::Bytes(const Bytes &other) { *this = other; }

History::Bytes &History::Bytes::operator=(const Bytes &other) {
  if (this == &other)
    return *this;
  std::unique_ptr<char[]> copy(other.size ? new char[other.size] : nullptr);
  if (other.size)
    std::memcpy(copy.get(), other.data(), other.size);
  bytes = std::move(copy);
  size = room = other.size;
  return *this;
}

bool History::Bytes::resize(std::size_t n, std::size_t hint) {
  if (n > room || hint > room) {
    std::size_t want = n > hint ? n : hint;
    if (want < room * 2)
      want = room * 2;
    char *moved = new (std::nothrow) char[want];
    if (!moved && want > n)
      moved = new (std::nothrow) char[want = n];
    if (!moved)
      return false;
    if (size)
      std::memcpy(moved, bytes.get(), size < n ? size : n);
    bytes.reset(moved);
    room = want;
  }
  size = n;
  return true;
}

bool History::reserve(int records) {
  if (roomLimit_ >= 0 && records > roomLimit_)
    return false;
  const std::size_t n = records > 0 ? static_cast<std::size_t>(records) : 0;
  if (n > static_cast<std::size_t>(PTRDIFF_MAX) / recordSize_ ||
      (sideSize_ && n > static_cast<std::size_t>(PTRDIFF_MAX) / sideSize_))
    return false;
  // The side entries first: when the records then cannot grow, the side entries go back to
  // what they were (which never fails), so both always hold the same number of entries.
  const std::size_t sideBefore = side_.size;
  if (!side_.resize(n * sideSize_))
    return false;
  if (!data_.resize(bytesOf(records))) {
    side_.resize(sideBefore);
    return false;
  }
  capacity_ = records;
  return true;
}

void History::clear() {
  data_ = Bytes();
  side_ = Bytes();
  capacity_ = count_ = 0;
  generation_ = freshGeneration();
}

bool History::start() {
  clear();
  const int first = cap_ > 0 && growBy_ > cap_ ? cap_ : growBy_;
  if (!reserve(first)) {
    clear();
    return false;
  }
  return true;
}

char *History::append() {
  if (atCap())
    return nullptr;
  if (count_ >= capacity_) {
    int want = wholeBlocks_ && growBy_ > 0 ? (count_ / growBy_ + 1) * growBy_ : capacity_ + growBy_;
    if (cap_ > 0 && want > cap_)
      want = cap_;
    if (!reserve(want)) {
      if (!keepOnFailure_)
        clear();
      return nullptr;
    }
  }
  char *r = data_.data() + static_cast<std::size_t>(count_) * recordSize_;
  std::memset(r, 0, recordSize_);
  if (sideSize_)
    std::memset(side_.data() + static_cast<std::size_t>(count_) * sideSize_, 0, sideSize_);
  ++count_;
  return r;
}

void History::setSideSize(std::size_t bytes) {
  clear();
  sideSize_ = bytes;
}

void History::setRecordSize(std::size_t recordSize) {
  clear();
  recordSize_ = recordSize ? recordSize : 1;
}

void History::setCount(int n) {
  n = n < 0 ? 0 : (n > capacity_ ? capacity_ : n);
  // Records counted in here were never handed out (or were dropped): they read as zero, as
  // an appended record does.
  if (n > count_) {
    std::memset(data_.data() + bytesOf(count_), 0, bytesOf(n - count_));
    if (sideSize_)
      std::memset(side_.data() + static_cast<std::size_t>(count_) * sideSize_, 0,
                  static_cast<std::size_t>(n - count_) * sideSize_);
  }
  count_ = n;
  generation_ = freshGeneration();
}

std::size_t History::copyOut(char *buffer) const {
  if (!buffer || count_ == 0)
    return 0;
  const std::size_t bytes = bytesOf(count_);
  std::memcpy(buffer, data_.data(), bytes);
  return bytes;
}

bool History::load(const char *buffer, std::size_t bufferBytes, int n) {
  if (!buffer || n < 0 || (cap_ > 0 && n > cap_))
    return false;
  if (static_cast<std::size_t>(n) > bufferBytes / recordSize_)
    return false;
  // Room for the records that will follow, beyond the room the history counts: a loaded
  // history holds exactly its count, so otherwise the first append after a load would move
  // every record to larger storage (a long recording's first tick paying for all of it). Half
  // the count again and a block, within the cap; without that room the load goes on.
  int room = n + n / 2 + growBy_;
  if (cap_ > 0 && room > cap_)
    room = cap_;
  if (roomLimit_ >= 0 && room > roomLimit_)
    room = roomLimit_ > n ? roomLimit_ : n;
  Bytes fresh, freshSide;
  if (!fresh.resize(bytesOf(n), bytesOf(room)) || !freshSide.resize(static_cast<std::size_t>(n) * sideSize_))
    return false;
  if (n)
    std::memcpy(fresh.data(), buffer, bytesOf(n));
  if (freshSide.size)
    std::memset(freshSide.data(), 0, freshSide.size);
  data_ = std::move(fresh);
  side_ = std::move(freshSide);
  capacity_ = count_ = n;
  generation_ = freshGeneration();
  return true;
}

bool History::loadAnnounced(const char *buffer, std::size_t bufferBytes) {
  const int n = announced_;
  announced_ = -1;
  return n >= 0 && load(buffer, bufferBytes, n);
}

} // namespace qxm::drivercore
