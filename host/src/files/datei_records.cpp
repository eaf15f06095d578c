// The host's own data descriptions. The name words are the language words a file shows
// beside each value (their texts come from the language files at writing time).
#include <qxm/host/datei_records.h>

namespace qxm::host {

namespace {
constexpr uint16_t kByteList = (kSystemListMax << 8) | QXM_PAR_BYTE;
}

DeviceInfo Device2VELDRAInfo = {0, 3, 1, QXM_PARAM_SETTINGS, 2};
ParInfo paramQxManagerList[paramQxManagerSize] = {
    {0x80, 1}, {0x81, 50}, {0x82, 616}, {QXM_PAR_WORD, 253}, {QXM_PAR_WORD, 45}};
EnumInfo interfaceEnumList[kInterfaceEnumCount] = {{0, 139}, {1, 141}, {2, 142}, {3, 973}};
EnumInfo timeZoneEnumList[kTimeZoneEnumCount] = {{0, 659}, {1, 660}};

DeviceInfo systemDevInfo = {255, 0, 1, QXM_PARAM_SET, 5};
ParInfo systemParInfo[systemParSize] = {
    {QXM_PAR_WORD, 115}, {kByteList, 411}, {kByteList, 145}, {kByteList, 411}, {kByteList, 145}};

} // namespace qxm::host
