// The frame of the host's and the framework's own dialogs: the design geometry as it stands,
// controls named by their fixed ids, a colour ramp with its map, and no half-built panel left
// behind by a failed call.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;

int ctrlCb(int, int, int, void *, int, int) { return 0; }
const CallbackTable kCallbacks = {{"ok", &ctrlCb, nullptr}};

constexpr ColorMapEntry kRamp[] = {{{.valDouble = 0.0}, 0xFF0000}, {{.valDouble = 100.0}, 0x00FF00}};

int gOk = -1;

PanelSpec dialog() {
  PanelSpec p{"DLG", &dialogFrame(), "Dialog", 157, 361, 360, 540, {{ATTR_CONSTANT_NAME, "DLG"}}, {}, {}, {}};
  p.controls = {
      {nullptr,
       "BAR",
       CTRL_NUMERIC_HSLIDE,
       "",
       10,
       10,
       {{ATTR_MIN_VALUE, 0.0}, {ATTR_MAX_VALUE, 100.0}, {ATTR_WIDTH, 430}, {OP_RAMP, Ramp{0x00FF00, 2, 1, kRamp}}}},
      {&gOk,
       "OK",
       CTRL_SQUARE_COMMAND_BUTTON,
       "__OK",
       300,
       200,
       {{ATTR_WIDTH, 80}, {ATTR_CALLBACK_FUNCTION_POINTER, CallbackRef{"ok"}}, {ATTR_VISIBLE, 0}, {OP_CLOSE_CTRL, 1}}},
  };
  return p;
}

TEST(DialogFrame, KeepsItsDesignGeometryAndNamesControlsByOrder) {
  qxui::test::Driver ui;
  const PanelSpec spec = dialog();
  ASSERT_EQ(validate(spec, kCallbacks), std::vector<std::string>{});
  RecordingFacade rec;
  const int p = buildPanel(spec, 0, kCallbacks, rec);
  ASSERT_GT(p, 0);
  // No resolution adjustment asked for, no panel switches: the panel stands as designed.
  EXPECT_TRUE(rec.calls("getSystemAttribute").empty());
  int top = 0, left = 0, height = 0, width = 0;
  GetPanelAttribute(p, ATTR_TOP, &top);
  GetPanelAttribute(p, ATTR_LEFT, &left);
  GetPanelAttribute(p, ATTR_HEIGHT, &height);
  GetPanelAttribute(p, ATTR_WIDTH, &width);
  EXPECT_EQ(top, 157);
  EXPECT_EQ(left, 361);
  EXPECT_EQ(height, 360);
  EXPECT_EQ(width, 540);
  // A control without a global is the one its place in the order gives (ids from 2).
  EXPECT_EQ(controlId(spec, "BAR"), 2);
  EXPECT_EQ(gOk, 3);
  char name[32] = "";
  GetCtrlAttribute(p, 2, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "BAR");
  int closer = 0, visible = 1;
  GetPanelAttribute(p, ATTR_CLOSE_CTRL, &closer);
  GetCtrlAttribute(p, gOk, ATTR_VISIBLE, &visible);
  EXPECT_EQ(closer, gOk);
  EXPECT_EQ(visible, 0);
  // The ramp went with its map: the model refuses a ramp of entries without one.
  ASSERT_EQ(rec.calls("setNumericColorRamp").size(), 1u);
  EXPECT_EQ(SetNumericColorRamp(p, 2, nullptr, 0x00FF00, 2, 1), UIEValueOutOfRange);
  EXPECT_EQ(SetNumericColorRamp(p, 2, kRamp, 0x00FF00, 2, 1), 0);
}

TEST(DialogFrame, AFailedCallLeavesNoPanel) {
  qxui::test::Driver ui;
  const PanelSpec spec = dialog();
  RecordingFacade clean;
  ASSERT_GT(buildPanel(spec, 0, kCallbacks, clean), 0);
  for (std::size_t k = 1; k < clean.log.size(); ++k) {
    if (clean.log[k].rfind("setNumericColorRamp", 0) == 0)
      continue; // never tested
    SCOPED_TRACE(clean.log[k]);
    RecordingFacade rec;
    rec.failAt = static_cast<int>(k);
    rec.failCode = -99;
    EXPECT_EQ(buildPanel(spec, 0, kCallbacks, rec), -99);
    EXPECT_EQ(rec.log.back(), "discardPanel");
  }
}

TEST(DialogFrame, ARampOfEntriesNeedsItsMap) {
  PanelSpec spec = dialog();
  spec.controls[0].ops.back() = {OP_RAMP, Ramp{0x00FF00, 2, 1}};
  EXPECT_FALSE(validate(spec, kCallbacks).empty());
}

} // namespace
