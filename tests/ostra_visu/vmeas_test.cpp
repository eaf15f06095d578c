// The measured-values, min/max and 16-bit register pages against the fake device: prefixes
// and precision, the network-form table on both pages, the frequency text, the min/max reset,
// samples through the host buffer, and the 16-bit rows.
#include "canvas_ops.h"
#include "page.h"

#include <qxm/framework/unit.h>
#include <qxm/ostra/pages/cmeas.h>
#include <qxm/ostra/pages/cregister.h>
#include <qxm/ostra/visu/visu_frame.h>
#include <qxm/ostra/visu/vmeas.h>
#include <qxm/ostra/panels/callback_ids.h>
#include <qxm/ostra/panels/cpw.h>
#include <qxm/ostra/panels/vmeas.h>
#include <qxm/ostra/panels/vminmax.h>
#include <qxm/ostra/panels/vreg16.h>
#include <qxm/measurement/meas_config.h>
#include <qxm/visu/visu.h>
#include <qxm/wiring/window/window.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

namespace ostratest {
namespace {

// In decimal this is 65541, the number that stands in the host's expected ErrorMessage strings
// further down.
constexpr int kAddr = 0x10005;

// Shared base of the page tests. dev() comes first, since the show functions need a device; those
// append a sample directly, without a register read, and return the panel handle. The small
// readers fetch one attribute or value from that panel, so the tests compare what the user would
// see rather than internal state.
class MeasPages : public Core {
protected:
  // A device of network form 4 at 400 V / 5 A (primary), no protection.
  os::DeviceConfig &dev(float uPrim = 400.0f) {
    device().fullOptions(5);
    const std::uint16_t measFlags[2] = {0x0004, 0x010A};
    // The last argument counts bytes, not registers: 4 bytes fill registers 2200 and 2201, and the
    // seven floats (28 bytes) follow without a gap from 2202 to 2215.
    device().set(2200, measFlags, 4);
    const float meas[7] = {50.0f, uPrim, 400.0f, 5.0f, 5.0f, 400.0f, 5.0f};
    device().set(2202, meas, sizeof meas);
    os::DeviceConfig &r = addDevice(kAddr);
    deviceSetDevice(kAddr);
    return r;
  }
  // Starts at -1, which equals neither 0 nor 1, so a read that fails cannot pass for "hidden" or
  // "shown" when it is compared with a bool.
  int shown(int p, int c) {
    int v = -1;
    GetCtrlAttribute(p, c, ATTR_VISIBLE, &v);
    return v;
  }
  std::string text(int p, int c) {
    char t[256] = {};
    GetCtrlVal(p, c, t);
    return t;
  }
  std::string label(int p, int c) {
    char t[256] = {};
    GetCtrlAttribute(p, c, ATTR_LABEL_TEXT, t);
    return t;
  }
  double value(int p, int c) {
    double v = -1;
    GetCtrlVal(p, c, &v);
    return v;
  }
  int precision(int p, int c) {
    int v = -1;
    GetCtrlAttribute(p, c, ATTR_PRECISION, &v);
    return v;
  }
  // A measured-values sample of the given form (values k + 0.5 at k), shown.
  int showMeas(os::DeviceConfig &r, int form) {
    // The form has to be in the device's configuration before the append, because the sample keeps
    // the form it was taken under. Setting it afterwards would change only the parts that follow
    // the device.
    r.p.meas.netzform = static_cast<std::uint8_t>(form);
    os::visuDisplayPanel(r, 1);
    // 59 floats make the 236 bytes handed over below. Entries that are not filled stay 0. The
    // values k + 0.5 tell each index apart and are exact in a float, so the tests can compare them
    // without a tolerance.
    float image[59] = {};
    for (int k = 0; k < 55; ++k)
      image[k] = static_cast<float>(k) + 0.5f;
    image[55] = 55.5f; // U0/UR1
    os::visuAppendSample(r, 1, image, 236);
    return r.panels[os::PNL_VMEAS];
  }
  int showMinMax(os::DeviceConfig &r, int form) {
    r.p.meas.netzform = static_cast<std::uint8_t>(form);
    os::visuDisplayPanel(r, 2);
    // The append passes the address of the stamps with a length that spans both arrays: 44 stamps
    // and 44 values of 4 bytes each are 352 bytes. This relies on values following stamps directly
    // in MinMaxSample, so a field put between them would shift every value.
    os::MinMaxSample s{};
    for (int i = 0; i < 44; ++i) {
      s.stamps[i] = 1700000000u + static_cast<std::uint32_t>(i);
      s.values[i] = static_cast<float>(i) + 0.5f;
    }
    os::visuAppendSample(r, 2, &s.stamps, 352);
    return r.panels[os::PNL_VMINMAX];
  }
};

TEST(MeasValues, PrecisionAndPrefixBoundaries) {
  // NaN compares false with every limit, so it has to end where the smallest references do, at 4
  // decimals. The other rows sit on and just under the steps: 100 already gets 2 decimals and 10
  // already gets 3.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double reference;
    int precision;
  } precisions[] = {{100.0, 2}, {99.99, 3}, {10.0, 3}, {9.99, 4}, {nan, 4}};
  for (const auto &c : precisions)
    EXPECT_EQ(qxm::visu::vmeasPrecision(c.reference), c.precision) << c.reference;
  const struct {
    float volts;
    int index;
    const char *unit;
  } prefixes[] = {{999.0f, 0, "V"}, {999.5f, 1, "kV"}, {999001.0f, 2, "MV"}};
  // The step to the next prefix comes a little before the full thousand: 999 V stays in volts
  // while 999.5 V is already in kilovolts. The factor must match the index as a power of 1000, so
  // index 2 gives 1000000.
  for (const auto &c : prefixes) {
    EXPECT_EQ(os::cmeasCalcUnitIndex(c.volts, 1), c.index) << c.volts;
    EXPECT_EQ(qxm::visu::vmeasPrefixFactor(c.index), std::pow(1000.0, c.index));
  }
}

TEST(MeasValues, FrequencyTextAtAndBeyondTheLimits) {
  float lower = 0, upper = 0;
  os::cmeasGetFreqLimits(0, &lower, &upper);
  char t[32];
  // A value exactly on a limit still counts as in range and is printed as a number with three
  // decimals. Only a value past it turns into "<" or ">" followed by the limit itself with one
  // decimal.
  os::vmeasFrequencyText(lower, 0, t, sizeof t);
  EXPECT_EQ(std::string(t), [&] {
    char e[32];
    std::snprintf(e, sizeof e, "%7.3f", static_cast<double>(lower));
    return std::string(e);
  }());
  os::vmeasFrequencyText(upper, 0, t, sizeof t);
  // stod skips the blanks that pad the number to seven characters, so the check is on the value
  // and not on the layout.
  EXPECT_EQ(std::stod(t), static_cast<double>(upper));
  // nextafter yields the closest float under the limit, the smallest step that can leave the
  // range. Rounded to three decimals it could look the same as the limit, so the comparison has to
  // be made on the value, not on the text.
  os::vmeasFrequencyText(std::nextafter(lower, 0.0f), 0, t, sizeof t);
  char e[32];
  std::snprintf(e, sizeof e, "< %5.1f", static_cast<double>(lower));
  EXPECT_STREQ(t, e);
  os::vmeasFrequencyText(upper + 0.01f, 0, t, sizeof t);
  std::snprintf(e, sizeof e, "> %5.1f", static_cast<double>(upper));
  EXPECT_STREQ(t, e);
}

TEST_F(MeasPages, ValuesWithPrefixAndPrecisionFromTheNominalValues) {
  os::DeviceConfig &r = dev();
  const int p = showMeas(r, 4);
  ASSERT_GT(p, 0);
  // 400 V nominal: V, 2 decimals; 5 A: A, 4 decimals; 2000 VA: kW, 4 decimals.
  EXPECT_EQ(text(p, VMEAS_UU2N), "V");
  EXPECT_EQ(text(p, VMEAS_UI2), "A");
  EXPECT_EQ(text(p, VMEAS_UP), "kW");
  EXPECT_EQ(text(p, VMEAS_UQ), "kVar");
  EXPECT_EQ(text(p, VMEAS_US), "kVA");
  // The expected numbers come from the image index: U2N is entry 2, hence 2.5, and P is entry 17,
  // hence 17.5 W shown as 0.0175 kW. The decimals follow the nominal value in the shown unit and
  // not the reading: 400 gives 2, 5 gives 4, and 2000 VA counts as 2 kVA and gives 4.
  EXPECT_DOUBLE_EQ(value(p, VMEAS_U2N), 2.5);
  EXPECT_EQ(precision(p, VMEAS_U2N), 2);
  EXPECT_EQ(precision(p, VMEAS_I2), 4);
  EXPECT_DOUBLE_EQ(value(p, VMEAS_P), 17.5 / 1000.0);
  EXPECT_EQ(precision(p, VMEAS_P), 4);
  EXPECT_DOUBLE_EQ(value(p, VMEAS_PF1), 31.5); // factors as they are
  // A tenth of the 55.5 that showMeas puts at entry 55. Unlike the halves above, 5.55 has no exact
  // binary form, hence the tolerance.
  EXPECT_NEAR(value(p, VMEAS_UNBU), 5.55, 1e-6);
  float lower = 0, upper = 0;
  os::cmeasGetFreqLimits(0, &lower, &upper);
  char f[16];
  std::snprintf(f, sizeof f, "> %5.1f", static_cast<double>(upper)); // 29.5 Hz is out of range
  if (lower > 29.5f)
    std::snprintf(f, sizeof f, "< %5.1f", static_cast<double>(lower));
  EXPECT_EQ(text(p, VMEAS_F), f);
  int connerrDimmed = -1;
  GetCtrlAttribute(p, VMEAS_CONNERR, ATTR_DIMMED, &connerrDimmed);
  EXPECT_EQ(connerrDimmed, 0);

  // 20 kV primary: kV, values / 1000, 3 decimals (reference 20 kV).
  ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
  os::DeviceConfig &high = dev(20000.0f);
  // Brings the 20 kV from the fake device's registers into the configuration, from which the page
  // takes unit and decimals.
  ASSERT_EQ(os::cmeasReadData(high), 0);
  const int q = showMeas(high, 4);
  EXPECT_EQ(text(q, VMEAS_UU1N), "kV");
  EXPECT_DOUBLE_EQ(value(q, VMEAS_U1N), 1.5 / 1000.0);
  EXPECT_EQ(precision(q, VMEAS_U1N), 3);
}

// Network forms on both pages: the first rows' labels and values, the line sketch, the
// min/max row headings.
TEST_F(MeasPages, NetworkFormTable) {
  // One row per form, used for both pages. u1n, u12 and i1 say whether the first row of each group
  // is shown, the labels and values say what it carries, l1 to vn1 describe the sketch of the
  // measured-values page, and max1 and max2 the headings of the min/max page.
  struct Case {
    int form;
    bool u1n, u12, i1;
    const char *u1nLabel, *u12Label, *i1Label;
    double u1nValue, u12Value, i1Value; // -1: not written (stays 0)
    bool l1, l2, l3, n, line12, line1n, v11, vn1;
    bool max1, max2;
  };
  // A row can carry the system value in place of a phase value. Forms 0 and 2 show entry 0 (0.5)
  // as "U" in the U1N row, form 5 shows the same entry in the U12 row, and forms 0, 1 and 2 show
  // entry 8 (8.5) as "I". Form 4 gives each row its own entry: 1, 4 and 9. Form 99 stands for an
  // unknown form: these rows are hidden, nothing is written to them and the labels stay "U1N",
  // "U12" and "I1".
  const Case cases[] = {
      {0,    true,  false, true, "U",   "U12", "I",  0.5,  -1,    8.5,
       true, false, false, true, false, true,  true, true, false, true},
      {1,    false, true, true,  "U1N", "U12", "I",   -1,    4.5,  8.5,
       true, true,  true, false, true,  false, false, false, true, false},
      {2,    true, false, true, "U",   "U12", "I",  0.5,  -1,    8.5,
       true, true, true,  true, false, true,  true, true, false, true},
      {5,    true, true,  true, "U1N", "U",  "I1", 1.5,  0.5,  9.5,
       true, true, false, true, true,  true, true, true, true, true},
      {4,    true, true, true, "U1N", "U12", "I1", 1.5,  4.5,  9.5,
       true, true, true, true, true,  true,  true, true, true, true},
      {99,    false, false, false, "U1N", "U12", "I1",  -1,    -1,   -1,
       false, false, false, false, false, false, false, false, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form));
    os::DeviceConfig &r = dev();
    const int p = showMeas(r, c.form);
    ASSERT_GT(p, 0);
    EXPECT_EQ(shown(p, VMEAS_U1N), c.u1n);
    EXPECT_EQ(shown(p, VMEAS_U12), c.u12);
    EXPECT_EQ(shown(p, VMEAS_I1), c.i1);
    EXPECT_EQ(label(p, VMEAS_U1N), c.u1nLabel);
    EXPECT_EQ(label(p, VMEAS_U12), c.u12Label);
    EXPECT_EQ(label(p, VMEAS_I1), c.i1Label);
    // A negative expectation means the page must leave the control alone. The panel is new in each
    // pass, so an unwritten control reads 0, and a value written into a hidden row is noticed as
    // well.
    EXPECT_DOUBLE_EQ(value(p, VMEAS_U1N), c.u1nValue < 0 ? 0.0 : c.u1nValue);
    EXPECT_DOUBLE_EQ(value(p, VMEAS_U12), c.u12Value < 0 ? 0.0 : c.u12Value);
    EXPECT_DOUBLE_EQ(value(p, VMEAS_I1), c.i1Value < 0 ? 0.0 : c.i1Value);
    EXPECT_EQ(shown(p, VMEAS_L1), c.l1);
    EXPECT_EQ(shown(p, VMEAS_LINE2), c.l2);
    EXPECT_EQ(shown(p, VMEAS_L3), c.l3);
    EXPECT_EQ(shown(p, VMEAS_NEUTRAL), c.n);
    EXPECT_EQ(shown(p, VMEAS_LINE12), c.line12);
    EXPECT_EQ(shown(p, VMEAS_LINE1N), c.line1n);
    EXPECT_EQ(shown(p, VMEAS_V11), c.v11);
    EXPECT_EQ(shown(p, VMEAS_VN1), c.vn1);
    // Form 2 shows VMEAS_L1, VMEAS_LINE2 and VMEAS_L3 just as form 4 does, but of the connections
    // between them only VMEAS_LINE1N with its two arrow heads. The table has no columns for the
    // other twelve sketch controls, so they are checked one by one here.
    if (c.form == 2) {
      for (int ctrl : {VMEAS_LINE23, VMEAS_LINE31, VMEAS_LINE2N, VMEAS_LINE3N, VMEAS_V12, VMEAS_V21, VMEAS_V22,
                       VMEAS_V31, VMEAS_V32, VMEAS_V13, VMEAS_VN2, VMEAS_VN3})
        EXPECT_EQ(shown(p, ctrl), 0) << ctrl;
    }

    // The same device and form now drive the second page, which must reach the same decision about
    // its first rows.
    const int m = showMinMax(r, c.form);
    ASSERT_GT(m, 0);
    EXPECT_EQ(shown(m, VMINMAX_U1NMAX), c.u1n);
    EXPECT_EQ(shown(m, VMINMAX_U12MIND), c.u12);
    EXPECT_EQ(shown(m, VMINMAX_IB1MAXT), c.i1);
    EXPECT_EQ(shown(m, VMINMAX_MAX1), c.max1);
    EXPECT_EQ(shown(m, VMINMAX_MAX3), c.max1);
    EXPECT_EQ(shown(m, VMINMAX_MAX2), c.max2);
    if (c.u1nValue >= 0) {
      EXPECT_EQ(text(m, VMINMAX_U1NTXT), c.u1nLabel);
      // Max and min of the same row: the system value for forms 0 and 2 (0 and 32).
      EXPECT_DOUBLE_EQ(value(m, VMINMAX_U1NMAX), c.form == 0 || c.form == 2 ? 0.5 : 1.5);
      EXPECT_DOUBLE_EQ(value(m, VMINMAX_U1NMIN), c.form == 0 || c.form == 2 ? 32.5 : 33.5);
    }
    EXPECT_EQ(label(m, VMINMAX_I1MAX), c.form <= 2 ? std::string("I") : c.form == 99 ? "I1" : c.i1Label);
    // Without the removal the next pass could not add the address again, and its panel would not
    // start with untouched controls, which the checks for unwritten values depend on.
    ASSERT_EQ(deviceRemoveDevice(kAddr), 0);
  }
}

TEST_F(MeasPages, ASampleKeepsItsFormWhileThePowerRowsFollowTheDevice) {
  os::DeviceConfig &r = dev();
  const int p = showMeas(r, 0); // taken under form 0
  // Form 4 comes first and 0 second, so the power row has to appear and then vanish again. The
  // label "U" and the hidden U12 row must not move in either pass, because they belong to the
  // sample taken under form 0.
  for (int deviceForm : {4, 0}) {
    SCOPED_TRACE(deviceForm);
    r.p.meas.netzform = static_cast<std::uint8_t>(deviceForm);
    os::vmeasVisuToPanel(r, -1);
    EXPECT_EQ(label(p, VMEAS_U1N), "U");
    EXPECT_EQ(shown(p, VMEAS_U12), 0);
    EXPECT_EQ(shown(p, VMEAS_L2_2), deviceForm == 4);
  }
}

// The phasor diagram after readings and whatever else touched its canvas equals the page
// drawing the sample it shows afresh (its canvas cleared first); a reading of the same sample
// leaves the canvas as it was.
TEST_F(MeasPages, ThePhasorDiagramIsTheShownSampleDrawnAfresh) {
  os::DeviceConfig &r = dev();
  const int p = showMeas(r, 4);
  // Entry 55 stays 0 here, whereas showMeas had set it to 55.5. The first case still expects no
  // drawing, so that entry must not count among the values that decide whether the diagram is
  // redrawn.
  float image[59] = {};
  for (int k = 0; k < 55; ++k)
    image[k] = static_cast<float>(k) + 0.5f;
  const auto reading = [&] { os::visuAppendSample(r, 1, image, 236); };
  struct Case {
    const char *change;
    std::function<void()> apply;
    bool drawn;
  } const cases[] = {
      {"the same reading", reading, false},
      {"another reading", [&] { image[2] = 233.0f, image[10] = 1.5f, reading(); }, true},
      {"the older sample shown",
       [&] {
         SetCtrlVal(p, VMEAS_SLIDE, 0);
         ASSERT_EQ(ui.commit(p, VMEAS_SLIDE), 0);
       },
       true},
      {"the canvas cleared, then the same reading",
       [&] { CanvasClear(p, VMEAS_VECTOR, MakeRect(0, 0, -1, -1)), reading(); }, true},
      {"the canvas made smaller, then the same reading",
       [&] { SetCtrlAttribute(p, VMEAS_VECTOR, ATTR_WIDTH, 120), reading(); }, true},
      {"a line drawn on it, then the same reading",
       [&] {
         CanvasDrawLine(p, VMEAS_VECTOR, MakePoint(0, 0), MakePoint(9, 9));
         reading();
       },
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.change);
    unsigned long long before = 0, after = 0;
    // Taken anew in each pass, after the clearing and redrawing at the end of the pass before. A
    // difference afterwards therefore comes from this case alone.
    GetCanvasDrawing(p, VMEAS_VECTOR, &before);
    c.apply();
    ASSERT_EQ(GetCanvasDrawing(p, VMEAS_VECTOR, &after), 0);
    EXPECT_EQ(after != before, c.drawn);
    const std::string shown = canvasOps(p, VMEAS_VECTOR);
    // Two empty canvases would compare equal at the end, so the diagram has to contain something
    // before the comparison means anything.
    EXPECT_NE(shown, "");
    // The slide tells which sample the page shows at this point, the older or the newest, and the
    // fresh drawing has to be made from that same one.
    int slide = -1;
    GetCtrlVal(p, VMEAS_SLIDE, &slide);
    // Clearing forces a full drawing. Without it the page would find its diagram unchanged and
    // skip the work, and the comparison would set the canvas against itself.
    CanvasClear(p, VMEAS_VECTOR, MakeRect(0, 0, -1, -1));
    os::vmeasVisuToPanel(r, slide);
    EXPECT_EQ(shown, canvasOps(p, VMEAS_VECTOR));
  }
}

TEST_F(MeasPages, AConnectionSwitchShowsTheNewestSampleAgain) {
  os::DeviceConfig &r = dev();
  const int p = showMeas(r, 4);
  float image[59] = {};
  image[2] = 111.0f;
  os::visuAppendSample(r, 1, image, 236);
  // Setting the value alone does not run the page's callback; the commit that follows does, as a
  // user's action would. The tests use this pair wherever a control has to act.
  SetCtrlVal(p, VMEAS_SLIDE, 0);
  ASSERT_EQ(ui.commit(p, VMEAS_SLIDE), 0);
  EXPECT_DOUBLE_EQ(value(p, VMEAS_U2N), 2.5);
  // Sample 0 holds 2.5 at U2N and sample 1 holds 111. The slide stands at 0, yet operating the
  // switch goes to the newest sample and moves the slide along to 1, so that slide and values
  // agree.
  ASSERT_EQ(ui.commit(p, VMEAS_ANSCHL), 0);
  EXPECT_DOUBLE_EQ(value(p, VMEAS_U2N), 111.0);
  int slide = -1;
  GetCtrlVal(p, VMEAS_SLIDE, &slide);
  EXPECT_EQ(slide, 1);
}

TEST_F(MeasPages, StartReadsBothBlocksAndAFailedBlockAStopsWithoutB) {
  os::DeviceConfig &r = dev();
  // The high byte is the page type used by the visu calls: 0x101 opens type 1, 0x201 type 2 and
  // 0xB01 type 11.
  deviceDispParPanel(0x101);
  const int p = r.panels[os::PNL_VMEAS];
  ASSERT_GT(p, 0);
  device().takeLog();
  ASSERT_EQ(ui.commit(p, VMEAS_START), 0);
  EXPECT_EQ(os::visuGetNumSamples(r, 1), 1);
  const auto log = device().takeLog();
  ASSERT_GE(log.size(), 2u);
  // One reading is two reads: 110 registers are the 55 floats of the first block, and 2 registers
  // are one more float. Only the end of the log is compared here, since START may read other
  // things before its first sample.
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"R 100 110", "R 232 2"}));
  ui.advance(3.0);
  EXPECT_EQ(device().takeLog(), (std::vector<std::string>{"R 100 110", "R 232 2"}));
  // Register 150 lies inside the first block, 100 to 209, so that read fails. The second read must
  // then not be sent, no half-filled sample may be added (the count stays at 2), and the page
  // stops and reports the error to the host.
  device().faultRegister = 150;
  hostCalls().clear();
  ui.advance(3.0);
  EXPECT_EQ(device().takeLog(), std::vector<std::string>{"R 100 110"});
  EXPECT_EQ(os::visuGetNumSamples(r, 1), 2);
  EXPECT_FALSE(os::visuIsRunning(r, *os::visuPageOf(1)));
  EXPECT_EQ(hostCalls().back(), "ErrorMessage(4,4,65541," + std::to_string(QXM_ERR_MB_DEVICE_FAILURE) + ")");
}

// The min/max page shows no sample until one is read or chosen: a page opened, or opened
// again after CLOSE over a history, blanks the extremes' dates and times (IN and the
// deviations keep "---") and keeps its panel's units; START's first reading shows the units
// of the device's nominal values (a 400 V device: V; a 20 kV one: kV), and the slide shows a
// kept sample again.
TEST_F(MeasPages, TheMinMaxPageShowsNoSampleUntilOneIsReadOrChosen) {
  for (const auto &[uPrim, volts] : {std::pair{400.0f, "V"}, std::pair{20000.0f, "kV"}}) {
    SCOPED_TRACE(uPrim);
    os::DeviceConfig &r = dev(uPrim);
    ASSERT_GE(os::configReadParsFromDevice(r), 0);
    deviceDispParPanel(0x201);
    int p = r.panels[os::PNL_VMINMAX];
    ASSERT_GT(p, 0);
    // The unit of an untouched panel is remembered instead of being written into the test, so that
    // the reopened page can be compared with it whatever the panel's default is.
    const std::string panelUnit = text(p, VMINMAX_UU);
    EXPECT_EQ(text(p, VMINMAX_U1NMAXD), " ");
    EXPECT_EQ(text(p, VMINMAX_FMINT), " ");
    EXPECT_EQ(text(p, VMINMAX_INMAXD), "---");
    EXPECT_EQ(text(p, VMINMAX_DEV_UMAXT), "---");
    ASSERT_EQ(ui.commit(p, VMINMAX_START), 0);
    ASSERT_GE(os::visuGetNumSamples(r, 2), 1);
    EXPECT_EQ(text(p, VMINMAX_UU), volts);
    EXPECT_NE(text(p, VMINMAX_U1NMAXD), " ");
    // Closing discards the panel but not the samples. This is what lets the slide bring sample 0
    // back on the reopened page without another reading.
    ui.commit(p, VMINMAX_CLOSE);
    ASSERT_LE(r.panels[os::PNL_VMINMAX], 0);
    deviceDispParPanel(0x201);
    p = r.panels[os::PNL_VMINMAX];
    ASSERT_GT(p, 0);
    EXPECT_EQ(text(p, VMINMAX_UU), panelUnit);
    EXPECT_EQ(text(p, VMINMAX_U1NMAXD), " ");
    SetCtrlVal(p, VMINMAX_SLIDE, 0);
    ui.commit(p, VMINMAX_SLIDE);
    EXPECT_EQ(text(p, VMINMAX_UU), volts);
    EXPECT_NE(text(p, VMINMAX_U1NMAXD), " ");
    deviceRemoveDevice(kAddr);
  }
}

// ---- min/max reset ----
class Reset : public MeasPages {
protected:
  // Opens the min/max page over an unprotected device. The log is emptied last, so what the tests
  // read from it later does not include the traffic of opening the page.
  void SetUp() override {
    MeasPages::SetUp();
    r = &dev();
    deviceDispParPanel(0x201);
    p = r->panels[os::PNL_VMINMAX];
    ASSERT_GT(p, 0);
    device().takeLog();
  }
  // Lays down the answer to the login dialog in advance. It has to be called before the action
  // that asks for the login, because that action does not return until the dialog is answered.
  void login(bool ok) { ui.script().act(loginAnswer(kAddr, ok)); }
  int ticked(int c) {
    int v = -1;
    GetCtrlVal(p, c, &v);
    return v;
  }
  os::DeviceConfig *r = nullptr;
  int p = 0;
};

TEST_F(Reset, OnlyFrequencyWritesBits29And43InOneWrite) {
  SetCtrlVal(p, VMINMAX_FRES, 1);
  ASSERT_EQ(ui.commit(p, VMINMAX_RESET), 0);
  // Coils 500 + 29 and 500 + 43.
  EXPECT_EQ(coilWrites(), std::vector<std::string>{"C 500 44 0x80020000000"});
  EXPECT_EQ(ticked(VMINMAX_FRES), 0);
}

TEST_F(Reset, CancelNoRightAndAWriteErrorKeepTheTicks) {
  protect(0x0011);
  SetCtrlVal(p, VMINMAX_PRESMAX, 1);
  login(false);
  // A cancelled login returns 1, which differs both from success and from the error code expected
  // further down.
  EXPECT_EQ(os::vminmaxResetValues(*r), 1);
  EXPECT_TRUE(coilWrites().empty());

  // A user without right 8: -46, nothing written, the page stops with action 1.
  ASSERT_EQ(ui.commit(p, VMINMAX_START), 0);
  login(true);
  hostCalls().clear();
  ASSERT_EQ(ui.commit(p, VMINMAX_RESET), 0);
  EXPECT_TRUE(coilWrites().empty());
  EXPECT_EQ(hostCalls().back(), "ErrorMessage(1,4,65541," + std::to_string(QXM_ERR_ACCESS_DENIED) + ")");
  EXPECT_FALSE(os::visuIsRunning(*r, *os::visuPageOf(2)));
  EXPECT_EQ(ticked(VMINMAX_PRESMAX), 1);

  // No protection, the coil write fails: its code, the ticks stay.
  const std::uint16_t off = os::kProtectionOff;
  // With protection switched off no login stands in the way, so the failing write is the only
  // reason left for an error. Coil 510 lies within the 44 coils from 500 on.
  device().set(2020, &off, 2);
  device().faultRegister = 510;
  EXPECT_EQ(os::vminmaxResetValues(*r), QXM_ERR_MB_DEVICE_FAILURE);
  EXPECT_EQ(ticked(VMINMAX_PRESMAX), 1);
}

TEST_F(Reset, ResetAllTicksAndClearsTheNineAndEachReadingKeepsItsTicks) {
  const int boxes[] = {VMINMAX_URESMAX, VMINMAX_URESMIN, VMINMAX_IRESMAX, VMINMAX_IAVGRESMAX, VMINMAX_FRES,
                       VMINMAX_PRESMAX, VMINMAX_QRESMAX, VMINMAX_SRESMAX, VMINMAX_PFRESMIN};
  SetCtrlVal(p, VMINMAX_RESETALL, 1);
  ASSERT_EQ(ui.commit(p, VMINMAX_RESETALL), 0);
  for (int b : boxes)
    EXPECT_EQ(ticked(b), 1) << b;
  // Six bytes hold 48 bits, but there are only 44 extremes. Five full bytes cover 40 of them and
  // the last byte carries the remaining four, hence 0x0F; its upper bits must stay clear.
  std::uint8_t mask[6];
  os::vminmaxGetResetValues(p, mask);
  EXPECT_EQ(std::vector<std::uint8_t>(mask, mask + 6), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
  SetCtrlVal(p, VMINMAX_RESETALL, 0);
  ASSERT_EQ(ui.commit(p, VMINMAX_RESETALL), 0);
  for (int b : boxes)
    EXPECT_EQ(ticked(b), 0) << b;

  // A reading with QRESMAX ticked, one without; browsing back shows the ticks of each.
  ASSERT_EQ(ui.commit(p, VMINMAX_START), 0);
  SetCtrlVal(p, VMINMAX_QRESMAX, 1);
  ui.advance(4.0);
  SetCtrlVal(p, VMINMAX_QRESMAX, 0);
  ui.advance(4.0);
  ASSERT_EQ(os::visuGetNumSamples(*r, 2), 3);
  os::vminmaxVisuToPanel(*r, 1);
  EXPECT_EQ(ticked(VMINMAX_QRESMAX), 1);
  os::vminmaxVisuToPanel(*r, 2);
  EXPECT_EQ(ticked(VMINMAX_QRESMAX), 0);
  // Each tick one read of the whole block.
  EXPECT_EQ(device().takeLog().back(), "R 630 176");
}

// ---- samples through the host buffer ----
TEST_F(MeasPages, SamplesRoundTripThroughAHostBuffer) {
  os::DeviceConfig &r = dev();
  for (int type : {1, 2, 11}) {
    SCOPED_TRACE(type);
    const os::VisuPage *page = os::visuPageOf(type);
    ASSERT_NE(page, nullptr);
    os::visuDisplayPanel(r, type);
    ASSERT_TRUE(os::visuHistory(r, type)->start());
    // The caller supplies a record without 4 of its bytes; the whole record, with those 4, is what
    // travels through the buffer, so out has room for two full records.
    std::vector<char> image(static_cast<std::size_t>(page->recordBytes - 4));
    // The pattern differs from byte to byte and from type to type, so a shifted copy shows. Read
    // as floats the bytes can be anything, even NaN, so the result is compared with memcmp and not
    // by value.
    for (std::size_t i = 0; i < image.size(); ++i)
      image[i] = static_cast<char>(i * 7 + type);
    os::visuAppendSample(r, type, image.data(), image.size());
    os::visuAppendSample(r, type, image.data(), image.size());
    std::vector<char> out(2u * static_cast<std::size_t>(page->recordBytes));
    os::visuSetParsToBuffer(r, out.data(), type);
    // The history is emptied so that the samples can only come back from the buffer. The number of
    // samples is announced separately before the buffer is handed over.
    os::visuHistory(r, type)->clear();
    os::visuAnnounceSamples(r, type, 2);
    os::visuSetParsToPanel(r, out.data(), -1, type);
    ASSERT_EQ(os::visuGetNumSamples(r, type), 2);
    // The second record is compared because it is found only if both directions step by the same
    // record size.
    EXPECT_EQ(std::memcmp(os::visuSample(r, type, 1), out.data() + page->recordBytes,
                          static_cast<std::size_t>(page->recordBytes)),
              0);
  }
  EXPECT_EQ(os::visuVerifyBufferTable(r, os::visuBufferTable()), 0);
}

// ---- 16-bit registers ----
// A row's scaled value is the register value divided by the effective factor, small or not:
// a power of -1 W in kilowatts is -0.001, as the device measured it, not a plain zero.
TEST_F(MeasPages, SixteenBitRowsScaleSmallValuesAsTheyStand) {
  os::DeviceConfig &r = dev();
  const std::uint16_t codes[1] = {0x0111}; // P
  const float factors[1] = {1.0f};
  device().set(3300, codes, sizeof codes);
  device().set(3320, factors, sizeof factors);
  ASSERT_EQ(os::cmeasReadData(r), 0);
  ASSERT_EQ(os::c16bitReadData(r), 0);
  deviceDispParPanel(0xB01);
  const int p = r.panels[os::PNL_VREG16];
  ASSERT_GT(p, 0);
  // The array counts from 0 while register numbers count from 1, so index 1799 is register 1800,
  // the first row's value. 0xFFFF is read as a signed 16-bit number, hence -1 in column 2. Column
  // 3 divides it by factor 1 and by 1000 for the kilo prefix: -0.001.
  device().regs[1799] = 0xFFFF; // -1
  ASSERT_EQ(ui.commit(p, VREG16_START), 0);
  double v = -99;
  GetTableCellVal(p, VREG16_TABLE, MakePoint(2, 1), &v);
  ASSERT_EQ(v, -1.0);
  GetTableCellVal(p, VREG16_TABLE, MakePoint(3, 1), &v);
  EXPECT_NEAR(v, -0.001, 1e-9);
}

TEST_F(MeasPages, SixteenBitRows) {
  os::DeviceConfig &r = dev(20000.0f); // kV on the voltages
  const std::uint16_t codes[3] = {0x0101, 0x0109, 0x0E00};
  // Factor 2 at a nominal 20000/sqrt(3) V: 10 would be cut back by the map's check.
  const float factors[3] = {2.0f, 0.0f, 1.0f};
  device().set(3300, codes, sizeof codes);
  device().set(3320, factors, sizeof factors);
  r.p.mean.meanTypes[0] = 0x0112;
  ASSERT_EQ(os::cmeasReadData(r), 0);
  ASSERT_EQ(os::c16bitReadData(r), 0);
  deviceDispParPanel(0xB01);
  const int p = r.panels[os::PNL_VREG16];
  ASSERT_GT(p, 0);
  const auto cell = [&](int col, int row) {
    char t[256] = {};
    GetTableCellVal(p, VREG16_TABLE, MakePoint(col, row), t);
    return std::string(t);
  };
  const auto num = [&](int col, int row) {
    double v = -99;
    GetTableCellVal(p, VREG16_TABLE, MakePoint(col, row), &v);
    return v;
  };
  // Before the first reading: the configured quantities with zeros.
  EXPECT_THAT(cell(1, 1), ::testing::HasSubstr("U1"));
  EXPECT_EQ(num(3, 1), 0.0);
  const std::string meanName = cell(1, 3);
  EXPECT_FALSE(meanName.empty());

  const std::int16_t regs[3] = {2345, -1, 7};
  device().set(1800, regs, sizeof regs);
  device().regs[1800] = 0xFFFF;
  device().takeLog();
  ASSERT_EQ(ui.commit(p, VREG16_START), 0);
  EXPECT_EQ(device().takeLog().back(), "R 1800 20");
  EXPECT_EQ(num(2, 2), -1.0);
  // 2345 / (2 * 1000) = 1.1725. The next row holds -1 with factor 0; its scaled value must be a
  // plain 0, as a division would give minus infinity.
  EXPECT_NEAR(num(3, 1), 1.1725, 1e-6); // factor 2 x kilo
  EXPECT_EQ(num(3, 2), 0.0);            // factor 0
  EXPECT_EQ(cell(4, 1), qxm::framework::unitText(os::vreg16GetUnitCode(r, 0x0101)));

  // The map changes on its page: the next sample takes the new names, the old one keeps its own.
  r.p.map16.quantity[0] = 0x0112;
  ui.advance(3.0);
  ASSERT_EQ(os::visuGetNumSamples(r, 11), 2);
  const std::string newName = cell(1, 1);
  EXPECT_THAT(newName, ::testing::Not(::testing::HasSubstr("U1")));
  os::vreg16VisuToPanel(r, 0);
  EXPECT_THAT(cell(1, 1), ::testing::HasSubstr("U1"));
}

} // namespace
} // namespace ostratest

// ---- the wiring check from measured values ----
namespace ostratest {
namespace {

TEST(WiringInput, TheSampleFillsItsFieldsAndNothingElse) {
  // Each entry gets its own value, from 1000 to 1054, so two mixed-up fields cannot cancel out.
  // All of them are exact in a float.
  os::MeasSample s{};
  for (int k = 0; k < 55; ++k)
    s.values[k] = 1000.0f + static_cast<float>(k);
  s.connectionType = 20;
  s.nominalVoltage = 20000.0f;
  s.nominalCurrent = 150.0f;
  auto got = std::make_unique<qxm::wiring::ConnectionInputData>();
  auto want = std::make_unique<qxm::wiring::ConnectionInputData>();
  // Both structures start with the same nonzero filling. If the conversion cleared or wrote
  // anything beyond its fields, even padding, that byte would differ from the filling in the
  // expected copy and memcmp would find it.
  std::memset(static_cast<void *>(got.get()), 0x5A, sizeof *got);
  std::memset(static_cast<void *>(want.get()), 0x5A, sizeof *want);
  qxm::visu::vmeasCreateErrorDetectionData(s, *got);
  qxm::wiring::ConnectionInputData &w = *want;
  w.pageWord = 8;
  w.netzform = 20;
  w.nominalVoltage = 20000.0f;
  w.nominalCurrent = 150.0f;
  float *const fields[] = {&w.U,  &w.U1N, &w.U2N, &w.U3N, &w.U12, &w.U23, &w.U31, &w.UNE, &w.I,  &w.I1,
                           &w.I2, &w.I3,  &w.P,   &w.P1,  &w.P2,  &w.P3,  &w.Q,   &w.Q1,  &w.Q2, &w.Q3,
                           &w.S,  &w.S1,  &w.S2,  &w.S3,  &w.F,   &w.PF,  &w.PF1, &w.PF2, &w.PF3};
  // Source entries in the order of fields: from[n] feeds fields[n], so both lists must be changed
  // together. The jump from 11 to 17 is intended; entries 12 to 16, like 42, 43 and those from 47
  // on, have no place in the wiring input.
  const int from[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 17, 18, 19,
                      20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
  for (std::size_t n = 0; n < std::size(fields); ++n)
    *fields[n] = s.values[from[n]];
  for (int n = 0; n < 8; ++n)
    w.further[n] = s.values[34 + n];
  w.phiU12 = s.values[44];
  w.phiU23 = s.values[45];
  w.phiU31 = s.values[46];
  EXPECT_EQ(std::memcmp(got.get(), want.get(), sizeof w), 0);
}

TEST_F(MeasPages, MaskToIndicators) {
  os::DeviceConfig &r = dev();
  const int p = showMeas(r, 4);
  struct Case {
    int on;
    std::uint32_t mask;
    bool ok, led, st1, st2, st3, st4;
    std::vector<int> red; // labels in red
    bool neutralRed;
  };
  // With the switch off, even a full mask shows nothing and colours nothing. With it on, an empty
  // mask is the only case for the OK sign. The others set one bit each and name the step lamp and
  // the labels it must light: bit 20, for example, lights ST2 and marks I1 and I3, while bit 16
  // also marks the neutral.
  const Case cases[] = {
      {0, 0xFFFFFF, false, false, false, false, false, false, {}, false},
      {1, 0, true, false, false, false, false, false, {}, false},
      {1, 1u << 0, false, true, true, false, false, false, {VMEAS_U1N}, false},
      {1, 1u << 16, false, true, false, false, false, true, {VMEAS_U2N}, true},
      {1, 1u << 20, false, true, false, true, false, false, {VMEAS_I1, VMEAS_I3}, false},
      {1, 1u << 22, false, true, false, false, true, false, {VMEAS_I2}, false},
  };
  const int labels[] = {VMEAS_U1N, VMEAS_U2N, VMEAS_U3N, VMEAS_U12, VMEAS_U23, VMEAS_U31, VMEAS_I1, VMEAS_I2, VMEAS_I3};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.on) + " mask " + std::to_string(c.mask));
    // The function gets only the panel and the mask and reads the switch from the panel, so the
    // switch has to be set before the call.
    SetCtrlVal(p, VMEAS_ANSCHL, c.on);
    os::vmeasConnectionErrorToPanel(p, c.mask);
    for (int ctrl : {VMEAS_SKLEMM, VMEAS_KLED, VMEAS_ST1, VMEAS_ST4, VMEAS_SOPEN, VMEAS_SNULL})
      EXPECT_EQ(shown(p, ctrl), c.on) << ctrl;
    EXPECT_EQ(shown(p, VMEAS_ANSCHL), 1);
    EXPECT_EQ(shown(p, VMEAS_SOK), c.ok);
    EXPECT_EQ(shown(p, VMEAS_UNBU), 0);
    const auto on = [&](int ctrl) {
      int v = -1;
      GetCtrlVal(p, ctrl, &v);
      return v == 1;
    };
    EXPECT_EQ(on(VMEAS_KLED), c.led);
    EXPECT_EQ(on(VMEAS_ST1), c.st1);
    EXPECT_EQ(on(VMEAS_ST2), c.st2);
    EXPECT_EQ(on(VMEAS_ST3), c.st3);
    EXPECT_EQ(on(VMEAS_ST4), c.st4);
    // All nine labels are checked, not just those expected in red. The cases share one panel, so a
    // label left red by the case before, such as U1N, has to be black again.
    for (int l : labels) {
      int colour = -1;
      GetCtrlAttribute(p, l, ATTR_LABEL_COLOR, &colour);
      const bool red = std::find(c.red.begin(), c.red.end(), l) != c.red.end();
      EXPECT_EQ(colour, red ? 0xFF0000 : 0) << l;
    }
    int neutral = -1;
    GetCtrlAttribute(p, VMEAS_N, ATTR_TEXT_COLOR, &neutral);
    EXPECT_EQ(neutral, c.neutralRed ? 0xFF0000 : 0);
  }
}

// A sample of the form-4 device with U1N = u.
void appendU1N(os::DeviceConfig &r, float u) {
  float image[59] = {};
  for (int k = 1; k <= 3; ++k)
    image[k] = k == 1 ? u : 230.0f;
  os::visuAppendSample(r, 1, image, 236);
}

// There is one check window for all devices, and connerrState() and vmeasWiringInput() take no
// device. The page that opened it is the only one that may feed it, which the test follows from
// the first device to the second and up to the closing.
TEST_F(MeasPages, TheWindowFollowsTheDeviceThatOpenedIt) {
  os::DeviceConfig &a = dev();
  os::visuDisplayPanel(a, 1);
  const int pa = a.panels[os::PNL_VMEAS];
  ASSERT_TRUE(os::visuHistory(a, 1)->start());
  EXPECT_EQ(os::vmeasShowConnectionErrors(a, -1), 0); // empty history: no window
  EXPECT_LE(qxm::wiring::connerrState().panel, 0);
  appendU1N(a, 101.0f);
  appendU1N(a, 102.0f);
  // The button takes the newest sample, 102. Moving the slide then carries the window along to
  // 101, and pressing the button again returns to 102 although the slide had been set to the older
  // sample.
  ASSERT_EQ(ui.commit(pa, VMEAS_CONNERR), 0);
  const int window = a.panels[os::PNL_WIRING_CHECK];
  ASSERT_GT(window, 0);
  EXPECT_EQ(qxm::wiring::connerrState().panel, window);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 102.0f);
  SetCtrlVal(pa, VMEAS_SLIDE, 0);
  ASSERT_EQ(ui.commit(pa, VMEAS_SLIDE), 0);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 101.0f);
  ASSERT_EQ(ui.commit(pa, VMEAS_CONNERR), 0);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 102.0f);

  // A second device's page feeds nothing while the first holds the window.
  os::DeviceConfig &b = addDevice(0x10006);
  deviceSetDevice(0x10006);
  os::visuDisplayPanel(b, 1);
  ASSERT_TRUE(os::visuHistory(b, 1)->start());
  appendU1N(b, 201.0f);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 102.0f);
  // Opened from the second device, the window moves there.
  ASSERT_GT(os::vmeasShowConnectionErrors(b, -1), 0);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 201.0f);
  // The first device must give up its handle when the window moves; otherwise its page would still
  // count as the holder and its next sample, 103, would overwrite the second device's input.
  EXPECT_EQ(a.panels[os::PNL_WIRING_CHECK], -1);
  appendU1N(a, 103.0f);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 201.0f);
  appendU1N(b, 202.0f);
  EXPECT_EQ(os::vmeasWiringInput().U1N, 202.0f);

  // Closing the page of the holder closes the window.
  ASSERT_EQ(ui.commit(b.panels[os::PNL_VMEAS], VMEAS_CLOSE), 0);
  EXPECT_LE(qxm::wiring::connerrState().panel, 0);
}

} // namespace
} // namespace ostratest
