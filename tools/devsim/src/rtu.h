// Modbus RTU framing for the simulator: CRC, frame lengths and the serial line loop.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace devsim {

class Simulator;

struct RtuLine {
  int baud = 19200;
  char parity = 'N';
  int stopBits = 1;
  // The line's timing left to the reader (>= 0: a file descriptor): every answer goes out at
  // once, and for every request frame one line "BYTES DELAY_MS" goes to this file before the
  // answer's bytes go to the line ("0 0": no answer). A reader that plays the delays on a
  // clock of its own sees the same line however fast the machine is.
  int timingFd = -1;
  // The silence after which an unfinished request frame is dropped, in ms (0: three and a half
  // characters, at least 5 ms).
  int frameGapMs = 0;
};

uint16_t crc16(const uint8_t *data, size_t len);

// Length of the request frame starting at `buf` (unit id first, CRC included), 0 when
// more bytes are needed to tell, -1 when the function code has no known layout.
int rtuRequestLength(const uint8_t *buf, size_t have);

// Opens a tty (or pty) raw at the given line settings; -1 and `error` on failure.
int openRtuLine(const std::string &path, const RtuLine &cfg, std::string &error);

// Puts an answer frame on a connection or line as its outcome says: once, or twice
// (repeat), all at once or a byte at a time (trickle). False when the peer is gone or the
// program stops.
struct Outcome;
bool writeAnswer(int fd, bool socket, const std::vector<uint8_t> &frame, const Outcome &o,
                 const std::atomic<bool> &stop);

// Serves requests arriving on `fd` until `stop` is set.
void serveRtuLine(Simulator &sim, int fd, const RtuLine &cfg, const std::atomic<bool> &stop);

} // namespace devsim
