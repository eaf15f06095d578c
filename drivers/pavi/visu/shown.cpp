#include "shown.h"

#include <qxm/device_clock/clock.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstring>
#include <unordered_map>

namespace qxm::pavi::shown {

namespace {

struct Place {
  std::array<char, kKeyBytes> key{};
  std::size_t keySize = 0;
  std::array<std::uint64_t, kPlaceControls> revisions{};
  bool sameKey(std::string_view k) const {
    return k.size() == keySize && std::memcmp(k.data(), key.data(), keySize) == 0;
  }
};

// A place is named by its panel, its first control and how many it groups.
std::uint64_t placeId(int panel, std::span<const int> controls) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(panel)) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(controls.empty() ? 0 : controls[0])) << 16 |
         static_cast<std::uint16_t>(controls.size());
}

std::unordered_map<std::uint64_t, Place> &places() {
  static std::unordered_map<std::uint64_t, Place> all;
  return all;
}

} // namespace

bool holds(int panel, std::span<const int> controls, std::string_view key) {
  if (controls.size() > kPlaceControls || key.size() > kKeyBytes)
    return false;
  const auto it = places().find(placeId(panel, controls));
  if (it == places().end() || !it->second.sameKey(key))
    return false;
  for (std::size_t n = 0; n < controls.size(); ++n) {
    std::uint64_t now = 0;
    if (GetCtrlRevision(panel, controls[n], &now) < 0 || now != it->second.revisions[n])
      return false;
  }
  return true;
}

void note(int panel, std::span<const int> controls, std::string_view key) {
  auto &all = places();
  const std::uint64_t id = placeId(panel, controls);
  if (controls.size() > kPlaceControls || key.size() > kKeyBytes) {
    all.erase(id);
    return;
  }
  // Places of panels long gone are never asked again: a bound keeps them from piling up.
  if (all.size() >= 4096)
    all.clear();
  Place &p = all[id];
  for (std::size_t n = 0; n < controls.size(); ++n)
    if (GetCtrlRevision(panel, controls[n], &p.revisions[n]) < 0) {
      all.erase(id);
      return;
    }
  std::memcpy(p.key.data(), key.data(), key.size());
  p.keySize = key.size();
}

void stampToControls(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  struct Key {
    std::uint32_t stamp;
    int local, format, dateFormat, charset;
  };
  const Key k{stamp, framework::cviGetLocalTimeStamp(static_cast<int>(stamp)), format, framework::DateFormatCode,
              framework::GetCharacterSetID()};
  const int controls[] = {dateControl, timeControl};
  if (holds(panel, controls, keyOf(k)))
    return;
  device_clock::cclockTimeStampToControl(panel, dateControl, timeControl, stamp, format);
  note(panel, controls, keyOf(k));
}

} // namespace qxm::pavi::shown
