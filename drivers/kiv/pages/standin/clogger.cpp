// Stand-in of the logger page module: block and register traffic are final.
#include "standin.h"

namespace qxm::kiv {

void cloggerSetParsToBuffer(DeviceConfig *record, char *block) {
  if (record && block)
    std::memcpy(block, &record->p.logger.block, sizeof record->p.logger.block);
}
void cloggerGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (record && block)
    std::memcpy(&record->p.logger.block, block, sizeof record->p.logger.block);
}
int cloggerGetParamValue(DeviceConfig *, int, int, char *text) { return standin::noText(text); }
int cloggerGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "cloggerGetConfigFromPanel", {control});
}
void cloggerSetConfigToPanel(DeviceConfig *record) { standin::note(record, "cloggerSetConfigToPanel"); }

int cloggerReadData(DeviceConfig *record) {
  if (firmwareWord(*record) <= 260)
    return 0;
  return standin::readInto(record, 4100, 50, record->p.logger);
}

int cloggerReadLastEventsFromDevice(DeviceConfig *record, std::uint32_t stamps[7]) {
  return kivRead(record, 4158, 14, stamps);
}

int cloggerWriteData(DeviceConfig *record) {
  if (firmwareWord(*record) <= 260)
    return 0;
  return kivWrite(record, 4100, 50, &record->p.logger);
}

void cloggerUpdateLanguage(DeviceConfig *) {}
int cloggerHelp(int, int, int, int) { return 0; }
// The partitions are compared with the logger page.
int cloggerHasConfigChanged(DeviceConfig *) { return 0; }
int cloggerStartStopReset(DeviceConfig *, int) { return 0; }
int clogmeterGetConfigFromPanel(DeviceConfig *record, int control) {
  return standin::note(record, "clogmeterGetConfigFromPanel", {control});
}
void clogmeterSetConfigToPanel(DeviceConfig *record) { standin::note(record, "clogmeterSetConfigToPanel"); }
void clogmeterUpdateLanguage(DeviceConfig *) {}
int clogmeterHelp(int, int, int, int) { return 0; }
} // namespace qxm::kiv
