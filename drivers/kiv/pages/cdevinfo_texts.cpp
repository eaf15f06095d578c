// The device-information page's texts: context help, language update, printout values and
// the names of quantity lists other pages print.
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/panels/panels.h"
#include "qxm/kiv/pages/param_text.h"

#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/net/modbus.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

// The host's parameter-text buffer (deviceParamString).
constexpr std::size_t kParamTextCapacity = 3000;
// Names of a quantity list entry are cut here.
constexpr std::size_t kNameCapacity = 44;

const family_pages::HelpTopic kHelp[] = {
    {1500, {&CDEVINFO_STRDEVICE, &CDEVINFO_KIV}},
    {1502, {&CDEVINFO_STRDESCR, &CDEVINFO_DESCR}},
    {1503,
     {&CDEVINFO_STRFIRM, &CDEVINFO_STRIN, &CDEVINFO_STRAUSW, &CDEVINFO_STRBUS2, &CDEVINFO_STRIO1, &CDEVINFO_STRIO2,
      &CDEVINFO_STRIO3, &CDEVINFO_STRIO4, &CDEVINFO_VERIN, &CDEVINFO_VERVAL, &CDEVINFO_VERBUS, &CDEVINFO_VERIO1,
      &CDEVINFO_VERIO2, &CDEVINFO_VERIO3, &CDEVINFO_VERIO4}},
    {1504, {&CDEVINFO_STRDEVTYPE, &CDEVINFO_EN1,       &CDEVINFO_EN2,     &CDEVINFO_EN3,       &CDEVINFO_EN4,
            &CDEVINFO_EN5,        &CDEVINFO_EN6,       &CDEVINFO_EN7,     &CDEVINFO_EN8,       &CDEVINFO_EN9,
            &CDEVINFO_EN10,       &CDEVINFO_EN11,      &CDEVINFO_EN12,    &CDEVINFO_EN13,      &CDEVINFO_EN14,
            &CDEVINFO_STRLOGGER,  &CDEVINFO_STROPLIST, &CDEVINFO_STRNETZ, &CDEVINFO_STRSTOER,  &CDEVINFO_STRRTC,
            &CDEVINFO_STRFLASH,   &CDEVINFO_STRRELAIS, &CDEVINFO_STRNULL, &CDEVINFO_STRIO5,    &CDEVINFO_STRIO6,
            &CDEVINFO_STRIO7,     &CDEVINFO_STRIO8,    &CDEVINFO_STRBUS,  &CDEVINFO_STRDISPLAY}},
    {1504,
     {&CDEVINFO_IOTYPE1, &CDEVINFO_IOTYPE2, &CDEVINFO_IOTYPE3, &CDEVINFO_IOTYPE4, &CDEVINFO_BUSTYPE,
      &CDEVINFO_DISPTYPE}},
    {1505,
     {&CDEVINFO_TEXTMSG_38, &CDEVINFO_STRDEVADDR, &CDEVINFO_STRBAUD, &CDEVINFO_STRPARITY, &CDEVINFO_STRDATA,
      &CDEVINFO_STRSTOP, &CDEVINFO_DEVADDR, &CDEVINFO_BAUD, &CDEVINFO_PARITY, &CDEVINFO_DATA, &CDEVINFO_STOP}},
    {1506, {&CDEVINFO_STRPASSW, &CDEVINFO_ACTIVE}},
};

// Words of captions no older word reads as the page shows them.
constexpr int kWordDesign = 1820, kWordOperatorList = 1821, kWordQuality = 1822, kWordFlash = 1823,
              kWordNoDisplay = 1824, kWordBuiltIn = 1825, kWordRemote = 1826, kWordEthernet = 1827,
              kWordDataBits = 1828;
constexpr int kItem = core::kLangListItemFirst;

LanguageEntry gWords[] = {
    {core::kLangValue, 231, &CDEVINFO_STRDEVICE, 0, 0},
    {core::kLangValue, 63, &CDEVINFO_STRDESCR, 0, 0},
    {core::kLangValue, 48, &CDEVINFO_STRFIRM, 0, 0},
    {core::kLangValue, 212, &CDEVINFO_STRIN, 0, 0},
    {core::kLangValue, 516, &CDEVINFO_STRAUSW, 0, 0},
    {core::kLangValue, kWordDesign, &CDEVINFO_STRDEVTYPE, 0, 0},
    {core::kLangValue, 521, &CDEVINFO_STRBUS, 0, 0},
    {core::kLangValue, 42, &CDEVINFO_STRDISPLAY, 0, 0},
    {core::kLangValue, 146, &CDEVINFO_STRDEVADDR, 0, 0},
    {core::kLangValue, 156, &CDEVINFO_STRBAUD, 0, 0},
    {core::kLangValue, 159, &CDEVINFO_STRPARITY, 0, 0},
    {core::kLangValue, kWordDataBits, &CDEVINFO_STRDATA, 0, 0},
    {core::kLangValue, 160, &CDEVINFO_STRSTOP, 0, 0},
    {core::kLangValue, 588, &CDEVINFO_STRPASSW, 0, 0},
    {core::kLangValue, 154, &CDEVINFO_STRLOGGER, 30, 0},
    {core::kLangValue, kWordOperatorList, &CDEVINFO_STROPLIST, 30, 0},
    {core::kLangValue, kWordQuality, &CDEVINFO_STRNETZ, 30, 0},
    {core::kLangValue, 515, &CDEVINFO_STRSTOER, 30, 0},
    {core::kLangValue, 621, &CDEVINFO_STRRTC, 30, 0},
    {core::kLangValue, kWordFlash, &CDEVINFO_STRFLASH, 30, 0},
    {core::kLangValue, 392, &CDEVINFO_STRRELAIS, 30, 0},
    {core::kLangValue, 647, &CDEVINFO_STRNULL, 30, 0},
    {core::kLangValue, kWordEthernet, &CDEVINFO_STRBUS2, 0, 0},
    {core::kLangValue, 356, &CDEVINFO_STRCURRINPUT, 0, 0},
    {kItem + 0, kWordNoDisplay, &CDEVINFO_DISPTYPE, 0, 0},
    {kItem + 1, kWordBuiltIn, &CDEVINFO_DISPTYPE, 0, 0},
    {kItem + 2, kWordRemote, &CDEVINFO_DISPTYPE, 0, 0},
};

void put(char *text, const char *s) { std::snprintf(text, kParamTextCapacity, "%s", s); }

// Appends the text of every set bit (index outside 0..last: all), each ending in a blank.
void bitTexts(unsigned mask, int index, int last, const char *const *names, char *text) {
  text[0] = '\0';
  std::string out;
  for (int b = 0; b <= last; ++b)
    if ((index < 0 || index > last || index == b) && (mask >> b & 1))
      out += names[b];
  put(text, out.c_str());
}

// The serial settings word as the page's rings show it: sub-index 0 the parity (bits 6-7),
// 1 the stop bits (bits 4-5), "-" for a code no ring item has; any other sub-index the whole
// word in hexadecimal.
void serialText(unsigned flags, int subIndex, char *text) {
  static const char *const stop[] = {"-", "1", "2", "-"};
  static const char *const parity[] = {"none", "odd", "even", "-"}; // the parity ring's items
  if (subIndex == 0)
    put(text, parity[flags >> 6 & 3]);
  else if (subIndex == 1)
    put(text, stop[flags >> 4 & 3]);
  else
    std::snprintf(text, kParamTextCapacity, "%4X", flags);
}

// Appends name to text (capacity bytes), never past it.
void appendBounded(char *text, std::size_t capacity, const std::string &name) {
  const std::size_t len = strnlen(text, capacity);
  if (len + 1 >= capacity)
    return;
  std::snprintf(text + len, capacity - len, "%s", name.c_str());
}

} // namespace

int cdevinfoHelp(int event, int eventData1, int eventData2, int control) {
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void cdevinfoUpdateLanguage(DeviceConfig *record) {
  if (!record)
    return;
  const int panel = record->notebook.cdevinfo;
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  const int charset = fw::GetCharacterSetID();
  SetCtrlAttribute(panel, CDEVINFO_STRDISP1, ATTR_TEXT_CHARSET, charset);
  SetCtrlAttribute(panel, CDEVINFO_STRDISP2, ATTR_TEXT_CHARSET, charset);
  char built[fw::kLanguageTextSize] = {}, remote[fw::kLanguageTextSize] = {};
  fw::cviGetLanguageString(kWordBuiltIn, built, 0, 0);
  if (!built[0])
    return;
  fw::cviGetLanguageString(kWordRemote, remote, 0, 0);
  char both[2 * fw::kLanguageTextSize + 8];
  std::snprintf(both, sizeof both, "%s + %s ", built, remote);
  if (panel > 0)
    ReplaceListItem(panel, CDEVINFO_DISPTYPE, 3, both, 3);
  cdevinfoSetModuleInfoToPanel(record);
}

int cdevinfoGetModuleTypeString(int moduleByte, char *text) {
  static const char *const names[] = {"NONE", "ANOUT", "ANIN", "DIN", "DOUT", "HVIN", "", ""};
  return std::snprintf(text, 8, "%s", names[moduleByte & 7]);
}

int GetDisplayTypeString(const DeviceConfig *record, char *text) {
  const int d = record->p.ident.displayType;
  return std::snprintf(text, 8, "%s", d == 1 ? "1" : d == 2 ? "2" : d == 3 ? "1+2" : "-");
}

std::string cdevinfoFreqRangeText(int code) {
  static const char *const kItems[] = {" 45 ..  65 Hz", " 10 ..  70 Hz", " 10 .. 140 Hz"};
  if (code >= 0 && code < 3)
    return kItems[code];
  if (code < 3 || code > 6)
    return {};
  float lo = 0, hi = 0;
  cdefinfoGetFreqLimits(code, &lo, &hi);
  char text[48];
  std::snprintf(text, sizeof text, "%g .. %g Hz", static_cast<double>(lo), static_cast<double>(hi));
  return text;
}

// Members 0-6 the option bits' names; member 9 the frequency-range ring's text (bits 9-11),
// member 12 the current-input ring's (bit 12).
void cdevinfoGetDeviceOptionsString(unsigned options, int index, char *text) {
  static const char *const names[] = {"Logger ", "Operator ", "Quality ", "Disturbance ", "RTC ", "FLASH ", "Relais "};
  if (index == 9) {
    put(text, cdevinfoFreqRangeText(static_cast<int>(options >> 9 & 7)).c_str());
    return;
  }
  if (index == 12) {
    put(text, (options & 0x1000) ? "0..5 V" : "0..5 A");
    return;
  }
  bitTexts(options, index, 6, names, text);
}

namespace {

// A right's name as the rights panel captions its box, in the current language: the text
// beside the box and, where the panel has one, the text after it ("Reset" "Min/max values");
// empty where the host gives no word.
std::string rightName(int bit) {
  static const int kWords[11][2] = {{68, 0},    {621, 0},   {234, 0},   {268, 1570}, {758, 362}, {758, 154},
                                    {758, 519}, {758, 515}, {552, 580}, {53, 0},     {569, 120}};
  std::string name;
  for (const int w : kWords[bit]) {
    char word[fw::kLanguageTextSize] = "";
    if (w == 0)
      continue;
    if (!fw::cviGetLanguageString(w, word, -1, 0) || !word[0])
      return {};
    name += (name.empty() ? "" : " ") + std::string(word);
  }
  return name;
}

} // namespace

void cdevinfoGetUserRights(unsigned rights, int index, char *text) {
  // One bit: its name when it is set; any other index: the names of every set bit, joined by
  // ", " (the names have blanks of their own). Without the host's words the short names,
  // each ending in a blank.
  static const char *const kShort[] = {"Config ", "RTC ",     "Limit ", "MinMax ", "Meters ", "Logger ",
                                       "Lists ",  "Disturb ", "Trim ",  "Simu ",   "Alarms "};
  if (rightName(0).empty()) {
    bitTexts(rights, index, 10, kShort, text);
    return;
  }
  std::string out;
  for (int b = 0; b <= 10; ++b)
    if ((index < 0 || index > 10 || index == b) && (rights >> b & 1)) {
      std::string name = rightName(b);
      if (name.empty())
        name.assign(kShort[b], std::strlen(kShort[b]) - 1);
      out += (out.empty() ? "" : ", ") + name;
    }
  put(text, out.c_str());
}

int cdevinfoGetParamValue(DeviceConfig *record, int index, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record)
    return 0;
  const KivParams &p = record->p;
  // The parameter set lists seven account texts where the record has eight: from the write
  // protection on, a position stands one below the record's number.
  const int n = index == 34 ? 35 : index == 35 ? 36 : index;
  switch (n) {
  case 0:
  case 1:
  case 2:
  case 3: cdevinfoGetModuleTypeString(p.ident.moduleType[n], text); break;
  case 4: GetDisplayTypeString(record, text); break;
  case 6: cdevinfoGetDeviceOptionsString(p.ident.deviceOptions, subIndex, text); break;
  case 8:
  case 9:
  case 10:
  case 11:
  case 12:
  case 13:
  case 14:
  case 15:
  case 16: GetStringVersion(p.ident.versions[n - 8], text); break;
  case 17: std::snprintf(text, kParamTextCapacity, "%5.2f", p.ident.identWord15 / 1000.0); break;
  case 19: devinfo::cdevinfoGetDevNumbers(p.devNumbers, subIndex, text, kParamTextCapacity); break;
  case 20: std::snprintf(text, kParamTextCapacity, "%d", p.devAddr); break;
  case 21: std::snprintf(text, kParamTextCapacity, "%u", p.serial.baudRate); break;
  case 22: serialText(p.serial.serialFlags, subIndex, text); break;
  case 23: put(text, p.access.securityWord == 0xA55A ? "active" : "inactive"); break;
  case 24:
  case 25:
  case 26: cdevinfoGetUserRights(p.access.rights[n - 24], subIndex, text); break;
  case 27:
  case 28: put(text, "Dedid"); break;
  case 29:
  case 30: put(text, "User 1"); break;
  case 31:
  case 32: put(text, "User 2"); break;
  case 33:
  case 34: put(text, "User 3"); break;
  case 36: std::snprintf(text, kParamTextCapacity, "%.*s", kDescriptionSize, p.description); break;
  default: break;
  }
  return 0;
}

void cdevinfoGetBufferDescription(DeviceConfig *record, const std::uint16_t *types, const std::uint16_t *offsets,
                                  int index, int count, char *text, std::size_t capacity) {
  if (!record || !text || capacity == 0)
    return;
  const KivMeasTypeView view = meastypeView(*record);
  std::vector<std::uint16_t> codes(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    codes[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(types[i] << 8 | (offsets[i] & 0xFF));
  devinfo::cdevinfoGetBufferDescription(codes.data(), index, count, text, capacity, [&](int code, std::string &s) {
    s = cmeasGetTypeStr(view, code >> 8, code & 0xFF).substr(0, kNameCapacity - 1);
    return true;
  });
}

void cdevinfoGetBufferDescription2(DeviceConfig *record, const std::uint16_t *words, int index, int count, char *text,
                                   std::size_t capacity) {
  if (!record || !text || capacity == 0)
    return;
  const KivMeasTypeView view = meastypeView(*record);
  for (int i = 0; i < count; ++i) {
    if (index >= 0 && i != index)
      continue;
    if (index < 0 && i > 0)
      appendBounded(text, capacity, ", ");
    appendBounded(text, capacity,
                  cmeasGetTypeName(view, words[i] >> 8, words[i] & 0xFF, 1).substr(0, kNameCapacity - 1));
  }
}

} // namespace qxm::kiv
