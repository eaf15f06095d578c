// The calibration popup CTRIM: offset and gain correction of one analog position. The pair
// lies in the position's I/O slot; the device keeps it in the first two floats of the
// 20-register block from 2350 + 20 x position.
#include "qxm/ostra/pages/ctrim.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/device.h"
#include "qxm/ostra/core/notebook.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/csecure.h"
#include "qxm/ostra/panels/ctrim.h"

#include <qxm/abi/errors.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/devinfo/devinfo.h>
#include <qxm/drivercore/shown_field.h>
#include <qxm/access_control/secure.h>
#include <qxm/ui/ui.h>

#include <algorithm>
#include <cstring>

namespace qxm::ostra {
namespace {

// Shows, reads and saves the offset and gain of one analog position. The popup itself remembers
// which position it shows, in its module control, and the panel functions ask it there before they
// touch the record. Values move from device to record to panel and back, each step being its own
// function: taking the fields keeps the previous pair in trimState, and a caller whose save fails
// can put it back. A save reads the position's whole register block first and changes just the
// pair in it. The secured save adds a check of rights that may open a login popup.
constexpr int kTrimRegister = 2350;
constexpr int kTrimStride = 20;
constexpr int kTrimRegisters = 20;
// Both constants serve only as selectors between the two floats here; no address is computed from
// them.
constexpr std::size_t kOffsetByte = 32; // word 9 of the slot
constexpr std::size_t kGainByte = 36;   // word 10
constexpr int kRightTrim = 256;
constexpr int kTrimPanelId = 770; // parameter kind 2, page 3
constexpr int kTrimParamKind = 6;

// Guards the indexing of the I/O slots, and also turns away the -1 that stands for no position
// shown.
bool inSlots(int position) { return position >= 0 && position < kIoSlots; }

// Any selector other than kOffsetByte means the gain, here and in setSlotFloat.
float slotFloat(const DeviceConfig &r, int position, std::size_t at) {
  return at == kOffsetByte ? r.p.io[position].analogOut.offset : r.p.io[position].analogOut.gain;
}

void setSlotFloat(DeviceConfig &r, int position, std::size_t at, float v) {
  (at == kOffsetByte ? r.p.io[position].analogOut.offset : r.p.io[position].analogOut.gain) = v;
}

// Position 3, for example, starts at 2350 + 20 x 3 = 2410. Stride and block length are equal, so
// the blocks adjoin without overlap.
int blockRegister(int position) { return kTrimRegister + kTrimStride * position; }

bool isAnalogInput(const DeviceConfig &r, int position) {
  return cdevinfoGetModuleType(r, position) == devinfo::kIoAnalogIn;
}

int readOne(DeviceConfig &r, int position) {
  if (!inSlots(position))
    return QXM_ERR_BAD_PARAMETER;
  std::uint8_t block[kTrimRegisters * 2] = {};
  const int result = configReadData(utilsGetCurrentDeviceAddr(r), blockRegister(position), kTrimRegisters, block);
  // The record changes only after a good read; on an error it keeps its pair and the zeros of the
  // local block go nowhere.
  if (result >= 0) {
    std::memcpy(&r.p.io[position].analogOut.offset, block, 4);
    std::memcpy(&r.p.io[position].analogOut.gain, block + 4, 4);
  }
  return result;
}

int saveOne(DeviceConfig &r, int position) {
  if (!inSlots(position))
    return QXM_ERR_BAD_PARAMETER;
  // The block's other 16 registers go back as the device holds them.
  std::uint8_t block[kTrimRegisters * 2] = {};
  const int address = utilsGetCurrentDeviceAddr(r);
  const int read = configReadData(address, blockRegister(position), kTrimRegisters, block);
  // Without this return a failed read would send a block of zeros to the device in place of the
  // registers outside the pair.
  if (read < 0)
    return read;
  std::memcpy(block, &r.p.io[position].analogOut.offset, 4);
  std::memcpy(block + 4, &r.p.io[position].analogOut.gain, 4);
  return configWriteData(address, blockRegister(position), kTrimRegisters, block);
}

// Every analog input among positions 0 to last, stopping at the first error.
template <class Step> int overAnalogInputs(DeviceConfig &r, int last, Step step) {
  int result = 0;
  // The result is tested before each step, so an error is returned as it came and later positions
  // stay untouched. With no analog input in the range the result is 0.
  for (int position = 0; position <= last && result >= 0; ++position)
    if (isAnalogInput(r, position))
      result = step(r, position);
  return result;
}

int shownPosition(DeviceConfig &r) { return r.panels[PNL_CTRIM] > 0 ? ctrimGetModuleIndex(r) : -1; }

} // namespace

// A position outside the slots reads as 0, for the gain as well.
float ctrimOffset(const DeviceConfig &r, int position) {
  return inSlots(position) ? slotFloat(r, position, kOffsetByte) : 0.0f;
}
float ctrimGain(const DeviceConfig &r, int position) {
  return inSlots(position) ? slotFloat(r, position, kGainByte) : 0.0f;
}

int ctrimHelp(int event, int eventData1, int eventData2, int control) {
  return access_control::ctrimHelp(event, eventData1, eventData2, control);
}

// Builds the popup on first use and reuses it afterwards. The position must be in its control
// before the fields are filled, because ctrimSetConfigToPanel reads it back from there.
int ctrimDisplayPanel(DeviceConfig &r, int position) {
  if (!inSlots(position))
    return QXM_ERR_BAD_PARAMETER;
  if (r.panels[PNL_CTRIM] <= 0) {
    const int built = BuildCTRIM(r.panels[PNL_PARENT]);
    // The handle is stored even when the build failed; being 0 or less, it makes the next call
    // build again.
    r.panels[PNL_CTRIM] = built;
    if (built <= 0)
      return built;
    // The panel keeps a bare pointer to the record, so the record must outlive it.
    SetPanelAttribute(built, ATTR_CALLBACK_DATA, static_cast<void *>(&r));
  }
  const int panel = r.panels[PNL_CTRIM];
  SetCtrlVal(panel, CTRIM_MODULE, position);
  ctrimUpdateLanguage(r);
  // Filled again here because ctrimUpdateLanguage returns before its own fill when the title's
  // word is missing.
  ctrimSetConfigToPanel(r);
  const int address = utilsGetCurrentDeviceAddr(r);
  // The id packs two numbers: 770 & 0xFF is 2 and 770 >> 8 is 3.
  framework::cviPreparePanelForDotNet(devGeraeteID, address, kTrimPanelId & 0xFF, panel, kTrimPanelId >> 8);
  framework::cviNotifySelectedParameter(devGeraeteID, address, kTrimParamKind);
  SetPanelAttribute(panel, ATTR_TITLEBAR_VISIBLE, 1);
  return DisplayPanel(panel);
}

void ctrimHidePanel(DeviceConfig &r) {
  const int panel = r.panels[PNL_CTRIM];
  if (panel <= 0)
    return;
  framework::cviCloseMdiParentWindow(devGeraeteID, panel);
  configHidePopup(r, PNL_CTRIM);
}

// Gives -1 while the popup is not built.
int ctrimGetModuleIndex(DeviceConfig &r) {
  int position = -1;
  if (r.panels[PNL_CTRIM] > 0)
    GetCtrlVal(r.panels[PNL_CTRIM], CTRIM_MODULE, &position);
  return position;
}

// Call this before a save and ctrimRestoreOfsGainStates if that save fails. It changes the record
// only, not the device.
int ctrimGetOfsGainFromPanel(DeviceConfig &r) {
  const int position = shownPosition(r);
  if (!inSlots(position))
    return QXM_ERR_BAD_PARAMETER;
  const int panel = r.panels[PNL_CTRIM];
  // The previous pair, kept whole for a failed save.
  r.trimState[0] = slotFloat(r, position, kOffsetByte);
  r.trimState[1] = slotFloat(r, position, kGainByte);
  // A field that still shows the stored value keeps it, outside the bounds too: the device's
  // own value went out as the bound when the other field was saved.
  const auto take = [&](int control, std::size_t at, float lo, float hi) {
    const float held = slotFloat(r, position, at);
    setSlotFloat(r, position, at, drivercore::takeShownField(panel, control, held, held, [lo, hi](float v) {
                   return std::clamp(v, lo, hi);
                 }));
  };
  // An edited offset is held to -10 to 10 and an edited gain to 90 to 110, so a typed gain of 80
  // becomes 90. A stored 85 still on show stays 85.
  take(CTRIM_OFS, kOffsetByte, -10.0f, 10.0f);
  take(CTRIM_GAIN, kGainByte, 90.0f, 110.0f);
  return 0;
}

// trimState holds one pair and not its position, so the popup must still show the position the
// pair was taken from. The fields on the panel are not refreshed here.
void ctrimRestoreOfsGainStates(DeviceConfig &r) {
  const int position = shownPosition(r);
  if (!inSlots(position))
    return;
  setSlotFloat(r, position, kOffsetByte, r.trimState[0]);
  setSlotFloat(r, position, kGainByte, r.trimState[1]);
}

int ctrimSetConfigToPanel(DeviceConfig &r) {
  const int position = shownPosition(r);
  if (!inSlots(position))
    return 0;
  SetCtrlVal(r.panels[PNL_CTRIM], CTRIM_OFS, static_cast<double>(slotFloat(r, position, kOffsetByte)));
  SetCtrlVal(r.panels[PNL_CTRIM], CTRIM_GAIN, static_cast<double>(slotFloat(r, position, kGainByte)));
  return 0;
}

// A negative position means every analog input among 0 to 3, while ctrimSaveGainOfs covers 0 to 9.
int ctrimReadGainOfs(DeviceConfig &r, int position) {
  return position < 0 ? overAnalogInputs(r, 3, readOne) : readOne(r, position);
}

int ctrimSaveGainOfs(DeviceConfig &r, int position) {
  return position < 0 ? overAnalogInputs(r, 9, saveOne) : saveOne(r, position);
}

// Takes a single position only: a negative one, which ctrimSaveGainOfs would read as all analog
// inputs, is refused first.
int ctrimSecureSaveGainOfs(DeviceConfig &r, int module) {
  if (!inSlots(module))
    return QXM_ERR_BAD_PARAMETER;
  // Fetched before the check, since the record may no longer exist afterwards.
  const int address = utilsGetCurrentDeviceAddr(r);
  const int gate = csecureCheckAuthorized(r, kRightTrim, 2, 0);
  // Compares addresses only and so does not touch the record, which must not be read until this
  // test has passed.
  if (devGetConfigFromAddr(address) != &r)
    return QXM_ERR_BAD_PARAMETER; // the record went while the login popup ran
  if (gate != 0)
    return gate;
  // A passed check alone is not enough; the right must also be set in the record's login.
  if (!(r.login.rights & kRightTrim))
    return QXM_ERR_ACCESS_DENIED;
  return ctrimSaveGainOfs(r, module);
}

void ctrimUpdateLanguage(DeviceConfig &r) {
  const int panel = r.panels[PNL_CTRIM];
  char text[framework::kLanguageTextSize];
  // Without the title's word the whole update ends here, and the other labels keep their text.
  if (panel <= 0 || !framework::cviGetLanguageString(552, text, sizeof text, -1, 0))
    return;
  SetPanelAttribute(panel, ATTR_TITLE, text);
  pageShowWords(panel, {{&CTRIM_STRMODUL, 517}, {&CTRIM_STROFS, 259}, {&CTRIM_STRGAIN, 260}});
  if (framework::cviGetLanguageString(15, text, sizeof text, -1, 0))
    SetCtrlAttribute(panel, CTRIM_OK, ATTR_LABEL_TEXT, text);
  ctrimSetConfigToPanel(r);
}

} // namespace qxm::ostra
