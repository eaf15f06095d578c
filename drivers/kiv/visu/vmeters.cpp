// The meters page of a Kiv device: reading the meter blocks and the tariff coil, the history,
// the display by slot kind and tariff, and the three commands that change the device (set,
// reset, tariff) behind the access gate.
#include "qxm/kiv/visu/vmeters.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmeas.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/panels/vmeters.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/page_steps.h"
#include "qxm/kiv/visu/pages.h"
#include "qxm/kiv/visu/held_params.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/core/lang.h>
#include <qxm/core/timestamp.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/panel.h>
#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/device_clock/clock.h>
#include <qxm/visu/applied.h>
#include <qxm/visu/meters.h>
#include <qxm/visu/visu.h>
#include <qxm/visu/show_seen.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace qxm::kiv {

namespace fw = qxm::framework;
namespace mv = qxm::visu;

namespace {

constexpr int kPage = 5;
constexpr int kDeviceAddr = 1459, kDeviceRegisters = 25, kDeviceCountRegisters = 24;
constexpr int kIoAddr = 1399, kIoRegisters = 60;
constexpr int kTariffCoil = 1024;
constexpr int kDeviceResetCoils = 12, kIoResetCoils = 24;
constexpr int kUnitActive = 968, kUnitReactive = 969;
constexpr unsigned kRightMeters = 0x010;
constexpr int kHelpId = 1686;
constexpr int kActionSampleEnd = 9, kActionShow = 10, kActionComplete = 11;
constexpr int kReadings = 2 * kMeters;
constexpr std::size_t kImageOffset = offsetof(KivMetersSample, device);
static_assert(offsetof(KivMetersSample, tariff) == 66 && offsetof(KivMetersSample, io) == 68);
static_assert(sizeof(KivMetersPageState::asyncImage) == sizeof(KivMetersSample) - kImageOffset);

// The seven controls of a meter row.
struct MeterRow {
  int *label, *ht, *unitHt, *lt, *unitLt, *set, *reset;
};
#define QXM_DEVICE_ROW(X)                                                                                  \
  {                                                                                                        \
    &VMETERS_##X, &VMETERS_##X##HT, &VMETERS_U##X##HT, &VMETERS_##X##LT, &VMETERS_U##X##LT, &VMETERS_S##X, \
        &VMETERS_R##X                                                                                      \
  }
#define QXM_IO_ROW(N)                                                                                             \
  {                                                                                                               \
    &VMETERS_IO##N, &VMETERS_E##N##HT, &VMETERS_UE##N##HT, &VMETERS_E##N##LT, &VMETERS_UE##N##LT, &VMETERS_SE##N, \
        &VMETERS_RE##N                                                                                            \
  }
// In mask-bit order: the device meters, then the I/O meters 11 ... 43.
const MeterRow kRows[kMeters] = {
    QXM_DEVICE_ROW(PIN),  QXM_DEVICE_ROW(POUT), QXM_DEVICE_ROW(QIND), QXM_DEVICE_ROW(QCAP), QXM_DEVICE_ROW(QIN),
    QXM_DEVICE_ROW(QOUT), QXM_IO_ROW(11),       QXM_IO_ROW(12),       QXM_IO_ROW(13),       QXM_IO_ROW(21),
    QXM_IO_ROW(22),       QXM_IO_ROW(23),       QXM_IO_ROW(31),       QXM_IO_ROW(32),       QXM_IO_ROW(33),
    QXM_IO_ROW(41),       QXM_IO_ROW(42),       QXM_IO_ROW(43),
};
#undef QXM_DEVICE_ROW
#undef QXM_IO_ROW

// The device meters' label words.
const int kDeviceWords[kMetersDevice][2] = {{486, 367}, {486, 368}, {487, 369}, {487, 370}, {487, 367}, {487, 368}};

core::LanguageEntry gLanguage[] = {
    {core::kLangLabel, LW(45), &VMETERS_DATE, -1, 0},        {core::kLangLabel, LW(54), &VMETERS_TIME, -1, 0},
    {core::kLangLabel, LW(80), &VMETERS_START, -1, 0},       {core::kLangLabel, LW(81), &VMETERS_STOP, -1, 0},
    {core::kLangLabel, LW(15), &VMETERS_CLOSE, -1, 0},       {core::kLangLabel, LW(605), &VMETERS_METERSET, -1, 0},
    {core::kLangLabel, LW(268), &VMETERS_METERRESET, -1, 0}, {core::kLangValue, LW(1131), &VMETERS_STRHT, -1, 0},
    {core::kLangValue, LW(1132), &VMETERS_STRLT, -1, 0},     {core::kLangLabel, LW(366), &VMETERS_TOGGLETARIFF, -1, 0},
};

int panelOf(const DeviceConfig *r) { return visuPanelOf(r, kPage); }

// Reading n: its meter (mask bit) and whether it is the low tariff.
int meterOf(int n) { return n < 12 ? n % 6 : 6 + (n - 12) % 12; }
bool lowTariff(int n) { return n < 12 ? n >= 6 : n >= 24; }
int *valueControl(int n) { return lowTariff(n) ? kRows[meterOf(n)].lt : kRows[meterOf(n)].ht; }
int *unitControl(int n) { return lowTariff(n) ? kRows[meterOf(n)].unitLt : kRows[meterOf(n)].unitHt; }
// Each reading's meter and its value and unit controls, looked up once: a show goes through
// all 36 on every tick.
struct ReadingControls {
  int meter;
  int *value, *unit;
};
const std::array<ReadingControls, kReadings> kReadingControls = [] {
  std::array<ReadingControls, kReadings> all{};
  for (int n = 0; n < kReadings; ++n)
    all[static_cast<std::size_t>(n)] = {meterOf(n), valueControl(n), unitControl(n)};
  return all;
}();
int unitOf(const KivMetersSample &s, int n) {
  const int m = meterOf(n);
  if (m < kMetersDevice)
    return m < 2 ? kUnitActive : kUnitReactive;
  return s.unit[m - kMetersDevice];
}

drivercore::History *history(DeviceConfig *r) { return visuHistory(r, kPage); }
int countOf(DeviceConfig *r) {
  drivercore::History *h = history(r);
  return h ? h->count() : 0;
}
int resolveIndex(int index, int count) { return index >= 0 && index < count ? index : count - 1; }
KivMetersSample sampleAt(DeviceConfig *r, int index) {
  KivMetersSample s{};
  drivercore::History *h = history(r);
  if (h && index >= 0 && index < h->count())
    std::memcpy(&s, h->record(index), sizeof s);
  return s;
}

constexpr std::uint64_t kUnknown = ~std::uint64_t{0}; // no control has this revision

// What the page wrote into a reading's value and unit, with the two controls' revisions after.
// The same count, exponent and unit code give the same value and unit text (the unit texts
// follow the code alone), so a reading is written again only when one of them differs or
// something changed either control since (the user typing, other code).
struct ReadingShown {
  int valueControl = 0, unitControl = 0; // 0: nothing known
  std::uint32_t count = 0;
  int exponent = 0, unitCode = 0;
  std::uint64_t valueRevision = 0, unitRevision = 0;
};
using ReadingsShown = std::array<ReadingShown, kReadings>;
ReadingsShown &readingsShown(int panel) {
  static mv::PanelKeys<ReadingsShown> keys;
  return keys.entry(panel);
}

// What the page's last show left on a panel.
mv::ShowSeen &contentSeen(int panel) {
  static mv::PanelKeys<mv::ShowSeen> keys;
  return keys.entry(panel);
}
// Whether nothing but the reading lamp changed the panel since the page's last show ended:
// every control then holds what the page left in it, with the revision kept for it.
bool untouchedSinceShow(int panel) { return contentSeen(panel).untouched(panel); }
// The panel a show or the tick's reading found untouched (0: none), set only while it runs:
// its controls hold what the page gave them without a question.
int gUntouchedPanel = 0;

bool unchangedSince(int panel, int control, std::uint64_t revision) {
  std::uint64_t now = 0;
  return revision != kUnknown &&
         (panel == gUntouchedPanel || (GetCtrlRevision(panel, control, &now) >= 0 && now == revision));
}

void showReading(int panel, ReadingShown &shown, std::uint32_t count, int exponent, int unitCode, int valueControl,
                 int unitControl) {
  if (shown.valueControl == valueControl && shown.unitControl == unitControl && shown.count == count &&
      shown.exponent == exponent && shown.unitCode == unitCode &&
      unchangedSince(panel, valueControl, shown.valueRevision) &&
      unchangedSince(panel, unitControl, shown.unitRevision))
    return;
  mv::MeterValToControl(panel, count, exponent, unitCode, valueControl, unitControl);
  shown = {valueControl, unitControl, count, exponent, unitCode, 0, 0};
  if (GetCtrlRevision(panel, valueControl, &shown.valueRevision) < 0 ||
      GetCtrlRevision(panel, unitControl, &shown.unitRevision) < 0)
    shown.valueControl = 0;
}

// The set and reset boxes as last read, with each box's revision then: a box nothing changed
// since holds what it held (reading all 36 on every tick cost more than asking for their
// revisions).
struct BoxesRead {
  std::uint64_t revision[2][kMeters];
  bool ticked[2][kMeters] = {};
  BoxesRead() {
    for (auto &kind : revision)
      std::fill(std::begin(kind), std::end(kind), kUnknown);
  }
};
BoxesRead &boxesRead(int panel) {
  static mv::PanelKeys<BoxesRead> keys;
  return keys.entry(panel);
}

// The I/O lines' names and the tariff lamps as the page last wrote them, with the controls'
// revisions after: written again only when the sample gives them something else or anything
// changed them since.
struct LinesShown {
  char name[kMetersIo][kMeterNameSize] = {};
  std::uint64_t nameRevision[kMetersIo];
  bool high = false;
  std::uint64_t ledRevision[2] = {kUnknown, kUnknown};
  LinesShown() { std::fill(std::begin(nameRevision), std::end(nameRevision), kUnknown); }
};
LinesShown &linesShown(int panel) {
  static mv::PanelKeys<LinesShown> keys;
  return keys.entry(panel);
}

std::uint32_t readBoxes(int panel, int *MeterRow::*box) {
  BoxesRead &read = boxesRead(panel);
  const int kind = box == &MeterRow::set ? 0 : 1;
  std::uint32_t mask = 0;
  for (int m = 0; m < kMeters; ++m) {
    const int control = *(kRows[m].*box);
    if (!unchangedSince(panel, control, read.revision[kind][m])) {
      int ticked = 0;
      GetCtrlVal(panel, control, &ticked);
      read.ticked[kind][m] = ticked != 0;
      if (GetCtrlRevision(panel, control, &read.revision[kind][m]) < 0)
        read.revision[kind][m] = kUnknown;
    }
    if (read.ticked[kind][m])
      mask |= 1u << m;
  }
  return mask;
}
// The boxes hold what they were given from then on, which the next reading takes.
void writeBoxes(int panel, int *MeterRow::*box, std::uint32_t mask) {
  BoxesRead &read = boxesRead(panel);
  const int kind = box == &MeterRow::set ? 0 : 1;
  for (int m = 0; m < kMeters; ++m) {
    const int control = *(kRows[m].*box);
    const bool ticked = (mask >> m) & 1u;
    SetCtrlVal(panel, control, ticked ? 1 : 0);
    read.ticked[kind][m] = ticked;
    if (GetCtrlRevision(panel, control, &read.revision[kind][m]) < 0)
      read.revision[kind][m] = kUnknown;
  }
}

// The two register blocks (registers 1459-1483 and 1399-1458) into the sample.
int readBlocks(DeviceConfig *r, KivMetersSample *s) {
  const int addr = utilsGetDevAddr(*r);
  int rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, kDeviceAddr, kDeviceRegisters,
                          reinterpret_cast<char *>(s->device));
  if (rc < 0)
    return rc;
  rc = fw::cviGetData(devGeraeteID, addr, QXM_COM_HOLDING, kIoAddr, kIoRegisters, reinterpret_cast<char *>(s->io));
  return rc < 0 ? rc : 0;
}

// The shown line names of the record's channels (an empty history).
void recordNames(DeviceConfig *r, int panel) {
  for (int i = 0; i < kMetersIo; ++i) {
    char name[kMeterNameSize] = {};
    std::memcpy(name, r->p.io[i / 3].descr[i % 3], kMeterNameSize - 1);
    SetCtrlVal(panel, *kRows[kMetersDevice + i].label, name);
  }
}

// Lays the lines out for the sample and moves the slide on it (the first steps of taking the
// panel's values).
void layAndSlide(DeviceConfig *r, int index) {
  const int panel = panelOf(r);
  vmetersVisibleControls(r, index);
  if (const int count = countOf(r); count > 0) {
    SetCtrlAttribute(panel, VMETERS_SLIDE, ATTR_MAX_VALUE, count - 1);
    SetCtrlVal(panel, VMETERS_SLIDE, resolveIndex(index, count));
  }
}

// The panel's values converted with the exponents of base; meters whose value a count cannot
// hold keep base's counts and are named in the result.
std::uint32_t panelCounts(int panel, const KivMetersSample &base, KivMetersSample *out) {
  *out = base;
  std::uint32_t failed = 0;
  for (int n = 0; n < kReadings; ++n) {
    const int exponent = vmetersExponent(base, n) & 0xFFFF;
    const double value = mv::meterReadingFromControl(panel, *valueControl(n), *unitControl(n));
    // A count has 32 bits: a value that needs more is refused rather than cut to the largest.
    if (exponent <= 308 && value / cmetersPowerOfTen(exponent) >= 4294967296.0) {
      failed |= 1u << meterOf(n);
      continue;
    }
    std::uint32_t count = 0;
    cmetersDoubleToValue(value, &count, exponent);
    vmetersSetCount(*out, n, count);
  }
  return failed;
}

void show(DeviceConfig *record, int index, bool boxesHold);

int appendSample(DeviceConfig *r, const KivMetersSample &read) {
  // The header is the append's (stamp, system word, tariff mask); the rest is the reading's.
  char *slot = nullptr;
  const int rc = visuAppendReading(&r, kPage, reinterpret_cast<const char *>(&read) + kImageOffset, kImageOffset,
                                   sizeof read - kImageOffset, &slot);
  if (rc < 0 || !r)
    return rc;
  const int panel = panelOf(r);
  if (panel > 0) {
    auto *newest = reinterpret_cast<KivMetersSample *>(slot);
    // Nothing but the reading lamp reached the panel since the last show: the boxes hold
    // what they held then.
    gUntouchedPanel = untouchedSinceShow(panel) ? panel : 0;
    newest->setMask = vmetersGetSet(r);
    newest->resetMask = vmetersGetReset(r);
    gUntouchedPanel = 0;
  }
  // The newest sample's marks were read from the boxes just now: they hold them, unless the
  // host's report changed the panel.
  const bool boxesHold = visuPanelKeptThrough(panel, [&] { visuReport(r, kActionShow, 0); });
  show(r, -1, boxesHold);
  visuReport(r, kActionSampleEnd, 0);
  return 0;
}

int commit(DeviceConfig *r, int, int control) {
  int (*op)(DeviceConfig *) = nullptr;
  if (control == VMETERS_ID_METERSET)
    op = vmetersValuesToDevice;
  else if (control == VMETERS_ID_METERRESET)
    op = vmetersResetValues;
  else if (control == VMETERS_ID_TOGGLETARIFF)
    op = vmetersChangeTariff;
  return op ? visuRunCommand(r, op) : 0;
}

const KivPageFunctions kFunctions = [] {
  KivPageFunctions f;
  f.ctl = {VMETERS_ID_START, VMETERS_ID_STOP, VMETERS_ID_CLOSE, VMETERS_ID_SLIDE, VMETERS_ID_LED, VMETERS_ID_TIMER};
  f.build = BuildVMETERS;
  f.displayPanel = vmetersDisplayPanel;
  f.hidePanel = vmetersHidePanel;
  f.visuToPanel = vmetersVisuToPanel;
  f.startValues = vmetersStartValues;
  f.getValues = vmetersGetValues;
  f.updateTitle = vmetersUpdateTitle;
  f.updateLanguage = vmetersUpdateLanguage;
  // The lines do not depend on the network form.
  f.visibleControls = [](DeviceConfig *r, int) { vmetersVisibleControls(r, -1); };
  f.stop = vmetersStop;
  f.commit = commit;
  f.deferredRestart = true;
  return f;
}();

} // namespace

const KivPageFunctions &vmetersFunctions() { return kFunctions; }

// ---- counts ----

std::uint32_t vmetersCount(const KivMetersSample &s, int n) {
  const std::uint16_t *w = n < 12 ? &s.device[2 * n] : &s.io[2 * (n - 12)];
  return std::uint32_t{w[0]} | std::uint32_t{w[1]} << 16;
}

void vmetersSetCount(KivMetersSample &s, int n, std::uint32_t count) {
  std::uint16_t *w = n < 12 ? &s.device[2 * n] : &s.io[2 * (n - 12)];
  w[0] = static_cast<std::uint16_t>(count);
  w[1] = static_cast<std::uint16_t>(count >> 16);
}

int vmetersExponent(const KivMetersSample &s, int n) { return n < 12 ? s.device[24] : s.io[48 + (n - 12) % 12]; }

// ---- the page ----

void vmetersAllocMemory(DeviceConfig *record) {
  if (drivercore::History *h = history(record))
    h->start();
  record->metersPage.reading = 1;
}

int vmetersStartValues(DeviceConfig *record) {
  record->visu.asyncFlags[kPage] = 0;
  const RecordHandle h = kivHandleOf(record);
  const int rc = cdevinfoReadIfConfigChanged(record);
  if (!(record = kivResolve(h)))
    return 0;
  // -30: the fitting changed and the parameter set was read again; the history stays.
  if (rc < 0)
    return rc;
  vmetersAllocMemory(record);
  return vmetersGetValues(record);
}

void vmetersStop(DeviceConfig *record) {
  if (record)
    record->metersPage.reading = 0;
}

int vmetersGetTariff(const DeviceConfig *record) { return record ? record->metersPage.tariff : 0; }

int vmetersGetMeterValues(DeviceConfig *record, KivMetersSample *sample) {
  const RecordHandle h = kivHandleOf(record);
  int rc = readBlocks(record, sample);
  if (rc < 0)
    return rc;
  if (!(record = kivResolve(h)))
    return QXM_ERR_BAD_PARAMETER;
  std::uint8_t coil[2] = {};
  rc = fw::cviGetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kTariffCoil, 1,
                      reinterpret_cast<char *>(coil));
  if (rc < 0)
    return rc;
  if (!(record = kivResolve(h)))
    return QXM_ERR_BAD_PARAMETER;
  record->metersPage.tariff = static_cast<std::int8_t>(coil[0]);
  visuReport(record, kActionComplete, 0);
  vmetersGetConfigData(record, sample);
  visuReport(record, kActionSampleEnd, 0);
  return 0;
}

namespace {
// The I/O meters' units (or "not counting") follow the record's parameters alone (the fitting,
// the channels' units and functions, the mean and clock sources they may serve): worked out
// again only when the parameters differ, byte for byte, from those they were last worked out
// from, as a digital input's function alone cost more than the rest of a sample's completion.
struct MeterUnits {
  HeldParams params;
  std::uint16_t unit[kMetersIo] = {};
};
const MeterUnits &meterUnits(DeviceConfig *record) {
  thread_local MeterUnits units;
  if (!units.params.changed(record->p))
    return units;
  for (int k = 0; k < kMetersIo; ++k) {
    const int slot = k / 3, channel = k % 3;
    std::uint16_t unit = static_cast<std::uint16_t>(cMetersGetUnit(record, k) & 0x7FF);
    if (cdevinfoGetModuleType(record, slot) == KIV_MOD_DIN && cdinGetFunction(record, slot, channel) != 2)
      unit = kMeterUnitNotCounting;
    units.unit[k] = unit;
  }
  return units;
}
} // namespace

void vmetersGetConfigData(DeviceConfig *record, KivMetersSample *sample) {
  visuDeviceInfo(*record, reinterpret_cast<char *>(sample), kPage, core::timeGetTimeStamp());
  sample->tariff = static_cast<std::int16_t>(vmetersGetTariff(record));
  const MeterUnits &units = meterUnits(record);
  for (int k = 0; k < kMetersIo; ++k) {
    const int slot = k / 3, channel = k % 3;
    sample->unit[k] = units.unit[k];
    std::memcpy(sample->name[k], record->p.io[slot].descr[channel], kMeterNameSize);
    sample->name[k][kMeterNameSize - 1] = '\0';
  }
}

int vmetersGetValues(DeviceConfig *record) {
  if (fw::cviHasAsyncImport())
    return vmetersGetValuesAsync(record);
  KivMetersSample s{};
  const RecordHandle h = kivHandleOf(record);
  const int rc = vmetersGetMeterValues(record, &s);
  if (const std::optional<int> end = visuReadEnd(rc, h, record))
    return *end;
  return appendSample(record, s);
}

namespace {
// The asynchronous reading into the record's receive buffer, laid out as the sample after its
// header: the device meters, the tariff coil (in the tariff word's place), the I/O meters.
constexpr int kAsyncCoilOffset = offsetof(KivMetersSample, tariff) - kImageOffset,
              kAsyncIoOffset = offsetof(KivMetersSample, io) - kImageOffset,
              kAsyncBytes = kAsyncIoOffset + 2 * kIoRegisters;
std::array<visuframe::AsyncBlock, 3> asyncBlocks(DeviceConfig *record) {
  char *image = record->metersPage.asyncImage;
  return {{{kDeviceAddr, kDeviceRegisters, image, 2 * kDeviceRegisters},
           {kTariffCoil, 1, image + kAsyncCoilOffset, 1, QXM_COM_COILS},
           {kIoAddr, kIoRegisters, image + kAsyncIoOffset, 2 * kIoRegisters}}};
}

int storeAsync(DeviceConfig *record, char *image) {
  KivMetersSample s{};
  std::memcpy(reinterpret_cast<char *>(&s) + kImageOffset, image, kAsyncBytes);
  record->metersPage.tariff = static_cast<std::int8_t>(image[kAsyncCoilOffset]);
  vmetersGetConfigData(record, &s);
  return appendSample(record, s);
}
} // namespace

int vmetersGetValuesAsync(DeviceConfig *record) {
  return visuAsyncRequest(record, kPage, asyncBlocks(record), VMETERS_LED);
}

int vmetersAsyncDataCallback(DeviceConfig *record, int addr, int count, const char *buffer, int error) {
  return visuAsyncAnswer(record, kPage, asyncBlocks(record), record->metersPage.asyncImage, VMETERS_LED, storeAsync,
                         addr, count, buffer, error);
}

// ---- the display ----

void vmetersVisibleControls(DeviceConfig *record, int index) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  const int count = countOf(record);
  // The LT columns follow the newest sample; the digital-input marks the sample on show.
  const KivMetersSample newest = sampleAt(record, count - 1);
  const KivMetersSample shown = sampleAt(record, resolveIndex(index, count));
  const unsigned tariffMask = count > 0 ? newest.tariffMask : record->p.meters.tariffMask & 0x0FFF;
  unsigned visibleMask = 0;
  for (int i = 0; i < kMetersIo; ++i) {
    const int channel = i % 3;
    bool visible = true;
    switch (cdevinfoGetModuleType(record, i / 3)) {
    case KIV_MOD_ANOUT:
    case KIV_MOD_DOUT:
    case KIV_MOD_HVIN: visible = false; break;
    case KIV_MOD_ANIN: visible = channel < 2; break;
    case KIV_MOD_DIN: visible = !(count > 0 && shown.unit[i] == kMeterUnitNotCounting); break;
    default: break;
    }
    if (visible)
      visibleMask |= 1u << i;
  }
  // The I/O meter lines follow these two masks alone: shown or hidden only when they changed
  // for the panel (nothing else shows or hides the lines).
  struct Lines {
    unsigned visible, tariff;
    bool operator==(const Lines &) const = default;
  };
  static mv::AppliedKeys<Lines> shownLines;
  constexpr unsigned kIoBits = (1u << kMetersIo) - 1;
  if (shownLines.take(panel, Lines{visibleMask, tariffMask & kIoBits})) {
    // Lines laid out anew: their controls' revisions are no longer those kept, and the rest of
    // a show asks them.
    if (gUntouchedPanel == panel)
      gUntouchedPanel = 0;
    for (int i = 0; i < kMetersIo; ++i) {
      const MeterRow &row = kRows[kMetersDevice + i];
      mv::VisibleLine(panel, *row.label, *row.ht, *row.unitHt, *row.lt, *row.unitLt, *row.set, *row.reset,
                      (tariffMask >> i) & 1u, (visibleMask >> i) & 1u);
    }
  }
  // The tariff toggle's dimming follows the bus type alone: set when it changed for the panel
  // or something changed the toggle since.
  struct Toggle {
    int dimmed = -1;
    std::uint64_t revision = kUnknown;
  };
  static mv::PanelKeys<Toggle> toggles;
  Toggle *toggle = &toggles.entry(panel);
  const int dimmed = cdevinfoHasProfinet(record) == 1 ? 1 : 0;
  if (toggle->dimmed != dimmed || !unchangedSince(panel, VMETERS_TOGGLETARIFF, toggle->revision)) {
    SetCtrlAttribute(panel, VMETERS_TOGGLETARIFF, ATTR_DIMMED, dimmed);
    toggle->dimmed = dimmed;
    if (GetCtrlRevision(panel, VMETERS_TOGGLETARIFF, &toggle->revision) < 0)
      toggle->revision = kUnknown;
  }
}

void vmetersVisuToPanel(DeviceConfig *record, int index) { show(record, index, false); }

namespace {
// Shows the sample at index; boxesHold: the set and reset boxes hold its marks already (they
// were read into the newest sample a moment ago), so their 36 values are not set again.
void show(DeviceConfig *record, int index, bool boxesHold) {
  const int panel = panelOf(record);
  if (!record || panel <= 0)
    return;
  const bool kept = visuPanelKeptThrough(panel, [&] { vmetersUpdateTitle(record); });
  if (!kept)
    boxesHold = false;
  const int count = countOf(record);
  const int shownIndex = resolveIndex(index, count);
  // Asked after the title (which may reach the host) and before the show's own writes, which
  // move the content revision themselves.
  gUntouchedPanel = kept && count > 0 && untouchedSinceShow(panel) ? panel : 0;
  vmetersVisibleControls(record, shownIndex);
  mv::ShowSeen &seen = contentSeen(panel);
  if (count <= 0) {
    // The names written here are not those kept: the next show asks every revision.
    recordNames(record, panel);
    seen.forget();
    return;
  }
  SetCtrlAttribute(panel, VMETERS_SLIDE, ATTR_MAX_VALUE, count - 1);
  SetCtrlVal(panel, VMETERS_SLIDE, shownIndex);
  const KivMetersSample s = sampleAt(record, shownIndex);
  const RecordHandle h = kivHandleOf(record);
  if (!visuNotSameSystem(record, kPage, s.system)) {
    // Laid out for another form: every revision is asked.
    gUntouchedPanel = 0;
    if (!(record = kivResolve(h)))
      return;
    vmetersVisibleControls(record, shownIndex);
    boxesHold = false; // the lines were laid out again meanwhile
  }
  mv::StampToControls(device_clock::cclockTimeStampToControl, panel, VMETERS_DATE, VMETERS_TIME, s.stamp, 1);
  if (!boxesHold || shownIndex != count - 1) {
    vmetersSetSet(record, s.setMask);
    vmetersSetReset(record, s.resetMask);
  }
  // While the page runs, a meter ticked for setting keeps what the user typed.
  const std::uint32_t hold = record->metersPage.reading ? s.setMask : 0;
  ReadingsShown &readings = readingsShown(panel);
  for (int n = 0; n < kReadings; ++n) {
    const ReadingControls &c = kReadingControls[static_cast<std::size_t>(n)];
    if (!((hold >> c.meter) & 1u))
      showReading(panel, readings[static_cast<std::size_t>(n)], vmetersCount(s, n), vmetersExponent(s, n), unitOf(s, n),
                  *c.value, *c.unit);
  }
  LinesShown &lines = linesShown(panel);
  for (int i = 0; i < kMetersIo; ++i) {
    char name[kMeterNameSize] = {};
    std::memcpy(name, s.name[i], kMeterNameSize - 1);
    const int label = *kRows[kMetersDevice + i].label;
    if (std::memcmp(lines.name[i], name, kMeterNameSize) == 0 && unchangedSince(panel, label, lines.nameRevision[i]))
      continue;
    SetCtrlVal(panel, label, name);
    std::memcpy(lines.name[i], name, kMeterNameSize);
    if (GetCtrlRevision(panel, label, &lines.nameRevision[i]) < 0)
      lines.nameRevision[i] = kUnknown;
  }
  const bool high = s.tariff == 0;
  if (lines.high != high || !unchangedSince(panel, VMETERS_LEDHT, lines.ledRevision[0]) ||
      !unchangedSince(panel, VMETERS_LEDLT, lines.ledRevision[1])) {
    SetCtrlVal(panel, VMETERS_LEDHT, high ? 1 : 0);
    SetCtrlVal(panel, VMETERS_LEDLT, high ? 0 : 1);
    lines.high = high;
    if (GetCtrlRevision(panel, VMETERS_LEDHT, &lines.ledRevision[0]) < 0 ||
        GetCtrlRevision(panel, VMETERS_LEDLT, &lines.ledRevision[1]) < 0)
      lines.ledRevision[0] = kUnknown;
  }
  // Noted after the last write of the show; the page's helpers called from elsewhere (a set,
  // a reset, a start) ask every revision.
  gUntouchedPanel = 0;
  seen.ended(panel);
}
} // namespace

std::uint32_t vmetersGetSet(DeviceConfig *record) { return readBoxes(panelOf(record), &MeterRow::set); }
void vmetersSetSet(DeviceConfig *record, std::uint32_t mask) { writeBoxes(panelOf(record), &MeterRow::set, mask); }
std::uint32_t vmetersGetReset(DeviceConfig *record) { return readBoxes(panelOf(record), &MeterRow::reset); }
void vmetersSetReset(DeviceConfig *record, std::uint32_t mask) { writeBoxes(panelOf(record), &MeterRow::reset, mask); }

// ---- set, reset, tariff ----

void vmetersCheckControl(DeviceConfig *record, int control) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  for (int n = 0; n < kReadings; ++n)
    if (*valueControl(n) == control) {
      SetCtrlVal(panel, *kRows[meterOf(n)].set, 1);
      return;
    }
}

int vmetersGetValuesFromPanel(DeviceConfig *record, int index, KivMetersSample *out, std::uint32_t *failed) {
  const int panel = panelOf(record);
  if (panel <= 0 || !out)
    return QXM_ERR_BAD_PARAMETER;
  layAndSlide(record, index);
  const int count = countOf(record);
  const std::uint32_t bad = panelCounts(panel, sampleAt(record, resolveIndex(index, count)), out);
  if (failed)
    *failed = bad;
  return bad ? QXM_ERR_BAD_PARAMETER : 0;
}

namespace {
// What a command writes into one block: how many registers or coils, from where.
struct BlockWrite {
  int count;
  const void *data;
};
// The device block and then the I/O block written (holding registers or coils), the first
// failure ending it; the command's boxes cleared afterwards while the record and its panel stand.
int writeBlocks(DeviceConfig *record, RecordHandle h, int panel, int com, BlockWrite device, BlockWrite io,
                void (*clearBoxes)(DeviceConfig *, std::uint32_t)) {
  const int addr = utilsGetDevAddr(*record);
  for (const auto &[at, block] : {std::pair{kDeviceAddr, device}, std::pair{kIoAddr, io}})
    if (const int rc = fw::cviSetData(devGeraeteID, addr, com, at, block.count,
                                      static_cast<char *>(const_cast<void *>(block.data)));
        rc < 0)
      return rc;
  if ((record = kivResolve(h)) && panelOf(record) == panel)
    clearBoxes(record, 0);
  return 0;
}

// The set and the reset begin alike: the gate passed (the record looked up again after it),
// the page's panel laid out and slid to the newest sample. The panel, or 0 with the command's
// result (the gate's answer, or 0 without a panel).
int commandPanel(DeviceConfig *&record, int *result) {
  if (const int rc = visuResetGate(record, kRightMeters); rc != 0 || !record) {
    *result = rc;
    return 0;
  }
  const int panel = panelOf(record);
  if (panel <= 0)
    return 0;
  layAndSlide(record, -1);
  return panel;
}
} // namespace

int vmetersValuesToDevice(DeviceConfig *record) {
  int result = 0;
  const int panel = commandPanel(record, &result);
  if (panel <= 0)
    return result;
  // The base is read fresh: the meters not ticked go back as the device holds them now, not as
  // the last tick saw them, and the exponents are the device's.
  KivMetersSample base{};
  const RecordHandle h = kivHandleOf(record);
  if (const int rc = readBlocks(record, &base); rc < 0)
    return rc;
  if (!(record = kivResolve(h)) || panelOf(record) != panel)
    return 0;
  KivMetersSample typed{};
  const std::uint32_t failed = panelCounts(panel, base, &typed);
  const std::uint32_t set = vmetersGetSet(record);
  // A typed value no count can hold ends the set before anything is written.
  if (failed & set)
    return QXM_ERR_BAD_PARAMETER;
  KivMetersSample write = base;
  for (int n = 0; n < kReadings; ++n)
    if ((set >> meterOf(n)) & 1u)
      vmetersSetCount(write, n, vmetersCount(typed, n));
  return writeBlocks(record, h, panel, QXM_COM_HOLDING, {kDeviceCountRegisters, write.device}, {kIoRegisters, write.io},
                     vmetersSetSet);
}

int vmetersResetValues(DeviceConfig *record) {
  int result = 0;
  const int panel = commandPanel(record, &result);
  if (panel <= 0)
    return result;
  // The boxes are read only now, after the gate; each box clears both tariffs of its meter.
  const std::uint32_t mask = vmetersGetReset(record);
  const std::uint32_t device = (mask & 0x3F) | (mask & 0x3F) << 6;
  const std::uint32_t io = (mask >> 6 & 0xFFF) | (mask >> 6 & 0xFFF) << 12;
  const std::uint8_t deviceCoils[4] = {static_cast<std::uint8_t>(device), static_cast<std::uint8_t>(device >> 8), 0, 0};
  const std::uint8_t ioCoils[4] = {static_cast<std::uint8_t>(io), static_cast<std::uint8_t>(io >> 8),
                                   static_cast<std::uint8_t>(io >> 16), 0};
  return writeBlocks(record, kivHandleOf(record), panel, QXM_COM_COILS, {kDeviceResetCoils, deviceCoils},
                     {kIoResetCoils, ioCoils}, vmetersSetReset);
}

int vmetersChangeTariff(DeviceConfig *record) {
  if (const int rc = visuResetGate(record, kRightMeters); rc != 0 || !record)
    return rc;
  // Coil on (255) is the low tariff. The page's word changes only with a write that succeeded,
  // so a failed switch is tried with the same state again.
  std::int16_t next = record->metersPage.tariff == 0 ? 255 : 0;
  const RecordHandle h = kivHandleOf(record);
  const int rc = fw::cviSetData(devGeraeteID, utilsGetDevAddr(*record), QXM_COM_COILS, kTariffCoil, 1,
                                reinterpret_cast<char *>(&next));
  if (rc >= 0 && (record = kivResolve(h)))
    record->metersPage.tariff = next;
  return rc;
}

// ---- panel, title, language, buffers ----

void vmetersDisplayPanel(DeviceConfig *record) {
  const int panel = visuOpenPage(
      record, kPage, [](DeviceConfig *r) { vmetersVisibleControls(r, -1); }, vmetersUpdateLanguage);
  if (panel <= 0 || !record || panelOf(record) != panel)
    return;
  fw::cviAdjustPanelToParent(panel, -1);
  // The next sample shown enables the toggle again (unless the device has Profinet).
  SetCtrlAttribute(panel, VMETERS_TOGGLETARIFF, ATTR_DIMMED, 1);
}

void vmetersHidePanel(DeviceConfig *record) { visuHidePageWindow(record, kPage); }

int vmetersHelp(int event, int eventData1, int eventData2, int) {
  return fw::HelpEvent(event, eventData1, eventData2, kHelpId);
}

int vmetersUpdateTitle(DeviceConfig *record) { return visuSetPageTitle(record, kPage, LW(362), 0, "%s"); }

void vmetersUpdateLanguage(DeviceConfig *record) {
  const int panel = panelOf(record);
  if (panel <= 0)
    return;
  vmetersUpdateTitle(record);
  fw::languageUpdatePanel(panel, gLanguage, static_cast<int>(std::size(gLanguage)));
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(LW(362), word, -1, 0))
    return;
  for (int m = 0; m < kMetersDevice; ++m)
    mv::GetMeterWord(panel, *kRows[m].label, LW(kDeviceWords[m][0]), LW(kDeviceWords[m][1]));
  vmetersVisuToPanel(record, -1);
}

void vmetersSetParsToBuffer(DeviceConfig *record, char *buffer) {
  if (buffer)
    visuSetParsToBuffer(record, buffer, kPage);
}

void vmetersClearBuffer(char *buffer) {
  if (buffer)
    std::memset(buffer, 0, 120);
}

int cmVMETERS(int panel, int control, int event, void *callbackData, int eventData1, int eventData2) {
  // Entering a value ticks its meter for setting.
  if (event == EVENT_GOT_FOCUS) {
    void *data = callbackData;
    if (!data)
      GetPanelAttribute(panel, ATTR_CALLBACK_DATA, &data);
    auto *r = static_cast<DeviceConfig *>(data);
    if (r && kivTable().indexOf(r) >= 0)
      vmetersCheckControl(r, control);
    return 0;
  }
  return visuControlCallback(kPage, panel, control, event, callbackData, eventData1, eventData2);
}

} // namespace qxm::kiv
