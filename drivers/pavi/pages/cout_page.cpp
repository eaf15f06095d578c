// The analogue outputs page COUT: the record shown on both halves and taken back, the rings
// the inputs and the variant allow, texts and help.
#include "qxm/pavi/pages/output.h"

#include "qxm/pavi/panels/cout_panel.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/page_util.h"
#include "qxm/pavi/core/paramtext.h"
#include "qxm/pavi/visu/visu.h"

#include <qxm/commonui/lang.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <cstdio>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

constexpr std::uint16_t kLimitMode = 0x0003, kInverted = 0x0010, kSourceMask = 0x00C0;
constexpr int kDetect1 = 0x000A, kDetect2 = 0x0014, kDetectAny = 0x001E;
constexpr int kVariantPavib = 0x100, kVariantPavic = 0x200, kVariantPaviq = 0x300;

// The controls of one half.
struct Half {
  int active, type, start, end, unit, limit, inverse, err, errUnit, source, hold, ofs, gain;
};
Half halfOf(int output) {
  if (output == 0)
    return {COUT_ACTIVE1, COUT_OUTTYPE1, COUT_MA1,        COUT_ME1,   COUT_UNIT1, COUT_OUTLIMIT1, COUT_INVERSE1,
            COUT_ERR1,    COUT_UNIT3,    COUT_ERRSOURCE1, COUT_HOLD1, COUT_OFS1,  COUT_GAIN1};
  return {COUT_ACTIVE2, COUT_OUTTYPE2, COUT_MA2,        COUT_ME2,   COUT_UNIT2, COUT_OUTLIMIT2, COUT_INVERSE2,
          COUT_ERR2,    COUT_UNIT4,    COUT_ERRSOURCE2, COUT_HOLD2, COUT_OFS2,  COUT_GAIN2};
}

int sourceOf(std::uint16_t word) { return (word & kSourceMask) >> 6; }

void prepareRing(int panel, int ring) {
  ClearListCtrl(panel, ring);
  commonui::cviSetCharacterSet(panel, ring, fw::GetCharacterSetID());
}

} // namespace

int coutHasHoldOutput(const DeviceConfig *record, int word) {
  if ((record->pars.input.flags & kDetectAny) == 0)
    return 0;
  if (cdevinfoGetDeviceType(record) == kVariantPavib && (word & kOutputActive) == 0)
    return 0;
  return 1;
}

void coutUpdateErrSourceControl(DeviceConfig *record, int control) {
  const int panel = record->win.COUT;
  const int source = sourceOf(record->pars.output[control == COUT_ERRSOURCE1 ? 0 : 1].word);
  char input[fw::kLanguageTextSize] = {};
  fw::cviGetLanguageString(212, input, -1, 1);
  prepareRing(panel, control);
  InsertListItem(panel, control, -1, "---", 0);
  const int flags = record->pars.input.flags;
  char item[fw::kLanguageTextSize + 8] = {};
  if (flags & kDetect1) {
    std::snprintf(item, sizeof item, "%s 1", input);
    InsertListItem(panel, control, -1, item, 1);
  }
  if (flags & kDetect2) {
    std::snprintf(item, sizeof item, "%s 2", input);
    InsertListItem(panel, control, -1, item, 2);
  }
  if ((flags & kDetect1) && (flags & kDetect2)) {
    std::snprintf(item, sizeof item, "%s 1 + 2", input);
    InsertListItem(panel, control, -1, item, 3);
  }
  // A source on an input without detection (read so from the device) is shown as the
  // printout names it, and a take keeps it.
  char stored[kParamTextSize] = {};
  coutSettingsToString(record->pars.output[control == COUT_ERRSOURCE1 ? 0 : 1].word, 5, stored);
  drivercore::showHeld(panel, control, source, stored);
}

void coutUpdateOutTypeControl(DeviceConfig *record, int control) {
  fw::cviSetLangIdListItemText(record->win.COUT, control, 0, 200, 1);
  fw::cviSetLangIdListItemText(record->win.COUT, control, 1, 199, 1);
}

void coutCreateOutLimitListControl(int panel, int control, float start, float end, int word) {
  prepareRing(panel, control);
  char item[64] = {};
  const bool voltage = (word & kOutputVoltage) != 0;
  for (int i = 0; i < 3; ++i) {
    if (voltage)
      std::snprintf(item, sizeof item, "%5.1f ... %5.1f V", static_cast<double>(start - 0.5f * static_cast<float>(i)),
                    static_cast<double>(end + 0.5f * static_cast<float>(i)));
    else
      std::snprintf(item, sizeof item, "%5.0f ... %5.0f mA", static_cast<double>(start - 1.0f * static_cast<float>(i)),
                    static_cast<double>(end + 1.0f * static_cast<float>(i)));
    InsertListItem(panel, control, -1, item, i);
  }
  if (!voltage)
    InsertListItem(panel, control, -1, " 3.8 ... 20.5 mA", 3);
}

void coutVisibleControls(DeviceConfig *record) {
  const int panel = record->win.COUT;
  const int variant = cdevinfoGetDeviceType(record);
  for (int o = 0; o < 2; ++o) {
    const Half h = halfOf(o);
    const std::uint16_t word = record->pars.output[o].word;
    const bool none = sourceOf(word) == 0;
    dim(panel, h.err, none);
    dim(panel, h.source, none);
    dim(panel, h.active, variant != kVariantPavib);
    dim(panel, h.hold, !coutHasHoldOutput(record, word));
    dim(panel, h.type, variant == kVariantPaviq);
  }
  show(panel, COUT_DECOUT2, variant == kVariantPavic);
  coutUpdateErrSourceControl(record, COUT_ERRSOURCE1);
  coutUpdateErrSourceControl(record, COUT_ERRSOURCE2);
}

void coutSetConfigToPanel(DeviceConfig *record) {
  const int panel = record->win.COUT;
  if (panel < 0)
    return;
  coutVisibleControls(record);
  for (int o = 0; o < 2; ++o) {
    const PaviOutputConfig &out = record->pars.output[o];
    coutCreateOutLimitListControl(panel, halfOf(o).limit, out.rangeStart, out.rangeEnd, out.word);
  }
  for (int o = 0; o < 2; ++o) {
    const Half h = halfOf(o);
    const PaviOutputConfig &out = record->pars.output[o];
    // A voltage output has no entry of mode 3; its ring then shows its first entry.
    selectValue(panel, h.limit, out.word & kLimitMode);
    SetCtrlVal(panel, h.type, (out.word & kOutputVoltage) ? 1 : 0);
    SetCtrlVal(panel, h.inverse, (out.word & kInverted) ? 1 : 0);
    SetCtrlVal(panel, h.active, (out.word & kOutputActive) ? 1 : 0);
    selectValue(panel, h.source, sourceOf(out.word));
    SetCtrlVal(panel, h.hold, sourceOf(out.word) == 0 ? 1 : 0);
    SetCtrlVal(panel, h.start, out.rangeStart);
    SetCtrlVal(panel, h.end, out.rangeEnd);
    SetCtrlVal(panel, h.err, coutPercentToValue(out.errorValue, out.rangeStart, out.rangeEnd));
    SetCtrlVal(panel, h.ofs, out.trimOffset);
    SetCtrlVal(panel, h.gain, out.trimGain);
    char unit[8] = {};
    coutGetUnit(out.word, unit);
    SetCtrlVal(panel, h.unit, unit);
    SetCtrlVal(panel, h.errUnit, unit);
  }
}

void coutGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = record->win.COUT;
  if (panel < 0)
    return;
  for (int o = 0; o < 2; ++o) {
    const Half h = halfOf(o);
    PaviOutputConfig &out = record->pars.output[o];
    const std::uint16_t before = out.word;
    std::uint16_t w = static_cast<std::uint16_t>(before & 0xFF24);
    // A voltage output showing no entry of its mode 3 keeps the mode until an entry is picked.
    int mode = intValue(panel, h.limit) & kLimitMode;
    if ((before & kOutputVoltage) && (before & kLimitMode) == 3 && control != h.limit)
      mode = 3;
    w = static_cast<std::uint16_t>(w | mode);
    if (intValue(panel, h.type) == 1)
      w |= kOutputVoltage;
    if (checked(panel, h.inverse))
      w |= kInverted;
    int items = 0;
    GetNumListItems(panel, h.source, &items);
    if (items > 0)
      w = static_cast<std::uint16_t>(w | ((intValue(panel, h.source) & 3) << 6));
    if (checked(panel, h.hold))
      w = static_cast<std::uint16_t>(w & ~kSourceMask);
    out.word = w;
    const PaviOutputConfig was = out;
    out.rangeStart = floatValue(panel, h.start);
    out.rangeEnd = floatValue(panel, h.end);
    // The error value is shown in the output's unit and held in percent of its range: one that
    // still shows what the held percentage gives on the range it was shown on stays as held.
    // On a new range the value shown stays in the output's unit.
    const auto toPercent = [&out](float value) { return coutValueToPercent(value, out.rangeStart, out.rangeEnd); };
    if (drivercore::sameBits(was.rangeStart, out.rangeStart) && drivercore::sameBits(was.rangeEnd, out.rangeEnd))
      out.errorValue = drivercore::takeShownField(
          panel, h.err, was.errorValue, coutPercentToValue(was.errorValue, was.rangeStart, was.rangeEnd), toPercent);
    else
      out.errorValue = toPercent(floatValue(panel, h.err));
    out.trimOffset = floatValue(panel, h.ofs);
    out.trimGain = floatValue(panel, h.gain);
  }
  for (int o = 0; o < 2; ++o) {
    const Half h = halfOf(o);
    PaviOutputConfig &out = record->pars.output[o];
    if (control == h.hold) {
      // Unchecked: both inputs, narrowed by the check to those with detection.
      out.word = static_cast<std::uint16_t>(checked(panel, h.hold) ? out.word & ~kSourceMask : out.word | kSourceMask);
    } else if (control == h.start) {
      if (out.rangeStart > out.rangeEnd)
        out.rangeEnd = out.rangeStart;
    } else if (control == h.end) {
      if (out.rangeStart > out.rangeEnd)
        out.rangeStart = out.rangeEnd;
    } else if (control == h.active) {
      out.word =
          static_cast<std::uint16_t>(checked(panel, h.active) ? out.word | kOutputActive : out.word & ~kOutputActive);
    }
  }
  // The hold box unchecked gives both inputs, narrowed to those with detection; any other
  // take keeps a source read on an input without detection, which the ring shows as it is.
  coutCheckLimits(record, control == COUT_HOLD1 || control == COUT_HOLD2);
  simuConfigValuesToPanel(record);
  cmatrixSetConfigToPanel(record);
}

void coutUpdateLanguage(DeviceConfig *record) {
  const int panel = record->win.COUT;
  if (panel < 0)
    return;
  showWords(panel,
            {{COUT_STROUT1, 213},       {COUT_STROUT2, 213},       {COUT_STRTYPE1, 1111},    {COUT_STRTYPE2, 1111},
             {COUT_STRRANGE1, 867},     {COUT_STRRANGE2, 867},     {COUT_STRLIMIT1, 656},    {COUT_STRLIMIT2, 656},
             {COUT_STRINV1, 868},       {COUT_STRINV2, 868},       {COUT_STRERR1, 1143, 28}, {COUT_STRERR2, 1143, 28},
             {COUT_STRERRSOURCE1, 870}, {COUT_STRERRSOURCE2, 870}, {COUT_STROUTVAL1, 213},   {COUT_STROUTVAL2, 213},
             {COUT_STRTRIM1, 552},      {COUT_STRTRIM2, 552},      {COUT_STROFS1, 259},      {COUT_STROFS2, 259},
             {COUT_STRGAIN1, 260},      {COUT_STRGAIN2, 260}});
  showLabelWords(panel,
                 {{COUT_ACTIVE1, 59},
                  {COUT_ACTIVE2, 59},
                  {COUT_INVERSE1, 380},
                  {COUT_INVERSE2, 380},
                  {COUT_HOLD1, 695},
                  {COUT_HOLD2, 695}},
                 0);
  coutUpdateErrSourceControl(record, COUT_ERRSOURCE1);
  coutUpdateErrSourceControl(record, COUT_ERRSOURCE2);
  coutUpdateOutTypeControl(record, COUT_OUTTYPE1);
  coutUpdateOutTypeControl(record, COUT_OUTTYPE2);
}

int coutHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1739, {&COUT_OUTTYPE1, &COUT_OUTTYPE2}},   {1740, {&COUT_MA1, &COUT_MA2, &COUT_ME1, &COUT_ME2}},
      {1741, {&COUT_OUTLIMIT1, &COUT_OUTLIMIT2}}, {1742, {&COUT_INVERSE1, &COUT_INVERSE2}},
      {1743, {&COUT_ERR1, &COUT_ERR2}},           {1744, {&COUT_ERRSOURCE1, &COUT_ERRSOURCE2}},
      {1745, {&COUT_HOLD1, &COUT_HOLD2}},         {1746, {&COUT_OFS1, &COUT_OFS2, &COUT_GAIN1, &COUT_GAIN2}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void CreateErrorSourceList(DeviceConfig *) {}

} // namespace qxm::pavi
