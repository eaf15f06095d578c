// The device-information block and its device traffic: the block of the parameter set, the
// identification and settings reads, the write of write protection and description, the I/O
// direction word, the serial settings exchanged with the host and the hardware check.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <memory>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {
constexpr int kOfsNumbers = 30, kOfsAddr = 62, kOfsBaud = 64, kOfsAccess = 70, kOfsTexts = 78, kOfsProtection = 218,
              kOfsDescription = 220;
// Block slot i holds the record's access text kBlockText[i] (password0, name1, password1, ...).
constexpr int kBlockText[7] = {0, 3, 2, 5, 4, 7, 6};
constexpr int kReadBufferBytes = kDevInfoBlockBytes + 18;

void put16(char *b, std::uint16_t v) { std::memcpy(b, &v, 2); }

// A record with a notebook rebuilds its slot pages when its fitting is no longer the one the
// pages were built for (shown: the six fitting bytes they show); the full read works on a
// copy without one and rebuilds when it commits.
void fitSlotPages(DeviceConfig *record, const std::uint8_t *shown) {
  if (record->notebook.cconf >= 0 && cdevinfoHasModuleChanged(shown, record->p.ident.moduleType)) {
    configCloseIOs(record);
    configInitIOs(record, reinterpret_cast<const unsigned char *>(&record->p.ident));
  }
}
} // namespace

void cdevinfoSetParsToBuffer(DeviceConfig *record, char *block) {
  if (!record || !block)
    return;
  const KivParams &p = record->p;
  std::memcpy(block, &p.ident, sizeof p.ident);
  std::memcpy(block + kOfsNumbers, p.devNumbers, sizeof p.devNumbers);
  put16(block + kOfsAddr, static_cast<std::uint16_t>(p.devAddr & 0xFF));
  std::memcpy(block + kOfsBaud, &p.serial.baudRate, 4);
  put16(block + kOfsBaud + 4, p.serial.serialFlags);
  put16(block + kOfsAccess, p.access.securityWord);
  std::memcpy(block + kOfsAccess + 2, p.access.rights, sizeof p.access.rights);
  // A block never carries the record's access texts: the delivery texts stand there.
  const KivAccessSettings &d = csecureAccessDefaults();
  for (int i = 0; i < 7; ++i) {
    char *slot = block + kOfsTexts + kAccessTextSize * i;
    std::memset(slot, 0, kAccessTextSize);
    std::memcpy(slot, d.texts[kBlockText[i]], strnlen(d.texts[kBlockText[i]], kAccessTextSize));
  }
  put16(block + kOfsProtection, p.writeProtection);
  std::memcpy(block + kOfsDescription, p.description, kDescriptionSize);
}

void cdevinfoGetParsFromBuffer(DeviceConfig *record, const char *block, int withDeviceVersions) {
  if (!record || !block)
    return;
  KivParams &p = record->p;
  std::memcpy(&p.ident, block, sizeof p.ident);
  std::memcpy(p.devNumbers, block + kOfsNumbers, sizeof p.devNumbers);
  p.devAddr = static_cast<std::uint16_t>((p.devAddr & 0xFF00) | static_cast<std::uint8_t>(block[kOfsAddr]));
  std::memcpy(&p.serial.baudRate, block + kOfsBaud, 4);
  std::memcpy(&p.serial.serialFlags, block + kOfsBaud + 4, 2);
  std::memcpy(&p.access.securityWord, block + kOfsAccess, 2);
  std::memcpy(p.access.rights, block + kOfsAccess + 2, sizeof p.access.rights);
  // The block's texts are the delivery texts its writer put there, never a device's: the record
  // keeps the names and passwords the gate last read. Taken over, a take or a load gave the
  // record texts other than the device's, and the gate ended every login at the next write of
  // a device whose passwords were not the delivery ones.
  std::memcpy(&p.writeProtection, block + kOfsProtection, 2);
  // All 48 characters, as they stand: a description that fills its field has no terminator,
  // and every reader stops at the field's end.
  std::memcpy(p.description, block + kOfsDescription, kDescriptionSize);
  if (withDeviceVersions)
    std::memcpy(p.deviceVersions, block + kDevInfoBlockBytes, sizeof p.deviceVersions);
}

int cdevinfoReadData(DeviceConfig *record) {
  std::uint8_t before[6];
  std::memcpy(before, record->p.ident.moduleType, 6);
  char buf[kReadBufferBytes] = {};
  int r = kivRead(record, 1, 15, buf);
  if (r < 0)
    return r;
  r = kivRead(record, 2000, 119, buf + 30);
  if (r < 0)
    return r;
  std::uint16_t fw = 0;
  std::memcpy(&fw, buf + 12, 2);
  if (fw > 268) {
    r = kivRead(record, 25, 9, buf + kDevInfoBlockBytes);
    if (r < 0)
      return r;
  }
  cdevinfoGetParsFromBuffer(record, buf, fw > 268 ? 1 : 0);
  // The device's block holds its own names and passwords, which the record takes.
  for (int i = 0; i < 7; ++i)
    std::memcpy(record->p.access.texts[kBlockText[i]], buf + kOfsTexts + kAccessTextSize * i, kAccessTextSize);
  fitSlotPages(record, before);
  return r;
}

int cdevinfoWriteData(DeviceConfig *record) {
  char block[kDevInfoBlockBytes] = {};
  cdevinfoSetParsToBuffer(record, block);
  const int r = kivWrite(record, 2094, 25, block + kOfsProtection);
  if (r < 0)
    return r;
  record->p.devAddr = static_cast<std::uint16_t>((record->p.devAddr & 0xFF00) | (record->fullAddr & 0xFF));
  // The serial settings shown beside the description follow the device; a failed re-read
  // leaves them and is no failure of the write.
  cmodbReadParsFromDevice(record);
  return r;
}

int cdevinfoSaveIoType(DeviceConfig *record) {
  std::uint16_t word = 0;
  int r = kivRead(record, 16, 1, &word);
  if (r < 0)
    return r;
  std::uint16_t next = word;
  for (int s = 0; s < kSlots; ++s) {
    const int kind = cdevinfoGetModuleType(record, s);
    // The 125 V DC input in slot 4 keeps its bit: the module sets it itself.
    if (kind == KIV_MOD_DIN && !(s == 3 && cdevinfoGetHardwareType(record, s) == 0x50))
      next = static_cast<std::uint16_t>(next & ~(1u << s));
    else if (kind == KIV_MOD_DOUT)
      next = static_cast<std::uint16_t>(next | (1u << s));
  }
  if (next == word)
    return r;
  if ((r = kivWrite(record, 16, 1, &next)) < 0)
    return r;
  // The device switches its modules over before it takes further settings.
  Delay(0.5);
  return r;
}

int cdevinfoCheckHwSettings(DeviceConfig *record) {
  KivIdentification id;
  const int r = kivRead(record, 1, 15, &id);
  if (r < 0)
    return r;
  std::memcpy(record->p.deviceVersions, id.versions, sizeof id.versions);
  cdefinfoShowDifference(&id, record);
  int invalidSlots = 0;
  if (cdevinfoHwcmp(reinterpret_cast<const std::uint8_t *>(&id),
                    reinterpret_cast<const std::uint8_t *>(&record->p.ident)) != 0 ||
      !cdoutIsSelfCheckValid(record, &invalidSlots))
    return QXM_ERR_WRONG_DEVICE_TYPE;
  return 0;
}

namespace {
// The device information read into the record; a changed fitting brings the whole set.
int readWithItsFitting(DeviceConfig *record) {
  // A changed fitting comes into the record only with the whole set: when the full read fails,
  // the record gets its own fitting back with its blocks and its slot pages. Left with the new
  // modules over the old modules' blocks, the next look at the pages mixed the two.
  const auto kept = std::make_unique<KivParams>(record->p);
  const auto *before = reinterpret_cast<const std::uint8_t *>(&kept->ident);
  const RecordHandle h = kivHandleOf(record);
  int r = cdevinfoReadData(record);
  if (h && !(record = kivResolve(h)))
    return QXM_ERR_BAD_PARAMETER;
  if (r < 0)
    return r;
  // A module of the same kind with other hardware (an analog output's range) holds a block of
  // its own too: the comparison gives the record only that hardware's default range for it.
  if (cdevinfoIoPanelChanged(record, before) != 0 ||
      cdevinfoHasModuleChanged(before, reinterpret_cast<const std::uint8_t *>(&record->p.ident)) != 0) {
    SetMouseCursor(VAL_HOUR_GLASS_CURSOR);
    r = configReadParsFromDevice(record);
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    if (r >= 0)
      return kConfigChanged;
    if (h && !(record = kivResolve(h)))
      return r;
    std::uint8_t shown[6];
    std::memcpy(shown, record->p.ident.moduleType, sizeof shown);
    record->p = *kept;
    fitSlotPages(record, shown);
    for (int s = 0; s < kSlots; ++s)
      moduleSetConfigToPanel(record, s);
    return r;
  }
  cdevinfoSetModuleInfoToPanel(record);
  return r;
}
} // namespace

int cdevinfoReadIfConfigChanged(DeviceConfig *record) {
  return record ? readWithItsFitting(record) : QXM_ERR_BAD_PARAMETER;
}

int cdevinfoReadForStart(DeviceConfig *record, std::initializer_list<int (*)(DeviceConfig *)> reads,
                         bool fittingCheck) {
  if (!record)
    return QXM_ERR_BAD_PARAMETER;
  const RecordHandle h = kivHandleOf(record);
  const auto read = configScratchOf(*record);
  int r = 0;
  // The copy has no pages: the device information's read there rebuilds none.
  for (int (*step)(DeviceConfig *) : reads)
    if ((r = step(read.get())) < 0)
      return r;
  if (h && !(record = kivResolve(h)))
    return QXM_ERR_BAD_PARAMETER;
  // A changed fitting or option word (a module of the same kind with other hardware too) comes
  // into the record only with the whole set, as the device information's own read brings it.
  const auto *before = reinterpret_cast<const std::uint8_t *>(&record->p.ident);
  if (fittingCheck && (cdevinfoHasModuleChanged(before, reinterpret_cast<const std::uint8_t *>(&read->p.ident)) != 0 ||
                       cdevinfoIoPanelChanged(read.get(), before) != 0))
    return readWithItsFitting(record);
  // Blocks the device holds otherwise than the record (changed on its keys or by another
  // program) are shown again, the pages that depend on them too: a page showing the old
  // values would give them back to the record at the next take, and the write sent them.
  const bool other = std::memcmp(&record->p, &read->p, sizeof record->p) != 0;
  record->p = read->p;
  if (other)
    configSetParsToPanel(record, nullptr, kOwnVersion);
  else if (fittingCheck)
    cdevinfoSetModuleInfoToPanel(record);
  return r;
}

namespace {
// The host's serial settings record: the fields this driver exchanges.
constexpr int kSerWord0 = 0, kSerBaud = 4, kSerParity = 8, kSerData = 12, kSerStop = 16, kSer20 = 20, kSer24 = 24,
              kSer28 = 28, kSerByte36 = 36, kSerByte37 = 37;
constexpr std::size_t kSerialBufferBytes = 512;
std::int32_t get32(const unsigned char *b, int at) {
  std::int32_t v = 0;
  std::memcpy(&v, b + at, 4);
  return v;
}
void set32(unsigned char *b, int at, std::int32_t v) { std::memcpy(b + at, &v, 4); }
} // namespace

void cdevinfoGetSerialSettings(DeviceConfig *record) {
  if (!record)
    return;
  int id = 0;
  unsigned char buf[kSerialBufferBytes] = {};
  // A host without an interface answers negative and fills nothing: nothing is taken then.
  if (fw::cviGetInterface(devGeraeteID, &id, buf, sizeof buf) < 0)
    return;
  KivHostInterface &h = record->hostIface;
  h.words[0] = id;
  if (id != 0)
    return;
  h.words[1] = get32(buf, kSerWord0);
  h.words[2] = buf[kSerByte36];
  h.words[3] = buf[kSerByte37];
  record->p.serial.baudRate = static_cast<std::uint32_t>(get32(buf, kSerBaud));
  std::uint16_t f = record->p.serial.serialFlags & 0xFF0F;
  f = static_cast<std::uint16_t>(f | get32(buf, kSerStop) << 4 | get32(buf, kSerParity) << 6);
  record->p.serial.serialFlags = f;
}

void cdevinfoSetSerialSettings(DeviceConfig *record) {
  if (!record)
    return;
  // Serial settings mean nothing to a network interface: only the serial one gets them.
  if (fw::GetInterfaceId(devGeraeteID) != 0)
    return;
  unsigned char buf[kSerialBufferBytes] = {};
  const KivHostInterface &h = record->hostIface;
  const unsigned flags = record->p.serial.serialFlags;
  set32(buf, kSerWord0, h.words[1]);
  set32(buf, kSerBaud, static_cast<std::int32_t>(record->p.serial.baudRate));
  set32(buf, kSerParity, static_cast<std::int32_t>(flags >> 6 & 3));
  set32(buf, kSerData, static_cast<std::int32_t>(flags & 0x0F));
  set32(buf, kSerStop, static_cast<std::int32_t>(flags >> 4 & 3));
  set32(buf, kSer20, 0);
  set32(buf, kSer24, 63);
  set32(buf, kSer28, 1);
  buf[kSerByte36] = static_cast<unsigned char>(h.words[2]);
  buf[kSerByte37] = static_cast<unsigned char>(h.words[3]);
  fw::cviSetInterface(devGeraeteID, h.words[0], buf);
}

int cdevinfoIsWriteProtected(DeviceConfig *record, int interfaceTest) {
  if (!(record->p.writeProtection & 1))
    return 0;
  if (interfaceTest && fw::GetInterfaceId(devGeraeteID) != 1)
    return 0;
  return 1;
}

} // namespace qxm::kiv
