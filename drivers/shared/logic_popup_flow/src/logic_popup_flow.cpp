// The logic page's popups opened for one output and closed, over a family's place of them.
#include "qxm/logic_popup_flow/logic_popup_flow.h"

#include <qxm/ui/ui.h>
#include <qxm/visu/logic.h>

namespace qxm::logic_popup_flow {

namespace {
void dimLogicTab(const PopupPlace &at, int dimmed) {
  // With no notebook there is no tab to dim; showPopup then opens the popup over at.parent
  // instead.
  if (at.notebook > 0 && at.tabControl > 0)
    SetTabPageAttribute(at.notebook, at.tabControl, at.logicTab, ATTR_DIMMED, dimmed);
}
} // namespace

void showPopup(const PopupPlace &at, int (*build)(int), void *record, const int *indexControl, int n,
               void (*fill)(void *record)) {
  if (n < 0 || n >= at.outputs)
    return;
  const int panel = visu::logicPopupOpen(*at.handle, at.notebook > 0 ? at.notebook : at.parent, build, record);
  if (panel <= 0)
    return;
  // The id is read through its pointer only after the panel is open, since building the panel is
  // what may assign it. The number must be in the control before fill runs: fill gets just the
  // record, and fillDelayPopup, for one, reads the output back from the panel.
  SetCtrlVal(panel, *indexControl, n);
  fill(record);
  DisplayPanel(panel);
  dimLogicTab(at, 1);
}

void hidePopup(const PopupPlace &at, int deviceId, bool discard) {
  // With no popup open, the tab keeps the dimming state it has.
  if (*at.handle <= 0)
    return;
  visu::logicPopupHide(*at.handle, deviceId, discard);
  dimLogicTab(at, 0);
}

void fillDelayPopup(int panel, const visu::DelayPopupControls &c, int indexControl, int outputs,
                    const std::uint16_t *onWords, const std::uint16_t *offWords) {
  if (panel <= 0)
    return;
  visu::logicDelayPopupLanguage(panel, c);
  // The count goes along because n indexes both word arrays without a further check here.
  const int n = visu::logicPopupIndex(panel, indexControl, outputs);
  visu::logicDelaysToPopup(panel, c, onWords[n], offWords[n]);
}

bool restoreDelayPopup(int panel, const visu::DelayPopupControls &c) {
  if (panel <= 0)
    return false;
  visu::logicDelaysRestore(panel, c);
  return true;
}

void discardMenu(int &bar, int &menu) {
  if (bar > 0)
    DiscardMenuBar(bar);
  // Resetting both ids even when there was no bar makes a second discard harmless.
  bar = menu = -1;
}

int freshMenu(int &bar, int &menu, int *slots, std::size_t count) {
  discardMenu(bar, menu);
  // Item ids of the old bar mean nothing in the new one, so the slots are emptied before it is
  // made.
  for (std::size_t i = 0; i < count; ++i)
    slots[i] = -1;
  return visu::logicMenuNewBar(bar, menu);
}

} // namespace qxm::logic_popup_flow
