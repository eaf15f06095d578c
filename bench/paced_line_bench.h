#pragma once
// The paced pty relay (qxm-paced-line) as a bench measures against it.
#include "child.h"

#include <cstdio>
#include <string>

// Seconds the frames the line carried since the last call take on the wire (11 bits a byte,
// 3.5 characters of gap a frame), as the relay counted them; the relay's counts start again.
inline double pacedLineWireSeconds(bustest::Child &line, int baud) {
  const std::string r = line.command("stats");
  unsigned long long bytes = 0, frames = 0;
  std::sscanf(r.c_str(), "bytes %llu frames %llu", &bytes, &frames);
  line.command("reset");
  return (static_cast<double>(bytes) + 3.5 * static_cast<double>(frames)) * 11.0 / baud;
}
