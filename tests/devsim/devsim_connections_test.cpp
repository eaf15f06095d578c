// The simulator's connections seen from raw Modbus TCP clients: several peers at once, each
// answered while the others stay connected; connections made one after another after those
// closed (served by the threads the closed ones left); and a delayed answer on one connection
// that holds up no other connection's answer.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "child.h"

using namespace bustest;

namespace {

int connectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
    return fd;
  if (fd >= 0)
    ::close(fd);
  return -1;
}

// A read of one holding register of the unit, transaction id tid.
bool ask(int fd, int unit, std::uint16_t tid) {
  const std::uint8_t frame[] = {static_cast<std::uint8_t>(tid >> 8),
                                static_cast<std::uint8_t>(tid),
                                0,
                                0,
                                0,
                                6,
                                static_cast<std::uint8_t>(unit),
                                3,
                                0,
                                0,
                                0,
                                1};
  return ::send(fd, frame, sizeof frame, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof frame);
}

// The transaction id of the answer, -1 when none came within the time.
int answer(int fd, int timeoutMs = 5000) {
  std::vector<std::uint8_t> got;
  while (got.size() < 7 || got.size() < 6u + (got[4] << 8 | got[5])) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
      return -1;
    std::uint8_t buf[300];
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0)
      return -1;
    got.insert(got.end(), buf, buf + n);
  }
  return got[0] << 8 | got[1];
}

bool served(int fd, int unit, std::uint16_t tid) { return ask(fd, unit, tid) && answer(fd) == tid; }

class DevsimConnections : public ::testing::Test {
protected:
  Devsim sim{{"--device", "1=ostra", "--device", "2=ostra"}};
};

} // namespace

TEST_F(DevsimConnections, PeersAtOnceAndOneAfterAnotherAreEachServed) {
  // Six at once, each answered with the others open; then, after all closed, six more the
  // same way (the threads the first six left take them), and a long line of short ones.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<int> peers;
    for (int i = 0; i < 6; ++i) {
      peers.push_back(connectTo(sim.port()));
      ASSERT_GE(peers.back(), 0);
      EXPECT_TRUE(served(peers.back(), 1 + i % 2, static_cast<std::uint16_t>(100 + i)));
    }
    for (std::size_t i = 0; i < peers.size(); ++i)
      EXPECT_TRUE(served(peers[i], 1, static_cast<std::uint16_t>(200 + i)));
    for (const int fd : peers)
      ::close(fd);
  }
  for (int i = 0; i < 40; ++i) {
    const int fd = connectTo(sim.port());
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(served(fd, 2, static_cast<std::uint16_t>(i))) << i;
    ::close(fd);
  }
}

TEST_F(DevsimConnections, ADelayedAnswerHoldsUpNoOtherConnection) {
  ASSERT_EQ(sim.command("fault 1,hold,0,delay=3000,times=1"), "ok");
  const int slow = connectTo(sim.port()), quick = connectTo(sim.port());
  ASSERT_GE(slow, 0);
  ASSERT_GE(quick, 0);
  ASSERT_TRUE(ask(slow, 1, 1));
  ASSERT_TRUE(ask(quick, 2, 2));
  pollfd both[2] = {{slow, POLLIN, 0}, {quick, POLLIN, 0}};
  ASSERT_GT(::poll(both, 2, 10000), 0);
  EXPECT_TRUE(both[1].revents & POLLIN);
  EXPECT_FALSE(both[0].revents & POLLIN);
  EXPECT_EQ(answer(quick), 2);
  EXPECT_EQ(answer(slow), 1);
  ::close(slow);
  ::close(quick);
}
