// The Ethernet page: the block and its image (each address byte-reversed), read for every
// device and written as the NTP servers and the port; the page with the network-time switch of
// the device clock.
#include "qxm/ostra/pages/cether.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/panels/cether.h"

namespace qxm::ostra {
namespace fw = framework;
namespace {

constexpr int kImageBytes = 22;
using namespace pagecolor;
constexpr int kPortMax = 65535;

int page(const DeviceConfig &r) { return r.panels[PNL_CETHER]; }

using Bytes = std::uint8_t[4];
std::uint8_t *addressOf(EtherBlock &e, int i) {
  Bytes *const all[5] = {&e.ip, &e.subnet, &e.gateway, &e.ntp1, &e.ntp2};
  return *all[i];
}
const std::uint8_t *addressOf(const EtherBlock &e, int i) { return addressOf(const_cast<EtherBlock &>(e), i); }
int *const kAddressControls[5] = {&CETHER_IP, &CETHER_SUBNET, &CETHER_GATEWAY, &CETHER_NTP1, &CETHER_NTP2};

void toImage(const EtherBlock &e, std::uint8_t *b) {
  for (int i = 0; i < 5; ++i)
    std::reverse_copy(addressOf(e, i), addressOf(e, i) + 4, b + 4 * i);
  std::memcpy(b + 20, &e.port, 2);
}
void fromImage(EtherBlock &e, const std::uint8_t *b) {
  for (int i = 0; i < 5; ++i)
    std::reverse_copy(b + 4 * i, b + 4 * i + 4, addressOf(e, i));
  std::memcpy(&e.port, b + 20, 2);
}

bool anyByte(const std::uint8_t *a) { return a[0] || a[1] || a[2] || a[3]; }

} // namespace

void cetherSetDefaultValue(DeviceConfig &r) {
  r.p.ether = EtherBlock{{192, 168, 1, 101}, {255, 255, 255, 0}, {192, 168, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, 502};
}
void cetherCheckLimits(DeviceConfig &r) { net::cetherCheckLimits(r); }
void cetherVisibleControls(DeviceConfig &) {}

int cetherHasValidNTP(const DeviceConfig &r) {
  return cdevinfoHasEthernet(r) && (anyByte(r.p.ether.ntp1) || anyByte(r.p.ether.ntp2)) ? 1 : 0;
}

void cetherSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.ether, b, toImage); }
void cetherGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.ether, b, fromImage); }

int cetherReadData(DeviceConfig &r) {
  return configReadPage(r, 4900, 11, kImageBytes, cetherGetParsFromBuffer, cetherCheckLimits);
}

// Only the NTP servers and the port: the device's own address settings are shown, not written.
int cetherWriteData(DeviceConfig &r) { return configWritePage(r, 4906, 5, kImageBytes, cetherSetParsToBuffer, 12); }

int cetherSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  // The device's own address, mask and gateway are shown, never written (the write carries
  // the time servers and the port only): on any line they are not for typing, or the page would
  // show an address the device never gets.
  for (int i = 0; i < 3; ++i)
    SetCtrlAttribute(p, *kAddressControls[i], ATTR_DIMMED, 1);
  for (int i = 0; i < 5; ++i) {
    char text[net::kIpTextSize];
    cetherGetIpString(addressOf(r.p.ether, i), text);
    SetCtrlVal(p, *kAddressControls[i], text);
  }
  SetCtrlVal(p, CETHER_PORT, static_cast<int>(r.p.ether.port));
  SetCtrlVal(p, CETHER_SYNC, cclockGetSync(r) == kSyncNtp ? 1 : 0);
  const int valid = cetherHasValidNTP(r);
  SetCtrlAttribute(p, CETHER_SYNC, ATTR_DIMMED, valid ? 0 : 1);
  if (!valid && cclockGetSync(r) == kSyncNtp) {
    cclockSetSync(r, kSyncNone);
    SetCtrlVal(p, CETHER_SYNC, 0);
  }
  SetCtrlAttribute(p, CETHER_STRNTP3, ATTR_TEXT_COLOR, valid && cclockGetSync(r) != kSyncNtp ? kRed : kBlack);
  char mac[32];
  cdevinfoGetMACstring(r, mac, sizeof mac);
  SetCtrlVal(p, CETHER_MAC, mac);
  return 0;
}

void cetherGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p <= 0)
    return;
  // The time servers only: the device's own addresses stay as read (see the show).
  for (int i = 3; i < 5; ++i) {
    // The whole text is read, blanks before the octets included; the show puts the
    // normalised address back into the field.
    std::string typed;
    GetCtrlVal(p, *kAddressControls[i], &typed);
    net::cetherParseIp(addressOf(r.p.ether, i), typed.c_str(), typed.size());
  }
  int port = r.p.ether.port;
  GetCtrlVal(p, CETHER_PORT, &port);
  r.p.ether.port = static_cast<std::uint16_t>(std::clamp(port, 0, kPortMax));
  const int valid = cetherHasValidNTP(r);
  if (valid && control == CETHER_SYNC && control > 0) {
    int sync = 0;
    GetCtrlVal(p, CETHER_SYNC, &sync);
    cclockSetSync(r, sync ? kSyncNtp : kSyncNone);
  } else if (!valid && cclockGetSync(r) == kSyncNtp) {
    cclockSetSync(r, kSyncNone);
  }
  if (control == CETHER_SYNC && control > 0)
    cclockSetConfigToPanel(r);
}

int cetherGetParamValue(const DeviceConfig &r, int index, int, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  if (index >= 1 && index <= 5)
    cetherGetIpString(addressOf(r.p.ether, index - 1), text);
  else if (index == 6)
    std::snprintf(text, kParamTextCapacity, "%d", r.p.ether.port);
  return 0;
}

void cetherUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  // The IP address caption has a word of its own (161 is the host's "TCP-Port"). The NTP text
  // beside the sync box keeps its built text in every language.
  pageSetCaptions(p, {{&CETHER_STRSETTINGS, 32},
                      {&CETHER_STRSUBNET, 782},
                      {&CETHER_STRGATEWAY, 783},
                      {&CETHER_STRNTP1, 784},
                      {&CETHER_STRNTP2, 784},
                      {&CETHER_STRMAC, 841},
                      {&CETHER_STRSYNC, 641, 20},
                      {&CETHER_STRIP, 1148}});
}

int cetherHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {{1903, {&CETHER_MAC}},     {1904, {&CETHER_IP}},   {1905, {&CETHER_SUBNET}},
                                            {1906, {&CETHER_GATEWAY}}, {1907, {&CETHER_NTP1}}, {1908, {&CETHER_NTP2}},
                                            {1909, {&CETHER_SYNC}},    {1910, {&CETHER_PORT}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

} // namespace qxm::ostra
