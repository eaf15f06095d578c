// The configuration framework: register transfer, the passes over all pages in their fixed
// orders, and the read and write of the whole parameter set.
#include "qxm/ostra/core/config.h"

#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/pages/cdisturb.h"
#include "qxm/ostra/pages/cether.h"
#include "qxm/ostra/pages/chour.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmeters.h"
#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/cprofi.h"
#include "qxm/ostra/pages/cregister.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/pages/ctftdisp.h"
#include "qxm/ostra/pages/czone.h"
#include "qxm/ostra/core/notebook.h"

#include <qxm/abi/errors.h>
#include <qxm/device/registers.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/drivercore/transfer.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <memory>
#include <vector>

namespace qxm::ostra {

namespace fw = qxm::framework;

int configReadData(int DeviceAddr, int reg, int count, void *buffer) {
  return device::readRegisters(devGeraeteID, DeviceAddr, reg, count, buffer);
}

int configWriteData(int DeviceAddr, int reg, int count, const void *buffer) {
  return device::writeRegisters(devGeraeteID, DeviceAddr, reg, count, buffer);
}

int configReadPage(DeviceConfig &r, int reg, int count, std::size_t bytes,
                   void (*take)(DeviceConfig &, const std::uint8_t *), void (*check)(DeviceConfig &)) {
  std::vector<std::uint8_t> block(bytes);
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), reg, count, block.data());
  if (result >= 0) {
    take(r, block.data());
    if (check)
      check(r);
  }
  return result;
}

int configWritePage(const DeviceConfig &r, int reg, int count, std::size_t bytes,
                    void (*put)(const DeviceConfig &, std::uint8_t *), std::size_t from) {
  std::vector<std::uint8_t> block(bytes);
  put(r, block.data());
  return configWriteData(utilsGetCurrentDeviceAddr(r), reg, count, block.data() + from);
}

// ---- passes ----
void configSetDefaultPars(DeviceConfig &r) {
  r.ActiveInterface = 0;
  r.heldBlocks = 0;
  r.parsSource = OstraParsSource::Defaults;
  cdevinfoSetDefaultValue(r);
  csecureSetDefaultData(r);
  cmoduleSetDefaultValue(r, -1);
  cmeasSetDefaultValue(r);
  cmeanSetDefaultValue(r);
  climitSetDefaultValue(r);
  clogicSetDefaultValue(r);
  chourSetDefaultValue(r);
  cloggerSetDefaultValue(r);
  cdisplaySetDefaultValue(r);
  cdisturbSetDefaultValue(r);
  cetherSetDefaultValue(r);
  cprofiSetDefaultValue(r);
  cregisterSetDefaultValue(r);
  czoneSetDefaultValue(r);
  ctftdispSetDefaultValue(r);
  cclockSetDefaultValue(r);
}

void configSetModulesDefaultPars(DeviceConfig &) {}

void configCheckLimits(DeviceConfig &r) {
  cdevinfoCheckLimits(r);
  cmeasCheckLimits(r);
  cmeanCheckLimits(r);
  clogicCheckLimits(r);
  cmoduleCheckLimits(r, -1, io::AnoutCheck::KeepStored);
  climitCheckLimits(r);
  cloggerCheckLimits(r);
  cdisturbCheckLimits(r);
  // The factors of the 16-bit map stay as the set has them: only an edit of a row or of the
  // nominal values cuts them back to the register's range.
  c16bitCheckEntries(r);
  cfloatCheckLimits(r);
  chourCheckLimits(r);
  cetherCheckLimits(r);
  cclockCheckLimits(r);
  cdisplayCheckLimits(r);
  // The TFT pages' cell codes are checked against the measurement settings as the record now
  // holds them: a read that found no TFT display (and so read no pages) can still bring
  // another connection type, and the codes kept from before would be dropped only by the
  // load of the next file saved.
  ctftdispCheckLimits(r);
}

namespace {
// The display page popup and the logic outputs' delay and output popups may stay open across a
// read or a load: they show the block the record now holds, and Cancel goes back to it. Else a
// click on the page popup committed the page it showed before, and Cancel on either popup put
// the values from before back, which the next write sent to the device.
void popupsFollowRecord(DeviceConfig &r) {
  cdsppageRecordReplaced(r);
  cclockRecordReplaced(r);
  clogictSetConfigToPanel(r);
  clogicoutSetConfigToPanel(r);
}

void panelsToRecord(DeviceConfig &r) {
  if (!configHasNotebook(r)) {
    // Without pages the record is taken as it stands, but through the check a load of it
    // runs: a record a failed write left with limits read back in place of its own can hold
    // references the check repairs (an operating-hours counter on a limit no longer in use),
    // and the set saved or written from it is then the set its load gives back.
    configCheckLimits(r);
    return;
  }
  cdevinfoGetModuleInfoFromPanel(r, -1);
  cmeasGetConfigFromPanel(r, -1);
  cmeanGetConfigFromPanel(r, -1);
  cmoduleGetConfigFromPanel(r, -1);
  climitGetConfigFromPanel(r, -1);
  cloggerGetConfigFromPanel(r, -1);
  clogmeterGetConfigFromPanel(r, -1);
  clogicGetConfigFromPanel(r, -1);
  chourGetConfigFromPanel(r, -1);
  cdispparGetConfigFromPanel(r, -1);
  c16bitGetConfigFromPanel(r, -1);
  cfloatGetConfigFromPanel(r, -1);
  cetherGetConfigFromPanel(r, -1);
  cprofiGetConfigFromPanel(r, -1);
  czoneGetConfigFromPanel(r, -1);
  ctftdispGetConfigFromPanel(r, -1);
}

using drivercore::BusyCursor;
} // namespace

int configGetParsFromPanel(DeviceConfig &r, std::uint8_t *buffer, float version) {
  panelsToRecord(r);
  return buffer ? configSetParsToBuffer(r, buffer, version) : 0;
}

int configSetParsToPanel(DeviceConfig &r, const std::uint8_t *buffer, float version) {
  std::uint8_t kept[kModuleBytes];
  std::memcpy(kept, r.p.hw.modules, kModuleBytes);
  std::uint16_t units[kIoSlots];
  for (int p = 0; p < kIoSlots; ++p)
    units[p] = r.p.io[p].digital.unitOrMeasType;
  if (buffer) {
    // The rows are unpacked into the record alone first: the file's module bytes may name
    // other kinds than the controls on the I/O pages have. The hardware change rebuilds the
    // changed positions' controls, and a second pass gives the rows to matching controls.
    const auto controls = r.ioControl;
    r.ioControl.fill(-1);
    configGetParsFromBuffer(r, buffer, version);
    r.ioControl = controls;
    if (version >= kTableVersion126)
      r.heldBlocks |= kHeldAll;
    else if (version >= kTableVersion116)
      r.heldBlocks |= kHeldZoneProfibus;
    if (cdevinfoChangeHardware(r, kept))
      configGetParsFromBuffer(r, buffer, version);
    r.parsSource = OstraParsSource::File;
    cmetersFitToPrefixes(r, units, kept);
  }
  configCheckLimits(r);
  if (buffer)
    popupsFollowRecord(r);
  // The rights popup may stay open, with or without the notebook, across a read or a load:
  // its boxes show the block the record now holds, or the next click would commit the
  // boxes' old rights along with its own.
  csecureSetConfigToPanel(r);
  if (!configHasNotebook(r))
    return 0;
  configUpdateTitle(r);
  cdevinfoSetConfigToPanel(r);
  cmeasSetConfigToPanel(r);
  cmeanSetConfigToPanel(r);
  cmoduleSetConfigToPanel(r);
  climitSetConfigToPanel(r);
  cloggerSetConfigToPanel(r);
  clogmeterSetConfigToPanel(r);
  clogicSetConfigToPanel(r);
  chourSetConfigToPanel(r);
  cdisplaySetConfigToPanel(r);
  cdisturbSetConfigToPanel(r);
  cetherSetConfigToPanel(r);
  c16bitSetConfigToPanel(r);
  cfloatSetConfigToPanel(r);
  cclockSetConfigToPanel(r);
  cprofiSetConfigToPanel(r);
  czoneSetConfigToPanel(r);
  ctftdispSetConfigToPanel(r);
  return configSetBusTabIndex(r);
}

// ---- reading the whole set ----
namespace {
using Step = drivercore::TransferStep<DeviceConfig>;

// The versions and hardware block a caller read just before the set read, or null.
const HardwareInfo *gReadNow = nullptr;

int stepVersion(DeviceConfig &w) { return gReadNow ? 0 : cdevinfoReadVersion(w, utilsGetCurrentDeviceAddr(w)); }
int stepDeviceInfo(DeviceConfig &w) { return gReadNow ? cdevinfoReadTexts(w) : cdevinfoReadData(w); }
int stepIoDefaults(DeviceConfig &w) {
  // The hardware change itself (which rebuilds I/O controls) is applied to the record when
  // the read commits; here only the slots' data start from their defaults.
  cmoduleSetDefaultValue(w, -1);
  // So does the logger's claim on an input: its source is the device's only once the logger
  // block is read, after the means and limits, whose checks would otherwise drop the meter of
  // an input the record's logger used and the device's no longer does.
  if (cdevinfoHasLogger(w))
    w.p.logger.sync = 0;
  return 0;
}
bool secondRs485Firmware(const DeviceConfig &r) { return core::versionHas(r.p.hw.cu, core::versionSECOND_RS485); }
// The Modbus settings of both interfaces. The source and the interfaces' blocks were read just
// before (the source step, then the device information with its Modbus blocks), so the device
// is not asked for them again: only Modbus 2 on firmware that has it but a fitting that does
// not name a second RS-485, which the device information left out. An open Modbus popup
// still shows what was read, as the popup's own read leaves it.
int stepModbus(DeviceConfig &w) {
  int result = 0;
  for (int i = 0; i < 2; ++i) {
    if (i == 1 && !secondRs485Firmware(w))
      break;
    if (i == 1 && !cdevinfoHasSecondRS485(w) && (result = cmodbReadImage(w, 1)) < 0)
      return result;
    cmodbSetConfigToPanel(w, i);
  }
  return result;
}
int stepIo(DeviceConfig &w) {
  const int rc = cmoduleReadData(w, -1);
  if (rc < 0)
    return rc;
  // The device reports a switchable digital position by its fitting, as an input; the
  // direction the user chose lives in the block's flags. Without this a position turned into
  // an output came back as an input, and the next write turned it back. Analog outputs use
  // the same bit for their bipolar range and are left alone.
  for (int p = 0; p < kIoSlots; ++p) {
    const int kind = w.p.hw.modules[p] & 7;
    if (kind == kModuleDigitalIn || kind == kModuleDigitalOut)
      cmoduleSetDigitalDirection(w, p);
  }
  return rc;
}
int writeIo(DeviceConfig &r) { return cmoduleWriteData(r, -1); }
// A record that never read the meters' exponents and has none edited writes the device's, each
// with the prefix its input's block names; it holds them from then on. An input whose block
// names the prefix the device's block names keeps the device's exponent, whether it gives that
// prefix or not: the set restates what the device holds.
int writeMeters(DeviceConfig &r) {
  if (!(r.heldBlocks & kHeldMeters)) {
    int read = cmetersReadData(r);
    if (read < 0)
      return read;
    // The digital blocks, the unit word leading each.
    std::uint16_t blocks[kDigitalIoRegisters * kIoSlots] = {};
    read = configReadData(utilsGetCurrentDeviceAddr(r), kDigitalIoFirst, kDigitalIoRegisters * kIoSlots, blocks);
    if (read < 0)
      return read;
    std::uint16_t units[kIoSlots];
    for (int p = 0; p < kIoSlots; ++p)
      units[p] = blocks[kDigitalIoRegisters * p];
    cmetersFitToPrefixes(r, units, r.p.hw.modules);
    r.heldBlocks |= kHeldMeters;
  }
  return cmetersWriteData(r);
}

// A block an older set does not carry is written only when the record holds it; otherwise the
// device's block is read instead.
template <OstraHeldBlock Block, int (*Write)(DeviceConfig &), int (*Read)(DeviceConfig &)> int ifHeld(DeviceConfig &r) {
  return (r.heldBlocks & Block) ? Write(r) : Read(r);
}

// A Profibus master owns the measurement settings, the mean quantities and the float map: the
// write sends none of them, and the record takes the device's in their place, so that after
// the write the record (and the next file saved from it) holds what the device does, not
// settings the device never received.
template <int (*Write)(DeviceConfig &), int (*Read)(DeviceConfig &)> int unlessMasterOwns(DeviceConfig &r) {
  return cdevinfoHasProfibusMaster(r) ? Read(r) : Write(r);
}
// The means: only the synchronisation and the intervals go to a master; its quantities come
// back into the record.
int writeMeans(DeviceConfig &r) {
  if (!cdevinfoHasProfibusMaster(r))
    return cmeanWriteData(r);
  const MeanPars own = r.p.mean;
  const int read = cmeanReadData(r);
  if (read < 0)
    return read;
  r.p.mean.sync1 = own.sync1;
  r.p.mean.interval1 = own.interval1;
  r.p.mean.sync2 = own.sync2;
  r.p.mean.interval2 = own.interval2;
  return cmeanWriteData(r);
}

bool logger(const DeviceConfig &r) { return cdevinfoHasLogger(r); }
bool display(const DeviceConfig &r) { return cdevinfoHasDisplay(r); }
bool profibus(const DeviceConfig &r) { return cdevinfoHasProfibus(r); }
bool timeZone(const DeviceConfig &r) { return cdevinfoHasTimeZone(r); }
bool disturb(const DeviceConfig &r) { return cdevinfoHasDisturbRecorder(r); }
bool tft(const DeviceConfig &r) { return cdevinfoHasTftDisplay(r); }

const Step kReadSteps[] = {
    {"versions", nullptr, 0, stepVersion, nullptr},
    {"modbus source", secondRs485Firmware, 0, cdevinfoReadModbusSource, nullptr},
    {"device information", nullptr, 0, stepDeviceInfo, nullptr},
    {"security", nullptr, 0, csecureReadData, nullptr},
    {"I/O defaults", nullptr, 0, stepIoDefaults, nullptr},
    {"modbus", nullptr, 0, stepModbus, nullptr},
    {"clock", nullptr, 0, cclockReadData, nullptr},
    {"measurement", nullptr, 0, cmeasReadData, nullptr},
    {"means", nullptr, 0, cmeanReadData, nullptr},
    {"meters", nullptr, 0, cmetersReadData, nullptr},
    {"I/O", nullptr, 0, stepIo, nullptr},
    {"limits", nullptr, 0, climitReadData, nullptr},
    {"logic", nullptr, 0, clogicReadData, nullptr},
    {"logger", logger, 0, cloggerReadData, nullptr},
    {"display", display, 0, cdisplayReadData, nullptr},
    {"ethernet", nullptr, 0, cetherReadData, nullptr},
    {"profibus", profibus, 0, cprofiReadData, nullptr},
    {"16-bit map", nullptr, 0, c16bitReadData, nullptr},
    {"float map", nullptr, 0, cfloatReadData, nullptr},
    {"time zone", timeZone, 0, czoneReadData, nullptr},
    {"disturbance recorder", disturb, 0, cdisturbReadData, nullptr},
    {"TFT", tft, 0, ctftdispReadData, nullptr},
};
static_assert(std::size(kReadSteps) == 22);

const Step kWriteSteps[] = {
    {"clock", nullptr, kRightParameters, cclockSyncParsToDevice, nullptr},
    {"texts", nullptr, kRightParameters, cdevinfoWriteData, nullptr},
    {"measurement", nullptr, kRightParameters, unlessMasterOwns<cmeasWriteData, cmeasReadData>, nullptr},
    {"means", nullptr, kRightParameters, writeMeans, nullptr},
    {"meters", nullptr, kRightParameters, writeMeters, nullptr},
    {"I/O", nullptr, kRightParameters, writeIo, nullptr},
    {"limits", nullptr, kRightLimits, climitWriteData, climitReadData},
    {"logic", nullptr, kRightParameters, clogicWriteData, nullptr},
    {"logger", logger, kRightLogger, cloggerWriteData, nullptr},
    {"display", display, kRightParameters, cdisplayWriteData, nullptr},
    {"ethernet", nullptr, kRightParameters, cetherWriteData, nullptr},
    {"profibus", profibus, kRightParameters, ifHeld<kHeldZoneProfibus, cprofiWriteData, cprofiReadData>, nullptr},
    {"16-bit map", nullptr, kRightParameters, c16bitWriteData, nullptr},
    {"float map", nullptr, kRightParameters, unlessMasterOwns<cfloatWriteData, cfloatReadData>, nullptr},
    {"time zone", timeZone, kRightParameters, ifHeld<kHeldZoneProfibus, czoneWriteData, czoneReadData>, nullptr},
    {"disturbance recorder", disturb, kRightLogger, cdisturbWriteData, nullptr},
    {"TFT", tft, kRightParameters, ifHeld<kHeldTft, ctftdispWriteData, ctftdispReadData>, nullptr},
};
static_assert(std::size(kWriteSteps) == 17);
constexpr unsigned kWriteRights = kRightParameters | kRightLimits | kRightLogger;
} // namespace

int configReadParsFromDevice(DeviceConfig &r) { return configReadParsFromDevice(r, nullptr); }

int configReadParsFromDevice(DeviceConfig &r, const HardwareInfo *readNow) {
  // The read works on a copy and commits only when every step succeeded, so a failed read
  // leaves the record (and what a later write would send) exactly as it was.
  auto work = std::make_unique<DeviceConfig>(r);
  // The copy holds no I/O controls: its steps fill its blocks only. The controls belong to
  // the record's modules, which may be of other kinds than the device's, and take the
  // record's data after the commit.
  work->ioControl.fill(-1);
  if (readNow)
    work->p.hw = *readNow;
  gReadNow = readNow;
  const int result = drivercore::runTransfer(kReadSteps, *work, 0);
  gReadNow = nullptr;
  // A login the read ended (the device seen unprotected) stays ended, whether the read
  // succeeded or not.
  if (work->login.level < 0 && r.login.level > 0)
    csecureResetPwInfo(r);
  if (result < 0)
    return result;
  // The hardware change rebuilds the changed positions' controls against the module types
  // the record had before the read; the data read then replaces their defaults.
  std::uint8_t kept[kModuleBytes];
  std::memcpy(kept, r.p.hw.modules, kModuleBytes);
  std::memcpy(r.p.hw.modules, work->p.hw.modules, kModuleBytes);
  cdevinfoChangeHardware(r, kept);
  r.p = work->p;
  r.ActiveInterface = work->ActiveInterface;
  r.ModbusAddr1 = work->ModbusAddr1;
  r.ModbusAddr2 = work->ModbusAddr2;
  r.login = work->login;
  r.heldBlocks = kHeldAll | kHeldMeters;
  r.parsSource = OstraParsSource::Device;
  // The positions' controls keep their own copy of a block: the controls the hardware change
  // just built hold the module defaults, and every control takes the block read now, or the
  // next write would send what the controls held instead of the device's blocks.
  for (int p = 0; p < kIoSlots; ++p)
    cmoduleCopyToControlData(r, p);
  configUpdateTitle(r);
  configSetParsToPanel(r, nullptr, kOwnVersion);
  popupsFollowRecord(r);
  cdefinfoShowDifference(r, r.p.hw);
  // The host's tree names the device by the description it now holds, as after a write.
  fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetCurrentDeviceAddr(r));
  return result;
}

int configWriteParsToDevice(DeviceConfig &r) {
  panelsToRecord(r);
  const HardwareInfo kept = r.p.hw;
  int result = cdevinfoReadVersion(r, utilsGetCurrentDeviceAddr(r));
  if (result < 0)
    return result;
  result = cdevinfoCheckHwSettings(r);
  if (result < 0) {
    // Another device, or none that answers: nothing written, and the record keeps its own
    // firmware versions rather than those of the device it was refused for.
    cdevinfoKeepVersions(r, kept);
    return result;
  }
  // The gate may run the login popup's event loop: the record is looked up again after it.
  const RecordHandle handle = ostraHandleOf(&r);
  result = csecureCheckAuthorized(r, kWriteRights, 2, 0);
  if (result != 0)
    return result; // negative: refused; 1: cancelled; nothing written
  if (handle && !ostraResolve(handle))
    return QXM_ERR_BAD_PARAMETER;
  // A login without any of the three rights would skip every block: refused, not reported
  // as written.
  if (!(r.login.rights & kWriteRights))
    return QXM_ERR_ACCESS_DENIED;
  result = csecureUserToDevice(r);
  if (result < 0)
    return result;
  BusyCursor busy;
  // Some steps read the device's block into the record in place of writing it (the limits
  // without their right, what a Profibus master owns, the meters' exponents the record does
  // not hold); a write that fails keeps the record's own blocks, as a failed write changes the
  // device's settings, not the record's.
  const std::uint8_t held = r.heldBlocks;
  const MeterPars meters = r.p.meterConfig;
  const MeasPars meas = r.p.meas;
  const MeanPars means = r.p.mean;
  const LimitPars limits = r.p.limits;
  const FloatRegPars floats = r.p.mapFloat;
  result = drivercore::runTransfer(kWriteSteps, r, r.login.rights);
  if (result < 0) {
    r.heldBlocks = held;
    r.p.meterConfig = meters;
    r.p.meas = meas;
    r.p.mean = means;
    r.p.limits = limits;
    r.p.mapFloat = floats;
    return result;
  }
  // The device now holds the record's set.
  r.parsSource = OstraParsSource::Device;
  configSetParsToPanel(r, nullptr, kOwnVersion);
  fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetCurrentDeviceAddr(r));
  return result;
}

} // namespace qxm::ostra
