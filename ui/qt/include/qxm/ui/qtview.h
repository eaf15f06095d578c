#pragma once

namespace qxm::ui::qt {

// Starts the Qt application object; argc/argv as given to main. Returns 0 or a negative code.
int initialise(int &argc, char **argv);
// Shows a plain window with the given title and runs the Qt event loop until it closes.
int runPlaceholderWindow(const char *title);

} // namespace qxm::ui::qt
