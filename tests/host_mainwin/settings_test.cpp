// Program settings: the record's load, save and fallbacks, and the settings panel.
#include "mainwin_fixture.h"

#include "qxm/host/plugintable.h"
#include "qxm/host/sprach.h"

namespace qxm::test {
namespace {

// Adds the language files to the main window fixture and reads and writes the stored record
// directly, so a test can compare what was saved with what the globals hold.
class SettingsTest : public MainWinTest {
protected:
  void SetUp() override {
    MainWinTest::SetUp();
    // fs::copy without options takes the files directly in the folder, not those in subfolders,
    // and throws if a target file already exists.
    fs::copy(fs::path(QXM_SOURCE_DIR) / "data" / "Language", folder / "Language");
  }
  void TearDown() override {
    host::sprachClose();
    MainWinTest::TearDown();
  }
  // The loaded buffer belongs to the caller and is released with free. With no record the result
  // stays all zero, so a missing record shows up as wrong values, not as a failure here.
  static host::MainSettings saved() {
    char *record = host::DateiLoadSettings(QXM_TYPE_SETTINGS);
    host::MainSettings s{};
    if (record != nullptr)
      std::memcpy(&s, record, sizeof s);
    std::free(record);
    return s;
  }
  // Takes the record by value because the save call wants a non-const pointer. A failed ASSERT
  // leaves only this helper; the calling test runs on.
  static void save(host::MainSettings s) {
    ASSERT_GE(host::DateiSaveSettings(QXM_TYPE_SETTINGS, reinterpret_cast<char *>(&s)), 0);
  }
};

TEST_F(SettingsTest, WithoutAFileANewRecordTakesTheCurrentGlobals) {
  host::TemperatureUnitCode = host::kUnitFahrenheit;
  // 0 means no stored record was found; a load that finds one returns 1, even if its values need
  // replacing.
  EXPECT_EQ(host::mainsetLoadSettings(), 0);
  ASSERT_NE(host::mainSettings, nullptr);
  EXPECT_EQ(host::mainSettings->languageId, host::kNoLanguage);
  EXPECT_EQ(host::mainSettings->interface, 0);
  EXPECT_EQ(host::mainSettings->timeZone, qxm::core::kTimeZoneLocal);
  EXPECT_EQ(host::mainSettings->tempUnit, host::kUnitFahrenheit);
}

TEST_F(SettingsTest, ShutDownSavesTheMenuChoicesAndTheLanguageInUse) {
  ASSERT_GE(host::sprachChangeLanguage(qxm::core::kLangGerman, folder), 0);
  EXPECT_EQ(host::mainsetLoadSettings(), 0);
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_OPT_TEMPUNIT_FARENHEIT);
  ui.chooseMenuItem(host::mainMenuHandle, host::MAIN_OPT_DATE_USA);
  // Closing takes the language from the one in use: the record loaded above had none, yet German
  // is stored.
  host::mainsetClose();
  EXPECT_EQ(host::mainSettings, nullptr);
  const host::MainSettings s = saved();
  EXPECT_EQ(s.tempUnit, host::kUnitFahrenheit);
  EXPECT_EQ(s.dateFormat, 1);
  EXPECT_EQ(s.languageId, qxm::core::kLangGerman);

  // The next start takes them.
  host::TemperatureUnitCode = host::kUnitCelsius;
  // Both globals now differ from the saved choices, so the checks below pass only if the load
  // writes them.
  host::DateFormatCode = 0;
  EXPECT_EQ(host::mainsetLoadSettings(), 1);
  EXPECT_EQ(host::TemperatureUnitCode, host::kUnitFahrenheit);
  EXPECT_EQ(host::DateFormatCode, 1);
}

TEST_F(SettingsTest, DamagedValuesFallBackToTheirDefaults) {
  // Every field is out of range at once, so each must fall back separately: interface 9 becomes 0,
  // unit 5 becomes Celsius, date format 7 becomes 0.
  save({0x1234, 9, 7, 5, 7});
  EXPECT_EQ(host::mainsetLoadSettings(), 1);
  EXPECT_EQ(host::InterfaceType, 0);
  EXPECT_EQ(qxm::core::timeZone, qxm::core::kTimeZoneLocal);
  EXPECT_EQ(host::TemperatureUnitCode, host::kUnitCelsius);
  EXPECT_EQ(host::DateFormatCode, 0);
  EXPECT_EQ(host::mainSettings->languageId, host::kNoLanguage);

  host::MainSettings fine{qxm::core::kLangEnglish, 1, 0, host::kUnitFahrenheit, 1};
  // False is the answer for a record that needs no correction.
  EXPECT_FALSE(host::mainsetValidate(fine));
}

TEST_F(SettingsTest, AFailedSaveAtShutDownIsLogged) {
  std::vector<int> logged;
  host::errSetReport([&logged](int code, const std::string &) { logged.push_back(code); });
  EXPECT_EQ(host::mainsetLoadSettings(), 0);
  // Without this file the save inside mainsetClose fails, which must reach the report function.
  fs::remove(folder / "ZeilenTreiber.so");
  host::mainsetClose();
  EXPECT_FALSE(logged.empty());
  // The report function refers to the local vector, so it has to go before the test returns.
  host::errSetReport(nullptr);
}

// First start: the record has no language yet; the panel shows the one the program runs in,
// and OK keeps it.
TEST_F(SettingsTest, FirstStartShowsAndStoresTheLanguageInUse) {
  ASSERT_GE(host::sprachChangeLanguage(qxm::core::kLangEnglish, folder), 0);
  EXPECT_EQ(host::mainsetLoadSettings(), 0);
  ASSERT_EQ(host::mainSettings->languageId, host::kNoLanguage);
  ASSERT_EQ(host::mainsetDisplayPanel(), 0);
  const int panel = host::mainsetPanel;
  unsigned short shown = 0;
  GetCtrlVal(panel, host::SET_LANG, &shown);
  EXPECT_EQ(shown, qxm::core::kLangEnglish);
  // Its title keeps the built "Einstellungen": the translation table names no title.
  std::string title;
  GetPanelAttribute(panel, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Einstellungen");
  ui.commit(panel, host::SET_OK);
  EXPECT_EQ(saved().languageId, qxm::core::kLangEnglish);
  EXPECT_EQ(host::sprachGetLangId(), qxm::core::kLangEnglish);
}

TEST_F(SettingsTest, PanelListsOnlyWhatIsInstalledAndOkLoadsTheInterface) {
  ASSERT_GE(host::sprachChangeLanguage(qxm::core::kLangGerman, folder), 0);
  host::mainsetLoadSettings();
  ASSERT_EQ(host::mainsetDisplayPanel(), 0);
  // Keep the handle: OK sets mainsetPanel to -1.
  const int panel = host::mainsetPanel;
  ASSERT_GT(panel, 0);
  std::string title;
  GetPanelAttribute(panel, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Einstellungen");
  auto labels = [panel](int control) {
    int n = 0;
    GetNumListItems(panel, control, &n);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      std::string label;
      GetLabelFromIndex(panel, control, i, &label);
      out.push_back(label);
    }
    return out;
  };
  EXPECT_EQ(labels(host::SET_INTERFACE),
            (std::vector<std::string>{host::InterfaceListText(0), host::InterfaceListText(1)}));
  EXPECT_EQ(labels(host::SET_LANG).size(), 2u); // German and English files exist

  ui.setValue(panel, host::SET_TEMPUNIT, host::kUnitFahrenheit);
  // The commit changes the global at once, before OK; the stored record is checked only after OK.
  ui.commit(panel, host::SET_TEMPUNIT);
  EXPECT_EQ(host::TemperatureUnitCode, host::kUnitFahrenheit);

  ui.commit(panel, host::SET_OK);
  EXPECT_EQ(host::mainsetPanel, -1);
  EXPECT_EQ(host::InterfaceIsLoaded(), 1);
  EXPECT_EQ(fixtureCalls(IFX_NEW_SETTINGS), 1);
  EXPECT_EQ(saved().tempUnit, host::kUnitFahrenheit);
}

} // namespace
} // namespace qxm::test
