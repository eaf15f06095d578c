#pragma once
// The logic pages' popups as both drivers run them: built on first use with the record as
// their data, hidden (and discarded when the record asks), the delays shown and put back, the
// event and alarm boxes kept apart, the language and the help of both popups. Each driver
// passes its panel handle slot and the control ids of its own globals.
namespace qxm::visu {

// The delay popup CLOGICT.
struct DelayPopupControls {
  int ok, cancel, on, off, oldOn, oldOff, strOn, strOff;
};
// The output popup CLOGICOUT.
struct OutputPopupControls {
  int ok, cancel, title, descr, strDout, dout, list, strEvent, strAlarm, event, alarm, invOut, onStr, offStr;
};

// The popup in handle, built with build(parent) when handle is below 1 (the record becomes
// its callback data): the handle, or the build's result.
int logicPopupOpen(int &handle, int parent, int (*build)(int), void *record);
// The host told that the popup closes (its frame), the popup hidden and, with discard, gone
// (handle -1).
void logicPopupHide(int &handle, int deviceId, bool discard);
// The output index a popup keeps in its hidden control (0..outputs-1; 0 otherwise).
int logicPopupIndex(int panel, int control, int outputs);

// Both delays of a word in tenths of a second, into the fields and the kept copies.
void logicDelaysToPopup(int panel, const DelayPopupControls &c, int onWord, int offWord);
// The fields set back to the values kept at opening.
void logicDelaysRestore(int panel, const DelayPopupControls &c);
// Title word 834 and the labels 573, 574, only when the host gives the title.
void logicDelayPopupLanguage(int panel, const DelayPopupControls &c);
int logicDelayPopupHelp(int event, int eventData1, int eventData2, int control, const DelayPopupControls &c,
                        int helpId);

// When the control is the event box and now ticked, the alarm box is cleared, and the other way.
void logicPopupCheckEventAlarm(int panel, const OutputPopupControls &c, int control);
// The texts, the list's first item and the buttons from their words, only when the host gives
// the title word 572.
void logicOutputPopupLanguage(int panel, const OutputPopupControls &c);
int logicOutputPopupHelp(int event, int eventData1, int eventData2, int control, const OutputPopupControls &c,
                         int helpId);

} // namespace qxm::visu
