// The bytes of the parts of a record a page's derived configuration follows from, kept to tell
// on a tick, by comparing them in place, whether any part changed since it was worked out.
#pragma once

#include "qxm/ostra/core/device.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace qxm::ostra {

class PartsKey {
public:
  // Whether the parts forEach(visit) visits hold the bytes kept; when not, keeps theirs.
  template <class ForEach> bool same(const ForEach &forEach) {
    std::size_t at = 0;
    bool equal = true;
    forEach([&](const auto &part) {
      if (equal && (at + sizeof part > bytes_.size() || std::memcmp(bytes_.data() + at, &part, sizeof part) != 0))
        equal = false;
      at += sizeof part;
    });
    if (equal && at == bytes_.size())
      return true;
    bytes_.clear();
    bytes_.reserve(at);
    forEach([&](const auto &part) {
      const auto *p = reinterpret_cast<const unsigned char *>(&part);
      bytes_.insert(bytes_.end(), p, p + sizeof part);
    });
    return false;
  }
  // Makes the next comparison fail.
  void forget() { bytes_.clear(); }

private:
  std::vector<unsigned char> bytes_;
};

// The parts of the record the measurement configuration is made of (ostraMeasConfig).
template <class Visit> void forEachMeasPart(const DeviceConfig &r, const Visit &visit) {
  visit(r.p.hw.modules);
  for (const IoSlot &slot : r.p.io)
    visit(slot.digital);
  visit(r.p.mean);
  visit(r.p.meas);
  visit(r.p.clock.syncSource);
  visit(r.p.logger.sync);
}

// Whether a page's own block and the measurement configuration's parts hold the bytes the key
// kept (see PartsKey::same): what a page works out from both is kept while this holds.
template <class Block> bool sameBlockAndMeasParts(PartsKey &key, const DeviceConfig &r, const Block &block) {
  return key.same([&](const auto &visit) {
    visit(block);
    forEachMeasPart(r, visit);
  });
}

} // namespace qxm::ostra
