#pragma once
// The blocks of an Ostra device record. Each block belongs to the page module that reads,
// writes and shows it; the blocks of pages not built yet are held as the register image of
// the block (byte for byte the block's row of the parameter buffer), so the bus traffic and
// the parameter files do not change when the page lands.
#include <qxm/core/version_word.h>
#include <qxm/ostra_blocks/display.h>
#include <qxm/ostra_blocks/io.h>
#include <qxm/ostra_blocks/logic.h>
#include <qxm/ostra_blocks/registers.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace qxm::ostra {

inline constexpr int kIoSlots = 11;
inline constexpr int kModuleBytes = 12;
inline constexpr int kTftPages = 100;

// ---- device identity (cdevinfo) ----

// Option flag bits and the bus type byte (bits 8-15).
enum : std::uint32_t {
  kOptLogger = 1u << 0,
  kOptDisplay = 1u << 1,
  kOptIo = 1u << 2,
  kOptTft = 1u << 3,
  kOptRogowski = 1u << 4,
};
enum : std::uint8_t {
  kBusRs485 = 0x00,
  kBusTwoRs485 = 0x10,
  kBusEthernet = 0x01,
  kBusEthernetRs485 = 0x11,
  kBusProfibus = 0x02,
  kBusLon = 0x04,
  kBusLonR = 0x08,
};

struct HardwareInfo {
  std::uint8_t modules[kModuleBytes]; // IoModuleType of positions 0-10; byte 11 carried along
  std::uint32_t options;
  std::uint16_t nlb;
  core::VersionWord mu, cu, bu, xu, du; // cu: the firmware every feature test compares
  float calFrequency;                   // Hz
  std::uint32_t deviceId;
  std::uint8_t mac[6];
  std::uint32_t ident1, ident2, ident3, ident4; // registers 27-34, kept
  std::uint16_t ident5, ident6;
  std::uint64_t loggerMemory; // bytes
  std::uint64_t secondMemory;
};

inline constexpr int kDescriptionSize = 48; // at most 47 characters
inline constexpr int kTagSize = 32;         // at most 31 characters

struct DeviceTexts {
  std::uint32_t reserved;
  char description[kDescriptionSize];
  char tag[kTagSize];
};
static_assert(sizeof(DeviceTexts) == 84);

// ---- Modbus interfaces (cmodb): the 8-byte register image is address, baud rate, mode ----
struct ModbusSettings {
  std::uint16_t address; // bus address on this interface
  std::uint32_t baudRate;
  std::uint16_t mode; // bits 0-3 gap code, 4-5 stop bits, 6-7 parity
};

// ---- security (csecure): the same 66 bytes in registers 2020-2052, record and buffer ----
struct SecurityBlock {
  std::uint16_t protection; // 0x5AA5 no login needed; anything else: login required
  std::uint16_t userRights;
  std::uint16_t rightsNoLogin;
  char adminPassword[20];
  char userName[20];
  char userPassword[20];
};
static_assert(sizeof(SecurityBlock) == 66);
inline constexpr std::uint16_t kProtectionOff = 0x5AA5;
inline constexpr std::uint16_t kProtectionOn = 0xA55A;

// Rights of a login (UserRights bits the parameter write tests).
enum : std::uint16_t { kRightParameters = 1, kRightLimits = 4, kRightLogger = 32 };

// The login of the record. The typed texts are cleared as soon as they were compared or
// written; the passwords never leave the driver except into the device's own registers.
inline constexpr int kLoginTextSize = 20; // the device keeps 20 bytes, all of them usable
struct LoginState {
  int level = -1; // -1 (or 0 in a new record) none, 2 administrator, 3 user
  std::uint16_t rights = 0;
  int okFlag = 0;       // the last login or change-password popup was closed with OK
  int activePopup = -1; // the login or change-password popup shown
  int maxTyped = kLoginTextSize;
  char typedName[kLoginTextSize + 1] = {};
  char typedPassword[kLoginTextSize + 1] = {};
  char newPassword[kLoginTextSize + 1] = {};
  char confirmation[kLoginTextSize + 1] = {};
  char maskChar = '*';
  int account = 3;      // the account CUSER edits: 1 rights without login, 3 the user
  int editAccount = -1; // the login level the change-password popup was opened for
  // The device's protection and rights when this login was granted (by the popup, or
  // without one while protection was off): the login holds only while the device still says
  // the same. A read may already have brought a changed block into the record, where the
  // gate's compare of record and device cannot see the change.
  std::uint16_t grantedProtection = 0, grantedUserRights = 0, grantedRightsNoLogin = 0;
};

// ---- clock (cclock), registers 1640-1649; the parameter row is its first 12 bytes ----
struct ClockBlock {
  std::uint16_t syncSource; // 0 none, I/O position + 1, 12 network time
  std::uint16_t auxWord;
  std::uint32_t interval;
  std::int32_t trim;
  std::uint32_t timeStamp;
  std::uint32_t lastEvent;
};
static_assert(sizeof(ClockBlock) == 20);

// ---- time zone (czone), registers 4200-4209; months 1-12 here, 0-11 in the image ----
struct ZoneBlock {
  std::uint16_t dstWeek;
  std::uint8_t dstMonth, dstDayOfWeek, dstHour, dstMinute;
  std::int16_t dstOffset;
  std::uint16_t stdWeek;
  std::uint8_t stdMonth, stdDayOfWeek, stdHour, stdMinute;
  std::int16_t stdOffset;
  std::int32_t zoneId;
};
static_assert(sizeof(ZoneBlock) == 20);

// ---- Ethernet (cether): addresses in written order; the image reverses each address ----
struct EtherBlock {
  std::uint8_t ip[4], subnet[4], gateway[4], ntp1[4], ntp2[4];
  std::uint16_t port;
};
static_assert(sizeof(EtherBlock) == 22);

// ---- LED display (cdisplay), registers 4400-4523: DisplayPars of qxm/ostra_blocks/display.h ----

// ---- Profibus (cprofi), registers 4950-4953 as an 8-byte image: address, aux byte, flags
// (bytes 2-3), baud setting, baud index (one byte), status (bytes 6-7, low byte kept) ----
struct ProfiBlock {
  std::uint8_t slaveAddress;
  std::uint8_t auxByte;
  std::uint16_t flags; // bit 0 check User_Prm_Data, 2 go online, 3 set slave address; others 1
  std::uint8_t baudSetting;
  std::uint8_t unused1;
  std::uint16_t baudIndex; // the detected baud rate, an index into the baud-rate list
  std::uint8_t status;     // bits 0-3 as the device reports them
  std::uint8_t unused2;
};
static_assert(sizeof(ProfiBlock) == 10);

// ---- TFT display (ctftdisp) ----
inline constexpr int kTftLoopSize = 20;
inline constexpr int kTftLoopEmpty = 255;
inline constexpr int kTftTitleSize = 40; // at most 39 bytes of UTF-8
inline constexpr int kTftSettingsBytes = 30;
inline constexpr int kTftPageBytes = 64;

// Settings, registers 10000-10014 (the first 30 bytes); the spare word stays in the record.
struct TftSettings {
  std::uint8_t tftMode;      // bits 0-1 page change, bit 3 automatic scaling, bit 4 user pages
  std::uint8_t brightness;   // low nibble normal, high nibble with the screen saver on
  std::uint16_t refreshRate; // ms, 200-5000
  std::uint16_t pageTimes;   // low byte dwell time, high byte return time (s)
  std::uint16_t dispIndex;   // low byte start page, high byte screen-saver delay (min)
  std::uint8_t displayLanguage;
  std::uint8_t dateFormat;
  std::uint8_t pageLoop[kTftLoopSize]; // page indexes, 255 empty
  std::uint16_t spareWord;
};
static_assert(sizeof(TftSettings) == 32 && offsetof(TftSettings, refreshRate) == 2);
static_assert(offsetof(TftSettings, dispIndex) == 6 && offsetof(TftSettings, displayLanguage) == 8);
static_assert(offsetof(TftSettings, pageLoop) == 10 && offsetof(TftSettings, spareWord) == kTftSettingsBytes);

// One user page, 32 registers from 10100 + 32n. Type 0 ends the page list.
struct TftPage {
  std::uint16_t pageType;
  std::uint16_t pageFlags; // bit 0 row end, bit 1 enabled
  char title[kTftTitleSize];
  std::uint16_t cellCodes[8]; // four cells of two words
  std::uint16_t spareWords[2];
};
static_assert(sizeof(TftPage) == kTftPageBytes && offsetof(TftPage, title) == 4);
static_assert(offsetof(TftPage, cellCodes) == 44 && offsetof(TftPage, spareWords) == 60);
inline constexpr std::uint16_t kTftRowEnd = 1;
inline constexpr std::uint16_t kTftEnabled = 2;

// One I/O position's 52-byte slot. The analog-output part comes first, so that the
// calibration's offset and gain are the slot's 32-bit words 9 and 10 (counted from 1: bytes
// 32-39, the output's offset and gain); the digital part follows at byte 40, its first word
// the unit code of a digital input or the quantity code of a digital output; 4 spare bytes.
struct IoSlot {
  AnOutPars analogOut;   // registers 2350 + 20 (position - 7)
  DigitalIoPars digital; // registers 2300 + 4 position
  std::uint8_t spare[4];
};
static_assert(sizeof(IoSlot) == 52);
static_assert(offsetof(IoSlot, digital) == 40);

} // namespace qxm::ostra
