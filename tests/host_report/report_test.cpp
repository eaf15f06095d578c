#include "qxm/testutil.h"
#include "qxm/host/imports.h"
#include "qxm/host/report.h"

#include "qxm/sys/version.h"

#include <qxm/abi/device.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace qxm::host;
namespace fs = std::filesystem;

namespace {

using qxm::test::readLines;

class ReportLog : public ::testing::Test {
protected:
  fs::path dir;
  ReportEnvironment saved;

  void SetUp() override {
    char pattern[] = "/tmp/qxm-report-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    saved = reportEnvironment();
    ReportEnvironment &env = reportEnvironment();
    env.folder = [this] { return dir; };
    env.dateText = [] { return std::string("12-17-2026"); };
    env.timeText = [] { return std::string("18:30:05"); };
    env.languageName = [] { return std::string("German"); };
  }
  void TearDown() override {
    // Back to the start mode without opening a log anywhere else.
    reportEnvironment().folder = [] { return fs::path(); };
    reportInit(kReportModeStart);
    reportEnvironment() = saved;
    fs::remove_all(dir);
  }
  fs::path log(int mode) const {
    char name[32];
    std::snprintf(name, sizeof name, "DebugReport%02d.Log", mode);
    return dir / name;
  }
  // The lines after the header or opening line of a fresh file.
  std::vector<std::string> body(int mode) const {
    auto lines = readLines(log(mode));
    const size_t header = mode == 0 ? 0 : 16;
    return lines.size() > header ? std::vector<std::string>(lines.begin() + header, lines.end())
                                 : std::vector<std::string>();
  }
};

TEST_F(ReportLog, ModesGateTheEntries) {
  const unsigned char bytes[] = {0x01, 0xAB};
  const std::vector<std::vector<std::string>> expected = {
      {},
      {"Time: 18:30:05   Error  -5  : failed", "message", "Error -3: error text"},
      {"Time: 18:30:05   Error  -5  : failed", "Time: 18:30:05   Status 7  : status", "plain", "plain with data",
       "message", "Error -3: error text"},
      {"Time: 18:30:05   Error  -5  : failed", "Time: 18:30:05   Status 7  : status", "plain", "plain with data",
       "Data :01 AB ", "message", "step...", "Error -3: error text"},
  };
  for (int mode = 0; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    const int fd = reportInit(mode);
    EXPECT_EQ(fd == 0, mode == 0);
    EXPECT_EQ(reportMode(), mode);
    reportMessage(-5, "failed", nullptr, 0);
    reportMessage(7, "status", nullptr, 0);
    reportMessage(0, "plain", nullptr, 0);
    reportMessage(0, "plain with data", bytes, 2);
    reportMessageString("message");
    reportMessage3String("step...");
    reportErrorString(-3, "error text");
    reportClose();
    EXPECT_EQ(body(mode), expected[mode]);
  }
  EXPECT_FALSE(fs::exists(log(0)));
}

// A driver's action messages reach the log in the modes that write plain lines, and only there.
TEST_F(ReportLog, DriverActionsAreLoggedInTheirModes) {
  for (int mode = 0; mode <= 3; ++mode) {
    SCOPED_TRACE(mode);
    reportInit(mode);
    DeviceImportErrorMessage(QXM_ACTION_MEMORY, 5, 0x0102, 0);
    DeviceImportErrorMessage(QXM_ACTION_DONE, 5, 0x0102, 0);
    DeviceImportErrorMessage(42, 5, 0x0102, 0);
    reportClose();
    const std::vector<std::string> lines = body(mode);
    std::vector<std::string> actions;
    for (const std::string &l : lines)
      if (l.find("0102 :") != std::string::npos || l.find("Aktion :") != std::string::npos)
        actions.push_back(l);
    const std::vector<std::string> logged = {"0102 : Memory Reservierung", "0102 : Aktion beendet", "Aktion : 42"};
    EXPECT_EQ(actions, mode >= 2 ? logged : std::vector<std::string>()) << ::testing::PrintToString(lines);
  }
}

TEST_F(ReportLog, DataLineIsCappedAtOneThousandBytes) {
  reportInit(3);
  std::vector<unsigned char> block(1500);
  for (size_t i = 0; i < block.size(); ++i)
    block[i] = static_cast<unsigned char>(i);
  reportMessage(0, "big", block.data(), static_cast<int>(block.size()));
  reportMessage(0, "none", block.data(), -4);
  reportClose();
  const auto lines = body(3);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].size(), 6u + 3 * 1000);
  EXPECT_EQ(lines[1].substr(0, 15), "Data :00 01 02 ");
  EXPECT_EQ(lines[1].substr(lines[1].size() - 3), "E7 "); // byte 999
  EXPECT_EQ(lines[3], "Data :");
}

TEST_F(ReportLog, CallerTextsAreWrittenVerbatim) {
  reportInit(3);
  const char *tricky = "100% %s %n %d done";
  reportMessage(-1, tricky, nullptr, 0);
  reportMessage(0, tricky, nullptr, 0);
  reportMessageString(tricky);
  reportMessage3String(tricky);
  reportErrorString(2, tricky);
  reportMessageString(nullptr);
  reportClose();
  EXPECT_EQ(body(3), (std::vector<std::string>{std::string("Time: 18:30:05   Error  -1  : ") + tricky, tricky, tricky,
                                               tricky, std::string("Error 2: ") + tricky, ""}));
}

TEST_F(ReportLog, HeaderOnNewFileOrModeThreeElseOpeningLine) {
  for (int mode : {1, 2, 3}) {
    SCOPED_TRACE(mode);
    reportInit(mode);
    reportClose();
    reportInit(mode);
    reportClose();
    const auto lines = readLines(log(mode));
    ASSERT_GE(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Automatic generated File");
    EXPECT_EQ(lines[1], " ");
    char version[64];
    std::snprintf(version, sizeof version, "Software: QX-Manager Version 1.34.%04d", qxm::sys::revisionNumber());
    EXPECT_EQ(lines[2], version);
    EXPECT_EQ(lines[3], "Date: 12-17-2026");
    EXPECT_EQ(lines[4], "Time: 18:30:05");
    EXPECT_NE(lines[5].find("  Version "), std::string::npos);
    EXPECT_EQ(lines[6].rfind("Computer: ", 0), 0u);
    EXPECT_EQ(lines[7], "Memory Information: ");
    EXPECT_EQ(lines[15], "Windows language : German");
    if (mode == 3) {
      ASSERT_EQ(lines.size(), 32u);
      EXPECT_EQ(lines[16], "Automatic generated File");
    } else {
      ASSERT_EQ(lines.size(), 17u);
      EXPECT_EQ(lines[16], "program started: Date: 12-17-2026");
    }
  }
}

TEST_F(ReportLog, MemoryFiguresAreSixtyFourBit) {
  reportInit(3);
  reportClose();
  const auto lines = readLines(log(3));
  ASSERT_GE(lines.size(), 15u);
  const std::string total = lines[9];
  EXPECT_EQ(total.rfind("   total physical system memory   : ", 0), 0u) << total;
  const unsigned long long bytes = std::strtoull(total.c_str() + 36, nullptr, 10);
  EXPECT_GT(bytes, 0ull);
  EXPECT_EQ(total.substr(total.size() - 8), " bytes  ");
}

TEST_F(ReportLog, ChangeModeKeepsTheOpenFileBetweenNonZeroModes) {
  reportInit(3);
  EXPECT_EQ(reportChangeMode(1), 0);
  EXPECT_EQ(reportMode(), 1);
  EXPECT_EQ(reportPath(), log(3));
  reportMessage(5, "hidden at mode 1", nullptr, 0);
  reportMessage(-5, "shown", nullptr, 0);
  EXPECT_EQ(reportChangeMode(0), 0);
  EXPECT_EQ(reportPath(), fs::path());
  reportMessageString("nothing at mode 0");
  EXPECT_EQ(reportChangeMode(2), 0);
  EXPECT_EQ(reportPath(), log(2));
  EXPECT_EQ(reportChangeMode(7), -1);
  EXPECT_EQ(reportMode(), 2);
  reportClose();
  EXPECT_EQ(body(3), (std::vector<std::string>{"Time: 18:30:05   Error  -5  : shown"}));
  EXPECT_TRUE(body(2).empty());
}

TEST_F(ReportLog, PasswordRegistersNeverReachTheLog) {
  reportInit(3);
  // The whole security block of an Ostra device: 33 registers from register 2020.
  std::vector<unsigned char> block(66, 0x41);
  const std::string masked = "Data :41 41 41 41 41 41 " + [] {
    std::string s;
    for (int i = 0; i < 60; ++i)
      s += "** ";
    return s;
  }();
  reportRegisterData(0, "read", 4, 0, 2019, block.data(), 66);
  reportRegisterData(0, "variant", 0xFF04, 0, 2019, block.data(), 66);
  // The user password alone, in a Sorn device.
  reportRegisterData(0, "sorn", 8, 0, 4422, block.data(), 20);
  // Not secret: coils, another family, the registers next to the block.
  reportRegisterData(0, "coils", 4, 5, 2022, block.data(), 2);
  reportRegisterData(0, "kiv", 3, 0, 2022, block.data(), 2);
  reportRegisterData(0, "after", 4, 0, 2052, block.data(), 2);
  reportRegisterData(0, "before", 4, 0, 2021, block.data(), 4);
  reportClose();
  const auto lines = body(3);
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1], masked);
  EXPECT_EQ(lines[3], masked);
  std::string sorn = "Data :";
  for (int i = 0; i < 20; ++i)
    sorn += "** ";
  EXPECT_EQ(lines[5], sorn);
  EXPECT_EQ(lines[7], "Data :41 41 ");
  EXPECT_EQ(lines[9], "Data :41 41 ");
  EXPECT_EQ(lines[11], "Data :41 41 ");
  EXPECT_EQ(lines[13], "Data :41 41 ** ** ");
}

// A Kiv device's information read (registers 2000-2118) and its security block write
// (2020-2093): the administrator password and the users' names and passwords (2024-2093) are
// masked, the security and rights words and everything around them are shown.
TEST_F(ReportLog, KivAccessTextsNeverReachTheLog) {
  reportInit(3);
  std::vector<unsigned char> info(238, 0x41);
  reportRegisterData(0, "read", 3, 0, 1999, info.data(), 238);
  reportRegisterData(0, "write", 3, 0, 2019, info.data(), 148);
  reportClose();
  const auto bytes = [](int shown, int masked, int after) {
    std::string s = "Data :";
    for (int i = 0; i < shown; ++i)
      s += "41 ";
    for (int i = 0; i < masked; ++i)
      s += "** ";
    for (int i = 0; i < after; ++i)
      s += "41 ";
    return s;
  };
  const auto lines = body(3);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], bytes(48, 140, 50));
  EXPECT_EQ(lines[3], bytes(8, 140, 0));
}

TEST_F(ReportLog, FullLogMovesToOneOldFile) {
  reportEnvironment().rotateBytes = 4096;
  reportInit(3);
  const std::string line(100, 'x');
  for (int i = 0; i < 200; ++i)
    reportMessageString(line.c_str());
  reportClose();
  EXPECT_LE(fs::file_size(log(3)), 4096u);
  fs::path old = log(3);
  old += ".old";
  ASSERT_TRUE(fs::exists(old));
  EXPECT_LE(fs::file_size(old), 4096u);
  EXPECT_GT(fs::file_size(old), 3000u);
  // The new file starts with the header; nothing else lies in the folder.
  EXPECT_EQ(readLines(log(3)).front(), "Automatic generated File");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(ReportLog, NoDataFolderMeansNoLog) {
  reportEnvironment().folder = [] { return fs::path(); };
  EXPECT_EQ(reportInit(3), -1);
  reportMessage(-1, "lost", "ab", 2);
  reportMessage3String("lost");
  EXPECT_EQ(reportPath(), fs::path());
}

// Without an open log (no folder, or closed) the entries of every transaction make no line at
// all: not even the time is asked for. With the log open again they are written as before.
TEST_F(ReportLog, WithoutAnOpenLogNoEntryIsFormatted) {
  int asked = 0;
  reportEnvironment().timeText = [&asked] {
    ++asked;
    return std::string("18:30:05");
  };
  const unsigned char bytes[] = {0x01, 0xAB};
  const auto entries = [&] {
    reportMessage(-1, "read", bytes, 2);
    reportRegisterData(1, "read", 0x04, 3, 2000, bytes, 2);
  };
  const fs::path folder = dir;
  reportEnvironment().folder = [] { return fs::path(); };
  ASSERT_EQ(reportInit(3), -1);
  EXPECT_FALSE(reportLogOpen());
  entries();
  EXPECT_EQ(asked, 0);
  reportEnvironment().folder = [folder] { return folder; };
  ASSERT_GE(reportInit(3), 0);
  reportClose();
  asked = 0; // the header of the new file asked
  entries();
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(reportLogOpen());
  ASSERT_GE(reportInit(3), 0);
  EXPECT_TRUE(reportLogOpen());
  asked = 0;
  entries();
  reportClose();
  EXPECT_EQ(asked, 2);
  const auto lines = readLines(log(3));
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"Time: 18:30:05   Error  -1  : read", "Data :01 AB ",
                                      "Time: 18:30:05   Status 1  : read", "Data :01 AB "}));
}

} // namespace
