// The TFT settings page CTFTPAR built through the engine: ids, callbacks, the state straight
// after the build, the ring values, the hidden scaling box, the tab run, and the colour ramp
// whose failure does not stop the build.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/ctftpar.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

// One build is examined from both sides, by its recorded calls and by what the controls report
// afterwards; a second one is run with a failing call that the build has to tolerate. The small
// lambdas read a value, the text of the selected item or the visibility, and start from -1 so that
// an unanswered read is noticed.
class CtftparTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

TEST_F(CtftparTest, IdsCallbacksAndStateAfterTheBuild) {
  const PanelSpec &p = ctftparPanel();
  EXPECT_EQ(validate(p, panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(p.controls.size(), 41u);
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(p, #n), CTFTPAR_ID_##n) << #n;
  QXM_CTFTPAR_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  RecordingFacade rec;
  const int panel = buildPanel(p, 0, panelCallbacks(), rec);
  ASSERT_GT(panel, 0);
  // The total over all rings of the page, so an item added to any of them changes this number.
  EXPECT_EQ(rec.calls("insertListItem").size(), 24u);
  int withCallback = 0;
  // 41 controls have the ids 2 to 42; 34 of them use the page's callback.
  for (int id = 2; id <= 42; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    withCallback += cb == &cmCTFTPAR;
  }
  EXPECT_EQ(withCallback, 34);

  const auto num = [&](int control) {
    double v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  // Goes through the selected index to the item's text, so the checks hold whatever values the
  // items carry.
  const auto label = [&](int control) {
    int index = -1;
    GetCtrlIndex(panel, control, &index);
    char text[64] = "";
    GetLabelFromIndex(panel, control, index, text);
    return std::string(text);
  };
  const auto visible = [&](int control) {
    int v = -1;
    GetCtrlAttribute(panel, control, ATTR_VISIBLE, &v);
    return v;
  };
  EXPECT_FLOAT_EQ(static_cast<float>(num(CTFTPAR_REFRATE)), 0.5f);
  EXPECT_EQ(num(CTFTPAR_BACKTIME), 30);
  EXPECT_EQ(num(CTFTPAR_REMAINTIME), 4);
  EXPECT_EQ(num(CTFTPAR_BRIGHT), 7);
  EXPECT_EQ(num(CTFTPAR_BRIGHT_2), 7);
  // The scaling box and its caption are separate controls and have to be hidden together.
  EXPECT_EQ(visible(CTFTPAR_AUTOSCALLE), 0);
  EXPECT_EQ(visible(CTFTPAR_STRAUTOSCALE), 0);
  EXPECT_EQ(label(CTFTPAR_MODE), "kein automatischer Seitenwechsel");
  EXPECT_EQ(label(CTFTPAR_DISPSAVE), "inaktiv");
  EXPECT_EQ(label(CTFTPAR_USERMATRIX), "DEFAULT");
  EXPECT_EQ(label(CTFTPAR_DATEFORMATE), "DD.MM.YY");
  EXPECT_EQ(label(CTFTPAR_LANGUAGE), "English");
  // LOOPS is built without items; -1 tells a failed read from a true count of 0.
  int count = -1;
  GetNumListItems(panel, CTFTPAR_LOOPS, &count);
  EXPECT_EQ(count, 0);
  // The screen saver's values are minutes.
  const struct { int index, value; } saver[] = {{6, 60}, {7, 120}, {9, 240}};
  for (const auto &s : saver) {
    int v = 0;
    GetValueFromIndex(panel, CTFTPAR_DISPSAVE, s.index, &v);
    EXPECT_EQ(v, s.value);
  }
  // Tab positions only on the first four controls; the ramp on both slides.
  for (const char *n : {"MENU", "REFRATE", "BACKTIME", "REMAINTIME"})
    EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(controlId(p, n)) + " 612").size(), 1u) << n;
  EXPECT_EQ(rec.calls("setNumericColorRamp").size(), 2u);
}

TEST_F(CtftparTest, AFailingColourRampDoesNotStopTheBuild) {
  RecordingFacade rec;
  // Both ramp calls match and fail, yet the build returns a valid panel. A failing table or bitmap
  // on the page CTFTPAGES ends its build instead.
  rec.failIf = [](const std::string &call) { return call.rfind("setNumericColorRamp", 0) == 0; };
  EXPECT_GT(buildPanel(ctftparPanel(), 0, panelCallbacks(), rec), 0);
}

} // namespace
