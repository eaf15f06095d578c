#pragma once
// The logic block of a Sorn device (registers 5140-5156).
#include <qxm/abi/params.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qxm::sorn {

struct DeviceConfig;

struct SornLogicPars {
  std::uint8_t source[8];     // SornLogicSourceCode of the eight first-stage inputs
  std::uint16_t inversion;    // bit 2g+i: input i of first-stage gate g inverted
  std::uint8_t gate1[4];      // LogicGateCode of the first-stage gates
  std::uint16_t switchWord;   // bit 4a+i: input i of second-stage gate a switched in
  std::uint16_t stateFlags;   // fixed value of a switched-out input
  std::uint16_t gate2[2];     // LogicGate2Code of the second-stage gates
  std::uint16_t onDelay[2];   // 0.1 s
  std::uint16_t offDelay[2];  // 0.1 s
  std::uint8_t outFlags[2];   // LogicOutputFlags
  std::uint8_t resetInput[2]; // SornLogicSourceCode of the flip-flop resets
};
static_assert(sizeof(SornLogicPars) == 34 && offsetof(SornLogicPars, inversion) == 8 &&
              offsetof(SornLogicPars, gate1) == 10 && offsetof(SornLogicPars, switchWord) == 14 &&
              offsetof(SornLogicPars, gate2) == 18 && offsetof(SornLogicPars, onDelay) == 22 &&
              offsetof(SornLogicPars, offDelay) == 26 && offsetof(SornLogicPars, outFlags) == 30 &&
              offsetof(SornLogicPars, resetInput) == 32);

inline constexpr int kLogicRegister = 5140;
inline constexpr int kLogicRegisters = 17;

extern const ParInfo clogicParamInfo[];
extern const int clogicParamInfoSize;

// SornLogicSourceCode: 0-7 limit 1-8, 8-11 the digital input at I/O position 0-3, 12 the bus
// input, 254 and 255 the constants (254 also: input not used).
inline constexpr std::uint8_t kLogicSourceLimit1 = 0;
inline constexpr std::uint8_t kLogicSourceInput1 = 8;
inline constexpr std::uint8_t kLogicSourceBus = 12;
inline constexpr std::uint8_t kLogicSourceConst0 = 254;
inline constexpr std::uint8_t kLogicSourceConst1 = 255;
inline constexpr int kLogicSources = 8;
inline constexpr int kLogicOutputs = 2;
// LogicOutputFlags.
inline constexpr std::uint8_t kLogicFlipFlop = 1;
inline constexpr std::uint8_t kLogicInverted = 2;
inline constexpr std::uint8_t kLogicAlarm = 4;

// The popup menus of the sources and the reset inputs: bar, menu, item ids by slot (-1 none).
struct LogicMenuHandles {
  int inputBar = 0;
  int inputMenu = 0;
  int inputItems[50];
  int resetBar = 0;
  int resetMenu = 0;
  int resetItems[40];
  LogicMenuHandles();
};

// ---- the logic page ----
void clogicSetDefaultValue(DeviceConfig &r);
void clogicCheckLimits(DeviceConfig &r);
void clogicSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image);
void clogicGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image);
int clogicReadData(DeviceConfig &r);
int clogicWriteData(DeviceConfig &r);
int clogicGetParamValue(DeviceConfig &r, int index, int subIndex, char *S);
void clogicUpdateLanguage(DeviceConfig &r);
void clogicSetConfigToPanel(DeviceConfig &r);
void clogicGetConfigFromPanel(DeviceConfig &r, int control);
void clogicDiscardMenu(DeviceConfig &r);
int clogicHelp(int event, int eventData1, int eventData2, int control);
// The short text ("LIM 3", "I/O 2", "BUS", "0", "1"; nothing for other codes) and the menu
// text of a source code, appended.
void clogicGetSourceString(int code, std::string &text);
void clogicGetSourceName(int code, std::string &text);
// 8-11 give the I/O position 0-3, every other code -1.
int clogicGetInputIndex(int code);
// The logic source code of the digital input at an I/O position (0-3 give 8-11), 0 for
// any other position.
int clogicGetInputFromIndex(int position);
// A limit source whose limit is not valid or a digital input without its module becomes 254
// (result 1); every other code stays (result 0).
int clogicCheckValidInput(const DeviceConfig &r, std::uint8_t *source);
// The eight sources only: a limit source whose limit is not valid becomes 254.
void clogicCheckValidLimits(DeviceConfig &r);
// n 0, 1: 1 when output n has a reset input; n < 0: either; other n: 0.
int clogicHasConfirm(const DeviceConfig &r, int n);
// The constants of first-stage gate g's unused inputs, the fixed values of second-stage gate
// a's open switches.
void clogicSetDefaultFunction1InputValue(DeviceConfig &r, int g);
void clogicSetDefaultFunction2InputValue(DeviceConfig &r, int a);
// Panel callback steps: the picture rings a click flips, the buttons that open a menu or the
// delay popup (after which the block is checked), the delay texts that open it.
int clogigCheckBinaryControls(DeviceConfig &r, int control);
int clogicCheckPopups(DeviceConfig &r, int control);
int clogicCheckLabelControls(DeviceConfig &r, int control);

// ---- the delay popup CLOGICT ----
void clogictDisplayPanel(DeviceConfig &r, int n);
void clogictSetConfigToPanel(DeviceConfig &r);
void clogictGetConfigFromPanel(DeviceConfig &r, int control);
void clogictCancelInput(DeviceConfig &r, int control);
void clogictHidePanel(DeviceConfig &r);
int clogictGetLsIndex(const DeviceConfig &r);
void clogictUpdateLanguage(DeviceConfig &r);
int clogictHelp(int event, int eventData1, int eventData2, int control);

// ---- the output popup CLOGICOUT (only the inversion reaches the block) ----
void clogicoutDisplayPanel(DeviceConfig &r, int n);
void clogicoutHidePanel(DeviceConfig &r);
void clogicoutGetConfigFromPanel(DeviceConfig &r, int control);
void clogicoutCheckEventAlarm(DeviceConfig &r, int control);
void clogicoutSetConfigToPanel(DeviceConfig &r);
int clogicoutGetLsIndex(const DeviceConfig &r);
void clogicoutCreateList(DeviceConfig &r, int n);
void clogicoutVisibleControls(DeviceConfig &r);
void clogicoutUpdateLanguage(DeviceConfig &r);
int clogicoutHelp(int event, int eventData1, int eventData2, int control);

// ---- the source and reset menus ----
void clogicinGetMenuInputType(DeviceConfig &r, int g, int i);
void clogicinGetMenuConfirmType(DeviceConfig &r, int n);
// The chosen code, or current when nothing was chosen.
int clogicinOpenMenuInputType(DeviceConfig &r, int panel, std::uint8_t current);
int clogicinInitInputMenu(DeviceConfig &r, std::uint8_t current);
int clogicinInitConfirmMenu(DeviceConfig &r, std::uint8_t current);
int AddInputMenuItem(DeviceConfig &r, int submenu, int slot, int code, std::uint8_t current);
int AddConfirmMenuItem(DeviceConfig &r, int submenu, int slot, int code, std::uint8_t current);
void clogicinDiscardMenu(DeviceConfig &r);
// Every source and reset input naming a digital input makes it a status input.
void clogicinCheckLimits(DeviceConfig &r);
void clogicoutCheckLimits(DeviceConfig &r);
int IsDigitalInputPossible(const DeviceConfig &r, int code);

} // namespace qxm::sorn
