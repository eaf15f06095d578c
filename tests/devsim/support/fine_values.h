// Floats of full precision in a simulated device: the round values of the profiles (3.5, 400.0)
// survive a display round trip that a device's real values do not, so a write that moves an
// untouched value by its last bit only shows with values whose every bit is taken.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace bustest {

// The first registers of every f32 holding value a profile gives (its includes read as the
// simulator reads them: a path relative to the including file's folder, a name found in one of
// the profile folders). Live values are left out: they move on their own.
inline std::set<int> profileFloatRegisters(const std::vector<std::string> &folders, const std::string &profile) {
  std::set<int> regs;
  std::set<std::string> seen;
  std::function<void(const std::string &)> readFile = [&](const std::string &path) {
    if (!seen.insert(path).second)
      return;
    std::ifstream in(path);
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    for (std::string line; std::getline(in, line);) {
      line = line.substr(0, line.find('#'));
      std::istringstream words(line);
      std::string first, type;
      words >> first;
      if (first == "include") {
        std::string name;
        words >> name;
        if (name.size() >= 2 && name.front() == '"')
          name = name.substr(1, name.size() - 2);
        readFile(folder + name);
        continue;
      }
      long addr = 0;
      if (first != "hold" || !(words >> addr >> type) || type != "f32")
        continue;
      for (std::string value; words >> value; addr += 2)
        regs.insert(static_cast<int>(addr));
    }
  };
  const std::string file = profile.find('.') == std::string::npos ? profile + ".prof" : profile;
  for (const std::string &folder : folders)
    if (std::ifstream(folder + "/" + file).good()) {
      readFile(folder + "/" + file);
      break;
    }
  return regs;
}

// A float's bits given full precision: a normal number moved towards zero by up to 2^16 steps
// of its last bit (under 1.6 % of it), so that a value within its field's range stays there
// unless it sits on a lower bound other than zero; zero, NaN, infinities and subnormals stay.
inline std::uint32_t fineBits(std::uint32_t bits, std::uint64_t random) {
  const std::uint32_t exponent = (bits >> 23) & 0xFF;
  if (exponent == 0 || exponent == 0xFF)
    return bits;
  const auto step = static_cast<std::uint32_t>(1 + random % 0xFFFF);
  const std::uint32_t moved = bits - step;
  return ((moved >> 23) & 0xFF) == 0 ? bits : moved;
}

// splitmix64, so that a seed gives the same values everywhere.
inline std::uint64_t fineRandom(std::uint64_t &state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The simulator commands that give the floats at `regs` of unit full precision, from what the
// device holds there (`hold(reg)`, one register). Floats that hold the same value are given the
// same one: a check that holds one value to another (a secondary value to its range) finds
// them as it left them.
inline std::vector<std::string> fineValueCommands(int unit, const std::set<int> &regs,
                                                  const std::function<long(int)> &hold, std::uint64_t seed) {
  std::vector<std::string> out;
  std::map<std::uint32_t, std::uint32_t> given;
  for (int reg : regs) {
    const long lo = hold(reg), hi = hold(reg + 1);
    if (lo < 0 || hi < 0)
      continue;
    const auto bits = static_cast<std::uint32_t>((hi & 0xFFFF) << 16 | (lo & 0xFFFF));
    const std::uint64_t random = fineRandom(seed);
    const std::uint32_t fine = given.emplace(bits, fineBits(bits, random)).first->second;
    if (fine != bits)
      out.push_back("set " + std::to_string(unit) + " hold " + std::to_string(reg) + " " +
                    std::to_string(fine & 0xFFFF) + " " + std::to_string(fine >> 16));
  }
  return out;
}

} // namespace bustest
