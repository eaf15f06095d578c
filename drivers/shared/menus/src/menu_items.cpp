/*
 * Changes or removes entries of a menu bar that already exists. The relabelling routines first
 * check the ids, then fetch the language words into local buffers, and set the item name only when
 * each lookup succeeded, so a failed one leaves the old label whole. Nothing is stored here; the
 * ids belong to the caller. Results of the menu calls are not reported.
 */
#include "qxm/menus/menu_items.h"

#include <qxm/framework/wrap.h>
#include <qxm/ui/constants.h>

#include <cstdio>

namespace qxm::menus {

namespace fw = qxm::framework;

namespace {
bool valid(int menuBar, int item) { return menuBar > 0 && item > 0; }
} // namespace

void cdevmenuSetMenuItemLangId(int menuBar, int item, int word) {
  char text[fw::kLanguageTextSize] = {};
  if (valid(menuBar, item) && fw::cviGetLanguageString(word, text, -1, 0))
    SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, text);
}

void cdevmenuSetMenuItemLangId2(int menuBar, int item, int word1, int word2) {
  char a[fw::kLanguageTextSize] = {}, b[fw::kLanguageTextSize] = {};
  if (!valid(menuBar, item) || !fw::cviGetLanguageString(word1, a, -1, 0) || !fw::cviGetLanguageString(word2, b, -1, 0))
    return;
  // Two terminated words of at most kLanguageTextSize - 1 bytes, the separator and the terminator
  // need 2 * kLanguageTextSize + 1 bytes, so nothing is cut.
  char text[2 * fw::kLanguageTextSize + 4];
  std::snprintf(text, sizeof text, "%s, %s", a, b);
  SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, text);
}

void cdevmenuSetMenuItemLangIdAndName(int menuBar, int item, int word, const char *name) {
  char a[fw::kLanguageTextSize] = {};
  if (!valid(menuBar, item) || !fw::cviGetLanguageString(word, a, -1, 0))
    return;
  // Unlike a word, `name` can have any length; snprintf cuts what doesn't fit.
  char text[2 * fw::kLanguageTextSize + 4];
  std::snprintf(text, sizeof text, "%s %s", a, name ? name : "");
  SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, text);
}

void cdevmenuSetDeviceName(int menuBar, int titleItem, const char *text) {
  if (!valid(menuBar, titleItem))
    return;
  SetMenuBarAttribute(menuBar, titleItem, ATTR_ITEM_NAME, text ? text : "");
  SetMenuBarAttribute(menuBar, titleItem, ATTR_DIMMED, 0);
}

void cdevmenuClose(int menuBar, int &titleItem, int &separator) {
  if (menuBar > 0) {
    if (titleItem > 0)
      DiscardMenuItem(menuBar, titleItem);
    if (separator > 0)
      DiscardMenuItem(menuBar, separator);
  }
  // Reset even when menuBar is <= 0, so a second call discards nothing.
  titleItem = separator = -1;
}

void menuConfig(int, int, void *, int) {}
void menuVisu(int, int, void *, int) {}
void menuSimu(int, int, void *, int) {}
void menuSettings(int, int, void *, int) {}
void menuSecure(int, int, void *, int) {}

} // namespace qxm::menus
