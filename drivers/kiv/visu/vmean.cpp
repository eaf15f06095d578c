// The mean-values page of a Kiv device: reading both mean groups, the history, completing each
// sample with the quantities and units of its time, the display of one group, and the reset of
// ticked extremes in the device.
#include "qxm/kiv/visu/vmean.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/panels/vmean.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/held_params.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/visu/visu.h>
#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kPage = 6;
constexpr int kGroupAddr[2] = {1029, 1179};
constexpr int kGroupRegisters = 144;
constexpr int kGroupBytes = 2 * kGroupRegisters;
constexpr int kResetCoils = 48;
constexpr unsigned kRightMinMax = 0x008;
constexpr std::size_t kImageOffset = offsetof(KivMeanSample, group);
static_assert(kImageOffset == 16 && offsetof(KivMeanSample, words) == 592 && offsetof(KivMeanSample, resetBits) == 736);
static_assert(sizeof(KivVisuState::meanAsyncImage) == 2 * kGroupBytes);

#define QXM_R12(F)                                                                                           \
  {                                                                                                          \
    &VMEAN_##F##1, &VMEAN_##F##2, &VMEAN_##F##3, &VMEAN_##F##4, &VMEAN_##F##5, &VMEAN_##F##6, &VMEAN_##F##7, \
        &VMEAN_##F##8, &VMEAN_##F##9, &VMEAN_##F##10, &VMEAN_##F##11, &VMEAN_##F##12                         \
  }
int *const kTrend[kMeanRows] = QXM_R12(TREND);
int *const kLast[kMeanRows] = QXM_R12(LAST);
int *const kMax[kMeanRows] = QXM_R12(MAX);
int *const kMin[kMeanRows] = QXM_R12(MIN);
int *const kMaxDate[kMeanRows] = QXM_R12(MAXD);
int *const kMaxTime[kMeanRows] = QXM_R12(MAXT);
int *const kMinDate[kMeanRows] = QXM_R12(MIND);
int *const kMinTime[kMeanRows] = QXM_R12(MINT);
int *const kUnit[kMeanRows] = QXM_R12(U);
int *const kLabel[kMeanRows] = QXM_R12(M);
int *const kResMax[kMeanRows] = QXM_R12(RESMAX);
int *const kResMin[kMeanRows] = QXM_R12(RESMIN);
#undef QXM_R12

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMEAN_DATE, -1, 0},       {core::kLangLabel, LW(54), &VMEAN_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMEAN_START, -1, 0},      {core::kLangLabel, LW(81), &VMEAN_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMEAN_CLOSE, -1, 0},      {core::kLangLabel, LW(268), &VMEAN_RESET, -1, 0},
    {core::kLangValue, LW(545), &VMEAN_STRMEAS, 12, 0},   {core::kLangValue, LW(577), &VMEAN_STRTREND, -1, 0},
    {core::kLangValue, LW(1881), &VMEAN_STRLAST, 12, 0},  {core::kLangValue, LW(575), &VMEAN_STRMAX, -1, 0},
    {core::kLangValue, LW(576), &VMEAN_STRMIN, -1, 0},    {core::kLangValue, LW(358), &VMEAN_STRMEAN, -1, 0},
    {core::kLangValue, LW(1880), &VMEAN_STRINT, -1, 0},   {core::kLangValue, LW(268), &VMEAN_STRRESET1, -1, 0},
    {core::kLangValue, LW(268), &VMEAN_STRRESET2, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }
drivercore::History *history(DeviceConfig *r) { return visuHistory(r, kPage); }

// The group on show: ring value 0 group 1, any other group 2.
int groupOnShow(int panel) {
  int source = 0;
  GetCtrlVal(panel, VMEAN_SOURCE, &source);
  return source == 0 ? 0 : 1;
}

bool bit(const std::uint8_t *bits, int k) { return (bits[k / 8] >> (k % 8)) & 1u; }
void setBit(std::uint8_t *bits, int k) { bits[k / 8] = static_cast<std::uint8_t>(bits[k / 8] | 1u << (k % 8)); }
// The reset bits of row n (0-11) of a group.
int maxBit(int group, int n) { return 12 * group + n; }
int minBit(int group, int n) { return 24 + 12 * group + n; }

void show(DeviceConfig *record, int index, bool resetBoxesHold);
// Reads the reset boxes into the sample; untouched: nothing changed the panel since the last
// show, so each box known holds what it held then.
void readResetBoxes(int panel, KivMeanSample *sample, bool untouched);
// Whether nothing but the reading lamp has reached the panel since the page's last show ended.
bool untouchedSinceShow(int panel);

int appendSample(DeviceConfig *r, const char *image) {
  char *sample = nullptr;
  const int rc = visuAppendReading(&r, kPage, image, kImageOffset, 2 * kGroupBytes, &sample);
  if (rc < 0 || !r)
    return rc;
  vmeanCalcUnusedValues(r);
  const int panel = panelOf(r);
  // Nothing but the reading lamp has reached the panel since the last show when its content
  // revision stands where that show left it.
  if (panel > 0)
    readResetBoxes(panel, reinterpret_cast<KivMeanSample *>(sample), untouchedSinceShow(panel));
  // The newest sample's reset bits were read from the boxes just now: they hold them.
  show(r, -1, panel > 0);
  return 0;
}

int commit(DeviceConfig *r, int panel, int control) {
  if (control == VMEAN_ID_SOURCE) {
    int index = 0;
    GetCtrlVal(panel, VMEAN_SLIDE, &index);
    vmeanVisuToPanel(r, index);
    return 0;
  }
  if (control != VMEAN_ID_RESET)
    return 0;
  return visuRunCommand(r, vmeanResetValues);
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VMEAN_ID_START, VMEAN_ID_STOP, VMEAN_ID_CLOSE, VMEAN_ID_SLIDE, VMEAN_ID_LED, VMEAN_ID_TIMER};
  f.build = BuildVMEAN;
  f.displayPanel = vmeanDisplayPanel;
  f.hidePanel = vmeanHidePanel;
  f.visuToPanel = vmeanVisuToPanel;
  f.startValues = vmeanStartValues;
  f.getValues = vmeanGetValues;
  f.updateTitle = vmeanUpdateTitle;
  f.updateLanguage = vmeanUpdateLanguage;
  f.commit = commit;
  return f;
}();

} // namespace

const KivPageFunctions &vmeanFunctions() { return kFunctions; }

// ---- the page ----

bool vmeanAllocMemory(DeviceConfig *record) { return visuStartHistory(record, kPage); }

int vmeanStartValues(DeviceConfig *record) {
  return visuStartPage(record, kPage, {cmeanReadData, cmeanSetConfigToPanel, vmeanVisibleControls, vmeanGetValues});
}

void vmeanVisibleControls(DeviceConfig *) {}

int vmeanGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vmeanGetValuesAsync(record);
  char image[2 * kGroupBytes] = {};
  const RecordHandle h = kivHandleOf(record);
  for (int g = 0; g < 2; ++g) {
    const int rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_HOLDING, kGroupAddr[g],
                                  kGroupRegisters, image + g * kGroupBytes);
    if (const std::optional<int> end = visuReadEnd(rc, h, record))
      return *end;
  }
  return appendSample(record, image);
}

namespace {
// The asynchronous reading: both groups into the record's receive buffer, one after the other.
std::array<visuframe::AsyncBlock, 2> asyncBlocks(DeviceConfig *record) {
  char *image = record->visu.meanAsyncImage;
  return {{{kGroupAddr[0], kGroupRegisters, image, kGroupBytes},
           {kGroupAddr[1], kGroupRegisters, image + kGroupBytes, kGroupBytes}}};
}
int storeAsync(DeviceConfig *record, char *image) { return appendSample(record, image); }
} // namespace

int vmeanGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, asyncBlocks(record), VMEAN_LED);
}

int vmeanAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage, asyncBlocks(record), record->visu.meanAsyncImage, VMEAN_LED, storeAsync, addr,
                         count, buffer, error);
}

// ---- completing and showing a sample ----

void vmeanConverBaseOffset(int attribute, std::uint16_t *type, std::uint16_t *offset) {
  if (!type || !offset || *type != 1)
    return;
  const int o = *offset;
  int direction = -1, phase = 0;
  if (o >= 34 && o <= 40 && o % 2 == 0) {
    phase = (o - 34) / 2;
    direction = attribute == 1 ? 0 : attribute == 2 ? 1 : attribute == 16 ? 2 : -1;
  } else if (o >= 42 && o <= 48 && o % 2 == 0) {
    phase = (o - 42) / 2;
    switch (attribute) {
    case 1: direction = 5; break;
    case 2: direction = 6; break;
    case 4: direction = 3; break;
    case 8: direction = 4; break;
    case 16: direction = 7; break;
    default: break;
    }
  } else {
    return;
  }
  // An attribute without an entry would turn the pair into another quantity: it stays.
  if (direction < 0)
    return;
  *type = 33;
  *offset = static_cast<std::uint16_t>(2 + 8 * direction + 2 * phase);
}

namespace {
// The rows' quantities, units and factors follow the record's parameters alone (the mean
// groups, the measurement block, the fitting, the modules' channels): worked out again only
// when the parameters differ, byte for byte, from those they were last worked out from, as
// working them out for 24 rows on every reading cost more than the rest of its completion.
struct MeanRowWords {
  HeldParams params;
  KivMeanGroupWords words[2] = {};
  float factor[2][kMeanRows] = {};
};
const MeanRowWords &meanRowWords(const DeviceConfig &record) {
  thread_local MeanRowWords rows;
  if (!rows.params.changed(record.p))
    return rows;
  const KivMeasTypeView view = meastypeView(record);
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < kMeanRows; ++i) {
      const KivMeanGroup &cfg = record.p.mean.group[g];
      std::uint16_t type = cfg.type[i], offset = cfg.offset[i];
      vmeanConverBaseOffset(cfg.period[i], &type, &offset);
      const auto unit =
          static_cast<std::uint16_t>(cmeasGetUnitCode(view, type, offset) + cmeasGetUnitVorsatz(&record, type, offset));
      rows.words[g].type[i] = type;
      rows.words[g].offset[i] = offset;
      rows.words[g].unit[i] = unit;
      rows.factor[g][i] = fw::unitGetFactor(unit);
    }
  return rows;
}
} // namespace

void vmeanCalcUnusedValues(DeviceConfig *record) {
  drivercore::History *h = history(record);
  if (!h || h->count() <= 0)
    return;
  KivMeanSample &s = *reinterpret_cast<KivMeanSample *>(h->last());
  const MeanRowWords &rows = meanRowWords(*record);
  for (int g = 0; g < 2; ++g) {
    s.words[g] = rows.words[g];
    KivMeanGroupImage &v = s.group[g];
    for (int i = 0; i < kMeanRows; ++i) {
      const float factor = rows.factor[g][i];
      v.trend[i] /= factor;
      v.last[i] /= factor;
      v.max[i] /= factor;
      v.min[i] /= factor;
    }
  }
}

void vmeanVisuToPanel(DeviceConfig *record, int index) { show(record, index, false); }

namespace {
// What the page last wrote into a panel's controls, with each control's revision after: a
// control is written again only when the sample on show would give it something else or
// anything changed it since (the user, other code, a new panel). Formatting the stamps and
// composing the names and units cost far more than asking for a revision, and the means of a
// tick mostly repeat the last ones. (The panel's own revision cannot tell: the reading lamp
// moves it on every tick.)
constexpr std::uint64_t kUnknown = ~std::uint64_t{0}; // no control has this revision
struct MeanShown {
  struct Row {
    std::uint32_t value[4] = {}; // trend, last, max, min as bits
    std::uint64_t valueRevision[4] = {kUnknown, kUnknown, kUnknown, kUnknown};
    std::uint16_t type = 0, offset = 0, unit = 0;
    std::uint64_t unitRevision = kUnknown, labelRevision = kUnknown;
    // The extremes' stamps, their local times, and the date and time controls' revisions.
    std::uint32_t stamp[2] = {};
    int local[2] = {};
    std::uint64_t stampRevision[2][2] = {{kUnknown, kUnknown}, {kUnknown, kUnknown}};
  };
  int language = 0, dateFormat = 0, charset = 0;
  KivMeasTypeView view{};
  Row rows[kMeanRows];
  // The reset boxes as last read or seen: maxima 0-11, minima 12-23.
  bool box[2 * kMeanRows] = {};
  std::uint64_t boxRevision[2 * kMeanRows] = {};
  // What the last show left on the panel, and whether the show under way found it there:
  // nothing but the lamp changed the panel since, so every control holds what the page left
  // in it, with the revision kept for it.
  visu::ShowSeen seen;
  bool untouched = false;
  MeanShown() { std::fill(std::begin(boxRevision), std::end(boxRevision), kUnknown); }
};
visu::PanelKeys<MeanShown> gShown;

MeanShown &shownOf(int panel) { return gShown.entry(panel); }

std::uint64_t revisionOf(int panel, int control) {
  std::uint64_t r = 0;
  return GetCtrlRevision(panel, control, &r) >= 0 ? r : kUnknown;
}
// A control unchanged since the page gave it something (its revision then kept); in a show or
// reading that found the panel untouched since the last show it holds it without a question.
bool unchangedSince(const MeanShown &m, int panel, int control, std::uint64_t revision) {
  return revision != kUnknown && (m.untouched || revisionOf(panel, control) == revision);
}

bool untouchedSinceShow(int panel) { return shownOf(panel).seen.untouched(panel); }

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

// Shows the sample at index; resetBoxesHold: the reset boxes hold its bits already (they were
// read into the newest sample a moment ago), so its 24 values are not set again.
void show(DeviceConfig *record, int index, bool resetBoxesHold) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  const bool kept = visuPanelKeptThrough(panel, [&] { vmeanUpdateTitle(record); });
  if (!kept)
    resetBoxesHold = false;
  drivercore::History *h = history(record);
  const int count = h ? h->count() : 0;
  // An empty history shows nothing: the panel keeps what it shows.
  if (count <= 0)
    return;
  MeanShown &m = shownOf(panel);
  // Asked after the title (which may reach the host) and before the show's own writes, which
  // move the content revision themselves.
  m.untouched = kept && m.seen.untouched(panel);
  const int shown = visuSlideTo(panel, VMEAN_SLIDE, count, index);
  KivMeanSample s;
  std::memcpy(&s, h->record(shown), sizeof s);
  const int g = groupOnShow(panel);
  const KivMeanGroupImage &v = s.group[g];
  const KivMeanGroupWords &w = s.words[g];
  const KivMeasTypeView view = meastypeView(*record);
  const bool sameNames = m.language == fw::LanguageID && m.view == view;
  for (int i = 0; i < kMeanRows; ++i) {
    MeanShown::Row &row = m.rows[i];
    int *const controls[4] = {kTrend[i], kLast[i], kMax[i], kMin[i]};
    const float values[4] = {v.trend[i], v.last[i], v.max[i], v.min[i]};
    for (int k = 0; k < 4; ++k) {
      if (row.value[k] == bitsOf(values[k]) && unchangedSince(m, panel, *controls[k], row.valueRevision[k]))
        continue;
      SetCtrlVal(panel, *controls[k], static_cast<double>(values[k]));
      row.value[k] = bitsOf(values[k]);
      row.valueRevision[k] = revisionOf(panel, *controls[k]);
    }
  }
  // The times of the extremes stay while they stand: formatted again only when they move (or
  // their local time, the date format or the character set does).
  const bool sameTexts = m.dateFormat == fw::DateFormatCode && m.charset == fw::GetCharacterSetID();
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < kMeanRows; ++i) {
      MeanShown::Row &row = m.rows[i];
      const std::uint32_t stamp = e == 0 ? v.maxTime[i] : v.minTime[i];
      const int date = e == 0 ? *kMaxDate[i] : *kMinDate[i], time = e == 0 ? *kMaxTime[i] : *kMinTime[i];
      const int local = fw::cviGetLocalTimeStamp(static_cast<int>(stamp));
      if (sameTexts && row.stamp[e] == stamp && row.local[e] == local &&
          unchangedSince(m, panel, date, row.stampRevision[e][0]) &&
          unchangedSince(m, panel, time, row.stampRevision[e][1]))
        continue;
      qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, date, time, stamp, 0);
      row.stamp[e] = stamp;
      row.local[e] = local;
      row.stampRevision[e][0] = revisionOf(panel, date);
      row.stampRevision[e][1] = revisionOf(panel, time);
    }
  if (!sameTexts)
    m.dateFormat = fw::DateFormatCode, m.charset = fw::GetCharacterSetID();
  for (int i = 0; i < kMeanRows; ++i) {
    MeanShown::Row &row = m.rows[i];
    if (sameNames && row.unit == w.unit[i] && row.type == w.type[i] && row.offset == w.offset[i] &&
        unchangedSince(m, panel, *kUnit[i], row.unitRevision) &&
        unchangedSince(m, panel, *kLabel[i], row.labelRevision))
      continue;
    const std::string unit = visuUnitText(w.unit[i]);
    SetCtrlVal(panel, *kUnit[i], unit.empty() ? " " : unit.c_str());
    SetCtrlVal(panel, *kLabel[i], cmeasGetTypeStr(view, w.type[i], w.offset[i]).c_str());
    row.unit = w.unit[i], row.type = w.type[i], row.offset = w.offset[i];
    row.unitRevision = revisionOf(panel, *kUnit[i]);
    row.labelRevision = revisionOf(panel, *kLabel[i]);
  }
  m.language = fw::LanguageID;
  m.view = view;
  qxm::visu::StampToControls(device_clock::cclockTimeStampToControl, panel, VMEAN_DATE, VMEAN_TIME, s.stamp, 1);
  if (!resetBoxesHold || shown != count - 1)
    vmeanDisplayResetValues(panel, &s);
  // Noted after the last write of the show; a call of the helpers from elsewhere (a reset, a
  // start) asks every revision.
  m.untouched = false;
  m.seen.ended(panel);
}
} // namespace

// ---- the reset ----

void vmeanGetResetValues(int panel, KivMeanSample *sample) { readResetBoxes(panel, sample, false); }

namespace {
void readResetBoxes(int panel, KivMeanSample *sample, bool untouched) {
  if (!sample)
    return;
  std::memset(sample->resetBits, 0, sizeof sample->resetBits);
  const int g = groupOnShow(panel);
  // A box nothing changed since it was last read holds what it held then.
  MeanShown &m = shownOf(panel);
  m.untouched = untouched;
  for (int b = 0; b < 2 * kMeanRows; ++b) {
    int *const box = b < kMeanRows ? kResMax[b] : kResMin[b - kMeanRows];
    if (!unchangedSince(m, panel, *box, m.boxRevision[b])) {
      int ticked = 0;
      GetCtrlVal(panel, *box, &ticked);
      m.box[b] = ticked != 0;
      m.boxRevision[b] = revisionOf(panel, *box);
    }
    if (m.box[b])
      setBit(sample->resetBits, b < kMeanRows ? maxBit(g, b) : minBit(g, b - kMeanRows));
  }
  m.untouched = false;
}
} // namespace

void vmeanDisplayResetValues(int panel, const KivMeanSample *sample) {
  if (!sample)
    return;
  const int g = groupOnShow(panel);
  // The boxes hold what they were given from now on: a reading that finds the panel untouched
  // since takes them so without reading them.
  MeanShown &m = shownOf(panel);
  for (int b = 0; b < 2 * kMeanRows; ++b) {
    int *const box = b < kMeanRows ? kResMax[b] : kResMin[b - kMeanRows];
    const bool ticked = bit(sample->resetBits, b < kMeanRows ? maxBit(g, b) : minBit(g, b - kMeanRows));
    SetCtrlVal(panel, *box, ticked ? 1 : 0);
    m.box[b] = ticked;
    m.boxRevision[b] = revisionOf(panel, *box);
  }
}

void vmeaClearCheckBoxes(int panel) {
  for (int n = 0; n < kMeanRows; ++n) {
    SetCtrlVal(panel, *kResMax[n], 0);
    SetCtrlVal(panel, *kResMin[n], 0);
  }
}

int vmeanResetValues(DeviceConfig *record) {
  if (const int gate = visuResetGate(record, kRightMinMax); gate != 0 || !record)
    return gate;
  const RecordHandle h = kivHandleOf(record);
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  // The boxes are read only now, after the gate.
  KivMeanSample scratch{};
  vmeanGetResetValues(panel, &scratch);
  const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kGroupAddr[0], kResetCoils,
                                reinterpret_cast<char *>(scratch.resetBits));
  if (rc < 0)
    return rc;
  if ((record = kivResolve(h)) && panelOf(record) == panel)
    vmeaClearCheckBoxes(panel);
  return 0;
}

// ---- panel, title, language, buffers ----

void vmeanDisplayPanel(DeviceConfig *record) {
  // A new panel shows blanks until a reading, not the design's placeholder dates and times.
  const auto blanks = [](DeviceConfig *r) {
    for (int i = 0; i < kMeanRows; ++i)
      for (int *c : {kMaxDate[i], kMaxTime[i], kMinDate[i], kMinTime[i]})
        SetCtrlVal(panelOf(r), *c, " ");
  };
  const int panel = visuOpenPage(record, kPage, blanks, vmeanUpdateLanguage);
  if (panel <= 0 || !record || panelOf(record) != panel)
    return;
  fw::cviAdjustPanelToParent(panel, -1);
}

void vmeanHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

int vmeanHelp(int, int, int, int) { return 0; }

int vmeanUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, LW(358), 0, "%s"); }

void vmeanUpdateLanguage(DeviceConfig *record) {
  // The words are set again (new ones may come under the same language number): the names
  // and units are composed afresh on the next show.
  if (MeanShown *m = panelOf(record) > 0 ? gShown.find(panelOf(record)) : nullptr)
    for (MeanShown::Row &row : m->rows)
      row.unitRevision = row.labelRevision = kUnknown;
  visuSetPageLanguage(record, kPage, gLanguage, vmeanUpdateTitle);
}

void vmeanSetParsToBuffer(DeviceConfig *record, char *buffer) {
  if (buffer)
    visuSetParsToBuffer(record, buffer, kPage);
}

int cmVMEAN(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
