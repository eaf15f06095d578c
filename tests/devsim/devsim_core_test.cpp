// The simulator's core: profiles, request handling, faults and side effects, driven on
// the Modbus PDU without a transport.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "profile.h"
#include "rtu.h"
#include "sim.h"

using namespace devsim;

namespace {

std::vector<uint8_t> readReq(int fc, int addr, int count) {
  return {static_cast<uint8_t>(fc), static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr),
          static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
}

std::vector<uint8_t> writeRegsReq(int addr, const std::vector<uint16_t> &v) {
  std::vector<uint8_t> r{16, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr),
                         0,  static_cast<uint8_t>(v.size()),  static_cast<uint8_t>(2 * v.size())};
  for (auto x : v)
    r.push_back(static_cast<uint8_t>(x >> 8)), r.push_back(static_cast<uint8_t>(x));
  return r;
}

std::vector<uint8_t> writeCoilReq(int addr, bool on) {
  return {5, static_cast<uint8_t>(addr >> 8), static_cast<uint8_t>(addr), static_cast<uint8_t>(on ? 0xFF : 0), 0};
}

Profile parse(const std::string &text) {
  Profile p;
  std::string err;
  EXPECT_TRUE(parseProfile(text, p, err)) << err;
  return p;
}

Outcome send(Simulator &s, int unit, const std::vector<uint8_t> &pdu) { return s.handle(unit, pdu.data(), pdu.size()); }

std::vector<uint16_t> regsOf(const Outcome &o) {
  std::vector<uint16_t> v;
  for (size_t i = 2; i + 1 < o.pdu.size(); i += 2)
    v.push_back(static_cast<uint16_t>(o.pdu[i] << 8 | o.pdu[i + 1]));
  return v;
}

const char *kProfile = R"(
type 0x0104
text "Unit under test"
hold 0 str 3 "OSTRA"
hold 10 version 1.20.1628
hold 20 f32 1.5
hold 22 u32 0x12345678
hold 30 u16 unit 7
coil 3 1 1
input 2 1 0 1
block hold 0 40
block hold 100 10
block coil 0 16
on coil 5 reset hold 100 4
on hold 50 address
on hold 60 busy 61 1000 80
on hold 70 restore
live 200 f32 sine 230 10 2
live 210 u16 counter
)";

} // namespace

TEST(DevsimProfile, ImageConversionsFollowTheDeviceConventions) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(3, p);
  std::vector<uint16_t> r;
  std::string err;
  ASSERT_TRUE(s.getRegisters(3, Area::Hold, 0, 32, r, err)) << err;
  // Two characters per register, the first in the low-order byte.
  EXPECT_EQ(r[0], 'S' << 8 | 'O');
  EXPECT_EQ(r[1], 'R' << 8 | 'T');
  EXPECT_EQ(r[2], 'A');
  // Version {build, major << 8 | minor}.
  EXPECT_EQ(r[10], 1628);
  EXPECT_EQ(r[11], 0x0114);
  // 32-bit values: the lower-numbered register holds the low half.
  float f = 1.5f;
  uint32_t bits;
  std::memcpy(&bits, &f, 4);
  EXPECT_EQ(r[20], bits & 0xFFFF);
  EXPECT_EQ(r[21], bits >> 16);
  EXPECT_EQ(r[22], 0x5678);
  EXPECT_EQ(r[23], 0x1234);
  EXPECT_EQ(r[30], 3); // "unit" takes the unit id
  EXPECT_EQ(r[31], 7);
}

TEST(DevsimProfile, MalformedLinesAreRejectedWithTheirLineNumber) {
  struct Case {
    const char *text;
    const char *expect;
  } cases[] = {
      {"hold 0 u16 1\n", "no 'type' line"},
      {"type 4\nhold 65535 u16 1 2\n", "line 2: values run past"},
      {"type 4\nhold 0 u16 70000\n", "line 2: bad 16-bit"},
      {"type 4\nhold 0 str 2\n", "line 2: str needs"},
      {"type 4\nhold 0 version 1.2\n", "line 2: version"},
      {"type 4\ncoil 0 1 2\n", "line 2: bit values"},
      {"type 4\nblock hold 65000 1000\n", "line 2: bad block"},
      {"type 4\nlive 10 f32 sine 1 2 0\n", "line 2: live function"},
      {"type 4\non hold 1 explode\n", "line 2: effect"},
      {"type 4\nfrobnicate\n", "line 2: unknown line"},
      {"type 70000\n", "line 1: type"},
      {"type 4\nhold 0 f32 nan\n", "line 2: bad float"},
  };
  for (const auto &c : cases) {
    Profile p;
    std::string err;
    EXPECT_FALSE(parseProfile(c.text, p, err)) << c.text;
    EXPECT_NE(err.find(c.expect), std::string::npos) << c.text << " -> " << err;
  }
}

TEST(DevsimProfile, ShippedProfilesLoad) {
  Profile p;
  std::string err;
  ASSERT_TRUE(loadProfileFile(std::string(QXM_DEVSIM_PROFILES) + "/generic.prof", p, err)) << err;
  EXPECT_EQ(p.name, "generic");
  EXPECT_FALSE(p.blocks.empty());
}

// The Pavib profile's measured block: a simulated output value marks its output, the meter
// goes on from a reset.
TEST(DevsimProfile, PavibMarksSimulatedOutputsAndResetsItsMeter) {
  Profile p;
  std::string err;
  ASSERT_TRUE(loadProfileFile(std::string(QXM_DEVSIM_PROFILES) + "/pavi.prof", p, err)) << err;
  Simulator s;
  s.addDevice(4, p);
  EXPECT_EQ(regsOf(send(s, 4, readReq(3, 256, 34))).size(), 34u);
  send(s, 4, writeRegsReq(280, {0, 0x41B0}));
  EXPECT_EQ(regsOf(send(s, 4, readReq(3, 257, 1)))[0], 0x0002);
  send(s, 4, writeRegsReq(282, {0, 0x4130}));
  EXPECT_EQ(regsOf(send(s, 4, readReq(3, 257, 1)))[0], 0x000A);
  EXPECT_EQ(regsOf(send(s, 4, readReq(3, 280, 4))), (std::vector<uint16_t>{0, 0x41B0, 0, 0x4130}));
  send(s, 4, writeRegsReq(399, {0, 0}));
  EXPECT_LT(regsOf(send(s, 4, readReq(3, 399, 3)))[0], 50);
}

TEST(DevsimRequests, IdentityAnswersTypeCodeAndText) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(3, p);
  Outcome o = send(s, 3, {17});
  std::vector<uint8_t> expect{17, 19, 0x04, 0xFF, 0x04, 0x01};
  std::string text = "Unit under test";
  expect.insert(expect.end(), text.begin(), text.end());
  EXPECT_EQ(o.pdu, expect);
  // The type override of a device line wins over the profile's.
  s.addDevice(4, p, 65288);
  o = send(s, 4, {17});
  EXPECT_EQ(o.pdu[2], 0x08);
  EXPECT_EQ(o.pdu[4], 0x08);
  EXPECT_EQ(o.pdu[5], 0xFF);
}

TEST(DevsimRequests, StrictAnswersOnlyTheProfileBlocksLenientEverything) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p, -1, 1);
  s.addDevice(2, p, -1, 0);
  struct Case {
    int fc, addr, count;
    bool strictOk;
  } cases[] = {
      {3, 0, 40, true}, {3, 39, 2, false}, {3, 100, 10, true}, {3, 99, 1, false},
      {1, 0, 16, true}, {1, 10, 7, false}, {2, 2, 3, false},   {3, 30, 1, true},
  };
  for (const auto &c : cases) {
    Outcome strict = send(s, 1, readReq(c.fc, c.addr, c.count));
    Outcome lenient = send(s, 2, readReq(c.fc, c.addr, c.count));
    EXPECT_EQ(strict.pdu[0] & 0x80, c.strictOk ? 0 : 0x80) << c.fc << "/" << c.addr;
    if (!c.strictOk) {
      EXPECT_EQ(strict.pdu[1], 2);
    }
    EXPECT_EQ(lenient.pdu[0] & 0x80, 0) << c.fc << "/" << c.addr;
  }
}

TEST(DevsimRequests, OversizedAndMalformedRequestsGetException3) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  EXPECT_EQ(send(s, 1, readReq(3, 0, 126)).pdu, exceptionPdu(3, 3));
  EXPECT_EQ(send(s, 1, readReq(1, 0, 2001)).pdu, exceptionPdu(1, 3));
  EXPECT_EQ(send(s, 1, readReq(3, 0, 0)).pdu, exceptionPdu(3, 3));
  EXPECT_EQ(send(s, 1, readReq(3, 65535, 2)).pdu, exceptionPdu(3, 2));
  EXPECT_EQ(send(s, 1, writeRegsReq(0, std::vector<uint16_t>(124, 1))).pdu, exceptionPdu(16, 3));
  EXPECT_EQ(send(s, 1, {16, 0, 0}).pdu, exceptionPdu(16, 3));
  EXPECT_EQ(send(s, 1, {43, 14, 1, 0}).pdu, exceptionPdu(43, 1));
}

TEST(DevsimRequests, ReadsAndWritesRoundTripIncludingPackedBits) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  EXPECT_EQ(send(s, 1, writeRegsReq(300, {1, 2, 0xBEEF})).pdu, (std::vector<uint8_t>{16, 1, 44, 0, 3}));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 300, 3))), (std::vector<uint16_t>{1, 2, 0xBEEF}));
  // Coils 3 and 4 set in the profile: bits 3, 4 of the first byte; 11 coils need two bytes.
  EXPECT_EQ(send(s, 1, readReq(1, 0, 11)).pdu, (std::vector<uint8_t>{1, 2, 0x18, 0x00}));
  std::vector<uint8_t> wc{15, 0, 8, 0, 10, 2, 0xA5, 0x03};
  send(s, 1, wc);
  EXPECT_EQ(send(s, 1, readReq(1, 8, 10)).pdu, (std::vector<uint8_t>{1, 2, 0xA5, 0x03}));
  EXPECT_EQ(send(s, 1, readReq(2, 2, 3)).pdu, (std::vector<uint8_t>{2, 1, 0x05}));
  send(s, 1, writeCoilReq(40, true));
  EXPECT_EQ(send(s, 1, readReq(1, 40, 1)).pdu, (std::vector<uint8_t>{1, 1, 1}));
}

TEST(DevsimRequests, AbsentUnitsAnswerLikeAGatewayOrStaySilent) {
  Profile p = parse(kProfile);
  Simulator gw(Simulator::Absent::Gateway), quiet(Simulator::Absent::Silent);
  gw.addDevice(1, p);
  quiet.addDevice(1, p);
  EXPECT_EQ(send(gw, 9, {17}).pdu, exceptionPdu(17, 11));
  EXPECT_EQ(send(quiet, 9, {17}).kind, Outcome::Silent);
}

TEST(DevsimFaults, EachKindActsOnItsRangeAndCountsDown) {
  Profile p = parse(kProfile);
  struct Case {
    const char *spec;
    std::vector<uint8_t> req;
    Outcome::Kind kind;
    int exception; // 0: normal answer
    int delay;
    bool shortAnswer;
    int replyUnit;
  } cases[] = {
      {"1,hold,10-19,silent", readReq(3, 15, 10), Outcome::Silent, 0, 0, false, 1},
      {"1,hold,10-19,exception=4", readReq(3, 0, 11), Outcome::Reply, 4, 0, false, 1},
      {"*,coil,0,exception=6", readReq(1, 0, 1), Outcome::Reply, 6, 0, false, 1},
      {"1,hold,10,delay=300", readReq(3, 10, 1), Outcome::Reply, 0, 300, false, 1},
      {"1,hold,10,short", readReq(3, 10, 2), Outcome::Reply, 0, 0, true, 1},
      {"1,any,0-65535,close", readReq(3, 10, 2), Outcome::Close, 0, 0, false, 1},
      {"1,id,0,wrongunit", {17}, Outcome::Reply, 0, 0, false, 2},
  };
  for (const auto &c : cases) {
    Simulator s;
    s.addDevice(1, p);
    Fault f;
    std::string err;
    ASSERT_TRUE(parseFault(c.spec, f, err)) << c.spec << ": " << err;
    f.times = 1;
    s.addFault(f);
    Outcome o = send(s, 1, c.req);
    EXPECT_EQ(o.kind, c.kind) << c.spec;
    if (c.exception) {
      EXPECT_EQ(o.pdu, exceptionPdu(c.req[0], c.exception)) << c.spec;
    }
    EXPECT_EQ(o.delayMs, c.delay) << c.spec;
    EXPECT_EQ(o.replyUnit, c.replyUnit) << c.spec;
    if (c.shortAnswer) {
      EXPECT_EQ(o.pdu.size(), 2u + 2u); // one register of the two
      EXPECT_EQ(o.pdu[1], 2);
    }
    // Fired once: the same request is answered normally afterwards.
    Outcome again = send(s, 1, c.req);
    EXPECT_EQ(again.kind, Outcome::Reply) << c.spec;
    EXPECT_EQ(again.pdu[0] & 0x80, 0) << c.spec;
  }
  // Outside its range a fault does nothing.
  Simulator s;
  s.addDevice(1, p);
  Fault f;
  std::string err;
  ASSERT_TRUE(parseFault("1,hold,100-199,silent", f, err));
  s.addFault(f);
  EXPECT_EQ(send(s, 1, readReq(3, 90, 10)).kind, Outcome::Reply);
  EXPECT_EQ(send(s, 1, readReq(3, 90, 11)).kind, Outcome::Silent);
  EXPECT_EQ(send(s, 1, readReq(1, 150, 1)).kind, Outcome::Reply);
}

TEST(DevsimFaults, WrongUnitWithAUnitHasThatUnitAnswerInPlaceOfTheOneAsked) {
  // A gateway that answers every unit as the one device behind it, with that device's id.
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  s.addDevice(2, p);
  Fault f;
  std::string err;
  ASSERT_TRUE(parseFault("*,any,0-65535,wrongunit=1", f, err)) << err;
  s.addFault(f);
  for (int asked : {1, 2, 9}) {
    Outcome o = send(s, asked, readReq(3, 30, 1));
    EXPECT_EQ(o.replyUnit, 1) << asked;
    EXPECT_EQ(regsOf(o), std::vector<uint16_t>{1}) << asked; // unit 1's own register
  }
  // A write lands in the device that answered; unit 2 keeps its image.
  EXPECT_EQ(send(s, 2, writeRegsReq(11, {77})).replyUnit, 1);
  s.clearFaults();
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 11, 1))), std::vector<uint16_t>{77});
  EXPECT_NE(regsOf(send(s, 2, readReq(3, 11, 1))), std::vector<uint16_t>{77});
  // Plain wrongunit keeps the asked device and names the next unit.
  ASSERT_TRUE(parseFault("2,hold,30,wrongunit", f, err)) << err;
  s.addFault(f);
  Outcome o = send(s, 2, readReq(3, 30, 1));
  EXPECT_EQ(o.replyUnit, 3);
  EXPECT_EQ(regsOf(o), std::vector<uint16_t>{2});
}

TEST(DevsimFaults, BadSpecsAreRefused) {
  for (const char *bad : {"1,hold,10", "300,hold,1,silent", "1,disk,1,silent", "1,hold,9-3,silent",
                          "1,hold,1,exception", "1,hold,1,exception=0", "1,hold,1,silent=3", "1,hold,1,melt",
                          "1,hold,1,silent,times=0", "1,hold,1,wrongunit=256", "1,hold,1,wrongunit=x"}) {
    Fault f;
    std::string err;
    EXPECT_FALSE(parseFault(bad, f, err)) << bad;
    EXPECT_FALSE(err.empty());
  }
  DeviceSpec d;
  std::string err;
  EXPECT_TRUE(parseDeviceSpec("5=generic,type=261,strict", d, err));
  EXPECT_EQ(d.unit, 5);
  EXPECT_EQ(d.typeCode, 261);
  EXPECT_EQ(d.strict, 1);
  for (const char *bad : {"0=generic", "248=generic", "5=", "5=generic,loud", "generic"})
    EXPECT_FALSE(parseDeviceSpec(bad, d, err)) << bad;
}

TEST(DevsimEffects, ResetCoilClearsItsRangeAndItself) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  send(s, 1, writeRegsReq(100, {9, 9, 9, 9, 9}));
  send(s, 1, writeCoilReq(5, true));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 100, 5))), (std::vector<uint16_t>{0, 0, 0, 0, 9}));
  EXPECT_EQ(send(s, 1, readReq(1, 5, 1)).pdu, (std::vector<uint8_t>{1, 1, 0}));
}

TEST(DevsimEffects, AddressChangeTakesEffectAfterTheAnswer) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(3, p);
  s.addDevice(4, p);
  Outcome o = send(s, 3, writeRegsReq(50, {12}));
  EXPECT_EQ(o.replyUnit, 3);
  EXPECT_EQ(o.pdu[0], 16);
  EXPECT_EQ(send(s, 3, {17}).pdu, exceptionPdu(17, 11));
  EXPECT_EQ(send(s, 12, {17}).pdu[2], 4);
  // An address in use is refused: the device stays where it is.
  send(s, 12, writeRegsReq(50, {4}));
  EXPECT_EQ(s.units(), (std::vector<int>{4, 12}));
}

TEST(DevsimEffects, BusyWordFallsBackAndRestorePutsTheImageBack) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  send(s, 1, writeRegsReq(60, {208}));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 61, 1)))[0], 1000);
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 61, 1)))[0], 0);
  send(s, 1, writeRegsReq(10, {1, 2}));
  send(s, 1, writeRegsReq(70, {1}));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 10, 2))), (std::vector<uint16_t>{1628, 0x0114}));
}

TEST(DevsimEffects, LiveValuesChangeBetweenReads) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  auto a = regsOf(send(s, 1, readReq(3, 200, 2)));
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  auto b = regsOf(send(s, 1, readReq(3, 200, 2)));
  EXPECT_NE(a, b);
  float f;
  uint32_t bits = static_cast<uint32_t>(b[1]) << 16 | b[0];
  std::memcpy(&f, &bits, 4);
  EXPECT_NEAR(f, 230, 10.01);
  auto c1 = regsOf(send(s, 1, readReq(3, 210, 1)))[0];
  auto c2 = regsOf(send(s, 1, readReq(3, 210, 1)))[0];
  EXPECT_EQ(c2, c1 + 1);
}

// A pinned live value keeps what was set there (a jump to NaN); unpinned it moves again.
TEST(DevsimEffects, APinnedLiveValueKeepsWhatWasSet) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  EXPECT_EQ(s.command("pin 1 200", {}), "ok");
  EXPECT_EQ(s.command("set 1 hold 200 0 32704", {}), "ok");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(regsOf(send(s, 1, readReq(3, 200, 2))), (std::vector<uint16_t>{0, 32704}));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  EXPECT_EQ(s.command("unpin 1", {}), "ok");
  EXPECT_NE(regsOf(send(s, 1, readReq(3, 200, 2))), (std::vector<uint16_t>{0, 32704}));
  EXPECT_EQ(s.command("pin 9 200", {}), "error: no such unit");
}

// A garbage answer is framed but names a function nobody asked for, with a byte count past
// its end; it fires as often as asked.
TEST(DevsimFaults, GarbageAnswersNonsense) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  EXPECT_EQ(s.command("fault 1,hold,0-39,garbage,times=1", {}), "ok");
  const Outcome o = send(s, 1, readReq(3, 0, 2));
  EXPECT_EQ(o.kind, Outcome::Reply);
  ASSERT_GE(o.pdu.size(), 2u);
  EXPECT_EQ(o.pdu[0], 0x2B);
  EXPECT_GT(o.pdu[1], o.pdu.size() - 2);
  EXPECT_EQ(send(s, 1, readReq(3, 0, 2)).pdu[0], 3);
}

// Line faults act on the whole frame as it goes out: noise of no frame's shape just before it
// (the frame itself intact behind it), or one byte lost from its middle; the log names them,
// and the next answer is clean.
TEST(DevsimFaults, NoiseAndALostByteMeetTheFrameOnItsWay) {
  Profile p = parse(kProfile);
  for (const char *kind : {"noise", "drop"}) {
    SCOPED_TRACE(kind);
    Simulator s;
    s.addDevice(1, p);
    EXPECT_EQ(s.command(std::string("fault 1,hold,0-39,") + kind + ",times=1", {}), "ok");
    const Outcome o = send(s, 1, readReq(3, 0, 2));
    ASSERT_EQ(o.kind, Outcome::Reply);
    EXPECT_EQ(o.noise, std::string(kind) == "noise");
    EXPECT_EQ(o.drop, std::string(kind) == "drop");
    std::vector<uint8_t> clean{1};
    clean.insert(clean.end(), o.pdu.begin(), o.pdu.end());
    const uint16_t crc = crc16(clean.data(), clean.size());
    clean.push_back(static_cast<uint8_t>(crc & 0xFF));
    clean.push_back(static_cast<uint8_t>(crc >> 8));
    std::vector<uint8_t> sent = clean;
    lineFaults(o, sent);
    if (o.noise) {
      ASSERT_GT(sent.size(), clean.size());
      EXPECT_TRUE(std::equal(clean.begin(), clean.end(), sent.end() - static_cast<long>(clean.size())));
      EXPECT_NE(sent[0], 1); // no answer of the unit asked starts where the noise does
    } else {
      ASSERT_EQ(sent.size(), clean.size() - 1);
      EXPECT_NE(crc16(sent.data(), sent.size() - 2), sent[sent.size() - 2] | sent[sent.size() - 1] << 8);
    }
    const Outcome again = send(s, 1, readReq(3, 0, 2));
    EXPECT_FALSE(again.noise || again.drop);
  }
}

TEST(DevsimEffects, SetBitsMarksARegister) {
  Profile p = parse(R"(
type 6
mode lenient
hold 80 u16 0 0x0100
on hold 80 setbits 81 0x0006
)");
  Simulator s;
  s.addDevice(1, p);
  send(s, 1, writeRegsReq(80, {5}));
  EXPECT_EQ(regsOf(send(s, 1, readReq(3, 80, 2))), (std::vector<uint16_t>{5, 0x0106}));
  std::string why;
  Profile bad;
  EXPECT_FALSE(parseProfile("type 6\non hold 80 setbits 81\n", bad, why));
  EXPECT_FALSE(parseProfile("type 6\non coil 80 setbits 81 1\n", bad, why));
}

// Command coils written as one byte: a 0 leaves a latched coil as it was, a stop coil clears it.
TEST(DevsimEffects, LatchedCoilsKeepTheirStateOnAZero) {
  Profile p = parse(R"(
type 6
mode lenient
on coil 49 latch
on coil 50 latch
on coil 51 latch
on coil 58 reset coil 50 1
)");
  Simulator s;
  s.addDevice(1, p);
  send(s, 1, {15, 0, 49, 0, 8, 1, 0x05}); // partitions 0 and 2
  send(s, 1, {15, 0, 49, 0, 8, 1, 0x02}); // partition 1: 0 and 2 stay on
  EXPECT_EQ(send(s, 1, readReq(1, 49, 8)).pdu, (std::vector<uint8_t>{1, 1, 0x07}));
  send(s, 1, {15, 0, 57, 0, 8, 1, 0x02}); // stop partition 1
  EXPECT_EQ(send(s, 1, readReq(1, 49, 8)).pdu, (std::vector<uint8_t>{1, 1, 0x05}));
  EXPECT_EQ(send(s, 1, readReq(1, 57, 8)).pdu, (std::vector<uint8_t>{1, 1, 0x00}));
  send(s, 1, writeCoilReq(49, false));
  EXPECT_EQ(send(s, 1, readReq(1, 49, 1)).pdu, (std::vector<uint8_t>{1, 1, 1}));
  std::string why;
  Profile bad;
  EXPECT_FALSE(parseProfile("type 6\non hold 80 latch\n", bad, why));
}

TEST(DevsimLog, OneLinePerRequestWithItsOutcome) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  s.setLog(f);
  Fault flt;
  std::string err;
  ASSERT_TRUE(parseFault("1,hold,500,exception=2", flt, err));
  s.addFault(flt);
  send(s, 1, readReq(3, 0, 125));
  send(s, 1, readReq(3, 500, 1));
  send(s, 7, readReq(1, 3, 8));
  std::rewind(f);
  char buf[512] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "1 3 0 125 ok\n1 3 500 1 exception 2\n7 1 3 8 absent\n");
  EXPECT_EQ(s.requests(), 3u);
}

TEST(DevsimControl, CommandsChangeFaultsAndMemory) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  std::vector<std::string> dirs{QXM_DEVSIM_PROFILES};
  EXPECT_EQ(s.command("set 1 hold 400 5 6 7", dirs), "ok");
  EXPECT_EQ(s.command("get 1 hold 400 3", dirs), "ok 5 6 7");
  EXPECT_EQ(s.command("fault 1,hold,400,silent", dirs), "ok");
  EXPECT_EQ(send(s, 1, readReq(3, 400, 1)).kind, Outcome::Silent);
  EXPECT_EQ(s.command("clear", dirs), "ok");
  EXPECT_EQ(send(s, 1, readReq(3, 400, 1)).kind, Outcome::Reply);
  EXPECT_EQ(s.command("add 9=generic,type=3", dirs), "ok");
  EXPECT_EQ(send(s, 9, {17}).pdu[2], 3);
  EXPECT_EQ(s.command("move 9 4", dirs), "ok"); // with its memory, at the new address only
  EXPECT_EQ(send(s, 4, {17}).pdu[2], 3);
  EXPECT_EQ(send(s, 9, {17}).pdu, exceptionPdu(17, 11));
  EXPECT_EQ(s.command("move 4 1", dirs), "error: unit 1 is taken");
  EXPECT_EQ(s.command("move 9 5", dirs), "error: no such unit");
  EXPECT_EQ(s.command("move 4 9", dirs), "ok");
  EXPECT_EQ(s.command("remove 9", dirs), "ok");
  EXPECT_EQ(s.command("add 9=nosuchprofile", dirs).rfind("error:", 0), 0u);
  EXPECT_EQ(s.command("launch", dirs).rfind("error:", 0), 0u);
}

TEST(DevsimRtu, CrcAndFrameLengths) {
  // Read 2 holding registers of unit 1 from 0: 01 03 00 00 00 02, CRC C4 0B.
  uint8_t f[] = {1, 3, 0, 0, 0, 2};
  EXPECT_EQ(crc16(f, sizeof f), 0x0BC4);
  uint8_t w[] = {1, 16, 0, 0, 0, 2, 4};
  EXPECT_EQ(rtuRequestLength(w, 1), 0);
  EXPECT_EQ(rtuRequestLength(w, 6), 0);
  EXPECT_EQ(rtuRequestLength(w, 7), 13);
  EXPECT_EQ(rtuRequestLength(f, 2), 8);
  uint8_t id[] = {1, 17};
  EXPECT_EQ(rtuRequestLength(id, 2), 4);
  uint8_t odd[] = {1, 43};
  EXPECT_EQ(rtuRequestLength(odd, 2), -1);
}

// With its timing left to the reader, the serial line sends each answer at once, late or not,
// and writes one timing line a request frame before the answer's bytes: its size and its delay,
// "0 0" for none (a broken checksum, a broadcast, a silent fault). A request the relay tore in
// two is waited for and answered, not dropped as the line's own gap would.
TEST(DevsimRtu, TheLineLeavesItsTimingToTheReader) {
  Simulator s;
  Profile p = parse("type 0x0104\nblock hold 0 8\n");
  s.addDevice(1, p);
  std::string err;
  Fault late;
  ASSERT_TRUE(parseFault("1,hold,0-3,delay=4000,times=1", late, err)) << err;
  s.addFault(late);
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  RtuLine cfg;
  cfg.baud = 115200;
  char timingPath[] = "/tmp/devsim-timing-XXXXXX";
  cfg.timingFd = ::mkstemp(timingPath);
  ASSERT_GE(cfg.timingFd, 0);
  const int line = openRtuLine(::ptsname(master), cfg, err);
  ASSERT_GE(line, 0) << err;
  std::atomic<bool> stop{false};
  std::thread serve([&] { serveRtuLine(s, line, cfg, stop); });
  const auto frame = [](std::vector<uint8_t> f) {
    const uint16_t c = crc16(f.data(), f.size());
    f.push_back(static_cast<uint8_t>(c & 0xFF));
    f.push_back(static_cast<uint8_t>(c >> 8));
    return f;
  };
  // What comes back on the line for one request, sent in the given parts.
  const auto ask = [&](const std::vector<std::vector<uint8_t>> &parts, std::size_t expect) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(60)); // far past the line's gap
      EXPECT_EQ(::write(master, parts[i].data(), parts[i].size()), static_cast<ssize_t>(parts[i].size()));
    }
    std::vector<uint8_t> got;
    while (got.size() < expect) {
      pollfd pf{master, POLLIN, 0};
      if (::poll(&pf, 1, 3000) <= 0)
        break;
      uint8_t b[64];
      const ssize_t n = ::read(master, b, sizeof b);
      if (n <= 0)
        break;
      got.insert(got.end(), b, b + n);
    }
    return got;
  };
  const std::vector<uint8_t> read4 = frame({1, 3, 0, 0, 0, 4});
  EXPECT_EQ(ask({read4}, 13).size(), 13u) << "the late answer goes out at once";
  std::vector<uint8_t> broken = read4;
  broken.back() ^= 0xFF;
  EXPECT_EQ(ask({broken}, 0).size(), 0u);
  EXPECT_EQ(ask({frame({0, 6, 0, 1, 0, 7})}, 0).size(), 0u); // a broadcast
  const std::vector<uint8_t> read2 = frame({1, 3, 0, 4, 0, 2});
  EXPECT_EQ(ask({{read2.begin(), read2.begin() + 3}, {read2.begin() + 3, read2.end()}}, 9).size(), 9u);
  stop = true;
  serve.join();
  ::close(line);
  ::close(master);
  std::string timing;
  char buf[256];
  for (ssize_t n; (n = ::pread(cfg.timingFd, buf, sizeof buf, static_cast<off_t>(timing.size()))) > 0;)
    timing.append(buf, static_cast<std::size_t>(n));
  ::close(cfg.timingFd);
  ::unlink(timingPath);
  EXPECT_EQ(timing, "13 4000\n0 0\n0 0\n9 0\n");
}

// One coil resetting several ranges clears all of them, then itself; a step value moves on
// from what a write left in its registers.
TEST(DevsimEffects, OneCoilResetsSeveralRangesAndStepValuesAccumulate) {
  Profile p = parse(R"(
type 0x0104
block hold 0 40
block coil 0 16
hold 0 u16 1 2 3 4
hold 10 u16 5 6
on coil 7 reset hold 0 2
on coil 7 reset hold 10 1
live 20 u32 step 1000
)");
  Simulator s;
  s.addDevice(3, p);
  send(s, 3, writeCoilReq(7, true));
  std::vector<uint16_t> r;
  std::string err;
  ASSERT_TRUE(s.getRegisters(3, Area::Hold, 0, 12, r, err)) << err;
  EXPECT_EQ(r, (std::vector<uint16_t>{0, 0, 3, 4, 0, 0, 0, 0, 0, 0, 0, 6}));
  ASSERT_TRUE(s.getRegisters(3, Area::Coil, 7, 1, r, err)) << err;
  EXPECT_EQ(r[0], 0);

  send(s, 3, writeRegsReq(20, {1000, 0}));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const Outcome a = send(s, 3, readReq(3, 20, 2));
  const std::vector<uint16_t> first = regsOf(a);
  ASSERT_EQ(first.size(), 2u);
  const uint32_t v1 = first[0] | static_cast<uint32_t>(first[1]) << 16;
  EXPECT_GE(v1, 1000u);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const std::vector<uint16_t> second = regsOf(send(s, 3, readReq(3, 20, 2)));
  const uint32_t v2 = second[0] | static_cast<uint32_t>(second[1]) << 16;
  EXPECT_GT(v2, v1);
}

// On the virtual clock the live values, the wall clock and a busy word move with the requests
// and with what `clock advance` adds, never with the machine: two simulators asked the same
// requests at different speeds answer the same, and so give the same digest.
TEST(DevsimClock, AVirtualClockMovesWithTheRequestsAlone) {
  const std::string text = std::string(kProfile) + "live 220 u32 clock\nblock hold 200 30\n";
  Profile p = parse(text);
  std::vector<std::vector<uint16_t>> answers[2];
  std::string digests[2];
  for (int run = 0; run < 2; ++run) {
    Simulator s;
    s.addDevice(1, p);
    ASSERT_EQ(s.command("clock virtual 1767225600", {}), "ok");
    for (int i = 0; i < 4; ++i) {
      answers[run].push_back(regsOf(send(s, 1, readReq(3, 200, 2))));
      answers[run].push_back(regsOf(send(s, 1, readReq(3, 220, 2))));
      if (run == 1)
        std::this_thread::sleep_for(std::chrono::milliseconds(40)); // a slower machine
      ASSERT_EQ(s.command("clock advance 0.25", {}), "ok");
    }
    // The busy word set by a write falls back after its 80 ms of virtual time only.
    send(s, 1, writeRegsReq(60, {1}));
    ASSERT_EQ(s.command("get 1 hold 61 1", {}), "ok 1000");
    std::this_thread::sleep_for(std::chrono::milliseconds(run == 1 ? 120 : 0));
    ASSERT_EQ(s.command("clock advance 0.05", {}), "ok");
    EXPECT_EQ(s.command("get 1 hold 61 1", {}), "ok 1000");
    ASSERT_EQ(s.command("clock advance 0.05", {}), "ok");
    EXPECT_EQ(s.command("get 1 hold 61 1", {}), "ok 0");
    digests[run] = s.command("digest", {});
  }
  EXPECT_EQ(answers[0], answers[1]);
  EXPECT_EQ(digests[0], digests[1]);
  EXPECT_NE(answers[0][0], answers[0][2]) << "the sine moves with the virtual time";
  // The wall clock starts at the epoch and counts the advances (4 x 0.25 s) and the requests.
  const uint32_t first = answers[0][1][0] | static_cast<uint32_t>(answers[0][1][1]) << 16;
  const uint32_t last = answers[0][7][0] | static_cast<uint32_t>(answers[0][7][1]) << 16;
  EXPECT_EQ(first, 1767225600u);
  EXPECT_EQ(last - first, 0u) << "0.75 s and eight requests are less than a second";
  Simulator s;
  EXPECT_EQ(s.command("clock advance -1", {}).rfind("error:", 0), 0u);
  EXPECT_EQ(s.command("clock virtual soon", {}).rfind("error:", 0), 0u);
}

// Back on the machine's clock the wall clock is the machine's again, and a busy word set on the
// virtual clock still falls back: it keeps the time it had left rather than staying busy.
TEST(DevsimClock, BackOnTheRealClockABusyWordStillFallsBack) {
  const Profile p = parse(std::string(kProfile) + "live 220 u32 clock\n");
  Simulator s;
  s.addDevice(1, p);
  ASSERT_EQ(s.command("clock virtual 1000000", {}), "ok");
  const std::vector<uint16_t> early = regsOf(send(s, 1, readReq(3, 220, 2)));
  EXPECT_EQ(early[0] | static_cast<uint32_t>(early[1]) << 16, 1000000u);
  send(s, 1, writeRegsReq(60, {1}));
  ASSERT_EQ(s.command("get 1 hold 61 1", {}), "ok 1000");
  ASSERT_EQ(s.command("clock real", {}), "ok");
  ASSERT_EQ(s.command("clock real", {}), "ok") << "already there: nothing to do";
  const auto machine = static_cast<uint32_t>(std::time(nullptr));
  const std::vector<uint16_t> now = regsOf(send(s, 1, readReq(3, 220, 2)));
  const uint32_t wall = now[0] | static_cast<uint32_t>(now[1]) << 16;
  EXPECT_GE(wall, machine);
  EXPECT_LE(wall, machine + 5);
  // The 80 ms the word had left are long gone after a second on the machine's clock.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(s.command("get 1 hold 61 1", {}), "ok 0");
}

// With a step set, every request takes that long on the virtual clock: readings move between
// two requests as they would a second apart on a plant.
TEST(DevsimClock, EachRequestTakesTheStepSet) {
  const Profile p = parse(std::string(kProfile) + "live 220 u32 clock\n");
  for (const auto &[step, apart] : {std::pair{"1", 1u}, {"0", 0u}, {"3", 3u}}) {
    Simulator s;
    s.addDevice(1, p);
    ASSERT_EQ(s.command("clock virtual 1000000", {}), "ok");
    ASSERT_EQ(s.command(std::string("clock step ") + step, {}), "ok");
    uint32_t wall[3];
    for (uint32_t &w : wall) {
      const std::vector<uint16_t> r = regsOf(send(s, 1, readReq(3, 220, 2)));
      w = r[0] | static_cast<uint32_t>(r[1]) << 16;
    }
    EXPECT_EQ(wall[1] - wall[0], apart) << "step " << step;
    EXPECT_EQ(wall[2] - wall[1], apart) << "step " << step;
    // Back on the machine's clock and virtual again: 5 ms a request, as at first.
    ASSERT_EQ(s.command("clock real", {}), "ok");
    ASSERT_EQ(s.command("clock virtual 1000000", {}), "ok");
    uint32_t again[2];
    for (uint32_t &w : again) {
      const std::vector<uint16_t> r = regsOf(send(s, 1, readReq(3, 220, 2)));
      w = r[0] | static_cast<uint32_t>(r[1]) << 16;
    }
    EXPECT_EQ(again[0], 1000000u) << "step " << step;
    EXPECT_EQ(again[1], 1000000u) << "step " << step;
  }
  Simulator s;
  EXPECT_EQ(s.command("clock step -1", {}).rfind("error:", 0), 0u);
  EXPECT_EQ(s.command("clock step soon", {}).rfind("error:", 0), 0u);
}

// "faults off" lets requests through untouched and keeps each fault's count for "faults on";
// a watched register's value as the request met it ends the request's log line.
TEST(DevsimControl, FaultsHeldBackAndAWatchedRegisterInTheLog) {
  Profile p = parse(kProfile);
  Simulator s;
  s.addDevice(1, p);
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  s.setLog(f);
  ASSERT_EQ(s.command("fault 1,hold,0-5,exception=4,times=1", {}), "ok");
  ASSERT_EQ(s.command("watch 1 38", {}), "ok");
  EXPECT_EQ(s.command("watch 9 38", {}), "error: no such unit");
  ASSERT_EQ(s.command("faults off", {}), "ok");
  EXPECT_EQ(send(s, 1, readReq(3, 0, 2)).pdu[0], 3);
  send(s, 1, writeRegsReq(38, {7}));
  ASSERT_EQ(s.command("faults on", {}), "ok");
  EXPECT_EQ(send(s, 1, readReq(3, 0, 2)).pdu, exceptionPdu(3, 4)); // its one time kept
  EXPECT_EQ(send(s, 1, readReq(3, 0, 2)).pdu[0], 3);
  std::rewind(f);
  char buf[512] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "1 3 0 2 ok [38=0]\n1 16 38 1 ok [38=0]\n1 3 0 2 exception 4 [38=7]\n"
                                 "1 3 0 2 ok [38=7]\n");
}
