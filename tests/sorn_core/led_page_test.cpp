// The LED page: defaults on CLED and in the printout, the rows a variant lacks, the mask bits
// without a box, the designations cut and always terminated, the registers on every variant,
// and the context help of the float-map and LED pages.
#include "fixture.h"

#include <qxm/framework/exports.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdevinfo.h>
#include <qxm/sorn/pages/cled.h>
#include <qxm/sorn/pages/cregister.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/sorn/panels/cled.h>

#include <cstring>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace fw = qxm::framework;

constexpr int kAddr = (1 << 16) | 7;
// The RS485 bit of the hardware flags; open() combines it with the variant's id in the same word.
constexpr std::uint16_t kRs485 = 0x20;

class LedPage : public Core {
protected:
  // Null until open() has run, so a test calls open() before it touches r, page or the helpers
  // below.
  sn::DeviceConfig *r = nullptr;
  int page = 0;

  // Adds the device and builds its notebook. The hardware flags are set before configDisplayPanel
  // so that the page is first drawn with the rows of this fitting. Clearing the log at the end
  // leaves a test only the register traffic it causes itself.
  void open(int type = sn::kTypeSornX, bool rs485 = true) {
    r = &addDevice(kAddr, "Feeder", type);
    r->p.hw.hwFlags = static_cast<std::uint16_t>((rs485 ? kRs485 : 0) | sn::cdevinfoGetSornSIDFromDeviceID(type));
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    page = r->panel(sn::SLOT_CLED);
    ASSERT_GT(page, 0);
    device().takeLog();
  }
  // Starts at -1, so a box that could not be read matches neither 0 nor 1.
  int box(const int *list, int bit) const {
    int v = -1;
    GetCtrlVal(page, list[bit], &v);
    return v;
  }
  int dimmed(int control) const {
    int d = -1;
    GetCtrlAttribute(page, control, ATTR_DIMMED, &d);
    return d;
  }
  std::string text(int control) const {
    std::string t;
    GetCtrlVal(page, control, &t);
    return t;
  }
  std::string printout(int parameter, int element) {
    char t[3000];
    sn::cledGetParamValue(*r, parameter, element, t);
    return t;
  }
};

TEST_F(LedPage, DefaultsOnThePageAndInThePrintout) {
  open();
  const int *a = sn::cledGetChkListA();
  const int *b = sn::cledGetChkListB();
  for (int bit = 0; bit < sn::kLedFunctions; ++bit) {
    // Bit 3 alone is mask 0x0008 for LED A, and bit 1 alone is 0x0002 for LED B.
    EXPECT_EQ(box(a, bit), bit == 3 ? 1 : 0) << bit;
    EXPECT_EQ(box(b, bit), bit == 1 ? 1 : 0) << bit;
  }
  EXPECT_EQ(text(sn::CLED_STRLEDA), "RS485");
  EXPECT_EQ(text(sn::CLED_STRLEDB), "USB");
  EXPECT_EQ(text(sn::CLED_STRLEDC), "Feeder");
  EXPECT_EQ(dimmed(sn::CLED_STRLEDC), 1);
  const struct {
    int parameter, element;
    // Parameters 1 and 2 print one mask bit as "x" or "-", and an element outside the mask (-1 or
    // 16) prints "-". Parameters 3 and 4 print the designations, also for element -1; 0 and 5 lie
    // outside the block's parameters and print nothing.
    const char *text;
  } cases[] = {{1, 3, "x"},     {1, 2, "-"},    {1, -1, "-"}, {1, 16, "-"}, {2, 1, "x"},
               {3, 0, "RS485"}, {4, -1, "USB"}, {0, 0, ""},   {5, 0, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(printout(c.parameter, c.element), c.text) << c.parameter << "/" << c.element;
}

TEST_F(LedPage, RowsTheVariantLacksAreDimmedAndKeepTheirBits) {
  open(sn::kTypeSornX, false);
  r->p.led.functionMaskA = 0x000C; // both Modbus bits
  sn::cledSetConfigToPanel(*r);
  for (int control : {sn::CLED_STRMODB, sn::CLED_BA2, sn::CLED_BA3, sn::CLED_BB2, sn::CLED_BB3, sn::CLED_SB2})
    EXPECT_EQ(dimmed(control), 1) << control;
  for (int control : {sn::CLED_BA0, sn::CLED_BB1, sn::CLED_BA6, sn::CLED_BA11, sn::CLED_STRSTATE3})
    EXPECT_EQ(dimmed(control), 0) << control;
  // An edit elsewhere: the dimmed rows' bits come back from their boxes unchanged.
  ui.setValue(page, sn::CLED_BA0, 1);
  // The edit rebuilds the mask from its boxes, dimmed ones included: 0x000C plus bit 0 gives
  // 0x000D.
  EXPECT_EQ(r->p.led.functionMaskA, 0x000D);

  // A variant without relays dims rows 6-7 at once; their bits stay.
  r->p.led.functionMaskB = 0x00C0;
  const int devinfo = r->panel(sn::SLOT_CDEVINFO);
  SetCtrlVal(devinfo, sn::CDEVINFO_DEVTYPE, sn::kSornE);
  // SetCtrlVal raises no event, so the handler for the device type is called directly.
  sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_DEVTYPE);
  for (int control : {sn::CLED_STRSTATE2, sn::CLED_BB6, sn::CLED_BB7, sn::CLED_S12, sn::CLED_S22})
    EXPECT_EQ(dimmed(control), 1) << control;
  EXPECT_EQ(dimmed(sn::CLED_BB8), 0); // pulse outputs stay
  EXPECT_EQ(r->p.led.functionMaskB, 0x00C0);
  // The box is checked although only the record was changed, so the change of variant also
  // refilled the page from the record.
  EXPECT_EQ(box(sn::cledGetChkListB(), 6), 1);
}

TEST_F(LedPage, BitsWithoutABoxGoAtTheFirstEditAndAWriteWithoutOneKeepsThem) {
  open();
  // Bit 3 has a box, bits 12 to 15 have none.
  r->p.led.functionMaskA = 0xF008;
  sn::cledSetConfigToPanel(*r);
  ASSERT_GE(sn::cledWriteData(*r), 0);
  // 34 registers are the whole 68-byte block: two 2-byte masks and two 32-byte designations.
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"W 5100 34"});
  // The fake's array counts from 0, so register 5100 is element 5099.
  EXPECT_EQ(device().regs[5099], 0xF008);
  // The click is on a box of LED B, yet mask A is rebuilt as well: 0xF008 becomes 0x0008.
  ui.click(page, sn::CLED_BB4);
  EXPECT_EQ(r->p.led.functionMaskA, 0x0008);
}

TEST_F(LedPage, ADesignationKeepsAtMostItsFirst31Characters) {
  open();
  const std::string forty(40, 'W');
  ui.setValue(page, sn::CLED_STRLEDB, forty.c_str());
  EXPECT_EQ(std::string(r->p.led.textB), forty.substr(0, 31));
  EXPECT_EQ(text(sn::CLED_STRLEDB), forty.substr(0, 31));
  // What the device description says stays on LED C: typing there is not possible.
  ui.setValue(page, sn::CLED_STRLEDC, "typed");
  EXPECT_EQ(text(sn::CLED_STRLEDC), "Feeder");
}

TEST_F(LedPage, ALoadedDesignationOfThirtyTwoCharactersEndsWithinItsField) {
  open();
  std::vector<std::uint8_t> buffer(sn::kBufferBytes, 0);
  sn::configSetParsToBuffer(*r, buffer.data());
  // Offset of the LED row in the parameter buffer. The masks take its first 4 bytes, so LED A's
  // text starts at +4 and LED B's at +36.
  constexpr std::size_t kLedRow = 788;
  std::memset(&buffer[kLedRow + 4], 'Z', 32);  // LED A: 32 characters, no terminator
  std::memset(&buffer[kLedRow + 36], 'Y', 32); // LED B as well
  sn::configSetParsToPanel(*r, buffer.data(), 1.23f);
  const std::string z31(31, 'Z');
  EXPECT_EQ(sn::cledDesignation(*r, 0), z31);
  EXPECT_EQ(sn::cledDesignation(*r, 1), std::string(31, 'Y'));
  EXPECT_EQ(sn::cledDesignation(*r, 2), "");
  // The 32nd byte gives way to the terminator, which leaves 31 characters.
  EXPECT_EQ(r->p.led.textA[31], '\0');
  EXPECT_EQ(text(sn::CLED_STRLEDA), z31);
  EXPECT_EQ(printout(3, -1), z31);
}

TEST_F(LedPage, EveryVariantReadsTheWholeBlock) {
  for (int type : {sn::kTypeSornS, sn::kTypeSornF, sn::kTypeSornE, sn::kTypeSornC, sn::kTypeSornX}) {
    // Adding the type gives each variant an address of its own.
    sn::DeviceConfig &d = addDevice(kAddr + type, "Feeder", type);
    const std::uint16_t masks[2] = {0x0040, 0x0801};
    device().set(5100, masks, 4);
    device().takeLog();
    ASSERT_GE(sn::cledReadData(d), 0) << type;
    EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 5100 34"}) << type;
    EXPECT_EQ(d.p.led.functionMaskA, 0x0040) << type;
  }
  // A failed read keeps the block.
  sn::DeviceConfig &d = addDevice(kAddr);
  // Register 5120 lies inside the block (5100 to 5133), so the read fails although the masks come
  // before it. The mask expected below is the default of the newly added device.
  device().faultRegister = 5120;
  EXPECT_LT(sn::cledReadData(d), 0);
  EXPECT_EQ(d.p.led.functionMaskA, 0x0008);
}

TEST_F(LedPage, HelpTopicsOfTheLedAndFloatPages) {
  open();
  // Static, because a lambda without captures is needed for the function pointer and can still
  // reach this variable.
  static int asked = 0;
  fw::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  const struct {
    sn::SornPanelSlot slot;
    const int *control;
    int id;
  } cases[] = {{sn::SLOT_CLED, &sn::CLED_STRLEDA, 2249},    {sn::SLOT_CLED, &sn::CLED_STRLEDB, 2249},
               {sn::SLOT_CLED, &sn::CLED_BB11, 2250},       {sn::SLOT_CLED, &sn::CLED_BA0, 2250},
               {sn::SLOT_CLED, &sn::CLED_SB3, 0},           {sn::SLOT_CFLOAT, &sn::CFLOAT_MEASTYPES, 2165},
               {sn::SLOT_CFLOAT, &sn::CFLOAT_STRMEASVAL, 0}};
  for (const auto &c : cases) {
    // Reset for each case, so that an id left by the previous one cannot pass for an answer; the
    // cases with 0 expect no topic.
    asked = 0;
    ui.rightClick(r->panel(c.slot), *c.control);
    ui.pass();
    EXPECT_EQ(asked, c.id) << *c.control;
  }
  // A help request changes nothing on the page.
  EXPECT_EQ(r->p.led.functionMaskA, 0x0008);
  // The import table outlives this test, so the hook is taken out again.
  fw::DeviceImportsTable.DisplayContextHelp = nullptr;
}

} // namespace
} // namespace sorntest
