// The source lists of the logic page: for each of the three inputs of the selected path and
// the common reset source a kind list (not used, limit, digital input, bus preset, path
// result) and an index list of what the device offers of that kind; the source codes they
// stand for; the neutral constant of inputs not in use.
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/clogic.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kWordNotUsed = LW(2343); // kind 0 "nicht verwendet"
constexpr int kWordLimits = LW(234);   // kind 1
constexpr int kWordDin = LW(385);      // kind 2
constexpr int kWordBus = LW(521);      // kind 3, "%s / %s" with the display
constexpr int kWordDisplay = LW(42);   //
constexpr int kWordResults = LW(2344); // kind 4

int panelOf(const DeviceConfig *r) { return r ? r->notebook.clogic : -1; }

struct Lists {
  int kind, index;
};
Lists listsOf(int source) {
  switch (source) {
  case 0: return {CLOGIC_TYP1, CLOGIC_IND1};
  case 1: return {CLOGIC_TYP2, CLOGIC_IND2};
  case 2: return {CLOGIC_TYP3, CLOGIC_IND3};
  default: return {CLOGIC_TYP4, CLOGIC_IND4};
  }
}
// The source a kind list belongs to; -1 for any other control.
int sourceOfKindList(int control) {
  for (int s = 0; s < 4; ++s)
    if (control > 0 && control == listsOf(s).kind)
      return s;
  return -1;
}

std::uint8_t *inputOf(DeviceConfig *r, int source) {
  KivLogicBlock &l = r->p.logic;
  std::uint8_t *const in[3] = {l.input1, l.input2, l.input3};
  const int p = std::clamp(r->page.logicIndex, 0, kLogicPaths - 1);
  return source >= 0 && source < 3 ? &in[source][p] : nullptr;
}
int storedCode(DeviceConfig *r, int source) {
  const std::uint8_t *in = inputOf(r, source);
  return in ? *in : r->p.logic.quittSource;
}
void store(DeviceConfig *r, int source, int code) {
  if (std::uint8_t *in = inputOf(r, source))
    *in = static_cast<std::uint8_t>(code);
  else
    r->p.logic.quittSource = static_cast<std::uint16_t>(code);
}

int value(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

std::string number(int n) { return std::to_string(n); }
// The kind and number a code shows as (number within the kind, from 1; constants 0 and 1).
struct Shown {
  int kind, n;
};
Shown shownOf(int code) {
  if (code < kSourceDin)
    return {kKindLimit, code + 1};
  if (code < kSourceBus)
    return {kKindDin, code - kSourceDin + 1};
  if (code < kSourcePath)
    return {kKindBus, code - kSourceBus + 1};
  if (code < kSourceEnd)
    return {kKindPath, code - kSourcePath + 1};
  return {kKindConst, code == kSourceOne ? 1 : 0};
}

} // namespace

void SetListItem(int panel, int list, int position, int word, int available) {
  char w[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(word, w, -1, 0))
    return;
  const std::string text = available ? std::string(w) : "(" + std::string(w) + ")";
  ReplaceListItem(panel, list, position, text.c_str(), position);
}

void SetListItemString(int panel, int list, int position, int word, const char *suffix, int available) {
  char w[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(word, w, -1, 0))
    return;
  const std::string text = std::string(w) + " " + (suffix ? suffix : "");
  ReplaceListItem(panel, list, position, (available ? text : "(" + text + ")").c_str(), position);
}

void SetListItemCombined(int panel, int list, int position, int word1, int word2) {
  char a[fw::kLanguageTextSize], b[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(word1, a, -1, 0) || !fw::cviGetLanguageString(word2, b, -1, 0))
    return;
  ReplaceListItem(panel, list, position, (std::string(a) + " / " + b).c_str(), position);
}

int clogicNewInputIndexList(DeviceConfig *record, int kindList, int indexList, int source) {
  const int panel = panelOf(record);
  if (panel <= 0 || source < 0 || source > 3)
    return 0;
  const int code = storedCode(record, source);
  const KivLogicSourceKind kind = clogicGetSourceKind(code);
  ClearListCtrl(panel, indexList);
  kivRingRefilled(panel, indexList);
  SetCtrlAttribute(panel, kindList, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());

  SetListItem(panel, kindList, kKindConst, kWordNotUsed, 1);
  SetListItem(panel, kindList, kKindLimit, kWordLimits, climitValid(record, -1));
  // A high-voltage input in the fourth slot offers its first channel as a digital input.
  if (cdevinfoGetModuleType(record, 3) == KIV_MOD_HVIN)
    SetListItemString(panel, kindList, kKindDin, kWordDin, " / HV", cdinValidState(record, -1));
  else
    SetListItem(panel, kindList, kKindDin, kWordDin, cdinValidState(record, -1));
  SetListItemCombined(panel, kindList, kKindBus, kWordBus, kWordDisplay);
  SetListItem(panel, kindList, kKindPath, kWordResults, clogicValid(record, -1));

  int inserted = 0;
  const auto insert = [&](const std::string &text, int v) {
    InsertListItem(panel, indexList, -1, text.c_str(), v);
    ++inserted;
  };
  switch (kind) {
  case kKindConst:
    insert("0", 0);
    insert("1", 1);
    break;
  case kKindLimit:
    for (int i = 0; i < 64; ++i)
      if (climitValid(record, i))
        insert(number(i + 1), i + 1);
    break;
  case kKindDin:
    for (int i = 0; i < 12; ++i)
      if (cdinValidState(record, i))
        insert(clogicDinChannelText(i + 1), i + 1);
    break;
  case kKindBus:
    for (int i = 1; i <= 12; ++i)
      insert(number(i), i);
    break;
  case kKindPath:
    for (int i = 0; i < kLogicPaths; ++i)
      if (clogicValid(record, i))
        insert(number(i + 1), i + 1);
    break;
  }
  if (inserted == 0) {
    SetCtrlVal(panel, kindList, static_cast<int>(kKindConst));
    InsertListItem(panel, indexList, -1, "0", 0);
    InsertListItem(panel, indexList, -1, "1", 1);
    store(record, source, kSourceZero);
    return 1;
  }
  // The rebuilt lists show the stored source, so that the page's next reading keeps it.
  SetInputType(record, source);
  return 0;
}

void clogicCreateNewInputIndexList(DeviceConfig *record) {
  for (int s = 0; s < 3; ++s)
    clogicNewInputIndexList(record, listsOf(s).kind, listsOf(s).index, s);
}

void clogicSetInputs(DeviceConfig *record) {
  if (panelOf(record) <= 0)
    return;
  bool setBack = false;
  for (int s = 0; s < 4; ++s)
    if (clogicNewInputIndexList(record, listsOf(s).kind, listsOf(s).index, s) && s < 3)
      setBack = true;
  if (setBack)
    clogicSetDefaultInput(record, CLOGIC_TYP1);
}

int GetInputType(DeviceConfig *record, int source) {
  const int panel = panelOf(record);
  if (panel <= 0 || source < 0 || source > 3)
    return kSourceZero;
  const Lists l = listsOf(source);
  const int n = value(panel, l.index);
  const int kind = value(panel, l.kind);
  // Every code outside the source kinds other than constant 1 shows as constant 0; while the lists
  // still show the stored code, it is taken back as it is, so a take changes nothing unedited.
  const int stored = storedCode(record, source);
  const Shown shown = shownOf(stored);
  if (shown.kind == kind && shown.n == n)
    return stored;
  switch (kind) {
  case kKindConst: return n != 0 ? kSourceOne : kSourceZero;
  case kKindLimit: return std::clamp(n, 1, 64) - 1;
  case kKindDin: return std::clamp(n, 1, 12) + kSourceDin - 1;
  case kKindBus: return std::clamp(n, 1, 12) + kSourceBus - 1;
  case kKindPath: return std::clamp(n, 1, kLogicPaths) + kSourcePath - 1;
  default: return kSourceZero;
  }
}

void SetInputType(DeviceConfig *record, int source) {
  const int panel = panelOf(record);
  if (panel <= 0 || source < 0 || source > 3)
    return;
  const Lists l = listsOf(source);
  // The reset source is converted whole: a value above 255 shows as constant 0.
  const Shown s = shownOf(storedCode(record, source));
  SetCtrlVal(panel, l.kind, s.kind);
  // A number the list does not offer (a limit no longer valid while others are) is shown as it
  // is, so reading the lists back keeps the stored source; the checks decide what stays.
  kivRingSelect(panel, l.index, s.n, s.kind == kKindDin ? clogicDinChannelText(s.n).c_str() : nullptr);
}

void clogicSetDefaultInput(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  const int source = sourceOfKindList(control);
  const bool named = (source >= 0 && source < 3) || (control > 0 && (control == CLOGIC_INV || control == CLOGIC_LOGIC));
  if (!named)
    return;
  const int gate = value(panel, CLOGIC_LOGIC);
  int kinds[3];
  for (int s = 0; s < 3; ++s)
    kinds[s] = value(panel, listsOf(s).kind);
  const bool idle = kinds[0] == kKindConst && kinds[1] == kKindConst && kinds[2] == kKindConst;
  const bool one = (gate == kGateAnd || gate == kGateNand) && !idle;
  for (int s = 0; s < 3; ++s)
    if (kinds[s] == kKindConst) {
      store(record, s, one ? kSourceOne : kSourceZero);
      kivRingSelect(panel, listsOf(s).index, one ? 1 : 0);
    }
}

} // namespace qxm::kiv
