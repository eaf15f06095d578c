// Stand-in of the page CLOGMETER until its page is built: an empty page in its tab slot. The control
// globals stay 0, so the page module leaves the page alone.
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogmeter.h"

#define QXM_CLOGMETER_GLOBAL(n) int CLOGMETER_##n = 0;
QXM_CLOGMETER_CONTROLS(QXM_CLOGMETER_GLOBAL)
#undef QXM_CLOGMETER_GLOBAL

QXM_OSTRA_STANDIN_PAGE(CLOGMETER, clogmeter, 3, 14, 469, 762)
