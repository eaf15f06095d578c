// The measured-value reads of the Sorn visualisation pages.
#include "qxm/sorn/visu/vvalues.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"

#include <qxm/visu/visu.h>

namespace qxm::sorn {

namespace {
// The groups with a float register per index (first register, 2 registers per index), and
// the groups whose values have no register of their own.
struct FloatGroup {
  int group, first;
};
constexpr FloatGroup kFloatGroups[] = {{1, 100}, {14, 900}, {50, 210}};
constexpr int kNoRegister[] = {8, 12, 22, 51, 52};
} // namespace

int vvaluesGetModbusAddr(int code) {
  const int group = code >> 8, index = code & 0xFF;
  for (const FloatGroup &g : kFloatGroups)
    if (g.group == group)
      return g.first + 2 * index;
  for (int g : kNoRegister)
    if (g == group)
      return -1;
  return 0;
}

int vvaluesReadFloatValue(DeviceConfig &r, int code, int n, double *values) {
  return visu::vvaluesReadFloats(devGeraeteID, utilsGetDevAddr(r), vvaluesGetModbusAddr(code), n, values);
}

int vvaluesReadValues(DeviceConfig &r, int code, int n, double *values) {
  if (code >> 8 == 8)
    return vmeterReadMeterExtValues(r, code & 0xFF, n, values);
  return vvaluesReadFloatValue(r, code, n, values);
}

namespace {
int unitCodeOf(const DeviceConfig &r, int code) { return meastypeGetUnitCode(meastypeView(r), code); }
} // namespace

int vvaluesReadSingleValue(DeviceConfig &r, int code, double *value, short *unitCode) {
  return visu::readSingleValueOf<DeviceConfig, unitCodeOf, vvaluesReadValues>(r, code, value, unitCode);
}

} // namespace qxm::sorn
