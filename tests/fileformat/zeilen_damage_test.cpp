// Damaged files and failed saves: the system's error code, no buffer, nothing changed.
#include "owner_kinds.h"
#include "zeilen_test_util.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qxm::test;
using namespace qxm::zeilen;

namespace {

std::string replaced(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos)
    text.replace(at, from.size(), to);
  return text;
}

std::string withoutLastLines(const std::string &text, int n) {
  size_t end = text.size();
  for (int i = 0; i < n; ++i)
    end = text.rfind("\r\n", end - 1);
  return text.substr(0, end);
}

} // namespace

TEST_F(ZeilenFile, DamagedFilesGiveTheirErrorCodeAndChangeNothing) {
  addDriver(owner, 3);
  owner.kind(4, 7).info = DeviceInfo{4, 2, 3, 7, 30}; // described, but without a list
  FileInfo fi = fileInfo(4, 0, 3, path("d.txt"));
  ASSERT_EQ(write(fi, driverBuffer(3)), 0);
  const std::string good = slurp(path("d.txt"));
  // The file's union chooses alternative 2, the owner's list says 1.
  const std::string chosen2 = replaced(good, "UNION(3,1)\tBYTE(6)", "UNION(3,2)\tWORD");

  struct Case {
    const char *what;
    std::string text;
    int deviceId, paramType, error;
  };
  const std::vector<Case> cases = {
      {"empty file", "", 4, 0, kErrRead},
      {"last values line missing", withoutLastLines(chosen2, 1), 4, 0, kErrRead},
      {"cut inside the device values line", good.substr(0, good.find("OSTRA")), 4, 0, kErrFormat},
      {"cut after the type info", good.substr(0, good.find("\r\nParameter Info")), 4, 0, kErrRead},
      {"cut inside set 0", good.substr(0, good.find("\r\n", good.find("Parameter Info") + 20)), 4, 0, kErrRead},
      {"device value without a tab behind it", replaced(good, "\t0\t30\t\r\n", "\t0\t30\r\n"), 4, 0, kErrFormat},
      {"id string too short", replaced(good, "QX6000004", "QX60"), 4, 0, kErrFormat},
      {"id string without a number", replaced(good, "QX6000004", "QX600ZZ"), 4, 0, kErrFormat},
      {"another family", replaced(good, "QX6000004", "QX6000005"), 4, 0, kErrFormat},
      {"newer version", replaced(good, " 1.34\t", " 1.35\t"), 4, 0, kErrVersion},
      {"version 1.3401", replaced(good, " 1.34\t", "1.3401\t"), 4, 0, kErrVersion},
      {"version -1", replaced(good, " 1.34\t", "-1\t"), 4, 0, kErrVersion},
      {"version 0.01", replaced(good, " 1.34\t", " 0.01\t"), 4, 0, kErrVersion},
      {"version 0.999", replaced(good, " 1.34\t", "0.999\t"), 4, 0, kErrVersion},
      {"version 0", replaced(good, " 1.34\t", " 0.00\t"), 4, 0, kErrVersion},
      {"kind with page bits", good, 4, 0x100, kErrFormat},
      {"bad number of sets", replaced(good, "\t3\t0\t30\t", "\t3x\t0\t30\t"), 4, 0, kErrFormat},
      {"huge number of sets", replaced(good, "\t3\t0\t30\t", "\t99999\t0\t30\t"), 4, 0, kErrFormat},
      {"sets beyond 32 bits", replaced(good, "\t3\t0\t30\t", "\t4294967299\t0\t30\t"), 4, 0, kErrFormat},
      {"types beyond 32 bits", replaced(good, "\t2\t3\t0\t30\t", "\t4294967298\t3\t0\t30\t"), 4, 0, kErrFormat},
      {"kind beyond 32 bits", replaced(good, "\t3\t0\t30\t", "\t3\t4294967296\t30\t"), 4, 0, kErrFormat},
      {"more sets than lines", replaced(good, "\t3\t0\t30\t", "\t65535\t0\t30\t"), 4, 0, kErrRead},
      {"negative types", replaced(good, "\t2\t3\t0\t30\t", "\t-1\t3\t0\t30\t"), 4, 0, kErrFormat},
      {"too many types", replaced(good, "\t2\t3\t0\t30\t", "\t129\t3\t0\t30\t"), 4, 0, kErrFormat},
      {"wrong type keyword", replaced(good, "\tINT\t", "\tLONG\t"), 4, 0, kErrFormat},
      {"unknown type keyword", replaced(good, "\tINT\t", "\tINTEGER\t"), 4, 0, kErrFormat},
      {"larger count than the list's", replaced(good, "STR(20)", "STR(21)"), 4, 0, kErrFormat},
      {"count beyond a type word", replaced(good, "STR(20)", "STR(300)"), 4, 0, kErrFormat},
      {"union member beyond its alternatives", replaced(good, "UNION(3,1)", "UNION(3,3)"), 4, 0, kErrFormat},
      {"struct with a member less", replaced(good, "STRUCT(3)", "STRUCT(2)"), 4, 0, kErrFormat},
      {"types line without keywords", replaced(good, "\t-\tWORD\tWORD\tINT", ""), 4, 0, kErrFormat},
      {"overlong line", replaced(good, "\tWort501", "\t" + std::string(5000, 'x')), 4, 0, kErrFormat},
      {"enumeration type unknown to the file", replaced(good, "\tType1(3)", "\tType7(3)"), 4, 0, kErrFormat},
      {"caller's kind has no description", good, 9, 0, kErrSoftware},
      {"file's kind has no list", replaced(good, "\t3\t0\t30\t", "\t3\t7\t30\t"), 4, -1, kErrSoftware},
  };
  for (const Case &c : cases) {
    owner.setCalls.clear();
    const std::vector<ParInfo> listBefore = owner.kind(4, 0).list;
    FileInfo in = fileInfo(c.deviceId, c.paramType, 7, "in.txt");
    const FileInfo inBefore = in;
    int err = 0;
    uint8_t *b = parseFile(c.text, &in, host, &err);
    EXPECT_EQ(b, nullptr) << c.what;
    std::free(b);
    EXPECT_EQ(err, c.error) << c.what;
    EXPECT_EQ(std::memcmp(&in, &inBefore, sizeof in), 0) << c.what << ": FileInfo changed";
    const std::vector<ParInfo> &listAfter = owner.kind(4, 0).list;
    for (size_t i = 0; i < listBefore.size(); ++i)
      EXPECT_TRUE(listAfter[i].TypeWord == listBefore[i].TypeWord && listAfter[i].NameWord == listBefore[i].NameWord)
          << c.what << ": entry " << i << " changed";
    // An owner that heard of the file is told its old numbers again.
    if (!owner.setCalls.empty()) {
      ASSERT_EQ(owner.setCalls.size(), 2u) << c.what;
      EXPECT_EQ(owner.setCalls[1].parSets, 3) << c.what;
      EXPECT_EQ(owner.setCalls[1].parameters, 30) << c.what;
    }
  }
}

TEST_F(ZeilenFile, LenientWhereTheFormatIsLenient) {
  addDriver(owner, 1);
  const std::vector<uint8_t> buf = driverSet(0);
  FileInfo fi = fileInfo(4, 0, 1, path("d.txt"));
  ASSERT_EQ(write(fi, buf), 0);
  const std::string good = slurp(path("d.txt"));
  auto parse = [&](const std::string &text) {
    FileInfo in = fileInfo(4, 0, 1, "in.txt");
    int err = 0;
    uint8_t *b = parseFile(text, &in, host, &err);
    EXPECT_EQ(err, 0);
    std::vector<uint8_t> v;
    if (b)
      v.assign(b, b + buf.size());
    std::free(b);
    return v;
  };
  // LF line ends, extra values at a line's end, a smaller array count (the rest zero).
  std::string lf = good;
  for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
    lf.erase(at, 1);
  EXPECT_EQ(parse(lf), buf);
  EXPECT_EQ(parse(good + "17\t18\t"), buf);
  // Versions from the oldest any family wrote up to the newest this reader knows.
  EXPECT_EQ(parse(replaced(good, " 1.34\t", " 1.00\t")), buf);
  EXPECT_EQ(parse(replaced(good, " 1.34\t", " 1.15\t")), buf);
  EXPECT_EQ(parse(replaced(good, "\tBYTE\t----\r\n", "\tBYTE\t----\t\r\n")), buf); // a tab after the last keyword
  std::vector<uint8_t> two = parse(replaced(good, "BYTE(4)", "BYTE(2)"));
  ASSERT_EQ(two.size(), buf.size());
  const size_t bytes4 = buf.size() - 6;
  EXPECT_EQ(two[bytes4], buf[bytes4]);
  EXPECT_EQ(two[bytes4 + 1], buf[bytes4 + 1]);
  EXPECT_EQ(two[bytes4 + 2], 0);
  EXPECT_EQ(owner.kind(4, 0).list[31].TypeWord, 0x0401);
}

TEST_F(ZeilenFile, MissingFileAndMissingDescription) {
  addSettings(owner);
  FileInfo in = fileInfo(0, 2, 1, path("none.txt"));
  int err = 0;
  EXPECT_EQ(fileReadFile(&in, &err, host), nullptr);
  EXPECT_EQ(err, kErrNoFile);
  FileInfo unknown = fileInfo(7, 2, 1, path("none.txt"));
  EXPECT_EQ(fileReadFile(&unknown, &err, host), nullptr);
  EXPECT_EQ(err, kErrSoftware);
  // The owner refuses the file's counts: its own code.
  FileInfo fi = fileInfo(0, 2, 1, path("s.txt"));
  ASSERT_EQ(write(fi, settingsRecord()), 0);
  owner.setResult = -20;
  EXPECT_EQ(fileReadFile(&fi, &err, host), nullptr);
  EXPECT_EQ(err, -20);
}

// A save that fails for any reason leaves the file that was there.
TEST_F(ZeilenFile, FailedSaveKeepsTheOldFile) {
  addSettings(owner);
  FileInfo fi = fileInfo(0, 2, 1, path("keep.txt"));
  ASSERT_EQ(write(fi, settingsRecord()), 0);
  const std::string old = slurp(path("keep.txt"));

  FileInfo noKind = fi;
  noKind.DeviceID = 77;
  EXPECT_EQ(write(noKind, settingsRecord()), kErrMemory);

  OwnerKind &k = owner.kind(0, 2);
  const std::vector<ParInfo> list = k.list;
  k.list = {P(0x037D, 1), P(2, 2)}; // a STRUCT whose members run off the list
  EXPECT_EQ(write(fi, settingsRecord()), kErrMemory);
  k.list = list;

  FileInfo badSets = fi;
  badSets.ParSets = -1;
  EXPECT_EQ(write(badSets, settingsRecord()), kErrBadValues);

  // A value too long for any line of the format: 255 doubles of 17 digits each.
  OwnerKind &big = owner.kind(0, 3);
  big.info = DeviceInfo{0, 0, 1, 3, 1};
  big.list = {P(0xFF07, 1)};
  std::vector<uint8_t> huge(255 * 8);
  for (size_t i = 0; i < huge.size(); i += 8) {
    double d = -1.2345678901234567e300;
    std::memcpy(&huge[i], &d, 8);
  }
  FileInfo hugeFi = fi;
  hugeFi.ParamType = 3;
  EXPECT_EQ(write(hugeFi, huge), kErrBadValues);

  // Without the host's callbacks (the plug-in before dateiOpen) nothing is touched.
  DateiImports none{};
  Host noHost(none);
  EXPECT_EQ(fileWriteFile(&fi, settingsRecord().data(), 1.34f, noHost), kErrMemory);
  FileInfo fresh = fileInfo(0, 2, 1, path("never.txt"));
  EXPECT_EQ(fileWriteFile(&fresh, settingsRecord().data(), 1.34f, noHost), kErrMemory);
  EXPECT_FALSE(std::filesystem::exists(path("never.txt")));

  // A target that cannot be replaced (a folder of that name) and a folder that is not there.
  std::filesystem::create_directories(path("sub/inner"));
  FileInfo folder = fileInfo(0, 2, 1, path("sub"));
  EXPECT_EQ(write(folder, settingsRecord()), kErrWrite);
  EXPECT_TRUE(std::filesystem::exists(path("sub/inner")));
  std::filesystem::remove_all(path("sub"));
  FileInfo nowhere = fileInfo(0, 2, 1, path("missing/s.txt"));
  EXPECT_EQ(write(nowhere, settingsRecord()), kErrWrite);

  // A folder that cannot take the temporary file.
  if (geteuid() != 0) {
    chmod(path("").c_str(), 0555);
    EXPECT_EQ(write(fi, settingsRecord()), kErrWrite);
    chmod(path("").c_str(), 0755);
  }
  EXPECT_EQ(slurp(path("keep.txt")), old);
  std::vector<std::string> names;
  for (const auto &e : std::filesystem::directory_iterator(path("")))
    names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"keep.txt"});
}

// A visualisation record names its page in the kind's high byte (page 3 of kind 1 here); the
// owner's description holds the kind alone. When the file fails after the owner was told its
// counts, the owner hears its old counts again for the same kind and page.
TEST_F(ZeilenFile, FailedReadRestoresTheCountsOfTheToldPage) {
  OwnerKind &k = owner.kind(4, 1);
  k.info = DeviceInfo{4, 0, 5, 0x301, 2};
  k.list = {P(15, 1), P(6, 2)};
  std::vector<uint8_t> two(16, 0);
  FileInfo fi = fileInfo(4, 0x301, 2, path("visu.txt"));
  ASSERT_EQ(write(fi, two), 0);
  k.info.ParSets = 5;
  k.info.ParamType = 1;
  const std::string good = slurp(path("visu.txt"));
  ASSERT_NE(good.find("\t0\t2\t769\t2\t\r\n"), std::string::npos) << good;
  const std::string bad = replaced(good, "\tTIMESTAMP\tFLOAT", "\tTIMESTAMP\tLONG");
  FileInfo in = fileInfo(-1, -1, 0, "in.txt");
  int err = 0;
  EXPECT_EQ(parseFile(bad, &in, host, &err), nullptr);
  EXPECT_EQ(err, kErrFormat);
  ASSERT_EQ(owner.setCalls.size(), 2u);
  EXPECT_EQ(owner.setCalls[0].paramType, 0x301);
  EXPECT_EQ(owner.setCalls[0].parSets, 2);
  EXPECT_EQ(owner.setCalls[1].paramType, 0x301);
  EXPECT_EQ(owner.setCalls[1].parSets, 5);
  EXPECT_EQ(owner.setCalls[1].parameters, 2);
}
