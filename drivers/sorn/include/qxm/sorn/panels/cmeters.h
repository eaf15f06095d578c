#pragma once
// The meter configuration pages of a Sorn device: the container CMETERS with its tab control,
// and the tab pages CMETERA (meters 1-16) and CMETERB (meters 17-32), one row per meter with
// its measured type, attribute, tariff, exponent and rollover time. Control-id globals in
// creation order and the ids the builder gives them (checked against the descriptions).
#include "qxm/builder/spec.h"

// clang-format off
#define QXM_SORN_CMETERA_CONTROLS(X) \
  X(DECORATION_5) X(TARIF16) X(ATT16) X(ME16) X(TARIF15) X(ATT15) X(ME15) X(TARIF14) X(ATT14) \
  X(ME14) X(TARIF13) X(ATT13) X(ME13) X(TARIF12) X(ATT12) X(ME12) X(TARIF11) X(ATT11) X(ME11) \
  X(TARIF10) X(ATT10) X(ME10) X(TARIF9) X(ATT9) X(ME9) X(TARIF8) X(ATT8) X(ME8) X(TARIF7) X(ATT7) \
  X(ME7) X(TARIF6) X(ATT6) X(ME6) X(TARIF5) X(ATT5) X(ME5) X(TARIF4) X(ATT4) X(ME4) X(TARIF3) \
  X(ATT3) X(ME3) X(TARIF2) X(ATT2) X(ME2) X(EXP16) X(EXP15) X(EXP14) X(EXP13) X(EXP12) X(EXP11) \
  X(EXP10) X(EXP9) X(EXP8) X(EXP7) X(EXP6) X(EXP5) X(EXP4) X(EXP3) X(EXP2) X(EXP1) X(TARIF1) \
  X(ATT1) X(ME1) X(DUR16) X(DUR15) X(DUR14) X(DUR13) X(DUR12) X(DUR11) X(DUR10) X(DUR9) X(DUR8) \
  X(DUR7) X(DUR6) X(DUR5) X(DUR4) X(DUR3) X(DUR2) X(DUR1) X(STREXP) X(STRTARIFF) X(STRMETER) \
  X(STRATTR)
#define QXM_SORN_CMETERB_CONTROLS(X) \
  X(DECORATION_5) X(TARIF32) X(ATT32) X(ME32) X(TARIF31) X(ATT31) X(ME31) X(TARIF30) X(ATT30) \
  X(ME30) X(TARIF29) X(ATT29) X(ME29) X(TARIF28) X(ATT28) X(ME28) X(TARIF27) X(ATT27) X(ME27) \
  X(TARIF26) X(ATT26) X(ME26) X(TARIF25) X(ATT25) X(ME25) X(TARIF24) X(ATT24) X(ME24) X(TARIF23) \
  X(ATT23) X(ME23) X(TARIF22) X(ATT22) X(ME22) X(TARIF21) X(ATT21) X(ME21) X(TARIF20) X(ATT20) \
  X(ME20) X(TARIF19) X(ATT19) X(ME19) X(TARIF18) X(ATT18) X(ME18) X(EXP32) X(EXP31) X(EXP30) \
  X(EXP29) X(EXP28) X(EXP27) X(EXP26) X(EXP25) X(EXP24) X(EXP23) X(EXP22) X(EXP21) X(EXP20) \
  X(EXP19) X(EXP18) X(EXP17) X(TARIF17) X(ATT17) X(ME17) X(DUR32) X(DUR31) X(DUR30) X(DUR29) \
  X(DUR28) X(DUR27) X(DUR26) X(DUR25) X(DUR24) X(DUR23) X(DUR22) X(DUR21) X(DUR20) X(DUR19) \
  X(DUR18) X(DUR17) X(STREXP) X(STRTARIFF) X(STRATTR) X(STRMETER)
// The meter numbers of each page.
#define QXM_SORN_CMETERA_METERS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16)
#define QXM_SORN_CMETERB_METERS(X) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30) X(31) X(32)
// clang-format on

namespace qxm::sorn {

enum : int {
  CMETERA_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CMETERA_ID(n) CMETERA_ID_##n,
  QXM_SORN_CMETERA_CONTROLS(QXM_SORN_CMETERA_ID)
#undef QXM_SORN_CMETERA_ID
};
enum : int {
  CMETERB_ID_BEFORE_FIRST_ = 1,
#define QXM_SORN_CMETERB_ID(n) CMETERB_ID_##n,
  QXM_SORN_CMETERB_CONTROLS(QXM_SORN_CMETERB_ID)
#undef QXM_SORN_CMETERB_ID
};
enum : int { CMETERS_ID_TAB = 2 };

#define QXM_SORN_CMETERA_GLOBAL(n) extern int CMETERA_##n;
QXM_SORN_CMETERA_CONTROLS(QXM_SORN_CMETERA_GLOBAL)
#undef QXM_SORN_CMETERA_GLOBAL
#define QXM_SORN_CMETERB_GLOBAL(n) extern int CMETERB_##n;
QXM_SORN_CMETERB_CONTROLS(QXM_SORN_CMETERB_GLOBAL)
#undef QXM_SORN_CMETERB_GLOBAL

// The controls of one meter row, by kind.
struct MeterRow {
  int *me, *att, *tarif, *exp, *dur;
};
// Meters 1-16 on CMETERA, 17-32 on CMETERB, by meter index 0-31.
extern const MeterRow kMeterRows[32];

// The picture on the two tabs of CMETERS.
extern const char *const kMetersTabPicture;

// The description of a meter page: meters first to first + 15 under these globals, headers
// created in the page's order (its last two differ between the pages).
struct MeterPageVariant {
  const char *name;
  const char *callback;
  int first; // meter number of the first row
  int *decoration;
  struct Header {
    const char *name; // STREXP, STRTARIFF, STRMETER or STRATTR
    int *global;
  } headers[4]; // in creation order
};
builder::PanelSpec meterPagePanel(const MeterPageVariant &v);

int BuildCMETERS(int parent);
int BuildCMETERA(int parent);
int BuildCMETERB(int parent);

} // namespace qxm::sorn
