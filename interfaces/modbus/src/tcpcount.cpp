#include "tcpcount.h"

#include <linux/tcp.h>
#include <cstddef>
#include <netinet/in.h>
#include <sys/socket.h>

namespace qxmbus {

bool tcpCounts(int fd, TcpCounts &out) {
  tcp_info info{};
  socklen_t len = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) < 0 ||
      len < offsetof(tcp_info, tcpi_bytes_received) + sizeof info.tcpi_bytes_received)
    return false;
  out.acked = info.tcpi_bytes_acked;
  out.received = info.tcpi_bytes_received;
  return true;
}

} // namespace qxmbus
