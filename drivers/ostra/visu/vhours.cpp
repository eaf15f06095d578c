// The operating-hours tab page of the meters page: four counters as hours, minutes and
// seconds, and the logic sources that counters 1-3 count.
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/visu/visu_frame.h"
#include "qxm/ostra/panels/vmeters.h"

#include <qxm/visu/visu.h>
#include <qxm/core/words.h>
#include <qxm/framework/exports.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logic/source.h>

namespace qxm::ostra {
using namespace qxm::logic;

namespace fw = qxm::framework;

namespace {
constexpr int kWordHeading = LW(833);

// Passed to clogicGetSourceName as its word lookup; a lookup that returns 0 yields an empty
// string.
std::string languageWord(int word) {
  char text[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(word, text, sizeof text, -1, 0))
    return {};
  return text;
}
} // namespace

void vhoursVisuToPanel(DeviceConfig &r, const MetersSample &s) {
  const int panel = r.panels[PNL_VHOURS];
  // visuResetPanels sets this slot to -1, so a sample shown while the tab has no panel is dropped
  // here.
  if (panel <= 0)
    return;
  // Holds addresses because the control IDs are variables; row j takes s.hours[j].
  const int *const fields[4][3] = {{&VHOURS_DURH, &VHOURS_DURM, &VHOURS_DURS},
                                   {&VHOURS_DURH1, &VHOURS_DURM1, &VHOURS_DURS1},
                                   {&VHOURS_DURH2, &VHOURS_DURM2, &VHOURS_DURS2},
                                   {&VHOURS_DURH3, &VHOURS_DURM3, &VHOURS_DURS3}};
  for (int j = 0; j < 4; ++j)
    vhoursOperationTimeToControl(panel, static_cast<std::int32_t>(s.hours[j]), *fields[j][0], *fields[j][1],
                                 *fields[j][2]);
  const int *const sources[3] = {&VHOURS_STRCNTR1, &VHOURS_STRCNTR2, &VHOURS_STRCNTR3};
  // The sources are offset by one from the times: j = 0 fills STRCNTR1, whose time is hours[1],
  // and hours[0] has no source. The temporary string lives until the call returns.
  for (int j = 0; j < 3; ++j)
    qxm::visu::TextToControl(panel, *sources[j], clogicGetSourceName(s.counterSource[j], languageWord).c_str());
}

// Sets the heading alone; source names are looked up in vhoursVisuToPanel and change language when
// it next runs.
void vhoursUpdateLanguage(DeviceConfig &r) {
  const int panel = r.panels[PNL_VHOURS];
  if (panel > 0)
    fw::cviSetLangIdCtrlValue(panel, VHOURS_STRDUR, kWordHeading, -1, 0);
}

} // namespace qxm::ostra
