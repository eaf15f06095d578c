#pragma once
// A libmodbus connection of its own to the simulator, for the raw loops beside a driver: the
// benchmark is skipped where it cannot connect.
#include <benchmark/benchmark.h>

#include <modbus/modbus.h>

#include <cstdint>

namespace {

class RawModbus {
public:
  RawModbus(benchmark::State &state, int port, int unit) : ctx_(modbus_new_tcp("127.0.0.1", port)) {
    if (!ctx_ || modbus_connect(ctx_) != 0) {
      state.SkipWithError("no connection");
      if (ctx_)
        modbus_free(ctx_);
      ctx_ = nullptr;
      return;
    }
    modbus_set_slave(ctx_, unit);
  }
  ~RawModbus() {
    if (ctx_) {
      modbus_close(ctx_);
      modbus_free(ctx_);
    }
  }
  RawModbus(const RawModbus &) = delete;
  RawModbus &operator=(const RawModbus &) = delete;

  explicit operator bool() const { return ctx_ != nullptr; }

  // Holding registers in frames of at most 125 read or 123 written; false at the first failed
  // frame.
  bool read(int first, int n, std::uint16_t *regs) {
    for (int done = 0; done < n;) {
      const int k = n - done > 125 ? 125 : n - done;
      if (modbus_read_registers(ctx_, first + done, k, regs + done) != k)
        return false;
      done += k;
    }
    return true;
  }
  bool write(int first, int n, const std::uint16_t *regs) {
    for (int done = 0; done < n;) {
      const int k = n - done > 123 ? 123 : n - done;
      if (modbus_write_registers(ctx_, first + done, k, regs + done) != k)
        return false;
      done += k;
    }
    return true;
  }

  // Coils, one request each (a bit a byte).
  bool readCoils(int first, int n, std::uint8_t *bits) { return modbus_read_bits(ctx_, first, n, bits) == n; }
  bool writeCoils(int first, int n, const std::uint8_t *bits) { return modbus_write_bits(ctx_, first, n, bits) == n; }

private:
  modbus_t *ctx_;
};

} // namespace
