#pragma once
// The Pavi driver core in-process: the framework's exports over the driver's back end, a
// host whose register callbacks serve simulated transmitters from memory and record every
// request, and a headless UI layer.
#define QXM_BUILDING_DRIVER 1
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>

#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/image.h"
#include "qxm/pavi/core/pavi.h"

#include <qxm/framework/exports.h>
#include <qxm/ui/testdriver.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pavitest {

// One simulated transmitter's holding registers (protocol addresses).
using Registers = std::array<std::uint16_t, 1100>;

struct Host {
  std::map<int, Registers> units;   // by bus address (low byte of the full address)
  std::vector<std::string> calls;   // "read 1073 8", "write 516 276", "notify ..."
  std::map<int, std::string> words; // language words
  std::map<int, int> failAt;        // register -> error of a request starting there
  int interfaceType = 0, interfaceResult = 0;
  std::vector<std::uint8_t> interfaceRecord; // what slot 8 was handed
  int mainPanel = 0, menuBar = 0, menu = 0;  // the host's window, menu bar and device menu
};
Host &host();

// 54 bytes of an input block (registers 522-548) that the input check leaves as they are:
// mV 0-200 on input 1 with break detection, input 2 off.
void validInputBlock(std::uint8_t *block);
// Image bytes 212-549 (registers 592-760) of two distinct tables the table check leaves.
void validTables(std::uint8_t *bytes);
// Image bytes 164-207 (registers 568-589) of two outputs the output check leaves: output 1
// current 4-20 mA with error source input 1, output 2 voltage 0-10 V.
void validOutputs(std::uint8_t *bytes);
// The combination's function bytes (image 126-127) and block (578-601, 608-611) that the
// combination check leaves, written into a whole image (byte 56 + 2k is register 514 + k).
void validMatrix(std::uint8_t *image);

// The limit and alarm fields (image 128-163, 208-211 and 550-577) and the meter words (602-607) that
// the alarm and meter checks leave on a Pavib with settling time 1 s, written into a whole
// image: relay 1 on limits 1 and 2, the alarm on limit 1 inverted, delays 2 s and 0, the
// meter on output 1 counting up per minute with its pulse output off.
void validAlarms(std::uint8_t *image);

// A Pavib transmitter's registers: identity, Modbus block and a parameter block with
// distinct values.
Registers pavibRegisters(int unit, int major, int minor, int build);

// A write stamps registers 516-517 with the second it went out. The stamp in regs is now
// (within 5 s: the write and this check may fall in different seconds).
void expectStampedNow(const Registers &regs);
// after holds what before held in every register but the stamp, and the stamp is now: two
// writes of the same set may fall in different seconds.
void expectAsBeforeButTheStamp(const Registers &before, const Registers &after);

// Control state on a panel.
bool dimmedCtrl(int panel, int ctrl);
bool visibleCtrl(int panel, int ctrl);
// Host calls equal to call.
int countCalls(const std::string &call);
// Every word of the German language file into the host's words (screenshots with real texts).
void loadGermanWords(const char *langFile);

class PaviCore : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  void SetUp() override;
  void TearDown() override;
  // A record for the unit at full address (index << 16 | unit).
  qxm::pavi::DeviceConfig *add(int type, int fullAddr, int version = 0, const char *description = "T");
};

} // namespace pavitest
