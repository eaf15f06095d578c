#pragma once
// The logic page's popups CLOGICT (the on and off delay of one logic output) and CLOGICOUT (the
// output's digital output, texts, inversion and list entry): one description for the Ostra and
// the Sorn driver, which differ in the frame that builds them and in their texts' sizes. Each
// family gives its own panel globals, which the builder fills with the control ids.
#include "qxm/builder/spec.h"

namespace qxm::logic_popup_flow {

enum class LogicPopupVariant {
  Ostra, // the configuration popups' frame, texts 17 high as designed
  Sorn,  // the Sorn logic popups' frame, texts 15 high, the list entry's texts moved right
};

// The delay popup's panel globals.
struct DelayPopupGlobals {
  int *ok, *cancel, *decoration19, *pOn, *pOff, *textMsg16, *textMsg7, *oldDelayOff, *oldDelayOn, *delayOff, *delayOn,
      *strDelOff, *strDelOn, *lsIndex;
};
// The output popup's panel globals.
struct OutputPopupGlobals {
  int *ok, *cancel, *decoration52, *decoration20, *decoration19, *pOn, *pOff, *offStr, *onStr, *lsIndex, *strDescr,
      *strTitle, *strDout, *strList, *strEvent, *strAlarm, *alarm, *event, *decoration51, *dout, *invOut;
};

// The panel globals have the same names in every family: these take them where the family's
// names are in scope.
#define QXM_LOGIC_DELAY_POPUP_GLOBALS                                                                             \
  ::qxm::logic_popup_flow::DelayPopupGlobals {                                                                    \
    &CLOGICT_OK, &CLOGICT_CANCEL, &CLOGICT_DECORATION_19, &CLOGICT_PON2_2, &CLOGICT_POFF2_2, &CLOGICT_TEXTMSG_16, \
        &CLOGICT_TEXTMSG_7, &CLOGICT_OLDDELAYOFF, &CLOGICT_OLDDELAYON, &CLOGICT_DELAYOFF, &CLOGICT_DELAYON,       \
        &CLOGICT_STRDELOFF, &CLOGICT_STRDELON, &CLOGICT_LSINDEX                                                   \
  }
#define QXM_LOGIC_OUTPUT_POPUP_GLOBALS                                                                              \
  ::qxm::logic_popup_flow::OutputPopupGlobals {                                                                     \
    &CLOGICOUT_OK, &CLOGICOUT_CANCEL, &CLOGICOUT_DECORATION_52, &CLOGICOUT_DECORATION_20, &CLOGICOUT_DECORATION_19, \
        &CLOGICOUT_PON2, &CLOGICOUT_POFF2, &CLOGICOUT_OFFSTR, &CLOGICOUT_ONSTR, &CLOGICOUT_LSINDEX,                 \
        &CLOGICOUT_STRDESCR, &CLOGICOUT_STRTITLE, &CLOGICOUT_STRDOUT, &CLOGICOUT_STRLIST, &CLOGICOUT_STREVENT,      \
        &CLOGICOUT_STRALARM, &CLOGICOUT_ALARM, &CLOGICOUT_EVENT, &CLOGICOUT_DECORATION_51, &CLOGICOUT_DOUT,         \
        &CLOGICOUT_INVOUT                                                                                           \
  }

// The descriptions; their controls name the callbacks "cmCLOGICT" and "cmCLOGICOUT".
builder::PanelSpec delayPopupPanel(LogicPopupVariant variant, const DelayPopupGlobals &g);
builder::PanelSpec outputPopupPanel(LogicPopupVariant variant, const OutputPopupGlobals &g);

} // namespace qxm::logic_popup_flow
