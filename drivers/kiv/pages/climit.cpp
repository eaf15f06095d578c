// The limit page: the 64 limits of a Kiv device with their rule, register and buffer
// transfers, printout texts and the table of CLIMIT.
#include "qxm/kiv/pages/climit.h"
#include "checked_from.h"

#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/param_text.h"
#include "qxm/kiv/pages/canin.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/panels/panels.h"

#include <qxm/core/number_text.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/unit.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/visu/limit.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "qxm/ui/ui.h"

#include "field_word.h"
#include "shown_from.h"
#include "whole_block.h"

namespace qxm::kiv {
namespace fw = qxm::framework;

namespace {

constexpr int kAnalogInput = 16;

int page(const DeviceConfig &r) { return r.notebook.climit; }

// The bounds of one limit's thresholds under the rule.
void bounds(const DeviceConfig *r, int type, int offset, int *lower, int *upper) {
  *lower = -kLimitFullScale;
  *upper = kLimitFullScale;
  if (cmeasIsSysFreq(r, type, offset)) {
    *lower = 0;
    float fmin = 0.0f, fmax = 0.0f;
    cdefinfoGetFreqLimits(cdefinfoGetFreqRange(r), &fmin, &fmax);
    const float fnom = cmeasGetNennVal(r, type, offset);
    // Without a nominal frequency (a range code the device does not know and no frequency
    // word) the quotient has no value: the bound stays at 100 %.
    const double bound = kLimitFullScale * (static_cast<double>(fmax) / static_cast<double>(fnom));
    if (fnom > 0.0f && std::isfinite(bound))
      *upper = static_cast<int>(bound < 0.0 ? 0.0 : bound > 32767.0 ? 32767.0 : bound);
  } else if (cmeasHasPosRange(r, type, offset)) {
    *lower = 0;
  }
}

std::int16_t clamp(std::int16_t v, int lower, int upper) {
  return static_cast<std::int16_t>(v < lower ? lower : v > upper ? upper : v);
}

std::string unitText(int unitCode) {
  char text[fw::kUnitTextSize] = "";
  fw::unitString(unitCode, text);
  return text;
}

// A limit's quantity as the page's table names it: the long name of the quantity the device
// refers to.
std::string quantityName(const DeviceConfig *record, const KivMeasTypeView &v, int type, int offset) {
  int t = type, o = offset;
  cmeasConvertBaseOffsAddr(record, &t, &o);
  return cmeasGetTypeName(v, t, o, 1);
}

// What the table's cells hold, as this page last wrote them, and the panel's revision right
// after: a show writes a cell only when its text or number differs (the table has 256 cells,
// and the table's own test of an equal cell costs some 200 instructions a cell). Anything that
// set the table since (the user's edits, another page's code) moved the revision, and nothing
// is known then. Panel handles are never given out twice, so a page built again starts with
// nothing known.
struct KnownCells {
  std::string name[kLimits], unit[kLimits];
  double on[kLimits] = {}, off[kLimits] = {};
  bool nameKnown[kLimits] = {}, unitKnown[kLimits] = {}, onKnown[kLimits] = {}, offKnown[kLimits] = {};
  std::uint64_t revision = 0;
};
std::map<int, KnownCells> &knownCells() {
  static std::map<int, KnownCells> m;
  return m;
}

std::uint64_t revisionOf(int panel) {
  std::uint64_t r = 0;
  return GetPanelRevision(panel, &r) < 0 ? 0 : r;
}

// The cells of a page as far as they are known; tables of pages discarded since are let go now
// and then.
KnownCells &knownCellsOf(int panel) {
  std::map<int, KnownCells> &m = knownCells();
  if (m.size() >= 64 && !m.count(panel))
    for (auto it = m.begin(); it != m.end();)
      it = revisionOf(it->first) == 0 ? m.erase(it) : std::next(it);
  KnownCells &k = m[panel];
  if (k.revision == 0 || k.revision != revisionOf(panel))
    k = KnownCells{};
  return k;
}

void setText(int p, int column, int row, std::string &known, bool &isKnown, const std::string &text) {
  if (isKnown && known == text)
    return;
  isKnown = SetTableCellVal(p, CLIMIT_TABLE, MakePoint(column, row), text.c_str()) >= 0;
  if (isKnown)
    known = text;
}

// Bit for bit, as the table compares: a NaN is always written.
void setNumber(int p, int column, int row, double &known, bool &isKnown, double value) {
  if (isKnown && !std::isnan(value) && std::memcmp(&known, &value, sizeof value) == 0)
    return;
  isKnown = SetTableCellVal(p, CLIMIT_TABLE, MakePoint(column, row), value) >= 0;
  if (isKnown)
    known = value;
}

// A number cell the take reads; false when it cannot be read.
bool readNumber(int p, int column, int row, float *value) {
  double held = 0.0;
  if (GetTableCellVal(p, CLIMIT_TABLE, MakePoint(column, row), &held) < 0)
    return false;
  *value = static_cast<float>(held);
  return true;
}

} // namespace

namespace {
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
} // namespace

// ---- the block ----

void climitSetParsToBuffer(DeviceConfig *record, char *block) {
  wholeblock::toBuffer<&KivParams::limits>(record, block);
}

void climitGetParsFromBuffer(DeviceConfig *record, const char *block) {
  wholeblock::fromBuffer<&KivParams::limits>(record, block);
}

int climitReadData(DeviceConfig *record) {
  return wholeblock::read<&KivParams::limits, kLimitRegister, kLimits * 4>(record, climitCheckLimits);
}

int climitWriteData(DeviceConfig *record) {
  return wholeblock::write<&KivParams::limits, kLimitRegister, kLimits * 4>(record);
}

namespace {
void checkLimits(DeviceConfig *record) {
  KivLimitBlock &l = record->p.limits;
  const KivMeasTypeView v = meastypeView(*record);
  for (int i = 0; i < kLimits; ++i) {
    if (!cmeasValid(v, l.type[i], l.offset[i]))
      l.type[i] = l.offset[i] = 0;
    int lower = 0, upper = 0;
    bounds(record, l.type[i], l.offset[i], &lower, &upper);
    l.on[i] = clamp(l.on[i], lower, upper);
    l.off[i] = clamp(l.off[i], lower, upper);
  }
}
} // namespace

int climitCheckLimits(DeviceConfig *record) {
  if (!record)
    return 0;
  // Asked again and again of the record it already gave (a read's, the notebook's, the takes').
  // It reads the identification (module kinds, frequency range), the measurement settings, the
  // mean groups and the I/O slots (the quantity view, the nominal frequency) and the limits, and
  // writes the limits.
  static CheckedRecord checked{QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(meas), QXM_KIV_RECORD_PART(mean),
                               QXM_KIV_RECORD_PART(io), QXM_KIV_RECORD_PART(limits)};
  if (!checked.replay(*record)) {
    checked.start(*record);
    checkLimits(record);
    checked.done(*record);
  }
  return kLimits;
}

int climitValid(const DeviceConfig *record, int limit) {
  if (!record || limit >= kLimits)
    return 0;
  const KivLimitBlock &l = record->p.limits;
  if (limit < 0) {
    // Asked on every show of the logic page: the device's view is made once for the 64.
    const KivMeasTypeView v = meastypeView(*record);
    for (int k = 0; k < kLimits; ++k)
      if ((l.type[k] != 0 || l.offset[k] != 0) && cmeasValid(v, l.type[k], l.offset[k]))
        return 1;
    return 0;
  }
  if (l.type[limit] == 0 && l.offset[limit] == 0)
    return 0;
  return cmeasValid(meastypeView(*record), l.type[limit], l.offset[limit]);
}

// ---- values ----

namespace {

// How a limit's threshold word becomes the number the table shows: what depends on the limit's
// quantity alone, found once for all the words of that quantity.
struct LimitScale {
  int type, offset;
  int unitIndex; // the prefix the quantity is shown in
  int unitCode;  // with the prefix; 0 where not asked for
  float nominal; // the full-scale word's value (not used for an analog input)
};

LimitScale limitScale(DeviceConfig *record, const KivMeasTypeView *view, int type, int offset) {
  const int n = cmeasGetUnitIndex(record, type, offset);
  const int unit = view ? cmeasGetUnitCode(*view, type, offset) | measurement::cmeasGetUnitIndexVorsatz(n) : 0;
  return {type, offset, n, unit, type == kAnalogInput ? 0.0f : cmeasGetNennVal(record, type, offset)};
}

float shownValue(DeviceConfig *record, const LimitScale &s, float raw) {
  float phys = 0.0f;
  if (s.type == kAnalogInput) {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(s.type, s.offset, &slot, &channel);
    phys = caninIntegerToPhys(record, slot, channel, raw);
  } else {
    phys = raw / static_cast<float>(kLimitFullScale) * s.nominal;
  }
  return static_cast<float>(static_cast<double>(phys) / measurement::cmeasGetUnitIndexFactor(s.unitIndex));
}

} // namespace

float climitValueAndUnitCode(DeviceConfig *record, int type, int offset, float raw, int *unitCode) {
  const KivMeasTypeView view = meastypeView(*record);
  const LimitScale s = limitScale(record, unitCode ? &view : nullptr, type, offset);
  if (unitCode)
    *unitCode = s.unitCode;
  return shownValue(record, s, raw);
}

namespace {

// The threshold word of a number shown in the limit's quantity, by its scale.
std::int16_t thresholdOf(DeviceConfig *record, const LimitScale &s, float shown, std::int16_t word) {
  // A cell that holds no number keeps the threshold (it stored 0, a limit at zero).
  if (std::isnan(shown))
    return word;
  const float base = static_cast<float>(static_cast<double>(shown) * measurement::cmeasGetUnitIndexFactor(s.unitIndex));
  float raw = 0.0f;
  if (s.type == kAnalogInput) {
    int slot = 0, channel = 0;
    moduleBaseOfsToIndexChannel(s.type, s.offset, &slot, &channel);
    raw = caninPhysToInteger(record, slot, channel, base);
  } else if (s.nominal != 0.0f) {
    raw = kLimitFullScale * base / s.nominal + (base > 0.0f ? 0.5f : -0.5f);
  }
  return fieldWord(raw, word);
}

} // namespace

std::int16_t climitThresholdOf(DeviceConfig *record, int type, int offset, float shown, std::int16_t word) {
  return thresholdOf(record, limitScale(record, nullptr, type, offset), shown, word);
}

void climitGetValueStrings(DeviceConfig *record, const std::int16_t *values, int index, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (!record || !values || index >= kLimits)
    return;
  const KivLimitBlock &l = record->p.limits;
  for (int i = index < 0 ? 0 : index; i < (index < 0 ? kLimits : index + 1); ++i) {
    int unit = 0;
    const float shown = climitValueAndUnitCode(record, l.type[i], l.offset[i], values[i], &unit);
    char entry[64];
    // As the table's cell shows it (two places, rounded as the cell rounds, no sign on a zero).
    std::snprintf(entry, sizeof entry, "%7s  %s", core::shownNumberText(static_cast<double>(shown), 2).c_str(),
                  unitText(unit).c_str());
    if (!paramTextAppend(text, (index < 0 && i > 0 ? ", " : "") + std::string(entry)))
      return;
  }
}

int climitGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record || subIndex >= kLimits)
    return 0;
  KivLimitBlock &l = record->p.limits;
  switch (entry) {
  // The quantities' short names: one limit's, or all joined by ", ".
  case 1: cdevinfoGetBufferDescription(record, l.type, l.offset, subIndex, kLimits, text, kKivParamTextBytes); break;
  case 3: climitGetValueStrings(record, l.on, subIndex, text); break;
  case 4: climitGetValueStrings(record, l.off, subIndex, text); break;
  default: break;
  }
  return 0;
}

// ---- the page ----

void climitSetConfigToPanel(DeviceConfig *record) {
  if (!record)
    return;
  const int p = page(*record);
  if (p <= 0 || CLIMIT_TABLE <= 0)
    return;
  SetCtrlAttribute(p, CLIMIT_TABLE, ATTR_TABLE_FILL_OPTION, 0);
  if (shownPages().same(p, *record))
    return;
  const KivLimitBlock &l = record->p.limits;
  const KivMeasTypeView v = meastypeView(*record);
  // Most of the 64 limits share a few quantities and units: each name and unit text is
  // composed once a pass (a reference is used before the next one is made).
  struct Named {
    int type, offset;
    std::string text;
  };
  std::vector<Named> names;
  std::vector<std::pair<int, std::string>> units;
  const auto nameOf = [&](int type, int offset) -> const std::string & {
    for (const Named &n : names)
      if (n.type == type && n.offset == offset)
        return n.text;
    names.push_back({type, offset, quantityName(record, v, type, offset)});
    return names.back().text;
  };
  const auto unitOf = [&](int code) -> const std::string & {
    for (const auto &u : units)
      if (u.first == code)
        return u.second;
    units.emplace_back(code, unitText(code));
    return units.back().second;
  };
  // The scales the same way, for the limits' two words.
  std::vector<LimitScale> scales;
  const auto scaleOf = [&](int type, int offset) -> const LimitScale & {
    for (const LimitScale &s : scales)
      if (s.type == type && s.offset == offset)
        return s;
    scales.push_back(limitScale(record, &v, type, offset));
    return scales.back();
  };
  KnownCells &k = knownCellsOf(p);
  for (int i = 0; i < kLimits; ++i) {
    const int row = i + 1;
    const LimitScale &scale = scaleOf(l.type[i], l.offset[i]);
    const float on = shownValue(record, scale, l.on[i]);
    const float off = shownValue(record, scale, l.off[i]);
    setText(p, 1, row, k.name[i], k.nameKnown[i], nameOf(l.type[i], l.offset[i]));
    setNumber(p, 2, row, k.on[i], k.onKnown[i], static_cast<double>(on));
    setNumber(p, 3, row, k.off[i], k.offKnown[i], static_cast<double>(off));
    setText(p, 4, row, k.unit[i], k.unitKnown[i], unitOf(scale.unitCode));
  }
  k.revision = revisionOf(p);
  shownPages().note(p, *record);
}

int climitGetConfigFromPanel(DeviceConfig *record, int) {
  if (!record)
    return 0;
  const int p = page(*record);
  if (p <= 0 || CLIMIT_TABLE <= 0)
    return 0;
  KivLimitBlock &l = record->p.limits;
  // Most of the 64 limits share a few quantities: each scale is found once a take.
  std::vector<LimitScale> scales;
  const auto scaleOf = [&](int type, int offset) -> const LimitScale & {
    for (const LimitScale &s : scales)
      if (s.type == type && s.offset == offset)
        return s;
    scales.push_back(limitScale(record, nullptr, type, offset));
    return scales.back();
  };
  // A table that shows the record as it stands (nothing set on it since it was shown) gives
  // every threshold back as the record holds it: it is not read.
  if (!shownPages().same(p, *record))
    for (int i = 0; i < kLimits; ++i) {
      float on = 0.0f, off = 0.0f;
      const LimitScale &scale = scaleOf(l.type[i], l.offset[i]);
      // A cell that cannot be read leaves its threshold as it was.
      if (readNumber(p, 2, i + 1, &on))
        l.on[i] = thresholdOf(record, scale, on, l.on[i]);
      if (readNumber(p, 3, i + 1, &off))
        l.off[i] = thresholdOf(record, scale, off, l.off[i]);
    }
  climitCheckLimits(record);
  clogicCheckLimits(record);
  clogicSetConfigToPanel(record);
  return 0;
}

void climitUpdateLanguage(DeviceConfig *record) {
  if (!record)
    return;
  // The names' character set follows the language alone: it is set with the language, not
  // with every value shown.
  shownPages().forget(page(*record));
  if (const int p = page(*record); p > 0 && CLIMIT_TABLE > 0)
    for (int row = 1; row <= kLimits; ++row)
      fw::cviSetTableCellCharacterSet(p, CLIMIT_TABLE, 1, row);
  if (!visu::climitTableLanguage(page(*record), CLIMIT_TABLE))
    return;
  climitInitMenu(record);
  climitSetConfigToPanel(record);
}

int climitHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0 || control != CLIMIT_TABLE)
    return 0;
  return fw::HelpEvent(event, eventData1, eventData2, kLimitHelp);
}

} // namespace qxm::kiv
