// The logger page's module: the logger block with its check, transfers, buffer rows,
// parameter texts, the three panels CLOGSET, CLOGGER and CLOGMETER, the memory-split query
// and the logger commands.
#include "qxm/ostra/pages/clogger.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/pages/ring.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/panels/clogger.h"
#include "qxm/ostra/panels/clogmeter.h"
#include "qxm/ostra/panels/clogset.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/version_word.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
const builder::PanelSpec &cloggerPanel();
using namespace qxm::measurement;
namespace fw = qxm::framework;

namespace {
constexpr int kFirstRegister = 4070;
constexpr int kRegisters = 58;
constexpr int kEventsRegister = 4153;
constexpr int kEventsRegisters = 12;
constexpr int kDeviceType = 4;
constexpr int kBitArea = 5;
constexpr int kStartBits = 49, kStopBits = 57, kResetBits = 65;
constexpr int kCommandRights = 37; // UserRights 1, 4 and 32 together
constexpr std::size_t kSize_1_15 = sizeof(LoggerPars_1_15);
static_assert(2 * kRegisters == sizeof(LoggerPars));

bool fromVersion114(const DeviceConfig &r) { return core::versionHas(r.p.hw.cu, core::versionLOGGER); }

LoggerCheckContext checkContext(const DeviceConfig &r) {
  LoggerCheckContext c;
  c.hasLogger = cdevinfoHasLogger(r) != 0;
  const MeasConfig config = ostraMeasConfig(r);
  c.valid = [config](int code) { return meastypeIsValid(config, code) != 0; };
  c.digitalInputAt = [&r](int position) { return cdevinfoGetModuleType(r, position) == kModuleDigitalIn; };
  return c;
}

int readLoggerData(int address, LoggerPars &block) {
  LoggerPars scratch{};
  const int result = configReadData(address, kFirstRegister, kRegisters, &scratch);
  if (result >= 0)
    block = scratch;
  return result;
}
} // namespace

void cloggerSetDefaultValue(DeviceConfig &r) { r.p.logger = cloggerDefaultValues; }

void cloggerCheckLimits(DeviceConfig &r) {
  LoggerCheckContext c = checkContext(r);
  cloggerCheckBlock(r.p.logger, c);
}

std::uint16_t cloggerGetSync(const DeviceConfig &r) { return r.p.logger.sync; }
void cloggerSetSync(DeviceConfig &r, std::uint16_t source) { r.p.logger.sync = source; }

// ---- transfers and buffers ----

int cloggerReadData(DeviceConfig &r) {
  if (!cdevinfoHasLogger(r))
    return 0;
  const int result = readLoggerData(utilsGetCurrentDeviceAddr(r), r.p.logger);
  if (result >= 0)
    cloggerCheckLimits(r);
  return result;
}

int cloggerWriteData(DeviceConfig &r) {
  if (!cdevinfoHasLogger(r))
    return 0;
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(LoggerPars), cloggerSetParsToBuffer);
}

void cloggerSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.logger, b); }

void cloggerGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  if (b && fromVersion114(r))
    std::memcpy(&r.p.logger, b, sizeof(LoggerPars));
}

void cloggerSetParsToBuffer_1_15(const DeviceConfig &r, std::uint8_t *b) {
  if (b)
    std::memcpy(b, &r.p.logger, kSize_1_15);
}

void cloggerGetParsFromBuffer_1_15(DeviceConfig &r, const std::uint8_t *b) {
  if (b && fromVersion114(r))
    std::memcpy(&r.p.logger, b, kSize_1_15);
}

int cloggerHasConfigChanged(DeviceConfig &r) {
  if (!cdevinfoHasLogger(r) || !fromVersion114(r))
    return 0;
  const int address = utilsGetCurrentDeviceAddr(r);
  // A question before a write: the device's versions are the write's to take, once it has
  // checked that the device is this one; the record keeps its own meanwhile.
  const HardwareInfo kept = r.p.hw;
  const int version = cdevinfoReadVersion(r, address);
  cdevinfoKeepVersions(r, kept);
  if (version < 0)
    return version;
  LoggerPars device{};
  const int read = readLoggerData(address, device);
  if (read < 0)
    return read;
  return std::memcmp(device.memorySplit, r.p.logger.memorySplit, sizeof device.memorySplit) != 0 ? 1 : 0;
}

// ---- commands ----

namespace {
int command(DeviceConfig &r, int firstBit, std::uint8_t mask) {
  if (!fromVersion114(r))
    return 0;
  const int address = utilsGetCurrentDeviceAddr(r);
  int rc = csecureCheckAuthorized(r, kCommandRights, 2, 0);
  if (rc == 1)
    return 0;
  // The gate leaves the right to its caller: a login without all three rights is refused
  // like a refused gate.
  if (rc >= 0 && devGetConfigFromAddr(address) == &r && (r.login.rights & kCommandRights) != kCommandRights)
    rc = QXM_ERR_ACCESS_DENIED;
  if (rc < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, kDeviceType, address, rc);
    return 0;
  }
  char bits = static_cast<char>(mask);
  return fw::cviSetData(kDeviceType, address, kBitArea, firstBit, 8, &bits);
}
} // namespace

int cloggerStartLoggers(DeviceConfig &r, std::uint8_t mask) { return command(r, kStartBits, mask); }
int cloggerStopLoggers(DeviceConfig &r, std::uint8_t mask) { return command(r, kStopBits, mask); }
int cloggerResetLoggers(DeviceConfig &r, std::uint8_t mask) { return command(r, kResetBits, mask); }

int cloggerGetLoggerStates(DeviceConfig &r) {
  if (!fromVersion114(r))
    return 0;
  char bits = 0;
  const int rc = fw::cviGetData(kDeviceType, utilsGetCurrentDeviceAddr(r), kBitArea, kStartBits, 8, &bits);
  return rc < 0 ? rc : static_cast<std::uint8_t>(bits);
}

int cloggerReadLastEventsFromDevice(DeviceConfig &r, std::uint8_t *buffer) {
  std::uint8_t scratch[2 * kEventsRegisters] = {};
  const int rc = configReadData(utilsGetCurrentDeviceAddr(r), kEventsRegister, kEventsRegisters, scratch);
  if (rc >= 0 && buffer)
    std::memcpy(buffer, scratch, sizeof scratch);
  return rc;
}

// ---- durations ----

DurationInputs cloggerDurationInputs(const DeviceConfig &r) {
  DurationInputs in;
  in.memory = r.p.hw.loggerMemory;
  in.logger = r.p.logger;
  in.disturb = r.p.disturb;
  in.powerMeanInterval = r.p.mean.interval2;
  in.meanInterval = r.p.mean.interval1;
  return in;
}

double cloggerCalcDuration(const DeviceConfig &r, int mask) {
  return cloggerCalcDuration(cloggerDurationInputs(r), mask);
}

double cloggerGetMeterInterval(const DeviceConfig &r) { return cloggerGetMeterInterval(r.p.logger.readMode); }

void cloggerSetIntervalToPanel(const DeviceConfig &r, double seconds, int valueControl, int unitControl) {
  const int panel = r.panels[PNL_CLOGSET];
  if (panel <= 0 || valueControl <= 0)
    return;
  const IntervalDisplay d = cloggerIntervalDisplay(seconds);
  SetCtrlVal(panel, valueControl, d.value);
  char text[fw::kLanguageTextSize] = "";
  if (d.word)
    fw::cviGetLanguageString(d.word, text, -1, 0);
  else
    std::snprintf(text, sizeof text, "%s", d.literal);
  fw::cviSetCtrlValue(panel, unitControl, text);
}

// ---- texts ----

void cloggerGetWeekDayString(int day, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (day == 0)
    fw::cviGetLanguageString(717, text, -1, 0);
  else if (day >= 1 && day <= 6)
    fw::cviGetLanguageString(710 + day, text, -1, 0);
}

namespace {
// One label per partition: the row names of CLOGSET.
std::string partitionLabel(int n) {
  static constexpr int kWords[kLoggerPartitions] = {843, 358, 699, 362, 120, 724, 515};
  char word[fw::kLanguageTextSize] = "";
  fw::cviGetLanguageString(kWords[n], word, -1, 0);
  std::string label = word;
  if (n == 4) {
    char events[fw::kLanguageTextSize] = "";
    fw::cviGetLanguageString(787, events, -1, 0);
    label += ", ";
    label += events;
  }
  return label;
}

void append(char *text, std::size_t capacity, const std::string &s) {
  const std::size_t used = std::strlen(text);
  if (used + 1 < capacity)
    std::snprintf(text + used, capacity - used, "%s", s.c_str());
}
} // namespace

void cloggerGetLoggerModeString(std::uint16_t bits, int index, char *text, std::size_t capacity) {
  if (!text || capacity == 0)
    return;
  if (index >= 0 && index < kLoggerPartitions) {
    if (bits & (1u << index))
      append(text, capacity, partitionLabel(index));
    return;
  }
  text[0] = '\0';
  bool first = true;
  for (int n = 0; n < kLoggerPartitions; ++n)
    if (bits & (1u << n)) {
      if (!first)
        append(text, capacity, ", ");
      append(text, capacity, partitionLabel(n));
      first = false;
    }
}

int cloggerGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  const LoggerPars &b = r.p.logger;
  const auto number = [text](long v) { std::snprintf(text, kParamTextCapacity, "%ld", v); };
  switch (index) {
  case 1: cdevinfoGetBufferDescription(r, b.powerMeans, sub, kPowerMeanCount, text, kParamTextCapacity); break;
  case 3: cdevinfoGetBufferDescription(r, b.means, sub, kLoggerMeanCount, text, kParamTextCapacity); break;
  case 4: cdevinfoGetBufferDescription(r, b.minMax, sub, kLoggerMinMaxCount, text, kParamTextCapacity); break;
  case 5: cdevinfoGetBufferDescription(r, b.meters, sub, kLoggerMeterCount, text, kParamTextCapacity); break;
  // The interval as its ring names it (one it lacks by its seconds).
  case 6:
    printtext::put(text, printtext::ringItem(cloggerPanel(), "INTERVALT3", static_cast<int>(b.minMaxInterval),
                                             std::to_string(b.minMaxInterval) + " s"));
    break;
  case 7: cloggerGetMeterReadString(b.readMode, text); break;
  case 8: number(b.readHour); break;
  case 9: cloggerGetWeekDayString(b.readWeekDay, text); break;
  case 10: number(b.readDay); break; // 32 stands for the last day of the month
  case 11: cloggerGetLoggerModeString(b.endless, sub, text, kParamTextCapacity); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::ostra
