#pragma once
// The small steps every Kiv slot page shares: which slots hold a module of the page's kind,
// the page a slot has in the notebook, and which control a callback names.
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"

namespace qxm::kiv::slotpage {

inline bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
// Whether the slot holds a module of the kind (KivModuleType).
inline bool holds(const DeviceConfig *r, int slot, int kind) {
  return validSlot(slot) && cdevinfoGetModuleType(r, slot) == kind;
}
inline int page(const DeviceConfig *r, int slot) { return r->notebook.slot[slot]; }
// Whether the control is the one a control-id global names (0: a control not built).
inline bool is(int control, const int *global) { return control > 0 && global && *global == control; }

// f(slot) for every slot that holds a module of the kind.
template <class F> void eachSlotOf(const DeviceConfig *r, int kind, F f) {
  for (int s = 0; s < kSlots; ++s)
    if (holds(r, s, kind))
      f(s);
}

// The slot a step of a page module works on. For slot < 0: self(s) for every slot of the kind,
// and false. Else whether the slot is one of the four and, with needsPage, has a page (what the
// slot holds is not asked).
template <class F> bool slotOrEach(const DeviceConfig *r, int slot, int kind, bool needsPage, F self) {
  if (!r)
    return false;
  if (slot < 0) {
    eachSlotOf(r, kind, self);
    return false;
  }
  return validSlot(slot) && (!needsPage || page(r, slot) > 0);
}

// For slot < 0: self(s) for every slot of the kind that has a page, and false. Else whether the
// slot holds the kind and has a page to work on.
template <class F> bool ownPage(const DeviceConfig *r, int slot, int kind, F self) {
  if (!r)
    return false;
  if (slot < 0) {
    eachSlotOf(r, kind, [&](int s) {
      if (page(r, s) > 0)
        self(s);
    });
    return false;
  }
  return holds(r, slot, kind) && page(r, slot) > 0;
}

} // namespace qxm::kiv::slotpage
