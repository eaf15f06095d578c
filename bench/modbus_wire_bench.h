#pragma once
// A driver core's register callbacks through libmodbus straight to the simulator (its own
// connection). The target needs tests/ostra_devsim on its include path.
#include "modbus_host.h"

namespace {

struct ModbusWire {
  explicit ModbusWire(int port) {
    gBus = modbus_new_tcp("127.0.0.1", port);
    modbus_connect(gBus);
  }
  static DeviceImports imports() { return modbusHost(); }
};

} // namespace
