/*
 * Renders a packed serial settings word as text, one part at a time or joined, and supplies the
 * parity names and the help lookup for the settings popup.
 */
#include "qxm/net/modbus.h"

#include <cstdio>

#include "qxm/family_pages/help_topics.h"

namespace qxm::net {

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
  case 2: std::snprintf(text, size, "%s", modbusParityText((mode >> 6) & 3).c_str()); break;
  default: break;
  }
}
} // namespace

void cmodbGetModbusString(int mode, int which, char *text) {
  if (!text)
    return;
  // Any negative part asks for all three.
  if (which >= 0) {
    part(mode, which, text, kModbusTextSize);
    return;
  }
  char pieces[3][kModbusTextSize];
  for (int i = 0; i < 3; ++i)
    part(mode, i, pieces[i], sizeof pieces[i]);
  // The blank ending "Odd " stays in the joined text; snprintf cuts anything beyond the buffer.
  const std::string joined = std::string(pieces[0]) + ", " + pieces[1] + ", " + pieces[2];
  std::snprintf(text, kModbusTextSize, "%s", joined.c_str());
}

std::string modbusParityText(int item) {
  static const char *const kTexts[] = {"None", "Odd ", "Even", "-"};
  return item >= 0 && item < 4 ? kTexts[item] : "";
}

int cmodbHelp(int event, int eventData1, int eventData2, int control, const ModbusHelpControls &ids) {
  return family_pages::helpForListed(event, eventData1, eventData2, control, {ids.controls, ids.count}, 1620);
}

} // namespace qxm::net
