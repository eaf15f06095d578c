// The device-information page: the page read back into the record and the record shown on it,
// the hardware rings per module kind, the frequency range, version texts and the marks of
// what differs from the device.
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdout.h"
#include "qxm/kiv/pages/cdout.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/digital.h"
#include "qxm/kiv/panels/digital.h"
#include "qxm/kiv/panels/panels.h"
#include "shown_from.h"

#include <qxm/ui/ui.h>

#include <algorithm>
#include <initializer_list>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qxm::kiv {

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlack = 0;
constexpr int kDescrChars = kDescriptionSize - 1;

const int *slotBoxes[] = {&CDEVINFO_EN1, &CDEVINFO_EN2, &CDEVINFO_EN3, &CDEVINFO_EN4, &CDEVINFO_EN5, &CDEVINFO_EN6};
const int *kindRings[] = {&CDEVINFO_IOTYPE1, &CDEVINFO_IOTYPE2,  &CDEVINFO_IOTYPE3,
                          &CDEVINFO_IOTYPE4, &CDEVINFO_DISPTYPE, &CDEVINFO_BUSTYPE};
const int *hwRings[] = {&CDEVINFO_HARDW1, &CDEVINFO_HARDW2, &CDEVINFO_HARDW3, &CDEVINFO_HARDW4};
const int *optionBoxes[] = {&CDEVINFO_EN7,  &CDEVINFO_EN8,  &CDEVINFO_EN9,  &CDEVINFO_EN10,
                            &CDEVINFO_EN11, &CDEVINFO_EN12, &CDEVINFO_EN13, &CDEVINFO_EN14};
const int *optionTexts[] = {&CDEVINFO_STRLOGGER, &CDEVINFO_STROPLIST, &CDEVINFO_STRNETZ,   &CDEVINFO_STRSTOER,
                            &CDEVINFO_STRRTC,    &CDEVINFO_STRFLASH,  &CDEVINFO_STRRELAIS, &CDEVINFO_STRNULL};
const int *versionTexts[] = {&CDEVINFO_VERIN,  &CDEVINFO_VERVAL,   &CDEVINFO_VERBUS,
                             &CDEVINFO_VERIO1, &CDEVINFO_VERIO2,   &CDEVINFO_VERIO3,
                             &CDEVINFO_VERIO4, &CDEVINFO_VERDISP1, &CDEVINFO_VERDISP2};
const int *revisionTexts[] = {&CDEVINFO_SVN1, &CDEVINFO_SVN2, &CDEVINFO_SVN3, &CDEVINFO_SVN4, &CDEVINFO_SVN5,
                              &CDEVINFO_SVN6, &CDEVINFO_SVN7, &CDEVINFO_SVN8, &CDEVINFO_SVN9};
const int *slotHeadings[] = {&CDEVINFO_STRIO5, &CDEVINFO_STRIO6, &CDEVINFO_STRIO7, &CDEVINFO_STRIO8};
const int *slotNumbers[] = {&CDEVINFO_STR1, &CDEVINFO_STR2, &CDEVINFO_STR3, &CDEVINFO_STR4};

int pageOf(const DeviceConfig *r) { return r ? r->notebook.cdevinfo : -1; }

int intVal(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

// Names of the values the page's rings may have to show as extra items.
const char *kindName(int kind) {
  static const char *const names[] = {nullptr, "Analog Out", "Analog In", "Digital in", "Digital Out", "HV In"};
  return kind >= 1 && kind <= 5 ? names[kind] : nullptr;
}
const char *hardwareName(int value) { return value == 0x40 ? "  0..20mA" : value == 0x48 ? "-20..20mA" : nullptr; }

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
TakenPages &takenPages() { return PageNotes<Notes>::taken(); }

} // namespace

int GetStringVersion(int version, char *text) {
  int major = (version & 0xFF00) >> 8;
  int minor = version & 0xFF;
  if (minor == 101) {
    major += 1;
    minor = 1;
  }
  // "major.minor", the minor of at least two digits: at most "256.255".
  char *end = std::to_chars(text, text + 3, major).ptr;
  *end++ = '.';
  if (minor < 10)
    *end++ = '0';
  end = std::to_chars(end, end + 3, minor).ptr;
  *end = '\0';
  return static_cast<int>(end - text);
}

int cdefinfoGetFreqRange(const DeviceConfig *record) { return (record->p.ident.deviceOptions >> 9) & 7; }

void cdefinfoSetFreqRange(DeviceConfig *record, int code) {
  std::uint16_t &o = record->p.ident.deviceOptions;
  o = static_cast<std::uint16_t>((o & 0xF1FF) | (code & 7) << 9);
}

void cdefinfoGetFreqLimits(int code, float *lower, float *upper) {
  static const float limits[7][2] = {{45.0f, 65.0f},   {10.0f, 70.0f},   {10.0f, 140.0f}, {15.0f, 18.3f},
                                     {360.0f, 440.0f}, {720.0f, 880.0f}, {360.0f, 880.0f}};
  const bool known = code >= 0 && code <= 6;
  *lower = known ? limits[code][0] : 45.0f;
  *upper = known ? limits[code][1] : 65.0f;
}

void cdevinfoGenerateFreqRangeControl(DeviceConfig *record) {
  const int panel = pageOf(record);
  if (panel < 0)
    return;
  ClearListCtrl(panel, CDEVINFO_FREQ);
  kivRingRefilled(panel, CDEVINFO_FREQ);
  for (int code = 0; code < 3; ++code)
    InsertListItem(panel, CDEVINFO_FREQ, -1, cdevinfoFreqRangeText(code).c_str(), code);
}

int cdevinfoVisibleControls(DeviceConfig *record) {
  const int panel = pageOf(record);
  if (panel < 0)
    return panel;
  const int shown = firmwareWord(*record) > 286 ? 1 : 0;
  SetCtrlAttribute(panel, CDEVINFO_EN15, ATTR_VISIBLE, shown);
  SetCtrlAttribute(panel, CDEVINFO_STRWRITEPROTECT, ATTR_VISIBLE, shown);
  const int dim = cdevinfoHasProfinet(record) ? 1 : 0;
  SetCtrlAttribute(panel, CDEVINFO_DESCR, ATTR_DIMMED, dim);
  SetCtrlAttribute(panel, CDEVINFO_EN15, ATTR_DIMMED, dim);
  return SetCtrlAttribute(panel, CDEVINFO_STRWRITEPROTECT, ATTR_DIMMED, dim);
}

int cdevinfoCreateHardwareList(int panel, int moduleByte, int control) {
  ClearListCtrl(panel, control);
  kivRingRefilled(panel, control);
  struct Item {
    const char *text;
    int value;
  };
  // The kind's items, the list shown only where they are a choice.
  const auto fill = [&](std::initializer_list<Item> items, int visible = 1) {
    for (const Item &i : items)
      InsertListItem(panel, control, -1, i.text, i.value);
    return SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible);
  };
  switch (moduleByte & 7) {
  case KIV_MOD_NONE:
  case KIV_MOD_HVIN: return fill({{" ", 0}}, 0);
  case KIV_MOD_ANOUT: return fill({{"  0..20mA", 0x40}, {"-20..20mA", 0x48}});
  case KIV_MOD_ANIN: return fill({{"  0..20mA", 0x40}});
  case KIV_MOD_DIN:
    // The 125 V DC input module fits slot 4 only.
    return control == CDEVINFO_HARDW4 ? fill({{"24V", 0}, {"125VDC", 0x50}}) : fill({{"24V", 0}});
  case KIV_MOD_DOUT: return fill({{"24V", 0}});
  default: return 0; // kinds 6 and 7: no item of their own
  }
}

namespace {
// Whether a digital module's byte stays as the record holds it though the page gives another:
// the page shows the same kind and the same choice of the 125 V DC input.
bool keepsDigitalByte(std::uint8_t held, std::uint8_t taken, int hw) {
  const int kind = held & 7;
  return (kind == KIV_MOD_DIN || kind == KIV_MOD_DOUT) && (taken & 7) == kind &&
         ((held & 0xF0) == 0x50) == (hw == 0x50);
}
} // namespace

namespace {
void readModuleInfo(DeviceConfig *record, int panel, int control);
} // namespace

void cdevinfoGetModuleInfoFromPanel(DeviceConfig *record, int control) {
  const int panel = pageOf(record);
  if (panel < 0)
    return;
  takenPages().take(panel, *record, control <= 0, [&] { readModuleInfo(record, panel, control); });
  if (control == CDEVINFO_INPITYPE) {
    // The measurement page shows the new transformer at once, or its next take would put the
    // old one back over the defaults.
    cmeasSetInputCurrentDefaults(record);
    cmeasSetConfigToPanel(record);
  }
  clogicCheckDigitalInputs(record);
  clogicSetConfigToPanel(record);
  cloggerCheckLimits(record);
  cloggerSetConfigToPanel(record);
}

namespace {
void readModuleInfo(DeviceConfig *record, int panel, int control) {
  KivIdentification &id = record->p.ident;
  const int freq = intVal(panel, CDEVINFO_FREQ);
  int fitted[6], kind[6], hw[6] = {};
  for (int n = 0; n < 6; ++n) {
    fitted[n] = intVal(panel, *slotBoxes[n]);
    kind[n] = intVal(panel, *kindRings[n]);
  }
  const int inputType = intVal(panel, CDEVINFO_INPITYPE);
  for (int n = 0; n < kSlots; ++n)
    hw[n] = intVal(panel, *hwRings[n]);
  // "kein" chosen in the display ring removes the display although its box is still ticked.
  if (control == CDEVINFO_DISPTYPE && kind[4] == 0)
    fitted[4] = 0;
  record->p.writeProtection = intVal(panel, CDEVINFO_EN15) ? 1 : 0;
  id.nlbNumber = static_cast<std::uint16_t>(intVal(panel, CDEVINFO_NLB) & 0xFFFF);
  std::string text;
  GetCtrlVal(panel, CDEVINFO_DESCR, &text);
  // The box holds 47 characters: a device's description of 48 that the box shows unedited keeps
  // its last character, which a take would otherwise drop on every write.
  if (text.size() > kDescrChars)
    text.resize(kDescrChars);
  if (text != std::string(record->p.description, strnlen(record->p.description, kDescrChars))) {
    std::memset(record->p.description, 0, kDescriptionSize);
    std::memcpy(record->p.description, text.data(), text.size());
  }
  for (int n = 0; n < kSlots; ++n)
    if ((kind[n] == KIV_MOD_DIN && hw[n] != 0x50) || kind[n] == KIV_MOD_DOUT)
      kind[n] |= 0x08;
  auto *bytes = reinterpret_cast<std::uint8_t *>(&id);
  for (int n = 0; n < 6; ++n) {
    if (!fitted[n])
      kind[n] = hw[n] = 0;
    else if (kind[n] == 0)
      kind[n] = 1;
    const auto taken = static_cast<std::uint8_t>(kind[n] + hw[n]);
    // A digital module byte whose range bits no item of the hardware ring lists (0x43 as the
    // device may report a digital input) keeps them while its slot's controls are not the ones
    // taken and the page still shows its kind: the hardware check compares the byte with the
    // device's, and a write refused the device otherwise.
    if (n < kSlots && keepsDigitalByte(bytes[n], taken, hw[n]) && control != *slotBoxes[n] &&
        control != *kindRings[n] && control != *hwRings[n])
      continue;
    bytes[n] = taken;
  }
  id.deviceOptions = 0;
  if (inputType)
    id.deviceOptions |= 0x1000;
  if (id.nlbNumber == 995)
    id.deviceOptions |= 0x0100;
  cdefinfoSetFreqRange(record, freq);
  for (int i = 0; i < 8; ++i)
    if (intVal(panel, *optionBoxes[i]))
      id.deviceOptions = static_cast<std::uint16_t>(id.deviceOptions | 1u << i);
}
} // namespace

void cdevinfoShowVersions(DeviceConfig *record) {
  const int panel = record ? pageOf(record) : -1;
  if (panel < 0)
    return;
  // A page that shows the record but perhaps for these words sets only the words that differ
  // from those it shows, and shows the record whole after them.
  const KivParams *was = shownPages().same(panel, *record) ? shownPages().noted(panel) : nullptr;
  char text[32];
  for (int i = 0; i < 9; ++i) {
    if (!was || was->ident.versions[i] != record->p.ident.versions[i]) {
      GetStringVersion(record->p.ident.versions[i], text);
      SetCtrlVal(panel, *versionTexts[i], text);
    }
    if (!was || was->deviceVersions[i] != record->p.deviceVersions[i]) {
      *std::to_chars(text, text + sizeof text - 1, record->p.deviceVersions[i]).ptr = '\0';
      SetCtrlVal(panel, *revisionTexts[i], text);
    }
  }
  if (was)
    shownPages().note(panel, *record);
}

void cdevinfoSetModuleInfoToPanel(DeviceConfig *record) {
  if (!record)
    return;
  const int panel = pageOf(record);
  const KivIdentification &id = record->p.ident;
  const int freq = cdefinfoGetFreqRange(record);
  // A page that shows this record as it stands but for the version and revision words (which
  // the write's hardware check and a read give in turn) takes only those; the Modbus popup and
  // the slot pages show it as ever.
  if (panel > 0 && shownPages().same(panel, *record)) {
    cmodbSetConfigToPanel(record);
    cdevinfoShowVersions(record);
    for (int s = 0; s < kSlots; ++s)
      moduleSetConfigToPanel(record, s);
    shownPages().note(panel, *record); // the slot pages may mark the page's headings
    return;
  }
  if (panel >= 0) {
    cdevinfoVisibleControls(record);
    cdevinfoGenerateFreqRangeControl(record);
    SetCtrlAttribute(panel, CDEVINFO_EN9, ATTR_DIMMED, 1);
    SetCtrlAttribute(panel, CDEVINFO_EN10, ATTR_DIMMED, 1);
  }
  cmodbSetConfigToPanel(record);
  if (panel >= 0) {
    for (int n = 0; n < kSlots; ++n)
      cdevinfoCreateHardwareList(panel, id.moduleType[n], *hwRings[n]);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&id);
    for (int n = 0; n < 6; ++n) {
      const int kind = bytes[n] & 7, fitted = kind != 0 ? 1 : 0;
      SetCtrlVal(panel, *slotBoxes[n], fitted);
      // A kind the ring does not list stays the record's until another item is picked.
      if (fitted)
        kivRingSelect(panel, *kindRings[n], kind, n < kSlots ? kindName(kind) : nullptr);
      else
        kivRingDropExtra(panel, *kindRings[n]);
      SetCtrlAttribute(panel, *kindRings[n], ATTR_VISIBLE, fitted);
    }
    for (int n = 0; n < kSlots; ++n) {
      const int hw = id.moduleType[n] & 0xF8;
      const int kind = id.moduleType[n] & 7;
      // A digital slot's bit 3 is listed by no item: the ring stays on "24V" (or shows
      // "125VDC") and the read-back adds the bit again.
      if (kind == KIV_MOD_DIN || kind == KIV_MOD_DOUT)
        SetCtrlVal(panel, *hwRings[n], hw & 0xF0);
      else
        kivRingSelect(panel, *hwRings[n], hw, hardwareName(hw));
    }
    SetCtrlVal(panel, CDEVINFO_INPITYPE, (id.deviceOptions & 0x1000) ? 1 : 0);
    SetCtrlAttribute(panel, CDEVINFO_INPITYPE, ATTR_DIMMED, cdevinfoHasRogowskyVersion(record) ? 0 : 1);
    for (int i = 0; i < 8; ++i)
      SetCtrlVal(panel, *optionBoxes[i], (id.deviceOptions >> i) & 1);
    SetCtrlVal(panel, CDEVINFO_EN15, record->p.writeProtection ? 1 : 0);
    SetCtrlVal(panel, CDEVINFO_DEVADDR, static_cast<unsigned>(record->p.devAddr));
    // A rate or a framing code the rings do not list is shown as the device holds it (named as
    // the printout names it), not as the item of the device shown before.
    kivRingSelect(panel, CDEVINFO_BAUD, static_cast<int>(record->p.serial.baudRate));
    kivRingSelect(panel, CDEVINFO_PARITY, (record->p.serial.serialFlags >> 6) & 3, kUnlistedFraming);
    SetCtrlVal(panel, CDEVINFO_DATA, 8);
    kivRingSelect(panel, CDEVINFO_STOP, (record->p.serial.serialFlags >> 4) & 3, kUnlistedFraming);
    cdevinfoShowVersions(record);
    if (std::strncmp(record->p.description, kRevisionMarker, sizeof kRevisionMarker - 1) == 0)
      for (const int *svn : revisionTexts)
        SetCtrlAttribute(panel, *svn, ATTR_VISIBLE, 1);
    SetCtrlVal(panel, CDEVINFO_DEVID, record->p.devNumbers[0]);
    SetCtrlVal(panel, CDEVINFO_NLB, static_cast<int>(id.nlbNumber));
    char descr[kDescriptionSize] = {};
    std::memcpy(descr, record->p.description, kDescrChars);
    ResetTextBox(panel, CDEVINFO_DESCR, "");
    SetCtrlVal(panel, CDEVINFO_DESCR, descr);
    SetCtrlVal(panel, CDEVINFO_ACTIVE, record->p.access.securityWord == 0xA55A ? 1 : 0);
    static char freqName[48];
    std::snprintf(freqName, sizeof freqName, "%s", cdevinfoFreqRangeText(freq).c_str());
    kivRingSelect(panel, CDEVINFO_FREQ, freq, freq >= 3 && freq <= 6 ? freqName : nullptr);
  }
  for (int s = 0; s < kSlots; ++s)
    moduleSetConfigToPanel(record, s);
  if (panel > 0)
    shownPages().note(panel, *record);
}

int cdefinfoMarkModuleColor(int panel, int slot, int colour) {
  if (slot < 0 || slot >= kSlots)
    return 0;
  SetCtrlAttribute(panel, *slotHeadings[slot], ATTR_TEXT_COLOR, colour);
  return SetCtrlAttribute(panel, *slotNumbers[slot], ATTR_TEXT_COLOR, colour);
}

namespace {

// One text colour or visibility the difference marks set: four slots of two, a display, a bus,
// eight options, four more texts, the slots again, three functions of each of four digital
// output slots.
constexpr std::size_t kMostMarks = 8 + 2 + 8 + 5 + 8 + 12;
struct Mark {
  int panel, control, attribute, value;
  bool operator==(const Mark &) const = default;
};
// The marks last set from the device page, and the revision of every panel they were set on
// right after: the same marks on panels that nothing changed since are what the panels show.
struct MarksSet {
  std::vector<Mark> marks;
  std::vector<std::pair<int, std::uint64_t>> revisions;
};
std::map<int, MarksSet> &marksSet() {
  static std::map<int, MarksSet> set;
  return set;
}
bool unmoved(const std::vector<std::pair<int, std::uint64_t>> &revisions) {
  for (const auto &[panel, revision] : revisions) {
    std::uint64_t now = 0;
    if (GetPanelRevision(panel, &now) < 0 || now != revision)
      return false;
  }
  return true;
}

} // namespace

void cdefinfoShowDifference(const void *reference, DeviceConfig *record) {
  if (!record)
    return;
  const int panel = pageOf(record);
  if (panel < 0)
    return;
  const auto *ref = static_cast<const std::uint8_t *>(reference ? reference : &record->p.ident);
  const auto *own = reinterpret_cast<const std::uint8_t *>(&record->p.ident);
  const auto colour = [](bool differs) { return differs ? kRed : kBlack; };
  // Some thirty marks: made on the stack, kept only when they are set.
  Mark made[kMostMarks];
  std::size_t count = 0;
  const auto mark = [&](int on, int control, int attribute, int value) {
    if (count < kMostMarks)
      made[count++] = {on, control, attribute, value};
  };
  const auto markModule = [&](int slot, int c) {
    mark(panel, *slotHeadings[slot], ATTR_TEXT_COLOR, c);
    mark(panel, *slotNumbers[slot], ATTR_TEXT_COLOR, c);
  };
  for (int n = 0; n < kSlots; ++n)
    markModule(n, colour(ref[n] != own[n]));
  mark(panel, CDEVINFO_STRDISPLAY, ATTR_TEXT_COLOR, colour(ref[4] != own[4]));
  mark(panel, CDEVINFO_STRBUS, ATTR_TEXT_COLOR, colour(ref[5] != own[5]));
  const unsigned a = ref[6] | ref[7] << 8, b = own[6] | own[7] << 8;
  const auto bitDiffers = [&](unsigned mask) { return (a & mask) != (b & mask); };
  for (int i = 0; i < 8; ++i)
    mark(panel, *optionTexts[i], ATTR_TEXT_COLOR, colour(bitDiffers(1u << i)));
  mark(panel, CDEVINFO_STRCURRINPUT, ATTR_TEXT_COLOR, colour(bitDiffers(0x1000)));
  mark(panel, CDEVINFO_FREQ, ATTR_TEXT_COLOR, colour(bitDiffers(0x0E00)));
  mark(panel, CDEVINFO_STRREPEATER, ATTR_TEXT_COLOR, colour(bitDiffers(0x0100)));
  mark(panel, CDEVINFO_STRREPEATER, ATTR_VISIBLE, bitDiffers(0x0100) ? 1 : 0);
  const bool nlb = ref[8] != own[8] || ref[9] != own[9];
  mark(panel, CDEVINFO_STRNLB, ATTR_TEXT_COLOR, colour(nlb));
  int invalid = 0;
  cdoutIsSelfCheckValid(record, &invalid);
  for (int n = 0; n < kSlots; ++n)
    if (invalid & (1 << n))
      markModule(n, kRed);
  // The digital output pages' function texts by their channels' self check.
  for (int s = 0; s < kSlots; ++s) {
    const int dout = record->notebook.slot[s];
    if (cdevinfoGetModuleType(record, s) != KIV_MOD_DOUT || dout <= 0)
      continue;
    for (int ch = 0; ch < kSlotChannels; ++ch)
      mark(dout, *kCdoutChannels[ch].strFunction, ATTR_TEXT_COLOR, cdoutIsChannelValid(record, s, ch) ? kBlack : kRed);
  }
  auto &set = marksSet();
  const auto it = set.find(panel);
  const Mark *const begin = made, *const end = made + count;
  const bool marked = it != set.end() && std::equal(begin, end, it->second.marks.begin(), it->second.marks.end()) &&
                      unmoved(it->second.revisions);
  if (marked) {
    // The page stays as it was: a page that shows the record takes only the version words
    // the record holds now (which a note of it takes).
    shownPages().noteVersions(panel, *record);
    return;
  }
  // The marks compare the record with the device, which no show of the record sets: a page
  // that showed the record before them still shows it.
  const bool shown = shownPages().same(panel, *record);
  for (const Mark *m = begin; m != end; ++m)
    SetCtrlAttribute(m->panel, m->control, m->attribute, m->value);
  if (shown)
    shownPages().note(panel, *record);
  // Pages discarded since (devices removed, notebooks built again) are let go now and then.
  if (set.size() >= 64 && !set.count(panel))
    for (auto it = set.begin(); it != set.end();) {
      std::uint64_t revision = 0;
      it = GetPanelRevision(it->first, &revision) < 0 ? set.erase(it) : std::next(it);
    }
  MarksSet &now = set[panel];
  now.marks.assign(begin, end);
  now.revisions.clear();
  for (const Mark &m : now.marks) {
    std::uint64_t revision = 0;
    if (std::none_of(now.revisions.begin(), now.revisions.end(), [&](const auto &r) { return r.first == m.panel; }) &&
        GetPanelRevision(m.panel, &revision) >= 0)
      now.revisions.emplace_back(m.panel, revision);
  }
}

} // namespace qxm::kiv
