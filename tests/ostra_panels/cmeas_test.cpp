// The measurement and mean-value pages CMEAS and CMEAN built through the engine: ids,
// callbacks, the state straight after the build, tab and stacking positions.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cmean.h"
#include "qxm/ostra/panels/cmeas.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

// Both pages are checked in two ways: from the text log a RecordingFacade keeps while buildPanel
// runs, and by reading values and attributes back from the finished panel. The ids such as
// CMEAS_PICTURE are int variables, not constants, so a test reads them only after the build. The
// fixture's driver member is constructed anew for each test and lives until the test body has
// ended. Nearly all read variables start at a value the check would reject, which makes a read
// that writes nothing show up as a failure.
class MeasPanelsTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

// Control ids run from 2 without gaps, so last is the number of controls plus 1: 58 controls end
// at 59, 29 controls end at 30.
int countCallbacks(int panel, int last, CtrlCallbackPtr fn) {
  int n = 0;
  for (int id = 2; id <= last; ++id) {
    // Cleared in each round; otherwise a read that writes nothing would count the previous
    // control's callback again.
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    n += cb == fn;
  }
  return n;
}

TEST_F(MeasPanelsTest, IdsCallbacksAndOrders) {
  const PanelSpec &meas = cmeasPanel();
  // Compared with an empty list rather than tested with empty(), so a failing run prints the
  // messages validate returned.
  EXPECT_EQ(validate(meas, panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(meas.controls.size(), 58u);
// The name is used twice: as text (#n) to look the control up in the spec, and pasted into the
// name of the id constant. The #undef after the list allows the same macro to be defined again for
// the mean page.
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(meas, #n), CMEAS_ID_##n) << #n;
  QXM_CMEAS_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  const PanelSpec &mean = cmeanPanel();
  EXPECT_EQ(validate(mean, panelCallbacks()), std::vector<std::string>{});
  ASSERT_EQ(mean.controls.size(), 29u);
#define QXM_CHECK_ID(n) EXPECT_EQ(controlId(mean, #n), CMEAN_ID_##n) << #n;
  QXM_CMEAN_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID

  RecordingFacade rec;
  const int pm = buildPanel(meas, 0, panelCallbacks(), rec);
  ASSERT_GT(pm, 0);
  EXPECT_EQ(countCallbacks(pm, 59, &cmCMEAS), 46);
  for (int *id : {&CMEAS_DECORATION_4, &CMEAS_PICTURE, &CMEAS_STRMIN, &CMEAS_PROZENT1_2}) {
    // Preset to the page's own callback, so that finding nullptr afterwards proves the read stored
    // it.
    CtrlCallbackPtr cb = &cmCMEAS;
    GetCtrlAttribute(pm, *id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    EXPECT_EQ(cb, nullptr) << *id;
  }
  // Tab positions on the first 22 controls in creation order, none on the others.
  EXPECT_EQ(rec.calls("setCtrlAttribute 2 612 0").size(), 1u);
  // The position is the id minus 2: id 2 has 0 and id 23 has 21, which makes 22 controls. Id 24 is
  // the first without a position.
  EXPECT_EQ(rec.calls("setCtrlAttribute 23 612 21").size(), 1u);
  EXPECT_TRUE(rec.calls("setCtrlAttribute 24 612").empty());
  // The large box lies at the back of 58 stacking positions.
  EXPECT_EQ(rec.calls("setCtrlAttribute " + std::to_string(CMEAS_ID_DECORATION_5) + " 610 57").size(), 1u);

  // A fresh recorder keeps the calls of the first page out of the counts below.
  RecordingFacade rec2;
  const int pn = buildPanel(mean, 0, panelCallbacks(), rec2);
  ASSERT_GT(pn, 0);
  EXPECT_EQ(countCallbacks(pn, 30, &cmCMEAN), 29);
  EXPECT_TRUE(rec2.calls("setCtrlAttribute 2 612").empty());
  // 864 + 7 + 26 + 46 = 943 items in all; the 12 times 72 are the twelve quantity rings that the
  // last test reads one by one.
  EXPECT_EQ(rec2.calls("insertListItem").size(), 12u * 72 + 7 + 2 * 13 + 2 * 23);
}

TEST_F(MeasPanelsTest, MeasurementPageAfterTheBuild) {
  const int panel = BuildCMEAS(0);
  ASSERT_GT(panel, 0);
  // The readers differ in the variable they hand to GetCtrlVal: float for the ratings, int for the
  // selections, short for the two 16-bit fields. A control's type and the reader must be changed
  // together.
  const auto num = [&](int control) {
    float v = -1;
    EXPECT_EQ(GetCtrlVal(panel, control, &v), 0) << control;
    return v;
  };
  // The status is not looked at; a failed read leaves -1, which none of the expected values
  // equals.
  const auto integer = [&](int control) {
    int v = -1;
    GetCtrlVal(panel, control, &v);
    return v;
  };
  const auto attr = [&](int control, int code) {
    int v = -1;
    GetCtrlAttribute(panel, control, code, &v);
    return v;
  };
  int items = 0;
  GetNumListItems(panel, CMEAS_NETZFORM, &items);
  EXPECT_EQ(items, 11);
  // The result is the selected item's value and not its index: with 11 items the index could not
  // exceed 10.
  EXPECT_EQ(integer(CMEAS_NETZFORM), 19);
  for (int id : {CMEAS_URPRIM, CMEAS_URSEC})
    EXPECT_FLOAT_EQ(num(id), 500.0f);
  for (int id : {CMEAS_UMPRIM, CMEAS_UMSEC})
    EXPECT_FLOAT_EQ(num(id), 600.0f);
  for (int id : {CMEAS_IRPRIM, CMEAS_IRSEC})
    EXPECT_FLOAT_EQ(num(id), 5.0f);
  for (int id : {CMEAS_IMPRIM, CMEAS_IMSEC})
    EXPECT_FLOAT_EQ(num(id), 6.0f);
  for (int id : {CMEAS_UMAX, CMEAS_IMAX})
    EXPECT_FLOAT_EQ(num(id), 20.0f);
  EXPECT_FLOAT_EQ(num(CMEAS_RATEDFREQ), 50.0f);
  short periods = 0, minutes = 0;
  GetCtrlVal(panel, CMEAS_EFF, &periods);
  GetCtrlVal(panel, CMEAS_IB, &minutes);
  EXPECT_EQ(periods, 8);
  EXPECT_EQ(minutes, 15);
  for (int id : {CMEAS_AUTOSCALE_I, CMEAS_AUTOSCALE_U, CMEAS_NORMAL, CMEAS_UNFILT, CMEAS_CONSTFREQ, CMEAS_DIRECTION,
                 CMEAS_UPUNIT, CMEAS_IPUNIT, CMEAS_SOURCE, CMEAS_FREQ, CMEAS_QUADRANT})
    EXPECT_EQ(integer(id), 0) << id;
  EXPECT_EQ(attr(CMEAS_FREQ, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(CMEAS_NORMAL, ATTR_VISIBLE), 0);
  // Lower bounds by field; the 16-bit fields end at 32767.
  double min = -1, max = 0;
  GetCtrlAttribute(panel, CMEAS_IRPRIM, ATTR_MIN_VALUE, &min);
  EXPECT_EQ(min, 1.0);
  // min still holds 1.0 from the field before, so a read without effect would fail here too. The
  // bound arrives as a double and is narrowed, because 0.1 has no exact binary form and the float
  // and double nearest to it differ.
  GetCtrlAttribute(panel, CMEAS_IRSEC, ATTR_MIN_VALUE, &min);
  EXPECT_FLOAT_EQ(static_cast<float>(min), 0.1f);
  GetCtrlAttribute(panel, CMEAS_UMAX, ATTR_MIN_VALUE, &min);
  EXPECT_EQ(min, 0.0);
  GetCtrlAttribute(panel, CMEAS_EFF, ATTR_MAX_VALUE, &max);
  EXPECT_EQ(max, 32767.0);
}

TEST_F(MeasPanelsTest, MeanPageAfterTheBuild) {
  const int panel = BuildCMEAN(0);
  ASSERT_GT(panel, 0);
  // Pairs the address of each ring's id with the value it starts on. The values are codes carried
  // by the items, far above the 72 possible indices.
  const struct {
    int *control;
    int value;
  } quantities[] = {{&CMEAN_MEAN11, 1036}, {&CMEAN_MEAN12, 1038}, {&CMEAN_MEAN13, 1006}, {&CMEAN_MEAN14, 1000},
                    {&CMEAN_MEAN15, 1014}, {&CMEAN_MEAN16, 1018}, {&CMEAN_MEAN17, 1046}, {&CMEAN_MEAN18, 1022},
                    {&CMEAN_MEAN19, 1034}, {&CMEAN_MEAN1A, 1044}, {&CMEAN_MEAN1B, 1058}, {&CMEAN_MEAN1C, 1060}};
  for (const auto &q : quantities) {
    int v = -1, items = 0;
    GetCtrlVal(panel, *q.control, &v);
    GetNumListItems(panel, *q.control, &items);
    EXPECT_EQ(v, q.value) << *q.control;
    EXPECT_EQ(items, 72);
  }
  for (int id : {CMEAN_MEAN21, CMEAN_MEAN24, CMEAN_MEAN27}) {
    int v = -1, dimmed = 0;
    GetCtrlVal(panel, id, &v);
    GetCtrlAttribute(panel, id, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(dimmed, 1);
  }
  unsigned short sync = 99;
  GetCtrlVal(panel, CMEAN_SYNC1, &sync);
  EXPECT_EQ(sync, 0);
  int items = 0;
  GetNumListItems(panel, CMEAN_SYNC2, &items);
  EXPECT_EQ(items, 13);
  char label[32] = "";
  // Indices count from 0, so 12 is the last of the 13 items.
  GetLabelFromIndex(panel, CMEAN_SYNC2, 12, label);
  EXPECT_STREQ(label, "Digitaleingang 4.3");
  // The 12-second item differs by a trailing blank; both rings give 12 for it.
  GetLabelFromIndex(panel, CMEAN_INTERVAL, 7, label);
  EXPECT_STREQ(label, "12 s ");
  // label still holds "12 s " from the other ring; the missing blank therefore also proves that
  // this read replaced it.
  GetLabelFromIndex(panel, CMEAN_INTERVAL2, 7, label);
  EXPECT_STREQ(label, "12 s");
  for (int id : {CMEAN_INTERVAL, CMEAN_INTERVAL2}) {
    int v = 0;
    GetCtrlVal(panel, id, &v);
    EXPECT_EQ(v, 1);
    // Selecting by index and reading by value shows the mapping: index 7 gives 12, whereas the
    // ring started on 1.
    SetCtrlIndex(panel, id, 7);
    GetCtrlVal(panel, id, &v);
    EXPECT_EQ(v, 12);
  }
}

} // namespace
