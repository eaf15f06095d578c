// The wiring check of the Sorn measured-values page: the lamps of a sample's fault mask, the
// sample as the check's input record, the wiring-check window (one window, owned by the
// record whose page opened it: only that record's samples reach it and only its special
// connection mode is switched), the direct evaluation and the threshold check.
#include "qxm/sorn/visu/vmeas.h"

#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/panels/vmeas.h"
#include "qxm/sorn/visu/simumode.h"

#include <qxm/visu/wiring_lamps.h>
#include <qxm/ui/ui.h>
#include <qxm/wiring/check.h>
#include <qxm/wiring/window/window.h>

#include <cstring>
#include <memory>

namespace qxm::sorn {

namespace ov = qxm::visu;

namespace {

wiring::ConnectionInputData &windowInput() {
  static const auto record = std::make_unique<wiring::ConnectionInputData>();
  return *record;
}

// The window closing switches its owner's special mode off, and the record stops owning it:
// a window opened later by another driver's page switches nothing on this driver's devices.
void specialModeHook(int mode) {
  connectionSetSpecialMode(mode);
  if (mode == 0)
    vsimuSetWiringWindowOwner(nullptr);
}

// The window's record from a sample of the record. The check's voltage and current bands lie
// around the transformers' primary ratings, not around the ends of the measuring ranges the
// sample carries for the page's scaling: bands of +-10 % around a range end call a healthy
// phase open.
void fillWindowInput(const DeviceConfig &r, const SornMeasSample &s) {
  vmeasCreateErrorDetectionData(s, windowInput());
  windowInput().nominalVoltage = r.p.meas.uPrim;
  windowInput().nominalCurrent = r.p.meas.iPrim;
}

} // namespace

bool vmeasHoldsWiringWindow(const DeviceConfig &r) {
  const int window = r.panel(SLOT_VWIRING);
  return window > 0 && window == wiring::connerrState().panel;
}

void vmeasFeedWiringWindow(DeviceConfig &r, const SornMeasSample &s) {
  if (!vmeasHoldsWiringWindow(r))
    return;
  fillWindowInput(r, s);
  wiring::connerrDisplayDatas(&windowInput());
}

void vmeasCloseWiringWindow(DeviceConfig &r) {
  if (vmeasHoldsWiringWindow(r))
    wiring::connerrHidePanel();
  r.panel(SLOT_VWIRING) = -1;
}

const wiring::ConnectionInputData &vmeasWiringInput() { return windowInput(); }

void vmeasCreateErrorDetectionData(const SornMeasSample &s, wiring::ConnectionInputData &d) {
  const float *v = s.values;
  d.params.minVoltagePercent = 90;
  d.params.maxVoltagePercent = 110;
  d.params.minCurrentPercent = 2;
  d.params.maxCurrentPercent = 120;
  d.params.minCurrentAngle = -30;
  d.params.maxCurrentAngle = 30;
  d.netzform = s.netzform;
  d.nominalVoltage = s.uNominal;
  d.nominalCurrent = s.iNominal;
  float *const first[] = {&d.U, &d.U1N, &d.U2N, &d.U3N, &d.U12, &d.U23, &d.U31, &d.UNE, &d.I, &d.I1, &d.I2, &d.I3};
  for (int k = 0; k < 12; ++k)
    *first[k] = v[k];
  float *const powers[] = {&d.P, &d.P1, &d.P2, &d.P3, &d.Q, &d.Q1, &d.Q2, &d.Q3, &d.S, &d.S1, &d.S2, &d.S3};
  for (int k = 0; k < 12; ++k)
    *powers[k] = v[kMiP + k];
  d.F = v[kMiF];
  float *const factors[] = {&d.PF, &d.PF1, &d.PF2, &d.PF3};
  for (int k = 0; k < 4; ++k)
    *factors[k] = v[kMiPF + k];
  // QF, QF1-QF3, LF, LF1-LF3 follow the power factors.
  for (int k = 0; k < 8; ++k)
    d.further[k] = v[kMiQF + k];
  d.phiU12 = v[kMiUF12];
  d.phiU23 = v[kMiUF12 + 1];
  d.phiU31 = v[kMiUF12 + 2];
}

int vmeasShowConnectionErrors(DeviceConfig &r, int index) {
  vmeasUpdateTitle(&r);
  drivercore::History *h = visuHistory(r, 1);
  if (!h || h->count() == 0)
    return 0;
  if (index < 0 || index >= h->count())
    index = h->count() - 1;
  SornMeasSample s;
  std::memcpy(&s, h->record(index), sizeof s);
  fillWindowInput(r, s);
  // The window is a child of the page's panel: opened from another device's page it closes
  // there first (its owner's special mode off) and opens here.
  if (wiring::connerrState().panel > 0 && !vmeasHoldsWiringWindow(r))
    wiring::connerrHidePanel();
  wiring::connerrSetSpecialModeHook(specialModeHook);
  vsimuSetWiringWindowOwner(&r);
  const int window = wiring::connerrDisplayPanel(&windowInput(), visuPanelOf(r, 1));
  if (window <= 0) {
    vsimuSetWiringWindowOwner(nullptr);
    return window;
  }
  SornRecordTable &t = sornTable();
  for (int n = 0; n < t.count(); ++n)
    if (DeviceConfig *other = t.at(n))
      other->panel(SLOT_VWIRING) = -1;
  r.panel(SLOT_VWIRING) = window;
  return window;
}

int vmeasDetectConnectionError(const SornMeasSample &s) {
  // A record of its own: the four settings the sample does not give keep the window's defaults.
  const auto record = std::make_unique<wiring::ConnectionInputData>();
  vmeasCreateErrorDetectionData(s, *record);
  return wiring::CalculateError(*record);
}

std::int32_t vmeasGetAnschlErr(const SornMeasSample *s) {
  if (!s)
    return 0;
  const float *v = s->values;
  const float k = 0.1f, un = s->uNominal, in = s->iNominal;
  const float unStar = un / 1.7320508f, unHalf = un / 2;
  std::int32_t m = 0;
  const auto below = [&m](float value, double limit, std::int32_t bits) {
    if (value < limit)
      m |= bits;
  };
  const auto lineVoltages = [&] {
    below(v[4], k * un, 0x801);
    below(v[5], k * un, 0x1001);
    below(v[6], k * un, 0x2001);
  };
  const auto phaseCurrents = [&](int n) {
    for (int p = 0; p < n; ++p)
      below(v[kMiI1 + p], k * in, (0x4000 << p) | 0x2);
  };
  switch (s->netzform) {
  case 0:
    below(v[kMiU], k * unStar, 0x101);
    below(v[kMiI], k * in, 0x4002);
    below(v[kMiP], 0, 0x60);
    break;
  case 1:
  case 17:
  case 33:
  case 49:
    lineVoltages();
    below(v[kMiI], k * in, 0x2);
    below(v[kMiP], 0, 0x60);
    break;
  case 2:
    below(v[kMiU], k * un, 0x1);
    below(v[kMiI], k * in, 0x2);
    below(v[kMiP], 0, 0x60);
    break;
  case 3:
  case 19:
    lineVoltages();
    phaseCurrents(3);
    below(v[kMiP], 0, 0x60);
    break;
  case 4:
  case 20:
    for (int p = 0; p < 3; ++p) {
      below(v[kMiU1N + p], k * unStar, (0x100 << p) | 0x1);
      below(v[kMiU1N + p], 0.6 * static_cast<double>(v[kMiUM]), (0x100 << p) | 0x1);
      below(v[kMiP + 1 + p], 0, 0x900000 << p);
    }
    lineVoltages();
    phaseCurrents(3);
    break;
  case 5:
    for (int p = 0; p < 2; ++p) {
      below(v[kMiU1N + p], k * unHalf, (0x100 << p) | 0x1);
      below(v[kMiP + 1 + p], 0, 0x900000 << p);
    }
    phaseCurrents(2);
    break;
  default: break;
  }
  if (!(m & 0x700))
    m &= ~0x3800;
  if (m & 0x1FF03)
    return m & 0x1FF03;
  return m;
}

int vmeasConnectionErrorToPanel(int panel, std::uint32_t mask) {
  const ov::WiringLampControls c{
      VMEAS_ANSCHL,
      VMEAS_SKLEMM,
      VMEAS_KLED,
      VMEAS_SOK,
      {VMEAS_ST1, VMEAS_ST2, VMEAS_ST3, VMEAS_ST4},
      {VMEAS_SOPEN, VMEAS_SVERT, VMEAS_SVERP, VMEAS_SNULL},
      VMEAS_UNBU,
      VMEAS_SPERC,
      {VMEAS_U1N, VMEAS_U2N, VMEAS_U3N, VMEAS_U12, VMEAS_U23, VMEAS_U31, VMEAS_I1, VMEAS_I2, VMEAS_I3},
      VMEAS_N};
  ov::vmeasConnectionErrorToPanel(panel, c, mask);
  return 0;
}

} // namespace qxm::sorn
