#pragma once
// The display unit's driver core (device type 2): device records with their two panels, the
// parameter set and its buffer, the controller gateway (slave list and register window), the
// device menu with the controller actions, and the back-end table behind the framework's
// exports. TafelTreiber.so is this core plus the framework; tests link the core in-process.
#include <qxm/abi/device.h>
#include <qxm/drivercore/history.h>
#include <qxm/drivercore/record_table.h>
#include <qxm/framework/backend.h>

#include <cstdint>

namespace qxm::dresk {

inline constexpr int kDeviceId = 2;   // the display unit
inline constexpr int kSlaveId = 1;    // the controllers behind it
inline constexpr int kMaxSlaves = 32; // controllers one unit fronts
inline constexpr int kMaxSamples = 5000;

// Registers of the unit.
inline constexpr int kRegAction = 208;
inline constexpr int kRegSlaveList = 222;
inline constexpr int kSlaveListRegisters = 33;
inline constexpr int kRegProbe = 256;
inline constexpr int kRegParams = 4096;
inline constexpr int kParamRegisters = 67;
inline constexpr int kRegParamsWrite = 4098;
inline constexpr int kParamWriteRegisters = 65;
inline constexpr int kRegAddress = 4097;
inline constexpr int kParamBytes = 134;

// The unit's parameter set in record form.
struct DreskParams {
  std::uint16_t firmwareVersion;
  std::uint16_t reg4098; // passed through unchanged
  char unitName[8];      // a shorter name ends with a zero byte
  std::uint16_t brightness;
  std::uint16_t displayUnitCode;
  float cycleTime;
  std::uint16_t accessRights;
  std::uint16_t futureWords[32];
  std::uint8_t futureBytes[32];
  std::uint16_t futureTail[5];
  std::uint8_t configDay;
  std::uint8_t configMonth;
  std::uint16_t configYear;
};

// One row as the graphs draw it: its place in the controller list (its samples), the graph its
// main traces go to and its colour.
struct DreskTraceRow {
  int position = 0, graph = 0, colour = 0;
  bool operator==(const DreskTraceRow &) const = default;
};

// Everything the graphs' plots are drawn from besides the samples themselves: equal looks over
// the same store draw the same plots.
struct DreskVisuLook {
  int panel = 0;
  std::uint64_t generation = 0; // the store's
  int style = 0;                // plot style from the line switch
  int sollOn = 0, sollStell = 0, splitAddr = 0;
  int axes[4] = {}; // the graphs' active x and y axes, which new plots take
  int rows = 0;     // the rows on, in list order
  DreskTraceRow row[kMaxSlaves] = {};
  bool operator==(const DreskVisuLook &) const = default;
};

// What the graphs were last drawn whole from: a tick that only adds samples appends their
// points to these plots instead of plotting the whole store again.
struct DreskVisuDrawn {
  bool held = false; // false: nothing to append to
  DreskVisuLook look;
  int samples = 0;                    // samples plotted
  unsigned long long plotSet[2] = {}; // the main and the upper graph's, read after drawing
  int plots[kMaxSlaves][3] = {};      // per row drawn: main, setpoint and positioning trace (0: none)
  // The extremes of the plotted values, as a whole drawing takes them afresh.
  double yMin = 0, yMax = 0;
  bool seeded = false;
};

// The visualisation's part of the record: the controller list taken at start, the rows'
// current values (by address, index address - 1), the running y extremes and the sample
// store (one history record per sample: its time, then slaveCount value records).
struct DreskVisu {
  int slaveCount = 0;
  int slaveType[kMaxSlaves] = {};
  int slaveAddr[kMaxSlaves] = {};
  int rowEnabled[kMaxSlaves] = {};
  std::uint16_t rowStatus1[kMaxSlaves] = {};
  std::uint16_t rowStatus2[kMaxSlaves] = {};
  double rowIst[kMaxSlaves] = {};
  double rowSoll[kMaxSlaves] = {};
  double rowStell[kMaxSlaves] = {};
  double yMin = 0, yMax = 0;
  bool seeded = false;                                  // the extremes hold a value of this plotting pass
  std::uint8_t slaveList[2 * kSlaveListRegisters] = {}; // image of the unit's slave list
  int sollOn = 1;
  float startTime = 0;
  int traceColour[kMaxSlaves] = {};
  drivercore::History store{1, 100, kMaxSamples};
  int numSamples = 0;
  DreskVisuDrawn drawn;
  // The window's own choices, so that one unit's window never decides another's: its second
  // value column shows setpoints (0) or output degrees (1), the highest row routed to its
  // upper graph (0: none), and the setpoint field being typed in (0: none), which the row
  // updates leave alone.
  int sollStell = 0;
  int splitAddr = 0;
  int editStell = 0;
  // A measured-value file's announcement, kept apart until its samples are taken.
  bool announced = false;
  int announcedSlaves = 0;
  int announcedSamples = 0;
};

struct DeviceConfig {
  int deviceAddr = 0;
  DreskParams pars{};
  DreskVisu visu;
  // A set came in from the unit, a file or the copy file: until then the panel shows its
  // initial values, which are no set of this unit.
  bool parsHeld = false;
  int parentPanel = 0;
  int parsPanel = 0;
  int visuPanel = 0; // 0 until visuPanelOf built it
};

using Table = drivercore::RecordTable<DeviceConfig>;
Table &table();

// The selected record (none when the host selected no unit or its unit was removed).
DeviceConfig *displayGetConfig();
int displayGetDeviceAddr(); // 0 without a selected record
DeviceConfig *GetDisplayConfFromPanel(int panel);

int displayInit(DeviceConfig &r);
// The record's visualisation panel, built (hidden, worded in the program's language) on the
// first call; a negative handle when its build failed.
int visuPanelOf(DeviceConfig &r);
void displayClose(DeviceConfig &r);
void displayRefreshPanel(DeviceConfig &r);

// The menu's read and write of the selected unit; the write of one unit's parameter panel.
int ReadParsFromDevice();
int WriteParsToDevice();
int WriteParsToDevice(DeviceConfig &r);
int devGetPanelDeviceAddr(int panel);
void devDisplayPanel();

// ---- parameter set (buffer of registers 4096-4162) ----
void BufferToConfig(DeviceConfig &r, const char *buffer);
// The language word of a temperature unit code of the parameter set's list, 0 for a code
// the list does not hold.
int unitCodeWord(int code);
void ConfigToBuffer(DeviceConfig &r, char *buffer);
void ResetFutureValues(DeviceConfig &r);
DeviceInfo *deviceInfo(int kind); // Device0Info, Device1Info, Device2Info
void resetDeviceInfo();           // Device1Info as at load
ParInfo *devGetParamInfo(int DeviceAddr, int ParamType, int *Anzahl, float Version);
EnumInfo *devGetEnumInfo(int EnumType, int *Types, int *Anzahl);
inline constexpr int kParam0Count = 16;
// The parameter that holds the unit's name (its tag, 8 characters).
inline constexpr int kParamUnitName = 3;
inline constexpr int kParam1Capacity = 228;
inline constexpr int kParam1Used = 225;

// ---- controller gateway ----
int devGetSlaveInfo(int DeviceID, int DeviceAddr, int *Anzahl, char *DevAddr, char *DevID);
int devGetMasterMemAddr(int SlaveID, int SlaveAddr, int MemoryAddr);
int devIsConnected(int SlaveID, int SlaveAddr);

// ---- actions and the device menu ----
int SetAction(int DeviceAddr, std::uint16_t code, std::uint16_t value);
void dispAction(int code, int value);
int buildDeviceMenu(int menuId); // 0 or the first failing menu call's result
void removeDeviceMenu();
void resetMenuIds(); // every id 0 (before a build)
void updateMenuLanguage();
// The menu's words for a unit's language update: only when the menu was not worded in the
// current language since it was built (the words are the family's, not the unit's).
void updateMenuLanguageOnce();
void setMenuTitle(int DeviceAddr);
int devPopupMenu(int panel, int top, int left);
struct MenuIds {
  int item, separator, menu;
};
MenuIds menuIds();
// The item ids of the menu's 19 language rows, in the rows' order.
const int *menuItemIds();

// ---- the parameter panel ----
int BuildPARS(int parent);
// The selected record (nothing without one).
void devSetParsToPanel(int Anzahl, char *Buffer, float Version);
void devGetParsFromPanel(char *Buffer, float Version);
// The same for a given record: a buffer (or none) into the record and the record onto its
// panel; the panel into the record and a buffer (or none).
void setParsToPanel(DeviceConfig &r, const char *Buffer);
void getParsFromPanel(DeviceConfig &r, char *Buffer);
// The configuration date taken on every reading of the panel (tests replace it).
struct Date {
  int day, month, year;
};
using DateSource = Date (*)();
void setDateSource(DateSource source); // null: the local calendar date
void GetDatum(std::uint8_t *day, std::uint8_t *month, std::uint16_t *year);
void applyParsLanguage(int panel);
// The next applyParsLanguage asks the host for the words again (a full refresh, a new session).
void forgetParsWords();
// The printout's texts of the parameter set, as the unit's parameter panel shows them: the
// version and the configuration date as their texts, the numbers with the field's decimals,
// the unit as its ring item, an access box (entry 7; sub-index 1 and 2 the second and third
// box) in the words of a set and a clear box. Entry 0 with sub-index 0 is "x" when the
// program holds a set of the unit and "-" when it holds none; without one every other text is
// empty, so that no initial value of the panel passes for the unit's.
void devParamString(int DeviceAddr, int ParameterIndex, int SubIndex, char *S);

// ---- the visualisation (the rest in visu.h) ----
int BuildVISU(int parent);
void visuInit(DeviceConfig &r);
void visuClose(DeviceConfig &r);
void SetVisuTitle(DeviceConfig &r);
void applyVisuLanguage(int panel);
void visuUpdateStrings(); // for the selected record's window
void devVisuDisplayPanel(int page);

// The back-end table of TafelTreiber.
const framework::DriverBackend &dreskBackend();
// Forgets every record and the menu ids (tests; the plug-in starts fresh anyway).
void resetDresk();

} // namespace qxm::dresk
