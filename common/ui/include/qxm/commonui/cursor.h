#pragma once
// The program-wide cursor (normal, busy, help) and dragging a panel with the mouse inside its
// parent. The host and every plug-in carry these routines, each with its own drag state.
namespace qxm::commonui {

// The cursor code in force: VAL_DEFAULT_CURSOR (-1), VAL_HOUR_GLASS_CURSOR (17) busy,
// VAL_HELP_CURSOR (16) help. Help mode is on while it is 16.
extern int SelectedCursor;

// The host's main and picture panels, which take the cursor with every change. The host
// hands the addresses of its two handles once; a plug-in never does.
void cursorAttachPanels(const int *mainPanel, const int *picturePanel);

// Mode 1 busy, 2 help, 0 normal; any other mode keeps the code in force. Applies it to the
// mouse and to the host's two panels. Returns 0.
int Sanduhr(int mode);
// Makes the panel under the mouse the active one and applies the cursor again (after
// operations that may have activated another panel).
void SetCursorPanel();
// Callback of the main panel's half-second timer: the panel under the mouse (not the
// picture panel) gets the cursor in force; in help mode it also becomes the active panel.
int do_CursorTimer(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);

// Window re-parenting is the toolkit's business here: panels keep the parent they were
// created with, and plug-ins pass no parent. Does nothing.
void cviSetParentPanel(void *parentWindow, int panel);
void cviSetPanelToFront();
// Control callback: a left click starts dragging the control's panel. Returns 0.
int cmMovePanel(int panel, int control, int event, void *callbackData, int eventData1, int eventData2);
// The deferred call that moves the dragged panel while the left button is held; it posts
// itself again until the button is released.
void MouseCallback(void *data);

} // namespace qxm::commonui
