// Panel routines shared by the Ostra family's configuration pages.
#include "qxm/devinfo/panel.h"

#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::devinfo {

int VerifyPanel(int panel, int expected, const char *callbackName, const PanelNameFn &nameOf) {
  if (panel == expected)
    return 1;
  if (!callbackName && !nameOf) {
    MessagePopup("Programmierfehler", "Panel stimmt nicht mit Callback-Funktion ueberein");
    return 0;
  }
  char have[32] = "unknown", want[32] = "unknown";
  if (nameOf) {
    nameOf(panel, have, sizeof have);
    nameOf(expected, want, sizeof want);
  }
  char text[256];
  std::snprintf(text, sizeof text, "%s:Panel %s=%d,%s=%d stimmt nicht mit Callback-Funktion ueberein",
                callbackName ? callbackName : "", have, panel, want, expected);
  MessagePopup("Programmierfehler", text);
  return 0;
}

void cdevinfoDeviceIdToPanel(int panel, int control, std::uint32_t id) {
  SetCtrlVal(panel, control, static_cast<unsigned>(id));
}

void cdevinfoUpdateDevTypeLanguage(int panel, int ring) {
  static constexpr struct {
    int index, word, value;
  } kItems[] = {{1, 633, 0x49}, {2, 385, 0x03}, {3, 385, 0x0B}, {4, 562, 0x04}, {5, 562, 0x0C}, {6, 902, 0x54}};
  int selected = 0;
  const bool hasValue = GetCtrlVal(panel, ring, &selected) >= 0;
  char text[framework::kLanguageTextSize];
  for (const auto &item : kItems)
    if (framework::cviGetLanguageString(item.word, text, -1, 0)) {
      DeleteListItem(panel, ring, item.index, 1);
      InsertListItem(panel, ring, item.index, text, item.value);
    }
  if (hasValue)
    SetCtrlVal(panel, ring, selected);
}

bool isLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isHostChar(int c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool isAscii(int c) { return c < 0x80; }

void configGetDescription(int panel, int control, char (&field)[kDescriptionField]) {
  std::string text;
  if (GetCtrlVal(panel, control, &text) < 0)
    text.clear();
  const std::size_t n = std::min(text.size(), kDescriptionField - 1);
  std::memset(field, 0, kDescriptionField);
  std::memcpy(field, text.data(), n);
}

int swallowKey(int panel, int control, int keyCode, int limit, bool (*first)(int), bool (*other)(int)) {
  char text[256] = "";
  GetCtrlVal(panel, control, text);
  int caret = 0;
  GetCtrlAttribute(panel, control, ATTR_TEXT_SELECTION_START, &caret);
  const int length = static_cast<int>(std::strlen(text));
  const int vkey = keyCode & VAL_VKEY_MASK;
  if (vkey == VAL_ENTER_VKEY || vkey == VAL_LEFT_ARROW_VKEY || vkey == VAL_RIGHT_ARROW_VKEY)
    return 0;
  if (vkey == VAL_BACKSPACE_VKEY)
    return caret == 1 && length > 1 && !first(static_cast<unsigned char>(text[1])) ? 1 : 0;
  if (vkey == VAL_FWD_DELETE_VKEY)
    return caret == 0 && length > 1 && !first(static_cast<unsigned char>(text[1])) ? 1 : 0;
  // Keys that type nothing (Tab, Shift+Tab, Home, End, Escape, the function keys) go on: the
  // filter judges characters, and a swallowed Tab kept the focus in the box.
  if (vkey != 0)
    return 0;
  if (length > limit)
    return 1;
  const int c = keyCode & VAL_ASCII_KEY_MASK;
  return (caret == 0 ? first(c) : other(c)) ? 0 : 1;
}

} // namespace qxm::devinfo
