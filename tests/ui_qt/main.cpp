// The Qt view's tests run on real widgets without a screen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "qxm/ui/qtview.h"

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  if (qxm::ui::qt::initialise(argc, argv) < 0)
    return 1;
  const int rc = RUN_ALL_TESTS();
  qxm::ui::qt::shutdown();
  return rc;
}
