// The mean-value page CMEAN: the record shown and taken back, the editing policy of the bus
// variants, the pages that follow a change of the means, help and language.
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/ring_extra.h"
#include "qxm/kiv/panels/panels.h"

#include <qxm/core/lang.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <iterator>
#include <cstring>
#include <string>

#include "shown_from.h"

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;
using core::LanguageEntry;
using drivercore::pageTrace;
using drivercore::ringReadBack;

int page(const DeviceConfig &r) { return r.notebook.cmean; }

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

int indexOf(int *const (&rings)[24], int control) {
  for (int i = 0; i < 24; ++i)
    if (control > 0 && *rings[i] == control)
      return i;
  return -1;
}

std::uint16_t &typeOf(DeviceConfig &r, int i) { return r.p.mean.group[i / 12].type[i % 12]; }
std::uint16_t &offsetOf(DeviceConfig &r, int i) { return r.p.mean.group[i / 12].offset[i % 12]; }
std::uint8_t &attributeOf(DeviceConfig &r, int i) { return r.p.mean.group[i / 12].period[i % 12]; }

// The follow-ups of a chosen synchronisation input n of group g (0 or 1): a channel averages
// nothing while it synchronises, and synchronises one group at most (the last choice wins;
// the other group's channel goes back to pulse mode).
void syncChosen(DeviceConfig *r, int g) {
  KivMeanGroup &mine = r->p.mean.group[g], &other = r->p.mean.group[1 - g];
  const int n = mine.sync;
  if (n != 0) {
    pageTrace("cmeanDeleteAllDin");
    cmeanDeleteAllDin(r, n - 1);
    if (other.sync == n) {
      pageTrace("cdinSetPulse");
      cdinSetPulse(r, (n - 1) / 3, (n - 1) % 3, 1);
      other.sync = 0;
    }
  }
  pageTrace("cdinCheckLimits");
  cdinCheckLimits(r, -1);
  pageTrace("cdinVisibleControls");
  cdinVisibleControls(r, -1);
}

const struct HelpRow {
  int help;
  const int *controls[4];
} kHelp[] = {
    {1517, {&CMEAN_STRMEAN}},
    {1518, {&CMEAN_T1, &CMEAN_T2}},
    {1521, {&CMEAN_STRSYNC1, &CMEAN_STRSYNC2, &CMEAN_SYNC1, &CMEAN_SYNC2}},
};

// A caption no older word reads as the page shows it.
constexpr int kWordIntervalTime = 2102;

LanguageEntry gWords[] = {
    {core::kLangValue, 358, &CMEAN_STRMEAN, 0, 0},
    {core::kLangValue, kWordIntervalTime, &CMEAN_STRINTERV1, 0, 0},
    {core::kLangValue, kWordIntervalTime, &CMEAN_STRINTERV2, 0, 0},
    {core::kLangValue, 611, &CMEAN_STRSYNC1, 0, 0},
    {core::kLangValue, 611, &CMEAN_STRSYNC2, 0, 0},
    {core::kLangLabel, 69, &CMEAN_T1, 0, 0},
    {core::kLangLabel, 69, &CMEAN_T2, 0, 0},
};

} // namespace

void cmeanVisibleControls(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  for (int c : {CMEAN_T1, CMEAN_SEC, CMEAN_T2, CMEAN_SEC_2})
    SetCtrlAttribute(panel, c, ATTR_VISIBLE, 1);
  CreateSyncList(record, CMEAN_SYNC1);
  CreateSyncList(record, CMEAN_SYNC2);
  // The IEC 61850 test is the firmware's as well as the bus byte's, here as where the fixed set
  // is applied: a firmware-263 device with bus byte 1 keeps a free mean configuration.
  const int profinet = cdevinfoHasProfinet(record);
  const int locked = cdevinfoHas61850(record) || profinet ? 1 : 0;
  for (int i = 0; i < 24; ++i) {
    SetCtrlAttribute(panel, *kCmeanQuantityRings[i], ATTR_DIMMED, locked);
    SetCtrlAttribute(panel, *kCmeanAttributeRings[i], ATTR_DIMMED, locked);
  }
  SetCtrlAttribute(panel, CMEAN_T2, ATTR_DIMMED, locked);
  SetCtrlAttribute(panel, CMEAN_SYNC2, ATTR_DIMMED, locked);
  SetCtrlAttribute(panel, CMEAN_T1, ATTR_DIMMED, profinet);
  SetCtrlAttribute(panel, CMEAN_SYNC1, ATTR_DIMMED, profinet);
}

void cmeanSetConfigToPanel(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  if (cdevinfoHas61850(record))
    cetherSetDefaultMeanConfig(record);
  if (shownPages().same(panel, *record))
    return;
  cmeanVisibleControls(record);
  // The attribute lists follow the entries as they now stand (a device read or a file may have
  // changed them since the lists were made).
  cmeanUpdateAttributes(record, -1);
  const KivMeasTypeView view = meastypeView(*record);
  for (int i = 0; i < 24; ++i) {
    const int t = typeOf(*record, i), o = offsetOf(*record, i), ring = *kCmeanQuantityRings[i];
    // An entry no item offers (a digital input's mean, a quantity of another variant) shows as
    // an item of its own and is read back unchanged; only that item needs the name.
    kivRingDropExtra(panel, ring);
    int at = -1;
    if (GetIndexFromValue(panel, ring, &at, t * 1000 + o) >= 0 && at >= 0)
      SetCtrlIndex(panel, ring, at);
    else
      kivRingSelect(panel, ring, t * 1000 + o, cmeasGetTypeName(view, t, o, 0).c_str());
  }
  // The attribute rings were selected with their lists just above; only entries of a power
  // show theirs.
  for (int i = 0; i < 24; ++i)
    SetCtrlAttribute(panel, *kCmeanAttributeRings[i], ATTR_VISIBLE, getMeasType(record, i) != 0 ? 1 : 0);
  const KivMeanGroup &g1 = record->p.mean.group[0], &g2 = record->p.mean.group[1];
  kivRingSelect(panel, CMEAN_SYNC1, g1.sync);
  kivRingSelect(panel, CMEAN_SYNC2, g2.sync);
  kivRingSelect(panel, CMEAN_T1, g1.interval);
  kivRingSelect(panel, CMEAN_T2, g2.interval);
  shownPages().note(panel, *record);
}

int cmeanGetConfigFromPanel(DeviceConfig *record, int control) {
  const int panel = page(*record);
  if (panel <= 0)
    return 0;
  // A whole take from a page that shows the record as it stands (nothing set on it since it
  // was shown) gives the record back as it is: the rings are not read, and the attribute
  // lists, made for the record by that show, are not made again while the rules below leave
  // the record so.
  const bool shown = control < 0 && shownPages().same(panel, *record);
  KivMeanGroup &g1 = record->p.mean.group[0], &g2 = record->p.mean.group[1];
  if (!shown) {
    for (int i = 0; i < 24; ++i) {
      const int stored = typeOf(*record, i) * 1000 + offsetOf(*record, i);
      const int v = ringReadBack<int>(panel, *kCmeanQuantityRings[i], control, stored);
      typeOf(*record, i) = static_cast<std::uint16_t>(v / 1000);
      offsetOf(*record, i) = static_cast<std::uint16_t>(v % 1000);
    }
    for (int i = 0; i < 24; ++i) {
      const int v = ringReadBack<int>(panel, *kCmeanAttributeRings[i], control, attributeOf(*record, i));
      attributeOf(*record, i) = static_cast<std::uint8_t>(v & 0xFF);
    }
    g1.sync = ringReadBack<std::uint16_t>(panel, CMEAN_SYNC1, control, g1.sync);
    g2.sync = ringReadBack<std::uint16_t>(panel, CMEAN_SYNC2, control, g2.sync);
    g1.interval = static_cast<std::uint16_t>(ringReadBack<int>(panel, CMEAN_T1, control, g1.interval));
    g2.interval = static_cast<std::uint16_t>(ringReadBack<int>(panel, CMEAN_T2, control, g2.interval));
  }
  // The fixed mean set and the mean rules touch the mean block alone: a page that showed the
  // record before them still shows it when they left the block as it was.
  const KivMeanBlock before = record->p.mean;
  if (cdevinfoHas61850(record))
    cetherSetDefaultMeanConfig(record);
  cmeanCheckLimits(record);
  if (!shown || std::memcmp(&before, &record->p.mean, sizeof before) != 0)
    cmeanUpdateAttributes(record, control);
  if (indexOf(kCmeanQuantityRings, control) >= 0) {
    pageTrace("canoutCreateMeasTypes");
    canoutCreateMeasTypes(record, -1);
    pageTrace("climitMenuValid");
    if (climitMenuValid(record) == 0) {
      pageTrace("climitDiscardMenu");
      climitDiscardMenu(record);
      pageTrace("climitInitMenu");
      climitInitMenu(record);
      pageTrace("clogicSetInputs");
      clogicSetInputs(record);
    }
    pageTrace("cloggerCheckLimits");
    cloggerCheckLimits(record);
    // The analog outputs and the limits that follow a mean entry show their points in the
    // entry's quantity: shown again for the new quantity, the pages read back what the record
    // holds, and the limit table names the new quantity.
    pageTrace("canoutSetConfigToPanel");
    canoutSetConfigToPanel(record, -1);
    pageTrace("climitSetConfigToPanel");
    climitSetConfigToPanel(record);
  }
  if (control > 0 && (control == CMEAN_SYNC1 || control == CMEAN_SYNC2))
    syncChosen(record, control == CMEAN_SYNC1 ? 0 : 1);
  pageTrace("cdinSetConfigToPanel");
  cdinSetConfigToPanel(record, -1);
  pageTrace("cloggerSetConfigToPanel");
  cloggerSetConfigToPanel(record);
  pageTrace("cdisplayCheckLimits");
  cdisplayCheckLimitsUnlessShown(record, 1);
  cdisplayCheckLimitsUnlessShown(record, 2);
  pageTrace("cdisplaySetConfigToPanel");
  cdisplaySetConfigToPanel(record, 1);
  cdisplaySetConfigToPanel(record, 2);
  return 0;
}

int cmeanHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0)
    return 0;
  if (indexOf(kCmeanQuantityRings, control) >= 0)
    return fw::HelpEvent(event, eventData1, eventData2, 1519);
  if (indexOf(kCmeanAttributeRings, control) >= 0)
    return fw::HelpEvent(event, eventData1, eventData2, 1520);
  for (const HelpRow &row : kHelp)
    for (const int *c : row.controls)
      if (c && *c == control)
        return fw::HelpEvent(event, eventData1, eventData2, row.help);
  return 0;
}

void cmeanUpdateLanguage(DeviceConfig *record) {
  const int panel = page(*record);
  if (panel <= 0)
    return;
  fw::languageUpdatePanel(panel, gWords, static_cast<int>(std::size(gWords)));
  cmeanCreateMeasTypes(record);
  cmeanUpdateAttributes(record, -1);
  cmeanSetConfigToPanel(record);
}

} // namespace qxm::kiv
