#pragma once
// The Kiv measurement-type catalogue: what a quantity (type, offset) means for a Kiv device:
// whether it exists there, its unit code (no prefix bits), its short and long names, its
// phase bit and the names of the network form's inputs.
//
// The catalogue reads a device through a small view, never the record itself, so the
// configuration pages, the visualisation pages, the value simulation and tests ask it alike.
// Names are composed into strings (a language word of any length is kept whole); a quantity
// without a name gets a single blank, as the pages show it. Language words come through the
// framework's word hook, so they follow a change of language without a refresh.
#include <qxm/measurement/meastype.h>

#include <cstdint>
#include <string>

namespace qxm::kiv {

struct DeviceConfig;

inline constexpr int kMeanEntries = 12;
inline constexpr int kViewSlots = 4;

// What the catalogue reads of a device.
struct KivMeasTypeView {
  int netForm = 0;
  // Mean groups 1 and 2 as (type, offset) pairs.
  std::uint16_t meanType[2][kMeanEntries] = {};
  std::uint16_t meanOffset[2][kMeanEntries] = {};
  int moduleKind[kViewSlots] = {};            // KivModuleType of each I/O slot
  std::uint16_t aninUnit[kViewSlots][2] = {}; // unit word of analog-input channels 0-1
  std::uint16_t dinUnit[kViewSlots][3] = {};  // unit word of digital-input channels 0-2

  bool operator==(const KivMeasTypeView &) const = default;
};

KivMeasTypeView meastypeView(const DeviceConfig &record);

inline constexpr int meastypePack(int type, int offset) { return ((type & 0xFF) << 8) | (offset & 0xFF); }

// 1 when the quantity exists on the device, else 0.
int cmeasValid(const KivMeasTypeView &v, int type, int offset);
// The unit code without prefix: 1 where the catalogue has none, 0 for a mean reference at
// offset 48 or more.
int cmeasGetUnitCode(const KivMeasTypeView &v, int type, int offset);

// Short names. The base form takes a packed code of any type but 13 and 14 (a mean reference
// gets the blank); the record form resolves mean references through the view's mean groups.
std::string cmeasGetBaseTypeStr(int code);
std::string cmeasGetTypeStr(const KivMeasTypeView &v, int type, int offset);

// Long names: a language word and the symbol. meanForm selects the wording of a mean
// reference ("<word> t1(<short>)" when nonzero, "t1:<word>(<short>)" when zero).
std::string cmeasGetBaseTypeName(int code);
std::string cmeasGetTypeName(const KivMeasTypeView &v, int type, int offset, int meanForm);
// As cmeasGetTypeName, with the mean groups given as two lists of 12 packed codes (a sample's
// own mean words, for instance).
std::string cmeasGetFullTypeName(int code, const std::uint16_t *group1, const std::uint16_t *group2, int meanForm);

// 1 system, 2/4/8 phase 1/2/3 (type 1 and type 40 only); 0 for a quantity that does not exist.
int meastypeGetValidBit(const KivMeasTypeView &v, int type, int offset);

// The unbalance-ratio text and the input names are the same as the Ostra family's.
using measurement::meastypeGet_U_I_Names;
using measurement::meastypeGetUnsymmText;

// The catalogue over a view for the shared control helpers (list entries, names, unit texts).
// Kiv keeps no nominal values here: `nominal` answers 0; the view must outlive the catalogue.
measurement::MeasTypeCatalogue meastypeCatalogue(const KivMeasTypeView &v);

} // namespace qxm::kiv
