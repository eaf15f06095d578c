#pragma once
// What the end-to-end tests of the Ostra pages share: the host with OstraTreiber.so and the
// TCP plug-in against one simulated Ostra device at unit 3 (profile "ostra" unless a test
// names another), on the family-independent fixture of "driver_host.h".
// Include after the host test headers ("driver_fixture.h", "child.h", "plugin.h",
// "system_hooks.h").
#include "driver_host.h"

#include <string>
#include <vector>

namespace {

class OstraHostTest : public DeviceHostTest {
protected:
  int deviceType() const override { return 4; }
  const char *driverFile() const override { return "OstraTreiber.so"; }
  const char *profile() const override { return "ostra"; }
};

// The notebook tests: the driver loaded under a host window of the main window's size, the
// device opened before each test; no other device driver staged.
class OstraHostWindowTest : public OstraHostTest {
protected:
  std::vector<const char *> plugins() const override { return {"PlimoTreiber.so", "OstraTreiber.so"}; }
  void SetUp() override {
    OstraHostTest::SetUp();
    if (!HasFatalFailure())
      openDeviceInHostWindow();
  }
};

// The analog output control on an I/O page whose position text (control `txtio`, the panel's
// CANOUT_ID_TXTIO) names that position ("I/O 8"); 0 when none.
inline int anoutControl(int page, int txtio, const char *io = "I/O 8") {
  for (int p = 1; p < 4096; ++p) {
    int parent = 0;
    char name[32] = "", text[16] = "";
    if (GetPanelAttribute(p, ATTR_PANEL_PARENT, &parent) < 0 || parent != page)
      continue;
    GetPanelAttribute(p, ATTR_CONSTANT_NAME, name);
    GetCtrlVal(p, txtio, text);
    if (std::string(name) == "CANOUT" && std::string(text) == io)
      return p;
  }
  return 0;
}

} // namespace
