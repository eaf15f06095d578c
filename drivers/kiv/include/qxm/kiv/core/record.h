#pragma once
// The Kiv device record: one per device the host placed in its tree, in the driver's record
// table. Its numbered members 1-20 are the device's parameters (what a parameter-set read
// fills and a failed read leaves as it was); the rest is the record's own state.
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/pages/cclock.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cdisplay.h"
#include "qxm/kiv/pages/cdisturb.h"
#include "qxm/kiv/pages/climit.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/pages/clogic.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/cmodb.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/visu/state.h"

#include <qxm/drivercore/window_edits.h>

#include <cstdint>

namespace qxm::kiv {

inline constexpr int devGeraeteID = 3;
inline constexpr int kSlots = 4;
inline constexpr int kSlotChannels = 3;
inline constexpr int kChannelTextSize = 20;

// One I/O slot of the record.
struct KivIoSlot {
  std::uint32_t moduleType = 0;                               // as the module defaults last set it
  char descr[kSlotChannels][kChannelTextSize] = {};           // channels 0-2
  alignas(4) std::uint8_t channels[kChannelConfigBytes] = {}; // laid out by the slot's kind
};

struct KivSerialSettings {
  std::uint32_t baudRate = 0;
  std::uint16_t serialFlags = 0;
};

// The device's parameters, parts 1-20 of the record.
struct KivParams {
  KivIdentification ident;                 // 1
  std::uint16_t deviceVersions[9] = {};    // 2
  std::uint32_t devNumbers[8] = {};        // 3
  std::uint16_t devAddr = 0;               // 4: low byte bus address, high byte master address
  KivSerialSettings serial;                // 5
  KivAccessControl access;                 // 6
  std::uint16_t writeProtection = 0;       // 7
  char description[kDescriptionSize] = {}; // 8
  KivMeasBlock meas;                       // 9
  KivMeanBlock mean;                       // 10
  KivIoSlot io[kSlots];                    // 11
  KivLimitBlock limits;                    // 12
  KivMetersBlock meters;                   // 13
  KivLogicBlock logic;                     // 14
  KivDisturbBlock disturb;                 // 15
  KivLoggerSettings logger;                // 16
  KivDisplays displays;                    // 17
  KivEthernetSettings ether;               // 18
  KivFloatBlock floats;                    // 19
  KivClockBlock clock;                     // 20
};

// The meters page between calls.
struct KivMetersPageState {
  std::int16_t tariff = 0;   // the tariff coil's byte as last read, sign-extended (0: high tariff)
  std::uint8_t reading = 0;  // the run flag: set from START until STOP or a failed reading
  char asyncImage[444] = {}; // the asynchronous answers, laid out as sample bytes 16-459
};

// Interface settings taken from the host.
struct KivHostInterface {
  int words[4] = {};
};

// What single pages keep between calls.
struct KivPageState {
  int displayIndex = 0;   // the display page last touched (0 or 1)
  KivLimitMenu limitMenu; // the limit page's quantity menu
  int registerMenu = 0;
  int logicIndex = 0; // the selected logic path (0-31)
  int limitRow = 0;   // the limit-table row of the last double click, counted from 0
  std::int16_t trimOffset = 0;
  std::int16_t trimGain = 0;
  int menuTop = 0, menuLeft = 0; // where that double click was, relative to the limit page
  int floatRow = 0;              // the Modbus image row last edited
  // The Ethernet page's fields edited on a record that does not hold the block (bits 0-4 the
  // addresses in page order, bit 5 the port).
  std::uint8_t etherEdited = 0;
  // The Modbus image page's quantity menu.
  page_rules::QuantityMenu measMenu{cregisterMenuLayout()};
};

// Blocks of the device that no parameter set carries. The record holds them once it has read
// them from the device; until then a write leaves them as the device has them, so a set loaded
// into a record never read keeps the device's network address, NTP servers, clock trim and the
// logger's last words. What the pages edited of such a record (the Ethernet fields, the clock's
// sync source chosen on the clock popup, the Ethernet or a digital-input page, its pulse
// interval and trim edited on the clock popup) goes out in the device's block. A loaded set
// lets go of them all: the blocks the record read before may no longer be the device's.
enum KivHeldBlock : std::uint8_t {
  kHeldClock = 1,          // clock sync source, pulse interval and trim (1554-1558)
  kHeldEthernet = 2,       // 4900-4910
  kHeldLoggerTail = 4,     // the logger block's words behind the settings (4148-4149)
  kHeldSyncSource = 8,     // only the clock's sync source, chosen on a page (1554)
  kHeldPulseInterval = 16, // only the clock's pulse interval, edited on the clock popup (1555-1556)
  kHeldTrim = 32,          // only the clock's trim, edited on the clock popup (1557-1558)
};

struct DeviceConfig {
  KivParams p;                   // 1-20
  KivVisuState visu;             // 21, 22
  KivNotebook notebook;          // 23
  KivMetersPageState metersPage; // 24
  KivHostInterface hostIface;    // 25
  int fullAddr = 0;              // 26
  std::uint16_t loginRights = 0; // 27 (KivUserRights)
  KivPageState page;             // 28
  KivLoginState login;           // 29
  std::uint8_t heldBlocks = 0;   // KivHeldBlock bits
  // The parameter set was read from the device (and not replaced since by the delivery state or
  // a loaded set): the printout says so where it was not.
  bool readFromDevice = false;
  // What the clock and user-rights popups took into the record and did not save.
  drivercore::WindowEdits<KivClockEdit> clockEdits;
  drivercore::WindowEdits<KivAccessControl> rightsEdits;
};

// The firmware version word the feature tests compare.
inline int firmwareWord(const DeviceConfig &r) { return r.p.ident.versions[kFirmwareWord]; }

} // namespace qxm::kiv
