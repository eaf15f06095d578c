// The Sorn measurement and meter configuration pages in the real host with SornSTreiber.so
// against simulated devices over the TCP plug-in: the read shows the device's measurement
// block with its prefixes and its meters; a 20 kV primary on a 4-wire network and a new meter
// typed into the notebook reach registers 4000-4017, 5000-5047 and 250-281 with SAVE; a read
// shows them again and the meters page starts with the new meter; a plain SornF offers its
// own network forms and has no meters to read.
#include "driver_fixture.h"

#include "child.h"
#include "plugin.h"
#include "system_hooks.h"

#include "qxm/host/sprach.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cmeas.h"
#include "qxm/sorn/panels/cmeters.h"
#include "qxm/sorn/panels/vmeters.h"
#include "sorn_host.h"

#include <qxm/core/lang.h>
#include <qxm/framework/dialog.h>
#include <qxm/sorn/pages/cmeas.h>

#include <cstring>
#include <string>
#include <vector>

using namespace qxm::host;
namespace sn = qxm::sorn;

namespace {

constexpr int kMetersVisu = 0x501;

class SornMeasConf : public SornHostTest {
protected:
  const char *profile() const override { return "sorn_meterconf"; }
  int cconf = 0, meas = 0, meters = 0, pageA = 0, pageB = 0;

  void openNotebook() {
    openDeviceInHostWindow();
    ASSERT_GE(sprachChangeLanguage(qxm::core::kLangGerman, QXM_STAGE_DIR), 0);
    ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
    DeviceDispParPanel(deviceType(), FullAddr(0), QXM_PARAM_SET);
    cconf = GetActivePanel();
    meas = tabPage(cconf, sn::CCONF_ID_TAB, 1);
    meters = tabPage(cconf, sn::CCONF_ID_TAB, 3);
    pageA = tabPage(meters, sn::CMETERS_ID_TAB, 0);
    pageB = tabPage(meters, sn::CMETERS_ID_TAB, 1);
    ASSERT_GT(meas, 0);
    ASSERT_GT(pageA, 0);
    ASSERT_GT(pageB, 0);
  }
  void save() {
    ui.script().act([](qxui::test::Driver &d) { d.commit(GetActivePanel(), qxm::framework::CONFIRM_CONFIRM); });
    ASSERT_EQ(DeviceSetParsData(deviceType(), FullAddr(0)), 0);
    EXPECT_TRUE(ui.script().empty());
  }
  std::vector<int> items(int panel, int ring) {
    int n = 0;
    GetNumListItems(panel, ring, &n);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) {
      int x = 0;
      GetValueFromIndex(panel, ring, i, &x);
      v.push_back(x);
    }
    return v;
  }
  static std::string label(int panel, int ring, int index) {
    char t[128] = "";
    GetLabelFromIndex(panel, ring, index, t);
    return t;
  }
};

TEST_F(SornMeasConf, TheNotebooksInputAndMetersReachTheDeviceAndComeBack) {
  openNotebook();
  // The delivery block: 230 V line to neutral on a single-phase network, volts and amperes.
  EXPECT_EQ(text(meas, sn::CMEAS_ID_LL), "L - N");
  EXPECT_NEAR(value(meas, sn::CMEAS_ID_URPRIM), 230.0, 0.001);
  EXPECT_EQ(integer(meas, sn::CMEAS_ID_UPUNIT), 0);
  EXPECT_EQ(text(meas, sn::CMEAS_ID_STRNETZ), "Netzform");
  // The profile's meters with their lists.
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_ME1), 0x10D);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_ATT2), 8);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_TARIF1), 2);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_EXP1), -3);
  EXPECT_EQ(items(pageA, sn::CMETERA_ID_ATT3), std::vector<int>{15});
  EXPECT_EQ(integer(pageB, sn::CMETERB_ID_ME17), 0x10D);
  EXPECT_EQ(label(pageA, sn::CMETERA_ID_EXP1, 0), "999999999 mWh");
  EXPECT_NE(text(pageA, sn::CMETERA_ID_DUR1), " ");

  // 20 kV primary on the 4-wire network.
  ui.setValue(meas, sn::CMEAS_ID_NETZFORM, 4);
  EXPECT_EQ(text(meas, sn::CMEAS_ID_LL), "L - L");
  SetCtrlVal(meas, sn::CMEAS_ID_UPUNIT, 1);
  ui.setValue(meas, sn::CMEAS_ID_URPRIM, 20.0);
  EXPECT_NEAR(value(meas, sn::CMEAS_ID_UMPRIM), 24.0, 0.001);
  // Meter 5 counts the delivered active energy in tariff 2 with steps of 100 Wh.
  ui.setValue(pageA, sn::CMETERA_ID_ME5, 0x10D);
  EXPECT_EQ(items(pageA, sn::CMETERA_ID_ATT5), (std::vector<int>{1, 2}));
  EXPECT_EQ(label(pageA, sn::CMETERA_ID_ATT5, 1), "Lieferung");
  ui.setValue(pageA, sn::CMETERA_ID_ATT5, 2);
  ui.setValue(pageA, sn::CMETERA_ID_TARIF5, 2);
  ui.setValue(pageA, sn::CMETERA_ID_EXP5, 2);

  sim->clearLog();
  save();
  EXPECT_EQ(requests(16, 3999, 18), 1);
  EXPECT_EQ(requests(16, 4999, 48), 1);
  EXPECT_EQ(requests(16, 249, 32), 1);
  // The delivery block with the new form and primary voltage.
  const sn::SornMeasPars m = {4, 0, 0x010A, 50.0f, 20000.0f, 398.3717f, 5.0f, 5.0f, 478.04599f, 7.5f, 8, 15};
  std::uint16_t image[18];
  std::memcpy(image, &m, sizeof image);
  EXPECT_EQ(words(4000, 18), std::vector<long>(image, image + 18));
  EXPECT_EQ(words(5004, 1), std::vector<long>{0x10D});
  EXPECT_EQ(words(5034, 1)[0] & 0xFF, 0x22);
  EXPECT_EQ(words(254, 1), std::vector<long>{2});
  EXPECT_EQ(words(5000, 3), (std::vector<long>{0x10D, 0x111, 0x109})); // the others as they were
  EXPECT_EQ(words(5032, 2), (std::vector<long>{0x8112, 0x00F0}));

  // Read back: the pages show what the device holds.
  SetCtrlVal(pageA, sn::CMETERA_ID_EXP5, 0);
  ASSERT_EQ(DeviceGetParsData(deviceType(), FullAddr(0)), 0);
  EXPECT_NEAR(value(meas, sn::CMEAS_ID_URPRIM), 20.0, 0.0001);
  EXPECT_EQ(integer(meas, sn::CMEAS_ID_UPUNIT), 1);
  EXPECT_EQ(integer(meas, sn::CMEAS_ID_NETZFORM), 4);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_ME5), 0x10D);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_ATT5), 2);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_TARIF5), 2);
  EXPECT_EQ(integer(pageA, sn::CMETERA_ID_EXP5), 2);

  // The meters page starts with the new meter: its name, and its unit with the prefix of
  // exponent 2 on a 20 kV network.
  DeviceDispParPanel(deviceType(), FullAddr(0), kMetersVisu);
  const int visu = GetActivePanel();
  const int visuA = tabPage(visu, sn::VMETERS_ID_TAB, 0);
  ASSERT_EQ(ui.commit(visu, sn::VMETERS_ID_START), 0);
  int strz5 = -1, u5 = -1;
  for (int id = 2; id < 200; ++id) {
    char n[64] = "";
    if (GetCtrlAttribute(visuA, id, ATTR_CONSTANT_NAME, n) < 0)
      continue;
    if (std::string(n) == "STRZ5")
      strz5 = id;
    if (std::string(n) == "U5")
      u5 = id;
  }
  ASSERT_GT(strz5, 0);
  EXPECT_NE(text(visuA, strz5), "---");
  EXPECT_NE(text(visuA, u5).find("Wh"), std::string::npos);
  ui.commit(visu, sn::VMETERS_ID_STOP);
}

class SornFPages : public SornMeasConf {
protected:
  const char *profile() const override { return "sorn_f"; }
};

TEST_F(SornFPages, APlainSornFOffersItsFormsAndHasNoMeters) {
  sim->clearLog();
  openNotebook();
  EXPECT_EQ(requests(3, 4999, 48), 0);
  EXPECT_EQ(requests(3, 249, 32), 0);
  EXPECT_EQ(items(meas, sn::CMEAS_ID_NETZFORM), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(items(meas, sn::CMEAS_ID_EFF), (std::vector<int>{-1, 0, 1, 2, 4, 8}));
  int dimmed = -1;
  GetCtrlAttribute(meas, sn::CMEAS_ID_AUTOSCALE_U, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  GetTabPageAttribute(cconf, sn::CCONF_ID_TAB, 3, ATTR_DIMMED, &dimmed);
  EXPECT_EQ(dimmed, 1);
  // A write sends the block of the SornF and no meters.
  ui.setValue(meas, sn::CMEAS_ID_EFF, 0);
  sim->clearLog();
  save();
  EXPECT_EQ(requests(16, 4999, 48), 0);
  EXPECT_EQ(words(4016, 1), std::vector<long>{0});
}

} // namespace
