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

// A parity item in the current language: 0 none, 1 odd, 2 even (lower case, as the rings list
// them), 3 undefined (a code that names no parity of its own, "undefiniert", not code 0's
// "none"); the English word where the host gives none.
std::string modbusParityText(int item);

// The items of a parity ring named in the current language; oddValue and evenValue are the
// values its odd and even items carry, an item of value 0 is "none".
void modbusRelabelParityRing(int panel, int ring, int oddValue, int evenValue);

// The controls of a Modbus settings popup that carry its help topic.
struct ModbusHelpControls {
  const int *controls; // the captions and value fields
  std::size_t count;
};

// Help topic 1620 on the listed controls; 0 (no help) on any other control.
int cmodbHelp(int event, int eventData1, int eventData2, int control, const ModbusHelpControls &ids);

} // namespace qxm::net
