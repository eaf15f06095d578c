/*
 * Titles a table's first three columns with language texts, leaving all titles untouched when the
 * first word has no text.
 */
#include "qxm/family_pages/float_list.h"

#include <qxm/core/words.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

namespace qxm::family_pages {

namespace fw = qxm::framework;

void floatListColumnTitles(int panel, int table) {
  constexpr int kWordColumns[3] = {LW(545), LW(74), LW(635)};
  char word[fw::kLanguageTextSize] = {};
  // Only a probe: the loop fetches this word again, and a later failure skips just that column.
  if (!fw::cviGetLanguageString(kWordColumns[0], word, sizeof word, -1, 0))
    return;
  for (int c = 0; c < 3; ++c)
    if (fw::cviGetLanguageString(kWordColumns[c], word, sizeof word, -1, 0))
      SetTableColumnAttribute(panel, table, c + 1, ATTR_LABEL_TEXT, word);
}

} // namespace qxm::family_pages
