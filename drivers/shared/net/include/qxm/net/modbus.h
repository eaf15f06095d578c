#pragma once
// The serial Modbus settings routines several drivers share.
#include <cstddef>
#include <string>

namespace qxm::net {

// Capacity of the settings text (part -1 joins three parts).
constexpr std::size_t kModbusTextSize = 64;

// One part of the settings word as text: 0 the character gap ("100ms" for code 0, else
// n x 3.5 as "%5.1f char"), 1 the stop bits, 2 the parity (modbusParityText of code 0-3), -1 all
// three joined by ", "; any other part gives "". text holds kModbusTextSize bytes.
void cmodbGetModbusString(int mode, int part, char *text);

// The parity of a settings word as its text names it, the same in every language: 0 "None",
// 1 "Odd " (with its blank), 2 "Even"; 3, a code that names no parity of its own, "-" (as the
// parity rings show a code they do not list), never "None": the code goes to the host's
// interface as it stands and so is not the device's "no parity". Any other item gives "".
std::string modbusParityText(int item);

// The controls of a Modbus settings popup that carry its help topic.
struct ModbusHelpControls {
  const int *controls; // the captions and value fields
  std::size_t count;
};

// Help topic 1620 on the listed controls; 0 (no help) on any other control.
int cmodbHelp(int event, int eventData1, int eventData2, int control, const ModbusHelpControls &ids);

} // namespace qxm::net
