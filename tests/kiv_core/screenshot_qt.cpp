// The notebook frame with its stand-in pages, the empty-slot page and the USB test panel as
// the Qt view shows them (offscreen, design size, with the German words of the language file):
// written to screenshots/ for a look, every caption checked to fit.
#include "fixture.h"

#include <qxm/kiv/core/notebook.h>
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

// The device-information and disturbance-recorder pages of a device with the recorder
// option, some paths triggering it and recorder 2 recording only the voltages.
TEST_F(KivScreens, DeviceInformationAndDisturbanceRecorderPages) {
  kv::DeviceConfig &r = addDevice(5, "Einspeisung");
  const unsigned char ident[kv::kIdentBytes] = {0x41, 0x42, 0x0B, 0x0C, 3, 1, 0xFB, 0};
  std::memcpy(static_cast<void *>(&r.p.ident), ident, sizeof ident);
  ASSERT_EQ(kv::configRebuildPanels(&r, 0), 0);
  for (int path : {0, 5, 17, 31})
    r.p.logic.flags[path] = 0x20;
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
