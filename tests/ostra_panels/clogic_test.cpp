// The logic page CLOGIC, its popups CLOGICT and CLOGICOUT and the operating-hour page CHOUR
// built through the engine: ids and orders, the state after the build, the picture rings, a
// picture that yields no bitmap, the parent-only rows of the popups and their fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "qxm/builder/engine.h"
#include "qxm/builder/profiles.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/chour.h"
#include "qxm/ostra/panels/clogic.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/logic/logic.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/model.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;
using namespace qxm::logic;

class LogicPanels : public ::testing::Test {
protected:
  qxui::test::Driver ui;
  static int attr(int panel, int control, int a) {
    int v = -99;
    GetCtrlAttribute(panel, control, a, &v);
    return v;
  }
  static std::string text(int panel, int control) {
    std::string s;
    GetCtrlVal(panel, control, &s);
    return s;
  }
  static std::string label(int panel, int control) {
    std::string s;
    GetCtrlAttribute(panel, control, ATTR_LABEL_TEXT, &s);
    return s;
  }
};

TEST_F(LogicPanels, EveryPanelIsSoundWithTheGeneratedIds) {
  for (const PanelSpec *p : {&clogicPanel(), &clogictPanel(), &clogicoutPanel(), &chourPanel()}) {
    SCOPED_TRACE(p->name);
    EXPECT_EQ(validate(*p, panelCallbacks()), std::vector<std::string>{});
  }
  EXPECT_EQ(clogicPanel().controls.size(), 128u);
  EXPECT_EQ(clogictPanel().controls.size(), 14u);
  EXPECT_EQ(clogicoutPanel().controls.size(), 21u);
  EXPECT_EQ(chourPanel().controls.size(), 17u);
  const struct {
    const PanelSpec &spec;
    const char *name;
    int id, literal;
  } rows[] = {{clogicPanel(), "DECORATION", CLOGIC_ID_DECORATION, 2},
              {clogicPanel(), "FUNC11", CLOGIC_ID_FUNC11, 9},
              {clogicPanel(), "INP1", CLOGIC_ID_INP1, 29},
              {clogicPanel(), "PICTURE", CLOGIC_ID_PICTURE, 71},
              {clogicPanel(), "LED1", CLOGIC_ID_LED1, 129},
              {clogictPanel(), "LSINDEX", CLOGICT_ID_LSINDEX, 15},
              {clogicoutPanel(), "INVOUT", CLOGICOUT_ID_INVOUT, 22},
              {chourPanel(), "STR1_3", CHOUR_ID_STR1_3, 18}};
  for (const auto &row : rows) {
    EXPECT_EQ(controlId(row.spec, row.name), row.id) << row.name;
    EXPECT_EQ(row.id, row.literal) << row.name;
  }
  // The front-to-back run is a permutation of 0-127: LEDBLINK in front, the picture and the
  // decoration behind everything; no tab positions.
  const PanelSpec &p = clogicPanel();
  ASSERT_EQ(p.zOrder.size(), 128u);
  std::set<std::string> names;
  for (std::size_t k = 0; k < p.zOrder.size(); ++k) {
    EXPECT_EQ(p.zOrder[k].value, static_cast<int>(k));
    names.insert(p.zOrder[k].name);
  }
  EXPECT_EQ(names.size(), 128u);
  EXPECT_STREQ(p.zOrder.front().name, "LEDBLINK");
  EXPECT_STREQ(p.zOrder[126].name, "PICTURE");
  EXPECT_STREQ(p.zOrder[127].name, "DECORATION");
  EXPECT_TRUE(p.tabOrder.empty());
  EXPECT_EQ(p.profile, &configLogicFrame());
}

TEST_F(LogicPanels, TheLogicPageAfterTheBuild) {
  RecordingFacade rec;
  const int p = buildPanel(clogicPanel(), 0, panelCallbacks(), rec);
  ASSERT_GT(p, 0);
  EXPECT_EQ(rec.liveBitmaps(), 0);
  // 8 x 6 gate items, 12 x 2 inversion items, 4 x 3 flip-flop items, 4 delay buttons, the
  // background: 89 pictures.
  EXPECT_EQ(rec.calls("getUserBitmapFromText").size(), 89u);
  EXPECT_TRUE(rec.calls("setPanelAttribute 550").empty()); // parent-only rows left out
  const auto attrs = rec.calls("setCtrlAttribute");
  EXPECT_EQ(std::count_if(attrs.begin(), attrs.end(),
                          [](const std::string &c) { return c.find(" 612 ") != std::string::npos; }),
            0);

  for (int k = 0; k < 16; ++k) {
    const int f = controlId(clogicPanel(), ("F" + std::to_string(k + 1)).c_str());
    EXPECT_EQ(text(p, f), "1");
    EXPECT_EQ(attr(p, f, ATTR_VISIBLE), 1);
  }
  const char *sources[3] = {"LIM 1", "DIN 3", "0"};
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(text(p, controlId(clogicPanel(), ("STRIN" + std::to_string(k + 1)).c_str())), sources[k % 3]);
  EXPECT_EQ(attr(p, CLOGIC_RESET1, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(p, CLOGIC_STRRESET4, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(p, CLOGIC_RESET2, ATTR_VISIBLE), 1);
  EXPECT_EQ(text(p, CLOGIC_STRRESET3), "DIN 1");
  EXPECT_EQ(label(p, CLOGIC_LED3), "LED 3");
  EXPECT_EQ(label(p, CLOGIC_RESALARM), "Alarm-Reset via Display");
  EXPECT_EQ(attr(p, CLOGIC_STROUT2, ATTR_DIMMED), 1);
  // The signal labels carry the letters of the source texts: Z after the first stage, Y after
  // the second.
  const struct {
    int control, code;
  } signals[] = {{CLOGIC_TEXTMSG_21, 26}, {CLOGIC_TEXTMSG_24, 29}, {CLOGIC_TEXTMSG_33, 30}, {CLOGIC_TEXTMSG_30, 33},
                 {CLOGIC_TEXTMSG_37, 34}, {CLOGIC_TEXTMSG_34, 37}, {CLOGIC_TEXTMSG_38, 38}, {CLOGIC_TEXTMSG_41, 41}};
  for (const auto &s : signals) {
    std::string shortText;
    clogicGetSourceString(s.code, shortText);
    EXPECT_EQ(text(p, s.control), shortText) << s.code;
  }
  // The 28 passive texts have no callback; the logic output labels have one.
  CtrlCallbackPtr cb = nullptr;
  GetCtrlAttribute(p, CLOGIC_F7, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);
  GetCtrlAttribute(p, CLOGIC_TEXTMSG_32, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);
  GetCtrlAttribute(p, CLOGIC_TEXTMSG_40, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_NE(cb, nullptr);
  int z = -1;
  GetCtrlAttribute(p, CLOGIC_OUT4, ATTR_ZPLANE_POSITION, &z);
  EXPECT_EQ(z, 112);
}

TEST_F(LogicPanels, PictureRingsHoldTheirStagesCodes) {
  const int p = BuildCLOGIC(0);
  ASSERT_GT(p, 0);
  const auto index = [&](int control) {
    int i = -1;
    GetCtrlIndex(p, control, &i);
    return i;
  };
  // Default items: FUNC12 and the second stage's 22-24 at OR, FUNC21 at XOR, some inversions
  // and flip-flops at item 1, the rest at item 0.
  EXPECT_EQ(index(CLOGIC_FUNC11), 0);
  EXPECT_EQ(index(CLOGIC_FUNC12), 2);
  EXPECT_EQ(index(CLOGIC_FUNC21), 4);
  EXPECT_EQ(index(CLOGIC_FUNC24), 2);
  EXPECT_EQ(index(CLOGIC_INV4), 1);
  EXPECT_EQ(index(CLOGIC_INV5), 0);
  EXPECT_EQ(index(CLOGIC_FLIPFLOP2), 1);
  EXPECT_EQ(index(CLOGIC_FLIPFLOP4), 0);
  SetCtrlVal(p, CLOGIC_FUNC13, static_cast<unsigned char>(150));
  EXPECT_EQ(index(CLOGIC_FUNC13), 4);
  SetCtrlVal(p, CLOGIC_FUNC23, static_cast<unsigned short>(27030));
  EXPECT_EQ(index(CLOGIC_FUNC23), 4);
  SetCtrlVal(p, CLOGIC_FUNC14, static_cast<unsigned char>(1));
  SetCtrlVal(p, CLOGIC_FUNC22, static_cast<unsigned short>(1));
  EXPECT_EQ(index(CLOGIC_FUNC14), 3);
  EXPECT_EQ(index(CLOGIC_FUNC22), 3);
  for (int k = 0; k < 6; ++k) {
    int v1 = -1, v2 = -1;
    GetValueFromIndex(p, CLOGIC_FUNC11, k, &v1);
    GetValueFromIndex(p, CLOGIC_FUNC21, k, &v2);
    EXPECT_EQ(v1, kLogicGate1[k]);
    EXPECT_EQ(v2, kLogicGate2[k]);
  }

  // A picture text that yields no bitmap leaves that item without picture; the ring is whole.
  struct NoThird : RecordingFacade {
    int n = 0;
    int getUserBitmapFromText(const char *text, int version, int *bitmap) override {
      const int r = RecordingFacade::getUserBitmapFromText(text, version, bitmap);
      if (++n == 3 && *bitmap > 0) {
        discardBitmap(*bitmap);
        *bitmap = 0;
      }
      return r;
    }
  } none;
  const int q = buildPanel(clogicPanel(), 0, panelCallbacks(), none);
  ASSERT_GT(q, 0);
  int count = 0;
  GetNumListItems(q, CLOGIC_FUNC13, &count);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(none.calls("setCtrlBitmap " + std::to_string(CLOGIC_FUNC13) + " ").size(), 5u);
  EXPECT_EQ(none.liveBitmaps(), 0);
}

TEST_F(LogicPanels, PopupsWithTheirParentAndTheirFit) {
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  for (const PanelSpec *spec : {&clogictPanel(), &clogicoutPanel()}) {
    SCOPED_TRACE(spec->name);
    RecordingFacade rec;
    const int p = buildPanel(*spec, host, panelCallbacks(), rec);
    ASSERT_GT(p, 0);
    for (int code : {550, 572, 1991, 624, 576, 577, 578})
      EXPECT_EQ(rec.calls("setPanelAttribute " + std::to_string(code) + " ").size(), 1u) << code;
    EXPECT_EQ(rec.calls("setPanelAttribute 531 -2147483648").size(), 1u);
    EXPECT_EQ(spec->tabOrder.size(), 2u);
    EXPECT_STREQ(spec->tabOrder[0].name, "OK");
  }
  const int t = BuildCLOGICT(host);
  ASSERT_GT(t, 0);
  EXPECT_EQ(attr(t, CLOGICT_LSINDEX, ATTR_VISIBLE), 0);
  EXPECT_EQ(attr(t, CLOGICT_LSINDEX, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(t, CLOGICT_DELAYON, ATTR_PRECISION), 1);
  double min = -1, max = 0;
  GetCtrlAttribute(t, CLOGICT_DELAYOFF, ATTR_MIN_VALUE, &min);
  GetCtrlAttribute(t, CLOGICT_DELAYOFF, ATTR_MAX_VALUE, &max);
  EXPECT_EQ(min, 0.0);
  EXPECT_TRUE(std::isinf(max));
  std::string title;
  GetPanelAttribute(t, ATTR_TITLE, &title);
  EXPECT_EQ(title, "Verz\xF6gerungen");
  const Geometry small = fit(configPopupFrame(), {160, 345, 308, 930}, 100, 768, 1024);
  EXPECT_EQ(small.height, 118);
  EXPECT_EQ(small.width, 184);
  const Geometry large = fit(configPopupFrame(), {160, 345, 308, 930}, 100, 1440, 2560);
  EXPECT_EQ(large.height, 221);
  EXPECT_EQ(large.width, 460);

  const int o = BuildCLOGICOUT(host);
  ASSERT_GT(o, 0);
  EXPECT_EQ(attr(o, CLOGICOUT_EVENT, ATTR_DIMMED), 1);
  EXPECT_EQ(attr(o, CLOGICOUT_ALARM, ATTR_DIMMED), 1);
  int count = 0;
  GetNumListItems(o, CLOGICOUT_DOUT, &count);
  EXPECT_EQ(count, 3);
  int v = -1;
  GetValueFromIndex(o, CLOGICOUT_DOUT, 2, &v);
  EXPECT_EQ(v, 2);
  EXPECT_EQ(label(o, CLOGICOUT_OK), "__OK");
  EXPECT_EQ(text(o, CLOGICOUT_STRTITLE), "Logik-Ausg\xE4nge");
  DiscardPanel(host);
}

// Built at the design size, no control of a popup reaches past its edge (a frame that did
// lost its right border line to it).
TEST_F(LogicPanels, EveryControlOfThePopupsLiesInsideIt) {
  const int host = NewPanel(0, "Host", 0, 0, 900, 1200);
  for (const auto &[name, build] : {std::pair{"CLOGICT", &BuildCLOGICT}, std::pair{"CLOGICOUT", &BuildCLOGICOUT}}) {
    SCOPED_TRACE(name);
    const int p = build(host);
    ASSERT_GT(p, 0);
    int width = 0, height = 0;
    GetPanelAttribute(p, ATTR_WIDTH, &width);
    GetPanelAttribute(p, ATTR_HEIGHT, &height);
    for (const qxui::Control &c : qxui::findPanel(p)->controls) {
      if (!c.live())
        continue;
      std::string constant;
      GetCtrlAttribute(p, c.id, ATTR_CONSTANT_NAME, &constant);
      EXPECT_LE(c.left + c.width, width) << constant;
      EXPECT_LE(c.top + c.height, height) << constant;
    }
  }
  DiscardPanel(host);
}

TEST_F(LogicPanels, TheCounterPageAfterTheBuild) {
  const int p = BuildCHOUR(0);
  ASSERT_GT(p, 0);
  for (int c : {CHOUR_OPRCNTR1, CHOUR_OPRCNTR2, CHOUR_OPRCNTR3})
    EXPECT_EQ(text(p, c), ". . .");
  for (int c : {CHOUR_STROPRCNTR1, CHOUR_STROPRCNTR2, CHOUR_STROPRCNTR3})
    EXPECT_EQ(text(p, c), "Betriebsstundenz\xE4hler");
  EXPECT_EQ(text(p, CHOUR_STR1_2), "2");
  EXPECT_EQ(attr(p, CHOUR_STR1_3, ATTR_TEXT_BOLD), 1);
  // Only the three buttons are operable; the page-wide box carries the callback.
  int controls = 0;
  GetPanelAttribute(p, ATTR_NUM_CTRLS, &controls);
  for (int c = 2; c < 2 + controls; ++c) {
    const bool button = c == CHOUR_INP1 || c == CHOUR_INP2 || c == CHOUR_INP3;
    EXPECT_EQ(attr(p, c, ATTR_CTRL_MODE) == VAL_HOT, button) << c;
    EXPECT_EQ(attr(p, c, ATTR_DIMMED), 0) << c;
    EXPECT_EQ(attr(p, c, ATTR_VISIBLE), 1) << c;
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(p, c, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    EXPECT_EQ(cb != nullptr, button || c == CHOUR_DECORATION) << c;
  }
}

} // namespace
