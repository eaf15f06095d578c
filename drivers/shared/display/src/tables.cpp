// The activation tables' constants and their pure operations.
#include "qxm/display/tables.h"

#include <qxm/framework/help.h>

#include <algorithm>
#include <cstdio>

namespace qxm::display {

namespace fw = qxm::framework;

// clang-format off
const char *const cdisplayMatrixStrings[kFullRows][kFullColumns][3] = {
    {{"U1N", "U2N", "U3N"}, {"U1N_MAX", "U2N_MAX", "U3N_MAX"}, {"U1N_MIN", "U2N_MIN", "U3N_MIN"}, {"U12", "U23", "U31"}, {"U12_MAX", "U23_MAX", "U31_MAX"}, {"U12_MIN", "U23_MIN", "U31_MIN"}, {"UNE", "UNE_MAX", ""}, {"DEV_UMAX", "DEV_UMAX_MAX", ""}},
    {{"U_MAX", "U", "U_MIN"}, {"U1N", "U2N", "U"}, {"U1N_MAX", "U2N_MAX", "U_MAX"}, {"U1N_MIN", "U2N_MIN", "U_MIN"}, {"UNE", "UNE_MAX", ""}, {"UR1", "UR2", "U0"}, {"UNB_UR2_UR1", "UNB_UR2_UR1_MAX", ""}, {"", "", ""}},
    {{"I1", "I2", "I3"}, {"I1_MAX", "I2_MAX", "I3_MAX"}, {"IB1", "IB2", "IB3"}, {"IB1_MAX", "IB2_MAX", "IB3_MAX"}, {"IN", "IN_MAX", ""}, {"I", "I_MAX", ""}, {"IB", "IB_MAX", ""}, {"DEV_IMAX", "DEV_IMAX_MAX", ""}},
    {{"I1", "I2", ""}, {"I1_MAX", "I2_MAX", ""}, {"IB1", "IB2", ""}, {"IB1_MAX", "IB2_MAX", ""}, {"IR1", "IR2", "I0"}, {"UNB_IR2_IR1", "UNB_IR2_IR1_MAX", ""}, {"", "", ""}, {"", "", ""}},
    {{"P1", "P2", "P3"}, {"P1_MAX", "P2_MAX", "P3_MAX"}, {"P", "P_MAX", ""}, {"P1", "P2", "P"}, {"P1_MAX", "P2_MAX", "P_MAX"}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"Q1", "Q2", "Q3"}, {"Q1_MAX", "Q2_MAX", "Q3_MAX"}, {"Q", "Q_MAX", ""}, {"Q1", "Q2", "Q"}, {"Q1_MAX", "Q2_MAX", "Q_MAX"}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"S1", "S2", "S3"}, {"S1_MAX", "S2_MAX", "S3_MAX"}, {"S", "S_MAX", ""}, {"S1", "S2", "S"}, {"S1_MAX", "S2_MAX", "S_MAX"}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"PF1", "PF2", "PF3  "}, {"PF", "PF1", "PF2"}, {"PF", "PF_MIN_IN_L", "PF_MIN_IN_C"}, {"PF", "PF_MIN_OUT_L", "PF_MIN_OUT_C"}, {"PFG1", "PFG2", "PFG3"}, {"PFG", "PFG1", "PFG2"}, {"PFG", "PFG_MIN_IN_L", "PFG_MIN_IN_C"}, {"PFG", "PFG_MIN_OUT_L", "PFG_MIN_OUT_C"}},
    {{"F_MAX", "F", "F_MIN"}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"P", "Q", "S "}, {"U_MEAN", "I_MEAN", ""}, {"P", "U", "I"}, {"P", "Q", "PF"}, {"P", "S", "F"}, {"P", "QG", "TG"}, {"", "", ""}, {"", "", ""}},
    {{"P1", "Q1", "S1"}, {"P2", "Q2", "S2"}, {"P3", "Q3", "S3"}, {"U1N", "I1", "P1"}, {"U2N", "I2", "P2"}, {"U3N", "I3", "P3"}, {"", "", ""}, {"", "", ""}},
    {{"D1", "D2", "D3"}, {"D1_MAX", "D2_MAX", "D3_MAX"}, {"D", "D_MAX", ""}, {"QG1", "QG2", "QG3"}, {"QG1_MAX", "QG2_MAX", "QG3_MAX"}, {"QG", "QG_MAX", ""}, {"", "", ""}, {"", "", ""}},
    {{"D1", "D2", ""}, {"D1_MAX", "D2_MAX", ""}, {"D", "D_MAX", ""}, {"QG1", "QG2", ""}, {"QG1_MAX", "QG2_MAX", ""}, {"QG", "QG_MAX", ""}, {"", "", ""}, {"", "", ""}},
    {{"RTC_LOCAL", "", ""}, {"OPR_CNTR1", "OPR_CNTR2", "OPR_CNTR3"}, {"OPR_CNTR", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"THD_U1N", "THD_U1N_MAX", ""}, {"THD_U2N", "THD_U2N_MAX", ""}, {"THD_U3N", "THD_U3N_MAX", ""}, {"THD_U12", "THD_U12_MAX", ""}, {"THD_U23", "THD_U23_MAX", ""}, {"THD_U31", "THD_U31_MAX", ""}, {"THD_U", "THD_U_MAX", ""}, {"", "", ""}},
    {{"TDD_I1", "TDD_I1_MAX", ""}, {"TDD_I2", "TDD_I2_MAX", ""}, {"TDD_I3", "TDD_I3_MAX", ""}, {"TDD_I", "TDD_I_MAX", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    {{"TR_PIN", "", ""}, {"M_PIN_MAX", "M_PIN_MIN", ""}, {"M1_PIN", "", ""}, {"M2_PIN", "", ""}, {"M3_PIN", "", ""}, {"M4_PIN", "", ""}, {"M5_PIN", "", ""}, {"", "", ""}},
    {{"TR_POUT", "", ""}, {"M_POUT_MAX", "M_POUT_MIN", ""}, {"M1_POUT", "", ""}, {"M2_POUT", "", ""}, {"M3_POUT", "", ""}, {"M4_POUT", "", ""}, {"M5_POUT", "", ""}, {"", "", ""}},
    {{"TR_QIN", "", ""}, {"M_QIN_MAX", "M_QIN_MIN", ""}, {"M1_QIN", "", ""}, {"M2_QIN", "", ""}, {"M3_QIN", "", ""}, {"M4_QIN", "", ""}, {"M5_QIN", "", ""}, {"", "", ""}},
    {{"TR_QOUT", "", ""}, {"M_QOUT_MAX", "M_QOUT_MIN", ""}, {"M1_QOUT", "", ""}, {"M2_QOUT", "", ""}, {"M3_QOUT", "", ""}, {"M4_QOUT", "", ""}, {"M5_QOUT", "", ""}, {"", "", ""}},
    {{"TR_QIND", "", ""}, {"M_QIND_MAX", "M_QIND_MIN", ""}, {"M1_QIND", "", ""}, {"M2_QIND", "", ""}, {"M3_QIND", "", ""}, {"M4_QIND", "", ""}, {"M5_QIND", "", ""}, {"", "", ""}},
    {{"TR_QCAP", "", ""}, {"M_QCAP_MAX", "M_QCAP_MIN", ""}, {"M1_QCAP", "", ""}, {"M2_QCAP", "", ""}, {"M3_QCAP", "", ""}, {"M4_QCAP", "", ""}, {"M5_QCAP", "", ""}, {"", "", ""}},
    {{"TR_S", "", ""}, {"M_S_MAX", "M_S_MIN", ""}, {"M1_S", "", ""}, {"M2_S", "", ""}, {"M3_S", "", ""}, {"M4_S", "", ""}, {"M5_S", "", ""}, {"", "", ""}},
};

const std::uint16_t cdispfullMeasTypeList[kFullCells][3] = {
    // row 1
    {0x0101, 0x0102, 0x0103}, {0x0401, 0x0402, 0x0403}, {0x0421, 0x0422, 0x0423}, {0x0104, 0x0105, 0x0106}, {0x0404, 0x0405, 0x0406}, {0x0424, 0x0425, 0x0426}, {0x0107, 0x0407, 0}, {0x012F, 0x041E, 0},
    // row 2
    {0x0400, 0x0100, 0x0420}, {0x0101, 0x0102, 0x0100}, {0x0401, 0x0402, 0x0400}, {0x0421, 0x0422, 0x0420}, {0x0107, 0x0407, 0}, {0x0200, 0x0201, 0x0202}, {0x0206, 0x0500, 0}, {0, 0, 0},
    // row 3
    {0x0109, 0x010A, 0x010B}, {0x0409, 0x040A, 0x040B}, {0x010E, 0x010F, 0x0110}, {0x040E, 0x040F, 0x0410}, {0x010C, 0x040C, 0}, {0x0108, 0x0408, 0}, {0x010D, 0x040D, 0}, {0x0130, 0x041F, 0},
    // row 4
    {0x0109, 0x010A, 0}, {0x0409, 0x040A, 0}, {0x010E, 0x010F, 0}, {0x040E, 0x040F, 0}, {0x0203, 0x0204, 0x0205}, {0x0207, 0x0501, 0}, {0, 0, 0}, {0, 0, 0},
    // row 5
    {0x0112, 0x0113, 0x0114}, {0x0412, 0x0413, 0x0414}, {0x0111, 0x0411, 0}, {0x0112, 0x0113, 0x0111}, {0x0412, 0x0413, 0x0411}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 6
    {0x0116, 0x0117, 0x0118}, {0x0416, 0x0417, 0x0418}, {0x0115, 0x0415, 0}, {0x0116, 0x0117, 0x0115}, {0x0416, 0x0417, 0x0415}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 7
    {0x011A, 0x011B, 0x011C}, {0x041A, 0x041B, 0x041C}, {0x0119, 0x0419, 0}, {0x011A, 0x011B, 0x0119}, {0x041A, 0x041B, 0x0419}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 8
    {0x011F, 0x0120, 0x0121}, {0x011E, 0x011F, 0x0120}, {0x011E, 0x0427, 0x0428}, {0x011E, 0x0429, 0x042A}, {0x0309, 0x030A, 0x030B}, {0x0308, 0x0309, 0x030A}, {0x0308, 0x0B08, 0x0B09}, {0x0308, 0x0B0A, 0x0B0B},
    // row 9
    {0x041D, 0x011D, 0x042B}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 10
    {0x0111, 0x0115, 0x0119}, {0x0111, 0x012A, 0x012B}, {0x0111, 0x0100, 0x0108}, {0x0111, 0x0115, 0x011E}, {0x0111, 0x0119, 0x011D}, {0x0111, 0x0304, 0x030C}, {0, 0, 0}, {0, 0, 0},
    // row 11
    {0x0112, 0x0116, 0x011A}, {0x0113, 0x0117, 0x011B}, {0x0114, 0x0118, 0x011C}, {0x0101, 0x0109, 0x0112}, {0x0102, 0x010A, 0x0113}, {0x0103, 0x010B, 0x0114}, {0, 0, 0}, {0, 0, 0},
    // row 12
    {0x0301, 0x0302, 0x0303}, {0x0B01, 0x0B02, 0x0B03}, {0x0300, 0x0B00, 0}, {0x0305, 0x0306, 0x0307}, {0x0B05, 0x0B06, 0x0B07}, {0x0304, 0x0B04, 0}, {0, 0, 0}, {0, 0, 0},
    // row 13
    {0x0301, 0x0302, 0}, {0x0B01, 0x0B02, 0}, {0x0300, 0x0B00, 0}, {0x0305, 0x0306, 0}, {0x0B05, 0x0B06, 0}, {0x0304, 0x0B04, 0}, {0, 0, 0}, {0, 0, 0},
    // row 14
    {0x1606, 0, 0}, {0x1603, 0x1604, 0x1605}, {0x1602, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 15
    {0x020B, 0x0505, 0}, {0x020C, 0x0506, 0}, {0x020D, 0x0507, 0}, {0x020E, 0x0508, 0}, {0x020F, 0x0509, 0}, {0x0210, 0x050A, 0}, {0x020A, 0x0504, 0}, {0, 0, 0},
    // row 16
    {0x0212, 0x050C, 0}, {0x0213, 0x050D, 0}, {0x0214, 0x050E, 0}, {0x0211, 0x050B, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
    // row 17
    {0x0D23, 0, 0}, {0x0D2A, 0x0D31, 0}, {0x0D00, 0, 0}, {0x0D01, 0, 0}, {0x0D02, 0, 0}, {0x0D03, 0, 0}, {0x0D04, 0, 0}, {0, 0, 0},
    // row 18
    {0x0D24, 0, 0}, {0x0D2B, 0x0D32, 0}, {0x0D05, 0, 0}, {0x0D06, 0, 0}, {0x0D07, 0, 0}, {0x0D08, 0, 0}, {0x0D09, 0, 0}, {0, 0, 0},
    // row 19
    {0x0D27, 0, 0}, {0x0D2E, 0x0D35, 0}, {0x0D14, 0, 0}, {0x0D15, 0, 0}, {0x0D16, 0, 0}, {0x0D17, 0, 0}, {0x0D18, 0, 0}, {0, 0, 0},
    // row 20
    {0x0D28, 0, 0}, {0x0D2F, 0x0D36, 0}, {0x0D19, 0, 0}, {0x0D1A, 0, 0}, {0x0D1B, 0, 0}, {0x0D1C, 0, 0}, {0x0D1D, 0, 0}, {0, 0, 0},
    // row 21
    {0x0D25, 0, 0}, {0x0D2C, 0x0D33, 0}, {0x0D0A, 0, 0}, {0x0D0B, 0, 0}, {0x0D0C, 0, 0}, {0x0D0D, 0, 0}, {0x0D0E, 0, 0}, {0, 0, 0},
    // row 22
    {0x0D26, 0, 0}, {0x0D2D, 0x0D34, 0}, {0x0D0F, 0, 0}, {0x0D10, 0, 0}, {0x0D11, 0, 0}, {0x0D12, 0, 0}, {0x0D13, 0, 0}, {0, 0, 0},
    // row 23
    {0x0D29, 0, 0}, {0x0D30, 0x0D37, 0}, {0x0D1E, 0, 0}, {0x0D1F, 0, 0}, {0x0D20, 0, 0}, {0x0D21, 0, 0}, {0x0D22, 0, 0}, {0, 0, 0},
};

const AvailableMask Visibility_1L = {0x00, 0x01, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3D, 0x00, 0x24, 0x00, 0x07, 0x40, 0x08};
const AvailableMask Visibility_2L = {0x00, 0x1E, 0x00, 0x0F, 0x18, 0x18, 0x18, 0xEE, 0x01, 0x3B, 0x1B, 0x00, 0x3F, 0x07, 0x03, 0x03};
const AvailableMask Visibility_3LB = {0xB8, 0x60, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x39, 0x00, 0x24, 0x00, 0x07, 0x38, 0x08};
const AvailableMask Visibility_3LU = {0xB8, 0x60, 0x8F, 0x30, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3B, 0x00, 0x24, 0x00, 0x07, 0x38, 0x07};
const AvailableMask Visibility_3LUA = {0xB8, 0x60, 0x0F, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3B, 0x00, 0x24, 0x00, 0x07, 0x38, 0x07};
const AvailableMask Visibility_4LB = {0x00, 0x01, 0x60, 0x00, 0x04, 0x04, 0x04, 0xCC, 0x01, 0x3D, 0x00, 0x24, 0x00, 0x07, 0x40, 0x08};
const AvailableMask Visibility_4LU = {0xFF, 0x60, 0x9F, 0x30, 0x07, 0x07, 0x07, 0xDD, 0x01, 0x3B, 0x3F, 0x3F, 0x00, 0x07, 0x07, 0x07};
const AvailableMask Visibility_4LUO = {0x3F, 0x00, 0xBF, 0x30, 0x07, 0x07, 0x07, 0xDD, 0x01, 0x3B, 0x3F, 0x3F, 0x00, 0x07, 0x07, 0x07};
// clang-format on

const std::uint8_t *cdispfullGetAvailableMask(int netzform) {
  switch (netzform) {
  case 0: return Visibility_1L;
  case 5: return Visibility_2L;
  case 1: return Visibility_3LB;
  case 17:
  case 19:
  case 33:
  case 49: return Visibility_3LU;
  case 3: return Visibility_3LUA;
  case 2: return Visibility_4LB;
  case 4: return Visibility_4LU;
  case 20: return Visibility_4LUO;
  default: return nullptr;
  }
}

void cdisplayGetIndexAndBitPosition(int column, int row, int kind, int *byteIndex, int *bit) {
  if (kind == kTableFull) {
    *byteIndex = row - 1;
    *bit = column - 1;
  } else if (kind == kTableHarm) {
    *byteIndex = column * 8 + (row - 1) / 8 + 16;
    *bit = (row - 1) % 8;
  }
}

int displayHarmColumnOfByte(int byteIndex) {
  const int offset = byteIndex - 24;
  if (offset < 0 || offset >= 8 * kHarmColumns || offset % 8 == 7)
    return 0;
  return offset / 8 + 1;
}

int displayHarmThirdCode(int column) { return column >= 1 && column <= kHarmColumns ? ((0x21 + column) << 8) | 1 : 0; }

bool displayBitAvailable(const std::uint8_t *mask, const bool harmColumnValid[kHarmColumns], int kind, int byteIndex,
                         int bit) {
  if (bit < 0 || bit > 7)
    return false;
  if (kind == kTableFull) {
    if (byteIndex < 0 || byteIndex >= kFullRows)
      return false;
    if (byteIndex < kMaskRows)
      return mask && (mask[byteIndex] >> bit & 1);
    return bit <= 6;
  }
  if (kind == kTableHarm) {
    const int column = displayHarmColumnOfByte(byteIndex);
    return column > 0 && harmColumnValid[column - 1];
  }
  return false;
}

std::string cdisplayGetMatrixString(int row0, int column0) {
  if (row0 < 0 || row0 >= kFullRows || column0 < 0 || column0 >= kFullColumns)
    return {};
  const auto &s = cdisplayMatrixStrings[row0][column0];
  return std::string(s[0]) + '\r' + s[1] + '\r' + s[2];
}

void cdispfullGetMeasTypes(int cellIndex, int *code1, int *code2, int *code3) {
  const bool in = cellIndex >= 0 && cellIndex < kFullCells;
  *code1 = in ? cdispfullMeasTypeList[cellIndex][0] : 0;
  *code2 = in ? cdispfullMeasTypeList[cellIndex][1] : 0;
  *code3 = in ? cdispfullMeasTypeList[cellIndex][2] : 0;
}

void GetSelectedRect(const Rect &rect, int *left, int *top, int *width, int *height, int columnEnd, int rowEnd) {
  *left = std::clamp(rect.left, 1, columnEnd - 1);
  *top = std::clamp(rect.top, 1, rowEnd - 1);
  *width = rect.width;
  if (*left + *width > columnEnd)
    *width = columnEnd - *left;
  *height = rect.height;
  if (*top + *height > rowEnd)
    *height = rowEnd - *top;
  if (*width <= 0)
    *width = 1;
  if (*height <= 0)
    *height = 1;
}

int GetActiveCellRectangle(int panel, int control, Rect *rect) {
  Point cell{0, 0};
  const int result = GetActiveTableCell(panel, control, &cell);
  *rect = MakeRect(cell.y, cell.x, 1, 1);
  return result;
}

int IsChoiceValid(const HarmChoiceControls &ids, int control, int, int rowIndex, int limit) {
  if (rowIndex > limit || control <= 0)
    return 0;
  if (control == ids.even)
    return rowIndex % 2 == 0 ? 1 : 0;
  if (control == ids.odd)
    return rowIndex % 2 == 1 ? 1 : 0;
  return control == ids.upToN ? 1 : 0;
}

int cdisplayHelp(int event, int eventData1, int eventData2, int control, std::span<const HelpEntry> map) {
  for (const HelpEntry &e : map)
    if (e.control > 0 && e.control == control)
      return fw::HelpEvent(event, eventData1, eventData2, e.helpId);
  return 0;
}

int cdisplayHelpFull(int event, int eventData1, int eventData2, int control, int fullTable) {
  const HelpEntry map[] = {{fullTable, 1882}};
  return cdisplayHelp(event, eventData1, eventData2, control, map);
}

int cdisplayHelpHarm(int event, int eventData1, int eventData2, int control, int harmTable) {
  const HelpEntry map[] = {{harmTable, 1883}};
  return cdisplayHelp(event, eventData1, eventData2, control, map);
}

} // namespace qxm::display
