// The measured-values page (page type 1): the 55 basic quantities and the zero-sequence
// unbalance read every 3 s, each sample kept with the network form, frequency range, flags
// and nominal values it was taken with; shown with decimal prefixes, the line sketch of the
// sample's network form and the phasor diagram.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/panels/vmeas.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/phasor.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/phasors.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/wiring_lamps.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>
#include <qxm/wiring/detector_phase.h>
#include <qxm/wiring/window/window.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;
namespace ov = qxm::visu;

namespace {

constexpr int kType = 1;
constexpr int kBlockA = 99;  // registers 100-209: 55 floats
constexpr int kBlockB = 231; // registers 232-233: U0/UR1
constexpr int kImageBytes = 236;

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_FLOAT, 55), LW(262)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(604)},    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(524)},
    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(567)},     {qxm_par_type_word(QXM_PAR_WORD, 1), LW(32)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(602)},    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(603)},
};

const VisuBlock kBlocks[] = {{kBlockA, 110, 0}, {kBlockB, 2, 220}};

const VisuHelp kHelp[] = {
    {&VMEAS_DATE, 1934},  {&VMEAS_TIME, 1934},  {&VMEAS_VECTOR, 1934}, {&VMEAS_SKLEMM, 1935}, {&VMEAS_SOK, 1935},
    {&VMEAS_SOPEN, 1935}, {&VMEAS_SVERT, 1935}, {&VMEAS_SVERP, 1935},  {&VMEAS_SNULL, 1935},  {&VMEAS_ST1, 1935},
    {&VMEAS_ST2, 1935},   {&VMEAS_ST3, 1935},   {&VMEAS_ST4, 1935},    {&VMEAS_UNBU, 1935},   {&VMEAS_ANSCHL, 1935},
    {&VMEAS_U1N, 1938},   {&VMEAS_U2N, 1939},   {&VMEAS_U3N, 1940},    {&VMEAS_U12, 1941},    {&VMEAS_U23, 1942},
    {&VMEAS_U31, 1943},   {&VMEAS_I1, 1946},    {&VMEAS_I2, 1947},     {&VMEAS_I3, 1948},     {&VMEAS_IN, 1949},
    {&VMEAS_IB1, 1951},   {&VMEAS_IB2, 1952},   {&VMEAS_IB3, 1953},    {&VMEAS_P, 1954},      {&VMEAS_P1, 1955},
    {&VMEAS_P2, 1956},    {&VMEAS_P3, 1957},    {&VMEAS_Q, 1958},      {&VMEAS_Q1, 1959},     {&VMEAS_Q2, 1960},
    {&VMEAS_Q3, 1961},    {&VMEAS_S, 1962},     {&VMEAS_S1, 1963},     {&VMEAS_S2, 1964},     {&VMEAS_S3, 1965},
    {&VMEAS_F, 1966},     {&VMEAS_PF, 1967},    {&VMEAS_PF1, 1968},    {&VMEAS_PF2, 1969},    {&VMEAS_PF3, 1970},
    {&VMEAS_QF, 1971},    {&VMEAS_QF1, 1972},   {&VMEAS_QF2, 1973},    {&VMEAS_QF3, 1974},    {&VMEAS_LF, 1975},
    {&VMEAS_LF1, 1976},   {&VMEAS_LF2, 1977},   {&VMEAS_LF3, 1978},    {&VMEAS_UMEAN, 1979},  {&VMEAS_IMEAN, 1980},
};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAS_DATE, -1, 0},      {core::kLangLabel, LW(54), &VMEAS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAS_START, -1, 0},     {core::kLangLabel, LW(81), &VMEAS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAS_CLOSE, -1, 0},     {core::kLangLabel, LW(677), &VMEAS_ANSCHL, -1, 0},
    {core::kLangValue, LW(676), &VMEAS_SKLEMM, -1, 0},   {core::kLangValue, LW(678), &VMEAS_SOPEN, -1, 0},
    {core::kLangValue, LW(679), &VMEAS_SVERT, -1, 0},    {core::kLangValue, LW(680), &VMEAS_SVERP, -1, 0},
    {core::kLangValue, LW(647), &VMEAS_SNULL, -1, 0},    {core::kLangOnText, LW(37), &VMEAS_ANSCHL, -1, 0},
    {core::kLangOffText, LW(681), &VMEAS_ANSCHL, -1, 0},
};

// How a value control shows its quantity: with the voltage, current or power prefix, or as
// it is (the factors).
enum class Scale { Voltage, Current, Power, None };

// The value controls but the four first rows, with their quantity and unit text (the
// first rows, U1N, U12, I1 and IB1, change meaning with the network form).
struct ValueRow {
  int *control;
  int quantity;
  int *unit;
  Scale scale;
};
const ValueRow kValues[] = {
    {&VMEAS_U2N, 2, &VMEAS_UU2N, Scale::Voltage},
    {&VMEAS_U3N, 3, &VMEAS_UU3N, Scale::Voltage},
    {&VMEAS_U23, 5, &VMEAS_UU23, Scale::Voltage},
    {&VMEAS_U31, 6, &VMEAS_UU31, Scale::Voltage},
    {&VMEAS_UNE, 7, &VMEAS_UUNE, Scale::Voltage},
    {&VMEAS_UMEAN, 42, &VMEAS_UUMEAN, Scale::Voltage},
    {&VMEAS_DEV_UMAX, 47, &VMEAS_UDEV_UMAX, Scale::Voltage},
    {&VMEAS_I2, 10, &VMEAS_UI2, Scale::Current},
    {&VMEAS_I3, 11, &VMEAS_UI3, Scale::Current},
    {&VMEAS_IB2, 15, nullptr, Scale::Current},
    {&VMEAS_IB3, 16, nullptr, Scale::Current},
    {&VMEAS_IN, 12, &VMEAS_UIN, Scale::Current},
    {&VMEAS_IMEAN, 43, &VMEAS_UIMEAN, Scale::Current},
    {&VMEAS_DEV_IMAX, 48, &VMEAS_UDEV_IMAX, Scale::Current},
    {&VMEAS_P, 17, nullptr, Scale::Power},
    {&VMEAS_P1, 18, nullptr, Scale::Power},
    {&VMEAS_P2, 19, nullptr, Scale::Power},
    {&VMEAS_P3, 20, nullptr, Scale::Power},
    {&VMEAS_Q, 21, nullptr, Scale::Power},
    {&VMEAS_Q1, 22, nullptr, Scale::Power},
    {&VMEAS_Q2, 23, nullptr, Scale::Power},
    {&VMEAS_Q3, 24, nullptr, Scale::Power},
    {&VMEAS_S, 25, nullptr, Scale::Power},
    {&VMEAS_S1, 26, nullptr, Scale::Power},
    {&VMEAS_S2, 27, nullptr, Scale::Power},
    {&VMEAS_S3, 28, nullptr, Scale::Power},
    {&VMEAS_PF, 30, nullptr, Scale::None},
    {&VMEAS_PF1, 31, nullptr, Scale::None},
    {&VMEAS_PF2, 32, nullptr, Scale::None},
    {&VMEAS_PF3, 33, nullptr, Scale::None},
    {&VMEAS_QF, 34, nullptr, Scale::None},
    {&VMEAS_QF1, 35, nullptr, Scale::None},
    {&VMEAS_QF2, 36, nullptr, Scale::None},
    {&VMEAS_QF3, 37, nullptr, Scale::None},
    {&VMEAS_LF, 38, nullptr, Scale::None},
    {&VMEAS_LF1, 39, nullptr, Scale::None},
    {&VMEAS_LF2, 40, nullptr, Scale::None},
    {&VMEAS_LF3, 41, nullptr, Scale::None},
};

int *const kVoltageUnits[] = {&VMEAS_UU1N, &VMEAS_UU2N, &VMEAS_UU3N,   &VMEAS_UU12,     &VMEAS_UU23,
                              &VMEAS_UU31, &VMEAS_UUNE, &VMEAS_UUMEAN, &VMEAS_UDEV_UMAX};
int *const kCurrentUnits[] = {&VMEAS_UI1, &VMEAS_UI2, &VMEAS_UI3, &VMEAS_UIN, &VMEAS_UIMEAN, &VMEAS_UDEV_IMAX};

// The conductors of a network form's line sketch: L1, L2, L3, N.
struct Conductors {
  bool l1, l2, l3, n;
};
Conductors conductorsOf(int form) {
  switch (form) {
  case kNetz1L: return {true, false, false, true};
  case kNetz3LG:
  case kNetz3LUARON:
  case kNetz3LG12:
  case kNetz3LU:
  case kNetz3LG23:
  case kNetz3LG31: return {true, true, true, false};
  case kNetz4LG:
  case kNetz4LU:
  case kNetz4LUOPENY: return {true, true, true, true};
  case kNetz2L: return {true, true, false, true};
  default: return {false, false, false, false};
  }
}

int panelOf(const DeviceConfig &r) { return r.panels[PNL_VMEAS]; }

void show(int panel, const int *control, bool visible) {
  SetCtrlAttribute(panel, *control, ATTR_VISIBLE, visible ? 1 : 0);
}

// What decides the page's visibilities and dimming.
struct VisibleKey {
  int form;
  bool sample, phase1, phase2, phase3;
  bool operator==(const VisibleKey &) const = default;
};
ov::AppliedKeys<VisibleKey> &shownVisibility() {
  static ov::AppliedKeys<VisibleKey> keys;
  return keys;
}

ov::AppliedKeys<ov::DecimalsKey> &shownDecimals() {
  static ov::AppliedKeys<ov::DecimalsKey> keys;
  return keys;
}

// The wiring check's input: one record for the one window, fed only by the device whose
// page opened the window (another device's samples would otherwise take its verdict over).
wiring::ConnectionInputData &wiringInput() {
  static const auto record = std::make_unique<wiring::ConnectionInputData>();
  return *record;
}

bool holdsWiringWindow(const DeviceConfig &r) {
  const int window = r.panels[PNL_WIRING_CHECK];
  return window > 0 && window == wiring::connerrState().panel;
}

// Step 5 of showing a sample: an open window judges the shown sample.
void wiringCheckInput(DeviceConfig &r, const MeasSample &s) {
  if (!holdsWiringWindow(r))
    return;
  ov::vmeasCreateErrorDetectionData(s, wiringInput(), r.p.meas.uPrim, r.p.meas.iPrim);
  wiring::connerrDisplayDatas(&wiringInput());
}

// Step 18: the terminal check from the sample's phasors.
void terminalCheck(int panel, const fw::PhaseState &state) {
  vmeasConnectionErrorToPanel(panel, wiring::connGetErrorBitMask(state));
}

// The unit texts a panel shows follow the prefix indices of voltage, current and power alone:
// kept with the sum of the unit controls' revisions after they were set, they are left while
// neither moved (every change of a control takes a revision higher than all before, so the sum
// stays the same only while none of them changed).
struct UnitsShown {
  int index[3] = {};
  std::uint64_t revisionSum = 0;
  bool known = false;
};

ov::PanelKeys<UnitsShown> &unitsShown() {
  static ov::PanelKeys<UnitsShown> panels;
  return panels;
}

// The window goes with the page of the device that holds it.
void closeWiringWindow(DeviceConfig &r) {
  if (holdsWiringWindow(r))
    wiring::connerrHidePanel();
  r.panels[PNL_WIRING_CHECK] = -1;
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<MeasSample>(record, [&](MeasSample &s) {
    s.connectionType = r.p.meas.netzform;
    s.reserved = r.p.meas.freqRange;
    s.flags = r.p.meas.measFlags;
    cmeasGetUInenn(r, &s.nominalVoltage, &s.nominalCurrent);
  });
}

void updateTitle(DeviceConfig &r) { vpageTitle(r, PNL_VMEAS, vpageWord(LW(609))); }

void updateLanguage(DeviceConfig &r) { vpageUpdateLanguage(r, kType, gLanguage, updateTitle, vmeasVisuToPanel); }

void close(DeviceConfig &r, int closeHostWindow) {
  closeWiringWindow(r);
  shownVisibility().forget(panelOf(r));
  shownDecimals().forget(panelOf(r));
  unitsShown().forget(panelOf(r));
  visuDiscardPage(r, kType, closeHostWindow);
}

void hidePanel(DeviceConfig &r) {
  closeWiringWindow(r);
  vpageHide(r, kType);
}

void initPanel(DeviceConfig &r) { vpageInitPanel(r, kType, BuildVMEAS); }

void displayPanel(DeviceConfig &r) {
  vpageShowPanel(r, kType, {.init = initPanel, .updateLanguage = updateLanguage, .display = false});
}

int startValues(DeviceConfig &r) {
  return vpageStart(
      r, kType, {cdevinfoReadIfConfigChanged, cdevinfoReadTexts, cmeasReadData},
      {[](DeviceConfig &d) { cmeasSetConfigToPanel(d); }, [](DeviceConfig &d) { vmeasVisibleControls(d, nullptr); }},
      vmeasGetValues);
}

int commit(DeviceConfig &r, int, int control) {
  if (control == VMEAS_ANSCHL)
    vmeasVisuToPanel(r, -1);
  else if (control == VMEAS_CONNERR)
    vmeasShowConnectionErrors(r, -1);
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({close, startValues, initPanel, displayPanel, hidePanel, vmeasVisuToPanel, vmeasGetValues,
                    vpageHelpOf<kType>, updateTitle, updateLanguage});

} // namespace

void vmeasAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 3.0, {&VMEAS_START, &VMEAS_STOP, &VMEAS_CLOSE, &VMEAS_SLIDE, &VMEAS_LED, &VMEAS_TIMER},
               kBlocks, kHelp, complete, &kFunctions);
  p.commit = commit;
}

const VmeasFirstRows *vmeasFirstRows(int form) {
  static constexpr VmeasFirstRows kSystem{"U", "U12", "I", "IB", 0, -1, 8, 13};
  static constexpr VmeasFirstRows kDelta{"U1N", "U12", "I", "IB", -1, 4, 8, 13};
  static constexpr VmeasFirstRows kPhases{"U1N", "U12", "I1", "IB1", 1, 4, 9, 14};
  static constexpr VmeasFirstRows kTwoLine{"U1N", "U", "I1", "IB1", 1, 0, 9, 14};
  switch (form) {
  case kNetz1L:
  case kNetz4LG: return &kSystem;
  case kNetz3LG: return &kDelta;
  case kNetz3LUARON:
  case kNetz4LU:
  case kNetz3LG12:
  case kNetz3LU:
  case kNetz4LUOPENY:
  case kNetz3LG23:
  case kNetz3LG31: return &kPhases;
  case kNetz2L: return &kTwoLine;
  default: return nullptr;
  }
}

void vmeasValueToControl(int panel, int control, float value, int prefixIndex, float reference) {
  ov::vmeasValueToControl(panel, control, value, prefixIndex, reference);
}

void vmeasGetVisible(int form, int *u1n, int *i1, int *u12) {
  switch (form) {
  case kNetz1L:
  case kNetz4LG: *u1n = 1, *i1 = 1, *u12 = 0; return;
  case kNetz3LG: *u1n = 0, *i1 = 1, *u12 = 1; return;
  case kNetz2L: *u1n = 1, *i1 = 1, *u12 = 1; return;
  default:
    *u1n = meastypeBaseValueIsValid(form, 1);
    *i1 = meastypeBaseValueIsValid(form, 9);
    *u12 = meastypeBaseValueIsValid(form, 4);
  }
}

void vmeasVisibleControls(DeviceConfig &r, const MeasSample *sample) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const int form = sample ? sample->connectionType : r.p.meas.netzform;
  // The power table's phase rows follow the device, whatever the sample.
  const MeasConfig config = ostraMeasConfig(r);
  const VisibleKey key{form, sample != nullptr, meastypeIsValid(config, 274) != 0, meastypeIsValid(config, 275) != 0,
                       meastypeIsValid(config, 276) != 0};
  // Every sample of a running page would set the same sixty attributes again.
  if (!shownVisibility().take(panel, key))
    return;
  // The only way to the wiring window: shown always, usable once a sample was shown.
  SetCtrlAttribute(panel, VMEAS_CONNERR, ATTR_VISIBLE, 1);
  SetCtrlAttribute(panel, VMEAS_CONNERR, ATTR_DIMMED, sample ? 0 : 1);
  int u1n = 0, i1 = 0, u12 = 0;
  vmeasGetVisible(form, &u1n, &i1, &u12);
  for (const int *c : {&VMEAS_U1N, &VMEAS_UU1N})
    show(panel, c, u1n);
  for (const int *c : {&VMEAS_I1, &VMEAS_IB1, &VMEAS_UI1})
    show(panel, c, i1);
  for (const int *c : {&VMEAS_U12, &VMEAS_UU12})
    show(panel, c, u12);
  for (const ValueRow &v : kValues) {
    const bool valid = meastypeBaseValueIsValid(form, v.quantity);
    show(panel, v.control, valid);
    if (v.unit)
      show(panel, v.unit, valid);
  }
  show(panel, &VMEAS_F, meastypeBaseValueIsValid(form, 29));

  Conductors c = conductorsOf(form);
  show(panel, &VMEAS_L1, c.l1);
  show(panel, &VMEAS_L2, c.l2);
  show(panel, &VMEAS_L3, c.l3);
  show(panel, &VMEAS_N, c.n);
  show(panel, &VMEAS_LINE1, c.l1);
  show(panel, &VMEAS_LINE2, c.l2);
  show(panel, &VMEAS_LINE3, c.l3);
  show(panel, &VMEAS_NEUTRAL, c.n);
  // Two phases of a four-wire network carry no voltage of their own: only L1 to N is drawn.
  if (form == kNetz4LG)
    c.l2 = c.l3 = false;
  show(panel, &VMEAS_LINE12, c.l1 && c.l2);
  show(panel, &VMEAS_LINE23, c.l2 && c.l3);
  show(panel, &VMEAS_LINE31, c.l3 && c.l1);
  show(panel, &VMEAS_LINE1N, c.l1 && c.n);
  show(panel, &VMEAS_LINE2N, c.l2 && c.n);
  show(panel, &VMEAS_LINE3N, c.l3 && c.n);
  show(panel, &VMEAS_V11, c.l1 && c.n);
  show(panel, &VMEAS_V12, c.l1 && c.l2);
  show(panel, &VMEAS_V13, c.l1 && c.l3);
  show(panel, &VMEAS_V21, c.l2 && (c.l1 || c.n));
  show(panel, &VMEAS_V22, c.l2 && c.l3);
  show(panel, &VMEAS_V31, c.l3 && (c.l2 || c.n));
  show(panel, &VMEAS_V32, c.l3 && c.l1);
  show(panel, &VMEAS_VN1, c.l1 && c.n);
  show(panel, &VMEAS_VN2, c.l2 && c.n);
  show(panel, &VMEAS_VN3, c.l3 && c.n);

  show(panel, &VMEAS_L1_2, key.phase1);
  show(panel, &VMEAS_L2_2, key.phase2);
  show(panel, &VMEAS_L3_2, key.phase3);
}

const wiring::ConnectionInputData &vmeasWiringInput() { return wiringInput(); }

int vmeasShowConnectionErrors(DeviceConfig &r, int index) {
  updateTitle(r);
  drivercore::History &h = *visuHistory(r, kType);
  if (index < 0 || index >= h.count())
    index = h.count() - 1;
  const char *record = h.record(index);
  if (!record)
    return 0;
  MeasSample s;
  std::memcpy(&s, record, sizeof s);
  // The check's voltage and current bands lie around the transformers' primary ratings, not
  // around the ends of the measuring ranges the sample carries for the page's scaling.
  ov::vmeasCreateErrorDetectionData(s, wiringInput(), r.p.meas.uPrim, r.p.meas.iPrim);
  // The window is a child of the page's panel: opened from another device's page, it moves
  // there (closed and built again under this page).
  if (wiring::connerrState().panel > 0 && !holdsWiringWindow(r))
    wiring::connerrHidePanel();
  const int window = wiring::connerrDisplayPanel(&wiringInput(), panelOf(r));
  if (window <= 0)
    return window;
  // One window: the device that opened it last feeds it.
  for (int n = 0; DeviceConfig *other = ostraRecordAt(n); ++n)
    other->panels[PNL_WIRING_CHECK] = -1;
  r.panels[PNL_WIRING_CHECK] = window;
  return window;
}

void vmeasConnectionErrorToPanel(int panel, std::uint32_t mask) {
  const ov::WiringLampControls c{
      VMEAS_ANSCHL,
      VMEAS_SKLEMM,
      VMEAS_KLED,
      VMEAS_SOK,
      {VMEAS_ST1, VMEAS_ST2, VMEAS_ST3, VMEAS_ST4},
      {VMEAS_SOPEN, VMEAS_SVERT, VMEAS_SVERP, VMEAS_SNULL},
      VMEAS_UNBU,
      VMEAS_SPERC,
      {VMEAS_U1N, VMEAS_U2N, VMEAS_U3N, VMEAS_U12, VMEAS_U23, VMEAS_U31, VMEAS_I1, VMEAS_I2, VMEAS_I3},
      VMEAS_N};
  ov::vmeasConnectionErrorToPanel(panel, c, mask);
}

void vmeasFrequencyText(float frequency, int rangeCode, char *text, std::size_t size) {
  float lower = 0, upper = 0;
  cmeasGetFreqLimits(rangeCode, &lower, &upper);
  if (frequency < lower)
    std::snprintf(text, size, "< %5.1f", static_cast<double>(lower));
  else if (frequency > upper)
    std::snprintf(text, size, "> %5.1f", static_cast<double>(upper));
  else
    ov::FrequencyText(text, size, static_cast<double>(frequency));
}

// Shared with the minimum and maximum values page (declared in vpage.h).
// A live control of the panel, read off the panel itself; null for none.
const qxui::Control *visuControlOn(const qxui::Panel *p, int control) { return p ? p->control(control) : nullptr; }

// A string control's or text message's text, a control's label: set only when the control does
// not hold that text already (setting it again would change nothing, at the cost of the look-up
// and the call).
void visuTextTo(int panel, const qxui::Panel *p, int control, const char *text) {
  if (const qxui::Control *c = visuControlOn(p, control); c && c->dataType == VAL_STRING) {
    if ((c->kind == qxui::CtrlKind::TextMsg && c->label == text) ||
        (c->kind == qxui::CtrlKind::String && c->text == text))
      return;
  }
  SetCtrlVal(panel, control, text);
}
void visuLabelTo(int panel, const qxui::Panel *p, int control, const char *label) {
  if (const qxui::Control *c = visuControlOn(p, control); c && c->label == label)
    return;
  SetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, label);
}

namespace {

int *const kPowerUnits[] = {&VMEAS_UP, &VMEAS_UQ, &VMEAS_US};

std::optional<std::uint64_t> unitRevisionSum(const qxui::Panel *p) {
  std::uint64_t sum = 0;
  for (std::span<int *const> group :
       {std::span<int *const>(kVoltageUnits), std::span<int *const>(kCurrentUnits), std::span<int *const>(kPowerUnits)})
    for (const int *control : group) {
      const qxui::Control *c = visuControlOn(p, *control);
      if (!c)
        return std::nullopt;
      sum += c->revision;
    }
  return sum;
}

void unitsTo(int panel, const qxui::Panel *p, int iU, int iI, int iP) {
  UnitsShown *shown = &unitsShown().entry(panel);
  if (shown->known && shown->index[0] == iU && shown->index[1] == iI && shown->index[2] == iP &&
      unitRevisionSum(p) == shown->revisionSum)
    return;
  for (const int *c : kVoltageUnits)
    visuTextTo(panel, p, *c, vpageUnitText(UnitClass::Voltage, iU));
  for (const int *c : kCurrentUnits)
    visuTextTo(panel, p, *c, vpageUnitText(UnitClass::Current, iI));
  visuTextTo(panel, p, VMEAS_UP, vpageUnitText(UnitClass::ActivePower, iP));
  visuTextTo(panel, p, VMEAS_UQ, vpageUnitText(UnitClass::ReactivePower, iP));
  visuTextTo(panel, p, VMEAS_US, vpageUnitText(UnitClass::ApparentPower, iP));
  const std::optional<std::uint64_t> sum = unitRevisionSum(qxui::findPanel(panel));
  *shown = UnitsShown{{iU, iI, iP}, sum.value_or(0), sum.has_value()};
}

// The frequency's text follows from the frequency (bit for bit) and the range code alone: made
// again only when one of them changed.
const char *frequencyText(float frequency, int rangeCode) {
  static struct {
    std::uint32_t bits = 0;
    int range = 0;
    bool known = false;
    char text[fw::kLanguageTextSize] = {};
  } last;
  const auto bits = std::bit_cast<std::uint32_t>(frequency);
  if (!last.known || last.bits != bits || last.range != rangeCode) {
    vmeasFrequencyText(frequency, rangeCode, last.text, sizeof last.text);
    last.bits = bits;
    last.range = rangeCode;
    last.known = true;
  }
  return last.text;
}
} // namespace

void vmeasVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  MeasSample s;
  if (!vpageShownSample(r, kType, panel, VMEAS_SLIDE, index, &s))
    return;
  wiringCheckInput(r, s);
  const int form = s.connectionType;
  vmeasVisibleControls(r, &s);

  char text[fw::kLanguageTextSize] = {};
  cmeasGetNetzformString(form, text);
  qxm::visu::TextToControl(panel, VMEAS_STRNETZ, text);

  const qxui::Panel *p = qxui::findPanel(panel);
  const VmeasFirstRows *first = vmeasFirstRows(form);
  if (first) {
    visuLabelTo(panel, p, VMEAS_U1N, first->u1nLabel);
    visuLabelTo(panel, p, VMEAS_U12, first->u12Label);
    visuLabelTo(panel, p, VMEAS_I1, first->i1Label);
    visuLabelTo(panel, p, VMEAS_IB1, first->ib1Label);
  }

  const float un = s.nominalVoltage, in = s.nominalCurrent;
  const int iU = cmeasCalcUnitIndex(un, 1), iI = cmeasCalcUnitIndex(in, 1), iP = cmeasCalcPowerIndex(un, in);
  const float power = un * in;
  // The values' decimals follow the nominal values, and the form decides which rows are
  // written: set them only when one of these changed.
  const bool decimals = shownDecimals().take(panel, ov::DecimalsKey{form, un, in});
  const auto toControl = [&](int control, float value, int prefixIndex, float reference) {
    if (decimals)
      vmeasValueToControl(panel, control, value, prefixIndex, reference);
    else
      SetCtrlVal(panel, control, static_cast<double>(value) / ov::vmeasPrefixFactor(prefixIndex));
  };
  unitsTo(panel, p, iU, iI, iP);

  if (first) {
    if (first->u1n >= 0)
      toControl(VMEAS_U1N, s.values[first->u1n], iU, un);
    if (first->u12 >= 0)
      toControl(VMEAS_U12, s.values[first->u12], iU, un);
    toControl(VMEAS_I1, s.values[first->i1], iI, in);
    toControl(VMEAS_IB1, s.values[first->ib1], iI, in);
  }
  for (const ValueRow &v : kValues) {
    const float value = s.values[v.quantity];
    switch (v.scale) {
    case Scale::Voltage: toControl(*v.control, value, iU, un); break;
    case Scale::Current: toControl(*v.control, value, iI, in); break;
    case Scale::Power: toControl(*v.control, value, iP, power); break;
    case Scale::None: SetCtrlVal(panel, *v.control, static_cast<double>(value)); break;
    }
  }

  visuTextTo(panel, p, VMEAS_F, frequencyText(s.values[29], s.reserved));
  vpageStamp(panel, VMEAS_DATE, VMEAS_TIME, s.timeStamp, 1);
  SetCtrlVal(panel, VMEAS_UNBU, static_cast<double>(s.unbalance) / 10.0);

  fw::PhaseState state;
  fw::phaseCopyMeasData(s, state);
  ov::drawPhasors(panel, VMEAS_VECTOR, state);
  terminalCheck(panel, state);
}

int vmeasGetValues(DeviceConfig &r) {
  // Block B is asked only when block A came.
  return vpageGetValues(r, kType, kBlocks, kImageBytes);
}

} // namespace qxm::ostra

int cmVMEAS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(1, panel, control, event, callbackData, eventData1, eventData2);
}
