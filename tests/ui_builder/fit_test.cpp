// The resolution adjustment of each frame at chosen screen sizes: single-precision factors
// and truncation toward zero decide the last pixel.
#include <gtest/gtest.h>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;

// One worked example: a panel's design rectangle, the monitor it opens on, the adjustment
// percentage, and the rectangle that must result to the pixel. The same rows drive the pure
// arithmetic through fit() and, for kCases, the calls of a whole build.
struct FitCase {
  const char *what;
  // A function, not a frame object: the frame is fetched when a test runs, so the table doesn't
  // depend on the order in which static objects are initialised.
  const FrameProfile &(*frame)();
  Geometry design; // height, width, top, left
  int monitorWidth;
  int monitorHeight;
  // How much of the way from design size to full scaling is applied. At 50, a monitor 1.0588 times
  // the design height scales by 1.0294: 503 becomes 517.8, truncated to 517.
  int p;
  Geometry expected;
};

// Many rows sit where the arithmetic method shows. 770 * (1 + (1920/1680 - 1) * 0.5) is exactly
// 825 on paper, but single precision lands just below and truncation gives 824; double precision
// or rounding would break the row. A top of -4 scaled by 1200/1040 is -4.6 and stays -4, since
// truncation goes toward zero and not down. Rows whose monitor equals the frame's design screen
// must return the design unchanged.
const FitCase kCases[] = {
    // measured-values frame: height and width only (design 503 x 769)
    {"meas 1920x1080 p100", visuMeasFrame, {503, 769, 0, 0}, 1920, 1080, 100, {532, 878, 0, 0}},
    {"meas 1024x768 p100", visuMeasFrame, {503, 769, 0, 0}, 1024, 768, 100, {378, 468, 0, 0}},
    {"meas 1680x1020 p100", visuMeasFrame, {503, 769, 0, 0}, 1680, 1020, 100, {503, 769, 0, 0}},
    {"meas 1920x1080 p50", visuMeasFrame, {503, 769, 0, 0}, 1920, 1080, 50, {517, 823, 0, 0}},
    {"meas 1920x1200 p100", visuMeasFrame, {503, 769, 0, 0}, 1920, 1200, 100, {591, 878, 0, 0}},
    // free-values frame (520 x 770 at 172, 118): 824, not 825
    {"float 1920x1080 p50", visuFloatFrame, {520, 770, 172, 118}, 1920, 1080, 50, {535, 824, 177, 126}},
    {"float 1920x1080 p100", visuFloatFrame, {520, 770, 172, 118}, 1920, 1080, 100, {550, 880, 182, 134}},
    {"float 1024x768 p100", visuFloatFrame, {520, 770, 172, 118}, 1024, 768, 100, {391, 469, 129, 71}},
    // configuration frame, 1920 x 1040
    {"CCONF 1280x1024 p100", configFrame, {610, 805, 40, 80}, 1280, 1024, 100, {600, 536, 39, 53}},
    {"CREGISTER 2560x1440 p50", configFrame, {517, 788, 21, 10}, 2560, 1440, 50, {616, 919, 25, 11}},
    {"CCLOCK 1024x768 p100", configFrame, {401, 496, 194, 414}, 1024, 768, 100, {296, 264, 143, 220}},
    {"CTFTPAGES 1280x1024 p100: 512 not 511", configFrame, {470, 768, 4, 4}, 1280, 1024, 100, {462, 512, 3, 2}},
    {"CTFTPAGES 2560x1440 p50: 895 not 896", configFrame, {470, 768, 4, 4}, 2560, 1440, 50, {560, 895, 4, 4}},
    {"CDISPFULL top -4 stays", configFrame, {478, 768, -4, 9}, 1920, 1080, 100, {496, 768, -4, 9}},
    {"CDISPHARM 1600x1200 p100", configFrame, {478, 768, -4, 9}, 1600, 1200, 100, {551, 639, -4, 7}},
    {"CDISPFULL Sorn variant", sornPageFrame, {478, 768, -4, 9}, 1920, 1080, 100, {506, 877, -4, 10}},
    // logic popups: 184, not 183
    {"CLOGICT 1024x768 p100", configPopupFrame, {160, 345, 308, 930}, 1024, 768, 100, {118, 184, 227, 496}},
    {"CLOGICT 2560x1440 p100", configPopupFrame, {160, 345, 308, 930}, 2560, 1440, 100, {221, 460, 426, 1240}},
    // Kiv limit page: left 182, not 183
    {"Kiv CLIMIT 1792x1080 p25", kivLimitFrame, {511, 766, 118, 180}, 1792, 1080, 25, {518, 778, 119, 182}},
    {"Kiv CLIMIT 1920x1080 p100", kivLimitFrame, {511, 766, 118, 180}, 1920, 1080, 100, {541, 875, 124, 205}},
    {"Kiv CLIMIT 1280x1024 p50", kivLimitFrame, {511, 766, 118, 180}, 1280, 1024, 50, {512, 674, 118, 158}},
    {"Kiv CLIMIT 1024x768 p100", kivLimitFrame, {511, 766, 118, 180}, 1024, 768, 100, {384, 466, 88, 109}},
    // Kiv notebook frame and empty-slot page (truncated)
    {"Kiv CCONF 3360x2040 p100", kivConfigFrame, {610, 805, 50, 50}, 3360, 2040, 100, {1220, 1610, 100, 100}},
    {"Kiv CEMPTY 3360x2040 p100", kivConfigFrame, {509, 770, 88, 226}, 3360, 2040, 100, {1018, 1540, 176, 452}},
    {"Kiv CEMPTY 1680x1020 p50", kivConfigFrame, {509, 770, 88, 226}, 1680, 1020, 50, {509, 770, 88, 226}},
    {"Kiv CEMPTY 1920x1080 p100 truncates", kivConfigFrame, {509, 770, 88, 226}, 1920, 1080, 100, {538, 880, 93, 258}},
    // Kiv measured values (VMEAS) and min/max (VMINMAX): all four values, centred afterwards
    {"Kiv VMEAS 1920x1080 p100", kivVisuFrame, {503, 769, 82, 96}, 1920, 1080, 100, {532, 878, 86, 109}},
    {"Kiv VMEAS 1920x1080 p50", kivVisuFrame, {503, 769, 82, 96}, 1920, 1080, 50, {517, 823, 84, 102}},
    {"Kiv VMEAS 1280x1024 p100", kivVisuFrame, {503, 769, 82, 96}, 1280, 1024, 100, {504, 585, 82, 73}},
    {"Kiv VMINMAX 1680x1020 p100", kivVisuFrame, {503, 769, 72, 99}, 1680, 1020, 100, {503, 769, 72, 99}},
    {"Kiv VMINMAX 1920x1080 p100", kivVisuFrame, {503, 769, 72, 99}, 1920, 1080, 100, {532, 878, 76, 113}},
    {"Kiv VMINMAX 1280x1024 p50", kivVisuFrame, {503, 769, 72, 99}, 1280, 1024, 50, {503, 677, 72, 87}},
    // Kiv logic page (VLOGIC): all four values
    {"Kiv VLOGIC 1920x1200 p100", kivVisuFrame, {520, 770, 152, 98}, 1920, 1200, 100, {611, 880, 178, 112}},
    {"Kiv VLOGIC 1680x1020 p100", kivVisuFrame, {520, 770, 152, 98}, 1680, 1020, 100, {520, 770, 152, 98}},
    // Sorn device information
    {"Sorn CDEVINFO 1366x768 p100", sornPageFrame, {535, 788, 3, 10}, 1366, 768, 100, {402, 640, 2, 8}},
    {"Sorn CDEVINFO 1920x1200 p100", sornPageFrame, {535, 788, 3, 10}, 1920, 1200, 100, {629, 900, 3, 11}},
    {"Sorn CDEVINFO 1280x1024 p50", sornPageFrame, {535, 788, 3, 10}, 1280, 1024, 50, {536, 694, 3, 8}},
};

// The USB test panel rounds where every other frame truncates, with contents scaling on
// for the resize only.
const FitCase kRoundingCases[] = {
    {"Kiv USBTEST 1680x1020 p100", kivUsbTestFrame, {378, 540, 175, 168}, 1680, 1020, 100, {378, 540, 175, 168}},
    {"Kiv USBTEST 3360x2040 p100", kivUsbTestFrame, {378, 540, 175, 168}, 3360, 2040, 100, {756, 1080, 350, 336}},
    {"Kiv USBTEST 1920x1080 p100 rounds", kivUsbTestFrame, {378, 540, 175, 168}, 1920, 1080, 100, {400, 617, 185, 192}},
};

// Checks the arithmetic alone, without a panel or a UI driver. Both tables can share one loop
// because the choice between truncating and rounding comes from the frame, not from the caller.
TEST(FitTest, WorkedExamples) {
  std::vector<FitCase> all(std::begin(kCases), std::end(kCases));
  all.insert(all.end(), std::begin(kRoundingCases), std::end(kRoundingCases));
  for (const FitCase &c : all) {
    SCOPED_TRACE(c.what);
    // fit() takes the monitor height before the width, the reverse of the table's columns. Both
    // are ints, so a swap would compile and only show as wrong numbers.
    const Geometry g = fit(c.frame(), c.design, c.p, c.monitorHeight, c.monitorWidth);
    EXPECT_EQ(g.height, c.expected.height);
    EXPECT_EQ(g.width, c.expected.width);
    EXPECT_EQ(g.top, c.expected.top);
    EXPECT_EQ(g.left, c.expected.left);
  }
}

// Converting a floating-point value outside the int range is undefined in C++, so the result has
// to be clamped before the conversion.
TEST(FitTest, AbsurdPercentagesSaturateInsteadOfOverflowing) {
  // The height factor is about 1 + (2000/1040 - 1) * 20000000, or 18 million, which takes 470 to
  // some 8.7 billion, beyond INT_MAX. The negative left of -400 grows to about -4.5 billion and
  // tests the lower bound.
  const Geometry g = fit(configFrame(), {470, 768, 4, -400}, 2000000000, 2000, 3000);
  EXPECT_EQ(g.height, INT_MAX);
  EXPECT_EQ(g.left, INT_MIN);
}

// The engine: p = -1 and 0 ask no monitor and keep the design; otherwise the monitor is
// read (height, then width) and the geometry written height, width, then top and left
// when the frame scales them, before the frame's centring and final scaling switch.
TEST(FitTest, EngineWritesTheFitInTheFrameOrder) {
  for (const FitCase &c : kCases) {
    SCOPED_TRACE(c.what);
    // Every row also runs with the two values that switch the fit off, so each frame is checked
    // with and without the monitor queries.
    for (const int p : {-1, 0, c.p}) {
      // A new driver for each run keeps the percentage and monitor of one case out of the next.
      // Both must be set before buildPanel, which reads them during the build.
      qxui::test::Driver ui;
      ui.setResolutionAdjustment(p);
      ui.setMonitor(1, 0, 0, c.monitorWidth, c.monitorHeight);
      // PanelSpec wants top and left before height and width, unlike Geometry, so the fields are
      // passed one by one.
      const PanelSpec spec{"P", &c.frame(), "", c.design.top, c.design.left, c.design.height, c.design.width, {},
                           {},  {},         {}};
      RecordingFacade rec;
      ASSERT_GT(buildPanel(spec, 0, {}, rec), 0);
      // The two spaces after "newPanel 0" enclose the empty title. The three switches are written
      // out here for all rows, so a frame that sets others can't join kCases without a change to
      // this list. The system query is expected even when p is -1 or 0.
      std::vector<std::string> expected = {
          "newPanel 0  " + std::to_string(c.design.top) + " " + std::to_string(c.design.left) + " " +
              std::to_string(c.design.height) + " " + std::to_string(c.design.width),
          "setPanelAttribute 617 0", "setPanelAttribute 800 0", "setPanelAttribute 618 1", "getSystemAttribute 1500"};
      if (p > 0) {
        expected.insert(expected.end(), {"getMonitorFromPanel", "getMonitorAttribute 540", "getMonitorAttribute 533",
                                         "setPanelAttribute 540 " + std::to_string(c.expected.height),
                                         "setPanelAttribute 533 " + std::to_string(c.expected.width)});
        // 532 is the top and 531 the left. A frame that doesn't scale them gets no write at all,
        // not a write of the design values.
        if (c.frame().fit == Fit::All)
          expected.insert(expected.end(), {"setPanelAttribute 532 " + std::to_string(c.expected.top),
                                           "setPanelAttribute 531 " + std::to_string(c.expected.left)});
      }
      // -2147483648 is INT_MIN, the centring request. It goes to the same attributes as the fitted
      // top and left, so it must come after them or the fit would undo the centring.
      if (c.frame().centring == Centring::Both)
        expected.push_back("setPanelAttribute 532 -2147483648");
      if (c.frame().centring != Centring::None)
        expected.push_back("setPanelAttribute 531 -2147483648");
      // A negative final618 means that the switch is left as the build set it.
      if (c.frame().final618 >= 0)
        expected.push_back("setPanelAttribute 618 " + std::to_string(c.frame().final618));
      // Comparing the whole log also catches surplus calls, not just missing or misplaced ones.
      EXPECT_EQ(rec.log, expected);
    }
  }
}

TEST(FitTest, APanelMayOverrideItsFramesFinish) {
  qxui::test::Driver ui;
  ui.setResolutionAdjustment(0);
  const Centring leftOnly = Centring::LeftOnly;
  const int stays = -1;
  PanelSpec spec{"CCONF", &configFrame(), "", 40, 80, 610, 805, {}, {}, {}, {}};
  // The spec holds addresses, so both locals must live until the build is over.
  spec.centring = &leftOnly;
  spec.final618 = &stays;
  RecordingFacade rec;
  ASSERT_GT(buildPanel(spec, 0, {}, rec), 0);
  // With p at 0 the system query is the last call before the finish. The left write following it
  // directly shows that no top was centred, and its being the last entry shows that 618 wasn't
  // written again.
  EXPECT_EQ(std::vector<std::string>(rec.log.end() - 2, rec.log.end()),
            (std::vector<std::string>{"getSystemAttribute 1500", "setPanelAttribute 531 -2147483648"}));
}

// The percentage must be above 0 here, or the two monitor queries would never be made and their
// failures never reached.
TEST(FitTest, FailingSystemOrMonitorQueryEndsTheBuild) {
  for (const char *call : {"getSystemAttribute 1500", "getMonitorFromPanel", "getMonitorAttribute 533"}) {
    SCOPED_TRACE(call);
    qxui::test::Driver ui;
    ui.setResolutionAdjustment(100);
    const PanelSpec spec{"P", &configPopupFrame(), "", 1, 2, 3, 4, {}, {}, {}, {}};
    RecordingFacade rec;
    rec.failCode = UIEInvalidMonitor;
    // The whole call text is compared, so failing the width query (533) lets the height query
    // (540) before it succeed.
    rec.failIf = [call](const std::string &c) { return c == call; };
    EXPECT_EQ(buildPanel(spec, 0, {}, rec), UIEInvalidMonitor);
    // The failing call is itself logged, and as this panel has no picture to release, nothing may
    // follow it.
    EXPECT_EQ(rec.log.back(), call);
  }
}

} // namespace
