#pragma once
// Routines the drivers' device menus share: relabelling items from language words, the title
// item, removing a device menu from the host's menu, and the empty callbacks of items that
// only open a submenu. Every routine takes the menu bar and the driver's ids; a menu bar or
// item id <= 0 is left alone.
#include <qxm/ui/ui.h>

namespace qxm::menus {

// Item text := language word `word` (unchanged when the word has no text).
void cdevmenuSetMenuItemLangId(int menuBar, int item, int word);
// Item text := "%s, %s" of the two words.
void cdevmenuSetMenuItemLangId2(int menuBar, int item, int word1, int word2);
// Item text := "%s %s" of the word and `text`.
void cdevmenuSetMenuItemLangIdAndName(int menuBar, int item, int word, const char *text);
// The title item's text := `text`, and the item is undimmed.
void cdevmenuSetDeviceName(int menuBar, int titleItem, const char *text);
// Discards the title item (with its submenus) and the separator after it from the host's
// menu; both ids become -1.
void cdevmenuClose(int menuBar, int &titleItem, int &separator);

void menuConfig(int menuBar, int menuItem, void *callbackData, int panel);
void menuVisu(int menuBar, int menuItem, void *callbackData, int panel);
void menuSimu(int menuBar, int menuItem, void *callbackData, int panel);
void menuSettings(int menuBar, int menuItem, void *callbackData, int panel);
void menuSecure(int menuBar, int menuItem, void *callbackData, int panel);

} // namespace qxm::menus
