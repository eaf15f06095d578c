// The catalogue's list and string control helpers (the parts that use the UI).
#include "qxm/measurement/meastype.h"

#include "qxm/framework/unit.h"
#include "qxm/ui/attributes.h"
#include "qxm/ui/ui.h"

#include <cstdio>

namespace qxm::measurement {

namespace {

// Takes a std::string so that callers can pass text built in a local buffer as well.
void setText(int panel, int control, const std::string &text) { SetCtrlVal(panel, control, text); }

// Control numbers of 0 or below mean that there is no such control and are skipped, so callers can
// pass one for an unused slot.
void setVisible(int netzform, int panel, int control, int index) {
  if (control > 0)
    SetCtrlAttribute(panel, control, ATTR_VISIBLE, meastypeBaseValueIsValid(netzform, index));
}

} // namespace

// The callbacks hold a pointer to config, not a copy: config must outlive the catalogue, and later
// changes to it show up in the answers. Nominal values are requested with primary 0.
MeasTypeCatalogue meastypeCatalogue(const MeasConfig &config) {
  const MeasConfig *c = &config;
  MeasTypeCatalogue k;
  k.isValid = [c](int code) { return meastypeIsValid(*c, code) != 0; };
  k.name = [c](int code, std::string &text) { return meastypeGetMeasTypeName(c->mean.meanTypes, code, text); };
  k.unitCode = [c](int code) { return meastypeGetUnitCode(*c, code); };
  k.nominal = [c](int code) { return meastypeGetNennVal(*c, code, 0); };
  return k;
}

// An invalid code adds nothing and returns 0, otherwise the result of InsertListItem() is passed
// on. The code is stored as the item's value, so a selection can be read back without parsing its
// label. A valid code without a name gets an empty label.
int meastypeAddToListControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code) {
  if (!catalogue.isValid(code))
    return 0;
  std::string name;
  catalogue.name(code, name);
  return InsertListItem(panel, control, -1, name.c_str(), code);
}

void meastypeSetStringControlValue(const MeasTypeCatalogue &catalogue, int panel, int control, int code) {
  std::string text;
  // An invalid code leaves text empty, and writing it clears whatever the control showed before.
  if (catalogue.isValid(code))
    catalogue.name(code, text);
  // The hook is optional. When present it runs before the text is written, so the character set is
  // in place first.
  if (const auto set = qxm::framework::unitLanguageHooks().setCtrlCharacterSet)
    set(panel, control);
  setText(panel, control, text);
}

void meastypeSetUnitToStringControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code) {
  std::string text;
  if (catalogue.isValid(code))
    text = qxm::framework::unitText(catalogue.unitCode(code));
  setText(panel, control, text);
}

void meastypeSetNominalValueToStringControl(const MeasTypeCatalogue &catalogue, int panel, int control, int code) {
  // Starts empty so that an invalid code blanks the control. The number is padded to at least
  // seven characters with three decimals: 5 appears as two blanks and 5.000.
  char text[64] = "";
  if (catalogue.isValid(code))
    std::snprintf(text, sizeof text, "%7.3f", catalogue.nominal(code));
  setText(panel, control, text);
}

// The temporary catalogue lasts until the call returns, so its pointer to config cannot outlive
// the caller's reference. The other MeasConfig overloads work the same way.
int meastypeAddToListControl(const MeasConfig &config, int panel, int control, int code) {
  return meastypeAddToListControl(meastypeCatalogue(config), panel, control, code);
}

void meastypeSetStringControlValue(const MeasConfig &config, int panel, int control, int code) {
  meastypeSetStringControlValue(meastypeCatalogue(config), panel, control, code);
}

void meastypeSetUnitToStringControl(const MeasConfig &config, int panel, int control, int code) {
  meastypeSetUnitToStringControl(meastypeCatalogue(config), panel, control, code);
}

void meastypeSetNominalValueToStringControl(const MeasConfig &config, int panel, int control, int code) {
  meastypeSetNominalValueToStringControl(meastypeCatalogue(config), panel, control, code);
}

// One index decides for both controls, which therefore appear and disappear together.
void meastypeSet2ControlsVisible(int netzform, int panel, int control1, int control2, int index) {
  setVisible(netzform, panel, control1, index);
  setVisible(netzform, panel, control2, index);
}

void meastypeSet3ControlsVisible(int netzform, int panel, int control1, int control2, int control3, int index) {
  setVisible(netzform, panel, control1, index);
  setVisible(netzform, panel, control2, index);
  setVisible(netzform, panel, control3, index);
}

} // namespace qxm::measurement
