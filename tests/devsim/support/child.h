// Child processes for the bus tests: the simulator, python peers, socat. Each child is
// stopped (SIGTERM, then SIGKILL) when its object goes away, so a failing test leaves
// nothing running.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace bustest {

class Child {
public:
  // Starts argv[0] with pipes on stdin and stdout; `env` entries "NAME=value" are added.
  explicit Child(const std::vector<std::string> &argv, const std::vector<std::string> &env = {});
  ~Child();
  Child(const Child &) = delete;
  Child &operator=(const Child &) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // One line of the child's standard output without the line end; empty on time-out or EOF.
  std::string readLine(int timeoutMs = 10000);
  void writeLine(const std::string &line);
  // Sends a control command and returns the answer line.
  std::string command(const std::string &line) {
    writeLine(line);
    return readLine();
  }
  void stop();

private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffered_;
};

// Waits up to 5 s for a path that a started child makes (a pty link); true once it exists.
bool waitForPath(const std::string &path);

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes away.
class TempDir {
public:
  explicit TempDir(const std::string &tag);
  ~TempDir();
  TempDir(const TempDir &) = delete;
  TempDir &operator=(const TempDir &) = delete;
  const std::string &path() const { return path_; }
  std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
  std::string path_;
};

// A qxm-devsim on an ephemeral loopback port with an access log in its own folder.
class Devsim {
public:
  explicit Devsim(const std::vector<std::string> &args);
  int port() const { return port_; }
  Child &child() { return *child_; }
  std::string command(const std::string &line) { return child_->command(line); }
  // The access log so far, one entry per request: "unit fc addr count outcome".
  std::vector<std::string> log() const;
  void clearLog() { skip_ = log().size() + skip_; }
  const std::string &logPath() const { return logPath_; }

private:
  TempDir dir_{"devsim"}; // declared first: removed after the simulator stopped
  std::unique_ptr<Child> child_;
  int port_ = 0;
  std::string logPath_;
  size_t skip_ = 0;
};

std::string stageDir();
std::string sourceDir();
bool havePython(const std::string &module);
bool haveProgram(const std::string &name);
// Runs a command line and returns its standard output (exit status in *status).
std::string runCapture(const std::vector<std::string> &argv, int *status = nullptr);

} // namespace bustest
