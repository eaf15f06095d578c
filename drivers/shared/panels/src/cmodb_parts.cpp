// The buttons and baud rates of the Ostra and Sorn Modbus settings popups.
#include "qxm/panels/cmodb_parts.h"

#include "qxm/panels/makers.h"
#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

ControlSpec cmodbButton(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                        int width) {
  return commandButton(global, name, label, top, left,
                       {.callback = cm,
                        .mode = VAL_HOT,
                        .font = "NIDialog",
                        .points = 12,
                        .bold = 1,
                        .colour = 0xCCFFCC,
                        .height = 20,
                        .width = width});
}

const std::vector<ListItem> &baudRateItems() {
  static const std::vector<ListItem> items = {{"2400", 2400},   {"4800", 4800},   {"9600", 9600},    {"19200", 19200},
                                              {"38400", 38400}, {"57600", 57600}, {"115200", 115200}};
  return items;
}

const std::vector<ListItem> &deviceBaudRateItems() {
  static const std::vector<ListItem> items = {{"1200", 1200},   {"2400", 2400},   {"4800", 4800},    {"9600", 9600},
                                              {"14400", 14400}, {"19200", 19200}, {"28800", 28800},  {"38400", 38400},
                                              {"56000", 56000}, {"57600", 57600}, {"115200", 115200}};
  return items;
}

} // namespace qxm::panels
