// The parameter set of a Pavi record: defaults, the read and write sequences, and the
// fan-out by which the pages show and give back the record.
#include "qxm/pavi/core/config.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <memory>

namespace qxm::pavi {

namespace fw = qxm::framework;

int configReadData(int DeviceID, int DeviceAddr, int Register, int Count, void *Buffer) {
  return fw::cviGetData(DeviceID, DeviceAddr, QXM_COM_HOLDING, Register - 1, Count, static_cast<char *>(Buffer));
}

int configWriteData(int DeviceID, int DeviceAddr, int Register, int Count, void *Buffer) {
  return fw::cviSetData(DeviceID, DeviceAddr, QXM_COM_HOLDING, Register - 1, Count, static_cast<char *>(Buffer));
}

int configReadCount(const DeviceConfig *record) {
  if (core::versionHas(record->pars.version, versionMETER))
    return 278;
  if (core::versionHas(record->pars.version, versionMODB))
    return 261;
  return 247;
}

int configWriteCount(const DeviceConfig *record) { return configReadCount(record) - 2; }

void configSetActualTimeStamp(DeviceConfig *record) { record->pars.timeStamp = core::timeGetTimeStamp(); }

int configIsReaded(const DeviceConfig *record) { return record->parsRead; }

void configSetDefaultPars(DeviceConfig *record, int withIdentity) {
  const PaviParameters kept = record->pars;
  record->pars = defaultParameters();
  configSetActualTimeStamp(record);
  record->inputState.tableEditMode[0] = 0;
  record->inputState.tableEditMode[1] = 0;
  record->parsRead = 0;
  record->parsLoaded = 0;
  if (!withIdentity) {
    record->pars.idNumber = kept.idNumber;
    record->pars.typeWord = kept.typeWord;
    record->pars.version = kept.version;
    record->pars.hardware = kept.hardware;
  }
}

namespace {

bool notebookVisible(const DeviceConfig *record) {
  int visible = 0;
  return record->win.CCONF > 0 && GetPanelAttribute(record->win.CCONF, ATTR_VISIBLE, &visible) >= 0 && visible;
}

// The record after a transfer: on the pages at once while the notebook is shown; otherwise the
// next display fills them (it shows the record every time), and until then the record, not
// the older pages, is the set.
void configShowRecord(DeviceConfig *record) {
  if (notebookVisible(record))
    configSetParsToPanel(record, nullptr);
  else
    record->pagesBehind = 1;
}

} // namespace

void configGetParsFromPanel(DeviceConfig *record, PaviParameterImage *image) {
  if (record->pagesBehind) {
    // The hidden pages hold an older set than the record (a read or write replaced it): the
    // record is the set, as the pages would have shown it. The host hears of the type code as
    // it does when the device page is taken.
    const std::uint16_t w = record->pars.typeWord;
    cdevinfoSetDeviceID(record, cdevinfoGetDeviceIDFromPaviID((w & 0xFF00) == 0xFF00 ? 255 : (w >> 8) & 0x0F), 1);
    if (image)
      configSetParsToBuffer(record, image);
    return;
  }
  cdevinfoGetConfigFromPanel(record, -1);
  cmeasGetConfigFromPanel(record, -1);
  cmatrixGetConfigFromPanel(record, -1, -1);
  ctableGetConfigFromPanel(record, -1);
  coutGetConfigFromPanel(record, -1);
  climitGetConfigFromPanel(record, -1);
  calarmGetConfigFromPanel(record, -1);
  cmeterGetConfigFromPanel(record, -1);
  if (image)
    configSetParsToBuffer(record, image);
}

void configCheckLimits(DeviceConfig *record, SettlingCheck settling) {
  // A set read or loaded keeps the input ranges it holds, as it keeps its settling time.
  cmeasCheckLimits(record, settling, settling == SettlingCheck::KeepStored ? 0u : kRangeInputs);
  // A temperature input's factor and offset are kept as read, as the page shows them.
  cmatrixCheckLimits(record, settling == SettlingCheck::KeepStored ? 0u : kScaleInputs);
  ctableCheckLimits(record);
  // A read or a loaded set keeps an error source on an input without detection.
  coutCheckLimits(record, false);
  // The limit and alarm rules follow the inputs (the settling time bounds the gradient period
  // and the delays) and run whenever those pages are taken. Run here too, a record read or
  // loaded holds what its pages would give: without them a device never opened saved and wrote
  // other periods and delays than the same record with its notebook built.
  // A threshold the device holds outside the range its source now gives stays, as the ranges do.
  climitCheckLimits(record, settling, settling == SettlingCheck::KeepStored ? 0u : kAllThresholds);
  calarmCheckLimits(record, settling);
}

void configSetParsToPanel(DeviceConfig *record, const void *image, int validBytes) {
  if (image) {
    configGetParsFromBuffer(record, image, validBytes);
    configCheckLimits(record, SettlingCheck::KeepStored);
    record->parsLoaded = 1;
  }
  // Without its pages the record holds the set alone; the pages show it when they are built.
  if (configPagesPending(record)) {
    record->pagesBehind = 1;
    return;
  }
  cdevinfoSetConfigToPanel(record);
  cmeasSetConfigToPanel(record);
  cmatrixSetConfigToPanel(record);
  ctableSetConfigToPanel(record);
  coutSetConfigToPanel(record);
  climitSetConfigToPanel(record);
  calarmSetConfigToPanel(record);
  cmeterSetConfigToPanel(record);
  record->pagesBehind = 0;
}

int configReadParsFromDevice(DeviceConfig *record) {
  const int id = record->DeviceID;
  const int addr = utilsGetDevAddr(record);
  PaviParameterImage image{};
  int r = configReadData(id, addr, kRegIdentity + 1, 8, image.bytes);
  if (r < 0)
    return r;
  // The identity and the exponent go to a copy: a later step that fails leaves the record as
  // it was, not with the new device's identity over the old set.
  DeviceConfig probe;
  probe.pars = record->pars;
  probe.DeviceID = id;
  probe.DeviceAddr = record->DeviceAddr;
  configGetDeviceInfosFromBuffer(&probe, image.bytes);
  const int n = configReadCount(&probe);
  if (n == 278) {
    r = cmeterReadExponent(&probe);
    if (r < 0)
      return r;
  }
  r = configReadData(id, addr, kRegBlock + 1, n, image.bytes + kBlockOffset);
  if (r < 0)
    return r;
  record->pars.meterExponent = probe.pars.meterExponent;
  record->parsRead = 1;
  // Only what the device supplied is taken: an older device leaves the later fields as they
  // were.
  configGetParsFromBuffer(record, image.bytes, kBlockOffset + 2 * n);
  configCheckLimits(record, SettlingCheck::KeepStored);
  configUpdateTitle(record);
  configShowRecord(record);
  cdevinfoShowDifference(record, -1, 0);
  // The host's tree names the device by the description it now holds, as after a write.
  fw::cviDeviceNotifyDescription(id, addr);
  return r;
}

int configWriteParsToDevice(DeviceConfig *record) {
  const int id = record->DeviceID;
  const int addr = utilsGetDevAddr(record);
  int type = 0, hardware = 0;
  // The write reads the device's firmware version into the record and takes the set against
  // it (an older firmware has no zoom: the take gives the combination the whole span). A write
  // that fails keeps none of that: the record stays what the user had, with the stamp the
  // device still holds, so a file saved later carries neither a set nor a date the device
  // never received.
  const auto kept = std::make_unique<PaviParameters>(record->pars);
  int r = cdevinfoReadHardwareInfo(record, &type, &hardware);
  if (r < 0)
    return r;
  const int n = configWriteCount(record);
  const bool another = static_cast<std::uint16_t>(type) != record->pars.typeWord ||
                       static_cast<std::uint16_t>(hardware) != record->pars.hardware;
  // The device page marks what differs: a device never opened gets its pages for it.
  if (another)
    configBuildPages(record);
  cdevinfoShowDifference(record, type, hardware);
  if (another) {
    // Another device: nothing written, and the record keeps its own firmware version.
    record->pars.version = kept->version;
    configSetDeviceTab(record);
    return QXM_ERR_WRONG_DEVICE_TYPE;
  }
  // The exponent goes only to a device that passed the identity check.
  if (n == 276) {
    r = cmeterWriteExponent(record);
    if (r < 0) {
      record->pars = *kept;
      return r;
    }
  }
  configSetActualTimeStamp(record);
  PaviParameterImage image{};
  configGetParsFromPanel(record, &image);
  r = configWriteData(id, addr, kRegBlock + 2 + 1, n, image.bytes + kWriteOffset);
  if (r < 0) {
    record->pars = *kept;
    configShowRecord(record);
    return r;
  }
  record->parsRead = 1;
  // The notebook's title names the device by the description just written, as the tree does.
  configUpdateTitle(record);
  configShowRecord(record);
  fw::cviDeviceNotifyDescription(id, addr);
  return r;
}

int configWriteDeliveryStateToDevice(DeviceConfig *record) {
  int type = 0, hardware = 0;
  const int r = cdevinfoReadHardwareInfo(record, &type, &hardware);
  if (r < 0)
    return r;
  record->pars.typeWord = static_cast<std::uint16_t>(type);
  record->pars.hardware = static_cast<std::uint16_t>(hardware);
  configSetDefaultPars(record, 0);
  // The defaults as this device's firmware can hold them, checked as every read and load is:
  // on an older firmware input 1's default unit is not one its type offers, and a set written
  // unchecked came back from the next load or read with another unit.
  configCheckLimits(record);
  configSetParsToPanel(record, nullptr);
  return configWriteParsToDevice(record);
}

} // namespace qxm::pavi
