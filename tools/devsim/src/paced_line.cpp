// qxm-paced-line: a serial line between two ptys that takes as long as a real one. Every byte
// is delivered when it would have arrived at the configured baud rate (11 bits a character);
// both directions share the one wire, as on RS-485, and a frame in the other direction starts
// no earlier than three and a half characters after the last one ended.
//
//   qxm-paced-line --baud 19200 --link-a PATH --link-b PATH
//
// makes PATH links to the two ends, prints "ready" and relays until standard input ends or a
// signal comes. "stats" on standard input prints "bytes N frames F" (the bytes carried and the
// frames they made, a frame ending with a silence of more than 1.5 characters), "reset"
// clears them.
#include <fcntl.h>
#include <getopt.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

struct End {
  int master = -1;
  int slave = -1; // held open, so that the master never reads a hang-up between users
  std::string link;
};

bool openEnd(End &e, std::string &error) {
  e.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (e.master < 0 || ::grantpt(e.master) < 0 || ::unlockpt(e.master) < 0) {
    error = std::string("no pty: ") + std::strerror(errno);
    return false;
  }
  const char *name = ::ptsname(e.master);
  e.slave = name ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  if (e.slave < 0) {
    error = std::string("cannot open the pty: ") + std::strerror(errno);
    return false;
  }
  termios t{};
  if (::tcgetattr(e.slave, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(e.slave, TCSANOW, &t);
  }
  ::unlink(e.link.c_str());
  if (::symlink(name, e.link.c_str()) < 0) {
    error = "cannot link " + e.link + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

struct Pending {
  Clock::time_point at; // when its last bit has arrived
  int to;               // the master it goes out of
  uint8_t byte;
};

void usage() {
  std::fprintf(stderr, "usage: qxm-paced-line --baud B --link-a PATH --link-b PATH\n"
                       "  relays between two ptys at B baud (11 bits a character) until standard input ends;\n"
                       "  commands on standard input: stats | reset\n");
}

} // namespace

int main(int argc, char **argv) {
  int baud = 19200;
  End ends[2];
  static const option kOptions[] = {
      {"baud", required_argument, nullptr, 'b'},
      {"link-a", required_argument, nullptr, 'a'},
      {"link-b", required_argument, nullptr, 'c'},
      {"help", no_argument, nullptr, 'h'},
      {nullptr, 0, nullptr, 0},
  };
  for (int c; (c = ::getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
    switch (c) {
    case 'b': {
      char *end = nullptr;
      const long v = std::strtol(optarg, &end, 10);
      if (!end || *end || v < 300 || v > 4000000)
        return usage(), 2;
      baud = static_cast<int>(v);
      break;
    }
    case 'a': ends[0].link = optarg; break;
    case 'c': ends[1].link = optarg; break;
    case 'h': usage(); return 0;
    default: usage(); return 2;
    }
  }
  if (optind < argc || ends[0].link.empty() || ends[1].link.empty())
    return usage(), 2;
  std::string error;
  for (auto &e : ends)
    if (!openEnd(e, error)) {
      std::fprintf(stderr, "qxm-paced-line: %s\n", error.c_str());
      return 2;
    }
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  ::signal(SIGPIPE, SIG_IGN);
  ::prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0); // a character at 115200 baud is 95 us

  const auto charTime = std::chrono::nanoseconds(11'000'000'000LL / baud);
  const auto turnGap = charTime * 7 / 2;
  const auto frameGap = charTime * 3 / 2;
  std::deque<Pending> queue; // in delivery order: the wire carries one byte at a time
  Clock::time_point wireFree{};
  int lastFrom = -1;
  unsigned long long bytes = 0, frames = 0;
  std::string commands;
  std::printf("ready\n");
  std::fflush(stdout);

  while (!g_stop) {
    // Deliver what has arrived by now.
    auto now = Clock::now();
    while (!queue.empty() && queue.front().at <= now) {
      const int to = queue.front().to;
      uint8_t out[512];
      size_t n = 0;
      while (!queue.empty() && queue.front().at <= now && queue.front().to == to && n < sizeof out)
        out[n++] = queue.front().byte, queue.pop_front();
      for (size_t off = 0; off < n;) {
        const ssize_t w = ::write(ends[to].master, out + off, n - off);
        if (w > 0)
          off += static_cast<size_t>(w);
        else if (w < 0 && errno != EAGAIN && errno != EINTR)
          break;
      }
    }
    pollfd p[3] = {{ends[0].master, POLLIN, 0}, {ends[1].master, POLLIN, 0}, {0, POLLIN, 0}};
    timespec wait{0, 200'000'000};
    if (!queue.empty()) {
      const auto left = std::max<Clock::duration>(queue.front().at - Clock::now(), Clock::duration::zero());
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
      wait = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    }
    const int r = ::ppoll(p, 3, &wait, nullptr);
    if (r < 0 && errno != EINTR)
      break;
    if (r <= 0)
      continue;
    for (int from = 0; from < 2; ++from) {
      if (!(p[from].revents & POLLIN))
        continue;
      uint8_t in[512];
      const ssize_t n = ::read(ends[from].master, in, sizeof in);
      if (n <= 0)
        continue;
      now = Clock::now();
      for (ssize_t i = 0; i < n; ++i) {
        auto start = std::max(now, wireFree + (lastFrom >= 0 && lastFrom != from ? turnGap : Clock::duration::zero()));
        if (lastFrom != from || start > wireFree + frameGap)
          ++frames;
        wireFree = start + charTime;
        lastFrom = from;
        ++bytes;
        queue.push_back({wireFree, 1 - from, in[i]});
      }
    }
    if (p[2].revents & (POLLIN | POLLHUP)) {
      char buf[256];
      const ssize_t n = ::read(0, buf, sizeof buf);
      if (n <= 0)
        break;
      commands.append(buf, static_cast<size_t>(n));
      for (size_t nl; (nl = commands.find('\n')) != std::string::npos;) {
        const std::string line = commands.substr(0, nl);
        commands.erase(0, nl + 1);
        if (line == "stats")
          std::printf("bytes %llu frames %llu\n", bytes, frames);
        else if (line == "reset")
          bytes = frames = 0, std::printf("ok\n");
        else
          std::printf("error: commands are stats | reset\n");
        std::fflush(stdout);
      }
    }
  }
  for (auto &e : ends)
    ::unlink(e.link.c_str());
  return 0;
}
