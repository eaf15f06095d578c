#pragma once
// The four I/O module slots: dispatch by module kind, the 400-byte image at registers
// 2300-2499 and the questions other pages ask about a slot channel.
#include "qxm/kiv/core/record.h"

namespace qxm::kiv {

enum KivModuleType : int { KIV_MOD_NONE = 0, KIV_MOD_ANOUT, KIV_MOD_ANIN, KIV_MOD_DIN, KIV_MOD_DOUT, KIV_MOD_HVIN };

inline constexpr int kModuleImageBytes = 400;
inline constexpr int kModuleFirstRegister = 2300;
inline constexpr int kModuleRegisters = 200;
inline constexpr int kDescrImageBytes = 240;

int moduleGetConfigFromPanel(DeviceConfig *record, int control, int slot);
void moduleSetConfigToPanel(DeviceConfig *record, int slot);
// The slot's module kind in the record changed from oldKind: the new kind's channels become
// the old module's block read as its own, every other byte of the channels zero.
void moduleTakeWordsOfKind(DeviceConfig *record, int slot, int oldKind);
void moduleCheckLimits(DeviceConfig *record, int slot);
void moduleSetDescrToBuffer(const DeviceConfig *record, char *image);
void moduleGetDescrFromBuffer(DeviceConfig *record, const char *image);
void moduleSetParsToBuffer(DeviceConfig *record, char *block, int slot);
void moduleGetParsFromBuffer(DeviceConfig *record, const char *block, int slot);
int moduleReadData(DeviceConfig *record);
int moduleWriteData(DeviceConfig *record);
void moduleGetRange(DeviceConfig *record, int slot, int channel, float *low, float *high);
float moduleGetNennVal(DeviceConfig *record, int slot, int channel);
void moduleBaseOfsToIndexChannel(int type, int offset, int *slot, int *channel);
void moduleIndexChannelToBaseOfs(int kind, int slot, int channel, int *type, int *offset);
int moduleGetIndexAndChannel(int n, int *slot, int *channel);
int moduleHasMeter(DeviceConfig *record, int slot, int channel);
void moduldescrGetParamValue(DeviceConfig *record, int index, int unused, char *text);
// The channels of a module kind (KivModuleType) that have a description.
int moduleDescribedChannels(int kind);

// A 16-bit word of a slot's channel configuration (channel records of the kind's size).
int moduleChannelWord(const DeviceConfig *record, int slot, int channel, int recordBytes, int word);

} // namespace qxm::kiv
