// The simulator process seen from independent clients: mbpoll (registers, text byte
// order, float word order, coils, writes) and pymodbus (identity over function 0x11).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "child.h"

using namespace bustest;

namespace {

// mbpoll prints "[addr]: \tvalue" per item.
std::map<int, std::string> mbpoll(int port, int unit, const std::string &type, int addr, int count,
                                  const std::vector<std::string> &writeValues = {}) {
  std::vector<std::string> argv{
      "mbpoll", "-m", "tcp", "-p", std::to_string(port), "-a", std::to_string(unit), "-0", "-r", std::to_string(addr),
      "-t",     type, "-o",  "2"};
  if (writeValues.empty()) {
    for (const char *a : {"-c", "", "-1"})
      argv.push_back(a);
    argv[argv.size() - 2] = std::to_string(count);
  }
  argv.push_back("127.0.0.1");
  argv.insert(argv.end(), writeValues.begin(), writeValues.end());
  std::string out = runCapture(argv);
  std::map<int, std::string> items;
  std::regex item(R"(\[(\d+)\]:\s+(\S+))");
  for (std::sregex_iterator it(out.begin(), out.end(), item), end; it != end; ++it)
    items[std::stoi((*it)[1])] = (*it)[2];
  return items;
}

class DevsimPeer : public ::testing::Test {
protected:
  void SetUp() override {
    if (!haveProgram("mbpoll"))
      GTEST_SKIP() << "mbpoll is not installed (tools/deps.txt)";
  }
};

} // namespace

TEST_F(DevsimPeer, PrintsItsEphemeralPortAndServesSeveralUnits) {
  Devsim sim({"--device", "1=generic", "--device", "7=generic,type=4"});
  EXPECT_GT(sim.port(), 1024);
  auto a = mbpoll(sim.port(), 1, "4:hex", 10, 1);
  auto b = mbpoll(sim.port(), 7, "4:hex", 10, 1);
  EXPECT_EQ(a[10], "0x0001"); // the unit id register of the generic profile
  EXPECT_EQ(b[10], "0x0007");
  auto log = sim.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "1 3 10 1 ok");
  EXPECT_EQ(log[1], "7 3 10 1 ok");
}

TEST_F(DevsimPeer, TextFloatAndCoilsAsAnIndependentClientSeesThem) {
  Devsim sim({"--device", "1=generic"});
  // "GENERIC": the first character of each pair in the low-order byte.
  auto text = mbpoll(sim.port(), 1, "4:hex", 0, 4);
  EXPECT_EQ(text[0], "0x4547");
  EXPECT_EQ(text[1], "0x454E");
  EXPECT_EQ(text[2], "0x4952");
  EXPECT_EQ(text[3], "0x0043");
  // Floats low word first: mbpoll's default word order reads 230 at 20 and 22.
  auto f = mbpoll(sim.port(), 1, "4:float", 20, 2);
  EXPECT_EQ(f[20], "230");
  EXPECT_EQ(f[22], "230");
  auto coils = mbpoll(sim.port(), 1, "0", 0, 8);
  EXPECT_EQ(coils[0], "1");
  EXPECT_EQ(coils[1], "0");
  EXPECT_EQ(coils[7], "1");
}

TEST_F(DevsimPeer, WritesFromOutsideAndControlCommandsMeet) {
  Devsim sim({"--device", "2=generic"});
  mbpoll(sim.port(), 2, "4", 300, 3, {"11", "22", "33"});
  EXPECT_EQ(sim.command("get 2 hold 300 3"), "ok 11 22 33");
  EXPECT_EQ(sim.command("set 2 hold 310 4660"), "ok");
  EXPECT_EQ(mbpoll(sim.port(), 2, "4:hex", 310, 1)[310], "0x1234");
  EXPECT_EQ(sim.command("fault 2,hold,310,exception=4"), "ok");
  EXPECT_TRUE(mbpoll(sim.port(), 2, "4", 310, 1).empty());
  EXPECT_EQ(sim.log().back(), "2 3 310 1 exception 4");
}

TEST_F(DevsimPeer, StrictDeviceRefusesAddressesOutsideItsBlocks) {
  Devsim sim({"--device", "1=generic,strict"});
  EXPECT_EQ(mbpoll(sim.port(), 1, "4", 199, 1).size(), 1u);
  EXPECT_TRUE(mbpoll(sim.port(), 1, "4", 200, 1).empty());
  EXPECT_EQ(sim.log().back(), "1 3 200 1 exception 2");
}

TEST_F(DevsimPeer, PymodbusReadsTheIdentityPayload) {
  if (!havePython("pymodbus"))
    GTEST_SKIP() << "python3-pymodbus is not installed";
  Devsim sim({"--device", "5=generic,type=261"});
  std::string script = "import sys\n"
                       "from pymodbus.client import ModbusTcpClient\n"
                       "from pymodbus.other_message import ReportSlaveIdRequest\n"
                       "c = ModbusTcpClient('127.0.0.1', port=int(sys.argv[1]))\n"
                       "c.connect()\n"
                       "r = c.execute(ReportSlaveIdRequest(unit=5))\n"
                       "print(r.identifier.hex())\n"
                       "c.close()\n";
  std::string out = runCapture({"/usr/bin/python3", "-c", script, std::to_string(sim.port())});
  // 05 ff 0501 then "Generic device"; pymodbus keeps the last byte as its run status.
  EXPECT_EQ(out.substr(0, 8), "05ff0501") << out;
  EXPECT_NE(out.find("47656e6572696320646576696365"), std::string::npos) << out;
}

TEST_F(DevsimPeer, BindsToLoopbackOnlyAndStopsOnSigterm) {
  Devsim sim({"--device", "1=generic"});
  std::string ss = runCapture({"ss", "-ltn"});
  std::string port = ":" + std::to_string(sim.port());
  auto at = ss.find(port);
  ASSERT_NE(at, std::string::npos) << ss;
  auto lineStart = ss.rfind('\n', at);
  EXPECT_NE(ss.substr(lineStart, at - lineStart).find("127.0.0.1"), std::string::npos) << ss;
  sim.child().stop();
  EXPECT_FALSE(sim.child().running());
}

namespace {

// Whether a process is gone: no such process, or one that ended and waits to be reaped.
bool gone(pid_t pid) {
  if (::kill(pid, 0) != 0)
    return true;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const auto close = text.rfind(')');
  return close == std::string::npos || (close + 2 < text.size() && text[close + 2] == 'Z');
}

} // namespace

// A test that starts the simulator and is killed (a soak stopped with SIGKILL) takes its
// simulator with it: the simulator ends with its input, the starter's pipe.
TEST(DevsimStarter, KilledItTakesItsSimulatorWithIt) {
  int pipeFd[2];
  ASSERT_EQ(::pipe(pipeFd), 0);
  const pid_t starter = ::fork();
  ASSERT_GE(starter, 0);
  if (starter == 0) {
    ::close(pipeFd[0]);
    Devsim sim({"--device", "1=generic"});
    const std::string said = std::to_string(sim.child().pid()) + " " + sim.logPath() + "\n";
    if (::write(pipeFd[1], said.data(), said.size()) < 0)
      ::_exit(1);
    for (;;)
      ::pause();
  }
  ::close(pipeFd[1]);
  std::string said;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) {
    said.append(buf, static_cast<std::size_t>(n));
    if (said.find('\n') != std::string::npos)
      break;
  }
  ::close(pipeFd[0]);
  const pid_t sim = static_cast<pid_t>(std::atol(said.c_str()));
  ASSERT_GT(sim, 0) << said;
  const std::string log = said.substr(said.find(' ') + 1, said.find('\n') - said.find(' ') - 1);
  EXPECT_FALSE(gone(sim));
  ASSERT_EQ(::kill(starter, SIGKILL), 0);
  ::waitpid(starter, nullptr, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!gone(sim) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const bool ended = gone(sim);
  if (!ended)
    ::kill(sim, SIGKILL);
  std::filesystem::remove_all(std::filesystem::path(log).parent_path());
  EXPECT_TRUE(ended) << "the simulator " << sim << " outlived its starter";
}
