// The Sorn I/O positions in the real host with SornSTreiber.so against a simulated SornX with
// commissioned I/O blocks, over the TCP plug-in: the analog output at I/O 2 given the quantity
// Q and inverted, the output at I/O 4 turned into a meter input with the direction button,
// written, and the parameter set printed with the notebook closed; a square law from the
// device survives a write; a range extension above the device's four steps is written as four.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/convert.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/panels/canout.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cdio.h"
#include "sorn_host.h"

#include <qxm/abi/params.h>
#include <qxm/framework/dialog.h>

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace qxm::host;
namespace sn = qxm::sorn;
using ::testing::HasSubstr;

namespace {

class SornSlots : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_slots"; }

  // The notebook of the read device, open in the host window.
  int openNotebook() {
    openDeviceInHostWindow();
    if (::testing::Test::HasFatalFailure())
      return -1;
    EXPECT_EQ(DeviceDispParPanel(deviceType(), FullAddr(0), 0), 0);
    return GetActivePanel();
  }
  static int controlAt(int page, int top) { return sornControlAt(page, top); }
  static std::string name(int panel) {
    char n[32] = "";
    GetPanelAttribute(panel, ATTR_CONSTANT_NAME, n);
    return n;
  }
  void save(int cconf) {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(ui.commit(cconf, sn::CCONF_ID_SAVE), 0);
  }
  float floatAt(int reg) {
    const std::vector<long> w = words(reg, 2);
    const std::uint16_t half[2] = {static_cast<std::uint16_t>(w.at(0)), static_cast<std::uint16_t>(w.at(1))};
    float f = 0;
    std::memcpy(&f, half, sizeof f);
    return f;
  }
  // The parameter number of entry `offset` of the n-th block headed by word `heading`.
  int parameter(int heading, int n, int offset) {
    int count = 0;
    const ParInfo *list = DeviceGetParsInfo(deviceType(), FullAddr(0), QXM_PARAM_SET, &count, kDeviceDataVersion);
    for (int i = 0; list && i < count; ++i)
      if (list[i].NameWord == heading && n-- == 0)
        return i + offset;
    return -1;
  }
};

TEST_F(SornSlots, AQuantityTheInverseBoxAndTheDirectionButtonReachTheDevice) {
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  ASSERT_EQ(SetActiveTabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 0);
  const int io2 = controlAt(tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 260);
  ASSERT_GT(io2, 0);
  EXPECT_EQ(name(io2), "CANOUT");
  EXPECT_EQ(integer(io2, sn::CANOUT_ID_MEAS), 277) << "as the device holds it";
  EXPECT_EQ(integer(io2, sn::CANOUT_ID_FILT), 500);
  // Q with its default curve, then inverted.
  ASSERT_EQ(ui.setValue(io2, sn::CANOUT_ID_MEAS, 273), 0);
  EXPECT_EQ(value(io2, sn::CANOUT_ID_Y0), -20.0);
  ASSERT_EQ(ui.setValue(io2, sn::CANOUT_ID_INV, 1), 0);
  EXPECT_EQ(value(io2, sn::CANOUT_ID_Y0), 20.0);

  ASSERT_EQ(SetActiveTabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_3_4), 0);
  const int page34 = tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_3_4);
  const int io4 = controlAt(page34, 260);
  ASSERT_GT(io4, 0);
  EXPECT_EQ(name(io4), "CDOUT");
  EXPECT_EQ(integer(io4, sn::CDOUT_ID_FUNCTION), 2);
  ASSERT_EQ(ui.commit(io4, sn::CDOUT_ID_SETIN), 0);
  const int in4 = controlAt(page34, 260);
  ASSERT_GT(in4, 0);
  EXPECT_EQ(name(in4), "CDIN");
  ASSERT_EQ(ui.setValue(in4, sn::CDIN_ID_FUNC, 2), 0);

  sim->clearLog();
  save(cconf);
  // I/O 2: Q on the inverted curve, the output points descending, the inverse bit set.
  std::vector<long> head = words(4040, 2);
  EXPECT_EQ(head.at(1), 273);
  EXPECT_EQ(head.at(0) & 0xFF, 0x06) << "linear and inverse";
  EXPECT_FLOAT_EQ(floatAt(4048), 20.0f);
  EXPECT_FLOAT_EQ(floatAt(4050), 0.0f);
  EXPECT_FLOAT_EQ(floatAt(4052), -20.0f);
  // I/O 4: a meter input, pulses on the rising edge, the direction bit clear.
  const std::vector<long> in = words(4125, 5);
  EXPECT_EQ(in.at(0), 2);
  const long flags = in.at(3) >> 8;
  EXPECT_EQ(flags & 0x80, 0);
  EXPECT_EQ(flags & 0x03, 0x02);
  EXPECT_EQ(in.at(4), 30) << "the input defaults' 0 ms, checked";
  // The other positions as read: I/O 3 still its meter input with the tariff flag.
  EXPECT_EQ(words(4120, 5), (std::vector<long>{2, 0x03C8, 1000, 0x0A03, 50}));

  // The printout with the notebook closed names the outputs' quantities and their units.
  ASSERT_EQ(ui.commit(cconf, sn::CCONF_ID_OK), 0);
  const std::filesystem::path program = folder / "print";
  std::filesystem::create_directories(program / "Doku" / "PrintInfo");
  std::ostringstream page;
  page << "<html><head><meta charset=\"utf-8\"></head><body>";
  for (int output : {0, 1})
    for (int offset : {3, 4, 6, 7, 9})
      page << "<p id=\"" << output << "_" << offset << "\">[PARS_" << parameter(633, output, offset) << "]</p>";
  page << "</body></html>";
  std::ofstream(program / convertTemplateName(deviceType())) << page.str();
  ConvertHooks &h = convertHooks();
  h.programFolder = [program] { return program; };
  h.outputFolder = [program] { return program / "out"; };
  h.open = [](const std::string &) { return 0; };
  std::filesystem::create_directories(program / "out");
  ASSERT_EQ(ConvertFile(deviceType(), FullAddr(0)), 0);
  std::ifstream out(program / "out" / OUT_FILE_NAME);
  const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  convertResetHooks();
  // The points as their boxes show them: the inputs in the quantity's display unit (the box
  // shows -1.150 kW), the outputs in mA with two places.
  EXPECT_THAT(printed, HasSubstr("id=\"0_4\">-1.150 kW</p>"));
  EXPECT_THAT(printed, HasSubstr("id=\"0_7\">-20.00 mA</p>"));
  EXPECT_THAT(printed, HasSubstr("id=\"1_9\">-20.00 mA</p>"));
  EXPECT_THAT(printed, HasSubstr("Var</p>")) << "Q's unit: " << printed;
  EXPECT_THAT(printed, ::testing::Not(HasSubstr("id=\"0_3\"></p>"))) << "the quantity has a name";
}

// The meter-pulse output at I/O 4 with the device's own default exponent 1, which its ring
// does not offer: the control shows it as stored, and a SAVE leaves the block.
TEST_F(SornSlots, AnOutputShowsAnExponentItsRingDoesNotOfferAsStored) {
  ASSERT_EQ(sim->command("set 3 hold 4124 2 2048 500 0x8201 100"), "ok");
  const std::vector<long> block = words(4125, 5);
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  ASSERT_EQ(SetActiveTabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_3_4), 0);
  const int io4 = controlAt(tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_3_4), 260);
  ASSERT_GT(io4, 0);
  ASSERT_EQ(name(io4), "CDOUT");
  EXPECT_EQ(integer(io4, sn::CDOUT_ID_V), 1);
  save(cconf);
  EXPECT_EQ(words(4125, 5), block);
}

class SornSquare : public SornSlots {
protected:
  const char *profile() const override { return "sorn_slots_square"; }
};

// The settling time edited: the square law and its steps go back as the device holds them (the
// step below goes only with an edit of the steps or of the curve).
TEST_F(SornSquare, ASquareLawFromTheDeviceIsWrittenBackAsItCame) {
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  const int io1 = controlAt(tabPage(cconf, sn::CCONF_ID_TAB, sn::TAB_IO_1_2), 10);
  ASSERT_GT(io1, 0);
  ui.setValue(io1, sn::CANOUT_ID_FILT, 200u);
  ASSERT_EQ(ui.commit(io1, sn::CANOUT_ID_FILT), 0);
  save(cconf);
  const std::vector<long> head = words(4020, 2);
  EXPECT_EQ(head.at(0) & 0x01, 0x01) << "the square law kept";
  EXPECT_EQ(head.at(0) >> 8, 0x21) << "the steps as the device holds them";
  EXPECT_EQ(words(4034, 1).at(0), 200);
}

class SornSteps : public SornSlots {
protected:
  const char *profile() const override { return "sorn_slots_steps"; }
};

// Six steps above the range, more than the ring offers: a save with nothing edited writes them
// back as the device holds them. They went out as four.
TEST_F(SornSteps, ARangeExtensionAboveFourStepsIsWrittenBackAsTheDeviceHoldsIt) {
  const int cconf = openNotebook();
  ASSERT_GT(cconf, 0);
  save(cconf);
  EXPECT_EQ(words(4040, 1).at(0) >> 8, 0x60);
}

} // namespace
