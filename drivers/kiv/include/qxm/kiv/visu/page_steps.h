#pragma once
// Steps the Kiv measured-values, min/max, mean and meters pages take alike, each page giving
// its own parts: the unit texts of its values, the start of a reading run, a command that
// changes the device, its language.
#include <qxm/core/lang.h>
#include <qxm/visu/unit_text.h>

#include <span>

namespace qxm::kiv {

struct DeviceConfig;

// The unit text of a quantity class by its decimal prefix index; an index the class has no
// text for shows the unit without prefix ("V", "A", "W", "Var", "VA").
const char *visuUnitOf(visu::UnitClass unit, int prefixIndex);

// The page's history started afresh (empty); false when it cannot be.
bool visuStartHistory(DeviceConfig *record, int page);

// What a page's start reads and sets before its first reading.
struct VisuStartSteps {
  int (*read)(DeviceConfig *);     // the configuration its samples depend on
  void (*toPanel)(DeviceConfig *); // that configuration on its own page
  void (*layout)(DeviceConfig *);  // the page's controls laid out for it (null: none to lay out)
  int (*getValues)(DeviceConfig *);
};
// A start: a reading still pending given up, the configuration read (the record looked up
// again: 0 when it went), shown and laid out, the history started (QXM_ERR_NO_MEMORY when it
// cannot be), the first reading taken and its result. A failed read is the result.
int visuStartPage(DeviceConfig *record, int page, const VisuStartSteps &steps);

// A page's command that changes the device (a reset, a set): an error is reported (a cancelled
// login, 1, tells nothing), and the page runs on as it was. Always 0.
int visuRunCommand(DeviceConfig *record, int (*command)(DeviceConfig *));

// The page's words set on its panel, its title set again and, with show, the newest sample shown
// again; nothing without a panel.
void visuSetPageLanguage(DeviceConfig *record, int page, std::span<const core::LanguageEntry> words,
                         int (*updateTitle)(DeviceConfig *), void (*show)(DeviceConfig *, int) = nullptr);

} // namespace qxm::kiv
