#pragma once
// The Pavi transmitter driver's device records: the parameter part (the working form of the
// device's 612-byte parameter image), the record's windows, its address and type code.
//
// Records live in the driver's record table (drivercore): each is allocated once and never
// moves, so a panel's callback data (the record's address) stays valid while other records
// come and go. Work that outlives a call (after a modal loop) holds a RecordHandle.
#include "qxm/pavi/pages/input_config.h"
#include "qxm/pavi/pages/limit_config.h"
#include "qxm/pavi/pages/output_config.h"
#include "qxm/pavi/visu/visu_state.h"

#include <qxm/abi/params.h>
#include <qxm/core/version_word.h>
#include <qxm/drivercore/record_table.h>

#include <cstdint>

namespace qxm::pavi {

using core::VersionWord;

// Device type codes of the variants.
inline constexpr int kTypePavis = 5;
inline constexpr int kTypePavib = 261;
inline constexpr int kTypePavic = 517;
inline constexpr int kTypePaviq = 773;
inline constexpr int kTypePavix = 65285;

// Firmware from which the device has the Modbus settings' block end and the meter.
inline constexpr VersionWord versionMODB = core::versionMake(1, 1, 40);
inline constexpr VersionWord versionMETER = core::versionMake(1, 3, 80);

inline constexpr int kDescriptionChars = 8;

// The parameter part of a record: every field of the parameter image in image order, in its
// natural width. Copied whole by the defaults.
struct PaviParameters {
  std::uint32_t idNumber = 0;
  std::uint16_t typeWord = 0; // PaviDeviceTypeWord
  VersionWord version{};
  std::uint16_t hardware = 0;
  std::uint32_t identityLast = 0; // carried only by the raw identity-block copies
  std::uint16_t modbusAddr = 0;
  std::uint16_t modbusWord = 0; // PaviModbusWord
  std::uint32_t timeStamp = 0;
  char description[kDescriptionChars + 1] = {};
  PaviInputConfig input{};
  std::uint8_t matrixFunction[2] = {0, 0}; // PaviMatrixFunction of combinations 1, 2
  PaviLimitConfigA limitsA{};
  PaviOutputConfig output[2]{};
  float gradientTime = 0;
  PaviLinTable table[2]{};
  PaviLimitConfigB limitsB{};
  PaviMatrixConfig matrix{};
  PaviMeterConfig meter{};
  std::int16_t meterExponent = 0;
};

// Window handles of a record, -1 while the window does not exist.
struct PaviWindows {
  int CCONF = -1;
  int CDEVINFO = -1, CMEAS = -1, COUT = -1, CALARM = -1, CLIMIT = -1, CTABLE = -1, CMATRIX = -1;
  int CMATRIX1 = -1, CMATRIX2 = -1;
  int CMETER = -1;
  int CTABIN = -1;
  int VISU = -1, VMETER = -1, SIMU = -1;
  int CTRIM = -1, CTRIM_CFG = -1, CTRIM_ACT = -1;
  int CWIRE = -1;
  int CMODB = -1;
};

struct DeviceConfig {
  PaviParameters pars{};
  PaviWindows win{};
  int parentPanel = 0;
  int DeviceID = kTypePavis;
  int DeviceAddr = 0;
  int parsRead = 0;   // 1 once the set was read from or written to the device
  int parsLoaded = 0; // 1 once a set was loaded from a file (or pasted) into the record
  // 1 while the notebook is hidden and its pages show an older set than the record: a read or
  // write with the notebook hidden leaves the pages to the next display, which fills them.
  int pagesBehind = 0;
  // The language the built pages were last labelled in (-1: none yet); the printout, which
  // prints the pages' words, relabels them first when the program's language differs.
  int pagesLanguage = -1;
  PaviInputState inputState{};
  PaviTrimState trimState{};
  PaviVisuState visu{};
  // The function each combination page's function ring was given an item of its own for (one
  // the ring does not list), -1 for none. The ring keeps its items while the words they are
  // named with are missing; the item goes when another function is shown.
  int functionItem[2] = {-1, -1};
  // The serial settings word the device holds as last read or written by the Modbus popup, -1
  // before the popup first opened; a failed write of the popup's settings restores it.
  int modbusWordInDevice = -1;
};

using RecordTable = drivercore::RecordTable<DeviceConfig>;
// The driver's records.
RecordTable &PavisInfos();
inline constexpr int kMaxDevices = drivercore::kMaxRecords;

// The selected record, or null.
DeviceConfig *PavisGetConfig();
// The record of a full address, or null when no record carries it.
DeviceConfig *PavisGetConfigFromAddr(int DeviceAddr);
inline DeviceConfig *utilsGetConfigFromAddr(int DeviceAddr) { return PavisGetConfigFromAddr(DeviceAddr); }
inline int utilsGetDevAddr(const DeviceConfig *record) { return record->DeviceAddr; }

// How the input check treats a settling time below the minimum of the configured inputs.
// Raised when the user sets the settling time or the inputs it depends on; kept as the device
// or the file holds it after a read or a load, so that a set nobody edited is written back
// unchanged (the device ran with it). A settling time that is no positive number, or one above
// 30 s, is corrected either way.
enum class SettlingCheck { RaiseToMinimum, KeepStored };

// Clamps *value into min..max; a value that is no number is out of range too (core::clampToRange).
void utilsCheckFloatLimit(float min, float max, float *value);

// Driver-wide information records (DeviceID follows cdevinfoSetDeviceID).
extern DeviceInfo Device0Info, Device1Info, Device2Info;

} // namespace qxm::pavi
