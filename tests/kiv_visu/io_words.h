#pragma once
// The I/O pages' fixture: the device's bit areas (digital inputs and coils), which the fake's
// holding registers do not hold, answered from two words a test sets; both 0 at the start.
#include "../kiv_core/fixture.h"

#include <qxm/framework/exports.h>

#include <cstdint>
#include <cstring>

namespace kivtest {

inline std::uint16_t gInputs = 0, gCoils = 0;

template <class Param> class IoWordsTest : public Core, public testing::WithParamInterface<Param> {
protected:
  void SetUp() override {
    Core::SetUp();
    gInputs = gCoils = 0;
    auto &t = qxm::framework::DeviceImportsTable;
    savedGet = t.GetData;
    t.GetData = [](int id, int addr, int com, int a, int n, char *b) -> int {
      if (com == QXM_COM_DISCRETE_INPUTS || com == QXM_COM_COILS) {
        const std::uint16_t w = com == QXM_COM_COILS ? gCoils : gInputs;
        std::memcpy(b, &w, 2);
        return 0;
      }
      return savedGet(id, addr, com, a, n, b);
    };
  }
  void TearDown() override {
    qxm::framework::DeviceImportsTable.GetData = savedGet;
    Core::TearDown();
  }
  static inline decltype(qxm::framework::DeviceImportsTable.GetData) savedGet = nullptr;
};

} // namespace kivtest
