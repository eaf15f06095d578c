// The Sorn measurement-type catalogue: the rules over the tables of meastype_tables.cpp.
#include "qxm/sorn/core/meastype.h"

#include "meastype_tables.h"
#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/record.h"

#include <qxm/core/words.h>
#include <qxm/framework/unit.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meastype.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {

constexpr float kSqrt3 = 1.7320508f;
constexpr int kGroupNone = 0, kGroupBasic = 1, kGroupIoMeter = 8, kGroupIoMeterNoTariff = 9, kGroupEnergy = 12,
              kGroupMean = 14, kGroupTime = 22, kGroupStamp = 250;
// Mean codes form four blocks of kMeanReach, so indices 1, 13, 25 and 37 all use list entry 1. The
// block limits 12, 24 and 36 in meastypeGetMeasTypeName follow from these two numbers.
constexpr int kMeanCodes = 48;
constexpr int kMeanReach = 12;
constexpr int kDigitalInput = 3;

int groupOf(int code) {
  int g = 0, i = 0;
  measurement::meastypeGetBaseOffsAddr(code, &g, &i);
  return g;
}
int indexOf(int code) {
  int g = 0, i = 0;
  measurement::meastypeGetBaseOffsAddr(code, &g, &i);
  return i;
}
// Group 1 with index 14 gives 0x010E. An index above 255 would spill into the group.
int makeCode(int group, int index) { return (group << 8) | index; }

bool contains(const std::vector<int> &v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Word 0 gives an empty text, which lets the two-word rows of kEnergy share one fill call with the
// three-word rows.
std::string word(int w) { return w > 0 ? measurement::meastypeLanguageText(w) : std::string(); }

// Group-12 energy meters to their power quantity.
int energyBase(int code) {
  // 0x0C05 (P1OUT) becomes 0x010E (P1). An index past the table leaves the code in group 12, which
  // meastypeIsValid then rejects.
  const int g = groupOf(code), i = indexOf(code);
  if (g == kGroupEnergy && i < mt::kEnergyCount)
    return makeCode(kGroupBasic, mt::kEnergy[i].basic);
  return code;
}

// The range end scales the secondary maximum by the transformer ratio: uPrim 20000, uSec 100 and
// uSecMax 120 give 24000, while the rated value is plain uPrim.
float voltage(const MeasTypeView &v, int rangeEnd) { return rangeEnd ? v.uSecMax * (v.uPrim / v.uSec) : v.uPrim; }
float current(const MeasTypeView &v, int rangeEnd) { return rangeEnd ? v.iSecMax * (v.iPrim / v.iSec) : v.iPrim; }

float frequency(const MeasTypeView &v, int rangeEnd) {
  // A range code outside kFrequency falls back to the rated frequency for both ends; code 2 gives
  // 75 rated and 140 at the range end.
  if (v.freqRange < 0 || v.freqRange > 6)
    return v.ratedFreq;
  return mt::kFrequency[v.freqRange][rangeEnd ? 1 : 0];
}

float angle(const MeasTypeView &v, int rangeEnd) {
  static const int kForms120[] = {1, 2, 3, 4, 17, 19, 20, 33, 49};
  const bool listed = std::find(std::begin(kForms120), std::end(kForms120), v.netzform) != std::end(kForms120);
  // Only the rated value depends on the network form; the range end is 180 for every form.
  return !rangeEnd && listed ? 120.0f : 180.0f;
}

const mt::NominalRow *nominalRow(int netzform) {
  for (int r = 0; r < mt::kNominalRows; ++r)
    if (contains(mt::kNominal[r].netzforms, netzform))
      return &mt::kNominal[r];
  return nullptr;
}

const MeasTypeView::Digital *ioMeter(const MeasTypeView &v, int index, int *position) {
  // With no matching input p is 6, not an error, so moduleKind and digital need at least seven
  // positions, and position 6 is checked like the others.
  const int p = meastypeGetIoModuleIndex(v, index);
  if (position)
    *position = p;
  return v.moduleKind[p] == kDigitalInput ? &v.digital[p] : nullptr;
}

} // namespace

// The view is a copy of the record's settings: later changes to the record don't show in it, and a
// new view has to be built to see them.
MeasTypeView meastypeView(const DeviceConfig &r) {
  MeasTypeView v;
  v.netzform = r.p.meas.netzform;
  v.ratedFreq = r.p.meas.ratedFreq;
  v.uPrim = r.p.meas.uPrim;
  v.uSec = r.p.meas.uSec;
  v.iPrim = r.p.meas.iPrim;
  v.iSec = r.p.meas.iSec;
  v.uSecMax = r.p.meas.uSecMax;
  v.iSecMax = r.p.meas.iSecMax;
  v.firmware = r.p.hw.versionMu;
  v.freqRange = cdevinfoGetFreqRange(r);
  for (int p = 0; p < kViewPositions; ++p) {
    v.moduleKind[p] = cdevinfoGetModuleType(r, p);
    v.digital[p] = {r.p.io[p].digital.unitCode, r.p.io[p].digital.pulseValue, r.p.io[p].digital.time};
  }
  std::copy(std::begin(r.p.mean.meanType), std::end(r.p.mean.meanType), v.meanList);
  return v;
}

// ---- mapping and validity ----
int measGetMeanBaseType(const std::uint16_t *, int entry) {
  // An entry that is itself a mean-value code stays what it is (and so is invalid): the
  // mapping never refers to the list again.
  if (groupOf(entry) == kGroupMean)
    return entry;
  // An energy meter in the list stands for its power quantity here; other entries come back
  // unchanged.
  return energyBase(entry);
}

// Reduces a code to the one that decides its validity, unit and nominal value. Mean code 0x0E0D
// has index 13, so it reads list entry 1; if that holds 0x0C04 (POUT), the result is 0x010D (P).
// Without a list, or from index 48 on, the mean code comes back unchanged, and callers take a
// result still in group 14 as unmappable.
int meastypeGetBasicMeasType(const std::uint16_t *list, int code) {
  const int g = groupOf(code), i = indexOf(code);
  if (g == kGroupEnergy)
    return energyBase(code);
  if (g == kGroupMean && i < kMeanCodes && list)
    return measGetMeanBaseType(list, list[i % kMeanReach]);
  return code;
}

int meastypeBaseValueIsValid(int netzform, int index, core::VersionWord firmware) {
  return mt::measuredIn(netzform, index, core::versionCmp(firmware, kVersionMeasIms) >= 0) ? 1 : 0;
}

int meastypeIsValid(const MeasTypeView &v, int code) {
  // Judging the mapped code makes an energy meter or mean value as valid as its quantity: 0x0C01
  // (P1IN) maps to index 14, which form 4 measures and form 1 doesn't. A mean code whose list
  // entry is 0 counts as valid, since it maps to group 0.
  const int basic = meastypeGetBasicMeasType(v.meanList, code);
  switch (groupOf(basic)) {
  case kGroupNone: return 1;
  case kGroupBasic: return meastypeBaseValueIsValid(v.netzform, indexOf(basic), v.firmware);
  case kGroupIoMeter:
  case kGroupTime:
  case kGroupStamp: return 1;
  default: return 0;
  }
}

int meastypeGetIoModuleIndex(const MeasTypeView &v, int index) {
  // A digital input names its meter by a full group-8 code in unitCode, so index 3 looks for
  // 0x0803. The first of the six positions that matches wins, and 6 means none.
  const int wanted = 0x0800 + (index & 0xFF);
  for (int p = 0; p < 6; ++p)
    if (v.digital[p].unitCode == wanted)
      return p;
  return 6;
}

// ---- nominal values ----
float meastypeGetBaseNennVal(const MeasTypeView &v, int index, int rangeEnd) {
  const mt::NominalRow *row = nominalRow(v.netzform);
  if (!row)
    return 0.0f;
  const float U = voltage(v, rangeEnd), I = current(v, rangeEnd), P = U * I;
  // The first rule naming the index decides. An index without a rule, like an unknown network
  // form, gives 0.
  for (const mt::NominalRule &rule : row->rules) {
    if (!contains(rule.indices, index))
      continue;
    switch (rule.rule) {
    case mt::Nominal::U: return U;
    case mt::Nominal::UDivSqrt3: return U / kSqrt3;
    case mt::Nominal::UDiv2: return U / 2.0f;
    case mt::Nominal::I: return I;
    case mt::Nominal::P: return P;
    case mt::Nominal::PMulSqrt3: return P * kSqrt3;
    case mt::Nominal::PDivSqrt3: return P / kSqrt3;
    case mt::Nominal::PDiv2: return P / 2.0f;
    case mt::Nominal::F: return frequency(v, rangeEnd);
    case mt::Nominal::One: return 1.0f;
    case mt::Nominal::A: return angle(v, rangeEnd);
    }
  }
  return 0.0f;
}

double meastypeGetExtMetersNennVal(const MeasTypeView &v, int index) {
  const MeasTypeView::Digital *d = ioMeter(v, index, nullptr);
  if (!d || d->last == 0)
    return 0.0; // no digital input, or a divisor of 0 (the default input block)
  return 1000.0 * d->pulseValue * static_cast<double>(fw::unitGetFactor(d->unitCode)) *
         static_cast<double>(fw::unitGetEnergyFactor(d->unitCode)) / d->last;
}

float meastypeGetNennVal(const MeasTypeView &v, int code, int rangeEnd) {
  const int basic = meastypeGetBasicMeasType(v.meanList, code);
  const int g = groupOf(basic);
  // Only this branch uses rangeEnd; a meter's nominal value is the same for both ends.
  if (g == kGroupBasic)
    return meastypeGetBaseNennVal(v, indexOf(basic), rangeEnd);
  if (g == kGroupIoMeter || g == kGroupMean)
    return static_cast<float>(meastypeGetExtMetersNennVal(v, indexOf(basic)));
  return 0.0f;
}

void meastypeGetBasicNennRange(const MeasTypeView &v, int index, float *min, float *max, int rangeEnd) {
  const float n = meastypeGetBaseNennVal(v, index, rangeEnd);
  float lo = 0.0f, hi = n;
  // A symmetric quantity mirrors the nominal value, so a power factor runs from -1 to 1. For the
  // frequency both limits are replaced by those of the range code, and rangeEnd no longer matters.
  if (index >= 0 && index < mt::kBasicCount) {
    if (mt::kBasic[index].range == mt::Range::Symmetric)
      lo = -n;
    else if (mt::kBasic[index].range == mt::Range::Frequency)
      cdevinfoGetFreqLimits(v.freqRange, &lo, &hi);
  }
  if (min)
    *min = lo;
  if (max)
    *max = hi;
}

void meastypeGetNennRange(const MeasTypeView &v, int code, float *min, float *max, int rangeEnd) {
  // These defaults hold for meters and other groups outside group 1. They have to be written
  // first, because the call below overwrites them for basic quantities.
  if (min)
    *min = 0.0f;
  if (max)
    *max = meastypeGetNennVal(v, code, rangeEnd);
  const int basic = meastypeGetBasicMeasType(v.meanList, code);
  if (groupOf(basic) == kGroupBasic)
    meastypeGetBasicNennRange(v, indexOf(basic), min, max, rangeEnd);
}

// Voltages (0 to 2) and currents (3 to 5) are taken at the range end, not at the rated value.
// Forms 4 and 20 divide the voltage by the square root of 3, so 400 becomes 231.
float meastypeGetSymmetrieNennVal(const MeasTypeView &v, int index) {
  if (index >= 0 && index <= 2) {
    const float u = voltage(v, 1);
    return v.netzform == 4 || v.netzform == 20 ? u / kSqrt3 : u;
  }
  if (index >= 3 && index <= 5)
    return current(v, 1);
  return index >= 6 && index <= 20 ? 100.0f : 0.0f;
}

float meastypeGetSymmetrieMaxNennVal(const MeasTypeView &, int index) {
  return index >= 0 && index <= 14 ? 100.0f : 0.0f;
}

float meastypeGetGrundwelleNennVal(const MeasTypeView &v, int index, int rangeEnd) {
  // Indices 0 and 4 borrow the nominal value of Q (17), 1 to 3 and 5 to 7 that of Q1 (18). A form
  // without a rule for 18, such as 1, gives 0 there.
  if (index == 0 || index == 4)
    return meastypeGetBaseNennVal(v, 17, rangeEnd);
  if ((index >= 1 && index <= 3) || (index >= 5 && index <= 7))
    return meastypeGetBaseNennVal(v, 18, rangeEnd);
  if (index >= 8 && index <= 11)
    return 1.0f;
  return index >= 12 && index <= 15 ? 10.0f : 0.0f;
}

// ---- units ----
int meastypeGetBasicUnitCode(int index) {
  return index >= 0 && index < mt::kBasicCount ? mt::kBasic[index].unitCode : 1;
}

int meastypeGetUnitCode(const MeasTypeView &v, int code) {
  // Energy meters and mean values report the unit code of the quantity behind them; 1 is the
  // fallback for everything without a unit of its own.
  const int basic = meastypeGetBasicMeasType(v.meanList, code);
  switch (groupOf(basic)) {
  case kGroupBasic: return meastypeGetBasicUnitCode(indexOf(basic));
  case kGroupIoMeter: {
    const MeasTypeView::Digital *d = ioMeter(v, indexOf(basic), nullptr);
    return d ? d->unitCode : 1;
  }
  default: return 1;
  }
}

int meastypeGetUnitIndex(const MeasTypeView &v, int code) {
  const int basic = meastypeGetBasicMeasType(v.meanList, code);
  const int i = indexOf(basic);
  switch (groupOf(basic)) {
  case kGroupBasic:
    // The unit index follows the primary ratings, not the range end: voltages scale with uPrim,
    // currents with iPrim, powers with both. The remaining table entries, such as F and the power
    // factors, give 0.
    if ((i >= 0 && i <= 7) || i == 38)
      return measurement::cmeasCalcUnitIndex(v.uPrim, 1);
    if ((i >= 8 && i <= 12) || (i >= 39 && i <= 48))
      return measurement::cmeasCalcUnitIndex(v.iPrim, 1);
    if (i >= 13 && i <= 24)
      return measurement::cmeasCalcPowerIndex(v.uPrim, v.iPrim);
    return i > 51 ? 1 : 0;
  case kGroupIoMeter: {
    const MeasTypeView::Digital *d = ioMeter(v, i, nullptr);
    return d ? measurement::meastypeGetVorsatzIndex(d->unitCode) : 0;
  }
  default: return 0;
  }
}

int meastypeGetUnitVorsatz(const MeasTypeView &v, int code) {
  return measurement::meastypeGetUnitIndexVorsatz(meastypeGetUnitIndex(v, code));
}

// ---- texts ----
bool meastypeGetTypeStr(const MeasTypeView &v, int code, std::string &text) {
  // Works on the code itself, so an energy meter keeps its own symbol (PIN rather than P). When it
  // returns false, text is left as it was.
  const int g = groupOf(code), i = indexOf(code);
  switch (g) {
  case kGroupNone: text = "---"; return true;
  case kGroupBasic:
    if (i >= mt::kBasicCount)
      return false;
    text = mt::kBasic[i].symbol;
    return true;
  case kGroupIoMeter:
    // The number is the position of the input that carries the meter, plus 1: index 9 found at
    // position 2 gives "CNTR_IO3 LT". A meter that no input carries shows as IO7.
    text =
        measurement::meastypeFill(i <= 7 ? "CNTR_IO%d HT" : "CNTR_IO%d LT", {}, {meastypeGetIoModuleIndex(v, i) + 1});
    return true;
  case kGroupIoMeterNoTariff:
    text = measurement::meastypeFill("CNTR_IO%d", {}, {meastypeGetIoModuleIndex(v, i) + 1});
    return true;
  case kGroupEnergy:
    if (i >= mt::kEnergyCount)
      return false;
    text = mt::kEnergy[i].symbol;
    return true;
  case kGroupMean: {
    // The mapping never yields a resolvable mean code, so the recursion goes one level deep. A
    // list entry PIN shows as "P" here, as it has been mapped to its power quantity.
    const int basic = meastypeGetBasicMeasType(v.meanList, code);
    if (groupOf(basic) == kGroupMean)
      return false;
    return meastypeGetTypeStr(v, basic, text);
  }
  default: return false;
  }
}

bool meastypeGetMeasTypeName(const std::uint16_t *list, int code, std::string &text) {
  const int g = groupOf(code), i = indexOf(code);
  switch (g) {
  case kGroupNone: text = "---"; return true;
  case kGroupBasic:
    if (i >= mt::kBasicCount)
      return false;
    text = measurement::meastypeFill(mt::kBasic[i].format, {word(mt::kBasic[i].word)});
    return true;
  // This number comes from the index, not from the input position that meastypeGetTypeStr uses.
  case kGroupIoMeter: text = measurement::meastypeFill("%s IO%d", {word(LW(907))}, {i + 1}); return true;
  case kGroupEnergy: {
    if (i >= mt::kEnergyCount)
      return false;
    const mt::EnergyMeter &e = mt::kEnergy[i];
    text = measurement::meastypeFill(e.format, {word(e.words[0]), word(e.words[1]), word(e.words[2])});
    return true;
  }
  case kGroupMean: {
    // Also rejects indices from 48 on, because those stay in group 14. Below this line the list
    // exists and i is under 48.
    if (!list || groupOf(meastypeGetBasicMeasType(list, code)) == kGroupMean)
      return false;
    // Reads the raw entry instead of the mapped code, so the mean of an energy meter carries the
    // meter's name. An entry without a name leaves the brackets empty.
    const int entry = list[i % kMeanReach];
    std::string name;
    if (groupOf(entry) == kGroupMean || !meastypeGetMeasTypeName(list, entry, name))
      name.clear();
    if (i < 12)
      text = measurement::meastypeFill("%s (%s)", {word(LW(357)), name});
    else if (i < 24)
      text = measurement::meastypeFill("%s (%s)", {word(LW(577)), name});
    else if (i < 36)
      text = measurement::meastypeFill("%s (%s), %s", {word(LW(357)), name, word(LW(795))});
    else
      text = measurement::meastypeFill("%s (%s), %s", {word(LW(357)), name, word(LW(796))});
    return true;
  }
  case kGroupTime:
    switch (i) {
    case 0: text = "UTC"; return true;
    case 1: text = word(LW(620)); return true;
    case 2: text = word(LW(833)); return true;
    case 3:
    case 4:
    // Indices 3 to 5 are numbered 1 to 3.
    case 5: text = measurement::meastypeFill("%s %d", {word(LW(833))}, {i - 2}); return true;
    case 6: text = word(LW(698)); return true;
    default: return false;
    }
  case kGroupStamp: {
    static const char *const kParts[] = {"%s (year)", "%s (dd.mo)", "%s (hh.mm)", "%s (sec)"};
    if (i > 3)
      return false;
    text = measurement::meastypeFill(kParts[i], {word(LW(698))});
    return true;
  }
  default: return false;
  }
}

int meastypeGetValidBit(const MeasTypeView &v, int code) {
  if (!meastypeIsValid(v, code))
    return 0;
  // Uses the unmapped code, so energy meters and mean values give 0 even when valid. U2N (0x0102)
  // gives 4 on form 4 and 0 on form 1, which doesn't measure it.
  const int g = groupOf(code), i = indexOf(code);
  return g == kGroupBasic && i < mt::kBasicCount ? mt::kBasic[i].phaseBit : 0;
}

// Independent of the network form and of the range column: UM is bipolar although its range starts
// at 0.
int meastypeIsBipolar(int code) {
  const int g = groupOf(code), i = indexOf(code);
  return g == kGroupBasic && i < mt::kBasicCount && mt::kBasic[i].bipolar ? 1 : 0;
}

// ---- controls ----
measurement::MeasTypeCatalogue meastypeCatalogue(const MeasTypeView &v) {
  // The callbacks keep this pointer, not a copy, so the view must outlive the catalogue. They also
  // see later changes to the view.
  const MeasTypeView *p = &v;
  measurement::MeasTypeCatalogue k;
  k.isValid = [p](int code) { return meastypeIsValid(*p, code) != 0; };
  k.name = [p](int code, std::string &text) { return meastypeGetMeasTypeName(p->meanList, code, text); };
  k.unitCode = [p](int code) { return meastypeGetUnitCode(*p, code); };
  k.nominal = [p](int code) { return static_cast<double>(meastypeGetNennVal(*p, code, 0)); };
  return k;
}

int meastypeAddToListControl(const MeasTypeView &v, int panel, int control, int code) {
  return measurement::meastypeAddToListControl(meastypeCatalogue(v), panel, control, code);
}

void meastypeSetStringControlValue(const MeasTypeView &v, int panel, int control, int code) {
  measurement::meastypeSetStringControlValue(meastypeCatalogue(v), panel, control, code);
}

void meastypeSet2ControlsVisible(int netzform, int panel, int control1, int control2, int index,
                                 core::VersionWord firmware) {
  // Control 0 is skipped by the loop in meastypeSet3ControlsVisible, so it stands for "no third
  // control".
  meastypeSet3ControlsVisible(netzform, panel, control1, control2, 0, index, firmware);
}

void meastypeSet3ControlsVisible(int netzform, int panel, int control1, int control2, int control3, int index,
                                 core::VersionWord firmware) {
  const int visible = meastypeBaseValueIsValid(netzform, index, firmware);
  for (int c : {control1, control2, control3})
    if (c > 0)
      SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible);
}

} // namespace qxm::sorn
