// The Sorn digital and analog I/O pages in the real host with SornSTreiber.so against a
// simulated SornX (protection on) over the TCP plug-in: the digital page reads 11 coils and
// the simulation word each tick and forces an output's coil after a login, STOP ending it;
// the analog page reads the four signals and the word, shows signals and measured values,
// forces an output value; each page's history goes to a file and back.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/sorn/panels/vanalog.h"
#include "qxm/sorn/panels/vdigital.h"
#include "sorn_host.h"

#include <qxm/abi/errors.h>

#include <cstring>
#include <string>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kSornType = 65288;
constexpr int kDigitalPage = 0x801;
constexpr int kAnalogPage = 0xD01;

class SornIo : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_io"; }
  int open(int page) {
    DeviceDispParPanel(kSornType, FullAddr(0), page);
    return GetActivePanel();
  }
  float floatAt(int reg) {
    const std::vector<long> w = words(reg, 2);
    const std::uint16_t half[2] = {static_cast<std::uint16_t>(w.at(0)), static_cast<std::uint16_t>(w.at(1))};
    float f = 0;
    std::memcpy(&f, half, sizeof f);
    return f;
  }
};

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}

TEST_F(SornIo, DigitalStatesAForcedOutputEndedBySTOPAndAFile) {
  openDeviceInHostWindow();
  const int panel = open(kDigitalPage);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VDIGITAL_ID_START), 0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kDigitalPage), 2);
  EXPECT_EQ(requests(1, 0, 11), 2);
  EXPECT_EQ(requests(3, 5300, 2), 2);
  // Positions 3-6: an input, then three outputs; the analog outputs and 7-11 hidden.
  for (int io : {sn::VDIGITAL_ID_IO3, sn::VDIGITAL_ID_IO4, sn::VDIGITAL_ID_IO5, sn::VDIGITAL_ID_IO6})
    EXPECT_EQ(attr(panel, io, ATTR_VISIBLE), 1) << io;
  for (int io : {sn::VDIGITAL_ID_IO1, sn::VDIGITAL_ID_IO2, sn::VDIGITAL_ID_IO7})
    EXPECT_EQ(attr(panel, io, ATTR_VISIBLE), 0) << io;
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_DIR3), 0);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_DIR4), 1);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_IO3), 1);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_IO5), 1);
  // The input toggling between readings.
  ASSERT_EQ(sim->command("set 3 coil 2 0"), "ok");
  ui.advance(3.0);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_IO3), 0);
  ASSERT_EQ(sim->command("set 3 coil 2 1"), "ok");
  ui.advance(3.0);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_IO3), 1);

  // The output at position 4 switched on after a login: word 8, then its coil.
  scriptLogin("wibo", "wibo");
  sim->clearLog();
  SetCtrlVal(panel, sn::VDIGITAL_ID_IO4, 1);
  ui.commit(panel, sn::VDIGITAL_ID_IO4);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<long>{8, 0}));
  EXPECT_EQ(sim->command("get 3 coil 3 1"), "ok 1");
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_SIMU), 1);
  ui.advance(3.0);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_OUT4), 1);

  // STOP ends it: the cleared word.
  sim->clearLog();
  ui.commit(panel, sn::VDIGITAL_ID_STOP);
  EXPECT_EQ(words(5301, 2), (std::vector<long>{0, 0}));
  EXPECT_EQ(requests(16, 5300, 2), 1);
  EXPECT_EQ(integer(panel, sn::VDIGITAL_ID_SIMU), 0);

  // The history, with the input's changes and the forced output, saved and loaded back.
  expectHistoryComesBack(kDigitalPage, panel, sn::VDIGITAL_ID_START, sn::VDIGITAL_ID_STOP, "sorn_digital");
}

TEST_F(SornIo, AnalogSignalsMeasuredValuesAForcedValueAndAFile) {
  openDeviceInHostWindow();
  const int panel = open(kAnalogPage);
  ASSERT_GT(panel, 0);
  sim->clearLog();
  ASSERT_EQ(ui.commit(panel, sn::VANALOG_ID_START), 0);
  ui.advance(3.0);
  EXPECT_EQ(samples(kAnalogPage), 2);
  EXPECT_EQ(requests(3, 209, 8), 2);
  EXPECT_EQ(requests(3, 5300, 2), 2);
  // The two outputs in mA; outputs 3-4 hold digital modules.
  EXPECT_EQ(text(panel, sn::VANALOG_ID_U1), "mA");
  EXPECT_EQ(text(panel, sn::VANALOG_ID_U2), "mA");
  EXPECT_NEAR(value(panel, sn::VANALOG_ID_OUT1), 12.0, 1e-4);
  EXPECT_EQ(attr(panel, sn::VANALOG_ID_OUT3, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(panel, sn::VANALOG_ID_STRNUM3, ATTR_VISIBLE), 1);

  // Display mode 0: the measured values behind the signals with their units.
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 0);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  EXPECT_NE(text(panel, sn::VANALOG_ID_U1), "mA");
  EXPECT_NE(text(panel, sn::VANALOG_ID_U1), "");
  EXPECT_GT(value(panel, sn::VANALOG_ID_OUT1), 0.0);

  // Output 1 forced to 5.5 mA after a login: the word, then one float at 209-210.
  SetCtrlVal(panel, sn::VANALOG_ID_DISPMODE, 1);
  ui.commit(panel, sn::VANALOG_ID_DISPMODE);
  ui.click(panel, sn::VANALOG_ID_OUT1);
  SetCtrlVal(panel, sn::VANALOG_ID_OUT1, 5.5f);
  scriptLogin("wibo", "wibo");
  sim->clearLog();
  ui.commit(panel, sn::VANALOG_ID_OUT1);
  EXPECT_TRUE(ui.script().empty());
  EXPECT_EQ(words(5301, 2), (std::vector<long>{1, 0}));
  EXPECT_EQ(requests(16, 209, 2), 1);
  EXPECT_FLOAT_EQ(floatAt(210), 5.5f);
  ui.advance(3.0);
  EXPECT_NEAR(value(panel, sn::VANALOG_ID_OUT1), 5.5, 1e-4);
  EXPECT_EQ(integer(panel, sn::VANALOG_ID_SIMU1), 1);
  ui.commit(panel, sn::VANALOG_ID_STOP);
  EXPECT_EQ(words(5301, 2), (std::vector<long>{0, 0}));

  // The history saved and loaded back.
  expectHistoryComesBack(kAnalogPage, panel, sn::VANALOG_ID_START, sn::VANALOG_ID_STOP, "sorn_analog");
}

} // namespace
