// The min/max page of a Kiv device: reading the extremes, the history, the display by slot and
// class, the layout by network form and the reset of chosen groups in the device.
#include "qxm/kiv/visu/vminmax.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/csecure.h"
#include "qxm/kiv/panels/vminmax.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 2;
constexpr int kBlockAddr = 499, kBlockRegisters = 168;
constexpr int kImageBytes = 2 * kBlockRegisters;
constexpr int kHelpId = 1685;
constexpr unsigned kRightMinMax = 0x008;
static_assert(sizeof(KivVisuState::minmaxAsyncImage) == kImageBytes);

core::LanguageEntry gLanguage[] = {
    {core::kLangValue, LW(50), &VMINMAX_L1_5, -1, 0},     {core::kLangLabel, LW(45), &VMINMAX_DATE, -1, 0},
    {core::kLangLabel, LW(54), &VMINMAX_TIME, -1, 0},     {core::kLangLabel, LW(80), &VMINMAX_START, -1, 0},
    {core::kLangLabel, LW(81), &VMINMAX_STOP, -1, 0},     {core::kLangLabel, LW(15), &VMINMAX_CLOSE, -1, 0},
    {core::kLangValue, LW(199), &VMINMAX_STRU, -1, 0},    {core::kLangValue, LW(200), &VMINMAX_STRI, -1, 0},
    {core::kLangValue, LW(1801), &VMINMAX_STRMAX, -1, 0}, {core::kLangLabel, LW(1800), &VMINMAX_RESET, -1, 0},
};

// Display classes of the slots.
enum Class { kVoltage, kCurrent, kPower, kFrequency, kFactor };
struct Slot {
  int *value, *date, *time;
  Class cls;
};
// Slot k: stamp at registers 499 + 2k, value at 583 + 2k. Slots 8 (I) and 9 (I1) share a row.
// The power-factor minima: incoming inductive, incoming capacitive, outgoing inductive,
// outgoing capacitive.
const Slot kMinMaxSlotTable[kMinMaxSlots] = {
    {&VMINMAX_UMAX, &VMINMAX_UMAXD, &VMINMAX_UMAXT, kVoltage},
    {&VMINMAX_U1NMAX, &VMINMAX_U1NMAXD, &VMINMAX_U1NMAXT, kVoltage},
    {&VMINMAX_U2NMAX, &VMINMAX_U2NMAXD, &VMINMAX_U2NMAXT, kVoltage},
    {&VMINMAX_U3NMAX, &VMINMAX_U3NMAXD, &VMINMAX_U3NMAXT, kVoltage},
    {&VMINMAX_U12MAX, &VMINMAX_U12MAXD, &VMINMAX_U12MAXT, kVoltage},
    {&VMINMAX_U23MAX, &VMINMAX_U23MAXD, &VMINMAX_U23MAXT, kVoltage},
    {&VMINMAX_U31MAX, &VMINMAX_U31MAXD, &VMINMAX_U31MAXT, kVoltage},
    {&VMINMAX_UNEMAX, &VMINMAX_UNEMAXD, &VMINMAX_UNEMAXT, kVoltage},
    {&VMINMAX_I1MAX, &VMINMAX_I1MAXD, &VMINMAX_I1MAXT, kCurrent},
    {&VMINMAX_I1MAX, &VMINMAX_I1MAXD, &VMINMAX_I1MAXT, kCurrent},
    {&VMINMAX_I2MAX, &VMINMAX_I2MAXD, &VMINMAX_I2MAXT, kCurrent},
    {&VMINMAX_I3MAX, &VMINMAX_I3MAXD, &VMINMAX_I3MAXT, kCurrent},
    {&VMINMAX_INMAX, &VMINMAX_INMAXD, &VMINMAX_INMAXT, kCurrent},
    {&VMINMAX_BS, &VMINMAX_BSD, &VMINMAX_BST, kCurrent},
    {&VMINMAX_BS1, &VMINMAX_BS1D, &VMINMAX_BS1T, kCurrent},
    {&VMINMAX_BS2, &VMINMAX_BS2D, &VMINMAX_BS2T, kCurrent},
    {&VMINMAX_BS3, &VMINMAX_BS3D, &VMINMAX_BS3T, kCurrent},
    {&VMINMAX_PMAX, &VMINMAX_PMAXD, &VMINMAX_PMAXT, kPower},
    {&VMINMAX_P1MAX, &VMINMAX_P1MAXD, &VMINMAX_P1MAXT, kPower},
    {&VMINMAX_P2MAX, &VMINMAX_P2MAXD, &VMINMAX_P2MAXT, kPower},
    {&VMINMAX_P3MAX, &VMINMAX_P3MAXD, &VMINMAX_P3MAXT, kPower},
    {&VMINMAX_QMAX, &VMINMAX_QMAXD, &VMINMAX_QMAXT, kPower},
    {&VMINMAX_Q1MAX, &VMINMAX_Q1MAXD, &VMINMAX_Q1MAXT, kPower},
    {&VMINMAX_Q2MAX, &VMINMAX_Q2MAXD, &VMINMAX_Q2MAXT, kPower},
    {&VMINMAX_Q3MAX, &VMINMAX_Q3MAXD, &VMINMAX_Q3MAXT, kPower},
    {&VMINMAX_SMAX, &VMINMAX_SMAXD, &VMINMAX_SMAXT, kPower},
    {&VMINMAX_S1MAX, &VMINMAX_S1MAXD, &VMINMAX_S1MAXT, kPower},
    {&VMINMAX_S2MAX, &VMINMAX_S2MAXD, &VMINMAX_S2MAXT, kPower},
    {&VMINMAX_S3MAX, &VMINMAX_S3MAXD, &VMINMAX_S3MAXT, kPower},
    {&VMINMAX_FMAX, &VMINMAX_FMAXD, &VMINMAX_FMAXT, kFrequency},
    {&VMINMAX_UMIN, &VMINMAX_UMIND, &VMINMAX_UMINT, kVoltage},
    {&VMINMAX_U1NMIN, &VMINMAX_U1NMIND, &VMINMAX_U1NMINT, kVoltage},
    {&VMINMAX_U2NMIN, &VMINMAX_U2NMIND, &VMINMAX_U2NMINT, kVoltage},
    {&VMINMAX_U3NMIN, &VMINMAX_U3NMIND, &VMINMAX_U3NMINT, kVoltage},
    {&VMINMAX_U12MIN, &VMINMAX_U12MIND, &VMINMAX_U12MINT, kVoltage},
    {&VMINMAX_U23MIN, &VMINMAX_U23MIND, &VMINMAX_U23MINT, kVoltage},
    {&VMINMAX_U31MIN, &VMINMAX_U31MIND, &VMINMAX_U31MINT, kVoltage},
    {&VMINMAX_PFMINII, &VMINMAX_PFMINIID, &VMINMAX_PFMINIIT, kFactor},
    {&VMINMAX_PFMINCI, &VMINMAX_PFMINCID, &VMINMAX_PFMINCIT, kFactor},
    {&VMINMAX_PFMINIO, &VMINMAX_PFMINIOD, &VMINMAX_PFMINIOT, kFactor},
    {&VMINMAX_PFMINCO, &VMINMAX_PFMINCOD, &VMINMAX_PFMINCOT, kFactor},
    {&VMINMAX_FMIN, &VMINMAX_FMIND, &VMINMAX_FMINT, kFrequency},
};

// The reset boxes in their fixed order, each with the slots it stands for.
struct ResetBox {
  int *box;
  std::uint64_t bits;
};
constexpr std::uint64_t range(int first, int last) {
  return ((std::uint64_t{1} << (last + 1)) - 1) & ~((std::uint64_t{1} << first) - 1);
}
const ResetBox kBoxes[] = {
    {&VMINMAX_URESMAX, range(0, 7)},
    {&VMINMAX_URESMIN, range(30, 36)},
    {&VMINMAX_IRESMAX, range(8, 12)},
    {&VMINMAX_IAVGRESMAX, range(13, 16)},
    {&VMINMAX_FRES, range(29, 29) | range(41, 41)},
    {&VMINMAX_PRESMAX, range(17, 20)},
    {&VMINMAX_QRESMAX, range(21, 24)},
    {&VMINMAX_SRESMAX, range(25, 28)},
    {&VMINMAX_PFRESMIN, range(37, 40)},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

void showSample(DeviceConfig *record, int index, bool boxesHeld);

bool sharesI(int form) { return form == 0 || form == 1 || form == 2; }

int appendSample(DeviceConfig *r, char *image) {
  char *sample = nullptr;
  const RecordHandle h = kivHandleOf(r);
  const int rc = visuAppendReading(&r, kPage, image, kSampleHeaderBytes, kImageBytes, &sample);
  if (rc < 0 || !(r = kivResolve(h)))
    return rc;
  drivercore::History *hist = visuHistory(r, kPage);
  // The newest sample takes its mask from the boxes: shown next, it finds them holding it.
  const bool boxesRead = hist && hist->count() > 0 && panelOf(r) > 0;
  if (boxesRead)
    GetResetValues(panelOf(r), reinterpret_cast<KivMinMaxSample *>(hist->record(hist->count() - 1)));
  showSample(r, -1, boxesRead);
  return 0;
}

int commit(DeviceConfig *r, int, int control) {
  if (control != VMINMAX_ID_RESET)
    return 0;
  return visuRunCommand(r, vminmaxResetValues);
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VMINMAX_ID_START, VMINMAX_ID_STOP, VMINMAX_ID_CLOSE, VMINMAX_ID_SLIDE, VMINMAX_ID_LED, VMINMAX_ID_TIMER};
  f.build = BuildVMINMAX;
  f.displayPanel = vminmaxDisplayPanel;
  f.hidePanel = vminmaxHidePanel;
  f.visuToPanel = vminmaxVisuToPanel;
  f.startValues = vminmaxStartValues;
  f.getValues = vminmaxGetValues;
  f.help = vminmaxHelp;
  f.updateTitle = vminmaxUpdateTitle;
  f.updateLanguage = vminmaxUpdateLanguage;
  f.visibleControls = vminmaxLayout;
  f.commit = commit;
  return f;
}();

// What each slot's row of a panel was given: the value as set (after its prefix), the stamp
// with the local time it was shown in, and the revisions of the value, date and time controls
// after; with the date format and character set the texts were made under. A row whose
// controls have not changed since (whoever would change them moves their revisions) and that
// would be given the same again is left: setting a value and looking up a stamp's texts cost
// several times the comparison, and the extremes seldom move between readings.
struct RowShown {
  std::uint64_t value = 0; // the double's bits
  std::uint32_t stamp = 0;
  int local = 0;
  std::uint64_t revision[3] = {};
  bool known = false;
};
struct RowsShown {
  int dateFormat = 0, charset = 0;
  RowShown rows[kMinMaxSlots];
  // What the last show left on the panel.
  visu::ShowSeen seen;
};
visu::PanelKeys<RowsShown> gRowsShown;

bool revisionsOf(int panel, const Slot &slot, std::uint64_t (&revision)[3]) {
  return GetCtrlRevision(panel, *slot.value, &revision[0]) >= 0 &&
         GetCtrlRevision(panel, *slot.date, &revision[1]) >= 0 && GetCtrlRevision(panel, *slot.time, &revision[2]) >= 0;
}

bool unchangedSince(int panel, const Slot &slot, const std::uint64_t (&revision)[3]) {
  std::uint64_t now[3] = {};
  return revisionsOf(panel, slot, now) && now[0] == revision[0] && now[1] == revision[1] && now[2] == revision[2];
}

} // namespace

const KivPageFunctions &vminmaxFunctions() { return kFunctions; }

// ---- the reset ----

void GetResetValues(int panel, KivMinMaxSample *s) {
  if (!s)
    return;
  std::uint64_t mask = 0;
  for (const ResetBox &b : kBoxes) {
    int ticked = 0;
    GetCtrlVal(panel, *b.box, &ticked);
    if (ticked)
      mask |= b.bits;
  }
  for (int n = 0; n < 6; ++n)
    s->resetMask[n] = static_cast<std::uint8_t>(mask >> (8 * n));
}

void DisplayResetValues(int panel, const KivMinMaxSample *s) {
  if (!s)
    return;
  std::uint64_t mask = 0;
  for (int n = 0; n < 6; ++n)
    mask |= std::uint64_t{s->resetMask[n]} << (8 * n);
  for (const ResetBox &b : kBoxes)
    SetCtrlVal(panel, *b.box, (mask & b.bits) ? 1 : 0);
}

int vminmaxResetValues(DeviceConfig *record) {
  const RecordHandle h = kivHandleOf(record);
  if (const int gate = visuResetGate(record, kRightMinMax); gate != 0 || !record)
    return gate;
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  // The boxes are read only now, after the gate.
  KivMinMaxSample scratch{};
  GetResetValues(panel, &scratch);
  const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kBlockAddr, kMinMaxSlots,
                                reinterpret_cast<char *>(scratch.resetMask));
  if (rc < 0)
    return rc;
  if (!(record = kivResolve(h)) || (panelOf(record) != panel))
    return 0;
  for (const ResetBox &b : kBoxes)
    SetCtrlVal(panel, *b.box, 0);
  return 0;
}

// ---- the page ----

bool vminmaxAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vminmaxStartValues(DeviceConfig *record) {
  return visuStartPage(record, kPage, {cmeasReadData, cmeasSetConfigToPanel, vminmaxVisibleControls, vminmaxGetValues});
}

// Every tick reads the block at once, whatever the host offers: the asynchronous pair below
// serves a host that asks for it itself.
int vminmaxGetValues(DeviceConfig *record) {
  char image[kImageBytes] = {};
  return visuReadOneBlock(record, kBlockAddr, kBlockRegisters, image, appendSample);
}

int vminmaxGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, kBlockAddr, kBlockRegisters, record->visu.minmaxAsyncImage, kImageBytes,
                          VMINMAX_LED);
}

int vminmaxAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage,
                         {kBlockAddr, kBlockRegisters, record->visu.minmaxAsyncImage, VMINMAX_LED, appendSample}, addr,
                         count, buffer, error);
}

void vminmaxLayout(DeviceConfig *record, int f) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  KivMeasTypeView view = meastypeView(*record);
  view.netForm = f;
  SetCtrlAttribute(panel, VMINMAX_I1MAX, ATTR_LABEL_TEXT, sharesI(f) ? "I " : "I1");
  const struct {
    int q;
    std::initializer_list<int *> controls;
  } rows[] = {
      {0,
       {&VMINMAX_UMAX, &VMINMAX_UMAXD, &VMINMAX_UMAXT, &VMINMAX_UMIN, &VMINMAX_UMIND, &VMINMAX_UMINT, &VMINMAX_UTXT}},
      {2,
       {&VMINMAX_U1NMAX, &VMINMAX_U1NMAXD, &VMINMAX_U1NMAXT, &VMINMAX_U1NMIN, &VMINMAX_U1NMIND, &VMINMAX_U1NMINT,
        &VMINMAX_U1NTXT}},
      {4,
       {&VMINMAX_U2NMAX, &VMINMAX_U2NMAXD, &VMINMAX_U2NMAXT, &VMINMAX_U2NMIN, &VMINMAX_U2NMIND, &VMINMAX_U2NMINT,
        &VMINMAX_U2NTXT}},
      {6,
       {&VMINMAX_U3NMAX, &VMINMAX_U3NMAXD, &VMINMAX_U3NMAXT, &VMINMAX_U3NMIN, &VMINMAX_U3NMIND, &VMINMAX_U3NMINT,
        &VMINMAX_U3NTXT}},
      {8,
       {&VMINMAX_U12MAX, &VMINMAX_U12MAXD, &VMINMAX_U12MAXT, &VMINMAX_U12MIN, &VMINMAX_U12MIND, &VMINMAX_U12MINT,
        &VMINMAX_U12TXT}},
      {10,
       {&VMINMAX_U23MAX, &VMINMAX_U23MAXD, &VMINMAX_U23MAXT, &VMINMAX_U23MIN, &VMINMAX_U23MIND, &VMINMAX_U23MINT,
        &VMINMAX_U23TXT}},
      {12,
       {&VMINMAX_U31MAX, &VMINMAX_U31MAXD, &VMINMAX_U31MAXT, &VMINMAX_U31MIN, &VMINMAX_U31MIND, &VMINMAX_U31MINT,
        &VMINMAX_U31TXT}},
      {14, {&VMINMAX_UNEMAX, &VMINMAX_UNEMAXD, &VMINMAX_UNEMAXT, &VMINMAX_UNETXT}},
      {20, {&VMINMAX_I2MAX, &VMINMAX_I2MAXD, &VMINMAX_I2MAXT}},
      {22, {&VMINMAX_I3MAX, &VMINMAX_I3MAXD, &VMINMAX_I3MAXT}},
      {24, {&VMINMAX_INMAX, &VMINMAX_INMAXD, &VMINMAX_INMAXT}},
      {26, {&VMINMAX_BS, &VMINMAX_BSD, &VMINMAX_BST}},
      {28, {&VMINMAX_BS1, &VMINMAX_BS1D, &VMINMAX_BS1T}},
      {30, {&VMINMAX_BS2, &VMINMAX_BS2D, &VMINMAX_BS2T}},
      {32, {&VMINMAX_BS3, &VMINMAX_BS3D, &VMINMAX_BS3T}},
      {34, {&VMINMAX_PMAX, &VMINMAX_PMAXD, &VMINMAX_PMAXT}},
      {36, {&VMINMAX_P1MAX, &VMINMAX_P1MAXD, &VMINMAX_P1MAXT}},
      {38, {&VMINMAX_P2MAX, &VMINMAX_P2MAXD, &VMINMAX_P2MAXT}},
      {40, {&VMINMAX_P3MAX, &VMINMAX_P3MAXD, &VMINMAX_P3MAXT}},
      {42, {&VMINMAX_QMAX, &VMINMAX_QMAXD, &VMINMAX_QMAXT}},
      {44, {&VMINMAX_Q1MAX, &VMINMAX_Q1MAXD, &VMINMAX_Q1MAXT}},
      {46, {&VMINMAX_Q2MAX, &VMINMAX_Q2MAXD, &VMINMAX_Q2MAXT}},
      {48, {&VMINMAX_Q3MAX, &VMINMAX_Q3MAXD, &VMINMAX_Q3MAXT}},
      {50, {&VMINMAX_SMAX, &VMINMAX_SMAXD, &VMINMAX_SMAXT}},
      {52, {&VMINMAX_S1MAX, &VMINMAX_S1MAXD, &VMINMAX_S1MAXT}},
      {54, {&VMINMAX_S2MAX, &VMINMAX_S2MAXD, &VMINMAX_S2MAXT}},
      {56, {&VMINMAX_S3MAX, &VMINMAX_S3MAXD, &VMINMAX_S3MAXT}},
      {58, {&VMINMAX_FMAX, &VMINMAX_FMAXD, &VMINMAX_FMAXT, &VMINMAX_FMIN, &VMINMAX_FMIND, &VMINMAX_FMINT}},
  };
  for (const auto &row : rows) {
    const int visible = cmeasValid(view, 1, row.q) ? 1 : 0;
    for (int *c : row.controls)
      SetCtrlAttribute(panel, *c, ATTR_VISIBLE, visible);
  }
  const auto show = [panel](int a, int b, bool visible) {
    SetCtrlAttribute(panel, a, ATTR_VISIBLE, visible ? 1 : 0);
    SetCtrlAttribute(panel, b, ATTR_VISIBLE, visible ? 1 : 0);
  };
  show(VMINMAX_MAX1, VMINMAX_MIN1, !(f == 0 || f == 2 || f == 5));
  show(VMINMAX_MAX2, VMINMAX_MIN2, !sharesI(f));
  show(VMINMAX_MAX3, VMINMAX_MIN3, f == 0 || f == 2 || f == 4 || f == 5 || f == 20);
}

void vminmaxVisibleControls(DeviceConfig *record) {
  if (!record || panelOf(record) <= 0)
    return;
  vminmaxLayout(record, record->p.meas.netForm);
  record->visu.laidForm[kPage] = record->p.meas.netForm;
}

void vminmaxClearControls(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  for (int k = 0; k < kMinMaxSlots; ++k)
    if (k != 8) { // slots 8 and 9 share one row
      SetCtrlVal(panel, *kMinMaxSlotTable[k].date, " ");
      SetCtrlVal(panel, *kMinMaxSlotTable[k].time, " ");
    }
}

void vminmaxVisuToPanel(DeviceConfig *record, int index) { showSample(record, index, false); }

namespace {
// The sample at index (-1 or outside: the newest); boxesHeld: the reset boxes hold the newest
// sample's mask already.
void showSample(DeviceConfig *record, int index, bool boxesHeld) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  vminmaxUpdateTitle(record);
  drivercore::History *h = visuHistory(record, kPage);
  const int count = h ? h->count() : 0;
  if (count <= 0)
    return;
  RowsShown *rows = &gRowsShown.entry(panel);
  // Nothing but the reading lamp changed the panel since the last show ended: every row holds
  // what the page gave it, with the revisions kept for it. Asked after the title (which may
  // reach the host) and before the show's own writes, which move the content revision.
  bool untouched = rows->seen.untouched(panel);
  const int shown = visuSlideTo(panel, VMINMAX_SLIDE, count, index);
  KivMinMaxSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  // Rows laid out for another form: their revisions are asked.
  if (!visuNotSameSystem(record, kPage, s.system))
    untouched = false;
  const int f = static_cast<int>(s.system & 0xFF);
  const float un = s.uNenn, in = s.iNenn;
  const int iu = measurement::cmeasCalcUnitIndex(un, 1), ii = measurement::cmeasCalcUnitIndex(in, 1),
            ip = measurement::cmeasCalcPowerIndex(un, in);
  SetCtrlVal(panel, VMINMAX_UU, visuUnitOf(visu::UnitClass::Voltage, iu));
  SetCtrlVal(panel, VMINMAX_UI, visuUnitOf(visu::UnitClass::Current, ii));
  SetCtrlVal(panel, VMINMAX_UP, visuUnitOf(visu::UnitClass::ActivePower, ip));
  SetCtrlVal(panel, VMINMAX_UQ, visuUnitOf(visu::UnitClass::ReactivePower, ip));
  SetCtrlVal(panel, VMINMAX_US, visuUnitOf(visu::UnitClass::ApparentPower, ip));
  // The values' decimals follow the nominal values and the network form (which decides the
  // shared current row): set again only when one of them changed for this panel.
  static visu::AppliedKeys<visu::DecimalsKey> shownDecimals;
  const bool decimals = shownDecimals.take(panel, visu::DecimalsKey{f, un, in});
  const int charset = fw::GetCharacterSetID();
  const bool sameTexts = rows->dateFormat == fw::DateFormatCode && rows->charset == charset;
  rows->dateFormat = fw::DateFormatCode;
  rows->charset = charset;
  for (int k = 0; k < kMinMaxSlots; ++k) {
    // The shared row shows I for the forms that measure the system current, else I1.
    if ((k == 8 && !sharesI(f)) || (k == 9 && sharesI(f)))
      continue;
    const Slot &slot = kMinMaxSlotTable[k];
    int prefix = 0;
    float nominal = 0;
    switch (slot.cls) {
    case kVoltage: prefix = iu, nominal = un; break;
    case kCurrent: prefix = ii, nominal = in; break;
    case kPower: prefix = ip, nominal = un * in; break;
    case kFrequency: nominal = 65.0f; break;
    case kFactor: nominal = 1.0f; break;
    }
    const std::uint64_t value =
        std::bit_cast<std::uint64_t>(static_cast<double>(s.value[k]) / visu::vmeasPrefixFactor(prefix));
    const int local = fw::cviGetLocalTimeStamp(static_cast<int>(s.slotStamp[k]));
    RowShown &row = rows->rows[k];
    if (!decimals && sameTexts && row.known && row.value == value && row.stamp == s.slotStamp[k] &&
        row.local == local && (untouched || unchangedSince(panel, slot, row.revision)))
      continue;
    visu::ValueAndStampToControl(s.value[k], s.slotStamp[k], panel, *slot.value, *slot.date, *slot.time, prefix,
                                 nominal, device_clock::cclockTimeStampToControl, decimals);
    row.value = value;
    row.stamp = s.slotStamp[k];
    row.local = local;
    row.known = revisionsOf(panel, slot, row.revision);
  }
  if (!boxesHeld)
    DisplayResetValues(panel, &s);
  visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VMINMAX_DATE, VMINMAX_TIME, s.stamp, 1);
  // Noted after the last write of the show.
  rows->seen.ended(panel);
}
} // namespace

int vminmaxHelp(int event, int eventData1, int eventData2, int) {
  return fw::HelpEvent(event, eventData1, eventData2, kHelpId);
}

void vminmaxDisplayPanel(DeviceConfig *record) {
  bool fresh = false;
  const int panel = visuOpenPage(record, kPage, vminmaxVisibleControls, vminmaxUpdateLanguage, &fresh);
  if (panel <= 0 || !record)
    return;
  if (fresh)
    vminmaxClearControls(record);
  fw::cviAdjustPanelToParent(panel, -1);
}

void vminmaxHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

int vminmaxUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, LW(609), LW(575), "%s, %s"); }

void vminmaxUpdateLanguage(DeviceConfig *record) { visuSetPageLanguage(record, kPage, gLanguage, vminmaxUpdateTitle); }

void vminmaxSetParsToBuffer(DeviceConfig *record, char *buffer) {
  if (buffer)
    visuSetParsToBuffer(record, buffer, kPage);
}

int cmVMINMAX(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
