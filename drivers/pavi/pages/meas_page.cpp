// The measurement input page: the selection lists, the record shown on CMEAS and taken back,
// its texts and help.
#include "qxm/pavi/pages/input.h"
#include "qxm/pavi/pages/meas.h"

#include "qxm/pavi/panels/cmeas_panel.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/pages/limits.h"
#include "qxm/pavi/pages/output.h"

#include <qxm/commonui/lang.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/attributes.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace qxm::pavi {

namespace fw = qxm::framework;

namespace {

constexpr std::size_t kItemSize = 200;

void prepareRing(int panel, int ring) {
  ClearListCtrl(panel, ring);
  commonui::cviSetCharacterSet(panel, ring, fw::GetCharacterSetID());
}

int boxValue(int panel, int ctrl) {
  int v = 0;
  GetCtrlVal(panel, ctrl, &v);
  return v ? 1 : 0;
}

using page::dim;
using page::floatValue;
using page::intValue;
using page::show;

void setText(int panel, int ctrl, const char *text) { fw::cviSetCtrlValue(panel, ctrl, text); }

struct InputControls {
  int group, conn, sensor, sensorValue, ref, refCaption, open, shortDetect, terminal, unit, va, ve, rd, ra, re, ohm,
      points, connCaption;
};
InputControls controlsOf(int input) {
  if (input == 0)
    return {CMEAS_MESSART1, CMEAS_ANSCHL1, CMEAS_SENSOR1,   CMEAS_SENSVAL1, CMEAS_TREF1,   CMEAS_STRREF1,
            CMEAS_OPEN1,    CMEAS_SHORT1,  CMEAS_TERMINAL1, CMEAS_UNIT1,    CMEAS_VA1,     CMEAS_VE1,
            CMEAS_RD1,      CMEAS_RA1,     CMEAS_RE1,       CMEAS_OHM1,     CMEAS_POINTS1, CMEAS_STRANSCHL1};
  return {CMEAS_MESSART2, CMEAS_ANSCHL2, CMEAS_SENSOR2,   CMEAS_SENSVAL2, CMEAS_TREF2,   CMEAS_STRREF2,
          CMEAS_OPEN2,    CMEAS_SHORT2,  CMEAS_TERMINAL2, CMEAS_UNIT2,    CMEAS_VA2,     CMEAS_VE2,
          CMEAS_RD2,      CMEAS_RA2,     CMEAS_RE2,       CMEAS_OHM2,     CMEAS_POINTS2, CMEAS_STRANSCHL2};
}

// A ring item named by a word with text before and after it.
void insertWordItem(int panel, int ring, int word, int value, int leaveOut, const char *prefix, const char *suffix,
                    int capital) {
  char text[kMeasTextSize] = {};
  if (leaveOut || fw::cviGetLanguageString(word, text, sizeof text, -1, capital) == nullptr)
    return;
  std::string item = std::string(prefix) + text + suffix;
  item.resize(std::min<std::size_t>(item.size(), kItemSize - 1)); // ring items keep their bound
  InsertListItem(panel, ring, -1, item.c_str(), value);
}

} // namespace

void cmeasInsertLanguageItem(int panel, int ring, int word, int value, int leaveOut, const char *suffix, int capital) {
  insertWordItem(panel, ring, word, value, leaveOut, "", suffix, capital);
}

void cmeasInsertLanguageItemAfter(int panel, int ring, int word, int value, int leaveOut, const char *prefix,
                                  int capital) {
  insertWordItem(panel, ring, word, value, leaveOut, prefix, "", capital);
}

void cmeasCreateGroupList(DeviceConfig *record, int panel, int ring, int grounded, int other) {
  const int word = record->pars.typeWord;
  auto valid = [&](int code) { return IsMeasTypeCombinationValid(other, code, word); };
  prepareRing(panel, ring);
  if (!grounded)
    InsertListItem(panel, ring, -1, "---", 0);
  cmeasInsertLanguageItem(panel, ring, 199, 1, !valid(grounded ? 6 : 0), " [mV]", 1);
  if (!grounded) {
    cmeasInsertLanguageItem(panel, ring, 199, 2, !(valid(32) && !(word & 4)), " [V]", 1);
    cmeasInsertLanguageItem(panel, ring, 200, 3, !valid(64), " [mA]", 1);
  }
  bool thermocouple = true;
  if (other != -1)
    thermocouple =
        grounded ? (other == 6 || other == 7 || other == 39 || other == 102) : (valid(4) || valid(96) || valid(36));
  cmeasInsertLanguageItem(panel, ring, 221, 4, !thermocouple, "", 1);
  if (!grounded) {
    cmeasInsertLanguageItem(panel, ring, 207, 5, !valid(1), "[Ohm]", 1);
    cmeasInsertLanguageItem(panel, ring, 217, 6, !valid(33), "", 1);
  }
}

void cmeasCreateMeasTypes(DeviceConfig *record) {
  const PaviInputConfig &in = record->pars.input;
  const int grounded = cmeasIsSensorGrounded(in.measType1) || cmeasIsSensorGrounded(in.measType2);
  const int panel = record->win.CMEAS;
  if (panel < 0)
    return;
  cmeasCreateGroupList(record, panel, CMEAS_MESSART1, grounded, -1);
  cmeasCreateGroupList(record, panel, CMEAS_MESSART2, grounded, in.measType1);
  // A group the ring does not list (a grounded input's list has no "---", voltage or current)
  // is shown as the record holds it, "---" for an input off, else by its number.
  for (const auto &[ring, code] : {std::pair{CMEAS_MESSART1, in.measType1}, std::pair{CMEAS_MESSART2, in.measType2}}) {
    const int group = cmeasGetGuiGroup(code);
    drivercore::showHeld(panel, ring, group, group == 0 ? std::string("---") : std::to_string(group));
  }
}

void cmeasCreateConnectionTypeList(int panel, int ring, int code, int other, int word) {
  const int group = cmeasGetGuiGroup(code);
  const bool grounded = cmeasIsSensorGrounded(code) || cmeasIsSensorGrounded(other);
  auto valid = [&](int partner, int c) { return IsMeasTypeCombinationValid(partner, c, word); };
  prepareRing(panel, ring);
  if (group == 4) {
    const int o = other >= 0 ? other : (grounded ? 102 : 96);
    cmeasInsertLanguageItem(panel, ring, 222, 0, !valid(o, grounded ? 7 : 4), "", 1);
    cmeasInsertLanguageItem(panel, ring, 223, 1, !valid(o, grounded ? 102 : 96), "", 1);
    cmeasInsertLanguageItemAfter(panel, ring, 387, 2, !valid(o, grounded ? 39 : 36), "Pt100: ", 0);
  } else if (group == 5) {
    cmeasInsertLanguageItem(panel, ring, 244, 0, !valid(other, 1), "", 1);
    cmeasInsertLanguageItem(panel, ring, 245, 1, !valid(other, 2), "", 1);
    cmeasInsertLanguageItem(panel, ring, 246, 2, !valid(other, 3), "", 1);
    cmeasInsertLanguageItem(panel, ring, 207, 3, !valid(other, 66), " WF", 1);
    cmeasInsertLanguageItem(panel, ring, 207, 4, !valid(other, 98), " WFDIN", 1);
  } else if (group == 6) {
    cmeasInsertLanguageItem(panel, ring, 244, 0, !valid(other, 33), "", 1);
    cmeasInsertLanguageItem(panel, ring, 245, 1, !valid(other, 34), "", 1);
    cmeasInsertLanguageItem(panel, ring, 246, 2, !valid(other, 35), "", 1);
  }
  show(panel, ring, cmeasIsConnTypeVisible(group) != 0);
}

void cmeasCreateSensorTypeList(int panel, int ring, int code) {
  static const char *const kThermocouples[12] = {
      "B: Pt30Rh-Pt6Rh (IEC 584)  ", "E: NiCr-CuNi    (IEC 584)  ", "J: Fe-CuNi      (IEC 584)  ",
      "K: NiCr-Ni      (IEC 584)  ", "L: Fe-CuNi      (DIN 4371) ", "N: NiCrSi-NiSi  (IEC 584)  ",
      "R: Pt13Rh-Pt    (IEC 584)  ", "S: Pt10Rh-Pt    (IEC 584)  ", "T: Cu-CuNi      (IEC 584)  ",
      "U: Cu-CuNi      (DIN 43710)", "W5 Re/W26 Re    (ASTM)     ", "W3 Re/W25 Re    E 988-90   "};
  prepareRing(panel, ring);
  const int group = cmeasGetGuiGroup(code);
  int width = 0;
  if (group == 4) {
    GetCtrlAttribute(panel, CMEAS_WIDTH2, ATTR_WIDTH, &width);
    for (int i = 0; i < 12; ++i)
      InsertListItem(panel, ring, -1, kThermocouples[i], i + 3);
  } else if (group == 6) {
    GetCtrlAttribute(panel, CMEAS_WIDTH1, ATTR_WIDTH, &width);
    InsertListItem(panel, ring, -1, "Pt", 0);
    InsertListItem(panel, ring, -1, "Ni", 1);
    InsertListItem(panel, ring, -1, "Cu", 2);
  }
  if (width > 0)
    SetCtrlAttribute(panel, ring, ATTR_WIDTH, width);
  show(panel, ring, group == 4 || group == 6);
}

int GetAnschlFrompanel(int panel, int ring) {
  int n = 0;
  GetNumListItems(panel, ring, &n);
  return n == 0 ? 0 : intValue(panel, ring);
}

int GetSensorType(int panel, int ring, int code) {
  int n = 0;
  GetNumListItems(panel, ring, &n);
  return n == 0 ? cmeasGetDefaultSensorType(code) : intValue(panel, ring);
}

void cmeasSetAnschlText(DeviceConfig *record) {
  const int panel = record->win.CMEAS;
  const int codes[2] = {record->pars.input.measType1, record->pars.input.measType2};
  for (int i = 0; i < 2; ++i) {
    const int ctrl = controlsOf(i).connCaption;
    if (cmeasIsSensorTC(codes[i]))
      fw::cviSetLangIdCtrlValue(panel, ctrl, 251, -1, 1);
    else if (cmeasIsSensorRTC(codes[i]) || cmeasIsSensorResistance(codes[i]))
      fw::cviSetLangIdCtrlValue(panel, ctrl, 961, -1, 1);
    else
      setText(panel, ctrl, "");
  }
}

void SetSensorPrecision(DeviceConfig *record) {
  const int panel = record->win.CMEAS;
  SetCtrlAttribute(panel, CMEAS_SENSVAL1, ATTR_PRECISION, cmeasSensorPrecision(record->pars.input.sensorValue1));
  SetCtrlAttribute(panel, CMEAS_SENSVAL2, ATTR_PRECISION, cmeasSensorPrecision(record->pars.input.sensorValue2));
}

void cmeasVisibleControls(DeviceConfig *record) {
  const int panel = record->win.CMEAS;
  const PaviInputConfig &in = record->pars.input;
  dim(panel, CMEAS_DETECT, !(cmeasIsSensorResistanceOrRtd(in.measType1) || cmeasIsSensorResistanceOrRtd(in.measType2)));
  const int codes[2] = {in.measType1, in.measType2}, sensors[2] = {in.sensorType1, in.sensorType2};
  const float starts[2] = {in.rangeStart1, in.rangeStart2}, values[2] = {in.sensorValue1, in.sensorValue2};
  for (int i = 0; i < 2; ++i) {
    const InputControls c = controlsOf(i);
    dim(panel, c.open, !cmeasIsOpenValid(codes[i]));
    dim(panel, c.shortDetect, !cmeasIsShortValid(codes[i], sensors[i], starts[i], values[i]));
    const bool wf = cmeasIsSensorWfOrWfDin(codes[i]) != 0;
    for (int ctrl : {c.ra, c.re, c.rd, c.ohm})
      show(panel, ctrl, wf);
    show(panel, c.points, !wf);
  }
  const bool paviq = cdevinfoGetDeviceType(record) == 0x300;
  show(panel, CMEAS_FREQLIST, paviq);
  show(panel, CMEAS_STRFREQLIST, paviq);
  show(panel, CMEAS_FREQ, !paviq);
  SetCtrlAttribute(panel, CMEAS_TSET, ATTR_PRECISION, paviq ? 3 : 2);
}

void cmeasSetConfigToPanel(DeviceConfig *record) {
  const int panel = record->win.CMEAS;
  if (panel < 0)
    return;
  const PaviInputConfig &in = record->pars.input;
  cmeasVisibleControls(record);
  cmeasSetAnschlText(record);
  const int codes[2] = {in.measType1, in.measType2};
  const int grounded = cmeasIsSensorGrounded(codes[0]) || cmeasIsSensorGrounded(codes[1]);
  cmeasCreateMeasTypes(record);
  SetSensorPrecision(record);
  SetCtrlVal(panel, CMEAS_GROUNDED, grounded);
  cmeasCreateConnectionTypeList(panel, CMEAS_ANSCHL1, codes[0], -1, record->pars.typeWord);
  cmeasCreateConnectionTypeList(panel, CMEAS_ANSCHL2, codes[1], codes[0], record->pars.typeWord);
  cmeasCreateSensorTypeList(panel, CMEAS_SENSOR1, codes[0]);
  cmeasCreateSensorTypeList(panel, CMEAS_SENSOR2, codes[1]);
  char text[kMeasTextSize];
  std::snprintf(text, sizeof text, "%7.3f", static_cast<double>(cmeasCalcMinSettlingTime(record)));
  SetCtrlVal(panel, CMEAS_MINTSET, text);
  const int sensors[2] = {in.sensorType1, in.sensorType2};
  const float starts[2] = {in.rangeStart1, in.rangeStart2}, ends[2] = {in.rangeEnd1, in.rangeEnd2};
  const float values[2] = {in.sensorValue1, in.sensorValue2}, refs[2] = {in.reference1, in.reference2};
  for (int i = 0; i < 2; ++i) {
    const InputControls c = controlsOf(i);
    show(panel, c.sensorValue, cmeasIsSensorRTC(codes[i]) != 0);
    show(panel, c.ref, cmeasHasSensorReference(codes[i]) != 0);
    cmeasGetTerminalString(codes[i], text);
    SetCtrlVal(panel, c.terminal, text);
    cmeasGetUnitString(codes[i], text);
    setText(panel, c.unit, text);
    // A connection or sensor the rings do not list for the input's group is shown by its
    // number, as the record holds it; a take keeps it until the user picks another.
    const int conn = cmeasGetGuiConnectionType(codes[i]);
    if (cmeasIsConnTypeVisible(cmeasGetGuiGroup(codes[i])))
      drivercore::showHeld(panel, c.conn, conn, std::to_string(conn));
    if (cmeasGetGuiGroup(codes[i]) == 4 || cmeasGetGuiGroup(codes[i]) == 6)
      drivercore::showHeld(panel, c.sensor, sensors[i], std::to_string(sensors[i]));
    SetCtrlVal(panel, c.va, page::shownNumber(cmeasScaleInput(starts[i], codes[i])));
    SetCtrlVal(panel, c.ve, page::shownNumber(cmeasScaleInput(ends[i], codes[i])));
    SetCtrlVal(panel, c.sensorValue, values[i]);
    SetCtrlVal(panel, c.rd, values[i]);
    SetCtrlVal(panel, c.ref, refs[i]);
  }
  SetCtrlVal(panel, CMEAS_TSET, in.settlingTime);
  SetCtrlVal(panel, CMEAS_FREQ, in.frequency);
  SetCtrlIndex(panel, CMEAS_FREQLIST, cmeasGetFrequenceIndex(in.frequency));
  SetCtrlVal(panel, CMEAS_OPEN1, (in.flags & kOpenDetect1) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_OPEN2, (in.flags & kOpenDetect2) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_SHORT1, (in.flags & kShortDetect1) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_SHORT2, (in.flags & kShortDetect2) ? 1 : 0);
  SetCtrlVal(panel, CMEAS_DETECT, (in.flags & kDetectConnection) ? 1 : 0);
  for (int i = 0; i < 2; ++i) {
    text[0] = '\0';
    GetReferenceString(codes[i], text);
    setText(panel, controlsOf(i).refCaption, text);
  }
}

void cmeasGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = record->win.CMEAS;
  if (panel < 0)
    return;
  PaviInputConfig &in = record->pars.input;
  DeviceConfig before;
  before.pars = record->pars;
  const int old1 = in.measType1, old2 = in.measType2, oldSensor1 = in.sensorType1, oldSensor2 = in.sensorType2;
  const int oldFlags = in.flags;
  const float oldSettling = in.settlingTime, oldMinSettling = cmeasCalcMinSettlingTime(record);
  const int has600V = cdevinfoHas600V(record);
  const bool paviq = cdevinfoGetDeviceType(record) == 0x300;
  int flags = 0;
  if (boxValue(panel, CMEAS_OPEN1))
    flags |= kOpenDetect1;
  if (boxValue(panel, CMEAS_OPEN2))
    flags |= kOpenDetect2;
  if (boxValue(panel, CMEAS_SHORT1))
    flags |= kShortDetect1;
  if (boxValue(panel, CMEAS_SHORT2))
    flags |= kShortDetect2;
  if (boxValue(panel, CMEAS_DETECT))
    flags |= kDetectConnection;
  // The bits no box shows stay as the device holds them.
  constexpr int kShownFlags = kOpenDetect1 | kOpenDetect2 | kShortDetect1 | kShortDetect2 | kDetectConnection;
  in.flags = static_cast<std::uint16_t>((oldFlags & ~kShownFlags) | flags);
  const int grounded = boxValue(panel, CMEAS_GROUNDED);
  int codes[2];
  for (int i = 0; i < 2; ++i) {
    const InputControls c = controlsOf(i);
    codes[i] =
        GetMessart(intValue(panel, c.group), GetAnschlFrompanel(panel, c.conn), grounded, i, record->pars.typeWord);
    if (grounded)
      codes[i] = cmeasSetSensorGrounded(codes[i]);
    // The rings show only the codes they offer: an input's code that they cannot show (a
    // test code, a code this variant offers no group for, or none at all without language
    // words) stays the record's until the user changes that input's rings.
    const int old = i == 0 ? old1 : old2;
    if (codes[i] != old && control != c.group && control != c.conn && control != CMEAS_GROUNDED)
      codes[i] = old;
  }
  in.measType1 = static_cast<std::uint8_t>(codes[0]);
  in.measType2 = static_cast<std::uint8_t>(codes[1]);
  // The same for a sensor: one the ring cannot show (the code has no sensors to choose, or
  // the list lacks it) stays the record's until the user changes that input's rings; taken
  // from the ring, the code's default replaced the device's sensor as soon as the page was
  // built, and a set came back from its own file changed.
  const int oldSensors[2] = {oldSensor1, oldSensor2}, oldCodes[2] = {old1, old2};
  int sensors[2];
  for (int i = 0; i < 2; ++i) {
    const InputControls c = controlsOf(i);
    sensors[i] = GetSensorType(panel, c.sensor, codes[i]);
    int n = 0, index = -1;
    GetNumListItems(panel, c.sensor, &n);
    const bool shown = n > 0 && GetIndexFromValue(panel, c.sensor, &index, oldSensors[i]) >= 0 && index >= 0;
    const bool changed = control == c.group || control == c.conn || control == c.sensor || control == CMEAS_GROUNDED;
    if (!shown && !changed && codes[i] == oldCodes[i])
      sensors[i] = oldSensors[i];
  }
  in.sensorType1 = static_cast<std::uint8_t>(sensors[0]);
  in.sensorType2 = static_cast<std::uint8_t>(sensors[1]);
  // A range field still showing what the stored value shows keeps that value: shown in
  // another temperature unit and taken back, it is not exact in single precision.
  const auto takeRange = [&](int ctrl, float &stored, int code, int oldCode) {
    const float shown = floatValue(panel, ctrl);
    if (code != oldCode || !drivercore::sameBits(shown, page::shownNumber(cmeasScaleInput(stored, oldCode))))
      stored = cmeasUnScaleInput(shown, code);
  };
  takeRange(CMEAS_VA1, in.rangeStart1, in.measType1, old1);
  takeRange(CMEAS_VE1, in.rangeEnd1, in.measType1, old1);
  takeRange(CMEAS_VA2, in.rangeStart2, in.measType2, old2);
  takeRange(CMEAS_VE2, in.rangeEnd2, in.measType2, old2);
  in.sensorValue1 = floatValue(panel, cmeasIsSensorWfOrWfDin(in.measType1) ? CMEAS_RD1 : CMEAS_SENSVAL1);
  in.sensorValue2 = floatValue(panel, cmeasIsSensorWfOrWfDin(in.measType2) ? CMEAS_RD2 : CMEAS_SENSVAL2);
  in.reference1 = floatValue(panel, CMEAS_TREF1);
  in.reference2 = floatValue(panel, CMEAS_TREF2);
  in.settlingTime = floatValue(panel, CMEAS_TSET);
  if (paviq) {
    double rate = 0;
    GetCtrlVal(panel, CMEAS_FREQLIST, &rate);
    in.frequency = static_cast<float>(rate);
  } else {
    in.frequency = floatValue(panel, CMEAS_FREQ);
  }

  auto defaultRange = [&](int input) {
    float *start = input == 0 ? &in.rangeStart1 : &in.rangeStart2, *end = input == 0 ? &in.rangeEnd1 : &in.rangeEnd2;
    cmeasGetSensorRange(input == 0 ? in.measType1 : in.measType2, input == 0 ? in.sensorType1 : in.sensorType2, start,
                        end, has600V);
  };
  // A temperature input's factor and offset become 1 and 0 when its type changes; one the device
  // holds otherwise stays while other fields are edited.
  const auto retyped = [&] {
    return (in.measType1 != old1 ? kScaleInput1 : 0u) | (in.measType2 != old2 ? kScaleInput2 : 0u);
  };
  auto newGroup = [&](int input) {
    std::uint8_t &code = input == 0 ? in.measType1 : in.measType2;
    std::uint8_t &sensor = input == 0 ? in.sensorType1 : in.sensorType2;
    code = static_cast<std::uint8_t>(GetDefaultAnschluss(code));
    sensor = static_cast<std::uint8_t>(cmeasGetDefaultSensorType(code));
    defaultRange(input);
    if (cmeasIsSensorTemperature(code))
      in.flags = static_cast<std::uint16_t>(in.flags | (input == 0 ? kOpenDetect1 : kOpenDetect2));
    cmatrixCheckLimits(record, retyped());
    cmatrixCheckResetZoom(record, input);
    cmatrixSetDefaultUnit(record, input);
  };
  auto recheck = [&](int input) {
    cmatrixCheckLimits(record, retyped());
    cmatrixCheckResetZoom(record, input);
  };
  if (control == CMEAS_MESSART1 && in.measType1 != old1) {
    newGroup(0);
  } else if (control == CMEAS_MESSART2 && in.measType2 != old2) {
    newGroup(1);
  } else if (control == CMEAS_SENSOR1 && in.sensorType1 != oldSensor1) {
    defaultRange(0);
    recheck(0);
  } else if (control == CMEAS_SENSOR2 && in.sensorType2 != oldSensor2) {
    defaultRange(1);
    recheck(1);
  } else if (control == CMEAS_ANSCHL1 && cmeasIsSensorWfOrWfDin(in.measType1)) {
    defaultRange(0);
    recheck(0);
  } else if (control == CMEAS_ANSCHL2 && cmeasIsSensorWfOrWfDin(in.measType2)) {
    defaultRange(1);
    recheck(1);
  } else if (control == CMEAS_VA1 || control == CMEAS_VE1 || control == CMEAS_RD1 || control == CMEAS_SENSVAL1 ||
             control == CMEAS_TREF1 || control == CMEAS_ANSCHL1) {
    recheck(0);
  } else if (control == CMEAS_VA2 || control == CMEAS_VE2 || control == CMEAS_RD2 || control == CMEAS_SENSVAL2 ||
             control == CMEAS_TREF2 || control == CMEAS_ANSCHL2) {
    recheck(1);
  }

  // The settling time is raised to its minimum only when this take changed it or what the
  // minimum depends on: a device's settling time below the minimum stays while the user edits
  // other fields, and a save with nothing edited writes it back as it was.
  const SettlingCheck settling = in.settlingTime != oldSettling || cmeasCalcMinSettlingTime(record) != oldMinSettling
                                     ? SettlingCheck::RaiseToMinimum
                                     : SettlingCheck::KeepStored;
  // Likewise an input's range is held to its type's limits when this take set it (typed, or a
  // default range for a new type or sensor) or changed its type, sensor or limits; a range the
  // device holds outside them stays while other fields are edited, and an unedited save keeps it.
  const PaviInputConfig &was = before.pars.input;
  unsigned heldRanges = cmeasRangesWithOtherLimits(&before, record);
  if (!drivercore::sameBits(in.rangeStart1, was.rangeStart1) || !drivercore::sameBits(in.rangeEnd1, was.rangeEnd1) ||
      in.measType1 != was.measType1 || in.sensorType1 != was.sensorType1)
    heldRanges |= kRangeInput1;
  if (!drivercore::sameBits(in.rangeStart2, was.rangeStart2) || !drivercore::sameBits(in.rangeEnd2, was.rangeEnd2) ||
      in.measType2 != was.measType2 || in.sensorType2 != was.sensorType2)
    heldRanges |= kRangeInput2;
  cmeasCheckLimits(record, settling, heldRanges);
  cmatrixCheckLimits(record, retyped());
  // The settling time bounds the gradient period as well as the delays: the limit rules run
  // with the alarm rules, so the limit page shown below holds what a write sends. A threshold is
  // held to its source's range where this take moved that range.
  climitCheckLimits(record, settling, climitThresholdsWithOtherRange(&before, record));
  calarmCheckLimits(record, settling);
  // The outputs' error sources follow an input's error detection taken away here; one on an
  // input the device already held without detection stays as read.
  const auto lost = [&](int detect) { return (oldFlags & detect) != 0 && (in.flags & detect) == 0; };
  coutCheckLimits(record, lost(kOpenDetect1 | kShortDetect1) || lost(kOpenDetect2 | kShortDetect2));
  ctableSetConfigToPanel(record);
  cmatrixSetConfigToPanel(record);
  calarmSetConfigToPanel(record);
  climitSetConfigToPanel(record);
  coutSetConfigToPanel(record);
  // The meter counts a combination of the inputs: its unit and rollover follow them.
  cmeterSetConfigToPanel(record);
}

void cmeasUpdateLanguage(DeviceConfig *record) {
  const int panel = record->win.CMEAS;
  if (panel < 0)
    return;
  page::showWords(panel, {{CMEAS_STRFREQ, 567},
                          {CMEAS_STRTSET, 239},
                          {CMEAS_STRKANAL1, 212},
                          {CMEAS_STRKANAL2, 212},
                          {CMEAS_STRMESSART1, 226},
                          {CMEAS_STRMESSART2, 226},
                          {CMEAS_STRKLEMMEN1, 676},
                          {CMEAS_STRKLEMMEN2, 676},
                          {CMEAS_STRSENSOR1, 1142},
                          {CMEAS_STRSENSOR2, 1142},
                          {CMEAS_STRRANGE1, 225},
                          {CMEAS_STRRANGE2, 225}});
  cmeasSetAnschlText(record);
  page::showLabelWords(panel, {{CMEAS_GROUNDED, 864},
                               {CMEAS_DETECT, 865},
                               {CMEAS_OPEN1, 241},
                               {CMEAS_OPEN2, 241},
                               {CMEAS_SHORT1, 243},
                               {CMEAS_SHORT2, 243}});
  cmeasSetConfigToPanel(record);
}

int cmeasHelp(int event, int eventData1, int eventData2, int control, DeviceConfig *record) {
  const family_pages::HelpTopic help[] = {{1710, {&CMEAS_FREQ}},
                                          {cdevinfoIsPaviqType(record) ? 1713 : 1711, {&CMEAS_TSET}},
                                          {1712, {&CMEAS_FREQLIST}},
                                          {1714, {&CMEAS_GROUNDED}},
                                          {1715, {&CMEAS_DETECT}},
                                          {1716, {&CMEAS_MESSART1, &CMEAS_MESSART2}},
                                          {1717, {&CMEAS_ANSCHL1, &CMEAS_ANSCHL2}},
                                          {1718, {&CMEAS_SENSOR1, &CMEAS_SENSOR2}},
                                          {1719, {&CMEAS_SENSVAL1, &CMEAS_SENSVAL2}},
                                          {1720, {&CMEAS_TREF1, &CMEAS_TREF2}},
                                          {1721, {&CMEAS_OPEN1, &CMEAS_OPEN2}},
                                          {1722, {&CMEAS_SHORT1, &CMEAS_SHORT2}},
                                          {1723, {&CMEAS_RD1, &CMEAS_RD2}},
                                          {1724, {&CMEAS_VA1, &CMEAS_VA2}},
                                          {1725, {&CMEAS_VE1, &CMEAS_VE2}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, help);
}

} // namespace qxm::pavi
