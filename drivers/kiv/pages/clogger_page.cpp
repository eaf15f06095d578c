// The logger page CLOGGER: the record's logger settings shown and taken back, the rows the
// device's options lack dimmed, the recording capacity of each partition, the min/max source
// rings filled from the quantities the device measures.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/notebook.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "shown_from.h"

#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logger/logger.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <string>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

int page(const DeviceConfig &r) { return r.notebook.clogger; }

int isTicked(int panel, int control) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  return v ? 1 : 0;
}

// The ring at the item of the value; a value no item holds (a second entry) shows "---".
void selectOrNone(int panel, int ring, int value) {
  int index = -1;
  if (GetIndexFromValue(panel, ring, &index, value) < 0 || index < 0)
    index = 0;
  SetCtrlIndex(panel, ring, index);
}

// The read-out period in seconds of the modes that have one.
int periodOf(int mode) {
  static constexpr int kPeriods[] = {86400, 604800, 2628000, 7884000, 15768000, 31536000};
  return mode >= 3 && mode <= 8 ? kPeriods[mode - 3] : -1;
}

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
TakenPages &takenPages() { return PageNotes<Notes>::taken(); }

} // namespace

void cloggerForgetShown(int panel) { shownPages().forget(panel); }

void cloggerTimeToControls(int panel, int valueControl, int unitControl, double seconds) {
  const int unit = logger::cloggerTimeUnitOf(seconds);
  logger::cloggetSetTimeAndUnitToControl(panel, valueControl, unitControl,
                                         seconds / logger::cloggerTimeUnitFactor(unit), unit);
}

int GetMeanChecked(int panel, int control, int position, std::uint8_t *list, int number) {
  if (isTicked(panel, control)) {
    list[position] = static_cast<std::uint8_t>(number);
    return position + 1;
  }
  list[position] = 0;
  return position;
}

void SetMeanChecked(int panel, int control, std::uint8_t number, const std::uint8_t *list) {
  int on = 0;
  for (int i = 0; i < kLoggerListEntries; ++i)
    on |= list[i] == number;
  SetCtrlVal(panel, control, on);
}

int cloggerCreateMinMaxControl(DeviceConfig *record, int control) {
  const int panel = page(*record);
  ClearListCtrl(panel, control);
  SetCtrlAttribute(panel, control, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  InsertListItem(panel, control, -1, "---", 0);
  const KivMeasTypeView view = meastypeView(*record);
  for (int n = 1; n <= 44; ++n) {
    const int offset = 2 * (n - 1);
    if (cmeasValid(view, 1, offset))
      InsertListItem(panel, control, -1, (" " + cmeasGetTypeName(view, 1, offset, 0) + " ").c_str(), n);
  }
  return 0;
}

// The rings' quantities follow only from the device's catalogue view and the language: a ring
// that still holds its fill for them is left as it is.
void cloggerCreateAllMinMaxControls(DeviceConfig *record) {
  const int panel = page(*record);
  const KivMeasTypeView view = meastypeView(*record);
  for (int *ring : kCloggerMinMaxRings)
    if (!kivRingKeepsFill(panel, *ring, view)) {
      cloggerCreateMinMaxControl(record, *ring);
      kivRingNoteFill(panel, *ring, view);
    }
}

void cloggerVisibleControls(DeviceConfig *record) {
  const int panel = page(*record);
  const int noLogger = cdevinfoHasLogger(record) ? 0 : 1, noLists = cdevinfoHasLists(record) ? 0 : 1;
  menuSetLoggerDimmed(noLogger);
  for (int p = 0; p < kLoggerPartitions; ++p) {
    const KivLoggerRow &row = kCloggerRows[p];
    const int dimmed = p <= kLogMeters ? noLogger : noLists;
    SetCtrlAttribute(panel, *row.memory, ATTR_DIMMED, dimmed);
    SetCtrlAttribute(panel, *row.duration, ATTR_DIMMED, dimmed);
    if (p <= kLogMeters)
      SetCtrlAttribute(panel, *row.endless, ATTR_DIMMED, dimmed);
  }
  for (int *box : kCloggerMeanBoxes)
    SetCtrlAttribute(panel, *box, ATTR_DIMMED, noLogger);
}

void cloggerSetConfigToPanel(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  if (configShowLater(record, LaterShow::logger))
    return;
  if (shownPages().same(panel, *record)) {
    // The logger menu item follows the device shown last, whichever that was.
    menuSetLoggerDimmed(cdevinfoHasLogger(record) ? 0 : 1);
    return;
  }
  KivLoggerSettings &s = record->p.logger;
  const KivLoggerBlock &b = s.block;
  cloggerVisibleControls(record);
  cloggerCreateAllMinMaxControls(record);
  for (int p = 0; p < kLoggerPartitions; ++p)
    SetCtrlVal(panel, *kCloggerRows[p].lamp, (s.loggerStateCoils >> (3 * p)) & 1);
  if (const int period = periodOf(b.meterReadMode); period > 0)
    s.meterReadPeriod = period;
  for (int p = 0; p < kLoggerPartitions; ++p) {
    const KivLoggerRow &row = kCloggerRows[p];
    const double blocks = static_cast<double>(cloggerDataBlocks(record, p)) * b.partitionPages[p];
    if (p <= kLogMinMax)
      cloggerTimeToControls(panel, *row.duration, *row.unit, blocks * cloggerInterval(record, p));
    else
      SetCtrlVal(panel, *row.duration, blocks);
    SetCtrlVal(panel, *row.memory, static_cast<float>(cloggerGetPagePercent(record, p)));
  }
  SetCtrlVal(panel, CLOGGER_MEMT, static_cast<float>(cloggerGetTotalMemory(record) * 100.0 / kLoggerPages));
  SetCtrlVal(panel, CLOGGER_INT1, static_cast<int>(record->p.mean.group[0].interval));
  SetCtrlVal(panel, CLOGGER_INT2, static_cast<int>(record->p.mean.group[1].interval));
  SetCtrlVal(panel, CLOGGER_INT3, static_cast<int>(b.minMaxInterval));
  SetCtrlVal(panel, CLOGGER_INT4, s.meterReadPeriod);
  for (int p = 0; p < kLoggerPartitions; ++p)
    SetCtrlVal(panel, *kCloggerRows[p].endless, (b.endlessMask >> p) & 1);
  // The mean boxes carry their entry's quantity; an empty entry's box is off and dimmed.
  const KivMeasTypeView view = meastypeView(*record);
  for (int i = 0; i < 2 * kLoggerListEntries; ++i) {
    const KivMeanGroup &g = record->p.mean.group[i / kLoggerListEntries];
    const int n = i % kLoggerListEntries, box = *kCloggerMeanBoxes[i];
    const bool empty = g.type[n] == 0 && g.offset[n] == 0;
    if (empty)
      SetCtrlVal(panel, box, 0);
    SetCtrlAttribute(panel, box, ATTR_DIMMED, empty ? 1 : 0);
    kivLabelSet(panel, box, cmeasGetTypeStr(view, g.type[n], g.offset[n]));
  }
  for (int i = 0; i < 2 * kLoggerListEntries; ++i)
    SetMeanChecked(panel, *kCloggerMeanBoxes[i], static_cast<std::uint8_t>(i % kLoggerListEntries + 1),
                   i < kLoggerListEntries ? b.meanListT1 : b.meanListT2);
  for (int i = 0; i < 6; ++i)
    selectOrNone(panel, *kCloggerMinMaxRings[i], b.minMaxList[i]);
  // Ring j + 1 opens once j sources are chosen (each takes two entries).
  for (int j = 1; j < 6; ++j)
    SetCtrlAttribute(panel, *kCloggerMinMaxRings[j], ATTR_DIMMED, b.minMaxList[2 * (j - 1)] == 0 ? 1 : 0);
  kivRingSelect(panel, CLOGGER_INTERVALT3, static_cast<int>(b.minMaxInterval));
  shownPages().note(panel, *record);
}

namespace {
void readPage(DeviceConfig *record, int panel, int control);
} // namespace

int cloggerGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = page(*record);
  if (panel <= 0)
    return 0;
  takenPages().take(panel, *record, control <= 0, [&] { readPage(record, panel, control); });
  cloggerCheckLimits(record);
  return 0;
}

namespace {
void readPage(DeviceConfig *record, int panel, int control) {
  KivLoggerBlock &b = record->p.logger.block;
  for (int p = 0; p < kLoggerPartitions; ++p) {
    float percent = 0.0f;
    GetCtrlVal(panel, *kCloggerRows[p].memory, &percent);
    cloggerSetPagePercent(record, p, percent);
  }
  for (int p = 0; p < kLoggerPartitions; ++p)
    if (control > 0 && control == *kCloggerRows[p].memory)
      cloggerLimitSelectedPage(record, p);
  cloggerCalcPage(record, control);
  for (int p = 0; p < kLoggerPartitions; ++p) {
    const unsigned bit = 1u << p;
    b.endlessMask = static_cast<std::uint16_t>(isTicked(panel, *kCloggerRows[p].endless) ? b.endlessMask | bit
                                                                                         : b.endlessMask & ~bit);
  }
  for (int g = 0; g < 2; ++g) {
    std::uint8_t *list = g == 0 ? b.meanListT1 : b.meanListT2;
    int position = 0;
    for (int n = 1; n <= kLoggerListEntries; ++n)
      position = GetMeanChecked(panel, *kCloggerMeanBoxes[kLoggerListEntries * g + n - 1], position, list, n);
    for (int i = position; i < kLoggerListEntries; ++i)
      list[i] = 0;
  }
  for (int i = 0; i < 6; ++i)
    GetCtrlVal(panel, *kCloggerMinMaxRings[i], &b.minMaxList[i]);
  int interval = static_cast<int>(b.minMaxInterval);
  GetCtrlVal(panel, CLOGGER_INTERVALT3, &interval);
  b.minMaxInterval = static_cast<std::uint32_t>(interval);
}
} // namespace

} // namespace qxm::kiv
