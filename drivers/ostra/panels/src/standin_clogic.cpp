// Stand-in of the page CLOGIC until its page is built: an empty page in its tab slot.
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"

int CLOGIC_LEDBLINK = 0;

QXM_OSTRA_STANDIN_PAGE(CLOGIC, clogic, 21, 10, 517, 788)
