// PlimoTreiber against a server that ends its connections on its own: right after an answer
// (orderly or with a reset), or on a request it never answers (a device that restarted). A
// request the server never saw goes out again on a new connection; one it saw never does.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "plugin.h"

using namespace bustest;

namespace {

// A Modbus TCP server on loopback that serves one request per connection and then ends it.
class OneShotServer {
public:
  enum class End {
    AfterAnswerFin,   // answers, then closes
    AfterAnswerReset, // answers, then resets
    ResetOnRequest,   // resets on the request, no answer
  };

  explicit OneShotServer(End end) : end_(end) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || ::listen(listen_, 8) < 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr *>(&sa), &len) < 0)
      throw std::runtime_error("no listening socket");
    port_ = ntohs(sa.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~OneShotServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }

  int port() const { return port_; }
  int requests() const { return requests_; }
  // Waits until `n` connections have been ended by the server.
  bool waitEnded(int n) {
    std::unique_lock lock(mutex_);
    return ended_cv_.wait_for(lock, std::chrono::seconds(5), [&] { return ended_ >= n; });
  }

private:
  static bool readAll(int fd, uint8_t *p, size_t n) {
    while (n > 0) {
      ssize_t r = ::recv(fd, p, n, 0);
      if (r <= 0)
        return false;
      p += r, n -= static_cast<size_t>(r);
    }
    return true;
  }

  static void reset(int fd) {
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd);
  }

  void serve(int fd) {
    uint8_t req[260];
    if (!readAll(fd, req, 7) || !readAll(fd, req + 7, static_cast<size_t>((req[4] << 8 | req[5]) - 1))) {
      ::close(fd);
      return;
    }
    ++requests_;
    if (end_ == End::ResetOnRequest) {
      reset(fd);
      return;
    }
    // Function 3: register i holds 100 + i; function 16: the address and count echoed.
    uint8_t ans[260];
    std::memcpy(ans, req, 8);
    int len = 0;
    if (req[7] == 3) {
      const int count = req[10] << 8 | req[11];
      ans[8] = static_cast<uint8_t>(2 * count);
      for (int i = 0; i < count; ++i) {
        const int addr = (req[8] << 8 | req[9]) + i;
        ans[9 + 2 * i] = static_cast<uint8_t>((100 + addr) >> 8);
        ans[10 + 2 * i] = static_cast<uint8_t>(100 + addr);
      }
      len = 9 + 2 * count;
    } else {
      std::memcpy(ans + 8, req + 8, 4);
      len = 12;
    }
    ans[4] = static_cast<uint8_t>((len - 6) >> 8);
    ans[5] = static_cast<uint8_t>(len - 6);
    (void)::send(fd, ans, static_cast<size_t>(len), MSG_NOSIGNAL);
    if (end_ == End::AfterAnswerReset)
      reset(fd);
    else
      ::close(fd);
  }

  void run() {
    while (!stop_) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0)
        continue;
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0)
        continue;
      serve(fd);
      std::lock_guard lock(mutex_);
      ++ended_;
      ended_cv_.notify_all();
    }
  }

  End end_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::condition_variable ended_cv_;
  int ended_ = 0;
  std::thread thread_;
};

// A server whose first answer leaves a frame nobody asked for (register value 0xDEAD) on the
// connection: after a garbled answer (a byte count that does not fit the request) as the
// answer to the next request on it, or right behind an exception answer (a gateway passing on
// a device's late answer after its own time-out). Otherwise it answers as OneShotServer does,
// as long as the client stays.
class OutOfStepServer {
public:
  enum class First { Garbled, ExceptionThenLate };
  explicit OutOfStepServer(First first) : first_(first) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr *>(&sa), sizeof sa) < 0 || ::listen(listen_, 8) < 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr *>(&sa), &len) < 0)
      throw std::runtime_error("no listening socket");
    port_ = ntohs(sa.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~OutOfStepServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
  }
  int port() const { return port_; }

private:
  static bool request(int fd, uint8_t *req) {
    auto all = [fd](uint8_t *p, size_t n) {
      while (n > 0) {
        pollfd w{fd, POLLIN, 0};
        if (::poll(&w, 1, 2000) <= 0)
          return false;
        ssize_t r = ::recv(fd, p, n, 0);
        if (r <= 0)
          return false;
        p += r, n -= static_cast<size_t>(r);
      }
      return true;
    };
    return all(req, 7) && all(req + 7, static_cast<size_t>((req[4] << 8 | req[5]) - 1));
  }
  // An answer to a read of one register from `req`: `byteCount` as given, `words` values.
  // With `exception`, the gateway's exception 11 goes first in the same send.
  static void answer(int fd, const uint8_t *req, int byteCount, std::initializer_list<int> words,
                     bool exception = false) {
    uint8_t out[64];
    int at = 0;
    if (exception) {
      std::memcpy(out, req, 7);
      out[4] = 0, out[5] = 3, out[7] = static_cast<uint8_t>(req[7] | 0x80), out[8] = 11;
      at = 9;
    }
    uint8_t *ans = out + at;
    std::memcpy(ans, req, 8);
    ans[8] = static_cast<uint8_t>(byteCount);
    int len = 9;
    for (int w : words) {
      ans[len++] = static_cast<uint8_t>(w >> 8);
      ans[len++] = static_cast<uint8_t>(w);
    }
    ans[4] = static_cast<uint8_t>((len - 6) >> 8);
    ans[5] = static_cast<uint8_t>(len - 6);
    (void)::send(fd, out, static_cast<size_t>(at + len), MSG_NOSIGNAL);
  }
  void run() {
    for (int connection = 0; !stop_;) {
      pollfd p{listen_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0)
        continue;
      int fd = ::accept(listen_, nullptr, nullptr);
      if (fd < 0)
        continue;
      uint8_t req[260];
      if (connection++ == 0 && first_ == First::Garbled) {
        if (request(fd, req))
          answer(fd, req, 4, {1, 2}); // two registers for one asked
        if (request(fd, req))
          answer(fd, req, 2, {0xDEAD});
      } else {
        if (connection == 1 && request(fd, req))
          answer(fd, req, 2, {0xDEAD}, true);
        while (!stop_ && request(fd, req))
          answer(fd, req, 2, {100 + (req[8] << 8 | req[9])});
      }
      ::close(fd);
    }
  }
  First first_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct Opened {
  explicit Opened(int port) {
    fakeHost() = FakeHost{};
    fakeHost().stored = tcpRecord(port, 300);
    plug = std::make_unique<Plugin>("PlimoTreiber.so");
    if (plug->open() != 0)
      throw std::runtime_error("open failed");
  }
  int read(int addr, uint16_t *v) {
    return plug->interfaceReadData(3, QXM_COM_HOLDING, addr, 1, reinterpret_cast<char *>(v));
  }
  int write(int addr, uint16_t v) {
    return plug->interfaceWriteData(3, QXM_COM_HOLDING, addr, 1, reinterpret_cast<char *>(&v));
  }
  std::unique_ptr<Plugin> plug;
};

} // namespace

// Requests that follow one another closely and requests after a pause: each meets the
// connection the server ended after the last answer and is answered on a new one, sent to
// the server once.
TEST(PlimoServerEnds, AfterEachAnswerEveryRequestIsAnsweredOnANewConnection) {
  for (auto end : {OneShotServer::End::AfterAnswerFin, OneShotServer::End::AfterAnswerReset}) {
    for (int pauseMs : {0, 150}) {
      SCOPED_TRACE(std::string(end == OneShotServer::End::AfterAnswerFin ? "close" : "reset") + " pause " +
                   std::to_string(pauseMs));
      [&] {
        OneShotServer server(end);
        Opened o(server.port());
        for (int i = 0; i < 6; ++i) {
          uint16_t v = 0;
          if (i % 2 == 0) {
            ASSERT_EQ(o.read(20 + i, &v), 0) << i;
            EXPECT_EQ(v, 120 + i);
          } else {
            ASSERT_EQ(o.write(20 + i, 7), 0) << i;
          }
          ASSERT_TRUE(server.waitEnded(i + 1));
          if (pauseMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
        EXPECT_EQ(server.requests(), 6);
      }();
    }
  }
}

// A device that restarted resets the connection on the request it took: the request failed
// and is not sent again, and the next one connects anew (and meets the same).
TEST(PlimoServerEnds, AResetOnARequestTheServerTookIsNotSentAgain) {
  OneShotServer server(OneShotServer::End::ResetOnRequest);
  Opened o(server.port());
  uint16_t v = 0xBEEF;
  EXPECT_EQ(o.read(20, &v), QXM_ERR_SOCK_RESET);
  EXPECT_EQ(v, 0xBEEF);
  ASSERT_TRUE(server.waitEnded(1));
  EXPECT_EQ(server.requests(), 1);
  EXPECT_EQ(o.write(21, 5), QXM_ERR_SOCK_RESET);
  ASSERT_TRUE(server.waitEnded(2));
  EXPECT_EQ(server.requests(), 2);
}

// A garbled answer leaves the connection out of step (the rest of it, or a late frame, may
// follow): the next request goes out on a new connection and never takes what came late on
// the old one for its answer.
TEST(PlimoServerEnds, AfterAGarbledAnswerTheNextRequestTakesNoLateFrame) {
  OutOfStepServer server(OutOfStepServer::First::Garbled);
  Opened o(server.port());
  uint16_t v = 0xBEEF;
  EXPECT_EQ(o.read(20, &v), QXM_ERR_BAD_TELEGRAM);
  EXPECT_EQ(v, 0xBEEF);
  EXPECT_EQ(o.read(21, &v), 0);
  EXPECT_EQ(v, 121);
}

// An exception answer keeps the connection, and the next request, however soon it follows,
// first drops what came after the exception.
TEST(PlimoServerEnds, AfterAnExceptionTheNextRequestDropsWhatCameBehindIt) {
  OutOfStepServer server(OutOfStepServer::First::ExceptionThenLate);
  Opened o(server.port());
  uint16_t v = 0xBEEF;
  EXPECT_EQ(o.read(20, &v), QXM_ERR_MB_GATEWAY_TARGET);
  EXPECT_EQ(v, 0xBEEF);
  EXPECT_EQ(o.read(21, &v), 0);
  EXPECT_EQ(v, 121);
  EXPECT_EQ(o.read(22, &v), 0);
  EXPECT_EQ(v, 122);
}
