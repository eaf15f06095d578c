#pragma once
// Help events of driver panels: a right click or a function key on a control opens the help
// topic of that control through the host (slot 12), as a deferred call on the UI thread.
namespace qxm::framework {

// 0 without the host's help slot. A right click (event 5) or a key press (event 7) of a
// function key starts help with helpId and answers 1 (the caller stops handling the event);
// every other event 0.
int HelpEvent(int event, int eventData1, int eventData2, int helpId);
// Calls slot 12 with the pending help id.
void HelpDeferredCallback(void *data);
// Lets every event pass.
int HelpIgnoreLeftClick(int panel, int ctrl, int *event);

} // namespace qxm::framework
