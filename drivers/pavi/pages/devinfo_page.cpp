// The device-information page: the record shown on CDEVINFO and taken back, the per-variant
// defaults, dimming, difference marks, texts and help.
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/core/devinfo.h"

#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr int kRed = 0xFF0000, kBlack = 0x000000, kWhite = 0xFFFFFF;
// Bits of the device-type word that no control of the page shows.
constexpr std::uint16_t kTypeWordHiddenBits = 0x0083;

int boxValue(int panel, int ctrl) {
  int v = 0;
  GetCtrlVal(panel, ctrl, &v);
  return v ? 1 : 0;
}

// The per-variant defaults after the variant was chosen on the page.
void variantDefaults(DeviceConfig *r, int variant) {
  struct Row {
    int variant, twoCurrent, hiVolt, ssr, outputActive;
  };
  static constexpr Row rows[] = {{0, 0, 1, 0, 1}, {1, 1, 1, 0, 0}, {2, 1, 0, 0, 1}, {3, 1, 0, 0, 1}};
  for (const Row &row : rows) {
    if (row.variant != variant)
      continue;
    auto setBit = [&](std::uint16_t &w, std::uint16_t bit, int on) {
      w = static_cast<std::uint16_t>(on ? (w | bit) : (w & ~bit));
    };
    setBit(r->pars.typeWord, 0x04, row.twoCurrent);
    setBit(r->pars.typeWord, 0x20, row.hiVolt);
    setBit(r->pars.typeWord, 0x40, row.ssr);
    setBit(r->pars.output[0].word, kOutputActive, row.outputActive);
    setBit(r->pars.output[1].word, kOutputActive, row.outputActive);
  }
}

} // namespace

void cdevinfoCreateDeviceTypeList(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  ClearListCtrl(p, CDEVINFO_DEVTYPE);
  static const struct {
    const char *label;
    int value;
  } items[] = {{"PAVIX", 255}, {"Pavis", 0}, {"Pavib", 1}, {"Pavic", 2}, {"Paviq", 3}};
  for (const auto &i : items)
    InsertListItem(p, CDEVINFO_DEVTYPE, -1, i.label, i.value);
}

void cdevinfoVisibleControls(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  const int pavib = cdevinfoIsPavibType(r);
  SetCtrlAttribute(p, CDEVINFO_TWOCURR, ATTR_DIMMED, pavib);
  SetCtrlAttribute(p, CDEVINFO_SINGLCURR, ATTR_DIMMED, pavib);
  for (int c : {CDEVINFO_OUT1, CDEVINFO_OUT2, CDEVINFO_STROUT1, CDEVINFO_STROUT2})
    SetCtrlAttribute(p, c, ATTR_DIMMED, 1);
  const int noMeter = cdevinfoHasMeter(r) ? 0 : 1;
  for (int c : {CDEVINFO_HIVOLT, CDEVINFO_SSR, CDEVINFO_STRHIVOLT, CDEVINFO_STRSSR})
    SetCtrlAttribute(p, c, ATTR_DIMMED, noMeter);
}

void cdevinfoSetSerialSettings(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  if (p < 0)
    return;
  cmodbShowSettings(r, p, {CDEVINFO_DEVADDR, CDEVINFO_BAUD, CDEVINFO_PARITY, CDEVINFO_DATA, CDEVINFO_STOP}, BaudRates);
}

void cdevinfoSetDeviceType(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  const std::uint16_t w = r->pars.typeWord;
  SetCtrlVal(p, CDEVINFO_TWOCURR, (w >> 2) & 1);
  SetCtrlVal(p, CDEVINFO_SINGLCURR, 1 - ((w >> 2) & 1));
  // A PAVIX word (0xFF in bits 8-15) shows the PAVIX item, named as the tree, the titles and the
  // printout name the transmitter (an unnamed "- - -" left it without a name). A variant the ring does not list
  // is shown by its number, an item of its own, which a take keeps: the rebuilt ring showed its
  // first item, and a take made the transmitter a PAVIX, which the next write refused.
  const int variant = (w & 0xFF00) == 0xFF00 ? 255 : (w >> 8) & 0x0F;
  drivercore::showStored(p, CDEVINFO_DEVTYPE, variant, {255, 0, 1, 2, 3}, std::to_string(variant));
  SetCtrlVal(p, CDEVINFO_OUT1, (w >> 3) & 1);
  SetCtrlVal(p, CDEVINFO_OUT2, (w >> 4) & 1);
  SetCtrlVal(p, CDEVINFO_HIVOLT, (w >> 5) & 1);
  SetCtrlVal(p, CDEVINFO_SSR, (w >> 6) & 1);
}

void cdevinfoSetConfigToPanel(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  if (p < 0)
    return;
  cdevinfoCreateDeviceTypeList(r);
  cdevinfoVisibleControls(r);
  cdevinfoSetSerialSettings(r);
  devinfo::VersionToPanel(p, CDEVINFO_VERSION, r->pars.version);
  cdevinfoSetDeviceType(r);
  SetCtrlVal(p, CDEVINFO_NLB, static_cast<int>(r->pars.hardware));
  SetCtrlVal(p, CDEVINFO_DEVID, static_cast<double>(r->pars.idNumber));
  ResetTextBox(p, CDEVINFO_DESCR, "");
  char description[kDescriptionChars + 1] = {};
  std::memcpy(description, r->pars.description, kDescriptionChars);
  SetCtrlVal(p, CDEVINFO_DESCR, description);
  device_clock::cclockTimeStampToControl(p, CDEVINFO_CONFIGDATE, CDEVINFO_CONFIGTIME, r->pars.timeStamp, 1);
  cdevinfoSetDeviceType(r);
}

void cdevinfoGetDeviceTypeFromPanel(DeviceConfig *r, int control) {
  const int p = r->win.CDEVINFO;
  int twoCurrent = boxValue(p, CDEVINFO_TWOCURR);
  if (control == CDEVINFO_SINGLCURR)
    twoCurrent = 1 - boxValue(p, CDEVINFO_SINGLCURR);
  else if (control == CDEVINFO_DEVTYPE)
    twoCurrent = 0;
  int variant = 0;
  int index = -1;
  if (GetCtrlIndex(p, CDEVINFO_DEVTYPE, &index) >= 0 && index >= 0)
    GetCtrlVal(p, CDEVINFO_DEVTYPE, &variant);
  else
    variant = (r->pars.typeWord & 0xFF00) == 0xFF00 ? 255 : (r->pars.typeWord >> 8) & 0x0F;
  // The page shows bits 2-6 and the variant; the device's other bits (bit 0, the 20 kOhm
  // option, bits 1 and 7, and bits 12-15 while the variant stays) are the record's: rebuilt
  // as 0 they would make the next write refuse the device as another type.
  const std::uint16_t old = r->pars.typeWord;
  const int oldVariant = (old & 0xFF00) == 0xFF00 ? 255 : (old >> 8) & 0x0F;
  auto w = static_cast<std::uint16_t>((variant << 8) | (old & kTypeWordHiddenBits));
  if (variant == oldVariant && variant != 255)
    w = static_cast<std::uint16_t>(w | (old & 0xF000));
  if (twoCurrent)
    w |= 0x04;
  if (boxValue(p, CDEVINFO_OUT1))
    w |= 0x08;
  if (boxValue(p, CDEVINFO_OUT2))
    w |= 0x10;
  if (boxValue(p, CDEVINFO_HIVOLT))
    w |= 0x20;
  if (boxValue(p, CDEVINFO_SSR))
    w |= 0x40;
  r->pars.typeWord = w;
  // A variant no device type stands for, kept from the record, stays: through a type it became
  // another variant on every take.
  if (variant == oldVariant && cdevinfoGetPaviIDFromDeviceID(cdevinfoGetDeviceIDFromPaviID(variant)) != variant)
    return;
  cdevinfoSetDeviceID(r, cdevinfoGetDeviceIDFromPaviID(variant), 1);
}

void cdevinfoGetConfigFromPanel(DeviceConfig *r, int control) {
  const int p = r->win.CDEVINFO;
  if (p < 0)
    return;
  // The box may hold any length of text; only the first 8 characters are kept.
  std::string text;
  GetCtrlVal(p, CDEVINFO_DESCR, &text);
  std::memset(r->pars.description, 0, sizeof r->pars.description);
  std::memcpy(r->pars.description, text.data(), std::min<std::size_t>(text.size(), kDescriptionChars));
  double nlb = 0;
  GetCtrlVal(p, CDEVINFO_NLB, &nlb);
  r->pars.hardware = static_cast<std::uint16_t>(nlb < 0 ? 0 : nlb > 65535 ? 65535 : nlb);
  DeviceConfig before;
  before.pars = r->pars;
  cdevinfoGetDeviceTypeFromPanel(r, control);
  cdevinfoCheckLimits(r);
  if (control == CDEVINFO_TWOCURR || control == CDEVINFO_SINGLCURR) {
    cmeasSetConfigToPanel(r);
  } else if (control == CDEVINFO_DEVTYPE) {
    variantDefaults(r, (r->pars.typeWord & 0xFF00) == 0xFF00 ? 255 : (r->pars.typeWord >> 8) & 0x0F);
    // The variant's options move the limits of a voltage input: a range is held to them where
    // they moved, and kept as the device holds it where they did not.
    cmeasCheckLimits(r, SettlingCheck::RaiseToMinimum, cmeasRangesWithOtherLimits(&before, r));
    coutCheckLimits(r, false);
    climitCheckLimits(r, SettlingCheck::RaiseToMinimum, climitThresholdsWithOtherRange(&before, r));
    cmeterCheckMeterLimits(r);
    calarmCheckLimits(r);
    cmeasSetConfigToPanel(r);
    cmatrixSetConfigToPanel(r);
    coutSetConfigToPanel(r);
    climitSetConfigToPanel(r);
    cmeterSetConfigToPanel(r);
    calarmSetConfigToPanel(r);
  } else if (control == CDEVINFO_OUT1 || control == CDEVINFO_OUT2) {
    coutCheckLimits(r, false);
    coutSetConfigToPanel(r);
  } else if (control == CDEVINFO_HIVOLT) {
    // The option moves a voltage input's range, which bounds the limits' thresholds, and with
    // the input's rules the settling time, which bounds the gradient period and the delays: the
    // limit and alarm rules follow, and their pages show what is kept. The minimum settling
    // time does not depend on the option: the settling time and the delays stay as they are.
    cmeasCheckLimits(r, SettlingCheck::KeepStored, cmeasRangesWithOtherLimits(&before, r));
    climitCheckLimits(r, SettlingCheck::KeepStored, climitThresholdsWithOtherRange(&before, r));
    calarmCheckLimits(r, SettlingCheck::KeepStored);
    cmeasSetConfigToPanel(r);
    climitSetConfigToPanel(r);
    calarmSetConfigToPanel(r);
    // A range held to the option moves the combination's range, the tables' scale and the
    // meter's rollover with it.
    ctableSetConfigToPanel(r);
    cmatrixSetConfigToPanel(r);
    cmeterSetConfigToPanel(r);
  } else if (control == CDEVINFO_SSR) {
    cmeterCheckMeterLimits(r);
    calarmCheckLimits(r, SettlingCheck::KeepStored);
    cmeterSetConfigToPanel(r);
    calarmSetConfigToPanel(r);
  }
}

void cdevinfoShowDifference(DeviceConfig *r, int typeWord, int hardwareWord) {
  const int p = r->win.CDEVINFO;
  if (p < 0)
    return;
  if (typeWord == -1) {
    typeWord = r->pars.typeWord;
    hardwareWord = r->pars.hardware;
  }
  const unsigned diff = static_cast<unsigned>(typeWord) ^ r->pars.typeWord;
  const struct {
    unsigned bit;
    int ctrl;
  } marks[] = {{0x04, CDEVINFO_STRTWOCURRENT},
               {0x08, CDEVINFO_STROUT1},
               {0x10, CDEVINFO_STROUT2},
               {0x20, CDEVINFO_STRHIVOLT},
               {0x40, CDEVINFO_STRSSR}};
  for (const auto &m : marks)
    SetCtrlAttribute(p, m.ctrl, ATTR_TEXT_COLOR, diff & m.bit ? kRed : kBlack);
  SetCtrlAttribute(p, CDEVINFO_DEVTYPE, ATTR_TEXT_BGCOLOR, diff & 0x0F00 ? kRed : kWhite);
  SetCtrlAttribute(p, CDEVINFO_NLB, ATTR_TEXT_BGCOLOR,
                   static_cast<std::uint16_t>(hardwareWord) != r->pars.hardware ? kRed : kWhite);
}

// The label of output n; dst (at least 2 x kLanguageTextSize + 16 bytes) left as it is when
// a word has no text.
bool cdevinfoGetOutTypeString(int n, char *dst) {
  char a[fw::kLanguageTextSize] = {}, b[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(213, a, -1, 1) || !fw::cviGetLanguageString(199, b, -1, 1))
    return false;
  std::snprintf(dst, 2 * fw::kLanguageTextSize + 16, "%s %d : %s", a, n, b);
  return true;
}

// The 600 V and SSR options keep their designed captions ("Eingang: 600V", "Relais 1: SSR") in
// every language, as the NLB word's caption does.
void cdevinfoUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.CDEVINFO;
  if (p < 0)
    return;
  const struct {
    int ctrl, word;
  } words[] = {{CDEVINFO_STRDEVICE, 231},  {CDEVINFO_STRDESCR, 63},  {CDEVINFO_STRCONFIGDATE, 880},
               {CDEVINFO_STRFIRM, 48},     {CDEVINFO_STROPTION, 28}, {CDEVINFO_STRMODBUS, 143},
               {CDEVINFO_STRDEVADDR, 146}, {CDEVINFO_STRBAUD, 156},  {CDEVINFO_STRPARITY, 159},
               {CDEVINFO_STRDATA, 1124},   {CDEVINFO_STRSTOP, 160}};
  for (const auto &w : words)
    fw::cviSetLangIdCtrlValue(p, w.ctrl, w.word, -1, 1);
  char current[fw::kLanguageTextSize] = {}, voltage[fw::kLanguageTextSize] = {};
  const bool haveCurrent = fw::cviGetLanguageString(356, current, -1, 0) != nullptr;
  const bool haveVoltage = fw::cviGetLanguageString(355, voltage, -1, 0) != nullptr;
  char text[2 * fw::kLanguageTextSize + 32];
  if (haveCurrent) {
    std::snprintf(text, sizeof text, "2 x %s", current);
    fw::cviSetCtrlValue(p, CDEVINFO_STRTWOCURRENT, text);
    if (haveVoltage) {
      std::snprintf(text, sizeof text, "1 x %s, 1 x %s", voltage, current);
      fw::cviSetCtrlValue(p, CDEVINFO_STRSINGLECURRENT, text);
    }
  }
  if (cdevinfoGetOutTypeString(1, text))
    fw::cviSetCtrlValue(p, CDEVINFO_STROUT1, text);
  if (cdevinfoGetOutTypeString(2, text))
    fw::cviSetCtrlValue(p, CDEVINFO_STROUT2, text);
}

int cdevinfoHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1702, {&CDEVINFO_DEVID}},
      {1703, {&CDEVINFO_DESCR}},
      {1704, {&CDEVINFO_STRCONFIGDATE}},
      {1705, {&CDEVINFO_VERSION}},
      {1706, {&CDEVINFO_NLB}},
      {1707, {&CDEVINFO_DEVADDR}},
      {1708, {&CDEVINFO_BAUD, &CDEVINFO_PARITY, &CDEVINFO_DATA, &CDEVINFO_STOP}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

} // namespace qxm::pavi
