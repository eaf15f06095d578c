#pragma once
// The measurement page CMEAS: its control-id globals, the generated ids and its builder.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CMEAS_CONTROLS(X) \
  X(NETZFORM) X(UMSEC) X(UMPRIM) X(EFF) X(IB) X(RATEDFREQ) X(URPRIM) X(UPUNIT) X(URSEC) X(SOURCE) \
  X(IPUNIT) X(IMSEC) X(IRSEC) X(IMPRIM) X(IMAX) X(UMAX) X(IRPRIM) X(AUTOSCALE_I) X(AUTOSCALE_U) \
  X(NORMAL) X(UNFILT) X(CONSTFREQ) X(STRNETZ) X(STRQUADR) X(STRT99) X(STRFILTER) X(STRSYSFREQ) \
  X(STRI) X(ISUNIT) X(USUNIT) X(MAX1_2) X(LL) X(MAX1) X(FREQ) X(STRU) X(DECORATION_30) \
  X(DECORATION_29) X(DECORATION_28) X(DECORATION_27) X(DECORATION_26) X(DECORATION_4) \
  X(DECORATION_2) X(DECORATION_5) X(STRFREQINP) X(STRIB) X(STREFF) X(STRIMAX) X(STRMIN) \
  X(STRPERIOD) X(PROZENT1_2) X(PICTURE) X(STRUMAX) X(STRAUTOSCALE) X(STROVER) X(PROZENT1) \
  X(QUADRANT) X(DIRECTION) X(STRDIRECTION)
// clang-format on

#define QXM_OSTRA_PANEL CMEAS
#include "qxm/ostra/panels/control_ids.inc"

int BuildCMEAS(int parent);
