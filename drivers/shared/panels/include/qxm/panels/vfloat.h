#pragma once
// The free-values panel VFLOAT of the Ostra, Sorn and Kiv visualisations: the page's list of up to
// 60 chosen quantities (name, value, unit) with its time and date fields, start/stop/close
// buttons, sample slide, reading lamp and read timer, on the register-table page shape. Each
// driver passes its own control-id globals and binds "cmVFLOAT" and "visuCallb" through its
// callback table.
#include "qxm/builder/spec.h"

namespace qxm::panels::floatlist {

struct Globals {
  int *time, *date, *stop, *start, *close, *slide, *led, *timer, *table;
};

inline constexpr int kRows = 60;

// The controls in creation order (first id 2), as the families' callbacks name them; a test
// checks them against the description.
enum VfloatId : int {
  VFLOAT_ID_TIME = 2,
  VFLOAT_ID_DATE,
  VFLOAT_ID_STOP,
  VFLOAT_ID_START,
  VFLOAT_ID_CLOSE,
  VFLOAT_ID_SLIDE,
  VFLOAT_ID_LED,
  VFLOAT_ID_TIMER,
  VFLOAT_ID_TABLE,
};

// What the Kiv form changes: the frame that builds it, its place, the width of the quantity
// column and the stop and close buttons (72 wide, close at 665 on the Kiv page).
struct Place {
  const builder::FrameProfile *frame;
  int top, left, nameWidth;
  int stopWidth = 90, closeLeft = 682, closeWidth = 80;
};

// The description; table holds the table's data and must outlive the description.
builder::PanelSpec describe(const Globals &g, builder::TableSpec &table);
builder::PanelSpec describe(const Globals &g, builder::TableSpec &table, const Place &at);

} // namespace qxm::panels::floatlist
