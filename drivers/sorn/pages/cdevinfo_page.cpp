// The device-information page: the record shown on it, read back from it, and which tabs
// of the notebook the fitting offers.
#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/drivercore/busy_cursor.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/devinfo/panel.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/pages/csecure.h"
#include "qxm/drivercore/stored_item.h"
#include "qxm/sorn/core/depend.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmodb.h"
#include "qxm/sorn/panels/cconf.h"
#include "qxm/sorn/panels/cdevinfo.h"

namespace qxm::sorn {

namespace fw = framework;

namespace {

constexpr std::uint16_t kHwDisplayBit = 0x10;
constexpr std::uint16_t kHwRs485Bit = 0x20;
constexpr int kIoRings = 6;
constexpr int kDifferent = 0xFF0000;
// The tag takes no key once it holds more than 30 characters: at most 31, what it keeps.
constexpr int kTagKeyLimit = 30;
// The description takes no key once it holds 47 characters, what the record keeps, so
// nothing typed is dropped when the page is read.
constexpr int kDescriptionKeyLimit = kDescriptionSize - 2;

int page(const DeviceConfig &r) {
  return r.panel(SLOT_CDEVINFO) > 0 && CDEVINFO_DEVTYPE > 0 ? r.panel(SLOT_CDEVINFO) : 0;
}

const int *ioRing(int i) {
  const int *rings[kIoRings] = {&CDEVINFO_IOTYPE1, &CDEVINFO_IOTYPE2, &CDEVINFO_IOTYPE3,
                                &CDEVINFO_IOTYPE4, &CDEVINFO_IOTYPE5, &CDEVINFO_IOTYPE6};
  return rings[i];
}

// The option list by type code: analog outputs for the analog variants, one fixed fitting
// for the digital ones.
void setOptionsList(int p, int type) {
  ClearListCtrl(p, CDEVINFO_OPTION);
  char text[32];
  if (type == kTypeSornS || type == kTypeSornF || type == kTypeSornX) {
    InsertListItem(p, CDEVINFO_OPTION, -1, "---", 0);
    for (int n = 1; n <= 4; ++n) {
      std::snprintf(text, sizeof text, "%d x %s", n, "Anout");
      InsertListItem(p, CDEVINFO_OPTION, -1, text, n);
    }
  } else if (type == kTypeSornE) {
    std::snprintf(text, sizeof text, "4x%s ", "Din");
    InsertListItem(p, CDEVINFO_OPTION, -1, text, 0);
  } else if (type == kTypeSornC) {
    std::snprintf(text, sizeof text, "4x%s + 2x%s", "Din", "Rel");
    InsertListItem(p, CDEVINFO_OPTION, -1, text, 0);
  }
}

// The module rings show each position's byte as stored, a 0 as no module. A byte the rings do
// not offer (another hardware variant of a kind, or a kind the driver does not know) is named
// as the printout names it; the rings were left on the module of the device shown before.
void showModules(int p, const SornHardwareInfo &h) {
  for (int i = 0; i < kIoRings; ++i) {
    const int b = h.modules[i] == 0 ? devinfo::kIoNoModule : h.modules[i];
    drivercore::showStored(p, *ioRing(i), b, {devinfo::kIoNoModule, 0x49, 0x03, 0x0B, 0x04, 0x0C, 0x54},
                           devinfo::ioModuleText(static_cast<std::uint8_t>(b)));
  }
}

} // namespace

int GetOptionFromHwInfo(const std::uint8_t *modules) {
  if (modules[0] == 255)
    return 0;
  if (modules[0] != 73)
    return 0;
  for (int n = 1; n <= 4; ++n)
    if (modules[n] == 255)
      return n;
  return 0;
}

void cdevinfoSetConfigToPanel(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  const SornHardwareInfo &h = r.p.hw;
  const int type = cdevinfoGetDeviceID(r);
  const int option = GetOptionFromHwInfo(h.modules);
  const int variant = h.hwFlags & 0x0F;
  drivercore::showStored(p, CDEVINFO_DEVTYPE, variant, {kSornX, kSornS, kSornF, kSornE, kSornC},
                         cdevinfoVariantText(variant));
  setOptionsList(p, type);
  SetCtrlAttribute(p, CDEVINFO_DISPLAY, ATTR_DIMMED, 1);
  SetCtrlAttribute(p, CDEVINFO_SORNS, ATTR_VISIBLE, type == kTypeSornF ? 1 : 0);
  SetCtrlAttribute(p, CDEVINFO_STRSORNS, ATTR_VISIBLE, type == kTypeSornF ? 1 : 0);
  const int *leds[] = {&CDEVINFO_ENU1, &CDEVINFO_ENU2, &CDEVINFO_ENU3, &CDEVINFO_ENI1, &CDEVINFO_ENI2, &CDEVINFO_ENI3};
  for (int b = 0; b < 6; ++b)
    SetCtrlVal(p, *leds[b], (h.inputs >> b) & 1);
  const int inputs = h.inputs & 0x3F;
  drivercore::showStored(p, CDEVINFO_INPUTS, inputs, {63, 15, 9}, cdevinfoInputsText(inputs));
  SetCtrlVal(p, CDEVINFO_OPTION, option);
  char text[64];
  std::snprintf(text, sizeof text, "%7.3f Hz", static_cast<double>(h.adjustFreq));
  SetCtrlVal(p, CDEVINFO_ABGLFREQ, text);
  devinfo::cdevinfoDeviceIdToPanel(p, CDEVINFO_DEVID, h.identifier);
  std::snprintf(text, sizeof text, "%.47s", r.p.texts.description);
  ResetTextBox(p, CDEVINFO_DESCR, text);
  std::snprintf(text, sizeof text, "%.31s", r.p.texts.tag);
  ResetTextBox(p, CDEVINFO_TAG, text);
  SetCtrlVal(p, CDEVINFO_DISPLAY, (h.hwFlags & kHwDisplayBit) ? 1 : 0);
  SetCtrlVal(p, CDEVINFO_MODBUS, (h.hwFlags & kHwRs485Bit) ? 1 : 0);
  // The box is taken back into the emulation bit with every set: it shows the record's bit, or
  // a read or a file would leave the box as it was and the next save write it.
  SetCtrlVal(p, CDEVINFO_SORNS, cmeasIsSornSEmulation(r));
  showModules(p, h);
  SetCtrlVal(p, CDEVINFO_NLB, static_cast<unsigned short>(h.nlb));
  drivercore::showStored(p, CDEVINFO_FRAM_SIZE, static_cast<unsigned short>(h.framSize), {0, 1, 2, 3, 4, 5},
                         cdevinfoFramSizeText(h.framSize));
  // A rate or code the rings do not list (300 baud, parity 3, stop bits 0) is shown as the
  // device holds it, named as the printout names it; the rings kept the item shown before.
  cmodbShowSettings(
      p, r.p.modbus,
      {CDEVINFO_DEVADDR, CDEVINFO_BAUD, CDEVINFO_PARITY, CDEVINFO_DATA, CDEVINFO_STOP, CDEVINFO_RESPDELAY},
      {1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200});
  devinfo::VersionToPanel(p, CDEVINFO_VERSMU, h.versionMu);
  devinfo::VersionToPanel(p, CDEVINFO_VERSDU, h.versionDu);
  SetCtrlVal(p, CDEVINFO_ACTIVE, csecureIsActive(r));
  cdevinfoSetTabAttributes(r);
}

void cdevinfoGetModuleInfoFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (!p)
    return;
  SornHardwareInfo &h = r.p.hw;
  std::uint8_t kept[kIoPositions];
  std::memcpy(kept, h.modules, sizeof kept);
  const int typeBefore = cdevinfoGetDeviceID(r);
  const int variant = drivercore::ringReadBack<int>(p, CDEVINFO_DEVTYPE, control, h.hwFlags & 0x0F);
  h.hwFlags = static_cast<std::uint16_t>((h.hwFlags & ~0x0F) | (variant & 0x0F));
  if (cdevinfoGetDeviceIDFromSornSID(variant) != typeBefore)
    cdevinfoSetDeviceID(r, cdevinfoGetDeviceIDFromSornSID(variant), 1);
  // The ring gives the input bits; the frequency-range code in the high byte stays.
  // A value from the device or a file that a ring does not list stays unless that ring fired.
  const int inputs = drivercore::ringReadBack<int>(p, CDEVINFO_INPUTS, control, h.inputs & 0x3F);
  h.inputs = static_cast<std::uint16_t>((h.inputs & 0xFF00) | (inputs & 0x3F));
  // The boxes hold what was typed or pasted, of any length: cut to the record's fields.
  std::string text, tag;
  GetCtrlVal(p, CDEVINFO_DESCR, &text);
  GetCtrlVal(p, CDEVINFO_TAG, &tag);
  // The fields are cleared first: no byte of an older, longer text goes to the device.
  std::memset(&r.p.texts, 0, sizeof r.p.texts);
  std::snprintf(r.p.texts.description, sizeof r.p.texts.description, "%.47s", text.c_str());
  std::snprintf(r.p.texts.tag, sizeof r.p.texts.tag, "%.31s", tag.empty() ? "SornS" : tag.c_str());
  int display = 0, rs485 = 0, emulation = 0;
  GetCtrlVal(p, CDEVINFO_DISPLAY, &display);
  GetCtrlVal(p, CDEVINFO_MODBUS, &rs485);
  h.hwFlags = static_cast<std::uint16_t>((h.hwFlags & ~(kHwDisplayBit | kHwRs485Bit)) | (display ? kHwDisplayBit : 0) |
                                         (rs485 ? kHwRs485Bit : 0));
  unsigned short nlb = h.nlb;
  GetCtrlVal(p, CDEVINFO_NLB, &nlb);
  h.nlb = nlb;
  h.framSize = drivercore::ringReadBack<unsigned short>(p, CDEVINFO_FRAM_SIZE, control, h.framSize);
  GetCtrlVal(p, CDEVINFO_SORNS, &emulation);
  r.p.meas.measFlags =
      static_cast<std::uint16_t>((r.p.meas.measFlags & ~kMeasSornSEmulation) | (emulation ? kMeasSornSEmulation : 0));
  if (control == CDEVINFO_OPTION) {
    int option = 0;
    GetCtrlVal(p, CDEVINFO_OPTION, &option);
    GetHwInfoFromOption(cdevinfoGetDeviceID(r), option, r);
    cdevinfoChangeHardware(r, kept);
    cmeanCheckLimits(r);
    climitCheckLimits(r);
    clogicCheckLimits(r);
    cmeanSetConfigToPanel(r);
    climitSetConfigToPanel(r);
    clogicSetConfigToPanel(r);
    cledSetConfigToPanel(r);
  } else if (control == CDEVINFO_SORNS) {
    cmeasCheckLimits(r);
    cmeasSetConfigToPanel(r);
  } else if (control == CDEVINFO_DEVTYPE) {
    if (cdevinfoGetDeviceID(r) != typeBefore) {
      cdevinfoSetDefaultOption(r);
      cdevinfoChangeHardware(r, kept);
      cledSetConfigToPanel(r);
    }
    cmeasSetConfigToPanel(r);
  } else if (control == CDEVINFO_INPUTS) {
    cmeasCreateSystemListControl(r);
    if (!cdevinfoIsSystemTypeValid(r)) {
      r.p.meas.netzform = static_cast<std::uint8_t>(cdevinfoGetValidSystemType(r));
      const int meas = r.panel(SLOT_CMEAS);
      if (meas > 0 && CMEAS_NETZFORM > 0)
        SetCtrlVal(meas, CMEAS_NETZFORM, static_cast<int>(r.p.meas.netzform));
      dependValidateNetzform(r);
    }
  } else if (control == CDEVINFO_DESCR || control == CDEVINFO_MODBUS) {
    cledSetConfigToPanel(r);
  }
  cdevinfoCheckLimits(r);
}

void cdevinfoGetConfigFromPanel(DeviceConfig &r) { cdevinfoGetModuleInfoFromPanel(r, 0); }

void cdevinfoSetTabAttributes(DeviceConfig &r) {
  const int cconf = r.panel(SLOT_CCONF);
  if (cconf <= 0 || CCONF_TAB <= 0)
    return;
  const struct {
    int tab, offered;
  } tabs[] = {{TAB_MEAN, cdevinfoHasMeanValues(r)}, {TAB_METERS, cdevinfoHasMeters(r)},
              {TAB_LIMIT, cdevinfoHasLimits(r)},    {TAB_LOGIC, cdevinfoHasLogic(r)},
              {TAB_IO_5_6, cdevinfoHasModule56(r)}, {TAB_DISPLAY, cdevinfoHasDisplay(r)}};
  for (const auto &t : tabs)
    SetTabPageAttribute(cconf, CCONF_TAB, t.tab, ATTR_DIMMED, t.offered ? 0 : 1);
}

// ---- fittings ----

namespace {
void setModules(DeviceConfig &r, int from, int to, std::uint8_t b) {
  for (int i = from; i <= to; ++i)
    r.p.hw.modules[i] = b;
}
// The fixed fittings of the digital variants; false for the others.
bool digitalFitting(DeviceConfig &r, int code) {
  if (code != kTypeSornE && code != kTypeSornC)
    return false;
  setModules(r, 0, 3, 0x0B);
  setModules(r, 4, 5, code == kTypeSornC ? 0x54 : devinfo::kIoNoModule);
  return true;
}
} // namespace

void GetHwInfoFromOption(int code, int option, DeviceConfig &r) {
  if (digitalFitting(r, code))
    return;
  const int analog = option >= 1 && option <= 4 ? option : 0;
  setModules(r, 0, kIoPositions - 1, devinfo::kIoNoModule);
  if (analog)
    setModules(r, 0, analog - 1, 0x49);
}

void cdevinfoSetDefaultOption(DeviceConfig &r) {
  const int code = cdevinfoGetDeviceID(r);
  if (digitalFitting(r, code))
    return;
  if (code == kTypeSornS || code == kTypeSornF || code == kTypeSornX) {
    setModules(r, 0, 3, 0x49);
    setModules(r, 4, 5, devinfo::kIoNoModule);
  }
}

int cdevinfoGetValidSystemType(const DeviceConfig &r) {
  const int now = r.p.meas.netzform;
  switch (r.p.hw.inputs & 0x3F) {
  case 9: return 0;
  case 15:
    for (int t : {0, 1, 2, 17, 33, 49})
      if (now == t)
        return now;
    for (int t : {3, 4, 5, 19, 20})
      if (now == t)
        return 1;
    return 0;
  default: return now;
  }
}

int cdevinfoIsSystemTypeValid(const DeviceConfig &r) {
  return cdevinfoGetValidSystemType(r) == r.p.meas.netzform ? 1 : 0;
}

// ---- differences between the device and the record ----

void cdefinfoShowDifference(const SornHardwareInfo *image, DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  const SornHardwareInfo &mine = r.p.hw;
  const SornHardwareInfo &other = image ? *image : mine;
  const auto mark = [p](int control, bool differs) {
    SetCtrlAttribute(p, control, ATTR_TEXT_COLOR, differs ? kDifferent : 0);
  };
  bool any = false;
  for (int i = 0; i < kIoRings; ++i) {
    const bool differs = devinfo::cdevinfoCmpIo(other.modules[i], mine.modules[i]) != 0;
    any = any || differs;
    mark(*ioRing(i), differs);
  }
  mark(CDEVINFO_OPTION, any);
  const bool variant = (other.hwFlags & 0x0F) != (mine.hwFlags & 0x0F);
  mark(CDEVINFO_STRDEVICE, variant);
  mark(CDEVINFO_DEVTYPE, variant);
  mark(CDEVINFO_STRDISPLAY, ((other.hwFlags ^ mine.hwFlags) & kHwDisplayBit) != 0);
  mark(CDEVINFO_STRMODBUS2, ((other.hwFlags ^ mine.hwFlags) & kHwRs485Bit) != 0);
  mark(CDEVINFO_INPUTS, ((other.inputs ^ mine.inputs) & 0x3F) != 0);
  mark(CDEVINFO_STRNLB, other.nlb != mine.nlb);
}

int cdevinfoReadIfConfigChanged(DeviceConfig &r) {
  const int address = utilsGetDevAddr(r);
  const auto versionMu = r.p.hw.versionMu, versionDu = r.p.hw.versionDu;
  int result = cdevinfoReadVersion(r, address);
  if (result < 0)
    return result;
  SornHardwareInfo device = r.p.hw;
  result = cdevinfoReadHwData(device, address);
  if (result < 0) {
    // The check failed half way: the record keeps the versions it had.
    r.p.hw.versionMu = versionMu;
    r.p.hw.versionDu = versionDu;
    return result;
  }
  if (cdevinfoHasHardwareChanged(r, device)) {
    // The read rebuilds the positions whose module changed and fills them with the
    // device's data when it commits; the cursor is back before anything is returned.
    drivercore::BusyCursor busy;
    result = configReadParsFromDevice(r);
    if (result < 0)
      return result;
  }
  cdevinfoSetConfigToPanel(r);
  return result;
}

// ---- the host's serial interface ----

void cdevinfoGetSerialSettings(DeviceConfig &r) {
  int id = 0;
  devinfo::HostInterfaceRecord rec{};
  // Without the host's slot, or when it answers an error, nothing was reported.
  if (fw::cviGetInterface(devGeraeteID, &id, &rec, sizeof rec) < 0)
    return;
  r.hostSerial.interfaceId = id;
  if (id != 0)
    return;
  r.hostSerial.portWord = rec.port;
  r.hostSerial.byte36 = rec.b36;
  r.hostSerial.byte37 = rec.b37;
  ModbusConfig &m = r.p.modbus;
  m.baudRate = rec.baud;
  m.serialFlags =
      static_cast<std::uint16_t>((m.serialFlags & ~0xF0u) | ((rec.stopBits & 3u) << 4) | ((rec.parity & 3u) << 6));
}

void cdevinfoSetSerialSettings(DeviceConfig &r) {
  // A serial record means nothing to another kind of interface: it goes only to the serial
  // one, as the host reports its interface now.
  int id = -1;
  if (fw::cviGetInterface(devGeraeteID, &id, nullptr, 0) < 0 || id != 0)
    return;
  const ModbusConfig &m = r.p.modbus;
  // The whole size the host's settings records take, so the plug-in never reads past it.
  std::array<std::uint32_t, fw::kInterfaceRecordBytes / sizeof(std::uint32_t)> full{};
  devinfo::HostInterfaceRecord rec{};
  rec.port = r.hostSerial.portWord;
  rec.baud = m.baudRate;
  rec.parity = (m.serialFlags >> 6) & 3u;
  rec.gap = 8; // data bits
  rec.stopBits = (m.serialFlags >> 4) & 3u;
  rec.w20 = 0;
  rec.w24 = 63;
  rec.w28 = 1;
  rec.b36 = r.hostSerial.byte36;
  rec.b37 = r.hostSerial.byte37;
  std::memcpy(full.data(), &rec, sizeof rec);
  fw::cviSetInterface(devGeraeteID, id, full.data());
}

// ---- events of the page ----

int cdevinfoCheckModuleDoubleClick(DeviceConfig &r, int control) {
  for (int i = 0; i < kIoRings; ++i)
    if (control == *ioRing(i)) {
      const int cconf = r.panel(SLOT_CCONF);
      if (cconf > 0 && CCONF_TAB > 0)
        SetActiveTabPage(cconf, CCONF_TAB, TAB_IO_1_2 + i / 2);
      return 1;
    }
  return 0;
}

int cdevinfoCheckSwallowEvent(DeviceConfig &r, int keyCode) {
  const int p = page(r);
  if (!p)
    return 0;
  return devinfo::swallowKey(p, CDEVINFO_TAG, keyCode, kTagKeyLimit, devinfo::isLetter, devinfo::isHostChar);
}

int cdevinfoCheckSwallowDescription(int panel, int control, int keyCode) {
  const auto any = [](int) { return true; };
  return devinfo::swallowKey(panel, control, keyCode, kDescriptionKeyLimit, any, any);
}

int cdevinfoPageEvent(DeviceConfig &r, int panel, int control, int event, int keyCode) {
  switch (event) {
  case EVENT_COMMIT: {
    const drivercore::RecordHandle h = sornTable().handle(&r);
    const SornHardwareInfo before = r.p.hw;
    cdevinfoGetModuleInfoFromPanel(r, control);
    DeviceConfig *again = &r;
    if (cdevinfoHasHardwareChanged(r, before)) {
      configDisplayPanel(r);
      if (!(again = sornTable().resolve(h)))
        return 0;
    }
    dependValidateExtMeters(*again);
    cdevinfoSetConfigToPanel(*again);
    return 0;
  }
  case EVENT_LEFT_DOUBLE_CLICK: {
    if (cdevinfoCheckModuleDoubleClick(r, control) || !cdevinfoHasRs485(r))
      return 0;
    const int address = utilsGetDevAddr(r);
    if (control == CDEVINFO_DEVADDR) {
      fw::deviceaddrDisplayPanel(address, devGeraeteID, 0, 0);
      return 0;
    }
    for (int serial : {CDEVINFO_BAUD, CDEVINFO_DATA, CDEVINFO_PARITY, CDEVINFO_STOP, CDEVINFO_RESPDELAY})
      if (control == serial) {
        cdevinfoGetSerialSettings(r);
        const int rc = cmodbReadParsFromDevice(r);
        // A device that does not answer is reported once: the popup, which reads again when it
        // opens, would only report the same failure a second time.
        if (rc < 0)
          fw::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, address, rc);
        else
          cmodbDisplayPanel(r);
        return 0;
      }
    return 0;
  }
  case EVENT_KEYPRESS:
    if (control == CDEVINFO_TAG) {
      // The tag is one line: Return takes it as a commit does and never breaks the line, which
      // would scroll the text out of the one-line box and leave it looking empty.
      if ((keyCode & VAL_VKEY_MASK) == VAL_ENTER_VKEY) {
        cdevinfoPageEvent(r, panel, control, EVENT_COMMIT, 0);
        return 1;
      }
      return cdevinfoCheckSwallowEvent(r, keyCode);
    }
    if (control == CDEVINFO_DESCR)
      return cdevinfoCheckSwallowDescription(panel, control, keyCode);
    return 0;
  default: return 0;
  }
}

// ---- language and help ----

void cdevinfoUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  const struct {
    const int *control;
    int word;
  } captions[] = {{&CDEVINFO_STRDEVICE, LW(231)},  {&CDEVINFO_STRDESCR, LW(63)},  {&CDEVINFO_STRFIRM, LW(48)},
                  {&CDEVINFO_STRVERSMU, LW(212)},  {&CDEVINFO_STRVERSDU, LW(42)}, {&CDEVINFO_STRMODBUS, LW(143)},
                  {&CDEVINFO_STRDEVADDR, LW(146)}, {&CDEVINFO_STRBAUD, LW(156)},  {&CDEVINFO_STRPARITY, LW(159)},
                  {&CDEVINFO_STRDATA, LW(1124)},   {&CDEVINFO_STRSTOP, LW(160)},  {&CDEVINFO_STRPASSW, LW(588)},
                  {&CDEVINFO_STRDEVTYPE, LW(128)}, {&CDEVINFO_STRDISPLAY, LW(42)}};
  for (const auto &c : captions)
    fw::cviSetLangIdCtrlValue(p, *c.control, c.word, -1, 0);
  for (int i = 0; i < kIoRings; ++i)
    devinfo::cdevinfoUpdateDevTypeLanguage(p, *ioRing(i));
  // A module the rings do not offer is named anew in the language now chosen.
  showModules(p, r.p.hw);
  cdevinfoSetInputTexts(r);
}

void cdevinfoSetInputTexts(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  SetCtrlAttribute(p, CDEVINFO_INPUTS, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  const struct {
    const char *format;
    int first, second, value;
  } items[] = {
      {"3 %s, 3 %s", LW(979), LW(980), 63}, {"3 %s, 1 %s", LW(979), LW(200), 15}, {"1 %s, 1 %s", LW(199), LW(200), 9}};
  int selected = 0;
  const bool hasValue = GetCtrlVal(p, CDEVINFO_INPUTS, &selected) >= 0;
  char a[fw::kLanguageTextSize], b[fw::kLanguageTextSize], text[2 * fw::kLanguageTextSize + 16];
  for (int index = 0; index < static_cast<int>(std::size(items)); ++index) {
    const auto &item = items[index];
    // A word without a text leaves the built item as it is.
    if (!fw::cviGetLanguageString(item.first, a, -1, 0) || !fw::cviGetLanguageString(item.second, b, -1, 0))
      continue;
    std::snprintf(text, sizeof text, item.format, a, b);
    DeleteListItem(p, CDEVINFO_INPUTS, index, 1);
    InsertListItem(p, CDEVINFO_INPUTS, index, text, item.value);
  }
  if (hasValue)
    SetCtrlVal(p, CDEVINFO_INPUTS, selected);
}

int cdevinfoHelpId(int control) {
  if (control <= 0)
    return 0;
  const struct {
    int id;
    std::initializer_list<const int *> controls;
  } topics[] = {
      {2101, {&CDEVINFO_STRDEVICE, &CDEVINFO_OPTION, &CDEVINFO_STRIO}},
      {2102, {&CDEVINFO_DEVTYPE}},
      {2103, {&CDEVINFO_DESCR, &CDEVINFO_STRDESCR}},
      {2104, {&CDEVINFO_TAG, &CDEVINFO_STRTAG}},
      {2105, {&CDEVINFO_VERSMU, &CDEVINFO_VERSDU, &CDEVINFO_STRVERSMU, &CDEVINFO_STRVERSDU}},
      {2106,
       {&CDEVINFO_MODBUS, &CDEVINFO_STRMODBUS, &CDEVINFO_STRDEVADDR, &CDEVINFO_STRBAUD, &CDEVINFO_STRPARITY,
        &CDEVINFO_STRDATA, &CDEVINFO_STRSTOP, &CDEVINFO_DEVADDR, &CDEVINFO_BAUD, &CDEVINFO_PARITY, &CDEVINFO_DATA,
        &CDEVINFO_STOP}},
      {2107, {&CDEVINFO_STRPASSW, &CDEVINFO_ACTIVE}},
      {2108,
       {&CDEVINFO_IOTYPE1, &CDEVINFO_IOTYPE2, &CDEVINFO_IOTYPE3, &CDEVINFO_IOTYPE4, &CDEVINFO_IOTYPE5,
        &CDEVINFO_IOTYPE6, &CDEVINFO_STR1, &CDEVINFO_STR2, &CDEVINFO_STR3, &CDEVINFO_STR4, &CDEVINFO_STR5,
        &CDEVINFO_STR6}},
      {2109, {&CDEVINFO_DISPLAY, &CDEVINFO_STRDISPLAY}},
      {2110, {&CDEVINFO_NLB}},
  };
  for (const auto &t : topics)
    for (const int *id : t.controls)
      if (*id == control)
        return t.id;
  return 0;
}

int cdevinfoHelp(int event, int eventData1, int eventData2, int control) {
  const int id = cdevinfoHelpId(control);
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

} // namespace qxm::sorn
