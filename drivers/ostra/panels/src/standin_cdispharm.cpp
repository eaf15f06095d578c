// Stand-in of the page CDISPHARM until its page is built: an empty page in its tab slot.
#include "qxm/ostra/panels/callback_ids.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisplay.h"

int CDISPHARM_ACTIVATE = 0;
int CDISPHARM_DEACTIVATE = 0;
int CDISPHARM_VISIBILITY = 0;
int CDISPHARM_GERADE = 0;
int CDISPHARM_UNGERADE = 0;
int CDISPHARM_HARM = 0;
int CDISPHARM_STRMARK = 0;
int CDISPHARM_STRACTIVE = 0;
int CDISPHARM_STRDEACTIVE = 0;
int CDISPHARM_STRCHOICE = 0;
int CDISPHARM_STRMAX = 0;

QXM_OSTRA_STANDIN_PAGE(CDISPHARM, cdispharm, -4, 9, 478, 768)
