// System files: the record, the device-file paths, saving and loading through the real
// ZeilenTreiber, and the trace copy.
#include "system_fixture.h"

#include "qxm/host/datei_records.h"
#include "qxm/host/err.h"

#include <qxm/sys/files.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Set in a child that is to be killed where a save has put its device folder into place but not
// yet its system file: the path that file is moved from.
std::string gKillAtMoveOf;
} // namespace

// Every rename of this program goes through here; the child named above dies at that one.
extern "C" int rename(const char *from, const char *to) noexcept {
  if (!gKillAtMoveOf.empty() && gKillAtMoveOf == from)
    ::kill(::getpid(), SIGKILL);
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

using namespace qxm::host;
using namespace qxm::test;
namespace testdriver = qxm::testdriver;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using Bytes = std::vector<unsigned char>;

std::string slurp(const fs::path &file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SystemRecord : public DriverHostTest {};

int listCount(int list) { return systemParInfo[list].TypeWord >> 8; }

// The example system: type 4 at 3, the master at 5 and a Kiv variant (259) behind it at 1.
const std::vector<DriverHostTest::Row> kExample = {{4, 3, 0}, {2, 5, 0}, {259, 1, 5}};
// The same with a variant that has parameter files (261, family 5).
const std::vector<DriverHostTest::Row> kSaved = {{4, 3, 0}, {2, 5, 0}, {261, 1, 5}};

TEST_F(SystemRecord, TableToRecord) {
  struct Case {
    const char *what;
    std::vector<DriverHostTest::Row> rows;
    Bytes record;
    int counts;
  };
  const Case cases[] = {
      {"example: low bytes, masters", kExample, {3, 0, 4, 2, 3, 3, 5, 1, 0, 0, 2, 0, 0, 5}, 3},
      {"address 200", {{4, 200, 0}}, {1, 0, 4, 200, 0, 0}, 1},
      {"empty: one 0 per list", {}, {0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case &c : cases) {
    table(c.rows);
    char buffer[kSystemRecordBytes];
    std::memset(buffer, 0x77, sizeof buffer);
    systemConfigToBuffer(&systemBusInfo, buffer);
    EXPECT_EQ(Bytes(buffer, buffer + c.record.size()), c.record) << c.what;
    for (int l = 1; l < systemParSize; ++l)
      EXPECT_EQ(listCount(l), c.counts) << c.what;
    EXPECT_EQ(systemSetDeviceInfo(), 0);
    for (int l = 1; l < systemParSize; ++l)
      EXPECT_EQ(listCount(l), 255) << c.what;
  }
  InitBusInfo(0);
}

// A record as the file plug-in returns it: lists at 2, 257, 512 and 767.
std::vector<char> readRecord(int n, const std::vector<std::vector<int>> &entries) {
  std::vector<char> b(1122, 0);
  const auto count = static_cast<std::uint16_t>(n);
  std::memcpy(b.data(), &count, 2);
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (int l = 0; l < 4; ++l)
      b[2 + 255 * l + i] = static_cast<char>(entries[i][static_cast<std::size_t>(l)]);
  return b;
}

TEST_F(SystemRecord, RecordToTable) {
  struct Case {
    const char *what;
    int n;
    std::vector<std::vector<int>> entries; // type, bus, master type, master address
    int result;
  };
  const std::vector<std::vector<int>> three = {{4, 3, 0, 0}, {2, 5, 0, 0}, {3, 200, 2, 5}};
  std::vector<std::vector<int>> many;
  for (int i = 0; i < 254; ++i)
    many.push_back({4, i + 1, 0, 0});
  const Case cases[] = {
      {"three devices", 3, three, 0},
      {"empty", 0, {}, 0},
      {"254 devices", 254, many, 0},
      {"255 devices", 255, std::vector<std::vector<int>>(255, {4, 9, 0, 0}), QXM_ERR_FILE_FORMAT},
      {"count 300", 300, three, QXM_ERR_FILE_FORMAT},
      {"short type list", 3, {{4, 3, 0, 0}, {2, 5, 0, 0}, {0, 200, 2, 5}}, QXM_ERR_FILE_FORMAT},
      {"short address list", 3, {{4, 3, 0, 0}, {2, 5, 0, 0}, {3, 0, 2, 5}}, QXM_ERR_FILE_FORMAT},
      {"short master-address list", 3, {{4, 3, 0, 0}, {2, 5, 0, 0}, {3, 200, 2, 0}}, QXM_ERR_FILE_FORMAT},
      // Lists "4,8," and "3,7," under a count of 4: the reader repeats the last value.
      {"last values repeated", 4, {{4, 3, 0, 0}, {8, 7, 0, 0}, {8, 7, 0, 0}, {8, 7, 0, 0}}, QXM_ERR_FILE_FORMAT},
      {"slave without its master", 2, {{4, 3, 0, 0}, {1, 1, 2, 5}}, QXM_ERR_FILE_FORMAT},
      {"slave behind a device that is no master", 2, {{4, 5, 0, 0}, {1, 1, 2, 5}}, QXM_ERR_FILE_FORMAT},
      {"two controllers at one address", 3, {{2, 5, 0, 0}, {1, 1, 2, 5}, {1, 1, 2, 5}}, QXM_ERR_FILE_FORMAT},
      {"the system's own type", 1, {{255, 3, 0, 0}}, QXM_ERR_FILE_FORMAT},
      {"one address on the bus and behind a master", 3, {{2, 5, 0, 0}, {1, 1, 2, 5}, {4, 1, 0, 0}}, 0},
      {"one controller address behind two masters", 4, {{2, 5, 0, 0}, {1, 1, 2, 5}, {2, 6, 0, 0}, {1, 1, 2, 6}}, 0},
      {"slave before its master", 2, {{1, 1, 2, 5}, {2, 5, 0, 0}}, 0},
  };
  for (const Case &c : cases) {
    table({{8, 8, 0}});
    const std::vector<char> record = readRecord(c.n, c.entries);
    EXPECT_EQ(systemBufferToConfig(&systemBusInfo, record.data()), c.result) << c.what;
    if (c.result < 0) {
      EXPECT_EQ(systemBusInfo.count, 1) << c.what << ": table untouched";
      continue;
    }
    ASSERT_EQ(systemBusInfo.count, c.n) << c.what;
    for (int i = 0; i < c.n; ++i) {
      const BusInfo &e = systemBusInfo.entries[i];
      const std::vector<int> &x = c.entries[static_cast<std::size_t>(i)];
      EXPECT_EQ(std::vector<int>({e.DeviceID, e.BusAddr, e.MasterID, e.MasterAddr}), x) << c.what << " " << i;
      EXPECT_EQ(e.Version, 1);
      EXPECT_EQ(e.Contact, 0);
      EXPECT_STREQ(e.Description, "");
    }
  }
  InitBusInfo(0);
}

TEST_F(SystemRecord, DeviceFilePaths) {
  const fs::path base = fs::temp_directory_path() / ("qxm-sysname-" + std::to_string(::getpid()));
  fs::remove_all(base);
  struct Case {
    std::string file;
    int index;
    std::string path; // relative to base; "" for an error
    std::string name;
  };
  const std::string longFolder(240, 'x');
  const Case cases[] = {
      {"halle.txt", 0, "halle/Device_000.txt", "Device_000.txt"},
      {"a.b/sys.txt", 7, "a.b/sys/Device_007.txt", "Device_007.txt"},
      {"halle.tar.txt", 12, "halle/Device_012.tar.txt", "Device_012.tar.txt"},
      {"noext", 3, "noext/Device_003", "Device_003"},
      {".hidden.txt", 0, ".hidden/Device_000.txt", "Device_000.txt"},
      {longFolder + ".txt", 0, "", ""},
  };
  for (const Case &c : cases) {
    FileInfo fi{};
    std::snprintf(fi.FileName, sizeof fi.FileName, "%s", (base / c.file).c_str());
    char path[QXM_FILE_NAME_BYTES] = "untouched";
    std::strcpy(systemSlaveFileName, "before");
    const int r = SetDeviceName(&fi, path, c.index);
    if (c.path.empty()) {
      EXPECT_EQ(r, QXM_ERR_FILE_WRITE) << c.file.size();
      EXPECT_STREQ(path, "untouched");
      continue;
    }
    ASSERT_EQ(r, 0) << c.file;
    EXPECT_EQ(fs::path(path), base / c.path) << c.file;
    EXPECT_STREQ(systemSlaveFileName, c.name.c_str());
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path())) << c.file;
  }
  // A folder that cannot be made (a file stands in its place).
  std::ofstream(base / "taken") << "x";
  FileInfo fi{};
  std::snprintf(fi.FileName, sizeof fi.FileName, "%s", (base / "taken.txt").c_str());
  char path[QXM_FILE_NAME_BYTES];
  EXPECT_EQ(SetDeviceName(&fi, path, 0), QXM_ERR_FILE_WRITE);
  fs::remove_all(base);
}

class SystemFiles : public SystemTest {
protected:
  testdriver::State *ostra = nullptr, *master = nullptr, *kiv = nullptr, *pavi = nullptr;
  void SetUp() override {
    SystemTest::SetUp();
    ostra = driverFor(4);
    master = driverFor(2);
    kiv = driverFor(3);
    pavi = driverFor(5);
  }
  std::string file(const std::string &name = "halle.txt") const { return (folder / name).string(); }
  fs::path deviceFile(int i) const {
    char name[32];
    std::snprintf(name, sizeof name, "Device_%03d.txt", i);
    return folder / "halle" / name;
  }
};

TEST_F(SystemFiles, SaveAndLoadTheExample) {
  table(kSaved);
  systemBusInfo.entries[0].BusAddr = 200;
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(fs::exists(deviceFile(i))) << i;
  EXPECT_FALSE(fs::exists(deviceFile(3)));
  EXPECT_EQ(listCount(1), 255);
  EXPECT_THAT(selected, ElementsAre(0, 1, 2));
  EXPECT_EQ(BusIndex, 2);

  InitBusInfo(0);
  ASSERT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 200, 0}, {2, 5, 0}, {5, 1, 5}})); // 259 comes back as 3
  EXPECT_EQ(systemBusInfo.entries[2].MasterID, 2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(systemBusInfo.entries[i].Version, 1);
    EXPECT_EQ(systemBusInfo.entries[i].Contact, 0);
  }
  EXPECT_EQ(rebuilds, 1);
  EXPECT_EQ(count(ostra, "deviceSetParsToPanel") + count(master, "deviceSetParsToPanel") +
                count(pavi, "deviceSetParsToPanel"),
            3);
  EXPECT_EQ(listCount(1), 255);
}

// A Kiv 61850 has no parameter set: its place gets an empty file, the devices after it are
// saved, and the system loads back, in a fresh table too, with it as a Kiv.
TEST_F(SystemFiles, AKiv61850IsSavedWithoutItsOwnFile) {
  table({{4, 3, 0}, {2, 5, 0}, {259, 1, 5}, {5, 1, 0}});
  fs::create_directories(deviceFile(2).parent_path());
  std::ofstream(deviceFile(2)) << "an earlier system's file";
  ASSERT_TRUE(fs::exists(deviceFile(2)));
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  for (int i : {0, 1, 3})
    EXPECT_TRUE(fs::exists(deviceFile(i))) << i;
  ASSERT_TRUE(fs::exists(deviceFile(2)));
  EXPECT_EQ(fs::file_size(deviceFile(2)), 0u);
  kiv->calls.clear();
  table({});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {3, 1, 5}, {5, 1, 0}}));
  EXPECT_EQ(count(pavi, "deviceSetParsToPanel"), 1);
  EXPECT_EQ(count(kiv, "deviceSetParsToPanel"), 0);
  // Any other device's missing file still stops the load.
  fs::remove(deviceFile(3));
  EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_MISSING);
}

// A system saved with no file at a Kiv 61850's place (as saves before the empty file left it)
// loads while the table held the device as a Kiv 61850 (it comes back as a Kiv); a fresh table
// knows only a Kiv, and the missing file stops the load.
TEST_F(SystemFiles, AKiv61850WithoutAFileLoadsWhileTheTableKnowsIt) {
  table({{4, 3, 0}, {2, 5, 0}, {259, 1, 5}, {5, 1, 0}});
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  ASSERT_TRUE(fs::remove(deviceFile(2)));
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(count(pavi, "deviceSetParsToPanel"), 1);
  table({});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_MISSING);
  EXPECT_STREQ(systemSlaveFileName, "Device_002.txt");
}

// A Kiv that has a parameter set needs its file like any other device: a missing one stops
// the load with the file's name, and the devices after it are not loaded.
TEST_F(SystemFiles, AKivWhoseFileIsMissingStopsTheLoad) {
  table({{4, 3, 0}, {3, 7, 0}, {5, 1, 0}});
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  ASSERT_TRUE(fs::remove(deviceFile(1)));
  kiv->calls.clear();
  pavi->calls.clear();
  table({});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_MISSING);
  EXPECT_STREQ(systemSlaveFileName, "Device_001.txt");
  EXPECT_EQ(count(kiv, "deviceSetParsToPanel"), 0);
  EXPECT_EQ(count(pavi, "deviceSetParsToPanel"), 0);
}

TEST_F(SystemFiles, LoadRebuildsOnlyForADifferentTable) {
  table(kSaved);
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  struct Case {
    const char *what;
    std::vector<Row> before;
    int rebuilds;
  };
  const Case cases[] = {
      {"same types and addresses", {{4, 3, 0}, {2, 5, 0}, {5, 1, 5}}, 0},
      // The file holds only the family: the table's Pavib at that place stays the Pavib.
      {"the same devices with a variant", kSaved, 0},
      {"another family at a place", {{4, 3, 0}, {2, 5, 0}, {3, 1, 5}}, 1},
      {"another address", {{4, 3, 0}, {2, 6, 0}, {3, 1, 6}}, 1},
      {"one device fewer", {{4, 3, 0}, {2, 5, 0}}, 1},
      {"empty", {}, 1},
  };
  for (const Case &c : cases) {
    table(c.before);
    rebuilds = 0;
    EXPECT_EQ(systemLoadParsFile(file().c_str()), 0) << c.what;
    EXPECT_EQ(rebuilds, c.rebuilds) << c.what;
    EXPECT_EQ(systemBusInfo.count, 3) << c.what;
  }
}

TEST_F(SystemFiles, EmptySystem) {
  table({});
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  EXPECT_FALSE(fs::exists(folder / "halle" / "Device_000.txt"));
  table({{4, 3, 0}});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(systemBusInfo.count, 0);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(SystemFiles, CancelledSelection) {
  table(kSaved);
  ui.script().cancelFileSelect();
  EXPECT_EQ(systemSaveParsFile(nullptr), 1);
  EXPECT_FALSE(fs::exists(folder / "halle"));
  EXPECT_TRUE(selected.empty());
  EXPECT_EQ(listCount(1), 255);

  ui.script().cancelFileSelect();
  EXPECT_EQ(systemLoadParsFile(nullptr), 1);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {261, 1, 5}}));
  EXPECT_EQ(rebuilds, 0);
}

TEST_F(SystemFiles, ChosenFileNameNamesTheFolder) {
  table(kSaved);
  ui.script().answerFileSelect(file("anlage.txt"));
  EXPECT_EQ(systemSaveParsFile(nullptr), 0);
  EXPECT_TRUE(fs::exists(folder / "anlage" / "Device_002.txt"));
}

TEST_F(SystemFiles, FirstFailingDeviceFileStopsTheWalk) {
  table(kSaved);
  master->hasDeviceInfo = false; // the master's driver cannot describe its set
  EXPECT_EQ(systemSaveParsFile(file().c_str()), QXM_ERR_SOFTWARE);
  // Nothing of a failed save is put into place.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(deviceFile(0)));
  for (const auto &e : fs::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find("halle"), std::string::npos) << e.path();

  master->hasDeviceInfo = true;
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  fs::remove(deviceFile(1));
  const int r = systemLoadParsFile(file().c_str());
  EXPECT_LT(r, 0);
  EXPECT_EQ(count(pavi, "deviceSetParsToPanel"), 0);
  EXPECT_THAT(errSavedMessage(), HasSubstr("Device_001.txt"));
  EXPECT_EQ(systemBusInfo.count, 3); // the new table stands
}

TEST_F(SystemFiles, RecordThatDoesNotFitIsRefused) {
  table(kSaved);
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  std::ifstream in(file(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  const std::string saved = text.str();
  // Edits of the saved record: {what, text, replacement}.
  const std::vector<std::vector<std::string>> edits = {
      {"count beyond the table", "\n\t3\t", "\n\t300\t"},
      {"a short address list", "BYTE(3)\tBYTE(3)\tBYTE(3)", "BYTE(3)\tBYTE(2)\tBYTE(3)"},
  };
  for (const auto &e : edits) {
    std::string s = saved;
    const std::size_t at = s.find(e[1]);
    ASSERT_NE(at, std::string::npos) << s;
    s.replace(at, e[1].size(), e[2]);
    std::ofstream(file(), std::ios::binary) << s;
    table({{4, 9, 0}});
    rebuilds = 0;
    EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_FORMAT) << e[0];
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 9, 0}})) << e[0];
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(listCount(1), 255);
  }
}

TEST_F(SystemFiles, NamesThatDoNotFit) {
  table(kSaved);
  const std::string tooLong = file(std::string(300, 'a') + ".txt");
  EXPECT_EQ(systemSaveParsFile(tooLong.c_str()), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(systemLoadParsFile(tooLong.c_str()), QXM_ERR_FILE_READ);
  // The system file fits, its device files would not: nothing is cut.
  const std::string stem(254 - folder.string().size() - 5, 'b');
  const std::string fits = file(stem + ".txt");
  ASSERT_EQ(fits.size(), 254u);
  EXPECT_EQ(systemSaveParsFile(fits.c_str()), QXM_ERR_FILE_WRITE);
  EXPECT_FALSE(fs::exists(fits)) << "nothing of a failed save is put into place";
  EXPECT_FALSE(fs::exists(folder / stem));
  std::ofstream(fits) << "a system file saved elsewhere";
  errorSaveMessage(" ");
  EXPECT_LT(systemLoadParsFile(fits.c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {261, 1, 5}}));
  EXPECT_EQ(errSavedMessage(), " ");
}

TEST_F(SystemFiles, CopyTrace) {
  table({{4, 3, 0}, {2, 5, 0}, {3, 1, 5}}, 2);
  EXPECT_EQ(systemCopyTrace(0), QXM_ERR_SOFTWARE); // no master
  master->deviceInfo.ParSets = 3;
  master->fillBytes = 2 * (3 + 2); // one word per set, two spare sets: the whole buffer
  kiv->copyBytes = 10;
  kiv->calls.clear();
  master->calls.clear();
  EXPECT_EQ(systemCopyTrace(-1), 0);
  EXPECT_EQ(kiv->deviceInfo.ParSets, 3);
  EXPECT_EQ(kiv->received, std::vector<unsigned char>(10, 0x5A));
  EXPECT_THAT(master->calls, ::testing::Contains(HasSubstr("deviceGetParsFromPanel(1,3,")));
  EXPECT_THAT(kiv->calls, ::testing::Contains(HasSubstr("deviceDispParPanel(1)")));
  EXPECT_THAT(kiv->calls, ::testing::Contains(HasSubstr("deviceSetParsToPanel(1,1,")));

  master->hasDeviceInfo = false;
  EXPECT_EQ(systemCopyTrace(2), QXM_ERR_SOFTWARE);
}

// A driver that describes no parameter list gets no buffer to fill: a set of 0 bytes is
// refused before the driver is called, for the trace and for a device file.
TEST_F(SystemFiles, NoParameterListNoBuffer) {
  table({{2, 5, 0}, {3, 1, 5}}, 1);
  master->parInfo.clear();
  master->fillBytes = 64; // what a careless driver would write
  master->calls.clear();
  EXPECT_EQ(systemCopyTrace(1), QXM_ERR_SOFTWARE);
  EXPECT_EQ(count(master, "deviceGetParsFromPanel"), 0);
  BusIndex = 0;
  EXPECT_EQ(DeviceSaveParsFile(2, 0, file("one.txt").c_str()), QXM_ERR_SOFTWARE);
  EXPECT_EQ(count(master, "deviceGetParsFromPanel"), 0);
  EXPECT_FALSE(fs::exists(file("one.txt")));
}

} // namespace
namespace {

// A system file whose lists are short or cut never loads as another table: either the saved
// table comes back or the load fails and the table in use stays. Cut anywhere in the values
// line, the master lists among them: a cut before them would otherwise read as the same
// devices without their master.
TEST_F(SystemFiles, ShortOrCutListsNeverLoadAsAnotherTable) {
  table({{4, 3, 0}, {3, 7, 0}, {2, 5, 0}, {5, 1, 5}});
  const std::vector<std::vector<int>> saved = rows();
  const std::vector<std::vector<int>> inUse = {{8, 9, 0}};
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  std::ifstream in(file(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t values = text.rfind("\r\n") + 2;
  ASSERT_EQ(text.substr(values), "\t4\t4,3,2,5,\t3,7,5,1,\t0,0,0,2,\t0,0,0,5,\t");
  const std::size_t masterTypes = text.find("\t0,0,0,2", values);
  const std::size_t masterAddrs = text.find("\t0,0,0,5", values);

  std::vector<std::pair<std::string, std::string>> variants = {
      {"count 4, lists 4,8 and 3,7", text.substr(0, values) + "\t4\t4,8,\t3,7,\t0,0,\t0,0,\t"},
      {"count 4, lists of one", text.substr(0, values) + "\t4\t4,\t3,\t0,\t0,\t"},
  };
  for (std::size_t cut = values + 2; cut < masterTypes; ++cut)
    variants.push_back({"cut in the type and address lists at " + std::to_string(cut), text.substr(0, cut)});
  for (std::size_t cut = masterTypes; cut <= masterAddrs; ++cut)
    variants.push_back({"cut before or in the master types at " + std::to_string(cut), text.substr(0, cut)});
  for (std::size_t cut = masterAddrs + 1; cut < text.size(); ++cut)
    variants.push_back({"cut in the master addresses at " + std::to_string(cut), text.substr(0, cut)});
  for (std::size_t cut = 1; cut <= values; ++cut) {
    if (text[cut - 1] == '\n') // the file ends right after a line break
      variants.push_back({"cut after a line break at " + std::to_string(cut), text.substr(0, cut)});
  }
  for (const auto &[what, content] : variants) {
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << content;
    table({{8, 9, 0}});
    if (systemLoadParsFile(file().c_str()) >= 0)
      EXPECT_EQ(rows(), saved) << what;
    else
      EXPECT_EQ(rows(), inUse) << what;
  }
}

// A save puts the whole set into place or nothing: a failing one leaves the set saved before
// byte for byte.
TEST_F(SystemFiles, AFailedSaveLeavesTheOldSetWhole) {
  table(kSaved);
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  const std::string system = slurp(file());
  std::vector<std::string> devices;
  for (int i = 0; i < 3; ++i)
    devices.push_back(slurp(deviceFile(i)));
  table({{4, 7, 0}, {2, 5, 0}, {261, 1, 5}});
  pavi->hasDeviceInfo = false; // the last device's file fails
  EXPECT_EQ(systemSaveParsFile(file().c_str()), QXM_ERR_SOFTWARE);
  EXPECT_EQ(slurp(file()), system);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(slurp(deviceFile(i)), devices[i]) << i;
  pavi->hasDeviceInfo = true;
  table({});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {5, 1, 5}}));
}

// What a crash between the two steps of a save leaves, the new device folder beside the old
// system file, is refused with a message that says so; the complete old or new set loads, and
// so do sets without the save's stamp (saved by earlier versions) or written over since by a
// program that writes none.
TEST_F(SystemFiles, AMixedSetIsRefused) {
  table(kSaved);
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  const std::string oldSystem = slurp(file());
  const auto oldTime = fs::last_write_time(file());
  table({{4, 7, 0}, {2, 5, 0}, {261, 1, 5}});
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  const std::string newSystem = slurp(file());
  ASSERT_NE(oldSystem, newSystem);
  // The old system file, as the crash left it.
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << oldSystem;
  fs::last_write_time(file(), oldTime);
  table({{4, 9, 0}});
  rebuilds = 0;
  errorSaveMessage(" ");
  EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_FORMAT);
  EXPECT_THAT(errSavedMessage(), HasSubstr("halle.txt"));
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 9, 0}})) << "the table stays";
  EXPECT_EQ(rebuilds, 0);
  EXPECT_EQ(listCount(1), 255);

  // The complete new set loads.
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << newSystem;
  ASSERT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 7, 0}, {2, 5, 0}, {5, 1, 5}}));
  // A system file written since by a program that writes no stamp.
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << oldSystem;
  fs::last_write_time(file(), fs::last_write_time(folder / "halle" / ".halle.txt.save") + std::chrono::seconds(5));
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  // A set without a stamp.
  fs::last_write_time(file(), oldTime);
  ASSERT_TRUE(fs::remove(folder / "halle" / ".halle.txt.save"));
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
  EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 3, 0}, {2, 5, 0}, {5, 1, 5}}));
}

// A save killed after its device folder took its place and before its system file did leaves the
// new set whole, its system file still in the device folder, beside the old system file (none at
// the system's first save). The next load finishes the move and loads the new set, also from a
// file the user picks; the user's folder comes back into the device folder. A stranded file
// that is not the one the stamp names, or a save of another process between the two steps, is
// refused as a mix.
TEST_F(SystemFiles, ALoadFinishesASaveKilledBetweenItsLastTwoSteps) {
  const std::vector<Row> newer = {{4, 7, 0}, {2, 5, 0}, {261, 1, 5}};
  const fs::path devices = folder / "halle", stranded = devices / "halle.txt";
  struct Case {
    const char *what;
    bool firstSave, picked;
  };
  for (const Case &c : {Case{"over an older set", false, false}, Case{"the first save", true, false},
                        Case{"a picked file", false, true}}) {
    fs::remove_all(devices);
    fs::remove(file());
    std::string oldSystem;
    if (!c.firstSave) {
      table(kSaved);
      ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
      oldSystem = slurp(file());
      fs::create_directories(devices / "photos");
      std::ofstream(devices / "photos" / "a.jpg") << "jpg";
    }
    table(newer);
    const pid_t saver = ::fork();
    if (saver == 0) {
      gKillAtMoveOf = stranded.string();
      systemSaveParsFile(file().c_str());
      std::_Exit(0);
    }
    ASSERT_GT(saver, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what;
    ASSERT_TRUE(fs::exists(stranded)) << c.what;
    EXPECT_EQ(slurp(file()), oldSystem) << c.what;
    const std::string newSystem = slurp(stranded);
    ASSERT_NE(newSystem, oldSystem);

    table({{4, 9, 0}});
    if (std::string(c.what) == "over an older set") {
      // A stranded file that is not the stamp's, and the move while another process's save holds
      // its folder: refused, nothing moved.
      std::ofstream(stranded, std::ios::app) << " ";
      EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_FORMAT);
      std::ofstream(stranded, std::ios::binary | std::ios::trunc) << newSystem;
      {
        const qxm::sys::WriterLock running(folder / (".halle.save-" + std::to_string(saver)));
        ASSERT_GE(running.fd(), 0);
        EXPECT_EQ(systemLoadParsFile(file().c_str()), QXM_ERR_FILE_FORMAT);
      }
      EXPECT_EQ(slurp(file()), oldSystem);
      EXPECT_TRUE(fs::exists(stranded));
      EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 9, 0}})) << "the table stays";
    }
    for (testdriver::State *d : {ostra, master, pavi})
      d->calls.clear();
    if (c.picked)
      ui.script().answerFileSelect(file());
    ASSERT_EQ(systemLoadParsFile(c.picked ? nullptr : file().c_str()), 0) << c.what;
    EXPECT_EQ(rows(), (std::vector<std::vector<int>>{{4, 7, 0}, {2, 5, 0}, {5, 1, 5}})) << c.what;
    EXPECT_EQ(count(ostra, "deviceSetParsToPanel") + count(master, "deviceSetParsToPanel") +
                  count(pavi, "deviceSetParsToPanel"),
              3)
        << c.what;
    EXPECT_EQ(slurp(file()), newSystem) << c.what;
    EXPECT_FALSE(fs::exists(stranded)) << c.what;
    if (!c.firstSave) {
      EXPECT_EQ(slurp(devices / "photos" / "a.jpg"), "jpg") << c.what;
    }
    std::vector<std::string> beside;
    for (const auto &e : fs::directory_iterator(folder))
      if (e.path().filename().string().find("halle") != std::string::npos)
        beside.push_back(e.path().filename().string());
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"halle", "halle.txt"})) << c.what;
  }
}

// The device folder is replaced whole, but what is not the save's own stays in it: another
// system file's device files, the user's files and folders; and what killed saves left beside
// it goes.
TEST_F(SystemFiles, ASaveKeepsWhatIsNotItsOwnAndRemovesWhatKilledSavesLeft) {
  table(kSaved);
  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  const fs::path devices = folder / "halle";
  std::ofstream(devices / "Device_000.xml") << "another system file's device";
  std::ofstream(devices / "notes.txt") << "the user's";
  fs::create_directories(devices / "photos");
  std::ofstream(devices / "photos" / "a.jpg") << "jpg";
  std::ofstream(devices / "Device_007.txt") << "a device the system no longer has";
  // A killed save's folder (its process has ended), holding a folder of the user's that it had
  // not moved back yet.
  const pid_t ended = ::fork();
  if (ended == 0)
    std::_Exit(0);
  ::waitpid(ended, nullptr, 0);
  const fs::path killed = folder / (".halle.save-" + std::to_string(ended));
  fs::create_directories(killed / "manuals");
  std::ofstream(killed / "Device_000.txt") << "half a save";
  std::ofstream(killed / "manuals" / "m.pdf") << "pdf";

  ASSERT_EQ(systemSaveParsFile(file().c_str()), 0);
  EXPECT_EQ(slurp(devices / "Device_000.xml"), "another system file's device");
  EXPECT_EQ(slurp(devices / "notes.txt"), "the user's");
  EXPECT_EQ(slurp(devices / "photos" / "a.jpg"), "jpg");
  EXPECT_EQ(slurp(devices / "manuals" / "m.pdf"), "pdf");
  EXPECT_FALSE(fs::exists(devices / "Device_007.txt"));
  EXPECT_FALSE(fs::exists(killed));
  std::vector<std::string> beside;
  for (const auto &e : fs::directory_iterator(folder))
    if (e.path().filename().string().find("halle") != std::string::npos)
      beside.push_back(e.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"halle", "halle.txt"}));
  table({});
  EXPECT_EQ(systemLoadParsFile(file().c_str()), 0);
}

} // namespace
