// The phasor diagram replayed on a canvas control of the headless UI model.
#include "qxm/framework/phasor.h"

#include "qxm/ui/testdriver.h"
#include "qxm/ui/ui.h"

#include <gtest/gtest.h>

using namespace qxm::framework;

TEST(PhasorCanvas, DrawsEveryOperationOnTheCanvas) {
  qxui::test::Driver ui;
  const int panel = NewPanel(0, "Phasor", 0, 0, 300, 300);
  const int canvas = NewCtrl(panel, CTRL_CANVAS, "", 10, 10);
  SetCtrlAttribute(panel, canvas, ATTR_WIDTH, 240);
  SetCtrlAttribute(panel, canvas, ATTR_HEIGHT, 200);
  PhaseState s;
  phaseSetDefault(4, s);
  ASSERT_EQ(phaseDrawVectors(panel, canvas, s), 0);
  EXPECT_EQ(s.centre, (PointI{120, 100}));
  int ops = 0;
  ASSERT_GE(GetCtrlAttribute(panel, canvas, ATTR_NUM_CANVAS_OPS, &ops), 0);
  // 2 circles, 3 + 3 + 3 arrows (line and head), 9 labels; the star point is the centre.
  EXPECT_EQ(ops, 2 + 2 * 9 + 9);
  EXPECT_LT(phaseDrawVectors(panel, 999, s), 0);
  EXPECT_TRUE(ui.failures().empty());
}
