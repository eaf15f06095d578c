// The logic pages' popups.
#include "qxm/visu/logic_popups.h"

#include <qxm/core/words.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <utility>

namespace qxm::visu {
namespace fw = qxm::framework;

// Builds the panel on first use and reuses it afterwards. A failed build leaves its result of 0 or
// less in handle, so the next call tries again. The record is attached only when the panel is
// built; a different one passed later has no effect on a panel that exists.
int logicPopupOpen(int &handle, int parent, int (*build)(int), void *record) {
  if (handle < 1) {
    const int built = build(parent);
    handle = built;
    if (built <= 0)
      return built;
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, record);
  }
  return handle;
}

// Without discard the handle stays valid and logicPopupOpen returns the same panel with its
// contents. With discard it becomes -1, which makes the next open build a new one.
void logicPopupHide(int &handle, int deviceId, bool discard) {
  if (handle <= 0)
    return;
  fw::cviCloseMdiParentWindow(deviceId, handle);
  HidePanel(handle);
  if (discard) {
    DiscardPanel(handle);
    handle = -1;
  }
}

// A selection outside 0 to outputs - 1, or a panel that isn't there, falls back to 0, so the
// result is a usable index as long as there is at least one output.
int logicPopupIndex(int panel, int control, int outputs) {
  int n = 0;
  if (panel > 0)
    GetCtrlVal(panel, control, &n);
  return n >= 0 && n < outputs ? n : 0;
}

// The words are tenths: 25 is shown as 2.5. Each value also goes into an old control, from which
// logicDelaysRestore brings it back.
void logicDelaysToPopup(int panel, const DelayPopupControls &c, int onWord, int offWord) {
  const auto on = static_cast<float>(onWord / 10.0);
  const auto off = static_cast<float>(offWord / 10.0);
  SetCtrlVal(panel, c.on, on);
  SetCtrlVal(panel, c.oldOn, on);
  SetCtrlVal(panel, c.off, off);
  SetCtrlVal(panel, c.oldOff, off);
}

// Needs logicDelaysToPopup to have run before, since the old controls are its only source.
void logicDelaysRestore(int panel, const DelayPopupControls &c) {
  float on = 0, off = 0;
  GetCtrlVal(panel, c.oldOn, &on);
  GetCtrlVal(panel, c.oldOff, &off);
  SetCtrlVal(panel, c.on, on);
  SetCtrlVal(panel, c.off, off);
}

void logicDelayPopupLanguage(int panel, const DelayPopupControls &c) {
  char title[fw::kLanguageTextSize];
  if (panel <= 0 || !fw::cviGetLanguageString(LW(834), title, -1, 0))
    return;
  fw::cviSetPanelTitle(panel, title);
  fw::cviSetLangIdCtrlValue(panel, c.strOn, LW(573), -1, 0);
  fw::cviSetLangIdCtrlValue(panel, c.strOff, LW(574), -1, 0);
}

int logicDelayPopupHelp(int event, int eventData1, int eventData2, int control, const DelayPopupControls &c,
                        int helpId) {
  const int controls[] = {c.on, c.off, c.ok, c.cancel};
  return family_pages::helpForListed(event, eventData1, eventData2, control, controls, helpId);
}

// Keeps event and alarm from both being checked: checking one clears the other. Unchecking changes
// nothing else, so both may be off.
void logicPopupCheckEventAlarm(int panel, const OutputPopupControls &c, int control) {
  if (panel <= 0 || control <= 0)
    return;
  int checked = 0;
  if (control == c.event) {
    GetCtrlVal(panel, c.event, &checked);
    if (checked)
      SetCtrlVal(panel, c.alarm, 0);
  } else if (control == c.alarm) {
    GetCtrlVal(panel, c.alarm, &checked);
    if (checked)
      SetCtrlVal(panel, c.event, 0);
  }
}

// The title word is looked up first; if that fails, no text on the panel is touched.
void logicOutputPopupLanguage(int panel, const OutputPopupControls &c) {
  char title[fw::kLanguageTextSize];
  if (panel <= 0 || !fw::cviGetLanguageString(LW(572), title, -1, 0))
    return;
  const std::pair<int, int> texts[] = {
      {c.descr, LW(896)}, {c.strDout, LW(213)}, {c.list, LW(688)}, {c.strEvent, LW(78)}, {c.strAlarm, LW(119)}};
  for (auto [control, word] : texts)
    fw::cviSetLangIdCtrlValue(panel, control, word, -1, 0);
  // Only the list's entry 0 is translated here; the other entries stay as they are.
  fw::cviSetLangIdListItemText(panel, c.dout, 0, LW(130), 0);
  fw::cviSetLangIdCtrlValue(panel, c.title, LW(572), -1, 0);
  fw::cviSetLangIdCtrlLabelText(panel, c.ok, LW(138), -1, 0);
  fw::cviSetLangIdCtrlLabelText(panel, c.cancel, LW(40), -1, 0);
}

int logicOutputPopupHelp(int event, int eventData1, int eventData2, int control, const OutputPopupControls &c,
                         int helpId) {
  // Help is limited to the controls listed here, so a new control on the popup must be added to
  // get it.
  const int controls[] = {c.dout, c.invOut, c.onStr, c.offStr, c.event, c.alarm, c.ok, c.cancel};
  return family_pages::helpForListed(event, eventData1, eventData2, control, controls, helpId);
}

} // namespace qxm::visu
