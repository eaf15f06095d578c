// The phasor diagram as the Qt view paints it (offscreen): a screenshot of a drawn diagram
// in screenshots/ of this build folder, checked for the colours of its vectors and for
// captions that fit.
#include "qxm/captionfit.h"
#include "qxm/framework/phasor.h"

#include "qxm/ui/qtview.h"
#include "qxm/ui/ui.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace qxm::framework;

namespace {

// Counts the pixels of one colour.
int pixels(const QImage &image, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
  return n;
}

} // namespace

TEST(PhasorScreenshot, BalancedDiagramWithAReversedCurrent) {
  const int panel = NewPanel(0, "Phasor diagram", 50, 50, 320, 320);
  const int canvas = NewCtrl(panel, CTRL_CANVAS, "", 10, 10);
  SetCtrlAttribute(panel, canvas, ATTR_WIDTH, 300);
  SetCtrlAttribute(panel, canvas, ATTR_HEIGHT, 300);
  VisuSampleRecord r;
  std::memset(&r, 0, sizeof r);
  for (int k = 0; k < 3; ++k) {
    r.values[1 + k] = 230;
    r.values[9 + k] = 5;
    r.values[31 + k] = 0.9f;
    r.values[44 + k] = 120;
  }
  r.values[31] = -0.9f; // I1 flows back
  r.connectionType = 4;
  r.nominalVoltage = 400;
  r.nominalCurrent = 5;
  PhaseState s;
  phaseCopyMeasData(r, s);
  DisplayPanel(panel);
  ASSERT_EQ(phaseDrawVectors(panel, canvas, s), 0);
  ProcessDrawEvents();
  QCoreApplication::processEvents();
  const std::string dir = QXM_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/phasor.png";
  ASSERT_EQ(qxm::ui::qt::screenshot(panel, path), 0);
  QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(pixels(image, 0x0000FF), 50); // phase voltages
  EXPECT_GT(pixels(image, 0x008000), 50); // line voltages
  EXPECT_GT(pixels(image, 0xFF0000), 30); // currents
  EXPECT_EQ(qxm::test::captionFaults(panel), std::vector<std::string>{});
  DiscardPanel(panel);
}
