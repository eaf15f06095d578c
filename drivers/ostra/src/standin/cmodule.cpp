// Stand-in of the I/O positions: each slot's digital and analog-output parts as register
// images, read and written only for positions holding such a module.
#include "qxm/ostra/core/page/cmodule.h"

#include "image_page.h"
#include "qxm/ostra/core/page/cdevinfo.h"

namespace qxm::ostra {
namespace {
bool isDigital(const DeviceConfig &r, int pos) {
  const int k = cdevinfoGetModuleType(r, pos);
  return k == kModuleDigitalIn || k == kModuleDigitalOut;
}
bool isAnalogOut(const DeviceConfig &r, int pos) {
  return pos >= 7 && pos < kIoSlots && cdevinfoGetModuleType(r, pos) == kModuleAnalogOut;
}
template <class F> int eachPosition(int position, F f) {
  if (position >= 0)
    return position < kIoSlots ? f(position) : 0;
  int result = 0;
  for (int p = 0; p < kIoSlots; ++p)
    if ((result = f(p)) < 0)
      return result;
  return result;
}
} // namespace

void cmoduleSetDefaultValue(DeviceConfig &r, int position) {
  eachPosition(position, [&](int p) {
    r.p.io[p] = IoSlot{};
    return 0;
  });
}
void cmoduleCheckLimits(DeviceConfig &) {}
void cmoduleGetConfigFromPanel(DeviceConfig &, int) {}
int cmoduleSetConfigToPanel(DeviceConfig &) { return 0; }
void cmoduleUpdateLanguage(DeviceConfig &, int) {}
void cmoduleDiscardIO(DeviceConfig &, int) {}
int cmoduleCreateIo(DeviceConfig &, int) { return 0; }
int cmoduleIsValidInputMeter(const DeviceConfig &, int) { return 0; }

int cmoduleReadData(DeviceConfig &r, int position) {
  return eachPosition(position, [&](int p) {
    if (isDigital(r, p))
      return standin::readImage(r, 2300 + 4 * p, 4, r.p.io[p].digital);
    if (isAnalogOut(r, p))
      return standin::readImage(r, 2350 + 20 * (p - 7), 20, r.p.io[p].analogOut);
    return 0;
  });
}

int cmoduleWriteData(DeviceConfig &r, int position) {
  return eachPosition(position, [&](int p) {
    if (isDigital(r, p))
      return standin::writeImage(r, 2300 + 4 * p, 4, r.p.io[p].digital);
    if (isAnalogOut(r, p))
      return standin::writeImage(r, 2350 + 20 * (p - 7), 20, r.p.io[p].analogOut);
    return 0;
  });
}

// A digital row is given and taken only while its position holds a digital module; other
// rows keep the buffer's bytes.
void cmoduleSetIoToBuffer(const DeviceConfig &r, int p, std::uint8_t *b) {
  if (b && isDigital(r, p))
    std::memcpy(b, &r.p.io[p].digital, sizeof r.p.io[p].digital);
}
void cmoduleGetIoFromBuffer(DeviceConfig &r, int p, const std::uint8_t *b) {
  if (b && isDigital(r, p))
    std::memcpy(&r.p.io[p].digital, b, sizeof r.p.io[p].digital);
}
void cmoduleSetAnOutToBuffer(const DeviceConfig &r, int p, std::uint8_t *b) {
  if (b)
    std::memcpy(b, &r.p.io[p].analogOut, sizeof r.p.io[p].analogOut);
}
void cmoduleGetAnOutFromBuffer(DeviceConfig &r, int p, const std::uint8_t *b) {
  if (b)
    std::memcpy(&r.p.io[p].analogOut, b, sizeof r.p.io[p].analogOut);
}
int cmoduleGetDigitalParamValue(const DeviceConfig &, int, int, int, char *text) { return standin::emptyText(text); }
int cmoduleGetAnoutParamValue(const DeviceConfig &, int, int, int, char *text) { return standin::emptyText(text); }
} // namespace qxm::ostra
