// qxm-devsim: simulated Modbus devices behind one TCP port on 127.0.0.1 (or on one
// serial line in RTU mode), keyed by unit id.
#include <arpa/inet.h>
#include <fcntl.h>
#include <getopt.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rtu.h"
#include "sim.h"

#ifndef QXM_DEVSIM_PROFILE_DIR
#define QXM_DEVSIM_PROFILE_DIR "."
#endif

namespace {

std::atomic<bool> g_stop{false};
int g_wake[2] = {-1, -1};

void onSignal(int) {
  g_stop = true;
  if (g_wake[1] >= 0) {
    char c = 1;
    ssize_t r = ::write(g_wake[1], &c, 1);
    (void)r;
  }
}

// Reads exactly n bytes, giving up when the peer goes away or the program stops.
bool readFull(int fd, uint8_t *buf, size_t n) {
  size_t got = 0;
  while (got < n) {
    pollfd p{fd, POLLIN, 0};
    int pr = ::poll(&p, 1, 200);
    if (g_stop)
      return false;
    if (pr < 0 && errno == EINTR)
      continue;
    if (pr <= 0)
      continue;
    ssize_t r = ::recv(fd, buf + got, n - got, 0);
    if (r <= 0) {
      if (r < 0 && errno == EINTR)
        continue;
      return false;
    }
    got += static_cast<size_t>(r);
  }
  return true;
}

void sleepMs(int ms) {
  for (int left = ms; left > 0 && !g_stop; left -= 50)
    ::usleep(static_cast<useconds_t>(std::min(left, 50)) * 1000);
}

std::atomic<int> g_clients{0};

void serveClient(devsim::Simulator &sim, int fd) {
  int one = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  uint8_t head[7];
  std::vector<uint8_t> pdu;
  while (!g_stop && readFull(fd, head, 7)) {
    int proto = head[2] << 8 | head[3];
    int len = head[4] << 8 | head[5];
    if (proto != 0 || len < 2 || len > 254)
      break; // not Modbus TCP: drop the peer
    pdu.resize(static_cast<size_t>(len - 1));
    if (!readFull(fd, pdu.data(), pdu.size()))
      break;
    devsim::Outcome o = sim.handle(head[6], pdu.data(), pdu.size());
    if (o.kind == devsim::Outcome::Close)
      break;
    if (o.kind == devsim::Outcome::Silent)
      continue;
    if (o.delayMs > 0)
      sleepMs(o.delayMs);
    const uint8_t mbap[] = {head[0],
                            head[1],
                            0,
                            0,
                            static_cast<uint8_t>((o.pdu.size() + 1) >> 8),
                            static_cast<uint8_t>(o.pdu.size() + 1),
                            static_cast<uint8_t>(o.replyUnit)};
    std::vector<uint8_t> frame(sizeof mbap + o.pdu.size());
    std::memcpy(frame.data(), mbap, sizeof mbap);
    if (!o.pdu.empty())
      std::memcpy(frame.data() + sizeof mbap, o.pdu.data(), o.pdu.size());
    devsim::lineFaults(o, frame);
    if (!devsim::writeAnswer(fd, true, frame, o, g_stop))
      break;
  }
  ::close(fd);
  --g_clients;
}

// Each connection is served by a thread of its own, as long as the peer stays; a thread whose
// peer left waits for the next connection instead of ending. Starting a thread for every
// connection made each new connection's first answer wait for the start, which a client that
// connects again and again (the bus search) paid at every device.
class Workers {
public:
  explicit Workers(devsim::Simulator &sim) : sim_(sim) {}

  void take(int fd) {
    std::unique_lock<std::mutex> hold(lock_);
    if (idle_ > 0) {
      --idle_; // that worker is this connection's from now on
      waiting_.push_back(fd);
      hold.unlock();
      ready_.notify_one();
      return;
    }
    hold.unlock();
    std::thread([this, fd] { run(fd); }).detach();
  }

private:
  void run(int fd) {
    while (fd >= 0) {
      serveClient(sim_, fd);
      fd = next();
    }
  }
  // The next connection handed over, or -1 when the program stops.
  int next() {
    std::unique_lock<std::mutex> hold(lock_);
    ++idle_;
    while (waiting_.empty() && !g_stop)
      ready_.wait_for(hold, std::chrono::milliseconds(200));
    if (waiting_.empty()) {
      --idle_;
      return -1;
    }
    const int fd = waiting_.front(); // take() counted this worker out of the idle ones
    waiting_.pop_front();
    return fd;
  }

  devsim::Simulator &sim_;
  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<int> waiting_;
  int idle_ = 0;
};

int listenLoopback(int port, int &boundPort) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t alen = sizeof a;
  if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) < 0 || ::listen(fd, 16) < 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &alen) < 0) {
    ::close(fd);
    return -1;
  }
  boundPort = ntohs(a.sin_port);
  return fd;
}

void usage() {
  std::fprintf(stderr,
               "usage: qxm-devsim [--port N | --rtu TTY [--baud B] [--parity N|E|O] [--stop 1|2]\n"
               "                  [--rtu-timing FILE] [--frame-gap MS]]\n"
               "                  [--device UNIT=PROFILE[,type=CODE][,strict|,lenient]]...\n"
               "                  [--profiles DIR]... [--fault SPEC]... [--log FILE] [--absent gateway|silent]\n"
               "                  [--end-with-input]\n"
               "  --port 0 takes a free port; the port is printed as the first line.\n"
               "  --end-with-input: end when standard input ends (the starter's pipe closed).\n"
               "  --rtu-timing FILE: answers go out at once; each request frame's answer size and\n"
               "    delay (\"BYTES DELAY_MS\", \"0 0\" for none) are appended to FILE for the reader.\n"
               "  --frame-gap MS: the silence that ends an unfinished request frame (default three and\n"
               "    a half characters, at least 5 ms); more for a relay a loaded machine may hold up.\n"
               "  Commands on standard input: fault SPEC | clear | add DEVICE | remove UNIT | count |\n"
               "  set UNIT AREA ADDR V... | get UNIT AREA ADDR N | quit\n");
}

std::string exeDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0)
    return ".";
  std::string p(buf, static_cast<size_t>(n));
  auto s = p.find_last_of('/');
  return s == std::string::npos ? "." : p.substr(0, s);
}

} // namespace

int main(int argc, char **argv) {
  int port = 502;
  std::string rtuPath, logPath, timingPath;
  devsim::RtuLine rtuCfg;
  std::vector<std::string> deviceSpecs, faultSpecs, profileDirs;
  devsim::Simulator::Absent absent = devsim::Simulator::Absent::Gateway;
  bool rtu = false;
  // The process that started the simulator holds its standard input: when it ends, however
  // it ended, the input ends and the simulator with it. Without the flag an ended input only
  // ends the commands (a simulator started by hand with its input on /dev/null serves on).
  bool endWithInput = false;
  enum Opt {
    Port = 1000,
    Rtu,
    RtuTiming,
    FrameGap,
    Baud,
    Parity,
    Stop,
    Device,
    Profiles,
    FaultOpt,
    Log,
    EndWithInput,
    AbsentOpt,
    Help
  };
  static const option kOptions[] = {
      {"port", required_argument, nullptr, Port},
      {"rtu", required_argument, nullptr, Rtu},
      {"rtu-timing", required_argument, nullptr, RtuTiming},
      {"frame-gap", required_argument, nullptr, FrameGap},
      {"baud", required_argument, nullptr, Baud},
      {"parity", required_argument, nullptr, Parity},
      {"stop", required_argument, nullptr, Stop},
      {"device", required_argument, nullptr, Device},
      {"profiles", required_argument, nullptr, Profiles},
      {"fault", required_argument, nullptr, FaultOpt},
      {"log", required_argument, nullptr, Log},
      {"end-with-input", no_argument, nullptr, EndWithInput},
      {"absent", required_argument, nullptr, AbsentOpt},
      {"help", no_argument, nullptr, Help},
      {nullptr, 0, nullptr, 0},
  };
  // Long options only; a missing value or an unknown option is
  // reported by getopt_long itself, with the usage after it.
  opterr = 1;
  for (int c; (c = ::getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
    const std::string v = optarg ? optarg : "";
    long long n = 0;
    switch (c) {
    case Port:
      if (!devsim::parseInt(v, n) || n < 0 || n > 65535)
        return usage(), 2;
      port = static_cast<int>(n);
      break;
    case Rtu: rtuPath = v, rtu = true; break;
    case RtuTiming: timingPath = v; break;
    case FrameGap:
      if (!devsim::parseInt(v, n) || n < 1 || n > 10000)
        return usage(), 2;
      rtuCfg.frameGapMs = static_cast<int>(n);
      break;
    case Baud:
      if (!devsim::parseInt(v, n) || n < 300)
        return usage(), 2;
      rtuCfg.baud = static_cast<int>(n);
      break;
    case Parity:
      if (v != "N" && v != "E" && v != "O")
        return usage(), 2;
      rtuCfg.parity = v[0];
      break;
    case Stop:
      if (!devsim::parseInt(v, n) || (n != 1 && n != 2))
        return usage(), 2;
      rtuCfg.stopBits = static_cast<int>(n);
      break;
    case Device: deviceSpecs.push_back(v); break;
    case Profiles: profileDirs.push_back(v); break;
    case FaultOpt: faultSpecs.push_back(v); break;
    case Log: logPath = v; break;
    case EndWithInput: endWithInput = true; break;
    case AbsentOpt:
      if (v != "gateway" && v != "silent")
        return usage(), 2;
      absent = v == "silent" ? devsim::Simulator::Absent::Silent : devsim::Simulator::Absent::Gateway;
      break;
    case Help: usage(); return 0;
    default: usage(); return 2;
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "qxm-devsim: unexpected argument %s\n", argv[optind]);
    return usage(), 2;
  }
  profileDirs.push_back(exeDir() + "/devsim-profiles");
  profileDirs.push_back(QXM_DEVSIM_PROFILE_DIR);
  // A serial line has no gateway: absent units stay silent.
  devsim::Simulator sim(rtu ? devsim::Simulator::Absent::Silent : absent);
  std::string err;
  for (const auto &s : deviceSpecs) {
    devsim::DeviceSpec d;
    if (!devsim::parseDeviceSpec(s, d, err) || !sim.addDevice(d, profileDirs, err)) {
      std::fprintf(stderr, "qxm-devsim: %s\n", err.c_str());
      return 2;
    }
  }
  for (const auto &s : faultSpecs) {
    devsim::Fault f;
    if (!devsim::parseFault(s, f, err)) {
      std::fprintf(stderr, "qxm-devsim: %s\n", err.c_str());
      return 2;
    }
    sim.addFault(f);
  }
  FILE *log = nullptr;
  if (!logPath.empty()) {
    log = std::fopen(logPath.c_str(), "w");
    if (!log) {
      std::fprintf(stderr, "qxm-devsim: cannot write %s: %s\n", logPath.c_str(), std::strerror(errno));
      return 2;
    }
    sim.setLog(log);
  }
  if (::pipe2(g_wake, O_CLOEXEC) < 0)
    return 2;
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  int lfd = -1, boundPort = 0;
  std::thread rtuThread;
  if (rtu && !timingPath.empty()) {
    rtuCfg.timingFd = ::open(timingPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (rtuCfg.timingFd < 0) {
      std::fprintf(stderr, "qxm-devsim: cannot write %s: %s\n", timingPath.c_str(), std::strerror(errno));
      return 2;
    }
  }
  if (rtu) {
    int fd = devsim::openRtuLine(rtuPath, rtuCfg, err);
    if (fd < 0) {
      std::fprintf(stderr, "qxm-devsim: %s\n", err.c_str());
      return 2;
    }
    std::printf("%s\n", rtuPath.c_str());
    rtuThread = std::thread([&sim, fd, rtuCfg] {
      devsim::serveRtuLine(sim, fd, rtuCfg, g_stop);
      ::close(fd);
    });
  } else {
    lfd = listenLoopback(port, boundPort);
    if (lfd < 0) {
      std::fprintf(stderr, "qxm-devsim: cannot listen on 127.0.0.1:%d: %s\n", port, std::strerror(errno));
      return 2;
    }
    std::printf("%d\n", boundPort);
  }
  std::fflush(stdout);

  // Never destroyed: idle workers may still wait on it while the program returns. Held by a
  // static so that it stays reachable to the end (a leak checker at exit does not count it).
  static Workers *const workers = new Workers(sim);
  bool stdinOpen = true;
  std::string pending;
  while (!g_stop) {
    pollfd p[3] = {{g_wake[0], POLLIN, 0}, {stdinOpen ? 0 : -1, POLLIN, 0}, {lfd, POLLIN, 0}};
    int pr = ::poll(p, 3, 500);
    if (pr < 0 && errno != EINTR)
      break;
    if (pr <= 0)
      continue;
    if (p[1].revents & (POLLNVAL | POLLERR)) {
      stdinOpen = false;
      g_stop = g_stop || endWithInput;
    } else if (p[1].revents & (POLLIN | POLLHUP)) {
      char buf[1024];
      ssize_t n = ::read(0, buf, sizeof buf);
      if (n <= 0) {
        stdinOpen = false; // no control channel; keep serving until a signal
        g_stop = g_stop || endWithInput;
      } else {
        pending.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
          std::string line = pending.substr(0, nl);
          pending.erase(0, nl + 1);
          if (line == "quit") {
            g_stop = true;
            break;
          }
          std::printf("%s\n", sim.command(line, profileDirs).c_str());
          std::fflush(stdout);
        }
      }
    }
    if (lfd >= 0 && (p[2].revents & POLLIN)) {
      int cfd = ::accept4(lfd, nullptr, nullptr, SOCK_CLOEXEC);
      if (cfd >= 0) {
        ++g_clients;
        workers->take(cfd);
      }
    }
  }
  g_stop = true;
  if (lfd >= 0)
    ::close(lfd);
  // Client threads notice the stop flag within one poll period.
  for (int i = 0; i < 40 && g_clients > 0; ++i)
    ::usleep(50000);
  if (rtuThread.joinable())
    rtuThread.join();
  if (log)
    std::fclose(log);
  return 0;
}
