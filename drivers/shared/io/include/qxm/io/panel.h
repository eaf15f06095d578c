#pragma once
// What the I/O position controls do on their panels alike, whichever driver's control-id
// globals they pass: language texts, font sizes, help ids, visibility, the meter display's
// scale selectors, the analog output's quantity list and its range extension selectors.
#include <cstdint>
#include <functional>
#include <string>

namespace qxm::io {

// The language word's text (no line break); capital upper-cases its first letter. "" when the
// host has no text.
std::string word(int number, bool capital = false);

// A control's text set from a language word; kind: the text of a text control, else the
// control's label. prefix is put in front; capital upper-cases the word's first letter.
struct WordText {
  int *control;
  int word;
  bool label = false;
  bool capital = false;
  const char *prefix = "";
};
void setWordTexts(int panel, const WordText *texts, int count);

// Font sizes: texts 14 points, values 11, labels 11, command buttons 23 high.
struct FontSizes {
  int *const *texts;
  int textCount;
  int *const *values;
  int valueCount;
  int *const *labels;
  int labelCount;
  int *const *buttons;
  int buttonCount;
};
void setFontSizes(int panel, const FontSizes &f);

// A control's help id from a table; 0 when none.
struct HelpId {
  int *control;
  int id;
};
int helpIdOf(int control, const HelpId *table, int count);

void setVisible(int panel, int control, bool visible);
void setDimmed(int panel, int control, bool dimmed);
int intVal(int panel, int control, int fallback = 0);

// The meter display's scale on its two rings: the decimals ring (0, 1, 2) and the prefix ring
// (unit-code prefix steps 0, 3, 4, 5). Set: the smallest prefix whose exponent covers e (G when
// none) and the decimals making up the difference; returns the prefix step shown. Get: the
// exponent the rings stand for (no prefix: no decimals) and the prefix step in bits 11-15 of
// the unit word, its unit bits kept.
int SetExponentAndScaleToControl(int exponent, int panel, int decimalsRing, int prefixRing);
void GetExponentAndUnitFromControl(int panel, int decimalsRing, int prefixRing, int *exponent, std::uint16_t *unitWord);

// What the quantity list of an analog output asks of the driver's catalogue.
struct MeasTypeSource {
  std::function<bool(int code)> valid;
  std::function<int(int code)> basic; // the basic quantity; 0 for none
  std::function<std::string(int code)> name;
};
// Appends code group x 256 + index with its name to the list, unless the device lacks it or
// it is not 0 and has no basic quantity: the list's result, or 0 when nothing was appended.
int InsertMeasType(int group, int index, int panel, int control, const MeasTypeSource &source);

// The range extension selectors of an output whose ends are y0 <= y2: the lower one from
// y0 - 4 steps up to y0 (an item's value v stands for 4 - v steps; a step is 5 % of the
// output's upper end), the upper one from y2 up to y2 + 4 steps; texts "%3.1f".
void canoutSetLimitRange(float y0, float y2, float outlo, float outhi, int panel, int lower, int upper);
// The same rings showing an output's steps: a count they do not list (more than 4, or a lower
// step the ring leaves out) is an item of its own, named by its end as the others are, which
// a take gives back until the user picks another.
void canoutShowLimitSteps(float y0, float y2, float outlo, float outhi, int panel, int lower, int upper, int lowerSteps,
                          int upperSteps);

} // namespace qxm::io
