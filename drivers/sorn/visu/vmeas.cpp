// The measured-values page of a Sorn device (page type 1).
#include "qxm/sorn/core/notebook.h"
#include "qxm/sorn/visu/vmeas.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/core/meastype.h"
#include "qxm/sorn/core/record.h"
#include "qxm/sorn/pages/cdevinfo.h"
#include "qxm/sorn/pages/cmeas.h"
#include "qxm/sorn/panels/vmeas.h"
#include "qxm/sorn/visu/visu.h"
#include "qxm/sorn/visu/vstart.h"
#include "qxm/sorn/visu/vsample.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/phasor.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meas_pages.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/shown_revisions.h>
#include <qxm/visu/unit_text.h>
#include <qxm/visu/phasors.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/wiring_lamps.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/wiring/detector_phase.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace qxm::sorn {

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kPage = 1;
constexpr int kRequestAddr = 99; // registers 100-203
constexpr int kRegisters = 2 * kMeasValues;
constexpr double kInterval = 3.0;
constexpr int kWordTitle = LW(609);
constexpr int kResetCoil = 512;

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_FLOAT, kMeasValues), LW(262)},
    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(524)},     {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(567)},
    {qxm_par_type_word(QXM_PAR_WORD, 1), LW(32)},      {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(602)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(603)},
};

// The wiring-check button keeps its designed caption "Terminals" with a word of that text (677
// reads "Anschluss", the switch's caption).
core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAS_DATE, -1, 0},      {core::kLangLabel, LW(54), &VMEAS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAS_START, -1, 0},     {core::kLangLabel, LW(81), &VMEAS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAS_CLOSE, -1, 0},     {core::kLangLabel, LW(677), &VMEAS_ANSCHL, -1, 0},
    {core::kLangLabel, LW(2040), &VMEAS_CONNERR, -1, 0}, {core::kLangLabel, LW(268), &VMEAS_RESET, -1, 0},
    {core::kLangValue, LW(676), &VMEAS_SKLEMM, -1, 0},   {core::kLangValue, LW(678), &VMEAS_SOPEN, -1, 0},
    {core::kLangValue, LW(679), &VMEAS_SVERT, -1, 0},    {core::kLangValue, LW(680), &VMEAS_SVERP, -1, 0},
    {core::kLangValue, LW(647), &VMEAS_SNULL, -1, 0},    {core::kLangOnText, LW(37), &VMEAS_ANSCHL, -1, 0},
    {core::kLangOffText, LW(681), &VMEAS_ANSCHL, -1, 0},
};

struct Help {
  int *control;
  int id;
};
const Help kHelp[] = {
    {&VMEAS_DATE, 2188},  {&VMEAS_TIME, 2188},  {&VMEAS_VECTOR, 2188}, {&VMEAS_SKLEMM, 2189}, {&VMEAS_SOK, 2189},
    {&VMEAS_SOPEN, 2189}, {&VMEAS_SVERT, 2189}, {&VMEAS_SVERP, 2189},  {&VMEAS_SNULL, 2189},  {&VMEAS_ST1, 2189},
    {&VMEAS_ST2, 2189},   {&VMEAS_ST3, 2189},   {&VMEAS_ST4, 2189},    {&VMEAS_UNBU, 2189},   {&VMEAS_ANSCHL, 2189},
    {&VMEAS_U1N, 2192},   {&VMEAS_U2N, 2193},   {&VMEAS_U3N, 2194},    {&VMEAS_U12, 2195},    {&VMEAS_U23, 2196},
    {&VMEAS_U31, 2197},   {&VMEAS_I1, 2200},    {&VMEAS_I2, 2201},     {&VMEAS_I3, 2202},     {&VMEAS_IN, 2203},
    {&VMEAS_IB1, 2205},   {&VMEAS_IB2, 2206},   {&VMEAS_IB3, 2207},    {&VMEAS_P, 2208},      {&VMEAS_P1, 2209},
    {&VMEAS_P2, 2210},    {&VMEAS_P3, 2211},    {&VMEAS_Q, 2212},      {&VMEAS_Q1, 2213},     {&VMEAS_Q2, 2214},
    {&VMEAS_Q3, 2215},    {&VMEAS_S, 2216},     {&VMEAS_S1, 2217},     {&VMEAS_S2, 2218},     {&VMEAS_S3, 2219},
    {&VMEAS_F, 2220},     {&VMEAS_PF, 2221},    {&VMEAS_PF1, 2222},    {&VMEAS_PF2, 2223},    {&VMEAS_PF3, 2224},
    {&VMEAS_QF, 2225},    {&VMEAS_QF1, 2226},   {&VMEAS_QF2, 2227},    {&VMEAS_QF3, 2228},    {&VMEAS_LF, 2229},
    {&VMEAS_LF1, 2230},   {&VMEAS_LF2, 2231},   {&VMEAS_LF3, 2232},    {&VMEAS_UMEAN, 2233},  {&VMEAS_IMS, 2234},
    {&VMEAS_BS1, 2205},   {&VMEAS_BS2, 2206},   {&VMEAS_BS3, 2207},    {&VMEAS_RESET, 2207},
};

// How a value field shows its quantity: with the voltage, current or power prefix, or as it
// is (the factors).
enum class Scale { Voltage, Current, Power, None };
// The fields whose quantity does not change with the network form, and the quantity that
// decides whether each is shown (-1: shown by the row flags of vmeasGetVisible).
struct ValueRow {
  int *control;
  int quantity;
  Scale scale;
};
const ValueRow kValues[] = {
    {&VMEAS_U2N, 2, Scale::Voltage},    {&VMEAS_U3N, 3, Scale::Voltage},  {&VMEAS_UNE, 7, Scale::Voltage},
    {&VMEAS_UMEAN, 38, Scale::Voltage}, {&VMEAS_I2, 10, Scale::Current},  {&VMEAS_I3, 11, Scale::Current},
    {&VMEAS_IB2, 43, Scale::Current},   {&VMEAS_IB3, 44, Scale::Current}, {&VMEAS_BS2, 47, Scale::Current},
    {&VMEAS_BS3, 48, Scale::Current},   {&VMEAS_IN, 12, Scale::Current},  {&VMEAS_IMS, 40, Scale::Current},
    {&VMEAS_P, 13, Scale::Power},       {&VMEAS_P1, 14, Scale::Power},    {&VMEAS_P2, 15, Scale::Power},
    {&VMEAS_P3, 16, Scale::Power},      {&VMEAS_Q, 17, Scale::Power},     {&VMEAS_Q1, 18, Scale::Power},
    {&VMEAS_Q2, 19, Scale::Power},      {&VMEAS_Q3, 20, Scale::Power},    {&VMEAS_S, 21, Scale::Power},
    {&VMEAS_S1, 22, Scale::Power},      {&VMEAS_S2, 23, Scale::Power},    {&VMEAS_S3, 24, Scale::Power},
    {&VMEAS_PF, 26, Scale::None},       {&VMEAS_PF1, 27, Scale::None},    {&VMEAS_PF2, 28, Scale::None},
    {&VMEAS_PF3, 29, Scale::None},      {&VMEAS_QF, 30, Scale::None},     {&VMEAS_QF1, 31, Scale::None},
    {&VMEAS_QF2, 32, Scale::None},      {&VMEAS_QF3, 33, Scale::None},    {&VMEAS_LF, 34, Scale::None},
    {&VMEAS_LF1, 35, Scale::None},      {&VMEAS_LF2, 36, Scale::None},    {&VMEAS_LF3, 37, Scale::None},
};
// Fields shown by the validity of their own quantity (the table above, UNE to LF3, and the
// units of some).
struct OwnValidity {
  int *control;
  int quantity;
};
const OwnValidity kOwn[] = {
    {&VMEAS_UNE, 7},     {&VMEAS_UUNE, 7}, {&VMEAS_IN, 12},     {&VMEAS_UIN, 12}, {&VMEAS_P, 13},   {&VMEAS_P1, 14},
    {&VMEAS_P2, 15},     {&VMEAS_P3, 16},  {&VMEAS_Q, 17},      {&VMEAS_Q1, 18},  {&VMEAS_Q2, 19},  {&VMEAS_Q3, 20},
    {&VMEAS_S, 21},      {&VMEAS_S1, 22},  {&VMEAS_S2, 23},     {&VMEAS_S3, 24},  {&VMEAS_F, 25},   {&VMEAS_PF, 26},
    {&VMEAS_PF1, 27},    {&VMEAS_PF2, 28}, {&VMEAS_PF3, 29},    {&VMEAS_QF, 30},  {&VMEAS_QF1, 31}, {&VMEAS_QF2, 32},
    {&VMEAS_QF3, 33},    {&VMEAS_LF, 34},  {&VMEAS_LF1, 35},    {&VMEAS_LF2, 36}, {&VMEAS_LF3, 37}, {&VMEAS_UMEAN, 38},
    {&VMEAS_UUMEAN, 38}, {&VMEAS_IMS, 40}, {&VMEAS_UIMEAN, 40}, {&VMEAS_UU2N, 2}, {&VMEAS_UU3N, 3},
};

int *const kVoltageUnits[] = {&VMEAS_UU1N, &VMEAS_UU2N, &VMEAS_UU3N,   &VMEAS_UU12,
                              &VMEAS_UU23, &VMEAS_UU31, &VMEAS_UUMEAN, &VMEAS_UUNE};
int *const kCurrentUnits[] = {&VMEAS_UI1, &VMEAS_UI2, &VMEAS_UI3, &VMEAS_UIN, &VMEAS_UIMEAN};
int *const kLabelled[12] = {&VMEAS_U1N, &VMEAS_U2N, &VMEAS_U3N, &VMEAS_U12, &VMEAS_U23, &VMEAS_U31,
                            &VMEAS_I1,  &VMEAS_I2,  &VMEAS_I3,  &VMEAS_IB1, &VMEAS_IB2, &VMEAS_IB3};
constexpr const char *kSymbols[12] = {"U1N", "U2N", "U3N", "U12", "U23", "U31", "I1", "I2", "I3", "IB1", "IB2", "IB3"};

int panelOf(const DeviceConfig *r) { return r ? visuPanelOf(*r, kPage) : -1; }

// What decides the page's visibilities and dimming: the forms configured and shown, whether a
// sample is shown and the firmware (which with the configured form decides the power table's
// phase rows).
struct VisibleKey {
  int configured, form;
  bool sample;
  int major, minor, build;
  bool operator==(const VisibleKey &) const = default;
};
ov::AppliedKeys<VisibleKey> &shownVisibility() {
  static ov::AppliedKeys<VisibleKey> keys;
  return keys;
}

int show(int panel, const int *control, int visible) {
  return SetCtrlAttribute(panel, *control, ATTR_VISIBLE, visible ? 1 : 0);
}

struct Prefixes {
  int u, i, p;
  float uR, iR, pR;
  // The values' decimals to be set as well (see visu::DecimalsKey).
  bool decimals = true;
  // What a voltage, a current and a power are divided by, looked up once for the sample.
  double uF = 1, iF = 1, pF = 1;
};
Prefixes prefixesOf(const SornMeasSample &s) {
  // The prefixes follow from the nominal values alone, which a running page's samples keep:
  // they are worked out again only when one of them changed (compared bit for bit).
  static struct {
    bool known = false;
    std::uint32_t u = 0, i = 0;
    Prefixes x{};
  } held;
  const auto uBits = std::bit_cast<std::uint32_t>(s.uNominal), iBits = std::bit_cast<std::uint32_t>(s.iNominal);
  if (held.known && held.u == uBits && held.i == iBits)
    return held.x;
  const float uR = s.uNominal, iR = s.iNominal;
  Prefixes x{measurement::cmeasCalcUnitIndex(uR, 1),
             measurement::cmeasCalcUnitIndex(iR, 1),
             measurement::cmeasCalcPowerIndex(uR, iR),
             uR,
             iR,
             uR * iR};
  x.uF = ov::vmeasPrefixFactor(x.u);
  x.iF = ov::vmeasPrefixFactor(x.i);
  x.pF = ov::vmeasPrefixFactor(x.p);
  held.known = true;
  held.u = uBits;
  held.i = iBits;
  held.x = x;
  return x;
}

ov::AppliedKeys<ov::DecimalsKey> &shownDecimals() {
  static ov::AppliedKeys<ov::DecimalsKey> keys;
  return keys;
}

// What the symbol labels and the unit texts were set for: the network form names the labels,
// the three prefixes give the units, and nothing else on the page sets either (a language
// change leaves them: neither is a word).
struct TextsKey {
  int form, u, i, p;
  bool operator==(const TextsKey &) const = default;
};
ov::AppliedKeys<TextsKey> &shownTexts() {
  static ov::AppliedKeys<TextsKey> keys;
  return keys;
}

// The panel's content revision when the page's last show ended. The keys above hold what the
// page set on the controls, not what the controls hold: a control that anything but the page
// changed since (other code, the user, a start) has a later revision, and the keys are then let
// go so that the show sets the panel afresh. The reading's lamp and the sample slide are left
// out: the reading itself moves them between shows, and no key holds either. The lamp moves no
// content revision (the frame marks it outside), so a reading that changed nothing else is
// told by one question.
ov::ShownRevisions &shownUpTo() {
  static ov::ShownRevisions revisions;
  return revisions;
}

bool changedSinceShown(int panel) { return shownUpTo().changedSince(panel, {VMEAS_ID_LED, VMEAS_ID_SLIDE}); }

void forgetShown(int panel) {
  shownVisibility().forget(panel);
  shownTexts().forget(panel);
  shownDecimals().forget(panel);
  ov::vmeasConnectionLampsForget(panel);
}

void noteShown(int panel) { shownUpTo().noted(panel); }

void toControl(int panel, int control, float value, int prefixIndex, float reference, double factor, bool decimals) {
  if (decimals)
    ov::vmeasValueToControl(panel, control, value, prefixIndex, reference);
  else
    SetCtrlVal(panel, control, static_cast<double>(value) / factor);
}

void scaled(int panel, int control, float value, const Prefixes &x, Scale scale) {
  switch (scale) {
  case Scale::Voltage: toControl(panel, control, value, x.u, x.uR, x.uF, x.decimals); break;
  case Scale::Current: toControl(panel, control, value, x.i, x.iR, x.iF, x.decimals); break;
  case Scale::Power: toControl(panel, control, value, x.p, x.pR, x.pF, x.decimals); break;
  case Scale::None: SetCtrlVal(panel, control, static_cast<double>(value)); break;
  }
}

// The frequency field. Its text is kept with the frequency and range it was written for, and the
// field's revision after it was written: a frequency that keeps its value from sample to sample
// is not written out again, and the field, while nothing changed it since, not set again.
void frequencyToControl(int panel, float frequency, int rangeCode) {
  static struct {
    bool known = false;
    std::uint32_t bits = 0;
    int range = 0;
    char text[fw::kLanguageTextSize] = {};
    bool shown = false; // the text is what the field was last given, at this revision
    int panel = 0;
    std::uint64_t revision = 0;
  } held;
  const auto bits = std::bit_cast<std::uint32_t>(frequency);
  if (!held.known || held.bits != bits || held.range != rangeCode) {
    char text[sizeof held.text];
    vmeasFrequencyText(frequency, rangeCode, text, sizeof text);
    held.shown = held.shown && std::strcmp(text, held.text) == 0;
    std::memcpy(held.text, text, sizeof text);
    held.known = true;
    held.bits = bits;
    held.range = rangeCode;
  }
  std::uint64_t now = 0;
  if (held.shown && held.panel == panel && GetCtrlRevision(panel, VMEAS_F, &now) >= 0 && now == held.revision)
    return;
  held.shown = SetCtrlVal(panel, VMEAS_F, held.text) >= 0 && GetCtrlRevision(panel, VMEAS_F, &held.revision) >= 0;
  held.panel = panel;
}

void complete(const DeviceConfig &r, char *sample) {
  visuframe::completeSample<SornMeasSample>(sample, [&](SornMeasSample &s) { vmeasGetConfigData(r, s); });
}

const SampleBlock kBlock{
    kPage,        kRequestAddr, kRegisters,      [](DeviceConfig &r) { return r.visu.measAsyncImage; },
    VMEAS_ID_LED, complete,     vmeasVisuToPanel};

void closePage(DeviceConfig *r, int closeHostWindow) {
  vmeasCloseWiringWindow(*r);
  visuDiscardPage(*r, kPage, closeHostWindow);
}

void visuToPanel(DeviceConfig *r, int index) { vmeasVisuToPanel(r, index); }

int commit(DeviceConfig *r, int, int control) {
  if (control == VMEAS_ANSCHL)
    vmeasVisuToPanel(r, -1);
  else if (control == VMEAS_CONNERR)
    vmeasShowConnectionErrors(*r, -1);
  else if (control == VMEAS_RESET) {
    const int rc = vmeasResetMaxValues(*r);
    visuReport(*r, visuframe::kActionReading, rc);
    if (rc < 0)
      visuSetRunning(*r, kPage, false);
  }
  return 0;
}

const SornPageFunctions kFunctions = [] {
  SornPageFunctions f;
  f.ctl = {VMEAS_ID_START, VMEAS_ID_STOP, VMEAS_ID_CLOSE, VMEAS_ID_SLIDE, VMEAS_ID_LED, VMEAS_ID_TIMER};
  f.build = BuildVMEAS;
  f.displayPanel = vmeasDisplayPanel;
  f.hidePanel = vmeasHidePanel;
  f.close = closePage;
  f.visuToPanel = visuToPanel;
  f.startValues = vmeasStartValues;
  f.getValues = vmeasGetValues;
  f.help = vmeasHelp;
  f.updateTitle = vmeasUpdateTitle;
  f.updateLanguage = vmeasUpdateLanguage;
  f.commit = commit;
  return f;
}();

} // namespace

const SornPageFunctions &vmeasFunctions() { return kFunctions; }
std::span<const ParInfo> vmeasParamInfo() { return kParamInfo; }

int vmeasVisibleControls(DeviceConfig &r, int) { return vmeasVisibleControls(&r, nullptr); }

void vmeasDisplayPanel(DeviceConfig *r) { visuShowPage(*r, kPage, kInterval); }

void vmeasHidePanel(DeviceConfig *r) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  vmeasCloseWiringWindow(*r);
  visuDiscardPage(*r, kPage, 1);
}

int vmeasStartValues(DeviceConfig *r) {
  r->visu.asyncFlags[kPage] = 0;
  // A changed fitting is read as a whole first, as the I/O pages do: the device information
  // alone would bring the new modules into the record under the old modules' blocks and
  // controls, and the next write sent those blocks as the new modules' own.
  const int rc = visuStartRead(
      r, {cdevinfoReadFirmwareVersions, cdevinfoReadIfConfigChanged, cdevinfoReadData, visuReadMeasurement});
  if (!r || rc < 0)
    return rc;
  cmeasSetConfigToPanel(*r);
  vmeasVisibleControls(r, nullptr);
  drivercore::History *h = visuHistory(*r, kPage);
  if (!h || !h->start())
    return QXM_ERR_NO_MEMORY;
  return vmeasGetValues(r);
}

int vmeasGetValues(DeviceConfig *r) { return vsampleGetValues(*r, kBlock); }

int vmeasAsyncDataCallback(DeviceConfig &r, int addr, int count, const char *buffer, int error) {
  return vsampleAsyncAnswer(r, kBlock, addr, count, buffer, error);
}

void vmeasGetConfigData(const DeviceConfig &r, SornMeasSample &s) {
  const SornMeasPars &m = r.p.meas;
  s.netzform = m.netzform;
  s.freqRange = static_cast<std::uint8_t>(cdevinfoGetFreqRange(r) & 0xFF);
  s.measFlags = m.measFlags;
  // A secondary value of 0 (a damaged file) gives a nominal value of 0, not infinity.
  const auto nominal = [](float primary, float range, float secondary) {
    if (secondary == 0)
      return 0.0f;
    const float q = range / secondary;
    return primary * q;
  };
  s.uNominal = nominal(m.uPrim, m.uSecMax, m.uSec);
  s.iNominal = nominal(m.iPrim, m.iSecMax, m.iSec);
  // A network that holds still gives the same voltage-angle values from sample to sample: each
  // is turned into degrees again only when it changed (compared bit for bit).
  static struct {
    bool known = false;
    std::uint32_t bits = 0;
    float degrees = 0;
  } held[3];
  for (int k = 0; k < 3; ++k) {
    float &value = s.values[kMiUF12 + k];
    const auto bits = std::bit_cast<std::uint32_t>(value);
    auto &h = held[k];
    if (!h.known || h.bits != bits) {
      h.known = true;
      h.bits = bits;
      h.degrees = phaseGetSornsValue(value);
    }
    value = h.degrees;
  }
}

int vmeasResetMaxValues(DeviceConfig &r) {
  char coils = 0x0F;
  return fw::cviSetData(devGeraeteID, utilsGetDevAddr(r), QXM_COM_COILS, kResetCoil, 4, &coils);
}

VmeasVisible vmeasGetVisible(const DeviceConfig &r, int form) {
  const core::VersionWord fw = meastypeView(r).firmware;
  const auto valid = [&](int k) { return meastypeBaseValueIsValid(form, k, fw) ? 1 : 0; };
  VmeasVisible v{valid(1), valid(2), valid(3), valid(9), valid(10), valid(11), valid(4), valid(5), valid(6), 0, 0, 0};
  switch (form) {
  case 0: v.u1n = 1, v.i1 = 1, v.u12 = 0, v.l1 = 1; break;
  case 1: v.u12 = 1, v.i1 = 1, v.u1n = 0, v.l1 = v.l2 = v.l3 = 1; break;
  case 2: v.u1n = 1, v.i1 = 1, v.u12 = 0, v.l1 = v.l2 = v.l3 = 1; break;
  case 5: v.u1n = 1, v.i1 = 1, v.u12 = 1, v.l1 = v.l2 = 1; break;
  case 17: v.u12 = 1, v.i1 = 1, v.l1 = v.l2 = v.l3 = 1; break;
  case 33: v.u23 = 1, v.i1 = 1, v.l1 = v.l2 = v.l3 = 1; break;
  case 49: v.u31 = 1, v.i1 = 1, v.l1 = v.l2 = v.l3 = 1; break;
  case 3:
  case 4:
  case 19:
  case 20: v.l1 = v.l2 = v.l3 = 1; break;
  default: break;
  }
  return v;
}

int vmeasVisibleControls(DeviceConfig *r, const SornMeasSample *s) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return panel;
  const int configured = r->p.meas.netzform;
  const int form = s ? s->netzform : configured;
  const core::VersionWord firmware = r->p.hw.versionMu;
  const VisibleKey key{configured, form, s != nullptr, firmware.major, firmware.minor, firmware.build};
  // A show asked before it wrote anything; a start, setting the visibilities without a sample,
  // asks here.
  if (!s && changedSinceShown(panel))
    forgetShown(panel);
  // Every sample of a running page would set the same sixty attributes again.
  if (!shownVisibility().take(panel, key))
    return 0;
  SetCtrlAttribute(panel, VMEAS_CONNERR, ATTR_DIMMED, s ? 0 : 1);
  const VmeasVisible v = vmeasGetVisible(*r, form);
  for (const int *c : {&VMEAS_U1N, &VMEAS_UU1N})
    show(panel, c, v.u1n);
  show(panel, &VMEAS_U2N, v.u2n);
  show(panel, &VMEAS_U3N, v.u3n);
  for (const int *c : {&VMEAS_U12, &VMEAS_UU12})
    show(panel, c, v.u12);
  for (const int *c : {&VMEAS_U23, &VMEAS_UU23})
    show(panel, c, v.u23);
  for (const int *c : {&VMEAS_U31, &VMEAS_UU31})
    show(panel, c, v.u31);
  for (const int *c : {&VMEAS_I1, &VMEAS_IB1, &VMEAS_BS1, &VMEAS_UI1})
    show(panel, c, v.i1);
  for (const int *c : {&VMEAS_I2, &VMEAS_IB2, &VMEAS_BS2, &VMEAS_UI2})
    show(panel, c, v.i2);
  for (const int *c : {&VMEAS_I3, &VMEAS_IB3, &VMEAS_BS3, &VMEAS_UI3})
    show(panel, c, v.i3);
  for (const OwnValidity &o : kOwn)
    show(panel, o.control, meastypeBaseValueIsValid(form, o.quantity, firmware));
  show(panel, &VMEAS_L1, v.l1);
  show(panel, &VMEAS_LINE1, v.l1);
  show(panel, &VMEAS_L2, v.l2);
  show(panel, &VMEAS_LINE2, v.l2);
  show(panel, &VMEAS_L3, v.l3);
  show(panel, &VMEAS_LINE3, v.l3);
  // The neutral follows the device as configured, whatever the sample.
  const bool neutral = configured == 0 || configured == 2 || configured == 4 || configured == 5 || configured == 20;
  show(panel, &VMEAS_N, neutral);
  show(panel, &VMEAS_NEUTRAL, neutral);
  show(panel, &VMEAS_LINE12, v.u12);
  show(panel, &VMEAS_LINE23, v.u23);
  show(panel, &VMEAS_LINE31, v.u31);
  show(panel, &VMEAS_LINE1N, v.u1n);
  show(panel, &VMEAS_LINE2N, v.u2n);
  show(panel, &VMEAS_LINE3N, v.u3n);
  show(panel, &VMEAS_V11, v.u1n);
  show(panel, &VMEAS_VN1, v.u1n);
  show(panel, &VMEAS_V12, v.u12);
  show(panel, &VMEAS_V13, v.u31);
  show(panel, &VMEAS_V21, v.u2n || v.u12);
  show(panel, &VMEAS_V22, v.u23);
  show(panel, &VMEAS_V31, v.u3n || v.u23);
  show(panel, &VMEAS_V32, v.u31);
  show(panel, &VMEAS_VN2, v.u2n);
  show(panel, &VMEAS_VN3, v.u3n);
  // The power table's phase rows are the basic quantities P1-P3 (codes 0x10E-0x110): their
  // validity is that of the configured form and the firmware, without the record's whole
  // quantity view.
  const auto phaseRow = [&](int k) { return meastypeBaseValueIsValid(configured, kMiP + k, firmware); };
  show(panel, &VMEAS_L1_2, phaseRow(1));
  show(panel, &VMEAS_L2_2, phaseRow(2));
  return show(panel, &VMEAS_L3_2, phaseRow(3));
}

int vmeasSetSpecialLabelString(int panel, const SornMeasSample &s) {
  // Each label is set once, to its symbol or to the one its network form gives it: set to its
  // symbol first and then to another, a label would change twice on every tick.
  const char *text[12];
  std::copy(std::begin(kSymbols), std::end(kSymbols), text);
  constexpr int kU1N = 0, kU12 = 3, kU23 = 4, kU31 = 5, kI1 = 6, kIB1 = 9;
  const auto systemCurrent = [&] {
    text[kI1] = "I";
    text[kIB1] = "IB";
  };
  switch (s.netzform) {
  case 0:
  case 2:
    text[kU1N] = "U";
    systemCurrent();
    break;
  case 1: systemCurrent(); break;
  case 17:
    text[kU12] = "U";
    systemCurrent();
    break;
  case 33:
    text[kU23] = "U";
    systemCurrent();
    break;
  case 49:
    text[kU31] = "U";
    systemCurrent();
    break;
  case 5: text[kU12] = "U"; break;
  default: break;
  }
  int rc = 0;
  for (int k = 0; k < 12; ++k)
    rc = SetCtrlAttribute(panel, *kLabelled[k], ATTR_LABEL_TEXT, text[k]);
  return rc;
}

namespace {

void setSpecialValues(int panel, const SornMeasSample &s, const Prefixes &x) {
  const float *v = s.values;
  const auto volt = [&](int control, int k) { scaled(panel, control, v[k], x, Scale::Voltage); };
  const auto amp = [&](int control, int k) { scaled(panel, control, v[k], x, Scale::Current); };
  const auto systemCurrents = [&] {
    amp(VMEAS_I1, kMiI);
    amp(VMEAS_IB1, kMiIB);
    amp(VMEAS_BS1, kMiBS);
  };
  const auto phaseCurrents = [&] {
    amp(VMEAS_I1, kMiI1);
    amp(VMEAS_IB1, kMiIB1);
    amp(VMEAS_BS1, kMiBS1);
  };
  switch (s.netzform) {
  case 0:
  case 2:
    volt(VMEAS_U1N, kMiU);
    systemCurrents();
    break;
  case 1:
    volt(VMEAS_U12, 4);
    volt(VMEAS_U23, 5);
    volt(VMEAS_U31, 6);
    systemCurrents();
    break;
  case 17:
    volt(VMEAS_U12, kMiU);
    systemCurrents();
    break;
  case 33:
    volt(VMEAS_U23, kMiU);
    systemCurrents();
    break;
  case 49:
    volt(VMEAS_U31, kMiU);
    systemCurrents();
    break;
  case 5:
    volt(VMEAS_U1N, kMiU1N);
    volt(VMEAS_U12, kMiU);
    phaseCurrents();
    break;
  case 3:
  case 4:
  case 19:
  case 20:
    volt(VMEAS_U1N, kMiU1N);
    phaseCurrents();
    volt(VMEAS_U12, 4);
    volt(VMEAS_U23, 5);
    volt(VMEAS_U31, 6);
    break;
  default: break;
  }
}

} // namespace

void vmeasSetSpecialValuesToControls(int panel, const SornMeasSample &s) { setSpecialValues(panel, s, prefixesOf(s)); }

namespace {

// The frequency as "%7.3f" writes it, without a general formatter: a float's thousandths are
// exact in double (24 bits times 1000 stay below 2^53), so rounded to the nearest integer, ties
// to even as printf rounds, they are printf's digits. False for what is left to the formatter:
// not a number, a negative value or -0, 1e6 Hz and above, too little room.
bool thousandthsText(float hz, char *text, std::size_t size) {
  if (!(hz >= 0) || std::signbit(hz) || !(hz < 1e6f) || size < 12)
    return false;
  auto n = static_cast<std::uint32_t>(std::nearbyint(static_cast<double>(hz) * 1000.0));
  // From the end: three decimals, the point, the whole hertz (one digit at least).
  char digits[12];
  char *const end = digits + sizeof digits;
  char *p = end;
  for (int k = 0; k < 3; ++k, n /= 10)
    *--p = static_cast<char>('0' + n % 10);
  *--p = '.';
  do
    *--p = static_cast<char>('0' + n % 10);
  while (n /= 10);
  const auto length = static_cast<std::size_t>(end - p);
  const std::size_t pad = length < 7 ? 7 - length : 0;
  std::memset(text, ' ', pad);
  std::memcpy(text + pad, p, length);
  text[pad + length] = '\0';
  return true;
}

} // namespace

void vmeasFrequencyText(float frequency, int rangeCode, char *text, std::size_t size) {
  float lower = 0, upper = 0;
  cdevinfoGetFreqLimits(rangeCode, &lower, &upper);
  if (frequency < lower)
    std::snprintf(text, size, "< %5.1f", static_cast<double>(lower));
  else if (frequency > upper)
    std::snprintf(text, size, "> %5.1f", static_cast<double>(upper));
  else if (!thousandthsText(frequency, text, size))
    ov::FrequencyText(text, size, static_cast<double>(frequency));
}

int vmeasVisuToPanel(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return panel;
  // Before the page itself writes anything.
  if (changedSinceShown(panel))
    forgetShown(panel);
  vmeasUpdateTitle(r);
  drivercore::History *h = visuHistory(*r, kPage);
  const int n = h ? h->count() : 0;
  const int shown = index >= 0 && index < n ? index : n - 1;
  SetCtrlAttribute(panel, VMEAS_SLIDE, ATTR_MAX_VALUE, n - 1);
  SetCtrlVal(panel, VMEAS_SLIDE, shown);
  if (n == 0)
    return 0;
  SornMeasSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  vmeasFeedWiringWindow(*r, s);
  vmeasVisibleControls(r, &s);

  char text[fw::kLanguageTextSize] = {};
  measurement::cmeasGetNetzformString(s.netzform, text);
  qxm::visu::TextToControl(panel, VMEAS_STRNETZ, text);

  Prefixes x = prefixesOf(s);
  // Twelve labels and sixteen units, each set to what it holds on every tick of a running page.
  if (shownTexts().take(panel, TextsKey{s.netzform, x.u, x.i, x.p})) {
    vmeasSetSpecialLabelString(panel, s);
    for (const int *c : kVoltageUnits)
      SetCtrlVal(panel, *c, ov::vpageUnitText(ov::UnitClass::Voltage, x.u));
    for (const int *c : kCurrentUnits)
      SetCtrlVal(panel, *c, ov::vpageUnitText(ov::UnitClass::Current, x.i));
    SetCtrlVal(panel, VMEAS_UP, ov::vpageUnitText(ov::UnitClass::ActivePower, x.p));
    SetCtrlVal(panel, VMEAS_UQ, ov::vpageUnitText(ov::UnitClass::ReactivePower, x.p));
    SetCtrlVal(panel, VMEAS_US, ov::vpageUnitText(ov::UnitClass::ApparentPower, x.p));
  }
  x.decimals = shownDecimals().take(panel, ov::DecimalsKey{s.netzform, s.uNominal, s.iNominal});

  setSpecialValues(panel, s, x);
  if (x.decimals) {
    for (const ValueRow &v : kValues)
      scaled(panel, *v.control, s.values[v.quantity], x, v.scale);
  } else {
    // The decimals stand: each value divided by its quantity's factor, without a turn through
    // the prefixes per value (the values left as they are take no division at all).
    const double factor[] = {x.uF, x.iF, x.pF};
    for (const ValueRow &v : kValues) {
      const double value = static_cast<double>(s.values[v.quantity]);
      SetCtrlVal(panel, *v.control, v.scale == Scale::None ? value : value / factor[static_cast<int>(v.scale)]);
    }
  }
  frequencyToControl(panel, s.values[kMiF], s.freqRange);
  ov::StampToControls(device_clock::cclockTimeStampToControl, panel, VMEAS_DATE, VMEAS_TIME, s.stamp, 1);

  fw::PhaseState state;
  phaseCopyMeasData(s, state);
  ov::drawPhasors(panel, VMEAS_VECTOR, state);
  // The lamps show no fault while the wiring check is switched off: its mask is not worked out.
  int checking = 0;
  GetCtrlVal(panel, VMEAS_ANSCHL, &checking);
  const std::uint32_t mask = checking ? static_cast<std::uint32_t>(wiring::connGetErrorBitMask(
                                            wiring::detectorInput(state), wiring::sornMaskStrategy()))
                                      : 0;
  const int rc = vmeasConnectionErrorToPanel(panel, mask);
  noteShown(panel);
  return rc;
}

int vmeasHelp(int event, int eventData1, int eventData2, int control) {
  // A timer tick passes without the table looked through.
  if (!visuHelpAsked(event, eventData1))
    return 0;
  for (const Help &h : kHelp)
    if (control == *h.control)
      return fw::HelpEvent(event, eventData1, eventData2, h.id);
  return 0;
}

int vmeasUpdateTitle(DeviceConfig *r) { return vsampleUpdateTitle(r, kPage, kWordTitle); }

void vmeasUpdateLanguage(DeviceConfig *r) {
  visuUpdatePageLanguage(r, kPage, gLanguage, vmeasUpdateTitle,
                         [](DeviceConfig *d, int index) { vmeasVisuToPanel(d, index); });
}

int vmeasNotSameSystem(const DeviceConfig &r, const SornMeasSample &s) {
  return s.netzform == r.p.meas.netzform && s.freqRange == (cdevinfoGetFreqRange(r) & 0xFF) ? 1 : 0;
}

unsigned vmeasMemCpy(char *dst, const char *src, unsigned count) {
  for (unsigned n = 0; n < count; ++n)
    dst[n] = src[n];
  return count;
}

int cmVMEAS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::sorn
