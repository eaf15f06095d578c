// The Kiv visualisation page table, the common sample header and the free-values page's
// parameter info.
#include "qxm/kiv/visu/pages.h"

#include "qxm/kiv/core/record.h"

#include <array>
#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace {

constexpr std::uint16_t tw(unsigned code, unsigned count = 0) {
  return static_cast<std::uint16_t>(count << QXM_PAR_COUNT_SHIFT | code);
}

// The common header: stamp, system word, then bytes 8-15 as one of three alternatives.
// clang-format off
#define KIV_HEADER_ENTRIES(alternative)                  \
  ParInfo{tw(QXM_PAR_TIMESTAMP), 54},                    \
  ParInfo{tw(QXM_PAR_LONG), 524},                        \
  ParInfo{tw(QXM_PAR_UNION, 3), alternative},            \
  ParInfo{tw(QXM_PAR_FLOAT, 2), 556},                    \
  ParInfo{tw(QXM_PAR_BYTE, 6), 517},                     \
  ParInfo{tw(QXM_PAR_WORD), 362}

// Free values: header, 60 values, 60 unit codes, 60 quantity words, the mean words of both
// groups.
const ParInfo kFloatInfo[] = {
    KIV_HEADER_ENTRIES(0),
    ParInfo{tw(QXM_PAR_FLOAT, 60), 262},
    ParInfo{tw(QXM_PAR_WORD, 60), 635},
    ParInfo{tw(QXM_PAR_WORD, 60), 545},
    ParInfo{tw(QXM_PAR_WORD, 12), 358},
    ParInfo{tw(QXM_PAR_WORD, 12), 358},
};
// Measured values: header, the 44 floats of registers 99-186, the unbalance, the frequency
// range code.
const ParInfo kMeasInfo[] = {
    KIV_HEADER_ENTRIES(0),
    ParInfo{tw(QXM_PAR_FLOAT, 44), 545},
    ParInfo{tw(QXM_PAR_INT), 604},
    ParInfo{tw(QXM_PAR_INT), 567},
};
// Min/max: header, the 42 device stamps, the 42 values, the reset mask, the spare word.
const ParInfo kMinMaxInfo[] = {
    KIV_HEADER_ENTRIES(0),
    ParInfo{tw(QXM_PAR_TIMESTAMP, 42), 586},
    ParInfo{tw(QXM_PAR_FLOAT, 42), 545},
    ParInfo{tw(QXM_PAR_BYTE, 6), 268},
    ParInfo{tw(QXM_PAR_WORD), 113},
};
// Harmonics: header, the 7 words of register 189 and the spare word, the six phases' 49
// levels, the 16 floats of register 989, the configuration data of the reading.
const ParInfo kHarmInfo[] = {
    KIV_HEADER_ENTRIES(0),
    ParInfo{tw(QXM_PAR_WORD, 8), 545},
    ParInfo{tw(QXM_PAR_WORD, 49), 364},
    ParInfo{tw(QXM_PAR_WORD, 49), 364},
    ParInfo{tw(QXM_PAR_WORD, 49), 364},
    ParInfo{tw(QXM_PAR_WORD, 49), 365},
    ParInfo{tw(QXM_PAR_WORD, 49), 365},
    ParInfo{tw(QXM_PAR_WORD, 49), 365},
    ParInfo{tw(QXM_PAR_FLOAT), 884},
    ParInfo{tw(QXM_PAR_FLOAT), 885},
    ParInfo{tw(QXM_PAR_FLOAT), 886},
    ParInfo{tw(QXM_PAR_FLOAT), 887},
    ParInfo{tw(QXM_PAR_FLOAT), 888},
    ParInfo{tw(QXM_PAR_FLOAT), 889},
    ParInfo{tw(QXM_PAR_FLOAT), 890},
    ParInfo{tw(QXM_PAR_FLOAT), 890},
    ParInfo{tw(QXM_PAR_FLOAT), 890},
    ParInfo{tw(QXM_PAR_FLOAT), 890},
    ParInfo{tw(QXM_PAR_FLOAT), 364},
    ParInfo{tw(QXM_PAR_FLOAT), 364},
    ParInfo{tw(QXM_PAR_FLOAT), 364},
    ParInfo{tw(QXM_PAR_FLOAT), 365},
    ParInfo{tw(QXM_PAR_FLOAT), 365},
    ParInfo{tw(QXM_PAR_FLOAT), 365},
    ParInfo{tw(QXM_PAR_BYTE), 524},
    ParInfo{tw(QXM_PAR_BYTE), 567},
    ParInfo{tw(QXM_PAR_WORD), 59},
    ParInfo{tw(QXM_PAR_FLOAT), 602},
    ParInfo{tw(QXM_PAR_FLOAT), 603},
};
// Harmonic maxima: header, the unbalance maximum with its stamp, the filler word, then per
// line U1N ... I3 the stamp of its maximum, the maximum and the levels of orders 2-50.
#define KIV_HARMMAX_LINE(word) \
  ParInfo{tw(QXM_PAR_TIMESTAMP), 586}, ParInfo{tw(QXM_PAR_WORD), 545}, ParInfo{tw(QXM_PAR_WORD, 49), word}
const ParInfo kHarmMaxInfo[] = {
    KIV_HEADER_ENTRIES(0),
    ParInfo{tw(QXM_PAR_TIMESTAMP), 54},
    ParInfo{tw(QXM_PAR_WORD), 545},
    ParInfo{tw(QXM_PAR_WORD), 129},
    KIV_HARMMAX_LINE(364),
    KIV_HARMMAX_LINE(364),
    KIV_HARMMAX_LINE(364),
    KIV_HARMMAX_LINE(365),
    KIV_HARMMAX_LINE(365),
    KIV_HARMMAX_LINE(365),
};
#undef KIV_HARMMAX_LINE
// Meters: header (the tariff mask), device counts HT and LT and their exponent, the tariff
// word, I/O counts HT and LT and their exponents, unit codes, twelve names, set and reset mask.
const ParInfo kMetersInfo[] = {
    KIV_HEADER_ENTRIES(2),
    ParInfo{tw(QXM_PAR_LONG, 6), 362},
    ParInfo{tw(QXM_PAR_LONG, 6), 362},
    ParInfo{tw(QXM_PAR_WORD), 362},
    ParInfo{tw(QXM_PAR_WORD), 113},
    ParInfo{tw(QXM_PAR_LONG, 12), 362},
    ParInfo{tw(QXM_PAR_LONG, 12), 362},
    ParInfo{tw(QXM_PAR_WORD, 12), 362},
    ParInfo{tw(QXM_PAR_WORD, 12), 517},
    ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63},
    ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63},
    ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63},
    ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63}, ParInfo{tw(QXM_PAR_STR, 20), 63},
    ParInfo{tw(QXM_PAR_LONG), 32},
    ParInfo{tw(QXM_PAR_LONG), 32},
};
// Mean values: header, per group last means, trends, maximum stamps, maxima, minimum stamps,
// minima; per group the quantity types, offsets and unit codes; the reset bits, the spare word.
#define KIV_MEAN_GROUP_ENTRIES                                                                     \
  ParInfo{tw(QXM_PAR_FLOAT, 12), 578}, ParInfo{tw(QXM_PAR_FLOAT, 12), 577},                        \
  ParInfo{tw(QXM_PAR_TIMESTAMP, 12), 575}, ParInfo{tw(QXM_PAR_FLOAT, 12), 575},                    \
  ParInfo{tw(QXM_PAR_TIMESTAMP, 12), 576}, ParInfo{tw(QXM_PAR_FLOAT, 12), 576}
#define KIV_MEAN_WORD_ENTRIES                                                                      \
  ParInfo{tw(QXM_PAR_WORD, 12), 545}, ParInfo{tw(QXM_PAR_WORD, 12), 10}, ParInfo{tw(QXM_PAR_WORD, 12), 635}
const ParInfo kMeanInfo[] = {
    KIV_HEADER_ENTRIES(0),
    KIV_MEAN_GROUP_ENTRIES,
    KIV_MEAN_GROUP_ENTRIES,
    KIV_MEAN_WORD_ENTRIES,
    KIV_MEAN_WORD_ENTRIES,
    ParInfo{tw(QXM_PAR_BYTE, 6), 268},
    ParInfo{tw(QXM_PAR_WORD), 113},
};
#undef KIV_MEAN_GROUP_ENTRIES
#undef KIV_MEAN_WORD_ENTRIES
// Logic: header, the state, alarm and acknowledge-state words, the acknowledge word, the alarm
// and acknowledge masks, 64 path texts, the simulated outputs, the spare word, the bus word.
constexpr auto kLogicInfo = [] {
  std::array<ParInfo, 79> a{{KIV_HEADER_ENTRIES(0),
                             ParInfo{tw(QXM_PAR_LONG), 631},
                             ParInfo{tw(QXM_PAR_LONG), 120},
                             ParInfo{tw(QXM_PAR_LONG), 406},
                             ParInfo{tw(QXM_PAR_LONG), 569},
                             ParInfo{tw(QXM_PAR_LONG), 120},
                             ParInfo{tw(QXM_PAR_LONG), 569}}};
  for (std::size_t n = 12; n < 76; ++n)
    a[n] = ParInfo{tw(QXM_PAR_STR, 20), 63};
  a[76] = ParInfo{tw(QXM_PAR_LONG), 53};
  a[77] = ParInfo{tw(QXM_PAR_WORD), 113};
  a[78] = ParInfo{tw(QXM_PAR_WORD), 521};
  return a;
}();
// Digital I/O: header (its byte alternative in use), input and output states, the mode word,
// the meter block, the unit codes, two reserved words.
const ParInfo kDigitalInfo[] = {
    KIV_HEADER_ENTRIES(1),
    ParInfo{tw(QXM_PAR_BYTE, 12), 584},
    ParInfo{tw(QXM_PAR_BYTE, 14), 585},
    ParInfo{tw(QXM_PAR_WORD), 113},
    ParInfo{tw(QXM_PAR_LONG, 12), 362},
    ParInfo{tw(QXM_PAR_LONG, 12), 362},
    ParInfo{tw(QXM_PAR_WORD, 12), 362},
    ParInfo{tw(QXM_PAR_WORD, 12), 32},
    ParInfo{tw(QXM_PAR_WORD), 113},
    ParInfo{tw(QXM_PAR_WORD), 113},
};
// Analog I/O: header (its byte alternative in use), quantity, signal and percent values, unit
// words.
const ParInfo kAnalogInfo[] = {
    KIV_HEADER_ENTRIES(1),
    ParInfo{tw(QXM_PAR_FLOAT, 8), 580},
    ParInfo{tw(QXM_PAR_FLOAT, 8), 581},
    ParInfo{tw(QXM_PAR_FLOAT, 8), 545},
    ParInfo{tw(QXM_PAR_WORD, 8), 635},
};
#undef KIV_HEADER_ENTRIES

// code, panel, slot, sample bytes, side bytes, header alternative, parameter info, count,
// timer, help. Rows of pages that have not landed carry no parameter info.
const KivPageDescriptor kPages[] = {
    {1,  "VMEAS",    9,  196,  0, 0, kMeasInfo,  static_cast<int>(std::size(kMeasInfo)),  2000, 1639},
    {2,  "VMINMAX",  11, 360,  0, 0, kMinMaxInfo, static_cast<int>(std::size(kMinMaxInfo)), 10000, 1685},
    {3,  "VHARM",    12, 696,  0, 0, kHarmInfo,  static_cast<int>(std::size(kHarmInfo)),  4000, 1686},
    {4,  "VHARMMAX", 16, 648,  0, 0, kHarmMaxInfo, static_cast<int>(std::size(kHarmMaxInfo)), 2000, 1686},
    {5,  "VMETERS",  17, 460,  0, 2, kMetersInfo, static_cast<int>(std::size(kMetersInfo)), 2000, 0},
    {6,  "VMEAN",    18, 744,  0, 0, kMeanInfo,  static_cast<int>(std::size(kMeanInfo)),  10000, 0},
    {7,  "VANALOG",  19, 128,  2, 1, kAnalogInfo, static_cast<int>(std::size(kAnalogInfo)), 2000, 0},
    {8,  "VDIGITAL", 20, 192,  2, 1, kDigitalInfo, static_cast<int>(std::size(kDigitalInfo)), 2000, 0},
    {9,  "VLOGIC",   21, 1328, 4, 0, kLogicInfo.data(), static_cast<int>(kLogicInfo.size()), 2000, 0},
    {12, "VFLOAT",   22, 544,  0, 0, kFloatInfo, static_cast<int>(std::size(kFloatInfo)), 3000, 1692},
};
// clang-format on

} // namespace

const KivPageDescriptor *visuPage(int code) {
  // By code at once: a page's tick asks for its descriptor a dozen times (its panel, whether
  // it is the active one), and walking the rows each time cost more than its whole title.
  static const auto byCode = [] {
    std::array<const KivPageDescriptor *, 13> at{};
    for (const KivPageDescriptor &p : kPages)
      at[static_cast<std::size_t>(p.code)] = &p;
    return at;
  }();
  return code >= 0 && static_cast<std::size_t>(code) < byCode.size() ? byCode[static_cast<std::size_t>(code)] : nullptr;
}

std::span<const KivPageDescriptor> visuPages() { return kPages; }

std::span<const ParInfo> vfloatParamInfo() { return kFloatInfo; }
std::span<const ParInfo> vmeasParamInfo() { return kMeasInfo; }
std::span<const ParInfo> vminmaxParamInfo() { return kMinMaxInfo; }
std::span<const ParInfo> vharmParamInfo() { return kHarmInfo; }
std::span<const ParInfo> vharmmaxParamInfo() { return kHarmMaxInfo; }
std::span<const ParInfo> vmetersParamInfo() { return kMetersInfo; }
std::span<const ParInfo> vmeanParamInfo() { return kMeanInfo; }
std::span<const ParInfo> vlogicParamInfo() { return kLogicInfo; }
std::span<const ParInfo> vdigitalParamInfo() { return kDigitalInfo; }
std::span<const ParInfo> vanalogParamInfo() { return kAnalogInfo; }

void visuNominalPrimary(const DeviceConfig &record, float *voltage, float *current) {
  const KivMeasBlock &m = record.p.meas;
  // Primary × (range end ÷ secondary): the primary value at the end of the measuring range.
  const float u = m.vtSecondary != 0.0f ? m.vtPrimary * (m.uRange / m.vtSecondary) : 0.0f;
  const float i = m.ctSecondary != 0.0f ? m.ctPrimary * (m.iRange / m.ctSecondary) : 0.0f;
  if (voltage)
    *voltage = u;
  if (current)
    *current = i;
}

void visuDeviceInfo(const DeviceConfig &record, char *sample, int page, std::uint32_t stamp) {
  if (!sample)
    return;
  std::memcpy(sample, &stamp, 4);
  const std::uint32_t system =
      static_cast<std::uint32_t>(record.p.meas.netForm) | static_cast<std::uint32_t>(record.p.meas.flags) << 8;
  std::memcpy(sample + 4, &system, 4);
  switch (page) {
  case 1:
  case 2:
  case 3:
  case 4:
  case 6: {
    float nominal[2] = {};
    visuNominalPrimary(record, &nominal[0], &nominal[1]);
    std::memcpy(sample + 8, nominal, 8);
    break;
  }
  case 5: {
    // The twelve I/O meters only: bits 12-15 stay clear whatever the record holds there.
    std::uint16_t mask = 0;
    for (int n = 0; n < kIoMeters; ++n)
      if (cmetersGetTariff(&record, n / 3, n % 3))
        mask = static_cast<std::uint16_t>(mask | 1u << n);
    std::memcpy(sample + 8, &mask, 2);
    break;
  }
  case 7:
  case 8:
    std::memcpy(sample + 8, record.p.ident.moduleType, 4);
    std::memcpy(sample + 12, &record.visu.simu.low, 2);
    break;
  default: break;
  }
}

} // namespace qxm::kiv
