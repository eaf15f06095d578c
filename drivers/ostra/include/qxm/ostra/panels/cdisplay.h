#pragma once
// The LED display pages CDISPPAR, CDISPFULL and CDISPHARM: their control-id globals, ids and
// descriptions are the shared panel library's; here the Ostra builders.
#include "qxm/builder/spec.h"
#include "qxm/ostra_panels/display_pages.h"

// The logic page's LED-blink box (0 while the logic page is not built).
extern int CLOGIC_LEDBLINK;

// The parameter page alone (BuildCDISPLAY builds it as tab page 0): its handle or the first
// failing call's result.
int BuildCDISPPAR(int parent);

namespace qxm::ostra {
using ostra_panels::cdispfullDescription;
using ostra_panels::cdispharmDescription;
using ostra_panels::displayFullTable;
using ostra_panels::displayPageHead;
using ostra_panels::DisplayPageVariant;
using ostra_panels::kDisplayCellTexts;
using ostra_panels::ostraDisplayPageVariant;
} // namespace qxm::ostra

int BuildCDISPFULL(int parent);
int BuildCDISPHARM(int parent);
