// The identity of a Sorn device: the hardware block and its image, the device texts, the
// firmware versions, the variant and the options that follow from it, the hardware checks.
#include "qxm/sorn/core/cdevinfo.h"

#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/cmodule.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::sorn {

namespace fw = qxm::framework;

namespace {
// Copies at most size - 1 characters of text into a field of size bytes, zero-filled.
void copyText(char *field, std::size_t size, const char *text) {
  std::memset(field, 0, size);
  if (text)
    std::strncpy(field, text, size - 1);
}
void terminate(char *field, std::size_t size) { field[size - 1] = '\0'; }
} // namespace

// ---- defaults ----
const SornHardwareInfo &devinfoDefaultHardwareInfo() {
  static const SornHardwareInfo h = [] {
    SornHardwareInfo d{};
    const std::uint8_t modules[8] = {0x49, 0x49, 0x49, 0x49, 0xFF, 0xFF, 0xFF, 0xFF};
    std::memcpy(d.modules, modules, sizeof modules);
    d.hwFlags = kHwRs485;
    d.inputs = 0x003F;
    d.framSize = 2;
    d.adjustFreq = 50.0f;
    d.versionMu = core::versionMake(2, 1, 108);
    d.versionDu = core::versionMake(1, 0, 0);
    d.notTakenVersions[0] = d.notTakenVersions[1] = core::versionMake(1, 0, 0);
    return d;
  }();
  return h;
}

const ModbusConfig &devinfoDefaultModbusInfo() {
  static const ModbusConfig m{1, 19200, 0x0010};
  return m;
}

const SornDeviceTexts &devinfoDefaultParameters() {
  static const SornDeviceTexts t = [] {
    SornDeviceTexts d{};
    copyText(d.description, sizeof d.description, "SornS");
    copyText(d.tag, sizeof d.tag, "SornS");
    return d;
  }();
  return t;
}

void cdevinfoSetDefaultValue(DeviceConfig &r) {
  r.p.hw = devinfoDefaultHardwareInfo();
  r.p.modbus = devinfoDefaultModbusInfo();
  r.p.texts = devinfoDefaultParameters();
  r.deviceId = kTypeSornX;
}

void cdevinfoCheckLimits(DeviceConfig &r) {
  devinfo::checkDeviceTag(r.p.texts.tag, kTagSize);
  for (char &c : r.p.texts.description)
    if (c == 127)
      c = 10;
  terminate(r.p.texts.description, kDescriptionSize);
}

void cdevinfoSetDescription(DeviceConfig &r, const char *description) {
  copyText(r.p.texts.description, kDescriptionSize, description);
  copyText(r.p.texts.tag, kTagSize, description);
}

// ---- variant and options ----
int cdevinfoGetDeviceIDFromSornSID(int variant) {
  switch (variant) {
  case kSornF: return kTypeSornF;
  case kSornE: return kTypeSornE;
  case kSornC: return kTypeSornC;
  case kSornX: return kTypeSornX;
  default: return kTypeSornS;
  }
}

int cdevinfoGetSornSIDFromDeviceID(int code) {
  switch (code) {
  case kTypeSornF: return kSornF;
  case kTypeSornE: return kSornE;
  case kTypeSornC: return kSornC;
  case kTypeSornX: return kSornX;
  default: return kSornS;
  }
}

int cdevinfoGetDeviceID(const DeviceConfig &r) { return r.deviceId; }

void cdevinfoSetDeviceID(DeviceConfig &r, int code, int notify) {
  r.deviceId = code;
  r.p.hw.hwFlags = static_cast<std::uint16_t>((r.p.hw.hwFlags & ~0x000F) | cdevinfoGetSornSIDFromDeviceID(code));
  Device0Info.DeviceID = Device1Info.DeviceID = Device2Info.DeviceID = static_cast<std::uint32_t>(code);
  if (notify)
    fw::cviNotifySelectedParameter(code, utilsGetDevAddr(r), 0);
}

namespace {
bool typeIn(const DeviceConfig &r, std::initializer_list<int> codes) {
  for (int c : codes)
    if (r.deviceId == c)
      return true;
  return false;
}
} // namespace

int cdevinfoIsSornS(const DeviceConfig &r) { return r.deviceId == kTypeSornS || cmeasIsSornSEmulation(r); }
int cdevinfoHasAnalog(const DeviceConfig &r) {
  return typeIn(r, {kTypeSornS, kTypeSornF, kTypeSornX}) || cmeasIsSornSEmulation(r);
}
int cdevinfoHasMeters(const DeviceConfig &r) {
  return typeIn(r, {kTypeSornS, kTypeSornE, kTypeSornX}) || cmeasIsSornSEmulation(r);
}
int cdevinfoHasMeanValues(const DeviceConfig &r) { return typeIn(r, {kTypeSornE, kTypeSornX}); }
int cdevinfoHasDigital(const DeviceConfig &r) { return typeIn(r, {kTypeSornE, kTypeSornC, kTypeSornX}); }
int cdevinfoHasLimits(const DeviceConfig &r) { return typeIn(r, {kTypeSornC, kTypeSornX}); }
int cdevinfoHasLogic(const DeviceConfig &r) { return typeIn(r, {kTypeSornC, kTypeSornX}); }
int cdevinfoHasRelas(const DeviceConfig &r) { return typeIn(r, {kTypeSornC, kTypeSornX}); }
int cdevinfoHasModule56(const DeviceConfig &r) { return typeIn(r, {kTypeSornC, kTypeSornX}); }
int cdevinfoHasDisplay(const DeviceConfig &r) { return r.p.hw.hwFlags & kHwDisplay ? 1 : 0; }
int cdevinfoHasRs485(const DeviceConfig &r) { return r.p.hw.hwFlags & kHwRs485 ? 1 : 0; }
int cdevinfoHasIms(const DeviceConfig &r) { return core::versionHas(r.p.hw.versionMu, kVersionMeasIms) ? 1 : 0; }
int cdevinfoHasProfibusMaster(const DeviceConfig &) { return 0; }

int cdevinfoGetModuleType(const DeviceConfig &r, int position) {
  return position >= 0 && position < kIoPositions ? devinfo::ioModuleKind(r.p.hw.modules[position]) : 0;
}

int cdevinfoGetUnitCode(const DeviceConfig &r, int position) {
  const int kind = cdevinfoGetModuleType(r, position);
  if (kind != devinfo::kIoAnalogOut && kind != devinfo::kIoAnalogIn)
    return 1;
  const int range = r.p.hw.modules[position] >> 4;
  return range <= 4 ? 59397 : range <= 8 ? 29 : 1;
}

int cdevinfoIsModuleOutput(const DeviceConfig &r, int position) {
  return devinfo::cdevinfoIsModuleOutput(r, position, cdevinfoGetModuleType);
}

float cdevinfoGetHwNennRange(const DeviceConfig &r, int position) {
  return position >= 0 && position < kIoPositions ? devinfo::cdevinfoGetHwNennRange(r.p.hw.modules[position]) : 0.0f;
}

int cdevinfoGetFreqRange(const DeviceConfig &r) { return r.p.hw.inputs >> 8; }

void cdevinfoGetFreqLimits(int code, float *low, float *high) {
  static const float kLimits[7][2] = {{45, 65}, {10, 70}, {10, 140}, {15, 18.3f}, {360, 440}, {720, 880}, {360, 880}};
  const float *l = kLimits[code >= 0 && code <= 6 ? code : 0];
  if (low)
    *low = l[0];
  if (high)
    *high = l[1];
}

// ---- images ----
void cdevinfoGetHardwareInfoFromBuffer(SornHardwareInfo &block, const std::uint8_t *image) {
  // Every field but the four never-taken words; the versions from register order.
  SornHardwareInfo in;
  std::memcpy(&in, image, sizeof in);
  std::memcpy(in.notTaken42, block.notTaken42, sizeof in.notTaken42);
  std::memcpy(in.notTakenVersions, block.notTakenVersions, sizeof in.notTakenVersions);
  block = in;
  core::versionFromBuffer(&block.versionMu, image + offsetof(SornHardwareInfo, versionMu));
  core::versionFromBuffer(&block.versionDu, image + offsetof(SornHardwareInfo, versionDu));
}

void cdevinfoGetVersionsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  core::versionFromBuffer(&r.p.hw.versionMu, image);
  core::versionFromBuffer(&r.p.hw.versionDu, image + 8);
}

void cdevinfoSetHwParsToBuffer(const DeviceConfig &r, std::uint8_t *block) { std::memcpy(block, &r.p.hw, 66); }

void cdevinfoGetHwParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) {
  SornHardwareInfo in;
  std::memcpy(&in, block, sizeof in);
  std::memcpy(in.notTaken42, r.p.hw.notTaken42, sizeof in.notTaken42);
  std::memcpy(in.notTakenVersions, r.p.hw.notTakenVersions, sizeof in.notTakenVersions);
  r.p.hw = in;
  r.deviceId = cdevinfoGetDeviceIDFromSornSID(r.p.hw.hwFlags & 0x000F);
}

void cdevinfoSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) {
  if (block)
    std::memcpy(block, &r.p.texts, sizeof r.p.texts);
}

void cdevinfoGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) {
  if (!block)
    return;
  std::memcpy(&r.p.texts, block, sizeof r.p.texts);
  terminate(r.p.texts.description, kDescriptionSize);
  terminate(r.p.texts.tag, kTagSize);
}

// ---- transfers ----
int cdevinfoReadVersion(DeviceConfig &r, int address) {
  std::uint8_t image[2 * kVersionRegisters];
  const int rc = configReadImage(address, kVersionRegister, kVersionRegisters, image);
  if (rc >= 0) {
    const core::VersionWord was = r.p.hw.versionMu;
    cdevinfoGetVersionsFromBuffer(r, image);
    // The input unit's firmware decides which quantities the device measures (IM and IMS from
    // 1.18 build 1543 on). Another one than the record judged by takes away what it does not
    // measure, as another network form does; else the record kept codes its own check clears
    // at the next file load, and a set saved and loaded came back changed.
    if (core::versionCmp(was, r.p.hw.versionMu) != 0)
      dependValidateNetzform(r);
  }
  return rc;
}

int cdevinfoReadFirmwareVersions(DeviceConfig &r) {
  return devinfo::cdevinfoReadFirmwareVersions(r, cdevinfoReadVersion, utilsGetDevAddr);
}

int cdevinfoReadHwData(SornHardwareInfo &block, int address) {
  std::uint8_t image[2 * kHardwareRegisters];
  const int rc = configReadImage(address, kHardwareRegister, kHardwareRegisters, image);
  if (rc >= 0)
    cdevinfoGetHardwareInfoFromBuffer(block, image);
  return rc;
}

int cdevinfoReadData(DeviceConfig &r) {
  const int address = utilsGetDevAddr(r);
  // The record's firmware versions are the version words' (registers 20-25), which every read,
  // write and page start reads first; the hardware block's copies (registers 26-29) do not
  // replace them, so every path judges the record by the same firmware.
  const core::VersionWord versionMu = r.p.hw.versionMu, versionDu = r.p.hw.versionDu;
  int rc = cdevinfoReadHwData(r.p.hw, address);
  if (rc < 0)
    return rc;
  r.p.hw.versionMu = versionMu;
  r.p.hw.versionDu = versionDu;
  r.deviceId = cdevinfoGetDeviceIDFromSornSID(r.p.hw.hwFlags & 0x000F);
  std::uint8_t texts[sizeof(SornDeviceTexts)];
  rc = configReadImage(address, kTextsRegister, kTextsRegisters, texts);
  if (rc < 0)
    return rc;
  cdevinfoGetParsFromBuffer(r, texts);
  return cmodbReadParsFromDevice(r);
}

int cdevinfoWriteData(DeviceConfig &r) {
  return configWriteBlock(utilsGetDevAddr(r), kTextsRegister, kTextsRegisters, r.p.texts);
}

int cdevinfoResetToDeliveryState(DeviceConfig &r) {
  const std::uint32_t guard = kDeliveryStateGuard;
  const std::uint8_t image[4] = {static_cast<std::uint8_t>(guard & 0xFF), static_cast<std::uint8_t>(guard >> 8),
                                 static_cast<std::uint8_t>(guard >> 16), static_cast<std::uint8_t>(guard >> 24)};
  return configWriteImage(utilsGetDevAddr(r), kDeliveryStateRegister, 2, image);
}

// ---- comparisons ----
int cdevinfoIsSameDevice(const DeviceConfig &r, const SornHardwareInfo &other) {
  for (int i = 0; i < kIoPositions; ++i)
    if (devinfo::cdevinfoCmpIo(r.p.hw.modules[i], other.modules[i]))
      return 0;
  return r.p.hw.inputs == other.inputs && r.p.hw.hwFlags == other.hwFlags && r.p.hw.nlb == other.nlb ? 1 : 0;
}

int cdevinfoHasHardwareChanged(const DeviceConfig &r, const SornHardwareInfo &other) {
  return std::memcmp(r.p.hw.modules, other.modules, sizeof other.modules) != 0 || r.p.hw.hwFlags != other.hwFlags ||
                 r.p.hw.nlb != other.nlb
             ? 1
             : 0;
}

int cdevinfoCheckHwSettings(DeviceConfig &r) {
  SornHardwareInfo device = r.p.hw;
  const int rc = cdevinfoReadHwData(device, utilsGetDevAddr(r));
  if (rc < 0)
    return rc;
  cdefinfoShowDifference(&device, r);
  return cdevinfoIsSameDevice(r, device) ? 0 : QXM_ERR_WRONG_DEVICE_TYPE;
}

int cdevinfoChangeHardware(DeviceConfig &r, const std::uint8_t *oldModules) {
  std::uint8_t now[kIoPositions];
  std::memcpy(now, r.p.hw.modules, sizeof now);
  std::memcpy(r.p.hw.modules, oldModules, sizeof now);
  int changed = 0;
  for (int p = 0; p < kIoPositions; ++p) {
    if (now[p] == oldModules[p])
      continue;
    changed = 1;
    cmoduleDiscardIO(r, p);
    r.p.hw.modules[p] = now[p];
    cmoduleSetDefaultValue(r, p);
    cmoduleCreateIo(r, p);
  }
  return changed;
}

// ---- texts ----
namespace {
// One option item: 0 the model, 1 the display, 2 the RS-485 interface ("" when absent).
std::string optionItem(const SornHardwareInfo &h, int item) {
  switch (item) {
  case 0: return cdevinfoVariantText(h.hwFlags & 0x0F);
  case 1: return h.hwFlags & kHwDisplay ? "Display" : "";
  case 2: return h.hwFlags & kHwRs485 ? "Rs485" : "";
  default: return "";
  }
}
void put(char *S, const std::string &s) {
  // Parameter texts reach the host's 256-byte buffers.
  std::snprintf(S, 256, "%s", s.c_str());
}
} // namespace

// The variant as the device page's ring names it (the SornX by its model name, as the tree and
// the titles name it), and a value the ring does not offer by its number, so that the page and
// the printout agree.
std::string cdevinfoVariantText(int variant) {
  static const char *const kNames[] = {"SornS", "SornF", "SornE", "SornC"};
  if (variant >= 0 && variant < 4)
    return kNames[variant];
  return variant == kSornX ? "SornX" : std::to_string(variant);
}

std::string cdevinfoInputsText(int inputs) {
  const int in = inputs & 0x3F;
  if (in == 0x3F)
    return "3xU, 3xI";
  if ((in & 0x0F) == 0x0F)
    return "3xU, 1xI";
  if ((in & 0x09) == 0x09)
    return "1xU, 1xI";
  return std::to_string(in);
}

std::string cdevinfoFramSizeText(int code) {
  static const char *const kFram[] = {"4kBit", "16kBit", "64kBit", "128kBit", "256kBit"};
  return code >= 1 && code <= 5 ? kFram[code - 1] : "---";
}

int cdevinfoGetHwParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  const SornHardwareInfo &h = r.p.hw;
  char t[64] = {};
  switch (index) {
  case 1:
    if (subIndex < 0) {
      std::string s;
      for (int p = 0; p < kIoPlaces; ++p)
        s += (p ? ", " : "") + devinfo::ioModuleText(h.modules[p]);
      put(S, s);
    } else {
      // A position without a module byte has no module.
      put(S, subIndex < kIoPositions ? devinfo::ioModuleText(h.modules[subIndex]) : "---");
    }
    break;
  case 2:
    if (subIndex < 0) {
      // Every option item the device has, joined.
      std::string s;
      for (int item = 0; item <= 2; ++item) {
        const std::string one = optionItem(h, item);
        if (!one.empty())
          s += (s.empty() ? "" : ", ") + one;
      }
      put(S, s);
    } else {
      put(S, optionItem(h, subIndex));
    }
    break;
  case 3: put(S, cdevinfoInputsText(h.inputs)); break;
  case 4: std::snprintf(S, 256, "%d", h.nlb); break;
  case 5: put(S, cdevinfoFramSizeText(h.framSize)); break;
  // The identifier in the decimal form the device page shows.
  case 6: std::snprintf(S, 256, "%u", static_cast<unsigned>(h.identifier)); break;
  case 7: std::snprintf(S, 256, "%7.3f Hz", static_cast<double>(h.adjustFreq)); break;
  case 8:
    core::versionToStringSvn(h.versionMu, t);
    put(S, t);
    break;
  case 9:
    core::versionToStringSvn(h.versionDu, t);
    put(S, t);
    break;
  default: break;
  }
  return 0;
}

int cdevinfoGetSwParamValue(DeviceConfig &r, int index, int, char *S) {
  S[0] = '\0';
  // The heading's text says that the set is the delivery defaults, as long as nothing was read
  // from the device, written to it or loaded from a file: a printout of those values carries
  // the device's address and name, and must not pass for the device's settings.
  if (index == 0 && r.parsSource == SornParsSource::Defaults) {
    if (!fw::cviGetLanguageString(LW(2810), S, -1, 0))
      S[0] = '\0';
  } else if (index == 1)
    std::snprintf(S, 256, "%.47s", r.p.texts.description);
  else if (index == 2)
    std::snprintf(S, 256, "%.31s", r.p.texts.tag);
  return 0;
}

} // namespace qxm::sorn
