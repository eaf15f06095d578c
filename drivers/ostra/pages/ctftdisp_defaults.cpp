// TFT default settings and the default pages of each network form.
#include "qxm/ostra/pages/ctftdisp.h"

#include <qxm/measurement/meastype.h>

#include <algorithm>
#include <cstring>

namespace qxm::ostra {
using namespace qxm::measurement;
namespace {

// One slot of the default-page table: the title's row of the title table, the page type,
// the eight cell code words and the network forms (bits of ctftdefaultsGetSystemBit).
struct DefaultPageEntry {
  int textId;
  // In this table, the codes not written out in an entry are zero: types 2, 3, 5 and 7 set just
  // the first word, types 4, 6 and 8 none.
  std::uint16_t pageType;
  std::uint16_t cellCodes[8];
  // Slots filled up by the language have mask 0, so the mask test skips them without looking at
  // the page type.
  std::uint8_t formMask;
};

// One bit for each network form, so a slot can serve several forms by or-ing them. The eight bits
// fill the byte: a ninth form would need a wider formMask.
constexpr std::uint8_t k1L = 0x01, k2L = 0x02, k3LG = 0x04, k3LU = 0x08, k3LUARON = 0x10, k4LG = 0x20, k4LU = 0x40,
                       k4LUOPENY = 0x80, kAll = 0xFF;
// Both four-wire masks in one, 0x40 | 0x80 = 0xC0, for slots that apply to either of them.
constexpr std::uint8_t k4LUx = k4LU | k4LUOPENY;

// Twelve rows of the page table; a row's pages end with a row-end bit. Slots not listed are
// empty. Row 4's third slot (a standard page without codes) is built for no form.
const DefaultPageEntry xPicTable[12][9] = {
    {{0, 1, {0x0101, 0, 0x0102, 0, 0x0103, 0, 0x011D, 0}, k4LUx},
     {2, 1, {0x0104, 0, 0x0105, 0, 0x0106, 0, 0x011D, 0}, k3LG | k3LU | k3LUARON | k4LUx},
     {5, 1, {0x0200, 0, 0x0201, 0, 0x0202, 0, 0x0206, 0}, k3LG | k3LU | k3LUARON | k4LU},
     {1, 1, {0x0401, 0x0421, 0x0402, 0x0422, 0x0403, 0x0423, 0x041D, 0x042B}, k4LUx},
     {3, 1, {0x0404, 0x0424, 0x0405, 0x0425, 0x0406, 0x0426, 0x041D, 0x042B}, k3LG | k3LU | k3LUARON | k4LUx}},
    {{0, 1, {0x0101, 0, 0x0102, 0, 0x0100, 0, 0x011D, 0}, k2L},
     {1, 1, {0x0401, 0x0421, 0x0402, 0x0422, 0x0400, 0x0420, 0x041D, 0x042B}, k2L}},
    {{27, 1, {0x0100, 0, 0x0108, 0, 0x0111, 0, 0x011D, 0}, k1L | k4LG},
     {28, 1, {0x0400, 0x0420, 0x0408, 0, 0x0411, 0, 0x041D, 0x042B}, k1L | k4LG}},
    {{7, 1, {0x0109, 0, 0x010A, 0, 0x010B, 0, 0x010C, 0}, k3LU | k3LUARON | k4LUx},
     {7, 1, {0x0108, 0, 0x010D, 0, 0x0408, 0, 0x040D, 0}, k3LG},
     {9, 1, {0x010E, 0, 0x010F, 0, 0x0110, 0, 0, 0}, k3LU | k3LUARON | k4LUx},
     {11, 1, {0x0203, 0, 0x0204, 0, 0x0205, 0, 0x0207, 0}, k3LU | k4LUx},
     {8, 1, {0x0409, 0, 0x040A, 0, 0x040B, 0, 0x040C, 0}, k3LU | k3LUARON | k4LUx},
     {10, 1, {0x040E, 0, 0x040F, 0, 0x0410, 0, 0, 0}, k3LU | k3LUARON | k4LUx}},
    {{7, 1, {0x0109, 0, 0x010A, 0, 0x010E, 0, 0x010F, 0}, k2L},
     {7, 1, {0x0409, 0, 0x040A, 0, 0x040E, 0, 0x040F, 0}, k2L},
     {8, 1, {}, 0}},
    {{25, 1, {0x0111, 0, 0x0115, 0, 0x0119, 0, 0x011E, 0}, kAll},
     {13, 1, {0x0112, 0, 0x0113, 0, 0x0114, 0, 0x0111, 0}, k4LUx},
     {15, 1, {0x0116, 0, 0x0117, 0, 0x0118, 0, 0x0115, 0}, k4LUx},
     {17, 1, {0x011A, 0, 0x011B, 0, 0x011C, 0, 0x0119, 0}, k4LUx},
     {14, 1, {0x0412, 0, 0x0413, 0, 0x0414, 0, 0x0411, 0}, k4LUx},
     {16, 1, {0x0416, 0, 0x0417, 0, 0x0418, 0, 0x0415, 0}, k4LUx},
     {18, 1, {0x041A, 0, 0x041B, 0, 0x041C, 0, 0x0419, 0}, k4LUx},
     {26, 1, {0x0411, 0, 0x0415, 0, 0x0419, 0, 0, 0}, kAll}},
    {{13, 1, {0x0112, 0, 0x0113, 0, 0x0116, 0, 0x0117, 0}, k2L},
     {15, 1, {0x0412, 0, 0x0413, 0, 0x0416, 0, 0x0417, 0}, k2L}},
    {{71, 1, {0x0700, 0, 0x0706, 0, 0x0704, 0, 0x070A, 0}, kAll},
     {72, 1, {0x0702, 0, 0x0708, 0, 0x0703, 0, 0x0709, 0}, kAll},
     {73, 1, {0x0701, 0, 0x0707, 0, 0x0705, 0, 0x070B, 0}, kAll},
     {71, 1, {0x070C, 0, 0x0712, 0, 0x070D, 0, 0x0713, 0}, k2L},
     {71, 1, {0x070F, 0, 0x0715, 0, 0x0710, 0, 0x0716, 0}, k2L},
     {76, 1, {0x070C, 0, 0x070D, 0, 0x070E, 0, 0x0700, 0}, k4LUx},
     {78, 1, {0x0712, 0, 0x0713, 0, 0x0714, 0, 0x0706, 0}, k4LUx},
     {77, 1, {0x070F, 0, 0x0710, 0, 0x0711, 0, 0x0704, 0}, k4LUx},
     {79, 1, {0x0715, 0, 0x0716, 0, 0x0717, 0, 0x070A, 0}, k4LUx}},
    {{44, 3, {0x0D00}, kAll},
     {46, 3, {0x0D05}, kAll},
     {48, 3, {0x0D14}, kAll},
     {50, 3, {0x0D19}, kAll},
     {52, 3, {0x0D0A}, kAll},
     {54, 3, {0x0D0F}, kAll},
     {56, 3, {0x0D1E}, kAll}},
    {{57, 2, {0x2201}, kAll},
     {61, 2, {0x2501}, kAll},
     {59, 2, {0x2200}, kAll},
     {63, 2, {0x2500}, kAll},
     {58, 2, {0x2801}, kAll},
     {62, 2, {0x2B01}, kAll},
     {60, 2, {0x2800}, kAll},
     {64, 2, {0x2B00}, kAll}},
    {{65, 4, {}, kAll},
     {66, 5, {0x0111}, kAll},
     {67, 5, {0x0112}, k2L | k4LUx},
     {68, 5, {0x0113}, k2L | k4LUx},
     {69, 5, {0x0114}, k4LUx},
     {22, 7, {0x0427}, kAll},
     {23, 7, {0x0B08}, kAll}},
    {{84, 6, {}, kAll},
     {42, 1, {0x1602, 0, 0x1603, 0, 0x1604, 0, 0x1605, 0}, kAll},
     {85, 1, {0x3500, 0, 0x3501, 0, 0x3502, 0, 0x3503, 0}, kAll},
     {86, 8, {}, kAll}},
};

// Initialised by position, so the values must stay in the member order of TftSettings. 30 * 256 +
// 4 = 7684 packs 30 into the high byte and 4 into the low byte. The value 255 in a loop slot
// stands for no page.
const TftSettings ctftDefaultValues = {
    0, 0x77, 500, 30 * 256 + 4,
    0, 0,    0,   {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    0};

} // namespace

// Maps the stored form number to its mask bit by exact match; 1, 17, 33 and 49 share one bit. An
// unlisted number gives 0, which matches no mask, so such a device gets no default pages at all.
int ctftdefaultsGetSystemBit(int netzform) {
  switch (netzform) {
  case 0: return k1L;
  case 5: return k2L;
  case 1:
  case 17:
  case 33:
  case 49: return k3LG;
  case 19: return k3LU;
  case 3: return k3LUARON;
  case 2: return k4LG;
  case 4: return k4LU;
  case 20: return k4LUOPENY;
  default: return 0;
  }
}

// Packs the matching slots of all table rows into consecutive pages from index 0. Pages beyond the
// last one built are left as they are, so the caller must have cleared the list before.
void ctftdefaultsCreateModbusData(DeviceConfig &r) {
  const int bit = ctftdefaultsGetSystemBit(r.p.meas.netzform);
  // Chosen before the loop because the titles fetched by getText are to be in the display language
  // of the device.
  setLang(r.p.tftSettings.displayLanguage);
  int n = 0;
  for (const auto &row : xPicTable) {
    int last = -1;
    for (const DefaultPageEntry &slot : row) {
      // The bound on n stops writing when the page array is full; the remaining slots are passed
      // over.
      if (!(slot.formMask & bit) || n >= kTftPages)
        continue;
      TftPage &p = r.p.tftPages[n];
      p.pageType = slot.pageType;
      // Or-ed in, so a row-end bit left from an earlier layout would survive if the flags had not
      // been zeroed first.
      p.pageFlags |= kTftEnabled;
      ctftdispSetTitle(p.title, getText(slot.textId));
      std::copy(std::begin(slot.cellCodes), std::end(slot.cellCodes), p.cellCodes);
      last = n;
      // A slot of type 0 would not advance n, and the next match would overwrite it.
      if (slot.pageType != 0)
        ++n;
    }
    // The bit goes on the last page built, not on the last slot. With form 0 (bit 0x01) the first
    // two rows build nothing and set no bit; the third builds pages 0 and 1, and page 1 gets it.
    if (last >= 0)
      r.p.tftPages[last].pageFlags |= kTftRowEnd;
  }
}

// Clears, fills, then checks the limits, in that order. The form in p.meas.netzform and the
// display language must be set beforehand, as both steer the filling.
void ctftdispSetPagesDefaultValues(DeviceConfig &r) {
  for (TftPage &p : r.p.tftPages) {
    // Type 0 marks the end of the page list for the loops that walk it, so old cell codes may
    // remain behind it.
    p.pageType = 0;
    p.pageFlags = 0;
    p.title[0] = '\0';
  }
  ctftdefaultsCreateModbusData(r);
  ctftdispCheckLimits(r);
}

// Settings go in before the pages, because the page titles depend on the display language among
// them. The selection is dropped too, since an old index would point into the replaced list.
void ctftdispSetDefaultValue(DeviceConfig &r) {
  r.p.tftSettings = ctftDefaultValues;
  r.tft.tftSelectedPage = -1;
  r.tft.tftSelectedPosition = 0;
  ctftdispSetPagesDefaultValues(r);
}

} // namespace qxm::ostra
