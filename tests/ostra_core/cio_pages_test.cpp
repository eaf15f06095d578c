// The I/O position pages: sound descriptions and one box per position where the controls
// are laid.
#include <qxm/builder/engine.h>
#include <qxm/ostra/panels/cconf.h>
#include <qxm/ostra/panels/cio.h>
#include <qxm/ostra/panels/vfloat.h>

#include "fixture.h"

namespace ostratest {
namespace {

using namespace qxm::ostra;

// Each table row pairs a page's description with its build function and the expected geometry. The
// test validates the description, builds the panel, then reads the boxes back by control id and
// compares them with literal pixels.
class IoPages : public Core {};

TEST_F(IoPages, BoxesSitWhereTheControlsGo) {
  struct Page {
    const qxm::builder::PanelSpec &(*spec)();
    int (*build)(int);
    // Held by address, so the ids are read after the page's build has run.
    std::vector<const int *> boxes; // in creation order
    std::vector<int> tops;
    int left, height, width;
  };
  // Three boxes 151 high at 20, 180 and 340 leave gaps of 9 and end at 491; two of 240 at 10 and
  // 260 leave 10 and end at 500, both within 517.
  const Page pages[] = {
      {cio13Panel, BuildCIO_1_3, {&CIO_1_3_IO3, &CIO_1_3_IO2, &CIO_1_3_IO1}, {340, 180, 20}, 20, 151, 751},
      {cio45Panel, BuildCIO_4_5, {&CIO_4_5_IO5, &CIO_4_5_IO4}, {260, 10}, 10, 240, 760},
      {cio67Panel, BuildCIO_6_7, {&CIO_6_7_IO7, &CIO_6_7_IO6}, {260, 10}, 10, 240, 760},
      {cio89Panel, BuildCIO_8_9, {&CIO_8_9_IO9, &CIO_8_9_IO8}, {260, 10}, 10, 240, 760},
      {cio1011Panel, BuildCIO_10_11, {&CIO_10_11_IO11, &CIO_10_11_IO10}, {260, 10}, 10, 240, 760},
  };
  for (const Page &pg : pages) {
    EXPECT_TRUE(qxm::builder::validate(pg.spec(), panelCallbacks()).empty()) << pg.spec().name;
    const int panel = pg.build(0);
    // A failed build ends the whole test, so later pages go unchecked.
    ASSERT_GT(panel, 0);
    int height = 0, width = 0;
    GetPanelAttribute(panel, ATTR_HEIGHT, &height);
    GetPanelAttribute(panel, ATTR_WIDTH, &width);
    EXPECT_EQ(height, 517);
    EXPECT_EQ(width, 788);
    for (std::size_t i = 0; i < pg.boxes.size(); ++i) {
      const int box = *pg.boxes[i];
      // Ids run on from 2: IO3 is 2, IO2 is 3, IO1 is 4.
      EXPECT_EQ(box, static_cast<int>(i) + 2) << "created highest position first";
      int top = 0, left = 0, h = 0, w = 0;
      GetCtrlAttribute(panel, box, ATTR_TOP, &top);
      GetCtrlAttribute(panel, box, ATTR_LEFT, &left);
      GetCtrlAttribute(panel, box, ATTR_HEIGHT, &h);
      GetCtrlAttribute(panel, box, ATTR_WIDTH, &w);
      EXPECT_EQ(top, pg.tops[i]);
      EXPECT_EQ(left, pg.left);
      EXPECT_EQ(h, pg.height);
      EXPECT_EQ(w, pg.width);
      EXPECT_LE(top + h, height);
    }
    DiscardPanel(panel);
  }
}

} // namespace
} // namespace ostratest
