#pragma once
// The record a check last started from and what it gave. The checks a read, a take and a show
// apply read nothing but the record (and what the caller names of it beside its parameter set,
// `extra`) and are the same function each time: started from the same record they give the
// same, so a check asked again of a record it already gave (the read's check, then the
// notebook's, then the takes') gives it without working it out again.
//
// A check that reads and writes only some blocks of the parameter set names them, and only
// those are compared and given back. Should a run of it change the set outside them after all,
// nothing is replayed from that run: the check runs again next time.
#include "qxm/kiv/core/record.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace qxm::kiv {

// Bytes of the parameter set: where they start and how many.
struct RecordPart {
  std::size_t offset = 0, size = 0;
};
#define QXM_KIV_RECORD_PART(field) \
  (::qxm::kiv::RecordPart{offsetof(::qxm::kiv::KivParams, field), sizeof(::qxm::kiv::KivParams::field)})

class CheckedRecord {
public:
  CheckedRecord() = default;
  // A check that reads and writes nothing of the parameter set but these parts.
  CheckedRecord(std::initializer_list<RecordPart> parts) : parts_(parts) {
    std::sort(parts_.begin(), parts_.end(),
              [](const RecordPart &a, const RecordPart &b) { return a.offset < b.offset; });
  }
  // Gives the record what the last check gave, when it starts where that one did; false when
  // the check must run.
  bool replay(DeviceConfig &r, int extra = 0) const {
    if (!valid_ || extra != extra_)
      return false;
    const auto *was = bytes(*before_);
    auto *now = bytes(r.p);
    if (parts_.empty()) {
      if (std::memcmp(was, now, sizeof(KivParams)) != 0)
        return false;
      if (changed_)
        std::memcpy(now, after_.get(), sizeof(KivParams));
      return true;
    }
    for (const RecordPart &p : parts_)
      if (std::memcmp(was + p.offset, now + p.offset, p.size) != 0)
        return false;
    if (changed_)
      for (const RecordPart &p : parts_)
        std::memcpy(now + p.offset, bytes(*after_) + p.offset, p.size);
    return true;
  }
  // Before the check runs: keeps the record it starts from.
  void start(const DeviceConfig &r, int extra = 0) {
    std::memcpy(before_.get(), &r.p, sizeof(KivParams));
    extra_ = extra;
    valid_ = false;
  }
  // After the check ran.
  void done(const DeviceConfig &r) {
    changed_ = std::memcmp(before_.get(), &r.p, sizeof(KivParams)) != 0;
    if (changed_)
      std::memcpy(after_.get(), &r.p, sizeof(KivParams));
    valid_ = !changed_ || !changedOutsideParts(r.p);
  }

private:
  static_assert(std::is_trivially_copyable_v<KivParams>);
  static const unsigned char *bytes(const KivParams &p) { return reinterpret_cast<const unsigned char *>(&p); }
  static unsigned char *bytes(KivParams &p) { return reinterpret_cast<unsigned char *>(&p); }
  bool changedOutsideParts(const KivParams &now) const {
    if (parts_.empty())
      return false;
    std::size_t from = 0;
    const auto gapDiffers = [&](std::size_t to) {
      return to > from && std::memcmp(bytes(*before_) + from, bytes(now) + from, to - from) != 0;
    };
    for (const RecordPart &p : parts_) {
      if (gapDiffers(p.offset))
        return true;
      from = std::max(from, p.offset + p.size);
    }
    return gapDiffers(sizeof(KivParams));
  }
  std::vector<RecordPart> parts_;
  std::unique_ptr<KivParams> before_ = std::make_unique<KivParams>(), after_ = std::make_unique<KivParams>();
  int extra_ = 0;
  bool valid_ = false, changed_ = false;
};

} // namespace qxm::kiv
