#pragma once
// The frame every I/O position control shares: its info record, kept as the callback data
// of the control's panel and freed with it, and the operations that only move the record's
// block or the panel (info lookup, discard, re-fit over the box, block copies). A driver's
// control adds its panel's show, read-back, check and texts (a ControlKind row).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace qxm::io {

// Large enough for every block a control edits: the digital blocks (8 or 10 bytes) and the
// analog output's 40.
inline constexpr std::size_t kMaxBlock = 40;

struct IoCtrlInfo {
  int busy = 1;                   // 1 while building: the cached function is shown, not the record's
  int position = 0;               // the I/O position
  int parentPanel = 0;            // the I/O page
  int decoration = 0;             // the box on the I/O page the control covers
  int panel = 0;                  // the control's own panel
  int function = 0;               // cached function code of the position
  void *owner = nullptr;          // the driver's device record
  std::uintptr_t ownerHandle = 0; // the record's handle, for calls that run later
  std::size_t parsSize = 0;
  alignas(8) unsigned char pars[kMaxBlock] = {};

  template <class Block> Block &block() {
    static_assert(sizeof(Block) <= kMaxBlock);
    return *reinterpret_cast<Block *>(pars);
  }
};

// Builds the panel with build(parent) and lays it over the box; the new info record (busy 1,
// function 0) becomes its callback data. Null when the record could not be allocated (no panel
// is built then) or the panel could not be built.
IoCtrlInfo *ioCtrlCreate(int (*build)(int parent), int parentPanel, int decoration, int position, void *owner,
                         std::uintptr_t ownerHandle, std::size_t parsSize);
// The info record of a control panel; null for a handle below 1 or a panel without one.
IoCtrlInfo *ioCtrlInfo(int panel);
// Discards the panel and frees its info record; nothing for a handle below 1.
void ioCtrlDiscard(int panel);
// The panel takes the place and size of its box again.
void ioCtrlResize(int panel);
// Block copies control <-> caller; they return the handle when it is below 1 (nothing copied),
// else 0.
int ioCtrlGetParameterInfo(int panel, void *block);
int ioCtrlSetParameterInfo(int panel, const void *block);

// A control panel's callback: nothing on the discard event or for a panel without an info
// record; help(event, data 1, data 2, control) takes a help request first (non-zero: handled);
// notify tells the driver's page of the event (false: the record is gone, nothing more);
// commit(panel, info, control) runs on a commit. Always 0.
int ioCtrlPanelCallback(int panel, int control, int event, int eventData1, int eventData2,
                        const std::function<int(int event, int data1, int data2, int control)> &help,
                        const std::function<bool(IoCtrlInfo &info, int event)> &notify,
                        const std::function<void(int panel, IoCtrlInfo &info, int control)> &commit);

// The direction swap of a switchable digital position, asked for by a control's button and run
// once the callback has returned (the control's panel goes in it): the driver's steps over its
// record. Kinds: 3 digital input, 4 digital output.
struct SwapSteps {
  void *(*resolve)(std::uintptr_t ownerHandle); // null when the record is gone
  int (*controlHandle)(void *record, int position);
  int (*kind)(void *record, int position);
  void (*discard)(int panel);
  int (*build)(int parentPanel, int decoration, int position, void *record, bool output);
  void (*notify)(void *record, int handle, int position, int direction);
};
// The request in the deferred call's one word: the record's handle, the position (0-15) and
// the direction.
void *ioCtrlSwapRequest(const IoCtrlInfo &info, bool toOutput);
// Nothing when the record is gone or the control that asked is no longer the position's, of
// the kind it had; else its panel is discarded, the other direction's control built on the
// same box and the driver notified with its handle (a failed build's result included).
void ioCtrlRunSwap(const SwapSteps &steps, void *request);

// Which parts of the digital input control show, by its function and its type.
struct DinVisibility {
  bool meterGroup;
  bool interval;
  bool debounceLabel; // else the minimum-pulse-length label
  bool typeDimmed;
  bool edgeDimmed;
};
DinVisibility dinVisibility(int function, bool stateType);
// The number of synchronisation targets in a function code.
int syncTargetCount(int function);

// The setting text of an input or output block for a sub-index: a language word, or a fixed
// text (word 0). Sub-indexes outside 0-5 give the fixed text "".
struct SettingText {
  int word;
  const char *text;
};
SettingText settingText(std::uint8_t flags, int sub);
// A pulse rate as the control shows it: the count, "/", the exponent ring's prefix (G, M, k or
// none) and the unit beside it: "1000 / kWh". An exponent the ring lacks stands as the ring
// shows it then (`unlisted`, its label for such an item), one blank before the unit.
std::string pulseRateText(int count, int exponent, const std::string &unit, const std::string &unlisted);

} // namespace qxm::io
