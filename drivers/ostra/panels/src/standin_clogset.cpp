// Stand-in of the page CLOGSET until its page is built: an empty page in its tab slot. The control
// globals stay 0, so the page module leaves the page alone.
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogset.h"

#define QXM_CLOGSET_GLOBAL(n) int CLOGSET_##n = 0;
QXM_CLOGSET_CONTROLS(QXM_CLOGSET_GLOBAL)
#undef QXM_CLOGSET_GLOBAL

QXM_OSTRA_STANDIN_PAGE(CLOGSET, clogset, 3, 14, 469, 762)
