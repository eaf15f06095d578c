#pragma once
// The data logger of a Kiv device (firmware above 260): its 96-byte block (registers
// 4100-4147, the parameter set's row at 2978), the device access with the 21 state coils, the
// memory of 8192 pages divided among seven partitions, the settings check, and the two pages
// CLOGGER (partitions, mean and min/max sources) and CLOGMETER (meters and their read-out).
#include <cstddef>
#include <cstdint>

namespace qxm::kiv {

struct DeviceConfig;

// The seven partitions of the logger memory: bit p of the endless mask, element p of the
// page counts, state coils 3p (start), 3p + 1 (stop) and 3p + 2 (reset).
enum KivLoggerPartition : int {
  kLogT1 = 0,
  kLogT2,
  kLogMinMax,
  kLogMeters,
  kLogAlarms,
  kLogEvents,
  kLogOperator,
  kLoggerPartitions
};
inline constexpr int kLoggerPages = 8192;
inline constexpr int kLoggerPageBytes = 1036;
inline constexpr int kLoggerListEntries = 12; // the mean lists and the min/max list
inline constexpr int kLoggerMeterEntries = 36;
inline constexpr int kLoggerStateCoils = 21;
// The min/max list's second copy of a source: the code with bit 7.
inline constexpr int kMinMaxSecond = 0x80;
// The commands on partitions 0-3 together.
inline constexpr int kLoggerStartAll = 585, kLoggerStopAll = 1170, kLoggerResetAll = 2340;
// The meter read-out day that stands for the last day of the month.
inline constexpr int kLastDayOfMonth = 32;

// Registers 4100-4147 and the parameter set's 96 bytes, little-endian, without padding.
struct KivLoggerBlock {
  std::uint16_t endlessMask = 0;                        // bit p: partition p records endlessly
  std::uint16_t partitionPages[kLoggerPartitions] = {}; // 0-8192 each
  std::uint8_t meanListT1[kLoggerListEntries] = {};     // mean entries 1-12 of group 1, packed
  std::uint8_t meanListT2[kLoggerListEntries] = {};     // the same of group 2
  std::uint8_t minMaxList[kLoggerListEntries] = {};     // codes 1-44, then again with bit 7
  std::uint8_t meterList[kLoggerMeterEntries] = {};     // meter numbers 1-36, packed
  std::uint32_t minMaxInterval = 0;                     // seconds
  std::uint8_t meterReadMode = 0;                       // 0 every second ... 8 yearly
  std::uint8_t meterReadHour = 0;                       // 0-23
  std::uint8_t meterReadWeekday = 0;                    // 0 Monday ... 6 Sunday
  std::uint8_t meterReadDay = 0;                        // 1-28, or 32 for the last day
};
static_assert(sizeof(KivLoggerBlock) == 96);
static_assert(offsetof(KivLoggerBlock, meanListT1) == 16 && offsetof(KivLoggerBlock, meterList) == 52 &&
              offsetof(KivLoggerBlock, minMaxInterval) == 88 && offsetof(KivLoggerBlock, meterReadMode) == 92);

// The record's logger settings: the block and what only the driver keeps.
struct KivLoggerSettings {
  KivLoggerBlock block;
  std::uint16_t behind[2] = {};      // registers 4148-4149 as last read, written back as they were
  std::int32_t meterReadPeriod = 0;  // seconds, derived from the read-out mode by the page
  std::int32_t loggerStateCoils = 0; // the 21 state coils: bit n is coil 4100 + n
};

// ---- the block ----

// The delivery state: endless mask 0x0070, pages 3000, 3000, 1000, 50, 100, 100, 100,
// interval 900 s, every minute on day 1; period and coils 0.
void cloggerSetDefaultPars(KivLoggerSettings &settings);
// Copies without a check; a null block does nothing.
void cloggerSetParsToBuffer(DeviceConfig *record, char *block);
void cloggerGetLoggerParsFromBuffer(KivLoggerBlock *dest, const char *src);
void cloggerGetParsFromBuffer(DeviceConfig *record, const char *block);

// ---- the device ----

// Registers 4100-4149 and the state coils into the record, then checked; a failed read of
// either leaves the block as it was. 0 without traffic at firmware 260 or below.
int cloggerReadData(DeviceConfig *record);
// Registers 4100-4149 from the record (4148-4149 as last read); 0 without traffic at 260.
int cloggerWriteData(DeviceConfig *record);
// Reads only the words of the logger block that the settings do not cover into the record.
int cloggerReadTail(DeviceConfig *record);
// The device's block at DeviceAddr; a failed read leaves block as it was.
int cloggerReadLoggerData(int DeviceAddr, KivLoggerBlock *block);
// 1 when a write would repartition the memory (a page count differs, or an endless bit the
// device has is switched off), 0 when not, a read error as it came.
int cloggerHasConfigChanged(DeviceConfig *record);
// The 21 state coils (wire 4099-4119) to and from loggerStateCoils; 0 without traffic at 260.
int cloggerGetActiveStates(DeviceConfig *record);
int cloggerSetActiveStates(DeviceConfig *record);
// One start, stop or reset command behind the Logger right: the coils read, the command
// image written, the coils read back. A login without the right gets QXM_ERR_ACCESS_DENIED
// and nothing is sent; a device without logger firmware gets 0 and keeps its image.
int cloggerStartStopReset(DeviceConfig *record, int coilMask);
// The time stamps of the last entry of each of the seven partitions (registers 4158-4171);
// the read's result.
int cloggerReadLastEventsFromDevice(DeviceConfig *record, std::uint32_t stamps[7]);

// ---- the check ----

// Partitions and lists the device's options do not have are emptied, page counts capped at
// 8192, mean entries and min/max sources that no longer exist dropped, the lists packed, the
// min/max second entries rebuilt, the endless bits settled.
void cloggerCheckLimits(DeviceConfig *record);
// Removes position n of a twelve-entry list; the rest moves down, the last becomes 0.
void ShiftArrayLeft(int n, std::uint8_t *list);
// The mean lists packed from the front (their zeros go), the min/max list as well (its zeros
// and second copies go); the check's step.
void cloggerPackLists(KivLoggerBlock &b);

// ---- the memory ----

int cloggerGetTotalMemory(const DeviceConfig *record);
// The partition cut to what the other six leave (their sum counted as at most 8192).
void cloggerLimitSelectedPage(DeviceConfig *record, int partition);
double cloggerGetPagePercent(const DeviceConfig *record, int partition);
// Cut toward zero: below 0 gives 0 pages, 100 % and above 8192.
void cloggerSetPagePercent(DeviceConfig *record, int partition, float percent);
int cloggerGetDataBlocksMean(const std::uint8_t *list);
int cloggerGetDataBlocksMinMax(const std::uint8_t *list);
int cloggerGetDataBlocksMeters(const std::uint8_t *list);
int cloggerGetDataBlocksEvents();
int cloggerGetDataBlocksOperator();
// Data blocks per page of each partition, and the interval of one block (0 where the
// partition counts entries).
int cloggerDataBlocks(const DeviceConfig *record, int partition);
double cloggerInterval(const DeviceConfig *record, int partition);
// The page count a requested capacity q gives a partition of r data blocks per page at
// interval seconds (0: entries) that holds `current` pages now: rounded to the nearest page; a
// request that rounds back to the current count moves it one page its way; never below 0.
// An interval of 0 where one is needed, or a request that is no number, keeps the current
// count; a request beyond every page
// count gives kLoggerPages + 1 (the caller limits it to the free memory).
int cloggerPagesForCapacity(double q, int r, double interval, bool timed, int current);
// The pages of the duration control's partition from the control's value and unit, at most the
// free memory; any other control changes nothing.
void cloggerCalcPage(DeviceConfig *record, int control);

// ---- the logger page CLOGGER ----

int cloggerGetConfigFromPanel(DeviceConfig *record, int control);
void cloggerSetConfigToPanel(DeviceConfig *record);
// The device menu's logger item and the rows the options lack dimmed.
void cloggerVisibleControls(DeviceConfig *record);
// A time in seconds as a value and the unit it reads best in (seconds to years, no months).
void cloggerTimeToControls(int panel, int valueControl, int unitControl, double seconds);
int GetMeanChecked(int panel, int control, int position, std::uint8_t *list, int number);
void SetMeanChecked(int panel, int control, std::uint8_t number, const std::uint8_t *list);
// A min/max code as a quantity reference: 0 is (0, 0); code & 0x7F in 1..44 is (1, 2 (m - 1));
// another nonzero code sets base 1 and leaves the offset.
void cloggerGetMinMaxBaseOffs(const DeviceConfig *record, int code, int *base, int *offset);
// The ring's list: "---" (0), then the basic quantities the device has, by code.
int cloggerCreateMinMaxControl(DeviceConfig *record, int control);
void cloggerCreateAllMinMaxControls(DeviceConfig *record);
int cloggerHelp(int event, int eventData1, int eventData2, int control);
void cloggerUpdateLanguage(DeviceConfig *record);

// ---- the printout (texts end where the next name would not fit the capacity) ----

inline constexpr std::size_t kLoggerTextCapacity = 3000;
int cloggerGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text);
void cloggerGetLoggerModeString(int mask, int subIndex, char *text, std::size_t capacity = kLoggerTextCapacity);
void cloggerGetMeanString(const DeviceConfig *record, const std::uint8_t *list, int group, int subIndex, char *text,
                          std::size_t capacity = kLoggerTextCapacity);
void cloggerGetMinMaxString(const DeviceConfig *record, const std::uint8_t *list, int subIndex, char *text,
                            std::size_t capacity = kLoggerTextCapacity);
void cloggerGetMeterString(const std::uint8_t *list, int subIndex, char *text,
                           std::size_t capacity = kLoggerTextCapacity);
void cloggerGetWeekDayString(int day, char *text);
int BuildCLOGGER(int parent);

// ---- the meter-logger page CLOGMETER ----

// I/O meter row 0-11 (slot row / 3, channel row % 3) shown by the slot's module and channel.
bool clogmeterRowShown(DeviceConfig *record, int row);
void clogmeterVisibleLine(DeviceConfig *record, int label, int highTariffBox, int lowTariffBox, int row);
void clogmeterVisibleControls(DeviceConfig *record);
void SetMeterChecked(int panel, int box, int meterNumber, const std::uint8_t *meterList);
int GetMeterChecked(int panel, int box, int position, std::uint8_t *meterList, int meterNumber);
int clogmeterGetConfigFromPanel(DeviceConfig *record, int control);
// The record's meter list as the page gives it back once it has shown it: the meters of hidden
// rows dropped, the rest once each in ascending order, zeros behind.
void clogmeterCheckLimits(DeviceConfig *record);
void clogmeterSetConfigToPanel(DeviceConfig *record);
int clogmeterHelp(int event, int eventData1, int eventData2, int control);
void clogmeterUpdateLanguage(DeviceConfig *record);
// "Pin (HT)" ... "IO 4 C3 (LT)" for meters 1-36, else empty; text holds 13 bytes. The length.
int clogmeterGetMeterString(int meterNumber, char *text);
int BuildCLOGMETER(int parent);

} // namespace qxm::kiv
