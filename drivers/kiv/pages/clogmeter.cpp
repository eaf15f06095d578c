// The meter-logger page CLOGMETER: which meters the meter partition records (the I/O meters'
// rows by the module fitting), when the meters are read out, the meters' names, help and
// words.
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/clogger.h"
#include "qxm/kiv/pages/cmeters.h"
#include "qxm/kiv/pages/io_pages.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"
#include "shown_from.h"

#include <qxm/core/lang.h>
#include <qxm/core/words.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/constants.h>
#include <qxm/ui/ui.h>

#include <cstdio>
#include <iterator>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;

// Dereferences the record without a test, so the functions that call it need a valid one.
int page(const DeviceConfig &r) { return r.notebook.clogmeter; }

// Meters 1-12 are the device's own, always shown; 13-24 and 25-36 the I/O rows' two tariffs.
constexpr int kStandardMeters = 12, kIoMeterRows = 12;

// Captions older words do not read as the page shows them.
constexpr int kWordStandardMeters = LW(1915);
constexpr int kWordHighTariff = LW(1131), kWordLowTariff = LW(1132);
constexpr int kWordHours = LW(1101);

// clang-format off
LanguageEntry gWords[] = {
    {core::kLangValue, kWordStandardMeters, &CLOGMETER_STDSTR, -1, 0},
    {core::kLangValue, LW(718), &CLOGMETER_FREESTR, -1, 0},
    {core::kLangValue, kWordHighTariff, &CLOGMETER_HTSTR1, -1, 0},
    {core::kLangValue, kWordLowTariff, &CLOGMETER_NTSTR1, -1, 0},
    {core::kLangValue, kWordHighTariff, &CLOGMETER_HTSTR2, -1, 0},
    {core::kLangValue, kWordLowTariff, &CLOGMETER_NTSTR2, -1, 0},
    {core::kLangValue, LW(719), &CLOGMETER_ABLESUNGSTR, -1, 0},
    {core::kLangValue, LW(720), &CLOGMETER_WOCHENTAGSTR, -1, 0},
    {core::kLangValue, LW(721), &CLOGMETER_MONATTAGSTR, -1, 0},
    {core::kLangValue, kWordHours, &CLOGMETER_HOURSTR, -1, 0},
    {core::kLangListItemFirst + 0, LW(711), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 1, LW(712), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 2, LW(713), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 3, LW(714), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 4, LW(715), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 5, LW(716), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 6, LW(717), &CLOGMETER_DOW, -1, 0},
    {core::kLangListItemFirst + 0, LW(769), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 1, LW(770), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 2, LW(771), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 3, LW(705), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 4, LW(706), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 5, LW(707), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 6, LW(708), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 7, LW(709), &CLOGMETER_RDMODE, -1, 0},
    {core::kLangListItemFirst + 8, LW(710), &CLOGMETER_RDMODE, -1, 0},
};
// clang-format on
static_assert(std::size(gWords) == 26);

constexpr int kWordLastDay = LW(722);
constexpr int kLastDayItem = 28;

// Looks a control up in a table of id addresses; both first and last are included.
bool among(int control, int *const *controls, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (*controls[i] == control)
      return true;
  return false;
}

// Boxes 0 to 11 are the device's own meters and 12 to 35 the two I/O tariffs, which is where the
// first two topics divide. A result of 0 means that the control has no topic.
int helpTopic(int control) {
  if (control == CLOGMETER_STDSTR || control == CLOGMETER_HTSTR1 || control == CLOGMETER_NTSTR1 ||
      among(control, kClogmeterBoxes, 0, 11))
    return 1606;
  if (control == CLOGMETER_FREESTR || control == CLOGMETER_HTSTR2 || control == CLOGMETER_NTSTR2 ||
      among(control, kClogmeterIoLabels, 0, 11) || among(control, kClogmeterBoxes, 12, 35))
    return 1607;
  const int readOut[] = {CLOGMETER_ABLESUNGSTR, CLOGMETER_RDMODE, CLOGMETER_WOCHENTAGSTR, CLOGMETER_DOW,
                         CLOGMETER_MONATTAGSTR, CLOGMETER_DOM,    CLOGMETER_HOURSTR,      CLOGMETER_HOURS};
  for (int c : readOut)
    if (c == control)
      return 1608;
  return 0;
}

void show(int panel, int control, bool visible) { SetCtrlAttribute(panel, control, ATTR_VISIBLE, visible ? 1 : 0); }

// An undefined tag type that keeps this page's notes of what was shown and taken apart from those
// of other pages.
struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }
TakenPages &takenPages() { return PageNotes<Notes>::taken(); }

} // namespace

// Tells whether an I/O row can have a meter, with rows 0 to 11 counted three to a slot: row 7 is
// slot 2, channel 1, both from 0. clogmeterCheckLimits uses the same test as the display, so the
// stored list and the visible boxes follow one rule.
bool clogmeterRowShown(DeviceConfig *record, int row) {
  const int slot = row / 3, channel = row % 3;
  const int kind = cdevinfoGetModuleType(record, slot);
  if (kind == KIV_MOD_ANIN && channel == 2)
    return false; // an analog input has two channels
  if (kind == KIV_MOD_DIN)
    return cdinGetFunction(record, slot, channel) == 2; // a pulse input counts
  // Kinds not named in this function keep all three rows; the analog, digital and high-voltage
  // kinds listed here have none.
  return kind != KIV_MOD_ANOUT && kind != KIV_MOD_DOUT && kind != KIV_MOD_HVIN;
}

void clogmeterVisibleLine(DeviceConfig *record, int label, int highTariffBox, int lowTariffBox, int row) {
  const bool visible = clogmeterRowShown(record, row);
  const int panel = page(*record);
  show(panel, label, visible);
  show(panel, highTariffBox, visible);
  show(panel, lowTariffBox, visible);
}

void clogmeterVisibleControls(DeviceConfig *record) {
  // Row k has one label and two boxes, 12 + k for the high tariff and 24 + k for the low one. Row
  // 4 therefore controls the boxes of meters 17 and 29, as box i belongs to meter i + 1.
  for (int k = 0; k < 12; ++k)
    clogmeterVisibleLine(record, *kClogmeterIoLabels[k], *kClogmeterBoxes[12 + k], *kClogmeterBoxes[24 + k], k);
  const int panel = page(*record);
  // The mode comes from the record, not from the ring, so a new choice must be taken from the page
  // before it changes what is visible. Mode 4 shows weekday and hour, mode 5 day and hour, mode 3
  // and those above 5 the hour alone.
  const unsigned mode = record->p.logger.block.meterReadMode;
  show(panel, CLOGMETER_DOW, mode == 4);
  show(panel, CLOGMETER_WOCHENTAGSTR, mode == 4);
  show(panel, CLOGMETER_DOM, mode == 5);
  show(panel, CLOGMETER_MONATTAGSTR, mode == 5);
  show(panel, CLOGMETER_HOURS, mode >= 3);
  show(panel, CLOGMETER_HOURSTR, mode >= 3);
}

// Ticks the box if the meter's number stands anywhere in the list. A hidden box is cleared
// whatever the list says, so the next take drops a meter whose row the page does not show.
void SetMeterChecked(int panel, int box, int meterNumber, const std::uint8_t *meterList) {
  int visible = 0;
  GetCtrlAttribute(panel, box, ATTR_VISIBLE, &visible);
  int on = 0;
  for (int i = 0; visible && i < kLoggerMeterEntries; ++i)
    on |= meterList[i] == static_cast<std::uint8_t>(meterNumber);
  SetCtrlVal(panel, box, on);
}

// Packs the ticked meters without gaps and returns the next free position. With meters 1 and 3
// ticked, 1 goes to entry 0, meter 2 leaves a 0 in entry 1 without moving on, and 3 then
// overwrites that 0. A failed read counts as not ticked.
int GetMeterChecked(int panel, int box, int position, std::uint8_t *meterList, int meterNumber) {
  int on = 0;
  if (GetCtrlVal(panel, box, &on) >= 0 && on) {
    meterList[position] = static_cast<std::uint8_t>(meterNumber);
    return position + 1;
  }
  meterList[position] = 0;
  return position;
}

void clogmeterSetConfigToPanel(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0 || shownPages().same(panel, *record))
    return;
  // Visibility must be settled before the boxes are ticked, since SetMeterChecked asks each box
  // whether it is visible.
  clogmeterVisibleControls(record);
  for (int s = 0; s < 4; ++s)
    cmetersSetInputStr(panel, record, s, *kClogmeterIoLabels[3 * s], *kClogmeterIoLabels[3 * s + 1],
                       *kClogmeterIoLabels[3 * s + 2]);
  const KivLoggerBlock &b = record->p.logger.block;
  for (int n = 1; n <= kLoggerMeterEntries; ++n)
    SetMeterChecked(panel, *kClogmeterBoxes[n - 1], n, b.meterList);
  // A value no item lists (a file's day 30) is kept as an item of its own.
  kivRingSelect(panel, CLOGMETER_RDMODE, b.meterReadMode);
  kivRingSelect(panel, CLOGMETER_DOW, b.meterReadWeekday);
  kivRingSelect(panel, CLOGMETER_DOM, b.meterReadDay);
  kivRingSelect(panel, CLOGMETER_HOURS, b.meterReadHour);
  shownPages().note(panel, *record);
}

int clogmeterGetConfigFromPanel(DeviceConfig *record, int) {
  const int panel = page(*record);
  if (panel <= 0)
    return 0;
  // What a take gives does not depend on the control it names: every take is the whole page's.
  takenPages().take(panel, *record, true, [&] {
    KivLoggerBlock &b = record->p.logger.block;
    int position = 0;
    // Each box moves the position on by at most one, so when meter n is read the position is at
    // most n - 1 and stays inside the list.
    for (int n = 1; n <= kLoggerMeterEntries; ++n)
      position = GetMeterChecked(panel, *kClogmeterBoxes[n - 1], position, b.meterList, n);
    // Clears what an earlier, longer list left behind the last ticked meter.
    for (int i = position; i < kLoggerMeterEntries; ++i)
      b.meterList[i] = 0;
    int v = 0;
    GetCtrlVal(panel, CLOGMETER_RDMODE, &v);
    b.meterReadMode = static_cast<std::uint8_t>(v);
    GetCtrlVal(panel, CLOGMETER_DOW, &v);
    b.meterReadWeekday = static_cast<std::uint8_t>(v);
    GetCtrlVal(panel, CLOGMETER_DOM, &v);
    b.meterReadDay = static_cast<std::uint8_t>(v);
    GetCtrlVal(panel, CLOGMETER_HOURS, &v);
    b.meterReadHour = static_cast<std::uint8_t>(v);
  });
  return 0;
}

// Brings a list from any origin into the form a take of the shown page produces, without using the
// panel. With row 1 shown, a list of 14, 3, 3 becomes 3, 14 followed by zeros.
void clogmeterCheckLimits(DeviceConfig *record) {
  if (!record)
    return;
  std::uint8_t *list = record->p.logger.block.meterList;
  // Indexed directly by meter number, hence one entry more than there are meters. Duplicates fall
  // together here, while zeros and numbers beyond the range are left out. The whole list is read
  // before the loop below starts to overwrite it.
  bool listed[kLoggerMeterEntries + 1] = {};
  for (int i = 0; i < kLoggerMeterEntries; ++i)
    if (list[i] >= 1 && list[i] <= kLoggerMeterEntries)
      listed[list[i]] = true;
  // As the page gives it after showing it: the meters of the rows it shows, each once, in the
  // order of the boxes, zeros behind them.
  int position = 0;
  // Both tariffs of a row lead to the same row number: meter 17 gives (17 - 13) % 12 = 4, and
  // meter 29 gives 16 % 12 = 4. The device's own meters skip the row test.
  for (int n = 1; n <= kLoggerMeterEntries; ++n)
    if (listed[n] && (n <= kStandardMeters || clogmeterRowShown(record, (n - kStandardMeters - 1) % kIoMeterRows)))
      list[position++] = static_cast<std::uint8_t>(n);
  for (int i = position; i < kLoggerMeterEntries; ++i)
    list[i] = 0;
}

int clogmeterHelp(int event, int eventData1, int eventData2, int control) {
  // Without a topic the event is not passed on and the result is 0.
  const int topic = control > 0 ? helpTopic(control) : 0;
  return topic ? fw::HelpEvent(event, eventData1, eventData2, topic) : 0;
}

void clogmeterUpdateLanguage(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel < 0)
    return;
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  char text[fw::kLanguageTextSize] = "";
  // The lookup serves as a check that the word exists; the text itself is not used. If it fails,
  // the day list keeps its item and the page is not shown again.
  if (!fw::cviGetLanguageString(kWordLastDay, text, -1, 0))
    return;
  fw::cviSetLangIdListItemText(panel, CLOGMETER_DOM, kLastDayItem, kWordLastDay, 0);
  shownPages().forget(panel); // the meters' names are words of the language
  clogmeterSetConfigToPanel(record);
}

// Writes the meter's name and returns its length; a number outside 1 to 36 gives an empty text and
// 0. The buffer needs 13 bytes, as the I/O names have 12 characters and a terminator.
int clogmeterGetMeterString(int meterNumber, char *text) {
  if (!text)
    return 0;
  text[0] = '\0';
  static const char *const kFixed[12] = {"Pin (HT)", "Pout(HT)", "Qind(HT)", "Qcap(HT)", "Qin (HT)", "Qout(HT)",
                                         "Pin (LT)", "Pout(LT)", "Qind(LT)", "Qcap(LT)", "Qin (LT)", "Qout(LT)"};
  const int n = meterNumber;
  if (n >= 1 && n <= 12)
    return std::snprintf(text, 13, "%s", kFixed[n - 1]);
  if (n >= 13 && n <= 36) {
    // Both tariffs fold onto the same twelve channels, and the number itself decides the suffix.
    // Meter 29 gives k = 4, so slot 4 / 3 + 1 = 2 and channel 4 % 3 + 1 = 2: "IO 2 C2 (LT)".
    const int k = (n - 13) % 12;
    return std::snprintf(text, 13, n <= 24 ? "IO %d C%d (HT)" : "IO %d C%d (LT)", k / 3 + 1, k % 3 + 1);
  }
  return 0;
}

} // namespace qxm::kiv
