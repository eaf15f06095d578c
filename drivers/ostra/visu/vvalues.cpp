// Shared value routines of the visualisation pages: the register of a measured quantity and
// its float reads, the simulation word, the operating-hours counters.
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/visu/visu_frame.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/visu/visu.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/ui.h>

#include <cstring>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;

namespace {
constexpr int kThd[21] = {216, 218, 220, 222, 224, 226, 228, 230, 232, 234, 236,
                          236, 238, 240, 236, 238, 240, 242, 242, 244, 246};
constexpr int kThdMax[15] = {810, 812, 814, 816, 818, 818, 820, 822, 818, 820, 822, 824, 824, 826, 828};
constexpr int kSimuRequest = 1699;  // registers 1700-1702
constexpr int kHoursRequest = 1649; // registers 1650-1657

int addrOf(const DeviceConfig &r) { return utilsGetCurrentDeviceAddr(r); }
} // namespace

int vvaluesGetTHDModbusAddr(int index) { return index >= 0 && index <= 20 ? kThd[index] : 0; }
int vvaluesGetTHDMaxModbusAddr(int index) { return index >= 0 && index <= 14 ? kThdMax[index] : 0; }

int vvaluesGetModbusAddr(int code) {
  const int group = code >> 8, index = code & 0xFF;
  if (group >= 34 && group <= 45) {
    const int g = group - (group >= 40 ? 40 : 34);
    return index < 30 ? 250 + 30 * g + index : 250 + 32 * g + (index - 30);
  }
  switch (group) {
  case 1: return 100 + 2 * index;
  case 2: return vvaluesGetTHDModbusAddr(index);
  case 3: return 1660;
  case 4: return 630 + index;
  case 5: return vvaluesGetTHDMaxModbusAddr(index);
  case 11: return 3930;
  case 13: return 1236 + 2 * index;
  case 14: return 1376 + 2 * index;
  case 50: return 1520 + 2 * index;
  case 7:
  case 8:
  case 12:
  case 22:
  case 51:
  case 52: return -1;
  default: return 0;
  }
}

int vvaluesReadFloatValue(DeviceConfig &r, int code, int n, double *values) {
  return visu::vvaluesReadFloats(devGeraeteID, addrOf(r), vvaluesGetModbusAddr(code), n, values);
}

VisuMeterReaders &visuMeterReaders() {
  static VisuMeterReaders readers{vmeterReadMeterIntValues, vmeterReadMeterExtValues};
  return readers;
}

int vvaluesReadValues(DeviceConfig &r, int code, int n, double *values) {
  const int group = code >> 8, index = code & 0xFF;
  if (group == 7 || group == 8) {
    auto reader = group == 7 ? visuMeterReaders().intValues : visuMeterReaders().extValues;
    return reader ? reader(r, index, n, values) : QXM_ERR_SOFTWARE;
  }
  return vvaluesReadFloatValue(r, code, n, values);
}

namespace {
int unitCodeOf(const DeviceConfig &r, int code) { return meastypeGetUnitCode(ostraMeasConfig(r), code); }
} // namespace

int vvaluesReadSingleValue(DeviceConfig &r, int code, double *value, short *unitCode) {
  return visu::readSingleValueOf<DeviceConfig, unitCodeOf, vvaluesReadValues>(r, code, value, unitCode);
}

// ---- simulation word ----
void vsimumodeGetDataFromBuffer(DeviceConfig &r, const std::uint16_t *words) {
  std::memcpy(r.visu.simuWord, words, sizeof r.visu.simuWord);
}

int vsimumodeReadMode(DeviceConfig &r) {
  std::uint16_t words[3] = {};
  const int rc =
      fw::cviGetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, kSimuRequest, 3, reinterpret_cast<char *>(words));
  if (rc >= 0)
    vsimumodeGetDataFromBuffer(r, words);
  return rc;
}

int vsimumodeWriteMode(DeviceConfig &r, int extra) {
  if (r.visu.simuWord[0] == 0)
    r.visu.simuWord[1] = 0; // no simulation: no I/O bits; the logic bits stay
  std::uint16_t words[3];
  std::memcpy(words, r.visu.simuWord, sizeof words);
  return fw::cviSetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, kSimuRequest, 2 + (extra == 1 ? 1 : 0),
                        reinterpret_cast<char *>(words));
}

int vsimumodeBitPos(const DeviceConfig &r, int p) {
  switch (cdevinfoGetModuleType(r, p)) {
  case 1: return p >= 0 && p < 12 ? 1 << (12 + p - 7) : 0;
  case 3:
  case 4: return p >= 0 && p < 12 ? 1 << p : 0;
  default: return 0;
  }
}

// ---- operating hours ----
int vhoursReadValues(DeviceConfig &r, void *destination) {
  return fw::cviGetData(devGeraeteID, addrOf(r), QXM_COM_HOLDING, kHoursRequest, 8, static_cast<char *>(destination));
}

void vhoursSplit(std::int32_t s, int *hours, int *minutes, int *secs) {
  *hours = s / 3600;
  *minutes = (s % 3600) / 60;
  *secs = (s % 3600) % 60;
}

void vhoursOperationTimeToControl(int panel, std::int32_t seconds, int hourCtrl, int minuteCtrl, int secondCtrl) {
  int h = 0, m = 0, s = 0;
  vhoursSplit(seconds, &h, &m, &s);
  SetCtrlVal(panel, hourCtrl, h);
  SetCtrlVal(panel, minuteCtrl, m);
  SetCtrlVal(panel, secondCtrl, s);
}

} // namespace qxm::ostra
