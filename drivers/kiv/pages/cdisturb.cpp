// The disturbance-recorder page: the trigger flags of the 32 logic paths and the two
// recorders' settings shown on CDISTURB, its help, and the recorder block of the parameter set.
#include "qxm/kiv/pages/cdisturb.h"

#include "qxm/kiv/core/record.h"
#include "qxm/kiv/panels/panels.h"
#include "shown_from.h"

#include <qxm/framework/help.h>
#include <qxm/framework/lang.h>
#include <qxm/ui/ui.h>

#include <cstring>
#include <initializer_list>
#include <iterator>

namespace qxm::kiv {
namespace fw = qxm::framework;

namespace {

// The path boxes in path order.
int pathBox(int path) {
#define QXM_KIV_PATH(n) &CDISTURB_L##n,
  static int *const boxes[] = {QXM_KIV_CDISTURB_PATHS(QXM_KIV_PATH)};
#undef QXM_KIV_PATH
  return *boxes[path];
}

// The signal boxes of recorder r (0 or 1), signal k = 0 ... 7 (U1 U2 U3 I1 I2 I3 IN UNE).
int signalBox(int r, int k) {
  static int *const boxes[2][8] = {{&CDISTURB_S1U1, &CDISTURB_S1U2, &CDISTURB_S1U3, &CDISTURB_S1I1, &CDISTURB_S1I2,
                                    &CDISTURB_S1I3, &CDISTURB_S1IN, &CDISTURB_S1UNE},
                                   {&CDISTURB_S2U1, &CDISTURB_S2U2, &CDISTURB_S2U3, &CDISTURB_S2I1, &CDISTURB_S2I2,
                                    &CDISTURB_S2I3, &CDISTURB_S2IN, &CDISTURB_S2UNE}};
  return *boxes[r][k];
}

bool among(int control, std::initializer_list<int> controls) {
  for (int c : controls)
    if (c > 0 && c == control)
      return true;
  return false;
}

struct Notes;
ShownPages &shownPages() { return PageNotes<Notes>::shown(); }

} // namespace

void cdisturbSetParsToBuffer(const DeviceConfig *record, char *block) {
  if (!record || !block)
    return;
  const KivDisturbBlock &d = record->p.disturb;
  block[0] = static_cast<char>(d.mode & 0xFF);
  block[1] = static_cast<char>(d.mode >> 8);
  std::memcpy(block + 2, d.pretrigger, 2);
  std::memcpy(block + 4, d.active, 2);
  std::memcpy(block + 6, d.data, 2);
  std::memcpy(block + 8, d.signalBits, 2);
}

void cdisturbGetParsFromBuffer(DeviceConfig *record, const char *block) {
  if (!record || !block)
    return;
  KivDisturbBlock &d = record->p.disturb;
  const auto *b = reinterpret_cast<const unsigned char *>(block);
  d.mode = static_cast<std::uint16_t>(b[0] | b[1] << 8);
  std::memcpy(d.pretrigger, b + 2, 2);
  std::memcpy(d.active, b + 4, 2);
  std::memcpy(d.data, b + 6, 2);
  std::memcpy(d.signalBits, b + 8, 2);
}

int cdisturbGetParamValue(DeviceConfig *, int, int, char *text) {
  // Nothing of the recorder is printed; the text is emptied so a buffer the host did not clear
  // prints nothing either.
  if (text)
    text[0] = '\0';
  return 0;
}

int cdisturbGetConfigFromPanel(DeviceConfig *, int) { return 0; }

void cdisturbCheckLimits(DeviceConfig *) {}

void cdisturbSetConfigToPanel(DeviceConfig *record) {
  if (!record || record->notebook.cdisturb <= 0 || CDISTURB_MODE <= 0)
    return;
  const int p = record->notebook.cdisturb;
  if (shownPages().same(p, *record))
    return;
  const KivDisturbBlock &d = record->p.disturb;
  for (int path = 0; path < kLogicPaths; ++path)
    SetCtrlVal(p, pathBox(path), (record->p.logic.follow[path] & kFollowDist) ? 1 : 0);
  // The boxes show which signals a recorder records: its signal byte.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 8; ++k)
      SetCtrlVal(p, signalBox(r, k), (d.signalBits[r] >> k) & 1);
  SetCtrlVal(p, CDISTURB_MODE, static_cast<int>(d.mode));
  const int active[2] = {CDISTURB_ACTIVE1, CDISTURB_ACTIVE2};
  const int trigger[2] = {CDISTURB_TRIGG1, CDISTURB_TRIGG2};
  const int data[2] = {CDISTURB_DATA1, CDISTURB_DATA2};
  const int bits[2] = {CDISTURB_BITS1, CDISTURB_BITS2};
  for (int r = 0; r < 2; ++r) {
    SetCtrlVal(p, active[r], d.active[r] ? 1 : 0);
    SetCtrlVal(p, trigger[r], static_cast<int>(d.pretrigger[r]));
    SetCtrlVal(p, data[r], d.data[r] & 3);
    SetCtrlVal(p, bits[r], (d.data[r] >> 2) & 1);
  }
  shownPages().note(p, *record);
}

int cdisturbGetLogicPath(int control) {
  if (control <= 0)
    return -1;
  for (int path = 0; path < kLogicPaths; ++path)
    if (pathBox(path) == control)
      return path;
  return -1;
}

int cdisturbHelp(int event, int eventData1, int eventData2, int control) {
  if (control <= 0)
    return 0;
  int id = 0;
  if (cdisturbGetLogicPath(control) >= 0)
    id = 1588;
  else if (among(control, {CDISTURB_BITS1, CDISTURB_BITS2, CDISTURB_DATA1, CDISTURB_DATA2}))
    id = 1590;
  else if (control == CDISTURB_MODE)
    id = 1591;
  else if (among(control, {CDISTURB_ACTIVE1, CDISTURB_ACTIVE2}))
    id = 1592;
  else if (among(control, {CDISTURB_TRIGG1, CDISTURB_TRIGG2}))
    id = 1593;
  for (int r = 0; r < 2 && !id; ++r)
    for (int k = 0; k < 8; ++k)
      if (signalBox(r, k) == control)
        id = 1589;
  return id ? fw::HelpEvent(event, eventData1, eventData2, id) : 0;
}

} // namespace qxm::kiv
