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

// Positions whose digital input feeds an external meter.
bool hasMeter(int position) { return position == 1 || (position >= 5 && position < kIoSlots); }

// The Ostra I/O page as the shared control import steps see it.
class OstraIoPage final : public io::ModuleIoPage<DeviceConfig> {
public:
  // The page adds no state of its own to the base, which holds the record. The functions below can
  // therefore make one for a single call and drop it.
  explicit OstraIoPage(DeviceConfig &r) : ModuleIoPage(r) {}
  int positions() const override { return kIoSlots; }
  // A handle for a position that is not placed is ignored, which keeps the index into ioControl in
  // range.
  void setControlHandle(int p, int handle) override {
    if (placed(p))
      r_.ioControl[p] = handle;
  }
  int syncInterval() const override { return static_cast<int>(r_.p.clock.interval); }
  void setSyncInterval(int seconds) override {
    // Stored first, because cclockIntervalToPanel gets only the record and no interval.
    r_.p.clock.interval = static_cast<std::uint32_t>(seconds);
    cclockIntervalToPanel(r_);
  }
  // A position without a meter, such as 0 or 3, answers 0, and setMeterExponent ignores it. The
  // test comes before the cmeters call in both.
  int meterExponent(int p) const override { return hasMeter(p) ? cmetersGetExponent(r_, p) : 0; }
  void setMeterExponent(int p, int exponent) override {
    if (hasMeter(p))
      cmetersSetExponent(r_, p, exponent);
  }
  const char *logicText(int k, bool on) const override {
    // The logic texts come in four pairs, 0 to 3; any other index gives nullptr, so callers must
    // be ready for it.
    if (k < 0 || k > 3)
      return nullptr;
    return on ? r_.p.logic.onText[k] : r_.p.logic.offText[k];
  }
};

} // namespace

// What the controls call, on this family's record: each forwards to the shared steps over
// the page above.
void CtrlImportUpdateControlParameters(DeviceConfig &r, int position) { OstraIoPage(r).copyFromControl(position); }
void CtrlImportGetControlParameters(DeviceConfig &r, int position) { OstraIoPage(r).copyToControl(position); }
int CtrlImportGetDinFunction(DeviceConfig &r, int position) {
  return io::ctrlImportGetDinFunction(OstraIoPage(r), position);
}
void CtrlImportSetDinFunction(DeviceConfig &r, int position, int code) {
  io::ctrlImportSetDinFunction(OstraIoPage(r), position, code);
}
int CtrlImportGetDoutFunction(DeviceConfig &r, int position) {
  return io::ctrlImportGetDoutFunction(OstraIoPage(r), position);
}
void CtrlImportSetDoutFunction(DeviceConfig &r, int position, int code) {
  io::ctrlImportSetDoutFunction(OstraIoPage(r), position, code);
}
void CtrlImportDigitalDirectionNotify(DeviceConfig &r, int handle, int position, int direction) {
  io::ctrlImportDigitalDirectionNotify(OstraIoPage(r), handle, position, direction);
}
void CtrlImportSetPanelHandle(DeviceConfig &r, int position, int handle) {
  // Goes through the page so that its check on placed positions applies here too.
  OstraIoPage(r).setControlHandle(position, handle);
}
void CtrlImportSetModuleType(DeviceConfig &r, int position, int type) { OstraIoPage(r).setTypeByte(position, type); }
// Reads the record directly, since the page needs a record it may change and this one is const.
// The position is not used: the device has one interval.
int CtrlImportGetSyncIntervall(const DeviceConfig &r, int) { return static_cast<int>(r.p.clock.interval); }
void CtrlImportSetSyncIntervall(DeviceConfig &r, int, int seconds) { OstraIoPage(r).setSyncInterval(seconds); }
int CtrlImportGetIoExponent(const DeviceConfig &r, int position) {
  // Repeats the rule of meterExponent for a const record; the two must change together.
  return hasMeter(position) ? cmetersGetExponent(r, position) : 0;
}
void CtrlImportSetIoExponent(DeviceConfig &r, int position, int exponent) {
  OstraIoPage(r).setMeterExponent(position, exponent);
}
std::string CtrlImportLogicOnText(const DeviceConfig &r, int k) {
  // An index outside 0 to 3 is passed on as nullptr, the same answer logicText gives. The text is
  // returned as a string of its own, so it does not depend on the record afterwards.
  return io::ctrlImportBoundedText(k >= 0 && k < 4 ? r.p.logic.onText[k] : nullptr);
}
std::string CtrlImportLogicOffText(const DeviceConfig &r, int k) {
  return io::ctrlImportBoundedText(k >= 0 && k < 4 ? r.p.logic.offText[k] : nullptr);
}
// Does nothing on this family; the function is there for the controls to call.
void CtrlImportUpdateDoutMeterMenu(DeviceConfig &) {}

// ---- the quantity catalogue and scaling ----
// Kept apart from Sorn's: Ostra's catalogue is its measurement configuration and its units keep
// their prefix bits; Sorn's is its own quantity view.
int CtrlImportIsMeasTypeValid(const DeviceConfig &r, int code) { return meastypeIsValid(ostraMeasConfig(r), code); }
// Basic types and names are worked out from the mean types alone, whereas validity, units and
// nominal values need the whole measurement configuration.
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
  // Only the low 16 bits of the unit code go to the text lookup. The buffer starts empty, so the
  // result is an empty string if nothing is written to it.
  framework::unitString(meastypeGetUnitCode(ostraMeasConfig(r), code) & 0xFFFF, text);
  return text;
}
int CtrlImportGetNominalValue(const DeviceConfig &r, int code, int primary) {
  // The cast drops the fraction toward zero: 230.9 becomes 230.
  return static_cast<int>(meastypeGetNennVal(ostraMeasConfig(r), code, primary));
}
void CtrlImportGetNominalRange(const DeviceConfig &r, int code, float *minimum, float *maximum, int primary) {
  meastypeGetNennRange(ostraMeasConfig(r), code, minimum, maximum, primary);
}
// The two unnamed numbers belong to the shared call and have no effect here.
int CtrlImportAddToListControl(const DeviceConfig &r, int panel, int, int control, int code) {
  return meastypeAddToListControl(ostraMeasConfig(r), panel, control, code);
}
float CtrlImportSetScaledVal(const DeviceConfig &r, float value, int code, int *unit) {
  return cmeasSetScaledVal(r, value, code, unit);
}
float CtrlImportGetScaledVal(const DeviceConfig &r, float value, int code) { return cmeasGetScaledVal(r, value, code); }
char *CtrlImportGetLanguageString(int word, char *text, int lineLength, int capital) {
  // This form of the call passes no buffer size, so the caller's text must have room for a
  // language word; the line length is not a substitute for it.
  return framework::cviGetLanguageString(word, text, lineLength, capital);
}
// Range and unit are the same for every record and position, which is why both parameters stay
// unnamed here and in CtrlImportGetOutputUnit.
void CtrlImportGetOutputRange(const DeviceConfig &, int, float *minimum, float *maximum) {
  io::ctrlImportGetOutputRange(minimum, maximum);
}
const char *CtrlImportGetOutputUnit(const DeviceConfig &, int) { return io::ctrlImportGetOutputUnit(); }

} // namespace qxm::ostra
