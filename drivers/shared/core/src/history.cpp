// Sample histories that grow in blocks.
#include "qxm/drivercore/history.h"

#include <algorithm>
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
      generation_(freshGeneration()) {
  takeShift();
}

void History::takeShift() {
  // As many records a piece as fit some 64 KB, a power of two (one for larger records).
  constexpr std::size_t kPieceTarget = std::size_t{64} << 10;
  shift_ = 0;
  while (shift_ < 20 && (recordSize_ << (shift_ + 1)) <= kPieceTarget)
    ++shift_;
}

char *History::record(int i) { return i >= 0 && i < count_ ? at(data_, recordSize_, i) : nullptr; }

const char *History::record(int i) const { return i >= 0 && i < count_ ? at(data_, recordSize_, i) : nullptr; }

char *History::side(int i) { return sideSize_ && i >= 0 && i < count_ ? at(side_, sideSize_, i) : nullptr; }

const char *History::side(int i) const { return sideSize_ && i >= 0 && i < count_ ? at(side_, sideSize_, i) : nullptr; }

History::Pieces &History::Pieces::operator=(const Pieces &other) {
  if (this == &other)
    return *this;
  std::vector<std::unique_ptr<char[]>> copy;
  copy.reserve(other.pieces.size());
  for (const auto &piece : other.pieces) {
    std::unique_ptr<char[]> bytes(new char[other.pieceBytes]);
    std::memcpy(bytes.get(), piece.get(), other.pieceBytes);
    copy.push_back(std::move(bytes));
  }
  pieces = std::move(copy);
  spare.clear();
  pieceBytes = other.pieceBytes;
  return *this;
}

void History::Pieces::recycle() {
  try {
    pieces.reserve(pieces.size() + spare.size());
  } catch (const std::bad_alloc &) {
    spare.clear(); // without room to list them, the spare pieces go back
  }
  for (auto &piece : spare)
    pieces.push_back(std::move(piece));
  spare.clear();
  spare.swap(pieces);
}

bool History::Pieces::hold(std::size_t n, std::size_t bytes) {
  if (bytes != pieceBytes)
    spare.clear();
  if (pieces.size() < n) {
    // Spare pieces first, in the order they were held; the new ones are had before anything
    // changes, so a refusal leaves the pieces and the spare as they were.
    const std::size_t fromSpare = std::min(n - pieces.size(), spare.size());
    std::vector<std::unique_ptr<char[]>> fresh;
    try {
      pieces.reserve(n);
      fresh.reserve(n - pieces.size() - fromSpare);
      while (pieces.size() + fromSpare + fresh.size() < n) {
        std::unique_ptr<char[]> piece(new (std::nothrow) char[bytes]);
        if (!piece)
          return false;
        fresh.push_back(std::move(piece));
      }
    } catch (const std::bad_alloc &) {
      return false;
    }
    for (std::size_t k = 0; k < fromSpare; ++k)
      pieces.push_back(std::move(spare[k]));
    spare.erase(spare.begin(), spare.begin() + static_cast<std::ptrdiff_t>(fromSpare));
    for (auto &piece : fresh)
      pieces.push_back(std::move(piece));
  }
  pieceBytes = bytes;
  return true;
}

bool History::reserve(int records) {
  if (roomLimit_ >= 0 && records > roomLimit_)
    return false;
  const std::size_t n = records > 0 ? static_cast<std::size_t>(records) : 0;
  if (n > static_cast<std::size_t>(PTRDIFF_MAX) / recordSize_ ||
      (sideSize_ && n > static_cast<std::size_t>(PTRDIFF_MAX) / sideSize_))
    return false;
  const std::size_t pieces = (n + (std::size_t{1} << shift_) - 1) >> shift_;
  // The side entries first: when the records then cannot grow, the side pieces go back to
  // what they were, so both always hold the same number of entries.
  const std::size_t sideBefore = side_.pieces.size();
  if (sideSize_ && !side_.hold(pieces, sideSize_ << shift_))
    return false;
  if (!data_.hold(pieces, recordSize_ << shift_)) {
    side_.pieces.resize(sideBefore);
    return false;
  }
  capacity_ = records;
  return true;
}

void History::holdsAnew(int records) {
  capacity_ = count_ = records;
  generation_ = freshGeneration();
}

void History::clear() {
  data_ = Pieces();
  side_ = Pieces();
  holdsAnew(0);
}

bool History::start() {
  data_.recycle();
  side_.recycle();
  holdsAnew(0);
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
  char *r = at(data_, recordSize_, count_);
  std::memset(r, 0, recordSize_);
  if (sideSize_)
    std::memset(at(side_, sideSize_, count_), 0, sideSize_);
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
  takeShift();
}

void History::setCount(int n) {
  n = n < 0 ? 0 : (n > capacity_ ? capacity_ : n);
  // Records counted in here were never handed out (or were dropped): they read as zero, as
  // an appended record does.
  for (int i = count_; i < n; ++i) {
    std::memset(at(data_, recordSize_, i), 0, recordSize_);
    if (sideSize_)
      std::memset(at(side_, sideSize_, i), 0, sideSize_);
  }
  count_ = n;
  generation_ = freshGeneration();
}

std::size_t History::copyOut(char *buffer, int n) const {
  if (n < 0 || n > count_)
    n = count_;
  if (!buffer || n == 0)
    return 0;
  // A piece's records lie back to back: one copy a piece.
  const int perPiece = 1 << shift_;
  for (int first = 0; first < n; first += perPiece)
    std::memcpy(buffer + bytesOf(first), at(data_, recordSize_, first), bytesOf(std::min(perPiece, n - first)));
  return bytesOf(n);
}

bool History::load(const char *buffer, std::size_t bufferBytes, int n) {
  if (!buffer || n < 0 || (cap_ > 0 && n > cap_))
    return false;
  if (static_cast<std::size_t>(n) > bufferBytes / recordSize_)
    return false;
  const auto piecesOf = [this](int records) {
    return (static_cast<std::size_t>(records) + (std::size_t{1} << shift_) - 1) >> shift_;
  };
  // Records never move, so the appends after a load only add pieces: the load takes the
  // pieces its records need.
  Pieces fresh, freshSide;
  if (!fresh.hold(piecesOf(n), recordSize_ << shift_) ||
      (sideSize_ && !freshSide.hold(piecesOf(n), sideSize_ << shift_)))
    return false;
  const int perPiece = 1 << shift_;
  for (int first = 0; first < n; first += perPiece) {
    const int records = std::min(perPiece, n - first);
    std::memcpy(at(fresh, recordSize_, first), buffer + bytesOf(first), bytesOf(records));
    if (sideSize_)
      std::memset(at(freshSide, sideSize_, first), 0, static_cast<std::size_t>(records) * sideSize_);
  }
  data_ = std::move(fresh);
  side_ = std::move(freshSide);
  holdsAnew(n);
  return true;
}

bool History::loadAnnounced(const char *buffer, std::size_t bufferBytes) {
  const int n = announced_;
  announced_ = -1;
  return n >= 0 && load(buffer, bufferBytes, n);
}

} // namespace qxm::drivercore
