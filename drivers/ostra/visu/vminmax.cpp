// The min/max page (page type 2): the device's 44 extreme values with the time each occurred,
// read every 4 s as one block; each sample keeps the reset ticks, network form, frequency
// range and nominal values of its reading. Ticked groups of extremes are reset in the device
// behind the access gate.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/visu/vmeas.h"
#include "qxm/ostra/panels/vminmax.h"
#include "vpage.h"

#include <qxm/abi/errors.h>
#include <qxm/drivercore/modal.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/measurement/meastype.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/ui/model.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>

namespace qxm::ostra {
using namespace qxm::measurement;

namespace fw = qxm::framework;

namespace {

constexpr int kType = 2;
constexpr int kRequestAddr = 629; // registers 630-805
constexpr int kRegisters = 176;
constexpr int kImageBytes = 2 * kRegisters;
constexpr int kCoilAddr = 499; // coils 500-543
constexpr int kHelpId = 1981;
constexpr int kActionReset = 1;
constexpr std::uint16_t kRightReset = 8;

const ParInfo kParamInfo[] = {
    {qxm_par_type_word(QXM_PAR_TIMESTAMP, 1), LW(54)}, {qxm_par_type_word(QXM_PAR_TIMESTAMP, 44), LW(586)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 44), LW(545)},   {qxm_par_type_word(QXM_PAR_BYTE, 6), LW(268)},
    {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(524)},     {qxm_par_type_word(QXM_PAR_BYTE, 1), LW(567)},
    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(602)},    {qxm_par_type_word(QXM_PAR_FLOAT, 1), LW(603)},
};

const VisuBlock kBlocks[] = {{kRequestAddr, kRegisters, 0}};

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VMINMAX_L1_5, -1, 0},    {core::kLangLabel, LW(45), &VMINMAX_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VMINMAX_TIME, -1, 0},    {core::kLangLabel, LW(80), &VMINMAX_START, -1, 0},
    {core::kLangLabel, LW(81), &VMINMAX_STOP, -1, 0},    {core::kLangLabel, LW(15), &VMINMAX_CLOSE, -1, 0},
    {core::kLangValue, LW(199), &VMINMAX_STRU, -1, 0},   {core::kLangValue, LW(200), &VMINMAX_STRI, -1, 0},
    {core::kLangValue, LW(575), &VMINMAX_STRMAX, -1, 0}, {core::kLangLabel, LW(268), &VMINMAX_RESET, -1, 0},
};

enum class Cls { Voltage, Current, Power, Frequency, Factor };

// Row visibility: a quantity's validity, or one of the first rows of the measured-values
// page, or left as it is.
enum Visibility : int { kFirstU1N = -1, kFirstU12 = -2, kFirstI1 = -3, kKeep = -4 };

// A value with its date and time: the quantity it shows (its own index; the first rows show
// the system value for some network forms), its class and what makes it visible.
struct Triple {
  int *value, *date, *time;
  int quantity;
  Cls cls;
  int visibleBy;
};
// In the order the page fills them; the first rows (filled by network form) come last.
const Triple kTriples[] = {
    {&VMINMAX_U2NMAX, &VMINMAX_U2NMAXD, &VMINMAX_U2NMAXT, 2, Cls::Voltage, 2},
    {&VMINMAX_U2NMIN, &VMINMAX_U2NMIND, &VMINMAX_U2NMINT, 34, Cls::Voltage, 2},
    {&VMINMAX_U3NMAX, &VMINMAX_U3NMAXD, &VMINMAX_U3NMAXT, 3, Cls::Voltage, 3},
    {&VMINMAX_U3NMIN, &VMINMAX_U3NMIND, &VMINMAX_U3NMINT, 35, Cls::Voltage, 3},
    {&VMINMAX_U23MAX, &VMINMAX_U23MAXD, &VMINMAX_U23MAXT, 5, Cls::Voltage, 5},
    {&VMINMAX_U23MIN, &VMINMAX_U23MIND, &VMINMAX_U23MINT, 37, Cls::Voltage, 5},
    {&VMINMAX_U31MAX, &VMINMAX_U31MAXD, &VMINMAX_U31MAXT, 6, Cls::Voltage, 6},
    {&VMINMAX_U31MIN, &VMINMAX_U31MIND, &VMINMAX_U31MINT, 38, Cls::Voltage, 6},
    {&VMINMAX_UNEMAX, &VMINMAX_UNEMAXD, &VMINMAX_UNEMAXT, 7, Cls::Voltage, 7},
    {&VMINMAX_I2MAX, &VMINMAX_I2MAXD, &VMINMAX_I2MAXT, 10, Cls::Current, 10},
    {&VMINMAX_I3MAX, &VMINMAX_I3MAXD, &VMINMAX_I3MAXT, 11, Cls::Current, 11},
    {&VMINMAX_INMAX, &VMINMAX_INMAXD, &VMINMAX_INMAXT, 12, Cls::Current, 12},
    {&VMINMAX_IB2MAX, &VMINMAX_IB2MAXD, &VMINMAX_IB2MAXT, 15, Cls::Current, 15},
    {&VMINMAX_IB3MAX, &VMINMAX_IB3MAXD, &VMINMAX_IB3MAXT, 16, Cls::Current, 16},
    {&VMINMAX_PMAX, &VMINMAX_PMAXD, &VMINMAX_PMAXT, 17, Cls::Power, 17},
    {&VMINMAX_P1MAX, &VMINMAX_P1MAXD, &VMINMAX_P1MAXT, 18, Cls::Power, 18},
    {&VMINMAX_P2MAX, &VMINMAX_P2MAXD, &VMINMAX_P2MAXT, 19, Cls::Power, 19},
    {&VMINMAX_P3MAX, &VMINMAX_P3MAXD, &VMINMAX_P3MAXT, 20, Cls::Power, 20},
    {&VMINMAX_QMAX, &VMINMAX_QMAXD, &VMINMAX_QMAXT, 21, Cls::Power, 21},
    {&VMINMAX_Q1MAX, &VMINMAX_Q1MAXD, &VMINMAX_Q1MAXT, 22, Cls::Power, 22},
    {&VMINMAX_Q2MAX, &VMINMAX_Q2MAXD, &VMINMAX_Q2MAXT, 23, Cls::Power, 23},
    {&VMINMAX_Q3MAX, &VMINMAX_Q3MAXD, &VMINMAX_Q3MAXT, 24, Cls::Power, 24},
    {&VMINMAX_SMAX, &VMINMAX_SMAXD, &VMINMAX_SMAXT, 25, Cls::Power, 25},
    {&VMINMAX_S1MAX, &VMINMAX_S1MAXD, &VMINMAX_S1MAXT, 26, Cls::Power, 26},
    {&VMINMAX_S2MAX, &VMINMAX_S2MAXD, &VMINMAX_S2MAXT, 27, Cls::Power, 27},
    {&VMINMAX_S3MAX, &VMINMAX_S3MAXD, &VMINMAX_S3MAXT, 28, Cls::Power, 28},
    {&VMINMAX_DEV_UMAX, &VMINMAX_DEV_UMAXD, &VMINMAX_DEV_UMAXT, 30, Cls::Voltage, 47},
    {&VMINMAX_DEV_IMAX, &VMINMAX_DEV_IMAXD, &VMINMAX_DEV_IMAXT, 31, Cls::Current, 48},
    {&VMINMAX_FMAX, &VMINMAX_FMAXD, &VMINMAX_FMAXT, 29, Cls::Frequency, 29},
    {&VMINMAX_FMIN, &VMINMAX_FMIND, &VMINMAX_FMINT, 43, Cls::Frequency, 29},
    {&VMINMAX_PFMINII, &VMINMAX_PFMINIID, &VMINMAX_PFMINIIT, 39, Cls::Factor, kKeep},
    {&VMINMAX_PFMINIO, &VMINMAX_PFMINIOD, &VMINMAX_PFMINIOT, 41, Cls::Factor, kKeep},
    {&VMINMAX_PFMINCI, &VMINMAX_PFMINCID, &VMINMAX_PFMINCIT, 40, Cls::Factor, kKeep},
    {&VMINMAX_PFMINCO, &VMINMAX_PFMINCOD, &VMINMAX_PFMINCOT, 42, Cls::Factor, kKeep},
    // The first rows.
    {&VMINMAX_U1NMAX, &VMINMAX_U1NMAXD, &VMINMAX_U1NMAXT, 1, Cls::Voltage, kFirstU1N},
    {&VMINMAX_U1NMIN, &VMINMAX_U1NMIND, &VMINMAX_U1NMINT, 33, Cls::Voltage, kFirstU1N},
    {&VMINMAX_U12MAX, &VMINMAX_U12MAXD, &VMINMAX_U12MAXT, 4, Cls::Voltage, kFirstU12},
    {&VMINMAX_U12MIN, &VMINMAX_U12MIND, &VMINMAX_U12MINT, 36, Cls::Voltage, kFirstU12},
    {&VMINMAX_I1MAX, &VMINMAX_I1MAXD, &VMINMAX_I1MAXT, 9, Cls::Current, kFirstI1},
    {&VMINMAX_IB1MAX, &VMINMAX_IB1MAXD, &VMINMAX_IB1MAXT, 14, Cls::Current, kFirstI1},
};
constexpr int kFilledInOrder = 34; // the triples before the first rows

// Row texts and what makes them visible.
struct RowText {
  int *control;
  int visibleBy;
};
const RowText kRowTexts[] = {{&VMINMAX_U1NTXT, kFirstU1N}, {&VMINMAX_U2NTXT, 2},      {&VMINMAX_U3NTXT, 3},
                             {&VMINMAX_U12TXT, kFirstU12}, {&VMINMAX_U23TXT, 5},      {&VMINMAX_U31TXT, 6},
                             {&VMINMAX_UNETXT, 7},         {&VMINMAX_DEV_UMAXTXT, 47}};

// The reset check boxes and the quantities each resets.
struct ResetBox {
  int *control;
  std::uint64_t bits;
};
constexpr std::uint64_t range(int first, int last) {
  std::uint64_t m = 0;
  for (int i = first; i <= last; ++i)
    m |= std::uint64_t{1} << i;
  return m;
}
const ResetBox kResetBoxes[] = {
    {&VMINMAX_URESMAX, range(0, 7) | range(30, 30)},
    {&VMINMAX_URESMIN, range(32, 38)},
    {&VMINMAX_IRESMAX, range(8, 12) | range(31, 31)},
    {&VMINMAX_IAVGRESMAX, range(13, 16)},
    {&VMINMAX_FRES, range(29, 29) | range(43, 43)},
    {&VMINMAX_PRESMAX, range(17, 20)},
    {&VMINMAX_QRESMAX, range(21, 24)},
    {&VMINMAX_SRESMAX, range(25, 28)},
    {&VMINMAX_PFRESMIN, range(39, 42)},
};

std::uint64_t maskOf(const std::uint8_t *bytes) {
  std::uint64_t m = 0;
  for (int i = 0; i < 6; ++i)
    m |= std::uint64_t{bytes[i]} << (8 * i);
  return m;
}

int panelOf(const DeviceConfig &r) { return r.panels[PNL_VMINMAX]; }

void show(int panel, const int *control, bool visible) {
  SetCtrlAttribute(panel, *control, ATTR_VISIBLE, visible ? 1 : 0);
}

void stampWriter(int panel, int dateControl, int timeControl, std::uint32_t stamp, int format) {
  vpageStamp(panel, dateControl, timeControl, stamp, format);
}

void clearResetCheckBoxes(int panel) {
  for (const ResetBox &b : kResetBoxes)
    SetCtrlVal(panel, *b.control, 0);
}

void displayResetValues(int panel, const MinMaxSample &s) {
  const std::uint64_t mask = maskOf(s.reset);
  for (const ResetBox &b : kResetBoxes)
    SetCtrlVal(panel, *b.control, (mask & b.bits) ? 1 : 0);
}

void visibleControls(DeviceConfig &r, const MinMaxSample *s) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  const int form = s ? s->netzform : r.p.meas.netzform;
  int u1n = 0, i1 = 0, u12 = 0;
  vmeasGetVisible(form, &u1n, &i1, &u12);
  const auto visible = [&](int by) {
    switch (by) {
    case kFirstU1N: return u1n != 0;
    case kFirstU12: return u12 != 0;
    case kFirstI1: return i1 != 0;
    default: return meastypeBaseValueIsValid(form, by) != 0;
    }
  };
  SetCtrlAttribute(panel, VMINMAX_I1MAX, ATTR_LABEL_TEXT, form >= 0 && form <= 2 ? "I " : "I1");
  // The form alone decides which rows show: every sample would hide and show them all again.
  static visu::AppliedKeys<int> shownForm;
  if (!shownForm.take(panel, form))
    return;
  for (const Triple &t : kTriples) {
    if (t.visibleBy == kKeep)
      continue;
    const bool v = visible(t.visibleBy);
    show(panel, t.value, v);
    show(panel, t.date, v);
    show(panel, t.time, v);
  }
  for (const RowText &t : kRowTexts)
    show(panel, t.control, visible(t.visibleBy));
  const bool system = form == kNetz1L || form == kNetz4LG;
  for (const int *c : {&VMINMAX_MAX1, &VMINMAX_MIN1, &VMINMAX_MAX3})
    show(panel, c, !system);
  const bool noPhaseVoltage = form == kNetz3LG || form == kNetz3LUARON || form == kNetz3LU;
  for (const int *c : {&VMINMAX_MAX2, &VMINMAX_MIN2})
    show(panel, c, !noPhaseVoltage);
}

// Prefix index and reference of a class for the sample's nominal values.
struct Scaling {
  int index[5];
  float reference[5];
};
Scaling scalingOf(float un, float in) {
  return {{cmeasCalcUnitIndex(un, 1), cmeasCalcUnitIndex(in, 1), cmeasCalcPowerIndex(un, in), 0, 0},
          {un, in, un * in, 65.0f, 1.0f}};
}
Scaling scalingOf(const MinMaxSample &s) { return scalingOf(s.nominalVoltage, s.nominalCurrent); }

void unitsToPanel(int panel, const Scaling &sc) {
  const qxui::Panel *p = qxui::findPanel(panel);
  visuTextTo(panel, p, VMINMAX_UU, vpageUnitText(UnitClass::Voltage, sc.index[0]));
  visuTextTo(panel, p, VMINMAX_UI, vpageUnitText(UnitClass::Current, sc.index[1]));
  visuTextTo(panel, p, VMINMAX_UP, vpageUnitText(UnitClass::ActivePower, sc.index[2]));
  visuTextTo(panel, p, VMINMAX_UQ, vpageUnitText(UnitClass::ReactivePower, sc.index[2]));
  visuTextTo(panel, p, VMINMAX_US, vpageUnitText(UnitClass::ApparentPower, sc.index[2]));
}

// What an extreme's value, date and time controls were given, with what decided it: the value
// and its reference bit for bit (-0 shows apart from 0), its prefix, the stamp and its local
// time, the date format and the language (the texts' character set); and the three controls'
// revisions after, which move with whatever changes them since.
struct TripleKey {
  std::uint32_t value, reference, stamp;
  int index, local, dateFormat, language;
  bool operator==(const TripleKey &) const = default;
};
struct TripleShown {
  TripleKey key;
  std::uint64_t revision[3];
};
// The extremes a panel shows, and the sum of their controls' revisions after the last show that
// left them all known.
struct ShownTriples {
  std::array<std::optional<TripleShown>, std::size(kTriples)> triples;
  std::optional<std::uint64_t> revisionSum;
  std::uint64_t seen = 0; // the extremes the show under way has come to
  std::optional<TripleShown> &operator[](std::size_t n) {
    seen |= std::uint64_t{1} << n;
    return triples[n];
  }
};

visu::PanelKeys<ShownTriples> &shownTriples() {
  static visu::PanelKeys<ShownTriples> panels;
  return panels;
}

ShownTriples &triplesOf(int panel) { return shownTriples().entry(panel); }

// The revision of a live control of the panel, read off the panel the show found once: asked
// of the layer one by one, the panel was looked up three times for each of the 40 extremes.
bool revisionOn(const qxui::Panel &p, int control, std::uint64_t *revision) {
  const qxui::Control *c = p.control(control);
  if (!c)
    return false;
  *revision = c->revision;
  return true;
}

bool revisionsOf(const qxui::Panel *p, const Triple &t, std::uint64_t (&revision)[3]) {
  return p && revisionOn(*p, *t.value, &revision[0]) && revisionOn(*p, *t.date, &revision[1]) &&
         revisionOn(*p, *t.time, &revision[2]);
}

// The sum of the revisions of the extremes' controls. Every change takes a revision higher than
// all before and a control made anew never has the number of one before, so the sum stays the
// same only while none of them changed: one pass over the panel tells what 120 look-ups would.
std::optional<std::uint64_t> revisionSum(const qxui::Panel *p) {
  if (!p)
    return std::nullopt;
  std::uint64_t sum = 0;
  for (const Triple &t : kTriples) {
    std::uint64_t value = 0, date = 0, time = 0;
    if (!revisionOn(*p, *t.value, &value) || !revisionOn(*p, *t.date, &date) || !revisionOn(*p, *t.time, &time))
      return std::nullopt;
    sum += value + date + time;
  }
  return sum;
}

// An extreme with its time, unless its controls still hold what the same inputs gave them,
// nothing having changed them since: a value, its precision and two texts cost more to set
// than three revisions to ask.
// While held, none of the extremes' controls changed since their revisions were noted. True
// when it wrote them.
bool toControls(int panel, const qxui::Panel *p, bool held, ShownTriples &shown, const MinMaxSample &s,
                const Scaling &sc, int quantity, const Triple &t, bool decimals) {
  const int c = static_cast<int>(t.cls);
  const TripleKey key{std::bit_cast<std::uint32_t>(s.values[quantity]),
                      std::bit_cast<std::uint32_t>(sc.reference[c]),
                      s.stamps[quantity],
                      sc.index[c],
                      fw::cviGetLocalTimeStamp(static_cast<int>(s.stamps[quantity])),
                      fw::DateFormatCode,
                      fw::LanguageID};
  std::optional<TripleShown> &before = shown[static_cast<std::size_t>(&t - kTriples)];
  std::uint64_t revision[3] = {};
  if (!decimals && before && before->key == key &&
      (held || (revisionsOf(p, t, revision) &&
                std::equal(std::begin(revision), std::end(revision), std::begin(before->revision)))))
    return false;
  visu::ValueAndStampToControl(s.values[quantity], s.stamps[quantity], panel, *t.value, *t.date, *t.time, sc.index[c],
                               sc.reference[c], stampWriter, decimals);
  if (revisionsOf(qxui::findPanel(panel), t, revision))
    before = TripleShown{key, {revision[0], revision[1], revision[2]}};
  else
    before.reset();
  return true;
}

void complete(DeviceConfig &r, char *record) {
  visuframe::completeSample<MinMaxSample>(record, [&](MinMaxSample &s) {
    const int panel = panelOf(r);
    if (panel > 0)
      vminmaxGetResetValues(panel, s.reset);
    s.netzform = r.p.meas.netzform;
    s.freqRange = r.p.meas.freqRange;
    cmeasGetUInenn(r, &s.nominalVoltage, &s.nominalCurrent);
  });
}

void updateTitle(DeviceConfig &r) {
  const std::string main = vpageWord(LW(609));
  if (panelOf(r) <= 0 || main.empty())
    return;
  vpageTitle(r, PNL_VMINMAX, main + ", " + vpageWord(LW(575)));
}

void updateLanguage(DeviceConfig &r) { vpageUpdateLanguage(r, kType, gLanguage, updateTitle); }

void close(DeviceConfig &r, int closeHostWindow) { visuDiscardPage(r, kType, closeHostWindow); }

void hidePanel(DeviceConfig &r) { vpageHide(r, kType); }

void initPanel(DeviceConfig &r) { vpageInitPanel(r, kType, BuildVMINMAX); }

void displayPanel(DeviceConfig &r) {
  const bool existed = panelOf(r) > 0;
  initPanel(r);
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateLanguage(r);
  if (!existed) {
    // A new panel shows no extreme's time until a sample is shown; IN and the deviations
    // keep their "---".
    for (const Triple &t : kTriples) {
      if (t.quantity == 12 || t.quantity == 30 || t.quantity == 31)
        continue;
      SetCtrlVal(panel, *t.date, " ");
      SetCtrlVal(panel, *t.time, " ");
    }
  }
  fw::cviAdjustPanelToParent(panel, -1);
  fw::cviSetDebugTimerInterval(panel, VMINMAX_TIMER, 4.0);
}

int startValues(DeviceConfig &r) {
  return vpageStart(
      r, kType, {cmeasReadData},
      {[](DeviceConfig &d) { cmeasSetConfigToPanel(d); }, [](DeviceConfig &d) { visibleControls(d, nullptr); }},
      vminmaxGetValues);
}

int help(int event, int eventData1, int eventData2, int) {
  return fw::HelpEvent(event, eventData1, eventData2, kHelpId);
}

int commit(DeviceConfig &r, int panel, int control) {
  if (control == VMINMAX_RESETALL) {
    int all = 0;
    GetCtrlVal(panel, VMINMAX_RESETALL, &all);
    for (const ResetBox &b : kResetBoxes)
      SetCtrlVal(panel, *b.control, all);
    return 0;
  }
  if (control == VMINMAX_RESET) {
    vpageOperation(r, kType, kActionReset, utilsGetCurrentDeviceAddr(r), vminmaxResetValues);
  }
  return 0;
}

const VisuFunctions kFunctions =
    vpageFunctions({close, startValues, initPanel, displayPanel, hidePanel, vminmaxVisuToPanel, vminmaxGetValues, help,
                    updateTitle, updateLanguage});

} // namespace

void vminmaxAddPage(VisuPage &p) {
  visuLandPage(p, kParamInfo, 4.0,
               {&VMINMAX_START, &VMINMAX_STOP, &VMINMAX_CLOSE, &VMINMAX_SLIDE, &VMINMAX_LED, &VMINMAX_TIMER}, kBlocks,
               {}, complete, &kFunctions);
  p.commit = commit;
}

void vminmaxGetResetValues(int panel, std::uint8_t *mask) {
  std::uint64_t m = 0;
  for (const ResetBox &b : kResetBoxes) {
    int ticked = 0;
    GetCtrlVal(panel, *b.control, &ticked);
    if (ticked)
      m |= b.bits;
  }
  for (int i = 0; i < 6; ++i)
    mask[i] = static_cast<std::uint8_t>(m >> (8 * i));
}

int vminmaxResetValues(DeviceConfig &r) {
  if (const int gate = vpageAddressGate(r, kRightReset); gate != 0)
    return gate;
  const int panel = panelOf(r);
  std::uint8_t mask[6] = {};
  if (panel > 0)
    vminmaxGetResetValues(panel, mask);
  const int rc = fw::cviSetData(devGeraeteID, utilsGetCurrentDeviceAddr(r), QXM_COM_COILS, kCoilAddr, kMinMaxValues,
                                reinterpret_cast<char *>(mask));
  if (rc < 0)
    return rc;
  if (panel > 0) {
    clearResetCheckBoxes(panel);
    SetCtrlVal(panel, VMINMAX_RESETALL, 0);
  }
  return 0;
}

void vminmaxVisuToPanel(DeviceConfig &r, int index) {
  const int panel = panelOf(r);
  if (panel <= 0)
    return;
  updateTitle(r);
  MinMaxSample s;
  if (!vpageShownSample(r, kType, panel, VMINMAX_SLIDE, index, &s))
    return;
  visibleControls(r, &s);

  char text[fw::kLanguageTextSize] = {};
  cmeasGetNetzformString(s.netzform, text);
  qxm::visu::TextToControl(panel, VMINMAX_STRNETZ, text);

  const Scaling sc = scalingOf(s);
  static visu::AppliedKeys<visu::DecimalsKey> shownDecimals;
  const bool decimals = shownDecimals.take(panel, visu::DecimalsKey{s.netzform, s.nominalVoltage, s.nominalCurrent});
  ShownTriples &shown = triplesOf(panel);
  const qxui::Panel *p = qxui::findPanel(panel);
  const std::optional<std::uint64_t> sum = revisionSum(p);
  const bool held = sum && sum == shown.revisionSum;
  bool wrote = false;
  shown.seen = 0;
  const Triple *first = kTriples + kFilledInOrder; // U1N max, min, U12 max, min, I1, IB1
  if (const VmeasFirstRows *f = vmeasFirstRows(s.netzform)) {
    visuTextTo(panel, p, VMINMAX_U1NTXT, f->u1nLabel);
    visuTextTo(panel, p, VMINMAX_U12TXT, f->u12Label);
    visuLabelTo(panel, p, VMINMAX_I1MAX, f->i1Label);
    visuLabelTo(panel, p, VMINMAX_IB1MAX, f->ib1Label);
    // A voltage's minimum is 32 places after its maximum.
    const int quantities[6] = {f->u1n, f->u1n < 0 ? -1 : f->u1n + 32, f->u12, f->u12 < 0 ? -1 : f->u12 + 32, f->i1,
                               f->ib1};
    for (int n = 0; n < 6; ++n)
      if (quantities[n] >= 0)
        wrote = toControls(panel, p, held, shown, s, sc, quantities[n], first[n], decimals) || wrote;
  }
  unitsToPanel(panel, sc);
  for (int n = 0; n < kFilledInOrder; ++n)
    wrote = toControls(panel, p, held, shown, s, sc, kTriples[n].quantity, kTriples[n], decimals) || wrote;
  // An extreme this show did not come to (a first row the form leaves out) may have been
  // changed since its revisions were noted: it is written when it comes again. The sum after
  // the show then stands for revisions every extreme still known noted.
  for (std::size_t n = 0; n < std::size(kTriples); ++n)
    if (!(shown.seen >> n & 1))
      shown.triples[n].reset();
  shown.revisionSum = wrote || !held ? revisionSum(qxui::findPanel(panel)) : sum;
  displayResetValues(panel, s);
  vpageStamp(panel, VMINMAX_DATE, VMINMAX_TIME, s.stamp, 1);
}

int vminmaxGetValues(DeviceConfig &r) {
  // The min/max page always reads on the spot; it sends no asynchronous requests.
  return vpageReadSample(r, kType, kBlocks, kImageBytes);
}

} // namespace qxm::ostra

int cmVMINMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return qxm::ostra::visuPageCallback(2, panel, control, event, callbackData, eventData1, eventData2);
}
