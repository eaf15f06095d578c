// The measurement page on the notebook: what the panel shows of the block, what a commit
// stores and which cross-page rule it starts, the lists by variant and inputs, values the
// lists lack, help and the composed texts.
#include "fixture.h"

#include <qxm/core/number_text.h>
#include <qxm/drivercore/ring.h>
#include <qxm/framework/exports.h>
#include <qxm/sorn/core/notebook.h>
#include <qxm/sorn/pages/cdevinfo.h>
#include <qxm/sorn/pages/cmeas.h>
#include <qxm/sorn/panels/cdevinfo.h>
#include <qxm/sorn/panels/cmeas.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sorntest {
namespace {

namespace fw = qxm::framework;
namespace dc = qxm::drivercore;
constexpr int kAddr = (1 << 16) | 11;

// A test calls open() first, which adds the device, shows the notebook and sets r and meas.
// enter() runs the page's commit and so changes the record; a bare SetCtrlVal changes only the
// field, which the next commit then reads.
class MeasPage : public Core {
protected:
  sn::DeviceConfig *r = nullptr;
  int meas = 0;
  std::vector<std::string> steps;

  void open(int type = sn::kTypeSornX, std::uint16_t inputs = 0x3F) {
    r = &addDevice(kAddr, "Feeder", type);
    // Variant and inputs have to be in the record before the notebook is shown, because the page
    // chooses its lists by them.
    r->p.hw.hwFlags = static_cast<std::uint16_t>(0x30 | sn::cdevinfoGetSornSIDFromDeviceID(type));
    r->p.hw.inputs = inputs;
    ASSERT_EQ(sn::configDisplayPanel(*r), 0);
    meas = r->panel(sn::SLOT_CMEAS);
    ASSERT_GT(meas, 0);
    // Installed last, so the steps of showing the pages are not recorded. The lambda holds this,
    // which is why TearDown has to take it out before the fixture goes.
    dc::pageSetTrace([this](const char *s) { steps.push_back(s); });
  }
  void TearDown() override {
    dc::pageSetTrace(nullptr);
    Core::TearDown();
  }
  // The value has to be of the control's own type: a short for the averaging and IB fields, a
  // float for the ratings, an int for the other rings.
  void enter(int control, qxui::AttrValue v) { ASSERT_EQ(ui.setValue(meas, control, v), 0) << control; }
  float shown(int control) const {
    float v = 0;
    GetCtrlVal(meas, control, &v);
    return v;
  }
  int integer(int control) const {
    int v = -1;
    GetCtrlVal(meas, control, &v);
    return v;
  }
  std::string text(int control) const {
    char t[256] = "";
    GetCtrlVal(meas, control, t);
    return t;
  }
  std::vector<int> items(int ring) const { return ringValues(meas, ring); }
  int count(const char *step) const { return static_cast<int>(std::count(steps.begin(), steps.end(), step)); }
};

TEST_F(MeasPage, TheDefaultsOnThePanel) {
  open();
  EXPECT_EQ(text(sn::CMEAS_LL), "L - N");
  EXPECT_EQ(integer(sn::CMEAS_UPUNIT), 0);
  // The record holds 398.37 V line to line; the default form has a neutral, so the page shows that
  // divided by the square root of three. The overrange is 276 / 230 - 1 = 20 %, and for the
  // current 7.5 / 5 - 1 = 50 %.
  EXPECT_NEAR(shown(sn::CMEAS_URPRIM), 230.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_URSEC), 230.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_UMAX), 20.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_UMSEC), 276.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_IRPRIM), 5.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_IMAX), 50.0, 0.001);
  EXPECT_NEAR(shown(sn::CMEAS_IMSEC), 7.5, 0.001);
  short periods = 0, minutes = 0;
  GetCtrlVal(meas, sn::CMEAS_EFF, &periods);
  GetCtrlVal(meas, sn::CMEAS_IB, &minutes);
  EXPECT_EQ(periods, 8);
  EXPECT_EQ(minutes, 15);
  EXPECT_EQ(text(sn::CMEAS_STRDIRECTION), "L-C-L-C");
  // The low bits of the default flags 0x010A hold the source, here 2.
  EXPECT_EQ(integer(sn::CMEAS_SOURCE), 2);
  EXPECT_EQ(integer(sn::CMEAS_DIRECTION), 1);
  EXPECT_EQ(integer(sn::CMEAS_AUTOSCALE_I), 1);
}

// Every printed transformer value reads as its field shows it, digit for digit, with the unit
// beside it, also a value half-way between two shown ones (100.0625 V shows "100.063").
TEST_F(MeasPage, ThePrintedTransformerValuesAreTheFieldsTexts) {
  open();
  // A line-to-line form, so that no square root of three disturbs the half-way values below.
  r->p.meas.netzform = 4; // line to line
  // 50.125 and 100.0625 are exact in binary and so true ties: rounding to even would print 50.12
  // and 100.062, but the expected texts are rounded up.
  r->p.meas.ratedFreq = 50.125f;
  r->p.meas.uPrim = 20062.5f;
  r->p.meas.uSec = 100.0625f;
  r->p.meas.uSecMax = 112.5703125f; // 12.5 % above
  r->p.meas.iPrim = 1234.5f;
  r->p.meas.iSec = 5.0625f;
  r->p.meas.iSecMax = 6.0f;
  sn::cmeasSetConfigToPanel(*r);
  const auto field = [this](int control) {
    int places = 0;
    GetCtrlAttribute(meas, control, ATTR_PRECISION, &places);
    return qxm::core::shownNumberText(shown(control), places);
  };
  const auto ring = [this](int control) {
    int index = -1;
    char label[32] = "";
    GetCtrlIndex(meas, control, &index);
    GetLabelFromIndex(meas, control, index, label);
    return std::string(label);
  };
  const struct {
    // Part -1 asks for the whole row; in entries 9 and 10 part 0 is the range end and part 1 the
    // overrange percentage.
    int entry, part, control;
    std::string unit;
  } cases[] = {{4, -1, sn::CMEAS_RATEDFREQ, "Hz"}, {5, -1, sn::CMEAS_URPRIM, ring(sn::CMEAS_UPUNIT)},
               {6, -1, sn::CMEAS_URSEC, "V"},      {7, -1, sn::CMEAS_IRPRIM, ring(sn::CMEAS_IPUNIT)},
               {8, -1, sn::CMEAS_IRSEC, "A"},      {9, 0, sn::CMEAS_UMSEC, "V"},
               {9, 1, sn::CMEAS_UMAX, "%"},        {10, 0, sn::CMEAS_IMSEC, "A"},
               {10, 1, sn::CMEAS_IMAX, "%"}};
  for (const auto &c : cases) {
    char text[256] = "junk";
    sn::cmeasGetParamValue(*r, c.entry, c.part, text);
    EXPECT_EQ(std::string(text), field(c.control) + " " + c.unit) << c.entry << "/" << c.part;
  }
  // Compared with literals, since in the loop both sides could be wrong in the same way.
  EXPECT_EQ(field(sn::CMEAS_URPRIM) + " " + ring(sn::CMEAS_UPUNIT), "20.063 kV");
  EXPECT_EQ(field(sn::CMEAS_RATEDFREQ), "50.13");
}

TEST_F(MeasPage, VoltagesFollowTheNetworkFormAndThePrefix) {
  open();
  enter(sn::CMEAS_NETZFORM, 4); // the stored line-to-line voltage stays and shows as it is
  EXPECT_NEAR(r->p.meas.uPrim, 398.37, 0.01);
  EXPECT_NEAR(shown(sn::CMEAS_URPRIM), 398.37, 0.01);
  EXPECT_EQ(text(sn::CMEAS_LL), "L - L");
  const struct {
    int form;
    // Both rows enter 20 kV. Form 1 stores it as 20000; form 2 is shown line to neutral, so 20000
    // × √3 = 34641.016 is stored and divided again for the page.
    float stored;
  } cases[] = {{1, 20000}, {2, 34641.016f}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.form);
    enter(sn::CMEAS_NETZFORM, c.form);
    // Sets the prefix without a commit; the commit of the voltage then reads 20.0 as kV.
    SetCtrlVal(meas, sn::CMEAS_UPUNIT, 1);
    enter(sn::CMEAS_URPRIM, 20.0f);
    EXPECT_NEAR(r->p.meas.uPrim, c.stored, 0.01);
    EXPECT_NEAR(shown(sn::CMEAS_URPRIM), 20.0, 0.0001);
    EXPECT_EQ(integer(sn::CMEAS_UPUNIT), 1);
  }
  // 400 V secondary at 120 % overrange: the rating drops, the percentage stays.
  enter(sn::CMEAS_NETZFORM, 1);
  SetCtrlVal(meas, sn::CMEAS_UMAX, 120.0f);
  enter(sn::CMEAS_URSEC, 400.0f);
  // 400 × 2.2 = 880 would exceed 832, so the rating becomes 832 / 2.2.
  EXPECT_NEAR(r->p.meas.uSec, 378.18, 0.01);
  EXPECT_FLOAT_EQ(r->p.meas.uSecMax, 832);
  EXPECT_NEAR(shown(sn::CMEAS_UMAX), 120.0, 0.001);
}

// Inputs chosen on the device page may replace the network form without showing this page
// again: its voltages are still shown under the old form, and taking the pages must leave the
// transformer values as the record holds them (not ×√3), as must a take with nothing changed.
TEST_F(MeasPage, ATakeAfterTheFormChangedElsewhereKeepsTheTransformerValues) {
  // Each row has the inputs chosen, the form entered before and the form expected after. 63 is
  // what open() has set already, so the last row is the take with nothing changed.
  const struct { int inputs, before, after; } cases[] = {{9, 17, 0}, {15, 4, 1}, {63, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.inputs << " " << c.before);
    open();
    enter(sn::CMEAS_NETZFORM, c.before);
    SetCtrlVal(meas, sn::CMEAS_UPUNIT, 1);
    enter(sn::CMEAS_URPRIM, 20.0f);
    enter(sn::CMEAS_URSEC, 100.0f);
    const float uPrim = r->p.meas.uPrim, uSec = r->p.meas.uSec;
    const int devinfo = r->panel(sn::SLOT_CDEVINFO);
    SetCtrlVal(devinfo, sn::CDEVINFO_INPUTS, c.inputs);
    // Puts the form that fits the new inputs into the record, while the measurement page keeps its
    // old voltages on show.
    sn::cdevinfoGetModuleInfoFromPanel(*r, sn::CDEVINFO_INPUTS);
    ASSERT_EQ(r->p.meas.netzform, c.after);
    sn::configPagesToRecord(*r);
    EXPECT_EQ(r->p.meas.netzform, c.after);
    // Exact equality on purpose: the stored values must come through untouched, not merely close
    // after a conversion there and back.
    EXPECT_EQ(r->p.meas.uPrim, uPrim);
    EXPECT_EQ(r->p.meas.uSec, uSec);
    sn::configRecordToPages(*r); // shown again, and taken again, the values still stay
    sn::configPagesToRecord(*r);
    EXPECT_EQ(r->p.meas.uPrim, uPrim);
    EXPECT_EQ(r->p.meas.uSec, uSec);
  }
}

TEST_F(MeasPage, TheListsFollowTheInputsAndTheVariant) {
  const struct {
    int type;
    std::uint16_t inputs;
    bool emulation;
    // Both lists are in ring order. The emulation bit gives a SornF the lists of a SornX: forms
    // 17, 33 and 49 come in, and the periods run from 4 to 1024 instead of from -1 to 8.
    std::vector<int> forms, periods;
  } cases[] = {
      {sn::kTypeSornF, 0x0F, false, {0, 1, 2}, {-1, 0, 1, 2, 4, 8}},
      {sn::kTypeSornF, 0x0F, true, {0, 1, 17, 33, 49, 2}, {4, 8, 16, 32, 64, 128, 256, 512, 1024}},
      {sn::kTypeSornX, 0x09, false, {0, 2}, {4, 8, 16, 32, 64, 128, 256, 512, 1024}},
      {sn::kTypeSornF, 0x3F, false, {0, 5, 1, 19, 3, 2, 4, 20}, {-1, 0, 1, 2, 4, 8}},
      {sn::kTypeSornX, 0x3F, false, {0, 5, 1, 17, 33, 49, 19, 3, 2, 4, 20}, {4, 8, 16, 32, 64, 128, 256, 512, 1024}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.inputs << " " << c.emulation);
    open(c.type, c.inputs);
    if (c.emulation)
      r->p.meas.measFlags |= sn::kMeasSornSEmulation;
    // open() filled the lists before the emulation bit was set, so the page has to be filled
    // again.
    sn::cmeasSetConfigToPanel(*r);
    EXPECT_EQ(items(sn::CMEAS_NETZFORM), c.forms);
    EXPECT_EQ(items(sn::CMEAS_EFF), c.periods);
    int dimmed = -1;
    GetCtrlAttribute(meas, sn::CMEAS_AUTOSCALE_U, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, c.type == sn::kTypeSornF && !c.emulation ? 1 : 0);
    // The panel is hidden while its record still exists; removing the device then frees the
    // address for the next row.
    sn::configHidePanel(*r);
    deviceRemoveDevice(kAddr);
  }
}

TEST_F(MeasPage, TheFractionalAveragingShowsItsPicture) {
  // A plain SornF, because its list offers -1 and 0 periods and a SornX's does not.
  open(sn::kTypeSornF, 0x0F);
  const struct {
    short periods;
    // With 4 periods the picture is hidden and also back at 0, not left at the 1 of the row
    // before.
    int visible, picture;
  } cases[] = {{-1, 1, 0}, {0, 1, 1}, {4, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.periods);
    enter(sn::CMEAS_EFF, c.periods);
    EXPECT_EQ(r->p.meas.effPeriods, c.periods);
    int visible = -1;
    GetCtrlAttribute(meas, sn::CMEAS_MEANTIME, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, c.visible);
    EXPECT_EQ(integer(sn::CMEAS_MEANTIME), c.picture);
  }
}

TEST_F(MeasPage, EachCommitStartsItsRule) {
  open();
  const struct {
    int *control;
    qxui::AttrValue value;
    // nullptr means that neither rule may run. The rows build on each other: form 0 is the one
    // already held and starts nothing, while form 4 at the end is a real change.
    const char *rule;
  } cases[] = {
      {&sn::CMEAS_URSEC, 300.0f, nullptr},
      {&sn::CMEAS_IRSEC, 1.0f, nullptr},
      {&sn::CMEAS_IB, static_cast<short>(30), nullptr},
      {&sn::CMEAS_EFF, static_cast<short>(16), nullptr},
      {&sn::CMEAS_NETZFORM, 0, nullptr}, // the same form again
      {&sn::CMEAS_IRPRIM, 100.0f, "dependUpdatePrimValues"},
      {&sn::CMEAS_URPRIM, 1000.0f, "dependUpdatePrimValues"},
      {&sn::CMEAS_UPUNIT, 1, "dependUpdatePrimValues"},
      {&sn::CMEAS_IPUNIT, 1, "dependUpdatePrimValues"},
      {&sn::CMEAS_UMAX, 10.0f, "dependUpdatePrimValues"},
      {&sn::CMEAS_IMAX, 10.0f, "dependUpdatePrimValues"},
      {&sn::CMEAS_RATEDFREQ, 60.0f, "dependUpdatePrimValues"},
      {&sn::CMEAS_NETZFORM, 4, "dependValidateNetzform"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(*c.control);
    // Only the steps of this commit count, and a rule that runs twice fails as well.
    steps.clear();
    enter(*c.control, c.value);
    EXPECT_EQ(count("dependUpdatePrimValues"), c.rule && std::string(c.rule) == "dependUpdatePrimValues" ? 1 : 0);
    EXPECT_EQ(count("dependValidateNetzform"), c.rule && std::string(c.rule) == "dependValidateNetzform" ? 1 : 0);
  }
  // Commits that start no rule still store their value, and the later rows have not disturbed it.
  EXPECT_NEAR(r->p.meas.iSec, 1.0, 1e-6);
  EXPECT_EQ(r->p.meas.ibMinutes, 30);
}

TEST_F(MeasPage, AReadKeepsOnlyTheEmulationBitAndWhatTheListsLack) {
  open(sn::kTypeSornX, 0x0F);
  r->p.meas.measFlags = 0x8000 | 0x0020 | 0x4000 | 0x010A;
  r->p.meas.netzform = 20;  // not offered with three voltages and one current
  r->p.meas.effPeriods = 6; // not a listed number of periods
  sn::cmeasSetConfigToPanel(*r);
  EXPECT_EQ(integer(sn::CMEAS_NETZFORM), 20);
  short periods = 0;
  GetCtrlVal(meas, sn::CMEAS_EFF, &periods);
  EXPECT_EQ(periods, 6);
  sn::cmeasGetConfigFromPanel(*r, -1);
  // The flags are built from the fields, and of the old word only 0x8000 is carried over: 0xC12A
  // loses 0x4000 and 0x0020 and becomes 0x810A.
  EXPECT_EQ(r->p.meas.measFlags, 0x810A);
  EXPECT_EQ(r->p.meas.netzform, 20);
  EXPECT_EQ(r->p.meas.effPeriods, 6);
  enter(sn::CMEAS_IB, static_cast<short>(20));
  EXPECT_EQ(r->p.meas.netzform, 20);
  // Picking another form replaces it; the held one is no longer offered.
  enter(sn::CMEAS_NETZFORM, 1);
  EXPECT_EQ(r->p.meas.netzform, 1);
  EXPECT_EQ(items(sn::CMEAS_NETZFORM), (std::vector<int>{0, 1, 17, 33, 49, 2}));
}

// A frequency source the ring does not list (3, from a device or a file) is shown as an item
// of its own, named as the printout names it, which the page's read keeps; the next listed
// source removes it (the ring showed the source shown before).
TEST_F(MeasPage, ASourceTheRingDoesNotListIsShownAsStored) {
  open();
  const struct {
    std::uint16_t source;
    std::vector<int> items;
  } steps[] = {{3, {0, 1, 2, 3}}, {1, {0, 1, 2}}};
  for (const auto &s : steps) {
    SCOPED_TRACE(s.source);
    // The old source bits are cleared first; in the second row 3 | 1 would otherwise stay 3.
    r->p.meas.measFlags = static_cast<std::uint16_t>((r->p.meas.measFlags & ~sn::kMeasFlagSource) | s.source);
    sn::cmeasSetConfigToPanel(*r);
    EXPECT_EQ(integer(sn::CMEAS_SOURCE), s.source);
    EXPECT_EQ(items(sn::CMEAS_SOURCE), s.items);
    int index = -1;
    std::string label, printed;
    ASSERT_GE(GetCtrlIndex(meas, sn::CMEAS_SOURCE, &index), 0);
    GetLabelFromIndex(meas, sn::CMEAS_SOURCE, index, &label);
    if (s.source == 3) {
      ASSERT_TRUE(sn::cmeasShownText(*r, 3, 0, printed));
      EXPECT_EQ(label, printed) << "named as the printout names it";
    }
    // The read takes the value of the item shown, so the extra item is what keeps an unlisted
    // source from being replaced.
    sn::cmeasGetConfigFromPanel(*r, -1);
    EXPECT_EQ(r->p.meas.measFlags & sn::kMeasFlagSource, s.source);
  }
}

TEST_F(MeasPage, HelpAndTheComposedTexts) {
  open();
  // Static, so that the lambda below reaches it without a capture.
  static int asked = 0;
  fw::DeviceImportsTable.DisplayContextHelp = [](int id) {
    asked = id;
    return 0;
  };
  const struct {
    int *control;
    // 0 marks a control without a topic: cmeasHelp has to return 0 for it and ask the host for
    // nothing.
    int id;
  } cases[] = {{&sn::CMEAS_UMAX, 2114},     {&sn::CMEAS_PROZENT1, 2116},  {&sn::CMEAS_NETZFORM, 2112},
               {&sn::CMEAS_QUADRANT, 2120}, {&sn::CMEAS_STRAUTOSCALE, 0}, {&sn::CMEAS_MEANTIME, 0},
               {&sn::CMEAS_DECORATION_5, 0}};
  for (const auto &c : cases) {
    asked = 0;
    EXPECT_EQ(sn::cmeasHelp(EVENT_RIGHT_CLICK, 0, 0, *c.control) != 0, c.id != 0) << *c.control;
    ui.pass();
    EXPECT_EQ(asked, c.id) << *c.control;
  }
  // The table outlives the test, so the hook is taken out again.
  fw::DeviceImportsTable.DisplayContextHelp = nullptr;

  hostWords()[239] = "Einstellzeit";
  // The word was set after open() had shown the page, so the texts have to be composed again.
  sn::cmeasUpdateLanguage(*r);
  EXPECT_EQ(text(sn::CMEAS_STRT99), "Einstellzeit (99%)");
  EXPECT_EQ(text(sn::CMEAS_STRIB), " IB"); // no text for word 897: the suffix alone
}

} // namespace
} // namespace sorntest
