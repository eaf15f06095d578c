#include "child.h"

#include <algorithm>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

extern char **environ;

namespace bustest {

Child::Child(const std::vector<std::string> &argv, const std::vector<std::string> &env) {
  int inPipe[2], outPipe[2];
  if (::pipe2(inPipe, O_CLOEXEC) < 0 || ::pipe2(outPipe, O_CLOEXEC) < 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, inPipe[0], 0);
  posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
  std::vector<std::string> envs;
  for (char **e = environ; *e; ++e)
    envs.emplace_back(*e);
  envs.insert(envs.end(), env.begin(), env.end());
  std::vector<char *> cargv, cenv;
  for (const auto &a : argv)
    cargv.push_back(const_cast<char *>(a.c_str()));
  cargv.push_back(nullptr);
  for (const auto &e : envs)
    cenv.push_back(const_cast<char *>(e.c_str()));
  cenv.push_back(nullptr);
  int rc = posix_spawnp(&pid_, argv[0].c_str(), &fa, nullptr, cargv.data(), cenv.data());
  posix_spawn_file_actions_destroy(&fa);
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  in_ = inPipe[1];
  out_ = outPipe[0];
  if (rc != 0) {
    pid_ = -1;
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  }
}

Child::~Child() { stop(); }

void Child::stop() {
  if (in_ >= 0)
    ::close(in_), in_ = -1;
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    for (int i = 0; i < 60; ++i) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
  }
  if (out_ >= 0)
    ::close(out_), out_ = -1;
}

std::string Child::readLine(int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    auto nl = buffered_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffered_.substr(0, nl);
      buffered_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      return line;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || out_ < 0)
      return {};
    pollfd p{out_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
      continue;
    char buf[4096];
    ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0)
      return {};
    buffered_.append(buf, static_cast<size_t>(n));
  }
}

void Child::writeLine(const std::string &line) {
  std::string s = line + "\n";
  if (in_ >= 0) {
    ssize_t r = ::write(in_, s.data(), s.size());
    (void)r;
  }
}

Devsim::Devsim(const std::vector<std::string> &args) {
  logPath_ = dir_ / "access.log";
  // It ends with this process: its input is our pipe, which closes however we end (a soak
  // killed by a signal left its simulator running).
  std::vector<std::string> argv{stageDir() + "/qxm-devsim", "--port", "0", "--log", logPath_, "--end-with-input"};
  argv.insert(argv.end(), args.begin(), args.end());
  child_ = std::make_unique<Child>(argv);
  std::string first = child_->readLine();
  // On a serial line (--rtu TTY) it prints the line it serves, and has no port.
  if (std::find(args.begin(), args.end(), "--rtu") != args.end()) {
    if (first.empty())
      throw std::runtime_error("qxm-devsim did not open its serial line");
    return;
  }
  port_ = std::atoi(first.c_str());
  if (port_ <= 0)
    throw std::runtime_error("qxm-devsim did not print its port: '" + first + "'");
}

std::vector<std::string> Devsim::log() const {
  std::vector<std::string> lines;
  std::ifstream f(logPath_);
  std::string l;
  size_t n = 0;
  while (std::getline(f, l))
    if (n++ >= skip_)
      lines.push_back(l);
  return lines;
}

TempDir::TempDir(const std::string &tag) {
  const char *base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qxm-" + tag + "-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data()))
    throw std::runtime_error("mkdtemp");
  path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string stageDir() { return QXM_STAGE_DIR; }
std::string sourceDir() { return QXM_SOURCE_DIR; }

std::string runCapture(const std::vector<std::string> &argv, int *status) {
  int outPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) < 0)
    throw std::runtime_error("pipe");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
  std::vector<char *> cargv;
  for (const auto &a : argv)
    cargv.push_back(const_cast<char *>(a.c_str()));
  cargv.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawnp(&pid, argv[0].c_str(), &fa, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  ::close(outPipe[1]);
  std::string out;
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = ::read(outPipe[0], buf, sizeof buf)) > 0)
      out.append(buf, static_cast<size_t>(n));
    int st = 0;
    ::waitpid(pid, &st, 0);
    if (status)
      *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  } else if (status) {
    *status = -1;
  }
  ::close(outPipe[0]);
  return out;
}

bool havePython(const std::string &module) {
  return ::access("/usr/bin/python3", X_OK) == 0 &&
         std::system(("/usr/bin/python3 -c 'import " + module + "' >/dev/null 2>&1").c_str()) == 0;
}

bool haveProgram(const std::string &name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

bool waitForPath(const std::string &path) {
  for (int i = 0; i < 100; ++i) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

} // namespace bustest
