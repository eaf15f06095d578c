#pragma once
// Opening a document, folder or URL with the desktop's chosen program.
#include "qxm/sys/result.h"

#include <string>

namespace qxm::sys {

// Hands `target` to xdg-open (found along PATH) as its single argument, without a shell, and
// returns once it is started; the program is reaped in the background. A target that begins
// with '-' is passed as "./target" so that it cannot read as an option.
// Fails when xdg-open cannot be started.
Status openWithDesktop(const std::string &target);

} // namespace qxm::sys
