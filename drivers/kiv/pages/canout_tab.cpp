// The characteristic of an analog-output channel: both directions with the square law, the
// conversions between counts and page values, the point-order rules, the default curve and
// output range, the limitation range and the printout texts.
#include "qxm/kiv/pages/canout_tab.h"

#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/frame.h"

#include <qxm/core/number_text.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/io/analog.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "field_word.h"
#include "slot_page.h"

namespace qxm::kiv {

namespace io = qxm::io;
namespace fw = qxm::framework;

namespace {

using slotpage::validSlot;
bool validChannel(int channel) { return channel == 0 || channel == 1; }

std::uint8_t moduleByte(const DeviceConfig *r, int slot) { return r->p.ident.moduleType[slot]; }
float hwRange(const DeviceConfig *r, int slot) { return devinfo::cdevinfoGetHwNennRange(moduleByte(r, slot)); }

using slotpage::page;

// k rounded half away from zero and held to the 16-bit range (not truncated); a not-a-number
// value stays one (a field that holds no number: the caller keeps the record's word).
float roundedCounts(float k) {
  if (std::isnan(k))
    return k;
  k = k > 0.0f ? k + 0.5f : k - 0.5f;
  return std::clamp(k, -32768.0f, 32767.0f);
}

// 16384 x value / nominal as counts: a nominal value of 0 saturates by the value's sign.
float countsOf(float value, float nominal) {
  if (std::isnan(value))
    return value;
  if (nominal == 0.0f || std::isnan(nominal))
    return value > 0.0f ? 32767.0f : value < 0.0f ? -32768.0f : 0.0f;
  return roundedCounts(16384.0f * (value / nominal));
}

std::int16_t clamp16(int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); }

} // namespace

KivAnOutChannel canoutChannel(const DeviceConfig *record, int slot, int channel) {
  return slotpage::channelOf<KivAnOutChannel>(record, slot, channel, 2);
}

void canoutStoreChannel(DeviceConfig *record, int slot, int channel, const KivAnOutChannel &c) {
  slotpage::storeChannel(record, slot, channel, 2, c);
}

float canoutCalcTab(const KivAnOutChannel &c, int value) {
  const float v = static_cast<float>(value);
  const bool inverse = c.flags & kAnoutInverse;
  const bool upper = inverse ? value < c.x[1] : value > c.x[1];
  const int s = upper ? 1 : 0;
  const float dx = static_cast<float>(c.x[s + 1] - c.x[s]), dy = static_cast<float>(c.y[s + 1] - c.y[s]);
  if (dx == 0.0f)
    return v;
  float t = (v - c.x[s]) / dx * dy + c.y[s];
  if (c.flags & kAnoutSquare)
    t = io::canoutGetScaledSquare(t, c.y[0], c.y[2]);
  return t;
}

float canoutCalcInvTab(const KivAnOutChannel &c, int value) {
  float w = static_cast<float>(value);
  if (c.flags & kAnoutSquare)
    w = io::canoutGetScaledSquareRoot(w, c.y[0], c.y[2]);
  const int s = w > c.y[1] ? 1 : 0;
  const float dy = static_cast<float>(c.y[s + 1] - c.y[s]);
  if (dy <= 0.0f)
    return w;
  return (w - c.y[s]) / dy * static_cast<float>(c.x[s + 1] - c.x[s]) + c.x[s];
}

std::uint16_t canoutGetNennValue(DeviceConfig *record, int slot, int valueControl, int quantityControl,
                                 std::int16_t word) {
  if (!record || !validSlot(slot))
    return 0;
  const int panel = page(record, slot);
  int q = 0;
  GetCtrlVal(panel, quantityControl, &q);
  const int type = q / 1000, offset = q % 1000;
  float value = 0.0f;
  GetCtrlVal(panel, valueControl, &value);
  const float nominal = cmeasGetNennVal(record, type, offset);
  value = cmeasGetScaledVal(record, value, type, offset);
  // A quantity without a nominal value: 0 stays 0 (no 0 / 0), the others saturate.
  return static_cast<std::uint16_t>(fieldWord(countsOf(value, nominal), word));
}

float canoutCalcFloatValue(const DeviceConfig *record, int slot, int counts, int channel, int *unitCode) {
  const KivAnOutChannel c = canoutChannel(record, slot, channel);
  const float nominal = cmeasGetNennVal(record, c.measType, c.measOffset);
  const float m = cmeasSetScaledVal(record, static_cast<float>(counts), c.measType, c.measOffset, unitCode);
  return m / 16384.0f * nominal;
}

float canoutGetIntValue(const DeviceConfig *record, int slot, int control) {
  if (!record || !validSlot(slot))
    return 0.0f;
  float value = 0.0f;
  GetCtrlVal(page(record, slot), control, &value);
  return countsOf(value, hwRange(record, slot));
}

float canoutCalcIntValue(const DeviceConfig *record, int slot, int counts) {
  if (!record || !validSlot(slot))
    return 0.0f;
  return static_cast<float>(counts) / 16384.0f * hwRange(record, slot);
}

void canoutSetIntValue(const DeviceConfig *record, int slot, int control, int counts) {
  if (!record || !validSlot(slot))
    return;
  SetCtrlVal(page(record, slot), control, canoutCalcIntValue(record, slot, counts));
}

void LinearOut(KivAnOutChannel &c) {
  const int mx = (c.x[0] + c.x[2]) / 2, my = (c.y[0] + c.y[2]) / 2;
  if (c.flags & (kAnoutLinear | kAnoutSquare)) {
    c.x[1] = static_cast<std::int16_t>(mx);
    c.y[1] = static_cast<std::int16_t>(my);
  } else if (c.x[1] == mx && c.y[1] == my) {
    c.flags |= kAnoutLinear;
  }
}

void InverseOut(KivAnOutChannel &c) {
  const bool inverse = c.flags & kAnoutInverse;
  if ((inverse && c.x[0] > c.x[2]) || (!inverse && c.x[0] < c.x[2]))
    return;
  // Points taken from the page may lie anywhere in 16 bits: the mirror image is held there.
  c.x[1] = clamp16(c.x[0] + c.x[2] - c.x[1]);
  std::swap(c.x[0], c.x[2]);
}

void SetDefaultCurve(DeviceConfig *record, int slot, int channel) {
  if (!record || !validSlot(slot) || !validChannel(channel))
    return;
  KivAnOutChannel c = canoutChannel(record, slot, channel);
  int lo = -16384, hi = 16384;
  if (cmeasIsSysFreq(record, c.measType, c.measOffset)) {
    lo = 0;
    hi = 65 * 16384 / 50; // 65 Hz against a nominal 50 Hz
  } else if (cmeasHasPosRange(record, c.measType, c.measOffset)) {
    lo = 0;
  }
  c.x[0] = static_cast<std::int16_t>(lo);
  c.x[2] = static_cast<std::int16_t>(hi);
  c.x[1] = static_cast<std::int16_t>((lo + hi) / 2);
  c.flags = kAnoutLinear;
  if (devinfo::cdevinfoIsHwBipolar(moduleByte(record, slot)))
    c.y[0] = -16384, c.y[1] = 0, c.y[2] = 16384;
  else
    c.y[0] = 0, c.y[1] = 8192, c.y[2] = 16384;
  canoutStoreChannel(record, slot, channel, c);
}

int canoutSetDefaultOutRange(DeviceConfig *record, int slot) {
  if (!record || !validSlot(slot) || (moduleByte(record, slot) & 7) != KIV_MOD_ANOUT)
    return 0;
  const int low = devinfo::cdevinfoIsHwBipolar(moduleByte(record, slot)) ? -16384 : 0;
  for (int ch = 0; ch < 2; ++ch) {
    KivAnOutChannel c = canoutChannel(record, slot, ch);
    c.y[0] = static_cast<std::int16_t>(low);
    c.y[1] = static_cast<std::int16_t>((low + 16384) / 2);
    c.y[2] = 16384;
    canoutStoreChannel(record, slot, ch, c);
  }
  return 0;
}

int MinMaxValue(int value, int flags, int upper, int reversed) {
  const float v = static_cast<float>(value);
  if (upper) {
    const float n = static_cast<float>((flags >> 12) & 0xF);
    return static_cast<int>(reversed ? v - kAnoutLimitStep * n - 0.5f : v + kAnoutLimitStep * n + 0.5f);
  }
  const float n = static_cast<float>((flags >> 8) & 0xF);
  return static_cast<int>(reversed ? v + kAnoutLimitStep * n : v - kAnoutLimitStep * n);
}

char *canoutGetCurve(const KivAnOutChannel &c, char *text) {
  int word = 0;
  if (c.flags & kAnoutLinear)
    word = 424;
  else if (c.flags & kAnoutInverse)
    word = 380;
  else if (c.flags & kAnoutSquare)
    word = 427;
  char name[fw::kLanguageTextSize] = "";
  if (word == 0 || !fw::cviGetLanguageString(word, name, -1, 0))
    name[0] = '\0';
  // The steps as stored, 5 % each: more than 4 too, as the page shows them.
  const int low = anoutLowSteps(c), high = anoutHighSteps(c);
  std::snprintf(text, kAnalogTextSize, low ? "%s%s-%d%% ... %d%%" : "%s%s%d%% ... %d%%", name, name[0] ? ", " : "",
                5 * low, 5 * high);
  return text;
}

// The ends of the limitation range as the page's two slides show them: the slides' items are
// the outer output values moved by whole steps of 5 % of the hardware range, summed step by
// step and written with one decimal, as the page fills them; a lower end the lower slide does
// not offer (below a unipolar output's zero) is shown as the page adds it.
void canoutGetLimitation(const DeviceConfig *record, int slot, int channel, char *text) {
  text[0] = '\0';
  if (!record || !validSlot(slot) || !validChannel(channel))
    return;
  const KivAnOutChannel c = canoutChannel(record, slot, channel);
  const float range = hwRange(record, slot);
  const float outlo = devinfo::cdevinfoIsHwBipolar(moduleByte(record, slot)) ? -range : 0.0f;
  const float y0 = canoutCalcIntValue(record, slot, c.y[0]), y2 = canoutCalcIntValue(record, slot, c.y[2]);
  const float step = 0.05f * range;
  const int lowSteps = anoutLowSteps(c), highSteps = anoutHighSteps(c);
  float lower = y0 - static_cast<float>(lowSteps) * 0.05f * range;
  if (lowSteps <= kAnoutMaxLimitSteps) {
    float lo = y0 - 4.0f * step;
    for (int i = 0; i < kAnoutMaxLimitSteps - lowSteps; ++i)
      lo += step;
    if (lo >= outlo || outlo < 0.0f)
      lower = lo;
  }
  float upper = y2;
  if (highSteps <= kAnoutMaxLimitSteps)
    for (int i = 0; i < highSteps; ++i)
      upper += step;
  else
    upper = y2 + static_cast<float>(highSteps) * step;
  const std::string unit = visuUnitText(cdevinfoGetUnitCode(record, slot));
  std::snprintf(text, kAnalogTextSize, "%3.1f %s ... %3.1f %s", static_cast<double>(lower), unit.c_str(),
                static_cast<double>(upper), unit.c_str());
}

namespace {
// The places the channel page's point fields show.
constexpr int kPointDecimals = 2;
} // namespace

void canoutGetXvalue(const DeviceConfig *record, int slot, int channel, int point, char *text) {
  text[0] = '\0';
  if (point < 0 || point > 2 || !validSlot(slot))
    return;
  int unit = 1;
  const float v = canoutCalcFloatValue(record, slot, canoutChannel(record, slot, channel).x[point], channel, &unit);
  // As the point's field shows it.
  std::snprintf(text, kAnalogTextSize, "%s %s", core::shownNumberText(static_cast<double>(v), kPointDecimals).c_str(),
                visuUnitText(unit).c_str());
}

void canoutGetYvalue(const DeviceConfig *record, int slot, int channel, int point, char *text) {
  text[0] = '\0';
  if (point < 0 || point > 2 || !validSlot(slot))
    return;
  const float v = canoutCalcIntValue(record, slot, canoutChannel(record, slot, channel).y[point]);
  std::snprintf(text, kAnalogTextSize, "%s %s", core::shownNumberText(static_cast<double>(v), kPointDecimals).c_str(),
                visuUnitText(cdevinfoGetUnitCode(record, slot)).c_str());
}

} // namespace qxm::kiv
