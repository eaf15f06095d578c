#pragma once
// Firmware version words: major, minor and build number of a device's firmware, with the
// conversions to and from the device's register image, the number and text forms, the
// ordering of two words and the threshold words from which a device feature exists.
//
// The minor number is a decimal count shown with two digits (1.17 is major 1, minor 17).
#include <cstdint>
#include <string>

namespace qxm::core {

// Laid out as one little-endian 32-bit value: major in bits 0-7, minor in bits 8-15,
// build in bits 16-31.
struct VersionWord {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint16_t build = 0;
};
static_assert(sizeof(VersionWord) == 4);

constexpr VersionWord versionMake(int major, int minor, int build = 0) {
  return VersionWord{static_cast<std::uint8_t>(major), static_cast<std::uint8_t>(minor),
                     static_cast<std::uint16_t>(build)};
}

// Stores major and minor (low 8 bits each) and build (low 16 bits).
void versionSetValue(VersionWord *v, int major, int minor, int build);
// 1 when a is newer than b, -1 when older, 0 when equal; fields compared unsigned in the
// order major, minor, build.
int versionCmp(VersionWord a, VersionWord b);
// Whether a device with version v has the feature that first came with `threshold`.
inline bool versionHas(VersionWord v, VersionWord threshold) { return versionCmp(v, threshold) >= 0; }
// (major << 8) + minor.
std::uint16_t versionToUint16(VersionWord v);
// major + minor / 256 (1.17 gives 1.06640625); not the decimal reading of the text.
float versionToFloat(VersionWord v);

// Longest text (255.255.65535) plus the terminating zero.
inline constexpr int kVersionTextSize = 14;
// "%d.%02d" (major, minor) into a buffer of at least kVersionTextSize bytes.
void versionToString(VersionWord v, char *text);
// "%d.%02d.%04d" (major, minor, build) into a buffer of at least kVersionTextSize bytes.
void versionToStringSvn(VersionWord v, char *text);
std::string versionText(VersionWord v);
std::string versionTextSvn(VersionWord v);

// The device image of 4 bytes as it stands in a register buffer: bytes 0-1 the build
// (copied as a unit, in the buffer's own byte order), byte 2 the minor, byte 3 the major.
void versionToBuffer(const VersionWord *v, void *buffer);
void versionFromBuffer(VersionWord *v, const void *buffer);

// The host's packed int (major in bits 24-31, minor 16-23, build 0-15). A packed value of
// 0 or below means no version is known: versionFromPacked then leaves *v unchanged and
// returns false.
int versionToPacked(VersionWord v);
bool versionFromPacked(VersionWord *v, int packed);

// The Ostra family's threshold words: the first firmware that has each feature.
inline constexpr VersionWord versionINDEFINIT = versionMake(255, 255, 65535);
inline constexpr VersionWord versionLOGGER = versionMake(1, 14);
inline constexpr VersionWord versionTIMEZONE = versionMake(1, 14);
inline constexpr VersionWord versionPC_OSTRA = versionMake(1, 0);
inline constexpr VersionWord versionDIGITAL = versionMake(1, 0, 623);
inline constexpr VersionWord versionFLASH_SIZE = versionMake(1, 14);
inline constexpr VersionWord versionVISU_FLOAT = versionMake(1, 14);
inline constexpr VersionWord versionLOGGER_HARMONICS = versionMake(1, 17, 1542);
inline constexpr VersionWord versionMEAS_IMS = versionMake(1, 18, 1543);
inline constexpr VersionWord versionSECOND_RS485 = versionMake(1, 20, 1628);
inline constexpr VersionWord versionCONNECTION_ERROR = versionMake(1, 20, 1628);
inline constexpr VersionWord versionAUTO_LED = versionMake(1, 16, 1512);

// Against versionPC_OSTRA (r): v.major > r.major gives -1; otherwise v.minor > r.minor
// gives 0; otherwise 1. The minors are compared also when v's major is smaller.
int versionGetPcCompatibility(VersionWord v);

} // namespace qxm::core
