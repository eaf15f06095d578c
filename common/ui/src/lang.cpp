#include "qxm/commonui/lang.h"

#include "qxm/ui/attributes.h"
#include "qxm/ui/datatypes.h"
#include "qxm/ui/model.h"
#include "qxm/ui/ui.h"

#include <string>
#include <vector>

using namespace qxm::core;

namespace qxm::commonui {

namespace {
constexpr int kTitleBlue = 0x0000FF;
constexpr int kTitleWhite = 0xFFFFFF;
} // namespace

void cviSetCharacterSet(int panel, int control, int charset) {
  SetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, charset);
}

void cviSetLabelCharacterSet(int panel, int control, int charset) {
  SetCtrlAttribute(panel, control, ATTR_LABEL_CHARSET, charset);
}

int cviSetMenuCharacterSet(int menuBar, int charset) {
  return SetMenuBarAttribute(menuBar, 0, ATTR_MENU_BAR_CHARSET, charset);
}

int cviSetPanelTitle(int panel, const char *title, int charset) {
  SetPanelAttribute(panel, ATTR_TITLEBAR_STYLE, 0);
  SetPanelAttribute(panel, ATTR_TITLE_BACKCOLOR, kTitleBlue);
  SetPanelAttribute(panel, ATTR_TITLE_COLOR, kTitleWhite);
  SetPanelAttribute(panel, ATTR_TITLE_CHARSET, charset);
  return SetPanelAttribute(panel, ATTR_TITLE, title);
}

int setListItemLabel(int panel, int control, int index, const char *label) {
  int type = VAL_INTEGER;
  int rc = GetCtrlAttribute(panel, control, ATTR_DATA_TYPE, &type);
  if (rc < 0)
    return rc;
  if (type == VAL_STRING) {
    std::string value;
    rc = GetValueFromIndex(panel, control, index, &value);
    return rc < 0 ? rc : ReplaceListItem(panel, control, index, label, value);
  }
  if (type == VAL_FLOAT || type == VAL_DOUBLE) {
    double value = 0;
    rc = GetValueFromIndex(panel, control, index, &value);
    return rc < 0 ? rc : ReplaceListItem(panel, control, index, label, value);
  }
  long long value = 0;
  rc = GetValueFromIndex(panel, control, index, &value);
  return rc < 0 ? rc : ReplaceListItem(panel, control, index, label, value);
}

int languageSetText(int panel, int kind, int control, const char *text, int charset) {
  kind &= kLangKindMask;
  if (kindTakesCharset(kind))
    cviSetCharacterSet(panel, control, charset);
  switch (kind) {
  case kLangLabel:
    cviSetLabelCharacterSet(panel, control, charset);
    SetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, text);
    return 1;
  case kLangValue: SetCtrlVal(panel, control, text); return 1;
  case kLangOnText:
  case kLangOffText:
    cviSetLabelCharacterSet(panel, control, charset);
    SetCtrlAttribute(panel, control, kind == kLangOnText ? ATTR_ON_TEXT : ATTR_OFF_TEXT, text);
    return 1;
  case kLangMenu:
  case kLangMenuItem: SetMenuBarAttribute(GetPanelMenuBar(panel), control, ATTR_ITEM_NAME, text); return 1;
  case kLangXName:
  case kLangYName: SetCtrlAttribute(panel, control, kind == kLangXName ? ATTR_XNAME : ATTR_YNAME, text); return 1;
  default:
    if (kind >= kLangListItemFirst && kind <= kLangListItemLast) {
      setListItemLabel(panel, control, kind - kLangListItemFirst, text);
      return 1;
    }
    return 0;
  }
}

int languageHighLightMenuItems(int menuBar, int menuId) {
  qxui::MenuBar *bar = qxui::findMenuBar(menuBar);
  const qxui::MenuNode *menu = bar ? bar->node(menuId) : nullptr;
  if (!menu || !menu->isMenu)
    return -1;
  // Copied: setting names must not disturb the walk.
  const std::vector<int> items = menu->children;
  MnemonicMarker marker;
  int walked = 0;
  for (int item : items) {
    int separator = 0;
    if (GetMenuBarAttribute(menuBar, item, ATTR_SEPARATOR, &separator) < 0 || separator)
      continue;
    std::string name;
    GetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, &name);
    SetMenuBarAttribute(menuBar, item, ATTR_ITEM_NAME, marker.mark(name));
    ++walked;
    int sub = 0;
    if (GetMenuBarAttribute(menuBar, item, ATTR_SUBMENU_ID, &sub) >= 0 && sub > 0)
      languageHighLightMenuItems(menuBar, sub);
  }
  return walked;
}

} // namespace qxm::commonui
