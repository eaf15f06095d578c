// The file operations of the host against the real ZeilenTreiber.so, headless.
#include "owner_kinds.h"
#include "zeilen_test_util.h"

#include <qxm/abi/errors.h>
#include <qxm/host/datei.h>
#include <qxm/host/datei_records.h>
#include <qxm/host/err.h>
#include <qxm/host/interface.h>
#include <qxm/host/sprach.h>
#include <qxm/host/system.h>
#include <qxm/sys/paths.h>
#include <qxm/ui/testdriver.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <filesystem>

using namespace qxm::host;
using qxm::test::OwnerKind;
using qxm::test::P;
using qxm::test::slurp;

namespace {

class DateiHost : public ::testing::Test {
protected:
  DateiHost() {
    std::filesystem::create_directories(dir / "data");
    setenv("QXM_DATA_DIR", (dir / "data").c_str(), 1);
    qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
    // A driver of type code 4 with the driver-like list of the file tests.
    qxm::test::FakeOwner scratch;
    qxm::test::addDriver(scratch, 2);
    driver = scratch.kind(4, 0);
    DateiHooks h;
    h.deviceGetDeviceInfo = [this](int d, int addr, int p, float) -> DeviceInfo * {
      addrs.push_back(addr);
      return d == 4 && p == 0 ? &driver.info : nullptr;
    };
    h.deviceGetParsInfo = [this](int d, int, int p, int *n, float) -> ParInfo * {
      if (d != 4 || p != 0)
        return nullptr;
      *n = static_cast<int>(driver.list.size());
      return driver.list.data();
    };
    h.deviceSetDeviceInfo = [this](int, int, int sets, int, float) {
      driverSets = sets;
      return 0;
    };
    h.currentDeviceAddr = [] { return 0x10005; };
    h.busyCursor = [this](int on) {
      busy += on ? 1 : -1;
      ++busyCalls;
    };
    dateiSetHooks(h);
  }
  ~DateiHost() override {
    dateiSetHooks({});
    qxm::sys::setProgramFolderOverride({});
    unsetenv("QXM_DATA_DIR");
  }
  FileInfo info(int deviceId, int paramType, int sets, const std::string &name) {
    return qxm::test::fileInfo(deviceId, paramType, sets, name);
  }

  qxui::test::Driver ui;
  qxm::test::TestFolder folder;
  const std::filesystem::path &dir = folder.dir();
  OwnerKind driver;
  std::vector<int> addrs;
  int driverSets = -1;
  int busy = 0, busyCalls = 0;
};

} // namespace

TEST(DateiFileType, ByTheExtensionOfTheFileName) {
  const std::pair<const char *, int> cases[] = {{"a.txt", 1},
                                                {"A.TXT", 1},
                                                {"x.Bin", 0},
                                                {"s.xml", 2},
                                                {"s.XLS", 3},
                                                {"a.bin.txt", 1},
                                                {"/home/u/txt.bin/data.xml", 2},
                                                {"/home/u/bin.old/a.txt", 1},
                                                {"/a.txt/noext", -1},
                                                {"plain", -1},
                                                {"a.text", -1},
                                                {"a.", -1},
                                                {"", -1}};
  for (const auto &[name, type] : cases)
    EXPECT_EQ(DateiGetFileType(name), type) << name;
  EXPECT_EQ(DateiGetFileType(nullptr), -1);
}

TEST_F(DateiHost, SettingsFileNamesAndRoundTrip) {
  char path[QXM_FILE_NAME_BYTES];
  const std::filesystem::path settings = dir / "data" / "Brelvik AG" / "QX-Manager" / "Settings";
  const std::pair<int, const char *> names[] = {
      {0, "QX-Manager_V2.txt"},    {1, "MelvaSettings.txt"},   {2, "DreskSettings.txt"}, {3, "KivSettings.txt"},
      {255, "SystemSettings.txt"}, {256, "RS232Settings.txt"}, {512, "TCPSettings.txt"}, {768, "USBSettings.txt"}};
  for (const auto &[code, name] : names) {
    ASSERT_EQ(GetSettingFileName(code, path), 0);
    EXPECT_EQ(std::filesystem::path(path), settings / name);
  }
  EXPECT_EQ(GetSettingFileName(1024, path), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(DateiSaveSettings(1024, nullptr), QXM_ERR_BAD_PARAMETER);

  std::vector<uint8_t> rec = qxm::test::settingsRecord();
  ASSERT_EQ(DateiSaveSettings(0, reinterpret_cast<char *>(rec.data())), 0);
  EXPECT_TRUE(std::filesystem::exists(settings / "QX-Manager_V2.txt"));
  char *back = DateiLoadSettings(0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(back, back + rec.size()), rec);
  std::free(back);
  // The TCP interface's record.
  std::vector<uint8_t> tcp(54);
  for (size_t i = 0; i < 24; ++i)
    tcp[i] = static_cast<uint8_t>(i + 1);
  std::memcpy(&tcp[24], "192.168.0.10", 12);
  ASSERT_EQ(DateiSaveSettings(512, reinterpret_cast<char *>(tcp.data())), 0);
  back = DateiLoadSettings(512);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::vector<uint8_t>(back, back + tcp.size()), tcp);
  std::free(back);
  EXPECT_EQ(DateiLoadSettings(1), nullptr); // no file, no driver description
  EXPECT_EQ(busy, 0);
  EXPECT_TRUE(ui.failures().empty()); // a complete name shows no popup
}

// The settings and system records carry named values: each name word has a text, and the
// interface and time zone are written as their names and read back from them.
TEST_F(DateiHost, HostRecordsAreWrittenWithTheirNames) {
  ASSERT_GE(sprachChangeLanguage(qxm::core::kLangEnglish, QXM_STAGE_DIR), 0);
  std::uint16_t record[5] = {qxm::core::kLangEnglish, 1, 0, 134, 1}; // TCP, UTC
  ASSERT_EQ(DateiSaveSettings(0, reinterpret_cast<char *>(record)), 0);
  char path[QXM_FILE_NAME_BYTES];
  ASSERT_EQ(GetSettingFileName(0, path), 0);
  const std::string text = slurp(path);
  for (const char *name : {"\tTemperature_unit\tDate\r\n", "TCP/IP", "UTC"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  EXPECT_EQ(text.find("___"), std::string::npos) << text;
  char *back = DateiLoadSettings(0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::memcmp(back, record, sizeof record), 0);
  std::free(back);

  auto table = std::make_unique<SystemBusInfo>();
  table->count = 1;
  table->entries[0].DeviceID = 4;
  table->entries[0].BusAddr = 3;
  std::vector<char> system(kSystemRecordBytes);
  systemConfigToBuffer(table.get(), system.data());
  FileInfo fi = info(255, 0, 1, (dir / "anlage.txt").string());
  ASSERT_EQ(DateiWriteAnyFile(&fi, system.data()), 0);
  systemSetDeviceInfo();
  const std::string systemText = slurp(dir / "anlage.txt");
  for (const char *name : {"Number_of_devices", "Device_type", "Bus_address"})
    EXPECT_NE(systemText.find(name), std::string::npos) << name << "\n" << systemText;
  EXPECT_EQ(systemText.find("___"), std::string::npos) << systemText;
  sprachFree();
}

TEST_F(DateiHost, ImportsAnswerPerTypeCode) {
  EXPECT_EQ(ImportDateiGetDeviceInfo(0, 2, 1.34f), &Device2VELDRAInfo);
  EXPECT_EQ(ImportDateiGetDeviceInfo(255, 0, 1.34f), &systemDevInfo);
  // The interfaces' settings are described by the interface layer itself, one description.
  EXPECT_EQ(ImportDateiGetDeviceInfo(256, 2, 1.34f), InterfaceGetDeviceInfo(256));
  EXPECT_EQ(ImportDateiGetDeviceInfo(512, 2, 1.34f), InterfaceGetDeviceInfo(512));
  ASSERT_NE(InterfaceGetDeviceInfo(512), nullptr);
  EXPECT_EQ(ImportDateiGetDeviceInfo(4, 0, 1.34f), &driver.info);
  EXPECT_EQ(addrs, std::vector<int>{0x10005}); // the current device's full address
  for (int code : {6, 259, 768, 1024, 65284})
    EXPECT_EQ(ImportDateiGetDeviceInfo(code, 0, 1.34f), nullptr) << code;

  int n = -7;
  EXPECT_EQ(dateiImportGetParamInfo(1024, 0, &n, 1.34f), nullptr);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(dateiImportGetParamInfo(0, 2, &n, 1.34f), paramQxManagerList);
  EXPECT_EQ(n, 5);
  // The settings record's five names: language, interface, time zone, temperature unit, date.
  const int names[] = {1, 50, 616, 253, 45};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(paramQxManagerList[i].NameWord, names[i]) << i;
  int m = 0;
  EXPECT_EQ(dateiImportGetParamInfo(256, 2, &n, 1.34f), InterfaceGetParsInfo(256, 2, &m));
  EXPECT_EQ(n, 11);
  EXPECT_EQ(dateiImportGetParamInfo(512, 2, &n, 1.34f), InterfaceGetParsInfo(512, 2, &m));
  EXPECT_EQ(n, 9);

  int types = 0;
  EnumInfo *languages = dateiImportGetEnumTypes(0, 0, &types, &n);
  ASSERT_NE(languages, nullptr);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(types, 2);
  EXPECT_EQ(languages[7].Value, 25);
  EXPECT_EQ(languages[8].Value, 29);
  EXPECT_NE(dateiImportGetEnumTypes(0, 2, &types, &n), nullptr);
  EXPECT_EQ(n, 2);
  for (int code : {0, 4, 256, 512, 1024}) {
    const int e = code == 0 ? 3 : 0;
    EXPECT_EQ(dateiImportGetEnumTypes(code, e, &types, &n), nullptr) << code;
    EXPECT_EQ(n, 0);
  }
  // The host's own value texts use the same lists: language 25 is the word of Russian.
  const uint8_t russian[2] = {25, 0};
  const qxm::core::WordSource words = dateiHostWords();
  EXPECT_EQ(qxm::core::dateiGetBufferString(qxm::core::ParList(paramQxManagerList, 1), 0, russian,
                                            paramQxManagerList[0].TypeWord, true, words),
            qxm::core::GetCompatibleWord(words, 967, false));
  EXPECT_EQ(ImportDateiSetDeviceInfo(6, 0, 1, 1, 1.34f), 0);
  EXPECT_EQ(ImportDateiSetDeviceInfo(4, 0, 9, 1, 1.34f), 0);
  EXPECT_EQ(driverSets, 9);
}

TEST_F(DateiHost, DeviceFileThroughThePopup) {
  std::vector<uint8_t> buf = qxm::test::driverBuffer(2);
  const std::string chosen = (dir / "anlage.txt").string();
  FileInfo fi = info(4, 0, 2, " ");
  // The dialog is titled "File speichern" / "File lesen" whatever the language: here the words
  // of an English session are loaded.
  const std::filesystem::path words = std::filesystem::path(QXM_SOURCE_DIR) / "data";
  ASSERT_EQ(sprachInit(qxm::core::kLangEnglish, -1, 0, nullptr, words), 0);
  ui.clearLog();
  ui.script().answerFileSelect(chosen, 2);
  ASSERT_EQ(DateiWriteAnyFile(&fi, reinterpret_cast<char *>(buf.data())), 0);
  EXPECT_STREQ(fi.FileName, chosen.c_str());
  const auto titled = [&](const char *title) {
    for (const qxui::test::LogEntry &e : ui.takeLog())
      if (e.kind == qxui::test::LogEntry::Kind::Popup &&
          e.text.rfind(std::string("FileSelectPopup: ") + title + ":", 0) == 0)
        return true;
    return false;
  };
  EXPECT_TRUE(titled("File speichern"));
  EXPECT_EQ(driver.info.ParSets, 2);

  FileInfo in = info(4, 0, 2, " ");
  ui.script().answerFileSelect(chosen, 1);
  int err = 1;
  char *b = DateiLoadAnyFile(&in, &err);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(err, 0);
  EXPECT_TRUE(titled("File lesen"));
  sprachFree();
  EXPECT_EQ(std::vector<uint8_t>(b, b + buf.size()), buf);
  EXPECT_EQ(driverSets, 2);
  std::free(b);

  // Cancelled: nothing read or written.
  FileInfo c = info(4, 0, 2, " ");
  ui.script().cancelFileSelect();
  EXPECT_EQ(DateiWriteAnyFile(&c, reinterpret_cast<char *>(buf.data())), 1);
  ui.script().cancelFileSelect();
  EXPECT_EQ(DateiLoadAnyFile(&c, &err), nullptr);
  EXPECT_EQ(err, 1);
  // The popup fails: a read or write error.
  ui.script().answerFileSelect("", -1);
  EXPECT_EQ(DateiWriteAnyFile(&c, reinterpret_cast<char *>(buf.data())), QXM_ERR_FILE_WRITE);
  ui.script().answerFileSelect("", -1);
  EXPECT_EQ(DateiLoadAnyFile(&c, &err), nullptr);
  EXPECT_EQ(err, QXM_ERR_FILE_READ);
  EXPECT_EQ(busy, 0);
  EXPECT_TRUE(ui.failures().empty());
}

TEST_F(DateiHost, MissingPluginAndUnknownExtension) {
  std::vector<uint8_t> rec = qxm::test::settingsRecord();
  FileInfo xml = info(0, 2, 1, (dir / "s.xml").string());
  EXPECT_EQ(DateiWriteAnyFile(&xml, reinterpret_cast<char *>(rec.data())), QXM_ERR_PLUGIN_LOAD);
  EXPECT_NE(errSavedMessage().find("MarkTreiber.so"), std::string::npos); // the error names the plug-in
  FileInfo doc = info(0, 2, 1, (dir / "s.doc").string());
  EXPECT_EQ(DateiWriteAnyFile(&doc, reinterpret_cast<char *>(rec.data())), QXM_ERR_BAD_PARAMETER);
  // The error box names the cause, not only "invalid parameter values": the file and that
  // its extension is not one of the plug-ins'.
  EXPECT_NE(errSavedMessage().find("s.doc"), std::string::npos) << errSavedMessage();
  EXPECT_NE(errSavedMessage().find(".txt"), std::string::npos) << errSavedMessage();

  qxm::sys::setProgramFolderOverride(dir); // a program folder without plug-ins
  EXPECT_EQ(DateiGetMask(), 0);
  FileInfo txt = info(0, 2, 1, (dir / "s.txt").string());
  EXPECT_EQ(DateiWriteAnyFile(&txt, reinterpret_cast<char *>(rec.data())), QXM_ERR_PLUGIN_LOAD);
  int err = 0;
  EXPECT_EQ(DateiLoadAnyFile(&txt, &err), nullptr);
  EXPECT_EQ(err, QXM_ERR_PLUGIN_LOAD);
  EXPECT_EQ(DateiReadData(&txt, &err), nullptr); // nothing loaded
  EXPECT_EQ(err, -1);
  EXPECT_EQ(DateiWriteData(&txt, nullptr), -1);
  qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
  EXPECT_EQ(DateiGetMask(), 2);
  EXPECT_EQ(busy, 0);
  EXPECT_GT(busyCalls, 0);
}

// Under a hold (a system file's walk over its device files) the text plug-in is loaded once:
// the next file of its type is served by it even with the plug-in's file gone from the
// program folder; a file of another type loads that type's plug-in in its place; the plug-in
// is released when the last hold ends.
TEST_F(DateiHost, AHoldKeepsThePluginForTheNextFileOfItsTypeUntilTheLastHoldEnds) {
  std::vector<uint8_t> rec = qxm::test::settingsRecord();
  FileInfo txt = info(0, 2, 1, (dir / "s.txt").string());
  FileInfo xml = info(0, 2, 1, (dir / "s.xml").string());
  int err = 0;
  auto load = [&] {
    char *b = DateiLoadAnyFile(&txt, &err);
    const bool loaded = b != nullptr;
    std::free(b);
    return loaded;
  };
  {
    const DateiHold outer;
    ASSERT_EQ(DateiWriteAnyFile(&txt, reinterpret_cast<char *>(rec.data())), 0);
    qxm::sys::setProgramFolderOverride(dir); // a program folder without plug-ins
    {
      const DateiHold inner;
      EXPECT_TRUE(load());
    }
    EXPECT_TRUE(load()) << "the inner hold's end released the plug-in";
    EXPECT_EQ(DateiWriteAnyFile(&xml, reinterpret_cast<char *>(rec.data())), QXM_ERR_PLUGIN_LOAD);
    EXPECT_FALSE(load());
    EXPECT_EQ(err, QXM_ERR_PLUGIN_LOAD);
    qxm::sys::setProgramFolderOverride(QXM_STAGE_DIR);
    EXPECT_TRUE(load());
  }
  EXPECT_EQ(DateiReadData(&txt, &err), nullptr); // released with the last hold
  EXPECT_EQ(err, -1);
  EXPECT_EQ(busy, 0);
}

// The system record: written with its lists' counts at n, read into lists of 255.
TEST_F(DateiHost, SystemRecordThroughTheHostsDescription) {
  for (int i = 1; i < systemParSize; ++i)
    systemParInfo[i].TypeWord = (3 << 8) | QXM_PAR_BYTE;
  std::vector<uint8_t> rec = qxm::test::systemRecord(3);
  FileInfo fi = info(255, 0, 1, (dir / "halle.txt").string());
  ASSERT_EQ(DateiWriteAnyFile(&fi, reinterpret_cast<char *>(rec.data())), 0);
  ImportDateiSetDeviceInfo(255, 0, 1, 5, 1.34f); // what the system module does after writing
  EXPECT_EQ(systemParInfo[1].TypeWord, (255 << 8) | QXM_PAR_BYTE);
  int err = 0;
  char *b = DateiLoadAnyFile(&fi, &err);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b[0], 3);
  EXPECT_EQ(b[2 + 255], 41);
  EXPECT_EQ(b[2 + 3 * 255 + 2], 123);
  EXPECT_EQ(b[2 + 3], 0);
  std::free(b);
}

// Settings and system files written before words changed their texts (in German and in
// English, with the names of that time) load with the same values under today's words: names
// are read from the file's own lists, never matched against the current texts.
TEST_F(DateiHost, FilesWrittenUnderEarlierWordsLoadTheSame) {
  const std::filesystem::path settings = dir / "data" / "Brelvik AG" / "QX-Manager" / "Settings";
  const std::filesystem::path fixtures = std::filesystem::path(QXM_FIXTURES_DIR) / "files";
  for (const auto &[lang, suffix] :
       {std::pair{qxm::core::kLangGerman, "de"}, std::pair{qxm::core::kLangEnglish, "en"}}) {
    SCOPED_TRACE(suffix);
    ASSERT_GE(sprachChangeLanguage(lang, QXM_STAGE_DIR), 0);
    std::filesystem::create_directories(settings);
    std::filesystem::copy_file(fixtures / (std::string("settings_") + suffix + "_before_words.txt"),
                               settings / "QX-Manager_V2.txt", std::filesystem::copy_options::overwrite_existing);
    char *back = DateiLoadSettings(0);
    ASSERT_NE(back, nullptr);
    std::uint16_t record[5] = {};
    std::memcpy(record, back, sizeof record);
    std::free(back);
    // Russian, TCP/IP, local time, unit 134, date format 0.
    EXPECT_EQ(std::vector<std::uint16_t>(record, record + 5), (std::vector<std::uint16_t>{25, 1, 1, 134, 0}));

    ImportDateiSetDeviceInfo(255, 0, 1, 5, 1.34f); // the lists as the system module leaves them
    FileInfo fi = info(255, 0, 1, (fixtures / (std::string("system_") + suffix + "_before_words.txt")).string());
    int err = 0;
    char *system = DateiLoadAnyFile(&fi, &err);
    ASSERT_NE(system, nullptr) << err;
    EXPECT_EQ(system[0], 3);
    EXPECT_EQ(system[2], 1);
    EXPECT_EQ(system[2 + 255], 41);
    EXPECT_EQ(system[2 + 3 * 255 + 2], 123);
    std::free(system);
    sprachFree();
  }
}

// A save whose owner has no description keeps the file that was there.
TEST_F(DateiHost, FailedSaveKeepsTheOldFile) {
  std::vector<uint8_t> buf = qxm::test::driverBuffer(2);
  FileInfo fi = info(4, 0, 2, (dir / "keep.txt").string());
  ASSERT_EQ(DateiWriteAnyFile(&fi, reinterpret_cast<char *>(buf.data())), 0);
  const std::string old = slurp(fi.FileName);
  FileInfo other = fi;
  other.ParamType = 1; // a kind the driver does not describe
  EXPECT_EQ(DateiWriteAnyFile(&other, reinterpret_cast<char *>(buf.data())), QXM_ERR_NO_MEMORY);
  EXPECT_EQ(slurp(fi.FileName), old);
}
