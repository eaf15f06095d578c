#pragma once
// Small control helpers the configuration pages share.
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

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
inline bool checked(int panel, int ctrl) { return intValue(panel, ctrl) != 0; }
inline void show(int panel, int ctrl, bool visible) { SetCtrlAttribute(panel, ctrl, ATTR_VISIBLE, visible ? 1 : 0); }
inline void dim(int panel, int ctrl, bool dimmed) { SetCtrlAttribute(panel, ctrl, ATTR_DIMMED, dimmed ? 1 : 0); }
// Selects the ring item of that value; a value the ring lacks leaves no item selected.
inline void selectValue(int panel, int ring, int value) {
  int index = -1;
  if (GetIndexFromValue(panel, ring, &index, value) >= 0 && index >= 0)
    SetCtrlIndex(panel, ring, index);
}

} // namespace qxm::pavi::page
