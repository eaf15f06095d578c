// Both plug-ins against pymodbus as an independent server (PlimoTreiber over TCP, WexoTreiber
// over Modbus RTU on a socat pty pair, the same table on both), and against the simulator on
// a bad day: answers repeated, late, trickled or of another unit, on TCP, on socat's pty pair
// and on the paced serial line.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <tuple>

#include "bus.h"
#include "plugin.h"
#include "qxm/abi/params.h"

using namespace bustest;

namespace {

const std::string kPeer = sourceDir() + "/tests/interfaces/modbus_peer.py";

// Units 1 (type 4, "Ostra one") and 3 (type 3) on the peer; the search range 1..4.
void runPeerTable(Plugin &p) {
  SlaveIDRecord rec;
  ASSERT_EQ(p.interfaceSlaveIDs(0, &rec), 2);
  EXPECT_EQ(std::vector<int>(rec.BusAddr, rec.BusAddr + 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(std::vector<int>(rec.DeviceType, rec.DeviceType + 2), (std::vector<int>{4, 3}));
  char text[64];
  p.interfaceGetServerHostName(1, QXM_SERVER_TEXT_DESCRIPTION, text);
  EXPECT_STREQ(text, "Ostra one");

  // Registers across chunk borders, both ways.
  std::vector<uint16_t> out(300), in(300);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<uint16_t>(0x1000 + i);
  ASSERT_EQ(p.interfaceWriteData(3, QXM_COM_HOLDING, 2000, 300, reinterpret_cast<char *>(out.data())), 0);
  ASSERT_EQ(p.interfaceReadData(3, QXM_COM_HOLDING, 2000, 300, reinterpret_cast<char *>(in.data())), 0);
  EXPECT_EQ(in, out);

  // A float as two registers, the lower-numbered one holding the low half.
  uint16_t f[2];
  ASSERT_EQ(p.interfaceReadData(1, QXM_COM_HOLDING, 100, 2, reinterpret_cast<char *>(f)), 0);
  float value;
  std::memcpy(&value, f, 4);
  EXPECT_EQ(value, 230.5f);

  // Coils packed, first in bit 0; discrete inputs likewise.
  uint8_t coils[6] = {0xA5, 0x5A, 0x01, 0x80, 0xFF, 0x03}, back[7];
  std::memset(back, 0xFF, sizeof back);
  ASSERT_EQ(p.interfaceWriteData(1, QXM_COM_COILS, 50, 42, reinterpret_cast<char *>(coils)), 0);
  ASSERT_EQ(p.interfaceReadData(1, QXM_COM_COILS, 50, 42, reinterpret_cast<char *>(back)), 0);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 6), (std::vector<uint8_t>{0xA5, 0x5A, 0x01, 0x80, 0xFF, 0x03}));
  EXPECT_EQ(back[6], 0xFF);
  uint8_t inputs = 0xFF;
  ASSERT_EQ(p.interfaceReadData(3, QXM_COM_DISCRETE_INPUTS, 0, 4, reinterpret_cast<char *>(&inputs)), 0);
  EXPECT_EQ(inputs, 0x0B);

  // Beyond the peer's memory: exception 2.
  EXPECT_EQ(p.interfaceReadData(3, QXM_COM_HOLDING, 9999, 2, reinterpret_cast<char *>(f)), QXM_ERR_MB_ILLEGAL_ADDRESS);
  EXPECT_EQ(p.interfaceReadData(3, QXM_COM_HOLDING, 10, 1, reinterpret_cast<char *>(f)), 0);
}

} // namespace

TEST(PlimoAgainstPymodbus, ReadWriteFloatCoilsAndSearch) {
  if (!havePython("pymodbus"))
    GTEST_SKIP() << "python3-pymodbus is not installed (tools/deps.txt)";
  Child peer({"/usr/bin/python3", kPeer, "tcp", "1:4:Ostra one", "3:3"});
  int port = std::atoi(peer.readLine().c_str());
  ASSERT_GT(port, 0);
  fakeHost() = FakeHost{};
  fakeHost().stored = tcpRecord(port, 1000, 1, 4);
  Plugin p("PlimoTreiber.so");
  ASSERT_EQ(p.open(), 0);
  runPeerTable(p);
}

TEST(WexoAgainstPymodbus, ReadWriteFloatCoilsAndSearchOnAPtyPair) {
  if (!havePython("pymodbus") || !havePython("serial_asyncio") || !haveProgram("socat"))
    GTEST_SKIP() << "python3-pymodbus, python3-serial-asyncio or socat missing (tools/deps.txt)";
  TempDir dir("rtu");
  std::string a = dir / "plugin", b = dir / "peer";
  Child socat({"socat", "pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
  ASSERT_TRUE(waitForPath(a) && waitForPath(b));
  Child peer({"/usr/bin/python3", kPeer, "rtu", b, "19200", "1:4:Ostra one", "3:3"});
  ASSERT_EQ(peer.readLine(), "ready");
  ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
  fakeHost() = FakeHost{};
  fakeHost().stored = rtuRecord(19200, 1, 4);
  {
    Plugin p("WexoTreiber.so");
    ASSERT_EQ(p.open(), 0);
    int type = -1;
    p.interfaceGetSettings(&type, nullptr);
    EXPECT_EQ(type, QXM_IF_RS232);
    runPeerTable(p);
  }
  ::unsetenv("QXM_SERIAL_PORT");
}

TEST(WexoUnopened, AMissingPortIsAnInitErrorButThePlugInStaysUsable) {
  ::setenv("QXM_SERIAL_PORT", "/nonexistent/tty-qxm", 1);
  fakeHost() = FakeHost{};
  // Data bits 0 (a driver's delay code in that field) are taken as 8.
  fakeHost().stored = rtuRecord(9600, 1, 5, 0);
  Plugin p("WexoTreiber.so");
  EXPECT_EQ(p.open(), QXM_ERR_INTERFACE_INIT);
  std::vector<uint8_t> rec(QXM_RS232_SETTINGS_BYTES);
  int type = -1;
  ASSERT_EQ(p.interfaceGetSettings(&type, rec.data()), 0);
  EXPECT_EQ(type, QXM_IF_RS232);
  EXPECT_EQ(qxmbus::fromBytes<Rs232Settings>(rec.data()).DataBits, 8);
  EXPECT_EQ(qxmbus::fromBytes<Rs232Settings>(rec.data()).BaudRate, 9600);
  uint16_t v;
  EXPECT_EQ(p.interfaceReadData(1, QXM_COM_HOLDING, 0, 1, reinterpret_cast<char *>(&v)), QXM_ERR_INTERFACE_INIT);
  char text[128];
  p.interfaceGetServerHostName(1, QXM_SERVER_TEXT_HOST_NAME, text);
  EXPECT_STREQ(text, ""); // a serial line has no host
  ::unsetenv("QXM_SERIAL_PORT");
}

TEST(WexoAgainstDevsimRtu, SearchReadWriteAndLineFaultsOnAPtyPair) {
  if (!haveProgram("socat"))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  TempDir dir("rtu-sim");
  std::string a = dir / "plugin", b = dir / "sim";
  Child socat({"socat", "pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
  ASSERT_TRUE(waitForPath(a) && waitForPath(b));
  Child sim({stageDir() + "/qxm-devsim", "--end-with-input", "--rtu", b, "--baud", "19200", "--log", dir / "access.log",
             "--device", "2=generic,type=4", "--device", "5=generic,type=65285"});
  ASSERT_EQ(sim.readLine(), b);
  ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
  fakeHost() = FakeHost{};
  fakeHost().stored = rtuRecord(19200, 1, 6);
  {
    Plugin p("WexoTreiber.so");
    ASSERT_EQ(p.open(), 0);
    SlaveIDRecord rec;
    ASSERT_EQ(p.interfaceSlaveIDs(0, &rec), 2);
    EXPECT_EQ(std::vector<int>(rec.BusAddr, rec.BusAddr + 2), (std::vector<int>{2, 5}));
    EXPECT_EQ(std::vector<int>(rec.DeviceType, rec.DeviceType + 2), (std::vector<int>{4, 65285}));
    std::vector<uint16_t> out(260), in(260);
    for (size_t i = 0; i < out.size(); ++i)
      out[i] = static_cast<uint16_t>(i * 3);
    ASSERT_EQ(p.interfaceWriteData(5, QXM_COM_HOLDING, 1000, 260, reinterpret_cast<char *>(out.data())), 0);
    ASSERT_EQ(p.interfaceReadData(5, QXM_COM_HOLDING, 1000, 260, reinterpret_cast<char *>(in.data())), 0);
    EXPECT_EQ(in, out);
    FaultCase cases[] = {
        {"badcrc", QXM_ERR_CHECKSUM},
        {"silent", QXM_ERR_TIMEOUT},
        // Frames of another unit, or of another byte count (a shorter read's late answer),
        // are no answer to this request: dropped, and the asked unit never answered.
        {"wrongunit", QXM_ERR_TIMEOUT},
        {"short", QXM_ERR_TIMEOUT},
        {"exception=6", QXM_ERR_MB_DEVICE_BUSY},
    };
    uint16_t v = 0;
    for (const auto &c : cases) {
      SCOPED_TRACE(c.fault);
      ASSERT_EQ(sim.command(std::string("fault 2,hold,10,") + c.fault + ",times=1"), "ok");
      EXPECT_EQ(p.interfaceReadData(2, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(&out[0])), c.code);
      EXPECT_EQ(p.interfaceReadData(2, QXM_COM_HOLDING, 10, 1, reinterpret_cast<char *>(&v)), 0);
      EXPECT_EQ(v, 2);
    }
    // Another slave's answer is refused by the line itself, for reads and writes alike.
    auto command = [&sim](const std::string &line) { return sim.command(line); };
    expectForeignAnswersRefused(p, command, 2, "wrongunit", QXM_ERR_TIMEOUT);
    expectForeignAnswersRefused(p, command, 2, "wrongunit=5", QXM_ERR_TIMEOUT);
    // An answer that comes after the time-out must not pass for the answer to the next
    // request of the same unit, function and count.
    ASSERT_EQ(sim.command("fault 5,hold,1000,delay=1300,times=1"), "ok");
    uint16_t two[2] = {};
    EXPECT_EQ(p.interfaceReadData(5, QXM_COM_HOLDING, 1000, 2, reinterpret_cast<char *>(two)), QXM_ERR_TIMEOUT);
    ASSERT_EQ(p.interfaceReadData(5, QXM_COM_HOLDING, 1002, 2, reinterpret_cast<char *>(two)), 0);
    EXPECT_EQ(two[0], out[2]);
    EXPECT_EQ(two[1], out[3]);
    // Bytes left on the line between requests (noise, the tail of an oversized answer) are
    // not read as the start of the next answer.
    int line = ::open(b.c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(line, 0);
    const uint8_t noise[] = {0x05, 0x03, 0x04, 0x00};
    ASSERT_EQ(::write(line, noise, sizeof noise), static_cast<ssize_t>(sizeof noise));
    ::close(line);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(p.interfaceReadData(5, QXM_COM_HOLDING, 1002, 2, reinterpret_cast<char *>(two)), 0);
    EXPECT_EQ(two[0], out[2]);
  }
  ::unsetenv("QXM_SERIAL_PORT");
}

namespace {

using Ms = std::chrono::milliseconds;

Ms since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - t0);
}

// Room for a loaded machine in a bound on a wait, far below what a wait per byte, a second
// time-out or a trickled answer would take.
constexpr Ms kSlack{400};

// The simulator on a pty pair, the serial plug-in's port pointing at it: socat's, which hands
// every byte on at once, or the paced line, which takes as long as a wire at 19,200 baud.
struct SimOnPty {
  TempDir dir{"rtu-line"};
  std::string a = dir / "plugin", b = dir / "sim";
  std::unique_ptr<Child> line, sim;

  SimOnPty(const std::vector<std::string> &devices, bool paced = false) {
    line = ptyPair(paced, a, b);
    std::vector<std::string> args{stageDir() + "/qxm-devsim", "--end-with-input", "--rtu", b, "--baud", "19200"};
    if (paced) // the relay, held up by a loaded machine, may pause in the middle of a frame
      args.insert(args.end(), {"--frame-gap", "50"});
    for (const auto &d : devices)
      args.insert(args.end(), {"--device", d});
    sim = std::make_unique<Child>(args);
    if (sim->readLine() != b)
      throw std::runtime_error("no simulator");
    ::setenv("QXM_SERIAL_PORT", a.c_str(), 1);
  }
  ~SimOnPty() { ::unsetenv("QXM_SERIAL_PORT"); }
  std::string command(const std::string &l) { return sim->command(l); }
};

// The line of a test: the TCP plug-in against the simulator over loopback, or the serial
// plug-in against it on a pty pair; units 2 and 5, the search range 1..6 unless given.
enum class Line { Tcp, RtuSocat, RtuPaced };

struct OnTheLine {
  std::unique_ptr<Devsim> tcp;
  std::unique_ptr<SimOnPty> rtu;
  std::unique_ptr<Plugin> plugin;

  explicit OnTheLine(Line l, const std::vector<std::string> &devices, int last = 6) {
    fakeHost() = FakeHost{};
    if (l == Line::Tcp) {
      std::vector<std::string> args;
      for (const auto &d : devices)
        args.insert(args.end(), {"--device", d});
      tcp = std::make_unique<Devsim>(args);
      fakeHost().stored = tcpRecord(tcp->port(), 1000, 1, last);
      plugin = std::make_unique<Plugin>("PlimoTreiber.so");
    } else {
      rtu = std::make_unique<SimOnPty>(devices, l == Line::RtuPaced);
      fakeHost().stored = rtuRecord(19200, 1, last);
      plugin = std::make_unique<Plugin>("WexoTreiber.so");
    }
  }
  std::string command(const std::string &line) { return tcp ? tcp->command(line) : rtu->command(line); }
};

const char *lineName(Line l) { return l == Line::Tcp ? "Tcp" : l == Line::RtuSocat ? "RtuSocat" : "RtuPaced"; }

bool lineAvailable(Line l) { return l != Line::RtuSocat || haveProgram("socat"); }

// One line on a bad day, and what the read it hits must give on each transport. Every row is
// followed by a read of other registers of the same unit, function and count, and one of the
// other unit, which must come back with their own values: an answer counts only for its
// request.
struct BadDay {
  const char *name;
  const char *fault; // on registers 10-11 of the unit the failing read asks
  int firstUnit;     // the unit the failing read asks
  int tcpCode, rtuCode;
  const char *rtuFault = nullptr; // the fault on a serial line, when it differs
};

// Units 2 and 5 on the line; register 10 + i of unit u holds u * 1000 + 10 + i.
constexpr BadDay kBadDays[] = {
    // The peer sends its answer twice: the second copy is no answer to the next request. On a
    // serial line the copy comes late, when the line is free again (a copy that follows at once
    // is the tail of the answer's frame and a line's timing question, not a peer's).
    {"Repeated", "2,hold,10-11,repeat,times=1", 2, 0, 0, "2,hold,10-11,repeat=300,times=1"},
    // The answer comes after the time-out.
    {"Late", "2,hold,10-11,delay=1300,times=1", 2, QXM_ERR_TIMEOUT, QXM_ERR_TIMEOUT},
    // Another unit's late answer arrives while the next unit is asked.
    {"LateOfAnotherUnit", "5,hold,10-11,delay=1300,times=1", 5, QXM_ERR_TIMEOUT, QXM_ERR_TIMEOUT},
    // One byte every 0.4 s: the whole answer is due within the time-out, not each byte.
    {"Trickled", "2,hold,10-11,trickle=400,times=1", 2, QXM_ERR_TIMEOUT, QXM_ERR_TIMEOUT},
    // The answer names another unit (TCP: on the request's own transaction number, so it is
    // the gateway's wrong answer; RTU: a frame of another unit, dropped, and ours never came).
    {"AnotherUnitsId", "2,hold,10-11,wrongunit,times=1", 2, QXM_ERR_BAD_TELEGRAM, QXM_ERR_TIMEOUT},
    {"AnotherUnitAnswers", "2,hold,10-11,wrongunit=5,times=1", 2, QXM_ERR_BAD_TELEGRAM, QXM_ERR_TIMEOUT},
};

void PrintTo(Line l, std::ostream *os) { *os << lineName(l); }
void PrintTo(const BadDay &d, std::ostream *os) { *os << d.name; }

class BadDayOnTheLine : public ::testing::TestWithParam<std::tuple<Line, BadDay>> {};

} // namespace

TEST_P(BadDayOnTheLine, EachReadTakesOnlyItsOwnAnswerWithinItsTimeOut) {
  const auto [kind, d] = GetParam();
  if (!lineAvailable(kind))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  OnTheLine line(kind, {"2=generic", "5=generic"});
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  for (int unit : {2, 5})
    ASSERT_EQ(line.command("set " + std::to_string(unit) + " hold 10 " + std::to_string(unit * 1000 + 10) + " " +
                           std::to_string(unit * 1000 + 11) + " " + std::to_string(unit * 1000 + 12) + " " +
                           std::to_string(unit * 1000 + 13)),
              "ok");
  ASSERT_EQ(line.command(std::string("fault ") + (kind != Line::Tcp && d.rtuFault ? d.rtuFault : d.fault)), "ok");
  uint16_t regs[2] = {0xBEEF, 0xBEEF};
  const int code = kind == Line::Tcp ? d.tcpCode : d.rtuCode;
  const int u = d.firstUnit;
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(p.interfaceReadData(u, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(regs)), code);
  EXPECT_LT(since(t0), Ms(1000) + kSlack); // one time-out (1 s on both lines) at most
  if (code == 0) {
    EXPECT_EQ(regs[0], u * 1000 + 10);
    EXPECT_EQ(regs[1], u * 1000 + 11);
  } else {
    EXPECT_EQ(regs[0], 0xBEEF); // a failed read leaves the buffer as it was
    EXPECT_EQ(regs[1], 0xBEEF);
  }
  // The next requests, right behind: unit 2's registers 12-13 (same unit, function and count
  // as the first read), then unit 5's.
  for (int next : {2, 5}) {
    SCOPED_TRACE(next);
    regs[0] = regs[1] = 0xBEEF;
    EXPECT_EQ(p.interfaceReadData(next, QXM_COM_HOLDING, 12, 2, reinterpret_cast<char *>(regs)), 0);
    EXPECT_EQ(regs[0], next * 1000 + 12);
    EXPECT_EQ(regs[1], next * 1000 + 13);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BadDayOnTheLine,
                         ::testing::Combine(::testing::Values(Line::Tcp, Line::RtuSocat, Line::RtuPaced),
                                            ::testing::ValuesIn(kBadDays)),
                         [](const auto &info) {
                           return std::string(lineName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

namespace {

class RepeatingPeer : public ::testing::TestWithParam<Line> {
protected:
  // Reads unit 2's registers at and after `from`, two at a time; the number of reads whose
  // values were another read's. Register r holds 2000 + r.
  int wrongReads(Plugin &p, int from, int reads, int *failed) {
    int wrong = 0;
    for (int i = 0; i < reads; ++i) {
      const int addr = from + 2 * (i % 40);
      uint16_t regs[2] = {0xBEEF, 0xBEEF};
      const int rc = p.interfaceReadData(2, QXM_COM_HOLDING, addr, 2, reinterpret_cast<char *>(regs));
      if (rc != 0)
        ++*failed;
      else if (regs[0] != 2000 + addr || regs[1] != 2000 + addr + 1)
        ++wrong;
    }
    return wrong;
  }
  void fill(OnTheLine &line) {
    std::string set = "set 2 hold 0";
    for (int r = 0; r < 100; ++r)
      set += " " + std::to_string(2000 + r);
    ASSERT_EQ(line.command(set), "ok");
  }
};

} // namespace

// A late copy of an answer that arrives while the line is free is noticed before the next
// request goes out: it is never taken, the log says which unit repeats, and the unit's answers
// are guarded from then on.
TEST_P(RepeatingPeer, ALateCopyIsNoticedAndNeverTaken) {
  if (!lineAvailable(GetParam()))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  OnTheLine line(GetParam(), {"2=generic"});
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  fill(line);
  int failed = 0;
  EXPECT_EQ(wrongReads(p, 0, 4, &failed), 0);
  ASSERT_EQ(line.command("fault 2,hold,10-11,repeat=150,times=1"), "ok");
  EXPECT_EQ(wrongReads(p, 10, 1, &failed), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(400)); // the copy arrives meanwhile
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(wrongReads(p, 12, 10, &failed), 0);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(failed, 0);
  EXPECT_NE(log.find("unit 2 sent a frame no request asked for"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Lines, RepeatingPeer, ::testing::Values(Line::RtuSocat, Line::RtuPaced),
                         [](const auto &info) { return std::string(lineName(info.param)); });

// A peer that sends every answer a second time, 40 ms later, into a poll that runs without a
// pause: on a line that carries bytes at its baud rate at most one read is wrong (the one a
// copy reaches before its own answer, after the request's time on the wire), none fails, and
// every read after the copies were noticed is right.
TEST(RepeatingPeerPaced, EveryAnswerRepeatedCostsAtMostOneRead) {
  OnTheLine line(Line::RtuPaced, {"2=generic"});
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  std::string set = "set 2 hold 0";
  for (int r = 0; r < 100; ++r)
    set += " " + std::to_string(2000 + r);
  ASSERT_EQ(line.command(set), "ok");
  int failed = 0, wrong = 0;
  auto poll = [&](int from, int reads) {
    for (int i = 0; i < reads; ++i) {
      const int addr = from + 2 * (i % 40);
      uint16_t regs[2] = {0xBEEF, 0xBEEF};
      const int rc = p.interfaceReadData(2, QXM_COM_HOLDING, addr, 2, reinterpret_cast<char *>(regs));
      if (rc != 0)
        ++failed;
      else if (regs[0] != 2000 + addr || regs[1] != 2000 + addr + 1)
        ++wrong;
    }
  };
  poll(0, 4); // the line shows it carries bytes at its baud rate
  ASSERT_EQ(line.command("fault 2,hold,0-99,repeat=40"), "ok");
  ::testing::internal::CaptureStderr();
  poll(0, 40);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_LE(wrong, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_NE(log.find("unit 2 sent a frame no request asked for"), std::string::npos) << log;
}

// Transaction numbers count up and wrap from 65535 to 0; a repeated answer on either side of
// the wrap is still told from the next request's.
TEST(TcpTransactionNumbers, WrapAndStillTellRepeatedAnswers) {
  Devsim sim({"--device", "2=generic", "--fault", "2,hold,10-19,repeat"});
  ASSERT_EQ(sim.command("set 2 hold 10 0 1 2 3 4 5 6 7 8 9"), "ok");
  qxmbus::Bus bus(qxmbus::Transport::Tcp);
  bus.setTcp(qxmbus::fromBytes<TcpSettings>(tcpRecord(sim.port(), 1000, 1, 4).data()));
  bus.setNextTransaction(65533);
  for (int i = 0; i < 6; ++i) {
    uint16_t v = 0xBEEF;
    ASSERT_EQ(bus.read(2, QXM_COM_HOLDING, 10 + i, 1, &v), 0) << i;
    EXPECT_EQ(v, i) << i;
  }
  EXPECT_EQ(bus.nextTransaction(), 3);
}

namespace {

// A write and the search's identity request whose answers trickle in (a byte at a time, so
// slowly that the whole answer takes seconds although no byte comes later than the time-out
// after the one before): each wait ends at the request's time-out plus the answer's time on the
// wire, and the line serves the next request once the peer has gone quiet.
struct Trickled {
  const char *name;
  const char *fault;
  bool search; // the search of 1..2 (unit 2 trickles); else a write to unit 2
};

constexpr Trickled kTrickled[] = {
    {"Write", "2,hold,10-11,trickle=400,times=1", false},
    {"SearchIdentity", "2,id,0,trickle=100,times=1", true},
};

void PrintTo(const Trickled &t, std::ostream *os) { *os << t.name; }

class NoWaitPastItsTimeOut : public ::testing::TestWithParam<std::tuple<Line, Trickled>> {};

} // namespace

TEST_P(NoWaitPastItsTimeOut, ATrickledAnswerEndsTheWaitAtTheTimeOut) {
  const auto [kind, t] = GetParam();
  if (!lineAvailable(kind))
    GTEST_SKIP() << "socat missing (tools/deps.txt)";
  OnTheLine line(kind, {"1=generic", "2=generic"}, 2);
  Plugin &p = *line.plugin;
  ASSERT_EQ(p.open(), 0);
  // The time-outs: 1 s for a write on both lines; the search's 250 ms (TCP) or 150 ms (serial,
  // plus up to 150 ms for the identity answer, whose length is not known beforehand, on the
  // wire at 19,200 baud).
  const Ms limit = t.search ? (kind == Line::Tcp ? Ms(250) : Ms(300)) : Ms(1000);
  ASSERT_EQ(line.command(std::string("fault ") + t.fault), "ok");
  const auto t0 = std::chrono::steady_clock::now();
  if (t.search) {
    SlaveIDRecord rec;
    EXPECT_EQ(p.interfaceSlaveIDs(0, &rec), 1);
    EXPECT_EQ(rec.BusAddr[0], 1);
  } else {
    uint16_t regs[2] = {7, 8};
    EXPECT_EQ(p.interfaceWriteData(2, QXM_COM_HOLDING, 10, 2, reinterpret_cast<char *>(regs)), QXM_ERR_TIMEOUT);
  }
  EXPECT_LT(since(t0), limit + kSlack);
  // The next request is served once the peer stops sending (a serial line is shared: the
  // peer's trickle holds it until then), with its own answer.
  uint16_t v = 0;
  int rc = -1;
  for (int i = 0; i < 20 && rc != 0; ++i)
    rc = p.interfaceReadData(1, QXM_COM_HOLDING, 10, 1, reinterpret_cast<char *>(&v));
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(v, 1);
}

INSTANTIATE_TEST_SUITE_P(Lines, NoWaitPastItsTimeOut,
                         ::testing::Combine(::testing::Values(Line::Tcp, Line::RtuSocat, Line::RtuPaced),
                                            ::testing::ValuesIn(kTrickled)),
                         [](const auto &info) {
                           return std::string(lineName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// A host that takes no connection (its queue full, so its kernel drops our handshake): a read,
// and a search, give up after the time-out the user set, with the connection's own error.
TEST(PlimoConnecting, ToAHostThatDoesNotAnswerEndsAtTheTimeOut) {
  const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(server, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr *>(&addr), len), 0);
  ASSERT_EQ(::listen(server, 0), 0);
  ASSERT_EQ(::getsockname(server, reinterpret_cast<sockaddr *>(&addr), &len), 0);
  std::vector<int> queued; // fill the queue; nobody accepts
  for (int i = 0; i < 3; ++i) {
    const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ::connect(c, reinterpret_cast<sockaddr *>(&addr), len);
    queued.push_back(c);
  }
  std::this_thread::sleep_for(Ms(100));
  fakeHost() = FakeHost{};
  fakeHost().stored = tcpRecord(ntohs(addr.sin_port), 500, 1, 4);
  {
    Plugin p("PlimoTreiber.so");
    ASSERT_EQ(p.open(), 0);
    uint16_t v = 0xBEEF;
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(p.interfaceReadData(1, QXM_COM_HOLDING, 10, 1, reinterpret_cast<char *>(&v)), QXM_ERR_SOCK_TIMEOUT);
    EXPECT_LT(since(t0), Ms(500) + kSlack);
    EXPECT_EQ(v, 0xBEEF);
    SlaveIDRecord rec;
    rec.Count = 3;
    t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(p.interfaceSlaveIDs(0, &rec), QXM_ERR_SOCK_TIMEOUT);
    EXPECT_EQ(rec.Count, 0);
    EXPECT_LT(since(t0), Ms(500) + kSlack);
  }
  for (int c : queued)
    ::close(c);
  ::close(server);
}
