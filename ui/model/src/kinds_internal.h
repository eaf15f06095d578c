#pragma once
// Helpers shared by the heavier kinds' source files.
#include "internal.h"
#include "qxm/ui/kinddata.h"

#include <type_traits>

namespace qxui::kinds {

// The live control and its kind data of type T (created on first use when make is set).
// On failure nullptr and *err set.
// Table cells and graph points are written many times a tick: the panel is found once, and
// the kind data's tag is compared (Control::as) instead of a dynamic_cast.
template <class T>
[[gnu::always_inline]] inline T *lookup(int panel, int control, Panel **p, Control **c, int *err, CtrlKind kind) {
  static_assert(std::is_final_v<T>);
  if ((*err = detail::liveControl(panel, control, p, c)) != 0)
    return nullptr;
  if ((*c)->kind != kind) {
    *err = UIEOperationNotApplicable;
    return nullptr;
  }
  if (!(*c)->data)
    (*c)->data = std::make_unique<T>();
  T *d = (*c)->as<T>();
  if (!d)
    *err = UIEOperationNotApplicable;
  return d;
}

// Declares p, c and d (kind data T) for a facade call on a control of the kind, or returns
// the error.
#define QX_KIND(T, kindValue, panel, control)                                \
  Panel *p = nullptr;                                                        \
  Control *c = nullptr;                                                      \
  int err_ = 0;                                                              \
  T *d = ::qxui::kinds::lookup<T>(panel, control, &p, &c, &err_, kindValue); \
  if (!d)                                                                    \
    return err_;                                                             \
  (void)p;

// After user input: the deferred calls it posted, then the views.
inline int finishInput(int rc) {
  detail::runDeferred();
  loop::flushViews();
  return rc;
}

// Checks that the user can operate the control (not blocked by a modal popup, not dimmed;
// operate: not an indicator).
inline int reachable(int panel, int control, bool operate) {
  return detail::reachable(panel, control, operate, nullptr);
}

// The caller's bitmap's image, or nullptr with *err (bitmap 0: nullptr, err 0).
ImageRef imageArg(int bitmap, int *err);
// A new caller bitmap of an image.
int newBitmapId(ImageRef image);

// Global state of the kinds, dropped when the test driver resets the model.
void resetSurfaces();
void resetMetaFonts();
void resetTables();

// Reads an attribute stored in attrs or its documented default.
inline int readStored(const AttrStore &attrs, int code, const OutValue &out) {
  return detail::readAttr(attrs, code, out);
}

} // namespace qxui::kinds
