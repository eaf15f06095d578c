// The Sorn configuration framework: the passes over the page modules, the register
// transfers and the read and write orders of the whole parameter set.
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/menu.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cdisplay.h"
#include "qxm/sorn/pages/clabel.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/pages/climit.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/pages/cmean.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmeters.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/pages/cregister.h"
#include "qxm/sorn/pages/ctrim.h"
#include "qxm/sorn/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/device/registers.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/drivercore/transfer.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <memory>

namespace qxm::sorn {

namespace fw = qxm::framework;

// ---- register transfers ----
int configReadData(int DeviceAddr, int reg, int count, void *buffer) {
  return device::readRegisters(devGeraeteID, DeviceAddr, reg, count, buffer);
}

int configWriteData(int DeviceAddr, int reg, int count, const void *buffer) {
  return device::writeRegisters(devGeraeteID, DeviceAddr, reg, count, buffer);
}

int configReadImage(int DeviceAddr, int reg, int count, std::uint8_t *image) {
  std::uint16_t words[125] = {};
  if (count < 0 || count > 125)
    return QXM_ERR_BAD_PARAMETER;
  const int rc = configReadData(DeviceAddr, reg, count, words);
  if (rc < 0)
    return rc;
  for (int k = 0; k < count; ++k) {
    image[2 * k] = static_cast<std::uint8_t>(words[k] & 0xFF);
    image[2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
  }
  return rc;
}

int configWriteImage(int DeviceAddr, int reg, int count, const std::uint8_t *image) {
  std::uint16_t words[123] = {};
  if (count < 0 || count > 123)
    return QXM_ERR_BAD_PARAMETER;
  for (int k = 0; k < count; ++k)
    words[k] = static_cast<std::uint16_t>(image[2 * k] | image[2 * k + 1] << 8);
  return configWriteData(DeviceAddr, reg, count, words);
}

// ---- passes ----
void configSetDefaultPars(DeviceConfig &r, int) {
  r.parsSource = SornParsSource::Defaults;
  cdevinfoSetDefaultValue(r);
  csecureSetDefaultData(r);
  cmoduleSetDefaultValue(r, -1);
  cmeasSetDefaultValue(r);
  cmeanSetDefaultValue(r);
  cmetersSetDefaultValue(r);
  climitSetDefaultValue(r);
  clogicSetDefaultValue(r);
  cdisplaySetDefaultValue(r);
  cregisterSetDefaultValue(r);
  cledSetDefaultValue(r);
}

void configCheckLimits(DeviceConfig &r) {
  cdevinfoCheckLimits(r);
  cmeasCheckLimits(r);
  cmeanCheckLimits(r);
  clogicCheckLimits(r);
  cmoduleCheckLimits(r, -1, io::AnoutCheck::KeepStored);
  climitCheckLimits(r);
  cregisterCheckLimits(r);
  cdisplayCheckLimits(r);
}

int configGetParsFromPanel(DeviceConfig &r, std::uint8_t *buffer, float) {
  configPagesToRecord(r);
  return buffer ? configSetParsToBuffer(r, buffer) : 0;
}

void configSetParsToPanel(DeviceConfig &r, const std::uint8_t *buffer, float Version) {
  std::uint8_t kept[kIoPositions];
  std::memcpy(kept, r.p.hw.modules, sizeof kept);
  if (buffer) {
    configGetParsFromBuffer(r, buffer, Version);
    if (cdevinfoChangeHardware(r, kept)) {
      // Every position ends with the stored block of its new kind.
      cmoduleSetDefaultValue(r, -1);
      configGetParsFromBuffer(r, buffer, Version);
    }
    r.parsSource = SornParsSource::File;
  }
  configCheckLimits(r);
  if (configHasNotebook(r)) {
    configUpdateTitle(r);
    configRecordToPages(r);
  }
}

void configUpdateLanguage(DeviceConfig &r) {
  cdevmenuUpdateLanguage();
  fw::unitUpdateLanguage();
  if (configHasNotebook(r)) {
    configUpdateTitle(r);
    configUpdateTab(r);
  }
  visuUpdateLanguage(r);
  cdevinfoUpdateLanguage(r);
  cmeasUpdateLanguage(r);
  csecureUpdateLanguage(r);
  climitUpdateLanguage(r);
  cmeanUpdateLanguage(r);
  cmetersUpdateLanguage(r);
  clogicUpdateLanguage(r);
  cmodbUpdateLanguage(r);
  ctrimUpdateLanguage(r);
  cdisplayUpdateLanguage(r);
  cregisterUpdateLanguage(r);
  cledUpdateLanguage(r);
  cmoduleUpdateLanguage(r, -1);
  clabelUpdateLanguage(r);
}

// ---- reading the whole set ----
namespace {
using Step = drivercore::TransferStep<DeviceConfig>;

int stepVersion(DeviceConfig &w) { return cdevinfoReadVersion(w, utilsGetDevAddr(w)); }
int stepIoDefaults(DeviceConfig &w) {
  // The hardware change itself (which rebuilds I/O controls) is applied to the record when
  // the read commits; here only the positions' blocks start from their defaults.
  cmoduleSetDefaultValue(w, -1);
  return 0;
}
int stepIo(DeviceConfig &w) {
  const int rc = cmoduleReadData(w, -1);
  if (rc < 0)
    return rc;
  // A position whose direction the user may switch is an input or an output as flags bit 7 of
  // its block says; the module byte may name the other direction. Without this an output came
  // back as an input, and the next write cleared its direction bit.
  for (int p = 0; p < kIoPositions; ++p) {
    std::uint8_t &type = w.p.hw.modules[p];
    const int kind = type & 7;
    if ((type & kModuleSwitchable) && (kind == devinfo::kIoDigitalIn || kind == devinfo::kIoDigitalOut)) {
      const bool output = (w.p.io[p].digital.flags & kDigitalOutputFlag) != 0;
      type = static_cast<std::uint8_t>((type & ~7) | (output ? devinfo::kIoDigitalOut : devinfo::kIoDigitalIn));
    }
  }
  return rc;
}
int writeIo(DeviceConfig &r) { return cmoduleWriteData(r, -1); }
// Without the limits right the device keeps its own limits, read into the record; the logic
// written next is checked against them as a read of the device checks it. Sent as the record
// had it, a logic input or reset could name a limit the device lacks: the device would run on
// it, and the next read would clear it, so a write with nothing edited changed the device.
int readLimitsBack(DeviceConfig &r) {
  const int rc = climitReadData(r);
  if (rc >= 0)
    clogicCheckLimits(r);
  return rc;
}

const Step kReadSteps[] = {
    {"versions", nullptr, 0, stepVersion, nullptr},      {"device information", nullptr, 0, cdevinfoReadData, nullptr},
    {"security", nullptr, 0, csecureReadData, nullptr},  {"I/O defaults", nullptr, 0, stepIoDefaults, nullptr},
    {"measurement", nullptr, 0, cmeasReadData, nullptr}, {"means", nullptr, 0, cmeanReadData, nullptr},
    {"meters", nullptr, 0, cmetersReadData, nullptr},    {"I/O", nullptr, 0, stepIo, nullptr},
    {"limits", nullptr, 0, climitReadData, nullptr},     {"logic", nullptr, 0, clogicReadData, nullptr},
    {"LEDs", nullptr, 0, cledReadData, nullptr},         {"float map", nullptr, 0, cfloatReadData, nullptr},
};

const Step kWriteSteps[] = {
    {"texts", nullptr, kRightConfiguration, cdevinfoWriteData, nullptr},
    {"measurement", nullptr, kRightConfiguration, cmeasWriteData, nullptr},
    {"means", nullptr, kRightConfiguration, cmeanWriteData, nullptr},
    {"meters", nullptr, kRightConfiguration, cmetersWriteData, nullptr},
    {"I/O", nullptr, kRightConfiguration, writeIo, nullptr},
    {"limits", nullptr, kRightLimits, climitWriteData, readLimitsBack},
    {"logic", nullptr, kRightConfiguration, clogicWriteData, nullptr},
    {"LEDs", nullptr, kRightConfiguration, cledWriteData, nullptr},
    {"float map", nullptr, kRightConfiguration, cfloatWriteData, nullptr},
};

using drivercore::BusyCursor;
} // namespace

std::unique_ptr<DeviceConfig> configReadCopy(const DeviceConfig &r) {
  auto work = std::make_unique<DeviceConfig>();
  work->p = r.p;
  work->deviceId = r.deviceId;
  work->deviceAddr = r.deviceAddr;
  work->login = r.login;
  work->hostSerial = r.hostSerial;
  work->panel(SLOT_PARENT) = r.panel(SLOT_PARENT);
  return work;
}

void configCommitRead(DeviceConfig &r, const DeviceConfig &work) {
  // The hardware change rebuilds the changed positions' controls against the module types
  // the record had before the read; the data read then replaces their defaults.
  std::uint8_t kept[kIoPositions];
  std::memcpy(kept, r.p.hw.modules, sizeof kept);
  std::memcpy(r.p.hw.modules, work.p.hw.modules, sizeof kept);
  cdevinfoChangeHardware(r, kept);
  r.p = work.p;
  r.deviceId = work.deviceId;
  r.login = work.login;
}

int configReadParsFromDevice(DeviceConfig &r) {
  // The read works on a copy and commits only when every step succeeded, so a failed read
  // leaves the record (and what a later write would send) exactly as it was.
  auto work = std::make_unique<DeviceConfig>(r);
  // The copy has no windows: its steps fill its blocks only, and the record's pages show the
  // data once it has been taken.
  const int parent = work->panel(SLOT_PARENT);
  work->panels.fill(-1);
  work->panel(SLOT_PARENT) = parent;
  const int result = drivercore::runTransfer(std::span<const Step>(kReadSteps), *work, 0);
  // A login the read ended (the device seen unprotected) stays ended, whether the read
  // succeeded or not.
  if (work->login.level < 0 && r.login.level > 0)
    csecureResetPwInfo(r);
  if (result < 0)
    return result;
  configCommitRead(r, *work);
  r.parsSource = SornParsSource::Device;
  // An open notebook shows what was read, without the marks of an earlier refused write.
  cdefinfoShowDifference(nullptr, r);
  configSetParsToPanel(r, nullptr, tableVersions);
  // The host's tree names the device by the description it now holds.
  fw::cviDeviceNotifyDescription(devGeraeteID, utilsGetDevAddr(r));
  return result;
}

int configWriteParsToDevice(DeviceConfig &r) {
  configGetParsFromPanel(r, nullptr, tableVersions);
  // The write reads some of the device's words into the record on its way (the firmware
  // versions, the limits without the limits right). A write that fails or is refused keeps
  // none of them: the record and its pages stay what the user had, so a later write or file
  // carries that and not part of the device's state.
  const auto kept = std::make_unique<SornParams>(r.p);
  const auto fail = [&r, &kept](int rc) {
    r.p = *kept;
    configRecordToPages(r);
    return rc;
  };
  const int address = utilsGetDevAddr(r);
  int rc = cdevinfoReadVersion(r, address);
  if (rc < 0)
    return fail(rc);
  // Another device, or none that answers: nothing written.
  rc = cdevinfoCheckHwSettings(r);
  if (rc < 0)
    return fail(rc);
  const drivercore::RecordHandle handle = sornTable().handle(&r);
  rc = csecureCheckAuthorized(r, static_cast<int>(kRightConfiguration | kRightLimits), 2, 0);
  // The login may have run a modal popup: a device removed meanwhile is left alone.
  if (!sornTable().resolve(handle))
    return rc < 0 || rc == 1 ? rc : QXM_ERR_BAD_PARAMETER;
  if (rc < 0 || rc == 1)
    return fail(rc);
  // A login with neither right would write nothing; that is a refusal, not a success.
  const unsigned rights = r.login.rights;
  if ((rights & (kRightConfiguration | kRightLimits)) == 0)
    return fail(QXM_ERR_ACCESS_DENIED);
  BusyCursor busy;
  rc = drivercore::runTransfer(std::span<const Step>(kWriteSteps), r, rights);
  if (rc < 0)
    return fail(rc);
  r.parsSource = SornParsSource::Device;
  // The pages show what the device now holds: without the limits right that is the device's
  // limits in place of the page's. Left showing the page's, the notebook offered limits the
  // record no longer held, until something showed the limit page again.
  configRecordToPages(r);
  // The device now bears the description the record holds: the host's tree shows it.
  if (rights & kRightConfiguration)
    fw::cviDeviceNotifyDescription(devGeraeteID, address);
  return rc;
}

} // namespace qxm::sorn
