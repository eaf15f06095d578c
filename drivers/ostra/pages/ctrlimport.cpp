// The Ostra record behind the shared control import steps.
#include "qxm/ostra/pages/ctrlimport.h"

#include <qxm/io/import.h>

#include <qxm/framework/unit.h>
#include <qxm/framework/wrap.h>
#include <qxm/measurement/meastype.h>

#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cclock.h"
#include "qxm/ostra/pages/cmeas.h"
#include "qxm/ostra/pages/cmeters.h"
#include "qxm/ostra/pages/cmodule.h"
#include "qxm/ostra/core/depend.h"
#include "qxm/ostra/core/notebook.h"

namespace qxm::ostra {
using namespace qxm::measurement;
namespace {

bool valid(int position) { return position >= 0 && position < kIoSlots; }
// Positions whose digital input feeds an external meter.
bool hasMeter(int position) { return position == 1 || (position >= 5 && position < kIoSlots); }

// The Ostra I/O page as the shared control import steps see it.
class OstraIoPage final : public io::IoPage {
public:
  explicit OstraIoPage(DeviceConfig &r) : r_(r) {}
  int positions() const override { return kIoSlots; }
  void copyFromControl(int p) override { cmoduleCopyFromControlData(r_, p); }
  void copyToControl(int p) override { cmoduleCopyToControlData(r_, p); }
  void showPosition(int p) override { cmoduleSetConfigToPanel(r_, p); }
  int inputFunction(int p) override { return cmoduleGetInputFunction(r_, p); }
  void setInputFunction(int p, int code) override { cmoduleSetInputFunction(r_, p, code); }
  int outputFunction(int p) override { return cmoduleGetOutputFunction(r_, p); }
  void setOutputFunction(int p, int code) override { cmoduleSetOutputFunction(r_, p, code); }
  void resetReferences(int p) override { dependResetInOuts(r_, p); }
  void validateDependentPages() override { dependValidateExtMeters(r_); }
  void setDefaults(int p) override { cmoduleSetDefaultValue(r_, p); }
  void showDeviceInfo() override { cdevinfoSetConfigToPanel(r_); }
  int typeByte(int p) const override { return valid(p) ? r_.p.hw.modules[p] : 0; }
  void setTypeByte(int p, int type) override {
    if (valid(p))
      r_.p.hw.modules[p] = static_cast<std::uint8_t>(type & 0xFF);
  }
  void setControlHandle(int p, int handle) override {
    if (valid(p))
      r_.ioControl[p] = handle;
  }
  int syncInterval() const override { return static_cast<int>(r_.p.clock.interval); }
  void setSyncInterval(int seconds) override {
    r_.p.clock.interval = static_cast<std::uint32_t>(seconds);
    cclockIntervalToPanel(r_);
  }
  int meterExponent(int p) const override { return hasMeter(p) ? cmetersGetExponent(r_, p) : 0; }
  void setMeterExponent(int p, int exponent) override {
    if (hasMeter(p))
      cmetersSetExponent(r_, p, exponent);
  }
  const char *logicText(int k, bool on) const override {
    if (k < 0 || k > 3)
      return nullptr;
    return on ? r_.p.logic.onText[k] : r_.p.logic.offText[k];
  }

private:
  DeviceConfig &r_;
};

} // namespace

void CtrlImportUpdateControlParameters(DeviceConfig &r, int position) { OstraIoPage(r).copyFromControl(position); }
void CtrlImportGetControlParameters(DeviceConfig &r, int position) { OstraIoPage(r).copyToControl(position); }
int CtrlImportGetDinFunction(DeviceConfig &r, int position) {
  OstraIoPage page(r);
  return io::ctrlImportGetDinFunction(page, position);
}
void CtrlImportSetDinFunction(DeviceConfig &r, int position, int code) {
  OstraIoPage page(r);
  io::ctrlImportSetDinFunction(page, position, code);
}
int CtrlImportGetDoutFunction(DeviceConfig &r, int position) {
  OstraIoPage page(r);
  return io::ctrlImportGetDoutFunction(page, position);
}
void CtrlImportSetDoutFunction(DeviceConfig &r, int position, int code) {
  OstraIoPage page(r);
  io::ctrlImportSetDoutFunction(page, position, code);
}
void CtrlImportDigitalDirectionNotify(DeviceConfig &r, int handle, int position, int direction) {
  OstraIoPage page(r);
  io::ctrlImportDigitalDirectionNotify(page, handle, position, direction);
}
void CtrlImportSetPanelHandle(DeviceConfig &r, int position, int handle) {
  OstraIoPage(r).setControlHandle(position, handle);
}
void CtrlImportSetModuleType(DeviceConfig &r, int position, int type) { OstraIoPage(r).setTypeByte(position, type); }
int CtrlImportGetSyncIntervall(const DeviceConfig &r, int) { return static_cast<int>(r.p.clock.interval); }
void CtrlImportSetSyncIntervall(DeviceConfig &r, int, int seconds) { OstraIoPage(r).setSyncInterval(seconds); }
int CtrlImportGetIoExponent(const DeviceConfig &r, int position) {
  return hasMeter(position) ? cmetersGetExponent(r, position) : 0;
}
void CtrlImportSetIoExponent(DeviceConfig &r, int position, int exponent) {
  OstraIoPage(r).setMeterExponent(position, exponent);
}
std::string CtrlImportLogicOnText(const DeviceConfig &r, int k) {
  return io::ctrlImportBoundedText(k >= 0 && k < 4 ? r.p.logic.onText[k] : nullptr);
}
std::string CtrlImportLogicOffText(const DeviceConfig &r, int k) {
  return io::ctrlImportBoundedText(k >= 0 && k < 4 ? r.p.logic.offText[k] : nullptr);
}
void CtrlImportUpdateDoutMeterMenu(DeviceConfig &) {}

// ---- the quantity catalogue and scaling ----
int CtrlImportIsMeasTypeValid(const DeviceConfig &r, int code) { return meastypeIsValid(ostraMeasConfig(r), code); }
int CtrlImportGetBasicMeasType(const DeviceConfig &r, int code) {
  return meastypeGetBasicMeasType(r.p.mean.meanTypes, code);
}
std::string CtrlImportGetMeasTypeName(const DeviceConfig &r, int code) {
  std::string name;
  meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
  return name;
}
std::string CtrlImportGetMeasUnit(const DeviceConfig &r, int code) {
  char text[framework::kUnitTextSize] = "";
  framework::unitString(meastypeGetUnitCode(ostraMeasConfig(r), code) & 0xFFFF, text);
  return text;
}
int CtrlImportGetNominalValue(const DeviceConfig &r, int code, int primary) {
  return static_cast<int>(meastypeGetNennVal(ostraMeasConfig(r), code, primary));
}
void CtrlImportGetNominalRange(const DeviceConfig &r, int code, float *minimum, float *maximum, int primary) {
  meastypeGetNennRange(ostraMeasConfig(r), code, minimum, maximum, primary);
}
int CtrlImportAddToListControl(const DeviceConfig &r, int panel, int, int control, int code) {
  return meastypeAddToListControl(ostraMeasConfig(r), panel, control, code);
}
float CtrlImportSetScaledVal(const DeviceConfig &r, float value, int code, int *unit) {
  return cmeasSetScaledVal(r, value, code, unit);
}
float CtrlImportGetScaledVal(const DeviceConfig &r, float value, int code) { return cmeasGetScaledVal(r, value, code); }
char *CtrlImportGetLanguageString(int word, char *text, int lineLength, int capital) {
  return framework::cviGetLanguageString(word, text, lineLength, capital);
}
void CtrlImportGetOutputRange(const DeviceConfig &, int, float *minimum, float *maximum) {
  io::ctrlImportGetOutputRange(minimum, maximum);
}
const char *CtrlImportGetOutputUnit(const DeviceConfig &, int) { return io::ctrlImportGetOutputUnit(); }

} // namespace qxm::ostra
