#include "qxm/sys/shell.h"

#include "qxm/sys/process.h"

#include <thread>

namespace qxm::sys {

Status openWithDesktop(const std::string &target) {
  if (target.empty())
    return Status::failure("Nothing to open");
  const std::string argument = target.front() == '-' ? "./" + target : target;
  Result<pid_t> pid = startProcess({"xdg-open", argument});
  if (!pid)
    return pid.status();
  // xdg-open may wait for the program it starts; reap it without holding up the caller.
  std::thread([p = pid.value()] { (void)waitProcess(p); }).detach();
  return {};
}

} // namespace qxm::sys
