// The device-information page: filled from the record (with the notebook's tab dimming by
// options and firmware), taken into the record, difference marks, the module double click,
// the key filters of the tag and the description, help and labels.
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/net/modbus.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/devinfo/panel.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/ostra/pages/cmodb.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/cmean.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdevinfo.h"

namespace qxm::ostra {
namespace fw = framework;

namespace {

using namespace pagecolor;
constexpr int kTagKeyLimit = 30;
// The description keeps 47 characters: the filter stops there, so nothing typed is lost.
constexpr int kDescrKeyLimit = kDescriptionSize - 2;

int page(const DeviceConfig &r) { return r.panels[PNL_CDEVINFO]; }

// The module rings list one entry per kind: an analog output of any range shows as the
// analog output, a byte without an entry as no module.
int ioRingValue(std::uint8_t b) {
  if (b == 0)
    return 255;
  return devinfo::ioModuleKind(b) == devinfo::kIoAnalogOut ? devinfo::kIoModuleCodes[devinfo::kIoAnalogOut] : b;
}

int *const kIoRings[kIoSlots] = {&CDEVINFO_IOTYPE1, &CDEVINFO_IOTYPE2,  &CDEVINFO_IOTYPE3, &CDEVINFO_IOTYPE4,
                                 &CDEVINFO_IOTYPE5, &CDEVINFO_IOTYPE6,  &CDEVINFO_IOTYPE7, &CDEVINFO_IOTYPE8,
                                 &CDEVINFO_IOTYPE9, &CDEVINFO_IOTYPE10, &CDEVINFO_IOTYPE11};

// Bus-type ring: value and the bus-type byte of the option flags.
constexpr struct {
  const char *label;
  int byte;
} kBusTypes[] = {{"RS485 MODBUS/RTU", 0x00},
                 {"2 x RS485 MODBUS/RTU", 0x10},
                 {"Ethernet", 0x01},
                 {"Ethernet + RS485", 0x11},
                 {"PROFIBUS DP + MODBUS", 0x02}};

int busRingValue(int byte) {
  for (int i = 0; i < 5; ++i)
    if (kBusTypes[i].byte == byte)
      return i;
  return 0;
}

struct Column {
  int *addr, *baud, *parity, *data, *stop;
};
const Column kColumns[2] = {
    {&CDEVINFO_DEVADDR1, &CDEVINFO_BAUD1, &CDEVINFO_PARITY1, &CDEVINFO_DATA1, &CDEVINFO_STOP1},
    {&CDEVINFO_DEVADDR2, &CDEVINFO_BAUD2, &CDEVINFO_PARITY2, &CDEVINFO_DATA2, &CDEVINFO_STOP2},
};

void dimColumn(int panel, const Column &c, int dimmed) {
  for (int *id : {c.addr, c.baud, c.parity, c.data, c.stop})
    SetCtrlAttribute(panel, *id, ATTR_DIMMED, dimmed);
}

void modbusToPanel(int panel, const Column &c, const ModbusSettings &m) {
  SetCtrlVal(panel, *c.addr, static_cast<unsigned short>(m.address));
  // A rate or code the rings do not list (300 baud, parity 3, stop bits 0) is shown as the
  // device holds it, named as the printout names it; the rings kept the item shown before.
  drivercore::showStored(panel, *c.baud, static_cast<unsigned>(m.baudRate),
                         {1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200},
                         std::to_string(m.baudRate));
  char text[net::kModbusTextSize] = "";
  cmodbGetModbusString(m.mode, 2, text);
  drivercore::showStored(panel, *c.parity, (m.mode >> 6) & 3, {0, 1, 2}, text);
  SetCtrlVal(panel, *c.data, 8);
  net::cmodbGetModbusString(m.mode, 1, text);
  drivercore::showStored(panel, *c.stop, (m.mode >> 4) & 3, {1, 2}, text);
}

void dimTab(int panel, int tab, int index, bool dimmed) {
  if (panel > 0)
    SetTabPageAttribute(panel, tab, index, ATTR_DIMMED, dimmed ? 1 : 0);
}

int readInt(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

void colour(int panel, int control, bool differs) {
  SetCtrlAttribute(panel, control, ATTR_TEXT_COLOR, differs ? kRed : 0);
}

using devinfo::isAscii;
using devinfo::isHostChar;
using devinfo::isLetter;
using devinfo::swallowKey;

} // namespace

const char *cdevinfoBusTypeText(std::uint32_t options) {
  return kBusTypes[busRingValue(static_cast<int>((options >> 8) & 0xFF))].label;
}

void cdevinfoVisibleControls(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  const bool ether = cdevinfoHasEthernet(r) != 0;
  const bool second = cdevinfoHasSecondRS485(r) != 0;
  dimColumn(p, kColumns[0], ether ? 1 : 0);
  dimColumn(p, kColumns[1], second ? 0 : 1);
  for (int id : {CDEVINFO_STRMODBUS, CDEVINFO_STRDEVADDR, CDEVINFO_STRBAUD, CDEVINFO_STRPARITY, CDEVINFO_STRDATA,
                 CDEVINFO_STRSTOP})
    SetCtrlAttribute(p, id, ATTR_DIMMED, ether && !second ? 1 : 0);
}

int cdevinfoSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return 0;
  const HardwareInfo &hw = r.p.hw;
  cdevinfoVisibleControls(r);
  ClearListCtrl(p, CDEVINFO_BUSTYPE);
  for (int i = 0; i < 5; ++i)
    InsertListItem(p, CDEVINFO_BUSTYPE, i, kBusTypes[i].label, i);
  SetCtrlVal(p, CDEVINFO_OPTION, GetOptionFromHwInfo(hw.modules));
  char text[64];
  std::snprintf(text, sizeof text, "%7.3f Hz", static_cast<double>(hw.calFrequency));
  SetCtrlVal(p, CDEVINFO_ABGLFREQ, text);
  const bool ether = cdevinfoHasEthernet(r) != 0;
  SetCtrlAttribute(p, CDEVINFO_SEL1, ATTR_FRAME_COLOR, r.ActiveInterface == 0 && !ether ? kGreen : kTransparent);
  SetCtrlAttribute(p, CDEVINFO_SEL2, ATTR_FRAME_COLOR, r.ActiveInterface == 1 && !ether ? kGreen : kTransparent);
  devinfo::cdevinfoDeviceIdToPanel(p, CDEVINFO_DEVID, hw.deviceId);
  ResetTextBox(p, CDEVINFO_DESCR, "");
  ResetTextBox(p, CDEVINFO_TAG, "");
  const std::string descr(r.p.texts.description, strnlen(r.p.texts.description, kDescriptionSize - 1));
  const std::string tag(r.p.texts.tag, strnlen(r.p.texts.tag, kTagSize));
  ResetTextBox(p, CDEVINFO_DESCR, descr.c_str());
  ResetTextBox(p, CDEVINFO_TAG, tag.c_str());
  SetCtrlVal(p, CDEVINFO_LOGGER, (hw.options & kOptLogger) ? 1 : 0);
  SetCtrlVal(p, CDEVINFO_DISPLAY, (hw.options & kOptDisplay) ? 1 : 0);
  SetCtrlVal(p, CDEVINFO_TFT, (hw.options & kOptTft) ? 1 : 0);
  SetCtrlVal(p, CDEVINFO_ROGOWSKI, (hw.options & kOptRogowski) ? 1 : 0);
  SetCtrlVal(p, CDEVINFO_BUSTYPE, busRingValue(devinfo::optionBusType(hw.options)));
  SetCtrlVal(p, CDEVINFO_LOGSIZE, static_cast<float>(static_cast<double>(hw.loggerMemory) / kLoggerMByte));
  for (int i = 0; i < kIoSlots; ++i)
    SetCtrlVal(p, *kIoRings[i], ioRingValue(hw.modules[i]));
  SetCtrlVal(p, CDEVINFO_NLB, static_cast<unsigned short>(hw.nlb));
  modbusToPanel(p, kColumns[0], r.p.modbus1);
  modbusToPanel(p, kColumns[1], r.p.modbus2);
  devinfo::VersionToPanel(p, CDEVINFO_VERSMU, hw.mu);
  devinfo::VersionToPanel(p, CDEVINFO_VERSCU, hw.cu);
  devinfo::VersionToPanel(p, CDEVINFO_VERSBU, hw.bu);
  devinfo::VersionToPanel(p, CDEVINFO_VERSXU, hw.xu);
  devinfo::VersionToPanel(p, CDEVINFO_VERSDU, hw.du);
  SetCtrlVal(p, CDEVINFO_ACTIVE, r.p.security.protection == kProtectionOn ? 1 : 0);

  const int cconf = r.panels[PNL_CCONF];
  const int bus = devinfo::optionBusType(hw.options);
  dimTab(cconf, CCONF_TAB, 11, !(hw.options & kOptLogger));
  dimTab(cconf, CCONF_TAB, 16, !cdevinfoHasTimeZone(r));
  const bool master = cdevinfoHasProfibusMaster(r) != 0;
  dimTab(cconf, CCONF_TAB, 1, master);
  dimTab(r.panels[PNL_CREGISTER], CREGISTER_TAB, 0, master);
  dimTab(cconf, CCONF_TAB, 13, !(hw.options & kOptDisplay));
  dimTab(cconf, CCONF_TAB, 14, !(hw.options & kOptTft));
  dimTab(cconf, CCONF_TAB, 12, bus == 0x00 || bus == 0x10);
  dimTab(r.panels[PNL_CINTERF], CINTERF_TAB, 0, !(bus == 0x01 || bus == 0x11));
  dimTab(r.panels[PNL_CINTERF], CINTERF_TAB, 1, bus != 0x02);
  return 0;
}

void cdevinfoGetModuleInfoFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p <= 0)
    return;
  HardwareInfo &hw = r.p.hw;
  std::uint8_t kept[kModuleBytes];
  std::memcpy(kept, hw.modules, kModuleBytes);
  char text[256] = "";
  GetCtrlVal(p, CDEVINFO_DESCR, text);
  std::memset(r.p.texts.description, 0, kDescriptionSize);
  std::memcpy(r.p.texts.description, text, std::min<std::size_t>(std::strlen(text), kDescriptionSize - 1));
  text[0] = 0;
  GetCtrlVal(p, CDEVINFO_TAG, text);
  std::memset(r.p.texts.tag, 0, kTagSize);
  const char *tag = text[0] ? text : "OSTRA";
  std::memcpy(r.p.texts.tag, tag, std::min<std::size_t>(std::strlen(tag), kTagSize - 1));
  std::uint32_t options = 0;
  if (readInt(p, CDEVINFO_LOGGER))
    options |= kOptLogger;
  if (readInt(p, CDEVINFO_DISPLAY))
    options |= kOptDisplay;
  if (readInt(p, CDEVINFO_TFT))
    options |= kOptTft;
  if (readInt(p, CDEVINFO_ROGOWSKI))
    options |= kOptRogowski;
  const int bus = readInt(p, CDEVINFO_BUSTYPE);
  options |= static_cast<std::uint32_t>(bus >= 0 && bus < 5 ? kBusTypes[bus].byte : 0) << 8;
  unsigned short nlb = 0;
  GetCtrlVal(p, CDEVINFO_NLB, &nlb);
  hw.nlb = nlb;
  float mbytes = 0;
  GetCtrlVal(p, CDEVINFO_LOGSIZE, &mbytes);
  // The whole 64-bit byte count: memories of 4 GiB and more survive the round trip.
  hw.loggerMemory = mbytes > 0 ? static_cast<std::uint64_t>(static_cast<double>(mbytes) * kLoggerMByte) : 0;
  const int option = readInt(p, CDEVINFO_OPTION);
  if (option != 0)
    options |= kOptIo;
  if (control == CDEVINFO_DISPLAY && (options & kOptDisplay))
    options &= ~static_cast<std::uint32_t>(kOptTft);
  if (control == CDEVINFO_TFT && (options & kOptTft))
    options &= ~static_cast<std::uint32_t>(kOptDisplay);
  hw.options = options;
  if (control == CDEVINFO_BUSTYPE)
    configSetBusTabIndex(r);
  if (control == CDEVINFO_OPTION) {
    GetHwInfoFromOption(option, hw.modules);
    cdevinfoChangeHardware(r, kept);
    cmeanCheckLimits(r);
    cmeanSetConfigToPanel(r);
    climitCheckLimits(r);
    climitSetConfigToPanel(r);
    clogicCheckLimits(r);
    clogicSetConfigToPanel(r);
  }
  cdevinfoCheckLimits(r);
}

void cdefinfoShowDifference(DeviceConfig &r, const HardwareInfo &other) {
  const int p = page(r);
  if (p <= 0)
    return;
  const HardwareInfo &hw = r.p.hw;
  bool any = false;
  for (int i = 0; i < kIoSlots; ++i) {
    const bool differs = cdevinfoCmpIo(other.modules[i], hw.modules[i]) != 0;
    any = any || differs;
    colour(p, *kIoRings[i], differs);
  }
  colour(p, CDEVINFO_OPTION, any);
  const auto bit = [&](std::uint32_t mask) { return (other.options & mask) != (hw.options & mask); };
  colour(p, CDEVINFO_STRLOGGER, bit(kOptLogger));
  colour(p, CDEVINFO_STRDISPLAY, bit(kOptDisplay));
  colour(p, CDEVINFO_STRLED, bit(kOptDisplay));
  colour(p, CDEVINFO_STRDISPLAY2, bit(kOptTft));
  colour(p, CDEVINFO_STRTFT, bit(kOptTft));
  colour(p, CDEVINFO_STRBUS, bit(0xFF00));
  colour(p, CDEVINFO_STRNLB, other.nlb != hw.nlb);
}

int cdevinfoCheckModuleDoubleClick(DeviceConfig &r, int control) {
  static constexpr int kTabOfPosition[kIoSlots] = {5, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9};
  for (int i = 0; i < kIoSlots; ++i)
    if (control == *kIoRings[i]) {
      if (r.panels[PNL_CCONF] > 0)
        SetActiveTabPage(r.panels[PNL_CCONF], CCONF_TAB, kTabOfPosition[i]);
      return 1;
    }
  return 0;
}

int cdevinfoCheckSwallowEvent(DeviceConfig &r, int keyCode) {
  return swallowKey(page(r), CDEVINFO_TAG, keyCode, kTagKeyLimit, isLetter, isHostChar);
}

int cdevinfoCheckSwallowAsciiEvent(int panel, int control, int keyCode, int limit) {
  return swallowKey(panel, control, keyCode, limit, isAscii, isAscii);
}

int cdevinfoDescriptionKeyLimit() { return kDescrKeyLimit; }

int cdevinfoHelp(int event, int eventData1, int eventData2, int control) {
  const family_pages::HelpTopic topics[] = {
      {1801, {&CDEVINFO_STRDEVICE, &CDEVINFO_KIV, &CDEVINFO_OPTION, &CDEVINFO_STRIO}},
      {1802, {&CDEVINFO_DESCR, &CDEVINFO_STRDESCR}},
      {1803, {&CDEVINFO_TAG, &CDEVINFO_STRTAG}},
      {1804,
       {&CDEVINFO_STRFIRM, &CDEVINFO_STRVERSMU, &CDEVINFO_VERSMU, &CDEVINFO_STRVERSCU, &CDEVINFO_VERSCU,
        &CDEVINFO_STRVERSBU, &CDEVINFO_VERSBU, &CDEVINFO_STRVERSXU, &CDEVINFO_VERSXU, &CDEVINFO_STRVERSDU,
        &CDEVINFO_VERSDU}},
      {1805, {&CDEVINFO_BUSTYPE, &CDEVINFO_STRBUS}},
      {1806,
       {&CDEVINFO_STRMODBUS, &CDEVINFO_STRDEVADDR, &CDEVINFO_STRBAUD, &CDEVINFO_STRPARITY, &CDEVINFO_STRDATA,
        &CDEVINFO_STRSTOP, &CDEVINFO_DEVADDR1, &CDEVINFO_BAUD1, &CDEVINFO_PARITY1, &CDEVINFO_DATA1, &CDEVINFO_STOP1}},
      {1807, {&CDEVINFO_STRPASSW, &CDEVINFO_ACTIVE}},
      {1808, {&CDEVINFO_IOTYPE1,  &CDEVINFO_IOTYPE2, &CDEVINFO_IOTYPE3, &CDEVINFO_IOTYPE4, &CDEVINFO_IOTYPE5,
              &CDEVINFO_IOTYPE6,  &CDEVINFO_IOTYPE7, &CDEVINFO_IOTYPE8, &CDEVINFO_IOTYPE9, &CDEVINFO_IOTYPE10,
              &CDEVINFO_IOTYPE11, &CDEVINFO_STR1,    &CDEVINFO_STR2,    &CDEVINFO_STR3,    &CDEVINFO_STR4,
              &CDEVINFO_STR5,     &CDEVINFO_STR6,    &CDEVINFO_STR7,    &CDEVINFO_STR8,    &CDEVINFO_STR9,
              &CDEVINFO_STR10,    &CDEVINFO_STR11}},
      {1809, {&CDEVINFO_LOGGER, &CDEVINFO_LOGSIZE, &CDEVINFO_STRLOGGER}},
      {1810, {&CDEVINFO_DISPLAY, &CDEVINFO_STRDISPLAY}},
      {1811, {&CDEVINFO_NLB}},
  };
  // Control 0 is looked up like any other id here (no guard), as this page always has.
  const int id = family_pages::helpTopicOf(control, topics);
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void cdevinfoUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p <= 0)
    return;
  pageShowWords(p, {{&CDEVINFO_STRDEVICE, 231},  {&CDEVINFO_STRDESCR, 63},   {&CDEVINFO_STRFIRM, 48},
                    {&CDEVINFO_STRVERSMU, 212},  {&CDEVINFO_STRVERSCU, 516}, {&CDEVINFO_STRVERSBU, 521},
                    {&CDEVINFO_STRVERSDU, 42},   {&CDEVINFO_STRMODBUS, 143}, {&CDEVINFO_STRDEVADDR, 146},
                    {&CDEVINFO_STRBAUD, 156},    {&CDEVINFO_STRPARITY, 159}, {&CDEVINFO_STRDATA, 1124},
                    {&CDEVINFO_STRSTOP, 160},    {&CDEVINFO_STRPASSW, 588},  {&CDEVINFO_STRDEVTYPE, 128},
                    {&CDEVINFO_STRLOGGER, 154},  {&CDEVINFO_STRBUS, 521},    {&CDEVINFO_STRDISPLAY, 42},
                    {&CDEVINFO_STRDISPLAY2, 42}, {&CDEVINFO_STRMEMORY, 658}});
  char text[fw::kLanguageTextSize];
  int selected = 0;
  GetCtrlVal(p, CDEVINFO_OPTION, &selected);
  for (const auto &[index, word] : {std::pair{1, 860}, std::pair{2, 859}})
    if (fw::cviGetLanguageString(word, text, -1, 0)) {
      DeleteListItem(p, CDEVINFO_OPTION, index, 1);
      InsertListItem(p, CDEVINFO_OPTION, index, text, index);
    }
  SetCtrlVal(p, CDEVINFO_OPTION, selected);
  for (int *ring : kIoRings) {
    devinfo::cdevinfoUpdateDevTypeLanguage(p, *ring);
  }
}

} // namespace qxm::ostra
