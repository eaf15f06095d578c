// Stand-in of the display page module: the images, the rows and the register traffic are
// final.
#include "standin.h"

namespace qxm::kiv {

void cdisplaySetRowToBuffer(DeviceConfig *record, char *row, int display) {
  if (!record || !row || display < 0 || display > 1)
    return;
  const std::uint8_t *img = record->p.displays.display[display].image;
  std::memcpy(row, img, kDisplayGapByte);
  std::memcpy(row + kDisplayGapByte, img + kDisplayGapByte + 1, kDisplayRowBytes - kDisplayGapByte);
}

void cdisplayGetRowFromBuffer(DeviceConfig *record, const char *row, int display) {
  if (!record || !row || display < 0 || display > 1)
    return;
  std::uint8_t *img = record->p.displays.display[display].image;
  std::memcpy(img, row, kDisplayGapByte);
  std::memcpy(img + kDisplayGapByte + 1, row + kDisplayGapByte, kDisplayRowBytes - kDisplayGapByte);
}

void cdisplaySetParsToBuffer(DeviceConfig *record, char *part) {
  if (!part)
    return;
  cdisplaySetRowToBuffer(record, part, 0);
  cdisplaySetRowToBuffer(record, part + kDisplayRowBytes, 1);
}

void cdisplayGetParsFromBuffer(DeviceConfig *record, const char *part) {
  if (!part)
    return;
  cdisplayGetRowFromBuffer(record, part, 0);
  cdisplayGetRowFromBuffer(record, part + kDisplayRowBytes, 1);
}

int cdisplayGetParamValue(DeviceConfig *, int, int, char *text, int) { return standin::noText(text); }
int cdisplayCheckValidity(DeviceConfig *, int) { return 0; }
void cdisplayCheckLimits(DeviceConfig *record, int display) { standin::note(record, "cdisplayCheckLimits", {display}); }
void cdisplaySetConfigToPanel(DeviceConfig *record, int display) {
  standin::note(record, "cdisplaySetConfigToPanel", {display});
}
int cdisplayGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cdisplayGetConfigFromPanel", {control});
}

int cdisplayReadData(DeviceConfig *record) {
  if (firmwareWord(*record) <= 260 || !cdevinfoHasDisplay(record))
    return 0;
  KivDisplaySettings d[2];
  int r = standin::readInto(record, 4401, kDisplayRegisters, d[0]);
  if (r < 0)
    return r;
  r = standin::readInto(record, 4601, kDisplayRegisters, d[1]);
  if (r < 0)
    return r;
  record->p.displays.display[0] = d[0];
  record->p.displays.display[1] = d[1];
  return r;
}

int cdisplayWriteData(DeviceConfig *record) {
  if (firmwareWord(*record) <= 260 || !cdevinfoHasDisplay(record))
    return 0;
  const std::uint16_t zero = 0;
  int r = 0;
  for (int d = 0; d < 2; ++d) {
    const int first = d == 0 ? 4400 : 4600;
    r = kivWrite(record, first, 1, &zero);
    if (r < 0)
      return r;
    r = kivWrite(record, first + 1, kDisplayRegisters, &record->p.displays.display[d]);
    if (r < 0)
      return r;
  }
  return r;
}

void cdisplayUpdateLanguage(DeviceConfig *) {}
int cdisplayHelp(int, int, int, int) { return 0; }
int cdisplayGetDisplayType(DeviceConfig *record) {
  const int i = record->page.displayIndex;
  return i == 0 ? 1 : (i == 1 ? 2 : 0);
}

} // namespace qxm::kiv
