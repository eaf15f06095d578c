// The LED page: the functions and designations of LEDs A and B in the record, on CLED, in the
// parameter image and in registers 5100-5133, and their texts for the printout.
#include <qxm/core/words.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cled.h"
#include "qxm/sorn/panels/cled.h"

namespace qxm::sorn {

namespace fw = framework;

namespace {

constexpr std::size_t kParamTextSize = 256;
constexpr int kHelpDesignation = 2249;
constexpr int kHelpFunction = 2250;
constexpr std::uint16_t kFunctionBits = (1u << kLedFunctions) - 1;

int page(const DeviceConfig &r) { return r.panel(SLOT_CLED) > 0 && CLED_BA0 > 0 ? r.panel(SLOT_CLED) : 0; }

// A designation as far as it goes within its field: never past its last byte.
std::string bounded(const char *text, std::size_t size) { return std::string(text, strnlen(text, size - 1)); }

const char *designation(const SornLedConfig &l, int led) { return led == 0 ? l.textA : l.textB; }
char *designation(SornLedConfig &l, int led) { return led == 0 ? l.textA : l.textB; }

// The function text of bits 4-11: its word (first letter capital) and its qualifier.
struct NamedFunction {
  int word;
  const char *format;
};
constexpr NamedFunction kNamed[8] = {{LW(892), "%s 1"}, {LW(892), "%s 2"}, {LW(902), "%s 1"}, {LW(902), "%s 2"},
                                     {LW(857), "%s A"}, {LW(857), "%s B"}, {LW(857), "%s C"}, {LW(857), "%s D"}};

} // namespace

std::string cledDesignation(const DeviceConfig &r, int led) {
  if (led != 0 && led != 1)
    return {};
  return bounded(designation(r.p.led, led), kLedTextSize);
}

int *cledGetChkListA() {
  static std::array<int, kLedFunctions> list;
  list = {CLED_BA0, CLED_BA1, CLED_BA2, CLED_BA3, CLED_BA4,  CLED_BA5,
          CLED_BA6, CLED_BA7, CLED_BA8, CLED_BA9, CLED_BA10, CLED_BA11};
  return list.data();
}

int *cledGetChkListB() {
  static std::array<int, kLedFunctions> list;
  list = {CLED_BB0, CLED_BB1, CLED_BB2, CLED_BB3, CLED_BB4,  CLED_BB5,
          CLED_BB6, CLED_BB7, CLED_BB8, CLED_BB9, CLED_BB10, CLED_BB11};
  return list.data();
}

void cledSetDefaultValue(DeviceConfig &r) {
  SornLedConfig &l = r.p.led;
  l = {};
  l.functionMaskA = 0x0008;
  l.functionMaskB = 0x0002;
  std::memcpy(l.textA, "RS485", 5);
  std::memcpy(l.textB, "USB", 3);
}

void cledCheckLimits(DeviceConfig &r) {
  r.p.led.textA[kLedTextSize - 1] = '\0';
  r.p.led.textB[kLedTextSize - 1] = '\0';
}

void cledVisibleControls(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  const struct {
    int available;
    std::array<int, 19> controls;
  } groups[] = {
      {cdevinfoHasRs485(r), {CLED_STRMODB, CLED_BA2, CLED_BA3, CLED_BB2, CLED_BB3, CLED_SB2, CLED_SB3}},
      {cdevinfoHasLogic(r),
       {CLED_STRSTATE1, CLED_BA4, CLED_BA5, CLED_BB4, CLED_BB5, CLED_SB4, CLED_SB5, CLED_S1, CLED_S2}},
      {cdevinfoHasRelas(r),
       {CLED_STRSTATE2, CLED_BA6, CLED_BA7, CLED_BB6, CLED_BB7, CLED_SB6, CLED_SB7, CLED_S12, CLED_S22}},
      {cdevinfoHasDigital(r),
       {CLED_STRSTATE3, CLED_BA8, CLED_BA9, CLED_BA10, CLED_BA11, CLED_BB8, CLED_BB9, CLED_BB10, CLED_BB11, CLED_SB8,
        CLED_SB9, CLED_SB10, CLED_SB11, CLED_STRA, CLED_STRB, CLED_STRC, CLED_STRD}},
  };
  for (const auto &g : groups)
    for (int control : g.controls)
      if (control > 0)
        SetCtrlAttribute(p, control, ATTR_DIMMED, g.available ? 0 : 1);
}

int cledGetCheckBoxValues(int panel, const int controls[kLedFunctions]) {
  int mask = 0;
  for (int n = 0; n < kLedFunctions; ++n) {
    int on = 0;
    GetCtrlVal(panel, controls[n], &on);
    if (on)
      mask |= 1 << n;
  }
  return mask;
}

void cledSetCheckBoxValues(int panel, int mask, const int controls[kLedFunctions]) {
  for (int n = 0; n < kLedFunctions; ++n)
    SetCtrlVal(panel, controls[n], (mask >> n) & 1 ? 1 : 0);
}

void cledGetConfigFromPanel(DeviceConfig &r, int control) {
  const int p = page(r);
  if (!p)
    return;
  SornLedConfig &l = r.p.led;
  // Bits 12-15 have no box: an edit on the page clears them, the read of the whole notebook
  // (control 0, before a write or a save) keeps them as they were read or loaded.
  const std::uint16_t keep = control > 0 ? 0 : static_cast<std::uint16_t>(~kFunctionBits);
  l.functionMaskA = static_cast<std::uint16_t>((cledGetCheckBoxValues(p, cledGetChkListA()) & kFunctionBits) |
                                               (l.functionMaskA & keep));
  l.functionMaskB = static_cast<std::uint16_t>((cledGetCheckBoxValues(p, cledGetChkListB()) & kFunctionBits) |
                                               (l.functionMaskB & keep));
  const int fields[2] = {CLED_STRLEDA, CLED_STRLEDB};
  for (int led = 0; led < 2; ++led) {
    std::string typed;
    GetCtrlVal(p, fields[led], &typed);
    char *text = designation(l, led);
    std::memset(text, 0, kLedTextSize);
    std::memcpy(text, typed.data(), std::min<std::size_t>(typed.size(), kLedTextSize - 1));
  }
  cledCheckLimits(r);
}

void cledSetConfigToPanel(DeviceConfig &r) {
  drivercore::pageTrace("cledSetConfigToPanel");
  const int p = page(r);
  if (!p)
    return;
  cledVisibleControls(r);
  cledSetCheckBoxValues(p, r.p.led.functionMaskA, cledGetChkListA());
  cledSetCheckBoxValues(p, r.p.led.functionMaskB, cledGetChkListB());
  SetCtrlVal(p, CLED_STRLEDA, cledDesignation(r, 0).c_str());
  SetCtrlVal(p, CLED_STRLEDB, cledDesignation(r, 1).c_str());
  SetCtrlVal(p, CLED_STRLEDC, bounded(r.p.texts.description, kDescriptionSize).c_str());
}

void cledSetParsToBuffer(const DeviceConfig &r, std::uint8_t *image) { configBlockToRow(r.p.led, image); }

void cledGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *image) {
  if (!image)
    return;
  std::memcpy(&r.p.led, image, sizeof r.p.led);
  // A file may hold a designation of 32 characters: it ends within its field from here on.
  cledCheckLimits(r);
}

int cledReadData(DeviceConfig &r) {
  return configReadPageBlock(r, true, kLedRegister, kLedRegisters, r.p.led, cledCheckLimits);
}

int cledWriteData(DeviceConfig &r) {
  return configWriteBlock(utilsGetDevAddr(r), kLedRegister, kLedRegisters, r.p.led);
}

int cledHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0)
    return 0;
  for (int field : {CLED_STRLEDA, CLED_STRLEDB, CLED_STRLEDC})
    if (control == field)
      return fw::HelpEvent(event, eventData1, eventData2, kHelpDesignation);
  const int *a = cledGetChkListA();
  const int *b = cledGetChkListB();
  for (int n = 0; n < kLedFunctions; ++n)
    if (control == a[n] || control == b[n])
      return fw::HelpEvent(event, eventData1, eventData2, kHelpFunction);
  return 0;
}

void cledUpdateLanguage(DeviceConfig &r) {
  const int p = page(r);
  if (!p)
    return;
  const struct {
    int control;
    int word;
  } texts[] = {{CLED_STRDESC, LW(133)},   {CLED_STRFUNC, LW(636)}, {CLED_STRSTATE1, LW(597)}, {CLED_STRSTATE2, LW(597)},
               {CLED_STRSTATE3, LW(597)}, {CLED_SB4, LW(892)},     {CLED_SB5, LW(892)},       {CLED_SB6, LW(902)},
               {CLED_SB7, LW(902)},       {CLED_SB8, LW(857)},     {CLED_SB9, LW(857)},       {CLED_SB10, LW(857)},
               {CLED_SB11, LW(857)}};
  for (const auto &t : texts)
    fw::cviSetLangIdCtrlValue(p, t.control, t.word, -1, 0);
}

void cledGetFunctionString(int bit, std::string &text) {
  static const char *const kFixed[4] = {"USB Rx", "USB Tx", "Modbus Rx", "Modbus Tx"};
  if (bit >= 0 && bit < 4) {
    text = kFixed[bit];
    return;
  }
  if (bit < 4 || bit >= kLedFunctions)
    return;
  const NamedFunction &f = kNamed[bit - 4];
  char word[fw::kLanguageTextSize];
  if (!fw::cviGetLanguageString(f.word, word, -1, 1))
    return;
  char formatted[fw::kLanguageTextSize + 8];
  std::snprintf(formatted, sizeof formatted, f.format, word);
  text = formatted;
}

void cledGetFunction(int mask, int bit, char *text) {
  const bool set = bit >= 0 && bit < 16 && (mask >> bit) & 1;
  std::snprintf(text, 2, "%s", set ? "x" : "-");
}

int cledGetParamValue(DeviceConfig &r, int index, int subIndex, char *S) {
  S[0] = '\0';
  switch (index) {
  case 1: cledGetFunction(r.p.led.functionMaskA, subIndex, S); break;
  case 2: cledGetFunction(r.p.led.functionMaskB, subIndex, S); break;
  case 3:
  case 4: std::snprintf(S, kParamTextSize, "%s", cledDesignation(r, index - 3).c_str()); break;
  default: break;
  }
  return 0;
}

} // namespace qxm::sorn
