#pragma once
// System information for the header of the debug report log.
#include <cstdint>
#include <string>

namespace qxm::sys {

struct OsInfo {
  std::string name;    // "Linux"
  std::string release; // "6.1.0-13-amd64"
  std::string version; // the kernel's build text
  std::string machine; // "x86_64"
  int major = 0;       // leading numbers of the release
  int minor = 0;
};
OsInfo osInfo();

// The host name; empty when the system does not say.
std::string computerName();

// Memory figures in bytes. The page file is physical memory plus swap; virtual memory is the
// address space of this process (its limit, or the architecture's user address space).
struct MemoryInfo {
  unsigned loadPercent = 0; // share of physical memory in use
  std::uint64_t totalPhysical = 0;
  std::uint64_t totalPageFile = 0;
  std::uint64_t totalVirtual = 0;
  std::uint64_t availablePhysical = 0;
  std::uint64_t availablePageFile = 0;
  std::uint64_t availableVirtual = 0;
};
MemoryInfo memoryInfo();

} // namespace qxm::sys
