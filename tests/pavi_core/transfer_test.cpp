// The parameter read and write against simulated transmitters in memory: the requests by
// firmware, the identity check, the delivery state, a refused confirmation.
#include "fixture.h"

#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/panels.h"

#include <qxm/abi/errors.h>
#include <qxm/core/timestamp.h>
#include <qxm/framework/dialog.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace pv = qxm::pavi;
namespace fw = qxm::framework;
using pavitest::host;
using pavitest::PaviCore;
using ::testing::ElementsAre;

namespace {

TEST_F(PaviCore, ReadAndWriteMoveTheBlockTheFirmwareHas) {
  struct Case {
    int minor, build;
    std::vector<std::string> read, write;
  };
  const Case cases[] = {{0,
                         50,
                         {"read 1073 8", "read 514 247", "selected 261", "description"},
                         {"read 1075 5", "selected 261", "write 516 245", "description"}},
                        {1,
                         40,
                         {"read 1073 8", "read 514 261", "selected 261", "description"},
                         {"read 1075 5", "selected 261", "write 516 259", "description"}},
                        {3,
                         80,
                         {"read 1073 8", "read 401 1", "read 514 278", "selected 261", "description"},
                         {"read 1075 5", "write 401 1", "selected 261", "write 516 276", "description"}}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.build);
    host().units[unit] = pavitest::pavibRegisters(unit, 1, c.minor, c.build);
    pv::DeviceConfig *r = add(261, unit);
    host().calls.clear();
    EXPECT_EQ(pv::configReadParsFromDevice(r), 0);
    EXPECT_THAT(host().calls, ::testing::ElementsAreArray(c.read));
    EXPECT_EQ(pv::configIsReaded(r), 1);
    EXPECT_EQ(r->pars.input.rangeEnd1, 200.0f);
    EXPECT_EQ(r->pars.meterExponent, c.minor == 3 ? 3 : 0);
    host().calls.clear();
    const auto before = host().units[unit];
    EXPECT_EQ(pv::configWriteParsToDevice(r), 0);
    EXPECT_THAT(host().calls, ::testing::ElementsAreArray(c.write));
    const auto &after = host().units[unit];
    // Every register of the block comes back as read, but the time stamp: now.
    for (int reg = 518; reg <= 791; ++reg)
      EXPECT_EQ(after[static_cast<std::size_t>(reg)], before[static_cast<std::size_t>(reg)]) << reg;
    pavitest::expectStampedNow(after);
    ++unit;
  }
}

TEST_F(PaviCore, AnotherTypeOrHardwareWordRefusesTheWriteBeforeAnythingIsWritten) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  for (int reg : {1075, 1078}) {
    SCOPED_TRACE(reg);
    auto &regs = host().units[4];
    const auto old = regs[static_cast<std::size_t>(reg)];
    regs[static_cast<std::size_t>(reg)] = static_cast<std::uint16_t>(old ^ 0x8000);
    host().calls.clear();
    EXPECT_EQ(pv::configWriteParsToDevice(r), QXM_ERR_WRONG_DEVICE_TYPE);
    // Not even the meter exponent went out.
    EXPECT_THAT(host().calls, ElementsAre("read 1075 5"));
    regs[static_cast<std::size_t>(reg)] = old;
  }
}

TEST_F(PaviCore, AReadFailingAtTheBlockKeepsTheWholeRecord) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  const pv::PaviParameters kept = r->pars;
  host().failAt[514] = QXM_ERR_TIMEOUT;
  host().calls.clear();
  EXPECT_EQ(pv::configReadParsFromDevice(r), QXM_ERR_TIMEOUT);
  EXPECT_THAT(host().calls, ::testing::Not(::testing::Contains("description"))); // the tree keeps its text
  // The identity too: the device's over the record's older set would be saved as one.
  EXPECT_EQ(std::memcmp(&r->pars, &kept, sizeof kept), 0);
  EXPECT_EQ(pv::configIsReaded(r), 0);
  // A failing identity read changes nothing at all.
  host().failAt.clear();
  host().failAt[1073] = QXM_ERR_TIMEOUT;
  pv::DeviceConfig *s = add(261, 0x10004);
  const pv::PaviParameters before = s->pars;
  EXPECT_EQ(pv::configReadParsFromDevice(s), QXM_ERR_TIMEOUT);
  EXPECT_EQ(std::memcmp(&s->pars, &before, sizeof before), 0);
}

// The configuration date names the last write the device received: a write that fails at the
// block keeps the record's stamp (a file saved after it would carry a date the device never
// got); the next write that succeeds stamps it.
TEST_F(PaviCore, OnlyAWriteThatSucceedsStampsTheRecord) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  r->pars.timeStamp = 12345;
  host().failAt[516] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(pv::configWriteParsToDevice(r), QXM_ERR_TIMEOUT);
  EXPECT_EQ(r->pars.timeStamp, 12345u);
  host().failAt.clear();
  EXPECT_EQ(pv::configWriteParsToDevice(r), 0);
  EXPECT_NEAR(static_cast<double>(r->pars.timeStamp), static_cast<double>(qxm::core::timeGetTimeStamp()), 5.0);
}

TEST_F(PaviCore, TheDeliveryStateKeepsTheIdentityAndWritesTheDefaults) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  const auto identity = std::vector<std::uint16_t>(host().units[4].begin() + 1073, host().units[4].begin() + 1081);
  EXPECT_EQ(pv::configWriteDeliveryStateToDevice(r), 0);
  const auto &regs = host().units[4];
  EXPECT_EQ(std::vector<std::uint16_t>(regs.begin() + 1073, regs.begin() + 1081), identity);
  pv::DeviceConfig d{};
  d.pars = pv::defaultParameters();
  pv::PaviParameterImage img{};
  pv::configSetParsToBuffer(&d, &img);
  for (int reg = 518; reg <= 791; ++reg) {
    std::uint16_t v = 0;
    std::memcpy(&v, img.bytes + pv::imageByteOfRegister(reg), 2);
    // The meter page is taken before the write, but a page that shows the record as it is
    // leaves its words alone: the defaults' counting mode "none" (which the mode ring has no
    // item for) and pulse rate go out as they are.
    EXPECT_EQ(regs[static_cast<std::size_t>(reg)], v) << reg;
  }
  EXPECT_EQ(r->pars.typeWord, 0x0164);
  EXPECT_EQ(r->pars.hardware, 0x0012);
  EXPECT_STREQ(r->pars.description, "PAVIX");
}

// The delivery set is the defaults as the record's check holds them for this device: on a
// firmware older than the meter (input 1's default unit is not one its type offers) a save
// then a load gave another unit, and the read then write after it changed the device. A
// current firmware keeps the defaults as they are.
TEST_F(PaviCore, TheDeliveryStateIsTheSetTheDeviceCanHold) {
  struct Case {
    int minor, build;
    std::uint16_t unit1;
  };
  int unit = 4;
  for (const Case &c : {Case{1, 40, 29}, Case{3, 129, pv::defaultParameters().matrix.unit1}})
    for (bool pages : {false, true}) {
      SCOPED_TRACE(c.build);
      SCOPED_TRACE(pages ? "notebook built" : "notebook never opened");
      host().units[unit] = pavitest::pavibRegisters(unit, 1, c.minor, c.build);
      char description[] = "T";
      ASSERT_EQ(pv::devNewDevice(261, unit, 0, description), 0);
      pv::DeviceConfig *r = pv::PavisInfos().at(pv::PavisInfos().count() - 1);
      if (pages) {
        ASSERT_EQ(pv::configBuildPages(r), 0);
      }
      ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
      ASSERT_EQ(pv::configWriteDeliveryStateToDevice(r), 0);
      EXPECT_EQ(r->pars.matrix.unit1, c.unit1);
      pv::PaviParameterImage saved{}, loaded{};
      pv::configSetParsToBuffer(r, &saved);
      pv::configSetParsToPanel(r, saved.bytes);
      pv::configSetParsToBuffer(r, &loaded);
      for (std::size_t b = 0; b < sizeof saved.bytes; ++b)
        EXPECT_EQ(loaded.bytes[b], saved.bytes[b]) << b;
      const auto device = host().units[unit];
      ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
      ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
      pavitest::expectAsBeforeButTheStamp(device, host().units[unit]);
      ++unit;
    }
}

TEST_F(PaviCore, ADeclinedWriteWritesNothingAndEndsWithoutError) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  add(261, 4);
  for (auto *write : {&pv::devSetParsData, &pv::devSetDeliveryState}) {
    host().calls.clear();
    ui.script().act([](qxui::test::Driver &d) { d.commit(fw::confirmPanel(), fw::CONFIRM_CANCEL); });
    EXPECT_EQ(write(4), 0);
    EXPECT_TRUE(host().calls.empty());
  }
}

TEST_F(PaviCore, ARecordRemovedDuringTheConfirmationEndsTheWriteQuietly) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  add(261, 4);
  host().calls.clear();
  ui.script().act([](qxui::test::Driver &d) {
    pv::devRemoveDevice(4);
    d.commit(fw::confirmPanel(), fw::CONFIRM_CONFIRM);
  });
  EXPECT_EQ(pv::devSetParsData(4), QXM_ERR_BAD_PARAMETER);
  EXPECT_TRUE(host().calls.empty());
}

TEST_F(PaviCore, TheAddressChangeKeepsTheIndexBits) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 0x20004);
  EXPECT_EQ(pv::devChangeAddr(0x0109, 0x20004, 0), 0);
  EXPECT_EQ(host().units[4][514], 0x0109);
  EXPECT_EQ(r->DeviceAddr, 0x20109);
  EXPECT_EQ(r->pars.modbusAddr, 9);
  // A refused write keeps both.
  host().failAt[514] = -9;
  EXPECT_EQ(pv::devChangeAddr(0x010A, 0x20109, 0), -9);
  EXPECT_EQ(r->DeviceAddr, 0x20109);
  EXPECT_EQ(r->pars.modbusAddr, 9);
}

TEST(PaviModbus, TheResponseDelayHasAMinimumByRate) {
  struct Case {
    std::uint16_t word;
    int delay;
  };
  // index 0 9600, 1 14400, 2 19200, 3 38400
  for (const Case &c : {Case{0x0000, 4}, Case{0x0001, 3}, Case{0x0102, 2}, Case{0x0003, 1}, Case{0x0A00, 10}}) {
    pv::DeviceConfig r{};
    r.pars.modbusWord = c.word;
    pv::cmodbCheckLimits(&r);
    EXPECT_EQ(r.pars.modbusWord >> 8, c.delay) << std::hex << c.word;
  }
  EXPECT_EQ(pv::cmodbGetBaudRateIndex(4800), 0);
  EXPECT_EQ(pv::cmodbGetBaudRateIndex(115200), 6);
  pv::DeviceConfig r{};
  r.pars.modbusWord = 0x3222;
  EXPECT_EQ(pv::cmodbGetBaudrate(&r), 19200u);
  EXPECT_EQ(pv::cmodbGetParity(&r), 0);
  EXPECT_EQ(pv::cmodbGetStopBits(&r), 2);
}

} // namespace

namespace {

// The device-type word's bits the device page does not show (bit 0, the 20 kOhm option, bits
// 1 and 7, bits 12-15) stay the device's: an edit of the page, two writes, and the set saved to
// a buffer and loaded into another record keep them, and the second write is not refused.
TEST_F(PaviCore, TypeWordBitsThePageDoesNotShowSurviveWritesAndFiles) {
  int index = 0;
  for (std::uint16_t bit : {0x0001, 0x0002, 0x0080, 0x1000, 0x8000}) {
    const auto word = static_cast<std::uint16_t>(0x0164 | bit);
    host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
    host().units[4][1075] = word;
    pv::DeviceConfig *r = add(261, (++index << 16) | 4);
    pv::configDisplayPanel(r); // the user edits the device page
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0) << bit;
    ui.setValue(r->win.CDEVINFO, CDEVINFO_DESCR, "Neu");
    ui.commit(r->win.CDEVINFO, CDEVINFO_DESCR);
    EXPECT_EQ(r->pars.typeWord, word) << bit;
    EXPECT_EQ(pv::configWriteParsToDevice(r), 0) << bit;
    EXPECT_EQ(pv::configWriteParsToDevice(r), 0) << bit;
    pv::PaviParameterImage image{};
    pv::configGetParsFromPanel(r, &image);
    std::uint16_t saved = 0;
    std::memcpy(&saved, image.bytes + 4, 2);
    EXPECT_EQ(saved, word) << bit;
    pv::DeviceConfig *other = add(261, (++index << 16) | 4);
    pv::configSetParsToPanel(other, image.bytes);
    EXPECT_EQ(other->pars.typeWord, word) << bit;
    EXPECT_EQ(pv::configWriteParsToDevice(other), 0) << bit;
  }
}

} // namespace

namespace {

// A read and a write with the notebook hidden leave its pages to the next display: the write
// in between sends the record that was read, and the display shows it.
TEST_F(PaviCore, HiddenPagesAreFilledWhenTheNotebookIsShown) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4, 0, "OLD");
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  EXPECT_EQ(r->pagesBehind, 1);
  const auto before = host().units[4];
  ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
  for (int reg = 518; reg <= 791; ++reg)
    EXPECT_EQ(host().units[4][static_cast<std::size_t>(reg)], before[static_cast<std::size_t>(reg)]) << reg;
  pv::configDisplayPanel(r);
  EXPECT_EQ(r->pagesBehind, 0);
  char shown[32] = {};
  GetCtrlVal(r->win.CDEVINFO, CDEVINFO_DESCR, shown);
  EXPECT_EQ(std::string(shown, 4), "PAVI");
}

} // namespace

namespace {

// A write takes the set against the firmware the device has now, read on its way (an older
// firmware has no zoom: the take gives every combination output the whole span). A write that
// then fails at the block leaves the record as it was, firmware version included, so a file
// saved after it carries the record the user had, and the pages show it.
TEST_F(PaviCore, AWriteFailingAtTheBlockKeepsTheRecordItTookFromThePages) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  pv::configDisplayPanel(r);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  r->pars.matrix.zoomStart2 = 20;
  r->pars.matrix.zoomEnd2 = 80;
  pv::configSetParsToPanel(r, nullptr);
  const pv::PaviParameters kept = r->pars;
  host().units[4][1076] = 40; // the device now runs firmware 1.3.40
  host().failAt[516] = QXM_ERR_TIMEOUT;
  EXPECT_EQ(pv::configWriteParsToDevice(r), QXM_ERR_TIMEOUT);
  EXPECT_EQ(r->pars.matrix.zoomStart2, 20.0f);
  EXPECT_EQ(r->pars.matrix.zoomEnd2, 80.0f);
  EXPECT_EQ(std::memcmp(&r->pars, &kept, sizeof kept), 0);
  // The page shows the record's zoom again, not the span the failed take gave.
  float shown = 0;
  GetCtrlVal(r->win.CMATRIX2, CMATRIX2_ZOE2, &shown);
  float start = 0, end = 0;
  pv::cmatrixCalcZoomFromPercent(r, 1, &start, &end);
  EXPECT_EQ(shown, end);
}

// A float of the parameter set in a simulated transmitter's registers (reg, reg + 1).
float floatAt(const pavitest::Registers &regs, int reg) {
  float v = 0;
  std::memcpy(&v, regs.data() + reg, 4);
  return v;
}
void setFloatAt(pavitest::Registers &regs, int reg, float v) { std::memcpy(regs.data() + reg, &v, 4); }

constexpr int kSettlingReg = 546, kAlarmOnReg = 552, kLimitOnReg = 556, kGradientReg = 590;

// A device may hold a settling time below the minimum its inputs need (set elsewhere, or by an
// older program). A read and a write with nothing edited leave it on the device, with the
// notebook built or not, and so does an edit of a field the minimum does not depend on; an
// edit of the settling time or of what the minimum depends on (the frequency) raises it.
TEST_F(PaviCore, ASettlingTimeBelowItsMinimumSurvivesAnUneditedWrite) {
  constexpr float kHeld = 0.2443f; // mV with break detection at 50 Hz needs 0.275 s
  struct Case {
    const char *name;
    bool notebook;
    const int *ctrl; // null: nothing edited (the control ids are set when the pages are built)
    double typed;    // what is entered there
    float written;
  };
  const Case cases[] = {{"unedited, no notebook", false, nullptr, 0, kHeld},
                        {"unedited, notebook shown", true, nullptr, 0, kHeld},
                        {"the range end edited", true, &CMEAS_VE1, 150.0, kHeld},
                        {"the settling time edited below the minimum", true, &CMEAS_TSET, 0.25, 0.275f},
                        {"the frequency edited", true, &CMEAS_FREQ, 40.0, 12.0f / 40.0f + 0.035f}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 1, 40);
    setFloatAt(regs, kSettlingReg, kHeld);
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    EXPECT_FLOAT_EQ(pv::cmeasCalcMinSettlingTime(r), 0.275f);
    EXPECT_EQ(r->pars.input.settlingTime, kHeld);
    if (c.ctrl) {
      ASSERT_GT(*c.ctrl, 0);
      ui.setValue(r->win.CMEAS, *c.ctrl, c.typed);
      ui.commit(r->win.CMEAS, *c.ctrl);
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    EXPECT_FLOAT_EQ(floatAt(host().units[unit], kSettlingReg), c.written);
    if (!c.ctrl)
      pavitest::expectAsBeforeButTheStamp(regs, host().units[unit]);
    ++unit;
  }
}

// The same for the times held to the settling time (1 s here): a device's alarm delay, limit
// delay and gradient period below it survive a read and a write with nothing edited. A time
// the user enters is held to the rule, and a new settling time holds all of them to it.
TEST_F(PaviCore, DelaysBelowTheSettlingTimeSurviveAnUneditedWrite) {
  struct Case {
    const char *name;
    bool notebook;
    int page; // 0: nothing edited, 1 alarm page, 2 limit page, 3 input page
    double typed;
    float alarmOn, limitOn, gradient; // written
  };
  const Case cases[] = {{"unedited, no notebook", false, 0, 0, 0.5f, 0.25f, 2.5f},
                        {"unedited, notebook shown", true, 0, 0, 0.5f, 0.25f, 2.5f},
                        {"the alarm delay entered below", true, 1, 0.7, 0.0f, 0.25f, 2.5f},
                        {"the gradient period entered below", true, 2, 3.0, 0.5f, 0.25f, 4.0f},
                        {"a new settling time", true, 3, 1.5, 0.0f, 0.0f, 6.0f}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 1, 40);
    setFloatAt(regs, kAlarmOnReg, 0.5f);
    setFloatAt(regs, kLimitOnReg, 0.25f);
    setFloatAt(regs, kGradientReg, 2.5f);
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    ASSERT_EQ(r->pars.input.settlingTime, 1.0f);
    const int panels[] = {0, r->win.CALARM, r->win.CLIMIT, r->win.CMEAS};
    const int ctrls[] = {0, CALARM_TON, CLIMIT_GRADTIME, CMEAS_TSET};
    if (c.page != 0) {
      ui.setValue(panels[c.page], ctrls[c.page], c.typed);
      ui.commit(panels[c.page], ctrls[c.page]);
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    const auto &after = host().units[unit];
    EXPECT_EQ(floatAt(after, kAlarmOnReg), c.alarmOn);
    EXPECT_EQ(floatAt(after, kLimitOnReg), c.limitOn);
    EXPECT_EQ(floatAt(after, kGradientReg), c.gradient);
    if (c.page == 0)
      pavitest::expectAsBeforeButTheStamp(regs, after);
    ++unit;
  }
}

// Input 1 a Pt100 (2-wire), input 2 type K (external reference junction) at the ranges given,
// scaled as a device with temperature inputs holds them: factors 1, no offsets.
void pt100AndTypeK(pavitest::Registers &regs, float start1, float end1, float start2, float end2) {
  regs[522] = 0x0021;
  regs[533] = 0x0670;
  setFloatAt(regs, 523, start1);
  setFloatAt(regs, 525, end1);
  setFloatAt(regs, 534, start2);
  setFloatAt(regs, 536, end2);
  for (int reg : {527, 538})
    setFloatAt(regs, reg, 1.0f);
  for (int reg : {775, 781})
    setFloatAt(regs, reg, 0.0f);
}

// The four floats at those registers are the ones expected.
void expectFloatsAt(const pavitest::Registers &regs, const int (&at)[4], const float (&expected)[4]) {
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(floatAt(regs, at[i]), expected[i]) << "register " << at[i];
}

// A device may hold an input range outside its sensor's range or narrower than its type's
// span (Pt100 -213.4567 ... 861.2345 degC against -200 ... 850; type K 101.2345 ... 187.6543
// against a span of 259): a read and a write with nothing edited leave it, and so does an edit
// of another field. A range the user enters, or a new sensor, is held to the limits, and the
// field shows what is written; a range that is no number or not rising is repaired on the read.
TEST_F(PaviCore, AnInputRangeTheDeviceHoldsOutsideItsLimitsSurvivesAnUneditedWrite) {
  constexpr float kStart1 = -213.4567f, kEnd1 = 861.2345f, kStart2 = 101.2345f, kEnd2 = 187.6543f;
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char *name;
    bool notebook;
    const int *ctrl; // on the input page; null: nothing edited
    double typed;
    float start1, end1; // held by the device
    float written[4];   // input 1 start, end, input 2 start, end
  };
  const Case cases[] = {
      {"unedited, no notebook", false, nullptr, 0, kStart1, kEnd1, {kStart1, kEnd1, kStart2, kEnd2}},
      {"unedited, notebook shown", true, nullptr, 0, kStart1, kEnd1, {kStart1, kEnd1, kStart2, kEnd2}},
      {"input 1's line resistance edited", true, &CMEAS_TREF1, 2.0, kStart1, kEnd1, {kStart1, kEnd1, kStart2, kEnd2}},
      {"input 1's end edited", true, &CMEAS_VE1, 900.0, kStart1, kEnd1, {-200.0f, 850.0f, kStart2, kEnd2}},
      {"input 2's sensor changed to J", true, &CMEAS_SENSOR2, 5, kStart1, kEnd1, {kStart1, kEnd1, -210.0f, 1200.0f}},
      {"input 1 not rising", false, nullptr, 0, 300.1234f, 250.5678f, {300.1234f, 320.1234f, kStart2, kEnd2}},
      {"input 1's end no number", false, nullptr, 0, kStart1, kNaN, {-200.0f, 850.0f, kStart2, kEnd2}}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 3, 129);
    pt100AndTypeK(regs, c.start1, c.end1, kStart2, kEnd2);
    // Limit 2 (on input 2) inside input 2's range.
    setFloatAt(regs, 564, 150.5f);
    setFloatAt(regs, 566, 140.25f);
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    if (c.ctrl) {
      ASSERT_GT(*c.ctrl, 0);
      ui.setValue(r->win.CMEAS, *c.ctrl, c.typed);
      ui.commit(r->win.CMEAS, *c.ctrl);
      double shown = 0;
      GetCtrlVal(r->win.CMEAS, CMEAS_VE1, &shown);
      EXPECT_EQ(static_cast<float>(shown), c.written[1]) << "input 1's end as the page shows it";
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    const auto &after = host().units[unit];
    expectFloatsAt(after, {523, 525, 534, 536}, c.written);
    if (!c.ctrl && std::isfinite(c.end1) && c.end1 > c.start1)
      pavitest::expectAsBeforeButTheStamp(regs, after);
    ++unit;
  }
}

// A device may hold a limit's threshold outside the range its source gives (limit 1 on input 1,
// Pt100 -100.4321 ... 300.2468 degC, at 612.3456 / -150.789; limit 2 on input 2, type K
// 101.2345 ... 500.6789 degC, at 80.1234 / 70.4321): a read and a write with nothing edited
// leave them. A threshold entered, a new source or a new range of its source holds the
// thresholds concerned to the range, and the page shows what is written.
TEST_F(PaviCore, ALimitThresholdTheDeviceHoldsOutsideItsSourcesRangeSurvivesAnUneditedWrite) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kLow1 = -100.4321f, kHigh1 = 300.2468f, kLow2 = 101.2345f, kHigh2 = 500.6789f;
  constexpr float kOn1 = 612.3456f, kOff1 = -150.789f, kOn2 = 80.1234f, kOff2 = 70.4321f;
  enum Page { None, Limits, Inputs };
  struct Case {
    const char *name;
    bool notebook;
    Page page;
    const int *ctrl;
    double typed;
    float on1;        // held by the device
    float written[4]; // limit 1 on, off, limit 2 on, off
  };
  const Case cases[] = {
      {"unedited, no notebook", false, None, nullptr, 0, kOn1, {kOn1, kOff1, kOn2, kOff2}},
      {"unedited, notebook shown", true, None, nullptr, 0, kOn1, {kOn1, kOff1, kOn2, kOff2}},
      {"limit 1's on threshold entered", true, Limits, &CLIMIT_LIMON1, 999.0, kOn1, {kHigh1, kOff1, kOn2, kOff2}},
      {"limit 1's source made input 2", true, Limits, &CLIMIT_LIMIT1, 2, kOn1, {kHigh2, kLow2, kOn2, kOff2}},
      {"input 2's end entered", true, Inputs, &CMEAS_VE2, 600.0, kOn1, {kOn1, kOff1, kLow2, kLow2}},
      {"limit 1's on threshold no number", false, None, nullptr, 0, kNaN, {kLow1, kOff1, kOn2, kOff2}}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 3, 129);
    pt100AndTypeK(regs, kLow1, kHigh1, kLow2, kHigh2);
    regs[550] = 0x0201; // limit 1 on input 1, limit 2 on input 2
    setFloatAt(regs, 560, c.on1);
    setFloatAt(regs, 562, kOff1);
    setFloatAt(regs, 564, kOn2);
    setFloatAt(regs, 566, kOff2);
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    ASSERT_EQ(r->pars.limitsA.source[0], 1);
    ASSERT_EQ(r->pars.limitsA.source[1], 2);
    if (c.ctrl) {
      const int panel = c.page == Limits ? r->win.CLIMIT : r->win.CMEAS;
      ASSERT_GE(ui.setValue(panel, *c.ctrl, c.typed), 0);
      ui.commit(panel, *c.ctrl);
      double on1 = 0, on2 = 0;
      GetCtrlVal(r->win.CLIMIT, CLIMIT_LIMON1, &on1);
      GetCtrlVal(r->win.CLIMIT, CLIMIT_LIMON2, &on2);
      EXPECT_EQ(static_cast<float>(on1), c.written[0]) << "limit 1's on threshold as the page shows it";
      EXPECT_EQ(static_cast<float>(on2), c.written[2]) << "limit 2's on threshold as the page shows it";
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    const auto &after = host().units[unit];
    expectFloatsAt(after, {560, 562, 564, 566}, c.written);
    if (!c.ctrl && !std::isnan(c.on1))
      pavitest::expectAsBeforeButTheStamp(regs, after);
    ++unit;
  }
}

// The input flags word holds bits no box of the input page shows (5-15): a read and a write,
// with the notebook built and other fields edited, leave them; a box ticked sets its own bit.
// A temperature input's factor and offset the device holds other than 1 and 0 stay as well
// (the combination page shows them dimmed); a new temperature type sets them to 1 and 0.
TEST_F(PaviCore, FlagBitsAndATemperatureScaleNoControlChangesSurviveAnUneditedWrite) {
  constexpr std::uint16_t kFlags = 0xA5A2; // open detection on input 1, bits 5-15 set in a pattern
  constexpr float kFactor1 = 1.2345678f, kOffset1 = -3.4567f, kFactor2 = 2.5f, kOffset2 = 1.25f;
  struct Case {
    const char *name;
    bool notebook;
    const int *ctrl; // on the input page
    double typed;
    std::uint16_t flags; // written
    float factor2, offset2;
  };
  const Case cases[] = {{"unedited, no notebook", false, nullptr, 0, kFlags, kFactor2, kOffset2},
                        {"unedited, notebook shown", true, nullptr, 0, kFlags, kFactor2, kOffset2},
                        {"input 1's end entered", true, &CMEAS_VE1, 250.0, kFlags, kFactor2, kOffset2},
                        {"input 2's open detection ticked", true, &CMEAS_OPEN2, 1, kFlags | 0x0004, kFactor2, kOffset2},
                        {"input 2 made a thermocouple", true, &CMEAS_MESSART2, 4, 0, 1.0f, 0.0f}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 3, 129);
    regs[522] = 0x0021; // input 1: Pt100, 2-wire
    regs[533] = 0x0000; // input 2: mV
    setFloatAt(regs, 523, -100.4321f);
    setFloatAt(regs, 525, 300.2468f);
    setFloatAt(regs, 534, -123.4567f);
    setFloatAt(regs, 536, 234.5678f);
    setFloatAt(regs, 527, kFactor1);
    setFloatAt(regs, 775, kOffset1);
    setFloatAt(regs, 538, kFactor2);
    setFloatAt(regs, 781, kOffset2);
    regs[548] = kFlags;
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    ASSERT_EQ(r->pars.input.flags, kFlags);
    if (c.notebook) {
      double shown = 0;
      GetCtrlVal(r->win.CMATRIX, CMATRIX_FACTOR1, &shown);
      EXPECT_EQ(static_cast<float>(shown), kFactor1) << "input 1's factor as the page shows it";
      EXPECT_TRUE(pavitest::dimmedCtrl(r->win.CMATRIX, CMATRIX_FACTOR1));
    }
    if (c.ctrl) {
      ASSERT_GE(ui.setValue(r->win.CMEAS, *c.ctrl, c.typed), 0);
      ui.commit(r->win.CMEAS, *c.ctrl);
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    const auto &after = host().units[unit];
    EXPECT_EQ(floatAt(after, 527), kFactor1);
    EXPECT_EQ(floatAt(after, 775), kOffset1);
    EXPECT_EQ(floatAt(after, 538), c.factor2);
    EXPECT_EQ(floatAt(after, 781), c.offset2);
    if (c.flags != 0) {
      EXPECT_EQ(after[548], c.flags);
    } else {
      EXPECT_EQ(after[548] & 0xFFE0, regs[548] & 0xFFE0) << "bits 5-15 as held";
    }
    if (!c.ctrl)
      pavitest::expectAsBeforeButTheStamp(regs, after);
    ++unit;
  }
}

// A type without a range of its own (68) keeps a range the device holds as no number, bit for
// bit, through a read and a write with nothing edited; the pages show a number in its place (0),
// and a start the user enters is written as entered beside the end the device holds.
TEST_F(PaviCore, ARangeHeldAsNoNumberForATypeWithoutRangeIsWrittenBackAsHeld) {
  const float kNaN = std::bit_cast<float>(0x7FC01234u); // a quiet NaN with a payload
  constexpr float kEnd = 123.4567f;
  struct Case {
    const char *name;
    bool notebook;
    double start; // entered on the input page; NaN: nothing edited
    float written;
  };
  const Case cases[] = {{"unedited, no notebook", false, NAN, kNaN},
                        {"unedited, notebook shown", true, NAN, kNaN},
                        {"the start entered", true, 10.5, 10.5f}};
  int unit = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    pavitest::Registers regs = pavitest::pavibRegisters(unit, 1, 3, 129);
    regs[522] = 68; // input 1: a type without a range row
    setFloatAt(regs, 523, kNaN);
    setFloatAt(regs, 525, kEnd);
    host().units[unit] = regs;
    pv::DeviceConfig *r = add(261, unit);
    if (c.notebook)
      pv::configDisplayPanel(r);
    ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
    if (c.notebook) {
      for (auto [panel, ctrl] : {std::pair{r->win.CMEAS, CMEAS_VA1}, std::pair{r->win.CMATRIX1, CMATRIX1_OA1},
                                 std::pair{r->win.CMATRIX1, CMATRIX1_OE1}, std::pair{r->win.CMATRIX1, CMATRIX1_ZOA1},
                                 std::pair{r->win.CLIMIT, CLIMIT_OA1}, std::pair{r->win.CLIMIT, CLIMIT_OE1}}) {
        double shown = 0;
        GetCtrlVal(panel, ctrl, &shown);
        EXPECT_TRUE(std::isfinite(shown)) << "control " << ctrl;
      }
    }
    if (!std::isnan(c.start)) {
      ASSERT_GE(ui.setValue(r->win.CMEAS, CMEAS_VA1, c.start), 0);
      ui.commit(r->win.CMEAS, CMEAS_VA1);
    }
    ASSERT_EQ(pv::configWriteParsToDevice(r), 0);
    const auto &after = host().units[unit];
    EXPECT_EQ(std::bit_cast<std::uint32_t>(floatAt(after, 523)), std::bit_cast<std::uint32_t>(c.written));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(floatAt(after, 525)), std::bit_cast<std::uint32_t>(kEnd));
    if (std::isnan(c.start))
      pavitest::expectAsBeforeButTheStamp(regs, after);
    ++unit;
  }
}

} // namespace

// A START on a device of another variant (a Paviq in place of the Pavib read) takes that
// device's input block into the record, checked by the rules of the record's variant: the
// 5 Hz only a Paviq's list allows becomes the Pavib's lowest 10 Hz. A file saved then holds a
// set of the record's variant, which its load leaves as it is; the write refuses the other
// device and sends nothing.
TEST_F(PaviCore, AStartOnAnotherVariantGivesASetOfTheRecordsVariant) {
  host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4);
  ASSERT_EQ(pv::configReadParsFromDevice(r), 0);
  {
    pv::DeviceConfig device;
    device.pars = r->pars;
    device.pars.input.frequency = 5.0f;
    pv::cmeasSetParsToBuffer(&device, reinterpret_cast<unsigned char *>(host().units[4].data() + 522));
  }
  host().units[4][1075] = 0x0334; // a Paviq
  ASSERT_EQ(pv::cdevinfoReadFirmwareAndInputs(r), 0);
  EXPECT_EQ((r->pars.typeWord >> 8) & 0xF, 1);
  EXPECT_EQ(r->pars.input.frequency, 10.0f);
  pv::PaviParameterImage saved{}, loaded{};
  pv::configGetParsFromPanel(r, &saved);
  pv::DeviceConfig *s = add(261, 0x10004);
  pv::configSetParsToPanel(s, saved.bytes, static_cast<int>(sizeof saved.bytes));
  pv::configGetParsFromPanel(s, &loaded);
  EXPECT_EQ(std::memcmp(saved.bytes, loaded.bytes, sizeof saved.bytes), 0);
  const auto before = host().units[4];
  EXPECT_EQ(pv::configWriteParsToDevice(r), QXM_ERR_WRONG_DEVICE_TYPE);
  EXPECT_TRUE(host().units[4] == before);
}
