// The control import steps over a driver's I/O page.
#include "qxm/io/import.h"

#include <cstring>

namespace qxm::io {

namespace {
bool valid(const IoPage &page, int position) { return position >= 0 && position < page.positions(); }
constexpr int kSwitchable = 0x08;
} // namespace

int ctrlImportGetDinFunction(IoPage &page, int position) {
  if (!valid(page, position))
    return 0;
  page.copyFromControl(position);
  return page.inputFunction(position);
}

int ctrlImportGetDoutFunction(IoPage &page, int position) {
  if (!valid(page, position))
    return 0;
  page.copyFromControl(position);
  return page.outputFunction(position);
}

void ctrlImportSetDinFunction(IoPage &page, int position, int code) {
  if (!valid(page, position))
    return;
  page.copyFromControl(position);
  page.setInputFunction(position, code);
  page.copyToControl(position);
  page.validateDependentPages();
}

void ctrlImportSetDoutFunction(IoPage &page, int position, int code) {
  if (!valid(page, position))
    return;
  page.copyFromControl(position);
  page.setOutputFunction(position, code);
  for (int p = 0; p < page.positions(); ++p)
    page.copyToControl(p);
  for (int p = 0; p < page.positions(); ++p)
    page.showPosition(p);
}

void ctrlImportDigitalDirectionNotify(IoPage &page, int handle, int position, int direction) {
  if (!valid(page, position))
    return;
  page.resetReferences(position);
  const int kind = direction == 0 ? 3 : direction == 1 ? 4 : 0;
  page.setTypeByte(position, (page.typeByte(position) & 0xF0) | kSwitchable | kind);
  page.setControlHandle(position, handle);
  page.setDefaults(position);
  page.validateDependentPages();
  page.showPosition(position);
  page.showDeviceInfo();
}

std::string ctrlImportLogicText(const IoPage &page, int k, bool on) {
  return ctrlImportBoundedText(page.logicText(k, on));
}

std::string ctrlImportBoundedText(const char *text) {
  if (!text)
    return {};
  return std::string(text, strnlen(text, kLogicTextChars));
}

void ctrlImportGetOutputRange(float *minimum, float *maximum) {
  if (minimum)
    *minimum = -20.0f;
  if (maximum)
    *maximum = 20.0f;
}

const char *ctrlImportGetOutputUnit() { return "mA"; }

} // namespace qxm::io
