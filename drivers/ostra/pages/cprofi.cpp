// The Profibus page: the slave settings the device takes (address, aux byte, option flags)
// and the state it reports; registers only on a Profibus device.
#include "qxm/ostra/pages/cprofi.h"

#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/cprofi.h"

namespace qxm::ostra {
namespace fw = framework;
namespace {

constexpr int kImageBytes = 8;
constexpr std::uint8_t kMaxSlaveAddress = 126;
// The option bits the page edits; the others stay 1.
constexpr std::uint16_t kCheckUserPrm = 1u << 0;
constexpr std::uint16_t kGoOnline = 1u << 2;
constexpr std::uint16_t kSetSlaveAddress = 1u << 3;

int page(const DeviceConfig &r) { return r.panels[PNL_CPROFI]; }

void toImage(const ProfiBlock &b, std::uint8_t *image) {
  std::memset(image, 0, kImageBytes);
  image[0] = b.slaveAddress;
  image[1] = b.auxByte;
  std::memcpy(image + 2, &b.flags, 2);
  image[4] = b.baudSetting;
  image[5] = static_cast<std::uint8_t>(b.baudIndex);
  image[6] = b.status;
}

// The baud index is one unsigned byte: a device value from 0x80 up stays positive.
void fromImage(ProfiBlock &b, const std::uint8_t *image) {
  b.slaveAddress = image[0];
  b.auxByte = image[1];
  std::memcpy(&b.flags, image + 2, 2);
  b.baudSetting = image[4];
  b.baudIndex = image[5];
  b.status = image[6];
}

int checked(int p, int control) {
  int v = 0;
  GetCtrlVal(p, control, &v);
  return v;
}

} // namespace

void cprofiSetDefaultValue(DeviceConfig &r) { r.p.profi = ProfiBlock{kMaxSlaveAddress, 0, 0xFFFF, 0, 0, 0, 0, 0}; }

void cprofiCheckLimits(DeviceConfig &r) {
  if (r.p.profi.slaveAddress > kMaxSlaveAddress)
    r.p.profi.slaveAddress = kMaxSlaveAddress;
}
void cprofiVisibleControls(DeviceConfig &) {}

void cprofiSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.profi, b, toImage); }
void cprofiGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.profi, b, fromImage); }

int cprofiReadData(DeviceConfig &r) {
  if (!cdevinfoHasProfibus(r))
    return 0;
  return configReadPage(r, 4950, 4, kImageBytes, cprofiGetParsFromBuffer, cprofiCheckLimits);
}

int cprofiWriteData(DeviceConfig &r) {
  if (!cdevinfoHasProfibus(r))
    return 0;
  return configWritePage(r, 4950, 2, kImageBytes, cprofiSetParsToBuffer);
}

int cprofiSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  const ProfiBlock &b = r.p.profi;
  SetCtrlVal(p, CPROFI_SLAVEADDR, b.slaveAddress);
  SetCtrlVal(p, CPROFI_CHKUSERPRM, (b.flags & kCheckUserPrm) ? 1 : 0);
  SetCtrlVal(p, CPROFI_CHKGOONLINE, (b.flags & kGoOnline) ? 1 : 0);
  SetCtrlVal(p, CPROFI_CHKSLAVE_ADD, (b.flags & kSetSlaveAddress) ? 1 : 0);
  // A reported rate the ring does not list is shown as it stands, named as the printout names
  // it; the ring kept the rate shown before.
  const auto rate = static_cast<unsigned char>(b.baudIndex);
  drivercore::showStored(p, CPROFI_REALBAUD, rate, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, std::to_string(rate));
  int *const status[4] = {&CPROFI_CHKPRMFAULT, &CPROFI_CHKCFGFAULT, &CPROFI_CHKOFFLINE, &CPROFI_CHKDETECTED};
  for (int bit = 0; bit < 4; ++bit)
    SetCtrlVal(p, *status[bit], (b.status >> bit) & 1);
  return 0;
}

void cprofiGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p <= 0)
    return;
  ProfiBlock &b = r.p.profi;
  b.flags = 0xFFFF;
  unsigned char address = b.slaveAddress;
  GetCtrlVal(p, CPROFI_SLAVEADDR, &address);
  b.slaveAddress = address;
  if (!checked(p, CPROFI_CHKUSERPRM))
    b.flags &= static_cast<std::uint16_t>(~kCheckUserPrm);
  if (!checked(p, CPROFI_CHKGOONLINE))
    b.flags &= static_cast<std::uint16_t>(~kGoOnline);
  if (!checked(p, CPROFI_CHKSLAVE_ADD))
    b.flags &= static_cast<std::uint16_t>(~kSetSlaveAddress);
  if (control == CPROFI_CHKUSERPRM && control > 0) {
    // A Profibus master changes what the device-information and mean-value pages offer.
    cdevinfoSetConfigToPanel(r);
    cmeanSetConfigToPanel(r);
  }
  cprofiCheckLimits(r);
}

// The printout shows what the page shows: the address, the three option boxes, the baud rates
// as their rings name them and the four state boxes.
int cprofiGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  namespace pt = printtext;
  const ProfiBlock &b = r.p.profi;
  // The search item has no unit; the rates are followed by the page's unit.
  const auto baud = [text](unsigned v) {
    if (v == 0)
      std::snprintf(text, kParamTextCapacity, "%s", kProfiBaudTexts[0]);
    else if (v < std::size(kProfiBaudTexts))
      std::snprintf(text, kParamTextCapacity, "%s kbits/s", kProfiBaudTexts[v]);
    else
      std::snprintf(text, kParamTextCapacity, "%u", v);
  };
  constexpr std::uint16_t kOptionBits[3] = {kCheckUserPrm, kGoOnline, kSetSlaveAddress};
  switch (index) {
  case 1: std::snprintf(text, kParamTextCapacity, "%u", b.slaveAddress); break;
  case 3:
    if (sub >= 0 && sub < 3)
      pt::put(text, pt::onOff(b.flags & kOptionBits[sub]));
    break;
  case 4: baud(b.baudSetting); break;
  case 5: baud(static_cast<std::uint8_t>(b.baudIndex)); break;
  case 6:
    if (sub >= 0 && sub < 4)
      pt::put(text, pt::onOff((b.status >> sub) & 1));
    break;
  default: break;
  }
  return 0;
}

void cprofiUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  for (const auto &[control, word] :
       {std::pair{CPROFI_STRSETTINGS, 32}, {CPROFI_STRSTATE, 948}, {CPROFI_STRADDR, 944}, {CPROFI_STRREALBAUD, 1123}})
    fw::cviSetLangIdCtrlValue(p, control, word, -1, 1);
  for (const auto &[control, word] :
       {std::pair{CPROFI_CHKUSERPRM, 945}, {CPROFI_CHKGOONLINE, 946}, {CPROFI_CHKSLAVE_ADD, 947}})
    fw::cviSetLangIdCtrlLabelText(p, control, word, -1, 1);
}

int cprofiHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {1911,
       {&CPROFI_SLAVEADDR, &CPROFI_CHKUSERPRM, &CPROFI_CHKGOONLINE, &CPROFI_CHKSLAVE_ADD, &CPROFI_REALBAUD,
        &CPROFI_CHKPRMFAULT, &CPROFI_CHKCFGFAULT, &CPROFI_CHKOFFLINE, &CPROFI_CHKDETECTED}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, topics);
}

} // namespace qxm::ostra
