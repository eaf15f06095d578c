// Stand-in of the logic page module: block and register traffic are final.
#include "standin.h"

namespace qxm::kiv {

void clogicSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.logic, sizeof record->p.logic);
}
void clogicGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.logic, block, sizeof record->p.logic);
}
int clogicGetParamValue(DeviceConfig *, int, int, char *text) { return standin::noText(text); }
int clogicGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "clogicGetConfigFromPanel", {control});
}
void clogicSetConfigToPanel(DeviceConfig *record) { standin::note(record, "clogicSetConfigToPanel"); }
void clogicSetInputs(DeviceConfig *record) { standin::note(record, "clogicSetInputs"); }
void clogicInvertLogic(DeviceConfig *record) { standin::note(record, "clogicInvertLogic"); }
void clogicGetFollow(DeviceConfig *record, int control) { standin::note(record, "clogicGetFollow", {control}); }
void clogicIncIndex(DeviceConfig *record) { standin::note(record, "clogicIncIndex"); }
void clogicDecIndex(DeviceConfig *record) { standin::note(record, "clogicDecIndex"); }
void clogicSetRelaisIndex(DeviceConfig *record, int control) {
  standin::note(record, "clogicSetRelaisIndex", {control});
}
void clogicCheckValidLimits(DeviceConfig *record) { standin::note(record, "clogicCheckValidLimits"); }
void clogicCheckLimits(DeviceConfig *record) { standin::note(record, "clogicCheckLimits"); }
int clogicReadData(DeviceConfig *record) { return standin::readInto(record, 3100, 817, record->p.logic); }
int clogicWriteData(DeviceConfig *record) { return kivWrite(record, 3100, 817, &record->p.logic); }
void clogicUpdateLanguage(DeviceConfig *) {}
int clogicHelp(int, int, int, int) { return 0; }

} // namespace qxm::kiv
