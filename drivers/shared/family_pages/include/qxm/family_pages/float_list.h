#pragma once
// The float list visualisation page as the Kiv and Sorn drivers show it.

namespace qxm::family_pages {

// The list table's three column titles (quantity, value, unit) in the current language; none
// where the language has no title for the first column.
void floatListColumnTitles(int panel, int table);

} // namespace qxm::family_pages
