#!/usr/bin/python3
"""An independent Modbus server for the interface plug-in tests, on pymodbus.

    modbus_peer.py tcp UNIT:TYPE[:TEXT] ...          prints its port, serves on 127.0.0.1
    modbus_peer.py rtu DEVICE BAUD UNIT:TYPE ...     serves Modbus RTU on a serial device

Every unit holds 10,000 holding registers, coils and discrete inputs (addresses 0-9999;
beyond them the server answers exception 2) and answers function 0x11 with the
identity payload of the plug-ins: family, 0xFF, type code (LE), text. Register 100-101
holds 230.5 as a float, the lower-numbered register holding the low half; discrete
inputs 0-3 are 1, 1, 0, 1.
"""
import asyncio
import logging
import struct
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext,
                                ModbusSlaveContext)
from pymodbus.framer.rtu_framer import ModbusRtuFramer
from pymodbus.server.async_io import ModbusSerialServer, ModbusTcpServer

# Exceptions the tests provoke on purpose are not worth a log line.
logging.basicConfig(level=logging.CRITICAL)
for name in list(logging.root.manager.loggerDict) + ["pymodbus"]:
    if name.startswith("pymodbus"):
        logging.getLogger(name).setLevel(logging.CRITICAL)
SIZE = 10000


def unit_context(type_code, text):
    lo, hi = struct.unpack("<HH", struct.pack("<f", 230.5))
    hr = [0] * SIZE
    hr[100], hr[101] = lo, hi
    di = [0] * SIZE
    di[0:4] = [1, 1, 0, 1]
    ctx = ModbusSlaveContext(
        di=ModbusSequentialDataBlock(0, di),
        co=ModbusSequentialDataBlock(0, [0] * SIZE),
        hr=ModbusSequentialDataBlock(0, hr),
        ir=ModbusSequentialDataBlock(0, [0] * SIZE),
        zero_mode=True,
    )
    ctx.reportSlaveIdData = bytes([type_code & 0xFF, 0xFF, type_code & 0xFF, type_code >> 8]) + text.encode()
    return ctx


def parse_units(words):
    units = {}
    for w in words:
        parts = w.split(":", 2)
        units[int(parts[0])] = unit_context(int(parts[1]), parts[2] if len(parts) > 2 else "")
    return ModbusServerContext(slaves=units, single=False)


async def main():
    mode = sys.argv[1]
    if mode == "tcp":
        context = parse_units(sys.argv[2:])
        server = ModbusTcpServer(context, address=("127.0.0.1", 0))
        task = asyncio.ensure_future(server.serve_forever())
        await server.serving
        print(server.server.sockets[0].getsockname()[1], flush=True)
        await task
    else:
        context = parse_units(sys.argv[4:])
        server = ModbusSerialServer(context, framer=ModbusRtuFramer, port=sys.argv[2],
                                    baudrate=int(sys.argv[3]), bytesize=8, parity="N", stopbits=1,
                                    timeout=0.005)
        await server.start()
        print("ready", flush=True)
        await asyncio.Event().wait()


if __name__ == "__main__":
    try:
        asyncio.run(main())
    except KeyboardInterrupt:
        pass
