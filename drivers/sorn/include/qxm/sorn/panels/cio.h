#pragma once
// The I/O slot pages CIO_1_2, CIO_3_4 and CIO_5_6 of a Sorn device: two empty slot boxes each,
// over which the I/O page lays the control of the module at the position.
#include "qxm/builder/spec.h"

// The slot boxes, in creation order on each page (the lower first, ids 2 and 3).
#define QXM_SORN_CIO_BOXES(X) X(CIO_1_2_IO2) X(CIO_1_2_IO1) X(CIO_3_4_IO4) X(CIO_3_4_IO3) X(CIO_5_6_IO6) X(CIO_5_6_IO5)

namespace qxm::sorn {

#define QXM_SORN_CIO_GLOBAL(n) extern int n;
QXM_SORN_CIO_BOXES(QXM_SORN_CIO_GLOBAL)
#undef QXM_SORN_CIO_GLOBAL

const builder::PanelSpec &cio12Panel();
const builder::PanelSpec &cio34Panel();
const builder::PanelSpec &cio56Panel();
// The page (hidden) under parent, or the first failing call's code.
int BuildCIO_1_2(int parent);
int BuildCIO_3_4(int parent);
int BuildCIO_5_6(int parent);

} // namespace qxm::sorn
