#pragma once
// The transfer of a block the record holds byte for byte as the device's registers hold it
// (measurement, mean values, limits, meters, logic): copied whole into and out of a transfer
// buffer, read and written whole. Only the member of the parameters, the registers and the
// check after a read differ between those pages.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/record.h"

#include <cstring>
#include <type_traits>

namespace qxm::kiv::wholeblock {

template <auto Member> using Block = std::remove_cvref_t<decltype(std::declval<KivParams &>().*Member)>;

template <auto Member> void toBuffer(const DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &(record->p.*Member), sizeof(Block<Member>));
}

template <auto Member> void fromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&(record->p.*Member), block, sizeof(Block<Member>));
}

// Count registers from reg on into the record; a failed read leaves the record as it was.
// check(record) runs after a read that went through.
template <auto Member, int Reg, int Count, class Check> int read(DeviceConfig *record, Check check) {
  static_assert(sizeof(Block<Member>) == 2 * Count, "the registers fill the block");
  if (!record)
    return 0;
  Block<Member> image{};
  const int r = kivRead(record, Reg, Count, &image);
  if (r < 0)
    return r;
  fromBuffer<Member>(record, reinterpret_cast<const char *>(&image));
  check(record);
  return r;
}

template <auto Member, int Reg, int Count> int write(DeviceConfig *record) {
  static_assert(sizeof(Block<Member>) == 2 * Count, "the block fills the registers");
  if (!record)
    return 0;
  Block<Member> image{};
  toBuffer<Member>(record, reinterpret_cast<char *>(&image));
  return kivWrite(record, Reg, Count, &image);
}

} // namespace qxm::kiv::wholeblock
