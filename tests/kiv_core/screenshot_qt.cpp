// The notebook frame with its pages, the empty-slot page and the USB test panel as
// the Qt view shows them (offscreen, design size, with the German words of the language file):
// written to screenshots/ for a look, every caption checked to fit.
#include "fixture.h"

#include <qxm/kiv/core/module.h>
#include <qxm/kiv/core/notebook.h>
#include <qxm/kiv/pages/canin.h>
#include <qxm/kiv/pages/canout_tab.h>
#include <qxm/kiv/pages/cdin.h>
#include <qxm/kiv/pages/cdout.h>
#include <qxm/kiv/pages/cmodb.h>
#include <qxm/kiv/panels/panels.h>
#include <qxm/ui/kinds.h>

#include "qxm/captionfit.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace kivtest {
namespace {

void shot(int panel, const char *name) {
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  const std::string dir = QXM_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  EXPECT_EQ(qxm::ui::qt::screenshot(panel, dir + "/" + name + ".png"), 0);
  for (const std::string &fault : qxm::test::captionFaults(panel))
    ADD_FAILURE() << name << ": " << fault;
}

class KivScreens : public Core {
protected:
  void SetUp() override {
    Core::SetUp();
    std::ifstream lang(QXM_LANG_FILE, std::ios::binary);
    std::string line;
    for (int word = 1; std::getline(lang, line); ++word) {
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (!line.empty())
        hostWords()[word] = line;
    }
  }
};

TEST_F(KivScreens, NotebookFrameWithItsPages) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x43, 0, 3, 1, 0xF3, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident, sizeof ident);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  kv::configDisplayPanel(&r);
  shot(r.notebook.cconf, "kiv_cconf");
  EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                       r.notebook.slot[3]);
  shot(r.notebook.cconf, "kiv_cconf_empty_slot");
  shot(r.notebook.slot[3], "kiv_cempty");
}

// In a main window smaller than the frame the notebook is fitted into it, pages and all.
TEST_F(KivScreens, NotebookFittedIntoASmallerWindow) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const int host = NewPanel(0, "Host", 0, 0, 560, 760);
  qxm::framework::DllParentPanel = host;
  kv::configDisplayPanel(&r);
  shot(r.notebook.cconf, "kiv_cconf_fitted");
  kv::configClose(&r, 0);
  qxm::framework::DllParentPanel = -1;
  DiscardPanel(host);
}

// The device-information and disturbance-recorder pages of a device with the recorder
// option, some paths triggering it and recorder 2 recording only the voltages.
TEST_F(KivScreens, DeviceInformationAndDisturbanceRecorderPages) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xFB, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident, sizeof ident);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  for (int path : {0, 5, 17, 31})
    r.p.logic.follow[path] = 0x20;
  r.p.disturb.active[0] = 1;
  r.p.disturb.mode = 1;
  r.p.disturb.pretrigger[1] = 2;
  r.p.disturb.data[1] = 0x06;
  r.p.disturb.signalBits[1] = 0x07;
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configDisplayPanel(&r);
  shot(r.notebook.cdevinfo, "kiv_cdevinfo");
  EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                       r.notebook.cdisturb);
  shot(r.notebook.cconf, "kiv_cconf_cdisturb");
  shot(r.notebook.cdisturb, "kiv_cdisturb");
}

TEST_F(KivScreens, UsbTestPanel) {
  const int p = kv::BuildUSBTEST(0);
  ASSERT_GT(p, 0);
  DisplayPanel(p);
  shot(p, "kiv_usbtest");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

// The access popups, the clock and Modbus popups and the Ethernet and Modbus image pages, each
// filled from a record as its page shows it.
TEST_F(KivScreens, AccessClockAndCommunicationPanels) {
  device().fullProfile(5);
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  ASSERT_EQ(kv::configReadParsFromDevice(&r), 0);
  kv::configDisplayPanel(&r);
  const auto show = [](int panel, const char *name) {
    ASSERT_GT(panel, 0);
    DisplayPanel(panel);
    shot(panel, name);
  };
  kv::csecureUpdateLanguage(&r);
  SetCtrlVal(r.notebook.cpw, CPW_USER, "dedid");
  show(r.notebook.cpw, "kiv_cpw");
  show(r.notebook.ceditpw, "kiv_ceditpw");
  r.login.selectedUser = 2;
  kv::csecureSetConfigToPanel(&r);
  show(r.notebook.cuser, "kiv_cuser");
  r.p.clock.syncSource = 15;
  kv::cclockDisplayPanel(&r);
  show(r.notebook.clock, "kiv_cclock");
  kv::cmodbDisplayPanel(&r);
  show(r.notebook.slot[kv::CMODB], "kiv_cmodb");
  r.p.ether.ntp1[0] = 192;
  r.p.ether.ntp1[3] = 5;
  kv::cetherUpdateLanguage(&r);
  kv::cetherSetConfigToPanel(&r);
  EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                       r.notebook.slot[kv::CETHER]);
  shot(r.notebook.cconf, "kiv_cconf_cether");
  r.p.meas.netForm = 4;         // four wires, unbalanced: every phase quantity exists
  r.p.floats.words[0] = 0x0102; // U1N
  r.p.floats.words[1] = 0x013A; // F
  r.p.floats.words[2] = 0x0112; // I1
  r.page.floatRow = 1;
  kv::cregisterUpdateLanguage(&r);
  EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                       r.notebook.slot[kv::CFLOAT]);
  shot(r.notebook.cconf, "kiv_cconf_cfloat");
}

} // namespace
} // namespace kivtest

namespace kivtest {
namespace {

// The logic page on path 1 (limit 1 and a state input into AND, relay 1, texts, the recorder
// and a list entry) and both display pages (a meter window, a user page of small letters).
TEST_F(KivScreens, LogicAndDisplayPages) {
  device().fullProfile(5);
  device().reg(4) = 0x00FB; // with the disturbance recorder
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  ASSERT_EQ(kv::configReadParsFromDevice(&r), 0);
  r.p.meas.netForm = 4;
  r.p.limits.type[0] = 1;
  r.p.limits.offset[0] = 2;
  const std::uint16_t stateInput = 0x114;
  std::memcpy(r.p.io[2].channels + 12, &stateInput, 2); // slot 3, channel 1: a state input
  kv::KivLogicBlock &l = r.p.logic;
  l.input1[0] = 0;
  l.input2[0] = kv::kSourceDin + 6;
  l.quittSource = kv::kSourceBus + 2;
  l.input3[0] = kv::kSourceOne;
  l.follow[0] = kv::kFollowRel1 | kv::kFollowEv | kv::kFollowDist;
  l.follow[6] = kv::kFollowRel2;
  l.output[4] = 10;
  l.follow[4] = kv::kFollowDout;
  l.delayOn[0] = 1500;
  std::strcpy(l.onText[0], "Pumpe an");
  std::strcpy(l.offText[0], "Pumpe aus");
  for (kv::KivDisplaySettings &d : r.p.displays.display) {
    kv::cdisplaySetDefaults(d);
    d.netzform = 4;
  }
  kv::KivDisplaySettings &d = r.p.displays.display[0];
  d.refRate = 25;
  d.utc = 60;
  d.actWin[0] = kv::kWinMeters;
  d.measVals[0] = 2;
  d.zeile[0][0] = {1, 2};
  d.zeile[0][1] = {1, 4};
  kv::configUpdateLanguage(&r);
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configDisplayPanel(&r);
  const int tab = r.notebook.slot[kv::KIV_TAB_CONTROL];
  EasyTab_SetAttribute(r.notebook.cconf, tab, EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.clogic);
  shot(r.notebook.cconf, "kiv_cconf_clogic");
  shot(r.notebook.clogic, "kiv_clogic");
  for (int k = 0; k < 2; ++k) {
    EasyTab_SetAttribute(r.notebook.cconf, tab, EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.display[k]);
    shot(r.notebook.display[k], k == 0 ? "kiv_cdisplay1" : "kiv_cdisplay2");
  }
  shot(r.notebook.cconf, "kiv_cconf_cdisplay2");
}

// The limit page with a few limits of different quantities and units, in German.
TEST_F(KivScreens, LimitPage) {
  device().fullProfile(5);
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  ASSERT_EQ(kv::configReadParsFromDevice(&r), 0);
  r.p.meas.netForm = 4;
  const int limits[][4] = {
      {1, 8, 12000, 11000}, {1, 18, 16384, 15000}, {1, 58, 21299, 20000}, {2, 1, 1638, 1000}, {1, 34, -8192, -4096}};
  for (int n = 0; n < 5; ++n) {
    r.p.limits.type[n] = static_cast<std::uint16_t>(limits[n][0]);
    r.p.limits.offset[n] = static_cast<std::uint16_t>(limits[n][1]);
    r.p.limits.on[n] = static_cast<std::int16_t>(limits[n][2]);
    r.p.limits.off[n] = static_cast<std::int16_t>(limits[n][3]);
  }
  // The longest names: the unbalance and THD quantities, a mean of the second group.
  for (int k = 0; k < 7; ++k) {
    r.p.limits.type[5 + k] = 2;
    r.p.limits.offset[5 + k] = static_cast<std::uint16_t>(k);
  }
  r.p.mean.group[1].type[11] = 1;
  r.p.mean.group[1].offset[11] = 36;
  r.p.limits.type[12] = 14;
  r.p.limits.offset[12] = 46;
  kv::configUpdateLanguage(&r);
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configDisplayPanel(&r);
  const int tab = r.notebook.slot[kv::KIV_TAB_CONTROL];
  EasyTab_SetAttribute(r.notebook.cconf, tab, EASYTAB_ATTR_ACTIVE_PANEL, r.notebook.climit);
  shot(r.notebook.cconf, "kiv_cconf_climit");
  shot(r.notebook.climit, "kiv_climit");
}

// The analog slot pages filled from a record as a device would hold them: an output channel
// following U1N from 4 to 20 mA, one following the frequency on the square law; an input scaled
// 0-20 mA to 0-100 kW and one to volts; a high-voltage input; the trim popup of an input.
TEST_F(KivScreens, AnalogSlotPagesAndTheTrimPopup) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x43, 0x45, 3, 1, 0xF3, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident, sizeof ident);
  kv::configSetModulesDefaultPars(&r, ident, 15);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  kv::KivAnOutChannel a = kv::canoutChannel(&r, 0, 0);
  a.measType = 1, a.measOffset = 2, a.flags = kv::kAnoutLinear | 0x1200;
  a.x[0] = 0, a.x[1] = 8192, a.x[2] = 16384;
  a.y[0] = 3277, a.y[1] = 9830, a.y[2] = 16384;
  a.filterMs = 250;
  kv::canoutStoreChannel(&r, 0, 0, a);
  a.measOffset = 58, a.flags = kv::kAnoutSquare | 0x2000;
  a.x[0] = 14745, a.x[1] = 18022, a.x[2] = 21299;
  a.y[0] = 0, a.y[1] = 8192;
  kv::canoutStoreChannel(&r, 0, 1, a);
  std::strcpy(r.p.io[0].descr[0], "Spannung L1");
  kv::KivAnInChannel in = kv::caninChannel(&r, 1, 0);
  in.unitCode = 38;
  in.y[0] = 0.0f, in.y[1] = 100000.0f;
  kv::caninStoreChannel(&r, 1, 0, in);
  in.unitCode = 29;
  in.y[1] = 230.0f;
  kv::caninStoreChannel(&r, 1, 1, in);
  kv::canoutCheckLimits(&r, -1);
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configUpdateLanguage(&r);
  kv::configDisplayPanel(&r);
  const char *names[] = {"kiv_canout", "kiv_canin", "kiv_cdin_empty", "kiv_chvin"};
  for (int slot : {0, 1, 3}) {
    EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                         r.notebook.slot[slot]);
    shot(r.notebook.cconf, (std::string("kiv_cconf_") + (names[slot] + 4)).c_str());
    shot(r.notebook.slot[slot], names[slot]);
  }
  kv::ctrimDisplayPanel(&r, 1, 1);
  shot(r.notebook.slot[kv::CTRIM], "kiv_ctrim");
}

// The digital slot pages filled as a device would hold them: an input counting 1000 pulses per
// kWh, one synchronising the clock, one switching tariffs; an output pulsing the export meter,
// one driven by logic path 5, one on the self-check.
TEST_F(KivScreens, DigitalSlotPages) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const unsigned char ident[kv::kIdentBytes] = {0x43, 0x44, 0, 0, 3, 0, 0xF3, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident, sizeof ident);
  kv::configSetModulesDefaultPars(&r, ident, 15);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  kv::cdinSetFunction(&r, 0, 0, kv::KIV_DIN_METER);
  kv::KivDinChannel in = kv::cdinChannel(&r, 0, 0);
  in.unit = 968 | 0x1800;
  in.pulseConstant = 1.0f;
  in.scale = 1;
  kv::cdinStoreChannel(&r, 0, 0, in);
  kv::cdinSetFunction(&r, 0, 1, kv::KIV_DIN_SYNC_RTC);
  r.p.clock.pulseInterval = 900;
  kv::cdinSetFunction(&r, 0, 2, kv::KIV_DIN_TARIFF);
  std::strcpy(r.p.io[0].descr[0], "Z\xE4hler Halle 2");
  kv::KivDoutChannel out = kv::cdoutChannel(&r, 1, 0);
  out.meterType = 7, out.meterOffset = 2, out.pulseRate = 0.01f, out.outputWord = 50;
  kv::cdoutStoreChannel(&r, 1, 0, out);
  r.p.logic.output[4] = 5;
  std::strcpy(r.p.logic.onText[4], "Pumpe an");
  std::strcpy(r.p.logic.offText[4], "Pumpe aus");
  out = kv::cdoutChannel(&r, 1, 2);
  out.outputWord = 0x0400 | 30;
  kv::cdoutStoreChannel(&r, 1, 2, out);
  kv::cdoutCheckLimits(&r, -1);
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configUpdateLanguage(&r);
  kv::configDisplayPanel(&r);
  const char *names[] = {"kiv_cdin", "kiv_cdout"};
  for (int slot : {0, 1}) {
    EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL,
                         r.notebook.slot[slot]);
    shot(r.notebook.slot[slot], names[slot]);
  }
}

// The logger and meter-logger pages of a four-wire device with every option: mean values with
// the longest names in group 1 and two in group 2, two min/max sources, a few meters read out monthly.
TEST_F(KivScreens, LoggerPages) {
  device().fullProfile(5);
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  ASSERT_EQ(kv::configReadParsFromDevice(&r), 0);
  r.p.meas.netForm = 4;
  r.p.ident.busType = 2; // Modbus over TCP: freely chosen mean values, the longest names among them
  const std::uint16_t types[12] = {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1};
  const std::uint16_t offsets[12] = {84, 86, 82, 80, 1, 3, 4, 6, 34, 42, 50, 58};
  for (int n = 0; n < 12; ++n) {
    r.p.mean.group[0].type[n] = types[n];
    r.p.mean.group[0].offset[n] = offsets[n];
  }
  r.p.mean.group[1].type[0] = r.p.mean.group[1].type[1] = 1;
  r.p.mean.group[1].offset[0] = 2, r.p.mean.group[1].offset[1] = 84;
  r.p.mean.group[0].interval = r.p.mean.group[1].interval = 900;
  r.p.logger.block.minMaxInterval = 900;
  kv::KivLoggerBlock &b = r.p.logger.block;
  const std::uint16_t pages[7] = {3000, 2000, 1000, 50, 100, 100, 100};
  std::memcpy(b.partitionPages, pages, sizeof pages);
  const std::uint8_t means[12] = {1, 3, 5, 9};
  std::memcpy(b.meanListT1, means, sizeof means);
  b.meanListT2[0] = 2;
  b.minMaxList[0] = 2, b.minMaxList[1] = 44;
  b.meterList[0] = 1, b.meterList[1] = 7, b.meterList[2] = 25;
  b.meterReadMode = 5;
  b.meterReadDay = 32;
  r.p.logger.loggerStateCoils = 0x49;
  kv::cloggerCheckLimits(&r);
  kv::configSetParsToPanel(&r, nullptr, kv::kOwnVersion);
  kv::configDisplayPanel(&r);
  for (auto [panel, name] : {std::pair{r.notebook.clogger, "clogger"}, std::pair{r.notebook.clogmeter, "clogmeter"}}) {
    EasyTab_SetAttribute(r.notebook.cconf, r.notebook.slot[kv::KIV_TAB_CONTROL], EASYTAB_ATTR_ACTIVE_PANEL, panel);
    shot(r.notebook.cconf, (std::string("kiv_cconf_") + name).c_str());
    shot(panel, (std::string("kiv_") + name).c_str());
  }
}

} // namespace
} // namespace kivtest
