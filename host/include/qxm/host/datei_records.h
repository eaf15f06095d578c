#pragma once
// The host's own data descriptions (data only): the program settings record (type code 0),
// the system record (255) and the interfaces' settings records (256, 512). Their owners
// change some fields while the program runs (ParSets on writing, the system lists' counts,
// a UNION selector on reading), so they are plain mutable records.
#include <qxm/abi/params.h>

namespace qxm::host {

// Program settings: five u16 fields (language id, interface, time zone, temperature unit,
// date format), enumeration types 0-2 (the language list is the language module's).
extern DeviceInfo Device2VELDRAInfo;
inline constexpr int paramQxManagerSize = 5;
extern ParInfo paramQxManagerList[paramQxManagerSize];
inline constexpr int kInterfaceEnumCount = 4, kTimeZoneEnumCount = 2;
extern EnumInfo interfaceEnumList[kInterfaceEnumCount];
extern EnumInfo timeZoneEnumList[kTimeZoneEnumCount];

// System record: the device count and four byte lists of up to 255 entries. The lists'
// counts are 255 at rest; a writer of the record sets them to the device count first.
inline constexpr int kSystemListMax = 255;
inline constexpr int systemParSize = 5;
extern DeviceInfo systemDevInfo;
extern ParInfo systemParInfo[systemParSize];

// Interface settings records.
inline constexpr int param2RS232Size = 11, param2TCPSize = 9;
extern DeviceInfo Device2RS232Info;
extern ParInfo param2RS232List[param2RS232Size];
extern DeviceInfo Device2TCPInfo;
extern ParInfo param2TCPList[param2TCPSize];

} // namespace qxm::host
