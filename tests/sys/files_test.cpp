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

// A batch puts nothing into place before its commit, then every file whole with the
// permissions the old one had; a batch dropped without commit leaves the old files and no
// temporary one.
TEST(FileBatch, NothingInPlaceBeforeTheCommitAndEveryFileAfterIt) {
  TempDir tmp;
  fs::create_directories(tmp / "sub");
  writeFile(tmp / "a.txt", "old a");
  ::chmod((tmp / "a.txt").c_str(), 0640);
  {
    FileBatch batch;
    ASSERT_TRUE(batch.stage(tmp / "a.txt", "new a"));
    ASSERT_TRUE(batch.stage(tmp / "sub" / "b.txt", "new b"));
    ASSERT_TRUE(batch.stage(tmp / "a.txt", "newer a")); // the later stage of a path wins
    EXPECT_EQ(batch.size(), 2u);
    EXPECT_EQ(readFile(tmp / "a.txt"), "old a");
    EXPECT_FALSE(fs::exists(tmp / "sub" / "b.txt"));
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(batch.size(), 0u);
  }
  EXPECT_EQ(readFile(tmp / "a.txt"), "newer a");
  EXPECT_EQ(readFile(tmp / "sub" / "b.txt"), "new b");
  struct stat st {};
  ASSERT_EQ(::stat((tmp / "a.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_TRUE(othersIn(tmp.path(), "a.txt") == std::vector<std::string>{"sub"});
  EXPECT_TRUE(othersIn(tmp / "sub", "b.txt").empty());
  {
    FileBatch dropped;
    ASSERT_TRUE(dropped.stage(tmp / "a.txt", "never"));
  }
  EXPECT_EQ(readFile(tmp / "a.txt"), "newer a");
  EXPECT_TRUE(othersIn(tmp.path(), "a.txt") == std::vector<std::string>{"sub"});
}

// A file that cannot be put into place stops the commit there: it and the files after it keep
// their old contents, the ones before it are new, and no temporary file is left.
TEST(FileBatch, AFailedRenameStopsTheCommitThere) {
  TempDir tmp;
  writeFile(tmp / "a.txt", "old a");
  writeFile(tmp / "c.txt", "old c");
  FileBatch batch;
  ASSERT_TRUE(batch.stage(tmp / "a.txt", "new a"));
  fs::create_directories(tmp / "b.txt" / "inside"); // a folder with contents cannot be replaced
  ASSERT_TRUE(batch.stage(tmp / "b.txt", "new b"));
  ASSERT_TRUE(batch.stage(tmp / "c.txt", "new c"));
  const Status s = batch.commit();
  EXPECT_FALSE(s);
  EXPECT_NE(s.error().find("b.txt"), std::string::npos) << s.error();
  EXPECT_EQ(readFile(tmp / "a.txt"), "new a");
  EXPECT_EQ(readFile(tmp / "c.txt"), "old c");
  for (const auto &e : fs::directory_iterator(tmp.path()))
    EXPECT_EQ(e.path().extension(), ".txt") << e.path();
}

// A save that was killed leaves its temporary file beside the file it was replacing; the next
// save in that folder removes it, and only files of this program's own naming whose writer has
// ended: a save still running (in this process or another) and other programs' files stay.
TEST(ReplaceFile, TheNextSaveRemovesWhatKilledSavesLeft) {
  TempDir tmp;
  const pid_t ended = ::fork();
  if (ended == 0)
    std::_Exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended), alive = std::to_string(::getppid());
  const std::vector<std::string> left = {
      ".settings.dat." + dead + "-123456.tmp", // a killed save of this program
      ".other.txt." + dead + "-7.tmp",         // of another file in the folder
      ".settings.dat.987654321.tmp",           // the earlier naming, long ago
  };
  const std::vector<std::string> kept = {
      ".settings.dat." + alive + "-55.tmp", // its writer still runs
      ".settings.dat.123.tmp",              // the earlier naming, written just now
      ".settings.dat.swp",
      ".x.tmp",
      "settings.dat." + dead + "-1.tmp",
      ".settings.dat." + dead + "-1x.tmp",
      ".settings.dat." + dead + "-1.tmp.bak",
  };
  for (const std::string &name : left)
    writeFile(tmp / name, "left by a killed save");
  for (const std::string &name : kept)
    writeFile(tmp / name, "not ours to remove");
  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  fs::last_write_time(tmp / ".settings.dat.987654321.tmp", longAgo);
  fs::create_directories(tmp / ("." + dead + ".d." + dead + "-2.tmp")); // a folder is never a file of ours
  // A batch of this process still holds its staged file in the same folder.
  FileBatch running;
  ASSERT_TRUE(running.stage(tmp / "a.txt", "staged"));

  ASSERT_TRUE(replaceFile(tmp / "settings.dat", "new"));
  std::vector<std::string> expected = kept;
  expected.push_back("." + dead + ".d." + dead + "-2.tmp");
  expected.push_back("settings.dat");
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(tmp.path()))
    names.push_back(e.path().filename().string());
  std::string staged;
  std::erase_if(names, [&](const std::string &n) {
    const bool ours = n.starts_with(".a.txt.");
    if (ours)
      staged = n;
    return ours;
  });
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_FALSE(staged.empty()) << "the running batch's file is kept";
  ASSERT_TRUE(running.commit());
  EXPECT_EQ(readFile(tmp / "a.txt"), "staged");

  // A batch cleans the folders it writes into too.
  writeFile(tmp / left[0], "left again");
  FileBatch batch;
  ASSERT_TRUE(batch.stage(tmp / "settings.dat", "newer"));
  EXPECT_FALSE(fs::exists(tmp / left[0]));
  ASSERT_TRUE(batch.commit());
}
