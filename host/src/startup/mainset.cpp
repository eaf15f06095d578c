// The program settings record and the settings panel "SET".
#include "qxm/host/mainset.h"

#include "qxm/host/datei.h"
#include "qxm/host/err.h"
#include "qxm/host/interface.h"
#include "qxm/host/menu.h"
#include "qxm/host/plugintable.h"
#include "qxm/host/serial.h"
#include "qxm/host/sprach.h"
#include "qxm/host/sprach_ui.h"
#include "qxm/host/startup.h"

#include <qxm/abi/typecodes.h>
#include <qxm/builder/engine.h>
#include <qxm/core/timestamp.h>
#include <qxm/ui/datatypes.h>
#include <qxm/ui/events.h>
#include <qxm/ui/styles.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using qxm::core::LanguageEntry;
using qxm::core::timeZone;

namespace qxm::host {

MainSettings *mainSettings = nullptr;
int mainsetPanel = -1;
int SET_DECORATION = -1, SET_DESCR = -1, SET_INTERFACE = -1, SET_LANG = -1, SET_TIMEZONE = -1, SET_TEMPUNIT = -1,
    SET_DATEFORMAT = -1, SET_OK = -1;

namespace {

// The time-zone ring's item 1 ("Lokal") is translated as list item 1 (kind 10 + 1), with a word of
// its own: word 660 reads "Lokalzeit", the time menu's item.
const LanguageEntry kSetTable[7] = {{qxm::core::kLangValue, LW(673), &SET_DESCR, 0, 0},
                                    {qxm::core::kLangLabel, LW(50), &SET_INTERFACE, 0, 0},
                                    {qxm::core::kLangLabel, LW(1), &SET_LANG, 0, 0},
                                    {qxm::core::kLangLabel, LW(616), &SET_TIMEZONE, 0, 0},
                                    {qxm::core::kLangListItemFirst + 1, LW(1566), &SET_TIMEZONE, 0, 0},
                                    {qxm::core::kLangLabel, LW(253), &SET_TEMPUNIT, 0, 0},
                                    {qxm::core::kLangLabel, LW(910), &SET_DATEFORMAT, 0, 0}};

bool knownLanguage(int id) {
  return std::any_of(std::begin(sprachEnumList), std::end(sprachEnumList),
                     [id](const SprachEnum &e) { return e.id == id; });
}

MainSettings freshRecord() {
  MainSettings s{};
  s.languageId = kNoLanguage;
  s.interface = 0;
  s.timeZone = static_cast<std::uint16_t>(timeZone);
  s.tempUnit = static_cast<std::uint16_t>(TemperatureUnitCode);
  s.dateFormat = static_cast<std::uint16_t>(DateFormatCode);
  return s;
}

// A ring of the settings: label on the left, the list at 250, calling cmMainSet.
builder::ControlSpec ring(int *id, const char *name, int top, const char *label, int dataType,
                          std::vector<builder::ListItem> items) {
  return {id,
          name,
          CTRL_RING,
          label,
          top,
          250,
          {{ATTR_DATA_TYPE, dataType},
           {ATTR_WIDTH, 180},
           {ATTR_LABEL_LEFT, 80},
           {ATTR_LABEL_TOP, top + 3},
           {ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"cmMainSet"}}},
          std::move(items)};
}

builder::PanelSpec describeSET() {
  builder::PanelSpec p{"SET",
                       &builder::dialogFrame(),
                       "Einstellungen",
                       VAL_AUTO_CENTER,
                       VAL_AUTO_CENTER,
                       kSetHeight,
                       kSetWidth,
                       {{ATTR_CONSTANT_NAME, "SET"}},
                       {},
                       {},
                       {}};
  constexpr int kFirst = 90, kStep = 30;
  p.controls = {
      {&SET_DECORATION, "DECORATION", CTRL_FRAME_DECORATION, "", 20, 35, {{ATTR_HEIGHT, 350}, {ATTR_WIDTH, 451}}},
      {&SET_DESCR, "DESCR", CTRL_TEXT_MSG, "", 40, 60, {}},
      ring(&SET_INTERFACE, "INTERFACE", kFirst, "Schnittstelle", VAL_UNSIGNED_SHORT_INTEGER,
           {{"RS232 / RS485", 0}, {"TCP/IP", 1}, {"USB", 2}}),
      ring(&SET_LANG, "LANG", kFirst + kStep, "Sprache", VAL_UNSIGNED_SHORT_INTEGER,
           {{"Deutsch", 0}, {"Englisch", 1}, {"Franz\xF6sisch", 2}}),
      ring(&SET_TIMEZONE, "TIMEZONE", kFirst + 2 * kStep, "Zeitzone", VAL_INTEGER, {{"UTC", 0}, {"Lokal", 1}}),
      ring(&SET_TEMPUNIT, "TEMPUNIT", kFirst + 3 * kStep, "Temperatureinheit", VAL_INTEGER,
           {{"\xB0"
             "C",
             kUnitCelsius},
            {"\xB0"
             "F",
             kUnitFahrenheit}}),
      ring(&SET_DATEFORMAT, "DATEFORMAT", kFirst + 4 * kStep, "Datumsformat", VAL_INTEGER,
           {{"DD.MM.YY(YY)", 0}, {"YY(YY)-MM-DD", 1}}),
      {&SET_OK,
       "OK",
       CTRL_SQUARE_COMMAND_BUTTON,
       "__OK",
       320,
       220,
       {{ATTR_WIDTH, 80}, {ATTR_CALLBACK_FUNCTION_POINTER, builder::CallbackRef{"cmMainSet"}}}},
  };
  return p;
}

void setValue(int control, int value, bool u16) {
  if (u16)
    SetCtrlVal(mainsetPanel, control, static_cast<unsigned short>(value));
  else
    SetCtrlVal(mainsetPanel, control, value);
}

} // namespace

bool mainsetValidate(MainSettings &s) {
  const MainSettings before = s;
  if (s.languageId != kNoLanguage && !knownLanguage(s.languageId))
    s.languageId = kNoLanguage;
  if (s.interface > 3)
    s.interface = 0;
  if (s.timeZone != qxm::core::kTimeZoneUtc && s.timeZone != qxm::core::kTimeZoneLocal)
    s.timeZone = qxm::core::kTimeZoneLocal;
  if (s.tempUnit != kUnitCelsius && s.tempUnit != kUnitFahrenheit)
    s.tempUnit = kUnitCelsius;
  if (s.dateFormat > 1)
    s.dateFormat = 0;
  return std::memcmp(&before, &s, sizeof s) != 0;
}

int mainsetLoadSettings() {
  std::free(mainSettings);
  mainSettings = nullptr;
  char *record = DateiLoadSettings(QXM_TYPE_SETTINGS);
  if (record != nullptr) {
    mainSettings = reinterpret_cast<MainSettings *>(record);
    if (mainsetValidate(*mainSettings))
      errReport(QXM_ERR_FILE_FORMAT, "program settings: a value outside its list was replaced by its default");
    if (mainSettings->languageId != kNoLanguage)
      sprachChangeLanguage(mainSettings->languageId, StartupPath);
    timeZone = mainSettings->timeZone;
    TemperatureUnitCode = mainSettings->tempUnit;
    InterfaceType = mainSettings->interface;
    DateFormatCode = mainSettings->dateFormat;
    return 1;
  }
  mainSettings = static_cast<MainSettings *>(std::malloc(sizeof(MainSettings)));
  if (mainSettings != nullptr)
    *mainSettings = freshRecord();
  return 0;
}

void mainsetClose() {
  if (mainSettings != nullptr) {
    mainSettings->interface = static_cast<std::uint16_t>(InterfaceType);
    mainSettings->languageId = static_cast<std::uint16_t>(sprachGetLangId());
    mainSettings->timeZone = static_cast<std::uint16_t>(timeZone);
    mainSettings->tempUnit = static_cast<std::uint16_t>(TemperatureUnitCode);
    mainSettings->dateFormat = static_cast<std::uint16_t>(DateFormatCode);
    const int rc = DateiSaveSettings(QXM_TYPE_SETTINGS, reinterpret_cast<char *>(mainSettings));
    if (rc < 0)
      errReport(rc, "program settings not saved");
    std::free(mainSettings);
    mainSettings = nullptr;
  }
  mainsetDiscardPanel();
}

int BuildSET(int parent) {
  static const builder::CheckedPanel description(describeSET(), {{"cmMainSet", cmMainSet}});
  const int panel = builder::buildPanel(description, parent);
  if (panel < 0)
    return panel;
  SetCtrlVal(panel, SET_DESCR, "Programm einrichten");
  return panel;
}

int mainsetBuildPanel() {
  if (mainsetPanel > 0)
    return 0;
  const int panel = BuildSET(panelBitmap > 0 ? panelBitmap : 0);
  if (panel < 0) {
    mainsetPanel = -1;
    return -1;
  }
  mainsetPanel = panel;
  return 0;
}

int mainsetInit() { return mainsetBuildPanel(); }

int mainsetDisplayPanel() {
  if (mainsetBuildPanel() < 0)
    return -1;
  mainsetUpdateLanguage();
  DisplayPanel(mainsetPanel);
  SetPanelAttribute(mainsetPanel, ATTR_HEIGHT, kSetHeight);
  SetPanelAttribute(mainsetPanel, ATTR_WIDTH, kSetWidth);
  return 0;
}

void mainsetDiscardPanel() {
  if (mainsetPanel > 0)
    DiscardPanel(mainsetPanel);
  mainsetPanel = -1;
}

void mainsetHidePanel() { mainsetDiscardPanel(); }

void mainsetUpdateLanguage() {
  if (mainsetPanel > 0) {
    // The translation table covers the description, the ring labels and the time zone's
    // local item; the title and the other items keep their built texts.
    sprachUpdatePanel(mainsetPanel, kSetTable, 7);
  }
  mainsetSettingToPanel();
  UpdateMenuLanguage();
}

int InterfaceBuildListControl(int panel, int control) {
  ClearListCtrl(panel, control);
  int rc = 0;
  for (int type : InterfaceInstalledTypes()) {
    rc = InsertListItem(panel, control, -1, InterfaceListText(type), static_cast<unsigned short>(type));
    if (rc < 0)
      return rc;
  }
  return rc;
}

void mainsetSettingToPanel() {
  if (mainsetPanel <= 0 || mainSettings == nullptr)
    return;
  sprachBuildListControl(mainsetPanel, SET_LANG, StartupPath);
  InterfaceBuildListControl(mainsetPanel, SET_INTERFACE);
  // The language the program runs in: a first start's record has none chosen yet, and a
  // chosen language whose file is missing is not the one in use.
  setValue(SET_LANG, sprachGetLangId(), true);
  setValue(SET_INTERFACE, mainSettings->interface, true);
  setValue(SET_TIMEZONE, mainSettings->timeZone, false);
  setValue(SET_TEMPUNIT, mainSettings->tempUnit, false);
  setValue(SET_DATEFORMAT, mainSettings->dateFormat, false);
}

void mainsetSettingFromPanel() {
  if (mainsetPanel <= 0 || mainSettings == nullptr)
    return;
  unsigned short u = 0;
  if (GetCtrlVal(mainsetPanel, SET_LANG, &u) >= 0)
    mainSettings->languageId = u;
  if (GetCtrlVal(mainsetPanel, SET_INTERFACE, &u) >= 0)
    mainSettings->interface = u;
  int v = 0;
  if (GetCtrlVal(mainsetPanel, SET_TIMEZONE, &v) >= 0)
    mainSettings->timeZone = static_cast<std::uint16_t>(v);
  if (GetCtrlVal(mainsetPanel, SET_TEMPUNIT, &v) >= 0)
    mainSettings->tempUnit = static_cast<std::uint16_t>(v);
  if (GetCtrlVal(mainsetPanel, SET_DATEFORMAT, &v) >= 0)
    mainSettings->dateFormat = static_cast<std::uint16_t>(v);
}

int cmMainSet(int /*panel*/, int control, int event, void *, int, int) {
  if (event != EVENT_COMMIT || mainSettings == nullptr)
    return 0;
  mainsetSettingFromPanel();
  const MainSettings s = *mainSettings;
  if (control == SET_LANG) {
    sprachChangeLanguage(s.languageId, StartupPath);
    mainsetUpdateLanguage();
  } else if (control == SET_TIMEZONE) {
    timeZone = s.timeZone;
    timeMenuChecked();
    UpdateTimeZone();
  } else if (control == SET_INTERFACE) {
    InterfaceType = s.interface;
    const int rc = SerialInit(s.interface, panelBitmap, mainMenuHandle, MAIN_OPT, 0);
    if (rc < 0)
      ShowError(rc);
  } else if (control == SET_TEMPUNIT) {
    SetTemperatureUnit(s.tempUnit);
  } else if (control == SET_DATEFORMAT) {
    SetDateFormat(s.dateFormat);
  } else if (control == SET_OK) {
    mainsetHidePanel();
    SerialInit(s.interface, panelBitmap, mainMenuHandle, MAIN_OPT, 0);
    InterfaceNewSettings();
    const int rc = DateiSaveSettings(QXM_TYPE_SETTINGS, reinterpret_cast<char *>(mainSettings));
    if (rc < 0)
      errReport(rc, "program settings not saved");
  }
  return 0;
}

} // namespace qxm::host
