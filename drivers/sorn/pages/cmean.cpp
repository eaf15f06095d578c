// The mean-value page: sixteen averaged quantities with their attributes, the synchronisation
// and the interval; check, transfer, buffer row, printout texts and the panel CMEAN.
#include "qxm/sorn/pages/cmean.h"

#include <qxm/drivercore/ring.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/logger/logger.h>
#include <qxm/measurement/meas_pages.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/panels/cmean.h"
#include "qxm/ui/ui.h"

namespace qxm::sorn {
namespace fw = framework;

namespace {
constexpr std::size_t kText = 400; // a printout text
static_assert(2 * kMeanRegisters == sizeof(SornMeanPars));

int page(const DeviceConfig &r) { return r.panel(SLOT_CMEAN); }

// Whether the attribute list of a quantity offers that code, and the first code it offers.
bool attributeOffered(int measType, int code) {
  const int mask = cmeanGetAttributeMask(measType >> 8, measType & 0xFF);
  if (mask == 31)
    return code == kMeanAttrNone;
  return (code == kMeanAttrImport || code == kMeanAttrExport || code == kMeanAttrInductive ||
          code == kMeanAttrCapacitive) &&
         (mask & code) != 0;
}
int firstAttribute(int measType) {
  for (int bit : {kMeanAttrImport, kMeanAttrExport, kMeanAttrInductive, kMeanAttrCapacitive})
    if (attributeOffered(measType, bit))
      return bit;
  return kMeanAttrNone;
}
// The text of an entry's attribute code; a code without one by its number. A quantity that
// offers no attribute shows "---" for any code it holds, and so does one that offers some for
// the code 0, which chooses none of them: the code is kept, but a number there would read as a
// setting where the entry has none.
void attributeText(int measType, int code, char *text, int capital) {
  if (code == 0 || cmeanGetAttributeMask(measType >> 8, measType & 0xFF) == 31) {
    std::snprintf(text, fw::kLanguageTextSize, "---");
    return;
  }
  cmeanGetAttributeString(code, text, capital);
  if (!text[0])
    std::snprintf(text, fw::kLanguageTextSize, "%d", code);
}

void setCharacterSet(int panel, int control) {
  SetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
}
} // namespace

const std::uint16_t meanQuantityList[kMeanQuantities] = {0,     0x108, 0x109, 0x10A, 0x10B, 0x10C, 0x129, 0x12A, 0x12B,
                                                         0x12C, 0x10D, 0x10E, 0x10F, 0x110, 0x111, 0x112, 0x113, 0x114,
                                                         0x115, 0x116, 0x117, 0x118, 0x900, 0x901, 0x902, 0x903};

void cmeanSetDefaultValue(DeviceConfig &r) {
  r.p.mean = {};
  r.p.mean.meanAttr[1] = 0x84;
}

// ---- list arithmetic ----

void cmeanShiftByteArray(int start, std::uint8_t *array, int count) { logger::cloggerShiftArray(start, array, count); }

int cmeanShiftZeroes(std::uint16_t *codes, std::uint8_t *bytes, int count) {
  if (!codes || !bytes)
    return count;
  // The first empty place before the last one: nothing before it moves, and without one
  // nothing moves at all (an empty last place keeps its attribute).
  int first = 0;
  while (first + 1 < count && codes[first] != 0)
    ++first;
  if (first + 1 >= count)
    return count;
  // From there the means kept close up in their order with their attributes, in one pass, and
  // the places left over are emptied. A list with no mean at all has its last place's attribute
  // in its first place: this program has always written such a list so.
  const std::uint8_t lastAttribute = bytes[count - 1];
  int to = first;
  for (int from = first; from < count; ++from)
    if (codes[from] != 0) {
      codes[to] = codes[from];
      bytes[to] = bytes[from];
      ++to;
    }
  const bool none = to == 0;
  for (; to < count; ++to) {
    codes[to] = 0;
    bytes[to] = 0;
  }
  if (none)
    bytes[0] = lastAttribute;
  return first;
}

int cmeanGetNumMeans(const std::uint16_t *codes, int count) {
  for (int i = 0; codes && i < count; ++i)
    if (codes[i] == 0)
      return i;
  return count;
}

void cmeanCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("cmeanCheckLimits");
  SornMeanPars &m = r.p.mean;
  const MeasTypeView v = meastypeView(r);
  for (std::uint16_t &code : m.meanType)
    if (!meastypeIsValid(v, code))
      code = 0;
  m.meanInterval = measurement::cmeanRoundInterval(m.meanInterval);
  cmeanShiftZeroes(m.meanType, m.meanAttr, kMeanEntries);
  m.meanCount = static_cast<std::uint16_t>(cmeanGetNumMeans(m.meanType, kMeanEntries));
}

int cmeanAlmostOneIsValid(const DeviceConfig &r) {
  if (!cdevinfoHasMeanValues(r))
    return 0;
  const MeasTypeView v = meastypeView(r);
  for (std::uint16_t code : r.p.mean.meanType)
    if (meastypeIsValid(v, code))
      return 1;
  return 0;
}

void cmeanDelete(DeviceConfig &r, int entry) {
  if (entry >= 0 && entry < kMeanEntries)
    r.p.mean.meanType[entry] = 0;
}

// ---- texts ----

int cmeanGetAttributeMask(int group, int index) {
  if (group == 1 && index >= 13 && index <= 16)
    return 3;
  if (group == 1 && index >= 17 && index <= 20)
    return 15;
  return 31;
}

void cmeanGetAttributeString(int code, char *text, int capital) {
  if (!text)
    return;
  text[0] = '\0';
  switch (code) {
  case kMeanAttrImport:
  case kMeanAttrExport:
  case kMeanAttrInductive:
  case kMeanAttrCapacitive: {
    const int word = code == kMeanAttrImport      ? 367
                     : code == kMeanAttrExport    ? 368
                     : code == kMeanAttrInductive ? 369
                                                  : 370;
    if (!fw::cviGetLanguageString(word, text, fw::kLanguageTextSize, -1, capital))
      text[0] = '\0';
    break;
  }
  case kMeanAttrNone: std::snprintf(text, fw::kLanguageTextSize, "---"); break;
  default: break;
  }
}

void cmeanGetAttributeStrings(const std::uint8_t attrs[16], int element, char *text) {
  if (!text)
    return;
  text[0] = '\0';
  if (!attrs)
    return;
  char one[fw::kLanguageTextSize];
  if (element >= 0) {
    if (element < kMeanEntries)
      cmeanGetAttributeString(attrs[element], text);
    return;
  }
  std::string all;
  for (int i = 0; i < kMeanEntries; ++i) {
    cmeanGetAttributeString(attrs[i], one);
    all += one;
    all += ", ";
  }
  std::snprintf(text, kText, "%s", all.c_str());
}

int cmeanGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  const SornMeanPars &m = r.p.mean;
  switch (index) {
  case 1: std::snprintf(S, kText, "%d", m.meanCount); break;
  case 2: std::snprintf(S, kText, "%d", m.meanCount2); break;
  case 3: {
    const MeasTypeView v = meastypeView(r);
    devinfo::cdevinfoGetBufferDescription(m.meanType, subIndex, kMeanEntries, S, kText,
                                          [&v](int code, std::string &s) { return meastypeGetTypeStr(v, code, s); });
    break;
  }
  case 4: {
    // The attributes' words; a quantity that offers none (a free entry too) shows "---" in its
    // ring whatever code its entry holds, and so it is printed.
    std::uint8_t shown[kMeanEntries];
    for (int i = 0; i < kMeanEntries; ++i) {
      const int mt = m.meanType[i];
      shown[i] = m.meanAttr[i] != 0 && cmeanGetAttributeMask(mt >> 8, mt & 0xFF) == 31
                     ? static_cast<std::uint8_t>(kMeanAttrNone)
                     : m.meanAttr[i];
    }
    cmeanGetAttributeStrings(shown, subIndex, S);
    break;
  }
  case 5:
    if (m.meanSync == 0)
      std::snprintf(S, kText, "-");
    else
      std::snprintf(S, kText, "%d", m.meanSync);
    break;
  case 6: std::snprintf(S, kText, "%d", m.meanInterval); break;
  default: break;
  }
  return 0;
}

// ---- buffer and device ----

void cmeanSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.mean, image); }
void cmeanGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) { configBlockFromRow(r.p.mean, image); }

int cmeanReadData(DeviceConfig &r) {
  return configReadPageBlock(r, cdevinfoHasMeanValues(r), kMeanRegister, kMeanRegisters, r.p.mean, cmeanCheckLimits);
}
int cmeanWriteData(DeviceConfig &r) {
  return configWritePageBlock(r, cdevinfoHasMeanValues(r), kMeanRegister, kMeanRegisters, r.p.mean);
}

// ---- the panel ----

void cmeanCreateSyncList(DeviceConfig &r, int panel, int control) {
  if (panel < 0)
    return;
  ClearListCtrl(panel, control);
  setCharacterSet(panel, control);
  char none[fw::kLanguageTextSize] = "";
  fw::cviGetLanguageString(LW(642), none, -1, 0);
  InsertListItem(panel, control, -1, none, static_cast<unsigned short>(0));
  for (int n = 1; n <= 4; ++n)
    if (cdevinfoGetModuleType(r, n - 1) == devinfo::kIoDigitalIn) {
      // The sync ring holds unsigned 16-bit values: the item goes in with that type.
      char word[fw::kLanguageTextSize] = "";
      fw::cviGetLanguageString(LW(385), word, -1, 0);
      char text[fw::kLanguageTextSize + 16];
      std::snprintf(text, sizeof text, "%s %d", word, n);
      InsertListItem(panel, control, -1, text, static_cast<unsigned short>(n));
    }
}

void cmeanCreateMeasType(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0)
    return;
  ClearListCtrl(p, control);
  setCharacterSet(p, control);
  const MeasTypeView v = meastypeView(r);
  for (std::uint16_t code : meanQuantityList)
    if (meastypeIsValid(v, code)) {
      std::string name;
      meastypeGetMeasTypeName(r.p.mean.meanType, code, name);
      InsertListItem(p, control, -1, name.c_str(), static_cast<int>(code));
    }
}

void cmeanCreateMeasTypes(DeviceConfig &r) {
  for (int *ring : kCmeanQuantityRings)
    cmeanCreateMeasType(r, *ring);
}

void cmeanCreateAttributeListControl(int panel, int control, int measType, int capital) {
  const int mask = cmeanGetAttributeMask(measType >> 8, measType & 0xFF);
  ClearListCtrl(panel, control);
  setCharacterSet(panel, control);
  if (mask == 31) {
    InsertListItem(panel, control, -1, "---", kMeanAttrNone);
    return;
  }
  char text[fw::kLanguageTextSize];
  for (int bit : {kMeanAttrImport, kMeanAttrExport, kMeanAttrInductive, kMeanAttrCapacitive})
    if (mask & bit) {
      cmeanGetAttributeString(bit, text, capital);
      InsertListItem(panel, control, -1, text, bit);
    }
}

void cmeanCreateAttribute(DeviceConfig &r, int control, int entry) {
  if (page(r) < 0 || entry < 0 || entry >= kMeanEntries)
    return;
  const int type = r.p.mean.meanType[entry], held = r.p.mean.meanAttr[entry];
  cmeanCreateAttributeListControl(page(r), control, type);
  // An attribute of an entry in use that its quantity does not offer (from a device or a
  // file) is shown as an item of its own, which the page's read keeps until the user picks
  // another: shown as the first item, the page showed another value than the one written.
  if (type != 0 && !attributeOffered(type, held)) {
    char text[fw::kLanguageTextSize];
    attributeText(type, held, text, 0);
    InsertListItem(page(r), control, -1, text, held);
  }
}

void cmeanCreateMeanAttributes(DeviceConfig &r) {
  for (int i = 0; i < kMeanEntries; ++i)
    cmeanCreateAttribute(r, *kCmeanAttributeRings[i], i);
}

void cmeanSetMeasTypesDimmed(int panel, const int controls[], const std::uint16_t codes[], int count) {
  int last = -1;
  for (int i = 0; i < count; ++i) {
    if (controls[i] < 0)
      continue;
    SetCtrlAttribute(panel, controls[i], ATTR_DIMMED, codes[i] == 0 ? 1 : 0);
    if (codes[i] != 0)
      last = i;
  }
  if (last + 1 < count && controls[last + 1] >= 0)
    SetCtrlAttribute(panel, controls[last + 1], ATTR_DIMMED, 0);
}

void cmeanSetDimmed(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return;
  int quantity[kMeanEntries];
  int attribute[kMeanEntries];
  for (int i = 0; i < kMeanEntries; ++i) {
    quantity[i] = *kCmeanQuantityRings[i];
    attribute[i] = *kCmeanAttributeRings[i];
  }
  cmeanSetMeasTypesDimmed(p, quantity, r.p.mean.meanType, kMeanEntries);
  cmeanSetMeasTypesDimmed(p, attribute, r.p.mean.meanType, kMeanEntries);
}

void cmeanPowerMeanTypeToContrl(DeviceConfig &r, int panel, int control, int measType) {
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanType, measType, name);
  setCharacterSet(panel, control);
  ReplaceListItem(panel, control, 0, name.c_str(), measType);
}

void cmeanSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cmeanSetConfigToPanel");
  const int p = page(r);
  if (p < 0)
    return;
  const SornMeanPars &m = r.p.mean;
  cmeanCreateSyncList(r, p, CMEAN_SYNC1);
  // A source that names no digital input (from a device or a file) is shown as an item of its
  // own, named as the printout names it, which the read keeps until the user picks another.
  if (!drivercore::ringLists(p, CMEAN_SYNC1, static_cast<unsigned short>(m.meanSync))) {
    char word[fw::kLanguageTextSize] = "";
    fw::cviGetLanguageString(LW(385), word, -1, 0);
    char text[fw::kLanguageTextSize + 16];
    std::snprintf(text, sizeof text, "%s %d", word, m.meanSync);
    InsertListItem(p, CMEAN_SYNC1, -1, text, static_cast<unsigned short>(m.meanSync));
  }
  cmeanCreateMeasTypes(r);
  cmeanCreateMeanAttributes(r);
  char count[16];
  std::snprintf(count, sizeof count, "%d", m.meanCount);
  SetCtrlVal(p, CMEAN_STRNUMMEANS, count);
  for (int i = 0; i < kMeanEntries; ++i) {
    // A quantity the list does not offer (a voltage from the device or a file) is shown as it
    // is; the read keeps it until the user picks another.
    int index = -1;
    const int ring = *kCmeanQuantityRings[i];
    if (GetIndexFromValue(p, ring, &index, static_cast<int>(m.meanType[i])) < 0 || index < 0) {
      std::string name;
      if (!meastypeGetMeasTypeName(m.meanType, m.meanType[i], name) || name.empty())
        name = std::to_string(m.meanType[i]);
      InsertListItem(p, ring, -1, name.c_str(), static_cast<int>(m.meanType[i]));
    }
    SetCtrlVal(p, ring, static_cast<int>(m.meanType[i]));
    SetCtrlVal(p, *kCmeanAttributeRings[i], static_cast<int>(m.meanAttr[i]));
  }
  SetCtrlVal(p, CMEAN_SYNC1, static_cast<unsigned short>(m.meanSync));
  SetCtrlVal(p, CMEAN_INTERVAL, static_cast<int>(m.meanInterval));
  cmeanSetDimmed(r);
}

void cmeanGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0)
    return;
  SornMeanPars &m = r.p.mean;
  bool quantity = false;
  for (int i = 0; i < kMeanEntries; ++i) {
    const int q = *kCmeanQuantityRings[i];
    const int type = drivercore::ringReadBack<int>(p, q, control, m.meanType[i]);
    m.meanAttr[i] =
        static_cast<std::uint8_t>(drivercore::ringReadBack<int>(p, *kCmeanAttributeRings[i], control, m.meanAttr[i]));
    // A quantity the user just picked keeps an attribute it offers, else starts at the first
    // it offers, as its ring then shows.
    if (control > 0 && control == q && type != 0 && type != m.meanType[i] && !attributeOffered(type, m.meanAttr[i]))
      m.meanAttr[i] = static_cast<std::uint8_t>(firstAttribute(type));
    m.meanType[i] = static_cast<std::uint16_t>(type);
    quantity = quantity || (control > 0 && control == q);
  }
  m.meanSync = drivercore::ringReadBack<unsigned short>(p, CMEAN_SYNC1, control, m.meanSync);
  m.meanInterval =
      static_cast<std::uint16_t>(drivercore::ringReadBack<int>(p, CMEAN_INTERVAL, control, m.meanInterval));
  cmeanCheckLimits(r);
  // The limit menu names the mean values by these quantities; the I/O controls show which
  // digital input synchronises them.
  if (quantity) {
    climitDiscardMenu(r);
    climitInitMenu(r);
    cmoduleSetConfigToPanel(r, -1);
  } else if (control > 0 && control == CMEAN_SYNC1) {
    cmoduleSetConfigToPanel(r, -1);
  }
  climitSetConfigToPanel(r);
  cdisplayCheckLimits(r);
  cdisplaySetConfigToPanel(r);
}

void cmeanUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (p < 0)
    return;
  fw::cviSetLangIdCtrlValue(p, CMEAN_STRMEAN, LW(358), -1, 0);
  fw::cviSetLangIdCtrlValue(p, CMEAN_STRSYNC1, LW(611), -1, 0);
  fw::cviSetLangIdCtrlLabelText(p, CMEAN_INTERVAL, LW(69), -1, 0);
  cmeanSetConfigToPanel(r);
}

int cmeanHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0)
    return 0;
  int id = 0;
  if (control == CMEAN_STRMEAN)
    id = 2122;
  else if (control == CMEAN_INTERVAL)
    id = 2123;
  else if (control == CMEAN_STRSYNC1 || control == CMEAN_SYNC1)
    id = 2125;
  // Entries 1-12 only: the last four rows and the attribute rings have no topic.
  for (int i = 0; i < 12; ++i)
    if (control == *kCmeanQuantityRings[i])
      id = 2124;
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

} // namespace qxm::sorn
