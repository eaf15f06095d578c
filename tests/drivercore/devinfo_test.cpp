// The shared device-information routines: module bytes, bus types, firmware thresholds,
// the version read and the bounded buffer description.
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>
#include <qxm/framework/exports.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/devinfo/panel.h>
#include <qxm/ui/keys.h>
#include <qxm/ui/ui.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace di = qxm::devinfo;
namespace core = qxm::core;
namespace fw = qxm::framework;

namespace {

struct ModuleCase {
  std::uint8_t b;
  int kind;
  int output;
  int bipolar;
  float nominal;
  float range;
};

TEST(DevInfo, ModuleByteTable) {
  const ModuleCase cases[] = {
      {0xFF, 7, 0, 1, 0.0f, 0.0f},   // none: kind 7 is no known kind, no range
      {0x49, 1, 1, 1, 20.0f, 40.0f}, // analog output, range index 4, bipolar
      {0x03, 3, 0, 0, 1.0f, 1.0f},   // digital input
      {0x0B, 3, 0, 1, 1.0f, 2.0f},   // digital input/output, configurable
      {0x04, 4, 1, 0, 1.0f, 1.0f},   // digital output
      {0x0C, 4, 1, 1, 1.0f, 2.0f},   // digital output, configurable
      {0x54, 4, 1, 0, 1.0f, 1.0f},   // relay output (range index 5)
      {0x81, 1, 1, 0, 10.0f, 10.0f}, // volt range 10
      {0x91, 1, 1, 0, 0.0f, 0.0f},   // range index 9: none
      {0x02, 2, 0, 0, 1.0f, 1.0f},   // analog input
  };
  for (const ModuleCase &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.b));
    EXPECT_EQ(di::ioModuleKind(c.b), c.kind);
    EXPECT_EQ(di::isOutputKind(di::ioModuleKind(c.b)), c.output);
    EXPECT_EQ(di::cdevinfoIsHwBipolar(c.b), c.bipolar);
    EXPECT_EQ(di::cdevinfoGetHwNennRange(c.b), c.nominal);
    EXPECT_EQ(di::cdevinfoGetHwRange(c.b), c.range);
  }
  const float ranges[] = {1, 2, 5, 10, 20, 1, 2, 5, 10, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(di::cdevinfoGetHwNennRange(static_cast<std::uint8_t>(i << 4)), ranges[i]) << i;
}

TEST(DevInfo, SameHardwareByModuleBytes) {
  EXPECT_EQ(di::cdevinfoCmpIo(0x0B, 0x0C), 0); // a configurable I/O in either direction
  EXPECT_EQ(di::cdevinfoCmpIo(0x0C, 0x0B), 0);
  EXPECT_EQ(di::cdevinfoCmpIo(0x49, 0x49), 0);
  EXPECT_EQ(di::cdevinfoCmpIo(0x03, 0x0B), 1);
  EXPECT_EQ(di::cdevinfoCmpIo(0x04, 0x0C), 1);
  EXPECT_EQ(di::cdevinfoCmpIo(0xFF, 0x49), 1);
  EXPECT_EQ(di::cdevinfoCmpIo(0x1B, 0x0C), 0); // the low nibbles decide
}

TEST(DevInfo, ModuleOutputOverTheDriversAccessor) {
  struct Rec {
    std::uint8_t modules[12];
  } r{{0x54, 0x03, 0x04, 0xFF, 0x49}};
  auto type = [](const Rec &rec, int pos) { return pos >= 0 && pos < 11 ? di::ioModuleKind(rec.modules[pos]) : 0; };
  EXPECT_EQ(di::cdevinfoIsModuleOutput(r, 0, type), 1);
  EXPECT_EQ(di::cdevinfoIsModuleOutput(r, 1, type), 0);
  EXPECT_EQ(di::cdevinfoIsModuleOutput(r, 3, type), 0);
  EXPECT_EQ(di::cdevinfoIsModuleOutput(r, 4, type), 1);
  EXPECT_EQ(di::cdevinfoIsModuleOutput(r, 11, type), 0);
}

TEST(DevInfo, BusTypeTable) {
  struct Case {
    int bus;
    int ethernet, second485, profibus;
  };
  for (const Case c : {Case{0x00, 0, 0, 0}, Case{0x10, 0, 1, 0}, Case{0x01, 1, 0, 0}, Case{0x11, 1, 1, 0},
                       Case{0x02, 0, 0, 1}, Case{0x12, 0, 1, 0}, Case{0x04, 0, 0, 0}, Case{0x08, 0, 0, 0}}) {
    const std::uint32_t flags = static_cast<std::uint32_t>(c.bus) << 8 | 0x1F;
    SCOPED_TRACE(c.bus);
    EXPECT_EQ(di::optionBusType(flags), c.bus);
    EXPECT_EQ(di::optionHasEthernet(flags), c.ethernet);
    EXPECT_EQ(di::optionHasSecondRS485(flags), c.second485);
    EXPECT_EQ(di::optionHasProfibus(flags), c.profibus);
  }
  EXPECT_EQ(di::optionHasLogger(0x1), 1);
  EXPECT_EQ(di::optionHasDisplay(0x2), 1);
  EXPECT_EQ(di::optionHasTftDisplay(0x8), 1);
  EXPECT_EQ(di::optionHasRogowski(0x10), 1);
  EXPECT_EQ(di::optionHasLogger(0x1E), 0);
}

TEST(DevInfo, FirmwareThresholdTable) {
  struct Case {
    core::VersionWord cu;
    int registers, timeZone, harmonics, ims, modbusSource;
  };
  const Case cases[] = {
      {core::versionMake(1, 13, 9999), 33, 0, 0, 0, 0}, {core::versionMake(1, 14, 0), 42, 1, 0, 0, 0},
      {core::versionMake(1, 17, 1541), 42, 1, 0, 0, 0}, {core::versionMake(1, 17, 1542), 42, 1, 1, 0, 0},
      {core::versionMake(1, 18, 0), 42, 1, 1, 0, 0},    {core::versionMake(1, 18, 1543), 42, 1, 1, 1, 0},
      {core::versionMake(1, 20, 1627), 42, 1, 1, 1, 0}, {core::versionMake(1, 20, 1628), 42, 1, 1, 1, 1},
      {core::versionMake(2, 0, 0), 42, 1, 1, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(core::versionTextSvn(c.cu));
    EXPECT_EQ(di::hardwareRegisterCount(c.cu), c.registers);
    EXPECT_EQ(di::hasFlashSize(c.cu), c.registers == 42 ? 1 : 0);
    EXPECT_EQ(di::hasTimeZone(c.cu), c.timeZone);
    EXPECT_EQ(di::hasValidFreeFloatVisuValues(c.cu), c.timeZone);
    EXPECT_EQ(di::hasDisturbanceRecorder(c.cu), c.timeZone);
    EXPECT_EQ(di::hasHarmonics(c.cu), c.harmonics);
    EXPECT_EQ(di::hasIms(c.cu), c.ims);
    EXPECT_EQ(di::hasModbusSource(c.cu), c.modbusSource);
  }
}

int lastAddr, lastCount;

TEST(DevInfo, VersionReadTakesTheImagesOfTheDriversRegisters) {
  fw::DeviceImportsTable = DeviceImports{};
  core::VersionWord v[5] = {};
  EXPECT_EQ(di::readVersionWords(4, 0x10101, 10, v, 5), QXM_ERR_SOFTWARE); // no host read
  fw::DeviceImportsTable.GetData = [](int, int, int com, int addr, int n, char *buf) {
    lastAddr = addr;
    lastCount = n;
    for (int i = 0; i < n / 2; ++i) {
      const core::VersionWord w = core::versionMake(1, 10 + i, 1500 + i);
      core::versionToBuffer(&w, buf + 4 * i);
    }
    return 0;
  };
  EXPECT_EQ(di::readVersionWords(4, 0x10101, 10, v, 5), 0);
  EXPECT_EQ(lastAddr, 9); // register 10 on the wire as 9
  EXPECT_EQ(lastCount, 10);
  EXPECT_EQ(core::versionTextSvn(v[1]), "1.11.1501");
  fw::DeviceImportsTable.GetData = [](int, int, int, int, int, char *) { return -11; };
  EXPECT_EQ(di::readVersionWords(4, 0x10101, 10, v, 5), -11);
  EXPECT_EQ(core::versionTextSvn(v[1]), "1.11.1501"); // unchanged on an error
  EXPECT_EQ(di::readVersionWords(4, 0x10101, 10, v, 17), QXM_ERR_BAD_PARAMETER);
  fw::DeviceImportsTable = DeviceImports{};

  struct Rec {
    int addr = 0x20102;
  } r;
  int seen = 0;
  EXPECT_EQ(di::cdevinfoReadFirmwareVersions(
                r,
                [&](Rec &, int addr) {
                  seen = addr;
                  return 3;
                },
                [](const Rec &rec) { return rec.addr; }),
            3);
  EXPECT_EQ(seen, 0x20102);
}

bool symbol(int code, std::string &s) {
  if (code == 0)
    return false;
  s = "S" + std::to_string(code);
  return true;
}

TEST(DevInfo, BufferDescriptionAppendsWithinItsCapacity) {
  const std::uint16_t codes[] = {1, 22, 333};
  char text[32] = "x:";
  EXPECT_EQ(di::cdevinfoGetBufferDescription(codes, -1, 3, text, sizeof text, symbol), 3);
  EXPECT_STREQ(text, "x:S1, S22, S333"); // appended, not cleared
  text[0] = '\0';
  di::cdevinfoGetBufferDescription(codes, 1, 3, text, sizeof text, symbol);
  EXPECT_STREQ(text, "S22");
  text[0] = '\0';
  di::cdevinfoGetBufferDescription(codes, 5, 3, text, sizeof text, symbol);
  EXPECT_STREQ(text, "");

  // A small text is filled up to its capacity and stays terminated.
  struct {
    char text[8];
    char guard[8];
  } small;
  std::memset(&small, '#', sizeof small);
  std::strcpy(small.text, "ab");
  di::cdevinfoGetBufferDescription(codes, -1, 3, small.text, sizeof small.text, symbol);
  EXPECT_STREQ(small.text, "abS1, S");
  EXPECT_EQ(std::string(small.guard, 8), "########");
  // A text already full without a terminator is cut inside its capacity.
  std::memset(small.text, 'z', sizeof small.text);
  di::cdevinfoGetBufferDescription(codes, -1, 3, small.text, sizeof small.text, symbol);
  EXPECT_EQ(std::string(small.text), "zzzzzzz");
  EXPECT_EQ(std::string(small.guard, 8), "########");
  // A code without a symbol keeps its place.
  const std::uint16_t withNone[] = {1, 0, 2};
  text[0] = '\0';
  di::cdevinfoGetBufferDescription(withNone, -1, 3, text, sizeof text, symbol);
  EXPECT_STREQ(text, "S1, , S2");
}

// The key filter of a page's text boxes: which key presses a tag box swallows.
TEST(DevInfo, KeyFilterOfATagBox) {
  const int panel = NewPanel(0, "P", 0, 0, 100, 300);
  const int box = NewCtrl(panel, CTRL_STRING, "", 10, 10);
  const std::string full(31, 'a');
  const struct {
    const char *text;
    int caret, key, swallowed;
  } cases[] = {
      {"", 0, '7', 1},                    // a digit may not start it
      {"", 0, 'A', 0},                    //
      {"Ab", 2, '7', 0},                  // later it may stand
      {"Ab", 2, '-', 1},                  // no tag character
      {"A7b", 1, VAL_BACKSPACE_VKEY, 1},  // the digit would become first
      {"Ab7", 1, VAL_BACKSPACE_VKEY, 0},  //
      {"A7b", 0, VAL_FWD_DELETE_VKEY, 1}, // the same forwards
      {"A", 0, VAL_FWD_DELETE_VKEY, 0},   // nothing follows
      {full.c_str(), 31, 'b', 1},         // longer than the limit
      {full.c_str(), 31, VAL_BACKSPACE_VKEY, 0},
      {full.c_str(), 5, VAL_ENTER_VKEY, 0}, // Enter and the arrows always pass
      {"7", 0, VAL_RIGHT_ARROW_VKEY, 0},
      // Keys that type nothing move on, however full the box: a swallowed Tab kept the focus.
      {"Ab", 0, VAL_TAB_VKEY, 0},
      {full.c_str(), 31, VAL_TAB_VKEY | VAL_SHIFT_MODIFIER, 0},
      {full.c_str(), 3, VAL_HOME_VKEY, 0},
  };
  for (const auto &c : cases) {
    SetCtrlVal(panel, box, c.text);
    SetCtrlAttribute(panel, box, ATTR_TEXT_SELECTION_START, c.caret);
    EXPECT_EQ(di::swallowKey(panel, box, c.key, 30, di::isLetter, di::isHostChar), c.swallowed)
        << c.text << " " << c.caret << " " << c.key;
  }
  DiscardPanel(panel);
}

// A description field keeps the first 19 characters of what was typed, however long, in a
// string and in a text box; the field's other bytes are zero.
TEST(DevInfo, DescriptionFieldTakesTheFirstNineteenCharacters) {
  const int panel = NewPanel(0, "P", 0, 0, 100, 300);
  const int line = NewCtrl(panel, CTRL_STRING, "", 10, 10);
  const int box = NewCtrl(panel, CTRL_TEXT_BOX, "", 40, 10);
  const std::string longText(200, 'x');
  const struct {
    const char *typed;
    const char *stored;
  } cases[] = {
      {"", ""},
      {"Feeder 1", "Feeder 1"},
      {"1234567890123456789", "1234567890123456789"},
      {"12345678901234567890", "1234567890123456789"},
      {longText.c_str(), "xxxxxxxxxxxxxxxxxxx"},
  };
  for (int control : {line, box})
    for (const auto &c : cases) {
      char field[di::kDescriptionField];
      std::memset(field, 'z', sizeof field);
      if (control == box)
        ResetTextBox(panel, control, c.typed);
      else
        SetCtrlVal(panel, control, c.typed);
      di::configGetDescription(panel, control, field);
      EXPECT_STREQ(field, c.stored) << control << " " << c.typed;
      EXPECT_EQ(field[sizeof field - 1], '\0');
    }
  // A control that is not there: an empty field, nothing read past it.
  char field[di::kDescriptionField] = "old";
  di::configGetDescription(panel, 99, field);
  EXPECT_STREQ(field, "");
  DiscardPanel(panel);
}

} // namespace
