// The logger-state page leaves its rows and memory boxes alone while they hold what the same
// reading gave them: after every step of a run (other fill levels, states, start times and
// memory word, controls changed by other code, another time zone or date format) the panel looks
// exactly as that of a page opened afresh on the same reading.
#include "ostra_visu_look.h"
#include "page.h"

#include <qxm/framework/exports.h>
#include <qxm/ostra/panels/vlogstat.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vlogstat.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace ostratest {
namespace {

constexpr int kAddr = 0x10005;
constexpr int kType = 14;

class LogStatShown : public PageTest {
protected:
  os::DeviceConfig *r = nullptr;
  decltype(qxm::framework::DeviceImportsTable.GetLocalTimeStamp) savedLocal = nullptr;
  int dateFormat = 0;
  std::uint8_t block[128] = {};
  void SetUp() override {
    PageTest::SetUp();
    savedLocal = qxm::framework::DeviceImportsTable.GetLocalTimeStamp;
    dateFormat = qxm::framework::DateFormatCode;
    device().fullOptions(5);
    device().regs[26] = 0x0F;
    block[112] = 40;
    block[114] = 100;
    block[120] = 0x0F;
    block[121] = 0x0B;
    stamp(0, 1700000000);
    stamp(3, 1700003600);
    put();
    r = &readDevice(kAddr);
  }
  void TearDown() override {
    qxm::framework::DeviceImportsTable.GetLocalTimeStamp = savedLocal;
    qxm::framework::DateFormatCode = dateFormat;
    PageTest::TearDown();
  }
  void stamp(int partition, std::uint32_t at) { std::memcpy(block + 56 + 8 * partition, &at, sizeof at); }
  void put() { device().set(3500, block, sizeof block); }
  int panel() const { return r->panels[os::PNL_VLOGSTAT]; }
};

TEST_F(LogStatShown, EveryStepLooksAsThePageOpenedAfresh) {
  struct Step {
    const char *change;
    std::function<void()> device; // the reading, or the settings, before the tick
    std::function<void()> other;  // what other code does to the panel before the tick
  } const steps[] = {
      {"the first tick", [] {}, [] {}},
      {"the same again", [] {}, [] {}},
      {"another fill level", [&] { block[112] = 41; }, [] {}},
      {"another state", [&] { block[121] = 0x0F; }, [] {}},
      {"another start time", [&] { stamp(3, 1700007200); }, [] {}},
      {"another memory word", [&] { device().regs[26] = 0x2D; }, [] {}},
      {"a LED switched by other code", [] {}, [&] { SetCtrlVal(panel(), VLOGSTAT_LED1, 0); }},
      {"a fill level set by other code", [] {}, [&] { SetCtrlVal(panel(), VLOGSTAT_MEM3, 7.0); }},
      {"a date overwritten", [] {}, [&] { SetCtrlVal(panel(), VLOGSTAT_SDATE1, "x"); }},
      {"a memory box ticked by other code", [] {}, [&] { SetCtrlVal(panel(), VLOGSTAT_CHKERR, 0); }},
      {"the time zone moved by an hour",
       [] { qxm::framework::DeviceImportsTable.GetLocalTimeStamp = [](int stamp) { return stamp + 3600; }; }, [] {}},
      {"another date format", [&] { qxm::framework::DateFormatCode = dateFormat == 1 ? 2 : 1; }, [] {}},
  };
  deviceDispParPanel(0xE01);
  ASSERT_GT(panel(), 0);
  for (const Step &s : steps) {
    SCOPED_TRACE(s.change);
    s.device();
    put();
    s.other();
    ASSERT_GE(os::vlogstatGetValues(*r), 0);
    const std::string late = panelLook(panel());
    // The page opened again on a panel that saw nothing before: it reads and shows once.
    os::visuDiscardPage(*r, kType, 0);
    deviceDispParPanel(0xE01);
    ASSERT_GT(panel(), 0);
    EXPECT_EQ(late, panelLook(panel()));
  }
}

} // namespace
} // namespace ostratest
