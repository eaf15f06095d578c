// ZeilenTreiber.so as the host loads it: the four exports, the copied callback table, and
// a buffer the host frees with the C allocator.
#include "owner_kinds.h"
#include "zeilen_test_util.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <set>
#include <string>

using namespace qxm::test;

namespace {

struct Plugin {
  void *lib = dlopen(QXM_STAGE_DIR "/ZeilenTreiber.so", RTLD_NOW | RTLD_LOCAL);
  ~Plugin() {
    if (lib)
      dlclose(lib);
  }
  template <class F> F *get(const char *name) { return reinterpret_cast<F *>(dlsym(lib, name)); }
};

// The functions the shared object offers to a loader, as its dynamic symbol table lists them.
std::set<std::string> exportedFunctions(const char *file) {
  std::set<std::string> names;
  const std::string command = std::string("nm -D --defined-only '") + file + "'";
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe)
    return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    char kind = 0;
    char name[400] = "";
    if (std::sscanf(line, "%*s %c %399s", &kind, name) == 2 && kind == 'T')
      names.insert(name);
  }
  pclose(pipe);
  return names;
}

} // namespace

// A loader finds the four functions of the file-plug-in interface and nothing else.
TEST(ZeilenPlugin, ExportsExactlyTheFourFunctionsOfTheInterface) {
  EXPECT_EQ(exportedFunctions(QXM_STAGE_DIR "/ZeilenTreiber.so"),
            (std::set<std::string>{"dateiClose", "dateiOpen", "dateiReadData", "dateiWriteData"}));
}

TEST_F(ZeilenFile, PluginExportsWriteAndRead) {
  Plugin p;
  ASSERT_NE(p.lib, nullptr) << dlerror();
  auto *open = p.get<dateiOpen_fn>("dateiOpen");
  auto *close = p.get<dateiClose_fn>("dateiClose");
  auto *readData = p.get<dateiReadData_fn>("dateiReadData");
  auto *writeData = p.get<dateiWriteData_fn>("dateiWriteData");
  ASSERT_TRUE(open && close && readData && writeData);
  // Only the four exports are visible.
  EXPECT_EQ(dlsym(p.lib, "_ZN3qxm6zeilen9parseFileESt17basic_string_viewIcSt11char_traitsIcEEP8FileInfoRKNS0_4HostEPi"),
            nullptr);

  addSettings(owner);
  std::vector<uint8_t> rec = settingsRecord();
  FileInfo fi = fileInfo(0, 2, 1, path("s.txt"));
  // Before dateiOpen the plug-in has no host: it fails and creates nothing.
  EXPECT_EQ(writeData(&fi, reinterpret_cast<char *>(rec.data()), 1.34f), qxm::zeilen::kErrMemory);
  EXPECT_FALSE(std::filesystem::exists(fi.FileName));
  int err = 0;
  EXPECT_EQ(readData(&fi, &err), nullptr);

  {
    DateiImports table = owner.imports();
    EXPECT_EQ(open(7, nullptr, &table), 0);
    table = DateiImports{}; // the plug-in keeps its own copy
  }
  EXPECT_EQ(writeData(&fi, reinterpret_cast<char *>(rec.data()), 1.34f), 0);
  char *b = readData(&fi, &err);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(std::vector<uint8_t>(b, b + rec.size()), rec);
  std::free(b);
  close(0);
}
