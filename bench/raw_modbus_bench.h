#pragma once
// A libmodbus connection of its own to the simulator, for the raw loops beside a driver: the
// benchmark is skipped where it cannot connect.
#include <benchmark/benchmark.h>

#include <modbus/modbus.h>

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
  modbus_t *get() const { return ctx_; }

private:
  modbus_t *ctx_;
};

} // namespace
