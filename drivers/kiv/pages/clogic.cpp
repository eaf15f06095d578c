// The logic block of a Kiv device: transfer between record, parameter set and registers
// 3100-3916, the repair rules, which paths may serve as sources, and the parameter texts.
#include "qxm/kiv/core/config.h"
#include "checked_from.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/param_text.h"
#include "whole_block.h"

#include <qxm/core/number_text.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/logic.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::kiv {

namespace {

constexpr std::uint16_t kMaxDelay = 65000;
constexpr std::uint16_t kOptionRelais = 0x40;
constexpr int kOutputs = 12;

std::uint8_t *inputsOf(KivLogicBlock &l, int k) {
  std::uint8_t *const in[3] = {l.input1, l.input2, l.input3};
  return in[k];
}

bool knownGate(int code) {
  switch (code) {
  case kGateAnd:
  case kGateOr:
  case kGateXor:
  case kGateNand:
  case kGateNor:
  case kGateNxor: return true;
  default: return false;
  }
}

// Every input of every path for which bad(code) holds becomes constant 0.
template <class Bad> void clearInputs(KivLogicBlock &l, Bad &&bad) {
  for (int k = 0; k < 3; ++k)
    for (int p = 0; p < kLogicPaths; ++p)
      if (bad(inputsOf(l, k)[p]))
        inputsOf(l, k)[p] = kSourceZero;
}

// One entry (path 0-31) or all 32 joined by ", ", each entry whole or not at all.
template <class Entry> void appendEntries(int path, char *text, Entry &&entry) {
  if (!text)
    return;
  if (path >= 0) {
    if (path < kLogicPaths)
      paramTextAppend(text, entry(path));
    return;
  }
  for (int p = 0; p < kLogicPaths; ++p)
    if (!paramTextAppend(text, (p ? ", " : "") + entry(p)))
      return;
}

std::string sourceText(int code) {
  static constexpr const char *kLetters[] = {"", "LIM", "DIN", "BUS", "LS"};
  static constexpr int kFirst[] = {0, 0, kSourceDin, kSourceBus, kSourcePath};
  code &= 0xFF;
  if (code == kSourceZero)
    return "0";
  if (code == kSourceOne)
    return "1";
  const int kind = clogicGetSourceKind(code);
  if (kind == kKindConst)
    return {};
  return std::string(kLetters[kind]) + " [" + std::to_string(code - kFirst[kind] + 1) + " ]";
}

std::string gateText(int code) {
  switch (code) {
  case kGateAnd: return "AND";
  case kGateNand: return "NAND";
  case kGateOr: return "OR";
  case kGateNor: return "NOR";
  case kGateXor: return "XOR";
  case kGateNxor: return "NXOR";
  default: return {};
  }
}

std::string flagsText(unsigned bits, std::initializer_list<std::pair<unsigned, const char *>> names) {
  std::string s;
  for (const auto &[bit, name] : names)
    if (bits & bit)
      s += name;
  return s;
}

} // namespace

void clogicSetParsToBuffer(DeviceConfig *record, char *block) {
  wholeblock::toBuffer<&KivParams::logic>(record, block);
}

void clogicGetParsFromBuffer(DeviceConfig *record, const char *block) {
  wholeblock::fromBuffer<&KivParams::logic>(record, block);
}

int clogicReadData(DeviceConfig *record) {
  return wholeblock::read<&KivParams::logic, kLogicRegister, kLogicRegisters>(record, clogicCheckLimits);
}

int clogicWriteData(DeviceConfig *record) {
  return wholeblock::write<&KivParams::logic, kLogicRegister, kLogicRegisters>(record);
}

KivLogicSourceKind clogicGetSourceKind(int code) {
  if (code < kSourceDin)
    return kKindLimit;
  if (code < kSourceBus)
    return kKindDin;
  if (code < kSourcePath)
    return kKindBus;
  if (code < kSourceEnd)
    return kKindPath;
  return kKindConst;
}

namespace {
void clogicCheckLimitsWorked(DeviceConfig *record) {
  if (!record)
    return;
  KivLogicBlock &l = record->p.logic;
  const bool anyLimit = climitValid(record, -1) != 0;
  const bool anyState = cdinValidState(record, -1) != 0;
  const bool relais = (record->p.ident.deviceOptions & kOptionRelais) != 0;
  for (int p = 0; p < kLogicPaths; ++p) {
    if (l.delayOn[p] > kMaxDelay)
      l.delayOn[p] = kMaxDelay;
    if (l.delayOff[p] > kMaxDelay)
      l.delayOff[p] = kMaxDelay;
    if (l.output[p] != 0) {
      const int slot = (l.output[p] - 1) / 3;
      if (slot > 3 || cdevinfoGetModuleType(record, slot) != KIV_MOD_DOUT)
        l.output[p] = 0;
    }
    if (l.output[p] == 0)
      l.follow[p] &= static_cast<std::uint8_t>(~kFollowDout);
    if (!knownGate(l.gate[p]))
      l.gate[p] = kGateAnd;
    for (int k = 0; k < 3; ++k) {
      std::uint8_t &in = inputsOf(l, k)[p];
      if ((!anyLimit && in < kSourceDin) || (!anyState && in >= kSourceDin && in < kSourceBus))
        in = kSourceZero;
    }
    if (!relais)
      l.follow[p] &= static_cast<std::uint8_t>(~(kFollowRel1 | kFollowRel2));
  }
  // The common reset by the same rule, and a path result where no path is valid: the logic page
  // offers such a source nothing but constant 0, which its take gives back.
  const unsigned q = l.quittSource;
  if ((!anyLimit && q < kSourceDin) || (!anyState && q >= kSourceDin && q < kSourceBus) ||
      (q >= kSourcePath && q < kSourceEnd && clogicValid(record, -1) == 0))
    l.quittSource = kSourceZero;
  // An output driven by two paths stays with the lower one.
  bool taken[kOutputs + 1] = {};
  for (int p = 0; p < kLogicPaths; ++p) {
    const int n = l.output[p];
    if (n < 1 || n > kOutputs)
      continue;
    if (taken[n]) {
      l.output[p] = 0;
      l.follow[p] &= static_cast<std::uint8_t>(~kFollowDout);
    } else {
      taken[n] = true;
    }
  }
}

} // namespace

void clogicCheckLimits(DeviceConfig *record) {
  if (!record)
    return;
  // Asked again and again of the record it already gave (a read's, the notebook's, the takes').
  static CheckedRecord checked;
  if (checked.replay(*record, record->page.logicIndex))
    return;
  checked.start(*record, record->page.logicIndex);
  clogicCheckLimitsWorked(record);
  checked.done(*record);
}

void clogicCheckValidLimits(DeviceConfig *record) {
  if (record)
    clearInputs(record->p.logic, [&](int code) { return code < kSourceDin && !climitValid(record, code); });
}

void clogicCheckDigitalInputs(DeviceConfig *record) {
  if (!record)
    return;
  // Asked again of the record it already gave (each take of the device page). It reads the
  // module kinds and the digital inputs' channels and the logic block, and writes the logic block.
  static CheckedRecord checked{QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(io), QXM_KIV_RECORD_PART(logic)};
  if (checked.replay(*record))
    return;
  checked.start(*record);
  clearInputs(record->p.logic, [&](int code) {
    return code >= kSourceDin && code < kSourceBus && !cdinValidState(record, code - kSourceDin);
  });
  checked.done(*record);
}

int clogicValid(const DeviceConfig *record, int path) {
  if (!record)
    return 0;
  if (path < 0) {
    for (int p = 0; p < kLogicPaths; ++p)
      if (clogicValid(record, p))
        return 1;
    return 0;
  }
  if (path >= kLogicPaths)
    return 0;
  const KivLogicBlock &l = record->p.logic;
  if (l.input1[path] == kSourceZero && l.input2[path] == kSourceZero && l.input3[path] == kSourceZero)
    return 0;
  return path != record->page.logicIndex ? 1 : 0;
}

void clocigSetInitialState(DeviceConfig *record, int path) {
  if (!record || path < 0 || path >= kLogicPaths)
    return;
  KivLogicBlock &l = record->p.logic;
  const int g = l.gate[path];
  if (g == kGateNand || g == kGateNor || g == kGateNxor)
    l.state[path] |= kStateReset;
  else
    l.state[path] &= static_cast<std::uint8_t>(~kStateReset);
}

std::string clogicDinChannelText(int n) {
  char s[24];
  std::snprintf(s, sizeof s, "I/O %d, C%d", (n - 1) / 3 + 1, (n - 1) % 3 + 1);
  return s;
}

void GetSourceString(int code, char *text) {
  if (text)
    paramTextAppend(text, sourceText(code));
}

void clogicGetInputString(const std::uint8_t *codes, int path, char *text) {
  appendEntries(path, text, [&](int p) { return sourceText(codes[p]); });
}

void clogicGetLogicString(const std::uint8_t *gates, int path, char *text) {
  appendEntries(path, text, [&](int p) { return gateText(gates[p]); });
}

void clogicGetFollowString(const std::uint8_t *follow, int path, char *text) {
  appendEntries(path, text, [&](int p) {
    return flagsText(follow[p], {{kFollowEv, "EV"},
                                 {kFollowAlrm, ",ALRM"},
                                 {kFollowRel1, ",REL1"},
                                 {kFollowRel2, ",REL2"},
                                 {kFollowDout, ",DOUT"},
                                 {kFollowDist, ",DIST"}});
  });
}

void clogicGetDoutString(const DeviceConfig *, const std::uint8_t *outputs, int path, char *text) {
  // The module and the channel counted from 0, unlike the page's list.
  appendEntries(path, text, [&](int p) -> std::string {
    const int o = outputs[p];
    if (o == 0)
      return "-";
    char s[32];
    std::snprintf(s, sizeof s, "DOUT%d C%d", (o - 1) / 3, (o - 1) % 3);
    return s;
  });
}

void clogicGetDelayString(const std::uint16_t *delays, int path, char *text) {
  appendEntries(path, text, [&](int p) {
    // As the delay's field shows it: the seconds it holds (a float), one place.
    return core::shownNumberText(static_cast<double>(static_cast<float>(delays[p] / 1000.0)), 1) + " s";
  });
}

void clogicGetStateString(const std::uint8_t *states, int path, char *text) {
  appendEntries(path, text, [&](int p) {
    return flagsText(states[p], {{kStateQuitt, "QUITT "}, {kStateReset, "RESET "}, {kStateAlarm, "ALARM "}});
  });
}

int clogicGetParamValue(DeviceConfig *record, int parameter, int path, char *text) {
  if (!paramTextEmptied(text) || !record)
    return 0;
  const KivLogicBlock &l = record->p.logic;
  if (parameter >= 1 && parameter <= 32)
    paramTextAppend(text, logic::clogicFieldText(l.onText[parameter - 1]));
  else if (parameter >= 33 && parameter <= 64)
    paramTextAppend(text, logic::clogicFieldText(l.offText[parameter - 33]));
  else if (parameter >= 65 && parameter <= 67)
    clogicGetInputString(inputsOf(record->p.logic, parameter - 65), path, text);
  else if (parameter == 68)
    clogicGetLogicString(l.gate, path, text);
  else if (parameter == 69)
    clogicGetFollowString(l.follow, path, text);
  else if (parameter == 70)
    clogicGetDoutString(record, l.output, path, text);
  else if (parameter == 71)
    clogicGetDelayString(l.delayOn, path, text);
  else if (parameter == 72)
    clogicGetDelayString(l.delayOff, path, text);
  else if (parameter == 73)
    clogicGetStateString(l.state, path, text);
  else if (parameter == 74)
    GetSourceString(l.quittSource & 0xFF, text);
  return 0;
}

} // namespace qxm::kiv
