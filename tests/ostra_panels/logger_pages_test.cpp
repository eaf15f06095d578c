// The four pages of the logger container built through the engine: descriptions valid, ids in
// creation order, callbacks, and the state straight after the build.
#include <gtest/gtest.h>

#include <string>

#include "qxm/builder/engine.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisturb.h"
#include "qxm/ostra/panels/clogger.h"
#include "qxm/ostra/panels/clogmeter.h"
#include "qxm/ostra/panels/clogset.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

class LoggerPanelsTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

int countCallbacks(int panel, int last, CtrlCallbackPtr fn) {
  int n = 0;
  for (int id = 2; id <= last; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    n += cb == fn;
  }
  return n;
}

std::string itemLabel(int panel, int ring) {
  char text[256] = "";
  int index = -1;
  GetCtrlIndex(panel, ring, &index);
  GetLabelFromIndex(panel, ring, index, text);
  return text;
}

int items(int panel, int ring) {
  int n = -1;
  GetNumListItems(panel, ring, &n);
  return n;
}

int attr(int panel, int control, int attribute) {
  int v = -1;
  GetCtrlAttribute(panel, control, attribute, &v);
  return v;
}

TEST_F(LoggerPanelsTest, DescriptionsIdsAndCallbacks) {
  struct Page {
    const PanelSpec &spec;
    std::size_t controls;
    CtrlCallbackPtr cm;
    int withCallback;
  } pages[] = {{cdisturbPanel(), 27, &cmCDISTURB, 25},
               {clogmeterPanel(), 27, &cmCLOGMETER, 27},
               {cloggerPanel(), 49, &cmCLOGGER, 49},
               {clogsetPanel(), 61, &cmCLOGSET, 61 - 12 - 1 - 9}};
  for (const Page &p : pages) {
    SCOPED_TRACE(p.spec.name);
    EXPECT_EQ(validate(p.spec, panelCallbacks()), std::vector<std::string>{});
    ASSERT_EQ(p.spec.controls.size(), p.controls);
    const int panel = buildPanel(p.spec, 0, panelCallbacks());
    ASSERT_GT(panel, 0);
    EXPECT_EQ(countCallbacks(panel, static_cast<int>(p.controls) + 1, p.cm), p.withCallback);
  }
#define QXM_CHECK_ID(P, n) EXPECT_EQ(controlId(P##Spec, #n), P##_ID_##n) << #n;
  const PanelSpec &CDISTURBSpec = cdisturbPanel();
  const PanelSpec &CLOGSETSpec = clogsetPanel();
#define QXM_CHECK_CDISTURB(n) QXM_CHECK_ID(CDISTURB, n)
#define QXM_CHECK_CLOGSET(n) QXM_CHECK_ID(CLOGSET, n)
  QXM_CDISTURB_CONTROLS(QXM_CHECK_CDISTURB)
  QXM_CLOGSET_CONTROLS(QXM_CHECK_CLOGSET)
#undef QXM_CHECK_CDISTURB
#undef QXM_CHECK_CLOGSET
#undef QXM_CHECK_ID
}

TEST_F(LoggerPanelsTest, StateAfterTheBuild) {
  const int d = BuildCDISTURB(0);
  ASSERT_GT(d, 0);
  const int *const rings[] = {&CDISTURB_MEASTYPE1, &CDISTURB_MEASTYPE2,  &CDISTURB_MEASTYPE3,  &CDISTURB_MEASTYPE4,
                              &CDISTURB_MEASTYPE5, &CDISTURB_MEASTYPE6,  &CDISTURB_MEASTYPE7,  &CDISTURB_MEASTYPE8,
                              &CDISTURB_MEASTYPE9, &CDISTURB_MEASTYPE10, &CDISTURB_MEASTYPE11, &CDISTURB_MEASTYPE12};
  const char *const shown[] = {"P1", "P2", "U3N", "U", "UNE", "I1", "Q3", "I3", "P", "Q1", "F", "PF"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(itemLabel(d, *rings[i]), shown[i]) << i;
    EXPECT_EQ(items(d, *rings[i]), 71) << i;
  }
  EXPECT_EQ(itemLabel(d, CDISTURB_PRETRIG), "0");
  EXPECT_EQ(itemLabel(d, CDISTURB_SAMPLES), "500");
  EXPECT_EQ(attr(d, CDISTURB_CHKENDLESS, ATTR_VISIBLE), 0);
  CtrlCallbackPtr cb = &cmCDISTURB;
  GetCtrlAttribute(d, CDISTURB_SOURCE, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);

  const int m = BuildCLOGMETER(0);
  ASSERT_GT(m, 0);
  unsigned char day = 0;
  GetCtrlVal(m, CLOGMETER_DOM, &day);
  EXPECT_EQ(day, 32);
  EXPECT_EQ(itemLabel(m, CLOGMETER_DOM), "letzter");
  EXPECT_EQ(itemLabel(m, CLOGMETER_METER1), "U1N");
  EXPECT_EQ(itemLabel(m, CLOGMETER_RDMODE), "Jede Minute");

  const int l = BuildCLOGGER(0);
  ASSERT_GT(l, 0);
  unsigned int interval = 0;
  GetCtrlVal(l, CLOGGER_INTERVALT3, &interval);
  EXPECT_EQ(interval, 600u);
  EXPECT_EQ(itemLabel(l, CLOGGER_INTERVALT3), "10 Min");
  EXPECT_EQ(items(l, CLOGGER_INTERVALT3), 25);
  EXPECT_EQ(items(l, CLOGGER_SYNC), 13);
  EXPECT_EQ(attr(l, CLOGGER_MEAN1, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(l, CLOGGER_MEAN9, ATTR_DIMMED), 0);

  const int s = BuildCLOGSET(0);
  ASSERT_GT(s, 0);
  unsigned char share = 0, total = 0;
  GetCtrlVal(s, CLOGSET_MMEAN1, &share);
  GetCtrlVal(s, CLOGSET_MTOTAL, &total);
  EXPECT_EQ(share, 10);
  EXPECT_EQ(total, 100);
  EXPECT_EQ(attr(s, CLOGSET_DMEAN1, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(s, CLOGSET_EEVENTS, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(s, CLOGSET_EOPERATOR, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(s, CLOGSET_EMEAN1, ATTR_DIMMED), 0);
}

} // namespace
