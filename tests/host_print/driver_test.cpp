// The printout through the host's driver wrappers and a loaded driver plug-in (the test driver):
// the parameter list, the panel values and the driver's texts reach the page.
#include "qxm/host/convert.h"

#include "driver_fixture.h"
#include "scratch.h"

#include "qxm/core/parinfo.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace qxm::host;
using namespace qxm::core;
using qxm::test::Scratch;
namespace fs = std::filesystem;

namespace {

class PrintDriver : public qxm::test::DriverHostTest {
protected:
  void TearDown() override {
    convertResetHooks();
    DriverHostTest::TearDown();
  }
};

TEST_F(PrintDriver, PageFromTheDriversValues) {
  qxm::testdriver::State *s = loaded(4);
  s->parInfo = {{withCount(kWord, 0), 1}, {withCount(kStr, 4), 2}};
  s->fillBytes = 6; // 0x5A in every byte the list describes
  s->paramString = "driver text";

  ConvertHooks &h = convertHooks();
  h.programFolder = [this] { return folder; };
  h.outputFolder = [this] { return folder / "data"; };
  std::vector<std::string> opened;
  h.open = [&](const std::string &path) {
    opened.push_back(path);
    return 0;
  };
  fs::create_directories(folder / "data");
  fs::create_directories(folder / kPrintInfoFolder);
  std::ofstream(folder / convertTemplateName(4))
      << "<p>[VAL__0] [VAL__1] [PARS_1] [PARS_0_3] [FUNC_HIB0] [VAL__2]</p>\n";

  ASSERT_EQ(ConvertFile(4, 0x0105), 0);
  EXPECT_EQ(Scratch::read(folder / "data" / OUT_FILE_NAME), "<p>23130 ZZZZ driver text driver text 90 </p>\n");
  EXPECT_EQ(opened.size(), 1u);
  // The list (for the size, then for the tokens), the panel values of one set of kind 0 of the
  // device printed (made the driver's selected one first), the driver's texts with their
  // sub-indexes.
  const std::vector<std::string> calls = {"deviceGetParsInfo(261,0,1.34)", "deviceGetParsInfo(261,0,1.34)",
                                          "deviceSetDevice(261)",          "deviceGetParsFromPanel(1,0,1.34)",
                                          "deviceParamString(261,1,-2)",   "deviceParamString(261,0,2)"};
  EXPECT_EQ(s->calls, calls);
}

} // namespace
