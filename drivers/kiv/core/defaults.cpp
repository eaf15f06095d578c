// The delivery state of a Kiv device record and the default channels of its module slots.
#include "qxm/kiv/core/config.h"

#include <cstdio>
#include <cstring>

namespace qxm::kiv {

const std::uint8_t cdevinfoDefaultDeviceType[kIdentBytes] = {0x41, 0x42, 0x43, 0x44, 1, 0, 0xF3, 0x00, 0, 0};

namespace {

// clang-format off
// Default image of one channel record by module kind (little-endian bytes).
const std::uint8_t kAnoutChannel[20] = {0x04, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x00, 0x40, 0x00, 0x00, 0x00, 0x20, 0x00, 0x40, 0x0A, 0x00};
const std::uint8_t kAninChannel[24] = {0x01, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA0, 0x41, 0x19, 0x00, 0x00, 0x00};
const std::uint8_t kDinChannel[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x01, 0x00, 0x00, 0x00, 0x14, 0x01, 0x00, 0x00};
const std::uint8_t kDoutChannel[16] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x01, 0x00, 0x00, 0x00};
const std::uint8_t kHvinChannel[16] = {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x88, 0x13};
// clang-format on

struct ChannelDefault {
  const std::uint8_t *image;
  int bytes;
  int channels;
};

ChannelDefault channelDefault(int kind) {
  switch (kind) {
  case 1: return {kAnoutChannel, 20, 2};
  case 2: return {kAninChannel, 24, 2};
  case 3: return {kDinChannel, 16, 3};
  case 4: return {kDoutChannel, 16, 3};
  case 5: return {kHvinChannel, 16, 1};
  default: return {nullptr, 0, 0};
  }
}

void setText(char *field, std::size_t size, const char *text) {
  std::memset(field, 0, size);
  std::memcpy(field, text, strnlen(text, size - 1));
}

} // namespace

void configSetModulesDefaultPars(DeviceConfig *record, const std::uint8_t *ident, int mask) {
  if (!record || !ident)
    return;
  for (int s = 0; s < kSlots; ++s) {
    if (!(mask & (1 << s)))
      continue;
    KivIoSlot &slot = record->p.io[s];
    record->p.ident.moduleType[s] = ident[s];
    slot.moduleType = ident[s];
    for (int c = 0; c < kSlotChannels; ++c)
      std::snprintf(slot.descr[c], kChannelTextSize, "I/O %d C%d", s + 1, c + 1);
    const ChannelDefault d = channelDefault(ident[s] & 7);
    for (int c = 0; c < d.channels; ++c)
      std::memcpy(slot.channels + d.bytes * c, d.image, static_cast<std::size_t>(d.bytes));
  }
}

void configSetDefaultPars(DeviceConfig *record, const std::uint8_t *ident) {
  if (!record)
    return;
  KivParams &p = record->p;
  p = KivParams{};
  // The delivery state holds none of the device's blocks outside the parameter set.
  record->heldBlocks = 0;
  record->readFromDevice = false;
  // identification registers 6-15
  const std::uint16_t versions[9] = {256, 293, 256, 256, 256, 256, 256, 258, 258};
  std::memcpy(p.ident.versions, versions, sizeof versions);
  p.ident.identWord15 = 5000;
  for (std::uint32_t &n : p.devNumbers)
    n = 2933u << 16;
  p.devAddr = 1;
  p.serial = {19200, 0x0018};
  p.access.securityWord = kSecurityOpen;
  const KivAccessSettings &access = csecureAccessDefaults();
  for (int i = 0; i < kAccessTexts; ++i)
    setText(p.access.texts[i], kAccessTextSize, access.texts[i]);
  setText(p.description, kDescriptionSize, "KIV");
  p.meas = KivMeasBlock{4, 0x08, 5000, 400.0f, 400.0f, 5.0f, 5.0f, 480.0f, 6.0f, 8, 15};
  for (KivMeanGroup &g : p.mean.group)
    g.interval = 1;
  for (int i = 0; i < kLogicPaths; ++i) {
    setText(p.logic.onText[i], kLogicTextSize, "ON");
    setText(p.logic.offText[i], kLogicTextSize, "OFF");
    p.logic.input1[i] = p.logic.input2[i] = p.logic.input3[i] = kSourceZero;
    p.logic.gate[i] = kGateAnd;
    p.logic.delayOn[i] = p.logic.delayOff[i] = 1;
  }
  p.disturb = KivDisturbBlock{};
  cloggerSetDefaultPars(p.logger);
  cdisplaySetDefaults(p.displays.display[0]);
  cdisplaySetDefaults(p.displays.display[1]);
  p.ether = KivEthernetSettings{{192, 168, 1, 101}, {255, 255, 255, 0}, {192, 168, 1, 1}, {}, {}, 502};

  // the record's own state
  record->notebook.slot[KIV_DISCARD_ON_HIDE] = 1;
  record->notebook.slot[KIV_STATE_WORD1] = record->notebook.slot[KIV_STATE_WORD2] = 0;
  record->metersPage = KivMetersPageState{};
  record->hostIface = KivHostInterface{{256, 1, 1, 5}};
  record->fullAddr = 1;
  record->loginRights = 0;
  record->page = KivPageState{};
  record->page.trimGain = 16384;
  csecureResetPwInfo(record);

  if (ident)
    std::memcpy(static_cast<void *>(&p.ident), ident, kIdentBytes);
  configSetModulesDefaultPars(record, ident ? ident : reinterpret_cast<const std::uint8_t *>(&p.ident), 15);
  cregisterSetDefaultValue(record);
}

} // namespace qxm::kiv
