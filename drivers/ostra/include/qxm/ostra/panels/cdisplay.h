#pragma once
// The LED display pages CDISPPAR, CDISPFULL and CDISPHARM: their control-id globals, ids and
// descriptions are the shared panel library's; here the Ostra builders.
#include "qxm/builder/spec.h"
#include "qxm/panels/display_pages.h"

// The logic page's LED-blink box (0 while the logic page is not built).
extern int CLOGIC_LEDBLINK;

// The parameter page alone (BuildCDISPLAY builds it as tab page 0): its handle or the first
// failing call's result.
int BuildCDISPPAR(int parent);

namespace qxm::ostra {
using namespace qxm::panels;
using panels::cdispfullDescription;
using panels::cdispharmDescription;
using panels::displayFullTable;
using panels::displayPageHead;
using panels::DisplayPageVariant;
using panels::kDisplayCellTexts;
using panels::ostraDisplayPageVariant;
} // namespace qxm::ostra

int BuildCDISPFULL(int parent);
int BuildCDISPHARM(int parent);
