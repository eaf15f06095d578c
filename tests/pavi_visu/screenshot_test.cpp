// The measured-value window as the Qt view shows it (offscreen, design size) with a short
// recording: written to screenshots/ for a look, checked for its size.
#include "fixture.h"

#include "qxm/pavi/visu/visu.h"

#include <qxm/ui/events.h>
#include "qxm/pavi/panels/meter_simu_panel.h"
#include "qxm/pavi/panels/visu_panel.h"

#include "qxm/captionfit.h"
#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <vector>

namespace pv = qxm::pavi;

namespace {

// Adds nothing to the PaviCore fixture but a suite name. Each test here fills the registers of
// host unit 4, adds a device at address 4, opens its windows through the panel calls, lets drawing
// finish and then checks the PNG files it wrote.
class PaviVisuScreens : public pavitest::PaviCore {};

TEST_F(PaviVisuScreens, MeasuredValueWindow) {
  pavitest::host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pv::DeviceConfig *r = add(261, 4, 0, "PAVISIM");
  ASSERT_GT(pv::visuPanelOf(r), 0);
  std::vector<pv::PaviVisuSample> s(60);
  // The stamps run 2 s apart, so 60 samples span 118 s. Input 0 swings between 18 and 22 and input
  // 1 between 25 and 35, which keeps the two curves apart. The status word changes every ten
  // samples: 0 to 9 carry 0x4000, 10 to 19 carry 0x1000, 20 starts over.
  for (std::size_t i = 0; i < s.size(); ++i) {
    s[i].timeStamp = static_cast<std::uint32_t>(1800000000 + 2 * i);
    s[i].input[0] = 20.0f + 2.0f * std::sin(0.2f * static_cast<float>(i));
    s[i].input[1] = 30.0f + 5.0f * std::cos(0.1f * static_cast<float>(i));
    s[i].status = i % 20 < 10 ? 0x4000 : 0x1000;
    s[i].simuFlags = 2;
  }
  pv::visuDisplayPanel(r);
  // The load takes its sample count from here, so this must be set before the call.
  pv::Device1Info.ParSets = static_cast<std::uint16_t>(s.size());
  pv::visuSetParsToPanel(r, reinterpret_cast<const char *>(s.data()), -1, 0);
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  const std::string dir = QXM_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/visu.png";
  // Fatal on failure, since a picture left by an earlier run could otherwise pass the checks
  // below.
  ASSERT_EQ(qxm::ui::qt::screenshot(r->win.VISU, path), 0);
  for (const std::string &fault : qxm::test::captionFaults(r->win.VISU))
    ADD_FAILURE() << "visu: " << fault;
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_GE(image.width(), 843);
}

// The meter window after a few readings and the simulation window with output 1 simulated.
TEST_F(PaviVisuScreens, MeterAndSimulationWindows) {
  pavitest::host().units[4] = pavitest::pavibRegisters(4, 1, 3, 129);
  pavitest::host().units[4][399] = 12345;
  pavitest::host().units[4][257] = 2;
  float out = 12.5f;
  // The float's bytes fill registers 280 and 281; a plain assignment would store the integer 12.
  std::memcpy(pavitest::host().units[4].data() + 280, &out, 4);
  pv::DeviceConfig *r = add(261, 4, 0, "PAVISIM");
  r->pars.meterExponent = 3;
  pv::vmeterDisplayPanel(r);
  ASSERT_GT(r->win.VMETER, 0);
  // Calling the callback with a commit stands in for the user's click.
  pv::cmVMETER(r->win.VMETER, pv::kMeterStart, EVENT_COMMIT, nullptr, 0, 0);
  pv::simuDisplayPanel(r);
  pv::cmSIMU(r->win.SIMU, SIMU_OUT1, EVENT_COMMIT, nullptr, 0, 0);
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  const std::string dir = QXM_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  for (const auto &[panel, name, width] :
       {std::tuple{r->win.VMETER, "vmeter.png", 444}, std::tuple{r->win.SIMU, "simu.png", 468}}) {
    const std::string path = dir + "/" + name;
    ASSERT_EQ(qxm::ui::qt::screenshot(panel, path), 0);
    for (const std::string &fault : qxm::test::captionFaults(panel))
      ADD_FAILURE() << name << ": " << fault;
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    // A lower bound only; the height is not checked.
    EXPECT_GE(image.width(), width);
  }
}

} // namespace
