// The logger commands: start, stop or reset the device's loggers named in a mask by writing
// the mask byte to the command's eight coils, behind the access gate.
#include "qxm/ostra/core/page/clogger.h"
#include "qxm/ostra/core/page/csecure.h"

#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/core/version_word.h>
#include <qxm/framework/wrap.h>

namespace qxm::ostra {

namespace fw = qxm::framework;

namespace {

// Request addresses of the command coils (eight each).
constexpr int kStartCoils = 49, kStopCoils = 57, kResetCoils = 65;
// The login must hold the parameter, limit and logger rights together.
constexpr std::uint16_t kLoggerRights = kRightParameters | kRightLimits | kRightLogger;

int loggerCommand(DeviceConfig &r, int coil, std::uint8_t mask) {
  if (core::versionCmp(r.p.hw.cu, core::versionLOGGER) < 0)
    return 0;
  const int address = utilsGetCurrentDeviceAddr(r);
  int gate = csecureCheckAuthorized(r, kLoggerRights, 2, 0);
  if (gate == 1)
    return 0;
  // The gate only decides whether to ask for a login; the login it leaves must still hold
  // the rights.
  if (gate >= 0 && (r.login.rights & kLoggerRights) != kLoggerRights)
    gate = QXM_ERR_ACCESS_DENIED;
  if (gate < 0) {
    fw::cviErrorMessage(QXM_ACTION_OPEN_PAGE, devGeraeteID, address, gate);
    return 0;
  }
  char bits = static_cast<char>(mask);
  return fw::cviSetData(devGeraeteID, address, QXM_COM_COILS, coil, 8, &bits);
}

} // namespace

int cloggerStartLoggers(DeviceConfig &record, std::uint8_t mask) { return loggerCommand(record, kStartCoils, mask); }
int cloggerStopLoggers(DeviceConfig &record, std::uint8_t mask) { return loggerCommand(record, kStopCoils, mask); }
int cloggerResetLoggers(DeviceConfig &record, std::uint8_t mask) { return loggerCommand(record, kResetCoils, mask); }

} // namespace qxm::ostra
