#pragma once
// The Pavi driver in-process for the benches: the framework's exports over the driver's back
// end, a host that answers every language word with "W", and one Pavib record (address 4)
// selected, with the headless UI driver. Included by one source of each bench program (it
// defines the driver's back end).
#define QXM_BUILDING_DRIVER 1
#include "qxm/pavi/core/device.h"
#include "qxm/pavi/core/config.h"
#include "qxm/abi/device.h"
#include "qxm/ui/testdriver.h"

#include <qxm/framework/exports.h>

const qxm::framework::DriverBackend &qxmDriverBackend() { return qxm::pavi::pavisBackend(); }

namespace pavibench {

struct Host {
  qxui::test::Driver ui;
  qxm::pavi::DeviceConfig *record = nullptr;
  Host() {
    DeviceImports t{};
    t.GetLanguageString = [](int, char *text) {
      text[0] = 'W';
      text[1] = '\0';
      return 0;
    };
    deviceInit(0, 0, -1, &t);
    char name[] = "BENCH";
    deviceNewDevice(261, 4, 0, name);
    deviceSetDevice(4);
    record = qxm::pavi::PavisGetConfig();
  }
};

} // namespace pavibench
