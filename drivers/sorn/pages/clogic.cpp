// The logic page: eight inputs, four first-stage and two second-stage gates, two outputs with
// delays and flip-flops; the block's defaults, rules, check, transfers, buffer row, printout
// texts and the panel CLOGIC.
#include "qxm/sorn/pages/clogic.h"

#include <qxm/drivercore/ring.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/logic/confirm.h>
#include <qxm/logic/logic.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/panels/clogic.h"
#include "qxm/ui/ui.h"

namespace qxm::sorn {
namespace fw = framework;
using namespace clogicgroups;

namespace {
constexpr std::size_t kText = 400; // a printout text
static_assert(2 * kLogicRegisters == sizeof(SornLogicPars));

// The default block in its image layout: every source and reset input unused, every gate AND.
constexpr std::uint8_t clogicDefaultValues[sizeof(SornLogicPars)] = {
    254, 254,  254, 254,  254, 254, 254, 254, // sources
    0,   0,                                   // inversion word
    128, 128,  128, 128,                      // first-stage gates
    0,   0,    0,   0,                        // switch word, state flags
    0,   0x80, 0,   0x80,                     // second-stage gates
    0,   0,    0,   0,    0,   0,   0,   0,   // on and off delays
    0,   0,                                   // output flags
    254, 254};                                // reset inputs

int page(const DeviceConfig &r) { return r.panel(SLOT_CLOGIC); }

bool bit(unsigned word, int n) { return (word >> n) & 1u; }

template <class T> void setBit(T &word, int n, bool on) {
  word = static_cast<T>(on ? (word | (1u << n)) : (word & ~(1u << n)));
}
// Bit i of word from box i of the list: set while the box is ticked.
template <std::size_t N, class T> void bitsFromBoxes(int p, int *const (&boxes)[N], T &word) {
  for (std::size_t i = 0; i < N; ++i) {
    int v = 0;
    GetCtrlVal(p, *boxes[i], &v);
    setBit(word, static_cast<int>(i), v != 0);
  }
}

logic::LogicDevice logicDevice(const DeviceConfig &r) {
  logic::LogicDevice d;
  d.limitValid = [&r](int n) { return climitValid(r, n) != 0; };
  d.moduleKind = [&r](int position) { return cdevinfoGetModuleType(r, position); };
  d.limitCount = 8;
  d.inputIndex = clogicGetInputIndex;
  return d;
}

int indexOf(int control, int *const *controls, int count) {
  if (control <= 0)
    return -1;
  for (int i = 0; i < count; ++i)
    if (control == *controls[i])
      return i;
  return -1;
}

// The delay texts of output n: "%7.1f s" of the on and the off delay on two lines.
void delayToControl(const DeviceConfig &r, int n) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.1f s\r\n%7.1f s", r.p.logic.onDelay[n] / 10.0, r.p.logic.offDelay[n] / 10.0);
  SetCtrlVal(page(r), *kStrTonOff[n], text);
}

void sourceToControl(int panel, int control, int code) {
  std::string text;
  clogicGetSourceString(code, text);
  SetCtrlVal(panel, control, text.c_str());
}
} // namespace

LogicMenuHandles::LogicMenuHandles() {
  for (int &id : inputItems)
    id = -1;
  for (int &id : resetItems)
    id = -1;
}

void clogicSetDefaultValue(DeviceConfig &r) {
  std::memcpy(&r.p.logic, clogicDefaultValues, sizeof r.p.logic);
  r.logicMenus.inputBar = 0;
  r.logicMenus.resetBar = 0;
}

// ---- source codes ----

int clogicGetInputIndex(int code) { return code >= 8 && code <= 11 ? code - 8 : -1; }

int clogicGetInputFromIndex(int position) { return position >= 0 && position <= 3 ? 8 + position : 0; }

void clogicGetSourceString(int code, std::string &text) {
  if (code >= 0 && code <= 7)
    text += "LIM " + std::to_string(code + 1);
  else if (code >= 8 && code <= 11)
    text += "I/O " + std::to_string(code - 7);
  else if (code == kLogicSourceBus)
    text += "BUS";
  else if (code == kLogicSourceConst0)
    text += "0";
  else if (code == kLogicSourceConst1)
    text += "1";
}

void clogicGetSourceName(int code, std::string &text) {
  char word[fw::kLanguageTextSize] = "";
  const auto add = [&](int w, const std::string &suffix) {
    if (!fw::cviGetLanguageString(w, word, -1, 0))
      word[0] = '\0';
    text += word;
    text += suffix;
  };
  if (code >= 0 && code <= 7)
    add(LW(848), " " + std::to_string(code + 1));
  else if (code >= 8 && code <= 11)
    add(LW(385), " " + std::to_string(code - 7));
  else if (code == kLogicSourceBus)
    add(LW(521), "");
  else if (code == kLogicSourceConst0)
    add(LW(571), " 0");
  else if (code == kLogicSourceConst1)
    add(LW(571), " 1");
}

int IsDigitalInputPossible(const DeviceConfig &r, int code) {
  return logic::IsDigitalInputPossible(
      code, [&r](int position) { return cdevinfoGetModuleType(r, position); }, clogicGetInputIndex);
}

int clogicCheckValidInput(const DeviceConfig &r, std::uint8_t *source) {
  return source ? logic::clogicCheckValidInput(*source, logicDevice(r)) : 0;
}

void clogicCheckValidLimits(DeviceConfig &r) {
  for (std::uint8_t &source : r.p.logic.source)
    if (source <= 7 && !climitValid(r, source))
      source = kLogicSourceConst0;
}

int clogicHasConfirm(const DeviceConfig &r, int n) {
  // Only two outputs have a reset input: the other two places read as "not used".
  const std::uint8_t sources[4] = {r.p.logic.resetInput[0], r.p.logic.resetInput[1], kLogicSourceConst1,
                                   kLogicSourceConst1};
  return n > 1 ? 0 : logic::clogicHasConfirm(sources, n);
}

// ---- the rules ----

void clogicSetDefaultFunction1InputValue(DeviceConfig &r, int g) {
  if (g < 0 || g > 3)
    return;
  SornLogicPars &l = r.p.logic;
  logic::clogicSetNeutralInputs(&l.source[2 * g], 2, static_cast<unsigned>(l.inversion) >> (2 * g), l.gate1[g]);
}

void clogicSetDefaultFunction2InputValue(DeviceConfig &r, int a) {
  if (a < 0 || a > 1)
    return;
  SornLogicPars &l = r.p.logic;
  logic::clogicSetNeutralFlags(l.switchWord, l.stateFlags, 4 * a, l.gate2[a]);
}

void clogicCheckLimits(DeviceConfig &r) {
  drivercore::pageTrace("clogicCheckLimits");
  SornLogicPars &l = r.p.logic;
  const int maxDelay = logic::logicGet16BitValue(600.0f);
  if (!cdisplayIsLedBlinkEnabled(r))
    r.p.display.modeFlags = static_cast<std::uint8_t>(r.p.display.modeFlags & ~0x20u);
  for (int n = 0; n < kLogicOutputs; ++n) {
    if (l.onDelay[n] > maxDelay)
      l.onDelay[n] = static_cast<std::uint16_t>(maxDelay);
    if (l.offDelay[n] > maxDelay)
      l.offDelay[n] = static_cast<std::uint16_t>(maxDelay);
    if (clogicCheckValidInput(r, &l.resetInput[n]))
      l.outFlags[n] = static_cast<std::uint8_t>(l.outFlags[n] & ~kLogicFlipFlop);
    if (!(l.outFlags[n] & kLogicFlipFlop))
      l.resetInput[n] = kLogicSourceConst0;
    if (logic::clogicGateIndex2(l.gate2[n]) < 0)
      l.gate2[n] = logic::kLogicGate2[0];
  }
  for (int g = 0; g < 4; ++g) {
    if (logic::clogicGateIndex1(l.gate1[g]) < 0)
      l.gate1[g] = logic::kLogicGate1[0];
    clogicCheckValidInput(r, &l.source[2 * g]);
    clogicCheckValidInput(r, &l.source[2 * g + 1]);
  }
}

// ---- the panel ----

void clogicGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0)
    return;
  SornLogicPars &l = r.p.logic;
  cdispparGetLedFromPanel(r);
  bitsFromBoxes(p, kInv, l.inversion);
  for (int g = 0; g < 4; ++g)
    GetCtrlVal(p, *kFunc1[g], &l.gate1[g]);
  bitsFromBoxes(p, kSwitch, l.switchWord);
  for (int a = 0; a < 2; ++a)
    GetCtrlVal(p, *kFunc2[a], &l.gate2[a]);
  for (int n = 0; n < 2; ++n) {
    int v = 0;
    GetCtrlVal(p, *kFlipFlop[n], &v);
    setBit(l.outFlags[n], 0, v != 0);
  }
  // The rule of the gate the committed control belongs to.
  if (const int g = indexOf(control, kFunc1, 4); g >= 0)
    clogicSetDefaultFunction1InputValue(r, g);
  else if (const int i = indexOf(control, kInv, 8); i >= 0)
    clogicSetDefaultFunction1InputValue(r, i / 2);
  else if (const int a = indexOf(control, kFunc2, 2); a >= 0)
    clogicSetDefaultFunction2InputValue(r, a);
  else if (const int s = indexOf(control, kSwitch, 8); s >= 0)
    clogicSetDefaultFunction2InputValue(r, s / 4);
  // A flip-flop without reset input can only be reset at the device's display.
  if (control > 0 && control == CLOGIC_RESALARM) {
    int on = 0;
    GetCtrlVal(p, CLOGIC_RESALARM, &on);
    if (!on)
      for (int n = 0; n < 2; ++n)
        if (l.resetInput[n] == kLogicSourceConst0)
          l.outFlags[n] = static_cast<std::uint8_t>(l.outFlags[n] & ~kLogicFlipFlop);
  }
  clogicCheckLimits(r);
}

int clogigCheckBinaryControls(DeviceConfig &r, int control) {
  const int p = page(r);
  if (p < 0 || (indexOf(control, kInv, 8) < 0 && indexOf(control, kFlipFlop, 2) < 0))
    return 0;
  int v = 0;
  GetCtrlVal(p, control, &v);
  SetCtrlVal(p, control, 1 - v);
  return 1;
}

int clogicCheckPopups(DeviceConfig &r, int control) {
  const drivercore::RecordHandle h = sornTable().handle(&r);
  bool opened = true;
  if (const int i = indexOf(control, kInp, 8); i >= 0)
    clogicinGetMenuInputType(r, i / 2, i % 2);
  else if (const int n = indexOf(control, kReset, 2); n >= 0)
    clogicinGetMenuConfirmType(r, n);
  else if (const int d = indexOf(control, kDelay, 2); d >= 0)
    clogictDisplayPanel(r, d);
  else
    opened = false;
  if (!opened)
    return 0;
  // A menu runs the event loop, where the device may go: the check only for a record still
  // there, and the caller looks it up again before it goes on.
  if (!h || sornTable().resolve(h))
    clogicCheckLimits(r);
  return 1;
}

int clogicCheckLabelControls(DeviceConfig &r, int control) {
  const int n = indexOf(control, kStrTonOff, 2);
  if (n < 0)
    return 0;
  clogictDisplayPanel(r, n);
  return 1;
}

void clogicSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("clogicSetConfigToPanel");
  const int p = page(r);
  if (p < 0)
    return;
  const SornLogicPars &l = r.p.logic;
  for (int *c : {kReset[0], kReset[1], kStrReset[0], kStrReset[1]})
    SetCtrlAttribute(p, *c, ATTR_VISIBLE, 1);
  const int display = cdevinfoHasDisplay(r) ? 1 : 0;
  for (int c : {CLOGIC_RESALARM, CLOGIC_LED1, CLOGIC_LED2})
    SetCtrlAttribute(p, c, ATTR_VISIBLE, display);
  SetCtrlAttribute(p, CLOGIC_LEDBLINK, ATTR_VISIBLE, cdisplayIsLedBlinkEnabled(r) ? 1 : 0);
  cdispparSetLedToPanel(r);
  for (int i = 0; i < 8; ++i) {
    SetCtrlVal(p, *kInv[i], bit(l.inversion, i) ? 1 : 0);
    SetCtrlVal(p, *kSwitch[i], bit(l.switchWord, i) ? 1 : 0);
  }
  for (int g = 0; g < 4; ++g)
    SetCtrlVal(p, *kFunc1[g], l.gate1[g]);
  for (int a = 0; a < 2; ++a)
    SetCtrlVal(p, *kFunc2[a], l.gate2[a]);
  for (int n = 0; n < 2; ++n)
    SetCtrlVal(p, *kFlipFlop[n], static_cast<int>(l.outFlags[n] & kLogicFlipFlop));
  for (int i = 0; i < 8; ++i)
    sourceToControl(p, *kStrIn[i], l.source[i]);
  for (int n = 0; n < 2; ++n)
    sourceToControl(p, *kStrReset[n], l.resetInput[n]);
  // A marker shows the fixed value of an open switch only.
  for (int i = 0; i < 8; ++i) {
    SetCtrlVal(p, *kF[i], bit(l.stateFlags, i) ? "1" : "0");
    SetCtrlAttribute(p, *kF[i], ATTR_VISIBLE, bit(l.switchWord, i) ? 0 : 1);
  }
  for (int n = 0; n < 2; ++n)
    delayToControl(r, n);
}

// ---- buffer and device ----

void clogicSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.logic, image); }
void clogicGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) { configBlockFromRow(r.p.logic, image); }

int clogicReadData(DeviceConfig &r) {
  return configReadPageBlock(r, cdevinfoHasLogic(r), kLogicRegister, kLogicRegisters, r.p.logic, clogicCheckLimits);
}
int clogicWriteData(DeviceConfig &r) {
  return configWritePageBlock(r, cdevinfoHasLogic(r), kLogicRegister, kLogicRegisters, r.p.logic);
}

// ---- texts, help, language ----

int clogicGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  if (!S)
    return 0;
  S[0] = '\0';
  const SornLogicPars &l = r.p.logic;
  const auto list = [&](int count, auto element) {
    std::string out;
    for (int k = 0; k < count; ++k) {
      if (subIndex >= 0 && subIndex != k)
        continue;
      if (subIndex < 0 && k > 0)
        out += ", ";
      element(k, out);
    }
    std::snprintf(S, kText, "%s", out.c_str());
  };
  switch (index) {
  case 1: list(8, [&](int k, std::string &t) { clogicGetSourceString(l.source[k], t); }); break;
  case 2: list(8, [&](int k, std::string &t) { t += bit(l.inversion, k) ? "INV" : " - "; }); break;
  case 3: list(4, [&](int k, std::string &t) { logic::clogicGetLogic1String(l.gate1[k], t); }); break;
  case 4: list(8, [&](int k, std::string &t) { t += bit(l.switchWord, k) ? "X" : "-"; }); break;
  case 5: list(8, [&](int k, std::string &t) { t += bit(l.stateFlags, k) ? "X" : "-"; }); break;
  case 6: list(2, [&](int k, std::string &t) { logic::clogicGetLogic2String(l.gate2[k], t); }); break;
  case 7:
  case 8:
    list(2, [&](int k, std::string &t) {
      char piece[32];
      std::snprintf(piece, sizeof piece, "%5.1f s", (index == 7 ? l.onDelay[k] : l.offDelay[k]) / 10.0);
      t += piece;
    });
    break;
  case 9:
    // The output's flags by their fixed short names, each padded to six characters.
    list(2, [&](int k, std::string &t) {
      if (l.outFlags[k] & kLogicFlipFlop)
        t += "QUITT ";
      if (l.outFlags[k] & kLogicInverted)
        t += "INV   ";
      if (l.outFlags[k] & kLogicAlarm)
        t += "ALARM ";
    });
    break;
  case 10: list(2, [&](int k, std::string &t) { clogicGetSourceString(l.resetInput[k], t); }); break;
  default: break;
  }
  return 0;
}

int clogicHelp(int event, int eventData1, int eventData2, int control) {
  int id = 0;
  if (indexOf(control, kInp, 8) >= 0 || indexOf(control, kStrIn, 8) >= 0)
    id = 2170;
  else if (indexOf(control, kFunc1, 4) >= 0 || indexOf(control, kFunc2, 2) >= 0 || indexOf(control, kSwitch, 8) >= 0)
    id = 2171;
  else if (indexOf(control, kDelay, 2) >= 0)
    id = 2172;
  else if (indexOf(control, kFlipFlop, 2) >= 0 || indexOf(control, kReset, 2) >= 0)
    id = 2167;
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

void clogicUpdateLanguage(DeviceConfig &r) {
  if (const int p = page(r); p >= 0) {
    fw::cviSetLangIdCtrlLabelText(p, CLOGIC_RESALARM, LW(901), -1, 0);
    fw::cviSetLangIdCtrlLabelText(p, CLOGIC_LEDBLINK, LW(960), 40, 0);
  }
  clogictUpdateLanguage(r);
  clogicoutUpdateLanguage(r);
}

void clogicDiscardMenu(DeviceConfig &r) {
  LogicMenuHandles &m = r.logicMenus;
  if (m.resetBar > 0)
    DiscardMenuBar(m.resetBar);
  m.resetBar = m.resetMenu = -1;
  clogicinDiscardMenu(r);
}

} // namespace qxm::sorn
