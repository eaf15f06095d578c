// The I/O positions: function rules, logic output assignment, transfers by kind with the
// clock source after a synchronising input, buffer rows and refused positions.
#include <qxm/ostra/pages/cclock.h>
#include <qxm/ostra/pages/clogger.h>
#include <qxm/ostra/pages/cmean.h>
#include <qxm/ostra/pages/cmeters.h>
#include <qxm/ostra/pages/cmodule.h>
#include <qxm/ostra/pages/ctrlimport.h>
#include <qxm/ostra/pages/dioctrl.h>
#include <qxm/ostra/pages/clogic.h>
#include <qxm/logic/output.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;
using namespace qxm::logic;

// The digital option: relay, input, output, relays, switchable inputs.
constexpr std::uint8_t kDigitalOption[kIoSlots] = {84, 3, 4, 84, 84, 11, 11, 11, 11, 11, 11};

// Gives each test a device with the digital option, default blocks and no position in use as a
// logic output or synchronisation source. Positions count from 0, whereas sources and logic
// outputs hold I/O numbers from 1, with 0 for none.
class Module : public Core {
protected:
  DeviceConfig *r = nullptr;
  void SetUp() override {
    Core::SetUp();
    r = &addDevice((1 << 16) | 5);
    // The type bytes must be in place before the defaults are set, because the default block
    // depends on the kind of module at a position; -1 stands for all positions.
    std::copy(std::begin(kDigitalOption), std::end(kDigitalOption), r->p.hw.modules);
    cmoduleSetDefaultValue(*r, -1);
    // Outputs and sources are cleared after the defaults, so the function codes read later come
    // from the flags and from what a test sets.
    for (int k = 0; k < 4; ++k)
      r->p.logic.dout[k] = 0;
    cclockSetSync(*r, 0);
    cloggerSetSync(*r, 0);
    cmeanSetSync(*r, 0, 0);
    cmeanSetSync(*r, 1, 0);
    device().takeLog();
  }
};

TEST_F(Module, InputFunctionFollowsFlagsUnlessASourceNamesThePosition) {
  struct Case {
    std::uint8_t flags;
    int function;
  };
  // Without a source naming the position, the low flag bits decide: 0 and 2 give function 2, 1
  // gives 1, 5 gives 7, and 4 alone gives 0.
  for (const Case c : {Case{0x00, 2}, Case{0x02, 2}, Case{0x01, 1}, Case{0x05, 7}, Case{0x04, 0}}) {
    r->p.io[5].digital.flags = c.flags;
    EXPECT_EQ(cmoduleGetInputFunction(*r, 5), c.function) << int(c.flags);
  }
  cclockSetSync(*r, 6);
  cloggerSetSync(*r, 6);
  // The low digit 3 marks a synchronising input and the bits above name its users: 0x10 for the
  // clock and 0x80 for the logger, together 0x93. The I/O number 6 refers to position 5.
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 0x93);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 2), 0) << "an output has no input function";
}

TEST_F(Module, SyncBitsSetReferencesOnlyAtSourcePositionsAndAStateInputReleasesThem) {
  // These positions get the type of an input, so the refusal below comes from their place and not
  // from their kind.
  for (int p : {0, 2, 3, 4})
    r->p.hw.modules[p] = 3;
  for (int p : {0, 2, 3, 4}) {
    cmoduleSetInputFunction(*r, p, 0x30 | 3);
    EXPECT_EQ(cclockGetSync(*r), 0) << p;
    EXPECT_EQ(cmeanGetSync(*r, 0), 0) << p;
  }
  // 0x30 asks for two uses at once, 0x10 for the clock and 0x20 for the first mean value, and both
  // sources then hold I/O number 6.
  cmoduleSetInputFunction(*r, 5, 0x30 | 3);
  EXPECT_EQ(cclockGetSync(*r), 6);
  EXPECT_EQ(cmeanGetSync(*r, 0), 6);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 0x33);
  // Another input takes the clock over; position 5 keeps only the mean source.
  cmoduleSetInputFunction(*r, 7, 0x13);
  EXPECT_EQ(cclockGetSync(*r), 8);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 0x23);
  // Turning position 5 into a state input releases the mean source it still held, but not the
  // clock, which belongs to position 7 by now.
  cmoduleSetInputFunction(*r, 5, 1);
  EXPECT_EQ(cmeanGetSync(*r, 0), 0);
  EXPECT_EQ(cclockGetSync(*r), 8);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 1);
  cmoduleSetInputFunction(*r, 5, 2);
  EXPECT_EQ(r->p.io[5].digital.flags & 0x07, 0x02);
  cmoduleSetInputFunction(*r, 5, 7);
  EXPECT_EQ(cmoduleGetInputFunction(*r, 5), 7);
}

TEST_F(Module, StateInputAtTheLastPositionCounts) {
  EXPECT_EQ(cmoduleDinHasValidState(*r, -1), 0);
  // Position 10 is the last one, so a search over all positions that stopped one short would miss
  // it.
  cmoduleSetInputFunction(*r, 10, 1);
  EXPECT_EQ(cmoduleDinHasValidState(*r, -1), 1);
  EXPECT_EQ(cmoduleDinHasValidState(*r, 10), 1);
  EXPECT_EQ(cmoduleDinHasValidState(*r, 9), 0);
}

TEST_F(Module, OutputFunctionsAndTheirFirstWord) {
  // Position 2 is a plain output (4), position 3 a relay (84).
  r->p.hw.modules[3] = 84;
  for (int p : {2, 3}) {
    // Function 5 makes the output a meter output and fills in the quantity 0x0700 where none is
    // set. The relay takes the quantity as well but does not report the function.
    cmoduleSetOutputFunction(*r, p, 5);
    EXPECT_EQ(r->p.io[p].digital.unitOrMeasType, 0x0700);
  }
  EXPECT_EQ(cmoduleGetOutputFunction(*r, 2), 5);
  EXPECT_EQ(cmoduleGetOutputFunction(*r, 3), 0) << "a relay is never a meter output";
  r->p.io[2].digital.unitOrMeasType = 0x0701;
  cmoduleSetOutputFunction(*r, 2, 5);
  EXPECT_EQ(r->p.io[2].digital.unitOrMeasType, 0x0701) << "a set quantity stays";
  // Leaving the meter function must clear the quantity, or the position would still look like a
  // meter output; flag 0x80 marks an output throughout.
  for (int code : {1, 4, 0, 6}) {
    r->p.io[2].digital.unitOrMeasType = 0x0700;
    cmoduleSetOutputFunction(*r, 2, code);
    EXPECT_EQ(r->p.io[2].digital.unitOrMeasType, 0) << code;
    EXPECT_EQ(cmoduleGetOutputFunction(*r, 2), code) << code;
    EXPECT_TRUE(r->p.io[2].digital.flags & 0x80);
  }
  EXPECT_EQ(cmoduleIsValidOutputMeter(*r, 2), 0);
}

TEST_F(Module, ALogicOutputMovesToTheChosenPositionAlone) {
  r->p.hw.modules[9] = 12; // switchable, now an output
  r->p.logic.dout[0] = 10; // logic output 1 drives I/O 10
  r->p.logic.dout[2] = 3;  // logic output 3 drives I/O 3
  // Function 1 at position 2 assigns logic output 1 to I/O 3. Two old links must go: output 1
  // leaves I/O 10, and output 3 gives up I/O 3, so that no position is driven twice.
  cmoduleSetOutputFunction(*r, 2, 1);
  EXPECT_EQ(r->p.logic.dout[0], 3);
  EXPECT_EQ(r->p.logic.dout[2], 0);
  EXPECT_EQ(cmoduleGetOutputFunction(*r, 9), 0);
  EXPECT_EQ(cmoduleGetOutputFunction(*r, 2), 1);
  // Positions 0, 2, 3 and 4 are fixed outputs and 9 is switched to output by its type 12, which
  // adds up to 541.
  EXPECT_EQ(cmoduleGetDigitalOutputMask(*r), (1 << 0) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 9));
}

TEST(LogicOutput, SameOutputRules) {
  LogicPars l{};
  l.dout[1] = 5;
  l.dout[3] = 5;
  // The question is whether another output uses the same I/O; output 3 does. An I/O number of 0
  // means unassigned and is never a duplicate.
  EXPECT_EQ(clogicIsSameOutputAvailable(l, 1, 5), 1);
  EXPECT_EQ(clogicIsSameOutputAvailable(l, 0, 0), 0);
  clogicDeleteSameOutput(l, 3);
  EXPECT_EQ(l.dout[1], 0);
  EXPECT_EQ(l.dout[3], 5);
  int released = 0;
  // The previous owner, output 3, loses I/O 5, and the callback hears the I/O number that was
  // released.
  clogicSetDigitalOutput(l, 0, 5, [&](int io) { released = io; });
  EXPECT_EQ(released, 5);
  EXPECT_EQ(l.dout[0], 5);
  EXPECT_EQ(l.dout[3], 0);
  // Output 4 and I/O 12 are both just past their ranges. The calls must change nothing and must
  // accept a null callback.
  clogicSetDigitalOutput(l, 4, 2, nullptr); // no such output
  clogicSetDigitalOutput(l, 1, 12, nullptr);
  EXPECT_EQ(l.dout[1], 0);
}

TEST_F(Module, DirectionFollowsTheFlagsOfSwitchablePositions) {
  // Flag 0x80 asks for an output. Position 6 is switchable, so its type goes from 11 to 12, while
  // position 5 without the flag stays 11.
  r->p.io[6].digital.flags = 0x80;
  r->p.io[1].digital.flags = 0x80; // fixed input: unchanged
  cmoduleSetDigitalDirection(*r, -1);
  EXPECT_EQ(r->p.hw.modules[6], 12);
  EXPECT_EQ(r->p.hw.modules[5], 11);
  EXPECT_EQ(r->p.hw.modules[1], 3);
}

TEST_F(Module, DefaultsByKindAndAnInputsMeterExponent) {
  r->p.hw.modules[7] = 73;
  r->p.io[7].analogOut = {};
  cmetersSetExponent(*r, 5, 3);
  r->p.io[5].digital.pulseCount = 77;
  // Type 73 receives the analog output block. A digital input gets its own block back and also
  // loses its meter exponent, which is stored outside that block.
  cmoduleSetDefaultValue(*r, -1);
  EXPECT_EQ(std::memcmp(&r->p.io[7].analogOut, &canoutDefault, sizeof(AnOutPars)), 0);
  EXPECT_EQ(r->p.io[5].digital.pulseCount, 1);
  EXPECT_EQ(r->p.io[2].digital.flags, 0x80);
  EXPECT_EQ(cmetersGetExponent(*r, 5), 0);
}

TEST_F(Module, ReadWalksFittedPositionsAndStopsAtTheFirstError) {
  r->p.hw.modules[7] = 73;
  r->p.hw.modules[8] = 0xFF;
  ASSERT_GE(cmoduleReadData(*r, -1), 0);
  std::vector<std::string> expected;
  // Digital positions take four registers each from 2300 on, so position 6 is read at 2324. The
  // analog output at position 7 has a block of 20 elsewhere, and position 8 with 0xFF is not
  // fitted and is skipped.
  for (int p = 0; p <= 6; ++p)
    expected.push_back("R " + std::to_string(2300 + 4 * p) + " 4");
  expected.push_back("R 2350 20");
  for (int p = 9; p <= 10; ++p)
    expected.push_back("R " + std::to_string(2300 + 4 * p) + " 4");
  EXPECT_EQ(device().takeLog(), expected);

  const DigitalIoPars before = r->p.io[4].digital;
  // Register 2316 is 2300 + 4 * 4, the start of position 4. The log must end there, and the record
  // must keep its old block for that position.
  device().faultRegister = 2316;
  EXPECT_LT(cmoduleReadData(*r, -1), 0);
  device().faultRegister = -1;
  const auto log = device().takeLog();
  EXPECT_EQ(log.back(), "R 2316 4");
  EXPECT_EQ(std::memcmp(&before, &r->p.io[4].digital, sizeof before), 0);
}

TEST_F(Module, WritingAClockSynchronisingInputWritesTheClockSource) {
  cmoduleSetInputFunction(*r, 1, 0x13);
  ASSERT_EQ(cclockGetSync(*r), 2);
  EXPECT_GE(cmoduleWriteData(*r, 1), 0);
  // The position goes out first and the clock source after it. When the first write fails, as
  // below, the clock source must not be written, or the device would be told to synchronise on an
  // input it was never given.
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"W 2304 4", "W 1640 1"}));
  device().faultRegister = 2304;
  device().failWrites = 1;
  EXPECT_LT(cmoduleWriteData(*r, 1), 0);
  device().faultRegister = -1;
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 2304 4"});
}

TEST_F(Module, RowsOfAnotherKindAndOtherPositionsAreLeftAlone) {
  std::uint8_t row[40];
  // The fill pattern reveals any write into a row that should be left alone.
  std::memset(row, 0xAB, sizeof row);
  cmoduleSetAnOutToBuffer(*r, 7, row); // a digital position has no analog row
  EXPECT_EQ(row[0], 0xAB);
  r->p.hw.modules[8] = 0xFF;
  cmoduleSetIoToBuffer(*r, 8, row);
  EXPECT_EQ(row[0], 0xAB);
  cmoduleSetIoToBuffer(*r, 5, row);
  EXPECT_EQ(std::memcmp(row, &cdinDefault, sizeof(DigitalIoPars)), 0);
  // Byte 4 is the low byte of the pulse count, behind a two-byte quantity and two single bytes;
  // the default count of 1 has a zero high byte, so the count becomes 9.
  row[4] = 9;
  cmoduleGetIoFromBuffer(*r, 5, row);
  EXPECT_EQ(r->p.io[5].digital.pulseCount, 9);

  const DeviceParams saved = r->p;
  // -1 is left out here because it means all positions. The other values lie outside 0 to 10 and
  // must leave the record and the bus untouched.
  for (int p : {11, -2, 100}) {
    cmoduleSetDefaultValue(*r, p);
    cmoduleSetInputFunction(*r, p, 0x13);
    cmoduleSetOutputFunction(*r, p, 5);
    cmoduleSetLogigOut(*r, 0, p);
    cmoduleGetIoFromBuffer(*r, p, row);
    EXPECT_EQ(cmoduleReadData(*r, p), 0);
    EXPECT_EQ(cmoduleWriteData(*r, p), 0);
    EXPECT_EQ(cmoduleGetIoControlHandle(*r, p), -1);
    EXPECT_EQ(cmoduleGetIoSize(*r, p), 0);
  }
  EXPECT_EQ(std::memcmp(&saved, &r->p, sizeof saved), 0);
  EXPECT_TRUE(device().takeLog().empty());
}

TEST_F(Module, DirectionChangeRewritesTheTypeByteAndDropsOldReferences) {
  struct Case {
    std::uint8_t before;
    int direction;
    std::uint8_t after;
  };
  // Types 11 and 12 are the two directions of one module. Bit 0x80 survives the change, so 0x8B
  // becomes 0x8C, and direction 2 gives 0x08.
  for (const Case c : {Case{11, 1, 12}, Case{0x8B, 1, 0x8C}, Case{11, 2, 0x08}, Case{12, 0, 11}}) {
    r->p.hw.modules[7] = c.before;
    CtrlImportDigitalDirectionNotify(*r, 0, 7, c.direction);
    EXPECT_EQ(r->p.hw.modules[7], c.after) << int(c.before) << " " << c.direction;
  }
  // The input at 5 is the first mean source and a logic source; as an output it is neither.
  cmeanSetSync(*r, 0, 6);
  clogicSetSource(*r, 3, 17);
  CtrlImportDigitalDirectionNotify(*r, 0, 5, 1);
  EXPECT_EQ(cmeanGetSync(*r, 0), 0);
  EXPECT_EQ(clogicGetSource(*r, 3), kLogicSourceNone);
  EXPECT_EQ(r->p.io[5].digital.flags, 0x80) << "the output default";
  // The output at 6, driven by logic output 2, turned into an input frees that output.
  r->p.hw.modules[6] = 12;
  r->p.logic.dout[1] = 7;
  CtrlImportDigitalDirectionNotify(*r, 0, 6, 0);
  EXPECT_EQ(r->p.logic.dout[1], 0);
  EXPECT_EQ(r->p.io[6].digital.flags, 0x00);
}

TEST_F(Module, ControlImportDelegations) {
  // Clock source moves from position 5 to position 7.
  cclockSetSync(*r, 6);
  CtrlImportSetDinFunction(*r, 7, 0x13);
  EXPECT_EQ(cclockGetSync(*r), 8);
  // Position 5 has no source pointing at it any more and its flags are 0, so it falls back to
  // function 2.
  EXPECT_EQ(CtrlImportGetDinFunction(*r, 5), 2);
  // Logic output 1 moves from I/O 10 to I/O 3.
  r->p.hw.modules[9] = 12;
  r->p.logic.dout[0] = 10;
  CtrlImportSetDoutFunction(*r, 2, 1);
  EXPECT_EQ(r->p.logic.dout[0], 3);
  EXPECT_EQ(CtrlImportGetDoutFunction(*r, 9), 0);

  float lo = 0, hi = 0;
  CtrlImportGetOutputRange(*r, 8, &lo, &hi);
  EXPECT_EQ(lo, -20.0f);
  EXPECT_EQ(hi, 20.0f);
  EXPECT_STREQ(CtrlImportGetOutputUnit(*r, 8), "mA");

  cmetersSetExponent(*r, 5, 3);
  EXPECT_EQ(CtrlImportGetIoExponent(*r, 5), 3);
  for (int p : {0, 2, 3, 4}) {
    // None of these positions has a meter, so the exponent is dropped and reads back as 0.
    CtrlImportSetIoExponent(*r, p, 6);
    EXPECT_EQ(CtrlImportGetIoExponent(*r, p), 0) << p;
  }

  // The text fills its field of 20 characters completely, so reading must stop at the field size
  // and not search for a terminator.
  std::memset(r->p.logic.onText[1], 'A', kLogicTextSize); // no terminator
  EXPECT_EQ(CtrlImportLogicOnText(*r, 1), std::string(20, 'A'));
  std::strcpy(r->p.logic.offText[1], "Aus");
  EXPECT_EQ(CtrlImportLogicOffText(*r, 1), "Aus");
  EXPECT_EQ(CtrlImportLogicOnText(*r, 4), "");

  CtrlImportSetSyncIntervall(*r, 1, 123);
  EXPECT_EQ(CtrlImportGetSyncIntervall(*r, 1), 123);
  CtrlImportSetPanelHandle(*r, 11, 5);
  CtrlImportSetModuleType(*r, -2, 5);
  EXPECT_EQ(cmoduleGetIoControlHandle(*r, 11), -1);
}

TEST_F(Module, BlockChecksOfBothDirections) {
  struct Case {
    int count, length, wantCount, wantLength;
  };
  // The pulse count is held within 1 to 10000 and the length within 30 to 250; values inside pass
  // unchanged.
  for (const Case c : {Case{0, 10, 1, 30}, Case{20000, 255, 10000, 250}, Case{500, 100, 500, 100}}) {
    DigitalIoPars in{0x1234, 3, 7, static_cast<std::uint16_t>(c.count), static_cast<std::uint8_t>(c.length), 0x83};
    cdinCheckLimits(in);
    EXPECT_EQ(in.pulseCount, c.wantCount);
    EXPECT_EQ(in.pulseLength, c.wantLength);
    EXPECT_EQ(in.reserved, 0);
    // An input may not carry the output flag 0x80, so 0x83 becomes 0x03.
    EXPECT_EQ(in.flags, 0x03);
    EXPECT_EQ(in.unitOrMeasType, 0x1234);
    EXPECT_EQ(in.pulseExponent, 3);
  }
  // Output at position 2: meter pulses keep a valid meter and emit pulses; logic outputs are
  // static and carry no meter.
  cmoduleSetOutputFunction(*r, 2, 5);
  DigitalIoPars out = r->p.io[2].digital;
  out.pulseCount = 251;
  out.reserved = 9;
  cdoutCheckLimits(*r, 2, out);
  EXPECT_EQ(out.unitOrMeasType, 0x0700);
  EXPECT_EQ(out.pulseCount, 251);
  // 0x82 is the output flag with the pulse bit 0x02. After the switch to a logic output below, the
  // same mask must give 0x81, the static bit, and the quantity put back by hand must be cleared
  // again.
  EXPECT_EQ(out.flags & 0x83, 0x82);
  EXPECT_EQ(out.reserved, 0);
  cmoduleSetOutputFunction(*r, 2, 1);
  out.unitOrMeasType = 0x0700;
  cdoutCheckLimits(*r, 2, out);
  EXPECT_EQ(out.unitOrMeasType, 0);
  EXPECT_EQ(out.flags & 0x83, 0x81);
}

} // namespace
} // namespace ostratest
