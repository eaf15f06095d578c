// The disturbance-recorder page's module: trigger, pre-trigger, samples and the twelve
// recorded quantities; check, transfers, buffer row, parameter texts and the panel CDISTURB.
#include "qxm/ostra/pages/cdisturb.h"

#include "qxm/ostra/core/config.h"
#include "qxm/ostra/core/meas.h"
#include "qxm/ostra/pages/cdevinfo.h"
#include "qxm/ostra/pages/climit.h"
#include "qxm/ostra/pages/clogger.h"
#include "qxm/ostra/pages/clogic.h"
#include "qxm/ostra/pages/ring.h"
#include "qxm/ostra/panels/cdisturb.h"
#include "qxm/ostra/panels/clogset.h"

#include <qxm/core/version_word.h>
#include <qxm/drivercore/stored_item.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/logger/logger.h>
#include <qxm/measurement/meastype.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::ostra {
using namespace qxm::measurement;
using namespace qxm::logger;
namespace fw = qxm::framework;

namespace {
constexpr int kFirstRegister = 4000;
constexpr int kRegisters = 15;
// Fifteen registers of two bytes are 30 bytes. A field added to DisturbPars without adapting
// kRegisters stops the build here, before a write could send a block of the wrong length.
static_assert(2 * kRegisters == sizeof(DisturbPars));

// The transfers depend on this feature of the device; without it they return 0 at once and leave
// the block as it is.
bool present(const DeviceConfig &r) { return core::versionHas(r.p.hw.cu, core::versionLOGGER); }
int page(const DeviceConfig &r) { return r.panels[PNL_CDISTURB]; }
// The control ids are variables, so a panel handle alone is not enough: the first ring's id must
// be set too before a control is addressed.
bool built(const DeviceConfig &r) { return page(r) > 0 && CDISTURB_MEASTYPE1 > 0; }

// Addresses and not values: the ids are read when a ring is used, while a copy taken at start-up
// would keep whatever they held then.
int *const kRings[12] = {&CDISTURB_MEASTYPE1, &CDISTURB_MEASTYPE2,  &CDISTURB_MEASTYPE3,  &CDISTURB_MEASTYPE4,
                         &CDISTURB_MEASTYPE5, &CDISTURB_MEASTYPE6,  &CDISTURB_MEASTYPE7,  &CDISTURB_MEASTYPE8,
                         &CDISTURB_MEASTYPE9, &CDISTURB_MEASTYPE10, &CDISTURB_MEASTYPE11, &CDISTURB_MEASTYPE12};

} // namespace

void cdisturbSetDefaultValue(DeviceConfig &r) { r.p.disturb = cdisturbDefaultValues; }

// Supplies the overload of the same name with the two answers that depend on the device: whether
// limit n is valid, and whether the module at a position is a digital input.
bool cdisturbTriggerValid(const DeviceConfig &r, int code) {
  return cdisturbTriggerValid(
      code, [&](int n) { return climitValid(r, n) != 0; },
      [&](int position) { return cdevinfoGetModuleType(r, position) == kModuleDigitalIn; });
}

// Validity of the trigger and of each quantity is judged against the device's present
// configuration, so a change of modules or limits can make a stored block fail a check it passed
// before.
void cdisturbCheckLimits(DeviceConfig &r) {
  const MeasConfig config = ostraMeasConfig(r);
  cdisturbCheckBlock(r.p.disturb, cdisturbTriggerValid(r, r.p.disturb.trigger),
                     [&](int code) { return meastypeIsValid(config, code) != 0; });
}

// ---- transfers and buffers ----

int cdisturbReadData(DeviceConfig &r) {
  if (!present(r))
    return 0;
  // The check is handed along with the block, so that the read can apply the limits to what the
  // device sent.
  return configReadBlock(r, kFirstRegister, r.p.disturb, cdisturbCheckLimits);
}

int cdisturbWriteData(DeviceConfig &r) {
  if (!present(r))
    return 0;
  return configWritePage(r, kFirstRegister, kRegisters, sizeof(DisturbPars), cdisturbSetParsToBuffer);
}

// Counterpart of cdisturbGetParsFromBuffer: both treat the block as a whole, so a new field needs
// no line of its own in either.
void cdisturbSetParsToBuffer(const DeviceConfig &r, std::uint8_t *b) { pageBlockToBuffer(r.p.disturb, b); }

void cdisturbGetParsFromBuffer(DeviceConfig &r, const std::uint8_t *b) { pageBlockFromBuffer(r.p.disturb, b); }

// ---- texts ----

int cdisturbGetSourceString(int code, char *text, std::size_t capacity) {
  // Appends to text and does not replace it, so text must hold a terminated string on entry, if
  // only an empty one.
  if (!text || capacity == 0)
    return 0;
  code &= 0xFF;
  char s[16] = "";
  // Module positions for codes 16 to 22, shown counting from 1: code 17 takes entry 1, position 5,
  // and reads "I/O 6".
  static constexpr int kInputPositions[7] = {1, 5, 6, 7, 8, 9, 10};
  // Codes 0 to 15 read "LIM 1" to "LIM 16". From 26 to 41 each letter covers four codes: 31 is 5
  // past 26, so 5 / 4 picks Y and 5 % 4 + 1 gives "Y2". 254 and 255 read "0" and "1"; 42 to 253
  // match no branch and add nothing.
  if (code <= 15)
    std::snprintf(s, sizeof s, "LIM %d", code + 1);
  else if (code <= 22)
    std::snprintf(s, sizeof s, "I/O %d", kInputPositions[code - 16] + 1);
  else if (code <= 25)
    std::snprintf(s, sizeof s, "BUS");
  else if (code <= 41)
    std::snprintf(s, sizeof s, "%c%d", "ZYDA"[(code - 26) / 4], (code - 26) % 4 + 1);
  else if (code == 254 || code == 255)
    std::snprintf(s, sizeof s, "%d", code - 254);
  const std::size_t used = std::strlen(text);
  // Appends only when there is room for at least one character before the terminator; a longer
  // name is cut to the space left.
  if (used + 1 < capacity)
    std::snprintf(text + used, capacity - used, "%s", s);
  return 0;
}

void cdisturbGetModeString(std::uint8_t mode, char *text, std::size_t capacity) {
  if (!text || capacity == 0)
    return;
  // Unlike the source text this one replaces what was there, and the buffer is already an empty
  // string should the language lookup write nothing.
  text[0] = '\0';
  if (mode & 1)
    fw::cviGetLanguageString(123, text, capacity, -1, 0);
  else
    std::snprintf(text, capacity, "normal");
}

// Has no capacity argument: text must offer kParamTextCapacity bytes. An unknown index gives an
// empty text, and sub matters only for index 6, the quantities.
int cdisturbGetParamValue(const DeviceConfig &r, int index, int sub, char *text) {
  if (!text)
    return 0;
  // Case 3 appends, so without this line it would add the source name to whatever the caller's
  // buffer held.
  text[0] = '\0';
  const DisturbPars &d = r.p.disturb;
  switch (index) {
  case 1: cdisturbGetModeString(d.mode, text, kParamTextCapacity); break;
  case 2: std::snprintf(text, kParamTextCapacity, "%d %%", d.preTrigger); break;
  case 3: cdisturbGetSourceString(d.trigger, text, kParamTextCapacity); break;
  case 4: std::snprintf(text, kParamTextCapacity, "---"); break;
  case 5: std::snprintf(text, kParamTextCapacity, "%d", d.samples); break;
  case 6: cdevinfoGetBufferDescription(r, d.quantity, sub, 12, text, kParamTextCapacity); break;
  default: break;
  }
  return 0;
}

// ---- the panel ----

void cdisturbCreatMeasTypeCtrl(DeviceConfig &r, int ring) {
  if (!built(r))
    return;
  const int p = page(r);
  const MeasConfig config = ostraMeasConfig(r);
  ClearListCtrl(p, ring);
  SetCtrlAttribute(p, ring, ATTR_TEXT_CHARSET, fw::GetCharacterSetID());
  // Code 0 is the entry "---" and skips the validity test; any other code is listed only if the
  // device's configuration supports it. The code becomes the item's value, which is what reading
  // the ring gives back.
  const auto offer = [&](int code) {
    if (code != 0 && !meastypeIsValid(config, code))
      return;
    std::string name;
    if (code == 0)
      name = "---";
    else
      meastypeGetMeasTypeName(r.p.mean.meanTypes, code, name);
    InsertListItem(p, ring, -1, name.c_str(), code);
  };
  offer(0);
  // Both ends belong to the range, so up to 49 quantities follow the empty entry.
  for (int code = 256; code <= 304; ++code)
    offer(code);
  if (cdevinfoHasIms(r))
    offer(311);
}

// Bit 0 of mode is shown on this page and on the logger settings. Each box is written only if its
// own panel exists, so one open page is enough.
void cdisturbSyncEndlessBox(DeviceConfig &r) {
  const int bit = r.p.disturb.mode & 1;
  if (built(r))
    SetCtrlVal(page(r), CDISTURB_CHKENDLESS, bit);
  if (r.panels[PNL_CLOGSET] > 0 && CLOGSET_EDISTURB > 0)
    SetCtrlVal(r.panels[PNL_CLOGSET], CLOGSET_EDISTURB, bit);
}

int cdisturbSetConfigToPanel(DeviceConfig &r) {
  if (!built(r))
    return 0;
  const int p = page(r);
  const DisturbPars &d = r.p.disturb;
  // Filling a ring clears its list and with it the selection, so this has to come before the
  // stored quantities are shown below.
  for (int *ring : kRings)
    cdisturbCreatMeasTypeCtrl(r, *ring);
  // Starts empty because cdisturbGetSourceString appends.
  char source[32] = "";
  cdisturbGetSourceString(d.trigger, source, sizeof source);
  SetCtrlVal(p, CDISTURB_SOURCE, source);
  SetCtrlVal(p, CDISTURB_CHKENDLESS, d.mode & 1);
  // A count, pre-trigger share or quantity the rings do not list (from a device or a file) is
  // shown as stored, an item of its own named by its number, which reading back keeps; the
  // rings showed the item of the last showing or their first.
  drivercore::showStored(p, CDISTURB_SAMPLES, static_cast<unsigned short>(d.samples), {100, 200, 300, 400, 500},
                         std::to_string(d.samples));
  drivercore::showStored(p, CDISTURB_PRETRIG, static_cast<unsigned char>(d.preTrigger), {0, 25, 50, 75, 100},
                         std::to_string(d.preTrigger));
  for (int i = 0; i < 12; ++i)
    drivercore::showHeld(p, *kRings[i], static_cast<unsigned short>(d.quantity[i]), std::to_string(d.quantity[i]));
  return 0;
}

void cdisturbGetConfigFromPanel(DeviceConfig &r, int control) {
  if (!built(r))
    return;
  const int p = page(r);
  DisturbPars &d = r.p.disturb;
  // ringReadBack is given the operated control and the stored value as well as the ring, so that a
  // number shown only as stored is not lost on the way back.
  d.samples = ringReadBack<unsigned short>(p, CDISTURB_SAMPLES, control, d.samples);
  d.preTrigger = ringReadBack<unsigned char>(p, CDISTURB_PRETRIG, control, d.preTrigger);
  int endless = 0;
  GetCtrlVal(p, CDISTURB_CHKENDLESS, &endless);
  // The box is also the logger's endless bit for the recorder's partition: a change sets both,
  // an unchanged box leaves both as the device holds them.
  if ((endless ? 1 : 0) != (d.mode & 1)) {
    // Only bit 0 changes: mode 0x06 becomes 0x07 when the box is ticked and returns to 0x06 when
    // it is cleared.
    d.mode = static_cast<std::uint8_t>(endless ? (d.mode | 1) : (d.mode & ~1));
    // The recorder owns the last logger partition, so its bit is the highest of the
    // kLoggerPartitions bits.
    const auto bit = static_cast<std::uint16_t>(1u << (kLoggerPartitions - 1));
    r.p.logger.endless = static_cast<std::uint16_t>(endless ? (r.p.logger.endless | bit) : (r.p.logger.endless & ~bit));
  }
  // Runs after mode is settled, so that the matching box on the logger settings shows the new
  // state.
  cdisturbSyncEndlessBox(r);
  for (int i = 0; i < 12; ++i)
    d.quantity[i] = ringReadBack<unsigned short>(p, *kRings[i], control, d.quantity[i]);
}

int cdisturbGetMenuInputType(DeviceConfig &r) {
  // The logic page's source menu without constants answers the chosen code, or the current one
  // when nothing was chosen.
  const int chosen = clogicinOpenMenuInputType(r, page(r), r.p.disturb.trigger, 0);
  // Must come before the assignment: the record behind r no longer exists, and the caller needs
  // this answer to stop using it as well.
  if (chosen == kRecordGone)
    return chosen;
  r.p.disturb.trigger = static_cast<std::uint8_t>(chosen);
  return chosen;
}

// The test for control above 0 keeps an id that is still 0 from matching an event without a
// control. The answer is 1 in either case, also when the device went during the menu.
int cdisturbCheckPopups(DeviceConfig &r, int control) {
  if (control > 0 && control == CDISTURB_INPUT)
    cdisturbGetMenuInputType(r);
  return 1;
}

// Writes value only if the control is set, so calls for several controls over one byte leave it
// alone except for the one that is on.
void cdisturbChkSource(int panel, int control, std::uint8_t value, std::uint8_t *byte) {
  int v = 0;
  GetCtrlVal(panel, control, &v);
  if (v && byte)
    *byte = value;
}

void cdisturbUpdateLanguage(DeviceConfig &r) {
  if (!built(r))
    return;
  const int p = page(r);
  pageSetCaptions(p, {{&CDISTURB_STRSETTINGS, 32},
                      {&CDISTURB_STRMEASTYPE, 545},
                      {&CDISTURB_STRTRIGGER, 839},
                      {&CDISTURB_STRSOURCE, 617},
                      {&CDISTURB_STREVENTS, 1137},
                      {&CDISTURB_STRPRETRIG, 594}});
  fw::cviSetLangIdCtrlLabelText(p, CDISTURB_CHKENDLESS, 123, -1, 0);
  // The ring entries carry quantity names and a character set, so the lists are built again after
  // the captions.
  cdisturbSetConfigToPanel(r);
}

int cdisturbHelp(int event, int d1, int d2, int control) {
  // The ids are held by address and read when help is asked for. The twelve rings are passed
  // separately and share topic 1899 with the caption above them.
  const family_pages::HelpTopic topics[] = {
      {1898, {&CDISTURB_STRSETTINGS, &CDISTURB_CHKENDLESS}},
      {1899, {&CDISTURB_STRMEASTYPE}},
      {1900, {&CDISTURB_PRETRIG}},
      {1901, {&CDISTURB_INPUT}},
      {1902, {&CDISTURB_SAMPLES}},
  };
  return pageHelp(event, d1, d2, control, kRings, 1899, topics);
}

} // namespace qxm::ostra
