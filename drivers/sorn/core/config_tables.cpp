// The Sorn parameter buffer: 25 blocks in a fixed order, their offsets computed from the
// descriptors, and the copies of a record to and from a buffer in row order.
#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/pages/cdisplay.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/pages/climit.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/pages/cmean.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmeters.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/pages/cregister.h"

#include <qxm/abi/errors.h>

#include <iterator>

namespace qxm::sorn {

namespace {

// Adapters from the pages' block functions to the table's row form.
template <void (*F)(const DeviceConfig &, std::uint8_t *)> void S(DeviceConfig &r, char *b) {
  F(r, reinterpret_cast<std::uint8_t *>(b));
}
template <void (*F)(DeviceConfig &, const std::uint8_t *)> void G(DeviceConfig &r, const char *b) {
  F(r, reinterpret_cast<const std::uint8_t *>(b));
}
template <int (*F)(DeviceConfig &, int, int, char *)> int T(DeviceConfig &r, int, int i, int s, char *t) {
  return F(r, i, s, t);
}
template <int P> void setIo(DeviceConfig &r, char *b) {
  cmoduleSetDigitalParsToBuffer(r, P, reinterpret_cast<std::uint8_t *>(b));
}
template <int P> void getIo(DeviceConfig &r, const char *b) {
  cmoduleGetDigitalParsFromBuffer(r, P, reinterpret_cast<const std::uint8_t *>(b));
}
template <int P> void setAo(DeviceConfig &r, char *b) {
  cmoduleSetAnOutParsToBuffer(r, P, reinterpret_cast<std::uint8_t *>(b));
}
template <int P> void getAo(DeviceConfig &r, const char *b) {
  cmoduleGetAnOutParsFromBuffer(r, P, reinterpret_cast<const std::uint8_t *>(b));
}
int textIo(DeviceConfig &r, int p, int i, int s, char *t) { return cmoduleGetDigitalParamValue(r, p, i, s, t); }
int textAo(DeviceConfig &r, int p, int i, int s, char *t) { return cmoduleGetAnoutParamValue(r, p, i, s, t); }

using Row = SornBufferRow;
#define ROW(info, bytes, set, get, text) \
  Row { &info##Size, info, bytes, S<set>, G<get>, T<text>, 0 }
#define IO(p) \
  Row { &cdigitalParamInfoSize, cdigitalParamInfo, 10, setIo<p>, getIo<p>, textIo, p }
#define AO(p) \
  Row { &canoutParamInfoSize, canoutParamInfo, 40, setAo<p>, getAo<p>, textAo, p }

// clang-format off
const Row kRows[] = {
    ROW(cdevinfoParamInfoHw, 66, cdevinfoSetHwParsToBuffer, cdevinfoGetHwParsFromBuffer, cdevinfoGetHwParamValue),
    ROW(cdevinfoParamInfoSw, 80, cdevinfoSetParsToBuffer, cdevinfoGetParsFromBuffer, cdevinfoGetSwParamValue),
    ROW(cmodbParamInfo, 8, cmodbSetParsToBuffer, cmodbGetParsFromBuffer, cmodbGetParamValue),
    ROW(csecureParamInfo, 66, csecureSetParsToBuffer, csecureGetParsFromBuffer, csecureGetParamValue),
    ROW(cmeasParamInfo, 36, cmeasSetParsToBuffer, cmeasGetParsFromBuffer, cmeasGetParamValue),
    ROW(cmeanParamInfo, 56, cmeanSetParsToBuffer, cmeanGetParsFromBuffer, cmeanGetParamValue),
    IO(0),
    IO(1),
    IO(2),
    IO(3),
    IO(4),
    IO(5),
    IO(6),
    IO(7),
    AO(0),
    AO(1),
    AO(2),
    AO(3),
    ROW(cmetersParamInfo, 96, cmetersSetParsToBuffer, cmetersGetParsFromBuffer, cmetersGetParamValue),
    ROW(climitParamInfo, 80, climitSetParsToBuffer, climitGetParsFromBuffer, climitGetParamValue),
    ROW(cfloatParamInfo, 60, cfloatSetParsToBuffer, cfloatGetParsFromBuffer, cfloatGetParamValue),
    ROW(cledParamInfo, 68, cledSetParsToBuffer, cledGetParsFromBuffer, cledGetParamValue),
    ROW(clogicParamInfo, 34, clogicSetParsToBuffer, clogicGetParsFromBuffer, clogicGetParamValue),
    ROW(cdisplayParamInfo, 248, cdisplaySetParsToBuffer, cdisplayGetParsFromBuffer, cdisplayGetParamValue),
    ROW(cmetersExpParamInfo, 64, cmetersSetExponentsToBuffer, cmetersGetExponentsFromBuffer, cmetersGetExpParamValue),
};
// clang-format on
static_assert(std::size(kRows) == kBufferRows);

ParInfo param0List[kParamCount + 64];

} // namespace

std::span<const SornBufferRow> configBufferRows() { return kRows; }

SornBlockTable &BufferTable() {
  static SornBlockTable t = [] {
    SornBlockTable table(kRows);
    table.computeOffsets();
    return table;
  }();
  return t;
}

int configInitBufferTable(const DeviceConfig *r, SornBlockTable &table) {
  const auto mismatches = table.computeOffsets();
  if (mismatches.empty())
    return 0;
  drivercore::reportLayoutMismatch(std::span(mismatches.data(), 1), devGeraeteID, r ? utilsGetDevAddr(*r) : 0);
  return QXM_ERR_SOFTWARE;
}

ParInfo *configGetParamInfo(DeviceConfig *, int *Anzahl, float) {
  const int n = BufferTable().layout().copyParInfo(param0List, static_cast<int>(std::size(param0List)));
  if (Anzahl)
    *Anzahl = n;
  return param0List;
}

int configSetParsToBuffer(DeviceConfig &r, std::uint8_t *buffer) {
  return BufferTable().setToBuffer(r, reinterpret_cast<char *>(buffer));
}

int configGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *buffer, float) {
  return BufferTable().getFromBuffer(r, reinterpret_cast<const char *>(buffer));
}

int configGetParamValue(DeviceConfig &r, int ParameterIndex, int SubIndex, char *S) {
  if (!S || ParameterIndex < 0)
    return 0;
  return BufferTable().paramText(r, ParameterIndex, SubIndex, S);
}

} // namespace qxm::sorn
