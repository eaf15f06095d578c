// PlimoTreiber end to end: the plug-in loaded like the host loads it, driven through its
// 16 exports against qxm-devsim over loopback.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "plugin.h"
#include "qxm/abi/params.h"
#include "qxm/abi/typecodes.h"

using namespace bustest;

namespace {

const std::string kBlank = sourceDir() + "/tests/interfaces/profiles/blank.prof";

class Plimo : public ::testing::Test {
protected:
  void start(const std::vector<std::string> &simArgs, int timeoutMs = 1000, int first = 1, int last = 16) {
    sim = std::make_unique<Devsim>(simArgs);
    fakeHost() = FakeHost{};
    fakeHost().stored = tcpRecord(sim->port(), timeoutMs, first, last);
    plug = std::make_unique<Plugin>("PlimoTreiber.so");
    ASSERT_EQ(plug->open(), 0);
    EXPECT_EQ(fakeHost().loadedType, QXM_TYPE_IF_TCP);
  }
  int read(int unit, int comType, int addr, int count, void *buf) {
    return plug->interfaceReadData(unit, comType, addr, count, static_cast<char *>(buf));
  }
  int write(int unit, int comType, int addr, int count, const void *buf) {
    return plug->interfaceWriteData(unit, comType, addr, count, static_cast<char *>(const_cast<void *>(buf)));
  }
  // The requests the simulator saw since the last call, as "fc addr count".
  std::vector<std::string> requests() {
    std::vector<std::string> out;
    for (const auto &l : sim->log()) {
      auto sp = l.find(' ');
      auto last = l.rfind(' ');
      out.push_back(l.substr(sp + 1, last - sp - 1));
    }
    sim->clearLog();
    return out;
  }

  std::unique_ptr<Devsim> sim;
  std::unique_ptr<Plugin> plug;
};

// The chunks a request of `count` items from `addr` is expected to be split into.
std::vector<std::string> chunks(int fc, int addr, int count, int max) {
  std::vector<std::string> out;
  for (int done = 0; done < count; done += max)
    out.push_back(std::to_string(fc) + " " + std::to_string(addr + done) + " " +
                  std::to_string(std::min(max, count - done)));
  return out;
}

} // namespace

TEST(PlimoUnopened, EveryExportAnswersMinusOneBeforeOpen) {
  fakeHost() = FakeHost{};
  Plugin p("PlimoTreiber.so");
  char buf[256] = "x";
  SlaveIDRecord rec;
  rec.Count = 77;
  int type = -5;
  EXPECT_EQ(p.interfaceReadData(1, 0, 0, 1, buf), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceWriteData(1, 0, 0, 1, buf), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceSlaveIDs(0, &rec), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(rec.Count, 0); // written whatever the result
  EXPECT_EQ(p.interfaceSlavesFound(0), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceNewSettings(), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceSettings(buf), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceGetSettings(&type, nullptr), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(type, QXM_IF_TCP); // the type is always written
  EXPECT_EQ(p.interfaceChangeAddr(2, 1), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceChangeLanguage(9), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceRemoveDevice(1), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceCloseDevice(1), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceAddDevice(4, 1, 0, buf), QXM_ERR_INTERFACE_INIT);
  EXPECT_EQ(p.interfaceClearDeviceList(), QXM_ERR_INTERFACE_INIT);
  p.interfaceGetServerHostName(1, 1, buf);
  EXPECT_STREQ(buf, "");
  p.interfaceClose(); // harmless
}

TEST_F(Plimo, RegisterBlocksLargerThanOneFrameGoOutInAscendingChunks) {
  start({"--device", "3=generic,strict"});
  for (int count : {1, 123, 124, 125, 126, 3200}) {
    SCOPED_TRACE(count);
    std::vector<uint16_t> out(static_cast<size_t>(count)), in(static_cast<size_t>(count), 0xFFFF);
    for (int i = 0; i < count; ++i)
      out[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 7 + count);
    ASSERT_EQ(write(qxm_addr_make(2, 0, 3), QXM_COM_HOLDING, 1000, count, out.data()), 0);
    EXPECT_EQ(requests(), chunks(16, 1000, count, 123));
    ASSERT_EQ(read(qxm_addr_make(2, 0, 3), QXM_COM_HOLDING, 1000, count, in.data()), 0);
    EXPECT_EQ(requests(), chunks(3, 1000, count, 125));
    EXPECT_EQ(in, out);
  }
}

// The device's registers as the host sees them, through every run length of the word
// conversion: 1 to 19 words read and written at once.
TEST_F(Plimo, RegistersKeepTheirValueBetweenDeviceAndHost) {
  start({"--device", "3=generic"});
  for (int count = 1; count <= 19; ++count) {
    SCOPED_TRACE(count);
    std::string set = "set 3 hold 500", expect = "ok";
    std::vector<uint16_t> want(static_cast<size_t>(count)), got(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
      want[static_cast<size_t>(i)] = static_cast<uint16_t>(0x0102 * (i + 1) + count);
      set += " " + std::to_string(want[static_cast<size_t>(i)]);
    }
    ASSERT_EQ(sim->command(set), "ok");
    ASSERT_EQ(read(3, QXM_COM_HOLDING, 500, count, got.data()), 0);
    EXPECT_EQ(got, want);
    for (auto &w : want) {
      w = static_cast<uint16_t>(w ^ 0xA55A);
      expect += " " + std::to_string(w);
    }
    ASSERT_EQ(write(3, QXM_COM_HOLDING, 600, count, want.data()), 0);
    EXPECT_EQ(sim->command("get 3 hold 600 " + std::to_string(count)), expect);
  }
}

TEST_F(Plimo, CoilsArePackedFirstInBitZeroWithTheHighBitsCleared) {
  start({"--device", "3=generic"});
  for (int count : {1, 11, 14, 42, 2000, 2001}) {
    SCOPED_TRACE(count);
    size_t bytes = static_cast<size_t>(count + 7) / 8;
    std::vector<uint8_t> out(bytes + 1, 0), in(bytes + 1, 0xFF);
    for (int i = 0; i < count; i += 3)
      out[static_cast<size_t>(i / 8)] |= static_cast<uint8_t>(1 << (i % 8));
    ASSERT_EQ(write(3, QXM_COM_COILS, 100, count, out.data()), 0);
    EXPECT_EQ(requests(), chunks(15, 100, count, 1968));
    ASSERT_EQ(read(3, QXM_COM_COILS, 100, count, in.data()), 0);
    EXPECT_EQ(requests(), chunks(1, 100, count, 2000));
    EXPECT_EQ(std::vector<uint8_t>(in.begin(), in.begin() + static_cast<long>(bytes)),
              std::vector<uint8_t>(out.begin(), out.begin() + static_cast<long>(bytes)));
    EXPECT_EQ(in[bytes], 0xFF) << "wrote past the packed bytes";
  }
}

TEST_F(Plimo, ComTypesSelectTheArea) {
  start({"--device", "3=generic"});
  uint8_t bits = 0xFF;
  // Discrete inputs 0-3 of the generic profile are 1, 1, 0, 1.
  EXPECT_EQ(read(3, QXM_COM_DISCRETE_INPUTS, 0, 4, &bits), 0);
  EXPECT_EQ(bits, 0x0B);
  EXPECT_EQ(requests(), (std::vector<std::string>{"2 0 4"}));
  uint16_t reg = 0;
  EXPECT_EQ(read(3, 7, 0, 1, &reg), QXM_ERR_SOFTWARE);
  EXPECT_EQ(write(3, QXM_COM_DISCRETE_INPUTS, 0, 1, &reg), QXM_ERR_SOFTWARE);
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 65535, 2, &reg), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 0, -1, &reg), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 0, 0, &reg), 0);
  EXPECT_TRUE(requests().empty());
}

TEST_F(Plimo, EachInjectedFaultGivesItsCodeAndTheNextRequestSucceeds) {
  start({"--device", "3=generic"}, 300);
  FaultCase cases[] = {
      {"silent", QXM_ERR_TIMEOUT},
      {"delay=700", QXM_ERR_TIMEOUT},
      {"short", QXM_ERR_BAD_TELEGRAM},
      {"close", QXM_ERR_CONNECTION_CLOSED},
      {"exception=1", QXM_ERR_MB_ILLEGAL_FUNCTION},
      {"exception=2", QXM_ERR_MB_ILLEGAL_ADDRESS},
      {"exception=3", QXM_ERR_BAD_PARAMETER},
      {"exception=4", QXM_ERR_MB_DEVICE_FAILURE},
      {"exception=5", QXM_ERR_MB_ACKNOWLEDGE},
      {"exception=6", QXM_ERR_MB_DEVICE_BUSY},
      {"exception=7", QXM_ERR_UNKNOWN_CODE},
      {"exception=8", QXM_ERR_MB_MEMORY_PARITY},
      {"exception=10", QXM_ERR_UNKNOWN_CODE},
      {"exception=11", QXM_ERR_MB_GATEWAY_TARGET},
      {"exception=12", QXM_ERR_UNKNOWN_CODE},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_EQ(sim->command(std::string("fault 3,hold,200-299,") + c.fault + ",times=1"), "ok");
    uint16_t regs[300] = {};
    // The fault sits in the third chunk: the first two are read, then the error ends the request.
    EXPECT_EQ(read(3, QXM_COM_HOLDING, 0, 300, regs), c.code);
    EXPECT_EQ(read(3, QXM_COM_HOLDING, 0, 300, regs), 0);
    EXPECT_EQ(regs[10], 3);
  }
  // A late answer must not be taken for the answer of a later request.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  uint16_t v = 0;
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0);
  EXPECT_EQ(v, 3);
}

TEST_F(Plimo, AnAnswerFromAnotherUnitIsAWrongAnswer) {
  start({"--device", "3=generic", "--device", "4=generic"});
  auto command = [this](const std::string &line) { return sim->command(line); };
  // The asked device answers under another unit's id; then the other device answers in its place.
  expectForeignAnswersRefused(*plug, command, 3, "wrongunit");
  expectForeignAnswersRefused(*plug, command, 3, "wrongunit=4");
}

TEST_F(Plimo, SearchBehindAGatewayThatAnswersEveryUnitAsItselfListsNoPhantoms) {
  // One device at unit 2; the gateway answers every unit from it, with the device's id.
  start({"--device", "2=generic,type=4", "--fault", "*,any,0-65535,wrongunit=2"}, 1000, 1, 8);
  SlaveIDRecord rec;
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 1);
  EXPECT_EQ(rec.BusAddr[0], 2);
  EXPECT_EQ(rec.DeviceType[0], 4);
  uint16_t v = 0xBEEF;
  EXPECT_EQ(read(5, QXM_COM_HOLDING, 10, 1, &v), QXM_ERR_BAD_TELEGRAM);
  EXPECT_EQ(v, 0xBEEF);
  // The gateway itself (unit 255 or 0) is asked whatever unit identifier it answers with.
  EXPECT_EQ(read(255, QXM_COM_HOLDING, 10, 1, &v), 0);
  EXPECT_EQ(v, 2);
  v = 0;
  EXPECT_EQ(read(0, QXM_COM_HOLDING, 10, 1, &v), 0);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(read(2, QXM_COM_HOLDING, 10, 1, &v), 0);
}

TEST_F(Plimo, AFailedChunkedWriteLeavesTheChunksBeforeItWritten) {
  start({"--device", "3=generic"});
  ASSERT_EQ(sim->command("fault 3,hold,1300-1399,exception=4"), "ok");
  std::vector<uint16_t> v(400, 0x5A5A);
  EXPECT_EQ(write(3, QXM_COM_HOLDING, 1000, 400, v.data()), QXM_ERR_MB_DEVICE_FAILURE);
  // Chunks 1000-1122 and 1123-1245 went out; 1246-1368 failed and nothing followed.
  EXPECT_EQ(sim->command("get 3 hold 1244 3"), "ok 23130 23130 0");
  EXPECT_EQ(sim->command("get 3 hold 1369 1"), "ok 0");
}

TEST_F(Plimo, RecoversWhenTheServerGoesAwayAndComesBack) {
  start({"--device", "3=generic"}, 300);
  uint16_t v = 0;
  ASSERT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0);
  int port = sim->port();
  sim.reset();                                                        // the kept connection is closed by the server
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), QXM_ERR_DEVICE_OFF); // connection refused
  // A new server on the same port: the next request connects again.
  Child again(
      {stageDir() + "/qxm-devsim", "--end-with-input", "--port", std::to_string(port), "--device", "3=generic"});
  ASSERT_EQ(again.readLine(), std::to_string(port));
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0);
  EXPECT_EQ(v, 3);
}

TEST_F(Plimo, SearchListsTheDevicesAscendingAndCachesTheListing) {
  start({"--device", "12=generic,type=261", "--device", "2=generic,type=4", "--device", "5=generic,type=3", "--device",
         "9=generic"},
        1000, 1, 16);
  SlaveIDRecord rec;
  std::memset(&rec, 0xEE, sizeof rec);
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 4);
  ASSERT_EQ(rec.Count, 4);
  EXPECT_EQ(std::vector<int>(rec.BusAddr, rec.BusAddr + 5), (std::vector<int>{2, 5, 9, 12, 0}));
  EXPECT_EQ(std::vector<int>(rec.DeviceType, rec.DeviceType + 5), (std::vector<int>{4, 3, 6, 261, 0}));
  EXPECT_EQ(rec.PluginData[0], 0xEE); // the plug-in's part of the record is left alone
  auto seen = requests();
  EXPECT_EQ(seen.size(), 16u); // one 0x11 per address
  EXPECT_EQ(seen.front(), "17 0 0");
  // The configuration check asks again before every access: the listing is served from memory.
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 4);
  SlaveIDRecord one;
  ASSERT_EQ(plug->interfaceSlaveIDs(qxm_addr_make(1, 0, 5), &one), 1);
  EXPECT_EQ(one.Count, 1);
  EXPECT_EQ(one.BusAddr[0], 5);
  EXPECT_EQ(one.DeviceType[0], 3);
  EXPECT_TRUE(requests().empty());
  EXPECT_EQ(plug->interfaceSlavesFound(0), 4);
  // An address nobody answers at: count 0, no error.
  plug->interfaceClearDeviceList();
  ASSERT_EQ(plug->interfaceSlaveIDs(qxm_addr_make(0, 0, 7), &one), 0);
  EXPECT_EQ(one.Count, 0);
  EXPECT_EQ(requests(), (std::vector<std::string>{"17 0 0"}));
}

TEST_F(Plimo, SearchSkipsSilentAddressesAndProbesUnitsWithoutOurIdentity) {
  // Unit 4 answers 0x11 with an exception and is known by its firmware version at 11-12;
  // unit 6 by its type word at 1075; unit 7 by its firmware word at 6; unit 8 has nothing.
  std::vector<std::string> args{"--absent", "silent", "--device", "10=generic,type=8"};
  for (int unit : {4, 6, 7, 8}) {
    for (const std::string &a : std::vector<std::string>{"--device", std::to_string(unit) + "=" + kBlank, "--fault",
                                                         std::to_string(unit) + ",id,0,exception=1"})
      args.push_back(a);
  }
  start(args, 1000, 1, 11);
  ASSERT_EQ(sim->command("set 4 hold 11 1628 276"), "ok");      // 1.20.1628
  ASSERT_EQ(sim->command("set 6 hold 1075 512 129 259"), "ok"); // variant 2, 1.03.0129
  ASSERT_EQ(sim->command("set 7 hold 6 293"), "ok");            // 1.37
  SlaveIDRecord rec;
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 4);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(std::vector<int>(rec.BusAddr, rec.BusAddr + 4), (std::vector<int>{4, 6, 7, 10}));
  EXPECT_EQ(std::vector<int>(rec.DeviceType, rec.DeviceType + 4), (std::vector<int>{4, 517, 3, 8}));
  // Silent addresses 1-3, 5, 9 and 11 cost the short search time-out, not the 1 s one,
  // also right after a silent address made the plug-in connect again.
  EXPECT_LT(ms, 2500);
}

TEST_F(Plimo, SearchFailureWritesCountZeroAndReturnsTheLinkError) {
  fakeHost() = FakeHost{};
  // A port nobody listens on: a socket bound but not listening refuses connections, and
  // holding it keeps a simulator of a test running beside this one from taking the port.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa), 0);
  socklen_t len = sizeof sa;
  ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr *>(&sa), &len), 0);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  fakeHost().stored = tcpRecord(ntohs(sa.sin_port));
  Plugin p("PlimoTreiber.so");
  ASSERT_EQ(p.open(), 0); // TCP connects on demand
  SlaveIDRecord rec;
  rec.Count = 3;
  EXPECT_EQ(p.interfaceSlaveIDs(0, &rec), QXM_ERR_DEVICE_OFF);
  EXPECT_EQ(rec.Count, 0);
}

TEST_F(Plimo, TextsAreCutToTheHostBuffers) {
  std::string longText(100, 'D');
  TempDir dir("prof");
  std::string prof = dir / "long.prof";
  FILE *f = std::fopen(prof.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "type 4\ntext \"%s\"\n", longText.c_str());
  std::fclose(f);
  start({"--device", "3=" + prof});
  char text[200];
  std::memset(text, 'X', sizeof text);
  plug->interfaceGetServerHostName(qxm_addr_make(0, 0, 3), QXM_SERVER_TEXT_DESCRIPTION, text);
  EXPECT_EQ(std::string(text), std::string(QXM_SERVER_DESCRIPTION_MAX, 'D'));
  plug->interfaceGetServerHostName(3, QXM_SERVER_TEXT_HOST_NAME, text);
  EXPECT_STREQ(text, "127.0.0.1");
  plug->interfaceGetServerHostName(3, 9, text);
  EXPECT_STREQ(text, "");
}

TEST_F(Plimo, SettingsAreTakenSavedAndHandedBack) {
  start({"--device", "3=generic"});
  int type = -1;
  std::vector<uint8_t> rec(QXM_TCP_SETTINGS_BYTES + 8, 0xCC);
  ASSERT_EQ(plug->interfaceGetSettings(&type, rec.data()), 0);
  EXPECT_EQ(type, QXM_IF_TCP);
  EXPECT_EQ(std::vector<uint8_t>(rec.begin(), rec.begin() + QXM_TCP_SETTINGS_BYTES), fakeHost().stored);
  EXPECT_EQ(rec[QXM_TCP_SETTINGS_BYTES], 0xCC) << "wrote past its record";
  // A new record (another time-out and range) is taken and saved through the host.
  auto next = tcpRecord(sim->port(), 500, 3, 5);
  ASSERT_EQ(plug->interfaceSettings(next.data()), 0);
  EXPECT_EQ(fakeHost().saved, next);
  ASSERT_EQ(plug->interfaceGetSettings(&type, rec.data()), 0);
  EXPECT_EQ(std::vector<uint8_t>(rec.begin(), rec.begin() + QXM_TCP_SETTINGS_BYTES), next);
  EXPECT_EQ(plug->interfaceSettings(nullptr), QXM_ERR_BAD_PARAMETER);
  SlaveIDRecord ids;
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &ids), 1);
  EXPECT_EQ(requests().size(), 3u); // the new search range 3..5
}

TEST_F(Plimo, ACallDuringAnotherIsRefusedAsBlocked) {
  start({"--device", "3=generic"});
  int nested = 0;
  fakeHost().onSave = [&] {
    uint16_t v;
    nested = plug->interfaceReadData(3, QXM_COM_HOLDING, 0, 1, reinterpret_cast<char *>(&v));
  };
  auto rec = tcpRecord(sim->port());
  ASSERT_EQ(plug->interfaceSettings(rec.data()), 0);
  EXPECT_EQ(nested, QXM_ERR_BUS_BLOCKED);
  uint16_t v;
  EXPECT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0);
}

TEST_F(Plimo, AddressChangeFollowsTheDeviceAndRekeysTheListing) {
  start({"--device", "5=generic,type=3"}, 1000, 1, 8);
  SlaveIDRecord rec;
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 1);
  uint16_t newAddr = 7;
  // The device takes its new address after answering the write.
  ASSERT_EQ(write(5, QXM_COM_HOLDING, 50, 1, &newAddr), 0);
  ASSERT_EQ(plug->interfaceChangeAddr(7, 5), 0);
  ASSERT_EQ(plug->interfaceSlaveIDs(0, &rec), 1);
  EXPECT_EQ(rec.BusAddr[0], 7);
  EXPECT_EQ(rec.DeviceType[0], 3);
  uint16_t v = 0;
  EXPECT_EQ(read(7, QXM_COM_HOLDING, 50, 1, &v), 0);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(read(5, QXM_COM_HOLDING, 50, 1, &v), QXM_ERR_MB_GATEWAY_TARGET);
  EXPECT_EQ(plug->interfaceChangeAddr(0, 7), QXM_ERR_BAD_PARAMETER);
  EXPECT_EQ(plug->interfaceAddDevice(65285, qxm_addr_make(3, 0, 2), 0, const_cast<char *>("")), 0);
  EXPECT_EQ(plug->interfaceSlavesFound(0), 2);
}

TEST_F(Plimo, TheHostIsTakenAsANameOrANumberAfterEachNewSetting) {
  start({"--device", "3=generic"});
  uint16_t v = 0;
  ASSERT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0);
  // A name goes through the resolver, a numeric address straight to the socket, whichever the
  // host was under the settings before; a name that does not resolve fails the request.
  for (const char *host : {"localhost", "127.0.0.1", "localhost", "no-such-host.invalid", "127.0.0.1"}) {
    auto rec = tcpRecord(sim->port(), 1000, 1, 16, host);
    ASSERT_EQ(plug->interfaceSettings(rec.data()), 0) << host;
    v = 0;
    if (std::string(host) == "no-such-host.invalid") {
      EXPECT_LT(read(3, QXM_COM_HOLDING, 10, 1, &v), 0) << host;
    } else {
      EXPECT_EQ(read(3, QXM_COM_HOLDING, 10, 1, &v), 0) << host;
      EXPECT_EQ(v, 3) << host; // the generic profile's register 10 holds its unit id
    }
  }
  // A name that fills its 30-character field (no terminator) is kept whole: the record and the
  // server's host name come back with all of it.
  const std::string full = "meter-hall3-feeder07.plant.lan";
  auto rec = tcpRecord(sim->port(), 1000, 1, 16, full);
  ASSERT_EQ(plug->interfaceSettings(rec.data()), 0);
  std::vector<uint8_t> back(QXM_TCP_SETTINGS_BYTES);
  int type = -1;
  ASSERT_EQ(plug->interfaceGetSettings(&type, back.data()), 0);
  EXPECT_EQ(back, rec);
  char text[64] = {};
  plug->interfaceGetServerHostName(3, QXM_SERVER_TEXT_HOST_NAME, text);
  EXPECT_EQ(std::string(text), full);
}
