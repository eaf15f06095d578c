// The buttons and baud rates of the Ostra and Sorn Modbus settings popups.
#include "qxm/panels/cmodb_parts.h"

#include "qxm/ui/constants.h"

namespace qxm::panels {

using namespace builder;

ControlSpec cmodbButton(const CallbackRef &cm, int *global, const char *name, const char *label, int top, int left,
                        int width) {
  return {global,
          name,
          CTRL_SQUARE_COMMAND_BUTTON,
          label,
          top,
          left,
          {{ATTR_CALLBACK_FUNCTION_POINTER, cm},
           {ATTR_CTRL_MODE, VAL_HOT},
           {ATTR_LABEL_FONT, "NIDialog"},
           {ATTR_LABEL_POINT_SIZE, 12},
           {ATTR_LABEL_BOLD, 1},
           {ATTR_CMD_BUTTON_COLOR, 0xCCFFCC},
           {ATTR_HEIGHT, 20},
           {ATTR_WIDTH, width}}};
}

const std::vector<ListItem> &baudRateItems() {
  static const std::vector<ListItem> items = {{"2400", 2400},   {"4800", 4800},   {"9600", 9600},    {"19200", 19200},
                                              {"38400", 38400}, {"57600", 57600}, {"115200", 115200}};
  return items;
}

} // namespace qxm::panels
