// The four pages of the logger container built through the engine (with the other
// configuration pages and popups where they share its captions): descriptions valid, ids in
// creation order, callbacks, the state straight after the build and the calls that build
// their captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qxm/builder/engine.h"
#include "qxm/builder/recording.h"
#include "qxm/ostra/panels/cconf.h"
#include "qxm/ostra/panels/cdisturb.h"
#include "qxm/ostra/panels/clogger.h"
#include "qxm/ostra/panels/clogmeter.h"
#include "qxm/ostra/panels/clogset.h"
#include "qxm/ostra/panels/cdsppage.h"
#include "qxm/ostra/panels/cmodb.h"
#include "qxm/ostra/panels/cpw.h"
#include "qxm/ostra/panels/ctrim.h"
#include "qxm/ostra/panels/cuser.h"
#include "qxm/ostra/panels/vfloat.h"
#include "qxm/ui/constants.h"
#include "qxm/ui/testdriver.h"

namespace {

using namespace qxm::builder;
using namespace qxm::ostra;

// GoogleTest makes a new fixture for each test, so the UI driver is constructed before the test
// body and destroyed after it. The bodies never name ui; they call the UI functions and the Build
// functions directly.
class LoggerPanelsTest : public ::testing::Test {
protected:
  qxui::test::Driver ui;
};

// Counts the controls with ids 2 to last whose callback is fn. The first control of a panel has id
// 2, so a page of 27 controls is walked with last = 28. cb goes back to null on each turn, so a
// control that yields no callback can't be counted with the one read before it.
int countCallbacks(int panel, int last, CtrlCallbackPtr fn) {
  int n = 0;
  for (int id = 2; id <= last; ++id) {
    CtrlCallbackPtr cb = nullptr;
    GetCtrlAttribute(panel, id, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
    n += cb == fn;
  }
  return n;
}

// Reads the text a ring shows in two steps, the selected index first and then the label at that
// index. The tests use it beside GetCtrlVal, because a ring's stored value and its label are
// separate things: 600 is shown as "10 Min".
std::string itemLabel(int panel, int ring) {
  char text[256] = "";
  int index = -1;
  GetCtrlIndex(panel, ring, &index);
  GetLabelFromIndex(panel, ring, index, text);
  return text;
}

// The count starts at -1, so a call that writes nothing can't be taken for an empty ring.
int items(int panel, int ring) {
  int n = -1;
  GetNumListItems(panel, ring, &n);
  return n;
}

// For attributes whose value is an int. The callback pointer is read elsewhere with a variable of
// its own type, since the call writes through the address it is given. The start value -1 differs
// from both 0 and 1, so a flag that was never read fails either expectation.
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
    // The number of controls that carry the page's own callback. For the settings page the sum 61
    // - 12 - 1 - 9 leaves 39 of its 61 controls; the meter and logger pages have it on all of
    // theirs.
    int withCallback;
  } pages[] = {{cdisturbPanel(), 27, &cmCDISTURB, 25},
               {clogmeterPanel(), 27, &cmCLOGMETER, 27},
               {cloggerPanel(), 49, &cmCLOGGER, 49},
               {clogsetPanel(), 61, &cmCLOGSET, 61 - 12 - 1 - 9}};
  for (const Page &p : pages) {
    SCOPED_TRACE(p.spec.name);
    // validate returns its complaints as strings, so comparing with an empty list prints them when
    // the test fails.
    EXPECT_EQ(validate(p.spec, panelCallbacks()), std::vector<std::string>{});
    ASSERT_EQ(p.spec.controls.size(), p.controls);
    const int panel = buildPanel(p.spec, 0, panelCallbacks());
    ASSERT_GT(panel, 0);
    // The last id is one more than the number of controls because ids start at 2: 49 controls end
    // at id 50.
    EXPECT_EQ(countCallbacks(panel, static_cast<int>(p.controls) + 1, p.cm), p.withCallback);
  }
// Compares the id looked up by name in the description with the generated constant. For P =
// CDISTURB and n = SOURCE it expands to controlId(CDISTURBSpec, "SOURCE") against
// CDISTURB_ID_SOURCE, so a control moved in the description but not in the list, or the reverse,
// is reported by name.
#define QXM_CHECK_ID(P, n) EXPECT_EQ(controlId(P##Spec, #n), P##_ID_##n) << #n;
  // The names of these two references are fixed by the macro, which pastes the page prefix and
  // "Spec" together.
  const PanelSpec &CDISTURBSpec = cdisturbPanel();
  const PanelSpec &CLOGSETSpec = clogsetPanel();
// The control lists apply a macro of one argument to each name, so these wrappers supply the page
// prefix that QXM_CHECK_ID also needs.
#define QXM_CHECK_CDISTURB(n) QXM_CHECK_ID(CDISTURB, n)
#define QXM_CHECK_CLOGSET(n) QXM_CHECK_ID(CLOGSET, n)
  QXM_CDISTURB_CONTROLS(QXM_CHECK_CDISTURB)
  QXM_CLOGSET_CONTROLS(QXM_CHECK_CLOGSET)
#undef QXM_CHECK_CDISTURB
#undef QXM_CHECK_CLOGSET
#undef QXM_CHECK_ID
}

TEST_F(LoggerPanelsTest, StateAfterTheBuild) {
  // The build writes the control ids into the CDISTURB_ globals, so it has to run before any of
  // them is read below.
  const int d = BuildCDISTURB(0);
  ASSERT_GT(d, 0);
  const int *const rings[] = {&CDISTURB_MEASTYPE1, &CDISTURB_MEASTYPE2,  &CDISTURB_MEASTYPE3,  &CDISTURB_MEASTYPE4,
                              &CDISTURB_MEASTYPE5, &CDISTURB_MEASTYPE6,  &CDISTURB_MEASTYPE7,  &CDISTURB_MEASTYPE8,
                              &CDISTURB_MEASTYPE9, &CDISTURB_MEASTYPE10, &CDISTURB_MEASTYPE11, &CDISTURB_MEASTYPE12};
  // The expected labels stand in the order of the rings above, so ring and text are paired by
  // position: CDISTURB_MEASTYPE3 must show "U3N".
  const char *const shown[] = {"P1", "P2", "U3N", "U", "UNE", "I1", "Q3", "I3", "P", "Q1", "F", "PF"};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(itemLabel(d, *rings[i]), shown[i]) << i;
    EXPECT_EQ(items(d, *rings[i]), 71) << i;
  }
  EXPECT_EQ(itemLabel(d, CDISTURB_PRETRIG), "0");
  EXPECT_EQ(itemLabel(d, CDISTURB_SAMPLES), "500");
  EXPECT_EQ(attr(d, CDISTURB_CHKENDLESS, ATTR_VISIBLE), 0);
  // cb starts as a real callback, so the null found afterwards must have been written by the call.
  // A start value of null would pass even if nothing were read.
  CtrlCallbackPtr cb = &cmCDISTURB;
  GetCtrlAttribute(d, CDISTURB_SOURCE, ATTR_CALLBACK_FUNCTION_POINTER, &cb);
  EXPECT_EQ(cb, nullptr);

  const int m = BuildCLOGMETER(0);
  ASSERT_GT(m, 0);
  // The variable has the width of the control's data type, because GetCtrlVal writes a value of
  // that type through the pointer.
  unsigned char day = 0;
  GetCtrlVal(m, CLOGMETER_DOM, &day);
  // The value 32 lies one past the longest month's last day and belongs to the entry "letzter", so
  // value and label are checked separately.
  EXPECT_EQ(day, 32);
  EXPECT_EQ(itemLabel(m, CLOGMETER_DOM), "letzter");
  EXPECT_EQ(itemLabel(m, CLOGMETER_METER1), "U1N");
  EXPECT_EQ(itemLabel(m, CLOGMETER_RDMODE), "Jede Minute");

  const int l = BuildCLOGGER(0);
  ASSERT_GT(l, 0);
  unsigned int interval = 0;
  GetCtrlVal(l, CLOGGER_INTERVALT3, &interval);
  // The stored interval is in seconds while the label is in minutes: 600 / 60 = 10.
  EXPECT_EQ(interval, 600u);
  EXPECT_EQ(itemLabel(l, CLOGGER_INTERVALT3), "10 Min");
  EXPECT_EQ(items(l, CLOGGER_INTERVALT3), 25);
  EXPECT_EQ(items(l, CLOGGER_SYNC), 13);
  // MEAN1 and MEAN9 are checked as a pair, so a build that dimmed all the means, or none, would
  // fail one of the two lines.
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

// The calls that built one control: its creation and every setting up to the next control.
std::vector<std::string> callsOf(const RecordingFacade &rec, int id) {
  std::vector<std::string> out;
  // The creation entry in the log doesn't hold the new id, so the control is found by its first
  // setting that names it. The space after the id keeps id 5 from matching id 50, and the one
  // after 501 keeps longer attribute numbers out.
  const std::string name = "setCtrlAttribute " + std::to_string(id) + " 501 ";
  // Starts at 1 because the entry before the match is read. An empty log skips the loop and gives
  // an empty list.
  for (std::size_t i = 1; i < rec.log.size(); ++i)
    if (rec.log[i].rfind(name, 0) == 0) {
      // The entry just before the match is taken as the creation call, so callers can rely on
      // calls[0] being the newCtrl line.
      out.push_back(rec.log[i - 1]);
      // Stops at the next newCtrl. For the last control of a panel no such entry follows, so its
      // list runs to the end of the log and includes what the build does after the controls.
      for (std::size_t j = i; j < rec.log.size() && rec.log[j].rfind("newCtrl", 0) != 0; ++j)
        out.push_back(rec.log[j]);
    }
  return out;
}

// Compares whole entries, so the attribute value must agree to the last character and not just at
// its start.
bool has(const std::vector<std::string> &calls, const std::string &call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// A caption is a text message with an empty label whose text is its default value, made at its
// designed width and height and then sized to its text; it shows that text.
TEST_F(LoggerPanelsTest, CaptionsCarryTheirTextAsTheirValueAtTheirDesignedSize) {
  struct Case {
    const PanelSpec &spec;
    const char *name;
    const char *text;
    // Position and size as designed, in the order top, left, width, height. The last two are not
    // the order of the panel calls, which take height before width.
    int top, left, width, height;
  } cases[] = {
      {cdisturbPanel(), "STRTRIGGER", "Trigger", 358, 48, 44, 17},
      {cdisturbPanel(), "SOURCE", "LIM1", 363, 432, 27, 15},
      {cdisturbPanel(), "STREVENTS", "Anzahl Datens\xE4tze", 393, 242, 92, 15},
      {clogmeterPanel(), "WOCHENTAGSTR", "Wochentag", 360, 245, 65, 17},
      {cloggerPanel(), "STRSYNC2", "Synchronisierung", 436, 47, 114, 17},
      {clogsetPanel(), "SEVENTS", "Alarme, Ereignisse", 265, 58, 108, 17},
      {clogsetPanel(), "SDMEAN1", "s", 91, 665, 10, 17},
      {clogsetPanel(), "TEXTMSG", "%", 423, 423, 11, 15},
      {chourPanel(), "STROPRCNTR2", "Betriebsstundenz\xE4hler", 223, 159, 107, 15},
      {chourPanel(), "STR1_3", "3", 303, 159, 10, 15},
      {cmeanPanel(), "STRMEAN_2", "Leistungsmittelwerte", 313, 30, 124, 17},
      {ctrimPanel(), "STRGAIN", "GAIN", 96, 466, 35, 17},
      {cetherPanel(), "STRSETTINGS", "Einstellungen", 34, 42, 79, 17},
      {cprofiPanel(), "STRSTATE", "Status", 258, 41, 40, 17},
      {cdevinfoPanel(), "STRFIRM", "Firmware-Version", 171, 11, 116, 17},
      {cdevinfoPanel(), "STR7", "7", 468, 461, 11, 17},
      {cmeasPanel(), "STRDIRECTION", "mathematisch", 443, 639, 68, 15},
      {cmodbPanel(), "STRDEVADDR", "Ger\xE4teadresse", 45, 37, 98, 19},
      {cuserPanel(), "STRPWD", "Passwortschutz", 45, 24, 115, 19},
      {cpwPanel(), "STRTITLE", "Passwort eingeben...", 12, 12, 137, 17},
      {cdsppagePanel(), "STRNAME", "Name der Seite", 24, 37, 90, 17},
      {cdsppagePanel(), "TXT3", "3", 242, 163, 9, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.spec.name) + "_" + c.name);
    const int host = NewPanel(0, "host", 0, 0, 1000, 1700);
    RecordingFacade rec;
    const std::string name = c.spec.name;
    // These five panels are built as children of the host, the others with parent 0. A new popup
    // added to the cases has to be named here too.
    const bool popup = name == "CTRIM" || name == "CMODB" || name == "CUSER" || name == "CPW" || name == "CDSPPAGE";
    const int panel = buildPanel(c.spec, popup ? host : 0, panelCallbacks(), rec);
    ASSERT_GT(panel, 0);
    const int id = controlId(c.spec, c.name);
    const std::vector<std::string> calls = callsOf(rec, id);
    ASSERT_FALSE(calls.empty());
    // The two spaces after the style enclose the empty label. For STRTRIGGER the entry ends in "
    // 358 48", the top and then the left.
    EXPECT_EQ(calls[0],
              "newCtrl " + std::to_string(CTRL_TEXT_MSG) + "  " + std::to_string(c.top) + " " + std::to_string(c.left));
    const std::string set = "setCtrlAttribute " + std::to_string(id) + " ";
    EXPECT_TRUE(has(calls, set + std::to_string(ATTR_DFLT_VALUE) + " " + c.text));
    // Storing a default does not by itself change what is shown; this call makes the stored
    // default the current value, which is read back below.
    EXPECT_TRUE(has(calls, "defaultCtrl " + std::to_string(id)));
    EXPECT_TRUE(has(calls, set + std::to_string(ATTR_HEIGHT) + " " + std::to_string(c.height)));
    EXPECT_TRUE(has(calls, set + std::to_string(ATTR_WIDTH) + " " + std::to_string(c.width)));
    EXPECT_TRUE(has(calls, set + std::to_string(ATTR_SIZE_TO_TEXT) + " 1"));
    char shown[256] = "";
    EXPECT_EQ(GetCtrlVal(panel, id, shown), 0);
    EXPECT_STREQ(shown, c.text);
    // Discarding the host also discards a popup built inside it, so the next case starts with a
    // new host.
    DiscardPanel(host);
  }
}

// Every box and frame of the logger, operating-hour, interface and I/O pages is built shown
// only, and every command button with its default value 0.
TEST_F(LoggerPanelsTest, DecorationsAreIndicatorsAndButtonsStartAtZero) {
  for (const PanelSpec *spec : {&cdisturbPanel(), &clogmeterPanel(), &cloggerPanel(), &clogsetPanel(), &chourPanel(),
                                &cetherPanel(), &cprofiPanel(), &cio13Panel(), &cio45Panel(), &cio1011Panel()}) {
    SCOPED_TRACE(spec->name);
    // Ids start again with each panel, so every page gets its own recorder; in a shared log,
    // callsOf would mix controls of different pages that have the same id.
    RecordingFacade rec;
    ASSERT_GT(buildPanel(*spec, 0, panelCallbacks(), rec), 0);
    for (const ControlSpec &c : spec->controls) {
      const int id = controlId(*spec, c.name);
      const std::string set = "setCtrlAttribute " + std::to_string(id) + " ";
      if (c.style == CTRL_BOX_DECORATION || c.style == CTRL_FRAME_DECORATION) {
        EXPECT_TRUE(has(callsOf(rec, id), set + std::to_string(ATTR_CTRL_MODE) + " " + std::to_string(VAL_INDICATOR)))
            << c.name;
      }
      if (c.style == CTRL_SQUARE_COMMAND_BUTTON) {
        EXPECT_TRUE(has(callsOf(rec, id), set + std::to_string(ATTR_DFLT_VALUE) + " 0")) << c.name;
      }
    }
  }
}

// A control is made dimmed or hidden only after its data type, its callback and its ring items.
TEST_F(LoggerPanelsTest, DimmedOrHiddenFollowsTheDataTypeCallbackAndItems) {
  const struct {
    const PanelSpec &spec;
    const char *name;
    int code, value;
  } cases[] = {{cdisturbPanel(), "CHKENDLESS", ATTR_VISIBLE, 0},
               {cloggerPanel(), "MEAN1", ATTR_DIMMED, 1},
               {clogsetPanel(), "EEVENTS", ATTR_DIMMED, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RecordingFacade rec;
    ASSERT_GT(buildPanel(c.spec, 0, panelCallbacks(), rec), 0);
    const int id = controlId(c.spec, c.name);
    const std::vector<std::string> calls = callsOf(rec, id);
    const std::string set = "setCtrlAttribute " + std::to_string(id) + " ";
    // Gives the position of the first call that starts with prefix, or -1 when there is none.
    // Positions count from the control's creation, so comparing two of them compares their order
    // in the build.
    const auto at = [&](const std::string &prefix) {
      for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0)
          return static_cast<int>(i);
      return -1;
    };
    const int state = at(set + std::to_string(c.code) + " " + std::to_string(c.value));
    // Without this stop a missing state setting would give -1 and the comparisons below would say
    // nothing about order.
    ASSERT_GE(state, 0);
    EXPECT_GT(state, at(set + std::to_string(ATTR_DATA_TYPE) + " "));
    EXPECT_GT(state, at(set + std::to_string(ATTR_CALLBACK_FUNCTION_POINTER) + " "));
    // A ring has many insert calls, so each one is compared and not just the first.
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].rfind("insertListItem", 0) == 0) {
        EXPECT_GT(state, static_cast<int>(i));
      }
    }
  }
}

// A failing call ends a page's build with its code, which the failed control's global holds,
// the controls before it keeping their ids and those after it their old values; the bars'
// colour ramps alone are not tested, so the settings page builds whole though they fail.
TEST_F(LoggerPanelsTest, AFailingCallEndsTheBuildButAFailingRampDoesNot) {
  RecordingFacade rec;
  rec.failCode = -12;
  // The predicate picks one call by its full text, the caption created at top 424 and left 512, so
  // calls before it go through as usual.
  rec.failIf = [](const std::string &call) { return call == "newCtrl " + std::to_string(CTRL_TEXT_MSG) + "  424 512"; };
  // Both globals are cleared first, so that an id left by an earlier build can't be taken for one
  // written here. Afterwards NUMEVENTS, built before the failing caption, is positive, and
  // STREVENTS, which comes after it, is still 0.
  CDISTURB_NUMEVENTS = 0;
  CDISTURB_STREVENTS = 0;
  EXPECT_EQ(buildPanel(cdisturbPanel(), 0, panelCallbacks(), rec), -12);
  EXPECT_EQ(CDISTURB_STRPRETRIG_2, -12);
  EXPECT_GT(CDISTURB_NUMEVENTS, 0);
  EXPECT_EQ(CDISTURB_STREVENTS, 0);

  RecordingFacade ramps;
  ramps.failIf = [](const std::string &call) { return call.rfind("setNumericColorRamp", 0) == 0; };
  const int s = buildPanel(clogsetPanel(), 0, panelCallbacks(), ramps);
  EXPECT_GT(s, 0);
  // All eight ramp calls are in the log, so the first failure did not keep the later ones from
  // being tried.
  EXPECT_EQ(ramps.calls("setNumericColorRamp").size(), 8u);
  EXPECT_FALSE(ramps.calls("setPanelAttribute 618 0").empty());
}

// The calibration popup's LED is an int control whose default, off, is stored and set.
TEST_F(LoggerPanelsTest, TheCalibrationLedStartsFromItsStoredDefault) {
  const int host = NewPanel(0, "host", 0, 0, 1000, 1700);
  RecordingFacade rec;
  const int panel = buildPanel(ctrimPanel(), host, panelCallbacks(), rec);
  ASSERT_GT(panel, 0);
  const int id = controlId(ctrimPanel(), "LED");
  const std::vector<std::string> calls = callsOf(rec, id);
  const std::string set = "setCtrlAttribute " + std::to_string(id) + " ";
  EXPECT_TRUE(has(calls, set + std::to_string(ATTR_DATA_TYPE) + " " + std::to_string(VAL_INTEGER)));
  EXPECT_TRUE(has(calls, set + std::to_string(ATTR_DFLT_VALUE) + " 0"));
  EXPECT_TRUE(has(calls, "defaultCtrl " + std::to_string(id)));
  // Starts at -1, so the 0 expected below has to come from the control.
  int on = -1;
  EXPECT_EQ(GetCtrlVal(panel, id, &on), 0);
  EXPECT_EQ(on, 0);
  DiscardPanel(host);
}

// Each meter ring's number stands right against it: 9 wide for one digit, 15 for two, its right
// edge on the ring's left edge, 2 below the ring's top.
TEST_F(LoggerPanelsTest, MeterNumbersEndOnTheirRings) {
  const int m = BuildCLOGMETER(0);
  ASSERT_GT(m, 0);
  const struct {
    // left and top are the ring's own position, while width is that of its number. METER10 with
    // left 421 and width 15 must have its label at 421 - 15 = 406 and at top 83 + 2 = 85.
    const int *ring;
    int left, top, width;
  } rows[] = {{&CLOGMETER_METER1, 71, 53, 9},
              {&CLOGMETER_METER8, 71, 263, 9},
              {&CLOGMETER_METER9, 421, 53, 9},
              {&CLOGMETER_METER10, 421, 83, 15},
              {&CLOGMETER_METER16, 421, 263, 15}};
  for (const auto &r : rows) {
    SCOPED_TRACE(*r.ring);
    EXPECT_EQ(attr(m, *r.ring, ATTR_LABEL_WIDTH), r.width);
    EXPECT_EQ(attr(m, *r.ring, ATTR_LABEL_LEFT) + r.width, r.left);
    EXPECT_EQ(attr(m, *r.ring, ATTR_LABEL_TOP), r.top + 2);
    EXPECT_EQ(attr(m, *r.ring, ATTR_LABEL_HEIGHT), 15);
  }
}

} // namespace
