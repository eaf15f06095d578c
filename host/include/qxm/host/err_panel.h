#pragma once
// The error panel: a fixed-size, non-modal panel with the message, an OK and a help button.
#include <functional>

namespace qxm::host {

inline constexpr int kErrPanelWidth = 474;
inline constexpr int kErrPanelHeight = 212;

// Control ids of the error panel.
extern int ERROR_QUIT, ERROR_HELP, ERROR_DECORATION, ERROR_TEXTBOX, ERROR_CANVAS;

// Builds the panel as a child of parentPanel (not shown) and makes errMessage show on it.
// Returns the panel handle or a negative code.
int errInit(int parentPanel);
void errClose();
int errPanel();

// Help mode of the application (HelpEvent): takes an event with the help id, returns 1 when it
// handled it. Without it the help button opens the topic itself.
using ErrHelpEventFn = std::function<int(int event, int eventData1, int eventData2, int helpId)>;
void errSetHelpEvent(ErrHelpEventFn helpEvent);

int do_ErrQuit(int panel, int control, int event, void *data, int eventData1, int eventData2);
int do_ErrHelp(int panel, int control, int event, void *data, int eventData1, int eventData2);
int cmErrPanel(int panel, int event, void *data, int eventData1, int eventData2);

} // namespace qxm::host
