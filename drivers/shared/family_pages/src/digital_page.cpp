#include "qxm/family_pages/digital_page.h"

#include <qxm/core/words.h>

namespace qxm::family_pages {

std::span<const ParInfo> digitalPageParams() {
  // Made on the first call: a page table may ask for it while the plug-in's statics are set up.
  static const ParInfo params[] = {
      {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_BYTE, 12), LW(585)},
      {qxm_par_type_word(QXM_PAR_WORD, 1), LW(53)},      {qxm_par_type_word(QXM_PAR_BYTE, 12), LW(630)},
      {qxm_par_type_word(QXM_PAR_WORD, 1), LW(113)},
  };
  return params;
}

} // namespace qxm::family_pages
