// The steps the Kiv measured-values, min/max, mean and meters pages share.
#include "qxm/kiv/visu/page_steps.h"

#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/visu/frame.h"
#include "qxm/kiv/visu/visu.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

namespace qxm::kiv {

const char *visuUnitOf(visu::UnitClass unit, int prefixIndex) {
  // Voltages and currents have texts up to the mega prefix, powers up to exa.
  const int texts = unit == visu::UnitClass::Voltage || unit == visu::UnitClass::Current ? 3 : 7;
  return visu::vpageUnitText(unit, prefixIndex >= 0 && prefixIndex < texts ? prefixIndex : 0);
}

bool visuStartHistory(DeviceConfig *record, int page) {
  drivercore::History *h = visuHistory(record, page);
  return h && h->start();
}

int visuStartPage(DeviceConfig *record, int page, const VisuStartSteps &steps) {
  record->visu.asyncFlags[page] = 0;
  const RecordHandle h = kivHandleOf(record);
  const int rc = steps.read(record);
  if (!(record = kivResolve(h)))
    return 0;
  if (rc < 0)
    return rc;
  steps.toPanel(record);
  if (steps.layout)
    steps.layout(record);
  if (!visuStartHistory(record, page))
    return QXM_ERR_NO_MEMORY;
  return steps.getValues(record);
}

int visuRunCommand(DeviceConfig *record, int (*command)(DeviceConfig *)) {
  const RecordHandle h = kivHandleOf(record);
  const int rc = command(record);
  if (rc < 0 && (record = kivResolve(h)))
    visuReport(record, kVisuActionCommit, rc);
  return 0;
}

void visuSetPageLanguage(DeviceConfig *record, int page, std::span<const core::LanguageEntry> words,
                         int (*updateTitle)(DeviceConfig *), void (*show)(DeviceConfig *, int)) {
  visuframe::updatePageLanguage(record, visuPanelOf(record, page), words, updateTitle, show);
}

} // namespace qxm::kiv
