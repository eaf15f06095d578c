#pragma once
// The display-parameter page CDISPPAR as the Ostra and the Sorn driver read and show it: the
// block's fields on the page's controls, the page list of the preferred page, the user page
// shown and its stepping. What depends on the driver (the LED-blink box of its logic page,
// controls its firmware hides, the names of quantity codes, the tables) stays with it.
#include <functional>

#include "qxm/display/block.h"

namespace qxm::display {

// The user page CDISPPAR_USERPAGEINDEX shows, 0-19 (a typed number outside 1-20 counts as
// the nearest bound); 0 without a panel.
int displayParUserPageIndex(int panel);
// The items of CDISPPAR_PREFINDEX: "---" (-1) without a defined page, then each defined page
// i as "%d" of i + 1 with the value i.
void displayParCreatePageList(const DisplayPars &d, int panel);
// The page's values into the block: the mode byte from the ring and the two boxes (bits 5-7
// cleared), brightness, the offset in whole minutes and the refresh time in whole
// milliseconds (each the nearest, the seconds first cut to 0..32.767), the two times, the
// preferred page (0 without a defined page), then the shown page stepped by "<<" / ">>"
// (control) within 1-20. The driver adds its LED bit and checks the block after it.
void displayParGetFromPanel(DisplayPars &d, int panel, int control);
// The block on the page: the page list, mode and boxes, values, the preferred page (-1 without
// a defined page), and the shown page's four row names and the meter's name through showName.
void displayParSetToPanel(const DisplayPars &d, int panel, const std::function<void(int control, int code)> &showName);

// The context help of the parameter page's controls (topics 1872-1881): 1 when it was given.
int displayParHelp(int event, int eventData1, int eventData2, int control);

// The logic page's LED-blink box (checked: the LEDs blink) <-> bit 5 of the mode byte (set: no
// blinking); nothing while the logic page or its box does not exist.
void displayParGetLed(DisplayPars &d, int logicPanel, int box);
void displayParSetLed(const DisplayPars &d, int logicPanel, int box);

// The words of the three pages a driver gives its own: the full table's tab and the caption of
// both tables' activate button.
struct DisplayPageWords {
  int fullTab;
  int activate;
};
// The pages' language: the container's three tab labels (the two tables' with
// " (Reduced Mode)", first letters capital), the parameter page's captions with its time-zone
// caption (word 698 and " - UTC"), the tables' captions. A page that does not exist (0) is
// left out; the caller shows the block again afterwards.
void displayUpdateLanguage(int container, int tab, int par, int full, int harm, const DisplayPageWords &words);

} // namespace qxm::display
