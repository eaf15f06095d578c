#pragma once
// The language service on the screen: translating panels and menus from LanguageEntry tables,
// the character-set routines, the language menu with its flags and the language list control.
#include "qxm/core/lang.h"

#include <filesystem>
#include <functional>
#include <string>

namespace qxm::host {

// 204 while the language is Russian, else -1.
int GetCharacterSetID();
void SetCharacterSet(int panel, int control);
void cviSetCharacterSet(int panel, int control);
void cviSetLabelCharacterSet(int panel, int control);
void cviSetPanelTitle(int panel, const char *title);

// Translates a panel from its table; returns count, 0 while no words are loaded. Rows whose word
// is missing or whose control id is negative keep their texts.
int sprachUpdatePanel(int panel, const qxm::core::LanguageEntry *table, int count);
// Marks the mnemonics of a menu of the panel's menu bar and of its submenus.
void sprachHighLightMenuItems(int panel, int menuId);
// Empties the list control and appends the languages whose files exist: label their name,
// value their id.
int sprachBuildListControl(int panel, int control, const std::filesystem::path &folder);

// The language submenu under menuItem of the panel's menu bar: one item per installed language.
// Returns the menu bar or a negative code.
int sprachBuildMenu(int panel, int menuItem);
// Check marks, texts and the flag of the current language.
void sprachRefreshMenu(int menuBar);
// The callback of every language item.
void m_sprachLanguage(int menuBar, int item, void *data, int panel);
// The item of a language (0 when it has none).
int sprachMenuItem(int langId);
// Makes sprachInit and every language change build and refresh this menu.
void sprachInstallMenu();

// Flags: one bitmap per language, made by the factory (a result <= 0 is a failure); when one
// fails none is used. An empty factory restores the program's own pictures (sprachFlagXpm).
struct FlagFactory {
  std::function<int(int langId)> create;
  std::function<void(int bitmap)> discard;
};
void sprachSetFlagFactory(FlagFactory factory);
void CreateLanguageBitmaps();
void DiscardBitmaps();
// The flag of a language: its own, English's for any other id; 0 when there are none.
int GetSelectedImageId();
int sprachFlagOf(int langId);
void SetMenuItemBitmap(int menuBar, int item, int bitmap);
// The flag of a language as an XPM text (English's for any other id), and the error icon.
std::string sprachFlagXpm(int langId);
std::string errIconXpm();
void ShowSelectedLanguageImage();

} // namespace qxm::host
