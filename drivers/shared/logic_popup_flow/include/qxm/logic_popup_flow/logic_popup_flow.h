#pragma once
// What the logic page's delay (CLOGICT) and output (CLOGICOUT) popups of the Ostra and Sorn
// drivers do alike around their own blocks: where a popup lives, how it opens for one logic
// output and closes, and its controls. Each family gives the place of its popup in its record
// (the families keep their panel handles apart) and fills the popup from its own block.
#include <qxm/visu/logic_popups.h>

#include <cstddef>
#include <cstdint>

namespace qxm::logic_popup_flow {

// The popups' controls have the same names in every family, each family's own panel globals
// (known once the panel was built): these read them where the family's names are in scope.
#define QXM_LOGIC_DELAY_POPUP_CONTROLS                                                                      \
  ::qxm::visu::DelayPopupControls {                                                                         \
    CLOGICT_OK, CLOGICT_CANCEL, CLOGICT_DELAYON, CLOGICT_DELAYOFF, CLOGICT_OLDDELAYON, CLOGICT_OLDDELAYOFF, \
        CLOGICT_STRDELON, CLOGICT_STRDELOFF                                                                 \
  }
#define QXM_LOGIC_OUTPUT_POPUP_CONTROLS                                                                                \
  ::qxm::visu::OutputPopupControls {                                                                                   \
    CLOGICOUT_OK, CLOGICOUT_CANCEL, CLOGICOUT_STRTITLE, CLOGICOUT_STRDESCR, CLOGICOUT_STRDOUT, CLOGICOUT_DOUT,         \
        CLOGICOUT_STRLIST, CLOGICOUT_STREVENT, CLOGICOUT_STRALARM, CLOGICOUT_EVENT, CLOGICOUT_ALARM, CLOGICOUT_INVOUT, \
        CLOGICOUT_ONSTR, CLOGICOUT_OFFSTR                                                                              \
  }

// Where a family's logic popup lives.
struct PopupPlace {
  int *handle;    // the popup's handle in the record (0 or less: not built)
  int notebook;   // the configuration notebook the popup is a child of (0 or less: not built)
  int parent;     // the driver's parent panel, the popup's parent without a notebook
  int tabControl; // the notebook's tab control (0 or less: none)
  int logicTab;   // the logic page's tab in it
  int outputs;    // the logic outputs a popup may be opened for
};

// Shows the popup for logic output n (nothing for an n out of range or a popup that cannot be
// built): built on first use with the record as its data, the output in the control *indexControl
// (its id is known once the popup was built), filled by fill(record), the logic tab dimmed while
// it is open.
void showPopup(const PopupPlace &at, int (*build)(int), void *record, const int *indexControl, int n,
               void (*fill)(void *record));
// Hides the popup (discarded when discard) and lifts the logic tab's dimming.
void hidePopup(const PopupPlace &at, int deviceId, bool discard);

// The delay popup filled for the output it is open for (the index its indexControl keeps):
// its words, and both delays (words in tenths of a second, one per output) into the fields and
// the kept copies. Nothing without the popup.
void fillDelayPopup(int panel, const visu::DelayPopupControls &c, int indexControl, int outputs,
                    const std::uint16_t *onWords, const std::uint16_t *offWords);
// The delay popup's fields set back to what they showed at opening; false without the popup.
bool restoreDelayPopup(int panel, const visu::DelayPopupControls &c);

// A source or reset menu's bar put away: discarded when there is one, bar and menu -1.
void discardMenu(int &bar, int &menu);
// A fresh bar for a source or reset menu: the old one put away, every slot's item -1, a new bar
// with its menu; 0, or the platform's negative result.
int freshMenu(int &bar, int &menu, int *slots, std::size_t count);

} // namespace qxm::logic_popup_flow
