// Stand-in of the page CDISPFULL until its page is built: an empty page in its tab slot.
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"

int CDISPFULL_ACTIVATE = 0;
int CDISPFULL_DEACTIVATE = 0;
int CDISPFULL_VISIBILITY = 0;
int CDISPFULL_STRMEAS1 = 0;
int CDISPFULL_STRMEAS2 = 0;
int CDISPFULL_STRMEAS3 = 0;
int CDISPFULL_STRMARK = 0;
int CDISPFULL_STRACTIVE = 0;
int CDISPFULL_STRDEACTIVE = 0;

QXM_OSTRA_STANDIN_PAGE(CDISPFULL, cdispfull, -4, 9, 478, 768)
