#pragma once
// The limit page CLIMIT of a Sorn device: the table of the eight limits (quantity, on value,
// off value, unit) in front of a frame.
#include "qxm/builder/spec.h"

namespace qxm::sorn {

// Controls in creation order (ids from 2).
enum : int { CLIMIT_ID_TABLE = 2, CLIMIT_ID_DECORATION };

inline constexpr int kClimitRows = 8;
inline constexpr int kClimitColumns = 4;

// CLIMIT_TABLE is declared with the notebook (qxm/sorn/panels/cconf.h).
extern int CLIMIT_DECORATION;

int BuildCLIMIT(int parent);

} // namespace qxm::sorn
