// Sample histories that grow in blocks.
#include "qxm/drivercore/history.h"

#include <cstring>
#include <new>
#include <stdexcept>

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

bool History::reserve(int records) {
  if (roomLimit_ >= 0 && records > roomLimit_)
    return false;
  if (records > 0 && static_cast<std::size_t>(records) > data_.max_size() / recordSize_)
    return false;
  // The side entries first: when the records then cannot grow, the side array shrinks back
  // (which never fails), so both always hold the same number of entries.
  const std::size_t sideBefore = side_.size();
  try {
    side_.resize(static_cast<std::size_t>(records > 0 ? records : 0) * sideSize_);
    data_.resize(bytesOf(records));
  } catch (const std::bad_alloc &) {
    side_.resize(sideBefore);
    return false;
  } catch (const std::length_error &) {
    side_.resize(sideBefore);
    return false;
  }
  capacity_ = records;
  return true;
}

void History::clear() {
  std::vector<char>().swap(data_);
  std::vector<char>().swap(side_);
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
  count_ = n < 0 ? 0 : (n > capacity_ ? capacity_ : n);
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
  std::vector<char> fresh, freshSide;
  // Storage for the records that will follow, beyond the room the history counts: a loaded
  // history holds exactly its count, so otherwise the first append after a load would move
  // every record to larger storage (a long recording's first tick paying for all of it). Half
  // the count again and a block, within the cap; without that storage the load goes on.
  int room = n + n / 2 + growBy_;
  if (cap_ > 0 && room > cap_)
    room = cap_;
  if (roomLimit_ >= 0 && room > roomLimit_)
    room = roomLimit_ > n ? roomLimit_ : n;
  try {
    fresh.reserve(bytesOf(room));
  } catch (const std::exception &) {
  }
  try {
    fresh.assign(buffer, buffer + bytesOf(n));
    freshSide.assign(static_cast<std::size_t>(n) * sideSize_, 0);
  } catch (const std::bad_alloc &) {
    return false;
  }
  data_.swap(fresh);
  side_.swap(freshSide);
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
