// Stand-in of the page CDISTURB until its page is built: an empty page in its tab slot. The control
// globals stay 0, so the page module leaves the page alone.
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisturb.h"

#define QXM_CDISTURB_GLOBAL(n) int CDISTURB_##n = 0;
QXM_CDISTURB_CONTROLS(QXM_CDISTURB_GLOBAL)
#undef QXM_CDISTURB_GLOBAL

QXM_OSTRA_STANDIN_PAGE(CDISTURB, cdisturb, 3, 14, 469, 762)
