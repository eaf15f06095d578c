#pragma once
// What an I/O position control may ask of its driver, and the steps that combine several
// operations of the driver's I/O page. A position is 0 to the page's last; none accepts -1.
#include <cstdint>
#include <string>

namespace qxm::io {

// A driver's I/O page as the controls see it. Positions outside the page are refused by the
// implementation (nothing changes, lookups give 0).
class IoPage {
public:
  virtual ~IoPage() = default;
  virtual int positions() const = 0;
  // Control copy -> record, record -> control copy (nothing without a control).
  virtual void copyFromControl(int position) = 0;
  virtual void copyToControl(int position) = 0;
  virtual void showPosition(int position) = 0;
  virtual int inputFunction(int position) = 0;
  virtual void setInputFunction(int position, int code) = 0;
  virtual int outputFunction(int position) = 0;
  virtual void setOutputFunction(int position, int code) = 0;
  // The references other pages hold to the position under its current kind go.
  virtual void resetReferences(int position) = 0;
  virtual void validateDependentPages() = 0;
  virtual void setDefaults(int position) = 0;
  virtual void showDeviceInfo() = 0;
  virtual int typeByte(int position) const = 0;
  virtual void setTypeByte(int position, int type) = 0;
  virtual void setControlHandle(int position, int handle) = 0;
  virtual int syncInterval() const = 0;
  virtual void setSyncInterval(int seconds) = 0; // stored as given, shown on the clock page
  // The display exponent of the external meter a position feeds; positions without one: 0.
  virtual int meterExponent(int position) const = 0;
  virtual void setMeterExponent(int position, int exponent) = 0;
  // The raw 20-byte ON or OFF text of logic output k (null for another k).
  virtual const char *logicText(int k, bool on) const = 0;
};

// The part of a driver's I/O page that every driver's module page names alike: its steps are
// the driver's own functions found beside its record type (cmoduleCopyFromControlData,
// cmoduleCopyToControlData, cmoduleSetConfigToPanel, cmoduleGet/SetInputFunction,
// cmoduleGet/SetOutputFunction, cmoduleSetDefaultValue, dependResetInOuts,
// dependValidateExtMeters, cdevinfoSetConfigToPanel), the type bytes those of r.p.hw.modules.
// A driver adds what its page holds otherwise: positions, control handles, clock, meters,
// logic texts.
template <class Record> class ModuleIoPage : public IoPage {
public:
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
  int typeByte(int p) const override { return placed(p) ? r_.p.hw.modules[p] : 0; }
  void setTypeByte(int p, int type) override {
    if (placed(p))
      r_.p.hw.modules[p] = static_cast<std::uint8_t>(type & 0xFF);
  }

protected:
  explicit ModuleIoPage(Record &r) : r_(r) {}
  bool placed(int p) const { return p >= 0 && p < positions(); }
  Record &r_;
};

inline constexpr int kLogicTextChars = 20;

// Runs f(position) for one position, or for positions 0 to count - 1 in turn for -1, stopping at
// the first negative result (the result of the last run otherwise); any other position outside
// the page runs nothing and gives 0.
template <class F> int eachPosition(int position, int count, F f) {
  if (position >= 0)
    return position < count ? f(position) : 0;
  if (position != -1)
    return 0;
  int result = 0;
  for (int p = 0; p < count; ++p)
    if ((result = f(p)) < 0)
      return result;
  return result;
}

// The function of the control's edited block (the record takes it first).
int ctrlImportGetDinFunction(IoPage &page, int position);
int ctrlImportGetDoutFunction(IoPage &page, int position);
// Copy-from, the rule, copy-to, then the dependent pages check and show again.
void ctrlImportSetDinFunction(IoPage &page, int position, int code);
// Copy-from, the rule, then every position's control takes and shows its block: a logic
// output moved away from another position shows there at once.
void ctrlImportSetDoutFunction(IoPage &page, int position, int code);
// After a control replaced itself by the other direction's (0 input, 1 output): references
// of the old kind go, the type byte becomes high nibble | 8 | kind (3, 4, or 0 for another
// direction), the new handle is stored, the new direction's defaults set, the dependent pages
// validated, the position and the device information shown.
void ctrlImportDigitalDirectionNotify(IoPage &page, int handle, int position, int direction);
// The same steps on a page made for the call (a driver's page over its record).
inline int ctrlImportGetDinFunction(IoPage &&page, int position) { return ctrlImportGetDinFunction(page, position); }
inline int ctrlImportGetDoutFunction(IoPage &&page, int position) { return ctrlImportGetDoutFunction(page, position); }
inline void ctrlImportSetDinFunction(IoPage &&page, int position, int code) {
  ctrlImportSetDinFunction(page, position, code);
}
inline void ctrlImportSetDoutFunction(IoPage &&page, int position, int code) {
  ctrlImportSetDoutFunction(page, position, code);
}
inline void ctrlImportDigitalDirectionNotify(IoPage &&page, int handle, int position, int direction) {
  ctrlImportDigitalDirectionNotify(page, handle, position, direction);
}
// The logic output's text, at most 20 characters, ending at the first NUL.
std::string ctrlImportLogicText(const IoPage &page, int k, bool on);
// A raw 20-byte logic text (not necessarily terminated) as a bounded string; "" for null.
std::string ctrlImportBoundedText(const char *text);
// The analog outputs' fixed range and unit.
void ctrlImportGetOutputRange(float *minimum, float *maximum);
const char *ctrlImportGetOutputUnit();

} // namespace qxm::io
