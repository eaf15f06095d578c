#pragma once
// The Profibus page CPROFI: its control-id globals in creation order.
// clang-format off
#define QXM_CPROFI_CONTROLS(X) \
  X(DECORATION_7) X(STRSTATE) X(STRSETTINGS) X(DECORATION_30) X(DECORATION_29) X(SLAVEADDR) X(STRBAUD_3) \
  X(STRREALBAUD) X(STRBAUD_2) X(STRBAUD) X(STRADDR) X(CHKSLAVE_ADD) X(REALBAUD) X(CHKGOONLINE) X(CHKDETECTED) \
  X(CHKOFFLINE) X(CHKCFGFAULT) X(CHKPRMFAULT) X(CHKUSERPRM) X(BAUD)
// clang-format on
// The ids the builder gives them (creation index + 2), for code outside the driver.
#define QXM_OSTRA_PANEL CPROFI
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
// The baud-rate rings' items (kbit/s), item n for value n; the printout names them the same.
inline constexpr const char *kProfiBaudTexts[11] = {"Baud_Search", "9.6",  "19.2", "45.45", "93.75", "187.5",
                                                    "500",         "1500", "3000", "6000",  "12000"};
} // namespace qxm::ostra
