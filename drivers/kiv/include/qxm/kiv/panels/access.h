#pragma once
// The access popups of a Kiv device: the login popup CPW, the user-rights page CUSER (builder
// data, panels/cpw.cpp and panels/cuser.cpp) and the change-password popup CEDITPW, whose
// description the family shares (drivers/shared/panels).
#include "qxm/builder/spec.h"

#define QXM_KIV_CPW_CONTROLS(X) X(PASSOK) X(PASSCANCEL) X(USER) X(PASSWORD)
// clang-format off
#define QXM_KIV_CUSER_CONTROLS(X) \
  X(SAVE) X(CLOSE) X(DECORATION) X(DECORATION_2) X(STRPWD) X(ACTIVE) X(STRACTIVE) X(STRRIGHTS) \
  X(RIGHT0) X(STRCONFIG) X(RIGHT1) X(STRRTC) X(RIGHT2) X(STRLIMIT) X(RIGHT3) X(STRRESET1) X(STRMINMAX) \
  X(RIGHT4) X(STRMANI1) X(STRMETER) X(RIGHT5) X(STRMANI2) X(STRLOGGER) X(RIGHT6) X(STRMANI3) X(STRLIST) \
  X(RIGHT7) X(STRMANI4) X(STRDISTURB) X(RIGHT8) X(STRTRIM) X(STRANIN) X(RIGHT9) X(STRSIMU) \
  X(RIGHT10) X(STRCONFIRM) X(STRALARMS) \
  X(STRUSER) X(PREV) X(USERINDEX) X(NEXT) X(USER) X(PASSWORD)
// clang-format on

// The shared CEDITPW description fills these.
extern int CEDITPW_PASSOK, CEDITPW_PASSCANCEL, CEDITPW_USER, CEDITPW_PASSWORD, CEDITPW_CONFIRM, CEDITPW_DECORATION;

#define QXM_KIV_GLOBAL(n) extern int CPW_##n;
QXM_KIV_CPW_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL
#define QXM_KIV_GLOBAL(n) extern int CUSER_##n;
QXM_KIV_CUSER_CONTROLS(QXM_KIV_GLOBAL)
#undef QXM_KIV_GLOBAL

// Ids the layer hands out (creation index + 2).
enum : int {
  CPW_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CPW_ID_##n,
  QXM_KIV_CPW_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
};
enum : int {
  CUSER_ID_BEFORE_FIRST_ = 1,
#define QXM_KIV_ID(n) CUSER_ID_##n,
  QXM_KIV_CUSER_CONTROLS(QXM_KIV_ID)
#undef QXM_KIV_ID
};

namespace qxm::kiv {
const builder::PanelSpec &cpwPanel();
const builder::PanelSpec &cuserPanel();
const builder::PanelSpec &ceditpwPanel();
} // namespace qxm::kiv
