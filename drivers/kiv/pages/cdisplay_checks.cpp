// The checks of a display's settings: every value brought into the range the display takes,
// window contents and user-page lines cleared where the device's configuration no longer
// offers them, the language an older display cannot show refused before a write, the
// controls that follow the settings, and the pickers by display number.
#include "qxm/kiv/core/meastype.h"
#include "checked_from.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/panels/cdisplay.h"
#include "qxm/kiv/panels/panels.h"

#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdint>

namespace qxm::kiv {

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kFirstLanguagesFirmware = 258; // display firmware that shows all seven languages
constexpr int kDisplayVersionWord = 7;       // display 1's firmware among the version words

template <class T> void clampField(T &field, int lo, int hi) { field = static_cast<T>(std::clamp<int>(field, lo, hi)); }

} // namespace

KivDisplaySettings *cdisplayGetValuesFromType(DeviceConfig *record, int display, int *panel, int *firmware) {
  const int d = display == 1 ? 0 : 1;
  if (panel)
    *panel = record->notebook.display[d];
  if (firmware)
    *firmware = record->p.ident.versions[kDisplayVersionWord + d];
  return &record->p.displays.display[d];
}

int cdisplayGetDisplayType(DeviceConfig *record) {
  const int i = record ? record->page.displayIndex : -1;
  return i == 0 ? 1 : (i == 1 ? 2 : 0);
}

int cdisplayCheckValidity(DeviceConfig *record, int display) {
  if (!record)
    return 0;
  int panel = -1, firmware = 0;
  const KivDisplaySettings *d = cdisplayGetValuesFromType(record, display, &panel, &firmware);
  if (firmware == 0)
    return 0;
  const bool shown = firmware >= kFirstLanguagesFirmware || d->language <= 1;
  if (panel > 0 && CDISPLAY_LANGUAGE > 0)
    SetCtrlAttribute(panel, CDISPLAY_LANGUAGE, ATTR_TEXT_COLOR, shown ? 0 : kRed);
  return shown ? 0 : kErrDisplayLanguage;
}

void cdisplayVisibleControls(DeviceConfig *record, int display) {
  if (!record)
    return;
  int panel = -1, firmware = 0;
  const KivDisplaySettings *d = cdisplayGetValuesFromType(record, display, &panel, &firmware);
  if (panel <= 0)
    return;
  const int page = std::clamp(d->userPageIndex, 0, kDisplayUserPages - 1);
  const int six = d->letterSize[page] == kLetterSmall ? 1 : 0;
  for (int line : {CDISPLAY_ZEILE4, CDISPLAY_ZEILE5, CDISPLAY_ZEILE6})
    SetCtrlAttribute(panel, line, ATTR_VISIBLE, six);
  cdisplayVisibleDeviceTexts(record, display);
}

void cdisplayVisibleDeviceTexts(DeviceConfig *record, int display) {
  if (!record)
    return;
  int panel = -1, firmware = 0;
  cdisplayGetValuesFromType(record, display, &panel, &firmware);
  if (panel <= 0)
    return;
  const int info = record->notebook.cdevinfo;
  if (info <= 0 || (display != 1 && display != 2))
    return;
  const int dim = firmware == 0 ? 1 : 0;
  // The dimming last set for each display, on which device page, and that page's revision right
  // after: a page nothing changed since still shows it.
  struct Dimmed {
    int info = 0, dim = -1;
    std::uint64_t revision = 0;
  };
  static Dimmed dimmed[2];
  Dimmed &last = dimmed[display - 1];
  std::uint64_t revision = 0;
  if (last.info == info && last.dim == dim && GetPanelRevision(info, &revision) >= 0 && revision == last.revision)
    return;
  const int controls[2][3] = {{CDEVINFO_STRDISP1, CDEVINFO_STRIO1_3, CDEVINFO_VERDISP1},
                              {CDEVINFO_STRDISP2, CDEVINFO_STRIO2_3, CDEVINFO_VERDISP2}};
  for (int c : controls[display - 1])
    if (c > 0)
      SetCtrlAttribute(info, c, ATTR_DIMMED, dim);
  last = {info, dim, 0};
  if (GetPanelRevision(info, &last.revision) < 0)
    last.info = 0;
}

int cdisplayIsMeanValid(DeviceConfig *record, int entry) {
  if (entry > 47)
    return 1;
  if (!record || entry < 0)
    return 0;
  const KivMeanGroup &g = record->p.mean.group[(entry / 12) % 2];
  return g.type[entry % 12] != 0 || g.offset[entry % 12] != 0 ? 1 : 0;
}

int cdisplayIsMeasValid(DeviceConfig *record, const KivDisplaySettings *d, int entry, int extreme, int threePerEntry) {
  if (!record)
    return 0;
  const int netzform = record->p.meas.netForm;
  const int n = extreme ? cdisplayMinMaxCount(netzform) : cdisplayMeasCount(netzform, threePerEntry);
  if (entry < 0 || entry >= n)
    return 0;
  // An entry of a list the display's settings were made under names another quantity once the
  // network form changed its group.
  return d && cdisplayNetGroup(d->netzform) == cdisplayNetGroup(netzform) ? 1 : 0;
}

int cdisplayIsCustomValid(const KivDisplaySettings *d, int page) { return cdisplayIsMeasListEmty(d, page) ? 0 : 1; }

namespace {
void clearInvalidLines(const KivMeasTypeView &view, KivDisplaySettings &d, int page) {
  for (KivDisplayLine &l : d.zeile[page])
    if (!cmeasValid(view, l.type, l.offset))
      l = KivDisplayLine{};
}
} // namespace

void cdisplayCheckCustomValid(DeviceConfig *record, KivDisplaySettings *d, int page) {
  if (!record || !d || page < 0 || page >= kDisplayUserPages)
    return;
  clearInvalidLines(meastypeView(*record), *d, page);
}

namespace {
void checkDisplay(DeviceConfig *record, int display);
} // namespace

void cdisplayCheckLimits(DeviceConfig *record, int display) {
  if (!record)
    return;
  if (display < 1)
    display = cdisplayGetDisplayType(record);
  // Asked again and again of the record it already gave (a read's, the notebook's, the takes').
  // One for each display: a read and a show check both in turn. It reads the identification,
  // the network form, the mean groups and the I/O slots (the quantity view, the mean windows)
  // and the displays' settings, and writes the display's settings.
  static CheckedRecord checkedOf[2] = {
      {QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(meas), QXM_KIV_RECORD_PART(mean), QXM_KIV_RECORD_PART(io),
       QXM_KIV_RECORD_PART(displays)},
      {QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(meas), QXM_KIV_RECORD_PART(mean), QXM_KIV_RECORD_PART(io),
       QXM_KIV_RECORD_PART(displays)}};
  CheckedRecord &checked = checkedOf[display == 1 ? 0 : 1];
  if (checked.replay(*record, display))
    return;
  checked.start(*record, display);
  checkDisplay(record, display);
  checked.done(*record);
}

namespace {
void checkDisplay(DeviceConfig *record, int display) {
  KivDisplaySettings &d = *cdisplayGetValuesFromType(record, display, nullptr, nullptr);
  clampField(d.language, 0, 6);
  clampField(d.contrast, 21, 41);
  clampField(d.bright, 75, 125);
  clampField(d.refRate, 4, 50);
  clampField(d.utc, -840, 840);
  clampField(d.remainTime, 2, 10);
  clampField(d.backTime, 10, 255);
  clampField(d.prefIndex, 0, kDisplayWindows - 1);
  // The user pages are clean before the windows that show them are tested.
  const KivMeasTypeView view = meastypeView(*record);
  for (int p = 0; p < kDisplayUserPages; ++p)
    clearInvalidLines(view, d, p);
  for (std::uint16_t &s : d.letterSize)
    if (s != kLetterLarge && s != kLetterSmall)
      s = kLetterSmall;
  for (int w = 0; w < kDisplayWindows; ++w) {
    std::uint8_t &content = d.measVals[w];
    switch (d.actWin[w]) {
    case kWinAlarms: content = kEmptyEntry; break;
    case kWinMeters:
      if (content > 5)
        content = 0;
      break;
    case kWinIo:
      if (content > 4)
        content = 0;
      break;
    case kWinMeans:
      if (!cdisplayIsMeanValid(record, content))
        content = kEmptyEntry;
      break;
    case kWinLarge:
    case kWinMinMax:
    case kWinSmall: {
      const bool extreme = d.actWin[w] == kWinMinMax, three = d.actWin[w] == kWinLarge;
      if (!cdisplayIsMeasValid(record, &d, content, extreme, three))
        content = kEmptyEntry;
      break;
    }
    case kWinUser:
      if (!cdisplayIsCustomValid(&d, content))
        content = kEmptyEntry;
      break;
    default:
      d.actWin[w] = kWinNone;
      content = kEmptyEntry;
      if (w == d.prefIndex)
        d.vorzFlag = 0;
      break;
    }
  }
  // From now on the settings are those of the current network form.
  d.netzform = record->p.meas.netForm;
}
} // namespace

int GetMaxmeanElements(DeviceConfig *record, KivDisplaySettings *d) {
  if (!record || !d)
    return 0;
  const auto empty = [&](int g, int i) {
    return record->p.mean.group[g].type[i] == 0 && record->p.mean.group[g].offset[i] == 0;
  };
  for (int i = 0; i < 12; ++i) {
    std::uint8_t &c = d->measVals[i];
    if ((c == i || c == i + 24) && empty(0, i))
      c = kEmptyEntry;
    if ((c == i + 12 || c == i + 36) && empty(1, i))
      c = kEmptyEntry;
  }
  return 0;
}

} // namespace qxm::kiv
