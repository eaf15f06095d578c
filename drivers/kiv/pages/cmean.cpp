// The mean-value block of a Kiv device: buffer and register transfer, the check, the coupling
// with the digital-input channels, and the texts of the printout.
#include "qxm/kiv/core/config.h"
#include "checked_from.h"
#include "qxm/kiv/core/device.h"
#include "qxm/kiv/core/meastype.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"
#include "qxm/kiv/pages/cmean.h"
#include "qxm/kiv/pages/param_text.h"
#include "whole_block.h"
#include "language_word.h"

#include <qxm/framework/wrap.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qxm::kiv {

namespace {

namespace fw = qxm::framework;

// Read and write share both constants, so the transfer covers the same registers, 2600 to 2663, in
// both directions.
constexpr int kFirstRegister = 2600, kRegisters = 64;
constexpr int kDigitalInput = 19;
constexpr std::size_t kParamTextCapacity = 3000;

// Gives null for a group other than 0 or 1, so a caller tests the pointer instead of the number;
// the record itself must not be null.
KivMeanGroup *groupOf(DeviceConfig *r, int group) {
  return group == 0 || group == 1 ? &r->p.mean.group[group] : nullptr;
}

// Rounds down to a listed interval: 45 becomes 30 and 899 becomes 600. Zero becomes 1, and
// anything above an hour becomes 3600.
std::uint16_t snapInterval(std::uint16_t seconds) {
  if (seconds == 0)
    return 1;
  if (seconds > 3600)
    return 3600;
  std::uint16_t snapped = kKivMeanIntervals[0];
  // The last entry not above the wanted time wins, which is the nearest one below only because the
  // table ascends.
  for (std::uint16_t v : kKivMeanIntervals)
    if (v <= seconds)
      snapped = v;
  return snapped;
}

// Cuts what does not fit and keeps the text terminated. A full text, or one with no terminator
// within the capacity, is left untouched.
void append(char *text, std::size_t capacity, const std::string &s) {
  const std::size_t len = strnlen(text, capacity);
  if (len + 1 < capacity)
    std::snprintf(text + len, capacity - len, "%s", s.c_str());
}

using pagewords::word;

// The words of one attribute code: 16 is import - export, else the words of its bits 1, 2, 4, 8.
std::string attributeText(int code) {
  // Tested first because the loop below looks at the lower four bits alone and would give an empty
  // text for 16.
  if (code == 16)
    return word(367) + " - " + word(368);
  std::string s;
  // Words of several set bits follow each other without a separator: 3 gives word 367 directly
  // followed by word 368. Code 0 gives an empty text.
  for (int bit = 0; bit < 4; ++bit)
    if (code & (1 << bit))
      s += word(367 + bit);
  return s;
}

} // namespace

// Must stay ascending and begin with the smallest interval; snapInterval relies on both.
const std::uint16_t kKivMeanIntervals[kKivMeanIntervalCount] = {1,   2,   3,   4,   5,   6,   10,  15,   20,   30,  60,
                                                                120, 180, 240, 300, 360, 600, 900, 1200, 1800, 3600};

void cmeanSetParsToBuffer(DeviceConfig *record, char *block) { wholeblock::toBuffer<&KivParams::mean>(record, block); }

void cmeanGetParsFromBuffer(DeviceConfig *record, const char *block) {
  wholeblock::fromBuffer<&KivParams::mean>(record, block);
}

int cmeanReadData(DeviceConfig *record) {
  return wholeblock::read<&KivParams::mean, kFirstRegister, kRegisters>(record, cmeanCheckLimits);
}

int cmeanWriteData(DeviceConfig *record) {
  return wholeblock::write<&KivParams::mean, kFirstRegister, kRegisters>(record);
}

namespace {
// An invalid entry loses type and offset together, since the pair names one quantity; 0/0 is the
// empty item of the lists. Attributes and sync are not checked here.
void cmeanCheckLimitsWorked(DeviceConfig *record) {
  const KivMeasTypeView view = meastypeView(*record);
  for (KivMeanGroup &g : record->p.mean.group)
    for (int e = 0; e < 12; ++e)
      if (!cmeasValid(view, g.type[e], g.offset[e]))
        g.type[e] = g.offset[e] = 0;
  for (KivMeanGroup &g : record->p.mean.group)
    g.interval = snapInterval(g.interval);
}

} // namespace

void cmeanCheckLimits(DeviceConfig *record) {
  // If cmeanCheckLimitsWorked comes to depend on another part of the record, that part belongs in
  // the list below too.
  if (!record)
    return;
  // Asked again and again of the record it already gave (a read's, the notebook's, the takes').
  // It reads the identification (module kinds), the network form, the mean groups and the I/O
  // slots (the quantity view), and writes the mean groups.
  static CheckedRecord checked{QXM_KIV_RECORD_PART(ident), QXM_KIV_RECORD_PART(meas), QXM_KIV_RECORD_PART(mean),
                               QXM_KIV_RECORD_PART(io)};
  if (checked.replay(*record, 0))
    return;
  // Must come before the check changes the record, and done after it, so that the two see the
  // state before and the result.
  checked.start(*record, 0);
  cmeanCheckLimitsWorked(record);
  checked.done(*record);
}

int cmeanAlmostOneIsValid(const DeviceConfig *record, const std::uint16_t *types, const std::uint16_t *offsets) {
  const KivMeasTypeView view = meastypeView(*record);
  for (int e = 0; e < 12; ++e)
    if (cmeasValid(view, types[e], offsets[e]))
      return 1;
  return 0;
}

// With an input of 0 or more, tells whether the entry averages exactly that input. With a negative
// input, returns the entry's own input plus one, so that 0 can mean none: offset 13 gives 14,
// offset 24 gives 0.
int cmeanIsDigin(const DeviceConfig *record, int group, int index, int input) {
  if ((group != 0 && group != 1) || index < 0 || index >= 12)
    return 0;
  const KivMeanGroup &g = record->p.mean.group[group];
  if (g.type[index] != kDigitalInput)
    return 0;
  if (input >= 0)
    return g.offset[index] == input ? 1 : 0;
  return g.offset[index] < 24 ? g.offset[index] + 1 : 0;
}

void cmeanDelete(DeviceConfig *record, int group, int index) {
  KivMeanGroup *g = groupOf(record, group);
  if (!g || index < 0 || index >= 12)
    return;
  // The entry's attribute in period keeps its value.
  g->type[index] = g->offset[index] = 0;
}

// Clears a channel's entries in both groups under its two offsets, the channel and the channel
// plus 12: channel 4 removes offsets 4 and 16. A negative channel does so for channels 0 to 11.
void cmeanDeleteAllDin(DeviceConfig *record, int channel) {
  if (channel < 0) {
    for (int c = 0; c < 12; ++c)
      cmeanDeleteAllDin(record, c);
    return;
  }
  for (int e = 0; e < 12; ++e)
    for (int group : {0, 1})
      for (int input : {channel, channel + 12})
        if (cmeanIsDigin(record, group, e, input))
          cmeanDelete(record, group, e);
}

void cmeanResetDin(DeviceConfig *) {}

void cmeanGetAttrString(const std::uint8_t *attributes, int index, char *text, std::size_t capacity) {
  if (!text || capacity == 0)
    return;
  text[0] = '\0';
  if (!attributes)
    return;
  for (int e = 0; e < 12; ++e) {
    if (index >= 0 && index != e)
      continue;
    // The separator is added even when an attribute has no text, so each entry keeps its place in
    // the list.
    if (index < 0 && e > 0)
      append(text, capacity, ", ");
    append(text, capacity, attributeText(attributes[e]));
  }
}

// Entries 1 to 5 describe the first group and 6 to 10 the second, in the same order: entry 8 gives
// (8 - 1) % 5 = 2, the second group's attributes. The result is in the text alone, as the return
// value is 0 on every path.
int cmeanGetParamValue(DeviceConfig *record, int entry, int subIndex, char *text) {
  if (!paramTextEmptied(text) || !record || entry < 1 || entry > 10)
    return 0;
  const KivMeanGroup &g = record->p.mean.group[entry <= 5 ? 0 : 1];
  switch ((entry - 1) % 5) {
  // One entry's short name, or all twelve joined by ", ".
  case 0: cdevinfoGetBufferDescription(record, g.type, g.offset, subIndex, 12, text, kParamTextCapacity); break;
  case 2: cmeanGetAttrString(g.period, subIndex, text, kParamTextCapacity); break;
  case 3:
    if (g.sync == 0)
      std::snprintf(text, kParamTextCapacity, "-");
    else
      std::snprintf(text, kParamTextCapacity, "%d", g.sync);
    break;
  case 4: std::snprintf(text, kParamTextCapacity, "%d", g.interval); break;
  default: break; // the offsets are part of the quantities' names
  }
  return 0;
}

} // namespace qxm::kiv
