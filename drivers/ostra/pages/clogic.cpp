// The logic page: the logic block's defaults, check, transfers, buffer row, parameter texts
// and the panel CLOGIC (the popups and source menus are in clogicpopups.cpp).
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/clogic.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cdisplay.h"
#include "qxm/ostra/pages/chour.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/printtext.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/clogic.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/confirm.h>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace qxm::ostra {
using namespace qxm::logic;
namespace fw = qxm::framework;

namespace {
constexpr int kFirstRegister = 3100;
constexpr int kRegisters = 115;
static_assert(2 * kRegisters == sizeof(LogicPars));
constexpr std::uint8_t kBitLedNoBlink = 1u << 5;
constexpr int kParamCounters = 22; // the operating-hour counters' sources
constexpr int kParamStates = 12;   // the outputs' state flags

int page(const DeviceConfig &r) { return r.panels[PNL_CLOGIC]; }
bool built(const DeviceConfig &r) { return page(r) > 0 && CLOGIC_STRIN1 > 0; }

using namespace clogicgroups;

// The index of control in a group, -1 when it is none of them.
template <std::size_t N> int indexIn(int *const (&group)[N], int control) {
  if (control <= 0)
    return -1;
  for (std::size_t k = 0; k < N; ++k)
    if (*group[k] == control)
      return static_cast<int>(k);
  return -1;
}

int intValue(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v;
}

void setBit(std::uint16_t &word, int n, bool on) {
  if (on)
    word = static_cast<std::uint16_t>(word | (1u << n));
  else
    word = static_cast<std::uint16_t>(word & ~(1u << n));
}

std::string shortText(int code) {
  std::string s;
  clogicGetSourceString(code, s);
  return s;
}

} // namespace

// ---- accessors the dependency rules use ----

std::uint8_t clogicGetSource(const DeviceConfig &r, int input) { return r.p.logic.input[input]; }
void clogicSetSource(DeviceConfig &r, int input, std::uint8_t code) { r.p.logic.input[input] = code; }
std::uint8_t clogicGetConfirm(const DeviceConfig &r, int output) { return r.p.logic.confirm[output]; }
void clogicSetConfirm(DeviceConfig &r, int output, std::uint8_t code) { r.p.logic.confirm[output] = code; }
std::uint8_t clogicGetOutputPosition(const DeviceConfig &r, int output) { return r.p.logic.dout[output]; }
void clogicSetOutputPosition(DeviceConfig &r, int output, std::uint8_t position) { r.p.logic.dout[output] = position; }

// ---- model ----

void clogicSetDefaultValue(DeviceConfig &r) {
  r.p.logic = clogicDefaultValues;
  r.logicMenus.inputBar = 0;
  r.logicMenus.confirmBar = 0;
}

LogicDevice clogicDevice(const DeviceConfig &r) {
  return {[&r](int limit) { return climitValid(r, limit) != 0; },
          [&r](int position) { return cdevinfoGetModuleType(r, position); }};
}

int clogicCheckValidInput(const DeviceConfig &r, std::uint8_t *source) {
  return source ? clogicCheckValidInput(*source, clogicDevice(r)) : 0;
}

void clogicCheckValidLimits(DeviceConfig &r) {
  clogicCheckValidLimitsOf(r.p.logic, [&r](int limit) { return climitValid(r, limit) != 0; });
}

void clogicCheckLimits(DeviceConfig &r) {
  if (!cdisplayIsLedBlinkEnabled(r))
    r.p.display.modeFlags &= static_cast<std::uint8_t>(~kBitLedNoBlink);
  clogicCheckBlock(r.p.logic, clogicDevice(r));
}

int clogicHasConfirm(const DeviceConfig &r, int n) { return clogicHasConfirm(r.p.logic.confirm, n); }

void clogicSetDigitalOutput(DeviceConfig &r, int n, int position) {
  clogicSetDigitalOutput(r.p.logic, n, position, [&r](int io) { r.p.io[io - 1].digital.unitOrMeasType = 0; });
}

// ---- panel ----

void clogicGetConfigFromPanel(DeviceConfig &r, int control) {
  if (!built(r))
    return;
  const int p = page(r);
  LogicPars &l = r.p.logic;
  cdispparGetLedFromPanel(r);
  for (int k = 0; k < 12; ++k)
    setBit(l.invIn, k, intValue(p, *kInv[k]) != 0);
  for (int g = 0; g < 4; ++g) {
    unsigned char v = l.logic1[g];
    GetCtrlVal(p, *kFunc1[g], &v);
    l.logic1[g] = v;
  }
  for (int k = 0; k < 16; ++k)
    setBit(l.switches, k, intValue(p, *kSwitch[k]) != 0);
  for (int g = 0; g < 4; ++g) {
    unsigned short v = l.logic2[g];
    GetCtrlVal(p, *kFunc2[g], &v);
    l.logic2[g] = v;
  }
  for (int n = 0; n < 4; ++n)
    l.state[n] = static_cast<std::uint8_t>(intValue(p, *kFlipFlop[n]) ? (l.state[n] | 1u) : (l.state[n] & ~1u));
  l.led = 0;
  for (int n = 0; n < 4; ++n)
    if (intValue(p, *kLed[n]))
      l.led = static_cast<std::uint16_t>(l.led | (1u << n));
  const bool displayReset = intValue(p, CLOGIC_RESALARM) != 0;
  if (displayReset)
    l.led = static_cast<std::uint16_t>(l.led | 0xF0u);

  if (const int g = indexIn(kFunc1, control); g >= 0)
    clogicSetDefaultFunction1InputValue(l, g);
  if (const int k = indexIn(kInv, control); k >= 0)
    clogicSetDefaultFunction1InputValue(l, k / 3);
  if (const int g = indexIn(kFunc2, control); g >= 0)
    clogicSetDefaultFunction2InputValue(l, g);
  if (const int k = indexIn(kSwitch, control); k >= 0)
    clogicSetDefaultFunction2InputValue(l, k / 4);
  if (control > 0 && control == CLOGIC_RESALARM && !displayReset)
    for (int n = 0; n < 4; ++n)
      if (l.confirm[n] == kSourceZero)
        l.state[n] &= static_cast<std::uint8_t>(~1u);
  clogicCheckLimits(r);
}

void clogicVisibleControls(DeviceConfig &r) {
  if (!built(r))
    return;
  const int p = page(r);
  const LogicPars &l = r.p.logic;
  for (int n = 0; n < 4; ++n) {
    const int visible = (l.state[n] & 1u) || ((l.led >> (4 + n)) & 1u) ? 1 : 0;
    SetCtrlAttribute(p, *kReset[n], ATTR_VISIBLE, visible);
    SetCtrlAttribute(p, *kStrReset[n], ATTR_VISIBLE, visible);
  }
  const int display = cdevinfoHasDisplay(r) || cdevinfoHasTftDisplay(r) ? 1 : 0;
  SetCtrlAttribute(p, CLOGIC_RESALARM, ATTR_VISIBLE, display);
  for (int *led : kLed)
    SetCtrlAttribute(p, *led, ATTR_VISIBLE, display);
  SetCtrlAttribute(p, CLOGIC_LEDBLINK, ATTR_VISIBLE, cdisplayIsLedBlinkEnabled(r) && !cdevinfoHasTftDisplay(r) ? 1 : 0);
}

void clogicSetDisplayType(DeviceConfig &r) {
  if (!built(r))
    return;
  const char *kind = cdevinfoHasTftDisplay(r) ? "TFT" : "LED";
  for (int n = 0; n < 4; ++n) {
    char label[16];
    std::snprintf(label, sizeof label, "%s %d", kind, n + 1);
    SetCtrlAttribute(page(r), *kLed[n], ATTR_LABEL_TEXT, label);
  }
}

void clogicSetOutputStringToControl(DeviceConfig &r, int n) {
  if (!built(r))
    return;
  for (int k = 0; k < 4; ++k) {
    if (n >= 0 && k != n)
      continue;
    ResetTextBox(page(r), *kStrOut[k], "");
    SetCtrlVal(page(r), *kStrOut[k], clogicOutputSummary(r.p.logic, k).c_str());
  }
}

int clogicSetConfigToPanel(DeviceConfig &r) {
  if (!built(r))
    return 0;
  const int p = page(r);
  const LogicPars &l = r.p.logic;
  clogicVisibleControls(r);
  clogicSetDisplayType(r);
  cdispparSetLedToPanel(r);
  for (int k = 0; k < 12; ++k)
    SetCtrlVal(p, *kInv[k], (l.invIn >> k) & 1);
  for (int g = 0; g < 4; ++g)
    SetCtrlVal(p, *kFunc1[g], static_cast<unsigned char>(l.logic1[g]));
  for (int k = 0; k < 16; ++k)
    SetCtrlVal(p, *kSwitch[k], (l.switches >> k) & 1);
  for (int g = 0; g < 4; ++g)
    SetCtrlVal(p, *kFunc2[g], static_cast<unsigned short>(l.logic2[g]));
  for (int n = 0; n < 4; ++n) {
    SetCtrlVal(p, *kFlipFlop[n], l.state[n] & 1);
    SetCtrlVal(p, *kLed[n], (l.led >> n) & 1);
  }
  SetCtrlVal(p, CLOGIC_RESALARM, (l.led & 0xF0u) ? 1 : 0);
  for (int k = 0; k < 12; ++k)
    SetCtrlVal(p, *kStrIn[k], shortText(l.input[k]).c_str());
  for (int n = 0; n < 4; ++n)
    SetCtrlVal(p, *kStrReset[n], shortText(l.confirm[n]).c_str());
  for (int k = 0; k < 16; ++k) {
    SetCtrlVal(p, *kF[k], (l.default2 >> k) & 1 ? "1" : "0");
    SetCtrlAttribute(p, *kF[k], ATTR_VISIBLE, (l.switches >> k) & 1 ? 0 : 1);
  }
  for (int n = 0; n < 4; ++n) {
    char text[48];
    std::snprintf(text, sizeof text, "%7.1f s\r\n%7.1f s", logicGetDelayInSeconds(l.delayOn[n]),
                  logicGetDelayInSeconds(l.delayOff[n]));
    SetCtrlVal(p, *kStrTonOff[n], text);
  }
  clogicSetOutputStringToControl(r, -1);
  return 0;
}

int clogigCheckBinaryControls(DeviceConfig &r, int control) {
  if (!built(r) || (indexIn(kInv, control) < 0 && indexIn(kFlipFlop, control) < 0))
    return 0;
  SetCtrlVal(page(r), control, 1 - intValue(page(r), control));
  return 1;
}

int clogicCheckPopups(DeviceConfig &r, int control) {
  const RecordHandle h = ostraHandleOf(&r);
  if (const int k = indexIn(kInp, control); k >= 0)
    clogicinGetMenuInputType(r, k / 3, k % 3);
  else if (const int n = indexIn(kReset, control); n >= 0)
    clogicinGetMenuConfirmType(r, n);
  else if (const int d = indexIn(kDelay, control); d >= 0)
    clogictDisplayPanel(r, d);
  else if (const int o = indexIn(kOut, control); o >= 0)
    clogicoutDisplayPanel(r, o);
  else
    return 0;
  if (h && !ostraResolve(h))
    return 1; // the device went while the menu or popup was open
  clogicCheckLimits(r);
  return 1;
}

int clogicCheckLabelControls(DeviceConfig &r, int control) {
  const int n = indexIn(kStrTonOff, control);
  if (n < 0)
    return 0;
  clogictDisplayPanel(r, n);
  return 1;
}

// ---- buffer and device ----

void clogicSetParsToBuffer(const DeviceConfig &r, std::uint8_t *block) {
  if (!block)
    return;
  const LogicPars &l = r.p.logic;
  LogicPars image{};
  std::memcpy(image.input, l.input, sizeof image.input);
  image.invIn = l.invIn;
  std::memcpy(image.logic1, l.logic1, sizeof image.logic1);
  image.switches = l.switches;
  image.default2 = l.default2;
  std::memcpy(image.logic2, l.logic2, sizeof image.logic2);
  std::memcpy(image.follow, l.follow, sizeof image.follow);
  std::memcpy(image.dout, l.dout, sizeof image.dout);
  image.led = l.led;
  image.reserved = l.reserved;
  std::memcpy(image.delayOn, l.delayOn, sizeof image.delayOn);
  std::memcpy(image.delayOff, l.delayOff, sizeof image.delayOff);
  std::memcpy(image.state, l.state, sizeof image.state);
  std::memcpy(image.confirm, l.confirm, sizeof image.confirm);
  std::memcpy(image.onText, l.onText, sizeof image.onText);
  std::memcpy(image.offText, l.offText, sizeof image.offText);
  std::memcpy(image.counter, l.counter, sizeof image.counter);
  std::memcpy(block, &image, sizeof image);
}

void clogicGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *block) { pageBlockFromBuffer(r.p.logic, block); }

int clogicReadData(DeviceConfig &r) {
  return configReadPage(r, kFirstRegister, kRegisters, sizeof(LogicPars), clogicGetParsFromBuffer, clogicCheckLimits);
}

int clogicWriteData(DeviceConfig &r) {
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(LogicPars), clogicSetParsToBuffer);
}

// ---- language, help, texts ----

void clogicUpdateLanguage(DeviceConfig &r) {
  if (built(r)) {
    fw::cviSetLangIdCtrlLabelText(page(r), CLOGIC_RESALARM, 901, -1, 0);
    fw::cviSetLangIdCtrlLabelText(page(r), CLOGIC_LEDBLINK, 960, 40, 0);
  }
  clogictUpdateLanguage(r);
  clogicoutUpdateLanguage(r);
}

int clogicHelp(int event, int eventData1, int eventData2, int control) {
  int id = 0;
  if (indexIn(kInp, control) >= 0 || indexIn(kStrIn, control) >= 0)
    id = 1916;
  else if (indexIn(kFunc1, control) >= 0 || indexIn(kFunc2, control) >= 0 || indexIn(kSwitch, control) >= 0)
    id = 1917;
  else if (indexIn(kDelay, control) >= 0)
    id = 1918;
  else if (indexIn(kFlipFlop, control) >= 0 || indexIn(kReset, control) >= 0)
    id = 1913;
  else if (indexIn(kOut, control) >= 0 || indexIn(kStrOut, control) >= 0)
    id = 1919;
  else if (indexIn(kLed, control) >= 0)
    id = 1915;
  else if (control > 0 && control == CLOGIC_RESALARM)
    id = 1914;
  else if (control > 0 && control == CLOGIC_LEDBLINK)
    id = 1920;
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

int clogicGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  std::snprintf(text, kParamTextCapacity, "%s", clogicParamText(r.p.logic, index, sub).c_str());
  return 0;
}

} // namespace qxm::ostra
