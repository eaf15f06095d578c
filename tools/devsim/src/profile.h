// A device profile of the simulator: identity, register image, strict-mode blocks,
// live values and side effects, read from a small line-based text file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace devsim {

// The Modbus data areas a request can touch.
enum class Area { Hold, Coil, Input, Identity, Any };

const char *areaName(Area a);
bool parseArea(const std::string &word, Area &out);

// One write of the register image: values already converted to 16-bit registers
// (or to 0/1 for bits). `unitToken` marks registers that take the unit id at start.
struct ImageWrite {
  Area area = Area::Hold;
  int address = 0;
  std::vector<uint16_t> values;
  std::vector<int> unitSlots; // indexes into values that hold the unit id
};

struct Block {
  Area area = Area::Hold;
  int first = 0;
  int count = 0;
};

// A measured value that changes with time.
enum class LiveKind { Sine, Ramp, Clock, Counter, Step };
enum class LiveFormat { U16, U32, F32 };
struct Live {
  int address = 0;
  LiveFormat format = LiveFormat::U16;
  LiveKind kind = LiveKind::Sine;
  // sine: offset, amplitude, period s, phase deg; ramp: start, per second; step: per second
  double a = 0, b = 0, c = 1, d = 0;
};

// A side effect of a write to one address.
enum class EffectKind { Reset, Address, Busy, Restore, SetBits, Latch };
struct Effect {
  Area triggerArea = Area::Hold;
  int trigger = 0;
  EffectKind kind = EffectKind::Reset;
  Area targetArea = Area::Hold; // reset: the cleared range; busy: the busy register
  int target = 0;
  int count = 0;
  int busyValue = 0; // setbits: the mask
  int busyMs = 0;
};

struct Profile {
  std::string name;
  int typeCode = 0; // reported by function 0x11; its low byte is the family
  std::string text; // optional identity text of function 0x11
  bool strict = false;
  std::vector<ImageWrite> image;
  std::vector<Block> blocks;
  std::vector<Live> live;
  std::vector<Effect> effects;
};

// Parses profile text. On failure returns false and sets `error` to "line N: why". `dir`
// is the folder against which `include` lines resolve (empty: the text may not include).
bool parseProfile(const std::string &text, Profile &out, std::string &error, const std::string &dir = "");
bool loadProfileFile(const std::string &path, Profile &out, std::string &error);

// Splits a line into words; double quotes group words, '#' outside quotes ends the line.
std::vector<std::string> splitWords(const std::string &line);

// Number parsing shared by profiles and command lines: decimal or 0x hex, optional sign.
bool parseInt(const std::string &word, long long &out);

} // namespace devsim
