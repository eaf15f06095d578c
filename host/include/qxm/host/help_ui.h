#pragma once
// The help menu of the main window and help texts shown at the mouse.
#include <string>

namespace qxm::host {

// Ids of the help menu.
extern int M_HELP, M_HELP_START, M_HELP_INFO, M_HELP_HOME;

// Remembers the panel and builds the help menu at the end of its menu bar (the homepage item
// dimmed while no address is known). 0 or the first failing call's code.
int hlpInit(int panel);
void hlpClose();
void hlpCloseWindows();
// Translates the help menu.
void hlpSprachRefresh();

// Shows a text in a small popup panel at the mouse; a click or leaving it closes it. Returns the
// popup panel or a negative code.
int hlpTextpopup(const char *text);
int hlpTextpopupPanel();
// The mouse position on the screen.
void GetMouseXY(int *x, int *y);

void m_Inhalt(int menuBar, int item, void *data, int panel);
// Opens a help topic for the user; when no browser shows it, a message says so and names the
// page. The opener's result.
int hlpShowTopic(int contextId);
void m_ProgrammInfo(int menuBar, int item, void *data, int panel);
void m_Homepage(int menuBar, int item, void *data, int panel);

} // namespace qxm::host
