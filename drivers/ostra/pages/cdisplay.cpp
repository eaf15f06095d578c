// The LED display block: defaults, limit check, register image, parameter row and texts.
#include "qxm/ostra/pages/cdisplay.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/printtext.h"

#include <qxm/display/tables.h>
#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace {

std::uint16_t *row(DisplayPars &d, int line) {
  std::uint16_t *rows[4] = {d.line1, d.line2, d.line3, d.line4};
  return rows[line];
}
const std::uint16_t *row(const DisplayPars &d, int line) { return row(const_cast<DisplayPars &>(d), line); }

} // namespace

std::uint8_t *cdisplayVisibilityBytes(DisplayPars &d) { return display::displayVisibilityBytes(d); }
const std::uint8_t *cdisplayVisibilityBytes(const DisplayPars &d) { return display::displayVisibilityBytes(d); }

void cdisplaySetDefaultValue(DeviceConfig &r) {
  display::displaySetDefaults(r.p.display);
  r.displayState.fullActiveCell = {};
  r.displayState.harmActiveCell = {};
}

int cdisplayIsLedBlinkEnabled(const DeviceConfig &r) {
  return core::versionCmp(r.p.hw.cu, core::versionAUTO_LED) >= 0 ? 1 : 0;
}

int cdisplayIsPageEmpty(const DisplayPars &d, int page) { return display::displayIsPageEmpty(d, page); }

int cdisplayIsPageListAvailable(const DeviceConfig &r) { return display::displayIsPageListAvailable(r.p.display); }

void cdisplayFindNextIndex(DeviceConfig &r) { display::displayFindNextIndex(r.p.display); }

void cdisplayCheckLimits(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  display::displayCheckLimits(r.p.display, cdisplayIsLedBlinkEnabled(r) && !cdevinfoHasTftDisplay(r),
                              [&config](int code) { return meastypeIsValid(config, code) != 0; });
}

// ---- image ----

void cdisplaySetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) { pageBlockToBuffer(r.p.display, block); }

void cdisplayGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) { pageBlockFromBuffer(r.p.display, block); }

void cdisplayToRegisters(const DisplayPars &d, std::uint16_t regs[kDisplayRegisters]) {
  std::uint8_t image[sizeof(DisplayPars)];
  std::memcpy(image, &d, sizeof image);
  for (int k = 0; k < kDisplayRegisters; ++k)
    regs[k] = static_cast<std::uint16_t>(image[2 * k] | image[2 * k + 1] << 8);
}

void cdisplayFromRegisters(DisplayPars &d, const std::uint16_t regs[kDisplayRegisters]) {
  std::uint8_t image[sizeof(DisplayPars)];
  for (int k = 0; k < kDisplayRegisters; ++k) {
    image[2 * k] = static_cast<std::uint8_t>(regs[k] & 0xFF);
    image[2 * k + 1] = static_cast<std::uint8_t>(regs[k] >> 8);
  }
  std::memcpy(&d, image, sizeof image);
}

int cdisplayReadData(DeviceConfig &r) {
  if (!cdevinfoHasDisplay(r))
    return 0;
  std::uint16_t regs[kDisplayRegisters] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), kDisplayFirstRegister, kDisplayRegisters, regs);
  if (result >= 0) {
    cdisplayFromRegisters(r.p.display, regs);
    cdisplayCheckLimits(r);
  }
  return result;
}

int cdisplayWriteData(DeviceConfig &r) {
  if (!cdevinfoHasDisplay(r))
    return 0;
  std::uint16_t regs[kDisplayRegisters];
  cdisplayToRegisters(r.p.display, regs);
  return configWriteData(utilsGetCurrentDeviceAddr(r), kDisplayFirstRegister, kDisplayRegisters, regs);
}

// ---- texts ----

int cdisplayGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  const DisplayPars &d = r.p.display;
  std::string s;
  const auto number = [&](int v) { s = std::to_string(v); };
  switch (index) {
  case 1: cdisplayGetModeString(d.modeFlags, sub, s); break;
  case 2: number(d.bright); break;
  case 3: s = display::displayRefreshRateText(d); break;
  case 4: s = display::displayUtcOffsetText(d); break;
  case 5: number(d.remainTime); break;
  case 6: number(d.backTime); break;
  case 7: s = display::displayPreferredPageText(d); break;
  case 8: s = "Reserve"; break;
  case 9:
  case 10:
  case 11:
  case 12: cdevinfoGetBufferDescription(r, row(d, index - 9), sub, kUserPages, text, kParamTextCapacity); return 0;
  case 13: s = "reserviert"; break;
  case 14: meastypeGetTypeStr(ostraMeasConfig(r), d.line4Meter, s); break;
  case 15: cdisplayGetVisibilityString(cdisplayVisibilityBytes(d), sub, s); break;
  default: break;
  }
  std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
  return 0;
}

// ---- table cells that need the record ----

int cdisplayIsBitAvailable(const DeviceConfig &r, int kind, int byteIndex, int bit) {
  const MeasConfig config = ostraMeasConfig(r);
  bool harmValid[display::kHarmColumns];
  for (int c = 0; c < display::kHarmColumns; ++c)
    harmValid[c] = kind == display::kTableHarm && meastypeIsValid(config, display::displayHarmThirdCode(c + 1));
  return display::displayBitAvailable(display::cdispfullGetAvailableMask(r.p.meas.netzform), harmValid, kind, byteIndex,
                                      bit)
             ? 1
             : 0;
}

} // namespace qxm::ostra
