#pragma once
// Starting a program with an argument vector (no shell) and waiting for it.
#include "qxm/sys/result.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace qxm::sys {

// How a process ended.
struct ExitStatus {
  bool exited = false; // ended by exit(); `code` holds its status
  int code = 0;
  int signal = 0; // the signal that ended it when !exited
  bool success() const { return exited && code == 0; }
};

// Starts argv[0] (searched along PATH when it holds no '/') with the arguments as they are:
// no shell sees them. Inherits the environment, standard streams and working folder.
Result<pid_t> startProcess(const std::vector<std::string> &argv);
// Waits for a started process and reports how it ended.
Result<ExitStatus> waitProcess(pid_t pid);
// startProcess and waitProcess together.
Result<ExitStatus> runProcess(const std::vector<std::string> &argv);

} // namespace qxm::sys
