#include "qxm/sys/paths.h"

#include "test_support.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace qxm::sys;
using qxm::sys::test::ScopedEnv;
using qxm::sys::test::TempDir;

namespace {

struct EnvCase {
  const char *name;
  std::optional<std::string> qxmDataDir, xdgDataHome, home;
  std::string expectedBase; // empty: no data folder
};

const std::optional<std::string> unset;

} // namespace

TEST(DataFolders, BaseComesFromTheFirstUsableVariable) {
  const std::string cwd = fs::current_path().string();
  const EnvCase cases[] = {
      {"QXM_DATA_DIR wins", "/d", "/x", "/h", "/d"},
      {"QXM_DATA_DIR trailing slash", "/d/", unset, unset, "/d"},
      {"relative QXM_DATA_DIR is made absolute", "run-data", "/x", "/h", cwd + "/run-data"},
      {"empty QXM_DATA_DIR is ignored", "", "/x", "/h", "/x"},
      {"XDG_DATA_HOME next", unset, "/x", "/h", "/x"},
      {"relative XDG_DATA_HOME is ignored", unset, "x", "/h", "/h/.local/share"},
      {"empty XDG_DATA_HOME is ignored", unset, "", "/h", "/h/.local/share"},
      {"HOME last", unset, unset, "/h", "/h/.local/share"},
      {"no HOME", unset, unset, unset, ""},
      {"empty HOME", "", "", "", ""},
      {"relative HOME", unset, unset, "h", ""},
  };
  for (const EnvCase &c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv a("QXM_DATA_DIR", c.qxmDataDir), b("XDG_DATA_HOME", c.xdgDataHome), h("HOME", c.home);
    const Result<DataFolders> r = dataFolders();
    if (c.expectedBase.empty()) {
      ASSERT_FALSE(r);
      EXPECT_NE(r.error().find("HOME"), std::string::npos) << r.error();
      EXPECT_FALSE(createDataFolders()) << "nothing may be created without a base";
      continue;
    }
    ASSERT_TRUE(r) << r.error();
    const fs::path base = c.expectedBase;
    EXPECT_EQ(r->base, base);
    EXPECT_EQ(r->maker, base / "Brelvik AG");
    EXPECT_EQ(r->program, base / "Brelvik AG" / "QX-Manager");
    EXPECT_EQ(r->settings, base / "Brelvik AG" / "QX-Manager" / "Settings");
    EXPECT_EQ(r->download, base / "Brelvik AG" / "QX-Manager" / "Download");
  }
}

TEST(DataFolders, CreatesMissingBaseAndEveryLevel) {
  TempDir tmp;
  ScopedEnv d("QXM_DATA_DIR", (tmp / "fresh" / "share").string());
  const Result<DataFolders> r = createDataFolders();
  ASSERT_TRUE(r) << r.error();
  for (const fs::path &p : {r->base, r->maker, r->program, r->settings, r->download})
    EXPECT_TRUE(fs::is_directory(p)) << p;
  EXPECT_TRUE(createDataFolders()) << "existing folders are fine";
}

// A file in the way of one level stops the creation there: the levels before it exist, the
// ones after it were not attempted, and the report names the blocked folder.
TEST(DataFolders, CreationGoesOneLevelAtATimeAndStopsAtTheFirstFailure) {
  const char *levels[] = {"Brelvik AG", "QX-Manager", "Settings"};
  for (int blocked = 0; blocked < 3; ++blocked) {
    SCOPED_TRACE(levels[blocked]);
    TempDir tmp;
    ScopedEnv d("QXM_DATA_DIR", tmp.path().string());
    fs::path p = tmp.path();
    for (int i = 0; i < blocked; ++i) {
      p /= levels[i];
      fs::create_directory(p);
    }
    p /= levels[blocked];
    qxm::sys::test::writeFile(p, "in the way");

    const Result<DataFolders> r = createDataFolders();
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(p.string()), std::string::npos) << r.error();
    EXPECT_TRUE(fs::is_regular_file(p));
    const fs::path program = tmp / "Brelvik AG" / "QX-Manager";
    if (blocked < 2) {
      EXPECT_FALSE(fs::exists(program / "Settings"));
    }
    EXPECT_FALSE(fs::exists(program / "Download")) << "Download comes after Settings";
  }
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutableUnlessOverridden) {
  const fs::path real = programFolder();
  EXPECT_TRUE(fs::exists(real / "sys_test")) << real;
  EXPECT_NE(real.filename(), "") << "no trailing separator";

  setProgramFolderOverride("/opt/qxm");
  EXPECT_EQ(programFolder(), "/opt/qxm");
  EXPECT_EQ(resourcePath("Language/LangGERMAN.txt"), "/opt/qxm/Language/LangGERMAN.txt");
  setProgramFolderOverride({});
  EXPECT_EQ(programFolder(), real);
}
