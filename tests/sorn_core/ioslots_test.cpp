// The I/O positions of a Sorn device: which control each fitting gets on which slot, the
// register blocks and buffer rows by kind, the function rules, the direction change, and
// what a failed read, a removed record or a closed notebook leave behind.
#include "fixture.h"

#include <qxm/io/analog.h>
#include <qxm/io/control.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/canout.h>
#include <qxm/sorn/pages/cmodule.h>
#include <qxm/sorn/pages/dioctrl.h>
#include <qxm/sorn/panels/cdio.h>
#include <qxm/sorn/panels/cio.h>
#include <qxm/ui/model.h>

#include "qxm/panel_readers.h"

#include <cstring>
#include <string>

namespace sorntest {
namespace {

// The key under which addDevice, deviceGetParsData and deviceRemoveDevice meet on the same record.
constexpr int kA = (1 << 16) | 3;
// One module byte per position 0 to 7. In these tests 0x49 gives an analog output, 0x0B a digital
// input, 0x0C and 0x54 a digital output, and 0xFF means no module.
constexpr std::uint8_t kSornX[8] = {0x49, 0x49, 0x0B, 0x0C, 0x54, 0x54, 0xFF, 0xFF};
constexpr std::uint8_t kSornC[8] = {0x0B, 0x0B, 0x0B, 0x0B, 0x54, 0x54, 0xFF, 0xFF};

std::string constantName(int panel) {
  char name[32] = "";
  GetPanelAttribute(panel, ATTR_CONSTANT_NAME, name);
  return name;
}
// The preset -1 stays if the call stores nothing, so a missing attribute does not pass for 0.
int panelAttr(int panel, int attribute) {
  int v = -1;
  GetPanelAttribute(panel, attribute, &v);
  return v;
}
int ctrlAttr(int panel, int control, int attribute) { return qxm::test::attr(panel, control, attribute); }
// A control is a child panel laid over a placeholder on its page. A child panel's top and left
// count from its parent, so equal numbers mean the same place only if the parent is that page,
// which the last line checks.
bool coversSlot(const sn::DeviceConfig &r, int p) {
  const int h = sn::cmoduleGetIoControlHandle(r, p);
  const int page = sn::cmoduleGetIoPanelHandle(r, p), slot = sn::cmoduleGetDecorationId(r, p);
  for (int a : {ATTR_TOP, ATTR_LEFT, ATTR_HEIGHT, ATTR_WIDTH})
    if (panelAttr(h, a) != ctrlAttr(page, slot, a))
      return false;
  return panelAttr(h, ATTR_PANEL_PARENT) == page;
}

class IoSlots : public Core {
protected:
  // Set by open and owned by the device list, so it must not be followed once deviceRemoveDevice
  // has run for kA.
  sn::DeviceConfig *r = nullptr;
  // A record of that fitting with the position defaults, its notebook open.
  void open(const std::uint8_t *modules, bool notebook = true) {
    r = &addDevice(kA);
    // The order matters: the defaults depend on the kind of module, so the module bytes go in
    // first, and the notebook opens last so that its controls start from the finished record.
    std::memcpy(r->p.hw.modules, modules, 8);
    sn::cmoduleSetDefaultValue(*r, -1);
    // Without a notebook no control exists, which suits tests of the record rules alone. ASSERT_EQ
    // returns from the function without a value, so open has to stay void.
    if (notebook) {
      ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    }
    // Drops the accesses made so far, so a test that compares the log sees its own reads and
    // writes.
    device().takeLog();
  }
  // Above 0 is a panel. Otherwise -1 means not built or discarded, 0 a module byte without a known
  // kind, and another negative number the code of a failed build.
  int handle(int p) const { return sn::cmoduleGetIoControlHandle(*r, p); }
};

TEST_F(IoSlots, EachFittingGetsTheControlsOfItsKindsOnTheirSlots) {
  // The names are indexed by position. 0x54 at positions 4 and 5 gives an output in both fittings;
  // the kinds differ at positions 0, 1 and 3.
  const struct {
    const std::uint8_t *modules;
    const char *names[6];
  } fittings[] = {
      {kSornX, {"CANOUT", "CANOUT", "CDIN", "CDOUT", "CDOUT", "CDOUT"}},
      {kSornC, {"CDIN", "CDIN", "CDIN", "CDIN", "CDOUT", "CDOUT"}},
  };
  for (const auto &f : fittings) {
    open(f.modules);
    for (int p = 0; p < 6; ++p) {
      SCOPED_TRACE(p);
      ASSERT_GT(handle(p), 0);
      EXPECT_EQ(constantName(handle(p)), f.names[p]);
      EXPECT_TRUE(coversSlot(*r, p));
      EXPECT_EQ(panelAttr(handle(p), ATTR_VISIBLE), 1);
    }
    // Two positions share a page, so position p belongs to page p / 2: 1 to the first, 2 to the
    // second, 5 to the third.
    EXPECT_EQ(sn::cmoduleGetIoPanelHandle(*r, 1), r->panel(sn::SLOT_CIO_1_2));
    EXPECT_EQ(sn::cmoduleGetIoPanelHandle(*r, 2), r->panel(sn::SLOT_CIO_3_4));
    EXPECT_EQ(sn::cmoduleGetIoPanelHandle(*r, 5), r->panel(sn::SLOT_CIO_5_6));
    EXPECT_EQ(sn::cmoduleGetDecorationId(*r, 0), sn::CIO_1_2_IO1);
    EXPECT_EQ(sn::cmoduleGetDecorationId(*r, 5), sn::CIO_5_6_IO6);
    // Positions 6 and 7 have no place: nothing is built there and their handles are absent.
    EXPECT_EQ(sn::cmoduleCreateIo(*r, 6), -1);
    for (int p : {-1, 6, 7})
      EXPECT_EQ(sn::cmoduleGetIoControlHandle(*r, p), -1) << p;
    // Hiding the notebook must reset the handles to -1, or later page steps would address panels
    // that are gone.
    sn::configHidePanel(*r);
    for (int p = 0; p < 6; ++p)
      EXPECT_EQ(handle(p), -1) << p;
    // The next fitting reuses the key kA, so the record of this one has to go first.
    deviceRemoveDevice(kA);
  }
}

TEST_F(IoSlots, ClosingTheNotebookDiscardsEveryControlWithItsRecord) {
  // Counted before the notebook exists, so an equal count after closing shows that no panel was
  // left over, neither page nor control.
  const std::size_t panels = qxui::panelHandles().size();
  open(kSornX);
  // Taken while the controls live, because handle() gives -1 after closing. The old numbers then
  // show that the data attached to the controls is gone as well.
  const int h2 = handle(2), h0 = handle(0);
  sn::configHidePanel(*r);
  EXPECT_EQ(qxui::panelHandles().size(), panels);
  EXPECT_EQ(sn::DinCtrlGetInfoData(h2), nullptr);
  EXPECT_EQ(sn::AnoutCtrlGetInfoData(h0), nullptr);
  // Opened again, the controls come back and show the record.
  r->p.io[2].digital.pulseValue = 321;
  ASSERT_EQ(sn::configDisplayPanel(*r), 0);
  int shown = 0;
  GetCtrlVal(handle(2), sn::CDIN_METER, &shown);
  EXPECT_EQ(shown, 321);
}

// A digital block is 5 registers at 4110 + 5 * p, an analog one 20 registers at 4020 + 20 * p.
// Position 1 is therefore at 4115 as an input and at 4040 as an analog output.
TEST_F(IoSlots, BlocksGoToAndFromTheRegistersOfTheirKind) {
  open(kSornC);
  // The low byte comes first, so these two bytes are the word 2.
  device().set(4115, "\x02\x00", 2); // position 1's function word
  ASSERT_EQ(sn::cmoduleReadData(*r, -1), 0);
  EXPECT_EQ(device().takeLog(),
            (std::vector<std::string>{"R 4110 5", "R 4115 5", "R 4120 5", "R 4125 5", "R 4130 5", "R 4135 5"}));
  EXPECT_EQ(r->p.io[1].digital.function, 2);
  open(kSornX);
  ASSERT_EQ(sn::cmoduleWriteData(*r, -1), 0);
  EXPECT_EQ(device().takeLog(),
            (std::vector<std::string>{"W 4020 20", "W 4040 20", "W 4120 5", "W 4125 5", "W 4130 5", "W 4135 5"}));
  EXPECT_EQ(r->p.io[0].anout.measType, 269);
  EXPECT_EQ(r->p.io[1].anout.measType, 273);
  for (int p : {0, 1}) {
    EXPECT_EQ(r->p.io[p].anout.x[0], -1150.0f);
    EXPECT_EQ(r->p.io[p].anout.x[2], 1150.0f);
    EXPECT_EQ(r->p.io[p].anout.y[0], -20.0f);
    EXPECT_EQ(r->p.io[p].anout.y[2], 20.0f);
  }
  // The same position under different module bytes: analog gives 4020 + 3 * 20 = 4080, digital
  // 4110 + 3 * 5 = 4125. The size counts bytes, twice the registers seen in the log. No module and
  // an unknown kind both give 0 for address and size.
  const struct {
    std::uint8_t module;
    int addr, size;
  } at3[] = {{0x0C, 4125, 10}, {0x0B, 4125, 10}, {0x49, 4080, 40}, {0x54, 4125, 10}, {0xFF, 0, 0}, {0x02, 0, 0}};
  for (const auto &c : at3) {
    r->p.hw.modules[3] = c.module;
    EXPECT_EQ(sn::cmoduleGetIoAddr(*r, 3), c.addr) << int(c.module);
    EXPECT_EQ(sn::cmoduleGetIoSize(*r, 3), c.size) << int(c.module);
  }
}

TEST_F(IoSlots, APositionWithoutAModuleIsNeitherReadNorWritten) {
  std::uint8_t modules[8];
  std::memcpy(modules, kSornX, 8);
  // The last position that has a slot loses its module; its digital block would be at 4110 + 25 =
  // 4135.
  modules[5] = 0xFF;
  open(modules);
  EXPECT_LE(handle(5), 0);
  ASSERT_EQ(sn::cmoduleReadData(*r, -1), 0);
  ASSERT_EQ(sn::cmoduleWriteData(*r, -1), 0);
  const auto log = device().takeLog();
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("R 4135 5")));
  EXPECT_THAT(log, ::testing::Not(::testing::Contains("W 4135 5")));
  // The neighbour's write proves that the loop came this far, so the missing 4135 was skipped and
  // not cut off by an early end.
  EXPECT_THAT(log, ::testing::Contains("W 4130 5"));
}

TEST_F(IoSlots, AFailedReadLeavesRecordAndControlAsTheyWere) {
  open(kSornX);
  // Position 2's block starts at 4120 with the function word, so the unit word is at 4121; 0x2A is
  // 42.
  device().set(4121, "\x2A\x00", 2); // position 2's unit word, read fine
  // 4127 lies inside position 3's block, 4125 to 4129, so that whole read fails while the blocks
  // before it succeed.
  device().faultRegister = 4127;     // position 3's block fails
  const sn::SornIoSlot before = r->p.io[3];
  EXPECT_EQ(sn::cmoduleReadData(*r, -1), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(device().takeLog().back(), "R 4125 5") << "the first error ends the read";
  EXPECT_EQ(std::memcmp(&before, &r->p.io[3], sizeof before), 0);
  // The control keeps its own copy of the parameters, so it is compared separately from the
  // record.
  sn::SornDigitalPars shown{};
  sn::DoutCtrlGetParameterInfo(handle(3), &shown);
  EXPECT_EQ(std::memcmp(&shown, &before.digital, sizeof shown), 0);
  // There is no rollback: a position read before the error keeps its new values, here unit 42.
  EXPECT_EQ(r->p.io[2].digital.unitCode, 42);
}

TEST_F(IoSlots, AReadWithTheNotebookOpenShowsAndKeepsWhatWasRead) {
  open(kSornX);
  // Position 2: meter pulses, 500 pulses, rising edge; position 0: another quantity.
  const std::uint16_t din[5] = {2, 0, 500, 0x0200, 100};
  device().set(4120, din, 10);
  const std::uint16_t quantity = 277;
  // The quantity is the second word of the analog block that starts at 4020.
  device().set(4021, &quantity, 2);
  // A full read also takes over the module bytes, so the device has to report the fitting that the
  // notebook shows.
  device().setType(sn::kSornX, kSornX);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(r->p.io[2].digital.pulseValue, 500);
  EXPECT_EQ(r->p.io[2].digital.function, 2);
  int shown = 0;
  GetCtrlVal(handle(2), sn::CDIN_METER, &shown);
  EXPECT_EQ(shown, 500);
  EXPECT_EQ(r->p.io[0].anout.measType, 277);
  // Record and control are both checked, since a value that reached just one of them would be lost
  // or go unseen.
  sn::SornAnOutPars a{};
  sn::AnoutCtrlGetParameterInfo(handle(0), &a);
  EXPECT_EQ(a.measType, 277);
}

// A device whose module bytes the device page does not offer, read into the notebook that
// shows a SornX: a known kind in another hardware variant gets the control of its kind with the
// device's block; a kind the driver does not know leaves its slot empty, with the control of
// the device shown before gone. A write with nothing edited sends each block back as it was
// read and leaves every register of the device, the module bytes among them, as it was.
TEST_F(IoSlots, ModuleBytesThePageDoesNotOfferKeepTheirBlocksThroughAReadAndAWrite) {
  open(kSornX);
  // Six letters, the written zero and the literal's closing zero make the 8 bytes, which fill four
  // registers.
  device().set(58, "Feeder\0", 8); // a tag as the page keeps it
  ASSERT_EQ(deviceGetParsData(kA), 0);
  // The fake device's blank blocks take the values the checks give them, once.
  ASSERT_EQ(sn::configWriteParsToDevice(*r), 0);
  // The read below replaces or removes controls, so the old panel numbers are kept to look them up
  // afterwards.
  int before[6];
  for (int p = 0; p < 6; ++p) {
    before[p] = handle(p);
    ASSERT_GT(before[p], 0) << p;
  }
  // 0x51 is an analog output, 0x13 an input and 0x64 an output, in other variants than the page
  // offers; 0x02 and 0x07 are of no known kind.
  const std::uint8_t modules[8] = {0x51, 0x02, 0x13, 0x07, 0x64, 0x54, 0xFF, 0xFF};
  device().setType(sn::kSornX, modules);
  // Position 0 holds the curve the first write settled, with another settling time.
  sn::SornAnOutPars anout{};
  // Starting from a block that has already passed the checks leaves the filter time as the single
  // difference, so the control can be compared byte for byte below.
  const std::vector<std::uint8_t> settled = device().get(4020, sizeof anout);
  std::memcpy(&anout, settled.data(), sizeof anout);
  anout.filterTime = 250;
  device().set(4020, &anout, sizeof anout);
  const std::uint16_t din[5] = {2, 0, 500, 0x0200, 100}; // position 2: meter pulses, 500 pulses
  device().set(4120, din, 10);
  // The fourth word holds two byte fields: 0x8201 is exponent 1 in the low byte and flags 0x82 in
  // the high byte, with bit 7 set as on an output.
  const std::uint16_t dout[5] = {2, 0x0800, 40, 0x8201, 90}; // position 4: a meter-pulse output
  device().set(4130, dout, 10);
  ASSERT_EQ(deviceGetParsData(kA), 0);
  EXPECT_EQ(std::memcmp(r->p.hw.modules, modules, 8), 0);
  const char *const shown[6] = {"CANOUT", nullptr, "CDIN", nullptr, "CDOUT", "CDOUT"}; // nullptr: an empty slot
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    if (shown[p]) {
      ASSERT_GT(handle(p), 0);
      EXPECT_EQ(constantName(handle(p)), shown[p]);
      EXPECT_TRUE(coversSlot(*r, p));
    } else {
      // Exactly 0, not -1: the position was handled and found to have no control.
      EXPECT_EQ(handle(p), 0);
      const int page = sn::cmoduleGetIoPanelHandle(*r, p);
      const int top = ctrlAttr(page, sn::cmoduleGetDecorationId(*r, p), ATTR_TOP);
      // The handle alone would not reveal a forgotten panel, so the open panels are searched. The
      // two slots of a page differ in their top, so parent and top identify the slot.
      for (int panel : qxui::panelHandles())
        EXPECT_FALSE(panelAttr(panel, ATTR_PANEL_PARENT) == page && panelAttr(panel, ATTR_TOP) == top)
            << "a control left on the empty slot: " << constantName(panel);
    }
  }
  EXPECT_EQ(sn::AnoutCtrlGetInfoData(before[1]), nullptr) << "the earlier device's control is gone";
  EXPECT_EQ(sn::DoutCtrlGetInfoData(before[3]), nullptr);
  sn::SornAnOutPars a{};
  sn::AnoutCtrlGetParameterInfo(handle(0), &a);
  EXPECT_EQ(std::memcmp(&a, &anout, sizeof a), 0) << "the device's block";
  int pulses = 0;
  GetCtrlVal(handle(2), sn::CDIN_METER, &pulses);
  EXPECT_EQ(pulses, 500);
  EXPECT_EQ(r->p.io[4].digital.pulseValue, 40);

  // A copy of the whole register image, taken after the read and before the write it is compared
  // with.
  const std::vector<std::uint16_t> held = device().regs;
  device().takeLog();
  ASSERT_EQ(sn::configWriteParsToDevice(*r), 0);
  const auto log = device().takeLog();
  // These writes must appear, otherwise unchanged registers could simply mean that nothing was
  // sent.
  EXPECT_THAT(log, ::testing::Contains("W 4020 20"));
  EXPECT_THAT(log, ::testing::Contains("W 4120 5"));
  EXPECT_THAT(log, ::testing::Contains("W 4130 5"));
  for (const char *none : {"W 4040 20", "W 4115 5", "W 4125 5"})
    EXPECT_THAT(log, ::testing::Not(::testing::Contains(none))) << "a position without a control";
  for (std::size_t i = 0; i < held.size(); ++i)
    ASSERT_EQ(device().regs[i], held[i]) << "register " << i + 1;
}

// In the buffer digital rows are 10 bytes from 312 and analog rows 40 bytes from 392. The pulse
// value follows two words, so position 2 has it at 312 + 20 + 4 = 336.
TEST_F(IoSlots, BufferRowsCarryOnlyThePositionsOfTheirKind) {
  open(kSornC);
  for (int p = 0; p < 6; ++p)
    r->p.io[p].digital.pulseValue = static_cast<std::uint16_t>(10 + p);
  // The record was changed directly, so the controls are brought to the same values before the
  // buffer is filled.
  sn::cmoduleSetConfigToPanel(*r, -1);
  // The fill pattern makes a stray write visible: a byte that is no longer 0xAA was touched.
  std::vector<std::uint8_t> buffer(1202, 0xAA);
  sn::configSetParsToBuffer(*r, buffer.data());
  for (int k = 0; k < 6; ++k) {
    std::uint16_t count = 0;
    std::memcpy(&count, &buffer[312 + 10 * k + 4], 2);
    EXPECT_EQ(count, 10 + k) << k;
  }
  for (std::size_t i = 372; i < 392 + 160; ++i)
    ASSERT_EQ(buffer[i], 0xAA) << "rows 7-8 and the analog rows stay untouched: byte " << i;
  // Back: a row of another kind changes nothing; the input rows reach record and controls.
  std::vector<std::uint8_t> other = buffer;
  std::uint16_t count = 77;
  std::memcpy(&other[312 + 10 * 2 + 4], &count, 2);
  // Clears the first analog row. Position 0 is a digital input in this fitting, so these zeros
  // must not reach its record.
  std::memset(&other[392], 0, 40);
  const sn::SornAnOutPars analog0 = r->p.io[0].anout;
  sn::configGetParsFromBuffer(*r, other.data(), 0.0f);
  EXPECT_EQ(r->p.io[2].digital.pulseValue, 77);
  EXPECT_EQ(std::memcmp(&analog0, &r->p.io[0].anout, sizeof analog0), 0);
  sn::SornDigitalPars copy{};
  sn::DinCtrlGetParameterInfo(handle(2), &copy);
  EXPECT_EQ(copy.pulseValue, 77);
}

TEST_F(IoSlots, InputAndOutputFunctionRules) {
  open(kSornX, false);
  // The function picks the low three bits of the flags and the rest stays: from 0x64, function 2
  // gives 0x62 and function 4 gives 0x65.
  const struct {
    int function;
    std::uint8_t flags;
  } inputs[] = {{2, 0x62}, {1, 0x61}, {4, 0x65}, {3, 0x64}};
  for (const auto &c : inputs) {
    // Set back for each case, so a result does not depend on the case before it.
    r->p.io[2].digital.flags = 0x64;
    sn::cmoduleSetInputFunction(*r, 2, c.function);
    EXPECT_EQ(r->p.io[2].digital.flags, c.flags) << c.function;
    EXPECT_EQ(sn::cmoduleGetInputFunction(*r, 2), c.function);
  }
  r->p.io[3].digital.flags = 0x64;
  sn::cmoduleSetInputFunction(*r, 3, 2); // an output: nothing
  EXPECT_EQ(r->p.io[3].digital.flags, 0x64);
  EXPECT_EQ(r->p.io[3].digital.function, 0);

  // Function 2 needs a quantity: 0 becomes 0x0800, while 2050 is kept. Function 0 clears the
  // quantity and function 1 leaves it.
  const struct {
    int function;
    std::uint16_t quantity, quantityAfter;
  } outputs[] = {{2, 0, 0x0800}, {2, 2050, 2050}, {0, 2050, 0}, {1, 2050, 2050}};
  for (const auto &c : outputs) {
    r->p.io[3].digital.unitCode = c.quantity;
    // Has bit 5 set and bit 7 clear, so both changes show: 0x64 without 0x20 is 0x44, and with
    // 0x80 it is 0xC4.
    r->p.io[3].digital.flags = 0x64;
    sn::cmoduleSetOutputFunction(*r, 3, c.function);
    EXPECT_EQ(r->p.io[3].digital.unitCode, c.quantityAfter) << c.function;
    EXPECT_EQ(r->p.io[3].digital.flags, 0xC4) << "bit 5 cleared, bit 7 set";
  }
  sn::cmoduleSetOutputFunction(*r, 2, 2); // an input: nothing
  EXPECT_EQ(r->p.io[2].digital.flags & 0x80, 0);
  // The quantity 2050 is still there from the last case; with function 2 it makes a valid meter
  // output.
  r->p.io[3].digital.function = 2;
  EXPECT_EQ(sn::cmoduleIsValidOutputMeter(*r, 3), 1);
  EXPECT_EQ(sn::cmoduleGetOutputFunction(*r, 2), 0) << "an input has no output function";
  // Bit p stands for position p. Outputs at 3, 4 and 5 give 8 + 16 + 32 = 0x38; the other fitting
  // has them at 4 and 5, so 0x30.
  EXPECT_EQ(sn::cmoduleGetDigitalOutputMask(*r), 0x38);
  std::memcpy(r->p.hw.modules, kSornC, 8);
  EXPECT_EQ(sn::cmoduleGetDigitalOutputMask(*r), 0x30);
}

TEST_F(IoSlots, DefaultsFollowTheKind) {
  open(kSornX, false);
  EXPECT_EQ(std::memcmp(&r->p.io[2].digital, &sn::cdinDefault, 10), 0);
  EXPECT_EQ(std::memcmp(&r->p.io[3].digital, &sn::cdoutDefault, 10), 0);
  EXPECT_EQ(r->p.io[3].digital.time, 128);
  // The raw default, which no check has touched yet; the direction change below turns the same 0
  // into 30.
  EXPECT_EQ(r->p.io[2].digital.time, 0);
  EXPECT_EQ(r->p.io[2].digital.flags, 0x64);
  EXPECT_EQ(r->p.io[2].digital.exponent, 1);
  // An analog output at 2, 3 and 5 takes its position's curve.
  const std::uint8_t analog[8] = {0x49, 0x49, 0x49, 0x49, 0x49, 0x49, 0xFF, 0xFF};
  std::memcpy(r->p.hw.modules, analog, 8);
  // The defaults are set again because changing the module bytes does not by itself convert the
  // parameters of a position.
  sn::cmoduleSetDefaultValue(*r, -1);
  EXPECT_EQ(r->p.io[2].anout.measType, 277);
  EXPECT_EQ(r->p.io[2].anout.x[1], 575.0f);
  EXPECT_EQ(r->p.io[3].anout.measType, 281);
  EXPECT_EQ(r->p.io[3].anout.x[0], 48.0f);
  EXPECT_EQ(r->p.io[5].anout.measType, 0);
  EXPECT_EQ(r->p.io[5].anout.x[2], 100.0f);
  EXPECT_EQ(r->p.io[5].anout.gain, 100.0f);
  // Each with its middle point on the line of its ends, so linear, as the linear rule makes a
  // default curve (the check of a read keeps the flags it finds).
  for (int p : {2, 3, 5})
    EXPECT_EQ(r->p.io[p].anout.curveFlags, qxm::io::kCurveLinear) << p;
}

TEST_F(IoSlots, TheDirectionButtonTurnsAnInputIntoAnOutputAndBack) {
  open(kSornX);
  // The button discards the control it sits on, so its number is kept to show that its data went
  // with it.
  const int input = handle(2);
  ASSERT_EQ(ui.commit(input, sn::CDIN_SETOUT), 0);
  // The direction is held in the module byte itself, 0x0C for output and 0x0B for input, and the
  // new control follows from it.
  EXPECT_EQ(r->p.hw.modules[2], 0x0C);
  const int output = handle(2);
  ASSERT_GT(output, 0);
  EXPECT_EQ(constantName(output), "CDOUT");
  EXPECT_TRUE(coversSlot(*r, 2));
  EXPECT_EQ(sn::DinCtrlGetInfoData(input), nullptr);
  // The input's parameters do not carry over; the position starts from the output default with its
  // time of 128.
  EXPECT_EQ(r->p.io[2].digital.function, 0);
  EXPECT_EQ(r->p.io[2].digital.time, 128);
  EXPECT_NE(r->p.io[2].digital.flags & 0x80, 0) << "checked as an output";
  ASSERT_EQ(ui.commit(output, sn::CDOUT_SETIN), 0);
  EXPECT_EQ(r->p.hw.modules[2], 0x0B);
  EXPECT_EQ(constantName(handle(2)), "CDIN");
  EXPECT_EQ(sn::DoutCtrlGetInfoData(output), nullptr);
  EXPECT_EQ(r->p.io[2].digital.time, 30) << "the input default's 0 ms, checked";
  EXPECT_EQ(r->p.io[2].digital.flags & 0x80, 0);
}

TEST_F(IoSlots, SwitchingAnInputAwayReleasesTheMeanSynchronisationOnIt) {
  open(kSornX);
  r->p.mean.meanSync = 3; // I/O 3 is position 2
  ASSERT_EQ(ui.commit(handle(2), sn::CDIN_SETOUT), 0);
  // An output cannot deliver the synchronisation pulse, so the reference falls back to 0; meanSync
  // counts from 1, which leaves 0 free for none.
  EXPECT_EQ(r->p.mean.meanSync, 0);
}

TEST_F(IoSlots, ADeferredCreateRunsForItsRecordOnlyWhileItExists) {
  open(kSornX);
  // The slot must be empty first, or a control that was already there would pass for the deferred
  // one.
  sn::cmoduleDiscardIO(*r, 2);
  ASSERT_EQ(handle(2), -1);
  sn::cmoduleDelayedCreateIo(*r, 2);
  EXPECT_EQ(handle(2), -1) << "not before the event loop runs";
  ui.advance(0.1);
  EXPECT_GT(handle(2), 0);
  // Posted, then the device goes: the call finds no record and builds nothing.
  sn::cmoduleDiscardIO(*r, 2);
  sn::cmoduleDelayedCreateIo(*r, 2);
  // Notebook and device go while the call is still pending, so it must look its record up again
  // when it runs instead of holding a pointer.
  sn::configHidePanel(*r);
  ASSERT_EQ(deviceRemoveDevice(kA), 0);
  // Counted after the removal, so a change can come only from the pending call. The panels are
  // counted because r may no longer be used here.
  const std::size_t panels = qxui::panelHandles().size();
  ui.advance(0.1);
  EXPECT_EQ(qxui::panelHandles().size(), panels);
}

TEST_F(IoSlots, AControlThatCannotBeBuiltLeavesItsCodeAndNoPanel) {
  open(kSornX);
  // Position -1 stands for all positions, here as in the other page steps.
  sn::cmoduleDiscardIO(*r, -1);
  // Together with the negative monitor size below, this makes the building of a control panel
  // fail.
  ui.setResolutionAdjustment(100);
  ui.setMonitor(1, 0, 0, 1680, -1020);
  EXPECT_EQ(sn::cmoduleCreateIo(*r, -1), -28) << "the first control stops the loop";
  // The error code is stored in place of the handle, so page steps have to test for a value above
  // 0. Position 1 was not reached and stays -1.
  EXPECT_EQ(handle(0), -28);
  EXPECT_EQ(handle(1), -1);
  // Every page step skips it.
  sn::cmoduleSetConfigToPanel(*r, -1);
  sn::cmoduleCheckLimits(*r, -1);
  sn::cmoduleResize(*r, -1);
  // Preset to something else, so the text below proves that the call wrote it although the
  // position has no control.
  char text[256] = "x";
  sn::cmoduleGetAnoutParamValue(*r, 0, 10, 0, text);
  EXPECT_STREQ(text, "0 ms");
}

TEST_F(IoSlots, TheSlotPagesHoldTwoSlotsTheLowerCreatedFirst) {
  // The control ids are variables that the builder fills in, so the table holds their addresses
  // and they are read after the build.
  const struct {
    int (*build)(int);
    int *lower, *upper;
  } pages[] = {{sn::BuildCIO_1_2, &sn::CIO_1_2_IO2, &sn::CIO_1_2_IO1},
               {sn::BuildCIO_3_4, &sn::CIO_3_4_IO4, &sn::CIO_3_4_IO3},
               {sn::BuildCIO_5_6, &sn::CIO_5_6_IO6, &sn::CIO_5_6_IO5}};
  for (const auto &[build, lower, upper] : pages) {
    const int page = build(0);
    ASSERT_GT(page, 0);
    EXPECT_EQ(panelAttr(page, ATTR_WIDTH), 788);
    EXPECT_EQ(panelAttr(page, ATTR_HEIGHT), 535);
    // Ids follow the order of creation, so 2 for the lower slot and 3 for the upper one show that
    // the lower was created first.
    EXPECT_EQ(*lower, 2);
    EXPECT_EQ(*upper, 3);
    // The upper slot ends at 10 + 240 = 250, and a gap of 10 puts the lower one at 260.
    EXPECT_EQ(ctrlAttr(page, *lower, ATTR_TOP), 260);
    EXPECT_EQ(ctrlAttr(page, *upper, ATTR_TOP), 10);
    for (int slot : {*lower, *upper}) {
      EXPECT_EQ(ctrlAttr(page, slot, ATTR_LEFT), 10);
      EXPECT_EQ(ctrlAttr(page, slot, ATTR_WIDTH), 760);
      EXPECT_EQ(ctrlAttr(page, slot, ATTR_HEIGHT), 240);
    }
    // These pages are built without a notebook, so nothing else discards them.
    DiscardPanel(page);
  }
}

TEST_F(IoSlots, ANotebookResizeLaysEveryControlOverItsSlotAgain) {
  open(kSornX);
  for (int p = 0; p < 6; ++p)
    SetPanelAttribute(handle(p), ATTR_TOP, 300);
  // Slots start at 10 or 260, so 300 fits neither; without this check the test could pass though
  // nothing had moved.
  ASSERT_FALSE(coversSlot(*r, 2));
  ui.panelEvent(r->panel(sn::SLOT_CCONF), EVENT_PANEL_SIZE);
  for (int p = 0; p < 6; ++p)
    EXPECT_TRUE(coversSlot(*r, p)) << p;
  // The control takes the height of its slot, not that of its own design.
  EXPECT_EQ(panelAttr(handle(2), ATTR_HEIGHT), 240) << "a digital input, designed 153 high";
}

} // namespace
} // namespace sorntest
