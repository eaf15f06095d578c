// Stand-in of the page CLOGGER until its page is built: an empty page in its tab slot. The control
// globals stay 0, so the page module leaves the page alone.
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogger.h"

#define QXM_CLOGGER_GLOBAL(n) int CLOGGER_##n = 0;
QXM_CLOGGER_CONTROLS(QXM_CLOGGER_GLOBAL)
#undef QXM_CLOGGER_GLOBAL

QXM_OSTRA_STANDIN_PAGE(CLOGGER, clogger, 3, 14, 469, 762)
