#pragma once
// The record a check last started from and what it gave. The checks a read, a take and a show
// apply read nothing but the record (and what the caller names of it beside its parameter set,
// `extra`) and are the same function each time: started from the same record they give the
// same, so a check asked again of a record it already gave (the read's check, then the
// notebook's, then the takes') gives it without working it out again.
#include "qxm/kiv/core/record.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace qxm::kiv {

class CheckedRecord {
public:
  // Gives the record what the last check gave, when it starts where that one did; false when
  // the check must run.
  bool replay(DeviceConfig &r, int extra = 0) const {
    if (!valid_ || extra != extra_ || std::memcmp(before_.get(), &r.p, sizeof(KivParams)) != 0)
      return false;
    if (changed_)
      std::memcpy(&r.p, after_.get(), sizeof(KivParams));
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
    valid_ = true;
  }

private:
  static_assert(std::is_trivially_copyable_v<KivParams>);
  std::unique_ptr<KivParams> before_ = std::make_unique<KivParams>(), after_ = std::make_unique<KivParams>();
  int extra_ = 0;
  bool valid_ = false, changed_ = false;
};

} // namespace qxm::kiv
