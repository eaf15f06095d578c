#include "qxm/host/report.h"

#include <iterator>

namespace qxm::host {

namespace {

// Password and user-name registers of each family, as the drivers pass them to the register
// callbacks (one less than the register number the device documents). Each driver that
// keeps secrets in its device adds its rows here.
constexpr SecretRegisters kSecretRegisters[] = {
    {0x04, 2022, 30}, // Ostra: administrator password, user name, user password
    {0x08, 4402, 30}, // Sorn: the same three texts
    {0x03, 2023, 70}, // Kiv: administrator password, then name and password of users 1-3
};

} // namespace

bool reportIsSecretRegister(int deviceID, int reg) {
  const int family = deviceID & 0xFF;
  for (const auto &row : kSecretRegisters) {
    if (row.family == family && reg >= row.firstRegister && reg < row.firstRegister + row.count)
      return true;
  }
  return false;
}

} // namespace qxm::host
