#pragma once
// The register maps: 16-bit map (registers 3300-3359) and float map (3400-3459), their pages
// C16BIT and CFLOAT and the quantity menu both pick from.
#include "qxm/ostra/pages/page.h"
namespace qxm::ostra {
void cregisterSetDefaultValue(DeviceConfig &r);
void cregisterCheckLimits(DeviceConfig &r);
void cregisterUpdateLanguage(DeviceConfig &r);
QXM_OSTRA_PAGE_DATA(c16bit);
QXM_OSTRA_PAGE_IO(c16bit);
QXM_OSTRA_PAGE_DATA(cfloat);
QXM_OSTRA_PAGE_IO(cfloat); // no write on a Profibus master
// After the nominal values changed: each factor follows the register value the page shows.
void c16bitRecalcScaledValue(DeviceConfig &r);
// The 16-bit map's check in its two parts: every quantity valid for the device (else 0) and
// every factor finite (else 0); row n's factor (every row's for -1) cut back so that factor x
// nominal value lies within -32768..32767. c16bitCheckLimits runs both, for every row: after
// a change of the nominal values. A read, a load and a take check the entries only, the row
// edited also its factor.
void c16bitCheckEntries(DeviceConfig &r);
void c16bitLimitFactor(DeviceConfig &r, int row);
// Panel callback steps: context help of a control (1: help started), and the checks a
// commit runs before its page is taken.
int c16bitHelp(int event, int eventData1, int eventData2, int control);
int cfloatHelp(int event, int eventData1, int eventData2, int control);
void c16bitCheckForInputMenu(DeviceConfig &r, int control);
// The value a 16-bit register holds for p = nominal x factor: rounded half away from zero,
// saturated to -32768..32767; 0 for a non-finite p.
int c16bitRegisterValue(float p);
// The quantity menu: built for the current code (>= 0 done; 0 a missing word; < 0 a menu
// error), the code of a chosen item (-1 for none or a cancel), run for a row of a map (0 the
// 16-bit map, 1 the float map; the chosen code or -1), discarded.
int cregisterInitMenu(DeviceConfig &r, int current);
int cregisterGetMeasTypeFromMenu(const DeviceConfig &r, int item);
int cregisterRunMeasTypePopupMenu(DeviceConfig &r, int row, int map);
void cregisterDiscardMenu(DeviceConfig &r);
} // namespace qxm::ostra
