// Stand-in of the page CLOGIC until its own description lands.
#include "qxm/sorn/panels/cconf.h"

QXM_SORN_STANDIN_PAGE(CLOGIC, clogic)

namespace qxm::sorn {
int CLOGIC_LEDBLINK = 0;
}
