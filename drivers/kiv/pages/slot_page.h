#pragma once
// The small steps every Kiv slot page shares: which slots hold a module of the page's kind,
// the page a slot has in the notebook, and which control a callback names.
#include "qxm/kiv/core/module.h"
#include "qxm/kiv/core/record.h"
#include "qxm/kiv/pages/cdevinfo.h"

#include <qxm/framework/help.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace qxm::kiv::slotpage {

inline bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }
// Whether the slot holds a module of the kind (KivModuleType).
inline bool holds(const DeviceConfig *r, int slot, int kind) {
  return validSlot(slot) && cdevinfoGetModuleType(r, slot) == kind;
}
inline int page(const DeviceConfig *r, int slot) { return r->notebook.slot[slot]; }
// Whether the control is the one a control-id global names (0: a control not built).
inline bool is(int control, const int *global) { return control > 0 && global && *global == control; }

// Channel `channel` (of `channels`) of the slot's channel record, laid out as C: C{} for a slot
// or channel outside.
template <class C> C channelOf(const DeviceConfig *r, int slot, int channel, int channels) {
  C c{};
  if (r && validSlot(slot) && channel >= 0 && channel < channels)
    std::memcpy(&c, r->p.io[slot].channels + channel * sizeof c, sizeof c);
  return c;
}

// Stores the channel into the slot's channel record; nothing for a slot or channel outside.
template <class C> void storeChannel(DeviceConfig *r, int slot, int channel, int channels, const C &c) {
  if (r && validSlot(slot) && channel >= 0 && channel < channels)
    std::memcpy(r->p.io[slot].channels + channel * sizeof c, &c, sizeof c);
}

// How a module's channel records stand in the device's block: the block holds, channel after
// channel, pieces of each record (record offset, block offset, bytes).
struct ChannelPieces {
  struct Piece {
    int rec, blk, n;
  };
  std::span<const Piece> pieces;
  int channels, recordBytes, blockBytes;
};

inline void piecesToBlock(const ChannelPieces &l, const std::uint8_t *channels, char *block) {
  for (int c = 0; c < l.channels; ++c)
    for (const ChannelPieces::Piece &p : l.pieces)
      std::memcpy(block + l.blockBytes * c + p.blk, channels + l.recordBytes * c + p.rec,
                  static_cast<std::size_t>(p.n));
}

inline void piecesFromBlock(const ChannelPieces &l, std::uint8_t *channels, const char *block) {
  for (int c = 0; c < l.channels; ++c)
    for (const ChannelPieces::Piece &p : l.pieces)
      std::memcpy(channels + l.recordBytes * c + p.rec, block + l.blockBytes * c + p.blk,
                  static_cast<std::size_t>(p.n));
}

// The channel band (one set of control ids a channel) whose control of the field this is (-1:
// none of the bands').
template <class Controls, std::size_t N>
int bandOf(int control, int *const Controls::*field, const Controls (&bands)[N]) {
  for (std::size_t c = 0; c < N; ++c)
    if (is(control, bands[c].*field))
      return static_cast<int>(c);
  return -1;
}

// A help topic of a banded page and the fields of a band that carry it (unused ones null).
template <class Controls, std::size_t Fields> struct BandHelpRow {
  int help;
  int *const Controls::*fields[Fields];
};

// The help of a control of a banded page: the topic of the first row that names the control's
// field in some band; 0 for a control no row names.
template <class Controls, std::size_t Fields, std::size_t N>
int bandHelp(int event, int eventData1, int eventData2, int control,
             std::span<const BandHelpRow<Controls, Fields>> rows, const Controls (&bands)[N]) {
  for (const BandHelpRow<Controls, Fields> &row : rows)
    for (int *const Controls::*field : row.fields)
      if (field && bandOf(control, field, bands) >= 0)
        return framework::HelpEvent(event, eventData1, eventData2, row.help);
  return 0;
}

// f(slot) for every slot that holds a module of the kind.
template <class F> void eachSlotOf(const DeviceConfig *r, int kind, F f) {
  for (int s = 0; s < kSlots; ++s)
    if (holds(r, s, kind))
      f(s);
}

// The slot a step of a page module works on. For slot < 0: self(s) for every slot of the kind,
// and false. Else whether the slot is one of the four and, with needsPage, has a page (what the
// slot holds is not asked).
template <class F> bool slotOrEach(const DeviceConfig *r, int slot, int kind, bool needsPage, F self) {
  if (!r)
    return false;
  if (slot < 0) {
    eachSlotOf(r, kind, self);
    return false;
  }
  return validSlot(slot) && (!needsPage || page(r, slot) > 0);
}

// For slot < 0: self(s) for every slot of the kind that has a page, and false. Else whether the
// slot holds the kind and has a page to work on.
template <class F> bool ownPage(const DeviceConfig *r, int slot, int kind, F self) {
  if (!r)
    return false;
  if (slot < 0) {
    eachSlotOf(r, kind, [&](int s) {
      if (page(r, s) > 0)
        self(s);
    });
    return false;
  }
  return holds(r, slot, kind) && page(r, slot) > 0;
}

} // namespace qxm::kiv::slotpage
