#pragma once
// The digital I/O slot pages of the Kiv notebook: the digital-input page CDIN (three channel
// bands, 165 pixels apart: function, signal type, edge, debounce or minimum pulse length, the
// meter group with pulse constant, prefix, unit and decimal places, the clock group with the
// sync interval) and the digital-output page CDOUT (three bands, 160 pixels apart: function,
// the driving logic path with its texts, meter, tariff, pulse rate and length). Control-id
// globals are filled by the builders; the ID enums give the ids the layer hands out
// (creation index + 2).
#include "qxm/builder/spec.h"

// CDIN in creation order: channel 1, then its twins of channels 2 and 3.
// clang-format off
#define QXM_KIV_CDIN_CONTROLS(X) \
  X(DECORATION_7) X(STRDIN1) X(STRDIN1_2) X(DESCR1) X(DECORATION) X(STRFUNC1) X(FUNC1) X(STRFLANKE1) X(FLANKE1) \
  X(STRTYP1) X(TYPE1) X(STRPRELL1) X(STRPULSLEN1) X(LEN1) X(STRMS1) X(DECORATION_8) X(TARIFF1) X(STRRTC1) \
  X(STRSYNC1) X(STRENERGIE1) X(METER1) X(SYNC1) X(STRPULS1) X(STRDIV1) X(V1) X(UNIT1) X(STRVIS1) X(LED1) \
  X(STRUNIT1) X(DECORATION_10) X(STRDIN2) X(TEXTMSG_75) X(DESCR2) X(DECORATION_11) X(STRFUNC2) X(FUNC2) \
  X(STRFLANKE2) X(FLANKE2) X(STRTYP2) X(TYPE2) X(STRPRELL2) X(STRPULSLEN2) X(LEN2) X(STRMS2) X(DECORATION_12) \
  X(TARIFF2) X(STRRTC2) X(STRSYNC2) X(STRENERGIE2) X(METER2) X(SYNC2) X(STRPULS2) X(STRDIV2) X(V2) X(UNIT2) \
  X(STRVIS2) X(LED2) X(STRUNIT2) X(DECORATION_14) X(STRDIN3) X(TEXTMSG_76) X(DESCR3) X(DECORATION_15) \
  X(STRFUNC3) X(FUNC3) X(STRFLANKE3) X(FLANKE3) X(STRTYP3) X(TYPE3) X(STRPRELL3) X(STRPULSLEN3) X(LEN3) \
  X(STRMS3) X(DECORATION_16) X(TARIFF3) X(STRRTC3) X(STRSYNC3) X(STRENERGIE3) X(METER3) X(SYNC3) X(STRPULS3) \
  X(STRDIV3) X(V3) X(UNIT3) X(STRVIS3) X(LED3) X(STRUNIT3)

// CDOUT in creation order: each row of controls for channels 1, 2 and 3.
#define QXM_KIV_CDOUT_CONTROLS(X) \
  X(DECORATION_7) X(DECORATION_8) X(DECORATION_9) X(DECORATION) X(DECORATION_10) X(DECORATION_11) X(STRDOUT1) \
  X(STRDOUT2) X(STRDOUT3) X(STRDOUT1_2) X(STRDOUT2_2) X(STRDOUT3_2) X(DESCR1) X(DESCR2) X(DESCR3) \
  X(STRFUNCTION1) X(STRFUNCTION2) X(STRFUNCTION3) X(FUNCTION1) X(FUNCTION2) X(FUNCTION3) X(STRLOGV1) \
  X(STRLOGV2) X(STRLOGV3) X(V1) X(V2) X(V3) X(PON1) X(PON2) X(PON3) X(STRON1) X(STRON2) X(STRON3) X(POFF1) \
  X(POFF2) X(POFF3) X(STROFF1) X(STROFF2) X(STROFF3) X(STRCNT1) X(STRCNT2) X(STRCNT3) X(METER1) X(METER2) \
  X(METER3) X(TARIF1) X(TARIF2) X(TARIF3) X(STRRATE1) X(STRRATE2) X(STRRATE3) X(STRTIMEOUT1) X(STRTIMEOUT2) \
  X(STRTIMEOUT3) X(PULSE1) X(PULSE2) X(PULSE3) X(STRU1) X(STRU2) X(STRU3) X(PU1) X(PU2) X(PU3) X(LEN1) X(LEN2) \
  X(LEN3)
// clang-format on

enum : int {
  CDIN_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CDIN_ID_##n,
  QXM_KIV_CDIN_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CDIN_ID_END_
};
enum : int {
  CDOUT_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CDOUT_ID_##n,
  QXM_KIV_CDOUT_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
      CDOUT_ID_END_
};

#define QXM_KIV_GLOBAL(n) extern int CDIN_##n;
QXM_KIV_CDIN_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CDOUT_##n;
QXM_KIV_CDOUT_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

namespace qxm::kiv {

// The controls of one channel band, channel 0 first.
struct CdinChannelControls {
  int *box, *head, *number, *descr, *inputFrame, *strFunc, *func, *strEdge, *edge, *strType, *type, *strDebounce,
      *strPulseLen, *len, *strMs, *meterFrame, *tariff, *strRtc, *strSync, *strEnergy, *meter, *sync, *strPulse,
      *strDiv, *prefix, *unit, *strVis, *decimals, *strUnit;
};
extern const CdinChannelControls kCdinChannels[3];

struct CdoutChannelControls {
  int *box, *frame, *head, *number, *descr, *strFunction, *function, *strLogic, *logicNumber, *pOn, *strOn, *pOff,
      *strOff, *strMeter, *meter, *tariff, *strRate, *strTimeout, *pulse, *strUnit, *pPulse, *len;
};
extern const CdoutChannelControls kCdoutChannels[3];

const builder::PanelSpec &cdinPanel();
const builder::PanelSpec &cdoutPanel();
// BuildCDIN and BuildCDOUT are declared with the page modules (io_pages.h).

} // namespace qxm::kiv
