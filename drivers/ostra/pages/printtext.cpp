// Texts of the configuration printout that several pages share.
#include "qxm/ostra/pages/printtext.h"

#include "qxm/ostra/pages/page.h"

#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>
#include <variant>

namespace qxm::ostra::printtext {

namespace {
// The words the host's printout uses for a set and a clear bit.
constexpr int kWordOn = 87;
constexpr int kWordOff = 88;
constexpr int kWordNoSync = 642;
constexpr int kWordDigitalInput = 385;
} // namespace

std::string word(int number) {
  char text[framework::kLanguageTextSize] = "";
  if (!framework::cviGetLanguageString(number, text, -1, 0))
    return {};
  return text;
}

std::string onOff(bool ticked) { return word(ticked ? kWordOn : kWordOff); }

std::string syncSource(std::uint16_t ioNumber) {
  return ioNumber == 0 ? word(kWordNoSync) : word(kWordDigitalInput) + " " + std::to_string(ioNumber);
}

std::string ringItem(const builder::PanelSpec &page, const char *control, int value, const std::string &otherwise) {
  for (const builder::ControlSpec &c : page.controls) {
    if (!c.name || std::strcmp(c.name, control) != 0)
      continue;
    for (const builder::ListItem &item : c.items)
      if (const int *v = std::get_if<int>(&item.value); v && *v == value && item.label) {
        std::string label = item.label;
        label.erase(label.find_last_not_of(' ') + 1);
        return label;
      }
  }
  return otherwise;
}

void put(char *text, const std::string &s) {
  if (text)
    std::snprintf(text, kParamTextCapacity, "%s", s.c_str());
}

} // namespace qxm::ostra::printtext
