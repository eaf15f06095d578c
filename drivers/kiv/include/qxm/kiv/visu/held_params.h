#pragma once
// A copy of a record's parameters, for what a page works out from them alone (row units,
// factors, quantities): worked out again only when the parameters differ, byte for byte, from
// those it was last worked out from.
#include "qxm/kiv/core/record.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace qxm::kiv {

class HeldParams {
public:
  // True when the record's parameters are not those held (nothing held yet included); they are
  // then held from now on.
  bool changed(const KivParams &p) {
    if (held_ && std::memcmp(held_.get(), &p, sizeof p) == 0)
      return false;
    if (!held_)
      held_ = std::make_unique<KivParams>();
    std::memcpy(held_.get(), &p, sizeof p);
    return true;
  }

private:
  static_assert(std::is_trivially_copyable_v<KivParams>);
  std::unique_ptr<KivParams> held_;
};

} // namespace qxm::kiv
