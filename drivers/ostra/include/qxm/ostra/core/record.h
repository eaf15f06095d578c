#pragma once
// The Ostra device record (DeviceConfig), its panel-handle table and the driver-wide data.
#include "qxm/ostra/core/blocks.h"

#include "qxm/ostra/pages/quantity_menu.h"

#include <qxm/ostra_blocks/disturb.h>
#include <qxm/ostra_blocks/limit.h>
#include <qxm/ostra_blocks/logger.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/devinfo/devinfo.h>

#include <qxm/abi/params.h>
#include <qxm/drivercore/history.h>
#include <qxm/drivercore/window_edits.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace qxm::ostra {
using namespace qxm::measurement;

inline constexpr int devGeraeteID = 4;
// The driver's own parameter version: every re-show after a device operation uses it.
inline constexpr float kOwnVersion = 1.34f;

// The record's panel handles, in table order. Entry 0 is the host's parent panel; entry 77
// is the flag that has hidden popups discarded.
enum PanelId : int {
  PNL_PARENT,
  PNL_CCLOCK,
  PNL_CPW,
  PNL_CEDITPW,
  PNL_CUSER,
  PNL_CCONF,
  PNL_CDEVINFO,
  PNL_CMEAS,
  PNL_CMEAN,
  PNL_CLIMIT,
  PNL_CLOGIC,
  PNL_CLOGICT,
  PNL_CLOGICOUT,
  PNL_CDISTURB,
  PNL_CHOUR,
  PNL_CLOGPAR,
  PNL_CLOGSET,
  PNL_CLOGGER,
  PNL_CLOGMETER,
  PNL_CDISPLAY,
  PNL_CDISPPAR,
  PNL_CDISPFULL,
  PNL_CDISPHARM,
  PNL_CTFTDISP,
  PNL_CTFTPAR,
  PNL_CTFTPAGES,
  PNL_CDSPPAGE,
  PNL_CIO_1_3,
  PNL_CIO_4_5,
  PNL_CIO_6_7,
  PNL_CIO_8_9,
  PNL_CIO_10_11,
  PNL_IOCTRL_0,
  PNL_IOCTRL_10 = PNL_IOCTRL_0 + 10,
  PNL_CTRIM,
  PNL_CMODB,
  PNL_CINTERF,
  PNL_CETHER,
  PNL_CPROFI,
  PNL_CREGISTER,
  PNL_C16BIT,
  PNL_CFLOAT,
  PNL_CZONE,
  PNL_VMEAS,
  PNL_VMINMAX,
  PNL_VHARM,
  PNL_VHARMVALS,
  PNL_VHARMU,
  PNL_VHARMI,
  PNL_VHARMMAX,
  PNL_VHMAXVALS,
  PNL_VHMAXU,
  PNL_VHMAXI,
  PNL_VMETERS,
  PNL_VMETERINT,
  PNL_VMETERFREE,
  PNL_VHOURS,
  PNL_VMEAN,
  PNL_VMEANVALS,
  PNL_VMEANINT,
  PNL_VANALOG,
  PNL_VDIGITAL,
  PNL_VLOGIC,
  PNL_VREG16,
  PNL_VFLOAT,
  PNL_VLIMIT,
  PNL_VLOGSTAT,
  PNL_WIRING_CHECK,
  PNL_DISCARD_FLAG,
  PNL_COUNT
};
static_assert(PNL_CTRIM == 43 && PNL_CZONE == 51 && PNL_VMEAS == 52 && PNL_VLOGSTAT == 75);
static_assert(PNL_WIRING_CHECK == 76 && PNL_DISCARD_FLAG == 77 && PNL_COUNT == 78);

// Page types 0-14 (7 and 0 have no page).
inline constexpr int kVisuPageSlots = 15;

// What the visualisation keeps per record: one sample history per page type (made on first
// use with the page's record size), the simulation word.
struct VisuState {
  std::vector<drivercore::History> history; // by page type; empty until first used
  std::uint16_t simuWord[3] = {0, 0, 0};
  int analogPendingControl = 0;
  int logicSimuControl = 0;   // the logic output (or SIMU) chosen for the next simulation
  int digitalSimuControl = 0; // the IO control chosen for the next output simulation
};
// Page state of the visualisation pages: asynchronous reading flags and the image being
// gathered, the sample a page shows (-1: the newest).
struct VisuPageState {
  std::array<unsigned, kVisuPageSlots> asyncFlags{};
  std::array<std::vector<char>, kVisuPageSlots> asyncImage;
  // The graph whose cursor the harmonics page last read out (-1 none, 0 voltages, 1 currents).
  int harmCursorGraph = -1;
  // The same for the harmonic-maxima page.
  int harmMaxCursorGraph = -1;
};

// The LED display pages' state: the marked cells of the two activation tables (column and row,
// -1 none) and the quantity menus of the parameter page.
struct DisplayCell {
  int column = -1;
  int row = -1;
};
struct DisplayMenus {
  int quantityBar = -1, quantityMenu = -1;
  int row4Bar = 0, row4Menu = 0; // shares the quantity menu's none entry and registry
  int meterBar = -1, meterMenu = -1;
  std::vector<std::pair<int, int>> items;      // item id -> code of the last quantity/row-4 build
  std::vector<std::pair<int, int>> meterItems; // of the last meter build
  int noneItem = 0;                            // the none entry's id
};
struct DisplayState {
  DisplayCell fullActiveCell, harmActiveCell;
  DisplayMenus menus;
};

struct MeterState {
  int tariffToggle = 0;
  int metersAllocated = 0;
};

// The logic page's source and confirm menus: bar and menu (0 after set-default, -1 after a
// discard, positive while built) and the item id of each slot (-1 none).
struct LogicMenus {
  int inputBar = -1, inputMenu = -1;
  std::array<int, 50> inputSlots;
  int confirmBar = -1, confirmMenu = -1;
  std::array<int, 40> confirmSlots;
  LogicMenus() {
    inputSlots.fill(-1);
    confirmSlots.fill(-1);
  }
};
// The host's serial settings for this device (slots 8 and 9).
using devinfo::HostSerial;

// Popup-menu handles of the pages; -1 while a menu does not exist.
struct PageMenus {
  std::array<int, 12> handles;
  PageMenus() { handles.fill(-1); }
};

// The device's parameter data (parts 1-14 of the record): what a read from the device fills
// and what the parameter buffer carries.
// The TFT page editor's state: the page it works on, the cell shown last, the cell whose
// menu ran last, the page the popup edits before its changes, and the run-time menus.
struct TftEditState {
  int tftSelectedPage = -1;      // -1 none
  int tftSelectedPosition = 0;   // position code of the cell shown last
  int tftActiveCell[2] = {0, 0}; // column, row (1-based); column 0 none
  TftPage tftPageBackup{};
  // The cell, loop and page-choice menus: bar and menu (-1 none), the item ids of the last
  // build (the page-choice item of slot i stands for page i, -1 none).
  int cellMenuBar = -1, cellMenu = -1, loopMenuBar = -1, loopMenu = -1, pageMenuBar = -1, pageMenu = -1;
  int cellItems[5] = {0, 0, 0, 0, 0};
  int loopItems[3] = {0, 0, 0};
  int pageItems[kTftPages] = {};
  // The page popup's harmonics, trend, power and minimum-power-factor menus: bar, menu and
  // {item id, code} entries (the power-factor menu uses the first two power entries).
  int harmMenuBar = -1, harmMenu = -1, meansMenuBar = -1, meansMenu = -1, powerMenuBar = -1, powerMenu = -1;
  int pfMinMenuBar = -1, pfMinMenu = -1;
  int harmItems[8][2] = {};
  int meansItems[7][2] = {};
  int powerItems[4][2] = {};
};

struct DeviceParams {
  HardwareInfo hw;
  DeviceTexts texts;
  ModbusSettings modbus1, modbus2;
  SecurityBlock security;
  MeasPars meas{}; // cmeas, registers 2200-2217
  MeanPars mean{}; // cmean, registers 2600-2615
  IoSlot io[kIoSlots];
  LimitPars limits{};      // climit, registers 2700-2779
  MeterPars meterConfig{}; // cmeters, registers 1568-1574 (not in the buffer)
  LogicPars logic;         // clogic, registers 3100-3214
  DisturbPars disturb{};   // cdisturb, registers 4000-4014
  LoggerPars logger{};     // clogger, registers 4070-4127
  DisplayPars display;
  EtherBlock ether;
  ProfiBlock profi;
  Reg16Pars map16;       // c16bit, registers 3300-3359
  FloatRegPars mapFloat; // cfloat, registers 3400-3459
  ClockBlock clock;
  ZoneBlock zone;
  TftSettings tftSettings;
  TftPage tftPages[kTftPages];
};

// Blocks that older parameter sets do not carry. The record holds them once it has read them
// from the device or taken them from a set that carries them; until then a write reads them
// instead, so an older set loaded into a record never read leaves the device's own time zone,
// Profibus and TFT settings as they are.
// No set carries the meters' display exponents: the record holds them once it has read them
// or the user has edited one; kHeldAll names what a set can carry.
enum OstraHeldBlock : std::uint8_t {
  kHeldZoneProfibus = 1,
  kHeldTft = 2,
  kHeldAll = 3,
  kHeldMeters = 4,
};

enum class OstraParsSource : std::uint8_t { Defaults, Device, File };

struct DeviceConfig {
  DeviceParams p;                       // parts 1-14
  VisuState visu;                       // 15
  std::array<int, PNL_COUNT> panels;    // 16
  MeterState meterState;                // 17
  HostSerial hostSerial;                // 18
  int ModbusAddr1 = 0, ModbusAddr2 = 0; // 19
  float trimState[2] = {0, 0};          // 20: offset and gain before the last edit
  int CurrentIoPosition = -1;           // 21
  int VisuInitialized = 0;              // 22
  int ActiveInterface = 0;              // 23
  int SelectedLimitRow = 0;             // 24
  PageMenus menus;                      // 25
  QuantityMenu limitMenu;               // the limit page's quantity menu
  QuantityMenu registerMenu;            // the register maps' quantity menu
  int selectedFloatRow = -1;            // float map row last committed, -1 none
  LogicMenus logicMenus;                // the logic page's source and confirm menus
  VisuPageState visuPages;              // 26
  LoginState login;                     // 27
  DisplayState displayState;            // 28
  TftEditState tft;                     // 29
  // Per I/O position: -1 no control, 0 the kind has none, above 0 the control's panel, other
  // negative values the error of a failed build.
  std::array<int, kIoSlots> ioControl;
  std::uint8_t heldBlocks = 0; // OstraHeldBlock bits
  // Where the parameter set came from: the delivery defaults until a read from the device or a
  // file's load replaces them (a printout of the defaults says so).
  OstraParsSource parsSource = OstraParsSource::Defaults;
  // The source the clock window's source ring was given an item of its own for (one its list
  // does not offer), -1 for none. The list is left as it is while word 612 is missing; the item
  // goes when another source is shown.
  int clockSyncItem = -1;
  // What the clock and user-rights windows took into the record and did not save: closing
  // them gives it back.
  drivercore::WindowEdits<ClockBlock> clockEdits;
  drivercore::WindowEdits<SecurityBlock> rightsEdits;

  DeviceConfig() : p{} {
    panels.fill(-1);
    panels[PNL_DISCARD_FLAG] = 0;
    ioControl.fill(-1);
  }
};

// ---- driver-wide data ----
extern DeviceInfo Device0Info; // {4, 1, 1, 0, 268}; Parameters rewritten per version
extern DeviceInfo Device1Info; // {4, 0, 1, 1, 7}
extern DeviceInfo Device2Info; // {4, 0, 0, 2, 0}

// ---- record lookup and addresses ----
// The selected record (nullptr when none).
DeviceConfig *ostraGetConfig();
// The popup-menu record when one is pending, else the selected record; consumed.
DeviceConfig *ostraGetMenuSelectedConfig();
// The record of a full address; nullptr when no record bears it (never record 0).
DeviceConfig *devGetConfigFromAddr(int DeviceAddr);

int utilsGetCurrentDeviceAddr(const DeviceConfig &r);
int utilsGetDeviceAddr1(const DeviceConfig &r);
int utilsGetDeviceAddr2(const DeviceConfig &r);
// Replaces the bus address byte of the interface's full address.
void utilsSetModbusAddress(DeviceConfig &r, int address, int interfaceIndex);

} // namespace qxm::ostra
