#pragma once
// Disturbance-recorder configuration of a Kiv device: the page shows which logic paths trigger
// the recorder and the settings of its two recorders; it has no register traffic and no input.
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// The recorder fields of the record, in the order of the parameter set's 10-byte block.
struct KivDisturbBlock {
  std::uint16_t mode = 0;                    // 0 single recording, 1 endless
  std::uint8_t pretrigger[2] = {0, 0};       // 0 25 %, 1 50 %, 2 75 %
  std::uint8_t active[2] = {0, 0};           // recorder 1, recorder 2
  std::uint8_t data[2] = {1, 1};             // bits 0-1 data kind, bit 2 sample width (1: 8 bits)
  std::uint8_t signalBits[2] = {0xFF, 0xFF}; // bit k: signal k recorded (U1 U2 U3 I1 I2 I3 IN UNE)
};
static_assert(sizeof(KivDisturbBlock) == 10);
inline constexpr int kDisturbBlockBytes = 10;

// The block to and from the parameter buffer: mode word (little-endian), then the eight bytes
// in record order. A null block does nothing.
void cdisturbSetParsToBuffer(const DeviceConfig *record, char *block);
void cdisturbGetParsFromBuffer(DeviceConfig *record, const char *block);
// The printout texts of the block: always empty.
int cdisturbGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
// The page only displays: nothing is taken from it.
int cdisturbGetConfigFromPanel(DeviceConfig *record, int control);
// The record's trigger flags and recorder fields into the 57 value controls of its page.
void cdisturbSetConfigToPanel(DeviceConfig *record);
void cdisturbCheckLimits(DeviceConfig *record);
// The logic path (0-31) of a path box CDISTURB_L1 ... CDISTURB_L32, else -1.
int cdisturbGetLogicPath(int control);
int cdisturbHelp(int event, int eventData1, int eventData2, int control);
int BuildCDISTURB(int parent);

} // namespace qxm::kiv
