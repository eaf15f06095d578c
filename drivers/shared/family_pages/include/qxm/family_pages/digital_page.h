#pragma once
// The digital I/O visualisation page's sample as the Ostra and Sorn drivers describe it to the
// parameter file: the time stamp, the positions' states, the simulation switch, the positions'
// kinds and the operation word.

#include <qxm/abi/params.h>

#include <span>

namespace qxm::family_pages {

std::span<const ParInfo> digitalPageParams();

} // namespace qxm::family_pages
