// The simulated bus: devices keyed by unit id, request handling on the Modbus PDU,
// fault injection and the access log. Transport-free, so the TCP server, the RTU
// line loop and the unit tests drive the same code.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "profile.h"

namespace devsim {

enum class FaultKind {
  Silent,
  Exception,
  Delay,
  Short,
  Close,
  WrongUnit,
  BadCrc,
  Garbage,
  Noise,
  Drop,
  Repeat,
  Trickle
};

struct Fault {
  int unit = -1; // -1: every unit
  Area area = Area::Any;
  int first = 0, last = 65535;
  FaultKind kind = FaultKind::Silent;
  int arg = 0;    // exception code, delay or trickle in ms, or the answering unit (-1: the next one)
  int times = -1; // how often it fires; -1 forever
};

// "UNIT|*,AREA,FIRST[-LAST],KIND[=ARG][,times=N]" with KIND one of silent, exception=N,
// delay=MS, short, close, wrongunit[=UNIT], badcrc, garbage (a well-framed answer whose
// function code and bytes are nonsense: fc 0x2B with a byte count past its end), repeat (the
// answer goes out twice), trickle=MS (the answer goes out one byte every MS). wrongunit: the answer carries the next
// unit's id; wrongunit=UNIT: that unit answers in place of the one asked, with its own id
// (a gateway that answers every unit as itself).
bool parseFault(const std::string &spec, Fault &out, std::string &error);

struct Device {
  int unit = 0;
  const Profile *profile = nullptr;
  int typeCode = 0;
  bool strict = false;
  std::vector<uint16_t> hold;
  std::vector<uint8_t> coils, inputs;
  uint32_t counter = 0;
  // Step values: when each was last moved on, and the part of a count not yet added.
  std::vector<double> stepAt, stepRest;
  struct Busy {
    int reg;
    double until; // on the simulator's clock
  };
  std::vector<Busy> busy;
  // Live values held still at what the registers hold ("pin"): a jump set by a test stays.
  std::vector<int> pinned;
  // "watch UNIT ADDR": the log's lines of this device end with the register's value at the
  // time of the request ("[ADDR=VALUE]"), so that a reader knows the state a write met.
  std::vector<int> watched;
};

// What the transport does with a request.
struct Outcome {
  enum Kind { Reply, Silent, Close } kind = Reply;
  std::vector<uint8_t> pdu; // the answer PDU (function code first)
  int replyUnit = 0;        // unit id to put in the answer frame
  int delayMs = 0;
  bool badCrc = false; // RTU: send the frame with a broken checksum
  bool noise = false;  // line noise: bytes of nonsense go out just before the answer
  bool drop = false;   // a byte of the answer is lost on its way (the frame comes one short)
  bool repeat = false; // the whole answer goes out a second time right behind the first
  int repeatMs = 0;    // RTU: > 0: the copy goes out this long after the answer, once the line is free
  int trickleMs = 0;   // > 0: the answer goes out one byte at a time, this far apart
};

// The line faults of an outcome on the whole frame as it goes out (either transport).
void lineFaults(const Outcome &o, std::vector<uint8_t> &frame);

struct DeviceSpec {
  int unit = 0;
  std::string profile; // name in the profile folder or a path
  int typeCode = -1;   // -1: the profile's
  int strict = -1;     // -1: the profile's mode
};
// "UNIT=PROFILE[,type=CODE][,strict|,lenient]"
bool parseDeviceSpec(const std::string &spec, DeviceSpec &out, std::string &error);

class Simulator {
public:
  enum class Absent { Gateway, Silent };
  explicit Simulator(Absent absent = Absent::Gateway) : absent_(absent) {}

  // Adds a device; the profile must outlive the simulator (kept in `profiles_`).
  bool addDevice(const DeviceSpec &spec, const std::vector<std::string> &profileDirs, std::string &error);
  void addDevice(int unit, const Profile &profile, int typeCode = -1, int strict = -1);
  void addFault(const Fault &f);
  void clearFaults();
  bool setRegisters(int unit, Area area, int addr, const std::vector<uint16_t> &values, std::string &error);
  bool getRegisters(int unit, Area area, int addr, int count, std::vector<uint16_t> &out, std::string &error);
  std::vector<int> units() const;

  // Handles one request PDU addressed to `unit`.
  Outcome handle(int unit, const uint8_t *pdu, size_t len);
  // A digest of every answer given so far, in order ("digest" on the control channel): two
  // runs that gave the same answers, values included, give the same digest.
  uint64_t answerDigest() const;

  // One line per request: "unit fc addr count outcome".
  void setLog(FILE *f) { log_ = f; }
  uint64_t requests() const { return requests_; }

  // A text command of the control channel; returns "ok" or "error: ...".
  std::string command(const std::string &line, const std::vector<std::string> &profileDirs);

  // The device's time: the steady clock, or (virtual) a clock that moves by a fixed tick per
  // request and by what `advance` adds, so that a run repeated gives the same live values
  // and wall-clock answers whatever the machine's speed. `epoch`: the wall clock's second at
  // the virtual start.
  void setVirtualClock(double epoch);
  void advanceClock(double seconds);
  // Back on the steady clock, the step per request back to kVirtualTick (nothing when
  // already there).
  void setRealClock();
  static constexpr double kVirtualTick = 0.005; // seconds a request takes on the virtual clock
  // What a request takes on the virtual clock from now on (kVirtualTick unless set), until
  // the clock goes back to the machine's.
  void setVirtualStep(double seconds);

private:
  struct Range {
    Area area = Area::Any;
    int fc = 0, addr = 0, count = 0;
    bool write = false;
  };
  Range rangeOf(const uint8_t *pdu, size_t len) const;
  bool inBlocks(const Device &d, const Range &r) const;
  void refreshLive(Device &d);
  void applyEffects(Device &d, const Range &r, int &newUnit);
  void restoreImage(Device &d);
  std::vector<uint8_t> execute(Device &d, const uint8_t *pdu, size_t len);
  Outcome handleLocked(int unit, const uint8_t *pdu, size_t len);
  uint64_t digest_ = 0xCBF29CE484222325ull;
  void logLine(int unit, const Range &r, const std::string &what);

  mutable std::mutex mu_;
  Absent absent_;
  std::vector<std::unique_ptr<Profile>> profiles_;
  std::map<int, std::unique_ptr<Device>> devices_;
  std::vector<Fault> faults_;
  bool faultsHeld_ = false; // "faults off": requests pass untouched, the faults keep their counts
  FILE *log_ = nullptr;
  std::string watchNote_; // the watched registers of the request under way, for its log line
  uint64_t requests_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool virtual_ = false;
  double virtualNow_ = 0, epoch_ = 0, virtualStep_ = kVirtualTick;
  double now() const; // seconds since the start
  double wallClock() const;
};

std::vector<uint8_t> exceptionPdu(int fc, int code);

} // namespace devsim
