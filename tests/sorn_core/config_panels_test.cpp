// The measurement and meter configuration panels built through the engine: the descriptions,
// ids, callbacks, stacking and tab positions, the state straight after the build, the fit to
// the monitor and a failure in the middle of a build.
#include "fixture.h"

#include <qxm/builder/engine.h>
#include <qxm/builder/recording.h>
#include <qxm/sorn/panels/cconf.h>
#include <qxm/sorn/panels/cmeas.h>
#include <qxm/sorn/panels/cmeters.h>
#include <qxm/ui/model.h>

#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace bd = qxm::builder;

// The value starts at -1, so a read that stores nothing compares as -1 and misses the expectations
// below, which are all zero or above. It is only for attributes of type int; texts, doubles and
// pointers are read directly in the tests.
int attr(int panel, int control, int code) {
  int v = -1;
  GetCtrlAttribute(panel, control, code, &v);
  return v;
}
int panelAttr(int panel, int code) {
  int v = -1;
  GetPanelAttribute(panel, code, &v);
  return v;
}
// Counts the ids from first to last, both included, whose callback is exactly fn. The pointer is
// cleared for each id, so a control without a callback cannot count with its predecessor's;
// passing the same id twice asks about one control.
int callbacksOn(int panel, int first, int last, CtrlCallbackPtr fn) {
  int n = 0;
  for (int id = first; id <= last; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    n += cb == fn;
  }
  return n;
}

class ConfigPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

// Checks the description first (valid, named ids), then the panel built from it. The order matters
// for a failure: a wrong id shows up by name before the attribute checks that depend on it.
TEST_F(ConfigPanels, TheMeasurementPage) {
  const bd::PanelSpec &spec = sn::cmeasPanel();
  EXPECT_EQ(bd::validate(spec, sn::panelCallbacks()), std::vector<std::string>{});
  // Ids start at 2, so 57 controls end at 2 + 57 - 1 = 58, the range the callback count below
  // walks through.
  ASSERT_EQ(spec.controls.size(), 57u);
// The list macro applies this to each control name: the name as text is looked up in the
// description and must give the constant of the same name. A control added, removed or moved in
// only one of the two places fails here under its name.
#define QXM_CHECK_ID(n) EXPECT_EQ(bd::controlId(spec, #n), sn::CMEAS_ID_##n) << #n;
  QXM_SORN_CMEAS_CONTROLS(QXM_CHECK_ID)
#undef QXM_CHECK_ID
  const int p = sn::BuildCMEAS(0);
  ASSERT_GT(p, 0);
  EXPECT_EQ(sn::CMEAS_NETZFORM, 2);
  EXPECT_EQ(sn::CMEAS_MEANTIME, 58);
  // 44 of the 57 controls carry the page's callback, so 13 go without; the loop below pins four of
  // those.
  EXPECT_EQ(callbacksOn(p, 2, 58, &sn::cmCMEAS), 44);
  for (int *none : {&sn::CMEAS_DECORATION_4, &sn::CMEAS_STRMIN, &sn::CMEAS_PICTURE, &sn::CMEAS_MEANTIME})
    EXPECT_EQ(callbacksOn(p, *none, *none, &sn::cmCMEAS), 0) << *none;
  // The z-order puts the averaging picture in front and the background box behind all; the
  // first twenty controls take the tab positions in their creation order.
  EXPECT_EQ(attr(p, sn::CMEAS_MEANTIME, ATTR_ZPLANE_POSITION), 0);
  EXPECT_EQ(attr(p, sn::CMEAS_NETZFORM, ATTR_ZPLANE_POSITION), 51);
  // With 57 controls the places run from 0 to 56, so 56 is the last one.
  EXPECT_EQ(attr(p, sn::CMEAS_DECORATION_5, ATTR_ZPLANE_POSITION), 56);
  for (int id = 2; id <= 21; ++id)
    EXPECT_EQ(attr(p, id, ATTR_CTRL_TAB_POSITION), id - 2) << id;

  // Straight after the build: the builder's items and defaults.
  EXPECT_EQ(ringValues(p, sn::CMEAS_NETZFORM), (std::vector<int>{0, 5, 1, 17, 33, 49, 19, 3, 2, 4, 20}));
  int v = -1;
  GetCtrlIndex(p, sn::CMEAS_NETZFORM, &v);
  // The index counts from 0 in the list above, so 6 selects the value 19.
  EXPECT_EQ(v, 6);
  const struct {
    int *control;
    float value;
  } numbers[] = {{&sn::CMEAS_URPRIM, 500}, {&sn::CMEAS_UMPRIM, 600}, {&sn::CMEAS_IRSEC, 5},     {&sn::CMEAS_IMSEC, 6},
                 {&sn::CMEAS_UMAX, 20},    {&sn::CMEAS_IMAX, 20},    {&sn::CMEAS_RATEDFREQ, 50}};
  for (const auto &n : numbers) {
    float f = -1;
    GetCtrlVal(p, *n.control, &f);
    EXPECT_FLOAT_EQ(f, n.value) << *n.control;
  }
  // GetCtrlVal writes through an untyped pointer in the control's own data type, so the variable
  // has to match it: short here, float for the numbers above.
  short minutes = 0;
  GetCtrlVal(p, sn::CMEAS_IB, &minutes);
  EXPECT_EQ(minutes, 15);
  EXPECT_TRUE(ringValues(p, sn::CMEAS_EFF).empty());
  for (int *check : {&sn::CMEAS_AUTOSCALE_I, &sn::CMEAS_UNFILT, &sn::CMEAS_CONSTFREQ, &sn::CMEAS_DIRECTION})
    EXPECT_EQ((GetCtrlVal(p, *check, &v), v), 0);
  // Every transformer field takes 0.1 and up: a range end below 1 A shows as it is.
  for (int *field : {&sn::CMEAS_IMPRIM, &sn::CMEAS_IRPRIM, &sn::CMEAS_IMSEC}) {
    double min = -1;
    GetCtrlAttribute(p, *field, ATTR_MIN_VALUE, &min);
    // 0.1 has different nearest values as float and as double, so the limit is narrowed before it
    // is compared.
    EXPECT_FLOAT_EQ(static_cast<float>(min), 0.1f) << *field;
  }
  // Both picture rings carry an image per item.
  for (int ring : {sn::CMEAS_QUADRANT, sn::CMEAS_MEANTIME}) {
    const qxui::Control *c = qxui::findControl(p, ring, nullptr);
    ASSERT_NE(c, nullptr);
    const auto *list = c->as<qxui::ListData>();
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_GT(list->items[0].image, 0);
    EXPECT_GT(list->items[1].image, 0);
  }
  DiscardPanel(p);
}

TEST_F(ConfigPanels, TheMeterPagesAreTwins) {
  for (const bd::PanelSpec *spec : {&sn::cmeteraPanel(), &sn::cmeterbPanel(), &sn::cmetersPanel()}) {
    SCOPED_TRACE(spec->name);
    EXPECT_EQ(bd::validate(*spec, sn::panelCallbacks()), std::vector<std::string>{});
  }
#define QXM_CHECK_A(n) EXPECT_EQ(bd::controlId(sn::cmeteraPanel(), #n), sn::CMETERA_ID_##n) << #n;
  QXM_SORN_CMETERA_CONTROLS(QXM_CHECK_A)
#undef QXM_CHECK_A
#define QXM_CHECK_B(n) EXPECT_EQ(bd::controlId(sn::cmeterbPanel(), #n), sn::CMETERB_ID_##n) << #n;
  QXM_SORN_CMETERB_CONTROLS(QXM_CHECK_B)
#undef QXM_CHECK_B
  const int a = sn::BuildCMETERA(0), b = sn::BuildCMETERB(0);
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  // All 85 controls, ids 2 to 86, carry their page's callback.
  EXPECT_EQ(callbacksOn(a, 2, 86, &sn::cmCMETERA), 85);
  EXPECT_EQ(callbacksOn(b, 2, 86, &sn::cmCMETERB), 85);
  // Counterparts share their ids, up to the headers created in another order.
  for (int k = 0; k < 16; ++k) {
    // Rows 0-15 belong to the first page and 16-31 to the second, so k = 0 pairs meter 1 with
    // meter 17.
    const sn::MeterRow &ra = sn::kMeterRows[k], &rb = sn::kMeterRows[16 + k];
    EXPECT_EQ(*ra.me, *rb.me);
    EXPECT_EQ(*ra.att, *rb.att);
    EXPECT_EQ(*ra.tarif, *rb.tarif);
    EXPECT_EQ(*ra.exp, *rb.exp);
    EXPECT_EQ(*ra.dur, *rb.dur);
  }
  // The duration ids run against the meter numbers: 82 for the first and 67 for the sixteenth, 15
  // lower.
  EXPECT_EQ(sn::CMETERA_DUR1, 82);
  EXPECT_EQ(sn::CMETERA_DUR16, 67);
  EXPECT_EQ(sn::CMETERA_DECORATION_5, sn::CMETERB_DECORATION_5);
  // The same id names different headers on the two pages, so an id constant of one page must not
  // be used on the other without a check like these.
  EXPECT_EQ(sn::CMETERA_STRATTR, sn::CMETERB_STRMETER);
  for (int panel : {a, b}) {
    const int first = panel == a ? 0 : 16;
    // The sixth row stands for its page: meter 6 on the first, meter 22 on the second.
    const sn::MeterRow &row = sn::kMeterRows[first + 5];
    std::vector<int> tariffs(16), exponents;
    for (int i = 0; i < 16; ++i)
      tariffs[static_cast<std::size_t>(i)] = i;
    for (int e = -3; e <= 9; ++e)
      exponents.push_back(e);
    EXPECT_EQ(ringValues(panel, *row.tarif), tariffs);
    EXPECT_EQ(ringValues(panel, *row.exp), exponents);
    int v = -1;
    EXPECT_EQ((GetCtrlVal(panel, *row.me, &v), v), 1000);
    EXPECT_EQ((GetCtrlVal(panel, *row.att, &v), v), 1);
    EXPECT_EQ((GetCtrlVal(panel, *row.tarif, &v), v), 0);
    // This is the ring's value, not its index: in a list from -3 to 9 the exponent 0 is the fourth
    // item.
    EXPECT_EQ((GetCtrlVal(panel, *row.exp, &v), v), 0);
    // Distinct z places 0-84, the frame behind every other control.
    std::vector<int> seen(85, 0);
    for (int id = 2; id <= 86; ++id)
      ++seen[static_cast<std::size_t>(attr(panel, id, ATTR_ZPLANE_POSITION))];
    // 85 controls fall on 85 places, so a place used twice would leave a 2 here and a 0 elsewhere.
    EXPECT_EQ(seen, std::vector<int>(85, 1));
    EXPECT_EQ(attr(panel, sn::CMETERA_DECORATION_5, ATTR_ZPLANE_POSITION), 84);
  }
  char label[16] = "";
  GetCtrlAttribute(a, sn::CMETERA_ME9, ATTR_LABEL_TEXT, label);
  EXPECT_STREQ(label, "9:");
  EXPECT_EQ(attr(a, sn::CMETERA_ME9, ATTR_LABEL_LEFT), 31);
  EXPECT_EQ(attr(a, sn::CMETERA_ME10, ATTR_LABEL_LEFT), 25);
  EXPECT_EQ(attr(b, sn::CMETERB_ME17, ATTR_LABEL_WIDTH), 18);
  DiscardPanel(a);
  DiscardPanel(b);

  // The container holds "1..16" then "17..32".
  const int c = sn::BuildCMETERS(0);
  ASSERT_GT(c, 0);
  int page = -1;
  char name[32] = "";
  GetPanelHandleFromTabPage(c, sn::CMETERS_TAB, 1, &page);
  GetPanelAttribute(page, ATTR_CONSTANT_NAME, name);
  EXPECT_STREQ(name, "CMETERB");
  GetTabPageAttribute(c, sn::CMETERS_TAB, 0, ATTR_LABEL_TEXT, name);
  EXPECT_STREQ(name, "1..16");
  DiscardPanel(c);
}

TEST_F(ConfigPanels, TheFitToTheMonitor) {
  const struct {
    const char *what;
    int (*build)(int);
    int p, width, height;
    // The wanted sizes come height first, the monitor above width first.
    int wantHeight, wantWidth, wantTop, wantLeft;
  } cases[] = {
      {"CMEAS at 100 % on 840 x 510", sn::BuildCMEAS, 100, 840, 510, 267, 394, 1, 5},
      {"CMEAS at 50 % on 1920 x 1080", sn::BuildCMEAS, 50, 1920, 1080, 550, 844, 3, 10},
      {"CMEAS without adjustment", sn::BuildCMEAS, -1, 1920, 1080, 535, 788, 3, 10},
      {"CMETERA at 50 %, 816 high: 0.9 as a float", sn::BuildCMETERA, 50, 1680, 816, 422, 771, 2, 9},
      {"CMETERA at 100 % on 1280 x 1024", sn::BuildCMETERA, 100, 1280, 1024, 471, 587, 3, 6},
      {"CMETERB at 100 % on 1920 x 1080", sn::BuildCMETERB, 100, 1920, 1080, 497, 881, 3, 10},
      {"CMETERS at 100 % on 1280 x 1024", sn::BuildCMETERS, 100, 1280, 1024, 537, 600, 3, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The percentage and the monitor have to be set before the build, which does the fitting.
    ui.setResolutionAdjustment(c.p);
    ui.setMonitor(1, 0, 0, c.width, c.height);
    const int p = c.build(0);
    ASSERT_GT(p, 0);
    // The figures match scaling each axis by the given percentage of the way to monitor / (1680 x
    // 1020), cut to whole pixels. CMEAS at 50 % on 1920 x 1080: the width factor is 1 + (1920/1680
    // - 1)/2 = 1.0714, and 788 becomes 844. In the 816 case 0.9 as a float lies just below 0.9, so
    // a height of 470 gives 422, not 423.
    EXPECT_EQ(panelAttr(p, ATTR_HEIGHT), c.wantHeight);
    EXPECT_EQ(panelAttr(p, ATTR_WIDTH), c.wantWidth);
    EXPECT_EQ(panelAttr(p, ATTR_TOP), c.wantTop);
    EXPECT_EQ(panelAttr(p, ATTR_LEFT), c.wantLeft);
    EXPECT_EQ(panelAttr(p, ATTR_SCALE_CONTENTS_ON_RESIZE), 0);
    DiscardPanel(p);
  }
}

TEST_F(ConfigPanels, AFailureInTheMiddleEndsTheBuildWithItsCode) {
  const struct {
    const bd::PanelSpec *spec;
    const char *call;
  } cases[] = {{&sn::cmeasPanel(), "newCtrl"},
               {&sn::cmeasPanel(), "getUserBitmapFromText"},
               {&sn::cmeteraPanel(), "insertListItem"},
               {&sn::cmeterbPanel(), "setCtrlAttribute"},
               {&sn::cmetersPanel(), "insertPanelAsTabPage"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.spec->name) + " " + c.call);
    // A first build without a failure records the calls; its log tells where the wanted call
    // occurs.
    bd::RecordingFacade probe;
    ASSERT_GT(bd::buildPanel(*c.spec, 0, sn::panelCallbacks(), probe), 0);
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < probe.log.size(); ++i)
      if (probe.log[i].rfind(c.call, 0) == 0)
        at.push_back(i);
    ASSERT_FALSE(at.empty());
    bd::RecordingFacade rec;
    // Takes the middle occurrence, so that controls or items already exist when it fails: of five
    // hits the third, of a single hit that one. The index fits the second run because both builds
    // make the same calls up to there.
    rec.failAt = static_cast<int>(at[at.size() / 2]);
    rec.failCode = -77;
    EXPECT_EQ(bd::buildPanel(*c.spec, 0, sn::panelCallbacks(), rec), -77);
    // The failing call is logged itself, so a failure at index 40 leaves 41 entries.
    EXPECT_EQ(rec.log.size(), static_cast<std::size_t>(rec.failAt + 1)); // no later call
    // Bitmaps obtained before the failure must be released on the error path as well.
    EXPECT_EQ(rec.liveBitmaps(), 0);
  }
}

} // namespace
} // namespace sorntest
