// The alarm page: the three source bytes shown as check boxes and taken back, the delays, the
// visibility by variant and pulse output, texts and help.
#include "qxm/pavi/pages/limits.h"

#include "qxm/pavi/panels/calarm_panel.h"
#include "qxm/pavi/core/devinfo.h"
#include "qxm/pavi/core/page_util.h"

#include <qxm/drivercore/shown_field.h>
#include <qxm/family_pages/help_topics.h>
#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/framework/wrap.h>
#include <qxm/ui/ui.h>

#include <array>

namespace qxm::pavi {

namespace fw = qxm::framework;
using namespace page;

namespace {

constexpr int kVariantPavic = 0x200;
constexpr int kBits[7] = {0, 1, 2, 3, 5, 6, 7};

// The check boxes of one source byte by bit (kBits order).
struct Group {
  std::uint8_t *source;
  int boxes[7];
};
std::array<Group, 3> groupsOf(DeviceConfig *r) {
  return {{{&r->pars.limitsA.alarmBits[0],
            {CALARM_RELAIS10, CALARM_RELAIS11, CALARM_RELAIS12, CALARM_RELAIS13, CALARM_RELAIS15, CALARM_RELAIS16,
             CALARM_RELAIS17}},
           {&r->pars.limitsA.alarmBits[1],
            {CALARM_ALARM10, CALARM_ALARM11, CALARM_ALARM12, CALARM_ALARM13, CALARM_ALARM15, CALARM_ALARM16,
             CALARM_ALARM17}},
           {&r->pars.limitsB.alarmBits3,
            {CALARM_RELAIS20, CALARM_RELAIS21, CALARM_RELAIS22, CALARM_RELAIS23, CALARM_RELAIS25, CALARM_RELAIS26,
             CALARM_RELAIS27}}}};
}

} // namespace

void calarmVisibleControls(DeviceConfig *r) {
  const int p = r->win.CALARM;
  const bool notPavic = cdevinfoGetDeviceType(r) != kVariantPavic;
  const bool pulse = meterIsPulseActive(r) != 0;
  show(p, CALARM_DEC2, notPavic);
  for (int c : {CALARM_STRLIMIT13, CALARM_STRLIMIT14, CALARM_STRLIMIT23, CALARM_STRLIMIT24, CALARM_RELAIS15,
                CALARM_RELAIS16, CALARM_RELAIS25, CALARM_RELAIS26, CALARM_STR13, CALARM_STR14, CALARM_STR23,
                CALARM_STR24, CALARM_STRLIMIT17, CALARM_STRLIMIT18, CALARM_ALARM15, CALARM_ALARM16})
    dim(p, c, notPavic);
  for (int c : {CALARM_RELAIS10, CALARM_RELAIS11, CALARM_RELAIS12, CALARM_RELAIS13, CALARM_RELAIS17})
    dim(p, c, pulse);
  dim(p, CALARM_RELAIS15, pulse || notPavic);
  dim(p, CALARM_RELAIS16, pulse || notPavic);
}

void calarmSetConfigToPanel(DeviceConfig *r) {
  const int p = r->win.CALARM;
  if (p < 0)
    return;
  calarmVisibleControls(r);
  SetCtrlVal(p, CALARM_TON, r->pars.limitsA.alarmOnDelay);
  SetCtrlVal(p, CALARM_TOFF, r->pars.limitsA.alarmOffDelay);
  for (const Group &g : groupsOf(r))
    for (int i = 0; i < 7; ++i)
      SetCtrlVal(p, g.boxes[i], (*g.source >> kBits[i]) & 1);
}

float calarmTakeDelay(const DeviceConfig *record, int panel, int control, float held) {
  return drivercore::takeShownField(panel, control, held, held, [record](float shown) {
    calarmCheckTimerRange(record, &shown);
    return shown;
  });
}

void calarmGetConfigFromPanel(DeviceConfig *r, int) {
  const int p = r->win.CALARM;
  if (p < 0)
    return;
  r->pars.limitsA.alarmOnDelay = calarmTakeDelay(r, p, CALARM_TON, r->pars.limitsA.alarmOnDelay);
  r->pars.limitsA.alarmOffDelay = calarmTakeDelay(r, p, CALARM_TOFF, r->pars.limitsA.alarmOffDelay);
  // Bit 4 has no box: every take clears it. The alarm's hidden inversion box carries its bit
  // through unchanged.
  for (const Group &g : groupsOf(r)) {
    std::uint8_t v = 0;
    for (int i = 0; i < 7; ++i)
      if (checked(p, g.boxes[i]))
        v = static_cast<std::uint8_t>(v | (1 << kBits[i]));
    *g.source = v;
  }
  calarmCheckLimits(r, SettlingCheck::KeepStored);
}

void calarmUpdateLanguage(DeviceConfig *r) {
  const int p = r->win.CALARM;
  if (p < 0)
    return;
  showWords(p, {{CALARM_STRALARMS, 120},  {CALARM_STRTON, 1147},    {CALARM_STRTOFF, 574},    {CALARM_STRLIMIT11, 848},
                {CALARM_STRLIMIT12, 848}, {CALARM_STRLIMIT13, 848}, {CALARM_STRLIMIT14, 848}, {CALARM_STRLIMIT15, 848},
                {CALARM_STRLIMIT16, 848}, {CALARM_STRLIMIT17, 848}, {CALARM_STRLIMIT18, 848}, {CALARM_STRLIMIT21, 848},
                {CALARM_STRLIMIT22, 848}, {CALARM_STRLIMIT23, 848}, {CALARM_STRLIMIT24, 848}, {CALARM_STROPEN11, 241},
                {CALARM_STROPEN12, 241},  {CALARM_STROPEN21, 241},  {CALARM_STRSHORT11, 243}, {CALARM_STRSHORT12, 243},
                {CALARM_STRSHORT21, 243}, {CALARM_STRINV11, 868},   {CALARM_STRINV12, 868},   {CALARM_STRINV21, 868},
                {CALARM_STRRELAIS1, 902}, {CALARM_STRRELAIS2, 902}, {CALARM_STRALARM1, 119}});
}

int calarmHelp(int event, int eventData1, int eventData2, int control) {
  static const family_pages::HelpTopic kHelp[] = {
      {1757, {&CALARM_TON}},
      {1758, {&CALARM_TOFF}},
      {1759, {&CALARM_RELAIS10, &CALARM_RELAIS11, &CALARM_RELAIS12, &CALARM_RELAIS13, &CALARM_RELAIS15,
              &CALARM_RELAIS16, &CALARM_RELAIS17, &CALARM_RELAIS20, &CALARM_RELAIS21, &CALARM_RELAIS22,
              &CALARM_RELAIS23, &CALARM_RELAIS25, &CALARM_RELAIS26, &CALARM_RELAIS27, &CALARM_ALARM10,
              &CALARM_ALARM11,  &CALARM_ALARM12,  &CALARM_ALARM13,  &CALARM_ALARM15,  &CALARM_ALARM16}}};
  return family_pages::helpForControl(event, eventData1, eventData2, control, kHelp);
}

void calarmGetParsFromBuffer() {}
void calarmSetParsToBuffer() {}

} // namespace qxm::pavi
