// The Ethernet and Profibus pages: the address image, the page's NTP switch and port limit,
// the Profibus options, slave address, baud index and the bus-type condition of its traffic.
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/cether.h>
#include <qxm/ostra/pages/cprofi.h>
#include <qxm/ostra/core/notebook.h>
#include <qxm/ostra/panels/cether.h>
#include <qxm/ostra/panels/cprofi.h>

#include <cstring>
#include <string>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using ::testing::ElementsAre;

TEST(EtherImage, AddressesAreStoredByteReversed) {
  DeviceConfig r;
  std::uint8_t image[22] = {101, 1, 168, 192, 0, 255, 255, 255, 1, 1, 168, 192, 1, 0, 0, 10, 0, 0, 0, 0, 0xF6, 0x01};
  cetherGetParsFromBuffer(r, image);
  EXPECT_EQ(std::vector<int>(r.p.ether.ip, r.p.ether.ip + 4), (std::vector<int>{192, 168, 1, 101}));
  EXPECT_EQ(std::vector<int>(r.p.ether.ntp1, r.p.ether.ntp1 + 4), (std::vector<int>{10, 0, 0, 1}));
  EXPECT_EQ(r.p.ether.port, 502);
  std::uint8_t back[22] = {};
  cetherSetParsToBuffer(r, back);
  EXPECT_EQ(0, std::memcmp(back, image, sizeof image));
  char text[kParamTextCapacity] = "x";
  cetherGetParamValue(r, 1, 0, text);
  EXPECT_STREQ(text, "192.168.1.101");
  cetherGetParamValue(r, 6, 0, text);
  EXPECT_STREQ(text, "502");
  cetherGetParamValue(r, 0, 0, text);
  EXPECT_STREQ(text, "");
}

class InterfacePages : public Core {
protected:
  DeviceConfig *r = nullptr;
  int ether = 0, profi = 0;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice((1 << 16) | 5);
    r->p.hw.options = 0x100; // Ethernet
    ASSERT_EQ(configDisplayPanel(*r), 0);
    ether = r->panels[PNL_CETHER];
    profi = r->panels[PNL_CPROFI];
    ASSERT_GT(ether, 0);
    ASSERT_GT(profi, 0);
    device().takeLog();
  }
  int val(int panel, int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  }
  std::string text(int control) {
    char t[128] = "";
    GetCtrlVal(ether, control, t);
    return t;
  }
  int attr(int panel, int control, int code) {
    int v = -1;
    GetCtrlAttribute(panel, control, code, &v);
    return v;
  }
};

TEST_F(InterfacePages, NtpServersGateTheClocksNetworkTime) {
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP1, std::string("10.0.0.1")), 0);
  EXPECT_EQ(attr(ether, CETHER_SYNC, ATTR_DIMMED), 0);
  EXPECT_EQ(attr(ether, CETHER_STRNTP3, ATTR_TEXT_COLOR), 0xFF0000) << "a server, but not the source";
  ASSERT_EQ(ui.setValue(ether, CETHER_SYNC, 1), 0);
  EXPECT_EQ(cclockGetSync(*r), kSyncNtp);
  EXPECT_EQ(attr(ether, CETHER_STRNTP3, ATTR_TEXT_COLOR), 0);
  // A digital input as the source again: the text turns red.
  cclockSetSync(*r, 7);
  cetherSetConfigToPanel(*r);
  EXPECT_EQ(val(ether, CETHER_SYNC), 0);
  EXPECT_EQ(attr(ether, CETHER_STRNTP3, ATTR_TEXT_COLOR), 0xFF0000);
  cclockSetSync(*r, kSyncNtp);
  // Clearing the server dims the box and drops the network source.
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP1, std::string("0")), 0);
  EXPECT_EQ(text(CETHER_NTP1), "0.0.0.0");
  EXPECT_EQ(attr(ether, CETHER_SYNC, ATTR_DIMMED), 1);
  EXPECT_EQ(cclockGetSync(*r), kSyncNone);
  // The write carries the NTP servers and the port only.
  EXPECT_EQ(cetherWriteData(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4906 5"));
}

TEST_F(InterfacePages, TheNtpServerCaptionsTakeTheirWordAndTheTextBesideTheSyncBoxStaysAsBuilt) {
  hostWords()[784] = "Zeitserver";
  cetherUpdateLanguage(*r);
  EXPECT_EQ(text(CETHER_STRNTP1), "Zeitserver");
  EXPECT_EQ(text(CETHER_STRNTP2), "Zeitserver");
  EXPECT_EQ(text(CETHER_STRNTP3), "NTP Server");
}

TEST_F(InterfacePages, PortAndAddressTextsAreBounded) {
  ASSERT_EQ(ui.setValue(ether, CETHER_PORT, 70000), 0);
  EXPECT_EQ(r->p.ether.port, 65535);
  EXPECT_EQ(val(ether, CETHER_PORT), 65535);
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP2, std::string("300.1.2.3")), 0);
  EXPECT_EQ(text(CETHER_NTP2), "44.1.2.3");
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP1, std::string(40, '7')), 0);
  EXPECT_EQ(text(CETHER_NTP1), "113.113.113.113"); // forty sevens, low 8 bits
  // Blanks before the octets cut no digit off the address.
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP1, std::string("   192.168.100.101")), 0);
  EXPECT_EQ(text(CETHER_NTP1), "192.168.100.101");
  ASSERT_EQ(ui.setValue(ether, CETHER_NTP2, std::string("192. 168. 100. 102")), 0);
  EXPECT_EQ(text(CETHER_NTP2), "192.168.100.102");
  const std::uint8_t second[4] = {192, 168, 100, 102};
  EXPECT_EQ(std::memcmp(r->p.ether.ntp2, second, 4), 0);
}

// No write carries the device's own address, mask and gateway: the page shows them as read and
// takes none of them, on the serial line as over TCP, so it never shows an address the device
// does not get.
TEST_F(InterfacePages, TheDevicesOwnAddressesAreShownNotTaken) {
  const std::uint8_t ip[4] = {10, 1, 2, 7};
  std::memcpy(r->p.ether.ip, ip, 4);
  cetherSetConfigToPanel(*r);
  for (int c : {CETHER_IP, CETHER_SUBNET, CETHER_GATEWAY})
    EXPECT_EQ(attr(ether, c, ATTR_DIMMED), 1) << c;
  EXPECT_EQ(attr(ether, CETHER_NTP1, ATTR_DIMMED), 0);
  EXPECT_EQ(text(CETHER_IP), "10.1.2.7");
  SetCtrlVal(ether, CETHER_IP, "0.0.0.0");
  SetCtrlVal(ether, CETHER_GATEWAY, "1.1.1.1");
  cetherGetConfigFromPanel(*r, CETHER_IP);
  EXPECT_EQ(0, std::memcmp(r->p.ether.ip, ip, 4));
  cetherSetConfigToPanel(*r);
  EXPECT_EQ(text(CETHER_IP), "10.1.2.7");
  EXPECT_NE(text(CETHER_GATEWAY), "1.1.1.1");
  EXPECT_EQ(cetherWriteData(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("W 4906 5"));
}

TEST_F(InterfacePages, ProfibusOptionsAndSlaveAddress) {
  ASSERT_EQ(ui.setValue(profi, CPROFI_CHKUSERPRM, 1), 0);
  ASSERT_EQ(ui.setValue(profi, CPROFI_CHKSLAVE_ADD, 1), 0);
  ASSERT_EQ(ui.setValue(profi, CPROFI_CHKGOONLINE, 0), 0);
  EXPECT_EQ(r->p.profi.flags, 0xFFFB);
  ASSERT_EQ(ui.setValue(profi, CPROFI_SLAVEADDR, 200), 0);
  EXPECT_EQ(r->p.profi.slaveAddress, 126);
  EXPECT_EQ(val(profi, CPROFI_SLAVEADDR), 126);
}

TEST_F(InterfacePages, ProfibusRegistersOnlyOnAProfibusDevice) {
  EXPECT_EQ(cprofiReadData(*r), 0);
  EXPECT_EQ(cprofiWriteData(*r), 0);
  EXPECT_TRUE(device().takeLog().empty());
  r->p.hw.options = 0x0200; // Profibus
  const std::uint8_t image[8] = {200, 0, 0xFB, 0xFF, 0, 0x90, 0x0A, 0};
  device().set(4950, image, 8);
  EXPECT_EQ(cprofiReadData(*r), 0);
  EXPECT_EQ(r->p.profi.slaveAddress, 126);
  EXPECT_EQ(r->p.profi.baudIndex, 0x90) << "one unsigned byte";
  EXPECT_EQ(r->p.profi.status, 0x0A);
  EXPECT_EQ(cprofiWriteData(*r), 0);
  EXPECT_THAT(device().takeLog(), ElementsAre("R 4950 4", "W 4950 2"));
  cprofiSetConfigToPanel(*r);
  EXPECT_EQ((std::vector<int>{val(profi, CPROFI_CHKPRMFAULT), val(profi, CPROFI_CHKCFGFAULT),
                              val(profi, CPROFI_CHKOFFLINE), val(profi, CPROFI_CHKDETECTED)}),
            (std::vector<int>{0, 1, 0, 1}));
}

// The Profibus rate the device reports is shown as it stands: one the ring does not list is an
// item of its own named as the printout names it, and the next listed rate takes it away (the
// ring kept the rate shown before).
TEST_F(InterfacePages, AReportedProfibusRateTheRingLacksIsShownAsStored) {
  const struct {
    std::uint8_t rate;
    const char *label;
  } cases[] = {{5, "187.5"}, {0x90, "144"}, {11, "11"}, {0, "Baud_Search"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    r->p.profi.baudIndex = c.rate;
    cprofiSetConfigToPanel(*r);
    EXPECT_EQ(val(profi, CPROFI_REALBAUD), c.rate);
    int index = -1, count = 0;
    char label[64] = "";
    GetCtrlIndex(profi, CPROFI_REALBAUD, &index);
    GetLabelFromIndex(profi, CPROFI_REALBAUD, index, label);
    EXPECT_STREQ(label, c.label);
    GetNumListItems(profi, CPROFI_REALBAUD, &count);
    EXPECT_EQ(count, static_cast<int>(std::size(kProfiBaudTexts)) + (c.rate >= std::size(kProfiBaudTexts) ? 1 : 0));
  }
}

} // namespace
} // namespace ostratest
