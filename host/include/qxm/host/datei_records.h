#pragma once
// The host's own data descriptions (data only): the program settings record (type code 0)
// and the system record (255); the interfaces' settings records are described by the
// interface layer (interface.h). Their owners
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

} // namespace qxm::host
