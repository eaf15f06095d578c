#pragma once
// What the tests of a driver core against qxm-devsim share: the simulator on a free port with
// the libmodbus host connected to it, and the simulator's access log as the requests a test
// compares with the read and write orders.
#include "child.h"
#include "modbus_host.h"

#include <qxm/ui/testdriver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace bustest {

// "R reg count" for holding registers read, "C reg count" for coils read and "W reg count"
// for every write, registers counted from 1 as the driver names them, from the simulator's
// "unit fc addr count outcome".
inline std::vector<std::string> requests(const std::vector<std::string> &log) {
  std::vector<std::string> out;
  for (const std::string &line : log) {
    std::istringstream in(line);
    int unit = 0, fc = 0, addr = 0, count = 0;
    in >> unit >> fc >> addr >> count;
    const char *kind = fc == 3 ? "R " : fc == 1 ? "C " : "W ";
    out.push_back(kind + std::to_string(addr + 1) + " " + std::to_string(count));
  }
  return out;
}

// One transfer of the driver as the frames the interface splits it into.
inline void frames(std::vector<std::string> &l, char kind, int reg, int count) {
  const int chunk = kind == 'R' ? 125 : 123;
  for (int done = 0; done < count; done += chunk)
    l.push_back(std::string(1, kind) + " " + std::to_string(reg + done) + " " +
                std::to_string(std::min(chunk, count - done)));
}

class CoreSimTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  std::unique_ptr<Devsim> sim;

  void SetUp() override {
    ui.setFailureHandler([](const std::string &f) { ADD_FAILURE() << f; });
  }
  // Starts the simulator with these arguments and connects the host's bus to it (a fatal
  // failure of the test when either fails).
  void connect(const std::vector<std::string> &args) {
    sim = std::make_unique<Devsim>(args);
    gBus = modbus_new_tcp("127.0.0.1", sim->port());
    ASSERT_NE(gBus, nullptr);
    ASSERT_EQ(modbus_connect(gBus), 0);
    modbus_set_response_timeout(gBus, 2, 0);
  }
  void disconnect() {
    if (gBus) {
      modbus_close(gBus);
      modbus_free(gBus);
      gBus = nullptr;
    }
  }
  // The requests since the last call.
  std::vector<std::string> take() {
    auto l = requests(sim->log());
    sim->clearLog();
    return l;
  }
};

} // namespace bustest
