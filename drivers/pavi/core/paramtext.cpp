// Parameter texts of a Pavi record, one row per entry of the parameter list (and the meter
// exponent after it). Every text is written bounded by kParamTextSize.
#include "qxm/pavi/core/paramtext.h"

#include "qxm/pavi/core/config.h"
#include "qxm/pavi/core/devinfo.h"

#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/matrix_range.h"
#include "qxm/pavi/pages/meas.h"
#include "qxm/pavi/core/modbus.h"
#include "qxm/pavi/pages/output.h"
#include "qxm/pavi/pages/table.h"
#include "qxm/pavi/core/units.h"
#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/panels/climit_panel.h"
#include "qxm/pavi/panels/cmatrix_panel.h"
#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/panels/ctable_panel.h"
#include "qxm/ui/ui.h"

#include <qxm/core/number_text.h>
#include <qxm/core/timestamp.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/net/modbus.h>
#include <qxm/core/version_word.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace qxm::pavi {

namespace {

constexpr int kWordPrintNotRead = LW(2810);

void put(char *S, const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(S, kParamTextSize, format, args);
  va_end(args);
}

void append(char *S, const char *text) {
  const std::size_t n = std::strlen(S);
  if (n + 1 < kParamTextSize)
    std::snprintf(S + n, kParamTextSize - n, "%s", text);
}

// A check box of a page in the words the host's printout uses for a set and a clear bit.
void box(bool ticked, char *S) {
  char word[framework::kLanguageTextSize] = {};
  if (framework::cviGetLanguageString(ticked ? 87 : 88, word, -1, 0))
    put(S, "%s", word);
}

void pulseOutputBox(const DeviceConfig *r, char *S) {
  PaviMeterSettings m{};
  cmeterGetSettings(r, &m);
  box(m.pulseActive != 0, S);
}

// The input page's check boxes in the settings word: connection detection, then sensor break
// of inputs 1 and 2, then short circuit of inputs 1 and 2 (parts 0 to 4); the number for
// no part.
void inputFlags(unsigned flags, int sub, char *S) {
  constexpr unsigned kBoxes[5] = {kDetectConnection, kOpenDetect1, kOpenDetect2, kShortDetect1, kShortDetect2};
  if (sub >= 0 && sub < 5)
    box((flags & kBoxes[sub]) != 0, S);
  else if (sub < 0)
    put(S, "%u", flags);
}

// An alarm page's source byte: bit `sub` as its check box (0-7), or the byte as a number.
void alarmBits(unsigned bits, int sub, char *S) {
  if (sub >= 0 && sub < 8)
    box(((bits >> sub) & 1u) != 0, S);
  else if (sub < 0)
    put(S, "%u", bits);
}

// A numeric field of a page as the page shows it: its value with the field's decimals and
// the unit the page puts beside it. False when the page is not built or the field is hidden
// (the record's value is printed then, as the page has no form for it).
bool pageField(int panel, int field, int unitCtrl, char *S) {
  int visible = 0;
  if (panel < 0 || field <= 0 || GetCtrlAttribute(panel, field, ATTR_VISIBLE, &visible) < 0 || !visible)
    return false;
  double v = 0;
  int decimals = 2;
  GetCtrlVal(panel, field, &v);
  GetCtrlAttribute(panel, field, ATTR_PRECISION, &decimals);
  std::string unit;
  if (unitCtrl > 0)
    GetCtrlVal(panel, unitCtrl, &unit);
  // Rounded as the field rounds what it shows (half-way away from zero, no sign on a zero).
  put(S, "%s", core::shownValueText(v, std::clamp(decimals, 0, 15), unit).c_str());
  return true;
}

// A ring of a page as the page shows it: its item's label. False when the page is not built.
bool pageRing(int panel, int ring, char *S) {
  int index = -1;
  if (panel < 0 || ring <= 0 || GetCtrlIndex(panel, ring, &index) < 0 || index < 0)
    return false;
  std::string label;
  GetLabelFromIndex(panel, ring, index, &label);
  put(S, "%s", label.c_str());
  return true;
}

// A check box of a page as the page shows it ("On" or "Off"). False when the page is not built.
bool pageBox(int panel, int control, char *S) {
  int on = 0;
  if (panel < 0 || control <= 0 || GetCtrlVal(panel, control, &on) < 0)
    return false;
  box(on != 0, S);
  return true;
}

// A member of an analog output's settings word as the page shows it: 0 the limitation ring,
// 1 "enabled", 2 the type ring, 3 "inverted", 4 the table page's "active" box, 5 the error
// source ring, 6 the table's function, 7 "hold"; the record's value while the pages are not
// built (a box "On" or "Off"), the whole word's parts joined for no member.
void outputSettings(const DeviceConfig *r, int output, int member, char *S) {
  const bool first = output == 0;
  const int cout = r->win.COUT, ctable = r->win.CTABLE;
  const std::uint16_t word = r->pars.output[output].word;
  constexpr std::uint16_t kInverted = 0x0010, kSource = 0x00C0;
  // Each member's page control (outputs 1 and 2): a ring, else a box on for the word's bits set
  // (or, for "hold", for none of them set).
  struct Shown {
    int panel, ctrl1, ctrl2;
    bool ring;
    std::uint16_t bits;
    bool onWhenClear;
  };
  const Shown shown[] = {{cout, COUT_OUTLIMIT1, COUT_OUTLIMIT2, true, 0, false},
                         {cout, COUT_ACTIVE1, COUT_ACTIVE2, false, kOutputActive, false},
                         {cout, COUT_OUTTYPE1, COUT_OUTTYPE2, true, 0, false},
                         {cout, COUT_INVERSE1, COUT_INVERSE2, false, kInverted, false},
                         {ctable, CTABLE_ACTIVE1, CTABLE_ACTIVE2, false, kTableActive, false},
                         {cout, COUT_ERRSOURCE1, COUT_ERRSOURCE2, true, 0, false},
                         {-1, 0, 0, true, 0, false},
                         {cout, COUT_HOLD1, COUT_HOLD2, false, kSource, true}};
  if (member < 0 || member > 7) {
    coutSettingsToString(word, -1, S);
    return;
  }
  const Shown &m = shown[member];
  const int ctrl = first ? m.ctrl1 : m.ctrl2;
  if (m.ring) {
    if (m.panel < 0 || !pageRing(m.panel, ctrl, S))
      coutSettingsToString(word, member, S);
  } else if (!pageBox(m.panel, ctrl, S)) {
    box(((word & m.bits) != 0) != m.onWhenClear, S);
  }
}

// The mains frequency as the page shows it: the Paviq chooses it from a list.
bool frequencyField(const DeviceConfig *r, char *S) {
  const int panel = r->win.CMEAS;
  int visible = 0;
  if (panel < 0 || GetCtrlAttribute(panel, CMEAS_FREQLIST, ATTR_VISIBLE, &visible) < 0)
    return false;
  if (!visible)
    return pageField(panel, CMEAS_FREQ, CMEAS_UNIT1_2, S);
  int index = -1;
  std::string label;
  GetCtrlIndex(panel, CMEAS_FREQLIST, &index);
  if (index >= 0)
    GetLabelFromIndex(panel, CMEAS_FREQLIST, index, &label);
  put(S, "%s Hz", label.c_str());
  return true;
}

} // namespace

void GetTimeStampString(std::uint32_t stamp, char *S) {
  int dt[6] = {};
  core::timeGetDateTime(stamp, dt);
  put(S, "%02d.%02d.%04d  %02d:%02d:%02d", dt[2], dt[1], dt[0], dt[3], dt[4], dt[5]);
}

void GetMeasTypeString(int code, char *S) {
  if (code == 255) {
    put(S, "---");
    return;
  }
  char group[208] = {}, terminals[208] = {};
  cmeasGetGroupString(code, group);
  cmeasGetTerminalString(code, terminals);
  put(S, "%s (%s)", group, terminals);
}

void GetSensorString(int type, int value, char *S) {
  static const char *const names[15] = {nullptr,
                                        nullptr,
                                        nullptr,
                                        "B: Pt30Rh-Pt6Rh (IEC 584)",
                                        "E: NiCr-CuNi    (IEC 584)",
                                        "J: Fe-CuNi      (IEC 584)",
                                        "K NiCr-Ni      (IEC 584)",
                                        "L: Fe-CuNi      (DIN 4371)",
                                        "N: NiCrSi-NiSi  (IEC 584)",
                                        "R: Pt13Rh-Pt    (IEC 584)",
                                        "S: Pt10Rh-Pt    (IEC 584)",
                                        "T: Cu-CuNi      (IEC 584)",
                                        "U: Cu-CuNi      (DIN 43710)",
                                        "W5 Re/W26 Re    (ASTM)",
                                        "W3 Re/W25 Re    E 988-90"};
  put(S, "%d", type);
  if (type == 0)
    put(S, "Pt%d", value);
  else if (type == 1)
    put(S, "Ni%d", value);
  else if (type == 2)
    put(S, "Cu%d", value);
  else if (type >= 3 && type <= 14)
    put(S, "%s", names[type]);
  else if (type == 255)
    put(S, "linear");
}

void GetTableString(const float *values, int sub, char *S) {
  S[0] = '\0';
  for (int i = 0; i < kTablePoints; ++i) {
    if (sub >= 0 && sub != i)
      continue;
    char v[32];
    std::snprintf(v, sizeof v, "%7.2f", static_cast<double>(values[i]));
    if (sub < 0 && i > 0)
      append(S, ", ");
    append(S, v);
  }
}

void GetModbusString(std::uint16_t word, int sub, char *S) {
  S[0] = '\0';
  for (int i = 0; i < 4; ++i) {
    if (sub >= 0 && sub != i)
      continue;
    char item[32];
    if (i == 0) {
      std::snprintf(item, sizeof item, "%d", static_cast<int>(BaudRates[word & 7]));
    } else if (i == 1) {
      // Codes 0, 2, 3: none, odd, even. Code 1 names no parity (the host keeps its own for
      // it): the pages' parity rings show it as an item of their own, "-" (this text), and it
      // is printed so rather than as no parity.
      static const int kItems[] = {0, 3, 1, 2};
      std::snprintf(item, sizeof item, "%s", net::modbusParityText(kItems[(word >> 3) & 3]).c_str());
    } else if (i == 2) {
      std::snprintf(item, sizeof item, "%s", word & 0x20 ? "2" : "1");
    } else {
      std::snprintf(item, sizeof item, "%d", word >> 8);
    }
    if (sub < 0 && i > 0)
      append(S, ", ");
    append(S, item);
  }
}

void GetOutErrString(const DeviceConfig *record, int output, char *S) {
  if (output < 0 || output > 1)
    return;
  const PaviOutputConfig &o = record->pars.output[output];
  char unit[8] = {};
  coutGetUnit(o.word, unit);
  put(S, "%f %s", static_cast<double>(coutPercentToValue(o.errorValue, o.rangeStart, o.rangeEnd)), unit);
}

void GetDeviceInfoString(const DeviceConfig *record, int sub, char *S) {
  const std::uint16_t w = record->pars.typeWord;
  switch (sub) {
  case 0: put(S, "%s", w & 0x01 ? "20 kOhm" : "-"); break;
  case 1: put(S, "-"); break;
  case 2: put(S, "%s", w & 0x04 ? "2" : "1"); break;
  case 3: put(S, "%s", w & 0x08 ? "x" : "-"); break;
  case 4: put(S, "%s", w & 0x10 ? "x" : "-"); break;
  // Whether the variant has the second relay (only the Pavic): "x" or "-", as the option
  // marks read; the alarm page covers that relay's group on the others.
  case 6: put(S, "%s", cdevinfoGetDeviceType(record) == 0x200 ? "x" : "-"); break;
  // The options the device information page shows as boxes: the 600 V input and the SSR
  // relay 1, marked as the outputs are.
  case 7: put(S, "%s", w & 0x20 ? "x" : "-"); break;
  case 8: put(S, "%s", w & 0x40 ? "x" : "-"); break;
  case 5: {
    const char *name = record->DeviceID == kTypePavis   ? "Pavis"
                       : record->DeviceID == kTypePavib ? "Pavib"
                       : record->DeviceID == kTypePavic ? "Pavic"
                       : record->DeviceID == kTypePaviq ? "Paviq"
                       : record->DeviceID == kTypePavix ? "PAVIX"
                                                        : nullptr;
    if (name)
      put(S, "%s", name);
    break;
  }
  default: break;
  }
}

namespace {

// The text of one parameter of the set (the field each index names in the image table).
void paramText(DeviceConfig *r, int index, int sub, char *S) {
  PaviParameters &p = r->pars;
  auto f = [&](float v) { put(S, "%f", static_cast<double>(v)); };
  auto fs = [&](float v) { put(S, "%f s", static_cast<double>(v)); };
  auto u = [&](unsigned v) { put(S, "%u", v); };
  // A value of a page in the page's form; "-" for a field the page hides (the sensor value of
  // a thermocouple, limits 3 and 4 of a transmitter without them, the gradient time of limits
  // without a gradient); the record's value while the page is not built.
  auto shown = [&](int panel, int ctrl, int unitCtrl, float v, bool seconds) {
    if (pageField(panel, ctrl, unitCtrl, S))
      return;
    if (panel >= 0)
      put(S, "-");
    else
      seconds ? fs(v) : f(v);
  };
  auto field = [&](int ctrl, int unitCtrl, float v) { shown(r->win.CMEAS, ctrl, unitCtrl, v, false); };
  // The field beside an input's reference caption, which names it by the input's kind: the
  // line resistance (sub 0) or the reference value (sub 1); "-" under the other caption, or
  // where the page has no such field. Without a sub-index the field under either caption.
  auto reference = [&](int input, int code, float v) {
    char caption[kParamTextSize] = {}, wanted[framework::kLanguageTextSize] = {};
    GetReferenceString(code, caption);
    if (sub >= 0 && (sub > 1 || !framework::cviGetLanguageString(sub == 0 ? 247 : 248, wanted, -1, 1) ||
                     std::strcmp(caption, wanted) != 0)) {
      put(S, "-");
      return;
    }
    field(input == 0 ? CMEAS_TREF1 : CMEAS_TREF2, 0, v);
  };
  // The limit page's thresholds are scaled as the page scales them.
  auto limit = [&](int ctrl, int unitCtrl, float v, bool seconds) { shown(r->win.CLIMIT, ctrl, unitCtrl, v, seconds); };
  // A zoom end as the combination output's page shows it: the record keeps it as a share of the
  // output's range, the page as a value of the output's quantity in its unit ("-" where the page
  // hides the zoom). Without the page, the same value, places and unit as it would show.
  auto zoom = [&](int output, bool end) {
    const int panel = output == 0 ? r->win.CMATRIX1 : r->win.CMATRIX2;
    const int ctrl = output == 0 ? (end ? CMATRIX1_ZOE1 : CMATRIX1_ZOA1) : (end ? CMATRIX2_ZOE2 : CMATRIX2_ZOA2);
    if (pageField(panel, ctrl, output == 0 ? CMATRIX1_UNIT1 : CMATRIX2_UNIT2, S))
      return;
    if (panel >= 0) {
      put(S, "-");
      return;
    }
    float start = 0, stop = 0;
    cmatrixCalcZoomFromPercent(r, output, &start, &stop);
    char unit[kMeasTextSize] = {};
    cmatrixGetUnitString(p.matrix.unit1, p.matrix.unit2, p.input.measType1, p.input.measType2, p.matrixFunction[output],
                         unit);
    put(S, "%s%s%s", core::shownNumberText(static_cast<double>(end ? stop : start), 3).c_str(), unit[0] ? " " : "",
        unit);
  };
  switch (index) {
  case 0: put(S, "%d", static_cast<int>(p.idNumber)); return;
  case 1: GetDeviceInfoString(r, sub, S); return;
  case 2: core::versionToStringSvn(p.version, S); return;
  case 3: u(p.hardware); return;
  // The reserved entry carries the notice that the set is the delivery defaults, as long as
  // nothing was read from the device, written to it or loaded from a file: a printout of those
  // values carries the device's address and the moment the defaults were made, and must not
  // pass for the device's settings.
  case 5:
    if (!r->parsRead && !r->parsLoaded && !framework::cviGetLanguageString(kWordPrintNotRead, S, -1, 0))
      S[0] = '\0';
    return;
  case 6: u(p.modbusAddr); return;
  case 7: GetModbusString(p.modbusWord, sub, S); return;
  case 8: GetTimeStampString(p.timeStamp, S); return;
  case 9: put(S, "%.8s", p.description); return;
  case 10: GetMeasTypeString(p.input.measType1, S); return;
  case 17: GetMeasTypeString(p.input.measType2, S); return;
  case 11: GetSensorString(p.input.sensorType1, static_cast<int>(p.input.sensorValue1), S); return;
  case 18: GetSensorString(p.input.sensorType2, static_cast<int>(p.input.sensorValue2), S); return;
  case 12: field(CMEAS_VA1, CMEAS_UNIT1, p.input.rangeStart1); return;
  case 13: field(CMEAS_VE1, CMEAS_UNIT1, p.input.rangeEnd1); return;
  case 14:
    if (!pageField(r->win.CMATRIX, CMATRIX_FACTOR1, 0, S))
      f(p.input.factor1);
    return;
  case 15: field(CMEAS_SENSVAL1, 0, p.input.sensorValue1); return;
  case 16: reference(0, p.input.measType1, p.input.reference1); return;
  case 19: field(CMEAS_VA2, CMEAS_UNIT2, p.input.rangeStart2); return;
  case 20: field(CMEAS_VE2, CMEAS_UNIT2, p.input.rangeEnd2); return;
  case 21:
    if (!pageField(r->win.CMATRIX, CMATRIX_FACTOR2, 0, S))
      f(p.input.factor2);
    return;
  case 22: field(CMEAS_SENSVAL2, 0, p.input.sensorValue2); return;
  case 23: reference(1, p.input.measType2, p.input.reference2); return;
  case 24:
    if (!frequencyField(r, S))
      f(p.input.frequency);
    return;
  case 25: field(CMEAS_TSET, CMEAS_UNIT1_3, p.input.settlingTime); return;
  case 26: inputFlags(p.input.flags, sub, S); return;
  // The combination as its page's function ring names it (the inputs as the page's E1, E2).
  case 27:
    if (!pageRing(r->win.CMATRIX1, CMATRIX1_MATRIX1, S))
      cmatrixGetMatrixString(p.matrixFunction[0], S);
    return;
  case 28:
    if (!pageRing(r->win.CMATRIX2, CMATRIX2_MATRIX2, S))
      cmatrixGetMatrixString(p.matrixFunction[1], S);
    return;
  case 29: climitGetLimitSourceString(p.limitsA.source[0], S); return;
  case 30: climitGetLimitSourceString(p.limitsA.source[1], S); return;
  case 31: alarmBits(p.limitsA.alarmBits[0], sub, S); return;
  case 32: alarmBits(p.limitsA.alarmBits[1], sub, S); return;
  case 33:
    if (!pageField(r->win.CALARM, CALARM_TON, CALARM_UNITT3, S))
      fs(p.limitsA.alarmOnDelay);
    return;
  case 34:
    if (!pageField(r->win.CALARM, CALARM_TOFF, CALARM_UNITT4, S))
      fs(p.limitsA.alarmOffDelay);
    return;
  case 35: limit(CLIMIT_TONLIMIT, CLIMIT_UNITT1, p.limitsA.limitOnDelay, true); return;
  case 36: limit(CLIMIT_TOFFLIMIT, CLIMIT_UNITT2, p.limitsA.limitOffDelay, true); return;
  case 37: limit(CLIMIT_LIMON1, CLIMIT_UNIT1, p.limitsA.on1, false); return;
  case 38: limit(CLIMIT_LIMOFF1, CLIMIT_UNIT1, p.limitsA.off1, false); return;
  case 39: limit(CLIMIT_LIMON2, CLIMIT_UNIT2, p.limitsA.on2, false); return;
  case 40: limit(CLIMIT_LIMOFF2, CLIMIT_UNIT2, p.limitsA.off2, false); return;
  case 53: limit(CLIMIT_GRADTIME, CLIMIT_UNITGRAD, p.gradientTime, true); return;
  // The intermediate points (the table page counts the four fixed ones with them).
  case 54: put(S, "%u ", static_cast<unsigned>(p.table[0].points)); return;
  case 55: put(S, "%u ", static_cast<unsigned>(p.table[1].points)); return;
  case 56: put(S, "%7.2f ", static_cast<double>(p.table[0].yLow)); return;
  case 59: put(S, "%7.2f ", static_cast<double>(p.table[0].yHigh)); return;
  case 60: put(S, "%7.2f ", static_cast<double>(p.table[1].yLow)); return;
  case 63: put(S, "%7.2f ", static_cast<double>(p.table[1].yHigh)); return;
  case 57: GetTableString(p.table[0].x, sub, S); return;
  case 58: GetTableString(p.table[0].y, sub, S); return;
  case 61: GetTableString(p.table[1].x, sub, S); return;
  case 62: GetTableString(p.table[1].y, sub, S); return;
  case 64: climitGetLimitSourceString(p.limitsB.source[0], S); return;
  case 65: climitGetLimitSourceString(p.limitsB.source[1], S); return;
  case 66: alarmBits(p.limitsB.alarmBits3, sub, S); return;
  case 67: put(S, "---"); return;
  case 68: limit(CLIMIT_TONLIMITB, CLIMIT_UNITT1_2, p.limitsB.limitOnDelay, true); return;
  case 69: limit(CLIMIT_TOFFLIMITB, CLIMIT_UNITT2_2, p.limitsB.limitOffDelay, true); return;
  case 70: limit(CLIMIT_LIMON3, CLIMIT_UNIT3, p.limitsB.on3, false); return;
  case 71: limit(CLIMIT_LIMOFF3, CLIMIT_UNIT3, p.limitsB.off3, false); return;
  case 72: limit(CLIMIT_LIMON4, CLIMIT_UNIT4, p.limitsB.on4, false); return;
  case 73: limit(CLIMIT_LIMOFF4, CLIMIT_UNIT4, p.limitsB.off4, false); return;
  // The combination page's offsets as the page shows them.
  case 74:
    if (!pageField(r->win.CMATRIX, CMATRIX_OFS1, 0, S))
      put(S, "%7.3f", static_cast<double>(p.matrix.offset1));
    return;
  case 77:
    if (!pageField(r->win.CMATRIX, CMATRIX_OFS2, 0, S))
      put(S, "%7.3f", static_cast<double>(p.matrix.offset2));
    return;
  case 75: zoom(0, false); return;
  case 76: zoom(0, true); return;
  case 78: zoom(1, false); return;
  case 79: zoom(1, true); return;
  // The counting mode and the pulse output's box read as the meter page shows them.
  case 80:
    if (sub == 1)
      cmeterGetModeString(p.meter.settings, S);
    else
      cmeterGetSettingsString(p.meter.settings, sub, S);
    return;
  case 81: u(p.meter.pulseLimit); return;
  case 82:
    if (sub == 1)
      pulseOutputBox(r, S);
    else
      cmeterGetPulseSettingsString(r, sub, S);
    return;
  case 83: unitString(p.matrix.unit1, S, kParamTextSize); return;
  case 84: unitString(p.matrix.unit2, S, kParamTextSize); return;
  case 85: put(S, "%d", static_cast<int>(p.meterExponent)); return;
  default: break;
  }
  // The two outputs share their rows.
  if (index >= 41 && index <= 52) {
    const int o = index >= 47 ? 1 : 0;
    const PaviOutputConfig &out = p.output[o];
    const int panel = r->win.COUT;
    const bool first = o == 0;
    switch (index - 41 - 6 * o) {
    case 0: outputSettings(r, o, sub, S); return;
    case 1:
      if (!pageField(panel, first ? COUT_MA1 : COUT_MA2, first ? COUT_UNIT1 : COUT_UNIT2, S))
        f(out.rangeStart);
      return;
    case 2:
      if (!pageField(panel, first ? COUT_ME1 : COUT_ME2, first ? COUT_UNIT1 : COUT_UNIT2, S))
        f(out.rangeEnd);
      return;
    case 3:
      if (!pageField(panel, first ? COUT_OFS1 : COUT_OFS2, 0, S))
        put(S, "%7.2f", static_cast<double>(out.trimOffset));
      return;
    case 4:
      if (!pageField(panel, first ? COUT_GAIN1 : COUT_GAIN2, first ? COUT_STRPER1 : COUT_STRPER1_2, S))
        put(S, "%7.2f", static_cast<double>(out.trimGain));
      return;
    case 5:
      if (!pageField(panel, first ? COUT_ERR1 : COUT_ERR2, first ? COUT_UNIT3 : COUT_UNIT4, S))
        GetOutErrString(r, o, S);
      return;
    default: return;
    }
  }
}

} // namespace

void devParamString(int DeviceAddr, int ParameterIndex, int SubIndex, char *S) {
  if (!S)
    return;
  S[0] = '\0';
  DeviceConfig *r = PavisGetConfigFromAddr(DeviceAddr);
  if (!r || ParameterIndex < 0 || ParameterIndex > 85)
    return;
  // The printout prints what the notebook shows: a device never opened gets its pages now,
  // and pages a read or write with the notebook hidden left behind the record show it first.
  // The description (9), which the host's tree asks for after every load and read, is the
  // record's own text on every path: it builds no pages.
  // The pages speak the language the printout is made in: pages labelled before a switch
  // (another device's, or built since) are labelled again first.
  if (ParameterIndex != 9) {
    configBuildPages(r);
    if (!configPagesPending(r) && r->pagesLanguage != framework::LanguageID) {
      configUpdateLanguage(r);
      configSetParsToPanel(r, nullptr);
    } else if (r->pagesBehind) {
      configSetParsToPanel(r, nullptr);
    }
  }
  paramText(r, ParameterIndex, SubIndex, S);
}

} // namespace qxm::pavi
