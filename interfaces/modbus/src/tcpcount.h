// What the kernel counted on a TCP connection: apart from bus.cpp, whose socket headers
// cannot stand beside the kernel's own tcp_info.
#pragma once

#include <cstdint>

namespace qxmbus {

struct TcpCounts {
  std::uint64_t acked = 0;    // bytes we sent that the peer acknowledged (its SYN-ACK may count)
  std::uint64_t received = 0; // bytes the peer sent us in order, its FIN counted as one
};

// False when the socket gives no counts.
bool tcpCounts(int fd, TcpCounts &out);

} // namespace qxmbus
