// Stand-in of the mean-value page module: block and register traffic are final.
#include "standin.h"

#include "qxm/kiv/core/meastype.h"

namespace qxm::kiv {

void cmeanSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.mean, sizeof record->p.mean);
}
void cmeanGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.mean, block, sizeof record->p.mean);
}
int cmeanGetParamValue(DeviceConfig *, int, int, char *text) { return standin::noText(text); }
int cmeanAlmostOneIsValid(DeviceConfig *record, const std::uint16_t types[12], const std::uint16_t offsets[12]) {
  const KivMeasTypeView view = meastypeView(*record);
  for (int i = 0; i < 12; ++i)
    if (cmeasValid(view, types[i], offsets[i]))
      return 1;
  return 0;
}
void cmeanCreateMeasTypes(DeviceConfig *) {}
int cmeanGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cmeanGetConfigFromPanel", {control});
}
void cmeanSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cmeanSetConfigToPanel"); }
int cmeanReadData(DeviceConfig *record) { return standin::readInto(record, 2600, 64, record->p.mean); }
int cmeanWriteData(DeviceConfig *record) { return kivWrite(record, 2600, 64, &record->p.mean); }
void cmeanUpdateLanguage(DeviceConfig *) {}
int cmeanHelp(int, int, int, int) { return 0; }

} // namespace qxm::kiv
