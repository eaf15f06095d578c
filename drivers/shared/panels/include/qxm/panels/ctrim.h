#pragma once
// The trim popup CTRIM: offset and gain correction of one analog position on two numeric
// gauges, a close button, and the position in a hidden field. One description for the Ostra
// and the Sorn driver, which differ in the frame that builds it and a few details of data.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2). The Kiv variant alone creates the last two: the
// channel's caption and number beside the module's.
// clang-format off
#define QXM_CTRIM_CONTROLS(X) \
  X(GAIN) X(OFS) X(OK) X(DECORATION_2) X(LED) X(DECORATION_3) X(DECORATION) X(STRMODUL) X(STROFS) \
  X(INFOMODULE) X(KANAL) X(MODULE) X(STRGAIN) X(STRKANAL) X(INFOKANAL)
// clang-format on

enum : int {
  CTRIM_ID_BEFORE_FIRST_ = 1,
#define QXM_CTRIM_ID(n) CTRIM_ID_##n,
  QXM_CTRIM_CONTROLS(QXM_CTRIM_ID)
#undef QXM_CTRIM_ID
};

#define QXM_CTRIM_GLOBAL(n) extern int CTRIM_##n;
QXM_CTRIM_CONTROLS(QXM_CTRIM_GLOBAL)
#undef QXM_CTRIM_GLOBAL

namespace qxm::panels {

enum class TrimVariant {
  Ostra, // the configuration popups' frame, only the three operable controls in the tab order
  Sorn,  // the Sorn popup frame: every control in the tab order, three z places, 21-high
         // digital displays, no colour ramp, the boxes drawn as frames
  Kiv,   // the Kiv trim popup's frame (1680 x 1020, centred), the channel shown beside the
         // module in the header band, two decimals on the dials
};

// The description; its controls name the callback "cmCTRIM".
const builder::PanelSpec &ctrimPanel(TrimVariant variant);

} // namespace qxm::panels
