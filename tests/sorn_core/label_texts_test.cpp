// The connection label's texts composed from a Sorn record: the input line by transformers and
// network, the lines and directions of the six I/O positions, the Modbus line, the LED strip,
// and lines cut to their slot.
#include "fixture.h"

#include <qxm/sorn/core/record.h>
#include <qxm/sorn/pages/clabel.h>

#include <cstring>
#include <string>

namespace sorntest {
namespace {

using LabelText = Core;

TEST_F(LabelText, TheInputLineByTransformersAndNetwork) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  const struct {
    float uPrim, uSec, iPrim, iSec, freq;
    int form;
    const char *line;
  } cases[] = {
      {20000, 100, 1000, 5, 50, 4, "20.0kV/100.0V; 1.0kA/5.0A; 50.0Hz; 3N~"},
      {400, 400, 5, 5, 50, 1, "400.0V; 5.0A; 50.0Hz; 3~"},
      // Forms 0 and 2 show line-to-neutral values; the prefix comes from the undivided primary.
      {400, 400, 5, 5, 50, 0, "230.9V; 5.0A; 50.0Hz; ~"},
      {400, 400, 5, 5, 60, 2, "230.9V; 5.0A; 60.0Hz; 3N~"},
      {1000, 100, 5, 5, 50, 2, "0.6kV/57.7V; 5.0A; 50.0Hz; 3N~"},
      {999, 999, 1, 1, 50, 5, "999.0V; 1.0A; 50.0Hz; 2N~"},
      {999.5f, 999.5f, 1, 1, 50, 17, "1.0kV; 1.0A; 50.0Hz; 3~"},
      {1000000, 1000000, 1, 1, 50, 20, "1.0MV; 1.0A; 50.0Hz; 3N~"},
      // Both bounds of "no transformer" are strict; no ratio at all is a transformer too.
      {99, 100, 101, 100, 50, 1, "99.0V/100.0V; 101.0A/100.0A; 50.0Hz; 3~"},
      {400, 0, 0, 0, 50, 3, "400.0V/0.0V; 0.0A/0.0A; 50.0Hz; 3~"},
      // A network form the measurement page never offers has no network text.
      {400, 400, 5, 5, 50, 7, "400.0V; 5.0A; 50.0Hz; "},
  };
  char text[sn::kLabelLineSize];
  for (const auto &c : cases) {
    r.p.meas.uPrim = c.uPrim;
    r.p.meas.uSec = c.uSec;
    r.p.meas.iPrim = c.iPrim;
    r.p.meas.iSec = c.iSec;
    r.p.meas.ratedFreq = c.freq;
    r.p.meas.netzform = static_cast<std::uint8_t>(c.form);
    sn::clabelGetInputString(r, text);
    EXPECT_STREQ(text, c.line) << c.uPrim << "/" << c.uSec << " form " << c.form;
  }
}

TEST_F(LabelText, TheModbusLineAndTheBusFlag) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  r.p.modbus.deviceAddr = 1;
  r.p.modbus.baudRate = 19200;
  const struct {
    std::uint16_t hwFlags, serialFlags;
    const char *line;
  } cases[] = {
      {sn::kHwRs485, 0x0090, "1   19200Bd; even; 1 stop bits"},
      {sn::kHwRs485, 0x0065, "1   19200Bd; odd; 2 stop bits"},
      {sn::kHwRs485, 0x0010, "1   19200Bd; none; 1 stop bits"},
      // Parity code 3 has no parity of its own: named "-" as the page and the popup name it,
      // not "none", which is code 0.
      {sn::kHwRs485, 0x00D0, "1   19200Bd; -; 1 stop bits"},
      {0, 0x0090, ""},
  };
  char text[sn::kLabelLineSize];
  for (const auto &c : cases) {
    r.p.hw.hwFlags = c.hwFlags;
    r.p.modbus.serialFlags = c.serialFlags;
    sn::clabelGetModbusString(r, text);
    EXPECT_STREQ(text, c.line) << std::hex << c.serialFlags;
    EXPECT_EQ(sn::clabelGetFlags(r), c.hwFlags ? 1 : 0);
  }
}

// The Modbus line reads the same in every language: the parity as the pages' rings list it and
// "stop bits".
TEST_F(LabelText, TheModbusLineIsTheSameInEveryLanguage) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  r.p.hw.hwFlags = sn::kHwRs485;
  r.p.modbus.deviceAddr = 7;
  r.p.modbus.baudRate = 9600;
  hostWords().insert({{2443, "keine"}, {132, "ungerade"}, {131, "gerade"}, {160, "Stoppbits"}, {2511, "undefiniert"}});
  const struct {
    std::uint16_t serialFlags;
    const char *line;
  } cases[] = {
      {0x0090, "7   9600Bd; even; 1 stop bits"},
      {0x0065, "7   9600Bd; odd; 2 stop bits"},
      {0x0010, "7   9600Bd; none; 1 stop bits"},
      {0x00D0, "7   9600Bd; -; 1 stop bits"},
  };
  char text[sn::kLabelLineSize];
  for (const auto &c : cases) {
    r.p.modbus.serialFlags = c.serialFlags;
    sn::clabelGetModbusString(r, text);
    EXPECT_STREQ(text, c.line) << std::hex << c.serialFlags;
  }
}

// Positions by module kind: analog outputs with quantity, input and output points, digital
// positions by number, anything else empty; the outputs point outward. A unit without prefix
// reads with the blank of its prefix (" V").
TEST_F(LabelText, ThePositionsTheirLinesAndDirections) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  const std::uint8_t modules[8] = {0x49, 0x00, 0x0B, 0x0C, 0x54, 0xFF, 0xFF, 0xFF};
  std::memcpy(r.p.hw.modules, modules, sizeof modules);
  sn::SornAnOutPars &a = r.p.io[0].anout;
  a.measType = 0x100; // U
  const float x[3] = {0, 200, 400}, y[3] = {4, 12, 20};
  std::memcpy(a.x, x, sizeof x);
  std::memcpy(a.y, y, sizeof y);
  const char *lines[] = {"U; 0.0...200.0...400.0 V; 4.0...12.0...20.0mA", "", "I/O 3", "I/O 4", "I/O 5", ""};
  char text[sn::kLabelLineSize];
  for (int slot = 0; slot < 6; ++slot) {
    sn::clabelGetModuleString(r, slot, text);
    EXPECT_STREQ(text, lines[slot]) << slot;
  }
  sn::LabelDirections d{};
  sn::clabelGetDirections(r, d);
  EXPECT_EQ(std::vector<int>(d.row, d.row + 7), (std::vector<int>{0, 1, 0, 0, 1, 1, 0}));
}

// A line longer than its slot is cut to 49 characters and nothing is written beyond.
TEST_F(LabelText, ALongAnalogLineIsCutWithinItsSlot) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  r.p.hw.modules[0] = 0x49;
  sn::SornAnOutPars &a = r.p.io[0].anout;
  a.measType = 0x100;
  const float x[3] = {-99999.9f, -99999.9f, -99999.9f}, y[3] = {-20, -20, -20};
  std::memcpy(a.x, x, sizeof x);
  std::memcpy(a.y, y, sizeof y);
  char text[60];
  std::memset(text, 'Z', sizeof text);
  sn::clabelGetModuleString(r, 0, text);
  EXPECT_STREQ(text, "U; -99999.9...-99999.9...-99999.9 V; -20.0...-20.");
  EXPECT_EQ(std::strlen(text), 49u);
  for (std::size_t i = 50; i < sizeof text; ++i)
    EXPECT_EQ(text[i], 'Z') << i;
}

// The strip: LED designations filling all 32 bytes (no terminator in the record) print their
// first 31 characters, as the LED page shows them; the description its first 47; the label's
// eight lines in their slots.
TEST_F(LabelText, TheStripAndTheWholeLabel) {
  sn::DeviceConfig &r = addDevice((1 << 16) | 3);
  std::memset(r.p.led.textA, 'A', sizeof r.p.led.textA);
  std::memset(r.p.led.textB, 'B', sizeof r.p.led.textB);
  std::memset(r.p.texts.description, 'D', sizeof r.p.texts.description);
  r.p.hw.hwFlags = sn::kHwRs485;
  sn::LabelTexts texts{};
  sn::LedTexts led{};
  sn::clabelGetTextes(r, texts, led);
  EXPECT_EQ(std::string(led.line[0]), std::string(31, 'A'));
  EXPECT_EQ(std::string(led.line[1]), std::string(31, 'B'));
  EXPECT_EQ(std::string(led.line[2]), std::string(47, 'D'));
  char expected[sn::kLabelLineSize];
  sn::clabelGetInputString(r, expected);
  EXPECT_STREQ(texts.line[0], expected);
  for (int slot = 0; slot < 6; ++slot) {
    sn::clabelGetModuleString(r, slot, expected);
    EXPECT_STREQ(texts.line[1 + slot], expected) << slot;
  }
  sn::clabelGetModbusString(r, expected);
  EXPECT_STREQ(texts.line[7], expected);
  EXPECT_STRNE(texts.line[7], "");
}

} // namespace
} // namespace sorntest
