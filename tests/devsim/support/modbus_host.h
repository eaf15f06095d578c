#pragma once
// A host whose register callbacks speak Modbus TCP with libmodbus: holding registers of the
// unit in the full address's low byte, in frames of at most 125 registers read or 123
// written, as the interface plug-ins split them. For tests and benchmarks of a driver core
// in-process against qxm-devsim.
#include <qxm/abi/device.h>
#include <qxm/abi/errors.h>

#include <modbus.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

// A named namespace, not an unnamed one: the fixtures' inline code that connects the bus and
// the callbacks of every test file of a target must see one and the same connection.
namespace modbus_host {

inline modbus_t *gBus = nullptr;

inline int busError() {
  if (errno == EMBXSFAIL)
    return QXM_ERR_MB_DEVICE_FAILURE;
  if (errno == EMBXILADD)
    return QXM_ERR_MB_ILLEGAL_ADDRESS;
  return QXM_ERR_COMMUNICATION;
}

// Holding registers of the unit in the full address's low byte, in frames of at most 125
// registers read or 123 written; coils and discrete inputs in one frame (packed 8 to a byte,
// first in bit 0).
inline int transfer(bool write, int fullAddr, int com, int addr, int n, char *buffer) {
  if (!gBus)
    return QXM_ERR_MB_ILLEGAL_FUNCTION;
  modbus_set_slave(gBus, fullAddr & 0xFF);
  if (com == QXM_COM_COILS && n > 0 && n <= 1968) {
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(n));
    if (write) {
      for (int i = 0; i < n; ++i)
        bits[static_cast<std::size_t>(i)] = (static_cast<std::uint8_t>(buffer[i / 8]) >> (i % 8)) & 1;
      return modbus_write_bits(gBus, addr, n, bits.data()) < 0 ? busError() : 0;
    }
    if (modbus_read_bits(gBus, addr, n, bits.data()) < 0)
      return busError();
    std::memset(buffer, 0, static_cast<std::size_t>((n + 7) / 8));
    for (int i = 0; i < n; ++i)
      buffer[i / 8] = static_cast<char>(buffer[i / 8] | ((bits[static_cast<std::size_t>(i)] & 1) << (i % 8)));
    return 0;
  }
  if (com == QXM_COM_DISCRETE_INPUTS && !write && n > 0 && n <= 2000) {
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(n));
    if (modbus_read_input_bits(gBus, addr, n, bits.data()) < 0)
      return busError();
    std::memset(buffer, 0, static_cast<std::size_t>((n + 7) / 8));
    for (int i = 0; i < n; ++i)
      buffer[i / 8] = static_cast<char>(buffer[i / 8] | ((bits[static_cast<std::size_t>(i)] & 1) << (i % 8)));
    return 0;
  }
  if (com != QXM_COM_HOLDING)
    return QXM_ERR_MB_ILLEGAL_FUNCTION;
  const int chunk = write ? 123 : 125;
  for (int done = 0; done < n; done += chunk) {
    const int k = std::min(chunk, n - done);
    std::uint16_t words[125];
    if (write) {
      std::memcpy(words, buffer + 2 * done, 2u * static_cast<unsigned>(k));
      if (modbus_write_registers(gBus, addr + done, k, words) < 0)
        return busError();
    } else {
      if (modbus_read_registers(gBus, addr + done, k, words) < 0)
        return busError();
      std::memcpy(buffer + 2 * done, words, 2u * static_cast<unsigned>(k));
    }
  }
  return 0;
}

inline DeviceImports modbusHost() {
  DeviceImports t{};
  t.GetData = [](int, int a, int com, int r, int n, char *b) { return transfer(false, a, com, r, n, b); };
  t.SetData = [](int, int a, int com, int r, int n, char *b) { return transfer(true, a, com, r, n, b); };
  t.ErrorMessage = [](int, int, int, int e) { return e; };
  t.ApplEvent = [](int, void *) { return -1; };
  return t;
}

} // namespace modbus_host

using modbus_host::busError;
using modbus_host::gBus;
using modbus_host::modbusHost;
using modbus_host::transfer;
