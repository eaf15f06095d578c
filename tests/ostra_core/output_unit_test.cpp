// A voltage and a current output named alike on every page: the output's configuration
// control, the device-information page's module list and the analog-output page's unit all
// take the position's kind and unit from its module byte.
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/panels/canout.h>
#include <qxm/ostra/panels/cdevinfo.h>
#include <qxm/visu/analog.h>

#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

TEST_F(Core, AnOutputsKindAndUnitAgreeOnEveryPage) {
  device().fullOptions(5);
  std::uint8_t m[12];
  os::GetHwInfoFromOption(2, m);
  m[8] = 0x51; // 0-1 V
  m[9] = 0x41; // 0-20 mA
  m[11] = 0xFF;
  device().setModules(m);
  os::DeviceConfig &r = addDevice(0x10005);
  ASSERT_EQ(deviceGetParsData(0x10005), 0);
  ASSERT_EQ(os::configDisplayPanel(r), 0);
  const int info = r.panels[os::PNL_CDEVINFO];
  ASSERT_GT(info, 0);
  const int unitProbe = NewCtrl(info, CTRL_STRING, "", 0, 0);
  const struct {
    int position;
    int *ring;
    const char *unit;
  } cases[] = {{8, &CDEVINFO_IOTYPE9, "V"}, {9, &CDEVINFO_IOTYPE10, "mA"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.position);
    const int control = r.ioControl[static_cast<std::size_t>(c.position)];
    ASSERT_GT(control, 0);
    char shown[16] = {};
    GetCtrlVal(control, CANOUT_UNITY, shown);
    EXPECT_STREQ(shown, c.unit);
    int ring = -1;
    GetCtrlVal(info, *c.ring, &ring);
    EXPECT_EQ(ring, 0x49); // "Analog Out", not "---"
    qxm::visu::vanalogGetIoUnit(info, unitProbe, r.p.hw.modules[c.position]);
    GetCtrlVal(info, unitProbe, shown);
    EXPECT_STREQ(shown, c.unit);
    // The printout's output values name the same unit.
    char text[os::kParamTextCapacity] = {};
    os::cmoduleGetAnoutParamValue(r, c.position, 8, 0, text);
    EXPECT_THAT(std::string(text), ::testing::EndsWith(std::string(" ") + c.unit));
  }
}

} // namespace
} // namespace ostratest
