// The logic page CLOGIC: one of the 32 paths at a time. Every commit takes the whole selected
// path from the page, repairs the block, has the digital-output pages follow, and the page is
// shown again from the record. A relay or output the edited path takes is taken from the
// others; the page names the path that holds a relay and hides what the device lacks.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/clogic.h"
#include "shown_from.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/display/tables.h>
#include <qxm/logic/logic.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "field_word.h"

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kWordNoOutput = LW(2343); // "nicht verwendet"
constexpr int kWordAlarm = LW(119);
constexpr int kWordDisplay = LW(42);
constexpr std::uint16_t kOptionLogger = 0x01, kOptionDisturbance = 0x08, kOptionRelais = 0x40;
// 65 s is 65000 ms, which still fits the record's 16-bit delay word (at most 65535).
constexpr float kMaxDelaySeconds = 65.0f;

// Gives -1 for a null record, so the callers' test for a panel above 0 also keeps them from
// dereferencing a missing record.
int panelOf(const DeviceConfig *r) { return r ? r->notebook.clogic : -1; }
// Clamps the index to 0..kLogicPaths - 1 so that it can index the block's arrays directly. It does
// not test for null, so call it after the panel check.
int selectedPath(const DeviceConfig *r) { return std::clamp(r->page.logicIndex, 0, kLogicPaths - 1); }

int value(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}
void tick(int panel, int control, int on) { SetCtrlVal(panel, control, on ? 1 : 0); }

// Box k stands for bit k of the path's follow byte, both when the page is read and when it is
// shown, so the order here must not change. The table holds the addresses of the control ids, and
// the ids are read at the moment of use.
int *const kFollowBoxes[6] = {&CLOGIC_FOLGEON0, &CLOGIC_FOLGEON1, &CLOGIC_FOLGEON2,
                              &CLOGIC_FOLGEON3, &CLOGIC_FOLGEON4, &CLOGIC_FOLGEON5};

// The highest path holding a follow-up flag; -1 for none.
int highestWith(const KivLogicBlock &l, std::uint8_t flag) {
  // Searches from the top, so with paths 3 and 7 both holding the flag the result is 7. The relay
  // names and the jump to a relay's holder both use this search and so agree on the path.
  for (int p = kLogicPaths - 1; p >= 0; --p)
    if (l.follow[p] & flag)
      return p;
  return -1;
}

// A delay field as milliseconds; a field that holds no number keeps the path's word.
std::uint16_t millisecondsOf(int panel, int control, std::uint16_t word) {
  float seconds = 0.0f;
  GetCtrlVal(panel, control, &seconds);
  // A field still showing the delay's seconds keeps the delay: 700 ms shown as 0.7 s and taken
  // back came 699 ms with nothing edited.
  if (seconds == static_cast<float>(word / 1000.0))
    return word;
  // An entry of 70 is taken as 65 s and a negative one as 0.
  seconds = std::clamp(seconds, 0.0f, kMaxDelaySeconds);
  // The single-precision seconds the field holds, scaled in double: 0.7 s gives 699 ms.
  return fieldWord(static_cast<double>(seconds) * 1000.0, word);
}

// The pairs are symmetric, so inverting twice brings back the first gate. A value that is none of
// the six gates comes back unchanged.
int inverse(int gate) {
  switch (gate) {
  case kGateAnd: return kGateNand;
  case kGateNand: return kGateAnd;
  case kGateOr: return kGateNor;
  case kGateNor: return kGateOr;
  case kGateXor: return kGateNxor;
  case kGateNxor: return kGateXor;
  default: return gate;
  }
}

void show(int panel, const std::vector<int> &controls, bool visible) {
  for (int c : controls)
    if (c > 0)
      SetCtrlAttribute(panel, c, ATTR_VISIBLE, visible ? 1 : 0);
}

// Notes is never defined; it serves as a tag that gives this page its own PageNotes instance.
// Being in the unnamed namespace, it is a different type from a Notes in another source file.
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

} // namespace

// Counts from the number in the field, not from the stored index. The field is 1-based, so its
// value is already the next 0-based index: a field showing 5 gives index 5 and then shows 6. At 32
// the index stays 31; there is no wrap to the first path.
void clogicIncIndex(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int v = value(panel, CLOGIC_LS);
  record->page.logicIndex = std::clamp(v - 1 < kLogicPaths - 1 ? v : kLogicPaths - 1, 0, kLogicPaths - 1);
  SetCtrlVal(panel, CLOGIC_LS, record->page.logicIndex + 1);
}

// The counterpart of clogicIncIndex: a field showing 5 stands for index 4, so v - 2 gives index 3
// and the field shows 4. At 1 the index stays 0, and the clamp catches a field that reads 0 or
// less.
void clogicDecIndex(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int v = value(panel, CLOGIC_LS);
  record->page.logicIndex = std::clamp(v - 1 > 0 ? v - 2 : v - 1, 0, kLogicPaths - 1);
  SetCtrlVal(panel, CLOGIC_LS, record->page.logicIndex + 1);
}

// Selects the path whose name stands beside a relay. It changes the selected index alone; the
// fields keep the former path's values until clogicSetConfigToPanel runs. With no holder, or for
// another control, the selection stays.
void clogicSetRelaisIndex(DeviceConfig *record, int control) {
  if (!record || control <= 0)
    return;
  const KivLogicBlock &l = record->p.logic;
  int path = -1;
  if (control == CLOGIC_LS1STR)
    path = highestWith(l, kFollowRel1);
  else if (control == CLOGIC_LS2STR)
    path = highestWith(l, kFollowRel2);
  if (path >= 0)
    record->page.logicIndex = path;
}

void clogicInvertLogic(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  // The gate is taken from the ring and written to both ring and record. clogicGetConfigFromPanel
  // reads the ring again, so a change to the record alone would be undone by the next commit.
  const int gate = inverse(value(panel, CLOGIC_LOGIC));
  kivRingSelect(panel, CLOGIC_LOGIC, gate);
  record->p.logic.gate[selectedPath(record)] = static_cast<std::uint8_t>(gate);
}

// Keeps relay 1, relay 2 and the digital output mutually exclusive on the page: ticking one clears
// the other two. The boxes change on the panel alone and reach the follow byte with the next
// clogicGetConfigFromPanel; a choice in the output list is stored at once.
void clogicGetFollow(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0 || control <= 0)
    return;
  // Value 0 is the "not used" item that CreateDoutListControl puts at the top of the list.
  const auto noOutput = [&] { kivRingSelect(panel, CLOGIC_DOUT, 0); };
  if (control == CLOGIC_FOLGEON2 && value(panel, control)) {
    tick(panel, CLOGIC_FOLGEON3, 0);
    tick(panel, CLOGIC_FOLGEON4, 0);
    noOutput();
  } else if (control == CLOGIC_FOLGEON3 && value(panel, control)) {
    tick(panel, CLOGIC_FOLGEON2, 0);
    tick(panel, CLOGIC_FOLGEON4, 0);
    noOutput();
  } else if (control == CLOGIC_FOLGEON4) {
    // Ticking the output box clears the relays but leaves the output list as it is, while clearing
    // it also sets the list back to 0. A choice in the list works the other way round and sets or
    // clears this box.
    if (value(panel, control)) {
      tick(panel, CLOGIC_FOLGEON2, 0);
      tick(panel, CLOGIC_FOLGEON3, 0);
    } else {
      noOutput();
    }
  } else if (control == CLOGIC_DOUT) {
    const int output = value(panel, CLOGIC_DOUT);
    record->p.logic.output[selectedPath(record)] = static_cast<std::uint8_t>(output);
    if (output != 0) {
      tick(panel, CLOGIC_FOLGEON2, 0);
      tick(panel, CLOGIC_FOLGEON3, 0);
      tick(panel, CLOGIC_FOLGEON4, 1);
    } else {
      tick(panel, CLOGIC_FOLGEON4, 0);
    }
  }
}

// Output numbers are compared with the given path's own: if that path drives output 5, every other
// path with 5 is set to 0. A path without an output needs no special case, as zeros are then
// overwritten with zeros.
void clogicClearDout(DeviceConfig *record, int path) {
  if (!record || path < 0 || path >= kLogicPaths)
    return;
  KivLogicBlock &l = record->p.logic;
  for (int p = 0; p < kLogicPaths; ++p)
    if (p != path && l.output[p] == l.output[path])
      l.output[p] = 0;
}

void clogicClearRelais(DeviceConfig *record, int path) {
  if (!record || path < 0 || path >= kLogicPaths)
    return;
  KivLogicBlock &l = record->p.logic;
  // Holds just the relay bits the given path has. If it has none, the inverted mask is all ones
  // and the other paths keep their flags; their remaining follow-up bits are untouched in either
  // case.
  const std::uint8_t relays = l.follow[path] & (kFollowRel1 | kFollowRel2);
  for (int p = 0; p < kLogicPaths; ++p)
    if (p != path)
      l.follow[p] &= static_cast<std::uint8_t>(~relays);
}

// Takes the page into the selected path, then settles what paths share. The control names what the
// user changed, and some steps run just for it; with a control of 0 or less these are skipped and
// the page is taken as it stands. The result is 0 in every case.
int clogicGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  // A new path number changes the selection and nothing else. The fields still show the former
  // path, so reading on would copy its settings over the newly selected one.
  if (control > 0 && control == CLOGIC_LS) {
    record->page.logicIndex = std::clamp(value(panel, CLOGIC_LS) - 1, 0, kLogicPaths - 1);
    return 0;
  }
  const int p = selectedPath(record);
  KivLogicBlock &l = record->p.logic;
  std::uint8_t *const inputs[3] = {l.input1, l.input2, l.input3};
  // The three inputs are stored before any list is rebuilt, because clogicNewInputIndexList builds
  // from the stored code. After a change of kind the old number is clamped into the new one: limit
  // 20 switched to digital input is stored as input 12 for the moment.
  for (int s = 0; s < 3; ++s)
    inputs[s][p] = static_cast<std::uint8_t>(GetInputType(record, s));
  const int typ[3] = {CLOGIC_TYP1, CLOGIC_TYP2, CLOGIC_TYP3};
  const int ind[3] = {CLOGIC_IND1, CLOGIC_IND2, CLOGIC_IND3};
  for (int s = 0; s < 3; ++s)
    if (control > 0 && control == typ[s] && !clogicNewInputIndexList(record, typ[s], ind[s], s)) {
      // A number the new kind does not offer (the limit or path of the same number is none)
      // gives way to the kind's first entry: the user chose the kind, not that number.
      int before = 0, after = 0;
      // The item counts before and after the drop tell whether the list had to add an item of its
      // own for the number. If it shrank, the number is not on offer, so the first entry is
      // selected and the source read again.
      GetNumListItems(panel, ind[s], &before);
      kivRingDropExtra(panel, ind[s]);
      GetNumListItems(panel, ind[s], &after);
      if (after < before) {
        SetCtrlIndex(panel, ind[s], 0);
        inputs[s][p] = static_cast<std::uint8_t>(GetInputType(record, s));
      }
    }
  // Runs after the lists are settled, since it reads the kinds from the panel. Unused inputs get 1
  // for AND and NAND when another input is in use, otherwise 0. Controls other than the three kind
  // lists, the gate and its inversion change nothing here.
  clogicSetDefaultInput(record, control);

  std::string text;
  GetCtrlVal(panel, CLOGIC_ONSTR, &text);
  logic::clogicStoreText(l.onText[p], text.c_str());
  GetCtrlVal(panel, CLOGIC_OFFSTR, &text);
  logic::clogicStoreText(l.offText[p], text.c_str());
  l.gate[p] = static_cast<std::uint8_t>(value(panel, CLOGIC_LOGIC));

  // The first two boxes exclude each other, and the one just operated wins. The other is cleared
  // before the loop below collects the flags, so both bits are not stored together after such a
  // click.
  if (control > 0 && control == CLOGIC_FOLGEON0)
    tick(panel, CLOGIC_FOLGEON1, 0);
  else if (control > 0 && control == CLOGIC_FOLGEON1)
    tick(panel, CLOGIC_FOLGEON0, 0);
  // Builds the byte from bit 0 upward: boxes 0 and 4 ticked give 1 + 16 = 17.
  int follow = 0;
  for (int k = 0; k < 6; ++k)
    if (value(panel, *kFollowBoxes[k]))
      follow |= 1 << k;
  l.follow[p] = static_cast<std::uint8_t>(follow);
  l.output[p] = static_cast<std::uint8_t>(value(panel, CLOGIC_DOUT));
  // The stored word goes in as well, so an unedited delay comes back bit for bit instead of losing
  // a millisecond to rounding.
  l.delayOn[p] = millisecondsOf(panel, CLOGIC_DELAYON, l.delayOn[p]);
  l.delayOff[p] = millisecondsOf(panel, CLOGIC_DELAYOFF, l.delayOff[p]);
  l.state[p] = static_cast<std::uint8_t>((value(panel, CLOGIC_QUITT) ? kStateQuitt : 0) |
                                         (value(panel, CLOGIC_INIT) ? kStateReset : 0) |
                                         (value(panel, CLOGIC_FOLGEALARM) ? kStateAlarm : 0));
  if (control > 0 && (control == CLOGIC_LOGIC || control == CLOGIC_INV))
    clocigSetInitialState(record, p);
  // The reset source is one word for the whole block, not one per path, so a change made while any
  // path is selected applies to all of them.
  l.quittSource = static_cast<std::uint16_t>(GetInputType(record, 3));

  // The path edited last wins an output and a relay; then the digital-output pages turn the
  // channels the paths now drive into logic outputs.
  clogicClearDout(record, p);
  clogicClearRelais(record, p);
  clogicCheckLimits(record);
  cdoutCheckLimits(record, -1);
  cdoutSetConfigToPanel(record, -1);
  return 0;
}

// Names another holder beside each relay and dims that relay's box. With path 2 selected and relay
// 1 held by path 7, the text is "(LS7)" and the box is dimmed. If the selected path is itself the
// highest holder, or nobody holds the relay, the text is empty and the box enabled.
void clogicShowSelectedLs(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int selected = selectedPath(record);
  const struct {
    std::uint8_t flag;
    int owner, box;
  } relays[] = {{kFollowRel1, CLOGIC_LS1STR, CLOGIC_FOLGEON2}, {kFollowRel2, CLOGIC_LS2STR, CLOGIC_FOLGEON3}};
  for (const auto &r : relays) {
    const int holder = highestWith(record->p.logic, r.flag);
    const bool other = holder >= 0 && holder != selected;
    char text[16] = "";
    if (other)
      std::snprintf(text, sizeof text, "(LS%d)", holder + 1);
    SetCtrlVal(panel, r.owner, text);
    SetCtrlAttribute(panel, r.box, ATTR_DIMMED, other ? 1 : 0);
  }
}

void CreateDoutListControl(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const KivLogicBlock &l = record->p.logic;
  const int selected = selectedPath(record);
  // Indexed by output number 1 to 12, with entry 0 unused. The range test below keeps a stray
  // number in the record from writing outside the array, and of several holders the highest path
  // is named.
  int owner[13];
  std::fill(std::begin(owner), std::end(owner), -1);
  for (int p = 0; p < kLogicPaths; ++p)
    if (p != selected && l.output[p] >= 1 && l.output[p] <= 12)
      owner[l.output[p]] = p;
  // The word is fetched before the list is cleared, so a failed lookup leaves the former list in
  // place.
  char none[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(kWordNoOutput, none, -1, 0))
    return;
  ClearListCtrl(panel, CLOGIC_DOUT);
  kivRingRefilled(panel, CLOGIC_DOUT);
  SetCtrlAttribute(panel, CLOGIC_DOUT, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  InsertListItem(panel, CLOGIC_DOUT, -1, none, 0);
  const KivMeasTypeView view = meastypeView(*record);
  // The item's value is the output number, not its position, so slots without an output module
  // leave gaps without shifting numbers. Output 7 belongs to slot (7 - 1) / 3 = 2, the third one.
  // An output held by another path stays in the list with that path's name.
  for (int n = 1; n <= 12; ++n) {
    if (cdevinfoGetModuleType(record, (n - 1) / 3) != KIV_MOD_DOUT)
      continue;
    std::string name = cmeasGetTypeName(view, 18, n - 1, 0);
    if (owner[n] >= 0)
      name += ": (LS" + std::to_string(owner[n] + 1) + ")";
    InsertListItem(panel, CLOGIC_DOUT, -1, name.c_str(), n);
  }
}

void clogicVisibleControls(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const std::uint16_t options = record->p.ident.deviceOptions;
  bool dout = false;
  for (int s = 0; s < 4; ++s)
    dout = dout || cdevinfoGetModuleType(record, s) == KIV_MOD_DOUT;
  show(panel,
       {CLOGIC_FOLGEON5, CLOGIC_DECORATION_47, CLOGIC_STRDIST, CLOGIC_DECORATION_48, CLOGIC_STOER, CLOGIC_STRDIST2},
       options & kOptionDisturbance);
  show(panel, {CLOGIC_STREVENT, CLOGIC_STRALARM, CLOGIC_FOLGEON0, CLOGIC_FOLGEON1}, options & kOptionLogger);
  show(panel, {CLOGIC_STRALARM2, CLOGIC_FOLGEALARM}, cdevinfoHasDisplay(record) != 0);
  show(panel,
       {CLOGIC_STRREL1, CLOGIC_STRREL2, CLOGIC_NUM1, CLOGIC_NUM2, CLOGIC_FOLGEON2, CLOGIC_FOLGEON3, CLOGIC_DECREL1,
        CLOGIC_DECREL2, CLOGIC_CIRCREL1, CLOGIC_CIRCREL2},
       options & kOptionRelais);
  show(panel,
       {CLOGIC_DOUT2, CLOGIC_FOLGEON4, CLOGIC_STRDOUT, CLOGIC_DOUT, CLOGIC_DECORATION_14, CLOGIC_DECORATION_16,
        CLOGIC_DECORATION_22, CLOGIC_DIGOUT},
       dout);
  CreateDoutListControl(record);
}

void clogicSetConfigToPanel(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  if (configShowLater(record, LaterShow::logic))
    return;
  // The page shows the selected path: one selected by the relay names is shown even unchanged.
  if (shownPages().same(panel, *record, selectedPath(record)))
    return;
  // Comes first because it also refills the output list; the path's output is selected in that
  // list further down and would be lost if the refill came later.
  clogicVisibleControls(record);
  // The inputs' lists, then the reset source's. (The inputs' lists built a second time would
  // list the same items: a source their first build set to constant 0 offers its items then.)
  clogicCreateNewInputIndexList(record);
  clogicNewInputIndexList(record, CLOGIC_TYP4, CLOGIC_IND4, 3);
  clogicShowSelectedLs(record);
  const int p = selectedPath(record);
  const KivLogicBlock &l = record->p.logic;
  SetCtrlVal(panel, CLOGIC_LS, p + 1);
  SetCtrlVal(panel, CLOGIC_ONSTR, logic::clogicFieldText(l.onText[p]).c_str());
  SetCtrlVal(panel, CLOGIC_OFFSTR, logic::clogicFieldText(l.offText[p]).c_str());
  kivRingSelect(panel, CLOGIC_LOGIC, l.gate[p]);
  for (int s = 0; s < 3; ++s)
    SetInputType(record, s);
  for (int k = 0; k < 6; ++k)
    tick(panel, *kFollowBoxes[k], l.follow[p] & (1 << k));
  kivRingSelect(panel, CLOGIC_DOUT, l.output[p]);
  // This must stay the same expression as the comparison in millisecondsOf. That function
  // recognises an unedited field by the exact float written here.
  SetCtrlVal(panel, CLOGIC_DELAYON, static_cast<float>(l.delayOn[p] / 1000.0));
  SetCtrlVal(panel, CLOGIC_DELAYOFF, static_cast<float>(l.delayOff[p] / 1000.0));
  tick(panel, CLOGIC_QUITT, l.state[p] & kStateQuitt);
  kivRingSelect(panel, CLOGIC_INIT, (l.state[p] & kStateReset) ? 1 : 0);
  tick(panel, CLOGIC_FOLGEALARM, l.state[p] & kStateAlarm);
  SetInputType(record, 3);
  // Noted after the show: a source the lists could not offer was set to constant 0 above.
  shownPages().note(panel, *record, selectedPath(record));
}

int clogicHelp(int event, int eventData1, int eventData2, int control) {
  using display::HelpEntry;
  // Captions share the topic of the field they belong to. The array is built on each call, so it
  // uses the control ids as they are at that time.
  const HelpEntry map[] = {
      {CLOGIC_STRLOGIC1, 1574}, {CLOGIC_STRLOGIC2, 1574}, {CLOGIC_LS, 1575},        {CLOGIC_NEXT, 1575},
      {CLOGIC_PREV, 1575},      {CLOGIC_STRINIT, 1576},   {CLOGIC_INIT, 1576},      {CLOGIC_ONSTR, 1577},
      {CLOGIC_OFFSTR, 1578},    {CLOGIC_TYP1, 1579},      {CLOGIC_TYP2, 1579},      {CLOGIC_TYP3, 1579},
      {CLOGIC_IND1, 1579},      {CLOGIC_IND2, 1579},      {CLOGIC_IND3, 1579},      {CLOGIC_LOGIC, 1580},
      {CLOGIC_STRDELON, 1581},  {CLOGIC_DELAYON, 1581},   {CLOGIC_STRDELOFF, 1581}, {CLOGIC_DELAYOFF, 1581},
      {CLOGIC_INV, 1582},       {CLOGIC_STRDIST2, 1583},  {CLOGIC_STRDIST, 1583},   {CLOGIC_STRFOLLOW, 1583},
      {CLOGIC_FOLGEON0, 1583},  {CLOGIC_FOLGEON1, 1583},  {CLOGIC_FOLGEON2, 1583},  {CLOGIC_FOLGEON3, 1583},
      {CLOGIC_FOLGEON4, 1583},  {CLOGIC_FOLGEON5, 1583},  {CLOGIC_STRREL1, 1583},   {CLOGIC_STRREL2, 1583},
      {CLOGIC_DOUT2, 1583},     {CLOGIC_STRLIST, 1583},   {CLOGIC_STREVENT, 1583},  {CLOGIC_STRALARM, 1583},
      {CLOGIC_STRDOUT, 1585},   {CLOGIC_DOUT, 1585},      {CLOGIC_QUITT, 1586},     {CLOGIC_STRQUITT, 1586},
      {CLOGIC_TYP4, 1586},      {CLOGIC_IND4, 1586}};
  return display::cdisplayHelp(event, eventData1, eventData2, control, map);
}

void clogicUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  // The record is the same after a change of language, so the note of the shown page has to be
  // dropped before the page is shown; otherwise the show would return early and leave the lists in
  // the former language.
  fw::languageUpdatePanel(panel, sprchLstLOGIC, sprchLstLOGICSize);
  char display[fw::kLanguageTextSize], alarm[fw::kLanguageTextSize] = "";
  if (!fw::cviGetLanguageString(kWordDisplay, display, -1, 0))
    return;
  fw::cviGetLanguageString(kWordAlarm, alarm, -1, 0);
  fw::cviSetCtrlValue(panel, CLOGIC_STRALARM2, (std::string(alarm) + " (" + display + ")").c_str());
  shownPages().forget(panel); // the lists' items are words of the language
  clogicSetConfigToPanel(record);
}

} // namespace qxm::kiv
