#include "qxm/net/modbus.h"

#include <cstdio>
#include <cstring>

#include "qxm/family_pages/help_topics.h"
#include "qxm/framework/wrap.h"
#include "qxm/ui/ui.h"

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
    // In the words of the pages' parity rings; code 3 names no parity of its own.
    std::snprintf(text, size, "%s", modbusParityText((mode >> 6) & 3).c_str());
    break;
  }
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
  const std::string joined = std::string(pieces[0]) + ", " + pieces[1] + ", " + pieces[2];
  std::snprintf(text, kModbusTextSize, "%s", joined.c_str());
}

std::string modbusParityText(int item) {
  static const int kWords[] = {2443, 132, 131, 2511};
  static const char *const kEnglish[] = {"none", "odd", "even", "undefined"};
  if (item < 0 || item > 3)
    return {};
  char word[fw::kLanguageTextSize] = {};
  if (!fw::cviGetLanguageString(kWords[item], word, -1, 0) || !word[0])
    return kEnglish[item];
  return word;
}

void modbusRelabelParityRing(int panel, int ring, int oddValue, int evenValue) {
  int count = 0;
  if (GetNumListItems(panel, ring, &count) < 0)
    return;
  for (int i = 0; i < count; ++i) {
    int value = -1;
    if (GetValueFromIndex(panel, ring, i, &value) < 0)
      continue;
    const int item = value == 0 ? 0 : value == oddValue ? 1 : value == evenValue ? 2 : -1;
    if (item >= 0)
      ReplaceListItem(panel, ring, i, modbusParityText(item).c_str(), value);
  }
}

int cmodbHelp(int event, int eventData1, int eventData2, int control, const ModbusHelpControls &ids) {
  return family_pages::helpForListed(event, eventData1, eventData2, control, {ids.controls, ids.count}, 1620);
}

} // namespace qxm::net
