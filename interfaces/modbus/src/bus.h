// One Modbus line (RTU on a serial port, or TCP to one gateway endpoint) on libmodbus:
// requests split into Modbus-sized chunks, errors mapped to the host's codes, and the
// bus search with function 0x11 and the families' identification registers.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "errors.h"
#include "qxm/abi/interface.h"
#include "qxm/abi/params.h"
#include "settings.h"
#include "tcpcount.h"

struct _modbus;

namespace qxmbus {

// Largest counts of one Modbus request.
constexpr int kMaxReadRegs = 125, kMaxWriteRegs = 123, kMaxReadBits = 2000, kMaxWriteBits = 1968;

struct Found {
  int addr = 0;
  int type = 0;
  std::string text; // identity text of the 0x11 answer, empty when probed
};

// Decodes our 0x11 payload: byte 0 family (low byte of the type code), byte 1 0xFF,
// bytes 2-3 the type code (LE), then text. Returns false for any other payload.
bool parseIdentity(const uint8_t *payload, int len, int &type, std::string &text);

class Request;

// What the answer to the request in flight must look like besides its unit: its function
// code (or that code with 0x80, an exception), the length of a normal answer's PDU (-1: any,
// the identity answer), and for a write the four bytes (address, count) it must repeat.
struct Expect {
  uint8_t fc = 0;
  int length = -1;
  const uint8_t *echo = nullptr;
};

class Bus {
public:
  explicit Bus(Transport t);
  ~Bus();
  Bus(const Bus &) = delete;
  Bus &operator=(const Bus &) = delete;

  Transport transport() const { return transport_; }
  void setRtu(const Rs232Settings &s);
  void setTcp(const TcpSettings &s);
  const Rs232Settings &rtu() const { return rtu_; }
  const TcpSettings &tcp() const { return tcp_; }
  int firstAddress() const { return transport_ == Transport::Rtu ? rtu_.FirstAddr : tcp_.FirstUnit; }
  int lastAddress() const { return transport_ == Transport::Rtu ? rtu_.LastAddr : tcp_.LastUnit; }

  // Connects (opens the port) now; 0 or a host code. Transfers connect on demand.
  int open();
  void close();
  bool connected() const { return ctx_ != nullptr; }

  // Reads or writes `count` registers (ComType 0) or bits (5 coils, 6 discrete inputs,
  // read only) from `addr` of `unit`. Registers: 16-bit words in host order; bits:
  // packed, first in bit 0. 0 or the first failing chunk's code; a failed read leaves
  // `buf` as it was. An answer from another unit than `unit` is a bad telegram.
  int read(int unit, int comType, int addr, int count, void *buf);
  int write(int unit, int comType, int addr, int count, const void *buf);

  // Asks one unit who it is: 1 found (out filled), 0 nobody there or no family
  // recognised, < 0 an error of the link that ends a search. The search asks with its
  // short time-out; a single device is asked with the normal one.
  int identify(int unit, Found &out, bool searching = false);
  // Every unit of the configured range, ascending. 0 or the link's error (out empty).
  int search(std::vector<Found> &out);

  int timeoutMs() const;
  int searchTimeoutMs() const;
  uint64_t transactions() const { return transactions_; }
  // TCP: the transaction number the next request carries (they count up, 65535 wrapping to 0).
  uint16_t nextTransaction() const { return static_cast<uint16_t>(tid_ + 1); }
  void setNextTransaction(uint16_t n) { tid_ = static_cast<uint16_t>(n - 1); }

private:
  friend class Request;
  using Clock = std::chrono::steady_clock;
  // One request frame out and its answer's PDU (function code first) into `answer` (room for
  // MODBUS_MAX_PDU_LENGTH bytes), within the time-out of the request: its length, or -1 with
  // errno as libmodbus would set it. Frames that belong to another request are dropped.
  int exchange(int unit, bool anyUnit, const uint8_t *pdu, int len, const Expect &e, uint8_t *answer);
  int tcpExchange(int unit, bool anyUnit, const uint8_t *pdu, int len, uint8_t *answer);
  int rtuExchange(int unit, const uint8_t *pdu, int len, const Expect &e, uint8_t *answer);
  // RTU: the time one character takes on the line (11 bits), and the wait before a request
  // that an answer still owed to a failed request could be taken for.
  Clock::duration charTime() const;
  void settleBefore(int unit, uint8_t fc);
  int connectTcp();
  int ensureOpen();
  void noteHost();
  void applyTimeout(int ms);
  // Runs one request; on failure returns the host code and repairs the link.
  template <typename F> int transact(int unit, F &&call);
  int failure(int err);
  // TCP: the unit that addresses the gateway itself (0, 255 or the one the settings name),
  // whose answer is taken whatever unit identifier it carries.
  bool gatewayItself(int unit) const;
  bool peerClosed() const;
  // TCP: whether a request that failed with `err` on a kept connection met a connection the
  // server had already closed, so that it never reached the server; `sent` whether it left.
  bool closedBeforeRequest(int err, bool sent) const;

  Transport transport_;
  Rs232Settings rtu_ = defaultRtu();
  TcpSettings tcp_ = defaultTcp();
  // The TCP host as the settings name it, and whether it is a numeric IPv4 address: worked
  // out when the settings come, not on every connection.
  std::string tcpHost_;
  bool tcpNumeric_ = false;
  _modbus *ctx_ = nullptr;
  int wantedTimeout_ = -1; // the time-out of the request under way
  uint16_t tid_ = 0;       // TCP: the last transaction number sent
  // RTU. A request that failed without its whole answer (a time-out, a garbled or damaged
  // frame) may still be answered later; its unit and function, and when it failed.
  struct Owed {
    int unit;
    uint8_t fc;
    Clock::time_point at;
  };
  std::vector<Owed> owed_;
  // RTU: a unit that sent a whole frame no request asked for (a late copy of an answer, or an
  // answer repeated): how late after its answer the latest such frame came, and when the last
  // one came. Its exchanges are guarded (a quiet wait after each answer) until it has been
  // quiet for a while.
  struct Repeater {
    int unit;
    Clock::duration lateBy;
    Clock::time_point seen;
  };
  std::vector<Repeater> repeaters_;
  Clock::time_point answeredAt_[256] = {}; // when each unit's last answer was taken
  // RTU: the frames seen on the line lately, taken for a request or dropped, by unit and bytes
  // (length and checksum): when a frame with these bytes first came (a copy is timed from it),
  // when it came last, and the request it answered (the checksum of the request frame), if any.
  // A frame with the bytes of an answer to another request may be a copy of it.
  struct Seen {
    int unit = -1;
    size_t length = 0;
    uint16_t crc = 0;
    bool answered = false;
    uint16_t request = 0;
    Clock::time_point first{}, last{};
  };
  std::vector<Seen> seen_;
  Seen &seenSlot(int unit, size_t length, uint16_t crc);
  // The frame seen with these bytes before `before`, last within the read time-out (while its
  // unit is guarded, within the guard's memory), or nothing.
  const Seen *seenBefore(const uint8_t *frame, size_t n, Clock::time_point before);
  // Notes a frame taken as the answer to `request` (the checksum of its frame).
  void noteAnswer(const uint8_t *frame, size_t n, uint16_t request, Clock::time_point at);
  // RTU, each unit: how soon after its request has left the line its answers come (the lower
  // envelope of its recent answers, less the answer's own time on a paced line), microseconds,
  // and how many answers that has been told from; and how late they have come lately (the
  // upper envelope: up at once, down by a quarter with each answer), which a loaded machine
  // raises.
  int32_t quickUs_[256] = {};
  uint16_t quickN_[256] = {};
  int32_t slowUs_[256] = {};
  void noteStray(int unit, Clock::time_point at, const char *how, const uint8_t *frame = nullptr, size_t n = 0);
  // RTU: whether the line carries bytes at its baud rate (a real line does; a pty pair without
  // a pacing relay does not), told from the answers: on such a line no answer can be whole
  // before the request and the answer have had their time on the wire, and a frame's bytes
  // come spread over its time on the wire (`spread_`: one answer since the last that came too
  // soon showed it). A slow peer on a pty pair takes as long as a wire, but hands a frame on
  // at once.
  bool paced_ = false, spread_ = false;
  int pacedRun_ = 0, unpacedRun_ = 0;
  Repeater *repeater(int unit);
  // After an answer that came at `at`: the quiet wait of a unit that repeats.
  void guardAfterAnswer(int unit, int fd, Clock::time_point at);
  // Bytes read while no request waited for them, and when each read came.
  struct Arrivals {
    std::vector<uint8_t> bytes;
    std::vector<std::pair<size_t, Clock::time_point>> reads; // end of each read in `bytes`, its time
    void add(const uint8_t *b, size_t n, Clock::time_point at);
  };
  // Whole frames with a good checksum among them, each dated at the read that brought its last
  // byte: each names a unit that repeats.
  void dropFrames(const Arrivals &a, const char *how);
  Clock::time_point lineFree_{}; // when the last frame on the line ended (either way)
  Clock::time_point junkAt_{};   // when bytes that made no frame were last dropped
  int flightUnit_ = 0;           // the request in flight
  uint8_t flightFc_ = 0;
  // TCP: when the connection last carried a normal answer (or was made), whether the request
  // under way goes out on a connection made or checked for it, and the bytes the connection
  // carried in each direction, beside the kernel's counts when it was made.
  std::chrono::steady_clock::time_point lastAnswer_{};
  bool inStep_ = false; // the last request on the connection had a normal answer
  bool fresh_ = false;
  std::uint64_t sentBytes_ = 0, receivedBytes_ = 0;
  int lastSent_ = 0; // bytes of the request under way that left
  TcpCounts base_{};
  uint64_t transactions_ = 0;
};

// The plug-in's list of devices from the last search, kept for the host's
// configuration checks, which may ask before every access.
class Listing {
public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kFresh{5};

  void set(std::vector<Found> found, Clock::time_point now = Clock::now());
  bool fresh(Clock::time_point now = Clock::now()) const { return valid_ && now - at_ < kFresh; }
  const std::vector<Found> &entries() const { return found_; }
  const Found *find(int addr) const;
  void add(const Found &f);
  void rekey(int oldAddr, int newAddr);
  void clear();

private:
  std::vector<Found> found_;
  Clock::time_point at_{};
  bool valid_ = false;
};

// Writes a listing into the host's slave-ID record; unused entries are zeroed.
void fillSlaveRecord(SlaveIDRecord *record, const std::vector<Found> &found);

} // namespace qxmbus
