// The analog-input trim popup CTRIM: offset and gain of one analog-input position, kept as
// the last two fields of the position's analog block and written to the first four registers
// of the device's block (4020 + 20 x position) behind the trim right.
#include "qxm/sorn/pages/ctrim.h"

#include "qxm/sorn/core/cdevinfo.h"
#include "qxm/sorn/core/config.h"
#include "qxm/sorn/core/device.h"
#include "qxm/sorn/panels/ctrim.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qxm::sorn {
namespace fw = framework;

namespace {

constexpr int kTrimWords = 4;
constexpr int kTrimPanelKind = 770; // parameter kind 2, page 3
constexpr int kTrimParamKind = 6;

bool inRange(int position) { return position >= 0 && position < kTrimPositions; }

bool analogInput(const DeviceConfig &r, int position) {
  return inRange(position) && cdevinfoGetModuleType(r, position) == devinfo::kIoAnalogIn;
}

int saveOne(DeviceConfig &r, int position) {
  if (!analogInput(r, position))
    return QXM_ERR_BAD_PARAMETER;
  std::uint8_t image[kTrimWords * 2];
  std::memcpy(image, &r.p.io[position].anout.offset, 4);
  std::memcpy(image + 4, &r.p.io[position].anout.gain, 4);
  return configWriteData(utilsGetDevAddr(r), kTrimRegister + kTrimStride * position, kTrimWords, image);
}

int popup(const DeviceConfig &r) { return r.panel(SLOT_CTRIM); }

} // namespace

int ctrimGetModuleIndex(const DeviceConfig &r) {
  int position = -1;
  if (popup(r) > 0)
    GetCtrlVal(popup(r), CTRIM_MODULE, &position);
  return position;
}

void ctrimSetConfigToPanel(DeviceConfig &r) {
  const int position = ctrimGetModuleIndex(r);
  if (!inRange(position))
    return;
  SetCtrlVal(popup(r), CTRIM_OFS, static_cast<double>(r.p.io[position].anout.offset));
  SetCtrlVal(popup(r), CTRIM_GAIN, static_cast<double>(r.p.io[position].anout.gain));
}

void ctrimSaveOfsGainStates(DeviceConfig &r) {
  const int position = ctrimGetModuleIndex(r);
  if (inRange(position))
    r.trimRestore = {r.p.io[position].anout.offset, r.p.io[position].anout.gain};
}

void ctrimRestoreOfsGainStates(DeviceConfig &r) {
  const int position = ctrimGetModuleIndex(r);
  if (!inRange(position))
    return;
  r.p.io[position].anout.offset = r.trimRestore.offset;
  r.p.io[position].anout.gain = r.trimRestore.gain;
}

void ctrimGetOfsGainFromPanel(DeviceConfig &r) {
  const int position = ctrimGetModuleIndex(r);
  if (!inRange(position))
    return;
  ctrimSaveOfsGainStates(r);
  // A field that still shows the stored value keeps it, outside the bounds too: the device's
  // own value went out as the bound when the other field was saved.
  const auto take = [&r](int control, float &value, float lo, float hi) {
    value = drivercore::takeShownField(popup(r), control, value, value,
                                       [lo, hi](float v) { return std::clamp(v, lo, hi); });
  };
  take(CTRIM_OFS, r.p.io[position].anout.offset, kOffsetMin, kOffsetMax);
  take(CTRIM_GAIN, r.p.io[position].anout.gain, kGainMin, kGainMax);
}

int ctrimSaveGainOfs(DeviceConfig &r, int position) {
  if (position >= 0)
    return saveOne(r, position);
  int result = 0;
  for (int p = 0; p < kTrimPositions && result >= 0; ++p)
    if (analogInput(r, p))
      result = saveOne(r, p);
  return result;
}

int ctrimSecureSaveGainOfs(DeviceConfig &r, int position) {
  // Nothing to write there: no gate, no request.
  if (position >= 0 && !analogInput(r, position))
    return QXM_ERR_BAD_PARAMETER;
  const drivercore::RecordHandle h = sornTable().handle(&r);
  const int gate = csecureCheckAuthorized(r, kRightTrim, 2, 0);
  if (sornTable().resolve(h) != &r)
    return QXM_ERR_BAD_PARAMETER; // the record went while the login popup ran
  if (gate < 0 || gate == 1)
    return gate;
  if (!(r.login.rights & kRightTrim))
    return QXM_ERR_ACCESS_DENIED;
  return ctrimSaveGainOfs(r, position);
}

void ctrimCommitValues(DeviceConfig &r) {
  const int address = utilsGetDevAddr(r);
  const drivercore::RecordHandle h = sornTable().handle(&r);
  ctrimGetOfsGainFromPanel(r);
  const int result = ctrimSecureSaveGainOfs(r, ctrimGetModuleIndex(r));
  // The login popup ran the host's events: the record is looked up again.
  if (sornTable().resolve(h) != &r)
    return;
  if (result < 0) {
    fw::cviErrorMessage(QXM_ACTION_WRITE, devGeraeteID, address, result);
    ctrimRestoreOfsGainStates(r);
  }
  ctrimSetConfigToPanel(r);
}

int ctrimDisplayPanel(DeviceConfig &r, int position) {
  if (!inRange(position))
    return QXM_ERR_BAD_PARAMETER;
  if (popup(r) <= 0) {
    const int built = BuildCTRIM(r.panel(SLOT_PARENT));
    r.panel(SLOT_CTRIM) = built; // a failed build is tried again at the next display
    if (built <= 0)
      return built < 0 ? built : QXM_ERR_BAD_PARAMETER;
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int panel = popup(r);
  SetCtrlVal(panel, CTRIM_MODULE, position);
  ctrimUpdateLanguage(r);
  ctrimSetConfigToPanel(r);
  const int address = utilsGetDevAddr(r);
  fw::cviPreparePanelForDotNet(devGeraeteID, address, kTrimPanelKind, panel, 0);
  fw::cviNotifySelectedParameter(cdevinfoGetDeviceID(r), address, kTrimParamKind);
  return DisplayPanel(panel);
}

void ctrimHidePanel(DeviceConfig &r) {
  const int panel = popup(r);
  if (panel <= 0)
    return;
  fw::cviCloseMdiParentWindow(devGeraeteID, panel);
  HidePanel(panel);
}

void ctrimUpdateLanguage(DeviceConfig &r) {
  const int panel = popup(r);
  char text[fw::kLanguageTextSize];
  if (panel <= 0 || !fw::cviGetLanguageString(552, text, sizeof text, -1, 0))
    return;
  SetPanelAttribute(panel, ATTR_TITLE, text);
  const struct {
    int control;
    int word;
  } captions[] = {{CTRIM_STRMODUL, 517}, {CTRIM_STROFS, 259}, {CTRIM_STRGAIN, 260}};
  for (const auto &c : captions)
    if (fw::cviGetLanguageString(c.word, text, sizeof text, -1, 0))
      SetCtrlVal(panel, c.control, text);
  if (fw::cviGetLanguageString(15, text, sizeof text, -1, 0))
    SetCtrlAttribute(panel, CTRIM_OK, ATTR_LABEL_TEXT, text);
  ctrimSetConfigToPanel(r);
}

} // namespace qxm::sorn
