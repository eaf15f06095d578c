// The harmonic maxima page's value rows, decimals and labels after any run of samples and changes
// by other code look as those of a page shown the last sample once (the run in
// ostra_visu_harm_rows.h).
#include "ostra_visu_harm_rows.h"

#include <qxm/ostra/panels/vharmmax.h>
#include <qxm/ostra/visu/vharmmax.h>

namespace ostratest {
namespace {

using HarmMaxPage = HarmRowsTest;

TEST_F(HarmMaxPage, RowsAndDecimalsLookAsAPageShownOnceAfresh) {
  expectRowsLookAsAPageShownOnceAfresh<os::HarmMaxSample>({
      .page = 0x401,
      .type = 4,
      .framePanel = os::PNL_VHARMMAX,
      .valsPanel = os::PNL_VHMAXVALS,
      .start = &VHARMMAX_START,
      .stop = &VHARMMAX_STOP,
      .allUnb = 0x03C0,
      .allVerz = 0x00FF,
      .someUnb = 0x0040,
      .someVerz = 0x000F,
      .otherUnb = 0x0280,
      .otherVerz = 0x0081,
      .shownRow = &VHMAXVALS_UNB_IR2_IR1,
      .shownText = &VHMAXVALS_DD3,
      .hiddenRow = &VHMAXVALS_D,
      .decimalsRow = &VHMAXVALS_D1,
      .labelRow = &VHMAXVALS_D,
      .toPanel = os::vharmmaxVisuToPanel,
  });
}

} // namespace
} // namespace ostratest
