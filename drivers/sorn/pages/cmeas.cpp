// The measurement block of a Sorn record: defaults, the check, the range ends from the
// overrange percentages, the buffer row and registers 4000-4017, the derived values, the
// printout texts and the scaling every page uses to show a value with its prefix.
#include "qxm/sorn/pages/cmeas.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/panels/cmeas.h"

#include <qxm/core/range.h>
#include <qxm/drivercore/ring.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>

namespace qxm::sorn {

// 230 V line to neutral on both sides (the float nearest 230 x sqrt 3), 20 % voltage and
// 50 % current overrange, frequency measured automatically, clockwise, current autoscaling.
const SornMeasPars cmeasDefaultValues = {0,    0,    0x010A,     50.0f, 398.3717f, 398.3717f,
                                         5.0f, 5.0f, 478.04599f, 7.5f,  8,         15};

void cmeasSetDefaultValue(DeviceConfig &r) { r.p.meas = cmeasDefaultValues; }

int cmeasIsSornSEmulation(const DeviceConfig &r) { return r.p.meas.measFlags & kMeasSornSEmulation ? 1 : 0; }

int cmeasIsPlainSornF(const DeviceConfig &r) { return r.deviceId == kTypeSornF && !cmeasIsSornSEmulation(r); }

namespace {
// Each bound on the stored value as it stands; a value that is no number is out of range and
// takes the bound (core::atLeast, core::atMost).
void atLeast(float &v, float lo) { v = core::atLeast(v, lo); }
void atMost(float &v, float hi) { v = core::atMost(v, hi); }
} // namespace

namespace {
void checkBlock(DeviceConfig &r) {
  SornMeasPars &m = r.p.meas;
  measurement::cmeasClampRatings(m);
  float lo = 0, hi = 0;
  cdevinfoGetFreqLimits(cdevinfoGetFreqRange(r), &lo, &hi);
  atLeast(m.ratedFreq, lo);
  atMost(m.ratedFreq, hi);
  if (m.ibMinutes == 0)
    m.ibMinutes = 1;
  if (m.ibMinutes > 60)
    m.ibMinutes = 60;
  if (cmeasIsPlainSornF(r)) {
    // No autoscaling, no single-voltage three-wire forms, at most 8 periods.
    m.measFlags &= static_cast<std::uint16_t>(~(kMeasFlagAutoscaleU | kMeasFlagAutoscaleI));
    if (m.netzform == measurement::kNetz3LG12 || m.netzform == measurement::kNetz3LG23 ||
        m.netzform == measurement::kNetz3LG31)
      m.netzform = measurement::kNetz3LG;
    if (m.effPeriods > 8)
      m.effPeriods = 8;
  } else if (m.effPeriods < 4) {
    m.effPeriods = 4;
  }
}
} // namespace

void cmeasCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("cmeasCheckLimits");
  checkBlock(r);
}

void cmeasCalcTransformerValues(DeviceConfig &r, int control) {
  const int p = r.panel(SLOT_CMEAS);
  if (p <= 0)
    return;
  float pu = 0, pi = 0;
  GetCtrlVal(p, CMEAS_UMAX, &pu);
  GetCtrlVal(p, CMEAS_IMAX, &pi);
  using measurement::TransformerRating;
  const TransformerRating typed = control <= 0              ? TransformerRating::None
                                  : control == CMEAS_URPRIM ? TransformerRating::UPrim
                                  : control == CMEAS_URSEC  ? TransformerRating::USec
                                  : control == CMEAS_IRPRIM ? TransformerRating::IPrim
                                  : control == CMEAS_IRSEC  ? TransformerRating::ISec
                                                            : TransformerRating::None;
  measurement::cmeasTransformerValues(r.p.meas, pu, pi, typed);
}

// ---- buffer row and registers ----
void cmeasSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.meas, image); }
void cmeasGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) { configBlockFromRow(r.p.meas, image); }

int cmeasReadData(DeviceConfig &r) {
  return configReadPageBlock(r, true, kMeasRegister, kMeasRegisters, r.p.meas, checkBlock);
}
int cmeasWriteData(DeviceConfig &r) {
  return configWritePageBlock(r, !cdevinfoHasProfibusMaster(r), kMeasRegister, kMeasRegisters, r.p.meas);
}

// ---- derived values ----
double cmeasGetInterval(const DeviceConfig &r) {
  const double period = 1.0 / static_cast<double>(r.p.meas.ratedFreq);
  const int n = r.p.meas.effPeriods;
  return n == -1 || n == 0 ? period : n * period;
}

void cmeasGetUInenn(const DeviceConfig &r, float *u, float *i) {
  const SornMeasPars &m = r.p.meas;
  const float qu = m.uSecMax / m.uSec;
  const float qi = m.iSecMax / m.iSec;
  if (u)
    *u = m.uPrim * qu;
  if (i)
    *i = m.iPrim * qi;
}

int cmeasGetParamValue(DeviceConfig &r, int index, int sub, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  const SornMeasPars &m = r.p.meas;
  // The page's form of the values and of each part of the settings word.
  std::string shown;
  if ((index != 3 || sub >= 0) && cmeasShownText(r, index, sub, shown)) {
    std::snprintf(S, 256, "%s", shown.c_str());
    return 0;
  }
  const auto put = [S](const char *format, double v) { std::snprintf(S, 256, format, v); };
  switch (index) {
  case 1: cmeasGetNetzformString(m.netzform, S); break;
  case 2: std::snprintf(S, 256, "---"); break;
  case 3: std::snprintf(S, 256, "%d", m.measFlags); break;
  case 4: put("%5.2f Hz", m.ratedFreq); break;
  case 5: put("%11.2f V", m.uPrim); break;
  case 6: put("%7.2f V", m.uSec); break;
  case 7: put("%11.2f A", m.iPrim); break;
  case 8: put("%7.2f A", m.iSec); break;
  case 9: put("%11.2f V", m.uSecMax); break;
  case 10: put("%11.2f A", m.iSecMax); break;
  case 11: std::snprintf(S, 256, "%d", m.effPeriods); break;
  case 12: std::snprintf(S, 256, "%d", m.ibMinutes); break;
  default: break;
  }
  return 0;
}

// ---- scaling ----
float cmeasSetScaledVal(const DeviceConfig &r, float value, int quantity, int *unit) {
  const MeasTypeView v = meastypeView(r);
  const int index = meastypeGetUnitIndex(v, quantity);
  if (unit)
    *unit = meastypeGetUnitCode(v, quantity) | cmeasGetUnitIndexVorsatz(index);
  return static_cast<float>(static_cast<double>(value) / measurement::cmeasGetUnitIndexFactor(index));
}

float cmeasGetScaledVal(const DeviceConfig &r, float value, int quantity) {
  return static_cast<float>(static_cast<double>(value) *
                            measurement::cmeasGetUnitIndexFactor(meastypeGetUnitIndex(meastypeView(r), quantity)));
}

} // namespace qxm::sorn
