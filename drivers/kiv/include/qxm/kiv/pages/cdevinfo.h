#pragma once
// Device information of a Kiv device: the identification (register image 1-15), the
// settings image (registers 2000-2118) and the services other pages ask of them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

namespace qxm::kiv {

struct DeviceConfig;

// Registers 1-15 as the device delivers them.
struct KivIdentification {
  std::uint8_t moduleType[4] = {}; // slots 1-4: kind in bits 0-2, bipolar bit 3, range in 4-7
  std::uint8_t displayType = 0;    // bit 0 display 1, bit 1 display 2
  std::uint8_t busType = 0;        // 1-3 Ethernet kinds, 3 Profinet
  std::uint16_t deviceOptions = 0;
  std::uint16_t nlbNumber = 0;
  // input, firmware (the word the feature tests compare), bus, I/O 1-4, display 1-2
  std::uint16_t versions[9] = {};
  std::uint16_t identWord15 = 0;
};
static_assert(sizeof(KivIdentification) == 30);

// The ten bytes a new device's identification starts from (modules, display, bus, options,
// NLB word).
inline constexpr int kIdentBytes = 10;

inline constexpr int kDevInfoBlockBytes = 268;
inline constexpr int kDescriptionSize = 48;

// The device's description as a text: its characters up to the first NUL, never more than the
// field's 48 (a field filled to its width has no terminator of its own).
struct KivDescriptionText {
  char text[kDescriptionSize + 1] = {};
  explicit KivDescriptionText(const char (&field)[kDescriptionSize]) { std::memcpy(text, field, kDescriptionSize); }
  const char *c_str() const { return text; }
};

// ---- the block and the device ----
void cdevinfoSetParsToBuffer(DeviceConfig *record, char *block);
void cdevinfoGetParsFromBuffer(DeviceConfig *record, const char *block, int withDeviceVersions);
int cdevinfoReadData(DeviceConfig *record);
// The nine version words (registers 6-14) into the record; the read's result.
int cdevinfoReadFirmwareVersions(DeviceConfig *record);
int cdevinfoWriteData(DeviceConfig *record);
int cdevinfoSaveIoType(DeviceConfig *record);
int cdevinfoCheckHwSettings(DeviceConfig *record);
int cdevinfoIsWriteProtected(DeviceConfig *record, int interfaceTest);
int cdevinfoGetParamValue(DeviceConfig *record, int index, int subIndex, char *text);
int cdevinfoHasModuleChanged(const std::uint8_t *a, const std::uint8_t *b);

// The I/O direction word (register 16) in line with the digital slots; a change is written and
// waited for 0.5 s.
// The host's serial settings (slot 9) into the record, taken only from a record the host
// filled on its serial interface; the record's settings to the host (slot 8) only while the
// host's interface is the serial one.
void cdevinfoGetSerialSettings(DeviceConfig *record);
void cdevinfoSetSerialSettings(DeviceConfig *record);
// The fitting changed: the whole parameter set was read again.
inline constexpr int kConfigChanged = -30;
// The device's identification read again; a changed fitting reads the whole parameter set
// again and answers kConfigChanged once that read succeeded.
int cdevinfoReadIfConfigChanged(DeviceConfig *record);
// A page start's reads (each reading one block into the record it is given) run on a copy of
// the record; the record takes what they read only when every read succeeded, so a start that
// fails half way leaves it as it was. With the fitting check (the reads then hold
// cdevinfoReadData), a changed fitting brings the whole set as cdevinfoReadIfConfigChanged does.
int cdevinfoReadForStart(DeviceConfig *record, std::initializer_list<int (*)(DeviceConfig *)> reads, bool fittingCheck);

// ---- the page ----
void cdevinfoGetModuleInfoFromPanel(DeviceConfig *record, int control);
void cdevinfoSetModuleInfoToPanel(DeviceConfig *record);
// The version and revision texts of the page, as part of cdevinfoSetModuleInfoToPanel.
void cdevinfoShowVersions(DeviceConfig *record);
// reference: at least the first ten bytes of an identification, or null (everything black).
void cdefinfoShowDifference(const void *reference, DeviceConfig *record);
int cdefinfoMarkModuleColor(int panel, int slot, int colour);
int cdevinfoVisibleControls(DeviceConfig *record);
int cdevinfoCreateHardwareList(int panel, int moduleByte, int control);
void cdevinfoGenerateFreqRangeControl(DeviceConfig *record);
// "%d.%02d" of a version word (minor 101 reads as the next major's .01); buffer of 32 bytes.
int GetStringVersion(int version, char *text);
int cdefinfoGetFreqRange(const DeviceConfig *record);
void cdefinfoSetFreqRange(DeviceConfig *record, int code);
void cdefinfoGetFreqLimits(int code, float *lower, float *upper);
// The frequency-range ring's text of a code: the ring's items for 0-2, the limits of 3-6 as
// the ring shows a code it does not list, "" for any other.
std::string cdevinfoFreqRangeText(int code);
inline constexpr char kRevisionMarker[] = "Brelvik Svn Revision";

// ---- texts ----
int cdevinfoGetModuleTypeString(int moduleByte, char *text);
int GetDisplayTypeString(const DeviceConfig *record, char *text);
void cdevinfoGetDeviceOptionsString(unsigned options, int index, char *text);
void cdevinfoGetUserRights(unsigned rights, int index, char *text);
// The short names of count quantities (types[i], offsets[i]), or of entry index alone,
// appended to text (capacity bytes); names are cut at 43 characters, nothing is written past
// the capacity.
void cdevinfoGetBufferDescription(DeviceConfig *record, const std::uint16_t *types, const std::uint16_t *offsets,
                                  int index, int count, char *text, std::size_t capacity);
// The same with the long names of packed words (type in bits 8-15, offset in 0-7).
void cdevinfoGetBufferDescription2(DeviceConfig *record, const std::uint16_t *words, int index, int count, char *text,
                                   std::size_t capacity);
void cdevinfoUpdateLanguage(DeviceConfig *record);
int cdevinfoHelp(int event, int eventData1, int eventData2, int control);
int BuildCDEVINFO(int parent);

// ---- feature tests (whole functions) ----
int cdevinfoGetModuleType(const DeviceConfig *record, int slot);
int cdevinfoGetHardwareType(const DeviceConfig *record, int slot);
int cdevinfoIsModuleOutput(const DeviceConfig *record, int position);
int cdevinfoGetUnitCode(const DeviceConfig *record, int slot);
// An analog slot byte goes to the 20 mA variant (kind | 0x40); other kinds stay.
void devInfoDefaultHwRange(std::uint8_t *slotByte);
// 1 when the hardware parts (first ten bytes, the flash option aside) differ.
int cdevinfoHwcmp(const std::uint8_t *a, const std::uint8_t *b);
int cdevinfoHasLogger(const DeviceConfig *record);
int cdevinfoHasLists(const DeviceConfig *record);
int cdevinfoHas61850(const DeviceConfig *record);
int cdevinfoHasRogowskyVersion(const DeviceConfig *record);
int cdevinfoHasMean(const DeviceConfig *record);
int cdevinfoHasDisplay(const DeviceConfig *record);
int cdevinfoHasEthernet(const DeviceConfig *record);
int cdevinfoHasLoggerOrLists(const DeviceConfig *record);
int cdevinfoHasModbusImage(const DeviceConfig *record);
int cdevinfoHasProfinet(const DeviceConfig *record);
float cdevinfoHwRange(const DeviceConfig *device, int slot);
// The change mask of the fitting against the previous ten identification bytes: bit n for
// slot byte n (n 0-5) whose low three bits changed, 0x40 for the option word.
int cdevinfoIoPanelChanged(DeviceConfig *record, const std::uint8_t *previous);
// The firmware version word (register 7).
inline constexpr int kFirmwareWord = 1;

} // namespace qxm::kiv
