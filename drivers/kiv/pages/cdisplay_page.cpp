// The display page CDISPLAY: the settings of one display between its page and the record,
// stepping through the 20 windows and the 10 user pages, the preferred window and the
// rotation kept exclusive, the language list by the display's firmware, help and relabelling.
#include "qxm/kiv/core/config.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "field_word.h"
#include "qxm/kiv/panels/cdisplay.h"
#include "shown_from.h"
#include "language_word.h"

#include <qxm/core/words.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/display/tables.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qxm::kiv {

namespace fw = qxm::framework;

namespace {

constexpr int kFirstLanguagesFirmware = 258;

int *const kLines[kDisplayLines] = {&CDISPLAY_ZEILE1, &CDISPLAY_ZEILE2, &CDISPLAY_ZEILE3,
                                    &CDISPLAY_ZEILE4, &CDISPLAY_ZEILE5, &CDISPLAY_ZEILE6};

template <class T> T get(int panel, int control) {
  T v{};
  GetCtrlVal(panel, control, &v);
  return v;
}

bool is(int control, int id) { return id > 0 && control == id; }

using pagewords::word;

// The six line catalogues are built again only when what they read of the device or the
// character set changed, or a ring lost its items; else the rings are only selected.
void showMeasTypes(int panel, DeviceConfig *record) {
  const KivMeasTypeView view = meastypeView(*record);
  if (std::all_of(std::begin(kLines), std::end(kLines),
                  [&](const int *line) { return kivRingKeepsFill(panel, *line, view); }))
    return;
  for (int *line : kLines) {
    cdisplayCreateMeasType(panel, record, *line);
    kivRingNoteFill(panel, *line, view);
  }
}

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

} // namespace

int cdisplayGetConfigFromPanel(DeviceConfig *record, int control) {
  if (!record)
    return 0;
  const int display = record->page.displayIndex == 1 ? 2 : 1;
  int panel = -1;
  KivDisplaySettings &d = *cdisplayGetValuesFromType(record, display, &panel, nullptr);
  if (panel <= 0)
    return 0;
  d.userPageIndex = get<int>(panel, CDISPLAY_USERPAGEINDEX) - 1;
  d.windowIndex = get<int>(panel, CDISPLAY_WINDOWINDEX) - 1;
  if (is(control, CDISPLAY_PREVUSER))
    --d.userPageIndex;
  else if (is(control, CDISPLAY_NEXTUSER))
    ++d.userPageIndex;
  else if (is(control, CDISPLAY_PREVWIN))
    --d.windowIndex;
  else if (is(control, CDISPLAY_NEXTWIN))
    ++d.windowIndex;
  d.userPageIndex = std::clamp(d.userPageIndex, 0, kDisplayUserPages - 1);
  d.windowIndex = std::clamp(d.windowIndex, 0, kDisplayWindows - 1);
  for (int nav : {CDISPLAY_PREVUSER, CDISPLAY_NEXTUSER, CDISPLAY_PREVWIN, CDISPLAY_NEXTWIN, CDISPLAY_USERPAGEINDEX,
                  CDISPLAY_WINDOWINDEX})
    if (is(control, nav))
      return 0;

  // A field that still shows what the setting gave it keeps the setting: brightness and contrast
  // are shown in steps (a device's 78 or 22 lies between two), the time offset in hours (-50 min
  // came back -49), and taken back on every save they moved what nobody edited.
  if (const int step = get<int>(panel, CDISPLAY_BRIGHT); step != (d.bright - 75) / 5)
    d.bright = static_cast<std::uint8_t>(5 * step + 75);
  if (const int step = get<int>(panel, CDISPLAY_CONTRAST); step != (d.contrast - 21) / 2)
    d.contrast = static_cast<std::uint8_t>(2 * step + 21);
  if (const float seconds = get<float>(panel, CDISPLAY_REFRATE); seconds != static_cast<float>(d.refRate / 10.0))
    d.refRate = fieldWord(seconds * 10.0 + 0.5, d.refRate);
  if (const float hours = get<float>(panel, CDISPLAY_UTC); hours != static_cast<float>(d.utc / 60.0))
    d.utc = fieldWord(std::round(hours * 60.0), d.utc);
  d.remainTime = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_REMAINTIME));
  d.backTime = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_BACKTIME));
  d.language = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_LANGUAGE));
  d.prefIndex = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_PREFINDEX) - 1);
  d.autoScale = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_AUTOSCALLE));
  d.vorzFlag = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_VORZFLAG));
  d.rotActive = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_ROTACTIVE));
  if (is(control, CDISPLAY_VORZFLAG) && d.vorzFlag)
    d.rotActive = 0;
  else if (is(control, CDISPLAY_ROTACTIVE) && d.rotActive)
    d.vorzFlag = 0;

  const int w = d.windowIndex, p = d.userPageIndex;
  d.actWin[w] = static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_ACTWIN));
  // A new window type starts with its first content; the check fits it to the type.
  d.measVals[w] = is(control, CDISPLAY_ACTWIN) ? 0 : static_cast<std::uint8_t>(get<int>(panel, CDISPLAY_MEASVALS));
  d.letterSize[p] = static_cast<std::uint16_t>(get<int>(panel, CDISPLAY_LETTERSIZE));
  for (int l = 0; l < kDisplayLines; ++l) {
    const int v = get<int>(panel, *kLines[l]);
    d.zeile[p][l] = {static_cast<std::int16_t>(v / 1000), static_cast<std::int16_t>(v % 1000)};
  }
  cdisplayCheckLimits(record, display);
  return 0;
}

namespace {
bool languageList(DeviceConfig *record, int display, bool pageAsShown);
} // namespace

void cdisplayCreateLanguageList(DeviceConfig *record, int display) { languageList(record, display, false); }

namespace {
// pageAsShown: the page shows the record as it stands (nothing changed it since the last show,
// which filled the list and chose the record's language); a list of the same words is left so.
// Whether the list was filled or chosen.
bool languageList(DeviceConfig *record, int display, bool pageAsShown) {
  if (!record)
    return false;
  int panel = -1, firmware = 0;
  const KivDisplaySettings *d = cdisplayGetValuesFromType(record, display, &panel, &firmware);
  if (panel <= 0)
    return false;
  static constexpr int kWords[7] = {LW(4), LW(3), LW(5), LW(909), LW(7), LW(8), LW(6)};
  const int offered = firmware >= kFirstLanguagesFirmware ? 7 : 2;
  // The items last made for the page are made anew only when the display's firmware offers
  // another count or a word reads otherwise: the words are asked every time, as the host may
  // change one without a language update.
  static std::map<int, std::vector<KivListItem>> made;
  std::vector<KivListItem> &items = made[panel];
  bool same = items.size() == static_cast<std::size_t>(offered);
  for (int i = 0; same && i < offered; ++i) {
    char w[fw::kLanguageTextSize];
    const std::string_view text =
        fw::cviGetLanguageString(kWords[i], w, -1, 0) ? std::string_view(w) : std::string_view();
    same = text == items[static_cast<std::size_t>(i)].text;
  }
  if (!same) {
    items.clear();
    for (int i = 0; i < offered; ++i)
      items.push_back({word(kWords[i]), i});
  } else if (pageAsShown) {
    return false;
  }
  // The list is filled again only when the display's firmware or the words changed.
  kivListFill(panel, CDISPLAY_LANGUAGE, items);
  // A language the display does not offer stays shown (in red after the write's check).
  kivRingSelect(panel, CDISPLAY_LANGUAGE, d->language);
  return true;
}
} // namespace

void cdisplayCheckLimitsUnlessShown(DeviceConfig *record, int display) {
  if (!record)
    return;
  int panel = -1;
  cdisplayGetValuesFromType(record, display, &panel, nullptr);
  // A page that shows the record as it stands was shown from it after this check, which would
  // leave it as it is.
  if (panel > 0 && shownPages().same(panel, *record))
    return;
  cdisplayCheckLimits(record, display);
}

void cdisplaySetConfigToPanel(DeviceConfig *record, int display) {
  if (!record)
    return;
  int panel = -1;
  KivDisplaySettings &d = *cdisplayGetValuesFromType(record, display, &panel, nullptr);
  if (panel <= 0 || configShowLater(record, LaterShow::display))
    return;
  // A page that shows the record as it stands was shown from it after its check, which would
  // leave it as it is now.
  const bool shown = shownPages().same(panel, *record);
  if (!shown)
    cdisplayCheckLimits(record, display == 1 ? 1 : 2);
  // Also dims the device page's texts of a display without firmware (a page that shows the
  // record as it stands shows its own lines as it asks).
  if (shown)
    cdisplayVisibleDeviceTexts(record, display == 1 ? 1 : 2);
  else
    cdisplayVisibleControls(record, display == 1 ? 1 : 2);
  // The lists composed from the language's words follow the words on every show.
  const bool listed = languageList(record, display, shown);
  if (shown) {
    // The window's content list follows from the record and the language alone: the page still
    // holds what it was made of. Noted again when the words above touched the page.
    if (listed)
      shownPages().note(panel, *record);
    return;
  }
  cdisplayCreateLineList(panel, record, &d, CDISPLAY_MEASVALS);
  const int w = std::clamp(d.windowIndex, 0, kDisplayWindows - 1);
  showMeasTypes(panel, record);

  const int p = std::clamp(d.userPageIndex, 0, kDisplayUserPages - 1);
  SetCtrlVal(panel, CDISPLAY_USERPAGEINDEX, p + 1);
  SetCtrlVal(panel, CDISPLAY_WINDOWINDEX, w + 1);
  SetCtrlVal(panel, CDISPLAY_BRIGHT, (d.bright - 75) / 5);
  SetCtrlVal(panel, CDISPLAY_CONTRAST, (d.contrast - 21) / 2);
  SetCtrlVal(panel, CDISPLAY_REFRATE, static_cast<float>(d.refRate / 10.0));
  SetCtrlVal(panel, CDISPLAY_UTC, static_cast<float>(d.utc / 60.0));
  SetCtrlVal(panel, CDISPLAY_REMAINTIME, static_cast<int>(d.remainTime));
  SetCtrlVal(panel, CDISPLAY_BACKTIME, static_cast<int>(d.backTime));
  kivRingSelect(panel, CDISPLAY_LANGUAGE, d.language);
  SetCtrlVal(panel, CDISPLAY_PREFINDEX, d.prefIndex + 1);
  SetCtrlVal(panel, CDISPLAY_VORZFLAG, d.vorzFlag ? 1 : 0);
  SetCtrlVal(panel, CDISPLAY_ROTACTIVE, d.rotActive ? 1 : 0);
  SetCtrlVal(panel, CDISPLAY_AUTOSCALLE, d.autoScale ? 1 : 0);
  kivRingSelect(panel, CDISPLAY_ACTWIN, d.actWin[w]);
  kivRingSelect(panel, CDISPLAY_MEASVALS, d.measVals[w]);
  kivRingSelect(panel, CDISPLAY_LETTERSIZE, d.letterSize[p]);
  for (int l = 0; l < kDisplayLines; ++l)
    kivRingSelect(panel, *kLines[l], 1000 * d.zeile[p][l].type + d.zeile[p][l].offset);
  shownPages().note(panel, *record);
}

int cdisplayHelp(int event, int eventData1, int eventData2, int control) {
  using display::HelpEntry;
  const HelpEntry map[] = {{CDISPLAY_PREFINDEX, 1621},      {CDISPLAY_LANGUAGE, 1622},
                           {CDISPLAY_STRLANGUAGE, 1622},    {CDISPLAY_UTC, 1623},
                           {CDISPLAY_STRTIMEZONE, 1623},    {CDISPLAY_REFRATE, 1624},
                           {CDISPLAY_STRRATE, 1624},        {CDISPLAY_AUTOSCALLE, 1625},
                           {CDISPLAY_STRAUTOSCALE, 1625},   {CDISPLAY_BRIGHT, 1626},
                           {CDISPLAY_STRHELLIGKEIT, 1626},  {CDISPLAY_CONTRAST, 1626},
                           {CDISPLAY_STRCONTRAST, 1626},    {CDISPLAY_STRWINDOWS, 1627},
                           {CDISPLAY_STRPAGE2, 1627},       {CDISPLAY_PREVWIN, 1627},
                           {CDISPLAY_WINDOWINDEX, 1627},    {CDISPLAY_NEXTWIN, 1627},
                           {CDISPLAY_ACTWIN, 1627},         {CDISPLAY_STRWINCONTENT, 1627},
                           {CDISPLAY_MEASVALS, 1627},       {CDISPLAY_STRMEASVALS2, 1627},
                           {CDISPLAY_STRVORZUG1, 1628},     {CDISPLAY_BACKTIME, 1628},
                           {CDISPLAY_STRREMAINTIME1, 1628}, {CDISPLAY_VORZFLAG, 1628},
                           {CDISPLAY_STRACTIVE1, 1628},     {CDISPLAY_STRROTATE, 1628},
                           {CDISPLAY_REMAINTIME, 1628},     {CDISPLAY_STRREMAINTIME2, 1628},
                           {CDISPLAY_ROTACTIVE, 1628},      {CDISPLAY_STRACTIVE2, 1628},
                           {CDISPLAY_STRSYSVALS, 1629},     {CDISPLAY_PREVUSER, 1629},
                           {CDISPLAY_USERPAGEINDEX, 1629},  {CDISPLAY_NEXTUSER, 1629},
                           {CDISPLAY_STRPAGE1, 1629},       {CDISPLAY_LETTERSIZE, 1629},
                           {CDISPLAY_STRLETTERSIZE, 1629},  {CDISPLAY_ZEILE1, 1629},
                           {CDISPLAY_ZEILE2, 1629},         {CDISPLAY_ZEILE3, 1629},
                           {CDISPLAY_ZEILE4, 1629},         {CDISPLAY_ZEILE5, 1629},
                           {CDISPLAY_ZEILE6, 1629}};
  return display::cdisplayHelp(event, eventData1, eventData2, control, map);
}

void cdisplayUpdateLanguage(DeviceConfig *record) {
  if (!record)
    return;
  for (int display = 1; display <= 2; ++display) {
    int panel = -1;
    cdisplayGetValuesFromType(record, display, &panel, nullptr);
    if (panel <= 0)
      continue;
    fw::languageUpdatePanel(panel, sprchLstCDISPLAY, sprchLstCDISPLAYSize);
    kivRingForgetFills(panel); // the quantity names are words of the language
    shownPages().forget(panel);
    char local[fw::kLanguageTextSize];
    if (!fw::cviGetLanguageString(LW(698), local, -1, 0))
      return;
    fw::cviSetCtrlValue(panel, CDISPLAY_STRTIMEZONE, (std::string(local) + " - UTC").c_str());
    const std::string mains = word(LW(747));
    // The window types keep their values; two of their texts are composed.
    ReplaceListItem(panel, CDISPLAY_ACTWIN, 4, (mains + " (" + word(LW(746)) + ")").c_str(), kWinLarge);
    ReplaceListItem(panel, CDISPLAY_ACTWIN, 6, (mains + " (" + word(LW(745)) + ")").c_str(), kWinSmall);
  }
  cdisplaySetConfigToPanel(record, 1);
  cdisplaySetConfigToPanel(record, 2);
}

} // namespace qxm::kiv
