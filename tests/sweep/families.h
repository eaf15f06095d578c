#pragma once
// Each driver family the sweep plays: the plug-in and its device in the simulator, the access
// gate, the blocks a fault may hit, the device events, and the fields the device owns. The
// pages, controls and menu items come from the driver's own panels and menus at run time
// (the panel descriptions build them), so a family lists no control ids here.
#include "sweep.h"

#include <functional>
#include <string>
#include <vector>

namespace sweep {

struct Login {
  const char *name, *password;
  unsigned rights;      // 0: the rights the device's user-rights register holds
  int passwordReg = -1; // where the device keeps the password (protocol address, 10 registers):
                        // an empty one takes any password
};

struct Family {
  const char *name;
  int code;                         // the driver's type code in the host
  const char *plugin;               // the staged plug-in file
  std::vector<std::string> devices; // simulator devices: "UNIT=PROFILE"
  // The soaks' devices in place of those (empty: the same): a fitting that shows more of the
  // driver's pages than the fixed seeds were chosen with.
  std::vector<std::string> soakDevices;
  int unit;       // the swept device's unit
  bool search;    // found by the bus search (else inserted by hand)
  int insertType; // the type code inserted by hand
  int timeoutMs;
  Gate gate;
  // Protection: the register (protocol address) and its values; -1 when the family has none.
  int protectionReg = -1, protectionOn = 0, protectionOff = 0;
  int userRightsReg = -1;
  std::vector<Login> logins;
  const char *loginPanel = nullptr; // the login popup's constant name
  // "AREA,FIRST-LAST" ranges of the parameter set's read a fault may hit.
  std::vector<std::string> faultRanges;
  // Simulator commands that change the device's options or firmware.
  std::vector<std::vector<std::string>> optionChanges;
  // More of them, for the soaks only (the fixed seeds keep the steps they were chosen with).
  std::vector<std::vector<std::string>> soakOptionChanges;
  // f32 live values (protocol addresses) that may jump to NaN or a range's end.
  std::vector<int> liveValues;
  // f32 settings (protocol addresses) the family's checks hold to one value, or to a bound the
  // profile's values meet exactly: the no-edit step leaves them as the device holds them when
  // it gives the others values of full precision.
  std::vector<int> fixedFloats;
  // Whether the f32 the profile gives at `reg` is a float of the device as it is now (`hold`,
  // one register): an option change that puts another module at an I/O position leaves the
  // profile's floats of that position's block words of another kind. Unset: always.
  std::function<bool(int reg, const std::function<long(int)> &hold)> floatNow;
  std::vector<Range> owned;
  // Set bytes the gate's login takes from the device (the protection word and the rights).
  std::vector<Range> loginRefreshed;
  // Set bytes that only a newer firmware has registers for: while the device's firmware word
  // (holding register `reg`, a protocol address) is at most `upTo`, the read brings the
  // firmware's own state there (nothing), whatever a write from a newer record sent. So too
  // when the record's firmware word (u16 at byte `setOffset` of the set, -1: none) was at
  // most `upTo` as it was written: the write left those registers alone, and the read of a
  // newer device brings back what the device holds there.
  struct FirmwareOwned {
    int reg;
    int upTo;
    Range range;
    int setOffset = -1;
    bool byDevice = true; // false: the record's firmware alone decides
  };
  std::vector<FirmwareOwned> firmwareOwned;
  // Set bytes the record's option word (u16 at byte `setOffset` of the set) gates: unless the
  // word had every bit of `all` and one of `any` as the record was written, the record's check
  // emptied them and the write left the device's registers alone, so the read-back brings what
  // the device holds there.
  struct OptionOwned {
    int setOffset;
    unsigned all, any;
    Range range;
  };
  std::vector<OptionOwned> optionOwned;
  // The rights a write of the whole set needs (0: those of every gate block): a family whose
  // gate also guards the pages' own writes names the set's here.
  unsigned setRights = 0;
  // A right every successful login adds to those it was given (0: none): for a block any
  // login may write, whatever its rights (even none).
  unsigned loginRight = 0;
  // The device may be removed while a popup waits for its answer.
  bool removeInModal = true;
  // Windows of pages that a control of a page opens (the measured values' wiring window): the
  // device menu's item that shows the page (its constant name), the page, the control that
  // starts its values and the one that opens the window once values are there. The soaks'
  // page step goes there until every page of the window has been acted on.
  struct Window {
    const char *item, *page, *start, *opener;
  };
  std::vector<Window> windows;
  // A control that stays dimmed until another of its panel is turned (by constant names: the
  // one that waits, the switch). The soaks' control step, on a panel shown with such a pair
  // whose waiting control was never acted on, acts on it when it is live, else on the switch.
  struct Switch {
    const char *waits, *by;
  };
  std::vector<Switch> switches;
  // A button that puts another panel in its panel's place (by constant names: the panel, the
  // button, the panel it becomes there; a digital position's input control made an output's).
  // While the panel it becomes at a place was never reached, the soaks ask for the fitting
  // that showed the panel there, go to its page and press the button.
  struct Swap {
    const char *panel, *button, *becomes;
  };
  std::vector<Swap> swaps;
  // A page only a fitting lets the user turn to (its tab is refused on a device without it):
  // while the page was never reached, the device that left the bus mostly comes back with
  // that fitting (by panel key and simulator profile).
  struct Fitted {
    const char *panel, *fitting;
  };
  std::vector<Fitted> fitted;
  // Other variants of the family (simulator profiles) whose saved sets the load step takes.
  std::vector<std::string> variants;
  // Fittings (simulator profiles of the same device kind) a device that left the bus may come
  // back with, its own among them (back in its delivery state). Empty: the device never leaves.
  std::vector<std::string> fittings;
  // After an option or firmware change: the simulator commands (for the family's own unit)
  // that bring the rest of the device to what a device so fitted holds. `was` gives the
  // identification words (holding registers 0-31, protocol addresses; -1 beyond) before the
  // change, `now` any holding register after it. Nothing: nothing follows.
  std::function<std::vector<std::string>(const std::function<long(int)> &was, const std::function<long(int)> &now)>
      followOptions;
  // After each write of the set: the simulator commands (for the family's own unit) that
  // bring the device back to what it holds whatever the write sent it, given any holding
  // register then. Nothing: the device keeps what was written.
  std::function<std::vector<std::string>(const std::function<long(int)> &now)> heldAfterWrite;
  // I/O positions whose direction the user chooses: the device reports the direction written
  // to the position's block in its module byte, which the simulator holds still. After each
  // write of the set the sweep sets the byte (low nibble 0xB input, 0xC output) from the
  // block's direction bit 0x80 of the flags in the high byte of flagsReg; the byte is the
  // low (shift 0) or high (shift 8) byte of moduleReg (protocol addresses).
  struct Direction {
    int flagsReg, moduleReg, shift;
  };
  std::vector<Direction> directions;
  // The registers a write exists to set whatever the set holds (the no-edit and one-edit
  // steps let them change): the gate's login register, a clock the write sets.
  std::vector<GateBlock> writeSets;
  // The highest holding register and coil the device has (the image the steps compare).
  int lastHold = 10999, lastCoil = 4999;
  // Faults of the no-edit and one-edit steps known and not mended yet, each with why: the
  // registers a write changes though nobody edited them, and the set bytes a page gives other
  // than the record holds. A failure is passed over (and logged) when all it names is here.
  struct KnownRegisters {
    const char *why;
    int fcArea, first, last;
  };
  std::vector<KnownRegisters> knownChanged;
  // A change the family's own checks make after every read, judged register by register: hold
  // `reg` (a protocol address) went from `was` to `now`, the family's "none" for what the
  // register holds (0 for a code, 0xFF for each byte of a byte-wise map: the rule judges which
  // parts went there). `wasOf` gives the value before the write of any register the failure
  // names (-1 for one it does not name), `device` any holding register of the device as the
  // write left it. Nothing: the family has none.
  std::function<bool(int reg, long was, long now, const std::function<long(int)> &wasOf,
                     const std::function<long(int)> &device)>
      clearedByCheck;
  struct KnownBytes {
    const char *why;
    std::size_t first, last;
  };
  std::vector<KnownBytes> knownShown;
  // While the device's firmware word (holding register `reg`) or the record's (u16 at byte
  // `setOffset` of the set) is at most `upTo`, the steps do not judge the write.
  struct Unjudged {
    int reg = -1, upTo = 0, setOffset = -1;
    const char *why = nullptr;
  } unjudged;
};

// Whether the failure is one of the family's known faults of the no-edit and one-edit steps,
// or a change its checks make (`device`: the device's holding registers now; none: no such
// change is passed over).
bool knownEditFault(const Family &family, const Failure &failure, const std::function<long(int)> &device = {});

const std::vector<Family> &families();
const Family *familyNamed(const std::string &name);

// The ranges of `f.optionOwned` that a record written as `written` leaves to the device.
std::vector<Range> optionOwnedRanges(const Family &f, const Buffer &written);

} // namespace sweep
