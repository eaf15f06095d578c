#pragma once
// The user-rights popup CUSER: password protection on or off, the user's name and password,
// and the twelve rights of the user or of working without login.
#include "qxm/builder/spec.h"

// Controls in creation order (ids from 2).
// clang-format off
#define QXM_CUSER_CONTROLS(X) \
  X(SAVE) X(CLOSE) X(USER) X(DECORATION_4) X(DECORATION_3) X(PASSWORD) X(STRALARMS) X(STRACTIVE) \
  X(STRCONFIRM) X(STRSIMU) X(STRANIN) X(ACTIVE) X(STRTRIM) X(RIGHT11) X(RIGHT10) X(STRDISTURB) \
  X(STRMANI4) X(RIGHT9) X(STRLIST) X(STRMANI3) X(STRLOGGER) X(STRMANI2) X(RIGHT8) X(STRMANI1) \
  X(STRMETER) X(RIGHT7) X(RIGHT6) X(STRMINMAX) X(STRRESET1) X(RIGHT5) X(STRLIMIT) X(RIGHT4) \
  X(STRRTC) X(RIGHT3) X(STRCONFIG) X(RIGHT2) X(STRRIGHTS) X(RIGHT1) X(RIGHT0) X(DECORATION) \
  X(DECORATION_2) X(STRPWD) X(STRDISPLAY) X(USERINDEX)
// clang-format on

#define QXM_OSTRA_PANEL CUSER
#include "qxm/ostra/panels/control_ids.inc"

namespace qxm::ostra {
const builder::PanelSpec &cuserPanel();
// The administrator's login name the popups show as their name placeholder (the driver's
// security setting).
const char *securityAdminName();
} // namespace qxm::ostra

// Builds the popup as a child of parent: its handle, or the result of the first failing call.
int BuildCUSER(int parent);
