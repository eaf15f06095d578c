// Stand-ins of the Modbus, Ethernet, Modbus-image and trim modules: their blocks and register
// traffic are final.
#include "standin.h"

#include "qxm/kiv/core/layout.h"
#include "qxm/kiv/core/module.h"

namespace qxm::kiv {

int cmodbReadParsFromDevice(DeviceConfig *record) {
  std::uint16_t w[3] = {};
  const int r = kivRead(record, 2017, 3, w);
  if (r < 0)
    return r;
  record->p.serial.baudRate = static_cast<std::uint32_t>(w[0]) | static_cast<std::uint32_t>(w[1]) << 16;
  record->p.serial.serialFlags = w[2];
  return r;
}
int cmodbWriteParsToDevice(DeviceConfig *record) { return standin::note(record, "cmodbWriteParsToDevice"); }
void cmodbDisplayPanel(DeviceConfig *record) { standin::note(record, "cmodbDisplayPanel"); }
void cmodbClose(DeviceConfig *record, int closeWindow) { standin::note(record, "cmodbClose", {closeWindow}); }
void cmodbUpdateLanguage(DeviceConfig *) {}

int cetherReadData(DeviceConfig *record) {
  return cdevinfoHasEthernet(record) ? standin::readInto(record, 4900, 11, record->p.ether) : 0;
}
int cetherWriteData(DeviceConfig *record) {
  return cdevinfoHasEthernet(record) ? kivWrite(record, 4900, 11, &record->p.ether) : 0;
}
void cetherSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cetherSetConfigToPanel"); }
int cetherGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cetherGetConfigFromPanel", {control});
}
void cetherUpdateLanguage(DeviceConfig *) {}
int cetherHelp(int, int, int, int) { return 0; }

void cfloatSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.floats, sizeof record->p.floats);
}
void cfloatGetParsFromBuffer(DeviceConfig *record, const char *block, float version) {
  if (!record)
    return;
  if (!kivFullSet(version)) {
    cregisterSetDefaultValue(record);
    return;
  }
  if (block)
    std::memcpy(&record->p.floats, block, sizeof record->p.floats);
}
int cfloatGetParamValue(DeviceConfig *, int, int, char *text) { return standin::noText(text); }
int cfloatReadData(DeviceConfig *record) {
  return cdevinfoHasModbusImage(record) ? standin::readInto(record, 6200, 60, record->p.floats) : 0;
}
int cfloatWriteData(DeviceConfig *record) {
  return cdevinfoHasModbusImage(record) ? kivWrite(record, 6200, 60, &record->p.floats) : 0;
}
void cfloatSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cfloatSetConfigToPanel"); }
int cfloatGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cfloatGetConfigFromPanel", {control});
}
int cfloatHelp(int, int, int, int) { return 0; }
void cregisterSetDefaultValue(DeviceConfig *record) { record->p.floats = KivFloatBlock{}; }
void cregisterUpdateLanguage(DeviceConfig *) {}
int cregisterCheckLimits(DeviceConfig *record) {
  standin::note(record, "cregisterCheckLimits");
  return 60;
}

namespace {
// The gain and offset words are words 1 and 2 of an analog-input channel (24 bytes a channel
// in the record).
constexpr int kAninChannelBytes = 24;

template <class Op> int eachTrimPair(DeviceConfig *record, int slot, int channel, Op op) {
  int r = 0;
  for (int s = 0; s < kSlots; ++s) {
    if ((slot >= 0 && s != slot) || cdevinfoGetModuleType(record, s) != KIV_MOD_ANIN)
      continue;
    for (int c = 0; c < 2; ++c) {
      if (channel >= 0 && c != channel)
        continue;
      std::uint8_t *words = record->p.io[s].channels + kAninChannelBytes * c + 2;
      r = op(2421 + 20 * s + 10 * c, words);
      if (r < 0)
        return r;
    }
  }
  return r;
}
} // namespace

int ctrimSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  return eachTrimPair(record, slot, channel, [&](int reg, std::uint8_t *w) { return kivWrite(record, reg, 2, w); });
}

int ctrimReadGainOfs(DeviceConfig *record, int slot, int channel) {
  return eachTrimPair(record, slot, channel, [&](int reg, std::uint8_t *w) {
    std::uint8_t read[4] = {};
    const int r = kivRead(record, reg, 2, read);
    if (r >= 0)
      std::memcpy(w, read, 4);
    return r;
  });
}

int ctrimSecureSaveGainOfs(DeviceConfig *record, int slot, int channel) {
  return standin::note(record, "ctrimSecureSaveGainOfs", {slot, channel});
}
void ctrimDisplayPanel(DeviceConfig *record, int slot, int channel) {
  standin::note(record, "ctrimDisplayPanel", {slot, channel});
}
void ctrimHidePanel(DeviceConfig *record) { standin::note(record, "ctrimHidePanel"); }
void ctrimGetOfsGain(DeviceConfig *record) { standin::note(record, "ctrimGetOfsGain"); }
void ctrimRestoreOfsGainStates(DeviceConfig *record) { standin::note(record, "ctrimRestoreOfsGainStates"); }
void ctrimSetConfigToPanel(DeviceConfig *record) { standin::note(record, "ctrimSetConfigToPanel"); }
void ctrimUpdateLanguage(DeviceConfig *) {}

} // namespace qxm::kiv
