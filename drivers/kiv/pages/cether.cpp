// The Ethernet page CETHER of a Kiv device: the device's IP address, subnet mask and gateway,
// two NTP servers, whether the clock takes its time from them, and the Modbus/TCP port
// (registers 4900-4910, only on a device with Ethernet). An address a.b.c.d is held first octet
// first in the record and with its bytes reversed in the register image, so register 4900 of
// 192.168.1.101 is 1 × 256 + 101. The settings are not part of a parameter file.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/panels/comm.h"
#include "qxm/kiv/pages/param_text.h"
#include "shown_from.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/net/ip.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace net = qxm::net;

namespace {
constexpr int kEtherRegister = 4900, kEtherRegisters = 11;
constexpr int kNtpRegister = 4906, kNtpRegisters = 4;
constexpr int kBusIec61850 = 1, kBusModbusTcp = 2;
constexpr int kTcpInterface = 1;
constexpr int kRed = 0xFF0000;
// How much of an address field is read: the page's text buffer.
constexpr std::size_t kAddressTextLength = 100;
constexpr std::uint8_t kEditedPort = 1u << 5;

// The five addresses in record and image order.
std::uint8_t *addressOf(KivEthernetSettings &e, int k) {
  std::uint8_t *const a[5] = {e.ip, e.mask, e.gateway, e.ntp1, e.ntp2};
  return a[k];
}
const std::uint8_t *addressOf(const KivEthernetSettings &e, int k) {
  return addressOf(const_cast<KivEthernetSettings &>(e), k);
}
int *const kAddressControl[5] = {&CETHER_IP, &CETHER_SUBNET, &CETHER_GATEWAY, &CETHER_NTP1, &CETHER_NTP2};

int panelOf(const DeviceConfig *r) { return r->notebook.slot[CETHER]; }
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

} // namespace

void cetherSetParsToBuffer(const DeviceConfig *record, std::uint8_t *image) {
  if (!record || !image)
    return;
  const KivEthernetSettings &e = record->p.ether;
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 4; ++i)
      image[4 * k + i] = addressOf(e, k)[3 - i];
  std::memcpy(image + 20, &e.port, 2);
}

void cetherGetParsFromBuffer(DeviceConfig *record, const std::uint8_t *image) {
  if (!record || !image)
    return;
  KivEthernetSettings &e = record->p.ether;
  for (int k = 0; k < 5; ++k)
    for (int i = 0; i < 4; ++i)
      addressOf(e, k)[3 - i] = image[4 * k + i];
  std::memcpy(&e.port, image + 20, 2);
}

int cetherReadData(DeviceConfig *record) {
  if (!cdevinfoHasEthernet(record))
    return 0;
  std::uint8_t image[kEtherImageBytes] = {};
  const int r = kivRead(record, kEtherRegister, kEtherRegisters, image);
  if (r < 0)
    return r;
  cetherGetParsFromBuffer(record, image);
  net::cetherCheckLimits(*record);
  record->heldBlocks |= kHeldEthernet;
  return r;
}

int cetherWriteData(DeviceConfig *record) {
  if (!cdevinfoHasEthernet(record))
    return 0;
  std::uint8_t image[kEtherImageBytes] = {};
  cetherSetParsToBuffer(record, image);
  return kivWrite(record, kEtherRegister, kEtherRegisters, image);
}

int cetherSaveToDevice(DeviceConfig *record) {
  if (record->heldBlocks & kHeldEthernet)
    return cetherWriteData(record);
  const std::uint8_t edited = record->page.etherEdited;
  const KivEthernetSettings chosen = record->p.ether;
  const int r = cetherReadData(record);
  if (r < 0 || !edited || !cdevinfoHasEthernet(record))
    return r;
  KivEthernetSettings &e = record->p.ether;
  for (int k = 0; k < 5; ++k)
    if (edited & (1u << k))
      std::memcpy(addressOf(e, k), addressOf(chosen, k), 4);
  if (edited & kEditedPort)
    e.port = chosen.port;
  return cetherWriteData(record);
}

void cetherForgetDeviceBlock(DeviceConfig *record) {
  if (!record)
    return;
  record->heldBlocks &= static_cast<std::uint8_t>(~kHeldEthernet);
  record->page.etherEdited = 0;
}

int cetherWriteNTPs(DeviceConfig *record) {
  if (!cdevinfoHasEthernet(record))
    return 0;
  std::uint8_t image[kEtherImageBytes] = {};
  cetherSetParsToBuffer(record, image);
  return kivWrite(record, kNtpRegister, kNtpRegisters, image + 12);
}

int cetherHasValidNTP(const DeviceConfig *record) {
  if (!cdevinfoHasEthernet(record))
    return 0;
  for (int i = 0; i < 4; ++i)
    if (record->p.ether.ntp1[i] || record->p.ether.ntp2[i])
      return 1;
  return 0;
}

void cetherVisibleControls(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int profinet = cdevinfoHasProfinet(record) ? 1 : 0;
  const int tcp = fw::GetInterfaceId(devGeraeteID) == kTcpInterface ? 1 : 0;
  for (const int id : {CETHER_IP, CETHER_SUBNET, CETHER_GATEWAY})
    SetCtrlAttribute(panel, id, ATTR_DIMMED, profinet || tcp);
  for (const int id : {CETHER_NTP1, CETHER_NTP2})
    SetCtrlAttribute(panel, id, ATTR_DIMMED, profinet);
  SetCtrlAttribute(panel, CETHER_SYNC, ATTR_DIMMED, profinet || !cetherHasValidNTP(record));
}

void cetherSetConfigToPanel(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  // The address fields are dimmed on a device reached over TCP: the page shows the record by
  // that too.
  const int tcp = fw::GetInterfaceId(devGeraeteID) == kTcpInterface ? 1 : 0;
  if (shownPages().same(panel, *record, tcp))
    return;
  cetherVisibleControls(record);
  const int bus = record->p.ident.busType;
  SetCtrlVal(panel, CETHER_STRTYPE, bus == kBusIec61850 ? "IEC61850" : bus == kBusModbusTcp ? "MODBUS/TCP" : "");
  const KivEthernetSettings &e = record->p.ether;
  for (int k = 0; k < 5; ++k) {
    char text[net::kIpTextSize];
    net::cetherGetIpString(addressOf(e, k), text);
    SetCtrlVal(panel, *kAddressControl[k], text);
  }
  SetCtrlVal(panel, CETHER_PORT, static_cast<int>(e.port));
  for (const int id : {CETHER_PORT, CETHER_STRPORT})
    SetCtrlAttribute(panel, id, ATTR_VISIBLE, bus == kBusModbusTcp ? 1 : 0);
  const bool synced = record->p.clock.syncSource == kSyncNtp;
  SetCtrlVal(panel, CETHER_SYNC, synced ? 1 : 0);
  SetCtrlAttribute(panel, CETHER_STRNTP3, ATTR_TEXT_COLOR, !synced && cetherHasValidNTP(record) ? kRed : 0);
  shownPages().note(panel, *record, tcp);
}

int cetherGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  KivEthernetSettings &e = record->p.ether;
  const KivEthernetSettings was = e;
  std::uint8_t edited = 0;
  for (int k = 0; k < 5; ++k) {
    // The field takes any length; the address is read from its first 100 characters (blanks
    // before the octets count), and the field then shows it normalised.
    std::string typed;
    GetCtrlVal(panel, *kAddressControl[k], &typed);
    net::cetherParseIp(addressOf(e, k), typed.c_str(), kAddressTextLength);
    if (std::memcmp(addressOf(e, k), addressOf(was, k), 4) != 0)
      edited = static_cast<std::uint8_t>(edited | 1u << k);
  }
  int port = e.port;
  GetCtrlVal(panel, CETHER_PORT, &port);
  e.port = static_cast<std::uint16_t>(port);
  if (e.port != was.port)
    edited |= kEditedPort;
  // A record that never read the block shows a new record's settings: what was edited is
  // written into the device's block, the rest stays the device's.
  record->page.etherEdited = static_cast<std::uint8_t>(record->page.etherEdited | edited);
  if (CETHER_SYNC > 0 && control == CETHER_SYNC && cetherHasValidNTP(record)) {
    int on = 0;
    GetCtrlVal(panel, CETHER_SYNC, &on);
    record->p.clock.syncSource = static_cast<std::uint16_t>(on ? kSyncNtp : kSyncNone);
    record->heldBlocks |= kHeldSyncSource; // the clock's other words stay the device's
  }
  return 0;
}

void cetherUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  using core::kLangValue;
  // The IP label reads "IP Adresse": word 161 is the TCP port.
  static const fw::LanguageEntry table[] = {
      {kLangValue, 32, &CETHER_STRSETTINGS, -1, 0}, {kLangValue, 2140, &CETHER_STRIP, -1, 0},
      {kLangValue, 782, &CETHER_STRSUBNET, -1, 0},  {kLangValue, 783, &CETHER_STRGATEWAY, -1, 0},
      {kLangValue, 784, &CETHER_STRNTP1, -1, 0},    {kLangValue, 784, &CETHER_STRNTP2, -1, 0}};
  fw::languageUpdatePanel(panel, table, static_cast<int>(std::size(table)));
}

int cetherHelp(int event, int eventData1, int eventData2, int control) {
  const struct {
    int *control;
    int topic;
  } topics[] = {{&CETHER_IP, 1631},   {&CETHER_SUBNET, 1632}, {&CETHER_GATEWAY, 1633}, {&CETHER_NTP1, 1634},
                {&CETHER_NTP2, 1635}, {&CETHER_SYNC, 1636},   {&CETHER_PORT, 1637}};
  for (const auto &t : topics)
    if (*t.control > 0 && *t.control == control)
      return fw::HelpEvent(event, eventData1, eventData2, t.topic);
  return 0;
}

int cetherGetParamValue(DeviceConfig *record, int index, int, char *text) {
  if (!paramTextEmptied(text) || !record)
    return 0;
  if (index >= 1 && index <= 5) {
    const std::uint8_t *a = addressOf(record->p.ether, index - 1);
    std::snprintf(text, net::kIpTextSize, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
  } else if (index == 6) {
    std::snprintf(text, 8, "%d", record->p.ether.port);
  }
  return 0;
}

} // namespace qxm::kiv
