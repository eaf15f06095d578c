#pragma once
// Rings whose items may not hold the record's value (a code from a newer device, a file or
// another variant): the value is shown as an extra item of its own, so reading the ring back
// keeps it until the user picks another item.

#include <string>
#include <vector>

namespace qxm::kiv {

struct KivMeasTypeView;

// Selects the item with the value. A value no item holds gets one extra item at the end
// (text: name, else the number), selected. An extra item of an earlier call goes first.
int kivRingSelect(int panel, int ring, int value, const char *name = nullptr);
// The name of a parity or stop-bit code the serial rings do not list: the printout's.
inline constexpr const char *kUnlistedFraming = "-";
// Removes the ring's extra item, if it has one.
void kivRingDropExtra(int panel, int ring);
// The ring's list was cleared and refilled: it has no extra item any more.
void kivRingRefilled(int panel, int ring);
// Every ring's panel went (the plug-in closed): no ring has an extra item any more, and no
// ring's fill is remembered.
void kivRingForgetAll();

// Rings whose items follow only from what the measurement catalogue reads of the device and
// from the program language (quantity lists): a page shown again refills them only when that
// changed. kivRingNoteFill remembers what the ring was just filled from and how many items
// that gave; kivRingKeepsFill tells whether the ring still holds that fill for this view and
// character set (an extra item of kivRingSelect aside).
void kivRingNoteFill(int panel, int ring, const KivMeasTypeView &view);
bool kivRingKeepsFill(int panel, int ring, const KivMeasTypeView &view);
// The panel's texts change or the panel goes: its rings' fills are forgotten.
void kivRingForgetFills(int panel);

// Rings a show fills from a few numbers alone (an analog output's limit steps): kivRingNoteNumbers
// remembers the numbers the ring was just filled from, kivRingKeepsNumbers tells whether it still
// holds that fill (as many items, an extra item of kivRingSelect aside, in this character set).
void kivRingNoteNumbers(int panel, int ring, std::vector<float> numbers);
bool kivRingKeepsNumbers(int panel, int ring, const std::vector<float> &numbers);

// Labels a show composes from the record (a mean entry's quantity name on a check box): the
// label is set, in the program's character set, unless the last label set there was this text.
void kivLabelSet(int panel, int control, const std::string &text);

// Rings and lists whose items a show composes afresh from the record and the language: a show
// that composes the very items the list was last filled with leaves the list as it is.
// kivListFill fills the list with the items (cleared first, in the program's character set)
// unless it still holds exactly them (the same texts and values, in that character set, as many
// as it then held besides an extra item of kivRingSelect); true when it was filled.
struct KivListItem {
  std::string text;
  int value = 0;
  bool operator==(const KivListItem &) const = default;
};
bool kivListFill(int panel, int list, const std::vector<KivListItem> &items);
// The list's items were changed one by one: what it was filled with is forgotten.
void kivListForget(int panel, int list);

} // namespace qxm::kiv
