// The meter block of a Sorn record: defaults, the check, the two buffer rows, registers
// 5000-5047 and 250-281, the rollover duration, the printout texts, the tariff inputs and the
// older per-kind exponents.
#include "qxm/sorn/pages/cmeters.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"

#include <qxm/drivercore/ring.h>
#include <qxm/devinfo/devinfo.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

namespace qxm::sorn {

namespace {
constexpr std::size_t kTypesAndAttrs = offsetof(SornMetersPars, meterExp);
static_assert(kTypesAndAttrs == 2 * kMetersRegisters && sizeof(SornMetersPars::meterExp) == 2 * kMeterExpRegisters);
// A text of all 32 meters fits here; the printout's and the tree's buffers hold more.
constexpr std::size_t kJoinedText = 400;
} // namespace

void cmetersSetDefaultValue(DeviceConfig &r) { r.p.meters = {}; }

void cmetersCheckLimits(DeviceConfig &r, std::uint32_t kept) {
  drivercore::pageTrace("cmetersCheckLimits");
  const MeasTypeView v = meastypeView(r);
  SornMetersPars &m = r.p.meters;
  for (int i = 0; i < kMeterCount; ++i)
    if (!(kept >> i & 1u) && !meastypeIsValid(v, m.meterType[i]))
      m.meterType[i] = 0;
  for (int i = 0; i < kMeterCount; ++i)
    if (m.meterType[i] == 0)
      m.meterAttr[i] = 0;
}

int cmetersGetNumValues(const DeviceConfig &r) {
  for (int i = 0; i < kMeterCount; ++i)
    if (r.p.meters.meterType[i] == 0)
      return i;
  return kMeterCount;
}

// ---- buffer rows and registers ----
void cmetersSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, &r.p.meters, kTypesAndAttrs);
}
void cmetersGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (image)
    std::memcpy(&r.p.meters, image, kTypesAndAttrs);
}
// The exponents as 16-bit two's complement (-3 is 65533).
void cmetersSetExponentsToBuffer(const DeviceConfig &r, std::uint8_t *image) {
  if (image)
    std::memcpy(image, r.p.meters.meterExp, sizeof r.p.meters.meterExp);
}
void cmetersGetExponentsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (image)
    std::memcpy(r.p.meters.meterExp, image, sizeof r.p.meters.meterExp);
}

int cmetersReadData(DeviceConfig &r) {
  if (!cdevinfoHasMeters(r))
    return 0;
  // Both blocks first: new types with the old exponents would scale every count wrongly.
  const int address = utilsGetDevAddr(r);
  std::uint8_t image[sizeof(SornMetersPars)];
  int rc = configReadImage(address, kMetersRegister, kMetersRegisters, image);
  if (rc < 0)
    return rc;
  rc = configReadImage(address, kMeterExpRegister, kMeterExpRegisters, image + kTypesAndAttrs);
  if (rc < 0)
    return rc;
  cmetersGetParsFromBuffer(r, image);
  cmetersGetExponentsFromBuffer(r, image + kTypesAndAttrs);
  return rc;
}

int cmetersWriteData(DeviceConfig &r) {
  if (!cdevinfoHasMeters(r))
    return 0;
  const int address = utilsGetDevAddr(r);
  std::uint8_t image[sizeof(SornMetersPars)];
  cmetersSetParsToBuffer(r, image);
  cmetersSetExponentsToBuffer(r, image + kTypesAndAttrs);
  const int rc = configWriteImage(address, kMetersRegister, kMetersRegisters, image);
  if (rc < 0)
    return rc;
  return configWriteImage(address, kMeterExpRegister, kMeterExpRegisters, image + kTypesAndAttrs);
}

// ---- values and texts ----
double cmetersCalcDuration(const DeviceConfig &r, int meter) {
  if (meter < 0 || meter >= kMeterCount)
    return 0.0;
  const double nominal = meastypeGetNennVal(meastypeView(r), r.p.meters.meterType[meter], 0);
  const double stepsPerUnit = std::exp(-r.p.meters.meterExp[meter] * std::numbers::ln10);
  return (1e9 - 1) / (stepsPerUnit * nominal / 3600.0);
}

int cmetersGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  const SornMetersPars &m = r.p.meters;
  if (index == 1) {
    const MeasTypeView v = meastypeView(r);
    devinfo::cdevinfoGetBufferDescription(m.meterType, subIndex, kMeterCount, S, kJoinedText,
                                          [&v](int code, std::string &s) { return meastypeGetTypeStr(v, code, s); });
  } else if (index == 2) {
    // Only meters 0-31 have an attribute byte: a negative index joins all of them.
    if (subIndex >= kMeterCount)
      return 0;
    for (int i = subIndex < 0 ? 0 : subIndex; i < (subIndex < 0 ? kMeterCount : subIndex + 1); ++i) {
      char one[256] = "";
      cmetersGetAttributeString(m.meterAttr, i, one, sizeof one);
      const std::size_t used = std::strlen(S);
      std::snprintf(S + used, kJoinedText - used, "%s%s", i > 0 && subIndex < 0 ? ", " : "", one);
    }
  }
  return 0;
}

int cmetersGetExpParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  if (subIndex >= kMeterCount)
    return 0;
  // The row's heading carries no value of its own: it gives a meter's tariff as the meters
  // page's ring names it, which the meters' row does not print (its attribute text is the
  // direction alone).
  if (index == 0) {
    if (subIndex >= 0 && r.p.meters.meterType[subIndex] != 0)
      std::snprintf(S, kJoinedText, "%s", cmetersTariffText(r.p.meters.meterAttr[subIndex] & 0x0F).c_str());
    return 0;
  }
  if (index != 1)
    return 0;
  // One meter's exponent as its ring on the meters page names it; all 32 at once by their
  // numbers, since 32 ring texts would not fit one parameter text.
  std::string text;
  if (subIndex >= 0)
    text = cmetersExponentText(r, r.p.meters.meterType[subIndex], r.p.meters.meterExp[subIndex]);
  else
    for (int i = 0; i < kMeterCount; ++i)
      text += (i ? ", " : "") + std::to_string(r.p.meters.meterExp[i]);
  std::snprintf(S, kJoinedText, "%s", text.c_str());
  return 0;
}

std::uint16_t cmetersGetTariffMask(const DeviceConfig &r) {
  std::uint16_t mask = 0;
  for (int p = 0; p <= 10; ++p)
    if (p < kIoPositions && cdevinfoGetModuleType(r, p) == devinfo::kIoDigitalIn && (r.p.io[p].digital.flags & 0x08))
      mask = static_cast<std::uint16_t>(mask | 1u << p);
  return mask;
}

// ---- the per-kind exponents ----
namespace {
constexpr int kModuleOfKind[8] = {1, 2, 5, 6, 7, 8, 9, 10};
} // namespace

int cmetersGetMeterTypeFromModuleIndex(int module) {
  for (int kind = 0; kind < 8; ++kind)
    if (kModuleOfKind[kind] == module)
      return kind;
  return -1;
}

int cmetersGetModuleIndexFromMeterType(int kind) { return kind >= 0 && kind < 8 ? kModuleOfKind[kind] : -1; }

void cmetersSetExponentOld(DeviceConfig &r, int module, int exponent) {
  const int kind = cmetersGetMeterTypeFromModuleIndex(module);
  if (kind >= 0)
    r.p.meters.meterExp[kind] = static_cast<std::int16_t>(exponent);
}

int cmetersGetExponentOld(const DeviceConfig &r, int module) {
  const int kind = cmetersGetMeterTypeFromModuleIndex(module);
  return kind >= 0 ? r.p.meters.meterExp[kind] : 0;
}

} // namespace qxm::sorn
