// The parameter panel's behaviour: the record shown on it and taken from it, its callbacks
// (selection, save, close, help, the exclusive access boxes, the cycle-time limit, the name
// length) and its language table.
#include "qxm/dresk/core/dresk.h"
#include "qxm/dresk/pages/pars.h"

#include <qxm/core/number_text.h>
#include <qxm/abi/device.h>
#include <qxm/core/range.h>
#include <qxm/core/words.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/dialog.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <string>

namespace qxm::dresk {

namespace fw = qxm::framework;

namespace {

constexpr int kHelpSave = 1201;
constexpr int kHelpAccess = 1206;
constexpr float kMaxCycle = 500.0f;

DateSource gDateSource = nullptr;

Date today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

fw::LanguageEntry gLang[14];

// The page's words in the language they were asked in; complete when the host gave all.
struct ParsWords {
  int language = 0;
  bool complete = false;
  int fetched = 0; // the words given, from the first
  char text[14][fw::kLanguageTextSize] = {};
};
ParsWords gParsWords;

// The unit ring's own items: the codes the panel offers.
constexpr int kOfferedUnits = 3;

// The unit ring shows code: a code it does not offer (the unit holds one of the list's other
// codes, or one outside the list) gets an item of its own while the record holds it, the list's
// word for it or else the number, so the ring shows the code a write sends back and a take
// keeps it; the item of a code shown before goes.
void showUnitCode(int panel, std::uint16_t code) {
  int count = 0;
  GetNumListItems(panel, PARS_UNIT, &count);
  if (count > kOfferedUnits)
    DeleteListItem(panel, PARS_UNIT, kOfferedUnits, -1);
  int index = -1;
  if (GetIndexFromValue(panel, PARS_UNIT, &index, code) < 0 || index < 0) {
    char label[fw::kLanguageTextSize] = {};
    const int word = unitCodeWord(code);
    if (!word || !fw::cviGetLanguageString(word, label, -1, 0))
      std::snprintf(label, sizeof label, "%u", static_cast<unsigned>(code));
    InsertListItem(panel, PARS_UNIT, -1, label, code);
  }
  SetCtrlVal(panel, PARS_UNIT, code);
}

// The date of the last configuration in the date format the user chose, with its leading
// zeros ("04.03.2004", "2004-03-04"); "---" for the year 1970 (no date kept).
void configDate(int day, int month, int year, char *text) {
  if (year == 1970 || year <= 0 || year > 9999 || day < 1 || day > 31 || month < 1 || month > 12)
    std::snprintf(text, fw::kShortTextSize, "---");
  else if (fw::DateFormatCode == QXM_DATE_FORMAT_YMD)
    std::snprintf(text, fw::kShortTextSize, "%04d-%02d-%02d", year, month, day);
  else
    std::snprintf(text, fw::kShortTextSize, "%02d.%02d.%04d", day, month, year);
}

} // namespace

void setDateSource(DateSource source) { gDateSource = source; }

void GetDatum(std::uint8_t *day, std::uint8_t *month, std::uint16_t *year) {
  const Date d = gDateSource ? gDateSource() : today();
  *day = static_cast<std::uint8_t>(d.day);
  *month = static_cast<std::uint8_t>(d.month);
  *year = static_cast<std::uint16_t>(d.year);
}

void setParsToPanel(DeviceConfig &r, const char *Buffer) {
  const int panel = r.parsPanel;
  if (Buffer) {
    BufferToConfig(r, Buffer);
    r.parsHeld = true;
  }
  const DreskParams &p = r.pars;
  char text[fw::kShortTextSize] = {};
  configDate(p.configDay, p.configMonth, p.configYear, text);
  SetCtrlVal(panel, PARS_DATUM, text);
  fw::VersionStr(p.firmwareVersion, text);
  SetCtrlVal(panel, PARS_VERSION, text);
  SetCtrlVal(panel, PARS_ADDR, static_cast<std::uint16_t>(r.deviceAddr & 0xFF));
  SetCtrlVal(panel, PARS_BRIGHT, p.brightness);
  showUnitCode(panel, p.displayUnitCode);
  SetCtrlVal(panel, PARS_ZYKLUS, p.cycleTime);
  SetCtrlVal(panel, PARS_ZUGRIFF, p.accessRights);
  char name[9] = {};
  std::memcpy(name, p.unitName, 8);
  SetCtrlVal(panel, PARS_TAG, name);
  SetCtrlVal(panel, PARS_VOLL, (p.accessRights >> 0) & 1);
  SetCtrlVal(panel, PARS_PARS, (p.accessRights >> 1) & 1);
  SetCtrlVal(panel, PARS_SOLL, (p.accessRights >> 2) & 1);
}

void getParsFromPanel(DeviceConfig &r, char *Buffer) {
  const int panel = r.parsPanel;
  DreskParams &p = r.pars;
  GetCtrlVal(panel, PARS_BRIGHT, &p.brightness);
  GetCtrlVal(panel, PARS_UNIT, &p.displayUnitCode);
  GetCtrlVal(panel, PARS_ZYKLUS, &p.cycleTime);
  std::string name;
  GetCtrlVal(panel, PARS_TAG, &name);
  std::memset(p.unitName, 0, sizeof p.unitName);
  std::memcpy(p.unitName, name.data(), std::min(name.size(), sizeof p.unitName));
  int voll = 0, pars = 0, soll = 0;
  GetCtrlVal(panel, PARS_VOLL, &voll);
  GetCtrlVal(panel, PARS_PARS, &pars);
  GetCtrlVal(panel, PARS_SOLL, &soll);
  p.accessRights = static_cast<std::uint16_t>((voll ? 1 : 0) | (pars ? 2 : 0) | (soll ? 4 : 0));
  GetDatum(&p.configDay, &p.configMonth, &p.configYear);
  if (Buffer)
    ConfigToBuffer(r, Buffer);
}

void devSetParsToPanel(int, char *Buffer, float) {
  if (DeviceConfig *r = displayGetConfig())
    setParsToPanel(*r, Buffer);
}

void devGetParsFromPanel(char *Buffer, float) {
  if (DeviceConfig *r = displayGetConfig())
    getParsFromPanel(*r, Buffer);
}

namespace {

// Bytes of the text a driver hands the host for a parameter.
constexpr std::size_t kParamTextSize = 3000;
constexpr int kWordBoxSet = 87;
constexpr int kWordBoxClear = 88;
// The printout's note for a unit whose set the program does not hold.
constexpr int kWordNoSetHeld = 2621;

void putText(char *S, const std::string &text) { std::snprintf(S, kParamTextSize, "%s", text.c_str()); }

std::string ctrlText(int panel, int control) {
  std::string t;
  GetCtrlVal(panel, control, &t);
  return t;
}

// A numeric field's value as the field shows it: its decimals (none for a whole-number
// field), rounded as the field rounds, no sign on a value it shows as zero.
std::string ctrlNumber(int panel, int control) {
  double v = 0;
  int decimals = 0, type = VAL_DOUBLE;
  GetCtrlVal(panel, control, &v);
  GetCtrlAttribute(panel, control, ATTR_PRECISION, &decimals);
  GetCtrlAttribute(panel, control, ATTR_DATA_TYPE, &type);
  if (type != VAL_FLOAT && type != VAL_DOUBLE)
    decimals = 0;
  return core::shownNumberText(v, decimals);
}

std::string ringLabel(int panel, int control) {
  int index = -1;
  std::string label;
  if (GetCtrlIndex(panel, control, &index) >= 0 && index >= 0)
    GetLabelFromIndex(panel, control, index, &label);
  return label;
}

std::string boxText(int panel, int control) {
  int ticked = 0;
  GetCtrlVal(panel, control, &ticked);
  char word[fw::kLanguageTextSize] = {};
  return fw::cviGetLanguageString(ticked ? kWordBoxSet : kWordBoxClear, word, -1, 0) ? word : "";
}

} // namespace

void devParamString(int DeviceAddr, int ParameterIndex, int SubIndex, char *S) {
  if (!S)
    return;
  S[0] = '\0';
  const DeviceConfig *r = table().findRecord(DeviceAddr);
  if (!r)
    return;
  // The host's tree asks for the unit's name as member 0 of the tag, whether or not a set was
  // read: the name the record holds (the search's or the last set's), or the bus address for a
  // unit without a tag, as the bus search names it. The printout asks for the tag itself.
  if (ParameterIndex == kParamUnitName && SubIndex == 0) {
    std::string name(r->pars.unitName, strnlen(r->pars.unitName, sizeof r->pars.unitName));
    putText(S, name.empty() ? std::to_string(DeviceAddr & 0xFF) : name);
    return;
  }
  if (ParameterIndex == 0 && SubIndex == 0) {
    putText(S, r->parsHeld ? "x" : "-");
    return;
  }
  // The printout's note that the program holds no set: its text only while that is so, so that
  // a page with the set never states the opposite, whatever shows or hides it.
  if (ParameterIndex == 0 && SubIndex == 1) {
    char word[fw::kLanguageTextSize] = {};
    if (!r->parsHeld && fw::cviGetLanguageString(kWordNoSetHeld, word, -1, 0))
      putText(S, word);
    return;
  }
  if (!r->parsHeld)
    return;
  const int panel = r->parsPanel;
  switch (ParameterIndex) {
  case 0: putText(S, ctrlText(panel, PARS_VERSION)); break;
  case 1: putText(S, ctrlNumber(panel, PARS_ADDR)); break;
  case 3: putText(S, ctrlText(panel, PARS_TAG)); break;
  case 4: putText(S, ctrlNumber(panel, PARS_BRIGHT)); break;
  case 5: putText(S, ringLabel(panel, PARS_UNIT)); break;
  case 6: putText(S, ctrlNumber(panel, PARS_ZYKLUS)); break;
  case 7: {
    const int boxes[] = {PARS_VOLL, PARS_PARS, PARS_SOLL};
    const int k = SubIndex < 0 ? 0 : SubIndex;
    if (k < 3)
      putText(S, boxText(panel, boxes[k]));
    break;
  }
  case 15: putText(S, ctrlText(panel, PARS_DATUM)); break;
  default: break;
  }
}

void applyParsLanguage(int panel) {
  if (panel <= 0)
    return;
  using core::kLangLabel;
  using core::kLangValue;
  // The unit, address, firmware and save captions take the words that read as the panel shows
  // them ("Einheit", "Adresse", "Firmware Version", "Parameter im Gerät speichern"): words 253,
  // 145, 46 and 278 read "Temperatureinheit", "Busadresse", "Version" and the write question.
  const fw::LanguageEntry rows[14] = {
      {kLangValue, 110, &PARS_ANZEIGE, -1, 0},   {kLangLabel, 107, &PARS_BRIGHT, -1, 0},
      {kLangLabel, LW(591), &PARS_UNIT, -1, 0},  {kLangValue, 408, &PARS_TXTZUGRIFF, -1, 0},
      {kLangLabel, 109, &PARS_VOLL, -1, 0},      {kLangLabel, 329, &PARS_PARS, -1, 0},
      {kLangLabel, 288, &PARS_SOLL, -1, 0},      {kLangLabel, 379, &PARS_ZYKLUS, -1, 0},
      {kLangValue, 231, &PARS_TXTDEV, -1, 0},    {kLangLabel, LW(1567), &PARS_ADDR, -1, 0},
      {kLangValue, LW(48), &PARS_INFTXT, -1, 0}, {kLangValue, 90, &PARS_DATUMTXT, -1, 0},
      {kLangLabel, LW(1568), &PARS_SAVE, -1, 0}, {kLangLabel, 17, &PARS_CLOSE, -1, 0},
  };
  std::copy(std::begin(rows), std::end(rows), gLang);
  // The words are the same on every unit's page in one language: they are asked of the host
  // once a language and set from here on each page a tree enters or a change renews. As
  // before, the renewal stops at the first word the host does not give.
  ParsWords &w = gParsWords;
  if (!w.complete || w.language != fw::LanguageID) {
    w = ParsWords{};
    w.language = fw::LanguageID;
    while (w.fetched < 14 && fw::cviGetLanguageString(rows[w.fetched].word, w.text[w.fetched], sizeof w.text[0],
                                                      rows[w.fetched].wrapLength, rows[w.fetched].capitalFirst))
      ++w.fetched;
    w.complete = w.fetched == 14;
  }
  for (int i = 0; i < w.fetched; ++i) {
    const int control = *rows[i].control;
    if (control < 0)
      continue;
    if (rows[i].kind == kLangValue)
      fw::cviSetCtrlValue(panel, control, w.text[i]);
    else
      fw::cviSetLabelValue(panel, control, w.text[i]);
  }
}

void forgetParsWords() { gParsWords = ParsWords{}; }

int parsHelpTopic(int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1200, {&PARS_DRESK}},
      {1201, {&PARS_SAVE, &PARS_CLOSE, &PARS_OK, &PARS_HELP}},
      {1202, {&PARS_ANZEIGE, &PARS_BRIGHT}},
      {1203, {&PARS_UNIT}},
      {1204, {&PARS_ABL, &PARS_ZYKLUS}},
      {1205, {&PARS_TAG}},
      {1206, {&PARS_TXTZUGRIFF, &PARS_VOLL, &PARS_PARS, &PARS_SOLL}},
      {1207, {&PARS_TXTDEV, &PARS_ADDR}},
      {1208, {&PARS_INFTXT, &PARS_VERSION}},
      {1209, {&PARS_DATUMTXT, &PARS_DATUM}},
  };
  return control > 0 ? family_pages::helpTopicOf(control, kHelp) : 0;
}

int cmConfigCallback(int panel, int event, void *, int, int) {
  if (event == EVENT_LEFT_CLICK || event == EVENT_LEFT_DOUBLE_CLICK)
    fw::cviNotifySelectedParameter(kDeviceId, devGetPanelDeviceAddr(panel), 0);
  return 0;
}

int do_displaySavePanel(int panel, int, int event, void *, int eventData1, int eventData2) {
  if (fw::HelpEvent(event, eventData1, eventData2, kHelpSave))
    return 0;
  if (event == EVENT_COMMIT) {
    // The page writes its own unit, whichever unit the tree selects now.
    DeviceConfig *r = GetDisplayConfFromPanel(panel);
    if (r == nullptr)
      return 0;
    WriteParsToDevice(*r);
    HidePanel(panel);
  }
  return 0;
}

int do_displayClosePanel(int panel, int, int event, void *, int eventData1, int eventData2) {
  if (fw::HelpEvent(event, eventData1, eventData2, kHelpSave))
    return 0;
  if (event == EVENT_COMMIT) {
    if (const DeviceConfig *r = GetDisplayConfFromPanel(panel))
      fw::cviCloseMdiParentWindow(r->deviceAddr, r->parsPanel);
    HidePanel(panel);
  }
  return 0;
}

int cmParHelp(int, int, int event, void *, int, int) {
  if (event == EVENT_COMMIT)
    fw::HelpEvent(EVENT_RIGHT_CLICK, 0, 0, kHelpSave);
  return 0;
}

int disp_Zugriff(int panel, int control, int event, void *, int eventData1, int eventData2) {
  if (control != PARS_ZUGRIFF && fw::HelpEvent(event, eventData1, eventData2, kHelpAccess))
    return 0;
  if (event == EVENT_COMMIT) {
    int v = 0;
    GetCtrlVal(panel, control, &v);
    for (int box : {PARS_VOLL, PARS_PARS, PARS_SOLL})
      SetCtrlVal(panel, box, 0);
    SetCtrlVal(panel, control, v);
  }
  return 0;
}

int do_DevHelpCallback(int panel, int control, int event, void *, int eventData1, int eventData2) {
  fw::HelpEvent(event, eventData1, eventData2, parsHelpTopic(control));
  if (event != EVENT_COMMIT)
    return 0;
  if (control == PARS_ZYKLUS) {
    float t = 0;
    GetCtrlVal(panel, PARS_ZYKLUS, &t);
    const DeviceConfig *r = GetDisplayConfFromPanel(panel);
    // The host counts the controllers behind a unit by its plain bus address.
    const int n = r ? fw::cviGetSlaveNum(r->deviceAddr & 0xFF) : 0;
    const float lower = n <= 0 ? 0.1f : static_cast<float>(0.02 * n + 0.2);
    t = core::clampToRange(t, lower, kMaxCycle);
    SetCtrlVal(panel, PARS_ZYKLUS, t);
  } else if (control == PARS_TAG) {
    std::string name;
    GetCtrlVal(panel, PARS_TAG, &name);
    if (name.size() > 8)
      name.resize(8);
    SetCtrlVal(panel, PARS_TAG, name.c_str());
  }
  return 0;
}

} // namespace qxm::dresk
