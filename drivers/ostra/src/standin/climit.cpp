// Stand-in of the limit page: the block as its register image.
#include "qxm/ostra/core/page/climit.h"

#include "image_page.h"

namespace qxm::ostra {
QXM_OSTRA_IMAGE_PAGE(climit, limits)
int climitReadData(DeviceConfig &r) { return standin::readImage(r, 2700, 80, r.p.limits); }
int climitWriteData(DeviceConfig &r) { return standin::writeImage(r, 2700, 80, r.p.limits); }
int climitHelp(int, int, int, int) { return 0; }
void climitDiscardMenu(DeviceConfig &) {}
void climitInitMenu(DeviceConfig &) {}
namespace {
int gMenuRow = -1;
}
// The stand-in only remembers the row it was asked for (tests).
void climitMenuMeasType(DeviceConfig &, int row) { gMenuRow = row; }
int climitStandinMenuRow() {
  const int row = gMenuRow;
  gMenuRow = -1;
  return row;
}
} // namespace qxm::ostra
