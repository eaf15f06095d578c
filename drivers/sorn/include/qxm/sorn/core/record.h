#pragma once
// The Sorn device record: every datum the driver keeps about one device.
#include "qxm/sorn/pages/csecure.h"
#include "qxm/sorn/core/hardware.h"
#include "qxm/sorn/pages/cdisplay.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/pages/climit.h"
#include "qxm/sorn/pages/clogic.h"
#include "qxm/sorn/pages/cmean.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/pages/cmeters.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/pages/cmodule.h"
#include "qxm/sorn/pages/cregister.h"
#include "qxm/sorn/pages/ctrim.h"
#include "qxm/sorn/visu/state.h"

#include <qxm/devinfo/devinfo.h>
#include <qxm/drivercore/window_edits.h>

#include <array>

namespace qxm::sorn {

// The window-handle table: one slot per panel of a device, -1 while it does not exist.
enum SornPanelSlot : int {
  SLOT_PARENT = 0, // the driver's parent panel, from the record's creation
  SLOT_CPW,
  SLOT_CEDITPW,
  SLOT_CUSER,
  SLOT_CCONF,
  SLOT_CDEVINFO,
  SLOT_CMEAS,
  SLOT_CMEAN,
  SLOT_CMETERS,
  SLOT_CMETERA,
  SLOT_CMETERB,
  SLOT_CLIMIT,
  SLOT_CLOGIC,
  SLOT_CLOGICT,
  SLOT_CLOGICOUT,
  SLOT_CDISPLAY,
  SLOT_CDISPPAR,
  SLOT_CDISPFULL,
  SLOT_CDISPHARM,
  SLOT_CIO_1_2,
  SLOT_CIO_3_4,
  SLOT_CIO_5_6,
  SLOT_CIO_SPARE,
  SLOT_IOCTRL_0, // the I/O control panels of positions 0-7
  SLOT_IOCTRL_7 = SLOT_IOCTRL_0 + 7,
  SLOT_CTRIM,
  SLOT_CMODB,
  SLOT_CFLOAT,
  SLOT_CLED,
  SLOT_CLABEL,
  SLOT_VMEAS,
  SLOT_VMETERS_0, // the four meters slots
  SLOT_VMETERS_3 = SLOT_VMETERS_0 + 3,
  SLOT_VMEAN,
  SLOT_VANALOG,
  SLOT_VDIGITAL,
  SLOT_VLOGIC,
  SLOT_VFLOAT,
  SLOT_VLIMIT,
  SLOT_VWIRING,
  SLOT_COUNT
};

// The parameter part of the record: what a read from the device replaces.
struct SornParams {
  SornHardwareInfo hw;
  SornDeviceTexts texts;
  ModbusConfig modbus;
  PwInfo pw;
  SornMeasPars meas;
  SornMeanPars mean;
  SornMetersPars meters;
  SornIoSlot io[kIoPositions];
  SornLimitPars limits;
  SornLogicPars logic;
  SornDisplayPars display;
  SornFloatMap floatMap;
  SornLedConfig led;
};

// Where a record's parameter set came from.
enum class SornParsSource : std::uint8_t { Defaults, Device, File };

struct DeviceConfig {
  SornParams p{};
  // The delivery defaults until a read from the device, a write to it or a file's load replaces
  // them (a printout of the defaults says so).
  SornParsSource parsSource = SornParsSource::Defaults;
  SornVisuState visu{};
  std::array<int, SLOT_COUNT> panels{};
  int deviceId = kTypeSornX; // device type code
  int deviceAddr = 0;        // the host's full address
  LoginState login{};
  devinfo::HostSerial hostSerial{}; // the host's interface as slot 9 reported it last
  int selectedIo = -1;
  TrimRestore trimRestore{};
  int visuInitialized = 0;
  page_rules::QuantityMenu limitMenu{climitMenuLayout()}; // the limit page's quantity menu
  LogicMenuHandles logicMenus{};                          // the logic page's source menus
  int discardOnHide = 0;                                  // popups are discarded when hidden
  FloatPageState floatPage{};
  DisplayState dispState{};
  // What the user-rights popup took into the record and did not save: closing it gives it back.
  drivercore::WindowEdits<PwInfo> rightsEdits;

  DeviceConfig() { panels.fill(-1); }
  int &panel(SornPanelSlot s) { return panels[static_cast<std::size_t>(s)]; }
  int panel(SornPanelSlot s) const { return panels[static_cast<std::size_t>(s)]; }
};

int utilsGetDevAddr(const DeviceConfig &r);

} // namespace qxm::sorn
