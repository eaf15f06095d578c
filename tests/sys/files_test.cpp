#include "qxm/sys/files.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qxm::sys;
using qxm::sys::test::readFile;
using qxm::sys::test::TempDir;
using qxm::sys::test::writeFile;

namespace {

// The names in a folder other than `keep`: leftovers of a failed replace.
std::vector<std::string> othersIn(const fs::path &folder, const std::string &keep) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(folder))
    if (e.path().filename() != keep)
      names.push_back(e.path().filename().string());
  return names;
}

// The pid of a process that has ended (and been waited for): it names no process.
pid_t endedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0)
    std::_Exit(0);
  if (pid > 0)
    ::waitpid(pid, nullptr, 0);
  return pid;
}

} // namespace

TEST(FileState, ExistsAbsentAndFolder) {
  TempDir tmp;
  writeFile(tmp / "a.txt", "x");
  EXPECT_EQ(fileState(tmp / "a.txt"), FileState::Exists);
  EXPECT_EQ(fileState(tmp / "b.txt"), FileState::Absent);
  EXPECT_EQ(fileState(tmp / "a.txt" / "c"), FileState::Absent);
  EXPECT_EQ(fileState(tmp.path()), FileState::Absent) << "a folder is not a file";
}

TEST(FileStateDeathTest, ReportsTooManyOpenFiles) {
  TempDir tmp;
  writeFile(tmp / "a.txt", "x");
  // In a child process: use up every descriptor, then ask.
  const auto askWithoutDescriptors = [&] {
    const rlimit few{32, 32};
    ::setrlimit(RLIMIT_NOFILE, &few);
    while (::open("/dev/null", O_RDONLY) >= 0) {
    }
    std::_Exit(fileState(tmp / "a.txt") == FileState::TooManyOpenFiles ? 0 : 1);
  };
  EXPECT_EXIT(askWithoutDescriptors(), testing::ExitedWithCode(0), "");
}

TEST(ReplaceFile, CreatesAndReplacesKeepingThePermissions) {
  TempDir tmp;
  const fs::path file = tmp / "settings.dat";
  ASSERT_TRUE(replaceFile(file, "first"));
  EXPECT_EQ(readFile(file), "first");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(replaceFile(file, std::string("sec\0ond", 7)));
  EXPECT_EQ(readFile(file), std::string("sec\0ond", 7));
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_TRUE(othersIn(tmp.path(), "settings.dat").empty());
}

TEST(ReplaceFile, OwnerOnlyFilesAreNeverReadableByOthers) {
  TempDir tmp;
  const fs::path file = tmp / "secret.txt";
  ASSERT_TRUE(replaceFile(file, "old"));
  ::chmod(file.c_str(), 0644); // a wider file is narrowed, not kept
  ASSERT_TRUE(replaceFile(file, "Password=x", FileAccess::OwnerOnly));
  EXPECT_EQ(readFile(file), "Password=x");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_TRUE(othersIn(tmp.path(), "secret.txt").empty());
}

TEST(ReplaceFile, FailedWriterKeepsTheOldFileAndLeavesNothingBehind) {
  TempDir tmp;
  const fs::path file = tmp / "settings.dat";
  writeFile(file, "old contents");

  const Status refused = replaceFile(file, [](std::FILE *f) {
    std::fputs("half of the new", f);
    return false;
  });
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.error().find(file.string()), std::string::npos) << refused.error();

  EXPECT_THROW(replaceFile(file,
                           [](std::FILE *f) -> bool {
                             std::fputs("half", f);
                             throw std::runtime_error("writer failed");
                           }),
               std::runtime_error);

  EXPECT_EQ(readFile(file), "old contents");
  EXPECT_TRUE(othersIn(tmp.path(), "settings.dat").empty());
}

// A write the system refuses (here: beyond the file-size limit) must not touch the old file.
TEST(ReplaceFileDeathTest, WriteErrorKeepsTheOldFile) {
  TempDir tmp;
  const fs::path file = tmp / "settings.dat";
  writeFile(file, "old contents");
  // In a child process with a file-size limit below the new contents.
  const auto replaceBeyondTheLimit = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &small);
    const Status s = replaceFile(file, std::string(100000, 'n'));
    std::_Exit(!s && s.errnum() == EFBIG ? 0 : 1);
  };
  EXPECT_EXIT(replaceBeyondTheLimit(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile(file), "old contents");
  EXPECT_TRUE(othersIn(tmp.path(), "settings.dat").empty());
}

TEST(ReplaceFile, MissingFolderIsReported) {
  TempDir tmp;
  const Status s = replaceFile(tmp / "no" / "such.dat", "x");
  EXPECT_FALSE(s);
  EXPECT_EQ(s.errnum(), ENOENT);
  EXPECT_NE(s.error().find("such.dat"), std::string::npos) << s.error();
}

// A save that was killed leaves its temporary file beside the file it was replacing; the next
// save of that file removes it. Nothing else goes: not another file's leftovers, not a save
// still running (in this process or another), and no other program's files, whatever they are
// named, since the folder may be any of the user's.
TEST(ReplaceFile, TheNextSaveRemovesWhatKilledSavesOfThatFileLeft) {
  TempDir tmp;
  const pid_t ended = endedProcess();
  ASSERT_GT(ended, 0);
  const std::string dead = std::to_string(ended), alive = std::to_string(::getppid());
  const std::vector<std::string> left = {
      ".settings.dat." + dead + "-123456.tmp", // a killed save of this file
      ".settings.dat.987654321.tmp",           // the earlier naming, long ago
  };
  const std::vector<std::string> kept = {
      ".other.txt." + dead + "-7.tmp",        // a killed save of another file
      ".settings.dat.old." + dead + "-7.tmp", // of "settings.dat.old"
      ".settings." + dead + "-7.tmp",         // of "settings"
      ".report.odt.12345.tmp",                // other programs' names
      ".editor.swp.1.tmp",                    //
      ".notes.txt.99999-1.tmp",               //
      ".settings.dat." + alive + "-55.tmp",   // its writer still runs
      ".settings.dat.123.tmp",                // the earlier naming, written just now
      ".settings.dat.swp",                    //
      ".x.tmp",                               //
      "settings.dat." + dead + "-1.tmp",      //
      ".settings.dat." + dead + "-1x.tmp",    //
      ".settings.dat." + dead + "-1.tmp.bak", //
      ".settings.dat.12345678901-1.tmp",      // no pid
  };
  for (const std::string &name : left)
    writeFile(tmp / name, "left by a killed save");
  for (const std::string &name : kept)
    writeFile(tmp / name, "not ours to remove");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const std::string &name : {left[1], std::string(".report.odt.12345.tmp"), std::string(".editor.swp.1.tmp")})
    fs::last_write_time(tmp / name, longAgo);
  fs::create_directories(tmp / (".settings.dat." + dead + "-2.tmp")); // a folder is never a file of ours
  // A save of this process still runs in the same folder while the next save of its file runs:
  // the next save removes neither its temporary file nor what it holds.
  std::string running;
  Status inner;
  const Status outer = replaceFile(tmp / "settings.dat", [&](std::FILE *f) {
    for (const auto &e : fs::directory_iterator(tmp.path()))
      if (e.path().filename().string().starts_with(".settings.dat." + std::to_string(::getpid()) + "-"))
        running = e.path().filename().string();
    inner = replaceFile(tmp / "settings.dat", "new");
    std::vector<std::string> expected = kept;
    expected.push_back(".settings.dat." + dead + "-2.tmp");
    expected.push_back("settings.dat");
    expected.push_back(running);
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(tmp.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    return std::fputs("outer", f) >= 0;
  });
  ASSERT_FALSE(running.empty());
  ASSERT_TRUE(inner);
  ASSERT_TRUE(outer);
  EXPECT_EQ(readFile(tmp / "settings.dat"), "outer");
}

// A writer whose pid tells nothing here (one in another pid namespace of this machine, whose
// pid here may name no process) is not taken for dead while it runs: it holds its temporary
// file's lock while it writes.
TEST(ReplaceFile, AWriterWhosePidTellsNothingHereKeepsItsFileUntilItEnds) {
  TempDir tmp;
  const pid_t ended = endedProcess();
  ASSERT_GT(ended, 0);
  const std::string seen = ".settings.dat." + std::to_string(ended) + "-1.tmp";
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    char c = 0;
    const auto wait = [&] { return ::write(ready[1], "r", 1) == 1 && ::read(go[0], &c, 1) >= 0; };
    (void)replaceFile(tmp / "settings.dat", [&](std::FILE *) { return wait(); });
    std::_Exit(0);
  }
  ASSERT_GT(writer, 0);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  std::string temp;
  for (const auto &e : fs::directory_iterator(tmp.path()))
    if (e.path().filename().string().starts_with(".settings.dat." + std::to_string(writer) + "-"))
      temp = e.path().filename().string();
  ASSERT_FALSE(temp.empty());
  // Its name as a writer of another pid namespace would give it: a pid that runs nothing here.
  fs::rename(tmp / temp, tmp / seen);
  ASSERT_TRUE(replaceFile(tmp / "settings.dat", "mine"));
  EXPECT_TRUE(fs::exists(tmp / seen)) << "its writer still runs";
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  ::waitpid(writer, nullptr, 0);
  for (int fd : {ready[0], ready[1], go[0], go[1]})
    ::close(fd);
  ASSERT_TRUE(replaceFile(tmp / "settings.dat", "mine again"));
  EXPECT_FALSE(fs::exists(tmp / seen)) << "its writer has ended";
  EXPECT_EQ(readFile(tmp / "settings.dat"), "mine again");
}
