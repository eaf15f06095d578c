#pragma once
// What the measured-values page tests read of a panel: the units' texts and the values bit for
// bit with their decimals; and a panel built afresh, given the recorded sample once.
#include "../kiv_core/fixture.h"

#include <qxm/kiv/core/record.h>
#include <qxm/kiv/panels/vmeas.h>
#include <qxm/kiv/visu/frame.h>
#include <qxm/kiv/visu/vmeas.h>

#include "qxm/panel_readers.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace kivtest {

// The controls' ids are given when a panel is built: read at the call.
inline std::vector<int> vmeasUnitTexts() {
  return {kv::VMEAS_UU1N,   kv::VMEAS_UU2N, kv::VMEAS_UU3N,   kv::VMEAS_UU12, kv::VMEAS_UU23, kv::VMEAS_UU31,
          kv::VMEAS_UUMEAN, kv::VMEAS_UUNE, kv::VMEAS_UU,     kv::VMEAS_UI,   kv::VMEAS_UI1,  kv::VMEAS_UI2,
          kv::VMEAS_UI3,    kv::VMEAS_UIN,  kv::VMEAS_UIMEAN, kv::VMEAS_UP,   kv::VMEAS_UQ,   kv::VMEAS_US};
}
inline std::vector<int> vmeasValues() {
  return {kv::VMEAS_U,   kv::VMEAS_U1N,   kv::VMEAS_U2N,   kv::VMEAS_U3N, kv::VMEAS_U12, kv::VMEAS_U23, kv::VMEAS_U31,
          kv::VMEAS_UNE, kv::VMEAS_I,     kv::VMEAS_I1,    kv::VMEAS_I2,  kv::VMEAS_I3,  kv::VMEAS_IN,  kv::VMEAS_IB,
          kv::VMEAS_IB1, kv::VMEAS_IB2,   kv::VMEAS_IB3,   kv::VMEAS_P,   kv::VMEAS_P1,  kv::VMEAS_P2,  kv::VMEAS_P3,
          kv::VMEAS_Q,   kv::VMEAS_Q1,    kv::VMEAS_Q2,    kv::VMEAS_Q3,  kv::VMEAS_S,   kv::VMEAS_S1,  kv::VMEAS_S2,
          kv::VMEAS_S3,  kv::VMEAS_UMEAN, kv::VMEAS_IMEAN, kv::VMEAS_PF,  kv::VMEAS_PF1, kv::VMEAS_PF2, kv::VMEAS_PF3,
          kv::VMEAS_QF,  kv::VMEAS_QF1,   kv::VMEAS_QF2,   kv::VMEAS_QF3, kv::VMEAS_LF,  kv::VMEAS_LF1, kv::VMEAS_LF2,
          kv::VMEAS_LF3};
}

// A value bit for bit with its decimals.
inline std::string valueBits(int p, int c) {
  double v = 0;
  GetCtrlVal(p, c, &v);
  char bits[64];
  std::snprintf(bits, sizeof bits, "%a/%d ", v, qxm::test::attr(p, c, ATTR_PRECISION));
  return bits;
}

// A panel built afresh and, after prepare, given the recorded sample once in the page's place
// for the call.
inline std::string vmeasLookAfresh(kv::DeviceConfig *r, int page, const std::function<void(int fresh)> &prepare,
                                   const std::function<std::string(int panel)> &look) {
  int &slot = kv::visuPanelSlot(r, page);
  const int shown = slot, fresh = kv::BuildVMEAS(0);
  prepare(fresh);
  slot = fresh;
  kv::vmeasVisuToPanel(r, -1);
  slot = shown;
  std::string o = look(fresh);
  DiscardPanel(fresh);
  return o;
}

} // namespace kivtest
