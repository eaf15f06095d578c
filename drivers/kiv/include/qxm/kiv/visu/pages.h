#pragma once
// The Kiv visualisation pages as data: one descriptor per page code, the common sample
// header and its writer, and the parameter info of the pages that have landed. The manager
// and the callback flow read this table; a page issue fills its row.
#include <qxm/abi/params.h>

#include <cstdint>
#include <span>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kVisuAllPages = -1;
inline constexpr int kSampleHeaderBytes = 16;
inline constexpr int kHeaderEntries = 6; // the common first parameter-info entries

struct KivPageDescriptor {
  int code;                 // page code; ParamType = code × 256 + 1
  const char *panel;        // panel name
  int slot;                 // panel slot in the record's panel table
  int sampleBytes;          // bytes of one sample
  int sideBytes;            // bytes of the side entry beside each sample (0: none)
  int headerAlternative;    // the union alternative of bytes 8-15 (0 floats, 1 bytes, 2 word)
  const ParInfo *paramInfo; // null: the page has not landed (answers as no page)
  int paramCount;
  int timerMs; // reading interval (0: not yet known)
  int help;    // help page (0: none yet)
};

// The descriptor of a page code (1-9, 12), null for any other code (10, 11, -1 included).
const KivPageDescriptor *visuPage(int code);
// Every page row in the table's order (codes 1-9, 12).
std::span<const KivPageDescriptor> visuPages();
inline constexpr int visuParamType(int code) { return code * 256 + 1; }

// The 16-byte header of a sample: bytes 0-3 the UTC stamp, 4-7 the system word (network form
// | flags << 8), 8-15 by page: pages 1, 2, 3, 4, 6 the nominal primary voltage and current
// (f32), page 5 the tariff mask in bytes 8-9, pages 7 and 8 the four module bytes and the
// low output-bit word of the simulation word, pages 9 and 12 nothing. `stamp` is the time to
// write (the caller's clock).
void visuDeviceInfo(const DeviceConfig &record, char *sample, int page, std::uint32_t stamp);
// The nominal primary voltage and current of the measurement block, single precision; 0 for
// a zero transformer secondary.
void visuNominalPrimary(const DeviceConfig &record, float *voltage, float *current);

// The free-values page's parameter info (11 entries, 544 bytes by the host's walk).
std::span<const ParInfo> vfloatParamInfo();
// The measured-values page's parameter info (9 entries, 196 bytes).
std::span<const ParInfo> vmeasParamInfo();
// The min/max page's parameter info (10 entries, 360 bytes).
std::span<const ParInfo> vminmaxParamInfo();
// The harmonics page's parameter info (34 entries, 696 bytes).
std::span<const ParInfo> vharmParamInfo();
// The harmonic-maxima page's parameter info (27 entries, 648 bytes).
std::span<const ParInfo> vharmmaxParamInfo();
// The meters page's parameter info (28 entries, 460 bytes).
std::span<const ParInfo> vmetersParamInfo();
// The mean-values page's parameter info (26 entries, 744 bytes).
std::span<const ParInfo> vmeanParamInfo();
// The logic page's parameter info (79 entries, 1,328 bytes).
std::span<const ParInfo> vlogicParamInfo();
// The digital I/O page's parameter info (15 entries, 192 bytes).
std::span<const ParInfo> vdigitalParamInfo();
// The analog I/O page's parameter info (10 entries, 128 bytes).
std::span<const ParInfo> vanalogParamInfo();

} // namespace qxm::kiv
