#include "qxm/net/modbus.h"

#include <cstdio>
#include <cstring>

#include "qxm/framework/help.h"

namespace qxm::net {
namespace fw = framework;

namespace {
void part(int mode, int which, char *text, std::size_t size) {
  text[0] = '\0';
  switch (which) {
  case 0: {
    const int gap = mode & 0x0F;
    if (gap == 0)
      std::snprintf(text, size, "100ms");
    else
      std::snprintf(text, size, "%5.1f char", gap * 3.5);
    break;
  }
  case 1: std::snprintf(text, size, "%d", (mode >> 4) & 3); break;
  case 2: {
    const int parity = (mode >> 6) & 3;
    std::snprintf(text, size, "%s", parity == 1 ? "Odd " : parity == 2 ? "Even" : "None");
    break;
  }
  default: break;
  }
}
} // namespace

void cmodbGetModbusString(int mode, int which, char *text) {
  if (!text)
    return;
  if (which != -1) {
    part(mode, which, text, kModbusTextSize);
    return;
  }
  char pieces[3][16];
  for (int i = 0; i < 3; ++i)
    part(mode, i, pieces[i], sizeof pieces[i]);
  std::snprintf(text, kModbusTextSize, "%s, %s, %s", pieces[0], pieces[1], pieces[2]);
}

int cmodbHelp(int event, int eventData1, int eventData2, int control, const ModbusHelpControls &ids) {
  for (std::size_t i = 0; i < ids.count; ++i)
    if (ids.controls[i] > 0 && ids.controls[i] == control)
      return fw::HelpEvent(event, eventData1, eventData2, 1620);
  return 0;
}

} // namespace qxm::net
