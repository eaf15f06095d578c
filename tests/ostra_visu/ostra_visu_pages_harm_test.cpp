// The harmonics page's value rows, decimals and labels after any run of samples and changes by
// other code look as those of a page shown the last sample once (the run in ostra_visu_harm_rows.h).
#include "ostra_visu_harm_rows.h"

#include <qxm/ostra/panels/vharm.h>
#include <qxm/ostra/visu/vharm.h>

namespace ostratest {
namespace {

using HarmPage = HarmRowsTest;

TEST_F(HarmPage, RowsAndDecimalsLookAsAPageShownOnceAfresh) {
  expectRowsLookAsAPageShownOnceAfresh<os::HarmSample>({
      .page = 0x301,
      .type = 3,
      .framePanel = os::PNL_VHARM,
      .valsPanel = os::PNL_VHARMVALS,
      .start = &VHARM_START,
      .stop = &VHARM_STOP,
      .allUnb = 0x03FF,
      .allVerz = 0xFFFF,
      .someUnb = 0x0080,
      .someVerz = 0x00FF,
      .otherUnb = 0x0201,
      .otherVerz = 0x8001,
      .shownRow = &VHARMVALS_UR1,
      .shownText = &VHARMVALS_TXTIR2,
      .hiddenRow = &VHARMVALS_UR2,
      .decimalsRow = &VHARMVALS_D1,
      .labelRow = &VHARMVALS_IR2,
      .toPanel = os::vharmVisuToPanel,
  });
}

} // namespace
} // namespace ostratest
