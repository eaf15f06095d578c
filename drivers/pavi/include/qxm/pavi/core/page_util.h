#pragma once
// Small control helpers the configuration pages share.
#include <qxm/framework/lang.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cmath>
#include <initializer_list>

namespace qxm::pavi::page {

inline int intValue(int panel, int ctrl) {
  int v = 0;
  GetCtrlVal(panel, ctrl, &v);
  return v;
}
inline float floatValue(int panel, int ctrl) {
  float v = 0;
  GetCtrlVal(panel, ctrl, &v);
  return v;
}
// A value that is no number (a range the device holds none for) is shown as 0: a field shows a
// number. A take compares the field with this, so the held bits stay until the field is edited.
inline float shownNumber(float v) { return std::isfinite(v) ? v : 0.0f; }
inline bool checked(int panel, int ctrl) { return intValue(panel, ctrl) != 0; }
inline void show(int panel, int ctrl, bool visible) { SetCtrlAttribute(panel, ctrl, ATTR_VISIBLE, visible ? 1 : 0); }
inline void dim(int panel, int ctrl, bool dimmed) { SetCtrlAttribute(panel, ctrl, ATTR_DIMMED, dimmed ? 1 : 0); }
// Selects the ring item of that value; a value the ring lacks leaves no item selected.
inline void selectValue(int panel, int ring, int value) {
  int index = -1;
  if (GetIndexFromValue(panel, ring, &index, value) >= 0 && index >= 0)
    SetCtrlIndex(panel, ring, index);
}

// A control and the language word it shows; lineLen: the length a line wraps at (-1: none).
struct Word {
  int ctrl, word, lineLen = -1;
};
// Each control's text, or its label, in the language's word; capital 1 starts it capitalised.
inline void showWords(int panel, std::initializer_list<Word> words, int capital = 1) {
  for (const Word &w : words)
    framework::cviSetLangIdCtrlValue(panel, w.ctrl, w.word, w.lineLen, capital);
}
inline void showLabelWords(int panel, std::initializer_list<Word> words, int capital = 1) {
  for (const Word &w : words)
    framework::cviSetLangIdCtrlLabelText(panel, w.ctrl, w.word, w.lineLen, capital);
}

} // namespace qxm::pavi::page
