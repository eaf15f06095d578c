#pragma once
// A history of fixed-size sample records (a visualisation page's samples).
//
// The history grows by a block of records whenever it is full, so a history loaded from the host (which holds exactly
// its count) grows on the next append instead of overrunning; a cap (0: none) bounds the records it may hold. The count
// never exceeds the records held.
//
// The count the host announces before it sends samples is kept apart (announce) and becomes
// the count only when the samples arrive (loadAnnounced).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qxm::drivercore {

class History {
public:
  // recordSize bytes per record, grown growBy records at a time, at most cap records (0: no
  // cap).
  explicit History(std::size_t recordSize, int growBy = 25, int cap = 0);

  std::size_t recordSize() const { return recordSize_; }
  int count() const { return count_; }
  // Records held (room), >= count().
  int capacity() const { return capacity_; }
  bool empty() const { return count_ == 0; }
  // Names the records as a whole: taken afresh (a number no history of this program had)
  // whenever records are dropped, replaced or the count is set, kept by an append. A page that
  // adds the newest sample to what it drew knows by it that the older samples are still those.
  std::uint64_t generation() const { return generation_; }

  // Record i (0 .. count-1), null outside.
  char *record(int i);
  const char *record(int i) const;
  // The newest record, null when empty.
  char *last() { return record(count_ - 1); }

  // Drops every record; a fresh history of one block of room, count 0. False when the room
  // could not be had (the history is then empty without room). The storage the records had is
  // kept for the new recording to grow into: a page that records again does not give back its
  // memory only to take it anew, page by page (clear gives it back).
  bool start();
  // Whether the history holds as many records as its cap allows (never without a cap).
  bool atCap() const { return cap_ > 0 && count_ >= cap_; }
  // Room for one more record, zero-filled, counted in: its address. Grows by one block when
  // full. Null at the cap (the history stays as it is: recording stops there), and null when
  // growing fails for want of memory: the whole history is then dropped (count 0, no room),
  // as a page drops it when it cannot grow.
  char *append();
  // Drops every record and the room.
  void clear();
  // Drops every record and the room and takes a new record size (a store whose records
  // depend on what a start finds).
  void setRecordSize(std::size_t recordSize);
  // What a failed growth does: drop the whole history (the default) or keep the records
  // held and the room they have, so that only the new record is refused.
  void keepOnGrowthFailure(bool keep) { keepOnFailure_ = keep; }
  // How a full history grows: by one block beyond the room held (the default: 30 loaded grow
  // to 55), or to the next whole number of blocks (30 loaded grow to 50, then 75).
  void growToWholeBlocks(bool whole) { wholeBlocks_ = whole; }
  // Growing beyond this many records fails as if memory had run out (-1: no limit). Lets
  // tests reach the failure paths.
  void limitRoom(int records) { roomLimit_ = records; }
  // The side entry size in bytes (0: none). Drops every record and the room, as
  // setRecordSize does.
  void setSideSize(std::size_t bytes);
  std::size_t sideSize() const { return sideSize_; }
  // Side entry i (0 .. count-1), null outside or without side entries.
  char *side(int i);
  const char *side(int i) const;
  // Sets the count within the records held (a larger n is cut to them; negative gives 0).
  void setCount(int n);

  // Copies the first n records (all for n < 0, at most count) back to back into buffer (which
  // holds at least bytesOf of them). Returns the bytes copied; nothing for a null buffer.
  std::size_t copyOut(char *buffer, int n = -1) const;
  std::size_t bytesOf(int n) const { return n > 0 ? static_cast<std::size_t>(n) * recordSize_ : 0; }
  // Replaces the history by n records from buffer of bufferBytes bytes: exactly n records
  // held. Refused (false, nothing changed) for a null buffer, a negative n, a buffer shorter
  // than n × recordSize, or n above the cap.
  bool load(const char *buffer, std::size_t bufferBytes, int n);

  // The count the host announced for the samples it is about to send (-1: none).
  void announce(int n) { announced_ = n; }
  int announced() const { return announced_; }
  // Loads the announced number of records from buffer (see load); the announcement is used
  // up either way. False when nothing was announced or the load was refused.
  bool loadAnnounced(const char *buffer, std::size_t bufferBytes);

private:
  // Storage in pieces of 2^shift entries that never move once made: a history grows by adding
  // pieces, so a long recording is never copied into larger storage (a copy that wrote twice
  // the recording into fresh memory, page by page, and held both meanwhile) and every record
  // stays where it was handed out. A piece holds some 64 KB; its bytes are written only as
  // records are handed out (append zero-fills each). Spare pieces are those a restarted
  // history held before; growth takes them first. A copy holds the pieces in use only.
  struct Pieces {
    Pieces() = default;
    Pieces(const Pieces &other) { *this = other; }
    Pieces &operator=(const Pieces &other);
    Pieces(Pieces &&) noexcept = default;
    Pieces &operator=(Pieces &&) noexcept = default;
    // At least n pieces of the given bytes each; false (nothing changed) without the memory.
    bool hold(std::size_t n, std::size_t pieceBytes);
    // Every piece becomes spare.
    void recycle();
    std::vector<std::unique_ptr<char[]>> pieces, spare;
    std::size_t pieceBytes = 0;
  };
  char *at(const Pieces &p, std::size_t entryBytes, int i) const {
    return p.pieces[static_cast<std::size_t>(i) >> shift_].get() +
           (static_cast<std::size_t>(i) & ((std::size_t{1} << shift_) - 1)) * entryBytes;
  }
  void takeShift();
  // Room for and count of `records`, all of them new to a reader: a fresh generation.
  void holdsAnew(int records);

  bool reserve(int records);
  std::size_t recordSize_;
  int growBy_, cap_;
  Pieces data_;
  std::size_t sideSize_ = 0;
  Pieces side_;
  unsigned shift_ = 0;
  int capacity_ = 0, count_ = 0, announced_ = -1, roomLimit_ = -1;
  std::uint64_t generation_;
  bool keepOnFailure_ = false;
  bool wholeBlocks_ = false;
};

} // namespace qxm::drivercore
