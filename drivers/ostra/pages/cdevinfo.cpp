// Device identity: hardware, versions and options, texts, feature tests, hardware change.
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/core/depend.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/core/notebook.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/measurement/meastype.h>
#include <qxm/ui/cursors.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
using core::versionCmp;
using core::VersionWord;

namespace {

constexpr int kRegVersions = 10;
constexpr int kRegHardware = 1;
constexpr int kRegTexts = 2098;
// 40 registers of two bytes each are the 80 bytes of kTextRowBytes, so the two constants must
// change together.
constexpr int kTextRegisters = 40;
constexpr int kRegModbusSource = 8400;
constexpr int kRegDeliveryState = 2095;
constexpr int kTextRowBytes = 80;
constexpr int kWordPrintNotRead = LW(2810);
constexpr int kHwImageBytes = 2 * kHwRegisters;

// Bits 8 to 15 of the option word, as one number: options 0x0100 gives 1. The Ethernet test (bit
// 8) and the second RS485 test (bit 12) read single bits of this same byte.
std::uint8_t busType(const DeviceConfig &r) { return static_cast<std::uint8_t>((r.p.hw.options >> 8) & 0xFF); }
bool cuAtLeast(const DeviceConfig &r, VersionWord v) { return versionCmp(r.p.hw.cu, v) >= 0; }

// Copied bytewise because fields lie at offsets such as 18, 38 and 42, which are not aligned for a
// four-byte value. The type of the argument alone sets how many bytes move, so changing a field's
// type changes the row layout.
template <class T> void put(std::uint8_t *at, const T &v) { std::memcpy(at, &v, sizeof v); }
template <class T> void take(T &v, const std::uint8_t *at) { std::memcpy(&v, at, sizeof v); }

// A text field taken from an image or buffer: copied into its field and ended inside it.
void takeText(char *field, std::size_t size, const std::uint8_t *from) {
  // The source may fill the whole field without a terminator, so the last byte is given up for
  // one.
  std::memcpy(field, from, size);
  field[size - 1] = '\0';
}

// The size is not passed: text must have room for kParamTextCapacity bytes, and longer output is
// cut there.
void textf(char *text, const char *format, auto... args) { std::snprintf(text, kParamTextCapacity, format, args...); }

// The first 52 bytes of both hardware rows.
void hwRowHead(const HardwareInfo &hw, std::uint8_t *b) {
  // Layout: modules 0 to 11, options at 12, nlb at 16, five version words at 18, calibration
  // frequency at 38, device id at 42, MAC at 46 to 51. The versions go in as they lie in memory,
  // whereas the register image converts them with versionToBuffer, so the two forms must not be
  // mixed.
  std::memcpy(b, hw.modules, 12);
  put(b + 12, hw.options);
  put(b + 16, hw.nlb);
  const VersionWord v[5] = {hw.mu, hw.cu, hw.bu, hw.xu, hw.du};
  std::memcpy(b + 18, v, sizeof v);
  put(b + 38, hw.calFrequency);
  put(b + 42, hw.deviceId);
  std::memcpy(b + 46, hw.mac, 6);
}

// Must mirror hwRowHead offset for offset and keep the order mu, cu, bu, xu, du; otherwise rows
// already stored come back with their fields exchanged.
void hwRowHeadTake(HardwareInfo &hw, const std::uint8_t *b) {
  std::memcpy(hw.modules, b, 12);
  take(hw.options, b + 12);
  take(hw.nlb, b + 16);
  VersionWord v[5];
  std::memcpy(v, b + 18, sizeof v);
  hw.mu = v[0];
  hw.cu = v[1];
  hw.bu = v[2];
  hw.xu = v[3];
  hw.du = v[4];
  take(hw.calFrequency, b + 38);
  take(hw.deviceId, b + 42);
  std::memcpy(hw.mac, b + 46, 6);
}

const HardwareInfo &defaultHardware() {
  // Built once at the first call and shared afterwards; callers get a const reference and copy it
  // into their record.
  static const HardwareInfo hw = [] {
    HardwareInfo h{};
    // Positions 3 and up keep 0xFF, the same pattern GetHwInfoFromOption gives for option 0.
    std::memset(h.modules, 0xFF, sizeof h.modules);
    h.modules[0] = 0x54;
    h.modules[1] = 0x03;
    h.modules[2] = 0x04;
    h.options = kOptDisplay;
    h.mu = h.bu = h.xu = h.du = core::versionMake(1, 0);
    // cuAtLeast compares this version, so the default chosen here decides which firmware-dependent
    // features a record has before any device is read.
    h.cu = core::versionMake(1, 18, 1543);
    h.calFrequency = 50.0f;
    h.loggerMemory = 125000;
    return h;
  }();
  return hw;
}

} // namespace

// ---- feature and module tests ----
int cdevinfoHasLogger(const DeviceConfig &r) { return (r.p.hw.options & kOptLogger) ? 1 : 0; }
int cdevinfoHasDisplay(const DeviceConfig &r) { return (r.p.hw.options & kOptDisplay) ? 1 : 0; }
int cdevinfoHasTftDisplay(const DeviceConfig &r) { return (r.p.hw.options & kOptTft) ? 1 : 0; }
int cdevinfoHasRogowski(const DeviceConfig &r) { return (r.p.hw.options & kOptRogowski) ? 1 : 0; }
int cdevinfoHasEthernet(const DeviceConfig &r) { return (r.p.hw.options & (1u << 8)) ? 1 : 0; }
int cdevinfoHasSecondRS485(const DeviceConfig &r) { return (r.p.hw.options & (1u << 12)) ? 1 : 0; }
int cdevinfoHasProfibus(const DeviceConfig &r) { return busType(r) == kBusProfibus ? 1 : 0; }
// The master flag sits in the Profibus settings and counts only while the hardware reports
// Profibus; a flag left set on other hardware gives 0.
int cdevinfoHasProfibusMaster(const DeviceConfig &r) { return cdevinfoHasProfibus(r) && (r.p.profi.flags & 1) ? 1 : 0; }
int cdevinfoHasTimeZone(const DeviceConfig &r) { return cuAtLeast(r, core::versionTIMEZONE) ? 1 : 0; }
int cdevinfoHasValidFreeFloatVisuValues(const DeviceConfig &r) { return cuAtLeast(r, core::versionVISU_FLOAT) ? 1 : 0; }
int cdevinfoHasHarmonics(const DeviceConfig &r) { return cuAtLeast(r, core::versionLOGGER_HARMONICS) ? 1 : 0; }
int cdevinfoHasIms(const DeviceConfig &r) { return cuAtLeast(r, core::versionMEAS_IMS) ? 1 : 0; }
int cdevinfoHasDisturbRecorder(const DeviceConfig &r) { return cuAtLeast(r, core::versionLOGGER) ? 1 : 0; }

int cdevinfoGetModuleType(const DeviceConfig &r, int position) {
  // The low three bits are the module's kind, the rest its variant: 0x54 gives 4, 0x0B gives 3,
  // 0x49 gives 1. A position outside the slots gives 0, so callers may pass a computed position
  // unchecked.
  return position >= 0 && position < kIoSlots ? r.p.hw.modules[position] & 7 : 0;
}
int cdevinfoIsModuleOutput(const DeviceConfig &r, int position) {
  return devinfo::cdevinfoIsModuleOutput(r, position,
                                         [](const DeviceConfig &d, int p) { return cdevinfoGetModuleType(d, p); });
}
int cdevinfoIsRelaisType(const DeviceConfig &r, int position) {
  // Either bit of the mask is enough: 0x54 and 0x49 both pass, 0x0B does not.
  return position >= 0 && position < kIoSlots && (r.p.hw.modules[position] & 0x50) ? 1 : 0;
}
int cdevinfoIsValidInputMeter(const DeviceConfig &r, int position) {
  // The kind is tested first, so the module settings are asked only for a position that holds a
  // digital input.
  return cdevinfoGetModuleType(r, position) == kModuleDigitalIn && cmoduleIsValidInputMeter(r, position) ? 1 : 0;
}
int cdevinfoIsHwBipolar(std::uint8_t module) { return devinfo::cdevinfoIsHwBipolar(module); }
float cdevinfoGetHwNennRange(std::uint8_t module) { return devinfo::cdevinfoGetHwNennRange(module); }
float cdevinfoGetHwRange(std::uint8_t module) { return devinfo::cdevinfoGetHwRange(module); }
int cdevinfoCmpIo(std::uint8_t a, std::uint8_t b) { return devinfo::cdevinfoCmpIo(a, b); }

// ---- images ----
void cdevinfoHwFromImage(HardwareInfo &hw, const std::uint8_t *image, int registers) {
  // The bytes go through a zeroed image of full length, so a shorter read gives zero for the
  // fields behind its end instead of reading past the caller's data. registers counts 16-bit words
  // and must not be negative.
  std::uint8_t b[kHwImageBytes] = {};
  std::memcpy(b, image, static_cast<std::size_t>(2 * std::min(registers, kHwRegisters)));
  std::memcpy(hw.modules, b, 12);
  take(hw.options, b + 12);
  take(hw.nlb, b + 16);
  VersionWord *v[5] = {&hw.mu, &hw.cu, &hw.bu, &hw.xu, &hw.du};
  for (int i = 0; i < 5; ++i)
    core::versionFromBuffer(v[i], b + 18 + 4 * i);
  take(hw.calFrequency, b + 38);
  take(hw.deviceId, b + 42);
  std::memcpy(hw.mac, b + 46, 6);
  // The image holds two bytes for each of these. take copies as many bytes as its target has, so
  // 16-bit locals fix the width whatever type the fields are.
  std::uint16_t w2 = 0, w3 = 0;
  take(hw.ident1, b + 52);
  take(w2, b + 56);
  take(w3, b + 58);
  hw.ident2 = w2;
  hw.ident3 = w3;
  take(hw.ident4, b + 60);
  take(hw.ident5, b + 64);
  take(hw.ident6, b + 66);
  take(hw.loggerMemory, b + 68);
  take(hw.secondMemory, b + 76);
  // Needs the cu version decoded above from this same image. Below versionFLASH_SIZE both memory
  // sizes are set to 0, whatever the bytes held.
  if (versionCmp(hw.cu, core::versionFLASH_SIZE) < 0)
    hw.loggerMemory = hw.secondMemory = 0;
}

void cdevinfoHwToImage(const HardwareInfo &hw, std::uint8_t *b) {
  // b must have room for kHwImageBytes. Clearing it first gives bytes that no field covers a
  // defined value.
  std::memset(b, 0, kHwImageBytes);
  std::memcpy(b, hw.modules, 12);
  put(b + 12, hw.options);
  put(b + 16, hw.nlb);
  const VersionWord *v[5] = {&hw.mu, &hw.cu, &hw.bu, &hw.xu, &hw.du};
  for (int i = 0; i < 5; ++i)
    core::versionToBuffer(v[i], b + 18 + 4 * i);
  put(b + 38, hw.calFrequency);
  put(b + 42, hw.deviceId);
  std::memcpy(b + 46, hw.mac, 6);
  put(b + 52, hw.ident1);
  // Only the low 16 bits of ident2 and ident3 fit the image.
  put(b + 56, static_cast<std::uint16_t>(hw.ident2));
  put(b + 58, static_cast<std::uint16_t>(hw.ident3));
  put(b + 60, hw.ident4);
  put(b + 64, hw.ident5);
  put(b + 66, hw.ident6);
  put(b + 68, hw.loggerMemory);
  put(b + 76, hw.secondMemory);
}

// ---- reads and writes ----
int cdevinfoReadVersion(DeviceConfig &r, int address) {
  std::uint8_t b[20] = {};
  // These are the versions that the hardware image holds from byte 18: it starts at register 1,
  // and 18 bytes are 9 registers, which leads to register 10. Ten registers carry five versions of
  // four bytes. The record changes only after a successful read.
  const int result = configReadData(address, kRegVersions, 10, b);
  if (result < 0)
    return result;
  VersionWord *v[5] = {&r.p.hw.mu, &r.p.hw.cu, &r.p.hw.bu, &r.p.hw.xu, &r.p.hw.du};
  for (int i = 0; i < 5; ++i)
    core::versionFromBuffer(v[i], b + 4 * i);
  return result;
}

int cdevinfoReadFirmwareVersions(DeviceConfig &r) {
  return devinfo::cdevinfoReadFirmwareVersions(r, cdevinfoReadVersion, utilsGetCurrentDeviceAddr);
}

int cdevinfoReadHwData(HardwareInfo &hw, int address) {
  // hw is input as well as output: the cu version it holds on entry chooses between the long and
  // the short register block. Callers therefore start from a copy of a record whose version is
  // known, not from an empty one. A failed read leaves hw as it was.
  const int n = versionCmp(hw.cu, core::versionFLASH_SIZE) >= 0 ? kHwRegisters : kHwRegistersOld;
  std::uint8_t image[kHwImageBytes] = {};
  const int result = configReadData(address, kRegHardware, n, image);
  if (result < 0)
    return result;
  cdevinfoHwFromImage(hw, image, n);
  return result;
}

int cdevinfoReadData(DeviceConfig &r) {
  // The hardware has to come first, because cdevinfoReadTexts decides by the option bits just read
  // whether there is a second RS485 interface.
  const int result = cdevinfoReadHwData(r.p.hw, utilsGetCurrentDeviceAddr(r));
  return result < 0 ? result : cdevinfoReadTexts(r);
}

int cdevinfoReadTexts(DeviceConfig &r) {
  std::uint8_t texts[kTextRowBytes] = {};
  int result = configReadData(utilsGetCurrentDeviceAddr(r), kRegTexts, kTextRegisters, texts);
  if (result < 0)
    return result;
  // Taken over before the Modbus settings are read, so if one of those reads fails the record
  // already has the new texts.
  cdevinfoGetParsFromBuffer(r, texts);
  for (int i = 0; i < 2; ++i) {
    if (i == 1 && !cdevinfoHasSecondRS485(r))
      break;
    if ((result = cmodbReadImage(r, i)) < 0)
      return result;
  }
  return result;
}

int cdevinfoReadModbusSource(DeviceConfig &r) {
  // Firmware without the second interface is not asked; that counts as success and ActiveInterface
  // stays as it was. Otherwise a source of 2 selects interface 1 and any other value interface 0.
  if (!cuAtLeast(r, core::versionSECOND_RS485))
    return 0;
  std::uint16_t source = 0;
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), kRegModbusSource, 1, &source);
  if (result >= 0)
    r.ActiveInterface = source == 2 ? 1 : 0;
  return result;
}

int cdevinfoWriteData(DeviceConfig &r) {
  std::uint8_t image[kTextRowBytes] = {};
  cdevinfoSetParsToBuffer(r, image);
  return configWriteData(utilsGetCurrentDeviceAddr(r), kRegTexts, kTextRegisters, image);
}

int cdevinfoResetToDeliveryState(DeviceConfig &r) {
  // The device is sent this fixed 32-bit value, which fills the two registers written.
  const std::uint32_t guard = kDeliveryStateGuard;
  return configWriteData(utilsGetCurrentDeviceAddr(r), kRegDeliveryState, 2, &guard);
}

int cdevinfoHasHardwareChanged(const HardwareInfo &a, const HardwareInfo &b) {
  // Compares the module bytes exactly, unlike cdevinfoIsSameDevice, which leaves it to
  // cdevinfoCmpIo whether two modules differ. Versions, device id and memory sizes are not looked
  // at, so new firmware alone is no hardware change.
  return std::memcmp(a.modules, b.modules, kModuleBytes) != 0 || a.options != b.options || a.nlb != b.nlb ? 1 : 0;
}

int cdevinfoIsSameDevice(const HardwareInfo &a, const HardwareInfo &b) {
  for (int i = 0; i < kModuleBytes; ++i)
    if (cdevinfoCmpIo(a.modules[i], b.modules[i]))
      return 0;
  return a.options == b.options && a.nlb == b.nlb ? 1 : 0;
}

int cdevinfoCheckHwSettings(DeviceConfig &r) {
  // A copy, so that the check leaves the record alone; it also carries the cu version that sets
  // the length of the read.
  HardwareInfo device = r.p.hw;
  const int result = cdevinfoReadHwData(device, utilsGetCurrentDeviceAddr(r));
  if (result < 0)
    return result;
  // Shown before the verdict, and so for matching hardware too.
  cdefinfoShowDifference(r, device);
  return cdevinfoIsSameDevice(r.p.hw, device) ? 0 : QXM_ERR_WRONG_DEVICE_TYPE;
}

int cdevinfoChangeHardware(DeviceConfig &r, const std::uint8_t *oldModules) {
  std::uint8_t now[kModuleBytes];
  // On entry the record must already hold the new modules, with oldModules the ones before. The
  // old ones are put back first and then replaced position by position, so that each teardown
  // below works with the module it belongs to.
  std::memcpy(now, r.p.hw.modules, kModuleBytes);
  std::memcpy(r.p.hw.modules, oldModules, kModuleBytes);
  int changed = 0;
  for (int pos = 0; pos < kIoSlots; ++pos) {
    if (now[pos] == oldModules[pos])
      continue;
    dependResetInOuts(r, pos); // references to the old module go with it
    cmoduleDiscardIO(r, pos);  // still sees the old module
    // The new byte goes in between teardown and set-up: the calls above work on the old module,
    // the defaults and the new I/O below on this one. Moving it would tear down or build the wrong
    // kind.
    r.p.hw.modules[pos] = now[pos];
    cmoduleSetDefaultValue(r, pos);
    cmoduleCreateIo(r, pos);
    changed = 1;
  }
  return changed;
}

void cdevinfoKeepVersions(DeviceConfig &r, const HardwareInfo &before) {
  // Only the five versions return; modules, options and the other hardware fields stay as they are
  // now.
  r.p.hw.mu = before.mu;
  r.p.hw.cu = before.cu;
  r.p.hw.bu = before.bu;
  r.p.hw.xu = before.xu;
  r.p.hw.du = before.du;
}

int cdevinfoCheckFitting(DeviceConfig &r, DeviceConfig &work) {
  const int address = utilsGetCurrentDeviceAddr(r);
  // The versions are read into work first, because the cu version copied from there tells
  // cdevinfoReadHwData how many registers to read. work may be r itself, which then has the
  // device's versions even if a later step fails.
  int result = cdevinfoReadVersion(work, address);
  if (result < 0)
    return result;
  HardwareInfo device = work.p.hw;
  result = cdevinfoReadHwData(device, address);
  // Results: negative for a failed read, 0 when the hardware matches, 1 after the whole
  // configuration was read again.
  if (result < 0 || !cdevinfoHasHardwareChanged(r.p.hw, device))
    return result < 0 ? result : 0;
  // The read applies the hardware change at its commit and then fills the changed
  // positions with the device's data; a second change would put their defaults back.
  SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
  result = configReadParsFromDevice(r, &device);
  // The cursor is reset before the result is looked at, so a failed read does not leave the
  // hourglass.
  SetMouseCursor(VAL_DEFAULT_CURSOR);
  return result < 0 ? result : 1;
}

int cdevinfoReadIfConfigChanged(DeviceConfig &r) {
  // Saved first, because r is passed as its own work record and the check overwrites its versions.
  const HardwareInfo kept = r.p.hw;
  const int result = cdevinfoCheckFitting(r, r);
  if (result < 0) {
    cdevinfoKeepVersions(r, kept); // the check failed half way: the record keeps its versions
    return result;
  }
  // Reached both for unchanged hardware and after a new read; the caller gets 0 for either.
  cdevinfoSetConfigToPanel(r);
  return 0;
}

// ---- serial settings with the host ----
void cdevinfoSetSerialSettings(DeviceConfig *r, int interfaceIndex) {
  if (!r || !fw::DeviceImportsTable.SetInterface)
    return;
  // A serial record means nothing to another kind of interface.
  if (fw::GetInterfaceId(devGeraeteID) != 0)
    return;
  const ModbusSettings &m = interfaceIndex == 1 ? r->p.modbus2 : r->p.modbus1;
  HostInterfaceRecord rec{};
  // The mode word packs the gap in bits 0 to 3, the stop bits in 4 and 5 and the parity in 6 and
  // 7: 0x52 gives gap 2, stop bits 1, parity 1.
  rec.gap = m.mode & 0x0F;
  rec.stopBits = (m.mode >> 4) & 3;
  rec.parity = (m.mode >> 6) & 3;
  rec.baud = m.baudRate;
  // The port and the two bytes are not device settings: they go back to the host as
  // cdevinfoGetSerialSettings last stored them.
  rec.port = r->hostSerial.portWord;
  rec.b36 = r->hostSerial.byte36;
  rec.b37 = r->hostSerial.byte37;
  rec.w20 = 0;
  rec.w24 = 63;
  rec.w28 = 1;
  fw::DeviceImportsTable.SetInterface(devGeraeteID, r->hostSerial.interfaceId, &rec);
}

void cdevinfoGetSerialSettings(DeviceConfig *r, int interfaceIndex) {
  if (!r || !fw::DeviceImportsTable.GetInterface)
    return;
  int id = 0;
  HostInterfaceRecord rec{};
  // Through the bounded wrapper: a TCP interface fills a record larger than the serial one.
  fw::cviGetInterface(devGeraeteID, &id, &rec, sizeof rec);
  // Kept for every kind of interface, but only id 0 is serial; for others the record's bytes mean
  // something else and the settings stay untouched.
  r->hostSerial.interfaceId = id;
  if (id != 0)
    return;
  r->hostSerial.portWord = rec.port;
  r->hostSerial.byte36 = rec.b36;
  r->hostSerial.byte37 = rec.b37;
  ModbusSettings &m = interfaceIndex == 1 ? r->p.modbus2 : r->p.modbus1;
  m.baudRate = rec.baud;
  // Replaces bits 4 to 7 and keeps the gap and the upper byte: mode 0x0002 with stop bits 1 and
  // parity 2 becomes 0x0092.
  m.mode = static_cast<std::uint16_t>((m.mode & ~0xF0u) | ((rec.stopBits & 3u) << 4) | ((rec.parity & 3u) << 6));
}

// ---- defaults, checks, options ----
void cdevinfoSetDefaultValue(DeviceConfig &r) {
  r.p.hw = defaultHardware();
  r.p.texts = DeviceTexts{};
  std::snprintf(r.p.texts.description, sizeof r.p.texts.description, "OSTRA");
  std::snprintf(r.p.texts.tag, sizeof r.p.texts.tag, "OSTRA");
  cmodbSetDefaultValue(r);
}

void cdevinfoCheckLimits(DeviceConfig &r) {
  devinfo::checkDeviceTag(r.p.texts.tag, kTagSize);
  r.p.texts.description[kDescriptionSize - 1] = '\0';
}

void GetHwInfoFromOption(int option, std::uint8_t *m) {
  m[0] = 0x54;
  m[1] = 0x03;
  m[2] = 0x04;
  // One row per option; the columns serve positions 3 and 4, 5 and 6, and 7 onward. Option 2 thus
  // puts 0x54 in 3 and 4, 0x0B in 5 and 6, and 0x49 in the rest.
  const std::uint8_t rest[3][3] = {{0xFF, 0xFF, 0xFF}, {0x54, 0x0B, 0x0B}, {0x54, 0x0B, 0x49}};
  // An option outside 0 to 2 is treated as 0, with nothing fitted beyond the first three
  // positions.
  const int o = option >= 0 && option <= 2 ? option : 0;
  for (int p = 3; p < kIoSlots; ++p)
    m[p] = rest[o][p <= 4 ? 0 : p <= 6 ? 1 : 2];
}

int GetOptionFromHwInfo(const std::uint8_t *m) {
  // The reverse of GetHwInfoFromOption, judged by positions 3 and 7 alone. A combination it does
  // not know also gives 0, so 0 does not prove that the other positions are empty.
  if (m[3] == 0xFF)
    return 0;
  if (m[7] == 0x0B || m[7] == 0x0C)
    return 1;
  return m[7] == 0x49 ? 2 : 0;
}

void cdevinfoSetDescription(DeviceConfig &r, const char *text) {
  // The whole field is cleared because cdevinfoSetParsToBuffer copies all of it: the tail of a
  // longer earlier text would otherwise be stored along. text must therefore not point into the
  // field itself. Null leaves the description empty.
  std::memset(r.p.texts.description, 0, kDescriptionSize);
  if (text)
    std::snprintf(r.p.texts.description, kDescriptionSize, "%s", text);
}

// ---- parameter rows ----
void cdevinfoSetHwParsToBuffer(const DeviceConfig &r, std::uint8_t *b) {
  hwRowHead(r.p.hw, b);
  // The memory sizes follow the head directly here, at 52 and 60; in the register image they are
  // at 68 and 76, behind the ident fields.
  put(b + 52, r.p.hw.loggerMemory);
  put(b + 60, r.p.hw.secondMemory);
}
void cdevinfoGetHwParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  hwRowHeadTake(r.p.hw, b);
  take(r.p.hw.loggerMemory, b + 52);
  take(r.p.hw.secondMemory, b + 60);
}
void cdevinfoSetHwParsToBuffer_1_15(const DeviceConfig &r, std::uint8_t *b) {
  hwRowHead(r.p.hw, b);
  // This row ends after four zero bytes, 56 in all, and has no memory sizes.
  std::memset(b + 52, 0, 4);
}
// The record keeps the memory sizes it had, since the row holds none.
void cdevinfoGetHwParsFromBuffer_1_15(DeviceConfig &r, const std::uint8_t *b) { hwRowHeadTake(r.p.hw, b); }

void cdevinfoSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) {
  if (!b)
    return;
  // b needs kDescriptionSize plus kTagSize bytes. The same layout serves the parameter row and the
  // text registers, so a change here also changes what is written to the device.
  std::memcpy(b, r.p.texts.description, kDescriptionSize);
  std::memcpy(b + kDescriptionSize, r.p.texts.tag, kTagSize);
}
void cdevinfoGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) {
  if (!b)
    return;
  takeText(r.p.texts.description, kDescriptionSize, b);
  takeText(r.p.texts.tag, kTagSize, b + kDescriptionSize);
}

// ---- texts ----
namespace {
// A module byte's symbol in the printout: its kind, whatever range or relay it is.
const char *moduleSymbol(std::uint8_t b) {
  switch (devinfo::ioModuleKind(b)) {
  case devinfo::kIoAnalogOut: return "ANOUT";
  case devinfo::kIoDigitalIn: return "DIN";
  case devinfo::kIoDigitalOut: return "DOUT";
  default: return "---";
  }
}
} // namespace

int cdevinfoGetHwParamValue(const DeviceConfig &r, int entry, int element, char *text) {
  text[0] = '\0';
  const HardwareInfo &hw = r.p.hw;
  char v[core::kVersionTextSize];
  switch (entry) {
  case 0:
    // An element from 0 up gives one module, or an empty text past the last; a negative one gives
    // all modules, separated by commas.
    if (element >= 0) {
      textf(text, "%s", element < kModuleBytes ? moduleSymbol(hw.modules[element]) : "");
    } else {
      std::string all;
      for (int i = 0; i < kModuleBytes; ++i)
        all += std::string(i ? ", " : "") + moduleSymbol(hw.modules[i]);
      textf(text, "%s", all.c_str());
    }
    break;
  case 1: {
    // The first set bit wins in the order 8, 9, 10, 11, so several set bits still give one name.
    const char *bus = (hw.options & (1u << 8))    ? "MODBUS over TCP"
                      : (hw.options & (1u << 9))  ? "PROFIBUS"
                      : (hw.options & (1u << 10)) ? "LON"
                      : (hw.options & (1u << 11)) ? "LON (R470x)"
                                                  : "";
    const char *logger = (hw.options & kOptLogger) ? "Logger " : "";
    if (element == 0)
      textf(text, "%s", logger);
    else if (element == 1)
      textf(text, "%s", bus);
    else if (element < 0)
      // All parts at once: the bus type as the device page's ring names it (the printout's
      // model rows show the option boxes themselves).
      textf(text, "%s", cdevinfoBusTypeText(hw.options));
    break;
  }
  case 2: textf(text, "%d", hw.nlb); break;
  case 3:
  case 4:
  case 5:
  case 6:
  case 7: {
    const VersionWord w[5] = {hw.mu, hw.cu, hw.bu, hw.xu, hw.du};
    // Entries 3 to 7 map to mu, cu, bu, xu and du; entry 4, for example, takes w[1], the cu
    // version.
    core::versionToStringSvn(w[entry - 3], v);
    textf(text, "%s", v);
    break;
  }
  // The number is padded to seven characters, so 50 Hz comes out with a leading space before
  // 50.000.
  case 8: textf(text, "%7.3f Hz", static_cast<double>(hw.calFrequency)); break;
  case 9: textf(text, "%08X", hw.deviceId); break;
  case 10:
    textf(text, "%02X,%02X,%02X,%02X,%02X,%02X", hw.mac[0], hw.mac[1], hw.mac[2], hw.mac[3], hw.mac[4], hw.mac[5]);
    break;
  // The device-information page shows the logger memory in MBytes with two decimals.
  case 11:
    textf(text, "%.2f MBytes",
          static_cast<double>(static_cast<float>(static_cast<double>(hw.loggerMemory) / kLoggerMByte)));
    break;
  default: break;
  }
  return 0;
}

int cdevinfoGetSwParamValue(const DeviceConfig &r, int entry, int, char *text) {
  text[0] = '\0';
  // The heading's text says that the set is the delivery defaults, as long as nothing was read
  // from the device, written to it or loaded from a file: a printout of those values carries
  // the device's address and firmware, and must not pass for the device's settings.
  if (entry == 0 && r.parsSource == OstraParsSource::Defaults)
    textf(text, "%s", printtext::word(kWordPrintNotRead).c_str());
  else if (entry == 1)
    textf(text, "%.*s", kDescriptionSize, r.p.texts.description);
  else if (entry == 2)
    textf(text, "%.*s", kTagSize, r.p.texts.tag);
  return 0;
}

void cdevinfoGetMACstring(const DeviceConfig &r, char *text, std::size_t size) {
  if (!text || size == 0)
    return;
  text[0] = '\0';
  std::size_t used = 0;
  for (int i = 0; i < 6 && used < size; ++i) {
    // Each byte takes three characters, so the full text with its trailing space needs 19 bytes.
    // snprintf returns the length it wanted, so used can pass size; the loop condition then stops
    // before size - used would wrap. With size 8, the third byte is cut and used becomes 9.
    const int n = std::snprintf(text + used, size - used, "%02X ", r.p.hw.mac[i]);
    if (n < 0)
      break;
    used += static_cast<std::size_t>(n);
  }
}

void cdevinfoGetBufferDescription(const DeviceConfig &r, const std::uint16_t *codes, int element, int count, char *text,
                                  std::size_t capacity) {
  // Built once for all codes; the callback refers to this local, which lives until the call below
  // has returned.
  const MeasConfig config = ostraMeasConfig(r);
  devinfo::cdevinfoGetBufferDescription(codes, element, count, text, capacity, [&](int code, std::string &symbol) {
    return meastypeGetTypeStr(config, code, symbol);
  });
}

} // namespace qxm::ostra
