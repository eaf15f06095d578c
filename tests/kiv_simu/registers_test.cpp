// Simulated register access: the simulation words, analog outputs, meters, tariff and digital
// outputs on the simulation's state, every other block in a register file.
#include "fixture.h"

#include <qxm/abi/errors.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace kivsimu;

namespace {

class SimuRegisters : public Simu {
protected:
  std::string fileBytes(int device, int addr) {
    std::ifstream in(file(device, addr), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

char *bytes(void *p) { return static_cast<char *>(p); }

TEST_F(SimuRegisters, SimulationWordsByDataAndCoilFunctions) {
  std::uint16_t written[3] = {4, 0x0024, 0x7777};
  EXPECT_EQ(sim.sWriteData(1, 1599, 3, bytes(written)), 0);
  EXPECT_EQ(sim.simuMode[0], 4);
  EXPECT_EQ(sim.simuMode[1], 0x0024);
  EXPECT_EQ(sim.simuMode[2], 0x7777);
  EXPECT_FALSE(fs::exists(file(1, 1599)));
  std::uint16_t read[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  EXPECT_EQ(sim.sReadData(1, 1599, 3, bytes(read)), 0);
  EXPECT_EQ(std::memcmp(read, written, 6), 0);
  EXPECT_EQ(read[3], 0xEEEE);

  // The two registers the pages move touch no byte beyond them, either way.
  std::uint16_t two[4] = {0xEEEE, 0xEEEE, 0xEEEE, 0xEEEE};
  EXPECT_EQ(sim.sReadData(1, 1599, 2, bytes(two)), 0);
  EXPECT_EQ(two[0], 4);
  EXPECT_EQ(two[1], 0x0024);
  EXPECT_EQ(two[2], 0xEEEE);
  std::uint16_t shorter[2] = {8, 0x0100};
  EXPECT_EQ(sim.sWriteData(1, 1599, 2, bytes(shorter)), 0);
  EXPECT_EQ(sim.simuMode[0], 8);
  EXPECT_EQ(sim.simuMode[2], 0x7777);

  // The coil functions move the three words.
  std::uint16_t coils[3] = {2, 0x0003, 0x8001};
  EXPECT_EQ(sim.sWriteCoil(1, 1599, 1, bytes(coils)), 0);
  std::uint16_t back[4] = {0, 0, 0, 0xEEEE};
  EXPECT_EQ(sim.sReadCoil(1, 1599, 1, bytes(back)), 0);
  EXPECT_EQ(std::memcmp(back, coils, 6), 0);
  EXPECT_EQ(back[3], 0xEEEE);
  std::uint16_t other[2] = {0x1111, 0x2222};
  EXPECT_EQ(sim.sReadCoil(1, 1600, 2, bytes(other)), 0);
  EXPECT_EQ(other[0], 0x1111);
}

TEST_F(SimuRegisters, RegisterFilesPerDeviceAndAddress) {
  std::uint16_t four[4] = {0x0102, 0x0304, 0x0506, 0x0708};
  EXPECT_EQ(sim.sWriteData(7, 2000, 4, bytes(four)), 0);
  EXPECT_EQ(fileBytes(7, 2000), std::string(reinterpret_cast<char *>(four), 8));
  std::uint16_t back[4] = {};
  EXPECT_EQ(sim.sReadData(7, 2000, 4, bytes(back)), 0);
  EXPECT_EQ(std::memcmp(back, four, 8), 0);
  EXPECT_EQ(sim.sReadData(8, 2000, 4, bytes(back)), QXM_ERR_FILE_WRITE);

  // More registers than the file holds: a failure, the buffer as it was.
  std::vector<char> six(12, 0x55);
  EXPECT_EQ(sim.sReadData(7, 2000, 6, six.data()), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(six, std::vector<char>(12, 0x55));

  // A shorter write cuts the file.
  std::uint16_t one[1] = {0xABCD};
  EXPECT_EQ(sim.sWriteData(7, 2000, 1, bytes(one)), 0);
  EXPECT_EQ(fs::file_size(file(7, 2000)), 2u);

  // Beside the analog outputs, ordinary blocks: files; the outputs stay.
  const auto analog = sim.simuVanalogData;
  EXPECT_EQ(sim.sWriteData(7, 1360, 1, bytes(one)), 0);
  EXPECT_EQ(sim.sWriteData(7, 1369, 1, bytes(one)), 0);
  EXPECT_TRUE(fs::exists(file(7, 1360)));
  EXPECT_TRUE(fs::exists(file(7, 1369)));
  EXPECT_EQ(sim.simuVanalogData, analog);
  EXPECT_EQ(sim.sWriteData(7, 1361, 1, bytes(one)), 0);
  EXPECT_FALSE(fs::exists(file(7, 1361)));

  // The tariff takes the first register, the file the whole block.
  std::uint16_t tariff[2] = {3, 9};
  EXPECT_EQ(sim.sWriteData(7, 1024, 2, bytes(tariff)), 0);
  EXPECT_EQ(sim.simuTarif, 3);
  EXPECT_EQ(fs::file_size(file(7, 1024)), 4u);

  // A negative count moves nothing.
  const auto before = snapshot(sim);
  EXPECT_EQ(sim.sWriteData(7, 3000, -1, bytes(four)), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(sim.sWriteData(7, 1459, -1, bytes(four)), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(sim.sReadData(7, 2000, -1, bytes(four)), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(snapshot(sim), before);
  EXPECT_FALSE(fs::exists(file(7, 3000)));

  // Without the Simulation folder (never created here) every file transfer fails.
  fs::remove_all(simFolder);
  EXPECT_EQ(sim.sWriteData(7, 2000, 4, bytes(four)), QXM_ERR_FILE_WRITE);
  EXPECT_EQ(sim.sReadData(7, 2000, 1, bytes(back)), QXM_ERR_FILE_WRITE);
  EXPECT_FALSE(fs::exists(simFolder));
}

TEST_F(SimuRegisters, MetersWrittenAt1459ComeBackScaledByTheNewExponent) {
  sim.simuStart(record);
  stepAt(1.0);
  std::uint32_t meters[12];
  for (int k = 0; k < 6; ++k) {
    meters[k] = 1000000u * (k + 1);
    meters[6 + k] = 2000u + k;
  }
  std::uint16_t regs[25] = {};
  std::memcpy(regs, meters, sizeof meters); // exponent word 0
  EXPECT_EQ(sim.sWriteData(1, 1459, 25, bytes(regs)), 0);
  EXPECT_EQ(sim.simuHiMeters[1], 2e6);
  EXPECT_EQ(fs::file_size(file(1, 1459)), 50u);

  stepAt(2.0); // 6e6 > 10^6: exponent 4
  EXPECT_EQ(ks::getU16(image(sim.simuVmetersData), ks::meters::kExponent), 4);
  EXPECT_EQ(meter(4 * 1), 200u); // P out, Q ind, Q out do not move while P and Q are positive
  EXPECT_EQ(meter(4 * 2), 300u);
  EXPECT_EQ(meter(4 * 5), 600u);
  EXPECT_EQ(meter(4 * 0), static_cast<std::uint32_t>(sim.simuHiMeters[0] / 1e4));
  EXPECT_GT(sim.simuHiMeters[0], 1e6);
  EXPECT_EQ(meter(24), 0u); // 2000 / 10^4

  // The I/O counters written at 1399 with their exponents.
  std::uint16_t io[60] = {};
  std::uint32_t counters[24];
  for (int k = 0; k < 24; ++k)
    counters[k] = 5u + k;
  std::memcpy(io, counters, sizeof counters);
  io[48 + 2] = 3; // counter 2 of both sets × 1000
  EXPECT_EQ(sim.sWriteData(1, 1399, 60, bytes(io)), 0);
  EXPECT_EQ(meter(ks::meters::kHiIo + 4 * 2), 7000u);
  EXPECT_EQ(meter(ks::meters::kLoIo + 4 * 2), 19000u);
  EXPECT_EQ(meter(ks::meters::kHiIo + 4 * 3), 8u);
}

TEST_F(SimuRegisters, OverlongMeterWritesStayWithinTheImage) {
  sim.simuStart(record);
  const auto analog = sim.simuVanalogData;
  const auto digital = sim.simuVdigitalData;
  std::vector<char> block(600, 0x11);
  EXPECT_EQ(sim.sWriteData(1, 1459, 300, block.data()), 0);
  for (int b = 0; b < 16; ++b)
    EXPECT_EQ(sim.simuVmetersData[b], 0) << b;
  for (int b = 16; b < 460; ++b)
    ASSERT_EQ(sim.simuVmetersData[b], 0x11) << b;
  EXPECT_EQ(sim.simuHiMeters[0], 0x11111111 * 1e9); // an exponent word of 0x1111 taken as 9
  EXPECT_EQ(fs::file_size(file(1, 1459)), 600u);

  std::fill(block.begin(), block.end(), 0x22);
  EXPECT_EQ(sim.sWriteData(1, 1399, 300, block.data()), 0);
  EXPECT_EQ(sim.simuVmetersData[16 + 51], 0x11);
  EXPECT_EQ(sim.simuVmetersData[16 + 52 + 120], 0x22); // beyond the I/O exponents too
  EXPECT_EQ(sim.simuVanalogData, analog);
  EXPECT_EQ(sim.simuVdigitalData, digital);
}

TEST_F(SimuRegisters, MeterResetCoilsClearOnlyTheirTargets) {
  struct Case {
    int coil;
    double *accumulator; // or null for an I/O counter
    int counter;         // its offset in the meters image
  } cases[] = {
      {3, &sim.simuHiMeters[3], 0},     {6, &sim.simuLoMeters[0], 0},          {11, &sim.simuLoMeters[5], 0},
      {12, nullptr, ks::meters::kHiIo}, {35, nullptr, ks::meters::kLoIo + 44},
  };
  sim.simuStart(record);
  unsigned char *mt = image(sim.simuVmetersData);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.coil);
    std::fill(std::begin(sim.simuHiMeters), std::end(sim.simuHiMeters), 5.0);
    std::fill(std::begin(sim.simuLoMeters), std::end(sim.simuLoMeters), 5.0);
    for (int k = 0; k < 24; ++k)
      ks::putU32(mt, ks::meters::kHiIo + 4 * k, 9);
    const auto before = snapshot(sim);
    unsigned char coils[5] = {};
    coils[c.coil / 8] = static_cast<unsigned char>(1 << (c.coil % 8));
    EXPECT_EQ(sim.sWriteCoil(1, 1459, 36, reinterpret_cast<char *>(coils)), 0);
    if (c.accumulator)
      EXPECT_EQ(*c.accumulator, 0.0);
    else
      EXPECT_EQ(meter(c.counter), 0u);
    const auto after = snapshot(sim);
    int changed = 0;
    for (std::size_t b = 0; b < after.size(); ++b)
      changed += after[b] != before[b];
    EXPECT_GE(changed, 1);
    EXPECT_LE(changed, 8); // one double or one counter
  }
}

TEST_F(SimuRegisters, DigitalOutputCoilsSetTheSimulatedOutputs) {
  sim.simuStart(record);
  sim.simuDout = 0x3FFF;
  sim.simuMode[1] = 1 << 5;
  char off = 0, on = 1;
  EXPECT_EQ(sim.sWriteCoil(1, 5, 1, &off), 0);
  EXPECT_EQ(sim.simuDout, 0x3FFF & ~(1 << 5));
  random.fallback = 0; // every drawn state on
  stepAt(1.0);
  EXPECT_EQ(digitalOut(5), 0);
  EXPECT_EQ(digitalOut(4), 1);

  sim.simuDout = 0;
  EXPECT_EQ(sim.sWriteCoil(1, 13, 1, &on), 0);
  EXPECT_EQ(sim.simuDout, 1 << 13);
  EXPECT_EQ(sim.sWriteCoil(1, 14, 1, &on), 0); // no output there
  EXPECT_EQ(sim.simuDout, 1 << 13);
}

TEST_F(SimuRegisters, MeterRecordWithItsHeader) {
  sim.simuStart(record);
  stepAt(1.0);
  std::vector<char> out(470, 0x5A);
  sim.sReadMeter(out.data());
  EXPECT_EQ(std::memcmp(out.data(), sim.simuVmetersData.data(), 460), 0);
  EXPECT_EQ(out[460], 0x5A);
}

} // namespace
