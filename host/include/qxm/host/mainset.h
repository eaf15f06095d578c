#pragma once
// The program settings (language, interface, time zone, temperature unit, date format): the
// 10-byte record stored as the settings file of type code 0, loaded at start-up and saved
// at shut-down, and the settings panel "SET".
#include <cstdint>

namespace qxm::host {

struct MainSettings {
  std::uint16_t languageId; // 0xFFFF: none chosen
  std::uint16_t interface;
  std::uint16_t timeZone;
  std::uint16_t tempUnit;
  std::uint16_t dateFormat;
};
static_assert(sizeof(MainSettings) == 10);
inline constexpr std::uint16_t kNoLanguage = 0xFFFF;

// The record in use (malloc'ed; nullptr before the load and after mainsetClose).
extern MainSettings *mainSettings;
extern int mainsetPanel;
extern int SET_DECORATION, SET_DESCR, SET_INTERFACE, SET_LANG, SET_TIMEZONE, SET_TEMPUNIT, SET_DATEFORMAT, SET_OK;
inline constexpr int kSetHeight = 410, kSetWidth = 522;

// Values outside their lists go back to the defaults; true when one was changed.
bool mainsetValidate(MainSettings &s);
int mainsetLoadSettings();
void mainsetClose();
int BuildSET(int parent);
int mainsetBuildPanel();
int mainsetInit();
int mainsetDisplayPanel();
void mainsetHidePanel();
void mainsetDiscardPanel();
void mainsetUpdateLanguage();
void mainsetSettingToPanel();
void mainsetSettingFromPanel();
int cmMainSet(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The installed interface plug-ins as the ring's items (label, value the type).
int InterfaceBuildListControl(int panel, int control);

} // namespace qxm::host
