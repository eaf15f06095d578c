// Stand-in of the limit page module: block and register traffic are final.
#include "standin.h"

namespace qxm::kiv {

void climitSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.limits, sizeof record->p.limits);
}
void climitGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.limits, block, sizeof record->p.limits);
}
int climitGetParamValue(DeviceConfig *, int, int, char *text) { return standin::noText(text); }
int climitGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "climitGetConfigFromPanel", {control});
}
void climitSetConfigToPanel(DeviceConfig *record) { standin::note(record, "climitSetConfigToPanel"); }
int climitReadData(DeviceConfig *record) { return standin::readInto(record, 2700, 256, record->p.limits); }
int climitWriteData(DeviceConfig *record) { return kivWrite(record, 2700, 256, &record->p.limits); }
void climitUpdateLanguage(DeviceConfig *) {}
int climitHelp(int, int, int, int) { return 0; }
void climitInitMenu(DeviceConfig *) {}
void climitDiscardMenu(DeviceConfig *) {}
void climitMenuMeasType(DeviceConfig *record) { standin::note(record, "climitMenuMeasType"); }
// The menu comes with the limit page: until then it always fits.
int climitMenuValid(DeviceConfig *record) { return standin::note(record, "climitMenuValid") == 0 ? 1 : 0; }

} // namespace qxm::kiv
