// The operating-hour counter page: the sources of the four counters (the last four bytes of
// the logic block), their check and the panel CHOUR, where counters 1-3 are shown and chosen
// from the logic source menu.
#include "qxm/ostra/pages/chour.h"

#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/panels/chour.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>

#include <string>

namespace qxm::ostra {
namespace fw = qxm::framework;

namespace {
// Stores one source byte for each operating-hour counter and shows the first three as text on the
// panel. Defaults and checks cover the whole counter array, while the control tables have three
// entries, so counter numbers outside 0 to 2 are refused. A button press goes through
// chourCheckPopups to the source menu, and the choice is written to the record alone. The field
// keeps its old text until chourSetSourceStringToControl or chourSetConfigToPanel runs.
int page(const DeviceConfig &r) { return r.panels[PNL_CHOUR]; }
bool built(const DeviceConfig &r) { return page(r) > 0 && CHOUR_OPRCNTR1 > 0; }
// Pointers to the ids, not copies: the ids are variables, so each use has to read their present
// value.
int *const kSource[3] = {&CHOUR_OPRCNTR1, &CHOUR_OPRCNTR2, &CHOUR_OPRCNTR3};
int *const kButton[3] = {&CHOUR_INP1, &CHOUR_INP2, &CHOUR_INP3};
int *const kCaption[3] = {&CHOUR_STROPRCNTR1, &CHOUR_STROPRCNTR2, &CHOUR_STROPRCNTR3};

std::string languageWord(int word) {
  char text[fw::kLanguageTextSize];
  // The buffer is not initialised, so it is read only when the lookup reports success; otherwise
  // the word is empty.
  return fw::cviGetLanguageString(word, text, -1, 0) ? std::string(text) : std::string();
}
} // namespace

void chourSetDefaultValue(DeviceConfig &r) {
  for (std::uint8_t &source : r.p.logic.counter)
    source = kSourceZero;
}

void chourCheckLimits(DeviceConfig &r) {
  for (std::uint8_t &source : r.p.logic.counter)
    clogicCheckValidInput(r, &source);
}

void chourGetConfigFromPanel(DeviceConfig &, int) {}

std::string chourSourceText(const DeviceConfig &r, int counter) {
  if (counter < 0 || counter > 2)
    return {};
  return clogicGetSourceName(r.p.logic.counter[counter], languageWord);
}

void chourSetSourceStringToControl(DeviceConfig &r, int counter) {
  if (!built(r) || counter < 0 || counter > 2)
    return;
  fw::cviSetCtrlValue(page(r), *kSource[counter], chourSourceText(r, counter).c_str());
}

int chourSetConfigToPanel(DeviceConfig &r) {
  for (int counter = 0; counter < 3; ++counter)
    chourSetSourceStringToControl(r, counter);
  return 0;
}

void chourGetMenuInputType(DeviceConfig &r, int counter) {
  if (counter < 0 || counter > 2)
    return;
  std::uint8_t &source = r.p.logic.counter[counter];
  const int chosen = clogicinOpenMenuInputType(r, page(r), source, 3);
  // source refers into the record, so it must not be written once the menu reports that the record
  // has gone.
  if (chosen != kRecordGone)
    source = static_cast<std::uint8_t>(chosen);
}

int chourCheckPopups(DeviceConfig &r, int control) {
  // Without the test for a positive control, a call with 0 would match a button whose id is 0.
  for (int counter = 0; counter < 3; ++counter)
    if (control > 0 && control == *kButton[counter])
      chourGetMenuInputType(r, counter);
  return 1;
}

void chourUpdateLanguage(DeviceConfig &r) {
  if (built(r))
    for (int *caption : kCaption)
      fw::cviSetLangIdCtrlValue(page(r), *caption, 833, -1, 0);
  chourSetConfigToPanel(r);
}

int chourHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0)
    return 0;
  for (int k = 0; k < 3; ++k)
    if (control == *kSource[k] || control == *kButton[k])
      return fw::HelpEvent(event, eventData1, eventData2, 1870);
  return 0;
}

} // namespace qxm::ostra
