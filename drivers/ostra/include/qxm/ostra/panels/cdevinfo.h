#pragma once
// The device-information page CDEVINFO: its control-id globals and the generated ids.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2), checked against the description.
// clang-format off
#define QXM_CDEVINFO_CONTROLS(X) \
  X(DECORATION) \
  X(STRTAG) \
  X(STRDESCR) \
  X(STRDEVICE) \
  X(KIV) \
  X(DECORATION_15) \
  X(DECORATION_2) \
  X(DECORATION_7) \
  X(STRDEVTYPE) \
  X(STRSTOP) \
  X(STRDATA) \
  X(STRPARITY) \
  X(STRBAUD) \
  X(STRDEVADDR) \
  X(STRMODBUS) \
  X(STRPASSW) \
  X(STRFIRM) \
  X(DECORATION_11) \
  X(DECORATION_12) \
  X(STRSEL2) \
  X(STRSEL1) \
  X(STRVERSMU) \
  X(STRVERSCU) \
  X(STRVERSBU) \
  X(ACTIVE) \
  X(ROGOWSKI) \
  X(TFT) \
  X(DISPLAY) \
  X(LOGGER) \
  X(STRBUS) \
  X(STRROGOWSKI) \
  X(STRTFT) \
  X(STRDISPLAY2) \
  X(STRLED) \
  X(STRDISPLAY_2) \
  X(STRDISPLAY) \
  X(STRLOGGER) \
  X(STRMEMORY) \
  X(STRNLB) \
  X(STRVERSDU) \
  X(STRVERSXU) \
  X(IOTYPE11) \
  X(IOTYPE10) \
  X(IOTYPE9) \
  X(IOTYPE8) \
  X(IOTYPE7) \
  X(IOTYPE6) \
  X(IOTYPE5) \
  X(IOTYPE4) \
  X(IOTYPE3) \
  X(IOTYPE2) \
  X(IOTYPE1) \
  X(STR1) \
  X(STRIO) \
  X(ABGLFREQ) \
  X(VERSMU) \
  X(OPTION) \
  X(BUSTYPE) \
  X(VERSCU) \
  X(VERSBU) \
  X(VERSXU) \
  X(STOP2) \
  X(STOP1) \
  X(DATA2) \
  X(VERSDU) \
  X(DATA1) \
  X(PARITY2) \
  X(DEVADDR2) \
  X(BAUD2) \
  X(TAG) \
  X(DESCR) \
  X(PARITY1) \
  X(DEVADDR1) \
  X(BAUD1) \
  X(DEVID) \
  X(DECORATION_18) \
  X(STR8) \
  X(STR9) \
  X(STR10) \
  X(LOGSIZE) \
  X(NLB) \
  X(DECORATION_4) \
  X(STR2) \
  X(STR3) \
  X(DECORATION_17) \
  X(STR4) \
  X(STR5) \
  X(STR6) \
  X(STR7) \
  X(STR11) \
  X(SEL2) \
  X(SEL1)
// clang-format on

#define QXM_OSTRA_PANEL CDEVINFO
#include "qxm/ostra/panels/control_ids.inc"

int cmCDEVINFO(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
