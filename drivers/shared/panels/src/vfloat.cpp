// The free-values panel VFLOAT. Reviewed data for the builder engine; texts are Windows-1252.
#include "qxm/panels/vfloat.h"

#include "qxm/builder/profiles.h"
#include "qxm/panels/table_page.h"
#include "qxm/ui/constants.h"

namespace qxm::panels::floatlist {

// Forwards to the overload below with one fixed Place, so both entry points share a single
// description of the page.
builder::PanelSpec describe(const Globals &g, builder::TableSpec &table) {
  // The braced values are matched to Place by position, so a reordering of its members would
  // change their meaning without a compile error wherever the types still fit.
  return describe(g, table, {&builder::visuFloatFrame(), 172, 118, 466});
}

// Frame, position, name column width, close position and two button widths come from the Place;
// the remaining sizes and the other two column widths, 134 and 68, are fixed here. In the texts a
// hex escape takes in each hex digit that follows it: \xFC ends at the p and \xF6 at the s, but a
// letter from a to f in that spot would need a split literal.
builder::PanelSpec describe(const Globals &g, builder::TableSpec &table, const Place &at) {
  // The DATE field is 78 px wide: a four-digit year is cut in 65.
  return tablepage::describe({"VFLOAT",
                              "Logikverkn\xFCpfungen",
                              "cmVFLOAT",
                              at.frame,
                              at.top,
                              at.left,
                              520,
                              770,
                              422,
                              296,
                              78,
                              585,
                              at.closeLeft,
                              g.time,
                              g.date,
                              g.stop,
                              g.start,
                              g.close,
                              g.slide,
                              g.led,
                              g.timer,
                              g.table,
                              kRows,
                              {{"Messgr\xF6sse", at.nameWidth, VAL_CELL_STRING, VAL_DOUBLE, 2, 0},
                               {"Wert", 134, VAL_CELL_NUMERIC, VAL_FLOAT, 3, 144},
                               {"Einheit", 68, VAL_CELL_STRING, VAL_DOUBLE, 2, 0}},
                              13,
                              13,
                              725,
                              450,
                              78,
                              -8,
                              builder::Cell{2, 1},
                              at.stopWidth,
                              at.closeWidth},
                             table);
}

} // namespace qxm::panels::floatlist
