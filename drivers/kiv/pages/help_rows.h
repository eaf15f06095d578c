#pragma once
// A page's help by its table: rows of a help number and the control-id globals it covers.
#include <qxm/framework/help.h>

#include <cstddef>

namespace qxm::kiv {

// The host's help event with the help of the first row naming the control (a control not
// built, id 0, is never named); 0 when no row names it.
template <class Row, std::size_t N>
int helpFromRows(const Row (&rows)[N], int event, int eventData1, int eventData2, int control) {
  for (const Row &row : rows)
    for (const int *c : row.controls)
      if (control > 0 && c && *c == control)
        return framework::HelpEvent(event, eventData1, eventData2, row.help);
  return 0;
}

} // namespace qxm::kiv
